/*
 * Builds composite blocks out of block ends by wiring the events of the parts to each other and to
 * the outside. A code sent by one part is handed straight to its neighbour inside the sender's
 * call, through a link flag where a line link lies between them. Calls from outside go the other
 * way: a number picks the part, and the part does the work. The wiring is done in the constructors
 * with lambdas that hold the composite's address, so a composite has to stay where it was created.
 * Link flags belong to the whole blocks, and saving and loading must visit flags and parts in one
 * order.
 */
#pragma once
// What the BLC and Eap composite blocks share: the two sides of an
// intermediate block post and the two station ends of a whole block, with
// the operations that only pass an end number on to a part.
//
// TEnd is the block-end class (TBLCS or TEapS), TStanPulp its desk record.
// An end number the composite does not have makes an operation do nothing
// and answer false, 0 or a cleared record. Events of the parts come out as
// the composite's own, with the composite as Sender.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "field/block_code.h"

// The two sides of one post, back to back. KrokUrzadzenia is left abstract here, so a derived post
// has to step both sides itself.
template <class TEnd, class TStanPulp>
class TPostBloku : public TBLUrzadzenie {
public:
    using TOnZmianaPulp = std::function<void(TBLUrzadzenie* Sender, const TStanPulp& stan)>;

    // Both sides take the option list and the Pwl time.
    const std::string& Wersja() const { return FStrona3.Wersja(); }
    // Both sides always get the same text, which is why the getter may answer from side 3 alone.
    void SetWersja(const std::string& Wersja)
    {
        FStrona3.SetWersja(Wersja);
        FStrona4.SetWersja(Wersja);
    }
    float OpPwl() const { return FStrona3.OpPwl(); }
    void SetOpPwl(float OpPwl)
    {
        FStrona3.SetOpPwl(OpPwl);
        FStrona4.SetOpPwl(OpPwl);
    }

    TOnZmianaPulp OnZmianaPulp3;
    TOnZmianaPulp OnZmianaPulp4;
    TBLOnZdarzenie OnZmObwS;
    TBLOnKod OnTxLinia3;
    TBLOnKod OnTxLinia4;

    // A code from the line of side 3 or 4.
    void OdbierzKod(int32_t Strona, uint16_t Kod)
    {
        if (TEnd* s = StronaZm(Strona)) s->OdbierzKod(Kod);
    }
    bool Ko(int32_t Strona, bool Test)
    {
        return NaStronie(Strona, [Test](TEnd& s) { return s.Ko(Test); });
    }
    // The signal for trains from that side: its first record and the other
    // side's second record.
    void UstawStanToru(int32_t Strona, const TBLStanToru& Stan)
    {
        // Side 3 with a record sets record 1 of side 3 and record 2 of side 4. Once s is found,
        // Druga cannot be null, because both accept exactly 3 and 4.
        TEnd* s = StronaZm(Strona);
        if (!s) return;
        s->UstawStanToru1(Stan);
        Druga(Strona)->UstawStanToru2(Stan);
    }
    void UstawIt(int32_t Strona, bool Wolny)
    {
        if (TEnd* s = StronaZm(Strona)) s->UstawIt(Wolny);
    }
    void ZwolnienieIt1(int32_t Strona)
    {
        if (TEnd* s = StronaZm(Strona)) s->ZwolnienieIt1();
    }
    void UsterkaIt(int32_t Strona, bool Wartosc)
    {
        if (TEnd* s = StronaZm(Strona)) s->UsterkaIt(Wartosc);
    }
    bool SprMK(int32_t Strona) const
    {
        // The parameter hides the method of the same name, so the call needs this->.
        const TEnd* s = this->Strona(Strona);
        return s && s->SprMK();
    }
    TStanPulp StanPulp(int32_t Strona) const
    {
        // Value initialisation clears the record, so an unknown side yields all indications false
        // instead of leftover memory.
        TStanPulp stan{};
        if (const TEnd* s = this->Strona(Strona)) stan = s->StanPulp();
        return stan;
    }

    // Side 3 or 4; nullptr for any other number.
    const TEnd* Strona(int32_t Strona) const
    {
        if (Strona == 3) return &FStrona3;
        if (Strona == 4) return &FStrona4;
        return nullptr;
    }

    // The list of link flags is empty: a post has no link of its own, and the links to its
    // neighbours are saved by the block around it. Side 3 comes before side 4 in both directions.
    void ZapisStanu(TStream& Strumien) const override { ZapiszCzesci(Strumien, {}, {&FStrona3, &FStrona4}); }
    bool OdczytStanu(TStream& Strumien) override { return OdczytajCzesci(Strumien, {}, {&FStrona3, &FStrona4}); }

protected:
    // The sides are already constructed when this body runs, so their handlers can be assigned
    // here. Each handler drops the part it receives as Sender and passes on the composite.
    TPostBloku()
    {
        FStrona3.SetPods(true);
        FStrona4.SetPods(true);
        FStrona3.OnTxLinia = [this](TBLUrzadzenie*, uint16_t s) {
            if (OnTxLinia3) OnTxLinia3(this, s);
        };
        FStrona4.OnTxLinia = [this](TBLUrzadzenie*, uint16_t s) {
            if (OnTxLinia4) OnTxLinia4(this, s);
        };
        // Between the sides codes cross without a link flag, so nothing is held back inside the
        // post. PrzekazKod of the other side runs before the sending side continues.
        FStrona3.OnTxPods = [this](TBLUrzadzenie*, uint16_t s) { FStrona4.PrzekazKod(s); };
        FStrona4.OnTxPods = [this](TBLUrzadzenie*, uint16_t s) { FStrona3.PrzekazKod(s); };
        // The outside handler hears of the change first, the derived class after it. The hook runs
        // even when no outside handler is assigned.
        FStrona3.OnZmianaPulp1 = [this](TBLUrzadzenie*, const TStanPulp& stan) {
            if (OnZmianaPulp3) OnZmianaPulp3(this, stan);
            PoZmianiePulpitu(3, stan);
        };
        FStrona4.OnZmianaPulp1 = [this](TBLUrzadzenie*, const TStanPulp& stan) {
            if (OnZmianaPulp4) OnZmianaPulp4(this, stan);
            PoZmianiePulpitu(4, stan);
        };
        FStrona3.OnZmObwS = [this](TBLUrzadzenie*) { ZglosZmObwS(); };
        FStrona4.OnZmObwS = [this](TBLUrzadzenie*) { ZglosZmObwS(); };
    }

    // After a side's desk record has been passed on.
    virtual void PoZmianiePulpitu(int32_t /*Strona*/, const TStanPulp& /*Stan*/) {}
    // The handlers of both sides call this through the object, so an override in a derived post
    // takes effect for either side. The event does not tell which side changed.
    virtual void ZglosZmObwS()
    {
        if (OnZmObwS) OnZmObwS(this);
    }

    // The lookup is written once, in the const method. Removing const is allowed here because this
    // method itself can only be called on a non-const post.
    TEnd* StronaZm(int32_t Strona) { return const_cast<TEnd*>(this->Strona(Strona)); }
    // F's answer for side 3 or 4; false for any other number.
    template <class F>
    bool NaStronie(int32_t Strona, F f)
    {
        TEnd* s = StronaZm(Strona);
        return s && f(*s);
    }
    TEnd* Druga(int32_t Strona)
    {
        if (Strona == 3) return &FStrona4;
        if (Strona == 4) return &FStrona3;
        return nullptr;
    }
    // Borrows the non-const lookup, which merely takes an address and changes nothing.
    const TEnd* Druga(int32_t Strona) const { return const_cast<TPostBloku*>(this)->Druga(Strona); }

    TEnd FStrona3;
    TEnd FStrona4;
};

// The two station ends without a connection between them. Line codes, the time step and the saved
// record are left to the derived blocks, which know what lies between the ends.
template <class TEnd, class TStanPulp>
class TKonceBloku : public TBLUrzadzenie {
public:
    using TOnZmianaPulp = std::function<void(TBLUrzadzenie* Sender, const TStanPulp& stan)>;

    // Both ends take the option list and the Pwl time.
    const std::string& Wersja() const { return FKoniec1.Wersja(); }
    // Virtual so that a block with a post can pass the text on to its sides as well; the same
    // holds for SetOpPwl.
    virtual void SetWersja(const std::string& Wersja)
    {
        FKoniec1.SetWersja(Wersja);
        FKoniec2.SetWersja(Wersja);
    }
    float OpPwl() const { return FKoniec1.OpPwl(); }
    virtual void SetOpPwl(float OpPwl)
    {
        FKoniec1.SetOpPwl(OpPwl);
        FKoniec2.SetOpPwl(OpPwl);
    }

    TOnZmianaPulp OnZmianaPulp1;
    TBLOnSpr OnSprdSKP1;
    TBLOnSpr OnSprodSKP1;
    TOnZmianaPulp OnZmianaPulp2;
    TBLOnSpr OnSprdSKP2;
    TBLOnSpr OnSprodSKP2;
    TBLOnZdarzenie OnZmObwS;
    TBLOnLogKier OnLogKier;  // end 1

    // Station ends 1 and 2 (a block with a post adds its sides to the
    // virtual ones).
    virtual bool Ko(int32_t Koniec, bool Test)
    {
        return NaKoncu(Koniec, [Test](TEnd& k) { return k.Ko(Test); });
    }
    bool DPo(int32_t Koniec, bool Test)
    {
        return NaKoncu(Koniec, [Test](TEnd& k) { return k.DPo(Test); });
    }
    bool DKo(int32_t Koniec, bool Test)
    {
        return NaKoncu(Koniec, [Test](TEnd& k) { return k.DKo(Test); });
    }
    bool SKP(int32_t Koniec, bool Test)
    {
        return NaKoncu(Koniec, [Test](TEnd& k) { return k.SKP(Test); });
    }
    bool DSKP(int32_t Koniec, bool Test)
    {
        return NaKoncu(Koniec, [Test](TEnd& k) { return k.DSKP(Test); });
    }
    void UstawStanToru1(int32_t Koniec, const TBLStanToru& Stan)
    {
        if (TEnd* k = KoniecZm(Koniec)) k->UstawStanToru1(Stan);
    }
    void UstawStanToru2(int32_t Koniec, const TBLStanToru& Stan)
    {
        if (TEnd* k = KoniecZm(Koniec)) k->UstawStanToru2(Stan);
    }
    virtual void UstawIt(int32_t Koniec, bool Wolny)
    {
        if (TEnd* k = KoniecZm(Koniec)) k->UstawIt(Wolny);
    }
    virtual void ZwolnienieIt1(int32_t Koniec)
    {
        if (TEnd* k = KoniecZm(Koniec)) k->ZwolnienieIt1();
    }
    virtual void UsterkaIt(int32_t Koniec, bool Wartosc)
    {
        if (TEnd* k = KoniecZm(Koniec)) k->UsterkaIt(Wartosc);
    }
    uint8_t SprMO(int32_t Koniec) const
    {
        const TEnd* k = this->Koniec(Koniec);
        return k ? k->SprMO() : 0;
    }
    bool SprMW(int32_t Koniec) const
    {
        const TEnd* k = this->Koniec(Koniec);
        return k && k->SprMW();
    }
    bool SprSZ(int32_t Koniec) const
    {
        const TEnd* k = this->Koniec(Koniec);
        return k && k->SprSZ();
    }
    bool SprOP(int32_t Koniec) const
    {
        const TEnd* k = this->Koniec(Koniec);
        return k && k->SprOP();
    }
    virtual bool SprMP(int32_t Koniec) const
    {
        const TEnd* k = this->Koniec(Koniec);
        return k && k->SprMP();
    }
    virtual bool SprMK(int32_t Koniec) const
    {
        const TEnd* k = this->Koniec(Koniec);
        return k && k->SprMK();
    }
    virtual TStanPulp StanPulp(int32_t Koniec) const
    {
        TStanPulp stan{};
        if (const TEnd* k = this->Koniec(Koniec)) stan = k->StanPulp();
        return stan;
    }
    // The direction as end 1 holds it; end 2 is not asked.
    int8_t Kierunek() const { return FKoniec1.Kierunek(); }
    // End 1 sends 900.
    auto ResetBlokady() { return FKoniec1.ResetBlokady(); }

    // End 1 or 2; nullptr for any other number.
    const TEnd* Koniec(int32_t Koniec) const
    {
        if (Koniec == 1) return &FKoniec1;
        if (Koniec == 2) return &FKoniec2;
        return nullptr;
    }

protected:
    TKonceBloku()
    {
        FKoniec1.OnZmianaPulp1 = [this](TBLUrzadzenie*, const TStanPulp& stan) {
            if (OnZmianaPulp1) OnZmianaPulp1(this, stan);
        };
        FKoniec2.OnZmianaPulp1 = [this](TBLUrzadzenie*, const TStanPulp& stan) {
            if (OnZmianaPulp2) OnZmianaPulp2(this, stan);
        };
        // Each end knows only its own query number 1; the wiring turns it into the composite's 1
        // or 2. With no handler outside, the end gets false.
        FKoniec1.OnSprdSKP1 = [this](TBLUrzadzenie*) { return Zapytaj(OnSprdSKP1, this); };
        FKoniec2.OnSprdSKP1 = [this](TBLUrzadzenie*) { return Zapytaj(OnSprdSKP2, this); };
        FKoniec1.OnSprodSKP1 = [this](TBLUrzadzenie*) { return Zapytaj(OnSprodSKP1, this); };
        FKoniec2.OnSprodSKP1 = [this](TBLUrzadzenie*) { return Zapytaj(OnSprodSKP2, this); };
        FKoniec1.OnZmObwS = [this](TBLUrzadzenie*) {
            if (OnZmObwS) OnZmObwS(this);
        };
        // A copy of the handler assigned just above, so that assignment has to come first. The
        // copy works for end 2 because the handler holds the composite, not the end.
        FKoniec2.OnZmObwS = FKoniec1.OnZmObwS;
        // Just end 1 reports direction, so a change is announced once per block and not once per
        // end.
        FKoniec1.OnLogKier = [this](TBLUrzadzenie*, int8_t k) {
            if (OnLogKier) OnLogKier(this, k);
        };
    }

    TEnd* KoniecZm(int32_t Koniec) { return const_cast<TEnd*>(this->Koniec(Koniec)); }
    // F's answer for end 1 or 2; false for any other number.
    template <class F>
    bool NaKoncu(int32_t Koniec, F f)
    {
        TEnd* k = KoniecZm(Koniec);
        return k && f(*k);
    }

    TEnd FKoniec1;
    TEnd FKoniec2;
};

// A whole block: end 1 and end 2 linked directly through one link that can
// be put out of order. TKonce is the family's TKonceBloku.
template <class TKonce>
class TBlokCaly : public TKonce {
public:
    TBLOnLogZaj OnLogZaj;  // end 1

    // Codes are delivered during the step, so what end 1 sends reaches end 2 before end 2 takes
    // its own step. What end 2 sends then waits in end 1 for the next step's timers. Swapping the
    // calls shifts this timing.
    void KrokUrzadzenia(int32_t dt, int32_t dtr) override
    {
        this->FKoniec1.KrokUrzadzenia(dt, dtr);
        this->FKoniec2.KrokUrzadzenia(dt, dtr);
    }

    // Opens the link for later codes only. Codes stopped while it was out of order were dropped,
    // not queued, and are not sent again.
    void UsunUsterke() { FSprawny = true; }
    bool FUsterka() const { return !FSprawny; }

    void ZapisStanu(TStream& Strumien) const override
    {
        // The link flag goes first, then end 1, then end 2; OdczytStanu has to list them in the
        // same order or the bytes land in the wrong fields.
        ZapiszCzesci(Strumien, {FSprawny}, {&this->FKoniec1, &this->FKoniec2});
    }
    bool OdczytStanu(TStream& Strumien) override
    {
        // The flag is read straight into the member, so it keeps its new value even when an end's
        // record then fails.
        return OdczytajCzesci(Strumien, {&FSprawny}, {&this->FKoniec1, &this->FKoniec2});
    }

protected:
    TBlokCaly()
    {
        // One flag governs both directions. With FSprawny false, code 500 from either end is
        // dropped, while 910 still arrives.
        this->FKoniec1.OnTxLinia = [this](TBLUrzadzenie*, uint16_t s) {
            PrzekazPrzezLacze(FSprawny, s, [this](uint16_t k) { this->FKoniec2.OdbierzKod(k); });
        };
        this->FKoniec2.OnTxLinia = [this](TBLUrzadzenie*, uint16_t s) {
            PrzekazPrzezLacze(FSprawny, s, [this](uint16_t k) { this->FKoniec1.OdbierzKod(k); });
        };
        this->FKoniec1.OnLogZaj = [this](TBLUrzadzenie*, bool z) {
            if (OnLogZaj) OnLogZaj(this, z);
        };
    }

    bool FSprawny = true;
};

// A whole block with an intermediate post: end 1 talks to side 3 through
// link 1, side 4 to end 2 through link 2. Ends 1 and 2 reach the station
// ends, 3 and 4 the post's sides.
template <class TKonce, class TPost>
class TBlokZPostem : public TKonce {
public:
    using TOnZmianaPulp = typename TKonce::TOnZmianaPulp;
    using TStanPulp = decltype(std::declval<const TKonce&>().StanPulp(1));

    // The base sets both ends and the post sets both sides, so all four work with one option list,
    // also when the call comes through the base type.
    void SetWersja(const std::string& Wersja) override
    {
        TKonce::SetWersja(Wersja);
        FPost.SetWersja(Wersja);
    }
    void SetOpPwl(float OpPwl) override
    {
        TKonce::SetOpPwl(OpPwl);
        FPost.SetOpPwl(OpPwl);
    }

    TOnZmianaPulp OnZmianaPulp3;
    TOnZmianaPulp OnZmianaPulp4;
    TBLOnLogZaj OnLogZaj1;
    TBLOnLogZaj OnLogZaj2;

    // End 1, end 2, the post.
    void KrokUrzadzenia(int32_t dt, int32_t dtr) override
    {
        this->FKoniec1.KrokUrzadzenia(dt, dtr);
        this->FKoniec2.KrokUrzadzenia(dt, dtr);
        FPost.KrokUrzadzenia(dt, dtr);
    }

    // Numbers from 3 up go to the post, the rest to the ends, and each rejects what it does not
    // have: 4 reaches side 4, while 5 and 0 answer false.
    bool Ko(int32_t Koniec, bool Test) override
    {
        return Koniec >= 3 ? FPost.Ko(Koniec, Test) : TKonce::Ko(Koniec, Test);
    }
    // Takes side numbers 3 and 4 only; 1 or 2 does nothing here, since the ends have
    // UstawStanToru1 and UstawStanToru2.
    void UstawStanToru(int32_t Strona, const TBLStanToru& Stan) { FPost.UstawStanToru(Strona, Stan); }
    void UstawIt(int32_t Koniec, bool Wolny) override
    {
        if (Koniec >= 3) FPost.UstawIt(Koniec, Wolny);
        else TKonce::UstawIt(Koniec, Wolny);
    }
    void ZwolnienieIt1(int32_t Koniec) override
    {
        if (Koniec >= 3) FPost.ZwolnienieIt1(Koniec);
        else TKonce::ZwolnienieIt1(Koniec);
    }
    void UsterkaIt(int32_t Koniec, bool Wartosc) override
    {
        if (Koniec >= 3) FPost.UsterkaIt(Koniec, Wartosc);
        else TKonce::UsterkaIt(Koniec, Wartosc);
    }
    // TPostBloku offers no SprMP, so the post class used as TPost has to bring its own.
    bool SprMP(int32_t Koniec) const override
    {
        return Koniec >= 3 ? FPost.SprMP(Koniec) : TKonce::SprMP(Koniec);
    }
    bool SprMK(int32_t Koniec) const override
    {
        return Koniec >= 3 ? FPost.SprMK(Koniec) : TKonce::SprMK(Koniec);
    }
    TStanPulp StanPulp(int32_t Koniec) const override
    {
        return Koniec >= 3 ? FPost.StanPulp(Koniec) : TKonce::StanPulp(Koniec);
    }

    // Restores both links at once, whichever was out of order.
    void UsunUsterke()
    {
        FSprawny1 = true;
        FSprawny2 = true;
    }
    // Either link out of order.
    bool FUsterka() const { return !(FSprawny1 && FSprawny2); }

    const TPost& Post() const { return FPost; }

    void ZapisStanu(TStream& Strumien) const override
    {
        // Both flags precede the parts, and the post is written as one part after the ends. The
        // reading list below must keep this order.
        ZapiszCzesci(Strumien, {FSprawny1, FSprawny2}, {&this->FKoniec1, &this->FKoniec2, &FPost});
    }
    bool OdczytStanu(TStream& Strumien) override
    {
        return OdczytajCzesci(Strumien, {&FSprawny1, &FSprawny2}, {&this->FKoniec1, &this->FKoniec2, &FPost});
    }

protected:
    TBlokZPostem()
    {
        // The links fail separately: with FSprawny1 false, code 500 from end 1 stops, yet the same
        // code from end 2 still reaches side 4.
        this->FKoniec1.OnTxLinia = [this](TBLUrzadzenie*, uint16_t s) {
            PrzekazPrzezLacze(FSprawny1, s, [this](uint16_t k) { FPost.OdbierzKod(3, k); });
        };
        this->FKoniec2.OnTxLinia = [this](TBLUrzadzenie*, uint16_t s) {
            PrzekazPrzezLacze(FSprawny2, s, [this](uint16_t k) { FPost.OdbierzKod(4, k); });
        };
        // The return path of link 1 checks the same flag as the way out, so a fault cuts both
        // directions.
        FPost.OnTxLinia3 = [this](TBLUrzadzenie*, uint16_t s) {
            PrzekazPrzezLacze(FSprawny1, s, [this](uint16_t k) { this->FKoniec1.OdbierzKod(k); });
        };
        FPost.OnTxLinia4 = [this](TBLUrzadzenie*, uint16_t s) {
            PrzekazPrzezLacze(FSprawny2, s, [this](uint16_t k) { this->FKoniec2.OdbierzKod(k); });
        };
        FPost.OnZmianaPulp3 = [this](TBLUrzadzenie*, const TStanPulp& stan) {
            if (OnZmianaPulp3) OnZmianaPulp3(this, stan);
        };
        FPost.OnZmianaPulp4 = [this](TBLUrzadzenie*, const TStanPulp& stan) {
            if (OnZmianaPulp4) OnZmianaPulp4(this, stan);
        };
        // Ends and post all feed one OnZmObwS, so its handler has to query the parts to learn what
        // changed. The event is inherited from a template base and needs this-> to be found.
        FPost.OnZmObwS = [this](TBLUrzadzenie*) {
            if (this->OnZmObwS) this->OnZmObwS(this);
        };
        // Here both ends report occupation, each through its own event, unlike the directly linked
        // block, which reports end 1 alone.
        this->FKoniec1.OnLogZaj = [this](TBLUrzadzenie*, bool z) {
            if (OnLogZaj1) OnLogZaj1(this, z);
        };
        this->FKoniec2.OnLogZaj = [this](TBLUrzadzenie*, bool z) {
            if (OnLogZaj2) OnLogZaj2(this, z);
        };
    }

    // Link 1, between end 1 and side 3; FSprawny2 is the link between side 4 and end 2. Both start
    // in order.
    bool FSprawny1 = true;
    bool FSprawny2 = true;
    TPost FPost;
};
