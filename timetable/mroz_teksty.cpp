// The written orders' records: fresh records, their saved form, and the
// full text of each order in the words of the rules.

#include <string>

#include "core/utils.h"
#include "timetable/mroz.h"

namespace {

// The part of every text after its rubrics.
std::string Stopka(const TMRRozStopka& r)
{
    // The leading full stop closes the sentence that the heading and the rubrics have built up
    // without one.
    return ". " + r.Stacja + " " + r.Posterunek + ", godzina " + r.Godzina + ", nadał dyżurny ruchu " + r.Dyzurny +
           ".";
}

std::string Naglowek(const std::string& Slowo, const char* Kod, const TMRRozStopka& r)
{
    return "Rozkaz " + Slowo + " „" + Kod + "” nr " + std::to_string(r.Numer) + " dla pociągu nr " + r.Pociag +
           ", data " + r.Data;
}

template <std::size_t N>
void Wiersze(const TMRRozWiersze<N>& r, std::string& t)
{
    // A row that TekstOgraniczenia rejects adds nothing, so blank rows between filled ones leave
    // no gap in t.
    for (std::size_t i = 0; i < N; ++i)
        TMRoz::TekstOgraniczenia(r.OOd[i], r.ODo[i], r.OVm[i], r.OPowod[i], r.Ojo[i], r.Odc[i], t);
}

// A text ending in a colon has just opened a rubric, and the phrase after it takes no comma.
bool KonczySieDwukropkiem(const std::string& t) { return !t.empty() && t.back() == ':'; }

// The words of the rules shared by the S and N texts, in the module's
// naming.
struct TSlowa {
    bool Szczegolny;

    std::string Rodzaj() const { return Szczegolny ? "szczególny" : "pisemny"; }
    std::string Dopelniacz() const { return Szczegolny ? "szczególnego" : "pisemnego"; }

    // " zezwalam po otrzymaniu" and what the permission waits for.
    std::string Zezwalam(uint8_t PoOtrzymaniu) const
    {
        // Only 1 means this order alone; 0 and any other value give the signal „Nakaz jazdy”.
        return std::string(" zezwalam po otrzymaniu") +
               (PoOtrzymaniu == 1 ? " tylko tego rozkazu " + Dopelniacz() : std::string(" sygnału „Nakaz jazdy”"));
    }
    static std::string Przejechac(const std::string& Sem)
    {
        return " przejechać obok wskazującego sygnał „Stój” semafora " + Sem;
    }
    // The run from a track that has no signal for it, after the permission.
    std::string ZToru(const std::string& t, uint8_t PoOtrzymaniu, bool Wjazd, const std::string& Tor) const
    {
        // Here t is the text built so far. After ", rubryka druga:" the phrase starts without a
        // comma; after a passage about a signal it needs one to separate the two permissions.
        std::string w = KonczySieDwukropkiem(t) ? "" : ",";
        w += Zezwalam(PoOtrzymaniu);
        w += Wjazd ? " wjechać z nieposiadającego semafora wjazdowego toru szlakowego nr "
                   : " wyjechać z nieposiadającego semafora wyjazdowego toru nr ";
        return w + Tor;
    }
};

// The cancelled block signals, without a leading comma.
template <class R>
std::string BlokSBL(const R& r)
{
    std::string b;
    // The stretch is named only when both ends are given. Each optional piece brings its own
    // trailing blank, so the fixed clause joins on whichever pieces are left out.
    if (!r.UnSBLOd.empty() && !r.UnSBLDo.empty()) b += "od " + r.UnSBLOd + " do " + r.UnSBLDo + " ";
    if (!r.UnSBLTor.empty()) b += "po torze nr " + r.UnSBLTor + " ";
    b += "ruch pociągów prowadzony jest w odstępie posterunków następczych, wskazania semaforów sbl są nieważne, "
         "zachować ostrożność od ostatniego semafora ze wskaźnikiem „W18”";
    // The report on the last train needs all three values; with one of them empty the whole clause
    // is dropped.
    if (!r.UnSBLPoc.empty() && !r.UnSBLPrzybyl.empty() && !r.UnSBLo.empty())
        b += ", szlak wolny, ostatni pociąg nr " + r.UnSBLPoc + " przybył do " + r.UnSBLPrzybyl + " o godzinie " +
             r.UnSBLo;
    return b;
}

// Appends the gathered text u under its rubric, without u's leading comma.
void DopiszRubryke(std::string& t, const std::string& Rubryka, const std::string& u)
{
    // The parts gathered in u each start with ", ", so cutting one character leaves the blank that
    // follows the rubric's colon. An empty u leaves the rubric out altogether.
    if (!u.empty()) t += Rubryka + u.substr(1);
}

}  // namespace

// Appends one restriction row to T, or leaves T alone if the row is incomplete. Od and Do are
// taken by value because a missing end is filled from the other one. With Od "12", Do empty and Vm
// "40", the row added after a colon is " kilometr 12 prędkość najwyżej 40"; with Do "15" it begins
// " od kilometra 12 do kilometra 15".
void TMRoz::TekstOgraniczenia(std::string Od, std::string Do, const std::string& Vm, const std::string& Powod,
                              bool Jo, bool Dc, std::string& T)
{
    if (Do.empty())
        Do = Od;
    else if (Od.empty())
        Od = Do;
    // A row needs numeric kilometres and something to order: a speed, or driving cautiously. A
    // reason or the head-of-train mark alone is not enough.
    if (!IsFloat(Od) || !IsFloat(Do) || (!Jo && Vm.empty())) return;
    // An empty T still gets a comma, since DopiszRubryke later cuts the first character of the
    // text it is given.
    if (T.empty())
        T = ",";
    else if (!KonczySieDwukropkiem(T))
        T += ",";
    // The ends are compared as texts, so two spellings of one number are written as a stretch.
    if (Od != Do)
        T += " od kilometra " + Od + " do kilometra " + Do;
    else
        T += " kilometr " + Od;
    if (!Vm.empty()) T += " prędkość najwyżej " + Vm;
    // The comma separates this from the speed; without a speed the words follow the kilometre
    // directly.
    if (Jo) T += std::string(Vm.empty() ? "" : ",") + " jechać ostrożnie";
    // The check above guarantees that a speed or the caution already stands before this comma.
    if (Dc) T += ", dotyczy czoła pociągu";
    if (!Powod.empty()) T += ", z powodu " + Powod;
}

std::string TMRoz::TekstRozO(const TMRRozO& r) const
{
    const TSlowa s{Szczegolny};
    std::string t = Naglowek(s.Rodzaj(), "O", r);
    // The heading is put into w before the rows so that the first row sees the colon and takes no
    // comma. If w still equals the heading afterwards, no row was complete and the rubric is
    // dropped.
    const std::string pierwsza = ", rubryka pierwsza:";
    std::string w = pierwsza;
    Wiersze(r, w);
    if (w != pierwsza) t += w;
    if (r.ZajetyTorStc) {
        t += ", rubryka druga: wjazd na tor częściowo zajęty z prędkością do 20 km/h, zachować ostrożność";
        if (!r.Inne.empty()) t += ", " + r.Inne;
    } else if (!r.Inne.empty()) {
        // The second rubric is shared: the remarks follow the occupied-track clause when there is
        // one and otherwise open the rubric themselves.
        t += ", rubryka druga: " + r.Inne;
    }
    return t + Stopka(r);
}

// Builds the text in two strings. Finished rubrics go straight into t, while u gathers the clauses
// of the last rubric, each with a leading comma, until DopiszRubryke adds them under one heading.
// That way the last rubric appears only if at least one clause was produced.
std::string TMRoz::TekstRozS(const TMRRozS& r) const
{
    const TSlowa s{Szczegolny};
    std::string t = Naglowek(s.Rodzaj(), "S", r);
    if (!r.Sem.empty() || !r.ZToru.empty()) {
        // An entry and an exit have separate rubrics, so only one of the two is written for an
        // order.
        t += r.Wjazd ? ", rubryka druga:" : ", rubryka pierwsza:";
        if (!r.Sem.empty()) t += s.Zezwalam(r.PoOtrzymaniu) + TSlowa::Przejechac(r.Sem);
        if (!r.ZToru.empty()) t += s.ZToru(t, r.PoOtrzymaniu, r.Wjazd, r.ZToru);
    }

    std::string u;
    if (r.UnSBL) {
        // In the special naming the block signals join the last rubric, the third. In the written
        // naming they have the third to themselves, which moves the last rubric to the fourth.
        if (Szczegolny)
            u += ", " + BlokSBL(r);
        else
            t += ", rubryka trzecia: " + BlokSBL(r);
    }
    if (r.ManewrZaW5) {
        u += WskW5 ? ", zezwalam na jazdę manewrową za wskaźnik W5" : ", zezwalam na jazdę manewrową na szlak";
        if (!r.KilometrW5.empty()) u += " do kilometra " + r.KilometrW5;
    }
    const char* tor = nullptr;
    if (r.Wjazd) {
        if (r.TorZamkniety && r.TorZajety)
            tor = ", wjazd odbędzie się na tor zamknięty i częściowo zajęty z prędkością do 20 km/h, zachować "
                  "ostrożność";
        else if (r.TorZamkniety)
            tor = ", wjazd odbędzie się na tor zamknięty";
        else if (r.TorZajety)
            tor = ", wjazd odbędzie się na tor częściowo zajęty z prędkością do 20 km/h, zachować ostrożność";
    } else {
        if (r.TorZamkniety && r.TorZajety)
            tor = ", wyjazd odbędzie się na tor zamknięty i zajęty z prędkością do 30 km/h, zachować ostrożność";
        else if (r.TorZamkniety)
            tor = ", wyjazd odbędzie się na tor zamknięty";
        else if (r.TorZajety)
            tor = ", wyjazd odbędzie się na tor zajęty z prędkością do 30 km/h, zachować ostrożność";
    }
    // With neither check box set there is no sentence about the track.
    if (tor != nullptr) u += tor;
    const std::string powrot = r.PowrotDoGodz.empty() ? "" : ", powrót najpóźniej do " + r.PowrotDoGodz;
    if (r.DoKilometra) {
        // With a closed track this continues the sentence about that track, otherwise it starts
        // its own. A closed track, kilometre 12 and return by 14:30 give ", do kilometra 12 i z
        // powrotem, powrót najpóźniej do 14:30". DoKilometra takes precedence over PostojNaSzl
        // when both are set.
        u += (r.TorZamkniety ? ", do kilometra " : ", jazda odbędzie się do kilometra ") + r.Kilometr +
             " i z powrotem" + powrot;
    } else if (r.PostojNaSzl) {
        u += ", postój w kilometrze " + r.Kilometr + powrot;
    }
    if (!r.Inne.empty()) u += ", " + r.Inne;
    // The rows come after the remarks and put their own commas, also when u is still empty.
    Wiersze(r, u);
    DopiszRubryke(t, Szczegolny ? ", rubryka trzecia:" : ", rubryka czwarta:", u);
    return t + Stopka(r);
}

std::string TMRoz::TekstRozN(const TMRRozN& r) const
{
    const TSlowa s{Szczegolny};
    std::string t = Naglowek(s.Rodzaj(), "N", r);
    // One filled field is enough to write the whole sentence; the fields left blank then appear as
    // empty places in it.
    if (!r.ZmkOd.empty() || !r.ZmkDo.empty() || !r.ZmkTor.empty() || !r.R2KTor.empty()) {
        t += ", rubryka pierwsza: od " + r.ZmkOd + " do " + r.ZmkDo + " tor nr " + r.ZmkTor +
             " jest zamknięty, ruch jednotorowy dwukierunkowy wprowadzono po torze nr " + r.R2KTor;
    }
    const bool semLubTor = !r.Sem.empty() || !r.ZToru.empty();
    // The signal and the track without a signal serve both directions: KierWjazdWybrany sends them
    // to the second rubric for an exit or to the fifth for an entry.
    if (!r.KierWjazdWybrany && semLubTor) {
        t += ", rubryka druga:";
        if (!r.Sem.empty()) t += s.Zezwalam(r.PoOtrzymaniu) + TSlowa::Przejechac(r.Sem);
        if (!r.ZToru.empty()) t += s.ZToru(t, r.PoOtrzymaniu, false, r.ZToru);
        // The phrase from ZToru already contains "wyjechać", so the verb is added only when the
        // permission concerns a signal alone. Signal A, direction B and track 2 end with "semafora
        // A i wyjechać w kierunku B na tor szlakowy nr 2".
        if (r.ZToru.empty() && (!r.KierWyjazd.empty() || !r.TorSzl.empty())) t += " i wyjechać";
        if (!r.KierWyjazd.empty()) t += " w kierunku " + r.KierWyjazd;
        if (!r.TorSzl.empty()) t += " na tor szlakowy nr " + r.TorSzl;
    }
    if (!r.NaPost.empty()) {
        t += ", rubryka czwarta: wjazd";
        if (!r.ZToruSzl.empty()) t += " z toru szlakowego nr " + r.ZToruSzl;
        t += " na";
        if (r.NaPostRodzaj == 0) t += " stację";
        if (r.NaPostRodzaj == 1) t += " posterunek odgałęźny";
        t += " " + r.NaPost + " odbędzie się po otrzymaniu";
        // The order of both tables must match the items that TFormRozN::Przygotuj puts in
        // cbPoOtrzymaniuSzl, because the record stores only the position. Position 2 is the
        // separate device on the left in the special naming but the order „N” in the written one.
        static const char* const szczegolny[] = {
            " sygnału zastępczego „Sz” na tarczy zaporowej ustawionej z lewej strony toru",
            " sygnału zastępczego „Sz” na tarczy zaporowej ustawionej z prawej strony toru",
            " sygnału zastępczego „Sz” na osobnym urządzeniu ustawionym z lewej strony toru",
            " sygnału zastępczego „Sz” na osobnym urządzeniu ustawionym z prawej strony toru",
            " rozkazu szczególnego „N”",
            " telefonicznego polecenia dyżurnego ruchu",
        };
        static const char* const pisemny[] = {
            " sygnału zastępczego „Sz” na osobnym urządzeniu ustawionym z lewej strony toru",
            " sygnału zastępczego „Sz” na osobnym urządzeniu ustawionym z prawej strony toru",
            " rozkazu pisemnego „N”",
        };
        const std::size_t k = r.PoOtrzymaniuSzl;
        // A position beyond the table of the current naming adds no words.
        if (Szczegolny && k < std::size(szczegolny)) t += szczegolny[k];
        if (!Szczegolny && k < std::size(pisemny)) t += pisemny[k];
    }
    if (r.KierWjazdWybrany && semLubTor) {
        t += ", rubryka piąta:";
        if (!r.Sem.empty()) {
            t += s.Zezwalam(r.PoOtrzymaniu);
            // The origin goes before the signal here: direction B and track 2 give " wjechać z
            // kierunku B z toru szlakowego nr 2 i", and the passage of the signal follows. With
            // neither known, the permission leads directly to the signal.
            if (!r.KierWjazd.empty() || !r.TorSzl.empty()) {
                std::string skad = r.KierWjazd.empty() ? "" : "z kierunku " + r.KierWjazd;
                if (!r.TorSzl.empty()) {
                    if (!skad.empty()) skad += " ";
                    skad += "z toru szlakowego nr " + r.TorSzl;
                }
                t += " wjechać " + skad + " i";
            }
            t += TSlowa::Przejechac(r.Sem);
        }
        if (!r.ZToru.empty()) {
            // ZToru names the track itself, so only the direction is added after it.
            t += s.ZToru(t, r.PoOtrzymaniu, true, r.ZToru);
            if (!r.KierWjazd.empty()) t += " z kierunku " + r.KierWjazd;
        }
    }
    // As in order S, clauses with leading commas are gathered first, so the sixth rubric is
    // written only when it has content.
    std::string u;
    if (r.ZajetyTorStc) u += ", wjazd odbędzie się na tor częściowo zajęty z prędkością do 20 km/h, zachować ostrożność";
    if (r.UnSBL) u += ", " + BlokSBL(r);
    if (!r.Inne.empty()) u += ", " + r.Inne;
    Wiersze(r, u);
    DopiszRubryke(t, ", rubryka szósta:", u);
    return t + Stopka(r);
}

// ---- Fresh records and their saved form ----

TMRRozStopka TMRoz::FNowaStopka() const
{
    // Only the module's own data is filled in. The numbers stay 0, NrListy stays -1, and the
    // train, hour and date stay empty for the caller to supply.
    TMRRozStopka s;
    s.Dyzurny = NazwiskoDR;
    s.Stacja = Stacja;
    s.Posterunek = Posterunek;
    return s;
}

TMRRozO TMRoz::NowyRozO() const
{
    TMRRozO r;
    // The cast assigns just the footer part of the record; the rows and the fields of the kind
    // keep their defaults.
    static_cast<TMRRozStopka&>(r) = FNowaStopka();
    return r;
}

TMRRozS TMRoz::NowyRozS() const
{
    TMRRozS r;
    static_cast<TMRRozStopka&>(r) = FNowaStopka();
    return r;
}

TMRRozN TMRoz::NowyRozN() const
{
    TMRRozN r;
    static_cast<TMRRozStopka&>(r) = FNowaStopka();
    return r;
}

void TMRoz::ZapiszRozO(const TMRRozO& Rec, TStream& Strumien)
{
    // PolaRozO takes a non-const reference, since the same routine also reads, so a const record
    // has to be copied first.
    TMRRozO r = Rec;
    TZapisPol z(Strumien);
    PolaRozO(z, r);
}

void TMRoz::ZapiszRozS(const TMRRozS& Rec, TStream& Strumien)
{
    TMRRozS r = Rec;
    TZapisPol z(Strumien);
    PolaRozS(z, r);
}

void TMRoz::ZapiszRozN(const TMRRozN& Rec, TStream& Strumien)
{
    TMRRozN r = Rec;
    TZapisPol z(Strumien);
    PolaRozN(z, r);
}

// Fills Rec in place, field by field, without the intermediate copy that OdczytStanu uses. The
// stream holds no mark of the order's kind, so the caller must know it and choose the reader that
// matches the writer.
void TMRoz::CzytajRozO(TStream& Strumien, TMRRozO& Rec)
{
    TOdczytPol o(Strumien);
    PolaRozO(o, Rec);
}

void TMRoz::CzytajRozS(TStream& Strumien, TMRRozS& Rec)
{
    TOdczytPol o(Strumien);
    PolaRozS(o, Rec);
}

void TMRoz::CzytajRozN(TStream& Strumien, TMRRozN& Rec)
{
    TOdczytPol o(Strumien);
    PolaRozN(o, Rec);
}
