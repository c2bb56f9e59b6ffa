// The EB interpreter's route commands on the demo post (its layout and
// schema from the build's packed archive): setting train and shunting
// routes from two signals or more, and the manual emergency release with
// its initiation and cancel on the EB300 and without them on the EB3.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/globals.h"
#include "core/resources.h"
#include "desks/relay/linie_pulpitu.h"
#include "desks/workstation/baza_eb.h"
#include "field/tlbl.h"
#include "station/srk.h"

namespace baza_eb_przebiegi_test {

namespace {

std::string Archiwum() { return std::string(ORVA_BUILD_DATA) + "/post"; }

class PrzebiegiEB : public ::testing::Test {
protected:
    PrzebiegiEB() { SetSRKTickSource([this] { return tick; }); }
    ~PrzebiegiEB() override
    {
        d.reset();
        SetSRKTickSource(nullptr);
        GAppDir = appDir_;
    }
    void SetUp() override
    {
        // The layout's symbols come from the data root's common archive.
        appDir_ = GAppDir;
        GAppDir = std::string(ORVA_BUILD_DATA) + "/";
        TOUArrayOfString uklad;
        ASSERT_TRUE(LoadResourceText(Archiwum(), "Jarzebin_E.ors", "Jarzebin_E.utr", false, 0, uklad));
        srk.WczytajUklad(uklad);
        srk.Tempo = 1.0f;
        srk.FOstatniTick = tick;
        for (int32_t g = 0; g < srk.LiczbaNN(); ++g) srk.WlaczNN(g);
    }
    // The workstation on the demo post; the points' detection is handed
    // back to the interlocking as the workstations' element handler does.
    void Zbuduj(bool EB300)
    {
        d = std::make_unique<TMNBazEB>();
        d->EB300 = EB300;
        TOUArrayOfString schemat;
        ASSERT_TRUE(LoadResourceText(Archiwum(), "Jarzebin_E.ors", "Jarzebin_E.mzg", false, 0, schemat));
        d->GetMZG().WczytajPlik(schemat);
        d->GetMZG().OnZmianaZW = [this](TMZG*, int32_t n, TMZGStanZW s) { d->UstalKontrZW(n, s); };
        d->Podlacz(&srk, &lbl);
        OdswiezOdcinkiPola(d->GetIntfUZ());
        d->Obszary = {"", "Jarzębin"};
        d->SkrotPosterunku = "Jr";
        d->UstalToryBLin();
        Krok(5000);
    }
    void Krok(int32_t Ms)
    {
        for (int32_t t = 0; t < Ms; t += 100) {
            tick += 100;
            srk.Krok();
            lbl.Krok(100, 100);
            d->Krok(100, 100, 0.25);
        }
    }
    int32_t P(const std::string& Polecenie, bool Sprawdz = false)
    {
        int32_t w = 0;
        std::string k, s, g;
        d->FInterpretuj(Polecenie, w, k, s, g, Sprawdz);
        ostatnie = {k, s, g};
        return w;
    }
    TMZGStanSygn Sygnal(const std::string& n) { return d->GetMZG().FStanSygn(d->GetMZG().FNrSygn(n)); }
    int32_t StanFunkcjiModulu(const std::string& n)
    {
        const TMZG& m = d->GetMZG();
        return m.FStanModulSpec(m.FModulSygn(m.FNrSygn(n)));
    }

    uint64_t tick = 1000000;
    TSRK srk;
    TLBL lbl;
    std::unique_ptr<TMNBazEB> d;
    std::array<std::string, 3> ostatnie;

private:
    std::string appDir_;
};

TEST_F(PrzebiegiEB, RoutesFromTwoSignalsOrMore)
{
    Zbuduj(false);
    EXPECT_EQ(P("POC A"), 0);
    // A word that names no signal is left out.
    EXPECT_EQ(P("POC A NIC", true), 0);
    EXPECT_EQ(P("POC A NIC D1", true), 1);
    EXPECT_EQ(ostatnie, (std::array<std::string, 3>{"Polecenia zwykłe", "Jarzębin", "Przebieg"}));
    // No shunting route runs from A to D1.
    EXPECT_EQ(P("MAN A D1", true), 3);
    EXPECT_FALSE(Sygnal("A").UtwP);
    EXPECT_EQ(P("poc a d1"), 1);
    Krok(8000);
    EXPECT_TRUE(Sygnal("A").UtwP && Sygnal("A").UtwPoc);
    EXPECT_TRUE(Sygnal("D1").UtwK);
    // The route is set: a second one over the same points is impossible.
    EXPECT_EQ(P("POC B C2", true), 3);
}

TEST_F(PrzebiegiEB, TheEB3ReleasesARouteAtOnceWithoutInitiation)
{
    Zbuduj(false);
    ASSERT_EQ(P("POC A D1"), 1);
    Krok(8000);
    ASSERT_TRUE(Sygnal("A").UtwP);
    EXPECT_EQ(P("PZA A D2"), 2);  // the route from A ends elsewhere
    EXPECT_EQ(P("PZAI A D1"), 0);  // the EB300's
    EXPECT_EQ(P("PZA A D1"), 1);
    EXPECT_EQ(ostatnie, (std::array<std::string, 3>{"Polecenia specjalne", "Jarzębin", "Przebieg"}));
    Krok(3000);
    EXPECT_FALSE(Sygnal("A").UtwP);
    EXPECT_EQ(P("PZA A D1"), 2);
}

TEST_F(PrzebiegiEB, TheEB300ReleaseNeedsItsInitiationOnBothSignals)
{
    Zbuduj(true);
    ASSERT_EQ(P("POC A D1"), 1);
    Krok(8000);
    ASSERT_TRUE(Sygnal("A").UtwP);
    EXPECT_EQ(P("PZA A D1"), 2);
    EXPECT_EQ(P("PZAO A D1"), 2);
    EXPECT_EQ(P("PZAI A D1 B"), 0);
    // Initiated, then cancelled.
    EXPECT_EQ(P("PZAI A D1"), 1);
    Krok(100);
    EXPECT_EQ(StanFunkcjiModulu("A"), -2);
    EXPECT_EQ(StanFunkcjiModulu("D1"), -2);
    EXPECT_EQ(P("PZAO A D1"), 1);
    Krok(100);
    EXPECT_EQ(StanFunkcjiModulu("A"), 0);
    // Initiated again: too early gives 4 and the refusal alarm of A.
    EXPECT_EQ(P("PZAI A D1"), 1);
    Krok(1000);
    EXPECT_EQ(P("PZA A D1"), 4);
    ASSERT_FALSE(d->Alarmy.empty());
    EXPECT_EQ(d->Alarmy.back().Obiekt, "A|D1");
    EXPECT_EQ(d->Alarmy.back().Rodzaj, 1);
    EXPECT_EQ(d->Alarmy.back().Indeks, d->GetMZG().FNrSygn("A"));
    EXPECT_TRUE(Sygnal("A").UtwP);
    // After the delay: released, both cleared.
    Krok(5000);
    EXPECT_EQ(P("PZA A D1"), 1);
    Krok(3000);
    EXPECT_FALSE(Sygnal("A").UtwP);
    EXPECT_EQ(StanFunkcjiModulu("A"), 0);
    EXPECT_EQ(StanFunkcjiModulu("D1"), 0);
}

}  // namespace

}  // namespace baza_eb_przebiegi_test
