// The reader of ".sym" symbol template files: polyline, circle and text
// parts with the default state of each part. Lines are read in the system's
// ANSI code page (Windows-1250) until a header names another encoding.

#include "desks/diagram/pkw.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "desks/diagram/pkw_pomocnicze.h"

namespace {

// One template file being read: the factors and shifts of its coordinates.
struct TCzytnikSym {
    // This is a reference to the reader that SzSymbWczytaj refills for each line, so one
    // TCzytnikSym serves the whole file and must not outlive that reader.
    const TORVATextFileLineReader& r;
    float SkalaX;
    float SkalaY;
    int32_t PrzesX;
    int32_t PrzesY;

    // The shift is added after scaling and is not scaled itself: a field of 10 with SkalaX 1.5 and
    // PrzesX 4 gives 19.
    int32_t px(int32_t i) const
    {
        return pkw::Zaokr(static_cast<double>(pkw::Zaokr(r.Float(i, 0) * SkalaX)) + PrzesX);
    }
    int32_t py(int32_t i) const
    {
        return pkw::Zaokr(static_cast<double>(pkw::Zaokr(r.Float(i, 0) * SkalaY)) + PrzesY);
    }
    TColor Kolor(int32_t i) const { return TPKW::KolorZTekstu(r.Str(i)); }
};

// A line holds the word, the name, the count n, n coordinate pairs and five closing fields, so 8 +
// 2n fields in all; the shortest one, with n = 2, has 12.
void CzytajPLinie(const TCzytnikSym& c, TPKWSzablonSymb& s)
{
    const TORVATextFileLineReader& r = c.r;
    const int32_t n = r.Int(2, 0);
    // The count is checked against the fields the line holds before any
    // point is made.
    if (n < 2 || 8 + 2 * static_cast<int64_t>(n) > r.Count())
        throw EORVAError("liczba punktów");
    TPKWElemPLinia e;
    e.Nazwa = r.Str(1);
    e.Punkty.reserve(static_cast<size_t>(n));
    // Point k lies in fields 3 + 2k and 4 + 2k, so the third point (k = 2) comes from fields 7 and
    // 8.
    for (int32_t k = 0; k < n; ++k)
        e.Punkty.push_back({c.px(3 + 2 * k), c.py(4 + 2 * k)});
    TPKWStanPLinia st;
    // The closing fields start right after the last coordinate; with n = 2 they are fields 7 to
    // 11.
    st.Grubosc = r.Int(3 + 2 * n, 0);
    st.Kreska = r.Int(4 + 2 * n, 0);
    st.Linia.Kolor = c.Kolor(5 + 2 * n);
    st.Wypelnienie.Kolor = c.Kolor(6 + 2 * n);
    e.Przebieg = r.Int(7 + 2 * n, 0);
    // Tested on the points after scaling and shifting, so it must come after the loop that fills
    // them.
    e.Ortogonalna = TPKW::LiniaOrtogonalna(e.Punkty);
    // The part and its default state are added together, so the same index finds both in PLinie
    // and StanDomyslny.PLinie. Circles and texts keep the same pairing.
    s.PLinie.push_back(std::move(e));
    s.StanDomyslny.PLinie.push_back(st);
}

void CzytajKolo(const TCzytnikSym& c, TPKWSzablonSymb& s)
{
    const TORVATextFileLineReader& r = c.r;
    TPKWElemKolo e;
    e.Nazwa = r.Str(1);
    e.x = c.px(2);
    e.y = c.py(3);
    // The smaller factor keeps the shape a circle when the axes scale differently, and the
    // absolute values keep a mirrored template from turning the radius negative: 10 with factors
    // -2 and 1.5 gives 15.
    e.Promien = static_cast<float>(r.Float(4, 0) * std::min(std::fabs(c.SkalaX), std::fabs(c.SkalaY)));
    TPKWStanKolo st;
    st.Grubosc = r.Int(5, 0);
    st.Linia.Kolor = c.Kolor(6);
    st.Wypelnienie.Kolor = c.Kolor(7);
    e.Przebieg = r.Int(8, 0);
    s.Kola.push_back(std::move(e));
    s.StanDomyslny.Kola.push_back(st);
}

// What may change at run time (the text, its style and colours) goes into the state; place,
// alignment, font and size stay with the part.
void CzytajOpis(const TCzytnikSym& c, TPKWSzablonSymb& s)
{
    const TORVATextFileLineReader& r = c.r;
    TPKWElemOpis e;
    TPKWStanOpis st;
    e.Nazwa = r.Str(1);
    st.Tekst = r.Str(2);
    e.x = c.px(3);
    e.y = c.py(4);
    e.Wyrownanie = r.Int(5, 0);
    e.Czcionka = r.Str(6);
    e.Rozmiar = r.Int(7, 0);
    st.Pogrubiony = r.Bool(8);
    st.Kursywa = r.Bool(9);
    st.Podkreslony = r.Bool(10);
    st.Kolor1.Kolor = c.Kolor(11);
    st.Kolor2.Kolor = c.Kolor(12);
    st.Kolor3.Kolor = c.Kolor(13);
    e.Przebieg = r.Int(14, 0);
    s.Opisy.push_back(std::move(e));
    s.StanDomyslny.Opisy.push_back(std::move(st));
}

}  // namespace

void TPKW::SzSymbWczytaj(const std::string& Nazwa, TOUArrayOfString& Linie, float SkalaX, float SkalaY,
                         int32_t PrzesX, int32_t PrzesY)
{
    // The search runs to the end without stopping, so the last template of that name is the one
    // taken.
    int32_t Nr = -1;
    for (size_t i = 0; i < FSzablony.size(); ++i) {
        if (FSzablony[i].Nazwa == Nazwa)
            Nr = static_cast<int32_t>(i);
    }
    // A known name is read again into its old slot, so the template numbers that elements hold
    // keep their meaning; a new name goes to the end.
    if (Nr < 0) {
        Nr = SzSymbLiczba();
        FSzablony.emplace_back().Nazwa = Nazwa;
    }
    // Taken after emplace_back, which may move the vector's contents and would leave an earlier
    // reference dangling.
    TPKWSzablonSymb& s = FSzablony[static_cast<size_t>(Nr)];
    s.PLinie.clear();
    s.Kola.clear();
    s.Opisy.clear();
    s.StanDomyslny = TPKWStanSymb{};

    std::string Kodowanie = "ansi";
    TORVATextFileLineReader r;
    const TCzytnikSym c{r, SkalaX, SkalaY, PrzesX, PrzesY};
    for (size_t n = 0; n < Linie.size(); ++n) {
        try {
            // The conversion is made in the caller's array. The header line is itself converted,
            // because the encoding it names is set only after it has been split.
            if (Kodowanie == "ansi")
                Linie[n] = Cp1250ToUTF8(Linie[n]);
            r.SplitLine(Linie[n]);
            if (r.Count() == 0)
                continue;
            const std::string Slowo = r.Str(0);
            // A line whose first word is none of these four is passed over without an error.
            if (Slowo == "wersja") {
                if (!SameTextPL(r.Str(1), "sym"))
                    throw EORVAError("nagłówek");
                (void)r.Str(2);  // the version: required, without effect
                // Takes effect from the next line on; any value other than "ansi" leaves the lines
                // as they are.
                Kodowanie = LowerCasePL(r.Str(3));
            } else if (Slowo == "plinia") {
                CzytajPLinie(c, s);
            } else if (Slowo == "kolo") {
                CzytajKolo(c, s);
            } else if (Slowo == "opis") {
                CzytajOpis(c, s);
            }
        } catch (const std::exception&) {
            // Every failure in a line, from a bad count to a wrong header, leaves as this one
            // error with the template's name and the line counted from 1. Parts read from earlier
            // lines stay in the template.
            throw EORVAError("TPKW: błąd przy wczytywaniu symbolu " + Nazwa + " na linii " +
                             std::to_string(n + 1));
        }
    }
    PrzeliczGeometrie(true, FZoom);
}
