// The timetable model: posts, timetable trains and their points, attribute
// access, days of running, completion of point times, the lookups by
// number, cancellations, circulations and train colours.

#include "timetable/mrj.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/colors.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// One second in days, widened or narrowed by a margin far below a
// millisecond so that the bounds of the completion's interval hold for
// times summed from their hours, minutes and seconds.
constexpr double kMargines = 1e-9;
constexpr double kSekundaWiecej = 1.0 / 86400.0 + kMargines;
constexpr double kSekundaMniej = 1.0 / 86400.0 - kMargines;

bool JestCyfra(char c) { return c >= '0' && c <= '9'; }

// Whether every digit group that ParseDayTime sums reads as a number; a
// group too long for one would count as 0 there.
bool GrupyCzasuCzytelne(const std::string& Tekst)
{
    int32_t grupa = 0;
    std::string cyfry;
    int32_t v = 0;
    for (std::size_t i = 0; i < Tekst.size() && grupa < 4; ++i) {
        const char c = Tekst[i];
        if (JestCyfra(c)) cyfry += c;
        if (c == '/') grupa = 4;
        if (c != '.' && c != ':' && i + 1 != Tekst.size()) continue;
        if (grupa < 4 && !cyfry.empty() && !TryStrToInt(cyfry, v)) return false;
        cyfry.clear();
        ++grupa;
    }
    return true;
}

// A time-of-day text as a point time: no digit (empty, "-") means no time,
// and so does a time that does not read.
double CzasZTekstu(const std::string& Tekst)
{
    if (std::none_of(Tekst.begin(), Tekst.end(), JestCyfra) || !GrupyCzasuCzytelne(Tekst)) return -1.0;
    return ParseDayTime(Tekst, -1.0);
}

std::string MaleAscii(std::string Tekst)
{
    for (char& c : Tekst) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return Tekst;
}

// A date of a days text; an unreadable or impossible date is day 0.
int32_t DataDni(const std::string& Tekst)
{
    try {
        return ParseDate(Tekst, 0, false);
    } catch (const EConvertError&) {
        return 0;
    }
}

// The element split of a days text part: "a-b" with the "-" after the first
// character is a range.
bool Zakres(const std::string& Element, std::string& Od, std::string& Do)
{
    const std::size_t p = Element.find('-', 1);
    if (Element.empty() || p == std::string::npos) return false;
    Od = Element.substr(0, p);
    Do = Element.substr(p + 1);
    return true;
}

// The value made non-negative by whole days (a turn-round time).
double NieujemnyDobami(double s)
{
    if (s < 0.0) s += std::ceil(-s);
    return s;
}

constexpr int32_t kBialy = 0xFFFFFF;

bool CiemneTlo(const TMRJStylWyciagu& Styl) { return (Styl.KolorTla & 0xFF) <= 96; }

}  // namespace

std::string MRJNazwaAtr(const std::string& Name)
{
    // A name of well-formed UTF-8 (every name a file gives, since the reader
    // takes no other text) folds once as UTF-8: its Polish letters to ASCII,
    // other characters whole, so that a saved file holds the name as text.
    if (IsValidUTF8(Name)) return MaleAscii(ContainsPolishChars(Name) ? RemovePolishDiacritics(Name) : Name);
    // Folded again until nothing changes: in bytes that are neither clean
    // UTF-8 nor clean Windows-1250, a fold can leave letters that the next
    // one folds, and a name read back from a saved file must meet its
    // attribute again.
    std::string nazwa = MaleAscii(RemovePolishDiacritics(Name));
    // An ASCII result folds to itself; only other bytes need another pass.
    if (std::all_of(nazwa.begin(), nazwa.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return nazwa;
    for (std::string dalej = MaleAscii(RemovePolishDiacritics(nazwa)); dalej != nazwa;
         dalej = MaleAscii(RemovePolishDiacritics(nazwa)))
        nazwa = std::move(dalej);
    return nazwa;
}

TMRJ::TMRJ() : FFormaty{"format pociag numer wlasc", "format punkt nazwa prz odj wlasc"} {}

// ---- Date and file attributes ----

void TMRJ::UstawDateWyprz(int32_t Date, float LeadMinutes)
{
    FData = Date;
    FWypZDur = LeadMinutes / 1440.0;
}

void TMRJ::UstawDate(int32_t Date) { FData = Date; }

std::string TMRJ::AtrPliku(const std::string& Name) const { return AttrGetStr(FAtrPliku, Name, "", true); }

void TMRJ::UstawAtrPliku(const std::string& Name, const std::string& Value)
{
    AttrSet(FAtrPliku, Name, Value, true);
    Zmiana = true;
}

// ---- Posts ----

// Pass 1 asks for exactly one matching name of a post (case and Polish
// letters ignored), pass 2 compares without Polish letters at all; in both
// the last matching post wins.
int32_t TMRJ::IndeksPostu(const std::string& Name) const
{
    if (Name.empty()) return -1;
    int32_t wynik = -1;
    for (std::size_t p = 0; p < FPosty.size(); ++p) {
        if (IndexOfStr(FPosty[p].Nazwy, Name, true, true) >= 0) wynik = static_cast<int32_t>(p);
    }
    if (wynik >= 0) return wynik;
    const std::string bez = RemovePolishDiacritics(Name);
    for (std::size_t p = 0; p < FPosty.size(); ++p) {
        for (const std::string& n : FPosty[p].Nazwy) {
            if (SameTextPL(RemovePolishDiacritics(n), bez)) wynik = static_cast<int32_t>(p);
        }
    }
    return wynik;
}

int32_t TMRJ::FZnajdzPost(const std::string& Name, bool Add)
{
    const int32_t p = IndeksPostu(Name);
    if (p >= 0 || !Add || Name.empty()) return p;
    FPosty.push_back(TMRJPost{{Name}});
    return LiczbaPostow() - 1;
}

// Empty names are no names and are passed over.
void TMRJ::DodajPost(const TOUArrayOfString& Names)
{
    TOUArrayOfString nazwy;
    for (const std::string& n : Names) {
        if (!n.empty()) nazwy.push_back(n);
    }
    if (nazwy.empty()) return;
    int32_t p = -1;
    for (const std::string& n : nazwy) {
        p = IndeksPostu(n);
        if (p >= 0) break;
    }
    Zmiana = true;
    if (p < 0) {
        FPosty.push_back(TMRJPost{nazwy});
        return;
    }
    TOUArrayOfString& w = FPosty[static_cast<std::size_t>(p)].Nazwy;
    for (const std::string& n : nazwy) {
        if (!ContainsStr(w, n, true)) w.push_back(n);
    }
    if (w[0] == nazwy[0]) return;
    int32_t i = IndexOfStr(w, nazwy[0], false, false);
    if (i < 0) i = IndexOfStr(w, nazwy[0], false, true);
    if (i > 0) std::swap(w[0], w[static_cast<std::size_t>(i)]);
}

void TMRJ::DodajAliasy()
{
    for (const std::string& grupa : SplitStr(AtrPliku("aliasy"), ";", true)) {
        TOUArrayOfString nazwy;
        for (const std::string& n : SplitStr(grupa, ",", true)) nazwy.push_back(TrimSpaces(n));
        DodajPost(nazwy);
    }
}

std::string TMRJ::NazwaPostu(int32_t Post, int32_t k) const
{
    if (Post < 0 || Post >= LiczbaPostow()) return std::string();
    const TOUArrayOfString& w = FPosty[static_cast<std::size_t>(Post)].Nazwy;
    if (w.empty()) return std::string();
    const int32_t i = std::clamp(k, 0, static_cast<int32_t>(w.size()) - 1);
    return w[static_cast<std::size_t>(i)];
}

// ---- Timetable trains ----

std::string TMRJ::NumerTrasy(int32_t n) const
{
    return FTrasaOk(n) ? FTrasy[static_cast<std::size_t>(n)].Numer : std::string();
}

int32_t TMRJ::DodajTrase(const std::string& Number)
{
    TMRJTrasa t;
    t.Numer = Number;
    FTrasy.push_back(std::move(t));
    Zmiana = true;
    return LiczbaTras() - 1;
}

int32_t TMRJ::IndeksTrasy(const std::string& Number, int32_t d) const
{
    int32_t wynik = -1;
    for (int32_t i = 0; i < LiczbaTras(); ++i) {
        if (FTrasy[static_cast<std::size_t>(i)].Numer != Number) continue;
        if (d < -99999) return i;
        if (!Kursuje(i, d)) continue;
        if (wynik >= 0) return -2;
        wynik = i;
    }
    return wynik;
}

int32_t TMRJ::ZnajdzTrase(const std::string& Number, int32_t d, bool dayBefore, bool byPointNumber,
                          const std::string& PostA, const std::string& PostB, bool previousNumber) const
{
    int32_t n = IndeksTrasy(Number, d);
    if (n < 0 && dayBefore && d >= -99999) n = IndeksTrasy(Number, d - 1);
    if (n >= 0 || !byPointNumber) return n;
    TOUArrayOfString posty;
    for (const std::string* p : {&PostA, &PostB}) {
        if (!p->empty()) posty.push_back(*p);
    }
    for (int32_t i = 0; i < LiczbaTras(); ++i) {
        if (!Kursuje(i, d) && !(dayBefore && n < 0 && Kursuje(i, d - 1))) continue;
        int32_t ref = -1;
        if (posty.empty()) {
            ref = LiczbaPunktow(i) - 1;
        } else {
            for (const std::string& p : posty) {
                ref = IndeksPunktu(i, p);
                if (ref >= 0) break;
            }
        }
        if (ref < 0) continue;
        const int32_t pkt = previousNumber && ref > 0 ? ref - 1 : ref;
        if (AtrPunktu(i, pkt, "numer", true) == Number) n = i;
    }
    return n;
}

void TMRJ::FParsujDni(TMRJTrasa& Trasa) const
{
    Trasa.DniUruch.clear();
    if (MaleAscii(Trasa.Dni) == "dod") return;
    std::string tekst;
    for (const char c : Trasa.Dni) {
        if (c != ' ') tekst += c;
    }
    for (std::string pozycja : SplitStr(tekst, ";", true)) {
        TMRJDniUruchZ z;
        if (pozycja[0] == '-') {
            z.Wyklucz = true;
            pozycja.erase(0, 1);
        }
        std::string daty, dni;
        const std::size_t dwukropek = pozycja.find(':');
        if (dwukropek != std::string::npos) {
            daty = pozycja.substr(0, dwukropek);
            dni = pozycja.substr(dwukropek + 1);
        } else if (pozycja.find('.') == std::string::npos) {
            dni = pozycja;
        } else {
            daty = pozycja;
        }
        std::string od, doo;
        for (const std::string& e : SplitStr(daty, ",", true)) {
            if (Zakres(e, od, doo)) {
                z.Zakresy.push_back(DataDni(od));
                z.Zakresy.push_back(DataDni(doo));
            } else {
                z.Daty.push_back(DataDni(e));
            }
        }
        for (const std::string& e : SplitStr(dni, ",", true)) {
            if (Zakres(e, od, doo)) {
                // Only 1 to 7 can match a weekday, so a range adds no others.
                const int32_t a = std::max(StrToIntDef(od, 1), 1);
                const int32_t b = std::min(StrToIntDef(doo, 1), 7);
                for (int32_t w = a; w <= b; ++w) z.DniTyg.push_back(static_cast<uint8_t>(w - 1));
            } else {
                z.DniTyg.push_back(static_cast<uint8_t>(StrToIntDef(e, 1) - 1));
            }
        }
        Trasa.DniUruch.push_back(std::move(z));
    }
}

bool TMRJ::Kursuje(int32_t n, int32_t d) const
{
    if (!FTrasaOk(n)) return false;
    const TMRJTrasa& t = FTrasy[static_cast<std::size_t>(n)];
    if (t.DniUruch.empty()) return MaleAscii(t.Dni) != "dod";
    const int64_t data = int64_t{FData} + d;
    const auto dzienTyg = static_cast<uint8_t>(((d % 7) + 7) % 7);
    bool wlacza = false;
    for (const TMRJDniUruchZ& z : t.DniUruch) {
        bool daty = false;
        if (FData != kMRJBrakDnia) {
            daty = std::find(z.Daty.begin(), z.Daty.end(), data) != z.Daty.end();
            for (std::size_t r = 0; r + 1 < z.Zakresy.size() && !daty; r += 2)
                daty = data >= z.Zakresy[r] && data <= z.Zakresy[r + 1];
        }
        const bool sameDaty = z.Daty.empty() && z.Zakresy.empty();
        bool pasuje = false;
        if (z.DniTyg.empty()) {
            pasuje = daty;
        } else {
            const bool tydzien = std::find(z.DniTyg.begin(), z.DniTyg.end(), dzienTyg) != z.DniTyg.end();
            pasuje = sameDaty ? tydzien : daty && tydzien;
        }
        if (!pasuje) continue;
        if (z.Wyklucz) return false;
        wlacza = true;
    }
    return wlacza;
}

void TMRJ::UstawAtrTrasy(int32_t n, const std::string& Name, const std::string& Value)
{
    if (!FTrasaOk(n)) return;
    const std::string nazwa = MRJNazwaAtr(Name);
    if (nazwa == "blank") return;
    TMRJTrasa& t = FTrasy[static_cast<std::size_t>(n)];
    Zmiana = true;
    if (nazwa == "numer") {
        t.Numer = Value;
        return;
    }
    if (nazwa == "dni") {
        t.Dni = Value;
        FParsujDni(t);
        return;
    }
    AttrSet(t.Wlasc, nazwa, Value, true);
    if (nazwa == "wypzdur") {
        // A lead too large to pass on as minutes is none.
        double v = StrToFloatAny(Value, -1.0);
        if (!std::isfinite(static_cast<float>(v))) v = -1.0;
        t.WypZDur = v > 0.0 ? v / 1440.0 : v;
    }
}

bool MRJCzasCzytelny(const std::string& Tekst)
{
    if (IsBlankText(Tekst) || TrimSpaces(Tekst) == "-") return true;
    return std::any_of(Tekst.begin(), Tekst.end(), JestCyfra) && GrupyCzasuCzytelne(Tekst);
}

bool MRJLiczbaCzytelna(const std::string& Tekst)
{
    return IsBlankText(Tekst) ||
           (IsFloat(Tekst) && std::isfinite(static_cast<float>(StrToFloatAny(Tekst, 0.0))));
}

std::string TMRJ::AtrTrasy(int32_t n, const std::string& Name) const
{
    if (!FTrasaOk(n)) return std::string();
    const std::string nazwa = MRJNazwaAtr(Name);
    const TMRJTrasa& t = FTrasy[static_cast<std::size_t>(n)];
    if (nazwa == "blank") return std::string();
    if (nazwa == "numer") return t.Numer;
    if (nazwa == "dni") return t.Dni;
    return AttrGetStr(t.Wlasc, nazwa, "", true);
}

// ---- Points ----

int32_t TMRJ::LiczbaPunktow(int32_t n) const
{
    return FTrasaOk(n) ? static_cast<int32_t>(FTrasy[static_cast<std::size_t>(n)].Punkty.size()) : 0;
}

int32_t TMRJ::DodajPunkt(int32_t n, const std::string& Name, double Prz, double Odj)
{
    if (!FTrasaOk(n)) return -1;
    TMRJTrPunkt p;
    p.Nazwa = Name;
    p.Prz = Prz;
    p.Odj = Odj;
    p.Post = FZnajdzPost(Name, true);
    FTrasy[static_cast<std::size_t>(n)].Punkty.push_back(std::move(p));
    FUzupelnijCzasy(n);
    Zmiana = true;
    return LiczbaPunktow(n) - 1;
}

// Each time moves by whole days into [previous - 1 s, previous + 1 day - 1 s].
// The day offset is worked out arithmetically and then checked by the
// comparisons themselves, so an absurd time cannot loop for days on end.
void TMRJ::FUzupelnijCzasy(int32_t n)
{
    std::vector<TMRJTrPunkt>& pk = FTrasy[static_cast<std::size_t>(n)].Punkty;
    // What an earlier completion filled in is filled in anew: a point that
    // has become the first or the last again has no time it was not given.
    for (TMRJTrPunkt& punkt : pk) {
        if (punkt.PrzUzup) punkt.Prz = -1.0;
        if (punkt.OdjUzup) punkt.Odj = -1.0;
        punkt.PrzUzup = punkt.OdjUzup = false;
    }
    for (std::size_t i = 1; i + 1 < pk.size(); ++i) {
        if (pk[i].Odj == -1.0) {
            pk[i].Odj = pk[i].Prz;
            pk[i].OdjUzup = pk[i].Odj != -1.0;
        } else if (pk[i].Prz == -1.0) {
            pk[i].Prz = pk[i].Odj;
            pk[i].PrzUzup = true;
        }
    }
    bool jestPoprz = false;
    double p = 0.0;
    double m = 0.0;
    for (TMRJTrPunkt& punkt : pk) {
        for (double* t : {&punkt.Prz, &punkt.Odj}) {
            if (*t == -1.0) continue;
            if (jestPoprz) {
                if (p > m + *t + kSekundaWiecej) m = std::max(m, std::ceil(p - *t - kSekundaWiecej) - 1.0);
                for (int32_t r = 0; r < 4 && p > m + *t + kSekundaWiecej; ++r) m += 1.0;
                if (p + 1.0 < m + *t + kSekundaMniej) m = std::min(m, std::floor(p + 1.0 - *t - kSekundaMniej) + 1.0);
                for (int32_t r = 0; r < 4 && p + 1.0 < m + *t + kSekundaMniej; ++r) m -= 1.0;
                if (m != 0.0) *t = m + *t;
            }
            p = *t;
            jestPoprz = true;
        }
    }
}

void TMRJ::UstawAtrPunktu(int32_t n, int32_t k, const std::string& Name, const std::string& Value)
{
    if (!FPunktOk(n, k)) return;
    const std::string nazwa = MRJNazwaAtr(Name);
    if (nazwa == "blank") return;
    TMRJTrPunkt& p = FTrasy[static_cast<std::size_t>(n)].Punkty[static_cast<std::size_t>(k)];
    Zmiana = true;
    if (nazwa == "nazwa") {
        p.Nazwa = Value;
        p.Post = FZnajdzPost(Value, true);
    } else if (nazwa == "prz" || nazwa == "odj") {
        (nazwa == "prz" ? p.Prz : p.Odj) = CzasZTekstu(Value);
        (nazwa == "prz" ? p.PrzUzup : p.OdjUzup) = false;
        FUzupelnijCzasy(n);
    } else if (nazwa == "tmin") {
        // A number too large for the field is none.
        const auto v = static_cast<float>(StrToFloatAny(Value, 0.0));
        p.TMin = std::isfinite(v) ? v : 0.0f;
    } else if (std::string* pole = MRJPoleTekstu(p, nazwa)) {
        *pole = Value;
    } else {
        AttrSet(p.Wlasc, nazwa, Value, true);
    }
}

// The shortest text that reads back as the same float, in the general
// format of the timetable's numbers.
std::string MRJTekstLiczby(float Value)
{
    std::array<char, 64> b{};
    const auto w = std::to_chars(b.data(), b.data() + b.size(), Value);
    if (w.ec != std::errc()) return FloatToStrPt(-1, Value);
    return FloatToStrPt(-1, StrToFloatAny(std::string(b.data(), w.ptr), Value));
}

std::string TMRJ::AtrPunktu(int32_t n, int32_t k, const std::string& Name, bool Inherit) const
{
    const std::string nazwa = MRJNazwaAtr(Name);
    if (nazwa == "blank") return std::string();
    for (; FPunktOk(n, k); --k) {
        const TMRJTrPunkt& p = FTrasy[static_cast<std::size_t>(n)].Punkty[static_cast<std::size_t>(k)];
        std::string w;
        if (nazwa == "nazwa") {
            w = p.Nazwa;
        } else if (nazwa == "prz" || nazwa == "odj") {
            const double t = nazwa == "prz" ? p.Prz : p.Odj;
            if (t != -1.0) w = TimeToHMS(t);
        } else if (nazwa == "tmin") {
            w = MRJTekstLiczby(p.TMin);
        } else if (const std::string* pole = MRJPoleTekstu(p, nazwa)) {
            w = *pole;
        } else {
            w = AttrGetStr(p.Wlasc, nazwa, "", true);
        }
        if (!w.empty() || !Inherit) return w;
    }
    return std::string();
}

TOUAttrArray TMRJ::AtrybutyPunktu(int32_t n, int32_t k) const
{
    if (!FPunktOk(n, k)) return {};
    return FTrasy[static_cast<std::size_t>(n)].Punkty[static_cast<std::size_t>(k)].Wlasc;
}

TMRJTrPunkt TMRJ::Punkt(int32_t n, int32_t k) const
{
    if (!FPunktOk(n, k)) return {};
    return FTrasy[static_cast<std::size_t>(n)].Punkty[static_cast<std::size_t>(k)];
}

int32_t TMRJ::PostPunktu(int32_t n, int32_t k) const
{
    if (!FPunktOk(n, k)) return -1;
    return FTrasy[static_cast<std::size_t>(n)].Punkty[static_cast<std::size_t>(k)].Post;
}

std::string TMRJ::NazwaPunktu(int32_t n, int32_t k) const
{
    if (!FPunktOk(n, k)) return std::string();
    const TMRJTrPunkt& p = FTrasy[static_cast<std::size_t>(n)].Punkty[static_cast<std::size_t>(k)];
    return p.Post >= 0 && p.Post < LiczbaPostow() ? NazwaPostu(p.Post, 0) : p.Nazwa;
}

int32_t TMRJ::IndeksPunktu(int32_t n, const std::string& PostName) const
{
    if (!FTrasaOk(n)) return -1;
    const int32_t post = IndeksPostu(PostName);
    if (post < 0) return -1;
    int32_t wynik = -1;
    for (int32_t k = 0; k < LiczbaPunktow(n); ++k) {
        if (FTrasy[static_cast<std::size_t>(n)].Punkty[static_cast<std::size_t>(k)].Post != post) continue;
        if (wynik >= 0) return -2;
        wynik = k;
    }
    return wynik;
}

// ---- Cancellations ----

void TMRJ::DodajOdwolany(int32_t n, int32_t d)
{
    Zmiana = true;
    if (!Odwolany(n, d)) FOdwolane.push_back({n, d});
}

bool TMRJ::Odwolany(int32_t n, int32_t d) const
{
    return std::any_of(FOdwolane.begin(), FOdwolane.end(), [n, d](const TMRJOdwolany& o) {
        return o.Trasa == n && (o.Dzien == d || o.Dzien == kMRJBrakDnia);
    });
}

// ---- Circulations ----

// Of the two trains compared, a hands its consist over to b. With both
// positions given, only a position one higher (or the return to position 1
// after the closing train) links them, scored -1; otherwise the turn-round
// time at the common post, unless a leaves the circulation. The lowest score
// wins, the first in timetable order on a tie, and the other direction must
// confirm the result.
int32_t TMRJ::FObieg(int32_t n, bool Nastepny)
{
    if (LiczbaPunktow(n) <= 1) return -1;
    const std::string obieg = AtrTrasy(n, "obieg");
    if (obieg.empty()) return -1;
    if (Nastepny && AtrTrasy(n, "obiegz") == "0") return -1;
    const TMRJTrasa& tn = FTrasy[static_cast<std::size_t>(n)];
    const int32_t post = Nastepny ? tn.Punkty.back().Post : tn.Punkty.front().Post;
    int32_t wynik = -1;
    double najlepszy = 0.0;
    for (int32_t i = 0; i < LiczbaTras(); ++i) {
        if (i == n || LiczbaPunktow(i) <= 1 || AtrTrasy(i, "obieg") != obieg) continue;
        const TMRJTrasa& ti = FTrasy[static_cast<std::size_t>(i)];
        if ((Nastepny ? ti.Punkty.front().Post : ti.Punkty.back().Post) != post) continue;
        const int32_t a = Nastepny ? n : i;
        const int32_t b = Nastepny ? i : n;
        const std::string lpA = AtrTrasy(a, "obieglp");
        const std::string lpB = AtrTrasy(b, "obieglp");
        double s = -2.0;
        if (!lpA.empty() && !lpB.empty()) {
            if (int64_t{StrToIntDef(lpA, -2)} + 1 == StrToIntDef(lpB, -2) || (AtrTrasy(a, "obiegz") == "1" && lpB == "1"))
                s = -1.0;
        } else if (AtrTrasy(a, "obiegz") != "0") {
            const TMRJTrasa& ta = FTrasy[static_cast<std::size_t>(a)];
            const TMRJTrasa& tb = FTrasy[static_cast<std::size_t>(b)];
            s = NieujemnyDobami(tb.Punkty.front().Odj - ta.Punkty.back().Prz);
        }
        if (s == -2.0) continue;
        if (wynik < 0 || s < najlepszy) {
            wynik = i;
            najlepszy = s;
        }
    }
    if (wynik >= 0 && !FWObiegu) {
        FWObiegu = true;
        const int32_t z = FObieg(wynik, !Nastepny);
        FWObiegu = false;
        if (z != n) return -1;
    }
    return wynik;
}

int32_t TMRJ::PoprzedniWObiegu(int32_t n) { return FObieg(n, false); }

int32_t TMRJ::NastepnyWObiegu(int32_t n) { return FObieg(n, true); }

// ---- Colours ----

std::string TMRJ::DomyslnyKolor(const std::string& Category)
{
    const std::string c = UpperCasePL(Category);
    if (c.empty()) return std::string();
    const auto zaczyna = [&c](const char* p) { return c.rfind(p, 0) == 0; };
    const char l = c[0];
    if (zaczyna("RA")) return "0,192,0";
    if (l == 'E' || l == 'I') return "255,0,0";
    for (const char* p : {"MM", "MH", "MP", "RP", "KH", "RM", "RK"}) {
        if (zaczyna(p)) return "255,0,0";
    }
    if (l == 'P' && c.size() <= 2) return "255,0,0";
    if (c == "PSE" || c == "PAE" || c == "PAS") return "255,0,0";
    if (l == 'P' || l == 'S') return "255,0,255";
    if (l != 'M' && l != 'R' && l != 'A' && l != 'D' && l != 'O') return "0,96,255";
    return std::string();
}

int32_t TMRJ::KolorObiegu(int32_t i)
{
    static constexpr std::array<std::array<int32_t, 3>, 8> kBazowe{{
        {255, 0, 0},
        {0, 96, 255},
        {0, 192, 0},
        {255, 192, 0},
        {255, 0, 255},
        {255, 96, 0},
        {0, 192, 192},
        {128, 224, 0},
    }};
    if (i < 0) return 0;
    const int32_t j = i < 8 ? i : i % 32;
    std::array<int32_t, 3> c = kBazowe[static_cast<std::size_t>(j % 8)];
    for (int32_t& s : c) {
        if (j >= 8 && j < 16) s = s / 2;
        if (j >= 16 && j < 24) s = (s + 128) / 2;
        if (j >= 24) s = (s + 255) / 2;
    }
    return RGBToColor(c[0], c[1], c[2]);
}

int32_t TMRJ::KolorTrasy(int32_t n, bool TextColour, int32_t Mode, int32_t k, const TOUArrayOfString& Obiegi,
                         const TMRJStylWyciagu& Styl) const
{
    if (Mode == 3) return Styl.Piora[TextColour ? 6 : 7].Kolor;
    const int32_t poczatkowy = CiemneTlo(Styl) ? kBialy : 0;
    if (!FTrasaOk(n)) return poczatkowy;
    if (Mode == 2) {
        const int32_t i = IndexOfStr(Obiegi, AtrTrasy(n, "obieg"), true, false);
        return i >= 0 ? KolorObiegu(i) : poczatkowy;
    }
    if (Mode != 0 && Mode != 1) return poczatkowy;
    std::string tekst = TextColour ? AtrTrasy(n, "kolort") : std::string();
    if (tekst.empty()) tekst = AtrTrasy(n, "kolor");
    if (tekst.empty() && Mode == 0) {
        std::string rodz = k >= 0 ? AtrPunktu(n, k, "rodz", true) : std::string();
        if (rodz.empty()) rodz = AtrTrasy(n, "rodz");
        tekst = DomyslnyKolor(rodz);
    }
    if (tekst.empty()) return poczatkowy;
    const int32_t kolor = StrToColorDef(tekst, 0);
    return kolor == 0 && CiemneTlo(Styl) ? kBialy : kolor;
}
