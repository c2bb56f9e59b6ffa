// The saved records of the composite blocks: link flags first, then the
// parts in their order; a record reads back byte for byte, and a short one
// reads false.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/blc_blocks.h"
#include "field/eac_lines.h"
#include "field/eap_blocks.h"
#include "tests/field/support/block_support.h"

namespace block_records_test {

namespace {

// Takes composite blocks through one saved-record check driven by a table. A case builds a block
// in a non-basic state, can make a blank one of the same type, and gives the expected size,
// leading link flags and last part. The single test saves the prepared block, checks that layout,
// loads the bytes into a blank block and saves again, then tries a cut and an empty record. Rekord
// and Wczytaj do the saving and loading, so the loop needs only the TBLUrzadzenie base.
struct PrzypadekRekordu {
    std::string Nazwa;
    // A block stepped into a state other than the basic one, with a fault
    // on its first link where it has links.
    std::function<std::unique_ptr<TBLUrzadzenie>()> Przygotuj;
    // Must make the same concrete type as Przygotuj, because the record of one is read into the
    // other.
    std::function<std::unique_ptr<TBLUrzadzenie>()> Nowy;
    size_t Rozmiar;
    std::vector<uint8_t> Lacza;  // the leading link flags
    // The record of the block's last part (its post), empty when none.
    std::function<std::vector<uint8_t>(const TBLUrzadzenie&)> Ostatni;
};

template <class T>
std::unique_ptr<TBLUrzadzenie> Nowy()
{
    return std::make_unique<T>();
}

// Sizes are written as sums of the parts: 2 + 4 * 81 for TBLCOds is two link flags and four
// 81-byte ends, 326 bytes.
std::vector<PrzypadekRekordu> Przypadki()
{
    // An empty result makes the tail comparison in the loop compare two empty ranges.
    const auto bezPostu = [](const TBLUrzadzenie&) { return std::vector<uint8_t>{}; };
    return {
        {"TBLCO",
         [] {
             auto b = std::make_unique<TBLCO>();
             b->OnTxLinia3 = [](TBLUrzadzenie*, uint16_t) {};
             b->Krok(1000);
             b->OdbierzKod(3, 5);
             b->Krok(1000);
             return std::unique_ptr<TBLUrzadzenie>(std::move(b));
         },
         Nowy<TBLCO>, 2 * 81, {}, bezPostu},
        {"TBLC",
         [] {
             auto b = std::make_unique<TBLC>();
             // This step gives end 1 the permission that Poz then starts to hand over.
             b->Krok(1000);
             b->Poz(1, false);
             b->Krok(1000);
             // A faulty link is saved as 0, a working one as 1.
             b->UstawUsterke();
             return std::unique_ptr<TBLUrzadzenie>(std::move(b));
         },
         Nowy<TBLC>, 1 + 2 * 81, {0}, bezPostu},
        {"TBLCOds",
         [] {
             auto b = std::make_unique<TBLCOds>();
             b->Krok(1000);
             b->Poz(1, false);
             b->Krok(1000);
             // Only the first of the two links gets the fault, hence the flags 0, 1.
             b->UstawUsterke1();
             return std::unique_ptr<TBLUrzadzenie>(std::move(b));
         },
         Nowy<TBLCOds>, 2 + 4 * 81, {0, 1},
         [](const TBLUrzadzenie& u) { return Rekord(static_cast<const TBLCOds&>(u).Post()); }},
        {"TEapO",
         [] {
             auto b = std::make_unique<TEapO>();
             b->OdbierzKod(3, 2);
             b->Krok(1000, 1000);
             return std::unique_ptr<TBLUrzadzenie>(std::move(b));
         },
         Nowy<TEapO>, 2 * 101, {}, bezPostu},
        {"TEap",
         [] {
             auto b = std::make_unique<TEap>();
             b->Wbl(1, false);
             b->Krok(1000, 1000);
             b->UstawUsterke();
             return std::unique_ptr<TBLUrzadzenie>(std::move(b));
         },
         Nowy<TEap>, 1 + 2 * 101, {0}, bezPostu},
        {"TEapOds",
         [] {
             auto b = std::make_unique<TEapOds>();
             b->Wbl(1, false);
             b->Krok(1000, 1000);
             b->Krok(1000, 1000);
             b->UstawUsterke1();
             return std::unique_ptr<TBLUrzadzenie>(std::move(b));
         },
         Nowy<TEapOds>, 2 + 4 * 101, {0, 1},
         [](const TBLUrzadzenie& u) { return Rekord(static_cast<const TEapOds&>(u).Post()); }},
        // Links first (one byte per section), then the end(s) and the points;
        // a line seen from here ends with what crosses the boundary.
        {"TEacP",
         [] {
             auto b = std::make_unique<TEacP>();
             for (int32_t k = 0; k < 4; ++k) b->UstawOdcinek(k, true);
             b->Krok(500, 500);
             b->OdbierzKod(36);
             // Links count from 0 here, so a fault on 1 clears the second flag.
             b->UstawUsterke(1);
             return std::unique_ptr<TBLUrzadzenie>(std::move(b));
         },
         Nowy<TEacP>, 4 + (89 + 4) + 3 * 120 + 16, {1, 0, 1, 1},
         [](const TBLUrzadzenie& u) {
             auto r = Rekord(u);
             return std::vector<uint8_t>(r.end() - 16, r.end());
         }},
        {"TEac",
         [] {
             auto b = std::make_unique<TEac>();
             b->Krok(500, 500);
             b->Wbl(2, false);
             b->Krok(500, 500);
             // Link 2 is the last of three; the whole record is 3 + 184 + 240 = 427 bytes.
             b->UstawUsterke(2);
             return std::unique_ptr<TBLUrzadzenie>(std::move(b));
         },
         Nowy<TEac>, 3 + 2 * (89 + 3) + 2 * 120, {1, 1, 0},
         [](const TBLUrzadzenie& u) { return Rekord(static_cast<const TEac&>(u).Punkt(1)); }},
    };
}

TEST(BlockRecordsTest, CompositesWriteTheirPartsInOrderAndReadThemBack)
{
    for (const auto& p : Przypadki()) {
        SCOPED_TRACE(p.Nazwa);
        const auto blok = p.Przygotuj();
        const auto bajty = Rekord(*blok);
        // Must hold before going on, as the iterator ranges below could run outside a shorter
        // record.
        ASSERT_EQ(bajty.size(), p.Rozmiar);
        EXPECT_EQ(std::vector<uint8_t>(bajty.begin(), bajty.begin() + p.Lacza.size()), p.Lacza);
        const auto ostatni = p.Ostatni(*blok);
        EXPECT_EQ(std::vector<uint8_t>(bajty.end() - ostatni.size(), bajty.end()), ostatni);
        // The prepared state has to differ from a blank block; otherwise the read-back below would
        // pass even if Wczytaj changed nothing.
        EXPECT_NE(Rekord(*p.Nowy()), bajty);

        const auto wczytany = p.Nowy();
        ASSERT_TRUE(Wczytaj(*wczytany, bajty));
        EXPECT_EQ(Rekord(*wczytany), bajty);

        // One missing byte at the very end has to be noticed, for TEacP 472 bytes where 473 are
        // needed.
        EXPECT_FALSE(Wczytaj(*p.Nowy(), std::vector<uint8_t>(bajty.begin(), bajty.end() - 1)));
        EXPECT_FALSE(Wczytaj(*p.Nowy(), {}));
    }
}

}  // namespace

}  // namespace block_records_test
