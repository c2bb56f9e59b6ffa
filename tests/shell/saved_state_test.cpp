// The saved-state file: its header and record order, a save and a load
// that bring the session back, the refusal of another post, version or an
// old format, and broken files that leave the session as it was, the
// module manager's modules included.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "core/test_modules.h"
#include "tests/shell/shell_support.h"

namespace saved_state_test {

namespace {

// Compared whole against the box shown when the header is refused. A file that passes the header
// and fails in a record must show some other text, so the two kinds of failure stay apart.
constexpr const char* kOdmowa =
    "Nie można wczytać pliku - niezgodny posterunek lub wersja. W celu wczytania stanu symulacji dla innego "
    "posterunku należy najpierw uruchomić symulację wybierając ten posterunek.";

// Writes the whole vector to Plik. The tests keep the intact bytes in memory and write each
// altered copy through here, so one case's damage does not carry over into the next.
void ZapiszBajty(const std::string& Plik, const std::vector<uint8_t>& B) { TMemoryStream(B).SaveToFile(Plik); }

// Obraz and Zmien dereference okno, so a session has to be started before either is called. The
// usual order is Demo, save, Zmien, load, with an Obraz taken before and after the load to
// compare.
class SavedStateTest : public ShellTest {
protected:
    // The demo post in a program folder of its own, with "zapis/", started
    // from the command line and stopped, one train on the western line
    // after six seconds.
    TOknoGlowne& Demo() {
        // The folder must be filled before Uruchom, which is given it as the program folder.
        PrzygotujDemo(k);
        TOknoGlowne& o = Uruchom(k.Path(), {"-p", "Jarzebin_E"});
        EXPECT_NE(o.FSRK, nullptr);
        // Set by hand because the header ends with it: post "Jarzebin_E" and version "v3" give the
        // identity "Jarzebin_Ev3" that the header cases vary.
        o.FPostWersja = "v3";
        // Brings the model's last tick level with the test's tick counter before the first step,
        // so the six seconds below are counted from here.
        o.FSRK->FOstatniTick = tick;
        EXPECT_EQ(o.FSRK->DodajPoc("IR 1", "EU07,4,2,wagony pas.,8,0", "", "", "", false, false, false, false,
                                   o.FSRK->NrStyk("OL_JR"), 40, 40, -1),
                  0);
        // 20 steps of 300 ms make the 6000 ms.
        for (int32_t i = 0; i < 20; ++i) Krok(300);
        return o;
    }
    // The directories have to exist before the copies. copy_file throws when its target is already
    // there, so this can run once per folder.
    static void PrzygotujDemo(const TempDir& Katalog) {
        std::filesystem::create_directories(Katalog / "app");
        std::filesystem::create_directories(Katalog / "post");
        std::filesystem::create_directories(Katalog / "zapis");
        std::filesystem::copy_file(DaneDemo() + "app/tsrk.ors", Katalog / "app/tsrk.ors");
        std::filesystem::copy_file(DaneDemo() + "app/ac20.ors", Katalog / "app/ac20.ors");
        std::filesystem::copy_file(DaneDemo() + "app/slk.ors", Katalog / "app/slk.ors");
        std::filesystem::copy_file(DaneDemo() + "app/rtel.ors", Katalog / "app/rtel.ors");
        ArchiwaPrzejazdow(Katalog.Path());
        std::filesystem::copy_file(DaneDemo() + "post/Jarzebin_E.ors", Katalog / "post/Jarzebin_E.ors");
    }

    // What the session holds, record by record, the log left out.
    struct TObraz {
        // Obraz fills these by position, so the order here and in its return statement must stay
        // the same. The defaulted comparison then checks every record byte for byte.
        std::vector<uint8_t> Model, Pulpit, Blokady, Ustawienia, Okno, Flagi;
        bool operator==(const TObraz&) const = default;
    };
    // Takes the image by asking each part to write its record into a memory stream. The log has to
    // stay out: a broken file adds an error entry, yet the rest of the session must still compare
    // equal. Values that no record here holds, such as ObszaryPoc, need checks of their own.
    TObraz Obraz() {
        TOknoGlowne& o = *okno;
        return {Zapis([&](TStream& s) { o.FSRK->ZapisStanu(s); }), Zapis([&](TStream& s) { o.FMNET->ZapisStanu(s); }),
                Zapis([&](TStream& s) { o.FLBL->ZapisStanu(s); }),
                Zapis([&](TStream& s) { o.FPUstaw->ZapisStanu(s); }), Zapis([&](TStream& s) { o.ZapiszStanOkna(s); }),
                Zapis([&](TStream& s) { o.ZapiszFlagi(s); })};
    }

    // Changes every record of the session.
    void Zmien() {
        // The values differ on purpose from those the tests save: a second train, 18:00 as the
        // time (0.75 of a day), another name, an empty timetable, zeroed section states. A record
        // that a load fails to bring back, or a failed load fails to restore, then shows up in the
        // comparison.
        TOknoGlowne& o = *okno;
        for (int32_t i = 0; i < 10; ++i) Krok(300);
        o.FSRK->DodajPoc("TLK 2", "EU07,4,2,wagony pas.,8,0", "", "", "", false, false, false, false,
                         o.FSRK->NrStyk("OL_JR"), 20, 20, -1);
        o.UstawCzas(0.75);
        o.FPUstaw->Nazwisko = "Inny";
        o.FPUstaw->RejSrk = true;
        // Passes the settings on to the main window, which makes FNazwaUz "Inny". The broken-file
        // test relies on that to see that the file's settings were undone.
        o.sPUstawZmiana();
        o.FRozklad.clear();
        o.CzekaniePodSem.clear();
        o.ListaObsluzonych.Clear();
        // Zeroes the states but keeps their number, since there must be one entry per track
        // section.
        o.ItStan.assign(o.ItStan.size(), 0);
        o.NadzorPociagow = false;
        // Not part of the window's record: a successful load empties it and a failed one must
        // leave it alone.
        o.ObszaryPoc = {"TLK 2:Jarzębin"};
        o.UstawPozycjeTempa(4);
        // A marker written after the save. It must vanish when the saved log is loaded and survive
        // when the load fails.
        Log("TEST", "przed odczytem");
    }

    // The session's file, with a header of this text in place of its own.
    std::vector<uint8_t> ZInnymNaglowkiem(const std::vector<uint8_t>& Plik, const std::string& Naglowek) {
        // The file begins with a 4-byte length and the header's text. For "2024.09.30Jarzebin_Ev3"
        // the length is 22, so everything from byte 26 on, the date first, is copied behind the
        // new header. The new header may have any length because StreamWriteStr writes its own.
        int32_t dlugosc = 0;
        std::memcpy(&dlugosc, Plik.data(), 4);
        std::vector<uint8_t> b = Zapis([&](TStream& s) { StreamWriteStr(s, Naglowek); });
        b.insert(b.end(), Plik.begin() + 4 + dlugosc, Plik.end());
        return b;
    }

    TempDir k;
};

// The expected bytes are built from the live session after the save, so nothing may step or change
// the session between the two. Adding, removing or moving a record in the file means changing this
// list, and the offsets in the broken-file test as well.
TEST_F(SavedStateTest, TheFileIsTheHeaderTheDateAndTheRecordsInTheirOrder) {
    // The clock stands at 7 October 2024 while the expected header says 2024.09.30: the header's
    // date marks the file's format and does not come from the clock.
    SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.5; });
    TOknoGlowne& o = Demo();
    GSimDay = 45600;
    o.FPUstaw->Nazwisko = "Zając";
    o.FRozklad = "rj.srj";
    // A module of the manager would add its own record at the end of the file, which the list
    // below does not contain.
    ASSERT_FALSE(o.FMenedzerSym->HasStateModules()) << "the demo post has no modules of the manager";
    o.ZapiszPlikStanu(k / "a.sav");
    EXPECT_FALSE(std::filesystem::exists(k / "a.sav.tmp"));

    // The entry must be in the log before the log itself is written. The expected bytes take the
    // log after the save, entry included, and would otherwise differ from the file.
    ASSERT_EQ(Wpisy("ORVA-KT"), (std::vector<std::string>{"Zapis stanu"}));
    std::vector<uint8_t> oczekiwane = Zapis([&](TStream& s) {
        StreamWriteStr(s, "2024.09.30Jarzebin_Ev3");
        StreamWriteInt(s, 45600);
        o.FSRK->ZapisStanu(s);
        o.FMNET->ZapisStanu(s);
        o.FLBL->ZapisStanu(s);
        o.FLSSP->ZapisStanu(s);
        o.FUZKERP->ZapisStanu(s);
        o.FUZKERP6->ZapisStanu(s);
        o.FUZKRASP->ZapisStanu(s);
        o.FLUst->ZapisStanu(s);
        o.FUsuwUst->ZapisStanu(s);
        o.FUruchPoc->ZapisStanu(s);
        o.FPUstaw->ZapisStanu(s);
        o.FRejStat->ZapisStanu(s);
        o.FPSTeren->ZapisStanu(s);
        o.ZapiszStanOkna(s);
        o.FMRJ->ZapisStanu(s, false);
        StreamWriteBool(s, o.NadzorPociagow);
        StreamWriteBool(s, o.AutoOknoSWDR);
        StreamWriteBool(s, o.AutoOknoWRJ);
        LogSaveState(s);
        o.FMLTR->ZapisStanu(s);
        o.FMRoz->ZapisStanu(s);
        o.FLPost->ZapisStanu(s);
        o.FCentralkaSLK->ZapisStanu(s);
    });
    EXPECT_EQ(Bajty(k / "a.sav"), oczekiwane);

    // The main window's own record, field by field.
    o.ListaObsluzonych.Clear();
    o.ListaPodSemaforem.Clear();
    o.ListaRuchuWStacji.Clear();
    o.ListaPolaczen.Clear();
    // Each list gets one item with mostly distinct values, so that swapped or skipped fields
    // change the bytes.
    o.CzekaniePodSem = {{"IR 1", 3}};
    o.ZwrAlarm = {4};
    o.OperacjeLad = {{1, 0, 90}};
    o.PolaczeniaOczekujace = {{40000, 1, "A", "B", "C"}};
    o.PostojePoc = {{2, 5, 0.25, -1.0, true, 1}};
    o.PunktySKP = {{3, 1, 100, "IR 1", 1.5, -2.5, 10000}};
    o.UrgPrzej = {1, 0};
    o.CzasZamknieciaPrzej = {7};
    const std::vector<uint8_t> okno = Zapis([&](TStream& s) { o.ZapiszStanOkna(s); });
    oczekiwane = Zapis([&](TStream& s) {
        StreamWriteByte(s, 0);
        StreamWriteStr(s, "rj.srj");
        for (const TOUTimeoutItemList* l : {&o.ListaObsluzonych, &o.ListaPodSemaforem, &o.ListaRuchuWStacji,
                                            &o.ListaPolaczen})
            l->SaveState(s);
        StreamWriteInt(s, 1);
        StreamWriteStr(s, "IR 1");
        StreamWriteInt(s, 3);
        StreamWriteIntArray({4}, s, false);
        StreamWriteIntArray(o.ZwrPolozenie, s, true);
        StreamWriteIntArray(o.SygnStan, s, true);
        StreamWriteIntArray(o.ItStan, s, true);
        // The leading 1 is the number of items and 1, 0, 90 is the single OperacjeLad item. The
        // next list follows the same pattern.
        for (const int32_t v : {1, 1, 0, 90}) StreamWriteInt(s, v);
        for (const int32_t v : {1, 40000, 1}) StreamWriteInt(s, v);
        for (const char* t : {"A", "B", "C"}) StreamWriteStr(s, t);
        for (const int32_t v : {1, 2, 5}) StreamWriteInt(s, v);
        StreamWriteDouble(s, 0.25);
        StreamWriteDouble(s, -1.0);
        StreamWriteBool(s, true);
        StreamWriteInt(s, 1);
        // Of the PunktySKP item only the train's name, the two doubles and the last number are
        // written. Its leading 3, 1 and 100 do not appear in the record.
        StreamWriteStr(s, "IR 1");
        StreamWriteDouble(s, 1.5);
        StreamWriteDouble(s, -2.5);
        StreamWriteInt(s, 10000);
        // UrgPrzej goes out as two bare bytes and CzasZamknieciaPrzej as one bare integer, with no
        // count before them, so a reader has to know both lengths already.
        StreamWriteByte(s, 1);
        StreamWriteByte(s, 0);
        StreamWriteInt(s, 7);
    });
    EXPECT_EQ(okno, oczekiwane);
    EXPECT_FALSE(o.ItStan.empty()) << "one recorder state per track section";
    EXPECT_EQ(o.ItStan.size(), o.FSRK->FIt.size());
}

// The second argument of WczytajPlikStanu chooses whether the session takes the file's date, the
// third whether a header refusal stays quiet. Both settings of the date flag are tried on the same
// file.
TEST_F(SavedStateTest, ALoadBringsBackTheSavedSession) {
    TOknoGlowne& o = Demo();
    o.FPUstaw->Nazwisko = "Zając";
    o.FPUstaw->RejSrk = false;
    o.FRozklad = "rj.srj";
    o.CzekaniePodSem = {{"IR 1", 3}};
    o.ListaObsluzonych.StartStr("IR 1", 5000);
    // Set to 1 because Zmien writes zeros here; with a zero the load would have nothing visible to
    // restore.
    o.ItStan[0] = 1;
    o.NadzorPociagow = true;
    // The model's date is the session's once a state is read.
    o.FSRK->DataP = GSimDay;
    // Taken after the last change and before the save, so it describes exactly what the file
    // holds.
    const TObraz zapisany = Obraz();
    const double czas = o.FSRK->Czas();
    const double x = o.FSRK->FSklady[0].osie[0].x;
    const int32_t dzien = GSimDay;
    o.ZapiszPlikStanu(k / "a.sav");

    Zmien();
    o.NazwaPlikuStanu = "inny.sav";
    // Three days off, so that it shows whether the date came from the file or stayed the
    // session's.
    GSimDay = dzien + 3;
    // Without a real difference at this point the equality after the load would prove nothing.
    ASSERT_FALSE(Obraz() == zapisany);
    ASSERT_EQ(o.FSRK->LiczbaPoc(), 2);
    // Cleared so that the count of 2 below covers the load alone.
    widok.ZmianyKursora = 0;

    ASSERT_TRUE(o.WczytajPlikStanu(k / "a.sav", true, false));
    EXPECT_TRUE(Obraz() == zapisany);
    EXPECT_DOUBLE_EQ(o.FSRK->Czas(), czas);
    ASSERT_EQ(o.FSRK->LiczbaPoc(), 1);
    EXPECT_EQ(o.FSRK->FSklady[0].nazwa, "IR 1");
    EXPECT_DOUBLE_EQ(o.FSRK->FSklady[0].osie[0].x, x);
    EXPECT_TRUE(o.ListaObsluzonych.ActiveStr("IR 1"));
    EXPECT_TRUE(o.NadzorPociagow);
    EXPECT_TRUE(o.ObszaryPoc.empty());
    // The settings reached the main window; the time is the loaded one,
    // published; the speed is 1x; the state file's name is forgotten.
    EXPECT_EQ(o.FNazwaUz, "Zając");
    EXPECT_DOUBLE_EQ(GSimTime, czas);
    EXPECT_DOUBLE_EQ(GSimTimePrev, czas);
    // Position 2 of the speed control is 1x. Zmien had left it at 4.
    EXPECT_EQ(o.Kontrolki().tbrSymTempo, 2);
    EXPECT_FLOAT_EQ(o.FSRK->Tempo, 1.0f);
    EXPECT_EQ(o.NazwaPlikuStanu, "");
    // The date flag took the file's date.
    EXPECT_EQ(GSimDay, dzien);
    EXPECT_EQ(o.FSRK->DataP, dzien);
    // The log is the saved one.
    EXPECT_EQ(Wpisy("ORVA-KT").back(), "Zapis stanu");
    EXPECT_TRUE(Wpisy("TEST").empty());
    EXPECT_EQ(widok.ZmianyKursora, 2) << "the hourglass came and went";
    EXPECT_FALSE(widok.KlepsydraWidoczna);
    ShowQueuedMsgBoxes();
    EXPECT_TRUE(okienka.Okienka.empty());

    // Without the flag the session keeps its date, and so does the model.
    GSimDay = dzien + 3;
    ASSERT_TRUE(o.WczytajPlikStanu(k / "a.sav", false, false));
    EXPECT_EQ(GSimDay, dzien + 3);
    EXPECT_EQ(o.FSRK->DataP, dzien + 3);

    // The next steps run on from the loaded time.
    Krok(300);
    // Times are fractions of a day: a 300 ms step is 0.3 / 86400, about 3.5e-6. The tolerance of
    // 1e-9 is under 0.1 ms, so a step counted from the time before the load would fail.
    EXPECT_NEAR(o.FSRK->Czas(), czas + 0.3 / 86400, 1e-9);
}

TEST_F(SavedStateTest, AnotherPostVersionOrAnOldFormatIsRefusedAndChangesNothing) {
    // Odmowa is a refusal by the header, with the kOdmowa box unless quiet. BladRekordu means the
    // header passed and a later record failed, which shows a different box even when quiet.
    // Wczytany is a successful load.
    enum class TWynik { Odmowa, BladRekordu, Wczytany };
    struct TPrzypadek {
        const char* Naglowek;
        bool Cicho;
        TWynik Wynik;
        const char* Uwaga;
    };
    // The first ten characters are the date and the rest is the identity, compared with case.
    // "2021-3-15Jarzebin_Ev3" therefore splits into "2021-3-15J" and "arzebin_Ev3" and matches no
    // post, while "2024-09-30" fills the ten characters and passes.
    const TPrzypadek przypadki[] = {
        {"2024.09.30Jarzebin_Ev2", false, TWynik::Odmowa, "another version of the archive"},
        {"2024.09.30Inny_Ev3", false, TWynik::Odmowa, "another post"},
        {"2024.09.30jarzebin_Ev3", false, TWynik::Odmowa, "the identity compares exactly"},
        {"2020.11.03Jarzebin_Ev3", false, TWynik::Odmowa, "a format before 2020.11.04"},
        {"2020.11.03Jarzebin_Ev3", true, TWynik::Odmowa, "quiet: refused without a box"},
        {"2024.02.30Jarzebin_Ev3", false, TWynik::Odmowa, "no calendar date"},
        {"wersja 1.0Jarzebin_Ev3", false, TWynik::Odmowa, "no date at all"},
        {"2024.09.30", false, TWynik::Odmowa, "no identity"},
        {"2021-3-15Jarzebin_Ev3", false, TWynik::Odmowa, "the identity begins after ten characters"},
        // The oldest format passes the header; the station model then reads
        // the trains' texts of that format, which this body does not hold.
        {"2020.11.04Jarzebin_Ev3", true, TWynik::BladRekordu, "the oldest format read"},
        {"2024-09-30Jarzebin_Ev3", false, TWynik::Wczytany, "dashes between the groups"},
    };
    TOknoGlowne& o = Demo();
    o.ZapiszPlikStanu(k / "a.sav");
    const std::vector<uint8_t> plik = Bajty(k / "a.sav");
    Zmien();
    for (const TPrzypadek& p : przypadki) {
        ZapiszBajty(k / "b.sav", ZInnymNaglowkiem(plik, p.Naglowek));
        okienka.Okienka.clear();
        // Set again for every case, since a successful load puts the control back to 2 and a
        // refusal must be seen to leave it at 4.
        o.UstawPozycjeTempa(4);
        // Taken inside the loop because a case that loads changes the session for those after it.
        const TObraz przed = Obraz();
        EXPECT_EQ(o.WczytajPlikStanu(k / "b.sav", false, p.Cicho), p.Wynik == TWynik::Wczytany) << p.Uwaga;
        // Boxes are queued during the load and reach okienka only when shown here, so the checks
        // on them must come after this call.
        ShowQueuedMsgBoxes();
        if (p.Wynik == TWynik::Wczytany) {
            EXPECT_TRUE(okienka.Okienka.empty()) << p.Uwaga;
            EXPECT_EQ(o.Kontrolki().tbrSymTempo, 2) << p.Uwaga;
            // After a successful load the session is the file's, so the checks for an unchanged
            // session below do not apply.
            continue;
        }
        EXPECT_TRUE(Obraz() == przed) << p.Uwaga;
        EXPECT_EQ(o.Kontrolki().tbrSymTempo, 4) << p.Uwaga;
        // Tested before Cicho because the record-error case is itself quiet and still expects its
        // box.
        if (p.Wynik == TWynik::BladRekordu) {
            ASSERT_EQ(okienka.Okienka.size(), 1u) << p.Uwaga;
            EXPECT_NE(okienka.Okienka[0].Text, kOdmowa) << p.Uwaga;
        } else if (p.Cicho) {
            EXPECT_TRUE(okienka.Okienka.empty()) << p.Uwaga;
        } else {
            ASSERT_EQ(okienka.Okienka.size(), 1u) << p.Uwaga;
            EXPECT_EQ(okienka.Okienka[0].Text, kOdmowa);
            EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONERROR);
        }
    }
}

// Each case damages a different record, so the load has already read all the records before it
// when it fails. The same checks then show that everything read up to that point was put back.
TEST_F(SavedStateTest, ABrokenFileLeavesTheSessionAsItWas) {
    TOknoGlowne& o = Demo();
    o.FPUstaw->Nazwisko = "Zając";
    o.FRozklad = "rj.srj";
    o.ZapiszPlikStanu(k / "a.sav");
    const std::vector<uint8_t> plik = Bajty(k / "a.sav");
    // Where the records begin.
    int32_t dlugosc = 0;
    std::memcpy(&dlugosc, plik.data(), 4);
    // 4 bytes of length, the header's text and 4 bytes of date: with a 22-character header the
    // model's record starts at byte 30.
    const std::size_t model = 8 + static_cast<std::size_t>(dlugosc);
    // Each offset is the one before plus the size of that record written again from the live
    // session. This holds only in the file's own order and while the session is still as saved, so
    // it must all be done before Zmien.
    const std::size_t pulpit = model + Zapis([&](TStream& s) { o.FSRK->ZapisStanu(s); }).size();
    const std::size_t blokady = pulpit + Zapis([&](TStream& s) { o.FMNET->ZapisStanu(s); }).size();
    const std::size_t przejazdy = blokady + Zapis([&](TStream& s) { o.FLBL->ZapisStanu(s); }).size();
    const std::size_t panele = przejazdy + Zapis([&](TStream& s) { o.FLSSP->ZapisStanu(s); }).size();
    const std::size_t terminale = panele + Zapis([&](TStream& s) { o.FUZKERP->ZapisStanu(s); }).size();
    const std::size_t rasp = terminale + Zapis([&](TStream& s) { o.FUZKERP6->ZapisStanu(s); }).size();
    const std::size_t usterki = rasp + Zapis([&](TStream& s) { o.FUZKRASP->ZapisStanu(s); }).size();
    const std::size_t ekipa = usterki + Zapis([&](TStream& s) { o.FLUst->ZapisStanu(s); }).size();
    const std::size_t uruchomienia = ekipa + Zapis([&](TStream& s) { o.FUsuwUst->ZapisStanu(s); }).size();
    const std::size_t ustawienia = uruchomienia + Zapis([&](TStream& s) { o.FUruchPoc->ZapisStanu(s); }).size();
    const std::size_t rejestrator = ustawienia + Zapis([&](TStream& s) { o.FPUstaw->ZapisStanu(s); }).size();
    const std::size_t podglad = rejestrator + Zapis([&](TStream& s) { o.FRejStat->ZapisStanu(s); }).size();
    const std::size_t oknoStan = podglad + Zapis([&](TStream& s) { o.FPSTeren->ZapisStanu(s); }).size();
    // The count of CzekaniePodSem follows the byte, the timetable's name and
    // the four empty timeout lists.
    const std::size_t czekanie = oknoStan + 1 + 4 + o.FRozklad.size() +
                                 4 * Zapis([](TStream& s) { TOUTimeoutItemList().SaveState(s); }).size();
    const std::size_t rozklad = oknoStan + Zapis([&](TStream& s) { o.ZapiszStanOkna(s); }).size();
    // The 3 stands for the three flags, one byte each, between the timetable's record and the log.
    const std::size_t log = rozklad + Zapis([&](TStream& s) { o.FMRJ->ZapisStanu(s, false); }).size() + 3;
    const std::size_t rozmowy = log + Zapis([](TStream& s) { LogSaveState(s); }).size();
    const std::size_t rozkazy = rozmowy + Zapis([&](TStream& s) { o.FMLTR->ZapisStanu(s); }).size();
    const std::size_t linie = rozkazy + Zapis([&](TStream& s) { o.FMRoz->ZapisStanu(s); }).size();
    const std::size_t centralka = linie + Zapis([&](TStream& s) { o.FLPost->ZapisStanu(s); }).size();
    // The sizes must add up to the whole file. A record missing from the chain stops the test
    // here, before the cases damage the wrong places.
    ASSERT_EQ(plik.size(), centralka + Zapis([&](TStream& s) { o.FCentralkaSLK->ZapisStanu(s); }).size());

    constexpr std::size_t kCaly = 0;
    // Zero cannot serve as the mark for "no overwrite", because place 0 is used: it is the
    // header's length.
    constexpr std::size_t kNic = SIZE_MAX;
    struct TPrzypadek {
        const char* Uwaga;
        std::size_t Koniec;   // the file cut here, or kCaly
        std::size_t Miejsce;  // an int32 overwritten here, or kNic
        int32_t Wartosc;
    };
    // A case either cuts the file or overwrites four bytes. "No date" cuts at 6 + 22 = 28, which
    // leaves two of the date's four bytes; the flags' case cuts at log - 2, which leaves one flag
    // of three. Counts of 0x7FFFFFFF and -1 must be refused as impossible.
    const TPrzypadek przypadki[] = {
        {"a header longer than the file", kCaly, 0, 1000000},
        {"no date", 6 + static_cast<std::size_t>(dlugosc), kNic, 0},
        {"the station model's record ends early", model + 40, kNic, 0},
        {"the station model refuses another layout", kCaly, model, 9999},
        {"the desk's record ends early", pulpit + 30, kNic, 0},
        {"the desk refuses another post", kCaly, pulpit, 9999},
        {"the line blocks' record ends early", blokady + 5, kNic, 0},
        {"the crossing list's record ends early", przejazdy + 2, kNic, 0},
        {"the ERP panels' record ends early", panele + 2, kNic, 0},
        {"the ERP-6 terminals' record ends early", terminale + 2, kNic, 0},
        {"the remote crossing panel's record ends early", rasp + 2, kNic, 0},
        {"the fault list refuses another object count", kCaly, usterki, 9999},
        {"the repair crew's report count beyond the bytes left", kCaly, ekipa + 1, 0x7FFFFFFF},
        {"the extra trains' count beyond the bytes left", kCaly, uruchomienia, 0x7FFFFFFF},
        {"the settings' record ends early", ustawienia + 6, kNic, 0},
        {"the recorder's record ends early", rejestrator + 2, kNic, 0},
        {"the situation view's record ends early", podglad + 2, kNic, 0},
        {"the main window's record ends early", oknoStan + 3, kNic, 0},
        {"a count beyond the bytes left", kCaly, czekanie, 0x7FFFFFFF},
        {"a negative count", kCaly, czekanie, -1},
        {"the timetable's record ends early", rozklad + 2, kNic, 0},
        {"the three flags end early", log - 2, kNic, 0},
        {"the log ends early", rozmowy - 3, kNic, 0},
        {"the conversations' record ends early", rozmowy + 10, kNic, 0},
        {"the written orders' record ends early", rozkazy + 6, kNic, 0},
        {"the neighbour lines' record ends early", linie + 30, kNic, 0},
        {"the neighbour lines' first list has a count beyond the bytes left", kCaly, linie, 0x7FFFFFFF},
        {"the switchboard's record ends early", plik.size() - 3, kNic, 0},
    };
    // Only now, with the offsets known, is the session made different from the file, so that any
    // part of the file left behind by a failed load is visible.
    Zmien();
    const TObraz zmieniony = Obraz();
    const double czas = o.FSRK->Czas();
    for (const TPrzypadek& p : przypadki) {
        std::vector<uint8_t> b = plik;
        if (p.Koniec != kCaly) b.resize(p.Koniec);
        if (p.Miejsce != kNic) std::memcpy(b.data() + p.Miejsce, &p.Wartosc, 4);
        ZapiszBajty(k / "b.sav", b);
        okienka.Okienka.clear();
        // Shows and drops whatever is still queued, so that the single box counted below belongs
        // to this load.
        ShowQueuedMsgBoxes();
        okienka.Okienka.clear();
        // The log must come back with its old entries and then gain the error entry. Its size
        // before the load is what shows that it grew.
        const std::size_t wpisy = OUDebugLog().Items().size();
        EXPECT_FALSE(o.WczytajPlikStanu(k / "b.sav", true, true)) << p.Uwaga;
        EXPECT_TRUE(Obraz() == zmieniony) << p.Uwaga;
        EXPECT_DOUBLE_EQ(o.FSRK->Czas(), czas) << p.Uwaga;
        EXPECT_EQ(o.FSRK->LiczbaPoc(), 2) << p.Uwaga;
        EXPECT_EQ(o.FNazwaUz, "Inny") << p.Uwaga << ": the file's settings do not stay applied";
        EXPECT_EQ(o.ObszaryPoc, TOUArrayOfString{"TLK 2:Jarzębin"}) << p.Uwaga;
        EXPECT_EQ(o.Kontrolki().tbrSymTempo, 4) << p.Uwaga;
        EXPECT_EQ(Wpisy("TEST"), (std::vector<std::string>{"przed odczytem"})) << p.Uwaga << ": the log kept";
        ASSERT_GT(OUDebugLog().Items().size(), wpisy);
        // rfind with position 0 returns 0 only when the text begins with the given prefix; the
        // rest of the message is left unchecked.
        EXPECT_EQ(OUDebugLog().Items().back().Text.rfind("ERR! Odczyt stanu " + (k / "b.sav"), 0), 0u) << p.Uwaga;
        ShowQueuedMsgBoxes();
        ASSERT_EQ(okienka.Okienka.size(), 1u) << p.Uwaga << ": the error box shows even when quiet";
        EXPECT_EQ(okienka.Okienka[0].Text.rfind("Nie można wczytać pliku stanu ", 0), 0u) << p.Uwaga;
        EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONERROR);
    }
    // The untouched file still loads.
    ZapiszBajty(k / "b.sav", plik);
    EXPECT_TRUE(o.WczytajPlikStanu(k / "b.sav", false, false));
    EXPECT_EQ(o.FNazwaUz, "Zając");
}

TEST_F(SavedStateTest, TheModuleManagersModulesTakePartAndComeBackOnAFailure) {
    // Has to come before Uruchom, because the post's "simModule" line names the class
    // TestSimModuleA.
    RegisterTestModules();
    PrzygotujPosterunek(k, "Test_E",
                        {Czlonek("Test_E.cfg", {"info postID=Test_E ver=3", "simModule TestSimModuleA t1"}),
                         Czlonek("Test_E.kfp", {"post Testowo"}), Czlonek("Test_E.utr", CzlonekDemo("Jarzebin_E.utr"))},
                        "POST/Test_E");
    TOknoGlowne& o = Uruchom(k.Path(), {"-p", "Test_E"});
    ASSERT_NE(o.FSRK, nullptr);
    ASSERT_TRUE(o.FMenedzerSym->HasStateModules());
    // ObjByName gives a more general type. The cast yields null for a missing or different module,
    // and the assertion stops the test before it is used.
    auto* modul = dynamic_cast<TORVATestModule*>(o.FMenedzerSym->Modules->ObjByName("t1"));
    ASSERT_NE(modul, nullptr);
    // 3 goes into the file and 7 is set afterwards, so the value tells whether the module holds
    // the file's state or the session's.
    modul->SpeedX = 3.0f;
    o.ZapiszPlikStanu(k / "a.sav");
    const std::vector<uint8_t> plik = Bajty(k / "a.sav");

    modul->SpeedX = 7.0f;
    o.UstawCzas(0.5);
    // Cut inside the module's own record, after everything else was read.
    std::vector<uint8_t> b = plik;
    // The module's record is the last in the file, so two missing bytes damage that record alone.
    b.resize(b.size() - 2);
    ZapiszBajty(k / "b.sav", b);
    EXPECT_FALSE(o.WczytajPlikStanu(k / "b.sav", false, true));
    EXPECT_FLOAT_EQ(modul->SpeedX, 7.0f);
    EXPECT_DOUBLE_EQ(o.FSRK->Czas(), 0.5);
    EXPECT_DOUBLE_EQ(GSimTime, 0.5) << "the manager's clock came back too";

    // The intact file loads after the failure, which shows that the failed attempt left the module
    // and the manager usable.
    EXPECT_TRUE(o.WczytajPlikStanu(k / "a.sav", false, true));
    EXPECT_FLOAT_EQ(modul->SpeedX, 3.0f);
}

}  // namespace

}  // namespace saved_state_test
