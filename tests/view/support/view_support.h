#pragma once
// Helpers of the situation-view tests: the demo post loaded into a station
// model, message boxes recorded instead of shown (every question answered
// by a settable reply), the log lines of one category, and a message
// recorder for the view's outgoing network messages.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/messages.h"
#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/trains_support.h"
#include "view/situation_view.h"

namespace view_test {

// Records every box as "caption|text|flags" and answers with Odpowiedz.
class TPudelka : public TOUMsgBoxProvider {
public:
    TPudelka() { SetMsgBoxProvider(this); }
    ~TPudelka() override { SetMsgBoxProvider(nullptr); }
    TPudelka(const TPudelka&) = delete;
    TPudelka& operator=(const TPudelka&) = delete;

    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Pokazane.push_back(Caption + "|" + Text + "|" + std::to_string(Flags));
        return Odpowiedz;
    }
    // Shows the queued boxes too and hands over everything shown so far.
    std::vector<std::string> Wszystkie()
    {
        ShowQueuedMsgBoxes();
        std::vector<std::string> w;
        w.swap(Pokazane);
        return w;
    }

    std::vector<std::string> Pokazane;
    int32_t Odpowiedz = IDOK;
};

// The texts of the log entries of a category logged after construction.
class TLogi {
public:
    explicit TLogi(std::string Kategoria = "PST")
        : kategoria_(std::move(Kategoria)), od_(OUDebugLog().Items().size())
    {
    }
    std::vector<std::string> Teksty() const
    {
        std::vector<std::string> w;
        const auto& e = OUDebugLog().Items();
        for (std::size_t i = od_; i < e.size(); ++i) {
            if (e[i].Category == kategoria_) w.push_back(e[i].Text);
        }
        return w;
    }

private:
    std::string kategoria_;
    std::size_t od_;
};

// The demo post in a station model, with fixed random draws (each the
// smallest value) and a recorder of message boxes.
class Jarzebin : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWallClock([] { return EncodeDate(2024, 10, 1) + 0.5; });
        SetRandomSource([](int32_t) { return 0; });
        TOUArrayOfString linie;
        ASSERT_TRUE(trains_test::TDaneBudowy::Jarzebin(linie));
        m.WczytajUklad(linie);
        m.UstawCzas(EncodeDate(2024, 10, 1) + 0.5);
        pudelka.Wszystkie();
    }
    void TearDown() override
    {
        SetWallClock(nullptr);
        SetRandomSource(nullptr);
    }

    int32_t Odc(const std::string& nazwa) const { return trains_test::Odc(m, nazwa); }
    // A consist placed with its first axle metry metres into piece odc,
    // facing along the piece.
    int32_t Utworz(const std::string& nazwa, const std::string& sklad, const std::string& odc, float metry)
    {
        return m.FUtworzPoc(nazwa, sklad, "", "", Odc(odc), metry, false, true, false, 0.0f, 0.0f, -1.0f);
    }

    trains_test::TDaneBudowy dane;  // the build's archives while the fixture lives
    TSRK m;
    TPudelka pudelka;
};

// What a view sent through OnTxZdalny.
struct TWyslane {
    TOUArrayOfByte dane;
    std::string post;
};

inline void Nagrywaj(TPSTeren& v, std::vector<TWyslane>& w)
{
    v.OnTxZdalny = [&w](TPSTeren*, const TOUArrayOfByte& dane, const std::string& post) {
        w.push_back({dane, post});
    };
}

}  // namespace view_test
