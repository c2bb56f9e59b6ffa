// The three workstation kinds' symbol sets as tables: the drawing
// parameters each kind changes (by their number in the parameter record,
// counted from 1 in its field order, a label style taking four numbers),
// its outline-offset rules, the members of its device archive with the
// template names, factors and shifts they are loaded under, and the
// assignments in the order added; and the post's own templates.

#include "desks/workstation/zestawy_symboli.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/resources.h"
#include "core/text_pl.h"
#include "core/types.h"

namespace {

// A parameter by its number and its value (Booleans 1 or 0).
struct TParametr {
    // Runs from 1 to 80. UstawParametr has a field for each of these but 2, which it ignores.
    int32_t Pole;
    // A double holds whole numbers, colours, flags and fractions such as 0.5 alike; UstawParametr
    // picks the conversion by the parameter's number.
    double Wartosc;
};

using TRegula = std::array<int32_t, 19>;

// A template made of an archive member.
struct TSzablon {
    const char* Nazwa;
    // A factor of -1 turns the drawing upside down, so one member can serve both sides of a track.
    float SkalaY = 1.0f;
    // Added in Y when the template is loaded; the shift in X is 0 for every template of these
    // sets.
    int32_t PrzesY = 0;
};

// One archive member with the templates made from it. The loader reads the text once and registers
// it under each name with that name's own factor and shift, so "wkp" and "wkpl" share one drawing.
struct TCzlonek {
    const char* Plik;
    std::vector<TSzablon> Szablony;
};

// An assignment: element kind (2 derailer, 3 signal, 4 line block,
// 5 crossing), state, direction, attribute test, template.
struct TPrzypisanie {
    int32_t Rodzaj;
    // The rows for line blocks and crossings carry -1 here, while those for derailers and signals
    // name a state from 0 up.
    int32_t Typ;
    float KierX;
    float KierY;
    // Name and value are both empty in a row without an attribute test.
    const char* AtrNazwa;
    const char* AtrWartosc;
    // Must be the name of a template that the same set loads through Czlonki; a member's file name
    // does not count.
    const char* Szablon;
};

// Everything that sets one workstation kind apart, as plain data: WczytajZestaw runs the same
// steps for all three kinds, so a change of look belongs in a table and not in the loader.
struct TZestaw {
    const char* Archiwum;
    // The start that the archive's signature must have, as SprawdzArchiwum tests it.
    const char* Sygnatura;
    const char* Czcionka;
    float SkalaBazowa;
    // Only what differs from TPKW::ParametryDomyslne needs an entry, as the loader fills in those
    // defaults first. If a number came twice, the later value would stand.
    std::vector<TParametr> Parametry;
    // Each rule is 19 numbers handed to RegPrzesDodaj by position. Indexes 6 to 13 and 16 are
    // passed as flags (not 0 is true), the rest as integers, so a value put one place off still
    // compiles but changes its meaning.
    std::array<TRegula, 4> Reguly;
    std::vector<TCzlonek> Czlonki;
    // Passed on from first to last. In these tables a signal row with an attribute test stands
    // before the plain row for the same state and direction; keep that order when adding rows.
    std::vector<TPrzypisanie> Przypisania;
};

// The label styles from number 35 on: the number of their size (colour,
// background and flag follow).
TPKWStylOpisu* StylOpisu(TPKWParametry& p, int32_t Pierwsze)
{
    // The starts are four apart, except where a single parameter sits between two styles: 39 after
    // the style from 35, and 48 after the one from 44. Any other number gives nullptr, which the
    // caller uses to search for the start.
    switch (Pierwsze) {
    case 35: return &p.OpisNazwyToru;
    case 40: return &p.OpisObwodu;
    case 44: return &p.OpisStanu;
    case 49: return &p.OpisZwr;
    case 53: return &p.OpisSygn;
    case 57: return &p.OpisSygnWyr;
    case 61: return &p.OpisSygn23;
    case 65: return &p.OpisSygn10;
    case 69: return &p.OpisBloku;
    case 73: return &p.OpisPrzej;
    case 77: return &p.OpisZapas;
    default: return nullptr;
    }
}

// Writes one numbered parameter into its field. Numbers 1 to 19 go through a table of pointers,
// single fields from 20 on through the switch, and the label styles through a search for their
// first number. A number that fits none of these changes nothing.
void UstawParametr(TPKWParametry& p, int32_t Pole, double v)
{
    // The value is converted all three ways at once and each field takes the one of its type: 0.5
    // gives 0, true and 0.5f, so a fraction is kept only by the float fields, 25 to 28.
    const auto i = static_cast<int32_t>(v);
    const bool b = v != 0.0;
    const auto f = static_cast<float>(v);
    // Slot n - 1 holds the field of parameter n, so the order here is the numbering itself:
    // parameter 5 is liczby[4], SzerToruObw. Inserting or removing a slot would renumber every
    // later entry of all three sets.
    int32_t* const liczby[] = {&p.KolorTla,         nullptr,          &p.PrzebiegZnakow,   &p.KolorDomyslny,
                               &p.SzerToruObw,      &p.SzerZlacza1,   &p.SzerZlacza2,      &p.KolorToruBezObw,
                               &p.SzerToruBezObw,   &p.KreskaToruBezObw, &p.OdstepPodw,    &p.SzerLiniiPodw,
                               &p.DlZnacznikaToru,  &p.SzerZnacznikaToru, &p.PromienKolaToru, &p.OdstepZnakow,
                               &p.SzerZnakow,       &p.DlOdcProsty,   &p.DlOdcUkosny};
    // Parameter 2 has an empty slot and falls through; neither the switch nor the styles know it,
    // so it ends without effect.
    if (Pole >= 1 && Pole <= 19 && liczby[Pole - 1] != nullptr) {
        *liczby[Pole - 1] = i;
        return;
    }
    switch (Pole) {
    case 20: p.CiecieObrysow = b; return;
    case 21: p.CieciePodw = b; return;
    case 22: p.SzerZlaczaOdc = i; return;
    case 23: p.RozmiarWskaznikaZwr = i; return;
    case 24: p.SzerOdcPodw = i; return;
    case 25: p.PozZnacznikaZwr = f; return;
    case 26: p.PozZnacznikaZwrSprz = f; return;
    case 27: p.CiagZnacznikaZwr = f; return;
    case 28: p.CiagZnacznikaZwrSprz = f; return;
    case 29: p.DlZnacznikaZwr = i; return;
    case 30: p.SzerZnacznikaZwr = i; return;
    case 31: p.PromienKolaZwr = i; return;
    case 32: p.SzerObrysuPrzej = i; return;
    case 33: p.OdstepSzlabanow = i; return;
    case 34: p.SzerSzlabanow = i; return;
    // Parameters 39 and 48 belong to no style of four. Without their cases the search below would
    // find no start for them and drop them silently.
    case 39: p.OpisNazwyToruOdstep = b; return;
    case 48: p.OdstepOpisuStanu = i; return;
    default: break;
    }
    // Steps back up to three numbers to find the style's start; the step count is then the part.
    // For 46, the numbers 46 and 45 start nothing and 44 gives OpisStanu with czesc 2, so Tlo is
    // set. As starts lie at least four apart, at most one can match.
    for (int32_t czesc = 0; czesc < 4; ++czesc) {
        TPKWStylOpisu* s = StylOpisu(p, Pole - czesc);
        if (s == nullptr) continue;
        if (czesc == 0) s->Rozmiar = i;
        if (czesc == 1) s->Kolor = i;
        if (czesc == 2) s->Tlo = i;
        if (czesc == 3) s->Pogrubiony = b;
        return;
    }
}

const TZestaw& ZestawEB3()
{
    // Built at the first call and shared by later ones. Parameters without an entry, such as 13 to
    // 17 and 31, keep their defaults. Derailer states 1 and 3 take "wkp", 0 and 2 take "wkl"; for
    // the directions (-1, 0) and (0, -1) the same drawing is used shifted by 1, as "wkpl" and
    // "wkll".
    static const TZestaw z{
        "eb3.ors",
        "EB3/",
        "MS Sans Serif",
        12.0f,
        {{1, 0x000000}, {4, 0xC0C0C0}, {5, 4},         {6, 0},         {7, 2},         {8, 0x808080},
         {9, 3},        {10, 0},        {11, 5},        {12, 2},        {18, 15},       {19, 10},
         {20, 1},       {21, 0},        {22, 0},        {24, 2},        {25, 0.5},      {26, 0.5},
         {29, 14},      {30, 14},       {32, 4},        {35, 10},       {36, 0xC0C0C0}, {37, 0x000000},
         {38, 0},       {40, 10},       {41, 0xC0C0C0}, {42, -1},       {43, 0},        {44, 10},
         {45, 0x0000FF}, {46, 0x000000}, {47, 1},       {49, 10},       {50, 0xC0C0C0}, {51, -1},
         {52, 0},       {53, 10},       {54, 0x00FFFF}, {55, -1},       {56, 0},        {57, 10},
         {58, 0xFFFF00}, {59, -1},      {60, 0},        {61, 10},       {62, 0xC0C0C0}, {63, -1},
         {64, 0},       {65, 10},       {66, 0xC0C0C0}, {67, -1},       {68, 0},        {69, 10},
         {70, 0xC0C0C0}, {71, -1},      {72, 1},        {73, 10},       {74, 0xC0C0C0}, {75, -1},
         {76, 0},       {77, 10},       {78, 0xC0C0C0}, {79, -1},       {80, 0}},
        {{{1, -1, 0, 0, -2, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, -3, 0, 0, 0},
          {1, -1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0},
          {1, 1, 0, 0, -2, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, -2, 0, 0, 0},
          {1, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 0, 0}}},
        {{"ebi_sem.sym", {{"sem"}}},
         {"ebi_semm.sym", {{"semm"}}},
         {"ebi_tm.sym", {{"tm"}}},
         {"ebi_koniec.sym", {{"koniec"}}},
         {"ebi_powt.sym", {{"powt"}}},
         {"ebi_wkp.sym", {{"wkp"}, {"wkpl", 1.0f, 1}}},
         {"ebi_wkl.sym", {{"wkl"}, {"wkll", 1.0f, 1}}},
         {"ebi_ko.sym", {{"ko"}}},
         {"ebi_kob.sym", {{"kob"}}},
         {"ebi_blin.sym", {{"blin"}, {"blinv", -1.0f, 0}}},
         {"ebi_przej.sym", {{"przej"}, {"przejv", -1.0f, 0}}},
         {"ebi_sam.sym", {{"sam"}}},
         {"ebi_pip2.sym", {{"pip2"}}},
         {"ebi_pip5.sym", {{"pip5"}}}},
        {{2, 1, -1, 0, "", "", "wkpl"},   {2, 1, 0, -1, "", "", "wkpl"},   {2, 1, 0, 0, "", "", "wkp"},
         {2, 3, -1, 0, "", "", "wkpl"},   {2, 3, 0, -1, "", "", "wkpl"},   {2, 3, 0, 0, "", "", "wkp"},
         {2, 0, -1, 0, "", "", "wkll"},   {2, 0, 0, -1, "", "", "wkll"},   {2, 0, 0, 0, "", "", "wkl"},
         {2, 2, -1, 0, "", "", "wkll"},   {2, 2, 0, -1, "", "", "wkll"},   {2, 2, 0, 0, "", "", "wkl"},
         {3, 0, 0, 0, "syg", "pm", "semm"}, {3, 0, 0, 0, "", "", "sem"},   {3, 2, 0, 0, "", "", "tm"},
         {3, 3, 0, 0, "", "", "tm"},      {3, 4, 0, 0, "", "", "tm"},      {3, 11, 0, 0, "", "", "koniec"},
         {3, 12, 0, 0, "", "", "koniec"}, {3, 10, 0, 0, "", "", "powt"},   {4, -1, 0, 0, "", "", "blin"},
         {4, -1, -1, 0, "", "", "blinv"}, {5, -1, 0, -1, "", "", "przejv"}, {5, -1, -1, 0, "", "", "przejv"},
         {5, -1, 0, 0, "", "", "przej"}}};
    return z;
}

const TZestaw& ZestawEB300()
{
    // Unlike the EB3 set, this one also gives parameters 14, 15 and 31. A signal in state 0 has
    // three attribute rows ("c", "m" and "pm") before the plain "sem", and state 12 has a drawing
    // of its own, with the upside-down "koniecmv" for direction (-1, 0).
    static const TZestaw z{
        "eb300.ors",
        "EB300/",
        "MS Sans Serif",
        10.0f,
        {{1, 0x000000}, {4, 0x808080}, {5, 6},         {6, 0},         {7, 2},         {8, 0x808080},
         {9, 6},        {10, 9},        {11, 7},        {12, 3},        {14, 20},       {15, 10},
         {18, 18},      {19, 14},       {20, 1},        {21, 0},        {22, 0},        {24, 4},
         {25, 0.5},     {26, 0.5},      {29, 20},       {30, 20},       {31, 10},       {32, 5},
         {35, 10},      {36, 0x808080}, {37, 0x000000}, {38, 0},        {40, 10},       {41, 0x808080},
         {42, -1},      {43, 0},        {44, 10},       {45, 0xFFFFFF}, {46, 0x0000FF}, {47, 1},
         {49, 10},      {50, 0x808080}, {51, -1},       {52, 0},        {53, 10},       {54, 0x00FFFF},
         {55, -1},      {56, 0},        {57, 10},       {58, 0xFFFF00}, {59, -1},       {60, 0},
         {61, 10},      {62, 0x00FFFF}, {63, -1},       {64, 0},        {65, 10},       {66, 0x808080},
         {67, -1},      {68, 0},        {69, 10},       {70, 0x808080}, {71, -1},       {72, 1},
         {73, 10},      {74, 0x808080}, {75, -1},       {76, 0},        {77, 10},       {78, 0x808080},
         {79, -1},      {80, 0}},
        {{{1, -1, 0, 0, -3, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, -4, 0, 0, 0},
          {1, -1, 0, 0, 2, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 0, 0},
          {1, 1, 0, 0, -3, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, -3, 0, 0, 0},
          {1, 1, 0, 0, 2, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 3, 0, 0, 0}}},
        {{"ebi300_sem.sym", {{"sem"}}},
         {"ebi300_semm.sym", {{"semm"}}},
         {"ebi300_semc.sym", {{"semc"}}},
         {"ebi300_semz.sym", {{"semz"}}},
         {"ebi300_tm.sym", {{"tm"}}},
         {"ebi300_to.sym", {{"to"}}},
         {"ebi300_koniec.sym", {{"koniec"}}},
         {"ebi300_koniecm.sym", {{"koniecm"}, {"koniecmv", -1.0f, 0}}},
         {"ebi300_powt.sym", {{"powt"}}},
         {"ebi300_wkp.sym", {{"wkp"}, {"wkpl", 1.0f, 1}}},
         {"ebi300_wkl.sym", {{"wkl"}, {"wkll", 1.0f, 1}}},
         {"ebi300_ko.sym", {{"ko"}}},
         {"ebi300_blin.sym", {{"blin"}, {"blinv", -1.0f, 0}}},
         {"ebi300_przej.sym", {{"przej"}, {"przejv", -1.0f, 0}}},
         {"ebi300_nast.sym", {{"nast"}}},
         {"ebi300_kontr.sym", {{"kontr"}}},
         {"ebi300_zasil.sym", {{"zasil"}}},
         {"ebi300_sam.sym", {{"sam"}}},
         {"ebi300_pip4.sym", {{"pip4"}}}},
        {{2, 1, -1, 0, "", "", "wkpl"},    {2, 1, 0, -1, "", "", "wkpl"},    {2, 1, 0, 0, "", "", "wkp"},
         {2, 3, -1, 0, "", "", "wkpl"},    {2, 3, 0, -1, "", "", "wkpl"},    {2, 3, 0, 0, "", "", "wkp"},
         {2, 0, -1, 0, "", "", "wkll"},    {2, 0, 0, -1, "", "", "wkll"},    {2, 0, 0, 0, "", "", "wkl"},
         {2, 2, -1, 0, "", "", "wkll"},    {2, 2, 0, -1, "", "", "wkll"},    {2, 2, 0, 0, "", "", "wkl"},
         {3, 0, 0, 0, "syg", "c", "semc"}, {3, 0, 0, 0, "syg", "m", "semz"}, {3, 0, 0, 0, "syg", "pm", "semm"},
         {3, 0, 0, 0, "", "", "sem"},      {3, 4, 0, 0, "", "", "tm"},       {3, 2, 0, 0, "", "", "to"},
         {3, 3, 0, 0, "", "", "to"},       {3, 11, 0, 0, "", "", "koniec"},  {3, 12, -1, 0, "", "", "koniecmv"},
         {3, 12, 0, 0, "", "", "koniecm"}, {3, 10, 0, 0, "", "", "powt"},    {4, -1, 0, 0, "", "", "blin"},
         {4, -1, -1, 0, "", "", "blinv"},  {5, -1, 0, -1, "", "", "przejv"}, {5, -1, -1, 0, "", "", "przejv"},
         {5, -1, 0, 0, "", "", "przej"}}};
    return z;
}

const TZestaw& ZestawC900()
{
    // Where the other two sets load separate members for "wkp" and "wkl", this one turns a single
    // member over. Derailer states 2 and 3 have rows only with the attribute "wkpds" at "l" or
    // "p". The members for "koniecm" and "koniecp" each give two templates, shifted by -18 and 18,
    // which the attribute "symb" chooses between.
    static const TZestaw z{
        "c900.ors",
        "C900/",
        "Calibri",
        9.0f,
        {{1, 0x202020}, {4, 0xA0A0A0}, {5, 5},         {6, 1},         {7, 1},         {8, 0xA0A0A0},
         {9, 3},        {10, 0},        {11, 5},        {12, 1},        {13, 72},       {14, 19},
         {16, 19},      {17, 1},        {18, 14},       {19, 13},       {20, 0},        {21, 0},
         {22, 0},       {23, 7},        {24, 0},        {26, 0.5},      {31, 16},       {32, 5},
         {35, 11},      {36, 0xA0A0A0}, {37, -1},       {38, 1},        {40, 11},       {41, 0xA0A0A0},
         {42, -1},      {43, 1},        {44, 11},       {45, 0x00FF00}, {46, -4},       {47, 0},
         {49, 11},      {50, 0xA0A0A0}, {51, -1},       {52, 1},        {53, 11},       {54, 0xA0A0A0},
         {55, -1},      {56, 1},        {57, 11},       {58, 0xA0A0A0}, {59, -1},       {60, 1},
         {61, 11},      {62, 0xA0A0A0}, {63, -1},       {64, 1},        {65, 11},       {66, 0xA0A0A0},
         {67, -1},      {68, 1},        {69, 11},       {70, 0xA0A0A0}, {71, -1},       {72, 1},
         {73, 11},      {74, 0xA0A0A0}, {75, -1},       {76, 1},        {77, 11},       {78, 0xA0A0A0},
         {79, -1},      {80, 1}},
        {{{1, 0, 1, -3, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 2, 1, 2, 1},
          {1, 0, 1, -3, -2, 0, 1, 1, 1, 1, 1, 0, 0, 0, -2, -2, 1, -1, -4},
          {1, 0, 1, -3, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0},
          {1, 0, 1, -3, -1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, -1, 0, 0, 0}}},
        {{"c900_sem.sym", {{"sem"}, {"semv", -1.0f, 0}}},
         {"c900_semm.sym", {{"semm"}, {"semmv", -1.0f, 0}}},
         {"c900_tm.sym", {{"tm"}}},
         {"c900_koniec.sym", {{"koniec"}}},
         {"c900_powt.sym", {{"powt"}}},
         {"c900_wkp.sym", {{"wkp"}, {"wkl", -1.0f, 0}}},
         {"c900_wkpdl.sym", {{"wkpdl"}, {"wkpdp", -1.0f, 0}}},
         {"c900_ko.sym", {{"ko"}}},
         {"c900_blin.sym", {{"blin"}, {"blinv", -1.0f, 0}}},
         {"c900_przej.sym", {{"przej"}}},
         {"c900_klucz.sym", {{"klucz"}}},
         {"c900_btn.sym", {{"btn"}}},
         {"c900_koniecm.sym", {{"koniecml", 1.0f, -18}, {"koniecmp", 1.0f, 18}}},
         {"c900_koniecp.sym", {{"koniecpl", 1.0f, -18}, {"koniecpp", 1.0f, 18}}},
         {"c900_losi.sym", {{"losi"}}},
         {"c900_nast.sym", {{"nast"}}},
         {"c900_nzel.sym", {{"nzel"}}},
         {"c900_sam.sym", {{"sam"}}},
         {"c900_strzmon.sym", {{"strzmon"}}}},
        {{3, 0, -1, 0, "syg", "pm", "semmv"},   {3, 0, 0, 0, "syg", "pm", "semm"},
         {3, 0, -1, 0, "", "", "semv"},         {3, 0, 0, 0, "", "", "sem"},
         {3, 2, 0, 0, "", "", "tm"},            {3, 3, 0, 0, "", "", "tm"},
         {3, 4, 0, 0, "", "", "tm"},            {3, 11, 0, 0, "symb", "krl", "koniecpl"},
         {3, 11, 0, 0, "symb", "krp", "koniecpp"}, {3, 12, 0, 0, "symb", "trl", "koniecml"},
         {3, 12, 0, 0, "symb", "trp", "koniecmp"}, {3, 11, 0, 0, "", "", "koniec"},
         {3, 12, 0, 0, "", "", "koniec"},       {2, 2, 0, 0, "wkpds", "l", "wkpdl"},
         {2, 2, 0, 0, "wkpds", "p", "wkpdp"},   {2, 3, 0, 0, "wkpds", "l", "wkpdl"},
         {2, 3, 0, 0, "wkpds", "p", "wkpdp"},   {2, 1, 0, 0, "", "", "wkp"},
         {2, 0, 0, 0, "", "", "wkl"},           {3, 10, 0, 0, "", "", "powt"},
         {4, -1, -1, 0, "", "", "blinv"},       {4, -1, 0, 0, "", "", "blin"},
         {5, -1, 0, 0, "", "", "przej"}}};
    return z;
}

// Replaces the diagram's rules, templates, assignments and parameters with those of one set. The
// archive check comes first, so an error raised there leaves the diagram as it was; after the
// clearing calls the former set is gone.
void WczytajZestaw(TPKW& Diagram, const std::string& Folder, const TZestaw& z)
{
    const std::string folder = IncludePathDelim(Folder);
    // The test applies only when resources must come from archives.
    if (OUORSArchiveOnly) SprawdzArchiwum(folder + z.Archiwum, z.Sygnatura);
    TPKWParametry p;
    // Defaults first, then the table's values over them; the record is built aside and given to
    // the diagram in one call at the end.
    TPKW::ParametryDomyslne(p);
    Diagram.RegPrzesWyczysc();
    Diagram.SzSymbWyczysc();
    Diagram.SzSymbWyczyscPrzyp();
    p.Czcionka = z.Czcionka;
    for (const TParametr& w : z.Parametry) UstawParametr(p, w.Pole, w.Wartosc);
    // The comparisons with 0 turn the table's 1 and 0 into the flags that RegPrzesDodaj takes.
    for (const TRegula& r : z.Reguly)
        Diagram.RegPrzesDodaj(r[0], r[1], r[2], r[3], r[4], r[5], r[6] != 0, r[7] != 0, r[8] != 0, r[9] != 0,
                              r[10] != 0, r[11] != 0, r[12] != 0, r[13] != 0, r[14], r[15], r[16] != 0, r[17],
                              r[18]);
    // Templates are loaded before the assignments below, which refer to them by name.
    for (const TCzlonek& c : z.Czlonki) {
        TOUArrayOfString linie;
        LoadResourceText(folder, z.Archiwum, c.Plik, false, 0, linie);
        // Only the Y factor and the Y shift come from the table; X keeps its scale and place.
        for (const TSzablon& s : c.Szablony) Diagram.SzSymbWczytaj(s.Nazwa, linie, 1.0f, s.SkalaY, 0, s.PrzesY);
    }
    for (const TPrzypisanie& a : z.Przypisania)
        Diagram.SzSymbPrzypisz(a.Rodzaj, a.Typ, "", a.KierX, a.KierY, a.AtrNazwa, a.AtrWartosc, false, true,
                               a.Szablon);
    Diagram.UstawSkaleBazowa(z.SkalaBazowa);
    Diagram.UstawParametry(p);
}

}  // namespace

void SprawdzArchiwum(const std::string& Sciezka, const std::string& Poczatek)
{
    // A missing file is told apart from a bad one, so that the operator gets the fitting message.
    if (OUFindFile(Sciezka).empty()) throw EORVAError("Brak pliku " + Sciezka);
    // The signature is read only when it is valid. rfind from position 0 matches at the start
    // alone, and the slash in the expected text matters: "EB300/" does not begin with "EB3/", so
    // one kind's archive is refused for another. An empty Poczatek would accept any valid
    // signature.
    if (!OUORSValidSigFrom(Sciezka) || OUORSReadSigFrom(Sciezka).rfind(Poczatek, 0) != 0)
        throw EORVAError("Niepoprawny plik " + Sciezka);
}

// Loading a set clears the templates, so the post's own symbols have to be loaded after it.
void WczytajZestawEB3(TPKW& Diagram, const std::string& Folder) { WczytajZestaw(Diagram, Folder, ZestawEB3()); }
void WczytajZestawEB300(TPKW& Diagram, const std::string& Folder) { WczytajZestaw(Diagram, Folder, ZestawEB300()); }
void WczytajZestawC900(TPKW& Diagram, const std::string& Folder) { WczytajZestaw(Diagram, Folder, ZestawC900()); }

// Works in three steps: gives each signal the template name from its attribute "symbol", gathers
// the names used by signals and symbols that the diagram does not know yet, then loads those from
// the post's archive. A name that the workstation's set already provides keeps the set's drawing.
void WczytajSymbolePosterunku(TPKW& Diagram, const std::string& Folder, const std::string& Archiwum)
{
    const std::string folder = IncludePathDelim(Folder);
    Diagram.RozpocznijZmiany();
    for (int32_t i = 0; i < Diagram.SygnLiczba(); ++i) {
        // The data is changed in a local record, so SygnUstawDane is needed to put it back.
        TPKWSygn s = Diagram.SygnDane(i);
        s.SzSymb2 = Diagram.SygnAtrybut(i, "symbol");
        // The number is reset along with the name, so that one found for an earlier name does not
        // stay with the new one.
        s.NrSzSymb2 = -1;
        Diagram.SygnUstawDane(i, s);
    }
    // The first group of changes is closed here, and the second opens only when there is something
    // to load, so the early return below leaves no group open.
    Diagram.ZakonczZmiany();

    TOUArrayOfString nazwy;
    auto dodaj = [&Diagram, &nazwy](const std::string& Nazwa) {
        // Nothing is loaded while names are gathered, so a name used by two signals is listed
        // twice; the loading loop sorts that out.
        if (!Nazwa.empty() && Diagram.SzSymbZnajdz(Nazwa) < 0) nazwy.push_back(Nazwa);
    };
    for (int32_t i = 0; i < Diagram.SygnLiczba(); ++i) dodaj(Diagram.SygnDane(i).SzSymb2);
    for (int32_t i = 0; i < Diagram.SymbolLiczba(); ++i) dodaj(Diagram.SymbolDane(i).SzSymb);
    if (nazwy.empty()) return;
    Diagram.RozpocznijZmiany();
    // The lookup is repeated for each name because an earlier turn may have loaded it: of two
    // equal entries the second is skipped.
    for (const std::string& n : nazwy) {
        // The name comes from the post's files: it may only name a member.
        if (Diagram.SzSymbZnajdz(n) >= 0 || !OUIsPlainName(n + ".sym")) continue;
        TOUArrayOfString linie;
        // A name whose member cannot be loaded is passed over and the loop goes on with the next
        // one.
        if (LoadResourceText(folder, Archiwum, n + ".sym", false, 0, linie))
            Diagram.SzSymbWczytaj(n, linie, 1.0f, 1.0f, 0, 0);
    }
    Diagram.ZakonczZmiany();
}
