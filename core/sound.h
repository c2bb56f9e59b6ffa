#pragma once
// The simulator's sound output over OpenAL: one output device and context, a
// pool of 24 sources and a list of loaded WAV sounds, each in its own buffer.
//
// A sound is a one-shot, restarted by every request to play it (but not
// twice within 50 ms), or a looping sound that sounds while at least one
// requester wants it (any object, or nullptr for the sound's own switch).
// A polyphonic one-shot may sound on several sources at once. Sources are
// handed to sounds as they start; when none is free the one that started
// longest ago is taken, a looping sound's source last of all. The master
// volume scales every sound's own gain.
//
// Module state, one per process, used from the user-interface thread only.
// Until WLInit has succeeded (and after WLDone) every operation is harmless:
// loading gives -1 and the others do nothing, so the program runs silent
// when no output device opens.

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"

constexpr int32_t WLSourceCount = 24;
// A one-shot is not started again within this many ms of its last start.
constexpr int64_t WLRestartGuardMs = 50;
// A polyphonic sound looks for a free source while fewer sources hold it.
constexpr int32_t WLPolyInstances = 4;

struct TWLSource {
    ALuint ID = 0;
    int32_t SoundIdx = -1;  // the sound the source holds; -1 none
    int64_t StartTick = 0;  // tick of its last start
    // Playing or paused (neither initial nor stopped).
    bool IsBusy() const;
};

struct TWLSound {
    ALuint Buffer = 0;
    std::string Name;  // case-sensitive key
    bool Loop = false;
    bool Poly = false;  // never set for a looping sound
    int32_t SourceIdx = -1;  // the source last bound to the sound; -1 none
    float Gain = 1.0f;
    float Pitch = 1.0f;
    bool OwnOn = false;
    std::vector<const void*> Requesters;
    // A gain or pitch change waits for the polyphonic sound's busy source.
    bool Pending = false;

    // A looping sound that someone wants on.
    bool ShouldPlay() const { return Loop && (OwnOn || !Requesters.empty()); }
    // Only for looping sounds: nullptr sets OwnOn, another requester is
    // added once.
    void AddRequester(const void* Requester);
    void RemoveRequester(const void* Requester);
    // The bound source; raises when the sound has none.
    TWLSource& Source() const;
};

using TWLSourceList = std::vector<TWLSource>;
using TWLSoundList = std::vector<TWLSound>;

// Null until WLInit has opened the output; its presence means initialised.
extern std::unique_ptr<TWLSourceList> WLSources;
// Index = position; null while not initialised.
extern std::unique_ptr<TWLSoundList> WLSounds;
// The master volume, 0 ... 1.
extern float WLVolume;

// Millisecond tick count; tests set their own clock.
extern std::function<int64_t()> WLTickFunc;
// Opens the output device by name ("" = the default device); tests put a
// failing opener here.
extern std::function<ALCdevice*(const std::string& Name)> WLOpenDevice;

// Splits a list of names separated by NULs and ended by a double NUL;
// empty for nullptr.
TOUArrayOfString WLSplitDeviceNames(const char* List);
// The output device names; empty without the enumeration extension.
TOUArrayOfString WLGetDeviceNames();
// Of the names: empty for an empty wanted name; else the first equal to it,
// else the first containing it, else the first containing it ignoring case;
// else empty.
std::string WLPickDeviceName(const std::string& Wanted, const TOUArrayOfString& Names);
// WLPickDeviceName over WLGetDeviceNames.
std::string WLFindDeviceName(const std::string& Wanted);

// Opens the device (the default one when the wanted name finds none), the
// context, the listener and the 24 sources. Does nothing when initialised
// already. Raises "NXWaveList.WLInit: " + the reason when the device, the
// context or the sources cannot be had, and then stays not initialised.
void WLInit(const std::string& Wanted);
// Frees the sources, the buffers, the context and the device.
void WLDone();

// Loads a WAV from the stream's position as a new sound and binds a free
// source to it when there is one; returns its index. A sound of the same
// non-empty name is returned as it is (the stream is not read) when Loop and
// Poly agree, and raises otherwise. -1 while not initialised.
int32_t WLLoadSound(TStream& Stream, const std::string& Name, bool Loop, bool Poly, float Gain, float Pitch);
// Index of the first sound with that name; -1 none.
int32_t WLIndexOfSound(const std::string& Name);

void WLPlayIdx(int32_t Index, const void* Requester);
void WLStopIdx(int32_t Index, const void* Requester);
void WLPlay(const std::string& Name, const void* Requester);
void WLStop(const std::string& Name, const void* Requester);
void WLSetOnIdx(int32_t Index, bool On, const void* Requester);
void WLSetOn(const std::string& Name, bool On, const void* Requester);

void WLSetVolume(float Volume);
void WLSetGain(int32_t Index, float Gain);
void WLSetPitch(int32_t Index, float Pitch);
