// The conversations in the session of the demo post: the model with its
// switchboard window, stepped, registered, saved, fed by the server's line
// states, cleared from the menu, and its two handlers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state_stream.h"
#include "tests/shell/shell_support.h"

namespace conversations_test {

class ConversationsTest : public ShellTest {
protected:
    // The demo post from the off-line panel, its windows on the screen.
    TOknoGlowne& Sesja() {
        widok.OknaNaEkranie = true;
        widok.ZMenedzeremOkien = true;
        KatalogDemo(k, "");
        std::filesystem::create_directories(k / "zapis");
        TOknoGlowne& o = UruchomOffline(k.Path());
        o.Kontrolki().cbUKonfigPost = "Jarzebin_E";
        o.btnUKonfigStartClick();
        EXPECT_NE(o.FMLTR, nullptr);
        o.FSRK->FOstatniTick = tick;
        // A running simulation: the switchboard calls out only then.
        o.UstawPozycjeTempa(2);
        Krok(100);
        return o;
    }
    // A conversation on line i with its header and one sentence.
    void Rozmowa(TOknoGlowne& o, int32_t i, const std::string& Tekst) {
        o.FCentralkaSLK->StanZdalny(i, true);
        o.FCentralkaSLK->PrzyciskLacza(i);
        o.FMLTR->RozpocznijRozmowe(o.FCentralkaSLK->NazwaLacza(i));
        o.FMLTR->DodajWypowiedz(Tekst);
        o.FCentralkaSLK->PrzyciskLacza(i);
    }
    TempDir k;
};

TEST_F(ConversationsTest, ThePostsSwitchboardIsTheConversationsExchangeAndIsStepped) {
    TOknoGlowne& o = Sesja();
    ASSERT_NE(o.FCentralkaSLK, nullptr);
    EXPECT_TRUE(o.FCentralkaSLK->Uproszczone());
    EXPECT_TRUE(o.FMLTR->Powiazany());
    ASSERT_EQ(o.FMLTR->Lacza().size(), 2u);
    EXPECT_EQ(o.FMLTR->NazwaLacza(0), "LO");
    EXPECT_EQ(o.FMLTR->Lacza()[0].Nazwa, "Olszanka");
    EXPECT_EQ(o.FMLTR->Lacza()[1].Nazwa, "Brzezie");
    // Registered under "MLTR".
    EXPECT_EQ(widok.OknoRozmow.Name, "MLTR");
    TORVAForm* f = nullptr;
    EXPECT_TRUE(o.FMenedzerOkien->FindForm("Ext.MLTR", f));
    // A call-out: yellow, then green two simulated seconds later, with the
    // conversation model connected to the line.
    o.FCentralkaSLK->PrzyciskLacza(0);
    EXPECT_EQ(o.FCentralkaSLK->Lacza()[0].KolorPanelu, SLKZolty);
    EXPECT_EQ(o.FMLTR->Lacze(), 0);
    for (int i = 0; i < 25; ++i) Krok(100);
    EXPECT_EQ(o.FCentralkaSLK->Lacza()[0].KolorPanelu, SLKZielony);
    EXPECT_EQ(o.FCentralkaSLK->Lacza()[0].TekstCzasu, "0:02 s");
}

TEST_F(ConversationsTest, TheRecorderCountsTheConversationsAndTheirTime) {
    TOknoGlowne& o = Sesja();
    o.FCentralkaSLK->StanZdalny(1, true);
    o.FCentralkaSLK->PrzyciskLacza(1);
    o.FMLTR->RozpocznijRozmowe("LB");
    for (int i = 0; i < 30; ++i) Krok(100);
    o.FCentralkaSLK->PrzyciskLacza(1);
    const std::map<int32_t, std::string> w = o.FRejStat->Wartosci();
    EXPECT_EQ(w.at(51), "1");
    EXPECT_EQ(w.at(52), "0:03");
}

TEST_F(ConversationsTest, TheServersLineStatesReachTheSwitchboard) {
    TOknoGlowne& o = Sesja();
    o.OdbierzKomunikat(KomunikatStanuLinii(0, 2));
    EXPECT_TRUE(o.FCentralkaSLK->Lacza()[0].Dzwoni);
    o.OdbierzKomunikat(KomunikatStanuLinii(0, 1));
    EXPECT_TRUE(o.FCentralkaSLK->Lacza()[0].Nieodebrane);
    o.OdbierzKomunikat(KomunikatStanuLinii(1, 0));
    EXPECT_TRUE(o.FCentralkaSLK->Lacza()[1].ZdalnyObecny);
    // With "-t vt" a ring of code 3 lifts the hook: the call is answered.
    o.FTel = "vt";
    o.OdbierzKomunikat(KomunikatStanuLinii(1, 3));
    EXPECT_TRUE(o.FCentralkaSLK->Lacza()[1].Polaczone);
    // Lines and codes out of range, and a short message, change nothing.
    o.OdbierzKomunikat(KomunikatStanuLinii(7, 2));
    o.OdbierzKomunikat(KomunikatStanuLinii(0, 9));
    o.OdbierzKomunikat({81, 0});
    EXPECT_FALSE(o.FCentralkaSLK->Lacza()[0].Dzwoni);
}

TEST_F(ConversationsTest, ClearingFromTheMenuKeepsTheLastConversationsAsAsked) {
    TOknoGlowne& o = Sesja();
    Rozmowa(o, 0, "Pierwsza.");
    Rozmowa(o, 1, "Druga.");
    widok.OdpowiedzCzyszczenia = -1;
    o.MenuKlik(33);
    EXPECT_EQ(widok.PytaniaCzyszczenia, 1);
    const std::size_t n = o.FMLTR->Okno().Log(false).size();
    widok.OdpowiedzCzyszczenia = 1;
    o.MenuKlik(33);
    const TLogRozmow& log = o.FMLTR->Okno().Log(false);
    ASSERT_LT(log.size(), n);
    EXPECT_EQ(log.front().Calosc(), "Rozmowa z: Brzezie");
    widok.OdpowiedzCzyszczenia = 0;
    o.MenuKlik(33);
    EXPECT_TRUE(o.FMLTR->Okno().Log(false).empty());

    const struct {
        bool OK, Wszystko;
        const char* Tekst;
        int32_t Wynik;
    } przypadki[] = {{false, false, "10", -1}, {true, true, "10", 0}, {true, false, "3", 3}, {true, false, "abc", 0}};
    for (const auto& p : przypadki)
        EXPECT_EQ(TOknoGlowne::WynikPytaniaCzyszczenia(p.OK, p.Wszystko, p.Tekst), p.Wynik) << p.Tekst;
}

TEST_F(ConversationsTest, ACallSlowsTheSimulationAndAskedForWhileTheSoundIsOff) {
    TOknoGlowne& o = Sesja();
    o.UstawPozycjeTempa(5);
    o.FMLTR->Wypowiedz("LO", "Olszanka", "Proszę o pozwolenie.", "", "", true, false, "");
    EXPECT_EQ(o.Kontrolki().tbrSymTempo, 2);
    // The sound is on: no box.
    ShowQueuedMsgBoxes();
    EXPECT_TRUE(okienka.Okienka.empty());
    o.Wyciszenie = true;
    o.FMLTR->Wypowiedz("LB", "Brzezie", "Proszę o pozwolenie.", "", "", true, false, "");
    ShowQueuedMsgBoxes();
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Caption, "Telefon");
    EXPECT_EQ(okienka.Okienka[0].Text, "Brzezie żąda połączenia.");
    EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONINFORMATION);
}

TEST_F(ConversationsTest, ASavedStateKeepsTheLogAndTheSwitchboard) {
    TOknoGlowne& o = Sesja();
    o.FPostWersja = "v3";
    Rozmowa(o, 0, "Zapisane.");
    o.FCentralkaSLK->StanZdalny(1, true);
    o.FCentralkaSLK->PrzyciskLacza(1);
    const TLogRozmow log = o.FMLTR->Okno().Log(false);
    o.ZapiszPlikStanu(k / "zapis/a.sav");
    o.FMLTR->ObetnijLogTel(0);
    o.FCentralkaSLK->PrzyciskLacza(1);
    ASSERT_TRUE(o.WczytajPlikStanu(k / "zapis/a.sav", true, false));
    EXPECT_EQ(o.FMLTR->Okno().Log(false), log);
    EXPECT_TRUE(o.FCentralkaSLK->Lacza()[1].Polaczone);
    EXPECT_EQ(o.FMLTR->Lacze(), 1);
}

}  // namespace conversations_test
