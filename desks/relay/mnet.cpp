// The table-interlocking relay desk: what it owns, the loading of a post and
// the binding of the desk, the field interface, the line blocks and the board.

#include "desks/relay/mnet.h"

#include <algorithm>

#include "core/resources.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/relay/post_pulpitu.h"
#include "field/tlbl.h"
#include "station/srk.h"

// Creates the three owned parts and binds their events to this desk. The handlers capture a bare
// this, so the desk must stay at one address while its parts live.
TMNET::TMNET() : FMZT(std::make_unique<TMZT>()), FIntf(std::make_unique<TIntfUZ>()), FTablNast(std::make_unique<TTablNast>())
{
    FMZT->StartBezKn = true;
    FTablNast->OnUstawBN = [this](TTablNast*, int32_t n, bool wl) { TablUstawBN(n, wl); };
    FTablNast->OnUstawNN = [this](TTablNast*, int32_t n, bool wl) { TablUstawNN(n, wl); };
    OnTablica = [this](TMNBazP*) { FTablNast->Pokaz(-1, -1); };

    TPulpit& p = PulpitNast();
    p.OnWcisn = [this](TPulpit*, int32_t n) { PulpitWcisn(n); };
    p.OnWcisnS = [this](TPulpit*, int32_t n) { PulpitWcisnS(n); };
    p.OnWyc = [this](TPulpit*, int32_t n) { PulpitWyc(n); };
    p.OnWycS = [this](TPulpit*, int32_t n) { PulpitWycS(n); };
    p.OnZwoln = [this](TPulpit*, int32_t n) { PulpitZwoln(n); };

    TMZT& m = *FMZT;
    // In the handlers that raise ZwolnijPrzyciski, the flag is set after the change itself has
    // been handled.
    m.OnZmianaZW = [this](TMZT*, int32_t n, const TMZTStanZW& s) {
        MZTZmianaZW(n, s);
        ZwolnijPrzyciski = true;
    };
    m.OnZmianaIt = [this](TMZT*, int32_t n, bool zaj, bool utw, bool utwdo, bool iz) {
        MZTZmianaIt(n, zaj, utw, utwdo, iz);
        ZwolnijPrzyciski = true;
    };
    m.OnSterSygn = [this](TMZT*, int32_t n, int32_t v1, int32_t v2, bool w19, bool w20, bool w24) {
        MZTSterSygn(n, v1, v2, w19, w20, w24);
    };
    m.OnZmianaPrzeb = [this](TMZT*, int32_t n, bool zmk, bool utw) {
        MZTZmianaPrzeb(n, zmk, utw);
        ZwolnijPrzyciski = true;
    };
    m.OnSterSygnSz = [this](TMZT*, int32_t n, bool sz, bool w24sz) { FIntf->UstawSz(n, sz, w24sz, 0); };
    m.OnSterLnSz = [this](TMZT*, int32_t n, bool w) { LicznikUstaw(PulpitNast(), FMZT->FNazwaLnSz(n), w); };
    m.OnZmianaNO = [this](TMZT*, int32_t n, bool w) {
        MZTZmianaNO(n, w);
        ZwolnijPrzyciski = true;
    };
    m.OnBLinStw = [this](TMZT*, int32_t n) { FIntf->BLZwolnienieIt1(n, KoniecBL(n)); };
    // zaj is inverted because the two sides use opposite senses: an occupied section is passed on
    // as false.
    m.OnBLinZmianaZajOdc = [this](TMZT*, int32_t n, bool zaj) { FIntf->BLUstawIt(n, KoniecBL(n), !zaj); };
    m.OnZmianaBLin = [this](TMZT*, int32_t n) { MZTZmianaBLin(n); };
    m.OnZmianaPrzej = [this](TMZT*, int32_t n, const TMZTStanPrzej& s) { MZTZmianaPrzej(n, s); };

    TIntfUZ& u = *FIntf;
    // Points and derailers share one handler; its last argument is false for points and true for
    // derailers.
    u.OnKnZw = [this](TIntfUZ*, int32_t nz, bool pl, bool mi) { UZKnZw(nz, pl, mi, false); };
    u.OnKnWk = [this](TIntfUZ*, int32_t nz, bool pl, bool mi) { UZKnZw(nz, pl, mi, true); };
    u.OnKnSygnSw = [this](TIntfUZ*, int32_t nz, const TSRKStanSygSw& s) { UZKnSygnSw(nz, s); };
    u.OnZmianaIt = [this](TIntfUZ*, int32_t nz, bool wolny, bool) { UZZmianaIt(nz, wolny); };
    u.OnZmianaPN = [this](TIntfUZ*, int32_t nz, int32_t i) { UZZmianaPN(nz, i); };
    u.OnZmianaNN = [this](TIntfUZ*, int32_t nz, bool nn) { UZZmianaNN(nz, nn); };
    // Only the block's own end lights the desk: a whole block reports its
    // far end, worked by the neighbour, under the same object.
    u.OnBLCZmianaPulp1 = [this](TIntfUZ*, int32_t nz, int32_t ns, const TBLCSStanPulp& s) {
        if (ns == KoniecBL(nz)) UZBLCZmianaPulp(nz, s);
    };
    u.OnEapZmianaPulp1 = [this](TIntfUZ*, int32_t nz, int32_t ns, const TEapSStanPulp& s) {
        if (ns == KoniecBL(nz)) UZEapZmianaPulp(nz, s);
    };
    u.OnEacZmianaPulp1 = [this](TIntfUZ*, int32_t nz, int32_t ns, const TEacSStanPulp& s) {
        if (ns == KoniecBL(nz)) UZEacZmianaPulp(nz, s);
    };
    // The line signals are numbered in pairs, odd for OnSygP and even for OnSygN: n = 0 gives 1
    // and 2, n = 1 gives 3 and 4. The repeater uses -1 with the last flag true.
    u.OnSygP = [this](TIntfUZ*, int32_t nz, int32_t n, int32_t s) { SygnalLinii(*FIntf, nz, 2 * n + 1, s, false); };
    u.OnSygN = [this](TIntfUZ*, int32_t nz, int32_t n, int32_t s) { SygnalLinii(*FIntf, nz, 2 * n + 2, s, false); };
    u.OnPowtSygnal = [this](TIntfUZ*, int32_t nz, int32_t s) { SygnalLinii(*FIntf, nz, -1, s, true); };
    u.OnZmObwS1 = [this](TIntfUZ*, int32_t nz, int32_t ns) { UZZmObwS(nz, ns); };
    u.OnTxPods = [this](TIntfUZ*, int32_t nz, uint16_t s) { UZTxPods(nz, s); };
    u.OnPrzejKn = [this](TIntfUZ*, int32_t n, bool zmk, bool otw) {
        // The interface and the interlocking number crossings separately, so the crossing is
        // carried over by name.
        FMZT->UstawPrzej(FMZT->FNrPrzej(FIntf->PrzejNazwa(n)), zmk, otw);
    };
    u.OnPrzejKnRg = [this](TIntfUZ*, int32_t n, bool zmkl, bool zmkp, bool otwl, bool otwp) {
        UZPrzejKnRg(n, zmkl, zmkp, otwl, otwp);
        ZwolnijPrzyciski = true;
    };
    u.OnPrzejKnSD = [this](TIntfUZ*, int32_t n, bool ok, bool os) { UZPrzejKnSD(n, ok, os); };
    // These four handlers return their answer to the interface. They share UZSpr and differ in the
    // name suffix and the last flag.
    u.OnSprdSKP1 = [this](TIntfUZ*, int32_t nz, int32_t ns) { return UZSpr(nz, ns, "_dskp", false); };
    u.OnSprodSKP1 = [this](TIntfUZ*, int32_t nz, int32_t ns) { return UZSpr(nz, ns, "_dskp", true); };
    u.OnSprZwbl1 = [this](TIntfUZ*, int32_t nz, int32_t ns) { return UZSpr(nz, ns, "_zwbl", true); };
    u.OnSprKo1 = [this](TIntfUZ*, int32_t nz, int32_t ns) { return UZSpr(nz, ns, "_ko", false); };

    CountdownSet(FOdlDzwPrzej, 2000);
}

TMNET::~TMNET()
{
    // The interface's relays in the model and the manager go silent with it;
    // the handlers above must not outlive the desk's parts.
    FIntf.reset();
    // FMZT goes second, while the board and the base desk still exist; FTablNast is left to the
    // ordinary destruction of members.
    FMZT.reset();
}

// ---- Names ----

std::string TMNET::PrefiksPost(const std::string& PostElementu) const
{
    // The element's own post wins over the desk's. An element with post "X" gives "X_"; with
    // neither post set the prefix is empty, without a lone underscore.
    if (!PostElementu.empty()) return PostElementu + "_";
    const std::string post = FMZT->FWlasc("post");
    return post.empty() ? std::string() : post + "_";
}

std::string TMNET::PrefiksZW(int32_t n) const { return PrefiksPost(FMZT->FWlascZW(n, "post")); }
std::string TMNET::PrefiksSygn(int32_t n) const { return PrefiksPost(FMZT->FWlascSygn(n, "post")); }
std::string TMNET::PrefiksIt(int32_t n) const { return PrefiksPost(FMZT->FWlascIt(n, "post")); }
std::string TMNET::PrefiksBLin(int32_t n) const { return PrefiksPost(FMZT->FWlascBLin(n, "post")); }
std::string TMNET::PrefiksPrzej(int32_t n) const { return PrefiksPost(FMZT->FWlascPrzej(n, "post")); }

// ---- Loading ----

void TMNET::WczytajPost(const std::string& Sciezka)
{
    TOUArrayOfString linie = WczytajPulpitPostu(*this, Sciezka, "TMNET", ".mzt");
    TPulpit& p = PulpitNast();
    TMZT& m = *FMZT;
    // The lists below are sized by the interlocking's counts, so the file must be read into it
    // first.
    m.WczytajPlik(linie);

    FPods = m.FWlasc("pods") == "1";
    FLPit1.assign(static_cast<std::size_t>(m.FLiczbaBLin()), 0);
    // A missing or non-numeric "lpit1" becomes 0.
    for (int32_t i = 0; i < m.FLiczbaBLin(); ++i)
        FLPit1[static_cast<std::size_t>(i)] = StrToIntDef(m.FWlascBLin(i, "lpit1"), 0);
    FStanBL.assign(static_cast<std::size_t>(m.FLiczbaBLin()), TStanBL{});
    FAlarmZW.assign(static_cast<std::size_t>(m.FLiczbaZW()), false);
    FKnPrzetw = p.NrKn("przetwbl");
    FPrzDzkr = p.NrPrz("dzkr");
    FLnKr = p.NrLn("lnkr");
    FCzasZW.assign(static_cast<std::size_t>(m.FLiczbaZW()), 0);

    // This compares the desk's buttons with the interlocking's names, so both must be loaded by
    // now.
    ZbierzLiczniki();
    ZakonczWczytywanie();

    FCzasPrzej.assign(static_cast<std::size_t>(m.FLiczbaPrzej()), 0);
    for (int32_t c = 0; c < m.FLiczbaPrzej(); ++c)
        FCzasPrzej[static_cast<std::size_t>(c)] = PrzygotujPrzejazd(p, m.FNazwaPrzej(c));
}

void TMNET::ZbierzLiczniki()
{
    TPulpit& p = PulpitNast();
    TMZT& m = *FMZT;
    // Cleared first, so loading another post does not keep the groups of the previous one.
    FGrLiczniki.clear();
    for (int32_t b = 0; b < p.LiczbaPrz(); ++b) {
        const std::string nazwa = p.NazwaPrz(b);
        int32_t el = -1, kod = 0;
        m.FNrElemPulp(nazwa, el, kod);
        if (kod != 13) continue;
        std::string licznik;
        // As on the other desk, a plain index means one owner and -2 a shared button; here the
        // index is that of a route.
        if (el >= 0) {
            licznik = m.FWlascPrzeb(el, "lnz");
        } else if (el == -2) {
            // Among the routes sharing the button, the last non-empty "lnz" wins: "", "L1", "L2"
            // gives "L2".
            for (int32_t r = 0; r < m.FLiczbaPrzeb(); ++r) {
                if (m.FPrzzPrzeb(r) != nazwa) continue;
                const std::string l = m.FWlascPrzeb(r, "lnz");
                if (!l.empty()) licznik = l;
            }
        }
        if (licznik.empty()) continue;
        const int32_t ln = p.NrLn(licznik);
        // A counter named by a route but not present on the desk is left out of the groups.
        if (ln >= 0) DodajDoGrupyLicznika(ln, b);
    }
}

// ---- Linking ----

void TMNET::Podlacz(TSRK* SRK, TLBL* LBL)
{
    // The order matters: DodajObiekty looks elements up in the model linked here, DodajBlokady
    // adds to the registered objects, and the board is filled last from the complete, indexed set.
    TIntfUZ& u = *FIntf;
    u.PodlaczSRK(SRK, true);
    u.PodlaczLBL(LBL, true);
    DodajPowtarzacze(SRK);
    DodajObiekty();
    u.ObjIndeksuj(-1);
    DodajBlokady(SRK, LBL);
    u.ObjIndeksuj(-1);
    WypelnijTablice();
}

void TMNET::OdswiezOdcinki()
{
    // Without a model there is nothing to refresh. Otherwise the present state of each section
    // goes through the same handler as a later change would.
    const TSRK* srk = FIntf->Model();
    if (srk == nullptr) return;
    for (int32_t i = 0; i < FIntf->ObjLiczba(uzIt); ++i) {
        const int32_t nz = FIntf->ObjNr(uzIt, i);
        const int32_t e = FIntf->ObjElemModelu(uzIt, nz);
        // Sections with no element in the model have a negative e and are skipped.
        if (e >= 0) UZZmianaIt(nz, srk->ItWolny(e));
    }
}

void TMNET::DodajPowtarzacze(TSRK* SRK)
{
    if (SRK == nullptr) return;
    static const char* const Rodzaje[] = {"To", "Sp", "ISp", "IISp", "IIISp"};
    TMZT& m = *FMZT;
    const int32_t ile = m.FLiczbaSygn();
    for (int32_t i = 0; i < ile; ++i) {
        const std::string R = PrefiksSygn(i);
        const std::string N = m.FNazwaSygn(i);
        for (int32_t j = 0; j < SRK->LiczbaSygnSw(); ++j) {
            const std::string nm = SRK->NazwaSygnSw(j);
            for (const char* K : Rodzaje) {
                // The whole name must match, so "Sp" does not catch an "ISp" repeater. With prefix
                // "X_" and signal "A", the model's "X_IISpA" is added as "IISpA".
                if (nm == R + K + N) {
                    m.DodajToSp(i, K + N);
                    // This leaves just the loop over kinds; the search goes on through the model,
                    // so one signal can gain several repeaters.
                    break;
                }
            }
        }
    }
}

void TMNET::DodajObiekty()
{
    TIntfUZ& u = *FIntf;
    TMZT& m = *FMZT;
    TPulpit& p = PulpitNast();
    const TSRK* srk = u.Model();
    // The argument is a pointer to one of the model's lookup methods, so one lambda serves every
    // kind. Without a model it gives -1 and the objects are still registered, unlinked.
    auto elem = [srk](int32_t (TSRK::*Szukaj)(const std::string&) const, const std::string& Nazwa) {
        return srk != nullptr ? (srk->*Szukaj)(Nazwa) : -1;
    };

    for (int32_t i = 0; i < m.FLiczbaIt(); ++i) {
        const std::string N = m.FNazwaIt(i);
        const int32_t g = p.NrGrSz(N);
        // The full name with the post prefix is the one looked up in the model; the short name is
        // the one used on the desk. The object's number is the interlocking's index i, which later
        // handlers rely on.
        u.ObjDodaj(uzIt, PrefiksIt(i) + N, N, elem(&TSRK::NrIt, PrefiksIt(i) + N), i,
                   g >= 0 ? TOUArrayOfInteger{g} : TOUArrayOfInteger{}, {});
    }
    for (int32_t i = 0; i < m.FLiczbaZW(); ++i) {
        const int32_t typ = m.FTypZW(i);
        // On this desk type 0 means points and type 1 a derailer, unlike the route-interlocking
        // desk, where they are 1 and 2.
        if (typ != 0 && typ != 1) continue;
        const std::string S = m.FNazwaZW(i);
        int32_t kr = p.NrKn("kr" + S);
        // Coupled points may share one lamp named after both: if "kr5" is missing and 5 is paired
        // with 6, "kr5_6" is tried.
        if (kr == -1 && m.FZWPara(i) >= 0) kr = p.NrKn("kr" + S + "_" + m.FNazwaZW(m.FZWPara(i)));
        // The list is read back by position, so the order is fixed: three segment groups, then the
        // plus and minus lamps, then the alarm lamp.
        const TOUArrayOfInteger a{p.NrGrSz(S + "w"), p.NrGrSz(S + "p"), p.NrGrSz(S + "m"),
                                  p.NrSz(S + "knp"), p.NrSz(S + "knm"), kr};
        const std::string nazwa = PrefiksZW(i) + S;
        if (typ == 0) {
            u.ObjDodaj(uzZwr, nazwa, S, elem(&TSRK::NrZwr, nazwa), i, a, {});
        } else {
            u.ObjDodaj(uzWk, nazwa, S, elem(&TSRK::NrWk, nazwa), i, a, {});
            if (m.FWlascZW(i, "otwpl") == "1") u.UstawWkOtwPl(i);
        }
    }
    u.ObjIndeksuj(-1);

    RejestrujGrupyNN(u, &p, [&m](int32_t nz) { return m.FWlascZW(nz, "nn"); });

    for (int32_t i = 0; i < m.FLiczbaSygn(); ++i) {
        const std::string N = m.FNazwaSygn(i);
        const std::string k1 = PierwszaLampaSygnalu(N);
        const std::string nazwa = PrefiksSygn(i) + N;
        u.ObjDodaj(uzSygnSw, nazwa, N, elem(&TSRK::NrSygnSw, nazwa), i,
                   {p.NrKn(k1), p.NrKn(N + "z"), p.NrKn(N + "b")}, {});
    }

    for (int32_t c = 0; c < m.FLiczbaPrzej(); ++c) {
        // The last argument is true unless "naprzem" is exactly "0", so leaving the property out
        // means true.
        u.PrzejDodaj(m.FNazwaPrzej(c), PrefiksPrzej(c), m.FWlascPrzej(c, "rgl"), m.FWlascPrzej(c, "rgp"),
                     m.FWlascPrzej(c, "sd"), 8.0f, 0, m.FWlascPrzej(c, "naprzem") != "0");
    }
}

void TMNET::DodajBlokady(TSRK* SRK, TLBL* LBL)
{
    TIntfUZ& u = *FIntf;
    TMZT& m = *FMZT;
    TPulpit& p = PulpitNast();
    // Numbers for the lines' sections and signals start after the post's own: with 12 sections
    // numbered 0 to 11, the first line section starts at 12. Starting lower would clash with the
    // objects from DodajObiekty.
    int32_t nrIt = m.FLiczbaIt();
    int32_t nrSygn = m.FLiczbaSygn();

    for (int32_t i = 0; i < m.FLiczbaBLin(); ++i) {
        const std::string B = m.FNazwaBLin(i);
        auto atr = [&m, i](const char* Nazwa) { return m.FWlascBLin(i, Nazwa); };
        int32_t typ = TypBloku(atr("typ"), atr("caly"), atr("calyods"));
        // When the properties give no type, it is taken from the block's name: "BLC" gives 0,
        // "Eac" 8 and "Eap" 4. A block matching none of them is skipped entirely.
        if (typ == -1) {
            if (B.find("BLC") != std::string::npos)
                typ = 0;
            else if (B.find("Eac") != std::string::npos)
                typ = 8;
            else if (B.find("Eap") != std::string::npos)
                typ = 4;
            else
                continue;
        }
        // The sections' name prefix is "tor" if given, otherwise the post prefix and block name:
        // "T1" gives "T1_".
        std::string T = atr("tor");
        if (T.empty()) T = PrefiksBLin(i) + B;
        if (!T.empty()) T += "_";

        TOUArrayOfInteger listaB;
        int32_t nb = -1;
        if (typ == 8 || typ == 9) {
            listaB = {1};
            const TOdcinkiEac o = RejestrujOdcinkiEac(u, SRK, i, T, StrToIntDef(atr("lkods"), 0),
                                                      StrToIntDef(atr("nrodsp"), 0), nrIt, nrSygn, listaB, true);
            const int32_t lpit1 = LiczbaLampOdcinkow(p, B);
            const std::string lpodss = atr("lpodss");
            // An explicit "lpodss" wins, with non-numeric text counting as 0. Without it the value
            // is 1 when the sections were found incomplete and 0 otherwise.
            const int32_t lPostOdsS = lpodss.empty() ? (o.Niepelna ? 1 : 0) : StrToIntDef(lpodss, 0);
            const int32_t lpit2 = StrToIntDef(atr("lpit2"), 3);
            // Two flags come from this one property: "n" gives false and false, "wj" true and
            // true, and anything else, including empty, true and false.
            const std::string stanzsd = atr("stanzsd");
            // The sections registered: the loop may stop at a missing section
            // that was never registered.
            nb = LBL->DodajBlokS(B, atr("nazwas"), typ, o.Sekcje, lPostOdsS, lpit1, lpit2, stanzsd != "n",
                                 stanzsd == "wj", atr("wersja"));
            m.UstawBLinMP(i, true);
        } else {
            RejestrujOdcinkiBLC(u, SRK, i, T, nrIt);
            const bool pods = !atr("nods").empty() && (typ == 0 || typ == 4);
            nb = LBL->DodajBlok(B, atr("nazwas"), typ, atr("stanzsd") == "wj", pods, atr("wersja"));
            // -2 marks a block whose partner is still to be found and -1 one without a partner.
            // The partner may stand later in the list, so it is looked up after the loop.
            listaB = {1, pods ? -2 : -1};
        }
        // A block that was not created gets no object, so later loops over uzBlokada do not meet
        // it.
        if (nb != -1) u.ObjDodaj(uzBlokada, PrefiksBLin(i) + B, B, nb, i, {}, listaB);
    }
    // The new blocks are indexed before the second pass, which looks partners up by name.
    u.ObjIndeksuj(uzBlokada);
    for (int32_t k = 0; k < u.ObjLiczba(uzBlokada); ++k) {
        const int32_t nz = u.ObjNr(uzBlokada, k);
        const int32_t typ = u.BLTyp(nz);
        if ((typ == 0 || typ == 4) && u.ObjListaB(uzBlokada, nz, 1) == -2) {
            // nz equals the index i given at registration, so it can be used directly to read the
            // interlocking's "nods" property.
            const int32_t partner = u.ObjZnajdzNazwa2(uzBlokada, m.FWlascBLin(nz, "nods"));
            u.ObjListaBDodaj(uzBlokada, nz, {1, partner}, true);
        }
    }
}

void TMNET::WypelnijTablice()
{
    // The board takes types 0 and 1, the same two that DodajObiekty registers; the other lambdas
    // supply each element's pair and name.
    TMZT& m = *FMZT;
    WypelnijTabliceNastawcza(
        *FTablNast, *FIntf, m.FLiczbaZW(), [&m](int32_t i) { return m.FTypZW(i) == 0 || m.FTypZW(i) == 1; },
        [&m](int32_t i) { return m.FZWPara(i); }, [&m](int32_t i) { return m.FNazwaZW(i); });
}
