// The screen-desk base: what it owns and binds, linking, the points and
// derailer throws with their pair order and the field's reports, the
// detection result, the signals from the field, the signal features, the
// fault menu and the saved state.

#include "desks/workstation/baza_g.h"

#include <algorithm>

#include "core/state_fields.h"
#include "desks/relay/linie_pulpitu.h"
#include "field/tlbl.h"
#include "station/srk.h"

TMNBazG::TMNBazG()
    : FMZG(std::make_unique<TMZG>()), FIntf(std::make_unique<TIntfUZ>()), FTablNast(std::make_unique<TTablNast>())
{
    FTablNast->OnUstawBN = [this](TTablNast*, int32_t n, bool wl) { TNOnUstawBN(n, wl); };
    FTablNast->OnUstawNN = [this](TTablNast*, int32_t n, bool wl) {
        if (wl)
            FIntf->NNWlacz(n);
        else
            FIntf->NNWylacz(n);
    };

    TMZG& m = *FMZG;
    m.OnSterSygn = [this](TMZG*, int32_t n, int32_t v1, int32_t v2, bool w19, bool w20, bool w24) {
        SterujSygnalem(*FIntf, n, v1, v2, w19, w20, w24);
    };
    m.OnSterSygnSz = [this](TMZG*, int32_t n, bool sz, bool w24sz) { FIntf->UstawSz(n, sz, w24sz, 0); };
    m.OnSterPrzebZW = [this](TMZG*, int32_t n, bool plus, bool minus) { PrzestawZW(n, plus, minus, true, false); };
    m.OnBLinStw = [this](TMZG*, int32_t n) { FIntf->BLZwolnienieIt1(n, FKoniecBL(n)); };
    m.OnBLinZmianaZajOdc = [this](TMZG*, int32_t n, bool zaj) { FIntf->BLUstawIt(n, FKoniecBL(n), !zaj); };
    m.DodajOnZmianaBLin([this](TMZG*, int32_t n, TMZGStanBLin s) { MZGOnZmianaBLin(n, s); });
    m.OnZmianaUzal = [this](TMZG*, int32_t n, int32_t nn, TMZGStanUzal s) { MZGOnZmianaUzal(n, nn, s); };

    TIntfUZ& u = *FIntf;
    u.OnKnZw = [this](TIntfUZ*, int32_t nz, bool pl, bool mi) { IntfOnKnZW(nz, pl, mi, false); };
    u.OnKnWk = [this](TIntfUZ*, int32_t nz, bool pl, bool mi) { IntfOnKnZW(nz, pl, mi, true); };
    u.OnKnSygnSw = [this](TIntfUZ*, int32_t nz, const TSRKStanSygSw& s) { IntfOnKnSygnSw(nz, s); };
    u.OnZmianaIt = [this](TIntfUZ*, int32_t nz, bool wolny, bool zer) { IntfOnZmianaIt(nz, wolny, zer); };
    u.OnSygP = [this](TIntfUZ*, int32_t nz, int32_t k, int32_t s) { SygnalLinii(*FIntf, nz, 2 * k + 1, s, false); };
    u.OnSygN = [this](TIntfUZ*, int32_t nz, int32_t k, int32_t s) { SygnalLinii(*FIntf, nz, 2 * k + 2, s, false); };
    u.OnPowtSygnal = [this](TIntfUZ*, int32_t nz, int32_t s) { SygnalLinii(*FIntf, nz, -1, s, true); };
    u.OnZmObwS1 = [this](TIntfUZ*, int32_t nz, int32_t ns) { IntfOnZmObwS1(nz, ns); };
    // The line's telegrams mean nothing to a workstation.
    u.OnTxLinia1 = [](TIntfUZ*, int32_t, int32_t, uint16_t) {};
    u.OnPrzejKn = [this](TIntfUZ*, int32_t n, bool zmk, bool otw) {
        FMZG->UstawPrzej(FMZG->FNrPrzej(FIntf->PrzejNazwa(n)), zmk, otw);
    };
}

TMNBazG::~TMNBazG()
{
    // The interface's relays in the station model and the manager fall
    // silent with it; the handlers above must not outlive the parts.
    FIntf.reset();
    FMZG.reset();
}

// ---- Linking ----

void TMNBazG::Podlacz(TSRK* SRK, TLBL* LBL, TMKom* Kom)
{
    TIntfUZ& u = *FIntf;
    if (SRK != nullptr) u.PodlaczSRK(SRK, true);
    u.PodlaczLBL(LBL, true);
    u.PodlaczKom(Kom);
    FRejestrujObiekty(SRK);
    u.ObjIndeksuj(-1);
    FRejestrujBlokady(SRK, LBL);
    u.ObjIndeksuj(-1);
    FUtworzTablNast();
}

void TMNBazG::PodlaczLSSP(TLSSP* Lista)
{
    FLSSP = Lista;
    if (FLSSP == nullptr) return;
    FLSSP->DodajOdbiorce([this](TLSSP*, int32_t k, const TSSPStanUZK& s) { LSSPOnZmianaUZK(k, s); });
    UtworzUzSSP();
}

int32_t TMNBazG::FKoniecBL(int32_t nz) const { return FIntf->ObjListaB(uzBlokada, nz, 0); }

// ---- Points and derailers ----

bool TMNBazG::WkOtwPl(int32_t x) const { return FMZG->FWlascZW(x, "otwpl") == "1"; }

bool TMNBazG::ZWPierwszy(int32_t a, int32_t b, bool Plus) const
{
    const TMZG& m = *FMZG;
    return PierwszaWParze(a, m.FTypZW(a) == 2, WkOtwPl(a), b, m.FTypZW(b) == 2, WkOtwPl(b), Plus);
}

void TMNBazG::FRzuc(int32_t x, bool Plus) { RzucZwrotnice(*FIntf, x, FMZG->FTypZW(x) == 2, Plus); }

void TMNBazG::PrzestawZW(int32_t n, bool Plus, bool Minus, bool Wyslij, bool Wymus)
{
    TMZG& m = *FMZG;
    TIntfUZ& u = *FIntf;
    // A switch without a group counts as switched off.
    const int32_t typ = m.FTypZW(n);
    const int32_t nn = typ == 1 ? u.NNZwr(n) : typ == 2 ? u.NNWk(n) : -1;
    if (Plus == Minus || nn < 0 || !u.NNWlaczone(nn)) return;
    const TMZGStanZW s = m.FStanZW(n);
    if (s.Trzym || s.SprzTrzym) return;
    if ((s.It.Zaj || s.SprzZaj) && !Wymus) return;
    const int32_t k = m.FZWSprz(n);
    m.UstawNastZW(n, Plus, Minus);
    if (k >= 0) m.UstawNastZW(k, Plus, Minus);
    if (!Wyslij) return;
    int32_t x = n;
    if (k >= 0) {
        // The one that goes first moves; when it stands there already its
        // partner does.
        if (!ZWPierwszy(n, k, Plus) || (Plus ? s.PolP : s.PolM)) x = k;
    }
    FRzuc(x, Plus);
}

void TMNBazG::PrzestawSprz(int32_t a, int32_t b, bool Plus)
{
    if (!ZWPierwszy(a, b, Plus)) return;
    const TMZGStanZW s = FMZG->FStanZW(b);
    if (!(Plus ? s.PolP : s.PolM)) FRzuc(b, Plus);
}

void TMNBazG::IntfOnKnZW(int32_t nz, bool pl, bool mi, bool Wykolejnica)
{
    TMZG& m = *FMZG;
    TIntfUZ& u = *FIntf;
    m.UstawPolozZW(nz, pl, mi);
    const int32_t k = m.FZWSprz(nz);
    if (Wykolejnica ? u.WkWRuchu(nz) : u.ZwrWRuchu(nz)) {
        if (k >= 0 && pl != mi) PrzestawSprz(nz, k, pl);
        return;
    }
    // No end position while nothing moves and a train stands on it: trailed.
    const TMZGStanZW s = m.FStanZW(nz);
    if (!pl && !mi && (s.It.Zaj || s.SprzZaj)) {
        m.UstawAlarmZW(nz, true);
        m.UstawAlarmZW(k, true);
    }
}

void TMNBazG::UstalKontrZW(int32_t n, TMZGStanZW& Stan)
{
    bool plus = false, minus = false;
    UstalKontroleZW(*FMZG, n, Stan, plus, minus);
    // The record is the caller's copy of the element's state: it takes the
    // result as the element now holds it. The interlocking reports a change
    // a handler makes to the element it is handling only with the element's
    // next change, so without this a switch reaching its end position would
    // be shown as lost until something else moved it.
    Stan.KnP = plus;
    Stan.KnM = minus;
    if (plus || minus) Stan.BrakKn = false;
}

void TMNBazG::TNOnUstawBN(int32_t n, bool wl)
{
    TMZG& m = *FMZG;
    for (int32_t x : {n, m.FZWSprz(n)}) {
        const int32_t typ = m.FTypZW(x);
        if (typ == 1 || typ == 2) KluczZwrotnicy(*FIntf, x, typ == 2, wl);
    }
}

void TMNBazG::UsterkaZwr(const std::string& Nazwa, bool on)
{
    int32_t n = FIntf->ObjZnajdz(uzZwr, Nazwa);
    if (n < 0) n = FIntf->ObjZnajdz(uzWk, Nazwa);
    if (n < 0) return;
    FMZG->UstawAlarmZW(n, on);
    FMZG->UstawAlarmZW(FMZG->FZWSprz(n), on);
}

// ---- Track circuits, line blocks and signals ----

void TMNBazG::IntfOnZmianaIt(int32_t nz, bool Wolny, bool Zer)
{
    TIntfUZ& u = *FIntf;
    const int32_t blok = u.ObjListaB(uzIt, nz, 0), odc = u.ObjListaB(uzIt, nz, 1);
    if (blok >= 0 && odc >= 0) u.BLNadajFlage(blok, odc, Wolny);
    if (nz >= 0 && nz < FMZG->FLiczbaIt()) FMZG->UstawStanIt(nz, !Wolny, Zer);
}

void TMNBazG::MZGOnZmianaBLin(int32_t n, const TMZGStanBLin& Stan)
{
    TBLStanToru wj, wyj;
    StanyToruBloku(Stan, wj, wyj);
    const int32_t koniec = FKoniecBL(n);
    FIntf->BLUstawStanToru1(n, koniec, wj);
    FIntf->BLUstawStanToru2(n, koniec, wyj);
}

void TMNBazG::IntfOnZmObwS1(int32_t nz, int32_t ns) { ZmianaObwoduBloku(*FIntf, *FMZG, nz, ns, FKoniecBL(nz)); }

void TMNBazG::IntfOnKnSygnSw(int32_t nz, const TSRKStanSygSw& Lampy)
{
    TIntfUZ& u = *FIntf;
    // A signal of an automatic-block section tells the line its classes.
    const int32_t blok = u.ObjListaB(uzSygnSw, nz, 0), odc = u.ObjListaB(uzSygnSw, nz, 1);
    if (blok >= 0 && odc >= 0) {
        if (u.ObjListaB(uzSygnSw, nz, 2) == 1)
            u.BLUstawOdstep(blok, odc, Lampy.Stoj, Lampy.SamoP, Lampy.SamoZ);
        else
            u.BLUstawOdstep2(blok, odc, Lampy.Stoj, Lampy.SamoP, Lampy.SamoZ);
    }
    TMZG& m = *FMZG;
    if (nz < 0 || nz >= m.FLiczbaSygn()) return;
    m.UstawSygnZewn(nz, Lampy.BialeMig);
    m.UstawSygnWysw(nz, KodSygnaluPola(Lampy, m.FSygnToSp(nz)));
}

TCechySygn TMNBazG::CechySygn(const std::string& Nazwa) const
{
    TCechySygn c;
    const int32_t nz = FIntf->ObjZnajdzPL(uzSygnSw, Nazwa);
    if (nz < 0) return c;
    const TMZGSygn s = FMZG->FSygn(nz);
    c.P = s.P;
    c.M = s.M;
    c.Sz = s.Sz;
    c.SzW24 = s.Sz && s.W24;
    c.Kp = s.Kp;
    c.Km = s.Km;
    c.Sm = FMZG->FWlascSygn(nz, "sm") == "1";
    return c;
}

// ---- Saved state ----

namespace {

// The records' flags and timers in order, for both directions.
template <class TPola>
void PolaUzSSP(TPola& P, std::vector<TMNBazGUzSSP>& Rekordy)
{
    for (TMNBazGUzSSP& r : Rekordy) {
        for (bool* b : {&r.B12, &r.B8, &r.B15, &r.Ostrz, &r.Usterka}) P.B(*b);
        P.I32(r.TCzuj);
        P.I32(r.TZamk);
    }
}

}  // namespace

void TMNBazG::ZapisStanu(TStream& Strumien)
{
    FMZG->ZapisStanu(Strumien);
    FIntf->ZapisStanu(Strumien);
    StreamWriteInt(Strumien, Rezerwa);
    TZapisPol z(Strumien);
    PolaUzSSP(z, UzSSP);
}

bool TMNBazG::OdczytStanu(TStream& Strumien)
{
    if (!FMZG->OdczytStanu(Strumien)) return false;
    if (!FIntf->OdczytStanu(Strumien)) return false;
    // The records are read into copies and taken over only when whole.
    int32_t rezerwa = 0;
    std::vector<TMNBazGUzSSP> kopia = UzSSP;
    try {
        StreamReadInt(Strumien, rezerwa);
        TOdczytPol o(Strumien);
        PolaUzSSP(o, kopia);
    } catch (const std::exception&) {
        return false;
    }
    Rezerwa = rezerwa;
    UzSSP = std::move(kopia);
    TMZG& m = *FMZG;
    TIntfUZ& u = *FIntf;
    for (int32_t i = 0; i < m.FLiczbaZW(); ++i) {
        if (m.FTypZW(i) == 1) FTablNast->UstawKlucz(i, u.ZwrOdmknieta(i));
        if (m.FTypZW(i) == 2) FTablNast->UstawKlucz(i, u.WkOdmkniete(i));
    }
    for (int32_t k = 0; k < u.ObjLiczba(uzNN); ++k) {
        const int32_t nz = u.ObjNr(uzNN, k);
        FTablNast->UstawStan(nz, u.NNWlaczone(nz));
    }
    return true;
}

void PrzeszukajKonceTras(TMZG& m, int32_t StartModul, const std::function<void(int32_t Modul)>& Koniec)
{
    // Per module: 0 unseen, 1 to expand, 2 done; shared by both passes.
    std::vector<uint8_t> Stan(static_cast<std::size_t>(std::max(0, m.FLiczbaModulow())), 0);
    for (int32_t Przebieg = 0; Przebieg < 2; ++Przebieg) {
        const bool Man = Przebieg == 1;
        for (;;) {
            int32_t Rozwijany = -1;
            for (std::size_t i = 0; i < Stan.size(); ++i)
                if (Stan[i] == 1) {
                    Rozwijany = static_cast<int32_t>(i);
                    break;
                }
            TOUArrayOfInteger Konce;
            if (Rozwijany >= 0) {
                m.FSygnKonc(Rozwijany, Man, Konce, false);
                Stan[static_cast<std::size_t>(Rozwijany)] = 2;
            } else {
                m.FSygnKonc(StartModul, Man, Konce, false);
            }
            bool Nowe = false;
            for (int32_t k : Konce) {
                if (k >= 0 && static_cast<std::size_t>(k) < Stan.size() && Stan[static_cast<std::size_t>(k)] == 0) {
                    const bool Dalej = Man || (m.FTypModulu(k) == 1 && m.FSygn(m.FNrWTypie(k)).Pbz);
                    Stan[static_cast<std::size_t>(k)] = Dalej ? 1 : 2;
                    Nowe = Nowe || Dalej;
                }
                Koniec(k);
            }
            if (!Nowe && std::find(Stan.begin(), Stan.end(), 1) == Stan.end()) break;
        }
    }
}
