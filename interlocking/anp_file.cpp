// Reading the automatic route-setting definitions ("anp.txt"): one
// definition per line, fields separated by blanks, a route of several
// signals in double quotes. Only "przebrj" and "przebdod" lines of the own
// post count; lines of at most four fields are skipped.
//
//   przebrj <post> <from> <to> "<route>" [<line block> [<section>]]
//   przebdod <post> <train> <earliest time> <wait, minutes> <shunting 0/1> "<route>" [<line block> [<section>]]

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "core/log.h"
#include "core/resources.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "interlocking/anp.h"
#include "station/srk.h"

namespace {

// The start signal of a route: its first word.
int32_t SygnalPrzebiegu(const TSRK& SRK, const std::string& Przeb)
{
    const TOUArrayOfString slowa = SplitStr(Przeb, " ", true);
    return slowa.empty() ? -1 : SRK.NrSygnSw(slowa[0]);
}

// A time of day; -1 for a field without any digit.
double CzasDnia(const std::string& Tekst)
{
    const bool cyfra = std::any_of(Tekst.begin(), Tekst.end(), [](char c) { return c >= '0' && c <= '9'; });
    return cyfra ? ParseDayTime(Tekst, -1.0) : -1.0;
}

}  // namespace

void TANP::WczytajPlik(const std::string& APost, TSRK* ASRK, TANPRozklad* ARJ, TANPBLin* ALBL,
                       const std::string& Folder)
{
    Post = APost;
    SRK = ASRK;
    RJ = ARJ;
    LBL = ALBL;
    TOUArrayOfString linie;
    if (SRK != nullptr && LBL != nullptr && LoadResourceText(Folder, "", kPlik, false, 1, linie)) {
        TORVATextFileLineReader r;
        for (const std::string& linia : linie) {
            r.SplitLine(linia);
            if (r.Count() <= 4) continue;
            const std::string slowo = LowerCasePL(r.Str(0));
            if ((slowo != "przebrj" && slowo != "przebdod") || r.Str(1) != Post) continue;
            if (slowo == "przebrj") {
                TANPPrzebRJ d;
                d.Z = r.Str(2);
                d.Do = r.Str(3);
                d.Przeb = r.Str(4);
                d.Sygn = SygnalPrzebiegu(*SRK, d.Przeb);
                if (r.Count() > 5) d.BLin = LBL->BlokZnajdz(r.Str(5));
                if (r.Count() > 6) d.It = SRK->NrIt(r.Str(6));
                PrzebRJ.push_back(std::move(d));
            } else {
                TANPPrzebDod d;
                d.Poc = r.Str(2);
                d.Czas = CzasDnia(r.Str(3));
                // Minutes as seconds, kept within the 32-bit range.
                d.Czekaj = static_cast<int32_t>(std::clamp<int64_t>(int64_t{r.Int(4, 0)} * 60, INT32_MIN, INT32_MAX));
                d.Man = r.Bool(5);
                d.Przeb = r.Str(6);
                d.Sygn = SygnalPrzebiegu(*SRK, d.Przeb);
                if (r.Count() > 7) d.BLin = LBL->BlokZnajdz(r.Str(7));
                if (r.Count() > 8) d.It = SRK->NrIt(r.Str(8));
                PrzebDod.push_back(std::move(d));
            }
        }
        Log("ANP", "Wczytano " + std::to_string(PrzebRJ.size()) + " definicji przeb. RJ oraz " +
                       std::to_string(PrzebDod.size()) + " definicji przeb. dod.");
    }
    for (const TANPPrzebRJ& d : PrzebRJ) {
        if (!ContainsInt(SygnObs, d.Sygn)) SygnObs.push_back(d.Sygn);
    }
}
