/*
 * Keeps a list of tracks, shows it in a view made by the UtworzWidok callback and passes the
 * user's presses to OnWyjazd and OnBLin with the chosen track. DodajTor fills the list, and the
 * first Pokaz that finds it filled sorts it and builds the view once, so tracks have to be added
 * before that. FTory and the shown names in FPozycje share one index, which FWybrany holds.
 */
#include "field/adjacent_tracks.h"

#include <algorithm>

#include "core/messages.h"
#include "core/text_pl.h"

namespace {

// Family flags: BLC, BLC "pozit", Eap, Eac, fifth.
constexpr std::array<bool, kLiczbaRodzinKTS> R(bool Blc, bool Pozit, bool Eap, bool Eac, bool Piata)
{
    return {Blc, Pozit, Eap, Eac, Piata};
}

std::string NazwaPokazana(const TKTSTor& Tor)
{
    // "A" with block "B1" is shown as "A/B1"; with no Imie just "B1".
    return Tor.Imie.empty() ? Tor.NazwaBlokady : Tor.Imie + "/" + Tor.NazwaBlokady;
}

}  // namespace

// The row number is the k used by Wlaczone and KliknijPrzycisk. The flags follow the order of the
// families in R.
const std::array<TKnTorSzlPrzycisk, kLiczbaPrzyciskowKTS> kPrzyciskiKTS{{
    {"Po", "po", R(true, false, false, false, false)},
    {"Ko", "ko", R(true, false, true, false, false)},
    {"Poz", "poz", R(true, true, true, false, false)},
    {"Wbl", "wbl", R(false, false, true, true, true)},
    {"oWbl", "owbl", R(false, false, true, true, true)},
    {"SWyj", "wyj", R(false, false, true, false, false)},
    {"Pzk", "pzk", R(false, false, false, true, true)},
    {"Zwbl", "zwbl", R(false, false, false, true, true)},
    {"AZK", "azk", R(false, false, false, true, true)},
    {"ZKB", "zkb", R(false, false, false, false, true)},
    {"OZK", "ozk", R(false, false, false, false, true)},
    {"PZM", "pzm", R(false, false, false, false, true)},
}};

TKnTorSzl::~TKnTorSzl() = default;

void TKnTorSzl::DodajTor(const std::string& Imie, const std::string& NazwaBlokady, const std::string& Wersja,
                         int32_t Typ, int32_t NrBlokady)
{
    FTory.push_back(TKnTorSzlTor{TKTSTor{Imie, NazwaBlokady, NrBlokady}, Typ, Wersja});
}

void TKnTorSzl::Pokaz(int32_t X, int32_t Y)
{
    if (FTory.empty()) {
        // Returns before FZbudowany is set, so tracks added later still get sorted and shown.
        MsgBox("Tory styczne", "Brak stycznych torów szlakowych do obsługi w bieżącej konfiguracji.",
               MB_ICONINFORMATION);
        return;
    }
    if (!FZbudowany) {
        FZbudowany = true;
        // A stable sort orders as repeated swaps of neighbours do.
        std::stable_sort(FTory.begin(), FTory.end(), [](const TKnTorSzlTor& A, const TKnTorSzlTor& B) {
            return NaturalLess(A.Tor.Imie + A.Tor.NazwaBlokady, B.Tor.Imie + B.Tor.NazwaBlokady, false);
        });
        // Filled only after the sort, otherwise a chosen position would point at another track.
        for (const TKnTorSzlTor& t : FTory) FPozycje.push_back(NazwaPokazana(t.Tor));
        // The view comes before Wybierz, which sends it the button states of the first track.
        if (UtworzWidok) FWidok = UtworzWidok(*this);
        Wybierz(0);
    }
    if (!FWidok) return;
    // A -1 in either coordinate leaves the view where it is.
    if (X != -1 && Y != -1) FWidok->Przesun(X, Y);
    FWidok->Pokaz();
}

void TKnTorSzl::Wybierz(int32_t i)
{
    // An index outside the list becomes -1, meaning no choice.
    FWybrany = i >= 0 && i < static_cast<int32_t>(FPozycje.size()) ? i : -1;
    if (FWybrany >= 0 && FWidok) FWidok->UstawPrzyciski(Wlaczone());
}

std::array<bool, kLiczbaPrzyciskowKTS> TKnTorSzl::Wlaczone() const
{
    std::array<bool, kLiczbaPrzyciskowKTS> w{};
    if (FWybrany < 0) return w;
    const TKnTorSzlTor& t = FTory[FWybrany];
    std::array<bool, kLiczbaRodzinKTS> rodzina{};
    // Types 0 and 1 are split by the word "pozit" in Wersja. With it only "Poz" is enabled;
    // without it "Po", "Ko" and "Poz" are.
    if (t.Typ == 0 || t.Typ == 1) {
        const bool pozit = PosTextPL("pozit", t.Wersja) > 0;
        rodzina[0] = !pozit;
        rodzina[1] = pozit;
    }
    rodzina[2] = t.Typ == 4 || t.Typ == 5;
    rodzina[3] = t.Typ == 8;
    // One shared family is enough: type 4 enables "Ko" through its third flag.
    for (int32_t k = 0; k < kLiczbaPrzyciskowKTS; ++k)
        for (int32_t r = 0; r < kLiczbaRodzinKTS; ++r)
            if (kPrzyciskiKTS[k].Rodziny[r] && rodzina[r]) w[k] = true;
    return w;
}

void TKnTorSzl::KliknijWyjazd()
{
    if (OnWyjazd && FWybrany >= 0) OnWyjazd(this, FTory[FWybrany].Tor);
}

void TKnTorSzl::KliknijPrzycisk(int32_t k)
{
    // Nothing is sent without a handler, a valid button number and a chosen track.
    if (OnBLin && k >= 0 && k < kLiczbaPrzyciskowKTS && FWybrany >= 0)
        OnBLin(this, FTory[FWybrany].Tor, kPrzyciskiKTS[k].Klucz);
}
