// Window input of the view windows: panning and zooming the picture, the
// pop-up menu of field actions with its entries and their actions, the
// placing dialog's point, and the window's tool controls.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/messages.h"
#include "core/mouse_buttons.h"
#include "core/utils.h"
#include "timetable/mroz.h"
#include "view/situation_view.h"

namespace {

// UstawSkale does not check its argument, so the callers in this file keep the zoom within these
// limits themselves.
constexpr float KSkalaMin = 0.05f;
constexpr float KSkalaMax = 100.0f;
// Moves longer than this between two events are jumps, not drags.
constexpr int32_t KSkok = 300;

// Tags of the menu entries.
enum : int32_t {
    // The hundreds matter: sMenuClick sends 100 to 199 to the consist, 200 to 299 to Zwr or Wk,
    // and the rest to the track entries. A new tag has to be put in the range of its object.
    mTytul = 101,
    mKontrola = 102,
    mPolacz = 110,
    mRozlacz = 112,
    mRozlaczOdh = 113,
    mZahamuj = 114,
    mRd1 = 121,
    mD2 = 122,
    mRm1 = 123,
    mRm2 = 124,
    mRm3 = 125,
    mRm4 = 126,
    mRm5 = 127,
    mRm6 = 128,
    mZaS1 = 129,
    mZaW5 = 130,
    mOdwolaj = 131,
    mRozO = 132,
    mRozS = 133,
    mRozN = 134,
    mRozkaz = 135,
    mPlus = 201,
    mMinus = 202,
    mKorbPlus = 203,
    mKorbMinus = 204,
    mZamekOdl = 205,
    mZamekDol = 206,
    mZdejmij = 207,
    mPostawD1 = 301,
    mUsunD1 = 302,
    mPodlozPloz = 303,
    mUsunPloz = 304,
    mUstawSklad = 305,
};

}  // namespace

void TPSTeren::PunktModelu(int32_t okno, int32_t X, int32_t Y, double& x, double& y) const
{
    // The caller must have checked okno, because FOkna is indexed directly here.
    const TPSTOkno& o = FOkna[static_cast<std::size_t>(okno)];
    const double s = o.WidokAkt.Zoom;
    // Zoom is pixels per model unit, and WidokAkt holds the model point at the middle of the
    // picture. With a width of 800, Zoom 2 and CX 100, pixel 500 gives 100 + (500 - 400) / 2 =
    // 150. The y term is reversed because pixels grow downwards and the model upwards.
    x = o.WidokAkt.CX + (X - o.ObrazSzer / 2) / s;
    y = o.WidokAkt.CY + (o.ObrazWys / 2 - Y) / s;
}

void TPSTeren::sObrazMouseDown(int32_t /*okno*/, int32_t X, int32_t Y)
{
    // The pressed point becomes the anchor for UstawSkale until MenuObiektu resets it to -1 on
    // release.
    FMyszX = X;
    FMyszY = Y;
}

void TPSTeren::sObrazMouseMove(int32_t okno, int32_t X, int32_t Y)
{
    TPSTOkno* o = Okno(okno);
    // Without rights the window cannot be moved or zoomed, and the last point is not updated
    // either.
    if (o == nullptr || o->Uprawnienia < 1) return;
    // Each step is measured from the previous event, so that event must belong to the same window;
    // otherwise coordinates of two windows would be mixed.
    if (FOknoPrzec == okno && IsKeyDown(VK_LBUTTON) && std::abs(X - FOstX) < KSkok && std::abs(Y - FOstY) < KSkok) {
        // MenuObiektu sets this flag after a right click. While the menu is open the mouse may
        // travel without events here, so the first step after it is dropped instead of making the
        // picture jump.
        if (FPierwszyRuch) {
            FPierwszyRuch = false;
        } else {
            const double s = o->WidokAkt.Zoom;
            // The centre moves against the mouse, so the model point stays under it: 20 pixels to
            // the right at Zoom 2 lower CX by 10. For y the sign is turned because the axes run
            // opposite ways.
            o->WidokAkt.CX -= (X - FOstX) / s;
            o->WidokAkt.CY += (Y - FOstY) / s;
            // Panning by hand ends the tracking.
            if (o->chkSledzenie) {
                o->chkSledzenie = false;
                if (o->Ekran != nullptr) o->Ekran->Zmieniono();
            }
        }
    } else if (FOknoPrzec == okno && IsKeyDown(VK_RBUTTON) && std::abs(Y - FOstY) < KSkok) {
        // Zooming by a right drag drops the first step after a menu for the same reason as
        // panning.
        if (FPierwszyRuch) {
            FPierwszyRuch = false;
        } else {
            const int32_t dY = Y - FOstY;
            float skala = KSkalaMax;
            // Dragging up enlarges and dragging down reduces: a step of -20 multiplies the zoom by
            // 100 / 80 = 1.25, a step of 25 by 100 / 125 = 0.8. From -100 on, the divisor would be
            // zero or negative, so the largest scale is taken instead.
            if (dY > -100) {
                skala = std::clamp(o->WidokAkt.Zoom * 100.0f / static_cast<float>(dY + 100), KSkalaMin, KSkalaMax);
            }
            UstawSkale(okno, true, skala);
            // Tells MenuObiektu that the coming release ends a drag and must not open the menu. A
            // purely sideways move does not count.
            if (Y != FOstY) FPrzesunieto = true;
        }
    }
    // Stored whether or not a button was down, so that the next drag starts from a fresh point.
    FOstX = X;
    FOstY = Y;
    FOknoPrzec = okno;
}

void TPSTeren::sObrazMouseWheel(int32_t okno, int32_t delta)
{
    TPSTOkno* o = Okno(okno);
    if (o == nullptr || o->Uprawnienia < 1) return;
    const float s = o->WidokAkt.Zoom;
    // One wheel event changes the zoom by a factor of 1.2 whatever the size of delta, since only
    // its sign is used. The point under the mouse stays in place.
    UstawSkale(okno, false, delta > 0 ? std::min(s * 1.2f, KSkalaMax) : std::max(s / 1.2f, KSkalaMin));
}

// Sets the zoom, with bezRuchu leaving the centre as it is and otherwise holding the anchor point
// still on screen. For a width of 800, CX 100, Zoom 2 and an anchor at pixel 600, px is 200. At
// scale 4 CX becomes 200 - 100 * 2 / 4 = 150, and 400 + (200 - 150) * 4 is pixel 600 again.
void TPSTeren::UstawSkale(int32_t okno, bool bezRuchu, float skala)
{
    TPSTOkno* o = Okno(okno);
    if (o == nullptr) return;
    int32_t ax = FMyszX;
    int32_t ay = FMyszY;
    // The pair -1, -1 means that no button is held, as when the wheel turns, so the screen window
    // is asked for the cursor.
    if (ax == -1 && ay == -1 && o->Ekran != nullptr) o->Ekran->Kursor(ax, ay);
    TOUView& w = o->WidokAkt;
    const double s = w.Zoom;
    const double px = (ax - o->ObrazSzer / 2 + s * w.CX) / s;
    const double py = (s * w.CY + o->ObrazWys / 2 - ay) / s;
    w.Zoom = skala;
    if (bezRuchu) return;
    w.CX = px - (px - w.CX) * s / skala;
    w.CY = py + (w.CY - py) * s / skala;
}

void TPSTeren::DodajPozycjeMenu(const std::string& tekst, int32_t tag, bool wlaczona)
{
    // A separator is known by its text "-" and gets tag 0, whatever tag was passed.
    FMenu.push_back(TPSTPozycjaMenu{tekst, tekst == "-" ? 0 : tag, wlaczona});
}

// Handles the release of a mouse button over the picture. It finds the object at the point and
// keeps it in FMenuObiekt, where sMenuClick and FUstawPunkt read it later. A right click then
// builds FMenu from the object and the window's rights, and a left click may give the placing
// dialog its point.
void TPSTeren::MenuObiektu(int32_t okno, TPrzycisk przycisk, int32_t X, int32_t Y)
{
    // Reset before any early return, so that an old press cannot remain the anchor of later wheel
    // zooming.
    FMyszX = -1;
    FMyszY = -1;
    TPSTOkno* o = Okno(okno);
    if (o == nullptr || FSRK == nullptr) return;
    // The flag is used up by this one release, and the next click works normally again.
    if (FPrzesunieto) {
        FPrzesunieto = false;
        return;
    }
    double x = 0.0;
    double y = 0.0;
    PunktModelu(okno, X, Y, x, y);
    FSRK->ObiektWPunkcie(FMenuObiekt, static_cast<float>(x), static_cast<float>(y));
    const TSRK::TSRKWynikObiekt& h = FMenuObiekt;

    // With Ctrl held, a left or right click only reports the object to the handler. If no handler
    // is set, the click goes on as an ordinary one.
    if (IsKeyDown(VK_CONTROL) && przycisk != TPrzycisk::Srodkowy && OnZaznObiekt) {
        OnZaznObiekt(this, przycisk == TPrzycisk::Lewy, przycisk == TPrzycisk::Prawy, h);
        return;
    }

    TFormPSTUstaw& u = *FFormUstaw;
    const int32_t L = o->Uprawnienia;
    if (przycisk == TPrzycisk::Prawy && L >= 2) {
        // -2 means that the placing dialog is waiting for a point on the picture. A right click
        // ends the waiting, while a left click below answers it.
        if (u.PunktOdc() == -2) u.AnulujWskazywanie();
        FMenu.clear();
        const int32_t t = h.Poc;
        if (L >= 4 && !FPocBezNapedu(t)) {
            const float v = FSRK->PredkoscPoc(t);
            const bool stoi = v == 0.0f;
            const std::string nazwa = FSRK->NazwaPoc(t);
            // A consist named "-" gets spaces around its name, because a bare "-" would turn the
            // title into a separator without a tag.
            DodajPozycjeMenu(nazwa == "-" ? " - " : nazwa, mTytul, L >= 5);
            if (L == 7) DodajPozycjeMenu("Kontrola składu...", mKontrola, true);
            if (L >= 5) {
                DodajPozycjeMenu("-", 0, true);
                // Joining needs a hit on an end of a standing consist, while uncoupling needs a
                // hit on a coupling and at level 7 is also offered in motion.
                DodajPozycjeMenu("Połącz", mPolacz, h.PocKoniec >= 0 && stoi);
                DodajPozycjeMenu("Rozłącz", mRozlacz, h.PocSprzeg >= 0 && (stoi || L == 7));
            }
            if (L >= 6) {
                const bool nieaktywny = FSRK->PocNieaktywny(t) && !FSRK->PocAktywny(t);
                const bool aktywny = FSRK->PocAktywny(t);
                // An inactive consist can be uncoupled this way at any speed. An active one must
                // be standing or have PocWskmPlus set, unless the level is 7.
                DodajPozycjeMenu("Rozłącz odhamowane", mRozlaczOdh,
                                 h.PocSprzeg >= 0 &&
                                     (nieaktywny || (aktywny && (FSRK->PocWskmPlus(t) || stoi || L == 7))));
                DodajPozycjeMenu("Zahamuj odprzęg", mZahamuj, FSRK->PocNieaktywny(t));
            }
            if (FSRK->PocAktywny(t)) {
                DodajPozycjeMenu("-", 0, true);
                DodajPozycjeMenu("Rd1 \"Nakaz jazdy\"", mRd1, true);
                DodajPozycjeMenu("D2 \"Stój\"", mD2, true);
                DodajPozycjeMenu("Rm1 \"Do mnie\"", mRm1, true);
                DodajPozycjeMenu("Rm2 \"Ode mnie\"", mRm2, true);
                DodajPozycjeMenu("Rm3 \"Zwolnij\"", mRm3, true);
                DodajPozycjeMenu("Rm4 \"Stój\"", mRm4, true);
                if (L >= 6) DodajPozycjeMenu("Rm5 \"Odrzucić\"", mRm5, true);
                DodajPozycjeMenu("Rm6 \"Docisnąć\"", mRm6, true);
                DodajPozycjeMenu("Manewr za S1/Ms1...", mZaS1, true);
                DodajPozycjeMenu("Manewr za W5", mZaW5, true);
                const bool rozkazy = stoi || L == 7;
                // With FMRoz present each kind of order has its own entry; without it a single
                // entry opens the view's own order form.
                if (FMRoz != nullptr) {
                    DodajPozycjeMenu("Rozkaz pisemny \"O\"...", mRozO, rozkazy);
                    DodajPozycjeMenu("Rozkaz pisemny \"S\"...", mRozS, rozkazy);
                    DodajPozycjeMenu("Rozkaz pisemny \"N\"...", mRozN, rozkazy);
                } else {
                    DodajPozycjeMenu("Rozkaz pisemny...", mRozkaz, rozkazy);
                }
                DodajPozycjeMenu("Odwołaj polecenia", mOdwolaj, true);
            }
            FMenuRuch = v != 0.0f;
        } else if (h.Zwr >= 0 && t < 0) {
            // The point may have hit both kinds of object. Zwr wins, and Wk is cleared so that
            // only one target is left for the action.
            FMenuObiekt.Wk = -1;
            const uint8_t k = FSRK->RodzajNapeduZwr(h.Zwr);
            // Kind 0 can be set by hand only while neither Rp nor Rm is on, kind 2 only when its
            // Ln is not zero. For other kinds Plus and Minus stay grey. sMenuClick tests this
            // again, as the state can change while the menu is open.
            const bool reczna = (k == 0 && !FSRK->ZwrRp(h.Zwr) && !FSRK->ZwrRm(h.Zwr)) ||
                                (k == 2 && FSRK->LnZwr(h.Zwr) != 0);
            DodajPozycjeMenu("Plus", mPlus, reczna);
            DodajPozycjeMenu("Minus", mMinus, reczna);
            DodajPozycjeMenu("-", 0, true);
            DodajPozycjeMenu("Korbowanie plus", mKorbPlus, k == 2);
            DodajPozycjeMenu("Korbowanie minus", mKorbMinus, k == 2);
            DodajPozycjeMenu("Załóż zamek/sponę na iglicę odlegającą", mZamekOdl, true);
            DodajPozycjeMenu("Załóż zamek/sponę na iglicę dolegającą", mZamekDol, true);
            DodajPozycjeMenu("Zdejmij zamek/sponę", mZdejmij, true);
        } else if (h.Wk >= 0 && t < 0) {
            const uint8_t k = FSRK->RodzajNapeduWk(h.Wk);
            const bool reczna = (k == 0 && !FSRK->WkRp(h.Wk) && !FSRK->WkRm(h.Wk)) ||
                                (k == 2 && FSRK->LnWk(h.Wk) != 0);
            DodajPozycjeMenu("Plus", mPlus, reczna);
            DodajPozycjeMenu("Minus", mMinus, reczna);
            DodajPozycjeMenu("-", 0, true);
            DodajPozycjeMenu("Korbowanie plus", mKorbPlus, k == 2);
            DodajPozycjeMenu("Korbowanie minus", mKorbMinus, k == 2);
        } else {
            // Stop board, brake shoe or free track: the same five entries.
            int32_t rodzaj = -1;  // 0 stop board, 1 brake shoe, 2 free track
            if (h.Wsk >= 0) {
                rodzaj = 0;
            } else if (h.Ploz >= 0) {
                // Below level 6 a brake shoe gives no menu at all; it is not treated as free
                // track, so nothing can be placed on it.
                rodzaj = L >= 6 ? 1 : -1;
            } else if (!FSRK->OdcUkryty(h.Odc) && t < 0) {
                rodzaj = 2;
            }
            if (rodzaj >= 0) {
                // The entries keep their places and only the fitting ones are enabled: placing
                // needs free track (2), removing needs the object itself (0 or 1).
                DodajPozycjeMenu("Postaw tarczę D1", mPostawD1, rodzaj == 2);
                DodajPozycjeMenu("Usuń tarczę D1", mUsunD1, rodzaj == 0);
                if (L >= 6) {
                    DodajPozycjeMenu("-", 0, true);
                    DodajPozycjeMenu("Podłóż płoz hamulcowy", mPodlozPloz, rodzaj == 2);
                    DodajPozycjeMenu("Usuń płoz hamulcowy", mUsunPloz, rodzaj == 1);
                }
                if (L == 7) {
                    DodajPozycjeMenu("-", 0, true);
                    DodajPozycjeMenu("Ustaw skład...", mUstawSklad, rodzaj == 2);
                }
            }
        }
        // The choice comes in a later call, which knows only the tag, so the window is remembered
        // here along with the object.
        FMenuOkno = okno;
        FPierwszyRuch = true;
        if (!FMenu.empty() && o->Ekran != nullptr) o->Ekran->PokazMenu();
        return;
    }
    if (przycisk == TPrzycisk::Lewy && u.PunktOdc() == -2) FUstawPunkt();
}

void TPSTeren::FUstawPunkt()
{
    FSprKonfiguracja();
    const TSRK::TSRKWynikObiekt& h = FMenuObiekt;
    // A click beside the track changes nothing, and a dialog that is waiting for a point goes on
    // waiting.
    if (h.Odc < 0) return;
    const float kurs = FSRK->KierunekNaOdc(h.Odc, false, h.OdcT);
    // A course of more than a quarter turn from zero points to the left. Comparing with != flips
    // the result when OdwrPref is set: a course of 3.0 exceeds 1.57, so odwr is true without the
    // preference and false with it.
    const bool odwr = (std::fabs(kurs) > std::numbers::pi_v<float> / 2) != FFormUstaw->OdwrPref();
    FFormUstaw->UstawPunkt(h.Odc, h.OdcT, odwr);
}

// FSRK and FMRoz must be set and t must be a valid consist, which sMenuClick checks before
// calling. The module first fills in the order r and hands it over only if issuing it succeeded. A
// tag other than mRozO and mRozS is taken as an N order.
void TPSTeren::FWydajRozkaz(int32_t tag, int32_t t)
{
    TSRK& m = *FSRK;
    const double czas = m.Czas();
    const std::string pociag = m.NazwaPoc(t);
    const std::string godzina = TimeToHM(czas);
    // The clock counts the days from the simulation date.
    const std::string data = FormatDatePL("dd.mm.rrrr", m.DataP + czas);
    if (tag == mRozO) {
        TMRRozO r;
        if (FMRoz->WystawRozO(pociag, godzina, data, "", "", "", r)) FMRoz->PrzekazRozO(t, r, &m);
    } else if (tag == mRozS) {
        TMRRozS r;
        if (FMRoz->WystawRozS(pociag, godzina, data, "", "", "", r)) FMRoz->PrzekazRozS(t, r, &m);
    } else {
        TMRRozN r;
        if (FMRoz->WystawRozN(pociag, godzina, data, "", "", "", r)) FMRoz->PrzekazRozN(t, r, &m);
    }
}

// Carries out the chosen entry on the object stored when the menu was built. Since the model runs
// on in the meantime, speeds and drive states are read again here and not taken from the menu.
void TPSTeren::sMenuClick(int32_t tag)
{
    TPSTOkno* o = Okno(FMenuOkno);
    if (o == nullptr || FSRK == nullptr) return;
    TSRK& m = *FSRK;
    TSRK::TSRKWynikObiekt& h = FMenuObiekt;
    const int32_t L = o->Uprawnienia;
    // Orders such as Rm1 and Rm2 receive the centre of the view as it is now, not the clicked
    // point.
    const auto cx = static_cast<float>(o->WidokAkt.CX);
    const auto cy = static_cast<float>(o->WidokAkt.CY);

    if (tag >= 100 && tag <= 199) {
        const int32_t t = h.Poc;
        // After an action the consist is set to -1, so a repeated tag does nothing until a new
        // click finds one.
        if (t < 0) return;
        const float v = m.PredkoscPoc(t);
        switch (tag) {
        case mTytul: {
            const std::string nazwa = OnZapytaj ? OnZapytaj("Zmiana nazwy", "Nowa nazwa składu:", m.NazwaPoc(t)) : "";
            // An empty text stands for Cancel and for a missing OnZapytaj alike, and the old name
            // stays.
            if (nazwa.empty()) break;
            const int32_t inny = m.NrPoc(nazwa, true);
            // The name counts as taken only if a different consist has it, so confirming the
            // present name is no error.
            if (m.IstniejePoc(nazwa) && inny != t) {
                MsgBox("", "Nazwa " + nazwa + " jest już zajęta.", 16);
            } else {
                m.UstawNazwePoc(t, nazwa);
            }
            break;
        }
        case mKontrola:
            PokazKontrole("", t, FMenuOkno, -1, -1);
            break;
        case mPolacz:
            // The limit is looser than in the menu, which asks for a standing consist: one that
            // has just begun to creep can still be joined.
            if (v < 1.0f || L == 7) m.PolaczPoc(t, static_cast<uint8_t>(h.PocKoniec), "");
            break;
        case mRozlacz:
            if (v == 0.0f || L == 7) m.RozlaczPoc(t, static_cast<int8_t>(h.PocSprzeg), true, "", "");
            break;
        case mRozlaczOdh:
            if (v == 0.0f || m.PocWskmPlus(t) || !m.PocAktywny(t) || L == 7) {
                // Differs from the call for mRozlacz only in the third argument, false here and
                // true there.
                m.RozlaczPoc(t, static_cast<int8_t>(h.PocSprzeg), false, "", "");
            }
            break;
        case mZahamuj:
            m.ZahamujOdprzeg(t);
            break;
        case mRd1:
            m.NakazJazdyPoc(t, false, cx, cy, 40.0f);
            break;
        case mD2:
            m.ZatrzymajPoc(t, false);
            break;
        case mRm1:
            m.ManewrDoMnie(t, false, cx, cy);
            break;
        case mRm2:
            m.ManewrOdeMnie(t, false, cx, cy);
            break;
        case mRm3:
            m.ManewrZwolnij(t, false);
            break;
        case mRm4:
            m.ManewrStoj(t, false);
            break;
        case mRm5:
            m.ManewrOdrzuc(t, false);
            break;
        case mRm6:
            m.ManewrDocisnij(t, false, cx, cy);
            break;
        case mZaS1: {
            const std::string sygn = OnZapytaj ? OnZapytaj("Manewr za S1/Ms1", "Nazwa sygnalizatora:", "") : "";
            if (!sygn.empty()) m.ManewrZaS1(t, sygn, false);
            break;
        }
        case mZaW5:
            m.ManewrZaW5(t, "", false);
            break;
        case mOdwolaj:
            m.OdwolajPoleceniaPoc(t, false);
            break;
        case mRozO:
        case mRozS:
        case mRozN:
            // Only a standing train takes a written order; the module's own
            // dispatcher, station and post go on it.
            if (FMRoz != nullptr && v == 0.0f) FWydajRozkaz(tag, t);
            break;
        case mRozkaz: {
            TFormPSTRozkaz f;
            f.UstawNazwe(m.NazwaPoc(t));
            if (OnPokazRozkaz) OnPokazRozkaz(f);
            // PSTPokazRozkaz is modal, so the user has already decided when it returns. An
            // unconfirmed form is simply dropped at the end of the block.
            if (f.Potwierdzony) f.Wykonaj(m, t);
            break;
        }
        default:
            break;
        }
        h.Poc = -1;
        return;
    }

    if (tag >= 200 && tag <= 299) {
        const bool plus = tag == mPlus;
        const bool minus = tag == mMinus;
        // Zwr is tried first, in keeping with the menu, which clears Wk when both were hit.
        if (h.Zwr >= 0) {
            const int32_t z = h.Zwr;
            const uint8_t k = m.RodzajNapeduZwr(z);
            if (plus || minus) {
                if (k == 0 && !m.ZwrRp(z) && !m.ZwrRm(z)) {
                    if (plus) m.NastawZwrPlus(z);
                    else m.NastawZwrMinus(z);
                } else if (k == 2 && m.LnZwr(z) != 0 && OnZWSterLn) {
                    // Kind 2 is not set in the model directly but through the OnZWSterLn handler.
                    // Its third argument tells the two number ranges apart: false for Zwr, true
                    // for Wk.
                    OnZWSterLn(this, z, false, plus, minus);
                }
            } else if (tag == mKorbPlus) {
                m.KorbujZwrPlus(z);
            } else if (tag == mKorbMinus) {
                m.KorbujZwrMinus(z);
            } else if (tag == mZamekOdl) {
                m.ZalozZamekZwr(z, true, false);
            } else if (tag == mZamekDol) {
                m.ZalozZamekZwr(z, false, true);
            } else if (tag == mZdejmij) {
                m.ZdejmijZamekZwr(z);
            }
            // Cleared after each tag of this range, even when the drive's state blocked the
            // action, so the object is used once.
            h.Zwr = -1;
        } else if (h.Wk >= 0) {
            const int32_t d = h.Wk;
            const uint8_t k = m.RodzajNapeduWk(d);
            if (plus || minus) {
                if (k == 0 && !m.WkRp(d) && !m.WkRm(d)) {
                    if (plus) m.NastawWkPlus(d);
                    else m.NastawWkMinus(d);
                } else if (k == 2 && m.LnWk(d) != 0 && OnZWSterLn) {
                    OnZWSterLn(this, d, true, plus, minus);
                }
            } else if (tag == mKorbPlus) {
                m.KorbujWkPlus(d);
            } else if (tag == mKorbMinus) {
                m.KorbujWkMinus(d);
            }
            h.Wk = -1;
        }
        return;
    }

    switch (tag) {
    case mPostawD1:
        m.PostawTarczeD1(h.Odc, h.OdcT);
        break;
    case mUsunD1:
        m.UsunTarczeD1(h.Wsk);
        break;
    case mPodlozPloz:
        m.PodlozPloz(h.Odc, h.OdcT);
        break;
    case mUsunPloz:
        m.UsunPloz(h.Ploz);
        break;
    case mUstawSklad:
        // The point is passed on before the dialog appears, so it opens with the clicked place
        // already set.
        FUstawPunkt();
        FFormUstaw->Pokaz();
        break;
    default:
        break;
    }
}

void TPSTeren::sNaWierzchuChange(int32_t okno, bool zaznaczony)
{
    TPSTOkno* o = Okno(okno);
    if (o == nullptr) return;
    // One field is the tick in the box, the other the wanted window style. Zmieniono applies both,
    // and its muted signals keep this from calling itself again.
    o->chkOknoNaWierzchuZazn = zaznaczony;
    o->NaWierzchuStyl = zaznaczony;
    if (o->Ekran != nullptr) o->Ekran->Zmieniono();
}

void TPSTeren::sSkladChange(int32_t okno, const std::string& tekst)
{
    TPSTOkno* o = Okno(okno);
    if (o == nullptr) return;
    // Runs at each change of the text, also while typing. The 5000 ms hold keeps the list steady
    // meanwhile, and once the text finds a consist, tracking starts by itself. A later text that
    // finds none does not stop it.
    o->cbSklad = tekst;
    o->WstrzymajListeMs = 5000;
    if (FSRK != nullptr && FSRK->NrPoc(tekst, true) >= 0 && !o->chkSledzenie) {
        o->chkSledzenie = true;
        if (o->Ekran != nullptr) o->Ekran->Zmieniono();
    }
}

void TPSTeren::sSkladClick(int32_t okno)
{
    TPSTOkno* o = Okno(okno);
    if (o != nullptr) o->WstrzymajListeMs = 5000;
}

void TPSTeren::sPokazClick(int32_t okno)
{
    TPSTOkno* o = Okno(okno);
    // -1 means that no area is chosen. The upper bound guards against a choice left from a longer
    // list.
    if (o == nullptr || o->cbObszar < 0 || static_cast<std::size_t>(o->cbObszar) >= FObszary.size()) return;
    const TOUView& w = FObszary[static_cast<std::size_t>(o->cbObszar)].Widok;
    o->WidokAkt.CX = w.CX;
    o->WidokAkt.CY = w.CY;
    o->WidokAkt.Zoom = w.Zoom;
    // Tracking ends, as with panning by hand, because the user has asked for a fixed place.
    o->chkSledzenie = false;
    if (o->Ekran != nullptr) o->Ekran->Zmieniono();
}

void TPSTeren::sPrzyciskClick(int32_t okno, int32_t tag)
{
    if (tag == 0) {
        // The list remembers which view window it was opened from, with -1 when there is none. It
        // is filled before it is shown.
        FFormLista->OknoWidoku = FOkna.empty() ? -1 : okno;
        FPrzygotujListe();
        FFormLista->Pokaz();
    } else if (tag == 1) {
        FSprKonfiguracja();
        FFormUstaw->Pokaz();
    }
}

void TPSTeren::sOknoResize(int32_t okno, int32_t szer, int32_t wys)
{
    TPSTOkno* o = Okno(okno);
    if (o == nullptr) return;
    o->Szer = szer;
    o->Wys = wys;
    // The right-hand panel keeps its width and the left controls share what remains. With 800 and
    // a panel of 500, 300 is left, so a control fits only if its right edge lies below 292.
    const int32_t wolne = szer - o->pnlPrawySzer;
    o->btnListaNowy = o->ListaNowy && (o->Uprawnienia == 3 || o->Uprawnienia == 7) && KPSTPrawaBtnNowySklad + 8 < wolne;
    o->chkOknoNaWierzchu = o->NaWierzchu && KPSTPrawaChkNaWierzchu + 8 < wolne;
    o->SledzenieWidoczne = o->Sledzenie && o->pnlPrawySzer + 8 < szer;
    // Hidden tracking is switched off, since the user could neither see nor stop it. Widening the
    // window brings the box back, but unticked.
    if (!o->SledzenieWidoczne) o->chkSledzenie = false;
    // Called even if nothing was hidden or shown, because the screen window also has to lay out
    // its parts anew.
    if (o->Ekran != nullptr) o->Ekran->Zmieniono();
}
