#include "telephony/tel_dgte.h"

#include <cmath>

#include "core/globals.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

std::string T(const char* Klucz) { return GetTextNoParams(Klucz, false); }

}  // namespace

TSimMdTelDGTE::TSimMdTelDGTE() {
    TOUArrayOfString teksty;
    if (LoadResourceText(GFolderApp, Archiwum, "textsDGTE.txt", false, 0, teksty)) AddTextTemplates(teksty);
    const char* const grupy[][3] = {{"DGT.DepOdd", "_", "d_"},    {"DGT.DepEven", "_ _", "d_ _"},
                                    {"DGT.StMOdd", "...", "..."}, {"DGT.StMEven", "..", ".."},
                                    {"DGT.Gatekeepers", "._._._", "._._._"}, {"DGT.All", "..._", "..._"},
                                    {"DGT.Alarm", "_...", "_..."}};
    for (int32_t i = 0; i < 7; ++i)
        AddButton(dkGroup, std::string("|") + T(grupy[i][0]) + "|" + grupy[i][1], i, 0, grupy[i][2], "", true);
    AddButton(dkGroup, "", 7, 0, "", "", false);
    AddButton(dkFunction, T("DGT.General") + "||0", 7, 0, "", "", false);
    for (int32_t i = 0; i < 4; ++i) AddButton(dkFunction, T("DGT.HOLD") + "||", i, 1, "", "", false);
    AddButton(dkFunction, T("DGT.Transfer"), 4, 1, "", "", false);
    AddButton(dkFunction, T("DGT.JoinAs3"), 5, 1, "", "", false);
    AddButton(dkFunction, T("DGT.Split"), 6, 1, "", "", false);
    AddButton(dkFunction, "", 7, 1, "", "", false);
    const char* const klawiatura = "123456789*0#";
    for (int32_t i = 0; i < 12; ++i) AddButton(dkKeypad, std::string(1, klawiatura[i]), i % 3, i / 3, "", "", false);
    AddButton(dkRelease, "", 0, 4, "", "conn.bmp", true);
    AddButton(dkKeypad, "", 1, 4, "", "reconn.bmp", false);
    AddButton(dkKeypad, "", 2, 4, "", "back.bmp", false);
    const struct {
        const char* Ikona;
        int32_t Kol, Wiersz;
    } audio[] = {{"ringD.bmp", 0, 0}, {"ringU.bmp", 2, 0},   {"spkD.bmp", 0, 1},    {"spkU.bmp", 2, 1},   {"micD.bmp", 0, 2},
                 {"micU.bmp", 2, 2},  {"handset.bmp", 0, 3}, {"loudspk.bmp", 1, 3}, {"headset.bmp", 2, 3}};
    for (const auto& a : audio) AddButton(dkAudio, "", a.Kol, a.Wiersz, "", a.Ikona, false);
    const char* const zakladki[] = {"DGT.Tel", "DGT.History", "DGT.Book"};
    for (int32_t i = 0; i < 3; ++i) AddButton(dkTab, T(zakladki[i]), i, 0, "", "window.bmp", false);
    AddButton(dkToolbar, "", 0, 0, "", "check.bmp", false);
    AddButton(dkDarkMode, "", 1, 0, "", "darkmode.bmp", true);
    const char* const pasek[] = {"settings.bmp", "reset.bmp", "logout.bmp", "minimize.bmp", "close.bmp"};
    for (int32_t i = 0; i < 5; ++i) AddButton(dkToolbar, "", 2 + i, 0, "", pasek[i], false);
    for (const char* i : {"lightmode", "statusCU", "statusDB", "statusLDAP", "disconn"}) AddIcon(i);
    RingSound = LoadResourceSound(GFolderApp, Archiwum, "DGTE.wav", false, 0, true, "DGTE");
    MakeWindow();
}

int32_t TSimMdTelDGTE::Width() const { return Okno() != nullptr ? Okno()->Szerokosc() : 0; }
int32_t TSimMdTelDGTE::Height() const { return Okno() != nullptr ? Okno()->Wysokosc() : 0; }
bool TSimMdTelDGTE::Compact() const { return Width() < 800; }

void TSimMdTelDGTE::Update(int32_t dt, int32_t dtr) {
    TSimMdTelDGTBase::Update(dt, dtr);
    const std::string data = DateText();
    if (data != FDate) {
        FDate = data;
        NeedsRedraw = true;
    }
    if (NeedsRedraw) Refresh(false);
}

void TSimMdTelDGTE::Repaint(bool Full) {
    TSimMdTelDGTBase::Repaint(Full);
    if (!Full) return;
    const int32_t w = Width();
    const int32_t h = Height();
    for (TDGTButton* k : Buttons()) LayOut(*k, w, h);
}

void TSimMdTelDGTE::LayOut(TDGTButton& K, int32_t W, int32_t H) const {
    const bool szeroki = W >= 800;
    const double sx = W / 1280.0;
    const double sy = std::min((H - 216) / 808.0, 1.5 * sx);
    const int32_t lewy = szeroki ? 360 : 0;
    const auto obszar = [](int32_t L, int32_t G, int32_t P, int32_t D) { return TObszarTel{L, G, P - L, D - G}; };
    // Design units scaled from (0, 216).
    const auto skalowany = [&](int32_t kol, int32_t wiersz, int32_t kols, int32_t wierszy, const TObszarTel& o,
                               int32_t m, int32_t hg, int32_t vg) {
        return KeyRect(kol, wiersz, kols, wierszy, o, m, m, m, m, hg, vg, 0, 216, sx, sy);
    };
    TObszarTel r;
    switch (K.Kind) {
        case dkLine:
        case dkSelective:
            r = skalowany(K.Col, K.Row, GridW, GridH, obszar(lewy, 216, 1280, 674), 10, 10, 10);
            break;
        case dkGroup:
            if (GetAttr("syg") != "0") r = skalowany(K.Col, K.Row, 8, 1, obszar(lewy, 674, 1280, 776), 10, 10, 10);
            break;
        case dkKeypad:
            r = skalowany(K.Col, K.Row, 3, 5, obszar(0, 216, lewy, 674), 10, 10, 10);
            break;
        case dkRelease:
            r = szeroki ? skalowany(K.Col, K.Row, 3, 5, obszar(0, 216, lewy, 674), 10, 10, 10)
                        : skalowany(0, 1, 8, 1, obszar(0, 674, 1280, 776), 10, 10, 20);
            break;
        case dkTab:
            if (W - 240 >= 132 * (K.Col + 1))
                r = KeyRect(K.Col, K.Row, 3, 1, obszar(0, 0, 396, 54), 2, 2, 2, 2, 1, 1, 0, 0, 1.0, 1.0);
            break;
        case dkDarkMode:
        case dkToolbar:
            r = KeyRect(K.Col, K.Row, 7, 1, obszar(W - 240, 0, W, 36), 2, 2, 2, 2, 2, 2, 0, 0, 1.0, 1.0);
            break;
        case dkAudio:
            r = skalowany(K.Col, K.Row, 3, 4, obszar(0, 674, lewy, 1024), 10, 0, 0);
            break;
        case dkFunction:
            r = skalowany(K.Col, K.Row, 8, 2, obszar(lewy, 830, 1280, 1024), 10, 10, 10);
            break;
        default:
            break;
    }
    if (r.Lewo < 0) r = {};
    K.Rect = r;
}

std::string TSimMdTelDGTE::DateText() const {
    const double d = Czas ? Czas() : GSimDay + GSimTime;
    int32_t rok = 0;
    int32_t miesiac = 0;
    int32_t dzien = 0;
    DecodeDate(d, rok, miesiac, dzien);
    // Day 0 of the day numbers was a Saturday.
    const auto numer = static_cast<int64_t>(std::floor(d));
    const auto tydzien = static_cast<int32_t>(((numer % 7) + 7 + 5) % 7);
    return std::to_string(dzien) + " " + LowerCasePL(MonthName(miesiac - 1, false, false, true, true)) + " " +
           std::to_string(rok) + ", " + LowerCasePL(DayName(tydzien, false, false, true)) + " " + TimeToHMS(d);
}

std::string TSimMdTelDGTE::StatusText() const {
    if (ConnectedText.empty()) return T("DGT.Standby");
    const double d = Czas ? Czas() : GSimDay + GSimTime;
    const std::string czas = DurationToMMSS(d - ConnectedSince);
    return T("DGT.Call") + " " + (czas == "00:00" ? std::string() : czas);
}

std::string TSimMdTelDGTE::MissedText() const {
    if (MissedCount <= 0) return "";
    return "( " + GetText("DGT.Missed", {"num", std::to_string(MissedCount)}, false) + " )";
}

void RejestrujTelDGTE() {
    TORVASimModuleFactory::RegisterBuiltInType(TORVASimModuleFactory::TypeTelDGTE, [] {
        return std::unique_ptr<TORVABaseSimModule>(new TSimMdTelDGTE());
    });
}
