// The automatic route setting against the real line-block manager: its
// line-block check asks the simulated neighbour for the permission and
// passes once the neighbour has handed it over.

#include "field/tlbl_anp.h"

#include <gtest/gtest.h>

#include "interlocking/anp.h"
#include "tests/field/support/tlbl_support.h"

namespace tlbl_anp_test {

namespace {

TEST(TLBLANPTest, LineBlockCheckGetsThePermissionFromTheNeighbour)
{
    TLBL L;
    L.DodajBlok("X", "", 4, false, false, "");
    const int32_t nb = L.DodajBlok("A", "", 0, true, false, "");  // the neighbour holds the permission
    L.UstawAutomat(nb, 1, true);
    Kroki(L, 1);
    TLBLDlaANP lbl(L);
    TANP anp;
    anp.LBL = &lbl;

    ASSERT_EQ(L.SprMO(nb, 1), 0);
    ASSERT_TRUE(L.SprMW(nb, 1));
    EXPECT_FALSE(anp.FSprBLin(nb));
    EXPECT_EQ(Urzadzenie<TBLCS>(L, nb)->Stan().CzasProsby, 180000);  // the request went out
    EXPECT_EQ(L.Blokada(nb)->Automat1.Stan, 30);                     // and the neighbour hands over
    Kroki(L, 6);
    EXPECT_NE(L.SprMO(nb, 1), 0);
    EXPECT_TRUE(anp.FSprBLin(nb));
}

TEST(TLBLANPTest, AdapterAnswersAsTheManager)
{
    TLBL L;
    const int32_t blc = L.DodajBlok("A", "", 0, false, false, "");
    const int32_t eap = L.DodajBlok("E", "", 4, false, false, "");
    Kroki(L, 1);
    TLBLDlaANP lbl(L);
    EXPECT_EQ(lbl.BlokLiczba(), 2);
    EXPECT_EQ(lbl.BlokZnajdz("E"), eap);
    EXPECT_EQ(lbl.BlokTyp(eap), 4);
    EXPECT_EQ(lbl.Kierunek(blc), L.Kierunek(blc));
    TANPStanPulpBLC b{};
    lbl.StanPulpBLC(blc, 1, b);
    EXPECT_EQ(b, L.StanPulpBLC(blc, 1));
    EXPECT_NE(b, TANPStanPulpBLC{});
    TANPStanPulpEap e{};
    e.fill(true);
    lbl.StanPulpEap(blc, 1, e);  // not an Eap block: cleared
    EXPECT_EQ(e, TANPStanPulpEap{});
    lbl.StanPulpEap(eap, 1, e);
    EXPECT_EQ(e, L.StanPulpEap(eap, 1));
    lbl.UstawAutoPoz(blc, 1, true);
    EXPECT_TRUE(Urzadzenie<TBLCS>(L, blc)->Stan().AutoPoz);
    EXPECT_TRUE(lbl.Wbl(eap, 1, true));
    EXPECT_FALSE(lbl.Po(eap, 1, true));
}

}  // namespace

namespace {

// The Eac record goes over field by field: the neighbour asks for the
// direction, which sets the request fields the route setting looks at.
TEST(TLBLANPTest, EacRecordFieldByField)
{
    TLBL L;
    const int32_t nb = L.DodajBlokS("E", "", 8, 1, 0, 1, 1, true, false, "");
    L.UstawAutomat(nb, 1, true);
    L.NadajFlage(nb, 0, true);
    L.UstawStanToru1(nb, 1, TBLStanToru{false, false, false, 0});
    Kroki(L, 1);
    L.ResetBlokady(nb);
    Kroki(L, 3);
    ASSERT_TRUE(L.PolecenieAutomatu(nb, 1, "wbl"));
    Kroki(L, 2);
    const TEacSStanPulp s = L.StanPulpEac(nb, 1);
    TLBLDlaANP lbl(L);
    TANPStanPulpEac a{};
    lbl.StanPulpEac(nb, 1, a);
    const std::vector<std::pair<int, bool>> pola = {
        {0, s.PrzyjazdKier}, {3, s.OdjazdKier},      {6, s.Odst1Wolny},  {12, s.LiniaWolna}, {13, s.Wbl},
        {14, s.Pzk},         {18, s.StronaPrzyjazd}, {20, s.Wniosek},    {24, s.Azk},        {27, s.DalItWolny},
    };
    for (const auto& [i, w] : pola) EXPECT_EQ(a[i], w) << i;
    EXPECT_TRUE(a[20]);  // the neighbour's request
    EXPECT_TRUE(lbl.Pzk(nb, 1, true));
    EXPECT_FALSE(lbl.Zwbl(nb, 1, true));
}

}  // namespace

}  // namespace tlbl_anp_test
