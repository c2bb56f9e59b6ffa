// The repair crew: reports and the crew's delay, repairs one by one, the
// forced-open checks, the seals after the last repair, the announcements,
// the immediate mode and the saved state; driven together with a small
// fault list and a handler that does what the session does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "core/types.h"
#include "core/utils.h"
#include "desks/relay/pulpit.h"
#include "timetable/lust.h"
#include "timetable/usuwust.h"

namespace usuwust_test {

// Records the message boxes shown from the queue.
class TSkrzynki : public TOUMsgBoxProvider {
public:
    TSkrzynki()
    {
        SetMsgBoxProvider(this);
        ShowQueuedMsgBoxes();  // whatever another test left queued
        Pokazane.clear();
    }
    ~TSkrzynki() override { SetMsgBoxProvider(nullptr); }
    TSkrzynki(const TSkrzynki&) = delete;
    TSkrzynki& operator=(const TSkrzynki&) = delete;
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Pokazane.push_back(Caption + "|" + Text + "|" + std::to_string(Flags));
        return IDOK;
    }
    // The boxes queued since the last call, shown and taken.
    std::vector<std::string> Zabierz()
    {
        ShowQueuedMsgBoxes();
        std::vector<std::string> w;
        w.swap(Pokazane);
        return w;
    }
    std::vector<std::string> Pokazane;
};

// Draws from a script; a draw past its end fails the test.
struct TLosy {
    std::vector<int32_t> Wyniki;
    std::vector<int32_t> Zakresy;
    std::size_t i = 0;
    TLosy()
    {
        SetRandomSource([this](int32_t N) {
            Zakresy.push_back(N);
            if (i >= Wyniki.size()) {
                ADD_FAILURE() << "unexpected draw of " << N;
                return 0;
            }
            return Wyniki[i++];
        });
    }
    ~TLosy() { SetRandomSource(nullptr); }
    TLosy(const TLosy&) = delete;
    TLosy& operator=(const TLosy&) = delete;
    void Dalej(std::vector<int32_t> W)
    {
        Wyniki = std::move(W);
        i = 0;
        Zakresy.clear();
    }
};

std::string Info(const std::string& Tekst)
{
    return std::string(kUUNaglowek) + "|" + Tekst + "|" + std::to_string(MB_ICONINFORMATION);
}

constexpr int32_t kMinuta = 60000;

// Switches Z1, Z2, Z3 with two lasting kinds, the forced-open signal and the
// notice to the staff; the desk with its bulb and its remedy. The handlers
// do what the session does with a crew.
struct TPost {
    TLUst L;
    TUsuwUst U;
    TSkrzynki Skrzynki;
    int32_t Zw = -1, Og = -1;
    static constexpr int32_t kPowiadom = 3;
    std::vector<std::string> Ustawienia;  // OnUstawUst, as asked
    int32_t Zwolnienia = 0;

    TPost()
    {
        L.WersjaP = true;
        Zw = L.DodajTypObj("Zwrotnice, wykolejnice", false);
        L.DodajTypUst(Zw, "brak pracy napędu", false, false, false, false);
        L.DodajTypUst(Zw, "zablokowanie iglic", false, false, false, false);
        L.DodajTypUst(Zw, "Sygnalizacja rozprucia", true, false, false, false);
        L.DodajTypUst(Zw, "Powiadom upoważnionych pracowników o rozpruciu", true, true, false, true);
        for (const char* o : {"Z1", "Z2", "Z3"}) L.DodajObiekt(Zw, o, 0, 0);
        Og = L.DodajTypObj("Stany i zdarzenia ogólne", true);
        L.DodajTypUst(Og, "Przepalenie losowej żarówki pulpitu", true, false, false, false);
        L.DodajTypUst(Og, "Wymiana przepalonych żarówek pulpitu", true, true, false, false);
        L.DodajObiekt(Og, "og", 0, -1);

        U.Polacz(&L, nullptr, nullptr);
        L.OnUsterka = [this](TLUst*, int32_t t, int32_t o, int32_t u, bool w, bool Auto, bool& wynik) {
            if (t == Zw && u == kPowiadom) {
                U.ZglosRozprucie(t, o);
            } else if (!w && !Auto) {
                U.ZglosUsterke(t, o);
                wynik = true;
            }
        };
        U.OnUstawUst = [this](TUsuwUst* s, int32_t t, int32_t o, int32_t u, bool w) {
            Ustawienia.push_back((s == &U ? "" : "?") + std::to_string(t) + "/" + std::to_string(o) + "/" +
                                 std::to_string(u) + (w ? " +" : " -"));
            if (t == Zw && u == kPowiadom) return;
            L.ZmienUsterke(t, o, w, u);
        };
        U.OnZwolnTempo = [this](TUsuwUst* s) { Zwolnienia += s == &U ? 1 : 100; };
    }
    // The user sets and then asks to clear kind u of object o in the window.
    void UstawIUsun(int32_t t, int32_t o, int32_t u)
    {
        L.Pokaz(-1, -1, t, o);
        L.OknoKlik(t * kLUTagMnoznik + u, true);
        L.OknoKlik(t * kLUTagMnoznik + u, false);
    }
    std::vector<std::string> ZabierzUstawienia()
    {
        std::vector<std::string> w;
        w.swap(Ustawienia);
        return w;
    }
};

TEST(UsuwUst, AClearedFaultStaysActiveUntilTheCrewRepairsIt)
{
    TPost p;
    TLosy los;
    los.Dalej({600});  // the crew's delay: 90 - 10 minutes
    p.UstawIUsun(p.Zw, 1, 0);
    EXPECT_TRUE(p.L.StanUsterki(p.Zw, 1, 0));
    EXPECT_EQ(los.Zakresy, std::vector<int32_t>{1800});
    EXPECT_EQ(p.U.Przyjazd, 80 * kMinuta);
    ASSERT_EQ(p.U.Kolejka.size(), 1u);
    EXPECT_EQ(p.U.Kolejka[0], (TUUZgloszenie{p.Zw, 1, 0, 1}));

    // The next step announces it with the wait rounded up to five minutes.
    p.U.Krok(1000, 1000, 0);
    EXPECT_EQ(p.Skrzynki.Zabierz(),
              std::vector<std::string>{Info("Zgłoszono usterkę: Z2. Przybliżony czas oczekiwania: 80 min.")});
    EXPECT_EQ(p.Zwolnienia, 0);
    p.U.Krok(1000, 1000, 0);
    EXPECT_TRUE(p.Skrzynki.Zabierz().empty());  // announced once

    // One millisecond before the crew comes nothing is repaired.
    p.U.Krok(80 * kMinuta - 2001, 0, 0);
    EXPECT_TRUE(p.L.StanUsterki(p.Zw, 1, 0));
    EXPECT_TRUE(p.ZabierzUstawienia().empty());

    // The crew repairs the object: its active fault is cleared, the remedy
    // kind of the category triggered; the next repair would come 5 to 10
    // minutes later and the seals 3 to 5 minutes after this last one.
    los.Dalej({100, 30});
    p.U.Krok(1, 0, 0);
    EXPECT_EQ(p.ZabierzUstawienia(), (std::vector<std::string>{"0/1/0 -", "0/1/3 +"}));
    EXPECT_FALSE(p.L.StanUsterki(p.Zw, 1, -1));
    EXPECT_EQ(p.Skrzynki.Zabierz(), std::vector<std::string>{Info("Usunięto usterkę: Z2")});
    EXPECT_EQ(p.Zwolnienia, 1);
    EXPECT_TRUE(p.U.Kolejka.empty());
    EXPECT_EQ(los.Zakresy, (std::vector<int32_t>{300, 120}));
    EXPECT_EQ(p.U.Przyjazd, 400000);
    EXPECT_EQ(p.U.CzasPlomb, 210000 - 1);  // it runs from the step of the repair

    // Without a desk nothing is sealed and nothing said; the idle crew rests
    // back up to 90 minutes.
    p.U.Krok(209999, 0, 0);
    EXPECT_EQ(p.U.CzasPlomb, 0);
    EXPECT_TRUE(p.Skrzynki.Zabierz().empty());
    EXPECT_EQ(p.U.Przyjazd, 400000 + 209999);
    p.U.Krok(90 * kMinuta, 0, 0);
    EXPECT_EQ(p.U.Przyjazd, TUsuwUst::kPrzyjazdMax);
}

TEST(UsuwUst, TheDelayDrawnForAReport)
{
    struct Wiersz {
        int32_t Przed;       // Przyjazd before the report
        bool Czeka;          // a report is in the queue already
        int32_t Los;         // the draw, -1 none expected
        int32_t Po;
    };
    const Wiersz wiersze[] = {
        {TUsuwUst::kPrzyjazdMax, false, 0, 5400000},
        {TUsuwUst::kPrzyjazdMax, false, 1799, 3601000},
        {2700001, false, 1799, 3601000},  // a wait above the rested limit is drawn anew
        {2700000, false, -1, 2700000},    // not above it: kept
        // 20 minutes after the last repair: the reset value plus 20 minutes
        // stays, and the crew comes 25 to 30 minutes later.
        {300000 + 1200000, false, -1, 1500000},
        {TUsuwUst::kPrzyjazdMax, true, -1, TUsuwUst::kPrzyjazdMax},  // work waits: no new draw
    };
    for (const Wiersz& w : wiersze) {
        TUsuwUst u;
        TLosy los;
        if (w.Czeka) u.Kolejka.push_back({1, 1, 0, 0});
        u.Przyjazd = w.Przed;
        los.Dalej(w.Los >= 0 ? std::vector<int32_t>{w.Los} : std::vector<int32_t>{});
        u.ZglosUsterke(0, 2);
        EXPECT_EQ(u.Przyjazd, w.Po) << w.Przed;
        EXPECT_EQ(los.Zakresy.size(), w.Los >= 0 ? 1u : 0u) << w.Przed;
    }
}

TEST(UsuwUst, ReportsOneByOneThenTheSealsOnTheDesk)
{
    TPost p;
    TLosy los;
    // A desk with one sealed button whose seal the dispatcher broke.
    TPulpit pulpit;
    pulpit.WczytajUklad({"button -201 -101 3 0 0 0 Plomba"}, "", false, false, 0, 0);
    pulpit.Krok(1, 1, 0);
    pulpit.MyszDol(TPtMysz::Lewy, false, true, 200, 100);
    pulpit.MyszGora(TPtMysz::Lewy, false, true, 200, 100);
    ASSERT_FALSE(pulpit.Przyciski()[0].Plomba);
    p.U.Polacz(&p.L, &pulpit, nullptr);

    // Three objects reported in one step; one reported twice stays once; the
    // desk's remedy has nothing active but is triggered all the same.
    los.Dalej({1799});
    p.UstawIUsun(p.Zw, 0, 1);
    p.UstawIUsun(p.Zw, 2, 0);
    p.UstawIUsun(p.Zw, 0, 0);
    p.U.ZglosUsterke(p.Og, 0);
    EXPECT_EQ(p.U.Kolejka.size(), 3u);
    p.U.Krok(0, 0, 0);
    // 3,601,000 ms is 60.02 minutes: 65 after rounding up.
    EXPECT_EQ(p.Skrzynki.Zabierz(), std::vector<std::string>{Info(
                                        "Zgłoszono usterkę: Z1, Z3, og. Przybliżony czas oczekiwania: 65 min.")});

    los.Dalej({0});
    p.U.Krok(3601000, 0, 0);
    EXPECT_EQ(p.ZabierzUstawienia(), (std::vector<std::string>{"0/0/0 -", "0/0/1 -", "0/0/3 +"}));
    EXPECT_EQ(p.U.Przyjazd, 300000);
    p.U.Krok(299999, 0, 0);
    EXPECT_EQ(p.U.Kolejka.size(), 2u);
    los.Dalej({299});
    p.U.Krok(1, 0, 0);
    EXPECT_EQ(p.ZabierzUstawienia(), (std::vector<std::string>{"0/2/0 -", "0/2/3 +"}));
    EXPECT_EQ(p.U.Przyjazd, 599000);
    EXPECT_EQ(p.U.CzasPlomb, 0);  // work still waits
    p.U.Krok(598999, 0, 0);
    los.Dalej({0, 119});
    p.U.Krok(1, 0, 0);
    EXPECT_EQ(p.ZabierzUstawienia(), (std::vector<std::string>{"1/0/1 +"}));
    EXPECT_EQ(p.Skrzynki.Zabierz(),
              (std::vector<std::string>{Info("Usunięto usterkę: Z1"), Info("Usunięto usterkę: Z3"),
                                        Info("Usunięto usterkę: og")}));
    EXPECT_EQ(p.L.LiczbaAktywnych(), 0);
    // The seals' countdown starts in the step of the last repair.
    EXPECT_EQ(p.U.CzasPlomb, 299000 - 1);

    p.U.Krok(298998, 0, 0);
    EXPECT_FALSE(pulpit.Przyciski()[0].Plomba);
    p.Zwolnienia = 0;
    los.Dalej({0});  // the desk draws the look of its seal
    p.U.Krok(1, 0, 0);
    EXPECT_TRUE(pulpit.Przyciski()[0].Plomba);
    EXPECT_EQ(p.Skrzynki.Zabierz(), std::vector<std::string>{Info("Założono plomby na pulpicie.")});
    EXPECT_EQ(p.Zwolnienia, 1);
    // The countdown does not reload.
    p.U.Krok(600000, 0, 0);
    EXPECT_TRUE(p.Skrzynki.Zabierz().empty());
}

TEST(UsuwUst, ForcedOpenSwitchesAreChecked)
{
    TPost p;
    TLosy los;
    p.L.UstawRozpruta(p.Zw, 0, true);
    p.L.UstawRozpruta(p.Zw, 2, true);
    // The notice for Z2 reports it and every other forced-open switch.
    los.Dalej({0});
    p.L.Pokaz(-1, -1, p.Zw, 1);
    p.L.OknoKlik(p.Zw * kLUTagMnoznik + TPost::kPowiadom, false);
    // The same switch reported for repair too: a second report.
    p.U.ZglosUsterke(p.Zw, 1);
    p.U.ZglosRozprucie(p.Zw, 1);
    ASSERT_EQ(p.U.Kolejka.size(), 4u);
    EXPECT_EQ(p.U.Kolejka[1], (TUUZgloszenie{p.Zw, 0, 1, 1}));
    EXPECT_EQ(p.U.Kolejka[2], (TUUZgloszenie{p.Zw, 2, 1, 1}));
    p.U.Krok(0, 0, 0);
    EXPECT_EQ(p.Skrzynki.Zabierz(),
              (std::vector<std::string>{
                  Info("Zgłoszono konieczność sprawdzenia zwrotnicy po rozpruciu: Z2, Z1, Z3. Przybliżony czas "
                       "oczekiwania: 90 min."),
                  Info("Zgłoszono usterkę: Z2. Przybliżony czas oczekiwania: 90 min.")}));

    // Z2 was never forced open: removed without a message, the next repair
    // delayed all the same.
    los.Dalej({0});
    p.U.Krok(5400000, 0, 0);
    EXPECT_TRUE(p.Skrzynki.Zabierz().empty());
    EXPECT_EQ(p.Zwolnienia, 0);
    EXPECT_EQ(p.U.Przyjazd, 300000);
    // Z1 is checked and its mark cleared.
    los.Dalej({0});
    p.U.Krok(300000, 0, 0);
    EXPECT_FALSE(p.L.Rozpruta(p.Zw, 0));
    EXPECT_EQ(p.Skrzynki.Zabierz(),
              std::vector<std::string>{
                  Info("Zwrotnica Z1 została sprawdzona po rozpruciu i jest zdatna do użytku.")});
    EXPECT_EQ(p.Zwolnienia, 1);
    // Z3's mark was cleared meanwhile: no message.
    p.L.UstawRozpruta(p.Zw, 2, false);
    los.Dalej({0});
    p.U.Krok(300000, 0, 0);
    EXPECT_TRUE(p.Skrzynki.Zabierz().empty());
    EXPECT_EQ(p.U.Kolejka.size(), 1u);
}

TEST(UsuwUst, ImmediateRepairsSayNothingButTheForcedOpenCheck)
{
    TPost p;
    TLosy los;
    p.U.UsuwBezzwl = true;
    p.L.UstawRozpruta(p.Zw, 2, true);
    los.Dalej({1000});
    p.UstawIUsun(p.Zw, 1, 1);
    p.U.ZglosRozprucie(p.Zw, 2);
    EXPECT_TRUE(p.L.StanUsterki(p.Zw, 1, 1));
    los.Dalej({5, 5});
    p.U.Krok(10, 0, 0);
    EXPECT_FALSE(p.L.StanUsterki(p.Zw, 1, 1));
    EXPECT_FALSE(p.L.Rozpruta(p.Zw, 2));
    EXPECT_TRUE(p.U.Kolejka.empty());
    EXPECT_EQ(p.Skrzynki.Zabierz(),
              std::vector<std::string>{
                  Info("Zwrotnica Z3 została sprawdzona po rozpruciu i jest zdatna do użytku.")});
    EXPECT_EQ(p.U.CzasPlomb, 0);
}

TEST(UsuwUst, ReportsThatCanDoNothing)
{
    TPost p;
    TLosy los;
    // Without a handler a repair changes nothing and says nothing; a report
    // of an object the list does not have is dropped; both restart the
    // crew's delay.
    p.U.OnUstawUst = nullptr;
    p.L.ZmienUsterke(p.Zw, 0, true, 0);
    los.Dalej({0});
    p.U.ZglosUsterke(p.Zw, 0);
    p.U.ZglosUsterke(p.Zw, 7);
    p.U.ZglosUsterke(9, 0);
    p.U.Krok(0, 0, 0);
    p.Skrzynki.Zabierz();
    los.Dalej({0, 0, 0, 0});
    p.U.Krok(5400000, 0, 0);
    EXPECT_EQ(p.U.Kolejka.size(), 2u);
    p.U.Krok(300000, 0, 0);
    p.U.Krok(300000, 0, 0);
    EXPECT_TRUE(p.U.Kolejka.empty());
    EXPECT_TRUE(p.L.StanUsterki(p.Zw, 0, 0));
    EXPECT_TRUE(p.Skrzynki.Zabierz().empty());
    EXPECT_EQ(los.i, 4u);  // three delays and the seals' countdown
}

TEST(UsuwUst, SavedStateLayoutAndFailures)
{
    TUsuwUst u;
    u.UsuwBezzwl = true;
    u.Kolejka = {{2, 7, 0, 1}, {0, 258, 1, 0}};
    u.Przyjazd = 123456;
    u.CzasPlomb = 789;
    TMemoryStream s;
    u.ZapisStanu(s);
    const std::vector<uint8_t> oczekiwane = {
        1,                                                     // immediate
        2, 0, 0, 0,                                            // count
        2, 0, 0, 0, 7, 0, 0, 0, 0, 1, 0, 0,                    // report 1
        0, 0, 0, 0, 2, 1, 0, 0, 1, 0, 0, 0,                    // report 2
        0x40, 0xE2, 0x01, 0,                                   // Przyjazd
        0x15, 0x03, 0, 0};                                     // CzasPlomb
    EXPECT_EQ(s.Bytes(), oczekiwane);

    TUsuwUst v;
    s.SetPosition(0);
    EXPECT_TRUE(v.OdczytStanu(s));
    EXPECT_TRUE(v.UsuwBezzwl);
    EXPECT_EQ(v.Kolejka, u.Kolejka);
    EXPECT_EQ(v.Przyjazd, 123456);
    EXPECT_EQ(v.CzasPlomb, 789);

    // A short record, and a count larger than the bytes left, raise the
    // module's error and change nothing.
    std::vector<uint8_t> krotki(oczekiwane.begin(), oczekiwane.end() - 1);
    std::vector<uint8_t> duzo = oczekiwane;
    duzo[1] = 0xFF;
    duzo[4] = 0x7F;
    for (const auto& bajty : {krotki, duzo}) {
        TUsuwUst w;
        TMemoryStream m(bajty);
        try {
            w.OdczytStanu(m);
            ADD_FAILURE() << "no error";
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "TUsuwUst.OdczytStanu: błąd odczytu stanu");
        }
        EXPECT_TRUE(w.Kolejka.empty());
        EXPECT_EQ(w.Przyjazd, TUsuwUst::kPrzyjazdMax);
        EXPECT_FALSE(w.UsuwBezzwl);
    }
}

}  // namespace usuwust_test
