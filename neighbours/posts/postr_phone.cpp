// TPostR: the player's telephone items that change the conversation and a
// line track's settings, the crossing fault reports, and the two lists the
// dialogue keeps (texts to repeat, train descriptions). Every answer of the
// operator is a scheduled action; nothing here raises an event.

#include <cmath>
#include <limits>

#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/posts/postr.h"

namespace {

// Applied both when a text is stored and when it is removed, so a longer key still finds its own
// entries.
constexpr int32_t kDlugoscKluczaPowt = 16;

// round(minutes x 60000) ms, at least 1; a value from outside that is no
// finite number or exceeds the 32-bit range is held at its edge.
int32_t Opoznienie(float Minuty)
{
    const double ms = std::nearbyint(static_cast<double>(Minuty) * 60000.0);
    // Written as a negation so that NaN, for which each comparison is false, also ends here and
    // never reaches the cast. Half a minute gives 30000.
    if (!(ms >= 1.0)) return 1;
    if (ms >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(ms);
}

// Minutes less the line's running time, not below 0: the change must hold
// when the last train sent before it is through.
float BezPrzejazdu(float Minuty, int32_t CzasPrzej)
{
    // With 15 minutes and a running time of 6 the result is 9; with 4 minutes it is 0, which
    // Opoznienie turns into 1 ms.
    const float m = Minuty - static_cast<float>(CzasPrzej);
    return m > 0.0f ? m : 0.0f;
}

// The track text of a crossing report: blanks separate like commas.
std::string ToryUsterki(const std::string& Tory)
{
    std::string t = Tory;
    for (char& c : t)
        if (c == ' ') c = ',';
    // A blank after a comma would leave two commas: "1, 2" becomes "1,,2" and then "1,2". The
    // stored form thus matches whichever way the player separates the tracks.
    return ReplaceAll(t, ",,", ",");
}

}  // namespace

// ---- The call ----

void TPostR::Polaczenie()
{
    Zaplanuj(1, 4000 + Random(1000), "", "", "");
}

void TPostR::TelPrzyjalem()
{
    // A call still in progress must not be ended by a timer left from earlier, so the pending end
    // is cancelled first.
    KasujKoniec();
    for (TPRTor& t : S.TorySzl)
        if (t.Uzyty && t.TrybP == 2) t.TTrybP = (8 + Random(3)) * 1000;
}

void TPostR::Potwierdz()
{
    Zaplanuj(2, 3000 + Random(1000), "", "", "");
}

void TPostR::KoniecRozmowy()
{
    // The value -1 turns into -2 and not into a time. A further call that finds -2 sets the 3 to 4
    // seconds, unless Rozlaczyl is set.
    if (S.TKoniec == -1) S.TKoniec = -2;
    else if (!S.Rozlaczyl) S.TKoniec = 3000 + Random(1000);
}

void TPostR::ZaplanujOdp36()
{
    // One answer of this kind may be pending; repeated calls neither add a second nor restart its
    // delay.
    for (const TPROdp& z : S.Zdarzenia)
        if (z.Rodzaj == 36) return;
    Zaplanuj(36, 3000 + Random(1000), "", "", "");
}

int32_t TPostR::LiczbaUzytych() const
{
    int32_t n = 0;
    for (const TPRTor& t : S.TorySzl)
        if (t.Uzyty) ++n;
    return n;
}

// ---- Track settings ----

bool TPostR::UstawTZP(const std::string& tor, bool wlacz, float minuty)
{
    // The track settings share this pattern: cancel the end of the call, resolve the track,
    // schedule the change and confirm. Nothing on the track changes here; the slot index travels
    // as text in the action. When no track can be settled on, the operator asks for it and false
    // is returned.
    KasujKoniec();
    const std::string nazwa = UsunOdstepy(tor);
    // Just tracks with Blok qualify, and the second test narrows them to those where the setting
    // would really change.
    const int32_t n = RozwiazTor(
        nazwa, [](const TPRTor& t) { return t.Blok; }, [wlacz](const TPRTor& t) { return t.Blok && t.TZP != wlacz; });
    if (n < 0) {
        PytajTor();
        return false;
    }
    Zaplanuj(17, Opoznienie(minuty), std::to_string(n), wlacz ? "wpr" : "odw", "");
    Potwierdz();
    return true;
}

bool TPostR::UstawZMK(const std::string& tor, bool wlacz, float minuty)
{
    KasujKoniec();
    // Just the closing is brought forward; lifting it keeps the full delay. Closing in 20 minutes
    // with a running time of 8 is scheduled after 12.
    if (wlacz) minuty = BezPrzejazdu(minuty, CzasPrzej);
    const std::string nazwa = UsunOdstepy(tor);
    const int32_t n =
        RozwiazTor(nazwa, [](const TPRTor&) { return true; }, [wlacz](const TPRTor& t) { return t.ZMK != wlacz; });
    if (n < 0) {
        PytajTor();
        return false;
    }
    Zaplanuj(19, Opoznienie(minuty), std::to_string(n), wlacz ? "wpr" : "odw", "");
    Potwierdz();
    return true;
}

bool TPostR::UstawR2K(const std::string& tor, bool wlacz, float minuty, bool prosba, bool drugiZamkniety)
{
    KasujKoniec();
    const std::string nazwa = UsunOdstepy(tor);
    const int32_t n =
        RozwiazTor(nazwa, [](const TPRTor&) { return true; }, [wlacz](const TPRTor& t) { return t.R2K != wlacz; });
    if (n < 0) {
        PytajTor();
        return false;
    }
    const std::string slot = std::to_string(n);
    const std::string tryb = wlacz ? "wpr" : "odw";
    if (!prosba) {
        Zaplanuj(18, Opoznienie(minuty), slot, tryb, "");
        Potwierdz();
        return true;
    }
    // The sum is formed in 64 bits because Opoznienie may already return the 32-bit maximum. The
    // last character of the key carries drugiZamkniety, "2" for true and "1" for false.
    Zaplanuj(22, ClampToInt32(static_cast<int64_t>(Opoznienie(minuty)) + 3000 + Random(2000)), slot,
             tryb + (drugiZamkniety ? "2" : "1"), "");
    // A request at once is answered by the change itself, unless trains on
    // the line hold the switching off back.
    const TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    // The limit of 0.3 minutes is 18 seconds.
    if (minuty > 0.3f || (!wlacz && (!t.NumerP.empty() || !t.NumerSzl.empty() || !t.Numery.empty()))) Potwierdz();
    return true;
}

bool TPostR::UstawWstrzymanie(const std::string& tor, const std::string& doPostu, bool konczace, bool towarowe,
                              bool wstrzymaj, float minuty)
{
    // "none" is reserved for konczace. Typed by the player in any letter case it becomes an empty
    // list, so it cannot pass for the marker. With konczace and towarowe together the list is
    // "^none".
    std::string lista = LowerCasePL(doPostu);
    if (konczace) lista = "none";
    else if (lista == "none") lista.clear();
    if (towarowe) lista = "^" + lista;
    KasujKoniec();
    if (wstrzymaj) minuty = BezPrzejazdu(minuty, CzasPrzej);

    const std::string nazwa = UsunOdstepy(tor);
    const std::string tryb = wstrzymaj ? "1" : "0";
    const int32_t t = Opoznienie(minuty);
    // No track named means all tracks in use: each gets its own action with the same delay, and
    // there is one confirmation.
    if (nazwa.empty()) {
        for (size_t i = 0; i < S.TorySzl.size(); ++i)
            if (S.TorySzl[i].Uzyty) Zaplanuj(20, t, std::to_string(i), lista, tryb);
        Potwierdz();
        return true;
    }
    const int32_t n = RozwiazTor(nazwa, [](const TPRTor&) { return true; }, [](const TPRTor&) { return true; });
    if (n < 0) {
        PytajTor();
        return false;
    }
    Zaplanuj(20, t, std::to_string(n), lista, tryb);
    Potwierdz();
    return true;
}

// ---- Level-crossing faults ----

void TPostR::TelUsterkaPrzej(const std::string& ograniczenie, const std::string& tory)
{
    // Both texts are cut before the comparison, so a repeated long report is recognised as a
    // duplicate. It is confirmed all the same. Odjazd reads this list, where an empty track text
    // applies to every track.
    const std::string ogr = KeepLeft(ograniczenie, 32);
    const std::string t = KeepLeft(ToryUsterki(tory), 32);
    bool jest = false;
    for (const TPRUsterka& u : S.UsterkiPrzej)
        if (u.Ogr == ogr && u.Tory == t) jest = true;
    if (!jest) S.UsterkiPrzej.push_back({ogr, t});
    Potwierdz();
}

void TPostR::TelOdwUsterkiPrzej(const std::string& ograniczenie, const std::string& tory)
{
    const std::string ogr = KeepLeft(ograniczenie, 32);
    const std::string t = ToryUsterki(tory);
    const std::string tk = KeepLeft(t, 32);
    bool usunieto = false;
    for (size_t i = S.UsterkiPrzej.size(); i-- > 0;) {
        const TPRUsterka& u = S.UsterkiPrzej[i];
        // An empty track text withdraws the restriction for all tracks. Otherwise the whole text
        // must agree: a fault stored for "1,2" is not removed by "2", and the operator asks for
        // the track.
        if (u.Ogr == ogr && (u.Tory == tk || t.empty())) {
            UsunPrzenoszac(S.UsterkiPrzej, i);
            usunieto = true;
        }
    }
    if (usunieto) Potwierdz();
    else PytajTor();
}

// ---- Texts to repeat ----

void TPostR::DodajPowtTel(const std::string& tresc, const std::string& klucz)
{
    const std::string k = KeepLeft(klucz, kDlugoscKluczaPowt);
    // The same text may stand under different keys, so that removing one key does not lose it for
    // the other.
    for (const TPRPowtTel& p : S.PowtTel)
        if (SameTextPL(p.Tekst, tresc) && SameTextPL(p.Klucz, k)) return;
    S.PowtTel.push_back({tresc, k});
}

void TPostR::UsunPowtTel(const std::string& klucz)
{
    // An empty key removes nothing, so texts stored without a key are not deleted by accident.
    if (klucz.empty()) return;
    const std::string k = KeepLeft(klucz, kDlugoscKluczaPowt);
    for (size_t i = S.PowtTel.size(); i-- > 0;)
        if (SameTextPL(S.PowtTel[i].Klucz, k)) UsunPrzenoszac(S.PowtTel, i);
}

std::string TPostR::PowtorzTel() const
{
    std::string numery;
    std::string frazy;
    for (size_t i = 0; i < S.PowtTel.size(); ++i) {
        const std::string& t = S.PowtTel[i].Tekst;
        bool powtorzony = false;
        for (size_t j = 0; j < i && !powtorzony; ++j) powtorzony = SameTextPL(S.PowtTel[j].Tekst, t);
        // Just the first of equal texts is read out, whatever keys they have.
        if (powtorzony) continue;
        int32_t calkowita = 0;
        // The value -1 counts as a phrase, because StrToFloatAny also returns it for text it
        // cannot read.
        const bool liczba = TryStrToInt(t, calkowita) ? calkowita != -1
                                                      : IsFloat(t) && StrToFloatAny(t, -1.0) != -1.0;
        if (liczba) AppendWithSep(numery, ", ", t);
        else AppendWithSep(frazy, " ", t);
    }
    // The bar separates numbers from phrases, so bars inside the texts are replaced. Texts "123",
    // "abc" and "123" give "123|abc", and an empty list gives "|".
    return ReplaceAll(numery, "|", "&$") + "|" + ReplaceAll(frazy, "|", "&$");
}

// ---- Train descriptions ----

void TPostR::DodajOpisPoc(const std::string& numer, const std::string& opis, bool toVZ, bool toVD, bool toVO,
                          bool toVP, int32_t godziny)
{
    if (numer.empty() || opis.empty() || !(toVZ || toVD || toVO || toVP)) return;
    TPROpisPoc* o = nullptr;
    for (TPROpisPoc& r : S.OpisyPoc)
        if (SameTextPL(r.Numer, numer)) o = &r;
    if (o == nullptr) {
        S.OpisyPoc.emplace_back();
        // The pointer is taken after the vector has grown; nothing below adds another entry, so it
        // stays valid.
        o = &S.OpisyPoc.back();
        o->Numer = numer;
    }
    // Restarts the validity for the whole entry, even if no text is added. From 597 hours the
    // product exceeds 32 bits and is clamped.
    o->TWyg = ClampToInt32(static_cast<int64_t>(godziny) * 3600000);
    const std::string& V = o->V;
    // A description already contained in V or in the field is not added again; with "abc" present,
    // "ab" changes nothing. Other texts are appended after a comma.
    const auto dopisz = [&](std::string& F) {
        if (F.empty()) {
            if (PosTextPL(opis, V) == 0) F = opis;
        } else if (PosTextPL(opis, V + ", " + F) == 0) {
            F += ", " + opis;
        }
    };
    if (toVZ) dopisz(o->VZ);
    if (toVD) dopisz(o->VD);
    if (toVO) dopisz(o->VO);
    if (toVP) dopisz(o->VP);
}
