// The status report of one train for the situation view's list of trains
// and its information panel.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "core/utils.h"
#include "station/srk.h"

namespace {

// How far the report looks for the signals around the train, metres.
constexpr float ZasiegSygnalow = 3000.0f;

// Look-ahead items that are no signals the report could name.
bool PomijanyWpis(const TSRKRekordSyg& w)
{
    static const std::array<const char*, 8> pomijane = {"ENDTR", "WK", "TRN", "TRNA", "wD1", "wW4", "wW5", "WE4"};
    // Entries without a text or with code -1 are passed over before the names are compared. The
    // names must match in full: "WK" is skipped, "WK1" would not be.
    if (w.Wartosc.empty() || w.Kod == -1) return true;
    return std::any_of(pomijane.begin(), pomijane.end(), [&w](const char* p) { return w.Wartosc == p; });
}

// The value text of the nearest item that names a signal; the first wins
// a tie.
std::string NajblizszySygnal(const TSRKTablRekordSyg& lista)
{
    const TSRKRekordSyg* najblizszy = nullptr;
    for (const TSRKRekordSyg& w : lista) {
        if (PomijanyWpis(w)) continue;
        if (najblizszy == nullptr || w.Odl < najblizszy->Odl) najblizszy = &w;
    }
    return najblizszy != nullptr ? najblizszy->Wartosc : std::string();
}

// A kilometre in general format, from the shortest decimal form of the
// single-precision value (so 12.3 reads 12.3, not its binary neighbour).
std::string KmOgolnie(float km)
{
    std::array<char, 64> bufor{};
    const auto [koniec, blad] = std::to_chars(bufor.data(), bufor.data() + bufor.size(), km);
    // The plain widening is the fallback if the conversion to text fails; it would turn 12.3 into
    // about 12.30000019.
    double d = km;
    if (blad == std::errc()) std::from_chars(bufor.data(), koniec, d);
    return FloatToStrPt(-1, d);
}

void Dodaj(std::string& uwagi, const std::string& uwaga)
{
    if (!uwagi.empty()) uwagi += ", ";
    uwagi += uwaga;
}

std::string Uwagi(const TSRKSklad& p)
{
    std::string uwagi;
    if (p.ignorujStoj) Dodaj(uwagi, "zignoruj \"Stój\"");
    if (p.autopol != 0) Dodaj(uwagi, "połącz");
    // A lone comma counts as an empty list, so it produces no remark.
    if ((!p.RozS.empty() && p.RozS != ",") || (!p.RozSOczek.empty() && p.RozSOczek != ",")) {
        // The lists are joined without a separator: "A,B," and "SBL," become "A,B,SBL,", which
        // reads as A, B and SBL. The empty piece after the last comma is dropped below.
        const std::string wszystkie = p.RozS + p.RozSOczek;
        std::string lista;
        bool sbl = false;
        std::size_t poczatek = 0;
        for (;;) {
            const std::size_t przecinek = wszystkie.find(',', poczatek);
            const std::string pozycja = wszystkie.substr(
                poczatek, przecinek == std::string::npos ? std::string::npos : przecinek - poczatek);
            // SBL is not listed among the signals; it yields one remark of its own, however often
            // it occurs.
            if (pozycja == "SBL") {
                sbl = true;
            } else if (!pozycja.empty()) {
                if (!lista.empty()) lista += ", ";
                lista += pozycja;
            }
            // Tested after the piece is handled, so that a last entry without a closing comma
            // still counts.
            if (przecinek == std::string::npos) break;
            poczatek = przecinek + 1;
        }
        if (!lista.empty()) Dodaj(uwagi, "roz. \"S\" na " + lista);
        if (sbl) Dodaj(uwagi, "sem. sbl nieważne");
    }
    if (!p.minS1.empty()) Dodaj(uwagi, "manewr za " + p.minS1);
    if (p.minW5) Dodaj(uwagi, "manewr za wsk. W5");
    for (const TSRKPostoj& s : p.postoj) Dodaj(uwagi, "postój w km. " + FloatToStrPt(3, s.kmPostoju));
    if (!p.RozO.empty()) {
        std::string lista;
        for (const TSRKRozO& r : p.RozO) {
            if (!lista.empty()) lista += ", ";
            // Equal ends describe a single point, so one kilometre is given instead of a range.
            if (r.kmDo == r.kmOd) {
                lista += "w km " + FloatToStrPt(3, r.kmOd);
            } else {
                lista += "od km " + FloatToStrPt(3, r.kmOd) + " do km " + KmOgolnie(r.kmDo);
            }
            lista += " Vmax=" + std::to_string(static_cast<int64_t>(std::nearbyint(std::fabs(r.vOgr))));
        }
        Dodaj(uwagi, "roz. \"O\": " + lista);
    }
    if (p.zaj20 || p.zaj30) Dodaj(uwagi, "jazda na tor zaj.");
    return uwagi;
}

// The order is the ranking: the first state that holds hides the rest, so a derailed train with
// STOP set reads "wykolejony". A defect counts on groups of kind above 0, not on wagons.
std::string Stan(const TSRKSklad& p)
{
    if (p.wykolejony) return "wykolejony";
    if (p.rozerwany != 0) return "rozerwany";
    if (p.STOP) return "STOP";
    for (const TSRKPocGrupa& g : p.grupy) {
        if (g.rodzaj > 0 && g.opis.find("(zdefekt.)") != std::string::npos) return "defekt";
    }
    // Must precede the next test, which would take shunting trains as well. A wskm from -1000 to
    // 1000 falls through to "pociąg".
    if (p.tryb > 1 && p.aktywnosc > 9000 && p.wskm > 1000) return "manewr";
    if (p.tryb > 1 && p.aktywnosc > 9000) return "pociąg";
    if (p.tryb > 1) return "nieaktywny";
    return "wagony";
}

std::string Ruch(const TSRKSklad& p)
{
    // A coupling's sign tells what is under way: above 0 uncoupling, below 0 coupling, 0 neither.
    // If both occur in one train, uncoupling is reported.
    if (std::any_of(p.sprzegi.begin(), p.sprzegi.end(), [](int16_t s) { return s > 0; })) return "rozłączanie...";
    if (std::any_of(p.sprzegi.begin(), p.sprzegi.end(), [](int16_t s) { return s < 0; })) return "łączenie...";
    if (std::abs(static_cast<int32_t>(p.wskk)) <= 1000) return "zmiana kierunku...";
    // Must come before the comparison with vZad, or a standing train with a set speed of 0 would
    // read "jazda".
    if (p.v == 0.0f) return "postój";
    if (p.vZad == p.v) return "jazda";
    const float v = std::fabs(p.v);
    const float vZad = std::fabs(p.vZad);
    if (v < vZad && p.tryb > 1) return "rozruch";
    if (v < vZad) return "przyspieszanie";
    if (v > vZad) return "hamowanie";
    // Reached when the speeds are equal in size but opposite in sign, such as v = 20 and vZad =
    // -20.
    return std::string();
}

}  // namespace

void TSRK::InfoPoc(int32_t n, bool skrot, TSRKPocInfo& info)
{
    // An unknown train or one without axles leaves this default report; nr is filled in after both
    // checks have passed.
    info = TSRKPocInfo{};
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    if (FSklady[static_cast<std::size_t>(n)].osie.empty()) return;
    info.nr = n;

    // The look-ahead may touch the train array's records; the report works
    // on its own copy of the record.
    const TSRKSklad p = FSklady[static_cast<std::size_t>(n)];
    // Below 0 the last axle leads. Front and rear sections, signals, position and course all
    // follow this flag, so they must keep using the same one.
    const bool odTylu = p.wskk < 0;
    const TSRKOs& czolo = odTylu ? p.osie.back() : p.osie.front();

    info.nazwa = p.nazwa;
    for (const TSRKPocGrupa& g : p.grupy) {
        if (g.rodzaj == 0) continue;
        std::string opis;
        FOpisRelacji(g.opis, true, opis);
        if (!info.trakcja.empty()) info.trakcja += "+";
        info.trakcja += opis;
    }
    if (info.trakcja.empty()) info.trakcja = "-";
    info.stan = Stan(p);
    if (!skrot) info.ruch = Ruch(p);

    // Sections under the train.
    auto nazwaIt = [this](const TSRKOs& o) {
        const int32_t it = FItOsi(o);
        // An axle that stands in no section gives an empty name, which the loop over the middle
        // axles skips.
        return it >= 0 ? FIt[static_cast<std::size_t>(it)]->Nazwa : std::string();
    };
    const std::string pierwsza = nazwaIt(p.osie.front());
    const std::string ostatnia = nazwaIt(p.osie.back());
    info.sekcjaCzolo = odTylu ? ostatnia : pierwsza;
    info.sekcjaKoniec = odTylu ? pierwsza : ostatnia;
    std::vector<std::string> srodek;
    // The end axles are left out, and writing the bound as i + 1 keeps a train of one axle out of
    // the loop. Each section appears once, in order from the first axle, even when the last axle
    // leads.
    for (std::size_t i = 1; i + 1 < p.osie.size(); ++i) {
        const std::string s = nazwaIt(p.osie[i]);
        if (s.empty() || s == pierwsza || s == ostatnia) continue;
        if (std::find(srodek.begin(), srodek.end(), s) != srodek.end()) continue;
        if (!info.sekcjeSrodek.empty()) info.sekcjeSrodek += ",";
        info.sekcjeSrodek += s;
        srodek.push_back(s);
    }

    if (!skrot && p.tryb > 1) info.uwagi = Uwagi(p);
    // -1 means no departure time. Otherwise odj is a fraction of a day, brought to a whole minute
    // before formatting: 0.5 gives 720 minutes, which is 12:00.
    if (p.odj != -1.0f) {
        const double minuty = std::nearbyint(static_cast<double>(p.odj) * 1440.0);
        info.odjazd = TimeToHM(minuty / 1440.0);
    }
    info.powod = p.powodStop;
    info.ograniczenie = p.tekstOgr;

    // The nearest signal ahead of each end of the train.
    TSRKTablRekordSyg lista;
    const TSRKOs& a = p.osie.front();
    FCoPrzed(lista, a.Rodzaj, 0.0f, ZasiegSygnalow, a.T, static_cast<uint16_t>(a.Nr), a.Odwr, false, false, false,
             false, n, false);
    const std::string przodPierwszej = NajblizszySygnal(lista);
    // Emptied so that no item found ahead of the first axle can compete as the nearest one at the
    // other end; the first result is already held as a text of its own.
    lista.clear();
    const TSRKOs& b = p.osie.back();
    // The direction is reversed against the axle's own, so that this search runs away from the
    // train at its last axle, as the first one does at the first axle.
    FCoPrzed(lista, b.Rodzaj, 0.0f, ZasiegSygnalow, b.T, static_cast<uint16_t>(b.Nr), !b.Odwr, false, false, false,
             false, n, false);
    const std::string przodOstatniej = NajblizszySygnal(lista);
    info.semPrzod = odTylu ? przodOstatniej : przodPierwszej;
    info.semTyl = odTylu ? przodPierwszej : przodOstatniej;

    info.odlPowodu = p.odlPowodu;
    info.x = static_cast<float>(czolo.x);
    info.y = static_cast<float>(czolo.y);
    // When the last axle leads, the train faces against that axle's course, hence the half turn.
    // The sum is not brought back into one full circle.
    info.kursCzola = static_cast<float>(odTylu ? czolo.kurs + std::numbers::pi : czolo.kurs);
    info.km = p.km;
    int32_t osie = 0;
    for (const TSRKPocGrupa& g : p.grupy) osie += g.liczbaOsi;
    // Taken from the groups' axle counts at 5 m each, not from the axle positions: groups of 4 and
    // 6 axles give 50 m.
    info.dlugosc = 5.0f * static_cast<float>(osie);
    info.v = std::fabs(p.v);
    if (!skrot) {
        info.vmax = p.Vm;
        info.masa = p.masaE + p.masaS + p.masaW;
        info.moc = p.mocE + p.mocS;
        const float znak = p.v > 0.0f ? 1.0f : (p.v < 0.0f ? -1.0f : 0.0f);
        // Multiplying by the direction makes a gain in speed positive either way: v = -20 with
        // aBiez = -0.3 gives 0.3. A standing train shows 0.
        info.przysp = p.aBiez * znak;
        // The set speed is capped by the train's own limit: Vm = 80 with vZad = -100 gives 80. A
        // standing train shows 0, whatever speed is set.
        info.vDoz = p.v != 0.0f ? std::min(p.Vm, std::fabs(p.vZad)) : 0.0f;
    }
}
