// The conversation model's radio half: binding the radio sets, the radio
// log with its speech indicators and sound, the dispatcher's radio items
// with their train commands and written orders, the drivers' reports, the
// coverage points from which drivers call, and trimming and saving the logs.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/messages.h"
#include "core/resources.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"
#include "telephony/mltr.h"
#include "telephony/rtel.h"
#include "timetable/mroz.h"

namespace {

// A line of the radio log restarts the 5-minute silence that closes a block.
constexpr int32_t kCiszaRT = 300000;
// A train the dispatcher addressed calls from no coverage point for 10 min.
constexpr int32_t kCzasAdresata = 600000;
// The second press of an order item within 5 minutes opens the form.
constexpr int32_t kCzasRozkazu = 300000;
// TColor holds red in its low byte, so 255 is full red with no green or blue.
constexpr TColor kCzerwony = 255;
// This text is both what the log shows and the marker DodajLinieRT compares against to tell an
// alarm from speech, so RadioAlarm must pass exactly this constant.
constexpr const char* kAlarm = "ALARM";

}  // namespace

// The callbacks live in one static object created at first use, so whoever fills them in and the
// code that asks the questions share the same set. A callback may be unset, hence the test before
// each call here.
TPytaniaLTR& LTRPytania() {
    static TPytaniaLTR p;
    return p;
}

// Makes a single draw and returns the text at that index. The clamp keeps the index inside the
// list whatever Los returns. The list must hold at least one text, since an empty one has no valid
// index.
std::string TMLTR::Wybor(std::initializer_list<const char*> Teksty) const {
    const auto n = static_cast<int32_t>(Teksty.size());
    const int32_t k = std::clamp(Los(n), 0, n - 1);
    return *(Teksty.begin() + k);
}

// A window that does not exist counts as hidden, so DodajLinieRT then falls back to a message box.
bool TMLTR::OknoWidoczne() const {
    const TFormLTRWidok* o = FOkno->Okno();
    return o != nullptr && o->Widoczne();
}

// Orders are "szczególny" and the wrong-direction track "niewłaściwym" for
// a date up to 2006.
bool TMLTR::StaryRok() const {
    // FData of -1 means that no date is set, and the newer wording is used. RozkazRT treats the
    // same value as a signal to take the current date.
    if (FData == -1) return false;
    int32_t rok = 0;
    int32_t miesiac = 0;
    int32_t dzien = 0;
    DecodeDate(FData, rok, miesiac, dzien);
    return rok <= 2006;
}

// ---- Binding ----

void TMLTR::PodlaczRadio(TRTEL* rtel, TMRoz* mroz, const std::string& Folder) {
    // The binding happens once: a second call, or one made before FSRK is set, changes nothing.
    // Everything below can therefore use the three pointers unchecked.
    if (FRTEL != nullptr || rtel == nullptr || mroz == nullptr || FSRK == nullptr) return;
    FRTEL = rtel;
    FMRoz = mroz;
    // The lambda keeps the raw rtel pointer, so the radio object has to outlive the window's use
    // of this callback. The large view scales the radio by 1.5.
    FOkno->PowiazRadio([rtel](bool Duza) { rtel->UstawSkale(Duza ? 1.5f : 1.0f); }, rtel);
    TSRK& s = *FSRK;
    // These assignments replace the handlers that were set before. Each one captures this, so the
    // object must stay alive at the same address for as long as the TSRK object can raise events.
    s.OnZglosRadio = [this](TSRK*, int32_t n) { sSRKZglosRadio(n); };
    s.OnPotwRadio = [this](TSRK*, int32_t n) { sSRKPotwRadio(n); };
    s.OnGotow = [this](TSRK*, int32_t n) { sSRKGotow(n); };
    s.OnDefekt = [this](TSRK*, int32_t n, bool sprawny) { sSRKDefekt(n, sprawny); };
    s.OnWygasl = [this](TSRK*, int32_t n, const std::string& sem) { sSRKWygasl(n, sem); };
    s.OnCiemny = [this](TSRK*, int32_t n, const std::string& sem) { sSRKCiemny(n, sem); };
    s.OnMoznaDyktowac = [this](TSRK*, int32_t n) { sSRKMoznaDyktowac(n); };
    s.OnMoznaPodawacSz = [this](TSRK*, int32_t n) { sSRKMoznaPodawacSz(n); };
    s.OnPowtorzRadio = [this](TSRK*, int32_t n, const std::string& t) { sSRKPowtorzRadio(n, t); };
    s.OnZglosWykol = [this](TSRK*, int32_t n) { sSRKZglosWykol(n); };
    s.OnZglosRadioStop = [this](TSRK*, int32_t n) { sSRKZglosRadioStop(n); };
    s.OnZglosPloz = [this](TSRK*, int32_t n) { sSRKZglosPloz(n); };
    s.OnKoniecSieci = [this](TSRK*, int32_t n) { sSRKKoniecSieci(n); };
    // The sound of a received line: the selective call of a KOLIBER, the
    // squelch crackle of a RADMOR.
    const int32_t model = rtel->ModelRadio(0);
    // Both sounds are registered under the one name "rtel", which lets DodajLinieRT play the right
    // one without knowing the model. For any other model nothing is loaded here.
    if (model == kRTKoliber) {
        LoadResourceSound(Folder, "rtel.ors", "ccir.wav", false, 0, false, "rtel");
    } else if (model == kRTRadmorA || model == kRTRadmorB) {
        LoadResourceSound(Folder, "rtel.ors", "trzask.wav", false, 0, false, "rtel");
    }
}

// ---- The radio log ----

void TMLTR::DodajLinieRT(const std::string& kto, const std::string& tresc, bool powiadom) {
    // Adds one line to the radio log and does what goes with it: slows the pace, shows a message,
    // marks the channel busy and plays the sound. An empty kto together with kAlarm gives the red
    // alarm line; an empty kto with other text adds no line to the log, though the remaining steps
    // still run.
    FOdliczRTSeparator = kCiszaRT;
    TFormLTR& o = *FOkno;
    if (!kto.empty()) {
        o.DodajLinieKolor(true, "[" + Godzina() + "] " + kto + ":", 0, " " + tresc);
    } else if (tresc == kAlarm) {
        o.DodajLinieKolor(true, "[" + Godzina() + "]", kCzerwony, std::string(" ") + kAlarm);
    }
    // Callers set powiadom for messages the dispatcher has to notice. The pace is slowed before
    // the message is queued, and the message appears only when the log window is not there to show
    // the line.
    if (powiadom) {
        if (OnZwolnTempo) OnZwolnTempo(this);
        if (!OknoWidoczne()) QueueMsgBox("Radiotelefon", kto + ": " + tresc, MB_ICONINFORMATION);
    }
    // The speaker counts as a driver whenever the name differs from the dispatcher's own. An alarm
    // has an empty name and so passes as a driver too, which is why the two conditions below also
    // exclude kAlarm.
    const bool kierowca = kto != FNazwaWlasna;
    if (tresc != kAlarm && FRTEL != nullptr) {
        // About 60 ms of speech per byte.
        const auto ms = static_cast<int32_t>(tresc.size()) * 60;
        // A driver's line makes set 0's current channel receive, while the dispatcher's own line
        // makes set 0 transmit. A 20-byte line lasts 20 * 60 = 1200 ms. Bytes are counted, not
        // letters, so a Polish letter stored in two bytes counts twice.
        if (kierowca) {
            FRTEL->UstawOdbiorKanalu(FRTEL->KanalRadio(0), ms);
        } else {
            FRTEL->UstawNadawanie(0, ms);
        }
    }
    if (UDzwRadio && tresc != kAlarm && kierowca) PlaySoundByName("rtel", true, nullptr);
}

// Logs a driver's message and, with ustawNumer, puts the caller into the number field, so that the
// next radio item in sPrzyciskRT goes to that train. The field is left alone while it has the
// focus, so a number being typed is not overwritten.
void TMLTR::WypowiedzRT(const std::string& kto, const std::string& tresc, bool ustawNumer) {
    DodajLinieRT(kto, tresc, true);
    TPoleKombi& p = FOkno->cbRTNumer;
    if (ustawNumer && !p.Fokus && p.Tekst != kto) {
        p.Tekst = kto;
        FOkno->Zmieniono();
    }
}

// The empty speaker selects the red line. No message, pace change, sound or channel time follows,
// but the silence countdown restarts as for any other line.
void TMLTR::RadioAlarm() { DodajLinieRT("", kAlarm, false); }

// Stores the name NazwaPoc gives, not the text as typed, because ZglosZasiegRT looks up the name
// that sSRKPunktZbl took from the same function. A number that matches no active train is ignored.
void TMLTR::OznaczAdresataRT(const std::string& numer) {
    if (FSRK == nullptr) return;
    const int32_t n = FSRK->NrPocAktywnego(numer, false);
    if (n >= 0) FRTOstatniePoc.StartStr(FSRK->NazwaPoc(n), kCzasAdresata);
}

// ---- The dispatcher's radio items ----

void TMLTR::sPrzyciskRT(int32_t BTag) {
    // The items act on whatever stands in the number field, typed by hand or filled in by
    // WypowiedzRT. An empty field, or a radio part that is not bound yet, makes every item do
    // nothing.
    const std::string T = Przytnij(FOkno->cbRTNumer.Tekst);
    if (T.empty() || FRTEL == nullptr || FSRK == nullptr || FMRoz == nullptr) return;
    TSRK& s = *FSRK;
    const int32_t n = s.NrPocAktywnego(T, true);
    const auto mow = [this](const std::string& Tekst) { DodajLinieRT(FNazwaWlasna, Tekst, false); };
    switch (BTag) {
        case 102:
            // The plain acknowledgement names no train, so it marks no addressee and the coverage
            // points stay free to call.
            mow("Przyjąłem.");
            break;
        case 103:
            OznaczAdresataRT(T);
            s.OpoznijPoc1(T);
            mow(T + " do " + FNazwaPostD + ".");
            break;
        case 104:
            OznaczAdresataRT(T);
            mow(T + " słychać dobrze.");
            break;
        case 105:
        case 106:
            OznaczAdresataRT(T);
            s.OpoznijPoc3(T);
            mow(T + (BTag == 105 ? " na razie bez wjazdu." : " wjazd podany."));
            break;
        case 107: {
            const std::string W = StaryRok() ? "niewłaściwym" : "lewym";
            // R starts as the cancel marker, so a missing dialog counts as cancelled. An empty
            // answer is valid and differs from cancelling: it gives "jazda torem lewym." without a
            // destination. The check comes before the train is marked or delayed, so cancelling
            // leaves no trace.
            std::string R = "{anuluj}";
            if (LTRPytania().Tekst) LTRPytania().Tekst("Jazda torem " + W, "do:", "", R, "{anuluj}");
            if (R == "{anuluj}") break;
            OznaczAdresataRT(T);
            s.OpoznijPoc3(T);
            mow(T + " jazda torem " + W + (R.empty() ? "." : " do " + R + "."));
            break;
        }
        case 108: {
            std::string K;
            std::string Z;
            if (!LTRPytania().DwaTeksty || !LTRPytania().DwaTeksty("Jazda na Sz", "na tor:", "z powodu:", K, Z))
                break;
            OznaczAdresataRT(T);
            s.OpoznijPoc2(T);
            std::string t = T + " jazda odbędzie się na sygnał zastępczy";
            // The word "numer" is added only for a track that reads as a non-zero number: "2"
            // gives "na tor numer 2", while a descriptive name follows "na tor" directly.
            if (!K.empty()) t += std::string(" na tor") + (StrToIntDef(K, 0) != 0 ? " numer" : "") + " " + K;
            t += Z.empty() ? "." : " z powodu " + Z + ".";
            mow(t);
            break;
        }
        case 109: {
            OznaczAdresataRT(T);
            double x = 0.0;
            double y = 0.0;
            // The train's position decides whether it lies inside the "obszstc" area, and RuszPoc
            // is given the result as its last argument.
            s.PolozeniePoc(x, y, n, 2);
            const bool wStacji = s.PunktWObszarze("obszstc", static_cast<float>(x), static_cast<float>(y));
            s.RuszPoc(n, true, 40.0f, wStacji);
            mow(T + " można jechać.");
            break;
        }
        case 110:
        case 111:
        case 112:
            OznaczAdresataRT(T);
            RozkazRT(BTag, T, n);
            break;
        case 113: {
            std::string S;
            if (LTRPytania().Tekst) LTRPytania().Tekst("Manewr za S1/Ms1", "nazwa sygnalizatora:", "", S, "");
            // An empty signal name covers both a cancelled and a missing dialog. Leaving here
            // keeps the train unmarked and the log unchanged.
            if (S.empty()) break;
            OznaczAdresataRT(T);
            s.ManewrZaS1(n, S, true);
            mow(T + " zezwalam na manewr za sygnał zabraniający na sygnalizatorze " + S + ".");
            break;
        }
        case 114:
            OznaczAdresataRT(T);
            s.ManewrZaW5(n, "", true);
            mow(T + " zezwalam na manewr " + (FManZaW5 ? "za wskaźnik W5" : "na szlak") + ".");
            break;
        case 115:
            OznaczAdresataRT(T);
            s.ManewrDoMnie(n, true, FPozX, FPozY);
            mow(T + " jazda do mnie.");
            break;
        case 116:
            OznaczAdresataRT(T);
            s.ManewrOdeMnie(n, true, FPozX, FPozY);
            mow(T + " jazda ode mnie.");
            break;
        case 117:
            OznaczAdresataRT(T);
            s.ZatrzymajPoc(n, true);
            mow(T + " stój.");
            break;
        case 118:
            OznaczAdresataRT(T);
            s.OdwolajPoleceniaPoc(n, true);
            mow(T + " odwołuję polecenia.");
            break;
        default:
            break;
    }
}

// Each order takes two presses. The first announces the dictation and starts the five minutes; a
// later one inside that time issues the form. The three kinds have separate lists, so pressing "O"
// and then "S" for one train makes two announcements. The caller must already have checked FSRK
// and FMRoz, which are used here without a test.
void TMLTR::RozkazRT(int32_t BTag, const std::string& T, int32_t n) {
    TOUTimeoutItemList& L = BTag == 110 ? FRTRozkazO : BTag == 111 ? FRTRozkazS : FRTRozkazN;
    const char* rodzaj = BTag == 110 ? "O" : BTag == 111 ? "S" : "N";
    if (!L.ActiveStr(T)) {
        // The time runs from the announcement and is not renewed by later presses. Once it has run
        // out, the next press announces the order again.
        L.StartStr(T, kCzasRozkazu);
        FSRK->UstawDyktPoc(T);
        const std::string K = StaryRok() ? "szczególny" : "pisemny";
        DodajLinieRT(FNazwaWlasna, T + " będziemy dyktować rozkaz " + K + " „" + rodzaj + "”.", false);
        return;
    }
    const std::string D = FormatDatePL("dd.mm.rrrr", FData != -1 ? FData + FCzas : Now());
    const std::string H = Godzina();
    TMRoz& m = *FMRoz;
    std::string tekst;
    bool dostarczony = false;
    if (BTag == 110) {
        TMRRozO r;
        // The && order matters: the form is handed to the train only after it has been issued,
        // because the hand-over reads the r that issuing fills. If either step returns false,
        // nothing is logged.
        dostarczony = m.WystawRozO(T, H, D, FNazwaUz, FNazwaPost, FNazwaWlasna, r) &&
                      m.PrzekazRozOTekst(n, r, FSRK, tekst);
    } else if (BTag == 111) {
        TMRRozS r;
        dostarczony = m.WystawRozS(T, H, D, FNazwaUz, FNazwaPost, FNazwaWlasna, r) &&
                      m.PrzekazRozSTekst(n, r, FSRK, tekst);
    } else {
        TMRRozN r;
        dostarczony = m.WystawRozN(T, H, D, FNazwaUz, FNazwaPost, FNazwaWlasna, r) &&
                      m.PrzekazRozNTekst(n, r, FSRK, tekst);
    }
    if (dostarczony) DodajLinieRT(FNazwaWlasna, tekst, false);
}

// ---- The drivers' reports ----

void TMLTR::sSRKZglosRadio(int32_t n) {
    const std::string T = FSRK->NazwaPoc(n);
    DodajLinieRT(T, Los(2) == 0 ? "Zgłasza się " + T + "." : T + " słucham.", true);
}

void TMLTR::sSRKPotwRadio(int32_t n) { DodajLinieRT(FSRK->NazwaPoc(n), "Przyjąłem.", false); }

// Goes through WypowiedzRT so that this train lands in the number field, where the next press of
// the order item will find it.
void TMLTR::sSRKMoznaDyktowac(int32_t n) {
    const std::string T = FSRK->NazwaPoc(n);
    WypowiedzRT(T, FNazwaPost + " można dyktować rozkaz dla " + T + ".", true);
}

void TMLTR::sSRKMoznaPodawacSz(int32_t n) {
    const std::string T = FSRK->NazwaPoc(n);
    DodajLinieRT(T, FNazwaPost + " można podawać sygnał zastępczy dla " + T + ".", true);
}

void TMLTR::sSRKPowtorzRadio(int32_t n, const std::string& tresc) {
    bool rozkaz = false;
    // The phrase may stand anywhere in the text. Each must match the wording of the order text to
    // the letter, including the Polish quotation marks and the space after "nr", or the driver
    // answers "Przyjąłem, " instead of announcing a read-back.
    for (const char* r : {"rozkaz pisemny „S” nr ", "rozkaz pisemny „N” nr ", "rozkaz pisemny „O” nr "})
        rozkaz = rozkaz || tresc.find(r) != std::string::npos;
    DodajLinieRT(FSRK->NazwaPoc(n), (rozkaz ? "Powtarzam treść rozkazu, " : "Przyjąłem, ") + tresc, true);
}

void TMLTR::sSRKKoniecSieci(int32_t n) {
    const std::string T = FSRK->NazwaPoc(n);
    WypowiedzRT(T, FNazwaPost + " do " + T + ", brak sieci trakcyjnej, nie mogę dalej jechać!", true);
}

void TMLTR::sSRKZglosWykol(int32_t n) {
    const std::string T = FSRK->NazwaPoc(n);
    const std::string P = FNazwaPost + " do " + T;
    // The draw is stored because it is compared twice. Calling Los again in the second comparison
    // would make the three texts unequally likely.
    const int32_t k = Los(3);
    WypowiedzRT(T, k == 0 ? P + ", doszło do wykolejenia!" : k == 1 ? P + ", mamy wykolejenie!" : T + " wykolejony!",
                true);
}

void TMLTR::sSRKZglosRadioStop(int32_t n) {
    const std::string T = FSRK->NazwaPoc(n);
    // The three parts are drawn in order: who stopped, why ("." twice as
    // likely as each reason), and what the driver asks for.
    const std::string A = Los(2) == 0 ? FNazwaPost + " do " + T + ", skład zatrzymany" : T + " zatrzymany";
    const std::string B = Wybor({" sygnałem ALARM!", " przez sygnał ALARM!", " z powodu zadziałania Radiostopu!",
                                 " Radiostopem!", ".", "."});
    const std::string C = Wybor({" Czekam na dyspozycje.", " Proszę o dyspozycje.", ""});
    WypowiedzRT(T, A + B + C, true);
}

void TMLTR::sSRKZglosPloz(int32_t n) {
    const std::string T = FSRK->NazwaPoc(n);
    const std::string A = Los(2) == 0 ? FNazwaPost + " do " + T + ", skład zatrzymany" : T + " zatrzymany";
    const std::string C = Wybor({" Czekam na dyspozycje.", " Proszę o dyspozycje.", ""});
    WypowiedzRT(T, A + " po najechaniu na płóz hamulcowy!" + C, true);
}

void TMLTR::sSRKCiemny(int32_t n, const std::string& sem) {
    const std::string T = FSRK->NazwaPoc(n);
    const std::string P = FNazwaPost + " do " + T;
    std::string t;
    // Position 1 means that the name starts with the prefix. A name with "to" or "sp" further in
    // is still reported as a semafor, and only that message quotes the name.
    if (PosTextPL("to", sem) == 1) {
        t = P + ", tarcza ciemna.";
    } else if (PosTextPL("sp", sem) == 1) {
        t = P + ", powtarzacz ciemny.";
    } else {
        t = P + ", semafor " + sem + " ciemny.";
    }
    DodajLinieRT(T, t, true);
}

// The signal's name is deliberately unnamed and unused: all three texts speak of the signal
// without identifying it.
void TMLTR::sSRKWygasl(int32_t n, const std::string&) {
    const std::string T = FSRK->NazwaPoc(n);
    const std::string P = FNazwaPost + " do " + T;
    WypowiedzRT(T, P + Wybor({", sygnał na semaforze wygasł.", ", sygnał wygasł.", ", semafor wygasł."}), true);
}

void TMLTR::sSRKGotow(int32_t n) {
    const std::string T = FSRK->NazwaPoc(n);
    // The wording depends on whether the train has wagons. With powiadom false the line neither
    // slows the pace nor opens a message.
    DodajLinieRT(T, FSRK->PocMaWagony(n) ? T + " odjazd." : T + " gotów do odjazdu.", false);
}

void TMLTR::sSRKDefekt(int32_t n, bool sprawnypoj) {
    const std::string T = FSRK->NazwaPoc(n);
    const std::string P = FNazwaPost + " do " + T;
    std::string t = Los(2) == 0 ? P + ", mam problemy techniczne" : P + ", mam defekt pojazdu trakcyjnego";
    // The second draw takes place only when the vehicle cannot go on, so one report uses either
    // one or two draws.
    t += sprawnypoj ? "." : Los(2) == 0 ? ", nie mogę dalej jechać." : ", dalej nie pojadę.";
    WypowiedzRT(T, t, true);
}

// ---- Coverage points ----

void TMLTR::DodajZasiegRT(const std::string& sygnal, bool dwa, const std::string& opis, int32_t zasieg, bool proba) {
    if (FSRK == nullptr) return;
    TSRK& s = *FSRK;
    // The handler is added with the first entry only, and this test must stay ahead of the
    // push_back below. It serves the whole list, so adding it again would handle one approach
    // several times.
    if (FRTZasiegi.empty()) {
        s.DodajOnPunktZbl([this](TSRK*, int32_t n, int32_t tn, bool zbl, bool oddal, bool ponow, bool zatrz, float d) {
            sSRKPunktZbl(n, tn, zbl, oddal, ponow, zatrz, d);
        });
    }
    TMLTRZasieg z;
    z.Proba = proba;
    z.DwaZew = dwa;
    z.OpisWjazdu = opis;
    // The name is looked up first among the Sw signals and then among the Ks ones, so at most one
    // of the two numbers is valid. The argument after the signal number, 0 or 1, tells
    // DodajPunktZbl which kind it is. An entry whose signal is not found is still stored, but no
    // point is created for it.
    z.NrSygnSw = s.NrSygnSw(sygnal);
    z.NrSygnKs = z.NrSygnSw == -1 ? s.NrSygnKs(sygnal) : -1;
    if (z.NrSygnSw >= 0) {
        z.NrPunktu = s.DodajPunktZbl("", z.NrSygnSw, 0, zasieg, 0.15f, false, false, true, true, false, false);
    } else if (z.NrSygnKs >= 0) {
        z.NrPunktu = s.DodajPunktZbl("", z.NrSygnKs, 1, zasieg, 0.15f, false, false, true, true, false, false);
    }
    FRTZasiegi.push_back(z);
}

// Tells whether the driver has no reason to ask for entry. An Sw signal counts as open when it
// permits running or shows Sz; a Ks signal when its arm is off 0 degrees or its Inne or Sz flag is
// set. A bad index or an entry without a signal counts as closed.
bool TMLTR::SygnalZasieguOtwarty(int32_t i) const {
    if (FSRK == nullptr || i < 0 || static_cast<std::size_t>(i) >= FRTZasiegi.size()) return false;
    const TMLTRZasieg& z = FRTZasiegi[static_cast<std::size_t>(i)];
    if (z.NrSygnSw >= 0) return FSRK->SygnSwZezwala(z.NrSygnSw) || FSRK->SzWlaczony(z.NrSygnSw);
    if (z.NrSygnKs < 0) return false;
    const TSRKStanSygKsS o = FSRK->ObrazSygnKs(z.NrSygnKs);
    return FSRK->KatRamieniaSygnKs(z.NrSygnKs) != 0.0f || o.Inne || o.Sz;
}

// Chooses how a driver reacts on reaching a coverage point: a radio test, a spoken request, a
// zew-3 tone or silence. Other points' events arrive here too, so entries are matched by point
// number, and events without zbl are dropped.
void TMLTR::sSRKPunktZbl(int32_t n, int32_t tn, bool zbl, bool, bool ponow, bool, float) {
    if (!zbl || FSRK == nullptr) return;
    for (std::size_t k = 0; k < FRTZasiegi.size(); ++k) {
        if (FRTZasiegi[k].NrPunktu != n) continue;
        const auto i = static_cast<int32_t>(k);
        // Must be set before the calls below: ZglosZasiegRT takes the train from the entry, and
        // KrokRadia reuses it later for the delayed request.
        FRTZasiegi[k].Pociag = FSRK->NazwaPoc(tn);
        // A test entry calls whatever the signal shows, but only on the first approach. On a
        // repeated one it behaves like an ordinary entry and stays quiet when the signal is open.
        if (FRTZasiegi[k].Proba && !ponow) {
            ZglosZasiegRT(i, false, true, false);
        } else if (!SygnalZasieguOtwarty(i)) {
            // The two draws are independent. If Los(100) gives 0 to 99 evenly, a first approach
            // ends in speech in about 36% of cases (61% of 59%), in a tone in 39% and in silence
            // in 25%. A repeated approach never uses the tone and speaks in 59%.
            if (ponow || Los(100) < 61) {
                if (Los(100) > 40) ZglosZasiegRT(i, false, false, ponow);
            } else {
                ZglosZasiegRT(i, true, false, false);
                // After about half of the tone calls a spoken request is scheduled, 15 seconds
                // later plus a random part. KrokRadia makes it if the signal is still closed.
                if (Los(100) > 50) FRTZasiegi[k].OdliczPonow = 15000 + Los(10000);
            }
        }
    }
}

void TMLTR::ZglosZasiegRT(int32_t i, bool zew, bool proba, bool ponow) {
    if (i < 0 || static_cast<std::size_t>(i) >= FRTZasiegi.size()) return;
    // A copy, not a reference: T and X below point into it, so they stay valid even if a callback
    // changes FRTZasiegi.
    const TMLTRZasieg z = FRTZasiegi[static_cast<std::size_t>(i)];
    if (FRTOstatniePoc.ActiveStr(z.Pociag)) return;
    // The spoken branches slow the pace again through DodajLinieRT, but the tone branch has no
    // other call, so this one is needed for it.
    if (OnZwolnTempo) OnZwolnTempo(this);
    const std::string& T = z.Pociag;
    const std::string& X = z.OpisWjazdu;
    const std::string& P = FNazwaPost;
    if (proba) {
        std::string t = P + ", " + T +
                        Wybor({" zgłasza się do próby łączności.", ", próba łączności.", " zgłasza się do próby radia.",
                               ", jak mnie słychać?", ", jak słychać?"});
        if (!SygnalZasieguOtwarty(i)) t += Wybor({" Proszę o wjazd.", " Wjazdowy na stój."});
        WypowiedzRT(T, t, true);
    } else if (zew) {
        // One set of countdowns serves all entries, so a new tone call is dropped while another is
        // still running.
        if (FOdliczRTSygnal1 != 0 || FOdliczRTSygnal2 != 0 || FOdliczRTSygnal3 != 0 || FOdliczRTSygnal4 != 0) return;
        FOdliczRTSygnal1 = 100;
        // All four times count from now, so each builds on the one before. With every draw equal
        // to 50 they are 100, 1050, 1600 and 2550 ms: a 950 ms tone, a 550 ms pause and a second
        // 950 ms tone. Without DwaZew the last two stay 0 and one tone sounds.
        FOdliczRTSygnal2 = 1000 + Los(200);
        if (z.DwaZew) {
            FOdliczRTSygnal3 = FOdliczRTSygnal2 + 500 + Los(200);
            FOdliczRTSygnal4 = FOdliczRTSygnal3 + 900 + Los(200);
        }
    } else if (ponow) {
        const std::string dalej[6] = {", co z wjazdem dla " + T + "?", ", co z wjazdem " + X + "?",
                                      ", będzie wjazd dla " + T + "?",  ", będzie wjazd " + X + "?",
                                      ", czy będzie wjazd dla " + T + "?", ", czy będzie wjazd " + X + "?"};
        WypowiedzRT(T, P + dalej[std::clamp(Los(6), 0, 5)], true);
    } else {
        const std::string dalej[17] = {", proszę o wjazd dla " + T + ".",
                                       ", proszę dla " + T + ".",
                                       ", wjazdowy na stój, " + X + ".",
                                       ", wjazdowy na stój, " + T + ".",
                                       ", wjazdowy na stój, " + X + ", " + T + ".",
                                       ", wjazd dla " + T + " proszę.",
                                       ", wjazd dla " + T + ".",
                                       ", wjazd " + X + " proszę, " + T + ".",
                                       ", wjazd " + X + ", " + T + ".",
                                       ", " + X + " proszę, " + T + ".",
                                       ", " + X + ", " + T + ".",
                                       ", wjazd " + X + " proszę.",
                                       ", wjazd " + X + ".",
                                       ", będzie wjazd " + X + ".",
                                       ", " + X + " proszę.",
                                       ", " + X + ".",
                                       ", " + T + "."};
        WypowiedzRT(T, P + dalej[std::clamp(Los(17), 0, 16)], true);
    }
}

// The step's radio part: the coverage entries' repeated requests, then the
// sounding and silencing of a driver's zew-3 call on set 0's channel.
void TMLTR::KrokRadia(int32_t dt) {
    for (std::size_t k = 0; k < FRTZasiegi.size(); ++k) {
        const auto i = static_cast<int32_t>(k);
        // The countdown is used up even if the signal has opened in the meantime, and then no
        // request follows. Passing ponow as false selects the ordinary request texts rather than
        // the impatient ones.
        if (CountdownTick(FRTZasiegi[k].OdliczPonow, dt, 0) && !SygnalZasieguOtwarty(i))
            ZglosZasiegRT(i, false, false, false);
    }
    // Placed after the loop, so the delayed requests do not depend on a radio being bound.
    if (FRTEL == nullptr) return;
    if (FOdliczRTSygnal1 == 0 && FOdliczRTSygnal2 == 0 && FOdliczRTSygnal3 == 0 && FOdliczRTSygnal4 == 0) return;
    // All four countdowns are ticked before any is acted on, so they advance by the same dt. If a
    // long step ends several at once, the on and off calls below still run in their proper order
    // and the channel finishes silent.
    const bool s1 = CountdownTick(FOdliczRTSygnal1, dt, 0);
    const bool s2 = CountdownTick(FOdliczRTSygnal2, dt, 0);
    const bool s3 = CountdownTick(FOdliczRTSygnal3, dt, 0);
    const bool s4 = CountdownTick(FOdliczRTSygnal4, dt, 0);
    const int32_t k = FRTEL->KanalRadio(0);
    if (s1) FRTEL->UstawSygnalKanalu(k, kRTZew3, true);
    if (s2) FRTEL->UstawSygnalKanalu(k, kRTZew3, false);
    if (s3) FRTEL->UstawSygnalKanalu(k, kRTZew3, true);
    if (s4) FRTEL->UstawSygnalKanalu(k, kRTZew3, false);
}

// ---- Trimming and saving ----

void TMLTR::ObetnijLogRT(int32_t n) {
    TFormLTR& o = *FOkno;
    if (n <= 0) {
        o.UstawLog(true, {});
        return;
    }
    const TLogRozmow& log = o.Log(true);
    if (log.size() < 2) return;
    // The search starts at the last line but one, because an empty last line merely closes the
    // newest block. For A, "", B, "", C, "" and n = 1 it stops at the empty line before C and
    // keeps C and its closing line; n = 2 keeps B as well. The test k-- > 0 ends the unsigned loop
    // without wrapping.
    for (std::size_t k = log.size() - 1; k-- > 0;) {
        if (!log[k].Calosc().empty()) continue;
        if (--n > 0) continue;
        // The kept lines are copied into a new log before UstawLog is entered, since log refers to
        // the window's own data.
        o.UstawLog(true, TLogRozmow(log.begin() + static_cast<std::ptrdiff_t>(k) + 1, log.end()));
        return;
    }
}

void TMLTR::ZapiszRozmowy() {
    if (!LTRPytania().PlikZapisu) return;
    int32_t filtr = 0;
    std::string plik = LTRPytania().PlikZapisu("Plik tekstowy (*.txt)|*.txt|*.*|*.*", filtr);
    if (plik.empty()) return;
    // The extension is completed before the existence check, so the overwrite question concerns
    // the file that will really be written. The comparison is case-sensitive: "a.TXT" becomes
    // "a.TXT.txt". With the second filter the name is kept as given.
    if (filtr == 0 && (plik.size() < 4 || plik.compare(plik.size() - 4, 4, ".txt") != 0)) plik += ".txt";
    std::error_code blad;
    // The error_code overload does not throw. If the check itself fails, exists returns false, no
    // question is asked, and opening the file below decides.
    if (std::filesystem::exists(plik, blad) && !ConfirmBox("Zapis rozmów do pliku...", "Wybrany plik istnieje. Nadpisać?", 33)) return;
    // Binary mode keeps "\n" as a single byte on Windows, and trunc discards the old content once
    // overwriting has been confirmed.
    std::ofstream f(plik, std::ios::binary | std::ios::trunc);
    if (!f) {
        MsgBox("Zapis rozmów do pliku...", "Nie można zapisać pliku " + plik, MB_ICONERROR);
        return;
    }
    const auto linie = [&f](const TLogRozmow& Log) {
        for (const TLiniaLogu& l : Log) f << l.Calosc() << "\n";
    };
    f << "----- Rozmowy telefoniczne -----\n\n";
    linie(FOkno->Log(false));
    f << "\n----- Rozmowy radiotelefoniczne -----\n\n";
    linie(FOkno->Log(true));
}
