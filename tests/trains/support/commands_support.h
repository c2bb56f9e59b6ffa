#pragma once
// Test helpers of the train commands: trains and straight track built in
// code, a fixture holding the model, and a picture of the fields of a train
// record that the commands touch.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "station/srk.h"
#include "tests/trains/support/trains_support.h"

namespace komendy_test {

using trains_test::Grupa;
using trains_test::LiczbaOsi;
using trains_test::Najmniejszy;
using trains_test::TLosowanie;

// A straight track piece from (x0, 0) to (x0 + dlugosc, 0) appended to the
// model; its index.
inline int32_t DodajProstyTor(TSRK& m, double dlugosc, double x0 = 0.0)
{
    auto o = std::make_unique<TSRKOdc>();
    o->P0 = {x0, 0.0};
    o->P1 = {x0 + dlugosc / 3.0, 0.0};
    o->P2 = {x0 + 2.0 * dlugosc / 3.0, 0.0};
    o->P3 = {x0 + dlugosc, 0.0};
    o->Dlugosc = static_cast<float>(dlugosc);
    m.FOdc.push_back(std::move(o));
    return static_cast<int32_t>(m.FOdc.size()) - 1;
}

// A train record of the given groups, couplings between them, no axles.
inline TSRKSklad Rekord(const std::vector<TSRKPocGrupa>& grupy, uint8_t tryb)
{
    TSRKSklad p;
    p.nazwa = "12345";
    p.tryb = tryb;
    p.grupy = grupy;
    p.sprzegi.assign(grupy.empty() ? 0 : grupy.size() - 1, 0);
    return p;
}

// A train of the given groups standing on straight track piece nr of the
// given length (starting at x 0): its first axle at parameter tPrzod, the
// others 5 m apart behind it. odwr: the train faces towards parameter 0
// (heading pi), else towards parameter 1 (heading 0).
inline TSRKSklad PociagNaTorze(int16_t nr, double dlugosc, double tPrzod, bool odwr,
                               const std::vector<TSRKPocGrupa>& grupy, uint8_t tryb = 2)
{
    TSRKSklad p = Rekord(grupy, tryb);
    const int32_t osi = LiczbaOsi(grupy);
    for (int32_t i = 0; i < osi; ++i) {
        TSRKOs os;
        os.Nr = nr;
        os.Rodzaj = 1;
        os.Odwr = odwr;
        const double t = odwr ? tPrzod + 5.0 * i / dlugosc : tPrzod - 5.0 * i / dlugosc;
        os.T = static_cast<float>(t);
        os.x = t * dlugosc;
        os.y = 0.0;
        os.kurs = odwr ? std::numbers::pi : 0.0;
        os.poziom = 1;
        p.osie.push_back(os);
    }
    return p;
}

// A train of the given groups with axles 5 m apart along the x axis from
// (x0, 0), heading kurs, without a track under it.
inline TSRKSklad Pociag(const std::vector<TSRKPocGrupa>& grupy, uint8_t tryb = 2, double x0 = 0.0,
                        double kurs = 0.0)
{
    TSRKSklad p = Rekord(grupy, tryb);
    const int32_t osi = LiczbaOsi(grupy);
    for (int32_t i = 0; i < osi; ++i) {
        TSRKOs os;
        os.Nr = 0;
        os.Rodzaj = 1;
        os.x = x0 - 5.0 * i * std::cos(kurs);
        os.y = -5.0 * i * std::sin(kurs);
        os.kurs = kurs;
        os.poziom = 1;
        p.osie.push_back(os);
    }
    return p;
}

// A light signal on track piece nr at parameter t, facing the traces made
// towards parameter 1 (odwr false) or 0, named nazwa, showing kod.
inline void DodajSygnalSw(TSRK& m, int16_t nr, float t, bool odwr, const std::string& nazwa, int16_t kod)
{
    auto s = std::make_unique<TSRKSygnSw>();
    s->Nazwa = nazwa;
    s->Nazwa2 = nazwa;
    s->PolOdc.Nr = nr;
    s->PolOdc.T = t;
    s->PolOdc.Odwr = odwr;
    s->PolOdc.Rodzaj = 1;
    s->KodSyg = kod;
    m.FSygnSw.push_back(std::move(s));
}

// Every field of a train record that the commands read or write, as one
// text, so that a test can tell that a command left a record unchanged.
inline std::string Obraz(const TSRKSklad& p)
{
    std::ostringstream o;
    o << "kier=" << int(p.kier) << " v=" << p.v << " vZad=" << p.vZad << " vPolec=" << p.vPolec
      << " tPolec=" << p.tPolec << " tPotwRadio=" << p.tPotwRadio << " tryb=" << int(p.tryb)
      << " wyk=" << p.wykolejony << " manewr=" << p.manewr << " ruszono=" << p.ruszono << " minp=" << p.minp
      << " minm=" << p.minm << " ddw5=" << p.ddw5 << " pstop=" << int(p.pstopT) << "," << int(p.pstopP)
      << " mstop=" << int(p.mstopT) << "," << int(p.mstopP) << " stopr=" << p.stopr << " minS1=" << p.minS1
      << " minW5=" << p.minW5 << " rcount=" << p.rcount << " nakazj=" << p.nakazj << " dykt=" << p.dykt
      << " tManewr=" << p.tManewr << " odrzut=" << p.odrzut << " docisk=" << p.docisk << " RozS=" << p.RozS
      << " RozSOczek=" << p.RozSOczek << " tekstPowt=" << p.tekstPowt << " confr=" << p.confr
      << " jnr=" << p.jnr << " tSz=" << p.tSz << " zaj=" << p.zaj20 << "," << p.zaj30
      << " tWstrzym=" << p.tWstrzym << " tRadioStop=" << p.tRadioStop << " tZglosRadio=" << p.tZglosRadio
      << " RozO=" << p.RozO.size() << " postoj=" << p.postoj.size();
    for (const auto& g : p.grupy) o << " [" << g.opis << "]";
    return o.str();
}

// A model whose trains the tests add as records.
class KomendyTest : public ::testing::Test {
protected:
    int32_t Dodaj(TSRKSklad p)
    {
        m.FSklady.push_back(std::move(p));
        return static_cast<int32_t>(m.FSklady.size()) - 1;
    }
    TSRKSklad& P(int32_t n) { return m.FSklady[static_cast<std::size_t>(n)]; }

    TSRK m;
};

// A timed stop on the line; resume speed 0 until it is in progress.
inline TSRKPostoj Postoj(float km, float vWznowienia)
{
    TSRKPostoj s;
    s.kmPostoju = km;
    s.czasPostoju = 2.0f;
    s.vWznowienia = vWznowienia;
    return s;
}

}  // namespace komendy_test
