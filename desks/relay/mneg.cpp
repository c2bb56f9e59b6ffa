// The route-interlocking relay desk: what it owns and binds, the loading of a
// post, the default button names and delays written into the schema, and
// the desk's tables built from the names (numbered field lamps, counter
// groups, areas, track-circuit resets, points release buttons, position
// buttons).

#include "desks/relay/mneg.h"

#include <algorithm>

#include "core/resources.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/relay/linie_pulpitu.h"
#include "desks/relay/post_pulpitu.h"
#include "station/srk.h"

namespace {

// The suffixes of the numbered field lamps, in the order of their rows.
const char* const kPrzyrostkiKn[6] = {"_lz", "_ln", "_lu", "_lnb", "_lnu", "_lk"};

}  // namespace

// Handlers are bound here, before a post is loaded, and their lambdas hold a plain pointer to this
// desk, so they are valid only while the desk lives at this address. The per-element tables get
// their sizes later, in WczytajPost.
TMNEG::TMNEG()
    : FPN(std::make_unique<TMNEGPN>()), FPmZW(std::make_unique<TMNEGPmZW>()), FRefID(std::make_unique<TORVAMdRefID>())
{
    TMZG& m = GetMZG();
    m.OpUtw = 0.3f;
    m.OpZwUtw = 0.15f;
    m.OpZwUtwR = 0.2f;
    m.OpZmSyg = 0.2f;
    m.TZDo = 0;
    m.UstawRNONP(true);

    TPulpit& p = PulpitNast();
    p.OnWcisn = [this](TPulpit*, int32_t n) { PulpitWcisn(n); };
    p.OnWcisnS = [this](TPulpit*, int32_t n) { PulpitWcisnS(n); };
    p.OnWyc = [this](TPulpit*, int32_t n) { PulpitWyc(n); };
    p.OnWycS = [this](TPulpit*, int32_t n) { PulpitWycS(n); };
    p.OnZwoln = [this](TPulpit*, int32_t n) { PulpitZwoln(n); };

    m.OnZmianaZW = [this](TMZG*, int32_t n, TMZGStanZW s) { MZGZmianaZW(n, s); };
    m.OnZmianaTor = [this](TMZG*, int32_t n, TMZGStanTor s) { MZGZmianaTor(n, s); };
    m.OnSterLnSz = [this](TMZG*, int32_t n, bool w) { MZGSterLnSz(n, w); };
    m.OnZmianaNO = [this](TMZG*, int32_t n, bool w) { MZGZmianaNO(n, w); };
    m.OnZmianaSygn = [this](TMZG*, int32_t n, TMZGStanSygn s) { MZGZmianaSygn(n, s); };
    m.OnZmianaSekc = [this](TMZG*, int32_t n, TMZGStanSekc s) { MZGZmianaSekc(n, s); };
    m.OnZmianaRm = [this](TMZG*, int32_t n, bool w) { MZGZmianaRm(n, w); };
    m.OnZmianaPrzej = [this](TMZG*, int32_t nn, TMZGStanPrzej s) { MZGZmianaPrzej(nn, s); };
    m.OnZmianaIt = [this](TMZG*, int32_t n, bool zaj, bool zer, TMZGStanyAw staw) { MZGZmianaIt(n, zaj, zer, staw); };

    TIntfUZ& u = GetIntfUZ();
    u.OnKnSygnSw = [this](TIntfUZ*, int32_t nz, const TSRKStanSygSw& s) { UZKnSygnSw(nz, s); };
    u.OnZmianaPN = [this](TIntfUZ*, int32_t nz, int32_t i) { UZZmianaPN(nz, i); };
    u.OnZmianaNN = [this](TIntfUZ*, int32_t nz, bool nn) { UZZmianaNN(nz, nn); };
}

TMNEG::~TMNEG()
{
    // The interface's and the interlocking's handlers call into this desk:
    // silence them before its parts go.
    GetIntfUZ().OnKnSygnSw = nullptr;
    GetIntfUZ().OnZmianaPN = nullptr;
    GetIntfUZ().OnZmianaNN = nullptr;
}

bool TMNEG::ZatrzaskWyciagniecia(int32_t Przycisk) const { return JestPmZwr(Przycisk); }

bool TMNEG::JestPmZwr(int32_t Przycisk) const
{
    // The test for a non-negative number is needed because FPmZwr holds -1 for points without such
    // a button; a query for -1 would otherwise match those entries.
    return Przycisk >= 0 && std::find(FPmZwr.begin(), FPmZwr.end(), Przycisk) != FPmZwr.end();
}

bool TMNEG::AlarmZW(int32_t n) const
{
    // The range test makes an unknown number, or a query made before WczytajPost has sized the
    // table, answer false instead of reading outside it.
    return n >= 0 && static_cast<std::size_t>(n) < FAlarmZW.size() && FAlarmZW[static_cast<std::size_t>(n)];
}

bool TMNEG::LnZW(int32_t n) const
{
    return n >= 0 && static_cast<std::size_t>(n) < FLnZW.size() && FLnZW[static_cast<std::size_t>(n)];
}

// ---- Loading ----

void TMNEG::WczytajPost(const std::string& Sciezka)
{
    TOUArrayOfString linie = WczytajPulpitPostu(*this, Sciezka, "TMNEG", ".mzg");
    TPulpit& p = PulpitNast();
    TMZG& m = GetMZG();
    // Everything below takes its element counts and attributes from the interlocking, so the
    // schema has to be parsed before any of the steps that follow.
    m.WczytajPlik(linie);
    FManZps = m.FWlasc("manzps") == "1";
    FKrMws = m.FWlasc("krmws") == "1";

    // Default names must be written first: the lamp look-ups at the end of that method and the
    // later counter collection read the same attributes, and would find them empty for elements
    // the schema gives no name.
    UstalPrzyciski();
    ZbierzKontrolkiPola();
    FBuzzer = m.FWlasc("buzzerBL") == "1";
    PrzygotujPulpit();
    // One entry per set of points, all without an alarm; loading a post discards the alarms kept
    // before.
    FAlarmZW.assign(static_cast<std::size_t>(m.FLiczbaZW()), false);
    FKnPrzetw = p.NrKn("przetwbl");
    FSzPrzetw = p.NrSz("przetwbl");
    FPrzDzkr = p.NrPrz("dzkr");
    FLnKr = p.NrLn("lnkr");

    ZbierzLiczniki();
    ZbierzRejony();
    ZbierzZerowanieIt();
    ZbierzPmZwr();
    ZakonczWczytywanie();
    // The FPN part is connected only when the schema has a non-empty "przebnast"; FPmZW is
    // connected for every post.
    if (!m.FWlasc("przebnast").empty()) FPN->Podlacz(&m, &p);
    FPmZW->Podlacz(&m);
}

void TMNEG::OdswiezOdcinki() { OdswiezOdcinkiPola(GetIntfUZ()); }

// Fills in only what the schema leaves empty, so an explicit name wins over the convention. Names
// are settled first, then looked up on the desk, and last the delays are set on the buttons found.
void TMNEG::UstalPrzyciski()
{
    TMZG& m = GetMZG();
    TPulpit& p = PulpitNast();

    // Points: one button per set of points, for a coupled pair the button
    // of the pair goes to the one whose name sorts first.
    for (int32_t n = 0; n < m.FLiczbaZW(); ++n) {
        if (!m.FWlascZW(n, "prz").empty()) continue;
        const std::string S = m.FNazwaZW(n);
        const int32_t para = m.FZWSprz(n);
        if (para < 0) {
            m.UstawWlascZW(n, "prz", S);
            continue;
        }
        // The partner already has a button, from the schema or from an earlier turn of this loop,
        // so this one stays without a name and the pair is not given two buttons.
        if (!m.FWlascZW(para, "prz").empty()) continue;
        std::string T = S;
        if (!T.empty() && std::string("abcd").find(T.back()) != std::string::npos) T.pop_back();
        const std::string B = m.FNazwaZW(para);
        // Whole numbers are compared by value, other names in natural order. For the pair 3 and 4,
        // the turn of 3 gives 3 <= 4 and the button "3_4"; the turn of 4 gives 4 <= 3, false, and
        // leaves the name to 3.
        const bool pierwszy = IsInteger(T) && IsInteger(B) ? StrToInt(T) <= StrToInt(B) : !NaturalLess(B, T, false);
        if (pierwszy) m.UstawWlascZW(n, "prz", S + "_" + B);
    }

    auto domyslna = [](std::string Wartosc, const std::string& Domyslna) {
        return Wartosc.empty() ? Domyslna : Wartosc;
    };
    for (int32_t s = 0; s < m.FLiczbaSygn(); ++s) {
        const std::string N = m.FNazwaSygn(s);
        const std::string n = LowerCasePL(N);
        const bool tm = N.starts_with("Tm");
        const TMZGSygn r = m.FSygn(s);
        // Writes the attribute back in either case: its own value when it has one, otherwise the
        // default.
        auto ustaw = [&m, s, &domyslna](const char* Klucz, const std::string& Domyslna) {
            m.UstawWlascSygn(s, Klucz, domyslna(m.FWlascSygn(s, Klucz), Domyslna));
        };
        if (r.P) {
            ustaw("przs", "s" + N);
            ustaw("przz", "z" + n);
        }
        if (r.M) {
            // The "m" ending keeps the shunting buttons apart from the train ones. Signal A gets
            // "sA" and "za" for trains, "sAm" and "zam" for shunting, while Tm5 needs no ending
            // and gets "sTm5" and "ztm5".
            ustaw("przsm", tm ? "s" + N : "s" + N + "m");
            ustaw("przzm", tm ? "z" + n : "z" + n + "m");
        }
        if (r.Sz) ustaw("przsz", "sz" + N);
    }
    for (int32_t k = 0; k < m.FLiczbaSekc(); ++k) {
        const TMZGGrSekc r = m.FGrSekc(k);
        if ((r.P12 || r.P21) && m.FWlascSekc(k, "przz").empty()) m.UstawWlascSekc(k, "przz", "z" + m.FNazwaSekc(k));
    }

    // Rebuilds a list with one entry per element, so the index in the list is the element's own
    // number; a lamp the desk lacks leaves Kn at -1 and the entry in place.
    auto lampy = [&p](std::vector<TMNEGLampaZ>& Lista, int32_t Liczba, const std::function<std::string(int32_t)>& Nazwa) {
        Lista.assign(static_cast<std::size_t>(Liczba), TMNEGLampaZ{});
        for (int32_t i = 0; i < Liczba; ++i) Lista[static_cast<std::size_t>(i)].Kn = p.NrKn(Nazwa(i));
    };
    lampy(FLampySygn, m.FLiczbaSygn(), [&m](int32_t i) { return m.FWlascSygn(i, "przz"); });
    lampy(FLampySygnM, m.FLiczbaSygn(), [&m](int32_t i) { return m.FWlascSygn(i, "przzm"); });
    lampy(FLampySekc, m.FLiczbaSekc(), [&m](int32_t i) { return m.FWlascSekc(i, "przz"); });

    // Sets the four delays of a button found by name, in the order press, pull, return from press,
    // return from pull; a name the desk lacks is skipped.
    auto czasy = [&p](const std::string& Nazwa, int16_t Wcisn, int16_t Wyc, int16_t ZwWcisn, int16_t ZwWyc) {
        const int32_t b = p.NrPrz(Nazwa);
        if (b >= 0) p.UstawCzasyPrz(b, Wcisn, Wyc, ZwWcisn, ZwWyc);
    };
    for (int32_t s = 0; s < m.FLiczbaSygn(); ++s) {
        czasy(m.FWlascSygn(s, "przz"), 0, 600, 0, 0);
        czasy(m.FWlascSygn(s, "przzm"), 0, 600, 0, 0);
    }
    for (int32_t k = 0; k < m.FLiczbaSekc(); ++k) czasy(m.FWlascSekc(k, "przz"), 0, 600, 0, 0);
    for (int32_t n = 0; n < m.FLiczbaZW(); ++n) czasy(m.FWlascZW(n, "prz"), -300, -300, 100, 100);
    for (int32_t s = 0; s < m.FLiczbaSygn(); ++s) {
        czasy(m.FWlascSygn(s, "przs"), 500, 300, 100, 100);
        czasy(m.FWlascSygn(s, "przsm"), 500, 300, 100, 100);
    }
    for (int32_t b = 0; b < m.FLiczbaBLin(); ++b) {
        // Only blocks of type "BLC" get these delays; the keys of other line blocks keep the ones
        // they have.
        if (m.FWlascBLin(b, "typ") != "BLC") continue;
        const std::string B = m.FNazwaBLin(b);
        for (const char* k : {"_po", "_poz", "_ko"}) czasy(B + k, 100, 0, 600, 0);
    }
}

// Tries the names without a number, then with 1, 2 and so on, and files each lamp found under its
// element, row and column. Wiersz is the first row of the group, and Litera tells apart the groups
// of one set of points.
void TMNEG::ZbierzKontrolki(int32_t Element, const std::string& Nazwa, const std::string& Litera, int32_t Wiersz,
                            bool ZW)
{
    TPulpit& p = PulpitNast();
    for (int32_t k = 0;; ++k) {
        const std::string numer = k == 0 ? std::string() : std::to_string(k);
        bool jest = false;
        for (int32_t j = 0; j < 6; ++j) {
            const int32_t kn = p.NrKn(Nazwa + kPrzyrostkiKn[j] + Litera + numer);
            if (kn < 0) continue;
            // Set before the track's "_lk" lamp is skipped, so a number with only that lamp still
            // counts as present and the search goes on.
            jest = true;
            // A track has no detection row.
            if (!ZW && j == 5) continue;
            // The unnumbered lamp and number 1 both give column 0, number 2 gives column 1. For
            // points, "_lu" (j = 2) with the letter "p" lands in row 11 + 2 = 13.
            FRefID->Ustaw(Element, Wiersz + j, std::max(k - 1, 0), kn);
            (ZW ? FJestKnZW : FJestKnTor) = true;
        }
        // The first number from 1 up without a lamp ends the search, so numbering must have no
        // gaps; a missing unnumbered lamp does not end it.
        if (k >= 1 && !jest) break;
    }
}

void TMNEG::ZbierzKontrolkiPola()
{
    TMZG& m = GetMZG();
    FJestKnTor = FJestKnZW = false;
    for (int32_t t = 0; t < m.FLiczbaTor(); ++t) {
        const int32_t it = m.FItTor(t);
        // Lamps are named after the track circuit but filed under the track's number. Tracks use
        // rows 0 to 4 and points rows 5 to 22, so a track and points with equal numbers do not
        // collide.
        if (it >= 0) ZbierzKontrolki(t, m.FNazwaIt(it), "", 0, false);
    }
    for (int32_t n = 0; n < m.FLiczbaZW(); ++n) {
        const std::string S = m.FNazwaZW(n);
        ZbierzKontrolki(n, S, "w", 5, true);
        ZbierzKontrolki(n, S, "p", 11, true);
        ZbierzKontrolki(n, S, "m", 17, true);
    }
}

void TMNEG::ZbierzLiczniki()
{
    TPulpit& p = PulpitNast();
    TMZG& m = GetMZG();
    FGrLiczniki.clear();
    for (int32_t b = 0; b < p.LiczbaPrz(); ++b) {
        const std::string nazwa = p.NazwaPrz(b);
        int32_t el = -1;
        TMNEGRodzajPrz rodzaj = przBrak;
        RozpoznajPrzycisk(nazwa, el, rodzaj);
        std::string licznik;
        // The button's kind decides which attribute names the counter: "lnz" or "lnzm" of a
        // signal, otherwise "lnz" of a section. When several elements are visited, the last
        // non-empty name is kept.
        DlaZwolnienia(nazwa, el, rodzaj, [&](int32_t x) {
            const std::string l = rodzaj == przZwolnij    ? m.FWlascSygn(x, "lnz")
                                  : rodzaj == przZwolnijM ? m.FWlascSygn(x, "lnzm")
                                                          : m.FWlascSekc(x, "lnz");
            if (!l.empty()) licznik = l;
        });
        if (licznik.empty()) continue;
        const int32_t ln = p.NrLn(licznik);
        if (ln >= 0) DodajDoGrupyLicznika(ln, b);
    }
}

void TMNEG::ZbierzRejony()
{
    TMZG& m = GetMZG();
    TPulpit& p = PulpitNast();
    FRejony.assign(static_cast<std::size_t>(m.FLiczbaRejonMan()), TMNEGRejon{});
    for (int32_t i = 0; i < m.FLiczbaRejonMan(); ++i) {
        TMNEGRejon& r = FRejony[static_cast<std::size_t>(i)];
        const std::string A = m.FNazwaRejonMan(i);
        int32_t mod = m.FNrModulu(A, MZGTypZW);
        // A points module of the area's name is preferred; the MZGTypUzal type is tried only when
        // there is none.
        if (mod < 0) mod = m.FNrModulu(A, MZGTypUzal);
        std::string zzrm, zwrm;
        if (mod >= 0 && (!m.FWlascModulu(mod, "rm").empty() || !m.FWlascModulu(mod, "ln").empty())) {
            for (const std::string& w : SplitStr(m.FWlascModulu(mod, "rmwewn"), ",", false)) {
                const int32_t j = m.FNrRejonMan(w);
                // Unknown names and the area itself are dropped, so Wewn holds only valid indices
                // of other areas.
                if (j >= 0 && j != i) r.Wewn.push_back(j);
            }
            zzrm = m.FWlascModulu(mod, "przzzrm");
            zwrm = m.FWlascModulu(mod, "przzwrm");
        }
        if (p.NrPrz(A + "_ln") >= 0) {
            r.Ln = true;
            r.PrzZgoda = p.NrPrz(A + "_ln");
            r.KnZgoda = p.NrKn(A + "_ln");
            r.SzZgoda = p.NrSz(A + "_ln");
            // An area with an "_ln" button has no separate take and release buttons, so those
            // fields keep their initial values.
            continue;
        }
        r.PrzZgoda = p.NrPrz(A + "_dzrm");
        r.KnZgoda = p.NrKn(A + "_dzrm");
        r.SzZgoda = p.NrSz(A + "_dzrm");
        // Names from the module's attributes take precedence; the area's own name with the usual
        // ending is used only where they are empty.
        if (zzrm.empty()) zzrm = A + "_zzrm";
        if (zwrm.empty()) zwrm = A + "_zwrm";
        r.PrzZabierz = p.NrPrz(zzrm);
        r.KnZabierz = p.NrKn(zzrm);
        r.SzZabierz = p.NrSz(zzrm);
        r.PrzZwolnij = p.NrPrz(zwrm);
    }
    FLnZW.assign(static_cast<std::size_t>(m.FLiczbaZW()), false);
}

void TMNEG::ZbierzZerowanieIt()
{
    TMZG& m = GetMZG();
    TPulpit& p = PulpitNast();
    FZerIt.clear();
    for (int32_t i = 0; i < m.FLiczbaIt(); ++i) {
        const std::string I = m.FNazwaIt(i);
        // Only circuits with a reset button are listed, so a position in FZerIt is not a circuit
        // number; each entry carries its own number i for that reason.
        if (p.NrPrz(I + "_dzer") < 0) continue;
        FZerIt.push_back({i, I + "_dzer", p.NrLn(I + "_dzer"), p.NrKn(I + "_zer"), p.NrKn(I + "_ust")});
    }
}

void TMNEG::ZbierzPmZwr()
{
    TMZG& m = GetMZG();
    // Kept at one entry per set of points, with -1 where no "pmzwr" is given, so that the index
    // remains the points' number.
    FPmZwr.assign(static_cast<std::size_t>(m.FLiczbaZW()), -1);
    for (int32_t n = 0; n < m.FLiczbaZW(); ++n) {
        const std::string pm = m.FWlascZW(n, "pmzwr");
        if (!pm.empty()) FPmZwr[static_cast<std::size_t>(n)] = PulpitNast().NrPrz(pm);
    }
}
