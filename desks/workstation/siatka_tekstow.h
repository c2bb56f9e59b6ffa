#pragma once
// A grid of texts as a workstation's list shows it: columns by rows, row 0
// the header, and the selection options of its view. The model writes the
// cells; the window that shows the grid draws them and reports clicks. Cells
// outside the grid read empty and are not written. User-interface thread
// only.

#include <cstdint>
#include <string>
#include <vector>

class TSiatkaTekstow {
public:
    int32_t LiczbaKolumn() const { return FKolumny; }
    int32_t LiczbaWierszy() const { return FWiersze; }
    // New size; the cells that fit keep their texts, new ones are empty.
    void UstawRozmiar(int32_t Kolumny, int32_t Wiersze);

    std::string Komorka(int32_t Kolumna, int32_t Wiersz) const;
    void UstawKomorke(int32_t Kolumna, int32_t Wiersz, const std::string& Tekst);
    // Every cell of the row emptied.
    void WyczyscWiersz(int32_t Wiersz);
    // Some cell of the row holds a text.
    bool WierszNiepusty(int32_t Wiersz) const;
    // Row Wiersz takes the texts of row Zrodlo.
    void KopiujWiersz(int32_t Zrodlo, int32_t Wiersz);

    // The view's selection: of ranges of cells, of whole rows, shown also
    // without the focus.
    bool WyborZakresu = true;
    bool WyborWierszy = false;
    bool ZawszeZaznaczenie = false;

private:
    int32_t FKolumny = 0;
    int32_t FWiersze = 0;
    std::vector<std::string> FKomorki;  // row by row
};
