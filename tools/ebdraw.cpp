// ebdraw: synthesises the sounds of the EB workstations' device archive
// "eb3.ors" at build time.
//
//   ebdraw <folder>   the looping alarm.wav: a second holding two short
//                     beeps of 880 Hz with soft edges, then silence
//
// Nothing here is a file to edit by hand.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "tools/narzedzia.h"

namespace {

constexpr const char* kNarzedzie = "ebdraw";
constexpr int kProbkowanie = 22050;

// Two beeps of 880 Hz, 200 ms each, 100 ms apart, in a second; each starts
// and ends over 5 ms so that the loop does not click.
std::vector<int16_t> Alarm()
{
    std::vector<int16_t> w(kProbkowanie, 0);
    const int dlugosc = kProbkowanie / 5, brzeg = kProbkowanie / 200;
    for (const int poczatek : {0, kProbkowanie * 3 / 10}) {
        for (int k = 0; k < dlugosc; ++k) {
            const double obwiednia = std::min({1.0, static_cast<double>(k) / brzeg,
                                               static_cast<double>(dlugosc - k) / brzeg});
            const double v = 0.6 * obwiednia * std::sin(2 * std::numbers::pi * 880.0 * k / kProbkowanie);
            w[static_cast<std::size_t>(poczatek + k)] = static_cast<int16_t>(std::lround(v * 30000));
        }
    }
    return w;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ebdraw <folder>\n");
        return 2;
    }
    return ZapiszWav(std::string(argv[1]) + "/alarm.wav", Alarm(), kProbkowanie, kNarzedzie) ? 0 : 1;
}
