// The user's mouse on the desk control: presses and pulls of buttons,
// latching with Shift, breaking seals with Ctrl, sweeping over type-8
// buttons, levers, the cursor. The mouse changes only the held flags; the
// step turns them into positions and events.
#include <algorithm>

#include "core/utils.h"
#include "desks/relay/pulpit.h"

namespace {

// Both edges count as inside: X 10 with Szer 20 covers 10 to 30, so two levers that share an edge
// are both hit there.
bool ZawieraWihajster(const TPtWihajster& w, int32_t X, int32_t Y)
{
    return w.X <= X && X <= w.X + w.Szer && w.Y <= Y && Y <= w.Y + w.Wys;
}

// Where (X, Y) lies along a lever's side, 0..1.
float Udzial(int32_t Punkt, int32_t Poczatek, int32_t Dlugosc)
{
    // A lever without length would divide by zero, so it reads as 0.
    if (Dlugosc <= 0) return 0.0f;
    // With Poczatek 10 and Dlugosc 60, Punkt 25 gives 0.25; points outside the side stop at 0 or
    // 1.
    return std::clamp(static_cast<float>(Punkt - Poczatek) / static_cast<float>(Dlugosc), 0.0f, 1.0f);
}

}  // namespace

void TPulpit::UstawKursor(int32_t Kursor)
{
    // MyszRuch asks for a cursor on each move, so FWidok is told only when it really changes.
    if (FKursor == Kursor) return;
    FKursor = Kursor;
    if (FWidok != nullptr) FWidok->ZmianaKursora();
}

// The latch flag counts only together with a held flag. MyszPuszczona asks this before it latches
// another button.
bool TPulpit::JestZatrzymany() const
{
    for (const TPtPrzycisk& p : FPrz)
        if (p.ZatrzShift && (p.TrzWcisn || p.TrzWyc)) return true;
    return false;
}

// StanZgl decides while it is set; once it is 0, StanZatrz does. WymusZwolnienia moves the one
// into the other, so a button forced to release still reads as pressed until StanZatrz changes.
bool TPulpit::PrzWcisniety(int32_t i) const
{
    if (!Przycisk(i)) return false;
    return FPrz[i].StanZgl == PozWcisniety || (FPrz[i].StanZgl == 0 && FPrz[i].StanZatrz == PozWcisniety);
}

bool TPulpit::PrzWyciagniety(int32_t i) const
{
    if (!Przycisk(i)) return false;
    return FPrz[i].StanZgl == PozWyciagniety || (FPrz[i].StanZgl == 0 && FPrz[i].StanZatrz == PozWyciagniety);
}

// Negative times are stored as given; WymusZwolnienia takes their absolute values.
void TPulpit::UstawCzasyPrz(int32_t i, int16_t CzWcisn, int16_t CzWyc, int16_t CzZwolnWcisn, int16_t CzZwolnWyc)
{
    if (!Przycisk(i)) return;
    FPrz[i].CzWcisn = CzWcisn;
    FPrz[i].CzWyc = CzWyc;
    FPrz[i].CzZwolnWcisn = CzZwolnWcisn;
    FPrz[i].CzZwolnWyc = CzZwolnWyc;
}

// The index is not checked here, so callers must pass a valid one.
void TPulpit::WymazIOdswiez(int32_t i)
{
    WymazPlombe(i);
    OdswiezWokol(FPrz[i].X, FPrz[i].Y);
}

void TPulpit::RaportujDzwignie(int32_t X, int32_t Y)
{
    for (int32_t i = 0; i < static_cast<int32_t>(FWih.size()); ++i) {
        const TPtWihajster& w = FWih[i];
        if (!ZawieraWihajster(w, X, Y)) continue;
        const float fx = Udzial(X, w.X, w.Szer);
        const float fy = Udzial(Y, w.Y, w.Wys);
        // Each lever under the point is reported, first as 0..1 shares and then measured from the
        // middle as -1..1: a share of 0.25 becomes -0.5.
        if (OnDzwignia) OnDzwignia(this, i, fx, fy, 2 * (fx - 0.5f), 2 * (fy - 0.5f));
    }
}

// Takes the button into the hand in one direction. An old latch goes first, because its drawn hand
// must be erased before the button is held anew.
void TPulpit::PrzejmijPrzycisk(int32_t i, bool Wcisn)
{
    TPtPrzycisk& p = FPrz[i];
    if (p.ZatrzShift) {
        p.ZatrzShift = false;
        WymazIOdswiez(i);  // also takes the hand away
    }
    // Both flags are written together, so a button taken here is never pressed and pulled at once.
    p.TrzWcisn = Wcisn;
    p.TrzWyc = !Wcisn;
    FAkcjaMyszy = true;
    UstawKursor(Wcisn ? KursorPchaj : KursorCiagnij);
    if (p.Plomba) {
        // The event is raised while Plomba is still set; a handler that reads the button sees the
        // seal unbroken.
        if (OnStatPl) OnStatPl(this);
        p.Plomba = false;
        if (p.MiejscePl) WymazIOdswiez(i);
    }
}

void TPulpit::MyszDol(TPtMysz Przycisk, bool Shift, bool Ctrl, int32_t X, int32_t Y)
{
    static_cast<void>(Shift);
    // Cleared before the hit tests and set again by a hit, so that it describes this press by the
    // time OnMouseDown runs.
    FAkcjaMyszy = false;
    if (Obsluga) {
        if (Przycisk == TPtMysz::Lewy)
            MyszLewyDol(Ctrl, X, Y);
        else if (Przycisk == TPtMysz::Prawy)
            MyszPrawyDol(Ctrl, X, Y);
    }
    // Raised even when Obsluga is off and for mouse buttons the desk does not use itself.
    if (OnMouseDown) OnMouseDown(this, Przycisk, X, Y);
}

void TPulpit::MyszLewyDol(bool Ctrl, int32_t X, int32_t Y)
{
    // A lever under the pointer marks the press as used even when no OnDzwignia handler is set.
    for (const TPtWihajster& w : FWih)
        if (ZawieraWihajster(w, X, Y)) FAkcjaMyszy = true;
    RaportujDzwignie(X, Y);
    for (int32_t i = 0; i < LiczbaPrz(); ++i) {
        const TPtPrzycisk& p = FPrz[i];
        // Types 2 and 5 can only be pulled, so the left button passes them by. The loop does not
        // stop at a hit: overlapping buttons are all taken.
        if (!NadPrzyciskiem(i, X, Y) || p.Typ == 2 || p.Typ == 5) continue;
        // A switch already on this side is left alone; taking it again would drop its latch and
        // change the cursor for nothing.
        if (Przelacznik(p) && p.TrzWcisn) continue;
        // A sealed button works only with Ctrl (or UprPrzCtrl).
        if (p.Plomba && !Ctrl && !UprPrzCtrl) continue;
        PrzejmijPrzycisk(i, true);
    }
    Odmaluj();
}

void TPulpit::MyszPrawyDol(bool Ctrl, int32_t X, int32_t Y)
{
    // With K held the right button belongs to the plates, not the buttons.
    if (!IsKeyDown(KlawiszK)) {
        for (int32_t i = 0; i < LiczbaPrz(); ++i) {
            const TPtPrzycisk& p = FPrz[i];
            // The counterpart of the left button's test: types 1, 4 and 8 can only be pressed.
            if (!NadPrzyciskiem(i, X, Y) || p.Typ == 1 || p.Typ == 4 || p.Typ == 8) continue;
            if (Przelacznik(p) && p.TrzWyc) continue;
            if (p.Plomba && !Ctrl && !UprPrzCtrl) continue;
            PrzejmijPrzycisk(i, false);
        }
    }
    Odmaluj();
}

void TPulpit::MyszGora(TPtMysz Przycisk, bool Shift, bool Ctrl, int32_t X, int32_t Y)
{
    static_cast<void>(Ctrl);
    if (Obsluga && (Przycisk == TPtMysz::Lewy || Przycisk == TPtMysz::Prawy))
        MyszPuszczona(Przycisk == TPtMysz::Lewy, Shift, X, Y);
    if (OnMouseUp) OnMouseUp(this, Przycisk, X, Y);
}

void TPulpit::MyszPuszczona(bool Lewy, bool Shift, int32_t X, int32_t Y)
{
    for (int32_t i = 0; i < LiczbaPrz(); ++i) {
        TPtPrzycisk& p = FPrz[i];
        // A reference to the flag of the released mouse button, so the code below serves both
        // directions and writes back to the right flag.
        bool& trzyma = Lewy ? p.TrzWcisn : p.TrzWyc;
        if (NadPrzyciskiem(i, X, Y) && trzyma) {
            UstawKursor(KursorWskazujacy);
            if (Przelacznik(p)) continue;  // a switch keeps its position
            // UprPrzShift alone is not enough: the button must also allow this direction, as set
            // by ZnacznikShift.
            const bool bezShift = UprPrzShift && (Lewy ? p.ShiftDozwWcisn : p.ShiftDozwWyc);
            // At most one button is latched at a time.
            if (DwaNaraz && (Shift || bezShift) && !JestZatrzymany() && p.Typ != 8) {
                // The held flag stays set beside the latch; that pair is what JestZatrzymany looks
                // for, so a second button in this same loop is let go instead.
                p.ZatrzShift = true;
                FGrafika->RysujReke(i, Lewy);
            } else {
                trzyma = false;
            }
        } else if (p.ZatrzShift && !Shift) {
            // A plain click elsewhere releases the latched button.
            if (p.TrzWcisn) {
                // This is also reached over the latched button itself when the other mouse button
                // is released there.
                p.TrzWcisn = false;
                p.ZatrzShift = false;
                WymazIOdswiez(i);
            } else if (p.TrzWyc) {
                p.TrzWyc = false;
                p.ZatrzShift = false;
                WymazIOdswiez(i);
            }
        }
    }
    Odmaluj();
}

void TPulpit::MyszRuch(uint16_t Klawisze, int32_t X, int32_t Y)
{
    if (Obsluga) {
        // An exact comparison: with any further bit set in Klawisze, neither levers nor type-8
        // buttons follow the pointer.
        const bool lewyTylko = Klawisze == MyszLewyBit;
        if (lewyTylko) RaportujDzwignie(X, Y);
        bool nad = false;
        for (const TPtWihajster& w : FWih) nad = nad || ZawieraWihajster(w, X, Y);
        for (int32_t i = 0; i < LiczbaPrz(); ++i) {
            TPtPrzycisk& p = FPrz[i];
            const bool trafiony = NadPrzyciskiem(i, X, Y);
            nad = nad || trafiony;
            // Sliding off a held button lets it go.
            if (!trafiony && (p.TrzWcisn || p.TrzWyc) && !p.ZatrzShift && !Przelacznik(p)) {
                p.TrzWcisn = false;
                p.TrzWyc = false;
            }
            // Sweeping over type-8 buttons with the left button presses them.
            if (trafiony && !p.TrzWcisn && p.Typ == 8 && lewyTylko) {
                p.TrzWcisn = true;
                FAkcjaMyszy = true;
            }
        }
        // Over an element only the default cursor is replaced, so the push or pull cursor set by
        // PrzejmijPrzycisk survives small moves.
        if (!nad)
            UstawKursor(KursorDomyslny);
        else if (FKursor == KursorDomyslny)
            UstawKursor(KursorWskazujacy);
    }
    if (OnMouseMove) OnMouseMove(this, X, Y);
}

void TPulpit::MyszWchodzi()
{
    if (OnMouseEnter) OnMouseEnter(this);
}

// Leaving the desk counts as sliding off every button: plain holds end, while latched buttons and
// switches stay as they are.
void TPulpit::MyszWychodzi()
{
    for (TPtPrzycisk& p : FPrz)
        if ((p.TrzWcisn || p.TrzWyc) && !p.ZatrzShift && !Przelacznik(p)) {
            p.TrzWcisn = false;
            p.TrzWyc = false;
        }
    UstawKursor(KursorDomyslny);
    if (OnMouseLeave) OnMouseLeave(this);
}
