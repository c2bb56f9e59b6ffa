// The panel window base: the panels with their graphics, the row layout and
// the window size for a number of columns.

#include "crossings/panels/pmbaz.h"

#include <algorithm>

#include "core/resources.h"
#include "core/types.h"

TPMPlatforma& PMPlatforma()
{
    static TPMPlatforma platforma;
    return platforma;
}

TPMBaz::TPMBaz()
    : Kolor(ColorToRGB(clBtnFace))
{
    const TPMPlatforma& platforma = PMPlatforma();
    if (platforma.Okno) FOkno = platforma.Okno(*this);
}

const TMNBazPSkala* TPMBaz::SkalaPanelu(float s) { return s == 0.75f ? nullptr : SkalaPulpitu(s); }

void TPMBaz::UstawSkale(float NowaSkala)
{
    if (SkalaPanelu(NowaSkala) == nullptr) return;
    if (NrWczytywany == -1) Skala = NowaSkala;
    for (int32_t i = 0; i < LiczbaPulpitow(); ++i) {
        if (NrWczytywany == -1 || NrWczytywany == i) BudujPulpit(i);
    }
    Rozmiesc();
}

void TPMBaz::BudujOstatni()
{
    NrWczytywany = LiczbaPulpitow() - 1;
    UstawSkale(Skala);
    NrWczytywany = -1;
}

void TPMBaz::SprawdzArchiwum(const std::string& Plik, const std::string& Przedrostek)
{
    if (OUFindFile(Plik).empty()) throw EORVAError("Brak pliku " + Plik);
    if (!OUORSValidSigFrom(Plik) || OUORSReadSigFrom(Plik).rfind(Przedrostek, 0) != 0)
        throw EORVAError("Niepoprawny plik " + Plik);
}

TPMBaz::~TPMBaz()
{
    // The window goes first: it shows the panels; then the graphics, which
    // detach from their panels.
    FOkno.reset();
    FGrafiki.clear();
}

void TPMBaz::OdswiezOkno()
{
    if (FOkno) FOkno->Odswiez();
}

void TPMBaz::UstawRozmiarOkna(int32_t Szer, int32_t Wys)
{
    FSzer = Szer;
    FWys = Wys;
    Rozmiesc();
}

TPulpit& TPMBaz::NowyPulpit()
{
    FPulpity.push_back(std::make_unique<TPulpit>());
    TPulpit& p = *FPulpity.back();
    const TPMPlatforma& platforma = PMPlatforma();
    FGrafiki.push_back(platforma.Grafika ? platforma.Grafika(p) : nullptr);
    FPolozenia.push_back({});
    if (FOkno) FOkno->DodanoPulpit(LiczbaPulpitow() - 1);
    return p;
}

// Panels go left to right and start a new row where the next would pass the
// right margin, unless it is the first of its row (a panel wider than the
// window stands alone); the block is then placed by the alignments.
void TPMBaz::Rozmiesc()
{
    int32_t r = 0;
    for (const auto& p : FPulpity) r = std::max(r, p->Wysokosc());
    int32_t x = 0;
    int32_t y = 0;
    int32_t e = 0;
    std::vector<TPMPunkt> miejsca;
    miejsca.reserve(FPulpity.size());
    for (const auto& p : FPulpity) {
        if (x > 0 && FSzer - 2 * MargX < x + p->Szerokosc()) {
            x = 0;
            y += r + OdstY;
        }
        miejsca.push_back({x, y});
        e = std::max(e, x + p->Szerokosc());
        x += p->Szerokosc() + OdstX;
    }
    const int32_t x0 = WyrX == -1 ? MargX : WyrX == 1 ? FSzer - MargX - e : (FSzer - e) / 2;
    const int32_t y0 = WyrY == -1 ? MargY : WyrY == 1 ? FWys - MargY - y - r : (FWys - y - r) / 2;
    for (std::size_t i = 0; i < miejsca.size(); ++i) FPolozenia[i] = {x0 + miejsca[i].X, y0 + miejsca[i].Y};
    OdswiezOkno();
}

void TPMBaz::UstawUklad(int32_t margX, int32_t margY, int32_t odstX, int32_t odstY, int32_t wyrX, int32_t wyrY)
{
    MargX = margX;
    MargY = margY;
    OdstX = odstX;
    OdstY = odstY;
    WyrX = wyrX;
    WyrY = wyrY;
    Rozmiesc();
}

void TPMBaz::ObliczRozmiar(int32_t Kolumny, int32_t& Szer, int32_t& Wys) const
{
    const int32_t kolumny = std::max(Kolumny, 1);
    int32_t r = 0;
    for (const auto& p : FPulpity) r = std::max(r, p->Wysokosc());
    int32_t x = 0;
    int32_t y = 0;
    int32_t e = 0;
    for (std::size_t i = 0; i < FPulpity.size(); ++i) {
        if (x > 0 && i % static_cast<std::size_t>(kolumny) == 0) {
            x = 0;
            y += r + OdstY;
        }
        e = std::max(e, x + FPulpity[i]->Szerokosc());
        x += FPulpity[i]->Szerokosc() + OdstX;
    }
    Szer = e + 2 * MargX;
    Wys = y + r + 2 * MargY;
}

void TPMBaz::RysujRamke(int32_t i, TColor KolorRamki)
{
    if (i < 0 || i >= LiczbaPulpitow()) return;
    if (TPMGrafika* g = Grafika(i)) g->RysujRamke(KolorRamki, 0);
}
