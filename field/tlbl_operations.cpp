// The line-block manager's operations on a block end: each names, as its
// table of ends, which ends of which block types it reaches, and how each
// device class takes it. A station end (TBLCS, TEapS) takes no end number;
// a post alone (TBLCO, TEapO) takes its side; the whole blocks take the end
// and pass sides 3 and 4 on to their post where the operation has them; the
// Eac lines (TEacP, TEac) take the end.

#include <concepts>
#include <tuple>

#include "field/tlbl.h"

namespace {

// Routes operations on a line block to the device object behind it. A method gives FPrzekaz a
// compile-time table, the block number, the end number and a set of lambdas; the overload that
// fits the device's class makes the call, and a result comes back through a captured variable.
// That variable has its value beforehand, so a block type or an end outside the table yields
// false, 0 or an initialised record. Operations on a whole block pass end 0 in place of an end
// number.
template <class... F>
struct Przeciazone : F... {
    using F::operator()...;
};
// Spelled out for compilers without deduction for aggregates.
template <class... F>
Przeciazone(F...) -> Przeciazone<F...>;

// T has to be exactly one of U: neither a derived class nor a const type matches. For this reason
// the const methods write const in front of the concept and let auto deduce the bare class.
template <class T, class... U>
concept JedenZ = (std::same_as<T, U> || ...);
template <class T>
concept KoniecStacji = JedenZ<T, TBLCS, TEapS>;
template <class T>
concept PostBloku = JedenZ<T, TBLCO, TEapO>;
template <class T>
concept KonceBloku = JedenZ<T, TBLC, TBLCOds, TEap, TEapOds>;
template <class T>
concept LiniaEac = JedenZ<T, TEacP, TEac>;
// Whole blocks and Eac lines: every operation takes the end number.
template <class T>
concept ZKoncem = KonceBloku<T> || LiniaEac<T>;

// An entry is a block type, a colon and the digits of the ends it is reached at. Here type 3 is
// reached at ends 1 to 4, type 1 only at the post's sides 3 and 4, and type 8 only at end 1.
constexpr TKonceTypow kStanToru1 = KonceTypow("0:1 1:34 2:12 3:1234 4:1 5:34 6:12 7:1234 8:1 9:12");
// The same table without the post sides: types 1 and 5 drop out, and types 3 and 7 keep ends 1 and
// 2.
constexpr TKonceTypow kStanToru2 = KonceTypow("0:1 2:12 3:12 4:1 6:12 7:12 8:1 9:12");
constexpr TKonceTypow kMK = KonceTypow("0:1 1:34 2:12 3:1234 4:1 5:34 6:12 7:1234");
constexpr TKonceTypow kDKo = KonceTypow("0:1 2:12 3:12 4:1 6:12 7:12");
constexpr TKonceTypow kPrzygotujKo = KonceTypow("0:1 2:12 3:12 4:1 5:34 6:12 7:1234");
constexpr TKonceTypow kPo = KonceTypow("0:1 1:34 2:12 3:1234");
constexpr TKonceTypow kPoz = KonceTypow("0:1 2:12 3:12");
constexpr TKonceTypow kDPoz = KonceTypow("0:1 2:12");
// Post sides only. A block of type 3 thus answers DKo at ends 1 and 2 but DKoOds at 3 and 4.
constexpr TKonceTypow kDKoOds = KonceTypow("1:34 3:34");
constexpr TKonceTypow kDKoOdsEap = KonceTypow("5:34 7:34");
constexpr TKonceTypow kWbl = KonceTypow("4:1 6:12 7:12 8:1 9:12");
constexpr TKonceTypow kOWbl = KonceTypow("4:1 5:34 6:12 7:1234 8:1 9:12");
constexpr TKonceTypow kPozEap = KonceTypow("4:1 6:12 7:12");
constexpr TKonceTypow kStanPulpEap = KonceTypow("4:1 5:34 6:12 7:1234");
constexpr TKonceTypow kEac = KonceTypow("8:1 9:12");
// Operations of the whole block (no end): the BLC and Eap devices with a
// direction and a fault of their own, and the Eac lines.
constexpr TKonceTypow kBlokBLCEap = KonceTypow("0:0 2:0 3:0 4:0 6:0 7:0");
// End 0 is the key for the whole block, so callers have to pass 0 as the end. Types 1 and 5, the
// posts alone, are absent.
constexpr TKonceTypow kBlok = KonceTypow("0:0 2:0 3:0 4:0 6:0 7:0 8:0 9:0");

}  // namespace

// ---- Line-track records and circuits ----

void TLBL::UstawStanToru1(int32_t nb, int32_t ns, const TBLStanToru& stan)
{
    FPrzekaz<kStanToru1>(nb, ns,
                         Przeciazone{[&](KoniecStacji auto& u, int32_t) { u.UstawStanToru1(stan); },
                                     [&](PostBloku auto& u, int32_t k) { u.UstawStanToru(k, stan); },
                                     [&](ZKoncem auto& u, int32_t k) {
                                         // Of the whole blocks, only classes with a post have
                                         // UstawStanToru, and for the others this branch is
                                         // dropped at compile time. On type 3, end 4 goes to
                                         // UstawStanToru(4, stan) and end 2 falls through to
                                         // UstawStanToru1(2, stan).
                                         if constexpr (requires { u.UstawStanToru(k, stan); }) {
                                             if (k >= 3) return u.UstawStanToru(k, stan);
                                         }
                                         u.UstawStanToru1(k, stan);
                                     }});
}

void TLBL::UstawIt(int32_t nb, int32_t ns, bool wolny)
{
    // UstawIt has the same name in every class, so only the station end needs a separate overload,
    // for its missing end number. Both lambdas fit a TBLCS or TEapS, and the constrained one wins
    // as the more specialised.
    FPrzekaz<kStanToru1>(nb, ns,
                         Przeciazone{[&](KoniecStacji auto& u, int32_t) { u.UstawIt(wolny); },
                                     [&](auto& u, int32_t k) { u.UstawIt(k, wolny); }});
}

void TLBL::UstawStanToru2(int32_t nb, int32_t ns, const TBLStanToru& stan)
{
    // There is no overload for a post alone because kStanToru2 lists neither type 1 nor type 5.
    // Adding one of them to the table would call for an overload here as well.
    FPrzekaz<kStanToru2>(nb, ns,
                         Przeciazone{[&](KoniecStacji auto& u, int32_t) { u.UstawStanToru2(stan); },
                                     [&](ZKoncem auto& u, int32_t k) { u.UstawStanToru2(k, stan); }});
}

void TLBL::UsterkaIt(int32_t nb, int32_t ns, bool wl)
{
    // kMK stops at type 7, so the Eac lines take neither this call nor ZwolnienieIt1, while the
    // post sides 3 and 4 take both.
    FPrzekaz<kMK>(nb, ns,
                  Przeciazone{[&](KoniecStacji auto& u, int32_t) { u.UsterkaIt(wl); },
                              [&](auto& u, int32_t k) { u.UsterkaIt(k, wl); }});
}

void TLBL::ZwolnienieIt1(int32_t nb, int32_t ns)
{
    FPrzekaz<kMK>(nb, ns,
                  Przeciazone{[&](KoniecStacji auto& u, int32_t) { u.ZwolnienieIt1(); },
                              [&](auto& u, int32_t k) { u.ZwolnienieIt1(k); }});
}

// ---- Checks ----

uint8_t TLBL::SprMO(int32_t nb, int32_t ns) const
{
    // The 0 stays when the table does not reach the end, and a caller cannot tell it from a device
    // that answers 0.
    uint8_t w = 0;
    FPrzekaz<kStanToru2>(nb, ns,
                         Przeciazone{[&](const KoniecStacji auto& u, int32_t) { w = u.SprMO(); },
                                     [&](const ZKoncem auto& u, int32_t k) { w = u.SprMO(k); }});
    return w;
}

bool TLBL::SprMW(int32_t nb, int32_t ns) const
{
    bool w = false;
    FPrzekaz<kStanToru2>(nb, ns,
                         Przeciazone{[&](const KoniecStacji auto& u, int32_t) { w = u.SprMW(); },
                                     [&](const ZKoncem auto& u, int32_t k) { w = u.SprMW(k); }});
    return w;
}

bool TLBL::SprOP(int32_t nb, int32_t ns) const
{
    bool w = false;
    // SprMO, SprMW, SprOP and SprSZ share kStanToru2. Asked about side 3 or 4 they return their
    // starting value, even on types 3 and 7, which do have a post.
    FPrzekaz<kStanToru2>(nb, ns,
                         Przeciazone{[&](const KoniecStacji auto& u, int32_t) { w = u.SprOP(); },
                                     [&](const ZKoncem auto& u, int32_t k) { w = u.SprOP(k); }});
    return w;
}

bool TLBL::SprSZ(int32_t nb, int32_t ns) const
{
    bool w = false;
    FPrzekaz<kStanToru2>(nb, ns,
                         Przeciazone{[&](const KoniecStacji auto& u, int32_t) { w = u.SprSZ(); },
                                     [&](const ZKoncem auto& u, int32_t k) { w = u.SprSZ(k); }});
    return w;
}

bool TLBL::SprMK(int32_t nb, int32_t ns) const
{
    bool w = false;
    // Unlike the four checks before it, SprMK includes the post sides: on type 7, end 3 arrives as
    // u.SprMK(3). The Eac lines are left out, so they give false.
    FPrzekaz<kMK>(nb, ns,
                  Przeciazone{[&](const KoniecStacji auto& u, int32_t) { w = u.SprMK(); },
                              [&](const auto& u, int32_t k) { w = u.SprMK(k); }});
    return w;
}

bool TLBL::SprMP(int32_t nb, int32_t ns) const
{
    bool w = false;
    FPrzekaz<kMK>(nb, ns,
                  Przeciazone{[&](const KoniecStacji auto& u, int32_t) { w = u.SprMP(); },
                              [&](const auto& u, int32_t k) { w = u.SprMP(k); }});
    return w;
}

// ---- Desk operations of both families ----

bool TLBL::DKo(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    // KonceBloku is enough for the second overload, since kDKo holds no posts and no Eac lines.
    // The device gets spr unchanged and its answer is returned as it is.
    FPrzekaz<kDKo>(nb, ns,
                   Przeciazone{[&](KoniecStacji auto& u, int32_t) { w = u.DKo(spr); },
                               [&](KonceBloku auto& u, int32_t k) { w = u.DKo(k, spr); }});
    return w;
}

bool TLBL::DPo(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    // For types 0, 2 and 3 the matching release is DPoZwolnij. It is not called from here;
    // DPoImpuls joins the two.
    FPrzekaz<kDKo>(nb, ns,
                   Przeciazone{[&](KoniecStacji auto& u, int32_t) { w = u.DPo(spr); },
                               [&](KonceBloku auto& u, int32_t k) { w = u.DPo(k, spr); }});
    return w;
}

bool TLBL::DSKP(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    // DSKP covers both families, whereas DSKPWcisnij uses kPoz and so stops at the BLC types.
    FPrzekaz<kDKo>(nb, ns,
                   Przeciazone{[&](KoniecStacji auto& u, int32_t) { w = u.DSKP(spr); },
                               [&](KonceBloku auto& u, int32_t k) { w = u.DSKP(k, spr); }});
    return w;
}

bool TLBL::SKP(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    FPrzekaz<kDKo>(nb, ns,
                   Przeciazone{[&](KoniecStacji auto& u, int32_t) { w = u.SKP(spr); },
                               [&](KonceBloku auto& u, int32_t k) { w = u.SKP(k, spr); }});
    return w;
}

// The BLC end arms Ko; the Eap end has no separate arming and takes Ko.
bool TLBL::PrzygotujKo(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    // The lambdas name classes rather than concepts because the method called depends on the
    // family. Types 2 and 3 both bind to TBLCKonce&, and types 6 and 7 to TEapKonce&, so each pair
    // shares one lambda.
    FPrzekaz<kPrzygotujKo>(nb, ns,
                           Przeciazone{[&](TBLCS& u, int32_t) { w = u.PrzygotujKo(spr); },
                                       [&](TBLCKonce& u, int32_t k) { w = u.PrzygotujKo(k, spr); },
                                       [&](TEapS& u, int32_t) { w = u.Ko(spr); },
                                       [&](TEapO& u, int32_t k) { w = u.Ko(k, spr); },
                                       [&](TEapKonce& u, int32_t k) { w = u.Ko(k, spr); }});
    return w;
}

// ---- BLC ----

bool TLBL::Po(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    // On type 3, sides 3 and 4 go through the same TBLCKonce call as ends 1 and 2, and the device
    // tells them apart by k.
    FPrzekaz<kPo>(nb, ns,
                  Przeciazone{[&](TBLCS& u, int32_t) { w = u.Po(spr); },
                              [&](TBLCO& u, int32_t k) { w = u.Po(k, spr); },
                              [&](TBLCKonce& u, int32_t k) { w = u.Po(k, spr); }});
    return w;
}

bool TLBL::Ko(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    // Ko shares the table of Po and therefore answers for types 0 to 3 only. An Eap end is given
    // its Ko through PrzygotujKo.
    FPrzekaz<kPo>(nb, ns,
                  Przeciazone{[&](TBLCS& u, int32_t) { w = u.Ko(spr); },
                              [&](TBLCO& u, int32_t k) { w = u.Ko(k, spr); },
                              [&](TBLCKonce& u, int32_t k) { w = u.Ko(k, spr); }});
    return w;
}

TBLCSStanPulp TLBL::StanPulpBLC(int32_t nb, int32_t ns) const
{
    TBLCSStanPulp w;
    // Initialised first, because a block of another family or an end outside kPo leaves w
    // unassigned and the caller still gets this record.
    TBLCSStanPulpInit(w);
    FPrzekaz<kPo>(nb, ns,
                  Przeciazone{[&](const TBLCS& u, int32_t) { w = u.StanPulp(); },
                              [&](const TBLCO& u, int32_t k) { w = u.StanPulp(k); },
                              [&](const TBLCKonce& u, int32_t k) { w = u.StanPulp(k); }});
    return w;
}

bool TLBL::Poz(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    // For the BLC types only, and without post sides. Eap devices also have a Poz call, but it is
    // reached through PozEap with its own table.
    FPrzekaz<kPoz>(nb, ns,
                   Przeciazone{[&](TBLCS& u, int32_t) { w = u.Poz(spr); },
                               [&](TBLCKonce& u, int32_t k) { w = u.Poz(k, spr); }});
    return w;
}

bool TLBL::DSKPWcisnij(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    FPrzekaz<kPoz>(nb, ns,
                   Przeciazone{[&](TBLCS& u, int32_t) { w = u.DSKPWcisnij(spr); },
                               [&](TBLCKonce& u, int32_t k) { w = u.DSKPWcisnij(k, spr); }});
    return w;
}

void TLBL::DPoZwolnij(int32_t nb, int32_t ns)
{
    // There is no spr here, so the release takes effect whenever the end is reached. A caller that
    // passes spr as true elsewhere has to skip this call, as DPoImpuls does.
    FPrzekaz<kPoz>(nb, ns,
                   Przeciazone{[&](TBLCS& u, int32_t) { u.DPoZwolnij(); },
                               [&](TBLCKonce& u, int32_t k) { u.DPoZwolnij(k); }});
}

void TLBL::UstawAutoPoz(int32_t nb, int32_t ns, bool wl)
{
    FPrzekaz<kPoz>(nb, ns,
                   Przeciazone{[&](TBLCS& u, int32_t) { u.UstawAutoPoz(wl); },
                               [&](TBLCKonce& u, int32_t k) { u.UstawAutoPoz(k, wl); }});
}

void TLBL::ProsbaOPoz(int32_t nb, int32_t ns)
{
    // Comes first because the dispatch and the lookup of the automata below both use nb and must
    // mean the same block.
    FAdresWywolania(nb, ns);
    FPrzekaz<kPoz>(nb, ns, false,
                   Przeciazone{[&](TBLCS& u, int32_t) { u.ProsbaOPoz(); },
                               [&](TBLCKonce& u, int32_t k) { u.ProsbaOPoz(k); }});
    // The simulated neighbour grants the permission asked for.
    if (BlokTyp(nb) != 0) return;
    // Only type 0 gets this far. An active automaton is commanded on its own end, Automat1 on 1
    // and Automat2 on 2, and both are when both are active. The request has already reached the
    // device, so the grant follows it.
    if (FBlokady[nb].Automat1.Aktywny) PolecenieAutomatu(nb, 1, "poz");
    if (FBlokady[nb].Automat2.Aktywny) PolecenieAutomatu(nb, 2, "poz");
}

bool TLBL::DPoz(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    // Type 3 is missing from kDPoz, so a TBLCOds returns false here although it takes Poz. The
    // lambda can therefore name TBLC itself instead of the shared base.
    FPrzekaz<kDPoz>(nb, ns,
                    Przeciazone{[&](TBLCS& u, int32_t) { w = u.DPoz(spr); },
                                [&](TBLC& u, int32_t k) { w = u.DPoz(k, spr); }});
    return w;
}

bool TLBL::DKoOds(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    // One generic lambda serves types 1 and 3, as both classes take the side as their first
    // argument. The table lets k be only 3 or 4.
    FPrzekaz<kDKoOds>(nb, ns, false, [&](auto& u, int32_t k) { w = u.DKoOds(k, spr); });
    return w;
}

bool TLBL::DPoImpuls(int32_t nb, int32_t ns, bool spr)
{
    // The answer of DPo is kept and returned after the release, which happens even when that
    // answer is false. With spr true nothing is released. On types 4, 6 and 7 DPoZwolnij finds no
    // entry in kPoz and does nothing.
    const bool w = DPo(nb, ns, spr);
    if (!spr) DPoZwolnij(nb, ns);
    return w;
}

// ---- Eap ----

bool TLBL::DKoOdsEap(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    FPrzekaz<kDKoOdsEap>(nb, ns, false, [&](auto& u, int32_t k) { w = u.DKoOdsEap(k, spr); });
    return w;
}

bool TLBL::Wbl(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    FPrzekaz<kWbl>(nb, ns,
                   Przeciazone{[&](TEapS& u, int32_t) { w = u.Wbl(spr); },
                               [&](TEapKonce& u, int32_t k) { w = u.Wbl(k, spr); },
                               [&](TEacLinia& u, int32_t k) { w = u.Wbl(k, spr); }});
    return w;
}

bool TLBL::OWbl(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    // OWbl reaches further than Wbl: it adds type 5 and the sides 3 and 4 of type 7. At end 3 of a
    // type 7 block Wbl returns false, while OWbl goes to the device.
    FPrzekaz<kOWbl>(nb, ns,
                    Przeciazone{[&](TEapS& u, int32_t) { w = u.OWbl(spr); },
                                [&](TEapO& u, int32_t k) { w = u.OWbl(k, spr); },
                                [&](TEapKonce& u, int32_t k) { w = u.OWbl(k, spr); },
                                [&](TEacLinia& u, int32_t k) { w = u.OWbl(k, spr); }});
    return w;
}

bool TLBL::PozEap(int32_t nb, int32_t ns, bool spr)
{
    bool w = false;
    FPrzekaz<kPozEap>(nb, ns,
                      Przeciazone{[&](TEapS& u, int32_t) { w = u.Poz(spr); },
                                  [&](TEapKonce& u, int32_t k) { w = u.Poz(k, spr); }});
    return w;
}

TEapSStanPulp TLBL::StanPulpEap(int32_t nb, int32_t ns) const
{
    TEapSStanPulp w;
    // The same rule as in StanPulpBLC: for a BLC block or an Eac line the caller gets this
    // initialised record.
    TEapSStanPulpInit(w);
    FPrzekaz<kStanPulpEap>(nb, ns,
                           Przeciazone{[&](const TEapS& u, int32_t) { w = u.StanPulp(); },
                                       [&](const TEapO& u, int32_t k) { w = u.StanPulp(k); },
                                       [&](const TEapKonce& u, int32_t k) { w = u.StanPulp(k); }});
    return w;
}

// ---- Eac ----

bool TLBL::FOperacjaEac(int32_t nb, int32_t ns, bool spr, bool (TEacLinia::*Operacja)(int32_t, bool))
{
    bool w = false;
    // The operation comes in as a pointer to a TEacLinia member, and the base reference lets it
    // run on both TEacP and TEac. Type 8 has end 1 only, so ns 2 gives false there but reaches the
    // device on type 9.
    FPrzekaz<kEac>(nb, ns, [&](TEacLinia& u, int32_t k) { w = (u.*Operacja)(k, spr); });
    return w;
}

// These seven share one table and one signature, so a change to kEac alters the reach of them all,
// and of StanPulpEac too.
bool TLBL::AZK(int32_t nb, int32_t ns, bool spr) { return FOperacjaEac(nb, ns, spr, &TEacLinia::AZK); }
bool TLBL::Pzk(int32_t nb, int32_t ns, bool spr) { return FOperacjaEac(nb, ns, spr, &TEacLinia::Pzk); }
bool TLBL::PzkOdwolaj(int32_t nb, int32_t ns, bool spr) { return FOperacjaEac(nb, ns, spr, &TEacLinia::PzkOdwolaj); }
bool TLBL::Stop(int32_t nb, int32_t ns, bool spr) { return FOperacjaEac(nb, ns, spr, &TEacLinia::Stop); }
bool TLBL::OStop(int32_t nb, int32_t ns, bool spr) { return FOperacjaEac(nb, ns, spr, &TEacLinia::OStop); }
bool TLBL::Zwbl(int32_t nb, int32_t ns, bool spr) { return FOperacjaEac(nb, ns, spr, &TEacLinia::Zwbl); }
bool TLBL::Zwop(int32_t nb, int32_t ns, bool spr) { return FOperacjaEac(nb, ns, spr, &TEacLinia::Zwop); }

TEacSStanPulp TLBL::StanPulpEac(int32_t nb, int32_t ns) const
{
    TEacSStanPulp w;
    TEacSStanPulpInit(w);
    FPrzekaz<kEac>(nb, ns, [&](const TEacLinia& u, int32_t k) { w = u.StanPulp(k); });
    return w;
}

void TLBL::UstawOdstep(int32_t nb, int32_t k, uint8_t k2, uint8_t k3, uint8_t k4)
{
    const TLBLBlokada* b = Blokada(nb);
    // The null test has to come before the field is read. A linked record is refused, so the
    // setting is made only through the block's own record, with k passed on as it stands.
    if (!b || b->Dolaczony) return;
    // k is the index of the odstep and not an end, so the dispatch gets end 0 and k travels in the
    // capture. Any nonzero byte in k2, k3 or k4 counts as true.
    FPrzekaz<KonceTypow("8:0 9:0")>(nb, 0, false,
                                    [&](TEacLinia& u, int32_t) { u.UstawOdstep(k, k2 != 0, k3 != 0, k4 != 0); });
}

void TLBL::UstawOdstep2(int32_t nb, int32_t k, uint8_t k2, uint8_t k3, uint8_t k4)
{
    const TLBLBlokada* b = Blokada(nb);
    if (!b || b->Dolaczony) return;
    FPrzekaz<KonceTypow("8:0 9:0")>(nb, 0, false,
                                    [&](TEacLinia& u, int32_t) { u.UstawOdstep2(k, k2 != 0, k3 != 0, k4 != 0); });
}

void TLBL::StanOdstepu(int32_t nb, int32_t k, bool& a, bool& b) const
{
    const TLBLBlokada* r = Blokada(nb);
    // Without a record, or on a type other than 8 and 9, a and b keep the values the caller gave
    // them.
    if (!r) return;
    FPrzekaz<KonceTypow("8:0 9:0")>(nb, 0, false, [&](const TEacLinia& u, int32_t) {
        // A linked record counts from the opposite end. With LOds() equal to 5, its k 0 reads
        // index 4 and its k 3 reads index 1; the block's own record uses k directly.
        const int32_t odstep = r->Dolaczony ? u.LOds() - k - 1 : k;
        std::tie(a, b) = u.StanOdstepu(odstep);
    });
}

// ---- Block-level operations ----

int8_t TLBL::Kierunek(int32_t nb) const
{
    int8_t w = 0;
    // A post alone is not in kBlok, so types 1 and 5 give 0 here.
    FPrzekaz<kBlok>(nb, 0, false, [&](const auto& u, int32_t) { w = u.Kierunek(); });
    return w;
}

bool TLBL::FUsterka(int32_t nb) const
{
    bool w = false;
    // The narrower table leaves out types 8 and 9, so an Eac line gives false.
    FPrzekaz<kBlokBLCEap>(nb, 0, false, [&](const auto& u, int32_t) { w = u.FUsterka(); });
    return w;
}

void TLBL::NadajFlage(int32_t nb, int32_t n, bool wartosc)
{
    const TLBLBlokada* b = Blokada(nb);
    if (!b || b->Dolaczony) return;
    // The meaning of n depends on the class: BLC devices only learn whether it is 1, Eap devices
    // ignore it, and an Eac line takes it as the number handed to UstawOdcinek.
    FPrzekaz<kBlok>(nb, 0, false,
                    Przeciazone{[&](TBLCS& u, int32_t) { u.NadajFlage(wartosc, n == 1); },
                                [&](TBLCKonce& u, int32_t) { u.NadajFlage(wartosc, n == 1); },
                                [&](TEapS& u, int32_t) { u.NadajFlage(wartosc); },
                                [&](TEapKonce& u, int32_t) { u.NadajFlage(wartosc); },
                                [&](TEacLinia& u, int32_t) { u.UstawOdcinek(n, wartosc); }});
}

// An end outside 0 to 7 is turned into 0 before the lookup. With ns 9 a block of type 0 still
// takes the code, while type 1 lists only 3 and 4 and drops it. Types 2, 3, 6, 7 and 9 are not in
// the table, so a code sent to them goes nowhere.
void TLBL::OdbierzKod(int32_t nb, int32_t ns, uint16_t kod)
{
    // Station ends take it whatever the end number is.
    FPrzekaz<KonceTypow("0:01234567 1:34 4:01234567 5:34 8:01234567")>(
        nb, ns < 0 || ns > 7 ? 0 : ns, false,
        Przeciazone{[&](KoniecStacji auto& u, int32_t) { u.OdbierzKod(kod); },
                    [&](TEacP& u, int32_t) { u.OdbierzKod(kod); },
                    [&](PostBloku auto& u, int32_t k) { u.OdbierzKod(k, kod); }});
}

void TLBL::PrzekazKod(int32_t nb, uint16_t kod)
{
    // Station ends only, types 0 and 4; the other types ignore the call.
    FPrzekaz<KonceTypow("0:0 4:0")>(nb, 0, false, [&](auto& u, int32_t) { u.PrzekazKod(kod); });
}

void TLBL::ResetBlokady(int32_t nb)
{
    // Guards the direct indexing of FBlokady below, which the dispatch does not cover.
    if (!Blokada(nb)) return;
    FPrzekaz<kBlok>(nb, 0, false, [&](auto& u, int32_t) { u.ResetBlokady(); });
    // Active automata go back to StanZas, or to 0 on type 8; an inactive one keeps its Stan.
    for (TLBLAutomat* a : {&FBlokady[nb].Automat1, &FBlokady[nb].Automat2})
        if (a->Aktywny) a->Stan = FBlokady[nb].Typ == 8 ? 0 : a->StanZas;
}

void TLBL::UstawUsterke(int32_t nb, int32_t ns, int32_t n)
{
    // The three tables share no type, so at most one of these dispatches acts. Only the Eac lines
    // use n and only types 3 and 7 use ns: type 3 with ns 2 gets UstawUsterke2, and with ns 0
    // nothing happens.
    FPrzekaz<KonceTypow("0:0 2:0 4:0 6:0")>(nb, 0, false, [&](auto& u, int32_t) { u.UstawUsterke(); });
    FPrzekaz<KonceTypow("8:0 9:0")>(nb, 0, false, [&](TEacLinia& u, int32_t) { u.UstawUsterke(n); });
    FPrzekaz<KonceTypow("3:12 7:12")>(nb, ns, false, [&](auto& u, int32_t k) {
        if (k == 1) u.UstawUsterke1();
        else u.UstawUsterke2();
    });
}

void TLBL::UsunUsterke(int32_t nb)
{
    // Takes no end, unlike the setting of a fault on types 3 and 7: one call goes to the whole
    // device.
    FPrzekaz<kBlok>(nb, 0, false, [&](auto& u, int32_t) { u.UsunUsterke(); });
}
