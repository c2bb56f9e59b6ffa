// The EB command interpreter: the command's words, the gate of a pending
// special command, the dispatch, the group commands, points and derailers,
// track-circuit closures, signals and the refusal alarm of a special
// command completed too early.

#include <algorithm>

#include "core/log.h"
#include "core/text_pl.h"
#include "desks/workstation/baza_eb.h"
#include "desks/workstation/baza_eb_polecenie.h"

namespace {

// The codes a special command armed on a module of that kind lets through.
bool PrzepuszczaBramka(int32_t TypModulu, const std::string& Kod)
{
    // The gate goes by module kind, not by element. With one set of points armed, ZBP for another
    // set passes here and is turned down later in FZwrotnice, because that set's own state is not
    // 1. A kind that isn't listed lets no code through until its module is disarmed.
    switch (TypModulu) {
    case MZGTypZW: return JedenZ(Kod, {"ZBP", "ZBM", "ZBO", "ZRK", "OPS"});
    case MZGTypSygn: return JedenZ(Kod, {"SZW", "SZN", "SZO", "PZA", "PZAO"});
    case MZGTypBLin: return JedenZ(Kod, {"DPO", "DKO", "DKP", "DPW", "BLA", "OPS"});
    case MZGTypPrzej: return JedenZ(Kod, {"PDI", "OPS"});
    default: return false;
    }
}

// The search resumes after the inserted text, so a replacement that contains Co is not replaced
// again. Co must not be empty, since an empty string is found at every position and the loop would
// not end.
std::string ZamienWszystkie(std::string Tekst, const std::string& Co, const std::string& Na)
{
    for (std::size_t p = Tekst.find(Co); p != std::string::npos; p = Tekst.find(Co, p + Na.size()))
        Tekst.replace(p, Co.size(), Na);
    return Tekst;
}

}  // namespace

// Wartosc is the number of the armed function, and 0 disarms. The handlers read the state back
// with a sign: 1 or 2 means the completing command is accepted, while -1 or -2 means the same
// function was armed but the completion came too early, which gives result 4.
void TMNBazEB::FUzbroj(int32_t Modul, int32_t Wartosc)
{
    if (Wartosc == 0)
        GetMZG().UstawModulSpec(Modul, 0, 0, 0);
    else
        GetMZG().UstawModulSpec(Modul, Wartosc, 30, 5);
}

// The handlers write their results through p straight into the caller's output arguments; nothing
// is copied back at the end. With Sprawdz set the same tests run and give a result, but the
// handlers skip the calls that change the interlocking, so a new branch must keep that split.
void TMNBazEB::FInterpretuj(const std::string& Polecenie, int32_t& Wynik, std::string& Kategoria,
                            std::string& Stacja, std::string& Grupa, bool Sprawdz)
{
    // Stays 0 when no handler reports anything. Otherwise 1 means something changed or, in check
    // mode, would change, 2 and 3 mean the command has no effect now, and 4 is a special command
    // completed too early.
    Wynik = 0;
    const std::string polecenie = UpperCasePL(Polecenie);
    if (!Sprawdz) Log("MNEB", "FInterpretuj: " + polecenie);
    TPolecenie p{Sprawdz, Wynik, Kategoria, Stacja, Grupa};
    p.Slowa = SplitStr(polecenie, " ", false);
    p.Kod = p.Slowa.empty() ? std::string() : p.Slowa[0];
    // For "X A B" this gives "A|B" on EB300 and "A B" elsewhere. FAlarmOdmowy raises nothing when
    // the text is empty.
    for (std::size_t i = 1; i < p.Slowa.size(); ++i)
        p.TekstElementu += (i > 1 ? (EB300 ? "|" : " ") : "") + p.Slowa[i];
    Kategoria = KategoriaPolecenZwyklych;
    Stacja.clear();
    Grupa.clear();

    // While a special command is armed anywhere on the post only the codes
    // that complete or cancel one of its kind get through.
    TMZG& m = GetMZG();
    for (int32_t i = 0; i < m.FLiczbaModulow(); ++i) {
        if (m.FStanModulSpec(i) == 0) continue;
        p.Oczekuje = true;
        // Only the code is cleared; the words stay, so the dispatch by word count still runs but
        // finds no matching code. When several modules are armed the code must pass the gate of
        // each, and once cleared it stays cleared because no list holds an empty code.
        if (!PrzepuszczaBramka(m.FTypModulu(i), p.Kod)) p.Kod.clear();
    }
    // Must run before the dispatch, since FGrupowe indexes these arrays without a bounds check. A
    // changed element count resets all entries, so the memory of group stops is lost then. This
    // happens in check mode too.
    auto rozmiar = [](std::vector<TMNBazEBStopGrupy>& a, int32_t n) {
        if (static_cast<int32_t>(a.size()) != n) a.assign(static_cast<std::size_t>(std::max(n, 0)), {});
    };
    rozmiar(GrupaStopSygn, m.FLiczbaSygn());
    rozmiar(GrupaStopZW, m.FLiczbaZW());

    const std::size_t slow = p.Slowa.size();
    // Obszary holds pairs: the word typed in the command, then the station's name. A one-word
    // group command is accepted only without such words, and then covers the whole post.
    const bool bezObszarow = Obszary.empty() || Obszary[0].empty();
    if (slow == 1) {
        if (bezObszarow) FGrupowe(p);
    } else if (slow == 2) {
        if (JedenZ(p.Kod, {"SSS", "SSO", "SZO"}) || (EB300 && JedenZ(p.Kod, {"ZSS", "ZSO"}))) {
            // Each handler returns true once it has taken the code, even if it leaves the result
            // at 0, and that stops the later ones from being asked. The order matters for OPS,
            // which FZwrotnice passes on when the word names no points.
            FGrupowe(p);
        } else if (!FZwrotnice(p) && !FObwody(p) && !FSygnaly(p) && !FBlokady(p)) {
            FPrzejazdy(p);
        }
    } else if (slow >= 3) {
        FPrzebiegi(p);
    }
    // Has to come last, because it works from the result, kind and index that the handlers left in
    // p.
    FAlarmOdmowy(p);
}

// ---- Group commands ----

void TMNBazEB::FGrupowe(TPolecenie& p)
{
    const bool sss = p.Kod == "SSS", sso = p.Kod == "SSO", szo = p.Kod == "SZO";
    const bool zss = EB300 && p.Kod == "ZSS", zso = EB300 && p.Kod == "ZSO";
    if (!sss && !sso && !szo && !zss && !zso) return;
    p.Grupa = "Ogólne";
    std::string prefiks;
    std::string slowo;
    if (p.Slowa.size() == 1) {
        if (Obszary.size() > 1) p.Stacja = Obszary[1];
    } else {
        slowo = p.Slowa[1];
        bool jest = false;
        for (std::size_t i = 0; i + 1 < Obszary.size(); i += 2) {
            if (SameTextPL(Obszary[i], slowo)) {
                p.Stacja = Obszary[i + 1];
                jest = true;
            }
        }
        // With a single area the post's own abbreviation stands for the whole post. For the word
        // "AB" the prefix becomes "AB_", so nalezy looks for "AB_" in "AB_" plus the name and
        // accepts every element.
        if (!jest && SameTextPL(slowo, SkrotPosterunku) && Obszary.size() == 2) {
            p.Stacja = Obszary[1];
            prefiks = slowo + "_";
        }
    }
    // An element belongs to the group when its name starts with the word and an underscore: "AB"
    // takes "AB_C" but not "ABC".
    auto nalezy = [&](const std::string& Nazwa) {
        return p.Slowa.size() == 1 || PosTextPL(slowo + "_", prefiks + Nazwa) == 1;
    };
    TMZG& m = GetMZG();
    const bool zmieniaj = !p.Sprawdz;
    p.Wynik = 2;
    if (sss || sso || szo) {
        for (int32_t i = 0; i < m.FLiczbaSygn(); ++i) {
            if (!nalezy(m.FNazwaSygn(i))) continue;
            const TMZGSygn s = m.FSygn(i);
            const TMZGStanSygn st = m.FStanSygn(i);
            TMNBazEBStopGrupy& g = GrupaStopSygn[static_cast<std::size_t>(i)];
            // Handled before the filter below, so SZO reaches every signal of the group. It both
            // puts out a lit Sz and disarms a function still waiting on the signal's module,
            // whether or not its time has come.
            if (szo) {
                if (st.Sz) {
                    if (zmieniaj) m.UstawSzSygn(i, false, false);
                    p.Wynik = 1;
                }
                const int32_t stanFunkcji = m.FStanModulSpec(m.FModulSygn(i));
                if (stanFunkcji == 1 || stanFunkcji == -1) {
                    if (zmieniaj) FUzbroj(m.FModulSygn(i), 0);
                    p.Wynik = 1;
                }
                continue;
            }
            if (!s.P && !s.M && !s.Sz) continue;
            if (sss) {
                // A repeated SSS must not save the state again. If the signal was free, the first
                // SSS stores false; a second one would store the group's own stop as true, and SSO
                // would then leave the signal stopped.
                if (!g.ZGrupy) {
                    if (zmieniaj) {
                        g.StopPrzed = st.Stop;
                        g.ZGrupy = true;
                        m.UstawStopSygn(i, true);
                    }
                    p.Wynik = 1;
                }
                if (st.Sz) {
                    if (zmieniaj) m.UstawSzSygn(i, false, false);
                    p.Wynik = 1;
                }
            } else if (g.ZGrupy) {
                if (zmieniaj) {
                    g.ZGrupy = false;
                    // A stop that was already set before the group command stays in force after
                    // SSO.
                    if (!g.StopPrzed) m.UstawStopSygn(i, false);
                }
                p.Wynik = 1;
            }
        }
        return;
    }
    for (int32_t i = 0; i < m.FLiczbaZW(); ++i) {
        const int32_t typ = m.FTypZW(i);
        if ((typ != 1 && typ != 2) || !nalezy(m.FNazwaZW(i))) continue;
        TMNBazEBStopGrupy& g = GrupaStopZW[static_cast<std::size_t>(i)];
        // Same memory as for signals, kept in GrupaStopZW: ZSS saves the earlier stop once, and
        // ZSO lifts only the stops that ZSS itself added.
        if (zss && !g.ZGrupy) {
            if (zmieniaj) {
                g.StopPrzed = m.FStanZW(i).Stop;
                g.ZGrupy = true;
                m.UstawStopZW(i, true);
            }
            p.Wynik = 1;
        } else if (zso && g.ZGrupy) {
            if (zmieniaj) {
                g.ZGrupy = false;
                if (!g.StopPrzed) m.UstawStopZW(i, false);
            }
            p.Wynik = 1;
        }
    }
}

// ---- Points and derailers ----

bool TMNBazEB::FZwrotnice(TPolecenie& p)
{
    const std::string& k = p.Kod;
    const bool ops = EB300 && k == "OPS";
    if (!JedenZ(k, {"ZWP", "ZWM", "ZWS", "ZWO", "ZWB", "ZBO", "ZBP", "ZBM", "ZRI", "ZRK"}) && !ops) return false;
    TIntfUZ& u = GetIntfUZ();
    int32_t n = u.ObjZnajdzPL(uzZwr, p.Slowa[1]);
    // Points and derailers share one index range in the interlocking, so n is used the same way
    // below whichever lookup found it.
    if (n < 0) n = u.ObjZnajdzPL(uzWk, p.Slowa[1]);
    // OPS on a word that names no points goes on to the line blocks.
    if (n < 0) return !ops;
    TMZG& m = GetMZG();
    // Rodzaj and Indeks pick the alarm table and slot in FAlarmOdmowy; 0 leads to AlarmZW and 1,
    // set in FSygnaly, to AlarmSygn.
    p.Rodzaj = 0;
    p.Indeks = n;
    p.Grupa = "Zwrotnica/Wk";
    p.Stacja = FObszar(m.FNazwaZW(n));
    const int32_t modul = m.FModulZW(n);
    const int32_t stanFunkcji = m.FStanModulSpec(modul);
    const TMZGStanZW s = m.FStanZW(n);
    const bool zgrupy =
        static_cast<std::size_t>(n) < GrupaStopZW.size() && GrupaStopZW[static_cast<std::size_t>(n)].ZGrupy;
    const bool zmieniaj = !p.Sprawdz;
    auto mozna = [&](bool Plus, bool Zajety) { return m.FMoznaPrzestawic(n, Plus, !Plus, Zajety, false); };
    // In check mode a throw is offered only towards the side the points are
    // not in (or while their position is not known).
    auto bezSensu = [&](bool Plus) { return p.Sprawdz && !((Plus ? s.KnM : s.KnP) || s.BrakKn || s.Alarm); };
    if (k == "ZWP" || k == "ZWM") {
        const bool plus = k == "ZWP";
        if (!mozna(plus, false) || bezSensu(plus)) {
            p.Wynik = 3;
        } else {
            if (zmieniaj) PrzestawZW(n, plus, !plus, true, false);
            p.Wynik = 1;
        }
    } else if (k == "ZWS" || k == "ZWO") {
        const bool stop = k == "ZWS";
        // While a group stop holds the points, single ZWS and ZWO are refused; otherwise the state
        // saved in StopPrzed would no longer match what ZSO has to restore.
        if (zgrupy || s.Stop == stop) {
            p.Wynik = 3;
        } else {
            if (zmieniaj) m.UstawStopZW(n, stop);
            p.Wynik = 1;
        }
    } else if (k == "ZWB") {
        p.Kategoria = KategoriaPolecenSpecjalnych;
        // The special throw can be armed only when the points' own circuit or SprzZaj shows
        // occupied; otherwise the result is 2.
        if (p.Oczekuje || (!s.It.Zaj && !s.SprzZaj)) {
            p.Wynik = 2;
        } else {
            if (zmieniaj) FUzbroj(modul, 1);
            p.Wynik = 1;
        }
    } else if (k == "ZBO") {
        // On EB300 the code is taken but the result stays 0; there OPS does the cancelling.
        if (EB300) return true;
        p.Kategoria = KategoriaPolecenSpecjalnych;
        if (stanFunkcji != 1 && stanFunkcji != -1) {
            p.Wynik = 2;
        } else {
            if (zmieniaj) FUzbroj(modul, 0);
            p.Wynik = 1;
        }
    } else if (k == "ZBP" || k == "ZBM") {
        const bool plus = k == "ZBP";
        p.Kategoria = KategoriaPolecenSpecjalnych;
        // Tested before the general check, because -1 also differs from 1 and would end as 3,
        // without the refusal alarm.
        if (stanFunkcji == -1) {
            p.Wynik = 4;
        } else if (!mozna(plus, true) || stanFunkcji != 1 || bezSensu(plus)) {
            p.Wynik = 3;
        } else {
            if (zmieniaj) {
                // One arming serves one throw; the next needs a new ZWB.
                FUzbroj(modul, 0);
                PrzestawZW(n, plus, !plus, true, true);
            }
            p.Wynik = 1;
        }
    } else if (k == "ZRI") {
        p.Kategoria = KategoriaPolecenSpecjalnych;
        if (p.Oczekuje || !s.Alarm || s.Trzym) {
            p.Wynik = 2;
        } else {
            // Arms function 2, where ZWB arms 1, so neither can be completed by the other's
            // command: ZBP in state 2 gives 3, and ZRK in state 1 gives 2.
            if (zmieniaj) FUzbroj(modul, 2);
            p.Wynik = 1;
        }
    } else if (k == "ZRK") {
        p.Kategoria = KategoriaPolecenSpecjalnych;
        if (stanFunkcji == -2) {
            p.Wynik = 4;
        } else if (!s.Alarm || s.Trzym || stanFunkcji != 2) {
            p.Wynik = 2;
        } else {
            if (zmieniaj) {
                FUzbroj(modul, 0);
                m.UstawAlarmZW(n, false);
            }
            p.Wynik = 1;
        }
    } else {
        p.Kategoria = KategoriaPolecenSpecjalnych;
        if (stanFunkcji == 0) {
            p.Wynik = 2;
        } else {
            if (zmieniaj) FUzbroj(modul, 0);
            p.Wynik = 1;
        }
    }
    return true;
}

// ---- Track-circuit closures ----

bool TMNBazEB::FObwody(TPolecenie& p)
{
    if (p.Kod != "ITS" && p.Kod != "ITO") return false;
    const bool its = p.Kod == "ITS";
    TMZG& m = GetMZG();
    TIntfUZ& u = GetIntfUZ();
    std::string slowo = p.Slowa[1];
    int32_t n = u.ObjZnajdzPL(uzZwr, slowo);
    if (n < 0) n = u.ObjZnajdzPL(uzWk, slowo);
    int32_t c = -1;
    if (n >= 0) {
        c = m.FItZW(n);
        p.Grupa = "Zwrotnica/Wk";
    } else {
        // The circuits' names are written "JT…" and "JZ…" too.
        slowo = ZamienWszystkie(ZamienWszystkie(slowo, "JT", "IT"), "JZ", "IZ");
        // The word is already in upper case, so "jt5" arrives as "JT5" and is compared as "IT5".
        // If names repeat, the last match counts.
        for (int32_t i = 0; i < m.FLiczbaIt(); ++i)
            if (WielkieAscii(m.FNazwaIt(i)) == slowo) c = i;
        p.Grupa = "Obwód torowy";
    }
    p.Stacja = FObszar(slowo);
    // Leaving here also keeps the loops below from matching elements whose own circuit index is
    // -1.
    if (c < 0) {
        p.Wynik = 2;
        return true;
    }
    bool zmiana = false;
    for (int32_t i = 0; i < m.FLiczbaZW(); ++i) {
        // A circuit may be shared, so the closure goes to every set of points and every track on
        // it. Elements already in the wanted state are skipped, and if all are, the result is 2.
        if (m.FItZW(i) != c || m.FStanZW(i).It.Zamk == its) continue;
        if (!p.Sprawdz) m.UstawZamkZW(i, its);
        zmiana = true;
    }
    for (int32_t i = 0; i < m.FLiczbaTor(); ++i) {
        if (m.FItTor(i) != c || m.FStanTor(i).It.Zamk == its) continue;
        if (!p.Sprawdz) m.UstawZamkTor(i, its);
        zmiana = true;
    }
    p.Wynik = zmiana ? 1 : 2;
    return true;
}

// ---- Signals ----

bool TMNBazEB::FSygnaly(TPolecenie& p)
{
    const std::string& k = p.Kod;
    if (!JedenZ(k, {"SES", "SEO", "SZI", "SZW", "SZN", "PZW", "KZW", "SAM", "SAW"})) return false;
    TMZG& m = GetMZG();
    const int32_t i = GetIntfUZ().ObjZnajdzPL(uzSygnSw, p.Slowa[1]);
    if (i < 0) return true;
    const TMZGSygn sygn = m.FSygn(i);
    if (!sygn.P && !sygn.M && !sygn.Sz) return true;
    p.Rodzaj = 1;
    p.Indeks = i;
    p.Grupa = "Sygnalizator";
    p.Stacja = FObszar(m.FNazwaSygn(i));
    const int32_t modul = m.FModulSygn(i);
    const int32_t stanFunkcji = m.FStanModulSpec(modul);
    const TMZGStanSygn s = m.FStanSygn(i);
    const bool zgrupy =
        static_cast<std::size_t>(i) < GrupaStopSygn.size() && GrupaStopSygn[static_cast<std::size_t>(i)].ZGrupy;
    const bool zmieniaj = !p.Sprawdz;
    if (k == "SES") {
        p.Wynik = 2;
        if (!zgrupy && !s.Stop) {
            if (zmieniaj) m.UstawStopSygn(i, true);
            p.Wynik = 1;
        }
        // Independent of the stop above: a signal already stopped, or held by a group stop, still
        // gives 1 when its Sz is lit and gets put out.
        if (s.Sz) {
            if (zmieniaj) m.UstawSzSygn(i, false, false);
            p.Wynik = 1;
        }
    } else if (k == "SEO") {
        if (zgrupy || !s.Stop) {
            p.Wynik = 2;
        } else {
            if (zmieniaj) m.UstawStopSygn(i, false);
            p.Wynik = 1;
        }
    } else if ((k == "SZI" || k == "SZW" || k == "SZN") && sygn.Sz) {
        p.Kategoria = KategoriaPolecenSpecjalnych;
        if (k == "SZI") {
            bool zastepczy = false;
            // Looks at all signals, not just this one: SZI is refused while Sz is lit anywhere on
            // the post.
            for (int32_t j = 0; j < m.FLiczbaSygn(); ++j) zastepczy = zastepczy || m.FStanSygn(j).Sz;
            if (p.Oczekuje || zastepczy) {
                p.Wynik = 2;
            } else {
                if (zmieniaj) FUzbroj(modul, 1);
                p.Wynik = 1;
            }
        } else if (stanFunkcji == -1) {
            p.Wynik = 4;
        } else if (stanFunkcji != 1 || (k == "SZN" && !sygn.W24)) {
            p.Wynik = 2;
        } else {
            if (zmieniaj) {
                FUzbroj(modul, 0);
                m.UstawSzSygn(i, true, k == "SZN");
            }
            p.Wynik = 1;
        }
    } else if (k == "PZW") {
        if (!s.UtwP || (!s.UtwPoc && !s.UtwMan)) {
            p.Wynik = 2;
        } else {
            // A train route with its train near or on it is released by time.
            if (zmieniaj) {
                // Without UtwPoc the route is released at once, whatever the circuits show.
                if (s.UtwPoc && (m.FZajItSygn(i, true, true) || m.FZajPrzeb(modul, -1)))
                    m.ZwolnijPrzebCzas(modul, -1, -1.0);
                else
                    m.ZwolnijPrzeb(modul, -1);
            }
            p.Wynik = 1;
        }
    } else if (k == "KZW") {
        if (EB300) return true;
        if (!s.ZwCzasP) {
            p.Wynik = 2;
        } else {
            if (zmieniaj) m.PrzerwijZwolnCzas(modul, -1);
            p.Wynik = 1;
        }
    } else if (k == "SAM" || k == "SAW") {
        if (m.FWlascSygn(i, "sm") != "1") return true;
        // Sprawdz is handed down instead of being tested here, because the call's return value is
        // needed in check mode too.
        p.Wynik = m.ZwolnijOdSygn(modul, k == "SAM", true, false, false, p.Sprawdz) ? 1 : 2;
    }
    return true;
}

// ---- The refusal alarm ----

void TMNBazEB::FAlarmOdmowy(TPolecenie& p)
{
    if (p.Wynik != 4 || p.Sprawdz || p.Rodzaj < 0 || p.Indeks < 0 || p.TekstElementu.empty()) return;
    TOUArrayOfInteger* tablica = nullptr;
    const std::string& k = p.Kod;
    if (p.Rodzaj == 0 && JedenZ(k, {"ZBP", "ZBM", "ZRK"})) tablica = &AlarmZW;
    if (p.Rodzaj == 1 && JedenZ(k, {"SZW", "SZN", "PZA"})) tablica = &AlarmSygn;
    if (p.Rodzaj == 3 && k == "PDI") tablica = &AlarmPrzej;
    if (p.Rodzaj == 4 && JedenZ(k, {"DPO", "DKP", "DKO", "DPW", "BLA"})) tablica = &AlarmBLin;
    if (tablica == nullptr || static_cast<std::size_t>(p.Indeks) >= tablica->size()) return;
    int32_t& slot = (*tablica)[static_cast<std::size_t>(p.Indeks)];
    // Read before the first event, which is given the slot itself. With 3 in the slot, the events
    // go out with -2 and then 3.
    const int32_t przed = slot;
    // The refusal is listed as an alarm that is at once inactive; the
    // element's last state stays what it was.
    static const char* const Odmowa =
        "polecenie odrzucone - polecenie nieodpowiadające inicjalizacji lub wydane przed upływem czasu";
    ZdarzenieElementu(slot, -2, KategoriaZdarzenZwyklych, p.Stacja, p.Grupa, p.TekstElementu, Odmowa, true,
                      p.Rodzaj, p.Indeks, -1);
    ZdarzenieElementu(slot, przed, KategoriaZdarzenZwyklych, p.Stacja, p.Grupa, p.TekstElementu, "", false,
                      p.Rodzaj, p.Indeks, -2);
}
