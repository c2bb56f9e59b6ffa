/*
 * Runs the train list window and the control window of a single consist. The list only notes what
 * the user asks for: filter edits raise a flag, and a button stores a request code with the name
 * from the selected row. The control window turns each button's tag into a command record holding
 * the consist's index and name. That record goes to a callback when the window is remote, and
 * otherwise straight to the station model, where a refusal is shown in a message box.
 */
#include "view/consist_windows.h"


#include "core/messages.h"
#include "station/srk.h"

namespace {


struct TPrzyciskPolecenia {
    const char* tekst;  // nullptr: the end of a group
    int32_t tag;
};

// The command buttons in their three groups; the tag is the command code.
constexpr TPrzyciskPolecenia KPrzyciski[] = {
    {"Odłącz przed zazn.", 0},
    {"Połącz z najbliższym", 1},
    {"Defekt", 2},
    {"Sprawny", 3},
    {"Zignorowanie \"Stój\"", 4},
    {"Odjazd przed godz.", 5},
    {"Wykolejenie", 6},
    {"Usuń skład", 7},
    {"STOP", 8},
    {"Odwołaj STOP", 9},
    {nullptr, 0},
    {"Jazda pociągowa", 10},
    {"Jazda manewrowa", 12},
    {"Jazda pociąg. odwr.", 11},
    {"Jazda manewr. odwr.", 13},
    {"Zwolnij jazdę man.", 14},
    {"Stój", 15},
    {nullptr, 0},
    {"Manewr za S1/Ms1...", 20},
    {"Manewr za W5", 21},
    {"Rozkaz...", 22},
    {"Odwołaj polecenia", 23},
    {nullptr, 0},
};

}  // namespace

// ---- TFormPSTLista ----

TFormPSTLista::TFormPSTLista()
{
    // Row 0 holds the headings, so trains start at row 1.
    sgLista.push_back({"nazwa", "seria", "tryb", "prędkość", "odcinek", "najbliższy obj."});
}

void TFormPSTLista::UstawFiltrPost(const std::string& tekst)
{
    edtFiltrPost = tekst;
    FiltrZmieniony = true;
}

void TFormPSTLista::UstawFiltrNazwy(const std::string& tekst)
{
    edtFiltrNazwy = tekst;
    FiltrZmieniony = true;
}

void TFormPSTLista::UstawFiltrOdc(const std::string& tekst)
{
    edtFiltrOdc = tekst;
    FiltrZmieniony = true;
}

void TFormPSTLista::btnWyczyscClick()
{
    edtFiltrPost.clear();
    edtFiltrNazwy.clear();
    edtFiltrOdc.clear();
    FiltrZmieniony = true;
    FZmieniono();
}

void TFormPSTLista::FZadanie(int32_t zadanie)
{
    // Refuses the heading row, no selection, and a selection left beyond the end of a list that
    // has become shorter.
    if (Wiersz < 1 || static_cast<std::size_t>(Wiersz) >= sgLista.size()) return;
    ZadanieNazwa = sgLista[static_cast<std::size_t>(Wiersz)][0];
    Zadanie = zadanie;
}

void TFormPSTLista::btnPokazClick()
{
    if (OknoWidoku >= 0) FZadanie(1);
}

void TFormPSTLista::btnKontrolaClick()
{
    FZadanie(2);
}

// ---- TFormPSTSklad ----

TFormPSTSklad::TFormPSTSklad()
{
    sgGrupy.push_back({"nazwa", "typ", "długość"});
    for (const TPrzyciskPolecenia& p : KPrzyciski) {
        if (p.tekst == nullptr) {
            KoniecGrupy();
        } else {
            DodajPrzycisk(p.tekst, p.tag);
        }
    }
}

void TFormPSTSklad::DodajPrzycisk(const std::string& tekst, int32_t tag)
{
    // Buttons fill two columns, and y_ moves on only after the right one. The ten buttons of the
    // first group take five rows, so the second group starts 5 * 25 + 8 = 133 lower.
    Przyciski.push_back(TPSTSPrzycisk{tekst, tag, prawa_ ? 396 : 272, y_});
    if (prawa_) y_ += 25;
    prawa_ = !prawa_;
}

void TFormPSTSklad::KoniecGrupy()
{
    // Closes a half-filled row, so that the next group never starts beside the last button of this
    // one.
    if (prawa_) y_ += 25;
    prawa_ = false;
    y_ += 8;
}

void TFormPSTSklad::FWykonaj(const TPSTPParamPol& p)
{
    if (Zdalny) {
        if (OnPolecenie) OnPolecenie(this, p);
        return;
    }
    if (srk_ == nullptr) return;
    std::string err;
    if (!PSTPPolecenie(*srk_, p, err)) MsgBox("", err, MB_ICONERROR);
}

// Index and name are sent together, so PSTPPolecenie refuses the command if another consist has
// since taken that index.
void TFormPSTSklad::sPrzyciskClick(int32_t tag)
{
    TPSTPParamPol p;
    p.nr = Id;
    p.nazwa = Nazwa;
    p.polecenie = tag;
    switch (tag) {
    case 0:
        // Row 1 is the first group: nothing stands in front of it.
        if (WierszGrupy < 2) return;
        // The row also counts the heading: row 3 is the third group, and grupa 2 leaves two groups
        // in front of the cut.
        p.grupa = WierszGrupy - 1;
        if (Ruch) {
            if (!ConfirmBox("", "Skład porusza się, zasymulować rozerwanie?", MB_ICONQUESTION | MB_OKCANCEL)) return;
            // PSTPPolecenie divides a moving consist only with this mark; if the consist has
            // stopped meanwhile, the mark is ignored.
            p.tekst.assign(1, 'R');
        }
        break;
    case 6:
        if (!ConfirmBox("", "Czy na pewno wykoleić skład?", MB_ICONQUESTION | MB_OKCANCEL)) return;
        break;
    case 7:
        if (!ConfirmBox("", "Czy na pewno usunąć skład?", MB_ICONQUESTION | MB_OKCANCEL)) return;
        break;
    case 20:
        p.tekst = OnZapytaj ? OnZapytaj("Manewr za S1/Ms1", "Nazwa sygnalizatora:", "") : std::string();
        if (p.tekst.empty()) return;
        break;
    // PSTPPolecenie knows no code 22, so this case must return before FWykonaj. Param() leaves nr
    // at -1, hence Id is filled in for the remote case.
    case 22: {
        if (!OnPokazRozkaz) return;
        TFormPSTRozkaz f;
        f.UstawNazwe(Nazwa);
        OnPokazRozkaz(f);
        if (!f.Potwierdzony) return;
        if (Zdalny) {
            TPSTPParamRoz r = f.Param();
            r.nr = Id;
            if (OnRozkaz) OnRozkaz(this, r);
        } else if (srk_ != nullptr) {
            f.Wykonaj(*srk_, Id);
        }
        return;
    }
    default:
        break;
    }
    FWykonaj(p);
}

void TFormPSTSklad::btnZmianaNazwyClick()
{
    const std::string nowa = OnZapytaj ? OnZapytaj("Zmiana nazwy", "Nowa nazwa składu:", Nazwa) : std::string();
    // An empty answer counts as cancelling; one made only of spaces goes on and is refused by
    // PSTPPolecenie.
    if (nowa.empty()) return;
    TPSTPParamPol p;
    p.nr = Id;
    p.nazwa = Nazwa;
    p.polecenie = 30;
    p.tekst = nowa;
    FWykonaj(p);
}

void TFormPSTSklad::btnPokazClick()
{
    if (OknoWidoku >= 0) ZadaniePokazu = true;
}

void TFormPSTSklad::btnRozkladClick()
{
    if (OnOtwRozklad) OnOtwRozklad(this, Nazwa, Post, Id);
}

void TFormPSTSklad::Zamknij()
{
    ZnacznikZamkniecia = true;
    Ukryj();
}
