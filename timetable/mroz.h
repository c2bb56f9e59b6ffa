#pragma once
// TMRoz: the written orders O, S and N that the dispatcher issues to the
// driver of a train. For each order the module fills in a form for the
// dispatcher, numbers it, hands its content to the train simulation (the
// station model's written-order calls) so that the train obeys it and its
// driver acknowledges it, keeps every delivered order in an archive and
// raises the kind's event. It also builds an order's full text, which the
// dispatcher dictates on the train radio and the driver reads back.
//
// One module per session; it has no step and no timers. The forms are
// shown through PokazFormeO/S/N and the archive window through the view
// that UtworzOknoArch makes (timetable/ui/mroz_okna.h binds both to Qt
// windows); without them nothing is shown and an issued order is never
// confirmed. Random draws go through the program's generator (Random).
// User-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "timetable/mroz_formy.h"
#include "timetable/mroz_rekordy.h"

class TSRK;
class TMRoz;

using TMRozZdarzenie = std::function<void(TMRoz* Sender)>;

// The archive window on screen. It shows the module's archive lines and
// caption, tells the module which line is selected (UstawZaznaczenie) and
// passes its buttons' clicks (ArchiwumClick).
class TMRozOknoArch {
public:
    virtual ~TMRozOknoArch() = default;
    // Show the window (not modal) and bring it to the front.
    virtual void Pokaz() = 0;
    virtual void Ukryj() = 0;
    // The caption, the lines or the selection changed.
    virtual void Zmieniono() = 0;
};

// Tags of the archive window's buttons.
constexpr int32_t kArchPokaz = 0;
constexpr int32_t kArchWyczysc = 1;
constexpr int32_t kArchZamknij = 2;

class TMRoz {
public:
    // Draws the first order numbers (1 to 299) and form serials (small
    // values more likely), O, S and N in that order.
    TMRoz();
    ~TMRoz();
    TMRoz(const TMRoz&) = delete;
    TMRoz& operator=(const TMRoz&) = delete;

    // Raised once per delivered order of the kind.
    TMRozZdarzenie OnWyslanoRozO;
    TMRozZdarzenie OnWyslanoRozS;
    TMRozZdarzenie OnWyslanoRozN;

    // Show a form modally; they return when it closes.
    std::function<void(TFormRozO&)> PokazFormeO;
    std::function<void(TFormRozS&)> PokazFormeS;
    std::function<void(TFormRozN&)> PokazFormeN;
    // Makes the archive window on its first show; it lives as long as the
    // module.
    std::function<std::unique_ptr<TMRozOknoArch>(TMRoz& Modul)> UtworzOknoArch;

    std::string Stacja;      // station name written on every order
    std::string Posterunek;  // post designation written on every order
    std::string NazwiskoDR;  // the dispatcher's name written on every order
    bool WskW5 = false;      // the post has a W5 shunting-limit indicator
    bool Szczegolny = false;  // "szczególny" naming (else "pisemny")
    // The numbers the next order of each kind will bear, and the serials of
    // the next blank forms.
    int32_t NrRozO = 0;
    int32_t NrRozS = 0;
    int32_t NrRozN = 0;
    int32_t NrDrukuO = 0;
    int32_t NrDrukuS = 0;
    int32_t NrDrukuN = 0;

    // ---- Configuration ----

    // Stores the station, the post, the dispatcher and the W5 flag; a
    // naming flag that differs from Szczegolny is stored and retitles the
    // archive window.
    void ArchiwumSzczegolnych(const std::string& Stacja_, const std::string& Posterunek_,
                              const std::string& NazwiskoDR_, bool WskW5_, bool Szczegolny_);
    void UstawNazwiskoDR(const std::string& Nazwisko) { NazwiskoDR = Nazwisko; }

    // ---- Issuing: a fresh record, the form filled in modally ----
    // Rec is replaced whole by a fresh record with the train, the time, the
    // date and the kind's next number and serial; the dispatcher, station
    // and post replace the module's own when they are not empty. Rec then
    // holds what the form holds when it closed, whichever button closed it.
    // True only after "OK". No number changes.

    bool WystawRozO(const std::string& Pociag, const std::string& Godzina, const std::string& Data,
                    const std::string& Dyzurny, const std::string& Stacja_, const std::string& Posterunek_,
                    TMRRozO& Rec);
    bool WystawRozS(const std::string& Pociag, const std::string& Godzina, const std::string& Data,
                    const std::string& Dyzurny, const std::string& Stacja_, const std::string& Posterunek_,
                    TMRRozS& Rec);
    bool WystawRozN(const std::string& Pociag, const std::string& Godzina, const std::string& Data,
                    const std::string& Dyzurny, const std::string& Stacja_, const std::string& Posterunek_,
                    TMRRozN& Rec);

    // ---- Delivering to train n ----
    // True when the train simulation accepted the order: it is then numbered,
    // archived and its event raised. False without a model, for a negative
    // index, for an order with nothing to hand over and for one the train
    // simulation refuses (no such train, not in service, no driver); such an
    // order leaves no trace. The Tekst forms also give the order's full text,
    // which the driver reads back; it is set even when the order is refused.

    bool PrzekazRozO(int32_t n, TMRRozO Rec, TSRK* Model);
    bool PrzekazRozS(int32_t n, TMRRozS Rec, TSRK* Model);
    bool PrzekazRozN(int32_t n, TMRRozN Rec, TSRK* Model);
    bool PrzekazRozOTekst(int32_t n, TMRRozO Rec, TSRK* Model, std::string& Tekst);
    bool PrzekazRozSTekst(int32_t n, TMRRozS Rec, TSRK* Model, std::string& Tekst);
    bool PrzekazRozNTekst(int32_t n, TMRRozN Rec, TSRK* Model, std::string& Tekst);
    bool WyslijRozO(int32_t n, TMRRozO Rec, TSRK* Model, bool ZTekstem, std::string& Tekst);
    bool WyslijRozS(int32_t n, TMRRozS Rec, TSRK* Model, bool ZTekstem, std::string& Tekst);
    bool WyslijRozN(int32_t n, TMRRozN Rec, TSRK* Model, bool ZTekstem, std::string& Tekst);

    // The restriction lines of the rows ("from to Vmax", "-" before Vmax for
    // the head of the train) for the train simulation; Ostroznie is set when
    // a row's "j.o." is ticked, whether or not it yields a line.
    template <std::size_t N>
    static TOUArrayOfString LinieOgraniczen(const TMRRozWiersze<N>& Rec, bool& Ostroznie);
    static void DodajOgraniczenie(const std::string& Od, const std::string& Do, const std::string& Vm, bool Dc,
                                  TOUArrayOfString& Linie);

    // ---- Records and texts ----

    TMRRozO NowyRozO() const;
    TMRRozS NowyRozS() const;
    TMRRozN NowyRozN() const;
    // The order's full text in the words of the rules, in the module's
    // naming.
    std::string TekstRozO(const TMRRozO& Rec) const;
    std::string TekstRozS(const TMRRozS& Rec) const;
    std::string TekstRozN(const TMRRozN& Rec) const;
    // Appends one restriction row's words to T (nothing unless both
    // kilometres are numbers and "j.o." is ticked or Vmax is given).
    static void TekstOgraniczenia(std::string Od, std::string Do, const std::string& Vm, const std::string& Powod,
                                  bool Jo, bool Dc, std::string& T);
    static void ZapiszRozO(const TMRRozO& Rec, TStream& Strumien);
    static void ZapiszRozS(const TMRRozS& Rec, TStream& Strumien);
    static void ZapiszRozN(const TMRRozN& Rec, TStream& Strumien);
    // Raise EReadError when the stream ends early; Rec then holds the
    // fields read so far.
    static void CzytajRozO(TStream& Strumien, TMRRozO& Rec);
    static void CzytajRozS(TStream& Strumien, TMRRozS& Rec);
    static void CzytajRozN(TStream& Strumien, TMRRozN& Rec);

    // ---- Forms ----
    // Record into form: every content field, then the caption (number, and
    // "/" with the driver's number once delivered), the labels and the
    // serial on the strip. Form into record: the content fields only.

    void WypelnijFormRozO(TFormRozO& F, const TMRRozO& Rec) const;
    void WypelnijFormRozS(TFormRozS& F, const TMRRozS& Rec) const;
    void WypelnijFormRozN(TFormRozN& F, const TMRRozN& Rec) const;
    static void CzytajFormRozO(const TFormRozO& F, TMRRozO& Rec);
    static void CzytajFormRozS(const TFormRozS& F, TMRRozS& Rec);
    static void CzytajFormRozN(const TFormRozN& F, TMRRozN& Rec);

    // ---- Archive ----

    const std::vector<TMRRozO>& ArchRozO() const { return FArchRozO; }
    const std::vector<TMRRozS>& ArchRozS() const { return FArchRozS; }
    const std::vector<TMRRozN>& ArchRozN() const { return FArchRozN; }
    // One line per delivered order, all kinds in delivery order; each
    // archived record's NrListy is the index of its line.
    const TOUArrayOfString& lbArch() const { return FlbArch; }
    // The archive line: "R-307/12 dla poc. 34567, 05.03.2024 14:20".
    static std::string LiniaArchiwum(const std::string& Kod, const TMRRozStopka& Rec);

    // The archive window: its caption, whether it is shown, the selected
    // line (-1 none).
    const std::string& OknoArchCaption() const { return FOknoArchCaption; }
    bool OknoArchWidoczne() const { return FOknoArchWidoczne; }
    int32_t lbArchItemIndex() const { return FlbArchIndeks; }
    TMRozOknoArch* OknoArch() const { return FOknoArch.get(); }
    // Selects line i; an index outside the list selects none.
    void UstawZaznaczenie(int32_t i);

    // Shows the archive window (not modal).
    void PokazArchiwum();
    // The window's buttons by tag: "Pokaż" (kArchPokaz) shows the selected
    // line's order read-only, "Wyczyść" (kArchWyczysc) asks and clears,
    // "Zamknij" (kArchZamknij) hides the window. Another tag does nothing.
    void ArchiwumClick(int32_t Tag);
    // An archived order read-only in its form.
    void PokazRozO(const TMRRozO& Rec);
    void PokazRozS(const TMRRozS& Rec);
    void PokazRozN(const TMRRozN& Rec);
    // Empties the three arrays and the list; numbers and serials stay.
    void WyczyscArchiwum();

    // ---- Saved state ----

    // The record "MRoz": configuration, numbers, serials, the archive.
    void ZapisStanu(TStream& Strumien);
    // False at once (reading nothing more) when the record does not begin
    // with "MRoz"; otherwise every item is replaced and the result is
    // whether the closing integer is 0. A stream that ends early raises
    // "TMRoz.OdczytStanu: błąd odczytu stanu" and changes nothing. The
    // window keeps its caption.
    bool OdczytStanu(TStream& Strumien);

private:
    std::vector<TMRRozO> FArchRozO;
    std::vector<TMRRozS> FArchRozS;
    std::vector<TMRRozN> FArchRozN;
    TOUArrayOfString FlbArch;
    int32_t FlbArchIndeks = -1;
    std::string FOknoArchCaption = "Archiwum rozkazów pisemnych";
    bool FOknoArchWidoczne = false;
    std::unique_ptr<TMRozOknoArch> FOknoArch;

    // The kind's number and serial move on after a delivery of a record
    // that bore them; a serial at a multiple of 100 begins a new pad.
    void FPoDoreczeniu(int32_t& NrRoz, int32_t& NrDruku, const TMRRozStopka& Rec);
    // An accepted order: the driver's number and name, its archive line,
    // the counters moved on, the record archived, the kind's event.
    template <class R>
    void FArchiwizuj(R& Rec, int32_t NrMaszynisty, const std::string& Maszynista, int32_t& NrRoz, int32_t& NrDruku,
                     std::vector<R>& Arch, const std::string& Kod, const TMRozZdarzenie& Zdarzenie);
    void FZmieniono();
    TMRRozStopka FNowaStopka() const;
};
