/*
 * Forwards operations to the right TEapS end by its number and raises the ends' callbacks again
 * with the composite as Sender. A post steps side 3 and then side 4, and some of its operations
 * join both sides. A link fault marks that link as failed and cuts the supervision of both ends
 * sharing it, so each notices the loss in its own step.
 */
#include "field/eap_blocks.h"

// ---- TEapO ----

TEapO::TEapO()
{
    // The handler is looked up when the side asks, so it may be assigned after construction. The
    // lambdas hold this, so they stay tied to this object's address.
    FStrona3.OnSprKo1 = [this](TBLUrzadzenie*) { return Zapytaj(OnSprKo3, this); };
    FStrona4.OnSprKo1 = [this](TBLUrzadzenie*) { return Zapytaj(OnSprKo4, this); };
    FStrona3.OnPolaczenie = [this](TBLUrzadzenie*, bool polaczony) {
        if (OnPolaczenie3) OnPolaczenie3(this, polaczony);
    };
    FStrona4.OnPolaczenie = [this](TBLUrzadzenie*, bool polaczony) {
        if (OnPolaczenie4) OnPolaczenie4(this, polaczony);
    };
}

void TEapO::Krok(int32_t dt, int32_t dtr)
{
    FStrona3.Krok(dt, dtr);
    FStrona4.Krok(dt, dtr);
}

bool TEapO::OWbl(int32_t Strona, bool Test)
{
    return NaStronie(Strona, [Test](TEapS& s) { return s.OWbl(Test); });
}

bool TEapO::DKoOdsEap(int32_t Strona, bool Test)
{
    TEapS* s = StronaZm(Strona);
    if (!s) return false;
    // Both calls run before the results are joined; with || directly on the calls, an accepted DKo
    // would skip the DPo on the other side.
    const bool przyjazd = s->DKo(Test);
    const bool odjazd = Druga(Strona)->DPo(Test);
    return przyjazd || odjazd;
}

bool TEapO::SprMP(int32_t Strona) const
{
    const TEapS* s = this->Strona(Strona);
    return s && s->SprMP() && Druga(Strona)->SprMO() != 0;
}

void TEapO::PrzerwijPolaczenie(int32_t Strona)
{
    if (TEapS* s = StronaZm(Strona)) s->PrzerwijPolaczenie();
}

// ---- TEapKonce ----

TEapKonce::TEapKonce()
{
    FKoniec1.OnSprKo1 = [this](TBLUrzadzenie*) { return Zapytaj(OnSprKo1, this); };
    FKoniec2.OnSprKo1 = [this](TBLUrzadzenie*) { return Zapytaj(OnSprKo2, this); };
}

bool TEapKonce::Wbl(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TEapS& k) { return k.Wbl(Test); });
}

bool TEapKonce::OWbl(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TEapS& k) { return k.OWbl(Test); });
}

bool TEapKonce::Poz(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TEapS& k) { return k.Poz(Test); });
}

// ---- TEap ----

void TEap::UstawUsterke()
{
    FSprawny = false;
    FKoniec1.PrzerwijPolaczenie();
    FKoniec2.PrzerwijPolaczenie();
}

// ---- TEapOds ----

TEapOds::TEapOds()
{
    FPost.OnSprKo3 = [this](TBLUrzadzenie*) { return Zapytaj(OnSprKo3, this); };
    FPost.OnSprKo4 = [this](TBLUrzadzenie*) { return Zapytaj(OnSprKo4, this); };
}

bool TEapOds::OWbl(int32_t Koniec, bool Test)
{
    // The base version is named explicitly because an unqualified call would dispatch back to this
    // override and recurse.
    return Koniec >= 3 ? FPost.OWbl(Koniec, Test) : TEapKonce::OWbl(Koniec, Test);
}

void TEapOds::UstawUsterke1()
{
    FSprawny1 = false;
    FKoniec1.PrzerwijPolaczenie();
    FPost.PrzerwijPolaczenie(3);
}

void TEapOds::UstawUsterke2()
{
    FSprawny2 = false;
    FKoniec2.PrzerwijPolaczenie();
    FPost.PrzerwijPolaczenie(4);
}
