// The written-orders module: the first numbers, the configuration, issuing
// an order through its form and delivering it to a train.

#include "timetable/mroz.h"

#include <cmath>
#include <string>

#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"

namespace {

// The first serial of a run of blank forms: 1 to 1000000, small values more
// likely.
int32_t PierwszyNrDruku()
{
    // The square root pushes the result down: a draw of 0 gives 1000000, 250000 gives 500001 and
    // 810000 gives 100001, so three quarters of the draws end at or below about half the range.
    const double r = Random(1000000);
    return 1 + static_cast<int32_t>(std::nearbyint((1.0 - std::sqrt(r / 1000000.0)) * 999999.0));
}

// The first serial of a new pad: 100 m + 1.
int32_t NowyBloczek()
{
    const double r = Random(100000);
    // Rounding happens before the factor of 100, so the result is the first sheet of a pad
    // whatever the draw: 25000 gives m = 5000 and the serial 500001.
    return 100 * static_cast<int32_t>(std::nearbyint((1.0 - std::sqrt(r / 100000.0)) * 10000.0)) + 1;
}

// The driver reads the order back beginning with a small letter.
std::string DoOdczytu(const std::string& Tekst)
{
    std::string t = Tekst;
    // Only a leading capital R changes. An empty text passes through untouched, which is what
    // deliveries without a text rely on.
    if (!t.empty() && t[0] == 'R') t[0] = 'r';
    return t;
}

// A time of day "h:mm" or "h:mm:ss" (blanks around it allowed) as a
// fraction of a day; false for anything else.
bool CzasDoby(const std::string& Tekst, double& Czas)
{
    const TOUArrayOfString g = SplitStr(TrimSpaces(Tekst), ":", false);
    if (g.size() < 2 || g.size() > 3) return false;
    // Exclusive upper limits for hours, minutes and seconds, so "23:59:59" is accepted and "24:00"
    // is not.
    static constexpr int32_t Zakres[] = {24, 60, 60};
    double sekundy = 0.0;
    // Runs three times even for "h:mm", because the missing seconds must still scale the sum:
    // "14:30" goes 14, 870, 52200 seconds, which is about 0.604 of a day.
    for (std::size_t i = 0; i < 3; ++i) {
        int32_t w = 0;
        if (i < g.size()) {
            const std::string& s = g[i];
            if (s.empty() || s.size() > 2) return false;
            for (const char c : s)
                if (c < '0' || c > '9') return false;
            // The checks above leave one or two plain digits here, so signs, blanks and long
            // numbers never reach the conversion.
            w = StrToInt(s);
            if (w >= Zakres[i]) return false;
        }
        sekundy = sekundy * 60.0 + w;
    }
    // Czas is written only on success; after false the caller's value is unchanged.
    Czas = sekundy / 86400.0;
    return true;
}

}  // namespace

TMRoz::TMRoz()
{
    // All three order numbers are drawn before the three serials. Changing the order of the draws
    // would give the counters different values from the same random sequence.
    NrRozO = 1 + Random(299);
    NrRozS = 1 + Random(299);
    NrRozN = 1 + Random(299);
    NrDrukuO = PierwszyNrDruku();
    NrDrukuS = PierwszyNrDruku();
    NrDrukuN = PierwszyNrDruku();
}

TMRoz::~TMRoz() = default;

void TMRoz::ArchiwumSzczegolnych(const std::string& Stacja_, const std::string& Posterunek_,
                                 const std::string& NazwiskoDR_, bool WskW5_, bool Szczegolny_)
{
    Stacja = Stacja_;
    Posterunek = Posterunek_;
    NazwiskoDR = NazwiskoDR_;
    WskW5 = WskW5_;
    // The caption is rebuilt and the window told only when the naming changes. The initial caption
    // already matches the initial false, so a first call with false needs no update.
    if (Szczegolny_ != Szczegolny) {
        Szczegolny = Szczegolny_;
        FOknoArchCaption = std::string("Archiwum rozkazów ") + (Szczegolny ? "szczególnych" : "pisemnych");
        FZmieniono();
    }
}

// ---- Issuing ----

namespace {

// The header data of a fresh record from the caller: the dispatcher,
// station and post only when given.
void UstawNaglowek(TMRRozStopka& r, const std::string& Pociag, const std::string& Godzina, const std::string& Data,
                   const std::string& Dyzurny, const std::string& Stacja, const std::string& Posterunek,
                   int32_t Numer, int32_t NrDruku)
{
    r.Pociag = Pociag;
    r.Godzina = Godzina;
    r.Data = Data;
    r.Numer = Numer;
    r.NrDruku = NrDruku;
    // An empty argument leaves what the fresh record already holds, so the record must be created
    // before this runs.
    if (!Dyzurny.empty()) r.Dyzurny = Dyzurny;
    if (!Stacja.empty()) r.Stacja = Stacja;
    if (!Posterunek.empty()) r.Posterunek = Posterunek;
}

}  // namespace

bool TMRoz::WystawRozO(const std::string& Pociag, const std::string& Godzina, const std::string& Data,
                       const std::string& Dyzurny, const std::string& Stacja_, const std::string& Posterunek_,
                       TMRRozO& Rec)
{
    Rec = NowyRozO();
    // The number and serial are copied from the counters before the form is filled, since its
    // caption and strip show them. The counters themselves stay put until delivery.
    UstawNaglowek(Rec, Pociag, Godzina, Data, Dyzurny, Stacja_, Posterunek_, NrRozO, NrDrukuO);
    TFormRozO f;
    f.Przygotuj(false);
    WypelnijFormRozO(f, Rec);
    if (PokazFormeO) PokazFormeO(f);
    // Runs after a cancel too, so the caller must judge by the result and not by the contents of
    // Rec.
    CzytajFormRozO(f, Rec);
    return f.Zatwierdzono();
}

bool TMRoz::WystawRozS(const std::string& Pociag, const std::string& Godzina, const std::string& Data,
                       const std::string& Dyzurny, const std::string& Stacja_, const std::string& Posterunek_,
                       TMRRozS& Rec)
{
    Rec = NowyRozS();
    UstawNaglowek(Rec, Pociag, Godzina, Data, Dyzurny, Stacja_, Posterunek_, NrRozS, NrDrukuS);
    TFormRozS f;
    // This form also needs to know whether the post has the W5 indicator, so it is prepared with
    // the module's current flag.
    f.Przygotuj(false, WskW5);
    WypelnijFormRozS(f, Rec);
    if (PokazFormeS) PokazFormeS(f);
    CzytajFormRozS(f, Rec);
    return f.Zatwierdzono();
}

bool TMRoz::WystawRozN(const std::string& Pociag, const std::string& Godzina, const std::string& Data,
                       const std::string& Dyzurny, const std::string& Stacja_, const std::string& Posterunek_,
                       TMRRozN& Rec)
{
    Rec = NowyRozN();
    UstawNaglowek(Rec, Pociag, Godzina, Data, Dyzurny, Stacja_, Posterunek_, NrRozN, NrDrukuN);
    TFormRozN f;
    // The naming is taken when the form is prepared; a later change of Szczegolny does not reach a
    // form already open.
    f.Przygotuj(false, Szczegolny);
    WypelnijFormRozN(f, Rec);
    if (PokazFormeN) PokazFormeN(f);
    CzytajFormRozN(f, Rec);
    return f.Zatwierdzono();
}

// ---- Delivering ----

void TMRoz::DodajOgraniczenie(const std::string& Od, const std::string& Do, const std::string& Vm, bool Dc,
                              TOUArrayOfString& Linie)
{
    std::string od = Od;
    std::string dokad = Do;
    // A single kilometre stands for both ends: from "12.5", an empty end and speed "40" comes the
    // line "12.5 12.5 40".
    if (dokad.empty())
        dokad = od;
    else if (od.empty())
        od = dokad;
    // A row that fails here is dropped without a signal. The caller notices only when the whole
    // order turns out to have nothing to hand over.
    if (!IsFloat(od) || !IsFloat(dokad) || !IsFloat(Vm) || StrToFloatAny(Vm, 0.0) <= 0.0) return;
    // The texts go as typed; the train simulation reads "," or ".".
    std::string l = od + " " + dokad + " " + (Dc ? "-" : "") + Vm;
    while (l.find("  ") != std::string::npos) l = ReplaceAll(l, "  ", " ");
    // The minus must touch the speed. Runs of blanks are collapsed first, so at most one blank can
    // follow it: "12 13 -  40" becomes "12 13 - 40" and then "12 13 -40".
    l = ReplaceAll(l, "- ", "-");
    Linie.push_back(TrimSpaces(l));
}

template <std::size_t N>
TOUArrayOfString TMRoz::LinieOgraniczen(const TMRRozWiersze<N>& Rec, bool& Ostroznie)
{
    TOUArrayOfString linie;
    Ostroznie = false;
    for (std::size_t i = 0; i < N; ++i) {
        DodajOgraniczenie(Rec.OOd[i], Rec.ODo[i], Rec.OVm[i], Rec.Odc[i], linie);
        // Set apart from the line above, because a ticked row without a usable speed yields no
        // line but still makes the order worth delivering.
        if (Rec.Ojo[i]) Ostroznie = true;
    }
    return linie;
}

// The template body lives in this source file, so other files can link only to the row counts
// instantiated here. A record with another count needs its own line.
template TOUArrayOfString TMRoz::LinieOgraniczen<3>(const TMRRozWiersze<3>&, bool&);
template TOUArrayOfString TMRoz::LinieOgraniczen<10>(const TMRRozWiersze<10>&, bool&);

void TMRoz::FPoDoreczeniu(int32_t& NrRoz, int32_t& NrDruku, const TMRRozStopka& Rec)
{
    // Orders issued before an earlier one was delivered bear the same
    // number; only the first delivery moves the counter on.
    if (NrRoz == Rec.Numer) ++NrRoz;
    // The serial is compared separately from the number, so each counter moves only if the record
    // bore its current value. For example 4598 is followed by 4599, but 4599 steps to 4600 and so
    // draws a new pad.
    if (NrDruku == Rec.NrDruku) {
        ++NrDruku;
        // A pad holds 100 k + 1 to 100 k + 99: its last sheet begins a new pad.
        if (NrDruku % 100 == 0) NrDruku = NowyBloczek();
    }
}

std::string TMRoz::LiniaArchiwum(const std::string& Kod, const TMRRozStopka& Rec)
{
    return Kod + "/" + std::to_string(Rec.Numer) + " dla poc. " + Rec.Pociag + ", " + Rec.Data + " " + Rec.Godzina;
}

// NrRoz and NrDruku are references to the module's own counters for the kind, so this call changes
// what the next order will bear.
template <class R>
void TMRoz::FArchiwizuj(R& Rec, int32_t NrMaszynisty, const std::string& Maszynista, int32_t& NrRoz,
                        int32_t& NrDruku, std::vector<R>& Arch, const std::string& Kod, const TMRozZdarzenie& Zdarzenie)
{
    Rec.NrMaszynisty = NrMaszynisty;
    Rec.Maszynista = Maszynista;
    // Taken before the line is appended, so it equals the index that line will get: with four
    // lines present the record gets 4. The archive window finds the record by this value.
    Rec.NrListy = static_cast<int32_t>(FlbArch.size());
    FPoDoreczeniu(NrRoz, NrDruku, Rec);
    Arch.push_back(Rec);
    FlbArch.push_back(LiniaArchiwum(Kod, Rec));
    // The window is told only once both the record and its line are stored, and the event comes
    // last, so a handler sees the finished archive and the moved counters.
    FZmieniono();
    if (Zdarzenie) Zdarzenie(this);
}

bool TMRoz::PrzekazRozO(int32_t n, TMRRozO Rec, TSRK* Model)
{
    std::string t;
    // With false no text is built, so the model receives an empty read-back; t only satisfies the
    // parameter.
    return WyslijRozO(n, std::move(Rec), Model, false, t);
}

bool TMRoz::PrzekazRozS(int32_t n, TMRRozS Rec, TSRK* Model)
{
    std::string t;
    return WyslijRozS(n, std::move(Rec), Model, false, t);
}

bool TMRoz::PrzekazRozN(int32_t n, TMRRozN Rec, TSRK* Model)
{
    std::string t;
    return WyslijRozN(n, std::move(Rec), Model, false, t);
}

bool TMRoz::PrzekazRozOTekst(int32_t n, TMRRozO Rec, TSRK* Model, std::string& Tekst)
{
    return WyslijRozO(n, std::move(Rec), Model, true, Tekst);
}

bool TMRoz::PrzekazRozSTekst(int32_t n, TMRRozS Rec, TSRK* Model, std::string& Tekst)
{
    return WyslijRozS(n, std::move(Rec), Model, true, Tekst);
}

bool TMRoz::PrzekazRozNTekst(int32_t n, TMRRozN Rec, TSRK* Model, std::string& Tekst)
{
    return WyslijRozN(n, std::move(Rec), Model, true, Tekst);
}

// Rec is a copy: the driver's number and name and the line index written on acceptance go to the
// archive, not to the caller's record.
bool TMRoz::WyslijRozO(int32_t n, TMRRozO Rec, TSRK* Model, bool ZTekstem, std::string& Tekst)
{
    Tekst = ZTekstem ? TekstRozO(Rec) : "";
    const std::string odczyt = DoOdczytu(Tekst);
    if (Model == nullptr || n < 0) return false;
    bool ostroznie = false;
    const TOUArrayOfString linie = LinieOgraniczen(Rec, ostroznie);
    // Inne and a ticked "j.o." count as content although the call below has no separate argument
    // for them.
    if (linie.empty() && Rec.Inne.empty() && !Rec.ZajetyTorStc && !ostroznie) return false;

    // The value -1 marks refusal: the model has to replace it for the order to count as accepted.
    // Nothing is numbered or archived before that check.
    int32_t nr = -1;
    std::string kto;
    Model->RozkazOPoc(n, linie, Rec.ZajetyTorStc, odczyt, nr, kto);
    if (nr == -1) return false;
    FArchiwizuj(Rec, nr, kto, NrRozO, NrDrukuO, FArchRozO, "R-307", OnWyslanoRozO);
    return true;
}

bool TMRoz::WyslijRozS(int32_t n, TMRRozS Rec, TSRK* Model, bool ZTekstem, std::string& Tekst)
{
    Tekst = ZTekstem ? TekstRozS(Rec) : "";
    const std::string odczyt = DoOdczytu(Tekst);
    if (Model == nullptr || n < 0) return false;
    bool ostroznie = false;
    const TOUArrayOfString linie = LinieOgraniczen(Rec, ostroznie);
    // A stop on the line needs a numeric kilometre. With a flag ticked but no usable kilometre the
    // stop is ignored, and the order may then count as empty.
    const bool naSzlaku = (Rec.DoKilometra || Rec.PostojNaSzl) && IsFloat(Rec.Kilometr);
    if (Rec.Sem.empty() && Rec.ZToru.empty() && !Rec.UnSBL && !Rec.TorZamkniety && !Rec.TorZajety &&
        !Rec.ManewrZaW5 && !naSzlaku && linie.empty() && Rec.Inne.empty() && !ostroznie)
        return false;

    int32_t nr = -1;
    std::string kto;
    // TorZajety is split by Wjazd into two flags, of which at most one is true. ZToru goes over
    // only as given or not given.
    Model->RozkazSPoc(n, Rec.Sem, Rec.UnSBL, !Rec.ZToru.empty(), Rec.PoOtrzymaniu != 1, Rec.TorZajety && Rec.Wjazd,
                      Rec.TorZajety && !Rec.Wjazd, linie, odczyt, false, nr, kto);
    if (nr == -1) return false;

    // The shunting permission and the stop are separate calls, made only after acceptance, so a
    // refused order changes nothing on the train.
    if (Rec.ManewrZaW5) Model->ManewrZaW5(n, Rec.KilometrW5, false);
    if (naSzlaku) {
        double powrot = 0.0;
        double minuty = 0.0;
        if (!CzasDoby(Rec.PowrotDoGodz, powrot)) {
            // Without a readable return time the stop lasts 10 to 19 minutes.
            minuty = 10 + Random(10);
        } else {
            const double czas = Model->Czas();
            // The whole days are cut off the clock, and a negative difference is carried past
            // midnight: at 23:30 a return at 0:15 gives 45 minutes. A time already past today
            // therefore means tomorrow.
            double d = powrot - (czas - std::floor(czas));
            while (d < 0.0) d += 1.0;
            d *= 1440.0;
            // The train starts back 40 to 59 minutes before the return time, but stands at least 5
            // to 9 minutes. With 120 minutes left and f = 50 it stands 70; with 45 left the
            // difference is negative and g applies.
            const int32_t f = 40 + Random(20);
            const int32_t g = 5 + Random(5);
            minuty = d - f;
            if (g > minuty) minuty = g;
        }
        Model->DodajPostojPoc(n, Rec.DoKilometra, static_cast<float>(StrToFloatAny(Rec.Kilometr, 0.0)),
                              static_cast<float>(minuty), false);
    }

    // Comes after the extra calls, so the event is raised when the train already has its whole
    // order.
    FArchiwizuj(Rec, nr, kto, NrRozS, NrDrukuS, FArchRozS, "R-305", OnWyslanoRozS);
    return true;
}

bool TMRoz::WyslijRozN(int32_t n, TMRRozN Rec, TSRK* Model, bool ZTekstem, std::string& Tekst)
{
    Tekst = ZTekstem ? TekstRozN(Rec) : "";
    const std::string odczyt = DoOdczytu(Tekst);
    if (Model == nullptr || n < 0) return false;
    bool ostroznie = false;
    const TOUArrayOfString linie = LinieOgraniczen(Rec, ostroznie);
    // The fields tested here but not passed to RozkazNPoc, such as ZmkOd, R2KTor and NaPost, still
    // justify a delivery on their own. A new content field of the record must be added here, or an
    // order holding only that field would be refused.
    const bool cosDoPrzekazania = !Rec.ZmkOd.empty() || !Rec.ZmkDo.empty() || !Rec.ZmkTor.empty() ||
                                  !Rec.R2KTor.empty() || !Rec.Sem.empty() || !Rec.ZToru.empty() || Rec.UnSBL ||
                                  Rec.ZajetyTorStc || !linie.empty() || !Rec.NaPost.empty() || !Rec.Inne.empty() ||
                                  ostroznie;
    if (!cosDoPrzekazania) return false;

    int32_t nr = -1;
    std::string kto;
    Model->RozkazNPoc(n, Rec.Sem, Rec.UnSBL, !Rec.ZToru.empty(), Rec.PoOtrzymaniu != 1, Rec.ZajetyTorStc, linie,
                      odczyt, false, nr, kto);
    if (nr == -1) return false;
    FArchiwizuj(Rec, nr, kto, NrRozN, NrDrukuN, FArchRozN, "R-306", OnWyslanoRozN);
    return true;
}
