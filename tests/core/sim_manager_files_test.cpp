/*
 * Runs the simulation manager against real files in a temporary tree with a program folder, a data
 * root and a working folder. A test first writes files, archives and the command line, then
 * creates the manager, whose constructor reads them and publishes its results in program-wide
 * variables; the checks read those variables. Because only one manager may exist and so much state
 * is global, the fixture saves the variables, fixes the wall clock and drops the manager before it
 * cleans up. The static helpers for finding, loading and splitting are tested without a manager;
 * selection of posts, timetables and scenarios and the clock priorities are tested on a running
 * one.
 */
#include "core/sim_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/cmdline.h"
#include "core/globals.h"
#include "core/ini_file.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/utils.h"

namespace sim_manager_files_test {

namespace {

namespace fs = std::filesystem;

TOUArrayOfByte B(const std::string& s) { return TOUArrayOfByte(s.begin(), s.end()); }

// ---- Command line ----

TEST(CmdLineTest, OptionsByLongAndShortName)
{
    TOUCmdLine c;
    // Mixes the forms an option can take: "=" with a value, "=" with nothing, the value in the
    // next argument, a short name, a doubled option and a bare word.
    c.SetArgs("/opt/orva/ORVA-KT", {"--post=demo", "--lang", "pl", "--tempo", "--port=", "-s", "A1", "-v=vt",
                                    "--ip", "--date=2024.10.03", "--post=other", "plain", "--time", "-5"});
    EXPECT_EQ(c.ExeName(), "/opt/orva/ORVA-KT");
    struct Case {
        // 0 stands for "no short name", so the row is looked up by its long name alone.
        char shortName;
        const char* longName;
        bool present;
        const char* value;
    };
    // The next argument becomes the value only if it doesn't start with a dash. A bare word such
    // as "plain" is no option, and "--post" doesn't answer to the short name 'p' although it
    // starts with that letter.
    const Case cases[] = {
        {0, "post", true, "demo"},  // the first of two counts
        {0, "lang", true, "pl"},    // value in the next argument
        {0, "tempo", true, ""},     // followed by another option: no value
        {0, "port", true, ""},      // "=" with nothing after it
        {'s', "szl", true, "A1"},
        {'v', "voice", true, "vt"},
        {0, "ip", true, ""},
        {0, "date", true, "2024.10.03"},
        {0, "time", true, ""},      // "-5" looks like an option
        {0, "Post", false, ""},     // names are exact
        {0, "pos", false, ""},
        {0, "plain", false, ""},
        {'p', "", false, ""},
        {0, "scenario", false, ""},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(c.HasOption(k.shortName, k.longName), k.present) << k.longName << " " << k.shortName;
        EXPECT_EQ(c.GetOptionValue(k.shortName, k.longName), k.value) << k.longName << " " << k.shortName;
    }
    // The overloads without a short name must agree with the rows that pass 0.
    EXPECT_TRUE(c.HasOption("post"));
    EXPECT_EQ(c.GetOptionValue("lang"), "pl");
}

// ---- Fixture: a program folder, a data root and a working folder ----

struct TSavedGlobals {
    // The initialisers copy the globals at the moment the object is made. As a member of the
    // fixture that is before SetUp changes them. A further global needs both an initialiser here
    // and a line in Restore.
    std::string AppDir = GAppDir, AppCfgDir = GAppCfgDir, DataDir = GDataDir, AppCfgVer = GAppCfgVer,
                LogFileName = GLogFileName, LangName = GLangName, ServerIP = GServerIP, ClientID = GClientID,
                PostFile = GPostFile, PostVer = GPostVer, PostID = GPostID, TimetableFile = GTimetableFile,
                ScenarioFile = GScenarioFile;
    bool NoAppConfig = GNoAppConfig, PostWorkVersion = GPostWorkVersion;
    int32_t ServerPort = GServerPort, SimDay = GSimDay;
    double SimTime = GSimTime, SimStartTime = GSimStartTime;
    float SimTempo = GSimTempo;
    TOUAttrArray AppInfo = GAppInfo, PostInfo = GPostInfo, TimetableInfo = GTimetableInfo,
                 ScenarioInfo = GScenarioInfo;

    // Called at the end of TearDown, when the manager is gone, so whatever the manager changes
    // while it is destroyed is overwritten too.
    void Restore() const
    {
        GAppDir = AppDir;
        GAppCfgDir = AppCfgDir;
        GDataDir = DataDir;
        GAppCfgVer = AppCfgVer;
        GLogFileName = LogFileName;
        GLangName = LangName;
        GServerIP = ServerIP;
        GClientID = ClientID;
        GPostFile = PostFile;
        GPostVer = PostVer;
        GPostID = PostID;
        GTimetableFile = TimetableFile;
        GScenarioFile = ScenarioFile;
        GNoAppConfig = NoAppConfig;
        GPostWorkVersion = PostWorkVersion;
        GServerPort = ServerPort;
        GSimDay = SimDay;
        GSimTime = SimTime;
        GSimStartTime = SimStartTime;
        GSimTempo = SimTempo;
        GAppInfo = AppInfo;
        GPostInfo = PostInfo;
        GTimetableInfo = TimetableInfo;
        GScenarioInfo = ScenarioInfo;
    }
};

// Thursday, 3 October 2024, 14:24 on the wall clock.
const double kToday = 45568.6;

// Gives each test a folder tree of its own with the path globals pointing into it. File, Archive
// and Args prepare the input and have to be called before Create, because the constructor reads
// the configuration and the command line.
class SimManagerFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The constructor refuses to run while another manager exists, so one left behind would
        // make each later test fail with a misleading message.
        ASSERT_EQ(GSimManager, nullptr);
        std::string pattern = (fs::temp_directory_path() / "orva-mgr-XXXXXX").string();
        // mkdtemp replaces the six X in the string itself, so the pattern has to be writable and
        // is used as the path only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        for (const char* d : {"prog/app", "data/config", "cwd"}) fs::create_directories(root_ / d);
        savedCwd_ = fs::current_path();
        // The manager also searches the working folder, so it must be one the test controls and
        // not the folder the test program was started in.
        fs::current_path(root_ / "cwd");
        // The folder globals carry their trailing slash, and names are appended to them directly.
        GDataDir = Path("data/");
        GAppDir = Path("prog/");
        GAppCfgDir = Path("prog/app/");
        GNoAppConfig = false;
        GPostID.clear();
        GClientID.clear();
        GServerPort = 6014;
        GSimTempo = 0;
        // An empty command line still sets the program's path. Its file name, ORVA-KT, is the one
        // the settings files in data/config bear.
        Args({});
        // The day number's whole part is the date and its fraction the time: 0.6 of a day is 14.4
        // hours, or 14:24. A fixed clock makes the default simulation date and the date in the log
        // file name predictable.
        SetWallClock([] { return kToday; });
        OUORSCloseAll();
        OUORSKeepLast = false;
        OUORSArchiveOnly = false;
        mark_ = OUDebugLog().Items().size();
    }

    void TearDown() override
    {
        // The manager goes first, while the globals, the files and the working folder it was
        // created with are still in place.
        manager_.reset();
        OUORSCloseAll();
        // Loading an empty list with the second argument true goes back to the built-in texts, so
        // the language of one test doesn't show in the messages of the next.
        LoadTextTemplates({}, true);
        SetWallClock(nullptr);
        AppCmdLine().SetArgs("", {});
        // The process has to leave the temporary tree before that is deleted, since its working
        // folder lies inside it.
        fs::current_path(savedCwd_);
        std::error_code ec;
        // The form with an error code doesn't throw, so a folder that can't be removed doesn't
        // keep the globals from being restored.
        fs::remove_all(root_, ec);
        saved_.Restore();
    }

    std::string Path(const std::string& rel) const { return (root_ / rel).string(); }

    // Replaces the whole command line, so options of an earlier row don't linger.
    void Args(const TOUArrayOfString& args) const { AppCmdLine().SetArgs(Path("prog/ORVA-KT"), args); }

    void File(const std::string& rel, const std::string& text) const
    {
        fs::create_directories((root_ / rel).parent_path());
        // Binary mode keeps the line ends exactly as the test wrote them, and an existing file is
        // replaced.
        std::ofstream out(root_ / rel, std::ios::binary | std::ios::trunc);
        out << text;
    }

    void Archive(const std::string& rel, const std::vector<std::pair<std::string, std::string>>& members,
                 const std::string& sig = "ORVA/test") const
    {
        std::vector<TOUORSMember> m;
        // Members keep the order in which they are listed. Tests that expect "the first .cfg
        // member" depend on it.
        for (const auto& [name, text] : members) m.push_back({name, B(text)});
        const TOUArrayOfByte bytes = OUORSBuild(m, sig);
        File(rel, std::string(bytes.begin(), bytes.end()));
    }

    // Creates the manager; the message of its failure, or empty.
    std::string Create()
    {
        try {
            // The new manager is built before the old pointer is released, so manager_ must be
            // empty here; otherwise the constructor meets the old manager and refuses. If the
            // constructor throws, manager_ stays as it was. Only EORVAError is turned into text;
            // any other exception fails the test.
            manager_ = std::make_unique<TORVASimManager>();
        } catch (const EORVAError& e) {
            return e.what();
        }
        return "";
    }

    // A manager without application configuration, for the clock and the
    // post, timetable and scenario selections.
    TORVASimManager& Bare()
    {
        // Stays set for the rest of the test. Without it the constructor would fail, as no
        // configuration file has been written.
        GNoAppConfig = true;
        EXPECT_EQ(Create(), "");
        return *manager_;
    }

    std::vector<std::string> LogTexts() const
    {
        std::vector<std::string> r;
        const auto& items = OUDebugLog().Items();
        // Each entry is "category|text", and lines logged before SetUp are left out.
        for (size_t i = mark_; i < items.size(); ++i) r.push_back(items[i].Category + "|" + items[i].Text);
        return r;
    }

    TSavedGlobals saved_;
    fs::path root_;
    fs::path savedCwd_;
    size_t mark_ = 0;
    // Reset by hand in TearDown. Left to the destructor, it would go only after the globals have
    // been restored and the files deleted.
    std::unique_ptr<TORVASimManager> manager_;
};

// ---- _FindFile ----

TEST_F(SimManagerFilesTest, FindFileTriesTheCandidatesInOrder)
{
    struct Case {
        std::vector<std::string> files;  // relative to the temporary root
        const char* name;
        const char* ext;
        const char* expected;  // relative to the root; "" not found
    };
    // The places are tried in the order program folder with "roz", program folder, working folder
    // with "roz", working folder. The name as given goes before the name with the extension added,
    // even across places: "prog/t" beats "prog/roz/t.srj". The extension may be written with or
    // without its dot. A ".." is refused even where it would lead back inside, as in "roz/../t".
    const Case cases[] = {
        {{"prog/roz/t.srj", "prog/t.srj", "cwd/roz/t.srj", "cwd/t.srj"}, "t", "srj", "prog/roz/t.srj"},
        {{"prog/t.srj", "cwd/roz/t.srj", "cwd/t.srj"}, "t", "srj", "prog/t.srj"},
        {{"cwd/roz/t.srj", "cwd/t.srj"}, "t", "srj", "cwd/roz/t.srj"},
        {{"cwd/t.srj"}, "t", ".srj", "cwd/t.srj"},
        {{"prog/roz/t", "prog/roz/t.srj"}, "t", "srj", "prog/roz/t"},  // the name as given comes first
        {{"prog/t", "prog/roz/t.srj"}, "t", "srj", "prog/t"},
        {{"prog/roz/t.srj", "prog/t.srj.srj"}, "t.srj", "srj", "prog/roz/t.srj"},
        {{"prog/roz/sub/t.srj"}, "sub/t", "srj", "prog/roz/sub/t.srj"},
        {{"prog/roz/T.SRJ"}, "t", "srj", "prog/roz/T.SRJ"},  // letter case is ignored when no exact name
        {{"prog/roz/other.srj", "prog/roz/t.srj/x"}, "t", "srj", ""},  // a folder is no file
        {{"prog/t.srj"}, "../prog/t", "srj", ""},  // names never leave their folders
        {{"prog/t.srj"}, "roz/../t", "srj", ""},
        {{"prog/t.srj"}, "", "srj", ""},
    };
    for (const Case& c : cases) {
        for (const std::string& f : c.files) File(f, "x");
        std::string name = c.name;
        // The output must be cleared whether or not a file is found, since these names contain no
        // archive member.
        std::string member = "stale";
        const bool found = TORVASimManager::_FindFile(name, member, "roz", c.ext);
        const std::string expected = *c.expected ? Path(c.expected) : "";
        EXPECT_EQ(found, !expected.empty()) << c.name << " -> " << c.expected;
        EXPECT_TRUE(member.empty()) << c.name;
        if (found) {
            // The paths are compared after normalising, because the result may be spelled in
            // another way and still be the same file.
            EXPECT_EQ(fs::weakly_canonical(name), fs::weakly_canonical(expected)) << c.name;
        } else {
            // A search without success must leave the caller's name alone, so that it can be shown
            // in an error message.
            EXPECT_EQ(name, c.name);
        }
        // Each row starts from empty places. A row that creates files elsewhere needs its path
        // added here, or those files would be found by the rows after it.
        for (const char* d : {"prog/roz", "prog/t.srj", "prog/t", "prog/t.srj.srj", "cwd/roz", "cwd/t.srj"})
            fs::remove_all(root_ / d);
    }
}

TEST_F(SimManagerFilesTest, FindFileRefusesAbsoluteNames)
{
    // The file exists, so only the form of the name can be the reason for the refusal. A leading
    // backslash makes a name absolute just as a slash does.
    File("prog/roz/t.srj", "x");
    std::string name = Path("prog/roz/t.srj");
    std::string member;
    EXPECT_FALSE(TORVASimManager::_FindFile(name, member, "roz", "srj"));
    name = "\\" + Path("prog/roz/t.srj");
    EXPECT_FALSE(TORVASimManager::_FindFile(name, member, "roz", "srj"));
}

TEST_F(SimManagerFilesTest, FindFileChoosesArchiveMembersExactly)
{
    // "z.cfg" stands before "y.cfg" on purpose: the first member in archive order is expected,
    // which a sorted search would get wrong. The ".kfp" member in front of it must be passed over.
    Archive("prog/post/a.ors", {{"c.kfp", "k"}, {"z.cfg", "z"}, {"y.cfg", "y"}, {"b.cfg.cfg", "b"}});
    Archive("prog/post/n.ors", {{"n.kfp", "k"}});
    struct Case {
        const char* name;
        const char* file;  // "" not found
        const char* member;
    };
    // Without a member in the name the first ".cfg" member is chosen; with one, that member or the
    // same name plus ".cfg" must exist. File names on disk may differ in case, member names here
    // may not.
    const Case cases[] = {
        {"a", "prog/post/a.ors", "z.cfg"},  // the first ".cfg" member
        {"a.ors", "prog/post/a.ors", "z.cfg"},
        {"a.ors/y.cfg", "prog/post/a.ors", "y.cfg"},
        {"a/y.cfg", "prog/post/a.ors", "y.cfg"},  // the archive's extension is added
        {"post\\a.ors\\y.cfg", "prog/post/a.ors", "y.cfg"},
        {"a.ors/b.cfg", "prog/post/a.ors", "b.cfg.cfg"},  // ".cfg" appended when only that exists
        {"a.ors/c.kfp", "prog/post/a.ors", "c.kfp"},
        {"a.ors/q.cfg", "", ""},  // never another member
        {"a.ors/Y.CFG", "", ""},  // members compare exactly
        {"n", "", ""},             // no ".cfg" member
    };
    for (const Case& c : cases) {
        std::string name = c.name;
        std::string member;
        const bool found = TORVASimManager::_FindFile(name, member, "post", "ors");
        EXPECT_EQ(found, *c.file != '\0') << c.name;
        // In rows without a match there is no file and no member to compare.
        if (!found) continue;
        EXPECT_EQ(fs::weakly_canonical(name), fs::weakly_canonical(Path(c.file))) << c.name;
        EXPECT_EQ(member, c.member) << c.name;
    }
}

// ---- _LoadTextFile ----

TEST_F(SimManagerFilesTest, LoadTextFileExpandsIncludesOneLevelDeep)
{
    // Only the lower-case word "include" at the start of a line is a directive, so "Include
    // two.cfg" stays as text. The mark at the start of the file is dropped, here and in included
    // files, so the first line compares as plain "info ver=3".
    File("prog/app/main.cfg",
         "\xEF\xBB\xBFinfo ver=3\r\ninclude one.cfg\r\nmiddle\r\ninclude two.cfg\r\nInclude two.cfg\r\nend\r\n");
    // The literal is split because 'a' is a hexadecimal digit: written together, "\xBFa1" would be
    // read as one longer escape.
    File("prog/app/one.cfg", "\xEF\xBB\xBF" "a1\ninclude two.cfg\n");
    File("prog/app/two.cfg", "b1\nb2");
    TOUArrayOfString lines;
    // The fourth argument expands includes, the fifth restricts loading to archive members. From
    // "one.cfg" the line "include two.cfg" comes through unexpanded, which limits the depth to one
    // and rules out endless recursion between files.
    ASSERT_TRUE(TORVASimManager::_LoadTextFile(Path("prog/app/main.cfg"), "", lines, true, false));
    EXPECT_EQ(lines, (TOUArrayOfString{"info ver=3", "a1", "include two.cfg", "middle", "b1", "b2",
                                       "Include two.cfg", "end"}));

    // The list still holds the expanded text, so this also shows that a load replaces the lines
    // and doesn't add to them.
    ASSERT_TRUE(TORVASimManager::_LoadTextFile(Path("prog/app/main.cfg"), "", lines, false, false));
    EXPECT_EQ(lines, (TOUArrayOfString{"info ver=3", "include one.cfg", "middle", "include two.cfg",
                                       "Include two.cfg", "end"}));

    // Plain files are not read when only archive members count; missing
    // files are not read at all.
    EXPECT_FALSE(TORVASimManager::_LoadTextFile(Path("prog/app/main.cfg"), "", lines, true, true));
    EXPECT_FALSE(TORVASimManager::_LoadTextFile(Path("prog/app/none.cfg"), "", lines, true, false));
    EXPECT_TRUE(lines.empty());
}

TEST_F(SimManagerFilesTest, LoadTextFileReadsArchiveMembersAndTheirIncludes)
{
    Archive("prog/post/p.ors", {{"p.cfg", "info postID=P\ninclude part.cfg\nlast"}, {"part.cfg", "x\ny"},
                                {"bad.cfg", "include gone.cfg"}});
    TOUArrayOfString lines;
    // Allowed although only members count, because the text comes from an archive; its include is
    // looked up in the same archive.
    ASSERT_TRUE(TORVASimManager::_LoadTextFile(Path("prog/post/p.ors"), "p.cfg", lines, true, true));
    EXPECT_EQ(lines, (TOUArrayOfString{"info postID=P", "x", "y", "last"}));
    EXPECT_FALSE(TORVASimManager::_LoadTextFile(Path("prog/post/p.ors"), "none.cfg", lines, true, true));
    try {
        // A missing member is answered with false, but a missing include throws, since the text
        // would otherwise be used with a gap. The message names the include and the archive, not
        // the member that contains it.
        TORVASimManager::_LoadTextFile(Path("prog/post/p.ors"), "bad.cfg", lines, true, true);
        ADD_FAILURE() << "no failure";
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()), "TORVASimManager._LoadTextFile: Nie znaleziono pliku include gone.cfg dla " +
                                             Path("prog/post/p.ors") + ".");
    }
}

TEST_F(SimManagerFilesTest, MissingOrEscapingIncludeFailsTheWholeLoad)
{
    // These two files exist, so their includes fail because of the path in the name and not for
    // want of a file. An include is a plain name next to the including file.
    File("prog/secret.cfg", "secret");
    File("prog/app/sub/inner.cfg", "inner");
    for (const char* inc : {"gone.cfg", "../secret.cfg", "sub/inner.cfg", "/etc/hostname"}) {
        // The line before the include is readable; it must not be returned as a partial result.
        File("prog/app/main.cfg", std::string("first\ninclude ") + inc + "\n");
        TOUArrayOfString lines;
        try {
            TORVASimManager::_LoadTextFile(Path("prog/app/main.cfg"), "", lines, true, false);
            ADD_FAILURE() << inc << ": no failure";
        } catch (const EORVAError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("TORVASimManager._LoadTextFile: Nie znaleziono pliku include ") +
                                                 inc + " dla " + Path("prog/app/main.cfg") + ".");
        }
    }
}

// ---- _ParseInfoLine and _SplitPostPath ----

TEST(SimManagerInfoLineTest, AttributesOfTheFirstInfoLine)
{
    struct Case {
        TOUArrayOfString lines;
        TOUAttrArray expected;
    };
    // The first info line counts, wherever it stands. Blanks separate attributes, but in a line
    // with tabs a value may contain blanks, as in "Stacja Kraków". "&br;" becomes a line break and
    // "&quot;" a quote. A name repeated in other letter case keeps its first spelling and takes
    // the last value. If no attributes result, a first line with "nazwa" or "post" supplies
    // postID: accents are removed, blanks become underscores, and without quotes only the first
    // word is used.
    const Case cases[] = {
        {{"// x", "info  ver=1   postID=abc", "info ver=2"}, {{"ver", "1"}, {"postID", "abc"}}},
        {{"info\tname=Stacja Kraków\t\tver=1.0"}, {{"name", "Stacja Kraków"}, {"ver", "1.0"}}},
        {{"info \"name=Dwa słowa\" t=a&br;b&quot;c ver=1 VER=2"}, {{"name", "Dwa słowa"}, {"t", "a\r\nb\"c"},
                                                                  {"ver", "2"}}},
        {{"information ver=1", "info"}, {}},
        {{"nazwa \"Łódź Kaliska\" ver=1"}, {{"postID", "Lodz_Kaliska"}}},
        {{"nazwa Kraków Główny"}, {{"postID", "Krakow"}}},
        {{"post \"Zażółć gęślą\"", "info x"}, {{"postID", "Zazolc_gesla"}}},  // an info line with nothing
        {{"post \"A\"", "info ver=1"}, {{"ver", "1"}}},
        {{"x", "post B"}, {}},  // only the first line names the post
        {{}, {}},
    };
    for (const Case& c : cases) {
        const TOUAttrArray got = TORVASimManager::_ParseInfoLine(c.lines);
        // Stops the test on a wrong count, because the loop below indexes both lists by the length
        // of the result.
        ASSERT_EQ(got.size(), c.expected.size()) << (c.lines.empty() ? "" : c.lines[0]);
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Name, c.expected[i].Name);
            EXPECT_EQ(got[i].Value, c.expected[i].Value);
        }
    }
}

TEST(SimManagerSplitPostPathTest, SplitsArchiveAndMember)
{
    struct Case {
        const char* in;
        const char* file;
        const char* member;
    };
    // A path is divided behind ".ors" only when a delimiter follows and the rest ends in ".cfg" or
    // ".kfp". So "a.ors/b.txt" and "a.orsx/b.cfg" stay whole, while in "a.ors/sub/b.cfg" all of
    // "sub/b.cfg" is the member.
    const Case cases[] = {
        {"post/a.ors/b.cfg", "post/a.ors", "b.cfg"},
        {"post\\a.ors\\b.kfp", "post\\a.ors", "b.kfp"},
        {"a.ors/sub/b.cfg", "a.ors", "sub/b.cfg"},
        {"x/a.ors\\y/z.ors/b.cfg", "x/a.ors\\y/z.ors", "b.cfg"},  // ".ors/" wins over ".ors\"
        {"a.ors/b.txt", "a.ors/b.txt", ""},
        {"a.ors", "a.ors", ""},
        {"a.cfg", "a.cfg", ""},
        {"a.orsx/b.cfg", "a.orsx/b.cfg", ""},
    };
    for (const Case& c : cases) {
        std::string f = c.in;
        // The old text must disappear in the rows that aren't split.
        std::string m = "stale";
        TORVASimManager::_SplitPostPath(f, m);
        EXPECT_EQ(f, c.file) << c.in;
        EXPECT_EQ(m, c.member) << c.in;
    }
}

// ---- Creation: application configuration ----

TEST_F(SimManagerFilesTest, CreateReadsTheConfigurationMemberOfTheArchive)
{
    // "other.cfg" comes first, so taking the first ".cfg" member as for a post would give version
    // 0. The application's configuration is picked by its name, "config.cfg".
    Archive("prog/app/config.ors", {{"other.cfg", "info ver=0"},
                                    {"config.cfg", "\xEF\xBB\xBFinfo ver=2.5\ninclude views.cfg\nlast"},
                                    {"views.cfg", "formPos x"}});
    ASSERT_EQ(Create(), "");
    EXPECT_EQ(GAppCfgLines, (TOUArrayOfString{"info ver=2.5", "formPos x", "last"}));
    EXPECT_EQ(GAppCfgVer, "2.5");
    // The last argument makes the lookup ignore case, so "VER" finds the attribute "ver".
    EXPECT_EQ(AttrGetStr(GAppInfo, "VER", "", true), "2.5");
    EXPECT_EQ(manager_->AppCfgFileName(), Path("prog/app/config.ors"));
    EXPECT_EQ(GAppDir, Path("prog/"));
    EXPECT_EQ(GAppCfgDir, Path("prog/app/"));
    EXPECT_EQ(GSimManager, manager_.get());
    const auto log = LogTexts();
    ASSERT_FALSE(log.empty());
    // The log shows the file relative to the program folder, not with its full path.
    EXPECT_EQ(log[0], "App|TORVASimManager._LoadAppConfig app/config.ors, ver 2.5");
}

TEST_F(SimManagerFilesTest, ConfigurationFileChoice)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> plainFiles;
        std::vector<std::pair<std::string, std::string>> configMembers;  // of prog/app/config.ors
        TOUArrayOfString args;
        const char* error;     // "" no failure
        const char* firstLine;
    };
    // An archive without "config.cfg" counts as no configuration at all. A plain file is accepted
    // in the program folder or in the working folder, and an option that names a missing file is
    // an error even though the default archive is there.
    const Case cases[] = {
        {"archive without config.cfg", {}, {{"other.cfg", "o"}}, {}, "TORVASimManager.Create: Nie znaleziono pliku konfiguracji aplikacji.", ""},
        {"nothing at all", {}, {}, {}, "TORVASimManager.Create: Nie znaleziono pliku konfiguracji aplikacji.", ""},
        {"plain file", {{"prog/app/config.cfg", "plain"}}, {}, {}, "", "plain"},
        {"plain file in the working folder", {{"cwd/app/config.cfg", "cwd"}}, {}, {}, "", "cwd"},
        {"config.cfg.cfg", {}, {{"config.cfg.cfg", "doubled"}}, {}, "", "doubled"},
        {"option names an archive", {}, {}, {"--config=alt"}, "", "alt"},
        {"option names a member", {}, {{"config.cfg", "c"}, {"b.cfg", "b"}}, {"--config=config.ors/b.cfg"}, "", "b"},
        {"option names a missing file", {}, {{"config.cfg", "c"}}, {"--config", "gone"},
         "TORVASimManager.Create: Nie znaleziono pliku (-config): gone.", ""},
    };
    for (const Case& c : cases) {
        for (const auto& [f, text] : c.plainFiles) File(f, text);
        if (!c.configMembers.empty()) Archive("prog/app/config.ors", c.configMembers);
        // The ".kfp" member comes first, so the row passes only if the search for a configuration
        // passes over it. Only this row needs a second archive.
        if (std::string(c.what) == "option names an archive")
            Archive("prog/app/alt.ors", {{"alt.kfp", "k"}, {"alt.cfg", "alt"}});
        Args(c.args);
        EXPECT_EQ(Create(), c.error) << c.what;
        if (*c.error == '\0') {
            ASSERT_FALSE(GAppCfgLines.empty()) << c.what;
            EXPECT_EQ(GAppCfgLines[0], c.firstLine) << c.what;
        } else {
            EXPECT_EQ(manager_, nullptr);
            // A constructor that fails runs no destructor of its own object, so it has to clear
            // the globals itself before the exception leaves it.
            EXPECT_EQ(GSimManager, nullptr) << c.what;
            EXPECT_EQ(GSettingsIni, nullptr) << c.what;
        }
        manager_.reset();
        // A container still held in memory could otherwise serve the next row, whose archive has
        // the same name but other members.
        OUORSCloseAll();
        for (const char* d : {"prog/app", "cwd/app"}) fs::remove_all(root_ / d);
    }
}

TEST_F(SimManagerFilesTest, NoApplicationConfigurationWhenTheProgramSaysSo)
{
    // No configuration file exists in this test. Without the flag, creation would fail as in the
    // row "nothing at all" above.
    GNoAppConfig = true;
    ASSERT_EQ(Create(), "");
    EXPECT_TRUE(GAppCfgLines.empty());
    EXPECT_TRUE(manager_->AppCfgFileName().empty());
}

TEST_F(SimManagerFilesTest, OnlyOneManagerAtATime)
{
    GNoAppConfig = true;
    ASSERT_EQ(Create(), "");
    TORVASimManager* first = manager_.get();
    try {
        // The failing constructor must not clear the globals as it would after a failure of its
        // own making, because they belong to the first manager.
        TORVASimManager second;
        ADD_FAILURE() << "a second manager was created";
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()), "TORVASimManager.Create: Obiekt został już utworzony.");
    }
    EXPECT_EQ(GSimManager, first);
    EXPECT_NE(GSettingsIni, nullptr);
}

// ---- Creation: modules and the view ----

std::vector<std::string>& Events()
{
    // Static, so modules can still write to it from their destructors at any time in a test. It is
    // shared by all tests, so SetUp of the creation tests empties it.
    static std::vector<std::string> events;
    return events;
}

// Records its life in Events under the name from the configuration line, so "simModule ProbeApp a"
// gives "InitApp a". IsAppModule is set at construction because the manager decides by it where
// the module may be used.
class TProbeModule : public TORVABaseSimModule {
public:
    explicit TProbeModule(bool App) { IsAppModule = App; }
    ~TProbeModule() override { Events().push_back("free " + UName); }
    void InitApp() override { Events().push_back("InitApp " + UName); }
    void InitSim() override { Events().push_back("InitSim " + UName); }
};

// Stands in for the user interface, so the moment at which the view is applied can be compared
// with the start of the modules.
class TProbeFormManager final : public IORVAFormManagerIntf {
public:
    virtual ~TProbeFormManager() = default;
    void ReloadView() override { Events().push_back("ReloadView"); }
    void ClearFormRefs() override { Events().push_back("ClearFormRefs"); }
};

class SimManagerCreationTest : public SimManagerFilesTest {
protected:
    void SetUp() override
    {
        SimManagerFilesTest::SetUp();
        savedHook_ = SimModuleCreateHook;
        // Found tells an unknown type from a known one. Both probe types use the same class and
        // differ only in the flag that marks an application module.
        SimModuleCreateHook = [](const std::string& T, bool& Found) -> std::unique_ptr<TORVABaseSimModule> {
            Found = T == "ProbeApp" || T == "ProbePost";
            if (!Found) return nullptr;
            return std::make_unique<TProbeModule>(T == "ProbeApp");
        };
        // The global points to a member of this fixture, so it has to be cleared before the
        // fixture object is destroyed.
        GFormManagerIntf = &forms_;
        Events().clear();
    }
    void TearDown() override
    {
        // The base class goes first here, since it destroys the manager, and the manager may still
        // reach its modules and the form manager. The pointer and the hook are taken back only
        // afterwards.
        SimManagerFilesTest::TearDown();
        GFormManagerIntf = nullptr;
        SimModuleCreateHook = savedHook_;
    }

    TProbeFormManager forms_;
    TORVASimModuleCreateHook savedHook_;
};

TEST_F(SimManagerCreationTest, ApplicationModulesStartBeforeTheViewIsApplied)
{
    File("prog/app/config.cfg", "info ver=1\nsimModule ProbeApp a\nsimModule ProbeApp b");
    ASSERT_EQ(Create(), "");
    // Modules start in the order of their lines, and the view follows once, when all of them are
    // ready. Without a post no InitSim appears and the simulation isn't marked as initialised.
    EXPECT_EQ(Events(), (std::vector<std::string>{"InitApp a", "InitApp b", "ReloadView"}));
    ASSERT_NE(manager_->Modules, nullptr);
    EXPECT_EQ(manager_->Modules->CountAssigned(), 2);
    EXPECT_FALSE(GSimInitialised);
}

TEST_F(SimManagerCreationTest, PostOfTheCommandLineStartsTheSimulation)
{
    File("prog/app/config.cfg", "simModule ProbeApp a");
    Archive("prog/post/demo.ors", {{"demo.cfg", "info postID=Demo\nsimModule ProbePost p"}});
    Args({"--post=demo"});
    ASSERT_EQ(Create(), "");
    // InitSim runs for the application's modules before those of the post, and the view is applied
    // once at the end, not a second time for the post.
    EXPECT_EQ(Events(), (std::vector<std::string>{"InitApp a", "InitSim a", "InitSim p", "ReloadView"}));
    EXPECT_TRUE(GSimInitialised);
    EXPECT_EQ(GSimManager, manager_.get());
}

TEST_F(SimManagerCreationTest, FailedCreationFreesWhatItBuilt)
{
    File("prog/app/config.cfg", "simModule ProbeApp a");
    // The post's configuration asks for a module of the application kind. That is noticed only
    // after the application's own module has been started, so creation fails halfway with
    // something to undo.
    Archive("prog/post/demo.ors", {{"demo.cfg", "info postID=Demo\nsimModule ProbeApp wrong"}});
    Args({"--post=demo"});
    EXPECT_EQ(Create(), "TORVASimManager._CreateSimModules: Nie można utworzyć modułu ogólnego dla aplikacji wrong z "
                        "pliku konfiguracji posterunku.");
    EXPECT_EQ(GSimManager, nullptr);
    EXPECT_EQ(GSettingsIni, nullptr);
    EXPECT_FALSE(GSimInitialised);
    // The application module was started and is freed again; the refused
    // post module is discarded.
    ASSERT_FALSE(Events().empty());
    // Checks that the application module was started first and that both modules were freed. The
    // order in which they are freed is left open.
    EXPECT_EQ(Events().front(), "InitApp a");
    EXPECT_NE(std::find(Events().begin(), Events().end(), "free a"), Events().end());
    EXPECT_NE(std::find(Events().begin(), Events().end(), "free wrong"), Events().end());

    // The next manager can be created.
    Args({});
    // Removes the events of the failed attempt, so the comparison below sees only what the new
    // manager did.
    Events().clear();
    EXPECT_EQ(Create(), "");
    EXPECT_EQ(Events(), (std::vector<std::string>{"InitApp a", "ReloadView"}));
}

// ---- Settings, server address and language ----

TEST_F(SimManagerFilesTest, SettingsFileVariantAndServerAddress)
{
    File("data/config/ORVA-KT.ini", "[App]\nIP=10.0.0.1\nPort=7000\n");
    File("data/config/ORVA-KT_7.ini", "[App]\nIP=10.0.0.7\nPort=x\n");
    struct Case {
        TOUArrayOfString args;
        const char* clientId;
        const char* settings;  // relative to the root
        const char* ip;
        int32_t port;
    };
    // An id selects its own file if that exists, otherwise the common one is used. Options go
    // before the file. A port that is no number keeps the starting value 6014, and for
    // "--port=abc" the 7000 in the file isn't used either. An id that contains a path is stored as
    // given but doesn't lead to another file.
    const Case cases[] = {
        {{}, "", "data/config/ORVA-KT.ini", "10.0.0.1", 7000},
        {{"--clientid=7"}, "7", "data/config/ORVA-KT_7.ini", "10.0.0.7", 6014},  // "x" keeps the port
        {{"--clientid=8"}, "8", "data/config/ORVA-KT.ini", "10.0.0.1", 7000},
        {{"--clientid=7", "--ip=1.1.1.1", "--port=99"}, "7", "data/config/ORVA-KT_7.ini", "1.1.1.1", 99},
        {{"--port=abc"}, "", "data/config/ORVA-KT.ini", "10.0.0.1", 6014},
        {{"--clientid=../config/ORVA-KT"}, "../config/ORVA-KT", "data/config/ORVA-KT.ini", "10.0.0.1", 7000},
    };
    for (const Case& c : cases) {
        GNoAppConfig = true;
        // Reset for each row because the starting value is what remains when no valid port is
        // found; otherwise the port of the row before would show.
        GServerPort = 6014;
        Args(c.args);
        ASSERT_EQ(Create(), "") << c.settings;
        EXPECT_EQ(GClientID, c.clientId);
        ASSERT_NE(GSettingsIni, nullptr);
        EXPECT_EQ(GSettingsIni->FileName(), Path(c.settings));
        EXPECT_EQ(GServerIP, c.ip);
        EXPECT_EQ(GServerPort, c.port);
        manager_.reset();
        // The settings object goes together with the manager, so the pointer has to be empty
        // again.
        EXPECT_EQ(GSettingsIni, nullptr);
    }
}

TEST_F(SimManagerFilesTest, LanguageFileChoice)
{
    // This text has a built-in form and is replaced by each of the files, so reading it back shows
    // which file was loaded last.
    const std::string key = "App.Dbg.AlreadyCreated";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        bool defInArchive;
        TOUArrayOfString args;
        const char* error;
        const char* langName;
        const char* text;  // the text of the key afterwards
    };
    // The order of choice is the option, the "Lang" key of the settings, "def.lang" in the
    // configuration archive, "def.lang" beside it, and at last the built-in texts. A language
    // asked for by option must exist; lacking a default file is no error and leaves the name
    // empty.
    const Case cases[] = {
        {"option", {{"prog/lang/en.lang", "App.Dbg.AlreadyCreated\tAlready there."}}, false, {"--lang=en"}, "", "en",
         "Already there."},
        {"option with folder and extension", {{"prog/lang/en.lang", "App.Dbg.AlreadyCreated\tYes."}}, true,
         {"--lang=lang/en.lang"}, "", "en", "Yes."},
        {"settings key", {{"prog/lang/de.lang", "App.Dbg.AlreadyCreated\tSchon da."},
                          {"data/config/ORVA-KT.ini", "[App]\nLang=de\n"}}, true, {}, "", "de", "Schon da."},
        {"option beats settings", {{"prog/lang/en.lang", "App.Dbg.AlreadyCreated\tEN"},
                                   {"prog/lang/de.lang", "App.Dbg.AlreadyCreated\tDE"},
                                   {"data/config/ORVA-KT.ini", "[App]\nLang=de\n"}}, false, {"--lang=en"}, "", "en", "EN"},
        {"def.lang of the archive", {{"prog/app/def.lang", "App.Dbg.AlreadyCreated\tplain"}}, true, {}, "", "def",
         "archive"},
        {"def.lang beside the archive", {{"prog/app/def.lang", "App.Dbg.AlreadyCreated\tplain"}}, false, {}, "",
         "def", "plain"},
        {"built-in texts", {}, false, {}, "", "", "Obiekt został już utworzony."},
        {"missing", {}, false, {"--lang=xx"}, "TORVASimManager._LoadLangFile: Nie znaleziono pliku: xx.", "", ""},
    };
    for (const Case& c : cases) {
        for (const auto& [f, text] : c.files) File(f, text);
        // The archive is written in each row because the manager needs its configuration; the
        // language member is added only where a row asks for it.
        std::vector<std::pair<std::string, std::string>> members = {{"config.cfg", "info ver=1"}};
        if (c.defInArchive) members.push_back({"def.lang", "App.Dbg.AlreadyCreated\tarchive"});
        Archive("prog/app/config.ors", members);
        Args(c.args);
        EXPECT_EQ(Create(), c.error) << c.what;
        if (*c.error == '\0') {
            EXPECT_EQ(GLangName, c.langName) << c.what;
            EXPECT_EQ(GetTextNoParams(key, true), c.text) << c.what;
        }
        manager_.reset();
        OUORSCloseAll();
        // The texts are global and outlive the manager. Without this the row with the built-in
        // texts would still see those of the row before.
        LoadTextTemplates({}, true);
        for (const char* d : {"prog/app", "prog/lang", "data/config"}) fs::remove_all(root_ / d);
    }
}

// ---- Post, timetable and scenario ----

TEST_F(SimManagerFilesTest, CommandLinePostTimetableAndScenario)
{
    // The info line uses tabs between its attributes. The signature given here goes with
    // GPostWorkVersion being true and the " rob" in the log line; with the default signature
    // SelectPostFailures finds it false.
    Archive("prog/post/demo.ors",
            {{"demo.kfp", "k"},
             {"demo.cfg", "info\tver=7\tpostID=Demo\tdefDate=2024.10.10\tdefTime=06:00"}},
            "ORS/demo_rob");
    // The post, the timetable and the scenario each set a time, 6:00, 12:00 and 8:00, so the
    // result shows which of them won.
    File("prog/roz/t1.srj", "info dczasp=12:00");
    File("prog/roz/s1.scn", "info date=2024.10.17 time=8:00\ninclude more.scn");
    File("prog/roz/more.scn", "simModuleState X");
    GNoAppConfig = true;
    Args({"--post=demo", "--timetable=t1", "--scenario", "s1"});
    ASSERT_EQ(Create(), "");
    EXPECT_EQ(GPostFile, Path("prog/post/demo.ors"));
    EXPECT_EQ(GPostID, "Demo");
    EXPECT_EQ(GPostVer, "7");
    EXPECT_TRUE(GPostWorkVersion);
    EXPECT_EQ(GTimetableFile, Path("prog/roz/t1.srj"));
    EXPECT_EQ(GScenarioFile, Path("prog/roz/s1.scn"));
    // The scenario's include is expanded like that of a configuration, so the state line from
    // "more.scn" is part of the stored lines.
    EXPECT_EQ(GScenarioLines, (TOUArrayOfString{"info date=2024.10.17 time=8:00", "simModuleState X"}));
    EXPECT_EQ(GSimTempo, 1.0f);
    // The scenario's clock (Thursday 17 October, 8:00) has the highest priority.
    EXPECT_EQ(GSimDay, static_cast<int32_t>(EncodeDate(2024, 10, 14)));
    EXPECT_DOUBLE_EQ(GSimTime, 3 + 8.0 / 24);
    EXPECT_DOUBLE_EQ(GSimStartTime, GSimTime);
    EXPECT_EQ(manager_->SimClockPriority(), TORVASimManager::ClockPrioScenario);
    EXPECT_TRUE(GSimInitialised);
    // The date in the name is that of the wall clock, 3 October, not that of the simulation.
    EXPECT_EQ(GLogFileName, "log/log_Demo_2024-10-03.txt");
    const auto log = LogTexts();
    const std::vector<std::string> expected = {"App|TORVASimManager.SelectPost post/demo.ors, postID Demo, ver 7 rob",
                                               "App|TORVASimManager.SelectTimetable roz/t1.srj",
                                               "App|TORVASimManager.SelectScenario roz/s1.scn"};
    // Further lines may follow; only the first three and their order are fixed.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3), expected);
}

TEST_F(SimManagerFilesTest, CommandLineClockAndTempo)
{
    Archive("prog/post/demo.ors", {{"demo.cfg", "info postID=Demo defDate=2024.10.10 defTime=06:00"}});
    struct Case {
        TOUArrayOfString args;
        int32_t monday;      // day number
        double time;         // days from that Monday
        float tempo;
    };
    const int32_t sep30 = static_cast<int32_t>(EncodeDate(2024, 9, 30));
    const int32_t oct7 = static_cast<int32_t>(EncodeDate(2024, 10, 7));
    const int32_t nov4 = static_cast<int32_t>(EncodeDate(2024, 11, 4));
    // 10 October is a Thursday, so the post's default is Monday the 7th plus 3 days plus 0.25 for
    // 6:00. A date alone keeps that 6:00: Tuesday 5 November gives 1.25. Dates are read in both
    // orders, year first and day first. The tempo is 1 only with a post and if the option is
    // missing or 1; "--tempo=2" leaves it at 0.
    const Case cases[] = {
        {{}, sep30, 3.0, 0.0f},                                          // today at 00:00
        {{"--tempo=1"}, sep30, 3.0, 0.0f},                               // no post: no tempo
        {{"--post=demo"}, oct7, 3.25, 1.0f},                             // the post's defaults
        {{"--post=demo", "--tempo=1"}, oct7, 3.25, 1.0f},
        {{"--post=demo", "--tempo=2"}, oct7, 3.25, 0.0f},
        {{"--post=demo", "--time=14:30"}, oct7, 3 + 14.5 / 24, 1.0f},    // a time keeps the date
        {{"--post=demo", "--date=2024.11.05"}, nov4, 1.25, 1.0f},        // a date keeps the time
        {{"--date=05.11.2024", "--time=7:15"}, nov4, 1 + 7.25 / 24, 0.0f},
    };
    for (const Case& c : cases) {
        GNoAppConfig = true;
        // These globals survive the manager, so a row without a post would otherwise start with
        // the post and tempo of the row before.
        GPostID.clear();
        GSimTempo = 0;
        Args(c.args);
        ASSERT_EQ(Create(), "") << (c.args.empty() ? "" : c.args.back());
        EXPECT_EQ(GSimDay, c.monday) << (c.args.empty() ? "" : c.args.back());
        EXPECT_NEAR(GSimTime, c.time, 1e-9) << (c.args.empty() ? "" : c.args.back());
        EXPECT_EQ(GSimTempo, c.tempo) << (c.args.empty() ? "" : c.args.back());
        manager_.reset();
        OUORSCloseAll();
    }
}

TEST_F(SimManagerFilesTest, CommandLineFilesThatAreMissing)
{
    Archive("prog/post/demo.ors", {{"demo.cfg", "info postID=Demo"}});
    // The file is found by its name, so the search succeeds and the error comes from SelectPost:
    // its text is a proper info line, but a post is read only from an archive.
    File("prog/post/plain.ors.txt", "info postID=Plain");
    struct Case {
        TOUArrayOfString args;
        std::string error;
    };
    // Missing files are reported with the option and the name as typed. The last name would lead
    // to an existing archive, but the ".." in it is refused.
    const Case cases[] = {
        {{"--post=gone"}, "TORVASimManager.Create: Nie znaleziono pliku (-post): gone."},
        {{"--post=demo", "--timetable=gone"}, "TORVASimManager.Create: Nie znaleziono pliku (-timetable): gone."},
        {{"--post=demo", "--scenario=gone"}, "TORVASimManager.Create: Nie znaleziono pliku (-scenario): gone."},
        {{"--post=plain.ors.txt"}, "TORVASimManager.SelectPost: Nie można otworzyć pliku konfiguracji posterunku " +
                                       Path("prog/post/plain.ors.txt") + "."},
        {{"--post=../prog/post/demo"}, "TORVASimManager.Create: Nie znaleziono pliku (-post): ../prog/post/demo."},
    };
    for (const Case& c : cases) {
        GNoAppConfig = true;
        Args(c.args);
        EXPECT_EQ(Create(), c.error);
        EXPECT_EQ(GSimManager, nullptr);
        EXPECT_FALSE(GSimInitialised);
        manager_.reset();
        // Several rows use the same archive, so it is closed before the next manager opens it.
        OUORSCloseAll();
    }
    // Only with a post are the timetable and the scenario looked at.
    GNoAppConfig = true;
    Args({"--timetable=gone", "--scenario=gone"});
    EXPECT_EQ(Create(), "");
}

TEST_F(SimManagerFilesTest, SelectPostFailures)
{
    // Two members separate the cases: one can be read but gives no postID, the other is complete.
    Archive("prog/post/p.ors", {{"noid.cfg", "info ver=1"}, {"ok.cfg", "info postID=P"}});
    TORVASimManager& m = Bare();
    const std::string p = Path("prog/post/p.ors");
    struct Case {
        std::string name;
        std::string error;
    };
    // SelectPost takes a full path and doesn't search. In turn the archive is missing, the member
    // is missing, no member is named, and the member has no postID. The member appears in the
    // message behind " / " only if one was given.
    const Case cases[] = {
        {Path("prog/post/q.ors/ok.cfg"), "TORVASimManager.SelectPost: Nie znaleziono pliku: " + Path("prog/post/q.ors") + "."},
        {p + "/none.cfg", "TORVASimManager.SelectPost: Nie można otworzyć pliku konfiguracji posterunku " + p +
                              " / none.cfg."},
        {p, "TORVASimManager.SelectPost: Nie można otworzyć pliku konfiguracji posterunku " + p + "."},
        {p + "/noid.cfg", "TORVASimManager.SelectPost: Brak definicji postID w pliku konfiguracji posterunku " + p +
                              " / noid.cfg."},
    };
    for (const Case& c : cases) {
        try {
            m.SelectPost(c.name);
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const EORVAError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    // After the failures the same manager still accepts a valid post, so a failed selection
    // doesn't leave it unusable.
    m.SelectPost(p + "/ok.cfg");
    EXPECT_EQ(GPostID, "P");
    EXPECT_FALSE(GPostWorkVersion);
}

TEST_F(SimManagerFilesTest, SelectPostIdentityViewAndLogFile)
{
    // Neither member has an info line, so the id comes from the first line: the quoted name as a
    // whole, with accents removed and the blank turned into an underscore, and "Laka" from "Łąka".
    Archive("prog/post/k.ors", {{"k.cfg", "nazwa \"Kraków Płaszów\" x\npost y"}, {"l.kfp", "post Łąka"}});
    File("data/config/view.cfg", "formPos common");
    // The post's id is part of the file name, so this view applies to the first post only; the
    // other one falls back to the common file. The literal is split because 'f' would be read as
    // part of the hexadecimal escape.
    File("data/config/view_Krakow_Plaszow.cfg", "\xEF\xBB\xBF" "formPos own");
    GNoAppConfig = true;
    Args({"--clientid=a/b"});
    ASSERT_EQ(Create(), "");
    manager_->SelectPost(Path("prog/post/k.ors/k.cfg"));
    EXPECT_EQ(GPostID, "Krakow_Plaszow");
    EXPECT_EQ(GViewLines, (TOUArrayOfString{"formPos own"}));
    // Parts of names that come from outside stay inside the log folder.
    EXPECT_EQ(GLogFileName, "log/log_a_b_Krakow_Plaszow_2024-10-03.txt");

    manager_->SelectPost(Path("prog/post/k.ors/l.kfp"));
    EXPECT_EQ(GPostID, "Laka");
    EXPECT_EQ(GViewLines, (TOUArrayOfString{"formPos common"}));

    fs::remove(root_ / "data/config/view.cfg");
    // Selecting the same post again repeats the search for a view, this time with no file left to
    // find.
    manager_->SelectPost(Path("prog/post/k.ors/l.kfp"));
    EXPECT_EQ(GViewLines, (TOUArrayOfString{"formPos common"}));  // kept when there is none
}

TEST_F(SimManagerFilesTest, PostArchiveIsKeptOpenWhenTheContainersKeepTheLast)
{
    Archive("prog/post/p.ors", {{"p.cfg", "info postID=P"}});
    TORVASimManager& m = Bare();
    // SetUp switches this off, so it has to be set before the post is selected. SelectPost then
    // keeps the archive open by itself.
    OUORSKeepLast = true;
    m.SelectPost(Path("prog/post/p.ors/p.cfg"));
    EXPECT_TRUE(OUORSIsKept());
}

TEST_F(SimManagerFilesTest, ClockSourcesAndTheirPriorities)
{
    File("prog/roz/time.srj", "info dczasp=12:00");
    // "defTime=" with nothing behind it counts as no time at all, not as midnight.
    File("prog/roz/date.srj", "info defDate=2024.11.07 defTime=");
    // "ddatap" switches off both defaults: the date becomes 2 December and "defTime=5:00" isn't
    // used either, so the 12:00 of the earlier steps stays.
    File("prog/roz/both.srj", "info ddatap=2024.12.02 defDate=2024.11.07 defTime=5:00");
    File("prog/roz/def.srj", "info defDate=2024.12.24 defTime=9:30");
    File("prog/roz/plain.srj", "no info");
    File("prog/roz/s.scn", "info date=2025.01.02");
    File("prog/roz/bad.srj", "info ddatap=x dczasp=10:00");
    // Has the form of a date but names a day that doesn't exist, so it is ignored like "x", while
    // the time beside it still applies.
    File("prog/roz/bad2.srj", "info ddatap=2025.02.30 dczasp=11:00");
    const int32_t sep30 = static_cast<int32_t>(EncodeDate(2024, 9, 30));
    const int32_t nov4 = static_cast<int32_t>(EncodeDate(2024, 11, 4));
    const int32_t dec2 = static_cast<int32_t>(EncodeDate(2024, 12, 2));
    const int32_t dec23 = static_cast<int32_t>(EncodeDate(2024, 12, 23));
    const int32_t dec30 = static_cast<int32_t>(EncodeDate(2024, 12, 30));
    struct Step {
        const char* file;  // a timetable (.srj) or scenario (.scn) of prog/roz
        int32_t monday;
        double time;
        // The expected priority after the step: 2 once a timetable has set the clock, 3 once a
        // scenario has.
        int32_t priority;
    };
    // One run: each step is selected after the ones before it.
    const Step steps[] = {
        {"time.srj", sep30, 3.5, 2},               // the time alone keeps the date (Thursday)
        {"date.srj", nov4, 3.5, 2},                // the date alone keeps the time
        {"plain.srj", nov4, 3.5, 2},               // nothing to set
        {"both.srj", dec2, 0.5, 2},                // "ddatap" wins over the defaults
        {"bad.srj", dec2, 10.0 / 24, 2},           // a date that is no date keeps the date
        {"bad2.srj", dec2, 11.0 / 24, 2},
        {"def.srj", dec23, 1 + 9.5 / 24, 2},
        {"s.scn", dec30, 3 + 9.5 / 24, 3},         // the scenario's date keeps the time
        {"time.srj", dec30, 3 + 9.5 / 24, 3},      // a later timetable is below the scenario
    };
    TORVASimManager& m = Bare();
    EXPECT_EQ(m.SimClockPriority(), 0);
    for (const Step& s : steps) {
        // The full path is built here because the selections take a path, not a name to search
        // for.
        const std::string f = Path(std::string("prog/roz/") + s.file);
        if (std::string(s.file).ends_with(".scn"))
            m.SelectScenario(f);
        else
            m.SelectTimetable(f);
        EXPECT_EQ(GSimDay, s.monday) << s.file;
        EXPECT_NEAR(GSimTime, s.time, 1e-9) << s.file;
        // The start time follows each change of the clock, as the simulation hasn't advanced in
        // between.
        EXPECT_DOUBLE_EQ(GSimStartTime, GSimTime) << s.file;
        EXPECT_EQ(m.SimClockPriority(), s.priority) << s.file;
    }
    // The command line's priority overrides everything.
    m._SetSimClockText("", "2024.10.03", TORVASimManager::ClockPrioCmdLine);
    EXPECT_EQ(GSimDay, sep30);
    EXPECT_NEAR(GSimTime, 3 + 9.5 / 24, 1e-9);
    m._SetSimClockText("23:59", "", TORVASimManager::ClockPrioScenario);
    EXPECT_NEAR(GSimTime, 3 + 9.5 / 24, 1e-9);
}

TEST_F(SimManagerFilesTest, EveryDateBecomesTheMondayOfItsWeek)
{
    TORVASimManager& m = Bare();
    struct Case {
        int32_t y, mo, d;
        double time;
        int32_t mondayDay;
        double expected;
    };
    // The time is cut to its fraction and added to the weekday, counted from Monday as 0. Sunday
    // with 1.75 gives 6 + 0.75 = 6.75. A negative fraction keeps its sign: Tuesday with -0.25
    // gives 1 - 0.25 = 0.75.
    const Case cases[] = {
        {2024, 10, 3, 14.5 / 24, 30, 3 + 14.5 / 24},  // Thursday 14:30 (September 30 is the Monday)
        {2024, 9, 30, 0.0, 30, 0.0},                  // a Monday stays
        {2024, 10, 6, 1.75, 30, 6.75},               // Sunday; whole days of the time are dropped
        {2024, 10, 1, -0.25, 30, 0.75},              // the fraction as it is
    };
    // Rises by one with each row so that no row is refused for being below the one before. The
    // first row uses 0, the priority the clock starts with, and must already be accepted.
    int32_t priority = 0;
    for (const Case& c : cases) {
        const auto day = static_cast<int32_t>(EncodeDate(c.y, c.mo, c.d));
        m._SetSimClock(day, priority++, c.time);
        EXPECT_EQ(GSimDay, static_cast<int32_t>(EncodeDate(2024, 9, c.mondayDay))) << c.d;
        EXPECT_NEAR(GSimTime, c.expected, 1e-12) << c.d;
        EXPECT_EQ(GSimStartTime, GSimTime);
    }
    // A lower priority changes nothing; an equal one overrides.
    m._SetSimClock(static_cast<int32_t>(EncodeDate(2025, 1, 1)), priority - 2, 0.5);
    EXPECT_EQ(GSimDay, static_cast<int32_t>(EncodeDate(2024, 9, 30)));
    m._SetSimClock(static_cast<int32_t>(EncodeDate(2025, 1, 1)), priority - 1, 0.5);
    EXPECT_EQ(GSimDay, static_cast<int32_t>(EncodeDate(2024, 12, 30)));
    EXPECT_DOUBLE_EQ(GSimTime, 2.5);
    // Nothing at all when both texts are empty.
    m._SetSimClockText("", "", 10);
    EXPECT_EQ(m.SimClockPriority(), priority - 1);
}

TEST_F(SimManagerFilesTest, SelectTimetableAndScenarioOfMissingFiles)
{
    TORVASimManager& m = Bare();
    const std::string gone = Path("prog/roz/gone.srj");
    try {
        m.SelectTimetable(gone);
        ADD_FAILURE();
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()), "TORVASimManager.SelectTimetable: Nie znaleziono pliku: " + gone + ".");
    }
    try {
        m.SelectScenario(gone);
        ADD_FAILURE();
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()), "TORVASimManager.SelectScenario: Nie znaleziono pliku: " + gone + ".");
    }
    // A valid scenario is selected first, so there is something the failing one could damage.
    File("prog/roz/ok.scn", "info time=10:00");
    m.SelectScenario(Path("prog/roz/ok.scn"));
    File("prog/roz/bad.scn", "info date=2024.10.10\ninclude gone.scn");
    // The file itself exists and its first line is fine; it is the missing include that fails.
    // File name and lines must still be those of the earlier scenario, so they may be stored only
    // after the whole text has been loaded.
    EXPECT_THROW(m.SelectScenario(Path("prog/roz/bad.scn")), EORVAError);
    EXPECT_EQ(GScenarioFile, Path("prog/roz/ok.scn"));
    EXPECT_EQ(GScenarioLines, (TOUArrayOfString{"info time=10:00"}));
}

}  // namespace

}  // namespace sim_manager_files_test
