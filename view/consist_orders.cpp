#include "view/consist_orders.h"

#include <algorithm>
#include <cmath>

#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"

namespace {

// The consist a record names: by number when nr is -1, else index nr when
// the consist there bears exactly the non-empty number nazwa. -1 when none;
// err then says why (it starts as the routine's unknown-error text).
int32_t ZnajdzSklad(TSRK& model, int32_t nr, const std::string& nazwa, const std::string& procedura,
                    std::string& err)
{
    err = procedura + ": Nieznany błąd.";
    if (nr == -1) return model.NrPoc(nazwa, false);
    // An index out of range, or one whose number is gone, never matches.
    if (nr < 0 || nr >= model.LiczbaPoc() || nazwa.empty() || model.NazwaPoc(nr) != nazwa) {
        err = procedura + ": Niezgodna nazwa składu.";
        return -1;
    }
    return nr;
}

// A number typed into the order: "," or "." as separator, finite also as a
// 4-byte real (what the station model keeps).
bool LiczbaSkonczona(const std::string& tekst, double& wartosc)
{
    if (!IsFloat(tekst)) return false;
    wartosc = StrToFloatAny(tekst, 0.0);
    return std::isfinite(static_cast<float>(wartosc));
}

// Runs of spaces become one, "- " becomes "-", no spaces at the ends.
std::string UporzadkujOgraniczenie(const std::string& linia)
{
    std::string w;
    for (const char c : linia) {
        if (c == ' ' && !w.empty() && (w.back() == ' ' || w.back() == '-')) continue;
        w += c;
    }
    return TrimSpaces(w);
}

std::string Ograniczenie(std::string od, std::string doo, const std::string& vm, bool czolo)
{
    if (doo.empty()) doo = od;
    if (od.empty()) od = doo;
    double a = 0.0;
    double b = 0.0;
    double v = 0.0;
    if (!LiczbaSkonczona(od, a) || !LiczbaSkonczona(doo, b) || !LiczbaSkonczona(vm, v) || !(v > 0.0)) return {};
    return UporzadkujOgraniczenie(od + " " + doo + (czolo ? " -" : " ") + vm);
}

// Minutes that a consist stands on the line: up to the return time godz
// (measured from the clock's time of day, a day later when already past)
// less 40 to 59 minutes, yet at least 5 to 9; without a time 10 to 19.
float CzasPostoju(const TSRK& model, const std::string& godz)
{
    const double powrot = ParseDayTime(godz, -1.0);
    if (powrot < 0.0 || !std::isfinite(powrot)) return static_cast<float>(Random(10) + 10);
    const double czas = model.Czas();
    double d = powrot - (czas - std::floor(czas));
    while (d < 0.0) d += 1.0;
    double minuty = d * 1440.0 - (Random(20) + 40);
    const double najmniej = Random(5) + 5;
    if (minuty < najmniej) minuty = najmniej;
    // A return time beyond any sensible day keeps a finite stop.
    return static_cast<float>(std::min(minuty, 1.0e7));
}

}  // namespace

bool PSTPPolecenie(TSRK& model, const TPSTPParamPol& param, std::string& err)
{
    const int32_t n = ZnajdzSklad(model, param.nr, param.nazwa, "PSTPPolecenie", err);
    if (n < 0) return false;

    const bool stoi = model.PredkoscPoc(n) == 0.0f;
    switch (param.polecenie) {
    case 0: {
        // The station model takes the group as a (signed) byte.
        const int32_t grupy = model.LiczbaGrupPoc(n);
        if (param.grupa < 1 || param.grupa > grupy - 1 || param.grupa > 127) {
            err = "PSTPPolecenie: Niepoprawne parametry polecenia.";
            return false;
        }
        if (stoi) {
            model.RozlaczPoc(n, static_cast<int8_t>(param.grupa), true, "", "");
        } else if (param.tekst == "R") {
            model.RozlaczWBieguPoc(n, static_cast<uint8_t>(param.grupa), true);
        } else {
            err = "Skład porusza się, nie rozłączono.";
            return false;
        }
        break;
    }
    case 1:
        model.UstawAutoPolPoc(n, 120000, -1, "", "");
        break;
    case 2:
        model.DefektPoc(n, true);
        break;
    case 3:
        model.DefektPoc(n, false);
        break;
    case 4:
        model.UstawFlagePoc(n, true);
        break;
    case 5:
        model.UstawSemWyjPoc(n, "", "", -1.0f);
        break;
    case 6:
        model.FAktualizujItPoc(n, -1);
        break;
    case 7:
        model.UsunPoc(n);
        break;
    case 8:
        model.UstawStopPoc(n, true);
        break;
    case 9:
        model.UstawStopPoc(n, false);
        break;
    case 10:
    case 11: {
        const float v = std::max(std::fabs(model.VZadanaPoc(n)), 40.0f);
        model.RuszPoc(n, false, param.polecenie == 10 ? v : -v, false);
        break;
    }
    case 12:
        model.ManewrPoc(n, false, 25.0f);
        break;
    case 13:
        model.ManewrPoc(n, false, -25.0f);
        break;
    case 14:
        model.ManewrZwolnij(n, false);
        break;
    case 15:
        model.ZatrzymajPoc(n, false);
        break;
    case 20:
        model.ManewrZaS1(n, param.tekst, false);
        break;
    case 21:
        model.ManewrZaW5(n, "", false);
        break;
    case 23:
        model.OdwolajPoleceniaPoc(n, false);
        model.UstawFlagePoc(n, false);
        model.UstawAutoPolPoc(n, 0, -1, "", "");
        break;
    case 30:
        // A blank name names no consist.
        if (IsBlankText(param.tekst)) {
            err = "Nie wprowadzono nazwy składu.";
            return false;
        }
        if (model.IstniejePoc(param.tekst) && model.NrPoc(param.tekst, true) != n) {
            err = "Nazwa " + param.tekst + " jest już zajęta.";
            return false;
        }
        model.UstawNazwePoc(n, param.tekst);
        break;
    default:
        err = "PSTPPolecenie: Niepoprawne parametry polecenia.";
        return false;
    }
    err.clear();
    return true;
}

TOUArrayOfString PSTPOgraniczenia(const TPSTPParamRoz& param)
{
    TOUArrayOfString lista;
    for (const std::string& l : {Ograniczenie(param.od1, param.do1, param.vm1, param.czolo1),
                                 Ograniczenie(param.od2, param.do2, param.vm2, param.czolo2),
                                 Ograniczenie(param.od3, param.do3, param.vm3, param.czolo3)}) {
        if (!l.empty()) lista.push_back(l);
    }
    return lista;
}

bool PSTPRozkaz(TSRK& model, const TPSTPParamRoz& param, std::string& err)
{
    const int32_t n = ZnajdzSklad(model, param.nr, param.nazwa, "PSTPRozkaz", err);
    if (n < 0) return false;

    const TOUArrayOfString ograniczenia = PSTPOgraniczenia(param);
    if (param.sem || param.unSBL || param.jntzStc || param.jntzSzl || !ograniczenia.empty()) {
        int32_t numer = 0;
        std::string maszynista;
        // Onto an occupied station track is the entry flag, onto an
        // occupied line track the exit flag; without "this order alone" the
        // driver waits for the hand signal to start.
        model.RozkazSPoc(n, param.sem ? param.semTekst : std::string(), param.unSBL, false, !param.poOtrzRoz,
                         param.jntzStc, param.jntzSzl, ograniczenia, "", false, numer, maszynista);
    }
    if (param.manZaW5) model.ManewrZaW5(n, param.manZaW5Km, false);

    const float minuty = CzasPostoju(model, param.godz);
    double km = 0.0;
    if (!LiczbaSkonczona(param.km, km)) km = 0.0;
    if (param.doKm) model.DodajPostojPoc(n, true, static_cast<float>(km), minuty, false);
    if (param.postoj) model.DodajPostojPoc(n, false, static_cast<float>(km), minuty, false);
    err.clear();
    return true;
}

void TFormPSTRozkaz::ZmianaSem(const std::string& tekst)
{
    Dane.semTekst = tekst;
    Dane.sem = !tekst.empty();
}

TPSTPParamRoz TFormPSTRozkaz::Param() const
{
    TPSTPParamRoz p = Dane;
    p.nr = -1;
    return p;
}

void TFormPSTRozkaz::Wykonaj(TSRK& model, int32_t nr) const
{
    if (!Potwierdzony) return;
    TPSTPParamRoz p = Param();
    p.nr = nr;
    std::string err;
    PSTPRozkaz(model, p, err);
}
