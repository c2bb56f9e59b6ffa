#pragma once
// TKSTel, the hook-switch tone detector: it plays a sine tone without end on
// one audio output and records the audio input in blocks of 1024 samples;
// the tone reaches the input while a real handset is lifted. Each block is
// searched for the tone by a Fourier transform, and a vote over the last
// decisions switches the debounced state "lifted", raising OnZmiana.
//
// The tone goes out through a replaceable output (OpenAL by default, a fake
// in tests); the input through core's TNXWaveRecorder and its replaceable
// capture system. The debug view (telephony/draw) shows the recent
// decisions and the spectrum. User-interface thread only; Krok once per
// simulation step.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/microphone.h"
#include "core/types.h"

class TKSTel;

// Plays one looping buffer of 16-bit mono samples on an output device.
class TKSTelTon {
public:
    virtual ~TKSTelTon() = default;
    // Opens the device (the one named, else the first containing the name,
    // else the default) and plays the samples at the rate without end.
    virtual void Graj(const std::string& Urzadzenie, const std::vector<int16_t>& Probki, int32_t Czestotliwosc) = 0;
};

// The tone output the detector makes; OpenAL when empty.
std::function<std::unique_ptr<TKSTelTon>()>& KSTelFabrykaTonu();

using TKSTOnZmiana = std::function<void(TKSTel* Sender, bool podnies)>;

class TKSTel {
public:
    static constexpr int32_t Probkowanie = 44100;
    static constexpr int32_t Blok = 1024;

    TKSTel();
    ~TKSTel();
    TKSTel(const TKSTel&) = delete;
    TKSTel& operator=(const TKSTel&) = delete;

    // Starts the tone and the recorder once; a second call does nothing.
    void Start(const std::string& Wyjscie, const std::string& Wejscie, int32_t Czestotliwosc, float Amplituda,
               float Prog, int32_t Historia, int32_t Glosy);
    void Krok();
    // The debug view is wanted: debug lines and spectrum are collected.
    void WlaczDebug() { FDebug = true; }

    // One second of the tone: round(sin(2 pi i f / 44100) a 32768), limited
    // to the 16-bit range.
    static std::vector<int16_t> Ton(int32_t Czestotliwosc, float Amplituda);
    // The largest magnitude over f - 100 .. f + 100 Hz of a 512-bin
    // spectrum of 44100 Hz samples; 0 when the range would overflow.
    static double Szczyt(const std::vector<double>& Widmo, int32_t Czestotliwosc);

    TKSTOnZmiana OnZmiana;

    bool Podniesiona() const { return FPodniesiona; }
    bool Uruchomiony() const { return !FHistoria.empty(); }
    int32_t Proby() const { return FProby; }
    int32_t Bledy() const { return FBledy; }
    const std::vector<bool>& Historia() const { return FHistoria; }
    const TOUArrayOfString& LinieDebug() const { return FLinieDebug; }
    const std::array<float, 256>& WidmoDebug() const { return FWidmo; }

private:
    void OtworzRejestrator();

    int32_t FCzestotliwosc = 0;
    float FProg = 0.0f;
    int32_t FGlosy = 0;
    std::string FWejscie;
    std::unique_ptr<TKSTelTon> FTon;
    std::vector<bool> FHistoria;
    int32_t FBledy = 0;
    int32_t FProby = 20;
    int32_t FOdnowa = 100;
    bool FDebug = false;
    TOUArrayOfString FLinieDebug;
    std::array<float, 256> FWidmo{};
    bool FPodniesiona = false;
    std::unique_ptr<TNXWaveRecorder> FRejestrator;
};
