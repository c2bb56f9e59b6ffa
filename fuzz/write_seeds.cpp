// Writes the seeds of the fuzz targets that a short scripted session on the
// demo post gives: the route-interlocking desk base (bazpg_state) with its
// interlocking (mzg_state), and the route desk (mneg_state), at the start,
// with the line blocks' permissions given and the crossing closed, with the
// route A-D1 asked for and with a train placed before A; the relay
// push-button desk (mnet_state) with its desk control (desk_state),
// dependency table (mzt_state) and field interface (intfuz_state), the line
// blocks (lbl_state) and the situation view (view_state), at the start,
// with the points thrown and back, with the arrival from Olszanka announced
// and the entry route A-D1 set, with the train entering behind A and with
// the arrival end-blocked from the desk once the train is in; the route-setting
// panel's record (mnegpn_state) switched off, on and idle, and on while
// setting a route; the start catalogue's folder (start_catalogue) from the
// demo post's description and a timetable of it.
//
//   write_seeds CORPUS    (CORPUS: fuzz/corpus of the repository)
//
// Built with the fuzz targets; run again when a record's format changes.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/stream.h"
#include "core/text_pl.h"
#include "desks/relay/mneg_pn.h"
#include "desks/relay/pulpit.h"
#include "field/intfuz.h"
#include "fuzz/demo_desk.h"
#include "interlocking/mzg.h"
#include "tests/desks/relay/mneg_pn_schemat.h"
#include "view/situation_view.h"

namespace {

namespace fs = std::filesystem;

fs::path gKorpus;

void Zapisz(const std::string& Cel, const std::string& Nazwa, const std::vector<uint8_t>& Bajty)
{
    fs::create_directories(gKorpus / Cel);
    std::ofstream f(gKorpus / Cel / Nazwa, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(Bajty.data()), static_cast<std::streamsize>(Bajty.size()));
    std::printf("%s/%s: %zu bytes\n", Cel.c_str(), Nazwa.c_str(), Bajty.size());
}

// The desk base's record and its interlocking's block, under one name.
void Rekordy(TDemoPG& Demo, const std::string& Nazwa)
{
    TMemoryStream pg;
    Demo.Desk.FBazPGZapis(pg);
    Zapisz("bazpg_state", Nazwa, pg.Bytes());
    TMemoryStream mzg;
    Demo.Desk.GetMZG().ZapisStanu(mzg);
    Zapisz("mzg_state", "session_" + Nazwa, mzg.Bytes());
}

// The route desk's record.
void Rekordy(TDemoEG& Demo, const std::string& Nazwa)
{
    TMemoryStream s;
    Demo.Desk.ZapisStanu(s);
    Zapisz("mneg_state", Nazwa, s.Bytes());
}

// The relay push-button desk's record and its parts', the line blocks' and
// the situation view's, under one name.
void Rekordy(TDemoET& Demo, TPSTeren& Widok, const std::string& Nazwa)
{
    TMemoryStream s;
    Demo.Desk.ZapisStanu(s);
    Zapisz("mnet_state", Nazwa, s.Bytes());
    const auto rekord = [&Nazwa](const std::string& Cel, auto& Model) {
        TMemoryStream r;
        Model.ZapisStanu(r);
        Zapisz(Cel, "session_" + Nazwa, r.Bytes());
    };
    rekord("desk_state", Demo.Desk.PulpitNast());
    rekord("mzt_state", Demo.Desk.GetMZT());
    rekord("intfuz_state", Demo.Desk.GetIntfUZ());
    rekord("lbl_state", Demo.LBL);
    rekord("view_state", Widok);
}

int32_t Odcinek(const TSRK& SRK, const std::string& Nazwa)
{
    for (std::size_t i = 0; i < SRK.FOdc.size(); ++i) {
        if (SRK.FOdc[i]->Nazwa == Nazwa) return static_cast<int32_t>(i);
    }
    std::fprintf(stderr, "no track piece %s\n", Nazwa.c_str());
    std::exit(1);
}

template <typename TD>
void SesjaPosterunku()
{
    TD d;
    for (int32_t i = 0; i < 10; ++i) d.Krok(300);
    Rekordy(d, "start");

    // The line blocks as the interlocking sees them: the demo post's schema
    // gives its blocks no kind, so the desk makes no block ends of them and
    // the blocks' permissions are given to the interlocking directly (both
    // let trains out).
    TMZG& m = d.Desk.GetMZG();
    m.UstawBLinMP(0, true);
    m.UstawBLinMP(1, true);
    // The crossing closed from its key, held until the barriers are down.
    TPulpit& p = d.Desk.PulpitNast();
    p.WymusPrz(p.NrPrz("X_zrg"), PozWcisniety);
    d.Desk.PrzejWcisn("X_zrg");
    for (int32_t i = 0; i < 120; ++i) d.Krok(300);
    p.WymusPrz(p.NrPrz("X_zrg"), 0);
    d.Desk.PrzejZwoln("X_zrg");
    for (int32_t i = 0; i < 10; ++i) d.Krok(300);
    Rekordy(d, "blocks_and_crossing");

    // The entry route A to D1 asked for: stored and locked, its points
    // commanded to the field.
    const TOUArrayOfInteger trasa = {m.FNrModulu("A", -1), m.FNrModulu("D1", -1)};
    if (!m.NastawPrzeb(trasa, {}, -1, false, true, false)) std::fprintf(stderr, "route A-D1 refused\n");
    for (int32_t i = 0; i < 100; ++i) d.Krok(300);
    Rekordy(d, "route_a_d1");

    // A train placed on the line before A, three minutes on.
    d.SRK.FUtworzPoc("IR 1234", "EU07,4,2,wagony pas.,8,0", "", "", Odcinek(d.SRK, "Ol_szl"), 297.0f, false, false,
                     false, 0.0f, 0.0f, -1.0f);
    for (int32_t i = 0; i < 600; ++i) d.Krok(300);
    Rekordy(d, "train_placed");
}

// The relay push-button desk worked from its buttons as the console command
// does it, with the situation view stepped beside it.
void SesjaMNET()
{
    TDemoET d;
    TPSTeren widok;
    widok.PodlaczSRK(&d.SRK);
    widok.Konfiguruj(false, false, "", 100, nullptr);
    const auto krok = [&](int32_t Razy) {
        for (int32_t i = 0; i < Razy; ++i) {
            d.Krok(300);
            widok.Krok(300, 300, d.SRK.Czas());
        }
    };
    const auto przycisk = [&](char Jak, const std::string& Nazwa) {
        if (d.Desk.PulpitNast().NrPrz(Nazwa) < 0) std::fprintf(stderr, "no button %s\n", Nazwa.c_str());
        ConsoleSendCommand("MNET", std::string(1, Jak) + " " + Nazwa);
        krok(4);
        ConsoleSendCommand("MNET", "z " + Nazwa);
        krok(2);
    };
    TIntfUZ& u = d.Desk.GetIntfUZ();
    TMZT& m = d.Desk.GetMZT();
    const auto zajety = [&](const std::string& It) {
        return m.It[static_cast<std::size_t>(u.ObjZnajdz(uzIt, It))].Zaj;
    };
    // The points' supply switched on at the board.
    d.Desk.TablNast().KlikNN(u.ObjZnajdz(uzNN, "NN1"), true);
    krok(10);
    Rekordy(d, widok, "start");

    // Points 1 and 2 thrown to minus and back.
    for (const char* z : {"1", "2"}) {
        przycisk('o', z);
        krok(40);
        przycisk('w', z);
        krok(40);
    }
    Rekordy(d, widok, "points_thrown");

    // Olszanka, played by the block's automaton, announces a train that
    // stands before A; the entry route A-D1 is set.
    const int32_t nb = u.ObjElemModelu(uzBlokada, u.ObjZnajdzNazwa2(uzBlokada, "Ol"));
    d.LBL.UstawAutomat(nb, 1, true);
    d.SRK.FUtworzPoc("IR 1234", "EU07,4,2,wagony pas.,8,0", "", "", Odcinek(d.SRK, "Ol_szl"), 297.0f, false, false,
                     false, 0.0f, 0.0f, -1.0f);
    krok(10);
    if (!d.LBL.PolecenieAutomatu(nb, 1, "po")) std::fprintf(stderr, "Olszanka sends no train\n");
    krok(15);
    przycisk('w', "sA");
    Rekordy(d, widok, "route_set");

    // The train passes A into the arrival section.
    for (int32_t i = 0; i < 2000 && !zajety("itA"); ++i) krok(1);
    if (!zajety("itA")) std::fprintf(stderr, "the train did not pass A\n");
    krok(2);
    Rekordy(d, widok, "train_entering");

    // The train in on track 1, clear of the line; the arrival end-blocked.
    for (int32_t i = 0; i < 3000 && !(zajety("it1") && !zajety("iz1") && !zajety("itA") && !zajety("Ol_it1")); ++i)
        krok(1);
    krok(5);
    przycisk('w', "Ol_ko");
    krok(20);
    if (d.Desk.PulpitNast().OutSz(d.Desk.PulpitNast().NrSz("Ol_ko")) != 1)
        std::fprintf(stderr, "the arrival was not end-blocked\n");
    Rekordy(d, widok, "block_worked");
}

// The route-setting panel on the small schema of its tests: off, on and
// idle, on and setting S to K2.
void Panel()
{
    const TOUArrayOfString uklad = {"kn 1 1 0 0 0 pn_wl", "kn 2 1 0 0 0 pn_zaj", "prz 1 3 1 0 0 0 pn_kas",
                                    "prz 2 3 1 0 0 0 R_p",         "prz 3 3 1 0 0 0 S_p", "prz 4 3 1 0 0 0 S_m", "prz 7 3 1 0 0 0 pn_tor_K1",
                                    "prz 8 3 1 0 0 0 pn_tor_K2;K1,Z9"};
    TMZG mzg;
    TOUArrayOfString linie = mnegpntest::Schemat();
    mzg.WczytajPlik(linie);
    TPulpit p;
    p.WczytajUklad(uklad, "", false, false, 0, 0);
    TMNEGPN pn;
    p.OnWcisn = [&pn](TPulpit*, int32_t) { pn.Wcisniecie(); };
    pn.Podlacz(&mzg, &p);
    const auto rekord = [&pn](const std::string& Nazwa) {
        TMemoryStream s;
        pn.ZapisStanu(s);
        Zapisz("mnegpn_state", Nazwa, s.Bytes());
    };
    rekord("off");
    pn.Wlacz(true);
    rekord("on_idle");
    for (const char* n : {"S_p", "pn_tor_K2;K1,Z9"}) p.WymusPrz(p.NrPrz(n), PozWcisniety);
    p.Krok(100, 100, 0.0);
    if (pn.AktStart < 0) std::fprintf(stderr, "the panel sets no route\n");
    rekord("on_setting");
}

std::vector<uint8_t> Plik(const fs::path& Sciezka)
{
    std::ifstream f(Sciezka, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The catalogue's input: Shift not held, the description, NUL, the
// timetable.
void Katalog()
{
    std::vector<uint8_t> b = {0};
    const std::vector<uint8_t> opis = Plik(fs::path(ORVA_DEMO_DATA) / "post/Jarzebin_E/Jarzebin_E.info");
    b.insert(b.end(), opis.begin(), opis.end());
    b.push_back(0);
    const std::string rozklad =
        "// rozkład\r\n"
        "info\tpost=Jarzebin\ttytul=Rozkład próbny\tautor=ORVA\twersja=1\truch=w\topis=Dni robocze\trok=2024\t"
        "ddatap=07.10.2024\tokres=06.2024-12.2024\r\n"
        "info\tpost=Jarzębin, Brzezie\r\n"
        "poc\t1\r\n";
    b.insert(b.end(), rozklad.begin(), rozklad.end());
    Zapisz("start_catalogue", "jarzebin", b);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_seeds CORPUS\n");
        return 2;
    }
    gKorpus = argv[1];
    SesjaPosterunku<TDemoPG>();
    SesjaPosterunku<TDemoEG>();
    SesjaMNET();
    Panel();
    Katalog();
    return 0;
}
