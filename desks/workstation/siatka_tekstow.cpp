/*
 * Stores a grid of texts row by row in one vector, with a cell at row * columns + column. Reading
 * outside the grid gives an empty string and writing there does nothing; the row operations are
 * built on these two rules.
 */
#include "desks/workstation/siatka_tekstow.h"

void TSiatkaTekstow::UstawRozmiar(int32_t Kolumny, int32_t Wiersze)
{
    if (Kolumny < 0) Kolumny = 0;
    if (Wiersze < 0) Wiersze = 0;
    // A new vector is needed because a changed column count moves the cells: column 1, row 2 is at
    // 7 with 3 columns and at 9 with 4. Cells beyond the new size are dropped.
    std::vector<std::string> nowe(static_cast<std::size_t>(Kolumny) * static_cast<std::size_t>(Wiersze));
    for (int32_t w = 0; w < Wiersze && w < FWiersze; ++w) {
        for (int32_t k = 0; k < Kolumny && k < FKolumny; ++k) {
            std::string& stara = FKomorki[static_cast<std::size_t>(w * FKolumny + k)];
            nowe[static_cast<std::size_t>(w * Kolumny + k)] = std::move(stara);
        }
    }
    FKomorki = std::move(nowe);
    FKolumny = Kolumny;
    FWiersze = Wiersze;
}

std::string TSiatkaTekstow::Komorka(int32_t Kolumna, int32_t Wiersz) const
{
    if (Kolumna < 0 || Kolumna >= FKolumny || Wiersz < 0 || Wiersz >= FWiersze) return std::string();
    return FKomorki[static_cast<std::size_t>(Wiersz * FKolumny + Kolumna)];
}

void TSiatkaTekstow::UstawKomorke(int32_t Kolumna, int32_t Wiersz, const std::string& Tekst)
{
    if (Kolumna < 0 || Kolumna >= FKolumny || Wiersz < 0 || Wiersz >= FWiersze) return;
    FKomorki[static_cast<std::size_t>(Wiersz * FKolumny + Kolumna)] = Tekst;
}

void TSiatkaTekstow::WyczyscWiersz(int32_t Wiersz)
{
    for (int32_t k = 0; k < FKolumny; ++k) UstawKomorke(k, Wiersz, std::string());
}

bool TSiatkaTekstow::WierszNiepusty(int32_t Wiersz) const
{
    for (int32_t k = 0; k < FKolumny; ++k)
        if (!Komorka(k, Wiersz).empty()) return true;
    return false;
}

void TSiatkaTekstow::KopiujWiersz(int32_t Zrodlo, int32_t Wiersz)
{
    // Without the source check, a row outside the grid would read as empty texts and blank the
    // target.
    if (Zrodlo < 0 || Zrodlo >= FWiersze || Wiersz < 0 || Wiersz >= FWiersze) return;
    for (int32_t k = 0; k < FKolumny; ++k) UstawKomorke(k, Wiersz, Komorka(k, Zrodlo));
}
