// The written-orders module: its first numbers, issuing an order through
// its form, delivering it to a train (what is handed over, numbering, new
// pads, the archive line, the events), the archive window's buttons and
// the saved state.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/commands_support.h"
#include "timetable/mroz.h"

namespace mroz_test {

using komendy_test::Grupa;
using komendy_test::Pociag;
using trains_test::Najmniejszy;
using trains_test::Najwiekszy;
using trains_test::TLosowanie;

// Records the message boxes and answers every one with Odpowiedz.
class TPytania : public TOUMsgBoxProvider {
public:
    // Registering in the constructor and clearing in the destructor ties the answers to the
    // object's scope: every box shown while it lives comes here. Copying is deleted because the
    // destructor of a copy would clear the provider while the first object still expects calls.
    TPytania() { SetMsgBoxProvider(this); }
    ~TPytania() override { SetMsgBoxProvider(nullptr); }
    TPytania(const TPytania&) = delete;
    TPytania& operator=(const TPytania&) = delete;
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Pokazane.push_back(Caption + "|" + Text + "|" + std::to_string(Flags));
        return Odpowiedz;
    }
    std::vector<std::string> Pokazane;
    int32_t Odpowiedz = IDOK;
};

// The archive window: what the module told it.
class TOknoArch : public TMRozOknoArch {
public:
    // The log is held by reference because the module owns the window through the unique_ptr that
    // UtworzOknoArch returns; the test keeps the vector and reads the calls from there.
    explicit TOknoArch(std::vector<std::string>& Dziennik) : d_(Dziennik) {}
    void Pokaz() override { d_.push_back("pokaz"); }
    void Ukryj() override { d_.push_back("ukryj"); }
    void Zmieniono() override { d_.push_back("zmieniono"); }

private:
    std::vector<std::string>& d_;
};

// A station model with a train in service whose driver has the tail
// |3;17;99;5 (driver 3, orders O 17, S 99, N 5), a module drawing every
// number as the smallest value, at 13:00 on 5 March 2024.
class MRoz : public ::testing::Test {
protected:
    // The module is built here and not as a plain member, so losy is already in force and each
    // draw gives 0. That makes every order number start at 1 and every serial at 1000000, as the
    // constructor test shows for a draw of 0.
    void SetUp() override
    {
        model.UstawNazwiska({"Nowak", "Kowalski", "Wiśniewski", "Zieliński"});
        model.FSklady.push_back(Pociag({Grupa("EU07-123|3;17;99;5", 4, 2), Grupa("Wagony", 8, 0)}, 2, 100.0));
        // A time is a day number plus a fraction of a day, so 13.0 / 24.0 is 13:00. The stop
        // durations further down are counted from this moment.
        model.UstawCzas(EncodeDate(2024, 3, 5) + 13.0 / 24.0);
        m = std::make_unique<TMRoz>();
        // The last two arguments set WskW5 and Szczegolny. The first changes a label on the S
        // form, the second switches the naming from "pisemny" to "szczególny".
        m->ArchiwumSzczegolnych("Jarzębin", "Jz", "Nowak", true, false);
        // Each handler adds its letter to Zdarzenia, so one string shows which events came, how
        // many and in what order. A "?" would mean that the sender was not the module itself.
        m->OnWyslanoRozO = [this](TMRoz* s) { Zdarzenia += s == m.get() ? "O" : "?"; };
        m->OnWyslanoRozS = [this](TMRoz* s) { Zdarzenia += s == m.get() ? "S" : "?"; };
        m->OnWyslanoRozN = [this](TMRoz* s) { Zdarzenia += s == m.get() ? "N" : "?"; };
    }

    TSRKSklad& P() { return model.FSklady[0]; }

    // Fills only the fields that the three record types share. The dispatcher is left as NowyRozO,
    // NowyRozS or NowyRozN set it.
    template <class R>
    void Naglowek(R& r, int32_t Numer, int32_t NrDruku)
    {
        r.Numer = Numer;
        r.NrDruku = NrDruku;
        r.Pociag = "34567";
        r.Data = "05.03.2024";
        r.Godzina = "14:20";
    }
    // The smallest order O with a restriction: row 0 has a start and a speed but no end, so
    // delivery has to take 7,2 for both kilometres.
    TMRRozO RozO(int32_t Numer, int32_t NrDruku)
    {
        TMRRozO r = m->NowyRozO();
        Naglowek(r, Numer, NrDruku);
        r.OOd[0] = "7,2";
        r.OVm[0] = "40";
        return r;
    }

    // Declared before the module so that it is constructed first and destroyed last; the module
    // draws its numbers on construction and may draw again when an order is delivered.
    TLosowanie losy{Najmniejszy};
    TSRK model;
    std::unique_ptr<TMRoz> m;
    std::string Zdarzenia;
};

// The draws come as O, S, N for the order numbers and then O, S, N for the serials. An order
// number is the draw plus 1, so 298 gives 299. For serials a larger draw gives a smaller result: 0
// gives 1000000, 250000 gives 500001 and 999999 gives 1.
TEST(MRozTworzenie, NumbersThenSerialsDrawnInOrder)
{
    const std::vector<int32_t> wartosci = {0, 298, 5, 0, 999999, 250000};
    std::size_t i = 0;
    // Hands out the values one by one. The vector must hold as many values as the constructor
    // draws, since the index is not checked; the comparison of Granice confirms that there are
    // six.
    TLosowanie losy([&](int32_t) { return wartosci[i++]; });
    const TMRoz m;
    EXPECT_EQ(losy.Granice, (std::vector<int32_t>{299, 299, 299, 1000000, 1000000, 1000000}));
    EXPECT_EQ(m.NrRozO, 1);
    EXPECT_EQ(m.NrRozS, 299);
    EXPECT_EQ(m.NrRozN, 6);
    EXPECT_EQ(m.NrDrukuO, 1000000);
    EXPECT_EQ(m.NrDrukuS, 1);
    EXPECT_EQ(m.NrDrukuN, 500001) << "499999.5 rounds to the even 500000";
    EXPECT_FALSE(m.WskW5);
    EXPECT_FALSE(m.Szczegolny);
    EXPECT_EQ(m.OknoArchCaption(), "Archiwum rozkazów pisemnych");
}

TEST_F(MRoz, ConfigurationRetitlesTheArchiveOnlyWhenTheNamingChanges)
{
    std::vector<std::string> dziennik;
    m->UtworzOknoArch = [&](TMRoz&) { return std::make_unique<TOknoArch>(dziennik); };
    m->PokazArchiwum();
    // Opening the window logs calls of its own, so the log is emptied and what follows comes from
    // the configuration alone.
    dziennik.clear();
    m->ArchiwumSzczegolnych("Zalesie", "Zl", "Kowal", false, false);
    EXPECT_EQ(m->Stacja + m->Posterunek + m->NazwiskoDR, "ZalesieZlKowal");
    EXPECT_FALSE(m->WskW5);
    // Station, post and dispatcher have all changed, yet the window hears nothing, because the
    // naming flag has the value it had before.
    EXPECT_TRUE(dziennik.empty());
    m->ArchiwumSzczegolnych("Zalesie", "Zl", "Kowal", false, true);
    EXPECT_EQ(m->OknoArchCaption(), "Archiwum rozkazów szczególnych");
    EXPECT_EQ(dziennik, std::vector<std::string>{"zmieniono"});
    m->UstawNazwiskoDR("Lis");
    EXPECT_EQ(m->NowyRozO().Dyzurny, "Lis");
}

// ---- Issuing ----

TEST_F(MRoz, IssuingFillsTheFormAndTakesBackWhatWasTyped)
{
    m->NrRozS = 12;
    m->NrDrukuS = 1234;
    m->WskW5 = false;
    TMRRozS r;
    // The record is an output: WystawRozS starts from a new one, so this text must not turn up in
    // the form.
    r.Sem = "stare";
    // The callback takes the place of the modal window. WystawRozS fills the form before the call
    // and reads it back afterwards, so the callback can check the first half and type like a user
    // for the second.
    m->PokazFormeS = [](TFormRozS& f) {
        EXPECT_EQ(f.Caption, "Rozkaz pisemny „S” nr 12");
        EXPECT_EQ(f.lblNumer, "dla pociągu nr 34567");
        EXPECT_EQ(f.lblPostGodz, "Zalesie, Jz, godz. 14:20");
        EXPECT_EQ(f.lblDyzurny, "dyżurny ruchu Nowak");
        EXPECT_EQ(f.Pasek.NrDruku, "001234");
        EXPECT_EQ(f.edtSem, "") << "a fresh record";
        EXPECT_FALSE(f.TylkoOdczyt);
        EXPECT_EQ(f.btnOK, "OK");
        EXPECT_EQ(f.chkManewrZaW5Napis, "manewr na szlak, do kilometra:");
        f.edtSem = "A";
        f.cbPoOtrzymaniu.Wybierz(1);
        f.rbWjazd = true;
        f.Wiersze[2].edtOOd = "3";
        f.btnOKClick();
    };
    // An empty dispatcher or post falls back to the configured one, here "Nowak" and "Jz", while
    // the given station "Zalesie" wins over "Jarzębin".
    EXPECT_TRUE(m->WystawRozS("34567", "14:20", "05.03.2024", "", "Zalesie", "", r));
    EXPECT_EQ(r.Sem, "A");
    EXPECT_EQ(r.PoOtrzymaniu, 1);
    EXPECT_TRUE(r.Wjazd);
    EXPECT_EQ(r.OOd[2], "3");
    EXPECT_EQ(r.Numer, 12);
    EXPECT_EQ(r.NrDruku, 1234);
    // -1 marks an order that has no line in the archive list yet; delivery gives the archived copy
    // its line.
    EXPECT_EQ(r.NrListy, -1);
    EXPECT_EQ(r.Dyzurny + "|" + r.Stacja + "|" + r.Posterunek, "Nowak|Zalesie|Jz");
    EXPECT_EQ(r.Pociag + " " + r.Godzina + " " + r.Data, "34567 14:20 05.03.2024");
    // The counters move at delivery, so an order that is issued and then dropped uses up no number
    // and no sheet.
    EXPECT_EQ(m->NrRozS, 12) << "issuing changes no number";
    EXPECT_EQ(m->NrDrukuS, 1234);
}

// The return value alone tells whether the order was confirmed. The record is overwritten in
// either case, so a caller must not take a filled record for an issued one.
TEST_F(MRoz, ACancelledFormReturnsFalseAndKeepsWhatWasTyped)
{
    struct {
        const char* uwaga;
        std::function<void(TFormRozBaza&)> zamknij;
    } const przypadki[] = {
        {"Anuluj", [](TFormRozBaza& f) { f.btnAnulujClick(); }},
        {"the window's close button", [](TFormRozBaza&) {}},
    };
    for (const auto& p : przypadki) {
        m->PokazFormeO = [&p](TFormRozO& f) {
            f.memInne = "uwaga";
            f.chkZajetyTorStc = true;
            p.zamknij(f);
        };
        TMRRozO r;
        EXPECT_FALSE(m->WystawRozO("1", "10:00", "01.01.2024", "Lis", "", "", r)) << p.uwaga;
        EXPECT_EQ(r.Inne, "uwaga") << p.uwaga;
        EXPECT_TRUE(r.ZajetyTorStc) << p.uwaga;
        EXPECT_EQ(r.Dyzurny, "Lis") << p.uwaga;
    }
    m->PokazFormeN = nullptr;
    TMRRozN n;
    EXPECT_FALSE(m->WystawRozN("1", "10:00", "01.01.2024", "", "", "", n)) << "no window: never confirmed";
}

TEST_F(MRoz, TheNFormOffersTheItemsOfTheNaming)
{
    std::vector<std::size_t> pozycje;
    m->PokazFormeN = [&](TFormRozN& f) { pozycje.push_back(f.cbPoOtrzymaniuSzl.Items.size()); };
    TMRRozN n;
    m->WystawRozN("1", "10:00", "01.01.2024", "", "", "", n);
    // The field is set directly, without ArchiwumSzczegolnych, and the next form already follows
    // it: the list grows from 3 items to 6.
    m->Szczegolny = true;
    m->WystawRozN("1", "10:00", "01.01.2024", "", "", "", n);
    EXPECT_EQ(pozycje, (std::vector<std::size_t>{3, 6}));
}

// Gives every field of a record its own value through the record's field
// list: texts "t0", "t1", ..., Booleans alternating from Pierwszy, bytes 1.
struct TWypelniacz {
    static constexpr bool Czyta = true;
    int32_t k = 0;
    bool Pierwszy = true;
    void Tekst(std::string& v) { v = "t" + std::to_string(k++); }
    // With Pierwszy true, an even k gives true and an odd k false; with Pierwszy false the pattern
    // is inverted. Over both runs each Boolean is therefore carried through the form once as true
    // and once as false.
    void B(bool& v) { v = ((k++ % 2) == 0) == Pierwszy; }
    void U8(uint8_t& v)
    {
        v = 1;
        ++k;
    }
    void I32(int32_t& v) { v = 1000 + k++; }
};

// Turns a record into its saved bytes, so two records can be compared over everything that Zapisz
// writes without listing the fields.
template <class R>
std::vector<uint8_t> Bajty(const R& r, void (*Zapisz)(const R&, TStream&))
{
    TMemoryStream t;
    Zapisz(r, t);
    return t.Bytes();
}

TEST_F(MRoz, EveryContentFieldGoesIntoTheFormAndBack)
{
    for (const bool pierwszy : {true, false}) {
        // One filler serves all three records and k is not reset between them, so the texts of S
        // and N also differ from those of O.
        TWypelniacz w{0, pierwszy};
        TMRRozO o;
        PolaRozO(w, o);
        TMRRozS s;
        PolaRozS(w, s);
        TMRRozN n;
        PolaRozN(w, n);

        TFormRozO fo;
        m->WypelnijFormRozO(fo, o);
        TMRRozO o2 = o;
        // Only the part that the form carries is wiped: the rows, the remarks and the
        // occupied-track flag, which is inverted because clearing could leave it equal by chance.
        // The tail stays as copied, since reading a form does not restore it.
        static_cast<TMRRozWiersze<10>&>(o2) = TMRRozWiersze<10>{};
        o2.Inne.clear();
        o2.ZajetyTorStc = !o.ZajetyTorStc;
        TMRoz::CzytajFormRozO(fo, o2);
        EXPECT_EQ(Bajty(o2, &TMRoz::ZapiszRozO), Bajty(o, &TMRoz::ZapiszRozO));

        TFormRozS fs;
        fs.Przygotuj(false, true);
        m->WypelnijFormRozS(fs, s);
        TMRRozS s2 = m->NowyRozS();
        // The cast assigns just the base part, the tail. Without it the byte comparison would fail
        // on number, train and dispatcher, which CzytajFormRozS does not fill.
        static_cast<TMRRozStopka&>(s2) = s;
        TMRoz::CzytajFormRozS(fs, s2);
        EXPECT_EQ(Bajty(s2, &TMRoz::ZapiszRozS), Bajty(s, &TMRoz::ZapiszRozS));

        TFormRozN fn;
        fn.Przygotuj(false, false);
        m->WypelnijFormRozN(fn, n);
        TMRRozN n2 = m->NowyRozN();
        static_cast<TMRRozStopka&>(n2) = n;
        TMRoz::CzytajFormRozN(fn, n2);
        EXPECT_EQ(Bajty(n2, &TMRoz::ZapiszRozN), Bajty(n, &TMRoz::ZapiszRozN));

        // Reading a form leaves the tail alone.
        TMRRozN n3 = m->NowyRozN();
        // This time no tail is copied first, and the number 0 and "Nowak" of the new record
        // survive, although the form was filled from a record with quite different values there.
        TMRoz::CzytajFormRozN(fn, n3);
        EXPECT_EQ(n3.Numer, 0);
        EXPECT_EQ(n3.Dyzurny, "Nowak");
    }
}

// A driver's number of 0 means that no driver has taken the order: the caption then ends at the
// order number and no driver is named. With number 3 it reads 12/3. Serials are padded to six
// digits, and a seven-digit one is shown whole.
TEST_F(MRoz, TheFormsCaptionLabelsAndSerial)
{
    struct {
        int32_t nrMaszynisty;
        const char* maszynista;
        int32_t druk;
        const char* tytul;
        const char* dyzurny;
        const char* pasek;
    } const przypadki[] = {
        {0, "", 1234, "Rozkaz pisemny „O” nr 12", "dyżurny ruchu Nowak", "001234"},
        {3, "Lis", 1234567, "Rozkaz pisemny „O” nr 12/3", "dyżurny ruchu Nowak, maszynista Lis", "1234567"},
    };
    for (const auto& p : przypadki) {
        TMRRozO r = RozO(12, p.druk);
        r.NrMaszynisty = p.nrMaszynisty;
        r.Maszynista = p.maszynista;
        TFormRozO f;
        m->WypelnijFormRozO(f, r);
        EXPECT_EQ(f.Caption, p.tytul);
        EXPECT_EQ(f.lblDyzurny, p.dyzurny);
        EXPECT_EQ(f.Pasek.NrDruku, p.pasek);
        EXPECT_EQ(f.lblNumer, "dla pociągu nr 34567");
        EXPECT_EQ(f.lblPostGodz, "Jarzębin, Jz, godz. 14:20");
    }
}

// ---- Delivering ----

TEST(MRozOgraniczenia, RestrictionLinesForTheTrain)
{
    struct {
        const char* od;
        const char* dokad;
        const char* vm;
        bool dc;
        const char* linia;  // nullptr: no line
    } const przypadki[] = {
        {"12.5", "13.1", "40", true, "12.5 13.1 -40"},
        {"7,2", "", "40", false, "7,2 7,2 40"},
        {"", "3", "20", false, "3 3 20"},
        {" 1 ", "2  ", " 30", true, "1 2 -30"},
        {"1", "2", "0", false, nullptr},
        {"1", "2", "-5", false, nullptr},
        {"1", "2", "x", false, nullptr},
        {"1", "2", "", false, nullptr},
        {"a", "2", "40", false, nullptr},
    };
    for (const auto& p : przypadki) {
        TOUArrayOfString linie;
        TMRoz::DodajOgraniczenie(p.od, p.dokad, p.vm, p.dc, linie);
        if (p.linia == nullptr) {
            EXPECT_TRUE(linie.empty()) << p.od << "|" << p.dokad << "|" << p.vm;
        } else {
            EXPECT_EQ(linie, TOUArrayOfString{p.linia});
        }
    }
    // Row 1 has only its j.o. mark and row 2 only a restriction. The first must set the flag
    // without adding a line, the second must add a line, so the two results are independent.
    TMRRozS s;
    s.Ojo[1] = true;
    s.OOd[2] = "5";
    s.OVm[2] = "60";
    bool ostroznie = false;
    EXPECT_EQ(TMRoz::LinieOgraniczen(s, ostroznie), TOUArrayOfString{"5 5 60"});
    EXPECT_TRUE(ostroznie) << "j.o. without a line";
}

TEST_F(MRoz, DeliveringAnOrderONumbersArchivesAndRaisesItsEvent)
{
    m->NrRozO = 12;
    m->NrDrukuO = 500;
    const TMRRozO r = RozO(12, 500);
    std::string tekst = "stary";
    ASSERT_TRUE(m->PrzekazRozOTekst(0, r, &model, tekst));
    EXPECT_EQ(tekst, m->TekstRozO(r));
    EXPECT_EQ(tekst.find("Rozkaz pisemny „O” nr 12 dla pociągu nr 34567"), 0u);
    // The train keeps the kilometres as typed; the driver reads it back.
    ASSERT_EQ(P().RozO.size(), 1u);
    // The comma typed in "7,2" is read as a decimal sign, and the empty end has been filled from
    // the start.
    EXPECT_FLOAT_EQ(P().RozO[0].kmOd, 7.2f);
    EXPECT_FLOAT_EQ(P().RozO[0].kmDo, 7.2f);
    EXPECT_FLOAT_EQ(P().RozO[0].vOgr, 40.0f);
    EXPECT_EQ(P().tekstPowt.find("rozkaz pisemny „O” nr 12"), 0u);
    // Both values come from the tail |3;17;99;5. Driver 3 is "Zieliński", counting the names from
    // 0, and the order takes the number after 17.
    EXPECT_NE(P().tekstPowt.find("Przyjął maszynista Zieliński, numer rozkazu 18."), std::string::npos);

    EXPECT_EQ(m->lbArch(), TOUArrayOfString{"R-307/12 dla poc. 34567, 05.03.2024 14:20"});
    ASSERT_EQ(m->ArchRozO().size(), 1u);
    const TMRRozO& a = m->ArchRozO()[0];
    // NrListy is the index of the order's line in lbArch, counted from 0; the second delivery
    // below gets 1.
    EXPECT_EQ(a.NrListy, 0);
    EXPECT_EQ(a.NrMaszynisty, 18);
    EXPECT_EQ(a.Maszynista, "Zieliński");
    EXPECT_EQ(m->NrRozO, 13);
    EXPECT_EQ(m->NrDrukuO, 501);
    EXPECT_EQ(Zdarzenia, "O");
    EXPECT_EQ(r.NrListy, -1) << "the caller's record is a copy";

    // Without text nothing is read back.
    P().tekstPowt.clear();
    // This overload delivers, numbers, archives and raises the event like the other one, but gives
    // the driver nothing to repeat; the text was cleared just before so that an old one cannot
    // hide this.
    ASSERT_TRUE(m->PrzekazRozO(0, RozO(13, 501), &model));
    EXPECT_EQ(P().tekstPowt, "");
    EXPECT_EQ(m->lbArch().size(), 2u);
    EXPECT_EQ(m->ArchRozO()[1].NrListy, 1);
    EXPECT_EQ(Zdarzenia, "OO");
}

// An order O needs at least one thing to hand over: a row that yields a restriction, a j.o. mark,
// remarks or the occupied-track flag. A row whose speed is 0 or no number counts as empty.
TEST_F(MRoz, WhatMakesAnOrderDeliverable)
{
    struct Przypadek {
        const char* uwaga;
        std::function<void(TMRRozO&)> ustaw;
        bool przekazany;
    };
    const Przypadek przypadki[] = {
        {"all rows empty", [](TMRRozO&) {}, false},
        {"Vmax 0", [](TMRRozO& r) { r.OOd[3] = "1"; r.OVm[3] = "0"; }, false},
        {"Vmax no number", [](TMRRozO& r) { r.OOd[3] = "1"; r.OVm[3] = "v"; }, false},
        {"only j.o.", [](TMRRozO& r) { r.Ojo[9] = true; }, true},
        {"other content", [](TMRRozO& r) { r.Inne = "x"; }, true},
        {"partly occupied track", [](TMRRozO& r) { r.ZajetyTorStc = true; }, true},
        {"a row", [](TMRRozO& r) { r.OOd[5] = "2"; r.OVm[5] = "20"; }, true},
    };
    int32_t przyjete = 0;
    for (const Przypadek& p : przypadki) {
        TMRRozO r = m->NowyRozO();
        Naglowek(r, m->NrRozO, m->NrDrukuO);
        p.ustaw(r);
        // Read anew for each case, because every accepted order before it has moved the counter
        // on.
        const int32_t nr = m->NrRozO;
        EXPECT_EQ(m->PrzekazRozO(0, r, &model), p.przekazany) << p.uwaga;
        if (p.przekazany) ++przyjete;
        EXPECT_EQ(m->NrRozO, nr + (p.przekazany ? 1 : 0)) << p.uwaga;
        EXPECT_EQ(static_cast<int32_t>(m->lbArch().size()), przyjete) << p.uwaga;
    }
    EXPECT_TRUE(P().zaj20) << "entry onto a partly occupied track handed over";
}

// Each refusal has a single cause. The checks at the end cover them together: counters, list,
// archive and events must be as if no order had been tried.
TEST_F(MRoz, ARefusedOrderLeavesNoTrace)
{
    const int32_t nr = m->NrRozO;
    const int32_t druk = m->NrDrukuO;
    std::string t;
    EXPECT_FALSE(m->PrzekazRozOTekst(-1, RozO(nr, druk), &model, t));
    EXPECT_FALSE(t.empty()) << "the text is made even then";
    EXPECT_FALSE(m->PrzekazRozO(0, RozO(nr, druk), nullptr));
    EXPECT_FALSE(m->PrzekazRozO(5, RozO(nr, druk), &model)) << "no such train";
    P().tryb = 1;
    EXPECT_FALSE(m->PrzekazRozO(0, RozO(nr, druk), &model)) << "not in service";
    // Service is restored before the driver is taken away; otherwise the next refusal could still
    // come from the mode.
    P().tryb = 2;
    P().grupy[0].rodzaj = 0;
    EXPECT_FALSE(m->PrzekazRozO(0, RozO(nr, druk), &model)) << "no driver";
    EXPECT_EQ(m->NrRozO, nr);
    EXPECT_EQ(m->NrDrukuO, druk);
    EXPECT_TRUE(m->lbArch().empty());
    EXPECT_TRUE(m->ArchRozO().empty());
    EXPECT_EQ(Zdarzenia, "");
}

// Both orders are issued before either is delivered, so both carry number 40 and serial 7. The
// first delivery moves the counters to 41 and 8. The second no longer carries the current numbers
// and leaves them alone, though it is archived and raises its event.
TEST_F(MRoz, OnlyTheFirstOfTwoOrdersIssuedTogetherMovesTheCountersOn)
{
    m->NrRozN = 40;
    m->NrDrukuN = 7;
    m->PokazFormeN = [](TFormRozN& f) {
        f.edtSem = "A";
        f.btnOKClick();
    };
    TMRRozN a;
    TMRRozN b;
    ASSERT_TRUE(m->WystawRozN("1", "10:00", "01.01.2024", "", "", "", a));
    ASSERT_TRUE(m->WystawRozN("2", "10:01", "01.01.2024", "", "", "", b));
    EXPECT_EQ(a.Numer, 40);
    EXPECT_EQ(b.Numer, 40);
    ASSERT_TRUE(m->PrzekazRozN(0, a, &model));
    ASSERT_TRUE(m->PrzekazRozN(0, b, &model));
    EXPECT_EQ(m->NrRozN, 41);
    EXPECT_EQ(m->NrDrukuN, 8);
    EXPECT_EQ(m->lbArch(),
              (TOUArrayOfString{"R-306/40 dla poc. 1, 01.01.2024 10:00", "R-306/40 dla poc. 2, 01.01.2024 10:01"}));
    EXPECT_EQ(m->ArchRozN()[1].NrMaszynisty, 7) << "the driver's N orders: 5, 6, 7";
    EXPECT_EQ(Zdarzenia, "NN");
}

// Serials run on by one until the next would be a multiple of 100; then a new pad is drawn, which
// starts at a multiple of 100 plus 1. So 198 goes to 199 without a pad draw, while 199 goes to
// 1000001 or to 1, depending on the draw.
TEST_F(MRoz, TheLastSheetOfAPadBeginsANewPad)
{
    struct {
        int32_t druk;
        trains_test::TLosowanie::TWynik los;
        int32_t nastepny;
    } const przypadki[] = {
        {199, Najmniejszy, 1000001},  // r = 0: 100 * 10000 + 1
        {299, Najwiekszy, 1},         // r = 99999: 100 * 0 + 1
        {198, Najmniejszy, 199},
    };
    for (const auto& p : przypadki) {
        losy.Ustaw(p.los);
        m->NrDrukuO = p.druk;
        // Emptied so that the last limit belongs to this delivery; a limit of 100000 there is the
        // sign that a new pad was drawn.
        losy.Granice.clear();
        ASSERT_TRUE(m->PrzekazRozO(0, RozO(m->NrRozO, p.druk), &model));
        EXPECT_EQ(m->NrDrukuO, p.nastepny) << p.druk;
        EXPECT_EQ(!losy.Granice.empty() && losy.Granice.back() == 100000, p.nastepny != p.druk + 1) << p.druk;
    }
}

TEST_F(MRoz, AnOrderSHandsOverItsPermissions)
{
    TMRRozS r = m->NowyRozS();
    Naglowek(r, m->NrRozS, m->NrDrukuS);
    r.Sem = "A";
    r.ZToru = "3";
    // The same flag ends in different places on the train: with Wjazd false it sets zaj30, with
    // Wjazd true zaj20. Both halves of the test use it.
    r.TorZajety = true;
    r.Wjazd = false;
    r.UnSBL = true;
    r.ManewrZaW5 = true;
    // The kilometre for the shunting move reaches the train as a further entry behind the
    // restriction rows, which is why one row gives two entries.
    r.KilometrW5 = "2,5";
    r.OOd[0] = "1";
    r.OVm[0] = "20";
    std::string tekst;
    ASSERT_TRUE(m->PrzekazRozSTekst(0, r, &model, tekst));
    EXPECT_EQ(P().RozSOczek, ",A,");
    EXPECT_NE(P().RozS.find("SBL"), std::string::npos);
    EXPECT_LT(P().rcount, 0) << "waits for Nakaz jazdy";
    EXPECT_FALSE(P().zaj20);
    EXPECT_TRUE(P().zaj30) << "exit onto an occupied track";
    EXPECT_TRUE(P().minW5);
    ASSERT_EQ(P().RozO.size(), 2u) << "the row, then the W5 kilometre";
    EXPECT_FLOAT_EQ(P().RozO[1].kmOd, 2.5f);
    EXPECT_TRUE(P().postoj.empty());
    EXPECT_EQ(m->ArchRozS()[0].NrMaszynisty, 1) << "the driver's S counter 99 wraps to 1";
    EXPECT_EQ(m->lbArch()[0].substr(0, 6), "R-305/");
    EXPECT_EQ(Zdarzenia, "S");

    // Entry onto an occupied track, after this order alone.
    TSRKSklad& p = P();
    // A delivery does not clear this flag, so it is reset by hand; otherwise the last check would
    // see the value from the first order.
    p.zaj30 = false;
    r.Wjazd = true;
    r.PoOtrzymaniu = 1;
    r.ManewrZaW5 = false;
    ASSERT_TRUE(m->PrzekazRozS(0, r, &model));
    EXPECT_TRUE(P().zaj20);
    EXPECT_FALSE(P().zaj30);
}

// From 13:00 to 14:30 is 90 minutes, less a drawn 40 to 59. A return at 12:00 has passed already
// and counts as tomorrow, 1380 minutes away. With 13:40 only 40 minutes remain, so the drawn
// minimum of 5 to 9 applies. A missing or impossible time gives 10 to 19.
TEST_F(MRoz, AStopOnTheLineLastsUntilTheReturnTime)
{
    struct {
        const char* powrot;
        bool doKilometra;
        trains_test::TLosowanie::TWynik los;
        float minuty;
        const char* uwaga;
    } const przypadki[] = {
        {"14:30", true, Najmniejszy, 90.0f - 40.0f, "90 minutes less 40"},
        {"14:30", false, Najwiekszy, 90.0f - 59.0f, "90 minutes less 59"},
        {"12:00", false, Najmniejszy, 1380.0f - 40.0f, "the return lies on the next day"},
        {"13:40", true, Najmniejszy, 5.0f, "at least 5"},
        {"13:40", true, Najwiekszy, 9.0f, "at least 5..9"},
        {"", false, Najwiekszy, 19.0f, "no return time: 10..19"},
        {"25:00", false, Najmniejszy, 10.0f, "no time of day"},
    };
    for (const auto& c : przypadki) {
        losy.Ustaw(c.los);
        TMRRozS r = m->NowyRozS();
        Naglowek(r, m->NrRozS, m->NrDrukuS);
        r.DoKilometra = c.doKilometra;
        r.PostojNaSzl = true;
        r.Kilometr = "12,5";
        r.PowrotDoGodz = c.powrot;
        ASSERT_TRUE(m->PrzekazRozS(0, r, &model)) << c.uwaga;
        ASSERT_FALSE(P().postoj.empty());
        // Stops pile up on the train from one case to the next, so the newest is the last one.
        const TSRKPostoj s = P().postoj.back();
        EXPECT_FLOAT_EQ(s.kmPostoju, 12.5f) << c.uwaga;
        // The sign carries the kind of stop: negative when DoKilometra is set, positive otherwise.
        // The tolerance allows for times that are kept as fractions of a day.
        EXPECT_NEAR(s.czasPostoju, c.doKilometra ? -c.minuty : c.minuty, 1e-3) << c.uwaga;
        EXPECT_EQ(P().tPotwRadio, 0) << "no delay";
    }

    // A kilometre that is no number: no stop, and nothing else to deliver.
    const std::size_t postoje = P().postoj.size();
    TMRRozS r = m->NowyRozS();
    r.PostojNaSzl = true;
    r.Kilometr = "km";
    EXPECT_FALSE(m->PrzekazRozS(0, r, &model));
    EXPECT_EQ(P().postoj.size(), postoje);
}

// Each function sets one field on an otherwise blank record, which shows that this field alone is
// enough. No header is filled in, so neither number nor train name is a condition for delivery.
TEST_F(MRoz, WhatMakesOrdersSAndNDeliverable)
{
    const std::function<void(TMRRozS&)> s[] = {
        [](TMRRozS& r) { r.ZToru = "1"; },       [](TMRRozS& r) { r.UnSBL = true; },
        [](TMRRozS& r) { r.TorZamkniety = true; }, [](TMRRozS& r) { r.TorZajety = true; },
        [](TMRRozS& r) { r.ManewrZaW5 = true; },   [](TMRRozS& r) { r.Inne = "x"; },
        [](TMRRozS& r) { r.Ojo[2] = true; },
    };
    for (const auto& u : s) {
        TMRRozS r = m->NowyRozS();
        u(r);
        EXPECT_TRUE(m->PrzekazRozS(0, r, &model));
    }
    EXPECT_FALSE(m->PrzekazRozS(0, m->NowyRozS(), &model));
    const std::function<void(TMRRozN&)> n[] = {
        [](TMRRozN& r) { r.ZmkOd = "A"; },   [](TMRRozN& r) { r.ZmkDo = "A"; },
        [](TMRRozN& r) { r.ZmkTor = "1"; },  [](TMRRozN& r) { r.R2KTor = "2"; },
        [](TMRRozN& r) { r.ZToru = "1"; },   [](TMRRozN& r) { r.UnSBL = true; },
        [](TMRRozN& r) { r.ZajetyTorStc = true; }, [](TMRRozN& r) { r.NaPost = "Z"; },
        [](TMRRozN& r) { r.Inne = "x"; },    [](TMRRozN& r) { r.Ojo[0] = true; },
    };
    for (const auto& u : n) {
        TMRRozN r = m->NowyRozN();
        u(r);
        EXPECT_TRUE(m->PrzekazRozN(0, r, &model));
    }
    TMRRozN r = m->NowyRozN();
    r.KierWyjazd = "A";
    r.TorSzl = "2";
    EXPECT_FALSE(m->PrzekazRozN(0, r, &model)) << "directions alone are nothing to hand over";
    // Seven S and ten N cases were accepted. The blank S order and the N order with only
    // directions raised no event.
    EXPECT_EQ(Zdarzenia, std::string(7, 'S') + std::string(10, 'N'));
}

// ---- The archive window ----

TEST_F(MRoz, ShowingAnArchivedOrderReadOnly)
{
    std::vector<std::string> dziennik;
    m->UtworzOknoArch = [&](TMRoz&) { return std::make_unique<TOknoArch>(dziennik); };
    std::vector<std::string> pokazane;
    m->PokazFormeO = [&](TFormRozO& f) {
        pokazane.push_back(f.Caption + "|" + f.lblDyzurny + "|" + f.btnOK + "|" + std::to_string(f.btnOKLeft) + "|" +
                           (f.btnAnulujVisible ? "anuluj" : "") + (f.TylkoOdczyt ? "odczyt" : "") + "|" +
                           f.Wiersze[0].edtOOd + "|" + f.Pasek.NrDruku);
        f.btnOKClick();
    };
    m->PokazFormeS = [&](TFormRozS& f) {
        pokazane.push_back(f.Caption + "|" + f.chkManewrZaW5Napis + "|" + f.btnOgraniczenia);
    };
    m->NrRozO = 12;
    ASSERT_TRUE(m->PrzekazRozO(0, RozO(12, 1234567), &model));
    TMRRozS s = m->NowyRozS();
    Naglowek(s, 30, 1);
    s.Sem = "A";
    ASSERT_TRUE(m->PrzekazRozS(0, s, &model));

    m->PokazArchiwum();
    EXPECT_TRUE(m->OknoArchWidoczne());
    // The new window is told to fetch its contents before it is shown.
    EXPECT_EQ(dziennik, (std::vector<std::string>{"zmieniono", "pokaz"}));

    m->ArchiwumClick(kArchPokaz);
    EXPECT_TRUE(pokazane.empty()) << "no line selected";
    m->UstawZaznaczenie(0);
    m->ArchiwumClick(kArchPokaz);
    m->UstawZaznaczenie(1);
    m->ArchiwumClick(kArchPokaz);
    EXPECT_EQ(pokazane,
              (std::vector<std::string>{
                  "Rozkaz pisemny „O” nr 12/18|dyżurny ruchu Nowak, maszynista Zieliński|Zamknij|104|odczyt|7,2|1234567",
                  "Rozkaz pisemny „S” nr 30/1|manewr za W5, do kilometra:|Ograniczenia >>"}));
    m->UstawZaznaczenie(2);
    EXPECT_EQ(m->lbArchItemIndex(), -1);

    dziennik.clear();
    m->ArchiwumClick(kArchZamknij);
    EXPECT_FALSE(m->OknoArchWidoczne());
    EXPECT_EQ(dziennik, std::vector<std::string>{"ukryj"});
}

// Clearing empties the list and the archives together and drops the selection, but only after OK.
// An empty archive is not worth a question, and the wording of the question follows the current
// naming.
TEST_F(MRoz, ClearingTheArchiveAsksFirst)
{
    TPytania pytania;
    m->ArchiwumClick(kArchWyczysc);
    EXPECT_TRUE(pytania.Pokazane.empty()) << "an empty archive asks nothing";

    m->NrRozO = 5;
    ASSERT_TRUE(m->PrzekazRozO(0, RozO(5, 10), &model));
    pytania.Odpowiedz = IDCANCEL;
    m->ArchiwumClick(kArchWyczysc);
    const std::string pytanie =
        "Potwierdzenie|Czy na pewno chcesz wyczyścić archiwum rozkazów pisemnych?|" +
        std::to_string(MB_OKCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(pytania.Pokazane, std::vector<std::string>{pytanie});
    EXPECT_EQ(m->lbArch().size(), 1u);
    EXPECT_EQ(m->ArchRozO().size(), 1u);

    m->ArchiwumSzczegolnych("Jarzębin", "Jz", "Nowak", true, true);
    pytania.Odpowiedz = IDOK;
    m->UstawZaznaczenie(0);
    m->ArchiwumClick(kArchWyczysc);
    EXPECT_EQ(pytania.Pokazane.back(),
              "Potwierdzenie|Czy na pewno chcesz wyczyścić archiwum rozkazów szczególnych?|" +
                  std::to_string(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_TRUE(m->lbArch().empty());
    EXPECT_TRUE(m->ArchRozO().empty());
    EXPECT_EQ(m->lbArchItemIndex(), -1);
    EXPECT_EQ(m->NrRozO, 6) << "numbers stay";

    // The next order takes line 0 again, and "Pokaż" shows it.
    std::string pokazany;
    m->PokazFormeO = [&](TFormRozO& f) { pokazany = f.Caption; };
    ASSERT_TRUE(m->PrzekazRozO(0, RozO(6, 11), &model));
    EXPECT_EQ(m->ArchRozO()[0].NrListy, 0);
    m->UstawZaznaczenie(0);
    m->ArchiwumClick(kArchPokaz);
    EXPECT_EQ(pokazany, "Rozkaz szczególny „O” nr 6/19");
}

// ---- Saved state ----

TEST_F(MRoz, TheStateKeepsNumbersAndArchive)
{
    m->NrRozO = 12;
    ASSERT_TRUE(m->PrzekazRozO(0, RozO(12, 99), &model));
    TMRRozS s = m->NowyRozS();
    Naglowek(s, m->NrRozS, m->NrDrukuS);
    s.Sem = "A";
    ASSERT_TRUE(m->PrzekazRozS(0, s, &model));
    TMRRozN n = m->NowyRozN();
    Naglowek(n, m->NrRozN, m->NrDrukuN);
    n.NaPost = "Zalesie";
    ASSERT_TRUE(m->PrzekazRozN(0, n, &model));
    m->ArchiwumSzczegolnych("Jarzębin", "Jz", "Nowak", true, true);

    TMemoryStream t;
    m->ZapisStanu(t);
    t.SetPosition(0);
    // The second module draws the largest values and starts with other numbers than the first, so
    // equal numbers after reading can only come from the stream.
    losy.Ustaw(Najwiekszy);
    TMRoz w;
    ASSERT_TRUE(w.OdczytStanu(t));
    EXPECT_EQ(t.Remaining(), 0);
    EXPECT_EQ(w.lbArch(), m->lbArch());
    EXPECT_EQ(w.NrRozO, 13);
    EXPECT_EQ(w.NrDrukuO, m->NrDrukuO);
    EXPECT_EQ(w.NrRozS, m->NrRozS);
    EXPECT_EQ(w.NrDrukuN, m->NrDrukuN);
    EXPECT_TRUE(w.Szczegolny);
    EXPECT_TRUE(w.WskW5);
    EXPECT_EQ(w.Stacja + w.Posterunek + w.NazwiskoDR, "JarzębinJzNowak");
    EXPECT_EQ(w.OknoArchCaption(), "Archiwum rozkazów pisemnych") << "reading does not retitle";
    ASSERT_EQ(w.ArchRozN().size(), 1u);
    EXPECT_EQ(w.ArchRozN()[0].NaPost, "Zalesie");
    EXPECT_EQ(w.ArchRozN()[0].NrListy, 2);
    TMemoryStream u;
    w.ZapisStanu(u);
    // Writing the state that was read must give the same bytes, which covers the fields not
    // compared one by one above.
    EXPECT_EQ(u.Bytes(), t.Bytes());

    // The record's frame: "MRoz", three texts, two bytes, six numbers.
    TMemoryStream pusty;
    TMRoz z;
    z.ZapisStanu(pusty);
    // A text is its length in 4 bytes and then its characters, so "MRoz" takes 8 and an empty text
    // 4. Next come the two flags, the six numbers, four counts of zero and the closing integer: 8
    // + 12 + 2 + 24 + 16 + 4 = 66 bytes.
    EXPECT_EQ(pusty.Size(), 8 + 3 * 4 + 2 + 6 * 4 + 4 * 4 + 4);
}

// There are two ways to fail: a foreign first text returns false, while a stream that ends early
// throws. In both cases nothing may be assigned, so the reader has to finish reading before it
// takes anything over.
TEST_F(MRoz, AStateThatIsNotOursOrIsCutShortChangesNothing)
{
    ASSERT_TRUE(m->PrzekazRozO(0, RozO(m->NrRozO, m->NrDrukuO), &model));
    TMemoryStream t;
    m->ZapisStanu(t);
    const std::vector<uint8_t> zapis = t.Bytes();

    losy.Ustaw(Najwiekszy);
    TMRoz w;
    const int32_t nr = w.NrRozO;
    TMemoryStream obcy;
    StreamWriteStr(obcy, "MRoy");
    StreamWriteInt(obcy, 0);
    obcy.SetPosition(0);
    EXPECT_FALSE(w.OdczytStanu(obcy));
    // "MRoy" takes 4 bytes of length and 4 of text; the integer behind it stays unread.
    EXPECT_EQ(obcy.Position(), 8) << "nothing read after the first text";

    // Cutting 1 byte damages the closing integer, cutting 5 removes it and reaches into the data
    // before it, and the last case leaves just the first 40 bytes.
    for (const int64_t uciete : {int64_t{1}, int64_t{5}, static_cast<int64_t>(zapis.size()) - 40}) {
        TMemoryStream k(std::vector<uint8_t>(zapis.begin(), zapis.end() - uciete));
        try {
            w.OdczytStanu(k);
            ADD_FAILURE() << "cut by " << uciete;
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "TMRoz.OdczytStanu: błąd odczytu stanu");
        }
        EXPECT_EQ(w.NrRozO, nr);
        EXPECT_TRUE(w.lbArch().empty());
        EXPECT_TRUE(w.ArchRozO().empty());
        EXPECT_EQ(w.Stacja, "");
    }

    // A count of records beyond the bytes that remain.
    TMemoryStream duzo;
    StreamWriteStr(duzo, "MRoz");
    for (int i = 0; i < 3; ++i) StreamWriteStr(duzo, "");
    StreamWriteByte(duzo, 0);
    StreamWriteByte(duzo, 0);
    for (int i = 0; i < 6; ++i) StreamWriteInt(duzo, 1);
    // The count has to be checked against the bytes left in the stream and end in the module's own
    // exception, not in an attempt to read a million entries.
    StreamWriteInt(duzo, 1000000);
    duzo.SetPosition(0);
    EXPECT_THROW(w.OdczytStanu(duzo), EORVAError);
    EXPECT_EQ(w.NrRozO, nr);

    // A closing integer other than 0: the items are taken, the result false.
    TMemoryStream k(std::vector<uint8_t>(zapis.begin(), zapis.end() - 4));
    // Moves to the end so that the next write adds a new closing integer in place of the 4 bytes
    // cut off above.
    k.SetPosition(k.Size());
    StreamWriteInt(k, 1);
    k.SetPosition(0);
    // Here false does not mean that nothing changed, unlike with a foreign first text: the module
    // has already taken over the list.
    EXPECT_FALSE(w.OdczytStanu(k));
    EXPECT_EQ(w.lbArch(), m->lbArch());
}

}  // namespace mroz_test
