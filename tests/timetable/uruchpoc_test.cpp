// Extra trains and shunting starts: the configuration lines, the proposed
// numbers and times, both dialogs with their refusals and warnings, the
// timetable trains entered and started, the hand-over to the neighbouring
// station, the cancelled starts and the saved state. The neighbour lines are
// fakes; the timetable is the real model, with the demo's timetable and
// configuration lines from the build's data root where the case is the demo's.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"
#include "timetable/mrj.h"
#include "timetable/uruchpoc.h"

namespace uruchpoc_test {

const std::string kKatalog = std::string(ORVA_BUILD_DATA) + "/";
const int32_t kDzien = static_cast<int32_t>(EncodeDate(2024, 12, 23));

double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

// A neighbouring station: its tracks, and the trains handed to it.
class TStacja : public TUPStacja {
public:
    TOUArrayOfString Tory;
    std::vector<std::string> Pociagi;
    int32_t IndeksToru(const std::string& Nazwa) const override { return IndexOfStr(Tory, Nazwa, false, false); }
    void DodajPociag(const std::string& T, bool DoKm, bool DlaZMK, const std::string& Numer, int32_t Minuty,
                     int32_t Prior, int32_t VWyj, const std::string& Zestaw, const std::string& NumerW4,
                     const std::string& Tekst10, const std::string& Tekst11, const std::string& Cel,
                     const std::string& Opis) override
    {
        Pociagi.push_back(JoinStr({T, DoKm ? "1" : "0", DlaZMK ? "1" : "0", Numer, std::to_string(Minuty),
                                   std::to_string(Prior), std::to_string(VWyj), Zestaw, NumerW4, Tekst10, Tekst11,
                                   Cel, Opis},
                                  "|", false));
    }
};

// Olszanka (line track "1", shunting track "2") and Brzezie, found by name or
// short name in any case.
class TLinie : public TUPLinie {
public:
    TStacja Stacje[2];
    std::vector<std::string> Zapytania;  // ListaTorowPostR
    TLinie()
    {
        Stacje[0].Tory = {"1", "2"};
        Stacje[1].Tory = {"1"};
    }
    int32_t IndeksPostR(const std::string& Nazwa) const override
    {
        if (SameTextPL(Nazwa, "Olszanka") || SameTextPL(Nazwa, "Ol")) return 0;
        if (SameTextPL(Nazwa, "Brzezie") || SameTextPL(Nazwa, "Bz")) return 1;
        return -1;
    }
    std::string NazwaPostR(int32_t n) const override { return n == 0 ? "Olszanka" : n == 1 ? "Brzezie" : ""; }
    TUPStacja* PostR(int32_t n) const override
    {
        return n == 0 || n == 1 ? const_cast<TStacja*>(&Stacje[n]) : nullptr;
    }
    std::string ListaTorowPostR(int32_t n, bool PreferUS, bool ManOnly) const override
    {
        const_cast<TLinie*>(this)->Zapytania.push_back(std::to_string(n) + (PreferUS ? " us" : "") +
                                                       (ManOnly ? " man" : ""));
        return ManOnly ? "2" : "1";
    }
};

// Records the message boxes and answers the questions.
class TPudelka : public TOUMsgBoxProvider {
public:
    TPudelka() { SetMsgBoxProvider(this); }
    ~TPudelka() override { SetMsgBoxProvider(nullptr); }
    TPudelka(const TPudelka&) = delete;
    TPudelka& operator=(const TPudelka&) = delete;
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Pokazane.push_back(Caption + "|" + Text + "|" + std::to_string(Flags));
        return Odpowiedz;
    }
    std::vector<std::string> Zabierz()
    {
        std::vector<std::string> w;
        w.swap(Pokazane);
        return w;
    }
    std::vector<std::string> Pokazane;
    int32_t Odpowiedz = IDYES;
};

// Every draw gives Wynik.
struct TLos {
    explicit TLos(int32_t Wynik) { SetRandomSource([Wynik](int32_t) { return Wynik; }); }
    ~TLos() { SetRandomSource(nullptr); }
    TLos(const TLos&) = delete;
    TLos& operator=(const TLos&) = delete;
};

std::string Blad(const std::string& Tekst)
{
    return "Błąd|" + Tekst + "|" + std::to_string(MB_ICONERROR);
}

// The last n entries of the program's log of the module's category.
std::vector<std::string> Dziennik()
{
    std::vector<std::string> w;
    for (const TOUDebugLogItem& e : OUDebugLog().Items()) {
        if (e.Category == "UruchPoc") w.push_back(e.Text);
    }
    return w;
}

// The module of the demo post: Jarzębin with the demo timetable and the
// demo configuration lines.
class UruchPoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        TOUArrayOfString linie;
        ASSERT_TRUE(LoadResourceText(kKatalog + "roz", "", "Jarzebin.srj", false, 0, linie));
        R.UstawDateWyprz(kDzien, 120);
        R.WczytajPlik(linie);
        R.DodajPost({"Jarzębin", "Jarzebin"});
        M.Polacz("Jarzebin", "Jarzębin", &L, &R);
        TOUArrayOfString kfp;
        ASSERT_TRUE(LoadResourceText(kKatalog + "post", "Jarzebin_E.ors", "Jarzebin_E.kfp", false, 0, kfp));
        for (const std::string& w : kfp) M.WczytajWpis(w);
        LogClear();
    }
    // The timetable train of that number: its attributes and points.
    std::string Trasa(const std::string& Numer) const
    {
        const int32_t n = R.IndeksTrasy(Numer, kMRJBrakDnia);
        if (n < 0) return "none";
        std::string w;
        for (const char* a : {"rodz", "stacjap", "stacjak", "przewoznik", "typpoc", "rodzajrj", "ppur", "wwrj", "dod",
                              "ruruch"}) {
            w += R.AtrTrasy(n, a) + ";";
        }
        for (int32_t k = 0; k < R.LiczbaPunktow(n); ++k) {
            const TMRJTrPunkt p = R.Punkt(n, k);
            w += " " + p.Nazwa + " " + (p.Prz < 0 ? "-" : std::to_string(std::lround(p.Prz * 1440))) + " " +
                 (p.Odj < 0 ? "-" : std::to_string(std::lround(p.Odj * 1440)));
        }
        return w;
    }
    // The day on which the train of that number was started; none: -1.
    int32_t Uruchomiony(const std::string& Numer) const
    {
        const int32_t k = R.IndeksPociaguNr(Numer, kMRJBrakDnia);
        return k < 0 ? -1 : R.DzienPociagu(k);
    }

    TMRJ R;
    TLinie L;
    TUruchPoc M;
    TPudelka P;
};

TEST_F(UruchPoc, TheDemoLocomotiveFromOlszankaAndItsReturn)
{
    ASSERT_EQ(M.Przyslij.size(), 1u);
    ASSERT_EQ(M.Uruchom.size(), 2u);
    M.UstawCzas(100, 100, kDzien + Hm(10, 5));
    M.Pokaz("loks");
    const TUPDialogPrzyslij& d = M.DlgPrzyslij;
    EXPECT_TRUE(d.Widoczny);
    EXPECT_EQ(d.KierPrzyj.Pozycje, TOUArrayOfString{"Olszanka"});
    EXPECT_EQ(d.KatPrzyj.Tekst(), "LTS");
    EXPECT_EQ(d.NumerPrzyj, "70001");
    EXPECT_EQ(d.GodzPrzyj, "12:30");
    EXPECT_FALSE(d.ZamkTor);
    EXPECT_EQ(d.NrToru, "1");
    EXPECT_TRUE(d.Powrot);
    EXPECT_EQ(d.KierPowr.Tekst(), "Olszanka");
    EXPECT_EQ(d.KatPowr.Tekst(), "LTS");
    EXPECT_EQ(d.NumerPowr, "70002");
    EXPECT_EQ(d.GodzPowr, "14:30");

    TLos los(3);
    M.OKPrzyslij();
    EXPECT_TRUE(P.Zabierz().empty());
    EXPECT_FALSE(M.DlgPrzyslij.Widoczny);
    EXPECT_EQ(Trasa("70001"), "LTS;Olszanka;Jarzębin;Przewoźnik B;Pociąg dodatkowy;Indywidualny;0;0;1;1; "
                              "Olszanka - 743 Jarzebin 750 -");
    EXPECT_EQ(Trasa("70002"), "LTS;Jarzębin;Olszanka;Przewoźnik B;Pociąg dodatkowy;Indywidualny;0;0;1;1; "
                              "Jarzebin - 870 Olszanka 877 -");
    EXPECT_EQ(Uruchomiony("70001"), kDzien);
    EXPECT_EQ(Uruchomiony("70002"), kDzien);
    const std::string du = std::to_string(kDzien);
    EXPECT_EQ(Dziennik(), (std::vector<std::string>{"Zainicjowano przysłanie 70001 (odj. 12:23 z Olszanka, du=" + du + ")",
                                                    "Zainicjowano powrót 70002 (odj. 14:30, du=" + du + ")"}));
    // Handed to Olszanka over its line tracks: 145 minutes to the arrival,
    // 7 of them running, plus the draw of 3.
    EXPECT_EQ(L.Zapytania, std::vector<std::string>{"0"});
    EXPECT_EQ(L.Stacje[0].Pociagi, std::vector<std::string>{"1|0|0|70001|141|3|40|SM42||||none|luzem"});
    EXPECT_TRUE(L.Stacje[1].Pociagi.empty());
    EXPECT_EQ(M.Numery, (TOUArrayOfString{"70001", "70002"}));

    // The next proposals skip what was given out and what the timetable has.
    M.Pokaz("loks");
    EXPECT_EQ(M.DlgPrzyslij.NumerPrzyj, "70003");
    EXPECT_EQ(M.DlgPrzyslij.NumerPowr, "70004");
}

TEST_F(UruchPoc, TheDemoUnplannedTrainToBrzezie)
{
    M.UstawCzas(0, 0, kDzien + Hm(23, 10));
    M.PokazUruchomienie();
    TUPDialogUruchom& d = M.DlgUruchom;
    EXPECT_TRUE(d.Widoczny);
    // Directions of every startable train: the return part's Olszanka first.
    EXPECT_EQ(d.Kier.Pozycje, (TOUArrayOfString{"Olszanka", "Brzezie"}));
    EXPECT_EQ(d.Przewoznicy, TOUArrayOfString{"Przewoźnik B"});
    EXPECT_EQ(d.Godz, "00:30");
    EXPECT_EQ(d.StacjaKonc, "Olszanka");
    M.WybierzKier(1);
    EXPECT_EQ(d.Kat.Pozycje, TOUArrayOfString{"TMS"});
    EXPECT_EQ(d.Numer, "441101");
    EXPECT_EQ(d.Przewoznik, "Przewoźnik B");
    EXPECT_EQ(d.StacjaKonc, "Brzezie");
    d.StacjaKonc = "Poznań";
    M.OKUruchom();
    EXPECT_TRUE(P.Zabierz().empty());
    EXPECT_FALSE(d.Widoczny);
    // 00:30 is earlier than 23:10: the next day, without a warning.
    EXPECT_EQ(Trasa("441101"),
              "TMS;Jarzębin;Poznań;Przewoźnik B;Pociąg dodatkowy;Indywidualny;0;0;1;1; Jarzebin - 30 Brzezie 38 -");
    EXPECT_EQ(Uruchomiony("441101"), kDzien + 1);
    EXPECT_EQ(Dziennik(), std::vector<std::string>{"Zainicjowano uruchomienie 441101 (odj. 00:30, du=" +
                                                   std::to_string(kDzien + 1) + ")"});
    EXPECT_EQ(M.Numery, TOUArrayOfString{"441101"});
    // Nothing is handed to a neighbour for a train started here.
    EXPECT_TRUE(L.Stacje[1].Pociagi.empty());

    // Just before midnight the "przyslij" dialog proposes times after it.
    M.Pokaz("loks");
    EXPECT_EQ(M.DlgPrzyslij.GodzPrzyj, "01:30");
    EXPECT_EQ(M.DlgPrzyslij.GodzPowr, "03:30");
}

TEST(UruchPocWpisy, ConfigurationLines)
{
    TLinie l;
    TUruchPoc m;
    // Without the neighbour lines every line is ignored.
    m.WczytajWpis("uruchom Brzezie 8 TMS X 1");
    EXPECT_TRUE(m.Uruchom.empty());
    m.Polacz("Jarzebin", "Jarzębin", &l, nullptr);
    for (const char* w : {
             "przyslij loke ol 6,5 Olszanka x LTS \"P A\" 100 \"ET22, 1\"",            // 10 fields, no return
             "przyslij drez Olszanka 4 Olszanka 20 manewr P 200 D powr",            // 11 fields
             "przyslij siec Olszanka 4 Olszanka 20 R P 300 EN57 zpowr 301",         // field 10 not "powr"
             "przyslij loks BRZEZIE 9.5 Brzezie 12 manewr-LTS P 400 SM42 powr 401 x",  // 13 fields
             "przyslij loks Dabrowa 5 Dabrowa 15 LTS P 500 SM42 powr 501",          // no such station
             "przyslij loks Olszanka 5 Olszanka 15 LTS P 600",                      // too short
             "uruchom Bz x manewr P 700",
             "uruchom Brzezie 8 TMS P",                                             // 5 fields
             "uruchom Brzezie 8 TMS P 800 x",                                       // 7 fields
             "Uruchom Brzezie 8 TMS P 900",                                         // keyword's case
             "post Jarzębin",
             "przyslij dal Olszanka 1441 Olszanka 1e300 R P 1000 X",                // minutes beyond a day
             "uruchom Brzezie -1440 TMS P 1100",
         }) {
        m.WczytajWpis(w);
    }
    ASSERT_EQ(m.Przyslij.size(), 5u);
    EXPECT_FLOAT_EQ(m.Przyslij[4].CzasJazdy, 5.0f);
    EXPECT_FLOAT_EQ(m.Przyslij[4].CzasMin, 15.0f);
    const TUPPrzyslij& a = m.Przyslij[0];
    EXPECT_EQ(a.Rodzaj, "loke");
    EXPECT_EQ(a.Kierunek, "ol");
    EXPECT_EQ(a.NazwaKier, "Olszanka");
    EXPECT_EQ(a.NrPostR, 0);
    EXPECT_FLOAT_EQ(a.CzasJazdy, 6.5f);
    EXPECT_FLOAT_EQ(a.CzasMin, 15.0f);  // unreadable: the default
    EXPECT_EQ(a.Przewoznik, "P A");
    EXPECT_EQ(a.WzorNumeru, "100");
    EXPECT_EQ(a.Sklad, "ET22, 1");
    EXPECT_EQ(m.Przyslij[1].Kategoria, "man.");
    EXPECT_EQ(m.Przyslij[3].Kategoria, "man.-LTS");
    EXPECT_EQ(m.Przyslij[3].NrPostR, 1);
    EXPECT_FLOAT_EQ(m.Przyslij[3].CzasJazdy, 9.5f);
    // Return parts: only the line with "powr" and its pattern.
    ASSERT_EQ(m.Uruchom.size(), 3u);
    EXPECT_FLOAT_EQ(m.Uruchom[2].CzasJazdy, -1440.0f);
    const TUPUruchom& r = m.Uruchom[0];
    EXPECT_EQ(r.Rodzaj, "loks");
    EXPECT_EQ(r.Kierunek, "BRZEZIE");
    EXPECT_EQ(r.NazwaKier, "Brzezie");
    EXPECT_FLOAT_EQ(r.CzasJazdy, 9.5f);
    EXPECT_EQ(r.Kategoria, "man.-LTS");
    EXPECT_EQ(r.Przewoznik, "P");
    EXPECT_EQ(r.WzorNumeru, "401");
    const TUPUruchom& u = m.Uruchom[1];
    EXPECT_EQ(u.Rodzaj, "");
    EXPECT_EQ(u.NazwaKier, "Brzezie");
    EXPECT_FLOAT_EQ(u.CzasJazdy, 5.0f);
    EXPECT_EQ(u.Kategoria, "man.");
    EXPECT_EQ(u.WzorNumeru, "700");

    // A kind without a return part opens no dialog; a kind with both does.
    m.Pokaz("loke");
    EXPECT_FALSE(m.DlgPrzyslij.Widoczny);
    m.Pokaz("siec");
    EXPECT_FALSE(m.DlgPrzyslij.Widoczny);
    m.Pokaz("loks");
    EXPECT_TRUE(m.DlgPrzyslij.Widoczny);
}

TEST_F(UruchPoc, ProposedNumbers)
{
    M.Numery = {"12345", "EC1004x"};
    struct Wiersz {
        const char* Wzor;
        const char* Numer;
    };
    const Wiersz wiersze[] = {
        {"12345", "12347"},         // given out: the next of the same parity
        {"12347", "12347"},
        {"EC1004", "EC1004"},       // prefix EC, number 1004
        {"EC1004x", "EC1006x"},
        {"ROJ", "ROJ335001"},       // no digits
        {"12a3", "123a"},           // all digits form the number, the rest after the first is the suffix
        {"00042", "42"},
        {"31103", "31117"},         // 31103 to 31115 run in the demo timetable
        {"R123456789012345678", "R123456789012345678"},  // 18 digits fit
        {"R1234567890123456789", "R335001"},              // 19 do not
    };
    for (const Wiersz& w : wiersze) EXPECT_EQ(M.FNowyNumer(w.Wzor), w.Numer) << w.Wzor;
    // Without a timetable only the numbers given out count.
    M.Rozklad = nullptr;
    EXPECT_EQ(M.FNowyNumer("31103"), "31103");
    EXPECT_FALSE(M.FNumerZajety("31103"));
    M.Rozklad = &R;
    EXPECT_TRUE(M.FNumerZajety("31103"));
    EXPECT_TRUE(M.FNumerZajety("12345"));
    EXPECT_FALSE(M.FNumerZajety("12346"));

    struct Poprawny {
        const char* Numer;
        bool Tak;
    };
    const Poprawny numery[] = {{"EC101", true}, {"123", true}, {"12 3", false}, {"12-3", false},
                               {"ROJ", false},  {"", false},   {"Ł12", false}};
    for (const Poprawny& n : numery) EXPECT_EQ(TUruchPoc::FNumerPoprawny(n.Numer), n.Tak) << n.Numer;
}

TEST_F(UruchPoc, RefusalsKeepTheDialogOpen)
{
    M.UstawCzas(0, 0, kDzien + Hm(10, 5));
    struct Wiersz {
        const char* Opis;
        void (*Zmien)(TUPDialogPrzyslij&);
        const char* Tekst;
    };
    const Wiersz wiersze[] = {
        {"bad number", [](TUPDialogPrzyslij& d) { d.NumerPrzyj = "70 001"; }, "Numer pociągu nieprawidłowy lub zajęty."},
        {"number in the timetable", [](TUPDialogPrzyslij& d) { d.NumerPrzyj = "31103"; },
         "Numer pociągu nieprawidłowy lub zajęty."},
        {"bad arrival time", [](TUPDialogPrzyslij& d) { d.GodzPrzyj = "abc"; }, "Godzina przyjazdu nieprawidłowa."},
        {"empty arrival time", [](TUPDialogPrzyslij& d) { d.GodzPrzyj = ""; }, "Godzina przyjazdu nieprawidłowa."},
        {"unknown closed track",
         [](TUPDialogPrzyslij& d) {
             d.ZamkTor = true;
             d.NrToru = "5";
         },
         "Numer toru nieprawidłowy."},
        {"return number equal", [](TUPDialogPrzyslij& d) { d.NumerPowr = d.NumerPrzyj; },
         "Numer pociągu nieprawidłowy lub zajęty."},
        {"bad return number", [](TUPDialogPrzyslij& d) { d.NumerPowr = "x"; }, "Numer pociągu nieprawidłowy lub zajęty."},
        {"bad return time", [](TUPDialogPrzyslij& d) { d.GodzPowr = "?"; }, "Godzina odjazdu nieprawidłowa."},
    };
    for (const Wiersz& w : wiersze) {
        M.Pokaz("loks");
        w.Zmien(M.DlgPrzyslij);
        M.OKPrzyslij();
        EXPECT_EQ(P.Zabierz(), std::vector<std::string>{Blad(w.Tekst)}) << w.Opis;
        EXPECT_TRUE(M.DlgPrzyslij.Widoczny) << w.Opis;
    }
    // Without "Powrót" the return fields are not checked.
    M.Pokaz("loks");
    M.DlgPrzyslij.GodzPowr = "?";
    M.DlgPrzyslij.Powrot = false;
    TLos los(0);
    M.OKPrzyslij();
    EXPECT_TRUE(P.Zabierz().empty());
    EXPECT_EQ(M.Numery, TOUArrayOfString{"70001"});
    EXPECT_EQ(Trasa("70002"), "none");
    EXPECT_EQ(Dziennik().size(), 1u);

    struct WierszU {
        const char* Opis;
        void (*Zmien)(TUPDialogUruchom&);
        const char* Tekst;
    };
    const WierszU wierszeU[] = {
        {"taken number", [](TUPDialogUruchom& d) { d.Numer = "70001"; }, "Numer pociągu nieprawidłowy lub zajęty."},
        {"bad time", [](TUPDialogUruchom& d) { d.Godz = "g"; }, "Godzina odjazdu nieprawidłowa."},
        {"no carrier", [](TUPDialogUruchom& d) { d.Przewoznik = ""; }, "Nazwa przewoźnika nieprawidłowa."},
        {"no terminal station", [](TUPDialogUruchom& d) { d.StacjaKonc = ""; }, "Relacja końcowa nieprawidłowa."},
        {"terminal station here", [](TUPDialogUruchom& d) { d.StacjaKonc = "Jarzębin"; },
         "Relacja końcowa nieprawidłowa."},
    };
    for (const WierszU& w : wierszeU) {
        M.PokazUruchomienie();
        w.Zmien(M.DlgUruchom);
        M.OKUruchom();
        EXPECT_EQ(P.Zabierz(), std::vector<std::string>{Blad(w.Tekst)}) << w.Opis;
        EXPECT_TRUE(M.DlgUruchom.Widoczny) << w.Opis;
    }
}

TEST_F(UruchPoc, EarlierTimesAndTheEarliestArrival)
{
    TLos los(9);
    const std::string ostrzezenie =
        "Podano godzinę wcześniejszą od aktualnej - pociąg zostanie uruchomiony w następny dzień.";
    // 40 minutes earlier: the warning; No keeps the dialog open and adds
    // nothing, Yes starts the train the next day.
    M.UstawCzas(0, 0, kDzien + Hm(10, 5));
    M.Pokaz("loks");
    M.DlgPrzyslij.GodzPrzyj = "9:25";
    M.DlgPrzyslij.Powrot = false;
    P.Odpowiedz = IDNO;
    M.OKPrzyslij();
    EXPECT_EQ(P.Zabierz(), std::vector<std::string>{"Przyślij|" + ostrzezenie + " Kontynuować?|" +
                                                    std::to_string(MB_YESNO | MB_ICONQUESTION)});
    EXPECT_TRUE(M.DlgPrzyslij.Widoczny);
    EXPECT_EQ(Trasa("70001"), "none");
    EXPECT_TRUE(M.Numery.empty());
    P.Odpowiedz = IDYES;
    M.OKPrzyslij();
    EXPECT_EQ(P.Zabierz().size(), 1u);
    EXPECT_EQ(Uruchomiony("70001"), kDzien + 1);
    // Handed over with the wait until tomorrow's 9:25 less the running time.
    EXPECT_EQ(L.Stacje[0].Pociagi.back(), "1|0|0|70001|1402|3|40|SM42||||none|luzem");

    // 3 hours earlier: no warning, also the next day.
    M.Pokaz("loks");
    M.DlgPrzyslij.GodzPrzyj = "7:05";
    M.DlgPrzyslij.Powrot = false;
    M.OKPrzyslij();
    EXPECT_TRUE(P.Zabierz().empty());
    EXPECT_EQ(Uruchomiony("70003"), kDzien + 1);

    // 5 minutes ahead with the earliest arrival 15: the warning, and the
    // delay counts from 15 minutes: 15 - 7 + 9.
    M.Pokaz("loks");
    M.DlgPrzyslij.GodzPrzyj = "10:10";
    M.DlgPrzyslij.Powrot = false;
    M.OKPrzyslij();
    EXPECT_EQ(P.Zabierz(),
              std::vector<std::string>{"Przyślij|Przyjazd możliwy najwcześniej za ok. 15 min. Kontynuować?|" +
                                       std::to_string(MB_YESNO | MB_ICONQUESTION)});
    EXPECT_EQ(L.Stacje[0].Pociagi.back(), "1|0|0|70005|17|3|40|SM42||||none|luzem");
    EXPECT_EQ(Uruchomiony("70005"), kDzien);

    // The "uruchom" question.
    M.UstawCzas(0, 0, kDzien + Hm(10, 50));
    P.Odpowiedz = IDNO;
    M.PokazUruchomienie();
    M.DlgUruchom.Godz = "10:00";
    M.OKUruchom();
    EXPECT_EQ(P.Zabierz(), std::vector<std::string>{"Uruchom|" + ostrzezenie + " Kontynuować?|" +
                                                    std::to_string(MB_YESNO | MB_ICONQUESTION)});
    EXPECT_TRUE(M.DlgUruchom.Widoczny);
}

TEST_F(UruchPoc, AnArrivalJustAfterMidnight)
{
    // At 23:30 an arrival at 00:03 after 7 minutes of running leaves the
    // neighbour at 23:56 of the train's day, and arrives at 00:03 of the next.
    TLos los(0);
    M.UstawCzas(0, 0, kDzien + Hm(23, 30));
    M.Pokaz("loks");
    M.DlgPrzyslij.GodzPrzyj = "0:03";
    M.DlgPrzyslij.GodzPowr = "0:20";
    M.OKPrzyslij();
    EXPECT_TRUE(P.Zabierz().empty());
    EXPECT_EQ(Trasa("70001"), "LTS;Olszanka;Jarzębin;Przewoźnik B;Pociąg dodatkowy;Indywidualny;0;0;1;1; "
                              "Olszanka - 1436 Jarzebin 1443 -");
    EXPECT_EQ(Uruchomiony("70001"), kDzien);
    // The return keeps the day of the arrival: tomorrow.
    EXPECT_EQ(Uruchomiony("70002"), kDzien + 1);
    EXPECT_EQ(Dziennik()[0], "Zainicjowano przysłanie 70001 (odj. 23:56 z Olszanka, du=" + std::to_string(kDzien) + ")");
    // A return earlier than the arrival runs the day after it.
    M.Pokaz("loks");
    M.DlgPrzyslij.GodzPrzyj = "23:50";
    M.DlgPrzyslij.GodzPowr = "0:10";
    M.OKPrzyslij();
    EXPECT_EQ(Uruchomiony("70003"), kDzien);
    EXPECT_EQ(Uruchomiony("70004"), kDzien + 1);
}

TEST_F(UruchPoc, ShuntingRunsAndClosedTracks)
{
    TLos los(0);
    M.WczytajWpis("przyslij drez Ol 3 Olszanka 10 manewr \"Przewoźnik B\" ROB1 WM15 powr ROB2");
    M.UstawCzas(0, 0, kDzien + Hm(8, 0));
    M.Pokaz("drez");
    EXPECT_EQ(M.DlgPrzyslij.KatPrzyj.Tekst(), "man.");
    EXPECT_EQ(M.DlgPrzyslij.NumerPrzyj, "ROB1");
    EXPECT_EQ(M.DlgPrzyslij.NumerPowr, "ROB2");
    // A shunting run onto the closed track 2: no timetable train, no return
    // train, handed over onto that track, both numbers remembered.
    M.DlgPrzyslij.ZamkTor = true;
    M.DlgPrzyslij.NrToru = "2";
    M.OKPrzyslij();
    EXPECT_TRUE(P.Zabierz().empty());
    EXPECT_EQ(R.IndeksTrasy("ROB1", kMRJBrakDnia), -1);
    EXPECT_EQ(R.IndeksTrasy("ROB2", kMRJBrakDnia), -1);
    EXPECT_TRUE(Dziennik().empty());
    EXPECT_TRUE(L.Zapytania.empty());
    // Two hours ahead (10:00), less the 3 minutes of running.
    EXPECT_EQ(L.Stacje[0].Pociagi, std::vector<std::string>{"2|0|1|ROB1|117|3|40|WM15||||none|drezyna"});
    EXPECT_EQ(M.Numery, (TOUArrayOfString{"ROB1", "ROB2"}));
    // Without a closed track the shunting tracks of the station are asked.
    M.Pokaz("drez");
    EXPECT_EQ(M.DlgPrzyslij.NumerPrzyj, "ROB3");
    M.DlgPrzyslij.Powrot = false;
    M.OKPrzyslij();
    EXPECT_EQ(L.Zapytania, std::vector<std::string>{"0 man"});
    EXPECT_EQ(L.Stacje[0].Pociagi.back(), "2|0|0|ROB3|117|3|40|WM15||||none|drezyna");
}

TEST(UruchPocOdwolanie, CancellingAStart)
{
    TPudelka p;
    TMRJ r;
    r.DodajPost({"Jarzębin", "Jarzebin"});
    // 100 starts here at 12:00; 200 starts at 01:00; 300 starts elsewhere.
    const int32_t t100 = r.DodajTrase("100");
    r.DodajPunkt(t100, "Jarzebin", -1, Hm(12, 0));
    r.DodajPunkt(t100, "Olszanka", Hm(12, 7), -1);
    const int32_t t200 = r.DodajTrase("200");
    r.DodajPunkt(t200, "Jarzębin", -1, Hm(1, 0));
    r.DodajPunkt(t200, "Brzezie", Hm(1, 8), -1);
    const int32_t t300 = r.DodajTrase("300");
    r.DodajPunkt(t300, "Olszanka", -1, Hm(12, 0));
    r.DodajPunkt(t300, "Jarzebin", Hm(12, 7), -1);
    TLinie l;
    TUruchPoc m;
    m.Polacz("Jarzebin", "Jarzębin", &l, &r);
    std::string odpowiedz;
    std::vector<std::string> pytania;
    m.PodajTekst = [&](const std::string& c, const std::string& t) {
        pytania.push_back(c + "|" + t);
        return odpowiedz;
    };
    m.UstawCzas(0, 0, kDzien + Hm(10, 0));
    const std::string pytanie = "Odwołaj uruchomienie|Na pewno odwołać uruchomienie pociągu ";
    const std::string ikona = "|" + std::to_string(MB_YESNO | MB_ICONQUESTION);

    odpowiedz = "";
    m.OdwolajUruchomienie();
    EXPECT_EQ(pytania, std::vector<std::string>{"Odwołaj uruchomienie|Podaj numer pociągu:"});
    EXPECT_TRUE(p.Zabierz().empty());
    odpowiedz = "999";
    m.OdwolajUruchomienie();
    EXPECT_EQ(p.Zabierz(), std::vector<std::string>{Blad("Nie znaleziono pociągu o podanym numerze.")});
    odpowiedz = "300";
    m.OdwolajUruchomienie();
    EXPECT_EQ(p.Zabierz(), std::vector<std::string>{Blad("Pociąg nie jest uruchamiany na tym posterunku.")});
    // Today's 100, asked and answered No, then Yes.
    odpowiedz = "100";
    p.Odpowiedz = IDNO;
    m.OdwolajUruchomienie();
    EXPECT_EQ(p.Zabierz(), std::vector<std::string>{pytanie + "100?" + ikona});
    EXPECT_FALSE(r.Odwolany(t100, kDzien));
    p.Odpowiedz = IDYES;
    m.OdwolajUruchomienie();
    p.Zabierz();
    EXPECT_TRUE(r.Odwolany(t100, kDzien));
    m.OdwolajUruchomienie();
    EXPECT_EQ(p.Zabierz(), std::vector<std::string>{Blad("Uruchomienie pociągu zostało już odwołane.")});
    // 200 started more than six hours ago today: tomorrow's is cancelled,
    // by the station name of the post.
    odpowiedz = "200";
    m.OdwolajUruchomienie();
    EXPECT_EQ(p.Zabierz(), std::vector<std::string>{pytanie + "200?" + ikona});
    EXPECT_FALSE(r.Odwolany(t200, kDzien));
    EXPECT_TRUE(r.Odwolany(t200, kDzien + 1));
    // Without a timetable nothing is asked beyond the number.
    m.Rozklad = nullptr;
    m.OdwolajUruchomienie();
    EXPECT_TRUE(p.Zabierz().empty());
}

TEST(UruchPocStan, NumbersInTheSavedState)
{
    TUruchPoc m;
    m.Numery = {"70001", "ROJ335001"};
    TMemoryStream s;
    m.ZapisStanu(s);
    const std::vector<uint8_t> oczekiwane = {2, 0, 0, 0, 5, 0, 0, 0, '7', '0', '0', '0', '1',
                                             9, 0, 0, 0, 'R', 'O', 'J', '3', '3', '5', '0', '0', '1'};
    EXPECT_EQ(s.Bytes(), oczekiwane);
    const int32_t data = static_cast<int32_t>(EncodeDate(2024, 8, 10));
    for (int32_t d : {data, data + 30, -1}) {
        TUruchPoc n;
        s.SetPosition(0);
        n.OdczytStanu(s, d);
        EXPECT_EQ(n.Numery, m.Numery) << d;
        EXPECT_EQ(s.Remaining(), 0) << d;
    }
    // An older state holds no numbers: nothing is read, the list emptied.
    TUruchPoc stary;
    stary.Numery = {"1"};
    s.SetPosition(0);
    stary.OdczytStanu(s, data - 1);
    EXPECT_TRUE(stary.Numery.empty());
    EXPECT_EQ(s.Position(), 0);
    // A count beyond the bytes left raises and changes nothing.
    std::vector<uint8_t> zle = oczekiwane;
    zle[3] = 0x40;
    TMemoryStream z(zle);
    TUruchPoc n;
    n.Numery = {"5"};
    try {
        n.OdczytStanu(z, -1);
        ADD_FAILURE() << "no error";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TUruchPoc.OdczytStanu: błąd odczytu stanu");
    }
    EXPECT_EQ(n.Numery, TOUArrayOfString{"5"});
}

}  // namespace uruchpoc_test
