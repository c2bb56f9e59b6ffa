/*
 * Turns the dialog's control state into a placement record and carries it out on the station model
 * or hands it to a callback. Set-up calls fill the vehicle and direction tables; the station model
 * must be set before Konfiguruj, which reads it to choose controls and propose a number. The
 * button handlers check the input, let Zestawienie build the composition and pass the record to
 * Ustaw, or to OnUstawZd when ZdalnyNadrz is set. Post, direction and track lists form a chain:
 * refilling one refills those after it and ends in FZastosujTor, which may rewrite the options and
 * the number field. The marked point is shared state kept in punktOdc_, with -1 for none and -2
 * while a click is awaited.
 */
#include "view/placing_dialog.h"

#include <cmath>
#include <limits>

#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"
#include "station/vehicles.h"

namespace {

constexpr int32_t KInfoBox = 64;

// Every occurrence of co (ignoring letter case, Polish letters included)
// replaced by na.
std::string ZamienBezWielkosci(const std::string& tekst, const std::string& co, const std::string& na)
{
    // An empty pattern is found at every position without moving p forward, so the loop below
    // would never end.
    if (co.empty()) return tekst;
    const std::string male = LowerCasePL(tekst);
    const std::string maleCo = LowerCasePL(co);
    std::string w;
    std::size_t p = 0;
    for (;;) {
        // Positions found in the lower-cased copy are applied to the original text, which relies
        // on LowerCasePL keeping the byte length. The search resumes behind the match, so inserted
        // text is not searched again.
        const std::size_t q = male.find(maleCo, p);
        if (q == std::string::npos) break;
        w += tekst.substr(p, q - p) + na;
        p = q + co.size();
    }
    return w + tekst.substr(p);
}

bool ZaczynaSieBezWielkosci(const std::string& tekst, const std::string& poczatek)
{
    return tekst.size() >= poczatek.size() &&
           LowerCasePL(tekst.substr(0, poczatek.size())) == LowerCasePL(poczatek);
}

bool Cyfra(char c)
{
    return c >= '0' && c <= '9';
}

// Parity of a number text by its last character: 1 odd, 2 even, 0 none.
int32_t ParzystoscOstatniego(const std::string& tekst)
{
    if (tekst.empty() || !Cyfra(tekst.back())) return 0;
    // "4513" gives 1 and "4512" gives 2, the same codes that WolnyNumer takes; "4512a" gives 0
    // above because its last character is no digit.
    return (tekst.back() - '0') % 2 == 1 ? 1 : 2;
}

// Returns void so that the button handlers can report and leave in one statement, "return
// Blad(...)".
void Blad(const std::string& tekst)
{
    MsgBox("", tekst, MB_ICONERROR);
}

}  // namespace

// ---- TPSTUListaWyboru ----

std::string TPSTUListaWyboru::Tekst() const
{
    // Indeks is a public field and the Wybierz... handlers store it unchecked, so an index outside
    // the list has to read as no selection here.
    if (Indeks < 0 || static_cast<std::size_t>(Indeks) >= Pozycje.size()) return {};
    return Pozycje[static_cast<std::size_t>(Indeks)];
}

bool TPSTUListaWyboru::Wybierz(const std::string& tekst)
{
    const int32_t i = IndexOfStr(Pozycje, tekst, false, false);
    if (i < 0) return false;
    Indeks = i;
    return true;
}

// ---- Set-up ----

TFormPSTUstaw::TFormPSTUstaw()
{
    // Both post lists stay hidden until Konfiguruj finds posts to show.
    cbUstawPost.Widoczna = false;
    cbPrzyjPost.Widoczna = false;
}

void TFormPSTUstaw::DodajPoj(const std::string& etykieta, const std::string& definicja, bool lok, bool drezyna)
{
    for (const TPSTUPoj& p : pojazdy_) {
        if (p.etykieta == etykieta) return;
    }
    TPSTUPoj p;
    p.etykieta = etykieta;
    p.definicja = definicja;
    p.lok = lok;
    p.drezyna = drezyna;
    const TOUArrayOfString pola = SplitStr(definicja, ",", false);
    // The length comes from the middle field at 5 m per unit: "x,4,1" gives 20 m, and a field that
    // is no integer gives 0. A definition without exactly three fields is still listed, but
    // Zestawienie leaves it out of a composition.
    if (pola.size() == 3) p.dlugosc = static_cast<float>(StrToIntDef(pola[1], 0)) * 5.0f;
    pojazdy_.push_back(p);
    lbPojazdy.Pozycje.push_back(etykieta);
    FZmieniono();
}

void TFormPSTUstaw::UstawZestawienie(const std::string& tekst)
{
    lbZestawienie.Pozycje = SplitStr(tekst, ",", true);
    lbZestawienie.Indeks = lbZestawienie.Pozycje.empty() ? -1 : 0;
    FZmieniono();
}

void TFormPSTUstaw::DodajKierunek(const std::string& post, const std::string& kierunek, const std::string& kier,
                                  const std::string& tor, const std::string& torKlucz, bool parzysty,
                                  bool nieparzysty, bool opcje, bool elektr, bool domyslny, bool przeciwny)
{
    // Post, direction caption and track caption together identify a direction. A repeated call
    // with other keys or flags changes nothing.
    for (const TPSTUTor& k : kierunki_) {
        if (k.post == post && k.kierunek == kierunek && k.tor == tor) return;
    }
    kierunki_.push_back(
        TPSTUTor{post, kierunek, kier, tor, torKlucz, parzysty, nieparzysty, opcje, elektr, domyslny, przeciwny});
    // A direction with a post goes into the post list, and the direction list is rebuilt for the
    // selected post. One without a post goes straight into the direction list. Both ways reach
    // FZastosujTor, so adding a direction can already change edtNumer and the options.
    if (!post.empty()) {
        if (!ContainsStr(cbPrzyjPost.Pozycje, post, false)) cbPrzyjPost.Pozycje.push_back(post);
        if (cbPrzyjPost.Pozycje.size() == 1) cbPrzyjPost.Indeks = 0;
        FWypelnijKierunki();
    } else {
        if (!ContainsStr(cbZKier.Pozycje, kierunek, false)) cbZKier.Pozycje.push_back(kierunek);
        if (cbZKier.Pozycje.size() == 1) cbZKier.Indeks = 0;
        FWypelnijTory();
    }
    FZmieniono();
}

void TFormPSTUstaw::UstawSRK(TSRK* model)
{
    srk_ = model;
}

void TFormPSTUstaw::Konfiguruj(int32_t pierwszyNumer, const std::string& posty)
{
    if (srk_ == nullptr) {
        // Without a station model only the placing before a signal remains.
        WyborPunktuWidoczny = false;
        rbUstawSygn = true;
    }
    if (!kierunki_.empty()) {
        bool opcje = false;
        for (const TPSTUTor& k : kierunki_) opcje = opcje || k.opcje;
        OpcjeWidoczne = opcje;
    } else {
        pnlPrzyjazdWidoczny = false;
    }
    // Runs after the directions are in, replacing any number they caused to be written.
    // pierwszyNumer itself is proposed when it is free.
    UstawNumer(WolnyNumer(std::to_string(pierwszyNumer), 0, false, false));

    TOUArrayOfString posts = SplitStr(posty, ",", true);
    for (const TPSTUTor& k : kierunki_) {
        // Posts known only from the arrival directions follow the given ones, so the first post of
        // the argument stays the preselected one.
        if (!k.post.empty() && !ContainsStr(posts, k.post, false)) posts.push_back(k.post);
    }
    if (!posts.empty()) {
        cbUstawPost.Pozycje = posts;
        cbUstawPost.Indeks = 0;
        cbUstawPost.Widoczna = true;
    } else if (srk_ != nullptr) {
        // The delete button appears only for a dialog that has a station model and no posts.
        btnUsunWidoczny = true;
    }
    cbPrzyjPost.Widoczna = !cbPrzyjPost.Pozycje.empty();
    FZmieniono();
}

void TFormPSTUstaw::UstawKierunek(const std::string& post, const std::string& tor)
{
    int32_t wybrany = -1;
    for (std::size_t i = 0; i < kierunki_.size(); ++i) {
        const TPSTUTor& k = kierunki_[i];
        if ((post.empty() || k.post == post) && (k.tor == tor || k.torKlucz == tor)) {
            // No break here: a later match replaces an earlier one, so the last fitting direction
            // wins.
            wybrany = static_cast<int32_t>(i);
        }
    }
    if (wybrany < 0) return;
    const TPSTUTor k = kierunki_[static_cast<std::size_t>(wybrany)];
    // The order matters. Choosing a post refills the directions and choosing a direction refills
    // the tracks, each resetting the selection behind it, so the track has to be chosen last.
    if (!k.post.empty() && cbPrzyjPost.Wybierz(k.post)) FWypelnijKierunki();
    if (cbZKier.Wybierz(k.kierunek)) FWypelnijTory();
    if (cbPoTorze.Wybierz(k.tor)) FZastosujTor();
    FZmieniono();
}

void TFormPSTUstaw::OdswiezWskaz()
{
    if (punktOdc_ >= 0) {
        lblWskaz = "wskazano";
    } else if (punktOdc_ == -2) {
        lblWskaz = "wskazywanie...";
    } else {
        lblWskaz = "nie wskazano";
    }
    if (srk_ != nullptr) {
        // The marker needs both a set point and the point mode. Switching to placing before a
        // signal removes the marker but keeps the point, so switching back shows it again.
        if (!rbUstawSygn && punktOdc_ >= 0) {
            srk_->UstawZnacznik(punktOdc_, punktOdwr_, punktT_);
        } else {
            srk_->UstawZnacznik(-1, false, 0.0f);
        }
    }
    FZmieniono();
}

// ---- Composition and numbers ----

TPSTUZestawienie TFormPSTUstaw::Zestawienie(const std::string& tekst) const
{
    TPSTUZestawienie w;
    std::string t = tekst;
    // A leading "*" means the fields themselves are given, three per vehicle. "*a,4,2,b,2,1"
    // yields "a,4,2,b,2,1", 30 m, both traction flags set and lokLuz 0, since raw vehicles are not
    // marked as locomotives.
    const bool surowy = !t.empty() && t.front() == '*';
    if (surowy) t.erase(0, 1);

    // A maximum speed comes only from the dialog's own choice.
    const bool zVmax = tekst.empty() && chkSkladVmax;
    const int32_t vmax = zVmax ? StrToIntDef(edtSkladVmax, 0) : 0;

    TOUArrayOfString pozycje;
    if (!tekst.empty()) {
        // Spaces after commas are dropped first, because labels are looked up by their exact text.
        pozycje = SplitStr(ZamienBezWielkosci(t, ", ", ","), ",", true);
    } else {
        pozycje = lbZestawienie.Pozycje;
    }
    for (std::string& p : pozycje) {
        // The short label forms are rewritten to the longer ones before the lookup, so typed text
        // may use either.
        if (ZaczynaSieBezWielkosci(p, "wag.p.")) {
            p = ZamienBezWielkosci(p, "wag.p.", "wag.pas.");
        } else if (ZaczynaSieBezWielkosci(p, "wag.ł.")) {
            p = ZamienBezWielkosci(p, "wag.ł.", "wag.ład.");
        }
    }

    // Stays true while each element taken so far is a locomotive. Elements skipped below do not
    // affect it, and one other vehicle anywhere resets lokLuz to 0 at the end.
    bool wszystkieLok = true;
    for (std::size_t i = 0; i < pozycje.size(); ++i) {
        std::string definicja;
        bool drezyna = false;
        bool lok = false;
        float dlugosc = 0.0f;
        if (surowy) {
            // Only every third index starts a triple, and an incomplete one at the end is dropped:
            // with 7 fields, indexes 0 and 3 are used and 6 is not.
            if (i % 3 != 0 || i + 2 >= pozycje.size()) continue;
            definicja = pozycje[i] + "," + pozycje[i + 1] + "," + pozycje[i + 2];
        } else if (sSRKPojazdy != nullptr) {
            const TSRKPojazdInfo e = sSRKPojazdy->FElement(pozycje[i]);
            definicja = e.Tekst;
            drezyna = e.D;
            lok = e.L;
            dlugosc = e.Dlugosc;
        } else {
            for (const TPSTUPoj& p : pojazdy_) {
                if (p.etykieta != pozycje[i]) continue;
                definicja = p.definicja;
                drezyna = p.drezyna;
                lok = p.lok;
                dlugosc = p.dlugosc;
                break;
            }
        }
        // Elements that cannot be resolved are left out without a message. When none is left, zest
        // stays empty, which the callers test as "no composition".
        if (definicja.empty()) continue;
        const TOUArrayOfString pola = SplitStr(definicja, ",", false);
        if (pola.size() != 3) continue;

        if (pola[2] == "1") w.trakcjaSp = true;
        if (pola[2] == "2") w.trakcjaEl = true;
        if (drezyna) w.drezyna = true;
        wszystkieLok = wszystkieLok && lok;
        if (wszystkieLok) ++w.lokLuz;
        // Raw triples have no table entry to supply a length, so it is computed here; an
        // unreadable field counts as 2, that is 10 m.
        if (surowy) dlugosc = static_cast<float>(StrToFloatAny(pola[1], 2.0) * 5.0);
        w.dlugosc += dlugosc;
        if (!w.zest.empty()) w.zest += ",";
        w.zest += pola[0];
        // The speed joins the name field, and a vehicle that already has its own keeps it. With
        // 120 entered, "x,4,1" becomes "x[vm=120],4,1".
        if (zVmax && pola[0].find("[vm=") == std::string::npos) w.zest += "[vm=" + std::to_string(vmax) + "]";
        w.zest += "," + pola[1] + "," + pola[2];
    }
    if (!wszystkieLok) w.lokLuz = 0;
    return w;
}

bool TFormPSTUstaw::FUzyty(const std::string& numer) const
{
    // The enclosing commas make this a match of whole numbers: with ",4123," stored, "412" is not
    // reported as used.
    return uzyte_.find("," + numer + ",") != std::string::npos;
}

// Splits the base around its first run of digits, tries the base exactly as written, then counts
// that run upwards until a candidate is free and has the wanted parity. Prefix and suffix are
// kept.
std::string TFormPSTUstaw::WolnyNumer(const std::string& base, int32_t parzystosc, bool raz, bool inny) const
{
    // prefix, digits and suffix of the base: the first run of digits.
    std::size_t a = 0;
    while (a < base.size() && !Cyfra(base[a])) ++a;
    std::size_t b = a;
    while (b < base.size() && Cyfra(base[b])) ++b;
    std::string przed = base.substr(0, a);
    std::string cyfry = base.substr(a, b - a);
    const std::string po = base.substr(b);
    // A name without digits is tried as it is first; when it is taken, counting starts from 0
    // behind a space, so "Ab" is followed by "Ab 1".
    if (cyfry.empty()) {
        if (!przed.empty()) przed += " ";
        cyfry = "0";
    }
    // Digits beyond what a 64-bit count holds stay part of the prefix.
    constexpr std::size_t KMaxCyfr = 17;
    if (cyfry.size() > KMaxCyfr) {
        przed += cyfry.substr(0, cyfry.size() - KMaxCyfr);
        cyfry = cyfry.substr(cyfry.size() - KMaxCyfr);
    }
    // The original digit count is the minimum width, which keeps leading zeros: "007" is followed
    // by "008", while "99" grows to "100".
    const auto szerokosc = static_cast<int32_t>(cyfry.size());
    int64_t liczba = 0;
    for (const char c : cyfry) liczba = liczba * 10 + (c - '0');

    std::string kandydat = base;
    bool krok = raz;
    for (;;) {
        const bool parzysta = liczba % 2 == 0;
        const bool zgodna = parzystosc == 0 || (parzystosc == 1 && !parzysta) || (parzystosc == 2 && parzysta);
        const bool wolny = srk_ == nullptr || !srk_->IstniejePoc(kandydat);
        if (wolny && !FUzyty(kandydat) && zgodna && !(inny && kandydat == base)) return kandydat;
        // With raz, a number of the wrong parity moves to its partner in the even-odd pair: 4513
        // becomes 4512 when even is wanted, and 4512 becomes 4513 when odd is wanted. Without raz
        // the search only goes up, so 4513 becomes 4514.
        if (parzystosc != 0 && !zgodna && krok) {
            liczba += parzysta ? 1 : -1;
            krok = false;
        } else {
            // The condition groups as (parzystosc != 0 && zgodna). Once the parity fits, steps of
            // 2 keep it; otherwise steps of 1 are taken.
            liczba += parzystosc != 0 && zgodna ? 2 : 1;
        }
        kandydat = przed + PadZeros(std::to_string(liczba), szerokosc) + po;
    }
}

// ---- Placement ----

bool TFormPSTUstaw::Ustaw(const TPSTUParamUstaw& param, std::string& err)
{
    if (srk_ == nullptr || ZdalnyNadrz) {
        err = "TFormPSTUstaw.Ustaw: Niepoprawna konfiguracja modułu.";
        return false;
    }
    err = "TFormPSTUstaw.Ustaw: Nieznany błąd.";

    // The record may come from a remote view: a point must lie on a track
    // piece, lengths and speeds must be real and not negative.
    const auto skonczona = [](float v) { return std::isfinite(v); };
    // A negative odc passes here on purpose, as it marks a record without a point. The upper bound
    // has to be checked before DlugoscOdc is called with the index below.
    bool poprawne = skonczona(param.dlugosc) && param.dlugosc >= 0.0f && skonczona(param.vp) &&
                    param.vp >= 0.0f && skonczona(param.odl) && skonczona(param.poz) && skonczona(param.zwloka) &&
                    param.odc < static_cast<int32_t>(srk_->FOdc.size());
    if (poprawne && param.sygn.empty() && param.odc >= 0) {
        const float dl = srk_->DlugoscOdc(param.odc);
        poprawne = dl > 0.0f && param.poz >= 0.0f && param.poz <= dl;
    }
    if (!poprawne) {
        err = "Niepoprawne parametry.";
        return false;
    }

    if (IsBlankText(param.nazwa)) {
        err = "Nie wprowadzono nazwy składu.";
        return false;
    }
    if (srk_->IstniejePoc(param.nazwa)) {
        err = "Nazwa " + param.nazwa + " jest zajęta.";
        return false;
    }

    // The record's fields select the kind of placement: a signal name comes first, then a negative
    // odc means an arrival, and otherwise the given point is used.
    int32_t odc = -1;
    float pol = 0.0f;
    bool kier = false;
    std::string nazwaSygn;
    if (!param.sygn.empty()) {
        // A name is looked up among the Sw signals first and among the Ks signals only when that
        // fails, so a name present in both means the Sw one.
        int32_t n = srk_->NrSygnSw(param.sygn);
        if (n >= 0) {
            nazwaSygn = srk_->NazwaSygnSw(n);
            srk_->PolozenieSygnSw(n, odc, pol, kier);
        } else {
            n = srk_->NrSygnKs(param.sygn);
            if (n < 0) {
                err = "Niepoprawna nazwa sygnalizatora.";
                return false;
            }
            nazwaSygn = srk_->NazwaSygnKs(n);
            srk_->PolozenieSygnKs(n, odc, pol, kier);
        }
        // The position moves from the signal along the sign of kier. With the signal at 300 and
        // odl 10, the result is 287.5 for false and 312.5 for true.
        pol += (kier ? 1.0f : -1.0f) * (param.odl + 2.5f);
    } else if (param.odc < 0) {
        if (param.tor.empty()) {
            err = "Niepoprawne parametry.";
            return false;
        }
        if (!OnPrzyjazd) {
            err = "TFormPSTUstaw.Ustaw: Zdarzenie FOnPrzyjazd nieprzypisane.";
            return false;
        }
        // An empty err after the callback means that the arrival was accepted, so the default text
        // has to be removed first.
        err.clear();
        OnPrzyjazd(this, param.kier, param.tor, param.nazwa, param.zest, SplitStr(param.toralt, ",", false),
                   param.vp, param.zwloka, param.manewr, param.nazmk, param.bezzap, param.opis, err);
        if (!err.empty()) return false;
        // The base is excluded because btnPrzyjazdClick records the number as used only after this
        // returns. The suggestion keeps the parity of the name: with 4512 in the field and as the
        // name, the next is 4514 or a later free even number.
        err = WolnyNumer(edtNumer, ParzystoscOstatniego(param.nazwa), false, true);
        if (OnUstawiono) OnUstawiono(this, param.nazwa, "", param.tor);
        return true;
    } else {
        odc = param.odc;
        kier = param.odwr;
        pol = param.poz + (kier ? 1.0f : -1.0f) * 2.5f;
    }

    const float dl = srk_->DlugoscOdc(odc);
    // The length test comes first because pol is divided by dl, and its negated form also rejects
    // a NaN. Room for the whole consist is checked in the direction opposite to kier.
    if (!(dl > 0.0f) || !srk_->MiejsceWolne(odc, !kier, pol / dl, param.dlugosc)) {
        err = "Brak miejsca na ustawienie składu.";
        return false;
    }
    // A placed consist without traction stands braked.
    if (srk_->FUtworzPoc(param.nazwa, param.zest, "", "", odc, pol, kier, true, param.manewr, param.vp, param.vp,
                         -1.0f) < 0) {
        // The station model refused the composition: nothing was placed.
        err = "Niepoprawne parametry.";
        return false;
    }
    // The name can serve as the base without being excluded, since the consist just created bears
    // it and the search steps past it.
    err = WolnyNumer(param.nazwa, 0, false, false);
    // Placing at a point does not raise OnUstawiono; placing before a signal does, with the name
    // taken from the model instead of the typed one.
    if (!param.sygn.empty() && OnUstawiono) OnUstawiono(this, param.nazwa, nazwaSygn, param.tor);
    return true;
}

void TFormPSTUstaw::UstawZKonsoli(const std::string& post, const std::string& nazwa, const std::string& zest,
                                  const std::string& sygn, float odl, float vp, bool manewr)
{
    // An empty zest is not refused: Zestawienie then takes the items and the maximum speed set in
    // the dialog. If nothing can be resolved, the call ends silently.
    const TPSTUZestawienie z = Zestawienie(zest);
    if (z.zest.empty()) return;
    TPSTUParamUstaw p;
    p.post = post;
    p.nazwa = nazwa;
    p.zest = z.zest;
    p.dlugosc = z.dlugosc;
    p.trakcjaEl = z.trakcjaEl;
    p.trakcjaSp = z.trakcjaSp;
    p.drezyna = z.drezyna;
    p.lokLuz = z.lokLuz;
    p.vp = vp;
    p.manewr = manewr;
    p.sygn = sygn;
    p.odl = odl;
    if (ZdalnyNadrz) {
        if (OnUstawZd) OnUstawZd(this, p);
        return;
    }
    std::string err;
    Ustaw(p, err);
}

// ---- The user's actions ----

void TFormPSTUstaw::UstawNumer(const std::string& tekst)
{
    edtNumer = tekst;
    // Any rewrite of the number field forgets the last placed consist, including the one
    // FZastosujTor makes for a track with a parity rule.
    ostatni_.clear();
    FZmieniono();
}

bool TFormPSTUstaw::FRekordZeZestawienia(TPSTUParamUstaw& p) const
{
    const TPSTUZestawienie z = Zestawienie("");
    if (z.zest.empty()) return false;
    p.zest = z.zest;
    p.dlugosc = z.dlugosc;
    p.trakcjaEl = z.trakcjaEl;
    p.trakcjaSp = z.trakcjaSp;
    p.drezyna = z.drezyna;
    p.lokLuz = z.lokLuz;
    return true;
}

void TFormPSTUstaw::btnUstawClick()
{
    ZapamietanyNumer.clear();
    const std::string nazwa = edtNumer;
    TPSTUParamUstaw p;
    if (nazwa.empty()) return Blad("Nie wprowadzono nazwy składu.");
    if (FUzyty(nazwa)) return Blad("Nazwa " + nazwa + " jest zajęta.");
    if (!FRekordZeZestawienia(p)) return Blad("Nie wybrano składu.");

    p.nazwa = nazwa;
    p.vp = static_cast<float>(StrToFloatAny(edtSkladVpocz, 0.0));
    p.manewr = chkManewr;
    if (rbUstawSygn) {
        p.sygn = edtUstawSygn;
        p.odl = static_cast<float>(StrToIntDef(edtUstawOdl, 10));
    } else {
        if (punktOdc_ < 0) return Blad("Nie wskazano punktu.");
        p.odc = punktOdc_;
        // The click gives a fraction of the track piece while the record needs metres: 0.25 on a
        // piece of 200 m is 50 m.
        p.poz = (srk_ != nullptr ? srk_->DlugoscOdc(punktOdc_) : 0.0f) * punktT_;
        p.odwr = punktOdwr_;
    }

    if (ZdalnyNadrz) {
        // The result is not known here, so the number field and the last placed consist stay as
        // they are.
        if (OnUstawZd) OnUstawZd(this, p);
        if (chkOtworzOknoKn) ZadanieOkna = nazwa;
    } else {
        std::string err;
        if (!Ustaw(p, err)) return Blad(err);
        UstawNumer(err);
        // Has to follow UstawNumer, which clears this value.
        ostatni_ = nazwa;
        if (chkOtworzOknoKn) ZadanieOkna = nazwa;
        QueueMsgBox("Ustaw", "Ustawiono skład " + nazwa + ".", KInfoBox);
    }
    // Reached only after the refusals above have returned, so a refused placement keeps its point
    // for another try.
    if (punktOdc_ >= 0) FWyczyscPunkt();
    FZmieniono();
}

void TFormPSTUstaw::btnPrzyjazdClick()
{
    ZapamietanyNumer.clear();
    const int32_t w = FWybranyKierunek();
    if (w < 0) return;
    const TPSTUTor k = kierunki_[static_cast<std::size_t>(w)];

    const std::string nazwa = edtNumer;
    std::string numer;
    // Parity and repeated use are judged by all digits of the name joined together, while the
    // consist keeps the full name: "ab 4512" is checked as 4512.
    for (const char c : nazwa) {
        if (Cyfra(c)) numer += c;
    }
    if (numer.empty()) return Blad("Nie wprowadzono poprawnego numeru.");
    const bool nieparzysty = (numer.back() - '0') % 2 == 1;
    if (k.parzysty && nieparzysty) return Blad("Nieprawidłowy numer (kierunek parzysty).");
    if (k.nieparzysty && !nieparzysty) return Blad("Nieprawidłowy numer (kierunek nieparzysty).");
    if (FUzyty(numer)) return Blad("Numer " + nazwa + " jest zajęty.");
    TPSTUParamUstaw p;
    if (!FRekordZeZestawienia(p)) return Blad("Nie wybrano składu.");
    // A consist that has the other traction as well may enter a track that is not electrified;
    // only purely electric ones are refused.
    if (p.trakcjaEl && !p.trakcjaSp && !k.elektr) return Blad("Tor nie jest zelektryfikowany.");

    p.nazwa = nazwa;
    // A negative entry becomes 0 here because Ustaw would refuse the whole record for it.
    p.vp = std::max(0.0f, static_cast<float>(StrToFloatAny(edtSkladVpocz, 0.0)));
    p.manewr = chkManewr;
    p.odl = 10.0f;
    // A negative odc with no signal name set sends Ustaw into its arrival branch.
    p.odc = -1;
    p.kier = k.kier;
    p.tor = k.torKlucz;
    // The other tracks with the same direction caption are offered as alternatives, unless
    // announcing is switched off or the closed track is chosen.
    if (!chkBezZapow && !chkNaTorZmk) {
        TOUArrayOfString inne;
        for (std::size_t i = 0; i < kierunki_.size(); ++i) {
            if (static_cast<int32_t>(i) != w && kierunki_[i].kierunek == k.kierunek) inne.push_back(kierunki_[i].tor);
        }
        p.toralt = JoinStr(inne, ",", false);
    }
    if (p.lokLuz == 1) {
        p.opis = "luzem";
    } else if (p.lokLuz >= 2) {
        p.opis = std::to_string(p.lokLuz) + " lok. luz.";
    } else if (p.drezyna) {
        p.opis = "drezyna";
    }
    p.zwloka = std::max(0.0f, static_cast<float>(StrToFloatAny(edtZwloka, 0.0)));
    p.nazmk = chkNaTorZmk;
    p.bezzap = chkBezZapow;

    if (ZdalnyNadrz) {
        if (OnUstawZd) OnUstawZd(this, p);
        if (chkOtworzOknoKn) ZadanieOkna = nazwa;
        FZmieniono();
        return;
    }
    std::string err;
    if (!Ustaw(p, err)) return Blad(err);
    UstawNumer(err);
    // Recorded only after success, so a refused number can be used again. The remote branch above
    // returns without recording it.
    uzyte_ += "," + numer + ",";
    if (chkOtworzOknoKn) ZadanieOkna = nazwa;
    std::string info =
        "Zainicjowano przyjazd " + std::string(IsInteger(nazwa) ? "pociągu" : "składu") + " " + nazwa + ".";
    if (k.przeciwny && !chkBezZapow) {
        info += "\r\n\r\nUwaga: przyjazd wybranym torem w kierunku przeciwnym do zasadniczego - pociąg zostanie "
                "wyprawiony pod warunkiem wprowadzenia/polecenia wprowadzenia ruchu dwukierunkowego na torze "
                "przez użytkownika.";
    }
    QueueMsgBox("Ustaw", info, KInfoBox);
    FZmieniono();
}

void TFormPSTUstaw::btnUsunClick()
{
    if (srk_ == nullptr) return;
    const std::string wpisany = edtNumer;
    const int32_t n = srk_->NrPoc(wpisany, true);
    if (n >= 0) {
        if (ConfirmBox("Usuń", "Czy na pewno chcesz usunąć skład " + wpisany + "?", MB_ICONQUESTION | MB_OKCANCEL)) srk_->UsunPoc(n);
        return;
    }
    // After a successful "Ustaw" the field already shows the next suggestion, which normally names
    // no consist. The fallback then offers the one just placed, until the number field is changed.
    const int32_t o = ostatni_.empty() ? -1 : srk_->NrPoc(ostatni_, false);
    if (o >= 0) {
        if (ConfirmBox("Usuń", "Skład " + wpisany + " nie istnieje, czy chcesz usunąć skład " + ostatni_ + "?",
                       MB_ICONQUESTION | MB_OKCANCEL)) {
            srk_->UsunPoc(o);
            ostatni_.clear();
        }
        return;
    }
    Blad("Skład " + wpisany + " nie istnieje.");
}

void TFormPSTUstaw::btnPojazdyShrClick()
{
    const std::string e = lbPojazdy.Tekst();
    if (lbPojazdy.Indeks < 0) return;
    lbZestawienie.Pozycje.push_back(e);
    lbZestawienie.Indeks = static_cast<int32_t>(lbZestawienie.Pozycje.size()) - 1;
    FZmieniono();
}

void TFormPSTUstaw::btnPojazdyShlClick()
{
    const int32_t i = lbZestawienie.Indeks;
    if (i < 0 || static_cast<std::size_t>(i) >= lbZestawienie.Pozycje.size()) return;
    DeleteStr(lbZestawienie.Pozycje, i);
    const auto ile = static_cast<int32_t>(lbZestawienie.Pozycje.size());
    // The selection stays at the same place, now the next item. Removing index 2 of three items
    // selects 1, and removing the only item gives -1.
    lbZestawienie.Indeks = i < ile ? i : ile - 1;
    FZmieniono();
}

void TFormPSTUstaw::btnUstawWskazClick()
{
    // Drops a point set earlier. The waiting ends with UstawPunkt, AnulujWskazywanie or a later
    // reset of the point.
    punktOdc_ = -2;
    OdswiezWskaz();
}

void TFormPSTUstaw::btnUstawOdwrClick()
{
    if (punktOdc_ < 0) return;
    // Both flags flip together: one turns the current point, the other is the preference the view
    // applies to later clicks.
    punktOdwr_ = !punktOdwr_;
    odwrPref_ = !odwrPref_;
    OdswiezWskaz();
}

void TFormPSTUstaw::WybierzSygnal(bool sygnal)
{
    rbUstawSygn = sygnal;
    OdswiezWskaz();
}

void TFormPSTUstaw::WybierzPostPrzyjazdu(int32_t indeks)
{
    cbPrzyjPost.Indeks = indeks;
    FWypelnijKierunki();
    FZmieniono();
}

void TFormPSTUstaw::WybierzKierunek(int32_t indeks)
{
    cbZKier.Indeks = indeks;
    FWypelnijTory();
    FZmieniono();
}

void TFormPSTUstaw::WybierzTor(int32_t indeks)
{
    cbPoTorze.Indeks = indeks;
    FZastosujTor();
    FZmieniono();
}

void TFormPSTUstaw::UstawBezZapow(bool zaznaczony)
{
    chkBezZapow = zaznaczony;
    // This option and the closed track exclude each other, and UstawNaTorZmk clears this one in
    // turn. The delay set to "0" here is not brought back when the option is cleared.
    if (zaznaczony) {
        chkNaTorZmk = false;
        edtZwloka = "0";
    }
    FZmieniono();
}

void TFormPSTUstaw::UstawNaTorZmk(bool zaznaczony)
{
    chkNaTorZmk = zaznaczony;
    if (zaznaczony && chkBezZapow) chkBezZapow = false;
    FZmieniono();
}

void TFormPSTUstaw::Zamknij()
{
    // Only a set point is cleared. Waiting for a click survives closing, and UstawPunkt then shows
    // the dialog again.
    if (punktOdc_ >= 0) FWyczyscPunkt();
    Ukryj();
}

// ---- The point ----

void TFormPSTUstaw::UstawPunkt(int32_t odc, float t, bool odwr)
{
    punktOdc_ = odc;
    punktT_ = t;
    punktOdwr_ = odwr;
    // Must come before OdswiezWskaz, which removes the marker while the signal mode is chosen.
    rbUstawSygn = false;
    OdswiezWskaz();
    Pokaz();
}

void TFormPSTUstaw::AnulujWskazywanie()
{
    if (punktOdc_ != -2) return;
    FWyczyscPunkt();
}

void TFormPSTUstaw::FWyczyscPunkt()
{
    punktOdc_ = -1;
    OdswiezWskaz();
}

// ---- Post, direction and track lists ----

void TFormPSTUstaw::FWypelnijKierunki()
{
    const std::string post = cbPrzyjPost.Tekst();
    cbZKier.Pozycje.clear();
    for (const TPSTUTor& k : kierunki_) {
        if (k.post == post && !ContainsStr(cbZKier.Pozycje, k.kierunek, false)) cbZKier.Pozycje.push_back(k.kierunek);
    }
    // The earlier choice of direction is not kept; each refill starts at the first entry, and the
    // tracks have to follow it.
    cbZKier.Indeks = cbZKier.Pozycje.empty() ? -1 : 0;
    FWypelnijTory();
}

void TFormPSTUstaw::FWypelnijTory()
{
    const std::string post = cbPrzyjPost.Tekst();
    const std::string kierunek = cbZKier.Tekst();
    cbPoTorze.Pozycje.clear();
    cbPoTorze.Indeks = -1;
    for (const TPSTUTor& k : kierunki_) {
        if (k.post != post || k.kierunek != kierunek) continue;
        cbPoTorze.Pozycje.push_back(k.tor);
        // The first default track wins, and without one the first track is taken below. The index
        // is that of the entry just added.
        if (k.domyslny && cbPoTorze.Indeks < 0) cbPoTorze.Indeks = static_cast<int32_t>(cbPoTorze.Pozycje.size()) - 1;
    }
    if (cbPoTorze.Indeks < 0 && !cbPoTorze.Pozycje.empty()) cbPoTorze.Indeks = 0;
    FZastosujTor();
}

int32_t TFormPSTUstaw::FWybranyKierunek() const
{
    const std::string post = cbPrzyjPost.Tekst();
    const std::string kierunek = cbZKier.Tekst();
    const std::string tor = cbPoTorze.Tekst();
    int32_t w = -1;
    for (std::size_t i = 0; i < kierunki_.size(); ++i) {
        const TPSTUTor& k = kierunki_[i];
        // A direction without a post matches whatever post is selected. When several directions
        // fit, the last one is returned, as in UstawKierunek.
        if ((k.post.empty() || k.post == post) && k.kierunek == kierunek && k.tor == tor) w = static_cast<int32_t>(i);
    }
    return w;
}

void TFormPSTUstaw::FZastosujTor()
{
    const int32_t w = FWybranyKierunek();
    if (w < 0) return;
    const TPSTUTor& k = kierunki_[static_cast<std::size_t>(w)];
    if (k.opcje) {
        // Values are restored only on the change from locked to unlocked, and saved below only on
        // the opposite change. Saving at each call would replace the user's values with the forced
        // ones: a delay of "5" turns into "0" on a track without options and returns as "5"
        // afterwards.
        if (!OpcjeWlaczone) {
            chkBezZapow = zapBezZapow_;
            edtZwloka = zapZwloka_;
        }
        OpcjeWlaczone = true;
    } else {
        if (OpcjeWlaczone) {
            zapBezZapow_ = chkBezZapow;
            zapZwloka_ = edtZwloka;
        }
        OpcjeWlaczone = false;
        // Unlike the other two options, this one is not saved, so it stays cleared on return to a
        // track with options.
        chkNaTorZmk = false;
        chkBezZapow = true;
        edtZwloka = "0";
    }
    if (k.parzysty) {
        // The number is kept when it already fits and is free; otherwise the partner in the pair
        // is tried first, so 4513 turns into 4512 for an even direction.
        UstawNumer(WolnyNumer(edtNumer, 2, true, false));
    } else if (k.nieparzysty) {
        UstawNumer(WolnyNumer(edtNumer, 1, true, false));
    }
}
