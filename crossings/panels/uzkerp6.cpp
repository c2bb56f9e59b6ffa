// The ERP-6 terminals: terminals and positions for the crossings, the plate,
// the text screens, the lamps, the keys with their commands, the listener
// and the saved state.

#include "crossings/panels/uzkerp6.h"

#include <cmath>

#include "core/concat.h"
#include "core/resources.h"
#include "core/state_stream.h"
#include "core/state_fields.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"
#include "crossings/panels/przejazdy_lssp.h"

namespace {

const char* const kArchiwumERP6 = "erp6.ors";
constexpr TColor kKolorTekstuLCD = 0xB9C8C1;
constexpr TColor kKolorTlaLCD = 0x303030;
// Button indices of the panel layout. PulpitWcisn has no action for index 1.
constexpr int32_t kKlawiszCMD = 0;
constexpr int32_t kKlawiszDISP = 2;
constexpr int32_t kKlawiszGora = 3;
constexpr int32_t kKlawiszDol = 4;
constexpr int32_t kKlawiszENTER = 5;

// The first N characters of a UTF-8 text.
std::string PoczatekZnakow(const std::string& Tekst, int32_t N)
{
    // Bytes of the form 10xxxxxx continue a character and are taken with its first byte, so a
    // Polish letter is not cut in half: two characters of "Łódź" are four bytes. A shorter text
    // comes back whole.
    std::size_t k = 0;
    for (int32_t n = 0; n < N && k < Tekst.size(); ++n) {
        ++k;
        while (k < Tekst.size() && (static_cast<uint8_t>(Tekst[k]) & 0xC0) == 0x80) ++k;
    }
    return Tekst.substr(0, k);
}

// Halves go to the even neighbour in the default rounding mode: at scale 1.5, 15 becomes 22 and
// 121 becomes 182.
int32_t Skaluj(double v, float s) { return static_cast<int32_t>(std::nearbyint(v * static_cast<double>(s))); }

}  // namespace

// The order of the names fixes the command codes that PolecenieDostepne and Wykonaj switch on.
// Code 0, no command, gives an empty text.
std::string PolecenieNazwa(int32_t Kod)
{
    static const char* const kNazwy[] = {"RESET", "T1WYL", "T2WYL", "T1ZAL", "T2ZAL", "ZAMT1", "ZAMT2"};
    return Kod >= 1 && Kod <= 7 ? kNazwy[Kod - 1] : "";
}

TUZKERP6::TUZKERP6()
{
    Tytul = "Urządzenia zdalnej kontroli ERP-6";
    OdswiezOkno();
}

void TUZKERP6::UstawFolder(const std::string& NowyFolder, float NowaSkala)
{
    Folder = IncludePathDelim(NowyFolder);
    // BudujPulpit uses the scale's entry without a test, so a scale that has none is not taken.
    if (SkalaPanelu(NowaSkala) != nullptr) Skala = NowaSkala;
    LoadResourceSound(Folder, kArchiwumERP6, "erp6_wu.wav", false, 0, true, "erp6_wu");
    LoadResourceSound(Folder, kArchiwumERP6, "erp6_ou.wav", false, 0, false, "erp6_ou");
}

void TUZKERP6::UstawDate(int32_t NowyDzien)
{
    Dzien = NowyDzien;
    // Dzien is the date at simulated time 0; the whole days passed since then are added. With -1
    // there is no date, and EkranStanu leaves its rows blank.
    TekstDaty = Dzien == -1 ? std::string() : FormatDatePL("dd/mm", Dzien + std::floor(Czas));
}

void TUZKERP6::PodlaczLSSP(TLSSP* Lista)
{
    if (Lista == nullptr) return;
    ListaSSP = Lista;
    PodlaczWpisy(*Lista, Przejazdy, [this](TLSSP*, int32_t n, const TSSPStanUZK& s) { ZmianaStanuSSP(n, s); });
}

int32_t TUZKERP6::PrzejZnajdz(const std::string& Nazwa) const { return NrPrzejazdu(Przejazdy, Nazwa); }

// Finds a place for the crossing, creates terminals up to that place, then links entry and
// position in both directions. The two returns at the top come before any change to the device.
void TUZKERP6::DodajPrzejazd(const std::string& Nazwa, int32_t Nr, int32_t Tory, int32_t Wariant,
                             const std::string& Tekst, int32_t Powt, int32_t Poz, const std::string& Napis)
{
    // Checked before the first terminal exists; later crossings use the same archive.
    if (Powtarzacze.empty()) SprawdzArchiwum(Folder + kArchiwumERP6, "ERP6/");
    // A name already bound adds nothing. For terminal and position -1 leaves the choice to the
    // code below, and a terminal has the eight positions 0 to 7.
    if (PrzejZnajdz(Nazwa) != -1 || Powt < -1 || Poz < -1 || Poz > 7) return;

    // The terminal and position: a taken place given is dropped; a
    // terminal without a position takes its first free one; else the first
    // free place of any terminal, or a new terminal.
    const auto liczba = static_cast<int32_t>(Powtarzacze.size());
    const auto wolna = [&](int32_t t) {
        for (int32_t p = 0; p < 8; ++p) {
            if (Powtarzacze[static_cast<std::size_t>(t)].Pozycje[static_cast<std::size_t>(p)] == -1) return p;
        }
        return -1;
    };
    // With one terminal whose position 0 is taken, a request for terminal 0, position 0 ends at
    // its position 1. A request for terminal 2 without a position takes position 0 there and also
    // creates terminal 1. A position given without a terminal is ignored.
    int32_t t = Powt;
    int32_t p = Poz;
    if (t >= 0 && p >= 0 && t < liczba && Powtarzacze[static_cast<std::size_t>(t)].Pozycje[static_cast<std::size_t>(p)] != -1)
        t = p = -1;
    if (t >= 0 && p == -1) {
        p = t < liczba ? wolna(t) : 0;
        // A full terminal is given up, and the search below looks through the others.
        if (p == -1) t = -1;
    }
    if (t == -1) {
        for (int32_t k = 0; k < liczba && t == -1; ++k) {
            const int32_t w = wolna(k);
            if (w >= 0) {
                t = k;
                p = w;
            }
        }
        if (t == -1) {
            t = liczba;
            p = 0;
        }
    }
    // Fills gaps as well, so a terminal number higher than the next free one leaves empty
    // terminals before it.
    while (static_cast<int32_t>(Powtarzacze.size()) <= t) {
        // The terminal must exist before its panel is built, because BudujPulpit writes to the
        // terminal with the same index.
        Powtarzacze.emplace_back();
        TPulpit& pulpit = NowyPulpit();
        pulpit.DwaNaraz = false;
        pulpit.OnWcisn = [this](TPulpit* s, int32_t n) { PulpitWcisn(s, n); };
        BudujOstatni();
    }

    Nr = NrZKonfiguracji(Nr, Nazwa, ListaSSP);
    TERP6Przejazd c;
    c.Nazwa = Nazwa;
    c.Tekst = Tekst;
    c.NrSSP = Nr;
    c.NrPowt = t;
    c.NrPoz = p;
    // Exactly 2 means two tracks; other numbers count as one.
    c.DwaTory = Tory == 2;
    c.WariantZam = Wariant;
    Przejazdy.push_back(c);
    TERP6Powtarzacz& r = Powtarzacze[static_cast<std::size_t>(t)];
    // The position stores the crossing's index in Przejazdy and the crossing stores its terminal
    // and position. Erasing or reordering Przejazdy would break these links.
    r.Pozycje[static_cast<std::size_t>(p)] = static_cast<int32_t>(Przejazdy.size()) - 1;
    // An inscription belongs to the terminal: the last one that is not empty replaces the earlier
    // ones.
    if (!Napis.empty()) r.Napis = Napis;
    RysujTablice(t);
    // Frame 1 is what UstawLampki shows for a crossing with neither warning nor fault.
    Pulpit(t).AnimUstaw(p, 1);
}

void TUZKERP6::DodajLinie(const TORVATextFileLineReader& Linia)
{
    // A missing field takes its default, but one that is not a number becomes 0. A bad terminal
    // field therefore means terminal 0, while a missing one means a free choice.
    const auto liczba = [&](int32_t i, int32_t Domyslna) {
        return i < Linia.Count() ? StrToIntDef(Linia.Str(i), 0) : Domyslna;
    };
    DodajPrzejazd(Linia.Str(1), -1, liczba(3, 0), liczba(4, 0), Linia.Str(2), liczba(5, -1), liczba(6, -1),
                  Linia.Count() > 7 ? Linia.Str(7) : std::string());
}

void TUZKERP6::BudujPulpit(int32_t t)
{
    TPulpit& p = Pulpit(t);
    const std::string s = SkalaPanelu(Skala)->Przyrostek;
    p.Skala = Skala;
    TPulpitGrafika& g = p.Grafika();
    g.WczytajObraz(TPtObraz::Tlo, Folder, kArchiwumERP6, "ERP6T" + s + ".bmp");
    if (TPMGrafika* pm = Grafika(t)) pm->RysujRamke(Kolor, 0);
    g.WczytajObraz(TPtObraz::Dodatki, Folder, kArchiwumERP6, "ERP6D" + s + ".bmp");
    std::string uklad = "ERP6" + s + ".spp";
    const bool wlasny = OUORSHasFileFrom(Folder + kArchiwumERP6, uklad, false);
    if (!wlasny) uklad = "ERP6.spp";
    TOUArrayOfString linie;
    LoadResourceText(Folder, kArchiwumERP6, uklad, false, 0, linie);
    p.WczytajUklad(linie, "", !wlasny, NrWczytywany == -1, 0, 0);
    // The new picture holds no screen yet.
    Powtarzacze[static_cast<std::size_t>(t)].OstatniEkran.clear();
    // The plate is part of the background picture, so loading a new background requires it to be
    // drawn again.
    RysujTablice(t);
}

// The plate lists the terminal's crossings in a layout chosen by how far the
// positions reach and whether the plate has an inscription.
void TUZKERP6::RysujTablice(int32_t t)
{
    TPMGrafika* g = Grafika(t);
    if (g == nullptr) return;
    const TERP6Powtarzacz& r = Powtarzacze[static_cast<std::size_t>(t)];
    std::array<std::string, 8> l;
    int32_t n = -1;
    for (std::size_t k = 0; k < Przejazdy.size(); ++k) {
        if (Przejazdy[k].NrPowt != t) continue;
        n = Przejazdy[k].NrPoz;
    }
    // A terminal without crossings, such as one created to fill a gap, keeps its plain background.
    if (n < 0) return;
    for (int32_t k = 0; k < 8; ++k) {
        const int32_t i = r.Pozycje[static_cast<std::size_t>(k)];
        if (i >= 0) l[static_cast<std::size_t>(k)] = Przejazdy[static_cast<std::size_t>(i)].Tekst;
    }
    const float s = Skala;
    const TColor obrys = s == 2.0f ? 0x000000 : s == 1.5f ? 0x3A3A3A : 0x747474;
    // The filled rectangle covers the previous text, so the plate can be drawn again after each
    // added crossing.
    g->Prostokat({Skaluj(15, s), Skaluj(121, s), Skaluj(159, s), Skaluj(180, s)}, 0xE8E8E8, obrys);
    const auto pisz = [&](const std::string& Tekst, double x, double y, double Punkty, bool Srodek) {
        TPMTekst tk;
        tk.Tekst = Tekst;
        tk.Czcionka = "Arial";
        tk.Wysokosc = PtToFontHeight(static_cast<float>(Skaluj(Punkty, s)));
        tk.Kolor = 0x000000;
        tk.X = Skaluj(x, s);
        tk.Y = Skaluj(y, s);
        // For centred text x and y name the middle, so half the measured size is taken off.
        if (Srodek) {
            int32_t szer = 0, wys = 0;
            g->RozmiarTekstu(tk, szer, wys);
            tk.X -= szer / 2;
            tk.Y -= wys / 2;
        }
        g->Tekst(tk);
    };
    // Numbers an entry by its position plus 1, as EkranStanu does; a position without a label is
    // left out.
    const auto numer = [&](int32_t i, double x, double y, double Punkty) {
        if (!l[static_cast<std::size_t>(i)].empty())
            pisz(std::to_string(i + 1) + ". " + l[static_cast<std::size_t>(i)], x, y, Punkty, false);
    };
    const std::string& e = r.Napis;
    if (n == 0) {
        if (e.empty()) {
            pisz(l[0], 97, 140, 12, true);
        } else {
            pisz(e, 97, 132, 8, true);
            pisz(l[0], 97, 148, 8, true);
        }
    } else if (n == 1) {
        const double y = e.empty() ? 134 : 142;
        if (!e.empty()) pisz(e, 97, 132, 8, true);
        numer(0, 30, y, 8);
        numer(1, 107, y, 8);
    } else if (n <= 3) {
        if (!e.empty()) pisz(e, 97, 129, 7, true);
        // Two columns by two rows. Without an inscription position 3 is at x 30 + 77 = 107 and y
        // 127 + 14 = 141; with one, the rows start lower, stand closer and use a smaller font.
        for (int32_t i = 0; i < 4; ++i) {
            if (e.empty()) numer(i, 30 + 77 * (i % 2), 127 + 14 * (i / 2), 8);
            else numer(i, 30 + 77 * (i % 2), 135 + 11 * (i / 2), 7);
        }
    } else {
        if (!e.empty()) pisz(e, 20, 122, 5, false);
        // Three to a row: without an inscription position 5 is at x 20 + 53 * 2 = 126 and y 127 +
        // 9 = 136.
        for (int32_t i = 0; i < 8; ++i) numer(i, 20 + 53 * (i % 3), (e.empty() ? 127 : 131) + 9 * (i / 3), 5);
    }
    Pulpit(t).Odmaluj();
}

// Krok calls this for each terminal in each step, so the screen is drawn just when its content
// differs from the last one.
void TUZKERP6::RysujEkran(int32_t t, const TERP6LCDTxt& Linie, int32_t Kolumna, int32_t Wiersz)
{
    TERP6Powtarzacz& r = Powtarzacze[static_cast<std::size_t>(t)];
    std::string klucz = JoinStr(TOUArrayOfString(Linie.begin(), Linie.end()), "", false);
    // Scale and cursor join the key because they change the picture without changing the text.
    // Scale 1.5 with column 6 and row 2 adds ",3,6,2".
    Append(klucz, ",", std::to_string(static_cast<int32_t>(std::nearbyint(2.0 * static_cast<double>(Skala)))), ",",
           std::to_string(Kolumna), ",", std::to_string(Wiersz));
    if (klucz == r.OstatniEkran) return;
    r.OstatniEkran = klucz;
    TPMGrafika* g = Grafika(t);
    if (g == nullptr) return;
    // The screen areas are given separately for each scale because they are not exact roundings of
    // the smallest: at 1.5 the height is 49, where Skaluj would give 50 for 33.
    const TPMProstokat obszar = Skala == 2.0f   ? TPMProstokat{72, 66, 72 + 238, 66 + 66}
                                : Skala == 1.5f ? TPMProstokat{54, 50, 54 + 178, 50 + 49}
                                                : TPMProstokat{36, 33, 36 + 119, 33 + 33};
    g->EkranLCD(Linie, Kolumna, Wiersz, obszar, kKolorTekstuLCD, kKolorTlaLCD);
    Pulpit(t).Odmaluj();
}

void TUZKERP6::UstawLampki(int32_t t)
{
    const TERP6Powtarzacz& r = Powtarzacze[static_cast<std::size_t>(t)];
    TPulpit& p = Pulpit(t);
    for (int32_t k = 0; k < 8; ++k) {
        const int32_t i = r.Pozycje[static_cast<std::size_t>(k)];
        if (i < 0) continue;
        const TERP6Przejazd& c = Przejazdy[static_cast<std::size_t>(i)];
        // A warning shows frame 0 in the first part of the flash and the underlying state in the
        // rest, so a warning crossing with Usterka2 alternates between frames 0 and 2. Usterka1
        // takes precedence over Usterka2.
        const int32_t klatka = c.Ostrzeganie && LicznikMigania <= 500 ? 0 : c.Usterka1 ? 3 : c.Usterka2 ? 2 : 1;
        if (p.AnimKlatka(k) != klatka) p.AnimUstaw(k, klatka);
    }
}

TERP6LCDTxt TUZKERP6::EkranAlarmu() const
{
    const std::string pusta(40, ' ');
    return {pusta,
            "                Uwaga !!                ",
            "         Pojawiła się usterka           ",
            "  samoczynnej sygnalizacji przejazdowej ",
            pusta,
            "        Naciśnij klawisz ENTER          ",
            pusta,
            pusta};
}

TERP6LCDTxt TUZKERP6::EkranPotwierdzenia(int32_t t) const
{
    const TERP6Powtarzacz& r = Powtarzacze[static_cast<std::size_t>(t)];
    const std::string pusta(40, ' ');
    const std::string kreski = "                              -----     ";
    // Rows are 40 characters wide. In the second, 30 of text, 5 of command name and 5 spaces make
    // 40, so a longer command name would break the width. The last row relies on a cursor of 0 to
    // 7 for its single digit.
    return {kreski,
            "         Wybrano polecenie -> " + PadRightSpaces(PolecenieNazwa(r.Polecenie), 5, true) + "     ",
            kreski,
            pusta,
            " naciśnięcie klawisza CMD  -> wykonanie ",
            " naciśnięcie klawisza DISP -> rezygnacja",
            pusta,
            "          Numer przejazdu = " + std::to_string(r.Kursor + 1) + "           "};
}

// One row per position: a label column (date, time, command), the number
// and label of the crossing, its tracks, its fault and its warning.
TERP6LCDTxt TUZKERP6::EkranStanu(int32_t t) const
{
    // The rows serve two purposes at once: the first six characters belong to the terminal and
    // depend on the row number, the rest describes the crossing at that position.
    const TERP6Powtarzacz& r = Powtarzacze[static_cast<std::size_t>(t)];
    const bool data = Dzien != -1;
    TERP6LCDTxt linie;
    for (int32_t i = 0; i < 8; ++i) {
        std::string etykieta;
        switch (i) {
        case 0: etykieta = data ? "Data:" : ""; break;
        case 1: etykieta = data ? TekstDaty : ""; break;
        case 2: etykieta = "Czas:"; break;
        case 3: etykieta = TekstCzasu; break;
        case 6: etykieta = "CMD:"; break;
        case 7: etykieta = PolecenieNazwa(r.Polecenie); break;
        default: break;
        }
        std::string w = PadRightSpaces(etykieta, 6, true);
        const int32_t k = r.Pozycje[static_cast<std::size_t>(i)];
        if (k < 0) {
            w += " ........................         ";
        } else {
            const TERP6Przejazd& c = Przejazdy[static_cast<std::size_t>(k)];
            w += std::to_string(i + 1) + "." + c.Tekst;
            // Cut by characters, not bytes, to keep the columns aligned with Polish letters. Of
            // the 17 characters six are the label and two the number, which leaves nine for the
            // crossing's text; one space follows.
            w = PadRightSpaces(PoczatekZnakow(w, 17), 18, true);
            w += std::string("t1:") + (c.Tor1Wyl ? "WYŁ" : "ZAŁ") + " ";
            // A crossing with one track gets eight spaces, the width of the second track's text,
            // so that the fault and warning columns stay in place.
            w += c.DwaTory ? std::string("t2:") + (c.Tor2Wyl ? "WYŁ" : "ZAŁ") + "  " : std::string(8, ' ');
            w += c.Usterka1 || c.Usterka2 ? "AWR " : "OK  ";
            w += c.Ostrzeganie ? "ZAM" : "OTW";
        }
        linie[static_cast<std::size_t>(i)] = w;
    }
    return linie;
}

// Updates clock and flash phase first, since the lamps and screens drawn in the loop use them. The
// sounds come last, from the alarms of all terminals together.
void TUZKERP6::Krok(int32_t dtSim, int32_t dtReal, double NowyCzas)
{
    TekstCzasu = TimeToHM(NowyCzas);
    // Compared with the time of the previous step, so it must stand before Czas is replaced. The
    // date text is rebuilt when the whole day changes.
    if (Dzien != -1 && std::floor(NowyCzas) != std::floor(Czas))
        TekstDaty = FormatDatePL("dd/mm", Dzien + std::floor(NowyCzas));
    Czas = NowyCzas;
    const bool przed = LicznikMigania > 500;
    LicznikMigania += dtSim;
    while (LicznikMigania >= 1000) LicznikMigania -= 1000;
    // True when the counter changes sides of 500: 400 + 200 does, while a step of exactly 1000
    // returns to the same phase.
    const bool zmianaFazy = (LicznikMigania > 500) != przed;

    for (int32_t t = 0; t < LiczbaPulpitow(); ++t) {
        Pulpit(t).Krok(dtSim, dtReal, NowyCzas);
        const TERP6Powtarzacz& r = Powtarzacze[static_cast<std::size_t>(t)];
        if (zmianaFazy) {
            bool ostrzega = false;
            // The lamp frames depend on the flash counter just while a crossing warns, so
            // terminals without a warning are left alone.
            for (const int32_t i : r.Pozycje) ostrzega = ostrzega || (i >= 0 && Przejazdy[static_cast<std::size_t>(i)].Ostrzeganie);
            if (ostrzega) UstawLampki(t);
        }
        // An alarm hides a pending confirmation, and both hide the status screen. The cursor is
        // passed for the status screen alone, at the column behind the six-character label.
        if (r.Alarm) RysujEkran(t, EkranAlarmu(), -1, -1);
        else if (r.Potwierdzenie) RysujEkran(t, EkranPotwierdzenia(t), -1, -1);
        else RysujEkran(t, EkranStanu(t), 6, r.Kursor);
    }
    bool alarm = false;
    for (const TERP6Powtarzacz& r : Powtarzacze) alarm = alarm || r.Alarm;
    // One sound serves all terminals: it starts with the first alarm and stops when the last is
    // acknowledged.
    if (alarm != AlarmWl) {
        AlarmWl = alarm;
        PlaySoundByName("erp6_wu", AlarmWl, this);
    }
    // Looked at after AlarmWl is up to date: the tone for an ended fault is dropped, not
    // postponed, while the alarm sounds.
    if (DzwiekUst) {
        if (!AlarmWl) PlaySoundByName("erp6_ou", true, nullptr);
        DzwiekUst = false;
    }
}

// Takes over a crossing's new state in its last entry with index n and passes changes on to the
// lamps and the alarm. An unchanged record has no effect, so repeated records do not raise an
// acknowledged alarm again.
void TUZKERP6::ZmianaStanuSSP(int32_t n, const TSSPStanUZK& Stan)
{
    for (std::size_t i = Przejazdy.size(); i-- > 0;) {
        TERP6Przejazd& c = Przejazdy[i];
        if (c.NrSSP != n) continue;
        const int32_t t = c.NrPowt;
        TERP6Powtarzacz& r = Powtarzacze[static_cast<std::size_t>(t)];
        if (Stan.Ostrzeganie != c.Ostrzeganie) {
            c.Ostrzeganie = Stan.Ostrzeganie;
            UstawLampki(t);
        }
        // Pairs each new value with the stored copy, so both faults go through the same steps. A
        // second fault on a crossing that already has one raises the alarm again.
        for (const auto& [nowa, kopia] : {std::pair{Stan.Usterka1, &c.Usterka1}, std::pair{Stan.Usterka2, &c.Usterka2}}) {
            if (nowa == *kopia) continue;
            *kopia = nowa;
            if (nowa) {
                // A new fault discards a command being chosen or confirmed, so after ENTER the
                // terminal is back at the status screen with no command.
                r.Polecenie = 0;
                r.Alarm = true;
                r.Potwierdzenie = false;
            } else {
                // The end of a fault does not clear the alarm; that takes the ENTER key.
                DzwiekUst = true;
            }
            UstawLampki(t);
        }
        return;
    }
}

// Commands for track 2 need a crossing with two tracks, and codes 6 and 7 need a WariantZam other
// than 0. PulpitWcisn skips what is refused here.
bool TUZKERP6::PolecenieDostepne(const TERP6Przejazd& c, int32_t Kod) const
{
    switch (Kod) {
    case 1:
    case 2:
    case 4: return true;
    case 3:
    case 5: return c.DwaTory;
    case 6: return c.WariantZam != 0;
    case 7: return c.DwaTory && c.WariantZam != 0;
    default: return false;
    }
}

int32_t TUZKERP6::Indeks(const TPulpit* Sender) const
{
    for (int32_t i = 0; i < LiczbaPulpitow(); ++i) {
        if (&Pulpit(i) == Sender) return i;
    }
    return -1;
}

// The terminal has three modes, tested in the order in which Krok picks the screen: alarm,
// confirmation, status. A key acts in the mode that is showing and has no further effect.
void TUZKERP6::PulpitWcisn(TPulpit* Sender, int32_t n)
{
    const int32_t t = Indeks(Sender);
    if (t < 0) return;
    TERP6Powtarzacz& r = Powtarzacze[static_cast<std::size_t>(t)];
    if (r.Alarm) {
        if (n == kKlawiszENTER) r.Alarm = false;
        return;
    }
    if (r.Potwierdzenie) {
        if (n == kKlawiszDISP) {
            r.Polecenie = 0;
            r.Potwierdzenie = false;
        } else if (n == kKlawiszCMD) {
            // Wykonaj reads the command from the terminal, so it must run before the command is
            // cleared.
            Wykonaj(t);
            r.Polecenie = 0;
            r.Potwierdzenie = false;
        }
        return;
    }
    if (n == kKlawiszGora || n == kKlawiszDol) {
        const int32_t krok = n == kKlawiszGora ? -1 : 1;
        // Skips empty positions and stops at the ends: with positions 0 and 3 taken, down goes
        // from 0 to 3 and then stays. The command is cleared even when the cursor cannot move, and
        // a new crossing may not offer the old command.
        for (int32_t k = r.Kursor + krok; k >= 0 && k < 8; k += krok) {
            if (r.Pozycje[static_cast<std::size_t>(k)] >= 0) {
                r.Kursor = k;
                r.Polecenie = 0;
                return;
            }
        }
        r.Polecenie = 0;
    } else if (n == kKlawiszCMD) {
        const int32_t i = r.Pozycje[static_cast<std::size_t>(r.Kursor)];
        if (i < 0) return;
        const TERP6Przejazd& c = Przejazdy[static_cast<std::size_t>(i)];
        // Steps to the next command the crossing offers and after the last back to none. One track
        // with WariantZam 0 gives RESET, T1WYL, T1ZAL, none.
        int32_t kod = r.Polecenie + 1;
        while (kod <= 7 && !PolecenieDostepne(c, kod)) ++kod;
        r.Polecenie = kod <= 7 ? kod : 0;
    } else if (n == kKlawiszENTER) {
        if (r.Polecenie > 0) r.Potwierdzenie = true;
    }
}

// Carries out the command on the crossing under the cursor, through the linked list or, without
// one, through the matching callback.
void TUZKERP6::Wykonaj(int32_t t)
{
    const TERP6Powtarzacz& r = Powtarzacze[static_cast<std::size_t>(t)];
    const int32_t i = r.Pozycje[static_cast<std::size_t>(r.Kursor)];
    if (i < 0) return;
    TERP6Przejazd& c = Przejazdy[static_cast<std::size_t>(i)];
    const int32_t n = c.NrSSP;
    switch (r.Polecenie) {
    case 1:
        if (ListaSSP != nullptr) ListaSSP->Wyzeruj(n);
        else if (OnZeruj) OnZeruj(this, n);
        break;
    case 2:
    case 3:
    case 4:
    case 5: {
        // Codes 2 and 3 switch tracks 1 and 2 off, 4 and 5 switch them on; code 5 gives track 2
        // and true. The flag that EkranStanu shows is set here because ZmianaStanuSSP does not
        // bring it.
        const int32_t tor = r.Polecenie == 2 || r.Polecenie == 4 ? 1 : 2;
        const bool wl = r.Polecenie >= 4;
        if (ListaSSP != nullptr) ListaSSP->ZamknijTor(n, tor, wl);
        else if (OnWlaczCzujniki) OnWlaczCzujniki(this, n, tor, wl);
        (tor == 1 ? c.Tor1Wyl : c.Tor2Wyl) = !wl;
        break;
    }
    case 6:
    case 7: {
        const int32_t tor = r.Polecenie == 6 ? 1 : 2;
        // WariantZam 1 sets the first flag and 2 the second; another value sends both as false.
        if (ListaSSP != nullptr) ListaSSP->WlaczCzujniki(n, tor, c.WariantZam == 1, c.WariantZam == 2);
        else if (OnWlaczOsStc) OnWlaczOsStc(this, n, tor, c.WariantZam == 1, c.WariantZam == 2);
        break;
    }
    default: break;
    }
}

void TUZKERP6::ZapisStanu(TStream& Strumien)
{
    // Crossings come first, then for each terminal its panel and its own fields; FOdczytStanu
    // follows the same order. No counts are written, so the reading device needs the same
    // crossings and terminals. The flash counter and the sounds are left out: the next Krok starts
    // the alarm sound again from the restored alarms.
    TZapisPol v(Strumien);
    for (TERP6Przejazd& c : Przejazdy) {
        for (bool* b : {&c.Ostrzeganie, &c.Usterka1, &c.Usterka2, &c.Tor1Wyl, &c.Tor2Wyl}) v.B(*b);
    }
    for (int32_t t = 0; t < LiczbaPulpitow(); ++t) {
        TERP6Powtarzacz& r = Powtarzacze[static_cast<std::size_t>(t)];
        Pulpit(t).ZapisStanu(Strumien);
        v.I32(r.Kursor);
        v.I32(r.Polecenie);
        v.B(r.Alarm);
        v.B(r.Potwierdzenie);
    }
}

// A record refused or broken part way leaves the device as it was.
bool TUZKERP6::OdczytStanu(TStream& Strumien)
{
    return StreamReadWholeOrNothing(*this, Strumien, [this](TStream& S) { return FOdczytStanu(S); });
}

bool TUZKERP6::FOdczytStanu(TStream& Strumien)
{
    try {
        TOdczytPol v(Strumien);
        for (TERP6Przejazd& c : Przejazdy) {
            for (bool* b : {&c.Ostrzeganie, &c.Usterka1, &c.Usterka2, &c.Tor1Wyl, &c.Tor2Wyl}) v.B(*b);
        }
        for (int32_t t = 0; t < LiczbaPulpitow(); ++t) {
            TERP6Powtarzacz& r = Powtarzacze[static_cast<std::size_t>(t)];
            if (!Pulpit(t).OdczytStanu(Strumien)) throw EReadError();
            v.I32(r.Kursor);
            v.I32(r.Polecenie);
            v.B(r.Alarm);
            v.B(r.Potwierdzenie);
            // A cursor or command out of its range would index past the
            // positions and the command table.
            if (r.Kursor < 0 || r.Kursor > 7 || r.Polecenie < 0 || r.Polecenie > 7) throw EReadError();
            // The remembered key describes the screen before the reading; without it the next Krok
            // draws the screen again.
            r.OstatniEkran.clear();
        }
    } catch (const EStreamError&) {
        // Refused panels, values out of range and an early end of the stream reach the caller as
        // this one error.
        throw EORVAError("TUZKERP6.OdczytStanu: błąd odczytu stanu");
    }
    return true;
}
