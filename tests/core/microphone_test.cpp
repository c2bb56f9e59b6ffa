/*
 * Drives the wave recorder with a fake capture system and a fake clock, so that the tests decide
 * which samples arrive and when time passes. A recorder opens its device on construction,
 * StartBuffer begins a block, repeated PollBuffer calls move samples from the device into it until
 * it is done or overdue, and GetSamples hands them out. The fake device, the system and the
 * fixture share one FakeMic, through which samples are fed in and calls on the device are
 * observed.
 */
#include "core/microphone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace microphone_test {

namespace {

// What the fake device did and what it holds to be read.
struct FakeMic {
    // Samples waiting to be read, oldest at the front.
    std::deque<int16_t> ring;
    bool started = false;
    int resets = 0;
    bool closed = false;
};

class FakeDevice : public TNXWRCaptureDevice {
public:
    // The state is shared, not owned by the device alone, so a test can still read it after the
    // recorder has destroyed the device.
    explicit FakeDevice(std::shared_ptr<FakeMic> mic) : mic_(std::move(mic)) {}
    ~FakeDevice() override { mic_->closed = true; }
    // A copy would mark the microphone as closed when it is destroyed, while the original is still
    // in use.
    FakeDevice(const FakeDevice&) = delete;
    FakeDevice& operator=(const FakeDevice&) = delete;

    void Start() override { mic_->started = true; }
    // Stops the recording and throws away what was not yet read.
    void Reset() override
    {
        ++mic_->resets;
        mic_->started = false;
        mic_->ring.clear();
    }
    int32_t Available() override { return static_cast<int32_t>(mic_->ring.size()); }
    void Read(int16_t* Target, int32_t Count) override
    {
        // Reading more than is available would take from an empty queue. ASSERT leaves only this
        // function, which it can do because the return type is void.
        ASSERT_LE(Count, Available());
        for (int32_t i = 0; i < Count; ++i) {
            Target[i] = mic_->ring.front();
            mic_->ring.pop_front();
        }
    }

private:
    std::shared_ptr<FakeMic> mic_;
};

class FakeSystem : public TNXWRCaptureSystem {
public:
    TOUArrayOfString DeviceNames() override { return names; }
    std::unique_ptr<TNXWRCaptureDevice> Open(const std::string& Name, int32_t SampleRate) override
    {
        // Noted before the refusal, so failed attempts to open are counted too.
        opened.push_back(Name + "@" + std::to_string(SampleRate));
        if (refuse)
            return nullptr;
        // Each device opened here works on the same FakeMic, so its samples and counters carry
        // over from one recorder to the next within a test.
        return std::make_unique<FakeDevice>(mic);
    }

    // The order matters: the first name contains the third, which lets a test tell an exact match
    // from the first partial one.
    TOUArrayOfString names = {"Mikrofon (USB)", "Line In", "Mikrofon"};
    bool refuse = false;
    std::vector<std::string> opened;
    std::shared_ptr<FakeMic> mic = std::make_shared<FakeMic>();
};

class MicrophoneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock function is global and the replacement captures this fixture, so TearDown must
        // put the old one back before the fixture is destroyed.
        savedTick_ = NXWRTickFunc;
        NXWRTickFunc = [this] { return now_; };
        NXWRSetCaptureSystem(fake_);
    }
    void TearDown() override
    {
        NXWRSetCaptureSystem(nullptr);
        NXWRTickFunc = savedTick_;
    }
    void Push(std::initializer_list<int16_t> samples)
    {
        fake_->mic->ring.insert(fake_->mic->ring.end(), samples);
    }

    std::shared_ptr<FakeSystem> fake_ = std::make_shared<FakeSystem>();
    int64_t now_ = 500000;

private:
    std::function<int64_t()> savedTick_;
};

// An exact match anywhere in the list is preferred, then the first name containing the text if
// partial matches are allowed, then the default. The default is returned unchecked: 7 comes back
// although there are three devices.
TEST_F(MicrophoneTest, FindDeviceByNameThenPartThenDefault)
{
    struct Case {
        TOUArrayOfString names;
        std::string name;
        bool partial;
        int32_t def;
        int32_t expected;
    };
    // A copy, since the loop overwrites the names of the fake.
    const TOUArrayOfString names = fake_->names;
    const Case cases[] = {
        {names, "Mikrofon", true, 7, 2},  // equal beats an earlier partial match
        {names, "Mikro", true, 7, 0},
        {names, "Mikro", false, 7, 7},
        {names, "mikro", true, 7, 7},  // case-sensitive
        {names, "In", true, -1, 1},
        {names, "", true, 5, 5},  // the empty text is contained in no name
        {names, "", false, 5, 5},
        {{"Line In", ""}, "", true, 5, 1},  // but equals an empty name
        {{}, "Mikrofon", true, 3, 3},
    };
    for (const Case& c : cases) {
        fake_->names = c.names;
        EXPECT_EQ(NXWRFindDevice(c.name, c.partial, c.def), c.expected) << c.name << " " << c.partial;
    }
    fake_->names = names;
    EXPECT_EQ(NXWRGetDeviceNames(), names);
}

TEST_F(MicrophoneTest, OpensTheDeviceByIndexAndStartsIt)
{
    {
        TNXWaveRecorder rec(-1, 44100);
        EXPECT_EQ(rec.OpenResult, NXWROpenOK);
        EXPECT_TRUE(fake_->mic->started);
        EXPECT_EQ(rec.State, NXWRIdle);
        EXPECT_TRUE(rec.GetSamples().empty());
    }
    // One reset in all, so opening makes none.
    EXPECT_EQ(fake_->mic->resets, 1) << "closing resets the device";
    EXPECT_TRUE(fake_->mic->closed);
    TNXWaveRecorder rec(1, 8000);
    EXPECT_EQ(rec.OpenResult, NXWROpenOK);
    // Index -1 asks for the device with an empty name, while 1 is translated into the second name
    // of the list.
    EXPECT_EQ(fake_->opened, (std::vector<std::string>{"@44100", "Line In@8000"}));
}

// A bad index or rate is found before the system is asked, hence no opens. With three devices 3 is
// the first index past the end, and -1 is the only negative one accepted. Waiting samples make no
// difference to a recorder without a device.
TEST_F(MicrophoneTest, DeviceThatDoesNotOpenRefusesBlocks)
{
    struct Case {
        int32_t index;
        int32_t rate;
        bool refuse;
        int32_t result;
        size_t opens;
    };
    const Case cases[] = {
        {0, 8000, true, NXWROpenFailed, 1},
        {-1, 8000, true, NXWROpenFailed, 1},
        {3, 8000, false, NXWRBadDevice, 0},
        {-2, 8000, false, NXWRBadDevice, 0},
        {0, 0, false, NXWRBadFormat, 0},
    };
    for (const Case& c : cases) {
        fake_->refuse = c.refuse;
        fake_->opened.clear();
        TNXWaveRecorder rec(c.index, c.rate);
        EXPECT_EQ(rec.OpenResult, c.result) << c.index;
        EXPECT_EQ(fake_->opened.size(), c.opens) << c.index;
        EXPECT_FALSE(rec.Handle);
        Push({1, 2, 3});
        EXPECT_FALSE(rec.StartBuffer(2));
        EXPECT_EQ(rec.PollBuffer(), NXWRIdle);
        EXPECT_TRUE(rec.GetSamples().empty());
    }
}

TEST_F(MicrophoneTest, BlockMustBeDoneByItsDeadline)
{
    struct Case {
        int32_t rate;
        int32_t n;
        int64_t allowed;  // duration plus ten times it, at most 1000 ms more
    };
    // For 1024 samples at 44100 Hz the duration is 23.2 ms, rounded to 23, and ten times that is
    // 230, so 253 ms are allowed. For 5000 ms the addition is capped at 1000. Halves go to the
    // even number: 1.5 and 2.5 both give 2, and 0.5 gives 0.
    const Case cases[] = {
        {44100, 1024, 23 + 230}, {44100, 44100, 1000 + 1000}, {8000, 12, 2 + 20},  // 1.5 ms rounds to 2
        {8000, 20, 2 + 20},                                                      // 2.5 ms rounds to 2
        {8000, 4, 0},                                                            // 0.5 ms rounds to 0
        {1000, 5000, 5000 + 1000},
    };
    for (const Case& c : cases) {
        TNXWaveRecorder rec(-1, c.rate);
        ASSERT_TRUE(rec.StartBuffer(c.n));
        EXPECT_EQ(rec.Deadline, now_ + c.allowed) << c.rate << " " << c.n;
        // No samples are fed in, so time alone ends the block. The deadline itself still counts as
        // in time, and one millisecond later does not.
        now_ += c.allowed;
        EXPECT_EQ(rec.PollBuffer(), NXWRRecording) << "at the deadline itself";
        now_ += 1;
        EXPECT_EQ(rec.PollBuffer(), NXWRTimedOut);
        EXPECT_EQ(rec.PollBuffer(), NXWRIdle) << "a time-out is reported once";
    }
}

TEST_F(MicrophoneTest, BlockCollectsFreshSamplesUntilDone)
{
    TNXWaveRecorder rec(-1, 8000);
    Push({9, 9, 9});  // recorded before the block: not part of it
    ASSERT_TRUE(rec.StartBuffer(4));
    EXPECT_EQ(rec.PollBuffer(), NXWRRecording);
    Push({1, -2});
    EXPECT_EQ(rec.PollBuffer(), NXWRRecording);
    EXPECT_TRUE(rec.GetSamples().empty()) << "nothing while the block runs";

    const int64_t deadline = rec.Deadline;
    EXPECT_FALSE(rec.StartBuffer(10)) << "a block is running";
    EXPECT_EQ(rec.Deadline, deadline);
    // The refused request for 10 samples must not resize the buffer of the running block.
    EXPECT_EQ(rec.Samples.size(), 4u);

    // Two samples are still needed and three arrive, so the block takes 3 and 32767 and leaves
    // -32768 in the device.
    Push({3, 32767, -32768});
    EXPECT_EQ(rec.PollBuffer(), NXWRDone);
    EXPECT_EQ(rec.PollBuffer(), NXWRDone) << "done stays until the samples are taken";
    EXPECT_EQ(rec.GetSamples(), (TNXWRDataArray{1, -2, 3, 32767}));
    // Taking the samples is what moves the recorder from done to idle.
    EXPECT_EQ(rec.State, NXWRIdle);
    EXPECT_EQ(rec.GetSamples(), (TNXWRDataArray{1, -2, 3, 32767})) << "the last block stays";

    // The sample left over belongs to no block.
    ASSERT_TRUE(rec.StartBuffer(2));
    Push({5, 6});
    EXPECT_EQ(rec.PollBuffer(), NXWRDone);
    EXPECT_EQ(rec.GetSamples(), (TNXWRDataArray{5, 6}));
}

TEST_F(MicrophoneTest, TimedOutBlockKeepsWhatCameAndAllowsANewOne)
{
    TNXWaveRecorder rec(-1, 1000);
    ASSERT_TRUE(rec.StartBuffer(4));  // 4 ms, due within 44 ms
    Push({7, 8});
    // One past the limit of 4 + 40 ms. The poll below is the first since the samples came, so it
    // collects them before it reports the time-out, and the places not filled read as 0.
    now_ += 45;
    EXPECT_EQ(rec.PollBuffer(), NXWRTimedOut);
    EXPECT_EQ(rec.State, NXWRIdle);
    EXPECT_EQ(rec.GetSamples(), (TNXWRDataArray{7, 8, 0, 0}));
    EXPECT_TRUE(rec.StartBuffer(1));
    Push({4});
    EXPECT_EQ(rec.PollBuffer(), NXWRDone);
    EXPECT_EQ(rec.GetSamples(), (TNXWRDataArray{4}));
}

// A count of zero or less is refused and leaves the recorder idle, ready for a proper block.
TEST_F(MicrophoneTest, BlockOfNoSamplesIsRefused)
{
    TNXWaveRecorder rec(-1, 8000);
    EXPECT_FALSE(rec.StartBuffer(0));
    EXPECT_FALSE(rec.StartBuffer(-5));
    EXPECT_EQ(rec.State, NXWRIdle);
}

// Runs without the fixture, on the program's own capture system, so the number of devices depends
// on the machine. The index is taken relative to that number and lies past the end even where
// there is no device.
TEST(MicrophoneOpenALTest, IndexPastTheDevicesDoesNotOpen)
{
    NXWRSetCaptureSystem(nullptr);
    const auto count = static_cast<int32_t>(NXWRGetDeviceNames().size());
    TNXWaveRecorder rec(count + 2, 8000);
    EXPECT_EQ(rec.OpenResult, NXWRBadDevice);
    EXPECT_FALSE(rec.StartBuffer(10));
    EXPECT_TRUE(rec.GetSamples().empty());
}

}  // namespace

}  // namespace microphone_test
