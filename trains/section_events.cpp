// Section events of the train simulation: the trains standing in each
// track-vacancy section, the crossing approach objects, record moves, and
// whether a train number denotes a shunting unit.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_pl.h"
#include "station/srk.h"
#include "station/srk_indeksy.h"
#include "trains/motion.h"

namespace {

// Whether the lower-case ASCII text Sub stands in Text at byte i, its
// letters in either case. The Polish case folding keeps ASCII letters ASCII
// and makes no ASCII letter of another byte, so this finds what a search of
// the folded texts finds, without building them.
bool AsciiPrzy(const std::string& Text, std::size_t i, std::string_view Sub)
{
    if (i + Sub.size() > Text.size()) return false;
    for (std::size_t k = 0; k < Sub.size(); ++k) {
        char c = Text[i + k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != Sub[k]) return false;
    }
    return true;
}

// The track-vacancy section under an axle, -1 for none or off the track.
int32_t ItOsi(const TSRK& M, const TSRKOs& os)
{
    if (os.Rodzaj == 1 && Poprawny(M.FOdc, os.Nr)) return M.FOdc[static_cast<std::size_t>(os.Nr)]->NrIt;
    if ((os.Rodzaj == 2 || os.Rodzaj == 3) && Poprawny(M.FZwr, os.Nr))
        return M.FZwr[static_cast<std::size_t>(os.Nr)]->NrIt;
    return -1;
}

// The room a section's list of trains takes when it first grows.
constexpr std::size_t MiejscePocIt = 4;

}  // namespace

void TSRK::FListaPocIt(int32_t n)
{
    if (!Poprawny(FIt, n)) return;

    // The trains with an axle in the section, in index order.
    const auto dPoc = FIndeksy->Liczby.Wez();
    TOUArrayOfInteger& poc = *dPoc;
    for (const TSRKIndeksPociagow::TPocWSekcji& w : FIndeksPociagow().PociagiSekcji(n)) poc.push_back(w.Poc);
    std::sort(poc.begin(), poc.end());

    // The list changes only when the trains in it do; the order of a list
    // that holds the same trains stays as announced.
    const auto dStare = FIndeksy->Liczby.Wez();
    TOUArrayOfInteger& stare = *dStare;
    stare = FIt[static_cast<std::size_t>(n)]->Poc;
    std::sort(stare.begin(), stare.end());
    if (stare == poc) return;
    // The trains' positions are read: none may wait any longer.
    ruch::UzgodnijPolozenia(*this, FIndeksy->Odlozone);

    // Along the section by the middle of each train: mostly vertical pairs
    // by y in the direction of the section's reference points, the others
    // by ascending x.
    const auto dx = FIndeksy->Wspolrzedne.Wez();
    const auto dy = FIndeksy->Wspolrzedne.Wez();
    std::vector<double>& x = *dx;
    std::vector<double>& y = *dy;
    x.assign(poc.size(), 0.0);
    y.assign(poc.size(), 0.0);
    for (std::size_t i = 0; i < poc.size(); ++i) PolozeniePoc(x[i], y[i], poc[i], 4);
    const TSRKIt& it = *FIt[static_cast<std::size_t>(n)];
    const bool wDol = it.PktL.y >= it.PktP.y;
    bool zamiana = true;
    while (zamiana) {
        zamiana = false;
        for (std::size_t i = 0; i + 1 < poc.size(); ++i) {
            const double xa = x[i], ya = y[i], xb = x[i + 1], yb = y[i + 1];
            bool zamien = false;
            if (std::fabs(ya - yb) >= std::fabs(xa - xb))
                zamien = wDol ? ya < yb : ya > yb;
            else
                zamien = xa > xb;
            if (zamien) {
                std::swap(poc[i], poc[i + 1]);
                std::swap(x[i], x[i + 1]);
                std::swap(y[i], y[i + 1]);
                zamiana = true;
            }
        }
    }

    // The section's list takes room for a few trains the first time it
    // grows, so it does not grow again with every train that comes.
    TOUArrayOfInteger& lista = FIt[static_cast<std::size_t>(n)]->Poc;
    if (lista.capacity() < poc.size()) lista.reserve(std::max<std::size_t>(poc.size(), MiejscePocIt));
    lista = poc;
    FWywolajOnZmianaItPoc(n, poc);
}

void TSRK::FOdswiezItPoc(int32_t n, bool wyczysc)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    const auto dSekcje = FIndeksy->Liczby.Wez();
    std::vector<int32_t>& sekcje = *dSekcje;
    for (const TSRKOs& os : FSklady[static_cast<std::size_t>(n)].osie) {
        const int32_t s = ItOsi(*this, os);
        if (std::find(sekcje.begin(), sekcje.end(), s) == sekcje.end()) sekcje.push_back(s);
    }
    for (const int32_t s : sekcje) {
        if (wyczysc && Poprawny(FIt, s)) FIt[static_cast<std::size_t>(s)]->Poc.clear();
        FAktualizujIt(s, true);
    }
}

void TSRK::FAktualizujEON()
{
    for (std::size_t i = 0; i < FEON.size(); ++i) {
        TSRKEON& e = *FEON[i];
        const bool p1 = e.W1;
        const bool p2 = e.W2;
        e.W1 = !e.Pw1;
        e.W2 = !e.Pw2;
        // Axles count only while the object's signal lets trains through.
        if (e.NrSygn < 0 || SygnSwZezwala(e.NrSygn)) {
            for (const TSRKSklad& p : FSklady) {
                for (const TSRKOs& os : p.osie) {
                    if (os.Rodzaj != 1 || os.Nr != e.NrOdc) continue;
                    if (os.T < 0.5f)
                        e.W1 = false;
                    else
                        e.W2 = false;
                    e.OstPoc = PocTekst64(p.nazwa);
                }
            }
        }
        const bool w1 = e.W1;
        const bool w2 = e.W2;
        if (w1 != p1 || w2 != p2) FWywolajOnZmianaEON(static_cast<int32_t>(i), p1, p2, w1, w2);
        // The number stays for the handlers of the report that the object
        // became free, and goes at the update after it.
        if (i < FEON.size() && p1 && p2) FEON[i]->OstPoc.clear();
    }
}

void TSRK::FZmianaNrSk(int32_t z, int32_t na) { FWywolajOnZmianaNrSk(z, na); }

bool TSRK::FPocManewrowy(const std::string& nazwa)
{
    // "man" anywhere, "m-" or "lok" at the start.
    if (AsciiPrzy(nazwa, 0, "m-") || AsciiPrzy(nazwa, 0, "lok")) return true;
    for (std::size_t i = 0; i + 3 <= nazwa.size(); ++i) {
        const char c = nazwa[i];
        if ((c == 'm' || c == 'M') && AsciiPrzy(nazwa, i, "man")) return true;
    }
    return false;
}
