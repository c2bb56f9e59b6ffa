#pragma once
// The demo post's computer-interlocking workstations for the fuzz targets
// and the seed writer: the program folder of the run with the device
// archives of the three kinds (their symbol sets) and the station archives
// of the post's variants JarzebinK_EB3, JarzebinK_EB300 and JarzebinK_C900
// packed from the demo sources as the build packs them, and a workstation
// of one kind loaded from its variant, linked to the post's station model
// and line blocks and stepped on a hand-driven clock.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/globals.h"
#include "core/resources_writer.h"
#include "core/stream.h"
#include "desks/workstation/c900.h"
#include "desks/workstation/eb300.h"
#include "desks/workstation/mneb3.h"
#include "field/tlbl.h"
#include "fuzz/demo_post.h"

// The program folder with the archives of the workstations added; made once
// per process.
inline std::string FuzzFolderStanowisk()
{
    namespace fs = std::filesystem;
    static std::string korzen;
    if (!korzen.empty()) return korzen;
    const fs::path katalog = FuzzFolderProgramu();
    const fs::path dane = ORVA_DEMO_DATA;
    const auto archiwum = FuzzArchiwum;
    const auto czlonek = [](const std::string& Nazwa, const std::string& Zrodlo) {
        return TOUORSMember{Nazwa, FuzzDemoBajty(Zrodlo)};
    };
    for (const char* rodzaj : {"eb3", "eb300", "c900"}) {
        std::string podpis = rodzaj;
        for (char& c : podpis) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        archiwum(katalog / "app" / (std::string(rodzaj) + ".ors"),
                 OUORSMembersFromFolder((dane / "app" / rodzaj).string()), podpis + "/ORVA-KT");
    }
    const std::string jr = "post/Jarzebin_E/Jarzebin_E";
    // The post configuration of a variant: Jarzebin_E's, then its own lines.
    const auto kfp = [&](const std::string& Nazwa, const std::string& Dodatek) {
        std::vector<uint8_t> b = FuzzDemoBajty(jr + ".kfp");
        const std::vector<uint8_t> d = FuzzDemoBajty(Dodatek);
        b.insert(b.end(), d.begin(), d.end());
        return TOUORSMember{Nazwa + ".kfp", b};
    };
    {
        const std::string n = "JarzebinK_EB3";
        std::vector<TOUORSMember> p;
        for (const char* r : {".cfg", ".info", ".mon"}) p.push_back(czlonek(n + r, "post/" + n + "/" + n + r));
        p.push_back(czlonek(n + ".spw", "diagram/Jarzebin.spw"));
        for (const char* s : {"jr_pip.sym", "jr_nastawnia.sym"}) p.push_back(czlonek(s, std::string("diagram/") + s));
        for (const char* r : {".utr", ".mzg"}) p.push_back(czlonek(n + r, jr + r));
        p.push_back(kfp(n, "post/" + n + "/" + n + ".kfp.wariant"));
        archiwum(katalog / "post" / (n + ".ors"), p, "POST/" + n);
    }
    {
        const std::string n = "JarzebinK_EB300";
        std::vector<TOUORSMember> p;
        for (const char* r : {".cfg", ".info", ".mon", ".spw"}) p.push_back(czlonek(n + r, "post/" + n + "/" + n + r));
        for (const char* s : {"jr_pip.sym", "jr_nastawnia.sym"}) p.push_back(czlonek(s, std::string("diagram/") + s));
        for (const char* r : {".utr", ".mzg"}) p.push_back(czlonek(n + r, jr + r));
        p.push_back(kfp(n, "post/" + n + "/" + n + ".kfp.dod"));
        archiwum(katalog / "post" / (n + ".ors"), p, "POST/" + n);
    }
    {
        const std::string n = "JarzebinK_C900";
        std::vector<TOUORSMember> p;
        for (const char* r : {".cfg", ".info", ".mon", ".spw"}) p.push_back(czlonek(n + r, "post/" + n + "/" + n + r));
        for (const char* r : {".utr", ".mzg", ".kfp", ".slk"}) p.push_back(czlonek(n + r, jr + r));
        archiwum(katalog / "post" / (n + ".ors"), p, "POST/" + n);
    }
    korzen = katalog.string();
    return korzen;
}

// A workstation of one kind on its variant of the demo post.
template <typename TStanowisko>
class TFuzzStanowisko {
public:
    explicit TFuzzStanowisko(const std::string& Wariant)
    {
        const std::string korzen = FuzzFolderStanowisk();
        GAppDir = korzen;
        SetSRKTickSource([this] { return Tick; });
        SRK.WczytajUklad(FuzzDemoLinie("post/Jarzebin_E/Jarzebin_E.utr"));
        SRK.Tempo = 1.0f;
        SRK.FOstatniTick = Tick;
        for (int32_t g = 0; g < SRK.LiczbaNN(); ++g) SRK.WlaczNN(g);
        Stanowisko.WczytajPost(korzen + "post/" + Wariant);
        Stanowisko.Podlacz(&SRK, &LBL);
    }
    ~TFuzzStanowisko() { SetSRKTickSource(nullptr); }
    TFuzzStanowisko(const TFuzzStanowisko&) = delete;
    TFuzzStanowisko& operator=(const TFuzzStanowisko&) = delete;

    void Krok(int32_t Ms)
    {
        for (int32_t t = 0; t < Ms; t += 100) {
            Tick += 100;
            Czas += 100 / 86400000.0;
            SRK.Krok();
            LBL.Krok(100, 100);
            Stanowisko.Krok(100, 100, Czas);
        }
    }

    uint64_t Tick = 1000000;
    double Czas = 0.25;
    TSRK SRK;
    TLBL LBL;

private:
    // Its device archives' folder set; the C900 loads its symbol set when
    // it is made.
    static std::unique_ptr<TStanowisko> Nowe()
    {
        const std::string folder = FuzzFolderStanowisk() + "app";
        if constexpr (std::is_same_v<TStanowisko, TMNC900>) {
            return std::make_unique<TMNC900>(folder);
        } else {
            auto s = std::make_unique<TStanowisko>();
            s->Folder = folder;
            return s;
        }
    }
    std::unique_ptr<TStanowisko> FStanowisko = Nowe();

public:
    TStanowisko& Stanowisko = *FStanowisko;
};

// The state target of a workstation kind: the workstation of its variant
// after a few simulated seconds reads each input (one of its two errors
// allowed), a record taken steps the workstation, and its first record is
// read back after every input.
template <typename TStanowisko>
struct TFuzzCelStanowiska {
    inline static TFuzzStanowisko<TStanowisko>* Demo = nullptr;
    inline static std::vector<uint8_t> Rekord;
    inline static std::string Niezgodny;
    inline static std::string Bledny;

    static void Przygotuj(const std::string& Wariant, const std::string& Klasa)
    {
        Niezgodny = Klasa + ".OdczytStanu: niezgodny plik posterunku";
        Bledny = Klasa + ".OdczytStanu: błąd odczytu stanu";
        Demo = new TFuzzStanowisko<TStanowisko>(Wariant);
        Demo->Krok(5000);
        Rekord = FuzzStateRecord(Demo->Stanowisko);
        FuzzResetLog();
    }

    static void Jeden(const uint8_t* Data, std::size_t Size)
    {
        const auto czytaj = [](TStanowisko& d, const std::vector<uint8_t>& r) {
            return FuzzReadState(d, r, {Niezgodny.c_str(), Bledny.c_str()});
        };
        FuzzStateRound(Demo->Stanowisko, Data, Size, Rekord, czytaj, [] { Demo->Krok(200); });
        FuzzResetConsole();
        FuzzResetLog();
    }
};
