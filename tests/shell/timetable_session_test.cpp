// The timetable in the session of the demo post: the timetable read from
// "roz/" with the posts and aliases it knows, the missing file, the extract
// and the dispatcher support made with it, the extra trains linked to the
// neighbour lines, the planned starts of the step and the run-time trains
// and extra-train numbers in the saved state; the fault list, the repair
// crew and the written orders with their settings, menu commands and
// statistics.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/stream.h"
#include "core/utils.h"
#include "tests/shell/shell_support.h"
#include "timetable/mroz.h"
#include "timetable/mroz_formy.h"

namespace timetable_session_test {

// The demo timetable's start date ("ddatap"), a Monday of its validity; the
// module manager makes it the date of an off-line start.
const int32_t kDataRozkladu = static_cast<int32_t>(EncodeDate(2024, 10, 7));

class TimetableSessionTest : public ShellTest {
protected:
    // The demo post with the demo timetable (or the one named), the
    // automatic windows on.
    TOknoGlowne& Sesja(const std::string& Rozklad = "Jarzebin.srj") {
        Katalog();
        TOknoGlowne& o = UruchomOffline(k.Path());
        o.Kontrolki().cbUKonfigPost = "Jarzebin_E";
        o.FRozklad = Rozklad;
        o.AutoOknoWRJ = true;
        o.AutoOknoSWDR = true;
        o.NadzorPociagow = true;
        o.btnUKonfigStartClick();
        o.FSRK->FOstatniTick = tick;
        o.UstawPozycjeTempa(2);
        return o;
    }
    // The program folder of the demo post with the demo timetable, made
    // once.
    void Katalog() {
        if (std::filesystem::exists(k / "roz")) return;
        KatalogDemo(k, "");
        std::filesystem::create_directories(k / "roz");
        std::filesystem::create_directories(k / "zapis");
        std::filesystem::copy_file(DaneDemo() + "roz/Jarzebin.srj", k / "roz/Jarzebin.srj");
    }
    TempDir k;
};

TEST_F(TimetableSessionTest, TheDemoTimetableKnowsThePostNeighboursAndAliases) {
    TOknoGlowne& o = Sesja();
    ASSERT_NE(o.FMRJ, nullptr);
    EXPECT_EQ(o.FRozklad, "Jarzebin.srj");
    EXPECT_GT(o.FMRJ->LiczbaTras(), 20);
    EXPECT_EQ(GSimDay, kDataRozkladu);
    EXPECT_EQ(o.FMRJ->Data(), kDataRozkladu);
    // Each pair of names is one post of the timetable.
    const std::pair<const char*, const char*> pary[] = {
        {"Jarzebin", "Jarzębin"}, {"Ol", "Olszanka"}, {"Bz", "Brzezie"}};
    for (const auto& [a, b] : pary) {
        EXPECT_GE(o.FMRJ->IndeksPostu(a), 0) << a;
        EXPECT_EQ(o.FMRJ->IndeksPostu(a), o.FMRJ->IndeksPostu(b)) << a << " / " << b;
        // The short name first, the full one second, as the editor's line
        // section names them: the extract's running times and the
        // automatic route setting go by the first, the stations of the
        // extract and the dispatcher support by the second.
        EXPECT_EQ(o.FMRJ->NazwaPostu(o.FMRJ->IndeksPostu(a), 0), a);
        EXPECT_EQ(o.FMRJ->NazwaPostu(o.FMRJ->IndeksPostu(a), 1), b);
    }
    const auto r31101 = std::find_if(o.FWRJ->Wiersze.begin(), o.FWRJ->Wiersze.end(),
                                     [](const TMRJWyciagElem& w) { return w.NumerPrzyj == "31101"; });
    ASSERT_NE(r31101, o.FWRJ->Wiersze.end());
    EXPECT_EQ(r31101->StacjaPocz, "Olszanka");
    EXPECT_EQ(r31101->StacjaKonc, "Brzezie");
    EXPECT_EQ(r31101->PostPoprz, "Ol");
    EXPECT_EQ(r31101->PostNast, "Bz");
    // The timetable's own alias groups join those of the post file.
    o.FMRJ->UstawAtrPliku("aliasy", "Xa, Xb;;Ya,Yb");
    o.FAliasy.push_back("Nowa Wieś, NW");
    o.RejestrujPostyRozkladu();
    EXPECT_GE(o.FMRJ->IndeksPostu("NW"), 0);
    EXPECT_EQ(o.FMRJ->IndeksPostu("NW"), o.FMRJ->IndeksPostu("Nowa Wieś"));
    EXPECT_EQ(o.FMRJ->IndeksPostu("Xb"), o.FMRJ->IndeksPostu("Xa"));
    EXPECT_EQ(o.FMRJ->IndeksPostu("Yb"), o.FMRJ->IndeksPostu("Ya"));
    EXPECT_NE(o.FMRJ->IndeksPostu("Xa"), o.FMRJ->IndeksPostu("Ya"));
    EXPECT_TRUE(std::find(o.FAliasy.begin(), o.FAliasy.end(), "Ya,Yb") != o.FAliasy.end());
}

TEST_F(TimetableSessionTest, TheExtractDispatcherSupportAndExtraTrainsWorkOnTheTimetable) {
    TOknoGlowne& o = Sesja();
    ASSERT_NE(o.FWRJ, nullptr);
    ASSERT_NE(o.FSWDR, nullptr);
    ASSERT_NE(o.FUruchPoc, nullptr);
    // The extract is the post's, refreshed in style 2 with the automatic
    // scale at least 1000 wide.
    TMRJWyciag wiersze;
    TOUArrayOfString przypisy;
    o.FMRJ->Wyciag("Jarzebin", wiersze, przypisy, "", 10, 10);
    ASSERT_FALSE(wiersze.empty());
    ASSERT_EQ(o.FWRJ->Wiersze.size(), wiersze.size());
    EXPECT_EQ(o.FWRJ->Wiersze.front().Trasa, wiersze.front().Trasa);
    EXPECT_EQ(o.FWRJ->LinieUwag, przypisy);
    EXPECT_EQ(o.FWRJ->Styl, 2);
    EXPECT_TRUE(o.FWRJ->SkalaAuto);
    EXPECT_EQ(o.FWRJ->MinSzerokosc, 1000);
    EXPECT_EQ(o.FWRJ->Komorki.size(), wiersze.size());
    // Without "postswdr" the dispatcher support has the own post alone.
    EXPECT_EQ(o.FPostySWDR, (TOUArrayOfString{"Jarzębin", "Jarzebin"}));
    EXPECT_EQ(o.FSWDR->FMRJ, o.FMRJ.get());
    EXPECT_TRUE(o.FSWDR->FSkonfigurowany);
    EXPECT_TRUE(o.FSWDR->FWprDoModelu);
    EXPECT_EQ(o.FSWDR->Okno().Caption, "VIVA - SWDR");
    // The extra trains find their neighbouring stations through the
    // neighbour lines.
    EXPECT_EQ(o.FUruchPoc->Rozklad, o.FMRJ.get());
    ASSERT_EQ(o.FUruchPoc->Przyslij.size(), 1u);
    EXPECT_EQ(o.FUruchPoc->Przyslij[0].NrPostR, o.FLPost->IndeksPostR("Olszanka"));
    const auto brzezie = std::find_if(o.FUruchPoc->Uruchom.begin(), o.FUruchPoc->Uruchom.end(),
                                      [](const TUPUruchom& u) { return u.Kierunek == "Brzezie"; });
    ASSERT_NE(brzezie, o.FUruchPoc->Uruchom.end());
    EXPECT_EQ(brzezie->NrPostR, o.FLPost->IndeksPostR("Brzezie"));
    ASSERT_NE(o.FUruchPoc->Linie, nullptr);
    TUPStacja* olszanka = o.FUruchPoc->Linie->PostR(o.FUruchPoc->Przyslij[0].NrPostR);
    ASSERT_NE(olszanka, nullptr);
    EXPECT_EQ(olszanka, o.FUruchPoc->Linie->PostR(o.FUruchPoc->Przyslij[0].NrPostR)) << "one object per station";
    EXPECT_EQ(olszanka->IndeksToru("1"), o.FLPost->PostR(o.FUruchPoc->Przyslij[0].NrPostR)->IndeksToru("1"));
    EXPECT_EQ(o.FUruchPoc->Linie->PostR(99), nullptr);
}

TEST_F(TimetableSessionTest, AMissingTimetableIsLoggedAndTheSessionRunsWithout) {
    TOknoGlowne& o = Sesja("x.srj");
    const std::vector<std::string> wpisy = Wpisy("ORVA-KT");
    EXPECT_TRUE(std::find(wpisy.begin(), wpisy.end(), "Uwaga: nie znaleziono pliku RJ \"x.srj\"") != wpisy.end());
    EXPECT_EQ(o.FRozklad, "");
    ASSERT_NE(o.FMRJ, nullptr);
    EXPECT_EQ(o.FMRJ->LiczbaTras(), 0);
    EXPECT_TRUE(o.FWRJ->Wiersze.empty());
    Krok(1000);
    EXPECT_GT(o.FSRK->Czas(), 0.0);
}

TEST_F(TimetableSessionTest, ATimetableNotReadWholeIsLoggedAndARefusedOneIsNone) {
    // The demo timetable with a line that lost its fields, cut off in the
    // middle of its last line.
    Katalog();
    TMemoryStream demo;
    demo.LoadFromFile(DaneDemo() + "roz/Jarzebin.srj");
    std::string tekst(demo.Bytes().begin(), demo.Bytes().end());
    tekst.insert(tekst.find("pociag\t31102"), "Jarz\r\n");
    tekst.resize(tekst.size() - 4);
    const auto wiersz = [&](std::size_t Pozycja) {
        const auto koniec = tekst.begin() + static_cast<std::ptrdiff_t>(Pozycja);
        return std::to_string(std::count(tekst.begin(), koniec, '\n') + 1);
    };
    std::ofstream(k / "roz/uciety.srj", std::ios::binary) << tekst;
    std::ofstream(k / "roz/obraz.srj", std::ios::binary) << std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);

    TOknoGlowne& o = Sesja("uciety.srj");
    EXPECT_EQ(Wpisy("ORVA-KT"),
              (std::vector<std::string>{
                  "Uwaga: plik RJ \"uciety.srj\" wczytany nie w całości, wierszy pominiętych lub odczytanych "
                  "niepełnie: 2",
                  "Uwaga: plik RJ \"uciety.srj\", wiersz " + wiersz(tekst.find("Jarz\r\n")) +
                      ": pominięty: tylko jedno pole \"Jarz\"",
                  "Uwaga: plik RJ \"uciety.srj\", wiersz " + wiersz(tekst.size()) +
                      ": plik kończy się bez znaku końca wiersza, ostatni wiersz mógł zostać ucięty"}));
    EXPECT_EQ(o.FRozklad, "uciety.srj");
    EXPECT_EQ(o.FMRJ->LiczbaTras(), 24) << "what was read is the timetable";

    okno.reset();
    LogClear();
    TOknoGlowne& p = Sesja("obraz.srj");
    EXPECT_EQ(Wpisy("ORVA-KT"), std::vector<std::string>{"Uwaga: odrzucono plik RJ \"obraz.srj\": wiersz 1: plik "
                                                         "nie jest plikiem tekstowym (tekst niezgodny z kodowaniem "
                                                         "UTF-8)"});
    EXPECT_EQ(p.FRozklad, "");
    EXPECT_EQ(p.FMRJ->LiczbaTras(), 0);
    Krok(1000);
    EXPECT_GT(p.FSRK->Czas(), 0.0) << "the session runs without a timetable";

    // Two faults of one line count as one line.
    okno.reset();
    LogClear();
    std::ofstream(k / "roz/dwa.srj", std::ios::binary) << "wersja mrj 1 utf8 tab 0\npociag\t1\nA\tabc\txyz\n";
    Sesja("dwa.srj");
    const std::vector<std::string> wpisy = Wpisy("ORVA-KT");
    ASSERT_EQ(wpisy.size(), 3u);
    EXPECT_EQ(wpisy[0], "Uwaga: plik RJ \"dwa.srj\" wczytany nie w całości, wierszy pominiętych lub odczytanych "
                        "niepełnie: 1");
}

TEST_F(TimetableSessionTest, TheStepOffersPlannedStartsAndTheStateKeepsRunTimeTrains) {
    TOknoGlowne& o = Sesja();
    // The planned starts come with the step: the clock is set a few seconds
    // before the start of the first train from Olszanka (its departure less
    // its lead), and the steps run past it: the neighbour lines start it.
    // The test listens in front of their handler.
    const int32_t olszanka = o.FMRJ->IndeksPostu("Olszanka");
    double start = 10.0;
    int32_t trasa = -1;
    for (int32_t n = 0; n < o.FMRJ->LiczbaTras(); ++n) {
        const TMRJTrasa& t = o.FMRJ->Trasy()[static_cast<std::size_t>(n)];
        if (t.Punkty.empty() || t.Punkty[0].Post != olszanka || !o.FMRJ->Kursuje(n, 0)) continue;
        const double s = t.Punkty[0].Odj - (t.WypZDur >= 0 ? t.WypZDur : 120.0 / 1440);
        if (s > 0.01 && s < start) {
            start = s;
            trasa = n;
        }
    }
    ASSERT_GE(trasa, 0);
    ASSERT_TRUE(o.FMRJ->OnUruchomPlan) << "the neighbour lines take the planned starts";
    std::vector<std::pair<int32_t, int32_t>> starty;
    o.FMRJ->OnUruchomPlan = [&starty, dalej = o.FMRJ->OnUruchomPlan](TMRJ* m, int32_t nt, int32_t du, float w) {
        starty.emplace_back(nt, du);
        dalej(m, nt, du, w);
    };
    o.UstawCzasStartu(start - 3.0 / 86400);
    o.ZapiszPlikStanu(k / "zapis/przed.sav");
    ASSERT_EQ(o.FMRJ->LiczbaPociagow(), 0);
    for (int32_t i = 0; i < 20 && starty.empty(); ++i) Krok(1000);
    ASSERT_FALSE(starty.empty());
    EXPECT_EQ(starty.front(), std::make_pair(trasa, 0));
    // The neighbour lines ran it.
    ASSERT_GE(o.FMRJ->IndeksPociagu(trasa, 0), 0);
    const int32_t pociagi = o.FMRJ->LiczbaPociagow();

    o.FUruchPoc->Numery = {"70001"};
    o.ZapiszPlikStanu(k / "zapis/po.sav");
    ASSERT_TRUE(o.WczytajPlikStanu(k / "zapis/przed.sav", false, false));
    EXPECT_EQ(o.FMRJ->LiczbaPociagow(), 0);
    EXPECT_TRUE(o.FUruchPoc->Numery.empty());
    ASSERT_TRUE(o.WczytajPlikStanu(k / "zapis/po.sav", false, false));
    EXPECT_EQ(o.FMRJ->LiczbaPociagow(), pociagi);
    EXPECT_GE(o.FMRJ->IndeksPociagu(trasa, 0), 0);
    EXPECT_EQ(o.FUruchPoc->Numery, TOUArrayOfString{"70001"});
}

TEST_F(TimetableSessionTest, SettingsMenuAndOrdersReachTheFaultListCrewExtraTrainsAndRecorder) {
    TOknoGlowne& o = Sesja();
    ASSERT_NE(o.FLUst, nullptr);
    ASSERT_NE(o.FUsuwUst, nullptr);
    EXPECT_TRUE(o.FLUst->WersjaP);
    EXPECT_EQ(o.FUsuwUst->ListaUst, o.FLUst.get());
    EXPECT_EQ(o.FUsuwUst->PulpitPost, &o.FMNET->PulpitNast()) << "the crew restores the relay desk's seals";
    // The settings: the fault rate (none while a start file is made), the
    // crew's immediate repairs, the orders' dispatcher.
    o.FPUstaw->Usterki = 0.5f;
    o.FPUstaw->BezZwUU = true;
    o.FPUstaw->Nazwisko = "Nowak";
    o.sPUstawZmiana();
    EXPECT_DOUBLE_EQ(o.FLUst->Czestosc(), 0.5);
    EXPECT_TRUE(o.FUsuwUst->UsuwBezzwl);
    EXPECT_EQ(o.FMRoz->NazwiskoDR, "Nowak");
    o.TrybPlikuStartowego = true;
    o.sPUstawZmiana();
    EXPECT_DOUBLE_EQ(o.FLUst->Czestosc(), 0.0);
    // The menu commands of the extra trains and of the forced defect.
    const std::pair<int32_t, const char*> przyslij[] = {{21, "loke"}, {22, "loks"}, {23, "drez"}, {24, "siec"}};
    for (const auto& [tag, rodzaj] : przyslij) {
        o.MenuKlik(tag);
        EXPECT_EQ(o.FUruchPoc->RodzajPokaz, rodzaj) << tag;
    }
    EXPECT_FALSE(o.WymuszonyDefekt);
    o.MenuKlik(13);
    EXPECT_TRUE(o.WymuszonyDefekt);
    // Each delivered order counts under its own key.
    o.FMRoz->OnWyslanoRozO(o.FMRoz.get());
    o.FMRoz->OnWyslanoRozN(o.FMRoz.get());
    o.FMRoz->OnWyslanoRozN(o.FMRoz.get());
    EXPECT_EQ(o.FRejStat->Liczba(TRejStat::KluczRozkazO), 1);
    EXPECT_EQ(o.FRejStat->Liczba(TRejStat::KluczRozkazS), 0);
    EXPECT_EQ(o.FRejStat->Liczba(TRejStat::KluczRozkazN), 2);
}

TEST_F(TimetableSessionTest, AnOrderFromTheViewIsArchivedWithTheSimulatedDateAndTime) {
    TOknoGlowne& o = Sesja();
    ASSERT_NE(o.FMRoz, nullptr);
    ASSERT_NE(o.FPSTeren, nullptr);
    TSRK& m = *o.FSRK;
    // 09:33 on the timetable's Monday, and a train standing on track 1.
    m.UstawCzas((9 * 60 + 33) / 1440.0);
    int32_t t1 = -1;
    for (std::size_t i = 0; i < m.FOdc.size(); ++i) {
        if (m.FOdc[i]->Nazwa == "t1") t1 = static_cast<int32_t>(i);
    }
    ASSERT_GE(t1, 0);
    const int32_t poc = m.FUtworzPoc("Os 1", "SM42,3,1", "", "", t1, 200.0f, false, true, false, 0.0f, 0.0f, -1.0f);
    ASSERT_GE(poc, 0);
    o.FMRoz->PokazFormeS = [](TFormRozS& f) {
        f.edtSem = "C1";
        f.btnOKClick();
    };
    // The dispatcher's right click on the train in a view window, then
    // "Rozkaz pisemny "S"...", filled in and confirmed.
    double x = 0.0;
    double y = 0.0;
    m.PolozeniePoc(x, y, poc, 4);
    TOUView w;
    w.CX = x;
    w.CY = y;
    w.Zoom = 5.0f;
    const int32_t okno = o.FPSTeren->NoweOkno(w, 5);
    o.FPSTeren->Okno(okno)->ObrazSzer = 800;
    o.FPSTeren->Okno(okno)->ObrazWys = 600;
    o.FPSTeren->MenuObiektu(okno, TPSTeren::TPrzycisk::Prawy, 400, 300);
    const int32_t nr = o.FMRoz->NrRozS;
    o.FPSTeren->sMenuClick(133);
    EXPECT_EQ(o.FMRoz->lbArch(),
              TOUArrayOfString{"R-305/" + std::to_string(nr) + " dla poc. Os 1, 07.10.2024 09:33"});
}

}  // namespace timetable_session_test
