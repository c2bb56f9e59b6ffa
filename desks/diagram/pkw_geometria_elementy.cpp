// The screen geometry of every element but tracks: the markers of points,
// the lines of level crossings, free polylines, the template assignments and
// the resolution of template names, and the rectangles by which the painter
// skips and the hit test finds elements.

#include "desks/diagram/pkw.h"

#include <cmath>

#include "desks/diagram/pkw_pomocnicze.h"

using pkw::Margines;
using pkw::Poprawny;
using pkw::PoszerzLinia;
using pkw::PoszerzRogami;
using pkw::Sufit;
using pkw::Zaokr;

namespace {

// Exact float comparison, with no tolerance. FGeomZwr uses it to leave out points whose three
// model points are not pairwise distinct.
bool Rozne(const TPKWPnt2& a, const TPKWPnt2& b)
{
    return !(a.x == b.x && a.y == b.y);
}

// The element's direction (second point minus first, model units) equals
// the assignment's within 0.01 per unit-vector component.
bool KierunekPasuje(float KierX, float KierY, float ex, float ey)
{
    const double le = std::hypot(static_cast<double>(ex), static_cast<double>(ey));
    const double lp = std::hypot(static_cast<double>(KierX), static_cast<double>(KierY));
    // Written as negated comparisons so that a zero length and a NaN both end here, before the
    // divisions below.
    if (!(le > 0) || !(lp > 0))
        return false;
    // Both vectors are scaled to length 1, so their lengths do not matter but their sense does:
    // (1, 0) does not match (-1, 0). An assignment (2, 0) matches an element running (100, 1),
    // whose unit vector is about (0.99995, 0.0099995), but not one running (100, 2), where the y
    // components differ by about 0.02.
    return std::fabs(KierX / lp - ex / le) < 0.01 && std::fabs(KierY / lp - ey / le) < 0.01;
}

// The element's last attribute of the assignment's name has its value.
bool AtrybutPasuje(const TPKWPrzypSzSymb& a, const TOUAttrArray& Atrybuty)
{
    // Stays false when no attribute has the name. There is no early exit because a later attribute
    // of the same name overrides an earlier one: with the values 1 and then 2, an assignment
    // asking for 1 fails.
    bool Wynik = false;
    for (const TOUAttribute& t : Atrybuty) {
        if (t.Name == a.AtrNazwa)
            Wynik = t.Value == a.AtrWartosc;
    }
    return Wynik;
}

// The strongest criterion alone sets the rank, and further ones add nothing: name and type
// together give 5, the same as name alone. The lowest rank is 1, so even an assignment without
// criteria beats the starting 0 of the callers.
int32_t Priorytet(const TPKWPrzypSzSymb& a)
{
    if (!a.NazwaElem.empty())
        return 5;
    if (a.KierX != 0 || a.KierY != 0)
        return 4;
    if (!a.AtrNazwa.empty())
        return 3;
    if (a.Typ != -1)
        return 2;
    return 1;
}

// An empty NazwaElem and a Typ of -1 act as wildcards. Direction and attribute are tested
// separately by the callers.
bool NazwaITypPasuja(const TPKWPrzypSzSymb& a, const std::string& Nazwa, int32_t Typ)
{
    return (a.NazwaElem.empty() || a.NazwaElem == Nazwa) && (a.Typ == -1 || a.Typ == Typ);
}

// A name set by a matching assignment, kept unless a later match has a
// higher priority.
void Ustaw(bool Flaga, int32_t Prio, std::string& Nazwa, int32_t& Najlepszy, const std::string& Szablon)
{
    // The strict comparison lets the first of several equally ranked assignments win, so the order
    // of the list matters. With ranks 2, 5, 5 in list order the second one's template stays.
    if (Flaga && Prio > Najlepszy) {
        Nazwa = Szablon;
        Najlepszy = Prio;
    }
}

// Fills the two template names of elements that have a P1 to P2 direction. Crossings have four
// names and two directions, so FStosujPrzypisania handles them in its own loop.
template <class T>
void Przypisz(const std::vector<TPKWPrzypSzSymb>& Przyp, int32_t Rodzaj, std::vector<T>& Elementy)
{
    for (T& e : Elementy) {
        // One name already set is enough to leave the whole element alone. Names given explicitly
        // therefore survive, and so do those filled in by an earlier run.
        if (!e.SzSymb1.empty() || !e.SzSymb2.empty())
            continue;
        // The two names compete separately: one assignment may supply the first and another the
        // second.
        int32_t Najl1 = 0;
        int32_t Najl2 = 0;
        for (const TPKWPrzypSzSymb& a : Przyp) {
            if (a.Rodzaj != Rodzaj || !NazwaITypPasuja(a, e.Nazwa, e.Typ))
                continue;
            // A direction of (0, 0) in the assignment means no direction is asked for. An element
            // whose P1 and P2 coincide fails every assignment that does ask for one.
            if ((a.KierX != 0 || a.KierY != 0) && !KierunekPasuje(a.KierX, a.KierY, e.P2.x - e.P1.x, e.P2.y - e.P1.y))
                continue;
            if (!a.AtrNazwa.empty() && !AtrybutPasuje(a, e.Atrybuty))
                continue;
            const int32_t p = Priorytet(a);
            Ustaw(a.Szablon1, p, e.SzSymb1, Najl1, a.Szablon);
            Ustaw(a.Szablon2, p, e.SzSymb2, Najl2, a.Szablon);
        }
    }
}

}  // namespace

// ---- Points ----

void TPKW::FGeomZwr(int32_t i)
{
    TPKWZwr& z = FZwr[i];
    // Returns before anything is written, so the marker shapes and rectangles keep their former
    // values.
    if (!Rozne(z.P1, z.P2) || !Rozne(z.P1, z.P3) || !Rozne(z.P2, z.P3))
        return;
    const TPKWParametry& p = FParam;
    // The legs end where the branch tracks' end pieces are cut.
    const TPoint V = FEkran(z.P1);
    // Reads the end pieces of the branch tracks, which must therefore be up to date before this
    // runs. A bad track index, or a track without a two-point end piece at these points, yields V,
    // that is, a leg of length zero.
    auto Noga = [&](int32_t Tor) {
        if (!Poprawny(FTor, Tor))
            return V;
        const TPKWTor& t = FTor[Tor];
        if (t.ZwrPocz == i && t.LiniaPocz.size() == 2)
            return t.LiniaPocz[1];
        if (t.ZwrKon == i && t.LiniaKon.size() == 2)
            return t.LiniaKon[1];
        return V;
    };
    const TPoint A = Noga(z.Tor1);
    const TPoint B = Noga(z.Tor2);
    const float d1x = static_cast<float>(A.X - V.X);
    const float d1y = static_cast<float>(A.Y - V.Y);
    const float d2x = static_cast<float>(B.X - V.X);
    const float d2y = static_cast<float>(B.Y - V.Y);
    // Selects both the position and the pull parameters below, so the two stay a matching pair.
    const bool Pojedyncza = z.Sprz == -1 || z.Typ == 3;
    const float Ciag = Pojedyncza ? p.CiagZnacznikaZwr : p.CiagZnacznikaZwrSprz;
    // The first pass places the body at the configured fraction of the legs, the second the
    // indicator at half their length. Both share the placement rules and differ in t and in the
    // shape built at the end.
    for (int32_t k = 1; k <= 2; ++k) {
        const float t = k == 2 ? 0.5f : (Pojedyncza ? p.PozZnacznikaZwr : p.PozZnacznikaZwrSprz);
        TPoint M;
        float ux = 0;
        float uy = 0;
        // On the axis-parallel leg when only one leg is axis-parallel,
        // else between the legs along their bisector.
        auto NaNodze = [&](TPoint N, TPoint Inna) {
            // Linear interpolation from the vertex V (t = 0) to the leg's end N (t = 1).
            M = {Sufit(V.X * (1 - t) + N.X * t), Sufit(V.Y * (1 - t) + N.Y * t)};
            // Pulls the marker off its leg towards the other leg's end by the fraction Ciag. With
            // Ciag = 0.25 and the other end 8 pixels to the right, it moves 2 pixels right. Both
            // coordinates are computed from the old M before it is replaced.
            if (Ciag != 0)
                M = {Zaokr(static_cast<double>(M.X) + Sufit((Inna.X - M.X) * Ciag)),
                     Zaokr(static_cast<double>(M.Y) + Sufit((Inna.Y - M.Y) * Ciag))};
        };
        // The first leg is tested first, so with one horizontal and one vertical leg the marker
        // sits on the first. Two legs on the same axis fail both tests and go to the last branch.
        if ((d1y == 0 && d2y != 0) || (d1x == 0 && d2x != 0)) {
            NaNodze(A, B);
            ux = d1x;
            uy = d1y;
        } else if ((d2y == 0 && d1y != 0) || (d2x == 0 && d1x != 0)) {
            NaNodze(B, A);
            ux = d2x;
            uy = d2y;
        } else {
            // The mean of the two points that lie at fraction t on either leg.
            M = {Sufit(((A.X * t + V.X * (1 - t)) + (B.X * t + V.X * (1 - t))) * 0.5f),
                 Sufit(((A.Y * t + V.Y * (1 - t)) + (B.Y * t + V.Y * (1 - t))) * 0.5f)};
            // Adding the leg vectors gives the direction: legs (10, 4) and (10, -4) sum to (20,
            // 0), which becomes (1, 0) after the division below.
            ux = d1x + d2x;
            uy = d1y + d2y;
        }
        const float l = std::hypot(ux, uy);
        // The length is zero when the legs cancel out or the leg used has no length. The
        // horizontal fallback avoids dividing by zero and still gives ProstokatOdcinka a usable
        // axis.
        if (l > 0) {
            ux /= l;
            uy /= l;
        } else {
            ux = 1;
            uy = 0;
        }
        if (k == 1) {
            z.Srodek = M;
            z.Korpus = ProstokatOdcinka(M, Zaokr(p.DlZnacznikaZwr * FkZ), Zaokr(p.SzerZnacznikaZwr * FkZ), ux, uy);
        } else {
            const int32_t w = Zaokr(p.RozmiarWskaznikaZwr * FkZ);
            z.Wskaznik = ProstokatOdcinka(M, w, w, ux, uy);
        }
    }
    // The rectangles below are only ever grown, and TRect{} is what PoszerzProstokat takes for
    // empty. Without the reset they would still cover the former position.
    z.ProstGeom = z.ProstOpisu = z.ProstCaly = TRect{};
    PoszerzLinia(z.Korpus, 1, z.ProstGeom);
    PoszerzLinia(z.Wskaznik, 1, z.ProstGeom);
    const int32_t r = Sufit(p.PromienKolaZwr * static_cast<double>(FkZ));
    PoszerzProstokat(z.Srodek.X, z.Srodek.Y, r, r, z.ProstGeom);
    // The label is measured with a space on either side, so its rectangle is a little wider than
    // the bare name. Without a name ProstOpisu stays empty.
    if (!z.Nazwa2.empty()) {
        const TPoint a = FEkran(z.PktOpisu2);
        RamkaTekstu(a.X, a.Y, p.OpisZwr.Rozmiar, p.OpisZwr.Pogrubiony, p.Czcionka, " " + z.Nazwa2 + " ", 0,
                    z.ProstOpisu);
    }
    PoszerzRogami(z.ProstGeom, z.ProstCaly);
    PoszerzRogami(z.ProstOpisu, z.ProstCaly);
}

// ---- Level-crossing lines and free polylines ----

void TPKW::FGeomPrzejLinie(TPKWPrzej& p)
{
    const size_t n = p.Obszar.size();
    // The last point takes its direction from its predecessor, so at least two points are needed.
    // With fewer, the former lines stay as they are.
    if (n < 2)
        return;
    p.LiniaObszaru.resize(n);
    for (size_t k = 0; k < n; ++k)
        p.LiniaObszaru[k] = FEkran(p.Obszar[k]);
    // Half widths split the other way round than a track's: the odd pixel
    // of an even spacing goes to the right.
    const int32_t r = Zaokr(FParam.OdstepSzlabanow * FkZ);
    float A = 0;
    float B = 0;
    // A spacing of 7 gives 3 and 3, a spacing of 8 gives 3 and 4.
    if (r % 2 != 0) {
        A = B = static_cast<float>((r - 1) / 2);
    } else {
        A = static_cast<float>(r / 2 - 1);
        B = static_cast<float>(r / 2);
    }
    // At tiny zooms the halves could fall to 0 or below: a spacing of 2 gives A = 0. At least one
    // pixel on either side keeps both lines off the centre line.
    A = std::max(A, 1.0f);
    B = std::max(B, 1.0f);
    // PunktKonca reads the layers, the vertex flag and the joint width from FKont. Without the
    // reset, the values left by whoever used it before would shift these lines.
    FKont = TPKWKontekstPrzes{};
    const TPKWLiniaP& L = p.LiniaObszaru;
    p.Szlaban1.resize(n);
    p.Szlaban2.resize(n);
    for (size_t k = 0; k < n; ++k) {
        // Offsets are taken at right angles to the segment towards the next point. The last point
        // looks back, which turns the normal round, so the signs are swapped to stay on the same
        // side. From (0, 0) to (10, 0) with B = 4 and no offset rule matching, Szlaban1 runs from
        // (0, 4) to (10, 4).
        if (k + 1 < n) {
            p.Szlaban1[k] = PunktKonca(L[k], L[k + 1], B);
            p.Szlaban2[k] = PunktKonca(L[k], L[k + 1], -A);
        } else {
            p.Szlaban1[k] = PunktKonca(L[k], L[k - 1], -B);
            p.Szlaban2[k] = PunktKonca(L[k], L[k - 1], A);
        }
    }
}

void TPKW::FGeomPLinia(TPKWPLinia& l)
{
    if (l.Elem.Punkty.size() != l.Punkty.size())
        l.Elem.Punkty.resize(l.Punkty.size());
    for (size_t k = 0; k < l.Punkty.size(); ++k)
        l.Elem.Punkty[k] = FEkran(l.Punkty[k]);
    // Tests the screen points, so it must follow the loop that converts them.
    l.Elem.Ortogonalna = LiniaOrtogonalna(l.Elem.Punkty);
}

// ---- Templates ----

void TPKW::FStosujPrzypisania()
{
    // The numbers are the Rodzaj values of the assignments meant for each table; the crossings
    // below use 5.
    Przypisz(FPrzyp, 2, FWk);
    Przypisz(FPrzyp, 3, FSygn);
    Przypisz(FPrzyp, 4, FBlok);
    for (TPKWPrzej& e : FPrzej) {
        bool BezNazw = true;
        for (const std::string& n : e.SzSymb)
            BezNazw = BezNazw && n.empty();
        const size_t n = e.Obszar.size();
        // One given name out of the four keeps the crossing out of the assignment, and its side
        // angles are then left as they are too.
        if (!BezNazw || n < 2)
            continue;
        // Both vectors point outwards, from the neighbouring point to the end point. For a line
        // from (0, 0) to (10, 0) they are (-10, 0) and (10, 0), so an assignment with direction
        // (1, 0) matches the last side but not the first.
        const float s1x = e.Obszar[0].x - e.Obszar[1].x;
        const float s1y = e.Obszar[0].y - e.Obszar[1].y;
        const float s2x = e.Obszar[n - 1].x - e.Obszar[n - 2].x;
        const float s2y = e.Obszar[n - 1].y - e.Obszar[n - 2].y;
        std::array<int32_t, 4> Najl{};
        for (const TPKWPrzypSzSymb& a : FPrzyp) {
            if (a.Rodzaj != 5 || !NazwaITypPasuja(a, e.Nazwa, e.Typ))
                continue;
            // The angles depend on name and type alone: they are stored even if the attribute or
            // the direction then rejects the assignment. FGeomProstokaty turns the side templates
            // by them.
            e.KatStrony1 = static_cast<float>(std::atan2(static_cast<double>(s1y), static_cast<double>(s1x)));
            e.KatStrony2 = static_cast<float>(std::atan2(static_cast<double>(s2y), static_cast<double>(s2x)));
            if (!a.AtrNazwa.empty() && !AtrybutPasuje(a, e.Atrybuty))
                continue;
            const bool Kier = a.KierX != 0 || a.KierY != 0;
            const int32_t p = Priorytet(a);
            // The sides are tested independently: names 0 and 1 belong to the first point, 2 and 3
            // to the last. An assignment without a direction serves both.
            if (!Kier || KierunekPasuje(a.KierX, a.KierY, s1x, s1y)) {
                Ustaw(a.Szablon1, p, e.SzSymb[0], Najl[0], a.Szablon);
                Ustaw(a.Szablon2, p, e.SzSymb[1], Najl[1], a.Szablon);
            }
            if (!Kier || KierunekPasuje(a.KierX, a.KierY, s2x, s2y)) {
                Ustaw(a.Szablon1, p, e.SzSymb[2], Najl[2], a.Szablon);
                Ustaw(a.Szablon2, p, e.SzSymb[3], Najl[3], a.Szablon);
            }
        }
    }
}

void TPKW::FRozwiazSzablony()
{
    // Symbol states are replaced below without the setters.
    FMiganieAktualne = false;
    // An index that the names resolve gives a state-keeping element the
    // default state of its template.
    auto Rozwiaz = [this](const std::string& Nazwa, int32_t& Nr, TPKWStanSymb* Stan) {
        // Only an index of -1 is looked up. One already resolved is kept, so running this again
        // does not reset the element's current symbol state to the default.
        if (Nr != -1 || Nazwa.empty())
            return;
        Nr = SzSymbZnajdz(Nazwa);
        if (Nr >= 0 && Stan != nullptr)
            KopiujStanSymb(FSzablony[static_cast<size_t>(Nr)].StanDomyslny, *Stan);
    };
    // The second template is the one with a state, so the first is resolved without one.
    auto Dwa = [&](auto& e) {
        Rozwiaz(e.SzSymb1, e.NrSzSymb1, nullptr);
        Rozwiaz(e.SzSymb2, e.NrSzSymb2, &e.StanSymb);
    };
    for (TPKWWk& e : FWk)
        Dwa(e);
    for (TPKWSygn& e : FSygn)
        Dwa(e);
    for (TPKWBlok& e : FBlok)
        Dwa(e);
    // Names 1 and 3 are the second templates of the two sides, each with its own state.
    for (TPKWPrzej& e : FPrzej) {
        Rozwiaz(e.SzSymb[0], e.NrSzSymb[0], nullptr);
        Rozwiaz(e.SzSymb[1], e.NrSzSymb[1], &e.StanSymb1);
        Rozwiaz(e.SzSymb[2], e.NrSzSymb[2], nullptr);
        Rozwiaz(e.SzSymb[3], e.NrSzSymb[3], &e.StanSymb2);
    }
    for (TPKWSymbol& e : FSymbol)
        Rozwiaz(e.SzSymb, e.NrSzSymb, &e.StanSymb);
}

// ---- Rectangles ----

void TPKW::FGeomProstokaty()
{
    const TPKWParametry& p = FParam;
    // A symbol drawn from its second template at its first point, turned to
    // its direction; the name label at the second anchor.
    auto Symbol = [&](auto& e, const TPKWStylOpisu& Styl, const std::string& Tekst, float Przes) {
        e.ProstGeom = e.ProstOpisu = e.ProstCaly = TRect{};
        const float dx = e.P2.x - e.P1.x;
        const float dy = e.P2.y - e.P1.y;
        const double l = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
        // Without a resolved second template, or with P1 equal to P2, there is nothing to place
        // and ProstGeom stays empty.
        if (e.NrSzSymb2 >= 0 && l > 0) {
            TPoint a = FEkran(e.P1);
            const double ux = dx / l;
            const double uy = dy / l;
            // Moves the anchor along the element's direction. The y part is negated because the
            // model's y axis points up and the screen's down: direction (0, 1), Przes 4 and FZoom
            // 2 move it 8 pixels up.
            if (Przes != 0) {
                a.X = Zaokr(a.X + static_cast<double>(Zaokr(ux * Przes * FZoom)));
                a.Y = Zaokr(a.Y + static_cast<double>(Zaokr(-uy * Przes * FZoom)));
            }
            // Passed on as the model angle; ObrysSzablonu changes its sign for the screen.
            const float Kat = static_cast<float>(std::atan2(uy, ux));
            ObrysSzablonu(e.NrSzSymb2, 1, 1, FkZ, Kat, a.X, a.Y, e.ProstGeom);
        }
        if (!Tekst.empty()) {
            const TPoint a = FEkran(e.PktOpisu2);
            RamkaTekstu(a.X, a.Y, Styl.Rozmiar, Styl.Pogrubiony, p.Czcionka, " " + Tekst + " ", 0, e.ProstOpisu);
        }
        PoszerzRogami(e.ProstGeom, e.ProstCaly);
        PoszerzRogami(e.ProstOpisu, e.ProstCaly);
    };
    for (TPKWWk& e : FWk)
        Symbol(e, p.OpisZwr, e.Nazwa2, 0.0f);
    for (TPKWSygn& e : FSygn) {
        // "Tm" at the start of a signal's name is left out of its label.
        std::string Tekst = e.Nazwa2;
        // Only a prefix is cut: "Tm5" is measured as "5", and a name of just "Tm" leaves an empty
        // text and so no label rectangle.
        if (Tekst.rfind("Tm", 0) == 0)
            Tekst.erase(0, 2);
        Symbol(e, SygnTypWyrozniony(e.Typ) ? p.OpisSygnWyr : p.OpisSygn, e.Nazwa2.empty() ? std::string() : Tekst,
               e.Przesuniecie);
    }
    for (TPKWBlok& e : FBlok)
        Symbol(e, p.OpisBloku, e.Nazwa2, 0.0f);

    for (TPKWPrzej& e : FPrzej) {
        e.ProstGeom = e.ProstOpisu = e.ProstCaly = TRect{};
        // Built from the lines that FGeomPrzejLinie stored, which must therefore run first.
        PoszerzLinia(e.LiniaObszaru, Margines(p.SzerObrysuPrzej, FkZ), e.ProstGeom);
        PoszerzLinia(e.Szlaban1, Margines(p.SzerSzlabanow, FkZ), e.ProstGeom);
        PoszerzLinia(e.Szlaban2, Margines(p.SzerSzlabanow, FkZ), e.ProstGeom);
        // The templates stand at the two ends of the line, each turned by its side's angle. The
        // test for an empty line protects front() and back(), as a crossing with fewer than two
        // points may have none.
        if (e.NrSzSymb[1] >= 0 && !e.LiniaObszaru.empty())
            ObrysSzablonu(e.NrSzSymb[1], 1, 1, FkZ, e.KatStrony1, e.LiniaObszaru.front().X,
                          e.LiniaObszaru.front().Y, e.ProstGeom);
        if (e.NrSzSymb[3] >= 0 && !e.LiniaObszaru.empty())
            ObrysSzablonu(e.NrSzSymb[3], 1, 1, FkZ, e.KatStrony2, e.LiniaObszaru.back().X, e.LiniaObszaru.back().Y,
                          e.ProstGeom);
        if (!e.Nazwa2.empty()) {
            const TPoint a = FEkran(e.PktOpisu2);
            RamkaTekstu(a.X, a.Y, p.OpisPrzej.Rozmiar, p.OpisPrzej.Pogrubiony, p.Czcionka, " " + e.Nazwa2 + " ", 0,
                        e.ProstOpisu);
        }
        PoszerzRogami(e.ProstGeom, e.ProstCaly);
        PoszerzRogami(e.ProstOpisu, e.ProstCaly);
    }

    for (TPKWOpis& e : FOpis) {
        e.ProstOpisu = e.ProstCaly = TRect{};
        const TPoint a = FEkran(e.Pkt);
        // An empty text still gets a rectangle, because RamkaTekstu measures a substitute for it.
        RamkaTekstu(a.X, a.Y, e.Elem.Rozmiar, e.Stan.Pogrubiony, e.Elem.Czcionka, e.Stan.Tekst,
                    static_cast<uint8_t>(e.Elem.Wyrownanie), e.ProstOpisu);
        PoszerzRogami(e.ProstOpisu, e.ProstCaly);
    }
    for (TPKWPLinia& e : FPLinia) {
        e.ProstLinii = e.ProstCaly = TRect{};
        // Uses the screen points and so relies on FGeomPLinia having converted them.
        PoszerzLinia(e.Elem.Punkty, Margines(e.Stan.Grubosc, FkZ), e.ProstLinii);
        PoszerzRogami(e.ProstLinii, e.ProstCaly);
    }
    for (TPKWSymbol& e : FSymbol) {
        e.ProstSzablonu = e.ProstCaly = TRect{};
        if (e.NrSzSymb >= 0) {
            const TPoint a = FEkran(e.Pkt);
            ObrysSzablonu(e.NrSzSymb, e.SkalaX, e.SkalaY, FkZ, e.Kat, a.X, a.Y, e.ProstSzablonu);
        }
        PoszerzRogami(e.ProstSzablonu, e.ProstCaly);
    }
}
