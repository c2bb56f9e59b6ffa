// The C900 workstation around its command line: taking the line over,
// highlights, the element menus on the function-key bar, the bar's buttons,
// execute, confirm and cancel, the keyboard, the mouse clicks on the
// windows and the two pointer moves.

#include <algorithm>
#include <array>
#include <string>

#include "core/text_pl.h"
#include "desks/workstation/c900.h"
#include "desks/workstation/platforma.h"

namespace {

// Besides being a colour, this is how OdswiezMenu recognises a button that is already shown
// pressed, so it must differ from kLico.
constexpr TColor kWcisniety = 0x802000;
constexpr TColor kLico = 0x5A5A5A;
constexpr TColor kKrawedz1 = 0x323232;
constexpr TColor kKrawedz2 = 0x505050;

// Splits a comma list and pads it to at least 12 entries, so OdswiezMenu can index the twelve
// buttons of a row without checking. "NPW,NPU,NPZ" gives three texts and nine empty ones; an empty
// entry hides its button.
TOUArrayOfString PozycjeMenu(const std::string& Lista)
{
    TOUArrayOfString w;
    if (!Lista.empty()) {
        size_t p = 0;
        for (;;) {
            const size_t k = Lista.find(',', p);
            w.push_back(Lista.substr(p, k == std::string::npos ? std::string::npos : k - p));
            if (k == std::string::npos)
                break;
            p = k + 1;
        }
    }
    w.resize(std::max<size_t>(w.size(), 12));
    return w;
}

// Tells whether a symbol is built like a button: one text and three polylines. It has to be asked
// before KoloryPrzycisku or Opisy[0] is used, because those index without a check.
bool StanPrzycisku(const TPKWStanSymb& s) { return s.Opisy.size() == 1 && s.PLinie.size() == 3; }

// Colours the face and the two edges; -5 leaves that part as it is.
void KoloryPrzycisku(TPKWStanSymb& s, TColor Lico, TColor K1, TColor K2)
{
    if (Lico != -5)
        s.PLinie[0].Wypelnienie.Kolor = Lico;
    if (K1 != -5)
        s.PLinie[1].Linia.Kolor = K1;
    if (K2 != -5)
        s.PLinie[2].Linia.Kolor = K2;
}

}  // namespace

// ---- Marks and highlights ----

void TMNC900::UstawZnacznik(bool& Znacznik, bool Wartosc, bool& Zmiana)
{
    if (Znacznik != Wartosc || FOdswiezWszystko) {
        Znacznik = Wartosc;
        Zmiana = true;
    }
}

void TMNC900::KasujZaznaczenie()
{
    // Signals and line blocks share one display type, so one loop over pointers to both lists
    // serves them.
    for (auto* Lista : {&WyswSygn, &WyswBLin})
        for (TMNC900WyswSygn& w : *Lista)
            UstawZnacznik(w.Wybrany, false, w.Zmiana);
    for (TMNC900WyswZW& w : WyswZW)
        UstawZnacznik(w.Wybrany, false, w.Zmiana);
    for (TMNC900WyswTor& w : WyswTor)
        UstawZnacznik(w.Wybrany, false, w.Zmiana);
    for (TMNC900WyswPrzej& w : WyswPrzej)
        UstawZnacznik(w.Wybrany, false, w.Zmiana);
}

// Kinds 1 and 2 both index WyswZW, 3 is a signal, 10 a line block and 11 a track. An element that
// is not recognised, or whose number lies beyond its list, gets no highlight.
void TMNC900::ZaznaczElement(const TMNC900UNazwa& e)
{
    const TMNC900Obj o = RozpoznajElement(e, false);
    const auto n = static_cast<size_t>(o.Nr);
    if (o.Nr < 0)
        return;
    if ((o.Rodzaj == 1 || o.Rodzaj == 2) && n < WyswZW.size())
        UstawZnacznik(WyswZW[n].Wybrany, true, WyswZW[n].Zmiana);
    else if (o.Rodzaj == 3 && n < WyswSygn.size())
        UstawZnacznik(WyswSygn[n].Wybrany, true, WyswSygn[n].Zmiana);
    else if (o.Rodzaj == 11 && n < WyswTor.size())
        UstawZnacznik(WyswTor[n].Wybrany, true, WyswTor[n].Zmiana);
    else if (o.Rodzaj == 10 && n < WyswBLin.size())
        UstawZnacznik(WyswBLin[n].Wybrany, true, WyswBLin[n].Zmiana);
}

// FSygnBlok holds pairs of block and signal. The last pair for the block wins, and -1 means it has
// no signal.
int32_t TMNC900::SygnBLin(int32_t b) const
{
    int32_t s = -1;
    for (const auto& p : FSygnBlok)
        if (p[0] == b)
            s = p[1];
    return s;
}

// ---- Taking the line over ----

void TMNC900::PrzejmijWiersz(int32_t Okno, bool ZKlikniecia, bool BezMenu)
{
    std::vector<TMNC900UNazwa> El;
    TOUArrayOfString Par;
    std::string Kod;
    RozbierzPolecenie(Wiersz, El, Par, Kod);
    // The comparison has to come before FElementy is overwritten. An unchanged element list keeps
    // its highlights without being cleared and set again.
    const bool ZmianaElementow = El != FElementy || FOdswiezWszystko;
    if (ZmianaElementow) {
        KasujZaznaczenie();
        for (const TMNC900UNazwa& e : El)
            ZaznaczElement(e);
        FElementy = El;
    }
    const bool ZmianaKodu = Kod != FKod || FOdswiezWszystko;
    if (ZmianaKodu)
        FKod = Kod;
    // FSpecjalne other than {-1, -1} means a special command is waiting for confirmation. A change
    // of that state alone must refresh the menu, as it decides whether the button P or SPEC is
    // shown.
    const bool Oczekuje = FSpecjalne[0] != -1 || FSpecjalne[1] != -1;
    bool ZmianaSpec = false;
    if (Oczekuje != FSpecjalnePokazane) {
        FSpecjalnePokazane = Oczekuje;
        ZmianaSpec = true;
    }
    if ((ZmianaElementow || (!El.empty() && ZmianaKodu) || ZmianaSpec) && !BezMenu) {
        // The assistant runs first: its result feeds the menu, and it may itself change Wiersz and
        // FKod, which the menu and the LKA button below then read in their final form.
        const std::string Wybor = AsystentPrzebiegu(Okno, ZKlikniecia);
        OdswiezMenu(false, Wybor);
    }
    for (TMNC900FormElem& o : FOkna) {
        if (o.Obraz < 0 || !o.Pasek)
            continue;
        // The LKA button clears the line, so it is hidden while there is nothing to clear.
        const int32_t y = o.Pasek->SymbolZnajdz("LKA");
        if (y >= 0)
            o.Pasek->SymbolUstawUkryty(y, Wiersz.empty());
    }
    FWymusOdrys = true;
}

// ---- Menus ----

void TMNC900::OdswiezMenu(bool Wymus, const std::string& WyborPrzebiegu)
{
    TMZG& m = GetMZG();
    const TMNC900Obj o1 = FElementy.empty() ? TMNC900Obj{} : RozpoznajElement(FElementy[0], false);
    const TMNC900Obj o2 = FElementy.size() < 2 ? TMNC900Obj{} : RozpoznajElement(FElementy[1], true);
    std::string L1;
    std::string L2;
    // With two signals in the chain, the choice is whatever route kinds the assistant found
    // possible; an empty result empties the row.
    if (o1.Rodzaj == 3 && o2.Rodzaj == 3) {
        L1 = WyborPrzebiegu;
    } else if (o1.Rodzaj == 3) {
        const TCechySygn c = CechySygn(m.FNazwaSygn(o1.Nr));
        // The parts are appended in display order. A signal with P, M and Sz but none of the other
        // features gets "STOP,OSTOP,ZDP,ZCZ,ZDM,STOJ,SZ*"; one with just Kp gets "ZW*".
        if (c.P || c.M || c.Sz || c.Kp || c.Km) {
            TOUArrayOfString Czesci;
            if (c.P || c.M || c.Sz)
                Czesci.push_back("STOP,OSTOP");
            if (c.Kp || c.Km)
                Czesci.push_back("ZW*");
            if (c.P && c.M)
                Czesci.push_back("ZDP,ZCZ,ZDM,STOJ");
            else if (c.P)
                Czesci.push_back("ZDP,ZCZ,STOJ");
            else if (c.M)
                Czesci.push_back("ZDM,STOJ");
            else if (c.Sz)
                Czesci.push_back("STOJ");
            if (c.Sz)
                Czesci.push_back("SZ*");
            if (c.SzW24)
                Czesci.push_back("NSZ*");
            for (const std::string& k : Czesci)
                L1 += (L1.empty() ? "" : ",") + k;
        }
    } else if (o1.Rodzaj == 1 || o1.Rodzaj == 2) {
        L1 = "STOP,OSTOP,KSR*,PZ,DPZ*";
        L2 = "Z-X,OUZ-X*";
    } else if (o1.Rodzaj == 11) {
        L1 = m.FTorPIP(o1.Nr) ? "NPW,NPU,NPZ" : "";
        L2 = "Z-X,OUZ-X*";
    } else if (o1.Rodzaj == 10) {
        const std::string Typ = m.FWlascBLin(o1.Nr, "typ");
        if (Typ == "BLC")
            L1 = PosTextPL("pozit", m.FWlascBLin(o1.Nr, "wersja")) > 0 ? "POZ,DPW*" : "PO,POZ,KO,DPO*,DKO*";
        else if (Typ == "Eap")
            L1 = "WBL,OWBL,POZ,KO,DPO*,DKO*";
        else
            L1 = "AZK*,WBL,PZK,STOP,OSTOP,OWBL,ZWBL";
        if (m.FWlascBLin(o1.Nr, "pskp") == "1")
            L1 += ",DSKP*";
        if (SygnBLin(o1.Nr) >= 0)
            L1 += ",ZW*";
    }
    // A code that is not known, such as one still being typed, highlights no button and keeps P
    // and SPEC hidden.
    const std::string Wybrany = PolecenieZnane(FKod) ? FKod : "";
    // The key sums up what the bar shows, so an unchanged menu costs no redrawing. With a known
    // code Z-X on a track for which FTorPIP holds it reads "NPW,NPU,NPZ;Z-X,OUZ-X*;Z-X".
    // FSpecAktywne is not part of it, so a change of that flag needs Wymus.
    const std::string Klucz = L1 + ";" + L2 + ";" + Wybrany + (FSpecjalnePokazane ? "*" : "");
    if (Klucz == FKluczMenu && !FOdswiezWszystko && !Wymus)
        return;
    FKluczMenu = Klucz;
    const TOUArrayOfString P1 = PozycjeMenu(L1);
    const TOUArrayOfString P2 = PozycjeMenu(L2);
    if (FOkna.empty() || !FOkna[0].Pasek)
        return;
    const TPKW& Pasek0 = *FOkna[0].Pasek;
    const int32_t Pol1 = Pasek0.SymbolZnajdz("POL1");
    if (Pol1 < 0 || !StanPrzycisku(Pasek0.SymbolStanSymb(Pol1)))
        return;
    // POL1 on the first window's bar serves as the sample: symbols with the same template number
    // count as buttons in the loop further down.
    FSzablonPrzycisku = Pasek0.SymbolNrSzSymb(Pol1);
    // Pozycja is taken by value because the asterisk is cut off the copy. An empty entry hides the
    // button and leaves its old text alone.
    auto Klawisz = [&](TPKW& Pasek, const std::string& Nazwa, std::string Pozycja) {
        const int32_t y = Pasek.SymbolZnajdz(Nazwa);
        if (y < 0)
            return;
        Pasek.SymbolUstawUkryty(y, Pozycja.empty());
        if (Pozycja.empty())
            return;
        TPKWStanSymb s = Pasek.SymbolStanSymb(y);
        if (!StanPrzycisku(s))
            return;
        TColor Kolor = 0xFFFFFF;
        // The asterisk must go before the comparison with Wybrany, otherwise "SZ*" would not match
        // the code "SZ".
        if (Pozycja.back() == '*') {
            Pozycja.pop_back();
            Kolor = 0x0000FF;
        }
        s.Opisy[0].Tekst = Pozycja;
        s.Opisy[0].Kolor1.Kolor = Kolor;
        const bool Wcisniety = Pozycja == Wybrany;
        // The current face colour tells whether the button was pressed before, and colours are
        // rewritten only when that changes. A button not yet pressed therefore keeps the colours
        // it came with.
        if (Wcisniety != (s.PLinie[0].Wypelnienie.Kolor == kWcisniety)) {
            if (Wcisniety)
                KoloryPrzycisku(s, kWcisniety, kWcisniety, kWcisniety);
            else
                KoloryPrzycisku(s, kLico, kKrawedz1, kKrawedz2);
        }
        Pasek.SymbolUstawStanSymb(y, s);
    };
    for (TMNC900FormElem& o : FOkna) {
        if (o.Obraz < 0 || !o.Pasek)
            continue;
        for (size_t k = 0; k < 12; ++k) {
            Klawisz(*o.Pasek, "POL" + std::to_string(k + 1), P1[k]);
            Klawisz(*o.Pasek, "POLD" + std::to_string(k + 1), P2[k]);
        }
        for (int32_t y = 0; y < o.Pasek->SymbolLiczba(); ++y) {
            if (o.Pasek->SymbolNrSzSymb(y) != FSzablonPrzycisku)
                continue;
            const std::string n = o.Pasek->SymbolNazwa(y);
            // P and SPEC exclude each other: P needs a known code with no confirmation pending,
            // SPEC a known code with one pending and FSpecAktywne set.
            if (n == "P")
                o.Pasek->SymbolUstawUkryty(y, !(!Wybrany.empty() && !FSpecjalnePokazane));
            else if (n == "SPEC")
                o.Pasek->SymbolUstawUkryty(y, !(!Wybrany.empty() && FSpecjalnePokazane && FSpecAktywne));
        }
    }
    FWymusOdrys = true;
}

// Special commands count as active when Wl is set or at least one module reports a nonzero special
// state. The scan stops at the first such module and is skipped altogether when Wl is true.
void TMNC900::UstawSpecjalne(bool Wl)
{
    bool Aktywne = Wl;
    const TMZG& m = GetMZG();
    for (int32_t i = 0; !Aktywne && i < m.FLiczbaModulow(); ++i)
        Aktywne = m.FStanModulSpec(i) != 0;
    if (Aktywne == FSpecAktywne)
        return;
    FSpecAktywne = Aktywne;
    // Wymus is needed because FSpecAktywne does not enter the menu key, and without it the SPEC
    // button would not follow the change.
    OdswiezMenu(true, "");
}

void TMNC900::PrzygotujKlawisze()
{
    // Boards on the main diagram.
    const int32_t SzG = FPKW.SzSymbZnajdz("btn");
    if (SzG >= 0) {
        for (int32_t y = 0; y < FPKW.SymbolLiczba(); ++y) {
            const std::string n = FPKW.SymbolNazwa(y);
            // rfind with start position 0 tests for the prefix; the text after its six characters
            // becomes the label, so "monit_3" shows "3".
            if (FPKW.SymbolNrSzSymb(y) != SzG || n.rfind("monit_", 0) != 0)
                continue;
            TPKWStanSymb s = FPKW.SymbolStanSymb(y);
            if (!StanPrzycisku(s))
                continue;
            KoloryPrzycisku(s, kWcisniety, -5, -5);
            s.Opisy[0].Tekst = n.substr(6);
            FPKW.SymbolUstawStanSymb(y, s);
        }
    }
    if (FOkna.empty() || !FOkna[0].Pasek)
        return;
    TPKW& Pasek0 = *FOkna[0].Pasek;
    const int32_t Sz = Pasek0.SzSymbZnajdz("btn");
    if (Sz < 0)
        return;
    struct TStyl {
        const char* Nazwa;
        TColor Lico, K1, K2;
        bool Ukryty;
    };
    // The value -5 leaves a colour unchanged. Buttons marked hidden start out that way and are
    // shown later: P and SPEC by OdswiezMenu, LKA by PrzejmijWiersz.
    static const TStyl Style[] = {{"OTZ", kWcisniety, -5, -5, false},   {"SPEC", 0x0000FF, 0x000080, 0x4040FF, true},
                                  {"PZB", 0x000060, 0x000030, 0x000080, false}, {"P", -5, -5, -5, true},
                                  {"LKA", -5, -5, -5, true},            {"LOFF", -5, -5, -5, false},
                                  {"HMI", -5, -5, -5, false}};
    for (int32_t y = 0; y < Pasek0.SymbolLiczba(); ++y) {
        if (Pasek0.SymbolNrSzSymb(y) != Sz)
            continue;
        const std::string n = Pasek0.SymbolNazwa(y);
        TStyl Styl{nullptr, -5, -5, -5, false};
        std::string Napis = n;
        if (n.rfind("monit_", 0) == 0) {
            Styl = {nullptr, kWcisniety, -5, -5, false};
            Napis = n.substr(6);
        } else {
            const auto it = std::find_if(std::begin(Style), std::end(Style),
                                         [&n](const TStyl& s) { return n == s.Nazwa; });
            // Buttons not listed, among them the POL ones, are passed over here; OdswiezMenu
            // labels those.
            if (it == std::end(Style))
                continue;
            Styl = *it;
        }
        TPKWStanSymb s = Pasek0.SymbolStanSymb(y);
        if (!StanPrzycisku(s))
            continue;
        KoloryPrzycisku(s, Styl.Lico, Styl.K1, Styl.K2);
        s.Opisy[0].Tekst = Napis;
        // The state is read from the first window's bar and written to the others under the same
        // index, which relies on the bars having their symbols in the same order. The size check
        // covers a shorter bar.
        for (TMNC900FormElem& o : FOkna) {
            if (o.Obraz < 0 || !o.Pasek || y >= o.Pasek->SymbolLiczba())
                continue;
            o.Pasek->SymbolUstawStanSymb(y, s);
            if (Styl.Ukryty)
                o.Pasek->SymbolUstawUkryty(y, true);
        }
    }
}

// ---- Buttons ----

void TMNC900::Wykonaj()
{
    if (FElementy.empty() || !PolecenieZnane(FKod)) {
        UstawTekst("KOM", "Niepełne polecenie");
        return;
    }
    if (PolecenieSpecjalne(FKod)) {
        // A special command is requested once; pressing execute again while confirmation is
        // pending does nothing.
        if (FSpecjalne[0] != -1 || FSpecjalne[1] != -1)
            return;
        const TMNC900Obj o = RozpoznajElement(FElementy[0], false);
        // The first element is remembered for Potwierdz to compare. The line is kept, unlike after
        // an ordinary command, because the confirmation is built from it.
        FSpecjalne = {o.Nr, o.Rodzaj};
        UstawTekst("KOM", "Wymagane potwierdzenie polecenia specjalnego");
        DodajPolecenie(Wiersz + "*", 1000, FPrzebSygn, FPrzebPrzez, FPrzebMan);
        return;
    }
    DodajPolecenie(Wiersz, 1000, FPrzebSygn, FPrzebPrzez, FPrzebMan);
    // The message must be composed before the line is cleared.
    UstawTekst("KOM", "Polecenie " + Wiersz + " wysłane...");
    Wiersz.clear();
    PrzywrocKursor();
}

// Second step of a special command: it goes out only if the line still starts with the element
// stored in FSpecjalne, so editing the line to another element blocks the confirmation.
void TMNC900::Potwierdz()
{
    if (!PolecenieSpecjalne(FKod))
        return;
    // An empty chain yields a pair with a 0 in it, which cannot equal the idle state {-1, -1}.
    const TMNC900Obj o = FElementy.empty() ? TMNC900Obj{0, -1} : RozpoznajElement(FElementy[0], false);
    if (o.Nr != FSpecjalne[0] || o.Rodzaj != FSpecjalne[1])
        return;
    std::string Polecenie = Wiersz;
    // Wykonaj marks the request with an asterisk; the confirmed command is sent with none.
    Polecenie.erase(std::remove(Polecenie.begin(), Polecenie.end(), '*'), Polecenie.end());
    DodajPolecenie(Polecenie, 1000, FPrzebSygn, FPrzebPrzez, FPrzebMan);
    UstawTekst("KOM", "Polecenie " + Polecenie + " wysłane...");
    Wiersz.clear();
    FSpecjalne = {-1, -1};
    PrzywrocKursor();
}

// Cancels the line together with a pending special command and puts the pointer back where it was
// stored. An empty line changes nothing, not even the pointer.
void TMNC900::KasujWiersz()
{
    if (Wiersz.empty())
        return;
    Wiersz.clear();
    PrzywrocKursor();
    if (FSpecjalne[0] >= 0)
        FSpecjalne = {-1, -1};
}

// ---- Keyboard ----

void TMNC900::OknoKeyDown(uint16_t Klawisz, bool Ctrl)
{
    const std::string Przed = Wiersz;
    bool Zmiana = false;
    if (Klawisz == 13) {
        if (!Wiersz.empty()) {
            Wykonaj();
            Zmiana = true;
        }
    } else if (Klawisz == 65 && Ctrl) {
        if (!Wiersz.empty()) {
            Potwierdz();
            Zmiana = true;
        }
    } else if (Klawisz == 27) {
        // Whether something changes has to be noted before KasujWiersz empties the line.
        Zmiana = !Wiersz.empty();
        KasujWiersz();
    } else if (Klawisz == 8) {
        if (!Wiersz.empty()) {
            Wiersz.pop_back();
            // Deleting the last character also drops a pending special command. The stored pointer
            // position is forgotten rather than restored, so the pointer stays put.
            if (Wiersz.empty() && FSpecjalne[0] >= 0) {
                FSpecjalne = {-1, -1};
                FZapamietanyKursor = {-1, -1};
            }
            Zmiana = true;
        }
    } else if ((Klawisz >= 48 && Klawisz <= 57) || (Klawisz >= 65 && Klawisz <= 90)) {
        Wiersz += static_cast<char>(Klawisz);
        Zmiana = true;
    } else if (Klawisz >= 188 && Klawisz <= 190) {
        // Codes 188, 189 and 190 give the indexes 0, 1 and 2, hence comma, minus and full stop.
        Wiersz += ",-."[Klawisz - 188];
        Zmiana = true;
    }
    if (!Zmiana)
        return;
    UstawTekst("WE", Wiersz);
    // Typing neither moves the pointer to a route end (-1) nor lets the assistant add a code
    // (ZKlikniecia false).
    PrzejmijWiersz(-1, false, false);
    CzasWiersza = 30000;
}

// ---- Pointer ----

void TMNC900::PrzesunKursor(int32_t e, int32_t Okno, bool Blokada)
{
    if (Okno < 0 || static_cast<size_t>(Okno) >= FOkna.size())
        return;
    const TMNC900FormElem& o = FOkna[static_cast<size_t>(Okno)];
    if (o.Obraz < 0 || static_cast<size_t>(o.Obraz) >= FObrazy.size() || !o.Pasek)
        return;
    const TObrazMon& p = FObrazy[static_cast<size_t>(o.Obraz)];
    const float Zoom = FPKW.SkalaBazowa() * p.Zoom;
    // Clamping comes before the narrowing: a width of 65536 would otherwise wrap to 0.
    const auto w = static_cast<uint16_t>(std::clamp(o.Okno.BmpSzer, 0, 65535));
    const auto h = static_cast<uint16_t>(std::clamp(o.Okno.BmpWys, 0, 65535));
    TRect r;
    int32_t x0 = 0;
    int32_t y0 = 0;
    if (e >= 0) {
        // This gives the window position of the drawing's zero point for the current view centre;
        // the symbol's rectangle is added to it.
        x0 = TPKW::EkranX(w, 0, p.X, Zoom);
        y0 = TPKW::EkranY(h, 0, p.Y, Zoom);
        // The symbol's own rectangle: the one with the name label (mostly
        // not shown) would put the pointer beside the circle the route
        // assistant draws round the symbol.
        if (Blokada) {
            if (e >= FPKW.BlokLiczba())
                return;
            r = FPKW.BlokDane(e).ProstGeom;
        } else {
            if (e >= FPKW.SygnLiczba())
                return;
            r = FPKW.SygnDane(e).ProstGeom;
        }
    } else {
        const int32_t y = o.Pasek->SymbolZnajdz("P");
        if (y < 0)
            return;
        // The bar is centred on half its width and height, the same centre OknoMouseDown uses to
        // test clicks on it.
        x0 = TPKW::EkranX(w, 0, 0.5f * FSzerPaska, Zoom);
        y0 = TPKW::EkranY(h, 0, 0.5f * FWysPaska, Zoom);
        r = o.Pasek->SymbolDane(y).ProstCaly;
    }
    // The target is the middle of the rectangle: x0 = 100 with Left = -10 and Right = 30 gives
    // 110.
    TPoint Cel{x0 + (r.Left + r.Right) / 2, y0 + (r.Top + r.Bottom) / 2};
    // NaEkran turns the window point into a screen point. If it is not set or refuses, the pointer
    // does not move.
    if (NaEkran && NaEkran(Okno, Cel))
        PrzesunWskaznik(Cel.X, Cel.Y);
}

// The stored position is used once and then reset; -1 in either coordinate means there is none.
void TMNC900::PrzywrocKursor()
{
    if (FZapamietanyKursor.X == -1 || FZapamietanyKursor.Y == -1)
        return;
    PrzesunWskaznik(FZapamietanyKursor.X, FZapamietanyKursor.Y);
    FZapamietanyKursor = {-1, -1};
}

// ---- Mouse ----

void TMNC900::OknoMouseDown(int32_t Okno, bool Lewy, bool Prawy, int32_t X, int32_t Y)
{
    if ((!Lewy && !Prawy) || FPostoj || Okno < 0 || static_cast<size_t>(Okno) >= FOkna.size())
        return;
    const TMNC900FormElem& f = FOkna[static_cast<size_t>(Okno)];
    if (f.Obraz < 0 || static_cast<size_t>(f.Obraz) >= FObrazy.size() || !f.Pasek)
        return;
    bool Przejmij = false;
    std::string Nowy;
    bool JestNowy = false;
    int32_t OknoAsystenta = -1;  // a new command on a signal moves the pointer to its ends
    // The right button drops the line, a pending special command and the stored pointer position,
    // and wins if both buttons are reported.
    if (Prawy) {
        Wiersz.clear();
        FSpecjalne = {-1, -1};
        FZapamietanyKursor = {-1, -1};
        Przejmij = true;
    } else {
        const TObrazMon& p = FObrazy[static_cast<size_t>(f.Obraz)];
        const float Zoom = FPKW.SkalaBazowa() * p.Zoom;
        const int32_t W = f.Okno.BmpSzer;
        const int32_t H = f.Okno.BmpWys;
        TPKWPnt2 pt = TPKW::PrzeliczPunkt(X, Y, W, H, p.X, p.Y, Zoom, 0);
        int32_t Rodzaj = -1;
        int32_t i = -1;
        // A hit of kind 6 counts as a miss, so the bar is still tested under it.
        const bool Trafiony = FPKW.ElementWPunkcie(true, true, pt.x, pt.y, false, false, Rodzaj, i) && Rodzaj != 6;
        std::string Przycisk;
        std::string Napis;
        if (!Trafiony) {
            pt = TPKW::PrzeliczPunkt(X, Y, W, H, 0.5f * FSzerPaska, 0.5f * FWysPaska, Zoom, 0);
            int32_t R2 = -1;
            int32_t I2 = -1;
            // A bar click counts only on a visible symbol (kind 8) made from the "btn" template.
            if (f.Pasek->ElementWPunkcie(true, true, pt.x, pt.y, false, false, R2, I2) && R2 == 8 &&
                !f.Pasek->SymbolUkryty(I2) && f.Pasek->SzSymbNazwa(f.Pasek->SymbolNrSzSymb(I2)) == "btn") {
                const TPKWStanSymb s = f.Pasek->SymbolStanSymb(I2);
                if (s.Opisy.size() == 1) {
                    Przycisk = f.Pasek->SymbolNazwa(I2);
                    Napis = s.Opisy[0].Tekst;
                }
            }
        }
        if (Trafiony) {
            // The identifier: station "," element, "Z" for points, "T" for tracks.
            std::string Nazwa;
            switch (Rodzaj) {
            case 0: Nazwa = FPKW.TorNazwa(i); break;
            case 1: Nazwa = FPKW.ZwrNazwa(i); break;
            case 2: Nazwa = FPKW.WkNazwa(i); break;
            case 3: Nazwa = FPKW.SygnNazwa(i); break;
            case 4: Nazwa = FPKW.BlokNazwa(i); break;
            default: break;
            }
            // The last underscore separates station and element: points named "Ab_12" become
            // "AB,Z12". A name without an underscore is ignored.
            const size_t k = Nazwa.rfind('_');
            if (k != std::string::npos) {
                const std::string Id = UpperCasePL(Nazwa.substr(0, k) + "," +
                                                   (Rodzaj == 1 ? "Z" : (Rodzaj == 0 ? "T" : "")) + Nazwa.substr(k + 1));
                std::string Droga;
                // Droga is the present chain plus the clicked element, without the old code. Its
                // trailing comma lets a code be appended directly.
                for (const TMNC900UNazwa& e : FElementy)
                    Droga += e.Stacja + "," + e.Element + ",";
                Droga += Id + ",";
                const TMNC900Obj o = RozpoznajElement(
                    {Id.substr(0, Id.find(',')), Id.substr(Id.find(',') + 1)}, Rodzaj == 3);
                const bool Pusty = Wiersz.empty();
                bool Pointer = true;
                if (Rodzaj == 3) {
                    // A signal on an empty line starts a command with STOJ. The pointer does not
                    // go to P; OknoAsystenta has the assistant move it to the first possible route
                    // end.
                    if (Pusty) {
                        Nowy = Id + ",STOJ";
                        JestNowy = true;
                        Pointer = false;
                        OknoAsystenta = Okno;
                    } else if (!FElementy.empty()) {
                        // Koniec was set by the assistant for the current start signal. A signal
                        // carrying it extends the chain; another one starts a new command and
                        // drops a pending special command.
                        const bool Nastepny = o.Rodzaj == 3 && static_cast<size_t>(o.Nr) < WyswSygn.size() &&
                                              WyswSygn[static_cast<size_t>(o.Nr)].Koniec;
                        if (Nastepny) {
                            Nowy = Droga;
                        } else {
                            FSpecjalne = {-1, -1};
                            Nowy = Id + ",STOJ";
                            Pointer = false;
                            OknoAsystenta = Okno;
                        }
                        JestNowy = true;
                    }
                } else if (Rodzaj == 1) {
                    if (Pusty) {
                        Nowy = Id + ",STOP";
                        JestNowy = true;
                    } else if (o.Rodzaj == 1 && static_cast<size_t>(o.Nr) < WyswZW.size() &&
                               WyswZW[static_cast<size_t>(o.Nr)].Przez) {
                        Nowy = Droga;
                        JestNowy = true;
                    }
                } else if (Rodzaj == 2 || Rodzaj == 0) {
                    if (Pusty) {
                        Nowy = Id + (Rodzaj == 2 ? ",STOP" : ",Z-X");
                        JestNowy = true;
                    }
                } else if (Rodzaj == 4) {
                    if (Pusty) {
                        const std::string Typ = o.Rodzaj == 10 ? GetMZG().FWlascBLin(o.Nr, "typ") : "";
                        Nowy = Id + (Typ == "Eap" ? ",WBL" : (Typ == "BLC" ? ",PO" : ",STOP"));
                        JestNowy = true;
                    } else if (!FElementy.empty() && o.Rodzaj == 10 && SygnBLin(o.Nr) >= 0) {
                        const TMNC900Obj s1 = RozpoznajElement(FElementy[0], false);
                        if (s1.Rodzaj == 3 && CechySygn(GetMZG().FNazwaSygn(s1.Nr)).P) {
                            Nowy = Droga + "POC";
                            JestNowy = true;
                        }
                    }
                }
                if (JestNowy) {
                    // The position must be stored before PrzesunKursor moves the pointer, so that
                    // PrzywrocKursor can bring it back after the command.
                    if (PolozenieWskaznika)
                        FZapamietanyKursor = PolozenieWskaznika();
                    if (Pointer)
                        PrzesunKursor(-1, Okno, false);
                }
            }
        } else if (!Przycisk.empty()) {
            if (Przycisk == "P") {
                Wykonaj();
                Przejmij = true;
            } else if (Przycisk == "SPEC") {
                Potwierdz();
                Przejmij = true;
            } else if (Przycisk == "LKA") {
                KasujWiersz();
                Przejmij = true;
            } else if (Przycisk == "PZB") {
                // Acknowledging the alarm leaves the command line alone, so no takeover follows.
                KwitujAlarm();
            } else if (Przycisk.rfind("POL", 0) == 0 && !Napis.empty() && !FElementy.empty()) {
                for (const TMNC900UNazwa& e : FElementy)
                    Nowy += e.Stacja + "," + e.Element + ",";
                Nowy += Napis;
                // These three codes leave the line open with a comma, as in "AB,T1,NPW,".
                if (Napis == "NPW" || Napis == "NPU" || Napis == "NPZ")
                    Nowy += ",";
                JestNowy = true;
                PrzesunKursor(-1, Okno, false);
            }
        }
    }
    if (JestNowy) {
        Wiersz = Nowy;
        CzasWiersza = 30000;
        Przejmij = true;
    }
    // This also runs after execute, confirm and cancel, which may change Wiersz themselves.
    // ZKlikniecia is true, so a clicked chain of signals can receive its code from the assistant.
    if (Przejmij) {
        UstawTekst("WE", Wiersz);
        PrzejmijWiersz(OknoAsystenta, true, false);
    }
}
