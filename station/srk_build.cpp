// Station model: building the element arrays from the lines of a layout
// file. The parsed layout and its eighteen record lists live only during the
// build; what the records do not hold directly is derived here: joined track
// ends, the objects that track pieces ask for, vacancy sections, NN groups,
// repeaters of light signals, symbols and their bindings, and the areas.
// The section chains are in srk_build_sections.cpp.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/attributes.h"
#include "core/base_obj.h"
#include "core/geometry.h"
#include "core/globals.h"
#include "core/resources.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"
#include "core/view.h"
#include "station/axle_sections.h"
#include "station/srk.h"
#include "station/srk_indeksy.h"
#include "station/symbols.h"
#include "station/utr_records.h"

namespace {

constexpr double kTolerancjaKonca = 0.05;

// A level byte read as a signed level: bit 7 (a hidden element) makes it negative.
int32_t PoziomZeZnakiem(uint8_t Poziom)
{
    return static_cast<int8_t>(Poziom);
}

bool ZaczynaSie(const std::string& Tekst, const std::string& Poczatek)
{
    return Tekst.compare(0, Poczatek.size(), Poczatek) == 0;
}

bool KonczySie(const std::string& Tekst, const std::string& Koniec)
{
    return Tekst.size() >= Koniec.size() &&
           Tekst.compare(Tekst.size() - Koniec.size(), Koniec.size(), Koniec) == 0;
}

std::string Atrybut(const TOUAttrArray& Atr, std::string_view Nazwa)
{
    return AttrGetStr(Atr, Nazwa, "", true);
}

// Creates one element per record of the list that is an R, in the list's
// order (the element taking the record's attributes), appends it to the
// array and hands it with its index to Po.
template <class R, class E, class Czytaj, class Po>
void Utworz(TORVABaseListOfObj& Lista, TSRKTablica<E>& Tablica, Czytaj czytaj, Po po)
{
    for (const int32_t id : Lista.GetIDs()) {
        R* rekord = JakoRekord<R>(Lista.ObjByID(id));
        if (rekord == nullptr) continue;
        auto e = std::make_unique<E>();
        {
            // The records are not read again: the element takes their attributes.
            const TSRKOddanieAtrybutow oddanie(*rekord);
            czytaj(*e, std::as_const(*rekord));
        }
        Tablica.push_back(std::move(e));
        po(static_cast<int32_t>(Tablica.size()) - 1, *Tablica.back());
    }
}

// The parsed layout with the eighteen lists it reads into; the lists go
// with it (after it: the layout only forgets them).
struct TUkladRoboczy {
    std::array<std::unique_ptr<TORVABaseListOfObj>, 18> Listy;
    TSRKUTRBaz Baz;

    TUkladRoboczy()
    {
        TORVABaseListOfObj* TSRKUTRBaz::*const pola[18] = {
            &TSRKUTRBaz::LsOdc,    &TSRKUTRBaz::LsZwr,    &TSRKUTRBaz::LsSekc,   &TSRKUTRBaz::LsWk,
            &TSRKUTRBaz::LsBramka, &TSRKUTRBaz::LsSygnSw, &TSRKUTRBaz::LsSygnKs, &TSRKUTRBaz::LsWsk,
            &TSRKUTRBaz::LsCT,     &TSRKUTRBaz::LsTorPoj, &TSRKUTRBaz::LsRg,     &TSRKUTRBaz::LsSygnDr,
            &TSRKUTRBaz::LsSymb,   &TSRKUTRBaz::LsKolo,   &TSRKUTRBaz::LsTekst,  &TSRKUTRBaz::LsTlo,
            &TSRKUTRBaz::LsBezier, &TSRKUTRBaz::LsPLinia,
        };
        for (size_t i = 0; i < Listy.size(); ++i) {
            Listy[i] = std::make_unique<TORVABaseListOfObj>();
            Baz.*pola[i] = Listy[i].get();
        }
    }
};

}  // namespace

void TSRK::FPodniesMaxZ(int32_t v)
{
    if (v > FMaxZ) FMaxZ = static_cast<uint8_t>(std::min(v, 255));
}

void TSRK::FBudujUklad(const TOUArrayOfString& Linie)
{
    // While the layout is built the sections are found by name through a
    // map of the sections made so far.
    struct TNazwySekcji {
        TSRKNazwyIt& N;
        explicit TNazwySekcji(TSRKNazwyIt& n) : N(n)
        {
            N = TSRKNazwyIt{};
            N.Aktywne = true;
        }
        ~TNazwySekcji() { N = TSRKNazwyIt{}; }
    } nazwySekcji(FIndeksy->NazwyIt);

    // 1. Parse.
    TUkladRoboczy uklad;
    TSRKUTRBaz& baz = uklad.Baz;
    baz.Odczyt(Linie);

    // 2. General attributes.
    AttrCopy(baz.AttrArray, FAtrybuty);

    // 3. Axle-counter sections.
    {
        TSRKUTRLOsiSekcGen generator;
        generator.Generuj(baz);
    }

    // 4. Elements, class by class.
    // The level of the track element that a record's position lies on (a
    // switch's when it lies on one, 0 when unresolved).
    const auto poziomToru = [this](const TUTRPolOdc& Pol) -> uint8_t {
        if (Pol.Rodzaj == 1) {
            if (const TSRKOdc* o = Element(FOdc, Pol.Nr)) return o->Poziom;
        } else if (Pol.Rodzaj == 2 || Pol.Rodzaj == 3) {
            if (const TSRKZwr* z = Element(FZwr, Pol.Nr)) return z->Poziom;
        }
        return 0;
    };
    // Point, heading across the track and level of a track sensor or a
    // track-side object.
    const auto naTorze = [&](auto& e, const TUTRObjTor& r) {
        e.Czytaj(r);
        double x = 0.0, y = 0.0, kat = 0.0;
        baz.Polozenie(r.Pol, 0.0, x, y, kat);
        e.X = x;
        e.Y = y;
        e.Kat = kat - std::numbers::pi / 2.0;
        e.Poziom = PoziomZeZnakiem(poziomToru(r.Pol));
    };
    const auto czytaj = [](auto& e, const auto& r) { e.Czytaj(r); };
    const auto podnies = [this](int32_t, const auto& e) { FPodniesMaxZ(PoziomZeZnakiem(e.Poziom)); };
    const auto nic = [](int32_t, const auto&) {};

    Utworz<TUTRBezier>(*baz.LsOdc, FOdc, czytaj, podnies);
    Utworz<TUTRBezierZwr>(*baz.LsZwr, FZwr, czytaj, podnies);
    Utworz<TUTRSekc>(*baz.LsSekc, FSekc, czytaj, nic);
    Utworz<TUTRWk>(*baz.LsWk, FWk, czytaj, nic);
    Utworz<TUTRSygn>(
        *baz.LsSygnSw, FSygnSw, [this](TSRKSygnSw& e, const TUTRSygn& r) { e.Czytaj(r, FAtrybuty); },
        [this](int32_t n, const TSRKSygnSw& e) {
            if (e.Typ < 10 || (e.Typ >= 20 && e.Typ <= 59)) {
                // The signal's basic lit aspect.
                FNastawLampySygnSw(n, true, false, false, false, false, false, false, false, false, false, false);
            } else if (e.Typ == 81 || e.Typ == 82) {
                FUstawLampySygnSw(n, {0, 0, 8, 8, 8, 0, 0, 0, 0}, -1, -1);
            } else {
                FUstawLampySygnSw(n, {0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, -1);
            }
        });
    Utworz<TUTRSygn>(*baz.LsSygnKs, FSygnKs, czytaj,
                     [this](int32_t n, const TSRKSygnKs&) { FUstawLampySygnKs(n, 0, 0, 0, -1, -1); });
    Utworz<TUTRObjTor>(
        *baz.LsBramka, FBramka, [&](TSRKBramka& e, const TUTRObjTor& r) {
            e.Czytaj(r, baz);
            e.Poziom = poziomToru(r.Pol);
        },
        podnies);
    Utworz<TUTRObjTor>(
        *baz.LsWsk, FWsk, [this](TSRKWsk& e, const TUTRObjTor& r) { e.Czytaj(r, FAtrybuty); }, nic);
    // Track sensors and track-side objects raise FMaxZ with their symbols.
    Utworz<TUTRObjTor>(*baz.LsCT, FCT, naTorze, nic);
    Utworz<TUTRObjTor>(*baz.LsTorPoj, FTorPoj, naTorze, nic);
    Utworz<TUTRObjSwob>(*baz.LsRg, FRg, czytaj, podnies);
    Utworz<TUTRObjSwob>(*baz.LsSygnDr, FSygnDr, czytaj, podnies);
    Utworz<TUTRObjSwob>(*baz.LsSymb, FSymb, czytaj, podnies);
    Utworz<TUTRBezier>(*baz.LsBezier, FBezier, czytaj, podnies);
    Utworz<TUTRPLinia>(*baz.LsPLinia, FPLinia, czytaj, podnies);
    Utworz<TUTRObjSwob>(*baz.LsKolo, FKolo, czytaj, podnies);
    Utworz<TUTRObjSwob>(*baz.LsTekst, FTekst, czytaj, podnies);

    // 5. Track ends.
    FPolaczKonce();

    // 6. Objects that track pieces ask for; the first attribute present
    // decides. Its value is read where it lies.
    // A piece's attributes of these names are found in one pass over its
    // list, each the first of its name (as the attribute look-ups find it).
    static constexpr std::string_view kNazwy[] = {"it", "styk", "eon", "ht", "otk", "radarv", "obrotn", "przes"};
    constexpr size_t kIle = std::size(kNazwy);
    for (size_t i = 0; i < FOdc.size(); ++i) {
        TSRKOdc& odc = *FOdc[i];
        const int16_t nrOdc = static_cast<int16_t>(i);
        const TOUAttribute* pierwszy[kIle] = {};
        for (const TOUAttribute& a : odc.Atr) {
            for (size_t k = 0; k < kIle; ++k) {
                if (pierwszy[k] == nullptr && SameTextPLInline(a.Name, kNazwy[k])) pierwszy[k] = &a;
            }
        }
        // The value of the name when it is there and not empty.
        const auto z = [&pierwszy](size_t k) -> const std::string* {
            return pierwszy[k] != nullptr && !pierwszy[k]->Value.empty() ? &pierwszy[k]->Value : nullptr;
        };
        if (z(0) != nullptr) odc.NrIt = static_cast<int16_t>(FItElementu(odc.Atr, &odc));

        const auto nowy = [&](auto& Tablica, uint8_t Rodzaj, const std::string& Nazwa) -> auto& {
            odc.RodzajObj = Rodzaj;
            using E = typename std::decay_t<decltype(Tablica)>::value_type::element_type;
            auto e = std::make_unique<E>();
            e->Nazwa = Nazwa;
            e->NrOdc = nrOdc;
            Tablica.push_back(std::move(e));
            return *Tablica.back();
        };
        const std::string* v = nullptr;
        if ((v = z(1)) != nullptr) {
            TSRKStyk& s = nowy(FStyk, 1, *v);
            s.CalaDs = AttrGetBool(odc.Atr, "styk.calads", false, true);
            s.D = static_cast<float>(AttrGetFloat(odc.Atr, "styk.d", 0.0, true));
        } else if ((v = z(2)) != nullptr) {
            nowy(FEON, 8, *v);
        } else if ((v = z(3)) != nullptr) {
            TSRKHamTor& h = nowy(FHamTor, 3, *v);
            // "ht.u" is in g; the brake keeps metres per second squared.
            h.Opozn = static_cast<float>(std::max(0.0, AttrGetFloat(odc.Atr, "ht.u", 0.0, true)) * 9.81);
        } else if ((v = z(4)) != nullptr) {
            nowy(FObwTorK, 4, *v).Dlugosc = odc.Dlugosc;
        } else if ((v = z(5)) != nullptr) {
            nowy(FRadar, 7, *v);
        } else if ((v = z(6)) != nullptr) {
            nowy(FObrotn, 5, *v);
        } else if ((v = z(7)) != nullptr) {
            TSRKPrzes& p = nowy(FPrzes, 6, *v);
            p.Dl = static_cast<float>(-AttrGetFloat(odc.Atr, "przes.dl", 0.0, true));
            p.Dp = static_cast<float>(AttrGetFloat(odc.Atr, "przes.dp", 0.0, true));
        }
    }

    // 7. Vacancy sections and NN groups of switches, then of derailers.
    for (auto& z : FZwr) {
        if (AttrHas(z->Atr, "it", true)) z->NrIt = static_cast<int16_t>(FItElementu(z->Atr, nullptr));
        if (AttrHas(z->Atr, "nn", true)) z->NrNN = static_cast<int16_t>(FNNElementu(z->Atr));
    }
    for (auto& w : FWk) {
        if (AttrHas(w->Atr, "nn", true)) w->NrNN = static_cast<int16_t>(FNNElementu(w->Atr));
    }

    // 8. Counting points of track sensors.
    for (auto& ct : FCT) {
        for (const std::string& t : SplitStr(Atrybut(ct->Atr, "lo1"), ",", true)) {
            if (!t.empty()) ct->ItWjazd.push_back(FItLicznika(t));
        }
        for (const std::string& t : SplitStr(Atrybut(ct->Atr, "lo2"), ",", true)) {
            if (!t.empty()) ct->ItWyjazd.push_back(FItLicznika(t));
        }
    }

    // 9. Repeaters: hidden light signals named after a signal + "_powt".
    // The hidden signals sorted by name: those of one signal lie together.
    std::vector<std::pair<std::string_view, int32_t>> ukryte;
    for (size_t r = 0; r < FSygnSw.size(); ++r) {
        if (SygnSwUkryty(static_cast<int32_t>(r))) ukryte.emplace_back(FSygnSw[r]->Nazwa, static_cast<int32_t>(r));
    }
    std::sort(ukryte.begin(), ukryte.end());
    std::vector<int32_t> powtarzacze;
    for (size_t s = 0; s < FSygnSw.size(); ++s) {
        const std::string przedrostek = FSygnSw[s]->Nazwa + "_powt";
        powtarzacze.clear();
        auto u = std::lower_bound(ukryte.begin(), ukryte.end(), przedrostek,
                                  [](const auto& a, const std::string& p) { return a.first < p; });
        for (; u != ukryte.end() && u->first.starts_with(przedrostek); ++u) powtarzacze.push_back(u->second);
        std::sort(powtarzacze.begin(), powtarzacze.end());
        for (const int32_t nr : powtarzacze) {
            const auto r = static_cast<size_t>(nr);
            FSygnSw[s]->Powtarzacze.push_back(nr);
            if (FSygnSw[r]->Nazwa2 != FSygnSw[s]->Nazwa2) FSygnSw[r]->Nazwa2 = FSygnSw[s]->Nazwa2;
        }
    }

    // 10. Section chains.
    FBudujSekcje();

    // 11. The common archive must be there, and ours, when only archives are read.
    if (OUORSArchiveOnly) {
        const std::string plik = OUFindFile(GAppDir + Katalog + "/tsrk.ors");
        if (plik.empty()) throw EORVAError("Brak pliku tsrk.ors");
        if (!OUORSValidSigFrom(plik) || !ZaczynaSie(OUORSReadSigFrom(plik), "TSRK/"))
            throw EORVAError("Niepoprawny plik tsrk.ors");
    }

    // 12. Symbols.
    FPrzypiszSymbole();

    // 13. Bindings of placed symbols, by the end of their names.
    for (auto& sy : FSymb) {
        const std::string& nazwa = sy->Nazwa;
        const auto reszta = [&nazwa](const char* Przyrostek) {
            return nazwa.substr(0, nazwa.size() - std::char_traits<char>::length(Przyrostek));
        };
        const auto powiaz = [&sy](int32_t Nr, const char* Rodzaj) {
            sy->NrPowiaz = Nr;
            if (Nr >= 0) sy->RodzajPowiaz = Rodzaj;
        };
        if (KonczySie(nazwa, "_W19")) {
            powiaz(NrSygnSw(reszta("_W19")), "W19");
        } else if (KonczySie(nazwa, "_W20")) {
            powiaz(NrSygnSw(reszta("_W20")), "W20");
        } else if (KonczySie(nazwa, "_W19To")) {
            powiaz(NrSygnSw(reszta("_W19To")), "W19To");
        } else if (KonczySie(nazwa, "_W21")) {
            const std::string r = reszta("_W21");
            const int32_t n = NrSygnSw(r);
            if (n >= 0)
                powiaz(n, "W21");
            else
                powiaz(NrSygnKs(r), "W21k");
        } else if (KonczySie(nazwa, "_ln") || KonczySie(nazwa, "_kl")) {
            const bool ln = KonczySie(nazwa, "_ln");
            const std::string r = reszta("_ln");
            const int32_t n = NrZwr(r);
            if (n >= 0)
                powiaz(n, ln ? "LnZwr" : "KlZwr");
            else
                powiaz(NrWk(r), ln ? "LnWk" : "KlWk");
        }
    }

    // 14. EON objects: the light signal of their track piece's "eon.USyg".
    for (auto& e : FEON) {
        const TSRKOdc* odc = Element(FOdc, e->NrOdc);
        e->NrSygn = odc != nullptr ? NrSygnSw(Atrybut(odc->Atr, "eon.USyg")) : -1;
    }

    // 15. Areas: general attributes "obsz..." holding four numbers.
    FObszary.clear();
    for (const TOUAttribute& a : FAtrybuty) {
        if (!ZaczynaSie(a.Name, "obsz")) continue;
        const TOUArrayOfString czesci = SplitStr(a.Value, ",", true);
        if (czesci.size() != 4) continue;
        double x1 = StrToFloatAny(czesci[0], 0.0);
        double y1 = StrToFloatAny(czesci[1], 0.0);
        double x2 = StrToFloatAny(czesci[2], 0.0);
        double y2 = StrToFloatAny(czesci[3], 0.0);
        if (x1 > x2) std::swap(x1, x2);
        if (y1 > y2) std::swap(y1, y2);
        TSRKObszar o;
        o.Nazwa = a.Name;
        o.X1 = static_cast<float>(x1);
        o.Y1 = static_cast<float>(y1);
        o.X2 = static_cast<float>(x2);
        o.Y2 = static_cast<float>(y2);
        FObszary.push_back(std::move(o));
    }
    // 16. The parsed layout and its lists go with `uklad`.
}

void TSRK::FPolaczPunkty(TNXMPoint2D& P, TNXMPoint2D& Q)
{
    if (!SamePoint(P, Q, kTolerancjaKonca)) return;
    const TNXMPoint2D s{(P.x + Q.x) / 2.0, (P.y + Q.y) / 2.0};
    P = s;
    Q = s;
}

namespace {

// The end points of the track pieces (P0, P3 of piece i: points 2 i and
// 2 i + 1) and of the switches (P0, P3, P5 of switch z: points 2 n + 3 z ..),
// kept in a grid of cells larger than the joining tolerance, so that the
// points another point may join lie in its own cell and those of the eight
// round it that it lies near enough to. The grid follows every point that
// moves. Its cells are an open-addressed table of list heads; a cell's points
// are chained through one array.
class TSiatkaKoncow {
public:
    TSiatkaKoncow(TSRK& M) : m_(M), nOdc_(M.FOdc.size())
    {
        const std::size_t n = 2 * nOdc_ + 3 * M.FZwr.size();
        komorka_.resize(n);
        nast_.assign(n, -1);
        pola_.assign(std::bit_ceil(std::max<std::size_t>(16, n)), TPole{});
        for (std::size_t p = 0; p < n; ++p) {
            komorka_[p] = Komorka(Punkt(p));
            if (komorka_[p].Jest) Dodaj(p, Klucz(komorka_[p]));
        }
    }

    TNXMPoint2D& Punkt(std::size_t p)
    {
        if (p < 2 * nOdc_) {
            TSRKOdc& o = *m_.FOdc[p / 2];
            return p % 2 == 0 ? o.P0 : o.P3;
        }
        const std::size_t k = p - 2 * nOdc_;
        TSRKZwr& z = *m_.FZwr[k / 3];
        return k % 3 == 0 ? z.P0 : (k % 3 == 1 ? z.P3 : z.P5);
    }
    std::size_t PunktOdc(std::size_t i, int32_t koniec) const { return 2 * i + static_cast<std::size_t>(koniec); }
    std::size_t PunktZwr(std::size_t z, int32_t koniec) const
    {
        return 2 * nOdc_ + 3 * z + static_cast<std::size_t>(koniec);
    }

    // The two points join as FPolaczPunkty joins them; the grid follows.
    void Polacz(std::size_t p, std::size_t q)
    {
        TNXMPoint2D& P = Punkt(p);
        TNXMPoint2D& Q = Punkt(q);
        // Points farther apart than the tolerance are left as they are
        // (FPolaczPunkty's own test, taken here before the call).
        if (!(std::fabs(P.x - Q.x) <= kTolerancjaKonca && std::fabs(P.y - Q.y) <= kTolerancjaKonca)) return;
        const TNXMPoint2D przedP = P;
        const TNXMPoint2D przedQ = Q;
        TSRK::FPolaczPunkty(P, Q);
        if (P.x != przedP.x || P.y != przedP.y) Przenies(p);
        if (Q.x != przedQ.x || Q.y != przedQ.y) Przenies(q);
    }

    // The smallest element after Po (pieces, or switches when Zwr) other
    // than the piece Bez that has a point in the cells round the given
    // points; -1 none. The elements found are kept, sorted, for the next
    // question about the same points while no point has moved.
    int32_t NastepnyBliski(const std::size_t* Punkty, std::size_t Ile, bool Zwr, int32_t Po, int32_t Bez)
    {
        const bool teSame = zbiorWersja_ == wersja_ && zbiorIle_ == Ile && zbiorZwr_ == Zwr && zbiorBez_ == Bez &&
                            std::equal(Punkty, Punkty + Ile, zbiorPunkty_);
        if (!teSame) {
            Zbierz(Punkty, Ile, Zwr, Bez);
            zbiorWersja_ = wersja_;
            zbiorIle_ = Ile;
            zbiorZwr_ = Zwr;
            zbiorBez_ = Bez;
            std::copy(Punkty, Punkty + Ile, zbiorPunkty_);
        }
        const auto it = std::upper_bound(zbior_.begin(), zbior_.end(), Po);
        return it == zbior_.end() ? -1 : *it;
    }

private:
    // Every element (pieces, or switches when Zwr) other than the piece Bez
    // with a point in the cells that a point within the tolerance of one of
    // the given points may lie in, sorted, each once.
    void Zbierz(const std::size_t* Punkty, std::size_t Ile, bool Zwr, int32_t Bez)
    {
        zbior_.clear();
        for (std::size_t k = 0; k < Ile; ++k) {
            const TKomorka& c = komorka_[Punkty[k]];
            if (!c.Jest) continue;
            // A point farther than the margin from a side of its cell joins
            // nothing beyond that side.
            const double odX = c.FX < Margines ? -1.0 : 0.0;
            const double doX = c.FX > 1.0 - Margines ? 1.0 : 0.0;
            const double odY = c.FY < Margines ? -1.0 : 0.0;
            const double doY = c.FY > 1.0 - Margines ? 1.0 : 0.0;
            for (double dx = odX; dx <= doX; dx += 1.0) {
                for (double dy = odY; dy <= doY; dy += 1.0) {
                    const TPole* pole = Pole(Klucz({c.X + dx, c.Y + dy, true}));
                    if (pole == nullptr) continue;
                    for (int32_t q = pole->Glowa; q >= 0; q = nast_[static_cast<std::size_t>(q)]) {
                        const auto uq = static_cast<std::size_t>(q);
                        const bool zwr = uq >= 2 * nOdc_;
                        if (zwr != Zwr) continue;
                        const auto el = static_cast<int32_t>(zwr ? (uq - 2 * nOdc_) / 3 : uq / 2);
                        if (el != Bez) zbior_.push_back(el);
                    }
                }
            }
        }
        std::sort(zbior_.begin(), zbior_.end());
        zbior_.erase(std::unique(zbior_.begin(), zbior_.end()), zbior_.end());
    }

    // A cell: the point's coordinates less an offset (so that whole and
    // half metres lie inside cells) rounded down, and where in the cell the
    // point lies (0 to 1); none for a point that is not finite, which joins
    // no other. The cells are 1 m; a point nearer than the margin (twice the
    // joining tolerance) to a side may join points beyond it.
    struct TKomorka {
        double X = 0.0;
        double Y = 0.0;
        double FX = 0.0;
        double FY = 0.0;
        bool Jest = false;
    };
    static constexpr double Przesuniecie = 0.375;
    static constexpr double Margines = 2.0 * kTolerancjaKonca;

    static TKomorka Komorka(const TNXMPoint2D& P)
    {
        if (!std::isfinite(P.x) || !std::isfinite(P.y)) return {};
        const double x = P.x - Przesuniecie;
        const double y = P.y - Przesuniecie;
        const double X = std::floor(x);
        const double Y = std::floor(y);
        return {X, Y, x - X, y - Y, true};
    }
    static uint64_t Klucz(const TKomorka& c)
    {
        // Cells of -0.0 and 0.0 are one cell.
        const double x = c.X == 0.0 ? 0.0 : c.X;
        const double y = c.Y == 0.0 ? 0.0 : c.Y;
        return std::bit_cast<uint64_t>(x) * 0x9e3779b97f4a7c15ULL ^ std::bit_cast<uint64_t>(y);
    }

    // A cell of the table: its key and the first of its points (-1 none);
    // a slot never used has no key.
    struct TPole {
        uint64_t Klucz = 0;
        int32_t Glowa = -1;
        bool Uzyte = false;
    };

    static std::size_t Mieszaj(uint64_t k)
    {
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        return static_cast<std::size_t>(k);
    }

    // The slot of the key's cell, or the free slot where it would go.
    std::size_t Miejsce(uint64_t Klucz) const
    {
        const std::size_t maska = pola_.size() - 1;
        std::size_t i = Mieszaj(Klucz) & maska;
        while (pola_[i].Uzyte && pola_[i].Klucz != Klucz) i = (i + 1) & maska;
        return i;
    }

    // The cell of the key; nullptr when no point was ever in it.
    const TPole* Pole(uint64_t Klucz) const
    {
        const TPole& pole = pola_[Miejsce(Klucz)];
        return pole.Uzyte ? &pole : nullptr;
    }

    // The cell of the key, made when missing (the table kept at most half full).
    TPole& PoleDoZapisu(uint64_t Klucz)
    {
        TPole& jest = pola_[Miejsce(Klucz)];
        if (jest.Uzyte) return jest;
        if (2 * (uzyte_ + 1) > pola_.size()) {
            std::vector<TPole> stare(pola_.size() * 2);
            stare.swap(pola_);
            for (const TPole& pole : stare) {
                if (pole.Uzyte) pola_[Miejsce(pole.Klucz)] = pole;
            }
        }
        ++uzyte_;
        TPole& pole = pola_[Miejsce(Klucz)];
        pole = TPole{Klucz, -1, true};
        return pole;
    }

    void Dodaj(std::size_t p, uint64_t Klucz)
    {
        TPole& pole = PoleDoZapisu(Klucz);
        nast_[p] = pole.Glowa;
        pole.Glowa = static_cast<int32_t>(p);
    }

    void Usun(std::size_t p, uint64_t Klucz)
    {
        int32_t* w = &PoleDoZapisu(Klucz).Glowa;
        while (*w != static_cast<int32_t>(p)) w = &nast_[static_cast<std::size_t>(*w)];
        *w = nast_[p];
        nast_[p] = -1;
    }

    // The point moved: the cells round it that count may be others even in
    // the same cell, so the elements found are looked for again.
    void Przenies(std::size_t p)
    {
        ++wersja_;
        const TKomorka nowa = Komorka(Punkt(p));
        const TKomorka stara = komorka_[p];
        komorka_[p] = nowa;
        if (nowa.Jest == stara.Jest && nowa.X == stara.X && nowa.Y == stara.Y) return;
        if (stara.Jest) Usun(p, Klucz(stara));
        if (nowa.Jest) Dodaj(p, Klucz(nowa));
    }

    TSRK& m_;
    std::size_t nOdc_;
    std::vector<TKomorka> komorka_;
    std::vector<TPole> pola_;
    std::size_t uzyte_ = 0;
    std::vector<int32_t> nast_;  // the next point in the same cell, -1 none
    // Moves of any point, and the last set of elements found with its
    // question and the count of moves it was found at.
    uint64_t wersja_ = 0;
    std::vector<int32_t> zbior_;
    uint64_t zbiorWersja_ = ~uint64_t{0};
    std::size_t zbiorPunkty_[3] = {};
    std::size_t zbiorIle_ = 0;
    bool zbiorZwr_ = false;
    int32_t zbiorBez_ = -1;
};

}  // namespace

void TSRK::FPolaczKonce()
{
    // Every pair below is joined in the order of the loops over all
    // elements; the grid only passes over the pairs whose points lie too
    // far apart to join, which the loops would leave as they are. The
    // candidates are looked for again after each pair, as points move.
    TSiatkaKoncow s(*this);
    const auto nOdc = static_cast<int32_t>(FOdc.size());
    const auto nZwr = static_cast<int32_t>(FZwr.size());

    // Track pieces with each other, every ordered pair.
    for (int32_t i = 0; i < nOdc; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        const std::size_t punkty[2] = {s.PunktOdc(ui, 0), s.PunktOdc(ui, 1)};
        for (int32_t j = s.NastepnyBliski(punkty, 2, false, -1, i); j >= 0;
             j = s.NastepnyBliski(punkty, 2, false, j, i)) {
            const auto uj = static_cast<std::size_t>(j);
            s.Polacz(s.PunktOdc(ui, 0), s.PunktOdc(uj, 0));
            s.Polacz(s.PunktOdc(ui, 0), s.PunktOdc(uj, 1));
            s.Polacz(s.PunktOdc(ui, 1), s.PunktOdc(uj, 0));
            s.Polacz(s.PunktOdc(ui, 1), s.PunktOdc(uj, 1));
        }
    }
    // Track pieces with switches: common point, main end, diverging end.
    for (int32_t i = 0; i < nOdc; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        const std::size_t punkty[2] = {s.PunktOdc(ui, 0), s.PunktOdc(ui, 1)};
        for (int32_t z = s.NastepnyBliski(punkty, 2, true, -1, -1); z >= 0;
             z = s.NastepnyBliski(punkty, 2, true, z, -1)) {
            const auto uz = static_cast<std::size_t>(z);
            for (const std::size_t p : punkty) {
                for (int32_t k = 0; k < 3; ++k) s.Polacz(p, s.PunktZwr(uz, k));
            }
        }
    }
    // Switches with each other, every ordered pair.
    for (int32_t i = 0; i < nZwr; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        const std::size_t punkty[3] = {s.PunktZwr(ui, 0), s.PunktZwr(ui, 1), s.PunktZwr(ui, 2)};
        for (int32_t j = s.NastepnyBliski(punkty, 3, true, -1, i); j >= 0;
             j = s.NastepnyBliski(punkty, 3, true, j, i)) {
            const auto uj = static_cast<std::size_t>(j);
            for (const std::size_t p : punkty) {
                for (int32_t k = 0; k < 3; ++k) s.Polacz(p, s.PunktZwr(uj, k));
            }
        }
    }
}

int32_t TSRK::FItElementu(const TOUAttrArray& Atr, const TSRKOdc* Odc)
{
    const std::string v = Atrybut(Atr, "it");
    if (v.empty()) return -1;

    const std::string nazwa = SlashPart(v, 1);
    int32_t idx = FIndeksy->NazwyIt.Aktywne ? FIndeksy->NazwyIt.Nr(*this, nazwa) : NrIt(nazwa);
    // A name that only second names of several sections give (-2) names
    // none of them: the element gets a section of that name of its own.
    if (idx < 0) {
        auto it = std::make_unique<TSRKIt>();
        it->Nazwa = nazwa;
        it->Nazwa2 = v.find('/') != std::string::npos ? SlashPart(v, 2) : std::string();
        FIt.push_back(std::move(it));
        idx = static_cast<int32_t>(FIt.size()) - 1;
    }

    if (Odc != nullptr) {
        TSRKIt& it = *FIt[static_cast<size_t>(idx)];
        TNXMPoint2D& L = it.PktL;
        TNXMPoint2D& R = it.PktP;
        if (L.x == 0.0 && L.y == 0.0 && R.x == 0.0 && R.y == 0.0) {
            if (Odc->P3.x > Odc->P0.x) {
                L = Odc->P0;
                R = Odc->P3;
            } else {
                L = Odc->P3;
                R = Odc->P0;
            }
        } else {
            for (const TNXMPoint2D& p : {Odc->P0, Odc->P3}) {
                if (L.x > p.x)
                    L = p;
                else if (R.x < p.x)
                    R = p;
            }
        }
    }
    return idx;
}

int32_t TSRK::FItLicznika(const std::string& Pozycja)
{
    const std::string nazwa = SlashPart(Pozycja, 1);
    int32_t idx = FIndeksy->NazwyIt.Aktywne ? FIndeksy->NazwyIt.Nr(*this, nazwa) : NrIt(nazwa);
    if (idx < 0) {
        auto it = std::make_unique<TSRKIt>();
        it->Nazwa = nazwa;
        it->Nazwa2 = SlashPart(Pozycja, 2);
        FIt.push_back(std::move(it));
        idx = static_cast<int32_t>(FIt.size()) - 1;
    }

    TSRKIt& it = *FIt[static_cast<size_t>(idx)];
    ++it.LiczbaPunktow;
    if (it.LiczbaPunktow == 1) {
        // The joint that sends the counter commands: on the first joint
        // piece of the generated section of the same name.
        const auto sekc = std::find_if(FSekc.begin(), FSekc.end(), [&](const std::unique_ptr<TSRKSekc>& s) {
            return s->Typ == "losi" && s->Nazwa == it.Nazwa;
        });
        if (sekc != FSekc.end()) {
            for (const TSRKSekcSegm& sg : (*sekc)->Segm) {
                if (sg.Od.Rodzaj != 1) continue;
                const TSRKOdc* odc = Element(FOdc, sg.Od.Nr);
                if (odc == nullptr || odc->RodzajObj != 1) continue;
                for (size_t k = 0; k < FStyk.size(); ++k) {
                    if (FStyk[k]->NrOdc == sg.Od.Nr) {
                        it.NrStyk = static_cast<int32_t>(k);
                        break;
                    }
                }
                break;
            }
        }
    }
    return idx;
}

int32_t TSRK::FNNElementu(const TOUAttrArray& Atr)
{
    const std::string nv = Atrybut(Atr, "nn");
    if (nv.empty()) return -1;
    if (Atrybut(Atr, "typn") != "e") return -1;

    const std::string nazwa = SlashPart(nv, 1);
    int32_t idx = NrNN(nazwa);
    if (idx < 0) {
        auto nn = std::make_unique<TSRKNN>();
        nn->Nazwa = nazwa;
        nn->Nazwa2 = SlashPart(nv, 2);
        FNN.push_back(std::move(nn));
        idx = static_cast<int32_t>(FNN.size()) - 1;
    }
    return idx;
}

void TSRK::FPrzypiszSymbole()
{
    const auto zMax = [this](int32_t NrSymb) {
        const TSRKRysSymb* s = FSymbole->ObjByID(NrSymb);
        return s != nullptr ? s->ZMax : -1;
    };
    for (auto& ct : FCT) {
        ct->NrSymb = FNrSymb(TSRKUTRBaz::UTRNazwaSymbolu(ct->Atr));
        FPodniesMaxZ(ct->Poziom + zMax(ct->NrSymb));
    }
    for (auto& tp : FTorPoj) {
        tp->NrSymb = FNrSymb(TSRKUTRBaz::UTRNazwaSymbolu(tp->Atr));
        FPodniesMaxZ(tp->Poziom + zMax(tp->NrSymb));
    }
    for (auto& sy : FSymb) {
        sy->NrSymb = FNrSymb(TSRKUTRBaz::UTRNazwaSymbolu(sy->Atr));
        const float skalaX = sy->Stan.SkalaX;
        const float skalaY = sy->Stan.SkalaY;
        if (const TSRKRysSymb* s = FSymbole->ObjByID(sy->NrSymb)) s->StanDomyslny(sy->Stan);
        sy->Stan.SkalaX = skalaX;
        sy->Stan.SkalaY = skalaY;
        FPodniesMaxZ(PoziomZeZnakiem(sy->Poziom) + zMax(sy->NrSymb));
    }
}
