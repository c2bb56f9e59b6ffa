// The C900 route assistant on the demo post, drawn: after a click on a
// start signal the mouse pointer goes onto the first possible route end,
// into the middle of the olive circle drawn round that signal, and a click
// in the middle of any end's circle takes that end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/draw/canvas.h"
#include "desks/diagram/draw/pkw_miara.h"
#include "desks/workstation/c900.h"
#include "desks/workstation/draw/c900_rysunek.h"
#include "desks/workstation/platforma.h"
#include "field/tlbl.h"
#include "tests/support/qt_env.h"

namespace c900_asystent_rysunek_test {

namespace {

constexpr TColor kOliwkowy = 0x008080;

class AsystentC900 : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        s.WczytajPost(std::string(ORVA_BUILD_DATA) + "/post/JarzebinK_C900");
        s.Podlacz(nullptr, &lbl);
        s.Krok(100, 100, 0.25);
        s.Krok(100, 100, 0.26);
        // Points of the paint box stand for the screen's.
        s.NaEkran = [](int32_t, TPoint&) { return true; };
        PlatformaStanowisk().PrzesunWskaznik = [this](int32_t X, int32_t Y) { wskaznik.push_back({X, Y}); };
    }
    void TearDown() override { PlatformaStanowisk().PrzesunWskaznik = nullptr; }

    TLBL lbl;
    TMNC900 s{std::string(ORVA_BUILD_DATA) + "/app"};
    std::vector<TPoint> wskaznik;
};

// The box of the olive disc that holds P (right and bottom exclusive);
// empty when P is not olive.
TRect Krazek(const TOUCanvas& C, TPoint P)
{
    TRect r{C.Width(), C.Height(), 0, 0};
    if (P.X < 0 || P.Y < 0 || P.X >= C.Width() || P.Y >= C.Height() || C.Pixels(P.X, P.Y) != kOliwkowy) return r;
    std::vector<bool> byl(static_cast<std::size_t>(C.Width() * C.Height()), false);
    std::vector<TPoint> stos{P};
    while (!stos.empty()) {
        const TPoint q = stos.back();
        stos.pop_back();
        if (q.X < 0 || q.Y < 0 || q.X >= C.Width() || q.Y >= C.Height()) continue;
        const std::size_t i = static_cast<std::size_t>(q.Y * C.Width() + q.X);
        if (byl[i] || C.Pixels(q.X, q.Y) != kOliwkowy) continue;
        byl[i] = true;
        r = {std::min(r.Left, q.X), std::min(r.Top, q.Y), std::max(r.Right, q.X + 1), std::max(r.Bottom, q.Y + 1)};
        stos.insert(stos.end(), {{q.X + 1, q.Y}, {q.X - 1, q.Y}, {q.X, q.Y + 1}, {q.X, q.Y - 1}});
    }
    return r;
}

TEST_F(AsystentC900, ThePointerAndTheClicksMeetTheRouteEndsCircles)
{
    const float Zoom = s.Diagram().SkalaBazowa() * s.Obrazy()[0].Zoom;
    // The names measured as the window draws them (they widen the
    // elements' whole rectangles).
    s.Diagram().UstawMiareTekstu(std::make_shared<TPKWMiaraCanvas>());
    s.Diagram().PrzeliczGeometrie(true, Zoom);
    const TObrazMon& o = s.Obrazy()[0];
    const TOknoMon& w = s.Okna()[0].Okno;
    const int32_t x0 = TPKW::EkranX(static_cast<uint16_t>(w.BmpSzer), 0, o.X, Zoom);
    const int32_t y0 = TPKW::EkranY(static_cast<uint16_t>(w.BmpWys), 0, o.Y, Zoom);
    auto Srodek = [&](const std::string& Nazwa) {
        const TRect r = s.Diagram().SygnDane(s.Diagram().SygnZnajdz(Nazwa)).ProstGeom;
        return TPoint{x0 + (r.Left + r.Right) / 2, y0 + (r.Top + r.Bottom) / 2};
    };
    const TPoint a = Srodek("JR_A");
    s.OknoMouseDown(0, true, false, a.X, a.Y);
    ASSERT_EQ(wskaznik.size(), 1u);
    const TPoint p = wskaznik[0];
    s.Krok(100, 100, 0.27);  // the marks reach the diagram
    TOUCanvas c(w.BmpSzer, w.BmpWys);
    RysujOknoC900(s, 0, c, LogoC900(std::string(ORVA_BUILD_DATA) + "/app", 0));
    // The pointer in the middle of the first end's circle.
    const TRect k = Krazek(c, p);
    ASSERT_LT(k.Left, k.Right) << "no circle under the pointer at " << p.X << "," << p.Y;
    EXPECT_LE(std::abs(2 * p.X - (k.Left + k.Right)), 2) << p.X << " in " << k.Left << ".." << k.Right;
    EXPECT_LE(std::abs(2 * p.Y - (k.Top + k.Bottom)), 2) << p.Y << " in " << k.Top << ".." << k.Bottom;
    // A click in the middle of each end's circle takes that signal as the
    // route's end, from either start: on track 2 the points' diagonal runs
    // through the signal's square.
    const struct {
        const char* Start;
        const char* Koniec;
    } Przypadki[] = {{"JR_A", "JR_D1"}, {"JR_A", "JR_D2"}, {"JR_B", "JR_C1"}, {"JR_B", "JR_C2"}};
    double Czas = 0.28;
    for (const auto& q : Przypadki) {
        SCOPED_TRACE(std::string(q.Start) + " to " + q.Koniec);
        s.KasujWiersz();
        const TPoint st = Srodek(q.Start);
        s.OknoMouseDown(0, true, false, st.X, st.Y);
        s.Krok(100, 100, Czas += 0.01);
        RysujOknoC900(s, 0, c, LogoC900(std::string(ORVA_BUILD_DATA) + "/app", 0));
        const TPoint d = Srodek(q.Koniec);
        TRect kd{c.Width(), c.Height(), 0, 0};
        for (int32_t dy = -16; dy <= 16 && kd.Left >= kd.Right; ++dy)
            for (int32_t dx = -16; dx <= 16 && kd.Left >= kd.Right; ++dx) kd = Krazek(c, {d.X + dx, d.Y + dy});
        ASSERT_LT(kd.Left, kd.Right) << "no circle at " << q.Koniec;
        s.OknoMouseDown(0, true, false, (kd.Left + kd.Right) / 2, (kd.Top + kd.Bottom) / 2);
        const std::string Koniec = std::string(q.Koniec).substr(3);
        EXPECT_EQ(s.Wiersz, "JR," + std::string(q.Start).substr(3) + ",JR," + Koniec + ",POC")
            << "circle " << kd.Left << "," << kd.Top << "-" << kd.Right << "," << kd.Bottom << ", symbol centre "
            << d.X << "," << d.Y;
    }
}

}  // namespace

}  // namespace c900_asystent_rysunek_test
