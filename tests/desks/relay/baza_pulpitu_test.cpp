// The relay desk base without windows or pictures: the device archive check,
// the change of scale (metrics, plate types, layouts), lamps by name, the
// step, and the plate, cap and label handling of the desk's mouse and menu
// against a recording window.

#include "desks/relay/baza_pulpitu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/stream.h"
#include "core/utils.h"
#include "tests/desks/relay/pulpit_wspolne.h"
#include "tests/support/temp_dir.h"

namespace baza_pulpitu_test {

namespace {

TOUArrayOfByte B(const std::string& s) { return TOUArrayOfByte(s.begin(), s.end()); }

void Zapisz(const std::string& Plik, const TOUArrayOfByte& Dane)
{
    TMemoryStream s(Dane);
    s.SaveToFile(Plik);
}

// Records what the base asks of its window; the text dialog answers with
// the text it is given.
class TOknoZapis : public TMNBazPWidok {
public:
    std::vector<std::string> Wywolania;
    std::string Odpowiedz;
    bool Zatwierdz = true;
    int32_t Pozycja = 0;

    void PokazMenu(int32_t X, int32_t Y, bool Dodaj, bool Kapturek, bool Usun) override
    {
        Wywolania.push_back("Menu " + std::to_string(X) + "," + std::to_string(Y) + " " + (Dodaj ? "D" : "-") +
                            (Kapturek ? "K" : "-") + (Usun ? "U" : "-"));
    }
    bool PytajOpis(int32_t, int32_t, TMNBazPOpis& Opis) override
    {
        Wywolania.push_back("Opis " + Opis.Tekst);
        Opis.Tekst = Odpowiedz;
        return Zatwierdz;
    }
    void FokusPrzewijania() override { Wywolania.push_back("Fokus"); }
    int32_t PozycjaPrzewijania() const override { return Pozycja; }
};

// A post "Test" in a temporary folder: its station archive with the desk
// pictures for scales 1, 1.5 and 2 (2 with its own layout), the base layout
// and the device archive under GAppDir + "app".
class BazaPulpitu : public ::testing::Test {
protected:
    static constexpr const char* UkladBazowy =
        "button -101 -51 0 0 0 0 A\n"
        "button 4 7 0 0 0 0 B\n"
        "kn -201 -51 0 0 0 K\n"
        "sz -301 -51 0 0 0 S\n"
        "dzwg 400 40 20 20 D\n"
        "anim 500 40 10 10 0 0 2 0 0 X\n";

    void SetUp() override
    {
        appDir = GAppDir;
        tylkoArchiwa = OUORSArchiveOnly;
        GAppDir = dir.Path() + "/";
        std::filesystem::create_directories(dir / "app");
        std::filesystem::create_directories(dir / "post");
        Zapisz(dir / "app/ac20.ors", OUORSBuild({{"AC20LK.bmp", B("x")}}, "AC20/test"));
        Zapisz(dir / "post/Test.ors",
               OUORSBuild({{"Test.bmp", B("x")},
                           {"Test15.bmp", B("x")},
                           {"Test2.png", B("x")},
                           {"Test.spp", B(UkladBazowy)},
                           {"Test2.spp", B("button -11 -11 0 0 0 0 A\nbutton 1 1 0 0 0 0 B\n")}},
                          "POST/Test"));
        MNBazPPlatforma().Okno = [this](TMNBazP&) -> std::unique_ptr<TMNBazPWidok> {
            auto o = std::make_unique<TOknoZapis>();
            okno = o.get();
            return o;
        };
    }
    void TearDown() override
    {
        MNBazPPlatforma() = {};
        GAppDir = appDir;
        OUORSArchiveOnly = tylkoArchiwa;
        SetKeyStateProvider(nullptr);
    }
    // A base on the post, its base layout read.
    std::unique_ptr<TMNBazP> Baza()
    {
        auto b = std::make_unique<TMNBazP>();
        b->PlikPostu = dir / "post/Test";
        b->PulpitNast().UstawRozmiar(800, 600);
        b->PulpitNast().WczytajUklad(Linie(UkladBazowy), "", false, false, 0, 0);
        okno->Wywolania.clear();
        return b;
    }
    std::vector<std::string> Zabierz()
    {
        std::vector<std::string> w;
        w.swap(okno->Wywolania);
        return w;
    }

    TempDir dir;
    std::string appDir;
    bool tylkoArchiwa = false;
    TOknoZapis* okno = nullptr;
};

TEST_F(BazaPulpitu, DeviceArchiveCheckWhenOnlyArchivesCount)
{
    OUORSArchiveOnly = true;
    EXPECT_NO_THROW(TMNBazP());
    struct TPrzypadek {
        const char* Opis;
        TOUArrayOfByte Dane;
        const char* Blad;
    };
    TOUArrayOfByte zepsute = OUORSBuild({{"a", B("x")}}, "AC20/test");
    zepsute[5] ^= 1;
    const TPrzypadek przypadki[] = {
        {"another family's archive", OUORSBuild({{"a", B("x")}}, "ERP/ORVA-KT"), "Niepoprawny plik ac20.ors"},
        {"a damaged archive", zepsute, "Niepoprawny plik ac20.ors"},
    };
    for (const TPrzypadek& c : przypadki) {
        Zapisz(dir / "app/ac20.ors", c.Dane);
        try {
            TMNBazP b;
            ADD_FAILURE() << c.Opis;
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), c.Blad) << c.Opis;
        }
    }
    std::filesystem::remove(dir / "app/ac20.ors");
    EXPECT_THROW(
        {
            try {
                TMNBazP b;
            } catch (const EORVAError& e) {
                EXPECT_STREQ(e.what(), "Brak pliku ac20.ors");
                throw;
            }
        },
        EORVAError);
    // Loose files allowed: no check.
    OUORSArchiveOnly = false;
    EXPECT_NO_THROW(TMNBazP());
}

TEST_F(BazaPulpitu, ScaleChanges)
{
    auto b = Baza();
    TPulpit& p = b->PulpitNast();
    p.WymusPrz(0, PozWcisniety);
    p.DodajTabl(300, 300, 1);
    // Not one of the four scales, the current scale, or no picture for it:
    // nothing changes.
    for (float s : {1.25f, 1.0f, 0.75f}) {
        b->UstawSkale(s);
        EXPECT_EQ(p.Skala, 1.0f) << s;
        EXPECT_EQ(p.Metryki().KrokSiatki, 38) << s;
    }
    // 1.5 without a layout of its own: the base layout multiplied; states,
    // plates stay; metrics and plate types of the scale.
    b->UstawSkale(1.5f);
    EXPECT_EQ(p.Skala, 1.5f);
    EXPECT_EQ(p.Metryki().Tablica(), SkalaPulpitu(1.5f)->Metryki);
    ASSERT_EQ(p.TypyTabl().size(), 13u);
    EXPECT_EQ(p.TypyTabl()[3].Szer, 142);
    EXPECT_EQ(p.TypyTabl()[3].ZrX, 3 * 142);
    EXPECT_EQ(p.TypyTabl()[3].HakX, 18);
    EXPECT_EQ(p.TypyTabl()[12].ZrY, 3 * 16);
    EXPECT_EQ(p.TypyTabl()[12].ZrX, 1278);
    int32_t cx = 0, cy = 0;
    p.SrodekPrz(0, cx, cy);
    EXPECT_EQ(cx, 151);  // -101 * 1.5 = -151.5 -> -152
    p.SrodekPrz(1, cx, cy);
    EXPECT_EQ(cx, 57 + 13 + 15);  // grid (4, 7) by the metrics of 1.5
    EXPECT_EQ(p.Wihajstry()[0].X, 600);
    EXPECT_TRUE(p.Przyciski()[0].ZdalWcisn);
    EXPECT_EQ(p.Tabliczki()[0].X, 450 - 71 + 1);  // the anchor stays at scale 1
    EXPECT_EQ(b->PlikPodswSz, "app/AC20SZ15");
    // 2 with its own layout: taken as written.
    b->UstawSkale(2.0f);
    EXPECT_EQ(p.Skala, 2.0f);
    p.SrodekPrz(0, cx, cy);
    EXPECT_EQ(cx, 10);
    EXPECT_EQ(b->PlikPodswSz, "app/AC20SZ2");
    // Back to 1.
    b->UstawSkale(1.0f);
    p.SrodekPrz(0, cx, cy);
    EXPECT_EQ(cx, 100);
    EXPECT_EQ(p.Metryki().Tablica(), TPtMetryki{}.Tablica());
}

TEST_F(BazaPulpitu, TheScaleCalled075IsStored07633AndRepeats)
{
    Zapisz(dir / "post/Test.ors", OUORSBuild({{"Test075.bmp", B("x")}, {"Test.spp", B(UkladBazowy)}}, "POST/Test"));
    auto b = Baza();
    TPulpit& p = b->PulpitNast();
    b->UstawSkale(0.75f);
    EXPECT_EQ(p.Skala, 0.7633f);
    EXPECT_EQ(p.Metryki().KrokSiatki, 29);
    EXPECT_EQ(p.TypyTabl()[0].Szer, 71);
    // A second 0.75 runs the whole change again (0.75 is not 0.7633).
    p.UstawMetryki(TPtMetryki{});
    b->UstawSkale(0.75f);
    EXPECT_EQ(p.Metryki().KrokSiatki, 29);
    // Loose files count where allowed.
    Zapisz(dir / "post/Test2.bmp", B("x"));
    b->UstawSkale(2.0f);
    EXPECT_EQ(p.Skala, 2.0f);
    OUORSArchiveOnly = true;
    std::filesystem::remove(dir / "post/Test.ors");
    Zapisz(dir / "post/Test15.png", B("x"));
    b->UstawSkale(1.5f);
    EXPECT_EQ(p.Skala, 2.0f);
}

TEST_F(BazaPulpitu, AddOnsAndLampsByName)
{
    auto b = Baza();
    EXPECT_EQ(b->DodajDodatki("_dod"), 0);  // no add-on picture
    TPulpit& p = b->PulpitNast();
    p.WczytajUklad(Linie("sz 1 1 0 0 0 S\nkn 2 2 0 1 0 S\nkn 3 3 0 1 0 K\nkn 4 4 0 1 0 D\nkn 5 5 0 1 0 D"), "",
                   false, false, 0, 0);
    b->UstawLampe("S", true, false);  // the slot lamp of the name first
    EXPECT_EQ(p.Szczeliny()[0].Stan, 1);
    EXPECT_EQ(p.Kontrolki()[0].Kod, 2);
    b->UstawLampe("S", true, true);
    EXPECT_TRUE(p.MigaSz(0));
    b->UstawLampe("S", false, false);
    EXPECT_EQ(p.Szczeliny()[0].Stan, 0);
    b->UstawLampe("K", true, false);
    EXPECT_EQ(p.Kontrolki()[1].Kod, 3);
    b->UstawLampe("K", false, true);  // blinking wins over on
    EXPECT_TRUE(p.MigaKn(1));
    b->UstawLampe("D", true, false);  // ambiguous: nothing
    EXPECT_EQ(p.Kontrolki()[2].Kod, 2);
}

TEST_F(BazaPulpitu, StepReleasesButtonsAndFocusesAfterScrolling)
{
    auto b = Baza();
    TPulpit& p = b->PulpitNast();
    p.WymusPrz(0, PozWcisniety);
    b->Krok(10, 10, 0);
    EXPECT_TRUE(p.PrzWcisniety(0));
    b->ZwolnijPrzyciski = true;
    b->Krok(10, 10, 0);
    EXPECT_FALSE(b->ZwolnijPrzyciski);
    EXPECT_EQ(p.Przyciski()[0].StanZatrz, PozWcisniety);  // released, kept for the queries
    EXPECT_TRUE(Zabierz().empty());
    okno->Pozycja = 40;
    b->Krok(10, 10, 0);
    b->Krok(10, 10, 0);
    EXPECT_EQ(Zabierz(), std::vector<std::string>{"Fokus"});
    EXPECT_EQ(b->OstPozPrzewijania, 40);
    int32_t tablica = 0;
    b->OnTablica = [&tablica](TMNBazP*) { ++tablica; };
    b->KlikTablicy();
    EXPECT_EQ(tablica, 1);
}

TEST_F(BazaPulpitu, TheMenuOpensOnlyWhereItShould)
{
    auto b = Baza();
    TPulpit& p = b->PulpitNast();
    struct TPrzypadek {
        const char* Opis;
        int32_t x, y;
        bool K;
        std::vector<std::string> Okno;
    };
    const TPrzypadek przypadki[] = {
        {"right click on a button without K: the desk pulls it", 100, 50, false, {"Fokus"}},
        {"with K held: the menu", 100, 50, true, {"Fokus", "Menu 100,50 DK-"}},
        {"on a lever: never", 405, 45, true, {"Fokus"}},
        {"on an animation", 505, 45, false, {"Fokus", "Menu 505,45 DK-"}},
        {"on the empty desk", 700, 500, false, {"Fokus", "Menu 700,500 DK-"}},
    };
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        SetKeyStateProvider([&c](int32_t k) -> int16_t { return c.K && k == KlawiszK ? int16_t(-128) : 0; });
        p.MyszDol(TPtMysz::Prawy, false, false, c.x, c.y);
        p.MyszGora(TPtMysz::Prawy, false, false, c.x, c.y);
        EXPECT_EQ(Zabierz(), c.Okno);
    }
    // Plate items add a plate of their type at the point, once per point.
    b->KlikMenu(MenuTabliczka + 4);
    b->KlikMenu(MenuTabliczka + 4);
    ASSERT_EQ(p.Tabliczki().size(), 1u);
    EXPECT_EQ(p.TypTabl(0), 4);
    // Over the plate the menu offers removing it.
    p.MyszDol(TPtMysz::Prawy, false, false, 700, 500);
    p.MyszGora(TPtMysz::Prawy, false, false, 700, 500);
    EXPECT_EQ(Zabierz().back(), "Menu 700,500 --U");
    b->KlikMenu(MenuUsun);
    EXPECT_TRUE(p.Tabliczki().empty());
    b->KlikMenu(0);  // a separator or the submenu head
    EXPECT_TRUE(p.Tabliczki().empty());
}

TEST_F(BazaPulpitu, CapsOnButtons)
{
    auto b = Baza();
    TPulpit& p = b->PulpitNast();
    // The menu item on a button caps it at once.
    b->KlikX = 100;
    b->KlikY = 50;
    b->KlikMenu(MenuKapturek);
    ASSERT_EQ(p.Tabliczki().size(), 1u);
    EXPECT_EQ(p.Tabliczki()[0].Kotw, KotwPrzycisk);
    EXPECT_EQ(p.TypTabl(0), 11);
    // Off a button: the cap mode; a left click on the empty desk ends it.
    b->KlikX = 700;
    b->KlikMenu(MenuKapturek);
    EXPECT_TRUE(b->TrybKapturka);
    EXPECT_FALSE(p.Obsluga);
    EXPECT_EQ(p.Kursor(), KursorPrzeciagania);
    p.MyszDol(TPtMysz::Lewy, false, false, 700, 500);
    p.MyszGora(TPtMysz::Lewy, false, false, 700, 500);
    EXPECT_FALSE(b->TrybKapturka);
    EXPECT_TRUE(p.Obsluga);
    EXPECT_EQ(p.Kursor(), KursorDomyslny);
    EXPECT_EQ(p.Tabliczki().size(), 1u);
    // The mode again, and a left click on button B: capped, not pressed.
    b->KlikMenu(MenuKapturek);
    int32_t bx = 0, by = 0;
    p.SrodekPrz(1, bx, by);
    p.MyszDol(TPtMysz::Lewy, false, false, bx, by);
    EXPECT_FALSE(p.Przyciski()[1].TrzWcisn);
    p.MyszGora(TPtMysz::Lewy, false, false, bx, by);
    ASSERT_EQ(p.Tabliczki().size(), 2u);
    EXPECT_EQ(p.Tabliczki()[1].KotwY, 1);
    // A cap is not dragged.
    p.MyszDol(TPtMysz::Lewy, false, false, bx, by);
    EXPECT_FALSE(b->CiagnieTabliczke);
    p.MyszGora(TPtMysz::Lewy, false, false, bx, by);
}

TEST_F(BazaPulpitu, DragsMoveOnRelease)
{
    auto b = Baza();
    TPulpit& p = b->PulpitNast();
    p.DodajTabl(600, 400, 2);
    p.DodajOpis(600, 400, "abc", 0xFFFFFF, 0, "Arial", 9, 3, false, false);
    // A label over a plate: the label is dragged.
    p.MyszDol(TPtMysz::Lewy, false, false, 600, 400);
    EXPECT_TRUE(b->CiagnieOpis);
    EXPECT_EQ(p.Kursor(), KursorPrzeciagania);
    p.MyszRuch(MyszLewyBit, 650, 420);
    EXPECT_EQ(p.Opisy()[0].Kotw, 600);  // nothing moves while the mouse moves
    p.MyszGora(TPtMysz::Lewy, false, false, 650, 420);
    EXPECT_EQ(p.Opisy()[0].Kotw, 650);
    EXPECT_EQ(p.Opisy()[0].KotwY, 420);
    EXPECT_EQ(p.Kursor(), KursorDomyslny);
    // The plate where the label was.
    p.MyszDol(TPtMysz::Lewy, false, false, 590, 410);
    EXPECT_TRUE(b->CiagnieTabliczke);
    p.MyszGora(TPtMysz::Lewy, false, false, 560, 390);
    EXPECT_EQ(p.Tabliczki()[0].Kotw, 570);
    EXPECT_EQ(p.Tabliczki()[0].KotwY, 380);
}

TEST_F(BazaPulpitu, OwnLabelsFromTheTextDialog)
{
    auto b = Baza();
    TPulpit& p = b->PulpitNast();
    b->KlikX = 300;
    b->KlikY = 200;
    // A backslash and n typed inside a line stay two characters; typed
    // lines become label lines.
    okno->Odpowiedz = "a\\nb\r\ncd";
    b->KlikMenu(MenuWlasnyOpis);
    EXPECT_TRUE(b->OpisZatwierdzony);
    ASSERT_EQ(p.Opisy().size(), 1u);
    EXPECT_EQ(p.Opisy()[0].Wiersze, (TOUArrayOfString{"a\\ nb", "cd"}));
    EXPECT_EQ(p.Opisy()[0].Czcionka, "Arial");
    EXPECT_EQ(p.Opisy()[0].RozmCz, 9);
    EXPECT_EQ(p.Opisy()[0].Margines, 3);
    // Cancelled, or empty: nothing added; the dialog keeps its text.
    okno->Zatwierdz = false;
    okno->Odpowiedz = "x";
    b->KlikMenu(MenuWlasnyOpis);
    okno->Zatwierdz = true;
    okno->Odpowiedz = "";
    b->KlikMenu(MenuWlasnyOpis);
    EXPECT_EQ(p.Opisy().size(), 1u);
    const auto w = Zabierz();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[2], "Opis x");
    // Removing a one-line label gives its text back to the dialog.
    p.DodajOpis(500, 300, "jeden", 0, 0xFFFFFF, "Arial", 9, 3, false, true);
    p.MyszDol(TPtMysz::Prawy, false, false, 500, 300);
    p.MyszGora(TPtMysz::Prawy, false, false, 500, 300);
    b->KlikMenu(MenuUsun);
    EXPECT_EQ(b->Opis.Tekst, "jeden");
    EXPECT_EQ(p.Opisy().size(), 1u);
}

}  // namespace

}  // namespace baza_pulpitu_test
