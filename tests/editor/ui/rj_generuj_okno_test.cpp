// The commands "Generuj...", "Autouzup. ..." and "Wyciąg..." on the demo
// timetable as a user gives them: the dialogs filled, answered and cancelled,
// the timetable, the list and the route afterwards, the extract's files.

#include "editor/ui/rj_okno.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/ui/rj_dialogi_generuj.h"
#include "tests/editor/support/rj_okno_demo.h"

namespace rj_generuj_okno_test {

std::string Tx(const QString& t) { return t.toStdString(); }

class RJGenerujOkno : public RJOknoDemo {
protected:
    void SetUp() override { Otworz({"Jarzebin.srj", "Jarzebin.owr"}, 1, Hm(8, 0)); }

    // Train of that number selected in the list (the route tab follows).
    int32_t Wybierz(const char* Numer)
    {
        const int32_t n = o->MRJ().IndeksTrasy(Numer, kMRJBrakDnia);
        o->sgWykaz->setCurrentCell(n, 0);
        EXPECT_EQ(o->WybranyPociag(), n);
        return n;
    }
    static std::string Komorka(const QTableWidget* s, int r, int c)
    {
        const QTableWidgetItem* i = s->item(r, c);
        return i ? Tx(i->text()) : std::string();
    }
    static void Ustaw(TfrmTrGeneruj& g, int r, int c, const char* Tekst)
    {
        g.sgRozklad->item(r, c)->setText(QString::fromUtf8(Tekst));
    }
    std::vector<std::string> Czasy(int32_t n)
    {
        std::vector<std::string> w;
        for (int32_t k = 0; k < o->MRJ().LiczbaPunktow(n); ++k)
            w.push_back(o->MRJ().AtrPunktu(n, k, "prz", false) + "-" + o->MRJ().AtrPunktu(n, k, "odj", false));
        return w;
    }
};

TEST_F(RJGenerujOkno, TheDialogFilledFromTheTrainRebuildsItsTimes)
{
    const int32_t n = Wybierz("31101");
    std::vector<std::string> wiersze;
    std::string odj;
    skrypt->Modalne.push_back([&](QDialog& d) {
        auto& g = static_cast<TfrmTrGeneruj&>(d);
        odj = Tx(g.edtCzasOdj->text());
        for (int r = 0; r < g.sgRozklad->rowCount(); ++r)
            wiersze.push_back(Komorka(g.sgRozklad, r, 0) + "|" + Komorka(g.sgRozklad, r, 1) + "|" +
                              Komorka(g.sgRozklad, r, 2));
        EXPECT_TRUE(g.rbCzasOdj->isChecked());
        Ustaw(g, 1, 1, "2");
        g.edtCzasOdj->setText("07:00");
        g.btnGeneruj->click();
        EXPECT_TRUE(g.Zatwierdzono());
    });
    Kliknij("btnTrGeneruj");
    ASSERT_EQ(skrypt->Pokazane.back(), "Generuj rozkład jazdy pociągu");
    EXPECT_EQ(odj, "06:20:00");
    // The points by their posts' first names (the section file's aliases),
    // running times from the times, ten rows at least.
    ASSERT_EQ(wiersze.size(), 10u);
    EXPECT_EQ(wiersze[0], "Ol||7");
    EXPECT_EQ(wiersze[1], "Jarzebin||8");
    EXPECT_EQ(wiersze[2], "Bz||");
    EXPECT_EQ(wiersze[3], "||");

    EXPECT_EQ(Czasy(n), (std::vector<std::string>{"-07:00:00", "07:07:00-07:09:00", "07:17:00-"}));
    EXPECT_EQ(o->MRJ().AtrPunktu(n, 1, "tmin", false), "2");
    EXPECT_EQ(o->MRJ().AtrPunktu(n, 1, "tor", false), "1") << "the point's other fields stay";
    EXPECT_TRUE(o->Zmieniono());
    // The route and the list show the new times.
    EXPECT_EQ(Komorka(o->sgTrasa, 1, 1), "07:07:00");
    EXPECT_EQ(o->WybranyPociag(), n);
    bool wykaz = false;
    for (int c = 0; c < o->sgWykaz->columnCount(); ++c) wykaz = wykaz || Komorka(o->sgWykaz, n, c).rfind("07:00", 0) == 0;
    EXPECT_TRUE(wykaz) << "the list's departure column";
}

TEST_F(RJGenerujOkno, TheDeleteQuestionNamesThePostInFull)
{
    // The points of the generated train carry the section's short names.
    const int32_t n = Wybierz("31101");
    skrypt->Modalne.push_back([](QDialog& d) { static_cast<TfrmTrGeneruj&>(d).btnGeneruj->click(); });
    Kliknij("btnTrGeneruj");
    ASSERT_EQ(o->MRJ().AtrPunktu(n, 2, "nazwa", false), "Bz");
    o->sgTrasa->setCurrentCell(2, 0);
    pudelka.Odpowiedzi = {IDCANCEL};
    Kliknij("btnTrUsun");
    ASSERT_FALSE(pudelka.Log.empty());
    EXPECT_EQ(pudelka.Log.back(), "Usuń|Na pewno usunąć punkt Brzezie trasy 31101?|33");
    EXPECT_EQ(o->MRJ().LiczbaPunktow(n), 3);
}

TEST_F(RJGenerujOkno, WrongDataKeepsTheDialogAndCancelChangesNothing)
{
    const int32_t n = Wybierz("31102");
    const std::vector<std::string> przed = Czasy(n);
    skrypt->Modalne.push_back([&](QDialog& d) {
        auto& g = static_cast<TfrmTrGeneruj&>(d);
        g.rbCzasPrz->setChecked(true);  // the arrival box is empty
        g.btnGeneruj->click();
        EXPECT_FALSE(g.Zatwierdzono());
        ASSERT_EQ(pudelka.Log.size(), 1u);
        EXPECT_EQ(pudelka.Log[0], "Błąd|Niepoprawne lub niekompletne dane.|" + std::to_string(MB_ICONERROR));
        // So does a time that is no time of day.
        g.edtCzasPrz->setText("25:99");
        g.btnGeneruj->click();
        EXPECT_FALSE(g.Zatwierdzono());
        ASSERT_EQ(pudelka.Log.size(), 2u);
        EXPECT_EQ(pudelka.Log[1], pudelka.Log[0]);
        // With a time it would go; "Anuluj" drops it.
        g.edtCzasPrz->setText("12:00:00");
        g.btnAnuluj->click();
        EXPECT_FALSE(g.Zatwierdzono());
    });
    Kliknij("btnTrGeneruj");
    EXPECT_EQ(Czasy(n), przed);
    EXPECT_FALSE(o->Zmieniono());
}

TEST_F(RJGenerujOkno, RunningTimesCompletedAndRowsAddedWhileEditing)
{
    Wybierz("31101");
    std::vector<std::string> po;
    skrypt->Modalne.push_back([&](QDialog& d) {
        auto& g = static_cast<TfrmTrGeneruj&>(d);
        // An emptied running time comes back from the trains of kind R.
        Ustaw(g, 1, 2, "");
        po.push_back(Komorka(g.sgRozklad, 1, 2));
        // Without the option it stays empty until it is turned on again and
        // V is released in the grid.
        g.chkUzupCzas->setChecked(false);
        Ustaw(g, 0, 2, "");
        po.push_back(Komorka(g.sgRozklad, 0, 2));
        g.chkUzupCzas->setChecked(true);
        QKeyEvent v(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(g.sgRozklad, &v);
        po.push_back(Komorka(g.sgRozklad, 0, 2));
        // A point typed below: the running time to it from the trains in
        // the opposite direction; the last row typed into adds one.
        Ustaw(g, 3, 0, "Jarzebin");
        po.push_back(Komorka(g.sgRozklad, 2, 2));
        Ustaw(g, 9, 0, "x");
        po.push_back(std::to_string(g.sgRozklad->rowCount()));
        g.btnDodajPunkt->click();
        po.push_back(std::to_string(g.sgRozklad->rowCount()));
        g.btnAnuluj->click();
    });
    Kliknij("btnTrGeneruj");
    EXPECT_EQ(po, (std::vector<std::string>{"8", "", "7", "8", "11", "12"}));
    EXPECT_FALSE(o->Zmieniono());
    // The minimum, counted with the heading row, grew with the added rows:
    // 13 rows below the heading now.
    skrypt->Modalne.push_back([&](QDialog& d) {
        po.push_back(std::to_string(static_cast<TfrmTrGeneruj&>(d).sgRozklad->rowCount()));
        static_cast<TfrmTrGeneruj&>(d).btnAnuluj->click();
    });
    Kliknij("btnTrGeneruj");
    EXPECT_EQ(po.back(), "13");
}

TEST_F(RJGenerujOkno, CompletionFillsOnlyEmptyValues)
{
    const int32_t a = Wybierz("31101");
    const int32_t b = o->MRJ().IndeksTrasy("31102", kMRJBrakDnia);
    const int32_t t = o->MRJ().IndeksTrasy("441001", kMRJBrakDnia);
    // Cancelled first: nothing.
    skrypt->Modalne.push_back([](QDialog& d) { static_cast<TfrmAutoUzup&>(d).Button2->click(); });
    Kliknij("btnAutoUzup");
    EXPECT_EQ(skrypt->Pokazane.back(), "Autouzupełnienie pól rozkładu jazdy");
    EXPECT_EQ(o->MRJ().AtrTrasy(a, "typpoc"), "");
    EXPECT_FALSE(o->Zmieniono());

    skrypt->Modalne.push_back([](QDialog& d) {
        auto& u = static_cast<TfrmAutoUzup&>(d);
        EXPECT_EQ(Tx(u.memPrzewoznik->toPlainText()),
                  "E, I, MM, MH: PKP INTERCITY S.A.\nR, M, A, P: Przewozy Regionalne\nT, LM, LT: PKP CARGO - "
                  "towarowe\nZ, L: UN - PKP PLK");
        u.memPerTor->setPlainText("Jarzebin: 1, I, 2, II");
        u.chkRodzRJ->setChecked(false);
        u.Button1->click();
    });
    Kliknij("btnAutoUzup");
    EXPECT_TRUE(o->Zmieniono());
    EXPECT_EQ(o->MRJ().AtrTrasy(a, "przewoznik"), "Przewoźnik A");
    EXPECT_EQ(o->MRJ().AtrTrasy(a, "typpoc"), "Stałego kursowania");
    EXPECT_EQ(o->MRJ().AtrTrasy(a, "rodzajrj"), "") << "option off";
    EXPECT_EQ(o->MRJ().AtrPunktu(a, 1, "typpost", false), "ph");
    EXPECT_EQ(o->MRJ().AtrPunktu(a, 1, "pertor", false), "I 1");
    EXPECT_EQ(o->MRJ().AtrPunktu(b, 1, "pertor", false), "II 2");
    EXPECT_EQ(o->MRJ().AtrPunktu(t, 1, "typpost", false), "") << "passes without a stop";
    EXPECT_EQ(o->MRJ().AtrPunktu(t, 1, "pertor", false), "1") << "the track alone for a freight train";
    // The route shows the completed point (its attribute grid was refilled).
    o->sgTrasa->setCurrentCell(1, 0);
    bool widac = false;
    for (int r = 0; r < o->sgPktWlasc->rowCount(); ++r) widac = widac || Komorka(o->sgPktWlasc, r, 1) == "I 1";
    EXPECT_TRUE(widac);
}

TEST_F(RJGenerujOkno, TheExtractAsAPageOrAsText)
{
    const std::string strona = k / "wyciag.HTML";
    const std::string tekst = k / "wyciag.txt";
    skrypt->Teksty = {"Jr", "jarzebin"};
    skrypt->Pliki = {strona, tekst};
    Kliknij("btnWyciag");
    Kliknij("btnWyciag");
    ASSERT_EQ(skrypt->Pokazane.size(), 4u);
    EXPECT_EQ(skrypt->Pokazane[0], "Zapisz wyciąg z RJ do pliku|Skrót lub nazwa posterunku:|Jarzębin|300")
        << "the timetable's own post offered";
    EXPECT_EQ(skrypt->Pokazane[1], "Zapisz|*.html (*.html);;*.csv (*.csv);;*.* (*)|");
    EXPECT_EQ(skrypt->Pokazane[3], "Zapisz|*.html (*.html);;*.csv (*.csv);;*.* (*)|" + strona) << "the last name kept";
    EXPECT_TRUE(pudelka.Log.empty());

    const std::string s = RJCzytajPlik(strona);
    EXPECT_EQ(s.rfind("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"", 0), 0u) << "no byte-order mark";
    EXPECT_NE(s.find("<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"pl\" xml:lang=\"pl\">"), std::string::npos);
    EXPECT_NE(s.find("\r\n<title>Wyciąg z rozkładu jazdy - Jarzębin</title>\r\n"), std::string::npos);
    EXPECT_NE(s.find("<td>R 31101</td>"), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 16), "</body></html>\r\n");
    const std::string t = RJCzytajPlik(tekst);
    EXPECT_EQ(t.rfind("\tR 31102\t2\tBrzezie\tOlszanka\tBz / 8\t06\t26\t5\t06\t31\t2\tOl / 7\t1-5\t1)\r\n", 0), 0u);
    EXPECT_NE(t.find("\r\n\r\nuwagi:\r\n1) krzyżowanie z poc. 31101\r\n"), std::string::npos);
    EXPECT_FALSE(o->Zmieniono());
}

TEST_F(RJGenerujOkno, TheExtractsRefusalsWriteNothing)
{
    const std::string plik = k / "nic.html";
    // An unknown post: the message and no file dialog; a cancelled prompt;
    // a cancelled file dialog.
    skrypt->Teksty = {"Xyz", "", "Jr"};
    skrypt->Pliki = {"", plik};
    Kliknij("btnWyciag");
    ASSERT_EQ(pudelka.Log.size(), 1u);
    EXPECT_EQ(pudelka.Log[0], "Informacja|Nie znaleziono posterunku.|0");
    EXPECT_EQ(skrypt->Pokazane.size(), 1u);
    Kliknij("btnWyciag");
    EXPECT_EQ(skrypt->Pokazane.size(), 2u) << "only the prompt";
    Kliknij("btnWyciag");
    EXPECT_EQ(skrypt->Pokazane.size(), 4u);
    EXPECT_FALSE(std::filesystem::exists(plik));
    EXPECT_EQ(skrypt->Pliki.size(), 1u) << "the file dialog was shown once";
}

}  // namespace rj_generuj_okno_test
