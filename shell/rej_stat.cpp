/*
 * Keeps the record of a duty: timed event lines, counters, closures of crossings, stops and delays
 * of trains. Krok() brings the simulated time and about once a second has the crossings and trains
 * of the station model polled, while other events arrive through Dodaj(), Zlicz(), OpoznPoc() and
 * StatRozmow(). Inicjuj() comes first, since it sets the borrowed model and timetable and builds
 * the list of crossings on which the numbering of results and the layout of the saved state
 * depend. Times are in days from the start date, so a second is 1/86400. Wartosci() and
 * TekstPliku() give out the results.
 */
#include "shell/rej_stat.h"

#include <algorithm>
#include <cmath>

#include "core/state_stream.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"
#include "timetable/mrj.h"

namespace {

const char* const kBladOdczytu = "TRejStat.OdczytStanu: błąd odczytu stanu";

bool ZaczynaSie(const std::string& Tekst, const std::string& Poczatek) { return Tekst.rfind(Poczatek, 0) == 0; }

std::string Para(int32_t Pas, int32_t Tow) { return std::to_string(Pas) + "/" + std::to_string(Tow); }

std::string MinSek(int32_t Sekundy) { return DurationToMS(Sekundy / 86400.0); }

// "dd.mm.rrrr hh:mm:ss" of a simulated time counted from the start date.
std::string DataICzas(int32_t DataStartu, double Czas) {
    // The date is taken from the sum, so it moves on at midnight: start day 40000 and time 1.25
    // give the date of day 40001.
    return FormatDatePL("dd.mm.rrrr", std::floor(DataStartu + Czas)) + " " + TimeToHMS(Czas);
}

void Zeruj(TRSOpoznienia& O) { O = TRSOpoznienia(); }

void Zapisz(TStream& S, const TRSOpoznienia& O) {
    // The values carry no names in the stream, so this order and the one in Czytaj() must stay the
    // same.
    for (const int32_t v : {O.LiczbaPas, O.LiczbaTow, O.SumaPas, O.SumaTow, O.MaxPas, O.MaxTow}) StreamWriteInt(S, v);
}

void Czytaj(TStream& S, TRSOpoznienia& O) {
    for (int32_t* v : {&O.LiczbaPas, &O.LiczbaTow, &O.SumaPas, &O.SumaTow, &O.MaxPas, &O.MaxTow})
        StreamReadInt(S, *v);
}

// A count read from the stream whose entries take at least Bajty bytes each.
int32_t CzytajLiczbe(TStream& S, int64_t Bajty) {
    const int32_t n = StreamReadIntValue(S);
    // Checked before the caller resizes its list, so a damaged count cannot ask for a huge
    // allocation: 1000000 entries of 8 bytes with 50 bytes left throw. The product is computed in
    // 64 bits and cannot overflow.
    if (n < 0 || n * Bajty > S.Remaining()) throw EORVAError(kBladOdczytu);
    return n;
}

}  // namespace

// "X_km27059_A" is cut to "km27059_A", the digits up to the next underscore are taken, and "km
// 27.059" results. A name without "km" at that place or without the closing underscore gives an
// empty text, which Inicjuj() takes as no crossing.
std::string NazwaPrzejazdu(const std::string& NazwaElementu) {
    std::string n = NazwaElementu;
    const std::size_t km = n.find("_km");
    if (km != std::string::npos) n.erase(0, km + 1);
    const std::size_t koniec = n.find('_');
    if (koniec == std::string::npos || !ZaczynaSie(n, "km")) return "";
    // The kilometre in metres: "27059" is km 27.059.
    const std::string metry = n.substr(2, koniec - 2);
    // The size is unsigned, so with fewer than three characters the subtraction below would wrap
    // round.
    if (metry.size() < 3) return "";
    return "km " + metry.substr(0, metry.size() - 3) + "." + metry.substr(metry.size() - 3);
}

TRSObszar ObszarZAtrybutu(const std::string& Nazwa, const std::string& Wartosc) {
    TRSObszar o;
    const std::size_t kropka = Nazwa.find('.');
    if (kropka != std::string::npos) {
        o.Nazwa = Nazwa.substr(kropka + 1);
        // Drops up to two digits from the end, so that several numbered areas can share one name:
        // "obszstc.AB12" and "obszstc.AB3" both give "AB".
        for (int32_t k = 0; k < 2 && !o.Nazwa.empty() && o.Nazwa.back() >= '0' && o.Nazwa.back() <= '9'; ++k)
            o.Nazwa.pop_back();
    }
    const TOUArrayOfString czesci = SplitStr(Wartosc, ",", false);
    // With any other number of parts the coordinates keep the defaults of the structure.
    if (czesci.size() == 4) {
        o.X1 = StrToFloatAny(czesci[0], 0);
        o.Y1 = StrToFloatAny(czesci[1], 0);
        o.X2 = StrToFloatAny(czesci[2], 0);
        o.Y2 = StrToFloatAny(czesci[3], 0);
    }
    return o;
}

TRejStat::TRejStat() { Reset(); }

void TRejStat::Inicjuj(const TSRK* SRK, const TMRJ* Rozklad, const std::string& Post, int32_t DataStartu,
                       double CzasStartu) {
    // The model and the timetable are kept as plain pointers, so they must outlive their use here.
    FSRK = SRK;
    FRozklad = Rozklad;
    FPost = Post;
    FDataStartu = DataStartu;
    FTeraz = CzasStartu;
    FStartStat = CzasStartu;
    FPrzejazdy.clear();
    FObszaryStc.clear();
    FObszaryWj.clear();
    // Without a model the list of crossings stays empty, and FSekunda() does no polling.
    if (FSRK == nullptr) return;

    // Signals and barriers whose names give the same kilometre are gathered in one entry, so they
    // count as one crossing.
    const auto dodaj = [&](const std::string& NazwaElementu, int32_t n, bool Rogatka) {
        const std::string nazwa = NazwaPrzejazdu(NazwaElementu);
        if (nazwa.empty()) return;
        auto p = std::find_if(FPrzejazdy.begin(), FPrzejazdy.end(),
                              [&](const TRSPrzej& Przej) { return Przej.Nazwa == nazwa; });
        if (p == FPrzejazdy.end()) {
            FPrzejazdy.emplace_back();
            FPrzejazdy.back().Nazwa = nazwa;
            // Taken anew, because adding the entry may have moved the vector's storage.
            p = FPrzejazdy.end() - 1;
        }
        (Rogatka ? p->Rg : p->SygnDr).push_back(n);
    };
    for (int32_t n = 0; n < FSRK->LiczbaSygnDr(); ++n) dodaj(FSRK->NazwaSygnDr(n), n, false);
    for (int32_t n = 0; n < FSRK->LiczbaRg(); ++n) dodaj(FSRK->NazwaRg(n), n, true);
    // Shorter kilometres first, so km 9.060 comes before km 27.059.
    std::stable_sort(FPrzejazdy.begin(), FPrzejazdy.end(), [](const TRSPrzej& A, const TRSPrzej& B) {
        // The order made here also decides the keys in Wartosci() and the place of each crossing
        // in the saved state.
        if (A.Nazwa.size() != B.Nazwa.size()) return A.Nazwa.size() < B.Nazwa.size();
        return NaturalLess(A.Nazwa, B.Nazwa, true);
    });

    for (const TOUAttribute& a : FSRK->AtrybutyOgolne()) {
        if (ZaczynaSie(a.Name, "obszstc")) {
            FObszaryStc.push_back(ObszarZAtrybutu(a.Name, a.Value));
        } else if (ZaczynaSie(a.Name, "obszwj")) {
            FObszaryWj.push_back(ObszarZAtrybutu(a.Name, a.Value));
        }
    }
}

void TRejStat::Krok(int32_t dt, int32_t /*dtr*/, double czas) {
    // Stored before the collection, so the lines written in this step carry its time.
    FTeraz = czas;
    FOdliczanieSek -= dt;
    if (FOdliczanieSek > 0) return;
    // One collection per expiry; a step longer than a second does not make
    // up for the seconds it skipped.
    FOdliczanieSek += 1000;
    // With 200 left, a step of 500 leaves -300 and then 700 to the next collection. A step of 3500
    // would leave -2300, so the count starts again from 1000.
    if (FOdliczanieSek <= 0) FOdliczanieSek = 1000;
    FSekunda();
}

void TRejStat::FSekunda() {
    if (FSRK != nullptr) {
        FPrzejazdy1s();
        FRuchPociagow();
    }
    // Each new line restarts this count, so a blank line follows once no event has come for
    // CzasSeparatora collections. A record that has been cleared does not begin with a blank line.
    if (FSeparator > 0 && --FSeparator == 0 && !FLinie.empty()) FDopisz("");
}

void TRejStat::FPrzejazdy1s() {
    for (TRSPrzej& p : FPrzejazdy) {
        bool zamkniety = false;
        for (const int32_t n : p.SygnDr) {
            bool ok1 = false, ok2 = false, swieci1 = false, swieci2 = false;
            FSRK->StanSygnDr(n, ok1, ok2, swieci1, swieci2);
            zamkniety = zamkniety || swieci1 || swieci2;
        }
        // The barriers are asked only when no road signal is lit; one barrier above 0.2 is enough
        // to count the crossing as closed.
        if (!zamkniety) {
            for (const int32_t n : p.Rg) zamkniety = zamkniety || FSRK->PolozenieRg(n) > 0.2f;
        }
        // Lines and counts are made on a change of state, not in every second of a closure.
        if (zamkniety == p.Zamkniety) continue;
        p.Zamkniety = zamkniety;
        if (zamkniety) {
            p.ZamknietyOd = FTeraz;
            Dodaj("Przej. " + p.Nazwa + " Zmk");
            continue;
        }
        // Closed at 0.500 and opened at 0.501 makes 0.001 * 86400 = 86.4, so 86 seconds. The
        // minimum of 1 keeps 0 free to mean "no closure yet" in Najkrotsze.
        const int32_t d = std::max(1, static_cast<int32_t>(std::nearbyint((FTeraz - p.ZamknietyOd) * 86400)));
        p.Suma += d;
        p.Najdluzsze = std::max(p.Najdluzsze, d);
        if (p.Najkrotsze == 0 || p.Najkrotsze > d) p.Najkrotsze = d;
        ++p.Zamkniecia;
        Dodaj("Przej. " + p.Nazwa + " Otw");
    }
}

void TRejStat::FRuchPociagow() {
    // The trains moving now; a train that was moving and stands now has
    // just stopped.
    TOUArrayOfString wRuchu;
    for (int32_t n = 0; n < FSRK->LiczbaPoc(); ++n) {
        if (!FSRK->PocWskmMinus(n)) continue;
        const std::string numer = FSRK->NazwaPoc(n);
        if (FSRK->PredkoscPoc(n) != 0.0f) {
            wRuchu.push_back(numer);
            continue;
        }
        // A number found more than once in the previous list does not tell which train was moving,
        // so such a stop is not judged.
        if (FRozklad != nullptr && std::count(FWRuchu.begin(), FWRuchu.end(), numer) == 1) FZatrzymal(n, numer);
    }
    // Replaced after the loop, since the comparison above needs the list of the previous
    // collection.
    FWRuchu = std::move(wRuchu);
}

// Returns 1 for the "Pas" counters, 2 for the "Tow" ones and 0 for a train that is not counted.
// The attribute of the point goes before that of the whole route. FRozklad must be set and tt
// valid.
int32_t TRejStat::FRodzajPoc(int32_t tt, const std::string& Post) const {
    const int32_t pt = FRozklad->IndeksPunktu(tt, Post);
    std::string rodz = pt >= 0 ? FRozklad->AtrPunktu(tt, pt, "rodz", true) : std::string();
    if (rodz.empty()) rodz = FRozklad->AtrTrasy(tt, "rodz");
    if (rodz.empty()) return 0;
    if (rodz[0] == 'A' || rodz[0] == 'E' || rodz[0] == 'M' || rodz[0] == 'R') return 1;
    return rodz[0] == 'T' ? 2 : 0;
}

void TRejStat::FZatrzymal(int32_t n, const std::string& Numer) {
    const int32_t tt = FRozklad->ZnajdzTrase(Numer, static_cast<int32_t>(std::floor(FTeraz)), true, false, "", "",
                                             true);
    if (tt < 0) return;
    double x = 0.0, y = 0.0;
    FSRK->PolozeniePoc(x, y, n, 2);
    const auto wObszarze = [x, y](const TRSObszar& o) {
        // The corners may be given in any order, and the edges belong to the area.
        return x >= std::min(o.X1, o.X2) && x <= std::max(o.X1, o.X2) && y >= std::min(o.Y1, o.Y2) &&
               y <= std::max(o.Y1, o.Y2);
    };
    std::string nazwa;
    bool wStacji = false, wWjezdzie = false;
    // The search does not end at the first hit, so with overlapping areas the last one gives the
    // name, and an entry area overrides a station area.
    for (const TRSObszar& o : FObszaryStc) {
        if (!wObszarze(o)) continue;
        wStacji = true;
        nazwa = o.Nazwa;
    }
    for (const TRSObszar& o : FObszaryWj) {
        if (!wObszarze(o)) continue;
        wWjezdzie = true;
        nazwa = o.Nazwa;
    }
    if (nazwa.empty()) nazwa = FPost;
    const int32_t rodzaj = FRodzajPoc(tt, nazwa);
    // A stop where both kinds of area overlap is treated as one in the station.
    if (wWjezdzie && !wStacji) {
        if (rodzaj == 1) ++FPostojeSemPas;
        if (rodzaj == 2) ++FPostojeSemTow;
        return;
    }
    if (!wStacji) return;
    const int32_t pt = FRozklad->IndeksPunktu(tt, nazwa);
    // A departure equal to the arrival means that no stop is planned there, and that is the case
    // counted below.
    if (pt < 0 || FRozklad->AtrPunktu(tt, pt, "odj", false) != FRozklad->AtrPunktu(tt, pt, "prz", false)) return;
    if (rodzaj == 1) ++FPostojeNieplPas;
    if (rodzaj == 2) ++FPostojeNieplTow;
}

void TRejStat::FDodajOpoznienie(TRSOpoznienia& Blok, int32_t Rodzaj, int32_t Minuty) {
    if (Minuty <= 0 || Rodzaj == 0) return;
    if (Rodzaj == 1) {
        ++Blok.LiczbaPas;
        Blok.SumaPas += Minuty;
        Blok.MaxPas = std::max(Blok.MaxPas, Minuty);
    } else {
        ++Blok.LiczbaTow;
        Blok.SumaTow += Minuty;
        Blok.MaxTow = std::max(Blok.MaxTow, Minuty);
    }
}

// Compares the reported point with the own post's place on the route. Arriving 4 late and leaving
// 7 late adds 7 to FOgolem and 3 to FPowstale; leaving 1 late adds 1 to FOgolem and 3 to
// FZredukowane.
void TRejStat::OpoznPoc(int32_t npoc, int32_t npt, int32_t op, bool /*prz*/, bool /*odj*/) {
    if (FRozklad == nullptr) return;
    const int32_t tt = FRozklad->TrasaPociagu(npoc);
    if (tt < 0) return;
    const int32_t pt = FRozklad->IndeksPunktu(tt, FPost);
    if (pt < 0) return;
    auto p = std::find_if(FPmOpozn.begin(), FPmOpozn.end(), [npoc](const TRSPmOpoznPoc& P) { return P.Nr == npoc; });
    if (p == FPmOpozn.end()) {
        FPmOpozn.push_back({npoc, 0, false, false});
        p = FPmOpozn.end() - 1;
    }
    // Running early counts as no delay.
    const int32_t d = std::max(0, op);
    const int32_t rodzaj = FRodzajPoc(tt, FPost);
    // The flags let each train count once on each side of the post, however many points it
    // reports.
    if (npt < pt && !p->Wjechal) {
        p->Wjechal = true;
        // From the last point of a route no departure will be reported, so the delay is counted on
        // the way in.
        if (pt == FRozklad->LiczbaPunktow(tt) - 1)
            FDodajOpoznienie(FOgolem, rodzaj, d);
        else
            p->OpoznWej = d;
    } else if (npt > pt && !p->Wyjechal) {
        // A train with no recorded entry has OpoznWej at 0, so its whole delay counts as arisen
        // here.
        p->Wyjechal = true;
        FDodajOpoznienie(FOgolem, rodzaj, d);
        if (d > p->OpoznWej) FDodajOpoznienie(FPowstale, rodzaj, d - p->OpoznWej);
        if (d < p->OpoznWej) FDodajOpoznienie(FZredukowane, rodzaj, p->OpoznWej - d);
    }
}

void TRejStat::FDopisz(std::string Linia) {
    FLinie.push_back(std::move(Linia));
    // The number grows with each change of the lines, so a display can tell that its copy is out
    // of date.
    ++FWersjaLinii;
}

void TRejStat::Dodaj(const std::string& Tekst) {
    // Switching the recorder off stops the lines only; Zlicz() goes on counting.
    if (!FWRejZdarz) return;
    FDopisz(TimeToHMS(FTeraz) + ": " + Tekst);
    FSeparator = CzasSeparatora;
}

void TRejStat::UstawWRejZdarz(bool Wartosc) {
    if (Wartosc == FWRejZdarz) return;
    FWRejZdarz = Wartosc;
    // Written past Dodaj(), which would drop the line about switching off because the flag is
    // already cleared.
    FDopisz(TimeToHMS(FTeraz) + ": ----- Rejestrator " + (Wartosc ? "włączony" : "wyłączony") + " -----");
    FSeparator = CzasSeparatora;
}

void TRejStat::Zlicz(int32_t Klucz) {
    auto z = std::find_if(FZdarzenia.begin(), FZdarzenia.end(), [&](const TRSZdarz& Z) { return Z.Klucz == Klucz; });
    if (z == FZdarzenia.end()) {
        FZdarzenia.push_back(TRSZdarz{Klucz, 0});
        z = FZdarzenia.end() - 1;
    }
    ++z->Liczba;
}

int32_t TRejStat::Liczba(int32_t Klucz) const {
    for (const TRSZdarz& z : FZdarzenia) {
        if (z.Klucz == Klucz) return z.Liczba;
    }
    return 0;
}

void TRejStat::StatRozmow(int32_t Rozmowy, int32_t Sekundy) {
    // These are running totals that replace the old ones, not amounts to add.
    FRozmowy = Rozmowy;
    FSekundyRozmow = Sekundy;
}

void TRejStat::Reset() {
    // The present state and the start of a closure are kept, so a crossing closed during the reset
    // counts with its full length when it opens.
    for (TRSPrzej& p : FPrzejazdy) {
        p.Zamkniecia = 0;
        p.Suma = 0;
        p.Najkrotsze = 0;
        p.Najdluzsze = 0;
    }
    FZdarzenia.clear();
    FPostojeSemPas = FPostojeSemTow = FPostojeNieplPas = FPostojeNieplTow = 0;
    // The totals come from outside and cannot be zeroed here, so their values are remembered and
    // subtracted in Wartosci().
    FRozmowyReset = FRozmowy;
    FSekundyRozmowReset = FSekundyRozmow;
    Zeruj(FOgolem);
    Zeruj(FPowstale);
    Zeruj(FZredukowane);
    FStartStat = FTeraz;
}

void TRejStat::Wyczysc() {
    WyczyscZapisy();
    Reset();
}

void TRejStat::WyczyscZapisy() {
    FLinie.clear();
    ++FWersjaLinii;
}

std::string TRejStat::TekstPliku() const {
    std::string t;
    for (const std::string& l : FLinie) t += l + "\r\n";
    return t;
}

std::string TRejStat::TekstOd() const { return DataICzas(FDataStartu, FStartStat); }

std::string TRejStat::TekstDo() const { return DataICzas(FDataStartu, FTeraz); }

std::map<int32_t, std::string> TRejStat::Wartosci() const {
    std::map<int32_t, std::string> w;
    // Fills keys without a counter with "0" too. Key 80 is overwritten at the end, so that
    // assignment must stay after this loop.
    for (int32_t k = 60; k <= 99; ++k) w[k] = std::to_string(Liczba(k));
    for (std::size_t i = 0; i < FPrzejazdy.size(); ++i) {
        const TRSPrzej& p = FPrzejazdy[i];
        // Each crossing has a block of ten keys: the third one, with index 2, uses 121 to 124.
        const int32_t k = 101 + 10 * static_cast<int32_t>(i);
        w[k] = std::to_string(p.Zamkniecia);
        w[k + 1] = MinSek(p.Najkrotsze);
        w[k + 2] = MinSek(p.Najdluzsze);
        // The average is in whole seconds, 100 s in 3 closures giving 33, and is 0 without
        // closures.
        w[k + 3] = MinSek(p.Zamkniecia > 0 ? p.Suma / p.Zamkniecia : 0);
    }
    const TRSOpoznienia* bloki[] = {&FOgolem, &FPowstale, &FZredukowane};
    for (int32_t b = 0; b < 3; ++b) {
        const TRSOpoznienia& o = *bloki[b];
        // The blocks take 11 to 13, 21 to 23 and 31 to 33.
        w[11 + 10 * b] = Para(o.LiczbaPas, o.LiczbaTow);
        w[12 + 10 * b] = Para(o.SumaPas, o.SumaTow);
        w[13 + 10 * b] = Para(o.MaxPas, o.MaxTow);
    }
    w[41] = Para(FPostojeSemPas, FPostojeSemTow);
    w[42] = Para(FPostojeNieplPas, FPostojeNieplTow);
    w[51] = std::to_string(FRozmowy - FRozmowyReset);
    w[52] = MinSek(FSekundyRozmow - FSekundyRozmowReset);
    w[80] = std::to_string(Liczba(KluczRozkazO)) + "/" + std::to_string(Liczba(KluczRozkazS)) + "/" +
            std::to_string(Liczba(KluczRozkazN));
    return w;
}

void TRejStat::ZapisStanu(TStream& S) const {
    // No count is written for the crossings, so the reader must have the same list from Inicjuj().
    for (const TRSPrzej& p : FPrzejazdy) {
        StreamWriteBool(S, p.Zamkniety);
        for (const int32_t v : {p.Zamkniecia, p.Suma, p.Najkrotsze, p.Najdluzsze}) StreamWriteInt(S, v);
        StreamWriteDouble(S, p.ZamknietyOd);
    }
    StreamWriteInt(S, static_cast<int32_t>(FZdarzenia.size()));
    for (const TRSZdarz& z : FZdarzenia) {
        StreamWriteInt(S, z.Klucz);
        StreamWriteInt(S, z.Liczba);
    }
    for (const int32_t v : {FPostojeSemPas, FPostojeSemTow, FPostojeNieplPas, FPostojeNieplTow, FRozmowy,
                            FSekundyRozmow, FRozmowyReset, FSekundyRozmowReset})
        StreamWriteInt(S, v);
    Zapisz(S, FOgolem);
    Zapisz(S, FPowstale);
    Zapisz(S, FZredukowane);
    StreamWriteDouble(S, FTeraz);
    StreamWriteDouble(S, FStartStat);
    StreamWriteStrArray(FWRuchu, S, false);
    StreamWriteInt(S, static_cast<int32_t>(FPmOpozn.size()));
    for (const TRSPmOpoznPoc& p : FPmOpozn) {
        StreamWriteInt(S, p.Nr);
        StreamWriteInt(S, p.OpoznWej);
        StreamWriteBool(S, p.Wjechal);
        StreamWriteBool(S, p.Wyjechal);
        // Two filler bytes bring the entry to the 12 bytes that OdczytStanu() assumes when it
        // checks the count.
        StreamWriteByte(S, 0);
        StreamWriteByte(S, 0);
    }
    StreamWriteStr(S, JoinStr(FLinie, "\r\n", false));
    StreamWriteInt(S, FSeparator);
    StreamWriteBool(S, FWRejZdarz);
}

void TRejStat::OdczytStanu(TStream& S) {
    // Read into copies; taken over only when the whole record was read.
    std::vector<TRSPrzej> przejazdy = FPrzejazdy;
    std::vector<TRSZdarz> zdarzenia;
    // Holds the eight numbers in the order in which ZapisStanu() writes them; the assignments at
    // the end depend on it.
    int32_t l[8] = {};
    TRSOpoznienia ogolem, powstale, zredukowane;
    double teraz = 0, startStat = 0;
    TOUArrayOfString wRuchu;
    std::vector<TRSPmOpoznPoc> pmOpozn;
    std::string tekst;
    int32_t separator = 0;
    bool wRejZdarz = true;
    try {
        // Starts from a copy of the present list, because its length and names are not in the
        // stream.
        for (TRSPrzej& p : przejazdy) {
            StreamReadBool(S, p.Zamkniety);
            for (int32_t* v : {&p.Zamkniecia, &p.Suma, &p.Najkrotsze, &p.Najdluzsze}) StreamReadInt(S, *v);
            StreamReadDouble(S, p.ZamknietyOd);
        }
        zdarzenia.resize(static_cast<std::size_t>(CzytajLiczbe(S, 8)));
        for (TRSZdarz& z : zdarzenia) {
            StreamReadInt(S, z.Klucz);
            StreamReadInt(S, z.Liczba);
        }
        for (int32_t& v : l) StreamReadInt(S, v);
        Czytaj(S, ogolem);
        Czytaj(S, powstale);
        Czytaj(S, zredukowane);
        StreamReadDouble(S, teraz);
        StreamReadDouble(S, startStat);
        StreamReadStrArray(wRuchu, S, false);
        pmOpozn.resize(static_cast<std::size_t>(CzytajLiczbe(S, 12)));
        for (TRSPmOpoznPoc& p : pmOpozn) {
            StreamReadInt(S, p.Nr);
            StreamReadInt(S, p.OpoznWej);
            StreamReadBool(S, p.Wjechal);
            StreamReadBool(S, p.Wyjechal);
            uint8_t zapas = 0;
            StreamReadByte(S, zapas);
            StreamReadByte(S, zapas);
        }
        StreamReadStr(S, tekst);
        StreamReadInt(S, separator);
        StreamReadBool(S, wRejZdarz);
    } catch (const std::exception&) {
        // Whatever went wrong, the caller gets one kind of error, and the members still hold the
        // state from before the call.
        throw EORVAError(kBladOdczytu);
    }
    FPrzejazdy = std::move(przejazdy);
    FZdarzenia = std::move(zdarzenia);
    FPostojeSemPas = l[0];
    FPostojeSemTow = l[1];
    FPostojeNieplPas = l[2];
    FPostojeNieplTow = l[3];
    FRozmowy = l[4];
    FSekundyRozmow = l[5];
    FRozmowyReset = l[6];
    FSekundyRozmowReset = l[7];
    FOgolem = ogolem;
    FPowstale = powstale;
    FZredukowane = zredukowane;
    FTeraz = teraz;
    FStartStat = startStat;
    FWRuchu = std::move(wRuchu);
    FPmOpozn = std::move(pmOpozn);
    FLinie = SplitStr(tekst, "\r\n", false);
    // Raised here too, as the lines were replaced without FDopisz().
    ++FWersjaLinii;
    FSeparator = separator;
    FWRejZdarz = wRejZdarz;
}
