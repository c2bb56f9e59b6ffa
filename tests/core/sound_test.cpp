/*
 * Tests the sound unit against a real OpenAL device, from picking a device name to loading,
 * playing and mixing sounds. A loaded sound gets an index in WLSounds and, while one is free, a
 * source from the fixed pool in WLSources; the two lists refer to each other through SourceIdx and
 * SoundIdx. Playing may move a source from one sound to another, and which one moves depends on
 * its state and StartTick. The fixture replaces the clock with now_, so the tests set every start
 * time themselves. All of this state is global, which is why each test opens the unit in SetUp and
 * closes it in TearDown.
 */
#include "core/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/wav_bytes.h"

namespace sound_test {

namespace {

using Bytes = TOUArrayOfByte;

// Asks OpenAL itself instead of the unit's own records, so a test sees what the source really
// does.
ALint SourceState(const TWLSource& src)
{
    ALint state = 0;
    alGetSourcei(src.ID, AL_SOURCE_STATE, &state);
    return state;
}

// The start value of -1 is one that neither gain nor pitch takes, so a query that writes nothing
// can't pass for a good result.
float SourceFloat(const TWLSource& src, ALenum param)
{
    ALfloat v = -1.0f;
    alGetSourcef(src.ID, param, &v);
    return v;
}

// The index is not checked. A SourceIdx or sound index of -1 would turn into a huge size_t, so a
// test must rule it out before it comes here or to Src.
TWLSound& Snd(int32_t i)
{
    return (*WLSounds)[static_cast<size_t>(i)];
}

TWLSource& Src(int32_t i)
{
    return (*WLSources)[static_cast<size_t>(i)];
}

// Indexes of the sources that hold the sound.
std::vector<int32_t> Holders(int32_t sound)
{
    std::vector<int32_t> r;
    // Walking the pool upwards gives the indexes in ascending order, so two results can be
    // compared directly. A source that has stopped still counts as long as its SoundIdx names the
    // sound.
    for (int32_t i = 0; i < WLSourceCount; ++i)
        if (Src(i).SoundIdx == sound)
            r.push_back(i);
    return r;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedTick_ = WLTickFunc;
        savedOpen_ = WLOpenDevice;
        // The clock captures the fixture object, so TearDown must put the old function back before
        // the object is destroyed.
        WLTickFunc = [this] { return now_; };
        // WLVolume outlives WLDone, so it is set here to keep the expected gains independent of
        // whatever ran before.
        WLVolume = 1.0f;
        WLInit("");
        // A fatal failure in SetUp skips the test body, so the tests may dereference WLSources
        // without asking again.
        ASSERT_TRUE(WLSources);
    }

    void TearDown() override
    {
        // Closing also works when the test has already closed the unit or failed to open it, as
        // the test without a device shows.
        WLDone();
        WLTickFunc = savedTick_;
        WLOpenDevice = savedOpen_;
        WLVolume = 1.0f;
    }

    // A sound of a minute, so a started one keeps playing for the whole test.
    static int32_t Load(const std::string& name, bool loop, bool poly, float gain = 1.0f, float pitch = 1.0f)
    {
        // At one channel, 8 bits and 4000 samples a second, a second takes 4000 bytes, so 4000 *
        // 60 bytes last 60 seconds.
        TMemoryStream s(MakeWav(1, 8, 4000, 4000 * 60));
        return WLLoadSound(s, name, loop, poly, gain, pitch);
    }

    // The clock stays at the given tick afterwards. Calls such as PlayAt(now_ + 500, ...)
    // therefore count from the previous play, not from the start of the test.
    void PlayAt(int64_t tick, int32_t index, const void* requester = nullptr)
    {
        now_ = tick;
        WLPlayIdx(index, requester);
    }

    // An unused source has StartTick 0. Beginning far above that keeps a first play well clear of
    // the 50-tick restart limit.
    int64_t now_ = 1000000;

private:
    std::function<int64_t()> savedTick_;
    std::function<ALCdevice*(const std::string&)> savedOpen_;
};

// ---- Device names ----

TEST(SoundDeviceNamesTest, SplitsTheNulSeparatedList)
{
    EXPECT_TRUE(WLSplitDeviceNames(nullptr).empty());
    EXPECT_TRUE(WLSplitDeviceNames(std::string(1, '\0').c_str()).empty());
    // The length has to be given, because the constructor would otherwise stop at the first NUL.
    // It adds up as 11 + 1 + 13 + 2 + 7 = 34, and the double NUL after the second name ends the
    // list before "ignored".
    const std::string list("OpenAL Soft\0USB Audio (2)\0\0ignored", 34);
    EXPECT_EQ(WLSplitDeviceNames(list.c_str()), (TOUArrayOfString{"OpenAL Soft", "USB Audio (2)"}));
}

struct PickCase {
    std::string wanted;
    TOUArrayOfString names;
    std::string expected;
};

TEST(SoundDeviceNamesTest, PicksExactThenContainedThenContainedIgnoringCase)
{
    const TOUArrayOfString names = {"OpenAL on Speakers", "Headphones (USB)", "speakers extra", "Głośniki HDMI"};
    // The order of the names makes the ranking visible: "speakers" matches the first name when
    // case is ignored, yet the later "speakers extra" wins because it contains the exact text. The
    // Polish name shows that ignoring case reaches beyond ASCII letters. An empty wish picks
    // nothing, although an empty string is contained in every name.
    const PickCase cases[] = {
        {"", names, ""},
        {"Headphones (USB)", names, "Headphones (USB)"},
        {"Speakers", names, "OpenAL on Speakers"},
        {"speakers", names, "speakers extra"},  // contained beats contained ignoring case
        {"HEADPHONES", names, "Headphones (USB)"},
        {"GŁOŚNIKI", names, "Głośniki HDMI"},
        {"Mikrofon", names, ""},
        {"USB Audio", {"USB Audio 2", "USB Audio"}, "USB Audio"},  // equal beats contained
        {"x", {}, ""},
    };
    for (const PickCase& c : cases)
        EXPECT_EQ(WLPickDeviceName(c.wanted, c.names), c.expected) << c.wanted;
}

TEST(SoundDeviceNamesTest, FindsTheDevicesOfTheSystem)
{
    const TOUArrayOfString names = WLGetDeviceNames();
    ASSERT_FALSE(names.empty()) << "OpenAL lists no output device; run with ALSOFT_DRIVERS=null";
    // Each listed name must find itself, even if it is also part of a longer name, since an equal
    // name wins over a containing one.
    for (const std::string& n : names)
        EXPECT_EQ(WLFindDeviceName(n), n);
    EXPECT_EQ(WLFindDeviceName(""), "");
}

// ---- Opening and closing ----

TEST_F(SoundTest, InitOpensThePoolAndTheListener)
{
    ASSERT_EQ(WLSources->size(), 24u);
    EXPECT_TRUE(WLSounds && WLSounds->empty());
    std::vector<ALuint> ids;
    for (const TWLSource& src : *WLSources) {
        EXPECT_EQ(alIsSource(src.ID), AL_TRUE);
        EXPECT_EQ(src.SoundIdx, -1);
        EXPECT_EQ(src.StartTick, 0);
        EXPECT_EQ(SourceState(src), AL_INITIAL);
        for (ALenum p : {AL_POSITION, AL_VELOCITY}) {
            // The nines make sure that zeros were really read from OpenAL.
            ALfloat v[3] = {9, 9, 9};
            alGetSourcefv(src.ID, p, v);
            // A sum of squares is zero only when all three components are zero.
            EXPECT_EQ(v[0] * v[0] + v[1] * v[1] + v[2] * v[2], 0.0f);
        }
        ids.push_back(src.ID);
    }
    ALfloat orientation[6] = {};
    alGetListenerfv(AL_ORIENTATION, orientation);
    // The first three numbers are the direction the listener faces, along negative Z, and the last
    // three point up along Y.
    EXPECT_EQ(std::vector<ALfloat>(orientation, orientation + 6), (std::vector<ALfloat>{0, 0, -1, 0, 1, 0}));

    WLInit("");  // already open: nothing changes
    // Unchanged IDs show that the second WLInit neither closed the device nor made a new pool.
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ((*WLSources)[i].ID, ids[i]);

    WLDone();
    EXPECT_FALSE(WLSources);
    EXPECT_FALSE(WLSounds);
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    WLInit("no such device");  // an unknown name opens the default device
    EXPECT_TRUE(WLSources);
}

TEST_F(SoundTest, InitWithoutADeviceRaisesAndTheUnitStaysSilent)
{
    // SetUp has already opened the unit, and WLInit on an open unit does nothing, so it must be
    // closed before the failing opener can be reached.
    WLDone();
    WLOpenDevice = [](const std::string&) -> ALCdevice* { return nullptr; };
    try {
        WLInit("");
        FAIL() << "no error";
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()), "NXWaveList.WLInit: nie można otworzyć domyślnego urządzenia wyjścia dźwięku");
    }
    EXPECT_FALSE(WLSources);
    EXPECT_FALSE(WLSounds);
    EXPECT_EQ(alcGetCurrentContext(), nullptr);

    TMemoryStream wav(MakeWav(1, 8, 8000, 8));
    EXPECT_EQ(WLLoadSound(wav, "bell", false, false, 1, 1), -1);
    // With the unit closed, loading gives -1 before it touches the stream, so the caller's
    // position is kept.
    EXPECT_EQ(wav.Position(), 0);
    EXPECT_EQ(WLIndexOfSound("bell"), -1);
    WLPlay("bell", nullptr);
    WLSetOnIdx(0, true, nullptr);
    WLSetOnIdx(0, false, nullptr);
    WLSetGain(0, 0.5f);
    WLSetPitch(0, 2.0f);
    WLSetVolume(0.25f);
    // The volume is stored even without a device, while the play, gain and pitch calls above
    // simply return.
    EXPECT_EQ(WLVolume, 0.25f);
    WLDone();
    EXPECT_FALSE(WLSources);
}

// ---- Loading ----

struct FormatCase {
    uint16_t channels;
    uint16_t bits;
    uint32_t rate;
    uint32_t bytes;
};

TEST_F(SoundTest, LoadFillsABufferAndBindsTheNextFreeSource)
{
    const FormatCase cases[] = {{1, 8, 8000, 100}, {1, 16, 22050, 200}, {2, 8, 11025, 300}, {2, 16, 44100, 400}};
    // The counter serves as the expected index of both the sound and its source, which holds
    // because the unit starts empty and sources are bound in pool order.
    for (int32_t i = 0; i < 4; ++i) {
        const FormatCase& c = cases[i];
        TMemoryStream s(MakeWav(c.channels, c.bits, c.rate, c.bytes));
        const std::string name = "s" + std::to_string(i);
        // Every sound asks to be polyphonic, but looping overrides that, so only the sounds with
        // an even index end up with Poly set.
        ASSERT_EQ(WLLoadSound(s, name, i % 2 == 1, true, 0.5f, 1.5f), i);
        const TWLSound& snd = Snd(i);
        ALint v = 0;
        alGetBufferi(snd.Buffer, AL_CHANNELS, &v);
        EXPECT_EQ(v, c.channels);
        alGetBufferi(snd.Buffer, AL_BITS, &v);
        EXPECT_EQ(v, c.bits);
        alGetBufferi(snd.Buffer, AL_FREQUENCY, &v);
        EXPECT_EQ(v, static_cast<ALint>(c.rate));
        alGetBufferi(snd.Buffer, AL_SIZE, &v);
        EXPECT_EQ(v, static_cast<ALint>(c.bytes));

        EXPECT_EQ(snd.Name, name);
        EXPECT_EQ(snd.Loop, i % 2 == 1);
        EXPECT_EQ(snd.Poly, i % 2 == 0) << "a looping sound is never polyphonic";
        EXPECT_EQ(snd.Gain, 0.5f);
        EXPECT_EQ(snd.Pitch, 1.5f);
        ASSERT_EQ(snd.SourceIdx, i);
        EXPECT_EQ(Src(i).SoundIdx, i);
        alGetSourcei(Src(i).ID, AL_BUFFER, &v);
        EXPECT_EQ(v, static_cast<ALint>(snd.Buffer));
        alGetSourcei(Src(i).ID, AL_LOOPING, &v);
        EXPECT_EQ(v, snd.Loop ? AL_TRUE : AL_FALSE);
        EXPECT_FLOAT_EQ(SourceFloat(Src(i), AL_GAIN), 0.5f);
        EXPECT_FLOAT_EQ(SourceFloat(Src(i), AL_PITCH), 1.5f);
        EXPECT_EQ(WLIndexOfSound(name), i);
    }
    EXPECT_EQ(WLIndexOfSound("S0"), -1) << "names are case-sensitive";
}

TEST_F(SoundTest, SameNameAgainReturnsTheFirstOrRaisesOnOtherKind)
{
    ASSERT_EQ(Load("bell", false, true, 0.5f, 2.0f), 0);

    // These bytes are no valid WAV, so an attempt to parse them would show. A known name is
    // answered from the list first, and the new gain and pitch are ignored.
    TMemoryStream garbage(Bytes{'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'});
    EXPECT_EQ(WLLoadSound(garbage, "bell", false, true, 0.1f, 0.5f), 0);
    EXPECT_EQ(garbage.Position(), 0) << "nothing is read";
    EXPECT_EQ(WLSounds->size(), 1u);
    EXPECT_EQ(Snd(0).Gain, 0.5f);
    EXPECT_EQ(Snd(0).Pitch, 2.0f);

    const std::string msg = "NXWaveList.WLLoadSound: dźwięk bell został zdefiniowany wcześniej z innymi parametrami";
    // The first load was not looping and polyphonic. These are the three other combinations, and
    // each counts as a different kind of sound.
    for (const auto& [loop, poly] : {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
        try {
            WLLoadSound(garbage, "bell", loop, poly, 1, 1);
            ADD_FAILURE() << "loop " << loop << " poly " << poly;
        } catch (const EORVAError& e) {
            EXPECT_EQ(std::string(e.what()), msg);
        }
    }
    EXPECT_EQ(WLSounds->size(), 1u);

    // A looping sound asked again as polyphonic is the same kind.
    ASSERT_EQ(Load("hum", true, false), 1);
    // Looping cancels the polyphonic wish before the kinds are compared, so both requests come out
    // as looping and not polyphonic.
    EXPECT_EQ(Load("hum", true, true), 1);
    // Nameless sounds are never shared.
    EXPECT_EQ(Load("", false, false), 2);
    EXPECT_EQ(Load("", false, false), 3);
}

TEST_F(SoundTest, RefusedWavAddsNoSound)
{
    // Three channels are refused while the stream is read, before a sound is added, so the next
    // load still gets index 0 and source 0.
    TMemoryStream s(MakeWav(3, 16, 8000, 60));
    try {
        WLLoadSound(s, "three", false, false, 1, 1);
        FAIL() << "loaded";
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()), "NXWaveList._LoadWAVStream: brak obsługi plików *.wav z ChannelNumber=3");
    }
    EXPECT_TRUE(WLSounds->empty());
    EXPECT_EQ(WLIndexOfSound("three"), -1);
    EXPECT_EQ(Load("next", false, false), 0);
    EXPECT_EQ(Snd(0).SourceIdx, 0);
}

TEST_F(SoundTest, SourceOfASoundWithoutOneRaises)
{
    // These loads bind the whole pool, one source each, though none of them is playing. Loading
    // takes unbound sources only; taking over a bound one is left to playing.
    for (int32_t i = 0; i < WLSourceCount; ++i)
        Load("s" + std::to_string(i), false, false);
    const int32_t late = Load("late", false, false);
    EXPECT_EQ(Snd(late).SourceIdx, -1) << "loading never takes a bound source";
    EXPECT_EQ(&Snd(0).Source(), &Src(0));
    try {
        Snd(late).Source();
        FAIL() << "no error";
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "NXWaveList TWLSound.Source: brak powiązanego źródła odtwarzania dla dźwięku late");
    }
}

// ---- Playing ----

TEST_F(SoundTest, LoopingSoundSoundsWhileAnyRequesterWantsIt)
{
    const int32_t hum = Load("hum", true, false);
    const TWLSource& src = Src(Snd(hum).SourceIdx);
    // Only the addresses of a and b matter, as two distinct requesters; their values are never
    // read.
    const int a = 0;
    const int b = 0;

    PlayAt(now_, hum, &a);
    EXPECT_EQ(SourceState(src), AL_PLAYING);
    const int64_t started = src.StartTick;
    EXPECT_EQ(started, now_);
    PlayAt(now_ + 500, hum, &b);
    // A new StartTick would mean that the loop had been started again, which would be heard as a
    // jump.
    EXPECT_EQ(src.StartTick, started) << "a second requester changes nothing audible";
    PlayAt(now_ + 500, hum, &a);
    EXPECT_EQ(Snd(hum).Requesters.size(), 2u) << "a requester is listed once";

    // Stopping removes only this requester, and the source stops once the last one is gone. Since
    // a was listed once despite playing twice, a single stop is enough for it.
    WLStopIdx(hum, &a);
    EXPECT_EQ(SourceState(src), AL_PLAYING);
    WLStopIdx(hum, &b);
    EXPECT_EQ(SourceState(src), AL_STOPPED);

    // A null requester is a wish of its own: stopping for a doesn't end it, and stopping with null
    // leaves b's wish in place.
    PlayAt(now_ + 500, hum, nullptr);
    EXPECT_EQ(SourceState(src), AL_PLAYING);
    WLStopIdx(hum, &a);  // not a requester
    EXPECT_EQ(SourceState(src), AL_PLAYING);
    PlayAt(now_ + 500, hum, &b);
    WLStopIdx(hum, nullptr);
    EXPECT_EQ(SourceState(src), AL_PLAYING) << "b still wants it";
    WLStopIdx(hum, &b);
    EXPECT_EQ(SourceState(src), AL_STOPPED);
    EXPECT_FALSE(Snd(hum).ShouldPlay());
}

TEST_F(SoundTest, OneShotIsNotRestartedWithin50Ms)
{
    struct Case {
        bool poly;
        size_t holdersAfterRestart;
    };
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        const int32_t s = Load(c.poly ? "poly" : "mono", false, c.poly);
        const int32_t first = Snd(s).SourceIdx;
        // Each round begins 1000 ticks later, so the limit can't carry over from the play before.
        const int64_t t0 = now_ + 1000;
        PlayAt(t0, s);
        EXPECT_EQ(Src(first).StartTick, t0);
        // At 49 ticks after the start the play is ignored, and at 50 it is accepted. The mono
        // sound then restarts on its own source, while the polyphonic one takes a second source
        // and lets the first play on.
        PlayAt(t0 + 49, s);
        EXPECT_EQ(Src(first).StartTick, t0) << "poly " << c.poly;
        EXPECT_EQ(Holders(s).size(), 1u);
        PlayAt(t0 + 50, s);
        EXPECT_EQ(Holders(s).size(), c.holdersAfterRestart) << "poly " << c.poly;
        const TWLSource& cur = Src(Snd(s).SourceIdx);
        EXPECT_EQ(cur.StartTick, t0 + 50);
        EXPECT_EQ(SourceState(cur), AL_PLAYING);
        EXPECT_EQ(SourceState(Src(first)), AL_PLAYING);
        EXPECT_EQ(Snd(s).SourceIdx == first, !c.poly);
        WLStopIdx(s, nullptr);
        now_ = t0 + 1000;
    }
}

TEST_F(SoundTest, PolyphonicSoundReusesItsOwnSourcesFromFourInstances)
{
    const int32_t p = Load("p", false, true);
    const int64_t t0 = now_;
    for (int i = 0; i < 4; ++i)
        PlayAt(t0 + 100 * i, p);
    // The four starts are 100 ticks apart, so none falls under the restart limit. Loading bound
    // the first source, and the later starts added three free ones.
    const std::vector<int32_t> four = Holders(p);
    ASSERT_EQ(four.size(), 4u);

    // All four busy: the one that started first starts again.
    PlayAt(t0 + 400, p);
    // The pool still has free sources, but four instances are the limit, so the fifth start reuses
    // four[0], which had started at t0.
    EXPECT_EQ(Holders(p), four);
    EXPECT_EQ(Snd(p).SourceIdx, four[0]);
    EXPECT_EQ(Src(four[0]).StartTick, t0 + 400);

    // An idle one of the four is taken before the busy ones.
    alSourceStop(Src(four[2]).ID);
    PlayAt(t0 + 500, p);
    EXPECT_EQ(Holders(p), four);
    // By age alone four[1], started at t0 + 100, would have been next; being idle counts for more
    // than being old.
    EXPECT_EQ(Snd(p).SourceIdx, four[2]);
    EXPECT_EQ(Src(four[2]).StartTick, t0 + 500);
    for (int32_t i : four)
        EXPECT_EQ(SourceState(Src(i)), AL_PLAYING);
}

TEST_F(SoundTest, FullPoolGivesTheOldestOneShotSourceAndSparesLoops)
{
    const int32_t hum = Load("hum", true, false);
    std::vector<int32_t> shots;
    for (int i = 1; i < WLSourceCount; ++i)
        shots.push_back(Load("s" + std::to_string(i), false, false));
    // The loop holds source 0 and the 23 one-shots hold the rest, so x, y and z are loaded without
    // a source.
    const int32_t x = Load("x", false, false);
    const int32_t y = Load("y", false, false);
    const int32_t z = Load("z", false, false);
    ASSERT_EQ(Snd(x).SourceIdx, -1);

    const int64_t t0 = now_;
    PlayAt(t0, hum);  // the loop started first of all
    // Played in reverse, so the last loaded one-shot is the oldest.
    for (size_t i = 0; i < shots.size(); ++i)
        PlayAt(t0 + 100 + 100 * static_cast<int64_t>(i), shots[shots.size() - 1 - i]);
    // The last loaded sound was played first, at t0 + 100, and the first loaded one last, at t0 +
    // 2300. Choosing by load order or pool index would therefore pick the wrong source.
    const int32_t oldestShot = shots.back();
    const int32_t victim = Snd(oldestShot).SourceIdx;

    PlayAt(t0 + 5000, x);
    EXPECT_EQ(Snd(x).SourceIdx, victim);
    EXPECT_EQ(Src(victim).SoundIdx, x);
    // The link must be cut on both sides. Otherwise the old sound would go on controlling a source
    // that now plays x.
    EXPECT_EQ(Snd(oldestShot).SourceIdx, -1);
    EXPECT_EQ(SourceState(Src(victim)), AL_PLAYING);
    EXPECT_EQ(Snd(hum).SourceIdx, 0);
    EXPECT_EQ(SourceState(Src(0)), AL_PLAYING);

    // An idle source is taken before any busy one, though others are older.
    const int32_t stopped = shots[4];
    // This one started at t0 + 1900, so a choice by age would pass it over in favour of shots
    // started from t0 + 200 on.
    const int32_t idle = Snd(stopped).SourceIdx;
    WLStopIdx(stopped, nullptr);
    PlayAt(t0 + 5100, y);
    EXPECT_EQ(Snd(y).SourceIdx, idle);
    EXPECT_EQ(Snd(stopped).SourceIdx, -1);

    // With every one-shot busy, an idle loop's source comes before them.
    WLStopIdx(hum, nullptr);
    PlayAt(t0 + 5200, z);
    EXPECT_EQ(Snd(z).SourceIdx, 0);
    EXPECT_EQ(Snd(hum).SourceIdx, -1);
    // All 24 sources are playing, so each of the three takeovers reached just the source it
    // needed.
    for (const TWLSource& src : *WLSources)
        EXPECT_EQ(SourceState(src), AL_PLAYING);
}

TEST_F(SoundTest, StoppingAOneShotCutsItWhateverTheRequester)
{
    const int32_t mono = Load("mono", false, false);
    const int a = 0;
    const int b = 0;
    PlayAt(now_, mono, &a);
    // The requester differs from the one that played it. For a loop this would change nothing, but
    // a one-shot stops at once.
    WLStopIdx(mono, &b);
    EXPECT_EQ(SourceState(Src(Snd(mono).SourceIdx)), AL_STOPPED);
    EXPECT_TRUE(Snd(mono).Requesters.empty()) << "one-shots keep no requesters";
}

TEST_F(SoundTest, StoppingAPolyphonicSoundStopsEveryInstance)
{
    const int32_t p = Load("p", false, true);
    // With p on source 0, these 22 sounds take sources 1 to 22 and leave source 23 for the second
    // instance of p.
    for (int i = 1; i < WLSourceCount - 1; ++i)
        Load("s" + std::to_string(i), false, false);
    const int64_t t0 = now_;
    PlayAt(t0, p);
    PlayAt(t0 + 100, p);  // second instance on the last free source
    const std::vector<int32_t> two = Holders(p);
    ASSERT_EQ(two.size(), 2u);
    ASSERT_EQ(Snd(p).SourceIdx, two[1]);
    const int32_t x = Load("x", false, false);
    // The sounds were loaded straight after p, so the numbers 1 to 22 are also their sound
    // indexes. Playing them leaves no idle source for x.
    for (int i = 1; i < WLSourceCount - 1; ++i)
        PlayAt(t0 + 200 + i, i);

    // The second instance's source is taken: the sound no longer points at
    // a source, but its first instance still plays.
    Src(two[1]).StartTick = 1;
    // Setting StartTick to 1 makes the second instance the oldest in the pool. Without it the
    // first instance, started at t0, would be the one to go.
    PlayAt(t0 + 1000, x);
    ASSERT_EQ(Snd(x).SourceIdx, two[1]);
    ASSERT_EQ(Snd(p).SourceIdx, -1);
    ASSERT_EQ(SourceState(Src(two[0])), AL_PLAYING);

    // The sound has no SourceIdx to follow here, so the stop has to find the first instance by
    // searching the pool for sources that still hold p.
    WLStopIdx(p, nullptr);
    EXPECT_EQ(SourceState(Src(two[0])), AL_STOPPED);
    EXPECT_EQ(SourceState(Src(two[1])), AL_PLAYING) << "x plays on";
}

TEST_F(SoundTest, NamedCallsAndSwitchesReachTheSound)
{
    const int32_t hum = Load("hum", true, false);
    const int32_t bell = Load("bell", false, false);
    const int a = 0;
    WLSetOn("hum", true, &a);
    EXPECT_EQ(SourceState(Src(Snd(hum).SourceIdx)), AL_PLAYING);
    WLSetOn("hum", false, &a);
    EXPECT_EQ(SourceState(Src(Snd(hum).SourceIdx)), AL_STOPPED);
    WLPlay("bell", nullptr);
    EXPECT_EQ(SourceState(Src(Snd(bell).SourceIdx)), AL_PLAYING);
    WLStop("bell", nullptr);
    EXPECT_EQ(SourceState(Src(Snd(bell).SourceIdx)), AL_STOPPED);
    // Moves past the 50-tick limit, as the bell was last started on the current tick.
    now_ += 100;
    WLSetOnIdx(bell, true, nullptr);
    EXPECT_EQ(SourceState(Src(Snd(bell).SourceIdx)), AL_PLAYING);
    WLSetOnIdx(bell, false, nullptr);
    EXPECT_EQ(SourceState(Src(Snd(bell).SourceIdx)), AL_STOPPED);
}

TEST_F(SoundTest, IndexOutsideTheListDoesNothing)
{
    Load("hum", true, false);
    Load("bell", false, false);
    // Puts the state of every sound and source into one string, so a single comparison shows a
    // change anywhere, including in sounds the call was not aimed at.
    const auto snapshot = [] {
        std::string s;
        for (const TWLSound& snd : *WLSounds)
            s += std::to_string(snd.SourceIdx) + "," + std::to_string(snd.Gain) + "," + std::to_string(snd.Pitch) +
                 "," + std::to_string(snd.OwnOn) + ";";
        for (const TWLSource& src : *WLSources)
            s += std::to_string(src.SoundIdx) + "," + std::to_string(src.StartTick) + "," +
                 std::to_string(SourceState(src)) + ";";
        return s;
    };
    const std::string before = snapshot();
    // With two sounds loaded, 2 is the first index past the end. The gain of 0 and pitch of 3
    // below differ from the loaded values of 1, so a change applied by mistake would show.
    for (int32_t bad : {-1, 2, 1000}) {
        WLPlayIdx(bad, nullptr);
        WLStopIdx(bad, nullptr);
        WLSetOnIdx(bad, true, nullptr);
        WLSetGain(bad, 0.0f);
        WLSetPitch(bad, 3.0f);
    }
    // An unknown name, for which WLIndexOfSound gives -1, is ignored in the same way.
    WLPlay("nothing", nullptr);
    WLSetOn("nothing", true, nullptr);
    EXPECT_EQ(snapshot(), before);
}

// ---- Volume, gain and pitch ----

TEST_F(SoundTest, VolumeGainAndPitchAreClampedAndApplied)
{
    struct Case {
        float volume, gain, pitch;
        float wantVolume, wantGain, wantPitch;
    };
    // NaN fails every ordering comparison, so a plain clamp would let it through. The expected
    // result is the lower limit: 0 for volume and gain, 0.01 for pitch.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {1.5f, 0.5f, 2.0f, 1.0f, 0.5f, 2.0f},
        {0.5f, -0.2f, 0.0f, 0.5f, 0.0f, 0.01f},
        {0.5f, 0.8f, 1.0f, 0.5f, 0.8f, 1.0f},
        {-1.0f, 2.0f, -3.0f, 0.0f, 1.0f, 0.01f},
        {nan, nan, nan, 0.0f, 0.0f, 0.01f},
    };
    const int32_t s = Load("s", false, false);
    const TWLSource& src = Src(Snd(s).SourceIdx);
    for (const Case& c : cases) {
        WLSetVolume(c.volume);
        WLSetGain(s, c.gain);
        WLSetPitch(s, c.pitch);
        EXPECT_EQ(WLVolume, c.wantVolume);
        EXPECT_EQ(Snd(s).Gain, c.wantGain);
        EXPECT_EQ(Snd(s).Pitch, c.wantPitch);
        // The source gets the product of both values after clamping, so the third row gives 0.5 *
        // 0.8 = 0.4. The sound is not playing, so each change reaches its source at once.
        EXPECT_FLOAT_EQ(SourceFloat(src, AL_GAIN), c.wantVolume * c.wantGain);
        EXPECT_FLOAT_EQ(SourceFloat(src, AL_PITCH), c.wantPitch);
    }
}

TEST_F(SoundTest, VolumeScalesEverySoundsOwnGain)
{
    const int32_t a = Load("a", false, false, 0.5f);
    const int32_t b = Load("b", true, false, 1.0f);
    WLSetVolume(0.5f);
    EXPECT_FLOAT_EQ(SourceFloat(Src(Snd(a).SourceIdx), AL_GAIN), 0.25f);
    EXPECT_FLOAT_EQ(SourceFloat(Src(Snd(b).SourceIdx), AL_GAIN), 0.5f);
    // The volume enters only the value sent to OpenAL. The sound's own gain stays 0.5, so repeated
    // volume changes don't add up.
    EXPECT_EQ(Snd(a).Gain, 0.5f);
    // A sound loaded later starts at the master volume too.
    const int32_t c = Load("c", false, false, 0.8f);
    EXPECT_FLOAT_EQ(SourceFloat(Src(Snd(c).SourceIdx), AL_GAIN), 0.4f);
}

TEST_F(SoundTest, ChangeOfABusyPolyphonicSoundWaitsForItsNextStart)
{
    const int32_t p = Load("p", false, true);
    const int32_t own = Snd(p).SourceIdx;
    PlayAt(now_, p);
    WLSetGain(p, 0.3f);
    WLSetPitch(p, 1.7f);
    // The new values are stored in the sound at once, but Pending marks that its source has not
    // received them yet.
    EXPECT_TRUE(Snd(p).Pending);
    EXPECT_EQ(Snd(p).Gain, 0.3f);
    EXPECT_FLOAT_EQ(SourceFloat(Src(own), AL_GAIN), 1.0f) << "the playing instance keeps its gain";

    // Its source is idle at the next start: the sound takes it again and the
    // waiting change applies.
    alSourceStop(Src(own).ID);
    // The source is idle again, so the start reuses it instead of taking another, and the stored
    // gain and pitch are sent before the sound plays.
    PlayAt(now_ + 100, p);
    EXPECT_EQ(Snd(p).SourceIdx, own);
    EXPECT_FALSE(Snd(p).Pending);
    EXPECT_FLOAT_EQ(SourceFloat(Src(own), AL_GAIN), 0.3f);
    EXPECT_FLOAT_EQ(SourceFloat(Src(own), AL_PITCH), 1.7f);

    // Busy again: the next instance goes to a new source with the new gain.
    WLSetGain(p, 0.6f);
    EXPECT_TRUE(Snd(p).Pending);
    PlayAt(now_ + 100, p);
    EXPECT_NE(Snd(p).SourceIdx, own);
    EXPECT_FALSE(Snd(p).Pending);
    EXPECT_FLOAT_EQ(SourceFloat(Src(Snd(p).SourceIdx), AL_GAIN), 0.6f);
    // The older instance still plays with 0.3. Pending was cleared by giving 0.6 to the new source
    // alone.
    EXPECT_FLOAT_EQ(SourceFloat(Src(own), AL_GAIN), 0.3f);
}

}  // namespace

}  // namespace sound_test
