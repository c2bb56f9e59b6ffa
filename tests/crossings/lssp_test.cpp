// The crossing list: crossings added from their configuration with the
// station model's element numbers, the bindings of their commands and
// queries, the detector fan-out, the broadcast with the automatic reset,
// the network messages, the saved state and the configuration line.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "core/text_file.h"
#include "crossings/lssp.h"
#include "crossings/lssp_network.h"
#include "station/srk.h"

namespace lssp_test {

template <class T>
T& Dodaj(TSRKTablica<T>& Tablica, const std::string& Nazwa, const std::string& Nazwa2 = "")
{
    Tablica.push_back(std::make_unique<T>());
    Tablica.back()->Nazwa = Nazwa;
    Tablica.back()->Nazwa2 = Nazwa2;
    return *Tablica.back();
}

// A station model with the elements of two crossings: road signals sd1,
// sd2 (0, 1), barriers rg1, rg2 (0, 1), sensors c1, c2, c3 and cw (0 to 3),
// EON e1 (0), track circuit i1 (0), light signal OA (0) and the TOPs top1
// ("T1") and top2 (1, 2).
struct TModel {
    TModel()
    {
        Dodaj(m.FSygnDr, "sd1").Uklad = 1;
        Dodaj(m.FSygnDr, "sd2").Uklad = 1;
        Dodaj(m.FRg, "rg1");
        Dodaj(m.FRg, "rg2");
        for (const char* n : {"c1", "c2", "c3", "cw"}) Dodaj(m.FCT, n);
        Dodaj(m.FEON, "e1");
        Dodaj(m.FIt, "i1");
        Dodaj(m.FSygnSw, "OA");
        Dodaj(m.FSygnSw, "top1", "T1").Typ = 61;
        Dodaj(m.FSygnSw, "top2").Typ = 61;
    }
    TSRK m;
};

TLSSPKonfiguracja Konf(const std::string& Nazwa, int32_t Typ, const std::string& Czujniki1)
{
    TLSSPKonfiguracja k;
    k.Nazwa = Nazwa;
    k.Typ = Typ;
    k.Czujniki1 = Czujniki1;
    return k;
}

std::string Numery(const TSSPListaObj& L)
{
    std::string t;
    for (const TSSPObiekt& o : L) t += (t.empty() ? "" : " ") + o.Nazwa + "=" + std::to_string(o.Nr);
    return t;
}

TEST(LSSP, ElementsTakeTheModelsNumbersAndUnknownNamesKeepOneGeneratedNumber)
{
    TModel M;
    TLSSP l;
    l.PodlaczSRK(&M.m);
    TLSSPKonfiguracja p = Konf("P", kSSP3ct, "c1,c2,zdalny");
    p.SygnD = "sd2,sdX";
    p.RogatkiP = "rg2";
    p.RogatkiL = "rg1";
    p.TOP1 = "top1,T1";
    ASSERT_EQ(l.DodajSSP(p), 0);
    TLSSPKonfiguracja q = Konf("Q", kSSP3ct, "zdalny,cw,-");
    q.SygnD = "sdY,sdX";
    ASSERT_EQ(l.DodajSSP(q), 1);
    EXPECT_EQ(l.DodajSSP(Konf("P", kSSP3it, "i1")), -1);
    ASSERT_EQ(l.SSPLiczba(), 2);

    const TSSP& sp = *l.SSP(0);
    const TSSP& sq = *l.SSP(1);
    EXPECT_EQ(Numery(sp.SygnalyD()), "sd2=1 sdX=1000");
    EXPECT_EQ(Numery(sp.Rogatki()), "rg2=1 rg1=0");
    EXPECT_EQ(Numery(sp.Czujniki()), "c1=0 c2=1 zdalny=1000");
    // A light signal is also found by its second name.
    EXPECT_EQ(Numery(sp.TOPy()), "top1=1 T1=1");
    // A name already given a number keeps it; a new unknown name takes the
    // first number no crossing uses for its kind.
    EXPECT_EQ(Numery(sq.Czujniki()), "zdalny=1000 cw=3 -=-1");
    EXPECT_EQ(Numery(sq.SygnalyD()), "sdY=1001 sdX=1000");
    EXPECT_EQ(l.CTZnajdz("zdalny"), 1000);
    EXPECT_EQ(l.CTZnajdz("cw"), 3);
    EXPECT_EQ(l.CTZnajdz("-"), -1);
    EXPECT_EQ(l.EONZnajdz("zdalny"), -1);
    EXPECT_EQ(l.NazwySD().size(), 3u);
    EXPECT_EQ(l.NazwaTOP(1), "T1");

    // By index, and nothing outside the list.
    EXPECT_EQ(l.SSPNazwa(1), "Q");
    EXPECT_EQ(l.SSPZnajdz("Q"), 1);
    EXPECT_EQ(l.SSPZnajdz("R"), -1);
    EXPECT_EQ(l.NrSD(0, 1), 1000);
    EXPECT_EQ(l.NrRg(0, 0), 1);
    EXPECT_EQ(l.NrCzujnika(1, 1), 3);
    EXPECT_EQ(l.NrTOP(0, 1), 1);
    for (const int32_t i : {-1, 2}) {
        EXPECT_EQ(l.SSPNazwa(i), "");
        EXPECT_EQ(l.NrSD(i, 0), -1);
        EXPECT_EQ(l.NrRg(i, 0), -1);
        EXPECT_EQ(l.NrCzujnika(i, 0), -1);
        EXPECT_EQ(l.NrTOP(i, 0), -1);
        EXPECT_FALSE(l.WlaczCzujniki(i, 1, true, false));
        l.Wyzeruj(i);
        l.UstawUsterke(i, true);
        l.ZamknijTor(i, 1, false);
        EXPECT_EQ(l.SSP(i), nullptr);
    }
}

TEST(LSSP, WithoutAModelEveryNameTakesAGeneratedNumberUntilTheModelIsLinked)
{
    TModel M;
    TLSSP l;
    l.DodajSSP(Konf("P", kSSP3ct, "c1,zdalny,c3"));
    EXPECT_EQ(Numery(l.SSP(0)->Czujniki()), "c1=1000 zdalny=1001 c3=1002");
    l.PodlaczSRK(&M.m);
    EXPECT_EQ(Numery(l.SSP(0)->Czujniki()), "c1=0 zdalny=1001 c3=2");
    // The model's sensor events now reach the crossing.
    M.m.ZglosCzujnik(0, 1.0f);
    EXPECT_TRUE(l.SSP(0)->Tor(0).OdA);
}

TEST(LSSP, ThePrefixGoesBeforeEveryItemAndAlternativeButNotBeforeAPlaceholder)
{
    TLSSP l;
    TLSSPKonfiguracja k = Konf("P7", kSSP3ct, "R1,-,a/b");
    k.SygnD = ",s1,,s2,";
    k.Przedrostek = true;
    l.DodajSSP(k);
    std::string nazwy;
    for (const TSSPObiekt& o : l.SSP(0)->Czujniki()) nazwy += o.Nazwa + " ";
    EXPECT_EQ(nazwy, "P7_R1 - P7_a P7_b ");
    EXPECT_EQ(l.SSP(0)->SygnD(), ",P7_s1,,P7_s2,");
    EXPECT_EQ(l.SSP(0)->SygnalyD().size(), 2u);
}

TEST(LSSP, CommandsAndQueriesReachTheStationModel)
{
    TModel M;
    TLSSP l;
    l.PodlaczSRK(&M.m);
    std::vector<std::string> dzwonki;
    l.OnSterDzw = [&](TLSSP* S, int32_t ns, bool dzw) {
        EXPECT_EQ(S, &l);
        dzwonki.push_back(std::to_string(ns) + (dzw ? " on" : " off"));
    };
    l.DodajSSP(Konf("Q", kSSP3ct, "c3"));
    TLSSPKonfiguracja k = Konf("P", kSSP3ct, "c1,c2,cw");
    k.SygnD = "sd1,sd2";
    k.RogatkiP = "rg1";
    k.RogatkiL = "rg2";
    k.TOP1 = "top1,top2";
    k.OpoznZmk = 1.0f;
    k.CzasPracyRg = 2.0f;
    l.DodajSSP(k);

    // Queries: lamps lit, barriers detected, TOP lamps.
    M.m.FSygnDr[0]->Ok1 = 2;  // sd1: lamp set 1 lit
    M.m.FSygnDr[1]->Ok2 = 2;  // sd2: lamp set 2 lit
    M.m.FRg[0]->KontrOtw = true;
    M.m.FRg[1]->KontrZamk = true;
    M.m.FSygnSw[1]->Lampy[0] = M.m.FSygnSw[1]->Lampy[1] = 8;
    M.m.FSygnSw[2]->Lampy[2] = M.m.FSygnSw[2]->Lampy[3] = 5;
    M.m.FSygnDr[0]->Przepal1 = true;
    M.m.FSygnDr[1]->Przepal2 = true;
    M.m.FSygnSw[2]->Przepalona[0] = true;
    for (int32_t i = 0; i < 31; ++i) l.Krok(100);  // a poll and the first evaluation
    const TSSPAutomat& a = l.SSP(1)->Automat();
    EXPECT_EQ(a.SDA, TOUArrayOfInteger{0});
    EXPECT_EQ(a.SDB, TOUArrayOfInteger{1});
    EXPECT_EQ(a.RgOtw, TOUArrayOfInteger{0});
    EXPECT_EQ(a.RgZmk, TOUArrayOfInteger{1});
    EXPECT_EQ(a.TOPb, TOUArrayOfInteger{1});
    EXPECT_EQ(a.TOPp, TOUArrayOfInteger{2});
    EXPECT_EQ(a.UstSDA, TOUArrayOfInteger{0});
    EXPECT_EQ(a.UstSDB, TOUArrayOfInteger{1});
    EXPECT_EQ(a.UstTOPb, TOUArrayOfInteger{2});

    // Commands: road signals on with both lamp sets at once, bells, the
    // barriers and the TOP of side A.
    l.ZdarzenieCT(0, 1.0f);
    EXPECT_TRUE(M.m.FSygnDr[0]->Wlacz1);
    EXPECT_TRUE(M.m.FSygnDr[0]->Wlacz2);
    EXPECT_TRUE(M.m.FSygnDr[1]->Wlacz1);
    EXPECT_EQ(dzwonki, std::vector<std::string>{"1 on"});
    l.Krok(1000);
    EXPECT_EQ(M.m.FRg[0]->Rozkaz, 255);
    l.Krok(1000);
    EXPECT_EQ(M.m.FRg[0]->Rozkaz, 1);
    EXPECT_EQ(M.m.FRg[1]->Rozkaz, 255);
    EXPECT_EQ(M.m.FSygnSw[1]->LampyZad[2], 0);
    l.Krok(2000);
    EXPECT_EQ(M.m.FRg[1]->Rozkaz, 1);
    // The burnt road-signal lamps leave the crossing unsecured: side A's
    // TOP shows its orange lamps.
    EXPECT_EQ(M.m.FSygnSw[1]->LampyZad[2], 5);
    EXPECT_EQ(M.m.FSygnSw[1]->LampyZad[3], 5);
    EXPECT_EQ(M.m.FSygnSw[1]->LampyZad[0], 0);
    // The other crossing was not touched.
    EXPECT_FALSE(l.SSP(0)->Automat().Zamykanie);
}

TEST(LSSP, WithoutSecondLampSetsOrWithoutStateQueriesThoseChecksAreOff)
{
    TModel M;
    TLSSP l;
    l.PodlaczSRK(&M.m);
    TLSSPKonfiguracja k = Konf("P", kSSP3ct, "c1,c2,c3");
    k.SygnD = "sd1";
    k.BezSDB = true;
    l.DodajSSP(k);
    l.SprStan = false;
    l.SprUst = false;
    l.DodajSSP(Konf("Q", kSSP3ct, "cw"));
    const TSSP& p = *l.SSP(0);
    const TSSP& q = *l.SSP(1);
    EXPECT_TRUE(p.OnSprStanSDA);
    EXPECT_FALSE(p.OnSprStanSDB);
    EXPECT_TRUE(p.OnSprUsterkaSDB);
    EXPECT_FALSE(p.OnSprUsterkaRg);
    M.m.FSygnDr[0]->Przepal2 = true;
    EXPECT_FALSE(p.OnSprUsterkaSDB(l.SSP(0), 0));
    EXPECT_FALSE(q.OnSprStanRgZmk);
    EXPECT_FALSE(q.OnSprUsterkaSDA);
    EXPECT_TRUE(q.OnSterRg);
    EXPECT_TRUE(q.OnZmianaUZK);
}

TEST(LSSP, ASharedDetectorReachesEveryCrossingInListOrderAndTheListenersHearThem)
{
    TModel M;
    TLSSP l;
    l.PodlaczSRK(&M.m);
    l.DodajSSP(Konf("P", kSSP3it, "-,i1,-"));
    l.DodajSSP(Konf("Q", kSSP3ct, "c1,c2"));
    l.DodajSSP(Konf("R", kSSP3it, "-,i1,-"));
    std::vector<std::string> slyszane;
    l.OnZmianaUZK = [&](TLSSP*, int32_t ns, const TSSPStanUZK&) { slyszane.push_back("list " + std::to_string(ns)); };
    for (int32_t k = 1; k <= 2; ++k) {
        l.DodajOdbiorce([&, k](TLSSP* S, int32_t ns, const TSSPStanUZK& s) {
            EXPECT_EQ(S, &l);
            EXPECT_TRUE(s.Tor1Odc[1]);
            slyszane.push_back(std::to_string(k) + " " + std::to_string(ns));
        });
    }
    M.m.FWywolajOnZmianaIt(0, false, false);
    EXPECT_EQ(slyszane, (std::vector<std::string>{"list 0", "1 0", "2 0", "list 2", "1 2", "2 2"}));
    // EON and sensor events go to the crossings of their class only.
    slyszane.clear();
    M.m.FWywolajOnZmianaEON(0, false, false, true, true);
    M.m.ZglosCzujnik(3, 1.0f);
    EXPECT_TRUE(slyszane.empty());
    EXPECT_FALSE(l.SSP(1)->Tor(0).OdA);
    M.m.ZglosCzujnik(0, 1.0f);
    EXPECT_TRUE(l.SSP(1)->Tor(0).OdA);
}

// A crossing with automatic reset that closed at a sensor event and keeps
// its record; a second event while it warns arms the countdown.
struct TAutoZer {
    explicit TAutoZer(bool AutoZer)
    {
        l.PodlaczSRK(&M.m);
        TLSSPKonfiguracja k = Konf("P", kSSP3ct, "c1,c2,c3");
        k.SygnD = "sd1";
        k.AutoZer = AutoZer;
        l.DodajSSP(k);
        l.ZdarzenieCT(0, 1.0f);
        for (int32_t i = 0; i < 30; ++i) l.Krok(1000);
        l.ZdarzenieCT(0, 1.0f);
    }
    int32_t CzasZer() const { return l.Wpis(0)->CzasZer; }
    TModel M;
    TLSSP l;
};

TEST(LSSP, ACrossingWarningFor900SecondsAfterAnEventWithoutAnyChangeResetsItself)
{
    LogClear();
    TAutoZer z(true);
    EXPECT_EQ(z.CzasZer(), 900000);
    for (int32_t i = 0; i < 899; ++i) z.l.Krok(1000);
    EXPECT_TRUE(z.l.SSP(0)->Tor(0).Zajety);
    z.l.Krok(1000);
    EXPECT_FALSE(z.l.SSP(0)->Tor(0).Zajety);
    EXPECT_EQ(z.CzasZer(), 0);
    ASSERT_FALSE(OUDebugLog().Items().empty());
    EXPECT_EQ(OUDebugLog().Items().back().Category, "LSSP");
    EXPECT_EQ(OUDebugLog().Items().back().Text, "P Automatyczne wyzerowanie");

    // A change of the record after the event clears the countdown.
    TAutoZer zmiana(true);
    zmiana.M.m.FSygnDr[0]->Ok1 = 2;
    for (int32_t i = 0; i < 3; ++i) zmiana.l.Krok(1000);  // a poll within three steps
    EXPECT_EQ(zmiana.CzasZer(), 0);
    for (int32_t i = 0; i < 1000; ++i) zmiana.l.Krok(1000);
    EXPECT_TRUE(zmiana.l.SSP(0)->Tor(0).Zajety);

    // Without automatic reset nothing arms it and a broadcast leaves it.
    TAutoZer bez(false);
    EXPECT_EQ(bez.CzasZer(), -1);
    bez.M.m.FSygnDr[0]->Ok1 = 2;
    bez.l.Krok(1000);
    EXPECT_EQ(bez.CzasZer(), -1);
}

TOUArrayOfByte Komunikat30(const std::string& Czujnik, float v)
{
    TOUArrayOfByte d;
    int32_t p = 0;
    BufWriteByte(d, kKomunikatCzujnikSSP, p);
    BufWriteStr(d, "Sasiad", p);
    BufWriteStr(d, Czujnik, p);
    BufWriteSingle(d, v, p);
    return d;
}

TOUArrayOfByte Komunikat31(const std::string& EON, bool A, bool B)
{
    TOUArrayOfByte d;
    int32_t p = 0;
    BufWriteByte(d, kKomunikatEONSSP, p);
    BufWriteStr(d, "Sasiad", p);
    BufWriteStr(d, EON, p);
    BufWriteBool(d, A, p);
    BufWriteBool(d, B, p);
    return d;
}

TEST(LSSP, NetworkMessagesReachTheCrossingsByTheDetectorsName)
{
    TModel M;
    TLSSP l;
    l.PodlaczSRK(&M.m);
    l.DodajSSP(Konf("P", kSSP3ctrk, "zdalny,c2,c3"));
    l.DodajSSP(Konf("Q", kSSP3ctrk, "zdalny,c1,c3"));
    TLSSPKonfiguracja e = Konf("R", kSSP2ct1eon, "c1,eonZ,c3");
    l.DodajSSP(e);

    // Cut short, of another kind, or with an unknown name: no crossing moves.
    TOUArrayOfByte krotki = Komunikat30("zdalny", 1.0f);
    krotki.pop_back();
    EXPECT_FALSE(OdbierzKomunikatSSP(l, krotki));
    TOUArrayOfByte inny = Komunikat30("zdalny", 1.0f);
    inny[0] = 40;
    EXPECT_FALSE(OdbierzKomunikatSSP(l, inny));
    EXPECT_FALSE(OdbierzKomunikatSSP(l, TOUArrayOfByte{}));
    EXPECT_TRUE(OdbierzKomunikatSSP(l, Komunikat30("nieznany", 1.0f)));
    for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(l.SSP(i)->Tor(0).Zajety);

    // A sensor both crossings share, known only by name.
    EXPECT_TRUE(OdbierzKomunikatSSP(l, Komunikat30("zdalny", 1.0f)));
    EXPECT_TRUE(l.SSP(0)->Tor(0).OdA);
    EXPECT_TRUE(l.SSP(1)->Tor(0).OdA);
    EXPECT_FALSE(l.SSP(2)->Tor(0).OdA);

    // An EON: its halves.
    TOUArrayOfByte eon = Komunikat31("eonZ", true, false);
    EXPECT_TRUE(OdbierzKomunikatSSP(l, eon));
    const TSSPObiekt& o = l.SSP(2)->Czujniki()[1];
    EXPECT_TRUE(o.WolnyA);
    EXPECT_FALSE(o.WolnyB);
    eon.pop_back();
    EXPECT_FALSE(OdbierzKomunikatSSP(l, eon));
}

TEST(LSSP, TheSavedStateHoldsEveryCrossingWithItsResetCountdown)
{
    TAutoZer z(true);
    z.l.DodajSSP(Konf("Q", kSSP3ct, "c2"));
    TMemoryStream zapis;
    z.l.ZapisStanu(zapis);

    TAutoZer inny(false);
    inny.l.Wyzeruj(0);
    inny.l.DodajSSP(Konf("Q", kSSP3ct, "c2"));
    zapis.SetPosition(0);
    ASSERT_TRUE(inny.l.OdczytStanu(zapis));
    EXPECT_EQ(inny.CzasZer(), 900000);
    EXPECT_TRUE(inny.l.SSP(0)->Tor(0).Zajety);
    TMemoryStream ponownie;
    inny.l.ZapisStanu(ponownie);
    EXPECT_EQ(ponownie.Bytes(), zapis.Bytes());

    // Cut within the second crossing: false, the first keeps what it read.
    TAutoZer trzeci(false);
    trzeci.l.Wyzeruj(0);
    trzeci.l.DodajSSP(Konf("Q", kSSP3ct, "c2"));
    TMemoryStream krotki(std::vector<uint8_t>(zapis.Bytes().begin(), zapis.Bytes().end() - 10));
    EXPECT_FALSE(trzeci.l.OdczytStanu(krotki));
    EXPECT_EQ(trzeci.CzasZer(), 900000);
    EXPECT_TRUE(trzeci.l.SSP(0)->Tor(0).Zajety);
}

TEST(LSSP, TheConfigurationLineGivesEveryFieldOrItsDefault)
{
    TORVATextFileLineReader r;
    r.SplitLine(R"(ssp Lipowa 3ct sd3,sd4 rg3 rg4 czL1,czL2,czL3 "" TOPL1,TOPL2 "" 0 8 3 1 1 0 0 0 1 1)");
    TLSSPKonfiguracja k;
    ASSERT_TRUE(CzytajWpisSSP(r, k));
    EXPECT_EQ(k.Nazwa, "Lipowa");
    EXPECT_EQ(k.Typ, kSSP3ct);
    EXPECT_EQ(k.SygnD, "sd3,sd4");
    EXPECT_EQ(k.RogatkiP, "rg3");
    EXPECT_EQ(k.RogatkiL, "rg4");
    EXPECT_EQ(k.Czujniki1, "czL1,czL2,czL3");
    EXPECT_EQ(k.Czujniki2, "");
    EXPECT_EQ(k.TOP1, "TOPL1,TOPL2");
    EXPECT_EQ(k.TOP2, "");
    EXPECT_FALSE(k.Przedrostek);
    EXPECT_EQ(k.CzasPracyRg, 8.0f);
    EXPECT_EQ(k.OpoznZmk, 3.0f);
    EXPECT_EQ(k.OpoznOtw, 1.0f);
    EXPECT_EQ(k.OpoznTOP, 1.0f);
    EXPECT_FALSE(k.ZsynchrTOP);
    EXPECT_FALSE(k.JednOtwRg);
    EXPECT_FALSE(k.BezSDB);
    EXPECT_TRUE(k.Usterki);
    EXPECT_TRUE(k.AutoZer);
    EXPECT_EQ(k.PUUstZer, 0.0f);

    r.SplitLine("ssp K 4ctlosi a b c d e f g 1 6,5 2 x");
    ASSERT_TRUE(CzytajWpisSSP(r, k));
    EXPECT_EQ(k.Typ, kSSP4ctlosi);
    EXPECT_TRUE(k.Przedrostek);
    EXPECT_EQ(k.CzasPracyRg, 6.5f);
    EXPECT_EQ(k.OpoznZmk, 2.0f);
    EXPECT_EQ(k.OpoznOtw, 1.0f);  // not a number
    EXPECT_EQ(k.OpoznTOP, 3.0f);  // missing
    EXPECT_FALSE(k.AutoZer);

    // Longer than a day either way, or beyond the floats: the default.
    r.SplitLine("ssp K 3ct a b c d e f g 0 86400 86401 -90000 1e300");
    ASSERT_TRUE(CzytajWpisSSP(r, k));
    EXPECT_EQ(k.CzasPracyRg, 86400.0f);
    EXPECT_EQ(k.OpoznZmk, 8.0f);
    EXPECT_EQ(k.OpoznOtw, 1.0f);
    EXPECT_EQ(k.OpoznTOP, 3.0f);

    r.SplitLine("ssp K 3CT a");
    EXPECT_FALSE(CzytajWpisSSP(r, k));
}

}  // namespace lssp_test
