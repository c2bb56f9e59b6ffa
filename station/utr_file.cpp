#include "station/utr_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/attributes.h"
#include "core/geometry.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/text_file.h"
#include "core/text_pl.h"

// ---- The reader ----

namespace {

const std::string kPrefiks = "TSRKUTRBaz.Odczyt: ";
const std::string kNiezgodnyTyp = "TSRKUTRBaz.Odczyt: Niezgodny typ utworzonego obiektu ";
const std::string kTytulWczytywania = "Wczytywanie pliku *.utr";

// A renaming table of one kind word: a counter and the pairs (old name, new
// name) in the order made.
struct TTabelaNazw {
    std::string Slowo;
    int32_t Licznik = 0;
    std::vector<std::pair<std::string, std::string>> Pary;
};

// The state of one read: renaming tables, completed pairs, overwritten
// general attributes and the encoding flag.
class TCzytnikUTR {
public:
    explicit TCzytnikUTR(TSRKUTRBaz& Baz) : baz_(Baz) {}

    void Czytaj(const TOUArrayOfString& Lines);

private:
    // Reporting.
    static void ZglosBlad(const std::string& Caption, const std::string& Text);
    static std::string Pole(TORVATextFileLineView& R, int32_t i);
    bool SprawdzLiczbe(TORVATextFileLineView& R, int64_t Min, const std::string& Line);

    // Names.
    TTabelaNazw& Tabela(const std::string& Slowo);
    // The table of the names given by this read, made for about Ile names.
    void PrzygotujNazwy(size_t Ile);
    // The slot of the table that holds the list's name Nazwa, or the free
    // slot where it would go.
    size_t MiejsceNazwy(const TORVABaseListOfObj& Lista, std::string_view Nazwa) const;
    // The index in nazwane_ of the records of the list given name Nazwa by
    // this read; -1 for none.
    int32_t ZNazwa(const TORVABaseListOfObj& Lista, const std::string& Nazwa) const;
    // The list's first record named Nazwa (exact), as its ObjByName finds it;
    // Wpis: its index in nazwane_ when it was found there, else -1.
    TORVABaseObj* ObiektNazwy(TORVABaseListOfObj& Lista, const std::string& Nazwa, int32_t* Wpis = nullptr);
    // Some record of the list other than Self is named Nazwa (exact).
    bool NazwaZajeta(TORVABaseListOfObj& Lista, const std::string& Nazwa, const TORVABaseObj& Self) const;
    std::string NazwaUnikalna(const std::string& Slowo, TORVABaseListOfObj& Lista, const TORVABaseObj& Obj,
                              const std::string& Nazwa);
    std::string Tlumacz(std::string_view Slowo, std::string_view Nazwa) const;
    // Sets UName and RName from a names field; the first part as written
    // goes to NazwaZPliku when given.
    void UstawNazwy(std::string_view Slowo, TORVABaseListOfObj& Lista, TORVABaseObj& Obj, TORVATextFileLineView& R,
                    int32_t Pole, std::string* NazwaZPliku = nullptr);
    // Zapas: room kept for attributes the reader adds after these.
    static void CzytajAtrybuty(TORVABaseObj& Obj, TORVATextFileLineView& R, int32_t Od, size_t Zapas = 0);
    void TlumaczAtrybut(TORVABaseObj& Obj, std::string_view Atrybut, std::string_view Slowo);

    // Record creation: the handler's object or a new one of class T.
    template <class T>
    TORVABaseObj* Utworz(TORVABaseListOfObj& Lista);

    // Record kinds.
    void CzytajWersja(TORVATextFileLineView& R, const std::string& Line);
    void CzytajInfo(TORVATextFileLineView& R);
    void CzytajBezier(TORVATextFileLineView& R, const std::string& Line, bool Odcinek);
    void CzytajZwr(TORVATextFileLineView& R, const std::string& Line);
    void CzytajSekc(TORVATextFileLineView& R, const std::string& Line);
    void CzytajObjt(TORVATextFileLineView& R, const std::string& Line);
    void CzytajObjs(TORVATextFileLineView& R, const std::string& Line);
    void CzytajPLinia(TORVATextFileLineView& R, const std::string& Line);

    // Pairs of switches and of double derailers.
    void PoprawPare(TORVABaseListOfObj& Lista, std::set<int32_t>& Zakonczone, TORVABaseObj& Obj,
                    const std::string& NazwaZPliku);
    void CzytajPowZAttrZwr(TUTRBezierZwr& S);
    void CzytajPowZAttrWk(TUTRWk& S);
    void CzytajPowZAttrSygn(TUTRSygn& G);
    void OdswPol(TUTRPolOdc& Pol);
    // Positions on a switch resolved before the switch exchanged its id with
    // its pair follow the exchange.
    void ZamienNrZwrWSekcjach(int32_t Nr1, int32_t Nr2);

    void Podsumuj();

    TSRKUTRBaz& baz_;
    std::vector<TTabelaNazw> tabele_;
    // The records of a list this read gave one name: the first of them,
    // whether any other record has it too, and the first one's curve length
    // once computed.
    struct TNazwane {
        const TORVABaseListOfObj* Lista = nullptr;
        std::string Nazwa;
        TORVABaseObj* Pierwszy = nullptr;
        bool Inny = false;
        bool MaDlugosc = false;
        double Dlugosc = 0.0;
    };
    // The names this read gave, per list: its look-ups by name need not
    // scan whole lists. The lists start empty, their records are only
    // appended and named once, by UstawNazwy. The names in the order given,
    // and an open-addressed table of their indexes (-1 free), at most half
    // full.
    std::vector<TNazwane> nazwane_;
    std::vector<int32_t> tablicaNazw_ = std::vector<int32_t>(16, -1);
    // Curve lengths of the track pieces and switches not kept with a name,
    // computed once each.
    std::unordered_map<const TORVABaseObj*, double> dlugosci_;
    std::set<int32_t> zakonczoneZwr_;
    std::set<int32_t> zakonczoneWk_;
    std::vector<std::string> nadpisane_;
    bool ansi_ = false;
};

void TCzytnikUTR::ZglosBlad(const std::string& Caption, const std::string& Text)
{
    OUDebugLogToFile(kUTRLogFileName);
    LogApp(Text);
    MsgBox(Caption, Text, MB_ICONERROR);
}

std::string TCzytnikUTR::Pole(TORVATextFileLineView& R, int32_t i)
{
    return i >= 0 && i < R.Count() ? R.Str(i) : std::string();
}

bool TCzytnikUTR::SprawdzLiczbe(TORVATextFileLineView& R, int64_t Min, const std::string& Line)
{
    if (R.Count() >= Min) return true;
    ZglosBlad("", "Niedostateczna liczba elementów w wierszu: " + Line);
    return false;
}

TTabelaNazw& TCzytnikUTR::Tabela(const std::string& Slowo)
{
    for (TTabelaNazw& t : tabele_)
        if (t.Slowo == Slowo) return t;
    tabele_.push_back(TTabelaNazw{Slowo, 0, {}});
    return tabele_.back();
}

void TCzytnikUTR::PrzygotujNazwy(size_t Ile)
{
    nazwane_.reserve(Ile);
    tablicaNazw_.assign(std::bit_ceil(std::max<size_t>(16, 2 * Ile)), -1);
}

namespace {

// A quick mix of a name's bytes, eight at a time: it only picks the slot
// where the search starts (names are compared whole).
uint64_t MieszajNazwe(std::string_view Nazwa)
{
    uint64_t h = 0x9e3779b97f4a7c15ULL ^ Nazwa.size();
    size_t i = 0;
    for (; i + 8 <= Nazwa.size(); i += 8) {
        uint64_t w = 0;
        std::memcpy(&w, Nazwa.data() + i, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdULL;
        h ^= h >> 32;
    }
    uint64_t w = 0;
    for (; i < Nazwa.size(); ++i) w = (w << 8) | static_cast<uint8_t>(Nazwa[i]);
    h = (h ^ w) * 0xff51afd7ed558ccdULL;
    return h ^ (h >> 29);
}

}  // namespace

size_t TCzytnikUTR::MiejsceNazwy(const TORVABaseListOfObj& Lista, std::string_view Nazwa) const
{
    const size_t maska = tablicaNazw_.size() - 1;
    size_t i = (MieszajNazwe(Nazwa) ^
                reinterpret_cast<std::uintptr_t>(&Lista) * std::uintptr_t{0x9e3779b97f4a7c15ULL}) &
               maska;
    for (;; i = (i + 1) & maska) {
        const int32_t n = tablicaNazw_[i];
        if (n < 0) return i;
        const TNazwane& w = nazwane_[static_cast<size_t>(n)];
        if (w.Lista == &Lista && w.Nazwa == Nazwa) return i;
    }
}

int32_t TCzytnikUTR::ZNazwa(const TORVABaseListOfObj& Lista, const std::string& Nazwa) const
{
    return tablicaNazw_[MiejsceNazwy(Lista, Nazwa)];
}

TORVABaseObj* TCzytnikUTR::ObiektNazwy(TORVABaseListOfObj& Lista, const std::string& Nazwa, int32_t* Wpis)
{
    if (Wpis != nullptr) *Wpis = -1;
    // A list that allows equal names refuses the look-up: it does so itself.
    if (Lista.AllowDuplicateUName || Nazwa.empty()) return Lista.ObjByName(Nazwa, false, false);
    const int32_t n = ZNazwa(Lista, Nazwa);
    if (n < 0) return nullptr;
    if (Wpis != nullptr) *Wpis = n;
    return nazwane_[static_cast<size_t>(n)].Pierwszy;
}

bool TCzytnikUTR::NazwaZajeta(TORVABaseListOfObj& Lista, const std::string& Nazwa, const TORVABaseObj& Self) const
{
    const int32_t n = ZNazwa(Lista, Nazwa);
    if (n < 0) return false;
    const TNazwane& w = nazwane_[static_cast<size_t>(n)];
    return w.Pierwszy != &Self || w.Inny;
}

std::string TCzytnikUTR::NazwaUnikalna(const std::string& Slowo, TORVABaseListOfObj& Lista,
                                       const TORVABaseObj& Obj, const std::string& Nazwa)
{
    if (Nazwa.empty() || !NazwaZajeta(Lista, Nazwa, Obj)) return Nazwa;
    TTabelaNazw& tab = Tabela(Slowo);
    std::string nowa;
    const std::string przedrostek = Slowo + "_";
    if (Nazwa.compare(0, przedrostek.size(), przedrostek) == 0) {
        int32_t n = tab.Licznik;
        do {
            ++n;
            nowa = przedrostek + std::to_string(n);
        } while (NazwaZajeta(Lista, nowa, Obj));
        tab.Licznik = n;
    } else {
        int32_t n = 0;
        do {
            ++n;
            nowa = Nazwa + "_" + std::to_string(n);
        } while (NazwaZajeta(Lista, nowa, Obj));
    }
    tab.Pary.emplace_back(Nazwa, nowa);
    return nowa;
}

std::string TCzytnikUTR::Tlumacz(std::string_view Slowo, std::string_view Nazwa) const
{
    for (const TTabelaNazw& t : tabele_) {
        if (t.Slowo != Slowo) continue;
        for (const auto& para : t.Pary)
            if (para.first == Nazwa) return para.second;
    }
    return std::string(Nazwa);
}

void TCzytnikUTR::UstawNazwy(std::string_view Slowo, TORVABaseListOfObj& Lista, TORVABaseObj& Obj,
                             TORVATextFileLineView& R, int32_t Pole, std::string* NazwaZPliku)
{
    // The decoded field split at its first "/"; without "&" there is no
    // "&slash;" in it, and its parts are taken as they are.
    std::string bufor;
    const std::string_view pole = R.Str(Pole, bufor);
    const size_t ukosnik = pole.find('/');
    const bool dwie = ukosnik != std::string_view::npos;
    std::string czesc1, czesc2;
    std::string_view nazwa1 = pole, nazwa2;
    if (pole.find('&') == std::string_view::npos) {
        if (dwie) {
            nazwa1 = pole.substr(0, ukosnik);
            nazwa2 = pole.substr(ukosnik + 1);
        }
    } else {
        const std::string p(pole);
        czesc1 = SlashPart(p, 1);
        nazwa1 = czesc1;
        if (dwie) {
            czesc2 = SlashPart(p, 2);
            nazwa2 = czesc2;
        }
    }
    // A name that no record of the list has yet stays as it is, and the free
    // slot found for it takes it.
    size_t m = nazwa1.empty() ? 0 : MiejsceNazwy(Lista, nazwa1);
    const bool wolna = !nazwa1.empty() && tablicaNazw_[m] < 0;
    if (wolna)
        Obj.UName = nazwa1;
    else
        Obj.UName = NazwaUnikalna(std::string(Slowo), Lista, Obj, std::string(nazwa1));
    if (!dwie || nazwa1 == nazwa2)
        Obj.RName = Obj.UName;
    else
        Obj.RName = nazwa2;
    if (!Obj.UName.empty()) {
        if (!wolna) m = MiejsceNazwy(Lista, Obj.UName);
        if (tablicaNazw_[m] >= 0) {
            TNazwane& n = nazwane_[static_cast<size_t>(tablicaNazw_[m])];
            if (n.Pierwszy != &Obj) n.Inny = true;
        } else {
            if (2 * (nazwane_.size() + 1) > tablicaNazw_.size()) {
                // More names than lines were told: the table doubles.
                tablicaNazw_.assign(2 * tablicaNazw_.size(), -1);
                for (size_t k = 0; k < nazwane_.size(); ++k)
                    tablicaNazw_[MiejsceNazwy(*nazwane_[k].Lista, nazwane_[k].Nazwa)] = static_cast<int32_t>(k);
                m = MiejsceNazwy(Lista, Obj.UName);
            }
            tablicaNazw_[m] = static_cast<int32_t>(nazwane_.size());
            nazwane_.push_back(TNazwane{&Lista, Obj.UName, &Obj});
        }
    }
    if (NazwaZPliku != nullptr) NazwaZPliku->assign(nazwa1);
}

void TCzytnikUTR::CzytajAtrybuty(TORVABaseObj& Obj, TORVATextFileLineView& R, int32_t Od, size_t Zapas)
{
    if (R.Count() > Od)
        Obj.AttrArray.reserve(Obj.AttrArray.size() + static_cast<size_t>(R.Count() - std::max(Od, 0)) + Zapas);
    std::string_view nazwa, wartosc;
    for (int32_t j = std::max(Od, 0); j < R.Count(); ++j) {
        R.NameValue(j, nazwa, wartosc);
        AttrSet(Obj.AttrArray, nazwa, wartosc, true);
    }
}

void TCzytnikUTR::TlumaczAtrybut(TORVABaseObj& Obj, std::string_view Atrybut, std::string_view Slowo)
{
    std::string wartosc;
    if (AttrTryGetStr(Obj.AttrArray, Atrybut, wartosc, true))
        AttrSet(Obj.AttrArray, Atrybut, Tlumacz(Slowo, wartosc), true);
}

template <class T>
TORVABaseObj* TCzytnikUTR::Utworz(TORVABaseListOfObj& Lista)
{
    int32_t nID = -1;
    if (baz_.OnZUtwObj) baz_.OnZUtwObj(&baz_, &Lista, nID);
    if (nID == -1) nID = Lista.Add(std::make_unique<T>());
    TORVABaseObj* obj = nullptr;
    if (nID < 0 || !Lista.TryObjByID(nID, obj)) return nullptr;
    return obj;
}

// Rounds to the nearest multiple of 0.001.
double ZaokraglijMm(double v)
{
    return std::nearbyint(v * 1000.0) / 1000.0;
}

void TCzytnikUTR::CzytajWersja(TORVATextFileLineView& R, const std::string& Line)
{
    SprawdzLiczbe(R, 4, Line);
    const std::string ver = R.Str(2);
    if (R.Str(1) != "utr" || (ver != "3" && ver != "4"))
        ZglosBlad("", kPrefiks + "Nieobsługiwany format pliku (" + Line + ")");
    ansi_ = R.Str(3) == "ansi";
}

void TCzytnikUTR::CzytajInfo(TORVATextFileLineView& R)
{
    for (int32_t j = 1; j < R.Count(); ++j) {
        std::string_view nazwa, wartosc;
        R.NameValue(j, nazwa, wartosc);
        if (!AttrGetStr(baz_.AttrArray, nazwa, "", true).empty()) nadpisane_.emplace_back(nazwa);
        AttrSet(baz_.AttrArray, nazwa, wartosc, true);
    }
}

namespace {

void CzytajPunkty(TORVATextFileLineView& R, TNXMPoint3D* const* Punkty, int32_t Ile)
{
    for (int32_t k = 0; k < Ile; ++k) *Punkty[k] = R.Point3D(2 + 3 * k);
}

}  // namespace

void TCzytnikUTR::CzytajBezier(TORVATextFileLineView& R, const std::string& Line, bool Odcinek)
{
    SprawdzLiczbe(R, 14, Line);
    TORVABaseListOfObj& lista = Odcinek ? *baz_.LsOdc : *baz_.LsBezier;
    auto* rek = JakoRekord<TUTRBezier>(Utworz<TUTRBezier>(lista));
    if (rek == nullptr) {
        ZglosBlad("", kNiezgodnyTyp + (Odcinek ? "odcinka " : "bezier ") + Pole(R, 1));
        return;
    }
    UstawNazwy(Odcinek ? "odc" : "bezier", lista, *rek, R, 1);
    TNXMPoint3D* const p[4] = {&rek->P0, &rek->P1, &rek->P2, &rek->P3};
    CzytajPunkty(R, p, 4);
    CzytajAtrybuty(*rek, R, 14);
    if (Odcinek)
        for (TNXMPoint3D* q : p) q->y = ZaokraglijMm(q->y);
}

void TCzytnikUTR::CzytajZwr(TORVATextFileLineView& R, const std::string& Line)
{
    SprawdzLiczbe(R, 20, Line);
    TORVABaseListOfObj& lista = *baz_.LsZwr;
    auto* rek = JakoRekord<TUTRBezierZwr>(Utworz<TUTRBezierZwr>(lista));
    if (rek == nullptr) {
        ZglosBlad("", kNiezgodnyTyp + "zwrotnicy " + Pole(R, 1));
        return;
    }
    std::string nazwa;
    UstawNazwy("zwr", lista, *rek, R, 1, &nazwa);
    TNXMPoint3D* const p[6] = {&rek->P0, &rek->P1, &rek->P2, &rek->P3, &rek->P4, &rek->P5};
    CzytajPunkty(R, p, 6);
    CzytajAtrybuty(*rek, R, 20);
    for (TNXMPoint3D* q : p) q->y = ZaokraglijMm(q->y);
    if (AttrHas(rek->AttrArray, "pow", true)) {
        TlumaczAtrybut(*rek, "pow", "zwr");
        PoprawPare(lista, zakonczoneZwr_, *rek, nazwa);
    }
}

void TCzytnikUTR::CzytajSekc(TORVATextFileLineView& R, const std::string& Line)
{
    SprawdzLiczbe(R, 8, Line);
    TORVABaseListOfObj& lista = *baz_.LsSekc;
    auto* rek = JakoRekord<TUTRSekc>(Utworz<TUTRSekc>(lista));
    if (rek == nullptr) {
        ZglosBlad("", kNiezgodnyTyp + "sekcji " + Pole(R, 2));
        return;
    }
    rek->Typ = R.Str(1);
    UstawNazwy("sekc", lista, *rek, R, 2);
    // A negative count reads no segment and leaves the attributes after it.
    const int32_t n = std::max(R.Int(3, 0), 0);
    int32_t pole = 4;
    for (int32_t k = 0; k < n; ++k, pole += 4) {
        std::string buforTypu, buforElementu;
        const std::string_view typ = R.Str(pole, buforTypu);
        const std::string_view element = R.Str(pole + 1, buforElementu);
        const double od = std::fabs(R.Float(pole + 2));
        const double doo = std::fabs(R.Float(pole + 3));
        int32_t rodzaj = 0;
        if (typ == "o") rodzaj = 1;
        else if (typ == "zp") rodzaj = 2;
        else if (typ == "zm") rodzaj = 3;
        if (rodzaj == 0) {
            ZglosBlad("", kPrefiks + "Błędny wpis obiektu sekcji " + rek->UName + " (" + rek->Typ +
                              "): nieznany typ segm. = \"" + std::string(typ) + "\"");
            continue;
        }
        auto segm = std::make_unique<TUTRSekcSegm>();
        for (TUTRPolOdc* pol : {&segm->Od, &segm->Do}) {
            pol->Rodzaj = rodzaj;
            pol->Nazwa = Tlumacz(rodzaj == 1 ? "odc" : "zwr", element);
            pol->Nr = -1;
            pol->Odwr = doo < od;
        }
        segm->Od.T = -od;
        segm->Do.T = -doo;
        rek->Segm->Add(std::move(segm));
    }
    CzytajAtrybuty(*rek, R, pole);
}

void TCzytnikUTR::CzytajObjt(TORVATextFileLineView& R, const std::string& Line)
{
    SprawdzLiczbe(R, 6, Line);
    const std::string typ = R.Str(1);
    // The kind is told once from its text.
    const std::string_view t = typ;
    const auto jest = [&t]<size_t N>(const char (&Slowo)[N]) {
        return t.size() == N - 1 && std::memcmp(t.data(), Slowo, N - 1) == 0;
    };
    const bool jestWk = jest("wk");
    const bool jestSygnSw = !jestWk && jest("sygnsw");
    const bool jestSygn = jestSygnSw || (!jestWk && jest("sygnks"));
    TORVABaseListOfObj* lista = nullptr;
    TORVABaseObj* obj = nullptr;
    if (jestWk) {
        lista = baz_.LsWk;
        obj = Utworz<TUTRWk>(*lista);
    } else if (jestSygn) {
        lista = jestSygnSw ? baz_.LsSygnSw : baz_.LsSygnKs;
        obj = Utworz<TUTRSygn>(*lista);
    } else if (jest("wsk") || jest("bramka") || jest("ct") || jest("torpoj")) {
        lista = jest("wsk") ? baz_.LsWsk : jest("bramka") ? baz_.LsBramka : jest("ct") ? baz_.LsCT : baz_.LsTorPoj;
        obj = Utworz<TUTRObjTor>(*lista);
    } else {
        ZglosBlad("", kPrefiks + "Nierozpoznany typ obiektu objt: " + typ);
        return;
    }
    auto* rek = JakoRekord<TUTRObjTor>(obj);
    if (rek == nullptr) {
        ZglosBlad("", kNiezgodnyTyp + "objt " + Pole(R, 2));
        return;
    }
    auto* wk = jestWk ? JakoRekord<TUTRWk>(rek) : nullptr;
    auto* sygn = jestSygn ? JakoRekord<TUTRSygn>(rek) : nullptr;
    if ((jestWk && wk == nullptr) || (jestSygn && sygn == nullptr))
        ZglosBlad("", kNiezgodnyTyp + typ + " " + Pole(R, 2));
    // The name as written serves a derailer's pairing only.
    std::string nazwa;
    UstawNazwy(typ, *lista, *rek, R, 2, jestWk ? &nazwa : nullptr);
    rek->Pol.Rodzaj = 0;
    std::string bufor;
    rek->Pol.Nazwa = Tlumacz("odc", R.Str(3, bufor));
    rek->Pol.Nr = -1;
    rek->Pol.T = -std::fabs(R.Float(4));
    rek->Pol.Odwr = R.Bool(5);
    CzytajAtrybuty(*rek, R, 6, 1);
    AttrSet(rek->AttrArray, "objttyp", typ, true);
    if (jestWk) {
        if (AttrHas(rek->AttrArray, "pow", true)) {
            TlumaczAtrybut(*rek, "pow", "wk");
            PoprawPare(*lista, zakonczoneWk_, *rek, nazwa);
        }
    } else if (jestSygn) {
        TlumaczAtrybut(*rek, "bramka", "bramka");
        if (jestSygnSw) TlumaczAtrybut(*rek, "maszt", "sygnsw");
    }
}

void TCzytnikUTR::CzytajObjs(TORVATextFileLineView& R, const std::string& Line)
{
    SprawdzLiczbe(R, 7, Line);
    const std::string typ = R.Str(1);
    const std::string_view t = typ;
    TORVABaseListOfObj* lista = nullptr;
    if (t == "rg") lista = baz_.LsRg;
    else if (t == "sygndr") lista = baz_.LsSygnDr;
    else if (t == "symb") lista = baz_.LsSymb;
    else if (t == "tlo") lista = baz_.LsTlo;
    else if (t == "kolo") lista = baz_.LsKolo;
    else if (t == "tekst") lista = baz_.LsTekst;
    if (lista == nullptr) {
        ZglosBlad("", kPrefiks + "Nierozpoznany typ obiektu objs: " + typ);
        return;
    }
    auto* rek = JakoRekord<TUTRObjSwob>(Utworz<TUTRObjSwob>(*lista));
    if (rek == nullptr) {
        ZglosBlad("", kNiezgodnyTyp + "objs " + Pole(R, 2));
        return;
    }
    UstawNazwy(typ, *lista, *rek, R, 2);
    rek->Pkt = R.Point3D(3);
    rek->Kat = R.Float(6) * std::numbers::pi / 180.0;
    CzytajAtrybuty(*rek, R, 7, 1);
    AttrSet(rek->AttrArray, "objstyp", typ, true);
}

void TCzytnikUTR::CzytajPLinia(TORVATextFileLineView& R, const std::string& Line)
{
    SprawdzLiczbe(R, 3, Line);
    TORVABaseListOfObj& lista = *baz_.LsPLinia;
    auto* rek = JakoRekord<TUTRPLinia>(Utworz<TUTRPLinia>(lista));
    if (rek == nullptr) {
        ZglosBlad("", kNiezgodnyTyp + "plinia " + Pole(R, 1));
        return;
    }
    UstawNazwy("plinia", lista, *rek, R, 1);
    const int32_t n = std::max(R.Int(2, 0), 0);
    // Each point takes at least four fields.
    if (R.Count() >= 3) SprawdzLiczbe(R, 4 * static_cast<int64_t>(n) + 3, Line);
    int32_t pole = 3;
    for (int32_t k = 0; k < n; ++k) {
        auto punkt = std::make_unique<TUTRPLiniaPunkt>();
        punkt->Pkt = R.Point3D(pole);
        const int32_t m = std::max(R.Int(pole + 3, 0), 0);
        pole += 4;
        for (int32_t j = 0; j < m; ++j, ++pole) {
            std::string_view nazwa, wartosc;
            R.NameValue(pole, nazwa, wartosc);
            AttrSet(punkt->AttrArray, nazwa, wartosc, true);
        }
        rek->Punkty->Add(std::move(punkt));
    }
    CzytajAtrybuty(*rek, R, pole);
}

void TCzytnikUTR::PoprawPare(TORVABaseListOfObj& Lista, std::set<int32_t>& Zakonczone, TORVABaseObj& Obj,
                             const std::string& NazwaZPliku)
{
    const std::string pow = AttrGetStr(Obj.AttrArray, "pow", "", true);
    if (Obj.UName != NazwaZPliku && !pow.empty()) {
        // The partner read before this record still names it as written.
        TORVABaseObj* ostatni = nullptr;
        for (TORVABaseObj* o : Lista.Items()) {
            if (o == nullptr || o == &Obj || Zakonczone.count(o->NrID) != 0) continue;
            if (o->UName == pow && AttrGetStr(o->AttrArray, "pow", "", true) == NazwaZPliku) ostatni = o;
        }
        if (ostatni != nullptr) AttrSet(ostatni->AttrArray, "pow", Obj.UName, true);
    }
    TORVABaseObj* partner = ObiektNazwy(Lista, pow);
    if (partner != nullptr && AttrGetStr(partner->AttrArray, "pow", "", true) == Obj.UName) {
        Zakonczone.insert(Obj.NrID);
        Zakonczone.insert(partner->NrID);
    }
}

void TCzytnikUTR::CzytajPowZAttrZwr(TUTRBezierZwr& S)
{
    S.NrPow = -1;
    const std::string pow = AttrGetStr(S.AttrArray, "pow", "", true);
    if (pow.empty()) return;
    auto* partner = JakoRekord<TUTRBezierZwr>(ObiektNazwy(*baz_.LsZwr, pow));
    if (partner == nullptr) {
        ZglosBlad("", "TSRKUTRBaz.FCzytajPowZAttrZwr: Nie znaleziono powiązanej zwrotnicy Rkpd " + pow + " dla " +
                          S.UName);
        return;
    }
    if (partner == &S || AttrGetStr(partner->AttrArray, "pow", "", true) != S.UName) {
        ZglosBlad("", "TSRKUTRBaz.FCzytajPowZAttrZwr: Nieprawidłowe powiązanie zwrotnic Rkpd " + S.UName + " i " +
                          partner->UName);
        return;
    }
    S.NrPow = partner->NrID;
    partner->NrPow = S.NrID;
    if (S.NrID < partner->NrID && S.UName.compare(0, partner->UName.size(), partner->UName) == 0) {
        const int32_t a = S.NrID;
        const int32_t b = partner->NrID;
        baz_.LsZwr->SwapIDs(a, b);
        std::swap(S.NrPow, partner->NrPow);
        ZamienNrZwrWSekcjach(a, b);
    }
}

void TCzytnikUTR::CzytajPowZAttrWk(TUTRWk& S)
{
    S.NrPow = -1;
    const std::string pow = AttrGetStr(S.AttrArray, "pow", "", true);
    if (pow.empty()) return;
    auto* partner = JakoRekord<TUTRWk>(ObiektNazwy(*baz_.LsWk, pow));
    if (partner == nullptr) {
        ZglosBlad("", "TSRKUTRBaz.FCzytajPowZAttrWk: Nie znaleziono powiązanej Wk " + pow + " dla Wk podwójnej " +
                          S.UName);
        return;
    }
    if (partner == &S || AttrGetStr(partner->AttrArray, "pow", "", true) != S.UName) {
        ZglosBlad("", "TSRKUTRBaz.FCzytajPowZAttrWk: Nieprawidłowe powiązanie Wk podwójnej " + S.UName + " / " +
                          partner->UName);
        return;
    }
    S.NrPow = partner->NrID;
    partner->NrPow = S.NrID;
    if (S.NrID < partner->NrID && S.UName.compare(0, partner->UName.size(), partner->UName) == 0) {
        baz_.LsWk->SwapIDs(S.NrID, partner->NrID);
        std::swap(S.NrPow, partner->NrPow);
    }
}

void TCzytnikUTR::ZamienNrZwrWSekcjach(int32_t Nr1, int32_t Nr2)
{
    for (TORVABaseObj* o : baz_.LsSekc->Items()) {
        auto* sekc = JakoRekord<TUTRSekc>(o);
        if (sekc == nullptr) continue;
        for (TORVABaseObj* s : sekc->Segm->Items()) {
            auto* segm = JakoRekord<TUTRSekcSegm>(s);
            if (segm == nullptr) continue;
            for (TUTRPolOdc* pol : {&segm->Od, &segm->Do}) {
                if (pol->Rodzaj != 2 && pol->Rodzaj != 3) continue;
                if (pol->Nr == Nr1) pol->Nr = Nr2;
                else if (pol->Nr == Nr2) pol->Nr = Nr1;
            }
        }
    }
}

void TCzytnikUTR::CzytajPowZAttrSygn(TUTRSygn& G)
{
    G.NrBramka = -1;
    G.NrMasztSw = -1;
    G.NrMasztKs = -1;
    const std::string poczatek = "TSRKUTRBaz.FCzytajPowZAttrSygn: Nieprawidłowe powiązanie sygnalizatora ";
    std::string nazwa;
    if (AttrTryGetStr(G.AttrArray, "bramka", nazwa, true)) {
        const TORVABaseObj* b = ObiektNazwy(*baz_.LsBramka, nazwa);
        G.NrBramka = b == nullptr ? -1 : b->NrID;
        if (G.NrBramka < 0) ZglosBlad("", poczatek + G.UName + " z bramką " + nazwa);
    } else if (AttrTryGetStr(G.AttrArray, "maszt", nazwa, true)) {
        const TORVABaseObj* sw = ObiektNazwy(*baz_.LsSygnSw, nazwa);
        G.NrMasztSw = sw == nullptr ? -1 : sw->NrID;
        if (G.NrMasztSw < 0) {
            const TORVABaseObj* ks = ObiektNazwy(*baz_.LsSygnKs, nazwa);
            G.NrMasztKs = ks == nullptr ? -1 : ks->NrID;
        }
        if (G.NrMasztSw < 0 && G.NrMasztKs < 0)
            ZglosBlad("", poczatek + G.UName + " z innym sygnalizatorem " + nazwa);
    }
}

namespace {

// T from a (negative) distance along a curve of length L; false for a curve
// of no length. The length of a curve whose points all coincide away from the
// origin comes out of the chord sum as a rounding residue, not as 0, so
// lengths within the geometry tolerance count as none.
bool ParametrZOdleglosci(double& T, double L)
{
    if (T >= 0.0) return true;  // already a parameter
    if (!(L > NXMEps)) {
        T = 0.0;
        return false;
    }
    const double t = std::fabs(T) / L;
    T = t > 1.0 ? 1.0 : (t > 0.0 ? t : 0.0);
    return true;
}

double DlugoscLuku(const TNXMPoint3D& p0, const TNXMPoint3D& p1, const TNXMPoint3D& p2, const TNXMPoint3D& p3)
{
    return NXMCubicBezierLengthXY(200, p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

}  // namespace

void TCzytnikUTR::OdswPol(TUTRPolOdc& Pol)
{
    Pol.Nr = -1;
    // A distance that is not a number counts as none.
    if (std::isnan(Pol.T)) Pol.T = 0.0;
    // The length of a curve, computed at its first use; kept with the name
    // that found it when the curve is the first of that name.
    int32_t wpis = -1;
    const auto dlugosc = [this, &wpis](const TORVABaseObj& Obj, const auto& E) {
        if (wpis >= 0 && nazwane_[static_cast<size_t>(wpis)].Pierwszy == &Obj) {
            TNazwane& n = nazwane_[static_cast<size_t>(wpis)];
            if (!n.MaDlugosc) {
                n.Dlugosc = DlugoscLuku(E.P0, E.P1, E.P2, E.P3);
                n.MaDlugosc = true;
            }
            return n.Dlugosc;
        }
        const auto [it, nowa] = dlugosci_.try_emplace(&Obj, 0.0);
        if (nowa) it->second = DlugoscLuku(E.P0, E.P1, E.P2, E.P3);
        return it->second;
    };
    if (auto* odc = JakoRekord<TUTRBezier>(ObiektNazwy(*baz_.LsOdc, Pol.Nazwa, &wpis))) {
        Pol.Rodzaj = 1;
        Pol.Nr = odc->NrID;
        if (!ParametrZOdleglosci(Pol.T, dlugosc(*odc, *odc)))
            ZglosBlad("", "TSRKUTRBaz.FOdswPol: Odcinek o zerowej długości: " + odc->UName);
    } else if (auto* zwr = JakoRekord<TUTRBezierZwr>(ObiektNazwy(*baz_.LsZwr, Pol.Nazwa, &wpis))) {
        if (Pol.Rodzaj != 2 && Pol.Rodzaj != 3) Pol.Rodzaj = 2;
        Pol.Nr = zwr->NrID;
        if (!ParametrZOdleglosci(Pol.T, dlugosc(*zwr, *zwr)))
            ZglosBlad("", "TSRKUTRBaz.FOdswPol: Zwrotnica o zerowej długości: " + zwr->UName);
    }
    if (Pol.Nr == -1) ZglosBlad("", "TSRKUTRBaz.FOdswPol: Nie znaleziono odcinka " + Pol.Nazwa);
}

void TCzytnikUTR::Podsumuj()
{
    std::string lista;
    for (const TTabelaNazw& t : tabele_) {
        std::string pary;
        for (const auto& para : t.Pary) {
            if (para.first.compare(0, 4, "odc_") == 0) continue;
            if (!pary.empty()) pary += ", ";
            pary += para.first + " -> " + para.second;
        }
        if (!pary.empty()) lista += "\r\n\r\n" + t.Slowo + ":\r\n" + pary;
    }
    if (!lista.empty())
        ZglosBlad(kTytulWczytywania,
                  "Wykryto i skorygowano zdublowane nazwy unikalne obiektów (nie licząc odc_...):" + lista);
    if (!nadpisane_.empty()) {
        std::string nazwy;
        for (const std::string& n : nadpisane_) nazwy += (nazwy.empty() ? "" : ", ") + n;
        ZglosBlad(kTytulWczytywania, "Nastąpiło nadpisanie zdublowanych atrybutów ogólnych: " + nazwy);
    }
}

void TCzytnikUTR::Czytaj(const TOUArrayOfString& Lines)
{
    TORVATextFileLineView r;
    PrzygotujNazwy(Lines.size());
    std::string przekodowany;
    for (const std::string& wiersz : Lines) {
        // A line in UTF-8 is read as it is, without a copy.
        if (ansi_) przekodowany = Cp1250ToUTF8(wiersz);
        const std::string& line = ansi_ ? przekodowany : wiersz;
        r.SplitLine(line);
        // An empty or blank line holds no record.
        if (r.Count() == 0) continue;
        // Keywords hold no entity, and an entity decodes to a quote, a tab, CR
        // or LF, which no keyword holds: the raw field is compared.
        // The keywords are told apart by their length first.
        const std::string_view slowo = r.Field(0);
        const auto jest = [&slowo]<size_t N>(const char (&Slowo)[N]) {
            return std::memcmp(slowo.data(), Slowo, N - 1) == 0;
        };
        switch (slowo.size()) {
        case 3:
            if (jest("odc")) CzytajBezier(r, line, true);
            else if (jest("zwr")) CzytajZwr(r, line);
            break;
        case 4:
            if (jest("objt")) CzytajObjt(r, line);
            else if (jest("sekc")) CzytajSekc(r, line);
            else if (jest("objs")) CzytajObjs(r, line);
            else if (jest("info")) CzytajInfo(r);
            break;
        case 5:
            if (jest("wlasc")) CzytajInfo(r);
            break;
        case 6:
            if (jest("wersja")) CzytajWersja(r, line);
            else if (jest("bezier")) CzytajBezier(r, line, false);
            else if (jest("plinia")) CzytajPLinia(r, line);
            break;
        default:
            break;
        }
    }

    for (TORVABaseObj* o : baz_.LsSekc->Items()) {
        auto* sekc = JakoRekord<TUTRSekc>(o);
        if (sekc == nullptr) continue;
        for (TORVABaseObj* s : sekc->Segm->Items()) {
            if (auto* segm = JakoRekord<TUTRSekcSegm>(s)) {
                OdswPol(segm->Od);
                OdswPol(segm->Do);
            }
        }
    }
    // Pairing may exchange slots: walk a copy of the slots.
    const std::vector<TORVABaseObj*> zwrotnice = baz_.LsZwr->Items();
    for (TORVABaseObj* o : zwrotnice)
        if (auto* zwr = JakoRekord<TUTRBezierZwr>(o)) CzytajPowZAttrZwr(*zwr);
    const std::vector<TORVABaseObj*> wykolejnice = baz_.LsWk->Items();
    for (TORVABaseObj* o : wykolejnice)
        if (auto* wk = JakoRekord<TUTRWk>(o)) CzytajPowZAttrWk(*wk);
    for (TORVABaseListOfObj* lista : {baz_.LsWk, baz_.LsBramka, baz_.LsSygnSw, baz_.LsSygnKs, baz_.LsWsk, baz_.LsCT,
                                      baz_.LsTorPoj}) {
        for (TORVABaseObj* o : lista->Items()) {
            auto* rek = JakoRekord<TUTRObjTor>(o);
            if (rek == nullptr) continue;
            OdswPol(rek->Pol);
            // An object of the plain class is no signal.
            if (typeid(*rek) == typeid(TUTRObjTor)) continue;
            if (auto* sygn = JakoRekord<TUTRSygn>(rek)) CzytajPowZAttrSygn(*sygn);
        }
    }
    Podsumuj();
}

}  // namespace

void TSRKUTRBaz::Odczyt(const TOUArrayOfString& Lines)
{
    for (TORVABaseListOfObj** lista :
         {&LsOdc, &LsZwr, &LsSekc, &LsWk, &LsBramka, &LsSygnSw, &LsSygnKs, &LsWsk, &LsCT, &LsTorPoj, &LsRg,
          &LsSygnDr, &LsSymb, &LsKolo, &LsTekst, &LsTlo, &LsBezier, &LsPLinia}) {
        // A list made here belongs to the caller, as the ones it gave.
        if (*lista == nullptr) *lista = new TORVABaseListOfObj();
        (*lista)->Clear();
        // A second read numbers its records as the first did.
        (*lista)->LastID = -1;
    }
    AttrClear(AttrArray);
    TCzytnikUTR czytnik(*this);
    czytnik.Czytaj(Lines);
}
