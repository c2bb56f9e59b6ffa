// Field commands by object number reach the station model's element; a
// number without an object, an object without a model element and an
// interface without a model change nothing and answer the defaults.

#include "field/intfuz.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/field/support/intfuz_support.h"

namespace intfuz_commands_test {

namespace {

using intfuz_test::TPost;

// Every kind has object 2 for its model element, object 0 without a model
// element and no object 1.
constexpr int32_t kObiekt = 2;
// ObjDodaj registers this number with element index -1, so the lookup finds an object but no
// element behind it.
constexpr int32_t kBezElementu = 0;
// Lies between the two registered numbers, so a lookup that checks only the range would wrongly
// accept it.
constexpr int32_t kLuka = 1;

// Indices of the elements in the model's own lists, as TSRK's methods take them. They are not
// object numbers: the commands and queries get kObiekt, the checks get these.
struct TElementy {
    int32_t Z, W, G, IM, S, T;
};

// Adds two objects of each kind to the interface: number 0 with element index -1, then number 2
// bound to the named model element. The returned indices let a test prepare and inspect the model
// without going through the interface.
TElementy Zarejestruj(TPost& p)
{
    TSRK& m = p.M;
    const auto dodaj = [&](int32_t typ, int32_t n, const std::string& nazwa) {
        p.U.ObjDodaj(typ, "brak", "", -1, kBezElementu, {}, {});
        return p.Rejestruj(typ, n, nazwa, kObiekt);
    };
    TElementy e{};
    e.Z = dodaj(uzZwr, m.NrZwr("Z"), "Z");
    e.W = dodaj(uzWk, m.NrWk("W"), "W");
    e.G = dodaj(uzNN, m.NrNN("G"), "G");
    e.IM = dodaj(uzIt, m.NrIt("IM"), "IM");
    e.S = dodaj(uzSygnSw, m.NrSygnSw("S"), "S");
    // Only the model index is looked up; this signal gets no object here.
    e.T = m.NrSygnSw("T");
    return e;
}

// One table row. Przygotuj must leave the model in a state where Skutek is false, otherwise the
// effect could not be put down to Polecenie.
struct TKomenda {
    const char* Opis;
    std::function<void(TPost&, const TElementy&)> Przygotuj;
    // Takes the interface as a parameter so that the same row runs against the post's own
    // interface and against one without a model.
    std::function<void(TIntfUZ&, int32_t nz)> Polecenie;
    // Reads the model directly, so a command that changed only the interface's own state would not
    // pass.
    std::function<bool(TSRK&, const TElementy&)> Skutek;
};

// For rows whose effect is already absent, or whose answer already holds, in a freshly registered
// post.
void Nic(TPost&, const TElementy&) {}

// Commands mostly come in opposite pairs. The one that leads back to the initial state needs a
// preparation that first leaves it, such as locking the points before releasing them.
const TKomenda kKomendy[] = {
    {"points thrown to minus", Nic, [](TIntfUZ& u, int32_t nz) { u.ZwrMinus(nz); },
     [](TSRK& m, const TElementy& e) { return m.FZwrMinus(e.Z); }},
    {"points thrown back to plus",
     [](TPost& p, const TElementy& e) {
         // Ordered on the model itself, not through the interface under test. The ten steps give
         // the points time to run over, so FZwrPlus is false before the command.
         p.M.NastawZwrMinus(e.Z);
         p.Kroki(10);
     },
     [](TIntfUZ& u, int32_t nz) { u.ZwrPlus(nz); }, [](TSRK& m, const TElementy& e) { return m.FZwrPlus(e.Z); }},
    {"points locked", Nic, [](TIntfUZ& u, int32_t nz) { u.ZwrZamknij(nz); },
     [](TSRK& m, const TElementy& e) { return !m.ZwrOdmknieta(e.Z); }},
    {"points released", [](TPost& p, const TElementy& e) { p.M.ZamknijZwr(e.Z); },
     [](TIntfUZ& u, int32_t nz) { u.ZwrOdmknij(nz); }, [](TSRK& m, const TElementy& e) { return m.ZwrOdmknieta(e.Z); }},
    {"derailer moved to minus", Nic, [](TIntfUZ& u, int32_t nz) { u.WkMinus(nz); },
     [](TSRK& m, const TElementy& e) { return m.FWkMinus(e.W); }},
    {"derailer moved back to plus",
     [](TPost& p, const TElementy& e) {
         // As for the points: the derailer has to be out of plus before the command can be seen to
         // bring it back.
         p.M.NastawWkMinus(e.W);
         p.Kroki(10);
     },
     [](TIntfUZ& u, int32_t nz) { u.WkPlus(nz); }, [](TSRK& m, const TElementy& e) { return m.FWkPlus(e.W); }},
    {"derailer locked", Nic, [](TIntfUZ& u, int32_t nz) { u.WkZamknij(nz); },
     [](TSRK& m, const TElementy& e) { return !m.WkOdmknieta(e.W); }},
    {"derailer released", [](TPost& p, const TElementy& e) { p.M.ZamknijWk(e.W); },
     [](TIntfUZ& u, int32_t nz) { u.WkOdmknij(nz); }, [](TSRK& m, const TElementy& e) { return m.WkOdmknieta(e.W); }},
    {"NN group off", Nic, [](TIntfUZ& u, int32_t nz) { u.NNWylacz(nz); },
     [](TSRK& m, const TElementy& e) { return !m.NNWlaczone(e.G); }},
    {"NN group on", [](TPost& p, const TElementy& e) { p.M.WylaczNN(e.G); },
     [](TIntfUZ& u, int32_t nz) { u.NNWlacz(nz); }, [](TSRK& m, const TElementy& e) { return m.NNWlaczone(e.G); }},
    {"axle counter reset to free", [](TPost& p, const TElementy& e) { p.M.DodajOsieIt(e.IM, 2); },
     [](TIntfUZ& u, int32_t nz) { u.ItZeruj(nz, true); }, [](TSRK& m, const TElementy& e) { return m.ItWolny(e.IM); }},
    {"signal cleared",
     Nic,
     [](TIntfUZ& u, int32_t nz) {
         // The same flags as the row "line speed shows proceed" in SignalAspectsFromTheFlags: lit
         // and line speed are both true.
         u.UstawSygnal(nz, true, true, false, false, false, true, false, false, false, false, false, false, 1, 0);
     },
     [](TSRK& m, const TElementy& e) { return m.SygnSwZezwala(e.S); }},
    {"substitute signal on", Nic, [](TIntfUZ& u, int32_t nz) { u.UstawSz(nz, true, false, 0); },
     [](TSRK& m, const TElementy& e) { return m.SzWlaczony(e.S); }},
    {"W21 indicator set", Nic, [](TIntfUZ& u, int32_t nz) { u.UstawW21(nz, 7, true); },
     [](TSRK& m, const TElementy& e) { return m.FSygnSw[static_cast<size_t>(e.S)]->W21 == 7; }},
};

TEST(IntfUZCommands, ACommandReachesTheModelElementOfItsObjectOnly)
{
    for (const TKomenda& c : kKomendy) {
        // The object of the element, a gap, an object without an element,
        // a negative number.
        for (int32_t nz : {kObiekt, kLuka, kBezElementu, -1}) {
            // A new post for each number: kObiekt runs first, and its effect would otherwise still
            // be there when the other numbers are tried.
            TPost p;
            const TElementy e = Zarejestruj(p);
            c.Przygotuj(p, e);
            // Guards the row itself. With the effect already present, kObiekt would pass even if
            // the command did nothing.
            ASSERT_FALSE(c.Skutek(p.M, e)) << c.Opis;
            c.Polecenie(p.U, nz);
            // Points and derailers need several steps to reach their end position; for the other
            // numbers, the steps give a misdirected command time to show.
            p.Kroki(10);
            // One comparison covers both directions: the effect must appear for object 2 and must
            // stay away for 1, 0 and -1.
            EXPECT_EQ(c.Skutek(p.M, e), nz == kObiekt) << c.Opis << ", object " << nz;
        }
    }
}

TEST(IntfUZCommands, WithoutAStationModelNothingIsCommanded)
{
    for (const TKomenda& c : kKomendy) {
        TPost p;
        const TElementy e = Zarejestruj(p);
        c.Przygotuj(p, e);
        // An interface with the same objects that has no model attached.
        TIntfUZ bez;
        // Copies the element indices from the post's interface, so the missing model is the only
        // thing that can stop the command.
        for (int32_t typ : {uzZwr, uzWk, uzNN, uzIt, uzSygnSw}) {
            bez.ObjDodaj(typ, "x", "", p.U.ObjElemModelu(typ, kObiekt), kObiekt, {}, {});
        }
        bez.ObjIndeksuj(-1);
        c.Polecenie(bez, kObiekt);
        p.Kroki(10);
        EXPECT_FALSE(c.Skutek(p.M, e)) << c.Opis;
    }
}

// One query row. Boolean answers are widened to int32_t so that they share a table with the NN
// group numbers.
struct TZapytanie {
    const char* Opis;
    std::function<void(TPost&, const TElementy&)> Przygotuj;
    std::function<int32_t(const TIntfUZ&, int32_t nz)> Pytanie;
    int32_t Odpowiedz;  // of the model element, once prepared
    // Must differ from Odpowiedz, or the row could not tell an answer from a default. For NN
    // groups it is -1, because 0 is a real group.
    int32_t Domyslna;
};

const TZapytanie kZapytania[] = {
    {"points moving",
     [](TPost& p, const TElementy& e) {
         // A single step, unlike the ten in kKomendy: the query has to catch the points while they
         // are still moving.
         p.M.NastawZwrMinus(e.Z);
         p.Krok();
     },
     [](const TIntfUZ& u, int32_t nz) { return int32_t{u.ZwrWRuchu(nz)}; }, 1, 0},
    {"points released", Nic, [](const TIntfUZ& u, int32_t nz) { return int32_t{u.ZwrOdmknieta(nz)}; }, 1, 0},
    {"NN group of the points", Nic, [](const TIntfUZ& u, int32_t nz) { return u.ZwrNN(nz); }, 0, -1},
    {"derailer moving",
     [](TPost& p, const TElementy& e) {
         p.M.NastawWkMinus(e.W);
         p.Krok();
     },
     [](const TIntfUZ& u, int32_t nz) { return int32_t{u.WkWRuchu(nz)}; }, 1, 0},
    {"derailer released", Nic, [](const TIntfUZ& u, int32_t nz) { return int32_t{u.WkOdmkniete(nz)}; }, 1, 0},
    {"NN group of the derailer", Nic, [](const TIntfUZ& u, int32_t nz) { return u.WkNN(nz); }, 0, -1},
    {"NN group on", Nic, [](const TIntfUZ& u, int32_t nz) { return int32_t{u.NNWlaczone(nz)}; }, 1, 0},
    {"axle-counter fault", [](TPost& p, const TElementy& e) { p.M.UstawUsterkeLicznikaIt(e.IM, true); },
     [](const TIntfUZ& u, int32_t nz) { return int32_t{u.ItFlaga(nz)}; }, 1, 0},
};

TEST(IntfUZCommands, AQueryAnswersForItsObjectsElementOrGivesItsDefault)
{
    for (const TZapytanie& c : kZapytania) {
        TPost p;
        const TElementy e = Zarejestruj(p);
        c.Przygotuj(p, e);
        EXPECT_EQ(c.Pytanie(p.U, kObiekt), c.Odpowiedz) << c.Opis;
        // 1 and 0 fail inside the range of registered numbers, -1 and 99 outside it.
        for (int32_t nz : {kLuka, kBezElementu, -1, 99}) EXPECT_EQ(c.Pytanie(p.U, nz), c.Domyslna) << c.Opis << " " << nz;
        TIntfUZ bez;
        // The element indices are valid, so the default can come only from the missing model.
        // Signals are left out because no row asks about one.
        bez.ObjDodaj(uzZwr, "Z", "", e.Z, kObiekt, {}, {});
        bez.ObjDodaj(uzWk, "W", "", e.W, kObiekt, {}, {});
        bez.ObjDodaj(uzNN, "G", "", e.G, kObiekt, {}, {});
        bez.ObjDodaj(uzIt, "IM", "", e.IM, kObiekt, {}, {});
        bez.ObjIndeksuj(-1);
        EXPECT_EQ(c.Pytanie(bez, kObiekt), c.Domyslna) << c.Opis << " without a model";
    }
}

// No object is registered here: NNNazwa takes the model index g directly, unlike the queries
// above.
TEST(IntfUZCommands, NNNamesAreAskedByModelIndex)
{
    TPost p;
    const int32_t g = p.M.NrNN("G");
    EXPECT_EQ(p.U.NNNazwa(g), "G");
    EXPECT_EQ(p.U.NNNazwa(-1), "");
    EXPECT_EQ(p.U.NNNazwa(g + 1), "");
    TIntfUZ bez;
    EXPECT_EQ(bez.NNNazwa(g), "");
}

TEST(IntfUZCommands, SignalAspectsFromTheFlags)
{
    TPost p;
    const TElementy e = Zarejestruj(p);
    struct {
        const char* Opis;
        bool Zapalony, PredkMax;
        bool Stoj, Zezwala;
    } const przypadki[] = {
        {"lit alone shows stop", true, false, true, false},
        {"line speed shows proceed", true, true, false, true},
        {"every flag false is dark", false, false, false, false},
    };
    // All rows share one post, so each also checks that the previous aspect is replaced: the last
    // one goes from proceed to dark, where both Stoj and Zezwala are false.
    for (const auto& c : przypadki) {
        p.U.UstawSygnal(kObiekt, c.Zapalony, c.PredkMax, false, false, false, true, false, false, false, false,
                        false, false, 1, 0);
        p.Kroki(5);
        TSRKStanSygSw s;
        p.M.StanSygnSw(e.S, s);
        EXPECT_EQ(s.Stoj, c.Stoj) << c.Opis;
        EXPECT_EQ(s.Zezwala, c.Zezwala) << c.Opis;
    }
}

TEST(IntfUZCommands, SectionsWithoutAModelAreNeverSetByHand)
{
    TPost p;
    const TElementy e = Zarejestruj(p);
    // The axle makes the section occupied in the model, which is the state the manual setting must
    // not override.
    p.M.DodajOsieIt(e.IM, 1);
    bool zmiana = false;
    p.U.OnZmianaIt = [&](TIntfUZ*, int32_t, bool, bool) { zmiana = true; };
    p.Krok();
    // The step above may report the axle's arrival; clearing the flag makes it record only changes
    // after UstawItBezModelu.
    zmiana = false;
    p.U.UstawItBezModelu(kObiekt, true);
    p.Kroki(3);
    EXPECT_FALSE(p.M.ItWolny(e.IM));
    EXPECT_FALSE(zmiana);
}

}  // namespace

}  // namespace intfuz_commands_test
