// The session's windows in the work window: the module windows docked in
// the tab host, the commands of the menu "Widok", the additional and the
// auxiliary view windows with the preview buttons, and the saved window
// layout. The rules (values, places, limits, groups) are those of
// shell/window_layout.h; this file applies them to the widgets.

#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/ini_file.h"
#include "core/draw/qt_text.h"
#include "core/messages.h"
#include "core/ui/form_manager_qt.h"
#include "shell/ui/frm_main.h"
#include "shell/window_layout.h"

namespace {

constexpr const char* kPodpisPodgladu = "Podgląd sytuacji w terenie";

}  // namespace

// The relay desk takes precedence: the workstation's windows are looked at only when
// ModulPulpitu() gives null. A window that is not a QWidget is left out, so the result holds no
// null pointers. The order matters to the callers: a window's position here gives its page in menu
// command 57, its offset in command 54 and its name in the saved layout.
std::vector<QWidget*> TfrmMain::OknaPulpitu() const {
    std::vector<QWidget*> okna;
    if (TMNBazP* pulpit = FLogika ? FLogika->ModulPulpitu() : nullptr) {
        if (auto* w = dynamic_cast<QWidget*>(pulpit->Okno())) okna.push_back(w);
    } else if (FLogika && FLogika->FStanowisko) {
        for (TORVAForm* f : FLogika->FStanowisko->Formy()) {
            if (QWidget* w = QtWidget(f)) okna.push_back(w);
        }
    }
    return okna;
}

QWidget* TfrmMain::OknoRozmow() const {
    if (!FLogika || !FLogika->FMLTR) return nullptr;
    return dynamic_cast<QWidget*>(FLogika->FMLTR->Okno().Okno());
}

// The flag alone is not enough: the module must exist too, and the result is still nullptr while
// FOknoSWDR is empty.
QWidget* TfrmMain::OknoSWDRWlaczone() const {
    return FLogika && FLogika->FSWDR && FLogika->AutoOknoSWDR ? FOknoSWDR.get() : nullptr;
}

QWidget* TfrmMain::OknoWRJWlaczone() const {
    return FLogika && FLogika->FWRJ && FLogika->AutoOknoWRJ ? FOknoWRJ.get() : nullptr;
}

// With both windows switched on only the dispatcher support's is returned, so the layout key and
// menu command 56 concern a single window.
QWidget* TfrmMain::OknoRJ() const {
    QWidget* w = OknoSWDRWlaczone();
    return w != nullptr ? w : OknoWRJWlaczone();
}

void TfrmMain::OknaRozkladuZmienione() {
    // The page after the desk's windows and the view's first window, when
    // those are docked.
    const std::vector<QWidget*> pulpit = OknaPulpitu();
    // Example: two desk windows with the first one docked, and the view's first window docked too,
    // give 1 + 2 + 1 = 4. With none of them docked the page stays 1.
    int32_t p = 1;
    if (!pulpit.empty() && Zadokowane(pulpit.front())) p += static_cast<int32_t>(pulpit.size());
    if (const QWidget* w = OknoPodgladu(0); w != nullptr && Zadokowane(w)) ++p;
    const std::pair<QWidget*, bool> okna[] = {{FOknoWRJ.get(), FLogika->AutoOknoWRJ},
                                              {FOknoSWDR.get(), FLogika->AutoOknoSWDR}};
    // Both windows get the same page p. When both are switched on at once, the second is put at p
    // after the first and pushes it one place on, so the dispatcher support's page ends up before
    // the extract's, the same order as in ZadokujOknaSesji.
    for (const auto& [okno, wlaczone] : okna) {
        if (okno == nullptr) continue;
        // A docked page behind another one is not visible, so visibility alone would miss it and
        // the window would be docked again.
        const bool jest = okno->isVisible() || Zadokowane(okno);
        if (jest && !wlaczone) {
            // Undocking comes first because Wydokuj also shows a hidden window; hiding before it
            // would be undone.
            Wydokuj(okno, 0);
            okno->hide();
        } else if (!jest && wlaczone) {
            Zadokuj(okno, p);
        }
    }
}

QWidget* TfrmMain::OknoPodgladu(int32_t I) const {
    if (!FOknaPST || I < 0) return nullptr;
    return FOknaPST->OknoWidoku(I);
}

QWidget* TfrmMain::OknoFormy(int32_t I) {
    if (!FLogika || I < 0 || I >= static_cast<int32_t>(FLogika->FFormy.size())) return nullptr;
    const auto i = static_cast<std::size_t>(I);
    // Sized once to the full list, so an index can be filled in whatever order the windows are
    // first asked for; the entries not yet used stay empty.
    if (FOknaForm.size() <= i) FOknaForm.resize(FLogika->FFormy.size());
    if (!FOknaForm[i]) {
        // Created without a Qt parent: FOknaForm owns the window. The layout and the scroll area
        // below are its children and go with it.
        auto okno = std::make_unique<QWidget>(nullptr, Qt::Window);
        okno->setWindowTitle(Q(FLogika->FFormy[i].Podpis));
        auto* uklad = new QVBoxLayout(okno.get());
        uklad->setContentsMargins(0, 0, 0, 0);
        uklad->addWidget(new QScrollArea(okno.get()));
        FOknaForm[i] = std::move(okno);
    }
    return FOknaForm[i].get();
}

// Nothing happens when the extra window does not exist or the panel's window is not a QWidget.
// Several panels may share one extra window: the first creates the content widget of the scroll
// area, later ones are added to it.
void TfrmMain::OsadzPanel(TPMBaz& Panel, int32_t Forma, const TORVAFormBounds& Granice) {
    QWidget* okno = OknoFormy(Forma);
    auto* panel = dynamic_cast<QWidget*>(Panel.Okno());
    auto* przewijanie = okno != nullptr ? okno->findChild<QScrollArea*>() : nullptr;
    if (panel == nullptr || przewijanie == nullptr) return;
    QWidget* zawartosc = przewijanie->widget();
    if (zawartosc == nullptr) {
        przewijanie->setWidget(new QWidget);
        zawartosc = przewijanie->widget();
    }
    // A new parent leaves the window flags of a child: no border.
    panel->setParent(zawartosc);
    panel->setGeometry(Granice.Left, Granice.Top, Granice.Width, Granice.Height);
    // setParent hides the widget, so it has to be shown again. This must precede the measuring
    // below, because childrenRect leaves hidden children out.
    panel->show();
    const QRect zajete = zawartosc->childrenRect();
    // The scroll area does not size its content by default, so the content is stretched to reach
    // the furthest panel. QRect::right() is left + width - 1, hence the + 1: a panel at 10 with
    // width 300 has right() 309 and needs a content width of 310.
    zawartosc->resize(zajete.right() + 1, zajete.bottom() + 1);
}

// Position -1 requests no particular page, so the order of the calls decides the order of the
// pages.
void TfrmMain::ZadokujOknaSesji() {
    // The view's first window, the desk windows, the communications window,
    // the timetable windows, the crossing panel windows, then the extra
    // windows.
    Zadokuj(OknoPodgladu(0), -1);
    for (QWidget* w : OknaPulpitu()) Zadokuj(w, -1);
    Zadokuj(OknoRozmow(), -1);
    Zadokuj(OknoSWDRWlaczone(), -1);
    Zadokuj(OknoWRJWlaczone(), -1);
    // A panel window embedded by an "osadz" line stays where it is.
    for (TPMBaz* p : {static_cast<TPMBaz*>(FLogika->FPKatA.get()), static_cast<TPMBaz*>(FLogika->FUZKERP.get()),
                      static_cast<TPMBaz*>(FLogika->FUZKERP6.get())}) {
        auto* w = p != nullptr ? dynamic_cast<QWidget*>(p->Okno()) : nullptr;
        // An embedded panel has the scroll area's content as its parent; docking it here would
        // pull it out of its extra window.
        if (w != nullptr && w->parentWidget() == nullptr) Zadokuj(w, -1);
    }
    if (FLogika->FUZKRASP) Zadokuj(dynamic_cast<QWidget*>(FLogika->FUZKRASP->Okno()), -1);
    for (int32_t i = 0; i < static_cast<int32_t>(FLogika->FFormy.size()); ++i) Zadokuj(OknoFormy(i), -1);
}

// The buttons are created in the order of FPrzyciskiPM and stored in PrzyciskiPM at the same
// indexes. KlikPodgladPM relies on this to get from a button to its entry.
void TfrmMain::UtworzPrzyciskiPM() {
    // Side by side from 417 within each group: only one group shows at a
    // time.
    std::vector<std::pair<std::string, int32_t>> lewo;
    for (const TPrzyciskPM& p : FLogika->FPrzyciskiPM) {
        // Adds up the widths of the earlier buttons of the same group: the second button of a
        // group stands at 417 + 118 = 535, while the first of another group starts again at 417.
        int32_t x = 417;
        for (const auto& [grupa, szer] : lewo) {
            if (grupa == p.Grupa) x += szer;
        }
        auto* b = new QPushButton(Q(p.Podpis), pnlSymInd);
        b->setGeometry(x, 8, 118, 25);
        lewo.emplace_back(p.Grupa, b->width());
        connect(b, &QPushButton::clicked, this, [this, b] { Akcja([&] { KlikPodgladPM(b); }); });
        PrzyciskiPM.push_back(b);
    }
}

// The offsets and pages follow on from the number n of desk windows. With two of them, undocking
// gives the desk windows offsets 1 and 2, the communications window 3 and the timetable window 4,
// so the floating windows do not cover one another exactly.
void TfrmMain::MenuWidok(int32_t Tag) {
    const std::vector<QWidget*> pulpit = OknaPulpitu();
    const auto n = static_cast<int32_t>(pulpit.size());
    switch (Tag) {
        case 54:
            for (int32_t i = 0; i < n; ++i) Wydokuj(pulpit[static_cast<std::size_t>(i)], i + 1);
            break;
        case 55:
            if (QWidget* w = OknoRozmow()) Wydokuj(w, n + 1);
            break;
        case 56:
            if (QWidget* w = OknoRJ()) Wydokuj(w, n + 2);
            break;
        case 57:
            for (int32_t i = 0; i < n; ++i) Zadokuj(pulpit[static_cast<std::size_t>(i)], i + 1);
            Zadokuj(OknoRozmow(), n + 1);
            Zadokuj(OknoSWDRWlaczone(), n + 2);
            // The extract follows the dispatcher support's page when that one is switched on,
            // otherwise it takes its place.
            Zadokuj(OknoWRJWlaczone(), FLogika->AutoOknoSWDR ? n + 3 : n + 2);
            ZmianaZakladki();
            break;
        case 58:
            NoweOknoPodgladu();
            break;
        case 59:
            for (int32_t i = 0; i < static_cast<int32_t>(FLogika->FPrzyciskiPM.size()); ++i) UstawOknoPomocnicze(i);
            break;
        case 60:
            ZapiszUklad();
            break;
        default:
            break;
    }
}

bool TfrmMain::OknoPomocnicze(int32_t I) const {
    if (I < 0) return false;
    for (const TPrzyciskPM& p : FLogika->FPrzyciskiPM) {
        if (p.Nr == I) return true;
    }
    return false;
}

// Re-use is tried before the limit is checked, so showing a hidden window again brings neither the
// warning nor a refusal.
int32_t TfrmMain::NoweOknoPodgladu() {
    TPSTeren* teren = FLogika->FPSTeren.get();
    if (teren == nullptr) return -1;
    // A closed window is re-used: view windows are never destroyed.
    for (int32_t i = 1; i < teren->LiczbaOkien(); ++i) {
        QWidget* w = OknoPodgladu(i);
        if (w != nullptr && w->isHidden() && !OknoPomocnicze(i)) {
            w->show();
            return i;
        }
    }
    switch (DecyzjaOknaPodgladu(teren->LiczbaOkien(), static_cast<int32_t>(FLogika->FPrzyciskiPM.size()))) {
        case TNoweOknoPodgladu::Odmow:
            QueueMsgBox(kPodpisPodgladu, "Możliwe otwarcie maksymalnie 10 okien podglądu.", MB_ICONERROR);
            return -1;
        case TNoweOknoPodgladu::Ostrzez:
            QueueMsgBox(kPodpisPodgladu,
                        "Większa liczba okien podglądu może mieć negatywny wpływ na płynność działania programu.",
                        MB_ICONWARNING);
            // A warning does not stop the opening; only a refusal returns -1 above.
            break;
        case TNoweOknoPodgladu::Otworz:
            break;
    }
    const bool ciemne = FLogika->FPUstaw && FLogika->FPUstaw->CiemneTlo;
    const int32_t n = teren->NoweOkno(TOUWidok(), FLogika->FOdrzut ? 6 : 5);
    if (n < 0) return -1;
    teren->UstawOpcjeOkna(n, true, true, ciemne, true, true, true, false, true);
    teren->UstawObszarOkna(n, "Nastawnia dysp.");
    if (QWidget* w = OknoPodgladu(n)) w->show();
    return n;
}

void TfrmMain::KlikPodgladPM(QObject* Nadawca) {
    const auto* b = qobject_cast<QPushButton*>(Nadawca);
    if (b == nullptr || !FLogika->FPSTeren) return;
    std::size_t i = 0;
    while (i < PrzyciskiPM.size() && PrzyciskiPM[i] != b) ++i;
    if (i >= PrzyciskiPM.size() || i >= FLogika->FPrzyciskiPM.size()) return;
    TPrzyciskPM& p = FLogika->FPrzyciskiPM[i];
    // Nr links the entry to its view window. Once it names an existing window, a click only
    // toggles that window and the creation below is skipped.
    if (QWidget* okno = OknoPodgladu(p.Nr)) {
        if (okno->isVisible()) {
            okno->close();
        } else {
            okno->show();
        }
        return;
    }
    TPSTeren& teren = *FLogika->FPSTeren;
    TOUWidok widok;
    // The first three factors set the view's position and zoom; factors 3 to 6 are used by
    // UstawOknoPomocnicze for the window's place and size.
    widok.CX = p.Wartosci[0];
    widok.CY = p.Wartosci[1];
    widok.Zoom = p.Wartosci[2];
    const int32_t n = teren.NoweOkno(widok, 0);
    QWidget* okno = OknoPodgladu(n);
    if (okno == nullptr) return;
    // Stored only when the window really exists, so a failed opening is tried again on the next
    // click. It must be set before UstawOknoPomocnicze, which finds the window through it.
    p.Nr = n;
    // A small tool window over the others, captioned as its button; its
    // size is the factors' even below a view window's usual minimum.
    TPSTOkno& o = *teren.Okno(n);
    o.Podpis = p.Podpis;
    o.NaWierzchuStyl = true;
    // Changing a window flag hides the widget in Qt, so the flag is set before the final show().
    okno->setWindowFlag(Qt::Tool, true);
    okno->setMinimumSize(0, 0);
    teren.UstawOpcjeOkna(n, false, true, FLogika->FPUstaw && FLogika->FPUstaw->CiemneTlo, false, false, false, false,
                         false);
    if (o.Ekran != nullptr) o.Ekran->Zmieniono();
    UstawOknoPomocnicze(static_cast<int32_t>(i));
    okno->show();
}

void TfrmMain::UstawOknoPomocnicze(int32_t I) {
    if (I < 0 || I >= static_cast<int32_t>(FLogika->FPrzyciskiPM.size()) || tabGlowne == nullptr) return;
    const TPrzyciskPM& p = FLogika->FPrzyciskiPM[static_cast<std::size_t>(I)];
    QWidget* okno = OknoPodgladu(p.Nr);
    if (okno == nullptr) return;
    // Taken in screen coordinates at each call, so menu command 59 places the windows by where the
    // work window is now, not where it was when they were opened.
    const QPoint poczatek = tabGlowne->mapToGlobal(QPoint(0, 0));
    const TGraniceOkna g =
        GraniceOknaPomocniczego(poczatek.x(), poczatek.y(), tabGlowne->width(), tabGlowne->height(),
                                pnlSymInd->height(), p.Wartosci[3], p.Wartosci[4], p.Wartosci[5], p.Wartosci[6]);
    okno->resize(g.Szer, g.Wys);
    okno->move(g.Lewo, g.Gora);
}

std::string TfrmMain::WartoscOkna(const QWidget* Okno) const {
    const TGraniceOkna g{Okno->x(), Okno->y(), Okno->width(), Okno->height()};
    return WartoscOknaUkladu(Zadokowane(Okno), g, (Okno->windowFlags() & Qt::WindowStaysOnTopHint) != 0,
                             Okno->isMaximized());
}

void TfrmMain::ZapiszUklad() {
    std::vector<std::pair<std::string, std::string>> okna;
    okna.emplace_back("Sym", WartoscOkna(this));
    const std::vector<QWidget*> pulpit = OknaPulpitu();
    for (std::size_t i = 0; i < pulpit.size(); ++i)
        okna.emplace_back(NazwaOknaPulpitu(static_cast<int32_t>(i)), WartoscOkna(pulpit[i]));
    if (const QWidget* w = OknoRozmow()) okna.emplace_back("Tel", WartoscOkna(w));
    if (const QWidget* w = OknoRJ()) okna.emplace_back("RJ", WartoscOkna(w));
    // k numbers the saved windows without gaps, whatever their view index: if windows 1 and 3 are
    // visible and 2 is auxiliary, they are written as DP1 and DP2. The loop ends after
    // kMaksOkienDP saved windows.
    int32_t k = 0;
    const int32_t n = FLogika->FPSTeren ? FLogika->FPSTeren->LiczbaOkien() : 0;
    for (int32_t i = 1; i < n && k < kMaksOkienDP; ++i) {
        const QWidget* w = OknoPodgladu(i);
        if (w != nullptr && w->isVisible() && !OknoPomocnicze(i))
            okna.emplace_back("DP" + std::to_string(++k), WartoscOkna(w));
    }
    ZapiszPlikUkladu(FLogika->FKatalog + kPlikUkladu, okna);
}

void TfrmMain::WczytajUklad() {
    if (!FLogika->FStartZPanelu || tabGlowne == nullptr) return;
    const TIniFile ini(FLogika->FKatalog + kPlikUkladu);
    const auto wartosc = [&ini](const std::string& Nazwa) { return ini.ReadString(kSekcjaUkladu, "Okno" + Nazwa, ""); };
    ZastosujOknoUkladu(this, wartosc("Sym"), -1);
    const std::vector<QWidget*> pulpit = OknaPulpitu();
    for (std::size_t i = 0; i < pulpit.size(); ++i)
        ZastosujOknoUkladu(pulpit[i], wartosc(NazwaOknaPulpitu(static_cast<int32_t>(i))), -1);
    if (QWidget* w = OknoRozmow()) ZastosujOknoUkladu(w, wartosc("Tel"), -1);
    if (QWidget* w = OknoRJ()) ZastosujOknoUkladu(w, wartosc("RJ"), -1);
    for (int32_t j = 1; j <= kMaksOkienDP; ++j) {
        const std::string w = wartosc("DP" + std::to_string(j));
        // A missing key reads as an empty string and opens no window; the later numbers are still
        // tried.
        if (w.empty()) continue;
        // The number in the key is not a view index: the window gets whatever index is free. It is
        // shown at once, so the next pass does not take it again as a hidden one. On a refusal the
        // value is dropped.
        const int32_t i = NoweOknoPodgladu();
        if (i >= 0) ZastosujOknoUkladu(OknoPodgladu(i), w, i);
    }
}

void TfrmMain::ZastosujOknoUkladu(QWidget* Okno, const std::string& Wartosc, int32_t IndeksPodgladu) {
    const TWartoscOknaUkladu w = CzytajWartoscOknaUkladu(Wartosc);
    if (Okno == nullptr || !w.Zastosuj) return;
    // Undocked first, since the tab host controls the geometry of its pages and would override the
    // move and resize below.
    Wydokuj(Okno, 0);
    // The current bounds are handed in as the fallback for coordinates that are not numbers.
    const TGraniceOkna g = w.Granice({Okno->x(), Okno->y(), Okno->width(), Okno->height()});
    Okno->move(g.Lewo, g.Gora);
    Okno->resize(g.Szer, g.Wys);
    if (!w.Piata) return;
    // Without a fifth part the state was left alone above; with one, anything but "max" returns
    // the window to its normal state. The bounds are set before maximising, so they are the ones
    // the window has to go back to.
    Okno->setWindowState(*w.Piata == "max" ? Qt::WindowMaximized : Qt::WindowNoState);
    // Only a view window takes the stay-on-top of the layout, through its
    // own box.
    if (*w.Piata == "top" && IndeksPodgladu >= 0 && FLogika->FPSTeren)
        FLogika->FPSTeren->UstawNaWierzchu(IndeksPodgladu, true);
}
