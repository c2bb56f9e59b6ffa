/*
 * Drives the detector from memory, with samples computed by the test and a clock that moves only
 * when the test moves it. The capture system and each device it opens share one microphone buffer,
 * so samples still arrive after the recorder has been reopened. The fixture puts its clock,
 * capture system and tone factory into process-wide hooks before a test and takes them out
 * afterwards. A test calls Start first and then feeds blocks or timeouts, each of which steps the
 * detector twice.
 */
#pragma once
// The hook-switch detector's surroundings in tests: a capture system whose
// microphone the test fills, a tone output that records what it plays, and
// a fixture that drives blocks through the detector.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/microphone.h"
#include "telephony/kstel.h"

namespace kstel_fakes {

struct TMikrofon {
    std::deque<int16_t> Bufor;
    int32_t Otwarcia = 0;
};

class TUrzadzenie : public TNXWRCaptureDevice {
public:
    explicit TUrzadzenie(std::shared_ptr<TMikrofon> M) : m(std::move(M)) {}
    void Start() override {}
    void Reset() override { m->Bufor.clear(); }
    int32_t Available() override { return static_cast<int32_t>(m->Bufor.size()); }
    // There is no check for an empty queue, so the caller must not ask for more than Available()
    // reports.
    void Read(int16_t* Cel, int32_t Ile) override {
        for (int32_t i = 0; i < Ile; ++i) {
            Cel[i] = m->Bufor.front();
            m->Bufor.pop_front();
        }
    }

private:
    std::shared_ptr<TMikrofon> m;
};

class TSystem : public TNXWRCaptureSystem {
public:
    TOUArrayOfString DeviceNames() override { return {"Mikrofon"}; }
    std::unique_ptr<TNXWRCaptureDevice> Open(const std::string&, int32_t) override {
        // Counted before the Brak check, so failed attempts to open are included.
        ++mikrofon->Otwarcia;
        if (Brak) return nullptr;
        return std::make_unique<TUrzadzenie>(mikrofon);
    }
    std::shared_ptr<TMikrofon> mikrofon = std::make_shared<TMikrofon>();
    bool Brak = false;  // the input does not open
};

struct TGranie {
    std::string Urzadzenie;
    std::vector<int16_t> Probki;
    int32_t Czestotliwosc = 0;
};

class TTon : public TKSTelTon {
public:
    explicit TTon(std::vector<TGranie>& G) : g(G) {}
    void Graj(const std::string& U, const std::vector<int16_t>& P, int32_t C) override { g.push_back({U, P, C}); }

private:
    std::vector<TGranie>& g;
};

class KSTelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        LogClear();
        zegar = NXWRTickFunc;
        // The hooks capture this fixture, so TearDown has to remove them before it is destroyed. A
        // derived SetUp must call this one.
        NXWRTickFunc = [this] { return teraz; };
        NXWRSetCaptureSystem(system);
        KSTelFabrykaTonu() = [this] { return std::make_unique<TTon>(granie); };
        kst.OnZmiana = [this](TKSTel*, bool p) { zmiany.push_back(p); };
    }
    void TearDown() override {
        KSTelFabrykaTonu() = nullptr;
        NXWRSetCaptureSystem(nullptr);
        NXWRTickFunc = zegar;
    }
    void Start() { kst.Start("Głośnik", "", 21000, 0.1f, 0.1f, 10, 7); }
    // One block reaches the detector: started, filled, analysed.
    void Blok(bool Ton) {
        kst.Krok();  // idle: a block starts
        for (int32_t i = 0; i < TKSTel::Blok; ++i) {
            // The phase starts from zero in each block. The peak is about 0.1 * 32767 = 3277.
            const double v = Ton ? 0.1 * std::sin(2 * std::numbers::pi * i * 21000 / 44100.0) : 0.0;
            system->mikrofon->Bufor.push_back(static_cast<int16_t>(std::lround(v * 32767)));
        }
        kst.Krok();  // done: analysed
    }
    // A block that never fills: its deadline passes.
    void Przekroczenie() {
        kst.Krok();
        // Nothing was put into the microphone, so the second step finds the block unfinished and
        // its time over.
        teraz += 5000;
        kst.Krok();
    }
    int32_t Wpisy(const std::string& Kat, const std::string& Tekst) const {
        int32_t n = 0;
        for (const auto& w : OUDebugLog().Items()) n += w.Category == Kat && w.Text == Tekst;
        return n;
    }

    std::function<int64_t()> zegar;
    int64_t teraz = 1000;
    std::shared_ptr<TSystem> system = std::make_shared<TSystem>();
    std::vector<TGranie> granie;
    std::vector<bool> zmiany;
    // Declared last and therefore destroyed first, while the recorded tones and the capture system
    // it may still use exist.
    TKSTel kst;
};

}  // namespace kstel_fakes
