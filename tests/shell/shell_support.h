#pragma once
// Shared fixture of the session-shell tests: a window that records what the
// logic asks of it, a message-box provider that records boxes and answers as
// told, and a fixture that puts back every program-wide setting the main
// window's start-up changes.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/cmdline.h"
#include "core/console.h"
#include "core/globals.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/sim_module.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "core/utils.h"
#include "core/watchdog.h"
#include "shell/main_window.h"
#include "station/srk.h"
#include "tests/support/temp_dir.h"

// The adjacent-track dialog's window, without widgets: counts its showings.
class TOknoTorowTestowe : public TKnTorSzlWidok {
public:
    void UstawPrzyciski(const std::array<bool, kLiczbaPrzyciskowKTS>& /*Wlaczone*/) override {}
    void Przesun(int32_t /*X*/, int32_t /*Y*/) override {}
    void Pokaz() override { ++Pokazania; }
    int32_t Pokazania = 0;
};

// A window as the window manager sees it, without widgets.
class TFormaTestowa : public TORVAForm {
public:
    explicit TFormaTestowa(std::string AName = "", TORVAFormBounds B = {0, 0, 100, 100})
        : Name(std::move(AName)), Bounds(B) {}
    bool IsAlive() const override { return true; }
    std::string GetName() const override { return Name; }
    void SetName(const std::string& N) override { Name = N; }
    std::string GetCaption() const override { return Caption; }
    void SetCaption(const std::string& C) override { Caption = C; }
    TORVAFormBounds GetBounds() const override { return Bounds; }
    void SetBounds(const TORVAFormBounds& B) override { Bounds = B; }
    bool HasParent() const override { return false; }
    bool SameParent(const TORVAForm& /*Other*/) const override { return true; }
    bool Contains(const TORVAForm& Other) const override { return &Other == this; }
    void SetParentForm(TORVAForm* /*Parent*/) override {}
    void Float(const TORVAFormBounds& B) override { Bounds = B; }
    void SetWindowState(TORVAFormState /*State*/) override {}
    void SetBorder(bool S) override { Sizeable = S; }
    void SetStayOnTop(bool /*StayOnTop*/) override {}
    void SetColor(int32_t /*Color*/) override {}
    void SetShowInTaskBar(bool /*Show*/) override {}
    bool IsShowing() const override { return Visible; }
    void Show() override { Visible = true; }
    void Hide() override { Visible = false; }
    void Close() override { Visible = false; }

    std::string Name;
    std::string Caption;
    TORVAFormBounds Bounds;
    bool Sizeable = true;
    bool Visible = false;
};

// The window manager over windows without widgets; it makes no page
// controls or scroll boxes.
class TMenedzerOkienTestowy : public TORVAFormManager {
public:
    TMenedzerOkienTestowy(TORVAForm* Glowne, TORVAFormBounds Ekran) : TORVAFormManager(Glowne), ekran_(Ekran) {}

protected:
    std::unique_ptr<TORVAForm> _NewForm(const std::string& Name) override {
        return std::make_unique<TFormaTestowa>(Name);
    }
    std::unique_ptr<TORVAPageControl> _NewPageControl(TORVAForm& /*D*/) override { return nullptr; }
    std::unique_ptr<TORVADockSite> _NewScrollBox(TORVAForm& /*D*/) override { return nullptr; }
    std::vector<TORVAFormBounds> _Monitors() const override { return {ekran_}; }
    void _TranslateForm(TORVAForm& /*W*/) override {}
    std::vector<TORVAForm*> _ModuleForms(const TORVABaseSimModule& /*M*/) const override { return {}; }

private:
    TORVAFormBounds ekran_;
};

// A view window on the screen, without widgets.
class TEkranPodgladuTestowy : public TPSTEkranOkna {
public:
    void Zmieniono() override {}
    void Pokaz() override {}
    void Rysuj(const TSRK& /*model*/, TPSTOkno& /*okno*/) override {}
    void PokazMenu() override {}
    void Kursor(int32_t& x, int32_t& y) const override { x = y = 0; }
};

// The window side, without widgets.
class TWidokTestowy : public TOknoGlowneWidok {
public:
    TColor KolorPowierzchniPrzyciskow() const override { return Kolor; }
    std::unique_ptr<TSRKTimer> NowyTimerModelu() override { return std::make_unique<TSRKTimerReczny>(); }
    std::unique_ptr<TORVAFormManager> NowyMenedzerOkien() override {
        if (!ZMenedzeremOkien) return nullptr;
        return std::make_unique<TMenedzerOkienTestowy>(&OknoGlowne, Ekran);
    }
    void KontrolkiZmienione() override { ++Odswiezenia; }
    void RysujZegar(int32_t Godzina, int32_t Minuta, bool Skok) override {
        Zegary.push_back({Godzina, Minuta, Skok});
    }
    void PrzetworzKomunikaty() override {
        ++Pompy;
        if (Pompa) Pompa();
    }
    void ZakonczProgram() override { ++Zakonczenia; }
    void UruchomTimerZamkniecia(int32_t Ms) override {
        TimerZamkniecia = Ms;
        UruchomieniaTimera.push_back(Ms);
    }
    void ZatrzymajTimerZamkniecia() override { TimerZamkniecia = 0; }
    void ZamknijAktywneOkno() override { ++ZamknieteOkna; }
    void PrzesunOkno(int32_t Dx, int32_t Dy) override {
        PolozenieX += Dx;
        PolozenieY += Dy;
    }
    void PokazSymUZ(TSymUZ& SymUZ) override { PokazaneSymUZ.push_back(&SymUZ); }
    void PokazRejStat(TRejStat& RejStat) override { PokazaneRejStat.push_back(&RejStat); }
    std::unique_ptr<TPUstawWidok> NoweOknoUstawien(TPUstaw& /*Ustawienia*/) override { return nullptr; }
    std::unique_ptr<TKnTorSzlWidok> NoweOknoTorowSzl(TKnTorSzl& /*Dialog*/) override {
        auto w = std::make_unique<TOknoTorowTestowe>();
        OknoTorow = w.get();
        return w;
    }
    void RysujBlokade(const TLBL& /*LBL*/, int32_t nb, TOUCanvas& /*Bmp*/) override { RysowaneBlokady.push_back(nb); }
    void RysujPostSasiedni(const TLPost& /*LP*/, const std::string& Nazwa, TOUCanvas& /*Bmp*/) override {
        RysowanePosty.push_back(Nazwa);
    }
    void RysujMZG(TMNBazPG& Pulpit, TOUCanvas& /*Bmp*/, int32_t X0, int32_t Y0, int32_t Komorka, bool Miganie) override {
        RysowaneMZG.push_back({&Pulpit, X0, Y0, Komorka, Miganie});
    }
    void RysujSSP(const TLSSP& /*LSSP*/, int32_t i, TOUCanvas& /*Bmp*/, bool /*Wazne*/) override {
        RysowaneSSP.push_back(i);
    }
    void RysujMZGStanowiska(const TMNBazG& Pulpit, TOUCanvas& /*Bmp*/, int32_t /*X0*/, int32_t /*Y0*/,
                            int32_t /*Komorka*/, bool /*Miganie*/) override {
        RysowaneMZGStanowisk.push_back(&Pulpit);
    }
    TORVAForm* FormaCentralki(TCentralkaSLK& C) override { return OknoModulu(&C); }
    // With OknaNaEkranie, every view window gets a screen window of its own
    // (EkranyPodgladu, in order) and the view's first one is OknoPodgladu.
    void PodlaczPSTeren(TPSTeren& Teren) override {
        if (!OknaNaEkranie) return;
        Teren.OnNoweOkno = [this](TPSTOkno& o) {
            EkranyPodgladu.push_back(std::make_unique<TEkranPodgladuTestowy>());
            o.Ekran = EkranyPodgladu.back().get();
        };
    }
    // The windows over a failed start's modules go: the view's screen
    // windows with them.
    void ZwolnijOknaSesji() override {
        ++ZwolnieniaOkien;
        EkranyPodgladu.clear();
    }
    TORVAFormBounds EkranGlowny() const override { return Ekran; }
    TORVAFormBounds ObszarRoboczyEkranu() const override { return ObszarRoboczy; }
    TORVAForm* FormaOknaGlownego() override { return OknaNaEkranie ? &OknoGlowne : nullptr; }
    TORVAForm* FormaPulpitu(TMNBazP& /*Pulpit*/) override { return OknaNaEkranie ? &OknoPulpitu : nullptr; }
    TORVAForm* FormaPodgladu(TPSTEkranOkna& Okno) override {
        return !EkranyPodgladu.empty() && &Okno == EkranyPodgladu.front().get() ? &OknoPodgladu : nullptr;
    }
    TORVAForm* FormaRozmow(TFormLTR& /*Okno*/) override { return OknaNaEkranie ? &OknoRozmow : nullptr; }
    // The timetable and crossing panel modules' windows, one per module.
    TORVAForm* FormaWRJ(TWRJ& M) override { return OknoModulu(&M); }
    TORVAForm* FormaSWDR(TSWDR& M) override { return OknoModulu(&M); }
    TORVAForm* FormaPaneli(TPMBaz& M) override { return OknoModulu(&M); }
    TORVAForm* FormaRASP(TUZKRASP& M) override { return OknoModulu(&M); }
    // Records the embedding and puts the panel's window where it goes.
    void OsadzPanel(TPMBaz& Panel, int32_t Forma, const TORVAFormBounds& Granice) override {
        Osadzenia.push_back({&Panel, Forma, Granice});
        if (TORVAForm* f = OknoModulu(&Panel)) f->SetBounds(Granice);
    }
    TORVAForm* FormaSLK(TCentralkaSLK& M) override { return OknoModulu(&M); }
    TORVAForm* FormaKTE(TCentralkaKTE& M) override { return OknoModulu(&M); }
    TORVAForm* OknoModulu(const void* Modul) { return OknaNaEkranie ? &OknaModulow[Modul] : nullptr; }
    // Counts the questions and answers OdpowiedzCzyszczenia.
    int32_t PytanieCzyszczenia() override {
        ++PytaniaCzyszczenia;
        return OdpowiedzCzyszczenia;
    }
    TORVAForm* FormaDodatkowa(int32_t Indeks) override {
        return Indeks >= 0 && static_cast<std::size_t>(Indeks) < OknaDodatkowe.size()
                   ? OknaDodatkowe[static_cast<std::size_t>(Indeks)]
                   : nullptr;
    }
    bool Klepsydra() const override { return KlepsydraWidoczna; }
    void UstawKlepsydre(bool Wlacz) override {
        KlepsydraWidoczna = Wlacz;
        ++ZmianyKursora;
    }
    int32_t SzerokoscOpisu(const std::string& Tekst) const override { return 7 * static_cast<int32_t>(Tekst.size()); }
    // Records "caption|question|default"; answers OdpowiedzTekst, or
    // cancels when it is not set.
    bool ZapytajTekst(const std::string& Podpis, const std::string& Pytanie, std::string& Tekst) override {
        Pytania.push_back(Podpis + "|" + Pytanie + "|" + Tekst);
        if (!OdpowiedzTekst) return false;
        Tekst = *OdpowiedzTekst;
        return true;
    }
    // Record "odczyt|filter|folder" and "zapis|filter|folder|name"; both
    // answer WybranyPlik.
    std::string PlikDoOdczytu(const std::string& Filtr, const std::string& Folder) override {
        Dialogi.push_back("odczyt|" + Filtr + "|" + Folder);
        return WybranyPlik;
    }
    std::string PlikDoZapisu(const std::string& Filtr, const std::string& Folder, const std::string& Nazwa) override {
        Dialogi.push_back("zapis|" + Filtr + "|" + Folder + "|" + Nazwa);
        return WybranyPlik;
    }
    void Zamknij() override { ++Zamkniecia; }
    void PokazOProgramie(const std::string& Wersja, bool Ciemny) override {
        OProgramie.push_back(Wersja + (Ciemny ? " ciemny" : " jasny"));
    }
    // Record the address and answer the next of OdpowiedziHttp (none left:
    // a failure); a file is written only for a successful answer.
    bool PobierzTekst(const std::string& Url, std::string& Tekst) override {
        Adresy.push_back(Url);
        if (OdpowiedziHttp.empty()) return false;
        const TOdpowiedzHttp o = OdpowiedziHttp.front();
        OdpowiedziHttp.pop_front();
        if (o.Dobrze) Tekst = o.Cialo;
        return o.Dobrze;
    }
    bool PobierzPlik(const std::string& Url, const std::string& Plik) override {
        std::string cialo;
        if (!PobierzTekst(Url, cialo)) return false;
        std::ofstream(Plik, std::ios::binary) << cialo;
        return true;
    }

    struct TZegar {
        int32_t Godzina;
        int32_t Minuta;
        bool Skok;
        bool operator==(const TZegar&) const = default;
    };
    TColor Kolor = 0xF0F0F0;
    int32_t Odswiezenia = 0;
    int32_t Pompy = 0;
    std::function<void()> Pompa;
    bool KlepsydraWidoczna = false;
    int32_t ZmianyKursora = 0;
    std::vector<TZegar> Zegary;
    int32_t Zakonczenia = 0;
    // The closing timer's period while it runs, else 0.
    int32_t TimerZamkniecia = 0;
    std::vector<int32_t> UruchomieniaTimera;
    int32_t ZamknieteOkna = 0;
    int32_t PolozenieX = 0;
    int32_t PolozenieY = 0;
    std::vector<TSymUZ*> PokazaneSymUZ;
    std::vector<TRejStat*> PokazaneRejStat;
    // The adjacent-track dialog's window once made (owned by the dialog).
    TOknoTorowTestowe* OknoTorow = nullptr;
    // The line blocks and route interlocking schemas drawn on the console's
    // state view.
    std::vector<int32_t> RysowaneBlokady;
    std::vector<std::string> RysowanePosty;
    struct TRysunekMZG {
        TMNBazPG* Pulpit;
        int32_t X0, Y0, Komorka;
        bool Miganie;
        bool operator==(const TRysunekMZG&) const = default;
    };
    std::vector<TRysunekMZG> RysowaneMZG;
    // The crossing systems (-1: all) and workstation schemas drawn there.
    std::vector<int32_t> RysowaneSSP;
    std::vector<const TMNBazG*> RysowaneMZGStanowisk;
    std::vector<std::string> Pytania;
    std::optional<std::string> OdpowiedzTekst;
    std::vector<std::string> Dialogi;
    std::string WybranyPlik;
    int32_t Zamkniecia = 0;
    std::vector<std::string> OProgramie;
    std::vector<std::string> Adresy;
    struct TOdpowiedzHttp {
        bool Dobrze;
        std::string Cialo;
    };
    std::deque<TOdpowiedzHttp> OdpowiedziHttp;
    // The screen of 1600 x 1000 with a task bar of 40 pixels at the bottom.
    TORVAFormBounds Ekran{0, 0, 1600, 1000};
    TORVAFormBounds ObszarRoboczy{0, 0, 1600, 960};
    // The main window, the relay desk's window and the view's first window
    // exist on the screen; the window manager is made when asked for.
    bool OknaNaEkranie = false;
    bool ZMenedzeremOkien = false;
    TFormaTestowa OknoGlowne{"", {0, 0, 320, 82}};
    TFormaTestowa OknoPulpitu;
    TFormaTestowa OknoPodgladu;
    TFormaTestowa OknoRozmow;
    std::map<const void*, TFormaTestowa> OknaModulow;
    int32_t ZwolnieniaOkien = 0;
    struct TOsadzenieOkna {
        const TPMBaz* Panel;
        int32_t Forma;
        TORVAFormBounds Granice;
        bool operator==(const TOsadzenieOkna&) const = default;
    };
    std::vector<TOsadzenieOkna> Osadzenia;
    int32_t PytaniaCzyszczenia = 0;
    int32_t OdpowiedzCzyszczenia = -1;
    std::vector<std::unique_ptr<TEkranPodgladuTestowy>> EkranyPodgladu;
    // The windows of the extra windows entries, by their index.
    std::vector<TORVAForm*> OknaDodatkowe;
};

// Records every box; answers with Odpowiedz; reports a modal window while
// Modalne is set.
class TOkienkaTestowe : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override {
        Okienka.push_back({Caption, Text, Flags});
        return Odpowiedz;
    }
    bool IsModalOpen() override { return Modalne; }

    std::vector<TOUTextMessage> Okienka;
    int32_t Odpowiedz = IDOK;
    bool Modalne = false;
};

// A line state as the server sends it (kind 81): the line and the code.
inline TOUArrayOfByte KomunikatStanuLinii(int32_t Linia, uint8_t Kod) {
    TOUArrayOfByte b;
    int32_t p = 0;
    BufWriteByte(b, 81, p);
    BufWriteInt(b, Linia, p);
    BufWriteByte(b, Kod, p);
    return b;
}

// A file's bytes.
inline std::vector<uint8_t> Bajty(const std::string& Plik) {
    TMemoryStream s;
    s.LoadFromFile(Plik);
    return s.Bytes();
}

// The bytes a writer puts into a stream.
template <class F>
std::vector<uint8_t> Zapis(F Pisz) {
    TMemoryStream s;
    Pisz(s);
    return s.Bytes();
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The logic with the program file "ORVA-KT" in Katalog and the options.
    // A session never runs in the demo's data root (DaneDemo()): there it
    // gets the test's own folder (KatalogSesji), so that its logs, saved
    // states, settings and exception reports stay out of the build.
    void Utworz(const std::string& Katalog, const TOUArrayOfString& Opcje);
    // The folder a session started in Katalog runs in: Katalog itself,
    // except for the demo's data root, for which it is a folder of the test
    // (made at the first call) that sees the demo's read-only folders through
    // links, holds copies of its data files and has the program's writable
    // folders empty.
    std::string KatalogSesji(const std::string& Katalog);
    // Utworz and the start-up.
    TOknoGlowne& Uruchom(const std::string& Katalog, const TOUArrayOfString& Opcje);
    // The start-up without options, then the off-line start panel (the one
    // a post from the command line uses) instead of the start panel; the
    // start panel's boxes and its closing are forgotten.
    TOknoGlowne& UruchomOffline(const std::string& Katalog);

    // The texts of the log entries of the category since SetUp.
    std::vector<std::string> Wpisy(const std::string& Kategoria) const;
    // The last of them, or the empty text.
    std::string OstatniWpis(const std::string& Kategoria) const;

    // One step of the station model after Ms of real time.
    void Krok(int32_t Ms);

    // The demo post's data root (build/data/, ending with "/").
    static std::string DaneDemo();
    // A program folder holding the demo's common archive in "app/" and the
    // post archive Nazwa.ors in "post/" with these members and signature.
    static void PrzygotujPosterunek(const TempDir& Katalog, const std::string& Nazwa,
                                    const std::vector<TOUORSMember>& Czlonki, const std::string& Podpis);
    // A program folder holding the demo's common archive and the demo post's
    // archive, with a settings file of these lines of "Ustawienia".
    static void KatalogDemo(const TempDir& Katalog, const std::string& Ustawienia);
    // The crossing devices' archives of the demo in the folder's "app/".
    static void ArchiwaPrzejazdow(const std::filesystem::path& Katalog);
    // A program folder with the demo's common and device archives, "zapis/"
    // and the demo post Post's archive (Post without ".ors"), each text
    // member passed through Zmien (its name and lines) when given.
    static void KatalogWariantu(
        const std::filesystem::path& Katalog, const std::string& Post,
        const std::function<void(const std::string& Nazwa, TOUArrayOfString& Linie)>& Zmien = nullptr);
    // The demo post's members, read from the packed archive.
    static TOUArrayOfString CzlonekDemo(const std::string& Nazwa);
    static TOUORSMember Czlonek(const std::string& Nazwa, const TOUArrayOfString& Linie);
    // The demo post's archive in the folder's "post/" with the member Nazwa
    // replaced by these lines.
    static void ZmienCzlonekDemo(const std::filesystem::path& Katalog, const std::string& Nazwa,
                                 const TOUArrayOfString& Linie);
    // Nothing of a failed start is left: no module, no post configuration line.
    static void SprawdzBrakSesji(const TOknoGlowne& o);
    // A line of the list twice: the post configuration was read twice.
    static bool Powtorzenia(const std::vector<std::string>& Linie);

    TWidokTestowy widok;
    TOkienkaTestowe okienka;
    std::unique_ptr<TOknoGlowne> okno;
    uint64_t tick = 1000000;

private:
    std::unique_ptr<TempDir> demo_;
    std::filesystem::path cwd_;
    std::string dataDir_;
    std::string exe_;
    TOUArrayOfString args_;
    std::string appVersion_;
    int32_t simDay_ = 0;
    bool archiveOnly_ = false;
    bool keepLast_ = false;
    bool noAppConfig_ = false;
    std::size_t logStart_ = 0;
    TOUWatchDogServices watchDog_;
};
