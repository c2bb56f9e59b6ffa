// The reader of ".spw" schematics: one element per line, fields split by the
// line tokenizer (strict: a missing field fails the line). Lines are UTF-8
// until a header says "ansi" (Windows-1250).

#include "desks/diagram/pkw.h"

#include <exception>

#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/types.h"

namespace {

// One schematic line being read: typed fields, coordinates moved by the
// shifts of an appended file.
struct TCzytnikSpw {
    const TORVATextFileLineReader& r;
    float PrzesX;
    float PrzesY;

    float x(int32_t i) const { return static_cast<float>(r.Float(i, 0)) + PrzesX; }
    float y(int32_t i) const { return static_cast<float>(r.Float(i, 0)) + PrzesY; }
    TPKWPnt2 Pkt(int32_t i) const { return {x(i), y(i + 1)}; }
    float Liczba(int32_t i) const { return static_cast<float>(r.Float(i, 0)); }
    // The two label anchors share their fields: a plain number gives both the
    // same point; a field that is no number reads 1 for the first, 2 for the
    // second.
    void Kotwice(int32_t i, TPKWPnt2& a, TPKWPnt2& b) const
    {
        a = {static_cast<float>(r.FloatDecoded(i, 1)) + PrzesX, static_cast<float>(r.FloatDecoded(i + 1, 1)) + PrzesY};
        b = {static_cast<float>(r.FloatDecoded(i, 2)) + PrzesX, static_cast<float>(r.FloatDecoded(i + 1, 2)) + PrzesY};
    }
    // name=value pairs from field i to the end, in file order, repeats kept;
    // an empty name adds nothing.
    void Atrybuty(int32_t i, TOUAttrArray& a) const
    {
        for (; i < r.Count(); ++i) {
            TOUAttribute t = r.NameValue(i);
            if (!t.Name.empty())
                a.push_back(std::move(t));
        }
    }
    // A count of points, checked against the fields the line holds before
    // anything is made of it.
    int32_t LiczbaPunktow(int32_t i, int32_t Min) const
    {
        const int32_t n = r.Int(i, 0);
        if (n < Min || 3 + 2 * static_cast<int64_t>(n) > r.Count())
            throw EORVAError("liczba punktów");
        return n;
    }
    void Punkty(int32_t n, TPKWLinia& L) const
    {
        L.reserve(static_cast<size_t>(n));
        for (int32_t k = 0; k < n; ++k)
            L.push_back(Pkt(3 + 2 * k));
    }
};

template <class T>
void Nazwy(const TORVATextFileLineReader& r, T& e)
{
    e.Nazwa = r.SlashPart(1, 1);
    e.Nazwa2 = r.SlashPart(1, 2);
}

// The first nine fields that derailers, signals and blocks share: names,
// position, direction, type, label anchors.
template <class T>
void PunktowyElement(const TCzytnikSpw& c, T& e)
{
    Nazwy(c.r, e);
    e.P1 = c.Pkt(2);
    e.P2 = c.Pkt(4);
    e.Typ = c.r.Int(6, 0);
    c.Kotwice(7, e.PktOpisu1, e.PktOpisu2);
}

}  // namespace

void TPKW::WczytajPlik(TOUArrayOfString& Linie, bool Dopisz, float PrzesX, float PrzesY)
{
    if (!Dopisz)
        Wyczysc();
    std::string Kodowanie = "utf8";
    TORVATextFileLineReader r;
    const TCzytnikSpw c{r, PrzesX, PrzesY};
    for (size_t n = 0; n < Linie.size(); ++n) {
        try {
            if (Kodowanie == "ansi")
                Linie[n] = Cp1250ToUTF8(Linie[n]);
            r.SplitLine(Linie[n]);
            if (r.Count() < 2)
                continue;
            const std::string Slowo = r.Str(0);
            if (Slowo == "wersja") {
                if (!SameTextPL(r.Str(1), "spw"))
                    throw EORVAError("nagłówek");
                (void)r.Str(2);  // the version: required, without effect
                Kodowanie = LowerCasePL(r.Str(3));
            } else if (Slowo == "post") {
                FNazwaPost = r.Str(1);
                FNazwaPost2 = r.Str(2);
                c.Atrybuty(3, FAtrybutyPost);
            } else if (Slowo == "tor") {
                const int32_t k = c.LiczbaPunktow(2, 2);
                TPKWTor& t = TorDodaj();
                Nazwy(r, t);
                c.Punkty(k, t.Punkty);
                t.Typ = r.Int(3 + 2 * k, 0);
                t.OpisNazwy = r.Bool(4 + 2 * k);
                t.PktNazwy = c.Pkt(5 + 2 * k);
                t.Obwod = r.SlashPart(7 + 2 * k, 1);
                t.Obwod2 = r.SlashPart(7 + 2 * k, 2);
                t.OpisObwodu = r.Bool(8 + 2 * k);
                t.PktObwodu = c.Pkt(9 + 2 * k);
                t.OpisStanu = r.Bool(11 + 2 * k);
                t.PktStanu = c.Pkt(12 + 2 * k);
                c.Atrybuty(14 + 2 * k, t.Atrybuty);
            } else if (Slowo == "zwr") {
                TPKWZwr& z = ZwrDodaj();
                Nazwy(r, z);
                z.P1 = c.Pkt(2);
                z.P2 = c.Pkt(4);
                z.P3 = c.Pkt(6);
                z.Typ = r.Int(8, 0);
                c.Kotwice(9, z.PktOpisu1, z.PktOpisu2);
                c.Atrybuty(11, z.Atrybuty);
            } else if (Slowo == "wk") {
                TPKWWk& w = WkDodaj();
                PunktowyElement(c, w);
                c.Atrybuty(9, w.Atrybuty);
            } else if (Slowo == "sygn") {
                TPKWSygn& s = SygnDodaj();
                PunktowyElement(c, s);
                s.Liczba1 = c.Liczba(9);
                s.Liczba2 = c.Liczba(10);
                s.Przesuniecie = c.Liczba(11);
                c.Atrybuty(12, s.Atrybuty);
                // The label colours of the signal's type.
                s.StanNazwy = StanNazwyDomyslny(RodzajOpisuSygn(s.Typ));
            } else if (Slowo == "blok") {
                TPKWBlok& b = BlokDodaj();
                PunktowyElement(c, b);
                b.Przesuniecie = c.Liczba(9);
                c.Atrybuty(10, b.Atrybuty);
            } else if (Slowo == "przej") {
                const int32_t k = c.LiczbaPunktow(2, 0);
                TPKWPrzej& p = PrzejDodaj();
                Nazwy(r, p);
                c.Punkty(k, p.Obszar);
                p.Typ = r.Int(3 + 2 * k, 0);
                c.Kotwice(4 + 2 * k, p.PktOpisu1, p.PktOpisu2);
                c.Atrybuty(6 + 2 * k, p.Atrybuty);
                if (p.Typ == 3)
                    p.StanObszaru.Obszar.Kolor = FParam.KolorDomyslny;
            } else if (Slowo == "opis") {
                TPKWOpis& o = OpisDodaj();
                o.Nazwa = r.Str(1);
                o.Tekst = r.Str(2);
                o.Pkt = c.Pkt(3);
                o.Elem.Wyrownanie = r.Int(5, 0);
                o.Elem.Czcionka = r.Str(6);
                o.Elem.Rozmiar = r.Int(7, 0);
                o.Pogrubiony = r.Bool(8);
                o.Kursywa = r.Bool(9);
                o.Podkreslony = r.Bool(10);
                o.Kolor1 = r.Int(11, 0);
                o.Kolor2 = r.Int(12, 0);
                o.Kolor3 = r.Int(13, 0);
                o.Warstwa = r.Int(14, 0);
                // The text shown starts as the text read.
                o.Stan.Tekst = o.Tekst;
                o.Stan.Pogrubiony = o.Pogrubiony;
                o.Stan.Kursywa = o.Kursywa;
                o.Stan.Podkreslony = o.Podkreslony;
                o.Stan.Kolor1.Kolor = o.Kolor1;
                o.Stan.Kolor2.Kolor = o.Kolor2;
                o.Stan.Kolor3.Kolor = o.Kolor3;
            } else if (Slowo == "plinia") {
                const int32_t k = c.LiczbaPunktow(2, 2);
                TPKWPLinia& l = PLiniaDodaj();
                l.Nazwa = r.Str(1);
                c.Punkty(k, l.Punkty);
                l.Grubosc = r.Int(3 + 2 * k, 0);
                l.Kreska = r.Int(4 + 2 * k, 0);
                l.Kolor = r.Int(5 + 2 * k, 0);
                l.KolorWyp = r.Int(6 + 2 * k, 0);
                l.Elem.Przebieg = r.Int(7 + 2 * k, 0);
                l.Warstwa = r.Int(8 + 2 * k, 0);
                l.Stan.Linia.Kolor = l.Kolor;
                l.Stan.Wypelnienie.Kolor = l.KolorWyp;
                l.Stan.Kreska = l.Kreska;
                l.Stan.Grubosc = l.Grubosc;
            } else if (Slowo == "symbol") {
                TPKWSymbol& y = SymbolDodaj();
                y.Nazwa = r.Str(1);
                y.SzSymb = r.Str(2);
                y.Pkt = c.Pkt(3);
                y.SkalaX = c.Liczba(5);
                y.SkalaY = c.Liczba(6);
                y.Flaga = r.Bool(7);
                y.Kat = c.Liczba(8);
                y.Warstwa = r.Int(9, 0);
                c.Atrybuty(10, y.Atrybuty);
            }
        } catch (const std::exception&) {
            throw EORVAError("TPKW: błąd przy wczytywaniu pliku schematu na linii " + std::to_string(n + 1));
        }
    }
    BudujTopologie();
    PrzeliczGeometrie(true, FZoom);
    // The points' colours reach their tracks along the new links.
    for (int32_t i = 0; i < ZwrLiczba(); ++i)
        ZwrUstawStan(i, ZwrStan(i));
}
