// The EB workstations' base: what it owns, the command table, the
// interlocking's options, the step with the alarm sound and the full state
// push, the network forwarding of the diagram's telegram and the line
// blocks' diagram tracks.

#include "desks/workstation/baza_eb.h"

#include <algorithm>

#include "core/resources.h"
#include "core/utils.h"

namespace {

// The constructor copies these rows into Polecenia in this order, and lookups search that copy, so
// a row added here needs no other registration to get its description.
const TMNBazEBPolecenie TabelaPolecen[] = {
    {"SSS", "Zamknięcie wszystkich sygnalizatorów"},
    {"SSO", "Zwolnienie zamknięcia wszystkich sygnalizatorów"},
    {"ZSS", "Stopowanie wszystkich zwrotnic"},
    {"ZSO", "Odwołanie stopowania wszystkich zwrotnic"},
    {"SZO", "Odwołanie sygnału zastępczego"},
    {"OPS", "Odwołanie polecenia specjalnego"},
    {"WTAB", "Ustawienie tabliczki ostrzegawczej"},
    {"KTAB", "Kasowanie tabliczki ostrzegawczej"},
    {"ZWP", "Przestawienie zwrotnicy do położenia \"+\""},
    {"ZWM", "Przestawienie zwrotnicy do położenia \"-\""},
    {"ZWS", "Indywidualne stopowanie zwrotnicy"},
    {"ZWO", "Zwolnienie indywidualnego zamknięcia zwrotnicy"},
    {"ZWB", "Wyłączenie obwodu kontroli niezajętości zwrotnicy lub wykolejnicy z zależności"},
    {"ZBO", "Włączenie obwodu obwodu kontroli niezajętości zwrotnicy lub wykolejnicy do zależności"},
    {"ITS", "Indywidualne zamknięcie ruchowe"},
    {"ITO", "Kasowanie indywidualnego zamknięcia ruchowego"},
    {"ZBP", "Przestawienie do położenia \"+\" zwrotnicy lub wykolejnicy z wyłączonym z zależności obwodem kontroli "
            "niezajętości"},
    {"ZBM", "Przestawienie do położenia \"-\" zwrotnicy lub wykolejnicy z wyłączonym z zależności obwodem kontroli "
            "niezajętości"},
    {"ZRI", "Inicjacja wyłączenia sygnalizacji rozprucia zwrotnicy lub wykolejnicy"},
    {"ZRK", "Wyłączenie sygnalizacji rozprucia zwrotnicy lub wykolejnicy"},
    {"KZW", "Kasowanie zaznaczenia punktu ręcznego zwolnienia przebiegu"},
    {"PZW", "Ręczne zwolnienie przebiegu"},
    {"SES", "Zamknięcie sygnalizatora"},
    {"SEO", "Zwolnienie zamknięcia sygnalizatora"},
    {"SZI", "Nastawianie sygnału zastępczego - inicjacja"},
    {"SZW", "Nastawianie sygnału zastępczego - podanie sygnału"},
    {"SZN", "Nastawianie sygnału zastępczego na tor niewłaściwy - podanie sygnału"},
    {"SAM", "Włączenie samoczynności"},
    {"SAW", "Wyłączenie samoczynności"},
    {"POC", "Ustawienie przebiegu pociągowego"},
    {"MAN", "Ustawienie przebiegu manewrowego"},
    {"PZAI", "Ręczne awaryjne zwolnienie przebiegu - inicjacja"},
    {"PZAO", "Ręczne awaryjne zwolnienie przebiegu - odwołanie"},
    {"PZA", "Ręczne awaryjne zwolnienie przebiegu"},
    {"DPOI", "Doraźne blokowanie bloku początkowego - inicjacja"},
    {"DKPI", "Doraźne stwierdzenie końca pociągu - inicjacja"},
    {"DKOI", "Doraźne blokowanie bloku końcowego - inicjacja"},
    {"DPWI", "Doraźne odblokowanie blokady - inicjacja"},
    {"DPO", "Doraźne blokowanie bloku początkowego"},
    {"DKP", "Doraźne stwierdzenie końca pociągu"},
    {"DKO", "Doraźne blokowanie bloku końcowego"},
    {"DPW", "Doraźne odblokowanie blokady"},
    {"BPO", "Blokowanie bloku początkowego"},
    {"BKO", "Blokowanie bloku końcowego"},
    {"BPZ", "Blokowanie bloku pozwolenia"},
    {"BLW", "Ustawienie kierunku blokady na wyjazd"},
    {"BLP", "Pozwolenie na zmianę kierunku blokady"},
    {"BLZ", "Zwolnienie kierunku blokady"},
    {"BLAI", "Awaryjna zmiana kierunku blokady - inicjacja"},
    {"BLA", "Awaryjna zmiana kierunku blokady"},
    {"BLS", "Zamykanie toru szlakowego"},
    {"BLO", "Odwołanie ustawienia kierunku blokady na wyjazd"},
    {"POZ", "Pozwolenie na ustawienie kierunku blokady na wjazd na stację"},
    {"PDZ", "Zamknięcie przejazdu"},
    {"PDO", "Otworzenie przejazdu"},
    {"PAZ", "Awaryjne zamknięcie przejazdu"},
    {"PDII", "Doraźne odwołanie utwierdzenia - inicjacja"},
    {"PDI", "Doraźne odwołanie utwierdzenia"},
};

}  // namespace

// A const pointer at namespace scope would be local to this source; the extern declarations in the
// header are what make these four visible elsewhere.
const char* const KategoriaPolecenZwyklych = "Polecenia zwykłe";
const char* const KategoriaPolecenSpecjalnych = "Polecenia specjalne";
const char* const KategoriaZdarzenZwyklych = "Zwykłe zdarzenia";
const char* const KategoriaZdarzenAwaryjnych = "Zdarzenia awaryjne";

TMNBazEB::TMNBazEB()
{
    ListaZdarzen.WyborZakresu = false;
    ListaAlarmow.WyborWierszy = true;
    ListaAlarmow.ZawszeZaznaczenie = true;
    // Sets all nine fields of both filters to the single value "*", so that at the start neither
    // list is narrowed by a field.
    for (TMNBazEBFiltry* f : {&FiltrZd, &FiltrAl})
        for (TOUArrayOfString& w : f->Wybrane) w = {"*"};
    for (const TMNBazEBPolecenie& p : TabelaPolecen) DodajPolecenie(p.Kod, p.Opis);

    TMZG& m = GetMZG();
    m.StartBezKn = true;
    m.OpUtw = 1.0f;
    m.OpZmSyg = 0.5f;
    m.NastMaxLNap = -1;
    m.NastOpNap = 0.0f;
    m.ManWygItP = true;
    m.OBKnSygn = true;
    m.NastMaxCzas = 60;
    m.DoOB = true;
    // The handlers below hold a bare pointer to this object, and the models they are bound to live
    // longer than it. Each event bound on m or u therefore has to be cleared in the destructor.
    // This one passes a simulated track occupancy straight on to the field interface instead of to
    // a handler of this class.
    m.OnSymIt = [this](TMZG*, int32_t n, bool zaj) { GetIntfUZ().UstawItBezModelu(n, zaj); };
    m.OnZmianaZW = [this](TMZG*, int32_t n, TMZGStanZW s) { MZGZmianaZW(n, s); };
    m.OnZmianaTor = [this](TMZG*, int32_t n, TMZGStanTor s) { MZGZmianaTor(n, s); };
    m.OnZmianaSygn = [this](TMZG*, int32_t n, TMZGStanSygn s) { MZGZmianaSygn(n, s); };
    m.OnZmianaIt = [this](TMZG*, int32_t n, bool zaj, bool zer, TMZGStanyAw aw) { MZGZmianaIt(n, zaj, zer, aw); };
    m.OnZmianaPrzej = [this](TMZG*, int32_t n, TMZGStanPrzej s) { MZGZmianaPrzej(n, s); };
    m.OnZmianaBLin = [this](TMZG*, int32_t n, TMZGStanBLin s) { MZGZmianaBLin(n, s); };
    m.OnPrzebPrzekrCzas = [this](TMZG*, int32_t start) { MZGPrzebPrzekrCzas(start); };
    TIntfUZ& u = GetIntfUZ();
    u.OnBLCZmianaPulp1 = [this](TIntfUZ*, int32_t nz, int32_t ns, const TBLCSStanPulp& r) {
        UZBLCZmianaPulp(nz, ns, r);
    };
    u.OnEapZmianaPulp1 = [this](TIntfUZ*, int32_t nz, int32_t ns, const TEapSStanPulp& r) {
        UZEapZmianaPulp(nz, ns, r);
    };
    u.OnEacZmianaPulp1 = [this](TIntfUZ*, int32_t nz, int32_t ns, const TEacSStanPulp& r) {
        UZEacZmianaPulp(nz, ns, r);
    };
    u.OnZmianaPN = [this](TIntfUZ*, int32_t nz, int32_t i) { UZZmianaPN(nz, i); };
    u.OnZmianaNN = [this](TIntfUZ*, int32_t nz, bool nn) { UZZmianaNN(nz, nn); };
    PIP.OnSprNumeryPola = [this](TEBPIP*, const std::string& Nazwa) { PIPSprNumeryPola(Nazwa); };
    PIP.OnZmienNumeryPola = [this](TEBPIP*, const std::string& Nazwa, const TOUArrayOfString& Numery) {
        PIPZmienNumeryPola(Nazwa, Numery);
    };
}

TMNBazEB::~TMNBazEB()
{
    // The diagram's telegram handler and the models' events call into this
    // workstation; the base's models outlive its own members.
    PKW.OnTxPowt = nullptr;
    // One line for each event that the constructor binds on the two models; a binding added there
    // needs its counterpart here.
    TMZG& m = GetMZG();
    m.OnSymIt = nullptr;
    m.OnZmianaZW = nullptr;
    m.OnZmianaTor = nullptr;
    m.OnZmianaSygn = nullptr;
    m.OnZmianaIt = nullptr;
    m.OnZmianaPrzej = nullptr;
    m.OnZmianaBLin = nullptr;
    m.OnPrzebPrzekrCzas = nullptr;
    TIntfUZ& u = GetIntfUZ();
    u.OnBLCZmianaPulp1 = nullptr;
    u.OnEapZmianaPulp1 = nullptr;
    u.OnEacZmianaPulp1 = nullptr;
    u.OnZmianaPN = nullptr;
    u.OnZmianaNN = nullptr;
}

void TMNBazEB::UstawOperatora(const std::string& Nazwa) { Operator = Nazwa; }

void TMNBazEB::UstawDzien(int32_t D) { Dzien = D; }

// Duplicate codes are not checked: a second entry with the same code is stored, but OpisPolecenia
// returns the first.
void TMNBazEB::DodajPolecenie(const std::string& Kod, const std::string& Opis) { Polecenia.push_back({Kod, Opis}); }

std::string TMNBazEB::OpisPolecenia(const std::string& Kod) const
{
    // The comparison is exact, including upper and lower case.
    for (const TMNBazEBPolecenie& p : Polecenia)
        if (p.Kod == Kod) return p.Opis;
    return std::string();
}

void TMNBazEB::TrybSieciowy()
{
    Siec = true;
    PKW.OnTxPowt = [this](TPKW*, const TOUArrayOfByte& Dane) {
        // OnTxPowt is tested when a telegram comes, not when the mode is switched on, so it may be
        // bound before or after this call. An empty std::function would throw if called.
        if (OnTxPowt) OnTxPowt(this, Dane);
    };
}

void TMNBazEB::Krok(int32_t dt, int32_t /*dtr*/, double CzasSym)
{
    // Set before the models step, because their events fire during the step and the handlers
    // should find the new time.
    Czas = CzasSym;
    GetMZG().Krok(dt);
    GetIntfUZ().Krok(dt);
    // A step of 0 ms means a pause. The models have been called all the same, and handlers fired
    // by them still saw the flag of the previous step.
    Pauza = dt == 0;
    if (LSSP() != nullptr) KrokUzSSP(dt);
    // Acts only on a change. AlarmDzwiek remembers the state last passed to the sound call, so a
    // lasting alarm does not start the sound again at each step, and the end of the alarm passes
    // false once.
    if (AlarmDzwiek != AlarmAktywny) {
        AlarmDzwiek = AlarmAktywny;
        PlaySoundByName(EB300 ? "eb300alarm" : "eb3alarm", AlarmDzwiek, this);
    }
    if (TPelny > 0) {
        // Counts simulated time: with steps of 250 ms the initial 3000 runs out in the 12th step,
        // while a pause leaves it standing. The max turns an overshoot into exactly 0, so a single
        // step of 4000 ms triggers the push as well. After that the outer test fails and the push
        // does not recur unless TPelny is set anew.
        TPelny = std::max(0, TPelny - dt);
        if (TPelny == 0) {
            FPelnyStan();
            Odswiez = true;
        }
    }
}

void TMNBazEB::FPelnyStan()
{
    // As though the interlocking had reported every element's change.
    TMZG& m = GetMZG();
    // Goes through the bound events rather than the handlers, so whatever is bound receives the
    // states. The test is needed because calling an unbound std::function throws.
    if (m.OnZmianaZW)
        for (int32_t i = 0; i < m.FLiczbaZW(); ++i) m.OnZmianaZW(&m, i, m.FStanZW(i));
    if (m.OnZmianaTor)
        for (int32_t i = 0; i < m.FLiczbaTor(); ++i) m.OnZmianaTor(&m, i, m.FStanTor(i));
    if (m.OnZmianaSygn)
        for (int32_t i = 0; i < m.FLiczbaSygn(); ++i) m.OnZmianaSygn(&m, i, m.FStanSygn(i));
    if (m.OnZmianaIt)
        for (int32_t i = 0; i < m.FLiczbaIt(); ++i) m.OnZmianaIt(&m, i, m.FZajIt(i), m.FZerIt(i), m.FStanyAwIt(i));
    if (m.OnZmianaPrzej)
        for (int32_t i = 0; i < m.FLiczbaPrzej(); ++i) m.OnZmianaPrzej(&m, i, m.FStanPrzej(i));
    // The line blocks too, from their ends' desk records: their state is
    // registered once here like every other element's. A block reports its
    // record before this push, when nothing is registered yet, and again
    // after a saved state is read; without this the first of those later
    // reports registered the block's unchanged direction as new.
    for (int32_t i = 0; i < m.FLiczbaBLin(); ++i) MZGZmianaBLin(i, m.FStanBLin(i));
}

void TMNBazEB::UstalToryBLin()
{
    const TMZG& m = GetMZG();
    // Discards the earlier lists, so a repeated call rebuilds them instead of appending to them.
    ToryBLin.assign(static_cast<std::size_t>(m.FLiczbaBLin()), {});
    for (int32_t i = 0; i < m.FLiczbaBLin(); ++i) {
        const std::string B = m.FNazwaBLin(i);
        // Text that is not a number gives 3 sections, and a negative number gives none.
        const int32_t n = std::max(0, StrToIntDef(m.FWlascBLin(i, "lpit1"), 3));
        TOUArrayOfInteger& t = ToryBLin[static_cast<std::size_t>(i)];
        // A block "X" with "lpit1" = 2 yields X_pit1, X_pit2 and X_ktor. A track that is not on
        // the diagram still takes its place with a negative index, so section k stays at index k -
        // 1 and the direction track stays last. Readers must test for negative values.
        for (int32_t k = 1; k <= n; ++k) t.push_back(PKW.TorZnajdz(B + "_pit" + std::to_string(k)));
        t.push_back(PKW.TorZnajdz(B + "_ktor"));
    }
    // Fills every slot with -1, nothing registered yet, so a repeated call also forgets the last
    // codes. The max matters because a negative count would turn into a huge size_t.
    auto rozmiar = [](TOUArrayOfInteger& a, int32_t n) { a.assign(static_cast<std::size_t>(std::max(n, 0)), -1); };
    // Each array is indexed by the interlocking's element number, so its size must match that
    // kind's count before a handler uses its slot.
    rozmiar(AlarmZW, m.FLiczbaZW());
    rozmiar(AlarmIt, m.FLiczbaIt());
    rozmiar(AlarmSygn, m.FLiczbaSygn());
    rozmiar(AlarmBLin, m.FLiczbaBLin());
    rozmiar(AlarmPrzej, m.FLiczbaPrzej());
}
