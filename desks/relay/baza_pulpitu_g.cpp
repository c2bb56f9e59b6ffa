// The route-interlocking desk base: what it owns and binds, its step, the
// points throws with their pair order and detection supervision, the
// signals to the field, the board and its part of the saved state.

#include "desks/relay/baza_pulpitu_g.h"

#include <algorithm>

#include "core/log.h"
#include "core/state_stream.h"
#include "core/utils.h"
#include "field/tlbl.h"
#include "station/srk.h"

// Binds the interlocking and the field interface so that they drive one another through the
// callbacks set in the constructor. Commands go from the interlocking, or from a caller of
// PrzestawZwr, to the interface. Reports come back through FUZKnZw and FUZZmianaIt, update the
// interlocking and may start a detection timer in KontrZwr. Krok advances both parts and raises
// the points alarm when such a timer runs out with the detection still missing. The callbacks
// capture this desk by pointer, so it must stay at one address while its parts live. Saving and
// reading go through the same values in one fixed order.
TMNBazPG::TMNBazPG()
    : FMZG(std::make_unique<TMZG>()), FIntf(std::make_unique<TIntfUZ>()), FTablNast(std::make_unique<TTablNast>())
{
    FMZG->StartBezKn = true;
    FTablNast->OnUstawBN = [this](TTablNast*, int32_t n, bool wl) { FTablUstawBN(n, wl); };
    FTablNast->OnUstawNN = [this](TTablNast*, int32_t n, bool wl) {
        if (wl)
            FIntf->NNWlacz(n);
        else
            FIntf->NNWylacz(n);
    };
    OnTablica = [this](TMNBazP*) { FTablNast->Pokaz(-1, -1); };

    TMZG& m = *FMZG;
    m.OnSterSygn = [this](TMZG*, int32_t n, int32_t v1, int32_t v2, bool w19, bool w20, bool w24) {
        SterujSygnalem(*FIntf, n, v1, v2, w19, w20, w24);
    };
    m.OnSterSygnSz = [this](TMZG*, int32_t n, bool sz, bool w24sz) { FIntf->UstawSz(n, sz, w24sz, 0); };
    m.OnSymIt = [this](TMZG*, int32_t n, bool zaj) { FIntf->UstawItBezModelu(n, zaj); };
    // Throws asked for by the interlocking go to the field but are refused on an occupied circuit
    // and for an element in a local area, because GdyZajety and Lokalnie are both false.
    m.OnSterPrzebZW = [this](TMZG*, int32_t n, bool plus, bool minus) {
        PrzestawZwr(n, plus, minus, true, false, false);
    };
    m.OnBLinStw = [this](TMZG*, int32_t n) { FIntf->BLZwolnienieIt1(n, FKoniecBL(n)); };
    // The interlocking reports occupation while the interface takes "free", hence the negation.
    m.OnBLinZmianaZajOdc = [this](TMZG*, int32_t n, bool zaj) { FIntf->BLUstawIt(n, FKoniecBL(n), !zaj); };
    m.DodajOnZmianaBLin([this](TMZG*, int32_t n, TMZGStanBLin s) { FZmianaBLin(n, s); });
    m.OnZmianaUzal = [this](TMZG*, int32_t n, int32_t, TMZGStanUzal s) { FZmianaUzal(n, s); };

    TIntfUZ& u = *FIntf;
    // Points and derailers share one report routine; the last argument tells it which "in motion"
    // test to ask.
    u.OnKnZw = [this](TIntfUZ*, int32_t nz, bool pl, bool mi) { FUZKnZw(nz, pl, mi, false); };
    u.OnKnWk = [this](TIntfUZ*, int32_t nz, bool pl, bool mi) { FUZKnZw(nz, pl, mi, true); };
    u.OnZmianaIt = [this](TIntfUZ*, int32_t nz, bool wolny, bool poWyzer) { FUZZmianaIt(nz, wolny, poWyzer); };
    u.OnBLCZmianaPulp1 = [this](TIntfUZ*, int32_t nz, int32_t ns, const TBLCSStanPulp& r) {
        // The handler works on a copy of the block's alarms, so StanBL changes only through
        // FUstawStanBL. An index outside StanBL gives a default record instead of an out-of-range
        // read.
        TAlarmyBloku s = nz >= 0 && static_cast<std::size_t>(nz) < StanBL.size() ? StanBL[nz] : TAlarmyBloku{};
        // The end is compared first, so a report for the other end of the block never reaches this
        // desk's window.
        if (ns != FKoniecBL(nz) || !WskazOknoBLC(*this, FIntf->ObjNazwa2(uzBlokada, nz), r, s)) return;
        FUstawStanBL(nz, s);
        ZwolnijPrzyciski = true;
    };
    u.OnEapZmianaPulp1 = [this](TIntfUZ*, int32_t nz, int32_t ns, const TEapSStanPulp& r) {
        TAlarmyBloku s = nz >= 0 && static_cast<std::size_t>(nz) < StanBL.size() ? StanBL[nz] : TAlarmyBloku{};
        if (ns != FKoniecBL(nz) || !WskazOknoEap(*this, FIntf->ObjNazwa2(uzBlokada, nz), r, true, s)) return;
        FUstawStanBL(nz, s);
        ZwolnijPrzyciski = true;
    };
    u.OnEacZmianaPulp1 = [this](TIntfUZ*, int32_t nz, int32_t ns, const TEacSStanPulp& r) {
        const bool jest = nz >= 0 && static_cast<std::size_t>(nz) < StanBL.size();
        TAlarmyBloku s = jest ? StanBL[nz] : TAlarmyBloku{};
        const int32_t lpit1 = nz >= 0 && static_cast<std::size_t>(nz) < LPit1.size() ? LPit1[nz] : 0;
        // Sections beyond the window's three light "_pit4" onwards.
        if (ns != FKoniecBL(nz) ||
            !WskazOknoEac(*this, *FIntf, nz, FIntf->ObjNazwa2(uzBlokada, nz), r, lpit1, true, 1, s))
            return;
        FUstawStanBL(nz, s);
        ZwolnijPrzyciski = true;
    };
    // The same "_dskp" button is asked about twice: with false here, and with true, meaning pulled
    // out, in the next handler.
    u.OnSprdSKP1 = [this](TIntfUZ*, int32_t nz, int32_t ns) { return FSprPrzycisk(nz, ns, "_dskp", false); };
    u.OnSprodSKP1 = [this](TIntfUZ*, int32_t nz, int32_t ns) { return FSprPrzycisk(nz, ns, "_dskp", true); };
    u.OnSprZwbl1 = [this](TIntfUZ*, int32_t nz, int32_t ns) { return FSprPrzycisk(nz, ns, "_zwbl", true); };
    u.OnSprKo1 = [this](TIntfUZ*, int32_t nz, int32_t ns) { return FSprPrzycisk(nz, ns, "_ko", false); };
    // Signals n of the two directions are interleaved into one numbering: n = 0 gives 1 here and 2
    // in OnSygN, n = 1 gives 3 and 4. The repeater below uses -1 instead.
    u.OnSygP = [this](TIntfUZ*, int32_t nz, int32_t n, int32_t s) { SygnalLinii(*FIntf, nz, 2 * n + 1, s, false); };
    u.OnSygN = [this](TIntfUZ*, int32_t nz, int32_t n, int32_t s) { SygnalLinii(*FIntf, nz, 2 * n + 2, s, false); };
    u.OnPowtSygnal = [this](TIntfUZ*, int32_t nz, int32_t s) { SygnalLinii(*FIntf, nz, -1, s, true); };
    u.OnZmObwS1 = [this](TIntfUZ*, int32_t nz, int32_t ns) { FZmObwS(nz, ns); };
    u.OnPrzejKn = [this](TIntfUZ*, int32_t n, bool zmk, bool otw) {
        // The crossing is looked up by name because the interface numbers only chain heads. If
        // modules 0 and 1 form one chain and module 2 stands alone, the interface's crossing 1 is
        // module 2.
        FMZG->UstawPrzej(FMZG->FNrPrzej(FIntf->PrzejNazwa(n)), zmk, otw);
    };
    u.OnPrzejKnRg = [this](TIntfUZ*, int32_t n, bool zmkl, bool zmkp, bool otwl, bool otwp) {
        FPrzejKnRg(n, zmkl, zmkp, otwl, otwp);
    };
    u.OnPrzejKnSD = [this](TIntfUZ*, int32_t n, bool ok, bool os) {
        WskazSygnalyDrogowe(*this, FIntf->PrzejNazwa(n), ok, os);
    };

    OpoznStartu = 2000;
}

TMNBazPG::~TMNBazPG()
{
    // The interface's relays in the model and the manager go silent with it;
    // the handlers above must not outlive the desk's parts.
    FIntf.reset();
    // The interlocking goes second, so that a handler called while the interface is being
    // destroyed still finds it.
    FMZG.reset();
}

// ---- Attaching ----

void TMNBazPG::Podlacz(TSRK* SRK, TLBL* LBL, TMKom* Kom)
{
    // Dropping the pointer here also makes the configuration steps below register their objects
    // without model elements.
    if (BezModelu != 0) SRK = nullptr;
    TIntfUZ& u = *FIntf;
    if (SRK != nullptr) u.PodlaczSRK(SRK, true);
    u.PodlaczLBL(LBL, true);
    u.PodlaczKom(Kom);
    FKonfigObiekty(SRK);
    u.ObjIndeksuj(-1);
    FKonfigBLin(SRK, LBL);
    // Indexed a second time to take in the block objects that FKonfigBLin has just added, before
    // the board is filled from the interface.
    u.ObjIndeksuj(-1);
    FKonfigTablicy();
}

void TMNBazPG::PodlaczLSSP(TLSSP* LSSP)
{
    FLSSP = LSSP;
    if (FLSSP == nullptr) return;
    FLSSP->DodajOdbiorce([this](TLSSP*, int32_t i, const TSSPStanUZK& s) { FStanSSP(i, s); });
    FPodlaczUzSSP();
}

// ---- The step ----

void TMNBazPG::Krok(int32_t dtSim, int32_t dtReal, double Czas)
{
    TMNBazP::Krok(dtSim, dtReal, Czas);
    FMZG->Krok(dtSim);
    FIntf->Krok(dtSim);
    // Without a crossing list the couplings have nothing to act on and their timers stand still.
    if (FLSSP != nullptr) FKrokUzSSP(dtSim);
    if (OdliczOstrzezenia(CzasPrzej, dtSim)) ZwolnijPrzyciski = true;
    // The detection is tested again when the time runs out, since a position may have been
    // reported meanwhile. The alarm is set on both elements of a pair, as in UsterkaZwr.
    OdliczKontrole(KontrZwr, dtSim, [this](int32_t n) {
        if (!FBrakKontroliZwr(n)) return;
        FMZG->UstawAlarmZW(n, true);
        FMZG->UstawAlarmZW(FMZG->FZWSprz(n), true);
    });
    // Counted in real time, unlike the timers above, and stopped at zero.
    OpoznStartu = std::max(0, OpoznStartu - dtReal);
}

// ---- Points ----

bool TMNBazPG::FWkOtwPlus(int32_t n) const { return FMZG->FWlascZW(n, "otwpl") == "1"; }

// The answer depends on the direction asked for and, for derailers, on which position is the open
// one, so it has to be worked out anew for each throw.
bool TMNBazPG::FKolejnoscPary(int32_t n, int32_t m, bool Plus) const
{
    return PierwszaWParze(n, FMZG->FTypZW(n) == 2, FWkOtwPlus(n), m, FMZG->FTypZW(m) == 2, FWkOtwPlus(m), Plus);
}

void TMNBazPG::FRzucZwr(int32_t x, bool Plus) { RzucZwrotnice(*FIntf, x, FMZG->FTypZW(x) == 2, Plus); }

// Each early return leaves both the commanded position and the field untouched. Once the tests
// pass, the commanded position is recorded for the element and its partner alike, but at most one
// field command is sent from here; the partner's follows from FUZKnZw.
void TMNBazPG::PrzestawZwr(int32_t n, bool Plus, bool Minus, bool DoPola, bool GdyZajety, bool Lokalnie)
{
    TMZG& m = *FMZG;
    TIntfUZ& u = *FIntf;
    const int32_t typ = m.FTypZW(n);
    // Other module types get -1 and are turned away below, as is an element whose NN group is
    // switched off.
    const int32_t nn = typ == 1 ? u.NNZwr(n) : typ == 2 ? u.NNWk(n) : -1;
    // Neither direction, or both at once, is not a request.
    if (Plus == Minus) return;
    const TMZGStanZW s = m.FStanZW(n);
    if (s.Trzym || s.SprzTrzym || nn < 0 || !u.NNWlaczone(nn)) return;
    // A local throw needs the element in an area, a desk throw needs it out of one.
    if ((s.Ln || s.Rm) != Lokalnie) return;
    if ((s.It.Zaj || s.SprzZaj) && !GdyZajety) return;
    const int32_t para = m.FZWSprz(n);
    m.UstawNastZW(n, Plus, Minus);
    if (para >= 0) m.UstawNastZW(para, Plus, Minus);
    // Without DoPola only the commanded positions change.
    if (!DoPola) return;
    int32_t x = n;
    // The command goes to the partner when it is first in order, or when this element already lies
    // as wanted. With n first for plus but already in plus, starting n would bring no movement
    // report to pass the throw on, so the partner is thrown directly.
    if (para >= 0 && (!FKolejnoscPary(n, para, Plus) || (Plus && s.PolP) || (Minus && s.PolM))) x = para;
    FRzucZwr(x, Plus);
}

void TMNBazPG::FPrzestawPartnera(int32_t n, int32_t m, bool Plus)
{
    // Only the first element of the pair passes the throw on; without this test the second one's
    // report would send a command back to the first.
    if (!FKolejnoscPary(n, m, Plus)) return;
    const TMZGStanZW s = FMZG->FStanZW(m);
    if (Plus ? !s.PolP : !s.PolM) FRzucZwr(m, Plus);
}

bool TMNBazPG::FBrakKontroliZwr(int32_t n) const
{
    const TMZG& m = *FMZG;
    if (n < 0 || n >= m.FLiczbaZW()) return false;
    const TMZGStanZW s = m.FStanZW(n);
    const bool brakN = !s.PolP && !s.PolM;
    const int32_t para = m.FZWSprz(n);
    // A missing position matters only under occupation. In a pair, occupation of either circuit
    // and a missing position of either element are enough: n lying in plus on a free circuit still
    // answers true if its partner is occupied and shows neither position.
    if (para < 0) return s.It.Zaj && brakN;
    const TMZGStanZW sp = m.FStanZW(para);
    return (s.It.Zaj || sp.It.Zaj) && (brakN || (!sp.PolP && !sp.PolM));
}

void TMNBazPG::FKontrolaZwr(int32_t n)
{
    // A repeated call starts the 500 ms again: with 120 ms left, the count returns to 500.
    if (FBrakKontroliZwr(n) && static_cast<std::size_t>(n) < KontrZwr.size()) KontrZwr[n] = 500;
}

void TMNBazPG::FUZKnZw(int32_t nz, bool pl, bool mi, bool Wykolejnica)
{
    TMZG& m = *FMZG;
    TIntfUZ& u = *FIntf;
    const int32_t para = m.FZWSprz(nz);
    // A derailer worked locally takes its reported position as the commanded one.
    if (Wykolejnica && (pl || mi) && m.FStanZW(nz).Ln) {
        m.UstawNastZW(nz, pl, mi);
        if (para >= 0) m.UstawNastZW(para, pl, mi);
    }
    // The position must be stored before the check below, which reads it back from the
    // interlocking.
    m.UstawPolozZW(nz, pl, mi);
    if (!(Wykolejnica ? u.WkWRuchu(nz) : u.ZwrWRuchu(nz)))
        FKontrolaZwr(nz);
    else if (para >= 0 && pl != mi)
        FPrzestawPartnera(nz, para, pl);
}

void TMNBazPG::FUZZmianaIt(int32_t nz, bool wolny, bool poWyzer)
{
    TMZG& m = *FMZG;
    TIntfUZ& u = *FIntf;
    // A circuit with a list of two values is a line-block section: the first is the block, the
    // second its section.
    if (u.ObjListaBLiczba(uzIt, nz) == 2) {
        const int32_t blok = u.ObjListaB(uzIt, nz, 0), odc = u.ObjListaB(uzIt, nz, 1);
        if (blok >= 0 && odc >= 0) u.BLNadajFlage(blok, odc, wolny);
    }
    // Block sections are numbered from the schema's circuit count upwards, so their reports stop
    // at the block and have no circuit in the interlocking.
    if (nz >= 0 && nz < m.FLiczbaIt()) {
        m.UstawStanIt(nz, !wolny, poWyzer);
        m.UstawAwIt(nz, 2, u.ItFlaga(nz));
    }
    // Only occupation can start the supervision; a freed circuit does not cancel a running timer,
    // whose test at expiry decides.
    if (wolny) return;
    for (int32_t n = 0; n < m.FLiczbaZW(); ++n)
        if (m.FItZW(n) == nz) FKontrolaZwr(n);
}

void TMNBazPG::UsterkaZwr(const std::string& Nazwa, bool on)
{
    // The object's number is also the module's index, so the result of either search serves the
    // interlocking directly.
    int32_t n = FIntf->ObjZnajdz(uzZwr, Nazwa);
    if (n < 0) n = FIntf->ObjZnajdz(uzWk, Nazwa);
    if (n < 0) return;
    if (!on && FBrakKontroliZwr(n)) return;
    FMZG->UstawAlarmZW(n, on);
    FMZG->UstawAlarmZW(FMZG->FZWSprz(n), on);
}

void TMNBazPG::FTablUstawBN(int32_t n, bool wl)
{
    TMZG& m = *FMZG;
    TIntfUZ& u = *FIntf;
    // A pair shares its key setting; a missing partner comes as -1 and is skipped.
    for (int32_t x : {n, m.FZWSprz(n)})
        if (x >= 0 && (m.FTypZW(x) == 1 || m.FTypZW(x) == 2)) KluczZwrotnicy(u, x, m.FTypZW(x) == 2, wl);
}

// ---- Saved state ----

void TMNBazPG::FBazPGZapis(TStream& Strumien)
{
    // FCzytajStan must read these values in exactly this order. Array lengths are not written, so
    // the reading desk must already have the same schema and the same crossing couplings.
    StreamWriteInt(Strumien, BezModelu);
    StreamWriteBool(Strumien, ZwolnijPrzyciski);
    PulpitNast().ZapisStanu(Strumien);
    FMZG->ZapisStanu(Strumien);
    FIntf->ZapisStanu(Strumien);
    for (const TAlarmyBloku& s : StanBL) {
        StreamWriteBool(Strumien, s.DzwBP);
        StreamWriteBool(Strumien, s.Dzw);
        StreamWriteBool(Strumien, s.Przetw);
    }
    for (int32_t c : CzasPrzej) StreamWriteInt(Strumien, c);
    for (int32_t c : KontrZwr) StreamWriteInt(Strumien, c);
    for (const TUzSSP& r : UzSSP) {
        // Only the changing values of a coupling are kept; its module, system, track and command
        // come from the configuration.
        for (bool b : {r.WeA, r.WeB, r.WeC, r.Ostrzega, r.Usterka}) StreamWriteBool(Strumien, b);
        StreamWriteInt(Strumien, r.CzasCzujn);
        StreamWriteInt(Strumien, r.CzasOstrz);
    }
}

bool TMNBazPG::FBazPGOdczyt(TStream& Strumien)
{
    // The desk's own record is kept and read back when the new one is
    // refused, so that a refusal leaves the desk, its interlocking and its
    // interface as they were.
    TMemoryStream przed;
    FBazPGZapis(przed);
    bool wczytany = false;
    try {
        wczytany = FCzytajStan(Strumien);
        if (!wczytany) {
            // Writing left the position at the end of the copy, so it is rewound before the old
            // state is read.
            przed.SetPosition(0);
            FCzytajStan(przed);
        }
    } catch (const std::exception&) {
        przed.SetPosition(0);
        // A failed restore is only logged, so that the caller still gets the one documented error.
        try {
            FCzytajStan(przed);
        } catch (const std::exception& e) {
            Log("ORVA-KT", std::string("ERR! Nie można przywrócić stanu sprzed odczytu: ") + e.what());
        }
        throw EORVAError("TMNBazPG.FBazPGOdczyt: błąd odczytu stanu");
    }
    return wczytany;
}

bool TMNBazPG::FCzytajStan(TStream& Strumien)
{
    // Values land in the desk at once. If the interface refuses, the flags, the desk control and
    // the interlocking have already been replaced, which is why FBazPGOdczyt keeps a copy.
    StreamReadInt(Strumien, BezModelu);
    StreamReadBool(Strumien, ZwolnijPrzyciski);
    if (!PulpitNast().OdczytStanu(Strumien)) return false;
    if (!FMZG->OdczytStanu(Strumien)) return false;
    if (!FIntf->OdczytStanu(Strumien)) return false;
    for (TAlarmyBloku& s : StanBL) {
        StreamReadBool(Strumien, s.DzwBP);
        StreamReadBool(Strumien, s.Dzw);
        StreamReadBool(Strumien, s.Przetw);
    }
    for (int32_t& c : CzasPrzej) StreamReadInt(Strumien, c);
    for (int32_t& c : KontrZwr) StreamReadInt(Strumien, c);
    for (TUzSSP& r : UzSSP) {
        for (bool* b : {&r.WeA, &r.WeB, &r.WeC, &r.Ostrzega, &r.Usterka}) StreamReadBool(Strumien, *b);
        StreamReadInt(Strumien, r.CzasCzujn);
        StreamReadInt(Strumien, r.CzasOstrz);
    }
    return true;
}
