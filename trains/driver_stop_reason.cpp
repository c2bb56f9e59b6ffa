// The stop reason and limit text that the situation view shows for a train,
// and the debug log of what its look-ahead saw.

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "station/srk.h"
#include "station/srk_indeksy.h"
#include "trains/driver_pass.h"

using namespace przebieg1;

namespace {

// Fixed texts of the stop reason and the limit that most trains show, kept
// as texts: copying a text takes fewer steps than writing one from its
// characters.
const std::string KTabor = "tabor";
const std::string KStoj = "Stój";
const std::string KV = "V=";

// The aspect a shunting disc names in its value text ("syg=M1"), else Domyslny.
std::string TekstTarczy(const TSRKRekordSyg& r, const char* Domyslny)
{
    if (r.Wartosc.str().rfind("syg=", 0) == 0) return r.Wartosc.str().substr(4);
    return Domyslny;
}

// Appends a number: an integer, or rounded to two decimals without
// trailing zeros.
template <class T>
void Dopisz(std::string& w, T x)
{
    std::array<char, 32> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x);
    // Appended by its length: a range of characters would go through the
    // library's general replacement, which takes more steps.
    w.append(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
}

void DopiszDwaMiejsca(std::string& w, double x)
{
    const int64_t setne = Zaokr(x * 100.0);
    // Below 10000 the shortest form of the hundredths is the plain decimal:
    // written digit by digit.
    if (setne > -1000000 && setne < 1000000) {
        if (setne == 0) {
            w += '0';
            return;
        }
        if (setne < 0) w += '-';
        const auto a = static_cast<uint32_t>(setne < 0 ? -setne : setne);
        Dopisz(w, a / 100);
        const uint32_t u = a % 100;
        if (u != 0) {
            w += '.';
            w += static_cast<char>('0' + u / 10);
            if (u % 10 != 0) w += static_cast<char>('0' + u % 10);
        }
        return;
    }
    double z = static_cast<double>(setne) / 100.0;
    if (z == 0.0) z = 0.0;  // no "-0"
    Dopisz(w, z);
}

// The limit text of a proceed aspect or an automatic block signal at stop,
// written into w (the text the train held is overwritten in place).
void UstawTekstSygnalu(std::string& w, const TSRKRekordSyg& r)
{
    if (r.Kod == 400) {
        w = KStoj;
    } else if ((r.Kod == 20 || r.Kod == 40) && r.Par1 == 1.0f) {
        w = "Sz";
    } else if ((r.Kod == 20 || r.Kod == 40) && r.Par1 == 2.0f) {
        w = "Sz+W24";
    } else {
        w = KV;
        Dopisz(w, r.Kod);
    }
}

// The room a train's debug lines take when the first is written.
constexpr std::size_t MiejsceLogu = 32;

// One more entry at the end of the lines (they have used every one they
// had): out of the way of the usual path, which only takes the next.
template <class V>
[[gnu::noinline]] void Dopelnij(V& Wpisy)
{
    // A new train's lines take room for a usual substep's at once rather
    // than growing through every smaller size.
    if (Wpisy.capacity() == 0) Wpisy.reserve(MiejsceLogu);
    Wpisy.emplace_back();
}

}  // namespace

void TSRK::FP1PowodStop(int32_t n, const TPrzebieg1Stan& S, const TSRKTablRekordSyg& L)
{
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    if (p.tryb < 2 || !p.powodStop.empty()) return;
    // The reason is read in the direction the driver faces.
    if (!((S.d == 1 && p.wskk > 0) || (S.d == -1 && p.wskk <= 0))) return;

    for (const TSRKRekordSyg& r : L) {
        if (Rodzaj(r) == Tekst::ENDTR) {
            p.powodStop = "ko";
        } else if (Rodzaj(r) == Tekst::WK) {
            p.powodStop = "Wk";
        } else if (JestPociagiem(r)) {
            p.powodStop = KTabor;
        } else if (Rodzaj(r) == Tekst::wD1) {
            p.powodStop = "tarcza D1";
        } else if (Rodzaj(r) == Tekst::WE4 && p.tryb == 3) {
            p.powodStop = "koniec sieci";
        } else if (r.Kod == 0 && !r.Wartosc.empty() && r.Wartosc.Kod() != Tekst::WE4) {
            p.powodStop = r.Wartosc;
            p.tekstOgr = KStoj;
        } else if (KodMiedzy(r, 1, 360) || (Rodzaj(r) == Tekst::SBL && r.Kod == 400)) {
            p.powodStop = r.Wartosc;
            UstawTekstSygnalu(p.tekstOgr, r);
        } else if (!p.manewr && r.Kod == 380) {
            p.powodStop = "TOP";
            p.tekstOgr = "Osp1";
        } else if (p.manewr && r.Kod == 800 && Rodzaj(r) == Tekst::wW5) {
            p.powodStop = "wsk. W5";
        } else if (p.manewr && r.Kod == 800) {
            p.powodStop = r.Rodzaj;
            p.tekstOgr = TekstTarczy(r, "Ms1");
        } else if (p.manewr && KodMiedzy(r, 801, 860)) {
            p.powodStop = r.Rodzaj;
            p.tekstOgr = TekstTarczy(r, "Ms2");
        }
        if (!p.powodStop.empty()) {
            p.odlPowodu = r.Odl;
            return;
        }
    }
}

void TSRK::FP1Log(int32_t n, const TPrzebieg1Stan& S, const TSRKTablRekordSyg& L)
{
    TSRKLogPoc& log = FSklady[static_cast<std::size_t>(n)].log;
    for (const TSRKRekordSyg& r : L) {
        if (r.Kod != -1) log.DodajPrzed(S.d, r.Rodzaj, r.Kod, r.Odl, r.Par1, r.Par2);
    }
}

void TSRK::FP1Log(int32_t n, const TPrzebieg1Stan& S, const TSRKTablRekordSyg& L, const std::vector<int32_t>& Kolejnosc)
{
    TSRKLogPoc& log = FSklady[static_cast<std::size_t>(n)].log;
    // The kilometre posts taken out of L and still in it are the items of
    // their code class (no rule gives an item their code): they come in
    // their order where the order reaches a greater class.
    bool slupki = S.Slupki == nullptr;
    const auto Slupki = [&] {
        for (std::size_t k = 0; k < S.SlupkiWLiscie; ++k) {
            const TSRKRekordSyg& r = (*S.Slupki)[k];
            log.DodajPrzed(S.d, r.Rodzaj, r.Kod, r.Odl, r.Par1, r.Par2);
        }
        slupki = true;
    };
    for (const int32_t i : Kolejnosc) {
        const TSRKRekordSyg& r = L[static_cast<std::size_t>(i)];
        if (!slupki && r.Kod > KodKm) Slupki();  // its class is its code
        if (r.Kod != -1) log.DodajPrzed(S.d, r.Rodzaj, r.Kod, r.Odl, r.Par1, r.Par2);
    }
    if (!slupki) Slupki();
}

// ---- The train's debug lines ----

TSRKLogPoc& TSRKLogPoc::operator=(std::vector<std::string> Linie)
{
    clear();
    for (std::string& l : Linie) push_back(std::move(l));
    return *this;
}

TSRKLogPoc::TWpis& TSRKLogPoc::Nowy(TRodzajWpisu Rodzaj)
{
    if (n_ == wpisy_.size()) Dopelnij(wpisy_);
    TWpis& w = wpisy_[n_++];
    w.Rodzaj = Rodzaj;
    napisane_ = false;
    return w;
}

void TSRKLogPoc::DodajPrzed(int8_t d, const TSRKTekstSyg& Rodzaj, int16_t Kod, float Odl, float Par1, float Par2)
{
    TWpis& w = Nowy(TRodzajWpisu::Przed);
    w.d = d;
    w.Znacznik = Rodzaj.Kod();
    if (w.Znacznik == TSRKTekstSyg::Inny) w.Tekst = Rodzaj.str();
    w.Kod = Kod;
    w.a = Odl;
    w.b = Par1;
    w.c = Par2;
}

void TSRKLogPoc::DodajRozruch(double Ft, double Fo, double a)
{
    TWpis& w = Nowy(TRodzajWpisu::Rozruch);
    w.a = Ft;
    w.b = Fo;
    w.c = a;
}

void TSRKLogPoc::push_back(std::string Linia)
{
    Nowy(TRodzajWpisu::Tekst).Tekst = std::move(Linia);
}

void TSRKLogPoc::clear()
{
    n_ = 0;
    napisane_ = false;
}

const std::vector<std::string>& TSRKLogPoc::Linie() const
{
    if (napisane_) return linie_;
    linie_.resize(n_);
    for (std::size_t i = 0; i < n_; ++i) {
        const TWpis& e = wpisy_[i];
        std::string& w = linie_[i];
        w.clear();
        switch (e.Rodzaj) {
        case TRodzajWpisu::Tekst:
            w = e.Tekst;
            break;
        case TRodzajWpisu::Przed:
            w += e.d == 1 ? "[o=1] " : "[o=-1] ";
            if (e.Znacznik == TSRKTekstSyg::Inny) {
                w += e.Tekst;
            } else {
                w += TSRKTekstSyg::TekstKodu(e.Znacznik);
            }
            w += " s=";
            Dopisz(w, static_cast<int32_t>(e.Kod));
            w += " d=";
            Dopisz(w, Zaokr(static_cast<double>(e.d) * e.a));
            w += " p1=";
            DopiszDwaMiejsca(w, e.b);
            w += " p2=";
            Dopisz(w, Zaokr(e.c));
            break;
        case TRodzajWpisu::Rozruch:
            w += "Rozruch: Ft=";
            Dopisz(w, static_cast<long long>(std::nearbyint(e.a * 10000.0)));
            w += " Fo=";
            Dopisz(w, static_cast<long long>(std::nearbyint(e.b * 10000.0)));
            w += " a=";
            Dopisz(w, static_cast<long long>(std::nearbyint(e.c * 10000.0)));
            break;
        }
        if (w.size() > KPocTekstMax) w.resize(KPocTekstMax);
    }
    napisane_ = true;
    return linie_;
}
