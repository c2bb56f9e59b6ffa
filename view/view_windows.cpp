// The view windows: creation and set-up, the area, dark and stay-on-top
// settings, the information text, the consist look-up by name, and the
// model half of composing a window in the step.

#include <algorithm>
#include <cmath>

#include "core/text_pl.h"
#include "core/utils.h"
#include "view/situation_view.h"

namespace {

// Permission values 3 and 7 bring the button controls; 1, for example, does not. NoweOkno and
// UstawOpcjeOkna both decide by this test.
bool ZPrzyciskami(uint8_t uprawnienia)
{
    return uprawnienia == 3 || uprawnienia == 7;
}

// A window may have no Ekran attached; the notice is then dropped, while the model fields keep
// their new values.
void Zmieniono(TPSTOkno& o)
{
    if (o.Ekran != nullptr) o.Ekran->Zmieniono();
}

// The fields are compared exactly, without tolerance, so even a tiny shift of the centre counts as
// a different view.
bool InnyWidok(const TOUView& a, const TOUView& b)
{
    return a.CX != b.CX || a.CY != b.CY || a.Zoom != b.Zoom || a.Angle != b.Angle || a.Stretch != b.Stretch;
}

}  // namespace

TPSTOkno* TPSTeren::Okno(int32_t i)
{
    // An index outside the list gives null, and the setters below then return without doing
    // anything. Otherwise the result points at the element in FOkna itself, not at a copy.
    if (i < 0 || static_cast<std::size_t>(i) >= FOkna.size()) return nullptr;
    return &FOkna[static_cast<std::size_t>(i)];
}

int32_t TPSTeren::NoweOkno(const TOUWidok& widok, uint8_t uprawnienia)
{
    // This has to run before the FSRK test: if FSRK is still null afterwards, the result is -1 and
    // no window is added.
    FSprKonfiguracja();
    if (FSRK == nullptr) return -1;
    // Taken before the append, so Indeks equals the position in FOkna that Okno looks up.
    const auto i = static_cast<int32_t>(FOkna.size());
    FOkna.emplace_back();
    TPSTOkno& o = FOkna.back();
    o.Indeks = i;
    // New windows are cascaded: index 0 starts at 100, 100 and index 3 at 130, 130.
    o.Lewo = 100 + 10 * i;
    o.Gora = 100 + 10 * i;
    o.WidokAkt = widok;
    o.Uprawnienia = uprawnienia;
    o.pnlNarzedzia = uprawnienia != 0;
    o.btnListaNowy = ZPrzyciskami(uprawnienia);
    o.chkOknoNaWierzchu = false;
    for (const TPSTObszar& a : FObszary) o.cbObszarPozycje.push_back(a.Nazwa);
    o.ObszaryWlaczone = !FObszary.empty();
    // -1 means no selection when there are no areas; otherwise the first one is preselected.
    o.cbObszar = FObszary.empty() ? -1 : 0;
    o.pnlPrawySzer = KPSTLewoBtnPokazObszar + 80 + 12;
    if (ZPrzyciskami(uprawnienia) && !FFormUstaw->chkOtworzOknoKnWidoczny) FFormUstaw->chkOtworzOknoKnWidoczny = true;
    // Called last, so the callback receives a window whose fields are already filled in.
    if (OnNoweOkno) OnNoweOkno(FOkna.back());
    return i;
}

void TPSTeren::UstawOpcjeOkna(int32_t okno, bool krzyz, bool ramka, bool ciemne, bool sledzenie, bool obszary,
                              bool listaNowy, bool zatrzymana, bool naWierzchu)
{
    TPSTOkno* o = Okno(okno);
    if (o == nullptr) return;
    const bool przyciski = ZPrzyciskami(o->Uprawnienia);
    // The stay-on-top box and the two buttons share the panel's left part.
    if (naWierzchu && listaNowy && przyciski) naWierzchu = false;
    o->Krzyz = krzyz;
    o->Ramka = ramka;
    if (o->Ciemne != ciemne) o->Przerysuj = true;
    o->Ciemne = ciemne;
    o->Sledzenie = sledzenie;
    o->Obszary = obszary;
    o->ListaNowy = listaNowy;
    o->Zatrzymana = zatrzymana;
    o->NaWierzchu = naWierzchu;
    // The panel is needed as soon as one control has to appear. A request for listaNowy counts
    // only with permission 3 or 7, so on its own with permission 1 it leaves the panel hidden.
    if (naWierzchu || sledzenie || obszary || (listaNowy && przyciski)) {
        o->pnlNarzedzia = true;
        o->SledzenieWidoczne = sledzenie;
        o->ObszaryWidoczne = obszary;
        o->btnListaNowy = listaNowy && przyciski;
        o->chkOknoNaWierzchu = naWierzchu;
        o->pnlPrawySzer = obszary ? KPSTLewoBtnPokazObszar + 80 + 8 : KPSTLewoLblPredkosc + 52;
    } else {
        o->pnlNarzedzia = false;
    }
    Zmieniono(*o);
}

void TPSTeren::UstawObszarOkna(int32_t okno, const std::string& nazwa)
{
    TPSTOkno* o = Okno(okno);
    if (o == nullptr) return;
    for (const TPSTObszar& a : FObszary) {
        if (a.Nazwa != nazwa) continue;
        // Only the wanted view is set, and the first area with that name wins. FKrokOkna later
        // sees that it differs from WidokRys and marks the redraw. An unknown name leaves the view
        // as it was.
        o->WidokAkt = a.Widok;
        return;
    }
}

void TPSTeren::UstawCiemneTlo(bool ciemne)
{
    for (TPSTOkno& o : FOkna) {
        o.Ciemne = ciemne;
        o.Przerysuj = true;
    }
}

void TPSTeren::UstawNaWierzchu(int32_t okno, bool naWierzchu)
{
    TPSTOkno* o = Okno(okno);
    if (o == nullptr) return;
    const bool zmiana = o->chkOknoNaWierzchuZazn != naWierzchu;
    o->chkOknoNaWierzchuZazn = naWierzchu;
    // The handler runs only on a real change, so repeating the same setting has no further effect.
    if (zmiana) sNaWierzchuChange(okno, naWierzchu);
}

void TPSTeren::PokazInfo(int32_t okno, const std::string& tekst, int32_t sekundy)
{
    for (TPSTOkno& o : FOkna) {
        // -1 addresses all windows. A new text replaces the old one and restarts its time: 5
        // seconds become 5000 ms, which FKrokOkna counts down.
        if (okno != -1 && o.Indeks != okno) continue;
        o.InfoTekst = tekst;
        o.InfoMs = sekundy * 1000;
    }
}

void TPSTeren::FPrzygotujListe()
{
    TFormPSTLista& l = *FFormLista;
    bool zmiana = false;
    if (l.OknoWidoku == -1 && l.btnPokazWidoczny) {
        l.btnPokazWidoczny = false;
        zmiana = true;
    }
    if (!FZdalny && l.FiltrPostWidoczny) {
        l.FiltrPostWidoczny = false;
        zmiana = true;
    }
    if (zmiana && l.Okno() != nullptr) l.Okno()->Zmieniono();
}

// Gives two results: the number is returned, or a negative one if nothing is found remotely, and
// the post is left in FPostSzukany. That field is cleared first, so a local or failed search
// leaves it empty.
int32_t TPSTeren::FNrSkladu(const std::string& nazwa)
{
    FPostSzukany.clear();
    if (FZdalny) {
        int32_t nr = -1;
        for (const TSRKPocInfo& i : FPocInfo) {
            // Both the bare name and the form "post / name" match. The loop does not stop at a
            // hit, so with equal names on several posts the last entry wins.
            if (i.nazwa == nazwa || i.post + " / " + i.nazwa == nazwa) {
                nr = i.nr;
                FPostSzukany = i.post;
            }
        }
        return nr;
    }
    if (FSRK == nullptr) return -1;
    return FSRK->NrPoc(nazwa, false);
}

void TPSTeren::PokazSklad(const std::string& nazwa, int32_t x, int32_t y)
{
    // Must come before FPostSzukany is read below, because the look-up fills it.
    const int32_t n = FNrSkladu(nazwa);
    if (n < 0) return;
    PokazKontrole(FPostSzukany, n, FOkna.empty() ? -1 : 0, x, y);
}

bool TPSTeren::FPocBezNapedu(int32_t n) const
{
    // An invalid number counts as having no drive, so callers skip it.
    if (FSRK == nullptr || n < 0 || n >= FSRK->LiczbaPoc()) return true;
    TSRKPocGrupa g;
    const int32_t grupy = FSRK->LiczbaGrupPoc(n);
    for (int32_t i = 0; i < grupy; ++i) {
        FSRK->GrupaPoc(n, i, false, g);
        if (g.rodzaj != 0) return false;
    }
    return true;
}

// Expects a valid index and a non-null FSRK, as neither is checked here. The order matters: timers
// and list first, then tracking, then the view comparison and the drawing.
void TPSTeren::FKrokOkna(int32_t i, int32_t dt, int32_t dtr)
{
    TPSTOkno& o = FOkna[static_cast<std::size_t>(i)];
    const float tempo = FSRK->Tempo;
    bool zmiana = false;

    // Countdowns: the information text runs while the simulation does; the
    // stop notice waits 2.5 s of real time after the clock stood still.
    if (dt != 0 && o.InfoMs > 0) o.InfoMs = std::max(o.InfoMs - dtr, 0);
    if (o.Zatrzymana) {
        if (o.PauzaMs > 0 && tempo == 0.0f) {
            o.PauzaMs = std::max(o.PauzaMs - dtr, 0);
        } else if (o.PauzaMs == 0 && tempo > 0.0f) {
            // Only a count that has run down to 0 is reloaded once the clock runs again; a partly
            // used one keeps its remainder.
            o.PauzaMs = KPSTPauzaMs;
        }
    }

    // The tracking chooser's list: the consists with a traction vehicle.
    if (o.Sledzenie) {
        if (o.WstrzymajListeMs > 0) o.WstrzymajListeMs = std::max(o.WstrzymajListeMs - dtr, 0);
        std::string lista;
        const int32_t liczba = FSRK->LiczbaPoc();
        for (int32_t n = 0; n < liczba; ++n) {
            if (!FPocBezNapedu(n)) lista += FSRK->NazwaPoc(n) + "\r\n";
        }
        // While the chooser is dropped down and its hold time is still running, the new list is
        // held back so that entries do not move under the user. It is rebuilt in each step, so the
        // change is picked up later.
        if (lista != o.cbSkladLista && !(o.cbSkladRozwiniety && o.WstrzymajListeMs != 0)) {
            o.cbSkladLista = lista;
            zmiana = true;
        }
    }

    // A hidden or minimised window still gets its countdowns and list, but no tracking or drawing.
    if (!o.Widoczne || o.Zminimalizowane || o.Ekran == nullptr) {
        if (zmiana) Zmieniono(o);
        return;
    }

    // Tracking: the view follows the front of the consist.
    std::string predkosc;
    if (o.Sledzenie && o.chkSledzenie) {
        const int32_t n = FSRK->NrPoc(o.cbSklad, true);
        if (n >= 0 && !FPocBezNapedu(n)) {
            // Writes straight into the wanted view's centre; zoom and angle stay as the user left
            // them.
            FSRK->PolozeniePoc(o.WidokAkt.CX, o.WidokAkt.CY, n, 2);
            predkosc = FloatToStrPt(0, std::nearbyint(static_cast<double>(FSRK->PredkoscPoc(n)))) + " km/h";
        }
    }
    if (predkosc != o.lblPredkosc) {
        o.lblPredkosc = predkosc;
        zmiana = true;
    }

    // Compared after tracking, so a centre moved in this step is also drawn in this step.
    if (InnyWidok(o.WidokAkt, o.WidokRys)) {
        o.WidokRys = o.WidokAkt;
        o.Przerysuj = true;
    }
    if (zmiana) Zmieniono(o);
    o.Ekran->Rysuj(*FSRK, o);
}
