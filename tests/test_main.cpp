// Entry of every test executable: tests run without a display, without a
// sound card and independent of the caller's locale, whether started by CTest
// or by hand.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("LC_ALL", "C.UTF-8", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
