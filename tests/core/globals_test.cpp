#include "core/globals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Globals, InitialValues) {
    EXPECT_EQ(GAppVersion, "2024.06.26");
    EXPECT_EQ(GLogFileName, "log/log.txt");
    EXPECT_EQ(GServerPort, 6014);
    EXPECT_EQ(GFolderApp, "app");
    EXPECT_EQ(GFolderConfig, "config");
    EXPECT_EQ(GFolderLang, "lang");
    EXPECT_EQ(GFolderPost, "post");
    EXPECT_EQ(GFolderTimetable, "roz");
    EXPECT_FALSE(GNoAppConfig);
    EXPECT_FALSE(GPostWorkVersion);
    EXPECT_EQ(GSettingsIni, nullptr);
}

TEST(Watermark, SignatureOfWorkVersion) {
    struct Case {
        std::string signature;
        std::string before;
        std::string after;
    };
    const std::string work = kWorkVersionWatermark;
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
    GWatermarkText = saved;
    EXPECT_EQ(work, "Wersja robocza posterunku, nieprzeznaczona do publikacji");
}

}  // namespace
