// The timetable's state record as text lines: written and read back whole,
// and any text that is not exactly such a record leaves the model as it was.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/types.h"
#include "timetable/mrj.h"

namespace mrj_state_text_test {

TMRJ Rozklad() {
    TMRJ m;
    m.WczytajPlik({"info\tpost=A", "format\tpociag\tnumer\tdni\twlasc", "pociag\t1\t1-7", "A\t\t10:00", "B\t10:20\t",
                   "pociag\t2\t1-7", "B\t\t11:00", "A\t11:20\t"});
    m.UstawDateWyprz(45000, 30);
    return m;
}

TEST(MRJStanTekst, TheRunTimeStateGoesThroughTextLines) {
    TMRJ zrodlo = Rozklad();
    const int32_t k = zrodlo.UruchomPociag(1, 2, true);
    zrodlo.UstawOpoznienie(k, 1, 2, 7.0f, false, 1);
    TOUArrayOfString linie;
    zrodlo.ZapiszStanTekst(linie, true);
    ASSERT_GE(linie.size(), 2u);
    EXPECT_EQ(linie[0], "stanrj 1");
    TMRJ cel = Rozklad();
    ASSERT_TRUE(cel.OdczytStanu(linie, true));
    ASSERT_EQ(cel.LiczbaPociagow(), 1);
    EXPECT_EQ(cel.TrasaPociagu(0), 1);
    EXPECT_EQ(cel.DzienPociagu(0), 2);
    EXPECT_FLOAT_EQ(cel.CzasPktPociagu(0, 1, 2), 7.0f);
    // Upper-case digits and blanks within lines read the same.
    TOUArrayOfString inne = linie;
    for (std::size_t i = 1; i < inne.size(); ++i) {
        for (char& c : inne[i]) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        inne[i] = " " + inne[i] + "\r";
    }
    TMRJ cel2 = Rozklad();
    EXPECT_TRUE(cel2.OdczytStanu(inne, true));
    EXPECT_EQ(cel2.LiczbaPociagow(), 1);
}

TEST(MRJStanTekst, ATextThatIsNotWholeLeavesTheModel) {
    TMRJ zrodlo = Rozklad();
    zrodlo.UruchomPociag(0, 1, true);
    TOUArrayOfString linie;
    zrodlo.ZapiszStanTekst(linie, true);
    const auto zmien = [&](auto Zmiana) {
        TOUArrayOfString l = linie;
        Zmiana(l);
        return l;
    };
    const TOUArrayOfString zle[] = {
        {},
        zmien([](TOUArrayOfString& l) { l[0] = "stanrj 2"; }),
        zmien([](TOUArrayOfString& l) { l.pop_back(); }),                 // cut short
        zmien([](TOUArrayOfString& l) { l.push_back("00"); }),            // a byte too many
        zmien([](TOUArrayOfString& l) { l.back() += "0"; }),              // half a byte
        zmien([](TOUArrayOfString& l) { l[1][0] = 'g'; }),                // not a digit
    };
    for (const TOUArrayOfString& l : zle) {
        TMRJ cel = Rozklad();
        cel.UruchomPociag(1, 3, true);
        EXPECT_FALSE(cel.OdczytStanu(l, true)) << l.size();
        ASSERT_EQ(cel.LiczbaPociagow(), 1);
        EXPECT_EQ(cel.TrasaPociagu(0), 1);
    }
}

}  // namespace mrj_state_text_test
