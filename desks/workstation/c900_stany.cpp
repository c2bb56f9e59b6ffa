// The C900 workstation's element handlers (the interlocking's and the line
// blocks' states turned into diagram states), its event register and its
// loss-of-control alarms.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/resources.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/workstation/c900.h"

namespace {

// Turns state reports from the interlocking and the line blocks into colours and labels on the
// diagram FPKW, and keeps an event register with an alarm list. Most element handlers first write
// a short state and then, where finer marks are needed, read the full state back, adjust it and
// store it. Line-block reports are first mapped to one numbered set of inputs, which FBlokada
// draws through a rule table. Some handlers only set a Zmiana flag in the Wysw records instead of
// drawing. Faults go through UstawAlarm, which adds register entries on changes only, while
// PokazAlarm shows the oldest unacknowledged alarm.
constexpr TColor kBialy = 0xFFFFFF;
// Colour values hold blue in the high byte and red in the low one, so 0x0000FF is red and 0x00FFFF
// is yellow.
constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kZielony = 0x00FF00;
constexpr TColor kZolty = 0x00FFFF;
constexpr TColor kPurpurowy = 0xFF00FF;
constexpr TColor kPomaranczowy = 0x0080FF;
constexpr TColor kOliwkowy = 0x008080;
constexpr TColor kSzary = 0x808080;
constexpr TColor kJasnoszary = 0xA0A0A0;
constexpr TColor kSrebrny = 0xC0C0C0;
constexpr TColor kCyjan = 0xFFFF00;

bool C900Awaria(const TMZGStanyAw& a) { return a.Aw0 || a.Aw1 || a.Aw2; }
// The first or third fault flag without the second: shown blinking.
bool C900Awaria13(const TMZGStanyAw& a) { return (a.Aw0 || a.Aw2) && !a.Aw1; }

// The "po" marker: orange for an armed special function, olive for a
// selected element, else none.
TColor KolorPo(int32_t StanFunkcji, bool Wybrany)
{
    // An armed function wins over a selection, so a selected element with a function armed is
    // orange. The value -1 stands for no colour here and in the colour pairs below.
    return StanFunkcji != 0 ? kPomaranczowy : (Wybrany ? kOliwkowy : -1);
}

// The assistant's mark appears only while the "po" marker is empty, so the two are never lit
// together.
TColor KolorRo(TColor Po, bool Asystent) { return Po == -1 && Asystent ? kOliwkowy : -1; }

// Builds the short track state shared by tracks, points and derailers. BezPodgladu leaves the
// route and release flags b[2] to b[4] at their defaults, but fault, occupancy and lock are still
// copied.
TPKWStanSkrToru C900SkrToru(const TMZGStanIt& it, bool BezPodgladu)
{
    TPKWStanSkrToru s = TPKW::TorStanSkrDomyslny();
    s.b[0] = C900Awaria(it.Aw);
    s.b[1] = it.Zaj;
    // With Aw1 set the lock flag is not copied, so b[6] keeps its default.
    if (!it.Aw.Aw1)
        s.b[6] = it.Zamk;
    if (!BezPodgladu) {
        s.b[3] = it.UtwPoc;
        s.b[4] = it.UtwMan || it.UtwDo;
        s.b[2] = it.ZwCzas || it.DoZwCzas || it.DoTrzym;
    }
    return s;
}

// The route-preview colour of a circuit part: green for a train route (its
// preview marks or a route being set), yellow for a shunting route.
TColor KolorPodgladu(bool Poc, bool Man, const TMZGStanIt& it)
{
    // The train test comes first, so a part marked for both kinds of route is green. NastDo counts
    // as a train route.
    if (Poc || it.NastPoc || it.NastDo)
        return kZielony;
    if (Man || it.NastMan)
        return kZolty;
    return -1;
}

// Finds a circle by index and gives null for -1 or an index past the end, so callers can skip
// parts a symbol lacks. The pointer leads into the caller's copy of the state: a change shows only
// after that copy is stored again.
TPKWStanKolo* KoloSymb(TPKWStanSymb& s, int32_t i)
{
    return i >= 0 && static_cast<size_t>(i) < s.Kola.size() ? &s.Kola[static_cast<size_t>(i)] : nullptr;
}

TPKWStanPLinia* PLiniaSymb(TPKWStanSymb& s, int32_t i)
{
    return i >= 0 && static_cast<size_t>(i) < s.PLinie.size() ? &s.PLinie[static_cast<size_t>(i)] : nullptr;
}

// The colour codes of the line-block rule table: 0 none, 1 silver,
// 2 yellow, 3 red, 4 green, 5 cyan, 6 magenta, 7 white; negative blinks.
TPKWParaKolorow KolorKodu(int32_t Kod)
{
    // The table has eight entries and the index is not checked, so codes must stay within -7 to 7.
    static const TColor Kolory[8] = {-1, kSrebrny, kZolty, kCzerwony, kZielony, kCyjan, kPurpurowy, kBialy};
    const int32_t a = std::abs(Kod);
    return {Kolory[a], Kod < 0 ? -1 : -2};
}

// One row of the block symbol's table: a set of inputs packed into bits and the colour codes of
// the ten parts when precisely that set is present.
struct TRegulaBlin {
    uint16_t Wejscia;  // bit k - 1 for input sk
    std::array<int8_t, 10> Kolory;
};

// Input numbers start at 1, so S(1) is bit 0 and S(14) is 0x2000. For example S(2) | S(7) is 2 +
// 64 = 66.
constexpr uint16_t S(int k) { return static_cast<uint16_t>(1u << (k - 1)); }

// The rules of the block symbol, tried in order; exactly the listed inputs
// of s1 to s14 set.
const TRegulaBlin kReguly[] = {
    {0, {1, 1, 0, 0, 1, 0, 0, 0, 0, 0}},
    {S(1) | S(3), {-2, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
    {S(1) | S(5), {2, 0, -2, 0, 0, 0, 0, 0, 0, 0}},
    {S(1) | S(6), {2, 0, -2, 0, 0, 0, 0, 0, 0, 0}},
    {S(1), {2, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
    {S(1) | S(13), {6, 0, 6, 0, 0, 0, 0, 0, 0, 0}},
    {S(1) | S(13) | S(14), {-3, 0, -3, 0, 0, 0, 0, 0, 0, 0}},
    {S(1) | S(14), {-3, 0, -3, 0, 0, 0, 0, 0, 0, 0}},
    {S(1) | S(7), {2, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
    {S(1) | S(8), {3, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
    {S(2) | S(3), {0, -2, 0, 2, 0, 0, 0, 0, 0, 0}},
    {S(2) | S(3) | S(4), {0, -2, 0, 2, 0, 0, 2, 0, 0, 0}},
    {S(2) | S(4), {0, 2, 0, 2, 0, 0, 2, 0, 0, 0}},
    {S(2) | S(5), {0, -2, 0, -2, 0, 0, 0, 0, 0, 0}},
    {S(2) | S(6), {0, 2, 0, -2, 0, 0, 0, 0, 0, 0}},
    {S(2), {0, 2, 0, 2, 0, 0, 0, 0, 0, 0}},
    {S(2) | S(13), {0, 6, 0, 6, 0, 0, 0, 0, 0, 0}},
    {S(2) | S(14), {0, -3, 0, -3, 0, 0, 0, 0, 0, 0}},
    {S(2) | S(9), {0, 2, 0, 2, 0, 0, -2, 0, 0, 0}},
    {S(2) | S(11), {0, 2, 0, 2, 0, 0, 0, 4, 0, 0}},
    {S(2) | S(9) | S(11), {0, 2, 0, 2, 0, 0, -2, 4, 0, 0}},
    {S(2) | S(10), {0, 2, 0, 2, 0, 0, 4, 0, 0, 0}},
    {S(2) | S(10) | S(11), {0, 2, 0, 2, 0, 0, 4, 4, 0, 0}},
    {S(2) | S(10) | S(11) | S(12), {0, 2, 0, 2, 0, 0, 4, -4, 0, 0}},
    {S(2) | S(7), {0, 2, 0, 3, 0, 0, 0, 0, 0, 0}},
    {S(2) | S(7) | S(9), {0, 2, 0, 3, 0, 0, -2, 0, 0, 0}},
    {S(2) | S(7) | S(11), {0, 2, 0, 3, 0, 0, 0, 4, 0, 0}},
    {S(2) | S(7) | S(9) | S(11), {0, 2, 0, 3, 0, 0, -2, 4, 0, 0}},
    {S(2) | S(7) | S(10), {0, 2, 0, 3, 0, 0, 4, 0, 0, 0}},
    {S(2) | S(7) | S(10) | S(11), {0, 2, 0, 3, 0, 0, 4, 4, 0, 0}},
    {S(2) | S(7) | S(10) | S(11) | S(12), {0, 2, 0, 3, 0, 0, 4, -4, 0, 0}},
    {S(2) | S(8), {0, 3, 0, 3, 0, 0, 0, 0, 0, 0}},
    {S(2) | S(8) | S(9), {0, 3, 0, 3, 0, 0, -2, 0, 0, 0}},
    {S(2) | S(8) | S(11), {0, 3, 0, 3, 0, 0, 0, 4, 0, 0}},
    {S(2) | S(8) | S(9) | S(11), {0, 3, 0, 3, 0, 0, -2, 4, 0, 0}},
    {S(2) | S(8) | S(10), {0, 3, 0, 3, 0, 0, 4, 0, 0, 0}},
    {S(2) | S(8) | S(10) | S(11), {0, 3, 0, 3, 0, 0, 4, 4, 0, 0}},
    {S(2) | S(8) | S(10) | S(11) | S(12), {0, 3, 0, 3, 0, 0, 4, -4, 0, 0}},
};
// Fault pictures: parts 0, 1 and 4 are white, the same parts that are silver when no input is set.
constexpr std::array<int8_t, 10> kBlinAwaria{7, 7, 0, 0, 7, 0, 0, 0, 0, 0};
constexpr std::array<int8_t, 10> kBlinAwariaMiga{-7, -7, 0, 0, -7, 0, 0, 0, 0, 0};

}  // namespace

// The colours of the ten "blin" parts for inputs s1 to s16 (s[1] ... s[16]).
std::array<int8_t, 10> KoloryBlokadyC900(const std::array<bool, 17>& s)
{
    // The fault inputs are tested before the table, so they hide all other indications, and the
    // steady fault s15 wins over the blinking s16.
    if (s[15])
        return kBlinAwaria;
    if (s[16])
        return kBlinAwariaMiga;
    uint16_t We = 0;
    for (int k = 1; k <= 14; ++k)
        if (s[static_cast<size_t>(k)])
            We |= S(k);
    for (const TRegulaBlin& r : kReguly)
        if (r.Wejscia == We)
            return r.Kolory;
    // A combination the table does not list, such as s1 and s2 together, is shown as a blinking
    // fault rather than as some near match. A new legal combination therefore needs its own row.
    return kBlinAwariaMiga;
}

// ---- Points and derailers ----

void TMNC900::MZGZmianaZW(int32_t n, TMZGStanZW Stan)
{
    TMZG& m = GetMZG();
    TIntfUZ& u = GetIntfUZ();
    if (n < 0 || n >= m.FLiczbaZW())
        return;
    UstalKontrZW(n, Stan);
    const int32_t Typ = m.FTypZW(n);
    const bool Wk = Typ == 2;
    // When neither end position nor lack of control is reported, control counts as missing unless
    // the motor is moving. A normal throw thus raises no alarm.
    if (!Stan.KnP && !Stan.KnM && !Stan.BrakKn)
        Stan.BrakKn = !(Wk ? u.WkWRuchu(n) : u.ZwrWRuchu(n));
    const bool Aw = C900Awaria(Stan.Aw);
    const TMNC900WyswZW w = static_cast<size_t>(n) < WyswZW.size() ? WyswZW[static_cast<size_t>(n)] : TMNC900WyswZW{};
    const int32_t Rodzaj = Wk ? 2 : 1;
    const int32_t Ile = u.ObjListaALiczba(Rodzaj, n);
    for (int32_t k = 0; k < Ile; ++k) {
        const int32_t d = u.ObjListaA(Rodzaj, n, k);
        if (d < 0)
            continue;
        // An element may be drawn several times, but its alarms belong to the element, so they are
        // set only with the first drawing.
        if (k == 0) {
            const std::string Nazwa = FNazwaPelna(m.FNazwaZW(n));
            const std::string Rz = Wk ? "wykolejnicy" : "zwrotnicy";
            UstawAlarm(Nazwa, "C900", Aw, 0, n, 0, "Utrata kontroli " + Rz, "1");
            // The three conditions exclude one another: loss of control hides trailing, and
            // trailing hides missing position. Each call is made even when its condition is false,
            // because that is what ends an alarm raised earlier.
            UstawAlarm(Nazwa, "C900", Stan.Alarm && !Aw, 1, n, 0, "Rozprucie " + Rz, "1");
            UstawAlarm(Nazwa, "C900", Stan.BrakKn && !Stan.Alarm && !Aw, 2, n, 0, "Brak kontroli położenia " + Rz,
                       "1");
        }
        // A derailer drawn on points shows no route colours while those
        // points lie towards it.
        bool BezPodgladu = false;
        bool BezPodgladuTorow = false;
        if (Wk && static_cast<size_t>(d) < FWkZwr.size() && FWkZwr[static_cast<size_t>(d)].Zwr >= 0) {
            const TMNC900WkZwr& b = FWkZwr[static_cast<size_t>(d)];
            // These flags are read back from what the points' own drawing stored: z[1] comes from
            // KnP and z[2] from KnM. The result thus depends on the points having been drawn
            // first, which is why drawing points redraws their derailers further down.
            const TPKWStanSkrZW z = FPKW.ZwrStanSkr(b.Zwr);
            BezPodgladu = b.StronaPlus ? z.z[2] : z.z[1];
            const TPKWStanZwr zs = FPKW.ZwrStan(b.Zwr);
            BezPodgladuTorow = b.StronaPlus ? zs.Znacznik2 : zs.Znacznik1;
        }
        TPKWStanSkrZW s = TPKW::ZwrStanSkrDomyslny();
        // On a fault only z[0] is set, so no position, stop or hold mark based on unreliable data
        // is shown.
        if (Aw) {
            s.z[0] = true;
        } else {
            s.z[1] = Stan.KnP;
            s.z[2] = Stan.KnM;
            s.z[3] = Stan.BrakKn;
            s.z[4] = Stan.Alarm;
            s.z[5] = Stan.Stop;
            s.z[6] = Stan.Trzym;
        }
        s.t = C900SkrToru(Stan.It, BezPodgladu);
        const TColor Po = KolorPo(Stan.WartSpec, w.Wybrany);
        const TColor Podglad = KolorPodgladu(w.Podglad[0] || w.Podglad[1], w.Podglad[2] || w.Podglad[3], Stan.It);
        if (!Wk) {
            FPKW.ZwrUstawStanSkr(d, s);
            // The full state is fetched after the short one is set, so the changes below are laid
            // over its result. Swapping the two steps would adjust an outdated picture.
            TPKWStanZwr z = FPKW.ZwrStan(d);
            if (Aw) {
                z.Kolor9 = {-1, -2};
                z.Kolor3 = {kBialy, -2};
                z.Kolor4 = {kBialy, -2};
                z.Flaga1 = false;
                z.Flaga2 = false;
                if (C900Awaria13(Stan.Aw)) {
                    z.Kolor3.Drugi = kCzerwony;
                    z.Kolor4.Drugi = kCzerwony;
                }
            }
            // A fault of the track circuit under the points is separate from a fault of the points
            // themselves, so this test stands outside the branch above and also covers Kolor5.
            if (C900Awaria13(Stan.It.Aw)) {
                z.Kolor3.Drugi = kCzerwony;
                z.Kolor4.Drugi = kCzerwony;
                z.Kolor5.Drugi = kCzerwony;
            }
            z.Kolor10 = {Po, -2};
            z.Kolor12 = {KolorRo(Po, w.Przez), -2};
            z.Kolor6 = {Podglad, -2};
            z.Kolor7 = {Podglad, -2};
            // The leg marks join the route preview with the requested position, and the common
            // mark is set when either leg has one. Derailers on these points read the first two
            // marks later to decide on the preview of their tracks.
            z.Znacznik1 = w.Podglad[0] || w.Podglad[2] || Stan.ZadP;
            z.Znacznik2 = w.Podglad[1] || w.Podglad[3] || Stan.ZadM;
            z.Znacznik3 = z.Znacznik1 || z.Znacznik2;
            const bool Druga = !FPKW.ZwrNazwa2(d).empty();
            z.Nazwa.Kolor = Druga && Aw ? kBialy : (Druga && Stan.Stop ? kPurpurowy : -1);
            FPKW.ZwrUstawStan(d, z);
            // The labels of the three adjoining tracks are worked out again from the
            // interlocking's state after the points are stored. A leg with no track has a negative
            // index, which FPrzywrocOpis ignores.
            const TPKWZwr& Zd = FPKW.Zwrotnice()[static_cast<size_t>(d)];
            for (int32_t t : {Zd.TorK, Zd.Tor1, Zd.Tor2})
                FPrzywrocOpis(t);
            // The derailers drawn on these points follow.
            for (size_t j = 0; j < FWkZwr.size(); ++j)
                if (FWkZwr[j].Zwr == d && FWkZwr[j].ZW >= 0 && FWkZwr[j].ZW != n)
                    MZGZmianaZW(FWkZwr[j].ZW, m.FStanZW(FWkZwr[j].ZW));
            continue;
        }
        FPKW.WkUstawStanSkr(d, s);
        const int32_t Sz = FPKW.WkNrSzSymb(d);
        TPKWStanSymb y = FPKW.WkStanSymb(d);
        TPKWStanKolo* KPo = KoloSymb(y, FPKW.SzSymbZnajdzKolo(Sz, "po"));
        TPKWStanPLinia* Tlo = PLiniaSymb(y, FPKW.SzSymbZnajdzPLinie(Sz, "tlo"));
        TPKWStanPLinia* TorC = PLiniaSymb(y, FPKW.SzSymbZnajdzPLinie(Sz, "tor"));
        TPKWStanPLinia* Otw = PLiniaSymb(y, FPKW.SzSymbZnajdzPLinie(Sz, "otw"));
        TPKWStanPLinia* Zmk = PLiniaSymb(y, FPKW.SzSymbZnajdzPLinie(Sz, "zmk"));
        TPKWStanPLinia* Kwbk = PLiniaSymb(y, FPKW.SzSymbZnajdzPLinie(Sz, "kwbk"));
        // The detailed colours are set only if the symbol has all six named parts; otherwise the
        // derailer keeps just what the short state gave it. The pointers lead into y, so y must
        // not be resized before it is stored.
        if (KPo && Tlo && TorC && Otw && Zmk && Kwbk) {
            // Adds or removes red blinking only on parts that are white at the moment, leaving
            // parts with another colour as they are.
            auto Bialy = [](TPKWStanPLinia* c, bool Miga) {
                if (c->Wypelnienie.Kolor == kBialy || c->Linia.Kolor == kBialy) {
                    c->Wypelnienie.Drugi = Miga ? kCzerwony : -2;
                    c->Linia.Drugi = Miga ? kCzerwony : -2;
                }
            };
            if (Aw) {
                Kwbk->Wypelnienie = {-1, -2};
                Zmk->Wypelnienie = {-1, -2};
                for (TPKWStanPLinia* c : {TorC, Otw}) {
                    c->Wypelnienie = {kBialy, C900Awaria13(Stan.Aw) ? kCzerwony : -2};
                    c->Linia = c->Wypelnienie;
                }
            } else {
                Bialy(TorC, C900Awaria13(Stan.It.Aw));
                Bialy(Otw, C900Awaria13(Stan.It.Aw));
            }
            KPo->Wypelnienie = {Po, -2};
            KPo->Linia = {Po == -1 && w.Przez ? kOliwkowy : Po, -2};
            Tlo->Wypelnienie = {Po == -1 ? -4 : Po, -2};
            FPKW.WkUstawStanSymb(d, y);
        }
        const bool Druga = !FPKW.WkNazwa2(d).empty();
        TPKWStanNazwy Nz = FPKW.WkStanNazwy(d);
        Nz.Kolor = Druga && Aw ? kBialy : (Druga && Stan.Stop ? kPurpurowy : -1);
        FPKW.WkUstawStanNazwy(d, Nz);
        for (int32_t t : FPKW.WkTory(d)) {
            if (t < 0)
                continue;
            TPKWStanToru ts = FPKW.TorStan(t);
            ts.Kolor1.Drugi = C900Awaria13(Stan.It.Aw) ? kCzerwony : -2;
            // The tracks use their own suppression flag, taken from the points' leg marks, while
            // BezPodgladu affects only the derailer's short state.
            const TColor P = BezPodgladuTorow ? -1 : Podglad;
            ts.Kolor2 = {P, -2};
            ts.Kolor3 = {P, -2};
            FPKW.TorUstawStan(t, ts);
            FPrzywrocOpis(t);
        }
    }
}

// ---- Tracks ----

void TMNC900::FOpisToru(const TMZG& m, int32_t n, const TMZGStanTor& Stan, TPKWStanToru& ts)
{
    if (Stan.Numery) {
        std::string Lista;
        for (const std::string& Nr : m.FNumeryPIP(n))
            Lista += (Lista.empty() ? "" : ", ") + Nr;
        ts.Opis = Lista;
        ts.OpisKolor = {kZielony, -2};
    } else if (Stan.It.Zamk) {
        ts.Opis = "X";
        ts.OpisKolor = {kCzerwony, -2};
    } else {
        ts.Opis.clear();
    }
}

// Recomputes the label of one diagram track from the interlocking's current state. FTorModelu maps
// diagram tracks to the interlocking's tracks; a negative or out-of-range entry leaves the track
// untouched.
void TMNC900::FPrzywrocOpis(int32_t d)
{
    if (d < 0 || static_cast<size_t>(d) >= FTorModelu.size())
        return;
    const int32_t n = FTorModelu[static_cast<size_t>(d)];
    if (n < 0)
        return;
    const TMZG& m = GetMZG();
    TPKWStanToru ts = FPKW.TorStan(d);
    FOpisToru(m, n, m.FStanTor(n), ts);
    FPKW.TorUstawStan(d, ts);
}

void TMNC900::MZGZmianaTor(int32_t n, const TMZGStanTor& Stan)
{
    const TOUArrayOfInteger& Tory = ToryDiagramu(n);
    if (Tory.empty() || Tory[0] < 0)
        return;
    TMZG& m = GetMZG();
    const TMNC900WyswTor w = static_cast<size_t>(n) < WyswTor.size() ? WyswTor[static_cast<size_t>(n)] : TMNC900WyswTor{};
    TPKWStanSkrToru s = C900SkrToru(Stan.It, false);
    // A track is also occupied when its line-block section is. FBlokada keeps OdcinekZajety for
    // that purpose and flags the record when it changes.
    s.b[1] = Stan.It.Zaj || w.OdcinekZajety;
    s.b[6] = Stan.It.Zamk && !Stan.It.Aw.Aw1;
    for (int32_t t : Tory)
        if (t >= 0)
            FPKW.TorUstawStanSkr(t, s);
    // The first diagram track serves as the pattern for all the others, so it must be a valid
    // index. Later negative entries are just skipped.
    TPKWStanToru ts = FPKW.TorStan(Tory[0]);
    FOpisToru(m, n, Stan, ts);
    const TColor P = KolorPodgladu(w.PodgladPoc, w.PodgladMan, Stan.It);
    ts.Kolor2 = {P, -2};
    ts.Kolor3 = {P, -2};
    // A fault blinks with red. Otherwise a previewed track blinks with no colour, but only while
    // it is unoccupied, so that occupancy always appears steady.
    if (C900Awaria13(Stan.It.Aw))
        ts.Kolor1.Drugi = kCzerwony;
    else if ((w.PodgladPoc || w.PodgladMan) && !Stan.It.Zaj && !w.OdcinekZajety && !s.b[0])
        ts.Kolor1.Drugi = -1;
    else
        ts.Kolor1.Drugi = -2;
    const TColor Znacznik = Stan.WartSpec != 0 ? kPomaranczowy : (w.Wybrany ? kOliwkowy : -1);
    for (int32_t t : Tory) {
        if (t < 0)
            continue;
        TPKWStanToru x = ts;
        // Each track keeps the main colour its own short state produced; without this line all
        // would take the first track's colour.
        x.Kolor1.Kolor = FPKW.TorStan(t).Kolor1.Kolor;
        if (!FPKW.TorNazwa2(t).empty()) {
            x.Kolor5 = {Znacznik, -2};
            x.Kolor7 = {Znacznik == -1 ? -4 : Znacznik, -2};
        }
        FPKW.TorUstawStan(t, x);
    }
}

// ---- Signals ----

bool TMNC900::FDiagramSygnaluWyrozniony(int32_t s) const
{
    const int32_t Typ = FPKW.SygnTyp(s);
    return Typ == 11 || Typ == 12;
}

// Redraws a signal, its name and its "_sam" symbol, then updates its alarms. A signal with no
// place on the diagram is left at the second check, so it raises no alarms either.
void TMNC900::MZGZmianaSygn(int32_t n, const TMZGStanSygn& Stan)
{
    TMZG& m = GetMZG();
    if (n < 0 || static_cast<size_t>(n) >= WyswSygn.size())
        return;
    const int32_t d = GetIntfUZ().ObjListaA(3, n, 0);
    if (d < 0)
        return;
    TMNC900WyswSygn& w = WyswSygn[static_cast<size_t>(n)];
    // Approach occupancy is looked up only while a train route is set from this signal; otherwise
    // it is cleared. Between signal reports MZGZmianaIt keeps the value current.
    w.Zblizanie = Stan.UtwPoc && Stan.UtwP ? m.FZajItSygn(n, true, false) : false;
    const bool Aw = C900Awaria(Stan.Aw);
    const bool Koniec = FDiagramSygnaluWyrozniony(d);
    TPKWStanSkrSygn s = TPKW::SygnStanSkrDomyslny();
    if (Aw) {
        s.s[0] = true;
    } else {
        // A signal reporting no aspect at all gets the same flag as a faulty one, because s[0]
        // serves both cases.
        s.s[0] = !(Stan.Stoj || Stan.Poc || Stan.Man || Stan.Sz) && !Koniec;
        s.s[1] = Stan.Sz;
        s.s[2] = m.FSygnToSp(n) ? Stan.Poc && !Stan.Poc2 : Stan.Poc;
        s.s[3] = Stan.Man;
        s.s[4] = Stan.UtwPoc || Stan.UtwMan;
        s.s[5] = Stan.WPrzeb;
        s.s[7] = Stan.Stop;
    }
    FPKW.SygnUstawStanSkr(d, s);
    const int32_t Sz = FPKW.SygnNrSzSymb(d);
    TPKWStanSymb y = FPKW.SygnStanSymb(d);
    const TColor Po = KolorPo(Stan.WartSpec, w.Wybrany);
    if (TPKWStanKolo* k = KoloSymb(y, FPKW.SzSymbZnajdzKolo(Sz, "po")))
        k->Wypelnienie = {Po, -2};
    if (TPKWStanKolo* k = KoloSymb(y, FPKW.SzSymbZnajdzKolo(Sz, "ro")))
        k->Wypelnienie = {KolorRo(Po, w.Koniec || w.Szukany), -2};
    if (TPKWStanPLinia* z = PLiniaSymb(y, FPKW.SzSymbZnajdzPLinie(Sz, "zbl")))
        z->Wypelnienie = {Aw ? kBialy : (w.Zblizanie ? kCzerwony : -1), -2};
    FPKW.SygnUstawStanSymb(d, y);
    if (!FPKW.SygnNazwa2(d).empty()) {
        TPKWStanNazwy Nz = FPKW.SygnStanNazwy(d);
        Nz.Kolor = Aw ? kBialy : (Stan.Stop ? kPurpurowy : -1);
        FPKW.SygnUstawStanNazwy(d, Nz);
    }
    // The automatic-working symbol "<name>_sam".
    const int32_t Sam = FPKW.SymbolZnajdz(FPKW.SygnNazwa(d) + "_sam");
    // The symbol must be of the "sam" kind and have exactly one polyline, so another symbol that
    // happens to bear this name is not recoloured.
    if (Sam >= 0 && FPKW.Symbole()[static_cast<size_t>(Sam)].SzSymb == "sam") {
        TPKWStanSymb ys = FPKW.SymbolStanSymb(Sam);
        if (ys.PLinie.size() == 1) {
            ys.PLinie[0].Wypelnienie = {Aw ? kBialy : (Stan.Grupa ? kZielony : kSzary), -2};
            FPKW.SymbolUstawStanSymb(Sam, ys);
        }
    }
    if (!Koniec) {
        const std::string Nazwa = FNazwaPelna(m.FNazwaSygn(n));
        UstawAlarm(Nazwa, "C900", Aw, 0, n, 1, "Utrata kontroli sygnalizatora", "1");
        // The lamp named in the message depends on the signal: orange when FSygnToSp holds, blue
        // when the name contains "Tm", and red for the rest.
        const std::string Kolor = m.FSygnToSp(n) ? "pomarańczowego"
                                  : (m.FNazwaSygn(n).find("Tm") != std::string::npos ? "niebieskiego" : "czerwonego");
        UstawAlarm(Nazwa, "C900", !(Stan.Stoj || Stan.Poc || Stan.Man || Stan.Sz || Stan.Poc2) && !Aw, 1, n, 1,
                   "Żarówka światła " + Kolor + " przepalona", "1");
    }
}

// ---- Track circuits ----

void TMNC900::MZGZmianaIt(int32_t n, bool /*Zaj*/, bool /*Zer*/, const TMZGStanyAw& Aw)
{
    TMZG& m = GetMZG();
    for (size_t s = 0; s < WyswSygn.size(); ++s) {
        const auto i = static_cast<int32_t>(s);
        const TMZGStanSygn st = m.FStanSygn(i);
        if (!((st.UtwP && st.UtwPoc) || WyswSygn[s].Zblizanie))
            continue;
        const bool z = m.FZajItSygn(i, true, false);
        if (z != WyswSygn[s].Zblizanie) {
            WyswSygn[s].Zblizanie = z;
            // Nothing is drawn here; the record is only flagged, and only when the value has
            // really changed.
            WyswSygn[s].Zmiana = true;
        }
    }
    UstawAlarm(FNazwaPelna(m.FNazwaIt(n)), "C900", C900Awaria(Aw), 0, n, 2, "Utrata kontroli odcinka", "1");
}

// ---- Level crossings ----

void TMNC900::MZGZmianaPrzej(int32_t n, TMZGStanPrzej Stan)
{
    TMZG& m = GetMZG();
    // With neither state reported the crossing is shown with Zamk, so it never appears without a
    // position unless it has a fault. Stan is a copy, so the caller's data stay unchanged.
    if (!Stan.Zamk && !Stan.Otw)
        Stan.Zamk = true;
    const bool Aw = C900Awaria(Stan.Aw);
    const int32_t d = FPKW.PrzejZnajdz(m.FNazwaPrzej(n));
    if (d >= 0) {
        TPKWStanSkrPrzej s = TPKW::PrzejStanSkrDomyslny();
        if (Aw) {
            s.p[0] = true;
        } else {
            s.p[1] = Stan.Otw;
            s.p[2] = Stan.Zamk;
            s.p[3] = Stan.Utw;
        }
        FPKW.PrzejUstawStanSkr(d, s);
    }
    UstawAlarm(FNazwaPelna(m.FNazwaPrzej(n)), "C900", Aw, 0, n, 3, "Utrata kontroli przejazdu", "1");
}

// ---- Line blocks ----

void TMNC900::MZGZmianaBLin(int32_t n, const TMZGStanBLin& Stan)
{
    if (n >= 0 && static_cast<size_t>(n) < WyswBLin.size())
        WyswBLin[static_cast<size_t>(n)].Zmiana = true;
    UstawAlarm(FNazwaPelna(GetMZG().FNazwaBLin(n)), "C900", C900Awaria(Stan.Aw), 0, n, 4,
               "Utrata kontroli blokady", "1");
}

void TMNC900::MZGZmianaModulSpec(int32_t Modul)
{
    TMZG& m = GetMZG();
    UstawSpecjalne(m.FStanModulSpec(Modul) != 0);
    for (int32_t b = 0; b < m.FLiczbaBLin(); ++b)
        if (m.FModulBLin(b) == Modul)
            WyswBLin[static_cast<size_t>(b)].Zmiana = true;
    for (int32_t s = 0; s < m.FLiczbaSygn(); ++s)
        if (m.FModulSygn(s) == Modul) {
            // FBlokada falls back on the module of the block's signal when choosing the "po"
            // marker. Blocks must therefore be flagged through that signal too, not just through
            // their own module.
            const int32_t b = BLinSygn(s);
            if (b >= 0)
                WyswBLin[static_cast<size_t>(b)].Zmiana = true;
        }
}

// The desk indications of one block end by type, as inputs s1 to s16 and
// a, b, p, q, r of the block display (index 17 a, 18 b, 19 p, 20 q, 21 r),
// plus the bell (22) and the Eac line-track indication 12 (23).
void TMNC900::FBlokada(int32_t nz, const std::array<bool, 29>& We, int32_t Typ)
{
    TMZG& m = GetMZG();
    TIntfUZ& u = GetIntfUZ();
    if (nz < 0 || static_cast<size_t>(nz) >= WyswBLin.size())
        return;
    const TMZGStanBLin Stan = m.FStanBLin(nz);
    const bool AwStala = Stan.Aw.Aw1;
    const bool AwMiga = Stan.Aw.Aw0 || Stan.Aw.Aw2;
    const bool Aw = AwStala || AwMiga;
    // The bell is silent while the block has a fault, even if its input is still set.
    Dzwonki[static_cast<size_t>(nz)] = !Aw && We[22];

    const std::string B = m.FNazwaBLin(nz);
    const int32_t Sygn = [&] {
        for (const auto& p : FSygnBlok)
            if (p[0] == nz)
                return p[1];
        return -1;
    }();
    // The block's own module has priority; the signal's module is asked only when the first
    // reports 0.
    int32_t StanFunkcji = m.FStanModulSpec(m.FModulBLin(nz));
    if (StanFunkcji == 0 && Sygn >= 0)
        StanFunkcji = m.FStanModulSpec(m.FModulSygn(Sygn));
    const TMNC900WyswBLin& w = WyswBLin[static_cast<size_t>(nz)];
    const bool Asystent = w.Koniec || (Sygn >= 0 && (WyswSygn[static_cast<size_t>(Sygn)].Koniec ||
                                                     WyswSygn[static_cast<size_t>(Sygn)].Szukany));
    const TColor Po = KolorPo(StanFunkcji, w.Wybrany);
    std::array<bool, 17> s{};
    for (int k = 1; k <= 14; ++k)
        s[static_cast<size_t>(k)] = We[static_cast<size_t>(k)];
    // Inputs 15 and 16 are derived here from the fault flags and not taken from We. Aw1 gives the
    // steady fault; Aw0 or Aw2 without Aw1 gives the blinking one.
    s[15] = AwStala;
    s[16] = AwMiga && !AwStala;
    const std::array<int8_t, 10> Kolory = KoloryBlokadyC900(s);
    const bool Pskp = m.FWlascBLin(nz, "pskp") == "1";
    for (int32_t d = 0; d < FPKW.BlokLiczba(); ++d) {
        // The block may be drawn more than once and under its plain or its full name, so all
        // diagram blocks are searched and only the two "blin" symbol shapes are coloured.
        if (FPKW.BlokNazwa(d) != B && FPKW.BlokNazwa(d) != FNazwaPelna(B))
            continue;
        const int32_t Sz = FPKW.BlokNrSzSymb(d);
        if (Sz < 0 || (Sz != FSzBlin && Sz != FSzBlinv))
            continue;
        TPKWStanSymb y = FPKW.BlokStanSymb(d);
        if (TPKWStanKolo* k = KoloSymb(y, FPKW.SzSymbZnajdzKolo(Sz, "po")))
            k->Wypelnienie = {Po, -2};
        if (TPKWStanKolo* k = KoloSymb(y, FPKW.SzSymbZnajdzKolo(Sz, "ro")))
            k->Wypelnienie = {KolorRo(Po, Asystent), -2};
        for (size_t c = 0; c < 10; ++c) {
            // Part 7 is left untouched unless the block's "pskp" property is "1".
            if (c == 7 && !Pskp)
                continue;
            if (TPKWStanPLinia* p = PLiniaSymb(y, FCzesciBlin[c]))
                p->Wypelnienie = KolorKodu(Kolory[c]);
        }
        FPKW.BlokUstawStanSymb(d, y);
    }

    // Extra elements named after the block.
    auto TorPit = [&](const std::string& Sufiks, bool Zajety) {
        const int32_t t = FPKW.TorZnajdz(B + Sufiks);
        if (t < 0)
            return;
        TPKWStanSkrToru st = TPKW::TorStanSkrDomyslny();
        st.b[1] = Zajety;
        FPKW.TorUstawStanSkrObwodu(t, st, st);
        for (int32_t j : FPKW.TorToryObwodu(t))
            FPrzywrocOpis(j);
    };
    // Type 2 leaves inputs 17 and 18 unset, so without this test its tracks would always show as
    // occupied. For the others "_pit" is free only when both inputs are set, while "_pit1" and
    // "_pit2" follow one input each.
    if (Typ != 2) {
        TorPit("_pit", !(We[17] && We[18]));
        TorPit("_pit1", !We[17]);
        TorPit("_pit2", !We[18]);
    }
    auto SygnPw = [&](const std::string& Sufiks, bool Zielony) {
        const int32_t d = FPKW.SygnZnajdz(B + Sufiks);
        if (d < 0)
            return;
        TPKWStanSkrSygn ss = TPKW::SygnStanSkrDomyslny();
        ss.s[2] = Zielony;
        FPKW.SygnUstawStanSkr(d, ss);
    };
    SygnPw("_pwj", We[19]);
    SygnPw("_pwyj", We[20]);
    {
        const int32_t t = FPKW.TorZnajdz(B + "_pitsemwj");
        if (t >= 0) {
            TPKWStanSkrToru st = TPKW::TorStanSkrDomyslny();
            // The input means free, so it is inverted: a missing indication shows the track as
            // occupied.
            st.b[1] = !We[21];
            FPKW.TorUstawStanSkr(t, st);
            FPrzywrocOpis(t);
        }
    }

    // Eac: the sections' indications into their tracks' records, and the
    // frame track.
    if (Typ == 2 && static_cast<size_t>(nz) < FOdcinki.size()) {
        const TMNC900PmPIt& o = FOdcinki[static_cast<size_t>(nz)];
        for (size_t k = 0; k < o.Tory.size(); ++k) {
            const int32_t t = o.Tory[k];
            if (t < 0 || static_cast<size_t>(t) >= WyswTor.size())
                continue;
            // On a block fault both flags stay false, which makes the section occupied since
            // OdcinekZajety is the inverse of b. Sections are numbered from 1 in the query and
            // from 0 in o.Tory.
            bool a = false;
            bool b = false;
            if (!Aw)
                u.BLStanOdstepu(nz, static_cast<int32_t>(k) + 1, a, b);
            TMNC900WyswTor& wt = WyswTor[static_cast<size_t>(t)];
            // The track is flagged only on a real change, so repeated identical reports cause no
            // extra redrawing.
            if (wt.Odcinek1 != a || wt.OdcinekZajety != !b) {
                wt.Odcinek1 = a;
                wt.OdcinekZajety = !b;
                wt.Zmiana = true;
            }
        }
        if (o.TorRamki >= 0) {
            TPKWStanToru ts = FPKW.TorStan(o.TorRamki);
            // The frame is light grey when input 23 is set or the block has a fault, and red
            // otherwise.
            ts.Kolor1 = {We[23] || Aw ? kJasnoszary : kCzerwony, -2};
            FPKW.TorUstawStan(o.TorRamki, ts);
        }
    }
}

void TMNC900::UZBLCZmianaPulp(int32_t nz, int32_t ns, const TBLCSStanPulp& Stan)
{
    // If ends are assigned to this block, only reports from the first of them are accepted; with
    // an empty list any end is. The other two block handlers use the same test.
    if (GetIntfUZ().ObjListaB(10, nz, 0) != ns && GetIntfUZ().ObjListaBLiczba(10, nz) > 0)
        return;
    const auto& p = Stan;
    std::array<bool, 29> We{};
    We[1] = p[12];
    We[2] = p[11];
    // Inputs 7 to 12 come from flags 13 to 18. Inputs 3 to 6, 13 and 14 stay false for this type,
    // so table rows that need them can never match.
    for (int k = 7; k <= 12; ++k)
        We[static_cast<size_t>(k)] = p[static_cast<size_t>(k + 6)];
    We[17] = p[22];
    We[18] = p[23];
    We[19] = p[19];
    We[20] = p[20];
    We[21] = p[21];
    We[22] = p[8] || p[9] || p[10];
    FBlokada(nz, We, 0);
}

void TMNC900::UZEapZmianaPulp(int32_t nz, int32_t ns, const TEapSStanPulp& Stan)
{
    if (GetIntfUZ().ObjListaB(10, nz, 0) != ns && GetIntfUZ().ObjListaBLiczba(10, nz) > 0)
        return;
    const auto& p = Stan;
    std::array<bool, 29> We{};
    We[1] = p[13];
    We[2] = p[12];
    We[3] = p[14];
    We[5] = p[22];
    We[6] = p[15];
    for (int k = 7; k <= 12; ++k)
        We[static_cast<size_t>(k)] = p[static_cast<size_t>(k + 9)];
    // This type has a single flag for both sections, so "_pit", "_pit1" and "_pit2" always agree.
    We[17] = p[26];
    We[18] = p[26];
    We[19] = p[23];
    We[20] = p[24];
    We[21] = p[25];
    We[22] = p[11];
    FBlokada(nz, We, 1);
}

void TMNC900::UZEacZmianaPulp(int32_t nz, int32_t ns, const TEacSStanPulp& Stan)
{
    if (GetIntfUZ().ObjListaB(10, nz, 0) != ns && GetIntfUZ().ObjListaBLiczba(10, nz) > 0)
        return;
    // The Eac end's desk flags by position.
    static_assert(sizeof(TEacSStanPulp) == 28, "28 one-byte flags");
    std::array<bool, 28> p{};
    // Copies the flags by position, so the order of fields in TEacSStanPulp matters. The assertion
    // above catches a changed size but not reordered fields, which would silently move
    // indications.
    std::memcpy(p.data(), &Stan, sizeof Stan);
    std::array<bool, 29> We{};
    We[1] = p[19];
    We[2] = p[18];
    We[3] = p[20];
    We[4] = p[21];
    We[6] = p[23];
    We[13] = p[22];
    We[14] = p[24];
    We[19] = p[25];
    We[20] = p[26];
    We[21] = p[27];
    // The bell also rings when inputs 2 and 3 are both present, as they come from flags 18 and 20.
    We[22] = p[16] || (p[18] && p[20]);
    We[23] = p[12];
    FBlokada(nz, We, 2);
}

// ---- Train numbers ----

void TMNC900::NumerPociaguSygn(const std::string& Numer, const std::string& Sygnal)
{
    TMZG& m = GetMZG();
    const int32_t n = m.FNrSygn(Sygnal);
    if (n < 0)
        return;
    const TMZGSygn s = m.FSygn(n);
    if (s.TorPip >= 0)
        m.DodajNumerPIP(s.TorPip, s.PipK12 ? -1 : 1, Numer);
    else if (s.TorPipm >= 0)
        m.DodajNumerPIP(s.TorPipm, s.PipmK12 ? -1 : 1, Numer);
}

void TMNC900::NumerPociaguTor(const std::string& Numer, const std::string& Tor)
{
    TMZG& m = GetMZG();
    const int32_t n = m.FNrTor(Tor);
    if (n >= 0 && m.FTorPIP(n))
        m.DodajNumerPIP(n, 1, Numer);
}

// ---- Register ----

TColor TMNC900::KolorWpisu(uint8_t Kolor, TColor Tekst)
{
    switch (Kolor) {
    case 1:
        return 0xFF0000;
    case 2:
        return kCzerwony;
    case 3:
        return 0x00C000;
    default:
        return Tekst;
    }
}

// Appends an entry and returns its index in FRejestr, even if the filters hide its row. Alarms
// keep this index, and it stays valid because entries are only appended until KasujRejestr empties
// both lists.
int32_t TMNC900::DodajKomunikat(const std::string& Zrodlo, const std::string& Stanowisko, const std::string& Element,
                                const std::string& Zdarzenie, const std::string& Stacja, uint8_t Kolor)
{
    FRejestr.push_back({FCzas, Stacja, Zrodlo, Stanowisko, Element, Zdarzenie, Kolor});
    if (std::find(FStacjeFiltru.begin(), FStacjeFiltru.end(), Stacja) == FStacjeFiltru.end())
        FStacjeFiltru.push_back(Stacja);
    const auto i = static_cast<int32_t>(FRejestr.size()) - 1;
    DodajWiersz(i);
    return i;
}

void TMNC900::FKomorkaDaty(int32_t Wiersz, const TMNC900Komunikat& k)
{
    std::string t = TimeToHMS(k.Czas);
    // The whole part of Czas counts days since FDzien, so a Czas of 1.25 is dated one day after
    // it. With FDzien at -1 only the time is shown.
    if (FDzien != -1)
        t = FormatDatePL("dd.mm.rr", FDzien + std::trunc(k.Czas)) + " " + t;
    FSiatka.UstawKomorke(0, Wiersz, t);
}

// Adds a grid row for entry i if it passes both filters. FMapaWierszy gets the entry's index at
// the same row, since filtered rows and register entries do not share numbers.
void TMNC900::DodajWiersz(int32_t i)
{
    if (i < 0 || static_cast<size_t>(i) >= FRejestr.size())
        return;
    const TMNC900Komunikat& k = FRejestr[static_cast<size_t>(i)];
    if (FFiltrStacji != "wszystkie" && k.Stacja != FFiltrStacji)
        return;
    static const char* const Kolory[4] = {"czarny", "niebieski", "czerwony", "zielony"};
    // A filter text that is none of the four names matches nothing here and so lets every colour
    // through.
    for (uint8_t c = 0; c < 4; ++c)
        if (FFiltrKoloru == Kolory[c] && k.Kolor != c)
            return;
    const int32_t r = FSiatka.LiczbaWierszy();
    FSiatka.UstawRozmiar(6, r + 1);
    FMapaWierszy.resize(static_cast<size_t>(r + 1), -1);
    FMapaWierszy[static_cast<size_t>(r)] = i;
    FKomorkaDaty(r, k);
    FSiatka.UstawKomorke(1, r, k.Zrodlo);
    FSiatka.UstawKomorke(2, r, k.Stanowisko);
    FSiatka.UstawKomorke(3, r, k.Element);
    FSiatka.UstawKomorke(4, r, k.Zdarzenie);
    // Pages have 27 rows, counted without header row 0, and the label stands on the first and last
    // row of each. Rows 1 and 27 get "Strona 1", and rows 28 and 54 get "Strona 2".
    if ((r - 1) % 27 == 0)
        FSiatka.UstawKomorke(5, r, "Strona " + std::to_string((r - 1) / 27 + 1));
    else if (r % 27 == 0)
        FSiatka.UstawKomorke(5, r, "Strona " + std::to_string(r / 27));
    // The view follows new rows only while it is at or near the end.
    if (GornyWiersz + WidoczneWiersze + 5 > r + 1) {
        BiezacyWiersz = r;
        if (r >= GornyWiersz + WidoczneWiersze)
            GornyWiersz = r - WidoczneWiersze + 1;
    }
}

// Rebuilds the grid from the header row alone. Its map entry is -1, as it belongs to no register
// entry, and page labels then count just the rows that pass the filters.
void TMNC900::OdswiezRejestr()
{
    FSiatka.UstawRozmiar(6, 1);
    FMapaWierszy.assign(1, -1);
    for (size_t i = 0; i < FRejestr.size(); ++i)
        DodajWiersz(static_cast<int32_t>(i));
}

void TMNC900::UstawFiltrStacji(const std::string& Tekst)
{
    FFiltrStacji = Tekst;
    OdswiezRejestr();
}

void TMNC900::UstawFiltrKoloru(const std::string& Tekst)
{
    FFiltrKoloru = Tekst;
    OdswiezRejestr();
}

// Gives the register index shown in row r, or -1 for the header and for rows outside the grid.
int32_t TMNC900::WpisWiersza(int32_t r) const
{
    return r >= 1 && static_cast<size_t>(r) < FMapaWierszy.size() ? FMapaWierszy[static_cast<size_t>(r)] : -1;
}

void TMNC900::PrzyciskRejestru(int32_t Tag, int32_t Widoczne)
{
    const int32_t Liczba = FSiatka.LiczbaWierszy();
    if (Tag == 1)
        GornyWiersz = std::max(1, GornyWiersz - Widoczne);
    else if (Tag == 2)
        GornyWiersz = std::max(1, std::min(GornyWiersz + Widoczne, Liczba - Widoczne - 1));
}

void TMNC900::KasujRejestr()
{
    FRejestr.clear();
    // Alarms must go together with the register because their Wpis values index it. A fault that
    // still lasts is then unknown, so its next report raises it as a new alarm.
    FAlarmy.clear();
    PokazAlarm();
    OdswiezRejestr();
}

// ---- Alarms ----

void TMNC900::FTekstyAlarmu(const std::string& Nazwa, bool Zwrotnica, std::string& Stacja,
                            std::string& Element) const
{
    const size_t p = Nazwa.rfind('_');
    if (p == std::string::npos) {
        Stacja.clear();
        Element = TrimSpaces(Nazwa);
        return;
    }
    Stacja = Nazwa.substr(0, p);
    while (!Stacja.empty() && Stacja.back() == '_')
        Stacja.pop_back();
    Stacja = TrimSpaces(Stacja);
    Element = TrimSpaces(Stacja + " " + Stacja + " " + (Zwrotnica ? "Z" : "") + Nazwa.substr(p + 1));
}

// Handlers call this on each report with the current condition, and it reacts only when that
// differs from the active alarms. An alarm is identified by Grupa, Element and Podrodzaj together:
// groups 0 to 4 are points and derailers, signals, circuits, crossings and blocks.
void TMNC900::UstawAlarm(const std::string& Nazwa, const std::string& Zrodlo, bool Aktywny, int32_t Podrodzaj,
                         int32_t Element, int32_t Grupa, const std::string& Tekst, const std::string& Stanowisko)
{
    // While FStart is above 0 nothing is recorded, neither a new alarm nor the end of one.
    if (FStart > 0)
        return;
    auto it = std::find_if(FAlarmy.begin(), FAlarmy.end(), [&](const TMNC900Alarm& a) {
        return a.Aktywny && a.Grupa == Grupa && a.Element == Element && a.Podrodzaj == Podrodzaj;
    });
    const bool Jest = it != FAlarmy.end();
    if (Aktywny == Jest)
        return;
    // FTypZW is asked only for group 0, since in other groups Element numbers a different kind of
    // object.
    const bool Zwrotnica = Grupa == 0 && GetMZG().FTypZW(Element) != 2;
    std::string Stacja;
    std::string El;
    FTekstyAlarmu(Nazwa, Zwrotnica, Stacja, El);
    if (Aktywny) {
        TMNC900Alarm a{Grupa, Element, Podrodzaj, -1, true, false};
        // The entry is made first because the alarm needs its index, and the alarm must be in the
        // list before PokazAlarm looks for it.
        a.Wpis = DodajKomunikat(Zrodlo, Stanowisko, El, Tekst, Stacja, 2);
        FAlarmy.push_back(a);
        PokazAlarm();
    } else {
        // The record stays in the list, so an alarm that ended unacknowledged is still shown. If
        // the fault returns, the inactive record no longer matches and a new one is made.
        it->Aktywny = false;
        DodajKomunikat(Zrodlo, Stanowisko, El, Tekst, Stacja, 3);
    }
}

void TMNC900::PokazAlarm()
{
    // Alarms are kept in the order they arose, so the first unacknowledged one is the oldest.
    auto it = std::find_if(FAlarmy.begin(), FAlarmy.end(), [](const TMNC900Alarm& a) { return !a.Potwierdzony; });
    const bool Jest = it != FAlarmy.end();
    if (Jest && it->Wpis >= 0 && static_cast<size_t>(it->Wpis) < FRejestr.size()) {
        const TMNC900Komunikat& k = FRejestr[static_cast<size_t>(it->Wpis)];
        UstawTekst("XX", TimeToHM(k.Czas) + " " + k.Element + ": " + k.Zdarzenie);
    } else {
        UstawTekst("XX", "");
    }
    for (TMNC900FormElem& o : FOkna) {
        if (o.Obraz < 0 || !o.Pasek)
            continue;
        const int32_t y = o.Pasek->SymbolZnajdz("PZB");
        if (y < 0)
            continue;
        TPKWStanSymb s = o.Pasek->SymbolStanSymb(y);
        if (s.PLinie.empty())
            continue;
        // The indicator blinks red while an alarm waits for acknowledgement and is steady dark red
        // otherwise.
        s.PLinie[0].Wypelnienie = Jest ? TPKWParaKolorow{kCzerwony, -1} : TPKWParaKolorow{0x000060, -2};
        o.Pasek->SymbolUstawStanSymb(y, s);
    }
    FWymusOdrys = true;
}

// Acknowledges one alarm per call, the one on display, after which PokazAlarm moves to the next.
// The alarm stays active, so a lasting fault is not raised again.
void TMNC900::KwitujAlarm()
{
    auto it = std::find_if(FAlarmy.begin(), FAlarmy.end(), [](const TMNC900Alarm& a) { return !a.Potwierdzony; });
    if (it != FAlarmy.end())
        it->Potwierdzony = true;
    PokazAlarm();
}
