// The order forms' models: the strip of each kind, preparing a form for
// editing or viewing, the buttons, the memo and the collapsible
// restriction block.

#include "timetable/mroz_formy.h"

#include "core/text_pl.h"

namespace {

// Builds the state of the order forms and changes it as the user acts. Construction goes from the
// shared base, which places the lower controls and chooses the strip, through the layer with the
// collapsible block to the kind's own lists. Przygotuj then sets the editing or viewing look and
// must run before a record is copied in, because the N form gets the items of one list only there.
// The two closing buttons merely set flags, which Zatwierdzono and Zamknieta report.
constexpr TColor KBialy = 0xFFFFFF;
constexpr TColor KCzerwony = 0x0000FF;
constexpr TColor KZolty = 0x00FFFF;

// Distance from lblPostGodz down to lblDyzurny, the buttons and the strip.
constexpr int32_t KDoDyzurnego = 16;
constexpr int32_t KDoPrzyciskow = 48;
// The strip ends at the lower edge of the form: for order O 400 + 80 + kWysPaskaRoz (17) gives its
// height of 497. S (528 and 625) and N (608 and 705) keep the same sum.
constexpr int32_t KDoPaska = 80;

}  // namespace

void TFormRozLista::Wybierz(int32_t i)
{
    ItemIndex = i >= 0 && i < static_cast<int32_t>(Items.size()) ? i : -1;
}

uint8_t TFormRozLista::Bajt() const
{
    // Both -1 and 0 give 0, so the byte cannot tell an empty choice from the first item.
    return ItemIndex > 0 ? static_cast<uint8_t>(ItemIndex) : 0;
}

TFormRozBaza::TFormRozBaza(char Rodzaj, int32_t Wierszy, int32_t Wysokosc, int32_t PostGodzTop)
    : ClientHeight(Wysokosc),
      lblPostGodzTop(PostGodzTop),
      lblDyzurnyTop(PostGodzTop + KDoDyzurnego),
      btnOKTop(PostGodzTop + KDoPrzyciskow),
      imgPasekTop(PostGodzTop + KDoPaska),
      Wiersze(static_cast<std::size_t>(Wierszy))
{
    // The printed foot of the blank: S red, O yellow, N white with two red
    // bars; the form code of each.
    switch (Rodzaj) {
    case 'S':
        Caption = "Rozkaz _ „S” nr _";
        Pasek.Tlo = KCzerwony;
        Pasek.Napis = "(R-305)";
        break;
    case 'N':
        Caption = "Rozkaz _ „N” nr _";
        Pasek.Tlo = KBialy;
        Pasek.CzerwonePasy = true;
        Pasek.Napis = "(R-306)";
        break;
    default:
        Caption = "Rozkaz _ „O” nr _";
        Pasek.Tlo = KZolty;
        Pasek.Napis = "(R-307)";
        break;
    }
}

void TFormRozBaza::FPrzygotuj(bool TylkoOdczyt_)
{
    TylkoOdczyt = TylkoOdczyt_;
    btnOK = TylkoOdczyt ? "Zamknij" : "OK";
    btnOKLeft = TylkoOdczyt ? 104 : 72;
    btnAnulujVisible = !TylkoOdczyt;
}

void TFormRozBaza::btnOKClick()
{
    FZatwierdzono = true;
    FZamknieta = true;
}

void TFormRozBaza::btnAnulujClick()
{
    FZatwierdzono = false;
    FZamknieta = true;
}

void TFormRozBaza::memInneExit()
{
    // "a\r\nb\r\n" becomes "a b " here and "a b" after the next line.
    std::string t = ReplaceAll(memInne, "\r\n", " ");
    if (!t.empty() && t.back() == ' ') t.pop_back();
    memInne = t;
}

TFormRozO::TFormRozO() : TFormRozBaza('O', 10, 497, 400) {}

TFormRozZBlokiem::TFormRozZBlokiem(char Rodzaj, int32_t Wysokosc, int32_t PostGodzTop)
    : TFormRozBaza(Rodzaj, 3, Wysokosc, PostGodzTop)
{
    cbPoOtrzymaniu.Items = {"sygn. „Nakaz jazdy”", "tylko tego rozkazu"};
    cbPoOtrzymaniu.ItemIndex = 0;
    // The forms open with the block hidden.
    btnOgraniczeniaClick();
}

// The constructor's call turns the initial true into false, so the sizes given to the constructors
// are those with the block shown: S shrinks from 625 to 521.
void TFormRozZBlokiem::btnOgraniczeniaClick()
{
    FBlokWidoczny = !FBlokWidoczny;
    btnOgraniczenia = FBlokWidoczny ? "Ograniczenia <<" : "Ograniczenia >>";
    const int32_t d = FBlokWidoczny ? kWysBlokuOgr : -kWysBlokuOgr;
    for (int32_t* y : {&lblPostGodzTop, &lblDyzurnyTop, &btnOKTop, &imgPasekTop}) *y += d;
    ClientHeight += d;
}

TFormRozS::TFormRozS() : TFormRozZBlokiem('S', 625, 528) {}

void TFormRozS::Przygotuj(bool TylkoOdczyt_, bool WskW5)
{
    FPrzygotuj(TylkoOdczyt_);
    if (!WskW5) chkManewrZaW5Napis = "manewr na szlak, do kilometra:";
}

TFormRozN::TFormRozN() : TFormRozZBlokiem('N', 705, 608)
{
    cbNaPost.Items = {"stację", "p. odg."};
    cbNaPost.ItemIndex = 0;
}

void TFormRozN::Przygotuj(bool TylkoOdczyt_, bool Szczegolny)
{
    FPrzygotuj(TylkoOdczyt_);
    if (Szczegolny) {
        cbPoOtrzymaniuSzl.Items = {"„Sz” na Tz z lewej",    "„Sz” na Tz z prawej", "„Sz” na os.u. z lewej",
                                   "„Sz” na os.u. z prawej", "rozkazu szczeg. „N”", "tel. pol. dyżurnego"};
    } else {
        cbPoOtrzymaniuSzl.Items = {"„Sz” z lewej str. toru", "„Sz” z prawej str. toru", "rozkazu pisemn. „N”"};
    }
    // An index into the former items would mean something else now; copying a record in afterwards
    // chooses again.
    cbPoOtrzymaniuSzl.ItemIndex = -1;
}
