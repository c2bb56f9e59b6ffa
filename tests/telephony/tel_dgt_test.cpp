// The touch-screen telephone: its lines and keys from the module lines,
// ITel, far-end presses and ring patterns, seizing, answering, releasing,
// codes as timed tones, the blink, the ring, the key layout and the face's
// texts, and the saved state.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/stream.h"
#include "core/utils.h"
#include "telephony/tel_dgte.h"

namespace tel_dgt_test {

// One report from a line callback: Rodzaj is "ton" for a tone or "pol" for a connection, and Stan
// is the new state. The defaulted equality lets a test compare the whole recorded list, so the
// order of the reports is checked as well.
struct TZdarzenie {
    std::string Rodzaj;
    int32_t Id;
    bool Stan;
    bool operator==(const TZdarzenie&) const = default;
};

// Every test gets a freshly loaded module whose clock is the czas member, so time stands still
// until a test moves it. Calls go in through ITel or KeyPressed, and the answers are read from
// zdarzenia and from the state of the keys.
class TelDGTTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.CfgLines = {"line 0 0 LO \"Olszanka|wschód\"", "line 1 0 LB Brzezie rSyg=._",
                      "line 2 0 LD Dąbrowa syg=1", "line 3 0 LD \"Dąbrowa sel.\" nSyg=\". _\"", "inne 1 2 3"};
        m.Czas = [this] { return czas; };
        m.LoadData();
        tel = static_cast<ITel*>(m.QueryInterface(ITel::IID));
        tel->SetOnLineTone([this](ITel*, int32_t id, bool s) { zdarzenia.push_back({"ton", id, s}); });
        tel->SetOnLineConnected([this](ITel*, int32_t id, bool s) { zdarzenia.push_back({"pol", id, s}); });
    }
    // The clock counts in days, hence the division by the 86,400,000 ms of a day. It moves before
    // Update, so the module already sees the new time when it handles the step.
    void Krok(int32_t Ms) {
        czas += Ms / 86400000.0;
        m.Update(Ms, Ms);
    }
    // Returns null when no key has that kind and cell, so callers check the result before using
    // it.
    TDGTButton* Klawisz(int32_t Kind, int32_t Col, int32_t Row) {
        for (TDGTButton* k : m.Buttons()) {
            if (k->Kind == Kind && k->Col == Col && k->Row == Row) return k;
        }
        return nullptr;
    }
    // Filler keys are of kind dkLine too but have no line, so the null check must come before NrID
    // is read. A missing key throws, which ends the test at once.
    TDGTButton& Linii(int32_t Id) {
        for (TDGTButton* k : m.Buttons()) {
            if (k->Kind == dkLine && k->Line != nullptr && k->Line->NrID == Id) return *k;
        }
        throw std::runtime_error("no key");
    }
    // The far end presses for Wcisk ms and pauses for Przerwa ms.
    void Nacisnij(int32_t Id, int32_t Wcisk, int32_t Przerwa) {
        tel->SetLineRemoteKey(Id, true);
        Krok(Wcisk);
        tel->SetLineRemoteKey(Id, false);
        Krok(Przerwa);
    }

    TSimMdTelDGTBase m;
    ITel* tel = nullptr;
    // A day number whose fraction is the time of day; .5 is noon.
    double czas = 45000.5;
    std::vector<TZdarzenie> zdarzenia;
};

TEST_F(TelDGTTest, LinesTakeIdsInFileOrderAndFreeCellsGetFillers) {
    ASSERT_NE(tel, nullptr);
    EXPECT_EQ(tel->Lines().GetIDs(), (TOUArrayOfInteger{0, 1, 2}));
    EXPECT_EQ(tel->Lines().NameOfID(0), "LO");
    EXPECT_EQ(tel->Lines().RNameOfID(0), "Olszanka wschód");
    EXPECT_EQ(Linii(0).Caption, (TOUArrayOfString{"Olszanka", "wschód"}));
    // The rSyg value is the pattern the far end must send to ring this line.
    EXPECT_EQ(m.LineList().ObjByID(1)->RingCode, "._");
    EXPECT_TRUE(m.LineList().ObjByID(2)->Syg);
    // The selective key: its line by name, its code without blanks.
    TDGTButton* s = Klawisz(dkSelective, 3, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Line, m.LineList().ObjByID(2));
    EXPECT_EQ(s->Code, "._");
    // 8 x 4 cells, four taken: 28 inactive fillers.
    int32_t wypelnienia = 0;
    for (TDGTButton* k : m.Buttons()) wypelnienia += k->Kind == dkLine && k->Line == nullptr && !k->Active;
    EXPECT_EQ(wypelnienia, 28);
    EXPECT_EQ(&tel->AsSimModule(), &m);
}

TEST_F(TelDGTTest, AFarEndPressRingsALineWithoutACodeAndPatternsAreJudgedTwoSecondsLater) {
    tel->SetLineRemoteKey(0, true);
    EXPECT_TRUE(m.LineList().ObjByID(0)->Ringing);
    // Line key states as these tests meet them: 0 at rest, 1 connected, 2 ringing, 3 calling out,
    // 4 receiving a pattern, 5 missed, 6 guard time after a release.
    EXPECT_EQ(Linii(0).State, 2);
    tel->SetLineRemoteKey(0, false);
    EXPECT_TRUE(m.LineList().ObjByID(0)->Ringing);
    // "._": a short and a long press.
    Nacisnij(1, 300, 400);
    Nacisnij(1, 1000, 0);
    EXPECT_TRUE(m.LineList().ObjByID(1)->Receiving);
    EXPECT_EQ(Linii(1).State, 4);
    EXPECT_EQ(m.LineList().ObjByID(1)->Pattern, "._");
    // Counted from the last release: at 1990 ms the pattern is still open, at 2090 ms it has been
    // judged and matches the line's code.
    Krok(1990);
    EXPECT_TRUE(m.LineList().ObjByID(1)->Receiving);
    Krok(100);
    EXPECT_FALSE(m.LineList().ObjByID(1)->Receiving);
    EXPECT_TRUE(m.LineList().ObjByID(1)->Ringing);
    // "_..." (the alarm) rings whatever the line's code; "." does not.
    TSimMdTelDGTBase n;
    double t = 1.0;
    n.Czas = [&t] { return t; };
    n.CfgLines = {"line 0 0 A a rSyg=.", "line 1 0 B b rSyg=..", "line 2 0 C c rSyg=.."};
    n.LoadData();
    // Moves the clock without calling Update, so nothing is judged between the presses. The single
    // Update after all three patterns judges them together, 2100 ms after the last release.
    const auto naciskaj = [&](int32_t Id, const std::string& Wzor) {
        for (const char z : Wzor) {
            n.SetLineRemoteKey(Id, true);
            t += (z == '.' ? 300 : 1000) / 86400000.0;
            n.SetLineRemoteKey(Id, false);
            t += 300 / 86400000.0;
        }
    };
    naciskaj(0, "_...");
    naciskaj(1, ".");
    naciskaj(2, "..._");
    t += 2100 / 86400000.0;
    n.Update(100, 100);
    EXPECT_TRUE(n.LineList().ObjByID(0)->Ringing);
    EXPECT_FALSE(n.LineList().ObjByID(1)->Ringing);
    // This line rings although "..._" is longer than its code "..", which it begins with.
    EXPECT_TRUE(n.LineList().ObjByID(2)->Ringing);
}

TEST_F(TelDGTTest, AnsweringSendsNothingAndCallingOutSendsOneLongTone) {
    tel->SetLineRemoteKey(0, true);
    // The line is ringing, so its key answers: the connection is reported at once, without a step,
    // and no tone is queued.
    m.KeyPressed(Linii(0));
    EXPECT_TRUE(tel->LineConnected(0));
    EXPECT_FALSE(m.LineList().ObjByID(0)->Ringing);
    EXPECT_TRUE(m.CodeTimeline().IsEmpty());
    EXPECT_EQ(zdarzenia, (std::vector<TZdarzenie>{{"pol", 0, true}}));
    EXPECT_EQ(Linii(0).State, 1);
    // A second line key releases the first (600 ms guard) and calls out.
    zdarzenia.clear();
    m.KeyPressed(Linii(1));
    EXPECT_FALSE(tel->LineConnected(0));
    EXPECT_EQ(Linii(0).State, 6);
    EXPECT_EQ(Linii(1).State, 3);
    Krok(1);
    Krok(999);
    Krok(1);
    EXPECT_EQ(zdarzenia, (std::vector<TZdarzenie>{{"pol", 0, false}, {"pol", 1, true}, {"ton", 1, true},
                                                  {"ton", 1, false}}));
    EXPECT_EQ(Linii(1).State, 1);
    EXPECT_EQ(Linii(0).State, 0);
}

TEST_F(TelDGTTest, GroupCodesGoOnTheConnectedSelectiveLineAsTimedTones) {
    // The list takes ownership of the new key, and the id returned by Add finds it again. The cast
    // to a reference throws if the object is of another type.
    TDGTButton& grupa = dynamic_cast<TDGTButton&>(*m.Buttons().ObjByID(m.Buttons().Add(std::make_unique<TDGTButton>(
        dkGroup, "|x|_ _", 0, 0, nullptr, "d_ _", "", true))));
    // Not while the connected line is not selective.
    m.KeyPressed(Linii(0));
    Krok(2000);
    zdarzenia.clear();
    m.KeyPressed(grupa);
    EXPECT_TRUE(m.CodeTimeline().IsEmpty());
    m.KeyPressed(Linii(2));
    zdarzenia.clear();
    m.KeyPressed(grupa);
    EXPECT_EQ(grupa.State, 3);
    // "d_ _": a 6000 ms tone, 1000 ms of silence, a 6000 ms tone.
    std::vector<std::pair<int32_t, bool>> tony;
    // Steps of 1 ms make the loop counter the time of each event; n separates the events of this
    // step from the earlier ones.
    for (int32_t t = 1; t <= 14000; ++t) {
        const std::size_t n = zdarzenia.size();
        Krok(1);
        // A second group key waits while a code goes out.
        if (t == 100) m.KeyPressed(grupa);
        for (std::size_t i = n; i < zdarzenia.size(); ++i) tony.emplace_back(t, zdarzenia[i].Stan);
    }
    // 1 + 6000 = 6001, + 1000 = 7001, + 6000 = 13001. Nothing follows up to 14000, so the press at
    // 100 ms adds no second code.
    EXPECT_EQ(tony, (std::vector<std::pair<int32_t, bool>>{{1, true}, {6001, false}, {7001, true}, {13001, false}}));
    EXPECT_EQ(grupa.State, 0);
    // "...": three 333 ms tones 1000 ms apart (on the selective key).
    TDGTButton* s = Klawisz(dkSelective, 3, 0);
    s->Code = "...";
    zdarzenia.clear();
    m.KeyPressed(*s);
    tony.clear();
    for (int32_t t = 1; t <= 4000; ++t) {
        const std::size_t n = zdarzenia.size();
        Krok(1);
        for (std::size_t i = n; i < zdarzenia.size(); ++i) tony.emplace_back(t, zdarzenia[i].Stan);
    }
    // The 1000 ms run from the end of one tone to the start of the next: 1 + 333 = 334, + 1000 =
    // 1334, + 333 = 1667, and so on to 3000.
    EXPECT_EQ(tony, (std::vector<std::pair<int32_t, bool>>{
                        {1, true}, {334, false}, {1334, true}, {1667, false}, {2667, true}, {3000, false}}));
}

TEST_F(TelDGTTest, TheFarEndLeavingARingingLineMakesItMissed) {
    // The far end must first be present, so that the later false is a departure and not a repeat
    // of the same state.
    tel->SetLineRemoteActive(0, true);
    tel->SetLineRemoteKey(0, true);
    tel->SetLineRemoteActive(0, false);
    EXPECT_TRUE(m.LineList().ObjByID(0)->Missed);
    EXPECT_EQ(m.MissedCount, 1);
    EXPECT_EQ(Linii(0).State, 5);
    // The far end leaving a connected line hangs it up.
    tel->SetLineRemoteActive(1, true);
    m.KeyPressed(Linii(1));
    EXPECT_TRUE(m.CodeTimeline().IsEmpty()) << "the far end is there: no call signal";
    tel->SetLineRemoteActive(1, false);
    EXPECT_FALSE(tel->LineConnected(1));
    // Unknown ids are ignored.
    tel->SetLineRemoteKey(9, true);
    EXPECT_FALSE(tel->LineRemoteKey(9));
}

TEST_F(TelDGTTest, DisablingReleasesTheLineReportingTheToneFirstAndTheRingFollowsTheLines) {
    int32_t dzwonek = 0;
    // The hook is global and holds a reference to a local variable, so it has to be cleared before
    // the test returns.
    SoundPlayHook = [&dzwonek](const std::string&, int32_t, const void*, bool On) { dzwonek += On ? 1 : -1; };
    m.RingSound = 3;
    tel->SetEnabled(true);
    tel->SetLineRemoteKey(0, true);
    EXPECT_TRUE(m.RingOn());
    m.KeyPressed(Linii(1));
    EXPECT_FALSE(m.RingOn());
    // Puts the call tone on, so that disabling has a tone to end and report before the
    // disconnection.
    Krok(1);
    zdarzenia.clear();
    tel->SetEnabled(false);
    EXPECT_EQ(zdarzenia, (std::vector<TZdarzenie>{{"ton", 1, false}, {"pol", 1, false}}));
    EXPECT_TRUE(m.RingOn());
    EXPECT_EQ(dzwonek, 1);
    SoundPlayHook = nullptr;
}

TEST_F(TelDGTTest, KeysBlinkByPhase) {
    tel->SetLineRemoteKey(0, true);
    std::vector<bool> swieci;
    for (int i = 0; i < 8; ++i) {
        Krok(400);
        swieci.push_back(Linii(0).Lit);
    }
    // Each 400 ms step flips the light, and the first sample falls in the dark phase.
    EXPECT_EQ(swieci, (std::vector<bool>{false, true, false, true, false, true, false, true}));
}

TEST(TelDGTKeyRect, KeysShareTheAreaAndTheRemainderGoesToTheMargins) {
    // 100 wide, 3 columns, margins 10, gaps 10: (100 - 20 - 20) div 3 = 20.
    const TObszarTel a{0, 0, 100, 50};
    EXPECT_EQ(TSimMdTelDGTBase::KeyRect(0, 0, 3, 1, a, 10, 10, 10, 10, 10, 10, 0, 0, 1.0, 1.0),
              (TObszarTel{10, 10, 20, 30}));
    // 101 wide: d = -1, the left margin grows by 0, the right by 1.
    EXPECT_EQ(TSimMdTelDGTBase::KeyRect(2, 0, 3, 1, {0, 0, 101, 50}, 10, 10, 10, 10, 10, 10, 0, 0, 1.0, 1.0).Lewo,
              70);
    // Scaled by 2 from the origin.
    EXPECT_EQ(TSimMdTelDGTBase::KeyRect(0, 0, 1, 1, {10, 0, 40, 20}, 0, 0, 0, 0, 0, 0, 0, 0, 2.0, 1.0),
              (TObszarTel{20, 0, 80, 20}));
    // An area without width gives the empty rectangle.
    EXPECT_EQ(TSimMdTelDGTBase::KeyRect(0, 0, 1, 1, {0, 0, 0, 20}, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0), TObszarTel{});
}

TEST_F(TelDGTTest, TheStateRoundTripsChecksItsCountsAndIsLeftOutWhenNotSaved) {
    tel->SetLineRemoteKey(0, true);
    m.KeyPressed(Linii(1));
    // Half of the call tone is still to come, so the saved state holds a running timeline as well
    // as a connected and a ringing line.
    Krok(500);
    TMemoryStream s;
    m.SaveState(s);
    TSimMdTelDGTBase n;
    n.CfgLines = m.CfgLines;
    n.LoadData();
    s.SetPosition(0);
    n.LoadState(s, 0);
    // The reader must consume exactly what the writer wrote; a field added to only one side would
    // show here.
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_TRUE(n.LineConnected(1));
    EXPECT_TRUE(n.LineList().ObjByID(0)->Ringing);
    EXPECT_FALSE(n.CodeTimeline().IsEmpty());

    TSimMdTelDGTBase o;
    o.CfgLines = {"line 0 0 A a"};
    o.LoadData();
    s.SetPosition(0);
    // The state was saved with three lines and this module has one. The load throws and leaves its
    // line unconnected.
    EXPECT_THROW(o.LoadState(s, 0), EORVAError);
    EXPECT_FALSE(o.LineConnected(0));

    TSimMdTelDGTBase p;
    p.SetAttr("save", "0");
    p.CfgLines = m.CfgLines;
    p.LoadData();
    TMemoryStream pusty;
    p.SaveState(pusty);
    EXPECT_EQ(pusty.Size(), 0);
}

// Points the global application folder at the build's data and puts the old value back for other
// tests. The modules are created in the test bodies, after SetUp, so their constructors already
// see this folder.
class TelDGTETest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = GFolderApp;
        GFolderApp = std::string(ORVA_BUILD_DATA) + "/app";
    }
    void TearDown() override { GFolderApp = folder; }
    std::string folder;
};

TEST_F(TelDGTETest, TheFaceAddsItsFixedKeysWithTheirTexts) {
    TSimMdTelDGTE m;
    int32_t grupy = 0;
    int32_t aktywne = 0;
    // Counted before LoadData, so these keys come from the constructor alone.
    for (TDGTButton* k : m.Buttons()) {
        grupy += k->Kind == dkGroup;
        aktywne += k->Active;
    }
    EXPECT_EQ(grupy, 8);
    // The seven group keys, the release key and the dark-mode key.
    EXPECT_EQ(aktywne, 9);
    TDGTButton* pierwsza = m.Buttons().ObjByID(0);
    ASSERT_NE(pierwsza, nullptr);
    EXPECT_EQ(pierwsza->Caption, (TOUArrayOfString{"", GetTextNoParams("DGT.DepOdd", false), "_"}));
    // Without this check a missing text would pass, since both sides of the comparison above would
    // be empty.
    EXPECT_FALSE(pierwsza->Caption[1].empty());
    EXPECT_EQ(pierwsza->Code, "d_");
    m.CfgLines = {"line 0 0 LO Olszanka"};
    m.SetAttr("title", "Dyżurny ruchu Jr");
    m.LoadData();
    // Only the opening words of the title are replaced by the text resource; the rest, " Jr", is
    // kept.
    EXPECT_EQ(m.Title, GetTextNoParams("DGT.SignalMaster", false) + " Jr");
}

TEST_F(TelDGTETest, TheLayoutIsCompactBelow800AndHidesWhatHasNoRoom) {
    TSimMdTelDGTE m;
    m.CfgLines = {"line 0 0 LO Olszanka"};
    m.LoadData();
    TDGTButton* zwolnij = nullptr;
    TDGTButton* klawiatura = nullptr;
    TDGTButton* grupa = nullptr;
    for (TDGTButton* k : m.Buttons()) {
        if (k->Kind == dkRelease) zwolnij = k;
        if (k->Kind == dkKeypad && k->Caption == TOUArrayOfString{"5"}) klawiatura = k;
        if (k->Kind == dkGroup && k->Col == 0) grupa = k;
    }
    ASSERT_TRUE(zwolnij && klawiatura && grupa);
    m.LayOut(*klawiatura, 1280, 1024);
    m.LayOut(*zwolnij, 1280, 1024);
    m.LayOut(*grupa, 1280, 1024);
    EXPECT_GT(klawiatura->Rect.Szer, 0);
    EXPECT_LT(zwolnij->Rect.Gora, 674);
    // (920 - 20 - 70) div 8 = 103 wide; the 6 pixels left over widen the
    // margins by 3 each.
    EXPECT_EQ(grupa->Rect.Lewo, 373);
    // 799 is the widest window that still gets the compact layout. The keypad has no room there
    // and gets an empty rectangle.
    m.LayOut(*klawiatura, 799, 600);
    m.LayOut(*zwolnij, 799, 600);
    m.LayOut(*grupa, 799, 600);
    EXPECT_EQ(klawiatura->Rect, TObszarTel{});
    // Below the group keys' band.
    EXPECT_GT(zwolnij->Rect.Gora, grupa->Rect.Gora + grupa->Rect.Wys);
    // Turning this attribute off hides the group keys even at the full size, where they were just
    // laid out.
    m.SetAttr("syg", "0");
    m.LayOut(*grupa, 1280, 1024);
    EXPECT_EQ(grupa->Rect, TObszarTel{});
}

TEST_F(TelDGTETest, TheDisplayTellsTheCallsDurationAndTheDate) {
    TSimMdTelDGTE m;
    double t = EncodeDate(2025, 1, 15) + 0.5;
    m.Czas = [&t] { return t; };
    m.CfgLines = {"line 0 0 LO Olszanka"};
    m.LoadData();
    EXPECT_EQ(m.StatusText(), GetTextNoParams("DGT.Standby", false));
    for (TDGTButton* k : m.Buttons()) {
        if (k->Kind == dkLine && k->Line != nullptr) m.KeyPressed(*k);
    }
    // In the first second the duration is still empty, which leaves the trailing blank.
    EXPECT_EQ(m.StatusText(), GetTextNoParams("DGT.Call", false) + " ");
    t += 65.0 / 86400;
    // The clock moved by 65 s without an Update, so the text is worked out from the clock when it
    // is asked for: 65 s is 01:05.
    EXPECT_EQ(m.StatusText(), GetTextNoParams("DGT.Call", false) + " 01:05");
    EXPECT_EQ(m.DateText(), "15 stycznia 2025, środa 12:01:05");
}

}  // namespace tel_dgt_test
