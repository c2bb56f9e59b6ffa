// The post configuration: the keyword lines of FPostId + ".kfp" in the post
// archive. No line is an error: unknown keywords and unknown variants are
// skipped, missing fields take their defaults.

#include <string>

#include "core/globals.h"
#include "core/resources.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "crossings/ssp.h"
#include "shell/main_window.h"

namespace {

// Works on its own copy and folds only A to Z, so other bytes, such as those of Polish letters,
// come back unchanged.
std::string MaleAscii(std::string Tekst) {
    for (char& c : Tekst) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return Tekst;
}

// Letter case is ignored here, so "EAB7" and "eab7" both pass, unlike the radio models below,
// which must match exactly.
bool ZnanyTypPKatA(const std::string& Typ) {
    const std::string t = MaleAscii(Typ);
    return t == "def" || t == "rhr" || t == "up1" || t == "eab7";
}

bool ZnanyModelRadia(const std::string& Model) {
    return Model == "RADMORa" || Model == "RADMORb" || Model == "KOLIBER";
}

}  // namespace

// When the text cannot be loaded the parse does not run at all, so the settings held from before,
// window placements included, stay as they were.
void TOknoGlowne::WczytajKonfiguracjePosterunku() {
    TOUArrayOfString linie;
    if (!LoadResourceText(FKatalog + "post", FPostId + ".ors", FPostId + ".kfp", false, 0, linie)) return;
    CzytajKonfiguracjePosterunku(linie);
}

void TOknoGlowne::CzytajKonfiguracjePosterunku(const TOUArrayOfString& Linie) {
    // The placements and the embeddings are replaced by each parse. The other lists are appended
    // to and keep what they held before the call.
    FOkna.clear();
    FOsadzenia.clear();
    int32_t rok = 0;
    int32_t miesiac = 0;
    int32_t dzien = 0;
    DecodeDate(GSimDay, rok, miesiac, dzien);

    // Lines between an "aktualne" line whose years exclude the simulation
    // date and the next one that includes it are skipped.
    bool wazne = true;
    TORVATextFileLineReader r;
    // The branches below read fields without checking the count first, so a short line must give
    // empty or default values instead of an exception.
    r.RaiseOutOfRangeException = false;
    for (const std::string& linia : Linie) {
        r.SplitLine(linia);
        if (r.Count() < 1) continue;
        const std::string slowo = MaleAscii(r.Str(0));
        const int32_t n = r.Count();
        if (slowo == "aktualne") {
            if (n < 2 || r.Str(1) == "*") {
                wazne = true;
            } else {
                const TOUArrayOfString lata = SplitStr(r.Str(1), "-", true);
                // Both years are inclusive: "2004-2008" admits 2006 and 2008 but not 2009. A value
                // without a hyphen gives one part and leaves the previous state in force.
                if (lata.size() >= 2) wazne = StrToIntDef(lata[0], 0) <= rok && rok <= StrToIntDef(lata[1], 10000);
            }
            continue;
        }
        // Tested after "aktualne" has been handled; the other way round, an excluded stretch could
        // not be ended by a later "aktualne" line.
        if (!wazne) continue;

        if (slowo == "nazwa") {
            FPostOpis = r.Str(1);
        } else if (slowo == "post") {
            FPostOpis = r.Str(1);
            // The options from field 2 on are name and value pairs in any order; when a name is
            // repeated, the last one wins.
            for (int32_t i = 2; i < n; ++i) {
                const std::string nazwa = LowerCasePL(r.Name(i));
                const std::string wartosc = r.Value(i);
                if (nazwa == "nazwad") {
                    FNazwaD = wartosc;
                } else if (nazwa == "nazwam") {
                    FNazwaM = wartosc;
                } else if (nazwa == "wskw5") {
                    FWskW5 = wartosc != "0";
                } else if (nazwa == "odrzut") {
                    FOdrzut = wartosc != "0";
                } else if (nazwa == "postswdr") {
                    FPostySWDR = SplitStr(wartosc, ",", true);
                } else if (nazwa == "wrj" && wartosc == "0") {
                    // These two options can only switch a window off; a value other than "0"
                    // changes nothing.
                    AutoOknoWRJ = false;
                } else if (nazwa == "swdr" && wartosc == "0") {
                    AutoOknoSWDR = false;
                }
            }
        } else if (slowo == "postr" || slowo == "postrtor" || slowo == "postd" || slowo == "postdtor" ||
                   slowo == "postdprzej") {
            FWpisyPost.push_back(linia);
            if (slowo == "postdprzej") {
                // Field 2 is what gets listed, so the search for the option starts at field 3.
                for (int32_t i = 3; i < n; ++i) {
                    if (LowerCasePL(r.Name(i)) == "oust" && r.Value(i) == "1") FPrzejazdyOust.push_back(r.Str(2));
                }
            }
        } else if (slowo == "przyslij" || slowo == "uruchom") {
            FWpisyUruchom.push_back(linia);
        } else if (slowo == "aliasy") {
            for (const std::string& a : SplitStr(r.Str(1), ";", true)) FAliasy.push_back(a);
        } else if (slowo == "punktzbl") {
            FWpisyPunktZbl.push_back(linia);
        } else if (slowo == "widok") {
            FObszaryWidoku.push_back({r.Str(1), r.Float(2, 0), r.Float(3, 0), static_cast<float>(r.Float(4, 5))});
        } else if (slowo == "ssp") {
            // Leaves before both lists are touched, so a line with an unknown variant adds neither
            // a device nor a crossing.
            if (KodWariantuSSP(r.Str(2)) < 0) continue;
            FWpisyUrzadzen.push_back(linia);
            if (r.Bool(18)) FPrzejazdyOust.push_back(r.Str(1));
        } else if (slowo == "uzkerp" || slowo == "uzkerp6" || slowo == "uzkrasp") {
            FWpisyUrzadzen.push_back(linia);
        } else if (slowo == "pkata") {
            if (ZnanyTypPKatA(r.Str(2))) FWpisyUrzadzen.push_back(linia);
        } else if (slowo == "rtel") {
            if (ZnanyModelRadia(r.Str(2))) FWpisyUrzadzen.push_back(linia);
        } else if (slowo == "obszlad") {
            TObszarLadunkowy o;
            const TOUArrayOfString liczby = SplitStr(r.Str(1), ",", true);
            // Takes the numbers in pairs and drops an odd one at the end: "10,20,30,40,50" gives
            // the points (10, 20) and (30, 40).
            for (std::size_t i = 0; i + 1 < liczby.size(); i += 2)
                o.Punkty.emplace_back(StrToFloatAny(liczby[i], 0), StrToFloatAny(liczby[i + 1], 0));
            o.Nazwa = r.Str(2);
            o.Tekst = r.Str(3);
            // The two numbers are taken together; a line that has just the first of them keeps the
            // defaults of the structure for both.
            if (n >= 6) {
                o.A = r.Int(4, 180);
                o.B = r.Int(5, 10);
            }
            FObszaryLad.push_back(std::move(o));
        } else if (slowo == "okno") {
            TUstawienieOkna o;
            o.Nazwa = r.Str(1);
            // A missing coordinate becomes -1 and is handed on as such to PolozenieOkna() when the
            // window is placed.
            o.X = r.Int(2, -1);
            o.Y = r.Int(3, -1);
            if (n >= 6) {
                o.Szer = r.Int(4, -1);
                o.Wys = r.Int(5, -1);
            }
            if (n >= 7) o.Tryb = r.Str(6);
            if (n >= 8) o.Skala = static_cast<float>(r.Float(7, 0));
            FOkna.push_back(std::move(o));
        } else if (slowo == "form") {
            // The position in this list serves as the number of the extra window in
            // UlozOknaPosterunku() and OsadzPanele(), so the order of the lines matters.
            FFormy.push_back({r.Str(1), r.Str(2)});
        } else if (slowo == "osadz") {
            TOsadzenie o;
            o.Rodzaj = r.Str(1);
            o.Okno = r.Str(2);
            o.Indeks = r.Int(3, 0);
            o.Pozycja = r.Str(4);
            if (n >= 6) o.Sasiad = r.Str(5);
            FOsadzenia.push_back(std::move(o));
        } else if (slowo == "pmpodglad") {
            TPrzyciskPM p;
            p.Podpis = r.Str(1);
            p.Grupa = r.Str(5) == "PN" ? "PN1" : r.Str(5);
            // Field 5 holds the group and is left out of the numbers, so Wartosci[3] comes from
            // field 6 and Wartosci[4] from field 7.
            const int32_t pola[5] = {2, 3, 4, 6, 7};
            for (int32_t i = 0; i < 5; ++i) p.Wartosci[i] = static_cast<float>(r.Float(pola[i], 0));
            p.Wartosci[5] = n >= 9 ? static_cast<float>(r.Float(8, 0.32)) : 0.32f;
            p.Wartosci[6] = n >= 10 ? static_cast<float>(r.Float(9, 0.32)) : 0.32f;
            FPrzyciskiPM.push_back(std::move(p));
        }
    }
}
