// The archive of delivered written orders: its window, showing an archived
// order read-only and clearing the archive.

#include <string>

#include "core/messages.h"
#include "timetable/mroz.h"

namespace {

// Lower case of the ASCII letters only; other bytes stay as they are.
std::string MaleLitery(std::string t)
{
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return t;
}

// The record whose line is Linia; the last match wins.
template <class R>
const R* Rekord(const std::vector<R>& Arch, int32_t Linia)
{
    const R* w = nullptr;
    for (const R& r : Arch)
        if (r.NrListy == Linia) w = &r;
    return w;
}

}  // namespace

void TMRoz::FZmieniono()
{
    if (FOknoArch) FOknoArch->Zmieniono();
}

void TMRoz::UstawZaznaczenie(int32_t i)
{
    FlbArchIndeks = i >= 0 && i < static_cast<int32_t>(FlbArch.size()) ? i : -1;
}

void TMRoz::PokazArchiwum()
{
    if (!FOknoArch && UtworzOknoArch) FOknoArch = UtworzOknoArch(*this);
    FOknoArchWidoczne = true;
    if (FOknoArch) {
        FOknoArch->Zmieniono();
        FOknoArch->Pokaz();
    }
}

void TMRoz::ArchiwumClick(int32_t Tag)
{
    switch (Tag) {
    case kArchPokaz: {
        const int32_t i = FlbArchIndeks;
        if (i < 0 || i >= static_cast<int32_t>(FlbArch.size())) break;
        // Copies: showing the form may change the archive underneath.
        if (const TMRRozO* o = Rekord(FArchRozO, i)) {
            PokazRozO(TMRRozO(*o));
        } else if (const TMRRozS* s = Rekord(FArchRozS, i)) {
            PokazRozS(TMRRozS(*s));
        } else if (const TMRRozN* n = Rekord(FArchRozN, i)) {
            PokazRozN(TMRRozN(*n));
        }
        break;
    }
    case kArchWyczysc:
        if (FlbArch.empty()) break;
        if (ConfirmBox("Potwierdzenie", "Czy na pewno chcesz wyczyścić " + MaleLitery(FOknoArchCaption) + "?",
                       MB_OKCANCEL | MB_ICONQUESTION))
            WyczyscArchiwum();
        break;
    case kArchZamknij:
        FOknoArchWidoczne = false;
        if (FOknoArch) FOknoArch->Ukryj();
        break;
    default:
        break;
    }
}

void TMRoz::PokazRozO(const TMRRozO& Rec)
{
    TFormRozO f;
    f.Przygotuj(true);
    WypelnijFormRozO(f, Rec);
    if (PokazFormeO) PokazFormeO(f);
}

void TMRoz::PokazRozS(const TMRRozS& Rec)
{
    TFormRozS f;
    f.Przygotuj(true, WskW5);
    WypelnijFormRozS(f, Rec);
    if (PokazFormeS) PokazFormeS(f);
}

void TMRoz::PokazRozN(const TMRRozN& Rec)
{
    TFormRozN f;
    f.Przygotuj(true, Szczegolny);
    WypelnijFormRozN(f, Rec);
    if (PokazFormeN) PokazFormeN(f);
}

void TMRoz::WyczyscArchiwum()
{
    FArchRozO.clear();
    FArchRozS.clear();
    FArchRozN.clear();
    FlbArch.clear();
    FlbArchIndeks = -1;
    FZmieniono();
}
