// The hook-switch tone detector: the tone, the recorder, the analysis and
// vote of every block, the restarts after failures.

#include "telephony/kstel.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/geometry.h"
#include "core/log.h"
#include "core/sound.h"
#include "core/utils.h"

namespace {

// The tone on an OpenAL device of its own, the caller's context kept
// current.
class TTonOpenAL : public TKSTelTon {
public:
    ~TTonOpenAL() override {
        if (FKontekst == nullptr) return;
        ALCcontext* poprzedni = alcGetCurrentContext();
        // AL calls act on the current context, so the tone's own one is made current for the
        // clean-up. The source goes before the buffer, since a buffer still attached to a source
        // cannot be deleted.
        alcMakeContextCurrent(FKontekst);
        alSourceStop(FZrodlo);
        alDeleteSources(1, &FZrodlo);
        alDeleteBuffers(1, &FBufor);
        // A context must not be current when it is destroyed. The caller's context comes back, or
        // none if the tone's own was the current one.
        alcMakeContextCurrent(poprzedni == FKontekst ? nullptr : poprzedni);
        alcDestroyContext(FKontekst);
        if (FUrzadzenie != nullptr) alcCloseDevice(FUrzadzenie);
    }

    // Meant for one call per object, as Start does, because the handles are overwritten. If the
    // named device does not open, the default one is tried; with neither the tone stays silent and
    // no error is raised.
    void Graj(const std::string& Urzadzenie, const std::vector<int16_t>& Probki, int32_t Czestotliwosc) override {
        const std::string nazwa = WLFindDeviceName(Urzadzenie);
        FUrzadzenie = alcOpenDevice(nazwa.empty() ? nullptr : nazwa.c_str());
        if (FUrzadzenie == nullptr) FUrzadzenie = alcOpenDevice(nullptr);
        if (FUrzadzenie == nullptr) return;
        ALCcontext* poprzedni = alcGetCurrentContext();
        FKontekst = alcCreateContext(FUrzadzenie, nullptr);
        if (FKontekst == nullptr) return;
        alcMakeContextCurrent(FKontekst);
        alGenBuffers(1, &FBufor);
        alGenSources(1, &FZrodlo);
        alListener3f(AL_POSITION, 0, 0, 0);
        alListener3f(AL_VELOCITY, 0, 0, 0);
        const ALfloat orientacja[6] = {0, 0, -1, 0, 1, 0};
        alListenerfv(AL_ORIENTATION, orientacja);
        alBufferData(FBufor, AL_FORMAT_MONO16, Probki.data(), static_cast<ALsizei>(Probki.size() * 2), Czestotliwosc);
        alSourcei(FZrodlo, AL_BUFFER, static_cast<ALint>(FBufor));
        alSourcef(FZrodlo, AL_PITCH, 1.0f);
        alSourcef(FZrodlo, AL_GAIN, 1.0f);
        alSource3f(FZrodlo, AL_POSITION, 0, 0, 0);
        alSource3f(FZrodlo, AL_VELOCITY, 0, 0, 0);
        alSourcei(FZrodlo, AL_LOOPING, AL_TRUE);
        alSourcePlay(FZrodlo);
        // Playback goes on in the tone's own context after the caller's is current again.
        alcMakeContextCurrent(poprzedni);
    }

private:
    ALCdevice* FUrzadzenie = nullptr;
    ALCcontext* FKontekst = nullptr;
    ALuint FBufor = 0;
    ALuint FZrodlo = 0;
};

std::string Liczba4(double v) { return FloatToStrPt(4, v); }

}  // namespace

// Returned by reference so that a caller can install another tone source. While it is empty Start
// uses OpenAL; a factory that returns null makes the detector run without a tone.
std::function<std::unique_ptr<TKSTelTon>()>& KSTelFabrykaTonu() {
    static std::function<std::unique_ptr<TKSTelTon>()> f;
    return f;
}

TKSTel::TKSTel() = default;
TKSTel::~TKSTel() = default;

// One second of samples. With a frequency in whole hertz it holds a whole number of periods, so
// the looped buffer joins without a click. An amplitude of 0.5 peaks at 16384.
std::vector<int16_t> TKSTel::Ton(int32_t Czestotliwosc, float Amplituda) {
    std::vector<int16_t> w(static_cast<std::size_t>(Probkowanie));
    for (int32_t i = 0; i < Probkowanie; ++i) {
        const double v = std::nearbyint(std::sin(2 * std::numbers::pi * i * Czestotliwosc / Probkowanie) *
                                        Amplituda * 32768.0);
        // An amplitude of 1.0 would reach 32768: the sample is limited.
        w[static_cast<std::size_t>(i)] = static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
    }
    return w;
}

double TKSTel::Szczyt(const std::vector<double>& Widmo, int32_t Czestotliwosc) {
    if (Widmo.empty()) return 0.0;
    const auto M = static_cast<int64_t>(Widmo.size()) - 1;
    // Widened to 64 bits so that adding or subtracting 100 cannot overflow near the limits of
    // int32_t.
    const int64_t od = static_cast<int64_t>(Czestotliwosc) - 100;
    const int64_t doHz = static_cast<int64_t>(Czestotliwosc) + 100;
    if (od < INT32_MIN || doHz > INT32_MAX) return 0.0;
    double szczyt = 0.0;
    for (int64_t hz = od; hz <= doHz; ++hz) {
        // Maps hertz to a bin, with bin 0 at 0 Hz and bin M at 22050 Hz. For M = 1024 and a tone
        // of 1000 Hz, the range 900 to 1100 covers bins 42 to 51. Frequencies outside the spectrum
        // fall on its end bins.
        const auto i = std::clamp<int64_t>(static_cast<int64_t>(std::nearbyint(static_cast<double>(M) * hz / 22050.0)),
                                           0, M);
        szczyt = std::max(szczyt, Widmo[static_cast<std::size_t>(i)]);
    }
    return szczyt;
}

void TKSTel::Start(const std::string& Wyjscie, const std::string& Wejscie, int32_t Czestotliwosc, float Amplituda,
                   float Prog, int32_t Historia, int32_t Glosy) {
    if (Uruchomiony()) return;
    FCzestotliwosc = Czestotliwosc;
    FProg = Prog;
    FGlosy = Glosy;
    FWejscie = Wejscie;
    // The history starts with no tone heard and holds at least one entry. Glosy must not exceed
    // its length, or no vote can ever reach it.
    FHistoria.assign(static_cast<std::size_t>(std::max(Historia, 1)), false);
    FTon = KSTelFabrykaTonu() ? KSTelFabrykaTonu()() : std::make_unique<TTonOpenAL>();
    if (FTon) FTon->Graj(Wyjscie, Ton(Czestotliwosc, Amplituda), Probkowanie);
    OtworzRejestrator();
}

void TKSTel::OtworzRejestrator() {
    // The old recorder is destroyed first; otherwise the new one would be built while the old one
    // still existed.
    FRejestrator.reset();
    FRejestrator = std::make_unique<TNXWaveRecorder>(NXWRFindDevice(FWejscie, true, -1), Probkowanie);
}

void TKSTel::Krok() {
    // Each call polls once and analyses at most one block, so it has to be called repeatedly. Once
    // FProby reaches 0 the detector stays off, since the line that gives tries back lies beyond
    // this return.
    if (!Uruchomiony() || FProby <= 0 || !FRejestrator) return;
    const int32_t stan = FRejestrator->PollBuffer();
    TNXWRDataArray probki;
    bool gotowy = false;
    // Failed blocks count until a full one comes: the recorder reports a
    // passed deadline once and is idle again after it, so the idle and
    // recording states in between leave the count alone. A block that
    // cannot start (the input did not open) is a failure too, so a missing
    // microphone ends in the restarts and the deactivation.
    if (stan == NXWRIdle) {
        if (!FRejestrator->StartBuffer(Blok)) ++FBledy;
    } else if (stan == NXWRDone) {
        probki = FRejestrator->GetSamples();
        // A short block counts as a failure and is not analysed.
        gotowy = probki.size() == static_cast<std::size_t>(Blok);
        FBledy = gotowy ? 0 : FBledy + 1;
    } else if (stan == NXWRTimedOut) {
        ++FBledy;
    }
    // Three failures without a full block between them cost one try and a new recorder. When the
    // last try goes, the error is logged and the next call returns at the top.
    if (FBledy >= 3) {
        --FProby;
        Log("KST", FProby > 0 ? "WRN! Restartowanie TNXWaveRecorder (przekroczony czas)"
                              : "ERR! Deaktywacja KST z powodu wielokrotnych błędów - prawdopodobnie mikrofon niedostępny");
        OtworzRejestrator();
        FBledy = 0;
    }
    if (!gotowy) return;
    TNXMArrayOfDouble x(static_cast<std::size_t>(Blok));
    // Scales the samples to the range -1 to 1, so 16384 becomes 0.5.
    for (int32_t i = 0; i < Blok; ++i) x[static_cast<std::size_t>(i)] = probki[static_cast<std::size_t>(i)] / 32768.0;
    const TNXMArrayOfDouble widmo = NXMFFT(Blok, x);
    const double szczyt = Szczyt(widmo, FCzestotliwosc);
    const bool jest = szczyt > FProg;
    // Drops the oldest result for the newest, so the history keeps the length set in Start.
    FHistoria.erase(FHistoria.begin());
    FHistoria.push_back(jest);
    const auto jedynki = static_cast<int32_t>(std::count(FHistoria.begin(), FHistoria.end(), true));
    const int32_t zera = static_cast<int32_t>(FHistoria.size()) - jedynki;
    bool zmiana = false;
    // With a history of 5 and 4 votes the state rises at four blocks with the tone and falls at
    // four without it; a split of 3 to 2 keeps it. Glosy should be more than half the history, or
    // an even split could flip the state on every block.
    if (!FPodniesiona && jedynki >= FGlosy) {
        FPodniesiona = true;
        zmiana = true;
    } else if (FPodniesiona && zera >= FGlosy) {
        FPodniesiona = false;
        zmiana = true;
    }
    if (zmiana) {
        Log("KSTel", std::string("Stan = ") + (FPodniesiona ? "1" : "0"));
        // The state is stored before the handler runs, and the handler is called on changes only.
        if (OnZmiana) OnZmiana(this, FPodniesiona);
    }
    if (FDebug) {
        // Trimmed before the append, so at most 21 lines are kept.
        if (FLinieDebug.size() > 20) FLinieDebug.erase(FLinieDebug.begin());
        FLinieDebug.push_back("h=" + Liczba4(szczyt) + " s=" + (jest ? "1" : "0") + " stan=" + (FPodniesiona ? "1" : "0"));
        // Each value shown is the larger of two neighbouring bins, so a narrow peak is not lost
        // when the spectrum is halved.
        for (std::size_t j = 0; j < FWidmo.size() && 2 * j + 1 < widmo.size(); ++j)
            FWidmo[j] = static_cast<float>(std::max(widmo[2 * j], widmo[2 * j + 1]));
    }
    // Reached only after a full block was analysed. Every 100 such blocks give back one try, up to
    // 20, so rare failures over a long run do not add up to a deactivation.
    if (--FOdnowa <= 0) {
        FOdnowa = 100;
        if (FProby < 20) ++FProby;
    }
}
