// orva-sip: the console SIP agent the voice link starts. It takes the link's
// command line and console lines and drives baresip (the Debian package
// baresip-core) over its standard input and output:
//   "m" + "sip:<address>" -> "/dial sip:<address>"
//   "h"                   -> "/hangup", "/listcalls" (so that a hang-up
//                            without a call is answered "No current call",
//                            which ends the link's hang-up retries)
//   "dq"                  -> "/listcalls"
//   "V" + 2 lines, "cc" + 2 lines: noted on the output only.
// Back to the link go only the lines it reads:
//   "baresip is ready."            -> "Ready: Success"
//   "Call established"             -> "Call 0 state changed to CONFIRMED"
//   a call closed or terminated    -> "Call 0 is DISCONNECTED"
//   no call in the list            -> "No current call"
// baresip runs from its absolute path with a private configuration folder
// (removed at the end): one call at most, calls answered at once, audio
// through ALSA ("default" for a device given by number).
//
// Options: --auto-answer=, --max-calls=, --log-level=, --quality=,
// --capture-dev=, --playback-dev=, --auto-loop (what is heard is sent
// back), --rec-file= (not supported, noted), --bound-addr= (an IPv4 address;
// else the first of a network interface), --local-port= (5060 when not
// given), --null-audio (no sound device), --baresip= (the program).

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

volatile sig_atomic_t GKoniec = 0;

void NaSygnal(int) { GKoniec = 1; }

struct TOpcje {
    std::string Baresip = "/usr/bin/baresip";
    std::string Wejscie;
    std::string Wyjscie;
    std::string Adres;
    int32_t Port = 5060;
    int32_t Polaczenia = 1;
    bool AutoOdbior = false;
    bool Petla = false;
    bool BezDzwieku = false;
    std::string Nagranie;
};

bool Zaczyna(const std::string& Tekst, const std::string& Poczatek, std::string& Reszta) {
    if (Tekst.rfind(Poczatek, 0) != 0) return false;
    Reszta = Tekst.substr(Poczatek.size());
    return true;
}

int32_t Liczba(const std::string& Tekst, int32_t Domyslna) {
    int32_t v = 0;
    const auto [p, ec] = std::from_chars(Tekst.data(), Tekst.data() + Tekst.size(), v);
    return ec == std::errc() && p == Tekst.data() + Tekst.size() ? v : Domyslna;
}

TOpcje CzytajOpcje(int argc, char** argv) {
    TOpcje o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string w;
        if (Zaczyna(a, "--capture-dev=", w))
            o.Wejscie = w;
        else if (Zaczyna(a, "--playback-dev=", w))
            o.Wyjscie = w;
        else if (Zaczyna(a, "--bound-addr=", w))
            o.Adres = w;
        else if (Zaczyna(a, "--local-port=", w))
            o.Port = Liczba(w, o.Port);
        else if (Zaczyna(a, "--max-calls=", w))
            o.Polaczenia = Liczba(w, o.Polaczenia);
        else if (Zaczyna(a, "--auto-answer=", w))
            o.AutoOdbior = Liczba(w, 0) == 200;
        else if (Zaczyna(a, "--rec-file=", w))
            o.Nagranie = w;
        else if (Zaczyna(a, "--baresip=", w))
            o.Baresip = w;
        else if (a == "--auto-loop")
            o.Petla = true;
        else if (a == "--null-audio")
            o.BezDzwieku = true;
    }
    return o;
}

// An ALSA device: "default" for none or a number, else the name itself
// without characters that would end the configuration line.
std::string UrzadzenieALSA(const std::string& Nazwa) {
    int32_t n = 0;
    const auto [p, ec] = std::from_chars(Nazwa.data(), Nazwa.data() + Nazwa.size(), n);
    if (Nazwa.empty() || (ec == std::errc() && p == Nazwa.data() + Nazwa.size())) return "default";
    std::string w;
    for (const char c : Nazwa)
        if (static_cast<unsigned char>(c) > 32 && c != '#') w += c;
    return w.empty() ? "default" : w;
}

// The address calls come to when none is given: the first IPv4 address of
// a working network interface other than the loopback, else the loopback.
std::string AdresLokalny() {
    std::string w = "127.0.0.1";
    ifaddrs* lista = nullptr;
    if (getifaddrs(&lista) != 0) return w;
    for (ifaddrs* i = lista; i != nullptr; i = i->ifa_next) {
        if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET) continue;
        if ((i->ifa_flags & IFF_UP) == 0 || (i->ifa_flags & IFF_LOOPBACK) != 0) continue;
        char tekst[INET_ADDRSTRLEN] = {};
        const auto* a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        if (inet_ntop(AF_INET, &a->sin_addr, tekst, sizeof tekst) != nullptr) {
            w = tekst;
            break;
        }
    }
    freeifaddrs(lista);
    return w;
}

// An IPv4 address in its dotted form, else empty.
std::string AdresIPv4(const std::string& Tekst) {
    in_addr a{};
    return inet_pton(AF_INET, Tekst.c_str(), &a) == 1 ? Tekst : std::string();
}

bool Zapisz(const std::string& Plik, const std::string& Tekst) {
    std::ofstream f(Plik, std::ios::binary);
    f << Tekst;
    return static_cast<bool>(f);
}

bool PiszKonfiguracje(const std::string& Folder, const TOpcje& o) {
    std::string audio;
    if (o.Petla)
        audio = "audio_player aubridge,petla\naudio_source aubridge,petla\n";
    else if (o.BezDzwieku)
        audio = "audio_player aubridge,cisza_w\naudio_source aubridge,cisza_z\n";
    else
        audio = "audio_player alsa," + UrzadzenieALSA(o.Wyjscie) + "\naudio_source alsa," +
                UrzadzenieALSA(o.Wejscie) + "\n";
    const std::string config = "poll_method epoll\n"
                               "sip_listen " + (AdresIPv4(o.Adres).empty() ? AdresLokalny() : AdresIPv4(o.Adres)) + ":" +
                               std::to_string(o.Port) + "\n"
                               "call_max_calls " + std::to_string(o.Polaczenia > 0 ? o.Polaczenia : 1) + "\n" +
                               audio +
                               "module_path /usr/lib/baresip/modules\n"
                               "module stdio.so\n"
                               "module g711.so\n"
                               "module aubridge.so\n" +
                               (o.Petla || o.BezDzwieku ? "" : "module alsa.so\n") +
                               "module_app account.so\n"
                               "module_app menu.so\n";
    const std::string konto = "<sip:orva@localhost>;regint=0" + std::string(o.AutoOdbior ? ";answermode=auto" : "") + "\n";
    return Zapisz(Folder + "/config", config) && Zapisz(Folder + "/accounts", konto) &&
           Zapisz(Folder + "/contacts", "");
}

// The agent's console line for the link's lines; empty when none.
class TTlumacz {
public:
    std::string Wejscie(const std::string& L, std::string& Uwaga) {
        if (FPomin > 0) {
            --FPomin;
            Uwaga = "orva-sip: " + FPolecenie + " " + L;
            return {};
        }
        if (FAdres) {
            FAdres = false;
            std::string adres = L;
            if (adres.rfind("sip:", 0) == 0) adres.erase(0, 4);
            // An address without a user reaches the agents' common user.
            if (adres.find('@') == std::string::npos) adres = "orva@" + adres;
            return "/dial sip:" + adres;
        }
        if (L == "m") {
            FAdres = true;
        } else if (L == "h") {
            return "/hangup\n/listcalls";
        } else if (L == "dq") {
            return "/listcalls";
        } else if (L == "V" || L == "cc") {
            FPolecenie = L;
            FPomin = 2;
        } else if (!L.empty()) {
            Uwaga = "orva-sip: unknown command " + L;
        }
        return {};
    }

    static std::string Wyjscie(const std::string& L) {
        if (L.find("baresip is ready.") != std::string::npos) return "Ready: Success";
        if (L.find("Call established") != std::string::npos) return "Call 0 state changed to CONFIRMED";
        if (L.find("session closed") != std::string::npos ||
            (L.find("Call with") != std::string::npos && L.find("terminated") != std::string::npos))
            return "Call 0 is DISCONNECTED";
        if (L.find("--- Active calls (0) ---") != std::string::npos) return "No current call";
        return {};
    }

private:
    bool FAdres = false;
    int32_t FPomin = 0;
    std::string FPolecenie;
};

bool PiszWszystko(int Fd, const std::string& Tekst) {
    std::size_t z = 0;
    while (z < Tekst.size()) {
        const ssize_t n = write(Fd, Tekst.data() + z, Tekst.size() - z);
        if (n > 0) {
            z += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

// Takes the whole lines out of the buffer; a line's text is what follows
// its last carriage return (the agent redraws its prompt with them).
std::vector<std::string> Linie(std::string& Bufor) {
    std::vector<std::string> w;
    std::size_t k;
    while ((k = Bufor.find('\n')) != std::string::npos) {
        std::string l = Bufor.substr(0, k);
        Bufor.erase(0, k + 1);
        while (!l.empty() && l.back() == '\r') l.pop_back();
        const std::size_t r = l.rfind('\r');
        w.push_back(r == std::string::npos ? l : l.substr(r + 1));
    }
    return w;
}

// Ends baresip: SIGTERM, then SIGKILL after 500 ms - well within the
// second the link gives this agent, so baresip never outlives it.
void Zakoncz(pid_t Pid) {
    if (Pid <= 0) return;
    kill(Pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        int stan = 0;
        if (waitpid(Pid, &stan, WNOHANG) != 0) return;
        usleep(10000);
    }
    kill(Pid, SIGKILL);
    int stan = 0;
    waitpid(Pid, &stan, 0);
}

}  // namespace

int main(int argc, char** argv) {
    const TOpcje o = CzytajOpcje(argc, argv);
    struct sigaction sa {};
    sa.sa_handler = NaSygnal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);

    std::string wzor = (std::filesystem::temp_directory_path() / "orva-sip.XXXXXX").string();
    if (mkdtemp(wzor.data()) == nullptr) {
        std::fprintf(stdout, "orva-sip: no configuration folder\n");
        return 1;
    }
    const std::string folder = wzor;
    struct stat st {};
    if (!PiszKonfiguracje(folder, o) || stat(o.Baresip.c_str(), &st) != 0) {
        std::fprintf(stdout, "orva-sip: %s cannot be started\n", o.Baresip.c_str());
        std::fflush(stdout);
        std::filesystem::remove_all(folder);
        return 1;
    }
    if (!o.Nagranie.empty()) std::fprintf(stdout, "orva-sip: recording not supported\n");

    int wej[2];
    int wyj[2];
    if (pipe2(wej, O_CLOEXEC) != 0 || pipe2(wyj, O_CLOEXEC) != 0) return 1;
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_adddup2(&akcje, wej[0], 0);
    posix_spawn_file_actions_adddup2(&akcje, wyj[1], 1);
    posix_spawn_file_actions_adddup2(&akcje, wyj[1], 2);
    std::string program = o.Baresip;
    std::string f = "-f";
    std::string folderArg = folder;
    char* args[] = {program.data(), f.data(), folderArg.data(), nullptr};
    pid_t pid = 0;
    const int wynik = posix_spawn(&pid, program.c_str(), &akcje, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&akcje);
    close(wej[0]);
    close(wyj[1]);
    if (wynik != 0) {
        std::fprintf(stdout, "orva-sip: %s cannot be started\n", o.Baresip.c_str());
        std::fflush(stdout);
        std::filesystem::remove_all(folder);
        return 1;
    }

    TTlumacz tlumacz;
    std::string odLacza;
    std::string odAgenta;
    bool wejscieOtwarte = true;
    bool agentOtwarty = true;
    while (!GKoniec && agentOtwarty) {
        pollfd p[2] = {{wejscieOtwarte ? 0 : -1, POLLIN, 0}, {wyj[0], POLLIN, 0}};
        if (poll(p, 2, 200) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        char bufor[4096];
        if (p[0].revents != 0) {
            const ssize_t n = read(0, bufor, sizeof bufor);
            if (n > 0) {
                odLacza.append(bufor, static_cast<std::size_t>(n));
                for (const auto& l : Linie(odLacza)) {
                    std::string uwaga;
                    const std::string polecenie = tlumacz.Wejscie(l, uwaga);
                    if (!uwaga.empty()) std::fprintf(stdout, "%s\n", uwaga.c_str());
                    if (!polecenie.empty()) PiszWszystko(wej[1], polecenie + "\n");
                }
                std::fflush(stdout);
            } else if (n == 0 || errno != EINTR) {
                // The link is gone: so is the agent.
                wejscieOtwarte = false;
                GKoniec = 1;
            }
        }
        if (p[1].revents != 0) {
            const ssize_t n = read(wyj[0], bufor, sizeof bufor);
            if (n > 0) {
                odAgenta.append(bufor, static_cast<std::size_t>(n));
                for (const auto& l : Linie(odAgenta)) {
                    const std::string t = TTlumacz::Wyjscie(l);
                    if (!t.empty()) std::fprintf(stdout, "%s\n", t.c_str());
                }
                std::fflush(stdout);
            } else if (n == 0 || errno != EINTR) {
                agentOtwarty = false;
            }
        }
    }
    close(wej[1]);
    close(wyj[0]);
    Zakoncz(pid);
    std::filesystem::remove_all(folder);
    return 0;
}
