// A timetable saved by the timetable editor's writer (the demo timetable
// with a departure changed) stands in the start panel's list of the demo
// post and reads back as the session reads it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/messages.h"
#include "core/resources.h"
#include "core/sim_manager.h"
#include "core/utils.h"
#include "shell/start_catalogue.h"
#include "tests/support/temp_dir.h"
#include "timetable/mrj.h"

namespace editor_timetable_test {

TEST(EditorTimetable, TheStartPanelListsASavedTimetable)
{
    SetWallClock([] { return EncodeDate(2024, 12, 20) + 0.5; });
    const std::string dane = std::string(ORVA_BUILD_DATA) + "/";
    TempDir k("orva-rj-start");
    std::filesystem::create_directories(k / "post");
    std::filesystem::create_directories(k / "roz");
    std::filesystem::copy_file(dane + "post/Jarzebin_E.ors", k / "post/Jarzebin_E.ors");

    TOUArrayOfString linie;
    ASSERT_TRUE(LoadResourceText(dane + "roz", "", "Jarzebin.srj", false, 1, linie));
    TMRJ m;
    m.WczytajPlik(linie);
    m.UstawAtrPunktu(0, 1, "odj", "06:31");
    TOUArrayOfString zapis;
    m.EdZapiszPlik(zapis, '\t', m.Formaty(), false, false, false, false, false);
    {
        std::ofstream f(k / "roz/Jarzebin.srj", std::ios::binary);
        for (const std::string& l : zapis) f << l << "\r\n";
    }

    TPKonfig c(k.Path() + "/");
    c.MiaraTekstu = [](const std::string& t) { return 5 * static_cast<int32_t>(t.size()); };
    ASSERT_TRUE(c.Inicjuj());
    ASSERT_EQ(c.Rozklady().size(), 1u);
    EXPECT_EQ(c.Rozklady()[0].Plik, "Jarzebin.srj");
    EXPECT_EQ(c.Rozklady()[0].Tytul, "Jarzębin, rozkład przykładowy");
    EXPECT_EQ(c.Rozklady()[0].Rok, 2024);

    TOUArrayOfString sesja;
    ASSERT_TRUE(TORVASimManager::_LoadTextFile(k / "roz/Jarzebin.srj", "", sesja, false, false));
    TMRJ r;
    r.WczytajPlik(sesja);
    EXPECT_EQ(r.LiczbaTras(), 24);
    EXPECT_EQ(r.AtrPunktu(0, 1, "odj", false), "06:31:00");
    SetWallClock({});
}

}  // namespace editor_timetable_test
