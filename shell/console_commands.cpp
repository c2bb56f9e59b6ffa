// The main window's 50 ms timer: stepping while a modal window holds the
// message loop, the documents the system could not open, the queued message
// boxes, the console commands "APP" and
// "AUTO", and the time-stop hot key.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/console.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/stream.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "shell/documents.h"
#include "shell/main_window.h"

namespace {

bool ZaczynaSie(const std::string& Tekst, const char* Poczatek) { return Tekst.rfind(Poczatek, 0) == 0; }

// Splits at the first occurrence of Sep; Right is empty when there is none.
void PodzielPierwszy(const std::string& Tekst, char Sep, std::string& Lewy, std::string& Prawy) {
    const std::size_t p = Tekst.find(Sep);
    Lewy = Tekst.substr(0, p);
    Prawy = p == std::string::npos ? std::string() : Tekst.substr(p + 1);
}

}  // namespace

void TOknoGlowne::tmTimerKomTimer() {
    KrokModalny();
    ZglosNieotwarte();
    ShowQueuedMsgBoxes();
    std::string polecenie;
    while (ConsolePopCommand("APP", polecenie)) PolecenieAPP(polecenie);
    KlawiszSymUZ();
    while (ConsolePopCommand("AUTO", polecenie)) PolecenieAUTO(polecenie);
    KlawiszZatrzymaniaCzasu();
}

void TOknoGlowne::KrokModalny() {
    // While the step handler's message pump is held by a modal window the
    // model's timer stands; the simulation goes on every 200 ms from here.
    if (LicznikModalny < 0) return;
    LicznikModalny += InterwalTimeraKom;
    if (LicznikModalny % 200 == 0 && FSRK) {
        FSRK->KasujZajetoscKroku();
        FSRK->WykonajKrok();
    }
}

void TOknoGlowne::KlawiszZatrzymaniaCzasu() {
    if (ZatrzymanieCzasu || !AreKeysDown({VK_CONTROL, VK_SHIFT, VK_MENU, 'T'})) return;
    QueueMsgBox("Zatrzymanie czasu",
                "Czas zostanie samoczynnie zatrzymany w najbliższej pełnej godzinie lub w połowie godziny.",
                MB_ICONINFORMATION);
    ZatrzymanieCzasu = true;
}

void TOknoGlowne::KlawiszSymUZ() {
    // The outdoor-device test window, while the settings allow it and a
    // session runs.
    if (!FSymUZ || !FSRK || !AreKeysDown({VK_SHIFT, VK_MENU, 'U'})) return;
    if (!FSymUZModul) {
        FSymUZModul = std::make_unique<TSymUZ>();
        FSymUZModul->Inicjuj(FPost, FSRK.get());
    }
    FWidok.PokazSymUZ(*FSymUZModul);
}

void TOknoGlowne::PolecenieAPP(const std::string& Tekst) {
    if (Tekst == "?") {
        static const char* const kPomoc[][2] = {
            {"APP odbl", "odblokowanie ramek okien"},
            {"APP zpst", "zmniejszenie okien PST"},
            {"APP mpst", "minimalizowanie okien PST"},
            {"APP zprzej", "zamkniecie przejazdow kat. A"},
            {"APP swdrn=1/0", "ustawienie odwrocenia kolorow SWDR"},
            {"APP pstn=1/0", "ustawienie odwrocenia kolorow PST"},
            {"APP czas=<czas>", "ustawienie czasu symulacji"},
            {"APP info <info>", "wyswietlenie informacji na PST"},
            {"APP exportTextTemplates", "zapis wzorów tekstów do temp.lang"},
        };
        for (const auto& [polecenie, opis] : kPomoc) Log("APP", std::string("\"") + polecenie + "\" - " + opis);
    } else if (Tekst == "odbl") {
        OdblokujRamki();
    } else if (Tekst == "zpst" || Tekst == "mpst") {
        // The situation view's windows: made small (640 x 480, 100 pixels
        // further right and down) when wider than 640, or minimised.
        for (int32_t i = 0; FPSTeren && i < FPSTeren->LiczbaOkien(); ++i) {
            TPSTEkranOkna* e = FPSTeren->Okno(i)->Ekran;
            if (e == nullptr) continue;
            if (Tekst == "mpst") {
                e->Minimalizuj();
                continue;
            }
            int32_t lewo = 0;
            int32_t gora = 0;
            int32_t szer = 0;
            int32_t wys = 0;
            e->Granice(lewo, gora, szer, wys);
            if (szer > 640) e->UstawGranice(lewo + 100, gora + 100, 640, 480);
        }
    } else if (Tekst == "zprzej") {
        // Presses the close buttons of the category-A crossing panel and of
        // the route desk; the step handler releases them when this runs out.
        PrzyciskiZamknieciaPrzejazdow(1);
        OdliczanieZrg = 32000;
    } else if (ZaczynaSie(Tekst, "pstn=")) {
        if (FPSTeren) FPSTeren->UstawOpcjeOkna(0, false, true, Tekst == "pstn=1", true, true, true, true, false);
    } else if (ZaczynaSie(Tekst, "swdrn=")) {
        if (FSWDR) FSWDR->UstawKolory(Tekst == "swdrn=1");
    } else if (ZaczynaSie(Tekst, "czas=")) {
        const double t = ParseDayTime(Tekst.substr(5), -1);
        if (t != -1 && FSRK) FSRK->UstawCzas(t);
    } else if (ZaczynaSie(Tekst, "info")) {
        if (FPSTeren && Tekst.size() >= 5) FPSTeren->PokazInfo(0, Tekst.substr(5), 10);
    } else if (Tekst == "exportTextTemplates") {
        TOUArrayOfString linie;
        ExportTextTemplates(linie);
        std::string tekst;
        for (const std::string& l : linie) tekst += l + "\r\n";
        TFileStream f(FKatalog + "temp.lang", TFileMode::Create);
        f.WriteBuffer(tekst.data(), static_cast<int64_t>(tekst.size()));
    }
}

void TOknoGlowne::PolecenieAUTO(const std::string& Tekst) {
    if (Tekst == "?") {
        Log("AUTO", "\"AUTO <nazwa1>:<stan1>,<nazwa2>:<stan2>,...,<nazwan>:<stann>;<pol>;<int>\" - dodanie polecenia:");
        Log("AUTO", "  <nazwai> - nazwa lampki lub szczeliny/gr. sz., lub (l)<nazwai> - lampka, (s)<nazwai> - "
                    "szczelina/gr. sz.");
        Log("AUTO", "  <stani> - stan: 0 - wygaszona, 1 - zapalona, b/c/z/y - bialy/czerw./ziel./zolty, bm - bialy "
                    "mig.");
        Log("AUTO", "  <pol> - polecenie, <int> - interwal czasowy [s], ze znakiem \"-\" = wykonanie przesuniete o "
                    "pol cyklu");
        Log("AUTO", "\"AUTO reset\" - skasowanie dodanych polecen");
        return;
    }
    if (Tekst == "reset") {
        PoleceniaAuto.clear();
        Log("AUTO", "Skasowano wszystkie polecenia");
        return;
    }
    const TOUArrayOfString czesci = SplitStr(Tekst, ";", false);
    if (czesci.size() != 3) return;

    TPolecenieAuto p;
    // Milliseconds beyond the 32-bit range are held at its ends.
    const int64_t ms = static_cast<int64_t>(StrToIntDef(czesci[2], 60)) * 1000;
    p.Interwal = static_cast<int32_t>(std::clamp<int64_t>(ms, -INT32_MAX, INT32_MAX));
    p.Odliczanie = p.Interwal;
    // A negative interval runs on the same cycle shifted by half a period; a
    // zero interval every second, from the next step on.
    if (p.Odliczanie <= 0) {
        p.Odliczanie = std::abs(p.Interwal) / 2;
        p.Interwal = std::max(std::abs(p.Interwal), 1000);
    }
    PodzielPierwszy(czesci[1], ' ', p.Prefiks, p.Polecenie);
    for (const std::string& warunek : SplitStr(czesci[0], ",", false)) {
        if (warunek.find(':') == std::string::npos) continue;
        std::string nazwa;
        std::string stan;
        PodzielPierwszy(warunek, ':', nazwa, stan);
        p.Warunki.emplace_back(nazwa, stan);
    }
    Log("AUTO", "Polecenie dodane: \"" + p.Prefiks + " " + p.Polecenie + "\"");
    PoleceniaAuto.push_back(std::move(p));
}
