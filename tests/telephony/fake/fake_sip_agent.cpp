// A stand-in for the console SIP agent and for baresip in the voice link's
// tests. It writes its arguments and every line it reads to the transcript
// file named by FAKE_SIP_TRANSCRIPT and behaves by FAKE_SIP_MODE:
//   "agent"   (default) prints "Ready: Success", answers "m" + "sip:..."
//             with a confirmed call, "h" with a disconnected one and "dq"
//             with "No current call" while there is no call;
//   "silent"  prints nothing;
//   "noready" prints a line that is not the ready line;
//   "exit"    ends at once;
//   "baresip" copies the configuration folder given by "-f" into the
//             transcript, prints "baresip is ready." and answers "/dial",
//             "/hangup" and "/listcalls" as baresip does.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::ofstream GZapis;

void Zapisz(const std::string& T) {
    GZapis << T << "\n";
    GZapis.flush();
}

void Pisz(const std::string& T) {
    std::cout << T << "\r\n";
    std::cout.flush();
}

std::string Plik(const std::string& Nazwa) {
    std::ifstream f(Nazwa);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    const char* zapis = std::getenv("FAKE_SIP_TRANSCRIPT");
    const char* trybEnv = std::getenv("FAKE_SIP_MODE");
    const std::string tryb = trybEnv != nullptr ? trybEnv : "agent";
    if (zapis != nullptr) GZapis.open(zapis, std::ios::app);
    std::string argumenty;
    for (int i = 1; i < argc; ++i) argumenty.append(i > 1 ? " " : "").append(argv[i]);
    Zapisz("ARGS " + argumenty);
    if (tryb == "exit") return 0;
    if (tryb == "baresip") {
        if (argc == 3 && std::string(argv[1]) == "-f") {
            Zapisz("CONFIG\n" + Plik(std::string(argv[2]) + "/config"));
            Zapisz("ACCOUNTS\n" + Plik(std::string(argv[2]) + "/accounts"));
        }
        std::cout << "baresip v0\nPopulated 1 account\nbaresip is ready.\n";
        std::cout.flush();
    } else if (tryb == "agent") {
        Pisz("Ready: Success");
    } else if (tryb == "noready") {
        Pisz("Starting...");
    }
    bool polaczenie = false;
    bool adres = false;
    std::string linia;
    while (std::getline(std::cin, linia)) {
        if (!linia.empty() && linia.back() == '\r') linia.pop_back();
        Zapisz("IN " + linia);
        if (tryb == "baresip") {
            if (linia.rfind("/dial ", 0) == 0) {
                std::cout << "call: connecting to '" << linia.substr(6) << "'..\n\rorva@localhost: Call established: "
                          << linia.substr(6) << "\n";
                polaczenie = true;
            } else if (linia == "/hangup") {
                if (polaczenie) std::cout << "sip:orva@localhost: Call with x terminated (duration: 1 secs)\n";
                polaczenie = false;
            } else if (linia == "/listcalls") {
                std::cout << "\n--- Active calls (" << (polaczenie ? 1 : 0) << ") ---\n\n";
            } else {
                std::cout << "unknown command\n";
            }
            std::cout.flush();
        } else if (tryb == "agent") {
            if (adres) {
                adres = false;
                polaczenie = true;
                Pisz("Call 0 state changed to CONFIRMED");
            } else if (linia == "m") {
                adres = true;
            } else if (linia == "h") {
                if (polaczenie) Pisz("Call 0 is DISCONNECTED");
                polaczenie = false;
            } else if (linia == "dq" && !polaczenie) {
                Pisz("No current call");
            }
        }
    }
    Zapisz("EOF");
    return 0;
}
