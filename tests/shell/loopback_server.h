#pragma once
// A small HTTP server on 127.0.0.1 for the tests of the download requests:
// it answers each connection with the next prepared answer (status, body,
// or a connection closed early or never answered) and records the request
// lines it got. It runs on a thread of its own until it is destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class TSerwerHttpTestowy {
public:
    struct TOdpowiedz {
        TOdpowiedz(int S = 200, std::string C = {}, int Czesc = -1, bool M = false, std::string N = {})
            : Status(S), Cialo(std::move(C)), CzescCiala(Czesc), Milczy(M), Naglowki(std::move(N)) {}
        int Status = 200;
        std::string Cialo;
        // Closes the connection after this many bytes of the body (-1: all).
        int CzescCiala = -1;
        // Reads the request and answers nothing.
        bool Milczy = false;
        // Further header lines, each ending with "\r\n".
        std::string Naglowki;
    };

    explicit TSerwerHttpTestowy(std::vector<TOdpowiedz> Odpowiedzi) : odpowiedzi_(std::move(Odpowiedzi)) {
        gniazdo_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t d = sizeof a;
        if (gniazdo_ < 0 || bind(gniazdo_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            listen(gniazdo_, 8) != 0 || getsockname(gniazdo_, reinterpret_cast<sockaddr*>(&a), &d) != 0)
            throw std::runtime_error("loopback server");
        port_ = ntohs(a.sin_port);
        watek_ = std::thread([this] { Obsluguj(); });
    }
    ~TSerwerHttpTestowy() {
        koniec_ = true;
        watek_.join();
        close(gniazdo_);
        for (int k : otwarte_) close(k);
    }
    TSerwerHttpTestowy(const TSerwerHttpTestowy&) = delete;
    TSerwerHttpTestowy& operator=(const TSerwerHttpTestowy&) = delete;

    std::string Adres() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The request lines ("GET /path HTTP/1.1") in the order they came.
    std::vector<std::string> Zadania() {
        std::lock_guard<std::mutex> l(m_);
        return zadania_;
    }

private:
    void Obsluguj() {
        std::size_t n = 0;
        while (!koniec_) {
            pollfd p{gniazdo_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const int k = accept(gniazdo_, nullptr, nullptr);
            if (k < 0) continue;
            std::string zadanie;
            char buf[1024];
            while (zadanie.find("\r\n\r\n") == std::string::npos) {
                pollfd q{k, POLLIN, 0};
                if (poll(&q, 1, 20) <= 0) {
                    if (koniec_) break;
                    continue;
                }
                const ssize_t r = recv(k, buf, sizeof buf, 0);
                if (r <= 0) break;
                zadanie.append(buf, static_cast<std::size_t>(r));
            }
            {
                std::lock_guard<std::mutex> l(m_);
                zadania_.push_back(zadanie.substr(0, zadanie.find("\r\n")));
            }
            const TOdpowiedz o = n < odpowiedzi_.size() ? odpowiedzi_[n] : TOdpowiedz{404, "", -1, false, ""};
            ++n;
            if (o.Milczy) {
                otwarte_.push_back(k);
                continue;
            }
            std::string tekst = "HTTP/1.1 " + std::to_string(o.Status) + " X\r\nContent-Length: " +
                                std::to_string(o.Cialo.size()) + "\r\nConnection: close\r\n" + o.Naglowki + "\r\n";
            tekst += o.CzescCiala < 0 ? o.Cialo : o.Cialo.substr(0, static_cast<std::size_t>(o.CzescCiala));
            send(k, tekst.data(), tekst.size(), MSG_NOSIGNAL);
            close(k);
        }
    }

    std::vector<TOdpowiedz> odpowiedzi_;
    int gniazdo_ = -1;
    int port_ = 0;
    std::atomic<bool> koniec_{false};
    std::thread watek_;
    std::mutex m_;
    std::vector<std::string> zadania_;
    std::vector<int> otwarte_;
};
