/*
 * Checks the container format and its readers end to end: bytes from the writer, or laid out by
 * hand, go to the readers through memory streams or through files in a temporary folder.
 * Hand-built directories keep the expected layout independent of the writer and let single counts,
 * lengths and sizes be damaged. A reader is judged by its result, by what it leaves in its output
 * argument, and by the lines added to the program-wide debug log since a mark taken just before
 * the call. Kept containers, mode flags and sound hooks are global too, so the fixture clears them
 * around each test. The loader tests add a folder in which an archive and loose files share a name
 * but differ in text, so the text that comes back tells which source was used.
 */
#include "core/resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/log.h"
#include "core/resources_writer.h"
#include "core/utils.h"
#include "tests/support/temp_dir.h"

namespace resources_test {

namespace {

namespace fs = std::filesystem;
using Bytes = TOUArrayOfByte;

// One byte per char, with no conversion. A literal argument ends at its first zero byte, so data
// with zeros inside has to be given as a byte list, as in kMembers.
Bytes B(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

std::string S(const Bytes& b)
{
    return std::string(b.begin(), b.end());
}

// Writes four bytes, lowest first: 258 becomes 02 01 00 00. The value is made unsigned before
// shifting so that negative numbers give their two's complement bytes, for example -5 gives FB FF
// FF FF, which the damaged directories below rely on.
void AppendInt(Bytes& b, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void AppendStr(Bytes& b, const std::string& s)
{
    // The length counts bytes, not letters, and no terminator follows: "a.txt" takes 4 + 5 = 9
    // bytes.
    AppendInt(b, static_cast<int32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

// Appends the check value of everything before it, as a valid container has.
void AppendCheck(Bytes& b)
{
    // The checksum is taken with four bytes already in the place of the check value, so the stream
    // has its final length. They are then cut off and replaced by the real value.
    AppendInt(b, 0);
    TMemoryStream s(b);
    int32_t size = 0;
    int32_t check = 0;
    StreamChecksum(s, size, check);
    b.resize(b.size() - 4);
    AppendInt(b, check);
}

void WriteFile(const std::string& name, const Bytes& bytes)
{
    // Missing parent folders are created and an existing file is replaced as a whole, which the
    // tests of kept containers use to change a file behind the reader's back. The stream closes on
    // return, so the bytes are on disk before a reader opens the file.
    fs::create_directories(fs::path(name).parent_path());
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}


// Taken before a call, this is the mark for LogSince; comparing two counts proves that a call
// logged nothing.
size_t LogCount()
{
    return OUDebugLog().Items().size();
}

// The container state is program-wide: every test starts and ends with it
// cleared.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        OUORSCloseAll();
        OUORSKeepLast = false;
        OUORSArchiveOnly = false;
        // The sound test installs lambdas that capture a local vector by reference, so a hook left
        // in place after the test would refer to an object that is gone.
        SoundLoadHook = nullptr;
        SoundPlayHook = nullptr;
    }

    // The log lines added since the mark.
    std::vector<TOUDebugLogItem> LogSince(size_t mark)
    {
        const auto& items = OUDebugLog().Items();
        // Returns copies, so the lines stay valid when further calls add to the log. The mark must
        // come from LogCount in the same test and so not exceed the present count.
        return std::vector<TOUDebugLogItem>(items.begin() + static_cast<std::ptrdiff_t>(mark), items.end());
    }

    // Each test has its own fixture object and thus its own folder. As a member it outlives
    // TearDown, so the containers are closed before the folder object goes.
    TempDir dir;
};

// The members cover the cases where a reader could go wrong: line ends that must not be converted,
// no data at all, zero bytes inside the data, and a name with letters outside ASCII. Tests use
// entries 0 and 2 by index, so keep the order.
const std::vector<TOUORSMember> kMembers = {
    {"readme.txt", B("line 1\r\nline 2\r\n")},
    {"empty.dat", {}},
    {"binary.bin", {0x00, 0xFF, 0x0D, 0x0A, 0x00, 0x7F}},
    {"Łódź.txt", B("miasto")},
};
const std::string kSig = "TSRK/demo container";

// ---- Writer ----

TEST_F(ResourcesTest, WriterProducesTheContainerLayout)
{
    // The expected bytes are a count, one entry of name and size per member, the data with one
    // extra byte after each member, the signature and the check value. Here that makes 4 + 13 + 9
    // + 3 + 1 + 9 + 4 = 43 bytes.
    const Bytes built = OUORSBuild({{"a.txt", B("xy")}, {"b", {}}}, "ERP/x");
    Bytes expected;
    AppendInt(expected, 2);
    AppendStr(expected, "a.txt");
    AppendInt(expected, 2);
    AppendStr(expected, "b");
    AppendInt(expected, 0);
    for (char c : std::string("xy"))
        expected.push_back(static_cast<uint8_t>(c));
    expected.push_back(0);  // the byte after member "a.txt"
    expected.push_back(0);  // the byte after the empty member "b"
    AppendStr(expected, "ERP/x");
    AppendCheck(expected);
    EXPECT_EQ(built, expected);

    // Written after other bytes of a stream, the container is the same.
    TMemoryStream target;
    // With three bytes already in the stream, a check value computed from the start of the stream
    // instead of the start of the container would differ and show up in the comparison.
    target.WriteBuffer("pre", 3);
    OUORSWrite(target, {{"a.txt", B("xy")}, {"b", {}}}, "ERP/x");
    EXPECT_EQ(Bytes(target.Bytes().begin() + 3, target.Bytes().end()), expected);
}

TEST_F(ResourcesTest, WriterRefusesNamesThatLeaveTheFolder)
{
    // Both kinds of slash count as delimiters whatever the platform. The last name needs its
    // explicit length 3; built from the bare literal it would end at the zero byte and become the
    // acceptable name "a".
    const std::vector<std::string> names = {"",          "..",        "../x.txt", "/etc/passwd",
                                            "sub/x.txt", "sub\\x.txt", ".",        std::string("a\0b", 3)};
    for (const std::string& name : names) {
        EXPECT_THROW(OUORSBuild({{name, B("x")}}, kSig), EORVAError) << name;
    }
}

TEST_F(ResourcesTest, MembersFromFolderAreTheSortedRegularFiles)
{
    // Only files directly in the folder become members, so the one in "sub" must not appear. The
    // expected order A, b, c holds for a bytewise sort as well as for one that ignores case.
    WriteFile(dir / "src/b.txt", B("bee"));
    WriteFile(dir / "src/A.txt", B("ay"));
    WriteFile(dir / "src/c.wav", {});
    WriteFile(dir / "src/sub/ignored.txt", B("no"));
    const std::vector<TOUORSMember> members = OUORSMembersFromFolder(dir / "src");
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].Name, "A.txt");
    EXPECT_EQ(members[0].Data, B("ay"));
    EXPECT_EQ(members[1].Name, "b.txt");
    EXPECT_EQ(members[1].Data, B("bee"));
    EXPECT_EQ(members[2].Name, "c.wav");
    EXPECT_TRUE(members[2].Data.empty());

    // "a.TXT" and "A.txt" would be one name to the readers, which ignore case, so the folder is
    // refused as a whole. The test needs a file system that tells the two names apart; otherwise
    // this write would replace "A.txt".
    WriteFile(dir / "src/a.TXT", B("clash"));
    EXPECT_THROW(OUORSMembersFromFolder(dir / "src"), EORVAError);
    EXPECT_THROW(OUORSMembersFromFolder(dir / "missing"), EORVAError);
}

// ---- Readers on a stream ----

TEST_F(ResourcesTest, ReadersGetBackWhatWasWritten)
{
    // The same stream goes to all readers without being rewound in between, so each has to find
    // its own starting position, whatever the one before left.
    TMemoryStream s(OUORSBuild(kMembers, kSig));
    const size_t mark = LogCount();
    EXPECT_TRUE(OUORSValidSig(s));
    EXPECT_EQ(OUORSReadSig(s), kSig);
    // The old entry shows that the list is replaced and not appended to.
    TOUArrayOfString names{"stale"};
    EXPECT_TRUE(OUORSGetFileList(s, names));
    EXPECT_EQ(names, (TOUArrayOfString{"readme.txt", "empty.dat", "binary.bin", "Łódź.txt"}));
    for (const TOUORSMember& m : kMembers) {
        // The old content is longer than some members, 11 bytes against 6 for "binary.bin" and 0
        // for "empty.dat", so a target that was overwritten without being shortened would keep a
        // tail.
        TMemoryStream target(B("old content"));
        EXPECT_TRUE(OUORSLoadBinFile(s, m.Name, target)) << m.Name;
        EXPECT_EQ(target.Bytes(), m.Data) << m.Name;
    }
    // Names are compared ignoring case, Polish letters included.
    TMemoryStream target;
    EXPECT_TRUE(OUORSLoadBinFile(s, "README.TXT", target));
    EXPECT_EQ(target.Bytes(), kMembers[0].Data);
    EXPECT_TRUE(OUORSLoadBinFile(s, "łÓdŹ.TXT", target));
    EXPECT_EQ(S(target.Bytes()), "miasto");
    // A missing member leaves the target alone.
    TMemoryStream untouched(B("keep"));
    // Ignoring case does not mean dropping accents: "lodz.txt" does not match "Łódź.txt". Asking
    // for a member that is not there is an ordinary answer and must add nothing to the log.
    EXPECT_FALSE(OUORSLoadBinFile(s, "lodz.txt", untouched));
    EXPECT_EQ(S(untouched.Bytes()), "keep");
    EXPECT_EQ(LogCount(), mark);
}

TEST_F(ResourcesTest, EmptyContainerHasNoMembers)
{
    TMemoryStream s(OUORSBuild({}, "SLK/"));
    TOUArrayOfString names;
    EXPECT_TRUE(OUORSValidSig(s));
    // The container is valid, yet the list reader returns false: its result means "there are
    // names", so a caller can't tell an empty container from a damaged one by the result alone.
    EXPECT_FALSE(OUORSGetFileList(s, names));
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(OUORSReadSig(s), "SLK/");
    EXPECT_FALSE(OUORSHasFile(s, "x", true));
}

TEST_F(ResourcesTest, EveryAlteredByteFailsTheCheckValue)
{
    const Bytes good = OUORSBuild({{"a.txt", B("abc")}, {"b.txt", B("\x01\x02")}}, "AC20/x");
    const size_t mark = LogCount();
    for (size_t i = 0; i < good.size(); ++i) {
        Bytes bad = good;
        // One flipped bit per byte, taken in turn over the count, names, sizes, data, the extra
        // bytes, the signature and the check value itself.
        bad[i] ^= 0x01;
        TMemoryStream s(bad);
        EXPECT_FALSE(OUORSValidSig(s)) << "byte " << i;
    }
    // A wrong check value is no reading error: nothing is logged.
    EXPECT_EQ(LogCount(), mark);
}

// The loader and this query treat doubled names differently. "dup.txt" matches two members, so the
// query says no, while the loader takes the first one.
TEST_F(ResourcesTest, HasFileFindsUniqueNamesIgnoringCase)
{
    TMemoryStream s(OUORSBuild({{"Logo.png", B("p")},
                                {"alarm.wav", B("w")},
                                {"Dup.txt", B("1")},
                                {"dup.TXT", B("2")},
                                {"ŚWIATŁO.bmp", B("b")},
                                {"desk.bmp.png", B("d")}},
                               kSig));
    struct Case {
        std::string name;
        bool tryImageExt;
        bool expected;
    };
    // With tryImageExt set, "logo" and even "logo.bmp" find "Logo.png", and "desk.bmp" finds
    // "desk.bmp.png", but "alarm" does not find "alarm.wav" because that is no image extension.
    // The flag doesn't help a doubled name, and without it only the full name counts.
    const Case cases[] = {
        {"logo.png", false, true},   {"LOGO.PNG", false, true},  {"logo", false, false},
        {"logo", true, true},        {"logo.bmp", false, false}, {"logo.bmp", true, true},
        {"alarm", true, false},      {"alarm.wav", true, true},  {"dup.txt", false, false},
        {"DUP.TXT", true, false},    {"światło.bmp", false, true}, {"swiatlo.bmp", false, false},
        {"światło", true, true},     {"desk.bmp", true, true},   {"", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OUORSHasFile(s, c.name, c.tryImageExt), c.expected) << c.name << " " << c.tryImageExt;

    // Of two members that differ only in case, the loader reads the first.
    TMemoryStream target;
    EXPECT_TRUE(OUORSLoadBinFile(s, "DUP.txt", target));
    EXPECT_EQ(S(target.Bytes()), "1");
}

// ---- Damaged containers ----

// Runs one reader on the bytes and checks that it fails the way the readers
// must: its failure result and exactly one log line "ERR! <reader>: ...".
struct ReaderRun {
    // Must be spelled as the reader writes itself in the log, because the expected start of the
    // error line is built from it.
    const char* name;
    std::function<bool(TStream&)> run;  // true: the reader succeeded
};

// Wraps the readers to one signature so that a test can run them in a loop. OUORSReadSig has no
// separate failure result, so an empty signature counts as failure here; containers used with this
// list therefore need a signature that isn't empty.
std::vector<ReaderRun> Readers()
{
    return {
        {"OUORSValidSig", [](TStream& s) { return OUORSValidSig(s); }},
        {"OUORSReadSig", [](TStream& s) { return !OUORSReadSig(s).empty(); }},
        {"OUORSGetFileList",
         [](TStream& s) {
             TOUArrayOfString names{"stale"};
             const bool ok = OUORSGetFileList(s, names);
             // Ties the result to the list: a failing reader has to clear the old entry, a
             // succeeding one has to deliver names.
             EXPECT_EQ(ok, !names.empty());
             return ok;
         }},
        {"OUORSLoadBinFile",
         [](TStream& s) {
             // A failed load must leave the target as it was, so half-read data would be noticed.
             // "last.bin" is the second member, which makes the loader skip the first member's
             // data.
             TMemoryStream target(B("before"));
             const bool ok = OUORSLoadBinFile(s, "last.bin", target);
             if (!ok) {
                 EXPECT_EQ(S(target.Bytes()), "before");
             }
             return ok;
         }},
    };
}

TEST_F(ResourcesTest, TruncatedContainerNeverBreaksAReader)
{
    const Bytes good = OUORSBuild({{"first.txt", B("hello")}, {"last.bin", B("world!")}}, "EB3/t");
    // Cuts the container at each possible length, so the end falls inside each field once. The
    // directory takes 4 + 17 + 16 = 37 bytes here, so a reader that needs no more than the
    // directory can succeed on a longer cut; it must then be silent.
    for (size_t len = 0; len < good.size(); ++len) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(len));
        for (const ReaderRun& r : Readers()) {
            // A fresh stream for each reader, so that no reader depends on the position or state
            // left by another.
            TMemoryStream s(cut);
            const size_t mark = LogCount();
            const bool ok = r.run(s);
            const auto lines = LogSince(mark);
            if (ok) {
                EXPECT_TRUE(lines.empty()) << r.name << " at " << len;
                continue;
            }
            // ValidSig of a complete-looking but short file is a plain
            // mismatch; everything else that fails reports one error line.
            if (lines.empty()) {
                EXPECT_STREQ(r.name, "OUORSValidSig") << len;
                // Fewer than four bytes can't hold a check value, so such a cut has to be reported
                // as an error and not as a mismatch.
                EXPECT_GE(len, 4u);
                continue;
            }
            ASSERT_EQ(lines.size(), 1u) << r.name << " at " << len;
            EXPECT_EQ(lines[0].Category, "App");
            // rfind with start position 0 can match only at the beginning, so this tests the
            // prefix and leaves the rest of the message open.
            EXPECT_EQ(lines[0].Text.rfind(std::string("ERR! ") + r.name + ": ", 0), 0u) << lines[0].Text;
        }
    }
}

TEST_F(ResourcesTest, TruncatedDirectoryFailsTheListReaders)
{
    // A valid check value over a directory that ends after its first entry.
    Bytes b;
    // The count promises three entries but only one of 13 bytes follows; behind it there are just
    // the four bytes of the check value. The check value proves that the bytes are unaltered, not
    // that the directory makes sense, so OUORSValidSig accepts what the list reader must reject.
    AppendInt(b, 3);
    AppendStr(b, "a.txt");
    AppendInt(b, 1);
    AppendCheck(b);
    TMemoryStream s(b);
    EXPECT_TRUE(OUORSValidSig(s));

    const size_t mark = LogCount();
    TOUArrayOfString names{"stale"};
    EXPECT_FALSE(OUORSGetFileList(s, names));
    EXPECT_TRUE(names.empty());
    const auto lines = LogSince(mark);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Category, "App");
    // Read from a stream (no file), the message has no file name.
    EXPECT_EQ(lines[0].Text, "ERR! OUORSGetFileList: Błąd odczytu pliku / Stream read error");
    // The name stands in the one complete entry, but a directory that can't be read to its end
    // gives no answer from any part of it.
    EXPECT_FALSE(OUORSHasFile(s, "a.txt", false));
}

TEST_F(ResourcesTest, HostileCountsAndSizesAreRefusedBeforeUse)
{
    // Each directory claims more than the bytes hold; none may allocate or
    // read on that claim.
    struct Case {
        const char* what;
        // A function and not a byte array, so each reader gets newly built bytes.
        std::function<Bytes()> make;
        bool loadFails;  // besides OUORSReadSig, OUORSLoadBinFile of "last.bin" must fail and log
    };
    const Case cases[] = {
        {"huge count", [] { Bytes b; AppendInt(b, INT32_MAX); AppendStr(b, "a"); AppendInt(b, 1); return b; }, true},
        {"negative count", [] { Bytes b; AppendInt(b, -1); AppendStr(b, "sig"); return b; }, true},
        {"huge name length",
         [] { Bytes b; AppendInt(b, 1); AppendInt(b, INT32_MAX); AppendInt(b, 0); AppendInt(b, 0); return b; }, true},
        {"negative size", [] { Bytes b; AppendInt(b, 1); AppendStr(b, "last.bin"); AppendInt(b, -5); return b; }, true},
        {"huge size",
         [] {
             // The entry claims 2147483647 bytes while only 7 follow, so the size has to be
             // compared with what is left before a buffer of that size is made.
             Bytes b;
             AppendInt(b, 1);
             AppendStr(b, "last.bin");
             AppendInt(b, INT32_MAX);
             AppendStr(b, "abc");
             return b;
         },
         true},
        {"sizes summing past the end",
         [] {
             // Each size alone is the largest 32-bit value. Added up in 32 bits the two would wrap
             // to -2 and could pass a check against the end, so the position of the second member
             // must be computed without overflow.
             Bytes b;
             AppendInt(b, 2);
             AppendStr(b, "a");
             AppendInt(b, INT32_MAX);
             AppendStr(b, "last.bin");
             AppendInt(b, INT32_MAX);
             AppendStr(b, "xyz");
             return b;
         },
         true},
        {"huge signature length",
         [] { Bytes b; AppendInt(b, 0); AppendInt(b, INT32_MAX); b.push_back('x'); return b; }, false},
    };
    for (const Case& c : cases) {
        for (const char* reader : {"OUORSReadSig", "OUORSLoadBinFile"}) {
            // This container has no members, so the loader simply doesn't find "last.bin". That is
            // no error and would log nothing, which the checks below would take for a failure.
            if (!c.loadFails && std::string(reader) == "OUORSLoadBinFile")
                continue;
            TMemoryStream s(c.make());
            const size_t mark = LogCount();
            bool ok = true;
            if (std::string(reader) == "OUORSReadSig") {
                ok = !OUORSReadSig(s).empty();
            } else {
                TMemoryStream target;
                ok = OUORSLoadBinFile(s, "last.bin", target);
            }
            EXPECT_FALSE(ok) << c.what << " " << reader;
            const auto lines = LogSince(mark);
            ASSERT_EQ(lines.size(), 1u) << c.what << " " << reader;
            EXPECT_EQ(lines[0].Text.rfind(std::string("ERR! ") + reader + ": ", 0), 0u) << lines[0].Text;
        }
    }
}

// ---- Access by file name ----

TEST_F(ResourcesTest, FileReadersNameTheFileInTheirErrorLine)
{
    // The file ends right after a count of 1, so the first entry is missing. The error line
    // carries the full path, but the reader's name stays OUORSGetFileList without "From".
    Bytes b;
    AppendInt(b, 1);
    WriteFile(dir / "bad.ors", b);
    const size_t mark = LogCount();
    TOUArrayOfString names;
    EXPECT_FALSE(OUORSGetFileListFrom(dir / "bad.ors", names));
    const auto lines = LogSince(mark);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text,
              "ERR! OUORSGetFileList: Błąd odczytu pliku " + (dir / "bad.ors") + " / Stream read error");
}

TEST_F(ResourcesTest, MissingFileGivesEmptyResultsWithoutLogging)
{
    // A file that isn't there counts as an empty container: results are false or empty, output
    // lists and strings are cleared, the load target is left alone, and the log stays quiet.
    const std::string missing = dir / "missing.ors";
    const size_t mark = LogCount();
    TOUArrayOfString names{"stale"};
    TMemoryStream target(B("keep"));
    std::string sig = "stale";
    EXPECT_FALSE(OUORSValidSigFrom(missing));
    EXPECT_EQ(OUORSReadSigFrom(missing), "");
    // This overload returns the signature through its argument and so has to overwrite the old
    // text even when there is no file.
    OUORSReadSigFrom(missing, sig);
    EXPECT_EQ(sig, "");
    EXPECT_FALSE(OUORSGetFileListFrom(missing, names));
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(OUORSHasFileFrom(missing, "a", true));
    EXPECT_FALSE(OUORSLoadBinFileFrom(missing, "a", target));
    EXPECT_EQ(S(target.Bytes()), "keep");
    EXPECT_FALSE(OUORSValidSigFrom(""));
    // A folder is no container.
    fs::create_directories(dir / "folder.ors");
    EXPECT_FALSE(OUORSGetFileListFrom(dir / "folder.ors", names));
    EXPECT_EQ(LogCount(), mark);
}

TEST_F(ResourcesTest, FileReadersWorkOnTheContainerFile)
{
    // The counterpart on disk to the stream tests. "binary.bin" is the member to load because its
    // zero and line-end bytes would reveal any text conversion on the way through the file.
    WriteFile(dir / "post/Demo.ors", OUORSBuild(kMembers, "Demo_rob"));
    const std::string file = dir / "post/Demo.ors";
    EXPECT_TRUE(OUORSValidSigFrom(file));
    EXPECT_EQ(OUORSReadSigFrom(file), "Demo_rob");
    TOUArrayOfString names;
    EXPECT_TRUE(OUORSGetFileListFrom(file, names));
    EXPECT_EQ(names.size(), kMembers.size());
    EXPECT_TRUE(OUORSHasFileFrom(file, "README.txt", false));
    TMemoryStream target;
    EXPECT_TRUE(OUORSLoadBinFileFrom(file, "binary.bin", target));
    EXPECT_EQ(target.Bytes(), kMembers[2].Data);
    // The file's name in other letter case finds the same file.
    EXPECT_TRUE(OUORSHasFileFrom(dir / "POST/demo.ORS", "empty.dat", false));
}

TEST_F(ResourcesTest, KeptArchiveServesTheSameNameFromMemory)
{
    const std::string file = dir / "post/Demo.ors";
    WriteFile(file, OUORSBuild({{"a.txt", B("kept")}}, "A"));
    // The container is kept under a name with backslashes and asked for with slashes, so the names
    // match only if delimiters are made equal before they are compared.
    std::string backslashed = file;
    for (char& c : backslashed)
        if (c == '/')
            c = '\\';

    EXPECT_FALSE(OUORSIsKept());
    OUORSKeepOpen(backslashed);
    EXPECT_TRUE(OUORSIsKept());
    // The file now differs from the kept copy, so the text that a load returns tells whether it
    // came from memory or from disk.
    WriteFile(file, OUORSBuild({{"a.txt", B("on disk")}}, "B"));

    TMemoryStream target;
    EXPECT_TRUE(OUORSLoadBinFileFrom(file, "a.txt", target));
    EXPECT_EQ(S(target.Bytes()), "kept");
    EXPECT_EQ(OUORSReadSigFrom(file), "A");
    // The same name in other letter case is another name: the file is read.
    EXPECT_TRUE(OUORSLoadBinFileFrom(dir / "post/demo.ors", "a.txt", target));
    EXPECT_EQ(S(target.Bytes()), "on disk");

    OUORSCloseKept();
    EXPECT_FALSE(OUORSIsKept());
    EXPECT_TRUE(OUORSLoadBinFileFrom(file, "a.txt", target));
    EXPECT_EQ(S(target.Bytes()), "on disk");

    // Keeping a file that does not exist closes the kept one and keeps none.
    OUORSKeepOpen(file);
    EXPECT_TRUE(OUORSIsKept());
    OUORSKeepOpen(dir / "post/none.ors");
    EXPECT_FALSE(OUORSIsKept());
    OUORSKeepOpen(file);
    OUORSCloseAll();
    EXPECT_FALSE(OUORSIsKept());
}

// Numbered versions are written over the same file, and the version that comes back shows when the
// disk was last read.
TEST_F(ResourcesTest, KeepLastServesTheLastContainerUntilAnotherIsRead)
{
    const std::string one = dir / "one.ors";
    const std::string two = dir / "two.ors";
    WriteFile(one, OUORSBuild({{"m", B("one v1")}}, "S"));
    WriteFile(two, OUORSBuild({{"m", B("two")}}, "S"));
    TMemoryStream target;

    // Off: every access reads the file.
    EXPECT_TRUE(OUORSLoadBinFileFrom(one, "m", target));
    WriteFile(one, OUORSBuild({{"m", B("one v2")}}, "S"));
    EXPECT_TRUE(OUORSLoadBinFileFrom(one, "m", target));
    EXPECT_EQ(S(target.Bytes()), "one v2");

    // On: the last container stays in memory for the next access of its name.
    OUORSKeepLast = true;
    // This access reads "one v2" from disk and holds it, so the next load still gives v2 although
    // v3 has been written meanwhile.
    EXPECT_TRUE(OUORSLoadBinFileFrom(one, "m", target));
    WriteFile(one, OUORSBuild({{"m", B("one v3")}}, "S"));
    EXPECT_TRUE(OUORSLoadBinFileFrom(one, "m", target));
    EXPECT_EQ(S(target.Bytes()), "one v2");
    EXPECT_TRUE(OUORSHasFileFrom(one, "M", false));

    // Another container replaces it.
    EXPECT_TRUE(OUORSLoadBinFileFrom(two, "m", target));
    EXPECT_EQ(S(target.Bytes()), "two");
    EXPECT_TRUE(OUORSLoadBinFileFrom(one, "m", target));
    EXPECT_EQ(S(target.Bytes()), "one v3");

    // Closing drops the held container while the flag stays on, so v4 is read at the next access.
    OUORSCloseAll();
    WriteFile(one, OUORSBuild({{"m", B("one v4")}}, "S"));
    EXPECT_TRUE(OUORSLoadBinFileFrom(one, "m", target));
    EXPECT_EQ(S(target.Bytes()), "one v4");
}

// ---- Loaders ----

class LoaderTest : public ResourcesTest {
protected:
    void SetUp() override
    {
        ResourcesTest::SetUp();
        // "a.txt" exists in the archive and loose with different texts, "b.txt" only loose.
        // "secret.txt" lies one level above the resource folder, so a name with ".." would reach
        // it if it were let through.
        WriteFile(dir / "res/res.ors", OUORSBuild({{"a.txt", B("archive a")}, {"empty.txt", {}}}, "TSRK/x"));
        WriteFile(dir / "res/a.txt", B("loose a"));
        WriteFile(dir / "res/b.txt", B("loose b"));
        WriteFile(dir / "secret.txt", B("outside"));
    }
};

TEST_F(LoaderTest, StreamComesFromTheArchiveOrTheLooseFileAsTheModeAllows)
{
    struct Case {
        bool archiveOnly;
        // As the rows show, 0 falls back to a loose file unless OUORSArchiveOnly is set, 1 allows
        // the loose file even then, and 2 and -1 load no loose file.
        int32_t mode;
        std::string archive;
        std::string name;
        std::string expected;  // "" = not loaded
    };
    const Case cases[] = {
        {false, 0, "res.ors", "a.txt", "archive a"},
        {true, 0, "res.ors", "A.TXT", "archive a"},
        {false, 0, "res.ors", "b.txt", "loose b"},
        {true, 0, "res.ors", "b.txt", ""},
        {true, 1, "res.ors", "b.txt", "loose b"},
        {false, 1, "res.ors", "b.txt", "loose b"},
        {false, 2, "res.ors", "b.txt", ""},
        {false, -1, "res.ors", "b.txt", ""},
        {false, 0, "res.ors", "B.TXT", "loose b"},
        {false, 0, "res.ors", "missing.txt", ""},
        {false, 0, "", "a.txt", "loose a"},
        {false, 0, "none.ors", "a.txt", "loose a"},
        {true, 0, "none.ors", "a.txt", ""},
        {false, 0, "RES.ORS", "a.txt", "archive a"},
        // Names that would leave the folder are refused.
        {false, 1, "res.ors", "../secret.txt", ""},
        {false, 1, "res.ors", "..", ""},
        {false, 1, "", "/etc/hostname", ""},
        {false, 1, "", "sub/b.txt", ""},
        {false, 1, "../res/res.ors", "a.txt", "loose a"},
    };
    for (const Case& c : cases) {
        OUORSArchiveOnly = c.archiveOnly;
        TMemoryStream target(B("untouched"));
        // Leaves the position at 9, behind "untouched", so that position 0 after a load proves
        // that the loader rewound the stream.
        target.Seek(0, TSeekOrigin::End);
        const bool loaded = LoadResourceStream(dir / "res", c.archive, c.name, false, c.mode, target);
        const std::string what = c.archive + " " + c.name + " mode " + std::to_string(c.mode);
        EXPECT_EQ(loaded, !c.expected.empty()) << what;
        if (loaded) {
            EXPECT_EQ(S(target.Bytes()), c.expected) << what;
            EXPECT_EQ(target.Position(), 0) << what;
        } else {
            EXPECT_EQ(S(target.Bytes()), "untouched") << what;
        }
    }
}

TEST_F(LoaderTest, FolderIsWrittenWithOrWithoutItsDelimiter)
{
    std::string backslashed = dir / "res";
    for (char& c : backslashed)
        if (c == '/')
            c = '\\';
    // The folder is joined to the archive name whether it ends in a slash, a backslash or nothing,
    // and backslashes inside it work as well.
    for (const std::string& folder : {dir / "res", dir / "res/", backslashed, backslashed + "\\"}) {
        TMemoryStream target;
        EXPECT_TRUE(LoadResourceStream(folder, "res.ors", "a.txt", false, 0, target)) << folder;
        EXPECT_EQ(S(target.Bytes()), "archive a") << folder;
    }
}

TEST_F(LoaderTest, EmptyMemberLoadsAsAnEmptyStream)
{
    TMemoryStream target(B("old"));
    // Success has to be read from the result, not from the size: an existing member without data
    // returns true and empties the target. Mode 2 makes sure that no loose file is involved.
    EXPECT_TRUE(LoadResourceStream(dir / "res", "res.ors", "empty.txt", false, 2, target));
    EXPECT_EQ(target.Size(), 0);
}

TEST_F(LoaderTest, CheckSigRefusesAContainerWithAWrongCheckValue)
{
    Bytes bad = OUORSBuild({{"b.txt", B("archive b")}}, "X/");
    // Changes only the last byte of the check value. The member's data is intact, so the load
    // works as long as the check isn't asked for.
    bad.back() ^= 0x40;
    WriteFile(dir / "res/bad.ors", bad);
    TMemoryStream target;
    EXPECT_TRUE(LoadResourceStream(dir / "res", "bad.ors", "b.txt", false, 2, target));
    EXPECT_EQ(S(target.Bytes()), "archive b");
    EXPECT_FALSE(LoadResourceStream(dir / "res", "bad.ors", "b.txt", true, 2, target));
    // A container refused by the check is treated as one without the member: mode 2 has nothing
    // left to load, while mode 1 goes on to the loose file.
    EXPECT_TRUE(LoadResourceStream(dir / "res", "bad.ors", "b.txt", true, 1, target));
    EXPECT_EQ(S(target.Bytes()), "loose b");
    EXPECT_TRUE(LoadResourceStream(dir / "res", "res.ors", "a.txt", true, 2, target));
    EXPECT_EQ(S(target.Bytes()), "archive a");
}

TEST_F(LoaderTest, KeptArchiveIsFoundByFolderAndArchiveName)
{
    OUORSKeepOpen(dir / "res/res.ors");
    // Only the kept copy still has the old text. To be found there, the folder with its trailing
    // slash and the archive name must be joined to the very name under which it was kept.
    WriteFile(dir / "res/res.ors", OUORSBuild({{"a.txt", B("changed")}}, "TSRK/x"));
    TMemoryStream target;
    EXPECT_TRUE(LoadResourceStream(dir / "res/", "res.ors", "a.txt", false, 2, target));
    EXPECT_EQ(S(target.Bytes()), "archive a");
}

TEST_F(LoaderTest, TextIsSplitIntoLines)
{
    struct Case {
        std::string text;
        TOUArrayOfString lines;
    };
    // A line break ends a line and doesn't open another, so "a\nb\n" has two lines, "\n" has one
    // empty line and an empty file has none. A byte order mark, tabs and trailing blanks stay in
    // the text; removing the mark is left to the caller.
    const Case cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"", {}},
        {"\xEF\xBB\xBFzażółć\r\n\tx ", {"\xEF\xBB\xBFzażółć", "\tx "}},
    };
    for (const Case& c : cases) {
        WriteFile(dir / "res/t.txt", B(c.text));
        TOUArrayOfString lines{"stale"};
        EXPECT_TRUE(LoadResourceText(dir / "res", "", "t.txt", false, 0, lines));
        EXPECT_EQ(lines, c.lines);
    }
    TOUArrayOfString lines{"stale"};
    // Unlike the stream loader, which leaves its target alone, the text loader clears the old
    // lines when it fails.
    EXPECT_FALSE(LoadResourceText(dir / "res", "res.ors", "missing.txt", false, 0, lines));
    EXPECT_TRUE(lines.empty());
}

// ---- Sounds ----

TEST_F(ResourcesTest, SoundCallsGoThroughTheInstalledHooks)
{
    // Only its address matters, as the identity of whoever asks for the sound.
    const int requester = 0;
    // Without a load hook the result is -1.
    EXPECT_EQ(LoadResourceSound("app", "eb300.ors", "alarm.wav", false, 0, true, "eb300alarm"), -1);
    PlaySoundByName("eb300alarm", true, &requester);  // no hook: nothing happens
    PlaySoundByIndex(3, true, &requester);

    std::vector<std::string> calls;
    // The hook takes its arguments in another order than LoadResourceSound: the file name moves
    // from third place to last, behind the sound's name. Joining them into one string makes a
    // mix-up visible.
    SoundLoadHook = [&calls](const std::string& folder, const std::string& archive, bool checkSig, int32_t mode,
                             bool loop, const std::string& soundName, const std::string& name) {
        calls.push_back(folder + "|" + archive + "|" + std::to_string(checkSig) + "|" + std::to_string(mode) +
                        "|" + std::to_string(loop) + "|" + soundName + "|" + name);
        return 7;
    };
    SoundPlayHook = [&calls](const std::string& soundName, int32_t index, const void* req, bool on) {
        calls.push_back("play|" + soundName + "|" + std::to_string(index) + "|" + std::to_string(on) + "|" +
                        (req ? "req" : "none"));
    };
    EXPECT_EQ(LoadResourceSound("app", "eb300.ors", "alarm.wav", true, 1, false, "eb300alarm"), 7);
    // A call by name reaches the play hook with index -1, a call by index with an empty name, so
    // one hook serves both and can tell them apart.
    PlaySoundByName("eb300alarm", true, &requester);
    PlaySoundByIndex(3, false, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"app|eb300.ors|1|1|0|eb300alarm|alarm.wav",
                                               "play|eb300alarm|-1|1|req", "play||3|0|none"}));
}

// ---- File names ----

TEST(ResourceFileNames, PlainNamesStayInTheirFolder)
{
    struct Case {
        std::string name;
        bool plain;
    };
    // Dots matter only when the whole name is "." or ".."; "..a" and "a.." are ordinary names. A
    // slash, a backslash or a zero byte anywhere rules a name out, on all platforms alike.
    const Case cases[] = {
        {"logo.bmp", true}, {"..a", true},       {"a..", true},      {".hidden", true},
        {"", false},        {".", false},        {"..", false},      {"../x", false},
        {"/abs", false},    {"a/b", false},      {"a\\b", false},    {"C:\\x", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OUIsPlainName(c.name), c.plain) << c.name;
}

TEST(ResourceFileNames, LookupPrefersTheExactNameThenIgnoresCase)
{
    TempDir dir;
    WriteFile(dir / "Data/Post/Stacja.ORS", B("1"));
    WriteFile(dir / "Data/Post/ŁÓDŹ.txt", B("2"));
    // Two names that differ only in case need a file system that keeps them apart. For "Exact.txt"
    // neither is exact, and "EXACT.txt" wins because 'E' (0x45) sorts before 'e' (0x65).
    WriteFile(dir / "Data/exact.txt", B("3"));
    WriteFile(dir / "Data/EXACT.txt", B("4"));
    struct Case {
        std::string asked;
        std::string found;  // "" = none
    };
    const Case cases[] = {
        {"Data/Post/Stacja.ORS", "Data/Post/Stacja.ORS"},
        {"data/post/stacja.ors", "Data/Post/Stacja.ORS"},
        {"DATA\\POST\\STACJA.ors", "Data/Post/Stacja.ORS"},
        {"data/post/łódź.TXT", "Data/Post/ŁÓDŹ.txt"},
        {"Data/exact.txt", "Data/exact.txt"},
        {"Data/EXACT.txt", "Data/EXACT.txt"},
        {"Data/Exact.txt", "Data/EXACT.txt"},  // smallest of the matches in bytes
        {"data/post/lodz.txt", ""},
        {"data/missing/stacja.ors", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // An empty name is passed on as it is; joined to the folder it would ask for the folder
        // itself.
        const std::string asked = c.asked.empty() ? "" : dir / c.asked;
        const std::string expected = c.found.empty() ? "" : dir / c.found;
        // The result is the spelling found on disk, not the one asked for, so it can be used to
        // open the file directly.
        EXPECT_EQ(OUFindFile(asked), expected) << c.asked;
    }
}

} // namespace

}  // namespace resources_test
