// The screen desk's field objects made of the interlocking's schema: its
// track circuits, tracks, points, derailers, NN groups, signals and level
// crossings, its line blocks with their sections and block signals, and the
// board's items. Names are the schema's module names as they stand.

#include "core/utils.h"
#include "desks/relay/linie_pulpitu.h"
#include "desks/workstation/baza_g.h"
#include "field/tlbl.h"
#include "station/srk.h"

void TMNBazG::FRejestrujObiekty(TSRK* SRK)
{
    TIntfUZ& u = *FIntf;
    TMZG& m = *FMZG;
    auto elem = [SRK](int32_t (TSRK::*Szukaj)(const std::string&) const, const std::string& Nazwa) {
        return SRK != nullptr ? (SRK->*Szukaj)(Nazwa) : -1;
    };

    for (int32_t i = 0; i < m.FLiczbaIt(); ++i) {
        const std::string N = m.FNazwaIt(i);
        u.ObjDodaj(uzIt, N, "", elem(&TSRK::NrIt, N), i, {}, {});
    }
    for (int32_t i = 0; i < m.FLiczbaTor(); ++i) u.ObjDodaj(uzTorMZG, m.FNazwaTor(i), "", -1, i, {}, {});
    for (int32_t i = 0; i < m.FLiczbaZW(); ++i) {
        const std::string N = m.FNazwaZW(i);
        const int32_t typ = m.FTypZW(i);
        if (typ == 1) {
            u.ObjDodaj(uzZwr, N, "", elem(&TSRK::NrZwr, N), i, {}, {});
        } else if (typ == 2) {
            u.ObjDodaj(uzWk, N, "", elem(&TSRK::NrWk, N), i, {}, {});
            if (WkOtwPl(i)) u.UstawWkOtwPl(i);
        }
    }
    u.ObjIndeksuj(-1);
    // Only points and derailers are objects of kinds 1 and 2.
    RejestrujGrupyNN(u, nullptr, [&m](int32_t g) { return m.FWlascZW(g, "nn"); });
    for (int32_t i = 0; i < m.FLiczbaSygn(); ++i) {
        const std::string N = m.FNazwaSygn(i);
        u.ObjDodaj(uzSygnSw, N, "", elem(&TSRK::NrSygnSw, N), i, {}, {});
    }
    // A chain of crossing modules is one crossing, named after its head.
    for (int32_t i = 0; i < m.FLiczbaPrzej(); ++i) {
        if (m.FPrzejGlowny(i) != i) continue;
        u.PrzejDodaj(m.FNazwaPrzej(i), "", m.FWlascPrzej(i, "rgl"), m.FWlascPrzej(i, "rgp"), m.FWlascPrzej(i, "sd"),
                     8.0f, StrToIntDef(m.FWlascPrzej(i, "owst"), 0), m.FWlascPrzej(i, "naprzem") != "0");
    }
}

void TMNBazG::FRejestrujBlokady(TSRK* SRK, TLBL* LBL)
{
    TIntfUZ& u = *FIntf;
    TMZG& m = *FMZG;
    // Section circuits and block signals the schema lacks take the numbers
    // after the schema's own.
    int32_t nrIt = m.FLiczbaIt();
    int32_t nrSygn = m.FLiczbaSygn();
    for (int32_t i = 0; i < m.FLiczbaBLin(); ++i) {
        const std::string B = m.FNazwaBLin(i);
        auto atr = [&m, i](const char* Nazwa) { return m.FWlascBLin(i, Nazwa); };
        const int32_t typ = TypBloku(atr("typ"), atr("caly"), atr("calyods"));
        if (typ == -1) continue;
        std::string T = atr("tor");
        if (T.empty()) T = B;
        if (!T.empty()) T += "_";
        const std::string stanzsd = atr("stanzsd");

        TOUArrayOfInteger listaB{1};
        int32_t nb = -1;
        if (typ == 8 || typ == 9) {
            const TOdcinkiEac o = RejestrujOdcinkiEac(u, SRK, i, T, StrToIntDef(atr("lkods"), 0),
                                                      StrToIntDef(atr("nrodsp"), 0), nrIt, nrSygn, listaB, false);
            std::string wersja = atr("wersja");
            if (atr("bl4st") == "1") wersja += wersja.empty() ? "4st" : ",4st";
            // The sections registered: the loop may stop at a section that
            // was never registered.
            nb = LBL->DodajBlokS(B, atr("nazwas"), typ, o.Sekcje, StrToIntDef(atr("lpodss"), o.Niepelna ? 1 : 0),
                                 StrToIntDef(atr("lpit1"), 3), StrToIntDef(atr("lpit2"), 3), stanzsd != "n",
                                 stanzsd == "wj", wersja);
            m.UstawBLinMP(i, true);
        } else {
            RejestrujOdcinkiBLC(u, SRK, i, T, nrIt);
            nb = LBL->DodajBlok(B, atr("nazwas"), typ, stanzsd == "wj", false, atr("wersja"));
            listaB.push_back(0);
        }
        if (nb != -1) u.ObjDodaj(uzBlokada, B, "", nb, i, {}, listaB);
    }
}

void TMNBazG::FUtworzTablNast()
{
    TMZG& m = *FMZG;
    WypelnijTabliceNastawcza(
        *FTablNast, *FIntf, m.FLiczbaZW(), [&m](int32_t i) { return m.FTypZW(i) == 1 || m.FTypZW(i) == 2; },
        [&m](int32_t i) { return m.FZWSprz(i); }, [&m](int32_t i) { return m.FNazwaZW(i); });
}
