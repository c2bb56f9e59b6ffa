/*
 * Compares the fast PNG and BMP readers with Qt's own decoding, pixel by pixel. The input comes
 * from three sources: drawings saved by Qt, PNGs built here by hand with chosen filters and block
 * sizes, and pictures from the demo archives. Further tests damage a good file or save it in
 * another format, and expect the reader to refuse it without replacing the caller's picture. The
 * random data comes from generators with fixed seeds, so a failure repeats on the next run.
 */
#include "core/draw/plain_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPainter>

#include "core/resources.h"
#include "tests/support/qt_env.h"

namespace plain_picture_test {

namespace {

// Writes through Qt into memory. A quality of -1 is Qt's default; for PNG the quality sets how
// hard the data is compressed, not how exact the pixels are.
std::vector<uint8_t> Zapisz(const QImage& Obraz, int32_t Jakosc, const char* Format = "PNG")
{
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    Obraz.save(&bufor, Format, Jakosc);
    return std::vector<uint8_t>(bajty.begin(), bajty.end());
}

// The bytes of the file Plik in the demo's archive Archiwum (its path in the
// build's data root, "app/kte.ors"); empty when it is not there.
std::vector<uint8_t> ZArchiwumDemo(const std::string& Archiwum, const std::string& Plik)
{
    const std::string sciezka = std::string(ORVA_BUILD_DATA) + "/" + Archiwum;
    // The path is split at its last slash: "app/kte.ors" gives a directory ending in "/app" and
    // the archive name "kte.ors".
    const std::size_t ukosnik = sciezka.rfind('/');
    TMemoryStream s;
    if (!LoadResourceStream(sciezka.substr(0, ukosnik), sciezka.substr(ukosnik + 1), Plik, false, 0, s)) return {};
    return std::vector<uint8_t>(s.Bytes().begin(), s.Bytes().end());
}

// What the picture loader made of a PNG before the fast reader: Qt's
// decoding drawn over white into an RGB32 picture.
QImage PrzezQt(const std::vector<uint8_t>& Png)
{
    QImage obraz;
    if (!obraz.loadFromData(Png.data(), static_cast<int>(Png.size()), "PNG")) return {};
    QImage wynik(obraz.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and drawing a picture with alpha blends with what lies
    // below, so the white must be there first.
    wynik.fill(Qt::white);
    QPainter p(&wynik);
    p.drawImage(0, 0, obraz);
    p.end();
    return wynik;
}

// Pictures whose rows make the writer choose every filter: flat colour,
// a desk-like drawing with text, gradients, noise, and thin shapes.
QImage Rysunek(int32_t Rodzaj, int32_t w, int32_t h)
{
    // Kind 1 draws text, so the Qt application must be running before this is called. Kinds
    // outside 0 to 3 take the default branch.
    QImage o(w, h, QImage::Format_RGB32);
    uint32_t z = 2463534242u + static_cast<uint32_t>(Rodzaj * 977 + w * 31 + h);
    // An xorshift generator. Its state must not be 0, for it would then stay 0; the seed mixes in
    // the kind and the size, so each picture gets noise of its own that is the same in every run.
    const auto Los = [&z] {
        z ^= z << 13;
        z ^= z >> 17;
        z ^= z << 5;
        return z;
    };
    switch (Rodzaj) {
    case 0: o.fill(QColor(112, 124, 114)); break;
    case 1: {
        o.fill(QColor(112, 124, 114));
        QPainter p(&o);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(w / 5, h / 4, w / 2, h / 3, QColor(102, 113, 104));
        p.setPen(QColor(40, 42, 40));
        p.drawEllipse(QPoint(w / 2, h / 2), w / 3, h / 3);
        p.setFont(QFont("Liberation Sans", 9));
        p.drawText(2, h - 3, "Jr A1 12 Km 0,450");
        break;
    }
    case 2:
        // Red and green grow along x and y and stay below 255, for instance 159 * 255 / 160 = 253;
        // blue wraps around after 255.
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) o.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x + y) % 256));
        break;
    case 3:
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) o.setPixel(x, y, Los() | 0xFF000000u);
        break;
    default:
        o.fill(Qt::white);
        // About one pixel in sixteen is coloured, and the diagonal too. The condition draws a
        // number for each pixel, and a coloured one draws a second for its red.
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                if ((Los() & 15) == 0 || x == y) o.setPixel(x, y, qRgb(static_cast<int>(Los() & 255), 0, 200));
        break;
    }
    return o;
}

// The CRC-32 that PNG chunks carry, computed bit by bit: it starts with all bits set and is
// inverted at the end, so zero bytes of input give 0.
uint32_t Crc(const uint8_t* p, std::size_t n)
{
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int32_t k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

uint32_t Be32(const uint8_t* p)
{
    // Each byte is widened before the shift, since a byte promoted to int would overflow when 0x80
    // or more is shifted by 24. The bytes 0, 0, 0, 13 give 13.
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

void UstawBe32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

// BMP headers store numbers with the low byte first. A height of -7, passed as unsigned, is
// written as F9 FF FF FF.
void UstawLe32(uint8_t* p, uint32_t v)
{
    for (int32_t k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}

// The offset of the first chunk of the type, or 0.
std::size_t Kawalek(const std::vector<uint8_t>& Png, const char* Typ)
{
    // Chunks begin after the 8-byte signature. Each has 12 bytes around its data: length, type and
    // CRC. An IHDR with 13 bytes at offset 8 is thus followed by a chunk at 33. As no chunk can
    // start at 0, that value is free to mean not found.
    for (std::size_t p = 8; p + 12 <= Png.size(); p += 12 + Be32(&Png[p]))
        if (std::memcmp(&Png[p + 4], Typ, 4) == 0) return p;
    return 0;
}

// The chunk at p given its CRC anew (after a change of its bytes).
void PoprawCrc(std::vector<uint8_t>& Png, std::size_t p)
{
    // The length field must be right already, since it locates the CRC. The sum covers the type
    // and the data but not the length, hence dl + 4 bytes from p + 4.
    const uint32_t dl = Be32(&Png[p]);
    UstawBe32(&Png[p + 8 + dl], Crc(&Png[p + 4], dl + 4));
}


// The check value at the end of a zlib stream, taken over the uncompressed bytes. No input gives
// 1; the single byte 5 makes both sums 6, so 0x00060006. Reducing at each step keeps the sums
// within 16 bits.
uint32_t Adler(const std::vector<uint8_t>& d)
{
    uint32_t a = 1, b = 0;
    for (uint8_t x : d) {
        a = (a + x) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// Appends a whole chunk: length, type, data and CRC. The start is kept as an offset because the
// resize may move the vector's storage.
void Dopisz(std::vector<uint8_t>& Png, const char* Typ, const std::vector<uint8_t>& Tresc)
{
    const std::size_t p = Png.size();
    Png.resize(p + 12 + Tresc.size());
    UstawBe32(&Png[p], static_cast<uint32_t>(Tresc.size()));
    std::memcpy(&Png[p + 4], Typ, 4);
    // An empty vector may hand out a null pointer, which memcpy must not get even for zero bytes;
    // IEND comes this way.
    if (!Tresc.empty()) std::memcpy(&Png[p + 8], Tresc.data(), Tresc.size());
    UstawBe32(&Png[p + 8 + Tresc.size()], Crc(&Png[p + 4], Tresc.size() + 4));
}

// A truecolour PNG of the rows (three bytes a pixel), row y filtered with
// Filtry[y], the zlib stream in stored blocks of at most Blok bytes.
std::vector<uint8_t> ZakodujPng(uint32_t W, const std::vector<std::vector<uint8_t>>& Wiersze,
                                const std::vector<uint8_t>& Filtry, std::size_t Blok)
{
    std::vector<uint8_t> dane;
    // PNG treats the row above the first one as all zeros.
    std::vector<uint8_t> zera(W * 3, 0);
    for (std::size_t y = 0; y < Wiersze.size(); ++y) {
        const std::vector<uint8_t>& r = Wiersze[y];
        // The neighbours are taken from the original rows, not from the filtered bytes, because
        // the decoder predicts from rows it has already restored.
        const std::vector<uint8_t>& g = y > 0 ? Wiersze[y - 1] : zera;
        dane.push_back(Filtry[y]);
        for (std::size_t i = 0; i < r.size(); ++i) {
            // Three bytes back is the same colour channel of the pixel to the left; the first
            // pixel of a row has none and uses 0.
            const int32_t a = i >= 3 ? r[i - 3] : 0;
            const int32_t b = g[i];
            const int32_t c = i >= 3 ? g[i - 3] : 0;
            int32_t pred = 0;
            switch (Filtry[y]) {
            case 1: pred = a; break;
            case 2: pred = b; break;
            case 3: pred = (a + b) / 2; break;
            case 4: {
                // The Paeth predictor: whichever neighbour is nearest to a + b - c, ties going to
                // a, then b. With a = 10, b = 20 and c = 15 the estimate is 15, the distances are
                // 5, 5 and 0, and c is taken.
                const int32_t pp = a + b - c;
                const int32_t pa = std::abs(pp - a), pb = std::abs(pp - b), pc = std::abs(pp - c);
                pred = pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
                break;
            }
            default: break;
            }
            // The difference wraps modulo 256: a byte 5 predicted as 10 is stored as 251, and the
            // decoder's 251 + 10 gives 5 again.
            dane.push_back(static_cast<uint8_t>(r[i] - pred));
        }
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    // Each stored block has a 5-byte head: the final flag, the length low byte first, and the
    // length's complement. A block of 7 bytes has 07 00 F8 FF after the flag. Blok must be from 1
    // to 65535, as the length has 16 bits. The test for p == 0 lets empty data still yield one
    // final block.
    for (std::size_t p = 0; p < dane.size() || p == 0; p += Blok) {
        const std::size_t n = std::min(Blok, dane.size() - p);
        z.push_back(p + n >= dane.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), dane.begin() + static_cast<std::ptrdiff_t>(p), dane.begin() + static_cast<std::ptrdiff_t>(p + n));
        if (p + n >= dane.size()) break;
    }
    // The check value covers the filtered rows with their filter bytes, and is stored high byte
    // first, unlike the block lengths.
    const uint32_t ad = Adler(dane);
    z.insert(z.end(), {static_cast<uint8_t>(ad >> 24), static_cast<uint8_t>(ad >> 16), static_cast<uint8_t>(ad >> 8),
                       static_cast<uint8_t>(ad)});
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr(13, 0);
    UstawBe32(&ihdr[0], W);
    UstawBe32(&ihdr[4], static_cast<uint32_t>(Wiersze.size()));
    // Eight bits a channel and colour type 2, truecolour without alpha. The remaining header bytes
    // stay 0, which includes no interlacing.
    ihdr[8] = 8;
    ihdr[9] = 2;
    Dopisz(png, "IHDR", ihdr);
    // The data split over two chunks.
    const std::size_t pol = z.size() / 2;
    // Both chunks carry one continuous stream, cut at half its length without regard to block
    // borders, so a reader has to join them before or while it inflates.
    Dopisz(png, "IDAT", std::vector<uint8_t>(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(pol)));
    Dopisz(png, "IDAT", std::vector<uint8_t>(z.begin() + static_cast<std::ptrdiff_t>(pol), z.end()));
    Dopisz(png, "IEND", {});
    return png;
}

}  // namespace

TEST(PngDecode, GivesQtsPictureForEveryFilterCompressionAndSize)
{
    EnsureQtApp();
    // The sizes one pixel wide or high give rows without a left neighbour and pictures without a
    // row above.
    const int32_t rozmiary[][2] = {{1, 1}, {1, 9}, {9, 1}, {2, 3}, {5, 5}, {33, 17}, {160, 90}, {301, 77}};
    // Qt's quality 100 stores the data uncompressed, lower qualities compress harder.
    const int32_t jakosci[] = {-1, 0, 20, 50, 80, 90, 100};
    int32_t sprawdzone = 0;
    for (int32_t rodzaj = 0; rodzaj < 5; ++rodzaj) {
        for (const auto& r : rozmiary) {
            for (int32_t j : jakosci) {
                const QImage obraz = Rysunek(rodzaj, r[0], r[1]);
                const std::vector<uint8_t> png = Zapisz(obraz, j);
                // Makes sure that byte 25 exists. It is the colour type: 8 bytes of signature, 8
                // of chunk length and type, then the tenth byte of the IHDR data.
                ASSERT_GT(png.size(), 26u);
                ASSERT_EQ(png[25], 2) << "Qt wrote no truecolour PNG";
                QImage szybki;
                ASSERT_TRUE(DecodePlainPng(png.data(), png.size(), szybki))
                    << rodzaj << " " << r[0] << "x" << r[1] << " q" << j;
                const QImage qt = PrzezQt(png);
                ASSERT_FALSE(qt.isNull());
                EXPECT_EQ(szybki.format(), QImage::Format_RGB32);
                EXPECT_TRUE(szybki == qt) << rodzaj << " " << r[0] << "x" << r[1] << " q" << j;
                // PNG loses nothing, so the result must equal the source as well; this would catch
                // an error common to both decoders.
                EXPECT_TRUE(szybki == obraz) << rodzaj << " " << r[0] << "x" << r[1] << " q" << j;
                ++sprawdzone;
            }
        }
    }
    // Guards against a loop that skips cases: five kinds, eight sizes and seven qualities make
    // 280.
    EXPECT_EQ(sprawdzone, 5 * 8 * 7);
}

TEST(PngDecode, EveryFilterOnEveryRowReadsAsQtReadsIt)
{
    EnsureQtApp();
    // Rows of flat runs, runs that repeat the row above, noise and single
    // changed pixels, so that every way through each filter is taken; each
    // filter is used for the first row, for a row like the one above and for
    // rows unlike it.
    uint32_t z = 12345;
    // A linear congruential generator. The byte is taken from the upper half because the low bits
    // of such a generator repeat after short periods.
    const auto Los = [&z] {
        z = z * 1103515245u + 12345u;
        return static_cast<uint8_t>(z >> 16);
    };
    for (uint32_t w : {1u, 2u, 15u, 16u, 17u, 40u, 100u}) {
        std::vector<std::vector<uint8_t>> wiersze;
        for (int32_t y = 0; y < 30; ++y) {
            std::vector<uint8_t> r(w * 3);
            for (uint32_t x = 0; x < w; ++x) {
                // Runs of 7 pixels, and of 23 in the wide rows (longer than sixteen).
                const uint8_t rodzaj = static_cast<uint8_t>((y / 3 + x / (w > 50 ? 23 : 7)) % 4);
                for (int32_t k = 0; k < 3; ++k) {
                    uint8_t& v = r[x * 3 + static_cast<uint32_t>(k)];
                    // Kind 0 is a flat run, kind 1 repeats the row above, kind 2 is noise, and
                    // kind 3 is flat with every fifth pixel noisy, shifted by one from row to row.
                    // The first row has nothing to repeat and uses 7.
                    if (rodzaj == 0) v = static_cast<uint8_t>(100 + k);
                    else if (rodzaj == 1) v = y > 0 ? wiersze.back()[x * 3 + static_cast<uint32_t>(k)] : 7;
                    else if (rodzaj == 2) v = Los();
                    else v = (x + static_cast<uint32_t>(y)) % 5 == 0 ? Los() : static_cast<uint8_t>(200 - k);
                }
            }
            if (y % 6 == 5) r = wiersze.back();  // a row like the one above
            wiersze.push_back(r);
        }
        // The filter moves on by one with each row, so over the five starting values every row is
        // written with every filter: row 5 gets filter 0 when starting at 0, and filter 3 when
        // starting at 3.
        for (uint8_t pierwszy = 0; pierwszy < 5; ++pierwszy) {
            std::vector<uint8_t> filtry;
            for (int32_t y = 0; y < 30; ++y) filtry.push_back(static_cast<uint8_t>((pierwszy + y) % 5));
            // Blocks of 7 bytes break off inside rows; at width 1 a row is 4 bytes, so the first
            // block ends within the second row. With 65535 everything fits one block, the widest
            // case being 30 * 301 = 9030 bytes.
            for (std::size_t blok : {std::size_t{7}, std::size_t{65535}}) {
                const std::vector<uint8_t> png = ZakodujPng(w, wiersze, filtry, blok);
                QImage szybki;
                ASSERT_TRUE(DecodePlainPng(png.data(), png.size(), szybki)) << w << " " << int{pierwszy};
                const QImage qt = PrzezQt(png);
                ASSERT_FALSE(qt.isNull()) << w << " " << int{pierwszy};
                EXPECT_TRUE(szybki == qt) << w << " " << int{pierwszy} << " " << blok;
            }
        }
    }
}

TEST(PngDecode, GivesQtsPictureForTheDeskPicturesOfTheDemoPosts)
{
    EnsureQtApp();
    struct TPrzypadek {
        const char* Archiwum;
        const char* Plik;
    };
    const TPrzypadek przypadki[] = {
        {"post/Jarzebin_E.ors", "Jarzebin_E.png"},
        {"post/Jarzebin_E.ors", "Jarzebin_E15.png"},
        {"post/JarzebinG_E.ors", "JarzebinG_E15.png"},
    };
    for (const TPrzypadek& p : przypadki) {
        const std::vector<uint8_t> png = ZArchiwumDemo(p.Archiwum, p.Plik);
        // An archive or file that is not there fails here, apart from a failure to decode.
        ASSERT_FALSE(png.empty()) << p.Plik;
        QImage szybki;
        ASSERT_TRUE(DecodePlainPng(png.data(), png.size(), szybki)) << p.Plik;
        EXPECT_TRUE(szybki == PrzezQt(png)) << p.Plik;
    }
    OUORSCloseAll();
}

TEST(PngDecode, LeavesEveryOtherFileToQt)
{
    EnsureQtApp();
    const std::vector<uint8_t> dobry = Zapisz(Rysunek(1, 40, 30), -1);
    QImage o;
    // The unchanged file must be accepted, so that the refusals below are due to the changes made
    // to it.
    ASSERT_TRUE(DecodePlainPng(dobry.data(), dobry.size(), o));

    struct TPrzypadek {
        const char* Opis;
        std::vector<uint8_t> Png;
    };
    std::vector<TPrzypadek> przypadki;
    {
        QImage a = Rysunek(1, 40, 30).convertToFormat(QImage::Format_ARGB32);
        przypadki.push_back({"with alpha", Zapisz(a, -1)});
        przypadki.push_back({"grey", Zapisz(Rysunek(2, 40, 30).convertToFormat(QImage::Format_Grayscale8), -1)});
        przypadki.push_back({"palette", Zapisz(Rysunek(0, 40, 30).convertToFormat(QImage::Format_Indexed8), -1)});
        QImage t = Rysunek(1, 40, 30);
        t.setText("Opis", "pulpit");
        przypadki.push_back({"a text chunk", Zapisz(t, -1)});
    }
    {
        // The order matters: the first case keeps the old CRC, so the checksum betrays the change.
        // The CRC is then put right, and only the damaged stream itself is left to show it.
        std::vector<uint8_t> b = dobry;
        b[Kawalek(b, "IDAT") + 20] ^= 0x10;
        przypadki.push_back({"a CRC that does not match", b});
        PoprawCrc(b, Kawalek(b, "IDAT"));
        przypadki.push_back({"a broken stream", b});
    }
    {
        // The zlib check value changed, every CRC right.
        std::vector<uint8_t> b = dobry;
        const std::size_t p = Kawalek(b, "IDAT");
        // The last data byte of the chunk belongs to the Adler-32 that closes the stream. The
        // pixels still inflate as before, so only a reader that compares this value notices.
        b[p + 8 + Be32(&b[p]) - 1] ^= 1;
        PoprawCrc(b, p);
        przypadki.push_back({"a wrong check value", b});
    }
    {
        std::vector<uint8_t> b = dobry;
        // IEND has no data, so it is exactly the last 12 bytes.
        b.resize(b.size() - 12);
        przypadki.push_back({"no IEND", b});
        std::vector<uint8_t> c = dobry;
        c.push_back(0);
        przypadki.push_back({"bytes after IEND", c});
        std::vector<uint8_t> d(dobry.begin(), dobry.begin() + static_cast<std::ptrdiff_t>(dobry.size() / 2));
        przypadki.push_back({"cut in half", d});
        std::vector<uint8_t> e = dobry;
        e[0] = 'X';
        przypadki.push_back({"no signature", e});
    }
    {
        // Interlaced (the flag set, CRC right): the rows would be read wrong.
        std::vector<uint8_t> b = dobry;
        // The interlace method is the last of the 13 IHDR bytes, which start at offset 16. IHDR
        // itself starts at 8, where its CRC is renewed.
        b[28] = 1;
        PoprawCrc(b, 8);
        przypadki.push_back({"interlaced", b});
    }
    for (TPrzypadek& p : przypadki) {
        QImage obraz(3, 3, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        EXPECT_FALSE(DecodePlainPng(p.Png.data(), p.Png.size(), obraz)) << p.Opis;
        // A refusal must leave the caller's picture in place; the odd 3 by 3 size shows whether it
        // was replaced.
        EXPECT_EQ(obraz.size(), QSize(3, 3)) << p.Opis;
    }
}

// What the picture loader made of a BMP before the fast reader.
QImage BmpPrzezQt(const std::vector<uint8_t>& Bmp)
{
    QImage obraz;
    if (!obraz.loadFromData(Bmp.data(), static_cast<int>(Bmp.size()), "BMP")) return {};
    return obraz.format() == QImage::Format_RGB32 ? obraz : obraz.convertToFormat(QImage::Format_RGB32);
}

TEST(BmpDecode, GivesQtsPictureForEverySizeAndRowOrder)
{
    EnsureQtApp();
    for (int32_t rodzaj = 0; rodzaj < 5; ++rodzaj) {
        for (int32_t w : {1, 2, 3, 4, 5, 33, 160}) {
            for (int32_t h : {1, 2, 7}) {
                QImage obraz = Rysunek(rodzaj, w, h);
                // The two resolutions differ from each other and change with the size, so swapped
                // or constant values would show: 5 by 7 pixels gives 2005 and 3007.
                obraz.setDotsPerMeterX(2000 + w);
                obraz.setDotsPerMeterY(3000 + h);
                std::vector<uint8_t> bmp = Zapisz(obraz, -1, "BMP");
                ASSERT_EQ(bmp[28], 24) << "Qt wrote no 24-bit BMP";
                // The same rows top-down: a negative height, the rows reversed.
                std::vector<uint8_t> odwrocony = bmp;
                // Offset 22 holds the height; a negative one means that the top row comes first.
                UstawLe32(&odwrocony[22], static_cast<uint32_t>(-h));
                // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are
                // stored in 16.
                const std::size_t dl = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
                // The pixels start at 54, after the file header of 14 bytes and the info header of
                // 40. Whole padded rows are copied, the last to the first place.
                for (int32_t y = 0; y < h; ++y)
                    std::memcpy(&odwrocony[54 + static_cast<std::size_t>(y) * dl],
                                &bmp[54 + static_cast<std::size_t>(h - 1 - y) * dl], dl);
                for (const std::vector<uint8_t>* b : {&bmp, &odwrocony}) {
                    QImage szybki;
                    ASSERT_TRUE(DecodePlainBmp(b->data(), b->size(), szybki)) << rodzaj << " " << w << "x" << h;
                    const QImage qt = BmpPrzezQt(*b);
                    ASSERT_FALSE(qt.isNull());
                    EXPECT_EQ(szybki.format(), QImage::Format_RGB32);
                    EXPECT_TRUE(szybki == qt) << rodzaj << " " << w << "x" << h;
                    // Both files hold the same picture, so each must come out the same way up as
                    // the source.
                    EXPECT_TRUE(szybki == obraz) << rodzaj << " " << w << "x" << h;
                    EXPECT_EQ(szybki.dotsPerMeterX(), qt.dotsPerMeterX());
                    EXPECT_EQ(szybki.dotsPerMeterY(), qt.dotsPerMeterY());
                }
            }
        }
    }
}

TEST(BmpDecode, GivesQtsPictureForTheDevicePicturesOfTheDemo)
{
    EnsureQtApp();
    struct TPrzypadek {
        const char* Archiwum;
        const char* Plik;
    };
    const TPrzypadek przypadki[] = {
        {"app/ac20.ors", "AC20SZ15.bmp"}, {"app/ac20.ors", "AC20TAB.bmp"}, {"app/kte.ors", "lkd.bmp"},
        {"app/kte.ors", "prz_a.bmp"},     {"app/rtel.ors", "KLBR.bmp"},
    };
    for (const TPrzypadek& p : przypadki) {
        const std::vector<uint8_t> bmp = ZArchiwumDemo(p.Archiwum, p.Plik);
        ASSERT_FALSE(bmp.empty()) << p.Plik;
        QImage szybki;
        ASSERT_TRUE(DecodePlainBmp(bmp.data(), bmp.size(), szybki)) << p.Plik;
        EXPECT_TRUE(szybki == BmpPrzezQt(bmp)) << p.Plik;
    }
    OUORSCloseAll();
}

TEST(BmpDecode, LeavesEveryOtherFileToQt)
{
    EnsureQtApp();
    const std::vector<uint8_t> dobry = Zapisz(Rysunek(1, 13, 5), -1, "BMP");
    QImage o;
    ASSERT_TRUE(DecodePlainBmp(dobry.data(), dobry.size(), o));
    // Since 0 in Miejsce selects the other file, byte 0 cannot be altered by a row; the signature
    // case therefore changes byte 1.
    struct TPrzypadek {
        const char* Opis;
        std::size_t Miejsce;  // the byte changed (of dobry), or 0 for another file
        uint8_t Wartosc;
        std::vector<uint8_t> Inny;
    };
    // Each change is a single byte, the low one of its header field. That is enough for the width
    // too: 13 has zeros in its higher bytes, so clearing the low one makes the whole field 0.
    const std::vector<TPrzypadek> przypadki = {
        {"8 bits", 0, 0, Zapisz(Rysunek(0, 13, 5).convertToFormat(QImage::Format_Indexed8), -1, "BMP")},
        {"32 bits", 28, 32, {}},
        {"no signature", 1, 'X', {}},
        {"another header", 14, 108, {}},
        {"two planes", 26, 2, {}},
        {"compressed", 30, 1, {}},
        {"a colour table", 46, 4, {}},
        {"the pixels elsewhere", 10, 60, {}},
        {"a width of 0", 18, 0, {}},
    };
    for (const TPrzypadek& p : przypadki) {
        std::vector<uint8_t> b = p.Miejsce == 0 ? p.Inny : dobry;
        if (p.Miejsce != 0) b[p.Miejsce] = p.Wartosc;
        QImage obraz(3, 3, QImage::Format_RGB32);
        EXPECT_FALSE(DecodePlainBmp(b.data(), b.size(), obraz)) << p.Opis;
        EXPECT_EQ(obraz.size(), QSize(3, 3)) << p.Opis;
    }
    // Not all of the pixels there.
    const std::vector<uint8_t> krotki(dobry.begin(), dobry.end() - 1);
    // A row of 13 pixels has 39 bytes and one of padding, so the byte cut off is mere padding of
    // the last row stored; the file must be refused even so.
    EXPECT_FALSE(DecodePlainBmp(krotki.data(), krotki.size(), o));
}

}  // namespace plain_picture_test
