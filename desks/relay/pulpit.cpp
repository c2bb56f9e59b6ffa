// The desk control's set-up, metrics, positions, shown looks, blink phases
// and name lookups.
#include "desks/relay/pulpit.h"

#include <cmath>

#include "core/utils.h"

namespace {

// The graphics of a desk that has none: every drawing call is dropped.
TPulpitGrafika& BrakGrafiki()
{
    // Stands in for a missing graphics so that FGrafika is never null and drawing code needs no
    // test. One object serves every desk, as its default bodies keep no state.
    static TPulpitGrafika brak;
    return brak;
}

// Index of the element named Nazwa: -1 for an empty name, "none" or no
// match, -2 when two elements match.
template <typename T>
int32_t Szukaj(const std::vector<T>& Elementy, const std::string& Nazwa)
{
    // Elements without a name or named "none" may occur many times; this test keeps them from
    // being found or taken for duplicates.
    if (Nazwa.empty() || Nazwa == "none") return -1;
    int32_t wynik = -1;
    for (size_t i = 0; i < Elementy.size(); ++i) {
        if (Elementy[i].Nazwa != Nazwa) continue;
        if (wynik != -1) return -2;
        wynik = static_cast<int32_t>(i);
    }
    return wynik;
}

}  // namespace

TPtMetryki TPtMetryki::Z(const std::array<int32_t, Liczba>& M)
{
    TPtMetryki w;
    // The order must match Tablica(), so that an array taken there and given back here restores
    // the same metrics. A field added to one list belongs at the same place in the other.
    int32_t* pola[Liczba] = {&w.KrokSiatki, &w.KrokPoz,    &w.PrzesPoz,    &w.RozmKn,   &w.RPrz,    &w.LnZrX,
                             &w.LnZrY,      &w.LnSzerCyfry, &w.LnWysCyfry,  &w.LnKrokZr, &w.LnObrot, &w.Ln0X,
                             &w.Ln0Y,       &w.LnKrok,     &w.Ln1X,        &w.Ln1Y,     &w.Ln2X,    &w.Ln2Y,
                             &w.Ln3X,       &w.Ln3Y,       &w.Ln3Krok,     &w.Ln4X,     &w.Ln4Y,    &w.Ln4Krok,
                             &w.LnBeben,    &w.LnWysPaska, &w.SzerPl,      &w.WysPl,    &w.PrzesPl};
    for (size_t i = 0; i < Liczba; ++i) *pola[i] = M[i];
    return w;
}

std::array<int32_t, TPtMetryki::Liczba> TPtMetryki::Tablica() const
{
    return {KrokSiatki, KrokPoz, PrzesPoz, RozmKn, RPrz,    LnZrX,   LnZrY, LnSzerCyfry, LnWysCyfry, LnKrokZr,
            LnObrot,    Ln0X,    Ln0Y,     LnKrok, Ln1X,    Ln1Y,    Ln2X,  Ln2Y,        Ln3X,       Ln3Y,
            Ln3Krok,    Ln4X,    Ln4Y,     Ln4Krok, LnBeben, LnWysPaska, SzerPl, WysPl,  PrzesPl};
}

TPulpit::TPulpit()
    : FGrafika(&BrakGrafiki())
{
    // Plate types 0..8: the information plates side by side in the first
    // row of the add-on sheet; 9..12: button caps one below the other.
    for (int32_t i = 0; i <= 8; ++i) UstawTypTabl(i, 95, 52, 95 * i, 0, 12, 8);
    // Column 855 is the first past nine plates of 95 pixels; type 11 is cut from row 22.
    for (int32_t i = 9; i <= 12; ++i) UstawTypTabl(i, 11, 11, 855, 11 * (i - 9), 0, 0);
}

void TPulpit::UstawGrafike(TPulpitGrafika* Grafika)
{
    FGrafika = Grafika != nullptr ? Grafika : &BrakGrafiki();
}

void TPulpit::UstawRozmiar(int32_t Szer, int32_t Wys)
{
    if (Szer == FSzer && Wys == FWys) return;
    FSzer = Szer;
    FWys = Wys;
    // Told last, so the window reads the new size, and not at all when the size stays the same.
    if (FWidok != nullptr) FWidok->ZmianaRozmiaru();
}

int32_t TPulpit::KnaPozycje(int32_t v) const
{
    const int64_t w = v;
    if (w < 0) return Piksel(static_cast<double>(-w - 1));
    // v = 7 is two cells and one third: 2 * KrokSiatki + PrzesPoz + KrokPoz.
    return Piksel(static_cast<double>((w / 3) * FMetryki.KrokSiatki + FMetryki.PrzesPoz + (w % 3) * FMetryki.KrokPoz));
}

int32_t TPulpit::KomDoPozycji(int32_t v) const
{
    const int64_t w = v;
    // Here -1 is pixel 1, while in KnaPozycje it is pixel 0, so negative positions cannot be
    // passed between the two.
    if (w < 0) return Piksel(static_cast<double>(-w));
    return Piksel(static_cast<double>(w * FMetryki.KrokSiatki + 1));
}

void TPulpit::SrodekPrz(int32_t b, int32_t& cx, int32_t& cy) const
{
    cx = 0;
    cy = 0;
    if (!Przycisk(b)) return;
    cx = KnaPozycje(FPrz[b].X);
    cy = KnaPozycje(FPrz[b].Y);
}

void TPulpit::SrodekKn(int32_t k, int32_t& cx, int32_t& cy) const
{
    cx = 0;
    cy = 0;
    if (!WZakresie(FKn, k)) return;
    cx = KnaPozycje(FKn[k].X);
    cy = KnaPozycje(FKn[k].Y);
}

void TPulpit::MiejscePlomby(int32_t b, int32_t& x, int32_t& y) const
{
    int32_t cx = 0;
    int32_t cy = 0;
    // With SzerPl 11 and the centre at column 100 the spot starts at 95. A button out of range
    // counts as centred on (0, 0), so the result alone does not show that b was wrong.
    SrodekPrz(b, cx, cy);
    // ceil(SzerPl / 2) for the sprite widths in use (positive).
    x = cx - (FMetryki.SzerPl + 1) / 2 + 1;
    y = cy - FMetryki.PrzesPl;
}

// ---- Shown look ----

bool TPulpit::ZarowkaSpalona(uint8_t Maska, int32_t k)
{
    if (k == 0) return true;
    if (k < 1 || k > 8) return false;
    return (Maska & (1u << (k - 1))) != 0;
}

void TPulpit::SpalZarowke(uint8_t& Maska, int32_t k)
{
    // The limit of 32 keeps the shift below the width of 1u, past which it is undefined.
    if (k < 1 || k > 32 || ZarowkaSpalona(Maska, k)) return;
    // Bulbs above 8 have no bit in the 8-bit mask.
    Maska = static_cast<uint8_t>(Maska | ((1u << (k - 1)) & 0xFFu));
}

int32_t TPulpit::WidocznyKodKn(int32_t Kod, uint8_t Maska, bool KolorZm)
{
    if (Kod % 2 == 0) return Kod;
    if (!KolorZm) return Maska != 0 ? Kod - 1 : Kod;
    // Code 5 belongs to bulb 3, so mask 4 makes it dark; without KolorZm any burnt bulb turns 5
    // into 4.
    return ZarowkaSpalona(Maska, Kod / 2 + 1) ? 0 : Kod;
}

int32_t TPulpit::WidocznyStanSz(int32_t Stan, uint8_t Maska)
{
    if (Stan == 0 || ZarowkaSpalona(Maska, Stan)) return 0;
    return Stan;
}

int32_t TPulpit::MsCzasu() const
{
    return MilliSecondOf(FCzasMigania);
}

bool TPulpit::FazaSwieci(int32_t p, bool Podwojna) const
{
    int32_t t = MsCzasu();
    if (Podwojna) {
        t *= 2;
        if (t > 1000) t -= 1000;
    }
    // The first clause carries a phase over the end of the second: phase 700 is lit from 701 to
    // 999 and again from 0 to 199.
    return (p - 1000 < t && t < p - 500) || (p < t && t < p + 500);
}

int32_t TPulpit::Faza(int32_t f) const
{
    // The result may pass 999: at 800 ms it is 1300, and FazaSwieci then lights from 301 to 799,
    // half a second from now.
    if (f == -1) return MsCzasu() + 500;
    if (f == -2) return MsCzasu();
    return f;
}

bool TPulpit::PotrzebneRece() const
{
    if (!IOPokazKur) return false;
    for (const TPtPrzycisk& p : FPrz)
        if (p.ZdalWcisn || p.ZdalWyc || p.DodWcisn || p.DodWyc || p.CzRuch > 0) return true;
    return false;
}

// ---- Name lookups ----

int32_t TPulpit::NrPrz(const std::string& Nazwa) const { return Szukaj(FPrz, Nazwa); }
// The number is an index into FKn alone and goes stale when WczytajUklad builds the elements anew.
int32_t TPulpit::NrKn(const std::string& Nazwa) const { return Szukaj(FKn, Nazwa); }
int32_t TPulpit::NrLn(const std::string& Nazwa) const { return Szukaj(FLn, Nazwa); }
int32_t TPulpit::NrSz(const std::string& Nazwa) const { return Szukaj(FSz, Nazwa); }
int32_t TPulpit::NrGrSz(const std::string& Nazwa) const { return Szukaj(FGrSz, Nazwa); }
int32_t TPulpit::NrMier(const std::string& Nazwa) const { return Szukaj(FMier, Nazwa); }
int32_t TPulpit::NrAnim(const std::string& Nazwa) const { return Szukaj(FAnim, Nazwa); }
