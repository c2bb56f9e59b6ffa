// TMRJ::EdAutouzupelnij: the timetable editor's automatic completion of
// empty train and point attributes by fixed rules.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/text_pl.h"
#include "timetable/mrj.h"

namespace {

// One row of the carrier table: a train kind starting with any of Prefiksy gets the name Nazwa.
struct TPrzewoznik {
    TOUArrayOfString Prefiksy;
    std::string Nazwa;
};

// The tracks of one post. Post is compared for exact equality with the name of the timetable
// point.
struct TPeronyPostu {
    std::string Post;
    std::vector<std::pair<std::string, std::string>> Tory;  // (track, platform)
};

// The parts of a table text, an odd last part dropped.
TOUArrayOfString AutoPary(const std::string& Tekst, const std::string& Sep)
{
    TOUArrayOfString w = SplitStr(Tekst, Sep, true);
    if (w.size() % 2 != 0) w.pop_back();
    return w;
}

// Rows are pairs split by semicolons, with the prefixes inside a row split by commas:
// "EI,TL;A;R;B" gives A for EI and TL, and B for R. An empty text gives an empty table, which
// turns the carrier step off.
std::vector<TPrzewoznik> TabelaPrzewoznikow(const std::string& Tekst)
{
    std::vector<TPrzewoznik> w;
    if (Tekst.empty()) return w;
    const TOUArrayOfString cz = AutoPary(Tekst, ";");
    for (std::size_t i = 0; i + 1 < cz.size(); i += 2) w.push_back({SplitStr(cz[i], ",", true), cz[i + 1]});
    return w;
}

std::vector<TPeronyPostu> TabelaPeronow(const std::string& Tekst)
{
    std::vector<TPeronyPostu> w;
    if (Tekst.empty()) return w;
    const TOUArrayOfString cz = AutoPary(Tekst, ";");
    for (std::size_t i = 0; i + 1 < cz.size(); i += 2) {
        TPeronyPostu p;
        p.Post = cz[i];
        const TOUArrayOfString t = AutoPary(cz[i + 1], ",");
        for (std::size_t j = 0; j + 1 < t.size(); j += 2) p.Tory.emplace_back(t[j], t[j + 1]);
        w.push_back(std::move(p));
    }
    return w;
}

// The comparison is case-sensitive. A text shorter than the prefix does not match, while an empty
// prefix matches every text.
bool AutoZaczynaSie(const std::string& Tekst, const std::string& Poczatek)
{
    return Tekst.compare(0, Poczatek.size(), Poczatek) == 0;
}

// A kind of a passenger train: its first letter is one of A, E, I, M, R.
bool AutoPasazerski(const std::string& Rodzaj)
{
    return !Rodzaj.empty() && std::string("AEIMR").find(Rodzaj[0]) != std::string::npos;
}

// The test is on the exact text: only an empty value and "0,0" count as no stop.
bool AutoJestPostoj(const std::string& PostZam) { return !PostZam.empty() && PostZam != "0,0"; }

}  // namespace

// Each step writes an attribute only where it is still empty, so values already entered are kept.
// The flags and the two tables switch the steps on independently, except that TylkoTor acts only
// when the platform table has rows.
void TMRJ::EdAutouzupelnij(const std::string& Przewoznicy, const std::string& PeronyTory, bool TylkoTor,
                           bool TypPociagu, bool RodzajRJ, bool TypPostoju, bool PostojObliczony, bool Przejscia)
{
    const std::vector<TPrzewoznik> przewoznicy = TabelaPrzewoznikow(Przewoznicy);
    const std::vector<TPeronyPostu> perony = TabelaPeronow(PeronyTory);

    for (int32_t n = 0; n < LiczbaTras(); ++n) {
        // Past this check the first and last points are always different, which the j == 0 and j
        // == ostatni cases below rely on.
        if (LiczbaPunktow(n) <= 1) continue;
        const std::string rodz0 = AtrTrasy(n, "rodz");
        if (!przewoznicy.empty() && AtrTrasy(n, "przewoznik").empty() && !rodz0.empty()) {
            // The first matching row wins, so table order matters: with "E;A;EI;B" a train of kind
            // EIJ gets A, and the longer prefix has to come first to be reached.
            for (const TPrzewoznik& p : przewoznicy) {
                bool pasuje = false;
                for (const std::string& f : p.Prefiksy) pasuje = pasuje || AutoZaczynaSie(rodz0, f);
                if (!pasuje) continue;
                UstawAtrTrasy(n, "przewoznik", p.Nazwa);
                break;
            }
        }
        if (TypPociagu && AtrTrasy(n, "typpoc").empty()) UstawAtrTrasy(n, "typpoc", kMRJDomyslnyTypPociagu);
        if (RodzajRJ && AtrTrasy(n, "rodzajrj").empty()) UstawAtrTrasy(n, "rodzajrj", kMRJDomyslnyRodzajRJ);

        const std::string rodz = AtrTrasy(n, "rodz");
        const int32_t ostatni = LiczbaPunktow(n) - 1;
        for (int32_t j = 0; j <= ostatni; ++j) {
            const bool srodek = j > 0 && j < ostatni;
            const TMRJTrPunkt pkt = Punkt(n, j);
            const std::string postzam = AtrPunktu(n, j, "postzam", false);
            // Applies only between the end points and where Prz equals Odj, so the times
            // themselves show no stop; the text of postzam is then copied unchanged.
            if (PostojObliczony && srodek && pkt.Prz == pkt.Odj && AtrPunktu(n, j, "postobl", false).empty() &&
                AutoJestPostoj(postzam))
                UstawAtrPunktu(n, j, "postobl", postzam);
            // A stop shows either as a difference between Prz and Odj or in postzam. This must run
            // before the platform step, which reads typpost back and so already sees the value set
            // here.
            if (TypPostoju && srodek && AtrPunktu(n, j, "typpost", false).empty() && !rodz.empty() &&
                (pkt.Prz != pkt.Odj || AutoJestPostoj(postzam)))
                UstawAtrPunktu(n, j, "typpost", AutoPasazerski(rodz) ? kMRJPostojPasazerski : kMRJPostojInny);
            if (!perony.empty()) {
                const std::string tor = AtrPunktu(n, j, "tor", false);
                // End points qualify without typpost, because the step above never fills it there.
                // An empty kind does not count as passenger, so such trains get no platform from
                // the table.
                const bool kwalifikuje =
                    AutoPasazerski(rodz) && (j == 0 || j == ostatni || AtrPunktu(n, j, "typpost", false) == kMRJPostojPasazerski);
                if (kwalifikuje && AtrPunktu(n, j, "pertor", false).empty() && !tor.empty()) {
                    const std::string nazwa = NazwaPunktu(n, j);
                    std::string pertor;
                    for (const TPeronyPostu& p : perony) {
                        if (p.Post != nazwa) continue;
                        for (const auto& [t, peron] : p.Tory) {
                            // The search goes on after a hit, so the last matching pair decides.
                            // Track 3 at platform II gives "II 3".
                            if (t == tor) pertor = peron + " " + t;
                        }
                    }
                    if (!pertor.empty()) UstawAtrPunktu(n, j, "pertor", pertor);
                }
                // Comes after the table lookup so that the bare track is only a fallback. Unlike
                // the lookup, it covers trains of every kind and points without a passenger stop.
                if (TylkoTor && AtrPunktu(n, j, "pertor", false).empty() && !tor.empty())
                    UstawAtrPunktu(n, j, "pertor", tor);
            }
            if (Przejscia && (j == 0 || j == ostatni) && AtrPunktu(n, j, "uwagipkt", false).empty()) {
                // The first point names the train the stock comes from, the last point the one it
                // goes on to. A negative index or an empty number leaves the remark empty.
                const int32_t m = j == 0 ? PoprzedniWObiegu(n) : NastepnyWObiegu(n);
                const std::string numer = m >= 0 ? NumerTrasy(m) : std::string();
                if (!numer.empty())
                    UstawAtrPunktu(n, j, "uwagipkt",
                                   (j == 0 ? "skład z pociągu " : "skład przechodzi na pociąg ") + numer);
            }
        }
    }
    Zmiana = true;
}
