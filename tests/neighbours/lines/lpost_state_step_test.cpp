// TLPost's saved state (its nine records, whole or nothing) and its step:
// the staff changes, the console commands and the exit aspect that a
// station's entry semaphore gives its line block.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/log.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "neighbours/lines/lpost.h"
#include "tests/field/support/tlbl_support.h"
#include "tests/neighbours/lines/support/lpost_support.h"

namespace lpost_state_step_test {

const char* const kWpisy[] = {"postr Olszanka Ol", "postrtor 1 E1", "postrtor 2 E2 blok=p", "postd Dąbrowa Db",
                              "postdtor 1 E3", "postdprzej P1 P1 SD=sd RgP=rgP"};

struct TStan : lpost_test::TUklad {
    explicit TStan(int32_t Stacje = 1) {
        for (const char* w : kWpisy) LP.WczytajWpis(w);
        for (int32_t i = 1; i < Stacje; ++i) LP.WczytajWpis("postr Brzezie Bz");
    }
    std::vector<uint8_t> Zapis() const {
        TMemoryStream s;
        LP.ZapisStanu(s);
        return s.Bytes();
    }
};

void WypelnijPamiec(TLPost& lp) {
    lp.AwariaBLNowa("Ol/1");
    lp.UstawTelPrzej("12345", "1", "Db");
    lp.R2KDodaj("LO", "2");
    lp.TerazWolnaDodaj("777", "Ol");
    lp.PowtTelDodaj("12:30", "");
    lp.PowtTelDodaj("Tor zamknięty.", "");
}

TEST(LPostState, ARecordRoundTripsAndAFailedReadChangesNothing) {
    TStan a;
    WypelnijPamiec(a.LP);
    a.LP.PostR(0)->TelZadaniePoz("1234", "1", false);
    const std::vector<uint8_t> bajty = a.Zapis();

    TStan b;
    TMemoryStream s(bajty);
    EXPECT_TRUE(b.LP.OdczytStanu(s));
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(b.Zapis(), bajty);
    EXPECT_EQ(b.LP.TrescPowtorzenia(), "12:30|Tor zamknięty.");
    EXPECT_TRUE(b.LP.R2KJest("LO", "2"));
    EXPECT_TRUE(b.LP.PominZmiane());

    // Cut anywhere, the record is refused and the object and its posts stay.
    for (size_t n : {size_t{0}, size_t{3}, bajty.size() / 3, bajty.size() / 2, bajty.size() - 1}) {
        TStan c;
        const std::vector<uint8_t> przed = c.Zapis();
        TMemoryStream cz(std::vector<uint8_t>(bajty.begin(), bajty.begin() + static_cast<std::ptrdiff_t>(n)));
        try {
            c.LP.OdczytStanu(cz);
            FAIL() << n;
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "TLPost.OdczytStanu: błąd odczytu stanu");
        }
        EXPECT_EQ(c.Zapis(), przed) << n;
        EXPECT_FALSE(c.LP.PominZmiane());
    }
    // A state of one more station does not fit.
    TStan d(2);
    TMemoryStream dwa(d.Zapis());
    EXPECT_THROW(a.LP.OdczytStanu(dwa), EORVAError);
    EXPECT_EQ(a.Zapis(), bajty);
}

// The queue's entries: 64 bytes each, their indices -1 or in range.
TEST(LPostState, QueueEntriesAreReadFieldByFieldAndChecked) {
    TStan a;
    std::vector<uint8_t> bajty = a.Zapis();
    // The record ends with the queue's count and the two empty lists.
    ASSERT_GE(bajty.size(), 12u);
    bajty.resize(bajty.size() - 12);
    const auto zWpisem = [&](int32_t StacjaStart, int32_t PoprzedniWpis) {
        TMemoryStream s(bajty);
        s.Seek(0, TSeekOrigin::End);
        StreamWriteInt(s, 1);
        for (int32_t v : {7, 5, 1, 2, 3, StacjaStart, -1, 2}) StreamWriteInt(s, v);
        StreamWriteDouble(s, 45000.25);
        StreamWriteSingle(s, 12.5f);
        for (uint8_t b : {1, 0, 1, 0, 0, 1, 1, 0}) StreamWriteByte(s, b);
        for (int32_t v : {PoprzedniWpis, 4, 30000}) StreamWriteInt(s, v);
        StreamWriteInt(s, 1);
        StreamWriteInt(s, 42);
        StreamWriteInt(s, 0);
        s.SetPosition(0);
        return s;
    };
    TStan b;
    TMemoryStream dobry = zWpisem(0, -1);
    ASSERT_TRUE(b.LP.OdczytStanu(dobry));
    ASSERT_EQ(b.LP.Kolejka().size(), 1u);
    const TLPPociag& e = b.LP.Kolejka()[0];
    EXPECT_EQ(e.Pociag, 7);
    EXPECT_EQ(e.PunktNast, 3);
    EXPECT_EQ(e.Odjazd, 45000.25);
    EXPECT_EQ(e.Opoznienie, 12.5f);
    EXPECT_TRUE(e.Odjechal && e.Wylosowany && e.Zgloszony && e.Przekazany);
    EXPECT_FALSE(e.Przyjechal || e.Czeka || e.Poprzednik);
    EXPECT_EQ(e.Priorytet, 4);
    EXPECT_EQ(e.Odliczanie, 30000);
    EXPECT_EQ(b.LP.WymuszoneUruchomienia(), TOUArrayOfInteger{42});
    TMemoryStream zapis;
    b.LP.ZapisStanu(zapis);
    EXPECT_EQ(zapis.Bytes(), dobry.Bytes());
    for (const auto& [stacja, poprzedni] : {std::pair{1, -1}, std::pair{0, 1}, std::pair{-2, -1}}) {
        TStan c;
        TMemoryStream zly = zWpisem(stacja, poprzedni);
        EXPECT_THROW(c.LP.OdczytStanu(zly), EORVAError) << stacja << " " << poprzedni;
        EXPECT_TRUE(c.LP.Kolejka().empty());
    }
}

TEST(LPostStep, StaffChangesAtSixAndEighteenOnly) {
    struct Przypadek {
        const char* Opis;
        double Od, Do;
        int32_t Losowania;  // TLPost's changes and the station's own
    };
    const Przypadek przypadki[] = {
        {"05:59 to 06:01", 5.0 / 24 + 59.0 / 1440, 6.0 / 24 + 1.0 / 1440, 1 + 1},
        {"17:59 to 18:01", 17.0 / 24 + 59.0 / 1440, 18.0 / 24 + 1.0 / 1440, 1 + 1},
        {"23:59 to 00:01", 23.0 / 24 + 59.0 / 1440, 1 + 1.0 / 1440, 0},
        {"05:00 to 19:00 in one step", 5.0 / 24, 19.0 / 24, 1 + 2},
        {"06:01 to 17:00", 6.0 / 24 + 1.0 / 1440, 17.0 / 24, 0},
    };
    for (const Przypadek& p : przypadki) {
        TLPost lp;
        lp.Polacz("J", "", "", "J", "", {"A", "B", "C", "D", "E", "F", "G"}, -1, 120, 15, nullptr, nullptr, nullptr,
                  nullptr, nullptr, nullptr);
        lp.WczytajWpis("postr Olszanka Ol");
        lp.Krok(0, 3.0 + p.Od);
        trains_test::TLosowanie los(trains_test::Najmniejszy);
        lp.Krok(0, 3.0 + p.Do);
        EXPECT_EQ(std::count(los.Granice.begin(), los.Granice.end(), 7), p.Losowania) << p.Opis;
    }
    // The first step after a load makes no change, even across 06:00.
    TStan s;
    TMemoryStream m;
    s.LP.ZapisStanu(m);
    m.SetPosition(0);
    s.LP.Krok(0, 5.0 / 24);
    ASSERT_TRUE(s.LP.OdczytStanu(m));
    trains_test::TLosowanie los(trains_test::Najmniejszy);
    s.LP.Krok(0, 7.0 / 24);
    EXPECT_EQ(std::count(los.Granice.begin(), los.Granice.end(), 3), 0);
    s.LP.Krok(0, 19.0 / 24);
    // TLPost's change of both posts, then each post's own change.
    EXPECT_EQ(std::count(los.Granice.begin(), los.Granice.end(), 3), 2 + 2);
}

TEST(LPostStep, ConsoleCommands) {
    TLPost lp;
    lp.WczytajWpis("postr Olszanka Ol");
    lp.WczytajWpis("postrtor 2 E2");
    lp.WczytajWpis("postr Brzezie Bz");
    lp.WczytajWpis("postrtor 1 E1");
    const size_t przed = OUDebugLog().Items().size();
    ConsoleSendCommand("LPost", "?");
    ConsoleSendCommand("LPost", "przyjazd OL 2 1234");
    ConsoleSendCommand("LPost", "przyjazd Ol 2");
    ConsoleSendCommand("LPost", "przyjazd bz  1   555  EN57,1,2");
    ConsoleSendCommand("LPost", "potwprz 1234");  // no timetable: nothing
    lp.Krok(0, 0.5);
    const auto& l = OUDebugLog().Items();
    ASSERT_GE(l.size(), przed + 2);
    EXPECT_EQ(l[przed].Category, "LPost");
    EXPECT_EQ(l[przed].Text, "\"LPost przyjazd <postR> <tor> <numerPoc> (<sklad>)\" - przyjazd nowego pociągu");
    EXPECT_EQ(l[przed + 1].Text,
              "\"LPost potwprz <numerPoc>\" - potwierdzenie przyjazdu <numerPoc> do nast. post. za własnym (dla "
              "zamknięcia obiegów przy braku jazdy pociągu)");
    const auto& q0 = lp.PostR(0)->Stan().KolejkaOdj;
    ASSERT_EQ(q0.size(), 1u);
    EXPECT_EQ(q0[0].Numer, "1234");
    EXPECT_EQ(q0[0].Zestaw, "WM15A,2,1");
    EXPECT_EQ(q0[0].Prior, 4);
    EXPECT_EQ(q0[0].VWyj, 40);
    EXPECT_EQ(q0[0].NumerW4, "1,2");
    EXPECT_EQ(q0[0].Cel, "none");
    const auto& q1 = lp.PostR(1)->Stan().KolejkaOdj;
    ASSERT_EQ(q1.size(), 1u);
    EXPECT_EQ(q1[0].Zestaw, "EN57,1,2");
}

// The scan once a second gives the station's end of the line block the code
// of what the entry semaphore shows: an arm at 1 or 2 is -2, an arm at -1
// is 40, an arm at 0 is 40 with the substitute lamp lit and 0 without.
TEST(LPostStep, AnEntrySemaphoresArmGivesTheLineBlockItsExitAspectCode) {
    struct Przypadek {
        const char* Opis;
        const char* Semafor;  // the layout line of E2_SWj
        int32_t Ramie;        // the arm commanded
        bool Zastepczy;       // the substitute lamp lit instead of the main lamp
        int32_t Polozenie;    // the arm's position once it has moved
        int32_t Kod;
    };
    const char* const kJednoramienny = "objt sygnks E2_SWj a 50 0 typ=sem1r sz=1";
    const Przypadek przypadki[] = {
        {"arm at 1", kJednoramienny, 1, false, 1, -2},
        {"arm at 2 on a semaphore that takes -1 as 2", "objt sygnks E2_SWj a 50 0 typ=tr", -1, false, 2, -2},
        {"arm at -1", kJednoramienny, -1, false, -1, 40},
        {"arm at 0 with the substitute lamp", kJednoramienny, 0, true, 0, 40},
        {"arm at 0", kJednoramienny, 0, false, 0, 0},
        {"arm at 1 with the substitute lamp: the arm comes first", kJednoramienny, 1, true, 1, -2},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        std::vector<std::string> linie = lpost_test::MalyUklad();
        linie[4] = p.Semafor;
        lpost_test::TUklad u(linie);
        const int32_t nb = u.LBL.DodajBlok("E2", "", 2, false, false, "");
        u.LP.WczytajWpis("postr Olszanka Ol");
        u.LP.WczytajWpis("postrtor 1 E2 blok=pr");
        ASSERT_EQ(u.LP.PostyR()[0].Tory[0].Blok, nb);
        const int32_t ks = u.SRK.NrSygnKs("E2_SWj");
        ASSERT_EQ(u.LP.PostyR()[0].Tory[0].SygnKsWj, ks);
        // A negative arm time sets the arm at once.
        u.SRK.NastawSygnKs(ks, p.Ramie, -1);
        u.SRK.NastawSygnKsStan(ks, !p.Zastepczy, p.Zastepczy, false, false, false, false, 1, -1, -1);
        u.SRK.FKrokSygnalow(1);
        ASSERT_EQ(u.SRK.StanRamieniaSygnKs(ks), p.Polozenie);
        ASSERT_EQ(u.SRK.ObrazSygnKs(ks).Sz, p.Zastepczy);
        u.LP.Krok(1000, 3.5);
        const TBLC* blok = Urzadzenie<TBLC>(u.LBL, nb);
        ASSERT_NE(blok, nullptr);
        EXPECT_EQ(blok->Koniec(2)->Stan().Tor1.Wskazanie, p.Kod);
    }
}

}  // namespace lpost_state_step_test
