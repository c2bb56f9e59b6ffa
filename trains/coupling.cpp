// Coupling: a consist whose end axle stands at buffer distance from an end
// axle of train n is merged into train n (axles, groups, joints, kilometre
// position, orders and the crew's state); the new joint starts a coupling
// countdown that the step counts up to 0. Arming automatic coupling.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"
#include "trains/motion.h"
#include "trains/record_texts.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Two coupled end axles stand 5 m apart.
constexpr double kOdstepOsi = 5.0;
// The test is strict on both sides, so centre distances between 4.99 m and 5.01 m pass.
constexpr double kTolOdstepu = 0.01;
// In radians, about 7 degrees.
constexpr double kTolKursu = 0.123;
// The 5 m between axles expressed in kilometres, so that axle counts turn directly into kilometre
// offsets.
constexpr float kKmNaOs = 0.005f;
// Marks an unknown kilometre position. It is compared for exact equality, so a record without a
// position must hold exactly this value.
constexpr float kBrakKm = -100.0f;

// Joining cases: which end of n meets which end of m.
enum class TPrzypadek { GlowaGlowa, MPrzed, MZa, TylTyl };

// Turning a vehicle round exchanges the marks of its leading cab.
std::string ZamienKabiny(const std::string& Opis)
{
    const auto zamien = [](const std::string& s, const std::string& Co, const std::string& Na) {
        return PocTekst64(teksty_poc::ZamienWszystko(s, Co, Na));
    };
    // The swap needs a third mark: "[-1k]" is parked as "[+1k]" first, otherwise the next step
    // would make both cabs alike. "[1k][-1k]" goes through "[1k][+1k]" and "[-1k][+1k]" to
    // "[-1k][1k]".
    std::string s = zamien(Opis, "[-1k]", "[+1k]");
    s = zamien(s, "[1k]", "[-1k]");
    return zamien(s, "[+1k]", "[1k]");
}

// b's items moved to the end of a.
template <class T>
void Dolacz(std::vector<T>& a, std::vector<T>& b)
{
    // b keeps its size but its items are moved from, so callers must not read them afterwards. a
    // and b must be different vectors.
    a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
}

std::string ZamienPrzecinki(const std::string& s)
{
    return teksty_poc::ZamienWszystko(s, ",,", ",");
}

}  // namespace

// Decides from geometry alone: the axles must be one coupling distance apart, and both headings
// must lie along the line that joins them.
bool TSRK::FPolaczalneOsie(float x1, float x2, float y1, float y2, float k1, float k2)
{
    const double dx = static_cast<double>(x1) - x2;
    const double dy = static_cast<double>(y1) - y2;
    const double d = std::hypot(dx, dy);
    // Written as a negated "less than" so that a NaN distance is refused too.
    if (!(std::fabs(d - kOdstepOsi) < kTolOdstepu)) return false;
    if (!std::isfinite(k1) || !std::isfinite(k2)) return false;
    const double a = std::atan2(dy, dx);
    // Each heading into [a - pi/2, a + pi/2] by whole turns of pi.
    const auto sprowadz = [a](double k) {
        // Headings count modulo half a turn, so an axle facing backwards is as good as one facing
        // forwards. With a = 0 and k = 3.1, n is 1 and k becomes about -0.04, which is within
        // tolerance. The loops after it only correct rounding at the edges.
        const double n = std::round((k - a) / kPi);
        k -= n * kPi;
        while (k < a - kPi / 2) k += kPi;
        while (k > a + kPi / 2) k -= kPi;
        return k;
    };
    return std::fabs(sprowadz(k1) - a) < kTolKursu && std::fabs(sprowadz(k2) - a) < kTolKursu;
}

// Merges the partner found at side strona (0 front, 1 rear) into n and returns whether it did. On
// success the removal of the partner may renumber n, and n is passed by value, so a caller must
// not go on using its old index after true.
bool TSRK::PolaczPoc(int32_t n, uint8_t strona, const std::string& Nazwa)
{
    // A copy: the caller's text may live in a record that the merge changes.
    const std::string nazwa = Nazwa;
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size()) || strona > 1) return false;
    {
        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        // The order still being 25 in the direction given by the sign of tManewr turns the train
        // into a manoeuvre; tManewr = -300 with vPolec = -25 does so. This and the clearing of
        // tManewr remain even when no partner is found.
        if (p.tManewr != 0 && 25.0f * static_cast<float>(p.tManewr > 0 ? 1 : -1) == p.vPolec) p.manewr = true;
        p.tManewr = 0;
        if (p.osie.empty()) return false;
    }

    // The partner: the first train, in index order, with an end axle at
    // buffer distance from n's end axle on side strona, both on the track.
    int32_t m = -1;
    TPrzypadek przypadek = TPrzypadek::GlowaGlowa;
    {
        const TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        const TSRKOs& osN = strona == 0 ? p.osie.front() : p.osie.back();
        const auto styka = [&](const TSRKOs& osM) {
            return osN.Rodzaj != 0 && osM.Rodzaj != 0 &&
                   FPolaczalneOsie(static_cast<float>(osN.x), static_cast<float>(osM.x), static_cast<float>(osN.y),
                                   static_cast<float>(osM.y), static_cast<float>(ruch::KursOsi(*this, osN)),
                                   static_cast<float>(ruch::KursOsi(*this, osM)));
        };
        for (int32_t k = 0; k < static_cast<int32_t>(FSklady.size()) && m < 0; ++k) {
            // FPocDoPolaczenia narrows the search to one train; -1 admits every other train.
            if (k == n || (FPocDoPolaczenia != -1 && FPocDoPolaczenia != k)) continue;
            const TSRKSklad& q = FSklady[static_cast<std::size_t>(k)];
            if (q.osie.empty()) continue;
            // The front is tried before the rear, so a partner with a single axle is taken as met
            // by its front.
            if (styka(q.osie.front())) {
                m = k;
                przypadek = strona == 0 ? TPrzypadek::GlowaGlowa : TPrzypadek::MZa;
            } else if (styka(q.osie.back())) {
                m = k;
                przypadek = strona == 0 ? TPrzypadek::MPrzed : TPrzypadek::TylTyl;
            }
        }
    }
    if (m < 0) return false;

    // Like ends meeting means that the two axle lists run in opposite directions, so m's list has
    // to be reversed before joining.
    const bool odwr = przypadek == TPrzypadek::GlowaGlowa || przypadek == TPrzypadek::TylTyl;
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    const TSRKSklad& q = FSklady[static_cast<std::size_t>(m)];
    const auto An = static_cast<int32_t>(p.osie.size());
    const auto Am = static_cast<int32_t>(q.osie.size());
    const int32_t A = An + Am;
    // With 40 axles the fixed part is 15000 + 3200 = 18200. The cap of 30000, reached from 188
    // axles on whatever the random part, also keeps -T inside the 16-bit joint field.
    const int32_t T = BezOpozn ? 3000 : std::min(15000 + 80 * A + Random(3000), 30000);
    // Negative while coupling; positive joint values mean an uncoupling under way, which
    // UstawAutoPolPoc checks.
    const auto nowy = static_cast<int16_t>(-T);

    // m's axles and groups, turned round when the trains meet head to head
    // or tail to tail; the lists are joined in place, n's moved, not copied.
    std::vector<TSRKOs> osieM = q.osie;
    std::vector<TSRKPocGrupa> grupyM = q.grupy;
    std::vector<int16_t> sprzegiM = q.sprzegi;
    if (odwr) {
        std::reverse(osieM.begin(), osieM.end());
        // Reversing the list changes which way is forward for the train, so each axle's
        // orientation along the track flips with it.
        for (auto& os : osieM) os.Odwr = !os.Odwr;
        std::reverse(grupyM.begin(), grupyM.end());
        for (auto& g : grupyM) g.opis = ZamienKabiny(g.opis);
        std::reverse(sprzegiM.begin(), sprzegiM.end());
    }
    // Index of m's first axle in the joined list.
    int32_t odM = 0;
    switch (przypadek) {
        case TPrzypadek::GlowaGlowa:
        case TPrzypadek::MPrzed:
            Dolacz(osieM, p.osie);
            p.osie = std::move(osieM);
            FZmienionoPociagi();
            Dolacz(grupyM, p.grupy);
            p.grupy = std::move(grupyM);
            // The new joint goes between m's joints and n's, matching the order of the groups: one
            // joint of m and two of n give four, the second being new.
            sprzegiM.push_back(nowy);
            Dolacz(sprzegiM, p.sprzegi);
            p.sprzegi = std::move(sprzegiM);
            break;
        case TPrzypadek::MZa:
        case TPrzypadek::TylTyl:
            odM = An;
            Dolacz(p.osie, osieM);
            FZmienionoPociagi();
            Dolacz(p.grupy, grupyM);
            p.sprzegi.push_back(nowy);
            Dolacz(p.sprzegi, sprzegiM);
            break;
    }

    // Kilometre position of the joined train's first axle.
    {
        const float K = kKmNaOs;
        const bool znaN = p.km != kBrakKm;
        const bool znaM = q.km != kBrakKm;
        const float kn = p.km;
        const float kmM = q.km;
        const float am = static_cast<float>(Am);
        const float an = static_cast<float>(An);
        const float H = static_cast<float>(A - 1);
        const bool kierN = p.kmKier;
        // Both trains give an estimate of the joined first axle, and the mean splits their
        // disagreement. For MPrzed with kierN, kn = 12.000, kmM = 11.984 and four axles in m, the
        // estimates are 11.980 and 11.984, so the result is 11.982.
        if (znaN && znaM) {
            switch (przypadek) {
                case TPrzypadek::GlowaGlowa:
                    p.km = kierN ? (kmM + kn + K) / 2 - am * K : (kmM + kn - K) / 2 + am * K;
                    break;
                case TPrzypadek::MPrzed:
                    p.km = kierN ? (kn + kmM - am * K) / 2 : (kn + kmM + am * K) / 2;
                    break;
                case TPrzypadek::MZa:
                    p.km = kierN ? (kmM + kn - an * K) / 2 : (kmM + kn + an * K) / 2;
                    break;
                case TPrzypadek::TylTyl:
                    p.km = kierN ? (kmM + kn - H * K) / 2 : (kmM + kn + H * K) / 2;
                    break;
            }
        } else if (znaN) {
            // Only when m goes in front does the first axle change, by m's axle count: four axles
            // shift 12.000 to 11.980 when kierN is set. With m behind, n's value already holds.
            if (przypadek == TPrzypadek::GlowaGlowa || przypadek == TPrzypadek::MPrzed) {
                p.km = kierN ? kn - am * K : kn + am * K;
            }
        } else if (znaM) {
            const bool kierM = q.kmKier;
            switch (przypadek) {
                case TPrzypadek::GlowaGlowa:
                    p.km = kierM ? kmM + K - am * K : kmM - K + am * K;
                    break;
                case TPrzypadek::MPrzed:
                    // m's first axle is also the first of the joined train, so its position needs
                    // no offset.
                    p.km = kmM;
                    break;
                case TPrzypadek::MZa:
                    p.km = kierM ? kmM - an * K : kmM + an * K;
                    break;
                case TPrzypadek::TylTyl:
                    p.km = kierM ? kmM - H * K : kmM + H * K;
                    break;
            }
            p.kmKier = kierM;
        }
    }

    // The turned axles face the other way now: their headings follow.
    if (odwr) {
        for (int32_t i = odM; i < odM + Am; ++i) {
            FRuchOsi(FSklady[static_cast<std::size_t>(n)].osie[static_cast<std::size_t>(i)], n, i, 0, 0.0f, false,
                     false, false);
        }
    }

    // Must run before the removal below, since it reads m's record by index.
    FScalStanPoc(n, m, odwr, nazwa);
    FParametryPoc(n);
    if (odwr) {
        for (std::size_t i = 0; i < FSklady[static_cast<std::size_t>(n)].osie.size(); ++i) {
            FRuchOsi(FSklady[static_cast<std::size_t>(n)].osie[i], n, static_cast<int32_t>(i), 0, 0.0f, false,
                     false, false);
        }
    }

    // n goes in by reference and may come back changed; p and q must not be used from here on. The
    // refresh and the event below need the new index.
    FUsunWchlonietyPoc(m, n);
    FOdswiezItPoc(n, false);
    if (OnPocZmiana) OnPocZmiana(this, n);
    return true;
}

// Folds the state of m into n while both records still exist. The order inside matters: activity
// and tryb are compared in their old values before the merged ones are written.
void TSRK::FScalStanPoc(int32_t n, int32_t m, bool Odwr, const std::string& nazwa)
{
    const auto liczba = static_cast<int32_t>(FSklady.size());
    if (n < 0 || n >= liczba || m < 0 || m >= liczba || n == m) return;
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    const TSRKSklad& q = FSklady[static_cast<std::size_t>(m)];
    const bool aktN = p.tryb > 1;
    const bool aktM = q.tryb > 1;
    // The sign follows the train's own front, so it flips when m is turned round.
    const auto wskkM = static_cast<int16_t>(Odwr ? -q.wskk : q.wskk);

    if (aktN && aktM) {
        p.minW5 = p.minW5 || q.minW5;
        p.minsbl = p.minsbl || q.minsbl;
        p.zaj20 = p.zaj20 || q.zaj20;
        p.zaj30 = p.zaj30 || q.zaj30;
        p.zaj30Zatrz = p.zaj30Zatrz || q.zaj30Zatrz;
        p.STOP = p.STOP || q.STOP;
        // The more active train decides the manoeuvre state and the controls; on a tie n keeps its
        // own.
        if (q.aktywnosc > p.aktywnosc) {
            p.manewr = q.manewr;
            p.tManewr = 0;
            p.wskm = q.wskm;
            p.wskk = wskkM;
        }
    } else if (aktM) {
        p.minW5 = q.minW5;
        p.minsbl = q.minsbl;
        p.zaj20 = q.zaj20;
        p.zaj30 = q.zaj30;
        p.zaj30Zatrz = q.zaj30Zatrz;
        p.manewr = q.manewr;
        p.STOP = q.STOP;
        p.tManewr = 0;
        p.wskm = q.wskm;
        p.wskk = wskkM;
    }

    // What belonged to one train's position and stop does not carry over.
    p.minS1.clear();
    p.sz20 = false;
    p.idw4 = "none";
    p.semwyj = "none";
    p.semObs.clear();
    p.semCiemny.clear();
    p.tWygasl = 0;
    p.tW5 = 0;
    p.radioW5Flaga = false;
    p.probaHam = 0;
    p.minS1Przod = false;
    p.minS1Tyl = false;
    p.szMiniety = false;
    p.radioW5 = false;
    p.ignorujStoj = false;
    // The joined train starts unarmed; FAutoPolaczenia restores an arming only when PolaczPoc
    // returns false.
    p.autopol = 0;
    p.autopolstr = -1;
    p.autopolnp.clear();
    p.autopolnn.clear();
    p.rozlNazwa1.clear();
    p.rozlNazwa2.clear();
    p.rozerwany = 0;
    p.aktywnosc = std::max(p.aktywnosc, q.aktywnosc);
    p.wykolejony = p.wykolejony || q.wykolejony;

    for (const auto& o : q.RozO) {
        const bool jest = std::any_of(p.RozO.begin(), p.RozO.end(), [&](const TSRKRozO& e) {
            return e.kmOd == o.kmOd && e.kmDo == o.kmDo && e.vOgr == o.vOgr && e.rodzajRozO == o.rodzajRozO;
        });
        if (!jest) p.RozO.push_back(o);
    }
    for (const auto& o : q.postoj) {
        const bool jest = std::any_of(p.postoj.begin(), p.postoj.end(), [&](const TSRKPostoj& e) {
            return e.kmPostoju == o.kmPostoju && e.czasPostoju == o.czasPostoju && e.vWznowienia == o.vWznowienia;
        });
        if (!jest) p.postoj.push_back(o);
    }

    // The lists carry commas at their ends, so joining ",A," and ",B," gives ",A,,B,", which is
    // reduced to ",A,B,".
    if (!p.RozS.empty() || !q.RozS.empty()) p.RozS = ZamienPrzecinki(PocTekst64(p.RozS + q.RozS));
    if (!p.RozSOczek.empty() || !q.RozSOczek.empty()) {
        p.RozSOczek = ZamienPrzecinki(PocTekst64(p.RozSOczek + q.RozSOczek));
    }

    if (p.rcount == 0) p.rcount = q.rcount;
    // A positive value of m replaces whatever n has, while a negative one only fills a zero: n =
    // 500 with m = -15000 stays 500, n = -15000 with m = 500 becomes 500.
    if (q.stopr > 0 || (q.stopr < 0 && p.stopr == 0)) p.stopr = q.stopr;
    p.nakazj = std::max(p.nakazj, q.nakazj);
    p.tDefekt = std::max(p.tDefekt, q.tDefekt);
    if (p.dykt == 0) p.dykt = q.dykt;
    if (p.tSz == 0) p.tSz = q.tSz;
    // A nonzero value keeps the train in the contact pass, which skips a pair when both counters
    // are 0.
    p.licznikUspok = 20;

    // The order of precedence is 2, 3, 1, 0 and not the larger number: 2 joined with 3 gives 2.
    if (p.tryb == 2 || q.tryb == 2) {
        p.tryb = 2;
    } else if (p.tryb == 3 || q.tryb == 3) {
        p.tryb = 3;
    } else if (p.tryb == 1 || q.tryb == 1) {
        p.tryb = 1;
    } else {
        p.tryb = 0;
    }

    // The number: the one asked for when free or already one of the two,
    // else the first free generated one.
    const bool wolna = !nazwa.empty() && (!IstniejePoc(nazwa) || SameTextPL(nazwa, p.nazwa) ||
                                          SameTextPL(nazwa, q.nazwa));
    if (wolna) {
        p.nazwa = PocTekst64(nazwa);
    } else {
        // Uses the merged tryb, so it has to come after the choice above.
        const std::string przedrostek = p.tryb > 1 ? "MANEWR " : "WAGONY ";
        for (int32_t k = 1;; ++k) {
            const std::string s = przedrostek + std::to_string(k);
            if (!IstniejePoc(s)) {
                p.nazwa = s;
                break;
            }
        }
    }
}

// Removes m in constant time by moving the last train into its slot, so train order is not kept.
// With five trains, m = 1 and n = 4, the joined train moves to slot 1 and n becomes 1.
void TSRK::FUsunWchlonietyPoc(int32_t m, int32_t& n)
{
    const auto liczba = static_cast<int32_t>(FSklady.size());
    if (m < 0 || m >= liczba) return;
    // The old number m is given up before the last train takes it over; the other way round, the
    // moved train would lose its new number.
    FZmianaNrSk(m, -1);
    const int32_t ostatni = liczba - 1;
    if (m != ostatni) {
        FSklady[static_cast<std::size_t>(m)] = std::move(FSklady[static_cast<std::size_t>(ostatni)]);
        FZmienionoPociagi();
        FZmianaNrSk(ostatni, m);
        if (n == ostatni) n = m;
    }
    FSklady.pop_back();
    FZmienionoPociagi();
}

// Tries to couple at once and arms the countdown only if that fails. With czas 0 there is no
// attempt, and the arming is simply overwritten with 0.
void TSRK::UstawAutoPolPoc(int32_t n, int32_t czas, int32_t strona, const std::string& Np, const std::string& Nn)
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return;
    // Copied because the texts may belong to a record that PolaczPoc changes.
    const std::string np = Np;
    const std::string nn = Nn;
    if (czas != 0) {
        FPocDoPolaczenia = -1;
        if (!np.empty()) {
            FPocDoPolaczenia = NrPoc(np, false);
            // A named partner that is not found must not fall back to -1, which would admit any
            // train; -2 skips the attempt but still lets the arming be stored.
            if (FPocDoPolaczenia < 0) FPocDoPolaczenia = -2;
        }
        if (FPocDoPolaczenia != -2) {
            bool polaczono = false;
            // Side 0 tries only the front, 1 only the rear, and -1 both, front first.
            if (strona != 1) polaczono = PolaczPoc(n, 0, nn);
            if (!polaczono && strona != 0) polaczono = PolaczPoc(n, 1, nn);
            // The restriction to one partner holds for this attempt only; left set, it would also
            // limit later couplings from FAutoPolaczenia.
            FPocDoPolaczenia = -1;
            // Nothing is armed after a success, and n may no longer be the index of the joined
            // train.
            if (polaczono) return;
        }
        FPocDoPolaczenia = -1;
    }
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    // No arming while an uncoupling is under way.
    if (std::any_of(p.sprzegi.begin(), p.sprzegi.end(), [](int16_t s) { return s > 0; })) czas = 0;
    // A positive time runs down in FAutoPolaczenia only while the train stands; -1 stays armed
    // without a limit. A touch on the armed side then turns it into -1000 (front) or -2000 (rear),
    // which counts up for 1000 ms before PolaczPoc is called.
    p.autopol = czas;
    p.autopolstr = strona;
    // np limits which train's touch is accepted, while nn is the name later asked for the joined
    // train.
    p.autopolnp = np;
    p.autopolnn = nn;
}
