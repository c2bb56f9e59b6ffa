#pragma once
// TDXFWriter builds a drawing in the DXF text format (version AC1015) in
// memory and saves it as a file: a fixed head (header variables, classes,
// tables and the opening of the entities section), the entities its caller
// appends (lines, light-weight polylines, hatched polygons, circles, texts)
// and a fixed end. It knows nothing of the diagram; it only formats groups.
//
// A group is its code in decimal, CR LF, its value, CR LF. Floating values
// have at most 15 significant digits, no trailing zeros and "." as the
// decimal point whatever the locale. Entities carry no handles, lie on
// layer 0, and write their lineweight (group 370) only when it is 0 or more
// and their colour (group 62) only when it is above 0. Texts are written as
// given; the head declares the code page "ANSI_1250".
//
// Plain C++; one writer per export.

#include <cstdint>
#include <string>
#include <vector>

struct TDXFPoint2D {
    double x = 0.0;
    double y = 0.0;
};

class TDXFWriter {
public:
    void Clear() { FTekst.clear(); }
    void WriteGroup(int32_t Kod, const std::string& Wartosc);
    void WriteGroupInt(int32_t Kod, int32_t Wartosc);
    void WriteGroupFloat(int32_t Kod, double Wartosc);

    // Empties the buffer and appends the fixed head, leaving the entities
    // section open.
    void BeginDocument();
    // Closes the entities section and the file: (0, "ENDSEC"), (0, "EOF").
    void EndDocument();

    void Line(int32_t Grubosc, int32_t Kolor, double x1, double y1, double x2, double y2);
    void Polyline(const std::vector<TDXFPoint2D>& Punkty, bool Zamknieta, int32_t Grubosc, int32_t Kolor);
    // A closed polyline of the vertices and a hatch filling it: pattern 0
    // solid, 1 lines at 45 degrees, 2 at -45 degrees, any other a user
    // pattern without lines.
    void Hatch(const std::vector<TDXFPoint2D>& Punkty, int32_t Grubosc, int32_t KolorObrysu, int32_t KolorWyp,
               int32_t Wzor);
    // A circle and, when filled, a hatch of its two half circles.
    void Circle(bool Wypelniony, int32_t Grubosc, double x, double y, double Promien, int32_t Kolor, int32_t KolorWyp,
                int32_t Wzor);
    // Insertion and alignment point both (x, y).
    void Text(const std::string& Tekst, int32_t WyrPoziom, double x, double y, double Wysokosc, double Obrot,
              int32_t WyrPion, int32_t Kolor);

    const std::string& GetText() const { return FTekst; }
    // Creates or empties the file and writes the buffer as it is; raises
    // EFOpenError or EWriteError (core/stream.h) and keeps the buffer when it
    // cannot.
    void SaveToFile(const std::string& NazwaPliku) const;

    // A floating value as the groups write it.
    static std::string FormatFloat(double Wartosc);

private:
    std::string FTekst;

    void Encja(const char* Nazwa, int32_t Grubosc, int32_t Kolor, const char* Podklasa);
    void Wzor(int32_t Wzor);
};
