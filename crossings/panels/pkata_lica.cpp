// The faces of the four category-A panel types: the pictures behind, the
// labels and the desk elements each type builds, in building order, from
// the crossing's parameters and options.

#include <algorithm>

#include "core/concat.h"
#include "crossings/panels/pkata.h"

namespace {

// Builds the face of one crossing panel: Buduj looks up the panel's type and hands over to one of
// four builders, each of which first makes or loads the background and then adds labels and desk
// elements. Two builders create a plain background, the other two load three ready pictures.
// Positions are fractions of the face, so one set of numbers serves every size. The calls run from
// back to front: background, boxes, then the texts that lie on them. An element name such as "org"
// can be added twice, once as a button and once as a lamp.
constexpr TColor kBrak = -1;

// A label of a face: text at (X, Y), W x H (fractions of the face).
struct TEtykieta {
    // Borrowed pointer: the tables below hold string literals, so nothing is copied or freed. One
    // table in BudujRhr stores element names here instead of captions.
    const char* Tekst;
    // The size is not kept here; the loop that walks a table passes one common size for all its
    // entries.
    double X, Y;
};

}  // namespace

// The index is used unchecked here and in the builders, so i must name an existing crossing.
// LiczbaSD reaches just the two builders that place a variable number of road-signal lamps.
void TPKatA::Buduj(int32_t i, bool AwZ, bool AwS, int32_t LiczbaSD)
{
    switch (Przejazdy[static_cast<std::size_t>(i)].Typ) {
    case pkaRhr: BudujRhr(i, AwZ, AwS, LiczbaSD); break;
    case pkaUp1: BudujUp1(i, AwZ, AwS, LiczbaSD); break;
    case pkaEab7: BudujEab7(i, AwZ, AwS); break;
    // Any type without a case of its own gets the default face.
    default: BudujDef(i, AwZ, AwS); break;
    }
}

void TPKatA::BudujDef(int32_t i, bool AwZ, bool AwS)
{
    const TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    // The first option that matches wins: with both ",ks," and ",kb," set the face is 0x908C88,
    // not 0xD8D8D8.
    const TColor kolor = Opcja(i, ",ks,")   ? 0x908C88
                         : Opcja(i, ",kc,") ? 0x303030
                         : Opcja(i, ",kb,") ? 0xD8D8D8
                                            : 0xC0C0C0;
    TworzTlo(i, 185, 223, kolor, true);
    TColor tlo = Opcja(i, ",be,") ? kBrak : 0xE0E0E0;
    TColor tekst = 0;
    // Light text needs a dark box, so the box turns black as well, unless ",be," has already
    // removed it: both options together give light text straight on the face.
    if (Opcja(i, ",ne,")) {
        tekst = 0xE0E0E0;
        tlo = tlo == kBrak ? kBrak : 0;
    }
    // Captures tlo and tekst by reference, so both must have their final values before the first
    // call.
    const auto napis = [&](const char* t, double x, double y, double w, double h, double r) {
        DodajNapis(i, tlo, x, y, w, h, 2, t, r, true, tekst);
    };
    // Drops the lamps of the barrier buttons; the "awz" and "sd" lamps further down do not depend
    // on it.
    const bool lampy = !Opcja(i, ",blrg,");
    if (!p.Opis.empty()) DodajNapis(i, tlo, 0.28, 0.91, 0.35, 0.07, 2, p.Opis, 6.5, true, tekst);
    // With a second barrier group each group has its own opening and closing button, four in all;
    // otherwise one pair serves the crossing and moves into the upper row.
    if (p.GrupaL) {
        for (const TEtykieta& e : {TEtykieta{"OL", 0.35, 0.485}, TEtykieta{"OP", 0.65, 0.485},
                                   TEtykieta{"ZL", 0.35, 0.785}, TEtykieta{"ZP", 0.65, 0.785}})
            napis(e.Tekst, e.X, e.Y, 0.12, 0.05, 6);
        DodajElement(i, "orgl", "prz1", 1, 0.35, 0.35);
        DodajElement(i, "orgp", "prz1", 1, 0.65, 0.35);
        DodajElement(i, "zrgl", "prz1", 0, 0.35, 0.65);
        DodajElement(i, "zrgp", "prz1", 0, 0.65, 0.65);
        if (lampy) {
            // Each lamp repeats the name of the button in its row and stands on the outer side of
            // it, for example "orgl" with its button at 0.35 and its lamp at 0.12.
            DodajElement(i, "orgl", "lkd", 3, 0.12, 0.35);
            DodajElement(i, "orgp", "lkd", 3, 0.88, 0.35);
            DodajElement(i, "zrgl", "lkd", 1, 0.12, 0.65);
            DodajElement(i, "zrgp", "lkd", 1, 0.88, 0.65);
        }
    } else {
        napis("Zmk.", 0.35, 0.485, 0.18, 0.05, 6);
        napis("Otw.", 0.65, 0.485, 0.18, 0.05, 6);
        DodajElement(i, "zrg", "prz1", 0, 0.35, 0.35);
        DodajElement(i, "org", "prz1", 1, 0.65, 0.35);
        if (lampy) {
            DodajElement(i, "zrg", "lkd", 1, 0.12, 0.35);
            DodajElement(i, "org", "lkd", 3, 0.88, 0.35);
        }
    }
    // Switch, lamp and caption share the row at 0.14, with the caption between the two.
    if (AwZ) {
        DodajElement(i, "awz", "przel1gdp", 0, 0.35, 0.14);
        DodajElement(i, "awz", "lkd", 1, 0.65, 0.14);
        napis("AwZ", 0.5, 0.14, 0.12, 0.05, 5);
    }
    if (AwS) {
        for (const TEtykieta& e : {TEtykieta{"AwS", 0.63, 0.95}, TEtykieta{"wł.", 0.75, 0.95},
                                   TEtykieta{"wył.", 0.9, 0.95}})
            napis(e.Tekst, e.X, e.Y, 0.1, 0.05, 5);
        DodajElement(i, "sd", "lkd", 1, 0.6, 0.88);
        DodajElement(i, "awsw", "przel1gdp", 0, 0.75, 0.88);
        DodajElement(i, "awsg", "przel1gdp", 0, 0.9, 0.88);
    }
}

// AwZ is left unnamed because this face has no emergency closing element; the parameter keeps the
// call in line with the other builders.
void TPKatA::BudujRhr(int32_t i, bool /*AwZ*/, bool AwS, int32_t LiczbaSD)
{
    const TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    // A null entry skips just the pictures; the labels and elements below are still added.
    if (TPKALica* lica = FLica[static_cast<std::size_t>(i)].get()) {
        for (int32_t s = 0; s < 3; ++s) {
            // One picture for each scale 1, 1.5 and 2: s = 1 gives "rhrtlo_15.bmp". The border is
            // recoloured only after a successful load, since it works on the loaded picture.
            const std::string nazwa = std::string("rhrtlo_") + (s == 0 ? "1" : s == 1 ? "15" : "2") + ".bmp";
            if (lica->WczytajTlo(s, Folder, kArchiwumPKatA, nazwa)) lica->RysujRamke(s, Kolor);
        }
    }
    const TColor pas = Opcja(i, ",rb,")   ? kBrak
                       : Opcja(i, ",rs,") ? 0xA0A0A0
                       : Opcja(i, ",rz,") ? 0x40C040
                       : Opcja(i, ",rn,") ? 0xE09040
                       : Opcja(i, ",ry,") ? 0x60D0F4
                                          : 0x909030;
    // The strip goes on before the labels, so that they lie over it. ",rb," leaves it out, and as
    // the first test it beats the other strip colours.
    if (pas != kBrak) RysujPas(i, pas);
    // Box colour of the captions, chosen by options of its own, independent of the strip colour.
    const TColor tlo = Opcja(i, ",eb,")   ? 0xECECEC
                       : Opcja(i, ",ez,") ? 0xA0E0A0
                       : Opcja(i, ",en,") ? 0xF0C8A0
                       : Opcja(i, ",ey,") ? 0x74D6F4
                                          : 0xC0C0C0;
    // A pre-warning time above zero brings in the "WWO" switch, its field, the "LPP" caption and
    // the "lpp" lamp together. The field is sized for what is there: taking X as the centre, 0.11
    // to 0.27 for AwS alone, 0.27 to 0.35 for this switch alone, 0.11 to 0.35 for both.
    const bool wwo = p.CzasOstrz > 0;
    const int32_t n = LiczbaSD;
    // An empty label used as a box; it must be added before the captions that stand in it.
    const auto ramka = [&](double x, double y, double w, double h) {
        DodajNapis(i, tlo, x, y, w, h, 2, "", 8, true, 0);
    };
    const auto napis = [&](const char* t, double x, double y, double w, double h, double r) {
        DodajNapis(i, tlo, x, y, w, h, 3, t, r, true, 0);
    };

    // 1. The title.
    ramka(0.715, 0.09, 0.37, 0.08);
    // The joined string is a temporary that lives until the end of this statement, long enough for
    // the call; keeping its c_str() in a variable for later use would leave a dangling pointer.
    napis(p.Opis.empty() ? "Pulpit RHR-PN" : ("Pulpit RHR-PN " + p.Opis).c_str(), 0.715, 0.09, 0.355, 0.045, 4);
    // 2.-4. The emergency road-signal and pre-warning switches' field.
    if (wwo && AwS) DodajNapis(i, 0x202070, 0.23, 0.29, 0.24, 0.096, 2, "", 8, true, 0);
    else if (AwS) DodajNapis(i, 0x202070, 0.19, 0.29, 0.16, 0.096, 2, "", 8, true, 0);
    else if (wwo) DodajNapis(i, 0x202070, 0.31, 0.29, 0.08, 0.096, 2, "", 8, true, 0);
    if (AwS) {
        DodajNapis(i, 0x4040E0, 0.19, 0.27, 0.15, 0.03, 3, "Awaryjne oświetl.", 3, true, 0);
        DodajNapis(i, 0x4040E0, 0.15, 0.31, 0.07, 0.03, 3, "Załącz.", 3, true, 0);
        DodajNapis(i, 0x4040E0, 0.23, 0.31, 0.07, 0.03, 3, "Wyłącz.", 3, true, 0);
    }
    if (wwo) DodajNapis(i, 0x4040E0, 0.31, 0.29, 0.07, 0.07, 3, "WWO", 4, true, 0);
    // 5. The barrier lamps' captions.
    ramka(0.32, 0.496, 0.36, 0.065);
    napis("P1", 0.185, 0.496, 0.056, 0.04, 4);
    napis("P2", 0.275, 0.496, 0.056, 0.04, 4);
    if (p.GrupaL) {
        napis("L1", 0.365, 0.496, 0.056, 0.04, 4);
        napis("L2", 0.455, 0.496, 0.056, 0.04, 4);
    }
    // 6. Pre-warning and emergency power.
    ramka(0.59, 0.496, 0.179, 0.065);
    if (wwo) napis("LPP", 0.545, 0.496, 0.056, 0.04, 4);
    DodajNapis(i, tlo, 0.635, 0.496, 0.056, 0.04, 3, "", 8, true, 0);
    // The two lines have no background because their areas overlap: they are 0.02 high but only
    // 0.014 apart, so a filled second line would cut into the first.
    DodajNapis(i, kBrak, 0.635, 0.489, 0.056, 0.02, 0, "Zasilanie", 2, true, 0);
    DodajNapis(i, kBrak, 0.635, 0.503, 0.056, 0.02, 0, "Awaryjne", 2, true, 0);
    // 7., 8. The road-signal checks.
    if (n > 0) {
        ramka(0.77, 0.496, 0.18, 0.065);
        napis("kontrola sygnalizatorów", 0.77, 0.48, 0.144, 0.02, 2);
    }
    // Each field has room for two checks, so the second one appears from the third signal on: n =
    // 2 gives one field, n = 3 gives two with "KD" missing.
    if (n > 2) {
        ramka(0.77, 0.366, 0.18, 0.065);
        napis("kontrola sygnalizatorów", 0.77, 0.35, 0.144, 0.02, 2);
    }
    const TEtykieta k[4] = {{"KA", 0.725, 0.506}, {"KB", 0.815, 0.506}, {"KC", 0.725, 0.376}, {"KD", 0.815, 0.376}};
    // The limit of 4 keeps the index inside the table; a count of zero or less adds nothing.
    for (int32_t j = 0; j < std::min(n, 4); ++j) napis(k[j].Tekst, k[j].X, k[j].Y, 0.056, 0.025, 3);
    // 9. The button captions.
    ramka(0.5, 0.8, 0.72, 0.09);
    // The captions stand at the same X as the buttons added below, so a button moved there needs
    // its caption moved here. With one group the outer two places, 0.23 and 0.77, are used.
    if (p.GrupaL) {
        for (const TEtykieta& e : {TEtykieta{"GP", 0.23, 0.8}, TEtykieta{"GL", 0.41, 0.8}, TEtykieta{"DP", 0.59, 0.8},
                                   TEtykieta{"DL", 0.77, 0.8}})
            napis(e.Tekst, e.X, e.Y, 0.09, 0.05, 5);
    } else {
        napis("GP", 0.23, 0.8, 0.09, 0.05, 5);
        napis("DP", 0.77, 0.8, 0.09, 0.05, 5);
    }
    // 10. Buttons.
    if (p.GrupaL) {
        // The "p" group comes before the "l" group here, the reverse of the default face.
        DodajElement(i, "orgp", "prz2", 2, 0.23, 0.62);
        DodajElement(i, "orgl", "prz2", 2, 0.41, 0.62);
        DodajElement(i, "zrgp", "prz2", 3, 0.59, 0.62);
        DodajElement(i, "zrgl", "prz2", 3, 0.77, 0.62);
    } else {
        DodajElement(i, "org", "prz2", 2, 0.23, 0.62);
        DodajElement(i, "zrg", "prz2", 3, 0.77, 0.62);
    }
    // 11. Lamps.
    DodajElement(i, "rgp1", "lkl2", 8, 0.185, 0.43);
    DodajElement(i, "rgp2", "lkl2", 8, 0.275, 0.43);
    if (p.GrupaL) {
        DodajElement(i, "rgl1", "lkl2", 8, 0.365, 0.43);
        DodajElement(i, "rgl2", "lkl2", 8, 0.455, 0.43);
    }
    if (wwo) DodajElement(i, "lpp", "lkl2", 1, 0.545, 0.43);
    // Not tied to an option, which is why its box and caption above are also drawn without the
    // pre-warning.
    DodajElement(i, "zawr", "lkl2", 1, 0.635, 0.43);
    // Tekst holds element names here. The order matches the KA to KD captions, so "sd3" stands
    // over "KC" at X = 0.725.
    const TEtykieta sd[4] = {{"sd1", 0.725, 0.43}, {"sd2", 0.815, 0.43}, {"sd3", 0.725, 0.3}, {"sd4", 0.815, 0.3}};
    for (int32_t j = 0; j < std::min(n, 4); ++j) DodajElement(i, sd[j].Tekst, "lkl2", 2, sd[j].X, sd[j].Y);
    // 12. Switches.
    if (AwS) {
        DodajElement(i, "awsw", "przel1gdp", 0, 0.15, 0.18);
        DodajElement(i, "awsg", "przel1gdp", 0, 0.23, 0.18);
    }
    if (wwo) DodajElement(i, "wwo", "przel1gdp", 0, 0.31, 0.18);
}

void TPKatA::BudujUp1(int32_t i, bool AwZ, bool AwS, int32_t LiczbaSD)
{
    const TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    TworzTlo(i, 190, 190, 0xC8D0D0, true);
    DodajElement(i, "elemgraf", "upkl", 0, 0.5, 0.85);
    // Fills the description label and the three empty boxes; the other texts are drawn without a
    // box.
    const TColor tlo = Opcja(i, ",ob,") ? 0xF4F4F4 : 0x00E0F4;
    // Changes the wording and size of captions and adds the "GR." labels; element names and
    // positions stay the same.
    const bool ogr = Opcja(i, ",ogr,");
    const int32_t n = LiczbaSD;
    // A label without a box, 0.06 x 0.1.
    const auto goly = [&](const char* t, double x, double y, double r, bool gruby) {
        DodajNapis(i, kBrak, x, y, 0.06, 0.1, 0, t, r, gruby, 0);
    };

    // 1., 2. The label and the boxes.
    if (!p.Opis.empty()) DodajNapis(i, tlo, 0.19, 0.91, 0.26, 0.1, 1, p.Opis, 6, true, 0);
    DodajNapis(i, tlo, 0.5, 0.07, 0.78, 0.065, 1, "", 8, true, 0);
    DodajNapis(i, tlo, 0.37, 0.54, 0.06, 0.6, 1, "", 8, true, 0);
    // Drawn for a single group too, because "WS", "S2" and "S4" also stand in this column.
    DodajNapis(i, tlo, 0.63, 0.54, 0.06, 0.6, 1, "", 8, true, 0);
    // 3., 4.
    if (ogr) {
        goly("GR.1", 0.37, 0.82, 3, false);
        if (p.GrupaL) goly("GR.2", 0.63, 0.82, 3, false);
    }
    if (AwS) {
        goly("GS", 0.37, 0.47, 5, true);
        goly("WS", 0.63, 0.47, 5, true);
    }
    // 5. Road signals.
    const struct {
        // Nazwa, X and Y place the lamp; Tekst, TX and TY place its caption in the left or right
        // box. Odd signals go left and even ones right, so n = 3 gives S1 and S3 on the left, S2
        // on the right.
        const char* Nazwa;
        double X, Y;
        const char* Tekst;
        double TX, TY;
    } sd[4] = {{"sd1", 0.45, 0.25, "S1", 0.37, 0.26},
               {"sd2", 0.55, 0.25, "S2", 0.63, 0.26},
               {"sd3", 0.45, 0.35, "S3", 0.37, 0.315},
               {"sd4", 0.55, 0.35, "S4", 0.63, 0.315}};
    for (int32_t j = 0; j < std::min(n, 4); ++j) {
        DodajElement(i, sd[j].Nazwa, "lkl3", 1, sd[j].X, sd[j].Y);
        goly(sd[j].Tekst, sd[j].TX, sd[j].TY, 5, true);
    }
    // 6., 7. Barrier buttons, lamps and the emergency closing.
    const double rz = ogr ? 6 : 5;
    if (p.GrupaL) {
        goly(ogr ? "Z" : "ZI", 0.37, 0.57, rz, true);
        goly(ogr ? "O" : "OI", 0.37, 0.77, rz, true);
        goly(ogr ? "Z" : "ZII", 0.63, 0.57, rz, true);
        goly(ogr ? "O" : "OII", 0.63, 0.77, rz, true);
        DodajElement(i, "zrgl", "prz2", 0, 0.26, 0.54);
        DodajElement(i, "orgl", "prz2", 1, 0.26, 0.74);
        DodajElement(i, "zrgp", "prz2", 0, 0.74, 0.54);
        DodajElement(i, "orgp", "prz2", 1, 0.74, 0.74);
        // The top row repeats the barrier names as lamps. With ",ogr," these captions carry a
        // number, since one row serves both groups, while the button captions are told apart by
        // their column.
        goly(ogr ? "O1" : "OI", 0.3, 0.08, 4, true);
        goly(ogr ? "Z1" : "ZI", 0.4, 0.08, 4, true);
        goly(ogr ? "O2" : "OII", 0.6, 0.08, 4, true);
        goly(ogr ? "Z2" : "ZII", 0.7, 0.08, 4, true);
        DodajElement(i, "orgl", "lkl3", 3, 0.3, 0.15);
        DodajElement(i, "zrgl", "lkl3", 1, 0.4, 0.15);
        DodajElement(i, "orgp", "lkl3", 3, 0.6, 0.15);
        DodajElement(i, "zrgp", "lkl3", 1, 0.7, 0.15);
        // Each group has its own emergency closing here, "awzl" and "awzp"; with a single group
        // one "awz" takes the left-hand places.
        if (AwZ) {
            goly(ogr ? "Az1" : "AzI", 0.2, 0.08, 4, true);
            goly(ogr ? "Az2" : "AzII", 0.8, 0.08, 4, true);
            goly(ogr ? "Az" : "AzI", 0.37, 0.37, ogr ? 5 : 4, true);
            goly(ogr ? "Az" : "AzII", 0.63, 0.37, ogr ? 5 : 4, true);
            DodajElement(i, "awzl", "przel2ldgp", 0, 0.26, 0.34);
            DodajElement(i, "awzp", "przel2ldgp", 0, 0.74, 0.34);
            DodajElement(i, "awzl", "lkl3", 1, 0.2, 0.15);
            DodajElement(i, "awzp", "lkl3", 1, 0.8, 0.15);
        }
    } else {
        goly(ogr ? "Z" : "ZI", 0.37, 0.57, rz, true);
        goly(ogr ? "O" : "OI", 0.37, 0.77, rz, true);
        DodajElement(i, "zrg", "prz2", 0, 0.26, 0.54);
        DodajElement(i, "org", "prz2", 1, 0.26, 0.74);
        goly(ogr ? "O1" : "OI", 0.3, 0.08, 4, true);
        goly(ogr ? "Z1" : "ZI", 0.4, 0.08, 4, true);
        DodajElement(i, "org", "lkl3", 3, 0.3, 0.15);
        DodajElement(i, "zrg", "lkl3", 1, 0.4, 0.15);
        if (AwZ) {
            goly(ogr ? "Az1" : "AzI", 0.2, 0.08, 4, true);
            goly(ogr ? "Az" : "AzI", 0.37, 0.37, ogr ? 5 : 4, true);
            DodajElement(i, "awz", "przel2ldgp", 0, 0.26, 0.34);
            DodajElement(i, "awz", "lkl3", 1, 0.2, 0.15);
        }
    }
    // 8., 9.
    if (AwS) DodajElement(i, "awsgw", "przel2lgpp", 0, 0.5, 0.54);
    goly("KS", 0.5, 0.08, 4, true);
    DodajElement(i, "ks", "lkl3", 2, 0.5, 0.15);
}

// Takes no signal count and does not look at GrupaL: this face has one set of barrier buttons.
void TPKatA::BudujEab7(int32_t i, bool AwZ, bool AwS)
{
    const TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    // Same loading as in BudujRhr: without a face object the pictures are skipped, and a picture
    // that fails to load gets no border colour.
    if (TPKALica* lica = FLica[static_cast<std::size_t>(i)].get()) {
        for (int32_t s = 0; s < 3; ++s) {
            const std::string nazwa = std::string("eabtlo_") + (s == 0 ? "1" : s == 1 ? "15" : "2") + ".bmp";
            if (lica->WczytajTlo(s, Folder, kArchiwumPKatA, nazwa)) lica->RysujRamke(s, Kolor);
        }
    }
    constexpr TColor tlo = 0xE8E8E8;
    // Takes a std::string, so the joined description can be passed without c_str().
    const auto napis = [&](const std::string& t, double x, double y, double w, double h, double r) {
        DodajNapis(i, tlo, x, y, w, h, 1, t, r, true, 0);
    };
    if (!p.Opis.empty()) napis("SPR-2 " + p.Opis, 0.5, 0.9, 0.35, 0.045, 5);
    DodajElement(i, "zrg", "prz2", 0, 0.207, 0.577);
    DodajElement(i, "stop", "prz2", 0, 0.499, 0.577);
    DodajElement(i, "org", "prz2", 1, 0.79, 0.577);
    DodajElement(i, "zrg", "lkl1", 2, 0.207, 0.45);
    DodajElement(i, "stop", "lkl1", 1, 0.499, 0.45);
    DodajElement(i, "org", "lkl1", 3, 0.79, 0.45);
    DodajElement(i, "awaria", "lkl1", 1, 0.082, 0.33);
    // Shares its place with the emergency road-signal switch and takes precedence: with both AwS
    // and ",awo," the face gets "awo" and no "awsw".
    const bool awo = Opcja(i, ",awo,");
    if (AwS || awo) {
        napis(awo ? "AWARYJNE OTWIERANIE" : "AWARYJNE ZAŁ. ŚW.", 0.2, 0.757, 0.32, 0.06, 3.5);
        napis("ZAŁ", 0.105, 0.86, 0.05, 0.035, 2.5);
        napis("WYŁ", 0.18, 0.93, 0.05, 0.035, 2.5);
        DodajElement(i, awo ? "awo" : "awsw", "przel3pg", 0, 0.105, 0.93);
    }
    if (AwZ) {
        napis("ZAMYKANIE AWARYJNE", 0.8, 0.757, 0.32, 0.06, 3.5);
        napis("ZAŁ", 0.895, 0.86, 0.05, 0.035, 2.5);
        napis("WYŁ", 0.97, 0.93, 0.05, 0.035, 2.5);
        DodajElement(i, "awz", "przel3pg", 0, 0.895, 0.93);
    }
    const double x[4] = {0.254, 0.428, 0.602, 0.776};
    // Built for every panel of this type, "f1" to "f4", 0.174 apart: j = 2 gives "f3" at 0.602.
    for (int32_t j = 0; j < 4; ++j) DodajElement(i, Concat("f", std::to_string(j + 1)), "eabf", 0, x[j], 0.325);
}
