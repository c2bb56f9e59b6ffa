/*
 * Builds the relay desk control, loads its device pictures and sounds, switches its scale, and
 * turns mouse events into plates, caps and labels. The constructor wires the control's mouse
 * callbacks to MyszDol and MyszGora; a right release opens the window's menu, and the chosen item
 * comes back through KlikMenu. These steps share KlikX, KlikY, TabliczkaKlik and OpisKlik, which
 * hold what the last press or menu opening found. PlikPostu must be set before UstawSkale or
 * DodajDodatki, since both derive the post's file names from it.
 */
#include "desks/relay/baza_pulpitu.h"

#include "core/globals.h"
#include "core/resources.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"

namespace {

// In each row KapturekX is nine times SzerTabl (855 = 9 * 95 at scale 1), so the caps on the
// add-on sheet start just right of the nine plates. A change of one number needs the other.
const TMNBazPSkala Skale[] = {
    {0.75f, 0.7633f, "075",
     {29, 8, 6, 10, 4, 109, 84, 4, 6, 3, 2, 6, 9, 3, 6, 10, 6, 10, 5, 11, 4, 5, 7, 3, 5, 3, 26, 28, 4},
     71, 39, 8, 6, 8, 639},
    {1.0f, 1.0f, "",
     {38, 10, 9, 13, 5, 144, 110, 5, 7, 4, 3, 8, 13, 4, 8, 14, 8, 14, 7, 15, 5, 6, 9, 4, 6, 4, 25, 31, 6},
     95, 52, 12, 8, 11, 855},
    {1.5f, 1.5f, "15",
     {57, 15, 13, 20, 8, 220, 170, 6, 10, 6, 5, 13, 20, 6, 13, 21, 13, 21, 9, 23, 8, 10, 14, 6, 10, 7, 38, 46, 9},
     142, 78, 18, 12, 16, 1278},
    {2.0f, 2.0f, "2",
     {76, 20, 18, 27, 10, 297, 230, 9, 13, 8, 6, 17, 27, 8, 17, 29, 17, 29, 12, 31, 10, 13, 19, 8, 12, 9, 51, 61, 13},
     190, 104, 25, 16, 22, 1710},
};

constexpr const char* ArchiwumUrzadzen = "ac20.ors";

// A text typed in the dialog as a label text: a typed backslash and n stay
// two characters (a space between them), line breaks become the label's
// line separator.
std::string TekstEtykiety(std::string t)
{
    size_t p = 0;
    while ((p = t.find("\\n", p)) != std::string::npos) {
        t.replace(p, 2, "\\ n");
        p += 3;
    }
    p = 0;
    while ((p = t.find("\r\n", p)) != std::string::npos) {
        t.replace(p, 2, "\\n");
        p += 2;
    }
    return t;
}

}  // namespace

void Rozdziel(const std::string& Sciezka, std::string& Folder, std::string& Nazwa)
{
    // The slash itself goes to neither part: "app/AC20SZ" gives "app" and "AC20SZ".
    const size_t k = Sciezka.find_last_of('/');
    Folder = k == std::string::npos ? std::string() : Sciezka.substr(0, k);
    Nazwa = k == std::string::npos ? Sciezka : Sciezka.substr(k + 1);
}

const char* const NazwyTabliczek[9] = {"Tor zajęty",
                                       "Tor zamknięty",
                                       "Telefoniczne zapowiadanie",
                                       "Pojazd pomocniczy",
                                       "Czyściciel w rozjazdach",
                                       "Trakcja elektryczna zabroniona",
                                       "Rogatka uszkodzona",
                                       "Sprawdź czy tor masz wolny",
                                       "Sprawdź czy rogatka jest zamknięta"};

TMNBazPPlatforma& MNBazPPlatforma()
{
    // Created on the first call, so it is ready whatever the order of static initialisation. A
    // desk reads it once, in its constructor; a later change reaches only desks built afterwards.
    static TMNBazPPlatforma platforma;
    return platforma;
}

const TMNBazPSkala* SkalaPulpitu(float Skala)
{
    // Exact float comparison works here because 0.75, 1, 1.5 and 2 have exact binary forms. The
    // pointer leads into the static table, so callers must not free it.
    for (const TMNBazPSkala& s : Skale)
        if (s.Skala == Skala) return &s;
    return nullptr;
}

TMNBazP::TMNBazP()
    : FPulpit(std::make_unique<TPulpit>())
{
    const TMNBazPPlatforma& platforma = MNBazPPlatforma();
    if (platforma.Grafika) {
        FGrafika = platforma.Grafika(*FPulpit);
        // The control gets a plain pointer while FGrafika keeps ownership. It is set before the
        // picture loads below, which go through the control's Grafika().
        FPulpit->UstawGrafike(FGrafika.get());
    }
    // Only archives count: the device archive must be there and be ours.
    if (OUORSArchiveOnly) {
        const std::string plik = FolderUrzadzen() + "/" + ArchiwumUrzadzen;
        if (OUFindFile(plik).empty()) throw EORVAError("Brak pliku ac20.ors");
        // rfind with position 0 is a prefix test: it yields 0 only when the signature starts with
        // "AC20/".
        if (!OUORSValidSigFrom(plik) || OUORSReadSigFrom(plik).rfind("AC20/", 0) != 0)
            throw EORVAError("Niepoprawny plik ac20.ors");
    }
    const std::string folder = FolderUrzadzen();
    TPulpitGrafika& g = Grafika();
    g.WczytajObraz(TPtObraz::PodswKn, folder, ArchiwumUrzadzen, "AC20LK.bmp");
    g.WczytajObraz(TPtObraz::PodswSz, folder, ArchiwumUrzadzen, "AC20SZ.bmp");
    // Kept without GAppDir, unlike folder; UstawDzienNoc puts GAppDir in front when it loads from
    // this path.
    PlikPodswSz = KatalogUrzadzen + "/AC20SZ";
    g.WczytajObraz(TPtObraz::Plomby, folder, ArchiwumUrzadzen, "AC20PL.bmp");
    g.WczytajObraz(TPtObraz::Dodatki, folder, ArchiwumUrzadzen, "AC20TAB.bmp");
    // The callbacks capture this, so the object must stay at its address; the deleted copy
    // operations ensure that.
    FPulpit->OnMouseDown = [this](TPulpit*, TPtMysz m, int32_t x, int32_t y) { MyszDol(m, x, y); };
    FPulpit->OnMouseUp = [this](TPulpit*, TPtMysz m, int32_t x, int32_t y) { MyszGora(m, x, y); };
    LoadResourceSound(folder, ArchiwumUrzadzen, "dzw1.wav", false, 0, true, "dzw");
    LoadResourceSound(folder, ArchiwumUrzadzen, "dzwbp1.wav", false, 0, true, "dzwbp");
    LoadResourceSound(folder, ArchiwumUrzadzen, "buzzer.wav", false, 0, true, "buzzerBL");
    // Made last, when pictures and callbacks are in place. The derived part of the desk does not
    // exist yet, so virtual calls made from here reach the versions of TMNBazP.
    if (platforma.Okno) FOkno = platforma.Okno(*this);
}

TMNBazP::~TMNBazP()
{
    // The window goes first: it shows the desk control.
    FOkno.reset();
    // FGrafika is declared after FPulpit and is therefore destroyed before it; detaching first
    // keeps the control from holding a pointer to freed graphics.
    FPulpit->UstawGrafike(nullptr);
}

std::string TMNBazP::FolderUrzadzen() const { return GAppDir + KatalogUrzadzen; }

void TMNBazP::Post(std::string& Folder, std::string& Nazwa) const { Rozdziel(PlikPostu, Folder, Nazwa); }

bool TMNBazP::JestPlikPostu(const std::string& Przyrostek, std::initializer_list<const char*> Rozszerzenia) const
{
    std::string folder, post;
    Post(folder, post);
    // The archive is tried with all extensions before any loose file, so a .png in the archive is
    // found before a loose .bmp.
    for (const char* r : Rozszerzenia)
        if (OUORSHasFileFrom(PlikPostu + ".ors", post + Przyrostek + r, false)) return true;
    if (OUORSArchiveOnly) return false;
    for (const char* r : Rozszerzenia)
        if (!OUFindFile(PlikPostu + Przyrostek + r).empty()) return true;
    return false;
}

void TMNBazP::Krok(int32_t dtSim, int32_t dtReal, double Czas)
{
    FPulpit->Krok(dtSim, dtReal, Czas);
    if (ZwolnijPrzyciski) {
        // Cleared at once, so one request gives one release.
        ZwolnijPrzyciski = false;
        FPulpit->WymusZwolnienia(-1, -1);
    }
    if (FOkno) {
        // Focus is requested only when the position differs from the remembered one, not at every
        // step, which would keep pulling it away from other controls.
        const int32_t poz = FOkno->PozycjaPrzewijania();
        if (poz != OstPozPrzewijania) {
            FOkno->FokusPrzewijania();
            OstPozPrzewijania = poz;
        }
    }
}

void TMNBazP::UstawSkale(float NowaSkala)
{
    const TMNBazPSkala* s = SkalaPulpitu(NowaSkala);
    if (s == nullptr || NowaSkala == FPulpit->Skala) return;
    std::string folder, post;
    Post(folder, post);
    const std::string archiwum = post + ".ors";
    const std::string przyrostek = s->Przyrostek;
    // Tested before anything is changed, so a post without a picture for this scale keeps its
    // present desk whole.
    if (!JestPlikPostu(przyrostek, {".bmp", ".png"})) return;

    TPulpit& p = *FPulpit;
    p.UstawMetryki(TPtMetryki::Z(s->Metryki));
    for (int32_t i = 0; i <= 8; ++i) p.UstawTypTabl(i, s->SzerTabl, s->WysTabl, s->SzerTabl * i, 0, s->HakX, s->HakY);
    // At scale 1, cap type 11 (i = 2) is the 11 by 11 square at (855, 22) of the sheet.
    for (int32_t i = 0; i <= 3; ++i) p.UstawTypTabl(9 + i, s->Kapturek, s->Kapturek, s->KapturekX, s->Kapturek * i, 0, 0);
    TPulpitGrafika& g = Grafika();
    const std::string urzadzenia = FolderUrzadzen();
    g.WczytajObraz(TPtObraz::PodswKn, urzadzenia, ArchiwumUrzadzen, "AC20LK" + przyrostek + ".bmp");
    g.WczytajObraz(TPtObraz::PodswSz, urzadzenia, ArchiwumUrzadzen, "AC20SZ" + przyrostek + ".bmp");
    PlikPodswSz = KatalogUrzadzen + "/AC20SZ" + przyrostek;
    g.WczytajObraz(TPtObraz::Plomby, urzadzenia, ArchiwumUrzadzen, "AC20PL" + przyrostek + ".bmp");
    g.WczytajObraz(TPtObraz::Dodatki, urzadzenia, ArchiwumUrzadzen, "AC20TAB" + przyrostek + ".bmp");
    // Follows the load of the Dodatki sheet, because the post's add-ons are appended to it. The
    // returned top row is handed to the layout reader below.
    const int32_t przesuniecie = DodajDodatki(przyrostek + "_dod");
    p.Skala = s->Zapisana;
    g.WczytajObraz(TPtObraz::Tlo, folder, archiwum, post + przyrostek + ".bmp");
    g.ZnakWodny();

    // A layout of this scale is taken as written; without one the base
    // layout's pixel values are multiplied by the scale.
    TOUArrayOfString linie;
    // One flag settles two things that must agree: which layout file is read and, negated, whether
    // its values are multiplied.
    const bool wlasny = JestPlikPostu(przyrostek + ".spp", {""});
    LoadResourceText(folder, archiwum, post + (wlasny ? przyrostek : std::string()) + ".spp", false, 0, linie);
    p.WczytajUklad(linie, "", !wlasny, true, 0, przesuniecie);
}

int32_t TMNBazP::DodajDodatki(const std::string& Przyrostek)
{
    std::string folder, post;
    Post(folder, post);
    if (!JestPlikPostu(Przyrostek, {".bmp", ".png"})) return 0;
    const int32_t h = Grafika().DolaczDodatki(folder, post + ".ors", post + Przyrostek + ".bmp");
    // A negative result counts as no add-ons, so the caller can use the value as an offset
    // directly.
    return h < 0 ? 0 : h;
}

void TMNBazP::UstawDzienNoc(int32_t Tryb)
{
    if (Tryb == 0 || Tryb == 1) {
        std::string folder, plik;
        // PlikPodswSz carries the scale suffix, so the night picture matches the current scale:
        // "app/AC20SZ15" with Tryb 1 gives folder "app" and file "AC20SZ15_noc.bmp". Other values
        // of Tryb only redraw.
        Rozdziel(PlikPodswSz + (Tryb == 0 ? ".bmp" : "_noc.bmp"), folder, plik);
        Grafika().WczytajObraz(TPtObraz::PodswSz, GAppDir + folder, ArchiwumUrzadzen, plik);
    }
    FPulpit->OdswiezWszystko();
}

void TMNBazP::UstawLampe(const std::string& Nazwa, bool Wl, bool Miga)
{
    TPulpit& p = *FPulpit;
    int32_t i = p.NrSz(Nazwa);
    if (i != -1) {
        if (Miga)
            p.SzMigaj(i, 1, 0);
        else if (Wl)
            p.SzWlacz(i);
        else
            p.SzWylacz(i);
        return;
    }
    i = p.NrKn(Nazwa);
    // A name that is neither a slot nor a lamp is ignored.
    if (i == -1) return;
    p.KnStan(i, Wl, Miga, 0);
}

// ---- The desk's mouse and the menu ----

void TMNBazP::ZakonczKapturek()
{
    TrybKapturka = false;
    FPulpit->UstawKursor(KursorDomyslny);
    // Undoes the false set by KlikMenu when cap mode began.
    FPulpit->Obsluga = true;
}

void TMNBazP::MyszDol(TPtMysz Przycisk, int32_t X, int32_t Y)
{
    TPulpit& p = *FPulpit;
    if (FOkno) FOkno->FokusPrzewijania();
    if (Przycisk != TPtMysz::Lewy) return;
    if (TrybKapturka) {
        int32_t rodzaj = 0, indeks = 0;
        p.ElementWPunkcie(X, Y, rodzaj, indeks);
        if (rodzaj == 1) p.DodajTabl(KotwPrzycisk, indeks, 11);
        // The mode ends after one left click, even one that missed every button.
        ZakonczKapturek();
        return;
    }
    // Labels are tested before plates, so where both lie under the pointer the label is dragged.
    OpisKlik = p.OpisWPunkcie(X, Y);
    if (OpisKlik >= 0) {
        KlikX = X;
        KlikY = Y;
        CiagnieOpis = true;
        p.UstawKursor(KursorPrzeciagania);
        return;
    }
    // A cap is not dragged.
    TabliczkaKlik = p.TablWPunkcie(X, Y);
    if (TabliczkaKlik >= 0 && p.TypTabl(TabliczkaKlik) > 8) TabliczkaKlik = -1;
    if (TabliczkaKlik >= 0) {
        KlikX = X;
        KlikY = Y;
        CiagnieTabliczke = true;
        p.UstawKursor(KursorPrzeciagania);
    }
}

void TMNBazP::MyszGora(TPtMysz Przycisk, int32_t X, int32_t Y)
{
    TPulpit& p = *FPulpit;
    // A dragged item moves only when it is let go.
    if (CiagnieOpis) {
        CiagnieOpis = false;
        if (Przycisk == TPtMysz::Lewy) {
            // The shift is release minus press: pressed at (100, 50) and let go at (130, 45), the
            // label moves by (30, -5).
            p.PrzesunOpis(OpisKlik, X - KlikX, Y - KlikY, true);
            p.UstawKursor(KursorDomyslny);
        }
    } else if (CiagnieTabliczke) {
        CiagnieTabliczke = false;
        if (Przycisk == TPtMysz::Lewy) {
            p.PrzesunTabl(TabliczkaKlik, X - KlikX, Y - KlikY, true);
            p.UstawKursor(KursorDomyslny);
        }
    }
    if (Przycisk != TPtMysz::Prawy || p.AkcjaMyszy()) return;
    // The menu over an empty spot or an animation, over a button only with
    // K held, never over a lever.
    const int32_t rodzaj = p.RodzajWPunkcie(X, Y);
    if (!(rodzaj == 0 || rodzaj == 3 || (rodzaj == 1 && IsKeyDown(KlawiszK)))) return;
    // Opening the menu cancels a waiting cap mode.
    if (TrybKapturka) ZakonczKapturek();
    KlikX = X;
    KlikY = Y;
    // Looked up afresh, and without the cap filter of MyszDol, so a cap can be removed through the
    // menu though it cannot be dragged.
    TabliczkaKlik = p.TablWPunkcie(X, Y);
    OpisKlik = p.OpisWPunkcie(X, Y);
    // Adding and removing exclude each other: an occupied point offers only removal, a free one
    // only the add items.
    const bool jest = TabliczkaKlik >= 0 || OpisKlik >= 0;
    if (FOkno) FOkno->PokazMenu(X, Y, !jest, !jest, jest);
}

void TMNBazP::KlikMenu(int32_t Tag)
{
    TPulpit& p = *FPulpit;
    if (Tag >= MenuTabliczka && Tag <= MenuTabliczka + 8) {
        p.DodajTabl(KlikX, KlikY, Tag - MenuTabliczka);
    } else if (Tag == MenuWlasnyOpis) {
        // Reset first, so that without a window the answer stays false and no label is added.
        OpisZatwierdzony = false;
        if (FOkno) OpisZatwierdzony = FOkno->PytajOpis(KlikX, KlikY, Opis);
        if (!OpisZatwierdzony) return;
        const std::string tekst = TekstEtykiety(Opis.Tekst);
        if (!tekst.empty())
            p.DodajOpis(KlikX, KlikY, tekst, Opis.KolorTla, Opis.KolorTekstu, "Arial", 9, 3, Opis.Gruba, Opis.Ramka);
    } else if (Tag == MenuKapturek) {
        int32_t rodzaj = 0, indeks = 0;
        p.ElementWPunkcie(KlikX, KlikY, rodzaj, indeks);
        // True when the menu was opened over a button, which needs K held; the cap then goes on at
        // once.
        if (rodzaj == 1) {
            p.DodajTabl(KotwPrzycisk, indeks, 11);
        } else {
            // The next left click on a button caps it without pressing it.
            TrybKapturka = true;
            p.UstawKursor(KursorPrzeciagania);
            p.Obsluga = false;
        }
    } else if (Tag == MenuUsun) {
        // Where a plate and a label overlap, the plate goes first; the label needs a second
        // removal.
        if (TabliczkaKlik < 0 && OpisKlik >= 0) {
            // Read before the deletion, while the index still names this label; the text then
            // stands in Opis for the next dialog.
            Opis.Tekst = p.TekstOpisu(OpisKlik);
            p.UsunOpis(OpisKlik);
        } else if (TabliczkaKlik >= 0) {
            p.UsunTabl(TabliczkaKlik);
        }
    }
}

void TMNBazP::KlikTablicy()
{
    // Calling an empty std::function would throw, so a desk with no handler bound ignores the
    // click.
    if (OnTablica) OnTablica(this);
}
