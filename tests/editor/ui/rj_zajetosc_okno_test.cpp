// The page "Wykres zajętości torów" offscreen on the demo timetable with its
// track lists: the demo post's rows scaled and drawn with the trains, a pan,
// a Ctrl-click selecting (the list's row follows), a Ctrl-drag from track 1
// to track 2, the track lists saved, read and edited in their dialogs, and
// the page's image.

#include "editor/ui/rj_okno.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSize>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/utils.h"
#include "editor/tod_pliki.h"
#include "editor/ui/rj_dialogi_tory.h"
#include "editor/ui/rj_dialogi_wykres.h"
#include "tests/editor/support/rj_okno_demo.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"

namespace rj_zajetosc_okno_test {

std::string S(const QString& t) { return t.toStdString(); }

class RJZajetoscOkno : public RJOknoDemo {
protected:
    void SetUp() override { Otworz({"Jarzebin.srj", "Jarzebin.owr", "Jarzebin.owt"}, 3, Hm(8, 30)); }

    // The bar of that train on that station row (the middle of its rectangle).
    TPoint Belka(const std::string& Numer, const std::string& Tor)
    {
        for (const TTODDrawnTrain& t : o->WykresTor.DrawnTrains) {
            if (t.Text == Numer && o->WykresTor.Tracks[static_cast<std::size_t>(t.Row)].Track == Tor)
                return {(t.HitRect.Left + t.HitRect.Right) / 2, (t.HitRect.Top + t.HitRect.Bottom) / 2};
        }
        ADD_FAILURE() << Numer << " " << Tor;
        return {};
    }
    int32_t Wiersz(const std::string& Tor)
    {
        for (const TTODDrawnTrack& t : o->WykresTor.DrawnTracks) {
            if (t.Track == Tor) return (t.Top + t.Bottom) / 2;
        }
        ADD_FAILURE() << Tor;
        return 0;
    }
};

TEST_F(RJZajetoscOkno, TheDemoPostsTracksComeWithTheTimetable)
{
    EXPECT_EQ(o->PlikTorow, k / "Jarzebin.owt");
    ASSERT_EQ(o->PostyWykrTor.size(), 1u);
    EXPECT_EQ(o->PostyWykrTor[0].Abbrev, "Jr");
    EXPECT_EQ(S(o->cbWykrTorPost->currentText()), "Jarzębin");
    ASSERT_EQ(o->ToryWykrTor.size(), 6u);
    EXPECT_FLOAT_EQ(o->ToryWykrTor[0].Row, 1.0f / 7.0f) << "rows 1 to 6 divided by 1 + 6";
    EXPECT_FLOAT_EQ(o->PostyWykrTor[0].Tracks[0].Row, 1.0f) << "the post keeps its own rows";
    EXPECT_EQ(o->WykresTor.DrawnTracks.size(), 6u);
    EXPECT_FALSE(o->WykresTor.UndefinedTracks);
    // 31103 from Olszanka stands on track 1 from 08:27 to 08:30.
    const TPoint b = Belka("31103", "1");
    EXPECT_EQ(o->BmpWykresTor.Pixels(b.X, Wiersz("1")), 0x000000);
    EXPECT_EQ(o->BmpWykresTor.Width(), o->pbxWykresTor->width());
}

TEST_F(RJZajetoscOkno, ADragPansAndACtrlClickSelects)
{
    const double s0 = o->CzasSrodka;
    o->pbxWykresTorMouseDown(600, 300);
    o->pbxWykresTorMouseUp(500, 300, false);
    EXPECT_NEAR(o->CzasSrodka, s0 + 100.0 / (o->Skala * 24.0), 1e-9);
    o->CzasSrodka = s0;
    o->OdswiezWykres(false, -1, -1);

    const TPoint b = Belka("31103", "1");
    o->pbxWykresTorMouseDown(b.X, b.Y);
    o->pbxWykresTorMouseUp(b.X, b.Y, true);
    const int32_t n = o->MRJ().IndeksTrasy("31103", kMRJBrakDnia);
    EXPECT_EQ(o->Zaznaczenie, (TMRJWykresZazn{n, -1, -1, -1}));
    EXPECT_EQ(o->sgWykaz->currentRow(), n);
    EXPECT_GT(CountColour(o->BmpWykresTor, 0xFFC000), 0) << "its outline";
    // A Ctrl-click on empty space clears the selection.
    o->pbxWykresTorMouseDown(60, 60);
    o->pbxWykresTorMouseUp(60, 60, true);
    EXPECT_EQ(o->Zaznaczenie.Trasa, -1);
}

TEST_F(RJZajetoscOkno, ACtrlDragMovesTheSelectedTrainToAnotherTrack)
{
    const TPoint b = Belka("31103", "1");
    o->pbxWykresTorMouseDown(b.X, b.Y);
    o->pbxWykresTorMouseUp(b.X, b.Y, true);
    const int32_t n = o->Zaznaczenie.Trasa;
    ASSERT_GE(n, 0);
    // Onto a line row: nothing; onto its own row: nothing.
    o->pbxWykresTorMouseDown(b.X, b.Y);
    o->pbxWykresTorMouseUp(b.X + 200, Wiersz("szl. Bz"), true);
    o->pbxWykresTorMouseDown(b.X, b.Y);
    o->pbxWykresTorMouseUp(b.X + 200, Wiersz("1"), true);
    EXPECT_EQ(o->MRJ().AtrPunktu(n, 1, "tor", false), "1");
    EXPECT_FALSE(o->Zmieniono());
    // Onto track 2, where no train stands at the release.
    o->pbxWykresTorMouseDown(b.X, b.Y);
    o->pbxWykresTorMouseUp(b.X + 200, Wiersz("2"), true);
    EXPECT_EQ(o->MRJ().AtrPunktu(n, 1, "tor", false), "2");
    EXPECT_TRUE(o->Zmieniono());
    EXPECT_EQ(S(o->lblStatus1->text()), "zmieniono");
    o->pcMain->setCurrentIndex(1);
    EXPECT_EQ(S(o->sgTrasa->item(1, 4)->text()), "2") << "the route shows tor 2";
    o->pcMain->setCurrentIndex(3);
    Belka("31103", "2");

    // Saved and opened again, it stays.
    skrypt->Pliki = {k / "Jarzebin.srj"};
    Kliknij("btnPlikZapisz");
    skrypt->Pliki = {k / "Jarzebin.srj"};
    Kliknij("btnPlikWczytaj");
    EXPECT_EQ(o->MRJ().AtrPunktu(o->MRJ().IndeksTrasy("31103", kMRJBrakDnia), 1, "tor", false), "2");

    // A refused change: the point holds a track other than the one dragged from.
    o->ZmienTorPociagu(n, "Jr", "4", "1");
    EXPECT_EQ(o->MRJ().AtrPunktu(n, 1, "tor", false), "2");
    o->ZmienTorPociagu(n, "Jr", "?", "1");
    EXPECT_EQ(o->MRJ().AtrPunktu(n, 1, "tor", false), "1");
}

TEST_F(RJZajetoscOkno, ADropThatCannotBeMadeSaysWhy)
{
    // 31103 on track 1 from 08:27 to 08:30, 31104 on track 2 from 08:26 to
    // 08:31; 31103's run from Olszanka on the row "szl. Ol".
    const int32_t n = o->MRJ().IndeksTrasy("31103", kMRJBrakDnia);
    const TPoint b = Belka("31103", "1");
    const TPoint inny = Belka("31104", "2");
    TPoint szlak{};
    for (const TTODDrawnTrain& t : o->WykresTor.DrawnTrains) {
        if (t.TrainIndex == n && o->WykresTor.Tracks[static_cast<std::size_t>(t.Row)].Track == "szl. Ol")
            szlak = {(t.HitRect.Left + t.HitRect.Right) / 2, (t.HitRect.Top + t.HitRect.Bottom) / 2};
    }
    ASSERT_GT(szlak.X, 0);
    struct TPrzypadek {
        const char* Nazwa;
        bool Zaznaczony;
        TPoint Z;
        TPoint Na;
        const char* Powod;  // nullptr: no message
    };
    const TPrzypadek przypadki[] = {
        {"not selected first", false, b, {b.X + 200, Wiersz("2")},
         "Nie można przenieść pociągu 31103 na tor 2: pociąg nie jest zaznaczony. Zaznacz go najpierw (Ctrl i "
         "kliknięcie), potem przeciągnij z Ctrl na wolne miejsce innego toru stacyjnego."},
        {"onto another train's bar", true, b, inny,
         "Nie można przenieść pociągu 31103 na tor 2: w miejscu upuszczenia jest pociąg 31104. Upuść pociąg na wolne "
         "miejsce toru."},
        {"onto a line row", true, b, {b.X + 200, Wiersz("szl. Bz")},
         "Nie można przenieść pociągu 31103 na tor szl. Bz: to tor szlakowy. Pociąg przenosi się tylko na tory "
         "stacyjne."},
        {"from its run on the line", true, szlak, {b.X + 200, Wiersz("2")},
         "Pociąg 31103 stoi na torze 1, nie na torze szl. Ol. Przeciągnij go z jego toru stacyjnego."},
        {"onto its own row", true, b, {b.X + 200, Wiersz("1")}, nullptr},
        {"nowhere near a row", true, b, {b.X + 200, 45}, nullptr},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        o->Zaznaczenie = TMRJWykresZazn{p.Zaznaczony ? n : -1, -1, -1, -1};
        o->OdswiezWykres(false, -1, -1);
        pudelka.Log.clear();
        o->pbxWykresTorMouseDown(p.Z.X, p.Z.Y);
        o->pbxWykresTorMouseUp(p.Na.X, p.Na.Y, true);
        if (p.Powod == nullptr) {
            EXPECT_TRUE(pudelka.Log.empty());
        } else {
            EXPECT_EQ(pudelka.Log, (std::vector<std::string>{"Zmiana toru|" + std::string(p.Powod) + "|" +
                                                               std::to_string(MB_ICONINFORMATION)}));
        }
        EXPECT_EQ(o->MRJ().AtrPunktu(n, 1, "tor", false), "1");
        EXPECT_FALSE(o->Zmieniono());
    }
}

TEST_F(RJZajetoscOkno, TrackListsAreSavedReadAndEdited)
{
    const std::string plik = k / "nowe.owt";
    skrypt->Pliki = {plik};
    Kliknij("btnToryZapisz");
    EXPECT_EQ(RJCzytajPlik(plik), RJCzytajPlik(k / "Jarzebin.owt"));
    // A missing file keeps the lists.
    skrypt->Pliki = {k / "brak.owt"};
    Kliknij("btnToryWczytaj");
    EXPECT_EQ(o->PostyWykrTor.size(), 1u);

    skrypt->Teksty.clear();
    skrypt->Modalne = {[this](QDialog& d) {
        auto& e = static_cast<TfrmEdycjaWykrTor&>(d);
        ASSERT_EQ(e.lbPost->count(), 1);
        EXPECT_TRUE(e.sgToryPost->isEnabled());
        EXPECT_EQ(S(e.sgToryPost->item(0, 0)->text()), "szl. Ol");
        EXPECT_EQ(S(e.sgToryPost->item(1, 0)->text()), "4");
        EXPECT_EQ(S(e.sgToryPost->item(1, 2)->text()), "2");
        // Rows after the first empty "tor" are dropped.
        e.sgToryPost->item(2, 0)->setText("");
        e.btnZapisz->click();
        ASSERT_EQ(o->PostyWykrTor[0].Tracks.size(), 2u);
        // A TAB in a cell is refused.
        e.sgToryPost->item(1, 8)->setText("a\tb");
        e.btnZapisz->click();
        EXPECT_EQ(pudelka.Log.back(), "Błąd|Tabulator ani koniec wiersza nie mogą być częścią wartości.|16");
        EXPECT_EQ(o->PostyWykrTor[0].Tracks.size(), 2u);
        // A new post: an empty description takes the short name.
        skrypt->Modalne.push_front([](QDialog& n) {
            auto& p = static_cast<TfrmNowyPost&>(n);
            p.edtPost->setText("Bz");
            p.btnOK->click();
        });
        e.btnNowy->click();
        ASSERT_EQ(o->PostyWykrTor.size(), 2u);
        EXPECT_EQ(o->PostyWykrTor[1].Name, "Bz");
        EXPECT_EQ(e.lbPost->count(), 2);
        skrypt->Modalne.push_front([](QDialog& n) { static_cast<TfrmNowyPost&>(n).btnAnuluj->click(); });
        e.btnNowy->click();
        EXPECT_EQ(o->PostyWykrTor.size(), 2u) << "cancelled";
        // Deleting asks first.
        e.lbPost->setCurrentRow(1);
        pudelka.Odpowiedzi = {IDCANCEL};
        e.btnUsun->click();
        EXPECT_EQ(pudelka.Log.back(), "Usuń|Na pewno usunąć posterunek Bz?|33");
        EXPECT_EQ(o->PostyWykrTor.size(), 2u);
        e.btnUsun->click();
        EXPECT_EQ(o->PostyWykrTor.size(), 1u);
    }};
    Kliknij("btnToryEdytuj");
    EXPECT_EQ(std::count(skrypt->Pokazane.begin(), skrypt->Pokazane.end(), "Edycja torów wykresu zajętości torów"), 1);
    EXPECT_EQ(std::count(skrypt->Pokazane.begin(), skrypt->Pokazane.end(), "Nowy posterunek"), 2);
    EXPECT_EQ(o->ToryWykrTor.size(), 2u) << "the post box refilled after the dialog";

    // The file read again replaces them.
    skrypt->Pliki = {plik};
    Kliknij("btnToryWczytaj");
    ASSERT_EQ(o->PostyWykrTor.size(), 1u);
    EXPECT_EQ(o->PostyWykrTor[0].Tracks.size(), 6u);
}

TEST_F(RJZajetoscOkno, AtTheDefaultScaleNoTwoTextsOfTheDemoDayOverlap)
{
    ASSERT_DOUBLE_EQ(o->Skala, 300.0);
    // The whole Monday, window by window (each half a window on), every text
    // drawn: minutes, numbers, times and row names; at the window's smallest
    // size (the rows nearest to each other), at the size it opens with and
    // at a larger one.
    for (const QSize rozmiar : {o->minimumSize(), o->sizeHint().expandedTo(o->minimumSize()), QSize(1300, 760)}) {
        o->resize(rozmiar);
        QApplication::processEvents();
        ASSERT_EQ(o->size(), rozmiar);
        const double okno = (o->BmpWykresTor.Width() - 100) / (o->Skala * 24.0);
        std::size_t numerow = 0;
        for (double srodek = 0.0; srodek < 1.0 + okno; srodek += okno / 2) {
            std::vector<TOUCanvasCall> wywolania;
            o->BmpWykresTor.Recorder = &wywolania;
            o->CzasSrodka = srodek;
            o->OdswiezWykres(false, -1, -1);
            o->BmpWykresTor.Recorder = nullptr;
            EXPECT_EQ(TextsRunTogether(wywolania), std::vector<std::string>{})
                << TimeToHM(srodek) << " " << rozmiar.width() << "x" << rozmiar.height();
            for (const TOUCanvasCall& w : wywolania) numerow += w.Kind == TOUCanvasCall::ckText && w.Text.size() >= 5;
        }
        EXPECT_GT(numerow, 50u) << "the day's numbers were drawn";
    }
}

TEST_F(RJZajetoscOkno, ThePageIsSavedAsAnImage)
{
    const std::string plik = k / "zajetosc.png";
    skrypt->Modalne = {[](QDialog& d) {
        auto& z = static_cast<TfrmZapiszWykres&>(d);
        EXPECT_TRUE(z.btnPrzelicz->isHidden());
        z.edtSzer->setText("640");
        z.edtWys->setText("400");
        z.btnOK->click();
    }};
    skrypt->Pliki = {plik};
    const int32_t w0 = o->BmpWykresTor.Width();
    Kliknij("btnWykrTorZapiszObraz");
    EXPECT_EQ(QImage(QString::fromStdString(plik)).size(), QSize(640, 400));
    EXPECT_EQ(o->BmpWykresTor.Width(), w0);
}

}  // namespace rj_zajetosc_okno_test
