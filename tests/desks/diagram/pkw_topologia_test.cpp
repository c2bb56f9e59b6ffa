// The topology of small diagrams built in code: every link of every element
// written out as text and compared whole, so a missing link and a link too
// many both show; the crossing tests of polylines and segments.

#include "desks/diagram/pkw.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/desks/diagram/pkw_wspolne.h"

namespace pkw_topologia_test {

using pkw_wspolne::B;
using pkw_wspolne::P;
using pkw_wspolne::S;
using pkw_wspolne::T;
using pkw_wspolne::W;
using pkw_wspolne::Z;

// Joins the numbers with commas: 2 and 4 give "2,4", an empty vector gives an empty string.
// Testing s works as a first-item check because to_string yields at least one character.
std::string Lista(const std::vector<int32_t>& l)
{
    std::string s;
    for (int32_t v : l)
        s += (s.empty() ? "" : ",") + std::to_string(v);
    return s;
}

// Returns a std::string so that the literals around it in Polaczenia can be joined with +, which
// two bare literals could not be.
std::string N(int32_t v)
{
    return std::to_string(v);
}

// Every link of the diagram, one line per element.
std::string Polaczenia(const TPKW& d)
{
    // The kinds come out in the fixed order t, z, w, s, b, p, whatever order they were added in,
    // and a kind with no elements adds nothing. Expected texts must keep this order, because the
    // whole string is compared.
    std::string s;
    for (size_t i = 0; i < d.Tory().size(); ++i) {
        const TPKWTor& t = d.Tory()[i];
        // Each label is followed by the link at the track's first point, then the one at its last.
        // "zwr -1 0" means nothing at the start and set 0 at the end; -1 stands for no link.
        s += "t" + N(int32_t(i)) + ": tor " + N(t.TorPocz) + " " + N(t.TorKon) + " zwr " + N(t.ZwrPocz) + " " +
             N(t.ZwrKon) + " wk " + N(t.WkPocz) + " " + N(t.WkKon) + " sygn " + N(t.SygnPocz) + " " +
             N(t.SygnKon) + " blok " + N(t.BlokPocz) + " " + N(t.BlokKon);
        // Both lists are left out when empty, so kWolny fits a track that has no ends linked and
        // crosses nothing.
        if (!t.ToryPrzec.empty())
            s += " przec " + Lista(t.ToryPrzec);
        if (!t.Przejazdy.empty())
            s += " przej " + Lista(t.Przejazdy);
        s += "\n";
    }
    for (size_t i = 0; i < d.Zwrotnice().size(); ++i) {
        const TPKWZwr& z = d.Zwrotnice()[i];
        // The bare 1 and 2 in the text are labels, not links: "k 2 1 1 2 0" reads as TorK 2, Tor1
        // 1, Tor2 0. The derailer lines below are read the same way.
        s += "z" + N(int32_t(i)) + ": k " + N(z.TorK) + " 1 " + N(z.Tor1) + " 2 " + N(z.Tor2) + " sprz " +
             N(z.Sprz) + "\n";
    }
    for (size_t i = 0; i < d.Wykolejnice().size(); ++i) {
        const TPKWWk& w = d.Wykolejnice()[i];
        s += "w" + N(int32_t(i)) + ": 1 " + N(w.Tor1) + " 2 " + N(w.Tor2) + "\n";
    }
    for (size_t i = 0; i < d.Sygnaly().size(); ++i) {
        const TPKWSygn& g = d.Sygnaly()[i];
        s += "s" + N(int32_t(i)) + ": przed " + N(g.TorPrzed) + " za " + N(g.TorZa) + " para " + N(g.SygnPara) +
             " blok " + N(g.Blok) + " glowny " + N(g.SygnGlowny) + "\n";
    }
    for (size_t i = 0; i < d.Bloki().size(); ++i) {
        const TPKWBlok& b = d.Bloki()[i];
        s += "b" + N(int32_t(i)) + ": tor " + N(b.Tor) + " kier " + N(b.TorKier) + " sygn " + N(b.Sygn) + "\n";
    }
    for (size_t i = 0; i < d.Przejazdy().size(); ++i)
        s += "p" + N(int32_t(i)) + ": tory " + Lista(d.Przejazdy()[i].Tory) + "\n";
    return s;
}

// The line of a track without links, minus its index and newline. Uses wrap it in std::string
// because + cannot join a literal to a const char*; neighbouring literals such as "\n" and "t3"
// have already merged by then.
const char* const kWolny = ": tor -1 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1";

struct TPrzypadek {
    const char* Opis;
    // Receives an empty diagram. An element's index is its position among the added elements of
    // its kind, so inserting or reordering calls renumbers the links in Oczekiwane.
    std::function<void(TPKW&)> Buduj;
    std::string Oczekiwane;
};

std::vector<TPrzypadek> Przypadki()
{
    return {
        {"points with root, two branches and a fourth track left over",
         [](TPKW& d) {
             // Tracks 1 and 2 leave towards (5, 0) and (5, 2) and become the branches; track 0,
             // arriving from the other side, becomes the root. Track 3 also starts at the vertex,
             // but finds no place and no partner.
             Z(d, {0, 0}, {5, 0}, {5, 2});
             T(d, {-10, 0, 0, 0});
             T(d, {0, 0, 10, 0});
             T(d, {0, 0, 5, 2});
             T(d, {0, 0, 0, -5});
         },
         "t0: tor -1 -1 zwr -1 0 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t1: tor -1 -1 zwr 0 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t2: tor -1 -1 zwr 0 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t3" + std::string(kWolny) + "\n"
         "z0: k 0 1 1 2 2 sprz -1\n"},
        {"branches found by direction whatever the track order",
         [](TPKW& d) {
             // The branch towards (3, 3) is track 1, which is drawn towards the vertex and so
             // links by its last point; the branch towards (3, 0) is track 0. The remaining track
             // 2 becomes the root.
             Z(d, {0, 0}, {3, 3}, {3, 0});
             T(d, {0, 0, 10, 0});
             T(d, {10, 10, 0, 0});
             T(d, {0, 0, -10, 0});
         },
         "t0: tor -1 -1 zwr 0 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t1: tor -1 -1 zwr -1 0 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t2: tor -1 -1 zwr 0 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "z0: k 2 1 1 2 0 sprz -1\n"},
        {"coupled points take no root track",
         [](TPKW& d) {
             // Each set names the other in sprz and keeps k at -1. Track 4 touches the same vertex
             // and stays free, where a single set would have taken it as its root.
             Z(d, {0, 0}, {5, 0}, {5, 2});
             Z(d, {0, 0}, {-5, 0}, {-5, -2});
             T(d, {0, 0, 10, 0});
             T(d, {0, 0, 5, 2});
             T(d, {-10, 0, 0, 0});
             T(d, {0, 0, -5, -2});
             T(d, {0, 0, 0, 9});
         },
         "t0: tor -1 -1 zwr 0 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t1: tor -1 -1 zwr 0 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t2: tor -1 -1 zwr -1 1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t3: tor -1 -1 zwr 1 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t4" + std::string(kWolny) + "\n"
         "z0: k -1 1 0 2 1 sprz 1\n"
         "z1: k -1 1 2 2 3 sprz 0\n"},
        {"three sets at one vertex: the first two couple, the third stays single",
         [](TPKW& d) {
             Z(d, {0, 0}, {5, 0}, {5, 2});
             Z(d, {0, 0}, {-5, 0}, {-5, 2});
             Z(d, {0, 0}, {0, 5}, {2, 5});
         },
         "z0: k -1 1 -1 2 -1 sprz 1\n"
         "z1: k -1 1 -1 2 -1 sprz 0\n"
         "z2: k -1 1 -1 2 -1 sprz -1\n"},
        {"a signal between two tracks: ahead and behind, the tracks not joined",
         [](TPKW& d) {
             // The signal points to (1, 0), so track 0 lies ahead and track 1 behind. These two
             // would continue each other in a straight line, but their ends are already taken by
             // the signal, so tor stays -1.
             S(d, 0, {0, 0}, {1, 0});
             T(d, {0, 0, 10, 0});
             T(d, {-10, 0, 0, 0});
             T(d, {0, 0, 0, 5});
         },
         "t0: tor -1 -1 zwr -1 -1 wk -1 -1 sygn 0 -1 blok -1 -1\n"
         "t1: tor -1 -1 zwr -1 -1 wk -1 -1 sygn -1 0 blok -1 -1\n"
         "t2" + std::string(kWolny) + "\n"
         "s0: przed 0 za 1 para -1 blok -1 glowny -1\n"},
        {"paired signals, and a type 4 signal (the last) under a main signal",
         [](TPKW& d) {
             // Signals 0 and 1 point opposite ways and pair up. Each then links just the track
             // behind it: track 1 for signal 0, track 0 for signal 1, and przed stays -1 for both.
             S(d, 1, {0, 0}, {1, 0});
             S(d, 0, {0, 0}, {-1, 0});
             S(d, 4, {0, 0}, {1, 0});
             T(d, {0, 0, 10, 0});
             T(d, {-10, 0, 0, 0});
         },
         "t0: tor -1 -1 zwr -1 -1 wk -1 -1 sygn 1 -1 blok -1 -1\n"
         "t1: tor -1 -1 zwr -1 -1 wk -1 -1 sygn -1 0 blok -1 -1\n"
         "s0: przed -1 za 1 para 1 blok -1 glowny -1\n"
         "s1: przed -1 za 0 para 0 blok -1 glowny -1\n"
         "s2: przed -1 za -1 para -1 blok -1 glowny 0\n"},
        {"of two main signals at the same points the higher index wins",
         [](TPKW& d) {
             // Signals 1 and 2 pair although they point the same way, so pairing does not depend
             // on opposite directions. Signal 0, of type 2, takes 2 rather than 1 as its main
             // signal; signal 3, of type 3, gets no link.
             S(d, 2, {0, 0}, {0, 1});
             S(d, 0, {0, 0}, {0, 1});
             S(d, 1, {0, 0}, {0, 1});
             S(d, 3, {0, 0}, {0, 1});
         },
         "s0: przed -1 za -1 para -1 blok -1 glowny 2\n"
         "s1: przed -1 za -1 para 2 blok -1 glowny -1\n"
         "s2: przed -1 za -1 para 1 blok -1 glowny -1\n"
         "s3: przed -1 za -1 para -1 blok -1 glowny -1\n"},
        {"a signal with its block indicator; the block faces a track",
         [](TPKW& d) {
             // The track on the block's side, track 0, links to the block and not to the signal,
             // which is why za is -1 here. Signal and block name each other.
             S(d, 0, {0, 0}, {-1, 0});
             B(d, {0, 0}, {1, 0});
             T(d, {0, 0, 10, 0});
             T(d, {-10, 0, 0, 0});
         },
         "t0: tor -1 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok 0 -1\n"
         "t1: tor -1 -1 zwr -1 -1 wk -1 -1 sygn -1 0 blok -1 -1\n"
         "s0: przed 1 za -1 para -1 blok 0 glowny -1\n"
         "b0: tor -1 kier 0 sygn 0\n"},
        {"a derailer: first track by direction, second any, a third left over",
         [](TPKW& d) {
             // Track 1 lies in the direction of (1, 0) and becomes Tor1. Tracks 0 and 2 both
             // remain for Tor2, and the lower index gets it.
             W(d, {0, 0}, {1, 0});
             T(d, {-10, 0, 0, 0});
             T(d, {0, 0, 10, 0});
             T(d, {0, 0, 0, 10});
         },
         "t0: tor -1 -1 zwr -1 -1 wk -1 0 sygn -1 -1 blok -1 -1\n"
         "t1: tor -1 -1 zwr -1 -1 wk 0 -1 sygn -1 -1 blok -1 -1\n"
         "t2" + std::string(kWolny) + "\n"
         "w0: 1 1 2 0\n"},
        {"blocks by direction and without",
         [](TPKW& d) {
             // Block 0 has track 1 in its direction and track 0 on the other side. Track 2 leaves
             // block 1 at a right angle to its direction, so it goes to tor and kier stays -1.
             B(d, {0, 0}, {1, 0});
             B(d, {20, 0}, {21, 0});
             T(d, {-10, 0, 0, 0});
             T(d, {0, 0, 10, 0});
             T(d, {20, 0, 20, 5});
         },
         "t0: tor -1 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 0\n"
         "t1: tor -1 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok 0 -1\n"
         "t2: tor -1 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok 1 -1\n"
         "b0: tor 0 kier 1 sygn -1\n"
         "b1: tor 2 kier -1 sygn -1\n"},
        {"points before signals at one track end",
         [](TPKW& d) {
             // The signal is added first and points straight along the track, yet the points get
             // the track's start: the kind of element decides, not the order of adding.
             S(d, 0, {0, 0}, {1, 0});
             Z(d, {0, 0}, {5, 0}, {5, 2});
             T(d, {0, 0, 10, 0});
         },
         "t0: tor -1 -1 zwr 0 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "z0: k -1 1 0 2 -1 sprz -1\n"
         "s0: przed -1 za -1 para -1 blok -1 glowny -1\n"},
        {"three tracks at one point: the straightest continuation",
         [](TPKW& d) {
             T(d, {-10, 0, 0, 0});
             T(d, {0, 0, 10, 1});
             T(d, {0, 0, 10, 0});
         },
         "t0: tor -1 2 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t1" + std::string(kWolny) + "\n"
         "t2: tor 0 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"},
        {"equal deviations: the lower index",
         [](TPKW& d) {
             T(d, {-10, 0, 0, 0});
             T(d, {0, 0, 10, 1});
             T(d, {0, 0, 10, -1});
         },
         "t0: tor -1 1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t1: tor 0 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t2" + std::string(kWolny) + "\n"},
        {"end to end, end to start and start to start",
         [](TPKW& d) {
             // At (0, 0) two starts meet, at (10, 0) two ends, at (20, 0) two starts again. The
             // link goes into the field of the touching end on both sides, so track 0 reads "2 1"
             // and track 1 reads "3 0".
             T(d, {0, 0, 10, 0});
             T(d, {20, 0, 10, 0});
             T(d, {0, 0, -10, 0, -20, 5});
             T(d, {20, 0, 30, 0});
         },
         "t0: tor 2 1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t1: tor 3 0 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t2: tor 0 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t3: tor 1 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"},
        {"a second pair of tracks at the same point links among those left",
         [](TPKW& d) {
             // Tracks 0 and 2 are in line and link first. Tracks 1 and 3 then link although they
             // bend by about 63 degrees from straight, so a sharp bend alone does not keep two
             // leftover tracks apart.
             T(d, {-10, 0, 0, 0});
             T(d, {0, 0, 10, 5});
             T(d, {0, 0, 10, 0});
             T(d, {0, 0, 0, -10});
         },
         "t0: tor -1 2 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t1: tor 3 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t2: tor 0 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "t3: tor 1 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"},
        {"crossing tracks: not at shared ends, not collinear, not type 7; touching counts",
         [](TPKW& d) {
             // Tracks 0 and 1 cross at (5, 5), where track 3 of type 7 also passes without being
             // listed. Tracks 2 and 4 overlap from x = 15 to 20 but are collinear. Track 5 merely
             // touches both at (17, 10), which is enough.
             T(d, {0, 0, 10, 10});
             T(d, {0, 10, 10, 0});
             T(d, {10, 10, 20, 10});
             T(d, {0, 5, 10, 5}, 7);
             T(d, {15, 10, 25, 10});
             T(d, {17, 20, 17, 10});
         },
         "t0: tor -1 2 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1 przec 1\n"
         "t1: tor -1 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1 przec 0\n"
         "t2: tor 0 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1 przec 5\n"
         "t3" + std::string(kWolny) + "\n"
         "t4: tor -1 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1 przec 5\n"
         "t5: tor -1 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1 przec 2,4\n"},
        {"tracks across a crossing's area, type 7 left out, the outline not closed",
         [](TPKW& d) {
             // Track 0 cuts the side x = 5 at (5, 0). Track 2 would meet just the closing side
             // from (8, 2) back to (5, -2), at x = 5.75, and that side does not exist.
             P(d, {5, -2, 5, 2, 8, 2});
             T(d, {0, 0, 10, 0});
             T(d, {0, 1, 10, 1}, 7);
             T(d, {5.5f, -1, 8, -1});
         },
         "t0: tor -1 -1 zwr -1 -1 wk -1 -1 sygn -1 -1 blok -1 -1 przej 0\n"
         "t1" + std::string(kWolny) + "\n"
         "t2" + std::string(kWolny) + "\n"
         "p0: tory 0\n"},
        {"a track with one point takes part in nothing",
         [](TPKW& d) {
             // Track 0 lies exactly on the vertex, yet k stays -1.
             Z(d, {0, 0}, {5, 0}, {5, 2});
             T(d, {0, 0});
             T(d, {0, 0, 10, 0});
         },
         "t0" + std::string(kWolny) + "\n"
         "t1: tor -1 -1 zwr 0 -1 wk -1 -1 sygn -1 -1 blok -1 -1\n"
         "z0: k -1 1 1 2 -1 sprz -1\n"},
    };
}

TEST(PKWTopologia, TablicaSchematow)
{
    for (const TPrzypadek& p : Przypadki()) {
        // All rows fail on the same source line, so the trace is what names the case in the
        // output.
        SCOPED_TRACE(p.Opis);
        TPKW d;
        p.Buduj(d);
        d.BudujTopologie();
        EXPECT_EQ(Polaczenia(d), p.Oczekiwane);
        // A second run starts from scratch and gives the same links.
        d.BudujTopologie();
        EXPECT_EQ(Polaczenia(d), p.Oczekiwane);
    }
}

TEST(PKWTopologia, PartiaZmianWstrzymujeIZamykaRaz)
{
    TPKW d;
    S(d, 0, {0, 0}, {1, 0});
    T(d, {0, 0, 10, 0});
    d.RozpocznijZmiany();
    d.BudujTopologie();
    // The signal and track were added before the batch, so -1 shows that the call above was held
    // back; ending the batch is what links them.
    EXPECT_EQ(d.TorDane(0).SygnPocz, -1);
    d.ZakonczZmiany();
    EXPECT_EQ(d.TorDane(0).SygnPocz, 0);

    // Inside a batch the links keep the last run's values, also for added
    // elements.
    d.RozpocznijZmiany();
    // This track ends at the signal, on the side away from (1, 0), so it belongs in TorZa once the
    // links are rebuilt.
    T(d, {-10, 0, 0, 0});
    d.BudujTopologie();
    // Still 0, so a held call does not clear earlier links either.
    EXPECT_EQ(d.SygnDane(0).TorPrzed, 0);
    EXPECT_EQ(d.SygnDane(0).TorZa, -1);
    d.ZakonczZmiany();
    EXPECT_EQ(d.SygnDane(0).TorZa, 1);
}

struct TOdcinki {
    const char* Opis;
    // Four numbers per segment, x and y of one end and then of the other; the first segment fills
    // w[0] to w[3].
    float w[8];
    bool Wynik;
};

TEST(PKWTopologia, OdcinkiPrzecinaja)
{
    // Hides the function of the same name inside this test. A segment under 0.01 in both
    // coordinates crosses nothing, even when it lies on the other one; under 0.01 in x alone it
    // counts as vertical. The last pair lies on lines that meet at (1.5, 1.5), beyond both
    // segments.
    const TOdcinki Przypadki[] = {
        {"an X", {0, 0, 10, 10, 0, 10, 10, 0}, true},
        {"vertical across horizontal", {5, -5, 5, 5, 0, 0, 10, 0}, true},
        {"touching at an end, bounds included", {0, 0, 10, 0, 10, -5, 10, 5}, true},
        {"T on the inside of a segment", {0, 0, 10, 0, 4, 0, 4, 6}, true},
        {"short of each other", {0, 0, 4, 0, 5, -5, 5, 5}, false},
        {"parallel", {0, 0, 10, 0, 0, 1, 10, 1}, false},
        {"collinear and overlapping", {0, 0, 10, 0, 5, 0, 15, 0}, false},
        {"first segment shorter than 0.01 in both coordinates", {5, 0, 5.005f, 0.005f, 0, 0, 10, 0}, false},
        {"second segment degenerate", {0, 0, 10, 0, 5, 0, 5, 0.009f}, false},
        {"nearly vertical counts as vertical", {5, -5, 5.009f, 5, 0, 0, 10, 0}, true},
        {"diagonals meeting beyond their ends", {0, 0, 1, 1, 3, 0, 2, 1}, false},
    };
    for (const TOdcinki& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        EXPECT_EQ(TPKW::OdcinkiPrzecinaja(p.w[0], p.w[1], p.w[2], p.w[3], p.w[4], p.w[5], p.w[6], p.w[7]),
                  p.Wynik);
        // The order of the two segments does not matter.
        EXPECT_EQ(TPKW::OdcinkiPrzecinaja(p.w[4], p.w[5], p.w[6], p.w[7], p.w[0], p.w[1], p.w[2], p.w[3]),
                  p.Wynik);
    }
}

TEST(PKWTopologia, LiniePrzecinaja)
{
    struct TLinie {
        const char* Opis;
        TPKWLinia A;
        TPKWLinia B;
        bool Wynik;
    };
    // In the third row B ends at (10, 5), on A's second segment, but the common first point (0, 0)
    // already rules a crossing out. Only first and last points do this: the shared inner point (5,
    // 5) counts. In the last row a closing side from (10, 10) to (0, 0) would touch B at (5, 5).
    const TLinie Przypadki[] = {
        {"one point is no line", {{0, 0}}, {{0, -1}, {0, 1}}, false},
        {"segments crossing", {{-1, 0}, {1, 0}}, {{0, -1}, {0, 1}}, true},
        {"a shared end wins over a crossing elsewhere",
         {{0, 0}, {10, 10}, {10, 0}},
         {{0, 0}, {10, 5}},
         false},
        {"last point of A at first point of B", {{0, 0}, {5, 0}}, {{5, 0}, {5, 5}}, false},
        {"inner points coinciding", {{0, 0}, {5, 5}, {10, 0}}, {{0, 10}, {5, 5}, {10, 10}}, true},
        {"the outline is not closed: no segment from last to first",
         {{0, 0}, {10, 0}, {10, 10}},
         {{5, 5}, {5, 12}},
         false},
    };
    for (const TLinie& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        EXPECT_EQ(TPKW::LiniePrzecinaja(p.A, p.B), p.Wynik);
    }
}

}  // namespace pkw_topologia_test
