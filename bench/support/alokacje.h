#pragma once
// Allocations counted while a measured part runs: the program's operator new
// counts while Liczenie() is set. Included by one file of a benchmark
// executable only (it replaces the global operators).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace orva_bench {

inline std::atomic<int64_t>& Alokacje()
{
    static std::atomic<int64_t> n{0};
    return n;
}

inline std::atomic<bool>& Liczenie()
{
    static std::atomic<bool> wl{false};
    return wl;
}

inline void* Przydziel(std::size_t n)
{
    if (Liczenie().load(std::memory_order_relaxed)) Alokacje().fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}

}  // namespace orva_bench

void* operator new(std::size_t n) { return orva_bench::Przydziel(n); }
void* operator new[](std::size_t n) { return orva_bench::Przydziel(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
