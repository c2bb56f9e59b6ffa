/*
 * Simulates a block line as a chain of station end, signal points and far side, in which each
 * element's outgoing code is handed to its neighbour by a callback if the link of the section
 * between them lets it through. The shared base builds and wires the chain; the derived classes
 * decide what lies behind the last section, either a neighbouring post reached by codes or a
 * second station end. Setting the section count rebuilds the points, so it comes before loading a
 * state. Each step runs the ends first and then the points, and the boundary exchange with a
 * neighbour comes last.
 */
#include "field/eac_lines.h"

#include <algorithm>

#include "core/utils.h"

// ---- TEacLinia ----

TEacLinia::TEacLinia()
{
    // The point list is looked up at each code, so this wiring stays valid when SetLOds rebuilds
    // the points. On a one-section line DoStrony2 does the link check itself, which is why none is
    // made here.
    FKoniec1.OnTxLinia = [this](TBLUrzadzenie*, uint16_t s) {
        if (FPunkty.empty()) DoStrony2(s);
        else if (Przechodzi(0, s)) FPunkty[0]->OdbierzKod1(s);
    };
    FKoniec1.OnZmObwS1 = [this](TBLUrzadzenie*) {
        if (OnZmObwS1) OnZmObwS1(this);
    };
    FKoniec1.OnLogKier = [this](TBLUrzadzenie*, int8_t k) {
        if (OnLogKier) OnLogKier(this, k);
    };
    FKoniec1.OnZmianaPulp1 = [this](TBLUrzadzenie*, const TEacSStanPulp& stan) {
        if (OnZmianaPulp1) OnZmianaPulp1(this, stan);
    };
    FKoniec1.OnSprZwbl1 = [this](TBLUrzadzenie*) { return Zapytaj(OnSprZwbl1, this); };
}

const TEacS* TEacLinia::Koniec(int32_t Koniec) const { return Koniec == 1 ? &FKoniec1 : nullptr; }

TEacO* TEacLinia::PunktZm(int32_t i)
{
    // Out-of-range indices give nullptr, including -1 and the number of the last section; the
    // section methods rely on this to skip a side that has no point.
    return i >= 0 && i < LiczbaPunktow() ? FPunkty[static_cast<size_t>(i)].get() : nullptr;
}

bool TEacLinia::LaczeSprawne(int32_t k) const
{
    return k >= 0 && k < static_cast<int32_t>(FLaczenia.size()) && FLaczenia[static_cast<size_t>(k)] == 1;
}

void TEacLinia::SetWersja(const std::string& Wersja)
{
    FWersja = Wersja;
    // KoniecZm goes through the virtual Koniec, so the same loop reaches end 2 of a TEac and skips
    // it on a TEacP.
    for (int32_t n : {1, 2})
        if (TEacS* k = KoniecZm(n)) k->SetWersja(Wersja);
    for (auto& p : FPunkty) p->SetWersja(Wersja);
}

void TEacLinia::SetLOds(int32_t LOds)
{
    // Called from the derived constructors, not from the base one, where the virtual calls below
    // would not yet reach the derived class and end 2 would be left out.
    FLOds = std::clamp(LOds, 1, TEacS::kNajwiecejOdstepow);
    FLaczenia.assign(static_cast<size_t>(FLOds), 1);
    for (int32_t n : {1, 2})
        if (TEacS* k = KoniecZm(n)) k->SetLOds(FLOds);

    FPunkty.clear();
    // Four sections give points 0 to 2 and four links; one section gives -1, so no point is made
    // and the end faces the far side directly.
    const int32_t ostatni = FLOds - 2;
    for (int32_t i = 0; i <= ostatni; ++i) {
        auto p = std::make_unique<TEacO>();
        p->NumerPost = i;
        // New points start from the stored options, which is why the setters keep a copy as well
        // as passing the value on.
        p->Wlacz = FWlacz;
        p->Odwr = FOdwr;
        p->OnSygP = [this, i](TBLUrzadzenie*, int32_t s) {
            if (OnSygP) OnSygP(this, i, s);
        };
        p->OnSygN = [this, i, ostatni](TBLUrzadzenie*, int32_t s) {
            if (OnSygN) OnSygN(this, i, s);
            if (i == ostatni) PoSygnaleOstatniego(s);
        };
        // Side 1 of point i looks at section i, and what crosses it goes to side 2 of the point
        // before, or to end 1 from point 0.
        p->OnTxLinia1 = [this, i](TBLUrzadzenie*, uint16_t s) {
            if (!Przechodzi(i, s)) return;
            if (i > 0) FPunkty[static_cast<size_t>(i - 1)]->OdbierzKod2(s);
            else FKoniec1.OdbierzKod(s);
        };
        // Side 2 looks at section i + 1. The last point leaves the link check to DoStrony2.
        p->OnTxLinia2 = [this, i, ostatni](TBLUrzadzenie*, uint16_t s) {
            if (i == ostatni) DoStrony2(s);
            else if (Przechodzi(i + 1, s)) FPunkty[static_cast<size_t>(i + 1)]->OdbierzKod1(s);
        };
        FPunkty.push_back(std::move(p));
    }
    UstawFlagiPunktow();
    SetWersja(FWersja);
}

void TEacLinia::UstawFlagiPunktow()
{
    const int32_t ostatni = FLOds - 2;
    // Points simulated by the neighbour count towards the distance from station 2. With 4
    // sections, 2 points beyond and FLPIt2 = 3, only point 2 gets PIt2 (2 + 2 - 2 = 2), while
    // point 1 gives 3 and fails. PIt2b would then need FLPIt2 of at least 6.
    const int32_t dalej = LPostOdsS();
    for (int32_t i = 0; i <= ostatni; ++i) {
        TEacO& p = *FPunkty[static_cast<size_t>(i)];
        p.PrzedStc1 = i == 0;
        p.PrzedStc2 = i == ostatni && dalej == 0;
        p.PIt1 = i < FLPIt1;
        p.PIt1b = i == ostatni && dalej == 0 && FLPIt1 >= FLOds;
        p.PIt2 = ostatni + dalej - i < FLPIt2;
        p.PIt2b = i == 0 && FLPIt2 >= FLOds + dalej;
    }
}

void TEacLinia::SetLPIt1(int32_t LPIt1)
{
    FLPIt1 = LPIt1;
    UstawFlagiPunktow();
}

void TEacLinia::SetLPIt2(int32_t LPIt2)
{
    FLPIt2 = LPIt2;
    UstawFlagiPunktow();
}

void TEacLinia::SetWlacz(bool Wlacz)
{
    FWlacz = Wlacz;
    FKoniec1.SetWlacz(Wlacz);
    for (auto& p : FPunkty) p->Wlacz = Wlacz;
}

void TEacLinia::SetOdwr(bool Odwr)
{
    FOdwr = Odwr;
    FKoniec1.SetOdwr(Odwr);
    for (auto& p : FPunkty) p->Odwr = Odwr;
}

bool TEacLinia::Wbl(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TEacS& k) { return k.Wbl(Test); });
}

bool TEacLinia::OWbl(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TEacS& k) { return k.OWbl(Test); });
}

bool TEacLinia::Pzk(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TEacS& k) { return k.Pzk(Test); });
}

bool TEacLinia::PzkOdwolaj(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TEacS& k) { return k.PzkOdwolaj(Test); });
}

bool TEacLinia::Zwbl(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TEacS& k) { return k.Zwbl(Test); });
}

bool TEacLinia::Stop(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TEacS& k) { return k.Stop(Test); });
}

bool TEacLinia::OStop(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TEacS& k) { return k.OStop(Test); });
}

bool TEacLinia::AZK(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TEacS& k) { return k.AZK(Test); });
}

bool TEacLinia::Zwop(int32_t Koniec, bool Test)
{
    return NaKoncu(Koniec, [Test](TEacS& k) { return k.Zwop(Test); });
}

void TEacLinia::UstawStanToru1(int32_t Koniec, const TBLStanToru& Stan)
{
    if (TEacS* k = KoniecZm(Koniec)) k->UstawStanToru1(Stan);
}

void TEacLinia::UstawStanToru2(int32_t Koniec, const TBLStanToru& Stan)
{
    if (TEacS* k = KoniecZm(Koniec)) k->UstawStanToru2(Stan);
}

void TEacLinia::UstawIt(int32_t Koniec, bool Wolny)
{
    if (TEacS* k = KoniecZm(Koniec)) k->UstawIt(Wolny);
}

void TEacLinia::UstawOdstep(int32_t k, bool K2, bool K3, bool K4)
{
    if (TEacO* p = PunktZm(k)) p->UstawOdstep(K2, K3, K4);
}

void TEacLinia::UstawOdstep2(int32_t k, bool K2, bool K3, bool K4)
{
    if (TEacO* p = PunktZm(k)) p->UstawOdstep2(K2, K3, K4);
}

uint8_t TEacLinia::SprMO(int32_t Koniec) const
{
    const TEacS* k = this->Koniec(Koniec);
    return k ? k->SprMO() : 0;
}

bool TEacLinia::SprMW(int32_t Koniec) const
{
    const TEacS* k = this->Koniec(Koniec);
    return k && k->SprMW();
}

bool TEacLinia::SprSZ(int32_t Koniec) const
{
    const TEacS* k = this->Koniec(Koniec);
    return k && k->SprSZ();
}

bool TEacLinia::SprOP(int32_t Koniec) const
{
    const TEacS* k = this->Koniec(Koniec);
    return k && k->SprOP();
}

TEacSStanPulp TEacLinia::StanPulp(int32_t Koniec) const
{
    const TEacS* k = this->Koniec(Koniec);
    return k ? k->StanPulp() : TEacSStanPulp{};
}

// Only the link marks are restored; no end or point is told here, in contrast to UstawUsterke,
// which notifies both sides of the cut.
void TEacLinia::UsunUsterke() { std::fill(FLaczenia.begin(), FLaczenia.end(), uint8_t{1}); }

// By index: a delivery inside a point's step never changes the points.
void TEacLinia::KrokPunktow(int32_t dt, int32_t dtr)
{
    // Rising order means that a code sent from point i's step towards station 2 reaches point i +
    // 1 before that point's own step in the same round.
    for (size_t i = 0; i < FPunkty.size(); ++i) FPunkty[i]->Krok(dt, dtr);
}

void TEacLinia::ZapiszPunkty(TStream& Strumien) const
{
    // The number of points is not written, so the reader must already have the same section count.
    for (const auto& p : FPunkty) p->ZapisStanu(Strumien);
}

bool TEacLinia::OdczytajPunkty(TStream& Strumien)
{
    // Stops at the first failure; the points read before it keep their new state.
    for (auto& p : FPunkty)
        if (!p->OdczytStanu(Strumien)) return false;
    return true;
}

// ---- TEacP ----

namespace {

// The repeater code of the entry signal of a one-section line, from the
// first line-track record.
uint16_t PowtorzenieWskazania(int32_t Wskazanie)
{
    if (Wskazanie == 0) return 35;
    // The ranges leave a gap: 40 gives 36 and 100 gives 37, but 1 to 39 fall through to 34, as do
    // negative values other than -2 and -3.
    if (Wskazanie >= 40 && Wskazanie < 100) return 36;
    if (Wskazanie >= 100) return 37;
    if (Wskazanie == -3) return 38;
    if (Wskazanie == -2) return 39;
    return 34;
}

// The repeater code of the last point's N signal. Not the inverse of what a
// received code is shown as: 37 goes out for aspect 3 and reads back as 7,
// as the neighbouring posts speak it.
uint16_t PowtorzenieAspektu(int32_t Aspekt)
{
    switch (Aspekt) {
    case 1: return 35;
    case 2: return 39;
    case 3: return 37;
    case 5: return 38;
    default: return 34;
    }
}

// What a received repeater code is shown as.
int32_t SygnalPowtorzenia(uint16_t Kod)
{
    switch (Kod) {
    case 35: return 1;
    case 39: return 2;
    case 38: return 5;
    case 36: return 6;
    case 37: return 7;
    default: return 0;
    }
}

template <class V>
void PolaGranicy(V& v, TEacP::TGranica& g)
{
    // One list serves both saving and loading, so its order is the stored layout: adding, removing
    // or moving a field changes what older saved states mean.
    v.B(g.NadOst);
    v.B(g.NadOstWyslany);
    v.U16(g.NadPowt);
    v.U16(g.NadPowtWyslany);
    v.B(g.OdebOst);
    v.U16(g.OdebPowt);
    v.U16(g.OdebPowtZgloszony);
    v.B(g.OstWolny);
    v.I32(g.CzasOit);
}

}  // namespace

TEacP::TEacP()
{
    SetLOds(4);
}

void TEacP::SetLPostOdsS(int32_t LPostOdsS)
{
    FLPostOdsS = LPostOdsS;
    UstawFlagiPunktow();
}

void TEacP::Wyslij(uint16_t Kod)
{
    if (OnTxLinia) OnTxLinia(this, Kod);
}

// Section numbers leave counted from the boundary, as the neighbour counts.
void TEacP::DoStrony2(uint16_t Kod)
{
    if (!Przechodzi(FLOds - 1, Kod)) return;
    // The last two digits are the section number and the hundreds stay as they are. With four
    // sections 1000 leaves as 1002 and 2000 as 2003; a number beyond the line is held at 0, and
    // codes below 1000 pass unchanged.
    const int32_t n = Kod % 100;
    if (Kod >= 1000 && Kod <= 1999) Kod = static_cast<uint16_t>(Kod - n + std::max(0, FLOds - 2 - n));
    else if (Kod >= 2000) Kod = static_cast<uint16_t>(Kod - n + std::max(0, FLOds - 1 - n));
    Wyslij(Kod);
}

// Only stored here. Krok compares it with the last code sent after the points have stepped, so a
// signal change goes out in the same step and several changes yield one code.
void TEacP::PoSygnaleOstatniego(int32_t Aspekt) { G.NadPowt = PowtorzenieAspektu(Aspekt); }

void TEacP::OdbierzKod(uint16_t Kod)
{
    // The boundary codes are taken before the link check, so they get through even when the last
    // section's link is cut.
    if (Kod == 30 || Kod == 31) G.OdebOst = Kod == 30;
    else if (Kod >= 34 && Kod <= 39) G.OdebPowt = Kod;
    else if (Przechodzi(FLOds - 1, Kod)) {
        // Section numbers arrive counted from the boundary; a code that
        // would not fit 16 bits any more is no code of this line.
        const int32_t kod = Kod >= 1000 ? Kod + FLOds - 1 : Kod;
        // With four sections 2001 becomes 2004. An incoming 65533 would become 65536, which the
        // cast would wrap to 0, so it is dropped.
        if (kod <= 0xFFFF) {
            if (FPunkty.empty()) FKoniec1.OdbierzKod(static_cast<uint16_t>(kod));
            else FPunkty.back()->OdbierzKod2(static_cast<uint16_t>(kod));
        }
    }
    // The neighbour lost the link: what crosses the boundary goes again.
    if (Kod == 21) {
        G.NadOstWyslany = !G.NadOstWyslany;
        // Neither repeater function returns 0, so the comparison in Krok finds a difference and
        // sends the code again.
        G.NadPowtWyslany = 0;
    }
}

void TEacP::UstawStanToru1(int32_t Koniec, const TBLStanToru& Stan)
{
    if (Koniec != 1) return;
    TEacLinia::UstawStanToru1(Koniec, Stan);
    // Without points there is no N signal to repeat, so the entry signal's indication supplies the
    // code.
    if (FLOds == 1) G.NadPowt = PowtorzenieWskazania(Stan.Wskazanie);
}

void TEacP::UstawOdcinek(int32_t k, bool Wolny)
{
    const int32_t ostatni = FLOds - 2;
    if (k == 0) FKoniec1.UstawOdcinek(Wolny);
    // Section k touches side 1 of point k and side 2 of point k - 1. For the last section there is
    // no point k, and this does nothing.
    if (TEacO* p = PunktZm(k)) p->UstawOdc1(Wolny);
    if (k >= 1 && k <= ostatni + 1) {
        if (k == FLOds - 1) {
            // The last point's side 2 follows both sides' reports (Krok).
            G.OstWolny = Wolny;
            // Goes to the neighbour as 30 or 31 in the next Krok, whereas OstWolny feeds the local
            // countdown.
            G.NadOst = Wolny;
        } else PunktZm(k - 1)->UstawOdc2(Wolny);
    }
}

void TEacP::UstawUsterke(int32_t k)
{
    if (k < 0 || k >= FLOds) return;
    FLaczenia[static_cast<size_t>(k)] = 0;
    // No point is notified: ordinary codes stop at Przechodzi, while 30, 31 and the repeater codes
    // still cross, as they bypass that check in both directions.
    if (k == FLOds - 1) return;  // the last section: the codes only
    if (k > 0) PunktZm(k - 1)->UstawUsterke2();
    else FKoniec1.UstawUsterke();
    PunktZm(k)->UstawUsterke1();
}

void TEacP::Krok(int32_t dt, int32_t dtr)
{
    if (FPierwszyKrok) {
        FPierwszyKrok = false;
        // The handler is put on whichever point is last at the first step, so the section count
        // has to be settled by then; link reports before that step are not passed on.
        if (!FPunkty.empty())
            FPunkty.back()->OnPolaczenie2 = [this](TBLUrzadzenie*, bool polaczony) {
                if (OnPolaczenie) OnPolaczenie(this, polaczony);
            };
    }
    FKoniec1.Krok(dt, dtr);
    KrokPunktow(dt, dtr);

    // The last section counts free only after both sides have reported it
    // free for 2000 ms of real time; its loss counts at once.
    TEacO* ostatni = FPunkty.empty() ? nullptr : FPunkty.back().get();
    if (G.OstWolny && G.OdebOst) {
        // Zero means already reported free, so the event comes once. A new line starts at 1
        // instead of 2000 and so does not wait the full time.
        if (G.CzasOit > 0) {
            G.CzasOit = CountdownLeft(G.CzasOit, dtr);
            if (G.CzasOit == 0) {
                if (ostatni) ostatni->UstawOdc2(true);
                if (OnZmianaOit) OnZmianaOit(this, true);
            }
        }
    } else {
        // A loss is reported only if the section had counted as free; during the countdown it
        // merely restarts the 2000 ms.
        if (G.CzasOit == 0) {
            if (ostatni) ostatni->UstawOdc2(false);
            if (OnZmianaOit) OnZmianaOit(this, false);
        }
        G.CzasOit = 2000;
    }

    NadajZmiane(G.NadOstWyslany, G.NadOst, 30, 31, [this](uint16_t k) { Wyslij(k); });
    // The code is recorded as sent before the call, so a handler that answers at once with 21 can
    // clear the record without it being overwritten. The starting value 0 makes the first step
    // announce the current code.
    if (G.NadPowt != G.NadPowtWyslany) Wyslij(G.NadPowtWyslany = G.NadPowt);
    // Compared once per step: a code that changes and returns within one step raises no event.
    if (G.OdebPowt != G.OdebPowtZgloszony) {
        G.OdebPowtZgloszony = G.OdebPowt;
        if (OnPowtSygnal) OnPowtSygnal(this, SygnalPowtorzenia(G.OdebPowt));
    }
}

void TEacP::ZapisStanu(TStream& Strumien) const
{
    // Links, end 1, points, boundary: OdczytStanu must follow the same order. The section count is
    // not stored.
    for (uint8_t l : FLaczenia) StreamWriteByte(Strumien, l);
    FKoniec1.ZapisStanu(Strumien);
    ZapiszPunkty(Strumien);
    ZapiszPola(Strumien, G, [](auto& v, TGranica& g) { PolaGranicy(v, g); });
}

bool TEacP::OdczytStanu(TStream& Strumien)
{
    try {
        for (uint8_t& l : FLaczenia) StreamReadByte(Strumien, l);
    } catch (const EStreamError&) {
        return false;
    }
    // The first failing part ends the reading, and the parts before it are already replaced, so
    // after false the line holds a mixed state.
    return FKoniec1.OdczytStanu(Strumien) && OdczytajPunkty(Strumien) &&
           OdczytajPola(Strumien, G, [](auto& v, TGranica& g) { PolaGranicy(v, g); });
}

// ---- TEac ----

TEac::TEac()
{
    // End 2 numbers sections from its own side, so DoStrony2 here hands codes over without the
    // renumbering that TEacP does.
    FKoniec2.SetOdwrNumOdst(true);
    FKoniec2.OnTxLinia = [this](TBLUrzadzenie*, uint16_t s) {
        // The mirror of DoStrony2: a code from end 2 crosses the last section towards station 1.
        if (!Przechodzi(FLOds - 1, s)) return;
        if (FPunkty.empty()) FKoniec1.OdbierzKod(s);
        else FPunkty.back()->OdbierzKod2(s);
    };
    FKoniec2.OnZmObwS1 = [this](TBLUrzadzenie*) {
        if (OnZmObwS2) OnZmObwS2(this);
    };
    FKoniec2.OnZmianaPulp1 = [this](TBLUrzadzenie*, const TEacSStanPulp& stan) {
        if (OnZmianaPulp2) OnZmianaPulp2(this, stan);
    };
    FKoniec2.OnSprZwbl1 = [this](TBLUrzadzenie*) { return Zapytaj(OnSprZwbl2, this); };
    SetLOds(3);
    // Brings end 2 to the stored options; with FOdwr false it starts reversed, opposite to end 1.
    SetWlacz(FWlacz);
    SetOdwr(FOdwr);
}

const TEacS* TEac::Koniec(int32_t Koniec) const
{
    if (Koniec == 2) return &FKoniec2;
    return TEacLinia::Koniec(Koniec);
}

void TEac::SetWlacz(bool Wlacz)
{
    TEacLinia::SetWlacz(Wlacz);
    FKoniec2.SetWlacz(Wlacz);
}

void TEac::SetOdwr(bool Odwr)
{
    TEacLinia::SetOdwr(Odwr);
    FKoniec2.SetOdwr(!Odwr);
}

void TEac::DoStrony2(uint16_t Kod)
{
    if (Przechodzi(FLOds - 1, Kod)) FKoniec2.OdbierzKod(Kod);
}

void TEac::Krok(int32_t dt, int32_t dtr)
{
    // Both ends step before the points, so a code an end sends in its step is delivered before the
    // receiving point steps.
    FKoniec1.Krok(dt, dtr);
    FKoniec2.Krok(dt, dtr);
    KrokPunktow(dt, dtr);
}

void TEac::UstawOdcinek(int32_t k, bool Wolny)
{
    // Each section has two watchers. With three sections, 0 informs end 1 and point 0, 1 informs
    // points 0 and 1, and 2 informs end 2 and point 1; a one-section line informs both ends.
    if (k == 0) FKoniec1.UstawOdcinek(Wolny);
    if (k == FLOds - 1) FKoniec2.UstawOdcinek(Wolny);
    if (TEacO* p = PunktZm(k)) p->UstawOdc1(Wolny);
    if (TEacO* p = PunktZm(k - 1)) p->UstawOdc2(Wolny);
}

void TEac::UstawUsterke(int32_t k)
{
    if (k < 0 || k >= FLOds) return;
    FLaczenia[static_cast<size_t>(k)] = 0;
    // Handled first because section 0 is then also the last one and there is no point to notify.
    if (FLOds == 1) {
        FKoniec1.UstawUsterke();
        FKoniec2.UstawUsterke();
    } else if (k == 0) {
        FKoniec1.UstawUsterke();
        PunktZm(0)->UstawUsterke1();
    } else if (k == FLOds - 1) {
        FKoniec2.UstawUsterke();
        FPunkty.back()->UstawUsterke2();
    } else {
        PunktZm(k - 1)->UstawUsterke2();
        PunktZm(k)->UstawUsterke1();
    }
}

void TEac::ZapisStanu(TStream& Strumien) const
{
    // As in TEacP but with end 2 after end 1 and no boundary record, so the two classes' states
    // are not interchangeable.
    for (uint8_t l : FLaczenia) StreamWriteByte(Strumien, l);
    FKoniec1.ZapisStanu(Strumien);
    FKoniec2.ZapisStanu(Strumien);
    ZapiszPunkty(Strumien);
}

bool TEac::OdczytStanu(TStream& Strumien)
{
    try {
        for (uint8_t& l : FLaczenia) StreamReadByte(Strumien, l);
    } catch (const EStreamError&) {
        return false;
    }
    return FKoniec1.OdczytStanu(Strumien) && FKoniec2.OdczytStanu(Strumien) && OdczytajPunkty(Strumien);
}
