#pragma once
// The block post's tests: a recording owner that binds every event of a
// post, writes each call as one line of text and answers the queries from
// sets the test fills; and a fixture whose random draws are all 0 (so every
// operator delay is its fixed part) unless a test scripts them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/utils.h"
#include "neighbours/posts/postd.h"

// Records what the post tells its owner.
struct TPDWlasciciel {
    std::vector<std::string> Zdarzenia;  // "OnTelZglos", "OnSterRg 12 1", ...
    std::vector<std::string> Log;
    // Query answers: the numbers (track or crossing) for which the query is true.
    std::set<int32_t> MPP, MPN, MKP, MKN, SZP, SZN, Utw, AwrRgSD, AwrSemP, AwrSemN;
    TPostD* Post = nullptr;

    void Podlacz(TPostD& p)
    {
        Post = &p;
        const auto zapisz = [this](const std::string& s) { Zdarzenia.push_back(s); };
        const auto b = [](bool v) { return std::string(v ? "1" : "0"); };
        p.OnLog = [this](TPostD*, const std::string& m) { Log.push_back(m); };
        p.OnSterRg = [=](TPostD*, int32_t n, bool z) { zapisz("OnSterRg " + std::to_string(n) + " " + b(z)); };
        p.OnSterSD = [=](TPostD*, int32_t n, bool z) { zapisz("OnSterSD " + std::to_string(n) + " " + b(z)); };
        p.OnTelZglos = [=](TPostD*) { zapisz("OnTelZglos"); };
        p.OnTelZrozum = [=](TPostD*) { zapisz("OnTelZrozum"); };
        p.OnTelKoniec = [=](TPostD*) { zapisz("OnTelKoniec"); };
        p.OnTelJakiNr = [=](TPostD*) { zapisz("OnTelJakiNr"); };
        p.OnTelJakiTor = [=](TPostD*) { zapisz("OnTelJakiTor"); };
        p.OnTelPrzejechalP = [=](TPostD*, const std::string& n, const std::string& o, const std::string& g,
                                 const std::string& t) { zapisz("OnTelPrzejechalP " + n + "|" + o + "|" + g + "|" + t); };
        p.OnTelPrzejechalN = [=](TPostD*, const std::string& n, const std::string& o, const std::string& g,
                                 const std::string& t) { zapisz("OnTelPrzejechalN " + n + "|" + o + "|" + g + "|" + t); };
        p.OnTelNMPSem = [=](TPostD*, const std::string& n) { zapisz("OnTelNMPSem " + n); };
        p.OnBLSKPP = [=](TPostD*, const std::string& n, const std::string& t) { zapisz("OnBLSKPP " + n + "|" + t); };
        p.OnBLSKPN = [=](TPostD*, const std::string& n, const std::string& t) { zapisz("OnBLSKPN " + n + "|" + t); };
        p.OnTelZamkniety = [=](TPostD*, const std::string& n) { zapisz("OnTelZamkniety " + n); };
        p.OnTelZBlok = [=](TPostD*, const std::string& t) { zapisz("OnTelZBlok " + t); };
        p.OnTelNiePrzejechal = [=](TPostD*, const std::string& n) { zapisz("OnTelNiePrzejechal " + n); };
        p.OnTelCoZ = [=](TPostD*, const std::string& n) { zapisz("OnTelCoZ " + n); };
        p.OnSemOdsP = [=](TPostD*, int32_t n, bool w) { zapisz("OnSemOdsP " + std::to_string(n) + " " + b(w)); };
        p.OnSemOdsN = [=](TPostD*, int32_t n, bool w) { zapisz("OnSemOdsN " + std::to_string(n) + " " + b(w)); };
        p.OnRozkazSP = [=](TPostD*, const std::string& n, int32_t r, int32_t t) {
            zapisz("OnRozkazSP " + n + " " + std::to_string(r) + " " + std::to_string(t));
        };
        p.OnRozkazSN = [=](TPostD*, const std::string& n, int32_t r, int32_t t) {
            zapisz("OnRozkazSN " + n + " " + std::to_string(r) + " " + std::to_string(t));
        };
        p.OnBLPoKoP = [=](TPostD*, int32_t n, const std::string& s) { zapisz("OnBLPoKoP " + std::to_string(n) + " " + s); };
        p.OnBLPoKoN = [=](TPostD*, int32_t n, const std::string& s) { zapisz("OnBLPoKoN " + std::to_string(n) + " " + s); };
        p.OnBLdPoKoP = [=](TPostD*, int32_t n) { zapisz("OnBLdPoKoP " + std::to_string(n)); };
        p.OnBLdPoKoN = [=](TPostD*, int32_t n) { zapisz("OnBLdPoKoN " + std::to_string(n)); };
        p.OnoWblP = [=](TPostD*, int32_t n) { zapisz("OnoWblP " + std::to_string(n)); };
        p.OnoWblN = [=](TPostD*, int32_t n) { zapisz("OnoWblN " + std::to_string(n)); };
        p.OnTelAwrRgSD = [=](TPostD*, int32_t n) { zapisz("OnTelAwrRgSD " + std::to_string(n)); };
        p.OnTelAwrSemP = [=](TPostD*, int32_t n) { zapisz("OnTelAwrSemP " + std::to_string(n)); };
        p.OnTelAwrSemN = [=](TPostD*, int32_t n) { zapisz("OnTelAwrSemN " + std::to_string(n)); };
        p.OnTelDPozMP = [=](TPostD*, const std::string& t) { zapisz("OnTelDPozMP " + t); };
        p.OnTelDPozMN = [=](TPostD*, const std::string& t) { zapisz("OnTelDPozMN " + t); };
        p.OnTelStojMP = [=](TPostD*, const std::string& t) { zapisz("OnTelStojMP " + t); };
        p.OnTelStojMN = [=](TPostD*, const std::string& t) { zapisz("OnTelStojMN " + t); };
        p.OnTelStoj = [=](TPostD*, const std::string& n, const std::string& m) { zapisz("OnTelStoj " + n + " " + m); };
        const auto zbior = [](std::set<int32_t>& s) { return [&s](TPostD*, int32_t n) { return s.count(n) > 0; }; };
        p.OnSprMPP = zbior(MPP);
        p.OnSprMPN = zbior(MPN);
        p.OnSprMKP = zbior(MKP);
        p.OnSprMKN = zbior(MKN);
        p.OnSprSZP = zbior(SZP);
        p.OnSprSZN = zbior(SZN);
        p.OnSprUtw = zbior(Utw);
        p.OnSprAwrRgSD = zbior(AwrRgSD);
        p.OnSprAwrSemP = zbior(AwrSemP);
        p.OnSprAwrSemN = zbior(AwrSemN);
    }

    // The recorded events since the last call, then forgets them.
    std::vector<std::string> Wez()
    {
        std::vector<std::string> w;
        w.swap(Zdarzenia);
        return w;
    }
    bool Zalogowano(const std::string& Linia) const
    {
        return std::find(Log.begin(), Log.end(), Linia) != Log.end();
    }
};

// Random(n) gives 0, or the scripted values in turn (each limited to n - 1).
class PostDTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetRandomSource([this](int32_t N) {
            if (Losy.empty()) return 0;
            const int32_t v = Losy.front();
            Losy.pop_front();
            return std::min(v, N - 1);
        });
    }
    void TearDown() override { SetRandomSource(nullptr); }

    // n steps of dt ms; the simulated time does not pass midnight's shift marks.
    void Kroki(TPostD& p, int32_t n, int32_t dt)
    {
        for (int32_t i = 0; i < n; ++i) p.Krok(dt, 0.5);
    }
    // The scheduled action of this kind and first key, nullptr when none.
    static const TPDOdp* Akcja(const TPostD& p, int32_t Rodzaj, const std::string& Klucz1 = "")
    {
        for (const TPDOdp& o : p.Zdarzenia)
            if (o.Rodzaj == Rodzaj && o.Klucz1 == Klucz1) return &o;
        return nullptr;
    }

    std::deque<int32_t> Losy;
};
