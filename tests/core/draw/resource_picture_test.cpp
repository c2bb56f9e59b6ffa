/*
 * Writes a small resource archive into a fresh temporary directory for each test and loads
 * pictures from it by name through LoadResourcePicture. Picture paints images with known pixels,
 * Encode turns them into PNG or BMP bytes, and the fixture packs those bytes under names chosen to
 * match or mismatch their format. The tests then check the result, the size and a few probe
 * pixels, and that a failed load leaves the caller's image as it was. OUORSArchiveOnly is
 * process-wide, so it is reset around the tests that depend on it.
 */
#include "core/draw/resource_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QColor>

#include "core/resources.h"
#include "core/resources_writer.h"

namespace resource_picture_test {

namespace {

namespace fs = std::filesystem;

// The buffer writes straight into bytes, so the encoded file is complete in memory once save
// returns and can be copied out as raw bytes.
TOUArrayOfByte Encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return TOUArrayOfByte(bytes.begin(), bytes.end());
}

// A picture of the given size: red everywhere, a blue top-left pixel, and, with
// alpha, a fully transparent bottom-right pixel.
QImage Picture(int w, int h, bool alpha)
{
    // Only ARGB32 stores an alpha channel; in RGB32 the corner pixel could not be made
    // transparent.
    QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    image.setPixelColor(0, 0, QColor(0, 0, 255));
    if (alpha)
        image.setPixelColor(w - 1, h - 1, QColor(0, 0, 0, 0));
    return image;
}

class ResourcePictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OUORSCloseAll();
        OUORSArchiveOnly = false;
        // mkdtemp replaces the X characters in place, so it needs a writable string, and dir_ may
        // be taken from pattern only after the call.
        std::string pattern = (fs::temp_directory_path() / "orva-pic-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        const TOUArrayOfByte png = Encode(Picture(7, 5, true), "PNG");
        const TOUArrayOfByte bmp = Encode(Picture(4, 3, false), "BMP");
        const TOUArrayOfByte other = Encode(Picture(2, 2, false), "PNG");
        // Two entries are wrong on purpose: "fake.png" holds BMP bytes and "broken.bmp" three
        // bytes that are no picture. "plan.png.png" would be hit if a name already ending in
        // ".png" got the extension a second time.
        const TOUArrayOfByte archive = OUORSBuild({{"logo.png", png},
                                                   {"desk.bmp", bmp},
                                                   {"plan.png.png", other},
                                                   {"fake.png", bmp},
                                                   {"broken.bmp", {1, 2, 3}}},
                                                  "C900/x");
        // The stream is a temporary, closed at the end of this statement, so the archive is fully
        // on disk before a test opens it.
        std::ofstream(dir_ / "pics.ors", std::ios::binary)
            .write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
    }
    void TearDown() override
    {
        // With an error code remove_all reports failure without throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
};

TEST_F(ResourcePictureTest, LoadsPngAndBmpAndRetriesWithPng)
{
    struct Case {
        std::string name;
        bool tryPng;
        int width;  // 0 = not loaded
        int height;
    };
    const Case cases[] = {
        {"logo.bmp", true, 7, 5},   // missing BMP, found as PNG
        {"logo.BMP", true, 7, 5},
        {"logo", true, 7, 5},       // ".png" appended
        {"logo.bmp", false, 0, 0},  // no retry without TryPng
        {"logo.png", false, 7, 5},
        {"desk.bmp", true, 4, 3},   // a BMP read as such
        {"plan.png", true, 0, 0},     // a PNG name is not tried again ("plan.png.png" exists)
        {"plan", true, 0, 0},         // only ".png" is appended
        {"missing.bmp", true, 0, 0},
        {"fake.png", false, 0, 0},    // BMP bytes under a PNG name do not decode
        {"broken.bmp", false, 0, 0},
    };
    for (const Case& c : cases) {
        // A green 1x1 image marks the state before the call; finding it unchanged proves that a
        // failed load did not touch the output.
        QImage bitmap(1, 1, QImage::Format_RGB32);
        bitmap.fill(Qt::green);
        const bool loaded = LoadResourcePicture(dir_.string(), "pics.ors", c.name, c.tryPng, false, 0, bitmap);
        EXPECT_EQ(loaded, c.width != 0) << c.name;
        if (c.width == 0) {
            EXPECT_EQ(bitmap.size(), QSize(1, 1)) << c.name;
            EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::green)) << c.name;
            continue;
        }
        EXPECT_EQ(bitmap.size(), QSize(c.width, c.height)) << c.name;
        // Blue at the origin and red at (1, 1) also fix the orientation: a picture read upside
        // down would have its blue pixel in the bottom row.
        EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(0, 0, 255)) << c.name;
        EXPECT_EQ(bitmap.pixelColor(1, 1), QColor(255, 0, 0)) << c.name;
    }
}

TEST_F(ResourcePictureTest, TransparentPngPixelsShowWhite)
{
    QImage bitmap;
    ASSERT_TRUE(LoadResourcePicture(dir_.string(), "pics.ors", "logo.png", false, false, 0, bitmap));
    // The picture is 7x5, so (6, 4) is its transparent corner; the neighbour (5, 4) must keep its
    // red.
    EXPECT_EQ(bitmap.pixelColor(6, 4), QColor(255, 255, 255));
    EXPECT_EQ(bitmap.pixelColor(5, 4), QColor(255, 0, 0));
}

TEST_F(ResourcePictureTest, LooseFileFollowsTheMode)
{
    const TOUArrayOfByte png = Encode(Picture(3, 9, false), "PNG");
    std::ofstream(dir_ / "loose.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    QImage bitmap;
    // With archive-only reading on, the argument before the bitmap decides: 0 does not find the
    // loose file, 1 does. The name asked for is "loose.bmp", so the PNG retry has to work for
    // loose files too.
    OUORSArchiveOnly = true;
    EXPECT_FALSE(LoadResourcePicture(dir_.string(), "pics.ors", "loose.bmp", true, false, 0, bitmap));
    EXPECT_TRUE(bitmap.isNull());
    EXPECT_TRUE(LoadResourcePicture(dir_.string(), "pics.ors", "loose.bmp", true, false, 1, bitmap));
    EXPECT_EQ(bitmap.size(), QSize(3, 9));
    // SetUp resets the flag for this fixture only; other tests in the same program would still see
    // true.
    OUORSArchiveOnly = false;
}

} // namespace

}  // namespace resource_picture_test
