// The dispatcher's telephone items towards a block post or crossing keeper.
// On a line that first reaches a station the sentence has been said there:
// the block post then only learns the item. It speaks (its sentence is
// confirmed and said) when it is the first post served and the call is not
// on its own line; some items follow their own rule.

#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/lines/lpost.h"
#include "telephony/mltr.h"

namespace {

// A shunting entry such as "manewr2" does not parse as an integer, so with repetition switched off
// nothing at all is kept for it; "4312" passes and is kept as the bare number.
bool LiczbaNieujemnaD(const std::string& numer) {
    int32_t n = 0;
    return TryStrToInt(numer, n) && n >= 0;
}

}  // namespace

// Both records are taken by value, so the rewriting of p.tor and p.numer below stays inside this
// call. False comes back when the dispatcher's confirmation is refused, except in item 4, which
// returns true then as well; an item that does not apply here also returns true.
bool TLPost::WykonajTelPostD(int32_t n, TTelPozycja p, TTelPostD r) {
    if (n < 0 || n >= LiczbaPostD() || FMLTR == nullptr) return true;
    TLPPostD& d = FPostyD[static_cast<size_t>(n)];
    TPostD& post = *d.Post;
    // A spoken form of the wrong-track name is replaced by the track given in r.torSU; if that is
    // empty, the typed text stays as it is.
    if (!r.torSU.empty() && (Zawiera(p.tor, "lewy") || Zawiera(p.tor, "niewł"))) p.tor = r.torSU;
    // A track field that names the beginning of one track names that track.
    if (!p.tor.empty()) {
        bool dokladny = false;
        int32_t zaczyna = 0;
        std::string pelny;
        for (const TLPTorD& t : d.Tory) {
            if (t.Nazwa == p.tor) dokladny = true;
            if (t.Nazwa.rfind(p.tor, 0) == 0) {
                ++zaczyna;
                pelny = t.Nazwa;
            }
        }
        // With tracks "1N" and "2N", typing "1" gives "1N". With "1N" and "1P" two names begin
        // that way, so "1" is left alone, and an exact name wins even when longer names start with
        // it.
        if (!dokladny && zaczyna == 1) p.tor = pelny;
    }
    // The link state is read once, before item 1 can open a conversation, so the tests below all
    // see the state from the start of the call.
    const TMLTRStanLacza stan = FMLTR->StanLacza(p.lacze);
    const bool mowi = r.pierwszy && !r.wlasnaLinia;
    // The flag stays valid after formaManewru, because the rewritten number still contains
    // "manewr".
    const bool manewr = Zawiera(p.numer, "manewr");
    const auto formaManewru = [&] {
        // The whole number field is replaced, so whatever was typed around the word is dropped:
        // "manewr" with track "2" becomes "manewr2". Ordinary train numbers pass unchanged.
        if (Zawiera(p.numer, "manewr")) p.numer = "manewr" + p.tor;
    };
    const auto tekstPociagu = [&] { return p.numer + "@" + p.opis; };
    // Called after the block post has accepted the item. Normally the full sentence is kept; with
    // the option not to repeat, a numeric train number takes its place if lubNumer allows it. Both
    // go under the same key, so a later item can remove either.
    const auto zachowaj = [&](const std::string& zdanie, const std::string& klucz, bool lubNumer) {
        if (!NiePowtarzac()) {
            post.DodajPowtTel(zdanie, klucz);
        } else if (lubNumer && LiczbaNieujemnaD(p.numer)) {
            post.DodajPowtTel(p.numer, klucz);
        }
    };
    TWzor w;

    // Handled before the test for an open conversation, so it reaches the post even when none is
    // running.
    if (p.tel == 51) {
        post.KoniecRozmowy();
        if (mowi) {
            w.wzor = "koniec";
            Powiedz(WzorTel(w));
        }
        return true;
    }
    // Three cases: in a conversation the dispatcher introduces himself, with a call waiting the
    // conversation is opened first, and with neither nothing happens. A post that does not speak
    // still opens the conversation.
    if (p.tel == 1) {
        w.nazwaPostu = FNazwaPost;
        w.nazwisko = FNazwiskoDR;
        if (stan.Rozmowa) {
            if (mowi) {
                w.wzor = "przedst";
                Powiedz(WzorTel(w));
            }
        } else if (!stan.KolejkaPusta) {
            FMLTR->RozpocznijRozmowe(p.lacze);
            if (mowi) {
                w.wzor = "sluch";
                Powiedz(WzorTel(w));
            }
        }
        return true;
    }
    if (!stan.Rozmowa) return true;

    switch (p.tel) {
        case 2: {
            post.TelPrzyjalem();
            if (mowi) {
                // The stored repetition is said first and cleared afterwards, and both are left to
                // the post that speaks.
                Powiedz(PowtorzTel(TrescPowtorzenia(), false));
                PowtTelKasuj();
            }
            return true;
        }
        case 4: {
            // Here the post acts just on its own line, where mowi is false, so this item confirms
            // and speaks without consulting mowi.
            if (!r.liniowe || !manewr || !r.wlasnaLinia) return true;
            formaManewru();
            w.wzor = "zpozkm";
            w.numer = tekstPociagu();
            w.torLewy = r.torSU;
            const std::string z = WzorTel(w);
            if (!PotwierdzTelefonogram(z, true)) return true;
            if (!p.tor.empty()) CzyscPoleToru();
            // The direction flag selects the P call when kierN is set, as in the departure below;
            // the entry report in PrzyjazdD pairs them the other way round.
            if (r.kierN) {
                post.TelZadaniePozKmP(p.tor);
            } else {
                post.TelZadaniePozKmN(p.tor);
            }
            Powiedz(z);
            return true;
        }
        case 7: {
            if (p.numer.empty() || (r.skp && r.bezUrzadzen)) return true;
            w.wzor = r.wlasnaLinia ? "odj" : "odjt";
            w.godz = p.godz;
            w.torLewy = r.torSU;
            // For shunting the track is already part of the number ("manewr2"), so the separate
            // track of the sentence stays empty.
            if (manewr) {
                formaManewru();
                w.numer = tekstPociagu();
            } else {
                w.numer = tekstPociagu();
                w.tor = p.tor;
            }
            const std::string z = WzorTel(w);
            if (mowi) {
                if (!PotwierdzTelefonogram(z, false)) return false;
                // This empties the field in the telephone window; p.tor is a copy and is still
                // needed by the calls below.
                if (!p.tor.empty()) CzyscPoleToru();
            }
            const bool dokm = ZawieraCelJazdy(p.opis) && !r.skpStc;
            const bool ok = r.kierN ? post.ZglosPociagP(p.numer, p.tor, p.minuty, dokm, true)
                                    : post.ZglosPociagN(p.numer, p.tor, p.minuty, dokm, true);
            if (ok) {
                // The block post keeps the description (its TelOdjazd).
                post.UstawOpisPociagu(p.numer, p.opis);
                // The key is built from the lower-case number, "odj4312" for train 4312, and item
                // 10 must build it the same way to withdraw the sentence.
                zachowaj(z, "odj" + LowerCasePL(p.numer), true);
            }
            if (mowi) Powiedz(z);
            return true;
        }
        case 8:
            return PrzyjazdD(n, p, r);
        case 10: {
            if (p.numer.empty()) return true;
            formaManewru();
            w.wzor = "zatrz";
            w.numer = p.numer;
            const std::string z = WzorTel(w);
            if (mowi) {
                if (!PotwierdzTelefonogram(z, false)) return false;
                if (manewr && !p.tor.empty()) CzyscPoleToru();
            }
            // The cancellation is kept with an empty key, so removing the train's "odj" and "prz"
            // entries right after does not take it away too.
            if (post.SzukajPociagu(p.numer, true)) {
                zachowaj(z, "", false);
                post.UsunPowtTel("odj" + LowerCasePL(p.numer));
                post.UsunPowtTel("prz" + LowerCasePL(p.numer));
            }
            if (mowi) Powiedz(z);
            return true;
        }
        case 13:
        case 14: {
            const bool wlacz = p.tel == 13;
            // A line track that is not closed takes the TZP path. A closed one, or a post without
            // line tracks, goes on to the crossing path below, which needs skpStc.
            if (r.liniowe && !post.ZMKToru(p.tor)) {
                bool odwr = false;
                std::string drugi;
                // Needed for the two end stations of the sentence; the reversal flag and the
                // second track are not used here.
                KonceOdcinka(p.tor, r.stacje, r.pary, odwr, w.odStacji, w.doStacji, drugi);
                w.wzor = wlacz ? "wtzp" : "otzp";
                w.tor = p.tor;
                w.godz = p.godz;
                if (wlacz) w.powod = p.powod;
                const std::string z = WzorTel(w);
                if (mowi) {
                    if (!PotwierdzTelefonogram(z, false)) return false;
                    if (wlacz && !p.powod.empty()) CzyscPolePowodu();
                    if (!p.tor.empty()) CzyscPoleToru();
                }
                if (post.UstawTZP(p.tor, wlacz, p.minuty, true)) zachowaj(z, "", false);
                if (mowi) Powiedz(z);
                return true;
            }
            if (!r.skpStc) return true;
            if (r.skp && r.bezUrzadzen) {
                w.wzor = wlacz ? "wskp" : "oskp";
            } else if (r.skp) {
                w.wzor = wlacz ? "wzzpskp" : "ozzpskp";
            } else {
                w.wzor = wlacz ? "wzzp" : "ozzp";
            }
            w.tor = p.tor;
            w.godz = p.godz;
            if (wlacz) w.powod = p.powod;
            const std::string z = WzorTel(w);
            if (z.empty()) return true;
            // The crossing path asks and speaks on r.pierwszy alone, so a call on the post's own
            // line is spoken too.
            if (r.pierwszy) {
                if (!PotwierdzTelefonogram(z, false)) return false;
                if (wlacz) CzyscPolePowodu();
                CzyscPoleToru();
            }
            if (post.UstawZZP(p.tor, wlacz, p.minuty, true)) zachowaj(z, "", false);
            if (r.pierwszy) Powiedz(z);
            return true;
        }
        case 15:
        case 16: {
            const bool wlacz = p.tel == 15;
            if (!r.liniowe || r.pary.empty() || p.tor.empty() || post.ZMKToru(p.tor)) return true;
            // A silent post reuses the sentence that DwukierunkowyR stored in FFrazaR2K. While
            // that is empty the post's state is not changed either, so the station has to be
            // served first.
            if (!mowi) {
                if (FFrazaR2K.empty()) return true;
                // UstawR2K stands on the left of the condition so that it runs whether or not
                // repetition is switched off.
                if (post.UstawR2K(p.tor, wlacz, p.minuty, true) && !NiePowtarzac()) post.DodajPowtTel(FFrazaR2K, "");
                return true;
            }
            bool odwr = false;
            std::string drugi;
            KonceOdcinka(p.tor, r.stacje, r.pary, odwr, w.odStacji, w.doStacji, drugi);
            // The list filled by DwukierunkowyR decides between the two wordings, and the ending
            // in the "or2k1" form names no track.
            const bool r2k = R2KJest(p.lacze, p.tor);
            w.godz = p.godz;
            if (wlacz) {
                w.wzor = r2k ? "wr2k1" : "wr2k2";
                w.numer = p.numer;
                w.tor = p.tor;
            } else {
                w.wzor = r2k ? "or2k1" : "or2k2";
                if (!r2k) w.tor = p.tor;
            }
            const std::string z = WzorTel(w);
            if (!PotwierdzTelefonogram(z, false)) return false;
            CzyscPoleToru();
            // The track alone: the block post ends two-way running on it as
            // every other path does.
            if (post.UstawR2K(p.tor, wlacz, p.minuty, true)) zachowaj(z, "", false);
            Powiedz(z);
            return true;
        }
        case 19:
        case 20: {
            const bool zamknij = p.tel == 19;
            // A named track or a post with line tracks means closing the line; what remains is
            // closing or opening a crossing.
            if (!p.tor.empty() || r.liniowe) {
                bool odwr = false;
                std::string drugi;
                KonceOdcinka(p.tor, r.stacje, r.pary, odwr, w.odStacji, w.doStacji, drugi);
                w.wzor = zamknij ? "zmk" : "ozmk";
                w.tor = p.tor;
                w.godz = p.godz;
                if (zamknij) w.powod = p.powod;
                const std::string z = WzorTel(w);
                if (mowi) {
                    if (!PotwierdzTelefonogram(z, false)) return false;
                    if (zamknij) CzyscPolePowodu();
                    CzyscPoleToru();
                }
                if (post.UstawZMK(p.tor, zamknij, p.minuty, true)) zachowaj(z, "", false);
                if (mowi) Powiedz(z);
                return true;
            }
            if (r.bezUrzadzen) return true;
            if (zamknij) {
                int32_t ile = -1;
                std::string reszta;
                if (PosTextPL("manewr", p.numer) == 1) {
                    // The digits after the six letters of "manewr" give the count: "manewr3"
                    // yields 3 and leads to TelZamknij, provided stcPrzejazdow contains a '1'.
                    // Plain "manewr", "manewr0" or unreadable text ends below 1 and leads to
                    // PotwierdzZamkniecie.
                    reszta = p.numer.size() > 6 ? p.numer.substr(6) : std::string();
                    if (p.numer.size() > 6 && r.stcPrzejazdow.find('1') != std::string::npos)
                        ile = StrToIntDef(reszta, -1);
                }
                w.wzor = "zmkp";
                w.numer = reszta;
                const std::string z = WzorTel(w);
                if (r.pierwszy) {
                    if (!PotwierdzTelefonogram(z, false)) return false;
                }
                if (ile < 1) {
                    post.PotwierdzZamkniecie();
                } else {
                    post.TelZamknij(r.stcPrzejazdow, ile);
                }
                if (r.pierwszy) Powiedz(z);
                return true;
            }
            // The first post opens after the confirmation; the others open without asking.
            if (r.pierwszy) {
                w.wzor = "otwp";
                const std::string z = WzorTel(w);
                if (!PotwierdzTelefonogram(z, false)) return false;
                post.TelOtworz();
                Powiedz(z);
            } else {
                post.TelOtworz();
            }
            return true;
        }
        default:
            return true;
    }
}

// Item 8 at a block post: an arrival beyond it, or (at a crossing keeper
// with SKP or a crossing closed by telephone) a train entering.
bool TLPost::PrzyjazdD(int32_t n, TTelPozycja& p, TTelPostD& r) {
    if (p.numer.empty()) return true;
    TLPPostD& d = FPostyD[static_cast<size_t>(n)];
    TPostD& post = *d.Post;
    const bool manewr = Zawiera(p.numer, "manewr");
    TWzor w;
    const auto zachowajNum = [&](const std::string& zdanie, const std::string& klucz) {
        if (!NiePowtarzac()) {
            post.DodajPowtTel(zdanie, klucz);
        } else if (LiczbaNieujemnaD(p.numer)) {
            post.DodajPowtTel(p.numer, klucz);
        }
    };
    if (r.liniowe) {
        if (r.wlasnaLinia) {
            // A train recorded in FPrzej for this post is left to item 8 of WykonajTelPostR, which
            // has its own sentence for it; announcing an arrival here as well would report it
            // twice.
            for (const TLPTelPrzej& rek : FPrzej)
                if (SameTextPL(rek.Numer, p.numer) && rek.Post == d.nazwaB) return true;
        }
        if (manewr) p.numer = "manewr" + p.tor;
        w.wzor = "przyj";
        w.numer = p.numer + "@" + p.opis;
        w.godz = p.godz;
        const std::string z = WzorTel(w);
        if (r.pierwszy) {
            if (!PotwierdzTelefonogram(z, false)) return false;
            if (manewr && !p.tor.empty()) CzyscPoleToru();
            if (post.TelPrzyjazd(p.numer, true)) zachowajNum(z, "prz" + LowerCasePL(p.numer));
            Powiedz(z);
            // The first post also passes the arrival to each station on the same tfpc that knows
            // the number. The other posts skip this, so the stations do not receive it again from
            // them.
            for (TLPPostR& s : FPostyR) {
                if (s.tfpc != d.tfpc || !s.Post->JestNumer(p.numer)) continue;
                s.Post->SprawdzNumer(p.numer, true);
                if (!NiePowtarzac()) {
                    s.Post->DodajPowtTel(z, "");
                } else if (LiczbaNieujemnaD(p.numer)) {
                    s.Post->DodajPowtTel(p.numer, "");
                }
            }
        } else if (post.TelPrzyjazd(p.numer, true)) {
            zachowajNum(z, "prz" + LowerCasePL(p.numer));
        }
        return true;
    }
    if (!r.skpStc) return true;
    if (manewr) p.numer = "manewr" + p.tor;
    w.wzor = "wjedzie";
    w.numer = p.numer + "@" + p.opis;
    w.tor = p.tor;
    w.godz = p.godz;
    const std::string z = WzorTel(w);
    if (r.pierwszy) {
        if (!PotwierdzTelefonogram(z, false)) return false;
        if (!p.tor.empty()) CzyscPoleToru();
    }
    // An entering train is reported with the opposite pairing to a departure: kierN selects
    // ZglosPociagN.
    const bool ok = r.kierN ? post.ZglosPociagN(p.numer, p.tor, p.minuty, false, true)
                            : post.ZglosPociagP(p.numer, p.tor, p.minuty, false, true);
    if (ok) zachowajNum(z, "prz" + LowerCasePL(p.numer));
    if (r.pierwszy) Powiedz(z);
    return true;
}
