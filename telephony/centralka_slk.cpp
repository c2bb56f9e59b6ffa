// The switchboard window's model: building, the ".slk" file, the lines'
// states, the step with its clock, blink, timers, hover and ring sound, and
// the reminder tags.

#include "telephony/centralka_slk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "core/resources.h"
#include "core/state_stream.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"

// Keeps the state of a grid of telephone lines and turns clicks, far-end events and time steps
// into key colours, texts, callbacks and sound. Zbuduj and WczytajKonfig fill FLacza, and the rest
// addresses lines by their index in it. An operation changes a line's flags first, then reports
// through Polaczenie, then calls OdswiezLacze, which derives the colours from the flags. Krok does
// what needs time: countdowns, call timers, blinking, hover and the ring sound, so the sound
// follows a flag change only at the next step. Rozmiesc works out positions, and Zmieniono asks
// the window, if there is one, to repaint.
const std::array<const char*, 12> SLKTabliczki = {
    "Tor nr 1 zajęty",
    "Tor nr 2 zajęty",
    "Tor szlakowy zajęty",
    "Tor nr 1 zamknięty",
    "Tor nr 2 zamknięty",
    "Tor szlakowy zamknięty",
    "Trakcja elektryczna zabroniona",
    "Pojazd pomocniczy",
    "Telefoniczne zapowiadanie",
    "Telefoniczne polecanie i zgłaszanie",
    "O odjazdach zawiadomić kierownika robót",
    "Uwaga! Konserwator na rozjazdach",
};

TSLKPlatforma& SLKPlatforma() {
    static TSLKPlatforma p;
    return p;
}

namespace {

// Columns and rows a ".slk" line may name: a larger cell would fill the
// grid with millions of empty keys.
constexpr int32_t kMaksKomorka = 63;

// The break that "&br;" decodes to.
constexpr const char* kPodzial = "\r\n";

// Width and height of a BMP picture from its header; false for anything
// else.
bool RozmiarBMP(const TOUArrayOfByte& Dane, int32_t& Szer, int32_t& Wys) {
    // The size fields end at byte 26 (offset 22 plus 4), so a shorter array must be refused before
    // they are read.
    if (Dane.size() < 26 || Dane[0] != 'B' || Dane[1] != 'M') return false;
    const auto i32 = [&Dane](std::size_t p) {
        // Each byte is widened to unsigned before shifting; shifting a byte of 128 or more by 24
        // as a signed int would not fit its range.
        return static_cast<int32_t>(static_cast<uint32_t>(Dane[p]) | (static_cast<uint32_t>(Dane[p + 1]) << 8) |
                                    (static_cast<uint32_t>(Dane[p + 2]) << 16) |
                                    (static_cast<uint32_t>(Dane[p + 3]) << 24));
    };
    Szer = i32(18);
    Wys = i32(22);
    // A BMP stored top row first has a negative height, so -64 counts as 64. INT32_MIN has no
    // positive counterpart; it is left negative and fails the next test.
    if (Wys < 0 && Wys != INT32_MIN) Wys = -Wys;
    return Szer > 0 && Wys > 0 && Szer <= 4096 && Wys <= 4096;
}

// Obraz is written only after both the load and the header check succeed. On failure it stays as
// it was, empty at first, so Jest() is false and nothing is reported to the caller.
void WczytajObraz(const std::string& Folder, const std::string& Nazwa, TSLKObraz& Obraz) {
    TMemoryStream s;
    if (!LoadResourceStream(Folder, "slk.ors", Nazwa, false, 1, s)) return;
    TOUArrayOfByte dane = s.Bytes();
    int32_t szer = 0;
    int32_t wys = 0;
    if (!RozmiarBMP(dane, szer, wys)) return;
    Obraz.Dane = std::move(dane);
    Obraz.Szer = szer;
    Obraz.Wys = wys;
    Obraz.Obszar.Szer = szer;
    Obraz.Obszar.Wys = wys;
}

// "m:ss s" of a duration in ms.
std::string TekstCzasu(int32_t Ms) {
    // Part seconds are cut off, not rounded: 65999 ms gives 65 s and the text "1:05 s".
    const int32_t s = Ms / 1000;
    return std::to_string(s / 60) + ":" + PadZeros(std::to_string(s % 60), 2) + " s";
}

// In the default rounding mode a half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int32_t Zaokraglij(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

TCentralkaSLK::TCentralkaSLK() {
    const TSLKPlatforma& p = SLKPlatforma();
    // A platform without a colour function falls back to clBtnText. ColorToRGB comes first because
    // the brightness sum below needs real components.
    FKolorTekstu = ColorToRGB(p.KolorTekstuPrzyciskow ? p.KolorTekstuPrzyciskow() : clBtnText);
    // Dark button text: a light theme.
    if (GetRValue(FKolorTekstu) + GetGValue(FKolorTekstu) + GetBValue(FKolorTekstu) < 384) {
        FKolorBezczynny = RGBToColor(255, 255, 255);
        FKolorTla = RGBToColor(192, 192, 192);
    } else {
        FKolorBezczynny = RGBToColor(64, 64, 64);
        FKolorTla = RGBToColor(32, 32, 32);
    }
    // Comes last so that the factory receives a model whose colours are already chosen. FOkno is
    // still null while the factory runs, and stays null when no factory is installed.
    if (p.Okno) FOkno = p.Okno(*this);
}

TCentralkaSLK::~TCentralkaSLK() {
    // FDzwonek mirrors the last request made by Krok, so the sound is stopped only when this
    // object started it.
    if (FDzwonek) PlaySoundByName("slk", false, this);
}

bool TCentralkaSLK::Poprawny(int32_t i) const { return LaczeZdefiniowane(FLacza, i); }

bool TCentralkaSLK::JestPolaczenie() const {
    for (const TSLKLacze& l : FLacza) {
        if (l.Zdefiniowane && l.Polaczone) return true;
    }
    return false;
}

void TCentralkaSLK::Zmieniono() {
    // Without a window the model works on unchanged; only the repaint request is dropped.
    if (FOkno) FOkno->Odswiez();
}

// ---- Building ----

void TCentralkaSLK::UtworzOkno(const std::string& Folder, int32_t Data, bool Uproszczone, bool Tabliczki,
                               bool Czasy, bool Zegar, bool BezStanowLaczy) {
    // WczytajKonfig also builds the model when it comes first; a later call here then has no
    // effect, and the defaults chosen there stay.
    if (FZbudowane) return;
    Zbuduj(Folder, Data, Uproszczone, Tabliczki, Czasy, Zegar, BezStanowLaczy);
}

void TCentralkaSLK::Zbuduj(const std::string& Folder, int32_t Data, bool Uproszczone, bool Tabliczki, bool Czasy,
                           bool Zegar, bool BezStanowLaczy) {
    FZbudowane = true;
    FUproszczone = Uproszczone;
    FTabliczki = Tabliczki;
    FCzasy = Czasy;
    FBezStanowLaczy = BezStanowLaczy;
    FData = Data;
    // Krok formats the date when the day differs from this value, so 0 makes the first step with a
    // positive date write the text.
    FPokazanaData = 0;
    if (!Uproszczone) {
        // The weights add up to 80, the divisor Rozmiesc uses to share out the toolbar width.
        // Changing a weight or adding a button means changing that divisor too. Order matters as
        // well: the icon is placed after the fifth button and the last one sits at the right edge.
        FPrzyciski = {{"Klawiatura", "", 13, {}, "Klawiatura"},
                      {"Rozłącz wszystkie", "Rozł. wsz.", 13, {}, "Rozłącz wszystkie"},
                      {"Odstaw rozmowę", "Odst. rozm.", 13, {}, "Odstaw rozmowę"},
                      {"Przekaż", "", 9, {}, "Przekaż"},
                      {"Magnetofon", "", 13, {}, "Magnetofon"},
                      {"Zwiń", "", 19, {}, "Zwiń"}};
        // The two selectors swap pen and brush colours. The first has no caption until an "opis"
        // line supplies one.
        FWybieraki = {{"", FKolorBezczynny, FKolorTla, {}}, {"Ustawienia", FKolorTla, FKolorBezczynny, {}}};
        FDataWidoczna = Data > 0;
        // A date brings the clock with it, even when Zegar is false.
        FZegarWidoczny = Zegar || Data > 0;
    }
    if (!Folder.empty()) {
        const std::string archiwum = IncludePathDelim(Folder) + "slk.ors";
        if (OUORSArchiveOnly) {
            std::error_code ec;
            // The overload with an error code turns a file system failure into "not a regular
            // file", so the caller gets EORVAError and not a filesystem exception.
            if (!std::filesystem::is_regular_file(archiwum, ec)) throw EORVAError("Brak pliku " + archiwum);
            // rfind with position 0 can match only at the start, which makes it a prefix test. The
            // signature is read only once it has proved valid.
            if (!OUORSValidSigFrom(archiwum) || OUORSReadSigFrom(archiwum).rfind("SLK/", 0) != 0)
                throw EORVAError("Niepoprawny plik " + archiwum);
        }
        if (!Uproszczone) {
            WczytajObraz(Folder, "slkico.bmp", FIkona);
            WczytajObraz(Folder, "slklogo.bmp", FLogo);
        }
        LoadResourceSound(Folder, "slk.ors", "slk.wav", false, 0, true, "slk");
    }
    Zmieniono();
}

void TCentralkaSLK::WczytajKonfig(const TOUArrayOfString& Linie) {
    if (!FZbudowane) Zbuduj("", 0, false, true, true, true, false);
    TORVATextFileLineReader r;
    for (const std::string& l : Linie) {
        r.SplitLine(l);
        const std::string slowo = r.Str(0);
        if (slowo == "opis") {
            if (!FUproszczone) {
                const std::string opis = r.Str(1);
                if (!FWybieraki.empty()) FWybieraki[0].Podpis = opis;
            }
        } else if (slowo == "lacze") {
            // Field 4 is asked for first, so a line that is too short raises before any part of it
            // is used.
            r._Read(4);
            const int32_t kolumna = r.Int(3, 0);
            const int32_t wiersz = r.Int(4, 0);
            // An entry outside 0 to 63 is skipped and reading goes on with the next line.
            if (kolumna < 0 || kolumna > kMaksKomorka || wiersz < 0 || wiersz > kMaksKomorka) continue;
            DodajLacze(r.Str(1), r.Str(2), kolumna, wiersz);
        }
    }
    // Every free cell gets an empty key, columns outermost.
    for (int32_t c = 0; c < FKolumny; ++c) {
        for (int32_t w = 0; w < FWiersze; ++w) {
            bool zajeta = false;
            for (const TSLKLacze& l : FLacza) zajeta = zajeta || (l.Kolumna == c && l.Wiersz == w);
            if (zajeta) continue;
            TSLKLacze e;
            e.Kolumna = c;
            e.Wiersz = w;
            e.KolorPanelu = FKolorTla;
            FLacza.push_back(e);
        }
    }
    // The grid may have changed while the window size did not. A stored width of 0 differs from
    // any real width and so forces Rozmiesc into the full layout.
    FUlozonaSzer = 0;
    Rozmiesc();
}

void TCentralkaSLK::DodajLacze(const std::string& Nazwa, const std::string& Opis, int32_t Kolumna, int32_t Wiersz) {
    // The grid grows before the duplicate test, so an entry dropped below still counts towards its
    // size.
    FKolumny = std::max(FKolumny, Kolumna + 1);
    FWiersze = std::max(FWiersze, Wiersz + 1);
    for (const TSLKLacze& l : FLacza) {
        // The first entry wins, for a name as for a cell. Empty names are not compared, so several
        // nameless entries may each show a description in a cell of its own.
        if ((!Nazwa.empty() && l.Zdefiniowane && l.Nazwa == Nazwa) || (l.Kolumna == Kolumna && l.Wiersz == Wiersz))
            return;
    }
    TSLKLacze e;
    e.Kolumna = Kolumna;
    e.Wiersz = Wiersz;
    e.Nazwa = Nazwa;
    e.Opis = Opis;
    e.Zdefiniowane = !Nazwa.empty();
    // An entry without a name takes the background colour and so shows no key face, only its
    // description.
    e.KolorPanelu = e.Zdefiniowane ? FKolorBezczynny : FKolorTla;
    e.KolorTabliczki = FKolorBezczynny;
    e.MaOpis = true;
    // Only the first break splits the text; 2 is the length of "\r\n". "A\r\nB\r\nC" gives "A" and
    // "B\r\nC".
    const std::size_t p = Opis.find(kPodzial);
    e.Opis1 = p == std::string::npos ? Opis : Opis.substr(0, p);
    e.Opis2 = p == std::string::npos ? std::string() : Opis.substr(p + 2);
    if (e.Zdefiniowane) {
        e.MaTabliczke = FTabliczki;
        e.MaCzas = FCzasy;
    }
    FLacza.push_back(e);
}

void TCentralkaSLK::UstawDzien(int32_t Data) {
    FData = Data;
    if (!FUproszczone && FZbudowane) {
        FDataWidoczna = Data > 0;
        // Setting a date can switch the clock on; clearing the date hides the date but leaves the
        // clock as it was.
        FZegarWidoczny = FZegarWidoczny || Data > 0;
    }
    Zmieniono();
}

// ---- Lines ----

int32_t TCentralkaSLK::LiczbaLaczy() const { return LiczbaZdefiniowanych(FLacza); }

std::string TCentralkaSLK::NazwaLacza(int32_t i) const { return NazwaZdefiniowanego(FLacza, i); }

int32_t TCentralkaSLK::NrLacza(const std::string& Nazwa) const { return NrZdefiniowanego(FLacza, Nazwa); }

std::string TCentralkaSLK::OpisLacza(int32_t i) const { return OpisZdefiniowanego(FLacza, i); }

void TCentralkaSLK::Wywolaj(int32_t i, bool /*Flaga*/) {
    if (!Poprawny(i)) return;
    TSLKLacze& l = FLacza[static_cast<std::size_t>(i)];
    // A connected line cannot ring, which keeps Polaczone and Dzwoni from being set together.
    if (l.Polaczone) return;
    l.Dzwoni = true;
    OdswiezLacze(i);
}

void TCentralkaSLK::Polaczenie(int32_t n, bool pol) {
    if (OnPolaczenie) {
        // The handler is copied before the call, so it may replace or clear OnPolaczenie while it
        // runs without destroying the function being executed.
        const TOnPolaczenieLacza h = OnPolaczenie;
        h(this, n, pol);
    }
}

void TCentralkaSLK::StanZdalny(int32_t i, bool Obecny) {
    if (!Poprawny(i)) return;
    TSLKLacze& l = FLacza[static_cast<std::size_t>(i)];
    l.ZdalnyObecny = Obecny;
    // The far end's arrival neither answers a ringing line nor ends a running calling phase; a
    // yellow key stays yellow until its countdown runs out.
    if (Obecny) return;
    if (l.Polaczone) {
        // The flags are settled before the callback, so a handler that asks JestPolaczenie sees
        // the line already released.
        l.Polaczone = false;
        l.OdliczanieWywolania = 0;
        Polaczenie(i, false);
    } else if (l.Dzwoni) {
        l.Dzwoni = false;
        l.Nieodebrane = true;
    }
    OdswiezLacze(i);
}

void TCentralkaSLK::Widelki(bool Podniesione) {
    if (Podniesione) {
        int32_t dzwoniaca = -1;
        int32_t liczba = 0;
        for (std::size_t i = 0; i < FLacza.size(); ++i) {
            if (FLacza[i].Zdefiniowane && FLacza[i].Dzwoni) {
                dzwoniaca = static_cast<int32_t>(i);
                ++liczba;
            }
        }
        // With two or more lines ringing, lifting the receiver cannot tell which is meant, so
        // nothing is answered and the dispatcher has to click a key.
        if (liczba == 1) PrzyciskLacza(dzwoniaca);
        return;
    }
    for (std::size_t i = 0; i < FLacza.size(); ++i) {
        // For a connected line PrzyciskLacza means release, so each one is reported by its own
        // callback.
        if (FLacza[i].Zdefiniowane && FLacza[i].Polaczone) PrzyciskLacza(static_cast<int32_t>(i));
    }
}

void TCentralkaSLK::PrzyciskLacza(int32_t i) {
    if (!Poprawny(i)) return;
    TSLKLacze& l = FLacza[static_cast<std::size_t>(i)];
    if (l.Polaczone) {
        l.Polaczone = false;
        l.ZdalnyObecny = false;
        l.OdliczanieWywolania = 0;
        Polaczenie(i, false);
        OdswiezLacze(i);
        return;
    }
    // One connection at a time.
    if (JestPolaczenie()) return;
    // Answering does not depend on FDziala, so a ringing line can be taken while the simulation is
    // paused.
    if (l.Dzwoni) {
        l.Polaczone = true;
        l.Dzwoni = false;
        Polaczenie(i, true);
        OdswiezLacze(i);
        return;
    }
    // Calling out needs the simulation running.
    if (!FDziala) return;
    l.Polaczone = true;
    // With the far end already on the line there is no calling phase and the key turns green at
    // once; otherwise it stays yellow for OkresWywolania, 2000 ms by default.
    if (!l.ZdalnyObecny) l.OdliczanieWywolania = l.OkresWywolania;
    // Listeners hear of the connection before the call itself, and both before the key is
    // recoloured, so the colour includes whatever the handlers changed.
    Polaczenie(i, true);
    if (OnWywolanie) {
        const TOnWywolanieLacza h = OnWywolanie;
        h(this, i, false);
    }
    OdswiezLacze(i);
}

void TCentralkaSLK::PrzyciskPaska(int32_t Tag) {
    if (Tag != 1) return;
    // With nothing connected the button still reports, with line -1; Widelki then finds nothing to
    // release. Otherwise only the released lines are reported.
    if (!JestPolaczenie()) Polaczenie(-1, false);
    Widelki(false);
}

void TCentralkaSLK::OdswiezLacze(int32_t i) {
    if (!Poprawny(i)) return;
    TSLKLacze& l = FLacza[static_cast<std::size_t>(i)];
    TColor k = FKolorBezczynny;
    // The order of the tests is the priority: a connected line hides its missed mark, and a line
    // that rings again after a missed call blinks instead of staying grey.
    if (l.Polaczone && l.OdliczanieWywolania > 0) {
        k = SLKZolty;
    } else if (l.Polaczone) {
        k = SLKZielony;
    } else if (l.Dzwoni) {
        k = FMiganie ? SLKSzary : SLKCzerwony;
    } else if (l.Nieodebrane) {
        k = SLKSzary;
    }
    // A tagged key: a red frame round the state colour.
    if (l.TabliczkaWidoczna()) {
        l.KolorTabliczki = k;
        l.KolorPanelu = SLKCzerwony;
    } else {
        l.KolorPanelu = k;
    }
    Zmieniono();
}

// ---- Reminder tags ----

void TCentralkaSLK::MenuTabliczek(int32_t i, bool Prawy) {
    if (!FTabliczki || !Prawy || !FDziala || !Poprawny(i)) return;
    // The choice arrives later through WybierzTabliczke, which gets only the item number, so the
    // line has to be remembered here.
    FLiniaMenu = i;
    if (FOkno) FOkno->PokazMenuTabliczek();
}

void TCentralkaSLK::WybierzTabliczke(int32_t k) {
    if (k < 0 || static_cast<std::size_t>(k) >= SLKTabliczki.size() || !Poprawny(FLiniaMenu)) return;
    TSLKLacze& l = FLacza[static_cast<std::size_t>(FLiniaMenu)];
    if (!l.MaTabliczke) return;
    const std::string podpis = SLKTabliczki[static_cast<std::size_t>(k)];
    // Choosing the same item twice sets the tag and then removes it; choosing another item
    // replaces it.
    l.Tabliczka = l.Tabliczka == podpis ? std::string() : podpis;
    // Once the tag is gone OdswiezLacze sets only KolorPanelu, so the inner colour has to be reset
    // here.
    if (!l.TabliczkaWidoczna()) l.KolorTabliczki = FKolorBezczynny;
    OdswiezLacze(FLiniaMenu);
    l.Brudne = true;
    Rozmiesc();
}

// ---- Step ----

void TCentralkaSLK::Krok(int32_t dt, int32_t dtr, double czas) {
    bool zmiana = false;
    // A step with dtr of 0 or less says nothing about running or pausing and leaves FDziala alone.
    if (dtr > 0) FDziala = dt > 0;
    if (!FUproszczone && FZbudowane) {
        if (FData > 0) {
            // The whole days in czas are added to the start date: with FData 45000 and czas 1.25
            // the day shown is 45001.
            const auto dzien = static_cast<int32_t>(FData + std::floor(czas));
            if (dzien != FPokazanaData) {
                FPokazanaData = dzien;
                int32_t rok = 0;
                int32_t miesiac = 0;
                int32_t d = 0;
                DecodeDate(dzien, rok, miesiac, d);
                // Day 0 of the day numbers was a Saturday.
                const int32_t tydzien = ((dzien % 7) + 7 + 5) % 7;
                FTekstDaty = DayName(tydzien, false, false, true) + ", " + std::to_string(d) + " " +
                             MonthName(miesiac - 1, false, false, true, true) + " " + std::to_string(rok);
                zmiana = true;
                Rozmiesc();
            }
        }
        const std::string zegar = TimeToHMS(czas);
        // Comparing the finished texts limits clock repaints to steps in which the shown time
        // really changes.
        if (zegar != FTekstZegara) {
            FTekstZegara = zegar;
            zmiana = true;
        }
    }
    // The blink follows the simulated clock: red in the first half of each second, grey in the
    // second half. It stands still when czas does.
    const bool miganie = MilliSecondOf(czas) >= 500;
    if (miganie != FMiganie) {
        FMiganie = miganie;
        for (std::size_t i = 0; i < FLacza.size(); ++i) {
            if (FLacza[i].Zdefiniowane && FLacza[i].Dzwoni) OdswiezLacze(static_cast<int32_t>(i));
        }
    }
    bool dzwoni = false;
    bool polaczona = false;
    bool rozmiesc = false;
    for (std::size_t i = 0; i < FLacza.size(); ++i) {
        TSLKLacze& l = FLacza[i];
        if (!l.Zdefiniowane) continue;
        dzwoni = dzwoni || l.Dzwoni;
        polaczona = polaczona || l.Polaczone;
        if (l.OdliczanieWywolania > 0) {
            // A negative dt counts as 0, and the countdown stops at 0. With 2000 ms left, two
            // steps of 1500 give 500 and then 0, and only the second recolours the key from yellow
            // to green.
            l.OdliczanieWywolania = std::max(0, l.OdliczanieWywolania - std::max(dt, 0));
            if (l.OdliczanieWywolania == 0) OdswiezLacze(static_cast<int32_t>(i));
        }
        if (FCzasy) {
            if (l.Polaczone) {
                // Saturating: a call of more than 24 days keeps its count.
                l.CzasRozmowy = static_cast<int32_t>(
                    std::min<int64_t>(int64_t{l.CzasRozmowy} + std::max(dt, 0), INT32_MAX));
                const std::string t = TekstCzasu(l.CzasRozmowy);
                if (t != l.TekstCzasu) {
                    // Only a change of length needs a new layout, as from "9:59 s" to "10:00 s";
                    // other changes just repaint.
                    const bool dlugosc = t.size() != l.TekstCzasu.size();
                    l.TekstCzasu = t;
                    zmiana = true;
                    if (dlugosc) {
                        l.Brudne = true;
                        rozmiesc = true;
                    }
                }
            } else if (l.CzasRozmowy > 0) {
                // Only the count is cleared. TekstCzasu stays, so the key goes on showing the
                // length of the last call until the next one begins.
                l.CzasRozmowy = 0;
            }
        }
        // Without this the key would turn grey again after the call, as if it were still missed.
        if (l.Polaczone && l.Nieodebrane) {
            l.Nieodebrane = false;
            OdswiezLacze(static_cast<int32_t>(i));
        }
    }
    // Done once after the loop, however many timer texts changed length.
    if (rozmiesc) Rozmiesc();
    // The key under the pointer loses its raised bevel.
    int32_t x = 0;
    int32_t y = 0;
    int32_t wskazywany = -1;
    if (FOkno && FOkno->PozycjaMyszy(x, y)) {
        for (std::size_t i = 0; i < FLacza.size(); ++i) {
            if (FLacza[i].Panel.ZawieraWewnatrz(x, y)) {
                wskazywany = static_cast<int32_t>(i);
                break;
            }
        }
    }
    if (wskazywany != FWskazywany) {
        // The old index is checked against the current size before use; -1 means that no key was
        // under the pointer.
        if (FWskazywany >= 0 && static_cast<std::size_t>(FWskazywany) < FLacza.size())
            FLacza[static_cast<std::size_t>(FWskazywany)].Wypukly = true;
        if (wskazywany >= 0) FLacza[static_cast<std::size_t>(wskazywany)].Wypukly = false;
        FWskazywany = wskazywany;
        zmiana = true;
    }
    // One connected line silences the ring for all the others. The sound call is made only when
    // the wanted state changes, not at every step.
    const bool dzwonek = dzwoni && !polaczona;
    if (dzwonek != FDzwonek) {
        FDzwonek = dzwonek;
        PlaySoundByName("slk", dzwonek, this);
    }
    if (zmiana) Zmieniono();
}

// ---- Layout ----

void TCentralkaSLK::ZmienRozmiar(int32_t Szer, int32_t Wys) {
    FSzer = std::max(Szer, 0);
    FWys = std::max(Wys, 0);
    Rozmiesc();
}

void TCentralkaSLK::Rozmiesc() {
    const int32_t W = FSzer;
    const int32_t H = FWys;
    const bool calosc = W != FUlozonaSzer || H != FUlozonaWys;
    if (calosc) {
        FUlozonaSzer = W;
        FUlozonaWys = H;
        constexpr int32_t m = 6;
        constexpr int32_t g = 4;
        // The tag frame is 3 pixels or more and grows with the window: a width of 800 gives 6.25,
        // rounded to 6.
        const int32_t t = std::max(3, Zaokraglij(W / 128.0));
        const bool pelne = !FUproszczone;
        const int32_t T = pelne ? 87 : 0;
        const int32_t L = pelne ? Zaokraglij(W * 0.2) : 0;
        const int32_t S = pelne ? 30 : 0;
        const int32_t B = pelne ? 80 : 0;
        // Left edge of column c, counting one gap past the last column. A full window 800 wide
        // with 4 columns has edges 166, 324 and so on up to 798, so the last key ends at 794, a
        // margin of 6 from the border.
        const auto x = [&](int32_t c) {
            return Zaokraglij(static_cast<double>(c) / FKolumny * (W - m + g - (L + m)) + L + m);
        };
        const auto y = [&](int32_t r) {
            return Zaokraglij(static_cast<double>(r) / FWiersze * (H - S - 25 + g - (T + m)) + T + m);
        };
        for (TSLKLacze& l : FLacza) {
            l.Panel.Lewo = x(l.Kolumna);
            l.Panel.Gora = y(l.Wiersz);
            // The width comes from two rounded edges, not from a rounded width, so neighbours stay
            // exactly g apart and rounding errors do not add up: 324 - 166 - 4 = 154.
            l.Panel.Szer = x(l.Kolumna + 1) - l.Panel.Lewo - g;
            l.Panel.Wys = y(l.Wiersz + 1) - l.Panel.Gora - g;
            // Relative to the key, not to the window: a key of 154 by 61 with t = 6 gets a shape
            // of 142 by 49.
            l.KsztaltTabliczki = {t, t, l.Panel.Szer - 2 * t, l.Panel.Wys - 2 * t};
        }
        if (pelne) {
            int32_t lewo = 0;
            for (std::size_t i = 0; i < FPrzyciski.size(); ++i) {
                TSLKPrzycisk& p = FPrzyciski[i];
                // 208 pixels are kept out of the shares and stay free before the last button. At
                // width 800 the first five take 96, 96, 96, 67 and 96, ending at 451, where the
                // icon goes; the last, 141 wide, starts at 659.
                p.Obszar.Szer = Zaokraglij((W - 208) * static_cast<double>(p.Waga) / 80.0);
                p.Obszar.Gora = 0;
                p.Obszar.Wys = 52;
                p.Obszar.Lewo = i + 1 == FPrzyciski.size() ? W - p.Obszar.Szer : lewo;
                lewo = p.Obszar.Lewo + p.Obszar.Szer;
                if (!p.PodpisKrotki.empty()) {
                    // Between 97 and 105 pixels the caption stays as it was, so small size changes
                    // do not make it flip back and forth.
                    if (p.Obszar.Szer <= 96) p.Pokazany = p.PodpisKrotki;
                    if (p.Obszar.Szer >= 106) p.Pokazany = p.Podpis;
                }
            }
            if (FPrzyciski.size() > 4) FIkona.Obszar.Lewo = FPrzyciski[4].Obszar.Lewo + FPrzyciski[4].Obszar.Szer;
            FIkona.Obszar.Gora = 0;
            // The column is divided into at least five slots, so two selectors keep a modest
            // height. In a window 600 high pas is 391, and each selector is 59 high, three
            // quarters of its slot.
            const int32_t k = std::max<int32_t>(static_cast<int32_t>(FWybieraki.size()), 5);
            const int32_t pas = H - S - B - 2 * m - T;
            for (std::size_t i = 0; i < FWybieraki.size(); ++i) {
                TObszarTel& o = FWybieraki[i].Obszar;
                o.Lewo = 6;
                o.Szer = L - 2 * m;
                o.Wys = Zaokraglij(0.75 / k * pas);
                o.Gora = Zaokraglij(static_cast<double>(i) / k * pas + T + m);
            }
            FLinie[0] = {0, 52, W, 2};
            FLinie[1] = {0, 83, W, 2};
            FLinie[2] = {L - 4, 87, 4, H - T - S};
            FLinie[3] = {0, H - S, W, 2};
            FLinie[4] = {0, H - S - B, L, 2};
            // Centres the logo in the box at the foot of the left column, L wide and B high, just
            // above the status band.
            FLogo.Obszar.Lewo = L / 2 - FLogo.Szer / 2;
            FLogo.Obszar.Gora = H - S - B / 2 - FLogo.Wys / 2;
        }
    }
    // The labels are placed where the keys are painted; here the keys only
    // lose their dirty mark.
    for (TSLKLacze& l : FLacza) l.Brudne = false;
    Zmieniono();
}

// ---- State ----

namespace {

// With 12 lines this gives "12" for the full window and "utc12" for the simplified one, so a state
// of one form is refused by the other.
std::string Podpis(const TCentralkaSLK& C) { return (C.Uproszczone() ? "utc" : "") + std::to_string(C.LiczbaLaczy()); }

}  // namespace

// Field order and conditions must match OdczytStanu exactly. The stream does not record whether
// call states, tags or timers were included, so the reading object has to be built with the same
// options.
void TCentralkaSLK::ZapisStanu(TStream& Strumien) const {
    StreamWriteStr(Strumien, Podpis(*this));
    if (!FUproszczone) {
        StreamWriteStr(Strumien, FTekstDaty);
        StreamWriteStr(Strumien, FTekstZegara);
    }
    StreamWriteInt(Strumien, FData);
    for (const TSLKLacze& l : FLacza) {
        if (!l.Zdefiniowane) continue;
        if (!FBezStanowLaczy) {
            StreamWriteBool(Strumien, l.Polaczone);
            StreamWriteBool(Strumien, l.ZdalnyObecny);
            StreamWriteBool(Strumien, l.Dzwoni);
            StreamWriteBool(Strumien, l.Nieodebrane);
            StreamWriteInt(Strumien, l.OdliczanieWywolania);
            StreamWriteInt(Strumien, l.CzasRozmowy);
        }
        if (l.MaTabliczke) StreamWriteStr(Strumien, l.Tabliczka);
        if (l.MaCzas) StreamWriteStr(Strumien, l.TekstCzasu);
    }
}

bool TCentralkaSLK::OdczytStanu(TStream& Strumien) {
    std::string podpis;
    try {
        StreamReadStrNew(Strumien, podpis);
    } catch (const EStreamError&) {
        throw EORVAError("TCentralkaSLK.OdczytStanu: błąd odczytu stanu");
    }
    if (podpis != Podpis(*this)) throw EORVAError("TCentralkaSLK.OdczytStanu: niezgodny plik lub konfiguracja");
    std::string data = FTekstDaty;
    std::string zegar = FTekstZegara;
    int32_t dzien = FData;
    // Reading goes into copies, so a stream that ends early leaves the live state untouched.
    // Fields that are not in the stream, such as names and positions, keep their present values
    // through the copy.
    std::vector<TSLKLacze> lacza = FLacza;
    try {
        if (!FUproszczone) {
            StreamReadStrNew(Strumien, data);
            StreamReadStrNew(Strumien, zegar);
        }
        StreamReadInt(Strumien, dzien);
        for (TSLKLacze& l : lacza) {
            if (!l.Zdefiniowane) continue;
            if (!FBezStanowLaczy) {
                StreamReadBool(Strumien, l.Polaczone);
                StreamReadBool(Strumien, l.ZdalnyObecny);
                StreamReadBool(Strumien, l.Dzwoni);
                StreamReadBool(Strumien, l.Nieodebrane);
                StreamReadInt(Strumien, l.OdliczanieWywolania);
                StreamReadInt(Strumien, l.CzasRozmowy);
                // The step logic expects counts of 0 or more, so negative values from the stream
                // are raised to 0.
                l.OdliczanieWywolania = std::max(l.OdliczanieWywolania, 0);
                l.CzasRozmowy = std::max(l.CzasRozmowy, 0);
            }
            if (l.MaTabliczke) StreamReadStrNew(Strumien, l.Tabliczka);
            if (l.MaCzas) StreamReadStrNew(Strumien, l.TekstCzasu);
        }
    } catch (const EStreamError&) {
        throw EORVAError("TCentralkaSLK.OdczytStanu: błąd odczytu stanu");
    }
    FTekstDaty = data;
    FTekstZegara = zegar;
    FData = dzien;
    FLacza = std::move(lacza);
    for (std::size_t i = 0; i < FLacza.size(); ++i) {
        if (!FLacza[i].Zdefiniowane) continue;
        // Colours are not saved; they are derived again from the restored flags and tags.
        OdswiezLacze(static_cast<int32_t>(i));
        FLacza[i].Brudne = true;
    }
    Rozmiesc();
    // Failure is reported by exception, so no path returns false.
    return true;
}
