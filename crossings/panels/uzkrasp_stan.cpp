// The RASP-UZK event logs, the reading of the crossings' state records into
// the panel's indications, log lines and fault alarms, and the device's
// block of the saved state.

#include <algorithm>

#include "core/state_fields.h"
#include "core/state_stream.h"
#include "core/utils.h"
#include "crossings/panels/uzkrasp.h"

namespace {

// An element is in a list when its number occurs there exactly once.
bool Jest(const TOUArrayOfInteger& Lista, int32_t Nr) { return IndexOfInt(Lista, Nr, true) >= 0; }

}  // namespace

// Each slot from 1 to 8 keeps its own log, other numbers are ignored. The line also goes to the
// window when its slot is the chosen one. The time is the clock text as last refreshed by Krok,
// not a fresh reading.
void TUZKRASP::DodajWpis(int32_t k, char Rodzaj, const std::string& Tekst)
{
    if (k < 1 || k > 8) return;
    const std::string linia = std::string(1, Rodzaj) + "       " + CzasTekst + "     " + Tekst;
    Dzienniki[static_cast<std::size_t>(k)].push_back(linia);
    if (k == Wybrany && FOkno) FOkno->DopiszDziennik(linia);
}

// A fault notification starts the alarm of its category when the record
// has that category's fault and the alarm is not already running or run out.
void TUZKRASP::ZacznijAlarm(TRASPPrzejazd& P, bool Kat1, const TSSPStanUZK& Stan)
{
    // The record's flag is tested, not the slot's, because ZmianaStanuSSP calls this for single
    // elements before it takes over the slot's flags. After an acknowledgement the counter is 0
    // again and the next fault gets a full 120 s.
    if (Kat1 && Stan.Usterka1 && P.AlarmU1 == 0) P.AlarmU1 = 120000;
    if (!Kat1 && Stan.Usterka2 && P.AlarmU2 == 0) P.AlarmU2 = 120000;
}

// Compares a crossing's new record with what the slot holds, so that log lines and alarms come
// from changes, not from repeated states. A number not on the panel is ignored.
void TUZKRASP::ZmianaStanuSSP(int32_t ns, const TSSPStanUZK& Stan)
{
    int32_t k = 0;
    // Searched from the last slot down: if two slots had the same number, the higher one would
    // take the record.
    for (int32_t i = 8; i >= 1 && k == 0; --i) {
        if (Przejazdy[static_cast<std::size_t>(i)].NrSSP == ns) k = i;
    }
    if (k == 0) return;
    TRASPPrzejazd& p = Przejazdy[static_cast<std::size_t>(k)];

    // 1. The track bands as drawn, by the picture's orientation.
    const std::array<bool, 4> starySRK = p.WlaczSRK;
    bool zalTor1 = false;
    bool zalTor2 = false;
    if (!p.Odwrocony) {
        p.Odcinki = {Stan.Tor1Odc[0], Stan.Tor1Odc[1], Stan.Tor1Odc[2],
                     Stan.Tor2Odc[0], Stan.Tor2Odc[1], Stan.Tor2Odc[2]};
        p.WlaczSRK = {Stan.Tor1WlaczA, Stan.Tor1WlaczB, Stan.Tor2WlaczA, Stan.Tor2WlaczB};
        // A track counts as newly switched on when either of its flags is set now and neither was
        // before. Going from A alone to A and B gives no second log line.
        zalTor1 = (Stan.Tor1WlaczA || Stan.Tor1WlaczB) && !(starySRK[0] || starySRK[1]);
        zalTor2 = (Stan.Tor2WlaczA || Stan.Tor2WlaczB) && !(starySRK[2] || starySRK[3]);
    } else if (!p.DwaTory) {
        // A reversed single track is mirrored: the sections run 2, 1, 0 and A and B trade places.
        // The second track's places stay off.
        p.Odcinki = {Stan.Tor1Odc[2], Stan.Tor1Odc[1], Stan.Tor1Odc[0], false, false, false};
        p.WlaczSRK = {Stan.Tor1WlaczB, Stan.Tor1WlaczA, false, false};
        zalTor1 = (Stan.Tor1WlaczA || Stan.Tor1WlaczB) && !(starySRK[0] || starySRK[1]);
    } else {
        p.Odcinki = {Stan.Tor2Odc[2], Stan.Tor2Odc[1], Stan.Tor2Odc[0],
                     Stan.Tor1Odc[2], Stan.Tor1Odc[1], Stan.Tor1Odc[0]};
        p.WlaczSRK = {Stan.Tor2WlaczB, Stan.Tor2WlaczA, Stan.Tor1WlaczB, Stan.Tor1WlaczA};
        // In the reversed two-track picture track 1 occupies places 2 and 3, so its old flags are
        // looked up there. The log line keeps the crossing's own track number, not the position in
        // the picture.
        zalTor1 = (Stan.Tor1WlaczA || Stan.Tor1WlaczB) && !(starySRK[2] || starySRK[3]);
        zalTor2 = (Stan.Tor2WlaczA || Stan.Tor2WlaczB) && !(starySRK[0] || starySRK[1]);
    }

    // An element's fault flag from the record: when it changes, a log line
    // for its appearance (which starts the alarms of categories I and / or
    // II) or its disappearance.
    const auto usterka = [&](bool& Flaga, bool Nowa, bool Kat1, bool Kat2, const std::string& Pojawienie,
                             const std::string& Zanik) {
        // An unchanged flag ends here, so a record repeating a known fault neither fills the log
        // nor starts the alarm again.
        if (Nowa == Flaga) return;
        Flaga = Nowa;
        if (Nowa) {
            if (Kat1) ZacznijAlarm(p, true, Stan);
            if (Kat2) ZacznijAlarm(p, false, Stan);
        }
        DodajWpis(k, 'Z', Nowa ? Pojawienie : Zanik);
    };
    // 2. Sensors.
    for (std::size_t i = 0; i < p.CT.size(); ++i) {
        TRASPCT& c = p.CT[i];
        // The category follows from the sensor's place in the list: places 0, 3, 4 and 7 belong to
        // category I, the others to category II.
        const bool kat1 = i == 0 || i == 3 || i == 4 || i == 7;
        usterka(c.Uszkodzony, Jest(Stan.UstCT, c.Nr), kat1, !kat1, "Awaria czujnika " + c.NazwaWpisu,
                "Zanik awarii czujnika " + c.NazwaWpisu);
    }
    // 3. Road signals.
    for (TRASPSD& s : p.SD) {
        // Lamp states are taken over without a log line; only chamber faults below are logged.
        s.LampaA = Jest(Stan.SDA, s.Nr);
        s.LampaB = Jest(Stan.SDB, s.Nr);
        for (const auto& [flaga, lista, komora] :
             {std::tuple{&s.UstKomoraA, &Stan.UstSDA, " komora A"}, std::tuple{&s.UstKomoraB, &Stan.UstSDB, " komora B"}}) {
            usterka(*flaga, Jest(*lista, s.Nr), true, false, "Usterka w obwodzie świateł sygn. " + s.Nazwa + komora,
                    "Zanik usterki w obwodzie świateł sygn. " + s.Nazwa + komora);
        }
    }
    // 4. Barriers.
    for (TRASPRg& r : p.Rg) {
        r.Otwarta = Jest(Stan.RgOtw, r.Nr);
        r.Zamknieta = Jest(Stan.RgZmk, r.Nr);
        // A drive failure asks for both categories, and ZacznijAlarm starts those that the record
        // itself reports.
        usterka(r.Awaria, Jest(Stan.UstRg, r.Nr), true, true, "Awaria napędu " + r.Nazwa,
                "Zanik awarii napędu " + r.Nazwa);
    }
    // 5. TOPs.
    for (TRASPTOP& t : p.TOP) {
        t.Biale = Jest(Stan.TOPb, t.Nr);
        t.Pomaranczowe = Jest(Stan.TOPp, t.Nr);
        for (const auto& [flaga, lista, rodzaj] :
             {std::tuple{&t.UstBiale, &Stan.UstTOPb, "białych "}, std::tuple{&t.UstPomaranczowe, &Stan.UstTOPp, "pomarańczowych "}}) {
            // Faults of these lights ask only for the category II alarm.
            usterka(*flaga, Jest(*lista, t.Nr), false, true,
                    std::string("Usterka w obwodzie świateł tarcz ") + rodzaj + t.Nazwa,
                    std::string("Zanik usterki w obwodzie świateł tarcz ") + rodzaj + t.Nazwa);
        }
    }
    // 6. The crossing's flags.
    const bool ostrzegal = p.Ostrzeganie;
    // The old values are needed by the repaint test and the log lines further down, so they are
    // saved before the record overwrites them.
    const bool awariaSystemu = p.AwariaSystemu;
    const bool usterka1 = p.Usterka1;
    const bool usterka2 = p.Usterka2;
    p.Ostrzeganie = Stan.Ostrzeganie;
    // The mark of a reset goes out when a warning ends, but not while the delay or the diagnosis
    // after the reset is running.
    if (ostrzegal && !p.Ostrzeganie && p.CzasDiagnostyki == 0) p.Wyzerowano = false;
    p.AwariaSystemu = Stan.UsterkaWym;
    // These summary flags look at the whole lists, so a fault of an element that the panel does
    // not show counts too.
    p.AwariaSygnalizacji = !Stan.UstSDA.empty() || !Stan.UstSDB.empty();
    p.AwariaNapedu = !Stan.UstRg.empty();
    p.AwariaCzujnikow = !Stan.UstCT.empty();
    p.Usterka1 = Stan.Usterka1;
    p.Usterka2 = Stan.Usterka2;
    // 7. Repaint.
    if (k == Wybrany || ostrzegal != p.Ostrzeganie || usterka1 != p.Usterka1 || usterka2 != p.Usterka2) Odswiez = true;
    // 8. Log lines.
    if (zalTor1) DodajWpis(k, 'Z', "SRK - załączenie ostrzegania po torze 1");
    if (zalTor2) DodajWpis(k, 'Z', "SRK - załączenie ostrzegania po torze 2");
    if (!ostrzegal && p.Ostrzeganie) DodajWpis(k, 'Z', "OSTRZEGANIE");
    else if (ostrzegal && !p.Ostrzeganie) DodajWpis(k, 'Z', "OCZEKIWANIE");
    if (!usterka1 && p.Usterka1) {
        DodajWpis(k, 'Z', "USTERKA kat. I");
        // If an element's fault has already started this alarm, the counter is not 0 and the call
        // changes nothing. It matters when the category flag comes with no new element fault.
        ZacznijAlarm(p, true, Stan);
    }
    if (!usterka2 && p.Usterka2) {
        DodajWpis(k, 'Z', "USTERKA kat. II");
        ZacznijAlarm(p, false, Stan);
    }
    if (!awariaSystemu && p.AwariaSystemu) DodajWpis(k, 'Z', "AWARIA SYSTEMU");
    else if (awariaSystemu && !p.AwariaSystemu) DodajWpis(k, 'Z', "Zanik awarii systemu");
    if (usterka1 && !p.Usterka1) DodajWpis(k, 'Z', "Zanik usterki kat. I");
    if (usterka2 && !p.Usterka2) DodajWpis(k, 'Z', "Zanik usterki kat. II");
}

// Empties the logs of all slots and the window's copy; the crossings' indications and timers are
// left alone.
void TUZKRASP::Resetuj()
{
    for (TOUArrayOfString& d : Dzienniki) d.clear();
    if (FOkno) FOkno->UstawDziennik({});
}

namespace {

// Writing and reading share this one list of fields, which keeps their order identical. The order
// is the stored format: a field added or moved shifts everything after it. No element counts are
// stored here, so the slot must have the same elements when it is read back.
template <class V>
void PolaSlotu(V& v, TRASPPrzejazd& p)
{
    for (bool& b : p.Odcinki) v.B(b);
    for (bool& b : p.WlaczSRK) v.B(b);
    for (bool* b : {&p.Ostrzeganie, &p.AwariaSystemu, &p.AwariaSygnalizacji, &p.AwariaNapedu, &p.AwariaCzujnikow,
                    &p.Usterka1, &p.Usterka2, &p.Lokalne, &p.WybLokalne, &p.WybAutomat, &p.Wyzerowano,
                    &p.WybZerowanie, &p.WybZalT1, &p.WybWylT1, &p.WybZalT2, &p.WybWylT2, &p.CzujnikiT1,
                    &p.CzujnikiT2})
        v.B(*b);
    for (int32_t* c : {&p.CzasWybLokalne, &p.CzasWybAutomat, &p.CzasWybZerowanie, &p.CzasWybZalT1, &p.CzasWybWylT1,
                       &p.CzasWybZalT2, &p.CzasWybWylT2, &p.CzasLokalne, &p.CzasDiagnostyki, &p.AlarmU1, &p.AlarmU2})
        v.I32(*c);
    for (TRASPSD& s : p.SD) {
        for (bool* b : {&s.LampaA, &s.LampaB, &s.UstKomoraA, &s.UstKomoraB}) v.B(*b);
    }
    for (TRASPRg& r : p.Rg) {
        for (bool* b : {&r.Otwarta, &r.Zamknieta, &r.Awaria}) v.B(*b);
    }
    for (TRASPTOP& t : p.TOP) {
        for (bool* b : {&t.Biale, &t.Pomaranczowe, &t.UstBiale, &t.UstPomaranczowe}) v.B(*b);
    }
    for (TRASPCT& c : p.CT) v.B(c.Uszkodzony);
}

}  // namespace

// The chosen tab, the blink phase and the sound states are not part of the block. FOdczytStanu
// must read in exactly this order.
void TUZKRASP::ZapisStanu(TStream& Strumien)
{
    TZapisPol v(Strumien);
    for (bool* b : {&Przyspieszenie, &Potwierdzono, &UwagaOtwarta, &DialogZalT1, &DialogZalT2, &DialogZerowanie})
        v.B(*b);
    v.Tekst(CzasTekst);
    for (int32_t k = 1; k <= 8; ++k) {
        PolaSlotu(v, Przejazdy[static_cast<std::size_t>(k)]);
        TOUArrayOfString& d = Dzienniki[static_cast<std::size_t>(k)];
        // The count goes ahead of the lines, because the reader sizes the list before it reads
        // them.
        const int32_t n = v.Licznik(d.size(), 4);
        static_cast<void>(n);
        for (std::string& linia : d) v.Tekst(linia);
    }
}

// A record refused or broken part way leaves the device as it was.
bool TUZKRASP::OdczytStanu(TStream& Strumien)
{
    return StreamReadWholeOrNothing(*this, Strumien, [this](TStream& S) { return FOdczytStanu(S); });
}

// Reads straight into the live fields, so a failure part way leaves them half changed. That is why
// it is reached through the whole-or-nothing wrapper in OdczytStanu.
bool TUZKRASP::FOdczytStanu(TStream& Strumien)
{
    try {
        TOdczytPol v(Strumien);
        for (bool* b : {&Przyspieszenie, &Potwierdzono, &UwagaOtwarta, &DialogZalT1, &DialogZalT2, &DialogZerowanie})
            v.B(*b);
        v.Tekst(CzasTekst);
        for (int32_t k = 1; k <= 8; ++k) {
            PolaSlotu(v, Przejazdy[static_cast<std::size_t>(k)]);
            // Each line takes at least its four-byte length.
            const int32_t n = v.Licznik(0, 4);
            TOUArrayOfString& d = Dzienniki[static_cast<std::size_t>(k)];
            // Replaces the old log with empty strings, which the loop then fills in place.
            d.assign(static_cast<std::size_t>(n), std::string());
            for (std::string& linia : d) v.Tekst(linia);
        }
    } catch (const EStreamError&) {
        // Stream errors leave as the program's own error type, naming the operation that failed.
        throw EORVAError("TUZKRASP.OdczytStanu: błąd odczytu stanu");
    }
    // The window still shows the log from before the reading, so the chosen slot's lines are set
    // anew.
    if (Wybrany != 0 && FOkno) FOkno->UstawDziennik(Dzienniki[Wybrany]);
    Odswiez = true;
    return true;
}
