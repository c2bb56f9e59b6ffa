// The simulation step keeps its results: two scripted runs, one on the
// generated post (stations, block signals, speed sections, coupling, a
// turning turntable, approach points) and one on the demo post, write every
// event the model fires and, every few steps, the state of the trains,
// sections, switches, signals, derailers, barriers and turntables into a
// record; the record must equal, byte for byte, the one kept under
// tests/data/trains. Numbers are written exactly (shortest round-trip
// form), so any change of arithmetic, of stage order or of the order of
// events shows.
//
// A record is written anew (and the test skipped) when the environment
// variable ORVA_ZAPISZ_WZORCE is set; that is done only when a behaviour
// change is intended. On a difference the run's record is written to the
// working folder as <name>.nowy for comparison.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/globals.h"
#include "core/utils.h"
#include "station/srk.h"
#include "tests/trains/support/generated_post.h"
#include "tests/trains/support/trains_support.h"

namespace step_record_test {

namespace {

// ---- Exact text of values ----

void Dopisz(std::string& s, int32_t v) { s += std::to_string(v); }
// std::to_string takes the byte as a number. Appending it to the string directly would add the
// character with that code.
void Dopisz(std::string& s, uint8_t v) { s += std::to_string(v); }
void Dopisz(std::string& s, uint16_t v) { s += std::to_string(v); }
// One digit without a separator, so the signal states below can be written as a compact row of 0
// and 1.
void Dopisz(std::string& s, bool v) { s += v ? '1' : '0'; }
// The brackets keep an empty text visible as [] and show where a text containing spaces begins and
// ends.
void Dopisz(std::string& s, const std::string& v) { s += "[" + v + "]"; }

// A template so that a float is formatted as a float: 0.1f gives "0.1", while widened to double
// first it would give 0.10000000149011612. std::to_chars ignores the locale and writes no
// terminating zero, so the end pointer sets the length. The shortest form of a double needs at
// most 24 characters, so 64 cannot run out.
template <class F>
void DopiszLiczbe(std::string& s, F v)
{
    char buf[64];
    const auto w = std::to_chars(buf, buf + sizeof(buf), v);
    s.append(buf, w.ptr);
}
void Dopisz(std::string& s, float v) { DopiszLiczbe(s, v); }
void Dopisz(std::string& s, double v) { DopiszLiczbe(s, v); }

// An empty array gives "()", so the argument still takes its place in the line.
void Dopisz(std::string& s, const TOUArrayOfInteger& v)
{
    s += '(';
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i > 0) s += ',';
        Dopisz(s, v[i]);
    }
    s += ')';
}

// Writes 14 unlabelled digits. Their order is part of the record format, so moving or adding a
// flag here changes the kept records even if the model behaves the same.
void Dopisz(std::string& s, const TSRKStanSygSw& v)
{
    for (const bool b : {v.Stoj, v.SamoOstrz, v.Zezwala, v.SamoP, v.SamoZ, v.Biale, v.BialeMig, v.W24, v.Dodatkowe,
                         v.GrVMax, v.GrV100, v.GrV60, v.GrV40, v.ZezwalaLubPo})
        Dopisz(s, b);
}

void Dopisz(std::string& s, const TSRKStanSygKsS& v)
{
    for (const bool b : {v.Ostrz, v.Inne, v.Sz, v.W24}) Dopisz(s, b);
}

// Elements are converted to int32_t, so that lamp values of any small type come out as numbers in
// one form.
template <class T, std::size_t N>
void Dopisz(std::string& s, const std::array<T, N>& v)
{
    s += '(';
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) s += ',';
        Dopisz(s, static_cast<int32_t>(v[i]));
    }
    s += ')';
}

// ---- The record of a run ----

class TRejestr {
public:
    // The handlers installed here keep this object's address and replace those the model had. The
    // recorder must therefore stay where it is, and must exist for as long as the model may raise
    // events.
    explicit TRejestr(TSRK& M) : m_(M) { Podlacz(); }

    // The state part of the record: the clock, every train with all its
    // axles, the sections with their trains, switches, signals, derailers,
    // barriers, turntables and transfer tables.
    void Stan()
    {
        Linia("STAN", m_.FCzas);
        for (const TSRKSklad& p : m_.FSklady) {
            std::string l = "P";
            // The fields have different types and a braced list needs a single one, so each is
            // turned into text first. The order of the list fixes the columns of the record.
            for (const auto& w : {Wartosc(p.nazwa), Wartosc(p.v), Wartosc(p.vZad), Wartosc(p.vPolec), Wartosc(p.tPolec),
                                  Wartosc(p.kier), Wartosc(p.tryb), Wartosc(p.manewr), Wartosc(p.wykolejony), Wartosc(p.km),
                                  Wartosc(p.powodStop), Wartosc(p.odlPowodu), Wartosc(p.aktywnosc), Wartosc(p.stopr),
                                  Wartosc(p.tWstrzym), Wartosc(p.licznikUspok), Wartosc(p.autopol)}) {
                l += ' ';
                l += w;
            }
            // The axles go on the train's own line, each after " |", so a train gaining or losing
            // axles shows as one changed line rather than shifting those that follow.
            for (const TSRKOs& o : p.osie) {
                l += " |";
                for (const auto& w : {Wartosc(static_cast<int32_t>(o.Nr)), Wartosc(o.Rodzaj), Wartosc(o.T), Wartosc(o.Odwr),
                                      Wartosc(o.x), Wartosc(o.y), Wartosc(o.kurs)}) {
                    l += ' ';
                    l += w;
                }
            }
            Wiersz(l);
        }
        for (std::size_t i = 0; i < m_.FIt.size(); ++i) {
            const TSRKIt& it = *m_.FIt[i];
            // The index comes first here and in the loops below, so a differing line tells which
            // object changed.
            Linia("I", static_cast<int32_t>(i), static_cast<int32_t>(it.LiczbaOsi), it.Wolny, it.Poc);
        }
        for (std::size_t i = 0; i < m_.FZwr.size(); ++i) {
            const TSRKZwr& z = *m_.FZwr[i];
            Linia("Z", static_cast<int32_t>(i), z.Pol, z.Rozkaz, z.JestPlus, z.JestMinus, z.Zablokowana, z.UszMech,
                  z.MinTPlus, z.MinTMinus);
        }
        for (std::size_t i = 0; i < m_.FSygnSw.size(); ++i) {
            const TSRKSygnSw& s = *m_.FSygnSw[i];
            Linia("S", static_cast<int32_t>(i), static_cast<int32_t>(s.KodSyg), s.Lampy);
        }
        for (std::size_t i = 0; i < m_.FSygnKs.size(); ++i) {
            const TSRKSygnKs& s = *m_.FSygnKs[i];
            Linia("K", static_cast<int32_t>(i), static_cast<int32_t>(s.KodSyg), s.Ramie, s.Lampy);
        }
        for (std::size_t i = 0; i < m_.FWk.size(); ++i) Linia("W", static_cast<int32_t>(i), m_.FWk[i]->Pol);
        for (std::size_t i = 0; i < m_.FRg.size(); ++i) Linia("R", static_cast<int32_t>(i), m_.FRg[i]->Pol);
        for (std::size_t i = 0; i < m_.FObrotn.size(); ++i) {
            const TSRKObrotn& o = *m_.FObrotn[i];
            // NrOdc is used as an index into FOdc without a check, so it must be valid for each
            // turntable of the loaded post. The P0 and P3 of that entry are written because they
            // show the turning itself, beyond the position number.
            const TSRKOdc& most = *m_.FOdc[static_cast<std::size_t>(o.NrOdc)];
            Linia("O", static_cast<int32_t>(i), o.Pol, o.StanA, o.StanB, most.P0.x, most.P0.y, most.P3.x, most.P3.y);
        }
        for (std::size_t i = 0; i < m_.FPrzes.size(); ++i) {
            const TSRKPrzes& p = *m_.FPrzes[i];
            Linia("Q", static_cast<int32_t>(i), p.Pol, p.StanA, p.StanB);
        }
    }

    std::string Tekst;
    // Put in front of each line. The fixture raises it before it runs a step, so the events of the
    // first step carry 1, and whatever is written before any step carries 0.
    int64_t Krok = 0;

private:
    // Builds the text of one value for the lists in Stan. The Dopisz overloads have to be declared
    // above this class: for plain numbers and standard types, a template finds only the overloads
    // visible where it is defined. The two small signed types have none of their own and go
    // through int32_t.
    template <class T>
    static std::string Wartosc(const T& v)
    {
        std::string s;
        if constexpr (std::is_same_v<T, int8_t> || std::is_same_v<T, int16_t>) {
            Dopisz(s, static_cast<int32_t>(v));
        } else {
            Dopisz(s, v);
        }
        return s;
    }

    void Wiersz(const std::string& l)
    {
        // Ends with a bare "\n". The files are opened in binary mode, so the bytes are the same on
        // each platform.
        Tekst += std::to_string(Krok) + " " + l + "\n";
    }

    // The comma fold runs from left to right, so arguments appear in the order given, each after a
    // space. In step 7, Linia("OnRuchZw", 3, 0.5f, true) writes "7 OnRuchZw 3 0.5 1". The tests
    // search for a name with a space on both sides, which works because an event line has at least
    // one argument.
    template <class... A>
    void Linia(const char* Nazwa, const A&... a)
    {
        std::string l = Nazwa;
        ((l += ' ', Dopisz(l, a)), ...);
        Wiersz(l);
    }

    // Every event of the model writes one line with its arguments.
    void Podlacz()
    {
        TSRK& m = m_;
        // This and the lambdas after it make handlers for events that share a signature. The inner
        // lambda copies the pointer to the name, which is a string literal and so outlives the
        // call, and it holds this rather than the local lambda, so it stays valid after Podlacz
        // returns.
        const auto n = [this](const char* Nazwa) {
            return [this, Nazwa](TSRK*, int32_t a) { Linia(Nazwa, a); };
        };
        const auto kn = [this](const char* Nazwa) {
            return [this, Nazwa](TSRK*, int32_t a, bool b, bool c, bool d) { Linia(Nazwa, a, b, c, d); };
        };
        const auto knm = [this](const char* Nazwa) {
            return [this, Nazwa](TSRK*, int32_t a, bool b, bool c) { Linia(Nazwa, a, b, c); };
        };
        const auto ruchR = [this](const char* Nazwa) {
            return [this, Nazwa](TSRK*, int32_t a, float b, bool c) { Linia(Nazwa, a, b, c); };
        };
        const auto ruch = [this](const char* Nazwa) {
            return [this, Nazwa](TSRK*, int32_t a, float b) { Linia(Nazwa, a, b); };
        };
        const auto radio = [this](const char* Nazwa) {
            return [this, Nazwa](TSRK*, int32_t a, const std::string& b) { Linia(Nazwa, a, b); };
        };
        const auto nr = [this](const char* Nazwa) {
            return [this, Nazwa](TSRK*, int32_t a, int32_t b) { Linia(Nazwa, a, b); };
        };
        // Records both the simulated and the real length of the step together with the new clock,
        // so a change of timing shows even in a step where nothing else happens.
        m.OnTimer = [this](TSRK*, int32_t dt, int32_t dtr, double czas) { Linia("OnTimer", dt, dtr, czas); };
        m.OnKnZw = kn("OnKnZw");
        m.OnKnZwM = knm("OnKnZwM");
        m.OnKnZwF = knm("OnKnZwF");
        m.OnRuchZw = ruchR("OnRuchZw");
        m.OnRozpZw = n("OnRozpZw");
        m.OnRozpMZw = n("OnRozpMZw");
        m.OnBlokZw = n("OnBlokZw");
        m.OnStopZw = n("OnStopZw");
        m.OnPrzecZw = n("OnPrzecZw");
        m.OnPrzejZw = ruch("OnPrzejZw");
        m.OnPrzekorbowanaZw = n("OnPrzekorbowanaZw");
        m.OnUszkodzenieZw = n("OnUszkodzenieZw");
        m.OnKnWk = kn("OnKnWk");
        m.OnKnWkM = knm("OnKnWkM");
        m.OnKnWkF = knm("OnKnWkF");
        m.OnRuchWk = ruchR("OnRuchWk");
        m.OnPrzejWk = ruch("OnPrzejWk");
        m.OnRozpWk = n("OnRozpWk");
        m.OnStopWk = n("OnStopWk");
        m.OnPrzekorbowanaWk = n("OnPrzekorbowanaWk");
        m.OnCzujnik = ruch("OnCzujnik");
        m.OnCzujnikZw = n("OnCzujnikZw");
        m.OnJazda = [this](TSRK*, int32_t a, float v, const std::string& s) { Linia("OnJazda", a, v, s); };
        m.OnZmianaIt = [this](TSRK*, int32_t a, bool b, bool c) { Linia("OnZmianaIt", a, b, c); };
        m.OnZmianaItPoc = [this](TSRK*, int32_t a, const TOUArrayOfInteger& p) { Linia("OnZmianaItPoc", a, p); };
        m.OnZmianaEON = [this](TSRK*, int32_t a, bool b, bool c, bool d, bool e) {
            Linia("OnZmianaEON", a, b, c, d, e);
        };
        m.OnRuchObr = ruch("OnRuchObr");
        m.OnBlokObr = n("OnBlokObr");
        m.OnRuchPrzes = ruch("OnRuchPrzes");
        m.OnBlokPrzes = n("OnBlokPrzes");
        m.OnRadarHam = ruch("OnRadarHam");
        m.OnRadar = ruch("OnRadar");
        m.OnZajTorK = ruch("OnZajTorK");
        m.OnStykPrzyjazd = [this](TSRK*, int32_t a, const std::string& b, const std::string& c, const std::string& d) {
            Linia("OnStykPrzyjazd", a, b, c, d);
        };
        m.OnItLOStykTxCmd = [this](TSRK*, int32_t a, uint8_t b, uint16_t c) { Linia("OnItLOStykTxCmd", a, b, c); };
        m.OnRuchSygnKs = ruch("OnRuchSygnKs");
        m.OnKnSygnSw = [this](TSRK*, int32_t a, const TSRKStanSygSw& s) { Linia("OnKnSygnSw", a, s); };
        m.OnKnSygnToP = knm("OnKnSygnToP");
        m.OnKnSygnTr = [this](TSRK*, int32_t a, bool k1, bool k2, bool k3, bool k4, bool k5, bool k6, bool k7,
                              bool k3p, bool k4p, bool k5p) {
            Linia("OnKnSygnTr", a, k1, k2, k3, k4, k5, k6, k7, k3p, k4p, k5p);
        };
        m.OnKnSygnKsS = [this](TSRK*, int32_t a, const TSRKStanSygKsS& s) { Linia("OnKnSygnKsS", a, s); };
        m.OnStykRam = nr("OnStykRam");
        m.OnKnRg = knm("OnKnRg");
        m.OnRuchRg = ruch("OnRuchRg");
        m.OnZmianaPN = nr("OnZmianaPN");
        m.OnZmianaNN = [this](TSRK*, int32_t a, bool b) { Linia("OnZmianaNN", a, b); };
        m.OnWykolejenie = n("OnWykolejenie");
        m.OnZglosRadio = n("OnZglosRadio");
        m.OnPotwRadio = n("OnPotwRadio");
        m.OnZWprNumer = n("OnZWprNumer");
        m.OnGotow = n("OnGotow");
        m.OnPocZmiana = n("OnPocZmiana");
        // The last two arguments are references through which a handler could change the outcome.
        // They are only written down, so the model goes on with the values it proposed.
        m.OnRozruch = [this](TSRK*, int32_t a, int32_t b, bool e, float f, float mm, bool& wygas, bool& defekt) {
            Linia("OnRozruch", a, b, e, f, mm, wygas, defekt);
        };
        m.OnZmianaNrSk = nr("OnZmianaNrSk");
        m.OnZmianaNrPl = nr("OnZmianaNrPl");
        m.OnDefekt = [this](TSRK*, int32_t a, bool b) { Linia("OnDefekt", a, b); };
        m.OnWygasl = radio("OnWygasl");
        m.OnCiemny = radio("OnCiemny");
        m.OnMoznaDyktowac = n("OnMoznaDyktowac");
        m.OnMoznaPodawacSz = n("OnMoznaPodawacSz");
        m.OnPowtorzRadio = radio("OnPowtorzRadio");
        m.OnZglosWykol = n("OnZglosWykol");
        m.OnZglosRadioStop = n("OnZglosRadioStop");
        m.OnZglosPloz = n("OnZglosPloz");
        m.OnKoniecSieci = n("OnKoniecSieci");
        m.OnKnSygnDrogK1 = knm("OnKnSygnDrogK1");
        m.OnKnSygnDrogK2 = knm("OnKnSygnDrogK2");
        m.OnKnSygnDrog = [this](TSRK*, int32_t a, bool b, bool c, bool d, bool e) {
            Linia("OnKnSygnDrog", a, b, c, d, e);
        };
        // Every crew is asked and answers that it is at work.
        m.OnSprSzl = [this](TSRK*, const std::string& nazwa, float x, float y) {
            Linia("OnSprSzl", nazwa, x, y);
            return true;
        };
        m.OnPunktZbl = [this](TSRK*, int32_t a, int32_t tn, bool zbl, bool oddal, bool ponow, bool zatrz, float d) {
            Linia("OnPunktZbl", a, tn, zbl, oddal, ponow, zatrz, d);
        };
        m.OnPocPolaczono = n("OnPocPolaczono");
        m.OnPocRozlaczono = [this](TSRK*, int32_t a, const std::string& b, int32_t c, int32_t d) {
            Linia("OnPocRozlaczono", a, b, c, d);
        };
    }

    // Not owned. The fixture declares the model before the recorder, so the reference is bound to
    // a finished object.
    TSRK& m_;
};

// ---- The runs ----

class StepRecord : public ::testing::Test {
protected:
    // Takes away the sources of variation between runs: the date and time, the random numbers and
    // the tick. The seed is set before a post is loaded, so that any numbers drawn from then on
    // repeat. The model is a member and was built before this runs, so it could not yet see the
    // tick source set here.
    void SetUp() override
    {
        SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
        RandSeed(20241007);
        SetSRKTickSource([this] { return tick_; });
        SetMsgBoxProvider(&pudelka_);
    }
    void TearDown() override
    {
        // The box provider and the tick lambda both point into this fixture, so they are taken out
        // while it still exists.
        SetMsgBoxProvider(nullptr);
        SetSRKTickSource(nullptr);
        SetWallClock(nullptr);
        SetRandomSource(nullptr);
    }

    void Wczytaj(const TOUArrayOfString& Linie)
    {
        m.WczytajUklad(Linie);
        // A message box raised during loading counts as a failure, and its text is printed. The
        // assertion leaves only this helper, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(pudelka_.Pokazane.empty()) << pudelka_.Pokazane.front();
        m.UstawCzas(EncodeDate(2024, 10, 7) + 0.25);
        // The model was constructed before the test's tick source was in place. Without this line,
        // the first step would measure its real time from an unrelated tick and the record would
        // not repeat.
        m.FOstatniTick = tick_;
    }

    // One step of Ms real ms.
    void Krok(uint64_t Ms)
    {
        // Raised before the model runs, so the events raised inside the step already carry its
        // number.
        ++rejestr.Krok;
        tick_ += Ms;
        m.Krok();
    }

    // Compares the run's record with the kept one (or keeps it).
    void Porownaj(const std::string& Nazwa)
    {
        const std::string plik = std::string(ORVA_TEST_DATA) + "/trains/" + Nazwa;
        // Only the presence of the variable counts, not its value. GTEST_SKIP returns from this
        // helper alone, so the comparison must be the last thing a test does.
        if (std::getenv("ORVA_ZAPISZ_WZORCE") != nullptr) {
            std::ofstream(plik, std::ios::binary) << rejestr.Tekst;
            GTEST_SKIP() << "record written to " << plik;
        }
        std::ifstream we(plik, std::ios::binary);
        ASSERT_TRUE(we.good()) << "no record " << plik;
        std::stringstream ss;
        ss << we.rdbuf();
        const std::string wzor = ss.str();
        if (wzor == rejestr.Tekst) return;
        std::ofstream(Nazwa + ".nowy", std::ios::binary) << rejestr.Tekst;
        // The first line that differs.
        std::istringstream a(wzor);
        std::istringstream b(rejestr.Tekst);
        std::string la;
        std::string lb;
        int64_t nr = 0;
        while (true) {
            ++nr;
            // Both streams are read in each round, even when one has ended, so the line numbers
            // stay matched. After a failed read the string is not a valid line, which is why the
            // two flags are tested before the texts are compared.
            const bool ma = static_cast<bool>(std::getline(a, la));
            const bool mb = static_cast<bool>(std::getline(b, lb));
            if (!ma && !mb) break;
            if (!ma || !mb || la != lb) {
                FAIL() << Nazwa << " differs at line " << nr << ":\n kept: " << (ma ? la : "(end)")
                       << "\n  now: " << (mb ? lb : "(end)") << "\n(the run's record is in " << Nazwa << ".nowy)";
            }
        }
        // Reached when the bytes differ but the lines do not, for example when just one of the
        // texts ends with a newline.
        FAIL() << Nazwa << " differs";
    }

    trains_test::TDaneBudowy dane_;
    trains_test::Pudelka pudelka_;
    uint64_t tick_ = 1000000;

protected:
    // Declared before the recorder and after the message boxes and the tick, so it is built in
    // between and destroyed after the recorder but before the other two.
    TSRK m;
    TRejestr rejestr{m};
};

// Three loops with nine trains, an engine coupling on a siding and the
// turntable turning, 15 simulated minutes at time factor 100; approach
// points on the station entry signals.
TEST_F(StepRecord, GeneratedPost)
{
    const gen_post::TUklad u = gen_post::Generuj(3 * gen_post::OdcinkiPetli, 9);
    ASSERT_NO_FATAL_FAILURE(Wczytaj(u.Linie));
    m.Tempo = 100.0f;
    // Every train of the layout must be placed. A missing one would still give a repeatable
    // record, but of a poorer run.
    ASSERT_EQ(gen_post::UtworzPociagi(m, u), static_cast<int32_t>(u.Pociagi.size()));
    for (const gen_post::TPetla& p : u.Petle) {
        for (const gen_post::TStacja& s : p.Stacje) {
            // The index is checked before use, so a signal name that is not found ends the test
            // here instead of putting an approach point on a wrong number.
            const int32_t syg = m.NrSygnSw(s.Wjazd);
            ASSERT_GE(syg, 0);
            m.DodajPunktZbl(s.Wjazd, syg, 0, 1500, 0.0f, false, false, true, true, true, true);
        }
    }
    gen_post::TDyzurny d(m, u);
    // The starting state, written under step 0, separates a difference in loading from one that
    // arises while running.
    rejestr.Stan();
    // Each step is 50 * 100 = 5000 simulated ms, exactly the longest allowed, so nothing is cut
    // off: 180 of them make 900 seconds. The dispatcher acts before the step, so its commands are
    // already in force when the model moves.
    for (int32_t k = 0; k < 180; ++k) {
        d.Krok();
        Krok(50);
        // True for k = 44, 89, 134 and 179, so the last state is taken after the final step.
        if (k % 45 == 44) rejestr.Stan();
    }
    // The run did what it is meant to show.
    int32_t jadace = 0;
    // Counts movement in either direction, as the speed is compared with zero and not tested for
    // being positive.
    for (const TSRKSklad& p : m.FSklady) jadace += p.v != 0.0f ? 1 : 0;
    EXPECT_GT(jadace, 4);
    // Equal records prove little if nothing happened, and a newly written one has nothing to be
    // compared with. Each of these events must therefore occur at least once. The spaces around
    // the name keep "OnRadar" from being found inside "OnRadarHam".
    for (const char* e : {"OnPocRozlaczono", "OnRuchObr", "OnKnSygnSw", "OnRuchSygnKs", "OnPunktZbl", "OnRuchZw",
                          "OnZmianaItPoc", "OnCzujnik", "OnRadar", "OnZajTorK", "OnKnRg"}) {
        EXPECT_NE(rejestr.Tekst.find(std::string(" ") + e + " "), std::string::npos) << e;
    }
    Porownaj("step_record_generated.txt");
}

// The demo post: a train from each side, routes set, the level crossing
// closed and opened, the trains run in and out, 10 minutes at time factor
// 20.
TEST_F(StepRecord, DemoPost)
{
    TOUArrayOfString l;
    ASSERT_TRUE(trains_test::TDaneBudowy::Jarzebin(l));
    ASSERT_NO_FATAL_FAILURE(Wczytaj(l));
    m.Tempo = 20.0f;
    const int32_t a = m.NrSygnSw("A");
    const int32_t c2 = m.NrSygnSw("C2");
    const int32_t b = m.NrSygnSw("B");
    const int32_t d1 = m.NrSygnKs("D1");
    const int32_t z1 = m.NrZwr("1");
    const int32_t z2 = m.NrZwr("2");
    // One check for all six lookups: the smallest index is negative as soon as a single name is
    // missing.
    ASSERT_GE(std::min({a, c2, b, d1, z1, z2}), 0);
    m.DodajPunktZbl("A", a, 0, 2000, 0.0f, false, false, true, true, true, true);
    m.DodajPunktZbl("B", b, 1, 2000, 0.0f, false, false, true, true, true, true);
    for (int32_t g = 0; g < m.LiczbaNN(); ++g) m.WlaczNN(g);
    ASSERT_GE(m.DodajPoc("IR 1", "EU07,4,2,wagony pas.,8,0", "", "", "", false, false, false, false, m.NrStyk("OL_JR"),
                         60.0f, 60.0f, -1.0f),
              0);
    ASSERT_GE(m.DodajPoc("TLK 2", "SM42,4,1,wagony tow.,12,0", "", "", "", false, false, false, false,
                         m.NrStyk("JR_BZ"), 50.0f, 50.0f, -1.0f),
              0);
    // The flag v40 counts only together with jazda, so proceed(n, false, ...) withdraws the signal
    // whatever the third argument is. The 1 is the delay in ms, so the command takes effect during
    // the following step and its event is recorded there.
    const auto proceed = [this](int32_t n, bool jazda, bool v40) {
        m.NastawSygnSw(n, true, jazda, false, false, jazda && v40, false, false, false, false, false, false, false, 1,
                       0);
    };
    rejestr.Stan();
    // A step is 50 * 20 = 1000 simulated ms, so k also counts simulated seconds and the loop
    // covers 300 of them. The model cuts each step into four substeps of 250 ms.
    for (int32_t k = 0; k < 300; ++k) {
        // The script: IR 1 into track 1 (A clear until it has run the
        // 0.9 km in from the joint and passed it), TLK 2 into track 2
        // behind switch 2 set to minus, the crossing closed for the
        // approaching train, the exits cleared one after the other.
        if (k == 5) proceed(a, true, false);
        // The conditions are not sorted by time, but no two share a value of k, so their order in
        // the text has no effect. A command given at k is recorded under step k + 1, because the
        // counter is raised in Krok.
        if (k == 70) proceed(a, false, false);
        if (k == 8) m.NastawZwrMinus(z2);
        if (k == 15) proceed(b, true, true);
        if (k == 60) proceed(b, false, false);
        // The comma operator puts all three commands under the one condition, in this order, and
        // all are given before the step runs.
        if (k == 20) m.ZamknijRg(0), m.ZamknijRg(1), m.NastawSygnDr(0, true, true, true);
        if (k == 90) m.OtworzRg(0), m.OtworzRg(1), m.NastawSygnDr(0, false, false, true);
        if (k == 120) m.NastawSygnKs(d1, 1, 1500);
        if (k == 150) m.NastawSygnKs(d1, 0, 1500);
        if (k == 140) m.NastawZwrMinus(z1);
        if (k == 160) proceed(c2, true, true);
        if (k == 200) proceed(c2, false, false);
        Krok(50);
        // True for k = 49, 99 and so on up to 299, which gives six states after the initial one.
        if (k % 50 == 49) rejestr.Stan();
    }
    // A shorter list than for the generated post: only events that this script is meant to cause.
    for (const char* e : {"OnKnSygnSw", "OnRuchSygnKs", "OnRuchZw", "OnZmianaItPoc", "OnCzujnik", "OnKnRg"}) {
        EXPECT_NE(rejestr.Tekst.find(std::string(" ") + e + " "), std::string::npos) << e;
    }
    Porownaj("step_record_demo.txt");
}

}  // namespace

}  // namespace step_record_test
