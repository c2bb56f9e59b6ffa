// The train supervision by the timetable: every 10 s of simulated time a
// pass over the station model's trains tells the dispatcher what the
// timetable's remarks ask for, renumbers, uncouples and couples trains as
// the timetable orders, reports trains standing after their departure or
// at a home signal and follows each train's stay at the station; every step
// the couplings armed after an uncoupling and the stay reports count down.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/state_stream.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "shell/main_window.h"

namespace {

constexpr int32_t kNadzorOkres = 10000;
constexpr int32_t kDobaPolowa = 43200000;
constexpr int32_t kRaportPostoju = 300000;
constexpr uint8_t kRaportOpoznienia = 70;

// Pascal's Frac: the fraction with the sign of its argument.
double CzescUlamkowa(double x) { return x - std::trunc(x); }

// The coupling end of a timetable text as the station model takes it.
int32_t StronaPolaczenia(const std::string& Tekst, bool Odwrocony) {
    int32_t s = Tekst == "0" ? -1 : (Tekst == "-1" ? 0 : 1);
    if (Odwrocony && s >= 0) s = 1 - s;
    return s;
}

bool JestLiczba(const std::string& Tekst) {
    int32_t v = 0;
    return TryStrToInt(Tekst, v);
}

// The label without up to two trailing digits.
std::string BezCyfrNaKoncu(std::string Etykieta) {
    for (int i = 0; i < 2 && !Etykieta.empty() && Etykieta.back() >= '0' && Etykieta.back() <= '9'; ++i)
        Etykieta.pop_back();
    return Etykieta;
}

// What one pass needs of one train.
struct TNadzorPoc {
    int32_t n = -1;
    std::string Nazwa;
    std::string Obszar;
    bool WStacji = false;
    bool WLadunku = false;
    bool Stoi = false;
    double X = 0.0;
    double Y = 0.0;
    int32_t Trasa = -1;
    int32_t Punkt = -1;
    bool Ostatni = false;
};

// The texts of the supervision: a train event to the server in the network
// mode, an information box otherwise.
void Dyspozytor(TOknoGlowne& O, const char* Kategoria, const std::string& Tekst) {
    if (O.TrybSieciowy)
        O.KomunikatPociagu(Kategoria, Tekst);
    else
        O.KomunikatInfo(Tekst);
}

bool KomunikatNadzoru(TOknoGlowne& O, const TNadzorPoc& P) {
    std::string v;
    O.AtrybutDnia(P.Trasa, P.Punkt, v, "komunikat");
    if (v.empty()) return false;
    if (v == "gotowman") {
        v = O.TrybSieciowy ? P.Nazwa + " czeka na manewry"
                           : "Skład " + P.Nazwa +
                                 " oczekuje na wykonanie manewrów.\r\n\r\nUwaga: wymagane ręczne łączenie/rozłączanie "
                                 "taboru (zgodnie z uwagami do rozkładu jazdy).";
    }
    Dyspozytor(O, "I", v);
    return true;
}

// "autozn": false when the point has none. W biegu: the train left the
// station without stopping (case B); NowaNazwa is set then on a renaming.
bool AutomatycznaZmianaNumeru(TOknoGlowne& O, const TNadzorPoc& P, bool WBiegu, bool& NowaNazwa) {
    std::string v;
    O.AtrybutDnia(P.Trasa, P.Punkt, v, "autozn");
    if (v.empty()) return false;
    if (v == "o" && P.Ostatni) {
        const int32_t nastepny = O.FMRJ->NastepnyWObiegu(P.Trasa);
        if (nastepny >= 0) v = O.FMRJ->NumerTrasy(nastepny);
    } else if (v == "n") {
        v = O.FMRJ->AtrPunktu(P.Trasa, P.Punkt, "numer", false);
    }
    if (v.empty() || v == "o" || v == "n" || O.FSRK->IstniejePoc(v)) return true;
    if (P.Ostatni) {
        const std::string stary = O.FSRK->NazwaPoc(P.n);
        const std::string tekst = JestLiczba(stary) && JestLiczba(v)
                                      ? stary + " zmienił numer na " + v + (WBiegu ? " w biegu" : "")
                                      : stary + " zmienił nazwę na " + v;
        Dyspozytor(O, "I", tekst);
    }
    O.FSRK->UstawNazwePoc(P.n, v);
    if (WBiegu) NowaNazwa = true;
    return true;
}

// The train runs with its last group first: wagons first and a traction
// unit last, or traction units at both ends and a backward set speed.
bool Odwrocony(const TSRK& S, int32_t n) {
    const int32_t grupy = S.LiczbaGrupPoc(n);
    if (grupy < 1) return false;
    TSRKPocGrupa pierwsza, ostatnia;
    S.GrupaPoc(n, 0, false, pierwsza);
    S.GrupaPoc(n, grupy - 1, false, ostatnia);
    const bool napedPierwsza = pierwsza.rodzaj == 1 || pierwsza.rodzaj == 2;
    const bool napedOstatnia = ostatnia.rodzaj == 1 || ostatnia.rodzaj == 2;
    return (!napedPierwsza && napedOstatnia) || (napedPierwsza && napedOstatnia && S.VZadanaPoc(n) < 0.0f);
}

// The stop of case C; true when something was done.
bool ObsluzPostoj(TOknoGlowne& O, const TNadzorPoc& P, double czas) {
    const TMRJTrPunkt punkt = O.FMRJ->Punkt(P.Trasa, P.Punkt);
    const double T = P.Ostatni ? punkt.Prz : punkt.Odj;
    bool spozniony = false;
    for (const int k : {0, 1, -1}) {
        const double f = CzescUlamkowa(T + k);
        const double c = CzescUlamkowa(czas);
        if (f + 1.0 / 2880 < c && c < f + 0.5) spozniony = true;
    }
    bool zrobiono = KomunikatNadzoru(O, P);
    bool nowa = false;
    if (AutomatycznaZmianaNumeru(O, P, false, nowa)) return zrobiono;
    TSRK& S = *O.FSRK;
    std::string rozl, rozlLad, pol;
    O.AtrybutDnia(P.Trasa, P.Punkt, rozl, "autorozl");
    O.AtrybutDnia(P.Trasa, P.Punkt, rozlLad, "autorozllad");
    O.AtrybutDnia(P.Trasa, P.Punkt, pol, "autopol");
    if (S.LiczbaGrupPoc(P.n) > 1 && (!rozl.empty() || !rozlLad.empty())) {
        const TOUArrayOfString czesci = SplitStr(P.WLadunku ? rozlLad : rozl, ";", true);
        int32_t grupy = 0;
        if (czesci.size() < 3 || !TryStrToInt(czesci[0], grupy) || grupy == 0) return zrobiono;
        const bool odwr = Odwrocony(S, P.n);
        if (odwr) grupy = -grupy;
        O.ListaPolaczen.StartStr(P.Nazwa, 60000);
        // The station model takes the joint as a short integer: a count out
        // of its range is not passed rather than wrapped.
        if (grupy >= std::numeric_limits<int8_t>::min() && grupy <= std::numeric_limits<int8_t>::max()) {
            const std::string& przod = odwr ? czesci[2] : czesci[1];
            const std::string& tyl = odwr ? czesci[1] : czesci[2];
            S.RozlaczPoc(P.n, static_cast<int8_t>(grupy), true, przod, tyl);
        }
        if (czesci.size() == 6) {
            TPolaczenieOczekujace c;
            c.Odliczanie = 40000;
            c.Strona = StronaPolaczenia(czesci[3], odwr);
            c.Nazwa = czesci[1];
            c.NazwaPartnera = czesci[4];
            c.NazwaSkladu = czesci[5];
            O.PolaczeniaOczekujace.push_back(std::move(c));
        }
        return true;
    }
    if (!pol.empty()) {
        const TOUArrayOfString czesci = SplitStr(pol, ";", true);
        if (czesci.size() != 3) return zrobiono;
        const int32_t strona = StronaPolaczenia(czesci[0], Odwrocony(S, P.n));
        Dyspozytor(O, "I", (O.TrybSieciowy ? "" : "Skład ") + P.Nazwa + " oczekuje na połączenie z " + czesci[1]);
        O.ListaPolaczen.StartStr(czesci[2], 0);
        S.UstawAutoPolPoc(P.n, -1, strona, czesci[1], czesci[2]);
        return true;
    }
    if (spozniony && !P.Ostatni) {
        if (O.TrybSieciowy) O.KomunikatPociagu("A", P.Nazwa + " stoi po godzinie odjazdu");
        zrobiono = true;
    }
    return zrobiono;
}

// Case D: a train standing in a home-signal area for three passes.
void PodSemaforem(TOknoGlowne& O, const TNadzorPoc& P) {
    const TSRK& S = *O.FSRK;
    const auto x = static_cast<float>(P.X);
    const auto y = static_cast<float>(P.Y);
    std::string etykieta;
    bool w = false;
    for (const char* nazwa : {"obszwj1", "obszwj2", "obszwj3", "obszwj4"}) w = w || S.PunktWObszarze(nazwa, x, y);
    if (!w && !S.ObszarPunktu("obszwj", etykieta, x, y)) return;
    if (w) etykieta.clear();
    const std::string klucz = P.Nazwa + ":" + etykieta;
    if (O.ListaPodSemaforem.ActiveStr(klucz)) return;
    TCzekaniePodSem* c = nullptr;
    for (auto it = O.CzekaniePodSem.rbegin(); it != O.CzekaniePodSem.rend() && c == nullptr; ++it) {
        if (SameTextPL(it->Nazwa, P.Nazwa)) c = &*it;
    }
    if (c == nullptr) {
        O.CzekaniePodSem.push_back({P.Nazwa, 0});
        c = &O.CzekaniePodSem.back();
    }
    c->Licznik = std::abs(c->Licznik) + 1;
    if (c->Licznik < 3) return;
    O.ListaPodSemaforem.StartStr(klucz, kDobaPolowa);
    if (O.TrybSieciowy) {
        const std::string e = BezCyfrNaKoncu(etykieta);
        O.KomunikatPociagu("A", P.Nazwa + " stoi pod semaforem wjazdowym" + (e.empty() ? "" : " " + e));
    }
    c->Licznik = -1;
}

// The stay of the train at its point of the station.
void SledzPostoj(TOknoGlowne& O, const TNadzorPoc& P, double czas) {
    if (P.Trasa < 0 || P.Punkt < 0 || !O.FSRK->PocWskmMinus(P.n) || O.FMRJ->LiczbaPunktow(P.Trasa) <= 1) return;
    TPostojPoc* r = nullptr;
    for (auto it = O.PostojePoc.rbegin(); it != O.PostojePoc.rend() && r == nullptr; ++it) {
        if (it->Trasa == P.Trasa && it->Punkt == P.Punkt) r = &*it;
    }
    if (r == nullptr) {
        if (!P.WStacji && !P.WLadunku) return;
        TPostojPoc p;
        p.Trasa = P.Trasa;
        p.Punkt = P.Punkt;
        if (P.Punkt > 0) {
            p.Przyjazd = czas;
            p.Zatrzymal = P.Stoi;
            if (p.Zatrzymal && P.Ostatni) p.OdliczanieRaportu = kRaportPostoju;
        }
        O.PostojePoc.push_back(p);
        return;
    }
    if (P.WStacji) {
        if (P.Stoi && P.Punkt > 0 && !r->Zatrzymal) {
            r->Przyjazd = czas;
            r->Zatrzymal = true;
            if (P.Ostatni) r->OdliczanieRaportu = kRaportPostoju;
        }
        return;
    }
    if (r->OdliczanieRaportu != 0) return;
    if (!P.Ostatni) {
        if (!r->Zatrzymal && r->Przyjazd >= 0) {
            // A train passing through: the middle of its passage.
            r->Przyjazd = (czas + r->Przyjazd) / 2;
            r->Odjazd = r->Przyjazd;
        } else {
            r->Odjazd = czas;
        }
    }
    r->OdliczanieRaportu = kRaportPostoju;
}

// A delay in whole minutes as the report gives it: the time rounded to the
// minute (kept), below 2 minutes either way none.
float OpoznienieRaportu(double& Czas, double Dzien, double Planowy) {
    Czas = std::nearbyint(Czas * 1440) / 1440;
    const auto op = static_cast<float>((Czas - Dzien - Planowy) * 1440);
    return std::fabs(op) < 2.0f ? 0.0f : op;
}

void RaportujPostoj(TOknoGlowne& O, TPostojPoc& R, double czas) {
    if (!O.FMRJ) return;
    const int32_t r = O.FMRJ->IndeksPociagu(R.Trasa, kMRJBrakDnia);
    int32_t dzien = static_cast<int32_t>(std::trunc(czas));
    if (r >= 0) {
        dzien = O.FMRJ->DzienPociagu(r);
        if (O.FMRJ->ZapisanoCzas(r, R.Punkt, false) != 0 || O.FMRJ->ZapisanoCzas(r, R.Punkt, true) != 0) return;
    }
    const TMRJTrPunkt punkt = O.FMRJ->Punkt(R.Trasa, R.Punkt);
    const bool ostatni = R.Punkt == O.FMRJ->LiczbaPunktow(R.Trasa) - 1;
    const float opPrz = R.Punkt == 0 ? 0.0f : OpoznienieRaportu(R.Przyjazd, dzien, punkt.Prz);
    const float opOdj = ostatni ? 0.0f : OpoznienieRaportu(R.Odjazd, dzien, punkt.Odj);
    if (!O.TrybSieciowy) return;
    TOUArrayOfByte k;
    int32_t poz = 0;
    BufWriteByte(k, kRaportOpoznienia, poz);
    BufWriteStr(k, O.FMRJ->NazwaPunktu(R.Trasa, R.Punkt), poz);
    BufWriteStr(k, O.FMRJ->NumerTrasy(R.Trasa), poz);
    BufWriteInt(k, dzien, poz);
    BufWriteSingle(k, opPrz, poz);
    BufWriteSingle(k, opOdj, poz);
    BufWriteBool(k, false, poz);
    BufWriteBool(k, true, poz);
    O.WyslijKomunikat(k);
}

}  // namespace

std::string TOknoGlowne::ObszarStacjiPoc(int32_t n, bool* W) const {
    double x = 0.0, y = 0.0;
    FSRK->PolozeniePoc(x, y, n, 2);
    std::string obszar;
    const bool w = FSRK->ObszarPunktu("obszstc", obszar, static_cast<float>(x), static_cast<float>(y));
    if (W != nullptr) *W = w;
    return obszar;
}

void TOknoGlowne::NadzorujPociagi(int32_t dt, double czas) {
    if (!NadzorPociagow || !FSRK || ZamknietoPrzezSerwer || ZerwanoLacze) return;
    OdliczanieNadzoru = std::max(0, OdliczanieNadzoru - dt);
    if (OdliczanieNadzoru == 0) {
        for (TCzekaniePodSem& c : CzekaniePodSem) c.Licznik = -std::abs(c.Licznik);
        std::vector<std::string> obszary;
        for (int32_t i = 0; i < FSRK->LiczbaPoc(); ++i) {
            TNadzorPoc P;
            P.n = i;
            P.Nazwa = FSRK->NazwaPoc(i);
            FSRK->PolozeniePoc(P.X, P.Y, i, 2);
            const auto x = static_cast<float>(P.X);
            const auto y = static_cast<float>(P.Y);
            P.WStacji = FSRK->ObszarPunktu("obszstc", P.Obszar, x, y);
            if (P.Obszar.empty()) P.Obszar = FPost;
            obszary.push_back(P.Obszar);
            if (!FObszaryLad.empty()) {
                for (int32_t a = 0; a < static_cast<int32_t>(FObszaryLad.size()) && !P.WLadunku; ++a)
                    P.WLadunku = PunktWObszarze(a, P.X, P.Y);
            } else {
                P.WLadunku = FSRK->PunktWObszarze("obszlad", x, y);
            }
            ZnajdzPociagRJ(P.Nazwa, P.Obszar, true, P.Punkt, P.Trasa);
            P.Stoi = FSRK->PredkoscPoc(i) == 0.0f;
            P.Ostatni = P.Trasa >= 0 && P.Punkt == FMRJ->LiczbaPunktow(P.Trasa) - 1;
            SledzPostoj(*this, P, czas);
            bool nowaNazwa = false;
            const bool obsluzony = ListaObsluzonych.ActiveStr(P.Nazwa);
            if (!P.Stoi && P.WStacji && !obsluzony && !ListaRuchuWStacji.ActiveStr(P.Nazwa)) {
                ListaRuchuWStacji.StartStr(P.Nazwa, kDobaPolowa);
            } else if (!P.Stoi && !P.WStacji && !obsluzony && ListaRuchuWStacji.ActiveStr(P.Nazwa)) {
                // Left the station area without stopping.
                ListaRuchuWStacji.CancelStr(P.Nazwa);
                if (P.Punkt >= 0) {
                    const bool tekst = KomunikatNadzoru(*this, P);
                    AutomatycznaZmianaNumeru(*this, P, true, nowaNazwa);
                    if (tekst) ListaObsluzonych.StartStr(P.Nazwa, kDobaPolowa);
                }
            } else if (P.Stoi && (P.WStacji || P.WLadunku) && !obsluzony) {
                if (P.Punkt >= 0 && ObsluzPostoj(*this, P, czas)) ListaObsluzonych.StartStr(P.Nazwa, kDobaPolowa);
            } else if (P.Stoi && FSRK->PocAktywny(i)) {
                PodSemaforem(*this, P);
            }
            if (nowaNazwa) {
                ZnajdzPociagRJ(FSRK->NazwaPoc(i), P.Obszar, false, P.Punkt, P.Trasa);
                if (P.Punkt >= 0 && FMRJ->LiczbaPunktow(P.Trasa) > 1) {
                    TPostojPoc p;
                    p.Trasa = P.Trasa;
                    p.Punkt = P.Punkt;
                    PostojePoc.push_back(p);
                }
            }
        }
        for (std::size_t j = CzekaniePodSem.size(); j-- > 0;) {
            if (CzekaniePodSem[j].Licznik >= 0) continue;
            CzekaniePodSem[j] = CzekaniePodSem.back();
            CzekaniePodSem.pop_back();
        }
        OdliczanieNadzoru = kNadzorOkres;
        // The station area each train is in: a new one takes its stop data.
        for (int32_t i = 0; i < FSRK->LiczbaPoc() && i < static_cast<int32_t>(obszary.size()); ++i) {
            const std::string nazwa = FSRK->NazwaPoc(i);
            const std::string klucz = nazwa + ":" + obszary[static_cast<std::size_t>(i)];
            const bool jest = std::any_of(ObszaryPoc.begin(), ObszaryPoc.end(),
                                          [&](const std::string& k) { return SameTextPL(k, klucz); });
            if (jest) continue;
            const std::string przedrostek = nazwa + ":";
            std::erase_if(ObszaryPoc, [&](const std::string& k) {
                return k.size() >= przedrostek.size() && SameTextPL(k.substr(0, przedrostek.size()), przedrostek);
            });
            ObszaryPoc.push_back(klucz);
            UstawPostojPoc(i, obszary[static_cast<std::size_t>(i)]);
        }
    }
    // The couplings armed after an uncoupling.
    for (std::size_t j = PolaczeniaOczekujace.size(); j-- > 0;) {
        TPolaczenieOczekujace& c = PolaczeniaOczekujace[j];
        c.Odliczanie = std::max(0, c.Odliczanie - dt);
        if (c.Odliczanie > 0) continue;
        const TPolaczenieOczekujace p = c;
        PolaczeniaOczekujace.erase(PolaczeniaOczekujace.begin() + static_cast<std::ptrdiff_t>(j));
        const int32_t n = FSRK->NrPoc(p.Nazwa, false);
        if (n < 0) continue;
        ListaPolaczen.StartStr(p.NazwaSkladu, 0);
        FSRK->UstawAutoPolPoc(n, -1, p.Strona, p.NazwaPartnera, p.NazwaSkladu);
        Dyspozytor(*this, "I", (TrybSieciowy ? "" : "Skład ") + p.Nazwa + " oczekuje na połączenie z " + p.NazwaPartnera);
    }
    // The stays reported 300 s after the train left.
    for (TPostojPoc& r : PostojePoc) {
        if (r.OdliczanieRaportu <= 1) continue;
        r.OdliczanieRaportu = std::max(1, r.OdliczanieRaportu - dt);
        if (r.OdliczanieRaportu == 1) RaportujPostoj(*this, r, czas);
    }
}
