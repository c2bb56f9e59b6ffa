/*
 * Fills the placing dialog, settles the view's role once and keeps menu, windows and lists in step
 * with the station model's numbering. PodlaczSRK has to come before Konfiguruj, because Konfiguruj
 * is where the dialog receives the model, and only in a view that is not remote. An arrival
 * entered in the dialog then goes straight into the model, out through OnPrzyjazd, or, from a
 * remote view, as bytes through OnTxZdalny. In the other direction the model reports renumbered
 * consists and brake shoes, which are applied here and, in the networked role, passed on to remote
 * views.
 */
#include "view/situation_view.h"

#include <algorithm>
#include <utility>

#include "core/log.h"
#include "core/messages.h"
#include "core/state_stream.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// One row of the default table, handed field by field to DodajPoj. The flags lok and drezyna are
// never both true in the table, and the multiple units and wagons have neither.
struct TDomyslnyPojazd {
    const char* etykieta;
    const char* definicja;
    bool lok;
    bool drezyna;
};

// The rolling stock offered when no vehicle base is configured.
constexpr TDomyslnyPojazd KDomyslnePojazdy[] = {
    {"EU07", "EU07[p=2000][m=80][vm=125],3,2", true, false},
    {"ET22", "ET22[p=3000][m=120][vm=125],4,2", true, false},
    {"ET41", "ET41[p=4000][m=167][vm=125],6,2", true, false},
    {"EP09", "EP09[p=2920][m=84][vm=160],3,2", true, false},
    {"EU44", "EU44[p=6400][m=86][vm=230],4,2", true, false},
    {"M62", "M62[p=1472][m=117][vm=100],4,1", true, false},
    {"SM42", "SM42[p=588][m=70][vm=90][1k],3,1", true, false},
    {"EN57", "EN57[p=580][m=123][vm=110],13,2", false, false},
    {"EN76", "EN76[p=2000][m=135][vm=160],15,2", false, false},
    {"31WE", "31WE[p=2000][m=136][vm=160],15,2", false, false},
    {"ED160", "ED160[p=2000][m=230][vm=160],31,2", false, false},
    {"ED250", "ED250[p=5664][m=395][vm=250],37,2", false, false},
    {"SA134", "SA134[p=700][m=78][vm=120],8,1", false, false},
    {"WM-15A", "WM-15A[p=147][m=20][vm=80][1k],2,1", false, true},
    {"MITOR", "MITOR[p=53][m=4][vm=60],2,1", false, true},
    {"wag.pas.50m", "wagony pas.[m=81][vm=200],10,0", false, false},
    {"wag.pas.100m", "wagony pas.[m=161][vm=200],20,0", false, false},
    {"wag.pas.200m", "wagony pas.[m=322][vm=200],40,0", false, false},
    {"wag.pas.300m", "wagony pas.[m=483][vm=200],60,0", false, false},
    {"wag.pr.50m", "wagony[m=71][vm=100][lad=0],10,0", false, false},
    {"wag.pr.100m", "wagony[m=142][vm=100][lad=0],20,0", false, false},
    {"wag.pr.200m", "wagony[m=284][vm=100][lad=0],40,0", false, false},
    {"wag.pr.300m", "wagony[m=426][vm=100][lad=0],60,0", false, false},
    {"wag.pr.600m", "wagony[m=852][vm=100][lad=0],120,0", false, false},
    {"wag.ład.50m", "wagony[m=71][vm=100][lad=1],10,0", false, false},
    {"wag.ład.100m", "wagony[m=142][vm=100][lad=1],20,0", false, false},
    {"wag.ład.200m", "wagony[m=284][vm=100][lad=1],40,0", false, false},
    {"wag.ład.300m", "wagony[m=426][vm=100][lad=1],60,0", false, false},
    {"wag.ład.600m", "wagony[m=852][vm=100][lad=1],120,0", false, false},
};

}  // namespace

TPSTeren::TPSTeren()
    : FFormUstaw(std::make_unique<TFormPSTUstaw>()), FFormLista(std::make_unique<TFormPSTLista>())
{
    FMenuObiekt.OdcT = 0.0f;
    for (const TDomyslnyPojazd& p : KDomyslnePojazdy) FFormUstaw->DodajPoj(p.etykieta, p.definicja, p.lok, p.drezyna);
    FFormUstaw->UstawZestawienie("WM-15A");
    // The last argument is a reference, so a refusal text written by sUstawPrzyjazd reaches the
    // dialog that raised the event. The lambda keeps a raw this, which holds because the view owns
    // the dialog and cannot be copied.
    FFormUstaw->OnPrzyjazd = [this](TFormPSTUstaw*, const std::string& kier, const std::string& tor,
                                    const std::string& nazwa, const std::string& zest, const TOUArrayOfString& toralt,
                                    float vp, float zwloka, bool manewr, bool nazmk, bool bezzap,
                                    const std::string& opis, std::string& err) {
        sUstawPrzyjazd(kier, tor, nazwa, zest, toralt, vp, zwloka, manewr, nazmk, bezzap, opis, err);
    };
    FFormUstaw->OnUstawiono = [this](TFormPSTUstaw*, const std::string& nazwa, const std::string& sygn,
                                     const std::string& tor) { sUstawUstawiono(nazwa, sygn, tor); };
}

TPSTeren::~TPSTeren()
{
    // The station model outlives the view in no order the view can rely on:
    // it must not call the view's handlers any more.
    if (FSRK != nullptr) {
        FSRK->OnZmianaNrSk = nullptr;
        FSRK->OnZmianaNrPl = nullptr;
        FSRK->UstawZnacznik(-1, false, 0.0f);
    }
}

void TPSTeren::PodlaczSRK(TSRK* srk)
{
    FSRK = srk;
    if (srk == nullptr) return;
    // The event holds a single handler, so assigning without this test would silently cut off
    // whoever took it first.
    if (srk->OnZmianaNrSk) throw EORVAError("PSTeren: zdarzenie TSRK.OnZmianaNrSk wykorzystane!");
    srk->OnZmianaNrSk = [this](TSRK*, int32_t z, int32_t na) { sSRKZmianaNrSk(z, na); };
    if (srk->OnZmianaNrPl) throw EORVAError("PSTeren: zdarzenie TSRK.OnZmianaNrPl wykorzystane!");
    srk->OnZmianaNrPl = [this](TSRK*, int32_t z, int32_t na) { sSRKZmianaNrPl(z, na); };
}

void TPSTeren::DodajObszar(const std::string& nazwa, const TOUWidok& widok)
{
    for (TPSTObszar& o : FObszary) {
        if (o.Nazwa == nazwa) {
            // Replaced in place, so the area keeps its position in FObszary.
            o.Widok = widok;
            return;
        }
    }
    FObszary.push_back(TPSTObszar{nazwa, widok});
}

void TPSTeren::DodajKierunek(const std::string& post, const std::string& kierunek, const std::string& kier,
                             const std::string& tor, const std::string& torKlucz, bool parzysty, bool nieparzysty,
                             bool opcje, bool elektr, bool domyslny, bool przeciwny)
{
    FFormUstaw->DodajKierunek(post, kierunek, kier, tor, torKlucz, parzysty, nieparzysty, opcje, elektr, domyslny,
                              przeciwny);
}

void TPSTeren::Konfiguruj(bool zdalny, bool sieciowy, const std::string& posty, int32_t numer, TSRKPojazdy* baza)
{
    // The first call wins. A placing dialog shown earlier has already fixed the local role through
    // FSprKonfiguracja, and a later call cannot change it.
    if (!FNieskonfigurowany) return;
    FNieskonfigurowany = false;
    if (baza != nullptr) FFormUstaw->sSRKPojazdy = baza;
    FZdalny = zdalny;
    // The remote role excludes the networked one: with both arguments true the view is remote
    // only, and sSRKZmianaNrSk then sends nothing.
    FSieciowy = sieciowy && !zdalny;
    if (FSRK != nullptr && !FZdalny) FFormUstaw->UstawSRK(FSRK);
    FFormUstaw->ZdalnyNadrz = zdalny;
    if (zdalny) {
        FFormUstaw->chkOtworzOknoKnWidoczny = true;
        // Bound in the remote role alone: there sUstawPrzyjazd returns at once, and the request
        // travels to a post through sUstawZd instead.
        FFormUstaw->OnUstawZd = [this](TFormPSTUstaw*, const TPSTUParamUstaw& p) { sUstawZd(p); };
    }
    FFormUstaw->Konfiguruj(numer, posty);
}

void TPSTeren::FSprKonfiguracja()
{
    if (FNieskonfigurowany) Konfiguruj(false, false, "", 100, nullptr);
}

void TPSTeren::PokazUstawSklad(int32_t x, int32_t y, const std::string& post, const std::string& sygn,
                               const std::string& tor)
{
    FSprKonfiguracja();
    TFormPSTUstaw& f = *FFormUstaw;
    // Only the pair -1, -1 keeps the present position; x = -1 with y = 50 moves the dialog to
    // exactly that point.
    if (x != -1 || y != -1) {
        f.Lewo = x;
        f.Gora = y;
    }
    if (!sygn.empty()) {
        if (f.cbUstawPost.Widoczna) f.cbUstawPost.Wybierz(post);
        f.edtUstawSygn = sygn;
        if (f.WyborPunktuWidoczny) f.WybierzSygnal(true);
    }
    if (!tor.empty()) f.UstawKierunek(post, tor);
    f.Pokaz();
}

void TPSTeren::sUstawUstawiono(const std::string& nazwa, const std::string& sygn, const std::string& tor)
{
    // Calling an empty std::function throws, so an event without a handler is skipped.
    if (OnUstawiono) OnUstawiono(this, nazwa, sygn, tor);
}

void TPSTeren::sUstawPrzyjazd(const std::string& kier, const std::string& tor, const std::string& nazwa,
                              const std::string& zest, const TOUArrayOfString& toralt, float vp, float zwloka,
                              bool manewr, bool nazmk, bool bezzap, const std::string& opis, std::string& err)
{
    // Cleared first, so that text left over from an earlier attempt is not taken for a refusal of
    // this one.
    err.clear();
    if (FZdalny) return;
    // A speed of 5 or less counts as not given: 5 becomes 40, or 20 for a shunting movement, while
    // 6 is kept. Both paths below use the adjusted value.
    if (vp <= 5.0f) vp = manewr ? 20.0f : 40.0f;
    if (zwloka < 0.0f) zwloka = 0.0f;
    if (bezzap && AutoPrzBezZapow) {
        if (FSRK == nullptr) return;
        const int32_t styk = FSRK->NrStyk(tor);
        if (styk < 0) return;
        // The consist would appear on this joint at once, so an occupied one refuses the arrival
        // and err tells the dialog why.
        if (!FSRK->StykWolny(styk)) {
            err = "Tor przyjazdu jest zajęty.";
            return;
        }
        FSRK->DodajPoc(nazwa, zest, "", "", "", false, false, false, manewr, styk, vp, vp, -1.0f);
        return;
    }
    if (OnPrzyjazd) OnPrzyjazd(this, kier, tor, nazwa, zest, toralt, vp, zwloka, manewr, nazmk, bezzap, opis);
}

void TPSTeren::sUstawZd(const TPSTUParamUstaw& param)
{
    // Checked against the list this view holds, before anything is sent; a taken name ends the
    // request with a message box.
    for (const TSRKPocInfo& i : FPocInfo) {
        if (SameTextPL(i.nazwa, param.nazwa)) {
            MsgBox("", "Nazwa " + param.nazwa + " jest zajęta.", 16);
            return;
        }
    }
    std::string post = param.post;
    // Without an explicit post the request goes to the one selected in the dialog: the arrival box
    // when param.kier is given, otherwise the placing box.
    if (post.empty()) post = !param.kier.empty() ? FFormUstaw->cbPrzyjPost.Tekst() : FFormUstaw->cbUstawPost.Tekst();
    TOUArrayOfByte dane;
    int32_t pos = 0;
    // Sub-kind 1 has to be the first byte, with the parameters after it; pos is carried through
    // both writes.
    BufWriteByte(dane, 1, pos);
    ZapiszParam(dane, param, pos);
    FWyslij(dane, post);
}

void TPSTeren::FWyslij(const TOUArrayOfByte& dane, const std::string& post)
{
    // Without a handler the message is dropped silently.
    if (OnTxZdalny) OnTxZdalny(this, dane, post);
}

void TPSTeren::FWylaczMenu(int32_t odTagu, int32_t doTagu)
{
    for (TPSTPozycjaMenu& p : FMenu) {
        // Both bounds are inclusive, so equal bounds switch off a single tag. Entries are
        // disabled, not removed, and nothing here enables them again.
        if (p.Tag >= odTagu && p.Tag <= doTagu) p.Wlaczona = false;
    }
}

void TPSTeren::FWyslijPrzenumerowanie(int32_t z, int32_t na)
{
    TOUArrayOfByte dane;
    int32_t pos = 0;
    BufWriteByte(dane, 5, pos);
    BufWriteInt(dane, z, pos);
    // Each optional field is preceded by a flag telling whether it follows. Here only the new
    // number does; the name and the fourteen base fields are marked absent, so the order and
    // number of these flags are part of the message format.
    BufWriteBool(dane, true, pos);
    BufWriteInt(dane, na, pos);
    BufWriteBool(dane, false, pos);  // no name
    for (int32_t i = 0; i < 14; ++i) BufWriteBool(dane, false, pos);  // no base field
    FWyslij(dane, "");
}

void TPSTeren::sSRKZmianaNrSk(int32_t z, int32_t na)
{
    Log("PST", "ZmianaNrSk " + std::to_string(z) + "->" + std::to_string(na));

    // An open menu still refers to the old number, so it follows the consist; after a removal its
    // entries 100 to 199 have nothing to act on.
    if (FMenuObiekt.Poc == z) {
        FMenuObiekt.Poc = na;
        if (na == -1) FWylaczMenu(100, 199);
    }

    for (const auto& f : FFormySkladu) {
        if (f->Id != z) continue;
        if (na == -1) {
            f->Zamknij();
        } else {
            f->Id = na;
        }
    }

    // What follows serves remote views, so other roles stop here.
    if (!FSieciowy) return;
    // An entry that already bears the new number gives way to the renumbered one.
    int32_t zajety = -1;
    // Looked up before the renumbering, since afterwards two entries would bear na and could not
    // be told apart.
    if (na >= 0 && na != z) {
        for (std::size_t i = 0; i < FBufPocInfo.size(); ++i) {
            if (FBufPocInfo[i].nr == na) zajety = static_cast<int32_t>(i);
        }
    }
    // Runs from the end so that an erase does not shift entries still to be visited. A message
    // goes out per matching entry, so a consist missing from the buffer causes none.
    for (auto i = static_cast<int32_t>(FBufPocInfo.size()) - 1; i >= 0; --i) {
        TSRKPocInfo& b = FBufPocInfo[static_cast<std::size_t>(i)];
        if (b.nr != z) continue;
        if (na == -1) {
            Log("PST", "Lista: usun n=" + std::to_string(z) + " nazwa=" + b.nazwa);
        } else {
            Log("PST", "Lista: zmiana nr " + std::to_string(z) + "->" + std::to_string(na) + " (nazwa=" + b.nazwa + ")");
        }
        FWyslijPrzenumerowanie(z, na);
        if (na < 0) {
            FBufPocInfo.erase(FBufPocInfo.begin() + i);
        } else {
            b.nr = na;
        }
    }
    // The last entry fills the gap, so order is not kept. With numbers 3, 5, 8 and a change 3 to
    // 5, zajety is 1, the first entry becomes 5 and 8 replaces the old 5, leaving 5, 8.
    if (zajety >= 0 && static_cast<std::size_t>(zajety) < FBufPocInfo.size()) {
        FBufPocInfo[static_cast<std::size_t>(zajety)] = std::move(FBufPocInfo.back());
        FBufPocInfo.pop_back();
    }

    for (auto i = static_cast<int32_t>(FKontrolowane.size()) - 1; i >= 0; --i) {
        if (FKontrolowane[static_cast<std::size_t>(i)] != z) continue;
        // The watch list must hold a number once. With 3, 5 and a change 3 to 5, the 3 is dropped
        // instead of becoming a second 5. Going backwards, the last element moved into the gap has
        // already been examined.
        if (na == -1 || ContainsInt(FKontrolowane, na)) {
            FKontrolowane[static_cast<std::size_t>(i)] = FKontrolowane.back();
            FKontrolowane.pop_back();
        } else {
            FKontrolowane[static_cast<std::size_t>(i)] = na;
        }
    }
}

void TPSTeren::sSRKZmianaNrPl(int32_t z, int32_t na)
{
    // Only the shoe under the open menu is remembered by the view, so a change to another one
    // needs no action.
    if (FMenuObiekt.Ploz != z) return;
    FMenuObiekt.Ploz = na;
    if (na == -1) FWylaczMenu(304, 304);
}

std::string PSTKluczOknaSkladu(const TFormPSTSklad& okno)
{
    // The leading semicolon lets ZapisStanu join keys without a separator. Post "A", name "B" and
    // number 7 give ";A,B[7]"; an empty post gives ";,B[7]".
    return ";" + okno.Post + "," + okno.Nazwa + "[" + std::to_string(okno.Id) + "]";
}
