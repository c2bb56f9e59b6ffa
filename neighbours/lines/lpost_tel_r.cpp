// The dispatcher's telephone items towards a neighbouring station: each
// item is checked, its sentence built, confirmed where the options ask,
// said as the dispatcher's words, handed to the station's automaton and
// kept for its operator's repetition. The station's answer comes later
// through its events (lpost_replies.cpp).

#include <algorithm>

#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/lines/lpost.h"
#include "telephony/mltr.h"

namespace {

// The word may stand anywhere in the number, not just at its start.
bool JestManewr(const std::string& numer) { return PosTextPL("manewr", numer) > 0; }

// Decides whether a number can be kept on its own when sentences are not repeated; "manewr2"
// cannot.
bool LiczbaNieujemna(const std::string& numer) {
    int32_t n = 0;
    return TryStrToInt(numer, n) && n >= 0;
}

}  // namespace

// ---- Shared by both kinds of neighbour ----

void TLPost::Powiedz(const std::string& tresc) {
    // Without the telephone object the words are dropped silently, so callers need no check of
    // their own.
    if (FMLTR != nullptr) FMLTR->DodajWypowiedz(tresc);
}

// Sets the stored field text first and then redraws the window if one exists. A caller's
// TTelPozycja is not touched, so its track can still be used after this call.
void TLPost::CzyscPoleToru() {
    if (FMLTR == nullptr) return;
    FMLTR->Okno().edtTelTorEdycja("");
    if (TFormLTRWidok* w = FMLTR->Okno().Okno()) w->Odswiez();
}

void TLPost::CzyscPolePowodu() {
    if (FMLTR == nullptr) return;
    FMLTR->Okno().edtTelPowodEdycja("");
    if (TFormLTRWidok* w = FMLTR->Okno().Okno()) w->Odswiez();
}

// Without the telephone object the answer is false, which means that sentences are kept.
bool TLPost::NiePowtarzac() const { return FMLTR != nullptr && FMLTR->UNiePowtTel; }

// ---- The items ----

bool TLPost::WykonajTelPostR(int32_t n, TTelPozycja p, TTelPostR r) {
    // The range test must come before FPostyR is indexed, and FMLTR is dereferenced below without
    // another test. True is also the answer for an item that cannot be addressed at all.
    if (n < 0 || n >= LiczbaPostR() || FMLTR == nullptr) return true;
    TLPPostR& s = FPostyR[static_cast<size_t>(n)];
    TPostR& post = *s.Post;
    if (!r.torSU.empty() && (Zawiera(p.tor, "lewy") || Zawiera(p.tor, "niewł"))) p.tor = r.torSU;
    const TMLTRStanLacza stan = FMLTR->StanLacza(p.lacze);

    TWzor w;
    // Starts from the caller's flag; items 11 and 12 also raise it when the chosen track itself is
    // marked man.
    w.manewr = r.man;
    const auto tekstPociagu = [&] { return p.numer + "@" + p.opis; };
    const bool manewr = JestManewr(p.numer);
    const auto formaManewru = [&] {
        // The number is replaced whole, "manewr" with track "2" giving "manewr2". It has to happen
        // before the sentence, the keys and the calls to the station, so that all of them use one
        // form.
        if (JestManewr(p.numer)) p.numer = "manewr" + p.tor;
    };
    // Keeping: the sentence for the operator's repetition, or (with the
    // option not to repeat) the bare number.
    const auto zachowaj = [&](const std::string& zdanie, const std::string& klucz) {
        if (!NiePowtarzac()) post.DodajPowtTel(zdanie, klucz);
    };
    // The key belongs to the full sentence; a bare number is stored without one.
    const auto zachowajLubNumer = [&](const std::string& zdanie, const std::string& klucz) {
        if (!NiePowtarzac()) {
            post.DodajPowtTel(zdanie, klucz);
        } else if (LiczbaNieujemna(p.numer)) {
            post.DodajPowtTel(p.numer, "");
        }
    };

    // Ending the call is allowed in any link state, so it stands before the test for an open
    // conversation.
    if (p.tel == 51) {
        post.KoniecRozmowy();
        w.wzor = "koniec";
        Powiedz(WzorTel(w));
        return true;
    }
    if (p.tel == 1) {
        w.nazwaPostu = FNazwaPost;
        w.nazwisko = FNazwiskoDR;
        if (stan.Rozmowa) {
            w.wzor = "przedst";
            Powiedz(WzorTel(w));
        } else if (!stan.KolejkaPusta) {
            FMLTR->RozpocznijRozmowe(p.lacze);
            w.wzor = "sluch";
            Powiedz(WzorTel(w));
        }
        return true;
    }
    // From here on each item needs a conversation that was already open when this call began.
    if (!stan.Rozmowa) return true;

    switch (p.tel) {
        case 2: {
            post.TelPrzyjalem();
            Powiedz(PowtorzTel(TrescPowtorzenia(), false));
            PowtTelKasuj();
            return true;
        }
        case 3: {
            if (p.numer.empty()) return true;
            w.wzor = "zpoz";
            w.numer = tekstPociagu();
            w.tor = p.tor;
            w.torLewy = r.torSU;
            // The sentence also tells whether the track is closed, as the station's automaton
            // holds it at this moment.
            w.zamkniety = post.ZMKToru(p.tor);
            const std::string z = WzorTel(w);
            // Refusal leaves before the station has been told anything, so no request is left half
            // made. True is returned here, while items 7 and 10, for example, answer false.
            if (!PotwierdzTelefonogram(z, false)) return true;
            post.TelZadaniePoz(p.numer, p.tor, false);
            post.DodajOpisPoc(p.numer, p.opis, false, true, false, false, 4);
            Powiedz(z);
            return true;
        }
        case 4: {
            // Shunting on a line with a block post is left to item 4 of WykonajTelPostD, which
            // addresses the post instead.
            if (p.numer.empty() || (manewr && r.postDNaLinii)) return true;
            if (!ZawieraCelJazdy(p.opis) && !manewr) {
                static const std::string kDomyslna = "do kilometra ... i z powrotem";
                static const std::string kAnuluj = "{anuluj}";
                std::string odp = kDomyslna;
                // A missing question handler counts as cancelling, and cancelling drops the item
                // before anything is said.
                if (!Pytania.Tekst || !Pytania.Tekst("Jazda:", "", odp, 224)) odp = kAnuluj;
                if (odp == kAnuluj) return true;
                std::string jazda;
                if (odp == kDomyslna || odp.empty()) {
                    jazda = "do kilometra i z powrotem";
                } else {
                    // The fixed words are cut away to leave the kilometre: "do kilometra 12 i z
                    // powrotem" leaves "12" and is rebuilt around it. Text that is no number reads
                    // as -100, so jazda stays empty and the request goes on with the description
                    // unchanged. An untouched or empty answer gives the form without a kilometre.
                    std::string x = ReplaceAll(ReplaceAll(odp, "do kilometra", ""), "i z powrotem", "");
                    x = TrimSpaces(x);
                    if (StrToFloatAny(x, -100.0) > -1.0) jazda = "do kilometra " + x + " i z powrotem";
                }
                if (!jazda.empty()) p.opis = p.opis.empty() ? jazda : p.opis + ", " + jazda;
            }
            w.wzor = "zpozkm";
            w.torLewy = r.torSU;
            // Shunting carries its track inside the number, so the track and its closed state are
            // left out of the sentence.
            if (manewr) {
                formaManewru();
                w.numer = tekstPociagu();
            } else {
                w.numer = tekstPociagu();
                w.tor = p.tor;
                w.zamkniety = post.ZMKToru(p.tor);
            }
            const std::string z = WzorTel(w);
            if (!PotwierdzTelefonogram(z, true)) return true;
            if (!p.tor.empty()) CzyscPoleToru();
            // The last argument separates this request from item 3, which passes false.
            post.TelZadaniePoz(p.numer, p.tor, true);
            post.DodajOpisPoc(p.numer, p.opis, false, true, false, false, 4);
            Powiedz(z);
            return true;
        }
        case 5: {
            if (p.numer.empty()) return true;
            formaManewru();
            // A number refused earlier by item 6 on this link gets the "now free" wording. The
            // lookup follows formaManewru because item 6 stores the number in that same form.
            w.wzor = TerazWolnaJest(p.numer, p.lacze) ? "tdpoz" : "dpoz";
            w.numer = tekstPociagu();
            w.godz = p.godz;
            const std::string z = WzorTel(w);
            if (!PotwierdzTelefonogram(z, false)) return true;
            if (manewr && !p.tor.empty()) CzyscPoleToru();
            if (post.TelDaniePoz(p.numer, true)) {
                zachowaj(z, "dpoz" + LowerCasePL(p.numer));
                for (TLPPostD& d : FPostyD) {
                    // Permission given to the station also announces the train to the block posts
                    // with line tracks on the same tfpc. The track comes from the station's
                    // automaton, not from the telephone field.
                    if (!d.MaToryLiniowe || d.tfpc != s.tfpc) continue;
                    const std::string tor = post.TorNumeru(p.numer);
                    const bool dokm = post.JestNumer(p.numer);
                    if (d.kierP == 1) {
                        d.Post->ZglosPociagP(p.numer, tor, 0.0f, dokm, false);
                    } else {
                        d.Post->ZglosPociagN(p.numer, tor, 0.0f, dokm, false);
                    }
                }
            }
            // Said even when the automaton did not take the permission; in that case nothing is
            // kept and no block post is told.
            Powiedz(z);
            // The refusal is now answered, so the next permission for this number uses the
            // ordinary wording again.
            TerazWolnaUsun(p.numer, p.lacze);
            return true;
        }
        case 6:
        case 9: {
            if (p.numer.empty()) return true;
            formaManewru();
            w.wzor = p.tel == 6 ? "stoj" : "zatrzmc";
            w.numer = p.numer;
            w.powod = p.powod;
            const std::string z = WzorTel(w);
            if (!PotwierdzTelefonogram(z, false)) return true;
            if (manewr && !p.tor.empty()) CzyscPoleToru();
            if (p.tel == 6) {
                post.TelStoj(p.numer);
            } else {
                post.TelZatrzymac(p.numer);
            }
            Powiedz(z);
            // Only the refusal is remembered, for item 5 to find; item 9 shares the rest of this
            // path but leaves no such mark.
            if (p.tel == 6) TerazWolnaDodaj(p.numer, p.lacze);
            return true;
        }
        case 7: {
            if (p.numer.empty()) return true;
            w.wzor = "odj";
            w.godz = p.godz;
            w.torLewy = r.torSU;
            if (manewr) {
                formaManewru();
                w.numer = tekstPociagu();
            } else {
                w.numer = tekstPociagu();
                w.tor = p.tor;
                w.zamkniety = post.ZMKToru(p.tor);
            }
            const std::string z = WzorTel(w);
            if (!PotwierdzTelefonogram(z, false)) return false;
            if (!p.tor.empty()) CzyscPoleToru();
            if (post.TelOdjazd(p.numer, p.tor, true)) {
                post.DodajOpisPoc(p.numer, p.opis, false, false, false, true, 4);
                // The key lets item 10 withdraw this sentence if the train is stopped after all.
                zachowajLubNumer(z, "odj" + LowerCasePL(p.numer));
            }
            Powiedz(z);
            return true;
        }
        case 8: {
            if (p.numer.empty()) return true;
            formaManewru();
            bool wynik = true;
            // Looks for a recorded takeover of this train by a block post with line tracks on the
            // same tfpc, newest entry first. A refused confirmation moves on to the next entry,
            // and if none is confirmed the ordinary arrival below may still be offered.
            for (size_t i = FPrzej.size(); i-- > 0;) {
                const TLPTelPrzej rek = FPrzej[i];
                if (!SameTextPL(rek.Numer, p.numer)) continue;
                bool uzyteczny = false;
                for (const TLPPostD& d : FPostyD)
                    if (d.MaToryLiniowe && d.tfpc == s.tfpc && d.nazwaB == rek.Post) uzyteczny = true;
                if (!uzyteczny) continue;
                TWzor x = w;
                x.wzor = "przej";
                x.numer = p.numer;
                x.godz = p.godz;
                x.przez = rek.Post;
                const std::string z = WzorTel(x);
                if (!PotwierdzTelefonogram(z, false)) continue;
                if (manewr && !p.tor.empty()) CzyscPoleToru();
                post.Potwierdz();
                zachowajLubNumer(z, "");
                Powiedz(z);
                // The last entry fills the gap, so the order of FPrzej is not kept: removing entry
                // 0 of three puts entry 2 in its place. The loop ends right after, so no index
                // goes stale.
                if (i + 1 != FPrzej.size()) FPrzej[i] = FPrzej.back();
                FPrzej.pop_back();
                p.numer.clear();
                // False here means that a takeover was reported, not that the dispatcher refused.
                wynik = false;
                break;
            }
            // With a block post on the line the plain arrival is not said from here; PrzyjazdD
            // reports it to the post.
            if (wynik && !r.postDNaLinii) {
                w.wzor = "przyj";
                w.numer = tekstPociagu();
                w.godz = p.godz;
                const std::string z = WzorTel(w);
                if (!PotwierdzTelefonogram(z, false)) return true;
                if (manewr && !p.tor.empty()) CzyscPoleToru();
                if (post.SprawdzNumer(p.numer, true)) zachowajLubNumer(z, "");
                Powiedz(z);
            }
            return wynik;
        }
        case 10: {
            if (p.numer.empty()) return true;
            formaManewru();
            w.wzor = "zatrz";
            w.numer = p.numer;
            const std::string z = WzorTel(w);
            if (!PotwierdzTelefonogram(z, false)) return false;
            if (manewr && !p.tor.empty()) CzyscPoleToru();
            if (post.TelZatrzymany(p.numer)) {
                // Kept under an empty key, so the removals that follow take away the train's
                // departure and permission sentences but not this one. They use the lower-case
                // number because the keys were built from it.
                zachowaj(z, "");
                post.UsunPowtTel("odj" + LowerCasePL(p.numer));
                PowtTelUsunDPoz(LowerCasePL(p.numer));
            }
            Powiedz(z);
            return true;
        }
        case 11:
            return WstrzymanieR(n, p, r);
        case 12: {
            if (r.pary.empty()) return true;
            for (const TLPTorR& t : s.Tory)
                if (t.Nazwa == p.tor && t.man) w.manewr = true;
            w.wzor = "owwp";
            w.tor = p.tor;
            w.godz = p.godz;
            const std::string z = WzorTel(w);
            if (!PotwierdzTelefonogram(z, false)) return true;
            if (!p.tor.empty()) CzyscPoleToru();
            // Spoken before the station's state is changed, as in WstrzymanieR; most other items
            // change the state first.
            Powiedz(z);
            if (post.UstawWstrzymanie(p.tor, "", false, false, false, p.minuty)) zachowaj(z, "");
            return true;
        }
        case 13:
        case 14: {
            const TLPTorR* t = nullptr;
            for (const TLPTorR& x : s.Tory)
                if (x.Nazwa == p.tor) t = &x;
            // A closed track, or one whose blok is "t", is turned away before any sentence is
            // built. t stays null for a name that is not in the list, hence the test.
            if (post.ZMKToru(p.tor) || (t != nullptr && t->blok == "t")) return false;
            bool odwr = false;
            std::string drugi;
            KonceOdcinka(p.tor, r.nadawca, r.pary, odwr, w.odStacji, w.doStacji, drugi);
            w.wzor = p.tel == 13 ? "wtzp" : "otzp";
            w.tor = p.tor;
            w.godz = p.godz;
            if (p.tel == 13) w.powod = p.powod;
            const std::string z = WzorTel(w);
            if (!PotwierdzTelefonogram(z, false)) return false;
            if (p.tel == 13) CzyscPolePowodu();
            CzyscPoleToru();
            if (post.UstawTZP(p.tor, p.tel == 13, p.minuty)) zachowaj(z, "");
            Powiedz(z);
            return true;
        }
        case 15:
            return DwukierunkowyR(n, p, r, true);
        case 16:
            return DwukierunkowyR(n, p, r, false);
        case 17:
        case 18: {
            if (r.kmPrzej.empty()) return true;
            bool wymus = false;
            std::string km = r.kmPrzej;
            // Several kilometres separated by semicolons call for a choice: from "12;14", picking
            // index 1 gives "14". Tag is set to 0 beforehand, so a missing handler or a closed
            // dialog ends the item. A choice made this way also passes true to the confirmation.
            if (km.find(';') != std::string::npos) {
                TLPDialogUsterki& d = FDialogUsterki;
                d.Lista = SplitStr(km, ";", true);
                d.Wybrany = -1;
                d.Tag = 0;
                d.Zamkniety = false;
                if (Pytania.Usterka) Pytania.Usterka(d);
                if (d.Tag == 0 || d.Wybrany < 0 || d.Wybrany >= static_cast<int32_t>(d.Lista.size())) return true;
                km = d.Lista[static_cast<size_t>(d.Wybrany)];
                wymus = true;
            }
            w.wzor = p.tel == 17 ? "wogrprzej" : "oogrprzej";
            w.tor = p.tor;
            w.km = km;
            const std::string z = WzorTel(w);
            if (!PotwierdzTelefonogram(z, wymus)) return true;
            if (!p.tor.empty()) CzyscPoleToru();
            // The kilometre is given twice because the text describes a stretch whose two ends
            // coincide: "12" becomes "12 12 -20".
            const std::string tekst = km + " " + km + " -20";
            if (p.tel == 17) {
                post.TelUsterkaPrzej(tekst, p.tor);
            } else {
                post.TelOdwUsterkiPrzej(tekst, p.tor);
            }
            Powiedz(z);
            return true;
        }
        case 19:
        case 20: {
            bool odwr = false;
            std::string drugi;
            KonceOdcinka(p.tor, r.nadawca, r.pary, odwr, w.odStacji, w.doStacji, drugi);
            w.wzor = p.tel == 19 ? "zmk" : "ozmk";
            w.tor = p.tor;
            w.godz = p.godz;
            if (p.tel == 19) w.powod = p.powod;
            const std::string z = WzorTel(w);
            // The closing reason and the track stay in the window when the dispatcher refuses,
            // since the fields are cleared after this test.
            if (!PotwierdzTelefonogram(z, false)) return false;
            if (p.tel == 19) CzyscPolePowodu();
            CzyscPoleToru();
            if (post.UstawZMK(p.tor, p.tel == 19, p.minuty)) zachowaj(z, "");
            Powiedz(z);
            return true;
        }
        default:
            return true;
    }
}

// Item 11: the trains the station must hold, chosen in the dialog when the
// station may hold them towards several posts.
bool TLPost::WstrzymanieR(int32_t n, TTelPozycja& p, TTelPostR& r) {
    if (r.pary.empty()) return true;
    TLPPostR& s = FPostyR[static_cast<size_t>(n)];
    TLPDialogWstrzymania& d = FDialogWstrzymania;
    TWzor w;
    w.manewr = r.man;
    // Tag 1 stands for an accepted dialog. It is set to 0 just before the dialog is shown, so the
    // item goes on if no dialog was needed and stops if the dialog was not accepted.
    d.Tag = 1;
    bool pokazany = false;
    if (!r.wwpDo.empty()) {
        TOUArrayOfString posty;
        // Both separators are honoured: "A,B;C" offers A, B and C. The original list is then
        // cleared, so a hold without a chosen destination applies to no particular post.
        for (const std::string& a : SplitStr(r.wwpDo, ",", true))
            for (const std::string& b : SplitStr(a, ";", true)) posty.push_back(b);
        r.wwpDo.clear();
        if (!posty.empty()) {
            d.Wszystkie = p.tor.empty();
            d.PoTorze = !p.tor.empty();
            d.Tor = p.tor;
            d.JadaceDo = false;
            d.Konczace = false;
            d.Towarowe = false;
            d.Cele = posty;
            d.Cel = 0;
            d.Tag = 0;
            d.Zamkniety = false;
            if (Pytania.Wstrzymanie) Pytania.Wstrzymanie(d);
            pokazany = true;
            // The dialog has the last word on the track: choosing anything but a hold by track
            // empties it, even if one was typed.
            p.tor = d.PoTorze ? d.Tor : std::string();
            if (d.JadaceDo && d.Cel >= 0 && d.Cel < static_cast<int32_t>(d.Cele.size())) {
                r.wwpDo = d.Cele[static_cast<size_t>(d.Cel)];
                // The chosen name must belong to a known station, whose nazwaD goes into the
                // sentence; otherwise the destination is dropped and the hold is not limited to
                // one.
                const int32_t i = IndeksPostR(r.wwpDo);
                if (i >= 0) {
                    w.doStacji = FPostyR[static_cast<size_t>(i)].nazwaD;
                } else {
                    r.wwpDo.clear();
                }
            }
            for (const TLPTorR& t : s.Tory)
                if (t.Nazwa == p.tor && t.man) w.manewr = true;
        }
    }
    if (pokazany && d.Tag != 1) return true;
    w.wzor = "wwp";
    w.tor = p.tor;
    w.godz = p.godz;
    w.powod = p.powod;
    w.konczace = d.Konczace;
    w.towarowe = d.Towarowe;
    const std::string z = WzorTel(w);
    if (!PotwierdzTelefonogram(z, false)) return true;
    if (!p.powod.empty()) CzyscPolePowodu();
    if (!p.tor.empty()) CzyscPoleToru();
    Powiedz(z);
    // The hold is set first in the condition, so the option not to repeat affects just the keeping
    // of the sentence.
    if (s.Post->UstawWstrzymanie(p.tor, r.wwpDo, d.Konczace, d.Towarowe, true, p.minuty) && !NiePowtarzac())
        s.Post->DodajPowtTel(z, "");
    return true;
}

// Items 15 and 16: two-way running on a double-track line, and its end.
bool TLPost::DwukierunkowyR(int32_t n, TTelPozycja& p, TTelPostR& r, bool wprowadz) {
    TLPPostR& s = FPostyR[static_cast<size_t>(n)];
    TPostR& post = *s.Post;
    TWzor w;
    w.manewr = r.man;
    // One comma means a single pair, so an unnamed track can be worked out. For "1,2" track "2" is
    // tried first and "1" is taken if "2" has no two-way running. The guess is stored in FTorR2K
    // and still has to pass the tests below.
    if (!wprowadz && p.tor.empty() && std::count(r.pary.begin(), r.pary.end(), ',') == 1) {
        const TOUArrayOfString para = SplitStr(r.pary, ",", false);
        p.tor = para.size() == 2 ? para[1] : std::string();
        if (!post.R2KToru(p.tor) && !para.empty()) p.tor = para[0];
        FTorR2K = p.tor;
    }
    // All these tests come before the confirmation, so an order that cannot apply is never put to
    // the dispatcher. Here false covers both this case and a refusal.
    if (r.pary.empty() || p.tor.empty() || post.ZMKToru(p.tor)) return false;
    if (wprowadz) {
        for (const TLPTorR& t : s.Tory)
            if (t.Nazwa == p.tor && t.man) return false;
    } else if (!post.R2KToru(p.tor)) {
        return false;
    }
    bool drugiTor = false;
    std::string para;
    // Supplies the end stations, the other track of the pair in para, and drugiTor, which turns
    // the sentence from an order into a request.
    KonceOdcinka(p.tor, r.nadawca, r.pary, drugiTor, w.odStacji, w.doStacji, para);
    bool przypadek1 = false;
    if (wprowadz) {
        // The first wording is for a closed neighbouring track, the second for one still open. The
        // same flag, inverted, goes to UstawR2K.
        przypadek1 = post.ZMKToru(para);
        const char* prosba = przypadek1 ? "pwr2k1" : "pwr2k2";
        const char* zdanie = przypadek1 ? "wr2k1" : "wr2k2";
        w.wzor = drugiTor ? prosba : zdanie;
        w.tor = p.tor;
        if (!drugiTor) {
            w.numer = p.numer;
            w.godz = p.godz;
        }
    } else {
        // The ending follows the wording recorded at the start, not the present state of the other
        // track, which may have been reopened meanwhile.
        const bool r2k = R2KJest(p.lacze, p.tor);
        if (r2k) {
            w.wzor = drugiTor ? "por2k1" : "or2k1";
            if (!drugiTor) w.godz = p.godz;
        } else {
            w.wzor = drugiTor ? "por2k2" : "or2k2";
            w.tor = p.tor;
            if (!drugiTor) w.godz = p.godz;
        }
    }
    const std::string z = WzorTel(w);
    if (!PotwierdzTelefonogram(z, false)) return false;
    CzyscPoleToru();
    const bool ok = wprowadz ? post.UstawR2K(p.tor, true, 0.0f, drugiTor, !przypadek1)
                             : post.UstawR2K(p.tor, false, p.minuty, drugiTor, false);
    // A request is not kept; just an order taken by the automaton is. FFrazaR2K is filled even
    // when repetition is off, because silent block posts in WykonajTelPostD do nothing for items
    // 15 and 16 while it is empty.
    if (ok && !drugiTor) {
        if (!NiePowtarzac()) post.DodajPowtTel(z, "");
        FFrazaR2K = z;
    }
    Powiedz(z);
    // Records which wording started the running, for R2KJest here and at the block posts. Starting
    // with the second wording removes an older mark for the track; an ending leaves the list as it
    // is.
    if (wprowadz) {
        if (przypadek1) {
            R2KDodaj(p.lacze, p.tor);
        } else {
            R2KUsun(p.lacze, p.tor);
        }
    }
    return true;
}
