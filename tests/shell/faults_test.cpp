// Faults in the session of the demo post: the fault catalogue with its
// slots, codes, flags, assignments and rates, the repair crew's links, the
// post's objects entered into the fault list, the faults applied to every
// kind of object with their recorder lines, the fault list's and the
// crew's handlers, and the run-throughs of points.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/utils.h"
#include "tests/shell/shell_support.h"

namespace faults_test {

class FaultsTest : public ShellTest {
protected:
    TOknoGlowne& Sesja(const char* Post = "Jarzebin_E") { return Uruchom(DaneDemo(), {"-p", Post}); }
    // The number of slot s.
    int32_t S(int32_t s) const { return okno->FTypyUst[static_cast<std::size_t>(s)]; }
    // The objects' texts of the category in slot s, in list order.
    std::vector<std::string> Teksty(int32_t s) const {
        std::vector<std::string> t;
        for (const TLUObiekt& o : okno->FLUst->Typy()[static_cast<std::size_t>(S(s))].Obiekty) t.push_back(o.Opis);
        return t;
    }
    // The object of the category in slot s with that text; -1.
    int32_t Obiekt(int32_t s, const std::string& Tekst) const {
        const auto& ob = okno->FLUst->Typy()[static_cast<std::size_t>(S(s))].Obiekty;
        for (std::size_t i = 0; i < ob.size(); ++i)
            if (ob[i].Opis == Tekst) return static_cast<int32_t>(i);
        return -1;
    }
    // The kind numbers that apply to object o of the category in slot s.
    TOUArrayOfInteger Rodzaje(int32_t s, int32_t o) const {
        TOUArrayOfInteger r;
        const TLUObiekt& ob = okno->FLUst->Typy()[static_cast<std::size_t>(S(s))].Obiekty[static_cast<std::size_t>(o)];
        for (std::size_t u = 0; u < ob.Stany.size(); ++u)
            if (ob.Stany[u].Dotyczy) r.push_back(static_cast<int32_t>(u));
        return r;
    }
    TOUArrayOfInteger Numery(std::initializer_list<int32_t> Sloty) const {
        TOUArrayOfInteger r;
        for (const int32_t s : Sloty) r.push_back(S(s));
        std::sort(r.begin(), r.end());
        return r;
    }
    // The alarm of the table interlocking's points of that name.
    bool Alarm(const std::string& Nazwa) const {
        const TMZT& t = okno->FMNET->GetMZT();
        for (int32_t n = 0; n < t.FLiczbaZW(); ++n)
            if (t.FNazwaZW(n) == Nazwa) return t.FStanZW(n).Alarm;
        ADD_FAILURE() << "no points " << Nazwa;
        return false;
    }
    // The recorder's lines without their times, sections' occupancy left
    // out.
    std::vector<std::string> Zapisy() const {
        std::vector<std::string> z;
        for (const std::string& l : okno->FRejStat->Linie()) {
            z.push_back(l.substr(l.find(": ") + 2));
            if (StartsWith(z.back(), "Odc. ")) z.pop_back();
        }
        return z;
    }
};

TEST_F(FaultsTest, TheCatalogueKeepsItsNumbersCodesAndFlagsInTheSlots) {
    TOknoGlowne& o = Sesja();
    const TLUst& l = *o.FLUst;
    const char* kategorie[] = {"Zwrotnice, wykolejnice", "Sygnalizatory przytorowe", "Obwody torowe",
                               "Blokady liniowe",        "Urządzenia przejazdowe",   "Stany i zdarzenia ogólne"};
    ASSERT_EQ(l.LiczbaTypow(), 6);
    for (int32_t s = suKatZwrotnice; s <= suKatOgolne; ++s) {
        ASSERT_GE(S(s), 0);
        EXPECT_EQ(l.Typy()[static_cast<std::size_t>(S(s))].Nazwa, kategorie[s]);
        EXPECT_EQ(l.Typy()[static_cast<std::size_t>(S(s))].BezListy, s == suKatOgolne) << kategorie[s];
    }
    EXPECT_EQ((std::vector<int32_t>{S(6), S(7), S(8), S(9), S(10)}), (std::vector<int32_t>{0, 1, 0, 1, 2}));
    for (const int32_t s : {11, 12, 19, 30, 32, 34, 35, 38, 39, 44, 45}) EXPECT_EQ(S(s), -1) << "slot " << s;

    // Kinds by slot: category, text, code, and the flags an event, a
    // remedy, never random, left by "Usuń wszystkie".
    struct TRodzaj {
        int32_t Slot, Kat;
        const char* Tekst;
        const char* Kod;
        bool a, b, c, d;
    };
    const TRodzaj rodzaje[] = {
        {13, 0, "stały brak kontroli położenia \"+\"", "", false, false, false, false},
        {14, 0, "stały brak kontroli położenia \"-\"", "", false, false, false, false},
        {16, 0, "zablokowanie iglic przez ciało obce", "", false, false, false, false},
        {18, 0, "Sygnalizacja rozprucia", "", true, false, false, false},
        {20, 0, "Powiadom upoważnionych pracowników o rozpruciu", "", true, true, false, true},
        {21, 1, "przepalenie żarówki komory zielonej", "z", false, false, false, false},
        {24, 1, "przepalenie żarówki komory pomarańczowej (dolnej)", "p2", false, false, false, false},
        {29, 1, "przepalenie żarówki komory wskaźnika W24", "w", false, false, false, false},
        {36, 2, "symulacja zajętości", "", false, false, true, true},
        {37, 3, "przerwanie kabla między posterunkami", "", false, false, false, false},
        {43, 4, "usterka systemu ssp", "", false, false, false, false},
        {47, 5, "Wymiana przepalonych żarówek pulpitu", "", true, true, false, false},
    };
    for (const TRodzaj& r : rodzaje) {
        ASSERT_GE(S(r.Slot), 0) << r.Slot;
        const TLUTypUst& u =
            l.Typy()[static_cast<std::size_t>(S(r.Kat))].Usterki[static_cast<std::size_t>(S(r.Slot))];
        EXPECT_EQ(u.Nazwa, r.Tekst);
        EXPECT_EQ(o.FKodyUst[static_cast<std::size_t>(r.Slot)], r.Kod) << r.Tekst;
        EXPECT_EQ((std::vector<bool>{u.Chwilowa, u.Naprawcza, u.NieLosowa, u.NieUsuwana}),
                  (std::vector<bool>{r.a, r.b, r.c, r.d}))
            << r.Tekst;
    }
    // The three kinds the list never draws at random.
    for (const auto& [kat, slot] : {std::pair{0, 20}, {2, 36}, {5, 47}}) {
        const TLUTypUst& u = l.Typy()[static_cast<std::size_t>(S(kat))].Usterki[static_cast<std::size_t>(S(slot))];
        EXPECT_TRUE((u.Chwilowa && u.Naprawcza) || u.NieLosowa) << u.Nazwa;
    }
}

TEST_F(FaultsTest, PointsOfferSevenKindsADerailerFiveWithTheCataloguesRates) {
    TOknoGlowne& o = Sesja();
    TLUst& l = *o.FLUst;
    const int32_t zwr = Obiekt(suKatZwrotnice, "1");
    ASSERT_GE(zwr, 0);
    EXPECT_EQ(Rodzaje(suKatZwrotnice, zwr), Numery({13, 14, 15, 16, 17, 18, 20}));
    // The kept rule gives a derailer entered later its five kinds.
    const int32_t wk = l.DodajObiekt(S(suKatZwrotnice), "wk9", 0, S(suPodWykolejnice));
    EXPECT_EQ(Rodzaje(suKatZwrotnice, wk), Numery({13, 14, 15, 17, 18}));
    for (const int32_t w : {zwr, wk}) {
        EXPECT_EQ(l.Typy()[static_cast<std::size_t>(S(suKatZwrotnice))].Obiekty[static_cast<std::size_t>(w)].Rodzaj,
                  1);
    }
    // Rates per object: starts per hour, or the chance of a start per draw.
    struct TCzestosc {
        int32_t Kat, Slot;
        const char* Obiekt;
        double Start, Koniec, PrawdStart;
    };
    const TCzestosc czestosci[] = {
        {0, 13, "1", 1.0 / 2500, 0, 0}, {0, 16, "1", 1.0 / 3500, 0, 0},  {0, 17, "1", 1.0 / 8000, 0, 0},
        {0, 18, "1", 0, 0, 1.0 / 500000}, {1, 23, "C1", 1.0 / 7500, 0, 0}, {2, 31, "OL/JR/it1", 1.0 / 1800, 0, 0},
        {3, 37, "OL/JR", 1.0 / 750, 0, 0},  {4, 41, "rg1", 1.0 / 2500, 0, 0}, {4, 42, "sd1", 1.0 / 2500, 0, 0},
    };
    for (const TCzestosc& c : czestosci) {
        const int32_t ob = Obiekt(c.Kat, c.Obiekt);
        ASSERT_GE(ob, 0) << c.Obiekt;
        const TLUStanUst& st = l.Typy()[static_cast<std::size_t>(S(c.Kat))]
                                   .Obiekty[static_cast<std::size_t>(ob)]
                                   .Stany[static_cast<std::size_t>(S(c.Slot))];
        EXPECT_DOUBLE_EQ(st.CzestStart, c.Start) << c.Obiekt << " " << c.Slot;
        EXPECT_DOUBLE_EQ(st.CzestKoniec, c.Koniec) << c.Obiekt << " " << c.Slot;
        EXPECT_DOUBLE_EQ(st.PrawdStart, c.PrawdStart) << c.Obiekt << " " << c.Slot;
    }
    // A crossing system gets the ssp fault with its end rate.
    const int32_t ssp = l.DodajObiekt(S(suKatPrzejazdy), "ssp", 0, S(suPodSSP));
    EXPECT_EQ(Rodzaje(suKatPrzejazdy, ssp), Numery({43}));
    const TLUStanUst& st = l.Typy()[static_cast<std::size_t>(S(suKatPrzejazdy))]
                               .Obiekty[static_cast<std::size_t>(ssp)]
                               .Stany[static_cast<std::size_t>(S(43))];
    EXPECT_DOUBLE_EQ(st.CzestStart, 1.0 / 120);
    EXPECT_DOUBLE_EQ(st.CzestKoniec, 1.0 / 10);
}

TEST_F(FaultsTest, TheCrewIsLinkedAndTheRouteDeskAloneFeedsTheRecorderWithItsModel) {
    struct TPrzypadek {
        const char* Post;
        bool Trasowy;
    };
    for (const TPrzypadek& p : {TPrzypadek{"Jarzebin_E", false}, TPrzypadek{"JarzebinG_E", true}}) {
        TOknoGlowne& o = Sesja(p.Post);
        ASSERT_NE(o.FUsuwUst, nullptr) << p.Post;
        EXPECT_EQ(o.FUsuwUst->ListaUst, o.FLUst.get());
        EXPECT_EQ(o.FUsuwUst->PulpitPost, o.PulpitPrzekaznikowy());
        EXPECT_NE(o.FUsuwUst->PulpitPost, nullptr);
        EXPECT_EQ(o.FUsuwUst->PanelKatA, o.FPKatA.get());
        EXPECT_TRUE(o.FUsuwUst->OnUstawUst && o.FUsuwUst->OnZwolnTempo && o.FLUst->OnUsterka);
        TMZG* m = o.MZGPulpitu();
        EXPECT_EQ(m != nullptr, p.Trasowy) << p.Post;
        EXPECT_EQ(o.ZwrPolozenie.size(), m != nullptr ? static_cast<std::size_t>(m->FLiczbaZW()) : 0u) << p.Post;
        // The desk control's statistics events count in the recorder.
        const int32_t przed = o.FRejStat->Liczba(TRejStat::KluczPlomby);
        o.PulpitPrzekaznikowy()->OnStatPl(o.PulpitPrzekaznikowy());
        EXPECT_EQ(o.FRejStat->Liczba(TRejStat::KluczPlomby), przed + 1) << p.Post;
        okno.reset();
    }
}

TEST_F(FaultsTest, ThePostsObjectsEnterTheListInOrderSortedWithSlashes) {
    TOknoGlowne& o = Sesja();
    // Hand-operated points 3 and the hand-operated derailer stay out.
    EXPECT_EQ(Teksty(suKatZwrotnice), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Teksty(suKatBlokady), (std::vector<std::string>{"JR/BZ", "OL/JR"}));
    // The crossing "Lipowa" is marked "oust": its system is left out.
    const std::vector<std::string> przejazdy = Teksty(suKatPrzejazdy);
    EXPECT_EQ(std::count(przejazdy.begin(), przejazdy.end(), "Lipowa"), 0);
    EXPECT_NE(std::find(przejazdy.begin(), przejazdy.end(), "Db/P1/rgP"), przejazdy.end());
    EXPECT_TRUE(std::is_sorted(przejazdy.begin(), przejazdy.end()));
    EXPECT_EQ(Teksty(suKatOgolne), (std::vector<std::string>{"og"}));

    // Signals with their lamps' faults, a TOP light by its halves.
    TSRK& m = *o.FSRK;
    for (int32_t n = 0; n < m.LiczbaSygnSw(); ++n) {
        // The neighbours' entry signals are theirs, not the post's.
        if (o.FLPost->ElementUzyty(n)) continue;
        const bool top = m.TypSygnSw(n) == 61;
        const int32_t ob = Obiekt(suKatSygnalizatory, (top ? "TOP " : "") + m.Nazwa2SygnSw(n));
        ASSERT_GE(ob, 0) << m.NazwaSygnSw(n);
        EXPECT_EQ(o.FLUst->ElemObiektu(S(suKatSygnalizatory), ob), n);
        TOUArrayOfInteger oczekiwane;
        for (int32_t s = 21; s <= 29; ++s)
            if (top ? (s == 24 || s == 25) : m.NrLampySygnSw(n, o.FKodyUst[static_cast<std::size_t>(s)]) >= 0)
                oczekiwane.push_back(S(s));
        EXPECT_EQ(Rodzaje(suKatSygnalizatory, ob), oczekiwane) << m.NazwaSygnSw(n);
    }
    // An axle-counter section does not flicker; "_" shows as "/".
    const int32_t ol = Obiekt(suKatObwody, "OL/JR/it1");
    ASSERT_GE(ol, 0);
    EXPECT_TRUE(m.ItLicznikOsi(o.FLUst->ElemObiektu(S(suKatObwody), ol)));
    EXPECT_EQ(Rodzaje(suKatObwody, ol), Numery({31, 36}));
}

TEST_F(FaultsTest, TheWalkSkipsShuntingSectionsHiddenSignalsAndShortensKilometreNames) {
    TOknoGlowne& o = Sesja();
    TSRK& m = *o.FSRK;
    m.FIt[0]->Nazwa = "pm1";
    m.FIt[0]->Nazwa2 = "pm1";
    m.FIt[1]->Nazwa2 = "it_b";
    m.FSygnSw[0]->Typ = 10;  // a hidden signal
    m.FSygnDr[0]->Nazwa = "Lipki_km12_sd";
    m.FRg[0]->Nazwa = "Lipki_km12_rg";
    o.FPrzejazdyOust.clear();
    o.UtworzKatalogUsterek();
    o.RejestrujObiekty();
    const std::vector<std::string> odcinki = Teksty(suKatObwody);
    EXPECT_EQ(std::count(odcinki.begin(), odcinki.end(), "pm1"), 0);
    EXPECT_EQ(std::count(odcinki.begin(), odcinki.end(), "it/b"), 1);
    const std::vector<std::string> sygnaly = Teksty(suKatSygnalizatory);
    EXPECT_EQ(std::count(sygnaly.begin(), sygnaly.end(), m.Nazwa2SygnSw(0)), 0);
    // A road signal named by its kilometre keeps the part after the first
    // "_"; a barrier of that kind of name only turns "_" into "/".
    const std::vector<std::string> przejazdy = Teksty(suKatPrzejazdy);
    for (const char* t : {"km12/sd", "Lipki/km12/rg", "Lipowa"})
        EXPECT_EQ(std::count(przejazdy.begin(), przejazdy.end(), t), 1) << t;
}

TEST_F(FaultsTest, EveryFaultActsOnItsObjectAndWritesTheRecorder) {
    TOknoGlowne& o = Sesja();
    TSRK& m = *o.FSRK;
    // The points report their positions once the model has run.
    o.UstawTempo(1.0f);
    Krok(200);
    Krok(200);
    // The kinds the catalogue leaves out get numbers of their own here, so
    // their rows are reached too.
    int32_t wolny = 10;
    for (const int32_t s : {11, 12, 19, 30, 32, 34, 35, 38, 39, 44, 45})
        o.FTypyUst[static_cast<std::size_t>(s)] = wolny++;
    const int32_t c1 = m.NrSygnSw("C1");
    const int32_t top = m.NrSygnSw("TOPL1");
    const int32_t itA = m.NrIt("itA");
    const int32_t sOl = m.NrIt("sOl");
    const int32_t bzp = o.FMNET->GetMZT().FNrSygn("C1");
    ASSERT_GE(c1, 0);
    ASSERT_GE(bzp, 0);
    ASSERT_FALSE(m.ItLicznikOsi(itA));
    ASSERT_TRUE(m.ItLicznikOsi(sOl));
    const auto zwr = [&] { return *m.FZwr[0]; };
    struct TPrzypadek {
        int32_t Kat, Pod, Elem, Slot;
        std::function<bool()> Stan;
        bool Zapis;
    };
    const TPrzypadek przypadki[] = {
        {0, 6, 0, 13, [&] { return zwr().UszBrakKontrPlus; }, true},
        {0, 6, 0, 14, [&] { return zwr().UszBrakKontrMinus; }, true},
        {0, 6, 0, 15, [&] { return zwr().UszBrakPracy; }, true},
        {0, 6, 0, 16, [&] { return zwr().LimitPlus < 1.0f || zwr().LimitMinus < 1.0f; }, true},
        {0, 6, 0, 17, [&] { return zwr().UszMech; }, true},
        {1, -1, c1, 23, [&] { return m.PrzepalenieSygnSw(c1); }, true},
        {1, -1, top, 25, [&] { return m.Przepalenie01SygnSw(top) && !m.Przepalenie23SygnSw(top); }, true},
        {1, -1, top, 23, [&] { return m.Przepalenie23SygnSw(top) && !m.Przepalenie01SygnSw(top); }, true},
        {1, -1, c1, 30, [&] { return o.FMNET->GetMZT().Sygn[static_cast<std::size_t>(bzp)].BzpPoc; }, true},
        {2, -1, itA, 31, [&] { return m.FIt[static_cast<std::size_t>(itA)]->WykazZaj; }, true},
        {2, -1, sOl, 31, [&] { return m.UsterkaLicznikaIt(sOl); }, true},
        {2, -1, itA, 32, [&] { return m.FIt[static_cast<std::size_t>(itA)]->ZajPozost; }, true},
        {2, -1, sOl, 34, [&] { return m.UsterkaLicznikaIt(sOl); }, true},
        {2, -1, itA, 36, [&] { return m.SymZajIt(itA); }, false},
        {3, -1, 0, 37, [&] { return o.FLBL->FUsterka(0); }, true},
        {4, 8, 0, 40, [&] { return m.FRg[0]->UszBrakKontrOtw; }, true},
        {4, 8, 0, 41, [&] { return m.FRg[0]->UszBrakKontrZamk; }, true},
        {4, 9, 0, 42, [&] { return m.PrzepalenieSygnDr(0); }, true},
        {4, 10, 0, 43, [&] { return o.FLSSP->SSP(0)->Automat().UsterkaWym; }, true},
    };
    const int32_t ob = 0;
    for (const TPrzypadek& p : przypadki) {
        const std::string tekst = o.FLUst->OpisObiektu(S(p.Kat), ob);
        const int32_t pod = p.Pod >= 0 ? S(p.Pod) : -1;
        const int32_t usterki = o.FRejStat->Liczba(TRejStat::KluczUsterki);
        const std::size_t linie = Zapisy().size();
        o.UstawUsterke(S(p.Kat), ob, pod, p.Elem, S(p.Slot), true);
        EXPECT_TRUE(p.Stan()) << "slot " << p.Slot;
        o.UstawUsterke(S(p.Kat), ob, pod, p.Elem, S(p.Slot), false);
        EXPECT_FALSE(p.Stan()) << "slot " << p.Slot;
        if (!p.Zapis) {
            EXPECT_EQ(Zapisy().size(), linie) << "slot " << p.Slot;
            continue;
        }
        ASSERT_EQ(Zapisy().size(), linie + 2) << "slot " << p.Slot;
        EXPECT_EQ(Zapisy()[linie], "Usterka " + tekst) << "slot " << p.Slot;
        EXPECT_EQ(Zapisy()[linie + 1], "Usunięto usterkę " + tekst) << "slot " << p.Slot;
        EXPECT_EQ(o.FRejStat->Liczba(TRejStat::KluczUsterki), usterki + 1) << "slot " << p.Slot;
    }

    // The run-through signalling is an event that marks the points on the
    // desk; its cancelling event clears the mark.
    o.UstawUsterke(S(0), 0, S(6), 0, S(suRozprucie), true);
    EXPECT_TRUE(Alarm(m.NazwaZwr(0)));
    o.UstawUsterke(S(0), 0, S(6), 0, S(suRozprucieKasuj), true);
    EXPECT_FALSE(Alarm(m.NazwaZwr(0)));

    // A counter put right still holds the axle it lost: the section stays
    // occupied; zeroing frees it.
    EXPECT_FALSE(m.ItWolny(sOl));
    o.UstawUsterke(S(2), 0, -1, sOl, S(35), true);
    EXPECT_TRUE(m.ItWolny(sOl));
    // A kind number -1 (or unknown) changes nothing but writes its line.
    const std::size_t linie = Zapisy().size();
    o.UstawUsterke(S(0), 0, S(6), 0, -1, true);
    EXPECT_FALSE(zwr().UszBrakPracy);
    EXPECT_EQ(Zapisy().size(), linie + 1);
}

TEST_F(FaultsTest, TheDeskFaultsBurnAndReplaceBulbsOfTheWholeDesk) {
    TOknoGlowne& o = Sesja();
    o.FTypyUst[suPlomby] = 9;
    TPulpit& p = *o.PulpitPrzekaznikowy();
    const int32_t og = S(suKatOgolne);
    // Nothing burnt: the replacement shows no box but is recorded.
    const int32_t kolejka = MsgBoxQueue().Count();
    ASSERT_FALSE(p.JestUsterka());
    o.UstawUsterke(og, 0, -1, 0, S(suWymianaZarowek), true);
    EXPECT_EQ(MsgBoxQueue().Count(), kolejka);
    o.UstawUsterke(og, 0, -1, 0, S(suPrzepalLosowo), true);
    EXPECT_TRUE(p.JestUsterka());
    o.UstawUsterke(og, 0, -1, 0, S(suWymianaZarowek), true);
    EXPECT_FALSE(p.JestUsterka());
    ASSERT_EQ(MsgBoxQueue().Count(), kolejka + 1);
    MsgBoxQueue().ShowQueued();
    ASSERT_FALSE(okienka.Okienka.empty());
    EXPECT_EQ(okienka.Okienka.back().Caption, "Usterki");
    EXPECT_EQ(okienka.Okienka.back().Text, "Wymieniono żarówki w pulpicie.");
    // "Usterka pulpitu" for the burnt bulb; the remedy is a removal.
    EXPECT_EQ(Zapisy(), (std::vector<std::string>{"Usunięto usterkę pulpitu", "Usterka pulpitu",
                                                   "Usunięto usterkę pulpitu"}));
    o.UstawUsterke(og, 0, -1, 0, S(suPlomby), true);
    EXPECT_EQ(Zapisy().size(), 3u) << "sealing is not recorded";
}

TEST_F(FaultsTest, ManualClearingGoesToTheCrewWhichRepairsLater) {
    TOknoGlowne& o = Sesja();
    TLUst& l = *o.FLUst;
    const int32_t t = S(suKatZwrotnice);
    const int32_t ob = Obiekt(suKatZwrotnice, "1");
    const int32_t u = S(suBrakPracyNapedu);
    const int32_t e = l.ElemObiektu(t, ob);
    // Set through the fault list: applied at once.
    l.ZmienUsterke(t, ob, false, u);
    bool ustawiono = true;
    o.sLUstUsterka(t, ob, u, true, false, ustawiono);
    EXPECT_TRUE(o.FSRK->FZwr[static_cast<std::size_t>(e)]->UszBrakPracy);
    // A manual clearing: the crew takes it and the fault stays.
    ustawiono = false;
    o.sLUstUsterka(t, ob, u, false, false, ustawiono);
    EXPECT_TRUE(ustawiono);
    EXPECT_TRUE(o.FSRK->FZwr[static_cast<std::size_t>(e)]->UszBrakPracy);
    ASSERT_EQ(o.FUsuwUst->Kolejka.size(), 1u);
    EXPECT_EQ(o.FUsuwUst->Kolejka[0].Obiekt, ob);
    // An automatic end is applied at once.
    o.sLUstUsterka(t, ob, S(suBrakKontrPlus), true, false, ustawiono);
    o.sLUstUsterka(t, ob, S(suBrakKontrPlus), false, true, ustawiono);
    EXPECT_FALSE(o.FSRK->FZwr[static_cast<std::size_t>(e)]->UszBrakKontrPlus);
    // The crew's repair clears it and the list follows.
    l.ZmienUsterke(t, ob, true, u);
    o.sUsuwUstUstawUst(t, ob, u, false);
    EXPECT_FALSE(o.FSRK->FZwr[static_cast<std::size_t>(e)]->UszBrakPracy);
    EXPECT_FALSE(l.StanUsterki(t, ob, u));
    EXPECT_EQ(Zapisy().back(), "Usunięto usterkę 1");
    // The forced-open report goes to the crew as a check of the points.
    o.sLUstUsterka(t, ob, S(suPowiadomORozpruciu), true, false, ustawiono);
    ASSERT_EQ(o.FUsuwUst->Kolejka.size(), 2u);
    EXPECT_EQ(o.FUsuwUst->Kolejka[1].Rodzaj, 1);
    // Without a crew a clearing acts at once.
    o.sLUstUsterka(t, ob, u, true, false, ustawiono);
    o.FUsuwUst.reset();
    ustawiono = false;
    o.sLUstUsterka(t, ob, u, false, false, ustawiono);
    EXPECT_FALSE(ustawiono);
    EXPECT_FALSE(o.FSRK->FZwr[static_cast<std::size_t>(e)]->UszBrakPracy);
}

TEST_F(FaultsTest, SimulatedOccupancyIsClearedAtOnceEvenWithTheCrew) {
    TOknoGlowne& o = Sesja();
    const int32_t t = S(suKatObwody);
    const int32_t ob = Obiekt(suKatObwody, "OL/JR/it1");
    const int32_t e = o.FLUst->ElemObiektu(t, ob);
    bool ustawiono = false;
    o.sLUstUsterka(t, ob, S(suSymZaj), true, false, ustawiono);
    EXPECT_TRUE(o.FSRK->SymZajIt(e));
    o.sLUstUsterka(t, ob, S(suSymZaj), false, false, ustawiono);
    EXPECT_FALSE(ustawiono);
    EXPECT_FALSE(o.FSRK->SymZajIt(e));
    EXPECT_TRUE(o.FUsuwUst->Kolejka.empty());
}

TEST_F(FaultsTest, RunThroughsAreMarkedOnceAndDrawnByTheRate) {
    TOknoGlowne& o = Sesja();
    TLUst& l = *o.FLUst;
    const int32_t t = S(suKatZwrotnice);
    const int32_t ob = Obiekt(suKatZwrotnice, "2");
    const int32_t e = l.ElemObiektu(t, ob);
    // Moving without a run-through marks nothing.
    o.FSRK->OnRuchZw(o.FSRK.get(), e, 0.5f, false);
    EXPECT_FALSE(l.Rozpruta(t, ob));
    o.FSRK->OnRuchZw(o.FSRK.get(), e, 0.5f, true);
    o.FSRK->OnRuchZw(o.FSRK.get(), e, 0.6f, true);
    EXPECT_TRUE(l.Rozpruta(t, ob));
    const std::vector<std::string> zapisy = Zapisy();
    EXPECT_EQ(std::count(zapisy.begin(), zapisy.end(), "Zwr./Wk 2 Rozpruta"), 1);
    // A train over the points draws the run-through signalling: certain at
    // this rate, through the fault list to the desk's alarm.
    l.UstawCzestosc(1e9);
    o.FSRK->OnPrzejZw(o.FSRK.get(), e, 40.0f);
    EXPECT_TRUE(Alarm("2"));
    EXPECT_EQ(Zapisy().back(), "Usterka 2");
}

TEST_F(FaultsTest, NetworkNamesFollowTheDesksLineBlocksAndPost) {
    TOknoGlowne& o = Sesja();
    TMZT& t = o.FMNET->GetMZT();
    const int32_t ol = [&] {
        for (int32_t i = 0; i < t.FLiczbaBLin(); ++i)
            if (t.FNazwaBLin(i) == "OL_JR") return i;
        return -1;
    }();
    ASSERT_GE(ol, 0);
    struct TPrzypadek {
        const char* Post;   // the interlocking's "post"
        const char* Tor;    // the block Ol's "tor"
        int32_t Kat;        // a category slot
        const char* Nazwa;
        const char* Opis;
        const char* Wynik;
    };
    const TPrzypadek przypadki[] = {
        {"", "", suKatObwody, "OL_JR_it1", "x", "OL_JR_pit1"},
        {"", "", suKatObwody, "Xx_it1", "x", "Xx_it1"},
        {"", "", suKatSygnalizatory, "", "C1", "C1"},
        {"Jr", "", suKatObwody, "Jr_OL_JR_it2", "x", "OL_JR_pit2"},
        {"Jr", "", suKatSygnalizatory, "C1", "C1", "Jr_C1"},
        {"Jr", "", suKatObwody, "sOl", "OL_JR_it1", "Jr_sOl"},
        {"", "5", suKatObwody, "5_it3", "x", "OL_JR_pit3"},
        {"", "5", suKatSygnalizatory, "5_it3", "x", "5_it3"},
    };
    for (const TPrzypadek& p : przypadki) {
        t.UstawWlasc("post", p.Post);
        t.UstawWlascBLin(ol, "tor", p.Tor);
        EXPECT_EQ(o.NazwaSieciowaObiektu(S(p.Kat), p.Nazwa, p.Opis), p.Wynik) << p.Nazwa << " post " << p.Post;
    }
}

TEST_F(FaultsTest, TheIndividualModeSendsNothingFromTheBlocksAndTheDesk) {
    TOknoGlowne& o = Sesja();
    EXPECT_FALSE(o.FLBL->OnTxLinia1);
    EXPECT_FALSE(o.PulpitPrzekaznikowy()->OnTxPowt);
    EXPECT_FALSE(o.PulpitPrzekaznikowy()->PowtWlaczone());
}

TEST_F(FaultsTest, TrainsFromTheNeighbourEnterAtTheJointOrJoinItsDepartureQueue) {
    TOknoGlowne& o = Sesja();
    ASSERT_TRUE(o.FPSTeren->OnPrzyjazd);
    const auto przyjazd = [&](const char* Kier, const char* Tor, const char* Nazwa, bool Manewr, bool Bezzap) {
        o.FPSTeren->OnPrzyjazd(o.FPSTeren.get(), Kier, Tor, Nazwa, "EU07,4,2", {}, 40.4f, 2.6f, Manewr, false, Bezzap,
                               "opis");
    };
    const int32_t s = o.FLPost->IndeksPostR("Olszanka");
    ASSERT_GE(s, 0);
    const std::string torSzl = o.FLPost->Tor2PostR(s, 0);
    // An unknown direction or track: nothing.
    przyjazd("Dąbrówka", torSzl.c_str(), "IR 1", false, true);
    przyjazd("Olszanka", "XX", "IR 1", false, true);
    EXPECT_EQ(o.FSRK->LiczbaPoc(), 0);
    // At once: at the joint of the line track, at its initial speed.
    przyjazd("Olszanka", torSzl.c_str(), "IR 2", false, true);
    ASSERT_EQ(o.FSRK->LiczbaPoc(), 1);
    EXPECT_EQ(o.FSRK->NazwaPoc(0), "IR 2");
    EXPECT_FLOAT_EQ(o.FSRK->PredkoscPoc(0), 40.4f);
    // A shunting run enters at 25 km/h.
    przyjazd("Olszanka", torSzl.c_str(), "M 3", true, true);
    ASSERT_EQ(o.FSRK->LiczbaPoc(), 2);
    EXPECT_FLOAT_EQ(o.FSRK->PredkoscPoc(1), 25.0f);
    // Otherwise the neighbour station sends it when its delay is over.
    przyjazd("Olszanka", torSzl.c_str(), "IR 4", false, false);
    EXPECT_EQ(o.FSRK->LiczbaPoc(), 2);
    const std::vector<TPRPoc>& kolejka = o.FLPost->PostR(s)->Stan().KolejkaOdj;
    ASSERT_FALSE(kolejka.empty());
    EXPECT_EQ(kolejka.back().Numer, "IR4");
    EXPECT_EQ(kolejka.back().TOdj, -3 * 60000);
    EXPECT_EQ(kolejka.back().VWyj, 40);
    EXPECT_EQ(kolejka.back().Prior, 3);
    EXPECT_EQ(kolejka.back().Zestaw, "EU07,4,2");
}

TEST_F(FaultsTest, PointsInAlarmOnTheRouteDeskAreMarkedRunThroughOnce) {
    TOknoGlowne& o = Sesja("JarzebinG_E");
    TMZG* m = o.MZGPulpitu();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(o.FIntfUZ, nullptr);
    int32_t n = 0;
    while (n < m->FLiczbaZW() && o.FIntfUZ->ObjElemModelu(1, n) < 0) ++n;
    ASSERT_LT(n, m->FLiczbaZW());
    const int32_t e = o.FIntfUZ->ObjElemModelu(1, n);
    const int32_t t = S(suKatZwrotnice);
    const int32_t ob = o.FLUst->ZnajdzObiekt(t, e, S(suPodZwrotnice));
    ASSERT_GE(ob, 0);
    TMZGStanZW stan;
    stan.Alarm = true;
    o.sMZGZmianaZW(m, n, stan);
    o.sMZGZmianaZW(m, n, stan);
    EXPECT_TRUE(o.FLUst->Rozpruta(t, ob));
    EXPECT_EQ(o.ZwrAlarm, TOUArrayOfInteger{n});
    const std::vector<std::string> zapisy = Zapisy();
    EXPECT_EQ(std::count(zapisy.begin(), zapisy.end(), "Zwr./Wk " + o.FLUst->OpisObiektu(t, ob) + " Rozpruta"), 1);
    stan.Alarm = false;
    o.sMZGZmianaZW(m, n, stan);
    EXPECT_TRUE(o.ZwrAlarm.empty());
}

TEST_F(FaultsTest, ANeighbourStationsTrackIsNoFaultObjectAndNotRecorded) {
    TOknoGlowne& o = Sesja();
    TSRK& m = *o.FSRK;
    // The section of Olszanka's line track by the neighbour lines' naming:
    // the joint's piece OL_JR_It.
    const int32_t s = o.FLPost->IndeksPostR("Olszanka");
    const std::string element = o.FLPost->PostyR()[static_cast<std::size_t>(s)].Tory[0].Element;
    const int32_t it = m.NrIt(element + "_It");
    ASSERT_GE(it, 0);
    ASSERT_TRUE(o.FLPost->ElementUzytyTor(it));
    const std::vector<std::string> odcinki = Teksty(suKatObwody);
    EXPECT_EQ(std::count(odcinki.begin(), odcinki.end(), "OL/JR/It"), 0);
    // Every other section of the layout is there: all but the two
    // neighbours' joint sections.
    EXPECT_EQ(odcinki.size(), m.FIt.size() - 2) << ::testing::PrintToString(odcinki);
    const std::size_t linie = o.FRejStat->Linie().size();
    o.sSRKZmianaIt(it, false, false);
    EXPECT_EQ(o.FRejStat->Linie().size(), linie);
}

TEST_F(FaultsTest, APointsFaultFromTheListStopsTheDriveUntilTheCrewRepairsIt) {
    // As the dispatcher works it: the fault chosen in the window "Lista
    // usterek", the points thrown from the route desk, the fault cleared in
    // the window and repaired by the crew.
    TOknoGlowne& o = Sesja("JarzebinG_E");
    o.UstawPozycjeTempa(2);  // real time
    TLUst& l = *o.FLUst;
    TMZG& m = o.FMNEG->GetMZG();
    const int32_t t = S(suKatZwrotnice);
    const int32_t ob = Obiekt(suKatZwrotnice, "1");
    const int32_t e1 = l.ElemObiektu(t, ob);
    const int32_t e2 = l.ElemObiektu(t, Obiekt(suKatZwrotnice, "2"));
    const int32_t znacznik = t * kLUTagMnoznik + S(suBrakPracyNapedu);
    const auto zapisano = [&](const std::string& Tekst) {
        const std::vector<std::string> z = Zapisy();
        return std::count(z.begin(), z.end(), Tekst);
    };
    const auto kroki = [&](int32_t Sekundy) {
        for (int32_t i = 0; i < 10 * Sekundy; ++i) Krok(100);
    };
    kroki(2);
    l.Pokaz(-1, -1, t, ob);
    l.OknoKlik(znacznik, true);
    EXPECT_EQ(zapisano("Usterka 1"), 1);
    o.FMNEG->PrzestawZwr(m.FNrZW("1"), false, true, true, false, false);
    o.FMNEG->PrzestawZwr(m.FNrZW("2"), false, true, true, false, false);
    kroki(15);
    EXPECT_TRUE(o.FSRK->FZwrPlus(e1)) << "the faulty drive does not work";
    EXPECT_TRUE(o.FSRK->FZwrMinus(e2));
    EXPECT_EQ(zapisano("Zwr./Wk 1 -"), 0);
    EXPECT_EQ(zapisano("Zwr./Wk 2 -"), 1);
    // Cleared in the window: the crew is called and the fault stays.
    l.OknoKlik(znacznik, false);
    EXPECT_TRUE(l.StanUsterki(t, ob, S(suBrakPracyNapedu)));
    ASSERT_EQ(o.FUsuwUst->Kolejka.size(), 1u);
    EXPECT_GE(o.FUsuwUst->Przyjazd, 3600000) << "an hour or more away";
    o.FUsuwUst->Przyjazd = 3000;
    kroki(5);
    EXPECT_EQ(zapisano("Usunięto usterkę 1"), 1);
    EXPECT_FALSE(l.StanUsterki(t, ob, S(suBrakPracyNapedu)));
    o.FMNEG->PrzestawZwr(m.FNrZW("1"), false, true, true, false, false);
    kroki(15);
    EXPECT_TRUE(o.FSRK->FZwrMinus(e1));
    EXPECT_EQ(zapisano("Zwr./Wk 1 -"), 1);
}

}  // namespace faults_test
