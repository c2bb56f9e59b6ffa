// The C900 workstation: construction, screen windows and pictures, symbol
// kinds, post loading with its lookup tables and initial picture, linking,
// the saved state and the step.

#include "desks/workstation/c900.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "core/console.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/state_fields.h"
#include "core/state_stream.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/workstation/zestawy_symboli.h"

namespace {

// A position in this table is also the index into FCzesciBlin, and it follows the part order
// documented for KoloryBlokadyC900, so a name moved here has to move in both of those as well.
const char* const kCzesciBlin[10] = {"stodj", "stprz", "prodj", "prprz", "prsr",
                                     "szodj", "szprz", "skp",   "np",    "no"};

// Splits at the last "/" only: "post/abc" gives "post", and a path without "/" gives an empty
// directory.
std::string KatalogSciezki(const std::string& Sciezka)
{
    const size_t p = Sciezka.rfind('/');
    return p == std::string::npos ? "" : Sciezka.substr(0, p);
}

// The counterpart of KatalogSciezki: "post/abc" gives "abc", and a path without "/" comes back
// whole.
std::string NazwaSciezki(const std::string& Sciezka)
{
    const size_t p = Sciezka.rfind('/');
    return p == std::string::npos ? Sciezka : Sciezka.substr(p + 1);
}

// Uses the overload that takes an error code, so a path that cannot be examined counts as not
// being a file instead of raising an exception.
bool JestPlik(const std::string& Nazwa)
{
    std::error_code e;
    return std::filesystem::is_regular_file(Nazwa, e);
}

}  // namespace

// The order matters in places: Folder is set before PrzygotujSymbole reads the symbol set from it,
// and picture 0 exists before window 0 refers to it by index.
TMNC900::TMNC900(const std::string& FolderUrzadzen)
{
    Folder = FolderUrzadzen;
    FObrazy.push_back({"", 0.0f, 0.0f, 1.0f});
    TLiniaOknaMon Okno0;
    Okno0.Nr = 0;
    Okno0.X = Okno0.Y = Okno0.W = Okno0.H = -1;
    Okno0.BmpSzer = 1024;
    Okno0.BmpWys = 682;
    Okno0.Tryb = "O";
    Okno0.Obraz = 0;
    // Window 0 goes through the same operation as a line of the layout file, so its bar diagram is
    // created there and not here.
    UstawOkno(Okno0);
    PrzygotujSymbole(FPKW);
    TPKW::WidokDomyslny(FOpcje);
    FOpcje.Flaga[12] = false;

    // Column first, then row: one row of six columns, and that row 0 holds the titles. Register
    // entries therefore start at row 1, which is why the page arithmetic in Krok subtracts 1.
    FSiatka.UstawRozmiar(6, 1);
    FSiatka.WyborZakresu = false;
    const char* Tytuly[6] = {"| Czas", "| Nas", "| OD", "| Element", "| Zdarzenie", "|"};
    for (int32_t k = 0; k < 6; ++k)
        FSiatka.UstawKomorke(k, 0, Tytuly[k]);

    TMZG& m = GetMZG();
    m.StartBezKn = true;
    m.OpUtw = 1.0f;
    m.OpZmSyg = 0.5f;
    m.NastMaxLNap = 4;
    m.NastOpNap = 0.0f;
    m.ManWygItP = true;
    m.SekcjeIt = true;
    m.OBMan = true;
    m.OBKnIt = true;
    m.OBKnSygn = true;
    m.ManBKN = true;
    m.NastMaxCzas = 60;
    FWiazZdarzenia();
}

std::function<std::unique_ptr<TMNC900Widok>(TMNC900& Stanowisko)> UtworzOknaC900;

// The windows were given a reference to this workstation, so they are destroyed while every member
// is still alive.
TMNC900::~TMNC900()
{
    FWidok.reset();
}

// The windows may already exist, since WczytajPost makes them hidden; they are made here only when
// that has not happened. With no factory installed the call does nothing.
void TMNC900::PokazOkna()
{
    if (!FWidok && UtworzOknaC900)
        FWidok = UtworzOknaC900(*this);
    if (FWidok)
        FWidok->Pokaz();
}

// Nearly every handler captures a raw this, so the bindings are valid only as long as this object
// lives. They are made once, in the constructor, before any schema is loaded.
void TMNC900::FWiazZdarzenia()
{
    TMZG& m = GetMZG();
    TIntfUZ& u = GetIntfUZ();
    m.OnZmianaZW = [this](TMZG*, int32_t n, TMZGStanZW s) { MZGZmianaZW(n, s); };
    m.OnZmianaTor = [this](TMZG*, int32_t n, TMZGStanTor s) { MZGZmianaTor(n, s); };
    m.OnZmianaSygn = [this](TMZG*, int32_t n, TMZGStanSygn s) { MZGZmianaSygn(n, s); };
    m.OnZmianaIt = [this](TMZG*, int32_t n, bool z, bool zer, TMZGStanyAw a) { MZGZmianaIt(n, z, zer, a); };
    // The flag is inverted on the way: the interlocking reports "occupied", and the field
    // interface is handed its negation, so zaj = true arrives as false.
    m.OnSymIt = [this](TMZG*, int32_t n, bool zaj) { GetIntfUZ().UstawItBezModelu(n, !zaj); };
    m.OnZmianaPrzej = [this](TMZG*, int32_t n, TMZGStanPrzej s) { MZGZmianaPrzej(n, s); };
    m.OnZmianaBLin = [this](TMZG*, int32_t n, TMZGStanBLin s) { MZGZmianaBLin(n, s); };
    m.OnZmianaModulSpec = [this](TMZG*, int32_t n) { MZGZmianaModulSpec(n); };
    m.OnPrzebPrzekrCzas = [this](TMZG*, int32_t Start) { GetMZG().PrzerwijNastawianie(Start, false); };
    u.OnBLCZmianaPulp1 = [this](TIntfUZ*, int32_t nz, int32_t ns, const TBLCSStanPulp& s) {
        UZBLCZmianaPulp(nz, ns, s);
    };
    u.OnEapZmianaPulp1 = [this](TIntfUZ*, int32_t nz, int32_t ns, const TEapSStanPulp& s) {
        UZEapZmianaPulp(nz, ns, s);
    };
    u.OnEacZmianaPulp1 = [this](TIntfUZ*, int32_t nz, int32_t ns, const TEacSStanPulp& s) {
        UZEacZmianaPulp(nz, ns, s);
    };
    u.OnZmianaPN = [](TIntfUZ*, int32_t, int32_t) {};
    u.OnZmianaNN = [this](TIntfUZ*, int32_t nz, bool nn) { TablNast().UstawStan(nz, nn); };
}

// WczytajPost reads FSieciowy once to decide whether to prepare the telegram, so setting it after
// loading would bind the forwarding without that preparation.
void TMNC900::TrybSieciowy()
{
    FSieciowy = true;
    FPKW.OnTxPowt = [this](TPKW*, const TOUArrayOfByte& Dane) {
        // OnTxPowt is looked up when a telegram goes out, not when the handler is bound, so it may
        // be assigned or replaced later.
        if (OnTxPowt)
            OnTxPowt(this, Dane);
    };
}

// ---- Windows and pictures ----

void TMNC900::UstawOkno(const TLiniaOknaMon& Linia)
{
    // The shared layout rules work on a plain vector of TOknoMon, while FOkna also owns the bar
    // diagrams. The descriptions are copied out, changed by the rules, and the one affected entry
    // is copied back.
    std::vector<TOknoMon> Tabela;
    Tabela.reserve(FOkna.size());
    for (const TMNC900FormElem& o : FOkna)
        Tabela.push_back(o.Okno);
    const TZmianaOknaMon z = UstawOknoMon(Tabela, Linia, TRodzajStanowiska::C900, Ekran);
    // Nothing has been written to FOkna yet, so a line the rules turn down leaves the windows
    // unchanged. Linia.Nr is used as an index only after this test.
    if (z == TZmianaOknaMon::Brak)
        return;
    const auto n = static_cast<size_t>(Linia.Nr);
    // A new window is appended, so its number has to equal the old count: with two windows
    // present, number 2 becomes FOkna[2]. A negative picture marks the register window, which gets
    // no bar.
    if (z == TZmianaOknaMon::Nowe) {
        TMNC900FormElem e;
        e.Obraz = Tabela[n].Obraz;
        if (e.Obraz >= 0)
            e.Pasek = std::make_unique<TPKW>();
        FOkna.push_back(std::move(e));
    }
    FOkna[n].Okno = Tabela[n];
    // A register window stays one; a picture window shows the line's picture.
    if (FOkna[n].Obraz >= 0 && Tabela[n].Obraz >= 0)
        FOkna[n].Obraz = Tabela[n].Obraz;
}

void TMNC900::UstawObraz(int32_t Nr, const std::string& Nazwa, float X, float Y, float Zoom)
{
    UstawObrazMon(FObrazy, Nr, {Nazwa, X, Y, Zoom});
}

// ---- Symbols ----

void TMNC900::PrzygotujSymbole(TPKW& Diagram)
{
    // The template indices are kept in members and not per diagram, so each call overwrites those
    // of the previous one. "blin" has to be found before its parts, which are searched within that
    // template.
    WczytajZestawC900(Diagram, Folder + "/");
    FSzBlin = Diagram.SzSymbZnajdz("blin");
    FSzBlinv = Diagram.SzSymbZnajdz("blinv");
    for (size_t i = 0; i < FCzesciBlin.size(); ++i)
        FCzesciBlin[i] = Diagram.SzSymbZnajdzPLinie(FSzBlin, kCzesciBlin[i]);
}

void TMNC900::DoczytajSymbole(TPKW& Diagram)
{
    WczytajSymbolePosterunku(Diagram, Folder, "c900.ors");
}

// ---- Post loading ----

void TMNC900::WczytajPost(const std::string& Sciezka)
{
    const bool Archiwum = JestPlik(Sciezka + ".ors");
    const bool Luzne =
        !OUORSArchiveOnly && JestPlik(Sciezka + ".mon") && JestPlik(Sciezka + ".spw") && JestPlik(Sciezka + ".mzg");
    // The test comes before any member changes, so a missing post leaves the workstation as it
    // was. A reader error further down comes after members have been changed.
    if (!Archiwum && !Luzne)
        throw EORVAError("TMNC900.WczytajPost: Brak wymaganych plików posterunku");
    // The whole string is also the key of a saved state: ZapisStanu writes it and FOdczytStanu
    // refuses a record with a different one.
    FSciezka = Sciezka;
    const std::string Kat = KatalogSciezki(Sciezka);
    const std::string Nazwa = NazwaSciezki(Sciezka);
    const std::string Ors = Nazwa + ".ors";

    TOUArrayOfString Linie;
    // The layout is read first because it creates the windows whose bars are filled further down.
    LoadResourceText(Kat, Ors, Nazwa + ".mon", false, 0, Linie);
    TObslugaMon Obsluga;
    Obsluga.UstawObraz = [this](int32_t Nr, const std::string& n, float X, float Y, float Z) {
        UstawObraz(Nr, n, X, Y, Z);
    };
    Obsluga.UstawOkno = [this](const TLiniaOknaMon& l) { UstawOkno(l); };
    CzytajMon(Linie, TRodzajStanowiska::C900, Obsluga);

    LoadResourceText(Kat, Ors, Nazwa + ".spw", false, 0, Linie);
    FPKW.WczytajPlik(Linie, false, 0, 0);
    // The current size serves as the fallback, so a post without "w" or "h" keeps the initial
    // 177.5 by 133.
    FSzerPaska = static_cast<float>(StrToFloatAny(FPKW.AtrybutPosterunku("w"), FSzerPaska));
    FWysPaska = static_cast<float>(StrToFloatAny(FPKW.AtrybutPosterunku("h"), FWysPaska));
    // The station prefix must be known before the lookup tables are built, because FNazwaPelna
    // puts it in front of every name searched.
    FStacja = FPKW.AtrybutPosterunku("pref");
    DoczytajSymbole(FPKW);
    if (FSieciowy)
        FPKW.TxPowtInicjuj();

    // The function-key bar: "fn" names a member of c900.ors (a plain name
    // only), else "c900fn.spw".
    std::string Fn = FPKW.AtrybutPosterunku("fn");
    if (Fn.empty() || Fn.find_first_of("/\\") != std::string::npos || Fn == "." || Fn == "..")
        Fn = "c900fn.spw";
    TOUArrayOfString Pasek;
    LoadResourceText(Folder, "c900.ors", Fn, false, 0, Pasek);
    for (TMNC900FormElem& o : FOkna) {
        if (o.Obraz < 0 || !o.Pasek)
            continue;
        // Each bar is loaded from its own copy, so the text read once from the archive stays
        // intact for the next window.
        TOUArrayOfString l = Pasek;
        o.Pasek->WczytajPlik(l, false, 0, 0);
        PrzygotujSymbole(*o.Pasek);
        DoczytajSymbole(*o.Pasek);
    }
    PrzygotujKlawisze();
    OdswiezMenu(false, "");

    // The schema comes after the diagram, since the tables below match the names of one against
    // the elements of the other and take their sizes from both.
    LoadResourceText(Kat, Ors, Nazwa + ".mzg", false, 0, Linie);
    TMZG& m = GetMZG();
    m.WczytajPlik(Linie);
    UtworzUzSSP();

    // Diagram tracks of every interlocking track: the prefixed name first,
    // then the plain one; every track of an ambiguous name.
    const int32_t LTor = m.FLiczbaTor();
    FToryDiagramu.assign(static_cast<size_t>(std::max(0, LTor)), {});
    for (int32_t t = 0; t < LTor; ++t) {
        const std::string N = m.FNazwaTor(t);
        const std::string P = FNazwaPelna(N);
        // With station "Ab" and track "1" the search is for "Ab_1", then for "1" if that gave -1.
        // The result -2 stands for a name carried by several tracks and is resolved by the loop
        // below.
        int32_t r = FStacja.empty() ? -1 : FPKW.TorZnajdz(P);
        if (r == -1)
            r = FPKW.TorZnajdz(N);
        TOUArrayOfInteger& Lista = FToryDiagramu[static_cast<size_t>(t)];
        // A miss is stored too, so a track that is not drawn has the list {-1}; users of the list
        // have to skip negative entries, as the reverse table below does.
        if (r != -2) {
            Lista.push_back(r);
            continue;
        }
        const std::string& Szukana = FStacja.empty() ? N : P;
        for (int32_t i = 0; i < FPKW.TorLiczba(); ++i)
            if (FPKW.TorNazwa(i) == Szukana)
                Lista.push_back(i);
    }

    // Back from the diagram's tracks: what each shows.
    FTorModelu.assign(static_cast<size_t>(FPKW.TorLiczba()), -1);
    for (int32_t t = 0; t < LTor; ++t)
        for (int32_t d : FToryDiagramu[static_cast<size_t>(t)])
            if (d >= 0)
                FTorModelu[static_cast<size_t>(d)] = t;

    // Block sections and frame tracks.
    const int32_t LBLin = m.FLiczbaBLin();
    FOdcinki.assign(static_cast<size_t>(std::max(0, LBLin)), {});
    for (int32_t b = 0; b < LBLin; ++b) {
        const std::string B = m.FNazwaBLin(b);
        int32_t Ile = 3;
        // The default is set again on failure, so the count does not depend on what a failed
        // conversion leaves in Ile.
        if (!TryStrToInt(m.FWlascBLin(b, "lpit1"), Ile))
            Ile = 3;
        Ile = std::max(0, Ile);
        TMNC900PmPIt& o = FOdcinki[static_cast<size_t>(b)];
        for (int32_t k = 1; k <= Ile; ++k) {
            const std::string Pit = B + "_pit" + std::to_string(k);
            // For block "B" the sections are "B_pit1", "B_pit2" and so on. A track of that name is
            // preferred; otherwise the highest-numbered track whose "pit" property holds the name
            // is taken.
            int32_t t = m.FNrTor(Pit);
            if (t < 0) {
                for (int32_t j = LTor - 1; j >= 0; --j)
                    if (m.FWlascTor(j, "pit") == Pit) {
                        t = j;
                        break;
                    }
            }
            // A section that was not found is stored as a negative number, so section k stays at
            // position k - 1.
            o.Tory.push_back(t);
        }
        o.TorRamki = FPKW.TorZnajdz(B + "_ktor");
    }

    // Derailer bindings.
    FWkZwr.assign(static_cast<size_t>(FPKW.WkLiczba()), {});
    for (int32_t j = 0; j < FPKW.WkLiczba(); ++j) {
        TMNC900WkZwr& w = FWkZwr[static_cast<size_t>(j)];
        const std::string W = FPKW.WkNazwa(j);
        w.ZW = m.FNrZW(W);
        // The schema may name a derailer without the station, so the prefix and its underscore are
        // cut off by length: with "Ab", the name "Ab_Wk1" loses three characters and becomes
        // "Wk1". A name too short for that is searched as an empty one.
        if (w.ZW < 0 && !FStacja.empty())
            w.ZW = m.FNrZW(W.size() > FStacja.size() + 1 ? W.substr(FStacja.size() + 1) : "");
        const std::string Zwr = FPKW.WkAtrybut(j, "wkpdz");
        if (!Zwr.empty()) {
            w.Zwr = FPKW.ZwrZnajdz(Zwr);
            if (w.Zwr >= 0)
                w.StronaPlus = FPKW.WkAtrybut(j, "wkpdp") == "+";
        }
    }

    // Record i belongs to element i of the interlocking, so the sizes must follow its counts.
    // Assigning also clears the marks and bell flags left from an earlier load.
    WyswSygn.assign(static_cast<size_t>(std::max(0, m.FLiczbaSygn())), {});
    WyswBLin.assign(static_cast<size_t>(std::max(0, LBLin)), {});
    Dzwonki.assign(static_cast<size_t>(std::max(0, LBLin)), false);
    WyswZW.assign(static_cast<size_t>(std::max(0, m.FLiczbaZW())), {});
    WyswTor.assign(static_cast<size_t>(std::max(0, LTor)), {});
    WyswPrzej.assign(static_cast<size_t>(std::max(0, m.FLiczbaPrzej())), {});

    // Pairs of {line block, signal} that share a name; BLinSygn searches them from the signal's
    // side.
    FSygnBlok.clear();
    for (int32_t b = 0; b < LBLin; ++b)
        for (int32_t s = 0; s < m.FLiczbaSygn(); ++s)
            if (m.FNazwaBLin(b) == m.FNazwaSygn(s))
                FSygnBlok.push_back({b, s});

    FStanPoczatkowy();
    // The layout has made every window the workstation will have: the
    // windows layer makes them now, hidden, so that the session can dock
    // them as pages or show them.
    if (!FWidok && UtworzOknaC900)
        FWidok = UtworzOknaC900(*this);
}

// Nothing shows a state before the interlocking has reported one.
void TMNC900::FStanPoczatkowy()
{
    TPKW& d = FPKW;
    // Each element kind starts from its default state and gets only the flags set here. The
    // picture lasts until the handlers write real states, at the latest when FPchnijWszystko runs.
    TPKWStanSkrToru Bialy = TPKW::TorStanSkrDomyslny();
    Bialy.b[0] = true;
    for (int32_t i = 0; i < d.TorLiczba(); ++i) {
        const TPKWTor& t = d.Tory()[static_cast<size_t>(i)];
        if (t.Typ != 7 && !t.Obwod.empty())
            d.TorUstawStanSkr(i, Bialy);
    }
    TPKWStanSkrZW z = TPKW::ZwrStanSkrDomyslny();
    z.z[1] = true;
    z.z[2] = true;
    z.t.b[0] = true;
    // Points with "niesc" equal to "1" keep the state they were loaded with. The same state z is
    // then given to every derailer, with no such exception.
    for (int32_t i = 0; i < d.ZwrLiczba(); ++i)
        if (d.ZwrAtrybut(i, "niesc") != "1")
            d.ZwrUstawStanSkr(i, z);
    for (int32_t i = 0; i < d.WkLiczba(); ++i)
        d.WkUstawStanSkr(i, z);
    TPKWStanSkrSygn s = TPKW::SygnStanSkrDomyslny();
    s.s[0] = true;
    for (int32_t i = 0; i < d.SygnLiczba(); ++i)
        d.SygnUstawStanSkr(i, s);
    TPKWStanSkrBlok b = TPKW::BlokStanSkrDomyslny();
    b.k[0] = true;
    for (int32_t i = 0; i < d.BlokLiczba(); ++i)
        d.BlokUstawStanSkr(i, b);
    TPKWStanSkrPrzej p = TPKW::PrzejStanSkrDomyslny();
    p.p[0] = true;
    for (int32_t i = 0; i < d.PrzejLiczba(); ++i)
        d.PrzejUstawStanSkr(i, p);
}

std::string TMNC900::FNazwaPelna(const std::string& Nazwa) const
{
    return FStacja.empty() ? Nazwa : FStacja + "_" + Nazwa;
}

const TOUArrayOfInteger& TMNC900::ToryDiagramu(int32_t t) const
{
    // A shared empty list lets the method return a reference for an index out of range as well.
    static const TOUArrayOfInteger Pusta;
    return t >= 0 && static_cast<size_t>(t) < FToryDiagramu.size() ? FToryDiagramu[static_cast<size_t>(t)] : Pusta;
}

int32_t TMNC900::BLinSygn(int32_t s) const
{
    for (const auto& p : FSygnBlok)
        if (p[1] == s)
            return p[0];
    return -1;
}

// ---- Linking ----

void TMNC900::Podlacz(TSRK* SRK, TLBL* LBL, TMKom* Kom)
{
    TMNBazG::Podlacz(SRK, LBL, Kom);
    TMZG& m = GetMZG();
    TIntfUZ& u = GetIntfUZ();
    // A name is the prefixed one first, then the plain one.
    auto Znajdz = [this](const std::string& N, auto&& Szukaj) {
        // Any negative result moves on to the plain name, an ambiguous one included. If that fails
        // too, its negative result is returned, and for points, signals and blocks it is
        // registered as it stands.
        int32_t r = FStacja.empty() ? -1 : Szukaj(FNazwaPelna(N));
        if (r < 0)
            r = Szukaj(N);
        return r;
    };
    for (int32_t n = 0; n < m.FLiczbaZW(); ++n) {
        const std::string N = m.FNazwaZW(n);
        const int32_t Typ = m.FTypZW(n);
        if (Typ == 1) {
            u.ObjListaADodaj(1, n, {Znajdz(N, [this](const std::string& x) { return FPKW.ZwrZnajdz(x); })}, true);
        } else if (Typ == 2) {
            // Derailers differ from the other kinds: a failed search is followed by a scan for
            // every drawing of the name, and nothing is registered when that finds none.
            const int32_t r = Znajdz(N, [this](const std::string& x) { return FPKW.WkZnajdz(x); });
            TOUArrayOfInteger Lista;
            if (r >= 0) {
                Lista.push_back(r);
            } else {
                // A derailer drawn twice is registered with both indices.
                const std::string Szukana = FNazwaPelna(N);
                for (int32_t j = 0; j < FPKW.WkLiczba(); ++j)
                    if (FPKW.WkNazwa(j) == Szukana)
                        Lista.push_back(j);
            }
            if (!Lista.empty())
                u.ObjListaADodaj(2, n, Lista, true);
        }
    }
    for (int32_t n = 0; n < m.FLiczbaSygn(); ++n)
        u.ObjListaADodaj(3, n,
                         {Znajdz(m.FNazwaSygn(n), [this](const std::string& x) { return FPKW.SygnZnajdz(x); })},
                         true);
    for (int32_t n = 0; n < m.FLiczbaBLin(); ++n)
        u.ObjListaADodaj(10, n,
                         {Znajdz(m.FNazwaBLin(n), [this](const std::string& x) { return FPKW.BlokZnajdz(x); })},
                         true);
}

// ---- Bar texts and the command line ----

void TMNC900::UstawTekst(const std::string& Nazwa, const std::string& Tekst)
{
    for (TMNC900FormElem& o : FOkna) {
        if (o.Obraz < 0 || !o.Pasek)
            continue;
        const int32_t i = o.Pasek->OpisZnajdz(Nazwa);
        if (i < 0)
            continue;
        // The element's state is read, given the new text and written back, so its other
        // properties survive.
        TPKWStanOpis s = o.Pasek->OpisStan(i);
        s.Tekst = Tekst;
        o.Pasek->OpisUstawStan(i, s);
    }
    // Requests a repaint from Krok. A text set by the command queue or the time-out, which run
    // after the repaint, therefore shows one step later.
    FWymusOdrys = true;
}

std::string TMNC900::Tekst(const std::string& Nazwa) const
{
    for (const TMNC900FormElem& o : FOkna)
        if (o.Obraz >= 0 && o.Pasek) {
            // The first picture window decides: if its bar lacks the element the result is empty,
            // and the other bars are not searched.
            const int32_t i = o.Pasek->OpisZnajdz(Nazwa);
            return i < 0 ? "" : o.Pasek->OpisStan(i).Tekst;
        }
    return "";
}


// ---- Saved state ----

namespace {

// The same template serves writing and reading, depending on the visitor V. The order of the calls
// is the stream format, so moving one changes the layout for both directions.
template <class V>
void PolaKomunikatu(V& v, TMNC900Komunikat& k)
{
    // The station follows the event in the stream.
    v.F64(k.Czas);
    v.Tekst(k.Zrodlo);
    v.Tekst(k.Stanowisko);
    v.Tekst(k.Element);
    v.Tekst(k.Zdarzenie);
    v.Tekst(k.Stacja);
    v.U8(k.Kolor);
}

template <class V>
void PolaAlarmu(V& v, TMNC900Alarm& a)
{
    v.I32(a.Grupa);
    v.I32(a.Element);
    v.I32(a.Podrodzaj);
    v.I32(a.Wpis);
    v.B(a.Aktywny);
    v.B(a.Potwierdzony);
    // Two bytes of padding bring the alarm to 4 x 4 + 2 + 2 = 20 bytes, the entry size PolaStanu
    // passes for the list.
    v.Pomin(2);
}

template <class V>
void PolaListy(V& v, TOUArrayOfInteger& l)
{
    ListaZLicznikiem(v, l, 4, [&v](int32_t& x) { v.I32(x); });
}

template <class V>
void PolaWpisu(V& v, TMNC900WpisKolejki& w)
{
    v.Tekst(w.Polecenie);
    v.I32(w.Opoznienie);
    PolaListy(v, w.PrzebSygn);
    PolaListy(v, w.PrzebPrzez);
    v.B(w.PrzebMan);
}

// Items 4 to 16 of the workstation's record.
struct TMNC900Stan {
    int32_t Dzien = -1;
    double Czas = 0.0;
    std::string Zegar;
    bool Specjalne = false;
    std::vector<bool> Zblizanie;
    std::vector<bool> Dzwonki;
    std::vector<TMNC900Komunikat> Rejestr;
    std::vector<TMNC900Alarm> Alarmy;
    std::vector<TMNC900WpisKolejki> Kolejka;
    // The end mark: it is written false, and a record that reads back true makes OdczytStanu
    // return false.
    bool Koniec = false;
};

template <class V>
void PolaStanu(V& v, TMNC900Stan& s)
{
    v.I32(s.Dzien);
    v.F64(s.Czas);
    v.Tekst(s.Zegar);
    v.B(s.Specjalne);
    // No count is stored for these two lists, so the caller must size them beforehand: from the
    // live data when writing, from the loaded post when reading.
    for (size_t i = 0; i < s.Zblizanie.size(); ++i) {
        // An element of std::vector<bool> cannot bind to a bool reference, hence the detour
        // through a local. When writing, it just puts the same value back.
        bool b = s.Zblizanie[i];
        v.B(b);
        s.Zblizanie[i] = b;
    }
    for (size_t i = 0; i < s.Dzwonki.size(); ++i) {
        bool b = s.Dzwonki[i];
        v.B(b);
        s.Dzwonki[i] = b;
    }
    // Each entry takes at least 8 + 5 x 4 + 1 bytes, an alarm 20, a queue
    // entry 4 + 4 + 4 + 4 + 1.
    ListaZLicznikiem(v, s.Rejestr, 29, [&v](TMNC900Komunikat& k) { PolaKomunikatu(v, k); });
    ListaZLicznikiem(v, s.Alarmy, 20, [&v](TMNC900Alarm& a) { PolaAlarmu(v, a); });
    ListaZLicznikiem(v, s.Kolejka, 17, [&v](TMNC900WpisKolejki& w) { PolaWpisu(v, w); });
    v.B(s.Koniec);
}

}  // namespace

// The path goes first so that reading can refuse another post before touching anything else. Base,
// diagram and record then follow in the order FOdczytStanu expects.
void TMNC900::ZapisStanu(TStream& Strumien)
{
    StreamWriteStr(Strumien, FSciezka);
    TMNBazG::ZapisStanu(Strumien);
    FPKW.ZapisStanu(Strumien);
    TMNC900Stan s;
    s.Dzien = FDzien;
    s.Czas = FCzas;
    s.Zegar = FZegar;
    s.Specjalne = FSpecAktywne;
    // Of the signal marks only the approach memo is saved; selection and route marks are not part
    // of the record.
    for (const TMNC900WyswSygn& w : WyswSygn)
        s.Zblizanie.push_back(w.Zblizanie);
    s.Dzwonki = Dzwonki;
    s.Rejestr = FRejestr;
    s.Alarmy = FAlarmy;
    s.Kolejka = Kolejka;
    TZapisPol v(Strumien);
    PolaStanu(v, s);
}

// A record refused or broken part way leaves the workstation as it was.
bool TMNC900::OdczytStanu(TStream& Strumien)
{
    return StreamReadWholeOrNothing(*this, Strumien, [this](TStream& S) { return FOdczytStanu(S); });
}

bool TMNC900::FOdczytStanu(TStream& Strumien)
{
    std::string Sciezka;
    try {
        StreamReadStr(Strumien, Sciezka);
    } catch (const EStreamError&) {
        throw EORVAError("TMNC900.OdczytStanu: błąd odczytu stanu");
    }
    // This check stands outside the try block below, whose handler would otherwise replace its
    // message with the general read error.
    if (Sciezka != FSciezka)
        throw EORVAError("TMNC900.OdczytStanu: niezgodny plik posterunku");
    bool Wynik = false;
    try {
        if (!TMNBazG::OdczytStanu(Strumien) || !FPKW.OdczytStanu(Strumien))
            return false;
        TMNC900Stan s;
        s.Zblizanie.assign(WyswSygn.size(), false);
        s.Dzwonki.assign(Dzwonki.size(), false);
        TOdczytPol v(Strumien);
        // The record is read whole into s before any field below is assigned, so a stream that
        // ends early throws while those members still hold their old values.
        PolaStanu(v, s);
        FDzien = s.Dzien;
        FCzas = s.Czas;
        FZegar = s.Zegar;
        FSpecAktywne = s.Specjalne;
        for (size_t i = 0; i < WyswSygn.size(); ++i)
            WyswSygn[i].Zblizanie = s.Zblizanie[i];
        Dzwonki = s.Dzwonki;
        FRejestr = std::move(s.Rejestr);
        FAlarmy = std::move(s.Alarmy);
        Kolejka = std::move(s.Kolejka);
        Wynik = !s.Koniec;

        // Everything is shown again from the states read.
        FOdswiezWszystko = true;
        KasujWiersz();
        CzasWiersza = 0;
        UstawTekst("WE", Wiersz);
        PrzejmijWiersz(-1, false, false);
        FOdswiezWszystko = false;
        FWymusOdrys = true;
        PokazAlarm();
        OdswiezRejestr();
    } catch (const std::exception&) {
        throw EORVAError("TMNC900.OdczytStanu: błąd odczytu stanu");
    }
    return Wynik;
}

// ---- Step ----

void TMNC900::Krok(int32_t dt, int32_t /*dtr*/, double Czas)
{
    // The time is stored before the models step, because their events call handlers of this class
    // during Krok and those must see the current time.
    FCzas = Czas;
    TMZG& m = GetMZG();
    m.Krok(dt);
    GetIntfUZ().Krok(dt);
    if (LSSP() != nullptr)
        KrokUzSSP(dt);
    // A step with dt of 0 is a pause: countdowns and blinking stand still, but changed elements,
    // console commands and repaints are still served.
    FPostoj = dt == 0;

    // Clock and date.
    const std::string Zeg = TimeToHMS(Czas);
    if (Zeg != FZegar) {
        FZegar = Zeg;
        UstawTekst("czas", FZegar);
        if (FDzien != -1) {
            // Whole simulated days are added to the calendar day: day 45000 and Czas 1.25 give
            // 45001. The date texts are rebuilt only when this number changes.
            const int32_t Dzien = FDzien + static_cast<int32_t>(std::trunc(Czas));
            if (Dzien != FOstatniDzien) {
                FOstatniDzien = Dzien;
                const double D = Dzien;
                const std::string Data = DayName(WeekDayIndex(D + 5), false, false, false) + ". " +
                                         FormatDatePL("dd", D) + "-" +
                                         UpperCasePL(MonthName(std::stoi(FormatDatePL("mm", D)) - 1, false, false,
                                                               false, false)) +
                                         "-" + FormatDatePL("yyyy", D);
                UstawTekst("data", UpperCasePL(Data));
                // The label is still empty only at the first date shown, so the column title is
                // changed once; the test has to precede the assignment below.
                if (FEtykietaDaty.empty())
                    FSiatka.UstawKomorke(0, 0, "| Data Czas");
                FEtykietaDaty = "Data: " + FormatDatePL("dd.mm.rrrr", D);
            }
        }
    }

    // Page label.
    const int32_t Liczba = FSiatka.LiczbaWierszy();
    if (GornyWiersz != FOstGorny || Liczba != FOstLiczba) {
        FOstGorny = GornyWiersz;
        FOstLiczba = Liczba;
        // Pages hold 27 entries and row 0 is the title row. Top row 28 of a grid with 30 rows
        // gives 27 / 27 + 1 and 29 / 27 + 1, so "Strona: 2 / 2".
        FEtykietaStrony = "Strona: " + std::to_string((GornyWiersz - 1) / 27 + 1) + " / " +
                          std::to_string((Liczba - 1) / 27 + 1);
    }

    // Runs before the bell and the repaint, so that both work from states already brought up to
    // date.
    FOdswiezZmienione();

    // Bell.
    const bool Dzwon = std::find(Dzwonki.begin(), Dzwonki.end(), true) != Dzwonki.end();
    // One sound serves all line blocks: it starts with the first bell flag and stops when the last
    // is cleared, so the sound call is made only on a change.
    if (Dzwon != FDzwoni) {
        FDzwoni = Dzwon;
        PlaySoundByName("c900blin", Dzwon, this);
    }

    // Console.
    std::string Polecenie;
    while (ConsolePopCommand("MNC900", Polecenie)) {
        if (LowerCasePL(TrimSpaces(Polecenie)) == "?")
            Log("MNC900", "\"MNC900 <polecenie>\" - polecenie nastawcze (tylko zwykłe)");
        else
            FInterpretuj(UpperCasePL(Polecenie));
    }

    // The start-up push.
    if (FStart > 0) {
        // FStart is already 0 when everything is pushed, so UstawAlarm, which ignores calls during
        // the countdown, accepts alarms from this push.
        FStart = std::max(0, FStart - dt);
        if (FStart == 0)
            FPchnijWszystko();
    }

    // Blinking and the pulsing background.
    FLicznikMigania += dt;
    // The counter must exceed 500 and then restarts from 0, so the phase length depends on the
    // step: with dt of 100 it flips at 600 ms, every sixth step.
    if (FLicznikMigania > 500) {
        FFaza = !FFaza;
        FLicznikMigania = 0;
        // The counter runs from -20 to 19 and wraps, and its absolute value plus 32 makes a
        // triangle wave: the grey level falls from 52 to 32, climbs to 51 and starts again. The
        // shifts copy the level into all three colour bytes.
        FKrokTla = FKrokTla >= 19 ? -20 : FKrokTla + 1;
        const int32_t g = std::abs(FKrokTla) + 32;
        FKolorTla = g | (g << 8) | (g << 16);
        FPKW.UstawKolorTla(FKolorTla);
    }
    // A counter of 0 means that the phase has just flipped, or that a pause holds it there, in
    // which case every step repaints.
    if (FLicznikMigania == 0 || FWymusOdrys) {
        // Cleared before the callback, so a repaint requested while the windows are being painted
        // is kept for the next step.
        FWymusOdrys = false;
        if (OnOdswiezOkna)
            OnOdswiezOkna(*this);
        if (FStart == 0)
            FPKW.TxPowtWyslij();
    }

    // Command queue.
    bool Czeka = false;
    for (size_t i = 0; i < Kolejka.size(); ++i) {
        // Finished commands stay in the queue with a delay of 0 until none is waiting, then all go
        // together. With delays 200 and 500 and dt of 100, the first runs in the second step and
        // both entries leave in the fifth.
        if (Kolejka[i].Opoznienie <= 0)
            continue;
        Kolejka[i].Opoznienie = std::max(0, Kolejka[i].Opoznienie - dt);
        if (Kolejka[i].Opoznienie == 0) {
            FInterpretuj(Kolejka[i].Polecenie);
            AsystentPrzebiegu(-1, false);
        } else {
            Czeka = true;
        }
    }
    if (!Kolejka.empty() && !Czeka)
        Kolejka.clear();

    // Command-line time-out.
    if (CzasWiersza > 0) {
        CzasWiersza = std::max(0, CzasWiersza - dt);
        if (CzasWiersza == 0) {
            KasujWiersz();
            UstawTekst("WE", Wiersz);
            PrzejmijWiersz(-1, false, false);
        }
    }
}

// Signals come before line blocks because a signal marks the block of the same name, which is then
// refreshed in the same pass. Each flag is cleared before its handler runs, so a mark the handler
// sets is not lost.
void TMNC900::FOdswiezZmienione()
{
    TMZG& m = GetMZG();
    TIntfUZ& u = GetIntfUZ();
    for (size_t s = 0; s < WyswSygn.size(); ++s) {
        if (!WyswSygn[s].Zmiana)
            continue;
        WyswSygn[s].Zmiana = false;
        MZGZmianaSygn(static_cast<int32_t>(s), m.FStanSygn(static_cast<int32_t>(s)));
        const int32_t b = BLinSygn(static_cast<int32_t>(s));
        if (b >= 0)
            WyswBLin[static_cast<size_t>(b)].Zmiana = true;
    }
    for (size_t b = 0; b < WyswBLin.size(); ++b) {
        if (!WyswBLin[b].Zmiana)
            continue;
        WyswBLin[b].Zmiana = false;
        const auto n = static_cast<int32_t>(b);
        // The block's type decides which of the three panel states is read and which handler gets
        // it; types not listed change nothing on the diagram here.
        switch (u.BLTyp(n)) {
        case 0:
        case 2:
        case 3:
            UZBLCZmianaPulp(n, 1, u.BLStanPulpBLC(n, 1));
            break;
        case 4:
        case 6:
        case 7:
            UZEapZmianaPulp(n, 1, u.BLStanPulpEap(n, 1));
            break;
        case 8:
        case 9:
            UZEacZmianaPulp(n, 1, u.BLStanPulpEac(n, 1));
            break;
        default:
            break;
        }
    }
    for (size_t z = 0; z < WyswZW.size(); ++z) {
        if (!WyswZW[z].Zmiana)
            continue;
        WyswZW[z].Zmiana = false;
        MZGZmianaZW(static_cast<int32_t>(z), m.FStanZW(static_cast<int32_t>(z)));
    }
    for (size_t t = 0; t < WyswTor.size(); ++t) {
        if (!WyswTor[t].Zmiana)
            continue;
        WyswTor[t].Zmiana = false;
        MZGZmianaTor(static_cast<int32_t>(t), m.FStanTor(static_cast<int32_t>(t)));
    }
    for (size_t p = 0; p < WyswPrzej.size(); ++p) {
        if (!WyswPrzej[p].Zmiana)
            continue;
        WyswPrzej[p].Zmiana = false;
        MZGZmianaPrzej(static_cast<int32_t>(p), m.FStanPrzej(static_cast<int32_t>(p)));
    }
}

// Sends every current state through the same handlers the events use, whatever the change flags
// say. It replaces the initial picture for elements that never reported a change; line-block
// panels are not pushed here directly.
void TMNC900::FPchnijWszystko()
{
    TMZG& m = GetMZG();
    for (int32_t n = 0; n < m.FLiczbaZW(); ++n)
        MZGZmianaZW(n, m.FStanZW(n));
    for (int32_t n = 0; n < m.FLiczbaTor(); ++n)
        MZGZmianaTor(n, m.FStanTor(n));
    for (int32_t n = 0; n < m.FLiczbaSygn(); ++n)
        MZGZmianaSygn(n, m.FStanSygn(n));
    for (int32_t n = 0; n < m.FLiczbaIt(); ++n)
        MZGZmianaIt(n, m.FZajIt(n), m.FZerIt(n), m.FStanyAwIt(n));
    for (int32_t n = 0; n < m.FLiczbaPrzej(); ++n)
        MZGZmianaPrzej(n, m.FStanPrzej(n));
}
