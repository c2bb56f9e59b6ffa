// Start-up of a train (a traction unit that fails, a track circuit that
// flickers under the traction current) and defective vehicles.

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "core/utils.h"
#include "station/srk.h"

namespace {

// The defect state is kept in the group's description text itself. FCzasyPoc searches for the same
// literal when it reports a defect, so the two spellings must stay equal.
const std::string KZnakDefektu = "(zdefekt.)";

bool Zdefektowana(const TSRKPocGrupa& g)
{
    return g.opis.find(KZnakDefektu) != std::string::npos;
}

// Exact comparison: two ends count as joined only when their coordinates are identical, with no
// tolerance.
bool RownePunkty(const TNXMPoint2D& a, const TNXMPoint2D& b)
{
    return a.x == b.x && a.y == b.y;
}

}  // namespace

// Picks the track section for the handler, lets the handler decide through wygas and defekt, then
// carries out what it chose. Section itn stays -1 when e is false or no neighbouring section is
// found.
void TSRK::FRozruchPoc(int32_t n, bool e, float f, float m)
{
    if (!OnRozruch) return;
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return;
    if (PocBezNapedu(n)) return;

    bool wygas = false;
    bool defekt = false;
    int32_t itn = -1;

    if (e) {
        const TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        const auto nOdc = static_cast<int32_t>(FOdc.size());
        // Electric axles per track piece, one count for each half.
        std::map<int32_t, std::pair<int32_t, int32_t>> liczniki;
        // Runs on across the groups, because their axle counts divide the train's single axle list
        // in order. The bound on it covers counts that add up to more than the list holds.
        std::size_t os = 0;
        for (const TSRKPocGrupa& g : p.grupy) {
            for (int32_t k = 0; k < g.liczbaOsi && os < p.osie.size(); ++k, ++os) {
                const TSRKOs& o = p.osie[os];
                if (g.rodzaj != 2 || o.Rodzaj != 1 || o.Nr < 0 || o.Nr >= nOdc) continue;
                auto& c = liczniki[o.Nr];
                if (o.T < 0.5f)
                    ++c.first;
                else
                    ++c.second;
            }
        }

        // The piece half with the most electric axles; on equal counts the
        // earlier piece, and a piece's first half before its second.
        int32_t odc = -1;
        bool koniec = false;
        int32_t najw = 0;
        // The map is walked in ascending piece number, which with the strict comparisons settles
        // ties. With piece 4 counting 2 and 3 and piece 7 counting 3 and 1, the second half of
        // piece 4 wins and the search starts from its P3.
        for (const auto& [nr, c] : liczniki) {
            if (c.first > najw) {
                najw = c.first;
                odc = nr;
                koniec = false;
            }
            if (c.second > najw) {
                najw = c.second;
                odc = nr;
                koniec = true;
            }
        }

        if (odc >= 0) {
            const TSRKOdc& wybrany = *FOdc[static_cast<std::size_t>(odc)];
            const int32_t s0 = wybrany.NrIt;
            int32_t s = s0;
            TNXMPoint2D punkt = koniec ? wybrany.P3 : wybrany.P0;
            int32_t biezacy = odc;
            // Across the joined piece ends until another section is met,
            // at most three pieces on.
            for (int32_t krok = 0; krok < 3; ++krok) {
                int32_t nast = -1;
                for (int32_t j = 0; j < nOdc; ++j) {
                    // The current piece has an end at this point too and would otherwise match
                    // itself.
                    if (j == biezacy) continue;
                    const TSRKOdc& o = *FOdc[static_cast<std::size_t>(j)];
                    if (RownePunkty(o.P0, punkt)) {
                        nast = j;
                        // The walk goes on from the far end of the piece just entered.
                        punkt = o.P3;
                        break;
                    }
                    if (RownePunkty(o.P3, punkt)) {
                        nast = j;
                        punkt = o.P0;
                        break;
                    }
                }
                // At a dead end s still equals s0, so itn remains -1.
                if (nast < 0) break;
                biezacy = nast;
                s = FOdc[static_cast<std::size_t>(nast)]->NrIt;
                if (s != s0) break;
            }
            if (s != s0 && s >= 0 && s < static_cast<int32_t>(FIt.size())) itn = s;
        }
    }

    OnRozruch(this, n, itn, e, f, m, wygas, defekt);

    if (defekt) DefektPoc(n, true);

    // The handler has run since itn was found, so the index is checked against the array again.
    if (wygas && itn != -1 && itn < static_cast<int32_t>(FIt.size()) && !ItLicznikOsi(itn)) {
        TSRKIt& it = *FIt[static_cast<std::size_t>(itn)];
        // A countdown already running is neither restarted nor lengthened.
        if (it.Odliczanie == 0) {
            it.Odliczanie = Random(4000) + 1000;
            it.Miganie = true;
        }
    }
}

// Setting marks one randomly drawn group whose rodzaj is not 0; clearing removes the mark from
// every group.
void TSRK::DefektPoc(int32_t n, bool ustaw)
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return;

    if (ustaw) {
        bool zatrzymaj = false;
        {
            TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
            int32_t k = 0;
            for (const TSRKPocGrupa& g : p.grupy) {
                if (g.rodzaj != 0) ++k;
            }
            bool oznaczono = false;
            if (k > 0) {
                const int32_t wylosowana = Random(k);
                int32_t nr = 0;
                for (TSRKPocGrupa& g : p.grupy) {
                    if (g.rodzaj == 0) continue;
                    // Counts only groups with nonzero rodzaj: for kinds 0, 2, 0, 1 there are two
                    // candidates, and a draw of 1 selects the fourth group.
                    if (nr++ != wylosowana) continue;
                    if (!Zdefektowana(g)) {
                        // The mark goes before the first bracket or bar, so the tags after it stay
                        // intact: "ABC[1k]" becomes "ABC (zdefekt.)[1k]" before PocTekst64 is
                        // applied.
                        const std::size_t poz = g.opis.find_first_of("[|");
                        const std::string glowa = poz == std::string::npos ? g.opis : g.opis.substr(0, poz);
                        const std::string reszta = poz == std::string::npos ? std::string() : g.opis.substr(poz);
                        g.opis = PocTekst64(glowa + " " + KZnakDefektu + reszta);
                        oznaczono = true;
                    }
                    break;
                }
            }
            if (oznaczono) {
                zatrzymaj = true;
                // The train is stopped only if no group able to drive it is left unmarked.
                for (const TSRKPocGrupa& g : p.grupy) {
                    if (g.rodzaj != 0 && !Zdefektowana(g)) zatrzymaj = false;
                }
            }
            if (oznaczono) {
                if (zatrzymaj) ZatrzymajPoc(n, false);
                // The index is checked and the record looked up anew after the stop call.
                // FCzasyPoc runs this countdown down and then calls OnDefekt; a draw that hit an
                // already marked group leaves it untouched.
                if (n < static_cast<int32_t>(FSklady.size()))
                    FSklady[static_cast<std::size_t>(n)].tDefekt = static_cast<uint16_t>(Random(10000) + 10000);
            }
        }
    } else {
        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        for (TSRKPocGrupa& g : p.grupy) {
            const std::size_t poz = g.opis.find(KZnakDefektu);
            if (poz == std::string::npos) continue;
            std::size_t od = poz;
            std::size_t dl = KZnakDefektu.size();
            // The space added with the mark goes too: in "ABC (zdefekt.)[1k]" 11 characters are
            // erased from position 3, giving "ABC[1k]" again.
            if (od > 0 && g.opis[od - 1] == ' ') {
                --od;
                ++dl;
            }
            g.opis.erase(od, dl);
        }
        // Zero cancels a pending report, since Odlicz never signals expiry for a countdown already
        // at 0.
        p.tDefekt = 0;
    }

    if (n < static_cast<int32_t>(FSklady.size())) FParametryPoc(n);
}
