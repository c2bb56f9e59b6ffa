// The neighbours' operators speaking: the handlers of the telephone events
// of the stations (TPostR) and of the block posts (TPostD). Each turns the
// automaton's decision into its operator's sentence in the conversation and
// tells the posts that hear the same line what it means.

#include "core/log.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "field/tlbl.h"
#include "neighbours/lines/lpost.h"
#include "station/srk.h"
#include "telephony/mltr.h"

// ---- Stations ----

// The sentence of station i's operator on its tfpc line (or lacze).
void TLPost::MowPostR(int32_t i, const TWzor& w, const TMowa& m) {
    WypowiedzPostR(i, m.lacze, WzorTel(w), m.numerOpis, m.powtorzenie, m.pelnaPowt, m.wywolanie, m.jednorazowa,
                   m.doPost);
}

// The line name alone is not enough: a post without line tracks is left out of the station's roll
// call and of its reports.
bool TLPost::DzieliLinieR(const TLPPostR& s, const TLPPostD& d) const { return d.MaToryLiniowe && d.tfpc == s.tfpc; }

// Stricter than the tfpc test: an empty name links nobody, and posts with tfsnTylkoU do not hear
// the stations.
bool TLPost::SlyszyLinieSnR(const TLPPostR& s, const TLPPostD& d) const {
    return !s.tfsn.empty() && d.tfsn == s.tfsn && !d.tfsnTylkoU;
}

std::string TLPost::SluchajacyR(int32_t i) const {
    // The names are joined with commas and go into doPost of the announcements that the posts on
    // the line are to take in.
    std::string l;
    for (const TLPPostD& d : FPostyD)
        if (DzieliLinieR(FPostyR[static_cast<size_t>(i)], d)) AppendWithSep(l, ",", d.Nazwa2);
    return l;
}

// Brings the posts on the station's line, and the station itself, into the conversation before a
// message is spoken. It returns false and says nothing when no post shares the line; callers speak
// their sentence either way.
bool TLPost::ZglosPostyLiniiR(int32_t i) {
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    bool jest = false;
    for (const TLPPostD& d : FPostyD) jest = jest || DzieliLinieR(s, d);
    if (!jest) return false;
    // Read once as a copy, so the choice between the two branches is not changed by the speaking
    // that follows.
    const TMLTRStanLacza stan = FMLTR->StanLacza(s.tfpc);
    TWzor w;
    w.nazwaPostu = s.nazwaNZS;
    w.nazwisko = s.Post->NazwiskoDyzurnego();
    if (stan.Polaczona) {
        for (size_t j = 0; j < FPostyD.size(); ++j) {
            // Whoever has already spoken in this conversation does not come on a second time, so
            // several messages in one call get one greeting. OpoznijOdpowiedz comes before each
            // voice that is added here.
            if (!DzieliLinieR(s, FPostyD[j]) || FMLTR->MowilWRozmowie(FPostyD[j].Nazwa2)) continue;
            FMLTR->OpoznijOdpowiedz(s.tfpc);
            sPDTelZglos(FPostyD[j].Post.get());
        }
        if (!FMLTR->MowilWRozmowie(s.skrotNZS)) {
            FMLTR->OpoznijOdpowiedz(s.tfpc);
            w.wzor = "przedst";
            MowPostR(i, w, TMowa::Jednorazowa());
        }
    } else {
        // With no connection yet, the posts answer as part of a call, and the station introduces
        // itself last, just before its message.
        for (size_t j = 0; j < FPostyD.size(); ++j) {
            if (!DzieliLinieR(s, FPostyD[j])) continue;
            TWzor x;
            x.wzor = "sluch";
            x.nazwaPostu = FPostyD[j].Nazwa;
            x.nazwisko = FPostyD[j].Post->NazwiskoDyzurnego();
            WypowiedzPostD(static_cast<int32_t>(j), "", WzorTel(x), "", "", false, true, true, "");
        }
        w.wzor = "przedst";
        TMowa m;
        m.jednorazowa = true;
        m.wywolanie = true;
        MowPostR(i, w, m);
    }
    return true;
}

bool TLPost::ZglosPostyLiniiSn(int32_t i) {
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    // Unlike ZglosPostyLiniiR, this opens no call of its own. A false result tells sPRTelOdjazdSn
    // and sPRTelZatrzymanySn to speak no sentence and merely inform the posts.
    if (s.tfsn.empty() || !FMLTR->StanLacza(s.tfsn).Polaczona) return false;
    for (TLPPostD& d : FPostyD) {
        if (!SlyszyLinieSnR(s, d) || FMLTR->MowilWRozmowie(d.Nazwa2)) continue;
        FMLTR->OpoznijOdpowiedz(d.tfsn);
        sPDTelZglos(d.Post.get());
    }
    if (!FMLTR->MowilWRozmowie(s.skrotNZS)) {
        FMLTR->OpoznijOdpowiedz(s.tfsn);
        TWzor w;
        w.wzor = "przedst";
        w.nazwaPostu = s.nazwaNZS;
        w.nazwisko = s.Post->NazwiskoDyzurnego();
        TMowa m = TMowa::Jednorazowa();
        m.lacze = s.tfsn;
        MowPostR(i, w, m);
    }
    return true;
}

bool TLPost::CzyManewrPostR(int32_t i, const std::string& tor, const std::string& numer) {
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    bool wynik = true;
    // Decides whether the sentence speaks of a shunting movement. It does when the tracks are all
    // marked man, when the named track is, or when the number was remembered earlier. For a
    // station without tracks the starting value of true stands.
    for (const TLPTorR& t : s.Tory) wynik = wynik && t.man;
    if (!wynik) {
        if (s.Tory.size() == 1) {
            wynik = s.Tory[0].man;
        } else {
            wynik = false;
            for (const TLPTorR& t : s.Tory)
                if (t.Nazwa == tor) wynik = t.man;
        }
    }
    if (!wynik) wynik = IndexOfStr(s.NumeryManewrowe, numer, true, false) >= 0;
    // The number is remembered when the track is known, because later messages such as
    // sPRTelZatrzymany pass an empty track and could not tell otherwise.
    if (wynik && !tor.empty() && !numer.empty() && !ContainsStr(s.NumeryManewrowe, numer, false))
        s.NumeryManewrowe.push_back(numer);
    return wynik;
}

std::string TLPost::TorLewyPostR(int32_t i) const {
    std::string w;
    int32_t ile = 0;
    for (const TLPTorR& t : FPostyR[static_cast<size_t>(i)].Tory) {
        if (t.kierZasad == 2) {
            w = t.Nazwa;
            ++ile;
        }
    }
    // The name is useful only while it is unique: tracks with kierZasad 1 and 2 give the second
    // one's name, two tracks with 2 give an empty text.
    return ile == 1 ? w : std::string();
}

// The preamble of every station handler: the sender's index, or -1 when it
// is no station of TLPost or the telephone is not linked.
int32_t TLPost::NadawcaR(const TPostR* Sender) const {
    return FMLTR == nullptr ? -1 : IndeksPostRObiektu(Sender);
}

void TLPost::sPRTelZglos(TPostR* Sender) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    // The conversation is opened before the sentence is spoken, so the greeting belongs to it and
    // MowilWRozmowie can find the speaker later.
    FMLTR->RozpocznijRozmowe(s.tfpc);
    TWzor w;
    w.wzor = "sluch";
    w.nazwaPostu = s.nazwaNZS;
    w.nazwisko = s.Post->NazwiskoDyzurnego();
    TMowa m;
    m.jednorazowa = true;
    MowPostR(i, w, m);
}

void TLPost::sPRTelZrozum(TPostR* Sender) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    TPostR& p = *FPostyR[static_cast<size_t>(i)].Post;
    // The station repeats what it has gathered from the messages it heard. The store is cleared
    // afterwards; otherwise the next confirmation would repeat the old text as well.
    WypowiedzPostR(i, "", PowtorzTel(p.PowtorzTel(), p.DyzurnaKobieta()), "", "", false, false, false, "");
    p.KasujPowtTel();
}

void TLPost::sPRTelKoniec(TPostR* Sender) {
    const int32_t i = NadawcaR(Sender);
    // UWylKoniec suppresses the closing sentence and, with it, the end of the conversation for the
    // posts.
    if (i < 0 || FMLTR->UWylKoniec) return;
    TWzor w;
    w.wzor = "koniec";
    MowPostR(i, w, TMowa{});
    for (TLPPostD& d : FPostyD)
        if (DzieliLinieR(FPostyR[static_cast<size_t>(i)], d)) d.Post->KoniecRozmowy();
}

// A question or report after the posts on the line came on.
void TLPost::PytaniePostR(TPostR* Sender, const char* wzor, const std::string& numer, const std::string& zajety) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    ZglosPostyLiniiR(i);
    TWzor w;
    w.wzor = wzor;
    w.numer = numer;
    w.zajety = zajety;
    // Questions without a number must not be matched against the shunting numbers, so the flag
    // then keeps its default.
    if (!numer.empty()) w.manewr = CzyManewrPostR(i, "", numer);
    MowPostR(i, w, TMowa::Wywolanie());
    // The comparison goes through std::string because wzor is a plain pointer and == would compare
    // addresses. For "stoj" the number is noted under the station's name after the sentence has
    // been spoken.
    if (std::string(wzor) == "stoj") TerazWolnaDodaj(numer, FPostyR[static_cast<size_t>(i)].nazwaNZS);
}

void TLPost::sPRTelZatrzymany(TPostR* Sender, const std::string& numer) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    ZglosPostyLiniiR(i);
    const std::string sl = SluchajacyR(i);
    // The posts look for the train before the sentence about it is spoken, and the same posts are
    // named as its listeners in doPost.
    for (TLPPostD& d : FPostyD)
        if (DzieliLinieR(FPostyR[static_cast<size_t>(i)], d)) d.Post->SzukajPociagu(numer, false);
    TWzor w;
    w.wzor = "zatrz";
    w.numer = numer;
    w.manewr = CzyManewrPostR(i, "", numer);
    TMowa m = TMowa::Wywolanie();
    m.doPost = sl;
    m.pelnaPowt = true;
    MowPostR(i, w, m);
}

void TLPost::sPRTelOpoznienie(TPostR* Sender, const std::string& numer, int32_t t) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    ZglosPostyLiniiR(i);
    if (!FMLTR->UTelOpozn) return;
    TWzor w;
    w.wzor = "opozn";
    w.numer = numer;
    w.opozn = std::to_string(t);
    w.manewr = CzyManewrPostR(i, "", numer);
    MowPostR(i, w, TMowa::Wywolanie());
}

void TLPost::sPRTelZPoz(TPostR* Sender, const std::string& numer, const std::string& opis, const std::string& tor,
                        bool dokm) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    ZglosPostyLiniiR(i);
    TWzor w;
    w.wzor = dokm ? "zpozkm" : "zpoz";
    // Number and description travel as one text with "@" between them. The same joined form goes
    // into numerOpis, while CzyManewrPostR gets the bare number it compares with its list.
    w.numer = numer + "@" + opis;
    w.tor = tor;
    w.torLewy = TorLewyPostR(i);
    w.zamkniety = FPostyR[static_cast<size_t>(i)].Post->ZMKToru(tor);
    w.manewr = CzyManewrPostR(i, tor, numer);
    TMowa m = TMowa::Wywolanie();
    m.numerOpis = numer + "@" + opis;
    MowPostR(i, w, m);
}

void TLPost::sPRTelDPoz(TPostR* Sender, const std::string& numer, const std::string& opis, const std::string& pmtor) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    const int32_t k = s.Post->IndeksToru(pmtor);
    ZglosPostyLiniiR(i);
    TWzor w;
    w.wzor = KluczDPoz(numer, s.nazwaNZS);
    // An unknown track leaves the pointer null; the block and time rules below are then skipped,
    // but the sentence is still spoken.
    const TLPTorR* t = k >= 0 && static_cast<size_t>(k) < s.Tory.size() ? &s.Tory[static_cast<size_t>(k)] : nullptr;
    if (t != nullptr && FLBL != nullptr && t->Blok >= 0) {
        const TEacSStanPulp c = FLBL->StanPulpEac(t->Blok, 2);
        const TEapSStanPulp e = FLBL->StanPulpEap(t->Blok, 2);
        // Either of the two panel states at end 2 of the block is enough for OWbl to be called
        // there, before the answer is spoken.
        if ((c.StronaOdjazd && c.Wniosek) || (e[13] && e[14])) FLBL->OWbl(t->Blok, 2, false);
    }
    w.godz = TimeToHM(FCzasPoprz);
    // On a track whose blok begins with "s" and for which TZPToru is false, the answer carries no
    // time.
    if (t != nullptr && !t->blok.empty() && t->blok[0] == 's' && !s.Post->TZPToru(pmtor)) w.godz.clear();
    w.numer = numer + "@" + opis;
    w.manewr = CzyManewrPostR(i, pmtor, numer);
    TMowa m = TMowa::Wywolanie();
    m.pelnaPowt = true;
    MowPostR(i, w, m);
    const bool dokm = s.Post->JestNumer(numer);
    for (TLPPostD& d : FPostyD) {
        if (!DzieliLinieR(s, d)) continue;
        // The train will run towards the station, which lies in direction P when kierP is 2.
        // OdjazdPostR has the opposite test, since its trains run away from the station.
        if (d.kierP == 2) {
            d.Post->ZglosPociagP(numer, pmtor, 0.0f, dokm, false);
        } else {
            d.Post->ZglosPociagN(numer, pmtor, 0.0f, dokm, false);
        }
    }
}

void TLPost::OdjazdPostR(TPostR* Sender, const std::string& numer, const std::string& opis, const std::string& godz,
                         std::string pmtor, bool zapowiedz) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    const std::string torLewy = TorLewyPostR(i);
    // The track is left unnamed where it goes without saying: on a single track, or on a pair with
    // opposite kierZasad when the train takes the one that is not the left track and that is not
    // closed. With values 1 and 2, a departure on the second is named.
    bool bezNazwy = s.Tory.size() == 1;
    if (s.Tory.size() == 2) {
        const int32_t a = s.Tory[0].kierZasad;
        const int32_t b = s.Tory[1].kierZasad;
        bezNazwy = ((a == 1 && b == 2) || (a == 2 && b == 1)) && pmtor != torLewy && !s.Post->ZMKToru(pmtor);
    }
    // Cleared before the posts are told and before the sentence is filled in, so both work with
    // the same name. The closure and shunting checks below then also get an empty track.
    if (bezNazwy) pmtor.clear();
    ZglosPostyLiniiR(i);
    for (TLPPostD& d : FPostyD) {
        if (!DzieliLinieR(s, d)) continue;
        // Departing trains run away from the station, in direction P when the station is on the
        // kierP 1 side.
        if (d.kierP == 1) {
            d.Post->ZglosPociagP(numer, pmtor, 0.0f, false, false);
        } else {
            d.Post->ZglosPociagN(numer, pmtor, 0.0f, false, false);
        }
    }
    TWzor w;
    w.wzor = zapowiedz ? "odje" : "odj";
    w.numer = numer + "@" + opis;
    w.godz = godz;
    w.tor = pmtor;
    w.torLewy = torLewy;
    w.zamkniety = s.Post->ZMKToru(pmtor);
    w.manewr = CzyManewrPostR(i, pmtor, numer);
    TMowa m = TMowa::Wywolanie();
    // The posts on the line are named as listeners, and the bare number is passed as the text to
    // be repeated.
    m.doPost = SluchajacyR(i);
    m.pelnaPowt = true;
    m.powtorzenie = numer;
    MowPostR(i, w, m);
}

void TLPost::sPRTelPrzyjazd(TPostR* Sender, const std::string& numer, const std::string& opis,
                            const std::string& godz, const std::string& pmtor) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    ZglosPostyLiniiR(i);
    for (TLPPostD& d : FPostyD)
        if (DzieliLinieR(s, d)) d.Post->TelPrzyjazd(numer, false);
    TWzor w;
    w.wzor = "przyj";
    w.numer = numer + "@" + opis;
    w.godz = godz;
    w.manewr = CzyManewrPostR(i, pmtor, numer);
    TMowa m = TMowa::Wywolanie();
    m.doPost = SluchajacyR(i);
    m.pelnaPowt = true;
    m.powtorzenie = numer;
    MowPostR(i, w, m);
    // The last number reported by telephone is kept for the station; sPRTelPrzejazd writes the
    // same field.
    s.OstatniZgloszony = numer;
}

void TLPost::sPRTelPrzejazd(TPostR* Sender, const std::string& numer, const std::string& godz) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    ZglosPostyLiniiR(i);
    TWzor w;
    w.wzor = "przej";
    // With several posts on the line the last one's nazwaB remains.
    for (const TLPPostD& d : FPostyD)
        if (DzieliLinieR(s, d)) w.przez = d.nazwaB;
    w.numer = numer;
    w.godz = godz;
    w.manewr = CzyManewrPostR(i, "", numer);
    TMowa m = TMowa::Wywolanie();
    m.pelnaPowt = true;
    m.powtorzenie = numer;
    MowPostR(i, w, m);
    s.OstatniZgloszony = numer;
}

void TLPost::sPRTelZBlok(TPostR* Sender, const std::string& tor) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    for (const TLPTorR& st : s.Tory) {
        if (st.Nazwa != tor) continue;
        for (const TLPPostD& d : FPostyD) {
            for (const TLPTorD& t : d.Tory) {
                // A track that shares its Element with a post's track whose rodz is not "p" gets a
                // log entry instead of a telephone message. The posts are searched without regard
                // to the line they are on.
                if (t.rodz != "p" && t.Element == st.Element) {
                    Log("LPost", s.Nazwa2 + " TelZBlok");
                    return;
                }
            }
        }
    }
    ZglosPostyLiniiR(i);
    TWzor w;
    w.wzor = "zblok";
    w.tor = tor;
    MowPostR(i, w, TMowa::Wywolanie());
}

void TLPost::sPRUstawR2K(TPostR* Sender, const std::string& tor, bool wpr, const std::string& numer,
                         const std::string& godz) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    std::string para;
    int32_t dwukier = 0;
    for (const TLPTorR& t : s.Tory) dwukier += t.kierZasad == 1 || t.kierZasad == 2 ? 1 : 0;
    // With more than two directional tracks the cancellation has to say which pair it concerns.
    // Tracks are paired by position, 0 with 1 and 2 with 3, so index 3 looks at 2, and the names
    // are given in list order. The pair is named only when its directions are opposite.
    if (dwukier > 2) {
        for (size_t j = 0; j < s.Tory.size(); ++j) {
            if (s.Tory[j].Nazwa != tor) continue;
            const size_t k = j % 2 == 1 ? j - 1 : j + 1;
            if (k >= s.Tory.size()) break;
            const int32_t a = s.Tory[j].kierZasad;
            const int32_t b = s.Tory[k].kierZasad;
            if ((a == 1 && b == 2) || (a == 2 && b == 1))
                para = s.Tory[std::min(j, k)].Nazwa + ", " + s.Tory[std::max(j, k)].Nazwa;
            break;
        }
    }
    ZglosPostyLiniiR(i);
    for (TLPPostD& d : FPostyD)
        if (DzieliLinieR(s, d)) d.Post->UstawR2K(tor, wpr, 0.0f, false);
    // Asked after the posts have taken over the change, because the answer must describe the new
    // state; asked earlier, it would select the wrong form of the sentence.
    const bool r2k = R2KJest(s.tfpc, tor);
    TWzor w;
    if (wpr) {
        w.wzor = r2k ? "wr2k1" : "wr2k2";
        w.tor = tor;
        w.numer = numer;
    } else {
        w.wzor = r2k ? "or2k1" : "or2k2";
        // With one or two directional tracks para is empty, so the or2k1 form then names no track.
        w.tor = r2k ? para : tor;
    }
    w.odStacji = s.nazwaD;
    w.doStacji = FNazwaPostD;
    w.godz = godz;
    TMowa m = TMowa::Wywolanie();
    m.doPost = SluchajacyR(i);
    m.pelnaPowt = true;
    MowPostR(i, w, m);
}

void TLPost::sPRSygDzwSn(TPostR* Sender) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    for (TLPPostD& d : FPostyD) {
        if (!SlyszyLinieSnR(FPostyR[static_cast<size_t>(i)], d)) continue;
        // The bell rings on the side facing the station, P for kierP 1.
        if (d.kierP == 1) {
            d.Post->DzwonekP();
        } else {
            d.Post->DzwonekN();
        }
    }
}

void TLPost::sPRTelKoniecSn(TPostR* Sender) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0 || FMLTR->UWylKoniec) return;
    TWzor w;
    w.wzor = "koniec";
    TMowa m;
    // The closing sentence has to be sent to tfsn explicitly, as an empty lacze would put it on
    // the station's tfpc line.
    m.lacze = FPostyR[static_cast<size_t>(i)].tfsn;
    MowPostR(i, w, m);
    for (TLPPostD& d : FPostyD)
        if (SlyszyLinieSnR(FPostyR[static_cast<size_t>(i)], d)) d.Post->KoniecRozmowy();
}

void TLPost::sPRTelOdjazdSn(TPostR* Sender, const std::string& numer, const std::string& opis, bool dokm,
                            std::string pmtor) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    const std::string torLewy = TorLewyPostR(i);
    bool slyszal = false;
    if (ZglosPostyLiniiSn(i)) {
        // In the spoken message only the left track is named. This happens inside the branch, so
        // posts that are informed without a conversation still receive the full track name.
        if (pmtor != torLewy) pmtor.clear();
        TWzor w;
        w.wzor = "odj";
        w.numer = numer + "@" + opis;
        w.tor = pmtor;
        w.torLewy = torLewy;
        w.manewr = CzyManewrPostR(i, pmtor, numer);
        const std::string z = WzorTel(w);
        WypowiedzPostR(i, s.tfsn, z, "", "", false, false, false, "");
        // The posts store the very text that was spoken, so that sPDTelZrozum can repeat it.
        for (TLPPostD& d : FPostyD)
            if (SlyszyLinieSnR(s, d)) d.Post->DodajPowtTel(z, "");
        slyszal = true;
    }
    // The posts learn of the train whether or not the line was connected; slyszal tells them if
    // the message was also heard.
    for (TLPPostD& d : FPostyD) {
        if (!SlyszyLinieSnR(s, d)) continue;
        if (d.kierP == 1) {
            d.Post->ZglosPociagP(numer, pmtor, 0.0f, dokm, slyszal);
        } else {
            d.Post->ZglosPociagN(numer, pmtor, 0.0f, dokm, slyszal);
        }
    }
}

void TLPost::sPRTelZatrzymanySn(TPostR* Sender, const std::string& numer) {
    const int32_t i = NadawcaR(Sender);
    if (i < 0) return;
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    if (ZglosPostyLiniiSn(i)) {
        TWzor w;
        w.wzor = "zatrz";
        w.numer = numer;
        w.manewr = CzyManewrPostR(i, "", numer);
        const std::string z = WzorTel(w);
        WypowiedzPostR(i, s.tfsn, z, "", "", false, false, false, "");
        for (TLPPostD& d : FPostyD)
            if (SlyszyLinieSnR(s, d)) d.Post->DodajPowtTel(z, "");
    }
    // The search starts even when nothing could be spoken; the true marks it as coming from this
    // line, where sPRTelZatrzymany passes false.
    for (TLPPostD& d : FPostyD)
        if (SlyszyLinieSnR(s, d)) d.Post->SzukajPociagu(numer, true);
}

// ---- Block posts ----

int32_t TLPost::NadawcaD(const TPostD* Sender) const {
    return FMLTR == nullptr ? -1 : IndeksPostDObiektu(Sender);
}

std::string TLPost::LiniaPostD(int32_t j) const {
    const TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    if (d.tfpc.empty()) return d.tfsn;
    // A post with both lines answers on tfsn while that one is connected and on tfpc otherwise, so
    // the result can change during a conversation. Handlers that need it more than once keep it in
    // a local.
    if (!d.tfsn.empty() && FMLTR != nullptr && FMLTR->StanLacza(d.tfsn).Polaczona) return d.tfsn;
    return d.tfpc;
}

void TLPost::MowPostD(int32_t j, const TWzor& w, const TMowa& m) {
    WypowiedzPostD(j, m.lacze, WzorTel(w), m.numerOpis, m.powtorzenie, m.pelnaPowt, m.wywolanie, m.jednorazowa,
                   m.doPost);
}

// The counterpart of ZglosPostyLiniiR with the roles exchanged: the stations on the post's tfpc
// come on first and the post introduces itself last. Those who have already spoken in an open
// conversation are skipped.
void TLPost::ZglosPostyLiniiD(int32_t j) {
    TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    const TMLTRStanLacza stan = FMLTR->StanLacza(d.tfpc);
    TWzor w;
    w.wzor = "przedst";
    w.nazwaPostu = d.Nazwa;
    w.nazwisko = d.Post->NazwiskoDyzurnego();
    if (stan.Polaczona) {
        for (TLPPostR& s : FPostyR) {
            if (s.tfpc != d.tfpc || FMLTR->MowilWRozmowie(s.skrotNZS)) continue;
            FMLTR->OpoznijOdpowiedz(d.tfpc);
            sPRTelZglos(s.Post.get());
        }
        if (!FMLTR->MowilWRozmowie(d.Nazwa2)) {
            FMLTR->OpoznijOdpowiedz(d.tfpc);
            MowPostD(j, w, TMowa::Jednorazowa());
        }
    } else {
        for (size_t i = 0; i < FPostyR.size(); ++i) {
            TLPPostR& s = FPostyR[i];
            if (s.tfpc != d.tfpc) continue;
            TWzor x;
            x.wzor = "sluch";
            x.nazwaPostu = s.nazwaNZS;
            x.nazwisko = s.Post->NazwiskoDyzurnego();
            WypowiedzPostR(static_cast<int32_t>(i), "", WzorTel(x), "", "", false, true, true, "");
        }
        TMowa m;
        m.jednorazowa = true;
        m.wywolanie = true;
        MowPostD(j, w, m);
    }
}

void TLPost::sPDTelZglos(TPostD* Sender) {
    const int32_t j = NadawcaD(Sender);
    if (j < 0) return;
    TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    const std::string linia = LiniaPostD(j);
    FMLTR->RozpocznijRozmowe(linia);
    TWzor w;
    w.wzor = "sluch";
    w.nazwaPostu = d.Nazwa;
    w.nazwisko = d.Post->NazwiskoDyzurnego();
    TMowa m;
    m.lacze = linia;
    m.jednorazowa = true;
    MowPostD(j, w, m);
}

void TLPost::sPDTelZrozum(TPostD* Sender) {
    const int32_t j = NadawcaD(Sender);
    if (j < 0) return;
    TPostD& p = *FPostyD[static_cast<size_t>(j)].Post;
    const std::string linia = LiniaPostD(j);
    FMLTR->RozpocznijRozmowe(linia);
    std::string tekst;
    // The text is handed back through the argument, unlike the station's method, which returns it.
    // It is cleared below once spoken.
    p.PowtorzTel(tekst);
    WypowiedzPostD(j, linia, PowtorzTel(tekst, p.DyzurnaKobieta()), "", "", false, false, false, "");
    p.KasujPowtTel();
}

void TLPost::sPDTelKoniec(TPostD* Sender) {
    const int32_t j = NadawcaD(Sender);
    if (j < 0 || FMLTR->UWylKoniec) return;
    TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    // Fixed before the farewell, since the line is chosen by its connection and the tests below
    // must refer to the one that was spoken on.
    const std::string linia = LiniaPostD(j);
    FMLTR->RozpocznijRozmowe(linia);
    TWzor w;
    w.wzor = "koniec";
    TMowa m;
    m.lacze = linia;
    MowPostD(j, w, m);
    // Stations on tfsn are given a planned answer, while those on tfpc simply end the
    // conversation. Posts with tfsnTylkoU do not reach the stations on the first of these.
    if (linia == d.tfsn && !d.tfsnTylkoU)
        for (TLPPostR& s : FPostyR)
            if (s.tfsn == linia) s.Post->ZaplanujOdp36();
    if (d.MaToryLiniowe && linia == d.tfpc)
        for (TLPPostR& s : FPostyR)
            if (s.tfpc == linia) s.Post->KoniecRozmowy();
}

void TLPost::PytanieLiniiD(TPostD* Sender, const char* wzor) {
    const int32_t j = NadawcaD(Sender);
    if (j < 0) return;
    const std::string linia = LiniaPostD(j);
    FMLTR->RozpocznijRozmowe(linia);
    TWzor w;
    w.wzor = wzor;
    TMowa m = TMowa::Wywolanie();
    m.lacze = linia;
    MowPostD(j, w, m);
}

// The sentence is taken by value, filled in by the caller, and spoken as a call on the line that
// an empty lacze selects. With powtorz the whole sentence is to be repeated.
void TLPost::ZdaniePostD(TPostD* Sender, TWzor w, bool powtorz) {
    const int32_t j = NadawcaD(Sender);
    if (j < 0) return;
    TMowa m = TMowa::Wywolanie();
    m.pelnaPowt = powtorz;
    MowPostD(j, w, m);
}

void TLPost::sPDTelManewr(TPostD* Sender, const char* wzor, const std::string& tor, int32_t kierP) {
    const int32_t j = NadawcaD(Sender);
    // The message is meant for one side: it is dropped unless the post's kierP is the one that the
    // caller names.
    if (j < 0 || FPostyD[static_cast<size_t>(j)].kierP != kierP) return;
    TWzor w;
    w.wzor = wzor;
    w.tor = tor;
    w.numer = "manewr";
    ZdaniePostD(Sender, w, true);
}

void TLPost::AwariaSemPostD(TPostD* Sender, int32_t n, bool P) {
    const int32_t j = NadawcaD(Sender);
    if (j < 0) return;
    const TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    std::string nazwa;
    if (n >= 0 && static_cast<size_t>(n) < d.Tory.size())
        nazwa = d.Nazwa2 + "_" + d.Tory[static_cast<size_t>(n)].Element + (P ? "_SemP" : "_SemN");
    if (!nazwa.empty() && FSRK != nullptr) {
        const int32_t sw = FSRK->NrSygnSw(nazwa);
        if (sw >= 0) {
            nazwa = FSRK->Nazwa2SygnSw(sw);
        } else {
            const int32_t ks = FSRK->NrSygnKs(nazwa);
            if (ks >= 0) nazwa = FSRK->Nazwa2SygnKs(ks);
        }
    }
    TWzor w;
    w.wzor = "awrsem";
    w.semafor = nazwa;
    ZdaniePostD(Sender, w, false);
}

void TLPost::sPDTelAwrRgSD(TPostD* Sender, int32_t n) {
    const int32_t j = NadawcaD(Sender);
    if (j < 0) return;
    const TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    TWzor w;
    w.wzor = "awrrgsd";
    // An index outside the list leaves km empty, and the failure is still reported.
    if (n >= 0 && static_cast<size_t>(n) < d.Przejazdy.size()) w.km = d.Przejazdy[static_cast<size_t>(n)].Nazwa;
    ZdaniePostD(Sender, w, false);
}

void TLPost::PrzejechalPostD(TPostD* Sender, const std::string& numer, const std::string& opis,
                             const std::string& godz, const std::string& pmtor, bool P) {
    const int32_t j = NadawcaD(Sender);
    if (j < 0) return;
    TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    // A post with MaSKP follows its own path and returns from it in each case, so the passing
    // report below is not made for it.
    if (d.MaSKP && FSRK != nullptr) {
        const int32_t t = d.Post->IndeksToru(pmtor);
        if (t < 0 || static_cast<size_t>(t) >= d.Tory.size() || d.Tory[static_cast<size_t>(t)].semSkp.empty()) return;
        // Only trains running away from the station count here: direction P with kierP 1, or the
        // other direction with kierP 2. This is the reverse of doStacji below.
        if (!((P && d.kierP == 1) || (!P && d.kierP == 2))) return;
        const int32_t poc = FSRK->NrPoc(numer, true);
        // Two things must hold: PocWskmMinus for the train, and either SKPToru for the track or
        // zglSkpTel for the post.
        if (!FSRK->PocWskmMinus(poc) || !(d.Post->SKPToru(pmtor) || d.zglSkpTel)) return;
        TWzor w;
        w.wzor = "przyjzskp";
        w.numer = numer + "@" + opis;
        ZdaniePostD(Sender, w, true);
        return;
    }
    if (!d.MaToryLiniowe) return;
    // The station lies in direction P when kierP is 2 and in the other direction when it is 1.
    const bool doStacji = (d.kierP == 2 && P) || (d.kierP == 1 && !P);
    if (d.Post->TZPToru(pmtor)) {
        std::string sluchajacy;
        for (TLPPostR& s : FPostyR) {
            if (s.tfpc != d.tfpc) continue;
            AppendWithSep(sluchajacy, ",", s.Nazwa2);
            // A station that the train is approaching is told of it as a departure towards it; one
            // that the train is leaving just checks the number.
            if (doStacji) {
                s.Post->TelOdjazd(numer, pmtor, false);
            } else {
                s.Post->SprawdzNumer(numer, false);
            }
        }
        // The stations have been informed by now, so the conversation only voices what their
        // automatons already know.
        ZglosPostyLiniiD(j);
        TWzor w;
        w.wzor = "przej";
        w.godz = godz;
        w.tor = pmtor;
        w.numer = numer + "@" + opis;
        TMowa m = TMowa::Wywolanie();
        m.doPost = sluchajacy;
        m.pelnaPowt = true;
        MowPostD(j, w, m);
    }
    // Outside the TZPToru branch on purpose of order: the passing is recorded for trains
    // approaching the station even when no telephone report was made.
    if (doStacji) UstawTelPrzej(numer, pmtor, d.nazwaB);
}
