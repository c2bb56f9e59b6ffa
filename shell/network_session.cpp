// The network session: the sender and the dispatcher of the messages to and
// from the simulation server, the handlers that turn events of the station
// model and the situation view into messages, and the server link of the
// step (long steps, registration, received messages, keep-alive, silence and
// supervision) with the failure box and its closing timer.
//
// A message is a byte array whose first byte is its kind, followed by its
// fields in the message-buffer encoding (core/state_stream.h). A received
// message is outside input: one whose fields run past its end or hold a
// value out of range is refused whole with an error line naming its kind,
// names are looked up and a name that is not found changes nothing.

#include <algorithm>
#include <cmath>

#include "core/console.h"
#include "core/resources.h"
#include "core/text_pl.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/state_stream.h"
#include "core/watchdog.h"
#include "field/tlbl_network.h"
#include "shell/komunikat.h"
#include "shell/main_window.h"

namespace {

// Message kinds.
enum : uint8_t {
    kKeepAlive = 0,
    kRejestracja = 1,
    kKoniecRejestracji = 2,
    kTempoICzas = 3,
    kZapiszStan = 4,
    kWczytajStan = 5,
    kZamkniecie = 6,
    kPolecenie = 7,
    kZdarzeniePociagu = 8,
    kPociagNaStyku = 20,
    kZdarzenieCT = 30,
    kZdarzenieEON = 31,
    kKodBlokady = 40,
    kPolecenieBlokady = 43,
    kUsterka = 61,
    kStanLinii = 81,
    kAdresSIP = 82,
    kPodglad = 21,
    kLicznikOsi = 36,
    kSygnalRadia = 90,
    kDzwiekRadia = 91,
};

// The longest remote console command: the console's commands are short
// lines, and a longer text is no command but damage.
constexpr std::size_t kMaksPolecenie = 4096;

// The most of a text from the network that a log line quotes.
constexpr std::size_t kMaksWLogu = 200;
// The longest name of a saved state the server may give (the file system
// takes 255 bytes with the extension).
constexpr std::size_t kMaksNazwaStanu = 200;

std::string TekstZSieci(const std::string& Tekst) { return OutsideTextExcerpt(Tekst, kMaksWLogu); }

// A time factor the step can run (0 to 100) and a simulated time that is a
// date the clock can show (day 0 to the end of the year 9999).
bool TempoWZakresie(float Tempo) { return Tempo >= 0.0f && Tempo <= 100.0f; }
bool CzasWZakresie(double Czas) { return Czas >= 0.0 && Czas < 2958466.0; }

// The silence after which a warning is logged, and after which a running
// (or a not yet started) session ends, ms.
constexpr int32_t kCiszaOstrzezenie = 5000;
constexpr int32_t kCiszaAwaria = 15000;
constexpr int32_t kCiszaAwariaPrzedStartem = 25000;

}  // namespace

void TOknoGlowne::WyslijKomunikat(const TOUArrayOfByte& Komunikat) {
    if (!TrybSieciowy) return;
    if (FKonsola) FKonsola->AddBytesSent(1);
    if (FMKom) FMKom->TCPCltSendBin(FNrPolaczenia, Komunikat);
}

void TOknoGlowne::WyslijTekst(uint8_t Rodzaj, const std::string& Tekst) {
    WyslijKomunikat(TKomunikat(Rodzaj).Tekst(Tekst).Dane());
}

void TOknoGlowne::KomunikatPociagu(const std::string& /*Kategoria*/, const std::string& Tekst) {
    if (!TrybSieciowy) return;
    WyslijKomunikat(TKomunikat(kZdarzeniePociagu).Tekst("").Tekst("").Tekst(Tekst).Dane());
}

void TOknoGlowne::LogOdmowy(const std::string& Tekst) {
    ++FOdmowy;
    if (FOdmowy <= kMaksOdmowWLogu) {
        Log("ORVA-KT", "ERR! " + Tekst);
        return;
    }
    if (FOdmowy == kMaksOdmowWLogu + 1) Log("ORVA-KT", "WRN! Kolejne odrzucone komunikaty są tylko liczone");
    int64_t rzad = 10;
    while (rzad < FOdmowy) rzad *= 10;
    if (rzad == FOdmowy) Log("ORVA-KT", "ERR! Odrzucono już " + std::to_string(FOdmowy) + " komunikatów");
}

bool TOknoGlowne::KomunikatPrzyjety(uint8_t Rodzaj, int32_t Poz, bool WZakresie) {
    if (Poz >= 0 && WZakresie) return true;
    LogOdmowy("Odrzucono komunikat rodzaju " + std::to_string(Rodzaj) + ": " +
              (Poz < 0 ? "pola wychodzą poza jego koniec" : "wartość poza zakresem"));
    return false;
}

void TOknoGlowne::OdbierzKomunikat(const TOUArrayOfByte& Komunikat) {
    if (FKonsola) FKonsola->AddBytesReceived(1);
    CiszaLacza = 0;
    // Every kind reads all its fields first; a message they run past (the
    // buffer fails) or with a value out of its range is refused whole before
    // anything of it is applied.
    int32_t poz = 0;
    const uint8_t rodzaj = BufReadByte(Komunikat, poz);
    if (poz < 0) return;
    switch (rodzaj) {
        case kTempoICzas: {
            const float tempo = BufReadSingle(Komunikat, poz);
            const double czas = BufReadDouble(Komunikat, poz);
            if (!KomunikatPrzyjety(rodzaj, poz, TempoWZakresie(tempo) && CzasWZakresie(czas))) break;
            UstawTempo(tempo);
            UstawCzas(czas);
            // The crossing panels keep quiet about fast time.
            if (FUZKERP) FUZKERP->UstawPrzyspieszenie(tempo > 1.0f);
            if (FUZKRASP) FUZKRASP->UstawPrzyspieszenie(tempo > 1.0f);
            WyslijKomunikat(Komunikat);
            break;
        }
        case kZapiszStan:
        case kWczytajStan: {
            const std::string nazwa = BufReadStr(Komunikat, poz);
            if (!KomunikatPrzyjety(rodzaj, poz)) break;
            // Only a running session has a state.
            if (!FSRK) break;
            if (rodzaj == kZapiszStan) {
                ZapisStanuSerwera(nazwa);
            } else {
                OdczytStanuSerwera(nazwa);
            }
            break;
        }
        case kZamkniecie:
            Log("ORVA-KT", "Zamykanie przez serwer");
            ZamknietoPrzezSerwer = true;
            if (FMKom) FMKom->TCPCltDisconnect(FNrPolaczenia);
            FWidok.ZakonczProgram();
            break;
        case kPolecenie: {
            // The server is the peer that may command the console, as the
            // user may; a command longer than any the console takes is none.
            const std::string tekst = BufReadStr(Komunikat, poz);
            if (!KomunikatPrzyjety(rodzaj, poz, tekst.size() <= kMaksPolecenie)) break;
            const std::size_t odstep = tekst.find(' ');
            const std::string prefiks = odstep == std::string::npos ? tekst : tekst.substr(0, odstep);
            const std::string polecenie = odstep == std::string::npos ? tekst : tekst.substr(odstep + 1);
            Log("CMD", "Zdalne polecenie: \"" + TekstZSieci(prefiks + " " + polecenie) + "\"");
            ConsoleSendCommand(prefiks, polecenie);
            break;
        }
        case kPociagNaStyku: {
            const std::string styk = BufReadStr(Komunikat, poz);
            const std::string dane = BufReadStr(Komunikat, poz);
            if (!KomunikatPrzyjety(rodzaj, poz)) break;
            if (!FSRK) break;
            // An unknown joint creates nothing (a negative joint would make
            // the model take the sender's joint number from the text).
            const int32_t n = FSRK->NrStyk(styk);
            if (n >= 0) FSRK->DodajPocZSieci(n, "", "", -1.0f, dane);
            break;
        }
        case kPodglad:
            // The view reads its sub-kinds whole or not at all.
            if (FPSTeren) {
                const TOUArrayOfByte podglad(Komunikat.begin() + 1, Komunikat.end());
                KomunikatPrzyjety(rodzaj, FPSTeren->OdbierzKomunikat(podglad, "") ? 0 : -1);
            }
            break;
        case kZdarzenieCT: {
            BufReadStr(Komunikat, poz);  // the server's
            const std::string czujnik = BufReadStr(Komunikat, poz);
            const float wartosc = BufReadSingle(Komunikat, poz);
            if (!KomunikatPrzyjety(rodzaj, poz)) break;
            if (FLSSP) FLSSP->ZdarzenieCT(FLSSP->CTZnajdz(czujnik), wartosc);
            break;
        }
        case kZdarzenieEON: {
            BufReadStr(Komunikat, poz);  // the server's
            const std::string czujnik = BufReadStr(Komunikat, poz);
            const bool a = BufReadBool(Komunikat, poz);
            const bool b = BufReadBool(Komunikat, poz);
            if (!KomunikatPrzyjety(rodzaj, poz)) break;
            if (FLSSP) FLSSP->ZdarzenieEON(FLSSP->EONZnajdz(czujnik), a, b);
            break;
        }
        case kKodBlokady: {
            // Into end 1 of the named block; an unknown block takes nothing.
            std::string blok;
            uint16_t kod = 0;
            if (!KomunikatPrzyjety(rodzaj, CzytajKomunikatKodu(Komunikat, blok, kod) ? 0 : -1)) break;
            if (FLBL) FLBL->OdbierzKomunikatKodu(Komunikat);
            break;
        }
        case kPolecenieBlokady: {
            // For the automaton of end 1 of the numbered block.
            int32_t blok = -1;
            std::string klucz;
            if (!KomunikatPrzyjety(rodzaj, CzytajKomunikatPolecenia(Komunikat, blok, klucz) ? 0 : -1)) break;
            if (FLBL) FLBL->OdbierzKomunikatPolecenia(Komunikat);
            break;
        }
        case kUsterka: {
            // Numbers of the fault list; a combination no rule takes, or an
            // element the model does not have, changes nothing.
            const int32_t typ = BufReadInt(Komunikat, poz);
            const int32_t podRodzaj = BufReadInt(Komunikat, poz);
            const int32_t elem = BufReadInt(Komunikat, poz);
            const int32_t usterka = BufReadInt(Komunikat, poz);
            const bool on = BufReadBool(Komunikat, poz);
            if (!KomunikatPrzyjety(rodzaj, poz)) break;
            UstawUsterke(typ, -1, podRodzaj, elem, usterka, on);
            break;
        }
        case kStanLinii: {
            const int32_t linia = BufReadInt(Komunikat, poz);
            const uint8_t kod = BufReadByte(Komunikat, poz);
            if (!KomunikatPrzyjety(rodzaj, poz)) break;
            OdbierzStanLinii(linia, kod);
            break;
        }
        case kAdresSIP: {
            const std::string adres = BufReadStr(Komunikat, poz);
            if (!KomunikatPrzyjety(rodzaj, poz)) break;
            OdbierzAdresSIP(adres);
            break;
        }
        case kLicznikOsi: {
            const std::string styk = BufReadStr(Komunikat, poz);
            const uint8_t polecenie = BufReadByte(Komunikat, poz);
            const uint16_t liczba = BufReadWord(Komunikat, poz);
            if (!KomunikatPrzyjety(rodzaj, poz)) break;
            if (FSRK) FSRK->ZdalnyLicznikIt(FSRK->NrStyk(styk), polecenie, liczba);
            break;
        }
        case kSygnalRadia: {
            const int32_t k = BufReadInt(Komunikat, poz);
            const int32_t syg = BufReadInt(Komunikat, poz);
            const uint8_t nad = BufReadByte(Komunikat, poz);
            if (!KomunikatPrzyjety(rodzaj, poz)) break;
            if (FRTEL) FRTEL->UstawSygnalKanalu(k, syg, nad != 0);
            break;
        }
        case kDzwiekRadia: {
            const uint8_t wl = BufReadByte(Komunikat, poz);
            if (!KomunikatPrzyjety(rodzaj, poz)) break;
            if (FRTEL) FRTEL->UstawDzwSieci(wl != 0);
            break;
        }
        case 100:
        case 101:
        case 103:
        case 104:
            OdbierzKomunikatPIP(rodzaj, Komunikat);
            break;
        default:
            // The kinds of the modules this build does not have are ignored.
            break;
    }
}

void TOknoGlowne::WyslijSygnalRadia(int32_t k, int32_t syg, bool nad) {
    WyslijKomunikat(TKomunikat(kSygnalRadia).Liczba(k).Liczba(syg).Bajt(nad ? 1 : 0).Dane());
}

std::string TOknoGlowne::PlikStanuSerwera(const std::string& Nazwa) const {
    // The name comes from the network: no folder of its own, no way out of
    // "zapis/", never another kind of file, and only characters that show
    // as they are.
    if (!OUIsPlainName(Nazwa) || Nazwa.size() > kMaksNazwaStanu || !IsPrintableUTF8(Nazwa)) return "";
    const std::string rozszerzenie = ".sav";
    const bool ma = Nazwa.size() >= rozszerzenie.size() &&
                    LowerCasePL(Nazwa.substr(Nazwa.size() - rozszerzenie.size())) == rozszerzenie;
    return FKatalog + "zapis/" + Nazwa + (ma ? "" : rozszerzenie);
}

void TOknoGlowne::ZapisStanuSerwera(const std::string& Nazwa) {
    const std::string plik = PlikStanuSerwera(Nazwa);
    if (plik.empty()) {
        LogOdmowy("Zapis stanu: niedozwolona nazwa pliku \"" + TekstZSieci(Nazwa) + "\"");
        return;
    }
    try {
        ZapiszPlikStanu(plik);
    } catch (const std::exception& e) {
        Log("ORVA-KT", "ERR! Zapis stanu " + plik + ": " + e.what());
    }
}

void TOknoGlowne::OdczytStanuSerwera(const std::string& Nazwa) {
    const std::string plik = PlikStanuSerwera(Nazwa);
    if (plik.empty()) {
        LogOdmowy("Odczyt stanu: niedozwolona nazwa pliku \"" + TekstZSieci(Nazwa) + "\"");
        return;
    }
    try {
        WczytajPlikStanu(plik, false, false);
    } catch (const std::exception& e) {
        Log("ORVA-KT", "ERR! Odczyt stanu " + plik + ": " + e.what());
    }
}

bool TOknoGlowne::OdcinekLokalny(const std::string& Nazwa) const {
    return !TrybSieciowy || std::find(FSzl.begin(), FSzl.end(), Nazwa) != FSzl.end();
}

void TOknoGlowne::sSRKStykPrzyjazd(int32_t n, const std::string& nazwa, const std::string& /*zestaw*/,
                                   const std::string& danepoc) {
    if (!TrybSieciowy) return;
    Log("ORVA-KT", "Przyjazd " + nazwa + " do punktu styku");
    WyslijKomunikat(TKomunikat(kPociagNaStyku).Tekst(FSRK->NazwaStyk(n) + ";" + nazwa).Tekst(danepoc).Dane());
}

void TOknoGlowne::sSRKItLOStykTxCmd(int32_t nStyk, uint8_t cmd, uint16_t arg) {
    if (!TrybSieciowy) return;
    WyslijKomunikat(TKomunikat(kLicznikOsi).Tekst(FSRK->NazwaStyk(nStyk)).Bajt(cmd).Slowo(arg).Dane());
}

void TOknoGlowne::sSRKWygasl(int32_t n, const std::string& sem) {
    if (!TrybSieciowy) return;
    KomunikatPociagu("A", FSRK->NazwaPoc(n) + " sygnał zezwalający na " + sem + " wygasł");
}

void TOknoGlowne::sSRKCiemny(int32_t n, const std::string& sem) {
    if (!TrybSieciowy) return;
    KomunikatPociagu("I", FSRK->NazwaPoc(n) + " sygnalizator " + sem + " ciemny");
}

void TOknoGlowne::sSRKZglosRadioStop(int32_t n) {
    if (!TrybSieciowy) return;
    KomunikatPociagu("A", FSRK->NazwaPoc(n) + " zatrzymany sygnałem ALARM");
}

void TOknoGlowne::sSRKKoniecSieci(int32_t n) {
    if (!TrybSieciowy) return;
    KomunikatPociagu("A", FSRK->NazwaPoc(n) + " na torze bez sieci trakcyjnej");
}

void TOknoGlowne::sSRKZglosWykol(int32_t n) {
    if (!TrybSieciowy) return;
    KomunikatPociagu("A", FSRK->NazwaPoc(n) + " wykolejony");
}

void TOknoGlowne::sSRKZWprNumer(int32_t n) {
    if (!TrybSieciowy) return;
    KomunikatPociagu("A", FSRK->NazwaPoc(n) + " błędna nazwa dla jazdy pociągowej");
}

void TOknoGlowne::sPSTerenTxZdalny(const TOUArrayOfByte& dane, const std::string& /*post*/) {
    if (!TrybSieciowy) return;
    WyslijKomunikat(TKomunikat(kPodglad).Bajty(dane).Dane());
}

void TOknoGlowne::PrzekazBledy() {
    TOUDebugLog& log = OUDebugLog();
    if (TrybSieciowy && Polaczono) {
        // A copy: a send may log.
        const std::vector<TOUDebugLogItem> bledy = log.NewErrors();
        for (const TOUDebugLogItem& b : bledy) WyslijTekst(kPolecenie, b.Category + " " + b.Text);
    }
    log.ClearNewErrors();
}

void TOknoGlowne::LaczeSerwera(int32_t dtr, double czas) {
    WDExecAddr = 10;
    // Before the clock has moved only a very long step counts, as an error.
    if (czas != 0.0 || dtr > 20000) {
        if (dtr > 10000) {
            Log("ORVA-KT", "ERR! Długi krok czasowy, " + std::to_string(dtr) + " ms");
        } else if (dtr > 1500) {
            Log("ORVA-KT", "WRN! Długi krok czasowy, " + std::to_string(dtr) + " ms");
        }
    }
    if (Polaczono && !Zarejestrowano) Zarejestruj();

    // Everything received up to now, in the order of arrival; at most one
    // full queue, so a flood cannot hold the step.
    TOUArrayOfByte komunikat;
    bool wiecej = false;
    for (std::size_t n = 0; n < TMKom::MaxQueuedEntries && FMKom->TCPCltHasBin(FNrPolaczenia); ++n) {
        if (FMKom->TCPCltReadBin(FNrPolaczenia, komunikat, wiecej)) OdbierzKomunikat(komunikat);
    }
    if (ZamknietoPrzezSerwer || ZerwanoLacze) return;

    // The 1000 ms countdown was reloaded at the end of the previous step.
    if (Odliczanie1000 == 1000) WyslijKomunikat(TKomunikat(kKeepAlive).Dane());
    WDExecAddr = 12;

    // One long step adds at most a second of silence.
    if (Polaczono) {
        const int32_t s = std::min(dtr, 1000);
        if (CiszaLacza <= kCiszaOstrzezenie && CiszaLacza + s > kCiszaOstrzezenie)
            Log("ORVA-KT", "WRN! Timeout > 5000 ms");
        CiszaLacza += s;
    }
    const bool c = FMKom->TCPCltIsConnected(FNrPolaczenia);
    if (c == Polaczono && CiszaLacza <= kCiszaAwaria) return;
    Polaczono = c;
    // A connection that comes up again within the limits only changes the
    // flag; one that never came up never fails.
    if (!c || (czas != 0.0 && CiszaLacza > kCiszaAwaria) || (czas == 0.0 && CiszaLacza > kCiszaAwariaPrzedStartem))
        AwariaLacza();
}

void TOknoGlowne::Zarejestruj() {
    Zarejestrowano = true;
    WyslijTekst(kRejestracja, FPost);
    RejestrujObiekty();
    if (FCentralkaSLK || FCentralkaSLKSieci || FModulTel != nullptr) RejestrujLinieSLK();
    RejestrujBlokady();
    WyslijKomunikat(TKomunikat(kKoniecRejestracji).Dane());
}

void TOknoGlowne::RejestrujBlokady() {
    if (!FLBL) return;
    for (int32_t nb = 0; nb < FLBL->BlokLiczba(); ++nb) {
        if (!OdcinekLokalny(FLBL->BlokNazwa(nb))) continue;
        if (TrybSieciowy) {
            WyslijKomunikat(KomunikatBlokady(*FLBL, nb));
        } else if (FKnTorSzl) {
            FKnTorSzl->DodajTor("", FLBL->BlokNazwa(nb), FLBL->BlokWersja(nb), FLBL->BlokTyp(nb), nb);
        }
    }
}

void TOknoGlowne::AwariaLacza() {
    ZerwanoLacze = true;
    Log("ORVA-KT", CiszaLacza > 10000 ? "ERR! Zamykanie po zaniku komunikacji (timeout)"
                                      : "ERR! Zamykanie po zaniku komunikacji (rozłączenie)");
    FWidok.UruchomTimerZamkniecia(5000);
    MsgBox("Rozłączenie", "Niespodziewane rozłączenie z ORVA-MS. Aplikacja zostanie zamknięta.", MB_ICONERROR);
    FWidok.ZatrzymajTimerZamkniecia();
    FWidok.ZakonczProgram();
}

void TOknoGlowne::ZamknijIZakoncz() {
    FWidok.ZatrzymajTimerZamkniecia();
    FWidok.ZamknijAktywneOkno();
    FWidok.ZakonczProgram();
}
