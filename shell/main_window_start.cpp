// Start-up of the main window: the version, the log banner, the program
// folder, the command line and the settings file, sound output and its
// hooks, the debug console, the window and module managers, then the start
// path: the network start (post and interlocking kind on the command line)
// or the individual one. Also the window's end, the dragging of the clock
// window and the off-line start panel's list.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/cmdline.h"
#include "core/globals.h"
#include "core/ini_file.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/sim_module.h"
#include "core/sound.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "core/watchdog.h"
#include "shell/main_window.h"

namespace {

// The dispatcher on duty until the settings name another.
constexpr const char* kDomyslnyDyzurny = "Nowak";

// The settings file's section.
constexpr const char* kSekcja = "Ustawienia";


}  // namespace

TOUArrayOfString PulaNazwisk() {
    return {"Nowak",     "Kowalski",   "Wiśniewski",  "Wójcik",      "Kowalczyk", "Kamiński",   "Lewandowski",
            "Zieliński", "Szymański",  "Woźniak",     "Dąbrowski",   "Kozłowski", "Jankowski",  "Mazur",
            "Kwiatkowski", "Krawczyk", "Kaczmarek",   "Piotrowski",  "Grabowski", "Zając",      "Pawłowski",
            "Michalski", "Król",       "Wieczorek",   "Jabłoński",   "Wróbel",    "Nowakowski", "Majewski",
            "Olszewski", "Stępień",    "Malinowski",  "Jaworski",    "Adamczyk",  "Dudek",      "Nowicki",
            "Pawlak",    "Górski",     "Witkowski",   "Walczak",     "Sikora"};
}

TOknoGlowne::TOknoGlowne(TOknoGlowneWidok& Widok) : FWidok(Widok) {}

TOknoGlowne::~TOknoGlowne() {
    // The last automatic save reaches its file before the program ends; no
    // step follows to tell of a failure, so the log does.
    FAutozapis.Czekaj();
    for (const std::string& blad : FAutozapis.Bledy()) Log("ORVA-KT", "ERR! Autozapis: " + blad);
    if (!FUtworzono) return;
    // The link's threads stop first; its last lines reach the log.
    FMKom.reset();
    FMenedzerSym.reset();
    FMenedzerOkien.reset();
    OUORSCloseAll();
    FPojazdy.reset();
    WatchDogStop();
    WLDone();
    LogAppClose();
    // The hooks point at this window; nothing may call them any more.
    SoundLoadHook = nullptr;
    SoundPlayHook = nullptr;
    SimModuleCreateHook = nullptr;
}

void TOknoGlowne::FormCreate() {
    FUtworzono = true;
    UstawWersje();
    OtworzLog();
    UstawZasoby();
    UstawKatalog();
    UstawMotyw();
    FKontrolki.Caption = "ORVA";
    CzytajLinieKomend();
    CzytajPlikUstawien();
    // The message boxes' button captions are the window's (shell/ui).
    // The timeout lists and the other fields have their start values.
    OtworzDzwiek();
    // FTypyUst starts with its 48 entries at -1.
    UtworzUstawienia();
    UtworzKonsole();
    UstawFabrykeModulow();
    UtworzMenedzery();
    if (!FPost.empty() && !FUsrk.empty()) {
        StartSieciowy();
    } else {
        StartIndywidualny();
    }
    Odswiez();
}

void TOknoGlowne::UstawWersje() {
    GAppVersion = kWersjaProgramu;
    RandSeed(static_cast<uint32_t>(SRKTicks()));
}

void TOknoGlowne::OtworzLog() {
    GSimTime = 0.0;
    GSimTimePrev = 0.0;
    LogAppStart();
    Log("APP", std::string("Wersja: ") + kWersjaProgramu);
}

void TOknoGlowne::UstawZasoby() {
    // Loaders in the default mode read the archives only, and the archive
    // read last stays in memory for the next access.
    OUORSArchiveOnly = true;
    OUORSKeepLast = true;
}

void TOknoGlowne::UstawKatalog() {
    std::filesystem::path program(AppCmdLine().ExeName());
    std::error_code ec;
    std::filesystem::path katalog = std::filesystem::absolute(program, ec).parent_path();
    FKatalog = IncludePathDelim(katalog.string());
    // The files the program writes on its own (logs, the watchdog's line)
    // go under the data root by its full path, whatever the current folder
    // is or becomes.
    GDataDir = FKatalog;
    std::filesystem::current_path(FKatalog, ec);
    if (ec) LogApp("ERR! " + FKatalog + ": " + ec.message());
    FNazwaUz = kDomyslnyDyzurny;
    GSimDay = static_cast<int32_t>(std::floor(Now()));
}

void TOknoGlowne::UstawMotyw() {
    const TColor c = FWidok.KolorPowierzchniPrzyciskow();
    FCiemnyMotyw = (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 290;
}

void TOknoGlowne::CzytajLinieKomend() {
    const TOUCmdLine& k = AppCmdLine();
    FNumer = k.GetOptionValue('n', "numer");
    FPost = k.GetOptionValue('p', "post");
    FPostOpis = FPost;
    FNazwaD = FPost;
    FNazwaM = FPost;
    FUsrk = k.GetOptionValue('u', "usrk");
    FPostId = !FPost.empty() && !FUsrk.empty() ? FPost + "_" + FUsrk : FPost + FUsrk;
    FTel = k.GetOptionValue('t', "tel");
    FKonf = k.GetOptionValue('k', "konf");
    FSzl = SplitStr(k.GetOptionValue('s', "szl"), ",", false);
}

void TOknoGlowne::CzytajPlikUstawien() {
    // An instance number names a file of its own only as a plain name.
    const std::string wlasny = "ORVA-KT_" + FNumer + ".ini";
    FPlikUstawien = FKatalog + "ORVA-KT.ini";
    if (!FNumer.empty() && OUIsPlainName(wlasny) && JestPlikiem(FKatalog + wlasny)) FPlikUstawien = FKatalog + wlasny;

    const TIniFile ini(FPlikUstawien);
    FIP = ini.ReadString(kSekcja, "IP", "");
    FPort = ini.ReadInteger(kSekcja, "Port", 0);
    FSerwerAktualizacji = ini.ReadString(kSekcja, "SerwerAktualizacji", "");
    FGlosnosc = static_cast<float>(StrToFloatAny(ini.ReadString(kSekcja, "Glosnosc", "0.5"), 0.5));
    FUrzTelMikro = ini.ReadString(kSekcja, "UrzTelMikro", "");
    FUrzTelGlosn = ini.ReadString(kSekcja, "UrzTelGlosn", "");
    FGlosnoscTelMikro = ini.ReadString(kSekcja, "GlosnoscTelMikro", "");
    FGlosnoscTelGlosn = ini.ReadString(kSekcja, "GlosnoscTelGlosn", "");
    FZegarK = ini.ReadBool(kSekcja, "ZegarK", false);
    FNazwaUz = ini.ReadString(kSekcja, "NazwaUz", FNazwaUz);
    AutoOknoWRJ = ini.ReadBool(kSekcja, "WlWRJ", false);
    AutoOknoSWDR = ini.ReadBool(kSekcja, "WlSWDR", false);
    FSymUZ = ini.ReadBool(kSekcja, "SymUZ", false);
    FKSTUrz = ini.ReadString(kSekcja, "KSTUrz", "");
    FKSTFreq = ini.ReadInteger(kSekcja, "KSTFreq", 21000);
    FKSTAmp = static_cast<float>(StrToFloatAny(ini.ReadString(kSekcja, "KSTAmp", "0.1"), 0.1));
    FKSTProg = static_cast<float>(StrToFloatAny(ini.ReadString(kSekcja, "KSTProg", "0.1"), 0.1));
    // One telephony volume alone gives the other full volume.
    if (FGlosnoscTelMikro.empty() != FGlosnoscTelGlosn.empty()) {
        if (FGlosnoscTelMikro.empty()) FGlosnoscTelMikro = "1";
        if (FGlosnoscTelGlosn.empty()) FGlosnoscTelGlosn = "1";
    }
}

void TOknoGlowne::OtworzDzwiek() {
    try {
        WLInit("");
    } catch (const std::exception& e) {
        LogApp(std::string("WRN! ") + e.what() + " - symulacja bez dźwięku");
    }
    WLSetVolume(FGlosnosc);
    SoundLoadHook = [this](const std::string& Folder, const std::string& Archive, bool CheckSig, int32_t Mode,
                           bool Loop, const std::string& SoundName, const std::string& Name) {
        return WczytajDzwiek(Folder, Archive, Name, SoundName, Loop, Mode, CheckSig);
    };
    SoundPlayHook = [this](const std::string& SoundName, int32_t Index, const void* Requester, bool On) {
        OdtworzDzwiek(SoundName, Index, On, Requester);
    };
}

void TOknoGlowne::UtworzUstawienia() {
    FPUstaw = std::make_unique<TPUstaw>(FKatalog + "orva.ini");
    FPUstaw->UstawWidok(FWidok.NoweOknoUstawien(*FPUstaw));
    FPUstaw->Nazwisko = FNazwaUz;
    FPUstaw->Wczytaj();
    FPUstaw->OnZmiana = [this](TPUstaw*) { sPUstawZmiana(); };
    FPUstaw->OnZmianaGlosn = [this](TPUstaw*) { sPUstawZmianaGlosn(); };
}

void TOknoGlowne::UtworzKonsole() {
    FKonsola = std::make_unique<TOUDebugConsole>();
    // The state views of the session's modules, else the module manager's.
    FKonsola->OnDebugViewDrawRequest = [this](TOUDebugConsole*, const std::string& Nazwa, TOUCanvas& Bmp, int32_t cx,
                                              int32_t cy, bool imp) { sDebugConsoleDrawRequest(Nazwa, Bmp, cx, cy, imp); };
    FKonsola->OnERRSound = [this](TOUDebugConsole*) { sDebugConsoleERRSound(); };
    FKonsola->AddStateModule("MZG");
    FKonsola->AddStateModule("BLin");
    FKonsola->AddStateModule("SSP");
    FKonsola->SetCaption("ORVA-W");
}

void TOknoGlowne::UstawFabrykeModulow() {
    GNoAppConfig = !JestPlikiem(FKatalog + "app/config.ors");
    SimModuleCreateHook = [this](const std::string& TypeName, bool& Found) { return UtworzModul(TypeName, Found); };
}

std::unique_ptr<TORVABaseSimModule> TOknoGlowne::UtworzModul(const std::string& /*TypeName*/, bool& Found) {
    Found = false;
    return nullptr;
}

void TOknoGlowne::UtworzMenedzery() {
    FMenedzerOkien = FWidok.NowyMenedzerOkien();
    FMenedzerSym = std::make_unique<TORVASimManager>();
    FMenedzerSym->SetDebugConsole(FKonsola.get());
}

void TOknoGlowne::StartSieciowy() {
    TrybSieciowy = true;
    NadzorPociagow = true;
    FKontrolki.pnlSymUKonfig = false;
    FKontrolki.pnlSymInd = false;
    if (FZegarK) {
        FKontrolki.imgZegar = true;
        FKontrolki.BezRamki = true;
        FKontrolki.Szerokosc = 200;
        FKontrolki.Wysokosc = 200;
    } else {
        FKontrolki.pnlCzas = true;
        FKontrolki.Szerokosc = 320;
        FKontrolki.Wysokosc = 82;
    }
    Odswiez();

    FMKom = std::make_unique<TMKom>();
    if (FIP.empty() || FPort == 0) {
        // The program ends when its event loop runs; the start goes on
        // without a server connection until then.
        MsgBox("Błąd", "Niepoprawne ustawienia w ORVA-KT.ini.", MB_ICONERROR);
        FWidok.ZakonczProgram();
    } else {
        FNrPolaczenia = FMKom->TCPCltInit("ORVA-KT", MKom_typ_Bin, FIP, FPort, true);
    }
    // The post comes from the command line: its archive must be there,
    // under a name that stays in "post/".
    if (!PlikiPosterunkuIstnieja()) {
        MsgBox("Błąd", "Nie znaleziono plików posterunku.", MB_ICONERROR);
        FWidok.ZakonczProgram();
        return;
    }
    if (!UruchomSesje()) {
        // The modules went with the error's box; the link goes too, and
        // without a session the program ends.
        FMKom->TCPCltDisconnect(FNrPolaczenia);
        FNrPolaczenia = -1;
        FWidok.ZakonczProgram();
        return;
    }
    FKontrolki.Caption += " - \"" + FPost + "\"";
    FMKom->TCPCltConnect(FNrPolaczenia, 10000);
    OUDebugLogToFile("log/log_" + FPost + "_" + FormatDatePL("rrrr-mm-dd", Now()) + ".txt");
    WatchDogStart(true, false, 20, FPost);
    FKontrolki.tmTimerWD = true;
}

void TOknoGlowne::StartIndywidualny() {
    TrybSieciowy = false;
    if (FPost.empty()) {
        PokazPanelStartowy();
        return;
    }
    // A post from the command line starts at once through the off-line
    // panel (which stays for another choice when the post is refused), and
    // runs at real time.
    PokazPanelOffline();
    FKontrolki.cbUKonfigPost = FPostId;
    btnUKonfigStartClick();
    if (FSRK) UstawPozycjeTempa(2);
}

void TOknoGlowne::PokazPanelOffline() {
    FKontrolki.cbUKonfigPostItems = ListaPosterunkow();
    if (FKontrolki.cbUKonfigPost.empty() && !FKontrolki.cbUKonfigPostItems.empty())
        FKontrolki.cbUKonfigPost = FKontrolki.cbUKonfigPostItems.front();
    FKontrolki.pnlSymUKonfig = true;
    FKontrolki.Szerokosc = 320;
    FKontrolki.Wysokosc = 82;
    Odswiez();
}

TOUArrayOfString TOknoGlowne::ListaPosterunkow() const {
    TOUArrayOfString posty;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(FKatalog + "post", ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string nazwa = it->path().filename().string();
        if (nazwa.size() > 4 && LowerCasePL(nazwa.substr(nazwa.size() - 4)) == ".ors")
            posty.push_back(nazwa.substr(0, nazwa.size() - 4));
    }
    std::sort(posty.begin(), posty.end());
    return posty;
}

std::string TOknoGlowne::PlikPosterunku() const { return FKatalog + "post/" + FPostId + ".ors"; }

void TOknoGlowne::tmTimerWDTimer() { WatchDogKick(); }

void TOknoGlowne::imgZegarMouseDown(bool Lewy, int32_t X, int32_t Y) {
    if (!Lewy) return;
    FZegarX = X;
    FZegarY = Y;
    FZegarPrzesuwany = true;
}

void TOknoGlowne::imgZegarMouseMove(bool LewyWcisniety, int32_t X, int32_t Y) {
    if (!LewyWcisniety || !FZegarPrzesuwany) return;
    FWidok.PrzesunOkno(X - FZegarX, Y - FZegarY);
    FZegarX = X;
    FZegarY = Y;
}

void TOknoGlowne::imgZegarMouseUp() { FZegarPrzesuwany = false; }

void TOknoGlowne::Odswiez() { FWidok.KontrolkiZmienione(); }
