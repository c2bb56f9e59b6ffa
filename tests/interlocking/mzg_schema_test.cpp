// Reading the ".mzg" schema: header and encoding, properties, module lines
// with joins and attributes, the route table and every refusal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"

namespace mzg_schema_test {

namespace {

using mzgtest::Blad;
using mzgtest::M;
using mzgtest::Wczytaj;

// The reader adds further text after this beginning, so rows that expect it are compared by prefix
// and the others by the whole message.
const std::string kMissingField = "TORVATextFileLineReader._Read: Brak parametru";

TEST(MZGSchema, RefusalsCarryTheirMessages)
{
    // Joins are pairs of module index and end number, one pair for each end. In "join not
    // returned" end 2 of T0 names end 1 of T1, but that end names end 3 of module 0, so n2 is
    // refused. In the next row ends 1 and 3 are both unreturned and n3 is reported. A complete
    // module line has fifteen fields: kind, name, eight for joins and five for position, flags and
    // orientation.
    const struct {
        const char* Opis;
        TOUArrayOfString Linie;
        std::string Komunikat;  // whole message, or a prefix when it ends the missing-field text
    } przypadki[] = {
        {"header of another format", {"wersja mzt 2 utf8"}, "TMZG.WczytajPlik: Niepoprawny format: mzt"},
        {"unknown module kind", {M("mfoo Z1")},
         "TMZG.WczytajPlik: Błąd podczas wczytywania schematu - nieznany typ modułu: mfoo"},
        {"unknown kind is named in lower case", {M("mFOO Z1")},
         "TMZG.WczytajPlik: Błąd podczas wczytywania schematu - nieznany typ modułu: mfoo"},
        {"same name, same kind", {M("mzw Z1"), M("mzzw Z1")},
         "TMZG.WczytajPlik: Błąd podczas wczytywania schematu - powtórzona nazwa modułu: Z1"},
        {"join not returned", {M("mtor T0", {-1, -1, 1, 1}), M("mtor T1", {0, 3})},
         "TMZG.WczytajPlik: Nieprawidłowe połączenie n2 modułu T0"},
        {"the highest faulty end is named", {M("mtor T0", {1, 2, -1, -1, 1, 1}), M("mtor T1")},
         "TMZG.WczytajPlik: Nieprawidłowe połączenie n3 modułu T0"},
        {"joined module beyond the list", {M("mtor T0", {5, 1})},
         "TMZG.WczytajPlik: Nieprawidłowe połączenie n1 modułu T0"},
        {"joined module below -1, even with an unverified end", {M("mtor T0", {-1, -1, -3, 0})},
         "TMZG.WczytajPlik: Nieprawidłowe połączenie n2 modułu T0"},
        {"module line of fourteen fields", {"mtor T0 -1 -1 -1 -1 -1 -1 -1 -1 0 0 0 0"}, kMissingField},
        {"header of three fields", {"wersja mzg 2"}, kMissingField},
        {"route line of four fields", {M("msygn A"), "przebieg P1 A A"}, kMissingField},
        {"signal speed that is no number", {M("msygn A", {}, "vm=fast")}, "\"fast\" is an invalid integer"},
        {"speed step that is no number", {M("msygn A", {}, "sdh=1,x,-,1")}, "\"x\" is an invalid integer"},
        {"switch speed that is no number", {M("mzw Z1", {}, "vmi=4O")}, "\"4O\" is an invalid integer"},
        {"overlap speed that is no number", {M("mdo D1", {}, "v=60,xx")}, "\"xx\" is an invalid integer"},
        {"overlap speeds ending in a comma", {M("mdo D1", {}, "v=60,")}, "\"\" is an invalid integer"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // A new model for each row, so that modules left behind by one refused schema cannot cause
        // a repeated name or a valid join in the next.
        TMZG mzg;
        const std::string blad = Blad(mzg, p.Linie);
        if (p.Komunikat == kMissingField)
            EXPECT_EQ(blad.rfind(kMissingField, 0), 0u) << blad;
        else
            EXPECT_EQ(blad, p.Komunikat);
    }
}

TEST(MZGSchema, ReturnedJoinsAndUnverifiedEndsAreAccepted)
{
    TMZG mzg;
    // Module 0 joined at end 2 to end 1 of module 1 and back; module 2 names
    // ends that are no numbers (module 0, end 0) and end 7 of module 1:
    // neither is verified, and neither counts as joined.
    Wczytaj(mzg, {M("mtor T0", {-1, -1, 1, 1}), M("mtor T1", {0, 2}),
                  "mtor T2 x y 1 7 -1 -1 -1 -1 0 0 0 0 0"});
    ASSERT_EQ(mzg.Moduly.size(), 3u);
    // The fields "x" and "y" were read as 0, and the record keeps these raw numbers. FPolaczenie
    // nevertheless reports no join for them, so the stored pair alone does not tell whether an end
    // is joined.
    EXPECT_EQ(mzg.Moduly[2].PolModul[0], 0);
    EXPECT_EQ(mzg.Moduly[2].PolKon[0], 0);
    // Started at 9, a value no answer here can have, so the -1 results below must have been
    // written by the call.
    int32_t m = 9;
    int32_t k = 9;
    mzg.FPolaczenie(0, 2, m, k);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(k, 1);
    for (const int32_t koniec : {1, 2}) {
        mzg.FPolaczenie(2, koniec, m, k);
        EXPECT_EQ(m, -1);
        EXPECT_EQ(k, -1);
    }
}

TEST(MZGSchema, HeaderAndEncoding)
{
    {
        TMZG mzg;
        Wczytaj(mzg, {M("mtor Łąka")});
        ASSERT_EQ(mzg.FLiczbaTor(), 1);
        EXPECT_EQ(mzg.FNazwaTor(0), "Łąka");
    }
    {
        TMZG mzg;
        // The format and encoding words of the header are matched without regard to case.
        Wczytaj(mzg, {"wersja MZG 2 UTF8", M("mtor T")});
        EXPECT_EQ(mzg.FLiczbaTor(), 1);
    }
    // Lines after an "ansi" header are converted in the caller's list; the
    // header and the lines before it are not.
    TMZG mzg;
    // The bytes are Windows-1250: b3 is ł, f3 is ó and 9f is ź. The literal is split before the d
    // because a hexadecimal escape takes every hex digit that follows, and would swallow it.
    TOUArrayOfString linie = {M("mtor \xb3"), "wersja mzg 2 ANSI", M("mtor \xb3\xf3" "d\x9f")};
    // Calls the reader directly with a named list, because the conversion is written back into
    // that list and is checked there afterwards.
    mzg.WczytajPlik(linie);
    ASSERT_EQ(mzg.FLiczbaTor(), 2);
    EXPECT_EQ(mzg.FNazwaTor(0), "\xb3");
    EXPECT_EQ(mzg.FNazwaTor(1), "łódź");
    EXPECT_EQ(linie[0], M("mtor \xb3"));
    EXPECT_EQ(linie[1], "wersja mzg 2 ANSI");
    EXPECT_EQ(linie[2], M("mtor łódź"));
}

TEST(MZGSchema, ModuleLines)
{
    TMZG mzg;
    Wczytaj(mzg, {
                     "// a comment",
                     "msygn",  // one field: skipped
                     "Msygn A -1 -1 -1 -1 -1 -1 -1 -1 0 0 0 0 0",  // capital M: not a module
                     "mzSYGN S1 1 1 -1 -1 -1 -1 -1 -1 1,5 -2.25 1 2 3",
                     "mtor S1 0 1 -1 -1 -1 -1 -1 -1 4 5 0 1 6 it=I1 opis=\"tor główny\"",
                 });
    // Skipped lines take no index, so the five lines leave modules 0 and 1. The joins count the
    // same way: the signal names module 1, the track names module 0, and each is returned by the
    // other.
    ASSERT_EQ(mzg.Moduly.size(), 2u);
    const TMZGModulZal& s = mzg.Moduly[0];
    EXPECT_EQ(s.Nazwa, "S1");
    // A z after the leading m is optional and the rest of the word ignores case, so "mzSYGN" is
    // the same kind as "msygn". The leading m itself must be lower case.
    EXPECT_EQ(s.Typ, MZGTypSygn);
    EXPECT_EQ(s.NrWTypie, 0);
    EXPECT_EQ(s.PolModul[0], 1);
    EXPECT_EQ(s.PolKon[0], 1);
    // A comma is accepted as the decimal separator as well as a point.
    EXPECT_FLOAT_EQ(s.X, 1.5f);
    EXPECT_FLOAT_EQ(s.Y, -2.25f);
    EXPECT_TRUE(s.Flaga1);
    EXPECT_FALSE(s.Flaga2);  // only "1" is true
    EXPECT_EQ(s.Orient, 3);
    const TMZGModulZal& t = mzg.Moduly[1];
    EXPECT_EQ(t.Typ, MZGTypTor);
    EXPECT_TRUE(t.Flaga2);
    EXPECT_EQ(t.Orient, 6);
    // A name may repeat with another kind; "it" went into the track record,
    // the rest into the module's list.
    EXPECT_EQ(mzg.TabTor[0].It, "I1");
    // The record in the table of its kind points back to its place in the list of all modules,
    // which differs from its own index: track 0 is module 1.
    EXPECT_EQ(mzg.TabTor[0].Modul, 1);
    ASSERT_EQ(t.Wlasc.size(), 1u);
    EXPECT_EQ(t.Wlasc[0].Name, "opis");
    EXPECT_EQ(t.Wlasc[0].Value, "tor główny");
}

TEST(MZGSchema, SignalAttributes)
{
    // W19 is on unless it is written. Written without a value, empty or as 0 it goes off, while
    // any other text such as "x" leaves it on. The speeds default to -2, which "vm" in either case
    // also gives, and when an attribute is repeated the last value stands.
    const struct {
        const char* Atrybuty;
        bool W19;
        int32_t Vm;
        int32_t Vbdo;
    } przypadki[] = {
        {"", true, -2, -2},
        {"w19=0 vm=VM vbdo=vm", false, -2, -2},
        {"w19 vm=60", false, 60, -2},
        {"w19= vbdo=40", false, -2, 40},
        {"w19=x vm=60 vm=80", true, 80, -2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Atrybuty);
        TMZG mzg;
        Wczytaj(mzg, {M("msygn A", {}, p.Atrybuty)});
        ASSERT_EQ(mzg.FLiczbaSygn(), 1);
        EXPECT_EQ(mzg.TabSygn[0].W19, p.W19);
        EXPECT_EQ(mzg.TabSygn[0].Vm, p.Vm);
        EXPECT_EQ(mzg.TabSygn[0].Vbdo, p.Vbdo);
    }

    TMZG mzg;
    Wczytaj(mzg, {M("msygn A", {},
                    "p=1 m=0 sz=2 kp=1 km=1 ttosp=0 bto=1 no=1 pbz=0 kol=1 knit=1 wygit=1 w20=0 w24=1 "
                    "pip=a pipm=T/k21 ztopl=1,,2 ztomi=3:o ztodow= sdh=1,2,a,1,3,4,b,0 sdh=1,,2,a,1 "
                    "nknit=I9 Opis=x opis=y")});
    const TMZGSygn& s = mzg.TabSygn[0];
    EXPECT_TRUE(s.P);
    EXPECT_FALSE(s.M);
    // The 2 counts as true here, unlike the flags in the fixed part of the line, where nothing but
    // 1 does.
    EXPECT_TRUE(s.Sz);
    EXPECT_TRUE(s.Kp && s.Km && s.Bto && s.NO && s.Kol && s.Knit && s.WygIt && s.W24);
    EXPECT_FALSE(s.TToSp || s.Pbz || s.W20);
    EXPECT_EQ(s.Pip, "a");
    EXPECT_EQ(s.Pipm, "T/k21");
    // Empty items of a list are dropped, so "1,,2" gives two entries, and an attribute with an
    // empty value gives an empty list.
    EXPECT_EQ(s.ZToPl, (TOUArrayOfString{"1", "2"}));
    EXPECT_EQ(s.ZToMi, (TOUArrayOfString{"3:o"}));
    EXPECT_TRUE(s.ZToDow.empty());
    // "sdh" appends four items to a step; empty items do not count, a short
    // group leaves the rest of its step at the defaults.
    EXPECT_EQ(s.Sdh, (std::vector<TMZGSDH>{{1, 2, "a", true}, {3, 4, "b", false}, {1, 2, "a", true}}));
    // Other attributes stay with the module, names matched ignoring case.
    const TOUAttrArray& w = mzg.Moduly[0].Wlasc;
    // "opis=y" replaced the value of "Opis=x" but kept the first spelling and position, so three
    // written attributes leave two entries.
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].Name, "nknit");
    EXPECT_EQ(w[1].Name, "Opis");
    EXPECT_EQ(w[1].Value, "y");
}

TEST(MZGSchema, SpeedStepCutShort)
{
    TMZG mzg;
    Wczytaj(mzg, {M("msygn A", {}, "sdh=1,2,a,1,5")});
    // Five items: the first four complete one step and the fifth opens a second one, which gets
    // nothing but its first field.
    EXPECT_EQ(mzg.TabSygn[0].Sdh, (std::vector<TMZGSDH>{{1, 2, "a", true}, {5, 0, "", false}}));
}

TEST(MZGSchema, SwitchTrackSectionStAndOverlapAttributes)
{
    TMZG mzg;
    Wczytaj(mzg, {
                     M("mzw Z1", {}, "typ=wk sprz=Z2 it=I1 vpl=60 vmi=vm mpl=0 womi=0 popl=1 wzmi=1 nkdo=1"),
                     M("mzw Z2", {}, "typ=kl iobpzp=a,b iobpzm=c iobpi=I1 iobps=S iobmzp=d iobmzm=e iobmi=I2 iobms=T"),
                     M("mzw Z3", {}, "typ=zwr typ=xx iobp=q"),
                     M("mtor T1", {}, "p12=0 m21=0 wmpk=1 knzm=1 pip=1"),
                     M("msekc K1", {}, "p21=0 m12=0"),
                     M("mst X1", {}, "it=I3 ob2=0 iob3zm=Z1 iob4s=A"),
                     M("mdo D1", {}, "v=A/60,40"),
                     M("mblin B1", {}, "it1=I1"),
                 });
    const TMZGZW& z1 = mzg.TabZW[0];
    EXPECT_EQ(z1.Typ, 2);
    EXPECT_EQ(z1.Sprz, "Z2");
    EXPECT_EQ(z1.It, "I1");
    EXPECT_EQ(z1.Vpl, 60);
    EXPECT_EQ(z1.Vmi, -2);
    // Mpl, Mmi, Wopl and Womi start on and are switched off with 0, whereas Popl, Pomi, Wzmi,
    // Wzdomi, Nkdo and Kndo start off and need a 1. Only attributes that go against the default
    // change anything.
    EXPECT_FALSE(z1.Mpl);
    EXPECT_TRUE(z1.Mmi);
    EXPECT_TRUE(z1.Wopl);
    EXPECT_FALSE(z1.Womi);
    EXPECT_TRUE(z1.Popl && z1.Wzmi && z1.Nkdo);
    EXPECT_FALSE(z1.Pomi || z1.Wzdomi || z1.Kndo);
    const TMZGZW& z2 = mzg.TabZW[1];
    EXPECT_EQ(z2.Typ, 3);
    // The key spells out its target: after "iob" comes p or m for the plus or minus position, then
    // zp, zm, i or s for the list. "iobmzp" therefore fills IobMi.Zp.
    EXPECT_EQ(z2.IobPl.Zp, (TOUArrayOfString{"a", "b"}));
    EXPECT_EQ(z2.IobPl.Zm, (TOUArrayOfString{"c"}));
    EXPECT_EQ(z2.IobPl.I, (TOUArrayOfString{"I1"}));
    EXPECT_EQ(z2.IobPl.S, (TOUArrayOfString{"S"}));
    EXPECT_EQ(z2.IobMi.Zp, (TOUArrayOfString{"d"}));
    EXPECT_EQ(z2.IobMi.Zm, (TOUArrayOfString{"e"}));
    EXPECT_EQ(z2.IobMi.I, (TOUArrayOfString{"I2"}));
    EXPECT_EQ(z2.IobMi.S, (TOUArrayOfString{"T"}));
    // An unknown type value leaves the default; an unknown list key stays
    // with the module.
    EXPECT_EQ(mzg.TabZW[2].Typ, 1);
    // "iobp" names a position but no list, so it is not taken into the switch record and is found
    // among the module's attributes instead.
    EXPECT_EQ(mzg.FWlascZW(2, "iobp"), "q");
    const TMZGTor& t = mzg.TabTor[0];
    EXPECT_FALSE(t.P12);
    EXPECT_TRUE(t.P21);
    EXPECT_TRUE(t.M12);
    EXPECT_FALSE(t.M21);
    EXPECT_TRUE(t.Wmpk && t.Knzm && t.Pip);
    const TMZGGrSekc& k = mzg.TabSekc[0];
    EXPECT_TRUE(k.P12 && k.M21);
    EXPECT_FALSE(k.P21 || k.M12);
    const TMZGST& x = mzg.TabST[0];
    EXPECT_EQ(x.It, "I3");
    EXPECT_TRUE(x.Ob1 && x.Ob3 && x.Ob4);
    EXPECT_FALSE(x.Ob2);
    // The keys number the four lists from 1 and the array from 0, so "iob3zm" goes to Iob[2] and
    // "iob4s" to Iob[3].
    EXPECT_EQ(x.Iob[2].Zm, (TOUArrayOfString{"Z1"}));
    EXPECT_EQ(x.Iob[3].S, (TOUArrayOfString{"A"}));
    EXPECT_FALSE(TMZG::FIobNiepusty(x.Iob[0]));
    // Reading keeps the text as written; it is split into signals and speeds later, when roles are
    // resolved. That is why it can name a signal A that this schema does not contain.
    EXPECT_EQ(mzg.TabDo[0].V, "A/60,40");
    // A line block takes nothing into its record.
    EXPECT_EQ(mzg.FWlascBLin(0, "it1"), "I1");
}

TEST(MZGSchema, PropertiesBecomeSettingsAfterTheLastLine)
{
    TMZG mzg;
    Wczytaj(mzg, {"wlasc SekcjeIt=1 obman=0 doob= manbkn=tak nazwa=Jarzębin",
                  "wlasc sekcjeit=2 tylkotab=1 Nazwa=", M("msygn A")});
    // Values other than 0 or an empty text switch a setting on, so both "2" and "tak" do. The
    // second line overrides the first, as its key differs only in case.
    EXPECT_TRUE(mzg.SekcjeIt);
    EXPECT_FALSE(mzg.OBMan);
    EXPECT_FALSE(mzg.DoOB);
    EXPECT_TRUE(mzg.ManBKN);
    EXPECT_TRUE(mzg.TylkoTabPrzeb);
    EXPECT_FALSE(mzg.ManBZS);
    // Names kept as first written; an empty value removed "nazwa".
    EXPECT_EQ(mzg.FWlasc("SEKCJEIT"), "2");
    EXPECT_EQ(mzg.Wlasc[0].Name, "SekcjeIt");
    EXPECT_EQ(mzg.FWlasc("nazwa"), "");
    // Every taken-over property, in the order of the table.
    const struct {
        const char* Klucz;
        bool TMZG::*Pole;
    } wlasciwosci[] = {
        {"sekcjeit", &TMZG::SekcjeIt}, {"manwygitp", &TMZG::ManWygItP}, {"mannpt", &TMZG::ManNPT},
        {"manbkn", &TMZG::ManBKN},     {"manbzs", &TMZG::ManBZS},       {"manbws", &TMZG::ManBWS},
        {"obman", &TMZG::OBMan},       {"obmanus", &TMZG::OBManUs},     {"obknit", &TMZG::OBKnIt},
        {"obknsygn", &TMZG::OBKnSygn}, {"doob", &TMZG::DoOB},           {"tylkotab", &TMZG::TylkoTabPrzeb},
    };
    for (const auto& w : wlasciwosci) {
        SCOPED_TRACE(w.Klucz);
        TMZG m;
        Wczytaj(m, {std::string("wlasc ") + w.Klucz + "=1"});
        EXPECT_TRUE(m.*w.Pole);
        // EXPECT does not stop the test, so the setting is forced on here. The second read then
        // has to turn it off even if the first one failed to turn it on.
        m.*w.Pole = true;
        Wczytaj(m, {std::string("wlasc ") + w.Klucz + "=0"});
        EXPECT_FALSE(m.*w.Pole);
    }
}

TEST(MZGSchema, RnonpPropertyComesAfterTheRouteLines)
{
    const TOUArrayOfString linie = {"wlasc rnonp=1", M("msygn A", {}, "np=1 nnp=N1"), M("msygn B"),
                                    "przebieg P1 A B vm np=N1"};
    {
        TMZG mzg;
        Wczytaj(mzg, linie);
        EXPECT_TRUE(mzg.RNONP());
        ASSERT_EQ(mzg.TabNP.size(), 1u);
        // The route line looked for N1 while the NP elements did not exist yet. They were created
        // when the properties were applied after the last line, and the reference was not looked
        // up again, so it stays -1 although TabNP now holds the element.
        EXPECT_EQ(mzg.TabPrzeb[0].NrNP, -1);
    }
    TMZG mzg;
    // Switched on before reading, the setting is already in force at the route line, so N1 is
    // found as element 0.
    mzg.UstawRNONP(true);
    Wczytaj(mzg, linie);
    EXPECT_EQ(mzg.TabPrzeb[0].NrNP, 0);
}

TEST(MZGSchema, RouteLines)
{
    TMZG mzg;
    Wczytaj(mzg, {
                     M("msygn A"), M("msygn B"), M("msygn C"), M("mtor T2", {}, "it=I2"), M("mzw Z5", {}, "it=I5"),
                     M("mst X1"), M("mprzej P"), M("mtor P"), M("mdo D1"), M("msekc G1"), M("mtor A,B", {}, "it=I9"),
                     "sekcja itzw1=I2",  // before the first route: ignored
                     "przebieg P1 A B VM wariant=2 opsygn=5 opzcz=x opzdo=7 sygnpowr=C,Q,A uwaga=1 uwaga=2 bez",
                     "sekcja itzw1=I2 itzw2=I5 zwman=1 grs=G1 kgrs=12 inne=1 elementy it,I2,d tor,T2,k12 zw,Z5,+ob",
                     "sekcja zwman=2 kgrs=21 elementy it,I1 xx,a,b zw,Z5,-odo,gwob3,us zwn,Z5,+,gwobz4,gwob5,nk,kn "
                     "zwz,Z5,-du st,X1,k34 st,X1,k21 tor,T2,k21,x,npt sygn,C,-,gwobq modprzej,P,k12 mod2,P,k43 "
                     "modfoo,P,k21 mod,P,k12 tor,A&comma;B,k12 it,I5,ob,gwob7 it,I5,ukr",
                     "drochr do=D1 grs=G1 elementy zw,Z5,+",
                     "wykl a a,3,b,c ,,, x,y",
                     "przebieg P2 B A m",
                     "przebieg P3 A C 60",
                     "przebieg P4 A C szybko np=N",
                 });
    // ASSERT, because the indexing below would run past the end of the table if a route were
    // missing.
    ASSERT_EQ(mzg.TabPrzeb.size(), 4u);
    const TMZGPrzebieg& p = mzg.TabPrzeb[0];
    EXPECT_EQ(p.Nazwa, "P1");
    EXPECT_EQ(p.SygnP, 0);
    EXPECT_EQ(p.SygnK, 1);
    // "vm" in any case gives -2 and "m" gives -4 together with Man. Other text is read as a
    // number, and one that cannot be read becomes 0 without a refusal, unlike the speed of a
    // signal.
    EXPECT_EQ(p.V, -2);
    EXPECT_FALSE(p.Man);
    EXPECT_EQ(p.Wariant, 2);
    EXPECT_EQ(p.OpSygn, 5);
    // "opzcz=x" is present but no number, which gives 0; an absent one would have left -1.
    EXPECT_EQ(p.OpZcz, 0);
    EXPECT_EQ(p.OpZdo, 7);
    // The unknown name Q is left out without a placeholder, and the others keep the order in which
    // they were written.
    EXPECT_EQ(p.SygnPowr, (TOUArrayOfInteger{2, 0}));
    // Unlike the attributes of a module, those of a route keep every repetition, and a bare word
    // is kept with an empty value.
    EXPECT_EQ(p.Wlasc, (TOUAttrArray{{"uwaga", "1"}, {"uwaga", "2"}, {"bez", ""}}));
    EXPECT_EQ(mzg.TabPrzeb[1].V, -4);
    EXPECT_TRUE(mzg.TabPrzeb[1].Man);
    EXPECT_EQ(mzg.TabPrzeb[2].V, 60);
    EXPECT_EQ(mzg.TabPrzeb[3].V, 0);
    EXPECT_EQ(mzg.TabPrzeb[3].NrNP, -1);

    ASSERT_EQ(p.Sekcje.size(), 2u);
    // Looked up by name rather than written as numbers, because circuits of switches are listed
    // before those of tracks, whatever the order of the lines.
    const int32_t i2 = mzg.FNrIt("I2");
    const int32_t i5 = mzg.FNrIt("I5");
    const TMZGSekcja& s1 = p.Sekcje[0];
    EXPECT_EQ(s1.ItZw1, i2);
    EXPECT_EQ(s1.ItZw2, i5);
    // Compare the second section, where "zwman=2" and "kgrs=21" leave both flags off: here they
    // need exactly 1 and 12.
    EXPECT_TRUE(s1.ZwMan);
    EXPECT_EQ(s1.Grs, 0);
    EXPECT_TRUE(s1.Kgrs);
    // The ordinal is the element's position in the list, counted from 1 across all kinds: the
    // circuit gets 1, the track 2 and the switch 3. Each section counts afresh.
    TMZGItPrzeb it = TMZG::NowyItPrzeb(i2, 1);
    it.D = true;
    EXPECT_EQ(s1.It, (std::vector<TMZGItPrzeb>{it}));
    EXPECT_EQ(s1.Tor, (std::vector<TMZGTorPrzeb>{TMZG::NowyTorPrzeb(0, 2, true, false)}));
    TMZGZWPrzeb zw = TMZG::NowyZWPrzeb(0, 3, true, false);
    zw.Ob = true;
    EXPECT_EQ(s1.ZW, (std::vector<TMZGZWPrzeb>{zw}));

    // Ordinals: it,I1 has two items and takes none; xx,a,b takes 1.
    const TMZGSekcja& s2 = p.Sekcje[1];
    EXPECT_FALSE(s2.ZwMan);
    EXPECT_FALSE(s2.Kgrs);
    ASSERT_EQ(s2.ZW.size(), 3u);
    TMZGZWPrzeb a = TMZG::NowyZWPrzeb(0, 2, false, true);
    a.Ob = a.Od = a.Us = true;
    a.Gwob = 3;
    TMZGZWPrzeb b = TMZG::NowyZWPrzeb(0, 3, true, false);
    // Droga comes from a bare sign. With letters attached, as in "-odo", "-du" or "+ob", the
    // element is given other flags and Droga stays off.
    b.Droga = b.Zwn = b.Nk = b.Kn = true;
    b.Gwobz = 4;
    b.Gwob = 5;
    TMZGZWPrzeb c = TMZG::NowyZWPrzeb(0, 4, false, true);
    c.Zwz = c.Du = true;
    EXPECT_EQ(s2.ZW, (std::vector<TMZGZWPrzeb>{a, b, c}));
    // The direction gives two flags at once: "k34" sets KA with Tor34, and "k21" sets KB with
    // Tor12.
    TMZGSTPrzeb st1 = TMZG::NowySTPrzeb(0, 5);
    st1.KA = st1.Tor34 = true;
    TMZGSTPrzeb st2 = TMZG::NowySTPrzeb(0, 6);
    st2.KB = st2.Tor12 = true;
    EXPECT_EQ(s2.ST, (std::vector<TMZGSTPrzeb>{st1, st2}));
    TMZGTorPrzeb npt = TMZG::NowyTorPrzeb(0, 7, false, true);
    npt.Npt = true;
    // "&comma;" stands for a comma inside a name, which would otherwise end the item, so this
    // element finds the track "A,B". Its ordinal is 13 because "mod,P,k12" before it used up 12
    // without producing an element. The unknown "x" in the first track element is passed over.
    EXPECT_EQ(s2.Tor, (std::vector<TMZGTorPrzeb>{npt, TMZG::NowyTorPrzeb(2, 13, true, false)}));
    TMZGSygnPrzeb sygn = TMZG::NowySygnPrzeb(2, 8);
    // "gwobq" carries no readable number, so the reference stays at -1.
    sygn.Gwob = -1;
    EXPECT_EQ(s2.Sygn, (std::vector<TMZGSygnPrzeb>{sygn}));
    // "mod" finds a module only by its name and its kind.
    const int32_t przej = mzg.FNrModulu("P", MZGTypPrzej);
    const int32_t tor = mzg.FNrModulu("P", MZGTypTor);
    // Two modules are called P. "modprzej" reaches the crossing and "mod2" the track. "modfoo"
    // matches no kind, yet its element is kept with module -1 and its direction.
    EXPECT_EQ(s2.Mod, (std::vector<TMZGModPrzeb>{
                          TMZG::NowyModPrzeb(przej, 9, true, false, false, false, false, false),
                          TMZG::NowyModPrzeb(tor, 10, false, false, false, false, false, true),
                          TMZG::NowyModPrzeb(-1, 11, false, true, false, false, false, false),
                      }));
    TMZGItPrzeb ob = TMZG::NowyItPrzeb(i5, 14);
    ob.Ob = true;
    ob.Gwob = 7;
    TMZGItPrzeb ukr = TMZG::NowyItPrzeb(i5, 15);
    ukr.Ukr = true;
    EXPECT_EQ(s2.It, (std::vector<TMZGItPrzeb>{ob, ukr}));

    // The overlap line fills the route's overlap and appends no section.
    EXPECT_EQ(p.DrOchr.Do, 0);
    // The overlap line wrote "grs=G1" too, but that attribute is not taken over there, although G1
    // exists and the first section found it.
    EXPECT_EQ(p.DrOchr.Grs, -1);
    TMZGZWPrzeb d = TMZG::NowyZWPrzeb(0, 1, true, false);
    d.Droga = true;
    EXPECT_EQ(p.DrOchr.ZW, (std::vector<TMZGZWPrzeb>{d}));
    // Each entry is name, number and remaining text, and the remainder keeps its own commas, so
    // "a,3,b,c" ends in "b,c". An entry without a name is dropped, and the y in "x,y" is no number
    // and gives 0.
    EXPECT_EQ(p.Wykl, (std::vector<TMZGWyklPrzeb>{{"a", 0, ""}, {"a", 3, "b,c"}, {"x", 0, ""}}));
}

TEST(MZGSchema, SecondReadReplacesTheFirst)
{
    TMZG mzg;
    Wczytaj(mzg, {"wlasc a=1", M("msygn A", {}, "sz=1"), M("mtor T", {}, "it=I"), "przebieg P A A vm"});
    // Neither the list of stored routes nor these prefixes are filled by the schema lines here, so
    // they are set by hand to show that a new read also clears state that was added afterwards.
    mzg.PrzebZap.push_back(mzg.TabPrzeb[0]);
    mzg.PrefAwIt[1] = {"X"};
    Wczytaj(mzg, {M("mzw Z", {}, "it=J")});
    EXPECT_EQ(mzg.Moduly.size(), 1u);
    EXPECT_EQ(mzg.FLiczbaSygn(), 0);
    EXPECT_EQ(mzg.FLiczbaTor(), 0);
    EXPECT_EQ(mzg.FLiczbaZW(), 1);
    EXPECT_EQ(mzg.FLiczbaIt(), 1);
    EXPECT_EQ(mzg.FNazwaIt(0), "J");
    // The first schema created a line for the substitute signal of A; derived lists have to go
    // together with the signals they were built from.
    EXPECT_TRUE(mzg.TabLnSz.empty());
    EXPECT_TRUE(mzg.TabPrzeb.empty());
    EXPECT_TRUE(mzg.PrzebZap.empty());
    EXPECT_TRUE(mzg.Wlasc.empty());
    EXPECT_TRUE(mzg.PrefAwIt[1].empty());
}

TEST(MZGSchema, RefusedSchemaKeepsWhatWasRead)
{
    TMZG mzg;
    const std::string blad =
        Blad(mzg, {M("msygn A"), M("mtor T", {}, "it=I1"), "przebieg P A A vm", M("msygn B", {}, "vm=x"),
                   M("msygn C")});
    EXPECT_EQ(blad, "\"x\" is an invalid integer");
    // The earlier lines are in the model; the line after the failure is not.
    EXPECT_EQ(mzg.FNazwaModulu(0), "A");
    EXPECT_EQ(mzg.FNazwaModulu(1), "T");
    EXPECT_EQ(mzg.FNrModulu("C", -1), -1);
    // The route line came before the failing one, so its route is already stored, and the refusal
    // does not take it back. A caller that catches the error is left with a partly filled model.
    EXPECT_EQ(mzg.TabPrzeb.size(), 1u);
    // Roles were resolved at the first route line.
    EXPECT_EQ(mzg.FNrIt("I1"), 0);
}

}  // namespace

}  // namespace mzg_schema_test
