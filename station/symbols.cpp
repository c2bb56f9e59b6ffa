/*
 * Turns the text lines of a symbol file into four element lists (curves, polylines, circles,
 * texts) and keeps a drawing state for each list, matched to it by index. Wczytaj reads line by
 * line in the old or the new format into a temporary TElementy, moves the lists into the symbol,
 * then computes the layer range and bounding box and builds the default state. A user of the
 * symbol takes a copy of that state with StanDomyslny, recolours it by element name, and saves or
 * restores it through a binary stream whose field order is fixed by paired write and read
 * functions. The symbol list loads a symbol once per name and hands out its number.
 */
#include "station/symbols.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <utility>

#include "core/attributes.h"
#include "core/state_stream.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "station/utr_file.h"

namespace {

// ---- Symbol file ----

// Every occurrence of From (case-sensitive) replaced by To.
std::string ZamienWszystkie(std::string Tekst, const std::string& From, const std::string& To)
{
    // From must not be empty, because an empty pattern is found at any position and the loop would
    // not end. The search resumes behind the inserted text, so a To that contains From is not
    // replaced again.
    size_t pos = Tekst.find(From);
    while (pos != std::string::npos) {
        Tekst.replace(pos, From.size(), To);
        pos = Tekst.find(From, pos + To.size());
    }
    return Tekst;
}

// Old files name their colours by English words, anywhere in the line.
std::string ZamienSlowaKolorow(std::string Linia)
{
    // The values hold red in the lowest byte: red is 255, and orange is 33023 = 128 * 256 + 255,
    // full red with half green. No replacement contains letters, so one substitution cannot create
    // a word for a later one and the order of the table does not matter.
    static const std::pair<const char*, const char*> kSlowa[] = {
        {"black", "0"},        {"white", "16777215"}, {"orange", "33023"},   {"red", "255"},
        {"green", "57344"},    {"blue", "16744448"},  {"gray", "12632256"},
    };
    for (const auto& [slowo, wartosc] : kSlowa) Linia = ZamienWszystkie(std::move(Linia), slowo, wartosc);
    return Linia;
}

// Colour text of the newer format: a role word or a colour field.
int32_t KolorZTekstu(const std::string& Tekst)
{
    // The role words are tested before the text is parsed as a colour, and they must match
    // exactly, including case. A text that is neither a role word nor a readable colour falls back
    // to 0.
    if (Tekst == "ukr" || Tekst == "u") return KolorBrak;
    if (Tekst == "ozn" || Tekst == "o") return KolorOzn;
    if (Tekst == "tło" || Tekst == "tlo" || Tekst == "t") return KolorTlo;
    if (Tekst == "pośr" || Tekst == "posr" || Tekst == "p") return KolorPosr;
    if (Tekst == "wyg" || Tekst == "w") return KolorWyg;
    return StrToColorDef(Tekst, 0);
}

// Width of the old format: -1 meant hairline (0), 0 meant one pixel (-1).
float GruboscStara(double W)
{
    // The exact comparisons are sound because -1 and 0 are represented exactly in a double. So -1
    // becomes 0, 0 becomes -1, and a width such as 2.5 passes through.
    if (W == -1.0) return 0.0f;
    if (W == 0.0) return -1.0f;
    return static_cast<float>(W);
}

// Field index computed from a count read from the file; an index beyond the
// int32 range lies past every field and reads as missing.
int32_t Pole(int64_t I)
{
    // Only the upper end is limited, so callers pass indexes that are not negative. They compute
    // them in 64 bits first; a plain narrowing of a huge index could come out negative or hit a
    // real field.
    return static_cast<int32_t>(std::min<int64_t>(I, std::numeric_limits<int32_t>::max()));
}

// The number of points a line announces. A negative count gives none; a count
// above the number of fields of the line is cut to it, so that a damaged count
// cannot allocate more than the line's own size (points past the last field
// would read as (0, 0) anyway).
int32_t LiczbaPunktow(const TORVATextFileLineReader& R, int32_t Pozycja)
{
    // For example, a count of 5000 on a line of 12 fields gives 12, and a count of -3 gives 0.
    return std::clamp(R.Int(Pozycja, 0), 0, R.Count());
}

// N must not be negative, since it becomes the size of the array; both callers get it from
// LiczbaPunktow. Point i takes the fields Od + 2i and Od + 2i + 1, so with Od = 2 the second point
// comes from fields 4 and 5.
TNXMArrayOfPoint2D CzytajPunkty(const TORVATextFileLineReader& R, int32_t Od, int32_t N)
{
    TNXMArrayOfPoint2D punkty(static_cast<size_t>(N));
    for (int32_t i = 0; i < N; ++i) {
        const int64_t pole = Od + 2 * static_cast<int64_t>(i);
        punkty[static_cast<size_t>(i)] = NXMPoint2D(R.Float(Pole(pole)), R.Float(Pole(pole + 1)));
    }
    return punkty;
}

TNXMPoint2D CzytajPunkt(const TORVATextFileLineReader& R, int32_t Od)
{
    return NXMPoint2D(R.Float(Od), R.Float(Od + 1));
}

// Attribute readers of the newer format: an absent attribute leaves the value.
class TAtrybuty {
public:
    explicit TAtrybuty(TOUAttrArray A) : atr_(std::move(A)) {}

    // The other readers go through this test, which is how a field keeps its default when the
    // attribute is absent. Wartosc is meaningful only when the result is true.
    bool Jest(const char* Nazwa, std::string& Wartosc) const { return AttrTryGetStr(atr_, Nazwa, Wartosc, true); }
    // Sets the first colour only. Kolor2, Czest and Faza keep the defaults of the record and
    // change later through the UstawKolor methods of the symbol.
    void Kolor(const char* Nazwa, TSRKRysSymbKolor& K) const
    {
        std::string v;
        if (Jest(Nazwa, v)) K.Kolor = KolorZTekstu(v);
    }
    void Single(const char* Nazwa, float& F) const
    {
        std::string v;
        if (Jest(Nazwa, v)) F = static_cast<float>(StrToFloatAny(v, 0.0));
    }
    void Real(const char* Nazwa, double& D) const
    {
        std::string v;
        if (Jest(Nazwa, v)) D = StrToFloatAny(v, 0.0);
    }
    void Int(const char* Nazwa, int32_t& I, int32_t Domyslna) const
    {
        std::string v;
        if (Jest(Nazwa, v)) I = StrToIntDef(v, Domyslna);
    }
    // The number is parsed as a 32-bit integer and then narrowed, so values from -128 to 127
    // arrive unchanged.
    void Bajt(const char* Nazwa, int8_t& B) const
    {
        std::string v;
        if (Jest(Nazwa, v)) B = static_cast<int8_t>(StrToIntDef(v, 0));
    }
    // Level and pivot, common to every element.
    void Element(TSRKRysSymbElem& E) const
    {
        Int("z", E.Z, 0);
        Real("ox", E.OX);
        Real("oy", E.OY);
    }
    // Pen, width and dashes of curves, polylines and circles.
    void Kszt(TSRKRysSymbStanKszt& S, bool ZPedzlem) const
    {
        Kolor("c", S.KolorPiora);
        // Curves pass false, so a "bc" attribute on a bezier line has no effect.
        if (ZPedzlem) Kolor("bc", S.KolorPedzla);
        Single("g", S.Grubosc);
        Single("pd", S.DlKreski);
        Single("pp", S.FazaKreski);
    }

private:
    TOUAttrArray atr_;
};

// The lists a file fills; kept apart so that a refused read changes nothing.
struct TElementy {
    // The order of entries is the order of lines in the file. It matters beyond drawing, because
    // the states are matched to the elements by index.
    std::vector<TSRKRysSymbElemBezier> Beziery;
    std::vector<TSRKRysSymbElemPLinia> PLinie;
    std::vector<TSRKRysSymbElemKolo> Kola;
    std::vector<TSRKRysSymbElemTekst> Teksty;
    TOUAttrArray Info;
};

// Reads one line of the old format, where meaning depends on position alone. The Polish and
// English keywords are equivalent, and a line with an unknown keyword is skipped without an error.
void CzytajStaryElement(const std::string& Slowo, const TORVATextFileLineReader& R, TElementy& E)
{
    if (Slowo == "lamana" || Slowo == "polyline" || Slowo == "wielokat" || Slowo == "polygon") {
        const bool wielokat = Slowo == "wielokat" || Slowo == "polygon";
        const int32_t n = LiczbaPunktow(R, 1);
        // k is the first field behind the points. A polygon with 3 points has them in fields 2 to
        // 7, so k = 8: width in 8, pen in 9, brush in 10, level in 11 and name in 12. An open
        // polyline has neither brush nor name, so its level moves up to field 10.
        const int64_t k = 2 + 2 * static_cast<int64_t>(n);
        TSRKRysSymbElemPLinia p;
        p.Punkty = CzytajPunkty(R, 2, n);
        p.Stan.Grubosc = GruboscStara(R.Float(Pole(k)));
        p.Stan.KolorPiora.Kolor = R.Color(Pole(k + 1));
        if (wielokat) {
            p.Stan.KolorPedzla.Kolor = R.Color(Pole(k + 2));
            p.Z = R.Int(Pole(k + 3));
            p.Nazwa = R.Str(Pole(k + 4));
        } else {
            p.Z = R.Int(Pole(k + 2));
        }
        E.PLinie.push_back(std::move(p));
    } else if (Slowo == "linia" || Slowo == "line") {
        TSRKRysSymbElemPLinia p;
        // A single line is stored as a polyline of two points, so the later steps need no separate
        // element type. It gets no name, so the recolouring methods reach it only through "*".
        p.Punkty = {CzytajPunkt(R, 1), CzytajPunkt(R, 3)};
        p.Stan.Grubosc = GruboscStara(R.Float(5));
        p.Stan.KolorPiora.Kolor = R.Color(6);
        p.Z = R.Int(7);
        E.PLinie.push_back(std::move(p));
    } else if (Slowo == "kolo" || Slowo == "circle") {
        TSRKRysSymbElemKolo k;
        k.Srodek = CzytajPunkt(R, 1);
        k.R = R.Float(3);
        k.Stan.Grubosc = GruboscStara(R.Float(4));
        k.Stan.KolorPiora.Kolor = R.Color(5);
        k.Stan.KolorPedzla.Kolor = R.Color(6);
        k.Z = R.Int(7);
        k.Nazwa = R.Str(8);
        E.Kola.push_back(std::move(k));
    }
}

// Reads one line of the newer format: the name and the geometry stand at fixed positions, and the
// optional properties follow as attributes. Each branch must therefore pass the index of the first
// field behind its geometry to Attributes. Unknown keywords are skipped here too.
void CzytajNowyElement(const std::string& Slowo, const TORVATextFileLineReader& R, TElementy& E)
{
    if (Slowo == "info") {
        // Several info lines add up in one attribute array, which Wczytaj evaluates after the last
        // line.
        for (const TOUAttribute& a : R.Attributes(1)) AttrSetItem(E.Info, a, true);
    } else if (Slowo == "bezier") {
        TSRKRysSymbElemBezier b;
        b.Nazwa = R.Str(1);
        b.P0 = CzytajPunkt(R, 2);
        b.P1 = CzytajPunkt(R, 4);
        b.P2 = CzytajPunkt(R, 6);
        b.P3 = CzytajPunkt(R, 8);
        const TAtrybuty a(R.Attributes(10));
        a.Kszt(b.Stan, false);
        a.Element(b);
        E.Beziery.push_back(std::move(b));
    } else if (Slowo == "plinia") {
        TSRKRysSymbElemPLinia p;
        p.Nazwa = R.Str(1);
        const int32_t n = LiczbaPunktow(R, 2);
        p.Punkty = CzytajPunkty(R, 3, n);
        // The attributes begin behind the last point: with 4 points in fields 3 to 10 they start
        // at field 11. This uses the count already cut by LiczbaPunktow, the same one that read
        // the points.
        const TAtrybuty a(R.Attributes(Pole(3 + 2 * static_cast<int64_t>(n))));
        a.Kszt(p.Stan, true);
        a.Element(p);
        // Closing a polyline appends a copy of its first point, so 4 points in the file become 5
        // in memory. The count in the file does not include the added point.
        std::string zmk;
        // Without points there is nothing to close.
        if (a.Jest("zmk", zmk) && zmk == "1" && !p.Punkty.empty()) p.Punkty.push_back(p.Punkty.front());
        E.PLinie.push_back(std::move(p));
    } else if (Slowo == "kolo") {
        TSRKRysSymbElemKolo k;
        k.Nazwa = R.Str(1);
        k.Srodek = CzytajPunkt(R, 2);
        k.R = R.Float(4);
        const TAtrybuty a(R.Attributes(5));
        a.Kszt(k.Stan, true);
        a.Element(k);
        std::string skaluj;
        // Any present value other than "1" switches scaling off, while an absent attribute leaves
        // the default of the element.
        if (a.Jest("skaluj", skaluj)) k.Skaluj = skaluj == "1";
        E.Kola.push_back(std::move(k));
    } else if (Slowo == "tekst") {
        TSRKRysSymbElemTekst t;
        t.Nazwa = R.Str(1);
        t.Stan.Tekst = R.Str(2);
        t.Pozycja = CzytajPunkt(R, 3);
        const TAtrybuty a(R.Attributes(5));
        a.Kolor("c", t.Stan.KolorTekstu);
        a.Kolor("bc", t.Stan.KolorTla);
        a.Kolor("rc", t.Stan.KolorRamki);
        a.Element(t);
        std::string v;
        if (a.Jest("font", v)) t.Stan.Czcionka = v;
        a.Int("fs", t.Stan.Rozmiar, 10);
        a.Bajt("ah", t.Stan.WyrPoziom);
        a.Bajt("av", t.Stan.WyrPion);
        if (a.Jest("styl", v)) {
            // The attribute is a set of letters, so "bi" means bold and italic. When it is present
            // it decides all four flags, and a letter that is not there clears its flag.
            t.Stan.Pogrubiona = PosTextPL("b", v) > 0;
            t.Stan.Kursywa = PosTextPL("i", v) > 0;
            t.Stan.Podkreslona = PosTextPL("u", v) > 0;
            t.Stan.Przekreslona = PosTextPL("s", v) > 0;
        }
        E.Teksty.push_back(std::move(t));
    }
}

// ---- State record ----

constexpr int64_t kRozmiarKszt = 56;
// A text entry without its two texts' bytes: three colours, two text
// lengths, size, two alignments, four flags, three singles.
constexpr int64_t kRozmiarTekstuMin = 3 * 16 + 4 + 4 + 4 + 4 + 4 + 4 + 12;

// A colour takes 16 bytes, two integers and two singles of 4 bytes each. The size constants above
// count on this, and CzytajKolor must read the fields in the same order.
void ZapiszKolor(TStream& S, const TSRKRysSymbKolor& K)
{
    StreamWriteInt(S, K.Kolor);
    StreamWriteInt(S, K.Kolor2);
    StreamWriteSingle(S, K.Czest);
    StreamWriteSingle(S, K.Faza);
}

void CzytajKolor(TStream& S, TSRKRysSymbKolor& K)
{
    StreamReadInt(S, K.Kolor);
    StreamReadInt(S, K.Kolor2);
    StreamReadSingle(S, K.Czest);
    StreamReadSingle(S, K.Faza);
}

// Two colours of 16 bytes and six singles of 4 make the 56 bytes of kRozmiarKszt. A field added
// here has to be added to CzytajKszt and to that constant as well, or the size check in
// OdczytajStan no longer fits the record.
void ZapiszKszt(TStream& S, const TSRKRysSymbStanKszt& K)
{
    ZapiszKolor(S, K.KolorPiora);
    ZapiszKolor(S, K.KolorPedzla);
    StreamWriteSingle(S, K.Grubosc);
    StreamWriteSingle(S, K.DlKreski);
    StreamWriteSingle(S, K.FazaKreski);
    StreamWriteSingle(S, K.SkalaX);
    StreamWriteSingle(S, K.SkalaY);
    StreamWriteSingle(S, K.Kat);
}

void CzytajKszt(TStream& S, TSRKRysSymbStanKszt& K)
{
    CzytajKolor(S, K.KolorPiora);
    CzytajKolor(S, K.KolorPedzla);
    StreamReadSingle(S, K.Grubosc);
    StreamReadSingle(S, K.DlKreski);
    StreamReadSingle(S, K.FazaKreski);
    StreamReadSingle(S, K.SkalaX);
    StreamReadSingle(S, K.SkalaY);
    StreamReadSingle(S, K.Kat);
}

// With both texts empty an entry takes 84 bytes, the value of kRozmiarTekstuMin: 48 for the
// colours, 8 for the text lengths, 12 for size and alignments, 4 for the flags and 12 for the
// singles. The alignments are bytes in memory but are written as full integers.
void ZapiszTekst(TStream& S, const TSRKRysSymbStanTekst& T)
{
    ZapiszKolor(S, T.KolorTekstu);
    ZapiszKolor(S, T.KolorTla);
    ZapiszKolor(S, T.KolorRamki);
    StreamWriteStr(S, T.Tekst);
    StreamWriteStr(S, T.Czcionka);
    StreamWriteInt(S, T.Rozmiar);
    StreamWriteInt(S, T.WyrPoziom);
    StreamWriteInt(S, T.WyrPion);
    StreamWriteBool(S, T.Pogrubiona);
    StreamWriteBool(S, T.Kursywa);
    StreamWriteBool(S, T.Podkreslona);
    StreamWriteBool(S, T.Przekreslona);
    StreamWriteSingle(S, T.SkalaX);
    StreamWriteSingle(S, T.SkalaY);
    StreamWriteSingle(S, T.Kat);
}

// Mirrors ZapiszTekst field by field. The alignments are read as integers and narrowed back,
// because reading them at byte width would shift everything behind them.
void CzytajTekst(TStream& S, TSRKRysSymbStanTekst& T)
{
    CzytajKolor(S, T.KolorTekstu);
    CzytajKolor(S, T.KolorTla);
    CzytajKolor(S, T.KolorRamki);
    StreamReadStrNew(S, T.Tekst);
    StreamReadStrNew(S, T.Czcionka);
    StreamReadInt(S, T.Rozmiar);
    T.WyrPoziom = static_cast<int8_t>(StreamReadIntValue(S));
    T.WyrPion = static_cast<int8_t>(StreamReadIntValue(S));
    StreamReadBool(S, T.Pogrubiona);
    StreamReadBool(S, T.Kursywa);
    StreamReadBool(S, T.Podkreslona);
    StreamReadBool(S, T.Przekreslona);
    StreamReadSingle(S, T.SkalaX);
    StreamReadSingle(S, T.SkalaY);
    StreamReadSingle(S, T.Kat);
}

// Entries present in both the element list and the state array.
template <class TElem, class TStanElem, class F>
void DlaPasujacych(const std::vector<TElem>& Elementy, std::vector<TStanElem>& Stany, const std::string& Nazwa,
                   F Ustaw)
{
    // The two lengths can differ, because OdczytajStan sizes a state from the counts in the stream
    // and does not compare them with this symbol. Taking the smaller one keeps both indexes in
    // range; surplus entries on either side are left alone.
    const size_t n = std::min(Elementy.size(), Stany.size());
    for (size_t i = 0; i < n; ++i)
        if (Nazwa == "*" || Elementy[i].Nazwa == Nazwa) Ustaw(Stany[i]);
}

}  // namespace

// ---- TSRKRysSymb ----

void TSRKRysSymb::Wczytaj(const TOUArrayOfString& Linie)
{
    // Elements are collected here and not in the members, so an exception during reading leaves
    // the symbol as it was.
    TElementy e;
    bool stary = true;  // the legacy format until a version line says otherwise
    bool ansi = false;
    TORVATextFileLineReader r;
    r.RaiseOutOfRangeException = false;  // missing fields read as empty texts
    for (const std::string& wiersz : Linie) {
        // The code page named by a version line applies from the next line on; the version line
        // itself is split as it stands.
        std::string linia = ansi ? Cp1250ToUTF8(wiersz) : wiersz;
        if (stary) linia = ZamienSlowaKolorow(std::move(linia));
        r.SplitLine(linia);
        // Skips blank lines and lone keywords, which carry no data to read.
        if (r.Count() < 2) continue;
        const std::string slowo = r.Str(0);
        if (slowo == "wersja") {
            // A version line of another kind ends the reading, but not the method: what was
            // collected before it still replaces the content of the symbol. If it is the first
            // line, the symbol ends up with no elements.
            if (r.Str(1) != "obj") break;
            // A version line can switch the format in either direction, since anything but "2"
            // selects the old reader.
            stary = r.Str(2) != "2";
            ansi = r.Str(3) == "ansi";
        } else if (stary) {
            CzytajStaryElement(slowo, r, e);
        } else {
            CzytajNowyElement(slowo, r, e);
        }
    }

    Beziery = std::move(e.Beziery);
    PLinie = std::move(e.PLinie);
    Kola = std::move(e.Kola);
    Teksty = std::move(e.Teksty);
    Skazenie = AttrGetStr(e.Info, "skazenie", "", true) == "1";
    OsGlownaX = AttrGetStr(e.Info, "osglowna", "", true) == "x";
    // Both calls work on the member lists, so they must come after the moves above.
    PoliczZakresy();
    ZbudujStanDomyslny();
}

void TSRKRysSymb::PoliczZakresy()
{
    // ZMax starts at -1, so a symbol without elements gets -1 for both limits. Levels 2 and 5 give
    // ZMax = 5 and ZMin = 2. ZMin can start from ZMax because no level lies above it.
    ZMax = -1;
    for (const auto& b : Beziery) ZMax = std::max(ZMax, b.Z);
    for (const auto& p : PLinie) ZMax = std::max(ZMax, p.Z);
    for (const auto& k : Kola) ZMax = std::max(ZMax, k.Z);
    for (const auto& t : Teksty) ZMax = std::max(ZMax, t.Z);
    ZMin = ZMax;
    for (const auto& b : Beziery) ZMin = std::min(ZMin, b.Z);
    for (const auto& p : PLinie) ZMin = std::min(ZMin, p.Z);
    for (const auto& k : Kola) ZMin = std::min(ZMin, k.Z);
    for (const auto& t : Teksty) ZMin = std::min(ZMin, t.Z);

    // The box starts as the point (0, 0) and only grows, so it includes the symbol's origin: a
    // shape spanning 10 to 20 in X gives MinX = 0 and MaxX = 20. Pen widths are not added.
    MinX = MaxX = MinY = MaxY = 0.0;
    const auto obejmij = [this](double X, double Y) {
        MinX = std::min(MinX, X);
        MaxX = std::max(MaxX, X);
        MinY = std::min(MinY, Y);
        MaxY = std::max(MaxY, Y);
    };
    // A Bezier curve lies within the hull of its four control points, so including them bounds the
    // curve, though the box may be larger than the curve itself.
    for (const auto& b : Beziery)
        for (const TNXMPoint2D& p : {b.P0, b.P1, b.P2, b.P3}) obejmij(p.x, p.y);
    for (const auto& l : PLinie)
        for (const TNXMPoint2D& p : l.Punkty) obejmij(p.x, p.y);
    // Two opposite corners of the enclosing square are enough, since each call updates both axes.
    // A circle at (5, 0) with R = 2 adds 3 to 7 in X and -2 to 2 in Y.
    for (const auto& k : Kola) {
        obejmij(k.Srodek.x - k.R, k.Srodek.y - k.R);
        obejmij(k.Srodek.x + k.R, k.Srodek.y + k.R);
    }
    // A text's extent is not known before drawing; a fixed box stands for it.
    for (const auto& t : Teksty) {
        obejmij(t.Pozycja.x - 10.0, t.Pozycja.y - 3.0);
        obejmij(t.Pozycja.x + 10.0, t.Pozycja.y + 3.0);
    }
}

// Entry i of each state list belongs to element i of the matching element list, which
// DlaPasujacych relies on. The default state has to be rebuilt whenever the element lists change.
void TSRKRysSymb::ZbudujStanDomyslny()
{
    TSRKRysSymbStan s;
    s.Beziery.reserve(Beziery.size());
    for (const auto& b : Beziery) s.Beziery.push_back(b.Stan);
    s.PLinie.reserve(PLinie.size());
    for (const auto& p : PLinie) s.PLinie.push_back(p.Stan);
    s.Kola.reserve(Kola.size());
    for (const auto& k : Kola) s.Kola.push_back(k.Stan);
    s.Teksty.reserve(Teksty.size());
    for (const auto& t : Teksty) s.Teksty.push_back(t.Stan);
    FStanDomyslny = std::move(s);
}

// The caller gets a full copy that it may recolour freely; the default state and the elements stay
// unchanged.
void TSRKRysSymb::StanDomyslny(TSRKRysSymbStan& Stan) const
{
    Stan = FStanDomyslny;
}

void TSRKRysSymb::UstawKolorPiora(TSRKRysSymbStan& Stan, const std::string& Nazwa, int32_t Kolor,
                                  int32_t Kolor2, float Czest, float Faza) const
{
    // Elements without a name would match an empty Nazwa, so it is refused; "*" is the way to
    // address everything.
    if (Nazwa.empty()) return;
    // The four values replace the old colour as a unit, so a second colour set earlier does not
    // survive a later call. Texts are not touched by the pen colour, not even with "*".
    const TSRKRysSymbKolor k{Kolor, Kolor2, Czest, Faza};
    const auto ustaw = [&k](TSRKRysSymbStanKszt& S) { S.KolorPiora = k; };
    DlaPasujacych(Beziery, Stan.Beziery, Nazwa, ustaw);
    DlaPasujacych(PLinie, Stan.PLinie, Nazwa, ustaw);
    DlaPasujacych(Kola, Stan.Kola, Nazwa, ustaw);
}

// Works like UstawKolorPiora on a different set of elements: curves have no fill and are left out,
// while for a text the brush is its background colour.
void TSRKRysSymb::UstawKolorPedzla(TSRKRysSymbStan& Stan, const std::string& Nazwa, int32_t Kolor,
                                   int32_t Kolor2, float Czest, float Faza) const
{
    if (Nazwa.empty()) return;
    const TSRKRysSymbKolor k{Kolor, Kolor2, Czest, Faza};
    const auto ustaw = [&k](TSRKRysSymbStanKszt& S) { S.KolorPedzla = k; };
    DlaPasujacych(PLinie, Stan.PLinie, Nazwa, ustaw);
    DlaPasujacych(Kola, Stan.Kola, Nazwa, ustaw);
    DlaPasujacych(Teksty, Stan.Teksty, Nazwa, [&k](TSRKRysSymbStanTekst& S) { S.KolorTla = k; });
}

// The counts come first so that the reader can check the size of the record before it allocates.
// Then follow four scale values and the entries: curves, polylines, circles and texts. Element
// names are not stored, so a state fits only a symbol with the same elements in the same order.
void TSRKRysSymb::ZapiszStan(TStream& Strumien, const TSRKRysSymbStan& Stan) const
{
    StreamWriteInt(Strumien, static_cast<int32_t>(Stan.Beziery.size()));
    StreamWriteInt(Strumien, static_cast<int32_t>(Stan.PLinie.size()));
    StreamWriteInt(Strumien, static_cast<int32_t>(Stan.Kola.size()));
    StreamWriteInt(Strumien, static_cast<int32_t>(Stan.Teksty.size()));
    StreamWriteSingle(Strumien, Stan.SkalaX);
    StreamWriteSingle(Strumien, Stan.SkalaY);
    StreamWriteSingle(Strumien, Stan.RozciagX);
    StreamWriteSingle(Strumien, Stan.RozciagY);
    for (const auto* lista : {&Stan.Beziery, &Stan.PLinie, &Stan.Kola})
        for (const TSRKRysSymbStanKszt& k : *lista) ZapiszKszt(Strumien, k);
    for (const TSRKRysSymbStanTekst& t : Stan.Teksty) ZapiszTekst(Strumien, t);
}

// Reads what ZapiszStan wrote. Stan is filled in place, so after a false result it may hold part
// of a record and should be used only after true. The stream is not moved back on failure.
bool TSRKRysSymb::OdczytajStan(TStream& Strumien, TSRKRysSymbStan& Stan) const
{
    try {
        int32_t nb = 0;
        int32_t np = 0;
        int32_t nk = 0;
        int32_t nt = 0;
        StreamReadInt(Strumien, nb);
        StreamReadInt(Strumien, np);
        StreamReadInt(Strumien, nk);
        StreamReadInt(Strumien, nt);
        // The counts must fit the bytes that remain before anything is allocated.
        if (nb < 0 || np < 0 || nk < 0 || nt < 0) throw EReadError();
        // The 16 bytes are the four scale values. One curve, two polylines and one text need at
        // least 16 + 56 * 3 + 84 = 268 bytes. The sum is formed in 64 bits so that large counts
        // cannot overflow it. It is a lower bound, as the bytes of the texts come on top.
        const int64_t potrzeba = 16 + kRozmiarKszt * (int64_t{nb} + np + nk) + kRozmiarTekstuMin * int64_t{nt};
        if (potrzeba > Strumien.Remaining()) throw EReadError();
        Stan.Beziery.resize(static_cast<size_t>(nb));
        Stan.PLinie.resize(static_cast<size_t>(np));
        Stan.Kola.resize(static_cast<size_t>(nk));
        Stan.Teksty.resize(static_cast<size_t>(nt));
        StreamReadSingle(Strumien, Stan.SkalaX);
        StreamReadSingle(Strumien, Stan.SkalaY);
        StreamReadSingle(Strumien, Stan.RozciagX);
        StreamReadSingle(Strumien, Stan.RozciagY);
        for (auto* lista : {&Stan.Beziery, &Stan.PLinie, &Stan.Kola})
            for (TSRKRysSymbStanKszt& k : *lista) CzytajKszt(Strumien, k);
        for (TSRKRysSymbStanTekst& t : Stan.Teksty) CzytajTekst(Strumien, t);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- TSRKRysListaSymb ----

int32_t TSRKRysListaSymb::DodajSymbol(const TOUArrayOfString& Linie, const std::string& Nazwa)
{
    // The name alone identifies a symbol: if it is already in the list, its number is returned and
    // Linie is not read, even when the lines differ.
    const int32_t id = IDOfName(Nazwa, false, true);
    if (id >= 0) return id;
    // The symbol is loaded and named before it joins the list. If loading throws, the unique_ptr
    // frees it and the list stays unchanged; otherwise ownership passes to the list with Add.
    auto symbol = std::make_unique<TSRKRysSymb>();
    symbol->Wczytaj(Linie);
    symbol->UName = Nazwa;
    return Add(std::move(symbol));
}
