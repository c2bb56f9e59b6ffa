// The EB300 workstation's screen work: picking diagram elements with the
// left button and route drags, the markers over the diagram, the element
// menu as buttons, typed commands, sending with "Wyślij" and the feedback of
// every interpreted command on the title, in the history table and in the
// register; the warning plates hung on elements.

#include <algorithm>
#include <cmath>

#include "core/mouse_buttons.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/workstation/eb300.h"
#include "desks/workstation/platforma.h"

namespace {

// Colours keep blue in the high byte and red in the low one, so 0x0000FF is red and 0xCDEBFF is
// (255, 235, 205). Writing a new one in RRGGBB order would swap red and blue.
constexpr TColor BialyEB300 = 0xFFFFFF;
constexpr TColor ZielonyTytulEB300 = 0x00C000;  // (0, 192, 0)
constexpr TColor CzerwonyEB300 = 0x0000FF;      // (255, 0, 0)
constexpr TColor SzaryPrzyciskEB300 = 0x808080;
constexpr TColor JasnoczerwonyEB300 = 0x8080FF;  // (255, 128, 128)
constexpr TColor TloPolaEB300 = 0xCDEBFF;        // (255, 235, 205)
// Simulated milliseconds. Zaznacz loads CzasMenu with this on every choose or keep operation and
// zeroes it on a clear, and Wyslij zeroes it as well.
constexpr int32_t CzasMenuEB300 = 60000;
constexpr int32_t GoraObszaruEB300 = 35;  // the diagram area's top in its window

// The menu strings list command codes in button order. A "*" after a code paints its button light
// red when the command is available; it is stripped before codes are compared or sent. PokazMenu
// has 18 buttons, so codes past the eighteenth would not appear.
const char* const MenuStacjiEB300 = "SSS,SSO,ZSS,ZSO,SZO";
// Serves only to check typed commands. A clicked signal gets a list built in FKlikSygnalu from
// that signal's own features, so a new signal code has to be added in both places.
const char* const MenuSygnaluEB300 = "PZW,SES,SEO,SZW*,SZI*,SZN*,SAM,SAW";
const char* const MenuZwrotnicyEB300 = "ZWP,ZWM,ITS,ITO,ZWS,ZWO,ZWB*,ZBP*,ZBM*,ZRI*,ZRK*,OPS,WTAB,KTAB";
const char* const MenuToruEB300 = "ITS,ITO,WTAB,KTAB";
const char* const MenuPrzejazduEB300 = "PDZ,PDO,PAZ,PDII*,PDI*,OPS";

struct TMenuBlokadyEB300 {
    const char* Pskp;  // "1", or nullptr: any other
    const char* Typ;
    int32_t Pozit;  // 1 "wersja" contains "pozit", 0 it does not, -1 either
    const char* Kody;
};
// Rows are tried from the top and the first match wins. For example pskp "0", typ "BLC" and a
// wersja containing "pozit" passes over the two "1" rows and takes the third one,
// "BPZ,DPWI*,DPW*,OPS,WTAB,KTAB". FPolecenieWazne also reads the whole table, as the set of codes
// that may be typed for a block.
const TMenuBlokadyEB300 MenuBlokadEB300[] = {
    {"1", "BLC", -1, "BPO,BKO,BPZ,DPOI*,DPO*,DKPI*,DKP*,DKOI*,DKO*,OPS,WTAB,KTAB"},
    {"1", "Eap", -1, "BLW,BLO,POZ,BLZ,DPOI*,DPO*,DKPI*,DKP*,DKOI*,DKO*,OPS,WTAB,KTAB"},
    {nullptr, "BLC", 1, "BPZ,DPWI*,DPW*,OPS,WTAB,KTAB"},
    {nullptr, "BLC", 0, "BPO,BKO,BPZ,DPOI*,DPO*,DKOI*,DKO*,OPS,WTAB,KTAB"},
    {nullptr, "Eap", -1, "BLW,BLO,POZ,BLZ,DPOI*,DPO*,DKOI*,DKO*,OPS,WTAB,KTAB"},
    {nullptr, "Eac", -1, "BLW,BLO,BLP,BLZ,BLAI*,BLA*,BLS,OPS,WTAB,KTAB"},
};

std::string MenuBlokadyEB300(const std::string& Pskp, const std::string& Typ, const std::string& Wersja)
{
    const int32_t pozit = PosTextPL("pozit", Wersja) > 0 ? 1 : 0;
    for (const TMenuBlokadyEB300& b : MenuBlokadEB300) {
        // A row with a Pskp needs that exact value; a nullptr row takes any value except "1". With
        // pskp "1" and typ "Eac" no row is left, the result is empty and FMenuTabeli opens no
        // menu.
        if (b.Pskp != nullptr ? Pskp != b.Pskp : Pskp == "1") continue;
        if (Typ != b.Typ || (b.Pozit >= 0 && b.Pozit != pozit)) continue;
        return b.Kody;
    }
    return std::string();
}

std::string DuzeASCIIEB300(std::string s)
{
    // Only the bytes a to z change, so Polish letters pass through as they are.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string BezGwiazdekEB300(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), '*'), s.end());
    return s;
}

// Code is in the list (its "*" marks removed).
bool KodWLiscieEB300(const std::string& Kod, const std::string& Lista)
{
    // The commas added on both sides make only whole codes match: "DPO" is sought as ",DPO," and
    // so is not found inside "DPOI".
    return ("," + BezGwiazdekEB300(Lista) + ",").find("," + Kod + ",") != std::string::npos;
}

// Named "statuspost", or "_statuspost" first occurring at the end; Stacja
// gets the part before it.
bool StatusPostEB300(const std::string& n, std::string& Stacja)
{
    static const std::string kon = "_statuspost";
    Stacja.clear();
    if (n == "statuspost") return true;
    // The first occurrence must also be the end of the name: "abc_statuspost" gives "abc", while
    // "a_statuspost_statuspost" is refused because its first match is in the middle. The bare name
    // returns true with Stacja empty, which FMenuTabeli replaces with the post's own abbreviation.
    const std::size_t p = n.find(kon);
    if (p == std::string::npos || p + kon.size() != n.size()) return false;
    Stacja = n.substr(0, p);
    return true;
}

// In the default rounding mode a half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int32_t ZaokrEB300(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

bool ZaczynaEB300(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

}  // namespace

// ---- Markers ----

float TMNEB300::SkalaObrazu0() const { return Obrazy.empty() ? 1.0f : Obrazy[0].Skala; }

TPoint TMNEB300::PoczatekObrazu(int32_t Nr) const
{
    // A window without a valid picture, such as the register window with -1, gets a default point.
    // Otherwise the model point (0, 0) goes through the window's own centre and zoom;
    // OknoMouseMove subtracts the result to bring the pointer into the marker frames' coordinates.
    if (Nr < 0 || static_cast<std::size_t>(Nr) >= Uklady.size()) return {};
    const TOknoMon& u = Uklady[static_cast<std::size_t>(Nr)];
    if (u.Obraz < 0 || static_cast<std::size_t>(u.Obraz) >= Obrazy.size()) return {};
    const TMNBazEBObraz& b = Obrazy[static_cast<std::size_t>(u.Obraz)];
    const float zoom = PKW.SkalaBazowa() * b.Skala;
    return {TPKW::EkranX(static_cast<uint16_t>(u.BmpSzer), 0.0f, b.X, zoom),
            TPKW::EkranY(static_cast<uint16_t>(u.BmpWys), 0.0f, b.Y, zoom)};
}

void TMNEB300::UstalRamkiZaznaczen()
{
    // The order of the counts must follow the Zn constants, because the index is the marker class.
    // Resizing keeps the flags of elements that remain and clears every frame first, so an element
    // skipped below ends with no frame and is never hovered.
    const int32_t liczby[LiczbaKlasZn] = {PKW.TorLiczba(),  PKW.ZwrLiczba(),   PKW.WkLiczba(),
                                          PKW.SygnLiczba(), PKW.BlokLiczba(),  PKW.PrzejLiczba(),
                                          PKW.OpisLiczba(), PKW.PLiniaLiczba(), PKW.SymbolLiczba()};
    for (int32_t k = 0; k < LiczbaKlasZn; ++k) {
        auto& l = Znaczniki[static_cast<std::size_t>(k)];
        l.resize(static_cast<std::size_t>(std::max(liczby[k], 0)));
        for (TMNEB300PmZaznElem& e : l) e.Left = e.Top = e.Right = e.Bottom = 0;
    }
    const float r = SkalaObrazu0();
    // Frames are computed at picture 0's zoom. The geometry stays at this zoom afterwards, which
    // is why OknoMouseDown compares ZoomGeometrii with its own window's zoom before a hit test.
    const float zoom = PKW.SkalaBazowa() * r;
    // The records' rectangles are those of the geometry at this zoom.
    PKW.PrzeliczGeometrie(true, zoom);
    auto ustaw = [](TMNEB300PmZaznElem& e, const TRect& p) {
        e.Left = p.Left;
        e.Top = p.Top;
        e.Right = p.Right;
        e.Bottom = p.Bottom;
    };
    const int32_t r4 = ZaokrEB300(4.0 * r);
    for (int32_t i = 0; i < PKW.TorLiczba(); ++i) {
        const TPKWTor& t = PKW.Tory()[static_cast<std::size_t>(i)];
        // Tracks joined to another one, tracks lacking a second name or second circuit, and types
        // 3 to 7 get no frame.
        if (PKW.TorPolaczony(i) || t.Nazwa2.empty() || t.Obwod2.empty() || (t.Typ >= 3 && t.Typ <= 7)) continue;
        TMNEB300PmZaznElem& e = Znaczniki[ZnTor][static_cast<std::size_t>(i)];
        ustaw(e, t.ProstCaly);
        // A track about 21 units thick has its frame narrowed by 4 units on both long sides. At
        // scale 1 heights of 19 to 23 pixels qualify, and 21 becomes 13; at scale 2 a height of 42
        // becomes 26. The second branch does the same for the width of a vertical track.
        if (std::fabs(e.Bottom - e.Top - 21.0 * r) < 1.5 * r + 1.0) {
            e.Top += r4;
            e.Bottom -= r4;
        } else if (std::fabs(e.Right - e.Left - 21.0 * r) < 1.5 * r + 1.0) {
            e.Left += r4;
            e.Right -= r4;
        }
    }
    for (int32_t i = 0; i < PKW.ZwrLiczba(); ++i)
        ustaw(Znaczniki[ZnZwr][static_cast<std::size_t>(i)], PKW.Zwrotnice()[static_cast<std::size_t>(i)].ProstCaly);
    for (int32_t i = 0; i < PKW.WkLiczba(); ++i)
        ustaw(Znaczniki[ZnWk][static_cast<std::size_t>(i)], PKW.Wykolejnice()[static_cast<std::size_t>(i)].ProstCaly);
    for (int32_t i = 0; i < PKW.SygnLiczba(); ++i) {
        const TCechySygn c = CechySygn(PKW.SygnNazwa(i));
        if (c.P || c.M || c.Kp || c.Km)
            ustaw(Znaczniki[ZnSygn][static_cast<std::size_t>(i)], PKW.Sygnaly()[static_cast<std::size_t>(i)].ProstCaly);
    }
    for (int32_t i = 0; i < PKW.BlokLiczba(); ++i) {
        const TPKWBlok& b = PKW.Bloki()[static_cast<std::size_t>(i)];
        TMNEB300PmZaznElem& e = Znaczniki[ZnBlok][static_cast<std::size_t>(i)];
        const int32_t sz = PKW.BlokNrSzSymb(i);
        const std::string n = sz >= 0 ? PKW.SzSymbNazwa(sz) : std::string();
        // A value of -1 means that no fixed size applies and the element's own rectangle is used.
        // The fixed frame is for the "blin" and "blinv" symbols whose two points lie exactly one
        // unit apart: at scale 1 it is 32 by 20 pixels when they differ in x and 20 by 32 when
        // they differ in y.
        int32_t hx = -1, hy = -1;
        if (n == "blin" || n == "blinv") {
            if (std::fabs(b.P2.x - b.P1.x) == 1.0f) {
                hx = ZaokrEB300(16.0 * r);
                hy = ZaokrEB300(10.0 * r);
            } else if (std::fabs(b.P2.y - b.P1.y) == 1.0f) {
                hx = ZaokrEB300(10.0 * r);
                hy = ZaokrEB300(16.0 * r);
            }
        }
        if (hx >= 0) {
            const int32_t cx = ZaokrEB300(zoom * b.P1.x);
            // The sign changes because the diagram's y grows upwards and the screen's grows
            // downwards.
            const int32_t cy = -ZaokrEB300(zoom * b.P1.y);
            ustaw(e, {cx - hx, cy - hy, cx + hx, cy + hy});
        } else {
            ustaw(e, b.ProstCaly);
        }
    }
    const TMZG& m = GetMZG();
    for (int32_t i = 0; i < PKW.PrzejLiczba(); ++i) {
        const int32_t nr = m.FNrPrzej(PKW.PrzejNazwa(i));
        // A crossing needs a record in the model and a "ster" other than "0" to be framed. Its
        // menu is stricter, since FMenuTabeli opens it only for "1".
        if (nr >= 0 && m.FWlascPrzej(nr, "ster") != "0")
            ustaw(Znaczniki[ZnPrzej][static_cast<std::size_t>(i)], PKW.Przejazdy()[static_cast<std::size_t>(i)].ProstCaly);
    }
    std::string stacja;
    for (int32_t i = 0; i < PKW.OpisLiczba(); ++i)
        if (StatusPostEB300(PKW.OpisNazwa(i), stacja))
            ustaw(Znaczniki[ZnOpis][static_cast<std::size_t>(i)], PKW.Opisy()[static_cast<std::size_t>(i)].ProstCaly);
}

void TMNEB300::Zaznacz(int32_t Klasa, int32_t Indeks, int32_t X, int32_t Y, TZaznEB300 Tryb)
{
    // The menu time changes before any element is looked at, so it is set or cleared even when no
    // marker matches Klasa and Indeks.
    if (Tryb == TZaznEB300::Kasuj) CzasMenu = 0;
    if (Tryb == TZaznEB300::Wybierz || Tryb == TZaznEB300::Zachowaj) CzasMenu = CzasMenuEB300;
    bool zmiana = false;
    std::vector<std::pair<int32_t, int32_t>> oferty;
    for (int32_t k = 0; k < LiczbaKlasZn; ++k) {
        if (Klasa != -1 && Klasa != k) continue;
        auto& l = Znaczniki[static_cast<std::size_t>(k)];
        for (int32_t i = 0; i < static_cast<int32_t>(l.size()); ++i) {
            if (Indeks != -1 && Indeks != i) continue;
            TMNEB300PmZaznElem& e = l[static_cast<std::size_t>(i)];
            // The copy lets the end of the loop compare old and new flags, so a redraw is asked
            // for only when something really changed. That matters because the hover operation
            // runs on every mouse move.
            const TMNEB300PmZaznElem przed = e;
            switch (Tryb) {
            case TZaznEB300::Kasuj: e.Zaznaczony = e.Poprzednio = e.KoniecTrasy = e.Kandydat = false; break;
            case TZaznEB300::Wybierz:
                e.Zaznaczony = true;
                e.Poprzednio = false;
                break;
            case TZaznEB300::Zachowaj:
                // The present choice becomes the previous one. The order of the two assignments
                // matters: cleared first, Zaznaczony would leave nothing to remember.
                e.Poprzednio = e.Zaznaczony;
                e.Zaznaczony = false;
                break;
            case TZaznEB300::Wskaz:
                // The edges belong to the frame. An element without a frame is passed over.
                if (e.Ramka()) e.Wskazany = e.Left <= X && X <= e.Right && e.Top <= Y && Y <= e.Bottom;
                break;
            case TZaznEB300::Tabliczki:
                e.Tabliczka = false;
                e.OknoTabliczki = -1;
                for (std::size_t t = 0; t < Tabliczki.size(); ++t) {
                    const TMNEB300PmTabl& p = Tabliczki[t];
                    // TablAktywne runs parallel to Tabliczki and may be shorter; a plate past its
                    // end counts as not hovered. The first hovered plate of the element decides
                    // OknoTabliczki.
                    if (p.Klasa != k || p.Element != i || t >= TablAktywne.size() || !TablAktywne[t]) continue;
                    e.Tabliczka = true;
                    e.OknoTabliczki = p.Okno;
                    break;
                }
                break;
            case TZaznEB300::KoniecWl: e.KoniecTrasy = true; break;
            case TZaznEB300::KoniecWyl: e.KoniecTrasy = false; break;
            case TZaznEB300::KandydatWl: e.Kandydat = true; break;
            case TZaznEB300::KandydatWyl: e.Kandydat = false; break;
            }
            if (e.Zaznaczony != przed.Zaznaczony || e.Poprzednio != przed.Poprzednio ||
                e.KoniecTrasy != przed.KoniecTrasy || e.Kandydat != przed.Kandydat || e.Wskazany != przed.Wskazany ||
                e.Tabliczka != przed.Tabliczka || e.OknoTabliczki != przed.OknoTabliczki)
                zmiana = true;
            // An offer means being a route end or a candidate, so only a change of the two taken
            // together is reported. A signal that is already a route end and becomes a candidate
            // too causes no notice.
            if ((e.KoniecTrasy || e.Kandydat) != (przed.KoniecTrasy || przed.Kandydat)) oferty.emplace_back(k, i);
        }
    }
    if (Tryb == TZaznEB300::Wskaz) {
        int32_t n = 0;
        for (const auto& l : Znaczniki)
            for (const TMNEB300PmZaznElem& e : l) n += e.Wskazany;
        // Overlapping elements show no hover.
        if (n > 1)
            for (auto& l : Znaczniki)
                for (TMNEB300PmZaznElem& e : l) e.Wskazany = false;
    }
    // Recomputed over all the classes even when one was processed, because markers elsewhere may
    // still be showing. FMenuTabeli relies on this flag to decide whether a pick must first reset
    // the interaction.
    bool widoczne = false;
    for (const auto& l : Znaczniki)
        for (const TMNEB300PmZaznElem& e : l)
            widoczne = widoczne || e.Zaznaczony || e.Poprzednio || e.KoniecTrasy || e.Kandydat || e.Wskazany ||
                       e.Tabliczka;
    if (widoczne != ZnacznikiWidoczne) zmiana = true;
    ZnacznikiWidoczne = widoczne;

    TMZG& m = GetMZG();
    // Markers use diagram indices while the offers use the model's, so the element's name links
    // the two; elements the model lacks are skipped. The change notice repeats the present state,
    // since only the offer is new.
    for (const auto& [k, i] : oferty) {
        const TMNEB300PmZaznElem& e = Znaczniki[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
        const bool oferta = e.KoniecTrasy || e.Kandydat;
        if (k == ZnSygn) {
            const int32_t n = m.FNrSygn(PKW.SygnNazwa(i));
            if (n < 0 || static_cast<std::size_t>(n) >= OfertaSygn.size()) continue;
            OfertaSygn[static_cast<std::size_t>(n)] = oferta;
            MZGZmianaSygn(n, m.FStanSygn(n));
        } else if (k == ZnZwr) {
            const int32_t n = m.FNrZW(PKW.ZwrNazwa(i));
            if (n < 0 || static_cast<std::size_t>(n) >= OfertaZW.size()) continue;
            OfertaZW[static_cast<std::size_t>(n)] = oferta;
            MZGZmianaZW(n, m.FStanZW(n));
        }
    }
    if (zmiana) OdswiezTeraz = true;
}

void TMNEB300::ZaznaczKonceTras(int32_t Sygnal)
{
    // Sygnal is a model index, not a diagram one. New ends are added to those already marked, and
    // modules whose name has no signal on the diagram are ignored.
    if (Sygnal == -1) {
        Zaznacz(ZnSygn, -1, 0, 0, TZaznEB300::KoniecWyl);
        return;
    }
    TMZG& m = GetMZG();
    PrzeszukajKonceTras(m, m.FModulSygn(Sygnal), [this, &m](int32_t Modul) {
        const int32_t d = PKW.SygnZnajdz(m.FNazwaModulu(Modul));
        if (d >= 0) Zaznacz(ZnSygn, d, 0, 0, TZaznEB300::KoniecWl);
    });
}

void TMNEB300::KasujZaznaczenie(bool Wszystko)
{
    // With false, as Wyslij calls it, the titles, the typed text and the kept markers stay, so the
    // feedback can still find its command. With true the titles, the saved pointer position, the
    // awaited route command and the markers go too.
    SygnWyb.clear();
    ZwrWyb.clear();
    ZaznaczKonceTras(-1);
    if (Wszystko) {
        for (TMNEB300FormElem& o : Okna) {
            o.TytulWidoczny = false;
            o.Tytul.clear();
            o.KolorTytulu = BialyEB300;
        }
        PozycjaMyszy = {-1, -1};
        Oczekujace.clear();
        PoleTekst.clear();
        PoleWidoczne = false;
        Zaznacz(-1, -1, 0, 0, TZaznEB300::Kasuj);
    }
    OdswiezTeraz = true;
    // Only visibility is cleared and the codes stay in the buttons, so code that reads Kod has to
    // test Widoczny first.
    for (TMNEB300Przycisk& p : Przyciski) p.Widoczny = false;
    WyslijWidoczny = false;
    TabliczkaWidoczna = false;
    if (FWidok) FWidok->Odswiez();
}

// ---- Picking ----

void TMNEB300::OknoMouseDown(int32_t Okno, int32_t Przycisk, int32_t X, int32_t Y)
{
    if ((Przycisk != 1 && Przycisk != 2) || Pauza) return;
    if (Okno < 0 || static_cast<std::size_t>(Okno) >= Okna.size() || static_cast<std::size_t>(Okno) >= Uklady.size())
        return;
    const TOknoMon& u = Uklady[static_cast<std::size_t>(Okno)];
    if (u.Obraz < 0 || static_cast<std::size_t>(u.Obraz) >= Obrazy.size() || Okna[static_cast<std::size_t>(Okno)].Flagi == "P")
        return;
    // The menu moves to the window just clicked. It stays hidden there if that window's panel is
    // showing the command history.
    if (Okno != WybraneOkno) {
        WybraneOkno = Okno;
        OknoMenu = Okno;
        MenuWidoczne = !(HistoriaWidoczna && OknoHistorii == Okno);
    }
    int32_t klasa = -1, indeks = -1;
    // While a route is dragged, the end signal found by OknoMouseMove is taken directly, without a
    // hit test. Releasing near a signal is therefore enough to pick it.
    if (Trafienie && TrafienieIndeks != -1) {
        klasa = ZnSygn;
        indeks = TrafienieIndeks;
    } else {
        const TMNBazEBObraz& b = Obrazy[static_cast<std::size_t>(u.Obraz)];
        const float zoom = PKW.SkalaBazowa() * b.Skala;
        if (PKW.ZoomGeometrii() != zoom) PKW.PrzeliczGeometrie(false, zoom);
        const TPKWPnt2 p = TPKW::PrzeliczPunkt(X, Y, u.BmpSzer, u.BmpWys, b.X, b.Y, zoom, 0.0f);
        int32_t r = -1;
        if (PKW.ElementWPunkcie(true, true, p.x, p.y, true, true, r, indeks)) {
            // The hit test's polylines (6) and texts (7) swap places in the
            // marker lists.
            klasa = r == 6 ? ZnPLinia : r == 7 ? ZnOpis : r;
        }
    }
    // Must come before the pick is handled, because FKlikSygnalu sets Trafienie again to start a
    // new drag. Cleared afterwards, no route could be dragged.
    Trafienie = false;
    TrafienieIndeks = -1;
    if (Przycisk == 2)
        KasujZaznaczenie(true);
    else
        FMenuTabeli(klasa, indeks);

    // A click on the diagram hides list panels that are not kept on top. The windows hosting a
    // list are then laid out again, as a hidden panel changes their layout.
    bool ukryty = false;
    for (TMNEB300PanelListy* p : {&PanelZd, &PanelAl})
        if (p->Widoczny && !p->ZostawNaWierzchu) {
            p->Widoczny = false;
            ukryty = true;
        }
    if (ukryty)
        for (std::size_t i = 0; i < Okna.size(); ++i)
            if (Okna[i].Zdarzenia || Okna[i].Alarmy) UlozOkno(static_cast<int32_t>(i));
    ZamknijFiltr();
    if (FWidok) FWidok->Odswiez();
}

void TMNEB300::FMenuTabeli(int32_t Klasa, int32_t i)
{
    // Handles a pick by the class hit. The branches first drop an earlier interaction, then mark
    // the element and store NazwaElem, and only then open the menu, because PokazMenu puts
    // NazwaElem in the title and in its trial commands. Class -1, nothing hit, falls to the
    // default branch and resets everything.
    auto resetuj = [this] {
        if (ZnacznikiWidoczne) KasujZaznaczenie(true);
    };
    auto wybierz = [this, Klasa, i](const std::string& Nazwa) {
        Zaznacz(Klasa, i, 0, 0, TZaznEB300::Wybierz);
        NazwaElem = Nazwa;
    };
    TMZG& m = GetMZG();
    switch (Klasa) {
    case ZnOpis: {
        std::string stacja;
        if (!StatusPostEB300(PKW.OpisNazwa(i), stacja)) return;
        resetuj();
        wybierz(stacja.empty() ? SkrotPosterunku : DuzeASCIIEB300(stacja));
        PokazMenu(MenuStacjiEB300);
        return;
    }
    case ZnSygn: FKlikSygnalu(i); return;
    case ZnZwr:
        // A switch offered as a candidate is added to the route being built. Any other switch ends
        // that route and opens its own menu.
        if (static_cast<std::size_t>(i) < Znaczniki[ZnZwr].size() && Znaczniki[ZnZwr][static_cast<std::size_t>(i)].Kandydat) {
            Zaznacz(ZnZwr, i, 0, 0, TZaznEB300::Wybierz);
            ZwrWyb.push_back(i);
            MenuPrzebiegu();
            return;
        }
        resetuj();
        wybierz(DuzeASCIIEB300(PKW.ZwrNazwa(i)));
        PokazMenu(MenuZwrotnicyEB300);
        return;
    case ZnWk:
        resetuj();
        wybierz(DuzeASCIIEB300(PKW.WkNazwa(i)));
        PokazMenu(MenuZwrotnicyEB300);
        return;
    case ZnTor:
        resetuj();
        wybierz(DuzeASCIIEB300(PKW.TorObwod(i)));
        PokazMenu(MenuToruEB300);
        return;
    case ZnBlok: {
        resetuj();
        wybierz(DuzeASCIIEB300(PKW.BlokNazwa(i)));
        // The block is looked up by its diagram index to read its properties. When it is not
        // found, or no row fits its type, the element stays marked without a menu.
        const int32_t b = GetIntfUZ().ObjZnajdzWgA(10, i, 0);
        if (b < 0) return;
        const std::string kody = MenuBlokadyEB300(m.FWlascBLin(b, "pskp"), m.FWlascBLin(b, "typ"), m.FWlascBLin(b, "wersja"));
        if (!kody.empty()) PokazMenu(kody);
        return;
    }
    case ZnPrzej: {
        const std::string n = PKW.PrzejNazwa(i);
        const int32_t nr = m.FNrPrzej(n);
        if (nr < 0 || m.FWlascPrzej(nr, "ster") != "1") return;
        resetuj();
        wybierz(DuzeASCIIEB300(n));
        PokazMenu(MenuPrzejazduEB300);
        return;
    }
    case ZnSymbol: {
        KasujZaznaczenie(true);
        const std::string n = PKW.SymbolNazwa(i);
        // The suffix is cut off to name the display to show, so "abc_pip" shows "abc"; the length
        // test refuses a bare "_pip".
        if (n.size() > 4 && n.ends_with("_pip")) PIP.Pokaz(n.substr(0, n.size() - 4));
        return;
    }
    default: KasujZaznaczenie(true); return;
    }
}

void TMNEB300::FKlikSygnalu(int32_t i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= Znaczniki[ZnSygn].size()) return;
    const std::string nazwa = PKW.SygnNazwa(i);
    const TCechySygn c = CechySygn(nazwa);
    // A reference, not a copy: after the reset just below, the next test sees this signal's
    // cleared flags and can add it as the start of a new route.
    const TMNEB300PmZaznElem& e = Znaczniki[ZnSygn][static_cast<std::size_t>(i)];
    // A click elsewhere starts a new route.
    if (!SygnWyb.empty() && !e.KoniecTrasy && !e.Kandydat) KasujZaznaczenie(true);
    // A signal with only Kp or Km can continue a route but not begin one. The Zaznaczony test
    // keeps a signal from entering the route twice.
    if (!e.Zaznaczony && (c.P || c.M || ((c.Kp || c.Km) && !SygnWyb.empty()))) {
        if (SygnWyb.empty() && ZnacznikiWidoczne) KasujZaznaczenie(true);
        Zaznacz(ZnSygn, i, 0, 0, TZaznEB300::Wybierz);
        SygnWyb.push_back(i);
    }
    // From the second signal on this is a route, whose menu depends on the whole selection. With a
    // single signal its own menu opens below and its possible route ends are marked.
    if (SygnWyb.size() >= 2) {
        MenuPrzebiegu();
        return;
    }
    if (!c.P && !c.M) return;
    std::string kody = "PZW,SES,SEO";
    if (c.SzW24)
        kody += ",SZW*,SZI*,SZN*";
    else if (c.Sz)
        kody += ",SZW*,SZI*";
    if (c.Sm) kody += ",SAM,SAW";
    // A signal the model does not know gives -1 here, which clears the marked ends.
    ZaznaczKonceTras(GetMZG().FNrSygn(nazwa));
    // Arms the drag: while the left button stays down, OknoMouseMove looks for a route end under
    // the pointer and OknoMouseUp completes the pick.
    Trafienie = true;
    Zaznacz(ZnSygn, i, 0, 0, TZaznEB300::Wybierz);
    NazwaElem = DuzeASCIIEB300(nazwa);
    PokazMenu(kody);
}

void TMNEB300::MenuPrzebiegu()
{
    TOUArrayOfInteger ofSygn, ofZw, przeb;
    bool poc = false, man = false;
    AnalizaPrzebiegu(SygnWyb, ZwrWyb, ofSygn, ofZw, przeb, poc, man);
    // The old candidates are withdrawn before the new ones are marked, otherwise elements that no
    // longer fit the longer selection would stay on offer.
    Zaznacz(ZnSygn, -1, 0, 0, TZaznEB300::KandydatWyl);
    Zaznacz(ZnZwr, -1, 0, 0, TZaznEB300::KandydatWyl);
    for (int32_t s : ofSygn) Zaznacz(ZnSygn, s, 0, 0, TZaznEB300::KandydatWl);
    for (int32_t z : ofZw) Zaznacz(ZnZwr, z, 0, 0, TZaznEB300::KandydatWl);
    if (SygnWyb.size() >= 2) ZaznaczKonceTras(-1);
    NazwaElem = TekstPrzebiegu(SygnWyb, ZwrWyb, przeb);
    std::string kody;
    // POC comes before MAN, and OknoMouseUp depends on one of them being the first button. The PZA
    // codes are added only for a plain pair of signals. When neither route is possible the list is
    // empty: the title shows the selection and no button appears.
    if (poc || man) {
        TOUArrayOfString k;
        if (poc) k.emplace_back("POC");
        if (man) k.emplace_back("MAN");
        kody = JoinStr(k, ",", false);
        if (SygnWyb.size() == 2 && ZwrWyb.empty()) kody += ",PZAI*,PZAO,PZA*";
    }
    PokazMenu(kody);
}

void TMNEB300::OknoMouseMove(int32_t Okno, int32_t X, int32_t Y)
{
    if (Okno < 0 || static_cast<std::size_t>(Okno) >= Okna.size() || static_cast<std::size_t>(Okno) >= Uklady.size())
        return;
    const int32_t o = Uklady[static_cast<std::size_t>(Okno)].Obraz;
    if (o < 0 || static_cast<std::size_t>(o) >= Obrazy.size() || Okna[static_cast<std::size_t>(Okno)].Flagi == "P") return;
    const TPoint p0 = PoczatekObrazu(Okno);
    const int32_t x = X - p0.X;
    const int32_t y = Y - p0.Y;
    // Hover is updated on every move, with or without a drag; the rest concerns route drags only.
    Zaznacz(-1, -1, x, y, TZaznEB300::Wskaz);
    if (!Trafienie) return;
    TKursorEB300 k = TKursorEB300::Domyslny;
    // The button is asked for directly, so a drag whose release never reached this window ends at
    // the next move without it.
    if (IsKeyDown(VK_LBUTTON)) {
        TrafienieIndeks = -1;
        // A route end is caught when its centre is nearer than 25 units at picture 0's scale. The
        // first one in list order wins, even if a later one is closer.
        const double R = 25.0 * SkalaObrazu0();
        const auto& l = Znaczniki[ZnSygn];
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (!l[i].KoniecTrasy) continue;
            const double dx = (l[i].Left + l[i].Right) / 2 - x;
            const double dy = (l[i].Top + l[i].Bottom) / 2 - y;
            if (std::sqrt(dx * dx + dy * dy) < R) {
                TrafienieIndeks = static_cast<int32_t>(i);
                break;
            }
        }
        k = TrafienieIndeks >= 0 ? TKursorEB300::Przeciagnij : TKursorEB300::Zakaz;
    } else {
        Trafienie = false;
        TrafienieIndeks = -1;
    }
    if (k != Kursor) {
        Kursor = k;
        if (FWidok) FWidok->Odswiez();
    }
}

void TMNEB300::OknoMouseUp(int32_t Okno, int32_t Przycisk, int32_t X, int32_t Y)
{
    if (!Trafienie) return;
    // The release counts as a second press. With the start already in SygnWyb, the target makes
    // two signals and the route menu opens.
    if (TrafienieIndeks != -1) OknoMouseDown(Okno, Przycisk, X, Y);
    Kursor = TKursorEB300::Domyslny;
    Trafienie = false;
    TrafienieIndeks = -1;
    // After a completed route the pointer jumps to the first button, so the operator can confirm
    // with one more click.
    if (Przyciski[0].Widoczny && (Przyciski[0].Kod == "POC" || Przyciski[0].Kod == "MAN")) {
        FWskazPrzycisk(0);
        Zaznacz(-1, -1, -1, -1, TZaznEB300::Wskaz);
    }
    if (FWidok) FWidok->Odswiez();
}

// ---- Menu, entry, sending ----

void TMNEB300::FWskazPrzycisk(int32_t i)
{
    TPoint p;
    // Index 18 stands for the send button. The windows know the true position; the calculation
    // below is used when they are missing or cannot tell.
    if (FWidok && FWidok->PunktPrzycisku(i, p)) {
        PrzesunWskaznik(p.X, p.Y);
        return;
    }
    // Without windows: the places of the command panel's layout in the
    // client area of the window holding the menu.
    if (OknoMenu < 0 || static_cast<std::size_t>(OknoMenu) >= Uklady.size()) return;
    const TOknoMon& u = Uklady[static_cast<std::size_t>(OknoMenu)];
    // The panel is 486 pixels wide at the window's right edge, with nine buttons of 48 by 22 in a
    // row. For a window at (0, 0) 1920 wide, px is 1436 and py 73; button 10 is second in the
    // second row, so the pointer goes to (1522, 105).
    const int32_t px = u.X + u.Szer - 486 + 2;
    const int32_t py = u.Y + 51 + 22;
    if (i < PrzyciskiMenuEB300)
        PrzesunWskaznik(px + (i % 9) * 48 + 48 - 10, py + (i / 9) * 22 + 10);
    else
        PrzesunWskaznik(px + 96 - 10, py + 10);
}

void TMNEB300::PokazMenu(const std::string& Kody)
{
    TOUArrayOfString kody;
    for (const std::string& k : SplitStr(BezGwiazdekEB300(Kody), ",", false))
        if (!k.empty()) kody.push_back(k);
    // Remembered before the pointer is moved to the buttons; Wyslij puts it back there.
    PozycjaMyszy = PolozenieWskaznika();
    if (HistoriaWidoczna && OknoHistorii == OknoMenu) HistoriaWidoczna = false;
    MenuWidoczne = true;
    if (WybraneOkno >= 0 && static_cast<std::size_t>(WybraneOkno) < Okna.size()) {
        TMNEB300FormElem& w = Okna[static_cast<std::size_t>(WybraneOkno)];
        w.Tytul = NazwaElem;
        w.KolorTytulu = BialyEB300;
        w.TytulWidoczny = true;
    }
    const std::string zGwiazdkami = "," + Kody + ",";
    for (int32_t i = 0; i < PrzyciskiMenuEB300; ++i) {
        TMNEB300Przycisk& p = Przyciski[static_cast<std::size_t>(i)];
        // Buttons beyond the list are reset completely, so no code or hint of an earlier menu
        // remains.
        if (static_cast<std::size_t>(i) >= kody.size()) {
            p = TMNEB300Przycisk{};
            continue;
        }
        p.Kod = kody[static_cast<std::size_t>(i)];
        // Plate commands skip the interpreter because PolecenieTabliczki handles them. Other codes
        // are tried on the chosen element, and only result 1 counts as available. Grey does not
        // block a button: MenuKlik tests visibility alone.
        bool dostepny = p.Kod == "WTAB" || p.Kod == "KTAB";
        if (!dostepny) {
            int32_t w = 0;
            std::string k, s, g;
            FInterpretuj(p.Kod + " " + NazwaElem, w, k, s, g, true);
            dostepny = w == 1;
        }
        if (!dostepny)
            p.Kolor = SzaryPrzyciskEB300;
        else if (zGwiazdkami.find("," + p.Kod + "*,") != std::string::npos)
            p.Kolor = JasnoczerwonyEB300;
        else
            p.Kolor = clBtnFace;
        p.Podpowiedz = OpisPolecenia(p.Kod);
        p.Widoczny = true;
    }
    if (FWidok) FWidok->Odswiez();
}

void TMNEB300::MenuKlik(int32_t i)
{
    if (i < 0 || i >= PrzyciskiMenuEB300 || !Przyciski[static_cast<std::size_t>(i)].Widoczny) return;
    if (OknoMenu < 0 || static_cast<std::size_t>(OknoMenu) >= Okna.size()) return;
    const std::string& kod = Przyciski[static_cast<std::size_t>(i)].Kod;
    // The first of two steps: the command is only written to the title, and Wyslij later reads it
    // from there.
    const std::string polecenie = NazwaElem.empty() ? kod : kod + " " + NazwaElem;
    TMNEB300FormElem& w = Okna[static_cast<std::size_t>(OknoMenu)];
    w.Tytul = polecenie;
    w.TytulWidoczny = true;
    for (TMNEB300Przycisk& p : Przyciski) p.Widoczny = false;
    // The picked elements stay visible as the previous choice while the command waits to be sent;
    // route ends and candidates are withdrawn.
    Zaznacz(-1, -1, 0, 0, TZaznEB300::Zachowaj);
    Zaznacz(-1, -1, 0, 0, TZaznEB300::KandydatWyl);
    Zaznacz(ZnSygn, -1, 0, 0, TZaznEB300::KoniecWyl);
    // Hanging a plate needs its kind first, so the plate dialog opens in place of the send button.
    if (ZaczynaEB300(polecenie, "WTAB ")) {
        TabliczkaTekst.clear();
        TabliczkaWidoczna = true;
        if (FWidok) {
            FWidok->Odswiez();
            FWidok->UstawFokusTabliczki();
        }
        return;
    }
    WyslijWidoczny = true;
    if (FWidok) FWidok->Odswiez();
    FWskazPrzycisk(PrzyciskiMenuEB300);
}

void TMNEB300::Wyslij()
{
    if (OknoMenu < 0 || static_cast<std::size_t>(OknoMenu) >= Okna.size()) return;
    const std::string polecenie = Okna[static_cast<std::size_t>(OknoMenu)].Tytul;
    if (polecenie.empty() || Pauza) return;
    // The list offers earlier commands again, so a repeated one is not added twice.
    if (std::find(PoleLista.begin(), PoleLista.end(), polecenie) == PoleLista.end()) PoleLista.push_back(polecenie);
    // The title shows the command as received before a plate command's
    // feedback, which acknowledges on it at once.
    Okna[static_cast<std::size_t>(OknoMenu)].Tytul = polecenie + " - Odebrane";
    // The text cannot start with both codes, so the inequality means one or the other. Plate
    // commands are carried out at once; the rest wait 1000 ms in Opoznione.
    if (ZaczynaEB300(polecenie, "WTAB ") != ZaczynaEB300(polecenie, "KTAB "))
        PolecenieTabliczki(polecenie);
    else
        Opoznione.push_back({polecenie, 1000});
    // False keeps the title, which Potwierdzenie later compares with the command to find where its
    // answer belongs.
    KasujZaznaczenie(false);
    CzasMenu = 0;
    // (-1, -1) means no saved position. PolecenieKeyDown sets it before sending, so the pointer
    // does not jump after a typed command.
    if (PozycjaMyszy.X != -1 || PozycjaMyszy.Y != -1) {
        PrzesunWskaznik(PozycjaMyszy.X, PozycjaMyszy.Y);
        PozycjaMyszy = {-1, -1};
    }
    if (FWidok) FWidok->Odswiez();
}

bool TMNEB300::FPolecenieWazne(const std::string& Tekst) const
{
    const TOUArrayOfString s = SplitStr(Tekst, " ", false);
    if (s.empty()) return false;
    const std::string& kod = s[0];
    // Plate commands cannot be typed here.
    if (kod == "WTAB" || kod == "KTAB") return false;
    const TIntfUZ& uz = GetIntfUZ();
    const TMZG& m = GetMZG();
    // Checks the form only: the code must belong to a menu of the object's class. One word must be
    // a station code. With two words the classes are tried in turn, because a code such as "OPS"
    // or "ITS" occurs in several menus. Whether the command can be carried out is decided when it
    // is interpreted.
    if (s.size() == 1) return KodWLiscieEB300(kod, MenuStacjiEB300);
    if (s.size() == 2) {
        const std::string& n = s[1];
        if (KodWLiscieEB300(kod, MenuSygnaluEB300) && uz.ObjZnajdzPL(3, n) >= 0) return true;
        if (KodWLiscieEB300(kod, MenuZwrotnicyEB300) && (uz.ObjZnajdzPL(1, n) >= 0 || uz.ObjZnajdzPL(2, n) >= 0))
            return true;
        bool blok = false;
        for (const TMenuBlokadyEB300& b : MenuBlokadEB300) blok = blok || KodWLiscieEB300(kod, b.Kody);
        if (blok && uz.ObjZnajdzPL(10, n) >= 0) return true;
        if (KodWLiscieEB300(kod, MenuPrzejazduEB300)) {
            // The crossing must exist both on the diagram and in the model.
            bool pole = false, model = false;
            for (int32_t i = 0; i < uz.PrzejLiczba(); ++i) pole = pole || SameTextPL(n, uz.PrzejNazwa(i));
            for (int32_t i = 0; i < m.FLiczbaPrzej(); ++i) model = model || SameTextPL(n, m.FNazwaPrzej(i));
            if (pole && model) return true;
        }
        if (KodWLiscieEB300(kod, MenuToruEB300)) {
            // A typed "JT" or "JZ" is read as "IT" or "IZ", so "JT1" matches a circuit named
            // "it1".
            const std::string c = ReplaceAll(ReplaceAll(n, "JT", "IT"), "JZ", "IZ");
            for (int32_t i = 0; i < m.FLiczbaIt(); ++i)
                if (c == UpperCasePL(m.FNazwaIt(i))) return true;
        }
        if (KodWLiscieEB300(kod, MenuStacjiEB300)) {
            if (SameTextPL(n, SkrotPosterunku)) return true;
            // Only every second entry, starting with the first, is compared as a station name.
            for (std::size_t i = 0; i < Obszary.size(); i += 2)
                if (SameTextPL(n, Obszary[i])) return true;
        }
        return false;
    }
    // Three words or more can only be a route: "POC A B" needs two signals, and further words may
    // be signals or objects of class 1 or 2, as in a route picked on the diagram.
    if (kod != "POC" && kod != "MAN") return false;
    if (uz.ObjZnajdzPL(3, s[1]) < 0 || uz.ObjZnajdzPL(3, s[2]) < 0) return false;
    for (std::size_t i = 3; i < s.size(); ++i)
        if (uz.ObjZnajdzPL(3, s[i]) < 0 && uz.ObjZnajdzPL(1, s[i]) < 0 && uz.ObjZnajdzPL(2, s[i]) < 0) return false;
    return true;
}

void TMNEB300::PolecenieKeyDown(int32_t Klawisz)
{
    // Any key removes the red of a refused command.
    if (PoleKolor != TloPolaEB300) PoleKolor = TloPolaEB300;
    if (Klawisz == 27) {
        KasujZaznaczenie(true);
        return;
    }
    if (Klawisz == 13 && !PoleTekst.empty() && !Pauza) {
        if (!FPolecenieWazne(PoleTekst)) {
            // The text stays in the box, so the operator can correct it.
            PoleKolor = CzerwonyEB300;
        } else if (OknoMenu >= 0 && static_cast<std::size_t>(OknoMenu) < Okna.size()) {
            PozycjaMyszy = {-1, -1};
            TMNEB300FormElem& w = Okna[static_cast<std::size_t>(OknoMenu)];
            w.Tytul = PoleTekst;
            w.KolorTytulu = BialyEB300;
            w.TytulWidoczny = true;
            Wyslij();
        }
    }
    if (FWidok) FWidok->Odswiez();
}

// ---- Feedback ----

void TMNEB300::Potwierdzenie(const std::string& Polecenie, int32_t Wynik, const std::string& Kategoria,
                             const std::string& Obiekt, const std::string& Grupa)
{
    // Row 0 holds the headers. Copying from the bottom up keeps rows from being overwritten before
    // they move: with 7 rows, 5 goes to 6, then 4 to 5, and finally 1 to 2. The oldest entry drops
    // out and row 1 is free.
    for (int32_t r = Historia.LiczbaWierszy() - 2; r >= 1; --r) Historia.KopiujWiersz(r, r + 1);
    Historia.UstawKomorke(0, 1, Dzien != -1 ? FormatDatePL("rrrr-mm-dd", DzienBiezacy) + " " + CzasTekst : CzasTekst);
    Historia.UstawKomorke(1, 1, Polecenie);
    Historia.UstawKomorke(2, 1, "Odebrane");
    Historia.UstawKomorke(3, 1, Wynik == 1 ? "Przyjęte" : "Błąd");

    if (OknoMenu >= 0 && static_cast<std::size_t>(OknoMenu) < Okna.size()) {
        TMNEB300FormElem& w = Okna[static_cast<std::size_t>(OknoMenu)];
        // The title is changed only if it still shows this very command. When the operator has
        // already chosen something else, the answer goes to the history and the register alone.
        if (w.TytulWidoczny && w.Tytul == Polecenie + " - Odebrane") {
            // An accepted route command is not yet a set route, so its title stays at "Odebrane"
            // and the command waits in Oczekujace. A refused one, or any other command, is
            // answered at once in green or red.
            if (Wynik == 1 && ZaczynaEB300(Polecenie, "POC ") != ZaczynaEB300(Polecenie, "MAN ")) {
                Oczekujace = Polecenie;
            } else {
                w.KolorTytulu = Wynik == 1 ? ZielonyTytulEB300 : CzerwonyEB300;
                w.Tytul = Polecenie + " - Odebrane - " + (Wynik == 1 ? "przyjęte" : "niemożliwe");
                Oczekujace.clear();
            }
        }
    }

    const TOUArrayOfString s = SplitStr(Polecenie, " ", false);
    const std::string kod = s.empty() ? std::string() : s[0];
    const bool tabliczka = kod == "WTAB" || kod == "KTAB";
    auto dalsze = [&s](std::size_t Od, const char* Sep) {
        return s.size() > Od ? JoinStr(TOUArrayOfString(s.begin() + static_cast<std::ptrdiff_t>(Od), s.end()), Sep, false)
                             : std::string();
    };
    // An accepted command makes three register entries, a refused one two, as the last text is
    // then empty. Result 3 has its own wording for a command that cannot be carried out.
    const std::string komunikaty[3] = {
        "Polecenie wysłane",
        Wynik == 1 ? "Polecenie ruchowe zostało przyjęte"
                   : Wynik == 3 ? "Błąd! Polecenie niemożliwe do wykonania" : "Błąd! Polecenie odrzucone",
        Wynik == 1 ? "Polecenie poprawne" : ""};
    for (int32_t n = 0; n < 3; ++n) {
        const std::string& k = komunikaty[n];
        // Plate commands write only the last message, so a refused one leaves no entry. "WTAB X1 a
        // b" is recorded for object "X1" with "Polecenie poprawne : WTAB a b", while "POC A B"
        // puts "A|B" in the object field and only the code in the message.
        if (k.empty() || (tabliczka && n != 2)) continue;
        if (tabliczka)
            DodajZdarzenie(Kategoria, "", Obiekt, Grupa, s.size() > 1 ? s[1] : std::string(),
                           k + " : " + kod + " " + dalsze(2, " "), "", "", "PC AB");
        else
            DodajZdarzenie(Kategoria, "", Obiekt, Grupa, dalsze(1, "|"), k + " : " + kod, "", "", "PC AB");
    }
    if (FWidok) FWidok->Odswiez();
}
