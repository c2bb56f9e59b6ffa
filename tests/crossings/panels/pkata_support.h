#pragma once
// Helpers of the category-A panel tests: a face builder that records what
// it is asked and answers fixed sizes (so the model builds its elements
// without pictures), and a module with the builder, a settable real-time
// clock and its events recorded.

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "crossings/panels/pkata.h"
#include "desks/relay/pulpit_elementy.h"
#include "tests/crossings/panels/panels_support.h"

namespace pkata_support {

constexpr std::array<double, 3> kSkale = {1.0, 1.5, 2.0};

// Faces loaded from the archive are 360 x 270 ("rhrtlo_") or 200 x 170
// ("eabtlo_") at scale 1; element pictures 20 pixels, switch frames 24, at
// scale 1.
class TLicaProbna : public TPKALica {
public:
    struct TNapisS {
        int32_t s;
        TPKANapis N;
    };
    std::array<std::array<int32_t, 2>, 3> Rozm{};
    std::array<int32_t, 3> Fazy{};
    std::array<TColor, 3> Kolory{};
    std::vector<std::string> Wczytane;
    int32_t Ramki = 0;
    std::vector<TNapisS> Napisy;
    std::vector<std::string> Elementy;  // "set frame" of every element at scale 1
    std::array<int32_t, 3> Wiersze{};

    void TworzTlo(int32_t s, int32_t Szer, int32_t Wys, TColor Kolor, int32_t F) override
    {
        Rozm[static_cast<std::size_t>(s)] = {Szer, Wys};
        Fazy[static_cast<std::size_t>(s)] = F;
        Kolory[static_cast<std::size_t>(s)] = Kolor;
    }
    bool WczytajTlo(int32_t s, const std::string&, const std::string&, const std::string& Nazwa) override
    {
        const double k = kSkale[static_cast<std::size_t>(s)];
        const bool rhr = Nazwa.rfind("rhrtlo_", 0) == 0;
        Rozm[static_cast<std::size_t>(s)] = {Zaokr((rhr ? 360 : 200) * k), Zaokr((rhr ? 270 : 170) * k)};
        Wczytane.push_back(Nazwa);
        return true;
    }
    void Rozmiar(int32_t s, int32_t& Szer, int32_t& Wys) const override
    {
        Szer = Rozm[static_cast<std::size_t>(s)][0];
        Wys = Rozm[static_cast<std::size_t>(s)][1];
    }
    void RysujRamke(int32_t, TColor) override { ++Ramki; }
    void Prostokat(int32_t, const TPMProstokat&, TColor) override {}
    void Napis(int32_t s, const TPKANapis& N) override { Napisy.push_back({s, N}); }
    TPKAElement Element(int32_t s, const std::string&, const std::string&, const std::string& Zestaw, int32_t Klatka,
                        bool, int32_t, int32_t, int32_t Pozycji) override
    {
        const double k = kSkale[static_cast<std::size_t>(s)];
        if (s == 0) Elementy.push_back(Zestaw + " " + std::to_string(Klatka));
        TPKAElement e;
        e.Jest = true;
        if (Pozycji > 1) {
            e.Szer = e.Wys = Zaokr(24 * k);
            e.Wiersz = Wiersze[static_cast<std::size_t>(s)];
            Wiersze[static_cast<std::size_t>(s)] += e.Wys;
        } else {
            e.Szer = e.Wys = Zaokr(20 * k);
        }
        return e;
    }
    void DoPulpitu(int32_t, TPMGrafika*) override {}

    // The texts of the labels at scale 1, in order (boxes left out).
    std::vector<std::string> Teksty() const
    {
        std::vector<std::string> t;
        for (const TNapisS& n : Napisy) {
            if (n.s == 0 && !n.N.Tekst.empty()) t.push_back(n.N.Tekst);
        }
        return t;
    }
};

// The text of the last log line of the crossings' state reports.
inline std::string OstatniWpis()
{
    const auto& w = OUDebugLog().Items();
    for (auto it = w.rbegin(); it != w.rend(); ++it) {
        if (it->Category == "PKATA") return it->Text;
    }
    return "";
}

// A module in the build's device folder at scale 1 whose crossings get
// recording face builders (unless Probna is false: then the platform's
// builder is used); its commands are kept as texts.
struct TPKA {
    explicit TPKA(bool Probna = true)
        : FProbna(Probna)
    {
        if (Probna) {
            PKAPlatforma().Lica = [this]() -> std::unique_ptr<TPKALica> {
                auto l = std::make_unique<TLicaProbna>();
                Lica.push_back(l.get());
                return l;
            };
        }
        m.ZegarRzeczywisty = [this] { return Zegar; };
        m.UstawFolder(panels_test::FolderApp(), 1.0f);
        m.OnSterSD = [this](TPKatA*, int32_t n, bool os) {
            Komendy.push_back("sd " + std::to_string(n) + (os ? " wl" : " wyl"));
        };
        m.OnSterRg = [this](TPKatA*, int32_t n, bool zmk, bool otw, bool rgl, bool) {
            Komendy.push_back("rg " + std::to_string(n) + (rgl ? " L" : " P") + (zmk ? " zamknij" : "") +
                              (otw ? " otworz" : "") + (!zmk && !otw ? " stop" : ""));
        };
        m.OnSterDzwon = [this](TPKatA*, int32_t n, bool os) {
            Komendy.push_back("dzw " + std::to_string(n) + (os ? " wl" : " wyl"));
        };
    }
    ~TPKA()
    {
        if (FProbna) PKAPlatforma() = {};
    }
    TPKA(const TPKA&) = delete;
    TPKA& operator=(const TPKA&) = delete;

    // Crossing "X" of the given type with both groups, 8 s pre-warning, the
    // emergency switches and two road signals.
    void Dodaj(int32_t Typ, const std::string& Opcje = "", bool GrupaL = true, int32_t CzasOstrz = 8,
               int32_t LiczbaSD = 2, const std::string& Nazwa = "X")
    {
        m.DodajPrzejazd(Nazwa, -1, "Opis", Typ, GrupaL, CzasOstrz, true, true, LiczbaSD, Opcje);
    }
    TPulpit& P(int32_t i = 0) { return *m.PrzejPulpit(i); }
    TPKAPrzejazd& C(int32_t i = 0) { return m.Przejazdy[static_cast<std::size_t>(i)]; }
    void Wcisnij(const std::string& Nazwa, int32_t i = 0) { m.PulpitWcisn(&P(i), P(i).NrPrz(Nazwa)); }
    void Zwolnij(const std::string& Nazwa, int32_t i = 0) { m.PulpitZwoln(&P(i), P(i).NrPrz(Nazwa)); }
    // Steps of Ms ms of simulated and real time.
    void Kroki(int32_t Ms, int32_t Razy = 1)
    {
        for (int32_t k = 0; k < Razy; ++k) {
            Zegar += Ms;
            T += Ms / 86400000.0;
            m.Krok(Ms, Ms, T);
        }
    }
    // Both groups reported closed (Zmk) or open.
    void Rogatki(bool Zmk, int32_t i = 0)
    {
        m.PokazRogatkiL(C(i).Nr, Zmk, !Zmk, -1);
        m.PokazRogatkiP(C(i).Nr, Zmk, !Zmk, -1);
    }
    // The commands sent since the last call.
    std::vector<std::string> Nowe()
    {
        std::vector<std::string> k;
        k.swap(Komendy);
        return k;
    }
    int32_t Lampa(const std::string& Nazwa, int32_t i = 0) { return P(i).OutKn(P(i).NrKn(Nazwa)); }

    bool FProbna;
    TPKatA m;
    std::vector<TLicaProbna*> Lica;
    std::vector<std::string> Komendy;
    int64_t Zegar = 0;
    double T = 0.25;
};

}  // namespace pkata_support
