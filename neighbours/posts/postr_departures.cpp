// TPostR: the departure queue, the track queues and the departure procedure
// of one line track: the choice of the train, the request for permission or
// the line block's consent, the exit signal and the exit states of the
// track automaton (Tryb 0 to 4).

#include <algorithm>
#include <cstdlib>

#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/posts/postr.h"

namespace {

// Compared with TOdj, which counts milliseconds and passes zero at the planned time: negative
// means early, positive means late.
constexpr int32_t kTimeOut = 43200000;  // 12 hours after the planned departure

// Gives CzyWstrzymany the train class to test against a hold list. SortujWgPriorytetu places these
// same numbers ahead of higher ones, so the name does not mean that such trains wait at the back.
bool NiskiPriorytet(const TPRPoc& p)
{
    return p.Prior == 1 || p.Prior == 2;
}

// Stable sort by ascending priority: neighbours swapped until none is.
void SortujWgPriorytetu(std::vector<TPRPoc>& Pociagi)
{
    // Priorities 3, 1, 2 become 1, 2, 3 in the first pass, and a second pass without swaps ends
    // the loop. The strict comparison leaves trains of equal priority in order of arrival; with >=
    // two equal neighbours would be swapped forever.
    for (bool zamiana = true; zamiana;) {
        zamiana = false;
        for (size_t i = 1; i < Pociagi.size(); ++i) {
            if (Pociagi[i - 1].Prior > Pociagi[i].Prior) {
                std::swap(Pociagi[i - 1], Pociagi[i]);
                zamiana = true;
            }
        }
    }
}

}  // namespace

// The lead time as a value of TOdj: with WyprzZPoz at 5 it is -300000, five minutes before the
// planned departure. PrzeniesDoToru and WybierzOdjazd both measure against it. The widening comes
// before the multiplication, so a large setting cannot overflow 32 bits.
int64_t TPostR::WyprzedzenieMs() const
{
    return -static_cast<int64_t>(WyprzZPoz) * 60000;
}

// ---- Departure queue ----

void TPostR::UtrzymajKolejkeOdj(int32_t dt)
{
    // Going from the back, a removal touches just positions already visited. Trains flagged in the
    // loop below stay in the vector until the next call, which keeps q pointing at the right train
    // while that loop runs.
    for (size_t i = S.KolejkaOdj.size(); i-- > 0;)
        if (S.KolejkaOdj[i].Usun) UsunPrzenoszac(S.KolejkaOdj, i);
    const size_t n = S.KolejkaOdj.size();
    for (size_t q = 0; q < n && q < S.KolejkaOdj.size(); ++q) {
        TPRPoc& p = S.KolejkaOdj[q];
        p.TOdj = ClampToInt32(static_cast<int64_t>(p.TOdj) + dt);
        if (p.TOdj > kTimeOut) {
            const std::string numer = p.Numer;
            p.Usun = true;
            Log("Kolejka odj: usun " + numer + " TimeOut");
        }
        // Also called for a train that has just timed out; PrzeniesDoToru returns at once because
        // Usun is set.
        PrzeniesDoToru(q);
    }
}

void TPostR::PrzeniesDoToru(size_t q)
{
    // Leaves the train in the queue whenever a condition fails, so the next pass of
    // UtrzymajKolejkeOdj tries again with a later TOdj.
    if (q >= S.KolejkaOdj.size()) return;
    const TPRPoc& p = S.KolejkaOdj[q];
    if (p.Usun || p.TOdj < WyprzedzenieMs()) return;
    // A capacity of zero or less still counts as one, otherwise no train could ever leave the
    // queue.
    if (LiczbaPociagowNaTorach() >= std::max(1, Pojemnosc)) return;
    // Candidates are tried in their listed order and the first acceptable one wins. SlotUzyty must
    // come before the index is used on TorySzl.
    for (int32_t c : p.ToryKand) {
        if (!SlotUzyty(c)) continue;
        TPRTor& tor = S.TorySzl[static_cast<size_t>(c)];
        // The two flags must agree: a track with ZMK set takes just trains marked DlaZMK, and such
        // trains go to no other track.
        if (tor.ZMK != p.DlaZMK || CzyWstrzymany(NiskiPriorytet(p), p.Cel, tor.Wstrzymanie)) continue;
        tor.Pociagi.push_back(p);
        // An idle track waits at least 8 seconds before its first choice. The maximum keeps a
        // longer pause that is already running, such as the 10 seconds set after a withdrawn
        // departure.
        if (tor.Tryb == 0) tor.TTryb = std::max(tor.TTryb, 8000 + Random(5) * 1000);
        const std::string numer = p.Numer;
        // The copy for the track was taken before this flag is set, so it arrives there without
        // Usun. Reversing the order would have UsunOdjechane erase the train from the track.
        S.KolejkaOdj[q].Usun = true;
        Log("Kolejka toru: dod " + numer + " tor=" + std::to_string(c));
        // Sorting can move trains that are already being handled. That is why the chosen departure
        // is remembered by number in NumerOdj and looked up again, not kept as an index.
        if (tor.Pociagi.size() > 1) SortujWgPriorytetu(tor.Pociagi);
        return;
    }
}

// Returns a train from track j to the departure queue with its permission and block state wiped.
// TOdj survives, so a train already within the lead time can get a track on the next queue pass.
// ZglSn survives too; a caller that withdraws the announcement has to clear it.
void TPostR::Cofnij(int32_t j, size_t w)
{
    // Must run while w still denotes this train on the track, hence before the removal. The size
    // is tested afterwards, before the entry is read.
    CofnijWbl(j, static_cast<int32_t>(w));
    std::vector<TPRPoc>& kolejka = S.TorySzl[static_cast<size_t>(j)].Pociagi;
    if (w >= kolejka.size()) return;
    TPRPoc p = kolejka[w];
    p.Pozw = false;
    p.ZadPozw = false;
    p.OdjZapow = false;
    p.WblZad = false;
    p.NmpZapl = false;
    p.Zatrz = false;
    S.KolejkaOdj.push_back(std::move(p));
    UsunPrzenoszac(kolejka, w);
}

void TPostR::CofnijDoToru(int32_t k, bool TylkoZwolnione)
{
    // Frees trains that stand on another track although k is their first candidate; from the
    // departure queue PrzeniesDoToru then tries k first. Trains already requested or announced
    // stay where they are. With TylkoZwolnione set, those still held by the list of k stay as
    // well. The caller must pass a valid k.
    const std::string& lista = S.TorySzl[static_cast<size_t>(k)].Wstrzymanie;
    for (size_t j = 0; j < S.TorySzl.size(); ++j) {
        if (static_cast<int32_t>(j) == k) continue;
        for (size_t w = S.TorySzl[j].Pociagi.size(); w-- > 0;) {
            const TPRPoc& p = S.TorySzl[j].Pociagi[w];
            if (p.ToryKand.empty() || p.ToryKand.front() != k || p.ZadPozw || p.OdjZapow) continue;
            if (TylkoZwolnione && CzyWstrzymany(NiskiPriorytet(p), p.Cel, lista)) continue;
            Cofnij(static_cast<int32_t>(j), w);
        }
    }
}

void TPostR::Odciagnij(int32_t n)
{
    const TPRTor& tor = S.TorySzl[static_cast<size_t>(n)];
    // Without a closure or a hold list there is no reason to pull back any train.
    if (!tor.ZMK && tor.Wstrzymanie.empty()) return;
    for (size_t i = tor.Pociagi.size(); i-- > 0;) {
        if (i >= tor.Pociagi.size()) continue;
        const TPRPoc& w = tor.Pociagi[i];
        const bool cofnij = (tor.ZMK && !w.DlaZMK) ||
                            (!tor.Wstrzymanie.empty() && CzyWstrzymany(NiskiPriorytet(w), w.Cel, tor.Wstrzymanie));
        if (!cofnij) continue;
        const std::string numer = w.Numer;
        // Read before Cofnij clears these flags. It is true once the player has granted a request
        // or the departure has been announced.
        const bool zapowiedziany = (w.ZadPozw && w.Pozw) || w.OdjZapow;
        const bool sn = w.ZglSn;
        Log("Kolejka toru -> kolejka odj " + numer + " tor=" + std::to_string(n));
        // The player heard of the train: the operator tells him it is held.
        if (zapowiedziany) Zaplanuj(37, 6000 + Random(1000), numer, "", "");
        if (sn) {
            if (SnPodpiete()) {
                Log("Odw tfsn " + numer);
                ZaplanujZatrzymanySn(numer);
            }
            // Cofnij does not reset ZglSn. If it stayed set, PrzygotujOdjazd would later skip the
            // new announcement to the other side.
            if (i < tor.Pociagi.size()) S.TorySzl[static_cast<size_t>(n)].Pociagi[i].ZglSn = false;
        }
        if (i < tor.Pociagi.size()) Cofnij(n, i);
    }
}

// ---- Choosing and preparing a departure ----

bool TPostR::LiniaZajeta(int32_t n, int32_t Prior, int32_t TOdj, bool ZPierwszenstwem)
{
    // The check against other trains is made for WybierzOdjazd, which passes true; PrzygotujOdjazd
    // passes false and looks just at the line's occupation. Both callers disregard the result when
    // ZMK is set.
    if (ZPierwszenstwem && !MoznaOdprawic(n, Prior, TOdj)) return true;
    const TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    // Odjazd fills NumerP for a train with DoKm and NumerWj for the others. The first blocks the
    // line unconditionally, the second can be followed under the condition below.
    if (!t.NumerP.empty() || !t.NumerSzl.empty()) return true;
    // A train of the station's own on an automatic block may be followed.
    if (!t.NumerWj.empty() && !(SprMO(n) && t.LiczbaOds < 0 && !t.TZP && !(t.R2K && t.Blok1Kier))) return true;
    return !S.TorySzl[static_cast<size_t>(n)].Numery.empty();
}

void TPostR::WybierzOdjazd(int32_t n, bool& H)
{
    const std::string slot = std::to_string(n);
    for (size_t i = 0; i < S.TorySzl[static_cast<size_t>(n)].Pociagi.size(); ++i) {
        TPRTor& tor = S.TorySzl[static_cast<size_t>(n)];
        const TPRPoc& w = tor.Pociagi[i];
        // NumerPoz2 holds the request still open, so a track asks about one train at a time. H is
        // shared with the caller: once a train has been let go without asking, no further one is
        // chosen while it stays set.
        if (!tor.NumerPoz2.empty() || w.TOdj <= WyprzedzenieMs() || w.ZadPozw || w.Pozw || w.Usun || tor.Tryb != 0 ||
            tor.TrybP != 0 || tor.TTryb != 0 || H)
            continue;
        // Copied because the event handlers called below may change the queue; after them the slot
        // and the train are fetched again by index.
        const std::string numer = w.Numer;
        const bool dokm = w.DoKm;
        const int32_t prior = w.Prior;
        const int32_t todj = w.TOdj;
        const bool zatrz = w.Zatrz;

        if (LiniaZajeta(n, prior, todj, true) && !tor.ZMK) continue;
        const bool kierunekWolny = !tor.KierN || (!tor.Blok1Kier && tor.Blok) || tor.R2K;
        if (!kierunekWolny ||
            !(SprMW(n) || SprMO(n) || tor.TZP || (tor.R2K && tor.Blok1Kier) || !tor.Blok || tor.ZMK))
            continue;

        // U: some track can bring trains from the player and is open.
        const bool U = std::any_of(S.TorySzl.begin(), S.TorySzl.end(),
                                   [](const TPRTor& t) { return t.KierN && !t.ZMK; });
        // Zatrz, set by ZatrzymanoOdjazd, forces a request even where the block alone would do.
        // The same holds when no open track brings trains from the player, or when an arrival has
        // yet to be reported.
        const bool pytaj = !tor.KierW || tor.R2K || !U || dokm || !tor.NumerPrzyj.empty() ||
                           (!tor.Blok1Kier && !tor.BlokZA && !tor.TZP && !SprOP(n)) || ZZPoz ||
                           (ZZPozT && prior == 2) || tor.ZMK || zatrz;
        if (pytaj) {
            tor.NumerPoz2 = numer;
            // The request lapses after 10 to 15 minutes.
            Zaplanuj(40, 600000 + Random(300000), numer, "", "");
            if (OnTelZPoz) {
                // A pending arrival or passing report goes first.
                if (!tor.NumerPrzyj.empty() && OnTelPrzyjazd) {
                    // Local copies, as the handler receives them while the slot itself may change.
                    // Clearing the fields afterwards keeps the same report from being made twice.
                    const std::string nr = tor.NumerPrzyj;
                    const std::string godz = tor.GodzPrzyj;
                    const std::string nazwa = tor.Nazwa;
                    const std::string opis = OpisDlaTel(nr, 3);
                    Mow([&] { OnTelPrzyjazd(this, nr, opis, godz, nazwa); });
                    S.TorySzl[static_cast<size_t>(n)].NumerPrzyj.clear();
                    S.TorySzl[static_cast<size_t>(n)].GodzPrzyj.clear();
                } else if (!tor.NumerPrzej.empty() && tor.LiczbaOds >= 2 && OnTelPrzejazd) {
                    const std::string nr = tor.NumerPrzej;
                    const std::string godz = tor.GodzPrzej;
                    Mow([&] { OnTelPrzejazd(this, nr, godz); });
                    S.TorySzl[static_cast<size_t>(n)].NumerPrzej.clear();
                    S.TorySzl[static_cast<size_t>(n)].GodzPrzej.clear();
                }
                TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
                const std::string d = dokm && !t.ZMK ? "1" : "0";
                // V: another slot where the player may send trains on his own.
                bool V = false;
                for (size_t j = 0; j < S.TorySzl.size(); ++j)
                    if (static_cast<int32_t>(j) != n && !(S.TorySzl[j].KierN && !S.TorySzl[j].R2K)) V = true;
                // The first character tells whether the train has DoKm on a track without ZMK, and
                // the track name follows. For such a train on track "2" the key is "12". It is a
                // bare "0" when no other slot is open for sending and neither ZMK nor DoKm
                // applies, so naming the track is unnecessary.
                const std::string klucz2 = !V && !t.ZMK && !dokm ? d : d + t.Nazwa;
                Zaplanuj(23, 5000 + Random(2000), numer, klucz2, "");
            }
            // Set even without a telephone handler, so that the train is not chosen again while
            // its request is open.
            if (i < S.TorySzl[static_cast<size_t>(n)].Pociagi.size())
                S.TorySzl[static_cast<size_t>(n)].Pociagi[i].ZadPozw = true;
            continue;
        }

        // The line block lets the train go without asking.
        tor.Pociagi[i].Pozw = true;
        if (tor.Krotki) {
            // A short track: the departure time is announced.
            const double odj = FCzasKroku + (std::max(0.0, -static_cast<double>(todj)) + 30000.0) / 86400000.0;
            Zaplanuj(28, (1 + Random(5)) * 1000, numer, tor.Nazwa, TimeToHM(odj));
            // Makes Odjazd skip its own departure report, so the player does not hear of the train
            // twice.
            tor.Pociagi[i].OdjZapow = true;
        }
        H = true;
        if (tor.Blok && !SprMO(n)) {
            const int64_t ods = std::llabs(static_cast<int64_t>(tor.LiczbaOds));
            if (tor.LiczbaOds < 0) {
                Zaplanuj(8, (2 + Random(2)) * 1000, slot, "", "");
                // The delay grows with the size of LiczbaOds: for -3 it is at least 5 * 3 + 13 =
                // 28 seconds.
                if (!tor.BlokA) Zaplanuj(13, ClampToInt32((5 * ods + 13 + Random(10)) * 1000), slot, "", "");
            } else if (!tor.BlokA) {
                Zaplanuj(13, (20 + Random(10)) * 1000, slot, "", "");
            }
        }
    }
}

// Sends the announcement but does not record it; the caller sets ZglSn, otherwise it would be
// repeated on the next pass.
void TPostR::PowiadomDrugaStrone(int32_t n, size_t w)
{
    const TPRTor& tor = S.TorySzl[static_cast<size_t>(n)];
    const std::string numer = tor.Pociagi[w].Numer;
    const std::string nazwa = tor.Nazwa;
    const bool dokm = tor.Pociagi[w].DoKm;
    Log("Zgl tfsn " + numer);
    ZaplanujOdjazdSn(numer, nazwa, "", dokm);
}

void TPostR::PrzygotujOdjazd(int32_t n)
{
    const std::string slot = std::to_string(n);
    for (size_t i = 0; i < S.TorySzl[static_cast<size_t>(n)].Pociagi.size(); ++i) {
        TPRTor& tor = S.TorySzl[static_cast<size_t>(n)];
        TPRPoc& w = tor.Pociagi[i];
        // Acts from 55 seconds before the planned time. One call carries a train through a single
        // step: steps that set TTryb or Tryb shut out the rest of the queue until the timer has
        // run down. TPozw is counted down in UsunOdjechane.
        if (!w.Pozw || w.TOdj <= -55000 || w.Usun || tor.Tryb != 0 || tor.TrybP != 0 || tor.TTryb != 0 ||
            tor.TPozw != 0)
            continue;
        if (LiniaZajeta(n, w.Prior, w.TOdj, false) && !tor.ZMK) continue;

        if (!SprMO(n) && !tor.TZP && !(tor.R2K && tor.Blok1Kier) && !w.DoKm && tor.Blok && !tor.ZMK) {
            // The block path: the station waits for the line block.
            if (SprMW(n) && tor.BlokA && !w.WblZad) {
                if (!w.ZglSn) {
                    if (SnPodpiete()) {
                        PowiadomDrugaStrone(n, i);
                        // Leaves at least 26 seconds between the announcement and the block
                        // request of a later pass; without a connected other side 2 seconds do.
                        tor.TTryb = 26000 + Random(2000);
                    } else {
                        tor.TTryb = 2000 + Random(2000);
                    }
                    tor.Pociagi[i].ZglSn = true;
                } else {
                    // Comes after the announcement, on a pass where ZglSn is already set. WblZad
                    // keeps the action from being scheduled again on every pass.
                    Zaplanuj(13, 1, slot, "", "");
                    w.WblZad = true;
                }
            } else if (tor.Blok && (!tor.KierN || !tor.Blok1Kier) && !tor.TZP && !(tor.R2K && tor.Blok1Kier) &&
                       !SprMO(n) && w.TOdj > 10000 && !w.NmpZapl) {
                // For a train more than 10 seconds late that still waits for the block. NmpZapl
                // limits it to once, and the action is dropped further down when the exit signal
                // clears.
                Zaplanuj(16, (60 + Random(11)) * 1000, slot, w.Numer, "");
                w.NmpZapl = true;
            }
        } else if (!w.ZglSn) {
            // Reached without waiting for the block, for instance with SprMO or TZP, on a track
            // without Blok, or for a DoKm train. The signal follows on a later pass, at least 2
            // seconds on.
            PowiadomDrugaStrone(n, i);
            tor.TTryb = 2000 + Random(2000);
            tor.Pociagi[i].ZglSn = true;
        } else {
            // The exit signal is cleared.
            Log("SygWyj " + slot + " numer=" + w.Numer);
            TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
            TPRPoc& p = t.Pociagi[i];
            // True just when the block is satisfied or absent, ItZajete is not set and the train
            // has no DoKm.
            t.DozSemWyj = !((!SprMO(n) && t.Blok) || t.ItZajete || p.DoKm);
            t.DozUtwWyj = t.DozSemWyj;
            t.Tryb = 1;
            // An early train gets at least 80 seconds before the next state, a train on time or
            // late at least 20.
            t.TTryb = p.TOdj < 0 ? (80 + Random(21)) * 1000 : (20 + Random(11)) * 1000;
            t.NumerOdj = p.Numer;
            // Decides in Odjazd whether the number goes to NumerP or to NumerWj.
            t.Szl = p.DoKm;
            UsunZdarzenia(16, slot);
        }
    }
}

// ---- The exit states at the track timer's expiry ----

void TPostR::Odjazd(int32_t n)
{
    const std::string slot = std::to_string(n);
    TPRTor& tor = S.TorySzl[static_cast<size_t>(n)];
    // Looked up by number because the queue may have been sorted or shortened since the signal
    // cleared. Entries with Usun set do not count.
    size_t i = 0;
    while (i < tor.Pociagi.size() && !(SameTextPL(tor.Pociagi[i].Numer, tor.NumerOdj) && !tor.Pociagi[i].Usun)) ++i;
    if (i == tor.Pociagi.size()) {
        // The chosen train is gone.
        tor.Tryb = 0;
        tor.TTryb = 10000;
        tor.NumerOdj.clear();
        tor.Szl = false;
        return;
    }
    // A full copy: OnWyjazd may alter the queue, and OdjZapow is needed below as it stood before
    // the departure.
    const TPRPoc w = tor.Pociagi[i];

    if (OnWyjazd) {
        // Crossing faults on this track, or on every track (no or "," tracks).
        std::string ogr;
        // The commas around both texts make whole names match: track "2" is not found in "1,12",
        // since ",2," does not occur in ",1,12,".
        for (const TPRUsterka& u : S.UsterkiPrzej)
            if (u.Tory.empty() || u.Tory == "," || PosTextPL("," + tor.Nazwa + ",", "," + u.Tory + ",") > 0)
                AppendWithSep(ogr, ";", u.Ogr);
        int32_t rok = 0;
        int32_t miesiac = 0;
        int32_t dzien = 0;
        // DataT0 of -1 means no date; the year then stays 0 and the year test below fails.
        if (DataT0 != -1) DecodeDate(static_cast<double>(DataT0), rok, miesiac, dzien);
        const bool unsbl = tor.Blok && tor.LiczbaOds < 0 && tor.TZP;
        const bool pc2 = tor.KierN && (tor.Blok1Kier || !tor.Blok || (DataT0 != -1 && rok >= 2020));
        const float odj2 = IsFloat(w.Tekst11) ? static_cast<float>(StrToFloatAny(w.Tekst11, -1.0)) : -1.0f;
        OnWyjazd(this, n, w.VWyj, w.Numer, w.Zestaw, w.NumerW4, w.Tekst10, ogr, unsbl, pc2, odj2);
        S.TorySzl[static_cast<size_t>(n)].Wbl2 = false;
    }
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    // Flagged, not erased, so indices hold for the rest of this call; UsunOdjechane takes the
    // entry out later.
    if (i < t.Pociagi.size()) t.Pociagi[i].Usun = true;
    t.Tryb = 4;

    const std::string godz = TimeToHM(FCzasKroku + 10.0 / 86400.0);
    int32_t d = 0;
    // A departure announced earlier gets no second report, and d stays 0, which brings the next
    // scheduled action forward.
    if (!w.OdjZapow) {
        d = (10 + Random(6)) * 1000;
        if (OnTelOdjazd) {
            // A departure on the line block without a telephone request is
            // reported without its time.
            if (!t.TZP && !t.Szl && t.Blok && !(t.R2K && t.Blok1Kier) && (t.KierW || !t.Blok1Kier) && !t.ZMK &&
                !w.ZadPozw)
                Zaplanuj(31, d, t.NumerOdj, t.Nazwa, "");
            else
                Zaplanuj(t.Szl && !t.ZMK ? 32 : 31, d, t.NumerOdj, t.Nazwa, godz);
        }
    }
    // Placed after the report: at least 65 seconds from now when d was drawn, at least 55
    // otherwise.
    if (OnBLPo && !t.Szl && t.Blok) Zaplanuj(3, d + (55 + Random(6)) * 1000, slot, "", "");
    if (i < t.Pociagi.size()) t.Pociagi[i].OdjZapow = true;
    t.NumerR2K = t.NumerOdj;
    t.GodzR2K = godz;
    const std::string numer = t.NumerOdj;
    if (t.Szl) {
        t.NumerP = numer;
        Log("Wyj " + numer + " do km");
    } else {
        t.NumerWj = numer;
        Log("Wyj " + numer);
        // The station asks about the train when it is not reported in time.
        TPRTor& t2 = S.TorySzl[static_cast<size_t>(n)];
        // Twice the running time plus 5 minutes, plus a random part below 10 minutes. With
        // CzasPrzej at 10 that is 25 minutes, or 1500000 ms, before the random part.
        if (!t2.ZMK) t2.TCoZ = ClampToInt32((2 * static_cast<int64_t>(CzasPrzej) + 5) * 60000 + Random(600) * 1000);
    }
    // Cleared last, since the number is still read above for the reports and for the line's
    // occupation.
    S.TorySzl[static_cast<size_t>(n)].NumerOdj.clear();
}

void TPostR::ZatrzymanoOdjazd(int32_t n)
{
    const std::string slot = std::to_string(n);
    TPRTor& tor = S.TorySzl[static_cast<size_t>(n)];
    size_t i = 0;
    while (i < tor.Pociagi.size() && !SameTextPL(tor.Pociagi[i].Numer, tor.NumerOdj)) ++i;
    if (i < tor.Pociagi.size()) {
        // The train waits for a new permission from the player.
        TPRPoc& w = tor.Pociagi[i];
        const std::string numer = w.Numer;
        // The other side is told of the withdrawal just when it had been told of the train.
        if (w.ZglSn && SnPodpiete()) {
            Log("Odw tfsn " + numer);
            ZaplanujZatrzymanySn(numer);
        }
        TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
        TPRPoc& p = t.Pociagi[i];
        p.ZglSn = false;
        t.NumerOdj.clear();
        p.Pozw = false;
        p.OdjZapow = false;
        p.WblZad = false;
        p.NmpZapl = false;
        p.Zatrz = true;
        // With ZadPozw set and Pozw cleared, neither WybierzOdjazd nor PrzygotujOdjazd picks the
        // train up until one of these flags changes.
        p.ZadPozw = true;
        if (OnTelZatrzymany && !numer.empty()) Mow([&] { OnTelZatrzymany(this, numer); });
    }
    // Fetched again after the handler. The track is reset even when the train was not found, so it
    // cannot stay stuck in an exit state.
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    t.Tryb = 0;
    t.TTryb = 10000;
    t.NumerOdj.clear();
    t.Szl = false;
    Zaplanuj(9, (9 + Random(2)) * 1000, slot, "", "");
}

void TPostR::UsunOdjechane(int32_t n, int32_t dt)
{
    TPRTor& tor = S.TorySzl[static_cast<size_t>(n)];
    // TPozw holds back PrzygotujOdjazd; StanMO ends that wait at once instead of letting it run
    // out.
    if (tor.StanMO) tor.TPozw = 0;
    else if (tor.TPozw > 0) tor.TPozw = CountdownLeft(tor.TPozw, dt);
    for (size_t i = tor.Pociagi.size(); i-- > 0;) {
        if (i >= tor.Pociagi.size() || !tor.Pociagi[i].Usun) continue;
        // CofnijWbl takes an index, so it has to run before the erase shifts the queue.
        CofnijWbl(n, static_cast<int32_t>(i));
        tor.Pociagi.erase(tor.Pociagi.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
