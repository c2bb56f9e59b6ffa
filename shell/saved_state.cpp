// The saved-state file: the header that ties a state to the post and its
// archive version, the simulation date, then one record per module in a
// fixed order. A module takes its place in the order with one line of the
// record list below; the list writes, reads and, for a broken file, puts
// the session back.
//
// A load reads into the live session: before it begins, the session's own
// records are written to memory, and a record that fails (a reader raises
// or refuses, a count beyond the bytes left, an early end) makes the loader
// read that copy back, so a load changes everything or nothing.

#include <algorithm>
#include <type_traits>

#include "core/globals.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/state_fields.h"
#include "core/state_stream.h"
#include "core/utils.h"
#include "shell/main_window.h"

namespace {

// The oldest format date still read; new files carry kWersjaProgramu.
constexpr const char* kNajstarszyFormat = "2020.11.04";
constexpr std::size_t kDlugoscDatyFormatu = 10;

constexpr const char* kOdmowa =
    "Nie można wczytać pliku - niezgodny posterunek lub wersja. W celu wczytania stanu symulacji dla innego "
    "posterunku należy najpierw uruchomić symulację wybierając ten posterunek.";

// One record of the state: whether the session has it, its writer and its
// reader (with the file's format date as a day number, -1: current).
struct TRekordStanu {
    const char* Nazwa;
    bool (*Obecny)(const TOknoGlowne&);
    void (*Zapisz)(TOknoGlowne&, TStream&);
    void (*Czytaj)(TOknoGlowne&, TStream&, int32_t DataFormatu);
};

// A module's reader: with the format date when it takes one; a reader that
// answers false refuses the record.
template <class TModul>
void CzytajModul(TModul& Modul, TStream& Strumien, int32_t DataFormatu) {
    const auto czytaj = [&] {
        if constexpr (requires { Modul.OdczytStanu(Strumien, DataFormatu); }) {
            return Modul.OdczytStanu(Strumien, DataFormatu);
        } else {
            return Modul.OdczytStanu(Strumien);
        }
    };
    if constexpr (std::is_same_v<decltype(czytaj()), bool>) {
        if (!czytaj()) throw EORVAError("zapisany stan nie pasuje do posterunku");
    } else {
        czytaj();
    }
}

// The record of a module the main window holds, present while the module
// exists; Potem runs once the module has read its record.
template <auto Pole, void (*Potem)(TOknoGlowne&) = nullptr>
struct TModulStanu {
    static bool Obecny(const TOknoGlowne& O) { return (O.*Pole) != nullptr; }
    static void Zapisz(TOknoGlowne& O, TStream& S) { (O.*Pole)->ZapisStanu(S); }
    static void Czytaj(TOknoGlowne& O, TStream& S, int32_t DataFormatu) {
        CzytajModul(*(O.*Pole), S, DataFormatu);
        if constexpr (Potem != nullptr) Potem(O);
    }
    static constexpr TRekordStanu Rekord(const char* Nazwa) { return {Nazwa, &Obecny, &Zapisz, &Czytaj}; }
};

// A record written and read outside the network mode only.
template <auto Pole>
struct TModulIndywidualny : TModulStanu<Pole> {
    static bool Obecny(const TOknoGlowne& O) { return !O.TrybSieciowy && (O.*Pole) != nullptr; }
    static constexpr TRekordStanu Rekord(const char* Nazwa) {
        return {Nazwa, &Obecny, &TModulStanu<Pole>::Zapisz, &TModulStanu<Pole>::Czytaj};
    }
};

bool Zawsze(const TOknoGlowne&) { return true; }

// The settings read from a state reach the modules at once.
void ZastosujUstawienia(TOknoGlowne& O) { O.sPUstawZmiana(); }

// The records in their order. A module that this build does not have yet
// keeps its place as a comment.
const TRekordStanu kRekordy[] = {
    TModulStanu<&TOknoGlowne::FSRK>::Rekord("TSRK"),
    // The desk: the table or the route relay desk, or else the EB3, EB300 or
    // C900 workstation, the one that exists.
    TModulStanu<&TOknoGlowne::FMNET>::Rekord("TMNET"),
    TModulStanu<&TOknoGlowne::FMNEG>::Rekord("TMNEG"),
    TModulStanu<&TOknoGlowne::FStanowisko>::Rekord("TStanowisko"),
    TModulStanu<&TOknoGlowne::FLBL>::Rekord("TLBL"),
    TModulStanu<&TOknoGlowne::FLSSP>::Rekord("TLSSP"),
    TModulStanu<&TOknoGlowne::FUZKERP>::Rekord("TUZKERP"),
    TModulStanu<&TOknoGlowne::FUZKERP6>::Rekord("TUZKERP6"),
    TModulStanu<&TOknoGlowne::FUZKRASP>::Rekord("TUZKRASP"),
    TModulStanu<&TOknoGlowne::FPKatA>::Rekord("TPKatA"),
    // The extra trains take the format date as their version.
    TModulStanu<&TOknoGlowne::FLUst>::Rekord("TLUst"),
    TModulStanu<&TOknoGlowne::FUsuwUst>::Rekord("TUsuwUst"),
    TModulStanu<&TOknoGlowne::FUruchPoc>::Rekord("TUruchPoc"),
    TModulStanu<&TOknoGlowne::FPUstaw, &ZastosujUstawienia>::Rekord("TPUstaw"),
    TModulStanu<&TOknoGlowne::FRejStat>::Rekord("TRejStat"),
    TModulStanu<&TOknoGlowne::FPSTeren>::Rekord("TPSTeren"),
    {"TfrmMain", &Zawsze, [](TOknoGlowne& O, TStream& S) { O.ZapiszStanOkna(S); },
     [](TOknoGlowne& O, TStream& S, int32_t) { O.OdczytStanuOkna(S); }},
    // The timetable's run-time state, outside the network mode.
    {"TMRJ", [](const TOknoGlowne& O) { return !O.TrybSieciowy && O.FMRJ != nullptr; },
     [](TOknoGlowne& O, TStream& S) { O.FMRJ->ZapisStanu(S, false); },
     [](TOknoGlowne& O, TStream& S, int32_t) {
         if (!O.FMRJ->OdczytStanu(S, false)) throw EORVAError("zapisany stan nie pasuje do rozkładu jazdy");
     }},
    {"TfrmMain.Flagi", &Zawsze, [](TOknoGlowne& O, TStream& S) { O.ZapiszFlagi(S); },
     [](TOknoGlowne& O, TStream& S, int32_t) { O.OdczytFlag(S); }},
    {"Log", &Zawsze, [](TOknoGlowne&, TStream& S) { LogSaveState(S); },
     [](TOknoGlowne&, TStream& S, int32_t) { LogLoadState(S); }},
    {"TORVASimManager",
     [](const TOknoGlowne& O) { return O.FMenedzerSym != nullptr && O.FMenedzerSym->HasStateModules(); },
     [](TOknoGlowne& O, TStream& S) { O.FMenedzerSym->SaveState(S); },
     [](TOknoGlowne& O, TStream& S, int32_t) { O.FMenedzerSym->LoadState(S, 0); }},
    // Outside the network mode: the conversations, the written orders TMRoz
    // and the neighbour lines TLPost, each when it exists, then the SLK
    // switchboard, or else the KTE switchboard.
    TModulIndywidualny<&TOknoGlowne::FMLTR>::Rekord("TMLTR"),
    TModulIndywidualny<&TOknoGlowne::FMRoz>::Rekord("TMRoz"),
    TModulIndywidualny<&TOknoGlowne::FLPost>::Rekord("TLPost"),
    TModulIndywidualny<&TOknoGlowne::FCentralkaSLK>::Rekord("TCentralkaSLK"),
    {"TKTE", [](const TOknoGlowne& O) { return !O.TrybSieciowy && !O.FCentralkaSLK && O.FCentralkaKTE != nullptr; },
     &TModulStanu<&TOknoGlowne::FCentralkaKTE>::Zapisz, &TModulStanu<&TOknoGlowne::FCentralkaKTE>::Czytaj},
};

// ---- The main window's record ----

// A list with its count; each element of at least MinRozmiar bytes.
template <class TPola, class T, class F>
void Lista(TPola& P, std::vector<T>& Elementy, int64_t MinRozmiar, F Pola) {
    const int32_t n = P.Licznik(Elementy.size(), MinRozmiar);
    if constexpr (TPola::Czyta) Elementy.assign(static_cast<std::size_t>(n), T{});
    for (T& e : Elementy) Pola(P, e);
}

template <class TPola>
void PolaPrzedListami(TPola& P, TOknoGlowne& O) {
    uint8_t zero = 0;
    P.U8(zero);
    P.Tekst(O.FRozklad);
}

// After the timeout lists. The lists without a count keep the lengths the
// session start gave them.
template <class TPola>
void PolaPoListach(TPola& P, TOknoGlowne& O) {
    Lista(P, O.CzekaniePodSem, 8, [](TPola& p, TCzekaniePodSem& c) {
        p.Tekst(c.Nazwa);
        p.I32(c.Licznik);
    });
    Lista(P, O.ZwrAlarm, 4, [](TPola& p, int32_t& v) { p.I32(v); });
    for (TOUArrayOfInteger* t : {&O.ZwrPolozenie, &O.SygnStan, &O.ItStan}) {
        for (int32_t& v : *t) P.I32(v);
    }
    Lista(P, O.OperacjeLad, 12, [](TPola& p, TOperacjaLad& l) {
        p.I32(l.Obszar);
        p.I32(l.Poc);
        p.I32(l.Odliczanie);
    });
    Lista(P, O.PolaczeniaOczekujace, 20, [](TPola& p, TPolaczenieOczekujace& l) {
        p.I32(l.Odliczanie);
        p.I32(l.Strona);
        p.Tekst(l.Nazwa);
        p.Tekst(l.NazwaPartnera);
        p.Tekst(l.NazwaSkladu);
    });
    Lista(P, O.PostojePoc, 29, [](TPola& p, TPostojPoc& s) {
        p.I32(s.Trasa);
        p.I32(s.Punkt);
        p.F64(s.Przyjazd);
        p.F64(s.Odjazd);
        p.B(s.Zatrzymal);
        p.I32(s.OdliczanieRaportu);
    });
    for (TPunktSKP& k : O.PunktySKP) {
        P.Tekst(k.Numer);
        P.F64(k.X);
        P.F64(k.Y);
        P.I32(k.Odliczanie);
    }
    for (uint8_t& u : O.UrgPrzej) P.U8(u);
    for (int32_t& c : O.CzasZamknieciaPrzej) P.I32(c);
}

}  // namespace

void TOknoGlowne::ZapiszStanOkna(TStream& Strumien) {
    TZapisPol pola(Strumien);
    PolaPrzedListami(pola, *this);
    for (const TOUTimeoutItemList* l : {&ListaObsluzonych, &ListaPodSemaforem, &ListaRuchuWStacji, &ListaPolaczen})
        l->SaveState(Strumien);
    PolaPoListach(pola, *this);
}

void TOknoGlowne::OdczytStanuOkna(TStream& Strumien) {
    TOdczytPol pola(Strumien);
    PolaPrzedListami(pola, *this);
    for (TOUTimeoutItemList* l : {&ListaObsluzonych, &ListaPodSemaforem, &ListaRuchuWStacji, &ListaPolaczen})
        l->LoadState(Strumien);
    PolaPoListach(pola, *this);
}

void TOknoGlowne::ZapiszFlagi(TStream& Strumien) {
    for (const bool f : {NadzorPociagow, AutoOknoSWDR, AutoOknoWRJ}) StreamWriteBool(Strumien, f);
}

void TOknoGlowne::OdczytFlag(TStream& Strumien) {
    bool flagi[3] = {};
    for (bool& f : flagi) StreamReadBool(Strumien, f);
    NadzorPociagow = flagi[0];
    AutoOknoSWDR = flagi[1];
    AutoOknoWRJ = flagi[2];
}

void TOknoGlowne::ZapiszRekordyStanu(TStream& Strumien) {
    for (const TRekordStanu& r : kRekordy) {
        if (r.Obecny(*this)) r.Zapisz(*this, Strumien);
    }
}

void TOknoGlowne::CzytajRekordyStanu(TStream& Strumien, int32_t DataFormatu) {
    for (const TRekordStanu& r : kRekordy) {
        if (!r.Obecny(*this)) continue;
        try {
            r.Czytaj(*this, Strumien, DataFormatu);
        } catch (const std::exception& e) {
            // Say which record failed unless the message names it.
            const std::string tekst = e.what();
            const std::string nazwa = r.Nazwa;
            throw EORVAError(tekst.compare(0, nazwa.size(), nazwa) == 0 ? tekst : nazwa + ": " + tekst);
        }
    }
}

TMemoryStream TOknoGlowne::StanDoZapisu() {
    const TKlepsydra klepsydra(FWidok);
    Log("ORVA-KT", "Zapis stanu");
    TMemoryStream strumien;
    StreamWriteStr(strumien, std::string(kWersjaProgramu).substr(0, kDlugoscDatyFormatu) + FPostId + FPostWersja);
    StreamWriteInt(strumien, GSimDay);
    ZapiszRekordyStanu(strumien);
    return strumien;
}

void TOknoGlowne::ZapiszPlikStanu(const std::string& Plik) {
    const TMemoryStream strumien = StanDoZapisu();
    FAutozapis.Czekaj();
    strumien.SaveToFileReplacing(Plik);
}

bool TOknoGlowne::WczytajPlikStanu(const std::string& Plik, bool Data, bool Cicho) {
    const TKlepsydra klepsydra(FWidok);
    // An automatic save may be writing this very file.
    FAutozapis.Czekaj();
    Log("ORVA-KT", "Odczyt stanu");
    TMemoryStream strumien;
    strumien.LoadFromFile(Plik);

    const auto blad = [&](const std::string& Powod) {
        Log("ORVA-KT", "ERR! Odczyt stanu " + Plik + ": " + Powod);
        QueueMsgBox("", "Nie można wczytać pliku stanu " + Plik + ": " + Powod + ". Stan symulacji nie został zmieniony.",
                    MB_ICONERROR);
        return false;
    };

    // The header: the format date and the post's identity with the archive
    // version.
    std::string naglowek;
    try {
        StreamReadStrNew(strumien, naglowek);
    } catch (const EStreamError&) {
        return blad("brak nagłówka");
    }
    const std::string tozsamosc = naglowek.size() > kDlugoscDatyFormatu ? naglowek.substr(kDlugoscDatyFormatu) : "";
    int32_t dataFormatu = -1;
    try {
        dataFormatu = ParseDate(naglowek.substr(0, kDlugoscDatyFormatu), -1, false);
    } catch (const EConvertError&) {
        // No calendar date: as old as can be.
    }
    if (dataFormatu < ParseDate(kNajstarszyFormat, 0, false) || tozsamosc != FPostId + FPostWersja) {
        if (!Cicho) QueueMsgBox("", kOdmowa, MB_ICONERROR);
        return false;
    }
    int32_t data = 0;
    try {
        StreamReadInt(strumien, data);
    } catch (const EStreamError&) {
        return blad("brak daty symulacji");
    }

    const bool okna[2] = {AutoOknoSWDR, AutoOknoWRJ};
    TMemoryStream przed;
    ZapiszRekordyStanu(przed);
    try {
        CzytajRekordyStanu(strumien, dataFormatu);
    } catch (const std::exception& e) {
        const std::string powod = e.what();
        przed.SetPosition(0);
        try {
            CzytajRekordyStanu(przed, -1);
        } catch (const std::exception& e2) {
            Log("ORVA-KT", std::string("ERR! Nie można przywrócić stanu sprzed odczytu: ") + e2.what());
        }
        return blad(powod);
    }

    // The trains' station areas are seen anew. (Not in a record, so only
    // once the load has succeeded.)
    ObszaryPoc.clear();
    if (Data) GSimDay = data;
    // The modules that keep the simulation date take it; the loaded clock is
    // the published one, so the next step sees no jump.
    if (FSRK) {
        FSRK->DataP = GSimDay;
        GSimTime = FSRK->Czas();
        GSimTimePrev = GSimTime;
    }
    if (FStanowisko) FStanowisko->UstawDzien(GSimDay);
    if (FCentralkaSLK) FCentralkaSLK->UstawDzien(GSimDay);
    if (FLPost) FLPost->UstawDate(GSimDay);
    if (FMLTR) FMLTR->UstawDate(GSimDay);
    if (FUZKERP6) FUZKERP6->UstawDate(GSimDay);
    if (FUZKRASP) FUZKRASP->UstawDate(GSimDay);
    if (FMRJ) FMRJ->UstawDate(GSimDay);
    if (FSWDR) FSWDR->UstawDate(GSimDay);
    // The timetable windows follow flags that changed; the extract is
    // rebuilt from the loaded timetable.
    if (okna[0] != AutoOknoSWDR || okna[1] != AutoOknoWRJ) FWidok.OknaRozkladuZmienione();
    if (AutoOknoWRJ) OdswiezWyciag();
    // The menu follows the loaded flags and timetable (shown with the speed
    // bar below).
    OdswiezMenuStanu();
    NazwaPlikuStanu.clear();
    // The minute of an automatic save just read is not saved again at once.
    if (Plik.find("autozapis") != std::string::npos) {
        int32_t godzina = 0;
        int32_t sekunda = 0;
        int32_t ms = 0;
        DecodeTime(GSimTime, godzina, OstatniaMinutaZapisu, sekunda, ms);
    }
    // The dispatcher support asks for its list anew. The speed goes to 1x,
    // applied even when the bar stands there already.
    if (FSWDR) FSWDR->UstawPoOdczycie(0);
    FKontrolki.tbrSymTempo = std::min(2, FKontrolki.tbrSymTempoMax);
    tbrSymTempoChange();
    return true;
}
