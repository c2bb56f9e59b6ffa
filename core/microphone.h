#pragma once
// Microphone capture in short blocks, without callbacks: the caller starts a
// block of n samples (16-bit mono), polls until it is done or has timed out,
// and takes the samples. Input devices are listed and found by name.
//
// The capture goes through TNXWRCaptureSystem; the program uses OpenAL's
// capture devices, tests put a fake one in place. Used from one thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/types.h"

using TNXWRDataArray = std::vector<int16_t>;

// An open capture device: it records 16-bit mono samples into its own ring
// buffer from Start on.
class TNXWRCaptureDevice {
public:
    virtual ~TNXWRCaptureDevice() = default;
    virtual void Start() = 0;
    // Stops recording and drops what was recorded.
    virtual void Reset() = 0;
    // Samples recorded and not yet read.
    virtual int32_t Available() = 0;
    // Takes the oldest Count samples (Count <= Available()).
    virtual void Read(int16_t* Target, int32_t Count) = 0;
};

class TNXWRCaptureSystem {
public:
    virtual ~TNXWRCaptureSystem() = default;
    virtual TOUArrayOfString DeviceNames() = 0;
    // Opens the named device ("" = the default input) for 16-bit mono at the
    // rate; nullptr when it does not open.
    virtual std::unique_ptr<TNXWRCaptureDevice> Open(const std::string& Name, int32_t SampleRate) = 0;
};

// The capture system in use; OpenAL unless another was set. Setting nullptr
// restores OpenAL.
TNXWRCaptureSystem& NXWRCaptureSystem();
void NXWRSetCaptureSystem(std::shared_ptr<TNXWRCaptureSystem> System);

// Millisecond tick count; tests set their own clock.
extern std::function<int64_t()> NXWRTickFunc;

// One name per input device.
TOUArrayOfString NXWRGetDeviceNames();
// The index of the first device named Name; else, with Partial, of the
// first whose name contains it (case-sensitive; an empty name is contained
// in none); else DefaultIndex.
int32_t NXWRFindDevice(const std::string& Name, bool Partial, int32_t DefaultIndex);

// Results of opening (OpenResult).
constexpr int32_t NXWROpenOK = 0;
constexpr int32_t NXWROpenFailed = 1;    // the device refused to open
constexpr int32_t NXWRBadDevice = 2;     // no device of that index
constexpr int32_t NXWRBadFormat = 3;     // sample rate below 1

// Block states.
constexpr int32_t NXWRIdle = 0;
constexpr int32_t NXWRRecording = 1;
constexpr int32_t NXWRDone = 2;
constexpr int32_t NXWRTimedOut = 3;

class TNXWaveRecorder {
public:
    // Opens device DeviceIndex (-1: the default input) and starts recording
    // on it; a device that does not open leaves OpenResult non-zero.
    TNXWaveRecorder(int32_t DeviceIndex, int32_t Rate);
    // Resets and closes the device.
    ~TNXWaveRecorder();
    TNXWaveRecorder(const TNXWaveRecorder&) = delete;
    TNXWaveRecorder& operator=(const TNXWaveRecorder&) = delete;

    // Starts a block of N samples from now on (what the device recorded
    // before is dropped). False when the device is not open, a block is
    // running or N is below 1.
    bool StartBuffer(int32_t N);
    // The state; a time-out (3) is reported once, then the state is 0.
    int32_t PollBuffer();
    // The block's samples: empty when the device is not open or a block is
    // running; otherwise the samples as they are. A done block becomes idle.
    TNXWRDataArray GetSamples();

    int32_t OpenResult = NXWROpenFailed;
    std::unique_ptr<TNXWRCaptureDevice> Handle;  // null when not open
    int32_t SampleRate = 0;
    int32_t State = NXWRIdle;
    int32_t Recorded = 0;   // samples of the running block taken so far
    int64_t Deadline = 0;   // tick by which the block must be done
    TNXWRDataArray Samples;

private:
    // Moves what the device holds into the running block.
    void Drain();
};
