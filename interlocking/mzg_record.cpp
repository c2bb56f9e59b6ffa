// Route recording: the walk of mode 5 writes the found (or the present)
// route into the working route, and the recording completes it with what
// the walk cannot decide - the end signal's further protection switches,
// protection made needless by the route's own positions, contradictory
// position demands, the switch variants and the start signal's speed rules -
// then numbers its ordinals. Also the check whether a route exists.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

// Calls f on the ordinal of every element entry of a section (const or not).
template <class S, class F>
void KazdyKol(S& s, F f)
{
    // Entries of all six lists in a section share one ordinal sequence, and FMaxKol and both
    // renumbering steps reach them only through here. A list left out would keep its old ordinals
    // while the others shift past it.
    for (auto& e : s.It) f(e.Kol);
    for (auto& e : s.ZW) f(e.Kol);
    for (auto& e : s.ST) f(e.Kol);
    for (auto& e : s.Tor) f(e.Kol);
    for (auto& e : s.Sygn) f(e.Kol);
    for (auto& e : s.Mod) f(e.Kol);
}

// Closes the gaps in a section's ordinals and keeps their order; entries that share an ordinal go
// on sharing it. Take 3, 3, 7: at i = 1 the smallest larger one is 3, so 2 is subtracted and 1, 1,
// 5 remain; at i = 2 the 5 drops by 3, which gives 1, 1, 2. Ordinals below 1 are never moved.
void PrzenumerujSekcje(TMZGSekcja& s)
{
    for (int32_t i = 1; i < 1000; ++i) {
        int32_t najmniejszy = -1;
        bool jest = false;
        KazdyKol(s, [&](int32_t& k) {
            if (k == i) jest = true;
            if (k > i && (najmniejszy == -1 || k < najmniejszy)) najmniejszy = k;
        });
        if (najmniejszy == -1 || najmniejszy >= 1000) return;
        // When i is in use, the next ordinal belongs at i + 1, otherwise at i itself. With 1 and 4
        // at i = 1 the shift is 4 - 1 - 1 = 2, so the 4 becomes 2.
        const int32_t o = najmniejszy - i - (jest ? 1 : 0);
        if (o > 0)
            KazdyKol(s, [&](int32_t& k) {
                if (k > i) k -= o;
            });
    }
}

// One switch entry's place: section index (-1 the overlap) and entry index.
struct TMiejsce {
    int32_t ZW;
    int32_t Sekc;
    int32_t Nr;
};

// Two entries that demand opposite positions of the switch ZW; place 1 was collected before place
// 2. The places are list indices, so nothing may be erased from the sections while a conflict is
// still to be used.
struct TKonflikt {
    int32_t ZW;
    int32_t Sekc1, Nr1;
    int32_t Sekc2, Nr2;
};

bool KoncowyZnak(const std::string& t, char z)
{
    return !t.empty() && t.back() == z;
}

}  // namespace

// A walk ran round a loop of the schema (its guard raised): the operation
// refuses. Each operation catches it itself, so an enclosing one goes on
// with that refusal and the flags it set stay its own to clear.
void TMZG::OdrzucPetle(const char* Operacja, const std::exception& e)
{
    KasujZnaczniki();
    Log("MZG", std::string("ERR! ") + Operacja + ": " + e.what());
}

int32_t TMZG::FMaxKol(const TMZGPrzebieg& Przeb)
{
    // A route without entries gives -1, so a caller that adds one starts numbering at 0.
    int32_t m = -1;
    const auto wez = [&m](int32_t k) { m = std::max(m, k); };
    for (const TMZGSekcja& s : Przeb.Sekcje) KazdyKol(s, wez);
    KazdyKol(Przeb.DrOchr, wez);
    return m;
}

// Each section and the overlap is closed up on its own, so the same ordinal can afterwards occur
// in several sections and orders entries only within one.
void TMZG::PrzenumerujKol(TMZGPrzebieg& Przeb)
{
    for (TMZGSekcja& s : Przeb.Sekcje) PrzenumerujSekcje(s);
    PrzenumerujSekcje(Przeb.DrOchr);
}

// Lists the switches on the running path by ordinal, section after section, with the overlap last.
// Searching the list once per ordinal gives that order without sorting the section; an entry whose
// ordinal is below 1 is not listed. The ZnP2 and ZnP3 condition applies to the sections but not to
// the overlap.
void TMZG::FZWRozgalezne(TMZGTablZwrKier& Lista) const
{
    Lista.clear();
    const auto sekcja = [&](const TMZGSekcja& s, bool Do) {
        int32_t m = 0;
        for (const TMZGZWPrzeb& e : s.ZW) m = std::max(m, e.Kol);
        for (int32_t k = 1; k <= m; ++k)
            for (const TMZGZWPrzeb& e : s.ZW) {
                if (e.Kol != k || !e.Zwn || !e.Droga || !Poprawny(TabZW, e.ZW)) continue;
                const TMZGZW& z = TabZW[static_cast<size_t>(e.ZW)];
                if (z.Typ == 2 || (!Do && !(z.ZnP2 && z.ZnP3))) continue;
                Lista.push_back(TMZGZwrKier{e.ZW, e.Plus, e.Minus, Do, z.ZakazMi || z.ZakazPl});
            }
    };
    for (const TMZGSekcja& s : PrzebRob.Sekcje) sekcja(s, false);
    sekcja(PrzebRob.DrOchr, true);
}

// Semicolons part alternatives and commas the positions that must hold together: "1+,2-;3+" is met
// by 1 in plus with 2 in minus, or by 3 in plus alone. A position holds when any entry of the
// working route, protection included, demands it. An empty text is never met.
bool TMZG::FWarunekZW(const std::string& Tekst) const
{
    if (Tekst.empty()) return false;
    std::vector<std::string> polozenia;
    const auto dodaj = [&](const TMZGSekcja& s) {
        for (const TMZGZWPrzeb& e : s.ZW) polozenia.push_back(FNazwaZW(e.ZW) + (e.Plus ? "+" : "-"));
    };
    for (const TMZGSekcja& s : PrzebRob.Sekcje) dodaj(s);
    dodaj(PrzebRob.DrOchr);
    for (const std::string& alt : SplitStr(Tekst, ";", false)) {
        const TOUArrayOfString pozycje = SplitStr(alt, ",", false);
        // std::all_of is true for an empty list, so an alternative without positions would
        // otherwise count as met.
        if (pozycje.empty()) continue;
        const bool spelniona = std::all_of(pozycje.begin(), pozycje.end(), [&](const std::string& p) {
            return std::find(polozenia.begin(), polozenia.end(), p) != polozenia.end();
        });
        if (spelniona) return true;
    }
    return false;
}

// A call in table-only mode throws before the try block and so reaches the caller, whereas an
// EORVAError raised during recording ends here as a plain false.
bool TMZG::FZapiszPrzeb(int32_t Start, bool Man)
{
    if (TylkoTabPrzeb) throw EORVAError("MZG: Niedozwolone wywołanie FZapiszPrzeb");
    try {
        return FZapiszPrzebWew(Start, Man);
    } catch (const EORVAError& e) {
        OdrzucPetle("FZapiszPrzeb", e);
        return false;
    }
}

// PrzebRob.SygnK carries the outcome: it starts at -1, must be set once the walk is done for the
// completion to run, and goes back to -1 when contradictions remain. The completing steps build on
// each other's entries, so their order matters.
bool TMZG::FZapiszPrzebWew(int32_t Start, bool Man)
{
    TMZGPrzebieg& r = PrzebRob;
    r.SygnK = -1;
    if (Man) {
        VSzuk = -4;
        r.Man = true;
    } else {
        VSzuk = 0;
    }
    ModP = Start;
    LicznikKol = 1;
    // FKrokWariantu raises the number before using it, so the first variant group is 0. The
    // counter is passed by reference and runs on over all sections and passes.
    int32_t grupa = -1;
    FSciezka(Start, 2, 5, false, 0);
    ModP = -1;

    // Index -1 stands for the overlap throughout the recording, which is why loops that include it
    // start at -1.
    const auto sekcja = [&](int32_t s) -> TMZGSekcja& {
        return s < 0 ? r.DrOchr : r.Sekcje[static_cast<size_t>(s)];
    };
    const int32_t liczbaSekcji = static_cast<int32_t>(r.Sekcje.size());

    if (r.SygnK != -1) {
        // The end signal's (and its overlap element's) further protection.
        std::string tekst;
        std::string droga;
        if (!Man) {
            tekst = FWlascSygn(r.SygnK, "uzkp");
            if (r.DrOchr.Do >= 0) {
                tekst += "," + FWlascDo(r.DrOchr.Do, "uzkp");
                if (BudowaWarDo) tekst += "," + FWlascDo(r.DrOchr.Do, "uzkps");
            }
        } else {
            const std::string md = FWlascSygn(r.SygnK, "uzkpmd");
            tekst = FWlascSygn(r.SygnK, "uzkpm") + "," + md;
            droga = ReplaceAll(ReplaceAll(md, "+", ""), "-", "");
        }
        // Attributes that are empty leave stray commas behind: three empty ones joined give ",,",
        // which shrinks to "," and then to nothing, so no protection is looked for.
        tekst = ReplaceAll(tekst, ",,", ",");
        if (!tekst.empty() && tekst.front() == ',') tekst.erase(0, 1);
        if (KoncowyZnak(tekst, ',')) tekst.pop_back();
        if (!tekst.empty() && !r.Sekcje.empty()) {
            int32_t kol = FMaxKol(r) + 1;
            for (std::string p : SplitStr(tekst, ",", false)) {
                const bool plus = KoncowyZnak(p, '+');
                // A name without a sign is read as a demand for minus, because only a closing '+'
                // sets plus.
                if (plus || KoncowyZnak(p, '-')) p.pop_back();
                const int32_t z = FNrZW(p);
                if (z < 0) continue;
                TMZGSekcja& s = Man ? r.Sekcje.back() : r.DrOchr;
                // The first entry of a switch in the section wins, even when the text names the
                // other position; this also drops repeats within the text. The ordinal is drawn
                // only after this test, so skipped names leave no gap.
                if (std::any_of(s.ZW.begin(), s.ZW.end(), [z](const TMZGZWPrzeb& e) { return e.ZW == z; })) continue;
                TMZGZWPrzeb e = NowyZWPrzeb(z, kol++, plus, !plus);
                // The commas on both sides make whole names match: ",1," is not found in
                // ",11,12,", although "1" would be.
                if (Man && ("," + droga + ",").find("," + p + ",") != std::string::npos) e.Droga = true;
                else e.Ob = true;
                s.ZW.push_back(e);
            }
        }

        // Protection that the route's own positions make needless ("warzo").
        bool usunieto = false;
        for (int32_t si = -1; si < liczbaSekcji; ++si) {
            std::vector<TMZGZWPrzeb>& zw = sekcja(si).ZW;
            // FWarunekZW reads the positions of the whole working route, so this section is judged
            // completely before anything is erased from it. Removals in the overlap and in earlier
            // sections do already count for the later ones.
            std::vector<bool> usun(zw.size(), false);
            for (size_t i = 0; i < zw.size(); ++i)
                usun[i] = !zw[i].Droga && FWarunekZW(FWlascZW(zw[i].ZW, "warzo"));
            for (size_t i = zw.size(); i-- > 0;)
                if (usun[i]) {
                    zw.erase(zw.begin() + static_cast<std::ptrdiff_t>(i));
                    usunieto = true;
                }
        }
        if (usunieto) PrzenumerujKol(r);

        // Contradictory demands: protection replaced by the flank protection
        // found beyond the switch, in at most ten rounds.
        std::vector<TKonflikt> konflikty;
        bool rozwiazano = true;
        // Protection brought in by one round can contradict other entries, so the conflicts are
        // collected afresh each time. The loop ends early once a round resolves nothing, and what
        // is then left in konflikty refuses the route.
        for (int32_t cykl = 0; cykl < 10 && rozwiazano; ++cykl) {
            rozwiazano = false;
            std::vector<TMiejsce> plusy, minusy;
            konflikty.clear();
            // Each entry is compared only with those collected before it, so a contradictory pair
            // is noted once. Plus at index 2 of section 0 and minus at index 0 of the overlap give
            // the places 0, 2 and -1, 0.
            const auto zbierz = [&](int32_t si) {
                const std::vector<TMZGZWPrzeb>& zw = sekcja(si).ZW;
                for (int32_t i = 0; i < static_cast<int32_t>(zw.size()); ++i) {
                    const TMZGZWPrzeb& e = zw[static_cast<size_t>(i)];
                    if (e.Plus) {
                        plusy.push_back({e.ZW, si, i});
                        for (const TMiejsce& m : minusy)
                            if (m.ZW == e.ZW) konflikty.push_back({e.ZW, m.Sekc, m.Nr, si, i});
                    }
                    if (e.Minus) {
                        minusy.push_back({e.ZW, si, i});
                        for (const TMiejsce& m : plusy)
                            if (m.ZW == e.ZW) konflikty.push_back({e.ZW, m.Sekc, m.Nr, si, i});
                    }
                }
            };
            for (int32_t si = 0; si < liczbaSekcji; ++si) zbierz(si);
            zbierz(-1);
            // Entries are only marked during the round, because the conflicts still to come refer
            // to them by index. Row si + 1 belongs to section si, so row 0 is the overlap.
            std::vector<std::vector<bool>> usun(static_cast<size_t>(liczbaSekcji) + 1);
            for (int32_t si = -1; si < liczbaSekcji; ++si)
                usun[static_cast<size_t>(si + 1)].assign(sekcja(si).ZW.size(), false);
            // A resolved conflict is overwritten by the last one and the list shortened. Going
            // downwards, that last one has already been handled, so none is skipped.
            for (size_t k = konflikty.size(); k-- > 0;) {
                const TKonflikt c = konflikty[k];
                const TMZGZWPrzeb a = sekcja(c.Sekc1).ZW[static_cast<size_t>(c.Nr1)];
                const TMZGZWPrzeb b = sekcja(c.Sekc2).ZW[static_cast<size_t>(c.Nr2)];
                // One side must be an Ob entry and the other Ob or Du. Any other contradiction,
                // such as one with a plain path entry, stays in the list and leads to refusal.
                const bool rodzaj = (a.Ob && b.Ob) || (a.Du && b.Ob) || (a.Ob && b.Du);
                if (!rodzaj || a.Plus == b.Plus) continue;
                const int32_t kol = FNastKol();
                KasujZb();
                // The flank walk collects no overlap element: the sections
                // must not take over the one the overlap walk reached.
                const int32_t doZnal = NrDoZnal;
                NrDoZnal = -1;
                if (FOchrBoczna(FModulZW(c.ZW), 1, true, false, false)) {
                    if (!a.Du && !a.Ukr) usun[static_cast<size_t>(c.Sekc1 + 1)][static_cast<size_t>(c.Nr1)] = true;
                    if (!b.Du && !b.Ukr) usun[static_cast<size_t>(c.Sekc2 + 1)][static_cast<size_t>(c.Nr2)] = true;
                    const int32_t obw = FItZW(c.ZW);
                    if (obw >= 0 && !(Man && !OBMan) && OBKnIt &&
                        std::none_of(ZbIt.begin(), ZbIt.end(), [obw](const TMZGItPrzeb& e) { return e.It == obw; })) {
                        TMZGItPrzeb e = NowyItPrzeb(obw, kol);
                        e.Ob = true;
                        ZbIt.push_back(e);
                    }
                    // Both sections receive the same collected protection, so the collection is
                    // cleared only after the second transfer. The -1 stands where FKrokWariantu
                    // passes a variant's group number.
                    PrzeniesZb(sekcja(c.Sekc1), -1);
                    if (c.Sekc2 != c.Sekc1) PrzeniesZb(sekcja(c.Sekc2), -1);
                    rozwiazano = true;
                    konflikty[k] = konflikty.back();
                    konflikty.pop_back();
                }
                NrDoZnal = doZnal;
                KasujZb();
            }
            for (int32_t si = -1; si < liczbaSekcji; ++si) {
                std::vector<TMZGZWPrzeb>& zw = sekcja(si).ZW;
                const std::vector<bool>& u = usun[static_cast<size_t>(si + 1)];
                // The marks have the length the list had before the round, so entries that joined
                // at its end are not judged. Erasing from the back keeps the lower indices valid.
                for (size_t i = u.size(); i-- > 0;)
                    if (u[i]) zw.erase(zw.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        if (!konflikty.empty()) {
            r.SygnK = -1;
            for (const TKonflikt& c : konflikty) Log("MZG", "FZapiszPrzeb: Sprzeczne żądania ZW: " + FNazwaZW(c.ZW));
        }

        // A switch on the running path needs no protection entry of a section.
        TOUArrayOfInteger naDrodze;
        // This has to follow the contradiction check: dropped earlier, a protection demand
        // opposite to the running position would disappear instead of refusing the route. Overlap
        // entries neither count as path here nor get removed.
        for (const TMZGSekcja& s : r.Sekcje)
            for (const TMZGZWPrzeb& e : s.ZW)
                if (e.Droga) naDrodze.push_back(e.ZW);
        for (TMZGSekcja& s : r.Sekcje)
            std::erase_if(s.ZW, [&](const TMZGZWPrzeb& e) {
                return (e.Ob || e.Du) && IndexOfInt(naDrodze, e.ZW, true) >= 0;
            });

        // Switch variants, until a pass adds no switch.
        TOUArrayOfInteger przetworzone;
        bool dalej = true;
        while (dalej) {
            dalej = false;
            for (int32_t si = 0; si < liczbaSekcji; ++si)
                if (FKrokWariantu(sekcja(si), przetworzone, grupa)) dalej = true;
            if (FKrokWariantu(r.DrOchr, przetworzone, grupa)) dalej = true;
        }

        // The start signal's speed rules.
        if (r.V != -4) {
            // The text is read as pairs of condition and new speed, and the first pair that fits
            // decides. With "vm,40,100,60" and V = 100 the first pair wants -2 and fails, the
            // second fits and V becomes 60. A last item without a partner is ignored.
            const TOUArrayOfString pozycje = SplitStr(ReplaceAll(FWlascSygn(r.SygnP, "wymzv"), ";", ","), ",", false);
            for (size_t i = 0; i + 1 < pozycje.size(); i += 2) {
                const std::string& war = pozycje[i];
                int32_t v = 0;
                bool pasuje;
                if (LowerCasePL(war) == "vm") pasuje = r.V == -2;
                else if (TryStrToInt(war, v)) pasuje = v == r.V;
                else pasuje = war == FNazwaPrzeb(r, false);
                if (!pasuje) continue;
                const std::string& pred = pozycje[i + 1];
                if (LowerCasePL(pred) == "vm") r.V = -2;
                else if (TryStrToInt(pred, v)) r.V = v;
                break;
            }
        }
    }
    if (r.SygnK == -1) {
        const int32_t s = FNrWTypie(Start);
        if (FTypModulu(Start) != MZGTypSygn || !Poprawny(TabSygn, s) || !TabSygn[static_cast<size_t>(s)].Stan.UtwP)
            Log("MZG", "FZapiszPrzeb " + FNazwaModulu(Start) + ": Odrzucono");
    }
    LicznikKol = 0;
    if (r.SygnK != -1) PrzenumerujKol(r);
    return r.SygnK != -1;
}

// One pass of the switch variants over a section (or the overlap): every
// protection switch not handled yet whose attributes name a variant gets its
// group number, and what the variant names joins the section with it. True
// when any entry of the pass added switches, so that their own variants are
// looked at in the next pass.
bool TMZG::FKrokWariantu(TMZGSekcja& s, TOUArrayOfInteger& Przetworzone, int32_t& Grupa)
{
    const bool man = PrzebRob.V == -4 || PrzebRob.Man;
    bool wynik = false;
    // The count is fixed beforehand, since PrzeniesZb can lengthen the list inside the loop; added
    // entries wait for the next pass. For the same reason e is a copy, and Gwobz is written
    // through the index.
    const size_t n = s.ZW.size();
    for (size_t i = 0; i < n; ++i) {
        const TMZGZWPrzeb e = s.ZW[i];
        if ((!e.Ob && !e.Ukr) || ContainsInt(Przetworzone, e.ZW)) continue;
        const int32_t z = e.ZW;
        std::string tekst;
        // The first text found wins, from the most specific attribute to the most general. For a
        // plus entry outside manual mode the order is "zwwarppoc", "zwwarpoc", "zwwarp", "zwwar".
        const auto szukaj = [&](const char* Podst) {
            const std::string p = Podst;
            if (tekst.empty() && e.Plus) tekst = FWlascZW(z, "zwwarp" + p);
            if (tekst.empty() && e.Minus) tekst = FWlascZW(z, "zwwarm" + p);
            if (tekst.empty()) tekst = FWlascZW(z, "zwwar" + p);
        };
        szukaj(man ? "man" : "poc");
        szukaj("");
        if (!tekst.empty() && FWarunekZW(FWlascZW(z, "ozwwar"))) tekst.clear();
        // Such a switch is not entered in Przetworzone, so a later pass asks again, by then
        // against the positions added meanwhile.
        if (tekst.empty()) continue;
        ++Grupa;
        s.ZW[i].Gwobz = Grupa;
        KasujZb();
        const int32_t wlasny = FItZW(z);
        if (LowerCasePL(tekst) == "auto") {
            if (wlasny >= 0) {
                TMZGItPrzeb c = NowyItPrzeb(wlasny, FNastKol());
                (e.Ukr ? c.Ukr : c.Ob) = true;
                ZbIt.push_back(c);
            }
            const int32_t doZnal = NrDoZnal;
            NrDoZnal = -1;
            FOchrBoczna(FModulZW(z), 1, false, false, false);
            NrDoZnal = doZnal;
        } else {
            if (LowerCasePL(tekst) == "iz") tekst = FNazwaIt(wlasny);
            for (std::string p : SplitStr(tekst, ",", false)) {
                // A signed name is taken as a switch only. Unsigned names are tried as a circuit
                // first and then as a signal, so a circuit wins when both bear the name; names
                // that match nothing are dropped.
                if (KoncowyZnak(p, '+') || KoncowyZnak(p, '-')) {
                    const bool plus = KoncowyZnak(p, '+');
                    const int32_t zz = FNrZW(p.substr(0, p.size() - 1));
                    if (zz >= 0) ZbZW.push_back(NowyZWPrzeb(zz, FNastKol(), plus, !plus));
                    continue;
                }
                const int32_t c = FNrIt(p);
                if (c >= 0) {
                    TMZGItPrzeb ie = NowyItPrzeb(c, FNastKol());
                    (c == wlasny && e.Ukr ? ie.Ukr : ie.Ob) = true;
                    ZbIt.push_back(ie);
                    continue;
                }
                const int32_t g = FNrSygn(p);
                if (g >= 0) ZbSygn.push_back(NowySygnPrzeb(g, FNastKol()));
            }
        }
        if (ZbZW.empty() && ZbIt.empty() && ZbSygn.empty()) {
            Log("MZG", "ERR! FZapiszPrzeb: nie znaleziono elem. za zwr. war.");
        } else {
            // Only added switches call for another pass, because circuits and signals have no
            // variants of their own.
            if (!ZbZW.empty()) wynik = true;
            const int32_t doZnal = NrDoZnal;
            NrDoZnal = -1;
            PrzeniesZb(s, Grupa);
            NrDoZnal = doZnal;
        }
        KasujZb();
        Przetworzone.push_back(z);
    }
    return wynik;
}

bool TMZG::FSprawdzPrzeb(int32_t Start, int32_t Koniec, bool Zwolnij, bool SprSt, bool Man, int32_t Do,
                         const TOUArrayOfInteger& Przez)
{
    PrzeliczJesliZmiana();
    if (TylkoTabPrzeb) {
        TOUArrayOfInteger indeksy;
        FSzukajWTab(Start, Koniec, Przez, {}, {}, Do, Man, SprSt, Zwolnij, indeksy);
        if (indeksy.empty()) return false;
        if (!SprSt) return true;
        TMZGPrzebieg kopia;
        // FPrzebWar gets a copy, so the check cannot alter the table. Only the first route found
        // is tested against the state.
        KopiujPrzeb(TabPrzeb[static_cast<size_t>(indeksy.front())], kopia);
        return FPrzebWar(kopia, false, false, true, Zwolnij);
    }
    try {
        KasujZnaczniki();
        SprStan = SprSt;
        ZajDozw = Zwolnij;
        const bool wynik = FWyznaczPrzeb(Start, Koniec, Przez, {}, {}, Do, Man);
        KasujZnaczniki();
        return wynik;
    } catch (const EORVAError& e) {
        OdrzucPetle("FSprawdzPrzeb", e);
        return false;
    }
}
