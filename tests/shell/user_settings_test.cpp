// The user settings: defaults, slider positions and values, the settings
// file, the window's controls and buttons, the volume slider, and the
// saved-state record.

#include "shell/user_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/messages.h"
#include "core/state_stream.h"
#include "tests/shell/shell_support.h"
#include "tests/support/temp_dir.h"

namespace user_settings_test {

namespace {

// Binary mode keeps every \r\n of the test's text as it is on any platform. Whatever the file held
// before is replaced, and it is closed on return, so the settings can read it straight away.
void Zapisz(const std::string& Plik, const std::string& Tekst) {
    std::ofstream f(Plik, std::ios::binary);
    f << Tekst;
}

// Read in binary, so a comparison also covers the line ends. A file that cannot be opened gives
// the same empty string as an empty one; tests that must tell them apart ask
// std::filesystem::exists.
std::string Tresc(const std::string& Plik) {
    std::ifstream f(Plik, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The window side: counts what the settings ask of it.
class TWidokUstawien : public TPUstawWidok {
public:
    bool Widoczne() const override { return Widoczny; }
    void Pokaz() override {
        Widoczny = true;
        ++Pokazania;
    }
    void Zamknij() override { Widoczny = false; }
    void KontrolkiZmienione() override { ++Odswiezenia; }

    bool Widoczny = false;
    // Counted apart from Odswiezenia, so a test can tell a window opened again from one whose
    // controls were only refilled.
    int32_t Pokazania = 0;
    int32_t Odswiezenia = 0;
};

// Each test gets new settings over a folder of its own. SetUp writes no file and calls no Wczytaj,
// so a test starts from the constructor's values until it changes them itself.
class UserSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // From here on a message box of the settings lands in okienka.Okienka, where a test can
        // count it and check its caption, text and flags.
        SetMsgBoxProvider(&okienka);
        u = std::make_unique<TPUstaw>(k / "orva.ini");
        auto w = std::make_unique<TWidokUstawien>();
        // The plain pointer has to be taken before the move below, which leaves w empty. The
        // settings own the view from then on, so widok is good only as long as they keep it.
        widok = w.get();
        u->UstawWidok(std::move(w));
        // Both events go into one list, so a test checks their order as well as their number.
        u->OnZmiana = [this](TPUstaw* s) {
            EXPECT_EQ(s, u.get());
            zdarzenia.push_back("zmiana");
        };
        // The volume is logged through std::to_string, which gives six decimals: 0.4f becomes
        // "glosn 0.400000". Expected entries must be built with the same call.
        u->OnZmianaGlosn = [this](TPUstaw* s) {
            EXPECT_EQ(s, u.get());
            zdarzenia.push_back("glosn " + std::to_string(s->Glosnosc));
        };
    }
    // The provider is a member of this fixture and dies with it, so the global pointer to it is
    // cleared first.
    void TearDown() override { SetMsgBoxProvider(nullptr); }

    // Declared before the settings and therefore destroyed after them.
    TempDir k;
    TOkienkaTestowe okienka;
    std::unique_ptr<TPUstaw> u;
    TWidokUstawien* widok = nullptr;
    std::vector<std::string> zdarzenia;
};

TEST_F(UserSettingsTest, DefaultsAndTheControlsTheyFill) {
    EXPECT_EQ(u->Nazwisko, "");
    EXPECT_EQ(u->ZapisCo, 15);
    EXPECT_FLOAT_EQ(u->Usterki, 1.0f);
    EXPECT_FLOAT_EQ(u->Opozn, 1.0f);
    EXPECT_FLOAT_EQ(u->RuchDod, 1.0f);
    EXPECT_FALSE(u->PrzCtrl);
    EXPECT_FALSE(u->BezZwUU);
    EXPECT_TRUE(u->RejSrk);
    EXPECT_TRUE(u->PotwTresc);
    EXPECT_FALSE(u->GodzDPoz || u->UzupGodz || u->WylKoniec || u->NiePowtTel || u->CiemneTlo);
    EXPECT_FLOAT_EQ(u->Glosnosc, 1.0f);
    EXPECT_TRUE(u->SygnRadio);

    u->Pokaz();
    const TPUstaw::TKontrolki& c = u->Kontrolki();
    // Position 5 is the factor 1.0 for the three factor sliders, while the volume counts in
    // tenths, so its 1.0 stands at 10.
    EXPECT_EQ(c.Suwak[TPUstaw::kUsterki], 5);
    EXPECT_EQ(c.Suwak[TPUstaw::kOpozn], 5);
    EXPECT_EQ(c.Suwak[TPUstaw::kRuchDod], 5);
    EXPECT_EQ(c.Suwak[TPUstaw::kGlosnosc], 10);
    EXPECT_TRUE(c.Pole[TPUstaw::kZapisCo]);
    EXPECT_EQ(c.Edycja[TPUstaw::kZapisCo], "15");
    EXPECT_TRUE(c.Pole[TPUstaw::kRejSrk]);
    EXPECT_TRUE(c.Pole[TPUstaw::kSygnRadio]);
    EXPECT_FALSE(c.Pole[TPUstaw::kCiemneTlo]);
    EXPECT_TRUE(widok->Widoczny);
    // A second show refills the controls of the open window.
    u->Pokaz();
    // The window was already visible, so it is not shown again. The refresh count is 2 because the
    // first show fills the controls as well.
    EXPECT_EQ(widok->Pokazania, 1);
    EXPECT_EQ(widok->Odswiezenia, 2);
}

TEST_F(UserSettingsTest, SliderValuesAreNotLimitedTheirPositionsAre) {
    struct TPrzypadek {
        // A plain function pointer lets one table run all the conversions; it works because they
        // are static and need no settings object.
        float (*Wartosc)(int32_t);
        int32_t Pozycja;
        float Oczekiwana;
        const char* Uwaga;
    };
    // The factors are powers of position / 5: 10 gives 2 cubed = 8 for faults and 2 squared = 4
    // for the others, and 20 gives 4 cubed = 64. The volume is position / 10.
    const TPrzypadek wartosci[] = {
        {&TPUstaw::UsterkiZPozycji, 10, 8.0f, "faults: the cube"},
        {&TPUstaw::UsterkiZPozycji, 20, 64.0f, "a stored 20 is taken as it is"},
        {&TPUstaw::UsterkiZPozycji, 0, 0.0f, "position 0 switches faults off"},
        {&TPUstaw::WspolczynnikZPozycji, 10, 4.0f, "delays and extra trains: the square"},
        {&TPUstaw::WspolczynnikZPozycji, 5, 1.0f, "position 5 is the normal value"},
        {&TPUstaw::GlosnoscZPozycji, 3, 0.3f, "volume: tenths"},
    };
    for (const TPrzypadek& p : wartosci) EXPECT_FLOAT_EQ(p.Wartosc(p.Pozycja), p.Oczekiwana) << p.Uwaga;

    struct TPozycja {
        int32_t (*Pozycja)(float);
        float Wartosc;
        int32_t Oczekiwana;
        const char* Uwaga;
    };
    // The way back takes the root, multiplies by 5, rounds and then limits to 0..10: the cube root
    // of 1.5 is about 1.145, times 5 is 5.72, so 6; 64 would give 20 and stops at 10. For the
    // volume 0.25 and 0.75 are exact in binary, so 2.5 and 7.5 are true halves and go to 2 and 8.
    const TPozycja pozycje[] = {
        {&TPUstaw::PozycjaUsterek, 1.5f, 6, "round(5 x cube root of 1.5)"},
        {&TPUstaw::PozycjaUsterek, 64.0f, 10, "limited to 10"},
        {&TPUstaw::PozycjaUsterek, -1.0f, 0, "limited to 0"},
        {&TPUstaw::PozycjaWspolczynnika, 4.0f, 10, "square root"},
        {&TPUstaw::PozycjaWspolczynnika, -4.0f, 0, "no root of a negative value: 0"},
        {&TPUstaw::PozycjaGlosnosci, 0.25f, 2, "a half goes to the even neighbour"},
        {&TPUstaw::PozycjaGlosnosci, 0.75f, 8, "a half goes to the even neighbour"},
        {&TPUstaw::PozycjaGlosnosci, std::numeric_limits<float>::quiet_NaN(), 0, "no number: 0"},
    };
    for (const TPozycja& p : pozycje) EXPECT_EQ(p.Pozycja(p.Wartosc), p.Oczekiwana) << p.Uwaga;
}

TEST_F(UserSettingsTest, SettingsFileReadsKeysAsPositionsAndKeepsWhatIsMissing) {
    // No file: nothing changes.
    u->Usterki = 2.0f;
    u->Wczytaj();
    EXPECT_FLOAT_EQ(u->Usterki, 2.0f);

    // The Usterki=2 under [Widok] is there to be passed over: taken by mistake it would give 0.4
    // cubed = 0.064 instead of the 8.0 expected from [Ustawienia].
    Zapisz(k / "orva.ini",
           "[Widok]\r\nOkno=1\r\nUsterki=2\r\n[Ustawienia]\r\nNazwisko=Zając\r\nZapisujCo=7\r\nUsterki=10\r\nOpoznienia=10\r\nRuchDod=dużo\r\n"
           "PrzCtrl=1\r\nRejsrk=0\r\nBezTelKoniec=1\r\nGlosnosc=3\r\nCiemneTlo=1\r\n");
    u->Usterki = 1.5f;
    // Chosen to lie between positions: 0.5 would round to position 4 and come back as 0.64, so an
    // unchanged 0.5 shows that the value never went through a position.
    u->RuchDod = 0.5f;
    u->Wczytaj();
    EXPECT_EQ(u->Nazwisko, "Zając");
    EXPECT_EQ(u->ZapisCo, 7);
    EXPECT_FLOAT_EQ(u->Usterki, 8.0f);
    EXPECT_FLOAT_EQ(u->Opozn, 4.0f);
    // A slider key that gives no position keeps the value, not rounded to
    // a position.
    EXPECT_FLOAT_EQ(u->RuchDod, 0.5f);
    EXPECT_TRUE(u->PrzCtrl);
    EXPECT_FALSE(u->RejSrk);
    // The key's name differs from the field's: BezTelKoniec in the file fills WylKoniec.
    EXPECT_TRUE(u->WylKoniec);
    EXPECT_TRUE(u->PotwTresc) << "missing: kept";
    EXPECT_FLOAT_EQ(u->Glosnosc, 0.3f);
    EXPECT_TRUE(u->CiemneTlo);
    EXPECT_TRUE(zdarzenia.empty()) << "reading fires nothing";
    EXPECT_FALSE(widok->Widoczny);
}

TEST_F(UserSettingsTest, SavingWritesEveryKeyInOrderAndKeepsOtherSections) {
    // The file has no [Ustawienia] yet, so saving must add the section behind the one that is
    // there.
    Zapisz(k / "orva.ini", "[Widok]\r\nOkno=1\r\n");
    u->Nazwisko = "Nowak";
    u->ZapisCo = 0;
    u->Usterki = 1.5f;
    u->Opozn = 0.0f;
    u->PrzCtrl = true;
    u->RejSrk = false;
    u->Glosnosc = 0.3f;
    u->Zapisz();
    // The whole file is compared byte for byte, so a key renamed, moved or left out fails here,
    // and so does a changed default among the settings this test does not set.
    EXPECT_EQ(Tresc(k / "orva.ini"),
              "[Widok]\r\nOkno=1\r\n[Ustawienia]\r\nNazwisko=Nowak\r\nZapisujCo=0\r\nUsterki=6\r\nOpoznienia=0\r\n"
              "RuchDod=5\r\nPrzCtrl=1\r\nBezzwlUsuwUst=0\r\nRejsrk=0\r\nPotwTel=1\r\nGodzDPoz=0\r\nUzupGodz=0\r\n"
              "BezTelKoniec=0\r\nBezPowtTel=0\r\nGlosnosc=3\r\nSygnalRadio=1\r\nCiemneTlo=0\r\n");

    TPUstaw z(k / "orva.ini");
    z.Wczytaj();
    EXPECT_EQ(z.Nazwisko, "Nowak");
    EXPECT_EQ(z.ZapisCo, 0);
    // Saving goes through slider positions and loses what lies between them: 1.5 is written as 6
    // and comes back as 1.2 cubed = 1.728.
    EXPECT_FLOAT_EQ(z.Usterki, TPUstaw::UsterkiZPozycji(6));
    EXPECT_FALSE(z.RejSrk);
}

TEST_F(UserSettingsTest, ControlsGoBackIntoTheSettingsOnOK) {
    struct TPrzypadek {
        bool Zaznaczone;
        const char* Edycja;
        int32_t ZapisCo;
    };
    // Only a ticked box with a positive number gives an interval. Text that is no number and a
    // negative one both end as 0, and an unticked box gives 0 whatever the edit holds.
    const TPrzypadek przypadki[] = {
        {true, "20", 20}, {true, "abc", 0}, {true, "-5", 0}, {false, "20", 0},
    };
    for (const TPrzypadek& p : przypadki) {
        // One settings object runs through all the cases. From the second case on the window is
        // still open from the end of the pass before, and this call only refills its controls.
        u->Pokaz();
        TPUstaw::TKontrolki& c = u->Kontrolki();
        // OK refuses to work without a surname, so each case has to enter one before the click.
        c.Edycja[TPUstaw::kNazwisko] = "Wójcik";
        c.Pole[TPUstaw::kZapisCo] = p.Zaznaczone;
        c.Edycja[TPUstaw::kZapisCo] = p.Edycja;
        c.Suwak[TPUstaw::kUsterki] = 10;
        c.Suwak[TPUstaw::kOpozn] = 0;
        c.Pole[TPUstaw::kBezZwUU] = true;
        c.Pole[TPUstaw::kSygnRadio] = false;
        u->PrzyciskKlik(TPUstaw::kOK);
        EXPECT_EQ(u->ZapisCo, p.ZapisCo) << p.Zaznaczone << " " << p.Edycja;
        EXPECT_EQ(u->Nazwisko, "Wójcik");
        EXPECT_FLOAT_EQ(u->Usterki, 8.0f);
        EXPECT_FLOAT_EQ(u->Opozn, 0.0f);
        EXPECT_TRUE(u->BezZwUU);
        EXPECT_FALSE(u->SygnRadio);
        EXPECT_FALSE(widok->Widoczny) << "OK closes the window";
        // Without an interval the next show leaves the edit empty.
        u->Pokaz();
        EXPECT_EQ(u->Kontrolki().Pole[TPUstaw::kZapisCo], p.ZapisCo > 0);
        EXPECT_EQ(u->Kontrolki().Edycja[TPUstaw::kZapisCo], p.ZapisCo > 0 ? std::to_string(p.ZapisCo) : "");
    }
    EXPECT_FALSE(std::filesystem::exists(k / "orva.ini")) << "OK writes no file";
    // An interval that cannot be read is taken as 0 silently, with no message box.
    EXPECT_TRUE(okienka.Okienka.empty());
}

TEST_F(UserSettingsTest, AnEmptySurnameBlocksOKAndRemember) {
    u->Nazwisko = "Nowak";
    u->Pokaz();
    // Showing the window can itself log a volume event while the controls are filled, so the list
    // is emptied to leave only what the buttons cause.
    zdarzenia.clear();
    u->Kontrolki().Edycja[TPUstaw::kNazwisko] = "";
    // A second changed control shows that the refusal comes before anything is applied: Usterki
    // must stay 1.0 and not drop to 0.
    u->Kontrolki().Suwak[TPUstaw::kUsterki] = 0;
    for (const int32_t przycisk : {TPUstaw::kOK, TPUstaw::kZapamietaj}) {
        okienka.Okienka.clear();
        u->PrzyciskKlik(przycisk);
        // An ASSERT, because the lines below index the first box.
        ASSERT_EQ(okienka.Okienka.size(), 1u) << przycisk;
        EXPECT_EQ(okienka.Okienka[0].Caption, "Ustawienia");
        EXPECT_EQ(okienka.Okienka[0].Text, "Należy wprowadzić nazwisko.");
        EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONERROR);
        EXPECT_EQ(u->Nazwisko, "Nowak");
        EXPECT_FLOAT_EQ(u->Usterki, 1.0f);
        EXPECT_TRUE(widok->Widoczny);
        EXPECT_TRUE(zdarzenia.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(k / "orva.ini"));
}

TEST_F(UserSettingsTest, RememberAppliesAndWritesTheFileAndStaysOpen) {
    u->Pokaz();
    zdarzenia.clear();
    u->Kontrolki().Edycja[TPUstaw::kNazwisko] = "Mazur";
    u->Kontrolki().Pole[TPUstaw::kCiemneTlo] = true;
    u->PrzyciskKlik(TPUstaw::kZapamietaj);
    // Applying the controls fires the general event first and then the volume's, the latter even
    // though the volume is still 1.0.
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"zmiana", "glosn " + std::to_string(1.0f)}));
    EXPECT_TRUE(widok->Widoczny);
    // A second object reads the file, so the check is of what was written and not of what the
    // first one holds in memory.
    TPUstaw z(k / "orva.ini");
    z.Wczytaj();
    EXPECT_EQ(z.Nazwisko, "Mazur");
    EXPECT_TRUE(z.CiemneTlo);
}

TEST_F(UserSettingsTest, VolumeSliderActsAtOnceAndResetMovesIt) {
    u->Nazwisko = "Nowak";
    u->Pokaz();
    zdarzenia.clear();
    u->SuwakZmieniony(TPUstaw::kGlosnosc, 4);
    EXPECT_FLOAT_EQ(u->Glosnosc, 0.4f);
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"glosn " + std::to_string(0.4f)}));
    // The same position again, or another slider: nothing fires.
    u->SuwakZmieniony(TPUstaw::kGlosnosc, 4);
    u->SuwakZmieniony(TPUstaw::kUsterki, 9);
    EXPECT_EQ(zdarzenia.size(), 1u);
    EXPECT_FLOAT_EQ(u->Usterki, 1.0f) << "other sliders wait for OK";

    // Reset: the defaults into the controls; the volume slider moves from
    // 4 to 10 and says so at once, the rest waits for OK.
    u->Kontrolki().Edycja[TPUstaw::kNazwisko] = "Inny";
    zdarzenia.clear();
    u->PrzyciskKlik(TPUstaw::kReset);
    // No "zmiana" here: a reset moves the controls only, and apart from the volume nothing reaches
    // the settings until OK or the remember button.
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"glosn " + std::to_string(1.0f)}));
    EXPECT_EQ(u->Kontrolki().Suwak[TPUstaw::kGlosnosc], 10);
    EXPECT_EQ(u->Kontrolki().Suwak[TPUstaw::kUsterki], 5);
    EXPECT_EQ(u->Kontrolki().Edycja[TPUstaw::kNazwisko], "");
    EXPECT_TRUE(widok->Widoczny);
}

TEST_F(UserSettingsTest, FillingTheControlsMovesTheVolumeToItsPosition) {
    // The slider stands at positions only: 0.35 shows as 3 and the volume
    // becomes 0.3 as the slider moves there.
    u->Glosnosc = 0.35f;
    u->Pokaz();
    EXPECT_EQ(u->Kontrolki().Suwak[TPUstaw::kGlosnosc], 3);
    EXPECT_FLOAT_EQ(u->Glosnosc, 0.3f);
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"glosn " + std::to_string(0.3f)}));
}

TEST_F(UserSettingsTest, RefreshRereadsAndDefaultsResetBothWithANameAndBothEvents) {
    Zapisz(k / "orva.ini", "[Ustawienia]\r\nNazwisko=Zając\r\nRejsrk=0\r\n");
    u->Odswiez("");
    EXPECT_EQ(u->Nazwisko, "Zając");
    EXPECT_FALSE(u->RejSrk);
    // A name passed in wins over the one in the file, which still says Zając.
    u->Odswiez("Dudek");
    EXPECT_EQ(u->Nazwisko, "Dudek");
    u->UstawDomyslne("");
    EXPECT_EQ(u->Nazwisko, "");
    EXPECT_TRUE(u->RejSrk);
    u->UstawDomyslne("Sikora");
    EXPECT_EQ(u->Nazwisko, "Sikora");
    const std::string g = "glosn " + std::to_string(1.0f);
    // Four calls, each logging the same pair in the same order. The file has no volume key, so the
    // volume stays 1.0 through both re-reads.
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"zmiana", g, "zmiana", g, "zmiana", g, "zmiana", g}));
}

TEST_F(UserSettingsTest, SavedStateRecordHoldsAllButVolumeRadioSoundAndBackground) {
    u->Nazwisko = "Król";
    u->ZapisCo = 30;
    u->Usterki = 0.5f;
    u->Opozn = 2.0f;
    // The record keeps the factors themselves, not slider positions: 0.25 would fall on position 2
    // and come back as 0.16.
    u->RuchDod = 0.25f;
    u->RejSrk = false;
    u->NiePowtTel = true;
    u->Glosnosc = 0.2f;
    u->SygnRadio = false;
    u->CiemneTlo = true;
    TMemoryStream s;
    u->ZapisStanu(s);
    TMemoryStream oczekiwany;
    StreamWriteStr(oczekiwany, "Król");
    StreamWriteInt(oczekiwany, 30);
    for (const float f : {0.5f, 2.0f, 0.25f}) StreamWriteSingle(oczekiwany, f);
    // The flags follow the order of the keys in the settings file. The two ones are PotwTresc,
    // true by default, and NiePowtTel, set above; RejSrk is the third and was switched off. The
    // record carries no version, so a changed order or size would misread states saved earlier.
    for (const uint8_t b : {0, 0, 0, 1, 0, 0, 0, 1}) StreamWriteByte(oczekiwany, b);
    EXPECT_EQ(s.Bytes(), oczekiwany.Bytes());

    // A run whose file says otherwise takes the state's settings; volume,
    // radio sound and background stay the run's.
    Zapisz(k / "orva.ini", "[Ustawienia]\r\nRejsrk=1\r\n");
    TPUstaw z(k / "orva.ini");
    z.Wczytaj();
    // Writing has left the position at the end, and the reading has to start at the first byte.
    s.SetPosition(0);
    z.OdczytStanu(s);
    EXPECT_EQ(z.Nazwisko, "Król");
    EXPECT_EQ(z.ZapisCo, 30);
    EXPECT_FLOAT_EQ(z.RuchDod, 0.25f);
    EXPECT_FALSE(z.RejSrk) << "until the file is read again";
    EXPECT_TRUE(z.NiePowtTel);
    EXPECT_FLOAT_EQ(z.Glosnosc, 1.0f);
    EXPECT_TRUE(z.SygnRadio);
    EXPECT_FALSE(z.CiemneTlo);
    z.Wczytaj();
    EXPECT_TRUE(z.RejSrk);
}

TEST_F(UserSettingsTest, ABrokenRecordChangesNothing) {
    // Both values differ from what the target below holds, so a record applied in part would show.
    u->Nazwisko = "Król";
    u->RejSrk = false;
    TMemoryStream pelny;
    u->ZapisStanu(pelny);
    const std::vector<uint8_t> bajty = pelny.Bytes();
    // Every cut short of the whole record, and a name longer than the record.
    std::vector<std::vector<uint8_t>> zepsute;
    // From the empty record up to one byte short of the whole; the complete one is left out, as it
    // reads without error.
    for (std::size_t n = 0; n < bajty.size(); ++n) zepsute.emplace_back(bajty.begin(), bajty.begin() + n);
    std::vector<uint8_t> dlugi = bajty;
    dlugi[0] = 0xFF;
    zepsute.push_back(dlugi);
    for (const std::vector<uint8_t>& z : zepsute) {
        // A new target for each record, so that nothing left by one attempt can hide or cause a
        // failure in the next.
        TPUstaw cel(k / "orva.ini");
        cel.Nazwisko = "Nowak";
        TMemoryStream s(z);
        try {
            cel.OdczytStanu(s);
            // FAIL returns from the test, so the first damaged record that reads without an error
            // ends the loop.
            FAIL() << "no error for " << z.size() << " bytes";
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "TPUstaw.OdczytStanu: błąd odczytu stanu");
        }
        // The longest cuts still hold the complete name, yet the target keeps its own: the record
        // must be read to its end before any setting is changed.
        EXPECT_EQ(cel.Nazwisko, "Nowak") << z.size();
        EXPECT_TRUE(cel.RejSrk) << z.size();
    }
}

TEST_F(UserSettingsTest, TheWindowLayoutFollowsTheGrid) {
    struct TPrzypadek {
        TRodzajKontrolkiUstawien Rodzaj;
        int32_t Klucz;
        const char* Tekst;
        int32_t Left, Top, Width, Height;
    };
    using R = TRodzajKontrolkiUstawien;
    // A key alone does not name a control: 2 is both the check box "Zapisuj stan co:" and the edit
    // beside it. The rows are therefore found by kind and key together.
    const TPrzypadek przypadki[] = {
        {R::Edycja, 1, "", 136, 9, 160, 0},
        {R::Pole, 2, "Zapisuj stan co:", 8, 40, 0, 0},
        {R::Edycja, 2, "", 136, 39, 40, 0},
        {R::Suwak, 3, "", 156, 80, 125, 0},
        {R::Suwak, 14, "", 156, 370, 125, 0},
        {R::Pole, 12, "Pomiń słowo \"Koniec\"", 8, 310, 0, 0},
        {R::Pole, 16, "Ciemne tło podglądu", 8, 420, 0, 0},
        {R::Przycisk, 17, "OK", 22, 450, 90, 25},
        {R::Przycisk, 18, "Zapamiętaj", 112, 450, 90, 25},
        {R::Przycisk, 19, "Reset", 202, 450, 90, 25},
    };
    // The layout is static and needs neither a settings object nor an open window.
    const std::vector<TKontrolkaUstawien>& uklad = TPUstaw::UkladOkna();
    for (const TPrzypadek& p : przypadki) {
        int32_t trafienia = 0;
        for (const TKontrolkaUstawien& c : uklad) {
            if (c.Rodzaj != p.Rodzaj || c.Klucz != p.Klucz) continue;
            ++trafienia;
            EXPECT_EQ(c.Tekst, p.Tekst) << p.Klucz;
            EXPECT_EQ(c.Left, p.Left) << p.Klucz;
            EXPECT_EQ(c.Top, p.Top) << p.Klucz;
            EXPECT_EQ(c.Width, p.Width) << p.Klucz;
            EXPECT_EQ(c.Height, p.Height) << p.Klucz;
        }
        // Without this count a control missing from the layout would pass, since the comparisons
        // above would never run for it; a doubled one is caught too.
        EXPECT_EQ(trafienia, 1) << p.Klucz;
    }
    // The labels of the volume slider's row: caption, low end and "max" in
    // columns 1, 17 and 35.
    std::vector<std::pair<int32_t, std::string>> etykiety;
    // A column is 8 pixels wide, so columns 1, 17 and 35 are 8, 136 and 280. The labels of this
    // row stand 2 pixels below the slider's top of 370, hence the 372.
    for (const TKontrolkaUstawien& c : uklad) {
        if (c.Rodzaj == R::Etykieta && c.Top == 372) etykiety.emplace_back(c.Left, c.Tekst);
    }
    // The labels are not sorted before the comparison, so their order in the layout counts as
    // well.
    EXPECT_EQ(etykiety, (std::vector<std::pair<int32_t, std::string>>{{8, "Głośność:"}, {136, "wył."}, {280, "max"}}));
}

}  // namespace

}  // namespace user_settings_test
