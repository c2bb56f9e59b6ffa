// The field and the desk over the network, on the demo post's route
// variant against a loopback server of the test: the field elements'
// states (kind 35) once per change, a crossing sensor's value (kind 30), a
// line block's code and command (kinds 40, 43), the dispatcher's entered
// times (kind 70) and the mirrored train-number fields (kinds 100 to 104).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "core/text_pl.h"
#include "field/tlbl_network.h"
#include "tests/shell/fake_server.h"
#include "tests/shell/shell_support.h"

namespace network_fields_test {

// Composes a message field by field.
class TKomPola {
public:
    explicit TKomPola(uint8_t Rodzaj) { BufWriteByte(b_, Rodzaj, p_); }
    TKomPola& T(const std::string& v) {
        BufWriteStr(b_, v, p_);
        return *this;
    }
    TKomPola& B(uint8_t v) {
        BufWriteByte(b_, v, p_);
        return *this;
    }
    TKomPola& L(bool v) {
        BufWriteBool(b_, v, p_);
        return *this;
    }
    TKomPola& I(int32_t v) {
        BufWriteInt(b_, v, p_);
        return *this;
    }
    TKomPola& S(float v) {
        BufWriteSingle(b_, v, p_);
        return *this;
    }
    operator const TOUArrayOfByte&() const { return b_; }

private:
    TOUArrayOfByte b_;
    int32_t p_ = 0;
};

// A marker the test sends to itself through the session: everything the
// session sent before it has arrived when it does.
const TOUArrayOfByte kZnacznik = {250};

class NetworkFieldsTest : public ShellTest {
protected:
    // The route variant in the network mode, its members passed through
    // Zmien, connected and registered.
    TOknoGlowne& Siec(const TOUArrayOfString& Opcje = {},
                      const std::function<void(const std::string&, TOUArrayOfString&)>& Zmien = nullptr) {
        KatalogWariantu(katalog.Path(), "JarzebinG_E", Zmien);
        std::ofstream(katalog / "ORVA-KT.ini", std::ios::binary)
            << "[Ustawienia]\r\nIP=127.0.0.1\r\nPort=" << serwer.Port() << "\r\n";
        TOUArrayOfString opcje = {"-p", "JarzebinG", "-u", "E"};
        opcje.insert(opcje.end(), Opcje.begin(), Opcje.end());
        TOknoGlowne& o = Uruchom(katalog.Path(), opcje);
        EXPECT_TRUE(serwer.Przyjmij());
        Krok(50);
        Krok(50);
        EXPECT_TRUE(o.Zarejestrowano);
        // The server has not set the speed: the time runs as it would.
        o.UstawTempo(1.0f);
        Wyslane();
        return o;
    }
    // What the session sent since the last call, keep-alives and the
    // registration left out.
    std::vector<TOUArrayOfByte> Wyslane() {
        okno->WyslijKomunikat(kZnacznik);
        std::vector<TOUArrayOfByte> wynik;
        TOUArrayOfByte m;
        while (serwer.CzytajRamke(m)) {
            if (m == kZnacznik) return wynik;
            if (!m.empty() && m[0] > 2) wynik.push_back(m);
        }
        ADD_FAILURE() << "the marker did not come";
        return wynik;
    }
    // Only the messages of the kind.
    std::vector<TOUArrayOfByte> Wyslane(uint8_t Rodzaj) {
        std::vector<TOUArrayOfByte> w = Wyslane();
        std::erase_if(w, [Rodzaj](const TOUArrayOfByte& m) { return m[0] != Rodzaj; });
        return w;
    }
    void Nadaj(const TOUArrayOfByte& Komunikat) {
        serwer.WyslijRamke(Komunikat);
        const int32_t i = okno->FNrPolaczenia;
        ASSERT_TRUE(okno->FMKom->WaitFor([&] { return okno->FMKom->TCPCltHasBin(i); }, TSerwerTestowy::Limit));
        Krok(0);
    }

    TempDir katalog;
    TSerwerTestowy serwer;
};

TEST_F(NetworkFieldsTest, ASectionsTrainsAreReportedOncePerChangeOfTheirSet) {
    TOknoGlowne& o = Siec();
    TSRK& m = *o.FSRK;
    const int32_t it = m.NrIt("it1");
    ASSERT_GE(it, 0);
    const int32_t styk = m.NrStyk("OL_JR");
    std::vector<int32_t> poc;
    for (const char* n : {"12", "14", "21"}) {
        poc.push_back(m.DodajPoc(n, "EU07,4,2", "", "", "", false, false, false, false, styk, 40, 40, -1));
        ASSERT_GE(poc.back(), 0);
    }
    const std::string nazwa = m.NazwaIt(it);
    Wyslane(35);  // the trains on the joint's section OL_JR_It
    struct TPrzypadek {
        TOUArrayOfInteger Pociagi;
        std::vector<TOUArrayOfByte> Komunikaty;
        const char* Uwaga;
    };
    const TPrzypadek przypadki[] = {
        {{poc[0], poc[1]}, {TKomPola(35).B(3).T(nazwa + ":12;14").B(1)}, "two trains enter"},
        {{poc[1], poc[0]}, {}, "they swap places"},
        {{poc[2], poc[1]}, {TKomPola(35).B(3).T(nazwa + ":21;14").B(1)}, "12 replaced by 21: the same bytes"},
        {{}, {TKomPola(35).B(3).T(nazwa + ":").B(0)}, "the section empties"},
        {{}, {}, "still empty"},
    };
    for (const TPrzypadek& p : przypadki) {
        m.FWywolajOnZmianaItPoc(it, p.Pociagi);
        EXPECT_EQ(Wyslane(35), p.Komunikaty) << p.Uwaga;
    }
}

TEST_F(NetworkFieldsTest, ATrainFromTheNeighbourIsReportedSectionBySection) {
    TOknoGlowne& o = Siec();
    TSRK& m = *o.FSRK;
    TMZG& z = o.FMNEG->GetMZG();
    // The entry route from A into track 1, then a train at the joint.
    Krok(1000);
    ASSERT_TRUE(z.NastawPrzebSygn(z.FNrModulu("A", MZGTypSygn), z.FNrModulu("D1", MZGTypSygn), {}, -1, false, false,
                                  false));
    for (int32_t i = 0; i < 30; ++i) Krok(100);
    Wyslane();
    ASSERT_EQ(m.DodajPoc("IR 1", "EU07,4,2", "", "", "", false, false, false, false, m.NrStyk("OL_JR"), 40, 40, -1), 0);
    for (int32_t i = 0; i < 900; ++i) Krok(100);
    std::vector<std::string> odcinki;
    for (const TOUArrayOfByte& k : Wyslane(35)) {
        if (k[1] != 3) continue;
        int32_t poz = 2;
        const std::string t = BufReadStr(k, poz);
        odcinki.push_back(t + " " + std::to_string(BufReadByte(k, poz)));
    }
    const std::string a = m.NazwaIt(m.NrIt("itA"));
    const std::string t1 = m.NazwaIt(m.NrIt("it1"));
    // Each section once as the train enters, once as it leaves.
    for (const std::string& s : {a + ":IR 1 1", a + ": 0", t1 + ":IR 1 1"})
        EXPECT_EQ(std::count(odcinki.begin(), odcinki.end(), s), 1) << s;
    for (std::size_t i = 1; i < odcinki.size(); ++i) EXPECT_NE(odcinki[i], odcinki[i - 1]);
}

TEST_F(NetworkFieldsTest, PointsAndSignalsAreReportedWithTheirStateCodes) {
    TOknoGlowne& o = Siec();
    TSRK& m = *o.FSRK;
    ASSERT_GT(m.LiczbaZwr(), 0);
    const std::string zwr = m.NazwaZwr(0);
    // A first report of plus equals the table's start and is not sent.
    ASSERT_GT(m.LiczbaZwr(), 1);
    m.FWywolajOnKnZwF(1, true, false);
    m.FWywolajOnKnZwF(0, false, true);
    m.FWywolajOnKnZwF(0, false, true);
    m.FWywolajOnKnZwF(0, false, false);
    m.FWywolajOnKnZwF(0, true, false);
    EXPECT_EQ(Wyslane(35), (std::vector<TOUArrayOfByte>{TKomPola(35).B(0).T(zwr).B(1), TKomPola(35).B(0).T(zwr).B(2),
                                                         TKomPola(35).B(0).T(zwr).B(0)}));

    ASSERT_GT(m.LiczbaSygnSw(), 0);
    const std::string sygn = m.NazwaSygnSw(0);
    struct TAspekt {
        TSRKStanSygSw Stan;
        uint8_t Kod;
    };
    TSRKStanSygSw bialyMig, zezwala, bialy, stoj, samoOstrz, inny;
    bialyMig.BialeMig = bialyMig.Zezwala = true;
    zezwala.Zezwala = zezwala.Stoj = true;
    bialy.Biale = bialy.Stoj = true;
    stoj.Stoj = true;
    samoOstrz.SamoOstrz = true;
    inny.W24 = true;
    const TAspekt aspekty[] = {{bialyMig, 3}, {zezwala, 1}, {bialy, 2}, {inny, 4}, {samoOstrz, 0}, {inny, 4}, {stoj, 0}};
    // The model reports lamps once its first step has recounted them.
    Krok(100);
    Wyslane();
    for (const TAspekt& a : aspekty) {
        m.FWywolajOnKnSygnSw(0, a.Stan);
        EXPECT_EQ(Wyslane(35), std::vector<TOUArrayOfByte>{TKomPola(35).B(2).T(sygn).B(a.Kod)}) << int(a.Kod);
    }
}

TEST_F(NetworkFieldsTest, CrossingSensorsAndLineBlocksTakeTheServersMessages) {
    // This instance's block OL_JR ends here: its far end is the next
    // instance's, so it is not whole.
    TOknoGlowne& o = Siec({"-s", "OL_JR"}, [](const std::string& Nazwa, TOUArrayOfString& Linie) {
        if (Nazwa.find(".mzg") == std::string::npos) return;
        for (std::string& l : Linie)
            if (l.rfind("mblin OL_JR ", 0) == 0) l = ReplaceAll(l, " caly=1", "");
    });
    ASSERT_NE(o.FLSSP, nullptr);
    std::vector<int32_t> zmiany;
    o.FLSSP->DodajOdbiorce([&](TLSSP*, int32_t ns, const TSSPStanUZK&) { zmiany.push_back(ns); });
    // An unknown sensor changes nothing; the crossing's own starts it.
    Nadaj(TKomPola(30).T("x").T("nieznany").S(1.0f));
    Krok(100);
    EXPECT_TRUE(zmiany.empty());
    Nadaj(TKomPola(30).T("x").T("czL1").S(1.0f));
    Krok(100);
    ASSERT_FALSE(zmiany.empty());
    EXPECT_EQ(zmiany.front(), o.FLSSP->SSPZnajdz("Lipowa"));

    // A command for this instance's block goes to its automaton at end 1;
    // one for a block number that does not exist is dropped.
    const int32_t ol = o.FLBL->BlokZnajdz("OL_JR");
    ASSERT_GE(ol, 0);
    Nadaj(KomunikatPolecenia(99, "PO"));
    EXPECT_EQ(o.FLBL->Blokada(ol)->Automat1.Czas, 0);
    Nadaj(KomunikatPolecenia(ol, "PO"));
    EXPECT_GT(o.FLBL->Blokada(ol)->Automat1.Czas, 0);
}

TEST_F(NetworkFieldsTest, TheServersTempoTellsTheCrossingPanelsWhetherTimeRunsFast) {
    TOknoGlowne& o = Siec();
    ASSERT_NE(o.FUZKERP, nullptr);
    ASSERT_NE(o.FUZKRASP, nullptr);
    for (const auto& [tempo, szybko] : {std::pair{1.5f, true}, {1.0f, false}, {2.0f, true}, {0.0f, false}}) {
        TOUArrayOfByte k = TKomPola(3).S(tempo);
        const double czas = 0.25;
        const auto* b = reinterpret_cast<const uint8_t*>(&czas);
        k.insert(k.end(), b, b + sizeof czas);
        Nadaj(k);
        EXPECT_EQ(o.FUZKERP->Przyspieszenie, szybko) << tempo;
        EXPECT_EQ(o.FUZKRASP->Przyspieszenie, szybko) << tempo;
    }
}

TEST_F(NetworkFieldsTest, AFaultFromTheServerActsOnItsObject) {
    TOknoGlowne& o = Siec();
    const auto nr = [&](TSlotUst s) { return o.FTypyUst[static_cast<std::size_t>(s)]; };
    const auto usterka = [&](int32_t Elem, bool On) {
        return TKomPola(61).I(nr(suKatZwrotnice)).I(nr(suPodZwrotnice)).I(Elem).I(nr(suBrakPracyNapedu)).L(On);
    };
    ASSERT_GE(nr(suBrakPracyNapedu), 0);
    TSRK& m = *o.FSRK;
    Nadaj(usterka(0, true));
    EXPECT_TRUE(m.FZwr[0]->UszBrakPracy);
    Nadaj(usterka(0, false));
    EXPECT_FALSE(m.FZwr[0]->UszBrakPracy);
    // An element the model does not have, or a message cut short, changes
    // nothing.
    TOUArrayOfByte uciety = usterka(0, true);
    uciety.pop_back();
    for (const TOUArrayOfByte& k : {TOUArrayOfByte(usterka(m.LiczbaZwr(), true)), TOUArrayOfByte(usterka(-1, true)), uciety}) {
        o.OdbierzKomunikat(k);
        for (int32_t z = 0; z < m.LiczbaZwr(); ++z) EXPECT_FALSE(m.FZwr[static_cast<std::size_t>(z)]->UszBrakPracy);
    }
}

TEST_F(NetworkFieldsTest, ADispatchersEnteredTimeGoesToTheServerAndRearmsTheTimetablePoll) {
    TOknoGlowne& o = Siec();
    ASSERT_NE(o.FSWDR, nullptr);
    ASSERT_TRUE(o.FSWDR->OnWprCzas);
    o.OdliczanieStanuRJ = 7;
    EXPECT_TRUE(o.FSWDR->OnWprCzas(nullptr, "Jarzębin", "IR 12", 3, 1.5f, -2.0f, true));
    EXPECT_EQ(o.OdliczanieStanuRJ, 1000);
    EXPECT_EQ(Wyslane(70), std::vector<TOUArrayOfByte>{
                               TKomPola(70).T("Jarzębin").T("IR 12").I(3).S(1.5f).S(-2.0f).L(true).L(false)});
}

TEST_F(NetworkFieldsTest, TrainNumberFieldsAreMirroredBetweenThePosts) {
    // The track at the boundary joint OL_JR has a field of its own name.
    TOknoGlowne& o = Siec({}, [](const std::string& Nazwa, TOUArrayOfString& Linie) {
        if (Nazwa.find(".mzg") == std::string::npos) return;
        for (std::string& l : Linie) l = ReplaceAll(l, "tOl", "OL_JR");
    });
    TMZG* m = o.MZGPulpitu();
    ASSERT_NE(m, nullptr);
    const int32_t granica = m->FNrTor("OL_JR");
    const int32_t t1 = m->FNrTor("t1");
    const int32_t tbz = m->FNrTor("tBz");
    ASSERT_GE(granica, 0);
    ASSERT_GE(t1, 0);
    EXPECT_EQ(m->FWlascTor(granica, "pippow"), "a") << "another instance's boundary track goes to the neighbour";
    EXPECT_EQ(m->FWlascTor(tbz, "pippow"), "");
    ASSERT_EQ(o.ListyPIP.size(), 1u);

    // Track t1 mirrored to "t1x" at "Ol", read the other way there.
    m->UstawWlascTor(t1, "pippow", "Ol,,t1x,o");
    o.PodlaczListyPIP(*m);
    ASSERT_EQ(o.ListyPIP.size(), 2u);
    m->DodajNumerPIP(t1, -1, "12");
    m->DodajNumerPIP(t1, -1, "a|b");
    m->DodajNumerPIP(granica, -1, "7");
    Krok(100);
    EXPECT_EQ(Wyslane(100), (std::vector<TOUArrayOfByte>{TKomPola(100).T("auto").T("OL_JR").T("7"),
                                                          TKomPola(100).T("Ol").T("t1x").T("a&vb;b|12")}));
    // Unchanged numbers go once.
    m->WyczyscPIP(t1);
    m->DodajNumerPIP(t1, -1, "12");
    m->DodajNumerPIP(t1, -1, "a|b");
    Krok(100);
    EXPECT_TRUE(Wyslane(100).empty());
    // "a,o" and "ao": the track of the same name, read the other way.
    for (const char* pippow : {"a,o", "ao"}) {
        m->UstawWlascTor(tbz, "pippow", pippow);
        o.PodlaczListyPIP(*m);
        m->WyczyscPIP(tbz);
        m->DodajNumerPIP(tbz, -1, "1");
        m->DodajNumerPIP(tbz, -1, std::string("2") + pippow);
        Krok(100);
        EXPECT_EQ(Wyslane(100), std::vector<TOUArrayOfByte>{TKomPola(100).T("auto").T("tBz").T(std::string("2") +
                                                                                                  pippow + "|1")})
            << pippow;
    }

    // Kind 100 is taken quietly; repeated separators count for nothing.
    Nadaj(TKomPola(100).T("cel").T("t1").T("5|x&vb;y||6"));
    EXPECT_EQ(m->FNumeryPIP(t1), (TOUArrayOfString{"5", "x|y", "6"}));
    Krok(100);
    EXPECT_TRUE(Wyslane(100).empty());
    // Kind 103 is passed on as a change.
    Nadaj(TKomPola(103).T("t1").T("9"));
    EXPECT_EQ(m->FNumeryPIP(t1), TOUArrayOfString{"9"});
    Krok(100);
    EXPECT_EQ(Wyslane(100), std::vector<TOUArrayOfByte>{TKomPola(100).T("Ol").T("t1x").T("9")});

    // A field's numbers on request; none for a track without a field or an
    // unknown one.
    Nadaj(TKomPola(101).T("t1"));
    Nadaj(TKomPola(101).T("z1a"));
    Nadaj(TKomPola(101).T("brak"));
    EXPECT_EQ(Wyslane(102), (std::vector<TOUArrayOfByte>{TKomPola(102).T("t1").T("9"), TKomPola(102).T("z1a").T(""),
                                                          TKomPola(102).T("brak").T("")}));

    // A message cut inside its texts, or naming a track without a field,
    // changes no field.
    TOUArrayOfByte uciety = TKomPola(103).T("t1").T("1|2");
    uciety.pop_back();
    for (const TOUArrayOfByte& k : {uciety, TOUArrayOfByte(TKomPola(103).T("z1a").T("3")),
                                    TOUArrayOfByte(TKomPola(100).T("x").T("brak").T("4"))}) {
        o.OdbierzKomunikat(k);
        EXPECT_EQ(m->FNumeryPIP(t1), TOUArrayOfString{"9"});
        EXPECT_TRUE(m->FNumeryPIP(m->FNrTor("z1a")).empty());
    }

    // A blank part names no train, nor does one longer than a number; a
    // field takes at most 32 numbers.
    std::string lista = " |" + std::string(65, '1') + "|" + std::string(64, '2');
    for (int32_t i = 0; i < 40; ++i) lista += "|" + std::to_string(i);
    o.OdbierzKomunikat(TKomPola(100).T("cel").T("t1").T(lista));
    const TOUArrayOfString numery = m->FNumeryPIP(t1);
    ASSERT_EQ(numery.size(), 32u);
    EXPECT_EQ(numery[0], std::string(64, '2'));
    EXPECT_EQ(numery[31], "30");
}

}  // namespace network_fields_test
