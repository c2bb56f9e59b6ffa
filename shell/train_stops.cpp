// Services of the main window that act on trains between the timetable, the
// station model and the line blocks: a train's stop data from the timetable,
// the train-end confirmation at the "skp_" sensors, the loading operations
// of standing trains in the loading areas, and the train-queue lists of an
// EB workstation.

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/workstation/baza_eb.h"
#include "shell/main_window.h"

namespace {

// Exactly these four spellings mean "no stop". An empty text does not, so that UstawPostojPoc can
// then go by the times.
bool BezPostoju(const std::string& PostZam) {
    return PostZam == "0" || PostZam == "0,0" || PostZam == "0.0" || PostZam == "0:0";
}

// The first letter decides for most kinds, but with "P" only codes of one or two characters and
// the three listed below count: "PAS" is accepted, "PXX" is not. Letter case matters.
bool Pasazerski(const std::string& Rodz) {
    if (Rodz.empty()) return false;
    if (std::string("AEMRDKO").find(Rodz[0]) != std::string::npos) return true;
    if (Rodz[0] == 'P' && Rodz.size() <= 2) return true;
    return Rodz == "PSE" || Rodz == "PAE" || Rodz == "PAS";
}

// Wartosc is left untouched when the text is no number.
bool CzyLiczbaOdl(const std::string& Tekst, double& Wartosc) {
    if (!IsFloat(Tekst)) return false;
    Wartosc = StrToFloatAny(Tekst, 0.0);
    return true;
}

// The group's bracketed attribute.
std::string AtrGrupy(const TSRK& S, int32_t n, int32_t g, const std::string& Nazwa) {
    std::string w;
    S.OpisGrupyPoc(n, g, Nazwa, w);
    return w;
}

// One group bound for Cel is enough; the names have to match exactly.
bool MaGrupeDo(const TSRK& S, int32_t n, const std::string& Cel) {
    for (int32_t g = 0; g < S.LiczbaGrupPoc(n); ++g) {
        if (AtrGrupy(S, n, g, "do") == Cel) return true;
    }
    return false;
}

}  // namespace

// ---- Stop data ----

void TOknoGlowne::UstawPostojPoc(int32_t n, const std::string& Post) {
    // Clears the train's departure data first and sets it again only for a passenger train found
    // in the timetable. Any early return below therefore leaves the train without data from an
    // earlier post or number.
    if (!FSRK) return;
    std::string idw4, semwyj;
    float odj = -1.0f;
    // Has to come before the clearing call: idw4 is read here to be handed back unchanged further
    // down.
    FSRK->DanePostojuPoc(n, idw4, semwyj, odj);
    FSRK->UstawSemWyjPoc(n, "", "", -1.0f);
    if (!FMRJ) return;
    const std::string post = Post.empty() ? FPost : Post;
    int32_t tt = -1, pt = -1;
    // The flag lets the train also be found by the number it had at the point before this post.
    ZnajdzPociagRJ(FSRK->NazwaPoc(n), post, true, pt, tt);
    if (tt < 0 || pt < 0) return;
    const TMRJTrPunkt punkt = FMRJ->Punkt(tt, pt);
    const std::string postZam = FMRJ->AtrPunktu(tt, pt, "postzam", false);
    const bool zero = BezPostoju(postZam);
    // A stop time decides when there is one: "0,5" means a stop even with equal arrival and
    // departure, "0" means none even with different ones. Without a stop time, different times
    // mean a stop.
    const bool stoi = (punkt.Prz != punkt.Odj && !zero) || (!postZam.empty() && !zero);
    std::string rodz = FMRJ->AtrPunktu(tt, pt, "rodz", false);
    if (rodz.empty()) rodz = FMRJ->AtrTrasy(tt, "rodz");
    if (Pasazerski(rodz)) {
        if (stoi) {
            // The attribute for this post goes before the general one.
            std::string sem = FSRK->AtrybutOgolny("semwyj." + post);
            if (sem.empty()) sem = FSRK->AtrybutOgolny("semwyj");
            // Only the time of day is passed on, as a fraction of a day: 1.25 gives 0.25, which is
            // 6:00.
            const double dzien = punkt.Odj - std::floor(punkt.Odj);
            FSRK->UstawSemWyjPoc(n, idw4, sem, static_cast<float>(dzien));
        } else {
            FSRK->UstawSemWyjPoc(n, idw4, "", -1.0f);
        }
    }
    // Stops at a distance: names (joined with ",") each followed by metres.
    std::string odl;
    AtrybutDnia(tt, pt, odl, "stojwodl");
    std::string element;
    for (const std::string& c : SplitStr(odl, ",", true)) {
        double metry = 0.0;
        // "A,B,120,C,50" gives "A,B" with 120 and "C" with 50. A number with no name before it
        // starts a name itself, so elements named by numbers work: "5,100" is element "5" with
        // 100. Names left without a distance at the end are dropped.
        if (!element.empty() && CzyLiczbaOdl(c, metry)) {
            FSRK->UstawPostojWOdlPoc(n, element, static_cast<float>(metry));
            element.clear();
        } else {
            element += (element.empty() ? "" : ",") + c;
        }
    }
}

void TOknoGlowne::sSRKPocZmiana(int32_t n) {
    if (FSRK) UstawPostojPoc(n, ObszarStacjiPoc(n));
}

// ---- Train-end confirmation ----

void TOknoGlowne::PodlaczSKP() {
    PunktySKP.clear();
    if (!FSRK) return;
    for (int32_t c = 0; c < FSRK->LiczbaCT(); ++c) {
        const std::string nazwa = FSRK->NazwaCT(c);
        if (!nazwa.starts_with("skp_")) continue;
        // "skp_<block>_<distance>"; the block's own name may hold "_" (a
        // block named after its line's joint), the distance is the last part.
        const std::size_t ostatni = nazwa.rfind('_');
        // "skp_" takes positions 0 to 3, so a last "_" at 4 or before leaves no block name. In
        // "skp_a_b_200" it stands at 7: the block is "a_b", the distance 200.
        if (ostatni <= 4 || !FLBL) continue;
        const int32_t blok = FLBL->BlokZnajdz(nazwa.substr(4, ostatni - 4));
        if (blok < 0) continue;
        TPunktSKP p;
        p.Czujnik = c;
        p.Blok = blok;
        // A distance that is not a whole number counts as 100.
        p.Odleglosc = StrToIntDef(nazwa.substr(ostatni + 1), 100);
        PunktySKP.push_back(std::move(p));
    }
    FSRK->OnJazda = [this](TSRK*, int32_t n, float v, const std::string& nazwa) { sSRKJazda(n, v, nazwa); };
}

void TOknoGlowne::sSRKJazda(int32_t n, float v, const std::string& Numer) {
    if (v <= 0.0f || !FSRK || !FLBL) return;
    for (TPunktSKP& p : PunktySKP) {
        if (p.Czujnik != n) continue;
        const int32_t poc = FSRK->NrPoc(Numer, false);
        if (poc < 0) continue;
        // A further event at the same sensor starts the watch again with the new train, position
        // and time.
        p.Numer = Numer;
        p.Odliczanie = 10000;
        FSRK->PolozeniePoc(p.X, p.Y, poc, 2);
        Log("PSKP", "Wjazd " + Numer + ", tor " + FLBL->BlokNazwa(p.Blok));
    }
}

// The sign of Odliczanie is the stage. A positive value counts down while the train is still
// passing, a negative one counts up through the delay before the verdict, and 0 is idle. sSRKJazda
// starts the first stage with 10000.
void TOknoGlowne::KrokSKP(int32_t ms) {
    if (!FSRK || !FLBL) return;
    for (TPunktSKP& p : PunktySKP) {
        if (p.Odliczanie == 0) continue;
        const bool czeka = p.Odliczanie > 0;
        // Stopping at 0 keeps the stages apart: 300 less a step of 500 must give 0, as -200 would
        // read as the second stage.
        p.Odliczanie = czeka ? std::max(0, p.Odliczanie - ms) : std::min(0, p.Odliczanie + ms);
        if (p.Odliczanie != 0) continue;
        const int32_t poc = FSRK->NrPoc(p.Numer, false);
        // The train no longer exists under this number. The counter is already 0, so the point
        // stays idle until the next event.
        if (poc < 0) {
            p.Numer.clear();
            continue;
        }
        const std::string tor = ", tor " + FLBL->BlokNazwa(p.Blok);
        if (czeka) {
            // Until the train has cleared the sensor by its length.
            double x = p.X, y = p.Y;
            FSRK->PolozeniePoc(x, y, poc, 2);
            const double przejechal = std::hypot(x - p.X, y - p.Y);
            // Allows 5 units of length per axle. With a distance of 100 and 40 axles the train
            // must be more than 300 from where it was at the sensor: at 280 it is checked again
            // after 4000 ms, at 310 the final delay starts. The distance is a straight line
            // between the two positions.
            p.Odliczanie = p.Odleglosc >= przejechal - 5.0 * FSRK->LiczbaOsiPoc(poc) ? 4000 : -4000;
            continue;
        }
        // Either outcome ends the watch, so one passage gives one verdict.
        if (FSRK->PocWskmMinus2(poc)) {
            FLBL->SKP(p.Blok, 1, false);
            Log("PSKP", "Stwierdzono SKP dla " + p.Numer + tor);
        } else {
            Log("PSKP", "Brak stwierdzenia SKP dla " + p.Numer + tor);
            KomunikatPociagu("A", "brak SKP składu " + p.Numer);
        }
        p.Numer.clear();
    }
}

// ---- Loading operations ----

void TOknoGlowne::KrokOperacjiLad() {
    if (!FSRK) return;
    TSRK& S = *FSRK;
    for (int32_t i = 0; i < S.LiczbaPoc(); ++i) {
        if (S.PredkoscPoc(i) != 0.0f) continue;
        // A train has at most one operation at a time.
        if (std::any_of(OperacjeLad.begin(), OperacjeLad.end(), [i](const TOperacjaLad& o) { return o.Poc == i; }))
            continue;
        double x = 0.0, y = 0.0;
        S.PolozeniePoc(x, y, i, 4);
        int32_t obszar = -1;
        for (int32_t a = 0; a < static_cast<int32_t>(FObszaryLad.size()); ++a) {
            // Where areas overlap, the last one that some group of the train is bound for is
            // taken.
            if (PunktWObszarze(a, x, y) && MaGrupeDo(S, i, FObszaryLad[static_cast<std::size_t>(a)].Nazwa))
                obszar = a;
        }
        if (obszar < 0) continue;
        const TObszarLadunkowy& o = FObszaryLad[static_cast<std::size_t>(obszar)];
        const int32_t r = Random(100);
        // A fixed part of A minutes, varied by chance, plus B minutes per axle. With A = 10, B =
        // 0.5, 20 axles and r = 40 it is 1.0 * 10 + 10 = 20 minutes, so 1200 seconds.
        const auto sekundy = static_cast<int32_t>(
            std::nearbyint(((0.8 + r * 0.005) * o.A + S.LiczbaOsiPoc(i) * o.B) * 60.0));
        OperacjeLad.push_back({obszar, i, sekundy});
        Log("OperLad", "Rozpoczęcie operacji ład. " + S.NazwaPoc(i) + " t=" + DurationToMS(sekundy / 86400.0));
    }
    // Goes backwards, so that erasing an entry does not shift those still to be visited.
    for (std::size_t j = OperacjeLad.size(); j-- > 0;) {
        TOperacjaLad& op = OperacjeLad[j];
        const TObszarLadunkowy* o =
            op.Obszar >= 0 && op.Obszar < static_cast<int32_t>(FObszaryLad.size())
                ? &FObszaryLad[static_cast<std::size_t>(op.Obszar)]
                : nullptr;
        double x = 0.0, y = 0.0;
        S.PolozeniePoc(x, y, op.Poc, 4);
        // An operation is dropped without effect once its train is outside the area or has no
        // group bound for it. The test of o has to stay first, as the last condition reads through
        // it.
        if (o == nullptr || op.Poc < 0 || op.Poc >= S.LiczbaPoc() || !PunktWObszarze(op.Obszar, x, y) ||
            !MaGrupeDo(S, op.Poc, o->Nazwa)) {
            OperacjeLad.erase(OperacjeLad.begin() + static_cast<std::ptrdiff_t>(j));
            Log("OperLad", "Usunięto błędną operację ład.");
            continue;
        }
        // Movement within the area only holds the countdown; it goes on when the train stands
        // again.
        if (S.PredkoscPoc(op.Poc) != 0.0f) continue;
        if (--op.Odliczanie > 0) continue;
        bool zmiana = false;
        for (int32_t g = 0; g < S.LiczbaGrupPoc(op.Poc); ++g) {
            if (AtrGrupy(S, op.Poc, g, "do") != o->Nazwa) continue;
            const std::string zwrot = AtrGrupy(S, op.Poc, g, "zwrot");
            // A group with a return destination is sent there, and the entry is used up, so that a
            // later operation falls back on the area's own text.
            if (!zwrot.empty()) {
                S.UstawAtrGrupyPoc(op.Poc, g, "do", zwrot);
                S.UstawAtrGrupyPoc(op.Poc, g, "zwrot", "");
            } else {
                S.UstawAtrGrupyPoc(op.Poc, g, "do", o->Tekst);
            }
            const std::string lad = AtrGrupy(S, op.Poc, g, "lad");
            // Loaded and empty change places: "0" becomes "1", any other value "0". A group
            // without the attribute does not get one.
            if (!lad.empty()) S.UstawAtrGrupyPoc(op.Poc, g, "lad", lad == "0" ? "1" : "0");
            zmiana = true;
        }
        const std::string numer = S.NazwaPoc(op.Poc);
        if (zmiana) QueueMsgBox("", "Zakończono operacje ładunkowe przy składzie " + numer + ".", MB_ICONINFORMATION);
        Log("OperLad", "Zakończono operację ład. " + numer);
        // Comes last because op refers into this list.
        OperacjeLad.erase(OperacjeLad.begin() + static_cast<std::ptrdiff_t>(j));
    }
}

// Operations hold train indexes, so they must follow when the model changes one. A negative new
// index drops the operation.
void TOknoGlowne::sSRKZmianaNr(int32_t z, int32_t na) {
    for (std::size_t j = OperacjeLad.size(); j-- > 0;) {
        if (OperacjeLad[j].Poc != z) continue;
        if (na >= 0) {
            OperacjeLad[j].Poc = na;
            continue;
        }
        // The last entry fills the gap. Going from the back, it has been visited already, and the
        // order of operations does not matter.
        OperacjeLad[j] = OperacjeLad.back();
        OperacjeLad.pop_back();
    }
}

// ---- Train-queue lists of the EB workstation ----

TMNBazEB* TOknoGlowne::PulpitEBzPIP() const {
    if (!FStanowisko) return nullptr;
    auto* eb = dynamic_cast<TMNBazEB*>(&FStanowisko->Baza());
    return eb != nullptr && eb->MaPIP() ? eb : nullptr;
}

void TOknoGlowne::DodajNumerySpecjalne() {
    TMNBazEB* eb = PulpitEBzPIP();
    if (eb == nullptr) return;
    for (const char* n : {"rob1", "rob2", "rob3", "rob4", "lok", "wagony", "drezyna", "manewr", "zamknięty"})
        eb->DodajPociagPIP(n, "");
}

void TOknoGlowne::DodajNumeryRozkladu() {
    // Set before the checks, so it also holds when there was no desk or timetable to fill from.
    PIPWypelnione = true;
    TMNBazEB* eb = PulpitEBzPIP();
    if (eb == nullptr || !FMRJ) return;
    TOUArrayOfString numery;
    for (int32_t n = 0; n < FMRJ->LiczbaTras(); ++n) {
        const std::string numer = FMRJ->NumerTrasy(n);
        int32_t v = 0;
        // Numbers that are not plain integers are left out, so the only "/" in an entry is that of
        // the suffix added below.
        if (!TryStrToInt(numer, v)) continue;
        const std::string rodz = FMRJ->AtrTrasy(n, "rodz");
        const char r = rodz.empty() ? ' ' : rodz[0];
        std::string przyrostek;
        if (std::string("REMA").find(r) != std::string::npos) przyrostek = "/p";
        if (r == 'T') przyrostek = "/t";
        if (std::string("PLZ").find(r) != std::string::npos) przyrostek = "/s";
        // The kind travels with the number through the sorting as a suffix: 4512 of a kind
        // starting with "T" is sorted as "4512/t" and then listed as 4512, "towarowe". Kinds with
        // no suffix are listed without a description.
        numery.push_back(numer + przyrostek);
    }
    SortStrNatural(numery, false);
    for (const std::string& n : numery) {
        const std::size_t ukosnik = n.find('/');
        if (ukosnik == std::string::npos) {
            eb->DodajPociagPIP(n, "");
            continue;
        }
        const std::string p = n.substr(ukosnik);
        const char* opis = p == "/p" ? "pasażerskie" : (p == "/t" ? "towarowe" : "służbowe");
        eb->DodajPociagPIP(n.substr(0, ukosnik), opis);
    }
}
