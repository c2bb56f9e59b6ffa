// The written orders' records: fresh records, their saved form, and the
// full texts of the orders O, S and N under both namings.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/utils.h"
#include "timetable/mroz.h"

namespace mroz_teksty_test {

// Ends every expected order text and starts with the full stop that closes the content. Its values
// come from two places, the station, post and name from SetUp and the hour from Naglowek, so a
// change there must be repeated here.
const std::string Stopka = ". Jarzębin Jz, godzina 14:20, nadał dyżurny ruchu Nowak.";

// A module that draws every number as the smallest value.
class MRozTeksty : public ::testing::Test {
protected:
    // The random source is replaced before the module is built, so that numbers drawn during
    // construction are fixed too. The last argument of ArchiwumSzczegolnych chooses the naming:
    // false gives "Rozkaz pisemny", true "Rozkaz szczególny". Tests that need the other naming
    // call it again on the same module.
    void SetUp() override
    {
        SetRandomSource([](int32_t) { return 0; });
        m = std::make_unique<TMRoz>();
        m->ArchiwumSzczegolnych("Jarzębin", "Jz", "Nowak", true, false);
    }
    // Undoes the replacement made in SetUp, so that the constant source does not carry over into
    // later tests of the same process.
    void TearDown() override { SetRandomSource(nullptr); }

    // Fills what a fresh record leaves at 0 or empty and the texts print: number, train, date and
    // hour. It is a template so that it takes O, S and N records alike; the station, post and
    // dispatcher are already there from NowyRozO, NowyRozS or NowyRozN.
    template <class R>
    void Naglowek(R& r, int32_t Numer)
    {
        r.Numer = Numer;
        r.Pociag = "12345";
        r.Data = "05.03.2024";
        r.Godzina = "14:20";
    }

    std::unique_ptr<TMRoz> m;
};

TEST_F(MRozTeksty, FreshRecordsTakeTheModulesHeaderData)
{
    const TMRRozO o = m->NowyRozO();
    const TMRRozS s = m->NowyRozS();
    const TMRRozN n = m->NowyRozN();
    // The casts give the three records one pointer type, their shared base, so one loop can check
    // the common fields of all of them.
    for (const TMRRozStopka* r : {static_cast<const TMRRozStopka*>(&o), static_cast<const TMRRozStopka*>(&s),
                                  static_cast<const TMRRozStopka*>(&n)}) {
        // A fresh record has -1 here, not 0 like the other numbers, and the saved form keeps that
        // value.
        EXPECT_EQ(r->NrListy, -1);
        EXPECT_EQ(r->Numer, 0);
        EXPECT_EQ(r->NrMaszynisty, 0);
        EXPECT_EQ(r->NrDruku, 0);
        EXPECT_EQ(r->Dyzurny, "Nowak");
        EXPECT_EQ(r->Stacja, "Jarzębin");
        EXPECT_EQ(r->Posterunek, "Jz");
        // Joined, the four texts are empty only if each of them is.
        EXPECT_EQ(r->Pociag + r->Maszynista + r->Godzina + r->Data, "");
    }
    EXPECT_FALSE(s.Wjazd);
    EXPECT_EQ(s.PoOtrzymaniu, 0);
    EXPECT_EQ(n.PoOtrzymaniuSzl, 0);
    // Index 9 is the last of order O's ten restriction rows; S has three.
    EXPECT_EQ(o.OOd[9], "");
}

// TekstOgraniczenia is static and appends to the text passed in, so no module or fixture is
// needed. It writes a row only when there is a usable kilometre and also a Vmax or the "jechać
// ostrożnie" flag; otherwise the text stays untouched, without even a separator.
TEST(MRozTekstOgraniczenia, OneRowsWords)
{
    // The separator depends on how the text so far ends: after "x:" comes a space, after "x" or an
    // empty text a comma and a space. Equal ends, or one empty end, give the single "kilometr 12"
    // form. Kilometres must be numbers, with a point or a comma as the decimal sign, whereas Vmax
    // is copied unchecked, so "abc" reaches the order.
    struct {
        const char* od;
        const char* dokad;
        const char* vm;
        const char* powod;
        bool jo;
        bool dc;
        const char* przed;
        const char* wynik;
        const char* uwaga;
    } const przypadki[] = {
        {"10.2", "11.0", "40", "roboty", true, false, "",
         ", od kilometra 10.2 do kilometra 11.0 prędkość najwyżej 40, jechać ostrożnie, z powodu roboty",
         "an empty text begins with a comma"},
        {"12", "12", "30", "", false, false, "x:", "x: kilometr 12 prędkość najwyżej 30", "after a colon no comma"},
        {"12", "", "30", "", false, false, "x", "x, kilometr 12 prędkość najwyżej 30", "to takes from"},
        {"", "7,5", "", "", true, false, "x", "x, kilometr 7,5 jechać ostrożnie", "from takes to; j.o. alone"},
        {"1", "2", "20", "", false, true, "x:", "x: od kilometra 1 do kilometra 2 prędkość najwyżej 20, dotyczy "
                                                "czoła pociągu",
         "head of the train"},
        {"1", "2", "", "", false, true, "x", "x", "neither j.o. nor Vmax: nothing"},
        {"km 1", "2", "40", "", true, false, "x", "x", "a kilometre that is no number: nothing, not even a comma"},
        {"", "", "40", "", true, false, "x", "x", "no kilometre at all"},
        {"1", "2", "abc", "", false, false, "", ", od kilometra 1 do kilometra 2 prędkość najwyżej abc",
         "Vmax goes as typed"},
    };
    for (const auto& p : przypadki) {
        // Each case starts from its own prefix, because the call adds to the string instead of
        // replacing it.
        std::string t = p.przed;
        TMRoz::TekstOgraniczenia(p.od, p.dokad, p.vm, p.powod, p.jo, p.dc, t);
        EXPECT_EQ(t, p.wynik) << p.uwaga;
    }
}

TEST_F(MRozTeksty, OrderO)
{
    TMRRozO r = m->NowyRozO();
    Naglowek(r, 7);
    const std::string glowa = "Rozkaz pisemny „O” nr 7 dla pociągu nr 12345, data 05.03.2024";
    // A rubric's heading is written only once it has content, so an empty order runs straight from
    // the date to the footer.
    EXPECT_EQ(m->TekstRozO(r), glowa + Stopka) << "no content: header and footer only";

    // The first row follows the heading's colon and so gets no comma, unlike the later row in the
    // next step.
    r.OOd[0] = "10.2";
    r.ODo[0] = "11.0";
    r.OVm[0] = "40";
    r.Ojo[0] = true;
    r.OPowod[0] = "roboty";
    EXPECT_EQ(m->TekstRozO(r), glowa +
                                   ", rubryka pierwsza: od kilometra 10.2 do kilometra 11.0 prędkość najwyżej 40, "
                                   "jechać ostrożnie, z powodu roboty" +
                                   Stopka);

    // Rows 1 to 8 stay empty and leave no trace: the tenth row follows the first after one comma.
    // It has only a starting kilometre, so it reads "kilometr 3". Inne then opens the second
    // rubric.
    r.OOd[9] = "3";
    r.OVm[9] = "60";
    r.Inne = "uwaga";
    EXPECT_EQ(m->TekstRozO(r), glowa +
                                   ", rubryka pierwsza: od kilometra 10.2 do kilometra 11.0 prędkość najwyżej 40, "
                                   "jechać ostrożnie, z powodu roboty, kilometr 3 prędkość najwyżej 60, rubryka "
                                   "druga: uwaga" +
                                   Stopka);

    // A new record, so that the rows above do not mix in. The occupied track opens the second
    // rubric by itself, and Inne joins it after a comma instead of starting a heading of its own.
    TMRRozO z = m->NowyRozO();
    Naglowek(z, 7);
    z.ZajetyTorStc = true;
    const std::string zajety =
        ", rubryka druga: wjazd na tor częściowo zajęty z prędkością do 20 km/h, zachować ostrożność";
    EXPECT_EQ(m->TekstRozO(z), glowa + zajety + Stopka);
    z.Inne = "uwaga";
    EXPECT_EQ(m->TekstRozO(z), glowa + zajety + ", uwaga" + Stopka);

    // The record z is not touched, yet its heading changes: the naming is taken from the module
    // when the text is built, not stored in the record. Only the beginning is compared, hence find
    // at position 0.
    m->ArchiwumSzczegolnych("Jarzębin", "Jz", "Nowak", true, true);
    EXPECT_EQ(m->TekstRozO(z).find("Rozkaz szczególny „O” nr 7 dla pociągu nr 12345"), 0u);
}

TEST_F(MRozTeksty, OrderSRubricsUnderBothNamings)
{
    // With all the fields of the line block filled, the text names the section, the track and the
    // last train. Under the written naming the block stands in the third rubric and the shunting
    // in the fourth.
    TMRRozS r = m->NowyRozS();
    Naglowek(r, 3);
    r.UnSBL = true;
    r.UnSBLOd = "A";
    r.UnSBLDo = "B";
    r.UnSBLTor = "1";
    r.UnSBLPoc = "111";
    r.UnSBLPrzybyl = "B";
    r.UnSBLo = "14:00";
    r.ManewrZaW5 = true;
    r.KilometrW5 = "7,2";
    const std::string blok =
        "od A do B po torze nr 1 ruch pociągów prowadzony jest w odstępie posterunków następczych, wskazania "
        "semaforów sbl są nieważne, zachować ostrożność od ostatniego semafora ze wskaźnikiem „W18”, szlak wolny, "
        "ostatni pociąg nr 111 przybył do B o godzinie 14:00";
    // The leading space belongs to the text after a heading's colon. The second expectation below
    // has the shunting after a comma, so it spells the phrase out again.
    const std::string w5 = " zezwalam na jazdę manewrową za wskaźnik W5 do kilometra 7,2";
    EXPECT_EQ(m->TekstRozS(r), "Rozkaz pisemny „S” nr 3 dla pociągu nr 12345, data 05.03.2024, rubryka trzecia: " +
                                   blok + ", rubryka czwarta:" + w5 + Stopka);

    // The station data stays the same; only the two flags change. The same record must now give
    // different words and a different split into rubrics.
    m->ArchiwumSzczegolnych("Jarzębin", "Jz", "Nowak", false, true);
    EXPECT_EQ(m->TekstRozS(r), "Rozkaz szczególny „S” nr 3 dla pociągu nr 12345, data 05.03.2024, rubryka "
                               "trzecia: " +
                                   blok + ", zezwalam na jazdę manewrową na szlak do kilometra 7,2" + Stopka)
        << "both in the third rubric; without W5 the shunting goes onto the line";

    // Without every part of the last train the block ends at "W18".
    r.UnSBLo.clear();
    // An empty start drops the whole "od A do B" part even though the end is still "B". In the
    // same way the missing hour removes the entire sentence on the last train, though its number
    // and place are still filled.
    r.UnSBLOd.clear();
    // KilometrW5 still holds "7,2", but without the flag the kilometre adds nothing.
    r.ManewrZaW5 = false;
    EXPECT_EQ(m->TekstRozS(r), "Rozkaz szczególny „S” nr 3 dla pociągu nr 12345, data 05.03.2024, rubryka "
                               "trzecia: po torze nr 1 ruch pociągów prowadzony jest w odstępie posterunków "
                               "następczych, wskazania semaforów sbl są nieważne, zachować ostrożność od ostatniego "
                               "semafora ze wskaźnikiem „W18”" +
                                   Stopka);
}

TEST_F(MRozTeksty, OrderSPermissionsTracksAndRuns)
{
    const std::string glowa = "Rozkaz pisemny „S” nr 3 dla pociągu nr 12345, data 05.03.2024";
    struct Przypadek {
        std::function<void(TMRRozS&)> ustaw;
        std::string tresc;
        const char* uwaga;
    };
    // The two permission phrases belong to PoOtrzymaniu 0 and 1, in the order of the form's list.
    // Both begin with a space because they follow a colon or a comma.
    const std::string nakaz = " zezwalam po otrzymaniu sygnału „Nakaz jazdy”";
    const std::string tylko = " zezwalam po otrzymaniu tylko tego rozkazu pisemnego";
    // Every case changes a few fields of a fresh record, whose defaults are exit and PoOtrzymaniu
    // 0. Permissions go to the first rubric for exit and to the second for entry; tracks, runs,
    // stops, other content and rows go to the fourth.
    const Przypadek przypadki[] = {
        {[](TMRRozS& r) { r.Sem = "A"; },
         ", rubryka pierwsza:" + nakaz + " przejechać obok wskazującego sygnał „Stój” semafora A", "exit"},
        {[](TMRRozS& r) {
             // Two choices change at once: Wjazd moves the permission to the second rubric and
             // index 1 swaps its condition to this order alone.
             r.Sem = "A";
             r.Wjazd = true;
             r.PoOtrzymaniu = 1;
         },
         ", rubryka druga:" + tylko + " przejechać obok wskazującego sygnał „Stój” semafora A", "entry, this order"},
        {[](TMRRozS& r) { r.ZToru = "3"; },
         ", rubryka pierwsza:" + nakaz + " wyjechać z nieposiadającego semafora wyjazdowego toru nr 3",
         "a track without a signal after the colon"},
        {[](TMRRozS& r) {
             // The signal and the track are separate permissions, so the condition is repeated in
             // front of each one instead of being shared.
             r.Sem = "A";
             r.ZToru = "2";
             r.Wjazd = true;
         },
         ", rubryka druga:" + nakaz + " przejechać obok wskazującego sygnał „Stój” semafora A," + nakaz +
             " wjechać z nieposiadającego semafora wjazdowego toru szlakowego nr 2",
         "both: the track words after a comma"},
        {[](TMRRozS& r) {
             // Closed comes before occupied, joined by "i". On entry the occupied track is only
             // partly occupied and the limit is 20 km/h; the exit case below has 30.
             r.Wjazd = true;
             r.TorZamkniety = true;
             r.TorZajety = true;
         },
         ", rubryka czwarta: wjazd odbędzie się na tor zamknięty i częściowo zajęty z prędkością do 20 km/h, "
         "zachować ostrożność",
         "entry onto a closed and occupied track"},
        {[](TMRRozS& r) { r.TorZajety = true; },
         ", rubryka czwarta: wyjazd odbędzie się na tor zajęty z prędkością do 30 km/h, zachować ostrożność",
         "exit onto an occupied track"},
        {[](TMRRozS& r) { r.TorZamkniety = true; }, ", rubryka czwarta: wyjazd odbędzie się na tor zamknięty",
         "exit onto a closed track"},
        {[](TMRRozS& r) {
             // Both flags use the one field Kilometr, so only one of them can be worded:
             // DoKilometra is taken and the stop is left out.
             r.DoKilometra = true;
             r.PostojNaSzl = true;
             r.Kilometr = "12,5";
             r.PowrotDoGodz = "15:00";
         },
         ", rubryka czwarta: jazda odbędzie się do kilometra 12,5 i z powrotem, powrót najpóźniej do 15:00",
         "the run and back wins over the stop"},
        {[](TMRRozS& r) {
             // After the closed track the run is added as a continuation, so "jazda odbędzie się"
             // falls away and "do kilometra 12" follows the comma. With no return hour given, the
             // sentence ends at "i z powrotem".
             r.TorZamkniety = true;
             r.DoKilometra = true;
             r.Kilometr = "12";
         },
         ", rubryka czwarta: wyjazd odbędzie się na tor zamknięty, do kilometra 12 i z powrotem",
         "onto a closed track"},
        {[](TMRRozS& r) {
             r.PostojNaSzl = true;
             r.Kilometr = "9";
         },
         ", rubryka czwarta: postój w kilometrze 9", "a stop on the line"},
        {[](TMRRozS& r) {
             // Index 2 is the last of the three rows; the two empty ones before it are skipped.
             r.Inne = "uwaga";
             r.OOd[2] = "1";
             r.OVm[2] = "20";
         },
         ", rubryka czwarta: uwaga, kilometr 1 prędkość najwyżej 20", "other content, then the rows"},
        {[](TMRRozS& r) {
             r.OOd[0] = "1";
             r.OVm[0] = "20";
         },
         ", rubryka czwarta: kilometr 1 prędkość najwyżej 20", "a row alone loses its comma"},
    };
    for (const Przypadek& p : przypadki) {
        // A fresh record for each case keeps fields set by an earlier one from leaking in.
        TMRRozS r = m->NowyRozS();
        Naglowek(r, 3);
        p.ustaw(r);
        EXPECT_EQ(m->TekstRozS(r), glowa + p.tresc + Stopka) << p.uwaga;
    }
}

TEST_F(MRozTeksty, OrderN)
{
    const std::string glowa = "Rozkaz pisemny „N” nr 4 dla pociągu nr 12345, data 05.03.2024";
    const std::string nakaz = " zezwalam po otrzymaniu sygnału „Nakaz jazdy”";
    // Unlike the cases of order S, these carry their naming, because PoOtrzymaniuSzl indexes a
    // different list under each: three items when written, six when special.
    struct Przypadek {
        std::function<void(TMRRozN&)> ustaw;
        bool szczegolny;
        std::string tresc;
        const char* uwaga;
    };
    // The rubrics by content: the first takes the closed track, the second exit, the fourth entry
    // at the next post, the fifth entry here and the sixth the rest. Exit is the default, and
    // KierWjazdWybrany switches to entry.
    const Przypadek przypadki[] = {
        {[](TMRRozN& r) { r.KierWyjazd = "A"; }, false, "", "exit naming only the direction: no second rubric"},
        {[](TMRRozN& r) {
             r.ZmkOd = "A";
             r.ZmkDo = "B";
             r.ZmkTor = "1";
             r.R2KTor = "2";
         },
         false,
         ", rubryka pierwsza: od A do B tor nr 1 jest zamknięty, ruch jednotorowy dwukierunkowy wprowadzono po "
         "torze nr 2",
         "closed track"},
        {[](TMRRozN& r) {
             // On exit the signal comes before the direction, because the train passes it first;
             // the entry case turns the order round and starts with the direction and the line
             // track.
             r.Sem = "B";
             r.KierWyjazd = "A";
             r.TorSzl = "2";
         },
         false,
         ", rubryka druga:" + nakaz + " przejechać obok wskazującego sygnał „Stój” semafora B i wyjechać w kierunku "
                                      "A na tor szlakowy nr 2",
         "exit past a signal"},
        {[](TMRRozN& r) {
             // With ZToru and no Sem the wording changes to a track without a signal. TorSzl is
             // empty, so the text ends after the direction.
             r.ZToru = "5";
             r.KierWyjazd = "A";
         },
         false,
         ", rubryka druga:" + nakaz + " wyjechać z nieposiadającego semafora wyjazdowego toru nr 5 w kierunku A",
         "exit from a track without a signal"},
        {[](TMRRozN& r) {
             // The flag selects the fifth rubric and makes the text read KierWjazd instead of
             // KierWyjazd.
             r.KierWjazdWybrany = true;
             r.Sem = "E";
             r.KierWjazd = "A";
             r.TorSzl = "2";
         },
         false,
         ", rubryka piąta:" + nakaz + " wjechać z kierunku A z toru szlakowego nr 2 i przejechać obok wskazującego "
                                      "sygnał „Stój” semafora E",
         "entry past a signal"},
        {[](TMRRozN& r) {
             r.KierWjazdWybrany = true;
             r.ZToru = "1";
             r.KierWjazd = "A";
         },
         false,
         ", rubryka piąta:" + nakaz + " wjechać z nieposiadającego semafora wjazdowego toru szlakowego nr 1 z "
                                      "kierunku A",
         "entry from a track without a signal"},
        {[](TMRRozN& r) {
             // Index 2 is the third and last item of the written list, order "N" itself.
             // NaPostRodzaj stays 0, which gives "na stację".
             r.NaPost = "Zalesie";
             r.ZToruSzl = "2";
             r.PoOtrzymaniuSzl = 2;
         },
         false, ", rubryka czwarta: wjazd z toru szlakowego nr 2 na stację Zalesie odbędzie się po otrzymaniu rozkazu "
                "pisemnego „N”",
         "entry at the next station"},
        {[](TMRRozN& r) {
             // Index 5 exists only in the six-item list, so this case needs the special naming.
             // With ZToruSzl empty the line track is left out of the sentence.
             r.NaPost = "Zalesie";
             r.NaPostRodzaj = 1;
             r.PoOtrzymaniuSzl = 5;
         },
         true, ", rubryka czwarta: wjazd na posterunek odgałęźny Zalesie odbędzie się po otrzymaniu telefonicznego "
               "polecenia dyżurnego ruchu",
         "a branch post, last item of the special naming"},
        {[](TMRRozN& r) {
             // Written naming knows indexes 0 to 2, so with 3 the sentence stops after "po
             // otrzymaniu".
             r.NaPost = "Zalesie";
             r.PoOtrzymaniuSzl = 3;
         },
         false, ", rubryka czwarta: wjazd na stację Zalesie odbędzie się po otrzymaniu",
         "an item the written naming lacks adds nothing"},
        {[](TMRRozN& r) {
             // Fixes the order inside the sixth rubric: occupied track, line block, other content,
             // rows. The block has no section or track and so begins at "ruch pociągów", and the
             // row has no Vmax and gives only "jechać ostrożnie".
             r.ZajetyTorStc = true;
             r.UnSBL = true;
             r.Inne = "uwaga";
             r.OOd[1] = "1";
             r.Ojo[1] = true;
         },
         false,
         ", rubryka szósta: wjazd odbędzie się na tor częściowo zajęty z prędkością do 20 km/h, zachować "
         "ostrożność, ruch pociągów prowadzony jest w odstępie posterunków następczych, wskazania semaforów sbl są "
         "nieważne, zachować ostrożność od ostatniego semafora ze wskaźnikiem „W18”, uwaga, kilometr 1 jechać "
         "ostrożnie",
         "the sixth rubric"},
    };
    for (const Przypadek& p : przypadki) {
        // The module lives through the whole loop, so the naming is set for every case; otherwise
        // the one special case would change those after it.
        m->ArchiwumSzczegolnych("Jarzębin", "Jz", "Nowak", true, p.szczegolny);
        TMRRozN r = m->NowyRozN();
        Naglowek(r, 4);
        p.ustaw(r);
        // "Rozkaz pisemny" is 14 bytes, all plain ASCII, so the cut falls just before the space in
        // front of the quoted letter. The multi-byte characters come later and stay whole.
        const std::string g = p.szczegolny ? "Rozkaz szczególny" + glowa.substr(14) : glowa;
        EXPECT_EQ(m->TekstRozN(r), g + p.tresc + Stopka) << p.uwaga;
    }
}

// ---- Saved records ----

TEST_F(MRozTeksty, RecordsComeBackFromTheStreamFieldByField)
{
    // The values are spread over different rows and kinds of field, and many neighbours stay
    // empty, so a field read in the wrong order would land where another value is expected.
    TMRRozS s = m->NowyRozS();
    Naglowek(s, 12);
    s.OOd = {"1", "2", "3"};
    s.OPowod[2] = "roboty";
    s.Odc[1] = true;
    s.Sem = "A";
    s.PowrotDoGodz = "14:30";
    s.UnSBL = true;
    s.UnSBLo = "13:00";
    s.PostojNaSzl = true;
    s.PoOtrzymaniu = 1;
    s.NrListy = 4;
    s.NrMaszynisty = 18;
    s.NrDruku = 123456;
    s.Maszynista = "Zieliński";

    TMRRozN n = m->NowyRozN();
    n.NaPost = "Zalesie";
    n.PoOtrzymaniuSzl = 5;
    n.KierWjazdWybrany = true;
    n.ZajetyTorStc = true;
    n.Data = "01.01.2000";

    TMRRozO o = m->NowyRozO();
    o.OVm[9] = "40";
    o.Ojo[9] = true;
    o.ZajetyTorStc = true;
    o.Godzina = "00:01";

    // The three records follow one another in a single stream, so each reader must stop exactly
    // where its record ends or the next one starts at the wrong byte.
    TMemoryStream t;
    TMRoz::ZapiszRozO(o, t);
    // Taken after the first write only, this is the length of order O and later the position its
    // reader must reach.
    const int64_t rozmiarO = t.Size();
    TMRoz::ZapiszRozS(s, t);
    TMRoz::ZapiszRozN(n, t);
    // Writing leaves the position at the end, so it is set back before reading, which goes in the
    // order of writing.
    t.SetPosition(0);
    TMRRozO o2;
    TMRRozS s2;
    TMRRozN n2;
    TMRoz::CzytajRozO(t, o2);
    EXPECT_EQ(t.Position(), rozmiarO);
    TMRoz::CzytajRozS(t, s2);
    TMRoz::CzytajRozN(t, n2);
    EXPECT_EQ(t.Remaining(), 0);
    // Reading them back and writing again gives the same bytes.
    TMemoryStream u;
    TMRoz::ZapiszRozO(o2, u);
    TMRoz::ZapiszRozS(s2, u);
    TMRoz::ZapiszRozN(n2, u);
    // Equal bytes show that reading loses nothing that was written, but a field missing from both
    // directions would pass unnoticed. The checks on single values below cover that for the fields
    // they name.
    EXPECT_EQ(u.Bytes(), t.Bytes());
    EXPECT_EQ(s2.OPowod[2], "roboty");
    EXPECT_TRUE(s2.Odc[1]);
    EXPECT_EQ(s2.PoOtrzymaniu, 1);
    EXPECT_EQ(s2.Maszynista, "Zieliński");
    EXPECT_EQ(n2.PoOtrzymaniuSzl, 5);
    EXPECT_TRUE(o2.Ojo[9]);
    // Both texts come from the same module under the same naming, so a difference could only lie
    // in the records.
    EXPECT_EQ(m->TekstRozS(s2), m->TekstRozS(s));

    // An empty order O: ten rows of four empty texts and two bytes, the other
    // content, then the tail's four integers and seven empty texts.
    TMemoryStream pusty;
    // Built directly instead of through NowyRozO, which would fill in the station, post and
    // dispatcher and make the record longer than the minimum.
    TMRoz::ZapiszRozO(TMRRozO{}, pusty);
    EXPECT_EQ(pusty.Size(), kMinRozmiarRozO);
    const std::vector<uint8_t>& b = pusty.Bytes();
    // A row takes 4 * 4 + 2 = 18 bytes, since an empty text is saved as four. Ten rows fill 0 to
    // 179 and the empty Inne 180 to 183, so the flag is byte 184 and the tail starts at 185.
    EXPECT_EQ(b[10 * 18 + 4], 0) << "ZajetyTorStc";
    EXPECT_EQ(b[10 * 18 + 5], 0xFF) << "NrListy -1 begins the tail";
}

TEST_F(MRozTeksty, ARecordCutShortRaises)
{
    TMRRozN n = m->NowyRozN();
    n.Pociag = "12345";
    TMemoryStream t;
    TMRoz::ZapiszRozN(n, t);
    // Three bytes are fewer than even an empty text takes, so the cut falls inside the tail:
    // everything before it is complete, and the reader must still raise instead of accepting the
    // record.
    t.SetSize(t.Size() - 3);
    t.SetPosition(0);
    TMRRozN n2;
    EXPECT_THROW(TMRoz::CzytajRozN(t, n2), EReadError);
}

}  // namespace mroz_teksty_test
