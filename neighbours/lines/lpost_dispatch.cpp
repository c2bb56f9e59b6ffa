// The conversation model's and the station model's events that reach the
// neighbours: a call on a line, the dispatcher's telephone items handed to
// the stations and then the block posts of the line, utterances addressed
// to posts, and the approach points and crossing elements of the station
// model.

#include <algorithm>
#include <cmath>

#include "core/text_pl.h"
#include "core/utils.h"
#include "field/tlbl.h"
#include "neighbours/lines/lpost.h"
#include "station/srk.h"
#include "telephony/mltr.h"

namespace {

// "us,su" pairs of the line's tracks, by their order in each list, and the
// only "su" track.
void ParyTorow(const TOUArrayOfString& su, const TOUArrayOfString& us, std::string& pary, std::string& torSU) {
    // The shorter list sets the number of pairs: su {A, B} with us {C} gives "C,A", and B appears
    // in no pair. torSU depends on su alone, so it is filled even when us is empty.
    pary.clear();
    for (size_t k = 0; k < su.size() && k < us.size(); ++k) AppendWithSep(pary, ",", us[k] + "," + su[k]);
    torSU = su.size() == 1 ? su[0] : std::string();
}

// "hh:mm" as a time of day; false for anything else.
bool GodzinaDnia(const std::string& T, double& Wynik) {
    // A third part is taken as seconds, and hours may have one digit. "6:30" gives 23400 / 86400,
    // about 0.271 of a day. Wynik is left untouched whenever the answer is false, so the caller
    // must test the result first.
    const TOUArrayOfString cz = SplitStr(T, ":", false);
    if (cz.size() < 2 || cz.size() > 3) return false;
    int32_t v[3] = {0, 0, 0};
    for (size_t i = 0; i < cz.size(); ++i) {
        // The sign is tested apart from IsInteger, so a part such as "+5" is refused whatever
        // IsInteger says of it. The size limit keeps StrToInt to two digits.
        if (cz[i].empty() || cz[i].size() > 2 || !IsInteger(cz[i]) || cz[i][0] == '-' || cz[i][0] == '+') return false;
        v[i] = StrToInt(cz[i]);
    }
    if (v[0] > 23 || v[1] > 59 || v[2] > 59) return false;
    Wynik = (v[0] * 3600 + v[1] * 60 + v[2]) / 86400.0;
    return true;
}

}  // namespace

bool TLPost::Zawiera(const std::string& Tekst, const std::string& Sub) { return PosTextPL(Sub, Tekst) > 0; }

// With wyw set, stations hear nothing and block posts are told only on their tfsn line. Without
// it, a station is told on its tfpc line, and a block post gets Polaczenie or Polaczenie2
// depending on which of its two lines was called.
void TLPost::sMLTRWywPost(const std::string& lacze, bool wyw) {
    if (!wyw)
        for (TLPPostR& s : FPostyR)
            if (s.tfpc == lacze) s.Post->Polaczenie();
    for (TLPPostD& d : FPostyD) {
        // tfpc wins when both names equal lacze, so one block post gets a single notice for a
        // call. With wyw set this test fails and tfsn is still looked at.
        if (d.tfpc == lacze && !wyw) {
            d.Post->Polaczenie();
        } else if (d.tfsn == lacze) {
            if (wyw) {
                d.Post->PolaczenieWyw();
            } else {
                d.Post->Polaczenie2();
            }
        }
    }
}

// godz is also an output: text that cannot be read as a time is cleared. The result 0 therefore
// means either no usable time or a time already reached, and only godz tells the two apart.
float TLPost::MinutyDo(std::string& godz) const {
    double g = 0.0;
    if (!GodzinaDnia(godz, g)) {
        godz.clear();
        return 0.0f;
    }
    // The whole days are cut from FCzasPoprz, then the difference is folded into half a day either
    // way. At 23:50, "00:10" gives about -0.986, which becomes 0.0139 of a day, or 20 minutes. At
    // 12:05, "12:00" stays slightly negative and is raised to 0.
    double d = g - (FCzasPoprz - std::floor(FCzasPoprz));
    if (d > 0.5) d -= 1.0;
    if (d < -0.5) d += 1.0;
    if (d < 0.0) d = 0.0;
    return static_cast<float>(d * 1440.0);
}

// One item goes to the stations on the line and then to the block posts. The result of each
// WykonajTelPostR or WykonajTelPostD call lands in dalej, and the first false ends both loops.
void TLPost::sMLTRNadTel(const std::string& lacze, int32_t tel, const std::string& numer, const std::string& opis,
                         const std::string& godz, const std::string& powod, const std::string& tor) {
    if (FMLTR == nullptr) return;
    TTelPozycja p{lacze, tel, numer, opis, godz, powod, tor, 0.0f};
    // The kind is settled before any post sees the item, so stations and block posts work from the
    // same value.
    if (p.tel == 3 && (ZawieraCelJazdy(p.opis) || Zawiera(p.numer, "manewr"))) p.tel = 4;
    p.minuty = MinutyDo(p.godz);
    bool postDNaLinii = false;
    // This must be known before the station loop, because each station's record carries it
    // although block posts are served later.
    for (const TLPPostD& d : FPostyD)
        if (d.MaToryLiniowe && d.tfpc == lacze) postDNaLinii = true;
    // Both fields carry results from the stations to the block posts within one item. They are
    // cleared here and at the end so that nothing leaks into the next item.
    FFrazaR2K.clear();
    FTorR2K.clear();

    bool dalej = true;
    bool obsluzony = false;
    for (size_t i = 0; i < FPostyR.size() && dalej; ++i) {
        TLPPostR& s = FPostyR[i];
        if (s.tfpc != lacze) continue;
        TTelPostR r;
        TOUArrayOfString su;
        TOUArrayOfString us;
        for (const TLPTorR& t : s.Tory) {
            if (t.kierZasad == 1) su.push_back(t.Nazwa);
            if (t.kierZasad == 2) us.push_back(t.Nazwa);
        }
        ParyTorow(su, us, r.pary, r.torSU);
        // The starting value is true only if every track has man set; a station with no tracks
        // keeps true. The loop below replaces it with the value of the track the item concerns.
        r.man = true;
        for (const TLPTorR& t : s.Tory) r.man = r.man && t.man;
        for (const TLPTorR& t : s.Tory) {
            // A station's only track is used whatever p.tor says. With several tracks the name
            // must match, otherwise kmPrzej stays empty and man keeps the value for all tracks.
            if (s.Tory.size() == 1 || t.Nazwa == p.tor) {
                r.kmPrzej = t.kmPrzej;
                r.man = t.man;
            }
        }
        // An item without a track cannot show which track is meant, so a number remembered from an
        // earlier item decides.
        if (!p.numer.empty() && p.tor.empty() && ContainsStr(s.NumeryManewrowe, p.numer, false)) r.man = true;
        // Without a matching track the kilometre is still certain when all tracks give the same
        // one; if they differ it stays empty.
        if (r.kmPrzej.empty() && !s.Tory.empty()) {
            bool rowne = true;
            for (const TLPTorR& t : s.Tory) rowne = rowne && t.kmPrzej == s.Tory[0].kmPrzej;
            if (rowne) r.kmPrzej = s.Tory[0].kmPrzej;
        }
        // The list follows the latest item for the number. A number sent for a track with man set
        // is added once; a later item naming a track without man removes it.
        if (!p.numer.empty() && (r.man || !s.NumeryManewrowe.empty())) {
            const int32_t k = IndexOfStr(s.NumeryManewrowe, p.numer, true, false);
            if (k >= 0 && !r.man) {
                DeleteStr(s.NumeryManewrowe, k);
            } else if (k < 0 && r.man) {
                s.NumeryManewrowe.push_back(p.numer);
            }
        }
        r.nadawca = FNazwaPostD + ";" + s.nazwaD;
        r.wwpDo = s.wwpDo;
        r.postDNaLinii = postDNaLinii;
        dalej = WykonajTelPostR(static_cast<int32_t>(i), p, r);
        obsluzony = true;
    }
    // A track left by the stations replaces the one in the item, so the block posts work with the
    // replacement.
    if (!FTorR2K.empty()) p.tor = FTorR2K;
    for (size_t j = 0; j < FPostyD.size() && dalej; ++j) {
        TLPPostD& d = FPostyD[j];
        if (d.tfsn != lacze && d.tfpc != lacze) continue;
        TTelPostD r;
        r.wlasnaLinia = d.MaToryLiniowe && d.tfpc == lacze;
        // The line sections of the block post's tracks: the stations whose
        // tracks share their element names.
        std::vector<std::pair<std::string, std::string>> grupy;  // text, track names
        TOUArrayOfString su;
        TOUArrayOfString us;
        // Tracks are grouped by the station text their element leads to. If several stations share
        // an element, the last one found gives the text; a track whose element matches none goes
        // under an empty text.
        for (const TLPTorD& t : d.Tory) {
            if (t.Element.empty()) continue;
            std::string tekst;
            for (const TLPPostR& s : FPostyR) {
                for (const TLPTorR& st : s.Tory) {
                    if (st.Element != t.Element) continue;
                    tekst = FNazwaPostD + ";" + s.nazwaD;
                    if (st.kierZasad == 1) su.push_back(st.Nazwa);
                    if (st.kierZasad == 2) us.push_back(st.Nazwa);
                }
            }
            auto g = std::find_if(grupy.begin(), grupy.end(), [&](const auto& x) { return x.first == tekst; });
            if (g == grupy.end()) {
                grupy.emplace_back(tekst, t.Nazwa);
            } else {
                g->second += "," + t.Nazwa;
            }
        }
        // One group needs no track names, so only the station text is given. With tracks 1 and 3
        // leading to text X and track 2 to text Y, the result is "1,3;X;2;Y".
        if (grupy.size() == 1) {
            r.stacje = grupy[0].first;
        } else {
            for (const auto& [tekst, tory] : grupy) AppendWithSep(r.stacje, ";", tory + ";" + tekst);
        }
        ParyTorow(su, us, r.pary, r.torSU);
        bool stc = false;
        for (const TLPPrzejazd& c : d.Przejazdy) {
            // One character per crossing in list order, so "10" means that only the first of two
            // has stc set.
            r.stcPrzejazdow += c.stc ? "1" : "0";
            stc = stc || c.stc;
        }
        r.kierN = d.kierP != 1;
        r.liniowe = d.MaToryLiniowe;
        r.skp = d.MaSKP;
        r.skpStc = d.MaSKP || stc;
        r.bezUrzadzen = !d.MaUrzadzenia;
        // A block post counts as first when no post has taken the item before it, or when the line
        // is its own, even after a station.
        r.pierwszy = !obsluzony || r.wlasnaLinia;
        dalej = WykonajTelPostD(static_cast<int32_t>(j), p, r);
        obsluzony = true;
    }
    FFrazaR2K.clear();
    FTorR2K.clear();
}

void TLPost::sMLTRNadTelPost(const std::string& doPost, const std::string& trescPowt) {
    if (FMLTR == nullptr) return;
    // Commas around the list and the name make the match whole: "AB,C" becomes ",AB,C," and a
    // search for ",A," fails.
    const std::string lista = "," + doPost + ",";
    for (TLPPostR& s : FPostyR) {
        if (lista.find("," + s.Nazwa2 + ",") == std::string::npos || !FMLTR->MowilWRozmowie(s.skrotNZS)) continue;
        // The repeated text is added before the confirmation is given. The conversation check
        // above uses skrotNZS for a station but Nazwa2 for a block post.
        s.Post->DodajPowtTel(trescPowt, "");
        s.Post->Potwierdz();
    }
    for (TLPPostD& d : FPostyD) {
        if (lista.find("," + d.Nazwa2 + ",") == std::string::npos || !FMLTR->MowilWRozmowie(d.Nazwa2)) continue;
        d.Post->DodajPowtTel(trescPowt, "");
        d.Post->Potwierdz();
    }
}

// Stations are searched before block posts, and the first P or N match ends the search. Of the
// flags only oddal matters, and only for block posts.
void TLPost::sSRKPunktZbl(int32_t n, int32_t tn, bool, bool oddal, bool, bool, float) {
    if (FSRK == nullptr) return;
    const std::string numer = FSRK->NazwaPoc(tn);
    for (TLPPostR& s : FPostyR) {
        for (size_t k = 0; k < s.Tory.size(); ++k) {
            if (s.Tory[k].PunktZbl == n) {
                s.Post->Zblizenie(numer, static_cast<int32_t>(k));
                return;
            }
        }
    }
    for (TLPPostD& d : FPostyD) {
        for (size_t k = 0; k < d.Tory.size(); ++k) {
            const TLPTorD& t = d.Tory[k];
            const int32_t i = static_cast<int32_t>(k);
            if (t.PunktZblP == n) {
                if (oddal) {
                    d.Post->OddP(numer, i);
                } else {
                    d.Post->ZblizenieP(numer, i);
                }
                return;
            }
            if (t.PunktZblN == n) {
                if (oddal) {
                    d.Post->OddN(numer, i);
                } else {
                    d.Post->ZblizenieN(numer, i);
                }
                return;
            }
            // There is no return here, so other tracks using the same point are also told. kierP
            // alone chooses the side; oddal plays no part.
            if (t.PunktZblSkp == n) {
                if (d.kierP == 1) {
                    d.Post->KorTP(numer, i);
                } else {
                    d.Post->KorTN(numer, i);
                }
            }
        }
    }
}

void TLPost::sSRKZmianaEON(int32_t n, bool pw1, bool pw2, bool w1, bool w2) {
    if (n == -1 || FSRK == nullptr) return;
    // The signal of the EON element's track piece ("eon.USyg").
    std::string nazwa;
    // nazwa stays empty when the index is outside FEON or the element has no signal; the crossing
    // events are still sent.
    if (n >= 0 && static_cast<size_t>(n) < FSRK->FEON.size() && FSRK->FEON[static_cast<size_t>(n)]->NrSygn >= 0)
        nazwa = FSRK->NazwaSygnSw(FSRK->FEON[static_cast<size_t>(n)]->NrSygn);
    for (TLPPostD& d : FPostyD) {
        for (size_t j = 0; j < d.Tory.size(); ++j) {
            const TLPTorD& t = d.Tory[j];
            // Everything below runs once per entry of EONPrzej, so a track with no such entries
            // passes nothing on, even if its EONP or EONN equals n.
            for (size_t k = 0; k < t.EONPrzej.size(); ++k) {
                const bool glowny = k < d.Przejazdy.size() && d.Przejazdy[k].glowny;
                // A side without its own element (-1) falls back to the crossing's element. If
                // both are -1, one element serves both sides, with w1 for P and w2 for N.
                const bool stronaP = t.EONP == n || (t.EONP == -1 && t.EONPrzej[k] == n);
                const bool stronaN = t.EONN == n || (t.EONN == -1 && t.EONPrzej[k] == n);
                if (d.MaToryLiniowe && t.rodz == "ob" && glowny && t.Blok >= 0 && FLBL != nullptr) {
                    if (stronaP) {
                        // The ends swap with direction: for kierP 1 side P is end 4 and side N end
                        // 3, otherwise P is 3 and N is 4.
                        const int32_t e = d.kierP != 1 ? 3 : 4;
                        FLBL->UstawIt(t.Blok, e, w1);
                        // The release is given only when this side's flag is set and the other
                        // three are clear.
                        if (w1 && !pw1 && !pw2 && !w2) FLBL->ZwolnienieIt1(t.Blok, e);
                    }
                    if (stronaN) {
                        const int32_t e = d.kierP != 1 ? 4 : 3;
                        FLBL->UstawIt(t.Blok, e, w2);
                        if (w2 && !pw1 && !pw2 && !w1) FLBL->ZwolnienieIt1(t.Blok, e);
                    }
                }
                const int32_t tor = static_cast<int32_t>(j);
                const int32_t c = static_cast<int32_t>(k);
                // The third argument tells the place: 0 at the crossing, 1 on side P, -1 on side
                // N. An element used in several roles causes one call for each.
                if (t.EONPrzej[k] == n) d.Post->ZdarzeniePrzejazdu(c, tor, 0, pw1, pw2, w1, w2, nazwa);
                if (glowny && d.MaToryLiniowe) {
                    if (t.EONP == n) d.Post->ZdarzeniePrzejazdu(c, tor, 1, pw1, pw2, w1, w2, nazwa);
                    if (t.EONN == n) d.Post->ZdarzeniePrzejazdu(c, tor, -1, pw1, pw2, w1, w2, nazwa);
                }
            }
        }
    }
}
