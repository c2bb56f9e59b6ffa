// A library preloaded into the program to time its first painted window: it
// prints, once, the wall time from the process's start to the first flush of
// a window's backing store (QBackingStore::flush), then passes every flush
// on. Not part of the build; see bench/README.md:
//
//     g++ -O2 -shared -fPIC bench/support/pierwsze_malowanie.cpp -o /tmp/pierwsze_malowanie.so -ldl
//     cd build-rel/data
//     QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null LD_PRELOAD=/tmp/pierwsze_malowanie.so ./ORVA-KT -p Jarzebin_E

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

class QRegion;
class QWindow;
class QPoint;

namespace {

double Teraz()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The process's start on the clock of Teraz: its start time in /proc (clock
// ticks since boot, field 22 of stat) against the time since boot now.
double StartProcesu()
{
    unsigned long long start = 0;
    if (std::FILE* f = std::fopen("/proc/self/stat", "r")) {
        char bufor[4096];
        const std::size_t n = std::fread(bufor, 1, sizeof bufor - 1, f);
        std::fclose(f);
        bufor[n] = 0;
        // The fields after the program's name, which ends at the last ')'.
        const char* p = std::strrchr(bufor, ')');
        if (p != nullptr) {
            p += 2;
            for (int pole = 3; pole < 22 && *p != 0; ++p)
                if (*p == ' ') ++pole;
            start = std::strtoull(p, nullptr, 10);
        }
    }
    timespec b{};
    clock_gettime(CLOCK_BOOTTIME, &b);
    const double odBootu = static_cast<double>(b.tv_sec) + static_cast<double>(b.tv_nsec) * 1e-9;
    return Teraz() - (odBootu - static_cast<double>(start) / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

double gStart = 0.0;
bool gByl = false;

__attribute__((constructor)) void Poczatek() { gStart = StartProcesu(); }

}  // namespace

// QBackingStore::flush(const QRegion&, QWindow*, const QPoint&)
extern "C" void _ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint(void* Ten, const QRegion& Obszar,
                                                                     QWindow* Okno, const QPoint& Przesuniecie)
{
    using TFlush = void (*)(void*, const QRegion&, QWindow*, const QPoint&);
    static const auto wlasciwy =
        reinterpret_cast<TFlush>(dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    if (!gByl) {
        gByl = true;
        std::fprintf(stderr, "pierwsze malowanie okna: %.3f s po starcie\n", Teraz() - gStart);
    }
    wlasciwy(Ten, Obszar, Okno, Przesuniecie);
}
