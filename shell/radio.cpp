// The train radio in the session: the radio sets of the post file's "rtel"
// lines, the written orders, their binding to the conversations with the
// "punktzbl" coverage points, and what the sets send.

#include "core/globals.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "shell/main_window.h"

void TOknoGlowne::UtworzRadio() {
    TORVATextFileLineReader r;
    r.RaiseOutOfRangeException = false;
    for (const std::string& linia : FWpisyUrzadzen) {
        r.SplitLine(linia);
        if (r.Count() < 3 || LowerCasePL(r.Str(0)) != "rtel") continue;
        const int32_t model = TRTEL::NrModelu(r.Str(2));
        if (model < 0) continue;
        if (!FRTEL) {
            FRTEL = std::make_unique<TRTEL>();
            TRTEL& t = *FRTEL;
            if (TrybSieciowy) {
                // Many players' sets side by side at the bottom; the calls
                // and the alarm of the others are heard through the server.
                t.UstawFolder("app", 2.0f);
                t.DzwOdbZEW = false;
                t.DzwOdbALARM = false;
                t.Kolor = FWidok.KolorPowierzchniPrzyciskow();
                t.UstawUklad(11, 11, 22, 11, 0, 1);
            } else {
                t.UstawFolder("app", 1.0f);
                t.UstawUklad(0, 0, 0, 0, 0, 0);
            }
            t.OnNadSygnal = [this](TRTEL*, int32_t k, int32_t syg, bool nad) { sRTELNadSygnal(k, syg, nad); };
        } else if (!TrybSieciowy) {
            // The individual mode has the dispatcher's set only.
            continue;
        }
        const int32_t kanal1 = TRTEL::NrKanalu(r.Count() > 3 ? r.Str(3) : std::string(), 1);
        const int32_t kanal2 = TRTEL::NrKanalu(r.Count() > 4 ? r.Str(4) : std::string("-1"), -1);
        const int32_t i = FRTEL->DodajRadio(r.Str(1), kanal1, kanal2, model, r.Count() > 5 ? r.Str(5) : std::string());
        FRTEL->UstawWlaczone(i, true);
    }
}

void TOknoGlowne::PodlaczRadio() {
    if (!FMRoz) {
        int32_t rok = 0;
        int32_t miesiac = 0;
        int32_t dzien = 0;
        if (GSimDay >= 0) DecodeDate(GSimDay, rok, miesiac, dzien);
        FMRoz = std::make_unique<TMRoz>();
        FMRoz->ArchiwumSzczegolnych(FPostOpis, FPost, FNazwaUz, FWskW5, GSimDay >= 0 && rok <= 2006);
        FWidok.PodlaczRozkazy(*FMRoz);
        // Each delivered order counts for the duty statistics.
        const auto licz = [this](int32_t Klucz) {
            return [this, Klucz](TMRoz*) {
                if (FRejStat) FRejStat->Zlicz(Klucz);
            };
        };
        FMRoz->OnWyslanoRozO = licz(TRejStat::KluczRozkazO);
        FMRoz->OnWyslanoRozS = licz(TRejStat::KluczRozkazS);
        FMRoz->OnWyslanoRozN = licz(TRejStat::KluczRozkazN);
        FPSTeren->PodlaczMRoz(FMRoz.get());
    }
    if (!FRTEL || !FMLTR) return;
    FMLTR->PodlaczRadio(FRTEL.get(), FMRoz.get(), "app");
    TORVATextFileLineReader r;
    r.RaiseOutOfRangeException = false;
    for (const std::string& linia : FWpisyPunktZbl) {
        r.SplitLine(linia);
        if (r.Count() < 4) continue;
        int32_t zasieg = 1500;
        bool proba = false;
        for (int32_t i = 4; i < r.Count(); ++i) {
            const std::string nazwa = LowerCasePL(r.Name(i));
            if (nazwa == "zasieg" && IsInteger(r.Value(i))) zasieg = StrToIntDef(r.Value(i), 1500);
            if (nazwa == "proba") proba = r.Value(i) == "1";
        }
        FMLTR->DodajZasiegRT(r.Str(1), UpperCasePL(r.Value(3)) == "P", r.Str(2), zasieg, proba);
    }
}

void TOknoGlowne::sRTELNadSygnal(int32_t k, int32_t syg, bool nad) {
    if (TrybSieciowy) {
        WyslijSygnalRadia(k, syg, nad);
        return;
    }
    if (k >= 1 && k <= 7 && syg == kRTAlarm && nad) {
        if (FSRK) FSRK->RadioStop();
        if (FMLTR) FMLTR->RadioAlarm();
    }
}
