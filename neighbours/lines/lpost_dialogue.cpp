// The dialogue's records (faults reported, passings, two-way tracks, the
// stop memory, the messages to repeat), the acknowledgement that repeats
// them, the confirmation of a telephonogram, the operators' utterances with
// their introductions, and the ends of a line section.

#include <algorithm>

#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/lines/lpost.h"
#include "telephony/mltr.h"

namespace {

// The count is in milliseconds: 12 * 60 * 60 * 1000 = 43200000.
constexpr int32_t kCzasTerazWolna = 43200000;  // 12 hours

// Removal moves the last element into the gap: the lists keep no order.
template <class T>
void UsunPrzenoszac(std::vector<T>& Lista, size_t i) {
    // The index must lie inside the list. When it is already the last element there is no gap to
    // fill, and the check avoids moving an element onto itself.
    if (i + 1 != Lista.size()) Lista[i] = std::move(Lista.back());
    Lista.pop_back();
}

// Accepts two or three whole numbers split by colons, with hours below 24 and minutes and seconds
// below 60: "7:05" and "12:30:15" pass, "24:00" and a plain "12" do not. Each part is proved to be
// an integer before the range tests convert it.
bool JestCzasem(const std::string& T) {
    const TOUArrayOfString cz = SplitStr(T, ":", false);
    if (cz.size() < 2 || cz.size() > 3) return false;
    for (const std::string& c : cz)
        if (c.empty() || !IsInteger(c) || StrToInt(c) < 0) return false;
    return StrToInt(cz[0]) < 24 && StrToInt(cz[1]) < 60 && (cz.size() < 3 || StrToInt(cz[2]) < 60);
}

}  // namespace

// True only when the key was not yet listed, so a fault that lasts counts as new once, until
// AwariaBLKoniec takes its key off.
bool TLPost::AwariaBLNowa(const std::string& klucz) {
    if (ContainsStr(FAwarie, klucz, false)) return false;
    FAwarie.push_back(klucz);
    return true;
}

void TLPost::AwariaBLKoniec(const std::string& klucz) {
    const int32_t i = IndexOfStr(FAwarie, klucz, false, false);
    if (i >= 0) DeleteStr(FAwarie, i);
}

// Track and post together identify an entry. An empty number blanks an existing entry but leaves
// it in the list, and creates no new one.
void TLPost::UstawTelPrzej(const std::string& numer, const std::string& tor, const std::string& post) {
    for (TLPTelPrzej& p : FPrzej) {
        if (p.Tor == tor && p.Post == post) {
            p.Numer = numer;
            return;
        }
    }
    if (!numer.empty()) FPrzej.push_back({numer, tor, post});
}

void TLPost::R2KDodaj(const std::string& linia, const std::string& tor) {
    // The three R2K methods must build the same "line/track" key. The check here avoids a
    // duplicate, so the single deletion in R2KUsun is enough.
    if (!R2KJest(linia, tor)) FR2K.push_back(linia + "/" + tor);
}

bool TLPost::R2KJest(const std::string& linia, const std::string& tor) const {
    return ContainsStr(FR2K, linia + "/" + tor, false);
}

void TLPost::R2KUsun(const std::string& linia, const std::string& tor) {
    const int32_t i = IndexOfStr(FR2K, linia + "/" + tor, false, false);
    if (i >= 0) DeleteStr(FR2K, i);
}

// Adding a pair that is already listed restarts its full countdown instead of making a second
// entry.
void TLPost::TerazWolnaDodaj(const std::string& numer, const std::string& post) {
    bool jest = false;
    for (TLPTelTerazWolna& e : FTerazWolna) {
        if (SameTextPL(e.Numer, numer) && SameTextPL(e.Post, post)) {
            e.Odliczanie = kCzasTerazWolna;
            jest = true;
        }
    }
    if (!jest) FTerazWolna.push_back({numer, post, kCzasTerazWolna});
}

bool TLPost::TerazWolnaJest(const std::string& numer, const std::string& post) const {
    return std::any_of(FTerazWolna.begin(), FTerazWolna.end(), [&](const TLPTelTerazWolna& e) {
        return SameTextPL(e.Numer, numer) && SameTextPL(e.Post, post);
    });
}

void TLPost::TerazWolnaUsun(const std::string& numer, const std::string& post) {
    // The walk goes backwards because a removal puts the last element at index i: that element has
    // already been tested. Going forwards, it would be skipped.
    for (size_t i = FTerazWolna.size(); i-- > 0;)
        if (SameTextPL(FTerazWolna[i].Numer, numer) && SameTextPL(FTerazWolna[i].Post, post))
            UsunPrzenoszac(FTerazWolna, i);
}

std::string TLPost::KluczDPoz(const std::string& numer, const std::string& post) {
    // The memory must be read before the next line clears it. The pair is thus used up: the first
    // call after TerazWolnaDodaj gives "tdpoz", a second one gives "dpoz".
    const std::string klucz = TerazWolnaJest(numer, post) ? "tdpoz" : "dpoz";
    TerazWolnaUsun(numer, post);
    return klucz;
}

void TLPost::PowtTelDodaj(const std::string& tresc, const std::string& drugi) {
    // The same text with a different second field is kept as a separate record; TrescPowtorzenia
    // later reads such a text out once.
    for (const TLPPowtTel& p : FPowtTel)
        if (SameTextPL(p.Tresc, tresc) && SameTextPL(p.Drugi, drugi)) return;
    FPowtTel.push_back({tresc, drugi});
}

void TLPost::PowtTelUsunDPoz(const std::string& numer) {
    // Only the part before '@' is searched for: "15@x" gives "15", and a number without '@' is
    // taken whole. If nothing is left, no message is removed.
    const std::string n = numer.substr(0, numer.find('@'));
    if (n.empty()) return;
    for (size_t i = FPowtTel.size(); i-- > 0;) {
        // This reference points into the list, so it must not be used after the removal below,
        // which overwrites or destroys that element.
        const std::string& t = FPowtTel[i].Tresc;
        if (PosTextPL("droga jest wolna", t) > 0 && PosTextPL(n, t) > 0) UsunPrzenoszac(FPowtTel, i);
    }
}

// Numbers and times go to the first part, other texts to the second.
std::string TLPost::TrescPowtorzenia() const {
    std::string numery;
    std::string teksty;
    TOUArrayOfString wziete;
    for (const TLPPowtTel& p : FPowtTel) {
        if (ContainsStr(wziete, p.Tresc, true)) continue;
        wziete.push_back(p.Tresc);
        // A bar inside a message is masked as "&$", so that the only bare bar in the result is the
        // one between the two parts. Records "12", "14:05" and "a|b" give the numbers 12 and
        // 14:05, then the bar, then "a&$b".
        const std::string t = ReplaceAll(p.Tresc, "|", "&$");
        if (IsInteger(p.Tresc) || JestCzasem(p.Tresc)) {
            AppendWithSep(numery, ", ", t);
        } else {
            AppendWithSep(teksty, " ", t);
        }
    }
    return numery + "|" + teksty;
}

std::string TLPost::PowtorzTel(const std::string& tresc, bool kobieta) {
    std::string numery;
    std::string teksty;
    // The first bare bar divides numbers from texts; without one, the whole string counts as
    // numbers.
    const size_t k = tresc.find('|');
    if (k == std::string::npos) {
        numery = tresc;
    } else {
        numery = tresc.substr(0, k);
        teksty = ReplaceAll(tresc.substr(k + 1), "|", "");
    }
    // Masked bars are restored only after the split and after stray bars were dropped; done
    // earlier, they would be taken for separators or lost.
    numery = ReplaceAll(numery, "&$", "|");
    teksty = ReplaceAll(teksty, "&$", "|");
    TWzor p;
    p.wzor = "ok";
    p.numer = numery;
    p.kobieta = kobieta;
    if (!numery.empty() && !teksty.empty()) return WzorTel(p) + " Powtarzam: " + teksty;
    if (!teksty.empty()) return "Powtarzam: " + teksty;
    // Reached with numbers alone or with nothing to repeat; in the latter case the "ok" pattern
    // gets an empty number.
    return WzorTel(p);
}

void TLPost::WypowiedzPost(const std::string& lacze, const std::string& kto, const std::string& nazwaPostu,
                           const std::string& nazwisko, const std::string& tresc, const std::string& numerOpis,
                           const std::string& powtorzenie, bool pelnaPowt, bool wywolanie, bool jednorazowa,
                           const std::string& doPost) {
    if (FMLTR == nullptr) return;
    const TMLTRStanLacza stan = FMLTR->StanLacza(lacze);
    // An operator who opens the talk first says who he is.
    if (!stan.Rozmowa && stan.KolejkaPusta && wywolanie && !jednorazowa) {
        TWzor p;
        p.wzor = "przedst";
        p.nazwaPostu = nazwaPostu;
        p.nazwisko = nazwisko;
        FMLTR->Wypowiedz(lacze, kto, WzorTel(p), "", "", true, true, "");
    }
    // With UNiePowtTel set, the caller's own repetition text is passed on. Otherwise it is
    // ignored, and the repetition is either the full message or empty, as pelnaPowt says.
    const std::string powt = FMLTR->UNiePowtTel ? powtorzenie : (pelnaPowt ? tresc : std::string());
    FMLTR->Wypowiedz(lacze, kto, tresc, numerOpis, powt, wywolanie, jednorazowa, doPost);
}

void TLPost::WypowiedzPostR(int32_t n, const std::string& lacze, const std::string& tresc,
                            const std::string& numerOpis, const std::string& powtorzenie, bool pelnaPowt,
                            bool wywolanie, bool jednorazowa, const std::string& doPost) {
    // The range is checked before the index is cast to an unsigned type; an index outside it says
    // nothing.
    if (n < 0 || n >= LiczbaPostR() || FMLTR == nullptr) return;
    const TLPPostR& s = FPostyR[static_cast<size_t>(n)];
    WypowiedzPost(lacze.empty() ? s.tfpc : lacze, s.skrotNZS, s.nazwaNZS, s.Post->NazwiskoDyzurnego(), tresc,
                  numerOpis, powtorzenie, pelnaPowt, wywolanie, jednorazowa, doPost);
}

void TLPost::WypowiedzPostD(int32_t n, const std::string& lacze, const std::string& tresc,
                            const std::string& numerOpis, const std::string& powtorzenie, bool pelnaPowt,
                            bool wywolanie, bool jednorazowa, const std::string& doPost) {
    if (n < 0 || n >= LiczbaPostD() || FMLTR == nullptr) return;
    const TLPPostD& d = FPostyD[static_cast<size_t>(n)];
    // The line is chosen in order: the caller's, then the post's tfpc, then its tfsn.
    const std::string l = !lacze.empty() ? lacze : (!d.tfpc.empty() ? d.tfpc : d.tfsn);
    WypowiedzPost(l, d.Nazwa2, d.Nazwa, d.Post->NazwiskoDyzurnego(), tresc, numerOpis, powtorzenie, pelnaPowt,
                  wywolanie, jednorazowa, doPost);
}

bool TLPost::PotwierdzTelefonogram(const std::string& tresc, bool wymus) {
    // True without asking when there is no FMLTR, even if wymus is set, or when neither the option
    // nor wymus demands a question.
    if (FMLTR == nullptr || !(FMLTR->UPotwTresc || wymus)) return true;
    static const std::string kPodpis = "Potwierdzenie poprawności telefonogramu";
    // A handler set in Pytania answers in place of the message box.
    if (Pytania.Potwierdz) return Pytania.Potwierdz(kPodpis, tresc);
    return ConfirmBox(kPodpis, tresc, 33);
}

// The flag odwrotnie is both input and output: it is only ever raised here, so the caller's
// starting value counts. With pairs "1,2", ends "A;B", track "2" and the flag false, the result is
// from B to A, with "1" as the other track. If no ends match, both stations keep their old values.
void TLPost::KonceOdcinka(const std::string& tor, const std::string& konce, const std::string& pary, bool& odwrotnie,
                          std::string& odStacji, std::string& doStacji, std::string& drugiTor) {
    const TOUArrayOfString k = SplitStr(konce, ";", true);
    const TOUArrayOfString p = SplitStr(pary, ",", true);
    drugiTor.clear();
    // A list with an odd number of tracks is ignored as a whole.
    if (!p.empty() && p.size() % 2 == 0) {
        for (size_t i = 0; i + 1 < p.size(); i += 2) {
            if (SameTextPL(tor, p[i])) {
                drugiTor = p[i + 1];
            } else if (SameTextPL(tor, p[i + 1])) {
                odwrotnie = true;
                drugiTor = p[i];
            }
        }
    }
    // Exactly two items are the ends for any track.
    if (k.size() == 2) {
        odStacji = odwrotnie ? k[1] : k[0];
        doStacji = odwrotnie ? k[0] : k[1];
        return;
    }
    // Otherwise the items come in threes: tracks, from, to. "1,3;A;B;2;C;D" gives C and D for
    // track 2. An incomplete last group is passed over, and a later match overrides an earlier
    // one.
    for (size_t i = 0; i + 2 < k.size(); i += 3) {
        // The added commas make whole track names match, so "1" is not found in "11".
        if (PosTextPL("," + tor + ",", "," + k[i] + ",") == 0) continue;
        odStacji = odwrotnie ? k[i + 2] : k[i + 1];
        doStacji = odwrotnie ? k[i + 1] : k[i + 2];
    }
}
