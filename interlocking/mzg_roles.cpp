// Role resolution: the references between elements that the schema gives
// only by names in attributes and by naming rules: coupled switches,
// overlap speeds, distant and repeater signals, track circuits, train-number
// fields, the track circuits and signals a signal works with, NO and NP
// elements, substitute-signal lines, line blocks, level-crossing flags and
// shunting and local-control areas.
//
// Without force a derived list whose entries still agree with the elements
// is kept as it is, so the indices the desks, the locked routes and a
// restored state hold stay valid.

#include <string>
#include <utility>
#include <vector>

#include "core/text_pl.h"
#include "core/utils.h"
#include "interlocking/mzg.h"

namespace {

// A signal name split at its last "_": the prefix up to and including it
// (empty without one) and the rest.
void PodzielNazwe(const std::string& Nazwa, std::string& Przedrostek, std::string& Reszta)
{
    Przedrostek = StrUpToUnderscore(Nazwa, true);
    Reszta = StrAfterUnderscore(Nazwa, true);
}

int32_t PredkoscDo(const std::string& Tekst)
{
    if (LowerCasePL(Tekst) == "vm") return -2;
    return StrToInt(Tekst);
}

// A look-up answer as an index: several matches are none.
int32_t Indeks(int32_t n)
{
    return n < 0 ? -1 : n;
}

}  // namespace

void TMZG::UstalRole(bool Wymus)
{
    FRoleSprzegniete();
    FRolePredkosciDo();
    FRolePowtarzacze();
    FRoleIt(Wymus);
    FRoleSygnaly(Wymus);
    FRoleNONP(Wymus);
    FRoleLnSz(Wymus);
    FRoleBLin(Wymus);
    FRolePrzej();
    FRoleRejonyMan();
}

int32_t TMZG::FDodajIt(const std::string& Nazwa)
{
    if (Nazwa.empty()) return -1;
    const int32_t n = FNrIt(Nazwa);
    if (n >= 0) return n;
    TMZGIt it;
    it.Nazwa = Nazwa;
    it.Zaj = StartBezKn;
    TabIt.push_back(it);
    return static_cast<int32_t>(TabIt.size()) - 1;
}

// A coupling written on one side only is made mutual.
void TMZG::FRoleSprzegniete()
{
    for (size_t n = 0; n < TabZW.size(); ++n) {
        if (TabZW[n].Sprz.empty()) continue;
        const int32_t m = FNrZW(TabZW[n].Sprz);
        TabZW[n].NrSprz = m;
        if (m < 0) continue;
        const std::string nazwa = FNazwaZW(static_cast<int32_t>(n));
        TMZGZW& para = TabZW[static_cast<size_t>(m)];
        if (para.Sprz != nazwa) {
            para.Sprz = nazwa;
            para.NrSprz = static_cast<int32_t>(n);
        }
    }
}

// "s/v" items give (signal s, speed v), a bare speed (-1, v); "vm" is -2.
void TMZG::FRolePredkosciDo()
{
    for (TMZGDo& d : TabDo) {
        if (d.V.empty()) continue;
        d.Pred.clear();
        for (const std::string& el : SplitStr(d.V, ",", false)) {
            TMZGDoPred p;
            if (el.find('/') != std::string::npos) {
                p.Sygn = FNrSygn(SlashPart(el, 1));
                p.V = PredkoscDo(SlashPart(el, 2));
            } else {
                p.V = PredkoscDo(el);
            }
            d.Pred.push_back(p);
        }
    }
}

// The distant and repeater signals of a train signal are named after it:
// prefix + "To", "Sp", "ISp", "IISp" or "IIISp" + rest.
void TMZG::FRolePowtarzacze()
{
    static const char* const kWstawki[] = {"To", "Sp", "ISp", "IISp", "IIISp"};
    for (size_t s = 0; s < TabSygn.size(); ++s) {
        TMZGSygn& sygn = TabSygn[s];
        if (!sygn.P || sygn.TToSp) continue;
        std::string przedrostek;
        std::string reszta;
        PodzielNazwe(FNazwaSygn(static_cast<int32_t>(s)), przedrostek, reszta);
        sygn.Powt.clear();
        for (size_t j = 0; j < TabSygn.size(); ++j) {
            if (j == s || !TabSygn[j].TToSp) continue;
            const std::string nazwa = FNazwaSygn(static_cast<int32_t>(j));
            for (const char* w : kWstawki)
                if (nazwa == przedrostek + w + reszta) {
                    sygn.Powt.push_back(static_cast<int32_t>(j));
                    break;
                }
        }
    }
}

// The list agrees when every track circuit belongs to some element and
// every element points at the circuit of its own name.
bool TMZG::FItZgodne() const
{
    std::vector<bool> uzyty(TabIt.size(), false);
    const auto zgodny = [&](int32_t NrIt, const std::string& It) {
        if (NrIt < 0) return true;
        if (NrIt >= static_cast<int32_t>(TabIt.size())) return false;
        uzyty[static_cast<size_t>(NrIt)] = true;
        return TabIt[static_cast<size_t>(NrIt)].Nazwa == It;
    };
    for (const TMZGZW& e : TabZW)
        if (!zgodny(e.NrIt, e.It)) return false;
    for (const TMZGTor& e : TabTor)
        if (!zgodny(e.NrIt, e.It)) return false;
    for (const TMZGST& e : TabST)
        if (!zgodny(e.NrIt, e.It)) return false;
    for (const bool u : uzyty)
        if (!u) return false;
    return true;
}

// Track circuits: the switches' first, then the tracks', then the st
// elements'. An element without one can never read occupied.
void TMZG::FRoleIt(bool Wymus)
{
    if (Wymus || !FItZgodne()) {
        TabIt.clear();
        for (TMZGZW& e : TabZW) e.NrIt = -1;
        for (TMZGTor& e : TabTor) e.NrIt = -1;
        for (TMZGST& e : TabST) e.NrIt = -1;
    }
    for (TMZGZW& e : TabZW) {
        e.NrIt = FDodajIt(e.It);
        if (e.NrIt == -1) e.Stan.It.Zaj = false;
    }
    for (TMZGTor& e : TabTor) {
        e.NrIt = FDodajIt(e.It);
        if (e.NrIt == -1) e.Stan.It.Zaj = false;
    }
    for (TMZGST& e : TabST) {
        e.NrIt = FDodajIt(e.It);
        if (e.NrIt == -1) e.Stan.It.Zaj = false;
    }
}

void TMZG::FRoleSygnaly(bool Wymus)
{
    for (size_t i = 0; i < TabSygn.size(); ++i) {
        const auto s = static_cast<int32_t>(i);
        TMZGSygn& sygn = TabSygn[i];
        if (Wymus) {
            sygn.TorPip = -1;
            sygn.TorPipm = -1;
            sygn.ItZbl = -1;
            sygn.ItZbld = -1;
        }
        // Train-number fields: one value resolved serves both kinds when the
        // two are written alike.
        int32_t tor = -1;
        bool k12 = true;
        if (!sygn.Pip.empty() && sygn.TorPip == -1 && !sygn.TToSp && FRozwiazPip(s, sygn.Pip, tor, k12)) {
            sygn.TorPip = tor;
            sygn.PipK12 = k12;
            if (sygn.Pipm == sygn.Pip) {
                sygn.TorPipm = tor;
                sygn.PipmK12 = k12;
            }
        } else if (sygn.Pip.empty() && sygn.TorPip != -1) {
            sygn.TorPip = -1;
            sygn.PipK12 = true;
        }
        if (!sygn.Pipm.empty() && sygn.TorPipm == -1 && !sygn.TToSp && FRozwiazPip(s, sygn.Pipm, tor, k12)) {
            sygn.TorPipm = tor;
            sygn.PipmK12 = k12;
            if (sygn.Pip == sygn.Pipm) {
                sygn.TorPip = tor;
                sygn.PipK12 = k12;
            }
        } else if (sygn.Pipm.empty() && sygn.TorPipm != -1) {
            sygn.TorPipm = -1;
            sygn.PipmK12 = true;
        }

        // The circuits beyond and before the signal: named, else the first
        // one a short walk meets.
        sygn.ItNkn = -1;
        const std::string nknit = FWlascSygn(s, "nknit");
        if (!nknit.empty()) sygn.ItNkn = Indeks(FNrIt(nknit));
        if (sygn.ItNkn == -1) sygn.ItNkn = FItRola(s, 2, 8);
        const std::string itzbl = FWlascSygn(s, "itzbl");
        if (!itzbl.empty()) sygn.ItZbl = Indeks(FNrIt(itzbl));
        if (sygn.ItZbl == -1) sygn.ItZbl = FItRola(s, 1, 9);
        if (sygn.ItZbld == -1) {
            std::string itzbld = FWlascSygn(s, "itzbld");
            if (itzbld.empty()) itzbld = FWlascSygn(s, "dodzbl");
            sygn.ItZbld = Indeks(FNrIt(itzbld));
        }
        sygn.SygnPowtm = FNrSygn(FWlascSygn(s, "powtm"));
        sygn.ZwPkp = FWlascSygn(s, "zwpkp") == "1";
    }
}

// A train-number field named by a signal: "a" is the track with a field
// joined at the signal's end 1 (oriented 1 to 2 when joined by its end 2);
// "track/k12" and "track/k21" name the track and its orientation.
bool TMZG::FRozwiazPip(int32_t s, const std::string& v, int32_t& Tor, bool& K12)
{
    if (v == "a") {
        int32_t modul = -1;
        int32_t koniec = -1;
        FPolaczenie(FModulSygn(s), 1, modul, koniec);
        if (FTypModulu(modul) == MZGTypTor) {
            const int32_t t = FNrWTypie(modul);
            if (t >= 0 && t < FLiczbaTor() && TabTor[static_cast<size_t>(t)].Pip) {
                Tor = t;
                K12 = koniec == 2;
                return true;
            }
        }
    }
    if (v == "a" || v == "ap") {
        // The nearest track with a field beyond the signal ("a") or before it.
        ModP = FModulSygn(s);
        ItZnal = -1;
        TorZnalK12 = false;
        FSciezka(ModP, v == "a" ? 2 : 1, 7, true, 0);
        const bool znaleziony = ItZnal != -1;
        if (znaleziony) {
            Tor = ItZnal;
            K12 = v == "a" ? TorZnalK12 : !TorZnalK12;
        }
        ModP = -1;
        ItZnal = -1;
        TorZnalK12 = false;
        return znaleziony;
    }
    const bool k12 = v.size() > 4 && v.compare(v.size() - 4, 4, "/k12") == 0;
    const bool k21 = v.size() > 4 && v.compare(v.size() - 4, 4, "/k21") == 0;
    if (!k12 && !k21) return false;
    const int32_t t = FNrTor(v.substr(0, v.size() - 4));
    if (t < 0 || !TabTor[static_cast<size_t>(t)].Pip) return false;
    Tor = t;
    K12 = k12;
    return true;
}

// The first track circuit a role walk of that mode meets from signal s out
// of end Koniec; -1 when none.
int32_t TMZG::FItRola(int32_t s, int32_t Koniec, int32_t Tryb)
{
    ModP = FModulSygn(s);
    ItZnal = -1;
    FSciezka(ModP, Koniec, Tryb, true, 0);
    const int32_t c = ItZnal;
    ModP = -1;
    ItZnal = -1;
    return c;
}

// The NO and NP lists agree when every signal's element points back at it
// under the name its attribute gives, and every element at its signal.
bool TMZG::FNONPZgodne() const
{
    const auto zgodna = [this](const std::vector<TMZGNONP>& Tab, int32_t s, int32_t nr, const char* Klucz) {
        return nr < static_cast<int32_t>(Tab.size()) && Tab[static_cast<size_t>(nr)].Sygn == s &&
               Tab[static_cast<size_t>(nr)].Nazwa == FWlascSygn(s, Klucz);
    };
    for (size_t i = 0; i < TabSygn.size(); ++i) {
        const TMZGSygn& sygn = TabSygn[i];
        if (sygn.NrNONP < 0) continue;
        const auto s = static_cast<int32_t>(i);
        if (sygn.NO) {
            if (!zgodna(TabNO, s, sygn.NrNONP, "nno")) return false;
        } else if (sygn.NP) {
            if (!zgodna(TabNP, s, sygn.NrNONP, "nnp")) return false;
        }
    }
    const auto wpisy = [this](const std::vector<TMZGNONP>& Tab, bool TMZGSygn::*Flaga, const char* Klucz) {
        for (size_t i = 0; i < Tab.size(); ++i) {
            const int32_t s = Tab[i].Sygn;
            if (s < 0 || s >= FLiczbaSygn()) return false;
            const TMZGSygn& sygn = TabSygn[static_cast<size_t>(s)];
            if (!(sygn.*Flaga) || sygn.NrNONP != static_cast<int32_t>(i) || FWlascSygn(s, Klucz) != Tab[i].Nazwa)
                return false;
        }
        return true;
    };
    return wpisy(TabNO, &TMZGSygn::NO, "nno") && wpisy(TabNP, &TMZGSygn::NP, "nnp");
}

// NO and NP elements exist only while RNONP is set. A signal with both
// flags gets an NO element only.
void TMZG::FRoleNONP(bool Wymus)
{
    if (!FRNONP && TabNO.empty() && TabNP.empty()) return;
    if (!FRNONP || Wymus || !FNONPZgodne()) {
        for (TMZGSygn& s : TabSygn) {
            s.NrNONP = -1;
            s.NOSz.clear();
        }
        TabNO.clear();
        TabNP.clear();
    }
    if (!FRNONP) return;
    for (size_t i = 0; i < TabSygn.size(); ++i) {
        TMZGSygn& sygn = TabSygn[i];
        if (sygn.NrNONP != -1) continue;
        const auto s = static_cast<int32_t>(i);
        TMZGNONP e;
        e.Sygn = s;
        if (sygn.NO) {
            e.Nazwa = FWlascSygn(s, "nno");
            TabNO.push_back(e);
            sygn.NrNONP = static_cast<int32_t>(TabNO.size()) - 1;
            sygn.NP = false;
        } else if (sygn.NP) {
            e.Nazwa = FWlascSygn(s, "nnp");
            TabNP.push_back(e);
            sygn.NrNONP = static_cast<int32_t>(TabNP.size()) - 1;
        }
    }
    // The signals with a W24 substitute signal that an NO element's signal
    // leads to.
    for (size_t i = 0; i < TabNO.size(); ++i) {
        NrNOWalk = static_cast<int32_t>(i);
        VSzuk = -2;
        FSciezka(FModulSygn(TabNO[i].Sygn), 1, 6, true, 0);
    }
    if (!TabNO.empty()) NrNOWalk = VSzuk = -1;
    for (size_t i = 0; i < TabSygn.size(); ++i) {
        const std::string nosz = FWlascSygn(static_cast<int32_t>(i), "nosz");
        for (const std::string& nazwa : TMZG::FListaNazw(nosz)) {
            const int32_t no = FNrNO(nazwa);
            if (no >= 0 && !ContainsInt(TabSygn[i].NOSz, no)) TabSygn[i].NOSz.push_back(no);
        }
    }
}

// A signal's substitute-signal line: its attribute "lnsz", else prefix +
// "sz" + rest.
std::string TMZG::FNazwaLnSzSygn(int32_t s) const
{
    const std::string lnsz = FWlascSygn(s, "lnsz");
    if (!lnsz.empty()) return lnsz;
    std::string przedrostek;
    std::string reszta;
    PodzielNazwe(FNazwaSygn(s), przedrostek, reszta);
    return przedrostek + "sz" + reszta;
}

bool TMZG::FLnSzZgodne() const
{
    std::vector<bool> uzyta(TabLnSz.size(), false);
    for (size_t i = 0; i < TabSygn.size(); ++i) {
        const int32_t nr = TabSygn[i].NrLnSz;
        if (nr < 0) continue;
        if (nr >= static_cast<int32_t>(TabLnSz.size())) return false;
        const auto s = static_cast<int32_t>(i);
        std::string przedrostek;
        std::string reszta;
        PodzielNazwe(FNazwaSygn(s), przedrostek, reszta);
        const std::string& nazwa = TabLnSz[static_cast<size_t>(nr)].Nazwa;
        if (nazwa != przedrostek + "sz" + reszta && nazwa != FWlascSygn(s, "lnsz")) return false;
        uzyta[static_cast<size_t>(nr)] = true;
    }
    for (const bool u : uzyta)
        if (!u) return false;
    return true;
}

// Signals that share a line name share the line.
void TMZG::FRoleLnSz(bool Wymus)
{
    if (Wymus || !FLnSzZgodne()) {
        for (TMZGSygn& s : TabSygn) s.NrLnSz = -1;
        TabLnSz.clear();
    }
    for (size_t i = 0; i < TabSygn.size(); ++i) {
        TMZGSygn& sygn = TabSygn[i];
        if (!sygn.Sz || sygn.NrLnSz != -1) continue;
        const std::string nazwa = FNazwaLnSzSygn(static_cast<int32_t>(i));
        if (FNrLnSz(nazwa) < 0) TabLnSz.push_back(TMZGLnSz{nazwa, false});
        sygn.NrLnSz = Indeks(FNrLnSz(nazwa));
    }
}

// Line blocks named by their attributes: entry signal "semwj", exit signals
// "semwyj", track circuits "it1" and "it2"; a signal's "kblin" names its
// exit block.
void TMZG::FRoleBLin(bool Wymus)
{
    if (Wymus) {
        for (TMZGBLin& b : TabBLin) {
            b.SygnWj = -1;
            b.It1 = -1;
            b.It2 = -1;
        }
        for (TMZGSygn& s : TabSygn) s.NrBLin = -1;
    } else {
        for (size_t b = 0; b < TabBLin.size(); ++b) {
            TMZGBLin& blin = TabBLin[b];
            if (!blin.SygnWyj.empty()) continue;
            for (TMZGSygn& s : TabSygn)
                if (s.NrBLin == static_cast<int32_t>(b)) s.NrBLin = -1;
            blin.SygnWj = -1;
            blin.It1 = -1;
            blin.It2 = -1;
        }
    }
    for (size_t i = 0; i < TabBLin.size(); ++i) {
        const auto b = static_cast<int32_t>(i);
        TMZGBLin& blin = TabBLin[i];
        const std::string semwj = FWlascBLin(b, "semwj");
        if (!semwj.empty()) blin.SygnWj = FNrSygn(semwj);
        const std::string it1 = FWlascBLin(b, "it1");
        if (!it1.empty()) {
            blin.It1 = Indeks(FNrIt(it1));
            blin.It2 = Indeks(FNrIt(FWlascBLin(b, "it2")));
        }
        const std::string semwyj = FWlascBLin(b, "semwyj");
        if (!semwyj.empty()) {
            blin.SygnWyj.clear();
            for (const std::string& nazwa : TMZG::FListaNazw(semwyj)) blin.SygnWyj.push_back(FNrSygn(nazwa));
        }
    }
    // A block its attributes say nothing about is found by a walk.
    for (size_t i = 0; i < TabBLin.size(); ++i) {
        const TMZGBLin& blin = TabBLin[i];
        if (blin.SygnWj != -1 || !blin.SygnWyj.empty() || blin.It1 != -1 || blin.It2 != -1) continue;
        NrBLinWalk = static_cast<int32_t>(i);
        VSzuk = -2;
        FSciezka(blin.Modul, 1, 11, true, 0);
        NrBLinWalk = VSzuk = -1;
    }
    for (size_t i = 0; i < TabSygn.size(); ++i) {
        const std::string kblin = FWlascSygn(static_cast<int32_t>(i), "kblin");
        if (!kblin.empty()) TabSygn[i].NrBLin = FNrBLin(kblin);
    }
}

// Which routes operate a level crossing; a value counts only when it is "1".
void TMZG::FRolePrzej()
{
    for (size_t i = 0; i < TabPrzej.size(); ++i) {
        const auto n = static_cast<int32_t>(i);
        const auto jest = [&](const char* k) { return !FWlascPrzej(n, k).empty(); };
        const auto wl = [&](const char* k) { return FWlascPrzej(n, k) == "1"; };
        TMZGPrzej& p = TabPrzej[i];
        if (jest("uz")) {
            p.UzP12 = p.UzP21 = p.UzM12 = p.UzM21 = wl("uz");
        } else if (!jest("uz12") && !jest("uz21") && !jest("uzp") && !jest("uzm") && !jest("uzp12") &&
                   !jest("uzp21") && !jest("uzm12") && !jest("uzm21")) {
            p.UzP12 = p.UzP21 = p.UzM12 = p.UzM21 = true;
        } else if (!jest("uz12") && !jest("uz21") && !jest("uzp") && !jest("uzm")) {
            p.UzP12 = wl("uzp12");
            p.UzP21 = wl("uzp21");
            p.UzM12 = wl("uzm12");
            p.UzM21 = wl("uzm21");
        } else {
            p.UzP12 = wl("uz12") || wl("uzp");
            p.UzP21 = wl("uz21") || wl("uzp");
            p.UzM12 = wl("uz12") || wl("uzm");
            p.UzM21 = wl("uz21") || wl("uzm");
        }
    }
}

// Shunting ("rm") and local-control ("ln") areas, defined by switch and
// dependency modules: their switches, track circuits and signals, and the
// switch positions they require ("lnob", else "rmob": "switch+|area").
void TMZG::FRoleRejonyMan()
{
    TabRejonMan.clear();
    for (size_t i = 0; i < Moduly.size(); ++i) {
        const auto m = static_cast<int32_t>(i);
        const TMZGModulZal& modul = Moduly[i];
        if (modul.Typ != MZGTypZW && modul.Typ != MZGTypUzal) continue;
        const std::string ln = FWlascModulu(m, "ln");
        const std::string rm = FWlascModulu(m, "rm");
        if (ln.empty() && rm.empty()) continue;
        if (FNrRejonMan(modul.Nazwa) != -1) continue;
        TMZGRejonMan r;
        r.Nazwa = modul.Nazwa;
        r.Ln = !ln.empty();
        for (std::string nazwa : TMZG::FListaNazw(r.Ln ? ln : rm)) {
            if (r.Ln && nazwa == "w") nazwa = modul.Nazwa;
            int32_t n = FNrZW(nazwa);
            if (n >= 0) {
                r.ZW.push_back(n);
            } else if ((n = FNrIt(nazwa)) >= 0) {
                r.It.push_back(n);
            } else if ((n = FNrSygn(nazwa)) >= 0) {
                r.Sygn.push_back(n);
            }
        }
        std::string ob = FWlascModulu(m, "lnob");
        if (ob.empty()) ob = FWlascModulu(m, "rmob");
        for (const std::string& el : TMZG::FListaNazw(ob)) {
            std::string zwr;
            std::string rejon;
            SplitInTwo(el, "|", zwr, rejon);
            if (zwr.empty() || (zwr.back() != '+' && zwr.back() != '-')) continue;
            const int32_t z = FNrZW(zwr.substr(0, zwr.size() - 1));
            if (z < 0) continue;
            r.Ob.push_back(TMZGRejonManOb{z, zwr.back() == '+', zwr.back() == '-', rejon, -1});
        }
        TabRejonMan.push_back(std::move(r));
    }
    for (TMZGRejonMan& r : TabRejonMan)
        for (TMZGRejonManOb& ob : r.Ob)
            if (!ob.Tekst.empty()) ob.Rejon = FNrRejonMan(ob.Tekst);
}
