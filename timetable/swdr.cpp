// The dispatcher-support model: the screen's answers from the timetable,
// the time entry and the stop-order pass.

#include "timetable/swdr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/log.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// Stands where a list row has no neighbouring post: before the train's first point and after its
// last.
constexpr const char* kBrakPosterunku = "--------";

// The text without its braces (what stood between them stays).
std::string BezKlamer(const std::string& Tekst)
{
    std::string w;
    for (const char c : Tekst) {
        // Just the brace characters go, paired or not: "{a} b" gives "a b".
        if (c != '{' && c != '}') w += c;
    }
    return w;
}

// The fallback applies to an empty text only. Both arguments are evaluated before the call, so the
// second lookup runs even when the first one has an answer.
std::string Pierwszy(const std::string& A, const std::string& B) { return A.empty() ? B : A; }

// The attributes of a row's train: with a run-time train (f >= 0) its own,
// falling back to the timetable's; else the timetable train's.
struct TAtrybuty {
    // The model is held by reference, so an object of this type must not outlive it; the handlers
    // make one on the stack for each train they describe.
    const TMRJ& M;
    // Index of the run-time train, negative when there is none. The timetable train n must be
    // valid in both cases, since Rj and the station names read it.
    int32_t f;
    int32_t n;

    std::string Pkt(int32_t k, const char* Nazwa, bool Dziedzicz) const
    {
        return f >= 0 ? M.AtrPktPociagu(f, k, Nazwa, Dziedzicz, true) : M.AtrPunktu(n, k, Nazwa, Dziedzicz);
    }
    std::string Poc(const char* Nazwa) const { return f >= 0 ? M.AtrPociagu(f, Nazwa, true) : M.AtrTrasy(n, Nazwa); }
    // Reads the timetable even when a run-time train exists, so a value recorded for the run does
    // not show through here as it does in Poc.
    std::string Rj(const char* Nazwa) const { return M.AtrTrasy(n, Nazwa); }
    // The run-time point's own attribute (no inheritance, no fallback).
    std::string Wlasny(int32_t k, const char* Nazwa) const
    {
        return f >= 0 ? M.AtrPktPociagu(f, k, Nazwa, false, false) : std::string();
    }
    std::string StacjaPocz() const
    {
        // An attribute of the train overrides the name of the post at its first point; StacjaKonc
        // does the same with the last point.
        return Pierwszy(Rj("stacjap"), M.NazwaPostu(M.PostPunktu(n, 0), 1));
    }
    std::string StacjaKonc() const
    {
        return Pierwszy(Rj("stacjak"), M.NazwaPostu(M.PostPunktu(n, M.LiczbaPunktow(n) - 1), 1));
    }
    // The remarks at point k: "uwagieksp" in force there or of the train,
    // then the point's own "uwagipkt"; braces dropped.
    std::string UwagiEksp(int32_t k) const
    {
        std::string u = Pierwszy(k >= 0 ? Pkt(k, "uwagieksp", true) : std::string(), Poc("uwagieksp"));
        const std::string pkt = Pkt(k, "uwagipkt", false);
        if (!pkt.empty()) u += "; " + pkt;
        return BezKlamer(u);
    }
    // The confirmations by the source of the entered departure, else arrival.
    template <typename R>
    void Potwierdzenia(int32_t k, R& Rek) const
    {
        // Needs f >= 0, which both callers test first. The two delays are minutes; the screen
        // divides them by 1440 before adding them to planned times in days.
        Rek.OpPrz = M.CzasPktPociagu(f, k, 8);
        Rek.OpOdj = M.CzasPktPociagu(f, k, 9);
        // s is the source of the entry, 0 meaning that nothing was entered. The departure's source
        // wins: with 3 for the departure and 1 for the arrival, just PotwUrzadz is set. With
        // neither entered, the three flags are false.
        uint8_t s = M.ZapisanoCzas(f, k, true);
        if (s == 0) s = M.ZapisanoCzas(f, k, false);
        Rek.PotwZewn = s == 2;
        Rek.PotwUrzadz = s == 3;
        Rek.PotwDysp = s == 1;
    }
};

}  // namespace

// Routes the screen's four request events to this object's handlers. The lambdas hold this, so the
// object must stay at one address; the copy operations deleted in the header, which also rule out
// moves, ensure that.
TSWDR::TSWDR(std::function<int64_t()> ZegarRzeczywisty) : FOkno(std::move(ZegarRzeczywisty))
{
    FOkno.OnZOdswWykaz = [this](TFormSWDR* s, const std::string& post) { FFZOdswWykaz(s, post); };
    FOkno.OnZOdswInfo = [this](TFormSWDR* s, const std::string& numer, int32_t du, const std::string& post) {
        FFZOdswInfo(s, numer, du, post);
    };
    FOkno.OnZOdswTrasa = [this](TFormSWDR* s, const std::string& numer, int32_t du) { FFZOdswTrasa(s, numer, du); };
    FOkno.OnWprCzas = [this](TFormSWDR* s, const std::string& post, const std::string& numer, int32_t du, float opprz,
                             float opodj, bool stoj) { return FFZWprCzas(s, post, numer, du, opprz, opodj, stoj); };
}

void TSWDR::Konfiguruj(int32_t Rok, int32_t Data, const TOUArrayOfString& StacjeSWDR, bool WprowadzanieCzasow,
                       bool TrasaPelna, bool TrasaSkrocona, TMRJ* MRJ, bool WprDoModelu, bool Uruchamiaj,
                       bool PoprawaBezPytania, bool OknoNiemodalne)
{
    if (Rok <= 0) {
        int32_t m = 0, d = 0;
        DecodeDate(Now(), Rok, m, d);
    }
    FOkno.RokWersji = Rok;
    FOkno.DataBazowa = Data;
    FOkno.Stacje = StacjeSWDR;
    // Even entries are the labels offered for choice, odd ones the post names used in requests.
    // Five texts therefore keep four, which make two stations.
    if (FOkno.Stacje.size() % 2 != 0) FOkno.Stacje.pop_back();
    FOkno.WprowadzanieCzasow = WprowadzanieCzasow;
    // Either form of the route makes it available; when both are asked for, the short form decides
    // the columns.
    FOkno.TrasaDostepna = TrasaPelna || TrasaSkrocona;
    FOkno.TrasaSkrocona = TrasaSkrocona;
    FOkno.PoprawaBezPytania = PoprawaBezPytania;
    FOkno.OknoNiemodalne = OknoNiemodalne;
    FWprDoModelu = WprDoModelu;
    FUruchamiaj = Uruchamiaj;
    if (MRJ != nullptr) FMRJ = MRJ;
    // Has to follow the assignments above, because it builds the station choice, the visible tabs
    // and both grids from them.
    FOkno.UstawWersje();
    FSkonfigurowany = true;
}

// Stores the date and redraws nothing; it counts from the next time a text is formatted or the
// screen steps.
void TSWDR::UstawDate(int32_t Data) { FOkno.DataBazowa = Data; }

void TSWDR::UstawKolory(bool Ciemne)
{
    FOkno.KoloryCiemne = Ciemne;
    // The light scheme's colours are the source of the dark ones. Through KolorCiemny the pale
    // yellow (255, 255, 225) becomes (27, 27, 27) and the black text (254, 254, 254).
    TColor tlo = RGBToColor(255, 255, 225);
    TColor tekst = 0;
    if (Ciemne) {
        tlo = TFormSWDR::KolorCiemny(tlo);
        tekst = TFormSWDR::KolorCiemny(tekst);
    }
    FOkno.KolorSiatek = tlo;
    FOkno.KolorTlaPol = tlo;
    FOkno.KolorTekstuPol = tekst;
    // Without a view the colours just stay in the screen's fields. With one, both grids are
    // repainted, since both may be showing the old colours.
    if (TFormSWDRWidok* w = FOkno.Widok()) {
        w->Zmieniono();
        w->OdmalujWykaz();
        w->OdmalujTrase();
    }
}

void TSWDR::Pokaz(int32_t X, int32_t Y)
{
    // The grids are built during configuration, so it must come before showing. These defaults
    // take this year, allow time entry, offer no route, and keep a timetable that was set earlier.
    if (!FSkonfigurowany) Konfiguruj(0, 0, {}, true, false, false, nullptr, true, true, false, false);
    if (TFormSWDRWidok* w = FOkno.Widok()) w->PokazOkno(X, Y);
}

void TSWDR::Krok(int32_t Ms, int32_t RealMs, double Teraz)
{
    // Set before the screen's step: that step may call FFZOdswWykaz, which takes its time window
    // and the time of its answer from FCzas.
    FCzas = Teraz;
    FOkno.Krok(Ms, RealMs, Teraz);
    // A long step causes one pass and not several: with 60000 left and Ms = 150000 the count stops
    // at 0, one pass runs, and a full minute starts again without the excess.
    FOdliczanie = std::max(FOdliczanie - Ms, 0);
    if (FOdliczanie > 0) return;
    FOdliczanie = 60000;
    if (FMRJ != nullptr && FOkno.WprowadzanieCzasow) FPrzetworzPostoje();
}

void TSWDR::UstawPoOdczycie(int32_t Ms) { FOkno.WymusOdswiezenie(Ms); }

// A held train's forecast departure moves on to the whole minutes since its
// planned departure, rounded up, once it has passed; its forecast mark
// then ends.
void TSWDR::FPrzetworzPostoje()
{
    TMRJ& m = *FMRJ;
    TOUArrayOfInteger posty;
    // Both texts of a pair are looked up, the label as well as the post name. A text the timetable
    // does not know gives a negative index and is left out.
    for (const std::string& s : FOkno.Stacje) {
        const int32_t p = m.IndeksPostu(s);
        if (p >= 0) posty.push_back(p);
    }
    for (int32_t r = 0; r < m.LiczbaPociagow(); ++r) {
        const int32_t n = m.TrasaPociagu(r);
        const int32_t punkty = m.LiczbaPunktow(n);
        if (punkty <= 1) continue;
        for (int32_t j = 0; j < punkty; ++j) {
            // Together with the next test this picks a train standing at point j: its arrival has
            // been entered, or j is its first point and there is none, and its departure has not.
            if (m.ZapisanoCzas(r, j, false) == 0 && j != 0) continue;
            if (m.ZapisanoCzas(r, j, true) != 0) continue;
            // The point's own attribute is read without inheritance, so an order given at another
            // point does not move the departure here.
            if (m.AtrPktPociagu(r, j, "stoj", false, false) != "1") continue;
            if (!ContainsInt(posty, m.PostPunktu(n, j))) continue;
            // Written as a negated comparison so that a time that is not a number is skipped too.
            if (!(FCzas > m.CzasPktPociagu(r, j, 5))) continue;
            // With a planned departure at 10:00 and the time 10:12:20, 12.33 minutes become 13 and
            // the forecast moves to 10:13. Later passes leave it alone until 10:13 has gone by.
            const double d = std::ceil((FCzas - m.CzasPktPociagu(r, j, 7)) * 1440.0);
            m.UstawOpoznienie(r, j, 1, static_cast<float>(d), true, 0);
            if (m.AtrPktPociagu(r, j, "stojprog", false, false) == "1") m.UstawAtrPktPociagu(r, j, "stojprog", "");
        }
    }
}

// Must match the format made in FPostoj: minutes and seconds with a colon before 2011, minutes and
// tenths with a comma from then on.
std::string TSWDR::FBezPostoju() const { return FOkno.RokWersji < 2011 ? "0:0" : "0,0"; }

void TSWDR::FPostoj(int32_t f, int32_t n, int32_t l, double Prz, double Odj, std::string& Obl, std::string& Zam,
                    std::string& Typ) const
{
    const TAtrybuty a{*FMRJ, f, n};
    Obl = a.Pkt(l, "postobl", false);
    // A text given in the timetable or for the run takes precedence; the duration is worked out
    // from the planned times only when there is none.
    if (Obl.empty()) {
        double m = (Odj - Prz) * 1440.0;
        // Differences of day fractions carry rounding errors. Within 0.016 minute, just under a
        // second, the value is taken as whole; otherwise a stop of 2.9999 minutes would be cut to
        // "2:59" or "2,9".
        if (std::fabs(m - std::nearbyint(m)) < 0.016) m = std::nearbyint(m);
        const double cale = std::floor(m);
        const double reszta = m - cale;
        // The rest of the minute is cut, not rounded, to seconds or tenths. A stop of 90 s has m =
        // 1.5 and gives "1:30" before 2011 and "1,5" after.
        const auto czesc = static_cast<int64_t>(std::floor(reszta * (FOkno.RokWersji < 2011 ? 60.0 : 10.0)));
        Obl = std::to_string(static_cast<int64_t>(cale)) + (FOkno.RokWersji < 2011 ? ":" : ",") + std::to_string(czesc);
    }
    Zam = a.Pkt(l, "postzam", false);
    Typ = a.Pkt(l, "typpost", false);
}

void TSWDR::FFZOdswWykaz(TFormSWDR* Sender, const std::string& post)
{
    if (FMRJ == nullptr) {
        if (OnZOdswWykaz) OnZOdswWykaz(Sender, post);
    } else {
        TMRJ& m = *FMRJ;
        TMRJWykaz lista;
        m.WykazPociagow(post, true, true, FCzas - 0.5, FCzas + 0.5, lista, false);
        int64_t suma = 0;
        for (const TMRJWykazElem& e : lista) suma += e.Indeks;
        // A cheap mark of which trains are listed: indices 3, 5 and 7 give "15" and "3", so "153".
        // The rows are rebuilt when it, the post or the model's Zmiana flag changes; new data for
        // the same trains is noticed through that flag alone.
        const std::string skrot = std::to_string(suma) + std::to_string(lista.size());
        if (m.Zmiana || post != FOstatniPost || skrot != FOstatniSkrot) {
            m.Zmiana = false;
            FOstatniPost = post;
            FOstatniSkrot = skrot;
            FOkno.Wykaz.clear();
            for (const TMRJWykazElem& e : lista) {
                // Indeks counts run-time trains or timetable trains, depending on Wykonywany. From
                // here on f and n keep the two numberings apart.
                const int32_t f = e.Wykonywany ? e.Indeks : -1;
                const int32_t n = e.Wykonywany ? m.TrasaPociagu(e.Indeks) : e.Indeks;
                const int32_t l = e.Punkt;
                const int32_t D = e.Dzien;
                const TAtrybuty a{m, f, n};
                if (a.Rj("wswdr") == "0") continue;
                TFSWDRDaneWykaz r;
                CzyscDaneWykaz(r);
                const int32_t ostatni = m.LiczbaPunktow(n) - 1;
                r.BezPrzyjazdu = l == 0;
                r.BezOdjazdu = l == ostatni;
                r.DzienUr = D;
                // A run-time train counts as running whatever the timetable says; a timetable
                // train does unless it is marked "dod".
                r.Kursuje = f >= 0 || a.Rj("dod") != "1";
                // For a run-time train the two "nk" attributes matter only when that day is
                // cancelled in the timetable; otherwise they are not looked at, and the train
                // stays marked as running.
                if (f < 0 || m.Odwolany(n, D)) {
                    r.RezygnacjaPrzew = a.Rj("nkrp") == "1" || m.Odwolany(n, D);
                    r.OdwolanieZamkn = a.Rj("nkoz") == "1";
                    if (r.RezygnacjaPrzew || r.OdwolanieZamkn) {
                        r.NieKursuje = true;
                        r.Kursuje = false;
                    }
                }
                r.IRJ = LowerCasePL(a.Rj("rodzajrj")) == "indywidualny";
                // A train with an individual timetable that does not run is left out, while other
                // trains that do not run stay listed and marked. The test needs the final value of
                // Kursuje, so it follows the cancellation.
                if (r.IRJ && !r.Kursuje) continue;
                r.Rodz = Pierwszy(a.Pkt(l, "rodz", true), a.Poc("rodz"));
                r.Numer = a.Pkt(l, "numer", true);
                // A second number exists only where the point itself yields one, so this precedes
                // the fallback for Numer. With 1234 in force at the point before and 1235 here,
                // Numer2 is 1234; if both are equal, the train's own number is tried, and a repeat
                // is blanked.
                if (!r.Numer.empty() && FOkno.RokWersji > 2019) {
                    r.Numer2 = a.Pkt(l == 0 ? 0 : l - 1, "numer", true);
                    if (r.Numer2.empty() || r.Numer2 == r.Numer) r.Numer2 = a.Poc("numer");
                    if (r.Numer2 == r.Numer) r.Numer2.clear();
                }
                if (r.Numer.empty()) r.Numer = a.Poc("numer");
                r.Przesylki = a.Poc("twr") == "1" || a.Poc("psk") == "1";
                r.TN = a.Poc("tn") == "1";
                r.Rozliczenie = a.Rj("rozlicz") == "1";
                r.IMVP = !a.Rj("imvp").empty();
                r.UwagiEksp = a.UwagiEksp(l);
                r.UwagiWlasne = Pierwszy(a.Pkt(l, "uwagiwlasne", true), a.Poc("uwagiwlasne"));
                const TMRJTrPunkt p = m.Punkt(n, l);
                // Point times count from the train's own day, so adding D puts them on the same
                // scale as FCzas.
                r.PrzPlan = D + p.Prz;
                r.OdjPlan = D + p.Odj;
                if (f >= 0) {
                    a.Potwierdzenia(l, r);
                    r.Stoj = a.Wlasny(l, "stoj") == "1";
                    // StojInna means that an order reaches this point by inheritance and was not
                    // given here. The screen's bar passes over rows with Stoj but not these.
                    if (!r.Stoj) r.StojInna = m.AtrPktPociagu(f, l, "stoj", true, false) == "1";
                    if (r.Stoj || r.StojInna) r.StojProg = m.AtrPktPociagu(f, l, "stojprog", true, false) == "1";
                }
                r.ZPosterunku = l == 0 ? kBrakPosterunku : m.NazwaPostu(m.PostPunktu(n, l - 1), 1);
                r.DoPosterunku = l == ostatni ? kBrakPosterunku : m.NazwaPostu(m.PostPunktu(n, l + 1), 1);
                r.NrLinii = a.Pkt(l, "linia", true);
                r.TorL = UpperCasePL(a.Pkt(l, "torszl", false)) == "L";
                if (r.BezPrzyjazdu || r.BezOdjazdu) {
                    r.PostojObl = r.PostojZam = FBezPostoju();
                } else {
                    FPostoj(f, n, l, r.PrzPlan, r.OdjPlan, r.PostojObl, r.PostojZam, r.TypPostoju);
                }
                r.PeronTor = a.Pkt(l, "pertor", false);
                r.StacjaPocz = a.StacjaPocz();
                r.StacjaKonc = a.StacjaKonc();
                r.Przewoznik = a.Rj("przewoznik");
                FOkno.Wykaz.push_back(std::move(r));
            }
            if (lista.empty()) {
                Log("SWDR", "FFZOdswWykaz: nie znaleziono danych TMRJ dla " + post);
            } else {
                // The count is of the trains the timetable returned, including those the loop left
                // out of the rows.
                Log("SWDR", "FFZOdswWykaz: pobrano " + std::to_string(lista.size()) + " rekordów z TMRJ dla " + post);
            }
        }
    }
    // The time of the answer, with its date when the date is known.
    const int32_t data = FOkno.DataBazowa;
    std::string czas;
    // A time within 10000 days of the base date, or beyond it, is taken to be a date already. With
    // data = 45000 a time of 2.5 gets the date of day 45002; a time of 45002.5 gets none.
    if (!(data < 1 || FCzas + 10000 >= data)) czas = FormatDatePL("dd-mm-rrrr", data + FCzas) + "  ";
    FOkno.edtCzasPobr = czas + TimeToHM(FCzas);
}

int32_t TSWDR::FZnajdzTrase(const std::string& Numer, int32_t Dzien) const
{
    const TMRJ& m = *FMRJ;
    const int32_t n = m.IndeksTrasy(Numer, Dzien);
    if (n >= 0) return n;
    // A train may change its number on the way, and the list shows the number in force at the
    // station, so a request can come back with one that IndeksTrasy does not find. The first
    // running train with that number at a point wins.
    for (int32_t i = 0; i < m.LiczbaTras(); ++i) {
        if (!m.Kursuje(i, Dzien)) continue;
        for (int32_t k = 0; k < m.LiczbaPunktow(i); ++k) {
            if (m.AtrPunktu(i, k, "numer", false) == Numer) return i;
        }
    }
    return -1;
}

int32_t TSWDR::FPunktNaPoscie(int32_t n, const std::string& Post) const
{
    const TMRJ& m = *FMRJ;
    const int32_t post = m.IndeksPostu(Post);
    if (post < 0) return -1;
    // Going backwards returns the last visit when a route calls twice: for posts A, B, A the name
    // A gives point 2.
    for (int32_t k = m.LiczbaPunktow(n) - 1; k >= 0; --k) {
        if (m.PostPunktu(n, k) == post) return k;
    }
    return -1;
}

void TSWDR::FFZOdswInfo(TFormSWDR* Sender, const std::string& numer, int32_t dzienur, const std::string& post)
{
    if (FMRJ == nullptr) {
        if (OnZOdswInfo) OnZOdswInfo(Sender, numer, dzienur, post);
        return;
    }
    const TMRJ& m = *FMRJ;
    const int32_t n = FZnajdzTrase(numer, dzienur);
    // Info then keeps what the screen filled in from the list row before asking, and that is what
    // gets shown.
    if (n < 0) return;
    const int32_t r = m.IndeksPociagu(n, dzienur);
    const int32_t p = FPunktNaPoscie(n, post);
    const TAtrybuty a{m, r, n};
    TFSWDRDaneInfo i;
    CzyscDaneInfo(i);
    i.Numer = numer;
    if (FOkno.RokWersji >= 2020) {
        i.Numer2 = a.Pkt(std::max(p - 1, 0), "numer", false);
        if (i.Numer2.empty() || i.Numer2 == numer) i.Numer2 = a.Rj("numer");
        if (i.Numer2 == numer) i.Numer2.clear();
    }
    i.Nazwa = a.Rj("nazwa");
    i.Rodz = Pierwszy(a.Pkt(p, "rodz", true), a.Poc("rodz"));
    i.Przewoznik = a.Rj("przewoznik");
    i.TypPoc = a.Poc("typpoc");
    i.RodzajRJ = a.Rj("rodzajrj");
    i.StacjaPocz = a.StacjaPocz();
    i.StacjaKonc = a.StacjaKonc();
    i.InfoDod = BezKlamer(a.Poc("infodod"));
    i.Ladunek = BezKlamer(a.Poc("ladunek"));
    i.UwagiEksp = a.UwagiEksp(p);
    i.Skrajnia = a.Poc("psk") == "1";
    i.TWR = a.Poc("twr") == "1";
    i.TN = a.Poc("tn") == "1";
    // The whole record is replaced, so nothing of the previously described train remains.
    FOkno.Info = i;
}

void TSWDR::FFZOdswTrasa(TFormSWDR* Sender, const std::string& numer, int32_t dzienur)
{
    if (FMRJ == nullptr) {
        if (OnZOdswTrasa) OnZOdswTrasa(Sender, numer, dzienur);
        return;
    }
    // Cleared before the lookup, so that a train that is not found shows an empty route and not
    // the one of the train before.
    FOkno.Trasa.clear();
    const TMRJ& m = *FMRJ;
    const int32_t n = FZnajdzTrase(numer, dzienur);
    if (n < 0) return;
    const int32_t r = m.IndeksPociagu(n, dzienur);
    const TAtrybuty a{m, r, n};
    const int32_t punkty = m.LiczbaPunktow(n);
    for (int32_t k = 0; k < punkty; ++k) {
        TFSWDRDaneTrasa t;
        CzyscDaneTrasa(t);
        const TMRJTrPunkt p = m.Punkt(n, k);
        t.PrzPlan = dzienur + p.Prz;
        t.OdjPlan = dzienur + p.Odj;
        if (r >= 0) {
            a.Potwierdzenia(k, t);
            t.Stoj = a.Wlasny(k, "stoj") == "1";
        }
        t.Stacja = m.NazwaPostu(p.Post, 1);
        if (k == 0 || k == punkty - 1) {
            t.PostojObl = t.PostojZam = FBezPostoju();
        } else {
            FPostoj(r, n, k, t.PrzPlan, t.OdjPlan, t.PostojObl, t.PostojZam, t.TypPostoju);
        }
        t.PeronTor = a.Pkt(k, "pertor", false);
        t.Gwiazdka = a.Pkt(k, "gwiazdka", false) == "1";
        t.Rodz = Pierwszy(a.Pkt(k, "rodz", true), a.Poc("rodz"));
        t.NrLinii = a.Pkt(k, "linia", true);
        if (r >= 0) {
            t.Gotow = a.Wlasny(k, "gotow");
            t.CzasWpis = a.Wlasny(k, "czaswpis");
            t.Maszynista = a.Wlasny(k, "maszynista");
            // Read without falling back on the timetable, so these three hold just what was
            // recorded for the run, here or at a point it is inherited from. The planned values go
            // separately into the Pl fields.
            t.SeriaRz = m.AtrPktPociagu(r, k, "seriarz", true, false);
            t.DlRz = m.AtrPktPociagu(r, k, "dlrz", true, false);
            t.BruttoRz = m.AtrPktPociagu(r, k, "bruttorz", true, false);
        }
        t.SeriaPl = m.AtrPunktu(n, k, "seriapl", true);
        t.DlPl = m.AtrPunktu(n, k, "dlpl", true);
        t.BruttoPl = m.AtrPunktu(n, k, "bruttopl", true);
        t.RCzas = m.AtrPunktu(n, k, "rczas", false);
        t.VMax = m.AtrPunktu(n, k, "vmax", true);
        t.Km = m.AtrPunktu(n, k, "km", false);
        t.RodzajRJ = Pierwszy(a.Pkt(k, "rodzajrj", true), a.Poc("rodzajrj"));
        t.NrZam = a.Rj("nrzam");
        FOkno.Trasa.push_back(std::move(t));
    }
}

bool TSWDR::FFZWprCzas(TFormSWDR* Sender, const std::string& post, const std::string& numer, int32_t dzienur,
                       float opprz, float opodj, bool stoj)
{
    // Logged before any test, so refused entries leave a trace too. The delays are rounded for the
    // log alone; the model gets them as entered.
    std::string s = "FFZWprCzas: " + numer;
    if (!post.empty()) s += " post=" + post;
    s += " du=" + std::to_string(dzienur) + " opprz=" + std::to_string(static_cast<int64_t>(std::nearbyint(opprz))) +
         " opodj=" + std::to_string(static_cast<int64_t>(std::nearbyint(opodj)));
    if (stoj) s += " STOJ";
    Log("SWDR", s);
    if (FMRJ == nullptr || !FWprDoModelu) return OnWprCzas ? OnWprCzas(Sender, post, numer, dzienur, opprz, opodj, stoj) : false;

    TMRJ& m = *FMRJ;
    const int32_t n = FZnajdzTrase(numer, dzienur);
    if (n < 0) return false;
    int32_t r = m.IndeksPociagu(n, dzienur);
    // An entry for a train that is not running yet starts it when that is allowed. The result may
    // still be negative, hence the test below.
    if (r == -1 && FUruchamiaj) r = m.UruchomPociag(n, dzienur, false);
    const int32_t p = FPunktNaPoscie(n, post);
    if (r < 0 || p < 0) return false;
    // The first point has no arrival, so opprz is ignored there.
    if (p > 0) m.UstawOpoznienie(r, p, 2, opprz, true, 2);
    if (stoj) {
        m.UstawOpoznienie(r, p, 1, opodj, true, 0);
        m.UstawAtrPktPociagu(r, p, "stoj", "1");
        // Reads the forecast that the call above has just set, so the order matters. A departure
        // more than a second ahead is marked as a forecast; FPrzetworzPostoje takes the mark off
        // once that time has passed.
        if (m.CzasPktPociagu(r, p, 5) > FCzas + 1.0 / 86400.0) m.UstawAtrPktPociagu(r, p, "stojprog", "1");
    } else {
        m.UstawOpoznienie(r, p, 3, opodj, true, 2);
        // A departure without a stop order ends an earlier order at this point, together with its
        // forecast mark.
        m.UstawAtrPktPociagu(r, p, "stoj", "");
        m.UstawAtrPktPociagu(r, p, "stojprog", "");
    }
    return true;
}
