// Station model: signal aspects. Commands for light signals and semaphores
// become commanded lamps, the shown lamps follow them (burnt-out lamps fall
// back to a safer aspect), the shown lamps give the aspect code that the
// train look-ahead reads, and the lamp changes go out as notifications.
// Also the route and speed indicators bound to light signals (recoloured
// symbols and polylines), the substitute signal, the crossing warning
// signals and the semaphore arms.
//
// Lamp codes: 0 dark, 1 red, 2 red flashing, 3 green, 4 green flashing,
// 5 orange, 6 orange flashing, 7 blue, 8 white, 9 white flashing, 10 W24,
// 11 to 14 special.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/attributes.h"
#include "core/utils.h"
#include "station/srk.h"

namespace {

// Runs the lamps' change timers down by ds ms; most signals have none
// running, which the timers' bytes read a word at a time tell.
template <std::size_t N>
void OdliczZmianyLamp(std::array<int16_t, N>& Czasy, int32_t ds)
{
    // Nine timers take 18 bytes, read as two 8-byte words and one 2-byte word; three timers take 6
    // bytes, read as one 4-byte and one 2-byte word. The copies through memcpy keep the reads free
    // of alignment and aliasing trouble. One set bit anywhere means that a timer is still running.
    const auto* bajty = reinterpret_cast<const unsigned char*>(Czasy.data());
    constexpr std::size_t rozmiar = sizeof(int16_t) * N;
    uint64_t biegnace = 0;
    std::size_t i = 0;
    for (; i + 8 <= rozmiar; i += 8) {
        uint64_t slowo = 0;
        std::memcpy(&slowo, bajty + i, 8);
        biegnace |= slowo;
    }
    if (i + 4 <= rozmiar) {
        uint32_t slowo = 0;
        std::memcpy(&slowo, bajty + i, 4);
        biegnace |= slowo;
        i += 4;
    }
    if (i + 2 <= rozmiar) {
        uint16_t slowo = 0;
        std::memcpy(&slowo, bajty + i, 2);
        biegnace |= slowo;
    }
    if (biegnace == 0) return;
    // The subtraction is done in int and stops at 0, so a step longer than the time left cannot
    // leave a negative timer.
    for (int16_t& c : Czasy) c = static_cast<int16_t>(std::max(c - ds, 0));
}

// Millisecond within the second of the simulation clock (0..999).
int32_t MsZegara(double Czas)
{
    // The clock counts in days, so its fraction times 86400000 is the millisecond of the day. A
    // clock that is not finite gives 0, as the conversion to an integer below would be undefined
    // for it.
    if (!std::isfinite(Czas)) return 0;
    const double ms = std::nearbyint((Czas - std::floor(Czas)) * 86400000.0);
    // A fraction just below one day can round up to 86400000; the remainder turns that into 0 and
    // keeps the result in range. A time of 1.5 s past midnight gives 1500 and so 500.
    return static_cast<int32_t>(static_cast<int64_t>(ms) % 1000);
}

// Values outside the 16-bit range stop at its ends instead of wrapping: 40000 becomes 32767.
int16_t DoInt16(int64_t Wartosc)
{
    return static_cast<int16_t>(std::clamp<int64_t>(Wartosc, INT16_MIN, INT16_MAX));
}

// The lamps of a light signal's layout, by index (the "-" is not counted).
// Lamps beyond the ninth cannot be shown and count as missing.
struct TUkladLamp {
    // An index of -1 in these fields means that the layout has no such lamp, and the code that
    // lights lamps relies on it.
    int32_t Z1 = -1, Z2 = -1;          // first two green lamps of the head
    int32_t P1 = -1, P2 = -1, P3 = -1;  // first three orange lamps of the head
    int32_t C = -1, B = -1, N = -1;    // last red, white, blue lamp of the head
    int32_t Zs = -1, Ps = -1, W = -1;  // below the head: green stripe, orange stripe, W24
    int32_t PierwszeC = -1;            // first red lamp of the head
    int32_t PierwszeP = -1;            // first orange lamp of the whole layout
    int32_t PierwszeN = -1;            // first blue lamp of the whole layout
};

constexpr int32_t MaksLamp = 9;

// Walks the layout once, turning letters into lamp indexes. For "zpcb-pz" the head gives Z1 = 0,
// P1 = 1, C = 2 and B = 3; the dash takes no index, so below it Ps = 4 and Zs = 5.
TUkladLamp RozbierzUklad(const std::string& Uklad)
{
    TUkladLamp u;
    bool poKresce = false;
    int32_t i = 0;
    for (const char ch : Uklad) {
        if (ch == '-') {
            poKresce = true;
            continue;
        }
        if (i < MaksLamp) {
            // These two are taken before the head and stripe cases are told apart, so an orange or
            // blue lamp below the dash is found as well when the head has none.
            if (ch == 'p' && u.PierwszeP < 0) u.PierwszeP = i;
            if (ch == 'n' && u.PierwszeN < 0) u.PierwszeN = i;
            if (!poKresce) {
                switch (ch) {
                case 'z':
                    if (u.Z1 < 0)
                        u.Z1 = i;
                    else if (u.Z2 < 0)
                        u.Z2 = i;
                    break;
                case 'p':
                    if (u.P1 < 0)
                        u.P1 = i;
                    else if (u.P2 < 0)
                        u.P2 = i;
                    else if (u.P3 < 0)
                        u.P3 = i;
                    break;
                case 'c':
                    // The index is overwritten by later red lamps while PierwszeC keeps the first
                    // one, so the two differ in a head with two reds.
                    u.C = i;
                    if (u.PierwszeC < 0) u.PierwszeC = i;
                    break;
                case 'b': u.B = i; break;
                case 'n': u.N = i; break;
                default: break;
                }
            } else {
                switch (ch) {
                case 'z': u.Zs = i; break;
                case 'p': u.Ps = i; break;
                case 'w': u.W = i; break;
                default: break;
                }
            }
        }
        // The index advances for unknown letters and for lamps past the ninth too, which keeps it
        // in step with the position in the lamp arrays.
        ++i;
    }
    return u;
}

// Type groups of light signals.
bool SygnGlowny(int32_t Typ)
{
    return Typ < 30 || (Typ >= 100 && Typ < 130);
}

bool SygnOstrzegawczy(int32_t Typ)  // distant signals and white-lamp signals
{
    return (Typ >= 30 && Typ < 50) || (Typ >= 130 && Typ < 150);
}

bool SygnTOP(int32_t Typ)  // crossing warning signals
{
    switch (Typ) {
    case 61: case 62: case 71: case 72: case 161: case 162: case 171: case 172: return true;
    default: return false;
    }
}

bool SygnManewrowy(int32_t Typ)
{
    return (Typ >= 50 && Typ < 60) || (Typ >= 150 && Typ < 160);
}

bool SygnTr(int32_t Typ)  // lamp-field signals
{
    return Typ == 81 || Typ == 82 || Typ == 181 || Typ == 182;
}

// Letter of a shown lamp in the aspect rules; Migajacy is the letter of code
// 9 (none in the main-signal rules).
std::string Litery(const std::array<uint8_t, 9>& Lampy, const char* Migajacy)
{
    // Dark lamps add no letter, so the result holds the order of the lit lamps but not their
    // places: {3, 0, 5} gives "ZP". Code 10 adds none either, which lets the W24 lamp burn without
    // changing the aspect.
    std::string wynik;
    for (const uint8_t k : Lampy) {
        switch (k) {
        case 1: wynik += 'C'; break;
        case 2: wynik += 'c'; break;
        case 3: wynik += 'Z'; break;
        case 4: wynik += 'z'; break;
        case 5: wynik += 'P'; break;
        case 6: wynik += 'p'; break;
        case 7: wynik += 'N'; break;
        case 8: wynik += 'B'; break;
        case 9: wynik += Migajacy; break;
        case 11: case 12: case 13: case 14: wynik += 'k'; break;
        default: break;
        }
    }
    return wynik;
}

bool Jeden(const std::string& s, std::initializer_list<const char*> Wzory)
{
    // The whole string has to match, including the order of its letters; that is why callers list
    // both "PB" and "BP".
    for (const char* w : Wzory) {
        if (s == w) return true;
    }
    return false;
}

template <size_t N>
bool Pokazuje(const std::array<uint8_t, N>& Lampy, uint8_t Od, uint8_t Do)
{
    return std::any_of(Lampy.begin(), Lampy.end(), [&](uint8_t k) { return k >= Od && k <= Do; });
}

// Colours of the indicators.
constexpr int32_t KolorZapalony = 0xFFFFFF;
constexpr int32_t KolorZapalonyPioro = 0xC0C0C0;
constexpr int32_t KolorZgaszony = 0x808080;
constexpr int32_t KolorZgaszonyPioro = 0x000000;

// Colours the element Nazwa of a placed symbol lit or unlit.
void KolorujElement(TSRK& Model, TSRKSymb& Symb, const std::string& Nazwa, bool Zapalony)
{
    // The colours are kept in the state of the placed symbol, while its definition knows where the
    // named element lies. With no symbol library or no such definition nothing is coloured.
    const TSRKRysSymb* def = Model.FSymbole ? Model.FSymbole->ObjByID(Symb.NrSymb) : nullptr;
    if (def == nullptr) return;
    def->UstawKolorPedzla(Symb.Stan, Nazwa, Zapalony ? KolorZapalony : KolorZgaszony, KolorBrak2, 1.0f, 0.0f);
    def->UstawKolorPiora(Symb.Stan, Nazwa, Zapalony ? KolorZapalonyPioro : KolorZgaszonyPioro, KolorBrak2, 1.0f,
                         0.0f);
}

// The fill colour of the named polyline; nothing when there is none or more
// than one of that name.
void KolorujPLinie(TSRK& Model, const std::string& Nazwa, bool Zapalony)
{
    Model.UstawKolorPLinii(Model.NrPLinia(Nazwa), Zapalony ? KolorZapalony : KolorZgaszony);
}

// Segments a to g of the W21 units digit and the tens "1".
std::string MaskaW21(int32_t v)
{
    // The row for 0 is blank, so a value of 0 leaves the indicator dark. For that reason 10 has
    // its own pattern with a drawn zero, and 11 has one as well. The value 13 takes the row of 3
    // and a lit tens segment, giving "11110011".
    static const char* const Cyfry[10] = {"0000000", "0110000", "1101101", "1111001", "0110011",
                                          "1011011", "1011111", "1110000", "1111111", "1111011"};
    std::string m;
    if (v == 10)
        m = "1111110";
    else if (v == 11)
        m = "0000110";
    else if (v >= 0 && v <= 19)
        m = Cyfry[v % 10];
    else
        m = "0000000";
    m += v >= 10 ? '1' : '0';
    return m;
}

// The order has to stay that of the characters in the mask of MaskaW21, because the callers use
// one index for both.
const char* const SegmentyW21[8] = {"segma", "segmb", "segmc", "segmd", "segme", "segmf", "segmg", "segm10"};

}  // namespace

// ======================= Light signals =======================

void TSRK::NastawSygnSw(int32_t n, bool NZapal, bool NJazda, bool NV100, bool NV60, bool NV40, bool NNastZ,
                        bool NNastZm, bool NNastPm, bool NManewr, bool NW19, bool NW20, bool NW24, int32_t Opozn,
                        int32_t Faza)
{
    TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr) return;
    // The phase is cut to 16 bits before the comparison because the stored one is cut too.
    // Otherwise a phase out of range would differ on each call and restart the delay.
    const int16_t faza = DoInt16(Faza);
    // Repeating the same command changes nothing, so a caller may send it over and over without
    // holding back the countdown that is already running. The delay itself is not compared: a new
    // delay with an otherwise equal command is ignored.
    if (faza == s->FazaZad && NZapal == s->NZapal && NJazda == s->NJazda && NV100 == s->NV100 &&
        NV60 == s->NV60 && NV40 == s->NV40 && NNastZ == s->NNastZ && NNastZm == s->NNastZm &&
        NNastPm == s->NNastPm && NManewr == s->NManewr && NW19 == s->NW19 && NW20 == s->NW20 && NW24 == s->NW24)
        return;
    s->FazaZad = faza;
    // At least 1, because FKrokSygnalow acts when a positive countdown reaches 0. A stored 0 would
    // leave the command waiting for good.
    s->OpoznNastawy = std::max(Opozn, 1);
    // The changes of the two indicators have to be noted before the fields are overwritten below.
    const bool zmW19 = s->NW19 != NW19;
    const bool zmW20 = s->NW20 != NW20;
    s->NZapal = NZapal;
    s->NJazda = NJazda;
    s->NV100 = NV100;
    s->NV60 = NV60;
    s->NV40 = NV40;
    s->NNastZ = NNastZ;
    s->NNastZm = NNastZm;
    s->NNastPm = NNastPm;
    s->NManewr = NManewr;
    s->NW19 = NW19;
    s->NW20 = NW20;
    s->NW24 = NW24;
    // The indicators follow at once while the lamps wait for the delay. Both calls read the fields
    // of the signal, so they come after the new values are stored.
    if (zmW19) FAktualizujW19(n);
    if (zmW20) FAktualizujW20(n);
}

void TSRK::FNastawLampySygnSw(int32_t n, bool Zapal, bool Jazda, bool V100, bool V60, bool V40, bool NastZ,
                              bool NastZm, bool NastPm, bool Manewr, bool Sz, bool W24)
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    // Ten characters are nine lamps and a dash. A longer layout is left as it is, with its lamps
    // and phases unchanged.
    if (s == nullptr || s->Uklad.size() > 10) return;
    const TUkladLamp u = RozbierzUklad(s->Uklad);
    // The codes start at 0 rather than -1, so a lamp that no branch below lights is commanded dark
    // and does not keep its former code.
    std::array<int32_t, 9> L{};
    // Missing lamps are skipped here, so the branches can name lamps that the layout may not have.
    // A later call for the same lamp replaces the earlier code.
    auto zapal = [&L](int32_t i, int32_t Kod) {
        if (i >= 0) L[static_cast<size_t>(i)] = Kod;
    };
    // The lamp telling the state of the next signal.
    auto nastepny = [&] {
        // Steady green goes before flashing green, then flashing orange, and steady orange is what
        // remains. Used with a reduced speed, where the lamp for the speed itself is lit
        // separately.
        if (NastZ && u.Z1 >= 0)
            zapal(u.Z1, 3);
        else if (NastZm && u.Z1 >= 0)
            zapal(u.Z1, 4);
        else if (NastPm)
            zapal(u.P1, 6);
        else
            zapal(u.P1, 5);
    };

    // The branches sort the layouts by the lamps they have, and their order matters: blue is
    // tested first, then heads without red, then red heads without green and orange, and last the
    // full main signal.
    if (u.N >= 0 && u.B < 0) {
        if (Zapal) zapal(u.N, 7);
    } else if (u.N >= 0) {
        // A shunting command puts the white lamp in place of the blue one, even when Zapal is off.
        if (Manewr)
            zapal(u.B, 8);
        else if (Zapal)
            zapal(u.N, 7);
    } else if (u.C < 0 && u.P1 >= 0) {
        // Distant signal.
        if (u.Z1 >= 0 && NastZ)
            zapal(u.Z1, 3);
        else if (u.Z1 >= 0 && NastZm)
            zapal(u.Z1, 4);
        else if (NastPm)
            zapal(u.P1, 6);
        else if (Zapal)
            zapal(u.P1, 5);
        // The white lamp of such a signal burns whatever the command says, which is why StanSygnSw
        // takes "PB" and "BP" for a lone orange as well.
        zapal(u.B, 8);
    } else if (u.C < 0 && u.B >= 0) {
        const int32_t t = s->Typ;
        // White-lamp signals of these types burn steadily with no regard to the command; the
        // others flash, and only for the substitute signal.
        if ((t >= 40 && t < 50) || (t >= 140 && t < 150))
            zapal(u.B, 8);
        else if (Sz)
            zapal(u.B, 9);
    } else if (u.C < 0) {
        // Nothing to light.
    } else if (u.Z1 < 0 && u.P1 < 0) {
        // The substitute signal wins over shunting here, so with both commanded the white lamp
        // flashes and the next condition lets the red one burn too.
        if (u.B >= 0 && Sz)
            zapal(u.B, 9);
        else if (u.B >= 0 && Manewr)
            zapal(u.B, 8);
        // Red goes out just when the steady white lamp takes its place. Zapal with Sz gives red
        // and flashing white together; Zapal with Manewr alone gives white.
        if (Zapal && !(Manewr && u.B >= 0 && !Sz)) zapal(u.C, 1);
    } else {
        // Shunting goes before proceed, proceed before reduced speed, and red is what remains.
        // Without a white lamp the shunting command falls through to the later cases.
        if (Manewr && u.B >= 0) {
            zapal(u.B, 8);
        } else if (Jazda) {
            // Each green request needs a green lamp; failing that the orange one is used, and a
            // head with no orange lamp falls back to red, provided Zapal is on.
            if (NastZ && u.Z1 >= 0)
                zapal(u.Z1, 3);
            else if (NastZm && u.Z1 >= 0)
                zapal(u.Z1, 4);
            else if (NastPm && u.P1 >= 0)
                zapal(u.P1, 6);
            else if (u.P1 >= 0)
                zapal(u.P1, 5);
            else if (Zapal)
                zapal(u.C, 1);
        } else if (V100 || V60 || V40) {
            // The reduction lamp below the head: the green stripe for 100,
            // the orange stripe for 60, none for 40.
            int32_t R = -1;
            // With V100 and V60 both set the higher speed wins. For 40 the index stays -1, so no
            // stripe is lit.
            int32_t kodR = 0;
            if (V100) {
                R = u.Zs;
                kodR = 3;
            } else if (V60) {
                R = u.Ps;
                kodR = 5;
            }
            const bool tylkoV40 = !V100 && !V60;
            const bool nastZiel = NastZ || NastZm;
            // Three things are needed: the stripe, unless the speed is 40; an orange lamp for the
            // speed that is not also wanted for the next signal; and a green lamp when the next
            // signal asks for green. A single orange lamp therefore serves only when the next
            // signal is told by green.
            const bool mozna = (R >= 0 || tylkoV40) && (u.P2 >= 0 || (u.P1 >= 0 && nastZiel)) &&
                               (u.Z1 >= 0 || !nastZiel);
            if (mozna) {
                // For the layout "zpcp-p" with V60 and NastZ, this lights lamp 4 orange, then lamp
                // 3 orange and lamp 0 green. The letters are then "ZPP", which FKodSygnSw reads as
                // 60.
                zapal(R, kodR);
                zapal(u.P2 >= 0 ? u.P2 : u.P1, 5);
                nastepny();
            } else if (Zapal) {
                // An aspect that the lamps cannot give is shown as stop and not as a partial
                // picture, which could read as another speed.
                zapal(u.C, 1);
            }
        } else if (Zapal) {
            zapal(u.C, 1);
        }
        // Comes after the head so that flashing white is added to the aspect already chosen, and
        // replaces the steady white of a shunting command.
        if (u.B >= 0 && Sz) zapal(u.B, 9);
        // With shunting commanded the red lamp was passed over above; the substitute signal needs
        // it back beside the flashing white.
        if (u.B >= 0 && Zapal && Sz && Manewr) zapal(u.C, 1);
    }
    if (u.W >= 0) zapal(u.W, W24 ? 10 : 0);
    // The stored phases go through unchanged, so the next equal command to NastawSygnSw is still
    // recognised as a repeat.
    FUstawLampySygnSw(n, L, s->FazaZad, s->FazaSzZad);
}

void TSRK::FUstawLampySygnSw(int32_t n, const std::array<int32_t, 9>& Kody, int32_t FazaKol, int32_t FazaBiala)
{
    TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr) return;
    // The requested phase is stored as given, even when it is -1; the phase worked out from it
    // goes into a separate field below.
    s->FazaZad = DoInt16(FazaKol);
    s->FazaSzZad = DoInt16(FazaBiala);
    // Whether a lamp already flashes is judged by the old commanded lamps, so the new codes may be
    // written only after both phases are settled.
    const int32_t ms = MsZegara(FCzas);
    // A lamp already flashing keeps its rhythm; a new one starts its cycle now.
    const bool migaKol = std::any_of(s->LampyZad.begin(), s->LampyZad.end(),
                                     [](uint8_t k) { return k == 2 || k == 4 || k == 6; });
    const bool migaBiala = std::any_of(s->LampyZad.begin(), s->LampyZad.end(), [](uint8_t k) { return k == 9; });
    if (!migaKol) {
        // A request of -1 puts the phase half a second after the present moment: at 700 ms the sum
        // is 1200, which becomes 200.
        int64_t f = FazaKol == -1 ? ms + 500 : FazaKol;
        if (f > 1000) f -= 1000;
        s->Faza = DoInt16(f);
    }
    if (!migaBiala) {
        int64_t f = FazaBiala == -1 ? ms + 500 : FazaBiala;
        if (f >= 1000) f -= 1000;
        s->FazaSz = DoInt16(f);
    }
    for (size_t i = 0; i < Kody.size(); ++i) {
        // A code of -1 leaves that lamp as it was commanded before.
        if (Kody[i] != -1) s->LampyZad[i] = static_cast<uint8_t>(Kody[i]);
    }
    FAktualizujSygnSw(n, false);
}

void TSRK::FAktualizujSygnSw(int32_t n, bool force)
{
    TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr) return;
    // A copy is needed, since the shown lamps are overwritten before the timers and the
    // notification compare old with new.
    const std::array<uint8_t, 9> stare = s->Lampy;
    const std::array<uint8_t, 9>& Z = s->LampyZad;
    const std::array<bool, 9>& P = s->Przepalona;
    const int32_t typ = s->Typ;
    std::array<uint8_t, 9> nowe{};

    if (SygnGlowny(typ)) {
        // Red, blue and flashing white are not in this set. A burnt-out green or orange lamp
        // therefore takes down the proceed aspect but leaves a commanded substitute signal
        // burning.
        auto zezwalajaca = [](uint8_t k) { return (k >= 3 && k <= 6) || k == 8 || (k >= 10 && k <= 14); };
        bool awaria = false;
        bool awariaW24 = false;
        for (size_t i = 0; i < 9; ++i) {
            if (P[i] && zezwalajaca(Z[i])) awaria = true;
            // When the substitute signal was ordered together with W24 and the W24 lamp is burnt
            // out, the flashing white lamp goes dark too, so the two are not shown apart.
            if (P[i] && Z[i] == 10 && s->NSzW24) awariaW24 = true;
        }
        for (size_t i = 0; i < 9; ++i) {
            // One burnt lamp of a proceed aspect darkens the rest of it, because the lamps left
            // could read as a different aspect. With "zpcp" commanded {3, 0, 0, 5} and lamp 3
            // burnt out, lamp 0 goes dark and lamp 2 turns red below.
            const bool ciemna = P[i] || (awaria && zezwalajaca(Z[i])) || (awariaW24 && Z[i] == 9);
            nowe[i] = ciemna ? 0 : Z[i];
        }
        if (awaria) {
            // Fall back to stop.
            const int32_t c = RozbierzUklad(s->Uklad).PierwszeC;
            // If the red lamp is burnt out as well, nothing takes its place and the head stays
            // dark.
            if (c >= 0 && !P[static_cast<size_t>(c)]) nowe[static_cast<size_t>(c)] = 1;
        }
    } else if (SygnOstrzegawczy(typ)) {
        // Steady orange is left out because it is already the fallback: when that lamp fails it
        // simply goes dark.
        auto zielonaLubMig = [](uint8_t k) { return k == 3 || k == 4 || k == 6; };
        bool awaria = false;
        for (size_t i = 0; i < 9; ++i) {
            if (P[i] && zielonaLubMig(Z[i])) awaria = true;
        }
        for (size_t i = 0; i < 9; ++i) nowe[i] = (P[i] || (awaria && zielonaLubMig(Z[i]))) ? 0 : Z[i];
        if (awaria) {
            // Orange steady, unless that lamp is burnt out itself.
            const int32_t p = RozbierzUklad(s->Uklad).PierwszeP;
            // For "zp" commanded {3, 0} with the green lamp burnt out, the result is {0, 5}.
            if (p >= 0 && !P[static_cast<size_t>(p)]) nowe[static_cast<size_t>(p)] = 5;
        }
    } else if (SygnTOP(typ)) {
        bool awaria5 = false;
        bool awaria8 = false;
        for (size_t i = 0; i < 9; ++i) {
            if (P[i] && Z[i] == 5) awaria5 = true;
            if (P[i] && Z[i] == 8) awaria8 = true;
        }
        for (size_t i = 0; i < 9; ++i) {
            // The lamps of one colour go together: one burnt-out orange lamp puts out both, so the
            // signal does not show half a pair.
            const bool ciemna = P[i] || (awaria5 && Z[i] == 5) || (awaria8 && Z[i] == 8);
            nowe[i] = ciemna ? 0 : Z[i];
        }
    } else if (SygnManewrowy(typ)) {
        bool awaria = false;
        for (size_t i = 0; i < 9; ++i) {
            if (P[i] && Z[i] == 8) awaria = true;
        }
        for (size_t i = 0; i < 9; ++i) nowe[i] = (P[i] || (awaria && Z[i] == 8)) ? 0 : Z[i];
        if (awaria) {
            // A failed white lamp gives the blue one instead, so the permission to shunt is
            // withdrawn and the signal does not just go dark.
            const int32_t nb = RozbierzUklad(s->Uklad).PierwszeN;
            if (nb >= 0 && !P[static_cast<size_t>(nb)]) nowe[static_cast<size_t>(nb)] = 7;
        }
    } else {
        for (size_t i = 0; i < 9; ++i) nowe[i] = P[i] ? 0 : Z[i];
    }

    // Has to be stored before the code and the notification are worked out, as both read the shown
    // lamps from the signal.
    s->Lampy = nowe;
    bool zmiana = false;
    for (size_t i = 0; i < 9; ++i) {
        if (nowe[i] != stare[i]) zmiana = true;
    }
    if (SygnTr(typ)) {
        // On a lamp-field signal one changed lamp restarts the timers of the whole field, so the
        // picture changes as one; other signals time just the lamps that changed.
        if (zmiana) s->CzasZmiany.fill(500);
    } else {
        for (size_t i = 0; i < 9; ++i) {
            if (nowe[i] != stare[i]) s->CzasZmiany[i] = 500;
        }
    }
    // Goes before the notification, since StanSygnSw copies the speed-group flags that are set
    // here. In the other order the handlers would get the flags of the previous aspect.
    FKodSygnSw(n);
    if (zmiana || force) FPowiadomSygnSw(n);
}

void TSRK::FPowiadomSygnSw(int32_t n)
{
    // While this is set, the remembered states below are left unchanged as well, not just the
    // calls to the handlers.
    if (FPrzelicz) return;
    TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr) return;
    TSRKStanSygSw st;
    StanSygnSw(n, st);
    // Remembered before the handlers run. FKrokSygnalow uses ZezwJest to decide whether the time
    // after a proceed aspect may run down.
    s->ZezwJest = st.Zezwala;
    s->SamoPJest = st.SamoP;
    s->SamoZJest = st.SamoZ;
    s->BialeJest = st.Biale;
    const int32_t typ = s->Typ;
    const std::array<uint8_t, 9> L = s->Lampy;
    if (SygnTOP(typ)) {
        // The pair has to be complete and the other pair dark. With one lamp missing neither state
        // is reported.
        const bool osp1 = L[0] == 0 && L[1] == 0 && L[2] == 5 && L[3] == 5;
        const bool osp2 = L[0] == 8 && L[1] == 8 && L[2] == 0 && L[3] == 0;
        FWywolajOnKnSygnToP(n, osp1, osp2);
    } else if (SygnTr(typ)) {
        FWywolajOnKnSygnTr(n, L[0] == 8, L[1] == 8, L[2] == 8, L[3] == 8, L[4] == 8, L[5] == 8, L[6] == 8,
                           L[2] == 9, L[3] == 9, L[4] == 9);
    } else {
        FWywolajOnKnSygnSw(n, st);
        // The W19 repeaters that show this signal's proceed, and those bound to it.
        for (size_t i = 0; i < FSymb.size(); ++i) {
            TSRKSymb* sym = FSymb[i].get();
            if (sym == nullptr || sym->RodzajPowiaz != "W19To") continue;
            const std::string sbl = AttrGetStr(sym->Atr, "nazwaSemSBL", "", true);
            // A symbol can depend on this signal in two ways: by its own binding, or through the
            // block signal named in its attributes, whose proceed it waits for.
            if (sym->NrPowiaz == n || (!sbl.empty() && NrSygnSw(sbl) == n)) FAktualizujW19To(*sym);
        }
    }
    // The handlers may have changed the model; look the signal up again.
    s = Element(FSygnSw, n);
    // Set again at each notification that shows proceed, so the full second is counted from the
    // moment the proceed aspect is gone.
    if (s != nullptr && SygnGlowny(s->Typ) && st.Zezwala) s->CzasPoZezw = 1000;
}

void TSRK::FKodSygnSw(int32_t n)
{
    TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr) return;
    const int32_t typ = s->Typ;
    const int32_t k = typ / 10;
    int32_t kod = -1;
    std::string lit;
    if (k < 3 || k == 5) {
        // The flags are cleared first because just the matching branch below sets one; without
        // this an earlier speed group would stay on.
        s->JestSzBiale = false;
        s->JestW24 = false;
        s->GrVMax = false;
        s->GrV100 = false;
        s->GrV60 = false;
        s->GrV40 = false;
        lit = Litery(s->Lampy, "");
        for (const uint8_t l : s->Lampy) {
            if (l == 9) s->JestSzBiale = true;
            if (l == 10) s->JestW24 = true;
        }
    }
    if (k < 3) {
        // A negative VMax only marks the signal (the substitute signal then
        // gives 20); the speed is its magnitude.
        const double vv = std::min(std::fabs(std::nearbyint(static_cast<double>(s->VMax))), 32767.0);
        // A NaN passes through std::min and becomes 0 here. An infinite speed was already cut to
        // 32767, which also keeps the cast in range.
        const int32_t v = std::isfinite(vv) ? static_cast<int32_t>(vv) : 0;
        // A speed of 0 means that the signal has no limit of its own, so the limit of the aspect
        // stands. With v = 80 the aspect for 100 gives 80, with v = 0 it gives 100.
        auto ograniczona = [v](int32_t Limit) { return v == 0 ? Limit : std::min(v, Limit); };
        // "PZ" has two meanings, so the test by type comes first: on types 10 to 19 it is a plain
        // proceed, on other main signals it falls to the group for 40 in the next test.
        if (Jeden(lit, {"Z", "z", "P", "p"}) || (lit == "PZ" && typ >= 10 && typ <= 19)) {
            kod = v == 0 ? 40 : v;
            s->GrVMax = true;
        } else if (Jeden(lit, {"ZP", "zP", "PP", "pP", "ZZ", "PZ"})) {
            kod = ograniczona(40);
            s->GrV40 = true;
        } else if (Jeden(lit, {"ZPP", "zPP", "PPP", "pPP"})) {
            kod = ograniczona(60);
            s->GrV60 = true;
        } else if (Jeden(lit, {"ZPZ", "zPZ", "PPZ", "pPZ"})) {
            kod = ograniczona(100);
            s->GrV100 = true;
        } else if (Jeden(lit, {"B", "CB"})) {
            kod = 825;
        } else if (lit == "Cc") {
            kod = 1000;  // a stop that an automatic block signal does not turn into 400
        } else if (lit == "k") {
            kod = 390;
        } else {
            // Red, a dark head and letter combinations not listed above end here alike.
            kod = 0;
        }
        // Replaces whatever the coloured lamps gave, since flashing white adds no letter and the
        // tests above cannot see it.
        if (s->JestSzBiale) kod = s->VMax < 0.0f ? 20 : 40;
    } else if (k == 5) {
        kod = lit == "B" ? 825 : 800;
    }
    // The indicator counts in tens, so 6 gives 60. The range leaves stop and the special codes
    // above 360 alone: a speed indicator does not turn a stop into a proceed.
    if ((k < 3 || k == 5) && s->W21 > 0 && kod >= 1 && kod <= 360) kod = s->W21 * 10;
    if (typ >= 100) {
        kod = -1;
    } else if (k == 6 || k == 7 || typ == 81) {
        std::string maska;
        // A lamp with any other code adds no character, so the mask gets shorter than nine and
        // matches none of the patterns. A crossing warning signal with its orange pair lit gives
        // "0000000" and so 380.
        for (const uint8_t l : s->Lampy) {
            if (l == 0)
                maska += '0';
            else if (l == 8)
                maska += 'B';
            else if (l == 9)
                maska += 'b';
        }
        if (k == 6 || k == 7) {
            kod = maska == "BB0000000" ? -1 : 380;
        } else if (maska == "0B0B0B000") {
            kod = 781;
        } else if (maska == "B00B00B00") {
            kod = 782;
        } else if (maska == "000BB0B00") {
            kod = 783;
        } else if (maska == "00bbb0000") {
            kod = 784;
        } else {
            kod = 780;
        }
    }
    // Has to come before the 1000 is turned into 0; in the other order a flashing red beside a
    // steady one would become 400 too.
    if (typ >= 10 && typ <= 17 && kod == 0) kod = 400;
    if (kod == 1000) kod = 0;
    s->KodSyg = DoInt16(kod);
    for (const int32_t r : s->Powtarzacze) {
        // Repeaters take over the finished code, so it no longer depends on their own lamps until
        // their code is worked out again.
        if (TSRKSygnSw* p = Element(FSygnSw, r)) p->KodSyg = s->KodSyg;
    }
}

void TSRK::UstawPrzepalenieSygnSw(int32_t n, int32_t Lampa, bool Przepalona)
{
    TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr) return;
    const int32_t typ = s->Typ;
    int32_t c;
    // The number of lamps: fixed for crossing warning and lamp-field signals, otherwise counted
    // from the layout without its dash.
    if ((typ >= 60 && typ < 80) || (typ >= 160 && typ < 180))
        c = 4;
    else if ((typ >= 80 && typ < 100) || typ >= 180)
        c = 7;
    else
        c = Ile(s->Uklad) - (s->Uklad.find('-') != std::string::npos ? 1 : 0);
    // A burn-out with lamp -1 strikes a lamp chosen at random, while a repair with -1 restores the
    // whole signal.
    if (Przepalona && Lampa == -1) Lampa = Random(c);
    // A number beyond the layout or beyond the ninth lamp changes nothing in the array.
    if (Lampa >= 0 && Lampa <= std::min(c - 1, MaksLamp - 1)) {
        s->Przepalona[static_cast<size_t>(Lampa)] = Przepalona;
    } else if (!Przepalona && Lampa == -1) {
        s->Przepalona.fill(false);
    }
    // The shown lamps are worked out again from the stored command, so a repair brings the proper
    // aspect back without a new command.
    FAktualizujSygnSw(n, false);
}

bool TSRK::PrzepalenieSygnSw(int32_t n) const
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    return s != nullptr && std::any_of(s->Przepalona.begin(), s->Przepalona.end(), [](bool b) { return b; });
}

bool TSRK::Przepalenie01SygnSw(int32_t n) const
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    return s != nullptr && (s->Przepalona[0] || s->Przepalona[1]);
}

bool TSRK::Przepalenie23SygnSw(int32_t n) const
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    return s != nullptr && (s->Przepalona[2] || s->Przepalona[3]);
}

void TSRK::LampySygnSw(int32_t n, std::array<int32_t, 9>& Lampy) const
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr) return;
    for (size_t i = 0; i < 9; ++i) Lampy[i] = s->Lampy[i];
}

void TSRK::StanSygnSw(int32_t n, TSRKStanSygSw& Stan) const
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    // For an unknown signal the caller's Stan is left untouched, so callers in need of a definite
    // result pass in a fresh one.
    if (s == nullptr) return;
    TSRKStanSygSw st;
    const int32_t typ = s->Typ;
    const std::array<uint8_t, 9>& L = s->Lampy;
    if (typ < 60 || (typ >= 100 && typ <= 160)) {
        // Flashing white has a letter here, unlike in FKodSygnSw, so orange beside a substitute
        // signal reads "Pb" and does not count as orange alone.
        const std::string lit = Litery(L, "b");
        st.Stoj = std::any_of(L.begin(), L.end(), [](uint8_t k) { return k == 1 || k == 2 || k == 7; });
        // Steady orange on a distant signal warns of a stop and is therefore kept out of Zezwala.
        // On a main signal the same lamp is a proceed aspect.
        st.SamoOstrz = SygnOstrzegawczy(typ) && Jeden(lit, {"P", "PB", "BP"});
        st.Zezwala = !st.SamoOstrz && Pokazuje(L, 3, 6);
        st.SamoP = Jeden(lit, {"P", "p"});
        st.SamoZ = Jeden(lit, {"Z", "z"});
        st.Biale = Pokazuje(L, 8, 8);
        st.BialeMig = Pokazuje(L, 9, 9);
        st.W24 = Pokazuje(L, 10, 10);
        st.Dodatkowe = Pokazuje(L, 11, 255);
    }
    st.GrVMax = s->GrVMax;
    st.GrV100 = s->GrV100;
    st.GrV60 = s->GrV60;
    st.GrV40 = s->GrV40;
    // Stays true for the time after the proceed aspect has gone, so a short look at the signal
    // just after the change still finds it.
    st.ZezwalaLubPo = st.Zezwala || s->CzasPoZezw > 0;
    Stan = st;
}

bool TSRK::SygnSwZezwala(int32_t n) const
{
    TSRKStanSygSw st;
    StanSygnSw(n, st);
    return st.Zezwala;
}

int32_t TSRK::NrLampySygnSw(int32_t n, const std::string& Nazwa) const
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr) return -1;
    // Head lamps go by their letter, with an optional number; stripes below the dash have a
    // leading "p". In "zpcp-p" the name "p2" gives 3 and "pp" gives 4.
    std::string nazwa = (Nazwa == "W24" || Nazwa == "w24") ? std::string("w") : Nazwa;
    // "z2": the second green lamp of the head.
    int32_t ktora = 0;
    if (nazwa.size() == 2 && nazwa[1] >= '1' && nazwa[1] <= '9') {
        ktora = nazwa[1] - '0';
        nazwa.resize(1);
    }
    bool poKresce = false;
    int32_t i = 0;
    int32_t licznik = 0;
    for (const char ch : s->Uklad) {
        if (ch == '-') {
            poKresce = true;
            continue;
        }
        if (ktora > 0) {
            // The counter moves on only when the letter matches, as the earlier conditions cut the
            // test short.
            if (!poKresce && ch == nazwa[0] && ++licznik == ktora) return i;
        } else if (!poKresce) {
            if (nazwa.size() == 1 && nazwa[0] == ch) return i;
        } else {
            const std::string wlasna = ch == 'w' ? std::string("w") : std::string("p") + ch;
            if (wlasna == nazwa) return i;
        }
        ++i;
    }
    return -1;
}

int32_t TSRK::TypSygnSw(int32_t n) const
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    return s == nullptr ? -1 : s->Typ;
}

bool TSRK::SygnSwUkryty(int32_t n) const
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr) return false;
    const int32_t typ = s->Typ;
    // Types ending in 0 within these ranges count as hidden.
    if (typ % 10 == 0 && ((typ >= 0 && typ <= 50) || (typ >= 100 && typ <= 150))) return true;
    if (s->PolOdc.Rodzaj == 1) {
        const TSRKOdc* o = Element(FOdc, s->PolOdc.Nr);
        // A signal is hidden too when it stands on a track piece whose Poziom has the 0x80 bit
        // set; the other kinds of position are not looked at.
        if (o != nullptr && (o->Poziom & 0x80) != 0) return true;
    }
    return false;
}

namespace {

// Piece, distance from its start and direction of a signal's position; the
// length is that of the element the position lies on.
void Polozenie(const TSRK& Model, const TSRKPolOdc& Pol, int32_t& Odc, float& Odl, bool& Kier)
{
    Odc = Pol.Nr;
    Kier = Pol.Odwr;
    float dl = 0.0f;
    if (Pol.Rodzaj == 2 || Pol.Rodzaj == 3) {
        if (const TSRKZwr* z = Element(Model.FZwr, Pol.Nr)) dl = z->Dlugosc;
    } else if (const TSRKOdc* o = Element(Model.FOdc, Pol.Nr)) {
        dl = o->Dlugosc;
    }
    // T is a share of the length: 0.25 on an element 40 long gives 10. If the element does not
    // exist the length stays 0, and so does the distance.
    Odl = Pol.T * dl;
}

}  // namespace

void TSRK::PolozenieSygnSw(int32_t n, int32_t& Odc, float& Odl, bool& Kier) const
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr) {
        Odc = -1;
        Odl = 0.0f;
        Kier = false;
        return;
    }
    Polozenie(*this, s->PolOdc, Odc, Odl, Kier);
}

// ======================= Indicators, substitute signal, crossing warning signals =======================

void TSRK::FAktualizujW19(int32_t n)
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr) return;
    const bool zap = s->NW19;
    const std::string nazwa = s->Nazwa;
    for (auto& sym : FSymb) {
        if (sym && sym->RodzajPowiaz == "W19" && sym->NrPowiaz == n) {
            KolorujElement(*this, *sym, "strz", zap);
            // The first bound symbol is the one coloured; the search ends there.
            break;
        }
    }
    KolorujPLinie(*this, nazwa + "_W19_strz", zap);
}

void TSRK::FAktualizujW20(int32_t n)
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr) return;
    const bool zap = s->NW20;
    const std::string nazwa = s->Nazwa;
    for (auto& sym : FSymb) {
        if (!sym || sym->NrPowiaz != n) continue;
        if (sym->RodzajPowiaz == "W20") {
            KolorujElement(*this, *sym, "strz1", zap);
            KolorujElement(*this, *sym, "strz2", zap);
        } else if (sym->RodzajPowiaz == "W19To") {
            // A W19 repeater depends on the NW20 state of its signal, so it is worked out again
            // with the W20 symbols. There is no break, since several symbols may be bound to one
            // signal.
            FAktualizujW19To(*sym);
        }
    }
    const int32_t l1 = NrPLinia(nazwa + "_W20_strz1");
    const int32_t l2 = NrPLinia(nazwa + "_W20_strz2");
    // The two arrows are coloured together or not at all; with one polyline missing the other
    // keeps its colour.
    if (l1 != -1 && l2 != -1) {
        UstawKolorPLinii(l1, zap ? KolorZapalony : KolorZgaszony);
        UstawKolorPLinii(l2, zap ? KolorZapalony : KolorZgaszony);
    }
}

void TSRK::FAktualizujW19To(TSRKSymb& Symb)
{
    const TSRKSygnSw* s = Element(FSygnSw, Symb.NrPowiaz);
    bool zap = s != nullptr && s->NW20;
    if (zap) {
        const std::string sbl = AttrGetStr(Symb.Atr, "nazwaSemSBL", "", true);
        const int32_t nsbl = sbl.empty() ? -1 : NrSygnSw(sbl);
        // When the named block signal is not found its condition is dropped, and NW20 alone
        // decides.
        if (nsbl >= 0) zap = SygnSwZezwala(nsbl);
    }
    KolorujElement(*this, Symb, "strz", zap);
}

void TSRK::FUstawW21(TSRKSymb& Symb, int32_t Wartosc)
{
    const std::string m = MaskaW21(Wartosc);
    for (size_t i = 0; i < 8; ++i) KolorujElement(*this, Symb, SegmentyW21[i], m[i] == '1');
}

void TSRK::NastawSz(int32_t n, bool Wlacz, bool ZW24, int16_t FazaBiala)
{
    TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr) return;
    s->FazaSzZad = FazaBiala;
    s->NSz = Wlacz;
    s->NSzW24 = ZW24;
    // The countdown is shared with NastawSygnSw. Setting it to 1 has the next step light the lamps
    // from all the stored commands, including those still waiting for a longer delay.
    s->OpoznNastawy = 1;
}

bool TSRK::SzWlaczony(int32_t n) const
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    return s != nullptr && s->NSz;
}

void TSRK::NastawW21(int32_t n, int32_t Wartosc, bool Odswiez)
{
    TSRKSygnSw* s = Element(FSygnSw, n);
    // The range is what MaskaW21 can draw; other values are refused before anything is stored.
    if (s == nullptr || Wartosc < 0 || Wartosc > 19) return;
    s->W21 = static_cast<int16_t>(Wartosc);
    const std::string nazwa = s->Nazwa;
    // The speed changes the aspect code even when Odswiez is off and nothing is redrawn.
    FKodSygnSw(n);
    if (!Odswiez) return;
    for (auto& sym : FSymb) {
        if (sym && sym->RodzajPowiaz == "W21" && sym->NrPowiaz == n) {
            FUstawW21(*sym, Wartosc);
            break;
        }
    }
    const std::string m = MaskaW21(Wartosc);
    for (size_t i = 0; i < 8; ++i) {
        const int32_t bit = m[i] == '1' ? 1 : 0;
        // With the bit set the sum is 0xFFFFFF, the lit colour; without it the unlit grey remains.
        UstawKolorPLinii(NrPLinia(nazwa + "_W21_" + SegmentyW21[i]), 0x808080 + bit * 0x7F7F7F);
    }
}

void TSRK::NastawTOP(int32_t n, int32_t Stan)
{
    const TSRKSygnSw* s = Element(FSygnSw, n);
    if (s == nullptr || !SygnTOP(s->Typ)) return;
    std::array<int32_t, 9> L{};
    switch (Stan) {
    case 0: break;
    case 1: L[2] = L[3] = 5; break;
    case 2: L[0] = L[1] = 8; break;
    default: return;
    }
    // Takes effect at once, without the countdown of the other light signals. The lamps not named
    // above are commanded dark.
    FUstawLampySygnSw(n, L, -1, -1);
}

// ======================= Semaphores =======================

void TSRK::NastawSygnKs(int32_t n, int32_t Pol, int16_t CzasRuchu)
{
    TSRKSygnKs* k = Element(FSygnKs, n);
    if (k == nullptr) return;
    const int32_t t = k->Typ;
    if (t == 12 || t == 13 || t == 112 || t == 113) {
        // A two-arm signal has no position on the other side of stop, so -1 is taken for its
        // second proceed position.
        if (Pol == -1) Pol = 2;
        Pol = std::clamp(Pol, 0, 2);
    } else {
        Pol = std::clamp(Pol, -1, 1);
    }
    // The limits above keep -2 from being stored here, as that value marks an arm with no movement
    // pending. The arm itself starts moving in the next step.
    k->RamieZad = static_cast<int8_t>(Pol);
    k->CzasRuchu = CzasRuchu;
}

void TSRK::NastawSygnKsStan(int32_t n, bool NZapal, bool NSz, bool NNastZ, bool NNastZm, bool NNastPm, bool NW24,
                            int32_t Opozn, int16_t FazaKol, int16_t FazaBiala)
{
    TSRKSygnKs* k = Element(FSygnKs, n);
    if (k == nullptr) return;
    if (FazaKol == k->FazaZad && FazaBiala == k->FazaSzZad && NZapal == k->NZapal && NSz == k->NSz &&
        NNastZ == k->NNastZ && NNastZm == k->NNastZm && NNastPm == k->NNastPm && NW24 == k->NW24)
        return;
    k->FazaZad = FazaKol;
    k->FazaSzZad = FazaBiala;
    k->NZapal = NZapal;
    k->NSz = NSz;
    k->NNastZ = NNastZ;
    k->NNastZm = NNastZm;
    k->NNastPm = NNastPm;
    k->NW24 = NW24;
    // The countdown is 16-bit: a longer delay waits as long as it can.
    k->OpoznNastawy = DoInt16(std::max(Opozn, 1));
}

int32_t TSRK::StanRamieniaSygnKs(int32_t n) const
{
    const TSRKSygnKs* k = Element(FSygnKs, n);
    if (k == nullptr) return -2;
    // The thresholds lie 0.2 past each position, so small deviations around a rest position do not
    // count. An arm at 0.7 on its way up is already reported as 1, and one on its way down until
    // it reaches 0.2.
    if (k->Ramie > 1.2f) return 2;
    if (k->Ramie > 0.2f) return 1;
    if (k->Ramie < -0.2f) return -1;
    return 0;
}

float TSRK::KatRamieniaSygnKs(int32_t n) const
{
    const TSRKSygnKs* k = Element(FSygnKs, n);
    return k == nullptr ? -2.0f : k->Ramie;
}

TSRKStanSygKsS TSRK::ObrazSygnKs(int32_t n) const
{
    TSRKStanSygKsS st;
    const TSRKSygnKs* k = Element(FSygnKs, n);
    if (k == nullptr) return st;
    // The position in this string is the lamp code, so the order must not change; the space stands
    // for the unused 0.
    static const char Litera[] = " CcZzPpNBbW";
    std::string lit;
    for (const uint8_t l : k->Lampy) {
        if (l >= 1 && l <= 10) lit += Litera[l];
    }
    // Lamps {9, 0, 5} give "bP": the distant part is at caution and the substitute signal is on,
    // with no other aspect present.
    st.Ostrz = lit == "P" || lit == "bP";
    st.Inne = !lit.empty() && !Jeden(lit, {"b", "bP", "P", "W"});
    // The first letter is enough, because the configurations with a substitute signal have it on
    // the first lamp.
    st.Sz = !lit.empty() && lit[0] == 'b';
    st.W24 = lit.find('W') != std::string::npos;
    return st;
}

void TSRK::PolozenieSygnKs(int32_t n, int32_t& Odc, float& Odl, bool& Kier) const
{
    const TSRKSygnKs* k = Element(FSygnKs, n);
    if (k == nullptr) {
        Odc = -1;
        Odl = 0.0f;
        Kier = false;
        return;
    }
    Polozenie(*this, k->PolOdc, Odc, Odl, Kier);
}

void TSRK::FKodSygnKs(int32_t n)
{
    TSRKSygnKs* k = Element(FSygnKs, n);
    if (k == nullptr) return;
    const int32_t t = k->Typ;
    const float r = k->Ramie;
    int32_t kod = -1;
    if (t <= 5) {
        k->JestSzBiale = Pokazuje(k->Lampy, 9, 9);
        k->JestW24 = Pokazuje(k->Lampy, 10, 10);
        // The substitute signal decides regardless of where the arm stands.
        if (k->JestSzBiale) {
            kod = k->VMax < 0.0f ? 20 : 40;
        } else if (r > 0.5f) {
            // The code changes halfway through the travel: at 0.4 the arm still means stop, at 0.6
            // it gives the speed of the signal.
            const double v = std::min(std::fabs(std::nearbyint(static_cast<double>(k->VMax))), 32767.0);
            kod = std::isfinite(v) ? static_cast<int32_t>(v) : 0;
        } else if (r < -0.5f) {
            kod = 40;
        } else {
            kod = 0;
        }
        // The indicator counts in tens and replaces just a real speed, so stop stays 0.
        if (k->WskV > 0 && kod >= 1 && kod <= 360) kod = k->WskV * 10;
    } else if (t == 10) {
        kod = r > 0.5f ? 825 : 0;
    } else if (t == 11) {
        kod = r > 0.5f ? 825 : 800;
    } else if (t == 12) {
        kod = r > 1.5f ? 782 : (r > 0.5f ? 781 : 780);
    }
    k->KodSyg = DoInt16(kod);
}

void TSRK::FNastawLampySygnKs(int32_t n, bool Zapal, bool Sz, bool NastZ, bool NastZm, bool NastPm, bool W24)
{
    const TSRKSygnKs* k = Element(FSygnKs, n);
    if (k == nullptr) return;
    const int32_t t = k->Typ;
    if (!(t <= 5 || (t >= 100 && t <= 105))) return;
    int32_t L[3] = {0, 0, 0};
    // A distant-signal lamp pair on lamps a (green) and b (orange).
    auto tarcza2k = [&](int32_t a, int32_t b) {
        // At most one lamp of the pair burns, and the green one goes before the orange.
        if (NastZ)
            L[a] = 3;
        else if (NastZm)
            L[a] = 4;
        else if (NastPm)
            L[b] = 6;
        else if (Zapal)
            L[b] = 5;
    };
    // With no green lamp, a next signal at green is shown as steady orange.
    auto tarcza1k = [&](int32_t a) {
        if (NastPm)
            L[a] = 6;
        else if (Zapal)
            L[a] = 5;
    };
    // The configuration number is rounded to a whole one before it is compared. Where there is a
    // substitute signal it takes lamp 0 and moves the distant lamps up by one: configuration 7
    // with Sz and NastZ gives {9, 3, 0}.
    switch (static_cast<int32_t>(std::nearbyint(k->KonfLamp))) {
    case 1:
        if (W24) L[0] = 10;
        break;
    case 2: tarcza1k(0); break;
    case 3: tarcza2k(0, 1); break;
    case 4:
        if (Sz) L[0] = 9;
        break;
    case 5:
        if (Sz) L[0] = 9;
        if (W24) L[1] = 10;
        break;
    case 6:
        if (Sz) L[0] = 9;
        tarcza1k(1);
        break;
    case 7:
        if (Sz) L[0] = 9;
        tarcza2k(1, 2);
        break;
    default: break;
    }
    FUstawLampySygnKs(n, L[0], L[1], L[2], k->FazaZad, k->FazaSzZad);
}

void TSRK::FUstawLampySygnKs(int32_t n, int32_t L0, int32_t L1, int32_t L2, int32_t FazaKol, int32_t FazaBiala)
{
    TSRKSygnKs* k = Element(FSygnKs, n);
    if (k == nullptr) return;
    k->FazaZad = DoInt16(FazaKol);
    k->FazaSzZad = DoInt16(FazaBiala);
    // As with light signals, the old commanded lamps tell whether a flashing rhythm is running, so
    // the phases are settled before the new codes are written.
    const int32_t ms = MsZegara(FCzas);
    const bool migaKol = std::any_of(k->LampyZad.begin(), k->LampyZad.end(), [](uint8_t l) { return l == 4 || l == 6; });
    const bool migaBiala = std::any_of(k->LampyZad.begin(), k->LampyZad.end(), [](uint8_t l) { return l == 9; });
    if (!migaKol) {
        int64_t f = FazaKol == -1 ? ms + 500 : FazaKol;
        if (f > 1000) f -= 1000;
        k->Faza = DoInt16(f);
    }
    if (!migaBiala) {
        int64_t f = FazaBiala == -1 ? ms + 500 : FazaBiala;
        if (f > 1000) f -= 1000;
        k->FazaSz = DoInt16(f);
    }
    const int32_t kody[3] = {L0, L1, L2};
    for (size_t i = 0; i < 3; ++i) {
        if (kody[i] != -1) k->LampyZad[i] = static_cast<uint8_t>(kody[i]);
    }
    FAktualizujSygnKs(n, false);
}

void TSRK::FAktualizujSygnKs(int32_t n, bool force)
{
    TSRKSygnKs* k = Element(FSygnKs, n);
    if (k == nullptr) return;
    bool zmiana = false;
    for (size_t i = 0; i < 3; ++i) {
        // A burnt-out lamp is just dark here; no other lamp steps in for it.
        const uint8_t nowa = k->Przepalona[i] ? 0 : k->LampyZad[i];
        if (nowa != k->Lampy[i]) {
            k->Lampy[i] = nowa;
            k->CzasZmiany[i] = 500;
            zmiana = true;
        }
    }
    FKodSygnKs(n);
    if ((zmiana || force) && OnKnSygnKsS) {
        // Called through a copy, so a handler may replace or remove itself during the call.
        const TSRKOnKnSygnKsS h = OnKnSygnKsS;
        h(this, n, ObrazSygnKs(n));
    }
}

// ======================= The step's work on signals =======================

void TSRK::FRuchRamieniaSygnKs(int32_t n, int32_t ds)
{
    TSRKSygnKs* k = Element(FSygnKs, n);
    if (k == nullptr || k->RamieZad == -2) return;
    const int32_t przed = StanRamieniaSygnKs(n);
    const double r = k->Ramie;
    const int32_t zad = k->RamieZad;
    const double cel = zad;
    // Time per unit of travel; by distance, a falling arm speeds up as it
    // falls. A negative arm time sets the arm at once.
    double T;
    // In milliseconds per unit of travel. For a fall from 1 to 0 it is 600 at the start and 300 at
    // 0.25, as it is worked out anew in each step: 30 ms move the arm by 0.05 at first and by 0.1
    // later.
    if (k->CzasRuchu != 0)
        T = k->CzasRuchu;
    else if (std::fabs(r) <= std::fabs(cel))
        T = 1500.0;
    else
        T = std::nearbyint((std::fabs(r) - std::fabs(cel)) * 400.0) + 200.0;
    double nowa = cel;
    if (T > 0.0) {
        const double krok = static_cast<double>(ds) / T;
        // Each target has the side it is reached from: the stop position of
        // a two-arm signal from above and its second position from below;
        // the proceed position of the others from below and the opposite
        // one from above; the rest from either side.
        const int32_t t = k->Typ;
        const bool dwaRamiona = t == 12 || t == 13 || t == 112 || t == 113;
        int32_t strona = 0;  // 1 from below, -1 from above, 0 either
        if (dwaRamiona)
            strona = zad == 0 ? -1 : (zad == 2 ? 1 : 0);
        else
            strona = zad == 1 ? 1 : (zad == -1 ? -1 : 0);
        if (strona == 0) strona = r < cel ? 1 : -1;
        // The limits make the arm land exactly on the target, which the comparison below relies
        // on. An arm already beyond the target on that side jumps to it at once.
        nowa = strona > 0 ? std::min(r + krok, cel) : std::max(r - krok, cel);
    }
    k->Ramie = static_cast<float>(nowa);
    // The comparison is made before the value is narrowed to float, and -2 makes the following
    // steps return early.
    if (nowa == cel) k->RamieZad = -2;
    const float ramie = k->Ramie;
    if (OnRuchSygnKs) {
        const TSRKOnRuch h = OnRuchSygnKs;
        h(this, n, ramie);
    }
    // The state is read by number again, since the movement handler may have changed the model; -2
    // then means that the semaphore is gone and no contact is reported.
    const int32_t po = StanRamieniaSygnKs(n);
    if (po != przed && po != -2 && OnStykRam) {
        const TSRKOnStykRam h = OnStykRam;
        h(this, n, po);
    }
    // The code depends on the arm position and so has to be renewed in each step of the movement.
    FKodSygnKs(n);
}

// Semaphore lamp commands, then light signals, then semaphore arms, each
// class in index order.
void TSRK::FKrokSygnalow(int32_t ds)
{
    for (int32_t n = 0; n < Ile(FSygnKs); ++n) {
        TSRKSygnKs* k = Element(FSygnKs, n);
        if (k == nullptr) continue;
        // A changed lamp is drawn dark while its timer runs.
        OdliczZmianyLamp(k->CzasZmiany, ds);
        if (k->OpoznNastawy > 0) {
            k->OpoznNastawy = static_cast<int16_t>(std::max(k->OpoznNastawy - ds, 0));
            // The lamps are set once, in the step where the countdown reaches 0; it then stays at
            // 0 until the next command.
            if (k->OpoznNastawy == 0)
                FNastawLampySygnKs(n, k->NZapal, k->NSz, k->NNastZ, k->NNastZm, k->NNastPm, k->NW24);
        }
    }
    for (int32_t n = 0; n < Ile(FSygnSw); ++n) {
        TSRKSygnSw* s = Element(FSygnSw, n);
        if (s == nullptr) continue;
        if (!s->ZezwJest && s->CzasPoZezw > 0) {
            s->CzasPoZezw = static_cast<int16_t>(std::max(s->CzasPoZezw - ds, 0));
            // The lamps have not changed at this point, so the notification is forced; without it
            // the handlers would not learn that ZezwalaLubPo has ended.
            if (s->CzasPoZezw == 0) FAktualizujSygnSw(n, true);
        }
        // The notification may have changed the model, so the pointer is fetched again.
        s = Element(FSygnSw, n);
        if (s == nullptr) continue;
        OdliczZmianyLamp(s->CzasZmiany, ds);
        // The lamp timers above are run down first, so a lamp that changes here starts with its
        // full 500 ms.
        if (s->OpoznNastawy > 0) {
            s->OpoznNastawy = std::max(s->OpoznNastawy - ds, 0);
            if (s->OpoznNastawy == 0)
                FNastawLampySygnSw(n, s->NZapal, s->NJazda, s->NV100, s->NV60, s->NV40, s->NNastZ, s->NNastZm,
                                   s->NNastPm, s->NManewr, s->NSz, s->NW24 || s->NSzW24);
        }
    }
    for (int32_t n = 0; n < Ile(FSygnKs); ++n) FRuchRamieniaSygnKs(n, ds);
}
