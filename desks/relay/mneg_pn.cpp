/*
 * Turns a start button and a track button held down together into a route command for the
 * interlocking. Podlacz builds the start and track tables once; Wcisniecie looks for a pressed
 * pair whose route can be set and stores its indices in AktStart and AktTor. Krok then works from
 * those two indices alone, sending the command until the signal reports the route set. The
 * indices, with Wlaczony, are also what the saved state carries, so anything else needed is
 * rebuilt from the tables.
 */
#include "desks/relay/mneg_pn.h"

#include <cstddef>
#include <exception>
#include <string>

#include "core/state_stream.h"
#include "core/text_pl.h"
#include "desks/relay/pulpit.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_elements.h"

namespace {

// Track buttons of the panel are named with this prefix followed by the
// destinations: alternatives separated by ";", names within one by ",".
const std::string kPrefiksToru = "pn_tor_";

// The route option passed with every route of the panel.
constexpr int32_t kOpcjaPrzebiegu = -2;

}  // namespace

void TMNEGPN::Podlacz(TMZG* mzg, TPulpit* pulpit)
{
    if (mzg == nullptr || pulpit == nullptr) return;
    ModelMZG = mzg;
    PulpitNast = pulpit;
    mzg->NastMaxLNap = -1;
    mzg->NastOpNap = 0.9f;
    Aktywny = true;
    // With the value "cob62poc", in whatever letter case, the table gets no shunting starts and
    // CzynnyManewrowe stays false.
    ZManewrowymi = LowerCasePL(mzg->FWlasc("przebnast")) != "cob62poc";
    KnWl = pulpit->NrKn("pn_wl");
    KnZaj = pulpit->NrKn("pn_zaj");
    PrzKas = pulpit->NrPrz("pn_kas");

    Starty.clear();
    const int32_t sygnaly = mzg->FLiczbaSygn();
    for (int32_t n = 0; n < sygnaly; ++n) {
        const std::string przs = mzg->FWlascSygn(n, "przs");
        if (!przs.empty()) Starty.push_back({pulpit->NrPrz(przs), mzg->FModulSygn(n), true});
        if (!ZManewrowymi) continue;
        const std::string przsm = mzg->FWlascSygn(n, "przsm");
        if (!przsm.empty()) Starty.push_back({pulpit->NrPrz(przsm), mzg->FModulSygn(n), false});
    }

    Tory.clear();
    const int32_t przyciski = pulpit->LiczbaPrz();
    for (int32_t b = 0; b < przyciski; ++b) {
        const std::string nazwa = pulpit->NazwaPrz(b);
        if (nazwa.compare(0, kPrefiksToru.size(), kPrefiksToru) != 0) continue;
        // Each alternative becomes its own entry for the same button: "pn_tor_A,B;C" gives {A, B}
        // and then {C}, and Wcisniecie tries them in that order.
        for (const std::string& wariant : SplitStr(nazwa.substr(kPrefiksToru.size()), ";", true)) {
            TMNEGPNTor t;
            t.Przycisk = b;
            for (const std::string& pozycja : SplitStr(wariant, ",", true)) {
                // A signal of that name, else points; anything else is skipped.
                int32_t m = mzg->FNrModulu(pozycja, MZGTypSygn);
                if (m < 0) m = mzg->FNrModulu(pozycja, MZGTypZW);
                if (m >= 0) t.Moduly.push_back(m);
            }
            // An alternative with no known name is dropped, because FListy takes the first module
            // without checking.
            if (!t.Moduly.empty()) Tory.push_back(std::move(t));
        }
    }
}

bool TMNEGPN::FNastawiany() const
{
    return AktStart >= 0 && static_cast<size_t>(AktStart) < Starty.size() && AktTor >= 0 &&
           static_cast<size_t>(AktTor) < Tory.size();
}

void TMNEGPN::FUstawAkt(int32_t Start, int32_t Tor)
{
    AktStart = Start;
    AktTor = Tor;
    // The ready lamp depends on Wlaczony as well as on the pair, so a caller changing the switch
    // must do so before calling this.
    if (Wlaczony && AktStart < 0)
        PulpitNast->KnWlacz(KnWl);
    else
        PulpitNast->KnWylacz(KnWl);
    if (AktStart >= 0)
        PulpitNast->KnWlacz(KnZaj);
    else
        PulpitNast->KnWylacz(KnZaj);
}

void TMNEGPN::FPrzerwij()
{
    if (FNastawiany()) ModelMZG->PrzerwijNastawianie(Starty[static_cast<size_t>(AktStart)].Modul, true);
}

void TMNEGPN::FZatrzaski()
{
    for (const TMNEGPNStart& s : Starty) PulpitNast->ZnacznikShift(s.Przycisk, Wlaczony, false);
}

void TMNEGPN::FListy(const TMNEGPNStart& s, const TMNEGPNTor& t)
{
    // The first list runs from the signal to the first named module, the second holds the rest:
    // signal 12 with modules {30, 41, 45} gives {12, 30} and {41, 45}. With a single module the
    // second list is empty.
    FLista1.assign({s.Modul, t.Moduly.front()});
    FLista2.assign(t.Moduly.begin() + 1, t.Moduly.end());
}

void TMNEGPN::FStanStartu(const TMNEGPNStart& s, bool& Ustawiony, bool& Nastawiany) const
{
    // Starty keeps schema module numbers, while the state is read by index among the signals,
    // hence the conversion.
    const TMZGStanSygn st = ModelMZG->FStanSygn(ModelMZG->FNrWTypie(s.Modul));
    Ustawiony = st.UtwP;
    Nastawiany = st.NastP;
}

void TMNEGPN::Wlacz(bool wl)
{
    if (!Aktywny) return;
    Wlaczony = wl;
    // The abort needs the old pair to find the signal, so it must come before the pair is cleared.
    FPrzerwij();
    FUstawAkt(-1, -1);
    FZatrzaski();
}

void TMNEGPN::Wcisniecie()
{
    if (!Aktywny) return;
    // Cancel is tested before the switch, so it also works while the panel is off.
    if (PulpitNast->PrzWcisniety(PrzKas)) {
        FPrzerwij();
        FUstawAkt(-1, -1);
        return;
    }
    if (!Wlaczony || FNastawiany()) return;
    for (size_t si = 0; si < Starty.size(); ++si) {
        const TMNEGPNStart& s = Starty[si];
        if (!PulpitNast->PrzWcisniety(s.Przycisk)) continue;
        for (size_t ti = 0; ti < Tory.size(); ++ti) {
            const TMNEGPNTor& t = Tory[ti];
            if (!PulpitNast->PrzWcisniety(t.Przycisk)) continue;
            bool ustawiony = false, nastawiany = false;
            FStanStartu(s, ustawiony, nastawiany);
            if (ustawiony || nastawiany) continue;
            FListy(s, t);
            if (!ModelMZG->FMoznaNastawic(FLista1, FLista2, kOpcjaPrzebiegu, !s.Pociagowy, false, false)) continue;
            FUstawAkt(static_cast<int32_t>(si), static_cast<int32_t>(ti));
            // Sends the first command at once instead of waiting for the next simulation step.
            Krok();
            return;
        }
    }
}

void TMNEGPN::Krok()
{
    if (!Aktywny || !FNastawiany()) return;
    const TMNEGPNStart& s = Starty[static_cast<size_t>(AktStart)];
    bool ustawiony = false, nastawiany = false;
    FStanStartu(s, ustawiony, nastawiany);
    if (ustawiony) {
        FUstawAkt(-1, -1);
    } else if (!nastawiany) {
        // The lists are rebuilt here because a restored state brings back only the indices.
        FListy(s, Tory[static_cast<size_t>(AktTor)]);
        ModelMZG->NastawPrzeb(FLista1, FLista2, kOpcjaPrzebiegu, !s.Pociagowy, false, false);
    }
}

void TMNEGPN::ZapisStanu(TStream& Strumien)
{
    // An unattached panel writes nothing and OdczytStanu then reads nothing, so both sides must
    // agree on Aktywny or the data that follows is misread.
    if (!Aktywny) return;
    StreamWriteBool(Strumien, Wlaczony);
    StreamWriteInt(Strumien, AktStart);
    StreamWriteInt(Strumien, AktTor);
}

bool TMNEGPN::OdczytStanu(TStream& Strumien)
{
    if (!Aktywny) return true;
    // Read whole before any value is taken, so a record cut short leaves
    // the panel as it was.
    bool wlaczony = false;
    int32_t start = -1;
    int32_t tor = -1;
    try {
        StreamReadBool(Strumien, wlaczony);
        StreamReadInt(Strumien, start);
        StreamReadInt(Strumien, tor);
    } catch (const std::exception&) {
        throw EORVAError("TMNEGPN.OdczytStanu: błąd odczytu stanu");
    }
    // The old value is kept for the comparison because FZatrzaski reads the new Wlaczony.
    const bool byl = Wlaczony;
    Wlaczony = wlaczony;
    AktStart = start;
    AktTor = tor;
    if (Wlaczony != byl) FZatrzaski();
    return true;
}
