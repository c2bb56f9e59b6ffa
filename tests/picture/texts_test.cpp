// Texts of the station picture: the number formats and the label rule.

#include "picture/texts.h"

#include <gtest/gtest.h>

#include <numbers>

namespace texts_test {

namespace {

constexpr double kPi = std::numbers::pi;

struct EtykietaCase {
    const char* Nazwa;
    int32_t Szer;
    double Kurs;
    TPolozenieTekstu Wynik;  // for the anchor (100, 50)
};

class LabelRule : public ::testing::TestWithParam<EtykietaCase> {};

TEST_P(LabelRule, CentredBehindTheAnchorFurtherOffSideways)
{
    const EtykietaCase& c = GetParam();
    EXPECT_EQ(PolozenieEtykiety(c.Szer, c.Kurs, 100, 50), c.Wynik);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LabelRule,
    ::testing::Values(
        // Heading east: d = 11 + (20 - 6) = 25 px behind, to the west.
        EtykietaCase{"East", 40, 0.0, {55, 44}},
        // Heading north: d = 11, below the anchor (screen y grows down).
        EtykietaCase{"North", 40, kPi / 2, {80, 55}},
        EtykietaCase{"West", 40, kPi, {105, 44}},
        EtykietaCase{"South", 40, -kPi / 2, {80, 33}},
        // cos^2 of 45 degrees is a half: d = 11 + 4 / 2 = 13, 9.19 on each axis.
        EtykietaCase{"NorthEast", 20, kPi / 4, {81, 53}},
        // An odd width: tw div 2 = 3; d = 8.5 rounds to the even 8.
        EtykietaCase{"OddWidth", 7, 0.0, {89, 44}},
        // A narrow text stands nearer: d = 11 + (2 - 6) = 7.
        EtykietaCase{"Narrow", 4, 0.0, {91, 44}}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(Texts, NumberFormats)
{
    EXPECT_EQ(TekstLiczby(-12), "-12");
    EXPECT_EQ(TekstLiczby(65535), "65535");
    EXPECT_EQ(TekstKwoty(2.5f), "2.5");
    EXPECT_EQ(TekstKwoty(3.0f), "3");
    EXPECT_EQ(TekstKwoty(0.123456f), "0.1235");
    EXPECT_EQ(TekstKwoty(-0.00001f), "0");
    EXPECT_EQ(TekstCzasu(45000.5 + 5.0 / 1440), "12:05");
}

}  // namespace

}  // namespace texts_test
