// Points commands of the staff on the ground: throwing a switch by hand or
// by its drive, cranking the drive and the clamp locks of the blades. They
// only write fields of the switch; the step moves the blades.
//
// Fields used: NrPow the partner of a pair, NrNN the NN group (negative: no
// power drive), Pol the blade position, Rozkaz the commanded end (255
// none), Korbowanie cranking, OpoznStartu the hold-off, Nastawiana the
// command given, Odmknieta the drive released, NastPlus / NastMinus the
// throw's direction, JestKontrPlus / JestPlus and JestKontrMinus /
// JestMinus the state of each side, ZamekPlus / ZamekMinus the clamp locks
// on the open and on the closed blade, RecznaP / RecznaM the hand-throw
// blocks, UszMech the block of cranking.

#include <cstdint>

#include "station/srk.h"

namespace {

constexpr uint8_t KoniecPlus = 0;
constexpr uint8_t KoniecMinus = 1;

TSRKZwr* Zwr(TSRKTablica<TSRKZwr>& tab, int32_t n)
{
    if (n < 0 || n >= static_cast<int32_t>(tab.size())) return nullptr;
    return tab[static_cast<std::size_t>(n)].get();
}

bool Zamek(const TSRKZwr& z)
{
    return z.ZamekPlus || z.ZamekMinus;
}

}  // namespace

namespace {

// A throw of the pair led by switch s (index ns) towards plus or minus.
void Nastaw(TSRK& m, TSRKZwr& s, int32_t ns, bool doPlusa)
{
    const uint8_t cel = doPlusa ? KoniecPlus : KoniecMinus;
    if (s.NrNN < 0) {
        // Without a power drive the blades are thrown by hand at once,
        // unless locked or restricted. The throw is under way from the
        // command on, as the step would say at its next substep: a desk that
        // asks in between must not read the points as lost.
        if (!Zamek(s) && !s.RecznaP && !s.RecznaM) {
            s.Rozkaz = cel;
            s.Nastawiana = true;
        }
        return;
    }
    s.NastPlus = doPlusa;
    s.NastMinus = !doPlusa;
    if (doPlusa) {
        s.JestKontrPlus = false;
        s.JestPlus = false;
    } else {
        s.JestKontrMinus = false;
        s.JestMinus = false;
    }
    s.Nastawiana = true;
    const bool wCelu = doPlusa ? m.FZwrWPlus(ns) : m.FZwrWMinus(ns);
    if (!s.Korbowanie && s.Odmknieta && s.Rozkaz != cel && !wCelu) {
        s.OpoznStartu = 150;
        s.Rozkaz = cel;
    }
}

// Cranking the drive of the pair led by switch s towards plus or minus.
void Korbuj(TSRKZwr& s, bool doPlusa)
{
    const bool wCelu = doPlusa ? !(s.Pol > 0.0f) : !(s.Pol < 1.0f);
    if (Zamek(s) || s.UszMech || wCelu || (s.Rozkaz != BrakRozkazu && !s.Korbowanie) || s.NrNN < 0) return;
    s.Rozkaz = doPlusa ? KoniecPlus : KoniecMinus;
    s.Korbowanie = true;
}

// The leading switch of the pair of switch n and its index.
TSRKZwr* Prowadzaca(TSRKTablica<TSRKZwr>& tab, int32_t n, int32_t& ns)
{
    const TSRKZwr* z = Zwr(tab, n);
    if (z == nullptr) return nullptr;
    ns = TSRK::FPierwszyZPary(n, z->NrPow);
    return Zwr(tab, ns);
}

}  // namespace

void TSRK::NastawZwrPlus(int32_t n)
{
    int32_t ns = -1;
    if (TSRKZwr* s = Prowadzaca(FZwr, n, ns)) Nastaw(*this, *s, ns, true);
}

void TSRK::NastawZwrMinus(int32_t n)
{
    int32_t ns = -1;
    if (TSRKZwr* s = Prowadzaca(FZwr, n, ns)) Nastaw(*this, *s, ns, false);
}

void TSRK::KorbujZwrPlus(int32_t n)
{
    int32_t ns = -1;
    if (TSRKZwr* s = Prowadzaca(FZwr, n, ns)) Korbuj(*s, true);
}

void TSRK::KorbujZwrMinus(int32_t n)
{
    int32_t ns = -1;
    if (TSRKZwr* s = Prowadzaca(FZwr, n, ns)) Korbuj(*s, false);
}

void TSRK::ZalozZamekZwr(int32_t n, bool openBlade, bool closedBlade)
{
    TSRKZwr* z = Zwr(FZwr, n);
    if (z == nullptr || (!openBlade && !closedBlade)) return;
    // Clamp locks go on only with the blades in an end position.
    if (z->Pol != 0.0f && z->Pol != 1.0f) return;
    z->ZamekPlus = z->ZamekPlus || openBlade;
    z->ZamekMinus = z->ZamekMinus || closedBlade;
    if (TSRKZwr* pw = Zwr(FZwr, z->NrPow); pw != nullptr && pw != z) {
        pw->ZamekPlus = z->ZamekPlus;
        pw->ZamekMinus = z->ZamekMinus;
    }
}

void TSRK::ZdejmijZamekZwr(int32_t n)
{
    TSRKZwr* z = Zwr(FZwr, n);
    if (z == nullptr) return;
    z->ZamekPlus = false;
    z->ZamekMinus = false;
    if (TSRKZwr* pw = Zwr(FZwr, z->NrPow)) {
        pw->ZamekPlus = false;
        pw->ZamekMinus = false;
    }
}
