/*
 * Stands in for the user while a test drives the editor. The test fills the queues first and then
 * triggers a command; the calls that command makes take their answers from the front, in the order
 * they come. An empty queue does not block: a file or text prompt gets an empty answer, a modal
 * window is left as it is and a message box gets OK. The logs only grow, so an index into them
 * counts from the object's creation. Boxes and dialogs are logged apart, so their order relative
 * to each other is not kept.
 */
#pragma once
// The editor's dialogs and message boxes answered by a test: every showing
// is noted, the answers come from queues.

#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <QDialog>

#include "core/messages.h"
#include "editor/ui/rj_dialogi.h"

class TRJSkrypt : public TRJDialogi {
public:
    bool Otworz(QWidget*, const std::string& Filtr, std::string& Plik) override { return Plikiem("Otworz", Filtr, Plik); }
    bool Zapisz(QWidget*, const std::string& Filtr, std::string& Plik) override { return Plikiem("Zapisz", Filtr, Plik); }
    bool ZapiszObraz(QWidget*, std::string& Plik, int32_t& Filtr) override
    {
        // A cancelled choice returns before the filter queue is touched, so its next number stays
        // for the next image dialog.
        if (!Plikiem("ZapiszObraz", "", Plik)) return false;
        Filtr = Filtry.empty() ? 1 : Filtry.front();
        if (!Filtry.empty()) Filtry.pop_front();
        return true;
    }
    void PokazModalnie(QDialog& Okno) override
    {
        Pokazane.push_back(Okno.windowTitle().toStdString());
        if (Modalne.empty()) return;
        auto f = Modalne.front();
        // The handler is copied and taken off the queue before it runs, so a further window opened
        // from inside it gets the next handler.
        Modalne.pop_front();
        f(Okno);
    }
    std::string Tekst(const std::string& Tytul, const std::string& Zacheta, const std::string& Domyslny,
                      int32_t Szerokosc) override
    {
        Pokazane.push_back(Tytul + "|" + Zacheta + "|" + Domyslny + "|" + std::to_string(Szerokosc));
        if (Teksty.empty()) return std::string();
        std::string w = Teksty.front();
        Teksty.pop_front();
        return w;
    }

    std::deque<std::string> Pliki;  // "" cancels
    std::deque<int32_t> Filtry;     // of the image dialog, 1 when empty
    std::deque<std::function<void(QDialog&)>> Modalne;
    std::deque<std::string> Teksty;
    std::vector<std::string> Pokazane;

private:
    bool Plikiem(const char* Rodzaj, const std::string& Filtr, std::string& Plik)
    {
        // Noted before the answer is written, so the log shows the name the caller proposed.
        Pokazane.push_back(std::string(Rodzaj) + "|" + Filtr + "|" + Plik);
        const std::string w = Pliki.empty() ? std::string() : Pliki.front();
        if (!Pliki.empty()) Pliki.pop_front();
        // An empty answer is used up like any other and leaves the caller's name unchanged.
        if (w.empty()) return false;
        Plik = w;
        return true;
    }
};

// Message boxes noted as "caption|text|flags" and answered from a queue (OK
// when it is empty).
class TRJPudelka : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Log.push_back(Caption + "|" + Text + "|" + std::to_string(Flags));
        if (Odpowiedzi.empty()) return IDOK;
        const int32_t a = Odpowiedzi.front();
        Odpowiedzi.pop_front();
        return a;
    }
    std::vector<std::string> Log;
    std::deque<int32_t> Odpowiedzi;
};

// Binary mode keeps "\r\n" as written, so tests can compare line ends. A file that cannot be
// opened reads as an empty text.
inline std::string RJCzytajPlik(const std::string& Plik)
{
    std::ifstream f(Plik, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Replaces what the file held; its folder has to exist already.
inline void RJZapiszPlik(const std::string& Plik, const std::string& Tekst)
{
    std::ofstream f(Plik, std::ios::binary);
    f << Tekst;
}
