// The EB300 workstation: construction, screen windows and their layout,
// the command panel's history table, the list panels' layout and columns,
// post loading, linking and the operator's name.

#include "desks/workstation/eb300.h"

#include <algorithm>
#include <cmath>

#include "core/concat.h"
#include "core/resources.h"
#include "core/text_pl.h"
#include "desks/relay/baza_pulpitu.h"
#include "desks/workstation/platforma.h"
#include "desks/workstation/zestawy_symboli.h"

namespace {

// Colours 0x00BBGGRR.
constexpr TColor KolorLoginuEB300 = 0x00FFFF;   // yellow
constexpr TColor KolorZasilaniaEB300 = 0x00FF00;  // green
// Time of day as a fraction of a day, the upper limit of both lists' time range.
constexpr double KoniecDniaEB300 = 1439.0 / 1440.0;  // 23:59

// The constructor copies these in order into RodzajeTabliczek, so a plate kind's index there is
// its position here.
const char* const TabliczkiEB300[] = {"Tor zajęty",
                                      "Tor zamknięty",
                                      "Ruch jednot. dwukier.",
                                      "Trakcja elektr. zabr.",
                                      "Pojazd pomocniczy",
                                      "Tel. zapowiadanie",
                                      "Tel. polec. i zgł.",
                                      "O odj. zaw. kier. robót",
                                      "Uwaga! Konserw. na rozj."};

const char* const NaglowkiHistoriiEB300[KolumnyHistorii] = {"Czas", "Polecenie", "Przyjęcie", "Realizacja"};

// One column of a list as the tables below give it: width in pixels, header text, and whether the
// column can be filtered.
struct TKolumnaEB300 {
    int32_t Szerokosc;
    const char* Tytul;
    bool Filtr;
};
// The last entry has no title and no width of its own; DopasujKolumnyEB300 gives it what is left
// of the list. The ten before it add up to 1360 pixels.
const TKolumnaEB300 KolumnyZdEB300[] = {{130, "Czas", false},       {80, "Obszar", true},
                                        {105, "Stacja", true},      {120, "Typ obiektu", true},
                                        {80, "Obiekt", true},       {125, "Kategoria", true},
                                        {400, "Zdarzenie", false},  {70, "Operator", false},
                                        {200, "Notatka", false},    {50, "Źródło", false},
                                        {0, "", false}};
// The two narrow untitled columns must stay first, because the alarm icons are drawn by column
// number, 0 and 1. The fixed widths add up to 1216 pixels.
const TKolumnaEB300 KolumnyAlEB300[] = {{28, "", false},          {28, "", false},          {130, "Czas", false},
                                        {80, "Obszar", true},       {105, "Stacja", true},    {120, "Typ obiektu", true},
                                        {80, "Obiekt", true},       {125, "Kategoria", true}, {400, "Zdarzenie", false},
                                        {70, "Operator", false},    {50, "Źródło", false},    {0, "", false}};

// The parts of the power-supply symbol shown as supplied.
const std::string ZasilaneLinieEB300 = ",siec1,siec2,szr,zas24v,upsk1,upsk2,upsr,upsp1,upsp2,upss,upsf1,upsf2,";
// Names stand between commas, with one at each end, so that a search for a name wrapped in commas
// finds whole names only: ",siec," matches nothing here although "siec1" is listed.
const std::string ZasilaneOpisyEB300 = ",siec1,siec2,szr,zas24v,";

// Taking the table by reference to its array type keeps its length, which the loop needs; a plain
// pointer would lose it.
template <class T>
void KolumnyPaneluEB300(TMNEB300PanelListy& p, const T& Tabela)
{
    p.Kolumny.clear();
    for (const TKolumnaEB300& k : Tabela) p.Kolumny.push_back({k.Szerokosc, k.Tytul, k.Filtr, false});
}

}  // namespace

// The one shared instance, created on first use. Its Okna hook must be set before a workstation is
// constructed, since the constructor asks for the view only once; without it the workstation runs
// with no view.
TMNEB300Platforma& MNEB300Platforma()
{
    static TMNEB300Platforma p;
    return p;
}

// Positions are given for a panel 1918 wide, and D moves them with the right edge. A visible
// countdown pushes the first four 100 pixels left, while the countdown and "Online" fields keep
// their places. For P 1918 with the countdown, Wycisz is 1195 and the paging buttons start at
// 1802, 1831, 1860 and 1889.
TMNEB300UkladPanelu UkladPaneluEB300(int32_t P, bool OdliczanieWidoczne)
{
    const int32_t D = P - 1918;
    const int32_t S = OdliczanieWidoczne ? 100 : 0;
    TMNEB300UkladPanelu u;
    u.Wycisz = 1295 + D - S;
    u.Zostaw = 1360 + D - S;
    u.Liczba = 1500 + D - S;
    u.Strona = 1620 + D - S;
    u.Odliczanie = 1617 + D;
    u.Online = 1717 + D;
    for (int32_t i = 0; i < 4; ++i) u.Strony[static_cast<std::size_t>(i)] = P + 29 * i - 116;
    u.SzerokoscListy = P - 10;
    return u;
}

void DopasujKolumnyEB300(std::vector<TMNEB300Kolumna>& Kolumny, int32_t SzerokoscListy)
{
    if (Kolumny.empty()) return;
    int32_t suma = 0;
    // The last column's old width is left out of the sum, so repeated calls give the same result.
    // With the event columns and a list 1908 wide it gets 1908 - 1360 = 548; when the others
    // already fill the list, it gets 0.
    for (std::size_t i = 0; i + 1 < Kolumny.size(); ++i) suma += Kolumny[i].Szerokosc;
    Kolumny.back().Szerokosc = std::max(0, SzerokoscListy - suma);
}

TMNEB300::TMNEB300(const std::string& FolderUrzadzen)
{
    Folder = FolderUrzadzen;
    EB300 = true;
    PanelZd.Wysokosc = 230;
    PanelAl.Wysokosc = 158;
    PanelZd.Liczba = "Liczba zdarzeń: 0";
    PanelAl.Liczba = "Liczba alarmów: 0";
    for (TMNEB300PanelListy* p : {&PanelZd, &PanelAl}) {
        p->Od = 0.0;
        p->Do = KoniecDniaEB300;
    }
    KolumnyPaneluEB300(PanelZd, KolumnyZdEB300);
    KolumnyPaneluEB300(PanelAl, KolumnyAlEB300);
    // The grids take their column count from the panels, so the columns must be filled in first.
    // Row 0 holds the titles.
    ListaZdarzen.UstawRozmiar(static_cast<int32_t>(PanelZd.Kolumny.size()), 10);
    ListaAlarmow.UstawRozmiar(static_cast<int32_t>(PanelAl.Kolumny.size()), 6);
    for (TMNEB300PanelListy* p : {&PanelZd, &PanelAl}) {
        TSiatkaTekstow& s = p == &PanelZd ? ListaZdarzen : ListaAlarmow;
        for (std::size_t k = 0; k < p->Kolumny.size(); ++k)
            s.UstawKomorke(static_cast<int32_t>(k), 0, p->Kolumny[k].Tytul);
    }
    // One entry for each grid row, so this has to follow the sizing of ListaAlarmow.
    WierszeAl.assign(static_cast<std::size_t>(ListaAlarmow.LiczbaWierszy()), -1);

    Historia.UstawRozmiar(KolumnyHistorii, WierszeHistorii);
    for (int32_t k = 0; k < KolumnyHistorii; ++k) Historia.UstawKomorke(k, 0, NaglowkiHistoriiEB300[k]);
    for (const char* t : TabliczkiEB300) RodzajeTabliczek.emplace_back(t);

    UstawObraz(0, "", 0.0f, 0.0f, 1.0f);
    // The view is made before the first window so that UstawOkno can report that window to it. It
    // receives a workstation still under construction, with its lists and history table already
    // set up.
    if (MNEB300Platforma().Okna) FWidok = MNEB300Platforma().Okna(*this);
    // FPaneleGotowe is still false here, so FDokuj clears window 0's list flags and UlozOkno
    // places no panel.
    UstawOkno(0, -1, -1, -1, -1, 1024, 682, "O", 0, "");
    LoadResourceSound(Folder, "eb300.ors", "alarm.wav", true, 0, false, "eb300alarm");
    // The panels exist from here on: the second call docks them.
    FPaneleGotowe = true;
    UstawOkno(0, -1, -1, -1, -1, 1024, 682, "O", 0, "");
    for (TMNBazEBFiltry* f : {&FiltrZd, &FiltrAl})
        for (TOUArrayOfString& l : f->Dostepne) l.emplace_back();

    TPKW::WidokDomyslny(OpcjeRys);
    // Must follow WidokDomyslny, which fills in the defaults.
    OpcjeRys.Flaga[12] = false;
    if (FWidok) FWidok->Odswiez();
}

TMNEB300::~TMNEB300() = default;

// ---- Screen windows ----

void TMNEB300::UstawObraz(int32_t Nr, const std::string& Nazwa, float X, float Y, float Skala)
{
    const auto n = static_cast<int32_t>(Obrazy.size());
    // A number equal to the count appends and a smaller one replaces, so pictures have to arrive
    // without gaps: with two present, 2 is added and 3 is ignored.
    if (Nr < 0 || Nr > n) return;
    if (Nr == n) Obrazy.emplace_back();
    Obrazy[static_cast<std::size_t>(Nr)] = {Nazwa, X, Y, Skala};
}

void TMNEB300::UstawOkno(int32_t Nr, int32_t X, int32_t Y, int32_t W, int32_t H, int32_t BmpW, int32_t BmpH,
                         const std::string& Tryb, int32_t Obraz, const std::string& Flagi)
{
    TLiniaOknaMon l;
    l.Nr = Nr;
    l.X = X;
    l.Y = Y;
    l.W = W;
    l.H = H;
    l.BmpSzer = BmpW;
    l.BmpWys = BmpH;
    l.Tryb = Tryb;
    l.Obraz = Obraz;
    l.Opcje = Flagi;
    // UstawOknoMon updates Uklady and tells whether the window is new, changed or refused.
    const TZmianaOknaMon z = UstawOknoMon(Uklady, l, TRodzajStanowiska::EB300, EkranStanowiska());
    if (z == TZmianaOknaMon::Brak) return;
    if (z == TZmianaOknaMon::Nowe) {
        // Okna grows together with Uklady, because both are indexed by the same window number.
        // PanelPolecen is decided here once; later calls for the window leave it alone.
        Okna.emplace_back();
        Okna.back().PanelPolecen = Flagi != "p";
    }
    TOknoMon& u = Uklady[static_cast<std::size_t>(Nr)];
    // Every window draws into its own bitmap, the register window too.
    u.BmpSzer = BmpW;
    u.BmpWys = BmpH;
    // Upper case matters, as FDokuj looks for the letters 'Z' and 'A'.
    Okna[static_cast<std::size_t>(Nr)].Flagi = UpperCasePL(OpcjeOknaEB300(Nr, Flagi));
    // Docking must come before the layout: UlozOkno reads the Zdarzenia and Alarmy flags that
    // FDokuj sets.
    FDokuj();
    UlozOkno(Nr);
    if (FWidok) FWidok->UstawOkno(Nr, z == TZmianaOknaMon::Nowe);
}

void TMNEB300::FDokuj()
{
    // Until the constructor has finished the panels, window 0 hosts neither list. Okna must
    // already hold that window.
    if (!FPaneleGotowe) {
        Okna[0].Zdarzenia = false;
        Okna[0].Alarmy = false;
        return;
    }
    // The first window whose flags contain the letter hosts the panel, and window 0 does when none
    // has it. Each list therefore has exactly one host, even if several windows ask for it.
    auto gospodarz = [this](char Znak) {
        for (std::size_t i = 0; i < Okna.size(); ++i)
            if (Okna[i].Flagi.find(Znak) != std::string::npos) return static_cast<int32_t>(i);
        return 0;
    };
    PanelZd.Okno = gospodarz('Z');
    PanelAl.Okno = gospodarz('A');
    for (std::size_t i = 0; i < Okna.size(); ++i) {
        Okna[i].Zdarzenia = static_cast<int32_t>(i) == PanelZd.Okno;
        Okna[i].Alarmy = static_cast<int32_t>(i) == PanelAl.Okno;
    }
}

void TMNEB300::UlozOkno(int32_t Nr)
{
    if (Nr < 0 || static_cast<std::size_t>(Nr) >= Okna.size() || static_cast<std::size_t>(Nr) >= Uklady.size()) return;
    const TOknoMon& u = Uklady[static_cast<std::size_t>(Nr)];
    const TMNEB300FormElem& o = Okna[static_cast<std::size_t>(Nr)];
    // Each step feeds the next: the width gives the layout, and the layout gives the list width to
    // which the columns are fitted. A window 1920 wide yields the 1918 that UkladPaneluEB300
    // starts from.
    auto uloz = [&u](TMNEB300PanelListy& p, int32_t Gora) {
        p.Gora = Gora;
        p.Szerokosc = u.Szer - 2;
        p.Uklad = UkladPaneluEB300(p.Szerokosc, p.OdliczanieWidoczne);
        DopasujKolumnyEB300(p.Kolumny, p.Uklad.SzerokoscListy);
    };
    // Panels are stacked from the bottom edge. In a window 1080 high with the initial heights,
    // alarms start at 1080 - 158 - 1 = 921 and events at 691, or at 849 while the alarm panel is
    // hidden.
    if (o.Alarmy) uloz(PanelAl, u.Wys - PanelAl.Wysokosc - 1);
    if (o.Zdarzenia) uloz(PanelZd, u.Wys - PanelZd.Wysokosc - (PanelAl.Widoczny ? PanelAl.Wysokosc : 0) - 1);
}

// Refits the last column after another column's width has changed; the panel's own layout stays as
// UlozOkno left it.
void TMNEB300::ZmianaKolumn(bool Alarmy)
{
    TMNEB300PanelListy& p = Alarmy ? PanelAl : PanelZd;
    DopasujKolumnyEB300(p.Kolumny, p.Uklad.SzerokoscListy);
}

void TMNEB300::PrzelaczPanel(int32_t Tag)
{
    if (Tag == 1) PanelZd.Widoczny = !PanelZd.Widoczny;
    if (Tag == 2) PanelAl.Widoczny = !PanelAl.Widoczny;
    ZamknijFiltr();
    // Hiding the alarm panel also moves the event panel, so the host windows of both are laid out
    // again before the lists are refreshed.
    for (std::size_t i = 0; i < Okna.size(); ++i)
        if (Okna[i].Zdarzenia || Okna[i].Alarmy) UlozOkno(static_cast<int32_t>(i));
    OdswiezListe(false);
    OdswiezListe(true);
    if (FWidok) FWidok->Odswiez();
}

void TMNEB300::PokazHistorie(int32_t Nr)
{
    // A second request for the same window hides the table, while a request for another window
    // moves it there.
    if (HistoriaWidoczna && OknoHistorii == Nr) {
        HistoriaWidoczna = false;
    } else {
        OknoHistorii = Nr;
        HistoriaWidoczna = true;
    }
    // The table and the menu never show together in one panel.
    MenuWidoczne = !(HistoriaWidoczna && OknoHistorii == OknoMenu);
    if (FWidok) FWidok->Odswiez();
}

void TMNEB300::WczytajMon(const TOUArrayOfString& Linie)
{
    // Lines read from the file go through the same UstawObraz and UstawOkno as the constructor's
    // defaults, so the same checks and docking apply to them.
    TObslugaMon o;
    o.UstawObraz = [this](int32_t Nr, const std::string& Nazwa, float X, float Y, float Zoom) {
        UstawObraz(Nr, Nazwa, X, Y, Zoom);
    };
    o.UstawOkno = [this](const TLiniaOknaMon& l) {
        UstawOkno(l.Nr, l.X, l.Y, l.W, l.H, l.BmpSzer, l.BmpWys, l.Tryb, l.Obraz, l.Opcje);
    };
    CzytajMon(Linie, TRodzajStanowiska::EB300, o);
}

void TMNEB300::PokazOkna()
{
    if (FWidok) FWidok->Pokaz();
}

// ---- Post ----

void TMNEB300::WczytajPost(const std::string& Sciezka)
{
    std::string folder, nazwa;
    Rozdziel(Sciezka, folder, nazwa);
    const std::string ors = nazwa + ".ors";
    if (OUFindFile(Sciezka + ".ors").empty()) {
        // Loose files only when archives are not required; a post without
        // its archive is missing either way when they are.
        const bool luzne = !OUORSArchiveOnly && !OUFindFile(Sciezka + ".mon").empty() &&
                           !OUFindFile(Sciezka + ".spw").empty() && !OUFindFile(Sciezka + ".mzg").empty();
        // Thrown before anything is changed, so a failed call leaves the previous post in place.
        if (!luzne) throw EORVAError("TMNEB300.WczytajPost: Brak wymaganych plików posterunku");
    }
    SciezkaPost = Sciezka;

    TOUArrayOfString linie;
    // The same buffer is used for all three texts, and each is processed before the next one is
    // loaded.
    LoadResourceText(folder, ors, nazwa + ".mon", false, 0, linie);
    WczytajMon(linie);
    LoadResourceText(folder, ors, nazwa + ".spw", false, 0, linie);
    PKW.WczytajPlik(linie, false, 0.0f, 0.0f);
    UstawSymboleEB();
    WczytajSymbolePosterunku(PKW, folder, ors);
    if (Siec) PKW.TxPowtInicjuj();
    LoadResourceText(folder, ors, nazwa + ".mzg", false, 0, linie);
    TMZG& m = GetMZG();
    m.WczytajPlik(linie);

    // Sized from the interlocking just read, so these must follow its loading. The lower limit of
    // 0 keeps a negative count from turning into a huge unsigned size.
    OfertaZW.assign(static_cast<std::size_t>(std::max(m.FLiczbaZW(), 0)), false);
    OfertaSygn.assign(static_cast<std::size_t>(std::max(m.FLiczbaSygn(), 0)), false);
    UstalToryBLin();
    GrupaStopZW.assign(static_cast<std::size_t>(std::max(m.FLiczbaZW(), 0)), {});
    GrupaStopSygn.assign(static_cast<std::size_t>(std::max(m.FLiczbaSygn(), 0)), {});
    UstalObszary();

    UstawStanyPoczatkowePKW();

    // The power supply is healthy for the whole session.
    const int32_t zasil = PKW.SzSymbZnajdz("zasil");
    // A negative number means that this diagram has no such symbol kind, and nothing is coloured.
    if (zasil >= 0) {
        for (int32_t i = 0; i < PKW.SymbolLiczba(); ++i) {
            if (PKW.SymbolNrSzSymb(i) != zasil) continue;
            // The state is edited as a copy and takes effect only through SymbolUstawStanSymb
            // after both loops.
            TPKWStanSymb s = PKW.SymbolStanSymb(i);
            for (std::size_t j = 0; j < s.PLinie.size(); ++j) {
                // A line named "siec1" is searched for as ",siec1,"; one without a name gives ",,"
                // and is skipped.
                const std::string n = Concat(",", PKW.SzSymbNazwaPLinii(zasil, static_cast<int32_t>(j)), ",");
                if (n != ",," && ZasilaneLinieEB300.find(n) != std::string::npos)
                    s.PLinie[j].Linia.Kolor = KolorZasilaniaEB300;
            }
            for (std::size_t j = 0; j < s.Opisy.size(); ++j) {
                const std::string n = Concat(",", PKW.SzSymbNazwaOpisu(zasil, static_cast<int32_t>(j)), ",");
                if (n != ",," && ZasilaneOpisyEB300.find(n) != std::string::npos)
                    s.Opisy[j].Kolor1.Kolor = KolorZasilaniaEB300;
            }
            PKW.SymbolUstawStanSymb(i, s);
        }
    }
    // The label belongs to the diagram, which has just been loaded, so the current name has to be
    // written into it again.
    UstawOperatora(Operator);
    UtworzPIP();
    UstalRamkiZaznaczen();
    OdswiezTeraz = true;
    if (FWidok) FWidok->Odswiez();
}

void TMNEB300::Podlacz(TSRK* SRK, TLBL* LBL, TMKom* Kom)
{
    TMNBazG::Podlacz(SRK, LBL, Kom);
    RejestrujElementyPKW();
}

void TMNEB300::UstawOperatora(const std::string& Nazwa)
{
    // The base class gets the name even when the diagram has no label for it; the label is filled
    // in by the call at the end of WczytajPost.
    TMNBazEB::UstawOperatora(Nazwa);
    const int32_t i = PKW.OpisZnajdz("statuslogin");
    if (i < 0) return;
    TPKWStanOpis s = PKW.OpisStan(i);
    s.Tekst = "Zalogowany: " + Nazwa;
    s.Kolor1.Kolor = KolorLoginuEB300;
    PKW.OpisUstawStan(i, s);
    // Only a changed label asks for a redraw; without one the method has already returned.
    Odswiez = true;
}
