// The network mode of the demo post against a loopback server: the post's
// objects (kind 60) and switchboard lines (kind 80) in the registration,
// and what the track sensors, crossing approach objects, line blocks and
// the desk send (kinds 30, 31, 40, 50).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/komunikat.h"
#include "tests/shell/fake_server.h"
#include "tests/shell/shell_support.h"

namespace network_faults_test {

class NetworkFaultsTest : public ShellTest {
protected:
    // The network start of the demo post, connected, with the registration
    // read: the messages between its start and its end.
    TOknoGlowne& Zarejestrowany() {
        KatalogDemo(katalog, "IP=127.0.0.1\r\nPort=" + std::to_string(serwer.Port()) + "\r\n");
        TOknoGlowne& o = Uruchom(katalog.Path(), {"-p", "Jarzebin", "-u", "E"});
        EXPECT_TRUE(serwer.Przyjmij());
        Krok(50);
        Krok(50);
        EXPECT_EQ(Odbierz()[0], 1);
        for (TOUArrayOfByte m = Odbierz(); !m.empty() && m != TOUArrayOfByte{2}; m = Odbierz()) listy.push_back(m);
        return o;
    }
    // The next message (of that kind), keep-alives skipped.
    TOUArrayOfByte Odbierz(int32_t Rodzaj = -1) {
        TOUArrayOfByte m;
        while (serwer.CzytajRamke(m))
            if (m != TOUArrayOfByte{0} && (Rodzaj < 0 || m[0] == Rodzaj)) return m;
        ADD_FAILURE() << "no message";
        return {};
    }
    // The message comes, before the next one of its kind that differs.
    void Przychodzi(const TOUArrayOfByte& Oczekiwany) {
        TOUArrayOfByte m = Odbierz(Oczekiwany[0]);
        // The line blocks and the desk send as they run.
        while ((Oczekiwany[0] == 40 || Oczekiwany[0] == 50) && !m.empty() && m != Oczekiwany) m = Odbierz(40);
        EXPECT_EQ(m, Oczekiwany);
    }
    bool Jest(const TOUArrayOfByte& m) const { return std::find(listy.begin(), listy.end(), m) != listy.end(); }

    TempDir katalog;
    TSerwerTestowy serwer;
    std::vector<TOUArrayOfByte> listy;
};

TEST_F(NetworkFaultsTest, TheRegistrationAnnouncesTheObjectsAndTheSwitchboardLines) {
    TOknoGlowne& o = Zarejestrowany();
    TSRK& m = *o.FSRK;
    const auto& u = o.FTypyUst;
    // Objects first, then the switchboard lines (the line blocks are not
    // this instance's).
    ASSERT_FALSE(listy.empty());
    EXPECT_EQ(listy.front()[0], 60);
    // Points 1 by the catalogue's numbers, with their section and no kinds
    // of their own (the catalogue assigns them).
    const auto obiekt = [](int32_t Kat, int32_t Pod, int32_t Indeks, const std::string& Opis,
                           const std::string& Nazwa, const std::string& Odcinek, const std::string& Usterki) {
        return TKomunikat(60).Liczba(Kat).Liczba(Pod).Liczba(Indeks).Tekst(Opis).Tekst(Nazwa).Tekst(Odcinek).Tekst(
            Usterki);
    };
    EXPECT_TRUE(Jest(obiekt(u[0], u[6], 0, "1", "1", m.NazwaIt(m.NrItZwr(0)), "").Dane()));
    // A section with its three kinds; an axle-counter section without the
    // flicker; a block and the desk by their texts as network names.
    const int32_t it1 = m.NrIt("it1");
    const int32_t sOl = m.NrIt("sOl");
    EXPECT_TRUE(Jest(obiekt(u[2], -1, it1, "", "it1", "", "0,1,2").Dane()));
    EXPECT_TRUE(Jest(obiekt(u[2], -1, sOl, "OL/JR/it1", "sOl", "", "0,2").Dane()));
    EXPECT_TRUE(Jest(obiekt(u[3], -1, o.FLBL->BlokZnajdz("OL_JR"), "OL/JR", "OL_JR", "", "0").Dane()));
    EXPECT_TRUE(Jest(obiekt(u[5], -1, 0, "og", "og", "", "").Dane()));
    // The TOP light by its two lamp pairs.
    const int32_t top = m.NrSygnSw("TOPL1");
    EXPECT_TRUE(Jest(obiekt(u[1], -1, top, "TOP TOPL1", "TOPL1", "", "3,4").Dane()));
    // The demo post's switchboard lines.
    EXPECT_TRUE(Jest(TKomunikat(80).Liczba(0).Tekst("LO").Dane()));
    EXPECT_TRUE(Jest(TKomunikat(80).Liczba(1).Tekst("LB").Dane()));
    // The fault list itself stays empty: the server keeps the objects.
    for (int32_t t = 0; t < o.FLUst->LiczbaTypow(); ++t) EXPECT_EQ(o.FLUst->LiczbaObiektow(t), 0);
}

TEST_F(NetworkFaultsTest, SensorsApproachObjectsLineSignalsAndDeskTelegramsGoToTheServer) {
    TOknoGlowne& o = Zarejestrowany();
    TSRK& m = *o.FSRK;
    ASSERT_GE(m.LiczbaCT(), 2);
    // Only "PCT_" sensors report; the rest of the name splits at its first
    // "_", or is the second part whole.
    m.FCT[0]->Nazwa = "PCT_Lipowa_cz_1";
    m.FCT[1]->Nazwa = "PCT_Lipowa";
    m.ZglosCzujnik(0, 12.5f);
    Przychodzi(TKomunikat(30).Tekst("Lipowa").Tekst("cz_1").Pojedyncza(12.5f).Dane());
    m.ZglosCzujnik(1, -3.0f);
    Przychodzi(TKomunikat(30).Tekst("").Tekst("Lipowa").Pojedyncza(-3.0f).Dane());
    ASSERT_GE(m.FEON.size(), 1u);
    m.FEON[0]->Nazwa = "PEON_Lipowa_e1";
    o.sSRKPEON(0, true, false);
    Przychodzi(TKomunikat(31).Tekst("Lipowa").Tekst("e1").Logiczna(true).Logiczna(false).Dane());
    // A name without the prefix sends nothing: the next sensor message is
    // the last one's.
    m.FCT[0]->Nazwa = "czL1";
    m.ZglosCzujnik(0, 1.0f);
    m.ZglosCzujnik(1, 2.0f);
    Przychodzi(TKomunikat(30).Tekst("").Tekst("Lipowa").Pojedyncza(2.0f).Dane());
    ASSERT_TRUE(o.FLBL->OnTxLinia1);
    o.FLBL->OnTxLinia1(o.FLBL.get(), 0, 3, 0x0102);
    Przychodzi(TKomunikat(40).Tekst(o.FLBL->BlokNazwa(0)).Slowo(0x0102).Dane());
    // The relay desk repeats its state in telegrams.
    TPulpit& p = *o.PulpitPrzekaznikowy();
    EXPECT_TRUE(p.PowtWlaczone());
    ASSERT_TRUE(p.OnTxPowt);
    p.OnTxPowt(&p, {7, 8, 9});
    Przychodzi((TOUArrayOfByte{50, 7, 8, 9}));
}

}  // namespace network_faults_test
