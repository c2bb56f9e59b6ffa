// The train-radio sets: the panels from the radio archive, the step that
// publishes what each set sends and mirrors what it receives, the panels'
// lamps and animations, the sounds and the buttons.

#include "telephony/rtel.h"

#include <algorithm>
#include <cmath>

#include "core/resources.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"

namespace {

constexpr const char* kArchiwumRTEL = "rtel.ors";

// The picture prefix and the layout base of a model.
const char* PrefiksObrazu(int32_t Model)
{
    switch (Model) {
    case kRTRadmorA: return "RADMa";
    case kRTRadmorB: return "RADMb";
    default: return "KLBR";
    }
}

// Both RADMOR models share one layout and differ just in their pictures.
const char* BazaUkladu(int32_t Model) { return Model == kRTKoliber ? "KLBR" : "RADM"; }

bool Radmor(int32_t Model) { return Model == kRTRadmorA || Model == kRTRadmorB; }

// The kinds a set sends, in the order the step publishes them.
constexpr int32_t kRodzaje[3] = {kRTZew1, kRTZew3, kRTAlarm};

// A value above zero is a request: 1 on a RADMOR, the milliseconds left for a KOLIBER's call. A
// negative ZadALARM is a KOLIBER's button still being held and sends nothing yet.
int32_t Zadanie(const TRTKanal& d, int32_t k)
{
    return k == kRTZew1 ? d.ZadZEW1 : k == kRTZew3 ? d.ZadZEW3 : d.ZadALARM;
}

// Gives a reference because Publikuj both compares the flag and sets it.
bool& Stan(TRTKanal& d, int32_t k) { return k == kRTZew1 ? d.StanZEW1 : k == kRTZew3 ? d.StanZEW3 : d.StanALARM; }

// The counter of a kind; nullptr for a kind that is not counted.
int32_t* Licznik(TRTKanal& d, int32_t k)
{
    switch (k) {
    case kRTMowa: return &d.LiczRozm;
    case kRTZew1: return &d.LiczZEW1;
    case kRTZew3: return &d.LiczZEW3;
    case kRTAlarm: return &d.LiczALARM;
    default: return nullptr;
    }
}

// Sets a flag; true when it changed.
bool Zmien(bool& Pole, bool Wartosc)
{
    if (Pole == Wartosc) return false;
    Pole = Wartosc;
    return true;
}

}  // namespace

TRTEL::TRTEL()
{
    MargX = 11;
    MargY = 11;
    OdstX = 22;
    OdstY = 11;
    Tytul = "Radiołączność pociągowa";
    OdswiezOkno();
}

int32_t TRTEL::NrModelu(const std::string& Slowo)
{
    if (Slowo == "RADMORa") return kRTRadmorA;
    if (Slowo == "RADMORb") return kRTRadmorB;
    if (Slowo == "KOLIBER") return kRTKoliber;
    return -1;
}

// D1 and D2 become 11 and 12, the numbers PokazNumerKanalu expects; other words are read as
// integers, with Domyslny when that fails.
int32_t TRTEL::NrKanalu(const std::string& Slowo, int32_t Domyslny)
{
    if (Slowo == "D1") return 11;
    if (Slowo == "D2") return 12;
    return StrToIntDef(Slowo, Domyslny);
}

// Call it before DodajRadio, which loads the panel from FFolder. The names given to the three
// sounds are the ones Dzwieki plays.
void TRTEL::UstawFolder(const std::string& NowyFolder, float NowaSkala)
{
    FFolder = IncludePathDelim(NowyFolder);
    // An unknown scale leaves Skala as it was, because BudujPulpit uses the result of
    // SkalaPanelu(Skala) without a check.
    if (SkalaPanelu(NowaSkala) != nullptr) Skala = NowaSkala;
    LoadResourceSound(FFolder, kArchiwumRTEL, "alarm.wav", false, 0, true, "alarm");
    LoadResourceSound(FFolder, kArchiwumRTEL, "zew1.wav", false, 0, true, "zew1");
    LoadResourceSound(FFolder, kArchiwumRTEL, "zew3.wav", false, 0, true, "zew3");
}

int32_t TRTEL::DodajRadio(const std::string& Nazwa, int32_t Kanal1, int32_t Kanal2, int32_t Model,
                          const std::string& Opis)
{
    if (OUORSArchiveOnly) SprawdzArchiwum(FFolder + kArchiwumRTEL, "RTEL/");
    TRTRadio r;
    r.Nazwa = Nazwa;
    r.Opis = Opis;
    r.Model = Model;
    r.Kanaly[0].Numer = Kanal1;
    r.Kanaly[1].Numer = Kanal2;
    FRadia.push_back(r);
    // FRadia, FZmiany and the panels share one index, so an entry is added to each of them
    // together, and BudujPulpit needs the radio's data in place.
    FZmiany.emplace_back();
    TPulpit& p = NowyPulpit();
    p.DwaNaraz = false;
    // All panels share these two handlers, which find the set again from the panel's address.
    p.OnWcisn = [this](TPulpit* s, int32_t n) { sPtWcisn(s, n); };
    p.OnZwoln = [this](TPulpit* s, int32_t n) { sPtZwoln(s, n); };
    BudujOstatni();
    const int32_t i = LiczbaRadio() - 1;
    // Done after the build, since it sets a frame of the panel's animation 6.
    if (Model == kRTKoliber) PokazNumerKanalu(i, Kanal1);
    return i;
}

// The channel display of a KOLIBER: frames 0 to 7 for channels 1 to 8,
// 8 and 9 for D1 and D2; another number leaves it as it is.
void TRTEL::PokazNumerKanalu(int32_t i, int32_t Numer)
{
    if (Numer >= 1 && Numer <= 8) {
        Pulpit(i).AnimUstaw(6, Numer - 1);
    } else if (Numer == 11 || Numer == 12) {
        Pulpit(i).AnimUstaw(6, Numer - 3);
    }
}

void TRTEL::BudujPulpit(int32_t i)
{
    TPulpit& p = Pulpit(i);
    const TRTRadio& r = FRadia[static_cast<std::size_t>(i)];
    const TMNBazPSkala& skala = *SkalaPanelu(Skala);
    const std::string s = skala.Przyrostek;
    p.Skala = Skala;
    p.UstawMetryki(TPtMetryki::Z(skala.Metryki));
    TPulpitGrafika& g = p.Grafika();
    g.WczytajObraz(TPtObraz::Tlo, FFolder, kArchiwumRTEL, PrefiksObrazu(r.Model) + s + ".bmp");
    RysujRamke(i, Kolor);
    TPMGrafika* pm = Grafika(i);
    if (Radmor(r.Model) && !r.Opis.empty() && pm != nullptr) {
        const int32_t w = p.Szerokosc();
        const int32_t h = p.Wysokosc();
        TPMTekst t;
        t.Tekst = r.Opis;
        t.Czcionka = "Calibri";
        // The size follows the panel's width in whole points: a width of 500 gives 20.
        t.Wysokosc = PtToFontHeight(static_cast<float>(w / 25));
        t.Gruba = true;
        t.Kolor = RGBToColor(255, 255, 255);
        int32_t szer = 0;
        int32_t wys = 0;
        pm->RozmiarTekstu(t, szer, wys);
        // The text is measured first so that its right edge lies at 96 percent of the width: at
        // 500 wide, a text of 120 starts at 360.
        t.X = static_cast<int32_t>(std::nearbyint(0.96 * w - szer));
        t.Y = static_cast<int32_t>(std::nearbyint(0.08 * h));
        pm->Tekst(t);
    }
    // Only RADMOR panels light a button, which Pokaz does with KnWlacz, so only they load this
    // picture.
    if (Radmor(r.Model)) g.WczytajObraz(TPtObraz::PodswKn, FFolder, kArchiwumRTEL, "LK" + s + ".bmp");
    g.WczytajObraz(TPtObraz::Dodatki, FFolder, kArchiwumRTEL, PrefiksObrazu(r.Model) + std::string("D") + s + ".bmp");
    // A layout of this scale is taken as written; without one the base
    // layout's pixels are multiplied by the scale.
    std::string uklad = BazaUkladu(r.Model) + s + ".spp";
    const bool wlasny = OUORSHasFileFrom(FFolder + kArchiwumRTEL, uklad, false);
    if (!wlasny) uklad = BazaUkladu(r.Model) + std::string(".spp");
    TOUArrayOfString linie;
    LoadResourceText(FFolder, kArchiwumRTEL, uklad, false, 0, linie);
    p.WczytajUklad(linie, "", !wlasny, NrWczytywany == -1, 0, 0);
    // The new background has no clock yet: the next step draws it.
    if (r.Model == kRTKoliber) FZegarTekst.clear();
}

int32_t TRTEL::ModelRadio(int32_t i) const
{
    if (i < 0 || i >= LiczbaRadio()) return -1;
    return FRadia[static_cast<std::size_t>(i)].Model;
}

int32_t TRTEL::KanalRadio(int32_t i) const
{
    if (i < 0 || i >= LiczbaRadio()) return -1;
    const TRTRadio& r = FRadia[static_cast<std::size_t>(i)];
    return r.Kanaly[static_cast<std::size_t>(r.Kanal)].Numer;
}

void TRTEL::UstawWlaczone(int32_t i, bool Wl)
{
    if (i < 0 || i >= LiczbaRadio()) return;
    TRTRadio& r = FRadia[static_cast<std::size_t>(i)];
    r.Wlaczone = Wl;
    if (r.Model == kRTKoliber) Pulpit(i).AnimUstaw(2, Wl ? 1 : 0);
}

// The counters hold how many transmitters of each kind are on a channel, so each start needs its
// matching stop. Entries that are not selected are counted as well, and a set that switches
// channel shows a signal already running there.
void TRTEL::UstawSygnalKanalu(int32_t k, int32_t syg, bool nad)
{
    for (TRTRadio& r : FRadia) {
        for (TRTKanal& d : r.Kanaly) {
            if (d.Numer != k) continue;
            if (int32_t* l = Licznik(d, syg)) *l += nad ? 1 : -1;
        }
    }
}

// Unlike the counted signals, this reaches only the selected entry, and a new time replaces the
// old one instead of adding to it.
void TRTEL::UstawOdbiorKanalu(int32_t k, int32_t ms)
{
    for (TRTRadio& r : FRadia) {
        TRTKanal& d = r.Kanaly[static_cast<std::size_t>(r.Kanal)];
        if (d.Numer == k) d.CzasOdb = std::max(ms, 0);
    }
}

void TRTEL::UstawNadawanie(int32_t i, int32_t ms)
{
    if (i < 0 || i >= LiczbaRadio()) return;
    FRadia[static_cast<std::size_t>(i)].CzasNad = std::max(ms, 0);
}

// ---- Step ----

void TRTEL::Krok(int32_t dt, int32_t dtr, double czas)
{
    FCzas = czas;
    // Comparing the texts redraws the clock when the shown second changes, not on each step; a
    // text cleared by BudujPulpit forces a redraw.
    const std::string zegar = TimeToHMS(czas);
    if (zegar != FZegarTekst) {
        FZegarTekst = zegar;
        for (int32_t i = 0; i < LiczbaRadio(); ++i) {
            if (FRadia[static_cast<std::size_t>(i)].Model == kRTKoliber) RysujZegar(i);
        }
    }
    // The blink phase changes twice a second: 750 ms gives true, 500 ms gives false.
    const bool faza = MilliSecondOf(czas) > 500;
    const bool zmianaFazy = faza != FFazaMigania;
    FFazaMigania = faza;
    for (int32_t i = 0; i < LiczbaRadio(); ++i) {
        // The panel's step fires the button events.
        Pulpit(i).Krok(dt, dtr, czas);
        TRTRadio& r = FRadia[static_cast<std::size_t>(i)];
        CountdownDec(r.CzasNad, dt);
        for (TRTKanal& d : r.Kanaly) CountdownDec(d.CzasOdb, dt);
        // Within one step, button requests are published, then shown, and only then shortened by
        // KrokKolibra, so a 2000 ms call goes out even when dt is longer than that. What set i
        // sends reaches sets with a lower index on the next step, as they have already been
        // mirrored in this one.
        Publikuj(i);
        Pokaz(i, zmianaFazy);
        if (r.Model == kRTKoliber) KrokKolibra(i, dt);
    }
    Dzwieki();
}

// The clock "hh:mm:ss" on a KOLIBER's display, right-aligned where the
// text "00:00:00" ends.
void TRTEL::RysujZegar(int32_t i)
{
    TPMGrafika* pm = Grafika(i);
    if (pm == nullptr) return;
    TPMTekst t;
    t.Tekst = "00:00:00";
    t.Czcionka = "Arial";
    t.Wysokosc = PtToFontHeight(static_cast<float>(std::nearbyint(3.5 * Skala)));
    t.Kolor = RGBToColor(72, 81, 85);
    // The filled background covers the digits of the previous second.
    t.Tlo = true;
    t.TloKolor = RGBToColor(161, 174, 154);
    int32_t szer = 0;
    int32_t wys = 0;
    pm->RozmiarTekstu(t, szer, wys);
    t.Tekst = FZegarTekst;
    // The fixed text "00:00:00" gives the width, so the start does not shift as the digits change.
    // At scale 1 the right end is at 162.
    t.X = static_cast<int32_t>(std::nearbyint(161.5 * Skala)) - szer;
    t.Y = static_cast<int32_t>(std::nearbyint(16.0 * Skala));
    pm->Tekst(t);
    // The clock is drawn straight onto the panel's picture, so the panel has to be told that it
    // changed.
    Pulpit(i).UstawZmiane();
}

// What set i sends: a request of the selected entry is published; the
// event goes out only for the first local transmitter of a kind on the
// channel and when the last one stops; the other sets on that channel hear
// it.
void TRTEL::Publikuj(int32_t i)
{
    TRTRadio& r = FRadia[static_cast<std::size_t>(i)];
    for (std::size_t e = 0; e < r.Kanaly.size(); ++e) {
        for (const int32_t k : kRodzaje) {
            TRTKanal& d = r.Kanaly[e];
            // An entry that is not selected wants nothing, so leaving a channel stops there
            // whatever the set was sending.
            const bool chce = static_cast<int32_t>(e) == r.Kanal && Zadanie(d, k) > 0;
            if (chce == Stan(d, k)) continue;
            // Looks for another set already sending this kind on this channel. With A and B on
            // channel 3, A's start raises the event, B's start and A's stop do not, and B's stop
            // raises it again.
            bool inny = false;
            for (int32_t j = 0; j < LiczbaRadio() && !inny; ++j) {
                if (j == i) continue;
                for (TRTKanal& o : FRadia[static_cast<std::size_t>(j)].Kanaly) {
                    if (o.Numer == d.Numer && Stan(o, k)) inny = true;
                }
            }
            Stan(d, k) = chce;
            const int32_t numer = d.Numer;
            if (OnNadSygnal && !inny) {
                // The handler runs from a copy, so it may replace OnNadSygnal while it is running.
                // The state was set before it, so the handler sees the new one.
                const TRTNadSygnal h = OnNadSygnal;
                h(this, numer, k, chce);
            }
            for (int32_t j = 0; j < LiczbaRadio(); ++j) {
                if (j == i) continue;
                for (TRTKanal& o : FRadia[static_cast<std::size_t>(j)].Kanaly) {
                    // This happens whether or not the event went out, because each set counts all
                    // other transmitters. Licznik gives no null here: the three kinds in kRodzaje
                    // all have a counter.
                    if (o.Numer == numer) *Licznik(o, k) += chce ? 1 : -1;
                }
            }
        }
    }

    // The selected entry mirrored into the set.
    TRTRadio& s = FRadia[static_cast<std::size_t>(i)];
    const TRTKanal& d = s.Kanaly[static_cast<std::size_t>(s.Kanal)];
    TZmiany& z = FZmiany[static_cast<std::size_t>(i)];
    // The marks hold for one step only; Pokaz reads them right after.
    z = {};
    z.Wywolanie |= Zmien(s.NadZEW1, d.StanZEW1);
    z.Wywolanie |= Zmien(s.NadZEW3, d.StanZEW3);
    if (Zmien(s.NadALARM, d.StanALARM)) {
        z.Alarm = true;
        // Stays set after the alarm stops, so Pokaz goes on blinking animation 1.
        if (s.NadALARM) s.AlarmNadany = true;
    }
    z.Wywolanie |= Zmien(s.OdbZEW1, d.LiczZEW1 > 0);
    z.Wywolanie |= Zmien(s.OdbZEW3, d.LiczZEW3 > 0);
    if (Zmien(s.OdbALARM, d.LiczALARM > 0)) {
        z.Alarm = true;
        // Each newly received alarm asks for a new acknowledgement, and until it comes sPtWcisn
        // lets only button 0 work.
        if (s.OdbALARM && s.Model == kRTKoliber) s.AlarmPotw = false;
    }
    // Both activity flags build on the flags mirrored above, so they must be worked out last.
    z.Wskaznik |= Zmien(s.NadAkt, s.NadZEW1 || s.NadZEW3 || s.NadALARM || s.CzasNad > 0);
    z.Wskaznik |= Zmien(s.OdbiorAkt, s.OdbZEW1 || s.OdbZEW3 || s.OdbALARM || d.LiczRozm > 0 || d.CzasOdb > 0);
    s.Aktywny = s.NadAkt || s.OdbiorAkt;
}

// The panel follows what changed in the mirroring.
void TRTEL::Pokaz(int32_t i, bool ZmianaFazy)
{
    const TRTRadio& r = FRadia[static_cast<std::size_t>(i)];
    const TZmiany& z = FZmiany[static_cast<std::size_t>(i)];
    TPulpit& p = Pulpit(i);
    if (Radmor(r.Model)) {
        if (z.Wskaznik) r.Aktywny ? p.KnWlacz(0) : p.KnWylacz(0);
        return;
    }
    if (z.Wskaznik) {
        // Sending wins over receiving when both are active.
        const int32_t f = r.NadAkt ? 2 : r.OdbiorAkt ? 1 : 0;
        p.AnimUstaw(0, f);
        p.AnimUstaw(3, f);
    }
    if (z.Wywolanie) {
        p.AnimUstaw(4, r.OdbZEW1 ? 1 : r.OdbZEW3 ? 2 : 0);
        p.AnimUstaw(7, r.NadZEW1 ? 1 : 0);
        p.AnimUstaw(8, r.NadZEW3 ? 1 : 0);
    }
    if (z.Alarm) {
        // An alarm not yet acknowledged keeps animation 9 blinking even after the signal itself
        // has ended.
        if (r.OdbALARM || !r.AlarmPotw) {
            p.AnimMiganie(9, true, 0);
        } else if (r.NadALARM) {
            p.AnimMiganie(9, false, 0);
        } else {
            p.AnimUstaw(9, 0);
        }
    }
    // Besides a change of alarm, the picture is renewed at each change of phase while an alarm is
    // received or has been sent. Frames 3 and 4 alternate for a received one, which comes first,
    // and 1 and 2 for a sent one.
    if (z.Alarm || (ZmianaFazy && (r.OdbALARM || r.AlarmNadany))) {
        if (r.OdbALARM) {
            p.AnimUstaw(1, FFazaMigania ? 3 : 4);
        } else if (r.AlarmNadany) {
            p.AnimUstaw(1, FFazaMigania ? 1 : 2);
        } else {
            p.AnimUstaw(1, 0);
        }
    }
}

// A KOLIBER's alarm starts once button 0 has been held through its 1500 ms
// countdown; its calls last their 2000 ms.
void TRTEL::KrokKolibra(int32_t i, int32_t dt)
{
    TRTRadio& r = FRadia[static_cast<std::size_t>(i)];
    TRTKanal& d = r.Kanaly[static_cast<std::size_t>(r.Kanal)];
    if (d.ZadALARM < 0) {
        // With dt of 100, the -1500 set by the button reaches 0 after 15 steps. The button is
        // looked at only then: still down gives 1, which starts the alarm, and otherwise the
        // request stays at 0.
        d.ZadALARM = std::min(d.ZadALARM + dt, 0);
        if (d.ZadALARM == 0 && Pulpit(i).PrzWcisniety(0)) d.ZadALARM = 1;
    }
    if (d.ZadZEW1 > 0) d.ZadZEW1 = std::max(d.ZadZEW1 - dt, 0);
    if (d.ZadZEW3 > 0) d.ZadZEW3 = std::max(d.ZadZEW3 - dt, 0);
}

// One sound per kind serves all sets: it starts when the first set needs it and stops when none
// does. DzwSieci turns on the alarm sound for both directions, whatever the two separate options
// say.
void TRTEL::Dzwieki()
{
    bool zew1 = false;
    bool zew3 = false;
    bool alarm = false;
    for (const TRTRadio& r : FRadia) {
        zew1 = zew1 || (DzwOdbZEW && r.OdbZEW1) || (DzwNadZEW && r.NadZEW1);
        zew3 = zew3 || (DzwOdbZEW && r.OdbZEW3) || (DzwNadZEW && r.NadZEW3);
        alarm = alarm || ((DzwOdbALARM || DzwSieci) && r.OdbALARM) || ((DzwNadALARM || DzwSieci) && r.NadALARM);
    }
    if (Zmien(FDzwZEW1, zew1)) PlaySoundByName("zew1", zew1, this);
    if (Zmien(FDzwZEW3, zew3)) PlaySoundByName("zew3", zew3, this);
    if (Zmien(FDzwALARM, alarm)) PlaySoundByName("alarm", alarm, this);
}

// ---- Buttons ----

int32_t TRTEL::Indeks(const TPulpit* Sender) const
{
    // Panels are told apart by address; for a panel that is not in the list the handlers get -1
    // and do nothing.
    for (int32_t i = 0; i < LiczbaPulpitow(); ++i) {
        if (&Pulpit(i) == Sender) return i;
    }
    return -1;
}

// Callers check that Wpis is a valid entry. It sets the requests only; the next Publikuj compares
// them with what is being sent and raises the starts and stops.
void TRTEL::WybierzKanal(int32_t i, int32_t Wpis)
{
    TRTRadio& r = FRadia[static_cast<std::size_t>(i)];
    TPulpit& p = Pulpit(i);
    r.Kanal = Wpis;
    TRTKanal& nowy = r.Kanaly[static_cast<std::size_t>(Wpis)];
    if (Radmor(r.Model)) {
        p.AnimUstaw(1, Wpis);
        // A running alarm follows the set to its new channel; calls stop.
        for (std::size_t e = 0; e < r.Kanaly.size(); ++e) {
            if (static_cast<int32_t>(e) == Wpis) continue;
            TRTKanal& stary = r.Kanaly[e];
            if (stary.ZadALARM != 0) {
                stary.ZadALARM = 0;
                nowy.ZadALARM = 1;
            } else {
                stary.ZadZEW1 = 0;
                stary.ZadZEW3 = 0;
            }
        }
        return;
    }
    p.AnimUstaw(5, Wpis);
    PokazNumerKanalu(i, nowy.Numer);
    // Unlike on a RADMOR, a KOLIBER's alarm does not move with it: every request on the other
    // entry ends, a hold being counted included.
    for (std::size_t e = 0; e < r.Kanaly.size(); ++e) {
        if (static_cast<int32_t>(e) == Wpis) continue;
        r.Kanaly[e].ZadALARM = 0;
        r.Kanaly[e].ZadZEW1 = 0;
        r.Kanaly[e].ZadZEW3 = 0;
    }
}

// Runs inside the panel's own step, which Krok calls before Publikuj, so a request made here is
// published in the same step.
void TRTEL::sPtWcisn(TPulpit* Sender, int32_t n)
{
    const int32_t i = Indeks(Sender);
    if (i < 0) return;
    TRTRadio& r = FRadia[static_cast<std::size_t>(i)];
    TRTKanal& d = r.Kanaly[static_cast<std::size_t>(r.Kanal)];
    TPulpit& p = Pulpit(i);
    if (Radmor(r.Model)) {
        switch (n) {
        case 0:
            // The alarm switch: its cover stays open once lifted.
            if (d.ZadALARM == 0) {
                d.ZadALARM = 1;
                p.AnimUstaw(0, 1);
            } else {
                d.ZadALARM = 0;
            }
            break;
        case 1:
            // A call is refused while this set's alarm is on; otherwise it lasts until sPtZwoln
            // clears it.
            if (d.ZadALARM == 0) d.ZadZEW1 = 1;
            break;
        case 3:
            if (d.ZadALARM == 0) d.ZadZEW3 = 1;
            break;
        case 4:
            if (r.Kanal != 0) WybierzKanal(i, 0);
            break;
        case 5:
            // A second entry numbered -1 does not exist, so the set stays on the first.
            if (r.Kanal != 1 && r.Kanaly[1].Numer != -1) WybierzKanal(i, 1);
            break;
        default: break;
        }
        return;
    }
    // KOLIBER: an alarm received must be acknowledged with button 0 before
    // any other button works.
    if (n == 0) {
        // The first press after a received alarm only acknowledges it and starts nothing.
        // Animation 9 is left alone if the alarm is still coming in and the set is not sending its
        // own.
        if (!r.AlarmPotw) {
            r.AlarmPotw = true;
            if (r.NadALARM) {
                p.AnimMiganie(9, false, 0);
            } else if (!r.OdbALARM) {
                p.AnimUstaw(9, 0);
            }
            return;
        }
        // A hold can begin only while no alarm is received on this channel; pressing again during
        // the countdown starts the 1500 ms over.
        if (d.ZadALARM <= 0 && d.LiczALARM == 0) d.ZadALARM = -1500;
        // A running alarm is ended by one press, without a hold.
        if (d.ZadALARM == 1) d.ZadALARM = 0;
        return;
    }
    if (!r.AlarmPotw) return;
    // A call needs a channel free of this set's own requests and of alarms and calls from others.
    // Speech, counted in LiczRozm, does not block it.
    const bool cisza = d.ZadALARM == 0 && d.ZadZEW1 == 0 && d.ZadZEW3 == 0 && d.LiczALARM == 0 && d.LiczZEW1 == 0 &&
                       d.LiczZEW3 == 0;
    switch (n) {
    case 1:
        if (cisza) d.ZadZEW1 = 2000;
        break;
    case 2:
        if (cisza) d.ZadZEW3 = 2000;
        break;
    case 3:
        if (r.Kanal > 0) WybierzKanal(i, r.Kanal - 1);
        break;
    case 4:
        if (r.Kanal + 1 < static_cast<int32_t>(r.Kanaly.size()) &&
            r.Kanaly[static_cast<std::size_t>(r.Kanal + 1)].Numer != -1)
            WybierzKanal(i, r.Kanal + 1);
        break;
    default: break;
    }
}

// Just the RADMOR calls depend on the release. A KOLIBER's calls run out by themselves, and
// KrokKolibra checks its alarm button at the end of the hold.
void TRTEL::sPtZwoln(TPulpit* Sender, int32_t n)
{
    const int32_t i = Indeks(Sender);
    if (i < 0) return;
    TRTRadio& r = FRadia[static_cast<std::size_t>(i)];
    if (!Radmor(r.Model)) return;
    TRTKanal& d = r.Kanaly[static_cast<std::size_t>(r.Kanal)];
    if (n == 1) d.ZadZEW1 = 0;
    if (n == 3) d.ZadZEW3 = 0;
}
