// The crossing list: adding crossings with their element numbers, binding
// them to the station model, the detector fan-out, the step with the
// automatic reset, the state broadcast and the saved state.

#include "crossings/lssp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/log.h"
#include "core/state_stream.h"
#include "core/text_file.h"
#include "station/srk.h"

namespace {

// In milliseconds, that is 15 minutes. FZdarzenie loads it into CzasZer and Krok counts it down.
constexpr int32_t kCzasAutoZer = 900000;

// The list texts of a crossing with the prefix: the crossing's name and "_"
// before every item and every "/" alternative, except one that begins with
// "-" (a placeholder stays a placeholder) and an empty one.
std::string ZPrzedrostkiem(const std::string& Tekst, const std::string& Przedrostek)
{
    std::string wynik;
    bool poczatek = true;
    for (const char c : Tekst) {
        const bool separator = c == ',' || c == '/';
        // The prefix goes in once, before an item's first character: "a,b/-,c" with "P_" becomes
        // "P_a,P_b/-,P_c".
        if (poczatek && !separator && c != '-') wynik += Przedrostek;
        wynik += c;
        poczatek = separator;
    }
    return wynik;
}

}  // namespace

bool CzytajWpisSSP(const TORVATextFileLineReader& Linia, TLSSPKonfiguracja& Konf)
{
    // A missing field takes its default whatever the reader's own setting.
    const auto jest = [&](int32_t i) { return i < Linia.Count(); };
    const auto tekst = [&](int32_t i) { return jest(i) ? Linia.Str(i) : std::string(); };
    const auto flaga = [&](int32_t i) { return jest(i) && Linia.Bool(i); };
    // A time longer than a day either way, or not a number, takes its
    // default: the step counts the times and their sums in milliseconds.
    const auto sekundy = [&](int32_t i, double Domyslna) {
        const double s = jest(i) ? Linia.Float(i, Domyslna) : Domyslna;
        // Negative times within the limit pass: -5 is kept, while 90000 is replaced by Domyslna.
        // The test is made in double, before narrowing to float.
        return static_cast<float>(std::isfinite(s) && std::fabs(s) <= 86400.0 ? s : Domyslna);
    };
    const int32_t typ = KodWariantuSSP(tekst(2));
    // An unknown variant is the only ground for refusal here, and Konf is still untouched at this
    // point.
    if (typ < 0) return false;
    // Members that are not assigned below get their defaults instead of values left from an
    // earlier entry.
    Konf = TLSSPKonfiguracja{};
    Konf.Nazwa = tekst(1);
    Konf.Typ = typ;
    Konf.SygnD = tekst(3);
    Konf.RogatkiP = tekst(4);
    Konf.RogatkiL = tekst(5);
    Konf.Czujniki1 = tekst(6);
    Konf.Czujniki2 = tekst(7);
    Konf.TOP1 = tekst(8);
    Konf.TOP2 = tekst(9);
    Konf.Przedrostek = flaga(10);
    Konf.CzasPracyRg = sekundy(11, 8.0);
    Konf.OpoznZmk = sekundy(12, 8.0);
    Konf.OpoznOtw = sekundy(13, 1.0);
    Konf.OpoznTOP = sekundy(14, 3.0);
    Konf.ZsynchrTOP = flaga(15);
    Konf.JednOtwRg = flaga(16);
    Konf.BezSDB = flaga(17);
    Konf.Usterki = flaga(18);
    Konf.AutoZer = flaga(19);
    return true;
}

TLSSP::TLSSP() = default;
TLSSP::~TLSSP() = default;

void TLSSP::PodlaczSRK(TSRK* SRK)
{
    FSRK = SRK;
    // Without a model the crossings keep their numbers; the handlers set in FPodlaczZdarzenia then
    // find no model, so commands do nothing and queries answer false.
    if (FSRK == nullptr) return;
    // The handlers capture this, so the list has to exist for as long as the model can call them.
    FSRK->DodajOnCzujnik([this](TSRK*, int32_t n, float v) { ZdarzenieCT(n, v); });
    FSRK->DodajOnZmianaEON([this](TSRK*, int32_t n, bool, bool, bool w1, bool w2) { ZdarzenieEON(n, w1, w2); });
    FSRK->DodajOnZmianaIt([this](TSRK*, int32_t n, bool wolny, bool) { ZdarzenieIT(n, wolny); });
    // Crossings added before the model was linked carry substitute numbers; resolving them again
    // brings in the model's own. Later ones are resolved by DodajSSP.
    for (int32_t i = 0; i < SSPLiczba(); ++i) FRozwiaz(i);
}

int32_t TLSSP::DodajSSP(const TLSSPKonfiguracja& K)
{
    // Names are unique; a duplicate is refused before anything is created.
    if (SSPZnajdz(K.Nazwa) >= 0) return -1;
    const std::string przedrostek = K.Nazwa + "_";
    const auto tekst = [&](const std::string& t) { return K.Przedrostek ? ZPrzedrostkiem(t, przedrostek) : t; };

    const int32_t i = SSPLiczba();
    TLSSPWpis w;
    w.Nazwa = K.Nazwa;
    // CzasZer has three states: -1 means no automatic reset, 0 enabled but idle, and a positive
    // value the milliseconds left.
    w.CzasZer = K.AutoZer ? 0 : -1;
    // The crossing lives on the heap, so its address stays the same when the entry is moved into
    // the list; FIndeks compares that address.
    w.SSP = std::make_unique<TSSP>();
    TSSP& s = *w.SSP;
    s.Name = K.Nazwa;
    // Tag is the position the entry takes at push_back below. FIndeks depends on it, so entries
    // must not be reordered without renumbering.
    s.Tag = i;
    s.SetTyp(K.Typ);
    s.SetSygnD(tekst(K.SygnD));
    s.SetRogatkiP(tekst(K.RogatkiP));
    s.SetRogatkiL(tekst(K.RogatkiL));
    s.SetCzujniki1(tekst(K.Czujniki1));
    s.SetCzujniki2(tekst(K.Czujniki2));
    s.SetTOP1(tekst(K.TOP1));
    s.SetTOP2(tekst(K.TOP2));
    s.CzasPracyRg = K.CzasPracyRg;
    s.OpoznZmk = K.OpoznZmk;
    s.OpoznOtw = K.OpoznOtw;
    s.OpoznTOP = K.OpoznTOP;
    s.ZsynchrTOP = K.ZsynchrTOP;
    s.JednOtwRg = K.JednOtwRg;
    s.PUUstZer = K.PUUstZer;
    // Has to be set before FPodlaczZdarzenia, which reads it to decide whether to bind the second
    // lamp query.
    w.BezSDB = K.BezSDB;
    // Comes before the two calls below because both reach the crossing through FPrzejazdy[i].
    FPrzejazdy.push_back(std::move(w));
    FRozwiaz(i);
    FPodlaczZdarzenia(i);
    return i;
}

// ---- Element numbers ----

void TLSSP::FRozwiaz(int32_t i)
{
    TSSP& s = *FPrzejazdy[static_cast<std::size_t>(i)].SSP;
    for (const TRodzaj r : {rSD, rRg, rCT, rEON, rIT, rTOP}) FRozwiazRodzaj(s, r);
}

// Gives a number to each element name of one kind in the crossing: the model's if it knows the
// name, otherwise the one already in the name table, otherwise a free substitute. The result goes
// both into the list's name table and into the crossing, so CTZnajdz and EONZnajdz agree with what
// was last resolved.
void TLSSP::FRozwiazRodzaj(TSSP& S, TRodzaj R)
{
    TLSSPListaObj* nazwy = nullptr;
    TOUArrayOfString lista;
    switch (R) {
    case rSD: nazwy = &FNazwySD; lista = S.ListaSD(); break;
    case rRg: nazwy = &FNazwyRg; lista = S.ListaRg(); break;
    case rCT: nazwy = &FNazwyCT; lista = S.ListaCT(); break;
    case rEON: nazwy = &FNazwyEON; lista = S.ListaEON(); break;
    case rIT: nazwy = &FNazwyIT; lista = S.ListaIT(); break;
    case rTOP: nazwy = &FNazwyTOP; lista = S.ListaTOP(); break;
    }
    for (const std::string& nazwa : lista) {
        int32_t n = -1;
        if (FSRK != nullptr) {
            switch (R) {
            case rSD: n = FSRK->NrSygnDr(nazwa); break;
            case rRg: n = FSRK->NrRg(nazwa); break;
            case rCT: n = FSRK->NrCT(nazwa); break;
            case rEON: n = FSRK->NrEON(nazwa); break;
            case rIT: n = FSRK->NrIt(nazwa); break;
            case rTOP: n = FSRK->NrSygnSw(nazwa); break;
            }
        }
        auto znany = std::find_if(nazwy->begin(), nazwy->end(), [&](const TLSSPObiekt& o) { return o.Nazwa == nazwa; });
        // A name the station model lacks keeps the number it was given by
        // the first crossing that used it, so that a detector shared by
        // several crossings reaches all of them.
        if (n < 0) n = znany != nazwy->end() ? znany->Nr : FPierwszyWolny(R);
        bool zapisany = false;
        for (TLSSPObiekt& o : *nazwy) {
            if (o.Nazwa != nazwa) continue;
            // Overwrites an earlier substitute: a name given 1000 without a model changes to 12
            // once the model knows it as 12.
            o.Nr = n;
            zapisany = true;
        }
        if (!zapisany) nazwy->push_back({nazwa, n});
        // The number must be in the crossing before the next name is handled, because
        // FPierwszyWolny looks there and not in the name table. Two unknown names thus get 1000
        // and 1001 instead of sharing 1000.
        switch (R) {
        case rSD: S.UstawNrSD(nazwa, n); break;
        case rRg: S.UstawNrRg(nazwa, n); break;
        case rCT: S.UstawNrCT(nazwa, n); break;
        case rEON: S.UstawNrEON(nazwa, n); break;
        case rIT: S.UstawNrIT(nazwa, n); break;
        case rTOP: S.UstawNrTOP(nazwa, n); break;
        }
    }
}

// The smallest number from 1000 on that no crossing gives an element of
// that kind.
int32_t TLSSP::FPierwszyWolny(TRodzaj R) const
{
    // Only elements of the same kind count, so a signal and a barrier may both have number 1000.
    const auto zajety = [&](int32_t n) {
        for (const TLSSPWpis& w : FPrzejazdy) {
            const TSSP& s = *w.SSP;
            switch (R) {
            case rSD:
                for (const TSSPObiekt& o : s.SygnalyD()) if (o.Nr == n) return true;
                break;
            case rRg:
                for (const TSSPObiekt& o : s.Rogatki()) if (o.Nr == n) return true;
                break;
            case rTOP:
                for (const TSSPObiekt& o : s.TOPy()) if (o.Nr == n) return true;
                break;
            case rCT:
            case rEON:
            case rIT: {
                // The three detector kinds are asked through one query that tells them apart by
                // class.
                const int32_t klasa = R == rCT ? kKlasaCT : R == rEON ? kKlasaEON : kKlasaIT;
                if (s.MaCzujnik(klasa, n)) return true;
                break;
            }
            }
        }
        return false;
    };
    int32_t n = 1000;
    while (zajety(n)) ++n;
    return n;
}

// ---- Binding to the station model ----

int32_t TLSSP::FIndeks(const TSSP* S) const
{
    // Tag alone proves nothing: a crossing outside this list could carry a valid index, so the
    // address must match as well.
    if (S == nullptr || S->Tag < 0 || S->Tag >= SSPLiczba()) return -1;
    return FPrzejazdy[static_cast<std::size_t>(S->Tag)].SSP.get() == S ? S->Tag : -1;
}

void TLSSP::FPodlaczZdarzenia(int32_t i)
{
    TLSSPWpis& w = FPrzejazdy[static_cast<std::size_t>(i)];
    TSSP& s = *w.SSP;
    // Each handler first makes sure the crossing is one of the list's; the
    // model is asked only while one is linked.
    const auto model = [this](TSSP* S) { return FIndeks(S) >= 0 ? FSRK : nullptr; };
    // Each handler holds its own copy of the look-up, which reads FSRK at the time of the call. A
    // model linked or removed later therefore takes effect without binding again.
    s.OnSterRg = [model](TSSP* S, int32_t n, bool zmk) {
        if (TSRK* m = model(S)) zmk ? m->ZamknijRg(n) : m->OtworzRg(n);
    };
    s.OnSterSD = [model](TSSP* S, int32_t n, bool wl) {
        if (TSRK* m = model(S)) m->NastawSygnDr(n, wl, wl, true);
    };
    // The bell does not go to the station model; it is passed to the list's own OnSterDzw with the
    // crossing's index.
    s.OnSterDzw = [this](TSSP* S, bool dzw) {
        const int32_t ns = FIndeks(S);
        if (ns >= 0 && OnSterDzw) OnSterDzw(this, ns, dzw);
    };
    s.OnSterTOP = [model](TSSP* S, int32_t n, int32_t osp) {
        if (TSRK* m = model(S)) m->NastawTOP(n, osp);
    };
    // SprStan and SprUst are read only while binding, so a change affects just the crossings added
    // afterwards.
    if (SprStan) {
        s.OnSprStanRgZmk = [model](TSSP* S, int32_t n) {
            const TSRK* m = model(S);
            return m != nullptr && m->RgZamknieta(n);
        };
        s.OnSprStanRgOtw = [model](TSSP* S, int32_t n) {
            const TSRK* m = model(S);
            return m != nullptr && m->RgOtwarta(n);
        };
        s.OnSprStanSDA = [model](TSSP* S, int32_t n) {
            const TSRK* m = model(S);
            // The initial false values are the answer when no model is linked.
            bool ok1 = false, ok2 = false, swieci1 = false, swieci2 = false;
            if (m != nullptr) m->StanSygnDr(n, ok1, ok2, swieci1, swieci2);
            return swieci1;
        };
        // For such a crossing the query stays unset instead of being bound to one that answers
        // false.
        if (!w.BezSDB) {
            s.OnSprStanSDB = [model](TSSP* S, int32_t n) {
                const TSRK* m = model(S);
                bool ok1 = false, ok2 = false, swieci1 = false, swieci2 = false;
                if (m != nullptr) m->StanSygnDr(n, ok1, ok2, swieci1, swieci2);
                return swieci2;
            };
        }
        // White: lamps 1 and 2 lit white; orange: lamps 3 and 4 lit orange.
        s.OnSprStanTOPb = [model](TSSP* S, int32_t n) {
            const TSRK* m = model(S);
            // Zeroed, so without a model neither colour test below can succeed.
            std::array<int32_t, 9> l{};
            if (m != nullptr) m->LampySygnSw(n, l);
            return l[0] == 8 && l[1] == 8;
        };
        s.OnSprStanTOPp = [model](TSSP* S, int32_t n) {
            const TSRK* m = model(S);
            std::array<int32_t, 9> l{};
            if (m != nullptr) m->LampySygnSw(n, l);
            return l[2] == 5 && l[3] == 5;
        };
    }
    if (SprUst) {
        s.OnSprUsterkaSDA = [model](TSSP* S, int32_t n) {
            const TSRK* m = model(S);
            return m != nullptr && m->PrzepalenieSygnDr(n);
        };
        s.OnSprUsterkaSDB = [this, model](TSSP* S, int32_t n) {
            const TSRK* m = model(S);
            // The order matters: a non-null m shows that FIndeks accepted S, and only then is Tag
            // a valid index.
            return m != nullptr && !FPrzejazdy[static_cast<std::size_t>(S->Tag)].BezSDB && m->Przepalenie2SygnDr(n);
        };
        s.OnSprUsterkaTOPb = [model](TSSP* S, int32_t n) {
            const TSRK* m = model(S);
            return m != nullptr && m->Przepalenie01SygnSw(n);
        };
        s.OnSprUsterkaTOPp = [model](TSSP* S, int32_t n) {
            const TSRK* m = model(S);
            return m != nullptr && m->Przepalenie23SygnSw(n);
        };
    }
    // Joins a crossing's state change to the broadcast; a crossing that is not in the list is
    // ignored.
    s.OnZmianaUZK = [this](TSSP* S, const TSSPStanUZK& stan) {
        const int32_t ns = FIndeks(S);
        if (ns >= 0) RozeslijStan(ns, stan);
    };
}

// ---- Look-ups and operations by index ----

std::string TLSSP::SSPNazwa(int32_t i) const
{
    const TLSSPWpis* w = Wpis(i);
    return w != nullptr ? w->Nazwa : std::string();
}

int32_t TLSSP::SSPZnajdz(const std::string& Nazwa) const
{
    for (int32_t i = SSPLiczba(); i-- > 0;) {
        if (FPrzejazdy[static_cast<std::size_t>(i)].Nazwa == Nazwa) return i;
    }
    return -1;
}

const TLSSPWpis* TLSSP::Wpis(int32_t i) const
{
    // The operations by index below rest on this check: for a bad index they do nothing or return
    // false, -1, nullptr or an empty name.
    if (i < 0 || i >= SSPLiczba()) return nullptr;
    return &FPrzejazdy[static_cast<std::size_t>(i)];
}

TSSP* TLSSP::SSP(int32_t i) const
{
    const TLSSPWpis* w = Wpis(i);
    return w != nullptr ? w->SSP.get() : nullptr;
}

void TLSSP::Wyzeruj(int32_t i)
{
    if (TSSP* s = SSP(i)) s->Wyzeruj();
}

void TLSSP::UstawUsterke(int32_t i, bool Wl)
{
    if (TSSP* s = SSP(i)) s->UstawUsterke(Wl);
}

void TLSSP::ZamknijTor(int32_t i, int32_t NrToru, bool Czynny)
{
    if (TSSP* s = SSP(i)) s->ZamknijTor(NrToru, Czynny);
}

bool TLSSP::WlaczCzujniki(int32_t i, int32_t NrToru, bool StronaA, bool StronaB)
{
    TSSP* s = SSP(i);
    return s != nullptr && s->WlaczCzujniki(NrToru, StronaA, StronaB);
}

int32_t TLSSP::NrSD(int32_t i, int32_t Poz) const
{
    const TSSP* s = SSP(i);
    return s != nullptr ? s->NrSDPoz(Poz) : -1;
}

int32_t TLSSP::NrRg(int32_t i, int32_t Poz) const
{
    const TSSP* s = SSP(i);
    return s != nullptr ? s->NrRgPoz(Poz) : -1;
}

int32_t TLSSP::NrCzujnika(int32_t i, int32_t Grupa) const
{
    const TSSP* s = SSP(i);
    return s != nullptr ? s->NrCzujnikaGr(Grupa) : -1;
}

int32_t TLSSP::NrTOP(int32_t i, int32_t Grupa) const
{
    const TSSP* s = SSP(i);
    return s != nullptr ? s->NrTOPGr(Grupa) : -1;
}

std::string TLSSP::NazwaTOP(int32_t n) const { return FSRK != nullptr ? FSRK->Nazwa2SygnSw(n) : std::string(); }

namespace {

int32_t NrWgNazwy(const TLSSPListaObj& L, const std::string& Nazwa)
{
    // Stays -1 for an unknown name. A number found may also be a substitute from 1000 up that the
    // station model does not know.
    int32_t wynik = -1;
    for (const TLSSPObiekt& o : L) {
        if (o.Nazwa == Nazwa) wynik = o.Nr;
    }
    return wynik;
}

}  // namespace

int32_t TLSSP::CTZnajdz(const std::string& Nazwa) const { return NrWgNazwy(FNazwyCT, Nazwa); }
int32_t TLSSP::EONZnajdz(const std::string& Nazwa) const { return NrWgNazwy(FNazwyEON, Nazwa); }

// ---- Detector events ----

template <class F>
void TLSSP::FZdarzenie(int32_t Klasa, int32_t Nr, F&& Zastosuj)
{
    for (TLSSPWpis& w : FPrzejazdy) {
        // The loop goes on after a match, since several crossings can share a detector.
        if (!w.SSP->MaCzujnik(Klasa, Nr)) continue;
        Zastosuj(*w.SSP);
        // Checked after the event, because the event can start the warning and because a broadcast
        // raised during it sets CzasZer to 0. Loading the countdown first would lose it in that
        // case. Crossings with -1 are left out.
        if (w.SSP->Automat().Stan.Ostrzeganie && w.CzasZer >= 0) w.CzasZer = kCzasAutoZer;
    }
}

void TLSSP::ZdarzenieCT(int32_t Nr, float Wartosc)
{
    FZdarzenie(kKlasaCT, Nr, [&](TSSP& s) { s.ZdarzenieCzujnika(Nr, Wartosc); });
}

void TLSSP::ZdarzenieEON(int32_t Nr, bool WolnyA, bool WolnyB)
{
    FZdarzenie(kKlasaEON, Nr, [&](TSSP& s) { s.ZdarzenieEON(Nr, WolnyA, WolnyB); });
}

void TLSSP::ZdarzenieIT(int32_t Nr, bool Wolny)
{
    FZdarzenie(kKlasaIT, Nr, [&](TSSP& s) { s.ZdarzenieIT(Nr, Wolny); });
}

// ---- Listeners, step and saved state ----

void TLSSP::DodajOdbiorce(const TLSSPOnZmianaUZK& Odbiorca) { FOdbiorcy.push_back(Odbiorca); }

// A broadcast means the crossing's state moved, so its automatic reset
// starts again only with the next detector event.
void TLSSP::RozeslijStan(int32_t i, const TSSPStanUZK& Stan)
{
    // Stan may refer to the crossing's live record, which a listener can change by operating the
    // crossing; the copy shows all listeners the same state.
    const TSSPStanUZK kopia = Stan;
    if (OnZmianaUZK) OnZmianaUZK(this, i, kopia);
    // Fixed beforehand, so a listener added during the broadcast is first called at the next one;
    // the second loop condition covers a list that has shrunk.
    const std::size_t liczba = FOdbiorcy.size();
    for (std::size_t k = 0; k < liczba && k < FOdbiorcy.size(); ++k) {
        // Copied because a listener that adds another may move the stored functions while this one
        // runs.
        const TLSSPOnZmianaUZK o = FOdbiorcy[k];
        if (o) o(this, i, kopia);
    }
    // Looked up after the callbacks, since one of them might add a crossing and move the entries.
    TLSSPWpis& w = FPrzejazdy[static_cast<std::size_t>(i)];
    // Only a running countdown is stopped; -1 must stay, as 0 would enable the automatic reset.
    if (w.CzasZer > 0) w.CzasZer = 0;
}

// A crossing that has warned for 900000 ms since a detector event without
// any change of its record is reset.
void TLSSP::Krok(int32_t Ms)
{
    for (TLSSPWpis& w : FPrzejazdy) {
        // Runs before the countdown, so a state change in this step stops it at once through
        // RozeslijStan.
        w.SSP->Krok(Ms);
        if (w.CzasZer <= 0) continue;
        // Clamped at 0, because a negative value would mean that the automatic reset is off: 300
        // left and a step of 500 give 0, not -200.
        w.CzasZer = std::max(0, w.CzasZer - Ms);
        // If the warning has ended by now, the countdown just becomes idle without a reset.
        if (w.CzasZer == 0 && w.SSP->Automat().Stan.Ostrzeganie) {
            w.SSP->Wyzeruj();
            Log("LSSP", w.Nazwa + " Automatyczne wyzerowanie");
        }
    }
}

void TLSSP::ZapisStanu(TStream& Strumien)
{
    // Neither the number of crossings nor their names are written, so reading needs the same
    // crossings in the same order.
    for (TLSSPWpis& w : FPrzejazdy) {
        w.SSP->ZapisStanu(Strumien);
        StreamWriteInt(Strumien, w.CzasZer);
    }
}

bool TLSSP::OdczytStanu(TStream& Strumien)
{
    for (TLSSPWpis& w : FPrzejazdy) {
        // Stops at the first failure; the crossings before it keep the state already read, so
        // false can leave the list partly loaded.
        if (!w.SSP->OdczytStanu(Strumien)) return false;
        try {
            // The saved value replaces the one from the configuration, including whether the
            // automatic reset is enabled at all.
            StreamReadInt(Strumien, w.CzasZer);
        } catch (const EStreamError&) {
            return false;
        }
    }
    return true;
}
