#pragma once
// The demo post Jarzębin loaded into a model for the train-record tests,
// with lookups of its track pieces, sections and joints by name, a fixed
// random source and recorders of the train events.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/log.h"
#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/trains_support.h"

namespace records_test {

// The fields of a train-data text, split at each space (empty fields kept).
inline std::vector<std::string> Pozycje(const std::string& t)
{
    std::vector<std::string> w;
    std::size_t p = 0;
    for (;;) {
        const std::size_t s = t.find(' ', p);
        w.push_back(t.substr(p, s == std::string::npos ? std::string::npos : s - p));
        if (s == std::string::npos) break;
        p = s + 1;
    }
    return w;
}

// The model of the demo post, as the session builds it from the packed
// archives of the build's data root.
class Jarzebin : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWallClock([] { return EncodeDate(2024, 10, 1) + 0.5; });
        SetRandomSource([this](int32_t n) {
            if (losy.empty()) return 0;
            const int32_t w = losy.front();
            losy.pop_front();
            return w < n ? w : n - 1;
        });
        TOUArrayOfString linie;
        ASSERT_TRUE(trains_test::TDaneBudowy::Jarzebin(linie));
        m.WczytajUklad(linie);
        m.OnPocZmiana = [this](TSRK*, int32_t n) { zmiany.push_back(n); };
        m.OnZmianaNrSk = [this](TSRK*, int32_t z, int32_t na) { przeniesienia.emplace_back(z, na); };
        m.OnWykolejenie = [this](TSRK*, int32_t n) { wykolejenia.push_back(n); };
    }
    void TearDown() override
    {
        SetWallClock(nullptr);
        SetRandomSource(nullptr);
    }

    int32_t Odc(const std::string& nazwa) const { return trains_test::Odc(m, nazwa); }
    int32_t It(const std::string& nazwa) const
    {
        const int32_t n = m.NrIt(nazwa);
        EXPECT_GE(n, 0) << "no section " << nazwa;
        return n;
    }
    int32_t Osie(const std::string& sekcja) const
    {
        const int32_t n = It(sekcja);
        return n >= 0 ? m.FIt[static_cast<std::size_t>(n)]->LiczbaOsi : -1;
    }
    int32_t Styk(const std::string& nazwa) const
    {
        const int32_t n = m.NrStyk(nazwa);
        EXPECT_GE(n, 0) << "no joint " << nazwa;
        return n;
    }
    TSRKSklad& P(int32_t n) { return m.FSklady.at(static_cast<std::size_t>(n)); }

    // A train on a track piece by name, first axle at metres from its start.
    int32_t Utworz(const std::string& nazwa, const std::string& sklad, const std::string& odc, float metry,
                   bool odwr = false, float v = 0.0f)
    {
        return m.FUtworzPoc(nazwa, sklad, "", "", Odc(odc), metry, odwr, false, false, v, 0.0f, -1.0f);
    }

    TSRK m;
    std::deque<int32_t> losy;  // the draws of Random, 0 when exhausted
    std::vector<int32_t> zmiany;
    std::vector<std::pair<int32_t, int32_t>> przeniesienia;
    std::vector<int32_t> wykolejenia;

private:
    // Set for the whole test: the trains read the vehicle data from there.
    trains_test::TDaneBudowy dane_;
};

}  // namespace records_test
