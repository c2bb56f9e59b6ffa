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
// demo post's description and a timetable of it. For the modules of the
// workstations, the timetable, the orders, the crossings, the faults, the
// telephones and the neighbour lines, a demo day: the workstations' and
// their diagram's records at the start and with a train approaching, the
// train-number queue with trains offered, a timetable train through the
// post, a fault set and repaired, a written order delivered, the crossing
// Lipowa warning, closed and opened (its devices idle, warning, closed), a
// call made and a line ringing, the neighbours after a few minutes, extra
// train numbers given out; the demo session with every device saved, and a
// message of each kind the server sends.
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
#include "desks/workstation/ebpip.h"
#include "fuzz/demo_crossings.h"
#include "fuzz/demo_faults.h"
#include "fuzz/demo_neighbours.h"
#include "fuzz/demo_panels.h"
#include "fuzz/demo_session.h"
#include "fuzz/demo_telephony.h"
#include "fuzz/demo_workstation.h"
#include "fuzz/fuzz_diagram.h"
#include "timetable/mroz.h"
#include "timetable/mrj.h"
#include "timetable/uruchpoc.h"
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

    // Olszanka, at its end of the whole block OL_JR, sends a train that
    // then stands before A; the entry route A-D1 is set.
    const int32_t nb = u.ObjElemModelu(uzBlokada, u.ObjZnajdzNazwa2(uzBlokada, "OL_JR"));
    if (d.LBL.SprMO(nb, 2) != 0) {
        d.LBL.DPo(nb, 2, false);
        d.LBL.DPoZwolnij(nb, 2);
    }
    if (!d.LBL.Po(nb, 2, false)) std::fprintf(stderr, "Olszanka sends no train\n");
    d.SRK.FUtworzPoc("IR 1234", "EU07,4,2,wagony pas.,8,0", "", "", Odcinek(d.SRK, "Ol_szl"), 297.0f, false, false,
                     false, 0.0f, 0.0f, -1.0f);
    krok(10);
    krok(15);
    przycisk('w', "sA");
    Rekordy(d, widok, "route_set");

    // The train passes A into the arrival section.
    for (int32_t i = 0; i < 2000 && !zajety("itA"); ++i) krok(1);
    if (!zajety("itA")) std::fprintf(stderr, "the train did not pass A\n");
    krok(2);
    Rekordy(d, widok, "train_entering");

    // The train in on track 1, clear of the line; the arrival end-blocked.
    for (int32_t i = 0; i < 3000 && !(zajety("it1") && !zajety("iz1") && !zajety("itA") && !zajety("OL_JR_it1")); ++i)
        krok(1);
    krok(5);
    przycisk('w', "OL_JR_ko");
    krok(20);
    if (d.Desk.PulpitNast().OutSz(d.Desk.PulpitNast().NrSz("OL_JR_ko")) != 1)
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

// A model's state record under the target's name.
template <typename TModel>
void Stan(const std::string& Cel, const std::string& Nazwa, TModel& Model)
{
    Zapisz(Cel, Nazwa, FuzzStateRecord(Model));
}

// The demo diagram at the start and lit: tracks occupied with a train
// number, the first signals at proceed, the telegram sent.
void Diagram()
{
    TPKW d;
    FuzzDiagramDemo(d);
    Stan("pkw_state", "start", d);
    TPKWStanSkrToru t = TPKW::TorStanSkrDomyslny();
    t.b[1] = true;
    t.Opis = "IR 1234";
    for (int32_t i = 0; i < d.TorLiczba(); i += 3) d.TorUstawStanSkr(i, t);
    TPKWStanSkrSygn z = TPKW::SygnStanSkrDomyslny();
    z.s[0] = true;
    z.s[3] = true;
    for (int32_t i = 0; i < d.SygnLiczba() && i < 2; ++i) d.SygnUstawStanSkr(i, z);
    d.TxPowtWyslij();
    Stan("pkw_state", "lit", d);
}

// A workstation of each kind at the start and with a train before A.
template <typename T>
void Stanowisko(const std::string& Cel, const std::string& Wariant)
{
    TFuzzStanowisko<T> d(Wariant);
    d.Krok(5000);
    Stan(Cel, "start", d.Stanowisko);
    d.SRK.FUtworzPoc("IR 1234", "EU07,4,2,wagony pas.,8,0", "", "", Odcinek(d.SRK, "Ol_szl"), 297.0f, false, false,
                     false, 0.0f, 0.0f, -1.0f);
    d.Krok(60000);
    Stan(Cel, "train_approaching", d.Stanowisko);
    FuzzResetConsole();
}

void KolejkaNumerow()
{
    TEBPIP q;
    Stan("ebpip_state", "empty", q);
    q.DodajPociag("IR 1234", "Olszanka - Brzezie");
    q.DodajPociag("45678", "towarowy");
    Stan("ebpip_state", "two_trains", q);
}

// The demo timetable through a day: its trains started as announced, the
// first ones delayed.
void Rozklad()
{
    TMRJ m;
    m.UstawDateWyprz(45572, 120);
    m.WczytajPlik(FuzzDemoLinie("roz/Jarzebin.srj"));
    m.OnUruchomPlan = [](TMRJ* s, int32_t nt, int32_t du, float) { s->UruchomPociag(nt, du, true); };
    for (double t = 0.25; t < 0.75;) {
        t += 600000 / 86400000.0;
        m.Krok(600000, 600000, t);
    }
    for (int32_t k = 0; k < m.LiczbaPociagow() && k < 3; ++k) m.UstawOpoznienie(k, 0, 1, 4.0f, true, 1);
    TMemoryStream z;
    m.ZapisStanu(z, true);
    Zapisz("mrj_state", "demo_day", z.Bytes());
    TMemoryStream b;
    m.ZapisStanu(b, false);
    Zapisz("mrj_state", "demo_day_trains", b.Bytes());
    if (m.LiczbaPociagow() == 0) std::fprintf(stderr, "no timetable train started\n");
    // The same as the network mode's shared text.
    TOUArrayOfString tekst;
    m.ZapiszStanTekst(tekst, true);
    std::string t;
    for (const std::string& l : tekst) t += l + "\r\n";
    Zapisz("stanroz", "demo_day", std::vector<uint8_t>(t.begin(), t.end()));
}

// A fault set on points and on a signal, asked to be cleared, and repaired
// by the crew.
void Usterki()
{
    SetMsgBoxProvider(new TFuzzBezOkienek);
    RandSeed(4321);
    TFuzzUsterki u;
    Stan("lust_state", "start", u.L);
    Stan("usuwust_state", "start", u.U);
    u.UstawIZglos();
    u.U.Krok(1000, 1000, 0.0);
    Stan("lust_state", "fault_set", u.L);
    Stan("usuwust_state", "reported", u.U);
    for (int32_t i = 0; i < 40 && !u.U.Kolejka.empty(); ++i) u.U.Krok(300000, 300000, 0.0);
    if (!u.U.Kolejka.empty()) std::fprintf(stderr, "the crew repaired nothing\n");
    Stan("lust_state", "repaired", u.L);
    Stan("usuwust_state", "repaired", u.U);
    ShowQueuedMsgBoxes();
}

// A written order O with a restriction delivered to a train before A, and
// an order N refused for a train that does not exist.
void Rozkazy()
{
    TFuzzStacja st;
    st.SRK.FUtworzPoc("IR 1234", "EU07,4,2,wagony pas.,8,0", "", "", Odcinek(st.SRK, "Ol_szl"), 297.0f, false, false,
                      false, 0.0f, 0.0f, -1.0f);
    st.Krok(1000);
    TMRoz m;
    m.ArchiwumSzczegolnych("Jarzębin", "JR", "Kowalski", true, true);
    Stan("mroz_state", "start", m);
    TMRRozO o = m.NowyRozO();
    o.Pociag = "IR 1234";
    o.Godzina = "06:10";
    o.Data = "07.10.2024";
    o.OOd[0] = "12,300";
    o.ODo[0] = "13,100";
    o.OVm[0] = "40";
    o.OPowod[0] = "roboty";
    o.Inne = "Jazda ostrożna.";
    if (!m.PrzekazRozO(0, o, &st.SRK)) std::fprintf(stderr, "the order was not delivered\n");
    Stan("mroz_state", "order_delivered", m);
    for (int32_t r = 0; r < 3; ++r) {
        TMemoryStream z;
        z.WriteBuffer(&r, 1);
        if (r == 0) TMRoz::ZapiszRozO(m.ArchRozO().empty() ? o : m.ArchRozO()[0], z);
        if (r == 1) {
            TMRRozS rs = m.NowyRozS();
            rs.Pociag = "45678";
            rs.Sem = "A";
            rs.Wjazd = true;
            TMRoz::ZapiszRozS(rs, z);
        }
        if (r == 2) {
            TMRRozN rn = m.NowyRozN();
            rn.Pociag = "45678";
            rn.ZmkTor = "1";
            rn.NaPost = "Olszanka";
            TMRoz::ZapiszRozN(rn, z);
        }
        Zapisz("mroz_records", std::string("kind_") + "OSN"[r], z.Bytes());
    }
}

// Lipowa warning for a train announced on its first track, closed, and
// open again after a reset.
void Przejazdy()
{
    TFuzzPrzejazdy p;
    p.Krok(300);
    Stan("lssp_state", "start", p.L);
    p.L.WlaczCzujniki(0, 1, true, false);
    p.Krok(3000);
    Stan("lssp_state", "warning", p.L);
    for (int32_t i = 0; i < 60; ++i) p.Krok(300);
    Stan("lssp_state", "closed", p.L);
    p.L.Wyzeruj(0);
    for (int32_t i = 0; i < 60; ++i) p.Krok(300);
    Stan("lssp_state", "opened", p.L);
}

// The crossing devices of the demo post idle, while Lipowa warns and once
// it is closed.
void Panele()
{
    TFuzzPrzejazdy p;
    TFuzzPanele u(p.L, FuzzDemoPanele());
    const auto rekordy = [&u](const std::string& Nazwa) {
        if (u.ERP) Stan("uzkerp_state", Nazwa, *u.ERP);
        if (u.ERP6) Stan("uzkerp6_state", Nazwa, *u.ERP6);
        if (u.RASP) Stan("uzkrasp_state", Nazwa, *u.RASP);
        if (u.PKatA) Stan("pkata_state", Nazwa, *u.PKatA);
    };
    const auto krok = [&](int32_t Razy) {
        for (int32_t i = 0; i < Razy; ++i) {
            p.Krok(250);
            u.Krok(250);
        }
    };
    krok(4);
    rekordy("idle");
    p.L.WlaczCzujniki(0, 1, true, false);
    krok(12);
    rekordy("warning");
    krok(80);
    rekordy("closed");
}

// The switchboards and the conversations idle, in a call, with a line
// ringing.
void Telefony()
{
    TFuzzTelefony t;
    Stan("mltr_state", "idle", t.MLTR);
    Stan("slk_state", "idle", t.SLK);
    t.Rozmowa();
    Stan("mltr_state", "call", t.MLTR);
    Stan("slk_state", "call", t.SLK);
    t.SLK.Wywolaj(1, true);
    t.Krok(500);
    Stan("mltr_state", "ringing", t.MLTR);
    Stan("slk_state", "ringing", t.SLK);
    TCentralkaKTE k;
    k.WczytajKonfig(FuzzDemoLinie("post/JarzebinG_E/JarzebinG_E.kte"));
    Stan("kte_state", "idle", k);
    TCentralkaKTE c;
    FuzzKTEDemo(c);
    Stan("kte_state", "call_and_ring", c);
}

// The neighbour lines with their stations and block post at the start and
// after a few minutes.
void Sasiedzi()
{
    RandSeed(12345);
    TFuzzSasiedzi s;
    const auto rekordy = [&s](const std::string& Nazwa) {
        Stan("lpost_state", Nazwa, s.LP);
        if (s.LP.PostR(0) != nullptr) Stan("postr_state", Nazwa, *s.LP.PostR(0));
        if (s.LP.PostD(0) != nullptr) Stan("postd_state", Nazwa, *s.LP.PostD(0));
    };
    rekordy("start");
    for (int32_t i = 0; i < 200; ++i) s.Krok(1000);
    rekordy("after_200_s");
    for (int32_t i = 0; i < 600; ++i) s.Krok(1000);
    rekordy("after_800_s");
}

std::vector<uint8_t> Plik(const fs::path& Sciezka);

// The demo session with every device: its saved-state file, and a message
// of every kind the server sends, as the server composes it.
void Sesja()
{
    TOknoGlowne& okno = *FuzzSesjaDemo();
    const std::string plik = FuzzFolderSesji() + "/devices.sav";
    okno.ZapiszPlikStanu(plik);
    Zapisz("saved_state", "session_with_devices.sav", Plik(plik));
    const auto komunikat = [](const std::string& Nazwa, const std::vector<uint8_t>& Bajty) {
        Zapisz("shell_messages", Nazwa, Bajty);
    };
    const auto tekst = [](std::vector<uint8_t>& b, const std::string& t) {
        const int32_t n = static_cast<int32_t>(t.size());
        for (int32_t k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(n >> (8 * k)));
        b.insert(b.end(), t.begin(), t.end());
    };
    const auto liczba = [](std::vector<uint8_t>& b, int32_t v) {
        for (int32_t k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
    };
    std::vector<uint8_t> b = {30};
    tekst(b, "serwer");
    tekst(b, "czL2");
    b.insert(b.end(), {0, 0, 0x80, 0x3F});  // 1.0f
    komunikat("crossing_sensor", b);
    b = {31};
    tekst(b, "serwer");
    tekst(b, "czL1");
    b.insert(b.end(), {0, 1});
    komunikat("crossing_eon", b);
    b = {40};
    tekst(b, "OL_JR");
    b.insert(b.end(), {1, 2});
    komunikat("block_code", b);
    b = {43};
    liczba(b, 0);
    tekst(b, "po");
    komunikat("block_command", b);
    b = {81};
    liczba(b, 0);
    b.push_back(1);
    komunikat("line_state", b);
    b = {82};
    tekst(b, "sip:dyzurny@127.0.0.1");
    komunikat("sip_address", b);
    b = {90};
    liczba(b, 1);
    liczba(b, 3);
    b.push_back(1);
    komunikat("radio_signal", b);
    komunikat("radio_sound", {91, 1});
    b = {61};
    for (const int32_t v : {0, 0, 1, 1}) liczba(b, v);
    b.push_back(1);
    komunikat("fault", b);
    for (const uint8_t k : {uint8_t{100}, uint8_t{101}, uint8_t{103}, uint8_t{104}}) {
        b = {k};
        tekst(b, "JR_t1_pip");
        tekst(b, "IR 1234");
        komunikat("train_number_kind_" + std::to_string(k), b);
    }
}

// The extra trains' numbers given out.
void Numery()
{
    TUruchPoc u;
    Stan("uruchpoc_state", "none", u);
    u.Numery = {"335001", "LTS 70001", "TMS 441101"};
    Stan("uruchpoc_state", "three", u);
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
    Diagram();
    Stanowisko<TMNEB3>("eb3_state", "JarzebinK_EB3");
    Stanowisko<TMNEB300>("eb300_state", "JarzebinK_EB300");
    Stanowisko<TMNC900>("c900_state", "JarzebinK_C900");
    KolejkaNumerow();
    Rozklad();
    Usterki();
    Rozkazy();
    Przejazdy();
    Panele();
    Telefony();
    Sasiedzi();
    Numery();
    Sesja();
    return 0;
}
