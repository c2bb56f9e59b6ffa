// The station model's events: the handler first, then the subscribers in the
// order of subscription, all with the same arguments and the model as Sender.

#include "station/srk.h"

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <string>
#include <vector>

namespace srk_events_test {

namespace {

using TZapis = std::vector<std::string>;

// Argument texts.
std::string Tekst(bool v) { return v ? "T" : "F"; }
std::string Tekst(int32_t v) { return std::to_string(v); }
std::string Tekst(float v)
{
    // Without a format std::to_chars gives the shortest text that reads back as the same float:
    // -12.5f becomes "-12.5", where std::to_string would give "-12.500000". It writes no
    // terminating zero, so the string is built from the range that ends at r.ptr.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
std::string Tekst(const TOUArrayOfInteger& v)
{
    std::string s = "[";
    for (int32_t x : v) s += std::to_string(x) + ";";
    return s + "]";
}
std::string Tekst(const TSRKStanSygSw& v)
{
    // The order here fixes which flag each letter stands for. The expected text {TFTFFTFFFTFFFT}
    // for StanProby is written in this order, so a flag moved or added here changes it.
    const bool p[] = {v.Stoj, v.SamoOstrz, v.Zezwala, v.SamoP, v.SamoZ, v.Biale, v.BialeMig,
                      v.W24, v.Dodatkowe, v.GrVMax, v.GrV100, v.GrV60, v.GrV40, v.ZezwalaLubPo};
    std::string s = "{";
    for (bool b : p) s += Tekst(b);
    return s + "}";
}

// A handler of any event type that writes its tag and its arguments, and
// checks the sender.
auto Rejestrator(TZapis& Zapis, const std::string& Znacznik, const TSRK* Model)
{
    // The parameter pack lets one recorder fit events with different signatures; overload
    // resolution picks the Tekst for each argument. The journal is captured by reference and must
    // outlive the notifications, while the tag is copied, since callers pass temporaries.
    return [&Zapis, Znacznik, Model](TSRK* Sender, const auto&... Arg) {
        // A wrong sender is not asserted here but written into the entry, as in "h!sender:", so
        // the comparison of the journal fails and shows which call had it.
        std::string s = Znacznik + (Sender == Model ? ":" : "!sender:");
        ((s += Tekst(Arg) + ","), ...);
        Zapis.push_back(s);
    };
}

// The differing signatures are hidden behind std::function members, so the same test bodies run
// for every event in the table. The string passed to Ustaw and Dodaj is the tag that begins the
// entry.
struct PrzypadekZdarzenia {
    const char* Nazwa;
    std::function<void(TSRK&, TZapis&, const std::string&)> Ustaw;   // the single handler
    std::function<void(TSRK&, TZapis&, const std::string&)> Dodaj;   // one subscriber
    std::function<void(TSRK&)> Wywolaj;
    std::string Argumenty;  // as the recorder writes them
};

// Zd serves both as the case name, through #Zd, and as the handler member m.Zd. The expressions
// are pasted into lambdas with the parameters m, z and t and must use exactly these names. A comma
// inside an argument needs parentheses around it, as in the call that takes TOUArrayOfInteger{7,
// 2}; braces alone do not protect it.
#define ZDARZENIE(Zd, DodajWyr, WywolajWyr, Arg)                                                       \
    PrzypadekZdarzenia                                                                                \
    {                                                                                                 \
        #Zd, [](TSRK& m, TZapis& z, const std::string& t) { m.Zd = Rejestrator(z, t, &m); },          \
            [](TSRK& m, TZapis& z, const std::string& t) { DodajWyr; }, [](TSRK& m) { WywolajWyr; }, Arg \
    }

TSRKStanSygSw StanProby()
{
    return {true, false, true, false, false, true, false, false, false, true, false, false, false, true};
}

// Each case passes a different first argument, 3 to 21, so an entry from another event cannot
// match. The subscribers of OnKnZw and OnKnWk go straight into their lists, the others through a
// Dodaj method. The floats -12.5 and 250.25 are exact in binary, which keeps their texts short.
std::vector<PrzypadekZdarzenia> ZdarzeniaZListami()
{
    return {
        ZDARZENIE(OnZmianaIt, m.DodajOnZmianaIt(Rejestrator(z, t, &m)), m.FWywolajOnZmianaIt(3, true, false),
                  "3,T,F,"),
        ZDARZENIE(OnZmianaItPoc, m.DodajOnZmianaItPoc(Rejestrator(z, t, &m)),
                  m.FWywolajOnZmianaItPoc(4, TOUArrayOfInteger{7, 2}), "4,[7;2;],"),
        ZDARZENIE(OnKnZw, m.FLstKnZw.push_back(Rejestrator(z, t, &m)), m.FWywolajOnKnZw(5, true, false, true),
                  "5,T,F,T,"),
        ZDARZENIE(OnKnWk, m.FLstKnWk.push_back(Rejestrator(z, t, &m)), m.FWywolajOnKnWk(6, false, true, false),
                  "6,F,T,F,"),
        ZDARZENIE(OnKnZwM, m.DodajOnKnZwM(Rejestrator(z, t, &m)), m.FWywolajOnKnZwM(7, true, false), "7,T,F,"),
        ZDARZENIE(OnKnZwF, m.DodajOnKnZwF(Rejestrator(z, t, &m)), m.FWywolajOnKnZwF(8, false, true), "8,F,T,"),
        ZDARZENIE(OnKnWkM, m.DodajOnKnWkM(Rejestrator(z, t, &m)), m.FWywolajOnKnWkM(9, true, true), "9,T,T,"),
        ZDARZENIE(OnKnWkF, m.DodajOnKnWkF(Rejestrator(z, t, &m)), m.FWywolajOnKnWkF(10, false, false), "10,F,F,"),
        ZDARZENIE(OnKnSygnSw, m.DodajOnKnSygnSw(Rejestrator(z, t, &m)), m.FWywolajOnKnSygnSw(11, StanProby()),
                  "11,{TFTFFTFFFTFFFT},"),
        ZDARZENIE(OnZmianaPN, m.DodajOnZmianaPN(Rejestrator(z, t, &m)), m.FWywolajOnZmianaPN(12, -3), "12,-3,"),
        ZDARZENIE(OnZmianaNN, m.DodajOnZmianaNN(Rejestrator(z, t, &m)), m.FWywolajOnZmianaNN(13, true), "13,T,"),
        ZDARZENIE(OnKnSygnToP, m.DodajOnKnSygnToP(Rejestrator(z, t, &m)), m.FWywolajOnKnSygnToP(14, false, true),
                  "14,F,T,"),
        ZDARZENIE(OnKnRg, m.DodajOnKnRg(Rejestrator(z, t, &m)), m.FWywolajOnKnRg(15, true, false), "15,T,F,"),
        ZDARZENIE(OnKnSygnDrog, m.DodajOnKnSygnDrog(Rejestrator(z, t, &m)),
                  m.FWywolajOnKnSygnDrog(16, true, false, false, true), "16,T,F,F,T,"),
        ZDARZENIE(OnCzujnik, m.DodajOnCzujnik(Rejestrator(z, t, &m)), m.FWywolajOnCzujnik(17, -12.5f), "17,-12.5,"),
        ZDARZENIE(OnCzujnikZw, m.DodajOnCzujnikZw(Rejestrator(z, t, &m)), m.FWywolajOnCzujnikZw(18), "18,"),
        ZDARZENIE(OnZmianaEON, m.DodajOnZmianaEON(Rejestrator(z, t, &m)),
                  m.FWywolajOnZmianaEON(19, true, false, true, false), "19,T,F,T,F,"),
        ZDARZENIE(OnPunktZbl, m.DodajOnPunktZbl(Rejestrator(z, t, &m)),
                  m.FWywolajOnPunktZbl(20, 2, true, false, true, false, 250.25f), "20,2,T,F,T,F,250.25,"),
        ZDARZENIE(OnZmianaNrSk, m.DodajOnZmianaNrSk(Rejestrator(z, t, &m)), m.FWywolajOnZmianaNrSk(21, -1),
                  "21,-1,"),
    };
}

class SRKZdarzeniaTest : public ::testing::TestWithParam<PrzypadekZdarzenia> {
protected:
    // A new model starts with FPrzelicz set; left so, the OnKnSygnSw and OnKnSygnToP cases would
    // record nothing and fail.
    void SetUp() override
    {
        // The light-signal notifications go out only after the recalculation.
        m.FPrzelicz = false;
    }
    TSRK m;
    TZapis zapis;
};

TEST_P(SRKZdarzeniaTest, HandlerFirstThenSubscribersInOrder)
{
    const auto& p = GetParam();
    // One subscriber is added before the handler is set, so the handler must come first although
    // s1 was there earlier. For OnZmianaPN the journal starts with "h:12,-3," and goes on with s1,
    // s2 and s3 and the same arguments.
    p.Dodaj(m, zapis, "s1");
    p.Ustaw(m, zapis, "h");
    p.Dodaj(m, zapis, "s2");
    p.Dodaj(m, zapis, "s3");
    p.Wywolaj(m);
    const std::string a = p.Argumenty;
    EXPECT_EQ(zapis, (TZapis{"h:" + a, "s1:" + a, "s2:" + a, "s3:" + a}));
}

TEST_P(SRKZdarzeniaTest, SubscribersAreCalledWithoutAHandler)
{
    const auto& p = GetParam();
    p.Dodaj(m, zapis, "s1");
    p.Dodaj(m, zapis, "s2");
    p.Wywolaj(m);
    EXPECT_EQ(zapis, (TZapis{"s1:" + p.Argumenty, "s2:" + p.Argumenty}));
}

TEST_P(SRKZdarzeniaTest, ASubscriberAddedTwiceIsCalledTwice)
{
    const auto& p = GetParam();
    p.Dodaj(m, zapis, "s");
    p.Dodaj(m, zapis, "s");
    p.Wywolaj(m);
    EXPECT_EQ(zapis, (TZapis{"s:" + p.Argumenty, "s:" + p.Argumenty}));
    // Clearing first makes the count of 2 belong to the second notification alone; a list emptied
    // by the first would give 0.
    zapis.clear();
    p.Wywolaj(m);
    EXPECT_EQ(zapis.size(), 2u) << "subscribers are never removed";
}

TEST_P(SRKZdarzeniaTest, NothingAssignedNothingHappens)
{
    const auto& p = GetParam();
    // An event with neither handler nor subscribers must be callable. The handler set afterwards
    // then covers the case of an empty list.
    p.Wywolaj(m);
    EXPECT_TRUE(zapis.empty());
    p.Ustaw(m, zapis, "h");
    p.Wywolaj(m);
    EXPECT_EQ(zapis, (TZapis{"h:" + p.Argumenty}));
}

INSTANTIATE_TEST_SUITE_P(Zdarzenia, SRKZdarzeniaTest, ::testing::ValuesIn(ZdarzeniaZListami()),
                         [](const ::testing::TestParamInfo<PrzypadekZdarzenia>& i) { return i.param.Nazwa; });

TEST(SRKZdarzenia, AdditionsDuringTheListWalkWaitForTheNextNotification)
{
    TSRK m;
    TZapis zapis;
    int wywolania = 0;
    m.OnZmianaIt = [&](TSRK* s, int32_t, bool, bool) {
        zapis.push_back("h");
        // A handler that replaces itself and subscribes another: the running
        // handler stays intact; the list walk, which starts after it, takes
        // the new subscriber.
        s->OnZmianaIt = [&](TSRK*, int32_t, bool, bool) { zapis.push_back("h2"); };
        s->DodajOnZmianaIt([&](TSRK*, int32_t, bool, bool) { zapis.push_back("nowy"); });
        // Runs after OnZmianaIt has been overwritten and still uses this lambda's own captures, so
        // the called closure must live until it returns.
        zapis.push_back("h koniec");
    };
    m.DodajOnZmianaIt([&](TSRK* s, int32_t, bool, bool) {
        zapis.push_back("s1");
        // Enough additions to move the list in memory while it is walked;
        // they wait for the next notification.
        if (wywolania++ == 0) {
            for (int i = 0; i < 64; ++i) s->DodajOnZmianaIt(nullptr);
            s->DodajOnZmianaIt([&](TSRK*, int32_t, bool, bool) { zapis.push_back("ostatni"); });
        }
    });
    // The walk ends at the length the list had when it began, 2 entries: s1 and nowy. The entry
    // ostatni is not reached, though s1 has made the list 67 long by then.
    m.FWywolajOnZmianaIt(0, true, false);
    EXPECT_EQ(zapis, (TZapis{"h", "h koniec", "s1", "nowy"}));

    zapis.clear();
    m.FWywolajOnZmianaIt(0, true, false);
    EXPECT_EQ(zapis, (TZapis{"h2", "s1", "nowy", "ostatni"}));
}

TEST(SRKZdarzenia, LightSignalNotificationsWaitForTheRecalculation)
{
    TSRK m;
    TZapis zapis;
    m.OnKnSygnSw = Rejestrator(zapis, "sw", &m);
    m.DodajOnKnSygnSw(Rejestrator(zapis, "sw-s", &m));
    m.OnKnSygnToP = Rejestrator(zapis, "top", &m);
    m.DodajOnKnSygnToP(Rejestrator(zapis, "top-s", &m));
    m.OnKnSygnTr = Rejestrator(zapis, "tr", &m);
    m.OnZmianaIt = Rejestrator(zapis, "it", &m);

    auto wszystkie = [&] {
        m.FWywolajOnKnSygnSw(0, TSRKStanSygSw{});
        m.FWywolajOnKnSygnToP(1, true, false);
        m.FWywolajOnKnSygnTr(2, true, false, true, false, true, false, true, true, false, true);
        m.FWywolajOnZmianaIt(3, false, true);
    };

    ASSERT_TRUE(m.FPrzelicz);
    wszystkie();
    EXPECT_EQ(zapis, (TZapis{"it:3,F,T,"})) << "only the light-signal notifications wait";

    zapis.clear();
    // Notifications held back in the first round are dropped, not queued: with the flag lowered
    // each recorder shows one entry, from the second round alone.
    m.FPrzelicz = false;
    wszystkie();
    EXPECT_EQ(zapis, (TZapis{"sw:0,{FFFFFFFFFFFFFF},", "sw-s:0,{FFFFFFFFFFFFFF},", "top:1,T,F,", "top-s:1,T,F,",
                             "tr:2,T,F,T,F,T,F,T,T,F,T,", "it:3,F,T,"}));
}

TEST(SRKZdarzenia, DodajOnZmianaEONReturnsTheSubscribersIndex)
{
    TSRK m;
    // The index is the list length before the addition, 0 for the first subscriber and 3 for the
    // fourth.
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(m.DodajOnZmianaEON([](TSRK*, int32_t, bool, bool, bool, bool) {}), i);
    EXPECT_EQ(m.FLstZmianaEON.size(), 4u);
}

TEST(SRKZdarzenia, SwitchAndDerailerDetectionListsHaveNoAddingOperation)
{
    TSRK m;
    TZapis zapis;
    m.OnKnZw = Rejestrator(zapis, "zw", &m);
    m.OnKnWk = Rejestrator(zapis, "wk", &m);
    // These subscribers belong to the M variants of the events. They must not land in FLstKnZw or
    // FLstKnWk, and firing OnKnZw and OnKnWk must not reach them, so neither zwm nor wkm appears
    // in the journal.
    m.DodajOnKnZwM(Rejestrator(zapis, "zwm", &m));
    m.DodajOnKnWkM(Rejestrator(zapis, "wkm", &m));
    EXPECT_TRUE(m.FLstKnZw.empty());
    EXPECT_TRUE(m.FLstKnWk.empty());
    m.FWywolajOnKnZw(1, true, false, false);
    m.FWywolajOnKnWk(2, false, true, false);
    EXPECT_EQ(zapis, (TZapis{"zw:1,T,F,F,", "wk:2,F,T,F,"}));
}

}  // namespace

}  // namespace srk_events_test
