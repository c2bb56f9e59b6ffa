// Station model: switches, derailers, signal names and NN groups addressed by
// index. Getters answer a bad index with a neutral value and setters ignore
// it; the operations on a coupled pair of switches or derailers act on the
// member with the lower index, which holds the state of the whole pair.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "station/srk.h"

namespace {

// Index of the leading member of element n's pair; -1 for a bad index.
template <class T>
int32_t IndeksProwadzacego(const TSRKTablica<T>& Tablica, int32_t n)
{
    const T* e = Element(Tablica, n);
    return e == nullptr ? -1 : TSRK::FPierwszyZPary(n, e->NrPow);
}

// The leading member of element n's pair; nullptr for a bad index.
template <class T>
T* Prowadzacy(const TSRKTablica<T>& Tablica, int32_t n)
{
    return Element(Tablica, IndeksProwadzacego(Tablica, n));
}

// Element n is the member of a pair with the higher index.
template <class T>
bool DrugiZPary(const TSRKTablica<T>& Tablica, int32_t n)
{
    return IndeksProwadzacego(Tablica, n) != n && Element(Tablica, n) != nullptr;
}

// 0 hand-operated, 1 electric without an NN group, 2 electric with one.
uint8_t RodzajNapedu(int32_t NrNN)
{
    if (NrNN == -2) return 0;
    if (NrNN == -1) return 1;
    if (NrNN >= 0) return 2;
    return 255;
}

// The name of a pair of switches: names a and b of equal length that differ
// only in a last letter "a"/"b" or "c"/"d" give the common stem with "ab" or
// "cd"; names of different length give the shorter one.
std::string NazwaPary(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty() || a.size() != b.size()) return b.size() < a.size() ? b : a;
    std::string konc{a.back(), b.back()};
    if (konc == "ba") konc = "ab";
    if (konc == "dc") konc = "cd";
    if ((konc == "ab" || konc == "cd") && a.compare(0, a.size() - 1, b, 0, b.size() - 1) == 0)
        return a.substr(0, a.size() - 1) + konc;
    return a;
}

// The lock of a switch or derailer L (the leading member): the drive of a
// group-powered element is locked and a pending electric run is cancelled.
// True when a running drive was stopped.
template <class E>
bool Zamknij(E& L)
{
    if (L.NrNN < 0) return false;
    L.Odmknieta = false;
    if (L.Rozkaz != BrakRozkazu && !L.Korbowanie) {
        L.Rozkaz = BrakRozkazu;
        return L.Nastawiana;
    }
    return false;
}

// End-position tests of a switch or derailer whose plus end lies at position
// Plus (0 or 1) and minus end at 1 - Plus; KuPlus / KuMinus are its command
// flags towards those ends.
struct TKrance {
    float Plus;
    bool KuPlus;
    bool KuMinus;
};

template <class E>
bool WKrancu(const E& L, float Kraniec, bool Ku, bool Od)
{
    if (L.OpoznKontroli != 0 || L.Pol != Kraniec) return false;
    if (!L.UszMech && Ku && !Od && L.Rozkaz == BrakRozkazu) return true;
    return L.NrNN < 0;
}

TKrance KranceZwr(const TSRKZwr& Z)
{
    return {0.0f, Z.NastPlus, Z.NastMinus};
}

// For a derailer opened at 1 the plus end is 1.0 and NastMinus (towards 1.0)
// is the command towards plus.
TKrance KranceWk(const TSRKWk& W)
{
    if (W.OtwPl) return {1.0f, W.NastMinus, W.NastPlus};
    return {0.0f, W.NastPlus, W.NastMinus};
}

template <class E>
bool Nieustalona(const E& L, bool WPlus, bool WMinus)
{
    return L.NrNN >= 0 && L.CzasPracy == 10000 && !WPlus && !WMinus;
}

// The end-position tests of a switch whose leading member is L (false for
// none): the blades at an end, with the end's control, and the drive's
// end position.
bool ZwrPlus(const TSRKZwr* L)
{
    return L != nullptr && L->Pol == 0.0f;
}

bool ZwrMinus(const TSRKZwr* L)
{
    return L != nullptr && L->Pol == 1.0f;
}

bool ZwrKontrolaPlus(const TSRKZwr* L)
{
    return L != nullptr && L->Pol == 0.0f && !L->UszBrakKontrPlus && !L->UszChwBrakKontr;
}

bool ZwrKontrolaMinus(const TSRKZwr* L)
{
    return L != nullptr && L->Pol == 1.0f && !L->UszBrakKontrMinus && !L->UszChwBrakKontr;
}

bool ZwrWPlus(const TSRKZwr* L)
{
    if (L == nullptr) return false;
    const TKrance k = KranceZwr(*L);
    return WKrancu(*L, k.Plus, k.KuPlus, k.KuMinus);
}

bool ZwrWMinus(const TSRKZwr* L)
{
    if (L == nullptr) return false;
    const TKrance k = KranceZwr(*L);
    return WKrancu(*L, 1.0f - k.Plus, k.KuMinus, k.KuPlus);
}

bool ZwrNieustalona(const TSRKZwr* L)
{
    return L != nullptr && Nieustalona(*L, ZwrWPlus(L), ZwrWMinus(L));
}

// Throw of derailer L to its plus end (DoPlusa) or minus end.
void NastawWk(TSRKWk& L, bool DoPlusa)
{
    // The target position: plus is 1.0 for a derailer opened at 1.
    const uint8_t cel = L.OtwPl == DoPlusa ? 1 : 0;
    if (L.NrNN < 0) {
        // Hand-operated: the command is taken at once unless restricted,
        // and the throw is under way from the command on (as for points).
        if (L.Rozkaz == cel || L.RecznaP || L.RecznaM) return;
        L.Rozkaz = cel;
        L.Nastawiana = true;
        return;
    }
    // NastMinus is the command towards 1.0, NastPlus towards 0.0. The end
    // being left is reported anew by the next step.
    L.NastMinus = cel == 1;
    L.NastPlus = cel == 0;
    if (DoPlusa) {
        L.JestKontrPlus = false;
        L.JestPlus = false;
    } else {
        L.JestKontrMinus = false;
        L.JestMinus = false;
    }
    L.Nastawiana = true;
    const bool wCelu = cel == 1 ? !(L.Pol < 1.0f) : !(L.Pol > 0.0f);
    if (L.Korbowanie || !L.Odmknieta || wCelu) return;
    const TKrance k = KranceWk(L);
    const bool wKrancu =
        DoPlusa ? WKrancu(L, k.Plus, k.KuPlus, k.KuMinus) : WKrancu(L, 1.0f - k.Plus, k.KuMinus, k.KuPlus);
    if (L.Rozkaz != cel && !wKrancu) L.OpoznStartu = 150;
    L.Rozkaz = cel;
}

// Hand crank of a group-powered derailer L towards its plus or minus end.
void KorbujWk(TSRKWk& L, bool DoPlusa)
{
    const uint8_t cel = L.OtwPl == DoPlusa ? 1 : 0;
    const bool wCelu = cel == 1 ? !(L.Pol < 1.0f) : !(L.Pol > 0.0f);
    if (wCelu || L.UszMech || (L.Rozkaz != BrakRozkazu && !L.Korbowanie) || L.NrNN < 0) return;
    L.Rozkaz = cel;
    L.Korbowanie = true;
}

// Recolours the first placed symbol bound to element n by the kind text
// Rodzaj: its "ln" fill is yellow while local operation is on, else the
// background. A symbol whose definition is missing from the list keeps its
// colours.
void KolorujLn(const TSRKTablica<TSRKSymb>& Symbole, TSRKRysListaSymb* Lista, const std::string& Rodzaj,
               int32_t n, bool Ln)
{
    for (const auto& s : Symbole) {
        if (s->RodzajPowiaz != Rodzaj || s->NrPowiaz != n) continue;
        const TSRKRysSymb* def = Lista == nullptr ? nullptr : Lista->ObjByID(s->NrSymb);
        if (def != nullptr) def->UstawKolorPedzla(s->Stan, "ln", Ln ? 0xFFFF : KolorTlo, KolorBrak2, 1.0f, 0.0f);
        return;
    }
}

// Switches NN group n on or off, reporting a change.
void PrzelaczNN(TSRK& Model, int32_t n, bool Wlacz)
{
    TSRKNN* g = Element(Model.FNN, n);
    if (g == nullptr || g->Wlaczone == Wlacz) return;
    g->Wlaczone = Wlacz;
    Model.FWywolajOnZmianaNN(n, Wlacz);
}

}  // namespace

int32_t TSRK::FPierwszyZPary(int32_t n, int32_t Partner)
{
    return Partner >= 0 && Partner < n ? Partner : n;
}

// ---- Switches ----

int32_t TSRK::LiczbaZwr() const
{
    return Ile(FZwr);
}

std::string TSRK::NazwaZwr(int32_t n) const
{
    const auto* z = Element(FZwr, n);
    if (z == nullptr) return std::string();
    const auto* p = Element(FZwr, z->NrPow);
    if (p == nullptr) return z->Nazwa;
    return NazwaPary(z->Nazwa, p->Nazwa);
}

std::string TSRK::Nazwa2Zwr(int32_t n) const
{
    const auto* z = Element(FZwr, n);
    if (z == nullptr) return std::string();
    const auto* p = Element(FZwr, z->NrPow);
    if (p == nullptr) return z->Nazwa2;
    return NazwaPary(z->Nazwa2, p->Nazwa2);
}

int32_t TSRK::NrItZwr(int32_t n) const
{
    const auto* z = Element(FZwr, n);
    return z == nullptr ? -1 : z->NrIt;
}

bool TSRK::ZwrDrugiZPary(int32_t n) const
{
    return DrugiZPary(FZwr, n);
}

uint8_t TSRK::RodzajNapeduZwr(int32_t n) const
{
    const auto* L = Prowadzacy(FZwr, n);
    return L == nullptr ? 255 : RodzajNapedu(L->NrNN);
}

int32_t TSRK::NrNNZwr(int32_t n) const
{
    const auto* z = Element(FZwr, n);
    return z != nullptr && z->NrNN >= 0 ? z->NrNN : -1;
}

bool TSRK::ZwrWRuchu(int32_t n) const
{
    const auto* L = Prowadzacy(FZwr, n);
    return L != nullptr && L->Nastawiana;
}

void TSRK::ZamknijZwr(int32_t n)
{
    auto* L = Prowadzacy(FZwr, n);
    if (L != nullptr && Zamknij(*L) && OnStopZw) OnStopZw(this, IndeksProwadzacego(FZwr, n));
}

void TSRK::OdmknijZwr(int32_t n)
{
    if (auto* L = Prowadzacy(FZwr, n)) L->Odmknieta = true;
}

bool TSRK::ZwrOdmknieta(int32_t n) const
{
    const auto* L = Prowadzacy(FZwr, n);
    return L != nullptr && L->Odmknieta;
}

void TSRK::ZablokujIglice(int32_t n)
{
    auto* L = Prowadzacy(FZwr, n);
    if (L == nullptr) return;
    if (L->Pol < 0.5f)
        L->LimitPlus = 0.7f;
    else
        L->LimitMinus = 0.7f;
}

void TSRK::OdblokujIglice(int32_t n)
{
    auto* L = Prowadzacy(FZwr, n);
    if (L == nullptr) return;
    L->LimitPlus = 1.0f;
    L->LimitMinus = 1.0f;
}

void TSRK::UstawBrakPracyNapeduZwr(int32_t n, bool on)
{
    if (auto* L = Prowadzacy(FZwr, n)) L->UszBrakPracy = on;
}

void TSRK::UstawUszkMechZwr(int32_t n, bool on)
{
    if (auto* L = Prowadzacy(FZwr, n)) L->UszMech = on;
}

void TSRK::UstawBrakKontrPlusZwr(int32_t n, bool on)
{
    if (auto* L = Prowadzacy(FZwr, n)) L->UszBrakKontrPlus = on;
}

void TSRK::UstawBrakKontrMinusZwr(int32_t n, bool on)
{
    if (auto* L = Prowadzacy(FZwr, n)) L->UszBrakKontrMinus = on;
}

void TSRK::UstawChwBrakKontrZwr(int32_t n, bool on)
{
    if (auto* L = Prowadzacy(FZwr, n)) L->UszChwBrakKontr = on;
}

bool TSRK::FZwrWPlus(int32_t n) const
{
    return ZwrWPlus(Prowadzacy(FZwr, n));
}

bool TSRK::FZwrWMinus(int32_t n) const
{
    return ZwrWMinus(Prowadzacy(FZwr, n));
}

bool TSRK::FZwrNieustalona(int32_t n) const
{
    return ZwrNieustalona(Prowadzacy(FZwr, n));
}

bool TSRK::FZwrKontrolaPlus(int32_t n) const
{
    return ZwrKontrolaPlus(Prowadzacy(FZwr, n));
}

bool TSRK::FZwrKontrolaMinus(int32_t n) const
{
    return ZwrKontrolaMinus(Prowadzacy(FZwr, n));
}

bool TSRK::FZwrPlus(int32_t n) const
{
    return ZwrPlus(Prowadzacy(FZwr, n));
}

bool TSRK::FZwrMinus(int32_t n) const
{
    return ZwrMinus(Prowadzacy(FZwr, n));
}

void TSRK::UstawLnZwr(int32_t n, bool ln)
{
    auto* z = Element(FZwr, n);
    if (z == nullptr) return;
    z->Ln = ln ? 1 : 0;
    KolorujLn(FSymb, FSymbole.get(), "LnZwr", n, ln);
}

uint8_t TSRK::LnZwr(int32_t n) const
{
    const auto* z = Element(FZwr, n);
    return z != nullptr && z->Ln != 0 ? 1 : 0;
}

bool TSRK::ZwrRp(int32_t n) const
{
    const auto* z = Element(FZwr, n);
    return z != nullptr && z->RecznaP;
}

bool TSRK::ZwrRm(int32_t n) const
{
    const auto* z = Element(FZwr, n);
    return z != nullptr && z->RecznaM;
}

// ---- Derailers ----

int32_t TSRK::LiczbaWk() const
{
    return Ile(FWk);
}

std::string TSRK::NazwaWk(int32_t n) const
{
    const auto* w = Element(FWk, n);
    return w == nullptr ? std::string() : w->Nazwa;
}

std::string TSRK::Nazwa2Wk(int32_t n) const
{
    const auto* w = Element(FWk, n);
    return w == nullptr ? std::string() : w->Nazwa2;
}

int32_t TSRK::NrItWk(int32_t n) const
{
    const auto* w = Element(FWk, n);
    if (w == nullptr) return -1;
    // A derailer on a switch branch lies in the switch's section.
    if (w->PolOdc.Rodzaj == 2 || w->PolOdc.Rodzaj == 3) {
        const auto* z = Element(FZwr, w->PolOdc.Nr);
        return z == nullptr ? -1 : z->NrIt;
    }
    const auto* o = Element(FOdc, w->PolOdc.Nr);
    return o == nullptr ? -1 : o->NrIt;
}

bool TSRK::WkDrugiZPary(int32_t n) const
{
    return DrugiZPary(FWk, n);
}

void TSRK::NastawWkPlus(int32_t n)
{
    if (TSRKWk* L = Prowadzacy(FWk, n)) NastawWk(*L, true);
}

void TSRK::NastawWkMinus(int32_t n)
{
    if (TSRKWk* L = Prowadzacy(FWk, n)) NastawWk(*L, false);
}

void TSRK::KorbujWkPlus(int32_t n)
{
    if (TSRKWk* L = Prowadzacy(FWk, n)) KorbujWk(*L, true);
}

void TSRK::KorbujWkMinus(int32_t n)
{
    if (TSRKWk* L = Prowadzacy(FWk, n)) KorbujWk(*L, false);
}

bool TSRK::WkWRuchu(int32_t n) const
{
    const auto* L = Prowadzacy(FWk, n);
    return L != nullptr && L->Nastawiana;
}

uint8_t TSRK::RodzajNapeduWk(int32_t n) const
{
    const auto* L = Prowadzacy(FWk, n);
    return L == nullptr ? 255 : RodzajNapedu(L->NrNN);
}

int32_t TSRK::NrNNWk(int32_t n) const
{
    const auto* w = Element(FWk, n);
    return w != nullptr && w->NrNN >= 0 ? w->NrNN : -1;
}

void TSRK::ZamknijWk(int32_t n)
{
    auto* L = Prowadzacy(FWk, n);
    if (L != nullptr && Zamknij(*L) && OnStopWk) OnStopWk(this, IndeksProwadzacego(FWk, n));
}

void TSRK::OdmknijWk(int32_t n)
{
    if (auto* L = Prowadzacy(FWk, n)) L->Odmknieta = true;
}

bool TSRK::WkOdmknieta(int32_t n) const
{
    const auto* L = Prowadzacy(FWk, n);
    return L != nullptr && L->Odmknieta;
}

void TSRK::UstawBrakPracyNapeduWk(int32_t n, bool on)
{
    if (auto* L = Prowadzacy(FWk, n)) L->UszBrakPracy = on;
}

void TSRK::UstawUszkMechWk(int32_t n, bool on)
{
    if (auto* L = Prowadzacy(FWk, n)) L->UszMech = on;
}

void TSRK::UstawBrakKontrPlusWk(int32_t n, bool on)
{
    if (auto* L = Prowadzacy(FWk, n)) L->UszBrakKontrPlus = on;
}

void TSRK::UstawBrakKontrMinusWk(int32_t n, bool on)
{
    if (auto* L = Prowadzacy(FWk, n)) L->UszBrakKontrMinus = on;
}

void TSRK::UstawChwBrakKontrWk(int32_t n, bool on)
{
    if (auto* L = Prowadzacy(FWk, n)) L->UszChwBrakKontr = on;
}

bool TSRK::FWkWPlus(int32_t n) const
{
    const auto* L = Prowadzacy(FWk, n);
    if (L == nullptr) return false;
    const TKrance k = KranceWk(*L);
    return WKrancu(*L, k.Plus, k.KuPlus, k.KuMinus);
}

bool TSRK::FWkWMinus(int32_t n) const
{
    const auto* L = Prowadzacy(FWk, n);
    if (L == nullptr) return false;
    const TKrance k = KranceWk(*L);
    return WKrancu(*L, 1.0f - k.Plus, k.KuMinus, k.KuPlus);
}

bool TSRK::FWkNieustalona(int32_t n) const
{
    const auto* L = Prowadzacy(FWk, n);
    return L != nullptr && Nieustalona(*L, FWkWPlus(n), FWkWMinus(n));
}

bool TSRK::FWkKontrolaPlus(int32_t n) const
{
    const auto* L = Prowadzacy(FWk, n);
    return L != nullptr && L->Pol == KranceWk(*L).Plus && !L->UszBrakKontrPlus && !L->UszChwBrakKontr;
}

bool TSRK::FWkKontrolaMinus(int32_t n) const
{
    const auto* L = Prowadzacy(FWk, n);
    return L != nullptr && L->Pol == 1.0f - KranceWk(*L).Plus && !L->UszBrakKontrMinus &&
           !L->UszChwBrakKontr;
}

bool TSRK::FWkPlus(int32_t n) const
{
    const auto* L = Prowadzacy(FWk, n);
    return L != nullptr && L->Pol == KranceWk(*L).Plus;
}

bool TSRK::FWkMinus(int32_t n) const
{
    const auto* L = Prowadzacy(FWk, n);
    return L != nullptr && L->Pol == 1.0f - KranceWk(*L).Plus;
}

void TSRK::UstawLnWk(int32_t n, bool ln)
{
    auto* w = Element(FWk, n);
    if (w == nullptr) return;
    w->Ln = ln ? 1 : 0;
    KolorujLn(FSymb, FSymbole.get(), "LnWk", n, ln);
}

uint8_t TSRK::LnWk(int32_t n) const
{
    const auto* w = Element(FWk, n);
    return w != nullptr && w->Ln != 0 ? 1 : 0;
}

bool TSRK::WkRp(int32_t n) const
{
    const auto* w = Element(FWk, n);
    return w != nullptr && w->RecznaP;
}

bool TSRK::WkRm(int32_t n) const
{
    const auto* w = Element(FWk, n);
    return w != nullptr && w->RecznaM;
}

// ---- Signal names ----

int32_t TSRK::LiczbaSygnSw() const
{
    return Ile(FSygnSw);
}

std::string TSRK::NazwaSygnSw(int32_t n) const
{
    const auto* s = Element(FSygnSw, n);
    return s == nullptr ? std::string() : s->Nazwa;
}

std::string TSRK::Nazwa2SygnSw(int32_t n) const
{
    const auto* s = Element(FSygnSw, n);
    return s == nullptr ? std::string() : s->Nazwa2;
}

std::string TSRK::NazwaSygnKs(int32_t n) const
{
    const auto* s = Element(FSygnKs, n);
    return s == nullptr ? std::string() : s->Nazwa;
}

std::string TSRK::Nazwa2SygnKs(int32_t n) const
{
    const auto* s = Element(FSygnKs, n);
    return s == nullptr ? std::string() : s->Nazwa2;
}

// ---- NN groups ----

int32_t TSRK::LiczbaNN() const
{
    return Ile(FNN);
}

std::string TSRK::NazwaNN(int32_t n) const
{
    const auto* g = Element(FNN, n);
    return g == nullptr ? std::string() : g->Nazwa;
}

bool TSRK::NNWlaczone(int32_t n) const
{
    const auto* g = Element(FNN, n);
    return g != nullptr && g->Wlaczone;
}

void TSRK::WlaczNN(int32_t n)
{
    PrzelaczNN(*this, n, true);
}

void TSRK::WylaczNN(int32_t n)
{
    PrzelaczNN(*this, n, false);
}

// ---- Stage 13 of the step: the switches' indications ----

// Last, the indication delay: 200 while the blades stand in neither end,
// otherwise it runs down by the substep. A switch that leads its pair is
// its own leading member, so the tests read it directly; an event may
// change anything, so after one both are looked up anew.
void TSRK::FKrokKnZwr(int32_t ds)
{
    for (int32_t n = 0; n < LiczbaZwr(); ++n) {
        TSRKZwr* z = Element(FZwr, n);
        if (z == nullptr || FPierwszyZPary(n, z->NrPow) != n) continue;
        const TSRKZwr* L = z;
        const auto poZdarzeniu = [&]() {
            z = Element(FZwr, n);
            L = Prowadzacy(FZwr, n);
            return z != nullptr;
        };

        bool pl = ZwrPlus(L);
        bool mi = ZwrMinus(L);
        if (pl != z->JestPlus || mi != z->JestMinus) {
            z->JestPlus = pl;
            z->JestMinus = mi;
            FWywolajOnKnZwF(n, pl, mi);
            if (!poZdarzeniu()) continue;
        }
        pl = ZwrKontrolaPlus(L);
        mi = ZwrKontrolaMinus(L);
        if (pl != z->JestKontrPlus || mi != z->JestKontrMinus) {
            z->JestKontrPlus = pl;
            z->JestKontrMinus = mi;
            FWywolajOnKnZwM(n, pl, mi);
            if (!poZdarzeniu()) continue;
        }
        pl = ZwrWPlus(L);
        mi = ZwrWMinus(L);
        const bool bkn = ZwrNieustalona(L);
        if (pl != z->JestWPlus || mi != z->JestWMinus || bkn != z->JestNieust) {
            z->JestWPlus = pl;
            z->JestWMinus = mi;
            z->JestNieust = bkn;
            FWywolajOnKnZw(n, pl, mi, bkn);
            if (!poZdarzeniu()) continue;
        }
        z->Nastawiana = z->Rozkaz != BrakRozkazu && !z->Korbowanie;
        if (!z->JestPlus && !z->JestMinus)
            z->OpoznKontroli = OpoznienieWskazania;
        else if (z->OpoznKontroli > 0)
            z->OpoznKontroli = static_cast<int16_t>(std::max<int32_t>(z->OpoznKontroli - ds, 0));
    }
}
