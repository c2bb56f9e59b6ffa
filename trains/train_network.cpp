// Trains received from the network: the train-data text of a train that
// left a neighbouring post through a boundary joint is read, checked and
// rebuilt just outside the joint of the same name here.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "core/log.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"

namespace {

// The text comes from outside: a train longer than this many axles (10 km)
// is no train but a damaged or hostile text.
constexpr int64_t MaksOsiZSieci = 2000;

// Bounds of the real items: beyond them a value is no train's but a damaged
// or hostile text's, and would make the step run for ever (a speed moves a
// train in 5 m runs, a distance places it element by element) or overflow
// the countdowns made from it.
constexpr double MaksPredkosc = 1000.0;    // km/h
constexpr double MaksOdleglosc = 10000.0;  // metres beyond the joint
constexpr double MaksKm = 100000.0;        // kilometre positions
constexpr double MaksMinut = 10000.0;      // stop times

// A text item longer than this is no train's; a train's number is no
// longer than a consist's name.
constexpr std::size_t MaksTekst = 1024;
constexpr std::size_t MaksNumer = 64;

// The description a group keeps when the text lost it.
const char* const OpisUtracony = "(nazwa utracona!)";

// Reads the items of a train-data text one after another; every read checks
// that the item exists and holds what it should, and the first failure is
// kept with the item's number.
class TCzytnik {
public:
    explicit TCzytnik(const std::string& dane)
    {
        std::size_t poczatek = 0;
        for (;;) {
            const std::size_t spacja = dane.find(' ', poczatek);
            if (spacja == std::string::npos) {
                pozycje_.push_back(dane.substr(poczatek));
                break;
            }
            pozycje_.push_back(dane.substr(poczatek, spacja - poczatek));
            poczatek = spacja + 1;
        }
        // The check number and the closing tag end a complete text; they
        // are not read, and must not be taken for group descriptions.
        koniec_ = pozycje_.size();
        if (koniec_ >= 2 && pozycje_.back() == "pc5") koniec_ -= 2;
    }

    bool Blad() const { return !blad_.empty(); }
    const std::string& Opis() const { return blad_; }
    std::size_t Pozostalo() const { return nr_ < koniec_ ? koniec_ - nr_ : 0; }
    std::size_t Nr() const { return nr_; }

    void Pomin() { Nastepna("tag"); }

    std::string Tekst(const char* co, std::size_t maks = MaksTekst)
    {
        std::string s = Dekoduj(Nastepna(co));
        if (s.size() > maks) {
            Zle(co, "za długi");
            return std::string();
        }
        return s;
    }

    bool Flaga(const char* co) { return Nastepna(co) == "1"; }

    // A real of at most granica in magnitude.
    float Rzeczywista(const char* co, double granica)
    {
        const std::string s = Nastepna(co);
        if (Blad()) return 0.0f;
        if (!IsFloat(s)) {
            Zle(co, "nie jest liczbą");
            return 0.0f;
        }
        const double d = StrToFloatAny(s, 0.0);
        if (!std::isfinite(d) || std::fabs(d) > granica) {
            Zle(co, "poza zakresem");
            return 0.0f;
        }
        return static_cast<float>(d);
    }

    int64_t Calkowita(const char* co, int64_t min, int64_t max)
    {
        const std::string s = Nastepna(co);
        if (Blad()) return 0;
        int64_t w = 0;
        const char* const p = s.data();
        const char* const k = s.data() + s.size();
        const auto wynik = std::from_chars(p, k, w);
        if (s.empty() || wynik.ec != std::errc() || wynik.ptr != k) {
            Zle(co, "nie jest liczbą całkowitą");
            return 0;
        }
        if (w < min || w > max) {
            Zle(co, "poza zakresem");
            return 0;
        }
        return w;
    }

    // A count of entries of k items each that must all follow in the text.
    std::size_t Licznik(const char* co, std::size_t k)
    {
        const int64_t w = Calkowita(co, 0, INT32_MAX);
        if (Blad()) return 0;
        if (static_cast<uint64_t>(w) * k > Pozostalo()) {
            Zle(co, "więcej pozycji niż tekst zawiera");
            return 0;
        }
        return static_cast<std::size_t>(w);
    }

    // "none" is the empty text; "_" a blank and "\_" an underscore.
    static std::string Dekoduj(const std::string& s)
    {
        if (s == "none") return std::string();
        std::string wynik;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '_') {
                wynik += '_';
                ++i;
            } else if (s[i] == '_') {
                wynik += ' ';
            } else {
                wynik += s[i];
            }
        }
        return wynik;
    }

private:
    std::string Nastepna(const char* co)
    {
        if (Blad()) return std::string();
        if (nr_ >= koniec_) {
            Zle(co, "brak pozycji");
            return std::string();
        }
        return pozycje_[nr_++];
    }

    void Zle(const char* co, const char* dlaczego)
    {
        if (Blad()) return;
        const std::size_t nr = nr_ > 0 ? nr_ - 1 : 0;
        blad_ = std::string(co) + " (pozycja " + std::to_string(nr) + "): " + dlaczego;
    }

    std::vector<std::string> pozycje_;
    std::size_t koniec_ = 0;
    std::size_t nr_ = 0;
    std::string blad_;
};

}  // namespace

bool TSRK::FCzytajDanePoc(const std::string& dane, TSRKDanePocSieci& wynik, std::string& blad)
{
    wynik = TSRKDanePocSieci{};
    blad.clear();
    TCzytnik c(dane);
    c.Pomin();
    wynik.nazwa = c.Tekst("numer pociągu", MaksNumer);
    // A train without a number would run nameless through the post.
    if (!c.Blad() && IsBlankText(wynik.nazwa)) {
        blad = "numer pociągu (pozycja 1): pusty";
        return false;
    }
    wynik.styk = static_cast<int32_t>(c.Calkowita("styk", INT32_MIN, INT32_MAX));
    wynik.odlZaStykiem = c.Rzeczywista("odległość za stykiem", MaksOdleglosc);
    wynik.stoi = c.Calkowita("tryb", INT32_MIN, INT32_MAX) == 1;
    wynik.v = c.Rzeczywista("v", MaksPredkosc);
    wynik.vZad = c.Rzeczywista("vZad", MaksPredkosc);
    wynik.vPolec = c.Rzeczywista("vPolec", MaksPredkosc);
    wynik.tPolec = static_cast<int32_t>(c.Calkowita("tPolec", INT32_MIN, INT32_MAX));
    wynik.vmsz = c.Rzeczywista("vmsz", MaksPredkosc);
    // The mask travels unsigned; all 32 bits are kept.
    const auto maska = static_cast<uint32_t>(c.Calkowita("maska przejazdów", 0, UINT32_MAX));
    wynik.maskaPrzejazdow = static_cast<int32_t>(maska);
    wynik.tRadioStop = static_cast<uint16_t>(c.Calkowita("tRadioStop", 0, UINT16_MAX));
    wynik.naSBL = c.Flaga("naSBL");
    wynik.wykolejony = c.Flaga("wykolejony");
    wynik.manewr = c.Flaga("manewr");
    wynik.odrzut = c.Flaga("odrzut");
    wynik.zaj20 = c.Flaga("zaj20");
    wynik.zaj30 = c.Flaga("zaj30");
    wynik.zaj30Zatrz = c.Flaga("zaj30Zatrz");
    wynik.radioW5 = c.Flaga("radioW5");
    wynik.tWstrzym = static_cast<uint16_t>(c.Calkowita("tWstrzym", 0, UINT16_MAX));
    wynik.tZglosRadio = static_cast<uint16_t>(c.Calkowita("tZglosRadio", 0, UINT16_MAX));
    wynik.tPotwRadio = static_cast<uint16_t>(c.Calkowita("tPotwRadio", 0, UINT16_MAX));
    wynik.confr = static_cast<uint16_t>(c.Calkowita("confr", 0, UINT16_MAX));
    wynik.tekstPowt = c.Tekst("tekstPowt");
    wynik.RozS = c.Tekst("RozS");
    wynik.RozSOczek = c.Tekst("RozSOczek");
    wynik.rcount = static_cast<int32_t>(c.Calkowita("rcount", INT32_MIN, INT32_MAX));
    wynik.dykt = static_cast<int32_t>(c.Calkowita("dykt", INT32_MIN, INT32_MAX));
    wynik.tSz = static_cast<uint16_t>(c.Calkowita("tSz", 0, UINT16_MAX));
    wynik.tOdl = static_cast<int32_t>(c.Calkowita("tOdl", INT32_MIN, INT32_MAX));
    wynik.vOdl = c.Rzeczywista("vOdl", MaksPredkosc);
    wynik.vOdlWar = c.Rzeczywista("vOdlWar", MaksPredkosc);

    const std::size_t r = c.Licznik("liczba ograniczeń", 5);
    for (std::size_t k = 0; k < r && !c.Blad(); ++k) {
        TSRKRozO o;
        o.kmOd = c.Rzeczywista("kmOd", MaksKm);
        o.kmDo = c.Rzeczywista("kmDo", MaksKm);
        o.vOgr = c.Rzeczywista("vOgr", MaksPredkosc);
        o.rodzajRozO = c.Flaga("rodzajRozO");
        o.bylWZasiegu = c.Flaga("bylWZasiegu");
        o.wZasiegu = true;
        wynik.RozO.push_back(o);
    }
    const std::size_t p = c.Licznik("liczba postojów", 3);
    for (std::size_t k = 0; k < p && !c.Blad(); ++k) {
        TSRKPostoj s;
        s.kmPostoju = c.Rzeczywista("kmPostoju", MaksKm);
        s.czasPostoju = c.Rzeczywista("czasPostoju", MaksMinut);
        s.vWznowienia = c.Rzeczywista("vWznowienia", MaksPredkosc);
        wynik.postoj.push_back(s);
    }
    const std::size_t g = c.Licznik("liczba grup", 2);
    if (!c.Blad() && g == 0) {
        blad = "liczba grup (pozycja " + std::to_string(c.Nr() - 1) + "): pociąg bez grup";
        return false;
    }
    int64_t osie = 0;
    for (std::size_t k = 0; k < g && !c.Blad(); ++k) {
        TSRKPocGrupa grupa;
        grupa.liczbaOsi = static_cast<uint8_t>(c.Calkowita("liczba osi grupy", 0, 255));
        grupa.rodzaj = static_cast<uint8_t>(c.Calkowita("rodzaj grupy", 0, 2));
        grupa.opis = OpisUtracony;
        osie += std::max<int64_t>(grupa.liczbaOsi, 2);
        wynik.grupy.push_back(grupa);
    }
    if (!c.Blad() && osie > MaksOsiZSieci) {
        blad = "liczba osi " + std::to_string(osie) + " przekracza " + std::to_string(MaksOsiZSieci);
        return false;
    }
    // The descriptions, as many as the text still holds.
    for (std::size_t k = 0; k < g && !c.Blad() && c.Pozostalo() > 0; ++k) {
        wynik.grupy[k].opis = c.Tekst("opis grupy");
        // A comma would cut the composition text into other groups.
        if (wynik.grupy[k].opis.find(',') != std::string::npos) {
            blad = "opis grupy (pozycja " + std::to_string(c.Nr() - 1) + "): zawiera przecinek";
            return false;
        }
    }
    if (c.Blad()) {
        blad = c.Opis();
        return false;
    }
    return true;
}

int32_t TSRK::DodajPocZSieci(int32_t styk, const std::string& idw4, const std::string& semwyj, float odj,
                             const std::string& dane)
{
    TSRKDanePocSieci d;
    std::string blad;
    if (!FCzytajDanePoc(dane, d, blad)) {
        Log("TSRK", "ERR! DodajPocZSieci: odrzucone dane pociągu: " + blad);
        return -1;
    }
    if (styk < 0) styk = d.styk;
    if (styk < 0 || static_cast<std::size_t>(styk) >= FStyk.size()) {
        Log("TSRK", "ERR! DodajPocZSieci: nieznany styk " + std::to_string(styk) + " pociągu " + d.nazwa);
        return -1;
    }
    const int32_t odc = FStyk[static_cast<std::size_t>(styk)]->NrOdc;
    if (odc < 0 || static_cast<std::size_t>(odc) >= FOdc.size()) {
        Log("TSRK", "ERR! DodajPocZSieci: styk " + std::to_string(styk) + " bez odcinka toru");
        return -1;
    }

    std::string sklad;
    int32_t liczbaOsi = 0;
    for (const TSRKPocGrupa& g : d.grupy) {
        if (!sklad.empty()) sklad += ',';
        sklad += g.opis + "," + std::to_string(g.liczbaOsi) + "," + std::to_string(g.rodzaj);
        liczbaOsi += std::max<int32_t>(g.liczbaOsi, 2);
    }

    // Just outside the joint: the leaving axle's distance beyond the joint
    // at the sender and the joint's own distance value, so that the train
    // extends away from the model when it runs into it.
    const float s = FStyk[static_cast<std::size_t>(styk)]->D;
    float polozenie = -d.odlZaStykiem - s;
    bool odwrocony = true;
    if (!(d.v > 0.0f)) {
        polozenie += 5.0f * static_cast<float>(liczbaOsi);
        odwrocony = false;
    }
    const int32_t n =
        FUtworzPoc(d.nazwa, sklad, idw4, semwyj, odc, polozenie, odwrocony, d.stoi, false, d.v, d.vZad, odj);
    if (n < 0) {
        Log("TSRK", "ERR! DodajPocZSieci: nie utworzono pociągu " + d.nazwa);
        return -1;
    }

    {
        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        p.vPolec = d.vPolec;
        p.tPolec = d.tPolec;
        p.vmsz = d.vmsz;
        p.maskaPrzejazdow = d.maskaPrzejazdow;
        p.tRadioStop = d.tRadioStop;
        p.tPloz = 0;
        p.naSBL = d.naSBL;
        // A train placed partly off the track stays derailed.
        p.wykolejony = p.wykolejony || d.wykolejony;
    }
    if (d.wykolejony) {
        const auto ile = static_cast<int32_t>(FSklady[static_cast<std::size_t>(n)].osie.size());
        for (int32_t k = 0; k < ile; ++k) {
            // Out of the axle-counter sections first, while the axle still
            // stands where it was counted in.
            FLiczOsiePoc(n, k, false);
            const int32_t it = FItOsi(FSklady[static_cast<std::size_t>(n)].osie[static_cast<std::size_t>(k)]);
            if (it >= 0) {
                --FIt[static_cast<std::size_t>(it)]->LiczbaOsi;
                FAktualizujIt(it, true);
            }
            TSRKOs& os = FSklady[static_cast<std::size_t>(n)].osie[static_cast<std::size_t>(k)];
            os.T = -1.0f;
            os.Odwr = false;
            os.Rodzaj = 0;
            FZmienionoPociagi();
            FRuchOsi(os, n, k, 0, 0.0f, false, false, true);
        }
    }

    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    p.manewr = d.manewr;
    p.tManewr = 0;
    p.odrzut = d.odrzut;
    p.zaj20 = d.zaj20;
    p.zaj30 = d.zaj30;
    p.zaj30Zatrz = d.zaj30Zatrz;
    p.radioW5 = d.radioW5;
    p.tWstrzym = d.tWstrzym;
    p.tZglosRadio = d.tZglosRadio;
    p.tPotwRadio = d.tPotwRadio;
    p.confr = d.confr;
    p.tekstPowt = d.tekstPowt;
    p.RozS = PocTekst64(d.RozS);
    p.RozSOczek = PocTekst64(d.RozSOczek);
    p.rcount = d.rcount;
    p.dykt = d.dykt;
    p.tSz = d.tSz;
    p.tOdl = d.tOdl;
    p.vOdl = d.vOdl;
    p.vOdlWar = d.vOdlWar;
    p.RozO = d.RozO;
    p.postoj = d.postoj;
    p.wskm = p.manewr ? 3000 : -3000;
    p.wskk = p.v >= 0.0f ? 3000 : -3000;
    p.aktywnosc = 20000;
    p.tWprNumer = 0;
    return n;
}
