// The state telegram: shadows of the display states as last sent, and one
// telegram per changed element, each field with its own flag byte and each
// group of fields one byte when nothing in it changed, so that a tick costs
// little for what did not change.

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/state_stream.h"
#include "desks/diagram/pkw.h"

namespace {

// Writes the items of one element telegram from byte 3 on, comparing each
// field with its shadow and storing into the shadow what changed.
class TPKWNadawca {
public:
    // Keeps a reference to the buffer, which must outlive the writer; TxPowtWyslij hands in the
    // member FTxBufor.
    explicit TPKWNadawca(TOUArrayOfByte& Bufor) : b_(Bufor) {}

    // Must be called before each element, or the change flag of the previous one would carry over.
    // Bytes 0 to 2 are left free for the kind and the index, which TxPowtWyslij fills in once it
    // knows there is something to send.
    void Start()
    {
        poz_ = 3;
        Zmiana = false;
        FGrupa = false;
    }
    // The end of the telegram. The buffer itself may be longer, as it can still hold bytes of an
    // earlier telegram or of a group that was taken back.
    int32_t Pozycja() const { return poz_; }

    // The shadow is updated in the same step as the value is written, so the next comparison is
    // made against what went into the telegram. An unchanged field costs its 0 flag alone.
    void Pole(bool& Cien, bool Teraz)
    {
        const bool r = Cien != Teraz;
        Flaga(r);
        if (r) {
            Cien = Teraz;
            BufWriteBool(b_, Teraz, poz_);
        }
    }
    void Pole(int32_t& Cien, int32_t Teraz)
    {
        const bool r = Cien != Teraz;
        Flaga(r);
        if (r) {
            Cien = Teraz;
            BufWriteInt(b_, Teraz, poz_);
        }
    }
    void Pole(std::string& Cien, const std::string& Teraz)
    {
        const bool r = Cien != Teraz;
        Flaga(r);
        if (r) {
            Cien = Teraz;
            BufWriteStr(b_, Teraz, poz_);
        }
    }
    // A pair has no flag of its own: each half is a separate field, so an unchanged pair outside a
    // group takes two 0 bytes.
    void Para(TPKWParaKolorow& Cien, const TPKWParaKolorow& Teraz)
    {
        Pole(Cien.Kolor, Teraz.Kolor);
        Pole(Cien.Drugi, Teraz.Drugi);
    }
    void Nazwa(TPKWStanNazwy& Cien, const TPKWStanNazwy& Teraz)
    {
        Pole(Cien.Kolor, Teraz.Kolor);
        Pole(Cien.Tlo, Teraz.Tlo);
        Pole(Cien.Ramka, Teraz.Ramka);
    }

    // A group: one byte, 1 and its fields when any of them changed, else
    // only the 0.
    template <class F>
    void Grupa(F&& Pola)
    {
        // The place of the group byte is remembered because its value is known only after the
        // fields have been compared. With the byte at 10 and three unchanged fields, their flags
        // fill 11 to 13 and the position then falls back to 11.
        const int32_t Miejsce = poz_;
        BufWriteByte(b_, 0, poz_);
        // The state of an enclosing group is put aside and merged back at the end, so a change in
        // an inner group also marks the outer one, and an unchanged inner group does not wipe a
        // change seen before it.
        const bool Zewn = FGrupa;
        FGrupa = false;
        Pola();
        // Taking the position back loses nothing: with no change in the group, only 0 flags were
        // written and no shadow was touched.
        if (FGrupa)
            b_[static_cast<size_t>(Miejsce)] = 1;
        else
            poz_ = Miejsce + 1;
        FGrupa = Zewn || FGrupa;
    }

    // The three part lists of a symbol state: a count byte, then for each
    // changed part its index byte and its fields.
    void StanSymb(TPKWStanSymb& Cien, const TPKWStanSymb& Teraz)
    {
        // The lists carry no mark of their kind and are told apart by order alone: polylines,
        // circles, texts. Each writes its count even when it is 0, so an unchanged symbol state
        // takes three bytes.
        Lista(Cien.PLinie, Teraz.PLinie, [this](TPKWStanPLinia& c, const TPKWStanPLinia& t) { PLinia(c, t); });
        Lista(Cien.Kola, Teraz.Kola, [this](TPKWStanKolo& c, const TPKWStanKolo& t) {
            Para(c.Linia, t.Linia);
            Para(c.Wypelnienie, t.Wypelnienie);
            Pole(c.Grubosc, t.Grubosc);
        });
        Lista(Cien.Opisy, Teraz.Opisy, [this](TPKWStanOpis& c, const TPKWStanOpis& t) {
            // The text stands outside the style group, so a new text with the old style adds just
            // one 0 byte for the style.
            Pole(c.Tekst, t.Tekst);
            Grupa([&] { StylOpisu(c, t); });
        });
    }
    // Used both for the parts of a symbol state and, through TlgPLinia, for free-standing
    // polylines, so a change of order here alters both telegrams.
    void PLinia(TPKWStanPLinia& c, const TPKWStanPLinia& t)
    {
        Para(c.Linia, t.Linia);
        Para(c.Wypelnienie, t.Wypelnienie);
        Pole(c.Kreska, t.Kreska);
        Pole(c.Grubosc, t.Grubosc);
    }
    void StylOpisu(TPKWStanOpis& c, const TPKWStanOpis& t)
    {
        Pole(c.Pogrubiony, t.Pogrubiony);
        Pole(c.Kursywa, t.Kursywa);
        Pole(c.Podkreslony, t.Podkreslony);
        Para(c.Kolor1, t.Kolor1);
        Para(c.Kolor2, t.Kolor2);
        Para(c.Kolor3, t.Kolor3);
    }

    // Set by any changed field, inside a group or not, and cleared only by Start; TxPowtWyslij
    // sends nothing for the element while it is false.
    bool Zmiana = false;  // something of the element changed

private:
    TOUArrayOfByte& b_;
    int32_t poz_ = 3;
    bool FGrupa = false;  // something of the open group changed

    void Flaga(bool r)
    {
        BufWriteByte(b_, r ? 1 : 0, poz_);
        if (r) {
            Zmiana = true;
            FGrupa = true;
        }
    }

    // Parts equal to their shadow leave no trace, so each changed one needs its index. If parts 1
    // and 3 of five changed, the bytes are the count 2, then 1 with its fields, then 3 with its
    // fields.
    template <class T, class F>
    void Lista(std::vector<T>& Cien, const std::vector<T>& Teraz, F&& Pola)
    {
        const int32_t Miejsce = poz_;
        BufWriteByte(b_, 0, poz_);
        // Bounded by both lists, so neither is read past its end, and by 256, because the index
        // goes out as one byte.
        const size_t n = std::min({Cien.size(), Teraz.size(), size_t{256}});
        uint8_t Liczba = 0;
        for (size_t i = 0; i < n; ++i) {
            if (Cien[i] == Teraz[i])
                continue;
            BufWriteByte(b_, static_cast<uint8_t>(i), poz_);
            Pola(Cien[i], Teraz[i]);
            ++Liczba;
        }
        // Written straight into its place, since BufWriteByte would write at the current position
        // and move it on.
        b_[static_cast<size_t>(Miejsce)] = Liczba;
    }
};

// The telegram holds no field names, so the order of fields and groups is the format itself: the
// receiver has to read them in exactly this order, and a field added or moved here must be added
// or moved there too.
void TlgTor(TPKWNadawca& n, TPKWCienToru& c, const TPKWTor& t)
{
    TPKWStanToru& cs = c.Stan;
    const TPKWStanToru& s = t.Stan;
    n.Pole(c.Zaznaczony, t.Zaznaczony);
    n.Grupa([&] {
        n.Pole(cs.Kolor1.Kolor, s.Kolor1.Kolor);
        n.Pole(cs.Kolor1.Drugi, s.Kolor1.Drugi);
        n.Pole(cs.Flaga, s.Flaga);
    });
    // The mark colours and values, which FZwrNaTory sets together when points pass their marks on
    // to a track.
    n.Grupa([&] {
        n.Para(cs.Kolor2, s.Kolor2);
        n.Para(cs.Kolor3, s.Kolor3);
        n.Pole(cs.Wartosc1, s.Wartosc1);
        n.Pole(cs.Wartosc2, s.Wartosc2);
    });
    n.Grupa([&] {
        n.Para(cs.Kolor4, s.Kolor4);
        n.Para(cs.Kolor5, s.Kolor5);
        n.Para(cs.Kolor6, s.Kolor6);
        n.Para(cs.Kolor7, s.Kolor7);
    });
    n.Grupa([&] {
        n.Pole(cs.Opis, s.Opis);
        n.Nazwa(cs.Nazwa, s.Nazwa);
        n.Para(cs.OpisKolor, s.OpisKolor);
        n.Para(cs.OpisTlo, s.OpisTlo);
        n.Pole(cs.OpisRamka, s.OpisRamka);
    });
    // These lie on the track itself and not in its Stan. FZwrNaTory fills them from the points, so
    // a new state of points can bring telegrams for its root and branch tracks as well.
    n.Grupa([&] {
        n.Pole(c.OdcPoczPodw, t.OdcPoczPodw);
        n.Pole(c.OdcKonPodw, t.OdcKonPodw);
        n.Para(c.KoloryOdcPocz, t.KoloryOdcPocz);
        n.Para(c.KoloryOdcKon, t.KoloryOdcKon);
    });
}

void TlgZwrotnica(TPKWNadawca& n, TPKWCienZwr& c, const TPKWZwr& z)
{
    TPKWStanZwr& cs = c.Stan;
    const TPKWStanZwr& s = z.Stan;
    n.Pole(c.Zaznaczony, z.Zaznaczony);
    n.Grupa([&] {
        n.Para(cs.Kolor1, s.Kolor1);
        n.Para(cs.Kolor2, s.Kolor2);
    });
    n.Grupa([&] {
        n.Para(cs.Kolor3, s.Kolor3);
        n.Para(cs.Kolor4, s.Kolor4);
        n.Para(cs.Kolor5, s.Kolor5);
    });
    // All five flags are often set at once, as ZwrUstawStanSkr does, and share one group byte
    // while they rest.
    n.Grupa([&] {
        n.Pole(cs.Flaga1, s.Flaga1);
        n.Pole(cs.Flaga2, s.Flaga2);
        n.Pole(cs.Flaga3, s.Flaga3);
        n.Pole(cs.Flaga4, s.Flaga4);
        n.Pole(cs.Flaga5, s.Flaga5);
    });
    n.Grupa([&] {
        n.Para(cs.Kolor6, s.Kolor6);
        n.Para(cs.Kolor7, s.Kolor7);
        n.Pole(cs.Wartosc1, s.Wartosc1);
        n.Pole(cs.Wartosc2, s.Wartosc2);
    });
    n.Grupa([&] {
        n.Pole(cs.Znacznik1, s.Znacznik1);
        n.Pole(cs.Znacznik2, s.Znacznik2);
        n.Pole(cs.Znacznik3, s.Znacznik3);
    });
    // The numbers do not run in sequence here: 8, 9 and 11 form one group, 10 and 12 the next.
    // Sorting them would change the telegram.
    n.Grupa([&] {
        n.Para(cs.Kolor8, s.Kolor8);
        n.Para(cs.Kolor9, s.Kolor9);
        n.Para(cs.Kolor11, s.Kolor11);
    });
    n.Grupa([&] {
        n.Para(cs.Kolor10, s.Kolor10);
        n.Para(cs.Kolor12, s.Kolor12);
    });
    n.Grupa([&] { n.Nazwa(cs.Nazwa, s.Nazwa); });
}

// Derailers, signals and blocks.
template <class T>
void TlgElementSymbolu(TPKWNadawca& n, TPKWCienSymb& c, const T& e)
{
    // Works for any element type that has these three members under the same names; it is used for
    // TPKWWk, TPKWSygn and TPKWBlok.
    n.Pole(c.Zaznaczony, e.Zaznaczony);
    n.StanSymb(c.StanSymb, e.StanSymb);
    n.Grupa([&] { n.Nazwa(c.StanNazwy, e.StanNazwy); });
}

void TlgPrzejazd(TPKWNadawca& n, TPKWCienPrzej& c, const TPKWPrzej& p)
{
    n.Pole(c.Zaznaczony, p.Zaznaczony);
    n.Grupa([&] {
        n.Para(c.StanObszaru.Obszar, p.StanObszaru.Obszar);
        n.Para(c.StanObszaru.Szlabany, p.StanObszaru.Szlabany);
        n.Pole(c.StanObszaru.KreskaSzlabanow, p.StanObszaru.KreskaSzlabanow);
    });
    // Both symbol states are written in full list form, so the crossing spends six count bytes on
    // them even when neither changed.
    n.StanSymb(c.StanSymb1, p.StanSymb1);
    n.StanSymb(c.StanSymb2, p.StanSymb2);
    n.Grupa([&] { n.Nazwa(c.StanNazwy, p.StanNazwy); });
}

void TlgOpis(TPKWNadawca& n, TPKWCienOpisu& c, const TPKWOpis& o)
{
    n.Pole(c.Zaznaczony, o.Zaznaczony);
    n.Pole(c.Stan.Tekst, o.Stan.Tekst);
    n.Grupa([&] { n.StylOpisu(c.Stan, o.Stan); });
}

void TlgPLinia(TPKWNadawca& n, TPKWCienPLinii& c, const TPKWPLinia& l)
{
    // No group is opened here: a polyline telegram carries the flags of all its fields, one for
    // the selection and six for the state.
    n.Pole(c.Zaznaczony, l.Zaznaczony);
    n.PLinia(c.Stan, l.Stan);
}

void TlgSymbol(TPKWNadawca& n, TPKWCienSymbolu& c, const TPKWSymbol& y)
{
    n.Pole(c.Zaznaczony, y.Zaznaczony);
    n.Pole(c.Ukryty, y.Ukryty);
    n.StanSymb(c.StanSymb, y.StanSymb);
}

}  // namespace

// A weighted sum of the element counts; 10 tracks and 4 points give 2 * 10 + 3 * 4 = 32. It
// depends on how many elements of each kind there are, not on their contents or state.
uint16_t TPKW::SygnaturaUkladu() const
{
    const uint64_t s = 2 * FTor.size() + 3 * FZwr.size() + 4 * FWk.size() + 5 * FSygn.size() + 6 * FBlok.size() +
                       7 * FPrzej.size() + 8 * FOpis.size() + 9 * FPLinia.size() + 10 * FSymbol.size();
    // Kept to 16 bits because the header telegram has two bytes for it.
    return static_cast<uint16_t>(s & 0xFFFF);
}

// Returns a copy of the shadows brought to the length of the element lists; FCienie itself is not
// changed.
TPKWCienie TPKW::FCieniePelne() const
{
    TPKWCienie c = FCienie;
    auto Dopelnij = [](auto& Cienie, const auto& Elementy, auto&& Cien) {
        // Shadows beyond the last element are cut off first. Those that remain keep their last
        // sent values, so changes not yet sent still show up as differences.
        Cienie.resize(std::min(Cienie.size(), Elementy.size()));
        // Elements without a shadow get one from their present state, which therefore counts as
        // already known and brings no telegram until it changes again.
        for (size_t i = Cienie.size(); i < Elementy.size(); ++i)
            Cienie.push_back(Cien(Elementy[i]));
    };
    Dopelnij(c.Tory, FTor, [](const TPKWTor& t) {
        return TPKWCienToru{t.Zaznaczony, t.Stan, t.OdcPoczPodw, t.OdcKonPodw, t.KoloryOdcPocz, t.KoloryOdcKon};
    });
    Dopelnij(c.Zwrotnice, FZwr, [](const TPKWZwr& z) { return TPKWCienZwr{z.Zaznaczony, z.Stan}; });
    auto Symb = [](const auto& e) { return TPKWCienSymb{e.Zaznaczony, e.StanSymb, e.StanNazwy}; };
    Dopelnij(c.Wykolejnice, FWk, Symb);
    Dopelnij(c.Sygnaly, FSygn, Symb);
    Dopelnij(c.Bloki, FBlok, Symb);
    Dopelnij(c.Przejazdy, FPrzej, [](const TPKWPrzej& p) {
        return TPKWCienPrzej{p.Zaznaczony, p.StanObszaru, p.StanSymb1, p.StanSymb2, p.StanNazwy};
    });
    Dopelnij(c.Opisy, FOpis, [](const TPKWOpis& o) { return TPKWCienOpisu{o.Zaznaczony, o.Stan}; });
    Dopelnij(c.PLinie, FPLinia, [](const TPKWPLinia& l) { return TPKWCienPLinii{l.Zaznaczony, l.Stan}; });
    Dopelnij(c.Symbole, FSymbol,
             [](const TPKWSymbol& y) { return TPKWCienSymbolu{y.Zaznaczony, y.Ukryty, y.StanSymb}; });
    return c;
}

void TPKW::TxPowtInicjuj()
{
    // A second call changes nothing. Taking the shadows afresh would make changes still waiting to
    // be sent look as if they had gone out.
    if (FTxGotowy)
        return;
    // Emptied first, so that FCieniePelne builds every shadow from the present state and only
    // later changes are sent.
    FCienie = TPKWCienie{};
    FCienie = FCieniePelne();
    FTxGotowy = true;
}

void TPKW::TxPowtWyslij()
{
    // Leaves before any comparison when nobody receives, so the shadows stay as they are and the
    // changes wait for a later call.
    if (!FTxGotowy || !OnTxPowt)
        return;
    TOUArrayOfByte& b = FTxBufor;
    // Sent once, ahead of the first element telegram: kind 0, then the signature with its low byte
    // first, so 0x0123 goes out as 0, 0x23, 0x01.
    if (!FTxNaglowek) {
        FTxNaglowek = true;
        const uint16_t s = SygnaturaUkladu();
        b.assign({0, static_cast<uint8_t>(s & 0xFF), static_cast<uint8_t>(s >> 8)});
        OnTxPowt(this, b);
    }
    TPKWNadawca n(b);
    // Each kind in its order: the elements that have a shadow, by index.
    auto Rodzaj = [&](uint8_t Kod, auto& Cienie, const auto& Elementy, auto&& Pozycje) {
        // An element added after the shadows were taken is passed over here until it has a shadow
        // of its own.
        const size_t Ile = std::min(Cienie.size(), Elementy.size());
        for (size_t i = 0; i < Ile; ++i) {
            // The test is compiled for tracks alone; the other kinds go straight on to the
            // comparison.
            if constexpr (std::is_same_v<std::decay_t<decltype(Elementy[i])>, TPKWTor>) {
                // Tracks of this type are left out before the comparison, so their shadows are not
                // updated either.
                if (Elementy[i].Typ == 7)
                    continue;
            }
            n.Start();
            Pozycje(n, Cienie[i], Elementy[i]);
            // Nothing needs undoing for an unchanged element: its shadow was not touched, and the
            // next one overwrites the buffer from byte 3.
            if (!n.Zmiana)
                continue;
            // Trims the buffer to this telegram. Without it the receiver would also get the
            // remains of a longer one before it or of a group taken back.
            b.resize(static_cast<size_t>(n.Pozycja()));
            b[0] = Kod;
            // The index goes out in 16 bits, low byte first: element 300 gives 44 and 1.
            b[1] = static_cast<uint8_t>(i & 0xFF);
            b[2] = static_cast<uint8_t>((i >> 8) & 0xFF);
            // The same buffer is reused for the next element, so a handler that needs the bytes
            // after it returns must copy them.
            OnTxPowt(this, b);
        }
    };
    // The first argument is the kind byte that tells the receiver which layout follows, so these
    // numbers belong to the format and must stay tied to their element lists.
    Rodzaj(1, FCienie.Tory, FTor, TlgTor);
    Rodzaj(2, FCienie.Zwrotnice, FZwr, TlgZwrotnica);
    Rodzaj(3, FCienie.Wykolejnice, FWk, TlgElementSymbolu<TPKWWk>);
    Rodzaj(4, FCienie.Sygnaly, FSygn, TlgElementSymbolu<TPKWSygn>);
    Rodzaj(5, FCienie.Bloki, FBlok, TlgElementSymbolu<TPKWBlok>);
    Rodzaj(6, FCienie.Przejazdy, FPrzej, TlgPrzejazd);
    Rodzaj(7, FCienie.Opisy, FOpis, TlgOpis);
    Rodzaj(8, FCienie.PLinie, FPLinia, TlgPLinia);
    Rodzaj(9, FCienie.Symbole, FSymbol, TlgSymbol);
}
