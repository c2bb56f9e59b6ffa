// The EB workstations on the demo post, with the names measured as the
// windows draw them (a name widens its signal's whole rectangle, which the
// hit test weighs): a left click in the middle of a start signal's symbol
// and then of a route end's takes both signals, not a track or points
// running through the end's symbol.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/globals.h"
#include "core/resources.h"
#include "desks/diagram/draw/pkw_miara.h"
#include "desks/relay/linie_pulpitu.h"
#include "desks/workstation/eb300.h"
#include "desks/workstation/mneb3.h"
#include "field/tlbl.h"
#include "station/srk.h"
#include "tests/support/qt_env.h"

namespace eb_konce_tras_test {

namespace {

std::string Dane() { return ORVA_BUILD_DATA; }

const struct {
    const char* Start;
    const char* Koniec;
} Trasy[] = {{"A", "D1"}, {"A", "D2"}, {"B", "C1"}, {"B", "C2"}};

class KonceTrasEB : public ::testing::Test {
protected:
    KonceTrasEB() { SetSRKTickSource([this] { return tick; }); }
    ~KonceTrasEB() override
    {
        SetSRKTickSource(nullptr);
        GAppDir = appDir;
    }
    void SetUp() override
    {
        EnsureQtApp();
        appDir = GAppDir;
        GAppDir = Dane() + "/";
    }
    // The demo's station model of Post, every group switched on.
    void Stacja(const std::string& Post)
    {
        TOUArrayOfString uklad;
        ASSERT_TRUE(LoadResourceText(Dane() + "/post", Post + ".ors", Post + ".utr", false, 0, uklad));
        srk.WczytajUklad(uklad);
        srk.Tempo = 1.0f;
        srk.FOstatniTick = tick;
        for (int32_t g = 0; g < srk.LiczbaNN(); ++g) srk.WlaczNN(g);
    }
    // The point of window 0 (BmpSzer x BmpWys showing the picture centred
    // on X, Y at Zoom) in the middle of signal Nazwa's symbol.
    static TPoint Srodek(TPKW& D, const TOknoMon& o, float X, float Y, float Zoom, const std::string& Nazwa)
    {
        const TRect r = D.Sygnaly()[static_cast<std::size_t>(D.SygnZnajdz(Nazwa))].ProstGeom;
        return {(r.Left + r.Right) / 2 + TPKW::EkranX(static_cast<uint16_t>(o.BmpSzer), 0.0f, X, Zoom),
                (r.Top + r.Bottom) / 2 + TPKW::EkranY(static_cast<uint16_t>(o.BmpWys), 0.0f, Y, Zoom)};
    }

    // Workstation d of the demo's Post, joined to the station and the field
    // and stepped for 5 s so that its picture shows the field.
    template <class W>
    void Przygotuj(W& d, const std::string& Post)
    {
        Stacja(Post);
        d.Folder = Dane() + "/app";
        d.WczytajPost(Dane() + "/post/" + Post);
        d.Podlacz(&srk, &lbl);
        OdswiezOdcinkiPola(d.GetIntfUZ());
        Krok(d, 5000);
    }

    // The geometry at Zoom, with the names measured as the window draws them.
    static void Zmierz(TPKW& D, float Zoom)
    {
        D.UstawMiareTekstu(std::make_shared<TPKWMiaraCanvas>());
        D.PrzeliczGeometrie(true, Zoom);
    }

    // Ms of simulated time for the station and workstation W, in 100 ms steps.
    template <class W>
    void Krok(W& d, int32_t Ms)
    {
        for (int32_t t = 0; t < Ms; t += 100) {
            tick += 100;
            czas += 100 / 86400000.0;
            srk.Krok();
            lbl.Krok(100, 100);
            d.Krok(100, 100, czas);
        }
    }

    uint64_t tick = 1000;
    double czas = 0.25;
    std::string appDir;
    TSRK srk;
    TLBL lbl;
};

TEST_F(KonceTrasEB, EB3ClicksOnTheSymbolsPickTheRoutesEnds)
{
    TMNEB3 d;
    Przygotuj(d, "JarzebinK_EB3");
    const TObrazMon& p = d.Obrazy[0];
    const float zoom = d.PKW.SkalaBazowa() * p.Zoom;
    Zmierz(d.PKW, zoom);
    for (const auto& t : Trasy) {
        SCOPED_TRACE(std::string(t.Start) + " to " + t.Koniec);
        d.KasujZaznaczenie(true);
        for (const char* n : {t.Start, t.Koniec}) {
            const TPoint q = Srodek(d.PKW, d.Okna[0], p.X, p.Y, zoom, n);
            d.OknoMouseDown(0, 1, q.X, q.Y);
        }
        EXPECT_EQ(d.SygnalyPrzeb, (TOUArrayOfInteger{d.PKW.SygnZnajdz(t.Start), d.PKW.SygnZnajdz(t.Koniec)}))
            << d.Podpis;
    }
}

TEST_F(KonceTrasEB, EB300ClicksOnTheSymbolsPickTheRoutesEnds)
{
    TMNEB300 d;
    Przygotuj(d, "JarzebinK_EB300");
    const TMNBazEBObraz& b = d.Obrazy[static_cast<std::size_t>(d.Uklady[0].Obraz)];
    const float zoom = d.PKW.SkalaBazowa() * b.Skala;
    Zmierz(d.PKW, zoom);
    for (const auto& t : Trasy) {
        SCOPED_TRACE(std::string(t.Start) + " to " + t.Koniec);
        d.KasujZaznaczenie(true);
        for (const char* n : {t.Start, t.Koniec}) {
            const TPoint q = Srodek(d.PKW, d.Uklady[0], b.X, b.Y, zoom, n);
            d.OknoMouseDown(0, 1, q.X, q.Y);
            d.OknoMouseMove(0, q.X, q.Y);  // the button is up: a click, not a drag
        }
        EXPECT_EQ(d.SygnWyb, (TOUArrayOfInteger{d.PKW.SygnZnajdz(t.Start), d.PKW.SygnZnajdz(t.Koniec)}))
            << d.NazwaElem;
        EXPECT_EQ(d.NazwaElem, std::string(t.Start) + " " + t.Koniec);
    }
}

}  // namespace

}  // namespace eb_konce_tras_test
