#include "core/microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/sound.h"

std::function<int64_t()> NXWRTickFunc = [] {
    return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count());
};

namespace {

// Reads and drops every sample the device holds.
void DropAvailable(TNXWRCaptureDevice& device)
{
    const int32_t n = device.Available();
    if (n <= 0)
        return;
    std::vector<int16_t> scratch(static_cast<size_t>(n));
    device.Read(scratch.data(), n);
}

class TALCaptureDevice : public TNXWRCaptureDevice {
public:
    explicit TALCaptureDevice(ALCdevice* Device) : device_(Device) {}
    ~TALCaptureDevice() override { alcCaptureCloseDevice(device_); }
    TALCaptureDevice(const TALCaptureDevice&) = delete;
    TALCaptureDevice& operator=(const TALCaptureDevice&) = delete;

    void Start() override { alcCaptureStart(device_); }
    void Reset() override
    {
        alcCaptureStop(device_);
        DropAvailable(*this);
    }
    int32_t Available() override
    {
        ALCint n = 0;
        alcGetIntegerv(device_, ALC_CAPTURE_SAMPLES, 1, &n);
        return std::max<ALCint>(n, 0);
    }
    void Read(int16_t* Target, int32_t Count) override { alcCaptureSamples(device_, Target, Count); }

private:
    ALCdevice* device_;
};

class TALCaptureSystem : public TNXWRCaptureSystem {
public:
    TOUArrayOfString DeviceNames() override
    {
        if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT") != ALC_TRUE)
            return {};
        return WLSplitDeviceNames(alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER));
    }
    std::unique_ptr<TNXWRCaptureDevice> Open(const std::string& Name, int32_t SampleRate) override
    {
        // The ring holds two seconds, so a block survives a slow poller.
        const auto ring = static_cast<ALCsizei>(std::clamp<int64_t>(2 * static_cast<int64_t>(SampleRate), 4096,
                                                                    int64_t{1} << 22));
        ALCdevice* device = alcCaptureOpenDevice(Name.empty() ? nullptr : Name.c_str(),
                                                 static_cast<ALCuint>(SampleRate), AL_FORMAT_MONO16, ring);
        if (device == nullptr)
            return nullptr;
        return std::make_unique<TALCaptureDevice>(device);
    }
};

std::shared_ptr<TNXWRCaptureSystem>& CurrentSystem()
{
    static std::shared_ptr<TNXWRCaptureSystem> system = std::make_shared<TALCaptureSystem>();
    return system;
}

}  // namespace

TNXWRCaptureSystem& NXWRCaptureSystem()
{
    return *CurrentSystem();
}

void NXWRSetCaptureSystem(std::shared_ptr<TNXWRCaptureSystem> System)
{
    CurrentSystem() = System ? std::move(System) : std::make_shared<TALCaptureSystem>();
}

TOUArrayOfString NXWRGetDeviceNames()
{
    return NXWRCaptureSystem().DeviceNames();
}

int32_t NXWRFindDevice(const std::string& Name, bool Partial, int32_t DefaultIndex)
{
    const TOUArrayOfString names = NXWRGetDeviceNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == Name)
            return static_cast<int32_t>(i);
    if (Partial && !Name.empty())
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i].find(Name) != std::string::npos)
                return static_cast<int32_t>(i);
    return DefaultIndex;
}

TNXWaveRecorder::TNXWaveRecorder(int32_t DeviceIndex, int32_t Rate) : SampleRate(Rate)
{
    if (SampleRate < 1) {
        OpenResult = NXWRBadFormat;
        return;
    }
    std::string name;
    if (DeviceIndex != -1) {
        const TOUArrayOfString names = NXWRGetDeviceNames();
        if (DeviceIndex < 0 || DeviceIndex >= static_cast<int32_t>(names.size())) {
            OpenResult = NXWRBadDevice;
            return;
        }
        name = names[static_cast<size_t>(DeviceIndex)];
    }
    Handle = NXWRCaptureSystem().Open(name, SampleRate);
    if (!Handle) {
        OpenResult = NXWROpenFailed;
        return;
    }
    OpenResult = NXWROpenOK;
    Handle->Start();
}

TNXWaveRecorder::~TNXWaveRecorder()
{
    if (Handle)
        Handle->Reset();
}

bool TNXWaveRecorder::StartBuffer(int32_t N)
{
    if (!Handle || State == NXWRRecording || N < 1)
        return false;
    DropAvailable(*Handle);
    Samples.assign(static_cast<size_t>(N), 0);
    Recorded = 0;
    const auto d = static_cast<int64_t>(std::nearbyint(static_cast<double>(N) * 1000.0 / SampleRate));
    Deadline = NXWRTickFunc() + d + std::min<int64_t>(10 * d, 1000);
    State = NXWRRecording;
    return true;
}

void TNXWaveRecorder::Drain()
{
    const int32_t want = static_cast<int32_t>(Samples.size()) - Recorded;
    const int32_t n = std::min(Handle->Available(), want);
    if (n <= 0)
        return;
    Handle->Read(Samples.data() + Recorded, n);
    Recorded += n;
}

int32_t TNXWaveRecorder::PollBuffer()
{
    if (State == NXWRRecording) {
        if (Handle)
            Drain();
        if (Handle && Recorded == static_cast<int32_t>(Samples.size()))
            State = NXWRDone;
        else if (!Handle || NXWRTickFunc() > Deadline)
            State = NXWRTimedOut;
    }
    const int32_t result = State;
    if (State == NXWRTimedOut)
        State = NXWRIdle;
    return result;
}

TNXWRDataArray TNXWaveRecorder::GetSamples()
{
    if (!Handle || State == NXWRRecording)
        return {};
    if (State == NXWRDone)
        State = NXWRIdle;
    return Samples;
}
