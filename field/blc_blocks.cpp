#include "field/blc_blocks.h"

// ---- TBLCO ----

TBLCO::TBLCO() { SetOdwr(FOdwr); }

void TBLCO::SetTBlok(float TBlok)
{
    FStrona3.SetTBlok(TBlok);
    FStrona4.SetTBlok(TBlok);
}

void TBLCO::SetOdwr(bool Odwr)
{
    FOdwr = Odwr;
    FStrona3.SetDefPoz(Odwr);
    FStrona4.SetDefPoz(!Odwr);
}

void TBLCO::ZglosZmObwS()
{
    if (FZmObwSWyslane) return;
    FZmObwSWyslane = true;
    if (OnZmObwS) OnZmObwS(this);
}

// A train starting to be expected on a side (Ko picked up), or no longer,
// changes what the post's signals may show.
void TBLCO::PoZmianiePulpitu(int32_t Strona, const TBLCSStanPulp& Stan)
{
    bool& koBylo = Strona == 3 ? FKoBylo3 : FKoBylo4;
    if (Stan[2] != koBylo) ZglosZmObwS();
    koBylo = Stan[2];
}

void TBLCO::Krok(int32_t dt)
{
    FStrona3.Krok(dt);
    FStrona4.Krok(dt);
    FZmObwSWyslane = false;
}

void TBLCO::KrokUrzadzenia(int32_t dt, int32_t /*dtr*/) { Krok(dt); }

bool TBLCO::Po(int32_t Strona, bool Test)
{
    return NaStronie(Strona, [Test](TBLCS& s) { return s.Po(Test); });
}

bool TBLCO::DKoOds(int32_t Strona, bool Test)
{
    TBLCS* s = StronaZm(Strona);
    if (!s || !KoBylo(Strona)) return false;
    TBLCS* druga = Druga(Strona);
    const bool przyjazd = s->DKo(Test);
    const bool odjazd = druga->DPo(Test);
    // The departure is registered at once; a held dPo would keep Pwl up
    // after the train has left and the side could not return to its basic
    // state, since nothing else releases a post side's dPo.
    if (!Test) druga->DPoZwolnij();
    return przyjazd || odjazd;
}

bool TBLCO::SprMP(int32_t Strona) const
{
    const TBLCS* s = this->Strona(Strona);
    return s && s->SprMP() && KoBylo(Strona) && Druga(Strona)->SprMO() != 0;
}

// ---- TBLCKonce ----

TBLCKonce::TBLCKonce() { TBLCKonce::SetOdwr(FOdwr); }

void TBLCKonce::SetTBlok(float TBlok)
{
    FKoniec1.SetTBlok(TBlok);
    FKoniec2.SetTBlok(TBlok);
}

void TBLCKonce::SetOdwr(bool Odwr)
{
    FOdwr = Odwr;
    FKoniec1.SetDefPoz(!Odwr);
    FKoniec2.SetDefPoz(Odwr);
}

bool TBLCKonce::Po(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TBLCS& k) { return k.Po(Test); });
}

bool TBLCKonce::Poz(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TBLCS& k) { return k.Poz(Test); });
}

bool TBLCKonce::PrzygotujKo(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TBLCS& k) { return k.PrzygotujKo(Test); });
}

bool TBLCKonce::DSKPWcisnij(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TBLCS& k) { return k.DSKPWcisnij(Test); });
}

void TBLCKonce::DPoZwolnij(int32_t Koniec)
{
    if (TBLCS* k = KoniecZm(Koniec)) k->DPoZwolnij();
}

void TBLCKonce::UstawAutoPoz(int32_t Koniec, bool Wartosc)
{
    if (TBLCS* k = KoniecZm(Koniec)) k->UstawAutoPoz(Wartosc);
}

void TBLCKonce::ProsbaOPoz(int32_t Koniec)
{
    if (TBLCS* k = KoniecZm(Koniec)) k->ProsbaOPoz();
}

// ---- TBLC ----

bool TBLC::DPoz(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TBLCS& k) { return k.DPoz(Test); });
}

// ---- TBLCOds ----

TBLCOds::TBLCOds() { TBLCOds::SetOdwr(FOdwr); }

void TBLCOds::SetTBlok(float TBlok)
{
    TBLCKonce::SetTBlok(TBlok);
    FPost.SetTBlok(TBlok);
}

void TBLCOds::SetOdwr(bool Odwr)
{
    TBLCKonce::SetOdwr(Odwr);
    FPost.SetOdwr(Odwr);
}

bool TBLCOds::Po(int32_t Koniec, bool Test)
{
    return Koniec >= 3 ? FPost.Po(Koniec, Test) : TBLCKonce::Po(Koniec, Test);
}
