// The route-interlocking desk's configuration from the schema: the field
// objects of its track circuits, points, derailers, NN groups and signals,
// its level crossings, its line blocks with their sections and block
// signals, the board's items and the per-element arrays of the desk.

#include "core/utils.h"
#include "desks/relay/baza_pulpitu_g.h"
#include "field/tlbl.h"
#include "station/srk.h"

// Turns the loaded schema into objects of the field interface, line blocks of the block manager
// and items of the board. PrzygotujPulpit comes first and sizes the desk's arrays; Podlacz then
// runs FKonfigObiekty, FKonfigBLin and FKonfigTablicy in that order, since the later steps build
// on objects already registered. Objects keep their schema index, even where modules are skipped,
// so the interlocking and the interface can exchange indices directly. Prefixed names find
// elements in the station model, while bare names serve the desk.
std::string TMNBazPG::FPrefiks(const std::string& Post) const
{
    // A module's own value wins over the schema's: "ab" gives "ab_", whatever the schema says.
    if (!Post.empty()) return Post + "_";
    const std::string post = FMZG->FWlasc("post");
    return post.empty() ? std::string() : post + "_";
}

void TMNBazPG::FKonfigObiekty(TSRK* SRK)
{
    TIntfUZ& u = *FIntf;
    TMZG& m = *FMZG;
    TPulpit& p = PulpitNast();
    // Without a station model every search gives -1, and the object is still registered, so the
    // desk keeps its numbering.
    auto elem = [SRK](int32_t (TSRK::*Szukaj)(const std::string&) const, const std::string& Nazwa) {
        return SRK != nullptr ? (SRK->*Szukaj)(Nazwa) : -1;
    };

    // Track circuits, with the "postit" prefix of the first points, track
    // or st module on them that names one.
    for (int32_t q = 0; q < m.FLiczbaIt(); ++q) {
        std::string postit;
        auto szukaj = [&postit, q](int32_t Liczba, const std::function<int32_t(int32_t)>& It,
                                   const std::function<std::string(int32_t)>& Wlasc) {
            // The search ends at the first non-empty value, not at the first module found. If the
            // first points on circuit 4 name nothing and the second name "ab", the result is "ab"
            // and the track and st modules are not asked.
            for (int32_t i = 0; i < Liczba && postit.empty(); ++i)
                if (It(i) == q) postit = Wlasc(i);
        };
        szukaj(m.FLiczbaZW(), [&m](int32_t i) { return m.FItZW(i); },
               [&m](int32_t i) { return m.FWlascZW(i, "postit"); });
        szukaj(m.FLiczbaTor(), [&m](int32_t i) { return m.FItTor(i); },
               [&m](int32_t i) { return m.FWlascTor(i, "postit"); });
        szukaj(m.FLiczbaST(), [&m](int32_t i) { return m.FItST(i); },
               [&m](int32_t i) { return m.FWlascST(i, "postit"); });
        const std::string N = m.FNazwaIt(q);
        const std::string nazwa = FPrefiks(postit) + N;
        u.ObjDodaj(uzIt, nazwa, N, elem(&TSRK::NrIt, nazwa), q, {}, {});
    }

    for (int32_t q = 0; q < m.FLiczbaZW(); ++q) {
        const int32_t typ = m.FTypZW(q);
        // Skipping a module leaves a gap instead of shifting the rest: types 1, 0, 2 register
        // objects 0 and 2.
        if (typ != 1 && typ != 2) continue;
        const std::string S = m.FNazwaZW(q);
        // The desk's items are looked up by the bare module name, without the post prefix.
        const TOUArrayOfInteger a{p.NrGrSz(S + "w"), p.NrGrSz(S + "p"),  p.NrGrSz(S + "m"),
                                  p.NrSz(S + "knp"), p.NrSz(S + "knm"), p.NrKn("kr" + m.FWlascZW(q, "prz"))};
        const std::string nazwa = FPrefiks(m.FWlascZW(q, "post")) + S;
        if (typ == 1) {
            u.ObjDodaj(uzZwr, nazwa, S, elem(&TSRK::NrZwr, nazwa), q, a, {});
        } else {
            u.ObjDodaj(uzWk, nazwa, S, elem(&TSRK::NrWk, nazwa), q, a, {});
            if (FWkOtwPlus(q)) u.UstawWkOtwPl(q);
        }
    }
    // The points and derailers just added are indexed before the NN groups are registered over
    // them.
    u.ObjIndeksuj(-1);
    RejestrujGrupyNN(u, &p, [&m](int32_t nz) { return m.FWlascZW(nz, "nn"); });

    for (int32_t q = 0; q < m.FLiczbaSygn(); ++q) {
        const std::string N = m.FNazwaSygn(q);
        const std::string nazwa = FPrefiks(m.FWlascSygn(q, "post")) + N;
        u.ObjDodaj(uzSygnSw, nazwa, N, elem(&TSRK::NrSygnSw, nazwa), q,
                   {p.NrKn(PierwszaLampaSygnalu(N)), p.NrKn(N + "z"), p.NrKn(N + "b")}, {});
    }

    for (int32_t q = 0; q < m.FLiczbaPrzej(); ++q) {
        // Only chain heads are added, so the interface's crossing numbers run without gaps and may
        // differ from the module indices.
        if (m.FPrzejGlowny(q) != q) continue;
        // Any "naprzem" value other than "0", an empty one included, switches the last option on.
        u.PrzejDodaj(m.FNazwaPrzej(q), FPrefiks(m.FWlascPrzej(q, "post")), m.FWlascPrzej(q, "rgl"),
                     m.FWlascPrzej(q, "rgp"), m.FWlascPrzej(q, "sd"), 8.0f, 0, m.FWlascPrzej(q, "naprzem") != "0");
    }
}

void TMNBazPG::FKonfigBLin(TSRK* SRK, TLBL* LBL)
{
    TIntfUZ& u = *FIntf;
    TMZG& m = *FMZG;
    TPulpit& p = PulpitNast();
    // Circuits and signals of the block sections are numbered after the schema's own, so they
    // cannot collide with the objects registered in FKonfigObiekty.
    int32_t nrIt = m.FLiczbaIt();
    int32_t nrSygn = m.FLiczbaSygn();
    for (int32_t i = 0; i < m.FLiczbaBLin(); ++i) {
        const std::string B = m.FNazwaBLin(i);
        auto atr = [&m, i](const char* Nazwa) { return m.FWlascBLin(i, Nazwa); };
        const int32_t typ = TypBloku(atr("typ"), atr("caly"), atr("calyods"));
        // A line of unknown type gets neither sections nor a block.
        if (typ == -1) continue;
        std::string T = atr("tor");
        // Without "tor" the section names start from the block's own name: post "ab" and block "c"
        // give "ab_c_", while "tor" set to "x1" gives "x1_".
        if (T.empty()) T = FPrefiks(atr("post")) + B;
        if (!T.empty()) T += "_";
        const std::string stanzsd = atr("stanzsd");

        TOUArrayOfInteger listaB{1};
        int32_t nb = -1;
        if (typ == 8 || typ == 9) {
            const TOdcinkiEac o = RejestrujOdcinkiEac(u, SRK, i, T, StrToIntDef(atr("lkods"), 0),
                                                      StrToIntDef(atr("nrodsp"), 0), nrIt, nrSygn, listaB, true);
            const std::string lpodss = atr("lpodss");
            std::string wersja = atr("wersja");
            // The mark joins a comma-separated list: an empty "wersja" becomes "4st", and "ab"
            // becomes "ab,4st".
            if (atr("bl4st") == "1") wersja += wersja.empty() ? "4st" : ",4st";
            // The sections registered: the loop may stop at a section that
            // was never registered.
            nb = LBL->DodajBlokS(B, atr("nazwas"), typ, o.Sekcje, StrToIntDef(lpodss, o.Niepelna ? 1 : 0),
                                 LiczbaLampOdcinkow(p, B), StrToIntDef(atr("lpit2"), 3), stanzsd != "n",
                                 stanzsd == "wj", wersja);
            m.UstawBLinMP(i, true);
        } else {
            RejestrujOdcinkiBLC(u, SRK, i, T, nrIt);
            nb = LBL->DodajBlok(B, atr("nazwas"), typ, stanzsd == "wj", false, atr("wersja"));
            // The list of such a block is therefore always 1, 0; for types 8 and 9 the section
            // registration is handed the list instead.
            listaB.push_back(0);
        }
        // When the manager returns -1 no block object is made, though its sections are already
        // registered.
        if (nb != -1) u.ObjDodaj(uzBlokada, FPrefiks(atr("post")) + B, B, nb, i, {}, listaB);
    }
}

void TMNBazPG::FKonfigTablicy()
{
    TMZG& m = *FMZG;
    // Only module types 1 and 2 are offered to the board, the same two that FTablUstawBN acts on.
    WypelnijTabliceNastawcza(
        *FTablNast, *FIntf, m.FLiczbaZW(), [&m](int32_t i) { return m.FTypZW(i) == 1 || m.FTypZW(i) == 2; },
        [&m](int32_t i) { return m.FZWSprz(i); }, [&m](int32_t i) { return m.FNazwaZW(i); });
}

void TMNBazPG::PrzygotujPulpit()
{
    TMZG& m = *FMZG;
    TPulpit& p = PulpitNast();
    // These lengths bound the index tests in the handlers and fix the length of the saved record,
    // so they must be set before the desk is attached or its state is read. Calling this again
    // clears running timers and block alarms.
    KontrZwr.assign(static_cast<std::size_t>(m.FLiczbaZW()), 0);
    LPit1.assign(static_cast<std::size_t>(m.FLiczbaBLin()), 0);
    // A missing or non-numeric "lpit1" counts as 0.
    for (int32_t i = 0; i < m.FLiczbaBLin(); ++i) LPit1[i] = StrToIntDef(m.FWlascBLin(i, "lpit1"), 0);
    StanBL.assign(static_cast<std::size_t>(m.FLiczbaBLin()), TAlarmyBloku{});
    CzasPrzej.assign(static_cast<std::size_t>(m.FLiczbaPrzej()), 0);
    // The starting value comes from the desk layout and marks whether the crossing has barrier
    // buttons, so it replaces the zero set above.
    for (int32_t c = 0; c < m.FLiczbaPrzej(); ++c) CzasPrzej[c] = PrzygotujPrzejazd(p, m.FNazwaPrzej(c));
}
