// The model: creation, emptying, element records of new modules, listener
// lists and the small operations on routes that the other parts share.

#include "interlocking/mzg.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/text_pl.h"
#include "core/utils.h"

// Sets up and empties the interlocking model, gives modules their element records and carries
// small helpers for listeners, name lists and routes. Construction runs through Wyczysc, which
// ends in KasujZnaczniki, so a new model and an emptied one share the same search state. Module
// and element refer to each other by index: the record's Modul names the module, the module's
// NrWTypie the record's place in the list of its kind. Once routes are locked, OdswiezSygnPrzeb
// carries a route's permission on to its start signal and to the NO element at its end.
TMZG::TMZG()
{
    Wyczysc();
}

TMZG::~TMZG() = default;

int32_t TMZG::FMsZSek(double Sekundy)
{
    // Rounding also absorbs float error: a setting of 0.7f gives about 699.99999 and becomes 700,
    // where a plain cast would cut it to 699.
    const double ms = std::nearbyint(Sekundy * 1000.0);
    // NaN has to go first: std::clamp would hand it back unchanged, and casting it to an integer
    // is undefined.
    if (std::isnan(ms)) return 0;
    // The limits apply while the value is still a double, because an out-of-range cast is
    // undefined; 3000000 s gives 3e9 and ends as 2147483647.
    return static_cast<int32_t>(std::clamp(ms, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

void TMZG::DodajOnZmianaZW(const TMZGOnZmianaZW& Handler)
{
    // The list keeps its own copy of the handler, so whatever the handler captures by reference
    // must live as long as the model may call it.
    ListaOnZmianaZW.push_back(Handler);
}

void TMZG::DodajOnZmianaSygn(const TMZGOnZmianaSygn& Handler)
{
    ListaOnZmianaSygn.push_back(Handler);
}

void TMZG::DodajOnZmianaBLin(const TMZGOnZmianaBLin& Handler)
{
    ListaOnZmianaBLin.push_back(Handler);
}

void TMZG::DodajOnZmianaPrzeb(const TMZGOnZmianaPrzeb& Handler)
{
    ListaOnZmianaPrzeb.push_back(Handler);
}

void TMZG::UstawRNONP(bool Wartosc)
{
    // Stored before the roles are resolved, so that the resolution already works with the new
    // value.
    FRNONP = Wartosc;
    UstalRole(false);
}

// Settings, FRNONP, bound handlers and listener lists are left as they are, so an owner's bindings
// survive a change of schema.
void TMZG::Wyczysc()
{
    Moduly.clear();
    TabSygn.clear();
    TabTor.clear();
    TabBLin.clear();
    TabDo.clear();
    TabWar.clear();
    TabSekc.clear();
    TabZW.clear();
    TabST.clear();
    TabPrzej.clear();
    TabUzal.clear();
    TabIt.clear();
    TabNO.clear();
    TabNP.clear();
    TabLnSz.clear();
    TabRejonMan.clear();
    PrzebZap.clear();
    TabPrzeb.clear();
    Wlasc.clear();
    for (auto& lista : PrefAwIt) lista.clear();
    SymZaj.clear();
    SymZwol.clear();
    SymSygn.clear();
    SymTakt = 0;
    CzasNap = 0;
    ZmianaStanow = true;
    ZmianaPrzeb = true;
    // Comes after the lists are emptied, so its loops over modules, switches and signals find
    // nothing and just the walk state is reset.
    KasujZnaczniki();
    // The forced switches outlive the searches of one variant listing, so
    // the marks' reset leaves them; a new schema starts without them.
    WymPlus.clear();
    WymMinus.clear();
}

void TMZG::KasujZnaczniki()
{
    LiczWym = 0;
    VSzuk = 0;
    VOczek = -1;
    PoczZnal = -1;
    // The previously recorded route is lost here; a caller that still needs it must copy PrzebRob
    // before the next reset.
    PrzebRob = DomyslnyPrzeb();
    // A search that is to test present states must set this after the reset, not before; the same
    // holds for ZajDozw below.
    SprStan = false;
    OchrZnal = false;
    DoZnal = false;
    SygnDo = -1;
    ModP = -1;
    ModK = -1;
    KrokModul = KrokNr = KrokWej = KrokStart = -1;
    PierwszyKon = -1;
    LiczKon = 0;
    ModyKon.clear();
    NrNOWalk = -1;
    ItZnal = -1;
    TorZnalK12 = false;
    NrBLinWalk = -1;
    PlanDo = false;
    ZajDozw = false;
    // FNastKol returns the value before counting on, so the first ordinal after a reset is 0.
    LicznikKol = 0;
    KasujZb();
    NrDoZnal = -1;
    for (auto& m : Moduly) {
        m.ZnWym = false;
        m.ZnPrzej1 = false;
        m.ZnPrzej2 = false;
    }
    for (auto& z : TabZW) {
        z.ZakazMi = false;
        z.ZakazPl = false;
        z.ZnZ2 = false;
        z.ZnZ3 = false;
        z.ZnDo2 = false;
        z.ZnDo3 = false;
        z.ZnLicz = 0;
        z.ZnN2 = false;
        z.ZnN3 = false;
        z.ZnP2 = false;
        z.ZnP3 = false;
    }
    for (auto& s : TabSygn) {
        s.ZnStart = false;
        s.ZnKon = false;
        s.ZnKolej = 0;
    }
}

namespace {

// Returns the index of the appended record, which is the old length of the list: the third record
// gets 2.
template <class T>
int32_t DodajRekord(std::vector<T>& Tab, T Rekord)
{
    Tab.push_back(std::move(Rekord));
    return static_cast<int32_t>(Tab.size()) - 1;
}

}  // namespace

void TMZG::DodajElemModulu(int32_t i)
{
    if (i < 0 || i >= static_cast<int32_t>(Moduly.size())) return;
    // This reference stays valid to the end of the method, since the element lists grow here but
    // Moduly does not.
    TMZGModulZal& m = Moduly[static_cast<size_t>(i)];
    // Makes a repeated call harmless: a second record would leave the first one orphaned in its
    // list.
    if (m.NrWTypie != -1) return;
    int32_t nr = -1;
    switch (m.Typ) {
    case MZGTypSygn: {
        TMZGSygn r;
        r.Modul = i;
        // -1 is no aspect at all, 0 is stop, so a signal starts dark under StartBezKn and at stop
        // otherwise.
        r.Wysw = StartBezKn ? -1 : 0;
        r.Stan = DomyslnyStanSygn(StartBezKn);
        nr = DodajRekord(TabSygn, std::move(r));
        break;
    }
    case MZGTypTor: {
        TMZGTor r;
        r.Modul = i;
        r.Stan = DomyslnyStanTor(StartBezKn);
        nr = DodajRekord(TabTor, std::move(r));
        break;
    }
    case MZGTypBLin: {
        TMZGBLin r;
        r.Modul = i;
        // Line blocks keep their record's own defaults whatever StartBezKn says, as do the
        // overlap, War, section and dependency kinds below.
        nr = DodajRekord(TabBLin, std::move(r));
        break;
    }
    case MZGTypDo: {
        TMZGDo r;
        r.Modul = i;
        nr = DodajRekord(TabDo, std::move(r));
        break;
    }
    case MZGTypWar: {
        TMZGWar r;
        r.Modul = i;
        nr = DodajRekord(TabWar, std::move(r));
        break;
    }
    case MZGTypSekc: {
        TMZGGrSekc r;
        r.Modul = i;
        nr = DodajRekord(TabSekc, std::move(r));
        break;
    }
    case MZGTypZW: {
        TMZGZW r;
        r.Modul = i;
        r.Stan = DomyslnyStanZW(StartBezKn);
        nr = DodajRekord(TabZW, std::move(r));
        break;
    }
    case MZGTypST: {
        TMZGST r;
        r.Modul = i;
        r.Stan = DomyslnyStanST(StartBezKn);
        nr = DodajRekord(TabST, std::move(r));
        break;
    }
    case MZGTypPrzej: {
        TMZGPrzej r;
        r.Modul = i;
        r.Stan = DomyslnyStanPrzej(StartBezKn);
        // The chain state starts equal to the module's own state, so a crossing that heads a chain
        // begins consistent.
        r.StanLanc = r.Stan;
        nr = DodajRekord(TabPrzej, std::move(r));
        break;
    }
    case MZGTypUzal: {
        TMZGUzal r;
        r.Modul = i;
        nr = DodajRekord(TabUzal, std::move(r));
        break;
    }
    default:
        // Leaves without touching NrWTypie, so a module of another kind keeps -1 and is never
        // taken to own a record.
        return;
    }
    m.NrWTypie = nr;
}

TOUArrayOfString TMZG::FListaNazw(const std::string& Tekst)
{
    // A text of separators alone still splits into one empty item.
    TOUArrayOfString lista = SplitStr(Tekst, ",", true);
    // Removes every empty item and keeps the order and any duplicates of the rest: "a", "", "b"
    // becomes "a", "b".
    std::erase(lista, std::string());
    return lista;
}

bool TMZG::FZnacznikO(const std::string& Nazwa)
{
    // The length test must come first: for a one-character name size() - 2 would wrap round and
    // compare would throw. "It3:o" passes, "It3:O" does not.
    return Nazwa.size() >= 2 && Nazwa.compare(Nazwa.size() - 2, 2, ":o") == 0;
}

bool TMZG::FIobNiepusty(const TMZGIOB& Iob)
{
    return !Iob.Zp.empty() || !Iob.Zm.empty() || !Iob.I.empty() || !Iob.S.empty();
}

bool TMZG::FPrzebZwolniony(const TMZGPrzebieg& Przeb)
{
    // A route without sections counts as released, because none_of is true for an empty range.
    return std::none_of(Przeb.Sekcje.begin(), Przeb.Sekcje.end(),
                        [](const TMZGSekcja& s) { return DelayStateOn(s.Stan); });
}

// Works on its own copy of the route, so the permission and signal indices stay fixed throughout,
// even if the caller's record changes meanwhile.
void TMZG::OdswiezSygnPrzeb(TMZGPrzebieg Przeb)
{
    ZmianaBLin = true;
    const int32_t liczba = static_cast<int32_t>(TabSygn.size());
    const bool startOk = Przeb.SygnP >= 0 && Przeb.SygnP < liczba;
    const bool koniecOk = Przeb.SygnK >= 0 && Przeb.SygnK < liczba;
    FPonowSygn(Przeb.SygnP);
    if (startOk && koniecOk) {
        TMZGSygn& p = TabSygn[static_cast<size_t>(Przeb.SygnP)];
        const TMZGSygn& k = TabSygn[static_cast<size_t>(Przeb.SygnK)];
        // A train route towards a signal with an NO element hands its
        // permission to the start signal's W24 output and takes the NO
        // element while it is permitted.
        if (k.NO && p.W24 && FPrzebPoc(Przeb)) {
            // Copied in both directions: losing the permission switches the output off again.
            p.W24Wl = Przeb.SygnZezw;
            if (FRNONP && k.NrNONP >= 0 && k.NrNONP < static_cast<int32_t>(TabNO.size())) {
                TMZGNONP& no = TabNO[static_cast<size_t>(k.NrNONP)];
                // Acts just once per switched-on element: Wl drops and ZajPrzeb records that the
                // route took it, so a repeated call while permitted finds Wl false and changes
                // nothing.
                if (Przeb.SygnZezw && no.Wl) {
                    no.Wl = false;
                    no.ZajPrzeb = true;
                }
                // Withdrawal clears the route's hold but does not turn Wl back on.
                if (!Przeb.SygnZezw) no.ZajPrzeb = false;
            }
        }
    }
    // Dependency elements follow the permission between evaluations.
    PrzeliczUzal(true);
}
