// TPostR: creation, the track list, the staff, trains handed over by the
// owner and the advance of simulated time.

#include "neighbours/posts/postr.h"

#include <cmath>

#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// The surname of the operator of a station whose owner names nobody.
const char* const kDomyslneNazwisko = "Kowalski";

constexpr double kSekunda = 1.0 / 86400.0;
constexpr double kDziesiecSekund = 10.0 / 86400.0;
constexpr int32_t kMaksSlot = 255;

// Appends Czesc to Pole with ", " between.
void DopiszCzesc(std::string& Pole, const std::string& Czesc)
{
    AppendWithSep(Pole, ", ", Czesc);
}

// Puts the text of one tagged part of a description into the parts its tag
// names: "zop" (the text before any tag) goes to C, otherwise every one of
// z, o and p in the tag names CZ, CO, CP; a tag naming none drops the text.
void RozdzielCzesc(TPROpisPoc& Opis, const std::string& Znacznik, std::string Tekst)
{
    const std::string tag = LowerCasePL(Znacznik);
    if (!Tekst.empty() && Tekst.front() == ' ') Tekst.erase(0, 1);
    if (!Tekst.empty() && Tekst.back() == ' ') Tekst.pop_back();
    if (tag == "zop") {
        DopiszCzesc(Opis.C, Tekst);
        return;
    }
    if (tag.find('z') != std::string::npos) DopiszCzesc(Opis.CZ, Tekst);
    if (tag.find('o') != std::string::npos) DopiszCzesc(Opis.CO, Tekst);
    if (tag.find('p') != std::string::npos) DopiszCzesc(Opis.CP, Tekst);
}

}  // namespace

TPostR::TPostR()
{
    FNazwiska.push_back(kDomyslneNazwisko);
    // ProcentK is still 0 here, so the first operator is a man.
    ProcentK = 0;
    LosujDyzurnego();
    ProcentK = 50;
}

// ---- Track list ----

void TPostR::SetTory(const std::string& Tekst)
{
    std::vector<size_t> pozne;
    for (size_t i = 0; i < S.TorySzl.size(); ++i)
        if (S.TorySzl[i].PoznWygSWj) pozne.push_back(i);

    FTory = Tekst;
    S.TorySzl.clear();
    for (const std::string& wpis : SplitStr(Tekst, ";", true)) {
        const TOUArrayOfString pola = SplitStr(wpis, ",", true);
        int32_t slot = 0;
        int32_t ods = 0;
        if (pola.size() < 5 || !TryStrToInt(pola[1], slot) || !TryStrToInt(pola[2], ods) || slot < 0 ||
            slot > kMaksSlot)
            throw EConvertError("TPostR.SetTory: niepoprawny wpis \"" + wpis + "\"");
        if (S.TorySzl.size() <= static_cast<size_t>(slot)) S.TorySzl.resize(static_cast<size_t>(slot) + 1);

        TPRTor t;
        t.Uzyty = true;
        t.Nazwa = KeepLeft(pola[0], 8);
        t.LiczbaOds = ods == 0 ? 1 : ods;
        t.Krotki = ods == 0 || ods == -1;
        t.KierW = pola[3] == "1";
        t.KierN = pola[3] == "2";
        const std::string& b = pola[4];
        t.Blok = b != "0";
        t.BlokPr = b == "1" || b == "5";
        t.BlokZA = b == "2" || b == "3" || b == "6" || b == "7";
        t.BlokA = b == "3" || b == "7";
        t.Blok1Kier = b == "5" || b == "6" || b == "7" || b == "8";
        t.TZP = !t.Blok;
        S.TorySzl[static_cast<size_t>(slot)] = std::move(t);
    }
    for (size_t i : pozne)
        if (i < S.TorySzl.size()) S.TorySzl[i].PoznWygSWj = true;
}

void TPostR::UstawPoznWygSWj(int32_t n)
{
    if (SlotUzyty(n)) S.TorySzl[static_cast<size_t>(n)].PoznWygSWj = true;
}

bool TPostR::SlotWazny(int32_t n) const
{
    return n >= 0 && static_cast<size_t>(n) < S.TorySzl.size();
}

bool TPostR::SlotUzyty(int32_t n) const
{
    return SlotWazny(n) && S.TorySzl[static_cast<size_t>(n)].Uzyty;
}

std::string TPostR::NazwaToru(int32_t n) const
{
    return SlotUzyty(n) ? S.TorySzl[static_cast<size_t>(n)].Nazwa : std::string();
}

int32_t TPostR::IndeksToru(const std::string& Nazwa) const
{
    for (size_t i = S.TorySzl.size(); i-- > 0;)
        if (S.TorySzl[i].Uzyty && SameTextPL(S.TorySzl[i].Nazwa, Nazwa)) return static_cast<int32_t>(i);
    return -1;
}

std::string TPostR::UsunOdstepy(const std::string& Tekst)
{
    std::string r;
    r.reserve(Tekst.size());
    for (char c : Tekst)
        if (c != ' ' && c != '\t') r += c;
    return r;
}

void TPostR::Log(const std::string& Tekst)
{
    if (OnLog) OnLog(this, Tekst);
}

// ---- Staff ----

void TPostR::UstawNazwiska(const TOUArrayOfString& Lista)
{
    if (Lista.empty()) return;
    FNazwiska = Lista;
    LosujDyzurnego();
}

void TPostR::LosujDyzurnego()
{
    S.NrDyzurnego = Random(static_cast<int32_t>(FNazwiska.size()));
    S.Kobieta = Random(100) < ProcentK;
}

std::string TPostR::NazwiskoDyzurnego() const
{
    if (S.NrDyzurnego < 0 || static_cast<size_t>(S.NrDyzurnego) >= FNazwiska.size()) return std::string();
    const std::string& n = FNazwiska[static_cast<size_t>(S.NrDyzurnego)];
    if (!S.Kobieta || n.size() < 3) return n;
    // Only a surname that ends in its first "ski" (or else its first "cki")
    // takes the female ending.
    const size_t koniec = n.size() - 3;
    const bool zenska = n.find("ski") == koniec || n.find("cki") == koniec;
    if (!zenska) return n;
    return ReplaceAll(ReplaceAll(n, "ski", "ska"), "cki", "cka");
}

// ---- Trains ----

void TPostR::DodajPociag(const std::string& tory, bool dokm, bool dlaZMK, const std::string& numer, int32_t minuty,
                         int32_t prior, int32_t vwyj, const std::string& zestaw, const std::string& numerW4,
                         const std::string& tekst10, const std::string& tekst11, const std::string& cel,
                         const std::string& opis)
{
    const std::string nr = UsunOdstepy(numer);
    Log("Kolejka odj: dod nowy " + nr);

    TPRPoc p;
    for (const std::string& nazwa : SplitStr(tory, ",", true))
        for (size_t i = 0; i < S.TorySzl.size(); ++i)
            if (S.TorySzl[i].Uzyty && SameTextPL(S.TorySzl[i].Nazwa, nazwa))
                p.ToryKand.push_back(static_cast<int32_t>(i));
    if (p.ToryKand.empty()) return;

    p.DoKm = dokm;
    p.DlaZMK = dlaZMK;
    p.Numer = KeepLeft(nr, 64);
    // Computed in 64 bits: a minute count from outside must not wrap.
    p.TOdj = ClampToInt32(-static_cast<int64_t>(minuty) * 60000);
    p.Prior = prior;
    p.VWyj = vwyj;
    p.Zestaw = zestaw;
    p.NumerW4 = KeepLeft(numerW4, 16);
    p.Tekst10 = KeepLeft(tekst10, 16);
    p.Tekst11 = KeepLeft(tekst11, 16);
    p.Cel = KeepLeft(cel, 16);
    p.Opis = opis;
    p.Obieg = std::string(1, '0');
    S.KolejkaOdj.push_back(std::move(p));

    // The train's description record: the last one of that number, or a new
    // one when there is a description to keep.
    TPROpisPoc* rek = nullptr;
    for (size_t i = S.OpisyPoc.size(); i-- > 0;)
        if (S.OpisyPoc[i].Numer == nr) {
            rek = &S.OpisyPoc[i];
            break;
        }
    if (rek == nullptr && !opis.empty()) {
        S.OpisyPoc.emplace_back();
        rek = &S.OpisyPoc.back();
    }
    if (rek == nullptr) return;
    *rek = TPROpisPoc{};
    rek->Numer = nr;
    if (opis.empty()) return;

    // "[" appended closes the last part.
    std::string tekst;
    std::string znacznik = "zop";
    bool wZnaczniku = false;
    for (char c : opis + "[") {
        if (c == '[') {
            if (!tekst.empty()) RozdzielCzesc(*rek, znacznik, tekst);
            tekst.clear();
            znacznik.clear();
            wZnaczniku = true;
        } else if (c == ']') {
            wZnaczniku = false;
            tekst.clear();
        } else if (wZnaczniku) {
            znacznik += c;
        } else {
            tekst += c;
        }
    }
}

// ---- Time ----

void TPostR::KrokiOdDo(double a, double b)
{
    const double d = b - a;
    if (d > kSekunda) {
        const int64_t n = static_cast<int64_t>(std::ceil(d * 86400.0));
        double poprz = a;
        for (int64_t i = 1; i < n; ++i) {
            const double ti = a + d * static_cast<double>(i) / static_cast<double>(n);
            Krok(ti, poprz);
            poprz = ti;
        }
        Krok(b, poprz);
    } else {
        Krok(b, a);
    }
}

void TPostR::UstawCzas(double t)
{
    if (!std::isfinite(t)) return;
    // Into the week by whole weeks, in one move (a huge t took for ever, a
    // negative one stepped the station backwards).
    t -= 7.0 * std::floor(t / 7.0);
    if (t >= 7.0 || t < 0.0) t = 0.0;

    if (t > S.Czas) {
        if (t - S.Czas > kDziesiecSekund && S.Czas == 0.0) {
            S.Czas = t;  // first call, or first after loading a station never advanced
            return;
        }
        KrokiOdDo(S.Czas, t);
        S.Czas = t;
    } else if (t < S.Czas) {
        // A step back of up to a day is ignored; a longer one is the week's wrap.
        if (S.Czas - t <= 1.0) return;
        if (7.0 - S.Czas > kDziesiecSekund && S.Czas == 0.0) {
            S.Czas = t;
            return;
        }
        KrokiOdDo(S.Czas, 7.0);
        KrokiOdDo(0.0, t);
        S.Czas = t;
    }
}

// ---- Texts of the debug view ----

std::string TPostR::FormatCzasu(int32_t Ms)
{
    const int64_t m = Ms;
    const int64_t bezwzgl = m < 0 ? -m : m;
    return (m < 0 ? "-" : "") + DurationToMMSS(static_cast<double>(bezwzgl) / 86400000.0);
}
