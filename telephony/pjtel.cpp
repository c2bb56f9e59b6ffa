// The SIP voice link: the agent's start, its console lines paced by the
// timer, the call picture kept from its output, and the POSIX child process.

#include "telephony/pjtel.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/console.h"
#include "core/log.h"
#include "core/microphone.h"
#include "core/sound.h"
#include "core/text_pl.h"
#include "core/utils.h"

// Handed to posix_spawn, so the agent inherits this program's environment.
extern char** environ;

namespace {

// Both the log category and the key under which Krok fetches its console commands.
const char* const KAT = "PJTel";

// The child process through pipes: posix_spawn of the absolute path (no
// shell), standard error to /dev/null, our end of its output non-blocking.
class TProcesPosix : public TProcesSIP {
public:
    ~TProcesPosix() override { Zakoncz(); }

    // Ends any earlier child first, so one object holds at most one process and one pair of pipes.
    // wej carries our text to the child and wyj its output back; each failure path closes the
    // descriptors opened so far.
    bool Uruchom(const std::string& Program, const TOUArrayOfString& Argumenty) override {
        Zakoncz();
        // A write to an agent that has ended must fail, not end the program.
        signal(SIGPIPE, SIG_IGN);
        int wej[2];
        int wyj[2];
        // Close-on-exec keeps the original pipe ends out of the child; the copies made by dup2 on
        // 0 and 1 do not carry the flag. Without it the child would hold a write end of its own
        // input and could not see that input end.
        if (pipe2(wej, O_CLOEXEC) != 0) return false;
        if (pipe2(wyj, O_CLOEXEC) != 0) {
            close(wej[0]);
            close(wej[1]);
            return false;
        }
        posix_spawn_file_actions_t akcje;
        posix_spawn_file_actions_init(&akcje);
        posix_spawn_file_actions_adddup2(&akcje, wej[0], 0);
        posix_spawn_file_actions_adddup2(&akcje, wyj[1], 1);
        posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> teksty;
        teksty.push_back(Program);
        teksty.insert(teksty.end(), Argumenty.begin(), Argumenty.end());
        std::vector<char*> argv;
        for (auto& t : teksty) argv.push_back(t.data());
        // The pointers refer into teksty, which is complete before the first one is taken; adding
        // a text later could move the strings. The list must end with a null pointer, and the
        // program's path is argument 0.
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int wynik = posix_spawn(&pid, Program.c_str(), &akcje, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&akcje);
        // The child's ends are closed here. With wyj[1] still open in this process a read would
        // not see the end of the output, and with wej[0] open a write to an ended agent would not
        // fail.
        close(wej[0]);
        close(wyj[1]);
        // posix_spawn returns the error number itself and does not report through errno.
        if (wynik != 0) {
            close(wej[1]);
            close(wyj[0]);
            return false;
        }
        FPid = pid;
        FWejscie = wej[1];
        FWyjscie = wyj[0];
        fcntl(FWyjscie, F_SETFL, fcntl(FWyjscie, F_GETFL) | O_NONBLOCK);
        // Our end of the agent's input does not block either: when the pipe is full, Pisz returns
        // false instead of stopping the caller's thread.
        fcntl(FWejscie, F_SETFL, fcntl(FWejscie, F_GETFL) | O_NONBLOCK);
        return true;
    }

    // More than a query: it also collects the exit status of an ended child. FPid is then cleared,
    // because the system may give the number to another process and Zakoncz must not signal that
    // one. The pipes stay open until Zakoncz.
    bool Dziala() override {
        if (FPid <= 0) return false;
        int stan = 0;
        const pid_t r = waitpid(FPid, &stan, WNOHANG);
        // An error other than an interrupted call, such as no such child, counts as ended.
        if (r == FPid || (r < 0 && errno != EINTR)) {
            FPid = 0;
            return false;
        }
        return true;
    }

    // Reads until nothing is waiting, the output ends or an error occurs. All three simply stop
    // the loop, and what was gathered is returned; whether the agent has ended is for Dziala to
    // tell.
    std::string Czytaj() override {
        std::string w;
        if (FWyjscie < 0) return w;
        char bufor[4096];
        for (;;) {
            const ssize_t n = read(FWyjscie, bufor, sizeof bufor);
            if (n > 0) {
                w.append(bufor, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            break;
        }
        return w;
    }

    // A pipe may take just part of the text, so the loop goes on from zapisane. False can
    // therefore follow after a first part has already gone out.
    bool Pisz(const std::string& Tekst) override {
        if (FWejscie < 0) return false;
        std::size_t zapisane = 0;
        while (zapisane < Tekst.size()) {
            const ssize_t n = write(FWejscie, Tekst.data() + zapisane, Tekst.size() - zapisane);
            if (n > 0) {
                zapisane += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            return false;
        }
        return true;
    }

    // May hold the caller for about a second: 100 tries with 10 ms between them. A second call
    // does nothing, since the process number and both descriptors have been reset.
    void Zakoncz() override {
        if (FPid > 0) {
            kill(FPid, SIGTERM);
            // A second to end by itself (the agent ends its own helper
            // within it), then it is killed.
            bool koniec = false;
            for (int i = 0; i < 100 && !koniec; ++i) {
                int stan = 0;
                const pid_t r = waitpid(FPid, &stan, WNOHANG);
                koniec = r == FPid || (r < 0 && errno != EINTR);
                if (!koniec) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!koniec) {
                kill(FPid, SIGKILL);
                int stan = 0;
                // SIGKILL cannot be caught or ignored, so this blocking wait collects the child
                // and leaves no zombie.
                while (waitpid(FPid, &stan, 0) < 0 && errno == EINTR) {
                }
            }
            FPid = 0;
        }
        // Outside the process check, because a child that ended by itself has FPid cleared by
        // Dziala while its pipes are still open.
        if (FWejscie >= 0) close(FWejscie);
        if (FWyjscie >= 0) close(FWyjscie);
        FWejscie = FWyjscie = -1;
    }

private:
    pid_t FPid = 0;
    int FWejscie = -1;
    int FWyjscie = -1;
};

// A device name as the agent's list holds it: plain letters, 31 at most.
std::string NazwaUrzadzenia(const std::string& Nazwa) { return KeepLeft(RemovePolishDiacritics(Nazwa), 31); }

// The device index of a name in the list, or the name itself (plain
// letters) when it matches nothing.
std::string IndeksUrzadzenia(const std::string& Nazwa, const TOUArrayOfString& Lista) {
    // An exact match anywhere in the list wins over a partial one, hence two passes. With "Wave
    // mapper", "USB Headset" and "USB", the name "USB" gives "2", although index 1 contains it as
    // well.
    const std::string szukana = RemovePolishDiacritics(Nazwa);
    const std::string male = LowerCasePL(szukana);
    for (std::size_t i = 0; i < Lista.size(); ++i)
        if (SameTextPL(Lista[i], szukana)) return std::to_string(i);
    // An empty search text is found in every string, so without the check it would pick index 0.
    for (std::size_t i = 0; i < Lista.size(); ++i)
        if (!male.empty() && LowerCasePL(Lista[i]).find(male) != std::string::npos) return std::to_string(i);
    return szukana;
}

// A console line of the "input" command: control characters removed, so
// the text stays one line.
std::string JednaLinia(const std::string& Tekst) {
    // Bytes from 128 up are kept, so letters in UTF-8 survive; tabs are dropped with the other
    // control characters.
    std::string w;
    for (const char c : Tekst)
        if (static_cast<unsigned char>(c) >= 32 && c != 127) w += c;
    return w;
}

// Used for the address in Krok, where a line break would end the "sip:" line early and turn the
// rest into a further command.
std::string BezPodzialow(const std::string& Tekst) {
    std::string w;
    for (const char c : Tekst)
        if (c != '\r' && c != '\n') w += c;
    return w;
}

// A level in general format with "." (a single's own digits: 0.8, not
// 0.800000011920929).
std::string Poziom(float v) {
    std::array<char, 64> b{};
    const auto w = std::to_chars(b.data(), b.data() + b.size(), v);
    return std::string(b.data(), w.ptr);
}

// One countdown step; true when it reached 0 in this step.
bool Odlicz(int32_t& Licznik) {
    // A countdown already at 0 gives false, so its event fires once: 100 becomes 0 with true, and
    // the next step gives false.
    if (Licznik <= 0) return false;
    Licznik = std::max(0, Licznik - TPJTel::Okres);
    return Licznik == 0;
}

}  // namespace

// Returns the stored function by reference, so assigning to the result replaces the factory for
// the next Wlacz.
std::function<std::unique_ptr<TProcesSIP>()>& PJTelFabrykaProcesu() {
    static std::function<std::unique_ptr<TProcesSIP>()> f = [] { return NowyProcesPosix(); };
    return f;
}

std::unique_ptr<TProcesSIP> NowyProcesPosix() { return std::make_unique<TProcesPosix>(); }

std::function<TOUArrayOfString()>& PJTelUrzadzeniaWejscia() {
    static std::function<TOUArrayOfString()> f = [] { return NXWRGetDeviceNames(); };
    return f;
}

std::function<TOUArrayOfString()>& PJTelUrzadzeniaWyjscia() {
    static std::function<TOUArrayOfString()> f = [] { return WLGetDeviceNames(); };
    return f;
}

TPJTel::TPJTel() = default;

TPJTel::~TPJTel() {
    // Ended explicitly, since a process from another factory need not end itself in its
    // destructor.
    if (FProces) FProces->Zakoncz();
}

bool TPJTel::Dziala() const { return FProces && FProces->Dziala(); }

void TPJTel::Wlacz(const std::string& Program, const std::string& PlikNagrania, bool AutoPetla,
                   const std::string& UrzWejscia, const std::string& UrzWyjscia) {
    struct stat st {};
    if (Dziala() || Program.empty() || stat(Program.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        Log(KAT, "ERR! TPJTel.Wlacz: warunki niespełnione - anulowano");
        return;
    }
    std::string wejscie = UrzWejscia;
    std::string wyjscie = UrzWyjscia;
    // A number is passed on as it stands and an empty text gives no option; the device list is
    // fetched just when a name has to be looked up.
    const bool nazwaWej = !wejscie.empty() && !IsInteger(wejscie);
    const bool nazwaWyj = !wyjscie.empty() && !IsInteger(wyjscie);
    if (nazwaWej || nazwaWyj) {
        // Index 0 is the mapper, then come the inputs, then the outputs, and both names are looked
        // up in this one list. With two inputs, the first output is ID 3.
        TOUArrayOfString lista{"Wave mapper"};
        for (const auto& n : PJTelUrzadzeniaWejscia()()) lista.push_back(NazwaUrzadzenia(n));
        for (const auto& n : PJTelUrzadzeniaWyjscia()()) lista.push_back(NazwaUrzadzenia(n));
        for (std::size_t i = 0; i < lista.size(); ++i) Log(KAT, "ID " + std::to_string(i) + ": " + lista[i]);
        if (nazwaWej) {
            wejscie = IndeksUrzadzenia(wejscie, lista);
            Log(KAT, "capture-dev: ID = " + wejscie);
        }
        if (nazwaWyj) {
            wyjscie = IndeksUrzadzenia(wyjscie, lista);
            Log(KAT, "playback-dev: ID = " + wyjscie);
        }
    }
    Log(KAT, "Wlacz");
    // One call at most fits the single FPotwierdzone flag, which does not tell calls apart.
    TOUArrayOfString arg{"--auto-answer=200", "--max-calls=1", "--log-level=3", "--quality=10"};
    if (!wejscie.empty()) arg.push_back("--capture-dev=" + wejscie);
    if (!wyjscie.empty()) arg.push_back("--playback-dev=" + wyjscie);
    if (AutoPetla)
        arg.push_back("--auto-loop");
    else if (!PlikNagrania.empty())
        arg.push_back("--rec-file=" + PlikNagrania);
    FProces = PJTelFabrykaProcesu()();
    // A failed start is not reported here. Dziala then stays false, and Krok logs that the agent
    // does not answer when FStraz runs out.
    if (FProces) FProces->Uruchom(Program, arg);
    FOczekujace.clear();
    FWidzianoWyjscie = false;
    FGotowy = false;
    FUspokojenie = 3000;
    FCzekanieWejscia = 3000;
    // The time allowed for the ready line. While it runs and the agent is alive, Krok keeps queued
    // lines instead of dropping them.
    FStraz = 5000;
    // Levels set before the start go out as three separate entries, which Krok sends one by one.
    if (FMikrofon != 1.0f || FGlosnik != 1.0f) {
        Zakolejkuj("V");
        Zakolejkuj(Poziom(FMikrofon));
        Zakolejkuj(Poziom(FGlosnik));
    }
    if (!PlikNagrania.empty()) {
        Zakolejkuj("cc");
        Zakolejkuj("0");
        Zakolejkuj("1");
    }
}

// While a call settles, nothing is sent. With no call wanted, the latest address replaces the held
// one; with one wanted, asking again for the current address cancels a held hang-up, and other
// addresses are ignored. Once settled, a request is ignored if a call is already wanted.
void TPJTel::Polacz(const std::string& Adres) {
    Log(KAT, "Polacz " + Adres);
    if (!Dziala() || !FGotowy) {
        Log(KAT, "ERR! Polacz: nieuruchomiony / błąd");
        return;
    }
    if (FUspokojenie > 0) {
        if (FChciane) {
            if (FOczekujace == "r" && Adres == FBiezacy) FOczekujace.clear();
        } else {
            FOczekujace = Adres;
        }
        return;
    }
    if (!FChciane && !Adres.empty()) {
        // One queue entry for two console lines; Krok splits it, so the "m" and its address go out
        // in a single write.
        Zakolejkuj("m/sip:" + Adres);
        FChciane = true;
        FBiezacy = Adres;
        FOczekujace.clear();
        FUspokojenie = 3000;
        // Wanted and confirmed differ until the agent reports the call, so Krok starts asking for
        // its state once this delay is over.
        FCzekanieZapytania = 2000;
    }
}

// During settling, a wanted call gets "r" as the held request, which Krok turns into a hang-up
// later; with no call wanted, this just cancels the held address.
void TPJTel::Rozlacz() {
    Log(KAT, "Rozlacz");
    if (!Dziala() || !FGotowy) {
        Log(KAT, "ERR! Rozlacz: nieuruchomiony / błąd");
        return;
    }
    if (FUspokojenie > 0) {
        if (FChciane)
            FOczekujace = "r";
        else
            FOczekujace.clear();
        return;
    }
    if (FChciane || FPotwierdzone) {
        Zakolejkuj("h");
        FChciane = false;
        FBiezacy.clear();
        FOczekujace.clear();
        FUspokojenie = 2000;
        FCzekanieZapytania = 1000;
        // Krok repeats the "h" every five seconds until "No current call" arrives or ORozl stops
        // it; if a call is wanted when the time runs out, the repeats end too.
        FPonowienieRozl = 5000;
    }
}

void TPJTel::WRozl() {
    Log(KAT, "WRozl");
    if (!Dziala() || !FGotowy) {
        Log(KAT, "ERR! WRozl: nieuruchomiony / błąd");
        return;
    }
    Zakolejkuj("h");
    FChciane = false;
    FBiezacy.clear();
    FOczekujace.clear();
    // Set straight to zero, so the countdown does not fire in Krok. The five queries below then
    // check that the call is really gone.
    FUspokojenie = 0;
    FZapytania = 5;
    FCzekanieZapytania = 1000;
}

// Sends no hang-up and leaves FChciane alone: the queries bring the agent's own answer, and Linia
// changes the state from that.
void TPJTel::ORozl() {
    Log(KAT, "ORozl");
    FPonowienieRozl = 0;
    FZapytania = 5;
    // A countdown already running is kept, so repeated calls do not push the query back.
    if (FCzekanieZapytania == 0) FCzekanieZapytania = 1000;
}

void TPJTel::Glosnosc(float Mikrofon, float Glosnik) {
    Log(KAT, "Glosnosc " + std::to_string(RoundClamp(Mikrofon * 10000.0, INT32_MIN, INT32_MAX)) + " " +
                 std::to_string(RoundClamp(Glosnik * 10000.0, INT32_MIN, INT32_MAX)));
    // Levels are kept even while no agent runs, because Wlacz queues them at the next start.
    if (Mikrofon == FMikrofon && Glosnik == FGlosnik) return;
    FMikrofon = Mikrofon;
    FGlosnik = Glosnik;
    if (Dziala() && FGotowy) {
        Zakolejkuj("V");
        Zakolejkuj(Poziom(FMikrofon));
        Zakolejkuj(Poziom(FGlosnik));
    }
}

void TPJTel::Linia(const std::string& L) {
    FWidzianoWyjscie = true;
    if (FEcho) Log(KAT, "OUT: " + L);
    // The earlier value lets the code below act on a change alone, not on each line that repeats
    // the same state.
    const bool bylo = FPotwierdzone;
    if (L.find("Ready: Success") != std::string::npos && !FGotowy) {
        FGotowy = true;
        Log(KAT, "Uruchomienie OK");
    }
    // The whole line must match. This is the line that ends the repeated hang-ups; "is
    // DISCONNECTED" clears just the confirmation.
    if (L == "No current call") {
        FPotwierdzone = false;
        FPonowienieRozl = 0;
    }
    if (L.find("Call") != std::string::npos) {
        if (L.find("state changed to CONFIRMED") != std::string::npos) FPotwierdzone = true;
        if (L.find("is DISCONNECTED") != std::string::npos) FPotwierdzone = false;
    }
    if (FPotwierdzone == bylo) return;
    Log(KAT, FPotwierdzone ? "Połączono" : "Rozłączono");
    // True when the call ended without Rozlacz. After Rozlacz FChciane is already false, so
    // neither branch runs and the settling time set there goes on.
    if (FChciane && !FPotwierdzone) {
        // The call ended.
        FChciane = false;
        FBiezacy.clear();
        FOczekujace.clear();
        FUspokojenie = 2000;
    } else if (!FChciane && FPotwierdzone) {
        // The agent answered a call by itself.
        FChciane = true;
        FOczekujace.clear();
        FUspokojenie = 3000;
    }
}

// The order matters: output is read before anything is sent or decided, so the queue, the held
// request and the queries work from the state reported up to this tick.
void TPJTel::Krok() {
    std::string polecenie;
    while (ConsolePopCommand(KAT, polecenie)) {
        if (polecenie == "?") {
            Log(KAT, "\"PJTel output <0/1>\" - logowanie wyjścia pjsua.exe");
            Log(KAT, "\"PJTel input <polecenie>\" - polecenie do pjsua.exe");
        } else if (polecenie == "output 1") {
            FEcho = true;
        } else if (polecenie == "output 0") {
            FEcho = false;
        } else if (polecenie.rfind("input ", 0) == 0) {
            // Console text joins the same queue, so it is paced like the other lines; 6 is the
            // length of "input ".
            Zakolejkuj(JednaLinia(polecenie.substr(6)));
        }
    }

    const bool dziala = Dziala();
    if (dziala) {
        FWidzianoDzialanie = true;
        const std::string dane = FProces->Czytaj();
        if (!dane.empty()) {
            // Output comes in pieces of any size, so "Ready: Suc" waits here until "cess" and a
            // line end arrive. CR and LF each end a line, and the empty piece between them is
            // skipped.
            FResztka += dane;
            std::size_t od = 0;
            for (;;) {
                const std::size_t k = FResztka.find_first_of("\r\n", od);
                if (k == std::string::npos) break;
                if (k > od) Linia(FResztka.substr(od, k - od));
                od = k + 1;
            }
            FResztka.erase(0, od);
            // Output puts the next input off: 0 becomes 200, 500 becomes 600 and 1450 becomes
            // 1500, while a longer wait such as the 3000 after the start is left as it is.
            FCzekanieWejscia = std::max(200, std::max(FCzekanieWejscia, std::min(FCzekanieWejscia + 100, 1500)));
        }
    } else if (FWidzianoDzialanie) {
        // Cleared so that the end is logged once, not on each tick after it.
        FWidzianoDzialanie = false;
        Log(KAT, "Terminated");
        FOczekujace.clear();
        FChciane = false;
        FPotwierdzone = false;
    }

    if (FCzekanieWejscia > 0) {
        FCzekanieWejscia = std::max(0, FCzekanieWejscia - Okres);
    } else if (!FKolejka.empty()) {
        if (dziala && FGotowy) {
            const std::string wpis = FKolejka.front();
            FKolejka.erase(FKolejka.begin());
            Log(KAT, "IN: " + wpis);
            std::string tekst;
            if (wpis.rfind("m/sip:", 0) == 0)
                tekst = "m\r\nsip:" + BezPodzialow(wpis.substr(6)) + "\r\n";
            else
                tekst = wpis + "\r\n";
            if (FProces->Pisz(tekst)) {
                // The next tick spends these 100 ms and the one after it sends, so two lines are
                // at least 200 ms apart.
                FCzekanieWejscia = std::max(FCzekanieWejscia, 100);
            } else {
                Log(KAT, "ERR! FProcess.Input.Write: nieuruchomiony / błąd");
                // The whole queue goes, as a level left behind would be sent without its "V".
                FKolejka.clear();
            }
        } else if (!(dziala && FStraz > 0)) {
            // Lines queued before the ready line wait for it while the
            // start is watched.
            Log(KAT, "ERR! FProcess.Input.Write: nieuruchomiony / błąd");
            FKolejka.clear();
        }
    }

    if (Odlicz(FUspokojenie)) {
        // Copied and cleared first, because Polacz takes its argument by reference and clears
        // FOczekujace itself. The settling time is now 0, so the held request is carried out, not
        // held again.
        const std::string p = FOczekujace;
        FOczekujace.clear();
        if (p == "r")
            Rozlacz();
        else if (!p.empty())
            Polacz(p);
    }

    if (Odlicz(FPonowienieRozl) && !FChciane) {
        Zakolejkuj("h");
        FPonowienieRozl = 5000;
    }

    if (Odlicz(FStraz) && !FGotowy)
        Log(KAT, FWidzianoWyjscie ? "ERR! Uruchomienie nieudane" : "ERR! Aplikacja SIP nie zgłasza się");

    // While the two pictures differ, queries repeat without using up FZapytania; that number is
    // spent only when they agree.
    if (FChciane != FPotwierdzone && FCzekanieZapytania == 0) {
        FCzekanieZapytania = 2000;
        Zakolejkuj("dq");
    } else if (FCzekanieZapytania == 0 && FZapytania > 0) {
        --FZapytania;
        FCzekanieZapytania = 3000;
        Zakolejkuj("dq");
    } else {
        FCzekanieZapytania = std::max(0, FCzekanieZapytania - Okres);
    }
}
