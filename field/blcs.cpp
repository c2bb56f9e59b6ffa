/*
 * Runs one end of the block as a set of timed relay values driven by numbered line codes. Desk
 * operations and field inputs check the state, then send a code or start a timer; the relays
 * mostly move only after the far end's answer comes through OdbierzKod. Krok then advances relays
 * and timers, sends the codes that are due and reports changes of the desk record, signal
 * conditions and direction. All line codes leave through Nadaj, whose OstatniKod decides which
 * answers are accepted. On a post side, permission codes are not acted on but handed across
 * through OnTxPods and PrzekazKod.
 */
#include "field/blcs.h"

#include <algorithm>
#include <cmath>

#include "core/utils.h"

namespace {

constexpr int32_t kOpoznienieZezwolenia = 200;  // Poz operation to code 1
constexpr int32_t kOdstepProsby = 180000;       // guard after code 22

// One step of a relay value: picking up (0 < v < 1) grows to at most 1,
// dropping (v < 0) grows to at most 0. True when the value changed.
bool RuchPrzekaznika(float& v, double Krok)
{
    const float stare = v;
    // The clamp lands on exactly 1 or 0, which the == tests elsewhere depend on. With TBlok 3 and
    // dt 100 a step adds 0.0333, so a relay started at 0.001 is up after 30 steps.
    if (v > 0 && v < 1) v = static_cast<float>(std::min(1.0, v + Krok));
    else if (v < 0) v = static_cast<float>(std::min(0.0, v + Krok));
    return v != stare;
}

// A 16-bit millisecond timer counts down, not below 0.
void OdliczMs(uint16_t& Czas, int32_t dt)
{
    // Worked in 32 bits so that 100 ms less a step of 250 ends at 0 instead of wrapping; a
    // negative dt counts as 0.
    Czas = static_cast<uint16_t>(std::max<int32_t>(0, Czas - std::max<int32_t>(dt, 0)));
}

// Saving and loading share this one list, so the order and width of the entries are the record
// format. CzasProsby, AutoPoz and the options are not in it.
template <class V>
void PolaBLCS(V& v, float& TBlok, TBLCSStan& s)
{
    uint8_t zarezerwowany = 1;
    v.B(s.Sprawny);
    v.B(s.UsterkaIt);
    v.F32(TBlok);
    v.F32(s.Po);
    v.F32(s.Poz);
    v.U16(s.CzasPoz);
    v.U16(s.CzasPoPoz);
    v.U16(s.CzasOdpPoz);
    v.F32(s.Ko);
    v.U8(zarezerwowany);
    v.F32(s.Pwl);
    v.B(s.DPoTrzymany);
    v.B(s.WarunekSKP);
    v.B(s.KoUzbrojony);
    v.B(s.W);
    v.B(s.Z);
    v.B(s.SKPPotw);
    // Set again here because loading overwrites the variable with the byte read; the first
    // reserved byte is saved as 1, the second as 0.
    zarezerwowany = 0;
    v.U8(zarezerwowany);
    v.B(s.dKo);
    v.U8(s.OstatniSprMO);
    v.B(s.OstatniSprMP);
    v.I8(s.OstKier);
    v.B(s.OstZaj);
    v.I32(s.OstatniKod);
    PolaStanuToru(v, s.Tor1);
    PolaStanuToru(v, s.Tor2);
    v.B(s.ItZajety);
    v.B(s.Flaga1);
    v.B(s.Flaga2);
    v.I32(s.KlasaNad);
    v.B(s.Wyjazd);
    v.B(s.Zast1);
    v.B(s.Zast2);
    v.B(s.DalItZajety);
    v.B(s.DalFlaga2);
    v.B(s.DalFlaga1);
    v.I32(s.DalKlasa);
    v.B(s.DalWyjazd);
    v.B(s.DalZast1);
    v.B(s.DalZast2);
    v.B(s.Zatrzask1);
    v.B(s.Zatrzask2);
}

}  // namespace

void TBLCS::SetWersja(const std::string& Wersja)
{
    FWersja = Wersja;
    FOpcjaPozit = MaOpcje(Wersja, "pozit");
    FOpcjaPs = MaOpcje(Wersja, "ps");
    FOpcjaJk = !FOpcjaPozit && MaOpcje(Wersja, "jk");
}

void TBLCS::SetTBlok(float TBlok)
{
    if (TBlok > 0) FTBlok = TBlok;
}

// TBlok in milliseconds for the 16-bit holds.
int32_t TBLCS::CzasBloku() const
{
    // 3 s gives 3000 ms. Above 65.535 s the holds stay at 65535 ms while the relays still take the
    // full TBlok.
    return static_cast<int32_t>(std::nearbyint(std::min(double{FTBlok} * 1000.0, 65535.0)));
}

bool TBLCS::ItWolne() const
{
    return !S.Flaga1 && !S.Flaga2 && !S.DalFlaga2 && !S.DalFlaga1 && S.Zatrzask1 && S.Zatrzask2;
}

bool TBLCS::Nadaj(uint16_t Kod)
{
    if (!OnTxLinia) return false;
    if (!S.Sprawny && !KodSerwisowy(Kod)) return false;
    // Stored before the call because a directly linked far end may answer before OnTxLinia
    // returns, and the answer is checked against this value. Service codes leave it alone, so a
    // track report sent between 5 and 6 does not spoil the match.
    if (!KodSerwisowy(Kod)) S.OstatniKod = Kod;
    OnTxLinia(this, Kod);
    return true;
}

void TBLCS::NadajPods(uint16_t Kod)
{
    if (OnTxPods) OnTxPods(this, Kod);
}

void TBLCS::AutoDPoz()
{
    // With pozit Po does not drop, so Krok cannot release Pwl on that ground; an occupied block
    // circuit with the line track circuit clear does it here.
    if (FOpcjaPozit && S.Pwl != 0 && (S.Flaga1 || S.DalFlaga2) && !S.ItZajety) DPoz(false);
}

// ---- Step ----

void TBLCS::KrokUrzadzenia(int32_t dt, int32_t /*dtr*/) { Krok(dt); }

void TBLCS::Krok(int32_t dt)
{
    // The permission is given on the first step, so DefPoz must be set before it. Later changes
    // reach Poz only through StanZasadniczy.
    if (S.PierwszyKrok && FDefPoz) S.Poz = 1;
    S.PierwszyKrok = false;

    CountdownDec(S.CzasProsby, dt);

    // The arrival is over once Ko drops or this end holds the permission.
    if ((S.Ko < 0 || (S.Poz != 0 && !FPods)) && S.Z) {
        S.dKo = false;
        S.SKPPotw = false;
        S.Z = false;
        S.W = false;
    }

    const double krok = dt / (double{FTBlok} * 1000.0);
    const bool ruchPo = RuchPrzekaznika(S.Po, krok);
    // Taken before the relay moves, so the step that reaches 0 is recognised and code 3 goes out
    // once. The hold is refilled on each falling step and so runs for about one TBlok after the
    // fall, while the far end's Poz picks up.
    const bool pozOpada = S.Poz < 0;
    if (pozOpada) S.CzasPoPoz = static_cast<uint16_t>(CzasBloku());
    bool ruchPoz = RuchPrzekaznika(S.Poz, krok);
    // The permission has left this end: hand it over.
    if (pozOpada && S.Poz == 0) Nadaj(3);
    const bool ruchKo = RuchPrzekaznika(S.Ko, krok);

    // Two steps of 100 ms use up the 200 ms, and the second sends 1. Nothing is sent again, since
    // the timer is then 0.
    if (S.CzasPoz > 0) {
        OdliczMs(S.CzasPoz, dt);
        if (S.CzasPoz == 0) Nadaj(1);
    }
    if (S.CzasPoPoz > 0) {
        OdliczMs(S.CzasPoPoz, dt);
        ruchPoz = true;
    }
    if (S.CzasOdpPoz > 0) {
        OdliczMs(S.CzasOdpPoz, dt);
        // This end's Poz is still 0 while the far end's is dropping, so the hold stands in for
        // movement on the desk.
        ruchPoz = true;
    }

    if (S.Pwl > 0 && S.Pwl < 1)
        S.Pwl = static_cast<float>(std::min(1.0, S.Pwl + dt / (std::max(double{FOpPwl}, 0.001) * 1000.0)));
    // Pwl falls once the departure has dropped Po, or once the permission has gone and its hold
    // has run out. DPoTrzymany overrides both.
    if ((S.Po == 0 || (S.Poz == 0 && S.CzasPoPoz == 0 && !FPods)) && !S.DPoTrzymany && S.Pwl > 0 &&
        S.CzasPoz == 0)
        S.Pwl = 0;

    const bool zajety = S.Po < 0 || S.Poz < 0 || S.Ko < 0 || S.CzasPoPoz > 0;

    if (FOpcjaPozit) {
        // An occupied flag drops the latch, and a clear flag alone does not restore it: the line
        // track circuit must be free, Zast1 off and the last class sent 921. The second latch
        // applies the same rule to the far end's values.
        S.Zatrzask1 = !S.Flaga1 && !S.DalFlaga2 &&
                      (S.Zatrzask1 || (!S.ItZajety && !S.Zast1 && S.KlasaNad == 921));
        S.Zatrzask2 = !S.Flaga2 && !S.DalFlaga1 &&
                      (S.Zatrzask2 || (!S.DalItZajety && !S.DalZast1 && S.DalKlasa == 921));
    }

    // Must come before WypelnijPulpit, which clears WymusPulp.
    if (OnZmObwS) ZglosObwodS(OnZmObwS, this, SprMO(), SprMP(), S.OstatniSprMO, S.OstatniSprMP, S.WymusPulp);

    WypelnijPulpit(ruchPo, ruchPoz, ruchKo, zajety);

    const bool zaj = S.Po != 1 || S.Ko != 0;
    // A falling Poz is negative and still counts as 1, so the direction turns only when the fall
    // ends and code 3 is sent.
    const int8_t kier = S.Poz != 0 ? 1 : -1;
    ZglosKierunekIZajetosc(OnLogZaj, OnLogKier, this, zaj, kier, S.OstZaj, S.OstKier);
}

void TBLCS::WypelnijPulpit(bool RuchPo, bool RuchPoz, bool RuchKo, bool Zajety)
{
    const TBLCSStanPulp stary = S.Pulp;
    TBLCSStanPulp& p = S.Pulp;
    p[0] = S.Po != 1;
    p[1] = S.Poz != 1;
    p[2] = S.Ko == 1;
    p[3] = S.Pwl == 1;
    p[4] = S.Z;
    p[5] = S.dKo;
    p[6] = S.SKPPotw;
    p[7] = Zajety;
    p[8] = RuchPo;
    p[9] = RuchPoz;
    p[10] = RuchKo;
    p[11] = p[1];
    p[12] = S.Poz == 1;
    p[13] = S.Poz == 1 && S.Po == 1 && S.Pwl == 1;
    p[14] = S.Po != 1 || S.Ko == 1;
    p[15] = p[5];
    p[16] = p[4];
    p[17] = p[6];
    p[18] = false;
    p[19] = S.DalKlasa != 920 && S.DalKlasa != 921;
    p[20] = S.DalWyjazd;
    p[21] = !S.DalItZajety;
    p[22] = FOpcjaPozit ? S.Zatrzask1 : (!S.Flaga1 && !S.DalFlaga2);
    p[23] = FOpcjaPozit ? S.Zatrzask2 : (!S.Flaga2 && !S.DalFlaga1);
    if ((p != stary || S.WymusPulp) && OnZmianaPulp1) OnZmianaPulp1(this, p);
    S.WymusPulp = false;
}

// ---- Codes ----

void TBLCS::OdbierzKod(uint16_t Kod)
{
    if (!OnTxLinia) return;
    if (!S.Sprawny && !KodSerwisowy(Kod)) return;

    // A post side relays the permission codes and the reset along the line.
    if (FPods && (Kod == 1 || Kod == 2 || Kod == 3 || Kod == 4 || Kod == 900 || Kod == 22)) {
        // Outside the basic state a permission code is dropped, not queued. A reset passes
        // regardless, but this side does not reset itself until 901 comes back.
        if (WStanieZasadniczym() || Kod == 900) NadajPods(Kod);
        return;
    }
    switch (Kod) {
    case 5:
        // The far end's departure: answering 6 lets it drop Po, and 0.001 starts Ko here because
        // Krok moves only values strictly between 0 and 1. If the test fails there is no answer
        // and the far end stays as it was.
        if (S.Ko == 0 && (S.Poz == 0 || FPods) && !FOpcjaPozit) {
            Nadaj(6);
            S.Ko = 0.001f;
        }
        return;
    case 1:
        if (S.Poz == 0 && S.Ko == 0 && !FOpcjaJk) {
            Nadaj(2);
            S.CzasOdpPoz = static_cast<uint16_t>(CzasBloku());
        }
        return;
    case 3:
        if (S.Poz == 0 && S.Ko == 0 && !FOpcjaJk) {
            Nadaj(4);
            S.Poz = 0.001f;
        }
        return;
    case 7:
        if (S.Po == 0 && !FOpcjaPozit) {
            Nadaj(8);
            S.Po = 0.001f;
        }
        return;
    case 2:
        // An answer counts only if the last code sent was its question: 2 after 1, 6 after 5, 8
        // after 7.
        if (S.OstatniKod == 1) {
            S.Poz = -0.999f;
            S.Pwl = 1;
        }
        return;
    case 6:
        if (S.OstatniKod == 5) S.Po = -0.999f;
        return;
    case 8:
        if (S.OstatniKod == 7) S.Ko = -0.999f;
        return;
    case 900:
        Nadaj(901);
        StanZasadniczy();
        return;
    case 901:
        // The other side resets in PrzekazKod and sends 901 on, so both post sides and both ends
        // finish in the basic state.
        if (FPods) NadajPods(901);
        StanZasadniczy();
        return;
    case 22:
        if (!FOpcjaJk && S.CzasProsby == 0 && S.AutoPoz) {
            Poz(false);
            // The guard starts even if Poz refused, and it is shared with ProsbaOPoz: answering a
            // request also blocks asking for 180000 ms.
            S.CzasProsby = kOdstepProsby;
        }
        return;
    default:
        OdbierzWskazanie(Kod);
    }
}

void TBLCS::OdbierzWskazanie(uint16_t Kod)
{
    if (OdbierzWskazanieDalekie(S, Kod)) return;
    if (Kod == 914 || Kod == 915) {
        S.DalFlaga2 = Kod == 914;
        AutoDPoz();
    } else if (Kod == 930 || Kod == 931) S.DalZast1 = Kod == 931;
    else if (Kod == 932 || Kod == 933) S.DalZast2 = Kod == 933;
}

void TBLCS::PrzekazKod(uint16_t Kod)
{
    if (!FPods) return;
    if (Kod == 901) StanZasadniczy();
    // The side that received the code has made the same test, so the permission crosses the post
    // only when both sides are idle.
    if (Kod >= 1 && Kod <= 4 && !WStanieZasadniczym()) return;
    Nadaj(Kod);
}

// ---- Desk operations ----

bool TBLCS::Po(bool Test)
{
    if (JkPrzyjazd() || FOpcjaPozit) return false;
    // Pwl above 0 means a departure was registered, normally by opening the exit signal, which
    // must be closed again by now. Po itself drops only when 6 arrives.
    const bool moze = S.Po == 1 && (S.Poz == 1 || FPods) && S.Pwl > 0 && !S.Tor2.SygnalOtw &&
                      !S.Tor2.SygnalZast && S.CzasPoz == 0;
    if (moze && !Test) Nadaj(5);
    return moze;
}

bool TBLCS::Poz(bool Test)
{
    if (FOpcjaJk || FPods) return false;
    const bool moze = S.Poz == 1 && S.Po == 1 && S.Pwl == 0 && ItWolne();
    if (moze && !Test) S.CzasPoz = kOpoznienieZezwolenia;
    return moze;
}

bool TBLCS::PrzygotujKo(bool Test)
{
    // Arms the operation that Ko(false) completes; in between, DSKPWcisnij may supply a missing
    // train-end condition. The answer uses the test form of Ko, which leaves the arming in place.
    if (!Test && !JkOdjazd() && !FOpcjaPozit) {
        S.KoUzbrojony = true;
        S.WarunekSKP = OnSprdSKP1 ? OnSprdSKP1(this) : FPods;
    }
    return Ko(true);
}

bool TBLCS::DSKPWcisnij(bool Test)
{
    const bool moze = S.KoUzbrojony && !S.WarunekSKP && !JkOdjazd() && !FOpcjaPozit;
    if (moze && !Test) S.WarunekSKP = true;
    return moze;
}

bool TBLCS::Ko(bool Test)
{
    bool wynik = false;
    if (!JkOdjazd() && !FOpcjaPozit && ItWolne() && S.Ko == 1 && S.Z &&
        (S.SKPPotw || S.WarunekSKP || FPods) && S.Tor1.Wskazanie == 0 && !S.Tor1.SygnalOtw &&
        !S.Tor1.SygnalZast) {
        wynik = static_cast<bool>(OnTxLinia);
        if (!Test) Nadaj(7);
    }
    // A real attempt uses up the arming even when it fails, so the next one must begin with
    // PrzygotujKo.
    if (!Test) {
        S.WarunekSKP = false;
        S.KoUzbrojony = false;
    }
    return wynik;
}

bool TBLCS::DPo(bool Test)
{
    if (JkPrzyjazd() || FOpcjaPozit) return false;
    const bool wynik = S.Poz == 1 && S.Po == 1 && S.Pwl == 0;
    if (!Test) {
        S.Pwl = 1;
        // Keeps Krok from dropping Pwl until DPoZwolnij.
        S.DPoTrzymany = true;
    }
    return wynik;
}

void TBLCS::DPoZwolnij()
{
    if (!JkPrzyjazd() && !FOpcjaPozit) S.DPoTrzymany = false;
}

bool TBLCS::DKo(bool Test)
{
    if (S.Z || S.W || S.dKo || (S.Poz != 0 && !FPods) || JkOdjazd() || FOpcjaPozit) return false;
    if (!Test) S.dKo = true;
    return true;
}

bool TBLCS::SKP(bool Test)
{
    if (JkOdjazd() || FOpcjaPozit || !S.W || S.SKPPotw) return false;
    if (Zapytaj(OnSprodSKP1, this)) return false;
    if (!Test) S.SKPPotw = true;
    return true;
}

bool TBLCS::DSKP(bool Test)
{
    if (!S.SKPPotw || JkOdjazd() || FOpcjaPozit) return false;
    if (!Test) S.SKPPotw = false;
    return true;
}

bool TBLCS::DPoz(bool Test)
{
    if (S.Poz != 1 || S.Pwl == 0 || S.Tor2.Przebieg) return false;
    if (!Test) S.Pwl = 0;
    return true;
}

// ---- Field inputs ----

void TBLCS::ZwolnienieIt1()
{
    // Without a registered arrival the release is ignored, and Ko stays refused because it needs
    // Z.
    if (!JkOdjazd() && S.W) S.Z = true;
}

void TBLCS::UstawIt(bool Wolny)
{
    if (S.ItZajety == !Wolny) return;
    S.ItZajety = !Wolny;
    if (S.ItZajety && !JkOdjazd()) {
        // An armed dKo replaces the permissive entry aspect. It is spent by this occupation
        // whether or not W was set.
        if ((WskazanieZezwala(S.Tor1.Wskazanie) || S.dKo) && (S.Poz == 0 || FPods) && !S.UsterkaIt) S.W = true;
        S.dKo = false;
    }
    Nadaj(Wolny ? 911 : 910);
    AutoDPoz();
}

void TBLCS::NadajFlage(bool Wolny, bool Druga)
{
    bool& flaga = Druga ? S.Flaga2 : S.Flaga1;
    if (flaga == !Wolny) return;
    flaga = !Wolny;
    if (Druga) Nadaj(Wolny ? 915 : 914);
    else {
        Nadaj(Wolny ? 913 : 912);
        // Only circuit 1 can trigger the release, since AutoDPoz does not read Flaga2.
        AutoDPoz();
    }
}

void TBLCS::UstawStanToru1(const TBLStanToru& Stan)
{
    if (!BLStanToruRozne(Stan, S.Tor1)) return;
    S.Tor1 = Stan;
    const auto nadaj = [this](uint16_t k) { Nadaj(k); };
    NadajKlase(S, Stan, nadaj);
    NadajZmiane(S.Zast1, Stan.SygnalZast, 931, 930, nadaj);
}

void TBLCS::UstawStanToru2(const TBLStanToru& Stan)
{
    if (!BLStanToruRozne(Stan, S.Tor2)) return;
    // Stored first because AutoDPoz below reaches DPoz, which reads Tor2.Przebieg.
    S.Tor2 = Stan;
    // The exit signal cleared: the departure starts being registered.
    if (!JkPrzyjazd() && Stan.SygnalOtw && S.Pwl == 0) S.Pwl = 0.001f;
    const auto nadaj = [this](uint16_t k) { Nadaj(k); };
    NadajZmiane(S.Wyjazd, WskazanieZezwala(Stan.Wskazanie), 927, 926, nadaj);
    NadajZmiane(S.Zast2, Stan.SygnalZast, 933, 932, nadaj);
    AutoDPoz();
}

// ---- Queries ----

uint8_t TBLCS::SprMO() const
{
    if (JkPrzyjazd()) return 2;
    // Opening the exit signal itself starts Pwl, so a nonzero Pwl is accepted while the signal is
    // open; otherwise the signal would cancel its own condition.
    if (S.Po != 1 || (S.Poz != 1 && !FPods) || (S.Pwl != 0 && !S.Tor2.SygnalOtw) || !ItWolne()) return 0;
    return FOpcjaPs ? KlasaOdjazduPs(S.DalKlasa) : 2;
}

bool TBLCS::SprMW() const { return S.Po == 1 && S.Ko == 0 && S.Pwl == 0 && ItWolne(); }

// ---- Maintenance ----

void TBLCS::ProsbaOPoz()
{
    if (FOpcjaJk || S.CzasProsby != 0) return;
    Nadaj(22);
    S.CzasProsby = kOdstepProsby;
}

void TBLCS::StanZasadniczy()
{
    // Track circuits, far-end indications, the request guard and Sprawny are left as they are.
    S.Po = 1;
    S.Poz = FDefPoz ? 1 : 0;
    S.Ko = 0;
    S.Pwl = 0;
    S.W = false;
    S.Z = false;
    S.SKPPotw = false;
    S.dKo = false;
    S.CzasPoz = 0;
    S.CzasPoPoz = 0;
    S.CzasOdpPoz = 0;
    TBLCSStanPulpInit(S.Pulp);
    S.WymusPulp = true;
    // An answer still on its way from before the reset now matches no question and is ignored.
    S.OstatniKod = -1;
}

// ---- Saved state ----

void TBLCS::ZapisStanu(TStream& Strumien) const
{
    float tblok = FTBlok;
    ZapiszPola(Strumien, S, [&tblok](auto& v, TBLCSStan& s) { PolaBLCS(v, tblok, s); });
}

bool TBLCS::OdczytStanu(TStream& Strumien)
{
    float tblok = FTBlok;
    const bool wczytany = OdczytajPola(Strumien, S, [&tblok](auto& v, TBLCSStan& s) { PolaBLCS(v, tblok, s); });
    // Written as a negation so that NaN is refused too.
    if (!(tblok > 0)) return false;
    FTBlok = tblok;
    if (!wczytany) return false;
    TBLCSStanPulpInit(S.Pulp);
    S.WymusPulp = true;
    // Otherwise the next Krok would overwrite the loaded Poz with the DefPoz start value.
    S.PierwszyKrok = false;
    return true;
}
