// The diagram's saved state: element counts, the telegram's readiness, the
// display states, selections and short states of every element, the blink
// flag and the telegram shadows.
//
// One field list serves both directions (core/state_fields.h). Reading goes
// into a copy of the states, checked against the diagram's shape as it
// goes (counts, readiness, the part counts of every symbol state), and is
// taken over only when the whole state was read: a refused or broken state
// leaves the diagram as it was.
//
// Encoding: little-endian int32, bytes (Booleans 0 or 1), texts as an int32
// byte count and the bytes. A points state is 128 bytes with zero padding
// after its five and after its three flags.

#include <array>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "core/state_fields.h"
#include "desks/diagram/pkw.h"

namespace {

// The stream belongs to a diagram of another shape.
struct TPKWInnyKsztalt {};

// Pairs a track's shadow record with its short state. Reusing the shadow type lets StToru and
// StKonceToru serve both the main lists and the telegram shadows.
struct TPKWStanToruZ {
    TPKWCienToru c;
    TPKWStanSkrToru Skr;
};
struct TPKWStanZwrZ {
    TPKWCienZwr c;
    TPKWStanSkrZW Skr;
};
// Uses the same short state type as TPKWStanZwrZ, so StSkrZW streams both kinds.
struct TPKWStanWkZ {
    TPKWCienSymb c;
    TPKWStanSkrZW Skr;
};
struct TPKWStanSygnZ {
    TPKWCienSymb c;
    TPKWStanSkrSygn Skr;
};
struct TPKWStanBlokZ {
    TPKWCienSymb c;
    TPKWStanSkrBlok Skr;
};
struct TPKWStanPrzejZ {
    TPKWCienPrzej c;
    TPKWStanSkrPrzej Skr;
};

// Everything the saved state carries, as copies.
struct TPKWObrazStanu {
    // Entry i of each list stands for element i of the diagram. OdczytStanu copies back by index,
    // so the order must not change in between.
    std::vector<TPKWStanToruZ> Tory;
    std::vector<TPKWStanZwrZ> Zwrotnice;
    std::vector<TPKWStanWkZ> Wykolejnice;
    std::vector<TPKWStanSygnZ> Sygnaly;
    std::vector<TPKWStanBlokZ> Bloki;
    std::vector<TPKWStanPrzejZ> Przejazdy;
    std::vector<TPKWCienOpisu> Opisy;
    std::vector<TPKWCienPLinii> PLinie;
    std::vector<TPKWCienSymbolu> Symbole;
    // Compared with the stream only; OdczytStanu does not copy it back to the diagram.
    int32_t Szablony = 0;
    // Taken from the diagram before streaming, and the stream must agree with it. It then decides
    // whether the shadows follow at the end of the record.
    bool Gotowy = false;
    bool Miganie = false;
    TPKWCienie Cienie;  // only when Gotowy
};

// A count or flag of the diagram's shape: written, or read and compared.
template <class V>
void ZgodnaLiczba(V& v, size_t Liczba)
{
    // Works on a local, so a read never changes the size it is compared with. With 12 elements, a
    // stored 12 passes and a stored 13 throws.
    int32_t n = static_cast<int32_t>(Liczba);
    v.I32(n);
    // A negative stored count turns into a huge size_t here, so it cannot match a real element
    // count.
    if (V::Czyta && static_cast<size_t>(n) != Liczba)
        throw TPKWInnyKsztalt{};
}

template <class V>
void ZgodnaFlaga(V& v, bool Flaga)
{
    // Read into a local so that the caller's flag keeps the diagram's own value.
    bool f = Flaga;
    v.B(f);
    if (V::Czyta && f != Flaga)
        throw TPKWInnyKsztalt{};
}

template <class V>
void StPara(V& v, TPKWParaKolorow& p)
{
    v.I32(p.Kolor);
    v.I32(p.Drugi);
}

template <class V>
void StNazwa(V& v, TPKWStanNazwy& n)
{
    v.I32(n.Kolor);
    v.I32(n.Tlo);
    v.I32(n.Ramka);
}

template <class V>
void StPLinia(V& v, TPKWStanPLinia& s)
{
    StPara(v, s.Linia);
    StPara(v, s.Wypelnienie);
    v.I32(s.Kreska);
    v.I32(s.Grubosc);
}

// The text makes this record variable in length, so anything holding a StOpis has no fixed offset
// in the stream.
template <class V>
void StOpis(V& v, TPKWStanOpis& s)
{
    v.Tekst(s.Tekst);
    v.B(s.Pogrubiony);
    v.B(s.Kursywa);
    v.B(s.Podkreslony);
    StPara(v, s.Kolor1);
    StPara(v, s.Kolor2);
    StPara(v, s.Kolor3);
}

// The part counts, then the parts; read into a state whose counts the
// template assignments fixed, which the stream's counts must equal.
template <class V>
void StSymb(V& v, TPKWStanSymb& s)
{
    // The three counts are checked before any part is read, and nothing is resized here. The loops
    // below walk the parts already present and overwrite them in place.
    ZgodnaLiczba(v, s.PLinie.size());
    ZgodnaLiczba(v, s.Kola.size());
    ZgodnaLiczba(v, s.Opisy.size());
    for (TPKWStanPLinia& p : s.PLinie)
        StPLinia(v, p);
    // Each circle takes 20 bytes: two colour pairs of 8 and one int32.
    for (TPKWStanKolo& k : s.Kola) {
        StPara(v, k.Linia);
        StPara(v, k.Wypelnienie);
        v.I32(k.Grubosc);
    }
    for (TPKWStanOpis& o : s.Opisy)
        StOpis(v, o);
}

template <class V>
void StObszar(V& v, TPKWStanObszaru& s)
{
    StPara(v, s.Obszar);
    StPara(v, s.Szlabany);
    v.I32(s.KreskaSzlabanow);
}

template <class V>
void StToru(V& v, TPKWStanToru& s)
{
    v.I32(s.Kolor1.Kolor);
    v.I32(s.Kolor1.Drugi);
    // One byte with no padding after it, unlike the flags in StZwr. The fields that follow are
    // therefore not aligned to four bytes.
    v.B(s.Flaga);
    StPara(v, s.Kolor2);
    StPara(v, s.Kolor3);
    v.I32(s.Wartosc1);
    v.I32(s.Wartosc2);
    StPara(v, s.Kolor4);
    StPara(v, s.Kolor5);
    StPara(v, s.Kolor6);
    StPara(v, s.Kolor7);
    v.Tekst(s.Opis);
    StNazwa(v, s.Nazwa);
    StPara(v, s.OpisKolor);
    StPara(v, s.OpisTlo);
    v.I32(s.OpisRamka);
}

// Kept apart from StToru because the two places differ in order: in the shadows the ends follow
// the state directly, in the main list the short state and the selection come between.
template <class V>
void StKonceToru(V& v, TPKWCienToru& c)
{
    v.B(c.OdcPoczPodw);
    v.B(c.OdcKonPodw);
    StPara(v, c.KoloryOdcPocz);
    StPara(v, c.KoloryOdcKon);
}

// The sizes add up as follows: five pairs 40, five flags with padding 8 (48), two pairs 16 (64),
// two numbers 8 (72), three flags with padding 4 (76), five pairs 40 (116), the name 12 (128). A
// field added or dropped here shifts everything after it in the stream.
template <class V>
void StZwr(V& v, TPKWStanZwr& s)
{
    StPara(v, s.Kolor1);
    StPara(v, s.Kolor2);
    StPara(v, s.Kolor3);
    StPara(v, s.Kolor4);
    StPara(v, s.Kolor5);
    v.B(s.Flaga1);
    v.B(s.Flaga2);
    v.B(s.Flaga3);
    v.B(s.Flaga4);
    v.B(s.Flaga5);
    // Five flags and three bytes make eight, so Kolor6 starts at offset 48.
    v.Pomin(3);
    StPara(v, s.Kolor6);
    StPara(v, s.Kolor7);
    v.I32(s.Wartosc1);
    v.I32(s.Wartosc2);
    v.B(s.Znacznik1);
    v.B(s.Znacznik2);
    v.B(s.Znacznik3);
    // Three flags and one byte make four, so Kolor8 starts at offset 76.
    v.Pomin(1);
    StPara(v, s.Kolor8);
    StPara(v, s.Kolor9);
    StPara(v, s.Kolor10);
    StPara(v, s.Kolor11);
    StPara(v, s.Kolor12);
    StNazwa(v, s.Nazwa);
}

// The number of flags comes from the array type and is not stored, so changing an array's size
// changes the stream format without any count to reveal it.
template <class V, size_t N>
void StFlagi(V& v, std::array<bool, N>& f)
{
    for (bool& b : f)
        v.B(b);
}

template <class V>
void StSkrToru(V& v, TPKWStanSkrToru& s)
{
    StFlagi(v, s.b);
    v.Tekst(s.Opis);
}

template <class V>
void StSkrZW(V& v, TPKWStanSkrZW& s)
{
    StFlagi(v, s.z);
    StSkrToru(v, s.t);
}

// The selection comes first here but last in the main lists of StObraz, which is why those spell
// out their fields instead of calling this.
template <class V>
void StCienSymb(V& v, TPKWCienSymb& c)
{
    v.B(c.Zaznaczony);
    StSymb(v, c.StanSymb);
    StNazwa(v, c.StanNazwy);
}

// The telegram shadows, kind by kind.
template <class V>
void StCienie(V& v, TPKWCienie& c)
{
    // No list counts are stored for the shadows. Reading walks the lists as they already stand in
    // c, so they must have their full size beforehand; only the part counts inside StSymb are
    // checked.
    for (TPKWCienToru& t : c.Tory) {
        v.B(t.Zaznaczony);
        StToru(v, t.Stan);
        StKonceToru(v, t);
    }
    for (TPKWCienZwr& z : c.Zwrotnice) {
        v.B(z.Zaznaczony);
        StZwr(v, z.Stan);
    }
    // The order in the braces is the stream order. Taking the three lists through one pointer type
    // works because all hold TPKWCienSymb.
    for (auto* Lista : {&c.Wykolejnice, &c.Sygnaly, &c.Bloki}) {
        for (TPKWCienSymb& s : *Lista)
            StCienSymb(v, s);
    }
    for (TPKWCienPrzej& p : c.Przejazdy) {
        v.B(p.Zaznaczony);
        StObszar(v, p.StanObszaru);
        StSymb(v, p.StanSymb1);
        StSymb(v, p.StanSymb2);
        StNazwa(v, p.StanNazwy);
    }
    for (TPKWCienOpisu& o : c.Opisy) {
        v.B(o.Zaznaczony);
        StOpis(v, o.Stan);
    }
    for (TPKWCienPLinii& l : c.PLinie) {
        v.B(l.Zaznaczony);
        StPLinia(v, l.Stan);
    }
    for (TPKWCienSymbolu& y : c.Symbole) {
        v.B(y.Zaznaczony);
        v.B(y.Ukryty);
        StSymb(v, y.StanSymb);
    }
}

// The whole record in stream order.
template <class V>
void StObraz(V& v, TPKWObrazStanu& o)
{
    // Polylines come before texts among the counts, after them below.
    ZgodnaLiczba(v, o.Tory.size());
    // All ten counts and the readiness flag, 41 bytes together, precede the first element state,
    // so a diagram with other counts is refused before any state is read.
    ZgodnaLiczba(v, o.Zwrotnice.size());
    ZgodnaLiczba(v, o.Wykolejnice.size());
    ZgodnaLiczba(v, o.Sygnaly.size());
    ZgodnaLiczba(v, o.Bloki.size());
    ZgodnaLiczba(v, o.Przejazdy.size());
    ZgodnaLiczba(v, o.PLinie.size());
    ZgodnaLiczba(v, o.Opisy.size());
    ZgodnaLiczba(v, o.Symbole.size());
    ZgodnaLiczba(v, static_cast<size_t>(o.Szablony));
    // A mismatch is refused both ways: a ready state does not load into a diagram that is not
    // ready, nor the reverse.
    ZgodnaFlaga(v, o.Gotowy);
    for (TPKWStanToruZ& t : o.Tory) {
        StToru(v, t.c.Stan);
        StSkrToru(v, t.Skr);
        v.B(t.c.Zaznaczony);
        StKonceToru(v, t.c);
    }
    for (TPKWStanZwrZ& z : o.Zwrotnice) {
        StZwr(v, z.c.Stan);
        StSkrZW(v, z.Skr);
        v.B(z.c.Zaznaczony);
    }
    for (TPKWStanWkZ& w : o.Wykolejnice) {
        StSymb(v, w.c.StanSymb);
        StNazwa(v, w.c.StanNazwy);
        StSkrZW(v, w.Skr);
        v.B(w.c.Zaznaczony);
    }
    for (TPKWStanSygnZ& s : o.Sygnaly) {
        StSymb(v, s.c.StanSymb);
        StNazwa(v, s.c.StanNazwy);
        StFlagi(v, s.Skr.s);
        v.B(s.c.Zaznaczony);
    }
    for (TPKWStanBlokZ& b : o.Bloki) {
        StSymb(v, b.c.StanSymb);
        StNazwa(v, b.c.StanNazwy);
        StFlagi(v, b.Skr.k);
        v.B(b.c.Zaznaczony);
    }
    for (TPKWStanPrzejZ& p : o.Przejazdy) {
        StObszar(v, p.c.StanObszaru);
        StSymb(v, p.c.StanSymb1);
        StSymb(v, p.c.StanSymb2);
        StNazwa(v, p.c.StanNazwy);
        StFlagi(v, p.Skr.p);
        v.B(p.c.Zaznaczony);
    }
    for (TPKWCienOpisu& t : o.Opisy) {
        StOpis(v, t.Stan);
        v.B(t.Zaznaczony);
    }
    for (TPKWCienPLinii& l : o.PLinie) {
        StPLinia(v, l.Stan);
        v.B(l.Zaznaczony);
    }
    for (TPKWCienSymbolu& y : o.Symbole) {
        StSymb(v, y.StanSymb);
        v.B(y.Zaznaczony);
        v.B(y.Ukryty);
    }
    v.B(o.Miganie);
    // On reading, Gotowy has already been matched with the stream, so it tells truly whether
    // shadows follow. Without them the record ends with the blink flag.
    if (o.Gotowy)
        StCienie(v, o.Cienie);
}

// The copy of what the saved state carries, with the telegram shadows
// given (one per element) when the telegram is ready.
TPKWObrazStanu ObrazStanu(const TPKW& d, TPKWCienie Cienie)
{
    // The braces below fill the shadow records by position. Zaznaczony and Ukryty are both flags,
    // for example, so swapping them would still compile and mix up their values.
    TPKWObrazStanu o;
    for (const TPKWTor& t : d.Tory())
        o.Tory.push_back(
            {{t.Zaznaczony, t.Stan, t.OdcPoczPodw, t.OdcKonPodw, t.KoloryOdcPocz, t.KoloryOdcKon}, t.StanSkr});
    for (const TPKWZwr& z : d.Zwrotnice())
        o.Zwrotnice.push_back({{z.Zaznaczony, z.Stan}, z.StanSkr});
    for (const TPKWWk& w : d.Wykolejnice())
        o.Wykolejnice.push_back({{w.Zaznaczony, w.StanSymb, w.StanNazwy}, w.StanSkr});
    for (const TPKWSygn& s : d.Sygnaly())
        o.Sygnaly.push_back({{s.Zaznaczony, s.StanSymb, s.StanNazwy}, s.StanSkr});
    for (const TPKWBlok& b : d.Bloki())
        o.Bloki.push_back({{b.Zaznaczony, b.StanSymb, b.StanNazwy}, b.StanSkr});
    for (const TPKWPrzej& p : d.Przejazdy())
        o.Przejazdy.push_back({{p.Zaznaczony, p.StanObszaru, p.StanSymb1, p.StanSymb2, p.StanNazwy}, p.StanSkr});
    for (const TPKWOpis& t : d.Opisy())
        o.Opisy.push_back({t.Zaznaczony, t.Stan});
    for (const TPKWPLinia& l : d.PLinie())
        o.PLinie.push_back({l.Zaznaczony, l.Stan});
    for (const TPKWSymbol& y : d.Symbole())
        o.Symbole.push_back({y.Zaznaczony, y.Ukryty, y.StanSymb});
    o.Szablony = d.SzSymbLiczba();
    o.Gotowy = d.TxPowtGotowy();
    o.Miganie = d.JestMiganie();
    // When not ready, Cienie stays empty and the argument is ignored.
    if (o.Gotowy)
        o.Cienie = std::move(Cienie);
    return o;
}

}  // namespace

void TPKW::ZapisStanu(TStream& Strumien)
{
    // StObraz takes its record by non-const reference because the same code also reads, so writing
    // goes through a copy too. FCieniePelne is called only when the telegram is ready.
    TPKWObrazStanu o = ObrazStanu(*this, FTxGotowy ? FCieniePelne() : TPKWCienie{});
    TZapisPol v(Strumien);
    StObraz(v, o);
}

bool TPKW::OdczytStanu(TStream& Strumien)
{
    // The copy of the current states gives every list and symbol the size the reader expects; the
    // stream then overwrites only the values.
    TPKWObrazStanu o = ObrazStanu(*this, FTxGotowy ? FCieniePelne() : TPKWCienie{});
    try {
        // Just the two exceptions below become false; any other leaves the function, still before
        // a member is assigned. The stream position is not put back after a refusal.
        TOdczytPol v(Strumien);
        StObraz(v, o);
    } catch (const TPKWInnyKsztalt&) {
        return false;
    } catch (const EStreamError&) {
        return false;
    }
    // From here on the diagram itself changes. The shared index relies on ObrazStanu having listed
    // the elements in the order of these members.
    for (size_t i = 0; i < FTor.size(); ++i) {
        TPKWTor& t = FTor[i];
        const TPKWStanToruZ& z = o.Tory[i];
        t.Zaznaczony = z.c.Zaznaczony;
        t.Stan = z.c.Stan;
        t.OdcPoczPodw = z.c.OdcPoczPodw;
        t.OdcKonPodw = z.c.OdcKonPodw;
        t.KoloryOdcPocz = z.c.KoloryOdcPocz;
        t.KoloryOdcKon = z.c.KoloryOdcKon;
        t.StanSkr = z.Skr;
    }
    for (size_t i = 0; i < FZwr.size(); ++i) {
        FZwr[i].Zaznaczony = o.Zwrotnice[i].c.Zaznaczony;
        FZwr[i].Stan = o.Zwrotnice[i].c.Stan;
        FZwr[i].StanSkr = o.Zwrotnice[i].Skr;
    }
    // Serves the three kinds with one symbol state and a name. Their short state types differ,
    // hence the auto parameters.
    auto Symb = [](auto& e, const TPKWCienSymb& c, const auto& Skr) {
        e.Zaznaczony = c.Zaznaczony;
        e.StanSymb = c.StanSymb;
        e.StanNazwy = c.StanNazwy;
        e.StanSkr = Skr;
    };
    for (size_t i = 0; i < FWk.size(); ++i)
        Symb(FWk[i], o.Wykolejnice[i].c, o.Wykolejnice[i].Skr);
    for (size_t i = 0; i < FSygn.size(); ++i)
        Symb(FSygn[i], o.Sygnaly[i].c, o.Sygnaly[i].Skr);
    for (size_t i = 0; i < FBlok.size(); ++i)
        Symb(FBlok[i], o.Bloki[i].c, o.Bloki[i].Skr);
    // Copied field by field because this kind has an area and two symbol states, which Symb does
    // not cover.
    for (size_t i = 0; i < FPrzej.size(); ++i) {
        TPKWPrzej& p = FPrzej[i];
        const TPKWStanPrzejZ& z = o.Przejazdy[i];
        p.Zaznaczony = z.c.Zaznaczony;
        p.StanObszaru = z.c.StanObszaru;
        p.StanSymb1 = z.c.StanSymb1;
        p.StanSymb2 = z.c.StanSymb2;
        p.StanNazwy = z.c.StanNazwy;
        p.StanSkr = z.Skr;
    }
    for (size_t i = 0; i < FOpis.size(); ++i) {
        FOpis[i].Zaznaczony = o.Opisy[i].Zaznaczony;
        FOpis[i].Stan = o.Opisy[i].Stan;
    }
    for (size_t i = 0; i < FPLinia.size(); ++i) {
        FPLinia[i].Zaznaczony = o.PLinie[i].Zaznaczony;
        FPLinia[i].Stan = o.PLinie[i].Stan;
    }
    for (size_t i = 0; i < FSymbol.size(); ++i) {
        FSymbol[i].Zaznaczony = o.Symbole[i].Zaznaczony;
        FSymbol[i].Ukryty = o.Symbole[i].Ukryty;
        FSymbol[i].StanSymb = o.Symbole[i].StanSymb;
    }
    // The stored blink flag holds until the next change re-checks the
    // states whole.
    FMiganie = o.Miganie;
    FMiganieAktualne = false;
    // FTxGotowy is not assigned by the read, since the stored flag had to equal the diagram's.
    // When it is false, FCienie keeps what it held.
    if (FTxGotowy)
        FCienie = std::move(o.Cienie);
    return true;
}
