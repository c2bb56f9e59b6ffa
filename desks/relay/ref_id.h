#pragma once
// TORVAMdRefID, a growable table of integer references addressed by a
// reference kind, an element id and a slot: one model element (a track, a
// set of points) can so drive any number of desk elements (all copies of a
// lamp). Kinds, ids and slots count from 0; every level grows on demand and
// nothing shrinks. Not part of the saved state. User-interface thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/base_obj.h"
#include "core/types.h"

class TORVAMdRefID : public TORVABaseObj {
public:
    // One slot: the stored value and whether the slot holds one.
    struct TWpis {
        int32_t Wartosc = 0;
        bool Uzywany = false;
    };
    // Slots of one element, elements of one kind, kinds.
    using TSloty = std::vector<TWpis>;
    using TElementy = std::vector<TSloty>;

    TORVAMdRefID() = default;

    std::string ClassName() const override { return "TORVAMdRefID"; }

    // Stores wartosc in slot [rodzaj][id][slot], growing the table to reach
    // it and replacing what the slot held; nothing when any of the four is
    // negative.
    void Ustaw(int32_t id, int32_t rodzaj, int32_t slot, int32_t wartosc);
    // lista := the values of the used slots of [rodzaj][id] in slot order;
    // empty when either index is negative or nothing was stored there. A
    // lookup of an element that has no slots yet gives it one free slot (so
    // it may grow the table); lista keeps its capacity, so a caller that
    // reuses it allocates nothing once the table is steady.
    void Pobierz(int32_t id, int32_t rodzaj, TOUArrayOfInteger& lista);
    // Grows the table so that [rodzaj][id] has at least slot + 1 slots, the
    // new levels empty and the new slots free; nothing when any index is
    // negative.
    void Rozszerz(int32_t rodzaj, int32_t id, int32_t slot);

    // The table as it stands (kinds, then ids, then slots).
    const std::vector<TElementy>& Tablica() const { return FTablica; }

private:
    std::vector<TElementy> FTablica;
};
