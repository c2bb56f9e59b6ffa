/*
 * Exercises the memory and file streams through their public calls. Bytes written in memory are
 * saved to disk, loaded back into a second stream and compared, so saving and loading check each
 * other. Scratch files go to a temporary folder, and failing reads and opens are expected to
 * throw.
 */
#include "core/stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "tests/support/temp_dir.h"

namespace stream_test {

TEST(MemoryStream, ReadBufferPastEndThrowsReadError)
{
    TMemoryStream s({1, 2, 3});
    uint8_t buf[4] = {};
    s.ReadBuffer(buf, 2);
    EXPECT_EQ(buf[1], 2);
    // One byte is left of the three, so asking for two throws instead of returning a short read.
    EXPECT_THROW(s.ReadBuffer(buf, 2), EReadError);
    try {
        TMemoryStream t;
        t.ReadBuffer(buf, 1);
        FAIL();
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }
}

TEST(MemoryStream, WriteGrowsAndSeekClampsAtZero)
{
    TMemoryStream s;
    const uint8_t a[3] = {7, 8, 9};
    s.WriteBuffer(a, 3);
    EXPECT_EQ(s.Size(), 3);
    // The write left the position at 3; 3 - 10 lies before the start and stops at 0.
    s.Seek(-10, TSeekOrigin::Current);
    EXPECT_EQ(s.Position(), 0);
    s.SetPosition(2);
    // Three bytes at position 2 overwrite the 9 and add two more, so the size becomes 5.
    s.WriteBuffer(a, 3);
    EXPECT_EQ(s.Bytes(), (std::vector<uint8_t>{7, 8, 7, 8, 9}));
    EXPECT_EQ(s.Remaining(), 0);
}

TEST(FileStream, ReplacingSaveLeavesTheOldFileWholeWhenItFails)
{
    TempDir d;
    const std::string plik = d / "stan.sav";
    TMemoryStream({1, 2, 3}).SaveToFile(plik);
    TMemoryStream nowy({4, 5});
    nowy.SaveToFileReplacing(plik);
    TMemoryStream back;
    back.LoadFromFile(plik);
    EXPECT_EQ(back.Bytes(), nowy.Bytes());
    EXPECT_FALSE(std::filesystem::exists(plik + ".tmp"));

    // A folder in the file's place cannot be replaced; it stays as it was.
    const std::string folder = d / "zajety";
    std::filesystem::create_directories(folder + "/w");
    EXPECT_THROW(nowy.SaveToFileReplacing(folder), EFOpenError);
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/w"));
    EXPECT_FALSE(std::filesystem::exists(folder + ".tmp"));
    // A missing folder: nothing is written.
    EXPECT_THROW(nowy.SaveToFileReplacing(d / "brak/stan.sav"), EFOpenError);
}

TEST(FileStream, RoundTripThroughFileAndMissingFile)
{
    const auto path = std::filesystem::temp_directory_path() / "orva_stream_test.bin";
    TMemoryStream s({1, 2, 3, 4});
    s.SaveToFile(path.string());
    TMemoryStream back;
    back.LoadFromFile(path.string());
    EXPECT_EQ(back.Bytes(), s.Bytes());
    {
        // The inner scope closes the file before it is removed below; Windows may refuse to delete
        // an open file.
        TFileStream f(path.string(), TFileMode::OpenReadWrite);
        EXPECT_EQ(f.Size(), 4);
        f.SetSize(2);
        EXPECT_EQ(f.Size(), 2);
    }
    std::filesystem::remove(path);
    EXPECT_THROW(TFileStream(path.string(), TFileMode::OpenRead), EFOpenError);
}

}  // namespace stream_test
