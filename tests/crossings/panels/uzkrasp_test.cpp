// The RASP-UZK device: slots from their lines and their binding to the
// crossing list, commands with the mouse and the keys, the warning dialog,
// the 20 s cancellation, local control, the reset's diagnosis, the alarms,
// the reading of the state records, the clock and the saved state.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/text_file.h"
#include "core/utils.h"
#include "crossings/panels/uzkrasp.h"
#include "station/srk.h"
#include "tests/crossings/panels/panels_support.h"

namespace uzkrasp_test {

constexpr int32_t kCtrl = 162, kEsc = 27, kEnter = 13;

// The window as a test sees it: the dialog is answered by Odpowiedz (-1
// leaves it open), the log lines shown are kept.
class TWidok : public TRASPWidok {
public:
    explicit TWidok(TUZKRASP& R) : FR(R) {}
    void Odmaluj() override { ++Malowania; }
    void Rozmieszczono() override {}
    void PokazDziennik(bool W) override { Dziennik = W; }
    void UstawDziennik(const TOUArrayOfString& L) override { Linie = L; }
    void DopiszDziennik(const std::string& L) override { Linie.push_back(L); }
    void PokazUwage() override
    {
        ++Uwagi;
        if (Odpowiedz < 0) return;
        FR.UwagaClick(Odpowiedz);
        FR.UwagaClose();
    }
    bool Aktywne() const override { return true; }
    bool Widoczne() const override { return true; }

    int32_t Odpowiedz = 0;
    int32_t Uwagi = 0;
    int32_t Malowania = 0;
    bool Dziennik = true;
    TOUArrayOfString Linie;

private:
    TUZKRASP& FR;
};

// A device with its test window, whose slot 1 holds crossing Nr.
struct TRASP {
    TRASP()
    {
        RASPPlatforma().Okno = [this](TUZKRASP& R) -> std::unique_ptr<TRASPWidok> {
            auto w = std::make_unique<TWidok>(R);
            widok = w.get();
            return w;
        };
        r = std::make_unique<TUZKRASP>();
        RASPPlatforma().Okno = nullptr;
        r->OnZeruj = [this](TUZKRASP*, int32_t n) { zdarzenia.push_back("zeruj " + std::to_string(n)); };
        r->OnWlaczCzujniki = [this](TUZKRASP*, int32_t n, int32_t t, bool wl) {
            zdarzenia.push_back("tor " + std::to_string(n) + " " + std::to_string(t) + (wl ? " zal" : " wyl"));
        };
    }
    void Slot(int32_t Nr, int32_t Tory = 1, bool Odwrocony = false)
    {
        r->DodajPrzejazd("P", Nr, "Lipowa", "", "", "Olszanka", "Jarzębin", Tory, Odwrocony, 0);
    }
    // Steps of Ms simulated ms, T advancing with them.
    void Kroki(int32_t Ms, int32_t Razy)
    {
        for (int32_t i = 0; i < Razy; ++i) {
            T += Ms / 86400000.0;
            r->Krok(Ms, T);
        }
    }
    // Ctrl + right click on key box Typ of the selected slot.
    void Wybierz(int32_t Typ)
    {
        klawisze.Wcisniete.insert(kCtrl);
        const TRASPPole p = PolePrzycisku(Typ, false);
        r->RysunekMouseDown(TUZKRASP::mPrawy, p.X + 1, p.Y + 1);
        klawisze.Wcisniete.erase(kCtrl);
    }
    // One step with the keys held.
    void Wcisnij(std::initializer_list<int32_t> Klawisze)
    {
        for (int32_t k : Klawisze) klawisze.Wcisniete.insert(k);
        Kroki(100, 1);
        klawisze.Wcisniete.clear();
    }
    // The texts of slot k's log without kind and time.
    std::vector<std::string> Teksty(int32_t k = 1) const
    {
        std::vector<std::string> t;
        for (const std::string& l : r->Dzienniki[static_cast<std::size_t>(k)]) {
            // Kind, seven blanks, the clock text, five blanks, the text.
            const std::size_t poz = l.find("     ", 8);
            t.push_back(l.substr(0, 1) + " " + (poz == std::string::npos ? l : l.substr(poz + 5)));
        }
        return t;
    }
    TRASPPrzejazd& S(int32_t k = 1) { return r->Przejazdy[static_cast<std::size_t>(k)]; }

    panels_test::TKlawisze klawisze;
    TWidok* widok = nullptr;
    std::unique_ptr<TUZKRASP> r;
    std::vector<std::string> zdarzenia;
    double T = 0.25;
};

TEST(UZKRASP, SlotsComeFromTheLines)
{
    TRASP d;
    TORVATextFileLineReader l;
    l.SplitLine(R"(uzkrasp Lipowa "Lipowa, Olszanka - Jarzębin" Lipowa Lipowa Olszanka Jarzębin 1 0 0)");
    d.r->DodajLinie(l);
    l.SplitLine(R"(uzkrasp Brzoza Brzozowa "" "" Kier1 Kier2 2 1 1)");
    d.r->DodajLinie(l);
    EXPECT_EQ(d.S(1).Tytul, "Lipowa, Olszanka - Jarzębin");
    EXPECT_EQ(d.S(1).TekstZakladki, "Lipowa");
    EXPECT_EQ(d.S(1).NrSSP, -1);
    EXPECT_FALSE(d.S(1).DwaTory);
    // One track: TOP3 in the place of TOP2.
    EXPECT_EQ(d.S(1).TOP[2].Nazwa, "TOP3");
    EXPECT_EQ(d.S(1).TOP[2].X, -128);
    EXPECT_EQ(d.S(1).TOP[2].Y, 234);
    // Empty fields 3 and 4 take field 2; mirrored: boxes exchanged, SRK ends
    // too, and the option widens the picture.
    EXPECT_EQ(d.S(2).TekstZakladki, "Brzozowa");
    EXPECT_EQ(d.S(2).TekstPrzegladu, "Brzozowa");
    EXPECT_TRUE(d.S(2).DwaTory && d.S(2).Odwrocony);
    EXPECT_EQ(d.S(2).SD[0].Nazwa, "S1");
    EXPECT_EQ(d.S(2).SD[0].X, -127);
    EXPECT_EQ(d.S(2).SD[0].Kierunek, 1);
    EXPECT_EQ(d.S(2).Rg[2].X, 54);
    EXPECT_FALSE(d.S(2).SRKLewa);
    EXPECT_TRUE(d.S(2).SRKPrawa);
    EXPECT_TRUE(d.r->SzerokiPanel);
    EXPECT_EQ(d.r->SzerObrazu(), 1007);
    // Up to eight slots.
    for (int32_t i = 0; i < 8; ++i) d.r->DodajPrzejazd("X" + std::to_string(i), -1, "X", "", "", "", "", 1, false, 0);
    EXPECT_EQ(d.S(8).Nazwa, "X5");
}

TEST(UZKRASP, ASlotTakesItsElementNumbersFromTheList)
{
    TSRK m;
    for (const char* n : {"sd1", "sd2"}) {
        m.FSygnDr.push_back(std::make_unique<TSRKSygnDr>());
        m.FSygnDr.back()->Nazwa = n;
    }
    m.FSygnSw.push_back(std::make_unique<TSRKSygnSw>());
    m.FSygnSw.back()->Nazwa = "top1";
    m.FSygnSw.back()->Nazwa2 = "T1";
    TLSSP lista;
    lista.PodlaczSRK(&m);
    TLSSPKonfiguracja k;
    k.Nazwa = "P";
    k.SygnD = "sd1,sd2";
    k.Czujniki1 = "a,b,c";
    k.TOP1 = "top1,zdalny";
    lista.DodajSSP(k);
    TRASP d;
    d.r->DodajPrzejazd("P", -1, "Lipowa", "", "", "", "", 1, false, 0);
    d.r->PodlaczLSSP(&lista, true);
    const TRASPPrzejazd& s = d.S();
    EXPECT_EQ(s.NrSSP, 0);
    EXPECT_EQ(s.SD[0].Nr, 0);
    EXPECT_EQ(s.SD[1].Nr, 1);
    EXPECT_EQ(s.SD[2].Nr, -1);
    EXPECT_EQ(s.Rg[0].Nr, -1);
    EXPECT_EQ(s.CT[2].Nr, 1002);
    EXPECT_EQ(s.CT[3].Nr, -1);
    EXPECT_EQ(s.TOP[0].Nazwa, "TOP1[T1]");
    EXPECT_EQ(s.TOP[2].Nazwa, "TOP3[]");
    // Resolving again adds no second bracket.
    d.r->PodlaczPrzejazd(1);
    EXPECT_EQ(s.TOP[0].Nazwa, "TOP1[T1]");
    // A second line for the bound crossing is ignored.
    d.r->DodajPrzejazd("P", -1, "Again", "", "", "", "", 1, false, 0);
    EXPECT_TRUE(d.S(2).Tytul.empty());
}

TEST(UZKRASP, ASelectedCommandIsCancelledAfterTwentySecondsOrByEsc)
{
    TRASP d;
    d.Slot(4);
    d.r->Krok(0, d.T);
    d.Wybierz(0);  // paused: nothing
    EXPECT_FALSE(d.S().WybLokalne);
    d.Kroki(100, 1);
    d.Wybierz(0);  // no slot selected: nothing
    EXPECT_FALSE(d.S().WybLokalne);
    d.r->RysunekMouseDown(TUZKRASP::mLewy, 14, d.r->WysObrazu() - 40);  // the tab
    EXPECT_EQ(d.r->Wybrany, 1);
    d.r->RysunekMouseDown(TUZKRASP::mPrawy, 30, 150);  // without Ctrl: nothing
    EXPECT_FALSE(d.S().WybLokalne);
    d.Wybierz(0);
    EXPECT_TRUE(d.S().WybLokalne);
    EXPECT_EQ(d.S().CzasWybLokalne, 20000);
    d.Wybierz(3);  // busy: nothing
    EXPECT_FALSE(d.S().WybWylT1);
    d.Kroki(1000, 19);
    EXPECT_TRUE(d.S().WybLokalne);
    d.Kroki(1000, 1);
    EXPECT_FALSE(d.S().WybLokalne);
    d.Wybierz(3);
    d.Wcisnij({kEsc});
    EXPECT_FALSE(d.S().WybWylT1);
    EXPECT_EQ(d.Teksty(), (std::vector<std::string>{
                              "P Wybrano polecenie: ZEZWOLENIE NA STEROWANIE LOKALNE",
                              "P Automatycznie anulowano polecenie: ZEZWOLENIE NA STEROWANIE LOKALNE",
                              "P Wybrano polecenie: WYŁĄCZENIE CZUJNIKÓW TOR 1",
                              "P Anulowano polecenie: WYŁĄCZENIE CZUJNIKÓW TOR 1"}));
}

TEST(UZKRASP, EnterExecutesLocalControlTracksAndTheConfirmedReset)
{
    TRASP d;
    d.Slot(4, 2);
    d.Kroki(100, 1);
    d.r->RysunekMouseDown(TUZKRASP::mLewy, 14, d.r->WysObrazu() - 40);
    d.Wybierz(0);
    d.Wcisnij({kEnter});
    EXPECT_TRUE(d.S().Lokalne);
    EXPECT_EQ(d.S().CzasLokalne, 60000);
    d.Wybierz(1);
    d.Wcisnij({kEnter});
    EXPECT_FALSE(d.S().Lokalne);
    d.Wybierz(5);
    d.Wcisnij({kEnter});
    EXPECT_FALSE(d.S().CzujnikiT2);
    // Switching track 2 on again goes through the dialog: cancelled, nothing.
    d.widok->Odpowiedz = 1;
    d.Wybierz(4);
    EXPECT_EQ(d.widok->Uwagi, 1);
    d.Kroki(100, 1);
    EXPECT_FALSE(d.S().WybZalT2);
    d.widok->Odpowiedz = 0;
    d.Wybierz(4);
    d.Kroki(100, 1);
    EXPECT_TRUE(d.S().WybZalT2);
    d.Wcisnij({kEnter});
    EXPECT_TRUE(d.S().CzujnikiT2);
    // The reset: confirmed, executed, diagnosis 7 s later for 30 s; no new
    // reset until it ends.
    d.Wybierz(6);
    d.Kroki(100, 1);
    d.Wcisnij({kEnter});
    EXPECT_TRUE(d.S().Wyzerowano);
    EXPECT_EQ(d.S().CzasDiagnostyki, -7000);
    d.Kroki(1000, 7);
    EXPECT_EQ(d.S().CzasDiagnostyki, 30000);
    d.Wybierz(6);
    EXPECT_FALSE(d.S().WybZerowanie);
    EXPECT_EQ(d.widok->Uwagi, 3);
    d.Kroki(1000, 30);
    EXPECT_EQ(d.S().CzasDiagnostyki, 0);
    EXPECT_EQ(d.zdarzenia, (std::vector<std::string>{"tor 4 2 wyl", "tor 4 2 zal", "zeruj 4"}));
    const std::vector<std::string> t = d.Teksty();
    const std::vector<std::string> koniec(t.end() - 5, t.end());
    EXPECT_EQ(koniec, (std::vector<std::string>{"P Wybrano polecenie: ZEROWANIE PRZEJAZDU",
                                                "P Nadano polecenie: ZEROWANIE PRZEJAZDU", "Z System wyzerowany z UZK",
                                                "Z Początek diagnostyki błędów systemu po wyzerowaniu",
                                                "Z Koniec diagnostyki błędów systemu po wyzerowaniu"}));
    // Local control runs out after 60 s without a log line.
    d.Wybierz(0);
    d.Wcisnij({kEnter});
    const std::size_t linie = d.r->Dzienniki[1].size();
    d.Kroki(1000, 60);
    EXPECT_FALSE(d.S().Lokalne);
    EXPECT_EQ(d.r->Dzienniki[1].size(), linie);
}

TEST(UZKRASP, FaultsStartAlarmsThatEnterWithCtrlAcknowledges)
{
    panels_test::TDzwieki dzwieki;
    TRASP d;
    d.Slot(4);
    d.Kroki(100, 1);
    d.r->ZmianaStanuSSP(4, panels_test::Stan(false, true, true));
    EXPECT_EQ(d.S().AlarmU1, 120000);
    EXPECT_EQ(d.S().AlarmU2, 120000);
    d.Kroki(100, 1);
    EXPECT_EQ(dzwieki.Grane, std::vector<std::string>{"rasp_a1 on"});
    // Not on screen: no acknowledgement.
    d.Wcisnij({kEnter, kCtrl});
    EXPECT_GT(d.S().AlarmU1, 0);
    d.Kroki(1000, 120);
    EXPECT_EQ(d.S().AlarmU1, 1);
    d.r->RysunekMouseDown(TUZKRASP::mLewy, 14, d.r->WysObrazu() - 40);
    d.Wcisnij({kEnter, kCtrl});
    EXPECT_EQ(d.S().AlarmU1, 0);
    EXPECT_EQ(d.S().AlarmU2, 0);
    EXPECT_EQ(dzwieki.Grane.back(), "rasp_a1 off");
    EXPECT_EQ(d.Teksty(), (std::vector<std::string>{"Z USTERKA kat. I", "Z USTERKA kat. II",
                                                    "Z Brak potwierdzenia usterki", "Z Brak potwierdzenia usterki",
                                                    "Z Zaakceptowano !"}));
    // A category-II fault alone sounds its own alarm; the acknowledge key
    // takes it too.
    d.r->ZmianaStanuSSP(4, panels_test::Stan(false, false, false));
    d.r->ZmianaStanuSSP(4, panels_test::Stan(false, false, true));
    d.Kroki(100, 1);
    EXPECT_EQ(dzwieki.Grane.back(), "rasp_a2 on");
    d.r->RysunekMouseDown(TUZKRASP::mLewy, d.r->SzerObrazu() - 20, 20);
    d.Kroki(100, 1);
    EXPECT_EQ(d.S().AlarmU2, 0);
    EXPECT_EQ(dzwieki.Grane.back(), "rasp_a2 off");
}

TEST(UZKRASP, StateRecordsSetTheIndicationsAndTheLog)
{
    TRASP d;
    d.Slot(4);
    d.S().SD[0].Nr = 5;
    d.S().Rg[0].Nr = 6;
    d.S().CT[1].Nr = 7;
    TSSPStanUZK s = panels_test::Stan(true);
    s.Tor1Odc = {true, false, false};
    s.Tor1WlaczB = true;
    s.SDA = {5};
    s.SDB = {5, 5};  // twice: counts as absent
    s.RgZmk = {6};
    s.UstCT = {7};
    s.Usterka2 = true;
    s.UsterkaWym = true;
    d.r->ZmianaStanuSSP(4, s);
    d.r->ZmianaStanuSSP(9, s);  // no slot: nothing
    const TRASPPrzejazd& p = d.S();
    EXPECT_TRUE(p.Odcinki[0]);
    EXPECT_TRUE(p.WlaczSRK[1]);
    EXPECT_TRUE(p.SD[0].LampaA);
    EXPECT_FALSE(p.SD[0].LampaB);
    EXPECT_TRUE(p.Rg[0].Zamknieta);
    EXPECT_FALSE(p.Rg[0].Otwarta);
    EXPECT_TRUE(p.CT[1].Uszkodzony);
    EXPECT_TRUE(p.AwariaCzujnikow);
    EXPECT_EQ(p.AlarmU1, 0);  // sensor 1 is category II
    EXPECT_EQ(p.AlarmU2, 120000);
    d.r->ZmianaStanuSSP(4, panels_test::Stan(false));
    EXPECT_EQ(d.Teksty(), (std::vector<std::string>{
                              "Z Awaria czujnika C2", "Z SRK - załączenie ostrzegania po torze 1", "Z OSTRZEGANIE",
                              "Z USTERKA kat. II", "Z AWARIA SYSTEMU", "Z Zanik awarii czujnika C2", "Z OCZEKIWANIE",
                              "Z Zanik awarii systemu", "Z Zanik usterki kat. II"}));
}

TEST(UZKRASP, TheClockTextAndTheBlinkCycle)
{
    panels_test::TDzwieki dzwieki;
    TRASP d;
    d.Slot(4);
    d.r->Pulsacja = 0;
    d.T = 0.25;
    d.Kroki(1000, 1);
    EXPECT_EQ(d.r->CzasTekst, "06:00:01");
    EXPECT_EQ(d.r->Faza, 1);
    d.r->UstawDate(EncodeDate(2024, 10, 7));
    d.r->ZmianaStanuSSP(4, panels_test::Stan(true));
    d.Kroki(1000, 1);
    EXPECT_EQ(d.r->CzasTekst, "2024-10-07 06:00:02");
    EXPECT_EQ(dzwieki.Grane, std::vector<std::string>{"rasp_ost on"});
    d.r->UstawPrzyspieszenie(true);
    d.Kroki(1000, 1);
    EXPECT_EQ(dzwieki.Grane.size(), 1u);
}

TEST(UZKRASP, TheSavedStateReadsBackWithTheLogs)
{
    TRASP d;
    d.Slot(4, 2);
    d.Kroki(100, 1);
    d.r->RysunekMouseDown(TUZKRASP::mLewy, 14, d.r->WysObrazu() - 40);
    d.Wybierz(5);
    d.r->ZmianaStanuSSP(4, panels_test::Stan(true, true));
    TMemoryStream zapis;
    d.r->ZapisStanu(zapis);

    TRASP e;
    e.Slot(4, 2);
    e.r->RysunekMouseDown(TUZKRASP::mLewy, 14, e.r->WysObrazu() - 40);
    zapis.SetPosition(0);
    e.Kroki(100, 1);
    e.r->RysunekMouseDown(TUZKRASP::mLewy, 14, e.r->WysObrazu() - 40);
    ASSERT_TRUE(e.r->OdczytStanu(zapis));
    EXPECT_TRUE(e.S().WybWylT2);
    EXPECT_EQ(e.S().AlarmU1, 120000);
    EXPECT_EQ(e.r->Dzienniki[1], d.r->Dzienniki[1]);
    EXPECT_EQ(e.widok->Linie, d.r->Dzienniki[1]);
    TMemoryStream ponownie;
    e.r->ZapisStanu(ponownie);
    EXPECT_EQ(ponownie.Bytes(), zapis.Bytes());
    // Cut short, or a log count beyond the bytes left.
    for (const bool zly : {false, true}) {
        std::vector<uint8_t> b = zapis.Bytes();
        if (zly) {
            // The first slot's log count follows its 28 + 44 + 16 + 12 + 16 + 8 bytes.
            const std::size_t poz = 6 + 4 + d.r->CzasTekst.size() + 28 + 44 + 16 + 12 + 16 + 8;
            b[poz + 3] = 0x7F;
        } else {
            b.pop_back();
        }
        TMemoryStream s(b);
        TRASP f;
        f.Slot(4, 2);
        TMemoryStream przed;
        f.r->ZapisStanu(przed);
        EXPECT_THROW(f.r->OdczytStanu(s), EORVAError);
        // What was read before the failure is not kept.
        TMemoryStream po;
        f.r->ZapisStanu(po);
        EXPECT_EQ(po.Bytes(), przed.Bytes()) << zly;
    }
    // Resetuj empties the logs.
    e.r->Resetuj();
    EXPECT_TRUE(e.r->Dzienniki[1].empty());
    EXPECT_TRUE(e.widok->Linie.empty());
}

}  // namespace uzkrasp_test
