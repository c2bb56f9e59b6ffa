// The train-radio sets: sets added from the radio archive, what a set sends
// and the other local sets hear, the events for the first and the last
// transmitter, the RADMOR alarm switch and channel change, the KOLIBER's
// held alarm button and its acknowledgement, the counters, the speech
// indicators and the sounds. The buttons are pressed with the mouse on the
// panels as the archive lays them out.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/stream.h"
#include "telephony/rtel.h"
#include "tests/support/temp_dir.h"

namespace rtel_test {

std::string FolderRadia() { return std::string(ORVA_BUILD_DATA) + "/app"; }

using TZdarzenie = std::tuple<int32_t, int32_t, bool>;

// A radio module on the build's archive; every OnNadSygnal and every sound
// change is recorded; time runs in steps of 100 ms.
struct TRadio {
    TRadio()
    {
        m.UstawFolder(FolderRadia(), 1.0f);
        m.OnNadSygnal = [this](TRTEL*, int32_t k, int32_t syg, bool nad) { Zdarzenia.emplace_back(k, syg, nad); };
        SoundPlayHook = [this](const std::string& Nazwa, int32_t, const void*, bool Wl) {
            Dzwieki.push_back(Nazwa + (Wl ? " on" : " off"));
        };
    }
    ~TRadio() { SoundPlayHook = nullptr; }
    TRadio(const TRadio&) = delete;
    TRadio& operator=(const TRadio&) = delete;

    void Kroki(int32_t Razy, int32_t Ms = 100)
    {
        for (int32_t k = 0; k < Razy; ++k) {
            Czas += Ms / 86400000.0;
            m.Krok(Ms, Ms, Czas);
        }
    }
    // Button b of set i pressed with the mouse (and the step that reports it).
    void Wcisnij(int32_t i, int32_t b)
    {
        int32_t x = 0, y = 0;
        m.Pulpit(i).SrodekPrz(b, x, y);
        m.Pulpit(i).MyszDol(TPtMysz::Lewy, false, false, x, y);
        Kroki(1);
    }
    void Zwolnij(int32_t i, int32_t b)
    {
        int32_t x = 0, y = 0;
        m.Pulpit(i).SrodekPrz(b, x, y);
        m.Pulpit(i).MyszGora(TPtMysz::Lewy, false, false, x, y);
        Kroki(1);
    }
    void Klik(int32_t i, int32_t b)
    {
        Wcisnij(i, b);
        Zwolnij(i, b);
    }
    const TRTRadio& R(int32_t i) const { return m.Radia()[static_cast<std::size_t>(i)]; }
    int32_t Anim(int32_t i, int32_t a) const { return m.Pulpit(i).AnimKlatka(a); }
    float Miganie(int32_t i, int32_t a) const
    {
        return m.Pulpit(i).Animacje()[static_cast<std::size_t>(a)].Miganie;
    }

    TRTEL m;
    double Czas = 0.5;
    std::vector<TZdarzenie> Zdarzenia;
    std::vector<std::string> Dzwieki;
};

TEST(RTEL, SetsComeFromTheArchiveWithTheirModelsAndChannels)
{
    TRadio r;
    EXPECT_EQ(r.m.Tytul, "Radiołączność pociągowa");
    EXPECT_EQ(r.m.DodajRadio("RT1", 3, 11, kRTRadmorA, "R1"), 0);
    EXPECT_EQ(r.m.DodajRadio("RT2", 5, -1, kRTKoliber, ""), 1);
    EXPECT_EQ(r.m.LiczbaRadio(), 2);
    EXPECT_EQ(r.m.Pulpit(0).LiczbaPrz(), 6);
    EXPECT_EQ(r.m.Pulpit(0).Kontrolki().size(), 1u);
    EXPECT_EQ(r.m.Pulpit(0).Animacje().size(), 2u);
    EXPECT_EQ(r.m.Pulpit(1).LiczbaPrz(), 5);
    EXPECT_EQ(r.m.Pulpit(1).Animacje().size(), 10u);
    EXPECT_FALSE(r.m.Pulpit(0).DwaNaraz);
    EXPECT_EQ(r.m.ModelRadio(1), kRTKoliber);
    EXPECT_EQ(r.m.KanalRadio(0), 3);
    EXPECT_EQ(r.m.ModelRadio(2), -1);
    EXPECT_EQ(r.m.KanalRadio(-1), -1);
    EXPECT_TRUE(r.R(0).AlarmPotw);
    r.m.UstawWlaczone(1, true);
    EXPECT_EQ(r.Anim(1, 2), 1);
    r.m.UstawWlaczone(7, true);  // out of range: nothing
    // Scales other than 1, 1.5 and 2 are ignored; a new scale keeps the
    // elements' states.
    r.m.UstawSkale(1.25f);
    EXPECT_EQ(r.m.Skala, 1.0f);
    r.m.UstawSkale(1.5f);
    EXPECT_EQ(r.m.Skala, 1.5f);
    EXPECT_EQ(r.Anim(1, 2), 1);
    EXPECT_EQ(r.m.Pulpit(1).Skala, 1.5f);
}

TEST(RTEL, TheModelAndChannelWordsOfThePostFile)
{
    const struct {
        const char* Slowo;
        int32_t Model;
    } kModele[] = {{"RADMORa", 0}, {"RADMORb", 1}, {"KOLIBER", 2}, {"koliber", -1}, {"RADMOR", -1}};
    for (const auto& c : kModele) EXPECT_EQ(TRTEL::NrModelu(c.Slowo), c.Model) << c.Slowo;
    const struct {
        const char* Slowo;
        int32_t Kanal;
    } kKanaly[] = {{"D1", 11}, {"D2", 12}, {"7", 7}, {"", -1}, {"x", -1}};
    for (const auto& c : kKanaly) EXPECT_EQ(TRTEL::NrKanalu(c.Slowo, -1), c.Kanal) << c.Slowo;
}

TEST(RTEL, TheKoliberShowsItsChannelNumberAsAFrame)
{
    const struct {
        int32_t Kanal;
        int32_t Klatka;
    } kPrzypadki[] = {{1, 0}, {8, 7}, {11, 8}, {12, 9}, {9, 0}, {10, 0}};
    for (const auto& c : kPrzypadki) {
        TRadio r;
        r.m.DodajRadio("RT", c.Kanal, -1, kRTKoliber, "");
        EXPECT_EQ(r.Anim(0, 6), c.Klatka) << c.Kanal;
    }
}

TEST(RTEL, TheArchiveMustBeThereAndSignedAsRadio)
{
    TempDir d("rtel");
    const bool bylo = OUORSArchiveOnly;
    OUORSArchiveOnly = true;
    TRTEL m;
    m.UstawFolder(d.Path(), 1.0f);
    const auto blad = [&m] {
        try {
            m.DodajRadio("RT", 1, -1, kRTRadmorA, "");
        } catch (const EORVAError& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    EXPECT_EQ(blad(), "Brak pliku " + d.Path() + "/rtel.ors");
    TMemoryStream s(OUORSBuild({{"RADM.spp", {}}}, "KTE/ORVA-KT"));
    s.SaveToFile(d / "rtel.ors");
    EXPECT_EQ(blad(), "Niepoprawny plik " + d.Path() + "/rtel.ors");
    OUORSArchiveOnly = bylo;
    EXPECT_EQ(m.LiczbaRadio(), 0);
}

TEST(RTEL, LocalSetsHearEachOtherAndTheEventGoesOutForTheFirstAndTheLast)
{
    TRadio r;
    r.m.DodajRadio("A", 4, -1, kRTRadmorA, "");
    r.m.DodajRadio("B", 4, -1, kRTRadmorB, "");
    r.m.DodajRadio("C", 5, -1, kRTRadmorB, "");
    r.Wcisnij(0, 1);
    EXPECT_EQ(r.Zdarzenia, (std::vector<TZdarzenie>{{4, kRTZew1, true}}));
    EXPECT_TRUE(r.R(0).NadZEW1);
    EXPECT_TRUE(r.R(1).OdbZEW1);
    EXPECT_FALSE(r.R(2).OdbZEW1);  // another channel
    EXPECT_TRUE(r.m.Pulpit(1).OutKn(0) != 0);
    EXPECT_EQ(r.Dzwieki, (std::vector<std::string>{"zew1 on"}));
    // The second transmitter starts and the first stops: no event.
    r.Wcisnij(1, 1);
    r.Zwolnij(0, 1);
    EXPECT_EQ(r.Zdarzenia.size(), 1u);
    EXPECT_TRUE(r.R(0).OdbZEW1);
    EXPECT_FALSE(r.R(0).NadZEW1);
    // The last stops; set 0 hears it in the next step.
    r.Zwolnij(1, 1);
    r.Kroki(1);
    EXPECT_EQ(r.Zdarzenia.back(), (TZdarzenie{4, kRTZew1, false}));
    EXPECT_EQ(r.Zdarzenia.size(), 2u);
    EXPECT_FALSE(r.R(0).OdbZEW1);
    EXPECT_FALSE(r.R(1).Aktywny);
    EXPECT_EQ(r.m.Pulpit(1).OutKn(0), 0);
    EXPECT_EQ(r.Dzwieki, (std::vector<std::string>{"zew1 on", "zew1 off"}));
}

TEST(RTEL, ARadmorAlarmFollowsTheSetToItsOtherChannelWhileCallsStop)
{
    TRadio r;
    r.m.DodajRadio("A", 2, 12, kRTRadmorA, "");
    r.Klik(0, 0);
    EXPECT_EQ(r.Anim(0, 0), 1);  // the cover lifted
    EXPECT_EQ(r.Zdarzenia, (std::vector<TZdarzenie>{{2, kRTAlarm, true}}));
    r.Klik(0, 5);
    EXPECT_EQ(r.m.KanalRadio(0), 12);
    EXPECT_EQ(r.Anim(0, 1), 1);
    EXPECT_EQ(r.Zdarzenia,
              (std::vector<TZdarzenie>{{2, kRTAlarm, true}, {2, kRTAlarm, false}, {12, kRTAlarm, true}}));
    // The switch pressed again stops it; the cover stays open.
    r.Klik(0, 0);
    EXPECT_EQ(r.Zdarzenia.back(), (TZdarzenie{12, kRTAlarm, false}));
    EXPECT_EQ(r.Anim(0, 0), 1);
    // A held call does not move with the set: it stops.
    r.Wcisnij(0, 1);
    EXPECT_EQ(r.Zdarzenia.back(), (TZdarzenie{12, kRTZew1, true}));
    r.m.sPtWcisn(&r.m.Pulpit(0), 4);
    r.Kroki(1);
    EXPECT_EQ(r.Zdarzenia.back(), (TZdarzenie{12, kRTZew1, false}));
    EXPECT_EQ(r.m.KanalRadio(0), 2);
    EXPECT_EQ(r.R(0).Kanaly[1].ZadZEW1, 0);
}

TEST(RTEL, ASetWithoutASecondChannelNeverSelectsIt)
{
    TRadio r;
    r.m.DodajRadio("A", 2, -1, kRTRadmorA, "");
    r.m.DodajRadio("K", 3, -1, kRTKoliber, "");
    r.Klik(0, 5);
    r.Klik(1, 4);
    EXPECT_EQ(r.R(0).Kanal, 0);
    EXPECT_EQ(r.R(1).Kanal, 0);
}

TEST(RTEL, TheKoliberAlarmNeedsTheButtonHeldFor1500Ms)
{
    TRadio r;
    r.m.DodajRadio("K", 6, -1, kRTKoliber, "");
    r.Wcisnij(0, 0);
    r.Kroki(10);  // about 1100 ms held
    r.Zwolnij(0, 0);
    r.Kroki(10);
    EXPECT_TRUE(r.Zdarzenia.empty());
    EXPECT_EQ(r.R(0).Kanaly[0].ZadALARM, 0);
    r.Wcisnij(0, 0);
    r.Kroki(15);
    EXPECT_EQ(r.Zdarzenia, (std::vector<TZdarzenie>{{6, kRTAlarm, true}}));
    EXPECT_TRUE(r.R(0).NadALARM);
    EXPECT_TRUE(r.R(0).AlarmNadany);
    EXPECT_EQ(r.Miganie(0, 9), 1.0f);  // the lamp blinks at the normal rate
    EXPECT_EQ(r.Anim(0, 0), 2);        // sending
    EXPECT_EQ(r.Dzwieki, (std::vector<std::string>{"alarm on"}));
    // A press while it runs stops it.
    r.Zwolnij(0, 0);
    r.Wcisnij(0, 0);
    EXPECT_EQ(r.Zdarzenia.back(), (TZdarzenie{6, kRTAlarm, false}));
    EXPECT_EQ(r.Anim(0, 9), 0);
    EXPECT_EQ(r.Dzwieki.back(), "alarm off");
}

TEST(RTEL, AReceivedAlarmLocksTheKoliberUntilAcknowledged)
{
    TRadio r;
    r.m.DodajRadio("K", 6, 7, kRTKoliber, "");
    r.m.UstawSygnalKanalu(6, kRTAlarm, true);
    r.Kroki(1);
    EXPECT_TRUE(r.R(0).OdbALARM);
    EXPECT_FALSE(r.R(0).AlarmPotw);
    EXPECT_EQ(r.Miganie(0, 9), 2.0f);
    // The blinking alarm display follows the clock's half seconds.
    r.Czas = 10.0 + 100 / 86400000.0;
    r.Kroki(1);
    EXPECT_EQ(r.Anim(0, 1), 4);
    r.Kroki(5);
    EXPECT_EQ(r.Anim(0, 1), 3);
    // Calls and the channel buttons do nothing now.
    r.Klik(0, 1);
    r.Klik(0, 4);
    EXPECT_EQ(r.R(0).Kanaly[0].ZadZEW1, 0);
    EXPECT_EQ(r.R(0).Kanal, 0);
    // Button 0 acknowledges; the alarm is still received, so the lamp
    // keeps blinking, and an alarm cannot be started against it.
    r.Klik(0, 0);
    EXPECT_TRUE(r.R(0).AlarmPotw);
    EXPECT_EQ(r.R(0).Kanaly[0].ZadALARM, 0);
    r.m.UstawSygnalKanalu(6, kRTAlarm, false);
    r.Kroki(1);
    EXPECT_EQ(r.Anim(0, 9), 0);
    r.Klik(0, 4);
    EXPECT_EQ(r.m.KanalRadio(0), 7);
    EXPECT_EQ(r.Anim(0, 5), 1);
    EXPECT_EQ(r.Anim(0, 6), 6);
}

TEST(RTEL, AStopWithoutAStartTakesTheCounterBelowZero)
{
    TRadio r;
    r.m.DodajRadio("A", 3, -1, kRTRadmorA, "");
    r.m.UstawSygnalKanalu(3, kRTAlarm, false);
    r.m.UstawSygnalKanalu(3, kRTAlarm, true);
    r.Kroki(1);
    EXPECT_FALSE(r.R(0).OdbALARM);
    r.m.UstawSygnalKanalu(3, kRTAlarm, true);
    r.Kroki(1);
    EXPECT_TRUE(r.R(0).OdbALARM);
    // Unknown kinds and channels change nothing.
    r.m.UstawSygnalKanalu(3, 2, true);
    r.m.UstawSygnalKanalu(9, kRTZew1, true);
    r.Kroki(1);
    EXPECT_EQ(r.R(0).Kanaly[0].LiczZEW1, 0);
}

TEST(RTEL, TheSoundsFollowTheirFlags)
{
    // A received alarm with its own flag off sounds only when the network
    // forces it.
    TRadio r;
    r.m.DodajRadio("A", 3, -1, kRTRadmorA, "");
    r.m.DzwOdbALARM = false;
    r.m.DzwOdbZEW = false;
    r.m.UstawSygnalKanalu(3, kRTAlarm, true);
    r.m.UstawSygnalKanalu(3, kRTZew3, true);
    r.Kroki(1);
    EXPECT_TRUE(r.Dzwieki.empty());
    r.m.UstawDzwSieci(true);
    r.Kroki(1);
    EXPECT_EQ(r.Dzwieki, (std::vector<std::string>{"alarm on"}));
    r.m.UstawSygnalKanalu(3, kRTAlarm, false);
    r.Kroki(1);
    EXPECT_EQ(r.Dzwieki.back(), "alarm off");
}

TEST(RTEL, SpeechLightsTheIndicatorsForItsTime)
{
    TRadio r;
    r.m.DodajRadio("K", 3, -1, kRTKoliber, "");
    r.m.DodajRadio("A", 3, -1, kRTRadmorA, "");
    r.m.DodajRadio("B", 4, -1, kRTRadmorA, "");
    r.m.UstawOdbiorKanalu(3, 1200);
    r.Kroki(1);
    EXPECT_EQ(r.Anim(0, 0), 1);
    EXPECT_EQ(r.Anim(0, 3), 1);
    EXPECT_NE(r.m.Pulpit(1).OutKn(0), 0);
    EXPECT_EQ(r.m.Pulpit(2).OutKn(0), 0);
    r.Kroki(11);
    EXPECT_EQ(r.Anim(0, 0), 0);
    EXPECT_EQ(r.m.Pulpit(1).OutKn(0), 0);
    r.m.UstawNadawanie(0, 500);
    r.m.UstawNadawanie(5, 500);  // out of range: nothing
    r.Kroki(1);
    EXPECT_EQ(r.Anim(0, 0), 2);
    EXPECT_TRUE(r.R(0).NadAkt);
    EXPECT_TRUE(r.Zdarzenia.empty());  // speech goes out as no signal
    // Remote speech counts while it lasts.
    r.m.UstawSygnalKanalu(4, kRTMowa, true);
    r.Kroki(1);
    EXPECT_TRUE(r.R(2).OdbiorAkt);
}

TEST(RTEL, TheClockTextFollowsTheSecond)
{
    TRadio r;
    r.m.DodajRadio("K", 3, -1, kRTKoliber, "");
    r.Czas = 1.0 + (12 * 3600 + 34 * 60 + 56) / 86400.0;
    r.Kroki(1);
    EXPECT_EQ(r.m.ZegarTekst(), "12:34:56");
    EXPECT_FALSE(r.m.FazaMigania());
    r.Kroki(5);
    EXPECT_TRUE(r.m.FazaMigania());
}

}  // namespace rtel_test
