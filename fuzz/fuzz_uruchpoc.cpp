// The post configuration's "przyslij" and "uruchom" lines (vehicles asked
// of a neighbouring station, unplanned trains started here), read into the
// extra trains' module on two neighbouring stations and a timetable of two
// trains. Every request and start read then goes through its dialog:
// choices, the proposed number and time, OK (entering and starting the
// train, handing it to the station), and the numbers given out read back
// from the state record.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/stream.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "fuzz/fuzz_common.h"
#include "timetable/mrj.h"
#include "timetable/uruchpoc.h"

namespace {

class TStacja : public TUPStacja {
public:
    int32_t IndeksToru(const std::string& Nazwa) const override { return Nazwa == "1" || Nazwa == "2" ? 0 : -1; }
    void DodajPociag(const std::string&, bool, bool, const std::string&, int32_t, int32_t, int32_t,
                     const std::string&, const std::string&, const std::string&, const std::string&,
                     const std::string&, const std::string&) override
    {
        ++Pociagi;
    }
    int32_t Pociagi = 0;
};

// Olszanka and Brzezie, by name or short name.
class TLinie : public TUPLinie {
public:
    TStacja Stacje[2];
    int32_t IndeksPostR(const std::string& Nazwa) const override
    {
        if (SameTextPL(Nazwa, "Olszanka") || SameTextPL(Nazwa, "Ol")) return 0;
        if (SameTextPL(Nazwa, "Brzezie") || SameTextPL(Nazwa, "Bz")) return 1;
        return -1;
    }
    std::string NazwaPostR(int32_t n) const override { return n == 0 ? "Olszanka" : n == 1 ? "Brzezie" : ""; }
    TUPStacja* PostR(int32_t n) const override
    {
        return n == 0 || n == 1 ? const_cast<TStacja*>(&Stacje[n]) : nullptr;
    }
    std::string ListaTorowPostR(int32_t, bool, bool ManOnly) const override { return ManOnly ? "2" : "1"; }
};

TFuzzBezOkienek* gOkienka = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gOkienka = new TFuzzBezOkienek(IDYES);
    SetMsgBoxProvider(gOkienka);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TMRJ rozklad;
    rozklad.UstawDateWyprz(45572, 120);
    rozklad.WczytajPlik({"pociag\t100\tdni=1-7", "Olszanka\t-\t10:00\ttor=1", "Jarzębin\t10:10\t10:12",
                         "Brzezie\t10:30\t-", "pociag\t441101\tdni=1-7", "Jarzębin\t-\t11:00", "Brzezie\t11:30"});
    TLinie linie;
    TUruchPoc u;
    u.Polacz("Jarzębin", "Jarzębin", &linie, &rozklad);
    u.PodajTekst = [](const std::string&, const std::string&) { return std::string("100"); };
    for (const std::string& l : FuzzLines(Data, Size)) u.WczytajWpis(l);
    for (const TUPPrzyslij& p : u.Przyslij) FUZZ_CHECK(p.NrPostR == 0 || p.NrPostR == 1);
    for (const TUPUruchom& r : u.Uruchom) FUZZ_CHECK(r.NrPostR == 0 || r.NrPostR == 1);
    u.UstawCzas(1000, 1000, 45572.375);

    const std::vector<TUPPrzyslij> przyslij = u.Przyslij;
    for (std::size_t i = 0; i < przyslij.size() && i < 6; ++i) {
        u.Pokaz(przyslij[i].Rodzaj);
        u.WybierzKierPrzyj(0);
        u.WybierzKatPrzyj(0);
        u.WybierzKierPowr(0);
        u.WybierzKatPowr(0);
        u.UstawGodzPowr("12:00");
        u.OKPrzyslij();
        u.AnulujPrzyslij();
    }
    for (int32_t i = 0; i < 3 && !u.Uruchom.empty(); ++i) {
        u.PokazUruchomienie();
        u.WybierzKier(i);
        u.WybierzKat(0);
        u.OKUruchom();
        u.AnulujUruchom();
    }
    u.OdwolajUruchomienie();

    TMemoryStream s;
    u.ZapisStanu(s);
    s.SetPosition(0);
    TUruchPoc b;
    b.OdczytStanu(s, -1);
    FUZZ_CHECK(b.Numery == u.Numery);
    FuzzResetLog();
    return 0;
}
