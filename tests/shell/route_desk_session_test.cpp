// The route relay desk in the session, on the demo post's route variant
// JarzebinG_E: made for a post with a schema and no table, joined to the
// field, the line blocks, the recorder and the view, stepped, registered as
// "MNEG", its record in the saved state, the view's local points control,
// the console's "MZG" view and "APP zprzej".

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/draw/canvas.h"
#include "core/resources_writer.h"
#include "core/state_stream.h"
#include "core/text_pl.h"
#include "tests/shell/shell_support.h"

namespace route_desk_session_test {

namespace {

constexpr const char* kPost = "JarzebinG_E";

class RouteDeskSessionTest : public ShellTest {
protected:
    // The route variant from the command line, on the build's data.
    TOknoGlowne& Demo() {
        TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", kPost});
        EXPECT_NE(o.FMNEG, nullptr);
        return o;
    }

    // A program folder with the common archives, "zapis/" and the route
    // variant's archive, its schema lines passed through Zmien.
    void Katalog(const std::function<void(TOUArrayOfString&)>& Zmien = nullptr) {
        KatalogWariantu(k.Path(), kPost, [&](const std::string& Nazwa, TOUArrayOfString& Linie) {
            if (Zmien && Nazwa == std::string(kPost) + ".mzg") Zmien(Linie);
        });
    }

    // Button Nazwa of the desk held in Pozycja (1 pressed, -1 pulled) for
    // Ms of steps of 100 ms, then let go.
    void Trzymaj(const std::string& Nazwa, int8_t Pozycja, int32_t Ms) {
        TPulpit& p = okno->FMNEG->PulpitNast();
        const int32_t b = p.NrPrz(Nazwa);
        ASSERT_GE(b, 0) << Nazwa;
        p.WymusPrz(b, Pozycja);
        for (int32_t t = 0; t < Ms; t += 100) Krok(100);
        p.WymusPrz(b, 0);
        Krok(100);
    }
    // Where the desk's record begins in a saved state: after the header
    // (its length and text) and the station model's record.
    static std::size_t RekordPulpitu(TOknoGlowne& o, const std::vector<uint8_t>& Plik) {
        int32_t dlugosc = 0;
        std::memcpy(&dlugosc, Plik.data(), 4);
        return 8 + static_cast<std::size_t>(dlugosc) + Zapis([&](TStream& s) { o.FSRK->ZapisStanu(s); }).size();
    }
    // A session of the route variant in its own folder with points 1
    // pulled to minus and given the time to get there.
    TOknoGlowne& SesjaZeZwrotnicaWMinusie() {
        Katalog();
        TOknoGlowne& o = Uruchom(k.Path(), {"-p", kPost});
        if (o.FMNEG != nullptr) {
            Trzymaj("1", -1, 400);
            Kroki(10000);
        }
        return o;
    }
    void Kroki(int32_t Ms) {
        for (int32_t t = 0; t < Ms; t += 300) Krok(300);
    }

    // The station model's points of that name lie in minus.
    bool WMinusie(const std::string& Nazwa) const {
        const int32_t z = okno->FSRK->NrZwr(Nazwa);
        EXPECT_GE(z, 0) << Nazwa;
        return z >= 0 && okno->FSRK->FZwrMinus(z);
    }

    TempDir k;
};

TEST_F(RouteDeskSessionTest, APostWithASchemaAndNoTableGetsTheRouteDeskJoinedToTheSession) {
    TOknoGlowne& o = Demo();
    ASSERT_NE(o.FMNEG, nullptr);
    EXPECT_EQ(o.FMNET, nullptr);
    TMZG& m = o.FMNEG->GetMZG();
    // Loaded from the post's archive, attached to this session's field.
    EXPECT_EQ(o.FMNEG->PlikPostu, o.FKatalog + "post/" + kPost);
    EXPECT_EQ(o.FIntfUZ, &o.FMNEG->GetIntfUZ());
    EXPECT_EQ(o.FIntfUZ->Model(), o.FSRK.get());
    EXPECT_EQ(o.FIntfUZ->PrzejLiczba(), 1);
    EXPECT_EQ(o.ModulPulpitu(), o.FMNEG.get());
    EXPECT_EQ(o.PulpitPrzekaznikowy(), &o.FMNEG->PulpitNast());
    EXPECT_EQ(o.MZGPulpitu(), &m);
    EXPECT_TRUE(o.FMNEG->UprPrzShift());
    EXPECT_TRUE(o.FMNEG->UprPrzCtrl());
    // Both line blocks are this instance's: no post part of their own.
    ASSERT_EQ(m.FLiczbaBLin(), 2);
    for (int32_t i = 0; i < m.FLiczbaBLin(); ++i) EXPECT_EQ(m.FWlascBLin(i, "lpodss"), "0") << m.FNazwaBLin(i);
    // One "urg" per crossing of the schema, one closure time per crossing
    // of the field; the recorder's points and signals sized by the schema.
    EXPECT_EQ(o.UrgPrzej, std::vector<uint8_t>(static_cast<std::size_t>(m.FLiczbaPrzej()), 0));
    EXPECT_EQ(o.UrgPrzej.size(), 1u);
    EXPECT_EQ(o.CzasZamknieciaPrzej, TOUArrayOfInteger(1, 0));
    EXPECT_EQ(o.ZwrPolozenie, TOUArrayOfInteger(static_cast<std::size_t>(m.FLiczbaZW()), 0));
    EXPECT_EQ(o.SygnStan, TOUArrayOfInteger(static_cast<std::size_t>(m.FLiczbaSygn()), 1));
    // The counters and seals of its desk control reach the recorder.
    TPulpit& p = o.FMNEG->PulpitNast();
    ASSERT_TRUE(p.OnStatLn);
    ASSERT_TRUE(p.OnStatPl);
    p.OnStatLn(&p);
    p.OnStatPl(&p);
    EXPECT_EQ(o.FRejStat->Liczba(73), 1);
    EXPECT_EQ(o.FRejStat->Liczba(72), 1);
    // Every section's state was given to the desk once it was attached:
    // the line sections, which the field takes as occupied until told, are
    // free on the desk as in the station model.
    Kroki(600);
    for (int32_t i = 0; i < m.FLiczbaIt(); ++i) {
        EXPECT_FALSE(m.TabIt[static_cast<std::size_t>(i)].Zaj) << m.FNazwaIt(i);
    }
    for (const char* g : {"it1", "sOl", "sBz"}) EXPECT_EQ(p.OutGrSz(p.NrGrSz(g)), 0) << g;
    // The setting "sealed buttons without Ctrl" reaches it.
    o.FPUstaw->PrzCtrl = true;
    o.sPUstawZmiana();
    EXPECT_FALSE(o.FMNEG->UprPrzCtrl());
    EXPECT_FALSE(p.UprPrzCtrl);
}

TEST_F(RouteDeskSessionTest, ATableInterlockingWinsWhenThePostHasBoth) {
    // The demo post's archive holds the table and the schema.
    TOUArrayOfString czlonki;
    ASSERT_TRUE(OUORSGetFileListFrom(DaneDemo() + "post/Jarzebin_E.ors", czlonki));
    for (const char* c : {"Jarzebin_E.mzt", "Jarzebin_E.mzg"})
        ASSERT_NE(std::find(czlonki.begin(), czlonki.end(), c), czlonki.end()) << c;
    TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
    EXPECT_NE(o.FMNET, nullptr);
    EXPECT_EQ(o.FMNEG, nullptr);
    EXPECT_EQ(o.ModulPulpitu(), o.FMNET.get());
    EXPECT_EQ(o.MZGPulpitu(), nullptr);
    EXPECT_TRUE(o.ZwrPolozenie.empty());
    EXPECT_TRUE(o.SygnStan.empty());
}

TEST_F(RouteDeskSessionTest, TheStepDrivesTheDeskItsPointsReachTheFieldAndTheRecorder) {
    TOknoGlowne& o = Demo();
    TMZG& m = o.FMNEG->GetMZG();
    const int32_t z = m.FNrZW("1");
    ASSERT_GE(z, 0);
    ASSERT_FALSE(WMinusie("1"));
    // Pulled for 400 ms: the commanded position, then the drive.
    Trzymaj("1", -1, 400);
    Kroki(10000);
    EXPECT_TRUE(WMinusie("1"));
    EXPECT_TRUE(m.FStanZW(z).KnM);
    EXPECT_EQ(o.ZwrPolozenie[static_cast<std::size_t>(z)], 0);
    const TOUArrayOfString linie = o.FRejStat->Linie();
    ASSERT_FALSE(linie.empty());
    EXPECT_EQ(linie.back().substr(8), ": Zwr./Wk 1 -");
    // And back: the recorder follows the interlocking's detection.
    Trzymaj("1", 1, 400);
    Kroki(10000);
    EXPECT_FALSE(WMinusie("1"));
    EXPECT_EQ(o.ZwrPolozenie[static_cast<std::size_t>(z)], 1);
    EXPECT_EQ(o.FRejStat->Linie().back().substr(8), ": Zwr./Wk 1 +");
}

TEST_F(RouteDeskSessionTest, TheDesksWindowIsRegisteredAsMNEGAndTakesTheScales) {
    widok.OknaNaEkranie = true;
    widok.ZMenedzeremOkien = true;
    Katalog();
    TOknoGlowne& o = UruchomOffline(k.Path());
    o.Kontrolki().cbUKonfigPost = kPost;
    o.btnUKonfigStartClick();
    ASSERT_NE(o.FMNEG, nullptr);
    EXPECT_EQ(widok.OknoPulpitu.Name, "MNEG");
    TORVAForm* f = nullptr;
    EXPECT_TRUE(o.FMenedzerOkien->FindForm("Ext.MNEG", f));
    EXPECT_EQ(f, &widok.OknoPulpitu);
    EXPECT_FALSE(o.FMenedzerOkien->FindForm("Ext.MNET", f));
    // The menu's desk scales.
    EXPECT_EQ(o.FMNEG->PulpitNast().Skala, 1.0f);
    o.MenuKlik(53);
    EXPECT_EQ(o.FMNEG->PulpitNast().Skala, 1.5f);
    o.MenuKlik(52);
    EXPECT_EQ(o.FMNEG->PulpitNast().Skala, 1.0f);
    // The "okno pulpit" line scales and places it, with "pełny ekran".
    o.Kontrolki().chkUKonfigPelnyEkran = true;
    o.CzytajKonfiguracjePosterunku({"okno pulpit 100 50 800 600 O 1.5"});
    o.UlozOknaPosterunku();
    EXPECT_EQ(o.FMNEG->PulpitNast().Skala, 1.5f);
    EXPECT_EQ(widok.OknoPulpitu.Bounds, (TORVAFormBounds{100, 50, 800, 600}));
}

TEST_F(RouteDeskSessionTest, ASaveAndLoadBringsTheDeskBack) {
    TOknoGlowne& o = SesjaZeZwrotnicaWMinusie();
    ASSERT_NE(o.FMNEG, nullptr);
    TMZG& m = o.FMNEG->GetMZG();
    const int32_t z = m.FNrZW("1");
    ASSERT_TRUE(m.FStanZW(z).KnM);
    const auto pulpit = [&] { return Zapis([&](TStream& s) { o.FMNEG->ZapisStanu(s); }); };
    const auto okna = [&] { return Zapis([&](TStream& s) { o.ZapiszStanOkna(s); }); };
    const std::vector<uint8_t> pulpitZapisany = pulpit();
    const std::vector<uint8_t> oknoZapisane = okna();
    o.ZapiszPlikStanu(k / "a.sav");

    // The file holds the desk's record right after the station model's.
    const std::vector<uint8_t> plik = Bajty(k / "a.sav");
    const std::size_t rekord = RekordPulpitu(o, plik);
    ASSERT_LE(rekord + pulpitZapisany.size(), plik.size());
    EXPECT_TRUE(std::equal(pulpitZapisany.begin(), pulpitZapisany.end(), plik.begin() + static_cast<std::ptrdiff_t>(rekord)));

    // Points back to plus; the load brings minus back, the desk's record and
    // the recorder's states with it.
    Trzymaj("1", 1, 400);
    Kroki(10000);
    ASSERT_TRUE(m.FStanZW(z).KnP);
    ASSERT_NE(pulpit(), pulpitZapisany);
    ASSERT_TRUE(o.WczytajPlikStanu(k / "a.sav", false, false));
    EXPECT_EQ(pulpit(), pulpitZapisany);
    EXPECT_EQ(okna(), oknoZapisane);
    EXPECT_TRUE(m.FStanZW(z).KnM);
    EXPECT_EQ(o.ZwrPolozenie[static_cast<std::size_t>(z)], 0);

    // The same file in a new session of the post.
    okno.reset();
    OUORSCloseAll();
    TOknoGlowne& nowa = Uruchom(k.Path(), {"-p", kPost});
    ASSERT_NE(nowa.FMNEG, nullptr);
    ASSERT_TRUE(nowa.WczytajPlikStanu(k / "a.sav", false, false));
    EXPECT_EQ(Zapis([&](TStream& s) { nowa.FMNEG->ZapisStanu(s); }), pulpitZapisany);
    EXPECT_TRUE(nowa.FMNEG->GetMZG().FStanZW(z).KnM);
    Kroki(3000);
    EXPECT_TRUE(WMinusie("1"));
}

TEST_F(RouteDeskSessionTest, ARefusedDeskRecordLeavesTheSessionAsItWas) {
    TOknoGlowne& o = SesjaZeZwrotnicaWMinusie();
    ASSERT_NE(o.FMNEG, nullptr);
    TMZG& m = o.FMNEG->GetMZG();
    const int32_t z = m.FNrZW("1");
    o.ZapiszPlikStanu(k / "a.sav");
    const std::vector<uint8_t> plik = Bajty(k / "a.sav");
    const std::size_t rekord = RekordPulpitu(o, plik);
    const std::size_t dlRekordu = Zapis([&](TStream& s) { o.FMNEG->ZapisStanu(s); }).size();
    // The record begins with the post's path: its last letter.
    const std::size_t sciezka = rekord + 4 + o.FMNEG->PlikPostu.size() - 1;
    Trzymaj("1", 1, 400);
    Kroki(10000);
    ASSERT_TRUE(m.FStanZW(z).KnP);
    const std::vector<uint8_t> pulpit = Zapis([&](TStream& s) { o.FMNEG->ZapisStanu(s); });
    const std::vector<uint8_t> model = Zapis([&](TStream& s) { o.FSRK->ZapisStanu(s); });
    const TOUArrayOfInteger polozenie = o.ZwrPolozenie;

    const struct {
        const char* Uwaga;
        std::size_t Koniec;  // the file cut here, or 0
        std::size_t Bajt;    // a byte changed here, or 0
    } przypadki[] = {
        {"another post's record", 0, sciezka},
        {"the record ends early", rekord + dlRekordu / 2, 0},
        {"the desk's last end mark broken", 0, rekord + dlRekordu - 1},
    };
    for (const auto& p : przypadki) {
        std::vector<uint8_t> b = plik;
        if (p.Koniec != 0) b.resize(p.Koniec);
        if (p.Bajt != 0) b[p.Bajt] ^= 0x01;
        TMemoryStream(b).SaveToFile(k / "b.sav");
        EXPECT_FALSE(o.WczytajPlikStanu(k / "b.sav", false, true)) << p.Uwaga;
        EXPECT_EQ(Zapis([&](TStream& s) { o.FMNEG->ZapisStanu(s); }), pulpit) << p.Uwaga;
        EXPECT_EQ(Zapis([&](TStream& s) { o.FSRK->ZapisStanu(s); }), model) << p.Uwaga;
        EXPECT_EQ(o.ZwrPolozenie, polozenie) << p.Uwaga;
        EXPECT_TRUE(m.FStanZW(z).KnP) << p.Uwaga;
        ShowQueuedMsgBoxes();
        okienka.Okienka.clear();
    }
    // The untouched file loads.
    ASSERT_TRUE(o.WczytajPlikStanu(k / "a.sav", false, true));
    EXPECT_TRUE(m.FStanZW(z).KnM);
}

TEST_F(RouteDeskSessionTest, LocalControlAreasReachTheFieldAndTheViewThrowsTheirPointsThroughTheDesk) {
    // Points 1 form a local-control area of their own.
    Katalog([](TOUArrayOfString& Linie) {
        for (std::string& l : Linie) {
            if (l.rfind("mzw 1 ", 0) == 0) l += " ln=w";
        }
    });
    TOknoGlowne& o = Uruchom(k.Path(), {"-p", kPost});
    ASSERT_NE(o.FMNEG, nullptr);
    TMZG& m = o.FMNEG->GetMZG();
    TSRK& srk = *o.FSRK;
    const int32_t z = m.FNrZW("1");
    const int32_t r = m.FNrRejonMan("1");
    ASSERT_GE(r, 0);
    const int32_t zs = srk.NrZwr("1");
    ASSERT_TRUE(o.FPSTeren->OnZWSterLn);

    // Outside a switched-on area the view's control throws nothing.
    o.FPSTeren->OnZWSterLn(o.FPSTeren.get(), zs, false, false, true);
    Kroki(10000);
    EXPECT_FALSE(WMinusie("1"));
    EXPECT_EQ(srk.LnZwr(zs), 0);

    // The area switched on: the field's points show local control and the
    // view throws them.
    ASSERT_TRUE(m.UstawRejonMan(r, true, "-", false));
    Kroki(600);
    EXPECT_EQ(srk.LnZwr(zs), 1);
    o.FPSTeren->OnZWSterLn(o.FPSTeren.get(), zs, false, false, true);
    Kroki(10000);
    EXPECT_TRUE(WMinusie("1"));
    EXPECT_TRUE(m.FStanZW(z).KnM);
    // Switched off: the local control ends.
    ASSERT_TRUE(m.UstawRejonMan(r, false, "-", false));
    Kroki(600);
    EXPECT_EQ(srk.LnZwr(zs), 0);

    // Another desk's event, a name the field lacks and an element the
    // schema lacks change nothing.
    o.sMNEGZWZmianaLn(nullptr, z, true);
    EXPECT_EQ(srk.LnZwr(zs), 0);
    o.sMNEGZWZmianaLn(o.FMNEG.get(), m.FLiczbaZW(), true);
    o.sPSTerenZWSterLn(srk.LiczbaZwr(), false, true, false);
    // The derailer wk4 by its own list.
    const int32_t wk = srk.NrWk("wk4");
    ASSERT_GE(wk, 0);
    o.sMNEGZWZmianaLn(o.FMNEG.get(), m.FNrZW("wk4"), true);
    EXPECT_EQ(srk.LnWk(wk), 1);
}

TEST_F(RouteDeskSessionTest, TheConsolesMZGViewDrawsTheRouteDesksSchema) {
    TOknoGlowne& o = Demo();
    ASSERT_TRUE(o.FKonsola->OnDebugViewDrawRequest);
    TOUCanvas bmp(64, 64);
    o.FKonsola->OnDebugViewDrawRequest(o.FKonsola.get(), "MZG", bmp, 240, -50, true);
    o.FKonsola->OnDebugViewDrawRequest(o.FKonsola.get(), "BLin", bmp, 0, 0, false);
    using R = TWidokTestowy::TRysunekMZG;
    EXPECT_EQ(widok.RysowaneMZG, (std::vector<R>{{o.FMNEG.get(), 10, -2, 24, true}}));
    EXPECT_EQ(widok.RysowaneBlokady, (std::vector<int32_t>{-1}));
    // A post with the table desk has no such view.
    widok.RysowaneMZG.clear();
    okno.reset();
    OUORSCloseAll();
    TOknoGlowne& t = Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
    t.FKonsola->OnDebugViewDrawRequest(t.FKonsola.get(), "MZG", bmp, 0, 0, false);
    EXPECT_TRUE(widok.RysowaneMZG.empty());
}

TEST_F(RouteDeskSessionTest, AppZprzejHoldsTheCrossingClosedFor32SecondsOfSimulatedTime) {
    TOknoGlowne& o = Demo();
    TPulpit& p = o.FMNEG->PulpitNast();
    std::vector<int32_t> zrg;
    for (int32_t b = 0; b < p.LiczbaPrz(); ++b) {
        if (p.NazwaPrz(b).find("_zrg") != std::string::npos) zrg.push_back(b);
    }
    ASSERT_FALSE(zrg.empty());
    const auto wcisniete = [&] {
        for (const int32_t b : zrg) {
            if (p.StanZdalny(b) != 1) return false;
        }
        return true;
    };
    ConsoleSendCommand("APP", "zprzej");
    o.tmTimerKomTimer();
    EXPECT_TRUE(wcisniete());
    EXPECT_EQ(o.OdliczanieZrg, 32000);
    // The time stopped: they stay pressed however long it stands.
    o.UstawTempo(0.0f);
    for (int32_t i = 0; i < 200; ++i) Krok(300);
    EXPECT_TRUE(wcisniete());
    EXPECT_EQ(o.OdliczanieZrg, 32000);
    // Running again: the crossing closes, and the buttons are released
    // once 32 s of simulated time have run.
    o.UstawTempo(1.0f);
    Kroki(31500);
    EXPECT_TRUE(wcisniete());
    EXPECT_EQ(o.FStanyElem[5][0], 1);
    EXPECT_GT(o.CzasZamknieciaPrzej[0], 0);
    Kroki(600);
    for (const int32_t b : zrg) EXPECT_EQ(p.StanZdalny(b), 0) << p.NazwaPrz(b);
    EXPECT_EQ(o.OdliczanieZrg, 0);
}

}  // namespace

}  // namespace route_desk_session_test
