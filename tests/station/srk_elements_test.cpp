// Switches, derailers, signal names and NN groups of the station model,
// addressed by index: neutral answers for bad indexes, coupled pairs, pair
// names, drive kinds, locking, blocked blades, faults, end-position tests,
// derailer throws and cranks, local-operation symbols and NN groups. The
// model is filled in code.

#include "station/srk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace srk_elements_test {

namespace {

// Appends a switch and returns a reference to the object on the heap. The array holds owning
// pointers, so the reference stays valid while more elements are added, and tests can keep the
// first member of a pair and then append the second. NrPow is the index of the coupled switch,
// which may not exist yet at this moment; -1 means no partner.
TSRKZwr& DodajZwr(TSRK& M, const std::string& Nazwa, int16_t NrPow = -1, const std::string& Nazwa2 = "")
{
    auto z = std::make_unique<TSRKZwr>();
    z->Nazwa = Nazwa;
    z->Nazwa2 = Nazwa2;
    z->NrPow = NrPow;
    M.FZwr.push_back(std::move(z));
    return *M.FZwr.back();
}

// Works like DodajZwr for derailers. The second name has no parameter here, so a test that needs
// one writes Nazwa2 through the returned reference.
TSRKWk& DodajWk(TSRK& M, const std::string& Nazwa, int16_t NrPow = -1)
{
    auto w = std::make_unique<TSRKWk>();
    w->Nazwa = Nazwa;
    w->NrPow = NrPow;
    M.FWk.push_back(std::move(w));
    return *M.FWk.back();
}

// ---- Bad indexes ----

// A model whose elements would all give non-neutral answers at index 0.
class ZlyIndeksElementow : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override
    {
        // Elements of a braced list are evaluated from left to right, so "1a" gets index 0 and
        // "1b" index 1. That order must hold, because their links 1 and 0 point at each other.
        for (TSRKZwr* z : {&DodajZwr(M, "1a", 1, "x1a"), &DodajZwr(M, "1b", 0, "x1b")}) {
            z->NrIt = 3;
            // Group 0 is a valid group, so NrNNZwr gives 0 instead of -1 and the drive kind comes
            // out as 2 instead of 255.
            z->NrNN = 0;
            z->Ln = 1;
            z->RecznaP = true;
            z->RecznaM = true;
            z->Nastawiana = true;
        }
        for (TSRKWk* w : {&DodajWk(M, "W1", 1), &DodajWk(M, "W2", 0)}) {
            w->Nazwa2 = "w";
            w->NrNN = 0;
            // The end-position test of a group-powered derailer also looks at the command flags,
            // so without this one FWkWPlus(0) could not be relied on to be true at index 0.
            w->NastPlus = true;
            w->Ln = 1;
            w->RecznaP = true;
            w->RecznaM = true;
            w->Nastawiana = true;
            // The derailer lies on piece 0 with kind 1, so its section is taken from FOdc[0],
            // which gets NrIt 4 just below. Without that piece NrItWk(0) would give -1, the same
            // as for a bad index.
            w->PolOdc = {0, 0.5f, false, 1};
        }
        M.FOdc.push_back(std::make_unique<TSRKOdc>());
        M.FOdc.back()->NrIt = 4;
        M.FSygnSw.push_back(std::make_unique<TSRKSygnSw>());
        M.FSygnSw.back()->Nazwa = "A";
        M.FSygnSw.back()->Nazwa2 = "A2";
        M.FSygnKs.push_back(std::make_unique<TSRKSygnKs>());
        M.FSygnKs.back()->Nazwa = "B";
        M.FSygnKs.back()->Nazwa2 = "B2";
        M.FNN.push_back(std::make_unique<TSRKNN>());
        M.FNN.back()->Nazwa = "NN1";
        M.FNN.back()->Wlaczone = true;
    }

    TSRK M;
};

TEST_P(ZlyIndeksElementow, GettersGiveNeutralValues)
{
    const int32_t n = GetParam();
    // The valid index 0 answers otherwise, so each row tells a check apart.
    const std::vector<std::pair<const char*, std::function<int64_t(int32_t)>>> liczbowe = {
        {"NrItZwr", [&](int32_t i) { return M.NrItZwr(i); }},
        {"RodzajNapeduZwr", [&](int32_t i) { return M.RodzajNapeduZwr(i) == 255 ? -1 : 0; }},
        {"NrNNZwr", [&](int32_t i) { return M.NrNNZwr(i); }},
        {"LnZwr", [&](int32_t i) { return M.LnZwr(i) - 1; }},
        {"NrItWk", [&](int32_t i) { return M.NrItWk(i); }},
        {"RodzajNapeduWk", [&](int32_t i) { return M.RodzajNapeduWk(i) == 255 ? -1 : 0; }},
        {"NrNNWk", [&](int32_t i) { return M.NrNNWk(i); }},
        {"LnWk", [&](int32_t i) { return M.LnWk(i) - 1; }},
    };
    for (const auto& [nazwa, f] : liczbowe) {
        SCOPED_TRACE(nazwa);
        EXPECT_NE(f(0), -1);
        EXPECT_EQ(f(n), -1);
    }
    // These answers must be true at index 0 for the false at n to mean anything. The elements
    // therefore stand in plus with the detection working, are released, and have Nastawiana and
    // both Reczna flags set.
    const std::vector<std::pair<const char*, std::function<bool(int32_t)>>> logiczne = {
        {"ZwrWRuchu", [&](int32_t i) { return M.ZwrWRuchu(i); }},
        {"ZwrOdmknieta", [&](int32_t i) { return M.ZwrOdmknieta(i); }},
        {"FZwrWPlus", [&](int32_t i) { return M.FZwrWPlus(i); }},
        {"FZwrKontrolaPlus", [&](int32_t i) { return M.FZwrKontrolaPlus(i); }},
        {"FZwrPlus", [&](int32_t i) { return M.FZwrPlus(i); }},
        {"ZwrRp", [&](int32_t i) { return M.ZwrRp(i); }},
        {"ZwrRm", [&](int32_t i) { return M.ZwrRm(i); }},
        {"WkWRuchu", [&](int32_t i) { return M.WkWRuchu(i); }},
        {"WkOdmknieta", [&](int32_t i) { return M.WkOdmknieta(i); }},
        {"FWkWPlus", [&](int32_t i) { return M.FWkWPlus(i); }},
        {"FWkKontrolaPlus", [&](int32_t i) { return M.FWkKontrolaPlus(i); }},
        {"FWkPlus", [&](int32_t i) { return M.FWkPlus(i); }},
        {"WkRp", [&](int32_t i) { return M.WkRp(i); }},
        {"WkRm", [&](int32_t i) { return M.WkRm(i); }},
        {"NNWlaczone", [&](int32_t i) { return M.NNWlaczone(i); }},
    };
    for (const auto& [nazwa, f] : logiczne) {
        SCOPED_TRACE(nazwa);
        EXPECT_TRUE(f(0));
        EXPECT_FALSE(f(n));
    }
    // Switch 1 is the second member of its pair; n is never one.
    EXPECT_TRUE(M.ZwrDrugiZPary(1));
    // This getter is false at index 0, the leading member, so it does not fit the table above and
    // uses index 1 as its positive case.
    EXPECT_FALSE(M.ZwrDrugiZPary(n));
    EXPECT_TRUE(M.WkDrugiZPary(1));
    EXPECT_FALSE(M.WkDrugiZPary(n));
    const std::vector<std::pair<const char*, std::function<std::string(int32_t)>>> teksty = {
        {"NazwaZwr", [&](int32_t i) { return M.NazwaZwr(i); }},
        {"Nazwa2Zwr", [&](int32_t i) { return M.Nazwa2Zwr(i); }},
        {"NazwaWk", [&](int32_t i) { return M.NazwaWk(i); }},
        {"Nazwa2Wk", [&](int32_t i) { return M.Nazwa2Wk(i); }},
        {"NazwaSygnSw", [&](int32_t i) { return M.NazwaSygnSw(i); }},
        {"Nazwa2SygnSw", [&](int32_t i) { return M.Nazwa2SygnSw(i); }},
        {"NazwaSygnKs", [&](int32_t i) { return M.NazwaSygnKs(i); }},
        {"Nazwa2SygnKs", [&](int32_t i) { return M.Nazwa2SygnKs(i); }},
        {"NazwaNN", [&](int32_t i) { return M.NazwaNN(i); }},
    };
    for (const auto& [nazwa, f] : teksty) {
        SCOPED_TRACE(nazwa);
        EXPECT_FALSE(f(0).empty());
        EXPECT_EQ(f(n), "");
    }
}

TEST_P(ZlyIndeksElementow, CommandsChangeNothing)
{
    const int32_t n = GetParam();
    // One counter serves all three events. A command that reached an element and put it back
    // afterwards would leave the fields as they were, but a report sent on the way would still be
    // counted.
    int zdarzenia = 0;
    M.OnStopZw = [&](TSRK*, int32_t) { ++zdarzenia; };
    M.OnStopWk = [&](TSRK*, int32_t) { ++zdarzenia; };
    M.OnZmianaNN = [&](TSRK*, int32_t, bool) { ++zdarzenia; };
    // Copies taken before the commands run. Both members of a pair are later compared with the
    // copy of element 0, which works because SetUp gives them the same values in the compared
    // fields. Anyone who makes the two differ there has to take one copy per element.
    const TSRKZwr z0 = *M.FZwr[0];
    const TSRKWk w0 = *M.FWk[0];
    // The arguments are the opposite of the state set in SetUp: faults are switched on and Ln,
    // which is 1, is switched off. A setter that clamped a bad index to a real element would
    // therefore leave a trace. WylaczNN comes after WlaczNN for the same reason, since the group
    // is already on and only switching it off would show.
    const std::vector<std::function<void()>> komendy = {
        [&] { M.ZamknijZwr(n); },
        [&] { M.OdmknijZwr(n); },
        [&] { M.ZablokujIglice(n); },
        [&] { M.OdblokujIglice(n); },
        [&] { M.UstawBrakPracyNapeduZwr(n, true); },
        [&] { M.UstawUszkMechZwr(n, true); },
        [&] { M.UstawBrakKontrPlusZwr(n, true); },
        [&] { M.UstawBrakKontrMinusZwr(n, true); },
        [&] { M.UstawChwBrakKontrZwr(n, true); },
        [&] { M.UstawLnZwr(n, false); },
        [&] { M.NastawWkPlus(n); },
        [&] { M.NastawWkMinus(n); },
        [&] { M.KorbujWkPlus(n); },
        [&] { M.KorbujWkMinus(n); },
        [&] { M.ZamknijWk(n); },
        [&] { M.OdmknijWk(n); },
        [&] { M.UstawBrakPracyNapeduWk(n, true); },
        [&] { M.UstawUszkMechWk(n, true); },
        [&] { M.UstawBrakKontrPlusWk(n, true); },
        [&] { M.UstawBrakKontrMinusWk(n, true); },
        [&] { M.UstawChwBrakKontrWk(n, true); },
        [&] { M.UstawLnWk(n, false); },
        [&] { M.WlaczNN(n); },
        [&] { M.WylaczNN(n); },
    };
    for (const auto& k : komendy) k();
    EXPECT_EQ(zdarzenia, 0);
    for (const auto& z : M.FZwr) {
        EXPECT_EQ(z->Ln, z0.Ln);
        EXPECT_EQ(z->UszMech, z0.UszMech);
        EXPECT_EQ(z->UszBrakPracy, z0.UszBrakPracy);
        EXPECT_EQ(z->UszChwBrakKontr, z0.UszChwBrakKontr);
        EXPECT_EQ(z->Odmknieta, z0.Odmknieta);
        // A limit of 1.0 means unrestricted travel. ZablokujIglice would have lowered one of the
        // two limits to 0.7.
        EXPECT_EQ(z->LimitPlus, 1.0f);
        EXPECT_EQ(z->LimitMinus, 1.0f);
    }
    for (const auto& w : M.FWk) {
        EXPECT_EQ(w->Ln, w0.Ln);
        EXPECT_EQ(w->Rozkaz, 255);
        EXPECT_EQ(w->NastPlus, w0.NastPlus);
        EXPECT_EQ(w->NastMinus, w0.NastMinus);
        EXPECT_EQ(w->UszMech, w0.UszMech);
        EXPECT_EQ(w->UszBrakKontrMinus, w0.UszBrakKontrMinus);
        EXPECT_EQ(w->Odmknieta, w0.Odmknieta);
    }
    EXPECT_TRUE(M.FNN[0]->Wlaczone);
}

// Index 2 is the first one past the two switches and two derailers, so it catches a comparison
// that is off by one. The value -2 is there beside -1 because a check for the "none" marker alone
// would let it through.
INSTANTIATE_TEST_SUITE_P(SrkElementy, ZlyIndeksElementow, ::testing::Values(-1, -2, 2, 1000));

// The four arrays end with different lengths, 3, 1, 2 and 4, so a count that reads a neighbouring
// array gives a wrong number.
TEST(SrkElementy, CountsAreArrayLengths)
{
    TSRK M;
    EXPECT_EQ(M.LiczbaZwr(), 0);
    EXPECT_EQ(M.LiczbaWk(), 0);
    EXPECT_EQ(M.LiczbaSygnSw(), 0);
    EXPECT_EQ(M.LiczbaNN(), 0);
    DodajZwr(M, "1");
    DodajZwr(M, "2");
    DodajZwr(M, "3");
    DodajWk(M, "W");
    for (int i = 0; i < 2; ++i) M.FSygnSw.push_back(std::make_unique<TSRKSygnSw>());
    for (int i = 0; i < 4; ++i) M.FNN.push_back(std::make_unique<TSRKNN>());
    EXPECT_EQ(M.LiczbaZwr(), 3);
    EXPECT_EQ(M.LiczbaWk(), 1);
    EXPECT_EQ(M.LiczbaSygnSw(), 2);
    EXPECT_EQ(M.LiczbaNN(), 4);
}

// ---- Pairs ----

TEST(SrkElementy, LeadingMemberIsTheLowerValidPartner)
{
    // The lower index wins as long as the partner is not negative: 5 with 2 gives 2, and 2 with 5
    // also gives 2. With -1 or -2 the element leads itself. The result is never above n, so a
    // partner beyond the end of the array cannot be chosen either, although the function is not
    // told the length.
    struct {
        int32_t n, partner, oczek;
    } const przypadki[] = {
        {5, -1, 5}, {5, 2, 2}, {2, 5, 2}, {5, 5, 5}, {0, -1, 0}, {3, 0, 0},
        {5, -2, 5},  // a damaged link never leads outside the array
    };
    for (const auto& p : przypadki) EXPECT_EQ(TSRK::FPierwszyZPary(p.n, p.partner), p.oczek) << p.n << " " << p.partner;
}

// The fault setters of switches and of derailers with the flag each sets.
template <class E>
struct TUsterka {
    const char* nazwa;
    // Pointers to members let one template drive the setters of both element types. The setter is
    // called on the model with an index and the wanted state, while the flag is read directly from
    // the element, past the getters.
    void (TSRK::*ustaw)(int32_t, bool);
    bool E::*pole;
};

const TUsterka<TSRKZwr> UsterkiZwr[] = {
    {"BrakPracy", &TSRK::UstawBrakPracyNapeduZwr, &TSRKZwr::UszBrakPracy},
    {"UszkMech", &TSRK::UstawUszkMechZwr, &TSRKZwr::UszMech},
    {"BrakKontrPlus", &TSRK::UstawBrakKontrPlusZwr, &TSRKZwr::UszBrakKontrPlus},
    {"BrakKontrMinus", &TSRK::UstawBrakKontrMinusZwr, &TSRKZwr::UszBrakKontrMinus},
    {"ChwBrakKontr", &TSRK::UstawChwBrakKontrZwr, &TSRKZwr::UszChwBrakKontr},
};

const TUsterka<TSRKWk> UsterkiWk[] = {
    {"BrakPracy", &TSRK::UstawBrakPracyNapeduWk, &TSRKWk::UszBrakPracy},
    {"UszkMech", &TSRK::UstawUszkMechWk, &TSRKWk::UszMech},
    {"BrakKontrPlus", &TSRK::UstawBrakKontrPlusWk, &TSRKWk::UszBrakKontrPlus},
    {"BrakKontrMinus", &TSRK::UstawBrakKontrMinusWk, &TSRKWk::UszBrakKontrMinus},
    {"ChwBrakKontr", &TSRK::UstawChwBrakKontrWk, &TSRKWk::UszChwBrakKontr},
};

// Elements 0 and 2 form a pair, 1 stands alone; whichever member is
// addressed, the fault lands on 0.
template <class E, size_t N>
void SprawdzUsterkiPary(TSRKTablica<E>& Tablica, const TUsterka<E> (&Usterki)[N], TSRK& M)
{
    // The array passed in must belong to the same model, because the setters act on M and the
    // flags are read from Tablica. Each fault is cleared again before the next row, so the rows do
    // not depend on their order.
    for (const auto& u : Usterki) {
        SCOPED_TRACE(u.nazwa);
        // The fault is set through one member and cleared through the other, once in each
        // direction: set by 0 and cleared by 2, then set by 2 and cleared by 0. Both addresses
        // must therefore resolve to element 0 for setting and for clearing.
        for (int32_t adres : {0, 2}) {
            (M.*u.ustaw)(adres, true);
            EXPECT_TRUE((*Tablica[0]).*u.pole);
            EXPECT_FALSE((*Tablica[1]).*u.pole);
            EXPECT_FALSE((*Tablica[2]).*u.pole);
            (M.*u.ustaw)(adres == 0 ? 2 : 0, false);
            EXPECT_FALSE((*Tablica[0]).*u.pole);
        }
        (M.*u.ustaw)(1, true);
        // An element without a partner keeps its own fault, and the pair around it stays
        // untouched.
        EXPECT_TRUE((*Tablica[1]).*u.pole);
        EXPECT_FALSE((*Tablica[0]).*u.pole);
        (M.*u.ustaw)(1, false);
    }
}

TEST(SrkElementy, FaultsOfAPairLandOnTheLowerIndex)
{
    TSRK M;
    // The single switch sits between the two members of the pair. The partner must therefore be
    // found through NrPow; taking the neighbouring index would hit "6".
    DodajZwr(M, "5a", 2);
    DodajZwr(M, "6");
    DodajZwr(M, "5b", 0);
    DodajWk(M, "W1", 2);
    DodajWk(M, "W2");
    DodajWk(M, "W3", 0);
    SprawdzUsterkiPary(M.FZwr, UsterkiZwr, M);
    SprawdzUsterkiPary(M.FWk, UsterkiWk, M);
}

// Group number, section, Ln and the two Reczna flags belong to the addressed member, even inside a
// pair. Motion and release belong to the leading one. Moving a field from one kind to the other
// changes what callers see for the second member.
TEST(SrkElementy, OwnFieldsAreReadFromTheAddressedMember)
{
    TSRK M;
    TSRKZwr& a = DodajZwr(M, "5a", 1);
    TSRKZwr& b = DodajZwr(M, "5b", 0);
    a.NrNN = 3;
    b.NrNN = 4;
    b.NrIt = 7;
    b.Ln = 1;
    b.RecznaM = true;
    a.RecznaP = true;
    EXPECT_EQ(M.NrNNZwr(0), 3);
    EXPECT_EQ(M.NrNNZwr(1), 4);
    EXPECT_EQ(M.NrItZwr(1), 7);
    // Only b was given a section, so -1 here is the default of a and shows that the value of the
    // partner is not borrowed.
    EXPECT_EQ(M.NrItZwr(0), -1);
    EXPECT_EQ(M.LnZwr(0), 0);
    EXPECT_EQ(M.LnZwr(1), 1);
    EXPECT_TRUE(M.ZwrRp(0));
    EXPECT_FALSE(M.ZwrRp(1));
    EXPECT_FALSE(M.ZwrRm(0));
    EXPECT_TRUE(M.ZwrRm(1));
    EXPECT_FALSE(M.ZwrDrugiZPary(0));
    EXPECT_TRUE(M.ZwrDrugiZPary(1));
    // Motion and release are read from the leading member.
    a.Nastawiana = true;
    // Switches start released and b keeps that default. The false read through index 1 can
    // therefore only come from a.
    a.Odmknieta = false;
    EXPECT_TRUE(M.ZwrWRuchu(1));
    EXPECT_FALSE(M.ZwrOdmknieta(1));
    // The command is given to the second member, yet it writes the flag of the leading one, the
    // same place the getter reads from.
    M.OdmknijZwr(1);
    EXPECT_TRUE(a.Odmknieta);

    TSRKWk& w1 = DodajWk(M, "W1", 1);
    TSRKWk& w2 = DodajWk(M, "W2", 0);
    w1.NrNN = 2;
    w2.NrNN = 6;
    w2.Ln = 1;
    w2.RecznaP = true;
    EXPECT_EQ(M.NrNNWk(1), 6);
    EXPECT_EQ(M.LnWk(1), 1);
    EXPECT_EQ(M.LnWk(0), 0);
    EXPECT_TRUE(M.WkRp(1));
    EXPECT_FALSE(M.WkRp(0));
    EXPECT_TRUE(M.WkDrugiZPary(1));
    EXPECT_FALSE(M.WkDrugiZPary(0));
    w1.Nastawiana = true;
    EXPECT_TRUE(M.WkWRuchu(1));
}

// The stored values -2 and -1 both read as -1, so a caller cannot tell a hand-operated element
// from an electric one without a group by this getter. RodzajNapeduZwr and RodzajNapeduWk keep
// them apart as 0 and 1.
TEST(SrkElementy, GroupIndexesBelowZeroReadAsNone)
{
    TSRK M;
    DodajZwr(M, "1").NrNN = -2;
    DodajZwr(M, "2").NrNN = -1;
    DodajZwr(M, "3").NrNN = 0;
    DodajWk(M, "W").NrNN = -2;
    EXPECT_EQ(M.NrNNZwr(0), -1);
    EXPECT_EQ(M.NrNNZwr(1), -1);
    EXPECT_EQ(M.NrNNZwr(2), 0);
    EXPECT_EQ(M.NrNNWk(0), -1);
}

// ---- Names ----

TEST(SrkElementy, PairNames)
{
    // Names are joined when they have the same stem and end in a matching pair of letters, here a
    // with b or c with d. The lower letter comes first whichever element is asked, so "12b" with
    // "12a" gives "12ab" and so does the reverse. The stem may be empty, as "a" with "b" shows.
    // Different stems, equal names, different lengths, an empty name, or a gap as between a and c
    // leave the own name.
    struct {
        const char* n;
        const char* partner;  // nullptr: no pair
        const char* oczek;
    } const przypadki[] = {
        {"12b", "12a", "12ab"}, {"12a", "12b", "12ab"}, {"7d", "7c", "7cd"}, {"7c", "7d", "7cd"},
        {"3", "3x", "3"},       {"3x", "3", "3"},       {"12a", "", ""},     {"", "12a", ""},
        {"12a", "13b", "12a"},  {"12a", "12c", "12a"},  {"12a", "12a", "12a"}, {"a", "b", "ab"},
        {"12a", nullptr, "12a"},
    };
    for (const auto& p : przypadki) {
        TSRK M;
        // The filler takes index 0, so the tested switch is at index 1 in this case as well and
        // the checks below serve all rows.
        if (p.partner == nullptr) {
            DodajZwr(M, "x");
            DodajZwr(M, p.n, -1, std::string("R") + p.n);
        } else {
            // An empty name gets an empty second name instead of a bare "R". Otherwise the second
            // names would no longer show the empty case.
            DodajZwr(M, p.partner, 1, p.partner[0] ? std::string("R") + p.partner : "");
            DodajZwr(M, p.n, 0, p.n[0] ? std::string("R") + p.n : "");
        }
        SCOPED_TRACE(std::string(p.n) + " / " + (p.partner ? p.partner : "-"));
        EXPECT_EQ(M.NazwaZwr(1), p.oczek);
        // The second names carry the same pairs behind a common prefix.
        const std::string oczek2 = p.oczek[0] == 0 ? std::string() : std::string("R") + p.oczek;
        // The prefix becomes part of the stem and appears once in the result: "R12a" with "R12b"
        // gives "R12ab", not "R12aR12b".
        EXPECT_EQ(M.Nazwa2Zwr(1), oczek2);
    }
}

// The names 12a and 12b would join if the links were good. The links 9 and -3 both miss the array
// of two, one above and one below, so neither may be followed to read a name.
TEST(SrkElementy, PartnerOutsideTheArrayLeavesTheOwnName)
{
    TSRK M;
    DodajZwr(M, "12a", 9);
    DodajZwr(M, "12b", -3);
    EXPECT_EQ(M.NazwaZwr(0), "12a");
    EXPECT_EQ(M.NazwaZwr(1), "12b");
    // A negative link other than -1 also counts as no partner; read as a lower index, -3 would
    // make switch 1 the second of a pair.
    EXPECT_FALSE(M.ZwrDrugiZPary(1));
}

TEST(SrkElementy, DerailerAndSignalNames)
{
    TSRK M;
    // With these names and links two switches would answer "Wk1ab" for both members.
    TSRKWk& a = DodajWk(M, "Wk1a", 1);
    a.Nazwa2 = "r1";
    DodajWk(M, "Wk1b", 0);
    // Derailers join no pair names.
    EXPECT_EQ(M.NazwaWk(0), "Wk1a");
    EXPECT_EQ(M.NazwaWk(1), "Wk1b");
    EXPECT_EQ(M.Nazwa2Wk(0), "r1");
    // The second name of the partner is "r1", but an empty field stays empty and is not filled
    // from it.
    EXPECT_EQ(M.Nazwa2Wk(1), "");
    auto s = std::make_unique<TSRKSygnSw>();
    s->Nazwa = "A";
    s->Nazwa2 = "A/1";
    M.FSygnSw.push_back(std::move(s));
    auto k = std::make_unique<TSRKSygnKs>();
    k->Nazwa = "B";
    k->Nazwa2 = "B/1";
    M.FSygnKs.push_back(std::move(k));
    EXPECT_EQ(M.NazwaSygnSw(0), "A");
    EXPECT_EQ(M.Nazwa2SygnSw(0), "A/1");
    EXPECT_EQ(M.NazwaSygnKs(0), "B");
    EXPECT_EQ(M.Nazwa2SygnKs(0), "B/1");
}

// ---- Drive kind, track-vacancy section ----

TEST(SrkElementy, DriveKindFromTheLeadingMember)
{
    // The kind is derived from NrNN: -2 is hand-operated and gives 0, -1 is electric without a
    // group and gives 1, and a group index from 0 up gives 2. Anything below -2 is no known kind
    // and gives 255, the same answer as for a bad index.
    struct {
        int16_t nrNN;
        uint8_t oczek;
    } const przypadki[] = {{-2, 0}, {-1, 1}, {0, 2}, {7, 2}, {-3, 255}};
    for (const auto& p : przypadki) {
        TSRK M;
        DodajZwr(M, "1a", 1).NrNN = p.nrNN;
        // Reading this member by mistake would give kind 2, which the rows with a negative group
        // would show.
        DodajZwr(M, "1b", 0).NrNN = 0;  // never read
        DodajWk(M, "W1", 1).NrNN = p.nrNN;
        DodajWk(M, "W2", 0).NrNN = 0;
        SCOPED_TRACE(p.nrNN);
        EXPECT_EQ(M.RodzajNapeduZwr(0), p.oczek);
        EXPECT_EQ(M.RodzajNapeduZwr(1), p.oczek);
        EXPECT_EQ(M.RodzajNapeduWk(0), p.oczek);
        EXPECT_EQ(M.RodzajNapeduWk(1), p.oczek);
    }
}

// The last field of the position chooses the array that Nr points into: 1 means FOdc, 2 and 3 mean
// FZwr. The first row takes piece 1 and gets 9, while Nr 0 with kind 2 takes switch 0 and gets 6.
// The range is checked against the chosen array, so Nr 1 with kind 2 gives -1, although a piece 1
// exists.
TEST(SrkElementy, DerailerSectionComesFromTheElementItLiesOn)
{
    TSRK M;
    for (int16_t it : {4, 9}) {
        M.FOdc.push_back(std::make_unique<TSRKOdc>());
        M.FOdc.back()->NrIt = it;
    }
    DodajZwr(M, "1").NrIt = 6;
    struct {
        TSRKPolOdc pol;
        int32_t oczek;
    } const przypadki[] = {
        {{1, 0.5f, false, 1}, 9},
        {{0, 0.1f, true, 1}, 4},
        {{0, 0.5f, false, 2}, 6},  // on a switch branch: the switch's section
        {{0, 0.5f, false, 3}, 6},
        {{2, 0.5f, false, 1}, -1},  // a piece outside the array
        {{-1, 0.5f, false, 1}, -1},
        {{1, 0.5f, false, 2}, -1},
    };
    for (const auto& p : przypadki) {
        DodajWk(M, "W").PolOdc = p.pol;
        // The derailers of earlier rows stay in the model, so the one just added is always the
        // last.
        EXPECT_EQ(M.NrItWk(M.LiczbaWk() - 1), p.oczek) << p.pol.Nr << " " << int(p.pol.Rodzaj);
    }
}

// ---- Lock and release ----

struct TZamkniecie {
    // The first four fields are the state of the leading member before the lock. The fields ending
    // in Po are what it must hold afterwards, and stop tells whether the stop event is expected.
    int16_t nrNN;
    uint8_t rozkaz;
    bool korbowanie;
    bool nastawiana;
    bool odmknietaPo;
    uint8_t rozkazPo;
    bool stop;
};

// Locking works only with a group, so NrNN has to be 0 or more. A Rozkaz of 255 means no command.
// An electric command is dropped to 255, but the event depends on Nastawiana: in the fourth row
// the drive is moving and the stop is reported, in the fifth it is not and nothing is sent. In the
// last row the crank keeps its command, and no event follows even though Nastawiana is set.
const TZamkniecie Zamkniecia[] = {
    {-2, 1, false, true, true, 1, false},    // hand-operated: nothing
    {-1, 1, false, true, true, 1, false},    // electric without a group: nothing
    {0, 255, false, false, false, 255, false},
    {0, 1, false, true, false, 255, true},   // a running drive is stopped
    {3, 0, false, false, false, 255, false},  // a pending command is dropped silently
    {0, 1, true, true, false, 1, false},     // a cranked command stays
};

TEST(SrkElementy, LockingASwitch)
{
    for (const auto& p : Zamkniecia) {
        // Each address gets a fresh model, because the lock changes the state that the row starts
        // from.
        for (int32_t adres : {0, 1}) {
            TSRK M;
            TSRKZwr& L = DodajZwr(M, "1a", 1);
            DodajZwr(M, "1b", 0);
            L.NrNN = p.nrNN;
            L.Rozkaz = p.rozkaz;
            L.Korbowanie = p.korbowanie;
            L.Nastawiana = p.nastawiana;
            std::vector<int32_t> stopy;
            M.OnStopZw = [&](TSRK* s, int32_t n) {
                EXPECT_EQ(s, &M);
                stopy.push_back(n);
            };
            M.ZamknijZwr(adres);
            SCOPED_TRACE(testing::Message() << p.nrNN << " " << int(p.rozkaz) << " " << p.korbowanie << " @" << adres);
            EXPECT_EQ(L.Odmknieta, p.odmknietaPo);
            EXPECT_EQ(M.ZwrOdmknieta(adres), p.odmknietaPo);
            EXPECT_EQ(L.Rozkaz, p.rozkazPo);
            // Comparing whole lists checks the index and the number of events together. The event
            // carries the leading index 0 even when the lock was given through 1.
            EXPECT_EQ(stopy, p.stop ? std::vector<int32_t>{0} : std::vector<int32_t>{});
            // The flag of the second member is not kept in step with the pair. Code that needs the
            // state must go through ZwrOdmknieta or the leading member.
            EXPECT_TRUE(M.FZwr[1]->Odmknieta);
            M.OdmknijZwr(adres);
            EXPECT_TRUE(L.Odmknieta);
        }
    }
}

TEST(SrkElementy, LockingADerailer)
{
    for (const auto& p : Zamkniecia) {
        TSRK M;
        // The extra derailer moves the pair to indexes 1 and 2, so the event must carry 1. A
        // handler that was always given 0 would pass in the switch test but fail here.
        DodajWk(M, "W0");
        TSRKWk& L = DodajWk(M, "W1", 2);
        DodajWk(M, "W2", 1);
        L.NrNN = p.nrNN;
        L.Rozkaz = p.rozkaz;
        L.Korbowanie = p.korbowanie;
        L.Nastawiana = p.nastawiana;
        std::vector<int32_t> stopy;
        M.OnStopWk = [&](TSRK*, int32_t n) { stopy.push_back(n); };
        // Switches and derailers number their elements separately, so an event on the wrong
        // channel would name an unrelated switch.
        M.OnStopZw = [&](TSRK*, int32_t) { ADD_FAILURE() << "switch event"; };
        M.ZamknijWk(2);
        EXPECT_EQ(L.Odmknieta, p.odmknietaPo);
        EXPECT_EQ(M.WkOdmknieta(2), p.odmknietaPo);
        EXPECT_EQ(L.Rozkaz, p.rozkazPo);
        EXPECT_EQ(stopy, p.stop ? std::vector<int32_t>{1} : std::vector<int32_t>{});
        M.OdmknijWk(2);
        EXPECT_TRUE(L.Odmknieta);
    }
}

// ---- Blocked blades ----

TEST(SrkElementy, BlockedBladesLimitTheTravelAwayFromTheNearerEnd)
{
    // The position decides which limit drops to 0.7, and the change comes at one half: 0.49 still
    // counts as the plus side and lowers LimitPlus, 0.5 already lowers LimitMinus. The other limit
    // stays at 1.0.
    struct {
        float pol;
        float limitPlus, limitMinus;
    } const przypadki[] = {
        {0.0f, 0.7f, 1.0f}, {0.49f, 0.7f, 1.0f}, {0.5f, 1.0f, 0.7f}, {1.0f, 1.0f, 0.7f},
    };
    for (const auto& p : przypadki) {
        TSRK M;
        TSRKZwr& L = DodajZwr(M, "4a", 1);
        TSRKZwr& b = DodajZwr(M, "4b", 0);
        L.Pol = p.pol;
        // The partner is placed on the opposite side, for example at 0.51 against 0.49, so reading
        // its position would lower the wrong limit.
        b.Pol = 1.0f - p.pol;  // never read
        M.ZablokujIglice(1);
        EXPECT_EQ(L.LimitPlus, p.limitPlus) << p.pol;
        EXPECT_EQ(L.LimitMinus, p.limitMinus) << p.pol;
        EXPECT_EQ(b.LimitPlus, 1.0f);
        EXPECT_EQ(b.LimitMinus, 1.0f);
        // Unblocking restores both limits without regard to the position, so it does not matter on
        // which side the blades were blocked.
        M.OdblokujIglice(1);
        EXPECT_EQ(L.LimitPlus, 1.0f);
        EXPECT_EQ(L.LimitMinus, 1.0f);
    }
}

// ---- End-position tests ----

struct TKraniec {
    // The expected answers form three levels. Plus and Minus look at the position alone.
    // KontrolaPlus and KontrolaMinus also need the detection of that end to work. WPlus and
    // WMinus, for an element with a group, need the delay to have run out, no pending command, no
    // mechanical fault, and only the command flag of that end set.
    float pol;
    int16_t opoznKontroli;
    bool nastPlus, nastMinus;
    uint8_t rozkaz;
    // A negative group takes the short way: WPlus and WMinus then follow the position alone, and
    // Nieustalona stays false however long the drive has run.
    int16_t nrNN;
    bool uszMech;
    // The time counts as run out from 10000 on, so 9999 is still in time. Running out is not
    // enough for Nieustalona: it also needs WPlus and WMinus to be false, which is why an element
    // settled in minus with 10000 is not reported.
    int16_t czasPracy;
    // The first two flags each silence the detection of one end, and the third silences both. They
    // leave WPlus and WMinus alone, so an element can be in its end without detection.
    bool brakKPlus, brakKMinus, chwBrakK;
    // Expected: WPlus, WMinus, Nieustalona, KontrolaPlus, KontrolaMinus, Plus, Minus.
    bool wPlus, wMinus, nieust, kPlus, kMinus, plus, minus;
};

// Positions are given as for a switch (0 plus, 1 minus); command flags as
// towards plus / towards minus.
const TKraniec Krance[] = {
    // In plus, commanded there, no command pending.
    {0.0f, 0, true, false, 255, 0, false, 0, false, false, false, 1, 0, 0, 1, 0, 1, 0},
    {1.0f, 0, false, true, 255, 0, false, 0, false, false, false, 0, 1, 0, 0, 1, 0, 1},
    // The end-position delay still runs.
    {0.0f, 200, true, false, 255, 0, false, 0, false, false, false, 0, 0, 0, 1, 0, 1, 0},
    // A pending command, a mechanical fault, the other command flag.
    {0.0f, 0, true, false, 1, 0, false, 0, false, false, false, 0, 0, 0, 1, 0, 1, 0},
    {0.0f, 0, true, false, 255, 0, true, 0, false, false, false, 0, 0, 0, 1, 0, 1, 0},
    {0.0f, 0, false, true, 255, 0, false, 0, false, false, false, 0, 0, 0, 1, 0, 1, 0},
    {0.0f, 0, true, true, 255, 0, false, 0, false, false, false, 0, 0, 0, 1, 0, 1, 0},
    // Without a group it is in plus whatever its faults and commands.
    {0.0f, 0, false, true, 1, -1, true, 0, true, true, true, 1, 0, 0, 0, 0, 1, 0},
    {1.0f, 0, true, false, 0, -2, true, 10000, false, false, false, 0, 1, 0, 0, 1, 0, 1},
    // Between the ends; timed out only with a group.
    {0.5f, 0, true, false, 255, 0, false, 10000, false, false, false, 0, 0, 1, 0, 0, 0, 0},
    {0.5f, 0, true, false, 255, 0, false, 9999, false, false, false, 0, 0, 0, 0, 0, 0, 0},
    {0.5f, 0, true, false, 255, -1, false, 10000, false, false, false, 0, 0, 0, 0, 0, 0, 0},
    // Timed out but standing reported in an end: settled.
    {1.0f, 0, false, true, 255, 2, false, 10000, false, false, false, 0, 1, 0, 0, 1, 0, 1},
    // In minus by position but commanded to plus: timed out, unsettled.
    {1.0f, 0, true, false, 255, 2, false, 10000, false, false, false, 0, 0, 1, 0, 1, 0, 1},
    // Detection faults.
    {0.0f, 0, true, false, 255, 0, false, 0, true, false, false, 1, 0, 0, 0, 0, 1, 0},
    {0.0f, 0, true, false, 255, 0, false, 0, false, true, false, 1, 0, 0, 1, 0, 1, 0},
    {1.0f, 0, false, true, 255, 0, false, 0, false, true, false, 0, 1, 0, 0, 0, 0, 1},
    {1.0f, 0, false, true, 255, 0, false, 0, true, false, true, 0, 1, 0, 0, 0, 0, 1},
    // Almost at an end is not at it.
    {0.00001f, 0, true, false, 255, 0, false, 0, false, false, false, 0, 0, 0, 0, 0, 0, 0},
    {0.99999f, 0, false, true, 255, -1, false, 0, false, false, false, 0, 0, 0, 0, 0, 0, 0},
};

// Copies only the fields that mean the same for switches and derailers. Position and the two
// command flags are left to the caller, because a derailer may need them mirrored.
template <class E>
void UstawKraniec(E& L, const TKraniec& p)
{
    L.OpoznKontroli = p.opoznKontroli;
    L.Rozkaz = p.rozkaz;
    L.NrNN = p.nrNN;
    L.UszMech = p.uszMech;
    L.CzasPracy = p.czasPracy;
    L.UszBrakKontrPlus = p.brakKPlus;
    L.UszBrakKontrMinus = p.brakKMinus;
    L.UszChwBrakKontr = p.chwBrakK;
}

TEST(SrkElementy, SwitchEndPositions)
{
    for (const auto& p : Krance) {
        TSRK M;
        TSRKZwr& L = DodajZwr(M, "1a", 1);
        // At its defaults this switch stands in plus, so rows in minus or between the ends would
        // fail if an answer were taken from it.
        DodajZwr(M, "1b", 0);  // its own fields stay at the defaults
        UstawKraniec(L, p);
        L.Pol = p.pol;
        L.NastPlus = p.nastPlus;
        L.NastMinus = p.nastMinus;
        for (int32_t adres : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "pol " << p.pol << " nn " << p.nrNN << " rozkaz " << int(p.rozkaz)
                                            << " czas " << p.czasPracy << " @" << adres);
            EXPECT_EQ(M.FZwrWPlus(adres), p.wPlus);
            EXPECT_EQ(M.FZwrWMinus(adres), p.wMinus);
            EXPECT_EQ(M.FZwrNieustalona(adres), p.nieust);
            EXPECT_EQ(M.FZwrKontrolaPlus(adres), p.kPlus);
            EXPECT_EQ(M.FZwrKontrolaMinus(adres), p.kMinus);
            EXPECT_EQ(M.FZwrPlus(adres), p.plus);
            EXPECT_EQ(M.FZwrMinus(adres), p.minus);
        }
    }
}

// A derailer opened at 1 has its plus end at 1.0, and its command towards
// plus is NastMinus (towards 1.0): the same table mirrored gives the same
// answers.
TEST(SrkElementy, DerailerEndPositions)
{
    for (bool otwPl : {false, true}) {
        for (const auto& p : Krance) {
            TSRK M;
            TSRKWk& L = DodajWk(M, "W1", 1);
            DodajWk(M, "W2", 0);
            UstawKraniec(L, p);
            L.OtwPl = otwPl;
            // Mirroring turns the ends into each other exactly, 0.0 into 1.0 and back. The near
            // misses stay near misses: 0.00001 becomes about 0.99999 and is still not at an end.
            L.Pol = otwPl ? 1.0f - p.pol : p.pol;
            // NastPlus stores the direction towards 0.0 and not the plus end, so the flags swap
            // along with the position. The detection faults are not swapped, because they belong
            // to the plus or minus end itself, wherever it lies.
            L.NastPlus = otwPl ? p.nastMinus : p.nastPlus;
            L.NastMinus = otwPl ? p.nastPlus : p.nastMinus;
            SCOPED_TRACE(testing::Message() << "otwpl " << otwPl << " pol " << L.Pol << " nn " << p.nrNN);
            EXPECT_EQ(M.FWkWPlus(1), p.wPlus);
            EXPECT_EQ(M.FWkWMinus(1), p.wMinus);
            EXPECT_EQ(M.FWkNieustalona(1), p.nieust);
            EXPECT_EQ(M.FWkKontrolaPlus(1), p.kPlus);
            EXPECT_EQ(M.FWkKontrolaMinus(1), p.kMinus);
            EXPECT_EQ(M.FWkPlus(1), p.plus);
            EXPECT_EQ(M.FWkMinus(1), p.minus);
        }
    }
}

// ---- Derailer throws and cranks ----

struct TStanWk {
    // The defaults describe a released, group-powered derailer at rest at 0.0, which is plus as
    // long as otwPl is false. Rows name only what differs, and the designated initializers must
    // follow the order of the fields here.
    bool otwPl = false;
    int16_t nrNN = 0;
    float pol = 0.0f;
    uint8_t rozkaz = 255;
    bool korbowanie = false;
    bool odmknieta = true;
    bool recznaP = false;
    bool recznaM = false;
    bool uszMech = false;
};

struct TWynikWk {
    // The command is stored by direction: 1 runs towards 1.0, 0 towards 0.0, and 255 is none. For
    // a derailer opened at 1, a throw to minus therefore stores 0.
    uint8_t rozkaz;
    bool nastPlus, nastMinus;  // as stored (towards 0.0 / towards 1.0)
    bool nastawiana;
    uint8_t opoznStartu;
    bool korbowanie;
};

// Places the pair at indexes 1 and 2 and puts the given state on the leading one. The tests then
// address 2, so every effect on the returned derailer also shows that the leading member was
// found.
TSRKWk& DodajWkWStanie(TSRK& M, const TStanWk& s)
{
    DodajWk(M, "W0");
    TSRKWk& L = DodajWk(M, "W1", 2);
    DodajWk(M, "W2", 1);
    L.OtwPl = s.otwPl;
    L.NrNN = s.nrNN;
    L.Pol = s.pol;
    L.Rozkaz = s.rozkaz;
    L.Korbowanie = s.korbowanie;
    L.Odmknieta = s.odmknieta;
    L.RecznaP = s.recznaP;
    L.RecznaM = s.recznaM;
    L.UszMech = s.uszMech;
    // The flags start as if the last command had been towards plus, which is 1.0 for a derailer
    // opened at 1. A throw to minus must then turn both of them round.
    L.NastPlus = !s.otwPl;
    L.NastMinus = s.otwPl;
    // All four start true so that a throw which clears two of them can be told from one that
    // leaves them alone.
    L.JestKontrPlus = L.JestPlus = L.JestKontrMinus = L.JestMinus = true;
    return L;
}

void SprawdzWk(const TSRKWk& L, const TWynikWk& w)
{
    EXPECT_EQ(L.Rozkaz, w.rozkaz);
    EXPECT_EQ(L.NastPlus, w.nastPlus);
    EXPECT_EQ(L.NastMinus, w.nastMinus);
    EXPECT_EQ(L.Nastawiana, w.nastawiana);
    EXPECT_EQ(L.OpoznStartu, w.opoznStartu);
    EXPECT_EQ(L.Korbowanie, w.korbowanie);
}

TEST(SrkElementy, DerailerThrows)
{
    // With a group, the flags and Nastawiana are set in every row, even when no command is
    // accepted. Rozkaz changes only if the derailer is released, not cranked and not already at
    // that end. A new or reversed command sets the start delay to 150, while repeating the pending
    // one leaves it at 0, so the run does not start again.
    struct {
        const char* opis;
        TStanWk stan;
        bool doPlusa;
        // Without a group the flags keep their old direction and there is no start delay.
        // Repeating a pending hand command clears Nastawiana, and RecznaP keeps a throw to minus
        // from being taken at all. The lock has no say here, as the last row shows.
        TWynikWk wynik;
    } const przypadki[] = {
        {"to minus from plus", {}, false, {1, false, true, true, 150, false}},
        {"to plus from minus", {.pol = 1.0f}, true, {0, true, false, true, 150, false}},
        {"to plus while at plus", {}, true, {255, true, false, true, 0, false}},
        {"opened at 1, to minus", {.otwPl = true, .pol = 1.0f}, false, {0, true, false, true, 150, false}},
        {"opened at 1, to plus", {.otwPl = true}, true, {1, false, true, true, 150, false}},
        {"same command again", {.rozkaz = 1}, false, {1, false, true, true, 0, false}},
        {"reversing a run", {.pol = 0.4f, .rozkaz = 1}, true, {0, true, false, true, 150, false}},
        {"locked: flags only", {.odmknieta = false}, false, {255, false, true, true, 0, false}},
        {"cranked: flags only", {.rozkaz = 0, .korbowanie = true, .uszMech = false}, false,
         {0, false, true, true, 0, true}},
        // A mechanical fault does not stop the command here; the step does.
        {"damaged", {.uszMech = true}, false, {1, false, true, true, 150, false}},
        // A hand throw is taken at once and is under way from the command on.
        {"hand-operated", {.nrNN = -2}, false, {1, true, false, true, 0, false}},
        {"hand-operated, already", {.nrNN = -2, .rozkaz = 1}, false, {1, true, false, false, 0, false}},
        {"hand-operated rp", {.nrNN = -2, .recznaP = true}, false, {255, true, false, false, 0, false}},
        {"hand-operated rm", {.nrNN = -2, .recznaM = true}, true, {255, true, false, false, 0, false}},
        {"without group, locked", {.nrNN = -1, .odmknieta = false}, false, {1, true, false, true, 0, false}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TSRK M;
        TSRKWk& L = DodajWkWStanie(M, p.stan);
        const TSRKWk drugi = *M.FWk[2];
        if (p.doPlusa)
            M.NastawWkPlus(2);
        else
            M.NastawWkMinus(2);
        SprawdzWk(L, p.wynik);
        // A group-powered throw makes the step report the end it heads for.
        const bool grupa = p.stan.nrNN >= 0;
        // The two flags of the end being headed for are cleared in every row with a group,
        // including those where the lock or the crank held the command back. The flags of the
        // other end stay as they were, and so do all four without a group.
        EXPECT_EQ(L.JestKontrPlus, !(grupa && p.doPlusa));
        EXPECT_EQ(L.JestPlus, !(grupa && p.doPlusa));
        EXPECT_EQ(L.JestKontrMinus, !(grupa && !p.doPlusa));
        EXPECT_EQ(L.JestMinus, !(grupa && !p.doPlusa));
        // The throw was addressed to this member, so unchanged fields show that the command was
        // passed on to the leading one and not carried out twice.
        EXPECT_EQ(M.FWk[2]->Rozkaz, drugi.Rozkaz);
        EXPECT_EQ(M.FWk[2]->Nastawiana, drugi.Nastawiana);
    }
}

TEST(SrkElementy, DerailerCranks)
{
    // The crank needs a group, a sound mechanism, a position away from the wanted end and no
    // electric command pending. A refused crank leaves Rozkaz and Korbowanie as they were. A
    // command that came from cranking may be replaced: with 0 pending and Korbowanie set, cranking
    // to minus turns it to 1.
    struct {
        const char* opis;
        TStanWk stan;
        bool doPlusa;
        uint8_t rozkaz;
        bool korbowanie;
    } const przypadki[] = {
        {"to minus", {}, false, 1, true},
        {"to plus", {.pol = 0.6f}, true, 0, true},
        {"opened at 1, to plus", {.otwPl = true}, true, 1, true},
        {"already there", {.pol = 1.0f}, false, 255, false},
        {"opened at 1, already at plus", {.otwPl = true, .pol = 1.0f}, true, 255, false},
        {"damaged", {.uszMech = true}, false, 255, false},
        {"electric command pending", {.pol = 0.5f, .rozkaz = 0}, false, 0, false},
        {"cranking on, turned round", {.pol = 0.5f, .rozkaz = 0, .korbowanie = true}, false, 1, true},
        {"hand-operated", {.nrNN = -2}, false, 255, false},
        {"without group", {.nrNN = -1}, false, 255, false},
        // Locking does not stop the crank.
        {"locked", {.odmknieta = false}, false, 1, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TSRK M;
        TSRKWk& L = DodajWkWStanie(M, p.stan);
        if (p.doPlusa)
            M.KorbujWkPlus(2);
        else
            M.KorbujWkMinus(2);
        EXPECT_EQ(L.Rozkaz, p.rozkaz);
        EXPECT_EQ(L.Korbowanie, p.korbowanie);
        EXPECT_FALSE(M.FWk[2]->Korbowanie);
    }
}

// ---- Local operation ----

// A symbol with one polyline named "ln" and one named "x".
int32_t DodajSymbolLn(TSRK& M)
{
    auto s = std::make_unique<TSRKRysSymb>();
    // The order fixes the indexes used by the checks: "ln" is polyline 0 and "x" polyline 1. The
    // returned number is the one given by the symbol list and goes into NrSymb.
    for (const char* nazwa : {"ln", "x"}) {
        TSRKRysSymbElemPLinia e;
        e.Nazwa = nazwa;
        s->PLinie.push_back(e);
    }
    return M.FSymbole->Add(std::move(s));
}

TSRKSymb& Umiesc(TSRK& M, const std::string& Rodzaj, int32_t NrPowiaz, int32_t NrSymb)
{
    auto s = std::make_unique<TSRKSymb>();
    s->RodzajPowiaz = Rodzaj;
    s->NrPowiaz = NrPowiaz;
    s->NrSymb = NrSymb;
    // The state keeps one entry per polyline of the definition, so the size must match the two
    // made in DodajSymbolLn. The checks read both entries directly.
    s->Stan.PLinie.resize(2);
    M.FSymb.push_back(std::move(s));
    return *M.FSymb.back();
}

TEST(SrkElementy, LocalOperationRecoloursTheFirstBoundSymbol)
{
    const TSRKRysSymbKolor domyslny = TSRKRysSymbStanKszt{}.KolorPedzla;
    const TSRKRysSymbKolor zolty{0xFFFF, KolorBrak2, 1.0f, 0.0f};
    // Switching local operation off paints the background colour and does not go back to the
    // default, so a symbol that was never touched differs from one switched on and off.
    const TSRKRysSymbKolor tlo{KolorTlo, KolorBrak2, 1.0f, 0.0f};
    struct {
        const char* rodzaj;
        std::function<void(TSRK&, int32_t, bool)> ustaw;
        std::function<uint8_t(TSRK&, int32_t)> czytaj;
        std::function<uint8_t(TSRK&, int32_t)> pole;
    } const rodzaje[] = {
        {"LnZwr", [](TSRK& m, int32_t n, bool ln) { m.UstawLnZwr(n, ln); },
         [](TSRK& m, int32_t n) { return m.LnZwr(n); }, [](TSRK& m, int32_t n) { return m.FZwr[n]->Ln; }},
        {"LnWk", [](TSRK& m, int32_t n, bool ln) { m.UstawLnWk(n, ln); },
         [](TSRK& m, int32_t n) { return m.LnWk(n); }, [](TSRK& m, int32_t n) { return m.FWk[n]->Ln; }},
    };
    for (const auto& r : rodzaje) {
        SCOPED_TRACE(r.rodzaj);
        TSRK M;
        // Two coupled elements: the command acts on the addressed one.
        DodajZwr(M, "1a", 1);
        DodajZwr(M, "1b", 0);
        DodajWk(M, "W1", 1);
        DodajWk(M, "W2", 0);
        const int32_t id = DodajSymbolLn(M);
        // The same index under the other kind must not match, so the kind and the number have to
        // be compared together.
        const std::string inny = std::string(r.rodzaj) == "LnZwr" ? "LnWk" : "LnZwr";
        TSRKSymb& obcy = Umiesc(M, inny, 1, id);                // another kind
        TSRKSymb& innyNr = Umiesc(M, r.rodzaj, 0, id);          // the other member
        // The order of placing matters. Two symbols that do not match stand before this one and a
        // second match stands after it, so the search must pass over the first two and stop here.
        TSRKSymb& pierwszy = Umiesc(M, r.rodzaj, 1, id);
        TSRKSymb& drugi = Umiesc(M, r.rodzaj, 1, id);
        r.ustaw(M, 1, true);
        EXPECT_EQ(r.pole(M, 1), 1);
        // Unlike faults and locks, local operation is not redirected to the leading member: index
        // 1 was addressed and index 0 stays 0.
        EXPECT_EQ(r.pole(M, 0), 0);
        EXPECT_EQ(r.czytaj(M, 1), 1);
        EXPECT_EQ(pierwszy.Stan.PLinie[0].KolorPedzla, zolty);
        EXPECT_EQ(pierwszy.Stan.PLinie[1].KolorPedzla, domyslny);
        EXPECT_EQ(drugi.Stan.PLinie[0].KolorPedzla, domyslny);
        EXPECT_EQ(obcy.Stan.PLinie[0].KolorPedzla, domyslny);
        EXPECT_EQ(innyNr.Stan.PLinie[0].KolorPedzla, domyslny);
        r.ustaw(M, 1, false);
        EXPECT_EQ(r.czytaj(M, 1), 0);
        EXPECT_EQ(pierwszy.Stan.PLinie[0].KolorPedzla, tlo);
        EXPECT_EQ(drugi.Stan.PLinie[0].KolorPedzla, domyslny);
    }
}

TEST(SrkElementy, LocalOperationWithoutItsSymbolDefinition)
{
    TSRK M;
    DodajZwr(M, "1");
    // The symbol matches by kind and number, but its definition cannot be found, so there is no
    // "ln" polyline to look up. The flag is set all the same and the drawing state stays as it
    // was.
    TSRKSymb& s = Umiesc(M, "LnZwr", 0, 12345);  // not in the symbol list
    const TSRKRysSymbStan przed = s.Stan;
    M.UstawLnZwr(0, true);
    EXPECT_EQ(M.LnZwr(0), 1);
    EXPECT_EQ(s.Stan, przed);
    // Without any symbol the flag is still kept.
    DodajWk(M, "W");
    M.UstawLnWk(0, true);
    EXPECT_EQ(M.LnWk(0), 1);
}

TEST(SrkElementy, LocalOperationReadsAsZeroOrOne)
{
    TSRK M;
    // Any value other than zero reads as 1, so callers may compare the answer with 1 directly.
    DodajZwr(M, "1").Ln = 7;  // as a saved state might carry it
    DodajWk(M, "W").Ln = 2;
    EXPECT_EQ(M.LnZwr(0), 1);
    EXPECT_EQ(M.LnWk(0), 1);
}

// ---- NN groups ----

TEST(SrkElementy, NNGroupsReportOnlyChanges)
{
    TSRK M;
    for (const char* nazwa : {"NN1", "NN2"}) {
        M.FNN.push_back(std::make_unique<TSRKNN>());
        M.FNN.back()->Nazwa = nazwa;
    }
    // Each entry names the receiver, the group and the new state: "h1+" means that the handler
    // heard group 1 being switched on. One shared list also records the order between receivers.
    std::vector<std::string> slad;
    M.OnZmianaNN = [&](TSRK* s, int32_t n, bool nn) {
        EXPECT_EQ(s, &M);
        slad.push_back("h" + std::to_string(n) + (nn ? "+" : "-"));
    };
    M.DodajOnZmianaNN([&](TSRK*, int32_t n, bool nn) { slad.push_back("a" + std::to_string(n) + (nn ? "+" : "-")); });
    M.DodajOnZmianaNN([&](TSRK*, int32_t n, bool nn) { slad.push_back("b" + std::to_string(n) + (nn ? "+" : "-")); });
    EXPECT_EQ(M.NazwaNN(1), "NN2");
    EXPECT_FALSE(M.NNWlaczone(1));
    // Groups start switched off, so this command changes nothing and must stay silent for the
    // handler and the subscribers alike.
    M.WylaczNN(1);  // already off
    EXPECT_TRUE(slad.empty());
    M.WlaczNN(1);
    EXPECT_TRUE(M.NNWlaczone(1));
    EXPECT_FALSE(M.NNWlaczone(0));
    M.WlaczNN(1);  // already on
    M.WylaczNN(1);
    EXPECT_FALSE(M.NNWlaczone(1));
    // Of the four commands to group 1 only two change it, and each change reaches three receivers,
    // which gives six entries. The handler is called first, then the subscribers in the order they
    // were added.
    EXPECT_EQ(slad, (std::vector<std::string>{"h1+", "a1+", "b1+", "h1-", "a1-", "b1-"}));
    // Without a handler the subscribers still hear it.
    M.OnZmianaNN = nullptr;
    // The earlier entries are dropped so that the last check sees only the change of group 0.
    slad.clear();
    M.WlaczNN(0);
    EXPECT_EQ(slad, (std::vector<std::string>{"a0+", "b0+"}));
}

}  // namespace

}  // namespace srk_elements_test
