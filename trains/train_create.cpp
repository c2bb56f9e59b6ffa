// Creating trains on a track piece or at a joint, removing them, derailing
// single axles and braking detached wagons.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/text_pl.h"
#include "core/timeouts.h"
#include "core/utils.h"
#include "station/srk.h"

namespace {

// Every axle of a new train stands this far from its neighbour.
constexpr float OdstepOsi = 5.0f;

// Room for the section limits ahead that the look-ahead lists for a train
// in every substep, taken when the train is made.
constexpr std::size_t MiejsceOgr = 32;

// The driver's acknowledgement with this kind only completes the driver
// tail of a traction group's description.
constexpr int32_t PotwierdzenieUzupelnij = -1;

// The items of a composition text: triples of a description, an axle count
// and a kind. False when the text is not complete triples of a description
// and two integers (axle count 0..255, kind 0..2).
bool CzytajSklad(const std::string& sklad, std::vector<TSRKPocGrupa>& grupy)
{
    // On a false return the list can still hold the triples read before the bad one, so a caller
    // may use it only after true.
    grupy.clear();
    std::vector<std::string> pozycje;
    std::size_t poczatek = 0;
    for (;;) {
        const std::size_t przecinek = sklad.find(',', poczatek);
        if (przecinek == std::string::npos) {
            // The last item has no comma after it. An empty text therefore gives one empty item
            // and "A,4,1," gives four, and both fail the test for complete triples.
            pozycje.push_back(sklad.substr(poczatek));
            break;
        }
        pozycje.push_back(sklad.substr(poczatek, przecinek - poczatek));
        poczatek = przecinek + 1;
    }
    if (pozycje.size() % 3 != 0) return false;
    for (std::size_t i = 0; i < pozycje.size(); i += 3) {
        int32_t osie = 0;
        int32_t rodzaj = 0;
        if (!TryStrToInt(pozycje[i + 1], osie) || osie < 0 || osie > 255) return false;
        if (!TryStrToInt(pozycje[i + 2], rodzaj) || rodzaj < 0 || rodzaj > 2) return false;
        TSRKPocGrupa g;
        g.opis = PocTekst64(pozycje[i]);
        // Counts of 0 and 1 are raised to 2, so each group brings at least two axles; the upper
        // limit of 255 checked above lets the value fit in uint8_t.
        g.liczbaOsi = static_cast<uint8_t>(std::max(osie, 2));
        g.rodzaj = static_cast<uint8_t>(rodzaj);
        grupy.push_back(g);
    }
    return true;
}

}  // namespace

// Returns the index of the new train, or -1 with nothing changed, because every rejection comes
// before the record is appended. After that the order matters: the axles are placed first, and
// only then are the sections, the axle counters and the derailment state brought up to date from
// where they stand.
int32_t TSRK::FUtworzPoc(const std::string& nazwa, const std::string& sklad, const std::string& idw4,
                         const std::string& semwyj, int32_t odcinek, float polozenie, bool odwrocony, bool stoi,
                         bool manewr, float v, float vZad, float odj)
{
    if (odcinek < 0 || static_cast<std::size_t>(odcinek) >= FOdc.size()) return -1;
    const float dl = FOdc[static_cast<std::size_t>(odcinek)]->Dlugosc;
    // A piece without length cannot hold a position.
    if (!(dl > 0.0f)) return -1;
    std::vector<TSRKPocGrupa> grupy;
    if (!CzytajSklad(sklad, grupy) || grupy.empty()) return -1;

    // The axle count of every section before the train exists. Comparing with it after placement
    // shows which sections need a refresh.
    std::vector<int16_t> przed(FIt.size());
    for (std::size_t i = 0; i < FIt.size(); ++i) przed[i] = FIt[i]->LiczbaOsi;

    const auto n = static_cast<int32_t>(FSklady.size());
    // Appending can move all records in memory, so a reference to a train taken earlier would
    // dangle; the code below finds the record by its index again.
    FSklady.emplace_back();
    FZmienionoPociagi();
    {
        TSRKSklad& p = FSklady.back();
        p.vogr.reserve(MiejsceOgr);
        int32_t liczbaOsi = 0;
        for (TSRKPocGrupa& g : grupy) {
            if (g.rodzaj > 0) {
                std::string potw;
                int32_t numer = 0;
                std::string maszynista;
                std::string nowy;
                // Only the completed description in nowy is used; the other results are dropped.
                // Groups of kind 0 keep their description as given.
                FPotwierdzenieRozkazu(g.opis, PotwierdzenieUzupelnij, potw, numer, maszynista, nowy);
                g.opis = PocTekst64(nowy);
            }
            liczbaOsi += g.liczbaOsi;
        }
        p.grupy = grupy;
        // One entry for each joint between neighbouring groups. The list of groups was checked to
        // be non-empty, otherwise the subtraction would wrap round.
        p.sprzegi.assign(grupy.size() - 1, 0);

        p.nazwa = PocTekst64(nazwa);
        p.v = v;
        p.vZad = vZad;
        p.odj = odj;
        p.manewr = manewr;
        p.idw4 = PocTekst64(idw4);
        p.semwyj = semwyj.empty() ? "none" : semwyj;
        p.kier = 0;
        p.sprSzl = -1;
        p.gotow = -1;
        p.km = -100.0f;
        p.licznikUspok = 20;
        p.probaHam = 30000;
        p.tPolec = -1;
        p.tOdl = -1;
        // FWyjazdyPoc hands over and removes every train whose value here is not -1.
        p.stykWyjazdu = -1;
        p.autopolstr = -1;
        p.wskm = manewr ? 3000 : -3000;
        p.wskk = 3000;
        p.aktywnosc = v != 0.0f ? 1815000 : 0;

        // The later assignments win: wagons alone give 0 or 1 by stoi, a group of kind 2 gives 3,
        // and a group of kind 1 gives 2 even beside one of kind 2. Kinds 2, 0, 1 thus end as 2.
        // Below 2 the speed update applies no traction.
        p.tryb = stoi ? 1 : 0;
        if (std::any_of(grupy.begin(), grupy.end(), [](const TSRKPocGrupa& g) { return g.rodzaj == 2; })) p.tryb = 3;
        if (std::any_of(grupy.begin(), grupy.end(), [](const TSRKPocGrupa& g) { return g.rodzaj == 1; })) p.tryb = 2;

        p.osie.assign(static_cast<std::size_t>(liczbaOsi), TSRKOs{});
    }

    const int32_t itOdc = FOdc[static_cast<std::size_t>(odcinek)]->NrIt;
    const auto liczbaOsi = static_cast<int32_t>(FSklady[static_cast<std::size_t>(n)].osie.size());
    for (int32_t i = 0; i < liczbaOsi; ++i) {
        TSRKOs& os = FSklady[static_cast<std::size_t>(n)].osie[static_cast<std::size_t>(i)];
        // T is the position as a fraction of the piece's length. With a length of 100 and
        // polozenie 30, axle 2 gets 40 and T 0.4 when odwrocony is set, otherwise 20 and T 0.2.
        // Axle 7 of the second case lies at -5, so its T of -0.05 is off the piece until the call
        // below carries it over.
        const float odl = odwrocony ? polozenie + OdstepOsi * static_cast<float>(i)
                                    : polozenie - OdstepOsi * static_cast<float>(i);
        os.Nr = static_cast<int16_t>(odcinek);
        os.T = odl / dl;
        os.Odwr = odwrocony;
        os.Rodzaj = 1;
        FZmienionoPociagi();
        if (itOdc >= 0 && static_cast<std::size_t>(itOdc) < FIt.size()) {
            ++FIt[static_cast<std::size_t>(itOdc)]->LiczbaOsi;
        }
        // A distance of 0 carries a position beyond the piece's ends over to
        // the elements that follow.
        FRuchOsi(os, n, i, 0, 0.0f, false, false, true);
    }

    {
        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        // Cleared between the two passes, so that nothing the placement calls may have left here
        // carries into the second one.
        p.aacc = 0.0f;
        p.aBiez = 0.0f;
    }
    // The second pass waits until all axles have been placed, so no call in it sees a half-placed
    // train.
    for (int32_t i = 0; i < liczbaOsi; ++i) {
        TSRKOs& os = FSklady[static_cast<std::size_t>(n)].osie[static_cast<std::size_t>(i)];
        FRuchOsi(os, n, i, 0, 0.0f, false, true, false);
    }

    for (std::size_t i = 0; i < FIt.size() && i < przed.size(); ++i) {
        // A section that ends with the same count as before is not refreshed here.
        if (FIt[i]->LiczbaOsi != przed[i]) FAktualizujIt(static_cast<int32_t>(i), true);
    }
    // The -1 stands for the whole train, where FAktualizujItPoc passes a single axle; true enters
    // the axles and false, as in UsunPoc, takes them out.
    FLiczOsiePoc(n, -1, true);

    for (int32_t i = 0; i < liczbaOsi; ++i) {
        // An axle of kind 0 stands on no track element. The handler is called once for each such
        // axle, so three of them give three calls.
        if (FSklady[static_cast<std::size_t>(n)].osie[static_cast<std::size_t>(i)].Rodzaj == 0) {
            FSklady[static_cast<std::size_t>(n)].wykolejony = true;
            if (OnWykolejenie) OnWykolejenie(this, n);
        }
    }

    FParametryPoc(n);
    if (OnPocZmiana) OnPocZmiana(this, n);
    // Keyed by the name as stored in the record, not by the raw argument.
    if (FTimeouty) FTimeouty->StartStr(FSklady[static_cast<std::size_t>(n)].nazwa, 5000);
    return n;
}

int32_t TSRK::DodajPoc(const std::string& nazwa, const std::string& sklad, const std::string& idw4,
                       const std::string& semwyj, const std::string& ograniczenia, bool sblNiewazne, bool zamkniety,
                       bool radioW5, bool manewr, int32_t styk, float v, float vZad, float odj)
{
    if (styk < 0 || static_cast<std::size_t>(styk) >= FStyk.size()) return -1;
    const int32_t odc = FStyk[static_cast<std::size_t>(styk)]->NrOdc;
    if (odc < 0 || static_cast<std::size_t>(odc) >= FOdc.size()) return -1;

    // The train starts on the joint's own piece with its first axle at 30 and, because odwrocony
    // is true, the others at 35, 40 and so on. Index and length checks of the piece are repeated
    // inside, hence the test for -1.
    const int32_t n = FUtworzPoc(nazwa, sklad, idw4, semwyj, odc, 30.0f, true, false, manewr, v, vZad, odj);
    if (n < 0) return -1;

    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    // The limit acts on the size and keeps the direction: with Vm 100, a speed of -120 becomes
    // -100. vZad is left as given.
    if (std::fabs(p.v) > p.Vm) p.v = std::copysign(p.Vm, p.v);
    if (radioW5) p.radioW5 = true;

    if (!ograniczenia.empty() || sblNiewazne) {
        TOUArrayOfString linie;
        std::size_t poczatek = 0;
        for (;;) {
            const std::size_t sr = ograniczenia.find(';', poczatek);
            if (sr == std::string::npos) {
                // With sblNiewazne set and no restrictions, the order still receives one empty
                // line.
                linie.push_back(ograniczenia.substr(poczatek));
                break;
            }
            linie.push_back(ograniczenia.substr(poczatek, sr - poczatek));
            poczatek = sr + 1;
        }
        int32_t numer = 0;
        std::string maszynista;
        RozkazSPoc(n, "", sblNiewazne, false, false, false, zamkniety, linie, "", false, numer, maszynista);
    }
    return n;
}

// Removal fills the gap with the last record, so the last train changes its number: with five
// trains, removing 1 turns train 4 into train 1. Indices kept by a caller are not valid
// afterwards.
void TSRK::UsunPoc(int32_t n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;

    // The sections are noted while the axles still tell where they stand, each one once. They are
    // refreshed again at the end, because the refresh in the loop below runs while the record is
    // still in the list.
    std::vector<int32_t> sekcje;
    for (const TSRKOs& os : FSklady[static_cast<std::size_t>(n)].osie) {
        const int32_t it = FItOsi(os);
        if (std::find(sekcje.begin(), sekcje.end(), it) == sekcje.end()) sekcje.push_back(it);
    }
    const auto liczbaOsi = FSklady[static_cast<std::size_t>(n)].osie.size();
    for (std::size_t i = 0; i < liczbaOsi; ++i) {
        const int32_t it = FItOsi(FSklady[static_cast<std::size_t>(n)].osie[i]);
        if (it < 0) continue;
        --FIt[static_cast<std::size_t>(it)]->LiczbaOsi;
        FAktualizujIt(it, true);
    }
    FLiczOsiePoc(n, -1, false);

    const auto ostatni = static_cast<int32_t>(FSklady.size()) - 1;
    // Number n is given up before the last train takes it over. In the opposite order, the call
    // with -1 would also hit what had just been renumbered to n.
    FZmianaNrSk(n, -1);
    if (n != ostatni) {
        FZmianaNrSk(ostatni, n);
        FSklady[static_cast<std::size_t>(n)] = std::move(FSklady[static_cast<std::size_t>(ostatni)]);
    }
    FSklady.pop_back();
    FZmienionoPociagi();
    for (const int32_t it : sekcje) {
        if (it >= 0) FAktualizujIt(it, true);
    }
}

// Takes one axle off the track, a random one when os is -1. A train without axles is left alone,
// since no index passes the range check.
void TSRK::FAktualizujItPoc(int32_t n, int32_t os)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    const auto liczbaOsi = static_cast<int32_t>(FSklady[static_cast<std::size_t>(n)].osie.size());
    if (os == -1) os = Random(liczbaOsi);
    if (os < 0 || os >= liczbaOsi) return;

    // The axle leaves the axle-counter sections it stands in before it
    // leaves the track, or their counts would keep it for ever.
    FLiczOsiePoc(n, os, false);

    TSRKOs& o = FSklady[static_cast<std::size_t>(n)].osie[static_cast<std::size_t>(os)];
    // The section has to be found before Rodzaj and T are overwritten below, as it follows from
    // where the axle stands.
    const int32_t it = FItOsi(o);
    if (it >= 0) {
        --FIt[static_cast<std::size_t>(it)]->LiczbaOsi;
        FAktualizujIt(it, true);
    }
    TSRKOs& a = FSklady[static_cast<std::size_t>(n)].osie[static_cast<std::size_t>(os)];
    a.T = -1.0f;
    a.Odwr = false;
    a.Rodzaj = 0;
    FZmienionoPociagi();
    FRuchOsi(a, n, os, 0, 0.0f, false, false, false);
}

void TSRK::ZahamujOdprzeg(int32_t n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    // In mode 0 the speed update slows a train by just 0.02 m/s2 besides its aOpor; mode 1 brakes
    // it with opoznienieHam instead. Trains in mode 2 or 3 keep their mode.
    if (p.tryb == 0) p.tryb = 1;
}
