/*
 * Plays WAV sounds through a fixed pool of OpenAL sources shared by the loaded sounds. WLInit
 * creates the pool and an empty sound list, WLLoadSound fills the list, and the play calls go
 * through WLPlayIdx to WLAssignSource, which picks or takes over a source before it is started.
 * Two indices tie the sides together: a sound's SourceIdx names its latest source, a source's
 * SoundIdx the sound whose buffer it holds, so several sources can name one polyphonic sound. A
 * binding outlives the playback, so a sound can start again without a new search.
 */
#include "core/sound.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>

#include "core/text_pl.h"
#include "core/wav.h"

std::unique_ptr<TWLSourceList> WLSources;
std::unique_ptr<TWLSoundList> WLSounds;
// Kept apart from the sound list, so a volume set before WLInit is stored and applies to sounds
// bound later.
float WLVolume = 1.0f;

std::function<int64_t()> WLTickFunc = [] {
    // The steady clock does not jump when the system time is set; the code here uses just the
    // differences and order of ticks, so the epoch does not matter.
    return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count());
};

std::function<ALCdevice*(const std::string& Name)> WLOpenDevice = [](const std::string& Name) {
    return alcOpenDevice(Name.empty() ? nullptr : Name.c_str());
};

namespace {

// The context WLInit made; WLDone frees this one whatever is current then.
ALCcontext* gContext = nullptr;

// 0 ... 1; a NaN counts as 0.
float Clamp01(float v)
{
    // Negated because a NaN fails every ordered comparison: !(NaN >= 0) is true and gives 0, where
    // a test for v < 0 would let it through.
    if (!(v >= 0.0f))
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

bool ValidIndex(int32_t index)
{
    // Doubles as the initialised check, since a null WLSounds ends the test before size() is
    // reached. The -1 of WLIndexOfSound for an unknown name fails here too, so the by-name calls
    // need no test of their own.
    return WLSounds && index >= 0 && index < static_cast<int32_t>(WLSounds->size());
}

bool HoldsLoop(const TWLSource& src)
{
    return src.SoundIdx >= 0 && src.SoundIdx < static_cast<int32_t>(WLSounds->size()) &&
           (*WLSounds)[src.SoundIdx].Loop;
}

// The first (or with Oldest the earliest started) source that passes the
// switches; -1 when none does.
int32_t WLFindSource(int32_t s, bool BoundAllowed, bool LoopsAllowed, bool OnlyThis, bool BusyAllowed,
                     bool Oldest)
{
    int32_t best = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(WLSources->size()); ++i) {
        const TWLSource& src = (*WLSources)[i];
        // Bound means holding a sound, even one that has finished playing; whether the source is
        // busy is a separate test below.
        if (src.SoundIdx >= 0 && !BoundAllowed)
            continue;
        if (!LoopsAllowed && HoldsLoop(src))
            continue;
        if (OnlyThis && src.SoundIdx != s)
            continue;
        if (!BusyAllowed && src.IsBusy())
            continue;
        if (!Oldest)
            return i;
        // Strictly less, so equal ticks keep the lower position. A source bound at load but not
        // yet started still has tick 0.
        if (best < 0 || src.StartTick < (*WLSources)[best].StartTick)
            best = i;
    }
    return best;
}

// Binds a source to sound s (see the header's rules); false when none is
// found or the one-shot started less than WLRestartGuardMs ago.
bool WLAssignSource(int32_t s, bool Force)
{
    TWLSound& snd = (*WLSounds)[s];
    int32_t found = -1;
    bool ownBusy = false;
    if (snd.SourceIdx >= 0) {
        const TWLSource& own = (*WLSources)[snd.SourceIdx];
        // Started at tick 1000, a request at 1049 is refused (49 < 50) and one at 1050 goes on.
        // Looping sounds skip this guard.
        if (!snd.Loop && WLTickFunc() - own.StartTick < WLRestartGuardMs)
            return false;
        ownBusy = own.IsBusy();
        // The sound keeps its own source unless it is polyphonic and still sounding there. A plain
        // one-shot is thus restarted on the same source even while busy.
        if (snd.Loop || !snd.Poly || !ownBusy) {
            if (!snd.Pending)
                return true;
            found = snd.SourceIdx;  // rebinding applies the waiting gain and pitch
        }
    }
    if (found < 0 && snd.Poly && ownBusy) {
        // With 4 holders the sound recycles its own sources: first one that has finished, else the
        // earliest started. With fewer it goes on to the search for an unbound source.
        int32_t holders = 0;
        for (const TWLSource& src : *WLSources)
            if (src.SoundIdx == s)
                ++holders;
        if (holders >= WLPolyInstances) {
            found = WLFindSource(s, true, true, true, false, false);
            if (found < 0)
                found = WLFindSource(s, true, true, true, true, true);
        }
    }
    // Bindings are moved but not released, so this succeeds until every source has been handed out
    // once.
    if (found < 0)
        found = WLFindSource(s, false, false, false, false, false);
    if (found < 0 && Force) {
        // Taking over goes in four steps, each choosing the earliest start: idle one-shots, idle
        // loops, busy one-shots, busy loops. The last step accepts every source, so with Force a
        // filled pool yields one.
        found = WLFindSource(s, true, false, false, false, true);
        if (found < 0)
            found = WLFindSource(s, true, true, false, false, true);
        if (found < 0)
            found = WLFindSource(s, true, false, false, true, true);
        if (found < 0)
            found = WLFindSource(s, true, true, false, true, true);
    }
    if (found < 0)
        return false;

    TWLSource& src = (*WLSources)[found];
    // OpenAL refuses a new AL_BUFFER on a playing or paused source. Stopping also makes IsBusy
    // false, which the gain and pitch calls below rely on to take effect.
    if (src.IsBusy())
        alSourceStop(src.ID);
    // The previous holder must let go, or its later stop, gain and pitch calls would act on the
    // new sound's playback.
    for (TWLSound& other : *WLSounds)
        if (other.SourceIdx == found)
            other.SourceIdx = -1;
    snd.SourceIdx = found;
    src.SoundIdx = s;
    snd.Pending = false;
    alSourcei(src.ID, AL_BUFFER, static_cast<ALint>(snd.Buffer));
    alSourcei(src.ID, AL_LOOPING, snd.Loop ? AL_TRUE : AL_FALSE);
    // The stored values are written to the source because it may still carry the gain and pitch of
    // the sound it held before.
    WLSetGain(s, snd.Gain);
    WLSetPitch(s, snd.Pitch);
    return true;
}

ALenum ALFormatOf(const TWAVData& wav)
{
    // Relies on the data being mono or stereo in 8 or 16 bits: any channel count but 1 maps to
    // stereo, any width but 8 to 16 bits.
    if (wav.Channels == 1)
        return wav.BitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    return wav.BitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

}  // namespace

bool TWLSource::IsBusy() const
{
    // Preset so that a query that writes nothing reads as not busy.
    ALint state = AL_INITIAL;
    alGetSourcei(ID, AL_SOURCE_STATE, &state);
    return state != AL_INITIAL && state != AL_STOPPED;
}

void TWLSound::AddRequester(const void* Requester)
{
    if (!Loop)
        return;
    // Requesters are compared by address and held once, not counted: two plays from one object are
    // undone by a single stop.
    if (Requester == nullptr)
        OwnOn = true;
    else if (std::find(Requesters.begin(), Requesters.end(), Requester) == Requesters.end())
        Requesters.push_back(Requester);
}

void TWLSound::RemoveRequester(const void* Requester)
{
    if (!Loop)
        return;
    if (Requester == nullptr)
        OwnOn = false;
    else
        std::erase(Requesters, Requester);
}

TWLSource& TWLSound::Source() const
{
    if (SourceIdx < 0 || !WLSources || SourceIdx >= static_cast<int32_t>(WLSources->size()))
        throw EORVAError("NXWaveList TWLSound.Source: brak powiązanego źródła odtwarzania dla dźwięku " + Name);
    return (*WLSources)[SourceIdx];
}

TOUArrayOfString WLSplitDeviceNames(const char* List)
{
    TOUArrayOfString names;
    if (List == nullptr)
        return names;
    while (*List != '\0') {
        std::string name(List);
        // Steps past the name and its NUL, before the move leaves the name's size unspecified. For
        // A, NUL, BC, NUL, NUL the steps are 2 and 3, and the loop then meets the closing NUL.
        List += name.size() + 1;
        names.push_back(std::move(name));
    }
    return names;
}

TOUArrayOfString WLGetDeviceNames()
{
    if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT") != ALC_TRUE)
        return {};
    return WLSplitDeviceNames(alcGetString(nullptr, ALC_ALL_DEVICES_SPECIFIER));
}

std::string WLPickDeviceName(const std::string& Wanted, const TOUArrayOfString& Names)
{
    if (Wanted.empty())
        return {};
    // Each rule gets a full pass, so a better match later in the list wins: "Speakers" picks
    // "Speakers" even when "USB Speakers" comes first.
    for (const std::string& n : Names)
        if (n == Wanted)
            return n;
    for (const std::string& n : Names)
        if (n.find(Wanted) != std::string::npos)
            return n;
    for (const std::string& n : Names)
        if (PosTextPL(Wanted, n) > 0)
            return n;
    return {};
}

std::string WLFindDeviceName(const std::string& Wanted)
{
    if (Wanted.empty())
        return {};
    return WLPickDeviceName(Wanted, WLGetDeviceNames());
}

void WLInit(const std::string& Wanted)
{
    if (WLSources)
        return;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    try {
        const std::string name = WLFindDeviceName(Wanted);
        // A wanted name that matched nothing is empty by now and so asks for the default device.
        device = WLOpenDevice ? WLOpenDevice(name) : nullptr;
        if (device == nullptr)
            throw EORVAError(name.empty() ? "nie można otworzyć domyślnego urządzenia wyjścia dźwięku"
                                          : "nie można otworzyć urządzenia wyjścia dźwięku " + name);
        context = alcCreateContext(device, nullptr);
        if (context == nullptr)
            throw EORVAError("nie można utworzyć kontekstu OpenAL");
        if (alcMakeContextCurrent(context) != ALC_TRUE)
            throw EORVAError("nie można uaktywnić kontekstu OpenAL");

        std::array<ALuint, WLSourceCount> ids{};
        // Clears an error left by an earlier call, so the check below sees the result of
        // alGenSources alone.
        alGetError();
        alGenSources(WLSourceCount, ids.data());
        if (alGetError() != AL_NO_ERROR)
            throw EORVAError("nie można utworzyć źródeł dźwięku");
        auto sources = std::make_unique<TWLSourceList>();
        for (ALuint id : ids) {
            sources->push_back(TWLSource{id, -1, 0});
            alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
            alSource3f(id, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
        }
        auto sounds = std::make_unique<TWLSoundList>();

        // OpenAL takes the look direction first and the up direction second.
        const std::array<ALfloat, 6> orientation{0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
        alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
        alListener3f(AL_VELOCITY, 0.0f, 0.0f, 0.0f);
        alListenerfv(AL_ORIENTATION, orientation.data());

        // Published last, after everything that can raise, because a non-null WLSources is what
        // marks the module as initialised.
        WLSources = std::move(sources);
        WLSounds = std::move(sounds);
        gContext = context;
    } catch (const std::exception& e) {
        // Sources made so far go with their context.
        if (context != nullptr) {
            // The context is released, then destroyed, and the device closed last, as OpenAL does
            // not close a device that still has a context.
            if (alcGetCurrentContext() == context)
                alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device != nullptr)
            alcCloseDevice(device);
        throw EORVAError(std::string("NXWaveList.WLInit: ") + e.what());
    }
}

void WLDone()
{
    if (!WLSources)
        return;
    // Sources go before buffers: OpenAL does not delete a buffer still attached to a source.
    for (const TWLSource& src : *WLSources)
        alDeleteSources(1, &src.ID);
    for (const TWLSound& snd : *WLSounds)
        alDeleteBuffers(1, &snd.Buffer);
    WLSources.reset();
    WLSounds.reset();
    // Asked for while the context still exists; afterwards there would be nothing to look the
    // device up by.
    ALCdevice* device = alcGetContextsDevice(gContext);
    if (alcGetCurrentContext() == gContext)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(gContext);
    gContext = nullptr;
    if (device != nullptr)
        alcCloseDevice(device);
}

int32_t WLLoadSound(TStream& Stream, const std::string& Name, bool Loop, bool Poly, float Gain, float Pitch)
{
    if (!WLSounds)
        return -1;
    // Done before the comparison below, so loading a sound again with Loop and Poly both set
    // matches its stored Poly of false.
    if (Loop)
        Poly = false;
    if (!Name.empty()) {
        const int32_t existing = WLIndexOfSound(Name);
        if (existing >= 0) {
            // Gain and Pitch are not compared, and the existing sound keeps its own.
            const TWLSound& snd = (*WLSounds)[existing];
            if (snd.Loop == Loop && snd.Poly == Poly)
                return existing;
            throw EORVAError("NXWaveList.WLLoadSound: dźwięk " + Name +
                             " został zdefiniowany wcześniej z innymi parametrami");
        }
    }

    TWLSound snd;
    snd.Name = Name;
    snd.Loop = Loop;
    snd.Poly = Poly;
    snd.Gain = Clamp01(Gain);
    snd.Pitch = Pitch >= 0.01f ? Pitch : 0.01f;
    {
        // Parsed before the buffer is made, so a raise from here leaves no buffer to free.
        const TWAVData wav = LoadWAVStream(Stream);
        alGetError();
        alGenBuffers(1, &snd.Buffer);
        if (alGetError() != AL_NO_ERROR)
            throw EORVAError("NXWaveList.WLLoadSound: nie można utworzyć bufora dla dźwięku " + Name);
        alBufferData(snd.Buffer, ALFormatOf(wav), wav.Samples.data(), static_cast<ALsizei>(wav.Samples.size()),
                     wav.SampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &snd.Buffer);
            throw EORVAError("NXWaveList.WLLoadSound: OpenAL nie przyjął danych dźwięku " + Name);
        }
    }
    WLSounds->push_back(std::move(snd));
    const auto index = static_cast<int32_t>(WLSounds->size() - 1);
    // Works by index, so the sound must be in the list already. The result may be ignored: an
    // unbound sound gets its source when first played.
    WLAssignSource(index, false);
    return index;
}

int32_t WLIndexOfSound(const std::string& Name)
{
    if (!WLSounds)
        return -1;
    for (size_t i = 0; i < WLSounds->size(); ++i)
        if ((*WLSounds)[i].Name == Name)
            return static_cast<int32_t>(i);
    return -1;
}

void WLPlayIdx(int32_t Index, const void* Requester)
{
    if (!ValidIndex(Index))
        return;
    TWLSound& snd = (*WLSounds)[Index];
    const bool was = snd.ShouldPlay();
    snd.AddRequester(Requester);
    // A looping sound starts when it goes from unwanted to wanted, so a second requester does not
    // restart it; a one-shot tries on every call.
    if ((!was && snd.ShouldPlay()) || !snd.Loop) {
        if (WLAssignSource(Index, true)) {
            TWLSource& src = (*WLSources)[snd.SourceIdx];
            alSourcePlay(src.ID);
            // Feeds both the restart guard and the search for the earliest started source.
            src.StartTick = WLTickFunc();
        }
    }
}

void WLStopIdx(int32_t Index, const void* Requester)
{
    if (!ValidIndex(Index))
        return;
    TWLSound& snd = (*WLSounds)[Index];
    const bool was = snd.ShouldPlay();
    snd.RemoveRequester(Requester);
    // A loop stops when its last requester leaves. A one-shot has no requesters, so any stop call
    // ends it.
    if ((was && !snd.ShouldPlay()) || !snd.Loop) {
        if (snd.Poly) {
            // Every instance, also those on sources the sound no longer
            // points at (its last source may have been taken by another).
            for (const TWLSource& src : *WLSources)
                if (src.SoundIdx == Index)
                    alSourceStop(src.ID);
        } else if (snd.SourceIdx >= 0) {
            alSourceStop((*WLSources)[snd.SourceIdx].ID);
        }
    }
}

void WLPlay(const std::string& Name, const void* Requester)
{
    WLPlayIdx(WLIndexOfSound(Name), Requester);
}

void WLStop(const std::string& Name, const void* Requester)
{
    WLStopIdx(WLIndexOfSound(Name), Requester);
}

void WLSetOnIdx(int32_t Index, bool On, const void* Requester)
{
    if (On)
        WLPlayIdx(Index, Requester);
    else
        WLStopIdx(Index, Requester);
}

void WLSetOn(const std::string& Name, bool On, const void* Requester)
{
    if (On)
        WLPlay(Name, Requester);
    else
        WLStop(Name, Requester);
}

void WLSetVolume(float Volume)
{
    WLVolume = Clamp01(Volume);
    if (!WLSounds)
        return;
    // Passes each gain back unchanged to have the product recomputed: gain 0.8 at volume 0.5 sends
    // 0.4 to the source.
    for (size_t i = 0; i < WLSounds->size(); ++i)
        WLSetGain(static_cast<int32_t>(i), (*WLSounds)[i].Gain);
}

void WLSetGain(int32_t Index, float Gain)
{
    if (!ValidIndex(Index))
        return;
    TWLSound& snd = (*WLSounds)[Index];
    snd.Gain = Clamp01(Gain);
    if (snd.SourceIdx < 0)
        return;
    const TWLSource& src = (*WLSources)[snd.SourceIdx];
    // Instances already sounding keep their gain; the new one is applied when the sound is next
    // bound. Other sounds change while playing.
    if (snd.Poly && src.IsBusy()) {
        snd.Pending = true;
        return;
    }
    alSourcef(src.ID, AL_GAIN, WLVolume * snd.Gain);
}

void WLSetPitch(int32_t Index, float Pitch)
{
    if (!ValidIndex(Index))
        return;
    TWLSound& snd = (*WLSounds)[Index];
    // The comparison is false for a NaN as well, so that also becomes 0.01 and the pitch stays
    // positive.
    snd.Pitch = Pitch >= 0.01f ? Pitch : 0.01f;
    if (snd.SourceIdx < 0)
        return;
    const TWLSource& src = (*WLSources)[snd.SourceIdx];
    if (snd.Poly && src.IsBusy()) {
        snd.Pending = true;
        return;
    }
    alSourcef(src.ID, AL_PITCH, snd.Pitch);
}
