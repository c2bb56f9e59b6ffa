// Written orders O, S and N given to a train, the driver's acknowledgement
// with his order counters kept in the tail of the traction group's
// description, the read-back and the dictation countdowns.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"
#include "trains/commands.h"
#include "trains/record_texts.h"

namespace {

using komendy::Do16;
using komendy::Poc;
using komendy::Sprawny;
using teksty_poc::ZamienWszystko;

int32_t Do32(int64_t ms)
{
    return static_cast<int32_t>(std::clamp<int64_t>(ms, INT32_MIN, INT32_MAX));
}

// 60 ms per character read, at least 12 s.
int64_t CzasTekstu(const std::string& tekst)
{
    return std::max<int64_t>(60 * static_cast<int64_t>(tekst.size()), 12000);
}

// Reading time of an order S or N read out in full.
int32_t CzasCzytania(const std::string& tekst)
{
    return Do32(std::max<int64_t>((CzasTekstu(tekst) + 13000) * 2, 25000) + 5000);
}

// The driver sits in the first traction group, or in the last one when the
// train runs backwards; -1 without traction.
int32_t GrupaMaszynisty(const TSRKSklad& p)
{
    const auto ile = static_cast<int32_t>(p.grupy.size());
    if (p.kier == -1) {
        for (int32_t i = ile - 1; i >= 0; --i)
            if (p.grupy[static_cast<std::size_t>(i)].rodzaj != 0) return i;
    } else {
        for (int32_t i = 0; i < ile; ++i)
            if (p.grupy[static_cast<std::size_t>(i)].rodzaj != 0) return i;
    }
    return -1;
}

// The counter text raised by one; 100 wraps to 1.
std::string Zwieksz(const std::string& licznik)
{
    int32_t w = 0;
    if (!TryStrToInt(licznik, w)) w = Random(99) + 1;
    // A counter beyond the range of its text would not come back from it.
    if (w == INT32_MAX) w = 0;
    const std::string s = std::to_string(w + 1);
    return s == "100" ? "1" : s;
}

}  // namespace

std::string TSRK::FOpisRelacji(const std::string& text, bool withRelation) const
{
    // The driver tail: "|" followed by exactly three ';' separated fields.
    std::string t = text;
    const std::size_t kreska = t.rfind('|');
    if (kreska != std::string::npos &&
        std::count(t.begin() + static_cast<std::ptrdiff_t>(kreska) + 1, t.end(), ';') == 3)
        t.erase(kreska);
    if (!withRelation) return t;

    std::string dopisek;
    if (t.find("[do=") != std::string::npos) {
        const std::string w = BracketValue(t, "do");
        if (!w.empty()) dopisek += " (do " + w + ")";
    }
    if (t.find("[na=") != std::string::npos) {
        const std::string w = BracketValue(t, "na");
        if (!w.empty()) dopisek += " (na " + w + ")";
    }
    if (t.find("[lad=") != std::string::npos) {
        const std::string w = BracketValue(t, "lad");
        if (w == "0")
            dopisek = " pr." + dopisek;
        else if (!w.empty())
            dopisek = " ład." + dopisek;
    }
    const std::size_t nawias = t.find('[');
    if (nawias != std::string::npos) t.erase(nawias);
    return t + dopisek;
}

void TSRK::FOpisRelacji(const std::string& text, bool withRelation, std::string& result) const
{
    result = FOpisRelacji(text, withRelation);
}

void TSRK::FPotwierdzenieRozkazu(const std::string& groupText, int32_t kind, std::string& ack, int32_t& number,
                                 std::string& driver, std::string& newGroupText)
{
    // The tail A;B;C;D read from the end: D up to the first ';', then C, B,
    // and A up to a '|'.
    std::string pola[4];  // D, C, B, A
    int32_t srednikow = 0;
    for (std::size_t i = groupText.size(); i-- > 0;) {
        const char c = groupText[i];
        if (c == ';' && srednikow < 3) {
            ++srednikow;
            continue;
        }
        if (c == '|' && srednikow == 3) break;
        pola[srednikow].insert(pola[srednikow].begin(), c);
    }
    std::string& d = pola[0];
    std::string& c = pola[1];
    std::string& b = pola[2];
    const std::string& a = pola[3];
    if (srednikow == 0) d.clear();

    const auto liczbaNazwisk = static_cast<int32_t>(FNazwiska.size());
    int32_t indeks = 0;
    if (!TryStrToInt(a, indeks) || indeks == -1) indeks = Random(liczbaNazwisk);
    for (std::string* l : {&b, &c, &d})
        if (l->empty()) *l = std::to_string(Random(99) + 1);

    std::string* licznik = nullptr;
    if (kind == 0) licznik = &b;
    if (kind == 1) licznik = &c;
    if (kind == 2) licznik = &d;
    if (licznik != nullptr) *licznik = Zwieksz(*licznik);

    const int32_t k = ClampInt(indeks, 0, liczbaNazwisk - 1);
    newGroupText = FOpisRelacji(groupText, false) + "|" + std::to_string(k) + ";" + b + ";" + c + ";" + d;

    if (licznik != nullptr) {
        // An empty pool has the default surname of a new model.
        driver = k < liczbaNazwisk ? FNazwiska[static_cast<std::size_t>(k)] : std::string("Kowalski");
        ack = " Przyjął maszynista " + driver + ", numer rozkazu " + *licznik + ".";
        number = StrToIntDef(*licznik, -1);
    } else {
        ack = ".";
        driver.clear();
        number = -1;
    }
}

namespace {

// The acknowledgement of the driver of train p for an order of the kind,
// written back into his group, and the read-back of text. number and
// driver stay as they are without a driver.
void Potwierdz(TSRK& m, TSRKSklad& p, int32_t kind, const std::string& text, int32_t& number,
               std::string& driver)
{
    const int32_t g = GrupaMaszynisty(p);
    if (g < 0) return;
    TSRKPocGrupa& grupa = p.grupy[static_cast<std::size_t>(g)];
    std::string ack;
    std::string nowy;
    m.FPotwierdzenieRozkazu(grupa.opis, kind, ack, number, driver, nowy);
    grupa.opis = PocTekst64(nowy);
    if (text.empty()) return;
    // The read-back countdown is 16 bits wide: a longer read-back is held
    // at its greatest value.
    p.confr = Do16(CzasTekstu(text) + Random(5000) + 8000);
    p.tekstPowt = text + ack;
}

// A driver waiting for a dictated order gets it after the read-back.
void Dyktowanie(TSRKSklad& p)
{
    if (p.dykt < 0) p.dykt = Do32(std::max<int64_t>(2 * static_cast<int64_t>(p.confr), 25000) + Random(5000));
}

}  // namespace

void TSRK::RozkazOPoc(int32_t n, const TOUArrayOfString& items, bool occupiedTrack, const std::string& text,
                      int32_t& number, std::string& driver)
{
    number = -1;
    driver.clear();
    TSRKSklad* p = Poc(FSklady, n);
    if (p == nullptr || !Sprawny(*p)) return;
    if (occupiedTrack) p->zaj20 = true;

    bool ok = true;
    for (const std::string& linia : items) {
        if (linia.empty()) continue;
        const TOUArrayOfString s = SplitStr(linia, " ", false);
        const bool dobra = s.size() >= 3 && !s[0].empty() && !s[1].empty() && !s[2].empty() && IsFloat(s[0]) &&
                           IsFloat(s[1]) && IsFloat(s[2]);
        if (!dobra) {
            ok = false;
            continue;
        }
        const double v = StrToFloatAny(s[2], 0.0);
        TSRKRozO r;
        r.kmOd = static_cast<float>(StrToFloatAny(s[0], 0.0));
        r.kmDo = static_cast<float>(StrToFloatAny(s[1], 0.0));
        r.vOgr = static_cast<float>(std::max(v < 0.0 ? -v : v, 1.0));
        r.rodzajRozO = v < 0.0;
        p->RozO.push_back(r);
    }

    if (ok && text != "-") Potwierdz(*this, *p, 0, text, number, driver);
    Dyktowanie(*p);
}

namespace {

// The common part of the orders S (closed true: may also run onto a closed
// track) and N.
void RozkazSN(TSRK& m, int32_t n, bool rozkazS, const std::string& signals, bool invalidateSBL, bool autoStart,
              bool waitForRd1, bool occupiedTrack, bool closedTrack, const TOUArrayOfString& restrictions,
              const std::string& text, bool timedReading, int32_t& number, std::string& driver)
{
    number = -1;
    driver.clear();
    TSRKSklad* p = Poc(m.FSklady, n);
    if (p == nullptr || !Sprawny(*p)) return;

    if (invalidateSBL && ("," + UpperCasePL(p->RozSOczek) + ",").find(",SBL,") == std::string::npos) {
        teksty_poc::DopiszDoRozS(p->RozS, ",SBL");
    }
    if (occupiedTrack) p->zaj20 = true;
    if (rozkazS && closedTrack) p->zaj30 = true;

    if (("," + UpperCasePL(p->RozSOczek) + ",").find("," + UpperCasePL(signals) + ",") == std::string::npos) {
        std::string l = p->RozSOczek + signals;
        l = "," + l + ",";
        l = ZamienWszystko(l, ",,", ",");
        l = ZamienWszystko(l, " ", "");
        p->RozSOczek = PocTekst64(l);
        if (p->RozSOczek == ",") p->RozSOczek.clear();
    }

    const int32_t czas = CzasCzytania(text);
    if (!p->RozSOczek.empty()) {
        p->rcount = timedReading ? czas : 1;
        if (waitForRd1) p->rcount = -p->rcount;
    }
    if (autoStart && !waitForRd1) {
        if (rozkazS && m.BezOpozn)
            p->nakazj = 1000;
        else
            p->nakazj = timedReading ? czas : 5000;
    }

    if (!restrictions.empty()) {
        int32_t nr = -1;
        std::string kto;
        m.RozkazOPoc(n, restrictions, false, "-", nr, kto);
    }

    // The restrictions order leaves the train record where it was.
    p = &m.FSklady[static_cast<std::size_t>(n)];
    Potwierdz(m, *p, rozkazS ? 1 : 2, text, number, driver);
    Dyktowanie(*p);
}

}  // namespace

void TSRK::RozkazSPoc(int32_t n, const std::string& signals, bool invalidateSBL, bool autoStart, bool waitForRd1,
                      bool occupiedTrack, bool closedTrack, const TOUArrayOfString& restrictions,
                      const std::string& text, bool timedReading, int32_t& number, std::string& driver)
{
    RozkazSN(*this, n, true, signals, invalidateSBL, autoStart, waitForRd1, occupiedTrack, closedTrack,
             restrictions, text, timedReading, number, driver);
}

void TSRK::RozkazNPoc(int32_t n, const std::string& signals, bool invalidateSBL, bool autoStart, bool waitForRd1,
                      bool occupiedTrack, const TOUArrayOfString& restrictions, const std::string& text,
                      bool timedReading, int32_t& number, std::string& driver)
{
    RozkazSN(*this, n, false, signals, invalidateSBL, autoStart, waitForRd1, occupiedTrack, false, restrictions,
             text, timedReading, number, driver);
}

void TSRK::DodajPostojPoc(int32_t n, bool reverse, float km, float minutes, bool radio)
{
    TSRKSklad* p = Poc(FSklady, n);
    if (p == nullptr || !Sprawny(*p)) return;
    TSRKPostoj s;
    s.kmPostoju = km;
    s.czasPostoju = reverse ? -minutes : minutes;
    s.vWznowienia = 0.0f;
    p->postoj.push_back(s);
    if (radio) p->tPotwRadio = Do16(Random(2000) + 8000);
}
