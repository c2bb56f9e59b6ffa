/*
 * Turns font names and heights into Qt fonts and places text and pictures around an anchor point.
 * A name goes from FontFamilyFor through SubstituteFont, which checks it against the families Qt
 * reports once the platform's extra font files are registered, and the answer is kept for the rest
 * of the run. MakeQFont combines that family with the styles and a pixel size from SetQFontHeight.
 * The fitting and aligning functions measure with the canvas's current font, so that font must be
 * set before they are called.
 */
#include "core/draw/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

#include "core/text_pl.h"

namespace {

// Alternatives stand in order of preference. They are not looked up as rows themselves, so a
// substitute never leads to another substitute.
struct TFontSubstitution {
    const char* Name;
    std::vector<const char*> Alternatives;
};

const std::array<TFontSubstitution, 14>& SubstitutionTable()
{
    // The array size must match the number of rows: an extra row does not compile, and a missing
    // one leaves an entry with a null Name.
    static const std::array<TFontSubstitution, 14> table = {{
        {"Arial", {"Liberation Sans", "FreeSans", "Ubuntu"}},
        {"Arial Narrow", {"Liberation Sans Narrow", "Ubuntu Condensed"}},
        {"Calibri", {"Liberation Sans Narrow", "Ubuntu", "FreeSans"}},
        {"Courier New", {"Liberation Mono", "FreeMono", "Monospace"}},
        {"Fixedsys", {"Liberation Mono", "DejaVu Sans Mono", "Monospace"}},
        {"Georgia", {"Liberation Serif", "FreeSerif"}},
        {"Helvetica", {"FreeSans", "Ubuntu"}},
        {"MS Sans Serif", {"FreeSans", "Ubuntu"}},
        {"Microsoft Sans Serif", {"FreeSans", "Ubuntu"}},
        {"Segoe UI", {"Tahoma", "Liberation Sans", "DejaVu Sans"}},
        {"Small Fonts", {"Ubuntu", "FreeSans", "Liberation Sans"}},
        {"Tahoma", {"Liberation Sans", "DejaVu Sans", "FreeSans"}},
        {"Times New Roman", {"Liberation Serif", "FreeSerif"}},
        {"Verdana", {"DejaVu Sans", "Sans"}},
    }};
    return table;
}

// Fonts of the platform that fontconfig does not list: Debian's fonts-wine
// puts its Tahoma, drawn to Tahoma's metrics, in Wine's own folder.
constexpr const char* kPlatformFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

// Fonts there that are bitmap strikes only (no outlines to draw instead):
// Wine's MS Sans Serif, its 8-point strike, 11 + 2 pixels as on Windows.
constexpr const char* kPlatformBitmapFontFiles[] = {
    "/usr/share/wine/fonts/ms_sans_serif.ttf",
};

// A TrueType font's bytes with the line metrics Windows gives it: Windows
// takes a font's ascent and descent from its OS/2 usWinAscent and
// usWinDescent, Qt from the font's embedded bitmap strikes when it has any
// (Wine's Tahoma has them: 9 + 2 pixels at 8 points, against Windows' 11 +
// 2) and otherwise from the typographic metrics when the font asks for them
// (bit 7 of fsSelection). The copy hides the strikes (their tables get
// another tag, so the outlines are drawn) and clears that bit; widths stay.
QByteArray WithWindowsLineMetrics(QByteArray Font)
{
    // Reads a big-endian 16-bit value. The casts to uint8_t keep a byte of 0x80 or more from being
    // sign-extended where char is signed.
    auto word = [&Font](int At) {
        return static_cast<uint32_t>(static_cast<uint8_t>(Font[At])) << 8 | static_cast<uint8_t>(Font[At + 1]);
    };
    // Shorter data cannot hold the 12-byte header and is returned unchanged.
    if (Font.size() < 12)
        return Font;
    const int tables = static_cast<int>(word(4));
    for (int i = 0; i < tables && 12 + 16 * i + 16 <= Font.size(); ++i) {
        // Table records are 16 bytes each after the header: tag, checksum, offset, length. Record
        // 2 starts at 12 + 32 = 44, so its table offset is read from bytes 52 to 55.
        const int entry = 12 + 16 * i;
        const QByteArray tag = Font.mid(entry, 4);
        if (tag == "EBLC" || tag == "EBDT" || tag == "EBSC") {
            Font[entry] = 'x';
        } else if (tag == "OS/2") {
            // fsSelection lies 62 bytes into the OS/2 table. Bit 7 is in its low byte, which comes
            // second, hence at + 1 below.
            const int at = static_cast<int>(word(entry + 8) << 16 | word(entry + 10)) + 62;
            if (at + 2 <= Font.size())
                Font[at + 1] = static_cast<char>(Font[at + 1] & ~0x80);
        }
    }
    return Font;
}

// Registers them with the application once (a QGuiApplication must exist).
void RegisterPlatformFonts()
{
    static bool registered = false;
    // Without an application the flag stays false, so a later call can still register the fonts.
    if (registered || QGuiApplication::instance() == nullptr)
        return;
    registered = true;
    for (const char* name : kPlatformFontFiles) {
        QFile file(QString::fromLatin1(name));
        if (file.open(QIODevice::ReadOnly))
            QFontDatabase::addApplicationFontFromData(WithWindowsLineMetrics(file.readAll()));
    }
    // Loaded unaltered: WithWindowsLineMetrics would hide the strikes, which are the only glyphs
    // these files have.
    for (const char* name : kPlatformBitmapFontFiles) {
        QFile file(QString::fromLatin1(name));
        if (file.open(QIODevice::ReadOnly))
            QFontDatabase::addApplicationFontFromData(file.readAll());
    }
}

// Folds only A to Z, whatever the locale; other bytes must match exactly. The size check comes
// first because std::equal reads as many bytes of B as A has.
bool SameAsciiText(const std::string& A, const std::string& B)
{
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char a, char b) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(a) == lower(b);
           });
}

bool IsInstalled(const std::string& Name, const TOUArrayOfString& Installed)
{
    return std::any_of(Installed.begin(), Installed.end(),
                       [&Name](const std::string& family) { return SameAsciiText(family, Name); });
}

bool IsDefaultName(const std::string& Name)
{
    return Name.empty() || SameAsciiText(Name, "default");
}

// The application font's size in pixels at 96 dpi.
int32_t DefaultPixelSize()
{
    const QFont app = QGuiApplication::font();
    if (app.pixelSize() > 0)
        return app.pixelSize();
    // A font set in points reports a pixel size of -1 and is converted here: 9 points give 9 * 96
    // / 72 = 12 pixels.
    return std::max(1, static_cast<int32_t>(std::nearbyint(app.pointSizeF() * 96.0 / 72.0)));
}

}  // namespace

// The table's order decides, not the order of Installed: for a missing Tahoma with FreeSans and
// DejaVu Sans installed, the result is DejaVu Sans. A substitute is returned in the table's
// spelling.
std::string SubstituteFontFrom(const std::string& Name, const TOUArrayOfString& Installed)
{
    if (IsInstalled(Name, Installed))
        return Name;
    for (const TFontSubstitution& row : SubstitutionTable()) {
        if (!SameTextPL(row.Name, Name))
            continue;
        for (const char* alternative : row.Alternatives) {
            if (IsInstalled(alternative, Installed))
                return alternative;
        }
        break;
    }
    return Name;
}

TOUArrayOfString InstalledFontFamilies()
{
    // Must come before the families are read; otherwise a Tahoma found only in Wine's folder would
    // be missing from the list and get substituted.
    RegisterPlatformFonts();
    TOUArrayOfString result;
    for (const QString& family : QFontDatabase::families())
        result.push_back(family.toStdString());
    return result;
}

std::string SubstituteFont(const std::string& Name)
{
    return SubstituteFontFrom(Name, InstalledFontFamilies());
}

QString FontFamilyFor(const std::string& Name)
{
    // Default names bypass the map, so they follow a later change of the application font. Other
    // names keep their first answer, even if fonts are added afterwards.
    if (IsDefaultName(Name))
        return QGuiApplication::font().family();
    static std::map<std::string, QString> known;
    auto it = known.find(Name);
    if (it == known.end())
        it = known.emplace(Name, QString::fromStdString(SubstituteFont(Name))).first;
    return it->second;
}

void SetApplicationFont()
{
    QFont font(FontFamilyFor("Tahoma"));
    SetQFontHeight(font, PtToFontHeight(8));
    QGuiApplication::setFont(font);
}

void SetFontSizePt(TOUFont& Font, float Points)
{
    Font.Height = PtToFontHeight(Points);
}

void SetFontSizePt(QFont& Font, float Points)
{
    SetQFontHeight(Font, PtToFontHeight(Points));
}

void SetQFontHeight(QFont& Font, int32_t Height)
{
    if (Height < 0) {
        Font.setPixelSize(-Height);
    } else if (Height > 0) {
        // A cell height: the character height is found from the proportions
        // of the family at a large size.
        constexpr int reference = 256;
        QFont probe(Font);
        probe.setPixelSize(reference);
        const QFontMetricsF metrics(probe);
        const double cell = metrics.ascent() + metrics.descent();
        // With a cell of 320 pixels at the reference size, a height of 20 gives 20 * 256 / 320 =
        // 16 pixels. The result is held at 1 or more because Qt rejects a pixel size of 0.
        const double pixels = cell > 0 ? Height * reference / cell : Height;
        Font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(pixels))));
    } else {
        Font.setPixelSize(DefaultPixelSize());
    }
}

QFont MakeQFont(const std::string& Name, int32_t Height, TFontStyles Style, bool Antialias)
{
    QFont font(FontFamilyFor(Name));
    font.setBold((Style & fsBold) != 0);
    font.setItalic((Style & fsItalic) != 0);
    font.setUnderline((Style & fsUnderline) != 0);
    font.setStrikeOut((Style & fsStrikeOut) != 0);
    font.setStyleStrategy(Antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    // Comes after the family and styles, since a positive height is converted using the metrics of
    // the font as set so far.
    SetQFontHeight(font, Height);
    return font;
}

// Leaves the reduced height in Canvas.Font, so a caller that needs the old one must save it. A
// height of 0 is never changed, and at magnitude 1 the loop ends even if the text still does not
// fit.
void FitFontToText(TOUCanvas& Canvas, const std::string& Text, int32_t MaxWidth, int32_t MaxHeight,
                   int32_t Lines, float LineFactor)
{
    while (std::abs(Canvas.Font.Height) > 1) {
        const bool widthFits = MaxWidth <= 0 || Canvas.TextWidth(Text) <= MaxWidth;
        // For 3 lines, a factor of 1.5 and a MaxHeight of 60, a text height of 14 gives 63 and
        // shrinks the font; 13 gives 58.5 and fits.
        const bool heightFits =
            MaxHeight <= 0 || static_cast<double>(Lines) * Canvas.TextHeight(Text) * LineFactor <= MaxHeight;
        if (widthFits && heightFits)
            return;
        // Steps towards zero from either side, so the height keeps its sign and its meaning as
        // character or cell height.
        Canvas.Font.Height += Canvas.Font.Height < 0 ? 1 : -1;
    }
}

namespace {

// Moves the anchor to the top left corner in place. Halves are truncated: a width of 15 centred at
// 100 starts at 93. Codes other than 1 and 2 leave the coordinate alone.
void AlignPoint(int32_t& X, int32_t& Y, int32_t Width, int32_t Height, int32_t Horizontal, int32_t Vertical)
{
    if (Horizontal == 1)
        X -= Width / 2;
    else if (Horizontal == 2)
        X -= Width;
    if (Vertical == 1)
        Y -= Height / 2;
    else if (Vertical == 2)
        Y -= Height;
}

}  // namespace

void TextOutAligned(TOUCanvas& Canvas, int32_t X, int32_t Y, const std::string& Text, int32_t Horizontal,
                    int32_t Vertical)
{
    AlignPoint(X, Y, Canvas.TextWidth(Text), Canvas.TextHeight("ABC"), Horizontal, Vertical);
    Canvas.TextOut(X, Y, Text);
}

void TextRectAligned(TOUCanvas& Canvas, const TRect& R, int32_t X, int32_t Y, const std::string& Text,
                     int32_t Horizontal, int32_t Vertical)
{
    AlignPoint(X, Y, Canvas.TextWidth(Text), Canvas.TextHeight("ABC"), Horizontal, Vertical);
    // R only clips; the alignment is still about (X, Y), not about the edges of R.
    Canvas.TextRect(R, X, Y, Text);
}

void DrawAligned(TOUCanvas& Canvas, int32_t X, int32_t Y, const QImage& Picture, int32_t Horizontal,
                 int32_t Vertical)
{
    AlignPoint(X, Y, Picture.width(), Picture.height(), Horizontal, Vertical);
    Canvas.Draw(X, Y, Picture);
}
