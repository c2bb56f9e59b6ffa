// The category-A crossing panels: the module, its crossings and lookups,
// the construction operations that turn labels and elements into face
// pictures and layout lines, and the scale switch.

#include "crossings/panels/pkata.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/resources.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// The position in this array is the scale index used everywhere below, for the face pictures as
// well as for the layouts in Uklad.
constexpr std::array<float, 3> kSkale = {1.0f, 1.5f, 2.0f};
const char* const kPrzyrostki[3] = {"1", "15", "2"};

// Exact comparison works because 1.5 and 2.0 have exact float values. Any other scale gives index
// 0.
int32_t IndeksSkali(float s) { return s == 1.5f ? 1 : s == 2.0f ? 2 : 0; }

// The switch positions of a picture set; 1 for anything that is no switch.
int32_t Pozycji(const std::string& Zestaw)
{
    // The result is also the number of animation frames, and DodajElement treats a set with more
    // than one as a switch.
    if (Zestaw == "przel1dgp" || Zestaw == "przel1gdp" || Zestaw == "przel2ldgp") return 3;
    if (Zestaw == "przel1lp" || Zestaw == "przel3pg") return 2;
    if (Zestaw == "przel2lgpp") return 4;
    return 1;
}

// Mixes two colours (RGB) per channel: (1 - t) a + t b.
TColor Mieszaj(TColor a, TColor b, double t)
{
    const auto kanal = [&](int32_t x, int32_t y) { return Zaokr((1.0 - t) * x + t * y); };
    return RGBToColor(kanal(GetRValue(a), GetRValue(b)), kanal(GetGValue(a), GetGValue(b)),
                      kanal(GetBValue(a), GetBValue(b)));
}

// Writes a point as negative numbers shifted by one, so that 0 is negative too: 40, 25 becomes
// "-41 -26" and 0 becomes -1.
std::string Pozycja(int32_t X, int32_t Y) { return std::to_string(-(X + 1)) + " " + std::to_string(-(Y + 1)); }

int64_t ZegarStaly()
{
    // Milliseconds of a clock that never runs backwards. Only differences between two readings
    // mean anything; it is not the time of day.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int32_t TypPKatA(const std::string& Slowo)
{
    const std::string t = LowerCasePL(Slowo);
    if (t == "def") return pkaDef;
    if (t == "rhr") return pkaRhr;
    if (t == "up1") return pkaUp1;
    if (t == "eab7") return pkaEab7;
    // DodajLinie takes -1 as an unknown type and drops the line.
    return -1;
}

TPKAPlatforma& PKAPlatforma()
{
    // One object for the whole program, made on the first call. A change to it affects crossings
    // added later, as DodajPrzejazd reads it each time.
    static TPKAPlatforma platforma;
    return platforma;
}

TPKatA::TPKatA()
    : ZegarRzeczywisty(ZegarStaly)
{
    Tytul = "Manipulatory przejazdów kat. A";
    OdswiezOkno();
}

// The pictures go before the base frees its window and panels.
TPKatA::~TPKatA() { FLica.clear(); }

void TPKatA::UstawFolder(const std::string& NowyFolder, float NowaSkala)
{
    Folder = IncludePathDelim(NowyFolder);
    // An unknown scale is ignored and the previous one kept. BudujPulpit relies on this, since it
    // uses the result of SkalaPanelu without testing it.
    if (SkalaPanelu(NowaSkala) != nullptr) Skala = NowaSkala;
    LoadResourceSound(Folder, kArchiwumPKatA, "dzw.wav", false, 0, true, "dzw");
    LoadResourceSound(Folder, kArchiwumPKatA, "eab.wav", false, 0, true, "ebac");
    LoadResourceSound(Folder, kArchiwumPKatA, "lpp.wav", false, 0, true, "lpp");
}

std::string TPKatA::PrzejNazwa(int32_t Nr) const
{
    const int32_t i = IndeksNr(Nr);
    return i < 0 ? std::string() : Przejazdy[static_cast<std::size_t>(i)].Nazwa;
}

int32_t TPKatA::PrzejZnajdz(const std::string& Nazwa) const
{
    // Searches from the end, so the newest entry wins. The test comes before the decrement, which
    // keeps the unsigned index from wrapping on an empty list.
    for (std::size_t i = Przejazdy.size(); i-- > 0;) {
        if (Przejazdy[i].Nazwa == Nazwa) return Przejazdy[i].Nr;
    }
    return -1;
}

int32_t TPKatA::IndeksNr(int32_t n) const
{
    // Numbers are not checked for duplicates when a crossing is added; if two share one, the later
    // crossing is found.
    for (std::size_t i = Przejazdy.size(); i-- > 0;) {
        if (Przejazdy[i].Nr == n) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t TPKatA::Indeks(const TPulpit* Sender) const
{
    for (int32_t i = 0; i < LiczbaPulpitow(); ++i) {
        if (&Pulpit(i) == Sender) return i;
    }
    return -1;
}

TPulpit* TPKatA::PrzejPulpit(int32_t i) const { return i >= 0 && i < LiczbaPulpitow() ? &Pulpit(i) : nullptr; }

bool TPKatA::Opcja(int32_t i, const std::string& Opcja) const
{
    // The option list is stored with a comma at both ends. Asking for ",bdzw," therefore matches a
    // whole option, first and last included, and not part of a longer word. The index is not
    // checked.
    return Przejazdy[static_cast<std::size_t>(i)].Opcje.find(Opcja) != std::string::npos;
}

void TPKatA::DodajPrzejazd(const std::string& Nazwa, int32_t Nr, const std::string& Opis, int32_t Typ, bool GrupaL,
                           int32_t CzasOstrz, bool AwZ, bool AwS, int32_t LiczbaSD, const std::string& Opcje)
{
    SprawdzArchiwum(Folder + kArchiwumPKatA, "PKATA/");
    // A second crossing with the same name is dropped silently.
    if (PrzejZnajdz(Nazwa) != -1) return;

    // Przejazdy, the panels and FLica all grow by one here, so i is the same crossing in each.
    // Adding to only one of them would break the lookups by index.
    const int32_t i = PrzejLiczba();
    TPKAPrzejazd p;
    p.Opcje = "," + Opcje + ",";
    p.Nazwa = Nazwa;
    p.Opis = Opis;
    p.Typ = Typ;
    // A negative number means the place in the list: the third crossing gets 2.
    p.Nr = Nr < 0 ? i : Nr;
    p.GrupaL = GrupaL;
    p.CzasOstrz = CzasOstrz;
    Przejazdy.push_back(std::move(p));
    TPulpit& pulpit = NowyPulpit();
    pulpit.DwaNaraz = true;
    pulpit.UprPrzShift = true;
    pulpit.UprPrzCtrl = true;
    pulpit.OnWcisn = [this](TPulpit* s, int32_t k) { PulpitWcisn(s, k); };
    pulpit.OnZwoln = [this](TPulpit* s, int32_t k) { PulpitZwoln(s, k); };
    const TPKAPlatforma& platforma = PKAPlatforma();
    // Without a graphics factory the entry is null but still added, to keep the indexes in step.
    // The construction operations then return at once.
    FLica.push_back(platforma.Lica ? platforma.Lica() : nullptr);

    // Buduj prepares the pictures and layouts and BudujOstatni comes after it. The lamps and
    // barriers are set last, because UstawLampke looks elements up by name on the panel.
    Buduj(i, AwZ, AwS, LiczbaSD);
    BudujOstatni();

    TPKAPrzejazd& q = Przejazdy.back();
    q.BezDzw = q.Typ == pkaDef && Opcja(i, ",bdzw,");
    // The left barrier group is empty when the crossing has none, while the right one always has
    // two entries. A negative signal count is taken as zero.
    q.RgL.assign(q.GrupaL ? 2 : 0, 0);
    q.RgP.assign(2, 0);
    q.SDA.assign(static_cast<std::size_t>(std::max(LiczbaSD, 0)), 0);
    q.SDB = q.SDA;
    // Not every type needs all of these lamps; UstawLampke skips a name the panel lacks.
    for (const char* l : {"ks", "awz", "awzl", "awzp"}) UstawLampke(i, l, 1, 0);
    if (!StartBezKn) {
        PokazRogatkiL(q.Nr, false, true, -1);
        PokazRogatkiP(q.Nr, false, true, -1);
    }
}

void TPKatA::DodajLinie(const TORVATextFileLineReader& Linia)
{
    const int32_t typ = TypPKatA(Linia.Str(2));
    if (typ < 0) return;
    // Fields missing at the end of the line take defaults: true for flags, 8 for the warning time,
    // 4 signals and no options. The number is passed as -1, so crossings from a file are numbered
    // by their place.
    const auto flaga = [&](int32_t i) { return i < Linia.Count() ? Linia.Bool(i) : true; };
    const auto liczba = [&](int32_t i, int32_t Domyslna) { return i < Linia.Count() ? Linia.Int(i) : Domyslna; };
    DodajPrzejazd(Linia.Str(1), -1, Linia.Str(3), typ, flaga(4), liczba(5, 8), flaga(6), flaga(7), liczba(8, 4),
                  Linia.Count() > 9 ? Linia.Str(9) : std::string());
}

void TPKatA::UstawLampke(int32_t i, const std::string& Nazwa, int32_t Tryb, int32_t Faza)
{
    TPulpit* p = PrzejPulpit(i);
    if (p == nullptr) return;
    const int32_t k = p->NrKn(Nazwa);
    if (k < 0) return;
    // Tryb packs state and code into one number: 0 is off, 1 on, 2 and above a steady code, -1
    // plain flashing, and below that flashing with the code negated, so -3 flashes code 3. Faza
    // matters only for flashing.
    if (Tryb == 0) p->KnWylacz(k);
    else if (Tryb == 1) p->KnWlacz(k);
    else if (Tryb >= 2) p->KnUstawKod(k, Tryb);
    else if (Tryb == -1) p->KnMigaj(k, Faza);
    else p->KnMigajKod(k, -Tryb, Faza);
}

void TPKatA::BudujPulpit(int32_t i)
{
    TPulpit& p = Pulpit(i);
    const TMNBazPSkala& skala = *SkalaPanelu(Skala);
    const int32_t s = IndeksSkali(Skala);
    p.Skala = Skala;
    p.UstawMetryki(TPtMetryki::Z(skala.Metryki));
    // Pictures and layouts exist for all three scales since construction, so a change of scale
    // only picks another index and does not run Buduj again.
    if (TPKALica* lica = FLica[static_cast<std::size_t>(i)].get()) lica->DoPulpitu(s, Grafika(i));
    const std::string przyrostek = skala.Przyrostek;
    p.Grafika().WczytajObraz(TPtObraz::PodswKn, Folder, kArchiwumPKatA, "LK" + przyrostek + ".bmp");
    p.Grafika().WczytajObraz(TPtObraz::Plomby, Folder, kArchiwumPKatA, "AC20PL" + przyrostek + ".bmp");
    p.WczytajUklad(Przejazdy[static_cast<std::size_t>(i)].Uklad[static_cast<std::size_t>(s)], "", false,
                   NrWczytywany == -1, 0, 0);
    OdswiezEkrany = true;
}

// ---- Construction ----

void TPKatA::TworzTlo(int32_t i, int32_t Szer, int32_t Wys, TColor Kolor, bool Fazowanie)
{
    TPKALica* lica = FLica[static_cast<std::size_t>(i)].get();
    if (lica == nullptr) return;
    // Each face is made three times: 200 x 100 also becomes 300 x 150 and 400 x 200, with bevels
    // of 2, 3 and 4. This goes before the other operations, which ask the face for its size.
    for (int32_t s = 0; s < 3; ++s) {
        const double k = kSkale[static_cast<std::size_t>(s)];
        lica->TworzTlo(s, Zaokr(Szer * k), Zaokr(Wys * k), ColorToRGB(Kolor), Fazowanie ? s + 2 : 0);
    }
}

void TPKatA::RysujPas(int32_t i, TColor Kolor)
{
    TPKALica* lica = FLica[static_cast<std::size_t>(i)].get();
    if (lica == nullptr) return;
    // Side inset, top inset and band width in pixels for each scale. They are listed and not
    // computed, as 33 is not exactly twice 16.
    static constexpr int32_t kWciecia[3][3] = {{16, 1, 5}, {24, 2, 8}, {33, 3, 10}};
    for (int32_t s = 0; s < 3; ++s) {
        const auto& [a, e, b] = kWciecia[s];
        int32_t w = 0, h = 0;
        lica->Rozmiar(s, w, h);
        lica->Prostokat(s, {a, e, w - a, h - e}, ColorToRGB(Kolor));
        // Covers the inside of the first rectangle, leaving a band b pixels wide in the given
        // colour.
        lica->Prostokat(s, {a + b, e + b, w - a - b, h - e - b}, 0xE0E0E0);
    }
}

void TPKatA::DodajNapis(int32_t i, TColor Kolor, double X, double Y, double W, double H, int32_t Styl,
                        const std::string& Tekst, double Rozmiar, bool Pogrubiony, TColor KolorTekstu)
{
    TPKALica* lica = FLica[static_cast<std::size_t>(i)].get();
    if (lica == nullptr) return;
    // -1 means no background and must pass through unchanged, so it is kept away from ColorToRGB.
    const TColor tlo = Kolor == -1 ? -1 : ColorToRGB(Kolor);
    const TColor tekst = ColorToRGB(KolorTekstu);
    for (int32_t s = 0; s < 3; ++s) {
        const double k = kSkale[static_cast<std::size_t>(s)];
        int32_t szer = 0, wys = 0;
        lica->Rozmiar(s, szer, wys);
        TPKANapis n;
        // X and Y are the centre and W and H the size, all as fractions of the face. X = 0.5 and W
        // = 0.2 on a face 400 wide give 160 to 240.
        n.Pole = {Zaokr((X - W / 2) * szer), Zaokr((Y - H / 2) * wys), Zaokr((X + W / 2) * szer),
                  Zaokr((Y + H / 2) * wys)};
        n.Wypelnienie = tlo;
        // Without a shape or a fill the outline equals the fill. Otherwise it moves towards the
        // text colour as the scale grows: half way at 1, three quarters at 1.5 and the full text
        // colour at 2.
        n.Obrys = Styl <= 0 || tlo == -1 ? tlo : k >= 2.0 ? tekst : Mieszaj(tlo, tekst, k / 2);
        n.Ksztalt = Styl;
        n.Wciecie = Styl == 2 ? Zaokr(0.7 * k) : Zaokr(k);
        n.Tekst = Tekst;
        n.Punkty = Zaokr(Rozmiar * k);
        n.Gruby = Pogrubiony;
        n.KolorTekstu = tekst;
        lica->Napis(s, n);
    }
}

void TPKatA::DodajElement(int32_t i, const std::string& Nazwa, const std::string& Zestaw, int32_t Klatka, double X,
                          double Y)
{
    TPKALica* lica = FLica[static_cast<std::size_t>(i)].get();
    if (lica == nullptr) return;
    TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    const int32_t poz = Pozycji(Zestaw);
    for (int32_t s = 0; s < 3; ++s) {
        const double k = kSkale[static_cast<std::size_t>(s)];
        int32_t szer = 0, wys = 0;
        lica->Rozmiar(s, szer, wys);
        const int32_t u = Zaokr(X * szer);
        const int32_t v = Zaokr(Y * wys);
        const TPKAElement e = lica->Element(s, Folder, kArchiwumPKatA, Zestaw, Klatka, Nazwa != "elemgraf", u, v, poz);
        // A picture missing at one scale leaves out only that scale's layout line.
        if (!e.Jest) continue;
        TOUArrayOfString& linie = p.Uklad[static_cast<std::size_t>(s)];
        // The set decides which layout line goes with the picture. A set that matches no branch is
        // only drawn on the face and gets no line.
        if (Zestaw == "prz1" || Zestaw == "prz2") {
            // The size grows with the scale: 14 gives 21 at 1.5 and 28 at 2.
            const int32_t promien = Zaokr((Zestaw == "prz1" ? 14 : 12) * k);
            linie.push_back("prz " + Pozycja(u, v) + " 1 " + std::to_string(promien) + " 0 0 " + Nazwa);
        } else if (Zestaw == "prz3") {
            linie.push_back("prz " + Pozycja(u, v) + " 4 0 0 0 " + Nazwa);
        } else if (Zestaw == "eabf") {
            const std::string b = std::to_string(Zaokr(13 * k));
            linie.push_back("prz " + Pozycja(u, v) + " 1 " + b + " " + b + " 0 " + Nazwa);
        } else if (Zestaw == "lkd") {
            linie.push_back("kn " + Pozycja(u, v) + " 5 " + std::to_string(Klatka) + " 0 " + Nazwa);
        } else if (Zestaw == "lkl1" || Zestaw == "lkl2") {
            linie.push_back("kn " + Pozycja(u, v) + " 7 " + std::to_string(Klatka) + " 0 " + Nazwa);
        } else if (Zestaw == "lkl3") {
            linie.push_back("kn " + Pozycja(u, v) + " 8 " + std::to_string(Klatka) + " 0 " + Nazwa);
        } else if (poz > 1) {
            const int32_t J = e.Szer;
            // Turns the centre into the top left corner. An even width has no middle pixel, so the
            // corner moves by one: at u = 100 a width of 40 starts at 81, a width of 41 at 80.
            const int32_t jeden = J % 2 == 0 ? 1 : 0;
            const int32_t ostatnia = Zestaw == "przel1lp" || Zestaw == "przel3pg" ? 0 : poz - 1;
            linie.push_back("anim " + std::to_string(u - J / 2 + jeden) + " " + std::to_string(v - e.Wys / 2 + jeden) +
                            " " + std::to_string(J) + " " + std::to_string(e.Wys) + " 0 " + std::to_string(e.Wiersz) +
                            " " + std::to_string(poz) + " 0 " + std::to_string(ostatnia) + " " + Nazwa);
            struct TPoz {
                const char* Przyrostek;
                int32_t DX, DY;
            };
            std::vector<TPoz> przyciski;
            // The press fields of a switch are placed from its centre in parts of the frame width.
            // For J = 60, przel1gdp gets fields 15 pixels above and below the centre with size 12.
            // Sets whose fields lie closer together use J / 7.
            int32_t promien = J / 5;
            if (Zestaw == "przel1gdp") przyciski = {{"_pol1", 0, -J / 4}, {"_pol2", 0, J / 4}};
            else if (Zestaw == "przel1dgp") przyciski = {{"_pol1", 0, J / 4}, {"_pol2", 0, -J / 4}};
            else if (Zestaw == "przel1lp") przyciski = {{"_pol1", -J / 4, 0}, {"_pol2", J / 4, 0}};
            else if (Zestaw == "przel2ldgp") {
                przyciski = {{"_pol1", -J / 5, J / 5}, {"_poln", -J / 5, -J / 5}};
                promien = J / 7;
            } else if (Zestaw == "przel2lgpp") {
                przyciski = {{"_pol1", -J / 5, -J / 5}, {"_pol2", 0, -J / 6}, {"_pol3", J / 5, -J / 5}};
                promien = J / 7;
            } else if (Zestaw == "przel3pg") {
                przyciski = {{"_pol1", J / 3, 0}, {"_pol2", 0, -J / 3}};
                promien = J / 3;
            }
            // Each field is named after the switch plus its suffix, so one switch gives one anim
            // line and several prz lines.
            for (const TPoz& b : przyciski)
                linie.push_back("prz " + Pozycja(u + b.DX, v + b.DY) + " 8 " + std::to_string(promien) + " 0 0 " +
                                Nazwa + b.Przyrostek);
        }
    }
}
