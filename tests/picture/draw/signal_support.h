#pragma once
// What the tests of the signal families share: a straight track heading
// north on which signals stand with their anchor on the track, gantries, the
// simulation clock set to a millisecond, and the recorded lamp centres.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/utils.h"
#include "tests/picture/draw/picture_support.h"

namespace picture_test {

// Track piece "a" runs north along x = 0 from y = -100 to 100; a signal at
// (0, Y) with no side offset has its anchor there, heading north, so the
// symbol's point (s, a) is the world point (s, Y + a). Seen about (0, CY) at
// Zoom on a Bok x Bok canvas.
struct TScenaSygnalow : TScena {
    explicit TScenaSygnalow(float Zoom = 10.0f, double CY = 7.0, int32_t Bok = 200) : TScena(Bok, Bok, 0.0, CY, Zoom)
    {
        Uklad({"odc a 0 -100 0 0 -50 0 0 50 0 0 100 0"});
    }

    // The changing layer only, so that the fixed track stays out of the
    // recorded calls.
    void Rysuj(bool Wypelnij = true, bool Stale = false, bool Zmienne = true)
    {
        TScena::Rysuj(Wypelnij, Stale, Zmienne);
    }

    static TSRKPolOdc NaTorze(double Y) { return TSRKPolOdc{0, static_cast<float>((Y + 100.0) / 200.0), false, 1}; }

    // A light signal at (0, Y), named "S<number>", second name "s<number>".
    TSRKSygnSw& Sygnal(uint8_t Typ, float Uklad, double Y = 0.0)
    {
        m.FSygnSw.push_back(std::make_unique<TSRKSygnSw>());
        TSRKSygnSw& s = *m.FSygnSw.back();
        s.Nazwa = "S" + std::to_string(m.FSygnSw.size());
        s.Nazwa2 = "s" + std::to_string(m.FSygnSw.size());
        s.PolOdc = NaTorze(Y);
        s.Typ = Typ;
        s.KodUkladu = Uklad;
        return s;
    }

    // A semaphore at (0, Y) with no side offset, named "K<number>", second
    // name "k<number>"; its lamps dark.
    TSRKSygnKs& Semafor(uint8_t Typ, float Wariant, float Ramie, double Y = 0.0)
    {
        m.FSygnKs.push_back(std::make_unique<TSRKSygnKs>());
        TSRKSygnKs& s = *m.FSygnKs.back();
        s.Nazwa = "K" + std::to_string(m.FSygnKs.size());
        s.Nazwa2 = "k" + std::to_string(m.FSygnKs.size());
        s.PolOdc = NaTorze(Y);
        s.D = 0.0f;
        s.Typ = Typ;
        s.KonfLamp = Wariant;
        s.Ramie = Ramie;
        s.Lampy = {0, 0, 0};
        return s;
    }

    // A gantry whose foot stands at (X, Y) heading Kat, its beam Wys high.
    TSRKBramka& Bramka(double X, double Y, double Kat, double Szer, double Wys = 12.0)
    {
        m.FBramka.push_back(std::make_unique<TSRKBramka>());
        TSRKBramka& b = *m.FBramka.back();
        b.X = X;
        b.Y = Y;
        b.Kat = Kat;
        b.Szer = Szer;
        b.Wys = Wys;
        return b;
    }

    // The simulation clock at the millisecond Ms of a second.
    void Milisekunda(int32_t Ms) { m.UstawCzas(EncodeDate(2024, 10, 7) + (3600.0 * 1000.0 + Ms) / 86400000.0); }

    // The recorded ellipses' centres.
    std::vector<TPoint> Lampy() const
    {
        std::vector<TPoint> w;
        for (const TOUCanvasCall& c : Wywolania(TOUCanvasCall::ckEllipse))
            w.push_back(TPoint{(c.Points[0].X + c.Points[1].X - 1) / 2, (c.Points[0].Y + c.Points[1].Y - 1) / 2});
        return w;
    }
};

// The black-and-white plate of warning and distant signals at the symbol's
// offset (Bok, Wzdluz), for a signal anchored at (0, 0) heading north: a
// black oblong from along 0.2 to 1.9 whose white triangles point in from its
// edges.
inline void SprawdzTabliceOstrzegawcza(const TScena& s, double Bok, double Wzdluz, const std::string& Nazwa)
{
    const auto w = [&](double b, double a) { return s.Piksel(Bok + b, Wzdluz + a); };
    // Black: between the side and end triangles, and at the corners.
    EXPECT_EQ(w(-0.27, 1.6), kCzarny) << Nazwa;
    EXPECT_EQ(w(0.27, 0.5), kCzarny) << Nazwa;
    EXPECT_EQ(w(-0.55, 1.85), kCzarny) << Nazwa;
    // White: in the side triangles and the end triangles.
    EXPECT_EQ(w(-0.4, 1.05), kBialy) << Nazwa;
    EXPECT_EQ(w(0.4, 1.05), kBialy) << Nazwa;
    EXPECT_EQ(w(0.0, 1.6), kBialy) << Nazwa;
    EXPECT_EQ(w(0.0, 0.5), kBialy) << Nazwa;
}

}  // namespace picture_test
