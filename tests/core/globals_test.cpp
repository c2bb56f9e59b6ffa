/*
 * Checks the program's starting globals and the rule that sets the watermark from a signature. A
 * test environment copies the globals before any test can change them, and the first test looks at
 * that copy, not at the live values.
 */
#include "core/globals.h"

#include <gtest/gtest.h>

#include <string>

namespace globals_test {

namespace {

// The values the program starts with, taken before the first test runs:
// other tests of the program change the globals, and the order in which
// tests run is not this file's to choose.
struct TStartValues {
    std::string AppVersion, LogFileName, FolderApp, FolderConfig, FolderLang, FolderPost, FolderTimetable;
    // The port and both flags start out different from what the test expects, so a copy that was
    // never taken would fail.
    int32_t ServerPort = 0;
    bool NoAppConfig = true, PostWorkVersion = true;
    TIniFile* SettingsIni = nullptr;
};
TStartValues gAtStart;

// GoogleTest calls SetUp of a registered environment before the first test and deletes the object
// itself.
class TakeStartValues : public ::testing::Environment {
public:
    void SetUp() override
    {
        gAtStart = {GAppVersion, GLogFileName, GFolderApp, GFolderConfig, GFolderLang, GFolderPost,
            GFolderTimetable, GServerPort, GNoAppConfig, GPostWorkVersion, GSettingsIni};
    }
};
::testing::Environment* const kTakeStartValues = ::testing::AddGlobalTestEnvironment(new TakeStartValues);

TEST(Globals, InitialValues) {
    EXPECT_EQ(gAtStart.AppVersion, "2024.06.26");
    EXPECT_EQ(gAtStart.LogFileName, "log/log.txt");
    EXPECT_EQ(gAtStart.ServerPort, 6014);
    EXPECT_EQ(gAtStart.FolderApp, "app");
    EXPECT_EQ(gAtStart.FolderConfig, "config");
    EXPECT_EQ(gAtStart.FolderLang, "lang");
    EXPECT_EQ(gAtStart.FolderPost, "post");
    EXPECT_EQ(gAtStart.FolderTimetable, "roz");
    EXPECT_FALSE(gAtStart.NoAppConfig);
    EXPECT_FALSE(gAtStart.PostWorkVersion);
    EXPECT_EQ(gAtStart.SettingsIni, nullptr);
}

TEST(Watermark, SignatureOfWorkVersion) {
    struct Case {
        std::string signature;
        std::string before;
        std::string after;
    };
    const std::string work = kWorkVersionWatermark;
    // The text is set for a signature ending in lower-case "_rob", and just when it is still
    // empty: "already" stays.
    const Case cases[] = {
        {"ERP/post_rob", "", work},
        {"ERP/post_ROB", "", ""},
        {"ERP/post_rob_x", "", ""},
        {"_rob", "", work},
        {"rob", "", ""},
        {"", "", ""},
        {"ERP/post_rob", "already", "already"},
    };
    const std::string saved = GWatermarkText;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        GWatermarkText = c.before;
        SetWatermarkFromSignature(c.signature);
        EXPECT_EQ(GWatermarkText, c.after);
    }
    // The watermark is shared by the whole program, so its earlier text is put back.
    GWatermarkText = saved;
    EXPECT_EQ(work, "Wersja robocza posterunku, nieprzeznaczona do publikacji");
}

}  // namespace

}  // namespace globals_test
