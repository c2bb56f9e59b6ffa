/*
 * Turns the track lists of the posts into text and back, and places their rows for the diagram.
 * RJWczytajTory cuts the lines into blocks, one per post, and hands each block to ToryZTekstu;
 * RJZapiszTory builds the same blocks from ToryDoTekstu. Both directions rely on one order of nine
 * fields, so a field moved in one must move in the other. Nothing is kept between calls.
 */
#include "editor/tod_pliki.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/text_pl.h"

namespace {

// A whole decimal number: an optional sign and digits, within 32 bits.
bool Liczba(const std::string& Tekst, int32_t& Wartosc)
{
    std::size_t i = Tekst.size() > 0 && (Tekst[0] == '-' || Tekst[0] == '+') ? 1 : 0;
    if (i == Tekst.size()) return false;
    int64_t v = 0;
    for (; i < Tekst.size(); ++i) {
        if (Tekst[i] < '0' || Tekst[i] > '9') return false;
        v = v * 10 + (Tekst[i] - '0');
        // Tested after each digit, so v cannot overflow 64 bits. The sign comes later, so
        // -2147483648 is refused as well and the range is symmetric.
        if (v > std::numeric_limits<int32_t>::max()) return false;
    }
    Wartosc = static_cast<int32_t>(Tekst[0] == '-' ? -v : v);
    return true;
}

int32_t LiczbaLub(const std::string& Tekst, int32_t Domyslna)
{
    int32_t v = 0;
    return Liczba(Tekst, v) ? v : Domyslna;
}

}  // namespace

std::string ToryDoTekstu(const TTODArrOfTrack& Tory)
{
    std::string w;
    for (const TTODTrack& t : Tory) {
        const auto nieujemna = [](int32_t v) { return v >= 0 ? std::to_string(v) : std::string(); };
        // A row read as a 32-bit number may round to +-2^31 as a float; it
        // is written within what the reader takes back.
        const double granica = std::numeric_limits<int32_t>::max();
        const double wiersz = std::clamp<double>(std::nearbyint(t.Row), -granica, granica);
        w += t.Track + "\t" + std::to_string(static_cast<int32_t>(wiersz)) + "\t" +
             nieujemna(t.EntryRouteMin) + "\t" + nieujemna(t.ExitRouteMin) + "\t" + t.NeighbourPoint + "\t" +
             (t.Arrivals ? "1" : "") + "\t" + (t.Departures ? "1" : "") + "\t" +
             (t.NextBlockMin > 0 ? std::to_string(t.NextBlockMin) : std::string()) + "\t" + t.Line + "\r\n";
    }
    return w;
}

TTODArrOfTrack ToryZTekstu(const std::string& Tekst)
{
    TTODArrOfTrack tory;
    for (const std::string& linia : SplitStr(Tekst, "\r\n", false)) {
        const TOUArrayOfString p = SplitStr(linia, "\t", false);
        if (p.size() < 9) continue;
        TTODTrack t;
        // Counts accepted rows, so a skipped line leaves no gap in the indexes.
        t.Index = static_cast<int32_t>(tory.size());
        t.Track = p[0];
        t.Row = static_cast<float>(LiczbaLub(p[1], 0));
        t.EntryRouteMin = LiczbaLub(p[2], -1);
        t.ExitRouteMin = LiczbaLub(p[3], -1);
        t.NeighbourPoint = p[4];
        t.Arrivals = p[5] == "1";
        t.Departures = p[6] == "1";
        t.NextBlockMin = LiczbaLub(p[7], 0);
        t.Line = p[8];
        tory.push_back(std::move(t));
    }
    return tory;
}

TTODArrOfPost RJWczytajTory(const TOUArrayOfString& Linie)
{
    TTODArrOfPost posty;
    std::string czeka;
    bool odrzucony = false;
    // Without a post the lines stay in czeka, which is how those ahead of the first post line
    // reach it.
    const auto przenies = [&posty, &czeka] {
        if (!czeka.empty() && !posty.empty()) {
            posty.back().Tracks = ToryZTekstu(czeka);
            czeka.clear();
        }
    };
    TOUArrayOfString linie = Linie;
    // An added empty line closes the last block when the file does not end with one.
    linie.emplace_back();
    for (const std::string& l : linie) {
        if (l.rfind("post\t", 0) == 0) {
            // Must come before the push below, or the gathered lines would go to the new post.
            przenies();
            const TOUArrayOfString p = SplitStr(l, "\t", false);
            odrzucony = p.size() != 3;
            // The file has the short name first, the record the full name.
            if (!odrzucony) posty.push_back({p[2], p[1], {}});
        } else if (l.empty()) {
            przenies();
        } else if (!odrzucony) {
            czeka += l + "\r\n";
        }
    }
    return posty;
}

std::string RJZapiszTory(const TTODArrOfPost& Posty)
{
    std::string w;
    // Track lines end with CR LF already, so the last one here makes the empty line that closes
    // the block.
    for (const TTODPost& p : Posty) w += "post\t" + p.Abbrev + "\t" + p.Name + "\r\n" + ToryDoTekstu(p.Tracks) + "\r\n";
    return w;
}

TTODArrOfTrack RJSkalujTory(const TTODArrOfTrack& Tory)
{
    TTODArrOfTrack w = Tory;
    if (w.empty()) return w;
    // The rounded rows in doubles: a row read near the 32-bit limit neither
    // overflows the sum nor leaves the integers when rounded.
    double lo = std::numeric_limits<double>::max();
    double hi = std::numeric_limits<double>::lowest();
    for (const TTODTrack& t : w) {
        const double r = std::nearbyint(t.Row);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    // Rows 1 to 4 give c = 5 and positions 0.2 to 0.8, with equal margins at both ends. Rows 0 and
    // 1 sum to 1, so c = 1 and they stay 0 and 1. The limit also rules out division by zero.
    const double c = lo + hi < 2 ? 1.0 : lo + hi;
    for (TTODTrack& t : w) t.Row = static_cast<float>(t.Row / c);
    return w;
}
