// TPostR: the action scheduler and the small routines that the step and the
// telephone items share (query wrappers, hold list, departure priority,
// block withdrawal, end-of-call marks, second-line reports, descriptions
// for the telephone and the start of an entry).

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/posts/postr.h"

namespace {

constexpr int32_t kDlugoscKlucza = 128;

bool JestCyfra(char c)
{
    return c >= '0' && c <= '9';
}

// Appends the items of one description part to R that R does not hold yet.
// A comma between two digits is a decimal comma and keeps its number whole
// ("$" stands for it until the end).
void DopiszDoOpisu(std::string& R, const std::string& Czesc)
{
    if (Czesc.empty()) return;
    std::string p = ReplaceAll(Czesc, ", ", ",");
    for (size_t i = 1; i + 1 < p.size(); ++i)
        if (p[i] == ',' && JestCyfra(p[i - 1]) && JestCyfra(p[i + 1])) p[i] = '$';
    if (R.empty()) {
        R = p;
        return;
    }
    for (const std::string& e : SplitStr(p, ",", true))
        if (PosTextPL("," + e + ",", "," + R + ",") == 0) R += "," + e;
}

}  // namespace

// ---- Scheduling ----

void TPostR::Zaplanuj(int32_t rodzaj, int32_t t, const std::string& klucz1, const std::string& klucz2,
                      const std::string& klucz3)
{
    if (t <= 0) t = 1;
    const std::string k1 = KeepLeft(klucz1, kDlugoscKlucza);
    const std::string k2 = KeepLeft(klucz2, kDlugoscKlucza);
    const std::string k3 = KeepLeft(klucz3, kDlugoscKlucza);
    for (TPROdp& z : S.Zdarzenia) {
        if (z.Rodzaj == rodzaj && (rodzaj == 4 || SameTextPL(z.Klucz1, k1)) && z.Klucz2 == k2 && z.Klucz3 == k3) {
            z.Klucz1 = k1;
            z.T = t;
            return;
        }
    }
    TPROdp z;
    z.Rodzaj = rodzaj;
    z.T = t;
    z.Klucz1 = k1;
    z.Klucz2 = k2;
    z.Klucz3 = k3;
    S.Zdarzenia.push_back(std::move(z));
}

void TPostR::UsunZdarzenia(int32_t rodzaj, const std::string& klucz1)
{
    for (size_t i = S.Zdarzenia.size(); i-- > 0;)
        if (S.Zdarzenia[i].Rodzaj == rodzaj && S.Zdarzenia[i].Klucz1 == klucz1) UsunPrzenoszac(S.Zdarzenia, i);
}

// ---- Queries about the line block ----

bool TPostR::SprMW(int32_t n)
{
    return OnSprMW ? OnSprMW(this, n) : false;
}

bool TPostR::SprMO(int32_t n)
{
    return OnSprMO ? OnSprMO(this, n) : false;
}

bool TPostR::SprOP(int32_t n)
{
    return OnSprOP ? OnSprOP(this, n) : false;
}

bool TPostR::SprMK(int32_t n)
{
    return OnSprMK ? OnSprMK(this, n) : true;
}

bool TPostR::SprSZ(int32_t n, int32_t dt)
{
    if (!SlotUzyty(n)) return false;
    const bool z = OnSprSZ ? OnSprSZ(this, n) : false;
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    if (z) t.TSprSZ = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(t.TSprSZ) + dt, 10000));
    else t.TSprSZ = 0;
    return z && t.TSprSZ == 10000;
}

bool TPostR::BlokPrGotowy(int32_t n) const
{
    if (!SlotWazny(n)) return false;
    const TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    return t.BlokPr && t.NumerP.empty() && t.Blok && !t.StanMK && (!t.StanMO || (t.Blok1Kier && !t.KierW)) &&
           !t.TZP && !t.ZMK && !(t.R2K && t.Blok1Kier);
}

// ---- Hold list and departure priority ----

bool TPostR::CzyWstrzymany(bool niskiPrior, const std::string& klucz, const std::string& lista)
{
    const std::string l = "," + lista + ",";
    if (lista == "1") return true;
    if (PosTextPL(",1,", l) > 0) return true;
    if (niskiPrior && lista == "^") return true;
    if (niskiPrior && PosTextPL(",^,", l) > 0) return true;
    if (!klucz.empty() && PosTextPL("," + klucz + ",", l) > 0) return true;
    return niskiPrior && !klucz.empty() && PosTextPL(",^" + klucz + ",", l) > 0;
}

int32_t TPostR::LiczbaPociagowNaTorach() const
{
    size_t n = 0;
    for (const TPRTor& t : S.TorySzl)
        if (t.Uzyty) n += t.Pociagi.size();
    return static_cast<int32_t>(n);
}

bool TPostR::MoznaOdprawic(int32_t n, int32_t m, int32_t a) const
{
    if (!SlotWazny(n)) return false;
    const TPRTor& tor = S.TorySzl[static_cast<size_t>(n)];
    // Whole minutes per block section; a train x is w(x) minutes ahead.
    const int64_t odcinki = std::max<int64_t>(1, std::llabs(static_cast<int64_t>(tor.LiczbaOds)));
    const double per = static_cast<double>(static_cast<int64_t>(CzasPrzej) / odcinki);
    const auto w = [](int32_t TOdj) { return std::max(0.0, -static_cast<double>(TOdj) / 60000.0); };
    const double wc = w(a);
    bool ok = true;

    if (m < 4) {
        if (LiczbaPociagowNaTorach() < std::max(1, Pojemnosc)) {
            // More urgent trains still in the departure queue whose first
            // usable track is this one.
            for (const TPRPoc& e : S.KolejkaOdj) {
                if (e.Prior <= m || e.Prior <= 2 || e.Usun) continue;
                const bool nisko = e.Prior == 1 || e.Prior == 2;
                int32_t pierwszy = -1;
                for (int32_t c : e.ToryKand) {
                    if (!SlotUzyty(c)) continue;
                    const TPRTor& tc = S.TorySzl[static_cast<size_t>(c)];
                    if (tc.ZMK || CzyWstrzymany(nisko, e.Cel, tc.Wstrzymanie)) continue;
                    pierwszy = c;
                    break;
                }
                if (pierwszy == n) ok = ok && (w(e.TOdj) - wc > per);
            }
        }
        for (const TPRPoc& x : tor.Pociagi)
            if (x.Prior > m && x.Prior > 2) ok = ok && (w(x.TOdj) - wc > per);
    } else if (a >= 0) {
        // Among late urgent trains the latest goes first.
        for (const TPRPoc& x : tor.Pociagi)
            if (x.Prior >= 4 && x.TOdj >= 0) ok = ok && (x.TOdj <= a);
    }
    return ok;
}

// ---- Block withdrawal ----

void TPostR::CofnijWbl(int32_t n, int32_t k)
{
    if (!SlotWazny(n)) return;
    const std::string slot = std::to_string(n);
    TPRTor& tor = S.TorySzl[static_cast<size_t>(n)];
    bool inny = false;
    for (size_t i = 0; i < tor.Pociagi.size(); ++i)
        if (static_cast<int32_t>(i) != k && tor.Pociagi[i].Pozw) inny = true;
    if (!inny) {
        UsunZdarzenia(13, slot);
        if (tor.Wbl2) Zaplanuj(9, (9 + Random(2)) * 1000, slot, "", "");
    }
    if (k >= 0 && static_cast<size_t>(k) < tor.Pociagi.size() &&
        SameTextPL(tor.NumerPoz2, tor.Pociagi[static_cast<size_t>(k)].Numer))
        UstawNumerPoz2(n, "");
}

void TPostR::UstawNumerPoz2(int32_t n, const std::string& numer)
{
    if (!SlotWazny(n)) return;
    TPRTor& tor = S.TorySzl[static_cast<size_t>(n)];
    if (!tor.NumerPoz2.empty()) UsunZdarzenia(40, tor.NumerPoz2);
    tor.NumerPoz2 = KeepLeft(numer, 64);
}

// ---- End of call ----

void TPostR::KasujKoniec()
{
    if (S.TKoniec == -1) S.TKoniec = -2;
}

void TPostR::UstawKoniec(bool b)
{
    if (b) {
        if (S.TKoniec > 0) S.TKoniec = -2;
    } else {
        S.TKoniec = 4000 + Random(1000);
    }
}

// ---- Second line ----

const TPROdp* TPostR::OstatniaAkcja(int32_t Rodzaj1, int32_t Rodzaj2, const std::string& numer) const
{
    const TPROdp* r = nullptr;
    for (const TPROdp& z : S.Zdarzenia)
        if ((z.Rodzaj == Rodzaj1 || z.Rodzaj == Rodzaj2) && SameTextPL(z.Klucz1, numer)) r = &z;
    return r;
}

// The departure report and the stopped-train report of one train never
// come together: the later one follows the earlier by one to two seconds.
void TPostR::ZaplanujOdjazdSn(const std::string& numer, const std::string& pmtor, const std::string& godz, bool dokm)
{
    const TPROdp* z = OstatniaAkcja(38, 38, numer);
    const int32_t t = z != nullptr ? ClampToInt32(static_cast<int64_t>(z->T) + 1000 + Random(1000))
                                   : 2000 + Random(1000);
    Zaplanuj(dokm ? 26 : 25, t, numer, pmtor, godz);
}

void TPostR::ZaplanujZatrzymanySn(const std::string& numer)
{
    const TPROdp* z = OstatniaAkcja(25, 26, numer);
    const int32_t t = z != nullptr ? ClampToInt32(static_cast<int64_t>(z->T) + 1000 + Random(1000))
                                   : 4000 + Random(1000);
    Zaplanuj(38, t, numer, "", "");
}

// ---- Descriptions ----

std::string TPostR::OpisDlaTel(const std::string& numer, uint8_t rodzaj)
{
    std::string r;
    for (TPROpisPoc& o : S.OpisyPoc) {
        if (!SameTextPL(o.Numer, numer)) continue;
        switch (rodzaj) {
        case 0:
            DopiszDoOpisu(r, o.CZ);
            DopiszDoOpisu(r, o.VZ);
            o.Uzp = true;
            o.TUzp = 10800000;
            break;
        case 1:
            DopiszDoOpisu(r, o.CD);
            DopiszDoOpisu(r, o.VD);
            break;
        case 2:
            DopiszDoOpisu(r, o.CO);
            DopiszDoOpisu(r, o.VO);
            // What was said with the request is repeated unless it was told.
            if (!(o.CZ + o.VZ).empty() && !o.Uzp) {
                DopiszDoOpisu(r, o.CZ);
                DopiszDoOpisu(r, o.VZ);
            }
            break;
        case 3:
            DopiszDoOpisu(r, o.CP);
            DopiszDoOpisu(r, o.VP);
            break;
        default:
            break;
        }
        DopiszDoOpisu(r, o.C);
        DopiszDoOpisu(r, o.V);
    }
    r = ReplaceAll(r, ",", ", ");
    r = ReplaceAll(r, "  ", " ");
    return ReplaceAll(r, "$", ",");
}

// ---- Entry of a train from the player ----

void TPostR::PrzygotujWjazd(const std::string& numer, int32_t n, bool zblizenie)
{
    const std::string nr = UsunOdstepy(numer);
    if (!SlotUzyty(n)) return;
    TPRTor& tor = S.TorySzl[static_cast<size_t>(n)];
    if (SameTextPL(nr, tor.NumerWj) || SameTextPL(nr, tor.NumerSzl)) return;
    if (!tor.NumerSzl.empty() && tor.Numery.empty() && tor.NumerP.empty()) return;

    const std::string slot = std::to_string(n);
    // Nobody announced the train: the operator asks what has left.
    if (tor.NumerP.empty() && tor.Numery.empty()) Zaplanuj(10, (2 + Random(3)) * 1000, slot, "", "");
    const std::string pierwszy = tor.Numery.empty() ? std::string() : tor.Numery.front();

    bool odloz = false;
    if (tor.Tryb >= 1 && tor.Tryb <= 3) {
        odloz = true;
    } else if (tor.Tryb >= 8) {
        // A running entry takes this train too when it is the one expected
        // (or its neighbour number).
        const int64_t roznica = static_cast<int64_t>(StrToIntDef(nr, 0)) - StrToIntDef(pierwszy, 0);
        odloz = !((tor.LiczbaOds >= 0 && tor.Numery.size() <= 1) || nr == pierwszy || std::llabs(roznica) <= 1);
    }

    if (odloz) {
        int32_t c = 0;
        bool teraz = false;
        for (const TPROdp& z : S.Zdarzenia) {
            if (z.Rodzaj != 11) continue;
            if (z.T > 0) ++c;
            else teraz = true;
        }
        if (teraz) c = 0;
        const int32_t t = c == 0 ? (10 + Random(11)) * 1000 : ClampToInt32((20 + 5 * static_cast<int64_t>(c)) * 1000);
        Zaplanuj(11, t, (zblizenie ? "s" : "n") + slot, nr, "");
        if (tor.Tryb == 1) {
            tor.Tryb = 2;
            tor.TTryb = (5 + Random(6)) * 1000;
        }
    } else if (tor.Tryb == 0) {
        tor.Tryb = 8;
        tor.TTryb = (5 + Random(6)) * 1000;
    }
}
