// The EB3 workstation: construction, its windows and picture tables, the
// station buttons, the register window's resize rule, the post's loading
// and linking, the saved state and the step.

#include "desks/workstation/mneb3.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/console.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/state_stream.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/relay/baza_pulpitu.h"
#include "desks/workstation/platforma.h"
#include "desks/workstation/zestawy_symboli.h"

// The factory sits in a function-local static, so it exists from the first call and can be
// assigned through the returned reference. It starts empty. The constructor consults it once, so a
// factory set later gives no view to a workstation already built.
TMNEB3Fabryka& MNEB3Okna()
{
    static TMNEB3Fabryka f;
    return f;
}

// An index below 0 or past the end of Pozycje gives an empty text. The sign is tested before the
// cast, because -1 cast to size_t would become a huge index.
std::string TMNEB3Lista::Tekst() const
{
    return Wybrana >= 0 && static_cast<std::size_t>(Wybrana) < Pozycje.size()
               ? Pozycje[static_cast<std::size_t>(Wybrana)]
               : std::string();
}

namespace {

// The register grids' seven columns.
struct TKolumnaRejestru {
    const char* Tytul;
    int32_t Szer;
};
// The widths add up to 1120. ZmianaRozmiaruRejestru compares that sum with the grid's width to
// decide whether to leave room for a horizontal scroll bar.
constexpr TKolumnaRejestru KolumnyRejestru[7] = {{"Czas", 130},      {"Kategoria", 200}, {"Stacja", 100},
                                                {"Obiekt", 160},    {"Zdarzenie", 370}, {"Operator", 80},
                                                {"Notatka", 80}};
constexpr int32_t WysWierszaEB3 = 17;
// Besides the confirmation table's height this fixes the saved record's layout: ZapisStanu writes
// 3 * 20 = 60 texts with no count before them, so another value here makes older records
// unreadable.
constexpr int32_t LiczbaPotwierdzen = 20;
// The register page's fixed places: the filter box at top 4, 76 high; the
// events grid 8 below it, the alarm grid 8 below the alarm buttons (28).
constexpr int32_t GoraSiatkiZd = 4 + 76 + 8;
constexpr int32_t GoraSiatkiAl = 4 + 76 + 8 + 28 + 8;

// Characters of a UTF-8 text.
int32_t ZnakiUTF8(const std::string& t)
{
    // Counts the bytes that are not continuation bytes (10xxxxxx), so "Wyłącz" gives 6 although it
    // takes 8 bytes. The result holds for well-formed UTF-8.
    return static_cast<int32_t>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A saved count: not negative and not more items than bytes left.
int32_t LiczbaStanu(TStream& s)
{
    const int32_t n = StreamReadIntValue(s);
    // The readers below size their lists from this count before reading any item, so a damaged
    // count has to raise here rather than ask for a huge allocation.
    if (n < 0 || n > s.Remaining()) throw EORVAError("count");
    return n;
}

// The order of the writes is the record's format, with no names or tags in it. CzytajWpis must
// read the same fields in the same order; a field added to one needs its twin in the other.
void ZapiszWpis(TStream& s, const TMNBazEBZdarzenie& w)
{
    StreamWriteDouble(s, w.Czas);
    for (const std::string* t : {&w.Kategoria, &w.Obszar, &w.Stacja, &w.TypObiektu, &w.Obiekt, &w.Zdarzenie,
                                 &w.Operator, &w.Notatka, &w.Zrodlo})
        StreamWriteStr(s, *t);
    StreamWriteBool(s, w.Widoczny);
    StreamWriteInt(s, w.Rodzaj);
    StreamWriteInt(s, w.Indeks);
    StreamWriteInt(s, w.KodAlarmu);
    StreamWriteBool(s, w.Aktywny);
    StreamWriteBool(s, w.Potwierdzony);
    StreamWriteBool(s, w.Skasowany);
}

void CzytajWpis(TStream& s, TMNBazEBZdarzenie& w)
{
    StreamReadDouble(s, w.Czas);
    for (std::string* t : {&w.Kategoria, &w.Obszar, &w.Stacja, &w.TypObiektu, &w.Obiekt, &w.Zdarzenie,
                           &w.Operator, &w.Notatka, &w.Zrodlo})
        StreamReadStr(s, *t);
    StreamReadBool(s, w.Widoczny);
    StreamReadInt(s, w.Rodzaj);
    StreamReadInt(s, w.Indeks);
    StreamReadInt(s, w.KodAlarmu);
    StreamReadBool(s, w.Aktywny);
    StreamReadBool(s, w.Potwierdzony);
    StreamReadBool(s, w.Skasowany);
}

void ZapiszListeZd(TStream& s, const TMNBazEBListaZd& l)
{
    StreamWriteInt(s, static_cast<int32_t>(l.size()));
    for (const TMNBazEBZdarzenie& w : l) ZapiszWpis(s, w);
}

void CzytajListeZd(TStream& s, TMNBazEBListaZd& l)
{
    // Replaces the old entries with empty ones and then fills them in place. A stream that breaks
    // off midway leaves a partly filled list, which is why loading runs under the whole-or-nothing
    // wrapper of OdczytStanu.
    l.assign(static_cast<std::size_t>(LiczbaStanu(s)), {});
    for (TMNBazEBZdarzenie& w : l) CzytajWpis(s, w);
}

void ZapiszTeksty(TStream& s, const TOUArrayOfString& l)
{
    StreamWriteInt(s, static_cast<int32_t>(l.size()));
    for (const std::string& t : l) StreamWriteStr(s, t);
}

void CzytajTeksty(TStream& s, TOUArrayOfString& l)
{
    l.assign(static_cast<std::size_t>(LiczbaStanu(s)), {});
    for (std::string& t : l) StreamReadStr(s, t);
}

void ZapiszLiczby(TStream& s, const TOUArrayOfInteger& l)
{
    StreamWriteInt(s, static_cast<int32_t>(l.size()));
    for (int32_t v : l) StreamWriteInt(s, v);
}

void CzytajLiczby(TStream& s, TOUArrayOfInteger& l)
{
    l.assign(static_cast<std::size_t>(LiczbaStanu(s)), 0);
    for (int32_t& v : l) StreamReadInt(s, v);
}

}  // namespace

// ---- Construction ----

TMNEB3::TMNEB3()
{
    Obrazy.clear();
    Okna.clear();
    // Picture 0 always has an entry after construction, unnamed and at zoom 1, because the default
    // window 0 built below refers to it by that number.
    Obrazy.push_back({"", 0.0f, 0.0f, 1.0f});
    TLiniaOknaMon l;
    l.Nr = 0;
    l.X = l.Y = l.W = l.H = -1;
    l.BmpSzer = 1024;
    l.BmpWys = 682;
    l.Tryb = "O";
    l.Obraz = 0;
    Potwierdzenia.UstawRozmiar(3, LiczbaPotwierdzen);
    UstalPasekPolecen(1024);
    for (TSiatkaTekstow* s : {&ListaZdarzen, &ListaAlarmow}) {
        s->UstawRozmiar(7, 2);
        for (int32_t k = 0; k < 7; ++k) s->UstawKomorke(k, 0, KolumnyRejestru[k].Tytul);
    }
    // WierszeAl runs parallel to the rows of ListaAlarmow, which was just given 2 rows.
    // ZmianaRozmiaruRejestru keeps the two in step afterwards.
    WierszeAl.assign(2, -1);
    LoadResourceSound(Folder, "eb3.ors", "alarm.wav", false, 0, true, "eb3alarm");
    PlikPostu.clear();
    TPKW::WidokDomyslny(Opcje);
    Opcje.Flaga[12] = false;
    // Closing the queue window drops the selection. The lambda captures this, so the destructor
    // takes it out again.
    PIP.OnZamknieto = [this](TEBPIP*) { KasujZaznaczenie(true); };
    // Without a factory FWidok stays null and the workstation runs with no view; that is why the
    // uses of FWidok below test it first.
    if (MNEB3Okna()) FWidok = MNEB3Okna()(*this);
    // Done after the view is made, so that the view is told of window 0 through NoweOkno like any
    // later window.
    UstawOkno(l);
    ZmianaRozmiaruRejestru(1024, 600);
}

TMNEB3::~TMNEB3()
{
    PIP.OnZamknieto = nullptr;
    // The view was given a reference to this object, so it is destroyed here, while the members it
    // may look at still exist.
    FWidok.reset();
}

// ---- Windows ----

void TMNEB3::UstawObraz(int32_t Nr, const std::string& Nazwa, float X, float Y, float Zoom)
{
    UstawObrazMon(Obrazy, Nr, {Nazwa, X, Y, Zoom});
}

void TMNEB3::UstawOkno(const TLiniaOknaMon& Linia)
{
    // The window table is updated before the view hears of it, so the view can look the window up
    // by its number. Any result other than new or changed is passed over in silence.
    const TZmianaOknaMon z = UstawOknoMon(Okna, Linia, TRodzajStanowiska::EB3, EkranStanowiska());
    if (!FWidok) return;
    if (z == TZmianaOknaMon::Nowe)
        FWidok->NoweOkno(Linia.Nr);
    else if (z == TZmianaOknaMon::Zmienione)
        FWidok->ZmienioneOkno(Linia.Nr);
}

void TMNEB3::WczytajMon(const TOUArrayOfString& Linie)
{
    TObslugaMon o;
    o.UstawObraz = [this](int32_t Nr, const std::string& Nazwa, float X, float Y, float Zoom) {
        UstawObraz(Nr, Nazwa, X, Y, Zoom);
    };
    o.UstawOkno = [this](const TLiniaOknaMon& l) { UstawOkno(l); };
    CzytajMon(Linie, TRodzajStanowiska::EB3, o);
    // The command bar depends on the width of window 0, so it is laid out only after the layout
    // lines have been applied, and the view is notified last.
    UstalPasekPolecen(Okna.empty() ? 1024 : Okna[0].Szer);
    if (FWidok) FWidok->PoUkladzie();
}

void TMNEB3::UstalPasekPolecen(int32_t SzerOkna0)
{
    // For a window 1024 wide LewyLogo is 916 and SzerPotw is 916 - 8 - 532 = 376. The unit c is
    // (376 - 30) / 7 = 49, so the columns are 49, 147 and 147, and 33 pixels of the width stay
    // free.
    LewyLogo = SzerOkna0 - 100 - 8;
    SzerPotw = LewyLogo - 8 - 532;
    const int32_t c = (SzerPotw - 30) / 7;
    SzerKolumnPotw = {c, 3 * c, 3 * c};
}

void TMNEB3::UtworzPrzyciskiStacji()
{
    if (Okna.empty()) return;
    // Cuts the row back to one button, so loading another post does not pile its stations onto the
    // previous ones. Button 0 is then set to "Wyłącz", the left end from which the others are
    // placed.
    Stacje.resize(1);
    Stacje[0] = {"Wyłącz", 0, 0, clBtnFace, TColor(0x000000), 4, 60};
    // Text widths: the view measures with the buttons' font; 7 pixels per
    // character stand in without one.
    TOUArrayOfString nazwy{"System"};
    // Only the odd entries of Obszary supply names: with four entries, those at 1 and 3.
    for (std::size_t i = 1; i < Obszary.size(); i += 2) nazwy.push_back(Obszary[i]);
    for (const std::string& n : nazwy) {
        for (auto& strona : Filtry) {
            // List 0 of both register pages is the station filter. A name already there is not
            // added twice, so repeated calls do not lengthen it with duplicates.
            TOUArrayOfString& p = strona[0].Pozycje;
            if (std::find(p.begin(), p.end(), n) == p.end()) p.push_back(n);
        }
        // This reference points into Stacje and is void after the push_back below, so the new
        // button is worked out completely first.
        const TMNEB3Przycisk& pop = Stacje.back();
        TMNEB3Przycisk b{n, 1, 0, clBtnFace, TColor(0x000000), pop.Lewy + pop.Szer, 60};
        // Each button starts where the last one ends and is at least 60 wide. Without a measuring
        // function "System" needs 6 * 7 + 10 = 52 and gets 60, starting at 4 + 60 = 64; a name of
        // 12 characters gets 94.
        b.Szer = std::max((SzerTekstu ? SzerTekstu(n) : ZnakiUTF8(n) * 7) + 10, 60);
        Stacje.push_back(b);
    }
    if (FWidok) FWidok->NowePrzyciskiStacji();
}

TMNEB3UkladRejestru TMNEB3::ZmianaRozmiaruRejestru(int32_t Szer, int32_t Wys)
{
    TMNEB3UkladRejestru u;
    u.WysStrony[0] = static_cast<int32_t>(std::nearbyint(0.55 * Wys));
    // Page 1 takes the remainder instead of its own rounded 45%, so the two heights add up to Wys
    // exactly.
    u.WysStrony[1] = Wys - u.WysStrony[0];
    int32_t suma = 0;
    for (const TKolumnaRejestru& k : KolumnyRejestru) suma += k.Szer;
    u.LewyStron = 8 + (Szer - 152) + 8;
    for (int32_t s = 0; s < 2; ++s) {
        u.SzerFiltra[s] = Szer - 32;
        u.SzerSiatki[s] = Szer - 152;
        u.GoraSiatki[s] = s == 0 ? GoraSiatkiZd : GoraSiatkiAl;
        u.WysSiatki[s] = u.WysStrony[s] - u.GoraSiatki[s] - 10;
        // Room for the horizontal scroll bar, kept only when the columns do not fit. At width 1024
        // the grid is 872 wide, 1120 exceeds 866, and 17 is taken off.
        const int32_t pasek = suma > u.SzerSiatki[s] - 6 ? 17 : 0;
        // At 1024 by 600 the events page is 330 high and its grid 330 - 88 - 10 = 232, giving (232
        // - 17 - 6) / 17 = 12 rows. The alarm grid is 136 high and gets 6. The minimum of 2 leaves
        // the title row and one entry in a very low window.
        u.Wiersze[s] = std::max(2, (u.WysSiatki[s] - pasek - 6) / WysWierszaEB3);
        const int32_t g = u.GoraSiatki[s];
        const int32_t h = u.WysSiatki[s];
        // Tops of the four page buttons: two counted down from the grid's top and two up from its
        // bottom, so the second pair follows the grid's height.
        u.GoraStron[s] = {g, g + 32, g + h - 60, g + h - 28};
    }
    ListaZdarzen.UstawRozmiar(7, u.Wiersze[0]);
    ListaAlarmow.UstawRozmiar(7, u.Wiersze[1]);
    // Rows that remain keep their entries and added rows start at -1.
    WierszeAl.resize(static_cast<std::size_t>(u.Wiersze[1]), -1);
    return u;
}

void TMNEB3::Podpowiedz(const std::string& Tekst)
{
    // Cleared first, so a text without the "EB3:" prefix, or with a code not found in Polecenia,
    // leaves the status empty instead of showing the previous hint.
    Status.clear();
    if (Tekst.rfind("EB3:", 0) == 0) {
        const std::string kod = Tekst.substr(4);
        for (const TMNBazEBPolecenie& p : Polecenia)
            if (p.Kod == kod) Status = p.Opis;
    }
    FOdswiezWidok();
}

void TMNEB3::PokazOkna()
{
    if (FWidok) FWidok->PokazOkna();
}

void TMNEB3::FOdswiezWidok()
{
    if (FWidok) FWidok->Odswiez();
}

// ---- The post ----

void TMNEB3::WczytajPost(const std::string& Sciezka)
{
    std::string folder, nazwa;
    Rozdziel(Sciezka, folder, nazwa);
    const std::string archiwum = nazwa + ".ors";
    const auto jest = [](const std::string& Plik) { return !OUFindFile(Plik).empty(); };
    // The post needs its archive or all three loose files; with OUORSArchiveOnly set, the archive
    // alone counts. The test comes before PlikPostu is changed, so a refused path leaves the
    // loaded post as it was.
    if (!jest(Sciezka + ".ors") &&
        (OUORSArchiveOnly || !jest(Sciezka + ".mon") || !jest(Sciezka + ".spw") || !jest(Sciezka + ".mzg")))
        throw EORVAError("TMNEB3.WczytajPost: Brak wymaganych plików posterunku");
    PlikPostu = Sciezka;

    TOUArrayOfString linie;
    LoadResourceText(folder, archiwum, nazwa + ".mon", false, 0, linie);
    WczytajMon(linie);

    // The symbol set first: the schematic's elements take its templates
    // as they are read.
    UstawSymboleEB();
    linie.clear();
    LoadResourceText(folder, archiwum, nazwa + ".spw", false, 0, linie);
    PKW.WczytajPlik(linie, false, 0.0f, 0.0f);
    WczytajSymbolePosterunku(PKW, folder + "/", archiwum);
    if (Siec) PKW.TxPowtInicjuj();

    linie.clear();
    LoadResourceText(folder, archiwum, nazwa + ".mzg", false, 0, linie);
    GetMZG().WczytajPlik(linie);

    UstalToryBLin();
    UtworzUzSSP();
    UstalObszary();
    // Reads both Okna and Obszary, so it has to come after the window layout and after
    // UstalObszary.
    UtworzPrzyciskiStacji();

    TMZG& m = GetMZG();
    // One entry per ZW and per Sygn of the MZG just read. A negative count is taken as 0, since
    // the cast would turn it into an enormous size. OdczytStanu relies on these sizes, as the
    // record does not carry them.
    GrupaStopZW.assign(static_cast<std::size_t>(std::max(m.FLiczbaZW(), 0)), {});
    GrupaStopSygn.assign(static_cast<std::size_t>(std::max(m.FLiczbaSygn(), 0)), {});

    UstawStanyPoczatkowePKW();

    UtworzPIP();
    Przerysuj = true;
}

void TMNEB3::Podlacz(TSRK* SRK, TLBL* LBL, TMKom* Kom)
{
    TMNBazG::Podlacz(SRK, LBL, Kom);
    RejestrujElementyPKW();
}

void TMNEB3::KasujZdarzenia()
{
    Zdarzenia.clear();
    Alarmy.clear();
    // Both positions pointed into the lists just emptied, so they are reset before the filtering
    // is run again.
    PozZd = PozAl = -1;
    FiltrZdarzen(false);
    FiltrAlarmow(false);
    UstalAlarmAktywny();
}

// ---- Saved state ----

void TMNEB3::ZapisStanu(TStream& s)
{
    // The post's path goes first, so that a record of another post is refused before anything else
    // is read from it.
    StreamWriteStr(s, PlikPostu);
    TMNBazG::ZapisStanu(s);
    PKW.ZapisStanu(s);
    PIP.ZapisStanu(s);
    StreamWriteInt(s, Dzien);
    StreamWriteDouble(s, Czas);
    StreamWriteStr(s, CzasTekst);
    StreamWriteInt(s, static_cast<int32_t>(Opoznione.size()));
    for (const TMNEB3Opoznione& o : Opoznione) {
        StreamWriteStr(s, o.Polecenie);
        StreamWriteInt(s, o.Czas);
    }
    // Written without a count: the loaded post fixes the length, and the path check at the start
    // of the reading makes sure it is the same post. The Sygn table precedes the ZW one here and
    // in FOdczytStanu.
    for (const TMNBazEBStopGrupy& g : GrupaStopSygn) {
        StreamWriteBool(s, g.ZGrupy);
        StreamWriteBool(s, g.StopPrzed);
    }
    for (const TMNBazEBStopGrupy& g : GrupaStopZW) {
        StreamWriteBool(s, g.ZGrupy);
        StreamWriteBool(s, g.StopPrzed);
    }
    for (int32_t k = 0; k < 3; ++k)
        for (int32_t r = 0; r < LiczbaPotwierdzen; ++r) StreamWriteStr(s, Potwierdzenia.Komorka(k, r));
    ZapiszListeZd(s, Zdarzenia);
    ZapiszListeZd(s, Alarmy);
    StreamWriteBool(s, Wyciszony);
    for (const TOUArrayOfInteger* l : {&AlarmZW, &AlarmIt, &AlarmSygn, &AlarmBLin, &AlarmPrzej}) ZapiszLiczby(s, *l);
    for (const TMNBazEBListaFiltr* f : {&FiltrZd.Dostepne, &FiltrZd.Wybrane, &FiltrAl.Dostepne, &FiltrAl.Wybrane})
        for (const TOUArrayOfString& l : *f) ZapiszTeksty(s, l);
    for (const TMNBazEBStrony& p : PrzyciskiStron)
        for (bool b : p) StreamWriteBool(s, b);
    // End mark. The reader presets its flag to true and succeeds only on reading this false, so a
    // record that has slipped out of step is likely to be caught here.
    StreamWriteBool(s, false);
}

// A record refused or broken part way leaves the workstation as it was.
bool TMNEB3::OdczytStanu(TStream& s)
{
    // FOdczytStanu writes straight into the live members as it reads, so it must be reached only
    // through this wrapper.
    return StreamReadWholeOrNothing(*this, s, [this](TStream& S) { return FOdczytStanu(S); });
}

bool TMNEB3::FOdczytStanu(TStream& s)
{
    std::string plik;
    try {
        StreamReadStr(s, plik);
    } catch (const EStreamError&) {
        throw EORVAError("TMNEB3.OdczytStanu: błąd odczytu stanu");
    }
    // Stands between the two try blocks, so that its own message reaches the caller; inside the
    // second one it would be replaced by the general read error.
    if (plik != PlikPostu) throw EORVAError("TMNEB3.OdczytStanu: niezgodny plik posterunku");
    bool wynik = false;
    try {
        // The order matches ZapisStanu. If one part refuses, the rest is not read and the display
        // refresh at the end is skipped.
        if (!TMNBazG::OdczytStanu(s) || !PKW.OdczytStanu(s) || !PIP.OdczytStanu(s)) return false;
        StreamReadInt(s, Dzien);
        StreamReadDouble(s, Czas);
        StreamReadStr(s, CzasTekst);
        Opoznione.assign(static_cast<std::size_t>(LiczbaStanu(s)), {});
        for (TMNEB3Opoznione& o : Opoznione) {
            StreamReadStr(s, o.Polecenie);
            StreamReadInt(s, o.Czas);
        }
        for (std::vector<TMNBazEBStopGrupy>* t : {&GrupaStopSygn, &GrupaStopZW})
            for (TMNBazEBStopGrupy& g : *t) {
                StreamReadBool(s, g.ZGrupy);
                StreamReadBool(s, g.StopPrzed);
            }
        for (int32_t k = 0; k < 3; ++k)
            for (int32_t r = 0; r < LiczbaPotwierdzen; ++r) {
                std::string t;
                StreamReadStr(s, t);
                Potwierdzenia.UstawKomorke(k, r, t);
            }
        CzytajListeZd(s, Zdarzenia);
        CzytajListeZd(s, Alarmy);
        StreamReadBool(s, Wyciszony);
        for (TOUArrayOfInteger* l : {&AlarmZW, &AlarmIt, &AlarmSygn, &AlarmBLin, &AlarmPrzej}) CzytajLiczby(s, *l);
        for (TMNBazEBListaFiltr* f : {&FiltrZd.Dostepne, &FiltrZd.Wybrane, &FiltrAl.Dostepne, &FiltrAl.Wybrane})
            for (TOUArrayOfString& l : *f) CzytajTeksty(s, l);
        for (TMNBazEBStrony& p : PrzyciskiStron)
            for (bool& b : p) StreamReadBool(s, b);
        bool koniec = true;
        StreamReadBool(s, koniec);
        wynik = !koniec;
    } catch (const std::exception&) {
        throw EORVAError("TMNEB3.OdczytStanu: błąd odczytu stanu");
    }
    // The selection and the element's description are not in the record, so they are cleared
    // rather than left referring to the state before loading.
    KasujZaznaczenie(true);
    NazwaElem.clear();
    RodzajElem.clear();
    Podpis.clear();
    Przerysuj = true;
    PozZd = PozAl = -1;
    AlUkryte = true;
    // The filter lists show the filters read.
    constexpr int32_t Pola[4] = {2, 3, 4, 0};
    for (int32_t st = 0; st < 2; ++st) {
        const TMNBazEBFiltry& f = st == 0 ? FiltrZd : FiltrAl;
        for (int32_t k = 0; k < 4; ++k) {
            TMNEB3Lista& l = Filtry[static_cast<std::size_t>(st)][static_cast<std::size_t>(k)];
            const auto pole = static_cast<std::size_t>(Pola[k]);
            l.Pozycje = {"Wszystko"};
            l.Pozycje.insert(l.Pozycje.end(), f.Dostepne[pole].begin(), f.Dostepne[pole].end());
            // Only the first chosen value is shown. No value, or "*", stands for no filter and
            // selects "Wszystko" at index 0; a value that is no longer offered gives -1, which
            // Tekst turns into an empty text.
            const std::string w = f.Wybrane[pole].empty() ? "*" : f.Wybrane[pole][0];
            const auto it = std::find(l.Pozycje.begin(), l.Pozycje.end(), w == "*" ? "Wszystko" : w);
            l.Wybrana = it == l.Pozycje.end() ? -1 : static_cast<int32_t>(it - l.Pozycje.begin());
        }
    }
    Filtruj(false);
    Filtruj(true);
    OdswiezListe(false);
    OdswiezListe(true);
    AlarmyWybor(-1, -1);
    UstalAlarmAktywny();
    KolorujStacje();
    return wynik;
}

// ---- The step ----

void TMNEB3::FWypelnijFiltry(int32_t Strona)
{
    const TMNBazEBListaFiltr& d = Strona == 0 ? FiltrZd.Dostepne : FiltrAl.Dostepne;
    // "Stacja:", "Typ Obiektu:", "Obiekt:", "Kategoria:" from the offered
    // stations, object types, objects and categories.
    constexpr int32_t Pola[4] = {2, 3, 4, 0};
    for (int32_t k = 0; k < 4; ++k) {
        TMNEB3Lista& l = Filtry[static_cast<std::size_t>(Strona)][static_cast<std::size_t>(k)];
        const TOUArrayOfString& zr = d[static_cast<std::size_t>(Pola[k])];
        // Compares counts only: three offered values need four entries with "Wszystko". A list
        // already that long is left alone, which also spares the longer station list prepared by
        // UtworzPrzyciskiStacji.
        if (l.Pozycje.size() >= zr.size() + 1) continue;
        // The choice is remembered by its text, because its index can shift once the list is
        // refilled. If the text is gone, nothing is selected.
        const std::string tekst = l.Tekst();
        l.Pozycje = {"Wszystko"};
        l.Pozycje.insert(l.Pozycje.end(), zr.begin(), zr.end());
        const auto it = std::find(l.Pozycje.begin(), l.Pozycje.end(), tekst);
        l.Wybrana = it == l.Pozycje.end() ? -1 : static_cast<int32_t>(it - l.Pozycje.begin());
    }
}

void TMNEB3::Krok(int32_t dt, int32_t dtr, double CzasSym)
{
    TMNBazEB::Krok(dt, dtr, CzasSym);
    // Gathers the reasons for a refresh, so that the view is refreshed at most once by this
    // function itself, at its end.
    bool zmiana = false;

    const std::string zegar = TimeToHMS(CzasSym);
    // Comparing the formatted text limits the update to steps in which the displayed time changes.
    if (zegar != CzasTekst) {
        CzasTekst = zegar;
        const int32_t o = PKW.OpisZnajdz("zegar");
        if (o >= 0) {
            // The state is copied, its text changed and the whole written back, which keeps the
            // other attributes. A schematic with no "zegar" description is skipped.
            TPKWStanOpis s = PKW.OpisStan(o);
            s.Tekst = zegar;
            PKW.OpisUstawStan(o, s);
            Odswiez = true;
        }
    }

    std::string k;
    while (ConsolePopCommand("MNEB3", k)) {
        k = LowerCasePL(k);
        if (k == "?")
            Log("MNEB3", "\"MNEB3 <polecenie>\" - polecenie nastawcze");
        else
            FWykonajTeraz(UpperCasePL(k));
        zmiana = true;
    }

    for (int32_t s = 0; s < 2; ++s) {
        // A copy taken before refilling, since the lists are changed in place and could not be
        // compared afterwards.
        const auto przed = Filtry[static_cast<std::size_t>(s)];
        FWypelnijFiltry(s);
        const TMNBazEBStrony& st = s == 0 ? StronyZd : StronyAl;
        if (PrzyciskiStron[static_cast<std::size_t>(s)] != st) {
            PrzyciskiStron[static_cast<std::size_t>(s)] = st;
            zmiana = true;
        }
        for (int32_t i = 0; i < 4 && !zmiana; ++i)
            zmiana = przed[static_cast<std::size_t>(i)].Pozycje !=
                     Filtry[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)].Pozycje;
    }

    if (ZmianaAl || ZmianaStanuAl) {
        KolorujStacje();
        // ZmianaAl is the wider change: it rebuilds the alarm list before the selection and
        // settles both flags. A change of state alone keeps the list and updates only the
        // selection.
        if (ZmianaAl) {
            OdswiezListe(true);
            AlarmyWybor(-1, -1);
            ZmianaAl = ZmianaStanuAl = false;
        } else {
            AlarmyWybor(-1, -1);
            ZmianaStanuAl = false;
        }
        zmiana = true;
    }
    if (ZmianaZd) {
        ZmianaZd = false;
        zmiana = true;
    }

    LicznikMigania += dt;
    // With dt = 100 the counter reaches 500 without effect and flips the phase at 600. It restarts
    // from 0, dropping the excess, and that 0 also tells the drawing below that the phase has just
    // flipped.
    if (LicznikMigania > 500) {
        Faza = !Faza;
        LicznikMigania = 0;
        // Starts at 1 because button 0 is "Wyłącz". Only buttons in state 2 blink.
        for (std::size_t i = 1; i < Stacje.size(); ++i) {
            TMNEB3Przycisk& b = Stacje[i];
            if (b.Stan != 2) continue;
            b.Kolor = Faza ? TColor(0x0000FF) : clBtnFace;
            b.KolorCzcionki = Faza ? TColor(0xFFFFFF) : TColor(0x000000);
        }
        zmiana = true;
    }

    // Przerysuj draws in this very step. The other reasons wait for the phase flip, which limits
    // how often the schematic is redrawn; Odswiez stays set until then.
    if (Przerysuj ||
        (LicznikMigania == 0 && (Odswiez || PKW.JestMiganie() || Zaznaczenie || !Kandydaci.empty()))) {
        Przerysuj = false;
        Odswiez = false;
        for (std::size_t i = 0; i < Okna.size(); ++i) {
            const int32_t o = Okna[i].Obraz;
            // A window may name a picture number outside Obrazy; it is then left undrawn.
            if (o < 0 || static_cast<std::size_t>(o) >= Obrazy.size()) continue;
            if (FWidok) FWidok->RysujOkno(static_cast<int32_t>(i));
        }
        if (TPelny == 0) PKW.TxPowtWyslij();
    }

    if (IsKeyDown(VK_F12) && FWidok) FWidok->FokusLinii();

    bool czeka = false;
    for (std::size_t i = 0; i < Opoznione.size(); ++i) {
        // An entry at 0 has already run and stays only until the list is cleared, so this test
        // keeps it from running again.
        if (Opoznione[i].Czas <= 0) continue;
        // The wait stops at 0 exactly: 300 with dt = 200 leaves 100, and the next step runs the
        // command.
        Opoznione[i].Czas = std::max(0, Opoznione[i].Czas - dt);
        if (Opoznione[i].Czas == 0) {
            // The text is copied and the loop goes by index, so both stay valid should the command
            // add to Opoznione and move its storage.
            const std::string p = Opoznione[i].Polecenie;
            FWykonajTeraz(p);
            zmiana = true;
        } else {
            czeka = true;
        }
    }
    // Cleared only when nothing is still waiting; until then finished entries remain beside the
    // pending ones.
    if (!czeka) Opoznione.clear();

    if (zmiana) FOdswiezWidok();
}

// Shared by console commands and delayed ones. FInterpretuj returns its outcome through the
// reference arguments, and they go on to Potwierdzenie whatever the result, so a refused command
// is passed on as well.
void TMNEB3::FWykonajTeraz(const std::string& Polecenie)
{
    int32_t wynik = 0;
    std::string kategoria, stacja, grupa;
    FInterpretuj(Polecenie, wynik, kategoria, stacja, grupa, false);
    Potwierdzenie(Polecenie, wynik, kategoria, stacja, grupa);
}
