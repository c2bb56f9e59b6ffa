// The C900 workstation's commands: the grammar of the command line, the
// known and special codes, the resolution of a command's elements, the
// command queue and the interpreter with its two-stage special commands.

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "core/log.h"
#include "core/text_pl.h"
#include "desks/workstation/c900.h"

namespace {

// The menus' codes; "*" marks a special one.
const char* const kMenuC900 =
    ",STOP,OSTOP,ZW*,ZDP,ZCZ,ZDM,STOJ,ZDP,ZCZ,STOJ,ZDM,STOJ,STOJ,SZ*,NSZ*,POC,MAN,POC,MAN,STOP,OSTOP,KSR*,PZ,DPZ*,"
    "STOP,OSTOP,WPS,ZI,ZEROLO*,,NPW,NPU,NPZ,AZK*,WBL,PZK,STOP,OSTOP,OWBL,ZWBL,WBL,OWBL,POZ,KO,DPO*,DKO*,PO,POZ,KO,"
    "DPO*,DKO*,POZ,DPW*,DSKP*,Z-X,OUZ-X*,";

// FWykonajJeden hands these back as int32_t and FInterpretuj casts them again, so both must keep
// using these values. wcCiche ends a command with neither a KOM message nor a register entry.
enum TWynikC900 { wcOdrzucone, wcZaakceptowane, wcCiche };

// Turns ",ZW*," into ",ZW,", so that a starred code can be looked up between plain commas.
std::string BezGwiazdek(const std::string& t)
{
    std::string w;
    for (char c : t)
        if (c != '*')
            w += c;
    return w;
}

}  // namespace

// Cuts the text at the commas, takes the last piece as the code and pairs up the pieces before it:
// "X,A,X,B,POC" gives X/A, X/B and POC. Even an empty text yields one empty piece, so size() - 1
// below cannot wrap around. Only the code is trimmed; stations and elements keep their spaces.
// Code comparison is case-sensitive, and FInterpretuj upper-cases the text beforehand.
void TMNC900::RozbierzPolecenie(const std::string& Tekst, std::vector<TMNC900UNazwa>& Elementy,
                                TOUArrayOfString& Parametry, std::string& Kod)
{
    Elementy.clear();
    Parametry.clear();
    Kod.clear();
    TOUArrayOfString Pozycje;
    size_t p = 0;
    for (;;) {
        const size_t k = Tekst.find(',', p);
        Pozycje.push_back(Tekst.substr(p, k == std::string::npos ? std::string::npos : k - p));
        if (k == std::string::npos)
            break;
        p = k + 1;
    }
    // A track with a train-number code: station, track, code, parameters.
    if (Pozycje.size() >= 3) {
        const std::string K = TrimSpaces(Pozycje[2]);
        // These codes stand third because parameters follow them: "X,T1,NPZ,11,22" gives the
        // element X/T1 and the parameters 11 and 22. Read as pairs, the same text would end with
        // 22 as its code. Without a T name of at least two characters, the text falls through to
        // the pair rule.
        if ((K == "NPW" || K == "NPZ" || K == "NPU") && Pozycje[1].size() > 1 && Pozycje[1][0] == 'T') {
            Elementy.push_back({Pozycje[0], Pozycje[1]});
            Kod = K;
            Parametry.assign(Pozycje.begin() + 3, Pozycje.end());
            return;
        }
    }
    // Pairs before the code; a station without its element is dropped.
    for (size_t i = 0; i + 1 < Pozycje.size() - 1; i += 2)
        Elementy.push_back({Pozycje[i], Pozycje[i + 1]});
    Kod = TrimSpaces(Pozycje.back());
}

// The commas on both sides make the match a whole code, so "ZW" is not found inside "ZWBL". An
// empty code has to be excluded, because the menu text contains ",,", which it would match.
bool TMNC900::PolecenieZnane(const std::string& Kod)
{
    return !Kod.empty() && BezGwiazdek(kMenuC900).find("," + Kod + ",") != std::string::npos;
}

// Expects the code without its star: "ZW" is found as ",ZW*", while "POC" has no starred entry and
// is not special.
bool TMNC900::PolecenieSpecjalne(const std::string& Kod)
{
    // The interpreter ignores what follows the hyphen of "OUZ-", so the
    // whole family needs the confirmation the menus' "OUZ-X" has.
    const bool Otwarcie = Kod.rfind("OUZ-", 0) == 0 && Kod.find('*') == std::string::npos;
    const std::string K = Otwarcie ? "OUZ-X" : Kod;
    return !K.empty() && std::string(kMenuC900).find("," + K + "*") != std::string::npos;
}

// Returns the object's number and its kind: 1 and 2 are handled through the ZW calls, 3 as
// signals, 10 through the BL calls and 11 as tracks. The first hit wins, so the order of the
// searches decides between objects that share a name. No hit gives {-1, -1}, which FWykonajJeden
// refuses.
TMNC900Obj TMNC900::RozpoznajElement(const TMNC900UNazwa& e, bool SygnalyPierwsze) const
{
    const TIntfUZ& u = GetIntfUZ();
    const std::string& S = e.Stacja;
    const std::string& E = e.Element;
    // Looks for "station_name" first. The bare name is tried only when the station is the
    // workstation's own, so another station's element is not mistaken for a local one of the same
    // name.
    auto Szukaj = [&](int32_t Rodzaj, const std::string& Nazwa) {
        int32_t n = u.ObjZnajdzPL(Rodzaj, S + "_" + Nazwa);
        if (n < 0 && SameTextPL(S, FStacja))
            n = u.ObjZnajdzPL(Rodzaj, Nazwa);
        return n;
    };
    // A prefix letter only for two characters or more.
    const char Prefiks = E.size() >= 2 ? static_cast<char>(std::toupper(static_cast<unsigned char>(E[0]))) : '\0';
    const std::string E1 = E.size() >= 2 ? E.substr(1) : E;
    int32_t n = -1;
    // A prefix that finds nothing is no failure: "Z5" is sought as "5" in kind 1, then in full as
    // "Z5" in the kinds below.
    if (Prefiks == 'Z' && (n = Szukaj(1, E1)) >= 0)
        return {n, 1};
    if (Prefiks == 'T' && (n = Szukaj(11, E1)) >= 0)
        return {n, 11};
    if ((n = Szukaj(2, E)) >= 0)
        return {n, 2};
    // The flag matters only when a signal and a kind 10 object answer to the same name; the kind
    // listed first is then taken.
    for (int32_t Rodzaj : SygnalyPierwsze ? std::array<int32_t, 2>{3, 10} : std::array<int32_t, 2>{10, 3})
        if ((n = Szukaj(Rodzaj, E)) >= 0)
            return {n, Rodzaj};
    return {-1, -1};
}

void TMNC900::DodajPolecenie(const std::string& Polecenie, int32_t Opoznienie, const TOUArrayOfInteger& Sygnaly,
                             const TOUArrayOfInteger& Przez, bool Man)
{
    // Commands join the end of the queue, and a delay below 1 is raised to 1, so 0 or a negative
    // value becomes 1.
    Kolejka.push_back({Polecenie, std::max(1, Opoznienie), Sygnaly, Przez, Man});
}

// Runs one command line from parsing to the operator's answer. One element goes to FWykonajJeden
// and several go to FNastawDroge, except that an initiation takes the first path whatever its
// element count. A refusal is shown in KOM only; an accepted command is also entered in the
// register.
void TMNC900::FInterpretuj(const std::string& TekstWe)
{
    std::string Tekst = UpperCasePL(TekstWe);
    Log("MNC900", "FInterpretuj: " + Tekst);
    std::vector<TMNC900UNazwa> El;
    TOUArrayOfString Par;
    std::string Kod;
    RozbierzPolecenie(Tekst, El, Par, Kod);
    // Captures Tekst by reference, so a refusal after the star has been removed shows the text
    // without it.
    auto Odrzuc = [&] { UstawTekst("KOM", "Polecenie " + Tekst + " odrzucone"); };
    if (Kod.empty()) {
        Odrzuc();
        return;
    }
    // A closing star marks the first stage of a special command. It is taken off the code here
    // because PolecenieSpecjalne and the comparisons further on work with bare codes.
    const bool Inicjacja = Kod.back() == '*';
    if (Inicjacja) {
        Kod.pop_back();
        Tekst.erase(std::remove(Tekst.begin(), Tekst.end(), '*'), Tekst.end());
    }
    // Kept before the code is shortened, so the register shows "Z-5" as typed although the
    // interpreter goes on with "Z-".
    const std::string KodRejestru = Kod;
    const bool Specjalne = PolecenieSpecjalne(Kod);
    // A search limited to position 0 tests the beginning of the code. FWykonajJeden compares with
    // the bare "Z-" and "OUZ-", so without this step "Z-5" would match no branch.
    if (Kod.rfind("Z-", 0) == 0)
        Kod = "Z-";
    else if (Kod.rfind("OUZ-", 0) == 0)
        Kod = "OUZ-";
    if (El.empty()) {
        Odrzuc();
        return;
    }
    std::vector<TMNC900Obj> Ob;
    // For the first element kind 10 comes before signals, unless the code is ZW, which only the
    // signal branch carries out. Later elements belong to a route, so signals come first there.
    for (size_t i = 0; i < El.size(); ++i)
        Ob.push_back(RozpoznajElement(El[i], !(i == 0 && Kod != "ZW")));

    // An initiation arms the module of the first element whatever follows
    // it, as the workstation's own initiation does: a route code, never
    // special, is refused with "*" and sets nothing.
    TWynikC900 Wynik = wcOdrzucone;
    if (El.size() == 1 || Inicjacja)
        Wynik = static_cast<TWynikC900>(FWykonajJeden(Ob[0], Kod, Par, Specjalne, Inicjacja));
    else
        Wynik = FNastawDroge(Ob, Kod) ? wcZaakceptowane : wcOdrzucone;

    if (Wynik == wcCiche)
        return;
    if (Wynik == wcOdrzucone) {
        Odrzuc();
        return;
    }
    UstawTekst("KOM", "Polecenie " + Tekst + " zaakceptowane");
    std::string Element = El[0].Stacja;
    // Builds the register text with a dash before the second element only: X/A, X/B and X/C give
    // "X X A - X B X C", the first station being repeated at the front.
    for (size_t i = 0; i < El.size(); ++i)
        Element += (i == 1 ? " - " : " ") + El[i].Stacja + " " + El[i].Element;
    std::replace(Element.begin(), Element.end(), ',', ' ');
    for (const std::string& p : Par)
        Element += " " + p;
    DodajKomunikat("C900", "1", Element, KodRejestru, El[0].Stacja, Specjalne ? 1 : 0);
}

// Sets a route for POC or MAN; other codes are refused. The first element must be a signal and at
// least two signals are needed, so signal, kind 1, signal passes with two signals and one entry in
// Przez. MAN differs from POC only in the flag handed to NastawPrzeb.
bool TMNC900::FNastawDroge(const std::vector<TMNC900Obj>& Ob, const std::string& Kod)
{
    if ((Kod != "POC" && Kod != "MAN") || Ob.empty() || Ob[0].Rodzaj != 3)
        return false;
    TMZG& m = GetMZG();
    TOUArrayOfInteger Sygnaly;
    TOUArrayOfInteger Przez;
    SygnalyIPrzez(Ob, Sygnaly, Przez);
    if (Sygnaly.size() < 2)
        return false;
    return m.NastawPrzeb(Sygnaly, Przez, -2, Kod == "MAN", false, false);
}

// Carries out one code on one object and returns a TWynikC900 value. The steps run in a fixed
// order: find the module, deal with the two-stage rule, then branch by kind. A code that its kind
// does not handle is refused.
int32_t TMNC900::FWykonajJeden(const TMNC900Obj& o, const std::string& Kod, const TOUArrayOfString& Par,
                               bool Specjalne, bool Inicjacja)
{
    TMZG& m = GetMZG();
    TIntfUZ& u = GetIntfUZ();
    const int32_t n = o.Nr;
    if (o.Rodzaj < 0 || n < 0)
        return wcOdrzucone;
    int32_t Modul = -1;
    // Arming is kept per module, not per object number, and several route calls below also take
    // the module. A result below 0 blocks both stages of a special command.
    switch (o.Rodzaj) {
    case 1:
    case 2:
        Modul = m.FModulZW(n);
        break;
    case 3:
        Modul = m.FModulSygn(n);
        break;
    case 10:
        Modul = m.FModulBLin(n);
        break;
    case 11:
        Modul = m.FModulTor(n);
        break;
    default:
        break;
    }
    // Special commands: the initiation arms the module for 25 s; the
    // command itself runs only while it is armed.
    if (Inicjacja) {
        // Only special codes can be armed. The quiet result leaves the KOM text alone and makes no
        // register entry for this stage.
        if (!Specjalne || Modul < 0)
            return wcOdrzucone;
        m.UstawModulSpec(Modul, 1, 25, 0);
        return wcCiche;
    }
    if (Specjalne) {
        if (Modul < 0 || m.FStanModulSpec(Modul) != 1)
            return wcOdrzucone;
        // The arming is cleared before the code's own conditions are checked, so a command refused
        // further down has used it up too and needs a new initiation.
        m.UstawModulSpec(Modul, 0, 0, 0);
    }
    auto Wynik = [](bool b) { return b ? wcZaakceptowane : wcOdrzucone; };

    if (o.Rodzaj == 1 || o.Rodzaj == 2) {
        // The state is read once, before any change. The paired codes refuse a request for the
        // state already in force: STOP needs Stop clear, OSTOP needs it set.
        const TMZGStanZW s = m.FStanZW(n);
        if (Kod == "STOP") {
            if (s.Stop)
                return wcOdrzucone;
            m.UstawStopZW(n, true);
            return wcZaakceptowane;
        }
        if (Kod == "OSTOP") {
            if (!s.Stop)
                return wcOdrzucone;
            m.UstawStopZW(n, false);
            return wcZaakceptowane;
        }
        if (Kod == "PZ" || Kod == "DPZ") {
            // The command carries no direction; it reverses the current setting. With NastM set,
            // Plus is true and the move is refused if KnP already holds; with NastM clear the
            // target is minus and KnM is checked instead. DPZ takes the same path with the
            // emergency flag raised.
            const bool Plus = s.NastM;
            const bool Awaryjnie = Kod == "DPZ";
            if (!m.FMoznaPrzestawic(n, Plus, !Plus, Awaryjnie, false) || (Plus ? s.KnP : s.KnM))
                return wcOdrzucone;
            PrzestawZW(n, Plus, !Plus, true, Awaryjnie);
            return wcZaakceptowane;
        }
        if (Kod == "Z-") {
            if (s.It.Zamk)
                return wcOdrzucone;
            m.UstawZamkZW(n, true);
            return wcZaakceptowane;
        }
        if (Kod == "OUZ-") {
            if (!s.It.Zamk)
                return wcOdrzucone;
            m.UstawZamkZW(n, false);
            return wcZaakceptowane;
        }
        if (Kod == "KSR") {
            if (!s.Alarm)
                return wcOdrzucone;
            m.UstawAlarmZW(n, false);
            return wcZaakceptowane;
        }
        return wcOdrzucone;
    }

    if (o.Rodzaj == 3) {
        const TMZGStanSygn s = m.FStanSygn(n);
        const TCechySygn c = CechySygn(m.FNazwaSygn(n));
        // STOP, OSTOP and STOJ apply only to signals having the P or M feature; the other codes
        // here do not test it.
        const bool Rodzaj = c.P || c.M;
        if (Kod == "STOP") {
            if (!Rodzaj || s.Stop)
                return wcOdrzucone;
            m.UstawStopSygn(n, true);
            return wcZaakceptowane;
        }
        if (Kod == "OSTOP") {
            if (!Rodzaj || !s.Stop)
                return wcOdrzucone;
            m.UstawStopSygn(n, false);
            return wcZaakceptowane;
        }
        if (Kod == "STOJ") {
            // Read before StojSygn is called, as it serves both the condition and the later
            // decision to switch this state off separately.
            const bool Sz = m.FCzasSzSygn(n) != 0;
            if (!Rodzaj || !(s.Poc || s.Man || Sz))
                return wcOdrzucone;
            m.StojSygn(Modul, false);
            if (Sz)
                m.UstawSzSygn(n, false, false);
            return wcZaakceptowane;
        }
        if (Kod == "ZDP") {
            // ZDP and ZCZ share their conditions except for FZajItSygn: when it is false ZDP may
            // release the route, when it is true only ZCZ may, through the timed call. For one
            // state at most one of the two is accepted.
            if (!(s.UtwPoc && s.UtwP) || m.FZajItSygn(n, true, false) || m.FZajPrzeb(Modul, -1))
                return wcOdrzucone;
            return Wynik(m.ZwolnijPrzeb(Modul, -1));
        }
        if (Kod == "ZDM") {
            // UtwPoc must be clear here, so a signal with both UtwMan and UtwPoc set is left to
            // ZDP or ZCZ.
            if (!(s.UtwMan && !s.UtwPoc && s.UtwP) || m.FZajPrzeb(Modul, -1))
                return wcOdrzucone;
            return Wynik(m.ZwolnijPrzeb(Modul, -1));
        }
        if (Kod == "ZCZ") {
            if (!(s.UtwPoc && s.UtwP) || !m.FZajItSygn(n, true, false) || m.FZajPrzeb(Modul, -1))
                return wcOdrzucone;
            return Wynik(m.ZwolnijPrzebCzas(Modul, -1, -1.0));
        }
        if (Kod == "ZW") {
            if (!s.UtwK)
                return wcOdrzucone;
            // The signal's module goes in the second place, with -1 in the first, the reverse of
            // the ZDP and ZDM calls.
            return Wynik(m.ZwolnijPrzeb(-1, Modul));
        }
        if (Kod == "SZ")
            return Wynik(m.UstawSzSygn(n, true, false));
        if (Kod == "NSZ")
            return Wynik(m.UstawSzSygn(n, true, true));
        return wcOdrzucone;
    }

    if (o.Rodzaj == 10) {
        // The type "Eap" selects different calls for POZ and KO; the remaining codes ignore it.
        const std::string Typ = m.FWlascBLin(n, "typ");
        if (Kod == "WBL")
            return Wynik(u.BLWbl(n, 1, false));
        if (Kod == "OWBL")
            return Wynik(u.BLOWbl(n, 1, false));
        if (Kod == "PZK")
            return Wynik(u.BLPzk(n, 1, false));
        if (Kod == "ZWBL")
            return Wynik(u.BLZwbl(n, 1, false));
        if (Kod == "STOP")
            return Wynik(u.BLStop(n, 1, false));
        if (Kod == "OSTOP")
            return Wynik(u.BLOStop(n, 1, false));
        if (Kod == "PO")
            return Wynik(u.BLPo(n, 1, false));
        if (Kod == "POZ")
            return Wynik(Typ == "Eap" ? u.BLPozEap(n, 1, false) : u.BLPoz(n, 1, false));
        if (Kod == "KO") {
            // Unless the property "pskp" is "1", the DSKP call is made first. Its result is not
            // used; the answer to KO depends on the second call alone.
            if (m.FWlascBLin(n, "pskp") != "1")
                u.BLSKP(n, 1, false);
            return Wynik(Typ == "Eap" ? u.BLPrzygotujKo(n, 1, false) : u.BLKo(n, 1, false));
        }
        if (Kod == "AZK")
            return Wynik(u.BLAZK(n, 1, false));
        if (Kod == "DPO")
            return Wynik(u.BLDPoImpuls(n, 1, false));
        if (Kod == "DKO")
            return Wynik(u.BLDKo(n, 1, false));
        if (Kod == "DSKP")
            return Wynik(u.BLSKP(n, 1, false));
        if (Kod == "DPW")
            return Wynik(u.BLDPoz(n, 1, false));
        return wcOdrzucone;
    }

    if (o.Rodzaj == 11) {
        const TMZGStanTor s = m.FStanTor(n);
        if (Kod == "Z-") {
            if (s.It.Zamk)
                return wcOdrzucone;
            m.UstawZamkTor(n, true);
            return wcZaakceptowane;
        }
        if (Kod == "OUZ-") {
            if (!s.It.Zamk)
                return wcOdrzucone;
            m.UstawZamkTor(n, false);
            return wcZaakceptowane;
        }
        // The three train-number codes need a track for which this holds; locking and unlocking
        // above do not.
        const bool Pole = m.FTorPIP(n);
        if (Kod == "NPW") {
            // The parameter count must match exactly. A trailing comma counts: "X,T1,NPW,11,"
            // yields a second, empty parameter and is refused.
            if (Par.size() != 1 || Par[0].empty() || !Pole)
                return wcOdrzucone;
            return Wynik(m.DodajNumerPIP(n, 1, Par[0]));
        }
        if (Kod == "NPU") {
            if (Par.size() != 1 || Par[0].empty() || !Pole)
                return wcOdrzucone;
            return Wynik(m.UsunNumerPIP(n, Par[0], true));
        }
        if (Kod == "NPZ") {
            if (Par.size() != 2 || Par[0].empty() || Par[1].empty() || !Pole)
                return wcOdrzucone;
            return Wynik(m.ZmienNumerPIP(n, Par[0], Par[1], true));
        }
    }
    return wcOdrzucone;
}

// Sorts the elements by kind into module numbers, keeping the typed order within each list. It
// appends without clearing, so the caller must pass empty arrays.
void TMNC900::SygnalyIPrzez(const std::vector<TMNC900Obj>& Ob, TOUArrayOfInteger& Sygnaly, TOUArrayOfInteger& Przez)
{
    TMZG& m = GetMZG();
    for (const TMNC900Obj& o : Ob) {
        if (o.Rodzaj == 3)
            Sygnaly.push_back(m.FModulSygn(o.Nr));
        else if (o.Rodzaj == 1)
            Przez.push_back(m.FModulZW(o.Nr));
    }
}
