/*
 * Runs one end of an Eap block: two ends agree on the direction by exchanging five state bits as
 * codes, and follow a train from its departure to the release. Received codes, desk operations and
 * field inputs mainly set flags in S; Krok then advances the timers, derives the outgoing bits,
 * sends the changed ones and refreshes the reports and the desk. Pwl is 0 without a departure
 * registration, exactly 1 while it is held and in between while it falls. A post side (FPods) is
 * driven by the post codes of the other side.
 */
#include "field/eaps.h"

#include <algorithm>

#include "core/log.h"
#include "core/utils.h"

namespace {

constexpr int32_t kCzasZezwolenia = 1500;  // Poz operation to Dp
constexpr int32_t kCzasZwbl = 8000;        // release after an arrival
constexpr int32_t kCzasZwbl2 = 5000;       // the asking part of the release
constexpr int32_t kCzasDp = 500;
constexpr int32_t kPodtrzymanie = 500;     // desk fields 13 and 22

// The order in which changed state bits go out: bits 2, 3, 4, 1, 5.
constexpr int kKolejnoscBitow[5] = {1, 2, 3, 0, 4};

// One field list serves both saving and reading, so the order and width of the entries are the
// record format; moving or adding one makes existing records unreadable.
template <class V>
void PolaEapS(V& v, TEapSStan& s)
{
    // Holds a place in the record: written as 0, and dropped after reading.
    uint8_t zarezerwowany = 0;
    v.B(s.Sprawny);
    v.B(s.UsterkaIt);
    v.B(s.Zp);
    v.I32(s.CzasDp);
    v.I32(s.Poz);
    v.I32(s.CzasPodtrzymania);
    v.B(s.Wbl);
    v.B(s.Dp);
    v.B(s.Op);
    v.B(s.Od);
    v.F32(s.Pwl);
    v.B(s.Lzs);
    v.I32(s.Zwbl);
    v.I32(s.CzasZwbl2);
    v.B(s.W);
    v.B(s.Z);
    v.B(s.SKPPotw);
    v.U8(zarezerwowany);
    v.B(s.Nc);
    v.B(s.Ic);
    v.B(s.dKo);
    v.U8(s.OstatniSprMO);
    v.B(s.OstatniSprMP);
    v.I8(s.OstKier);
    v.B(s.OstZaj);
    for (bool& b : s.Nad) v.B(b);
    for (bool& b : s.NadWyslane) v.B(b);
    // Written out singly because PoprzOdeb3 sits between the third and fourth bit in the record.
    v.B(s.Odeb[0]);
    v.B(s.Odeb[1]);
    v.B(s.Odeb[2]);
    v.B(s.PoprzOdeb3);
    v.B(s.Odeb[3]);
    v.B(s.Odeb[4]);
    v.I32(s.CzasNadawania);
    v.I32(s.CzasPolaczenia);
    v.B(s.NadPodsA);
    v.B(s.NadPodsAWyslane);
    v.B(s.NadPodsB);
    v.B(s.NadPodsBWyslane);
    v.B(s.OdebPodsA);
    v.B(s.OdebPodsB);
    PolaStanuToru(v, s.Tor1);
    PolaStanuToru(v, s.Tor2);
    v.B(s.ItZajety);
    v.B(s.Flaga1);
    v.I32(s.KlasaNad);
    v.B(s.Wyjazd);
    v.B(s.DalItZajety);
    v.B(s.DalFlaga1);
    v.I32(s.DalKlasa);
    v.B(s.DalWyjazd);
}

}  // namespace

void TEapS::SetWersja(const std::string& Wersja)
{
    FWersja = Wersja;
    FOpcjaPs = MaOpcje(Wersja, "ps");
}

// Service codes need only a handler; bits, heartbeats and 21 also need the
// end in working order.
void TEapS::Nadaj(uint16_t Kod)
{
    if (!OnTxLinia) return;
    if (!S.Sprawny && !KodSerwisowy(Kod)) return;
    OnTxLinia(this, Kod);
}

void TEapS::NadajPods(uint16_t Kod)
{
    if (OnTxPods) OnTxPods(this, Kod);
}

// ---- Step ----

void TEapS::Krok(int32_t dt, int32_t dtr)
{
    // Limits how much of the heartbeat and link supervision time one late step can use up.
    dtr = std::min(dtr, kNajdluzszyKrokRzecz);

    // Nc is still the value of the previous step here: an end that is already asking ignores the
    // other's request, so both do not give way at once.
    S.Ic = S.Odeb[0] && !S.Nc;

    if (S.Poz > 0) {
        S.Poz = CountdownLeft(S.Poz, dt);
        // The arrival permission is given if the far end still asks.
        if (S.Poz == 0 && S.Ic && !S.Dp && !S.Op && !S.Wbl && S.Zwbl == 0) {
            S.Dp = true;
            S.Nad[1] = true;
        }
    }

    S.Lzs = S.Odeb[2];

    // The far end gave its permission: the departure direction is taken.
    if (S.Odeb[1] && S.Wbl && S.Pwl == 0) {
        S.Op = true;
        S.Pwl = 1;
        S.Wbl = false;
    }
    // Exactly 1 means held, so stepping just below 1 is what starts the fall. FOpPwl is the fall
    // time in seconds: with 2 and dt 100, Pwl loses 0.05 per step. The lower bound of 0.001 avoids
    // a division by zero.
    if (!S.Odeb[1] && S.Pwl == 1) S.Pwl = 0.999f;
    if (S.Pwl > 0 && S.Pwl < 1)
        S.Pwl = static_cast<float>(std::max(0.0, S.Pwl - dt / (std::max(double{FOpPwl}, 0.001) * 1000.0)));

    S.Od = S.Dp && S.Nad[1] && S.Odeb[3];

    // The far end no longer registers a departure: the train has left.
    if (S.PoprzOdeb3 && !S.Odeb[2]) S.Nad[1] = false;
    // Updated after the comparison above, which needs the previous step's value to see the bit
    // fall.
    S.PoprzOdeb3 = S.Odeb[2];

    if (S.Zwbl > 0 && !Zapytaj(OnSprKo1, this)) S.Zwbl = CountdownLeft(S.Zwbl, dt);

    // The asking part runs 5000 ms from the start of the release and then becomes -1, which means
    // "over, release still running". Leaving it at 0 would load it again in the next step. It
    // counts on even while OnSprKo1 holds Zwbl.
    if (S.Zwbl > 0 && S.CzasZwbl2 == 0) S.CzasZwbl2 = kCzasZwbl2;
    if (S.Zwbl == 0 && S.CzasZwbl2 != 0) S.CzasZwbl2 = 0;
    if (S.CzasZwbl2 > 0) {
        S.CzasZwbl2 = CountdownLeft(S.CzasZwbl2, dt);
        if (S.CzasZwbl2 == 0 && S.Zwbl > 0) S.CzasZwbl2 = -1;
    }

    // Late in the release the far end asks: the arrival permission goes
    // unless the desk still needs it.
    if (S.Zwbl > 0 && S.Ic && S.CzasZwbl2 <= 0) {
        // During the release the ends ask in turn. This end asks first, and the far end answers
        // with Zp and drops its Op. When this end falls silent the far end asks, which brings
        // control here; dropping Dp clears bit 5, and that ends Zp over there.
        if (!Zapytaj(OnSprKo1, this) && !Zapytaj(OnSprodSKP1, this)) S.Dp = false;
        S.CzasDp = kCzasDp;
    }

    // Bit 5 is accepted only together with a request, but then holds Zp by itself, since the
    // request ends before the release does.
    S.Zp = S.Odeb[4] && (S.Ic || S.Zp);
    // The far end has taken the line back.
    if (S.Zp && S.Op) {
        S.Op = false;
        S.Pwl = 0;
    }

    S.Nc = (S.Wbl || S.Zp || S.Pwl == 1 || S.CzasZwbl2 > 0) && !S.Op && !S.Ic;

    CountdownDec(S.CzasDp, dt);

    if (FPods) {
        // Wbl and Poz check their own conditions, so a post flag that stays set for many steps
        // does not start them twice. A request set here enters Nc in the next step.
        if (S.OdebPodsA && !S.Ic && !S.Nc && !S.Op && !S.Dp && !S.Zp && S.Poz == 0) Wbl(false);
        if (!S.OdebPodsA) S.Wbl = false;
        if (S.OdebPodsB && S.Ic && !S.Wbl && !S.Op && !S.Dp && !S.Zp) Poz(false);
    }

    S.Nad[0] = S.Nc;
    S.Nad[3] = S.Odeb[1] && S.Tor2.SygnalOtw;
    // The open exit signal keeps bit 3 up after Pwl has reached 0. Once the signal closes too, the
    // bit falls and the far end withdraws its permission, bit 2.
    S.Nad[2] = S.Odeb[1] && (S.Pwl > 0 || S.Tor2.SygnalOtw);
    S.Nad[4] = S.Zwbl > 0 && S.Dp;
    if (FPods) {
        // A request travels through a post like this: Ic on side 3 sends 32, side 4 does Wbl and
        // gains Op, its 34 comes back and side 3 does Poz.
        S.NadPodsA = !S.Zp && (S.Dp || (!S.Op && S.Ic));
        S.NadPodsB = !S.Dp && S.Op;
    }
    NadajZmiany();

    S.CzasNadawania = CountdownLeft(S.CzasNadawania, dtr);
    if (S.CzasNadawania == 0) {
        Nadaj(20);
        S.CzasNadawania = kOkresNadawaniaEap;
    }

    if (S.CzasPolaczenia > 0) {
        S.CzasPolaczenia = CountdownLeft(S.CzasPolaczenia, dtr);
        if (S.CzasPolaczenia == 0) {
            // Zero supervision time marks the link as down, so this runs once per loss. The next
            // step treats the cleared bits as withdrawn by the far end.
            for (bool& b : S.Odeb) b = false;
            if (OnPolaczenie) OnPolaczenie(this, false);
            Log("Eap", "ERR! Zanik transmisji");
        }
    }

    // Must come before WypelnijPulpit, which clears WymusPulp.
    if (OnZmObwS) ZglosObwodS(OnZmObwS, this, SprMO(), SprMP(), S.OstatniSprMO, S.OstatniSprMP, S.WymusPulp);

    WypelnijPulpit(dt);

    const bool zaj = S.Pulp[17];
    const int8_t kier = S.Pulp[12] && !S.Pulp[14] ? -1 : (S.Pulp[13] && !S.Pulp[14] ? 1 : 0);
    // The direction is -1 for arrival, 1 for departure and 0 while field 14 shows a change under
    // way; arrival wins if fields 12 and 13 are both lit.
    ZglosKierunekIZajetosc(OnLogZaj, OnLogKier, this, zaj, kier, S.OstZaj, S.OstKier);
}

// Each changed bit goes out once; the value last sent follows the bit even
// when nothing could be sent.
void TEapS::NadajZmiany()
{
    const auto nadaj = [this](uint16_t k) { Nadaj(k); };
    for (int i : kKolejnoscBitow)
        NadajZmiane(S.NadWyslane[i], S.Nad[i], static_cast<uint16_t>(2 * i + 2), static_cast<uint16_t>(2 * i + 1),
                    nadaj);
    if (!FPods) return;
    const auto pods = [this](uint16_t k) { NadajPods(k); };
    NadajZmiane(S.NadPodsAWyslane, S.NadPodsA, 32, 31, pods);
    NadajZmiane(S.NadPodsBWyslane, S.NadPodsB, 34, 33, pods);
}

void TEapS::WypelnijPulpit(int32_t dt)
{
    const TEapSStanPulp stary = S.Pulp;
    TEapSStanPulp& p = S.Pulp;
    const bool a = S.Zwbl == 0 && S.Dp && S.Lzs && !S.Ic && !S.Od;
    const bool b = !S.Od && ((S.Ic && !S.Zp) || (!S.Ic && S.Zwbl > 0));
    const bool sygnal = S.Tor2.SygnalOtw;
    p[0] = a || b;
    p[1] = ((S.Zwbl == 0 && S.Dp && !S.Lzs && !S.Od) || S.Od) && !p[0];
    p[2] = b || S.Od;
    p[3] = S.Pwl == 0 && S.Op;
    // Set ahead of field 4, which takes it in; likewise field 22 comes before field 15.
    p[6] = S.Wbl || ((S.Pwl > 0 || S.Zp) && !S.Op);
    p[4] = (((S.Pwl > 0 && !S.Wbl) || sygnal) && S.Op) || p[6];
    p[5] = S.Pwl == 0 && S.Op && !sygnal && !p[4];
    p[7] = S.Poz > 0;
    p[8] = S.Z;
    p[9] = S.dKo;
    p[10] = S.SKPPotw;
    p[11] = S.Ic || S.Zp || S.CzasDp > 0;
    p[12] = S.Dp || S.Zwbl > 0 || (S.Ic && !S.Zp);
    p[13] = S.Op || S.Wbl || S.Zp || S.Pwl > 0;
    p[14] = S.Wbl || (S.Ic && !S.Dp && !S.Zp);
    p[22] = (S.Pwl > 0 && S.Nc) || (S.Dp && S.Ic);
    p[15] = S.Zp || S.Zwbl > 0 || p[22];
    p[16] = sygnal || S.Od;
    p[17] = (S.Op && !sygnal && S.Pwl == 0) || (S.Dp && S.Poz == 0 && !S.Lzs && S.Zwbl == 0);
    p[18] = S.dKo;
    p[19] = S.Z;
    p[20] = S.SKPPotw;
    p[21] = false;
    p[23] = S.DalKlasa != 920 && S.DalKlasa != 921;
    p[24] = S.DalWyjazd;
    p[25] = !S.DalItZajety;
    p[26] = !S.Flaga1 && !S.DalFlaga1;

    // Lamps that would contradict each other while the direction changes.
    if (p[12] && p[14] && p[15]) p[14] = false;
    else if (p[12] && p[22] && p[15] && p[17]) {
        p[22] = false;
        p[15] = false;
    } else if (p[12] && p[22] && p[15]) p[15] = false;
    else if (p[13] && p[22] && p[15]) p[15] = false;
    if (p[17] && p[0]) p[17] = false;

    // Fields 13 and 22 stay lit 500 ms after they last were.
    if (p[13] && p[22]) S.CzasPodtrzymania = kPodtrzymanie;
    // The reload above is tested before the hold lights the fields; in the opposite order the hold
    // would reload itself and never end.
    if (!p[13] && !p[12] && S.CzasPodtrzymania > 0) {
        p[13] = true;
        p[22] = true;
    }
    CountdownDec(S.CzasPodtrzymania, dt);

    if ((p != stary || S.WymusPulp) && OnZmianaPulp1) OnZmianaPulp1(this, p);
    S.WymusPulp = false;
}

// ---- Codes ----

void TEapS::OdbierzKod(uint16_t Kod)
{
    if (!S.Sprawny && !KodSerwisowy(Kod)) return;
    if (Kod >= 1 && Kod <= 10) {
        // Codes 2i+1 and 2i+2 clear and set bit i: 5 clears Odeb[2] and 6 sets it.
        S.Odeb[(Kod - 1) / 2] = Kod % 2 == 0;
        return;
    }
    switch (Kod) {
    case 20:
        if (S.CzasPolaczenia == 0) {
            // The first heartbeat after a loss asks for the bits again, because the received ones
            // were cleared when the supervision ran out.
            Nadaj(21);
            if (OnPolaczenie) OnPolaczenie(this, true);
        }
        S.CzasPolaczenia = kCzasPolaczenia;
        return;
    case 21:
        // Forgetting what was sent makes the set bits count as changed, so the next step sends
        // them. Bits that are clear are not repeated; the asking end already holds them as false.
        for (bool& b : S.NadWyslane) b = false;
        return;
    case 900:
        // A post passes the reset on and leaves the 901 to the far station end; that answer comes
        // back through both sides, each returning to its basic state. Receiving 901 from the line
        // sends no further answer there, so the exchange ends.
        if (FPods) NadajPods(900);
        else Nadaj(901);
        StanZasadniczy();
        return;
    case 901:
        if (FPods) NadajPods(901);
        StanZasadniczy();
        return;
    default: OdbierzWskazanieDalekie(S, Kod);
    }
}

void TEapS::PrzekazKod(uint16_t Kod)
{
    switch (Kod) {
    case 31:
    case 32: S.OdebPodsA = Kod == 32; return;
    case 33:
    case 34: S.OdebPodsB = Kod == 34; return;
    case 35:
        // A release started on the other side takes this side's direction.
        if (S.Op && S.Pwl == 1) S.Op = false;
        return;
    case 900: Nadaj(900); return;
    case 901:
        Nadaj(901);
        StanZasadniczy();
        return;
    default: return;
    }
}

// ---- Desk operations ----

bool TEapS::Wbl(bool Test)
{
    // A request needs an idle end: no direction held or being released and no registration left.
    // As in the other operations, Test only reports whether it would be accepted.
    if (S.Dp || S.Op || S.Ic || S.Zp || S.Wbl || S.Pwl != 0 || S.Zwbl != 0 || !ItWolne()) return false;
    if (!Test) S.Wbl = true;
    return true;
}

bool TEapS::OWbl(bool Test)
{
    bool wynik = false;
    if (S.Wbl && !S.Dp && !S.Op && !FPods) {
        if (!Test) S.Wbl = false;
        wynik = true;
    }
    if (S.Op && S.Pwl == 1 && !FPods) {
        // Pwl stays at 1, so without Op the next step sets Nc and this end asks, provided the far
        // end is not asking. That request is what lets the far end's OWbl start the release below.
        if (!Test) S.Op = false;
        wynik = true;
    }
    if (S.Dp && S.Nad[1] && S.Ic && !S.W) {
        if (Test) return true;
        S.Zwbl = kCzasZwbl;
        S.Nad[1] = false;
        if (FPods) NadajPods(35);
        wynik = true;
    }
    return wynik;
}

bool TEapS::Poz(bool Test)
{
    if (!S.Ic || S.Dp || S.Op || S.Wbl || S.Zp || S.Zwbl != 0 || S.Poz != 0) return false;
    // Only the timer starts here; Krok grants the permission after 1500 ms, and not at all if the
    // request has gone by then.
    if (!Test) S.Poz = kCzasZezwolenia;
    return true;
}

bool TEapS::Ko(bool Test)
{
    if (!S.Dp || !S.Z || S.Tor1.Wskazanie != 0 || S.Tor1.SygnalOtw || S.Tor1.SygnalZast || !ItWolne())
        return false;
    // Without a confirmed SKP the handler decides; with no handler set, only a post side is
    // accepted.
    if (!S.SKPPotw && !(OnSprdSKP1 ? OnSprdSKP1(this) : FPods)) return false;
    if (!Test) {
        S.Zwbl = kCzasZwbl;
        S.W = false;
        S.Z = false;
        S.SKPPotw = false;
        S.dKo = false;
    }
    return true;
}

bool TEapS::DPo(bool Test)
{
    if (!S.Op || S.Pwl != 1) return false;
    // Jumps straight to 0, without the gradual fall an open exit signal causes.
    if (!Test) S.Pwl = 0;
    return true;
}

bool TEapS::DKo(bool Test)
{
    if (!S.Dp || S.Z || S.W || S.Zwbl != 0) return false;
    if (!Test) S.dKo = true;
    return true;
}

bool TEapS::SKP(bool Test)
{
    if (!S.W || S.SKPPotw || Zapytaj(OnSprodSKP1, this)) return false;
    if (!Test) S.SKPPotw = true;
    return true;
}

bool TEapS::DSKP(bool Test)
{
    if (!S.SKPPotw) return false;
    if (!Test) S.SKPPotw = false;
    return true;
}

// ---- Field inputs ----

void TEapS::UstawStanToru1(const TBLStanToru& Stan)
{
    if (!BLStanToruRozne(Stan, S.Tor1)) return;
    S.Tor1 = Stan;
    NadajKlase(S, Stan, [this](uint16_t k) { Nadaj(k); });
}

void TEapS::UstawStanToru2(const TBLStanToru& Stan)
{
    if (!BLStanToruRozne(Stan, S.Tor2)) return;
    S.Tor2 = Stan;
    // The exit signal cleared: the departure registration starts falling.
    if (Stan.SygnalOtw && S.Op && S.Pwl == 1) S.Pwl = 0.999f;
    NadajZmiane(S.Wyjazd, WskazanieZezwala(Stan.Wskazanie), 927, 926, [this](uint16_t k) { Nadaj(k); });
}

void TEapS::UstawIt(bool Wolny)
{
    if (S.ItZajety == !Wolny) return;
    S.ItZajety = !Wolny;
    if (S.ItZajety) {
        // An arrival is registered when the track becomes occupied under a proceed indication or
        // after dKo. W then allows Z and SKP, and Ko needs Z. dKo is used up by this first
        // occupation even if W was not set.
        if ((WskazanieZezwala(S.Tor1.Wskazanie) || S.dKo) && S.Dp && !S.UsterkaIt) S.W = true;
        S.dKo = false;
    }
    Nadaj(Wolny ? 911 : 910);
}

void TEapS::NadajFlage(bool Wolny)
{
    NadajZmiane(S.Flaga1, !Wolny, 912, 913, [this](uint16_t k) { Nadaj(k); });
}

void TEapS::ZwolnienieIt1()
{
    if (S.W) S.Z = true;
}

// ---- Queries ----

uint8_t TEapS::SprMO() const
{
    // Opening the exit signal drops Pwl below 1, so the second condition keeps the departure
    // permitted while the signal is open and the far end's permission stands.
    if (!S.Op || !(S.Pwl == 1 || (S.Tor2.SygnalOtw && S.Odeb[1])) || !ItWolne()) return 0;
    return FOpcjaPs ? KlasaOdjazduPs(S.DalKlasa) : 2;
}

bool TEapS::SprSZ() const { return (S.Op && S.Pwl < 1) || (S.Dp && !S.Lzs) || !ItWolne(); }

// ---- Faults and maintenance ----

void TEapS::UstawUsterke()
{
    S.Sprawny = false;
    PrzerwijPolaczenie();
}

void TEapS::StanZasadniczy()
{
    // NadWyslane is left alone, so bits cleared here go out as changes in the next step. Received
    // bits, track states and link timers also stay, as they describe the outside.
    for (bool& b : S.Nad) b = false;
    S.NadPodsA = false;
    S.NadPodsB = false;
    S.Zp = false;
    S.Wbl = false;
    S.Dp = false;
    S.Op = false;
    S.Od = false;
    S.Lzs = false;
    S.W = false;
    S.Z = false;
    S.SKPPotw = false;
    S.dKo = false;
    S.Nc = false;
    S.Ic = false;
    S.CzasDp = 0;
    S.Poz = 0;
    S.CzasPodtrzymania = 0;
    S.Zwbl = 0;
    S.CzasZwbl2 = 0;
    S.Pwl = 0;
    TEapSStanPulpInit(S.Pulp);
    S.WymusPulp = true;
}

// ---- Saved state ----

void TEapS::ZapisStanu(TStream& Strumien) const
{
    ZapiszPola(Strumien, S, [](auto& v, TEapSStan& s) { PolaEapS(v, s); });
}

bool TEapS::OdczytStanu(TStream& Strumien)
{
    if (!OdczytajPola(Strumien, S, [](auto& v, TEapSStan& s) { PolaEapS(v, s); })) return false;
    // The desk fields are not in the record; the next step rebuilds them, and WymusPulp has them
    // reported even if they equal the blank ones.
    TEapSStanPulpInit(S.Pulp);
    S.WymusPulp = true;
    return true;
}
