// The desk switchboard's model: the ".kte" file, the generated panels, the
// keys, lamps, step, sounds, handset and its saved state.

#include "telephony/centralka_kte.h"

#include <algorithm>

#include "core/resources.h"
#include "core/state_stream.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"

// The one shared set of factories, created on first use. `Okno` is read when a switchboard is
// constructed and `Grafika` when its panels are built, so each has to be set before that moment;
// an empty one is simply skipped.
TKTEPlatforma& KTEPlatforma() {
    static TKTEPlatforma p;
    return p;
}

// Takes a one-letter text. Anything else, including an empty text or an unknown letter, falls to
// row 4, so "k" gives 4.
int32_t WierszKlawiszaKTE(const std::string& Litera) {
    if (Litera == "b") return 0;
    if (Litera == "c") return 1;
    if (Litera == "z") return 2;
    if (Litera == "n") return 3;
    return 4;
}

// Unlike the key strip, an unknown or empty text falls back to row 2, the same row as "z".
int32_t WierszLampyKTE(const std::string& Litera) {
    if (Litera == "b") return 0;
    if (Litera == "c") return 1;
    if (Litera == "z") return 2;
    if (Litera == "n") return 3;
    if (Litera == "y") return 4;
    if (Litera == "p") return 5;
    return 2;
}

namespace {

constexpr const char* kArchiwum = "kte.ors";

// Letter i of a colour text (filled up to its length by the reader).
std::string Litera(const std::string& Tekst, std::size_t i) { return i < Tekst.size() ? Tekst.substr(i, 1) : ""; }

// Housing colours by their codes; another text is a colour value.
TColor KolorObudowyKodu(const std::string& Kod) {
    if (Kod == "z") return RGBToColor(98, 127, 100);
    if (Kod == "t") return RGBToColor(48, 120, 128);
    if (Kod == "s") return RGBToColor(192, 192, 192);
    if (Kod == "b") return RGBToColor(108, 36, 36);
    if (Kod == "k") return RGBToColor(216, 208, 192);
    // A text that is neither a known code nor a colour value gives colour 0.
    return StrToColorDef(Kod, 0);
}

}  // namespace

TCentralkaKTE::TCentralkaKTE() {
    // The window receives the switchboard while its panels are still null; it must wait for
    // `Zbudowano` before it touches them.
    if (KTEPlatforma().Okno) FOkno = KTEPlatforma().Okno(*this);
}

TCentralkaKTE::~TCentralkaKTE() {
    // The flags tell which sounds `Dzwiek` left playing; they were started with `this`, so they
    // have to be stopped while the object still exists.
    if (FDzwonekWyw) PlaySoundByName("kte_wyw", false, this);
    if (FDzwonekGener) PlaySoundByName("kte_gener", false, this);
    // The window's panel widgets point to the panels: it goes first.
    FOkno.reset();
    // The graphics detach from their panels before the panels go.
    for (std::size_t i = 0; i < FPanele.size(); ++i) {
        if (FPanele[i]) FPanele[i]->UstawGrafike(nullptr);
        FGrafiki[i].reset();
    }
}

TPulpit* TCentralkaKTE::Panel(int32_t i) const {
    // Null for an index outside 0..2 and also before `Zbuduj` has made the panels.
    return i >= 0 && i < 3 ? FPanele[static_cast<std::size_t>(i)].get() : nullptr;
}

bool TCentralkaKTE::Poprawny(int32_t i) const { return LaczeZdefiniowane(FLacza, i); }

// ---- The file ----

void TCentralkaKTE::WczytajKonfig(const TOUArrayOfString& Linie) {
    TORVATextFileLineReader r;
    for (const std::string& l : Linie) {
        r.SplitLine(l);
        const std::string slowo = r.Str(0);
        const int32_t n = r.Count();
        if (slowo == "konfig") {
            if (n > 1) {
                const std::string m = r.Str(1);
                // Another model text leaves the model as it was. Model 0 has the two lower rows of
                // line positions, model 1 all four.
                if (m == "101") FModel = 0;
                if (m == "201") FModel = 1;
            }
            if (n > 2) FKolorObudowy = KolorObudowyKodu(r.Str(2));
            if (n > 3) FTarcza = r.Str(3) == "1";
            if (n > 4) FJasneLampy = r.Str(4) == "1";
            if (n > 5) {
                FKoloryKlawiszy = r.Str(5);
                // Six letters are needed: 0..4 for the function keys and 5 for "KL". A shorter
                // text is filled with "k", so "bcz" becomes "bczkkk".
                if (FKoloryKlawiszy.size() < 6) FKoloryKlawiszy.append(6 - FKoloryKlawiszy.size(), 'k');
            }
            if (n > 6) {
                FKoloryLamp = r.Str(6);
                // Three letters are needed, for lamps ZS, ZB and LB in that order. A shorter text
                // is filled with "z", so "b" becomes "bzz".
                if (FKoloryLamp.size() < 3) FKoloryLamp.append(3 - FKoloryLamp.size(), 'z');
            }
            if (n > 7) FDomLampa = r.Str(7);
            if (n > 8) FDomKlawisz = r.Str(8);
        } else if (slowo == "lacze") {
            r._Read(4);
            TKTELacze e;
            e.Nazwa = r.Str(1);
            e.Opis = r.Str(2);
            e.Kolumna = r.Int(3, 0);
            e.Wiersz = r.Int(4, 0);
            // The default colours are copied at this moment, so a "konfig" line that sets them has
            // to stand before the "lacze" lines that rely on them.
            e.KolorLampy = n > 5 ? r.Str(5) : FDomLampa;
            e.KolorKlawisza = n > 6 ? r.Str(6) : FDomKlawisz;
            // A line without a name is still stored: it takes an index and its position on the
            // panel, but it cannot be called or connected, and `LiczbaLaczy` stops counting at it.
            e.Zdefiniowane = !e.Nazwa.empty();
            const auto to = std::find_if(FLacza.begin(), FLacza.end(), [&](const TKTELacze& x) {
                return x.Kolumna == e.Kolumna && x.Wiersz == e.Wiersz;
            });
            // A position holds one line. A later "lacze" line for the same column and row replaces
            // the earlier record in its place, so the indices of the other lines do not move.
            if (to != FLacza.end()) {
                *to = e;
            } else {
                FLacza.push_back(e);
            }
        }
    }
    Zbuduj();
}

// ---- Building ----

void TCentralkaKTE::DodajLampe(TKTEPanel& P, int32_t x, int32_t y, int32_t Wiersz, const std::string& Podpis,
                               const std::string& Nazwa, bool PodpisNad) {
    // Adds the lamp twice, as a picture to draw and as an "anim" layout line that the panel can
    // switch. The lamp field lies 4 pixels inside the picture, and its row is a multiple of 20: ZS
    // at (17, 171) with row 2 gives "anim 21 175 20 20 0 40 2 0 0 ZS".
    const std::string pasek = FJasneLampy ? "lkl.bmp" : "lkd.bmp";
    P.Rysunki.push_back({TKTERysunek::Maskowany, pasek, x, y, 0, 0, Wiersz, ""});
    // An empty name is written as a quoted empty field, so the layout line keeps its number of
    // fields.
    P.Uklad.push_back("anim " + std::to_string(x + 4) + " " + std::to_string(y + 4) + " 20 20 0 " +
                      std::to_string(Wiersz * 20) + " 2 0 0 " + (Nazwa.empty() ? "\"\"" : Nazwa));
    if (!Podpis.empty()) P.Rysunki.push_back({TKTERysunek::Napis, "", x + 14, PodpisNad ? y - 12 : y + 40, 0, 0, -1, Podpis});
}

void TCentralkaKTE::DodajKlawisz(TKTEPanel& P, int32_t x, int32_t y, int32_t Wiersz, const std::string& Podpis,
                                 const std::string& Nazwa) {
    P.Rysunki.push_back({TKTERysunek::Maskowany, "prz.bmp", x, y, 0, 0, Wiersz, ""});
    // Both coordinates are written negated, after moving 14 pixels into the picture: "PMT" at (29,
    // 477) gives "prz -43 -491 1 14 0 0 PMT".
    P.Uklad.push_back("prz " + std::to_string(-(x + 14)) + " " + std::to_string(-(y + 14)) + " 1 14 0 0 " +
                      (Nazwa.empty() ? "\"\"" : Nazwa));
    if (!Podpis.empty()) P.Rysunki.push_back({TKTERysunek::Napis, "", x + 14, y + 40, 0, 0, -1, Podpis});
}

void TCentralkaKTE::Zbuduj() {
    // Only the first call builds. The configuration, the folder and the graphics factory must
    // therefore be in place before it.
    if (FZbudowane) return;
    FZbudowane = true;
    for (TKTELacze& l : FLacza) {
        // A line whose column and row match no position of the model keeps -1 in both: it has no
        // lamp to refresh and no key to connect it. With model 0 this happens to lines in rows 0
        // and 1.
        l.Klawisz = -1;
        l.Lampa = -1;
    }
    // Left panel: the handset, lamps ZS and ZB, the dial or a blank plate.
    TKTEPanel& lewy = FOpisy[0];
    // The panels lie edge to edge: 0 + 210 = 210, 210 + 250 = 460, 460 + 76 = 536, the full width.
    lewy = {0, 210, 536, {}, {}};
    lewy.Rysunki.push_back({TKTERysunek::Maskowany, "otwor.bmp", 26, 16, 0, 0, -1, ""});
    lewy.Rysunki.push_back({TKTERysunek::Maskowany, "otwor.bmp", 26, 362, 0, 0, -1, ""});
    lewy.Rysunki.push_back({TKTERysunek::Maskowany, FTarcza ? "tarcza.bmp" : "zaslep.bmp", 26, 189, 0, 0, -1, ""});
    DodajLampe(lewy, 17, 171, WierszLampyKTE(Litera(FKoloryLamp, 0)), "ZS", "ZS", true);
    DodajLampe(lewy, 165, 171, WierszLampyKTE(Litera(FKoloryLamp, 1)), "ZB", "ZB", true);
    lewy.Rysunki.push_back({TKTERysunek::Sluchawka, "sluch.bmp", 41, 31, 0, 0, -1, ""});
    lewy.Uklad.push_back("anim 41 31 128 505 40 0 2 0 0 SLUCH");

    // Middle panel: plates, the line positions, their plates and the
    // function keys.
    TKTEPanel& srodek = FOpisy[1];
    srodek = {210, 250, 536, {}, {}};
    const int32_t pierwszy = FModel == 0 ? 2 : 0;
    for (int32_t r = pierwszy; r < 4; ++r)
        srodek.Rysunki.push_back({TKTERysunek::Zwykly, "tabl.bmp", 0, 93 + 111 * r, 0, 0, -1, ""});
    // These counters must follow the order in which "anim" and "prz" lines are added to this
    // panel, because lines are later matched to lamps and keys by number alone. Adding a lamp or
    // key ahead of the loop would shift them all.
    int32_t anim = 0;
    int32_t prz = 0;
    // Positions run row by row, five to a row. For p = 13, column 3 and row 2, the lamp is drawn
    // at (152, 238) and the key at (152, 282); its number is 13 in model 1 but 3 in model 0, where
    // counting starts at p = 10.
    for (int32_t p = pierwszy * 5; p < 20; ++p) {
        const int32_t k = p % 5;
        const int32_t w = p / 5;
        TKTELacze* lacze = nullptr;
        for (TKTELacze& l : FLacza) {
            if (l.Kolumna == k && l.Wiersz == w) lacze = &l;
        }
        // A position without a line still gets a lamp and a key, in the default colours, so the
        // numbering has no gaps.
        std::string lampa = FDomLampa;
        std::string klawisz = FDomKlawisz;
        if (lacze != nullptr) {
            lampa = lacze->KolorLampy;
            klawisz = lacze->KolorKlawisza;
            lacze->Lampa = anim;
            lacze->Klawisz = prz;
        }
        DodajLampe(srodek, k * 41 + 29, w * 111 + 16, WierszLampyKTE(lampa), "", "", false);
        DodajKlawisz(srodek, k * 41 + 29, w * 111 + 60, WierszKlawiszaKTE(klawisz), "", "");
        ++anim;
        ++prz;
        if (lacze != nullptr && !lacze->Opis.empty())
            srodek.Rysunki.push_back({TKTERysunek::Tablica, "", k * 44 + 16, w * 111 + 96, k * 44 + 58,
                                      w * 111 + 117, -1, lacze->Opis});
    }
    const char* const funkcyjne[] = {"PMT", "PRP", "PN", "PO", "PD"};
    // The function keys come after all position keys, so they do not disturb the line numbers;
    // they are recognised by name.
    for (int32_t i = 0; i < 5; ++i)
        DodajKlawisz(srodek, 29 + 41 * i, 477, WierszKlawiszaKTE(Litera(FKoloryKlawiszy, static_cast<std::size_t>(i))),
                     funkcyjne[i], funkcyjne[i]);

    // Right panel: the logo, the slider, lamp LB and key KL.
    TKTEPanel& prawy = FOpisy[2];
    prawy = {460, 76, 536, {}, {}};
    prawy.Rysunki.push_back({TKTERysunek::Logo, "logo_a.bmp", 1, 29, 0, 0, -1, ""});
    prawy.Rysunki.push_back({TKTERysunek::Maskowany, "suwak.bmp", 11, 214, 0, 0, -1, ""});
    DodajLampe(prawy, 16, 349, WierszLampyKTE(Litera(FKoloryLamp, 2)), "LB", "LB", false);
    DodajKlawisz(prawy, 16, 477, WierszKlawiszaKTE(Litera(FKoloryKlawiszy, 5)), "KL", "KL");

    // All three descriptions are complete by now; the graphics factory and the layout reader both
    // work from them.
    for (int32_t i = 0; i < 3; ++i) ZbudujPanel(i);
    TPulpit& l = *FPanele[0];
    const int32_t zb = l.NrAnim("ZB");
    if (zb >= 0) l.AnimUstaw(zb, 1);
    // Only the middle and right panels report their keys. The handset on the left is not operated
    // by hand: `Krok` moves it.
    FPanele[1]->OnWcisn = [this](TPulpit*, int32_t n) { Wcisniety(1, n); };
    FPanele[1]->OnZwoln = [this](TPulpit*, int32_t n) { Zwolniony(1, n); };
    FPanele[2]->OnWcisn = [this](TPulpit*, int32_t n) { Wcisniety(2, n); };
    FPanele[2]->OnZwoln = [this](TPulpit*, int32_t n) { Zwolniony(2, n); };
    // A narrow form asked for before the build was only remembered; it is applied here, before the
    // window is told that the panels exist.
    if (FWaskiZadany) ZastosujForme();
    if (!FFolder.empty()) {
        LoadResourceSound(FFolder, kArchiwum, "wyw.wav", false, 0, true, "kte_wyw");
        LoadResourceSound(FFolder, kArchiwum, "gener.wav", false, 0, true, "kte_gener");
        LoadResourceSound(FFolder, kArchiwum, "sbo.wav", false, 0, false, "kte_sbo");
    }
    if (FOkno) FOkno->Zbudowano();
}

void TCentralkaKTE::ZbudujPanel(int32_t i) {
    const auto k = static_cast<std::size_t>(i);
    FPanele[k] = std::make_unique<TPulpit>();
    TPulpit& p = *FPanele[k];
    p.DwaNaraz = false;
    // The graphics are made and attached before the layout is read. Without them the panel takes
    // its size from the description.
    if (KTEPlatforma().Grafika) FGrafiki[k] = KTEPlatforma().Grafika(*this, i, p);
    if (FGrafiki[k]) {
        p.UstawGrafike(FGrafiki[k].get());
    } else {
        p.UstawRozmiar(FOpisy[k].Szer, FOpisy[k].Wys);
    }
    p.WczytajUklad(FOpisy[k].Uklad, "", false, false, 0, 0);
}

void TCentralkaKTE::UstawWaski(bool Waski) {
    if (!FZbudowane) {
        FWaskiZadany = Waski;
        return;
    }
    // The window is not told again when the form does not change.
    if (Waski == FWaski) return;
    FWaskiZadany = Waski;
    ZastosujForme();
}

void TCentralkaKTE::ZastosujForme() {
    FWaski = FWaskiZadany;
    if (FOkno) FOkno->ZmianaFormy(FWaski);
}

// ---- Lines ----

int32_t TCentralkaKTE::LiczbaLaczy() const { return LiczbaZdefiniowanych(FLacza); }

std::string TCentralkaKTE::NazwaLacza(int32_t i) const { return NazwaZdefiniowanego(FLacza, i); }

int32_t TCentralkaKTE::NrLacza(const std::string& Nazwa) const { return NrZdefiniowanego(FLacza, Nazwa); }

std::string TCentralkaKTE::OpisLacza(int32_t i) const { return OpisZdefiniowanego(FLacza, i); }

void TCentralkaKTE::Wywolaj(int32_t i, bool /*Flaga*/) {
    // A line already connected, held or not, ignores the call. Otherwise it rings until its key is
    // pressed; nothing happens on the far end's side to end it sooner.
    if (!Poprawny(i) || FLacza[static_cast<std::size_t>(i)].Polaczone) return;
    FLacza[static_cast<std::size_t>(i)].Dzwoni = true;
    OdswiezLampe(i);
}

// ---- Lamps and keys ----

void TCentralkaKTE::OdswiezLampe(int32_t i) {
    TPulpit* srodek = FPanele[1].get();
    if (srodek == nullptr) return;
    // First every position is set, also those without a line, which the lamp test must light too;
    // then each line puts its own state back. The inner calls use valid indices, so this goes one
    // level deep.
    if (i < 0 || static_cast<std::size_t>(i) >= FLacza.size()) {
        const int32_t n = FModel == 0 ? 10 : 20;
        for (int32_t a = 0; a < n; ++a) srodek->AnimUstaw(a, FTestLamp ? 1 : 0);
        for (std::size_t k = 0; k < FLacza.size(); ++k) OdswiezLampe(static_cast<int32_t>(k));
        return;
    }
    const TKTELacze& l = FLacza[static_cast<std::size_t>(i)];
    if (l.Lampa < 0) return;
    // In order of precedence: the lamp test, a line connected alone (steady), a held line (lit
    // only in the flash phase). Ringing is shown only when none of these lights the lamp.
    const bool wl = FTestLamp || (l.Polaczone && !l.Wstrzymane) || (l.Wstrzymane && FFazaMigania);
    if (wl) {
        srodek->AnimUstaw(l.Lampa, 1);
    } else if (l.Dzwoni && !l.Wstrzymane) {
        srodek->AnimMiganie(l.Lampa, true, 0);
    } else {
        srodek->AnimUstaw(l.Lampa, 0);
    }
}

void TCentralkaKTE::Wcisniety(int32_t Panel, int32_t n) { Klawisz(Panel, n, true); }

void TCentralkaKTE::Zwolniony(int32_t Panel, int32_t n) { Klawisz(Panel, n, false); }

void TCentralkaKTE::Klawisz(int32_t Panel, int32_t n, bool Dol) {
    // The right panel: "KL", the lamp test.
    if (Panel == 2) {
        if (!FPanele[2] || FPanele[2]->NazwaPrz(n) != "KL") return;
        FTestLamp = Dol;
        OdswiezLampe(-1);
        return;
    }
    if (Panel != 1) return;
    bool jest = false;
    for (std::size_t i = 0; i < FLacza.size(); ++i) {
        // Line keys are found by the number given in `Zbuduj`; a key that belongs to a defined
        // line is not tried as a function key.
        if (!FLacza[i].Zdefiniowane || FLacza[i].Klawisz != n) continue;
        jest = true;
        if (Dol) {
            PrzyciskLinii(i);
        } else {
            PuszczenieLinii(i);
        }
    }
    // Only the state of "PD" is kept here; `Krok` turns it into the call signal and the sound.
    if (!jest && FPanele[1]->NazwaPrz(n) == "PD") FKlawiszPD = Dol;
}

void TCentralkaKTE::PrzyciskLinii(std::size_t i) {
    TKTELacze& l = FLacza[i];
    // Pressed again: released when the key comes up.
    if (l.Polaczone) {
        l.ZwolnienieCzeka = true;
        return;
    }
    // Cleared so that the release ending this same press leaves the line connected; only a second
    // press sets it.
    l.ZwolnienieCzeka = false;
    l.Polaczone = true;
    l.Dzwoni = false;
    // Every line connected before is held, and so is this one then.
    bool inne = false;
    for (std::size_t j = 0; j < FLacza.size(); ++j) {
        if (j == i || !FLacza[j].Zdefiniowane || !FLacza[j].Polaczone) continue;
        inne = true;
        FLacza[j].Wstrzymane = true;
        OdswiezLampe(static_cast<int32_t>(j));
    }
    // Keeps the rule that with two or more lines connected all are held. With A connected,
    // pressing B holds both, and neither counts as connected to the handset.
    if (inne) l.Wstrzymane = true;
    OdswiezLampe(static_cast<int32_t>(i));
}

void TCentralkaKTE::PuszczenieLinii(std::size_t i) {
    TKTELacze& l = FLacza[i];
    if (!l.ZwolnienieCzeka) return;
    l.Polaczone = false;
    l.ZwolnienieCzeka = false;
    // A line that was not held was the only one connected, so there is no other to free. With A, B
    // and C held, releasing C leaves two and both stay held; releasing B then leaves A alone and
    // frees it.
    if (l.Wstrzymane) {
        // The one line left connected is no longer held.
        int32_t inny = -1;
        int32_t liczba = 0;
        for (std::size_t j = 0; j < FLacza.size(); ++j) {
            if (j != i && FLacza[j].Zdefiniowane && FLacza[j].Polaczone) {
                inny = static_cast<int32_t>(j);
                ++liczba;
            }
        }
        if (liczba == 1) {
            FLacza[static_cast<std::size_t>(inny)].Wstrzymane = false;
            OdswiezLampe(inny);
        }
        l.Wstrzymane = false;
    }
    OdswiezLampe(static_cast<int32_t>(i));
}

bool TCentralkaKTE::Podniesiona() const {
    const TPulpit* l = FPanele[0].get();
    if (l == nullptr) return false;
    const int32_t a = l->NrAnim("SLUCH");
    // Frame 1 of the handset is the lifted one.
    return a >= 0 && l->AnimKlatka(a) == 1;
}

void TCentralkaKTE::Dzwiek(const char* Nazwa, bool& Flaga, bool Chciany) {
    // The sound is touched only on a change, so calling this every step does not restart it;
    // `Flaga` remembers what is playing.
    if (Chciany == Flaga) return;
    Flaga = Chciany;
    PlaySoundByName(Nazwa, Chciany, this);
}

void TCentralkaKTE::Krok(int32_t dt, int32_t dtr, double czas) {
    if (!FZbudowane) return;
    // A negative step counts as 0. The counter stays within 0..2000 and the flash phase is its
    // first 100 ms: 1980 + 50 = 2030 wraps to 30, which starts a flash.
    FLicznikMigania += std::max(dt, 0);
    while (FLicznikMigania > 2000) FLicznikMigania -= 2000;
    const bool faza = FLicznikMigania <= 100;
    if (faza != FFazaMigania) {
        FFazaMigania = faza;
        bool wstrzymana = false;
        for (std::size_t i = 0; i < FLacza.size(); ++i) {
            if (!FLacza[i].Wstrzymane) continue;
            wstrzymana = true;
            OdswiezLampe(static_cast<int32_t>(i));
        }
        // A held call shows a short flash with a tone every two seconds.
        if (faza && wstrzymana) PlaySoundByName("kte_sbo", true, nullptr);
    }
    for (const std::unique_ptr<TPulpit>& p : FPanele) p->Krok(dt, dtr, czas);
    bool R = false;
    bool C = false;
    bool H = false;
    for (std::size_t i = 0; i < FLacza.size(); ++i) {
        TKTELacze& l = FLacza[i];
        if (!l.Zdefiniowane) continue;
        const auto n = static_cast<int32_t>(i);
        // A connection is reported from here, not from the key handler, and only when it differs
        // from the last report. When B is connected beside A, the next step reports A as released
        // and B not at all; when B is dropped, A is reported again.
        const bool pol = l.Polaczone && !l.Wstrzymane;
        if (pol != l.PolaczenieZgl) {
            l.PolaczenieZgl = pol;
            if (OnPolaczenie) OnPolaczenie(this, n, pol);
        }
        // Built on the connection just reported, so a connection is announced before its call
        // signal, and when the line is released the signal ends in the same step.
        const bool wyw = l.PolaczenieZgl && FKlawiszPD;
        if (wyw != l.WywolanieZgl) {
            l.WywolanieZgl = wyw;
            if (OnWywolanie) OnWywolanie(this, n, wyw);
        }
        R = R || l.Dzwoni;
        C = C || l.Polaczone;
        H = H || l.Wstrzymane;
    }
    // The ring sounds only while no line is connected; during a conversation a new call shows on
    // its lamp alone.
    Dzwiek("kte_wyw", FDzwonekWyw, R && !C && !H);
    Dzwiek("kte_gener", FDzwonekGener, C && !H && FKlawiszPD);
    TPulpit& lewy = *FPanele[0];
    const int32_t sluch = lewy.NrAnim("SLUCH");
    if (C) {
        // The handset lifts after 500 ms of connection (2 per ms up to 1000) and drops after up to
        // 1000 ms without one. The frame changes only at the ends: a connection of 300 ms reaches
        // 600 and falls back without lifting it.
        FLicznikSluchawki = std::min(1000, FLicznikSluchawki + 2 * std::max(dt, 0));
        if (FLicznikSluchawki == 1000 && sluch >= 0 && lewy.AnimKlatka(sluch) == 0) lewy.AnimUstaw(sluch, 1);
    } else {
        FLicznikSluchawki = std::max(0, FLicznikSluchawki - std::max(dt, 0));
        if (FLicznikSluchawki == 0 && sluch >= 0 && lewy.AnimKlatka(sluch) == 1) lewy.AnimUstaw(sluch, 0);
    }
}

// ---- State ----

void TCentralkaKTE::ZapisStanu(TStream& Strumien) {
    // The record holds no counts or names, so it can be read only by a switchboard with the same
    // panels and number of lines, and in exactly this order.
    for (const std::unique_ptr<TPulpit>& p : FPanele) {
        if (p) p->ZapisStanu(Strumien);
    }
    StreamWriteInt(Strumien, FLicznikSluchawki);
    StreamWriteInt(Strumien, FLicznikMigania);
    StreamWriteBool(Strumien, FFazaMigania);
    for (const TKTELacze& l : FLacza) {
        for (const bool b : {l.Polaczone, l.Wstrzymane, l.PolaczenieZgl, l.Rezerwa, l.Dzwoni}) StreamWriteBool(Strumien, b);
    }
}

bool TCentralkaKTE::OdczytStanu(TStream& Strumien) {
    // The panels as they are, to be put back when the record fails.
    std::array<TMemoryStream, 3> przed;
    // The panels read straight from the stream and change at once, so their present state is saved
    // first; everything else is read into locals.
    for (std::size_t i = 0; i < FPanele.size(); ++i) {
        if (FPanele[i]) FPanele[i]->ZapisStanu(przed[i]);
    }
    const auto przywroc = [&] {
        for (std::size_t i = 0; i < FPanele.size(); ++i) {
            if (!FPanele[i]) continue;
            przed[i].SetPosition(0);
            FPanele[i]->OdczytStanu(przed[i]);
        }
    };
    int32_t sluchawka = 0;
    int32_t miganie = 0;
    bool faza = false;
    // A copy keeps names, positions and colours; only the flags below are overwritten.
    std::vector<TKTELacze> lacza = FLacza;
    try {
        for (const std::unique_ptr<TPulpit>& p : FPanele) {
            // A panel that refuses its record is handled like a stream that ends too early.
            if (p && !p->OdczytStanu(Strumien)) throw EReadError();
        }
        StreamReadInt(Strumien, sluchawka);
        StreamReadInt(Strumien, miganie);
        StreamReadBool(Strumien, faza);
        for (TKTELacze& l : lacza) {
            for (bool* b : {&l.Polaczone, &l.Wstrzymane, &l.PolaczenieZgl, &l.Rezerwa, &l.Dzwoni})
                StreamReadBool(Strumien, *b);
            // Keys count as released after reading, so no release is pending and no call signal is
            // in force. The reported connection, however, is restored, so `Krok` does not announce
            // it a second time.
            l.ZwolnienieCzeka = false;
            l.WywolanieZgl = false;
        }
    } catch (const EStreamError&) {
        przywroc();
        throw EORVAError("TKTE.OdczytStanu: błąd odczytu stanu");
    }
    // The limits `Krok` relies on: it compares the handset counter with exactly 0 and 1000, so a
    // stored 5000 becomes 1000.
    FLicznikSluchawki = std::clamp(sluchawka, 0, 1000);
    FLicznikMigania = std::clamp(miganie, 0, 2000);
    FFazaMigania = faza;
    FLacza = std::move(lacza);
    FTestLamp = false;
    FKlawiszPD = false;
    return true;
}
