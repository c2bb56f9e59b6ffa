// The screen desk's crossing dependencies: each "uzssp_" dependency element
// of the schema switches the sensors of its automatic crossing on when a
// route over it is locked and occupied, and its three state words tell the
// interlocking whether the crossing works and has been closed long enough.

#include <algorithm>

#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/workstation/baza_g.h"

namespace {

// A digit of the suffix, 1 for anything else.
int32_t Cyfra(const std::string& Tekst, std::size_t i) { return StrToIntDef(Tekst.substr(i, 1), 1); }

}  // namespace

void TMNBazG::UtworzUzSSP()
{
    if (FLSSP == nullptr) return;
    TMZG& m = *FMZG;
    static const std::string Przedrostek = "uzssp_";
    for (int32_t i = 0; i < m.FLiczbaUzal(); ++i) {
        const std::string nazwa = m.FNazwaUzal(i);
        if (nazwa.compare(0, Przedrostek.size(), Przedrostek) != 0) continue;
        std::string przejazd, przyrostek;
        SplitInTwo(nazwa.substr(Przedrostek.size()), "_", przejazd, przyrostek);
        const int32_t ssp = FLSSP->SSPZnajdz(przejazd);
        if (ssp < 0 || przyrostek.size() != 4) continue;
        TMNBazGUzSSP r;
        r.Uzal = i;
        r.SSP = ssp;
        r.Tor = Cyfra(przyrostek, 1);
        r.Czuj = Cyfra(przyrostek, 3);
        r.Op = StrToIntDef(m.FWlascUzal(i, "op"), -1);
        r.OpM = StrToIntDef(m.FWlascUzal(i, "opm"), -1);
        r.UzM = m.FWlascUzal(i, "uzm") == "1";
        if (r.Op == -1 && r.OpM != -1) r.Op = r.OpM;
        if (r.OpM == -1 && r.Op != -1) r.OpM = r.Op;
        // Without a closing delay the crossing never holds a route back.
        const uint8_t x = r.Op == -1 ? 1 : 0;
        const int32_t slowo = TMZG::FKodUzal(x, 1, x, 1);
        m.UstawUzal(i, false, slowo, slowo, slowo);
        UzSSP.push_back(r);
        OdswiezUzSSP(static_cast<int32_t>(UzSSP.size()) - 1);
    }
}

void TMNBazG::OdswiezUzSSP(int32_t r)
{
    if (r < 0 || static_cast<std::size_t>(r) >= UzSSP.size()) return;
    const TMNBazGUzSSP& u = UzSSP[static_cast<std::size_t>(r)];
    if (u.Op <= -1) return;
    const bool ok = !u.Usterka;
    const int32_t slowo1 = TMZG::FKodUzal(ok, 1, ok || !u.UzM, 1);
    // Signals may clear over the crossing once it has warned long enough, or
    // while a locked route stands on it before the train comes.
    const bool x = ok && (((u.Ostrz || u.TCzuj > 0) && u.TZamk == 0) || (u.B12 && !u.B15));
    const int32_t slowo3 = TMZG::FKodUzal(x, 1, x || !u.UzM, 1);
    FMZG->UstawUzal(u.Uzal, false, slowo1, slowo1, slowo3);
}

void TMNBazG::KrokUzSSP(int32_t dt)
{
    for (std::size_t r = 0; r < UzSSP.size(); ++r) {
        for (int32_t* t : {&UzSSP[r].TZamk, &UzSSP[r].TCzuj}) {
            if (*t <= 0) continue;
            *t = std::max(0, *t - dt);
            if (*t == 0) OdswiezUzSSP(static_cast<int32_t>(r));
        }
    }
}

void TMNBazG::MZGOnZmianaUzal(int32_t n, int32_t /*nn*/, const TMZGStanUzal& Stan)
{
    // Nothing while the element is held from its end 2 towards end 1.
    if (Stan.K21) return;
    for (std::size_t i = 0; i < UzSSP.size(); ++i) {
        TMNBazGUzSSP& r = UzSSP[i];
        if (r.Uzal != n) continue;
        bool a = Stan.Utw;
        bool c = Stan.UtwMan;
        const bool b = Stan.ZajIt;
        if (r.B12 == a && r.B15 == b) continue;
        // A shunting route counts only where shunting depends on the crossing.
        if (c && !r.UzM) a = c = false;
        if (a && b) {
            FLSSP->WlaczCzujniki(r.SSP, r.Tor, r.Czuj == 1, r.Czuj == 2);
            if (r.Op > -1 && !r.Ostrz && !r.B15 && r.B12) r.TCzuj = 3000;
        }
        if (r.B8 != c && r.TZamk > 0 && r.Op != r.OpM)
            r.TZamk = std::max(1, r.TZamk - (c ? 1 : -1) * 1000 * (r.Op - r.OpM));
        r.B12 = a;
        r.B8 = c;
        r.B15 = b;
        OdswiezUzSSP(static_cast<int32_t>(i));
    }
}

void TMNBazG::LSSPOnZmianaUZK(int32_t k, const TSSPStanUZK& Stan)
{
    const bool ostrz = Stan[0] && !Stan[2];
    for (std::size_t i = 0; i < UzSSP.size(); ++i) {
        TMNBazGUzSSP& r = UzSSP[i];
        if (r.SSP != k) continue;
        const bool usterka = Stan[40] || (r.Tor == 1 && Stan[14]) || (r.Tor == 2 && Stan[15]);
        if (r.Ostrz == ostrz && r.Usterka == usterka) continue;
        if (r.Op > -1 && ostrz && !r.Ostrz && (!r.B12 || r.B15) && r.TCzuj == 0)
            r.TZamk = (r.B8 && r.OpM != r.Op ? r.OpM : r.Op) * 1000;
        r.Ostrz = ostrz;
        r.Usterka = usterka;
        OdswiezUzSSP(static_cast<int32_t>(i));
    }
}
