// The workstations' device archives built from data/app: signatures, check
// values and members; every symbol template loads under each of its names
// with the parts its users look up; the demo diagram gets a template on
// every element with the EB3 set; the C900 function-key bar loads.

#include "desks/diagram/pkw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "tests/desks/diagram/pkw_wspolne.h"

namespace pkw_zestawy_test {

// One name a member is loaded under. SkalaY and PrzesY go to SzSymbWczytaj as its vertical factor
// and shift, so -1 mirrors the drawing top to bottom; the horizontal pair is fixed at 1 and 0 by
// the tests.
struct TNazwa {
    const char* Szablon;
    float SkalaY;
    int32_t PrzesY;
};

// An archive member and its template names. Two names mean two separate templates from the same
// text: ebi_blin.sym gives "blin" with factor 1 and "blinv" with factor -1.
struct TCzlonek {
    const char* Plik;
    std::vector<TNazwa> Nazwy;
};

// Sygnatura is the required beginning of the archive's signature, not the whole of it. Its slash
// matters: a bare "EB3" would also match a signature that starts with "EB300/".
struct TZestaw {
    const char* Archiwum;
    const char* Sygnatura;
    std::vector<TCzlonek> Czlonki;
};

// The members and template names of each set, with the factors and shifts
// the symbol-set loaders use.
const std::vector<TZestaw>& Zestawy()
{
    // Built on the first call and kept, so the returned reference stays valid. The EB3 set must
    // stay first, because the demo diagram test takes it as Zestawy()[0].
    static const std::vector<TZestaw> z = {
        {"eb3.ors",
         "EB3/",
         {{"ebi_sem.sym", {{"sem", 1, 0}}},
          {"ebi_semm.sym", {{"semm", 1, 0}}},
          {"ebi_tm.sym", {{"tm", 1, 0}}},
          {"ebi_koniec.sym", {{"koniec", 1, 0}}},
          {"ebi_powt.sym", {{"powt", 1, 0}}},
          {"ebi_wkp.sym", {{"wkp", 1, 0}, {"wkpl", 1, 1}}},
          {"ebi_wkl.sym", {{"wkl", 1, 0}, {"wkll", 1, 1}}},
          {"ebi_ko.sym", {{"ko", 1, 0}}},
          {"ebi_kob.sym", {{"kob", 1, 0}}},
          {"ebi_blin.sym", {{"blin", 1, 0}, {"blinv", -1, 0}}},
          {"ebi_przej.sym", {{"przej", 1, 0}, {"przejv", -1, 0}}},
          {"ebi_sam.sym", {{"sam", 1, 0}}},
          {"ebi_pip2.sym", {{"pip2", 1, 0}}},
          {"ebi_pip5.sym", {{"pip5", 1, 0}}}}},
        {"eb300.ors",
         "EB300/",
         {{"ebi300_sem.sym", {{"sem", 1, 0}}},
          {"ebi300_semm.sym", {{"semm", 1, 0}}},
          {"ebi300_semc.sym", {{"semc", 1, 0}}},
          {"ebi300_semz.sym", {{"semz", 1, 0}}},
          {"ebi300_tm.sym", {{"tm", 1, 0}}},
          {"ebi300_to.sym", {{"to", 1, 0}}},
          {"ebi300_koniec.sym", {{"koniec", 1, 0}}},
          {"ebi300_koniecm.sym", {{"koniecm", 1, 0}, {"koniecmv", -1, 0}}},
          {"ebi300_powt.sym", {{"powt", 1, 0}}},
          {"ebi300_wkp.sym", {{"wkp", 1, 0}, {"wkpl", 1, 1}}},
          {"ebi300_wkl.sym", {{"wkl", 1, 0}, {"wkll", 1, 1}}},
          {"ebi300_ko.sym", {{"ko", 1, 0}}},
          {"ebi300_blin.sym", {{"blin", 1, 0}, {"blinv", -1, 0}}},
          {"ebi300_przej.sym", {{"przej", 1, 0}, {"przejv", -1, 0}}},
          {"ebi300_nast.sym", {{"nast", 1, 0}}},
          {"ebi300_kontr.sym", {{"kontr", 1, 0}}},
          {"ebi300_zasil.sym", {{"zasil", 1, 0}}},
          {"ebi300_sam.sym", {{"sam", 1, 0}}},
          {"ebi300_pip4.sym", {{"pip4", 1, 0}}}}},
        {"c900.ors",
         "C900/",
         {{"c900_sem.sym", {{"sem", 1, 0}, {"semv", -1, 0}}},
          {"c900_semm.sym", {{"semm", 1, 0}, {"semmv", -1, 0}}},
          {"c900_tm.sym", {{"tm", 1, 0}}},
          {"c900_koniec.sym", {{"koniec", 1, 0}}},
          {"c900_powt.sym", {{"powt", 1, 0}}},
          {"c900_wkp.sym", {{"wkp", 1, 0}, {"wkl", -1, 0}}},
          {"c900_wkpdl.sym", {{"wkpdl", 1, 0}, {"wkpdp", -1, 0}}},
          {"c900_ko.sym", {{"ko", 1, 0}}},
          {"c900_blin.sym", {{"blin", 1, 0}, {"blinv", -1, 0}}},
          {"c900_przej.sym", {{"przej", 1, 0}}},
          {"c900_klucz.sym", {{"klucz", 1, 0}}},
          {"c900_btn.sym", {{"btn", 1, 0}}},
          {"c900_koniecm.sym", {{"koniecml", 1, -18}, {"koniecmp", 1, 18}}},
          {"c900_koniecp.sym", {{"koniecpl", 1, -18}, {"koniecpp", 1, 18}}},
          {"c900_losi.sym", {{"losi", 1, 0}}},
          {"c900_nast.sym", {{"nast", 1, 0}}},
          {"c900_nzel.sym", {{"nzel", 1, 0}}},
          {"c900_sam.sym", {{"sam", 1, 0}}},
          {"c900_strzmon.sym", {{"strzmon", 1, 0}}}}},
    };
    return z;
}

std::string Folder()
{
    return std::string(ORVA_BUILD_DATA) + "/app";
}

TOUArrayOfString Czlonek(const std::string& Archiwum, const std::string& Plik)
{
    TOUArrayOfString l;
    // EXPECT, since the fatal ASSERT macros cannot be used in a function that returns a value.
    // After a failed load the caller goes on with whatever the list holds.
    EXPECT_TRUE(LoadResourceText(Folder(), Archiwum, Plik, false, 2, l)) << Archiwum << " " << Plik;
    return l;
}

// The polyline parts a template must have for its users, by name.
std::vector<std::string> WymaganeLinie(const std::string& Szablon, bool C900)
{
    // The signals' background part has another name in the C900 set. The points templates below
    // use "tlo" in either case.
    const std::string Tlo = C900 ? "tlo" : "tlosem";
    if (Szablon == "sem" || Szablon == "semv" || Szablon == "semc")
        return {Tlo, "syg", "sygsr", "sygzmk"};
    if (Szablon == "semm" || Szablon == "semmv" || Szablon == "semz")
        return {Tlo, "syg", "sygsr", "sygzmk", "sygm"};
    // rfind with position 0 is a "starts with" test, so the one condition covers "koniec",
    // "koniecm", "koniecmv", "koniecml", "koniecpp" and the like.
    if (Szablon.rfind("koniec", 0) == 0 || Szablon == "tm" || Szablon == "to" || Szablon == "powt")
        return {"syg"};
    // Covers "wkp", "wkl", their doubled-letter forms and the C900 "wkpdl" and "wkpdp". The vector
    // type is written out because a bare braced list cannot be an operand of the conditional
    // operator.
    if (Szablon.rfind("wk", 0) == 0)
        return C900 ? std::vector<std::string>{"tor", "zmk", "otw", "tlo", "kwbk"}
                    : std::vector<std::string>{"tor", "zmk", "otw", "tlo"};
    if (Szablon == "blin" || Szablon == "blinv")
        return {"stodj", "stprz", "prodj", "prprz", "prsr", "szodj", "szprz", "skp", "np", "no", "tlo"};
    if (Szablon.rfind("przej", 0) == 0)
        return {"koniec"};
    if (Szablon == "zasil")
        return {"siec1", "siec2", "szr", "zas24v", "upsk1", "upsk2", "upsr", "upsp1", "upsp2", "upss", "upsf1",
                "upsf2"};
    // No required parts, as for "ko", "nast" or "sam": the caller's loop over the names then does
    // nothing and the template's other checks still apply.
    return {};
}

TEST(PKWZestawy, ArchiwaICzlonki)
{
    for (const TZestaw& z : Zestawy()) {
        SCOPED_TRACE(z.Archiwum);
        const std::string Plik = Folder() + "/" + z.Archiwum;
        EXPECT_TRUE(OUORSValidSigFrom(Plik));
        const std::string Sygn = OUORSReadSigFrom(Plik);
        // rfind gives 0 when the signature begins with the prefix and npos otherwise, so a prefix
        // found further on does not count.
        EXPECT_EQ(Sygn.rfind(z.Sygnatura, 0), 0u) << Sygn;
        TOUArrayOfString Lista;
        // A list that cannot be read ends the whole test, so the sets after it are not checked in
        // that run.
        ASSERT_TRUE(OUORSGetFileListFrom(Plik, Lista));
        for (const TCzlonek& c : z.Czlonki) {
            // The check goes one way: each listed member must be in the archive, but extra members
            // do not fail. The C900 archive needs this, as it also holds c900fn.spw.
            EXPECT_TRUE(std::any_of(Lista.begin(), Lista.end(),
                                    [&c](const std::string& n) { return SameTextPL(n, c.Plik); }))
                << c.Plik;
        }
    }
    // This member is a diagram, read by WczytajPlik in the last test. It is left out of the member
    // table because the next test loads each entry there as a symbol template.
    EXPECT_TRUE(OUORSHasFileFrom(Folder() + "/c900.ors", "c900fn.spw", false));
    // The EB3 check would refuse the EB300 archive.
    EXPECT_NE(OUORSReadSigFrom(Folder() + "/eb300.ors").rfind("EB3/", 0), 0u);
}

TEST(PKWZestawy, SzablonyICzesci)
{
    for (const TZestaw& z : Zestawy()) {
        const bool C900 = std::string(z.Archiwum) == "c900.ors";
        // A new diagram for each set: the sets share names such as "sem" and "tm", and a lookup
        // must not find a template left by the previous set.
        TPKW d;
        for (const TCzlonek& c : z.Czlonki) {
            for (const TNazwa& n : c.Nazwy) {
                SCOPED_TRACE(testing::Message() << z.Archiwum << " " << c.Plik << " " << n.Szablon);
                // Read again for each name, so the second variant does not depend on what the
                // first load did to the list.
                TOUArrayOfString l = Czlonek(z.Archiwum, c.Plik);
                ASSERT_NO_THROW(d.SzSymbWczytaj(n.Szablon, l, 1, n.SkalaY, 0, n.PrzesY));
                const int32_t i = d.SzSymbZnajdz(n.Szablon);
                // Fatal, because the index is used right below: -1 cast to size_t would point far
                // outside the list.
                ASSERT_GE(i, 0);
                const TPKWSzablonSymb& s = d.Szablony()[static_cast<size_t>(i)];
                EXPECT_FALSE(s.PLinie.empty() && s.Kola.empty() && s.Opisy.empty());
                for (const std::string& p : WymaganeLinie(n.Szablon, C900))
                    EXPECT_GE(d.SzSymbZnajdzPLinie(i, p), 0) << p;
                const std::string t = n.Szablon;
                if (t == "sam") {
                    EXPECT_EQ(s.PLinie.size(), 1u);
                }
                if (t == "pip2" || t == "pip4" || t == "pip5") {
                    EXPECT_EQ(s.PLinie.size(), 1u);
                    // The digit in the name is the expected number of descriptions: for "pip4",
                    // '4' - '0' gives 4.
                    EXPECT_EQ(s.Opisy.size(), static_cast<size_t>(t[3] - '0'));
                }
                if (t == "btn") {
                    EXPECT_EQ(s.PLinie.size(), 3u);
                    EXPECT_EQ(s.Opisy.size(), 1u);
                }
                if (t == "kontr") {
                    // Lower bounds here, unlike the exact counts above: more lines or circles are
                    // accepted.
                    EXPECT_GE(s.PLinie.size(), 18u);
                    EXPECT_GE(s.Kola.size(), 4u);
                }
                if (t == "zasil") {
                    // These four names must exist as descriptions too, besides the polylines of
                    // the same names required above.
                    for (const char* o : {"siec1", "siec2", "szr", "zas24v"})
                        EXPECT_TRUE(std::any_of(s.Opisy.begin(), s.Opisy.end(),
                                                [o](const TPKWElemOpis& e) { return e.Nazwa == o; }))
                            << o;
                }
                // The C900 signals, points and line blocks, mirrored variants included, must also
                // have a circle named "po".
                if (C900 && (t.rfind("sem", 0) == 0 || t.rfind("wk", 0) == 0 || t.rfind("blin", 0) == 0)) {
                    EXPECT_GE(d.SzSymbZnajdzKolo(i, "po"), 0);
                }
            }
        }
    }
}

TEST(PKWZestawy, WariantyPrzesunieteIOdbite)
{
    TPKW d;
    TOUArrayOfString a = Czlonek("eb3.ors", "ebi_wkp.sym");
    // Copied before the first load, so both variants start from the same lines.
    TOUArrayOfString b = a;
    d.SzSymbWczytaj("wkp", a, 1, 1, 0, 0);
    d.SzSymbWczytaj("wkpl", b, 1, 1, 0, 1);
    // Templates are indexed in the order of loading: 0 is "wkp", 1 "wkpl", 2 "blin" and 3 "blinv".
    // Another load put in between would break the fixed indexes here.
    const TPoint p = d.Szablony()[0].PLinie[0].Punkty[0];
    const TPoint q = d.Szablony()[1].PLinie[0].Punkty[0];
    EXPECT_EQ(q.X, p.X);
    // The shift is added to the stored points themselves: with factor 1 and shift 1 a point at Y 7
    // is kept at Y 8, while X stays.
    EXPECT_EQ(q.Y, p.Y + 1);
    TOUArrayOfString c = Czlonek("eb3.ors", "ebi_blin.sym");
    TOUArrayOfString e = c;
    d.SzSymbWczytaj("blin", c, 1, 1, 0, 0);
    d.SzSymbWczytaj("blinv", e, 1, -1, 0, 0);
    EXPECT_EQ(d.Szablony()[3].PLinie[1].Punkty[0].Y, -d.Szablony()[2].PLinie[1].Punkty[0].Y);
}

TEST(PKWZestawy, DiagramDemoZZestawemEB3)
{
    TPKW d;
    TOUArrayOfString Schemat = pkw_wspolne::PlikDanych("diagram/Jarzebin.spw");
    d.WczytajPlik(Schemat, false, 0, 0);
    d.RozpocznijZmiany();
    // Loaded under all the table's names, since the assignments below also refer to the variants
    // "wkll", "blinv" and "przejv".
    for (const TCzlonek& c : Zestawy()[0].Czlonki) {
        for (const TNazwa& n : c.Nazwy) {
            TOUArrayOfString l = Czlonek("eb3.ors", c.Plik);
            d.SzSymbWczytaj(n.Szablon, l, 1, n.SkalaY, 0, n.PrzesY);
        }
    }
    // A few of the EB3 loader's assignments (flags False, True).
    for (int32_t Stan : {0, 2}) {
        d.SzSymbPrzypisz(2, Stan, "", -1, 0, "", "", false, true, "wkll");
        d.SzSymbPrzypisz(2, Stan, "", 0, -1, "", "", false, true, "wkll");
        d.SzSymbPrzypisz(2, Stan, "", 0, 0, "", "", false, true, "wkl");
    }
    // Type 0 signals get two assignments: "semm" carries the pair "syg" and "pm", "sem" leaves
    // both empty. In this order signal A must end with "semm" and B with "sem", as checked below.
    d.SzSymbPrzypisz(3, 0, "", 0, 0, "syg", "pm", false, true, "semm");
    d.SzSymbPrzypisz(3, 0, "", 0, 0, "", "", false, true, "sem");
    for (int32_t Typ : {2, 3, 4})
        d.SzSymbPrzypisz(3, Typ, "", 0, 0, "", "", false, true, "tm");
    for (int32_t Typ : {11, 12})
        d.SzSymbPrzypisz(3, Typ, "", 0, 0, "", "", false, true, "koniec");
    d.SzSymbPrzypisz(4, -1, "", 0, 0, "", "", false, true, "blin");
    d.SzSymbPrzypisz(4, -1, "", -1, 0, "", "", false, true, "blinv");
    d.SzSymbPrzypisz(5, -1, "", 0, -1, "", "", false, true, "przejv");
    d.SzSymbPrzypisz(5, -1, "", -1, 0, "", "", false, true, "przejv");
    d.SzSymbPrzypisz(5, -1, "", 0, 0, "", "", false, true, "przej");
    d.ZakonczZmiany();
    d.PrzeliczGeometrie(false, 12);

    // An index of 0 or more means that the element has a template. EXPECT lets the loops run on,
    // so one run names each element left without one.
    for (int32_t i = 0; i < d.SygnLiczba(); ++i)
        EXPECT_GE(d.SygnNrSzSymb(i), 0) << d.SygnNazwa(i);
    for (int32_t i = 0; i < d.WkLiczba(); ++i)
        EXPECT_GE(d.WkNrSzSymb(i), 0) << d.WkNazwa(i);
    for (int32_t i = 0; i < d.BlokLiczba(); ++i)
        EXPECT_GE(d.BlokNrSzSymb(i), 0) << d.BlokNazwa(i);
    for (int32_t i = 0; i < d.PrzejLiczba(); ++i) {
        EXPECT_GE(d.PrzejNrSzSymb(i, 1), 0) << d.PrzejNazwa(i);
        EXPECT_GE(d.PrzejNrSzSymb(i, 2), 0) << d.PrzejNazwa(i);
    }
    EXPECT_EQ(d.SygnDane(d.SygnZnajdz("A")).SzSymb2, "semm");
    EXPECT_EQ(d.SygnDane(d.SygnZnajdz("B")).SzSymb2, "sem");
    EXPECT_EQ(d.BlokDane(d.BlokZnajdz("OL_JR")).SzSymb2, "blin");
    EXPECT_EQ(d.BlokDane(d.BlokZnajdz("JR_BZ")).SzSymb2, "blinv");
    EXPECT_EQ(d.PrzejDane(0).SzSymb[3], "przejv");
    // No assignment above names "sam", so this symbol's template does not come from the
    // SzSymbPrzypisz calls of this test.
    EXPECT_EQ(d.SymbolNrSzSymb(d.SymbolZnajdz("A_sam")), d.SzSymbZnajdz("sam"));
    // The default short states colour the templates' parts.
    const int32_t A = d.SygnZnajdz("A");
    d.SygnUstawStanSkr(A, TPKW::SygnStanSkrDomyslny());
    // The part's index in the template also indexes the signal's own state list, so the colour is
    // read through the template's lookup by name.
    const int32_t Syg = d.SzSymbZnajdzPLinie(d.SygnNrSzSymb(A), "syg");
    EXPECT_EQ(d.SygnStanSymb(A).PLinie[static_cast<size_t>(Syg)].Wypelnienie, (TPKWParaKolorow{0xA0A0A0, -2}));
}

TEST(PKWZestawy, PasekKlawiszyC900)
{
    TOUArrayOfString l = Czlonek("c900.ors", "c900fn.spw");
    TPKW d;
    ASSERT_NO_THROW(d.WczytajPlik(l, false, 0, 0));
    std::vector<std::string> Nazwy = {"P", "SPEC", "LKA", "PZB", "OTZ", "LOFF", "HMI"};
    for (int32_t k = 1; k <= 12; ++k) {
        Nazwy.push_back("POL" + std::to_string(k));
        Nazwy.push_back("POLD" + std::to_string(k));
    }
    // 7 single keys and 12 pairs make 31 names. The equal count together with the lookups below
    // rules out symbols outside the list.
    EXPECT_EQ(d.SymbolLiczba(), static_cast<int32_t>(Nazwy.size()));
    for (const std::string& n : Nazwy) {
        const int32_t i = d.SymbolZnajdz(n);
        ASSERT_GE(i, 0) << n;
        // The template's name is already known from the diagram file, before "btn" itself is
        // loaded further down.
        EXPECT_EQ(d.SymbolDane(i).SzSymb, "btn") << n;
    }
    for (const char* n : {"WE", "KOM", "XX", "czas", "data"})
        EXPECT_GE(d.OpisZnajdz(n), 0) << n;
    // The keys of a row fit a 1024-pixel window at the base scale 9 and do
    // not overlap.
    TOUArrayOfString b = Czlonek("c900.ors", "c900_btn.sym");
    // The template has to be loaded and the geometry computed before ProstSzablonu is read.
    d.SzSymbWczytaj("btn", b, 1, 1, 0, 0);
    d.UstawSkaleBazowa(9);
    d.PrzeliczGeometrie(false, 9);
    // Stops at 11 because each step compares a key with the next one; the last pair is POL11 and
    // POL12.
    for (int32_t k = 1; k < 12; ++k) {
        const TRect a = d.SymbolDane(d.SymbolZnajdz("POL" + std::to_string(k))).ProstSzablonu;
        const TRect c = d.SymbolDane(d.SymbolZnajdz("POL" + std::to_string(k + 1))).ProstSzablonu;
        EXPECT_LT(a.Right, c.Left) << k;
    }
    EXPECT_LE(d.SymbolDane(d.SymbolZnajdz("LKA")).ProstSzablonu.Right, 1024);
    // With the comparisons above, this also keeps POL2 to POL12 right of the window's left edge,
    // as each starts beyond the previous key's right side.
    EXPECT_GE(d.SymbolDane(d.SymbolZnajdz("POL1")).ProstSzablonu.Left, 0);
}

}  // namespace pkw_zestawy_test
