// The conversation model's record in the saved state: the window's fields
// and logs first, then the model's own rows, one field list for both
// directions. A read fills copies and takes them over only when whole.

#include <algorithm>
#include <array>

#include "core/state_fields.h"
#include "core/state_stream.h"
#include "telephony/mltr.h"

namespace {

// The rows after the window's.
struct TStanMLTR {
    std::string Opisy;
    std::array<bool, 7> Opcje{};
    int32_t LiczbaRozmow = 0;
    int32_t CzasRozmow = 0;
    // -1 stands for no line; OdczytStanu accepts only -1 or an index into Lacza.
    int32_t Lacze = -1;
    bool Polaczony = false;
    bool Rozmowa = false;
    uint8_t LiczbaSygnalow = 0;
    std::string OstatniaLinia;
    TOUArrayOfString Rozmowcy;
    bool Koniec = false;
    // Pola stores no count for this vector, so OdczytStanu copies FLacza here before reading to
    // give it its size.
    std::vector<TMLTRLacze> Lacza;
    TOUTimeoutItemList OstatnieNumery;
    int32_t OdliczRTSeparator = 0;
    std::array<TOUTimeoutItemList, 4> RT;
    std::vector<TMLTRZasieg> Zasiegi;
    std::array<int32_t, 4> Sygnaly{};
};

// The smallest queue entry: four empty texts, two flags, an empty text.
constexpr int64_t kMinWypowiedz = 5 * 4 + 2;

// P is passed so that its type picks the direction at compile time. The list reads or writes
// itself on S, the stream P was built on too, so the place of the call is part of the format.
template <class TPola>
void Lista(TPola& /*P*/, TOUTimeoutItemList& L, TStream& S) {
    if constexpr (TPola::Czyta) {
        L.LoadState(S);
    } else {
        L.SaveState(S);
    }
}

// The lines of the table and the coverage entries carry no count: their
// numbers are the configuration's, which the caller sized them by.
template <class TPola>
void Pola(TPola& P, TStream& S, TStanMLTR& s) {
    // The order of the calls from here on is the record's layout. Adding, dropping or moving one
    // changes it for writing and reading together, and records saved before no longer match.
    P.Tekst(s.Opisy);
    for (bool& o : s.Opcje) P.B(o);
    P.I32(s.LiczbaRozmow);
    P.I32(s.CzasRozmow);
    P.I32(s.Lacze);
    P.B(s.Polaczony);
    P.B(s.Rozmowa);
    P.U8(s.LiczbaSygnalow);
    P.Tekst(s.OstatniaLinia);
    // The second argument is the least an entry takes in the stream: 4 for an empty text, the same
    // measure that gives kMinWypowiedz its 22.
    const int32_t n = P.Licznik(s.Rozmowcy.size(), 4);
    // A read replaces the list with n empty texts for the loop to fill; a write walks the texts
    // already there.
    if constexpr (TPola::Czyta) s.Rozmowcy.assign(static_cast<std::size_t>(n), std::string());
    for (std::string& k : s.Rozmowcy) P.Tekst(k);
    P.B(s.Koniec);
    for (TMLTRLacze& l : s.Lacza) {
        P.B(l.ZwolnTempoZgl);
        P.I32(l.OdliczPonowWyw);
        P.I32(l.OdliczWypowiedz);
        P.B(l.OpoznijNast);
        P.B(l.ZadaniePolZgl);
        const int32_t k = P.Licznik(l.Kolejka.size(), kMinWypowiedz);
        if constexpr (TPola::Czyta) l.Kolejka.assign(static_cast<std::size_t>(k), TMLTRWypowiedz{});
        for (TMLTRWypowiedz& e : l.Kolejka) {
            P.Tekst(e.Kto);
            P.Tekst(e.Tresc);
            P.Tekst(e.NumerOpis);
            P.Tekst(e.Powtorzenie);
            P.B(e.Wywolanie);
            P.B(e.Jednorazowa);
            P.Tekst(e.DoPost);
        }
    }
    Lista(P, s.OstatnieNumery, S);
    P.I32(s.OdliczRTSeparator);
    for (TOUTimeoutItemList& l : s.RT) Lista(P, l, S);
    for (TMLTRZasieg& z : s.Zasiegi) {
        P.I32(z.OdliczPonow);
        P.Tekst(z.Pociag);
    }
    for (int32_t& c : s.Sygnaly) P.I32(c);
}

}  // namespace

// Pola needs a record it may change, so this const method fills a copy and hands that over.
void TMLTR::ZapisStanu(TStream& Strumien) const {
    FOkno->ZapiszStan(Strumien);
    TStanMLTR s;
    s.Opisy = TekstPozycji(FDialog.Lista);
    // Positions carry the meaning: OdczytStanu takes UUzupGodz back from index 0 and so on up to
    // UDzwRadio from index 6, so both places must change together.
    s.Opcje = {UUzupGodz, UWylKoniec, UNiePowtTel, UPotwTresc, UGodzDPoz, UTelOpozn, UDzwRadio};
    s.LiczbaRozmow = FLiczbaRozmow;
    s.CzasRozmow = FCzasRozmow;
    s.Lacze = FLacze;
    s.Polaczony = FPolaczony;
    s.Rozmowa = FRozmowa;
    s.LiczbaSygnalow = FLiczbaSygnalow;
    s.OstatniaLinia = FOstatniaLinia;
    s.Rozmowcy = FRozmowcy;
    s.Koniec = FKoniec;
    s.Lacza = FLacza;
    s.OstatnieNumery = FOstatnieNumery;
    s.OdliczRTSeparator = FOdliczRTSeparator;
    s.RT = {FRTOstatniePoc, FRTRozkazO, FRTRozkazS, FRTRozkazN};
    s.Zasiegi = FRTZasiegi;
    s.Sygnaly = {FOdliczRTSygnal1, FOdliczRTSygnal2, FOdliczRTSygnal3, FOdliczRTSygnal4};
    TZapisPol p(Strumien);
    Pola(p, Strumien, s);
}

// Returns true or throws EORVAError. Until the checks on the values have passed, just the locals
// are filled, so a failed read leaves the model's members as they were.
bool TMLTR::OdczytStanu(TStream& Strumien) {
    TStanPolLTR okno;
    TStanMLTR s;
    s.Lacza = FLacza;
    s.Zasiegi = FRTZasiegi;
    s.OstatnieNumery = FOstatnieNumery;
    s.RT = {FRTOstatniePoc, FRTRozkazO, FRTRozkazS, FRTRozkazN};
    try {
        okno = TFormLTR::CzytajStan(Strumien);
        TOdczytPol p(Strumien);
        Pola(p, Strumien, s);
    } catch (const std::exception&) {
        throw EORVAError("TMLTR.OdczytStanu: błąd odczytu stanu");
    }
    const auto liczba = static_cast<int32_t>(FLacza.size());
    // With three lines, Lacze may be -1 to 2. A connected state also needs a line, so Polaczony
    // together with -1 is refused.
    if (s.Lacze < -1 || s.Lacze >= liczba || s.LiczbaSygnalow > 3 || (s.Polaczony && s.Lacze < 0))
        throw EORVAError("TMLTR.OdczytStanu: błąd odczytu stanu");
    // A countdown read back never counts from below zero.
    const auto licznik = [](int32_t& c) { c = std::max(c, 0); };
    // Negative countdowns are raised to zero rather than refused: -250 becomes 0.
    for (TMLTRLacze& l : s.Lacza) {
        licznik(l.OdliczPonowWyw);
        licznik(l.OdliczWypowiedz);
    }
    licznik(s.OdliczRTSeparator);
    for (TMLTRZasieg& z : s.Zasiegi) licznik(z.OdliczPonow);
    for (int32_t& c : s.Sygnaly) licznik(c);

    // From here on the members are overwritten, so a new check on the record belongs above this
    // line.
    FOkno->UstawStan(std::move(okno));
    FDialog.Lista = PozycjeTekstu(s.Opisy);
    // The selection is not in the record, so it is reset along with the new list.
    FDialog.Wybrany = -1;
    UUzupGodz = s.Opcje[0];
    UWylKoniec = s.Opcje[1];
    UNiePowtTel = s.Opcje[2];
    UPotwTresc = s.Opcje[3];
    UGodzDPoz = s.Opcje[4];
    UTelOpozn = s.Opcje[5];
    UDzwRadio = s.Opcje[6];
    FLiczbaRozmow = s.LiczbaRozmow;
    FCzasRozmow = s.CzasRozmow;
    FLacze = s.Lacze;
    FPolaczony = s.Polaczony;
    FRozmowa = s.Rozmowa;
    FLiczbaSygnalow = s.LiczbaSygnalow;
    FOstatniaLinia = s.OstatniaLinia;
    FRozmowcy = s.Rozmowcy;
    FKoniec = s.Koniec;
    UstawPierwszyPrzycisk();
    // Names and neighbour-line service come from the configuration.
    for (std::size_t i = 0; i < FLacza.size(); ++i) {
        // Pola does not resize s.Lacza, so index i is valid in both vectors.
        s.Lacza[i].Nazwa = FLacza[i].Nazwa;
        s.Lacza[i].ObslugaLP = FLacza[i].ObslugaLP;
    }
    FLacza = std::move(s.Lacza);
    FOstatnieNumery = s.OstatnieNumery;
    FOdliczRTSeparator = s.OdliczRTSeparator;
    FRTOstatniePoc = s.RT[0];
    FRTRozkazO = s.RT[1];
    FRTRozkazS = s.RT[2];
    FRTRozkazN = s.RT[3];
    FRTZasiegi = std::move(s.Zasiegi);
    FOdliczRTSygnal1 = s.Sygnaly[0];
    FOdliczRTSygnal2 = s.Sygnaly[1];
    FOdliczRTSygnal3 = s.Sygnaly[2];
    FOdliczRTSygnal4 = s.Sygnaly[3];
    return true;
}
