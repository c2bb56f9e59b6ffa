// The ERP-5 monitoring panels: panels built from the device archive, the
// crossing lamp, the control lamp, the counters, the alarm bell, the buttons
// and the saved state.

#include "crossings/panels/uzkerp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/resources.h"
#include "core/state_stream.h"
#include "core/state_fields.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"
#include "crossings/panels/przejazdy_lssp.h"

namespace {

const char* const kArchiwumERP5 = "erp.ors";

// The millisecond within the minute of a simulated time.
int32_t MsMinuty(double Czas)
{
    int32_t h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(Czas, h, m, s, ms);
    // Hours and minutes are dropped, so the result lies in 0 to 59999: 12:34:05.250 gives 5250.
    return s * 1000 + ms;
}

}  // namespace

TUZKERP::TUZKERP()
{
    MargX = 16;
    MargY = 16;
    OdstX = 8;
    OdstY = 16;
    WyrY = -1;
    WyrX = -1;
    Tytul = "Urządzenia zdalnej kontroli ERP-5";
    OdswiezOkno();
}

void TUZKERP::UstawFolder(const std::string& NowyFolder, float NowaSkala)
{
    Folder = IncludePathDelim(NowyFolder);
    // An unknown scale keeps the previous one, because BudujPulpit dereferences the entry found
    // for Skala.
    if (SkalaPanelu(NowaSkala) != nullptr) Skala = NowaSkala;
    LoadResourceSound(Folder, kArchiwumERP5, "erp_dzw.wav", false, 0, true, "erp_dzw");
    LoadResourceSound(Folder, kArchiwumERP5, "erp_w.wav", false, 0, false, "erp_w");
    LoadResourceSound(Folder, kArchiwumERP5, "erp_o.wav", false, 0, false, "erp_o");
}

void TUZKERP::PodlaczLSSP(TLSSP* Lista)
{
    // Null leaves an earlier link in place.
    if (Lista == nullptr) return;
    ListaSSP = Lista;
    PodlaczWpisy(*Lista, Przejazdy, [this](TLSSP*, int32_t n, const TSSPStanUZK& s) { ZmianaStanuSSP(n, s); });
}

int32_t TUZKERP::PrzejZnajdz(const std::string& Nazwa) const { return NrPrzejazdu(Przejazdy, Nazwa); }

void TUZKERP::DodajPrzejazd(const std::string& Nazwa, int32_t Nr, const std::string& Tekst, int32_t Czestotliwosc)
{
    const std::string plik = Folder + kArchiwumERP5;
    SprawdzArchiwum(plik, "ERP/");
    // PrzejZnajdz also gives -1 for an entry without a resolved index, so this stops just the
    // names that are already bound.
    if (PrzejZnajdz(Nazwa) != -1) return;
    Nr = NrZKonfiguracji(Nr, Nazwa, ListaSSP);

    TERPPrzejazd p;
    p.Nazwa = Nazwa;
    p.Tekst = Tekst;
    p.NrSSP = Nr;
    p.Czestotliwosc = Czestotliwosc;
    // The entry goes in before its panel is built: BudujPulpit reads the inscription from the
    // entry with the panel's index.
    Przejazdy.push_back(p);
    TPulpit& pulpit = NowyPulpit();
    pulpit.DwaNaraz = false;
    pulpit.OnWcisn = [this](TPulpit* s, int32_t n) { PulpitWcisn(s, n); };
    pulpit.OnZwoln = [this](TPulpit* s, int32_t n) { PulpitZwoln(s, n); };
    BudujOstatni();

    // Lamp 0 must start lit to agree with LampaWl, which starts true, since Krok switches the lamp
    // on a change alone.
    for (int32_t k = 0; k < 3; ++k) pulpit.KnWlacz(k);
    TERPPrzejazd& q = Przejazdy.back();
    // A random place in the idle cycle, so that panels added together do not have their 2 s dark
    // gaps at the same moment.
    q.Cykl = Random(120000);
}

void TUZKERP::DodajLinie(const TORVATextFileLineReader& Linia)
{
    int32_t czestotliwosc = 60;
    // A rate that is not a number becomes 0, which Krok then treats as 60.
    if (Linia.Count() > 3) czestotliwosc = StrToIntDef(Linia.Str(3), 0);
    DodajPrzejazd(Linia.Str(1), -1, Linia.Str(2), czestotliwosc);
}

// One panel's pictures at the module's scale: the background recoloured
// from just inside its corners, the inscription on it, the lamp and add-on
// sheets and the layout.
void TUZKERP::BudujPulpit(int32_t i)
{
    TPulpit& p = Pulpit(i);
    const TMNBazPSkala& skala = *SkalaPanelu(Skala);
    const std::string s = skala.Przyrostek;
    p.Skala = Skala;
    p.UstawMetryki(TPtMetryki::Z(skala.Metryki));
    TPulpitGrafika& g = p.Grafika();
    g.WczytajObraz(TPtObraz::Tlo, Folder, kArchiwumERP5, "ERP5a" + s + ".bmp");
    TPMGrafika* pm = Grafika(i);
    if (pm != nullptr) {
        pm->RysujRamke(Kolor, 1);
        const std::string& tekst = Przejazdy[static_cast<std::size_t>(i)].Tekst;
        if (!tekst.empty()) {
            const TOUArrayOfString czesci = SplitStr(tekst, "/", false);
            const int32_t w = p.Szerokosc();
            const int32_t h = p.Wysokosc();
            TPMTekst t;
            t.Czcionka = "default";
            // Integer division picks the font size: a panel 156 wide gives 13 points for one line
            // and 12 for a divided text.
            t.Wysokosc = PtToFontHeight(static_cast<float>(czesci.size() > 1 ? w / 13 : w / 12));
            t.Tlo = true;
            t.TloKolor = 0xFFFFFF;
            int32_t szer = 0, wys = 0;
            t.Tekst = czesci.empty() ? std::string() : czesci[0];
            pm->RozmiarTekstu(t, szer, wys);
            t.X = w / 2 - szer / 2;
            // Two lines share the place of one: the first moves up by half its height and the
            // second starts the same distance below. With h 120 and a text height of 14, a single
            // line is at 10 and two lines are at 3 and 17. A text of three or more parts shows its
            // first part at the single-line place.
            t.Y = h / 12 - (czesci.size() == 2 ? wys / 2 : 0);
            pm->Tekst(t);
            if (czesci.size() == 2) {
                // The next RozmiarTekstu overwrites wys, but the second line is placed by the
                // height of the first.
                const int32_t wysPierwszej = wys;
                t.Tekst = czesci[1];
                pm->RozmiarTekstu(t, szer, wys);
                t.X = w / 2 - szer / 2;
                t.Y = h / 12 + wysPierwszej / 2;
                pm->Tekst(t);
            }
        }
    }
    g.WczytajObraz(TPtObraz::PodswKn, Folder, kArchiwumERP5, "LK" + s + ".bmp");
    g.WczytajObraz(TPtObraz::Dodatki, Folder, kArchiwumERP5, "ERP5aD" + s + ".bmp");
    std::string uklad = "ERP5a" + s + ".spp";
    const bool wlasny = OUORSHasFileFrom(Folder + kArchiwumERP5, uklad, false);
    // Without a layout made for this scale the general one is loaded, and WczytajUklad is told
    // which of the two it gets.
    if (!wlasny) uklad = "ERP5a.spp";
    TOUArrayOfString linie;
    LoadResourceText(Folder, kArchiwumERP5, uklad, false, 0, linie);
    p.WczytajUklad(linie, "", !wlasny, NrWczytywany == -1, 0, 0);
}

// The panel callbacks bring just a pointer, so the panel is recognised by its address; -1 means it
// is not one of this module's.
int32_t TUZKERP::Indeks(const TPulpit* Sender) const
{
    for (int32_t i = 0; i < LiczbaPulpitow(); ++i) {
        if (&Pulpit(i) == Sender) return i;
    }
    return -1;
}

// Searches from the end and updates one entry, the last with index n, the same choice that
// PrzejZnajdz makes for a name. An index without an entry changes nothing.
void TUZKERP::ZmianaStanuSSP(int32_t n, const TSSPStanUZK& Stan)
{
    for (std::size_t i = Przejazdy.size(); i-- > 0;) {
        TERPPrzejazd& p = Przejazdy[i];
        if (p.NrSSP != n) continue;
        if (Stan.Ostrzeganie != p.Ostrzeganie) {
            p.Ostrzeganie = Stan.Ostrzeganie;
            // The phase, 500 to 1499, is taken once when a warning starts; further records during
            // that warning leave it alone.
            if (p.Ostrzeganie) p.Faza = MilliSecondOf(Czas) + 500;
        }
        p.Usterka = Stan.Usterka1 || Stan.Usterka2;
        return;
    }
}

// Advances each panel's timers and derives its lamps, counters and bell demand from the state left
// by ZmianaStanuSSP and the buttons. The bell is shared, so it is switched after the loop from the
// demands of all panels together.
void TUZKERP::Krok(int32_t dtSim, int32_t dtReal, double NowyCzas)
{
    Czas = NowyCzas;
    bool dzwonek = false;
    for (int32_t i = 0; i < LiczbaPulpitow(); ++i) {
        TPulpit& pulpit = Pulpit(i);
        TERPPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
        pulpit.Krok(dtSim, dtReal, NowyCzas);
        // The counters add in 64 bits: a long fault, or a saved state with a
        // counter near the limit, must not overflow them.
        const int64_t cykl = static_cast<int64_t>(p.Cykl) + dtSim;
        // Wraps into 1 to 120000: 120000 stays, 120001 becomes 1.
        p.Cykl = static_cast<int32_t>(cykl > 120000 ? (cykl - 1) % 120000 + 1 : cykl);

        // Lamp 0: flashing from the phase while warning (a rate of 0 or less
        // counts as 60, the period is at least 2 ms), dark on a fault, else
        // lit but for 2 s in every 120 s.
        bool lampa;
        if (p.Ostrzeganie && !p.Usterka) {
            const int32_t czestotliwosc = p.Czestotliwosc > 0 ? p.Czestotliwosc : 60;
            // A rate of 45 gives 60000 / 45 = 1333 ms, lit while the remainder is below 666.
            const int32_t okres = std::max<int32_t>(
                2, static_cast<int32_t>(std::nearbyint(60000.0 / static_cast<double>(czestotliwosc))));
            // With phase 500 and a period of 1000, second 5.250 gives 5750 % 1000 = 750, dark, and
            // second 5.600 gives 100, lit. The sum is taken in 64 bits because a phase read from a
            // saved state can be large.
            lampa = (static_cast<int64_t>(p.Faza) + MsMinuty(NowyCzas)) % okres < okres / 2;
        } else if (p.Usterka) {
            lampa = false;
        } else {
            lampa = p.Cykl < 118000;
        }
        if (lampa != p.LampaWl) {
            p.LampaWl = lampa;
            lampa ? pulpit.KnWlacz(0) : pulpit.KnWylacz(0);
            if (!Przyspieszenie) PlaySoundByName(lampa ? "erp_w" : "erp_o", true, nullptr);
        }

        if (p.Usterka) {
            const int64_t usterka = static_cast<int64_t>(p.CzasUsterki) + dtSim;
            // True in the one step that crosses the limit, such as 5900 + 200, so a fault is
            // counted once however long it lasts.
            if (p.CzasUsterki < 6000 && usterka >= 6000) {
                pulpit.KnWylacz(1);
                pulpit.LnWlacz(1);
            }
            // The time stops at the largest value, which keeps the bell condition below true
            // during a very long fault.
            p.CzasUsterki = static_cast<int32_t>(std::min<int64_t>(usterka, INT32_MAX));
        } else {
            // Tested before the time is cleared, so the counter is released just when it had been
            // driven. Lamp 1 stays dark until button 1.
            if (p.CzasUsterki >= 6000) pulpit.LnWylacz(1);
            p.CzasUsterki = 0;
        }
        // Counter 0 stays driven from the press of button 0 until both the warning and the fault
        // have gone.
        if (p.ZerowanieWToku && !p.Ostrzeganie && !p.Usterka) {
            p.ZerowanieWToku = false;
            pulpit.LnWylacz(0);
        }
        // The bell is wanted when exactly one side is true. A fault of 130000 ms rings with the
        // switch normal and is silenced by turning it; after the fault ends, the turned switch
        // rings until it is put back.
        p.Dzwonek = (p.CzasUsterki > 120000) != p.PrzelDzw;
        dzwonek = dzwonek || p.Dzwonek;
    }
    if (dzwonek != DzwonekWl) {
        DzwonekWl = dzwonek;
        PlaySoundByName("erp_dzw", DzwonekWl, this);
    }
}

// A linked list takes precedence; OnZeruj is called when there is none.
void TUZKERP::Zeruj(const TERPPrzejazd& P)
{
    if (ListaSSP != nullptr) ListaSSP->Wyzeruj(P.NrSSP);
    else if (OnZeruj) OnZeruj(this, P.NrSSP);
}

void TUZKERP::PulpitWcisn(TPulpit* Sender, int32_t n)
{
    const int32_t i = Indeks(Sender);
    if (i < 0 || n < 0) return;
    TERPPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    // A crossing without an index has no state to act on, so its buttons, the bell switch
    // included, do nothing.
    if (p.NrSSP < 0) return;
    switch (n) {
    case 0:
        Sender->AnimUstaw(1, 1);
        if (p.Usterka) {
            Sender->LnWlacz(0);
            p.ZerowanieWToku = true;
            Zeruj(p);
        }
        break;
    case 1:
        Sender->AnimUstaw(2, 1);
        if (!p.Usterka) Sender->KnWlacz(1);
        break;
    case 2:
        Sender->AnimUstaw(0, 0);
        p.PrzelDzw = false;
        break;
    case 3:
        Sender->AnimUstaw(0, 1);
        p.PrzelDzw = true;
        break;
    case 4:
        Sender->AnimUstaw(3, 1);
        // Counter 2 is driven until PulpitZwoln releases it, unlike counter 0, which Krok
        // releases.
        Sender->LnWlacz(2);
        Zeruj(p);
        break;
    default: break;
    }
}

void TUZKERP::PulpitZwoln(TPulpit* Sender, int32_t n)
{
    // Buttons 2 and 3 are positions of a switch that stays where it is put, so their release
    // changes nothing.
    if (Indeks(Sender) < 0 || n < 0) return;
    if (n == 0) Sender->AnimUstaw(1, 0);
    else if (n == 1) Sender->AnimUstaw(2, 0);
    else if (n == 4) {
        Sender->AnimUstaw(3, 0);
        Sender->LnWylacz(2);
    }
}

namespace {

// Shared by writing and reading, so the order of fields cannot differ between them. Changing it
// changes the format of saved states.
template <class V>
void PolaPrzejazdu(V& v, TERPPrzejazd& p)
{
    for (bool* b : {&p.Ostrzeganie, &p.Usterka, &p.Dzwonek, &p.PrzelDzw, &p.LampaWl, &p.ZerowanieWToku}) v.B(*b);
    v.I32(p.Faza);
    v.I32(p.Cykl);
    v.I32(p.CzasUsterki);
}

}  // namespace

void TUZKERP::ZapisStanu(TStream& Strumien)
{
    TZapisPol v(Strumien);
    v.B(Przyspieszenie);
    // Neither the number of panels nor their names are written, so a record must be read by a
    // device with the same panels in the same order.
    for (int32_t i = 0; i < LiczbaPulpitow(); ++i) {
        Pulpit(i).ZapisStanu(Strumien);
        PolaPrzejazdu(v, Przejazdy[static_cast<std::size_t>(i)]);
    }
}

// A record refused or broken part way leaves the device as it was.
bool TUZKERP::OdczytStanu(TStream& Strumien)
{
    return StreamReadWholeOrNothing(*this, Strumien, [this](TStream& S) { return FOdczytStanu(S); });
}

bool TUZKERP::FOdczytStanu(TStream& Strumien)
{
    try {
        TOdczytPol v(Strumien);
        v.B(Przyspieszenie);
        for (int32_t i = 0; i < LiczbaPulpitow(); ++i) {
            // A refused panel record joins the stream errors caught below and reaches the caller
            // as the same EORVAError as an early end.
            if (!Pulpit(i).OdczytStanu(Strumien)) throw EReadError();
            PolaPrzejazdu(v, Przejazdy[static_cast<std::size_t>(i)]);
        }
    } catch (const EStreamError&) {
        throw EORVAError("TUZKERP.OdczytStanu: błąd odczytu stanu");
    }
    return true;
}
