// The desk control's state telegram and its record of the saved state.
//
// Telegrams: a 3-byte header (kind 0 and the layout signature) once, then
// one telegram per element whose published state differs from the shadow
// last sent: the kind byte, the element index (16 bits) and each field as a
// presence byte followed by the value when present.
//
// Saved state: one field list per record part serves the writer and the
// reader. The reader stores each field as it reads it and brings the desk
// picture up to date element by element, so a record cut short keeps what
// was read before the cut.
#include <algorithm>
#include <cstring>

#include "core/state_fields.h"
#include "core/state_stream.h"
#include "core/utils.h"
#include "desks/relay/pulpit.h"

namespace {

// Telegram kinds.
constexpr uint8_t TlgNaglowek = 0;
constexpr uint8_t TlgPrzycisk = 1;
constexpr uint8_t TlgLicznik = 2;
constexpr uint8_t TlgKontrolka = 3;
constexpr uint8_t TlgSzczelina = 4;
constexpr uint8_t TlgGrupa = 5;
constexpr uint8_t TlgMiernik = 6;
constexpr uint8_t TlgAnimacja = 7;

// Builds one element telegram in a reused buffer: fields are written after
// the kind and a 2-byte gap for the index; each field is present when it
// differs from the shadow, which then takes it.
class TTelegram {
public:
    TTelegram(TOUArrayOfByte& Bufor, uint8_t Rodzaj) : FBufor(Bufor)
    {
        FPoz = 0;
        BufWriteByte(FBufor, Rodzaj, FPoz);
        FPoz = 3;
    }
    // Returns whether the field was present.
    template <typename T, typename Pisz>
    bool Pole(T& Cien, T Wartosc, bool Wymuszone, Pisz Zapis)
    {
        const bool jest = Wymuszone || std::memcmp(&Cien, &Wartosc, sizeof(T)) != 0;
        BufWriteByte(FBufor, jest ? 1 : 0, FPoz);
        if (jest) {
            Cien = Wartosc;
            Zapis(FBufor, Wartosc, FPoz);
            FJest = true;
        }
        return jest;
    }
    void Bajt(uint8_t& Cien, uint8_t v, bool Wymuszone = false)
    {
        Pole(Cien, v, Wymuszone, [](TOUArrayOfByte& b, uint8_t x, int32_t& p) { BufWriteByte(b, x, p); });
    }
    bool Bool(bool& Cien, bool v)
    {
        return Pole(Cien, v, false, [](TOUArrayOfByte& b, bool x, int32_t& p) { BufWriteBool(b, x, p); });
    }
    void Slowo(uint16_t& Cien, uint16_t v)
    {
        Pole(Cien, v, false, [](TOUArrayOfByte& b, uint16_t x, int32_t& p) { BufWriteWord(b, x, p); });
    }
    void Int(int32_t& Cien, int32_t v)
    {
        Pole(Cien, v, false, [](TOUArrayOfByte& b, int32_t x, int32_t& p) { BufWriteInt(b, x, p); });
    }
    bool Real(float& Cien, float v)
    {
        return Pole(Cien, v, false, [](TOUArrayOfByte& b, float x, int32_t& p) { BufWriteSingle(b, x, p); });
    }
    // A field never sent: its presence byte 0.
    void Brak() { BufWriteByte(FBufor, 0, FPoz); }
    // Sends the telegram of element i when a field was present.
    void Wyslij(TPulpit* Nadawca, const TPtOnTxPowt& Zdarzenie, int32_t i)
    {
        if (!FJest) return;
        FBufor.resize(static_cast<size_t>(FPoz));
        FBufor[1] = static_cast<uint8_t>(i & 0xFF);
        FBufor[2] = static_cast<uint8_t>((i >> 8) & 0xFF);
        Zdarzenie(Nadawca, FBufor);
    }

private:
    TOUArrayOfByte& FBufor;
    int32_t FPoz = 0;
    bool FJest = false;
};

// The published state of a lamp, slot lamp or slot group.
void PoleKnSz(TTelegram& t, TPPStKnSz& c, bool Miga, uint8_t Kod, uint16_t Faza)
{
    const bool miga = t.Bool(c.Miga, Miga);
    t.Bajt(c.Kod, Kod, miga);  // a change of blinking always carries the code
    t.Slowo(c.Faza, Faza);
    t.Brak();
}

uint8_t StanPublikowany(const TPtSzczelina& s)
{
    return s.Miga ? s.StanMig : s.Opozn > 0 ? s.StanOcz : s.Stan;
}

uint8_t StanPublikowany(const TPtGrSzczelin& g)
{
    return g.Miga ? g.StanMig : g.Opozn > 0 ? g.StanOcz : g.Stan;
}

// ---- Saved-state record parts, in stream order ----

template <class V>
void PolaPrzycisku(V& v, TPtPrzycisk& p)
{
    v.I16(p.WzorPl);
    v.B(p.TrzWcisn);
    v.B(p.TrzWyc);
    v.I8(p.Stan);
    v.I8(p.StanWe);
    v.I8(p.StanZgl);
    v.B(p.ZdalWcisn);
    v.B(p.ZdalWyc);
    v.B(p.DodWcisn);
    v.B(p.DodWyc);
    v.B(p.Plomba);
    v.B(p.ZatrzShift);
    v.I16(p.CzStan);
    v.I16(p.CzZwoln);
    v.B(p.ZglZwoln);
    v.I8(p.StanZatrz);
    v.I32(p.CzZatrz);
}

template <class V>
void PolaKontrolki(V& v, TPtKontrolka& k)
{
    v.U8(k.Kod);
    v.U8(k.KodMig);
    v.B(k.Miga);
    v.U8(k.Spalone);
    v.I16(k.FazaMig);
}

// A slot's state as shown after its pending change (saved as done).
template <class V, typename T>
void PolaStanuSzczeliny(V& v, T& s)
{
    uint8_t stan = s.Opozn > 0 ? s.StanOcz : s.Stan;
    v.U8(stan);
    if constexpr (V::Czyta) {
        s.Stan = stan;
        s.StanOcz = 0;
        s.Opozn = 0;
    }
    v.U8(s.StanMig);
    v.B(s.Miga);
}

template <class V>
void PolaSzczeliny(V& v, TPtSzczelina& s)
{
    PolaStanuSzczeliny(v, s);
    v.U8(s.Spalone);
    v.U16(s.FazaMig);
}

// A slot of a group: its own fields as they are (the group's state counts).
template <class V>
void PolaSzczelinyGrupy(V& v, TPtSzczelina& s)
{
    v.U8(s.Stan);
    v.U8(s.StanMig);
    v.B(s.Miga);
    v.U8(s.Spalone);
    v.U16(s.FazaMig);
}

template <class V>
void PolaGrupy(V& v, TPtGrSzczelin& g)
{
    PolaStanuSzczeliny(v, g);
    v.U16(g.FazaMig);
}

template <class V>
void PolaAnimacji(V& v, TPtAnimacja& a)
{
    v.U8(a.Klatka);
    v.U8(a.KlatkaPop);
    v.F32(a.Miganie);
    v.I16(a.FazaMig);
    v.B(a.Uszk);
}

template <class V>
void PolaTabliczki(V& v, TPtTabliczka& t)
{
    v.I32(t.X);
    v.I32(t.Y);
    v.I32(t.Kotw);
    v.I32(t.KotwY);
    v.I32(t.Typ);
}

constexpr int64_t RozmiarTabliczki = 5 * 4;
constexpr int32_t DlKrotkiego = static_cast<int32_t>(DlKrotkiegoTekstu);
constexpr int64_t RozmiarWiersza = DlKrotkiego + 1;
constexpr int64_t RozmiarOpisu = 10 * 4 + RozmiarWiersza + 2 + 4;

template <class V>
void PolaOpisu(V& v, TPtOpis& o)
{
    v.I32(o.Kotw);
    v.I32(o.KotwY);
    v.I32(o.X);
    v.I32(o.Y);
    v.I32(o.Szer);
    v.I32(o.Wys);
    v.I32(o.KolorTla);
    v.I32(o.KolorTekstu);
    v.I32(o.RozmCz);
    v.I32(o.Margines);
    v.Krotki(o.Czcionka, DlKrotkiego);
    v.B(o.Gruba);
    v.B(o.Ramka);
    const int32_t n = v.Licznik(o.Wiersze.size(), RozmiarWiersza);
    if constexpr (V::Czyta) o.Wiersze.assign(static_cast<size_t>(n), std::string());
    for (std::string& w : o.Wiersze) v.Krotki(w, DlKrotkiego);
}

template <class V>
void PolaCieni(V& v, std::vector<TPPStPrzyc>& Prz, std::vector<TPPStLiczn>& Ln, std::vector<TPPStKnSz>& Kn,
               std::vector<TPPStKnSz>& Sz, std::vector<TPPStKnSz>& GrSz, std::vector<TPPStMiern>& Mier,
               std::vector<TPPStAnim>& Anim)
{
    for (TPPStPrzyc& c : Prz) {
        v.U8(c.Trzym);
        v.B(c.Plomba);
    }
    for (TPPStLiczn& c : Ln) {
        v.I32(c.Wartosc);
        v.B(c.Wl);
        v.Pomin(3);
    }
    for (auto* tab : {&Kn, &Sz, &GrSz})
        for (TPPStKnSz& c : *tab) {
            v.U8(c.Kod);
            v.B(c.Miga);
            v.U16(c.Faza);
            v.I32(c.Rezerwa);
        }
    for (TPPStMiern& c : Mier) v.F32(c.Docelowa);
    for (TPPStAnim& c : Anim) {
        v.U8(c.Klatka);
        v.Pomin(3);
        v.F32(c.Miganie);
        v.I16(c.Faza);
        v.Pomin(2);
    }
}

}  // namespace

// ---- Telegram ----

uint16_t TPulpit::SygnaturaUkladu() const
{
    const uint32_t s = static_cast<uint32_t>(Ile(FKn) * 3 + LiczbaPrz() * 2 + Ile(FLn) * 4 + Ile(FSz) * 5 +
                                             Ile(FGrSz) * 6 + Ile(FMier) * 7 + Ile(FAnim) * 8 + Ile(FWih) * 9);
    return static_cast<uint16_t>(s & 0xFFFF);
}

void TPulpit::ZerujCienie()
{
    FCienPrz.assign(FPrz.size(), {});
    for (size_t i = 0; i < FPrz.size(); ++i) {
        const int16_t t = FPrz[i].Typ;
        FCienPrz[i].Plomba = t == 3 || t == 4 || t == 5 || t == 7;
    }
    FCienLn.assign(FLn.size(), {});
    for (size_t i = 0; i < FLn.size(); ++i) FCienLn[i].Wartosc = FLn[i].WartoscPocz;
    FCienKn.assign(FKn.size(), {});
    FCienSz.assign(FSz.size(), {});
    FCienGrSz.assign(FGrSz.size(), {});
    FCienMier.assign(FMier.size(), {});
    FCienAnim.assign(FAnim.size(), {});
    for (size_t i = 0; i < FAnim.size(); ++i) FCienAnim[i].Klatka = FAnim[i].KlatkaPocz;
}

void TPulpit::UstawPowt(bool Wl)
{
    static_cast<void>(Wl);  // the telegram is switched on whatever it says
    if (FPrz.empty() && FKn.empty() && FLn.empty() && FSz.empty() && FGrSz.empty() && FMier.empty() &&
        FAnim.empty()) {
        FTlgCzas = 0;
        return;
    }
    if (FTlgCzas > 0) return;
    ZerujCienie();
    FTlgCzas = 500;
}

void TPulpit::KrokPowt(int32_t dtSim, int32_t dtReal)
{
    if (FTlgCzas <= 0 || !OnTxPowt) return;
    if (FTlgPierwszy > 0) FTlgPierwszy = std::max(FTlgPierwszy - dtSim, 0);
    // Simulated time, but never slower than real time nor faster than three
    // times real time.
    const int32_t dt = dtSim < dtReal ? dtReal : dtSim < 3 * dtReal ? dtSim : 3 * dtReal;
    FTlgCzas = std::max(FTlgCzas - dt, 0);
    if (FTlgCzas == 0) {
        FTlgCzas = 500;
        WyslijPowt();
    }
    // A change of a held button goes out at once.
    bool zmiana = false;
    for (TPtPrzycisk& p : FPrz) {
        const uint8_t trzym = p.TrzWcisn ? 1 : p.TrzWyc ? 2 : 0;
        if (trzym == p.TrzymTlg) continue;
        p.TrzymTlg = trzym;
        zmiana = true;
    }
    if (zmiana && FTlgCzas != 500) WyslijPowt();
}

void TPulpit::WyslijPowt()
{
    if (FTlgPierwszy > 0 || !OnTxPowt) return;
    if (!FTlgNaglowek) {
        FTlgNaglowek = true;
        const uint16_t sygn = SygnaturaUkladu();
        FTlgBufor.assign({TlgNaglowek, static_cast<uint8_t>(sygn & 0xFF), static_cast<uint8_t>(sygn >> 8)});
        OnTxPowt(this, FTlgBufor);
    }
    // Shadows are sized when the telegram is switched on; elements beyond
    // them (a layout read since) are not published.
    for (int32_t i = 0; i < std::min(LiczbaPrz(), Ile(FCienPrz)); ++i) {
        const TPtPrzycisk& p = FPrz[i];
        TTelegram t(FTlgBufor, TlgPrzycisk);
        t.Bajt(FCienPrz[i].Trzym, p.TrzWcisn ? 1 : p.TrzWyc ? 2 : 0);
        t.Bool(FCienPrz[i].Plomba, p.Plomba);
        t.Wyslij(this, OnTxPowt, i);
    }
    for (int32_t i = 0; i < std::min(Ile(FLn), Ile(FCienLn)); ++i) {
        TTelegram t(FTlgBufor, TlgLicznik);
        t.Int(FCienLn[i].Wartosc, FLn[i].Wartosc);
        t.Bool(FCienLn[i].Wl, FLn[i].Wlaczony);
        t.Wyslij(this, OnTxPowt, i);
    }
    for (int32_t i = 0; i < std::min(Ile(FKn), Ile(FCienKn)); ++i) {
        const TPtKontrolka& k = FKn[i];
        TTelegram t(FTlgBufor, TlgKontrolka);
        PoleKnSz(t, FCienKn[i], k.Miga, k.Miga ? k.KodMig : k.Kod, static_cast<uint16_t>(k.FazaMig));
        t.Wyslij(this, OnTxPowt, i);
    }
    for (int32_t i = 0; i < std::min(Ile(FSz), Ile(FCienSz)); ++i) {
        TTelegram t(FTlgBufor, TlgSzczelina);
        PoleKnSz(t, FCienSz[i], FSz[i].Miga, StanPublikowany(FSz[i]), FSz[i].FazaMig);
        t.Wyslij(this, OnTxPowt, i);
    }
    for (int32_t i = 0; i < std::min(Ile(FGrSz), Ile(FCienGrSz)); ++i) {
        TTelegram t(FTlgBufor, TlgGrupa);
        PoleKnSz(t, FCienGrSz[i], FGrSz[i].Miga, StanPublikowany(FGrSz[i]), FGrSz[i].FazaMig);
        t.Wyslij(this, OnTxPowt, i);
    }
    for (int32_t i = 0; i < std::min(Ile(FMier), Ile(FCienMier)); ++i) {
        TTelegram t(FTlgBufor, TlgMiernik);
        t.Real(FCienMier[i].Docelowa, FMier[i].Docelowa);
        t.Wyslij(this, OnTxPowt, i);
    }
    for (int32_t i = 0; i < std::min(Ile(FAnim), Ile(FCienAnim)); ++i) {
        const TPtAnimacja& a = FAnim[i];
        TTelegram t(FTlgBufor, TlgAnimacja);
        const bool tempo = t.Real(FCienAnim[i].Miganie, a.Miganie);
        t.Bajt(FCienAnim[i].Klatka, a.Klatka, tempo);
        uint16_t faza = static_cast<uint16_t>(FCienAnim[i].Faza);
        t.Slowo(faza, static_cast<uint16_t>(a.FazaMig));
        FCienAnim[i].Faza = static_cast<int16_t>(faza);
        t.Wyslij(this, OnTxPowt, i);
    }
}

// ---- Saved state ----

void TPulpit::ZapisStanu(TStream& Strumien)
{
    TZapisPol v(Strumien);
    for (int32_t n : {LiczbaPrz(), Ile(FKn), Ile(FLn), Ile(FSz), Ile(FGrSz), Ile(FMier), Ile(FAnim)}) v.I32(n);
    bool powt = FTlgCzas >= 0;
    v.B(powt);
    v.F64(FCzas);
    for (TPtPrzycisk& p : FPrz) PolaPrzycisku(v, p);
    for (TPtKontrolka& k : FKn) PolaKontrolki(v, k);
    for (TPtLicznik& l : FLn) {
        v.I32(l.Wartosc);
        v.B(l.Wlaczony);
    }
    for (TPtSzczelina& s : FSz) PolaSzczeliny(v, s);
    for (TPtGrSzczelin& g : FGrSz) {
        for (TPtSzczelina& s : g.Szczeliny) PolaSzczelinyGrupy(v, s);
        PolaGrupy(v, g);
    }
    for (TPtMiernik& m : FMier) {
        v.F32(m.Pokazana);
        v.F32(m.Docelowa);
    }
    for (TPtAnimacja& a : FAnim) PolaAnimacji(v, a);
    v.Licznik(FTabl.size(), RozmiarTabliczki);
    for (TPtTabliczka& t : FTabl) PolaTabliczki(v, t);
    v.Licznik(FOpisy.size(), RozmiarOpisu);
    for (TPtOpis& o : FOpisy) PolaOpisu(v, o);
    if (powt) PolaCieni(v, FCienPrz, FCienLn, FCienKn, FCienSz, FCienGrSz, FCienMier, FCienAnim);
}

bool TPulpit::OdczytStanu(TStream& Strumien)
{
    // The desk's own record is kept and read back when the new one is
    // refused, so that a refusal leaves the desk as it was.
    TMemoryStream przed;
    ZapisStanu(przed);
    if (FCzytajStan(Strumien)) return true;
    przed.SetPosition(0);
    FCzytajStan(przed);
    return false;
}

bool TPulpit::FCzytajStan(TStream& Strumien)
{
    FUstalanie = true;
    TOdczytPol v(Strumien);
    try {
        // A record of another desk or telegram setting changes nothing.
        for (int32_t n : {LiczbaPrz(), Ile(FKn), Ile(FLn), Ile(FSz), Ile(FGrSz), Ile(FMier), Ile(FAnim)}) {
            int32_t zapisane = 0;
            v.I32(zapisane);
            if (zapisane != n) return false;
        }
        bool powt = false;
        v.B(powt);
        if (powt != (FTlgCzas >= 0)) return false;
        v.F64(FCzas);
        FCzasMigania = FCzas;

        for (int32_t i = 0; i < LiczbaPrz(); ++i) {
            TPtPrzycisk& p = FPrz[i];
            const TPtPrzycisk byl = p;
            PolaPrzycisku(v, p);
            if (p.Plomba && p.ZatrzShift) p.Plomba = false;  // a latched button holds no seal
            const bool innaPlomba = p.Plomba && (!byl.Plomba || byl.WzorPl != p.WzorPl);
            if ((byl.Plomba && (!p.Plomba || innaPlomba)) || (byl.ZatrzShift && !p.ZatrzShift)) WymazIOdswiez(i);
            if (innaPlomba && p.MiejscePl) RysujPlombe(i);
            FZmiana = true;
        }
        for (int32_t i = 0; i < Ile(FKn); ++i) {
            TPtKontrolka& k = FKn[i];
            const int32_t przed = WidocznyKodKn(k.Kod, k.Spalone, k.KolorZm);
            PolaKontrolki(v, k);
            OdswiezKnPoZmianie(i, przed);
        }
        for (int32_t i = 0; i < Ile(FLn); ++i) {
            TPtLicznik& l = FLn[i];
            const TPtLicznik byl = l;
            v.I32(l.Wartosc);
            v.B(l.Wlaczony);
            if (l.Wartosc == byl.Wartosc && l.Wlaczony == byl.Wlaczony) continue;
            FGrafika->RysujLn(i);
            FZmiana = true;
        }
        for (TPtSzczelina& s : FSz) {
            const int32_t przed = WidocznyStanSz(s.Stan, s.Spalone);
            PolaSzczeliny(v, s);
            if (WidocznyStanSz(s.Stan, s.Spalone) == przed) continue;
            FGrafika->RysujSz(s, WidocznyStanSz(s.Stan, s.Spalone));
            OdswiezPlomby(KomDoPozycji(s.X), KomDoPozycji(s.Y), 0);
            FZmiana = true;
        }
        for (TPtGrSzczelin& g : FGrSz) {
            const int32_t przed = g.Stan;
            bool spalone = false;
            for (TPtSzczelina& s : g.Szczeliny) {
                spalone = spalone || s.Spalone != 0;
                PolaSzczelinyGrupy(v, s);
                spalone = spalone || s.Spalone != 0;
            }
            PolaGrupy(v, g);
            if (!spalone && g.Stan == przed) continue;
            for (const TPtSzczelina& s : g.Szczeliny) {
                FGrafika->RysujSz(s, WidocznyStanSz(g.Stan, s.Spalone));
                OdswiezPlomby(KomDoPozycji(s.X), KomDoPozycji(s.Y), 0);
            }
            FZmiana = true;
        }
        // The next step draws every pointer; the pointer is kept as read, so
        // that a state saved right after loading is the one loaded.
        FMierOdswiez.assign(FMier.size(), 1);
        for (TPtMiernik& m : FMier) {
            v.F32(m.Pokazana);
            v.F32(m.Docelowa);
        }
        for (int32_t a = 0; a < Ile(FAnim); ++a) {
            TPtAnimacja& an = FAnim[a];
            const TPtAnimacja byla = an;
            PolaAnimacji(v, an);
            if (an.Uszk == byla.Uszk && an.Klatka == byla.Klatka) continue;
            // A faulty animation shows frame 0; a blinking one is left to
            // the next step.
            if (an.Uszk)
                FGrafika->RysujKlatke(a, 0);
            else if (an.Miganie == 0.0f)
                FGrafika->RysujKlatke(a, an.Klatka);
            FZmiana = true;
        }
        const int32_t nTabl = v.Licznik(0, RozmiarTabliczki);
        FTabl.assign(static_cast<size_t>(nTabl), {});
        FZmiana = true;
        for (TPtTabliczka& t : FTabl) PolaTabliczki(v, t);
        const int32_t nOpisow = v.Licznik(0, RozmiarOpisu);
        FOpisy.assign(static_cast<size_t>(nOpisow), {});
        for (TPtOpis& o : FOpisy) PolaOpisu(v, o);
        if (powt) PolaCieni(v, FCienPrz, FCienLn, FCienKn, FCienSz, FCienGrSz, FCienMier, FCienAnim);
    } catch (const EStreamError&) {
        return false;
    }
    for (int32_t i = 0; i < Ile(FOpisy); ++i) PolozOpis(i);
    for (int32_t i = 0; i < Ile(FTabl); ++i) PolozTabl(i);
    return true;
}
