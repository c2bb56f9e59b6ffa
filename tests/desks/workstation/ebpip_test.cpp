// The train-number queue window's model without windows (the pickers are
// answered by a test double): fields and offers, type-ahead, moving numbers
// into neighbouring fields, confirming, cancelling and the saved offer.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "core/stream.h"
#include "desks/workstation/ebpip.h"

namespace ebpip_test {

namespace {

// Windows that answer the pickers by a function of the test.
class TOknaTestu : public TEBPIPOkna {
public:
    std::function<void()> PrzyPociagu;
    std::function<void()> PrzyCelu;
    int Kolejka = 0;
    void PokazKolejke() override { ++Kolejka; }
    void ZamknijKolejke() override { --Kolejka; }
    void ZamknijWszystkie() override { Kolejka = 0; }
    void WybierzPociag() override
    {
        if (PrzyPociagu) PrzyPociagu();
    }
    void ZamknijWyborPociagu() override {}
    void WybierzCel() override
    {
        if (PrzyCelu) PrzyCelu();
    }
    void ZamknijWyborCelu() override {}
    void Odswiez() override {}
};

class PIP : public ::testing::Test {
protected:
    void SetUp() override
    {
        EBPIPOkna() = [this](TEBPIP&) {
            auto o = std::make_unique<TOknaTestu>();
            okna = o.get();
            return o;
        };
        p = std::make_unique<TEBPIP>();
        p->Zegar = [this] { return zegar; };
        // Three fields in a row: a_1 -> b_1 -> c_2, b_1 knowing only its left.
        p->DodajPole("a_1", "Pole A", {}, {"b_1"});
        p->DodajPole("b_1", "Pole B", {"a_1"}, {});
        p->DodajPole("c_2", "Pole C", {"b_1"}, {});
        numery = {{"a_1", {"1", "2"}}, {"b_1", {"7"}}, {"c_2", {}}};
        p->OnSprNumeryPola = [this](TEBPIP* Sender, const std::string& Nazwa) {
            Sender->UstawNumery(Nazwa, numery[Nazwa]);
        };
        p->OnZmienNumeryPola = [this](TEBPIP*, const std::string& Nazwa, const TOUArrayOfString& Numery) {
            zapisy.push_back(Nazwa);
            numery[Nazwa] = Numery;
        };
    }
    void TearDown() override
    {
        p.reset();
        EBPIPOkna() = nullptr;
    }
    // Opens the queue on a field; the first Pokaz makes the windows.
    void Otworz(const std::string& Nazwa)
    {
        p->Pokaz(Nazwa);
        ASSERT_NE(okna, nullptr);
    }

    uint64_t zegar = 100000;
    TOknaTestu* okna = nullptr;
    std::unique_ptr<TEBPIP> p;
    std::map<std::string, TOUArrayOfString> numery;
    std::vector<std::string> zapisy;
};

TEST_F(PIP, FieldsAndOffersKeepNoDuplicates)
{
    p->DodajPole("a_1", "inna", {}, {});
    p->DodajPole("d_1", "Pole A", {}, {});
    ASSERT_EQ(p->Pola.size(), 3u);
    EXPECT_EQ(p->Pola[0].Prefiks, "a_");
    p->DodajPociag("123", "EIC");
    p->DodajPociag("123", "inny");
    p->DodajPociag("45", "");
    ASSERT_EQ(p->Pociagi.size(), 2u);
    EXPECT_EQ(p->WierszeSiatki(), 3);
    EXPECT_EQ(p->KomorkaSiatki(0, 0), "Pociąg:");
    EXPECT_EQ(p->KomorkaSiatki(0, 1), "123");
    EXPECT_EQ(p->KomorkaSiatki(3, 1), "EIC");
    EXPECT_EQ(p->KomorkaSiatki(1, 1), "");
    p->KasujPociagi();
    EXPECT_EQ(p->WierszeSiatki(), 1);
}

TEST_F(PIP, OpeningShowsTheRelatedFieldsAndTheQueue)
{
    Otworz("b_1");
    EXPECT_EQ(okna->Kolejka, 1);
    // Same prefix "b_"? only b_1; neighbours a_1 and c_2 (which lists b_1).
    EXPECT_EQ(p->Wybor, (TOUArrayOfString{"Pole A", "Pole B", "Pole C"}));
    EXPECT_EQ(p->TekstWyboru(), "Pole B");
    EXPECT_EQ(p->Kolejka, (TOUArrayOfString{"7"}));
    EXPECT_EQ(p->KolejkaIndeks, 0);
    // The field's numbers are offered.
    ASSERT_EQ(p->Pociagi.size(), 1u);
    EXPECT_EQ(p->Pociagi[0].Numer, "7");
    p->ZmianaWyboru(0);
    EXPECT_EQ(p->Kolejka, (TOUArrayOfString{"1", "2"}));
}

TEST_F(PIP, TypeAheadSearchesDigitsAndLettersAndRestartsAfterTwoSeconds)
{
    for (const char* n : {"1", "12A", "125", "2"}) p->DodajPociag(n, "");
    struct TKrok {
        uint64_t Po;
        int32_t Kod;
        int32_t Wiersz;
    };
    const TKrok kroki[] = {
        {0, '1', 1},     // "1"
        {500, '2', 2},   // "12"
        {500, '5', 3},   // "125"
        {2500, '2', 4},  // a pause: "2"
        {100, '9', 4},   // "29": no match, the row stays
        {3000, 'A', 4},  // "A": nothing begins with it
        {3000, 96, 4},   // a keypad key is ignored
        {100, '1', 1},
        {100, 'A', 1},   // "1A": none
    };
    for (const TKrok& k : kroki) {
        zegar += k.Po;
        p->KlawiszSiatki(k.Kod);
        EXPECT_EQ(p->WierszPociagu, k.Wiersz) << k.Kod;
    }
    // Enter picks the current row.
    p->WierszPociagu = 2;
    p->KlawiszSiatki(13);
    EXPECT_EQ(p->WybranyPociag, "12A");
}

TEST_F(PIP, AddRemoveAndConfirmWriteTheField)
{
    p->DodajPociag("999", "");
    Otworz("a_1");
    okna->PrzyPociagu = [this] {
        ASSERT_EQ(p->KomorkaSiatki(0, 1), "999");
        p->WierszPociagu = 1;
        p->WybierzWiersz();
    };
    p->Przycisk(101);
    EXPECT_EQ(p->Kolejka, (TOUArrayOfString{"1", "2", "999"}));
    p->KolejkaIndeks = 0;
    p->Przycisk(102);
    p->Przycisk(105);
    EXPECT_EQ(zapisy, (std::vector<std::string>{"a_1"}));
    EXPECT_EQ(numery["a_1"], (TOUArrayOfString{"2", "999"}));
    EXPECT_EQ(okna->Kolejka, 0);
}

TEST_F(PIP, CancelWritesNothing)
{
    Otworz("a_1");
    bool zamknieto = false;
    p->OnZamknieto = [&](TEBPIP*) { zamknieto = true; };
    p->KolejkaIndeks = 0;
    p->Przycisk(102);
    p->Przycisk(104);
    EXPECT_TRUE(zapisy.empty());
    EXPECT_TRUE(zamknieto);
    EXPECT_EQ(numery["a_1"], (TOUArrayOfString{"1", "2"}));
}

TEST_F(PIP, MovesGoIntoTheirTargetsBeforeTheSourceIsWritten)
{
    Otworz("b_1");
    // Targets: a_1 on the left; c_2, which lists b_1 on its left, on the right.
    std::string cel = "->   Pole C";
    okna->PrzyCelu = [&] {
        ASSERT_EQ(p->Cele, (TOUArrayOfString{"<-   Pole A", "->   Pole C"}));
        p->CeleIndeks = cel == "->   Pole C" ? 1 : 0;
        p->Przycisk(302);
    };
    numery["b_1"] = {"7", "8"};
    p->ZmianaWyboru(1);
    ASSERT_EQ(p->Kolejka, (TOUArrayOfString{"7", "8"}));
    p->KolejkaIndeks = 0;
    p->Przycisk(103);
    EXPECT_EQ(p->Kolejka, (TOUArrayOfString{"8"}));
    // 8 to the left: a_1 lists b_1 on its right, so it goes to a_1's end.
    cel = "<-   Pole A";
    p->KolejkaIndeks = 0;
    p->Przycisk(103);
    numery["c_2"] = {"5"};
    p->Przycisk(105);
    EXPECT_EQ(zapisy, (std::vector<std::string>{"c_2", "a_1", "b_1"}));
    // c_2 lists b_1 on its left: 7 enters at its front.
    EXPECT_EQ(numery["c_2"], (TOUArrayOfString{"7", "5"}));
    EXPECT_EQ(numery["a_1"], (TOUArrayOfString{"1", "2", "8"}));
    EXPECT_TRUE(numery["b_1"].empty());
}

TEST_F(PIP, TwoMovesIntoOneTargetArriveTogether)
{
    numery["b_1"] = {"7", "8"};
    Otworz("b_1");
    okna->PrzyCelu = [&] {
        p->CeleIndeks = 1;
        p->Przycisk(303);
    };
    p->KolejkaIndeks = 0;
    p->Przycisk(103);
    p->KolejkaIndeks = 0;
    p->Przycisk(103);
    p->Przycisk(105);
    EXPECT_EQ(zapisy, (std::vector<std::string>{"c_2", "b_1"}));
    EXPECT_EQ(numery["c_2"], (TOUArrayOfString{"8", "7"}));
}

TEST_F(PIP, MovingWithoutNeighboursShowsNoTargets)
{
    p->DodajPole("x_9", "Samotne", {}, {});
    numery["x_9"] = {"4"};
    Otworz("x_9");
    bool pokazano = false;
    okna->PrzyCelu = [&] { pokazano = true; };
    p->Przycisk(103);
    EXPECT_FALSE(pokazano);
    EXPECT_EQ(p->Kolejka, (TOUArrayOfString{"4"}));
    // The check box lists every field.
    p->ZmianaWszystkie(true);
    EXPECT_EQ(p->Wybor.size(), 4u);
    EXPECT_EQ(p->TekstWyboru(), "Samotne");
}

TEST_F(PIP, TheOfferRoundTripsAndABadStateIsRefused)
{
    p->DodajPociag("123", "EIC");
    p->DodajPociag("9", "");
    TMemoryStream s;
    p->ZapisStanu(s);
    TEBPIP q;
    q.DodajPociag("stary", "");
    s.SetPosition(0);
    EXPECT_TRUE(q.OdczytStanu(s));
    EXPECT_EQ(q.Pociagi, p->Pociagi);
    struct TZly {
        const char* Opis;
        std::function<void(TStream&)> Pisz;
    };
    const TZly zle[] = {
        {"negative count", [](TStream& t) { StreamWriteInt(t, -1); }},
        {"more trains than bytes", [](TStream& t) { StreamWriteInt(t, 1000000); }},
        {"cut short",
         [](TStream& t) {
             StreamWriteInt(t, 2);
             StreamWriteStr(t, "1");
             StreamWriteStr(t, "");
             StreamWriteInt(t, 5);
         }},
    };
    for (const TZly& z : zle) {
        TMemoryStream t;
        z.Pisz(t);
        t.SetPosition(0);
        try {
            q.OdczytStanu(t);
            ADD_FAILURE() << z.Opis;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "TEBPIP.OdczytStanu: błąd odczytu stanu") << z.Opis;
        }
        EXPECT_EQ(q.Pociagi, p->Pociagi) << z.Opis;
    }
}

}  // namespace

}  // namespace ebpip_test
