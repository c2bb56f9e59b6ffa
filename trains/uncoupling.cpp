// Uncoupling: a train divided at the joint in front of one of its vehicle
// groups. The front part keeps the record, the rear part becomes a new
// record at the end of the train array; both are named and share out the
// train's state.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"

namespace {

constexpr float kKmNaOs = 0.005f;
constexpr float kBrakKm = -100.0f;

// Room for the section limits ahead that the look-ahead lists for a train
// in every substep, taken when the part is made.
constexpr std::size_t MiejsceOgr = 32;

// A record with every field zero, false or empty.
TSRKSklad PustyRekord()
{
    TSRKSklad r;
    r.sprSzl = 0;
    r.gotow = 0;
    r.odj = 0.0f;
    r.km = 0.0f;
    r.stykWyjazdu = 0;
    r.probaHam = 0;
    r.tPolec = 0;
    r.tOdl = 0;
    r.parTrakcji = 0.0f;
    r.autopolstr = 0;
    return r;
}

// The text reads as a whole decimal integer other than -1.
bool LiczbaCalkowita(const std::string& s)
{
    // from_chars takes no leading plus, so it is skipped by hand. Trailing text, a lone plus or a
    // value beyond 64 bits gives false: "4512" passes, "4512 (2)" does not.
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    if (*b == '+') ++b;
    int64_t v = 0;
    const auto [koniec, blad] = std::from_chars(b, e, v);
    return blad == std::errc() && koniec == e && v != -1;
}

// FRozlaczPoc gives 2 to a part with a group of rodzaj 1 and 3 to one with rodzaj 2 alone; a part
// with neither gets 0 or 1 and counts as inactive.
bool Aktywny(const TSRKSklad& p)
{
    return p.tryb > 1;
}

}  // namespace

// Without opozn the train is divided at once. With it the call only stores a time at the coupling
// and the two names, so true then means that the uncoupling has been ordered, not that a second
// record exists.
bool TSRK::RozlaczPoc(int32_t n, int8_t i, bool opozn, const std::string& nazwa1, const std::string& nazwa2)
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return false;
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    const auto grupy = static_cast<int32_t>(p.grupy.size());
    int32_t g = i;
    // A negative i counts from the end: with five groups, -1 becomes 4 and cuts off the last one.
    if (g < 0) g += grupy;
    if (!opozn) {
        // A boundary outside 0..255 is no boundary at all.
        const auto b = static_cast<uint8_t>(g < 0 || g > 255 ? 0 : g);
        // Boundary 0 is still passed on: FRozlaczPoc refuses it, but only after it has cleared
        // tManewr.
        return FRozlaczPoc(n, b, false, false, std::string(nazwa1), std::string(nazwa2));
    }
    if (p.v != 0.0f || g < 1 || g > grupy - 1) return false;

    const auto A = static_cast<int32_t>(p.osie.size());
    // A train of 40 axles gets 18200 to 21199. The cap is reached at 188 axles whatever the draw,
    // and keeps the value within the int16_t stored in sprzegi.
    const int32_t T = BezOpozn ? 3000 : std::min(15000 + 80 * A + Random(3000), 30000);
    const auto j = static_cast<std::size_t>(g - 1);
    if (j < p.sprzegi.size()) p.sprzegi[j] = static_cast<int16_t>(T);
    p.rozlNazwa1 = nazwa1;
    p.rozlNazwa2 = nazwa2;
    // The crew's pending work waits until the vehicles are apart.
    const auto R = [this]() { return BezOpozn ? 1500 : Random(3000) + 3000; };
    if (p.tDefekt > 0) p.tDefekt = static_cast<uint16_t>(R());
    // Zero stays zero, so no new work is started, and the sign of rcount survives the new draw.
    if (p.rcount != 0) p.rcount = p.rcount > 0 ? R() : -R();
    if (p.nakazj != 0) p.nakazj = R();
    return true;
}

bool TSRK::RozlaczWBieguPoc(int32_t n, uint8_t i, bool stoi)
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return false;
    if (FSklady[static_cast<std::size_t>(n)].v == 0.0f || !PocWskmMinus(n)) return false;
    return FRozlaczPoc(n, i, stoi, true, std::string(), std::string());
}

// The front part stays at index n and the rear part takes the last index, so no other record
// moves. The order matters: the groups are divided first, tryb follows from them, names and resets
// depend on tryb, and the operations that may change the array come last.
bool TSRK::FRozlaczPoc(int32_t n, uint8_t i, bool stoi, bool rozerwanie, const std::string& Nazwa1,
                       const std::string& Nazwa2)
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return false;
    // Copies: the caller's texts may live in the record being divided.
    const std::string nazwa1 = Nazwa1;
    const std::string nazwa2 = Nazwa2;
    const auto un = static_cast<std::size_t>(n);
    {
        // p lives only in this block, because the push_back below may move the records and leave
        // it dangling.
        TSRKSklad& p = FSklady[un];
        // If vPolec is still 25 in the direction given by the sign of tManewr, manewr is set
        // before the timer is cleared. The choice of names below and the rear part's copy rely on
        // it.
        if (p.tManewr != 0 && 25.0f * static_cast<float>(p.tManewr > 0 ? 1 : -1) == p.vPolec) p.manewr = true;
        p.tManewr = 0;
        if (i == 0 || static_cast<std::size_t>(i) + 1 > p.grupy.size()) return false;
    }

    FSklady.push_back(PustyRekord());
    const auto nr = static_cast<int32_t>(FSklady.size()) - 1;
    TSRKSklad& f = FSklady[un];
    TSRKSklad& r = FSklady.back();
    const std::string stara = f.nazwa;

    std::size_t k = 0;
    // Groups of 4, 8 and 4 axles cut at i = 2 give k = 12, so axle 12 becomes axle 0 of the rear
    // part.
    for (std::size_t g = 0; g < i; ++g) k += f.grupy[g].liczbaOsi;
    k = std::min(k, f.osie.size());
    r.osie.assign(f.osie.begin() + static_cast<std::ptrdiff_t>(k), f.osie.end());
    r.grupy.assign(f.grupy.begin() + i, f.grupy.end());
    // Coupling i - 1 is the one being opened and goes to neither part. With five groups and i = 2
    // the front keeps coupling 0 and the rear takes 2 and 3.
    if (f.sprzegi.size() > i) r.sprzegi.assign(f.sprzegi.begin() + i, f.sprzegi.end());
    f.osie.resize(k);
    FZmienionoPociagi();
    f.grupy.resize(i);
    f.sprzegi.resize(std::min<std::size_t>(f.sprzegi.size(), i - 1u));

    const uint8_t tryb = (stoi || f.tryb == 1) ? 1 : 0;
    for (TSRKSklad* c : {&f, &r}) {
        c->tryb = tryb;
        if (std::any_of(c->grupy.begin(), c->grupy.end(), [](const TSRKPocGrupa& g) { return g.rodzaj == 2; })) {
            c->tryb = 3;
        }
        // Tested last, so a part with groups of both kinds ends with 2.
        if (std::any_of(c->grupy.begin(), c->grupy.end(), [](const TSRKPocGrupa& g) { return g.rodzaj == 1; })) {
            c->tryb = 2;
        }
    }
    const bool aktF = Aktywny(f);
    const bool aktR = Aktywny(r);

    // Names.
    // The first number Przedrostek + Lacznik + k + Przyrostek, k from Od
    // up, that no train carries; a long Przedrostek is cut so that the rest
    // always fits.
    const auto wolna = [this](const std::string& Przedrostek, const std::string& Lacznik, int32_t Od,
                              const std::string& Przyrostek) {
        for (int32_t c = Od;; ++c) {
            const std::string koniec = Lacznik + std::to_string(c) + Przyrostek;
            const std::size_t miejsce = KPocTekstMax > koniec.size() ? KPocTekstMax - koniec.size() : 0;
            const std::string s = Przedrostek.substr(0, miejsce) + koniec;
            if (!IstniejePoc(s)) return s;
        }
    };
    const auto dozwolona = [&](const std::string& s) { return !IstniejePoc(s) || SameTextPL(s, stara); };
    // The given names are used both or not at all: if one is empty, equals the other or is carried
    // by another train, both parts are named automatically.
    if (!nazwa1.empty() && !nazwa2.empty() && !SameTextPL(nazwa1, nazwa2) && dozwolona(nazwa1) &&
        dozwolona(nazwa2)) {
        f.nazwa = PocTekst64(nazwa1);
        r.nazwa = PocTekst64(nazwa2);
    } else if (f.v == 0.0f) {
        // An active front part keeps the old name. Giving it to the rear part as well is
        // deliberate here, since the clash is settled below.
        if (!f.manewr && (aktF || aktR)) {
            r.nazwa = stara;
        } else {
            r.nazwa = aktR ? stara : wolna("", "ODPRZĘG ", 1, "");
        }
        if (!aktF) f.nazwa = wolna("", "ODPRZĘG ", 1, "");
        // Dividing 4512 with an active front part that is not shunting makes the rear part "4512
        // (2)", or the next free number.
        if (SameTextPL(r.nazwa, f.nazwa)) r.nazwa = wolna(f.nazwa, " (", 2, ")");
    } else {
        const bool liczba = LiczbaCalkowita(stara);
        const auto sameLoki = [](const TSRKSklad& c) {
            return std::all_of(c.grupy.begin(), c.grupy.end(), [](const TSRKPocGrupa& g) { return g.rodzaj > 0; });
        };
        // One part while running; the other's activity decides.
        const auto nazwij = [&](TSRKSklad& c, bool akt, bool aktInny) {
            if (akt) {
                const std::string lok = PocTekst64("LOK OD " + stara);
                // If 4512 loses its wagons while running, an engine-only part becomes "LOK OD
                // 4512" and the inactive one "WAGONY OD 4512". Two active parts, or an old name
                // that is no number, get numbered names instead.
                c.nazwa = (!aktInny && sameLoki(c) && liczba && !IstniejePoc(lok)) ? lok : wolna("", "MANEWR ", 1, "");
            } else {
                const std::string wag = PocTekst64("WAGONY OD " + stara);
                c.nazwa = (aktInny && liczba && !IstniejePoc(wag)) ? wag : wolna("", "WAGONY ", 1, "");
            }
        };
        nazwij(f, aktF, aktR);
        nazwij(r, aktR, aktF);
    }

    // What the rear part shares with the front.
    r.v = f.v;
    r.vmsz = f.vmsz;
    r.jnr = f.jnr;
    r.ddw4 = f.ddw4;
    r.ddw5 = f.ddw5;
    r.vZad = f.vZad;
    r.vPolec = f.vPolec;
    r.vOstatnia = f.vOstatnia;
    r.tPolec = f.tPolec;
    r.manewr = f.manewr;
    r.hamuj = f.hamuj;
    r.maskaPrzejazdow = f.maskaPrzejazdow;
    r.stopr = f.stopr;
    r.kmKier = f.kmKier;
    r.gotow = f.gotow;
    r.tWstrzym = f.tWstrzym;
    r.mstopT = f.mstopT;
    r.mstopP = f.mstopP;
    r.pstopT = f.pstopT;
    r.pstopP = f.pstopP;
    r.zaj20 = f.zaj20;
    r.zaj30 = f.zaj30;
    r.zaj30Zatrz = f.zaj30Zatrz;
    r.wskm = f.wskm;
    r.wskk = f.wskk;
    r.aktywnosc = f.aktywnosc;
    r.RozO = f.RozO;
    if (f.v == 0.0f) {
        // The part behind the direction of the orders does not follow them.
        if (f.vZad > 0.0f) r.vZad = 0.0f;
        if (f.vZad < 0.0f) f.vZad = 0.0f;
        // Both parts hold the same order by now, so one copy must go. An order of 40 stays with
        // the front part and the rear gets 0 and tPolec -1; an order of -40 stays with the rear
        // part.
        if (f.vPolec > 0.0f) {
            r.vPolec = 0.0f;
            r.tPolec = -1;
        }
        if (f.vPolec < 0.0f) {
            f.vPolec = 0.0f;
            f.tPolec = -1;
        }
    }

    const float dKm = static_cast<float>(k) * kKmNaOs;
    // With 40 axles in front the rear part lies 0.2 km further on, or back if kmKier is false:
    // from 12.0 to 12.2 or 11.8. kBrakKm is passed on unshifted, as it is recognised by exact
    // equality.
    r.km = f.km == kBrakKm ? kBrakKm : (f.kmKier ? f.km + dKm : f.km - dKm);

    r.kier = 0;
    r.sprSzl = -1;
    r.tManewr = 0;
    r.semObs.clear();
    r.semCiemny.clear();
    r.tWygasl = 0;
    r.tW5 = 0;
    r.tZglosRadio = 0;
    r.tPotwRadio = 0;
    r.confr = 0;
    r.tKoniecSieci = 0;
    r.tZglosWykol = 0;
    r.tDefekt = 0;
    r.tRadioStop = 0;
    r.tPloz = 0;
    r.radioW5Flaga = false;
    r.tekstPowt.clear();
    r.docisk = false;
    r.odrzut = false;
    r.minS1.clear();
    r.minS1Przod = false;
    r.minS1Tyl = false;
    r.szMiniety = false;
    r.minW4 = false;
    r.minsbl = false;
    r.flagaRuchu = false;
    r.tPostoj = 0;
    r.stykWyjazdu = -1;
    r.korektaDrogi = 0.0f;
    r.aacc = 0.0f;
    r.aOpor = 0.0f;
    r.aBiez = 0.0f;
    r.tWprNumer = 0;
    r.powodStop.clear();
    r.tekstOgr.clear();
    r.odlPowodu = 0.0f;
    r.vogr.clear();
    // Reserved after the record is in the array, where r will be used from now on.
    r.vogr.reserve(MiejsceOgr);

    for (TSRKSklad* c : {&f, &r}) {
        c->idw4 = "none";
        c->semwyj = "none";
        c->RozS.clear();
        c->RozSOczek.clear();
        c->rcount = 0;
        c->nakazj = 0;
        c->dykt = 0;
        c->tSz = 0;
        c->tOdl = -1;
        c->vOdl = 0.0f;
        c->vOdlWar = 0.0f;
        c->postoj.clear();
        c->sz20 = false;
        c->licznikUspok = 20;
        c->probaHam = 0;
        c->tPoPolaczeniu = static_cast<uint16_t>(Random(7000) + 8000);
        c->radioW5 = false;
        c->autopol = 0;
        c->autopolstr = -1;
        c->autopolnp.clear();
        c->autopolnn.clear();
        // These may be the very texts the caller passed in, which is why the names were copied at
        // the start.
        c->rozlNazwa1.clear();
        c->rozlNazwa2.clear();
        c->ignorujStoj = false;
    }

    // The rear part takes this over only when it alone is active. It must be read before the loop
    // below, which clears the front part's flag in just that case.
    r.minW5 = f.minW5 && aktR && !aktF;
    for (const auto& [c, akt] : {std::pair<TSRKSklad*, bool>{&f, aktF}, {&r, aktR}}) {
        if (akt) continue;
        c->minS1.clear();
        c->minW5 = false;
        c->vZad = 0.0f;
        c->vPolec = 0.0f;
        c->RozS.clear();
        c->RozSOczek.clear();
        c->RozO.clear();
    }

    r.STOP = false;
    if (!aktF) f.STOP = false;

    for (TSRKSklad* c : {&f, &r}) {
        // Worked out anew for each part, so only a part that holds an axle with Rodzaj 0 counts as
        // derailed.
        c->wykolejony = std::any_of(c->osie.begin(), c->osie.end(), [](const TSRKOs& os) { return os.Rodzaj == 0; });
    }

    const float v = f.v;
    std::vector<int32_t> zatrzymaj;
    if (rozerwanie && v != 0.0f) {
        // The leading part gets 1 in both directions. The trailing part gets 2 when it is the rear
        // one and 3 when it is the front one.
        if (v > 0.0f) {
            f.rozerwany = 1;
            r.rozerwany = 2;
        } else {
            f.rozerwany = 3;
            r.rozerwany = 1;
        }
        if (stoi) {
            if (PocWskmMinus(n)) zatrzymaj.push_back(n);
            if (PocWskmMinus(nr)) zatrzymaj.push_back(nr);
        }
    } else {
        f.rozerwany = 0;
        r.rozerwany = 0;
    }
    // From here on the operations called may change the array: records are
    // reached by index only.
    for (const int32_t c : zatrzymaj) ZatrzymajPoc(c, false);

    FParametryPoc(nr);
    FParametryPoc(n);
    for (const int32_t c : {n, nr}) {
        // An earlier call may have shortened the array, so the index is checked again, and the
        // record is looked up afresh for each axle.
        if (c >= static_cast<int32_t>(FSklady.size())) continue;
        if (FSklady[static_cast<std::size_t>(c)].tryb != 0) continue;
        for (std::size_t j = 0; j < FSklady[static_cast<std::size_t>(c)].osie.size(); ++j) {
            FRuchOsi(FSklady[static_cast<std::size_t>(c)].osie[j], c, static_cast<int32_t>(j), 0, 0.0f, false,
                     true, false);
        }
    }

    FOdswiezItPoc(n, false);
    FOdswiezItPoc(nr, false);
    // The old name is handed over separately, because record n may already carry a new one.
    if (OnPocRozlaczono) OnPocRozlaczono(this, n, stara, n, nr);
    if (OnPocZmiana) OnPocZmiana(this, n);
    if (OnPocZmiana) OnPocZmiana(this, nr);
    return true;
}
