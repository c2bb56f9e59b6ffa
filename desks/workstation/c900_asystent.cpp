// The C900 route assistant: the possible ends of a route from the chosen
// start signal, the interlocking's route search for further signals and via
// points, the completion of a clicked chain with its code, and the preview
// of the route a command (or a queued command) would set.

#include <algorithm>
#include <string>

#include "desks/workstation/c900.h"

namespace {

bool Zawiera(const TOUArrayOfInteger& Lista, int32_t x)
{
    return std::find(Lista.begin(), Lista.end(), x) != Lista.end();
}

}  // namespace

// Turns the chain in FElementy into marks on the diagram and returns the route codes it allows:
// "POC,MAN", "POC", "MAN" or an empty string. PrzejmijWiersz refreshes FElementy and FKod before
// the call and passes the result to OdswiezMenu as the first menu row.
std::string TMNC900::AsystentPrzebiegu(int32_t Okno, bool AutoWybor)
{
    TMZG& m = GetMZG();
    std::string Wybor;
    std::vector<TMNC900Obj> Ob;
    for (const TMNC900UNazwa& e : FElementy)
        Ob.push_back(RozpoznajElement(e, true));
    // Padding to two entries lets Ob[0] and Ob[1] be read even when the line holds no element.
    while (Ob.size() < 2)
        Ob.push_back({});
    // Marks of the previous preview are cleared when FTrasaPokazana says there are some, or on a
    // full refresh. Code that sets Koniec or Podglad marks must therefore set this flag, or they
    // stay on the screen.
    if (FTrasaPokazana || FOdswiezWszystko) {
        FTrasaPokazana = false;
        for (TMNC900WyswSygn& w : WyswSygn) {
            UstawZnacznik(w.Koniec, false, w.Zmiana);
            UstawZnacznik(w.Szukany, false, w.Zmiana);
        }
        for (TMNC900WyswZW& w : WyswZW) {
            for (bool& p : w.Podglad)
                UstawZnacznik(p, false, w.Zmiana);
            UstawZnacznik(w.Przez, false, w.Zmiana);
        }
        for (TMNC900WyswTor& w : WyswTor) {
            UstawZnacznik(w.PodgladPoc, false, w.Zmiana);
            UstawZnacznik(w.PodgladMan, false, w.Zmiana);
        }
    }
    FPrzebSygn.clear();
    FPrzebPrzez.clear();
    FPrzebMan = false;
    if (Ob[0].Rodzaj == 3 && Ob[1].Rodzaj == -1) {
        FKonceTrasy(m.FModulSygn(Ob[0].Nr), Okno);
        FTrasaPokazana = true;
    }
    TOUArrayOfInteger Sygnaly;
    TOUArrayOfInteger Przez;
    SygnalyIPrzez(Ob, Sygnaly, Przez);
    TOUArrayOfInteger SygnSzuk;
    TOUArrayOfInteger ZWSzuk;
    bool Poc = false;
    bool Man = false;
    SzukajPrzebiegow(Sygnaly, Przez, SygnSzuk, ZWSzuk, Poc, Man);
    for (size_t s = 0; s < WyswSygn.size(); ++s)
        UstawZnacznik(WyswSygn[s].Szukany, Zawiera(SygnSzuk, static_cast<int32_t>(s)), WyswSygn[s].Zmiana);
    for (size_t z = 0; z < WyswZW.size(); ++z)
        UstawZnacznik(WyswZW[z].Przez, Zawiera(ZWSzuk, static_cast<int32_t>(z)), WyswZW[z].Zmiana);
    Wybor = Poc && Man ? "POC,MAN" : (Poc ? "POC" : (Man ? "MAN" : ""));

    // A clicked chain without a code gets one.
    if (FKod.empty() && Wiersz.find(',') != std::string::npos && !Wybor.empty() && AutoWybor) {
        // POC wins when both kinds are possible: "AB,C,AB,D," becomes "AB,C,AB,D,POC".
        // PrzejmijWiersz passes ZKlikniecia as AutoWybor, so a chain typed on the keyboard gets no
        // code here.
        FKod = Wybor == "MAN" ? "MAN" : "POC";
        Wiersz += FKod;
        UstawTekst("WE", Wiersz);
    }
    // PodgladPrzebiegu stands last in the condition because it sets marks as well as testing. The
    // FPrzeb fields are filled only when it succeeds; Wykonaj and Potwierdz hand them on with the
    // command.
    if (Ob[0].Rodzaj == 3 && Ob[1].Rodzaj == 3 && (FKod == "POC" || FKod == "MAN") &&
        PodgladPrzebiegu(Sygnaly, Przez, FKod == "MAN")) {
        FPrzebSygn = Sygnaly;
        FPrzebPrzez = Przez;
        FPrzebMan = FKod == "MAN";
        // Via points the route does not pass leave the command line.
        if (!Przez.empty()) {
            TOUArrayOfInteger El;
            TOUArrayOfInteger ElM;
            m.FElementyPrzeb(Sygnaly, Przez, -2, FPrzebMan, false, El, ElM, false);
            TOUArrayOfInteger Zbedne;
            for (int32_t z : Przez)
                if (!Zawiera(El, z) && !Zawiera(ElM, z))
                    Zbedne.push_back(z);
            if (!Zbedne.empty()) {
                std::string Nowy;
                for (const TMNC900UNazwa& e : FElementy) {
                    const TMNC900Obj o = RozpoznajElement(e, true);
                    if (o.Rodzaj < 0 || (o.Rodzaj == 1 && Zawiera(Zbedne, m.FModulZW(o.Nr))))
                        continue;
                    Nowy += e.Stacja + "," + e.Element + ",";
                }
                Wiersz = Nowy + FKod;
                UstawTekst("WE", Wiersz);
                // BezMenu is true, so this nested call parses the shortened line without starting
                // the assistant again. It must stay after the loop over FElementy, since it
                // replaces that list.
                PrzejmijWiersz(-1, false, true);
            }
        }
    }
    // Queued routes stay previewed until they run.
    for (const TMNC900WpisKolejki& k : Kolejka)
        if (!k.PrzebSygn.empty() && k.Opoznienie > 0)
            PodgladPrzebiegu(k.PrzebSygn, k.PrzebPrzez, k.PrzebMan);
    return Wybor;
}

// Marks every signal at which a train route (chaining on through "pbz"
// signals) or a shunting route (through every end) from Start can end; the
// first end found moves the pointer when a window is given.
void TMNC900::FKonceTrasy(int32_t Start, int32_t Okno)
{
    TMZG& m = GetMZG();
    bool Kursor = Okno >= 0;
    // Handles an end the search reports. The pointer move is used up by the first end even if that
    // is no signal (module type 1); later ends get just the mark.
    auto Oznacz = [&](int32_t Modul) {
        const bool Sygnal = m.FTypModulu(Modul) == 1;
        if (Sygnal) {
            const auto s = static_cast<size_t>(m.FNrWTypie(Modul));
            if (s < WyswSygn.size())
                UstawZnacznik(WyswSygn[s].Koniec, true, WyswSygn[s].Zmiana);
        }
        if (!Kursor)
            return;
        Kursor = false;
        if (!Sygnal)
            return;
        const int32_t s = m.FNrWTypie(Modul);
        // A signal without an entry in list 3 may belong to a line block. Then the block's index
        // is used, and Blokada true makes PrzesunKursor look it up among the blocks.
        const int32_t d = GetIntfUZ().ObjListaA(3, s, 0);
        if (d >= 0) {
            PrzesunKursor(d, Okno, false);
            return;
        }
        const int32_t b = BLinSygn(s);
        const int32_t db = b >= 0 ? GetIntfUZ().ObjListaA(10, b, 0) : -1;
        if (db >= 0)
            PrzesunKursor(db, Okno, true);
    };
    PrzeszukajKonceTras(m, Start, Oznacz);
}

// Searches twice, k = 1 for train and k = 2 for shunting routes, and gathers both results in the
// same lists. Duplicates do no harm, as the caller only asks whether a number is contained.
void TMNC900::SzukajPrzebiegow(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Przez,
                               TOUArrayOfInteger& SygnSzuk, TOUArrayOfInteger& ZWSzuk, bool& Poc, bool& Man)
{
    TMZG& m = GetMZG();
    SygnSzuk.clear();
    ZWSzuk.clear();
    Poc = false;
    Man = false;
    for (int32_t k = 1; k <= 2; ++k) {
        const bool Manewr = k == 2;
        TOUArrayOfInteger Posrednie;
        TOUArrayOfInteger Uzyte;
        TOUArrayOfInteger Lancuch;
        bool Pelny = false;
        m.FSzukajPrzeb(Sygnaly, Przez, Manewr, false, false, false, Posrednie, Uzyte, Lancuch, Pelny);
        // Signals already in the found chain are left out. Module numbers become numbers within
        // their type (1 signal, 7 points), which index WyswSygn and WyswZW.
        for (int32_t s : Posrednie)
            if (!Zawiera(Lancuch, s) && m.FTypModulu(s) == 1)
                SygnSzuk.push_back(m.FNrWTypie(s));
        for (int32_t u : Uzyte)
            if (m.FTypModulu(u) == 7)
                ZWSzuk.push_back(m.FNrWTypie(u));
        if (Lancuch.empty())
            continue;
        (Manewr ? Man : Poc) = true;
        // Points on the variants between neighbouring signals are offered as via points too. Three
        // signals give the pairs 0-1 and 1-2; a single one gives none.
        for (size_t i = 0; i + 1 < Lancuch.size(); ++i) {
            TOUArrayOfInteger Warianty;
            m.FWarPrzebZW(Lancuch[i], Lancuch[i + 1], Przez, -2, true, Manewr, false, false, false, false, Warianty);
            for (int32_t w : Warianty)
                if (m.FTypModulu(w) == 7)
                    ZWSzuk.push_back(m.FNrWTypie(w));
        }
    }
}

// Returns false without touching a mark when FElementyPrzeb fails. Podglad keeps train routes in
// slots 0 and 1 and shunting routes in 2 and 3, so a shunting route sets Podglad[2] for points in
// El and Podglad[3] for those in ElM.
bool TMNC900::PodgladPrzebiegu(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Przez, bool Man)
{
    TMZG& m = GetMZG();
    TOUArrayOfInteger El;
    TOUArrayOfInteger ElM;
    if (!m.FElementyPrzeb(Sygnaly, Przez, -2, Man, false, El, ElM, false))
        return false;
    for (int32_t e : El) {
        const int32_t Typ = m.FTypModulu(e);
        // A negative number turns into a huge size_t, so the upper bound checks below reject it as
        // well.
        const auto n = static_cast<size_t>(m.FNrWTypie(e));
        if (Typ == 2 && n < WyswTor.size())
            UstawZnacznik(Man ? WyswTor[n].PodgladMan : WyswTor[n].PodgladPoc, true, WyswTor[n].Zmiana);
        else if (Typ == 7 && n < WyswZW.size())
            UstawZnacznik(WyswZW[n].Podglad[Man ? 2 : 0], true, WyswZW[n].Zmiana);
    }
    for (int32_t e : ElM) {
        const auto n = static_cast<size_t>(m.FNrWTypie(e));
        if (m.FTypModulu(e) == 7 && n < WyswZW.size())
            UstawZnacznik(WyswZW[n].Podglad[Man ? 3 : 1], true, WyswZW[n].Zmiana);
    }
    FTrasaPokazana = true;
    return true;
}
