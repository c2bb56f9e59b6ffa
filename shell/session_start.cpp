// The session start: every module of the session in its fixed order, then
// the module windows with the window manager and the module manager's post.

#include <filesystem>
#include <system_error>

#include "core/globals.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/text_pl.h"
#include "desks/relay/linie_pulpitu.h"
#include "desks/workstation/c900.h"
#include "desks/workstation/eb300.h"
#include "desks/workstation/platforma.h"
#include "desks/workstation/mneb3.h"
#include "shell/main_window.h"

namespace {

// Layout lines carry objects of one start path only: those marked for the
// other path go, the markers of the rest are dropped.
void FiltrujUklad(TOUArrayOfString& Linie, bool Sieciowy) {
    static const std::string kSiec = "SYMSIEC_";
    static const std::string kInd = "SYMIND_";
    const std::string& obcy = Sieciowy ? kInd : kSiec;
    for (std::size_t i = Linie.size(); i-- > 0;) {
        std::string& l = Linie[i];
        if (l.find(obcy) != std::string::npos) {
            Linie.erase(Linie.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        for (const std::string* znacznik : {&kSiec, &kInd}) {
            for (std::size_t p = l.find(*znacznik); p != std::string::npos; p = l.find(*znacznik, p))
                l.erase(p, znacznik->size());
        }
    }
}

// A relay desk of either kind joined to the session the same way: the
// buttons' Shift and Ctrl rules on, the post loaded, this instance's line
// blocks without a post part of their own, attached to the station model
// and the line blocks, its counters and seals to the recorder, its window
// shown unless the work window docks it as a page after the start panel;
// the field interface is the desk's. m is the desk's interlocking.
template <class TPulpitPrz, class TModel>
void PodlaczPulpit(TOknoGlowne& O, TPulpitPrz& Pulpit, TModel& m, const std::string& Sciezka) {
    // The other instances of the line see the desk through its repetition
    // telegrams.
    if (O.TrybSieciowy) {
        Pulpit.PulpitNast().UstawPowt(true);
        Pulpit.PulpitNast().OnTxPowt = [&O](TPulpit*, const TOUArrayOfByte& dane) { O.sTxPowt(dane); };
    }
    Pulpit.SetUprPrzShift(true);
    Pulpit.SetUprPrzCtrl(true);
    Pulpit.WczytajPost(Sciezka);
    for (int32_t i = 0; i < m.FLiczbaBLin(); ++i) {
        if (O.OdcinekLokalny(m.FNazwaBLin(i))) m.UstawWlascBLin(i, "lpodss", "0");
    }
    Pulpit.Podlacz(O.FSRK.get(), O.FLBL.get());
    Pulpit.PulpitNast().OnStatLn = [&O](TPulpit*) { O.sPulpitStatLn(); };
    Pulpit.PulpitNast().OnStatPl = [&O](TPulpit*) { O.sPulpitStatPl(); };
    if (Pulpit.Okno() != nullptr && !O.FStartZPanelu) Pulpit.Okno()->Pokaz();
    O.FIntfUZ = &Pulpit.GetIntfUZ();
}

// A workstation joined to the session: its post loaded, this instance's
// line blocks without a post part of their own, attached to the station
// model and the line blocks, its windows shown unless the work window docks
// them after the start panel; the field interface is the workstation's.
void PodlaczStanowisko(TOknoGlowne& O, TStanowiskoSesji& S, const std::string& Sciezka) {
    // The simulation's date is final by now: the workstation's base day.
    S.UstawDzien(GSimDay);
    if (O.TrybSieciowy) S.PodlaczTxPowt([&O](const TOUArrayOfByte& dane) { O.sTxPowt(dane); });
    S.WczytajPost(Sciezka);
    TMZG& m = S.Baza().GetMZG();
    for (int32_t i = 0; i < m.FLiczbaBLin(); ++i) {
        if (O.OdcinekLokalny(m.FNazwaBLin(i))) m.UstawWlascBLin(i, "lpodss", "0");
    }
    S.Podlacz(O.FSRK.get(), O.FLBL.get());
    if (!O.FStartZPanelu) S.PokazOkna();
    O.FIntfUZ = &S.Baza().GetIntfUZ();
}

bool KonczySie(const std::string& Nazwa, const char* Rozszerzenie) {
    const std::string r(Rozszerzenie);
    return Nazwa.size() >= r.size() && LowerCasePL(Nazwa.substr(Nazwa.size() - r.size())) == r;
}

}  // namespace

std::vector<TWierszStanowiska> RodzajeStanowisk() {
    // Each kind of workstation adds its row with its module.
    std::vector<TWierszStanowiska> Wiersze;
    // C900: no operator; in the network mode the diagram's telegrams go out
    // through the workstation's OnTxPowt.
    Wiersze.push_back({"C900", [](TOknoGlowne& O) {
                           auto s = std::make_unique<TMNC900>(O.FKatalog + "app");
                           s->Ekran = EkranStanowiska();
                           if (O.TrybSieciowy) s->TrybSieciowy();
                           return std::unique_ptr<TStanowiskoSesji>(
                               std::make_unique<TStanowiskoSesjiZ<TMNC900>>(std::move(s)));
                       }});
    // EB3: the operator is the user.
    Wiersze.push_back({"EB3", [](TOknoGlowne& O) -> std::unique_ptr<TStanowiskoSesji> {
                           auto s = std::make_unique<TMNEB3>();
                           s->Folder = O.FKatalog + "app";
                           if (O.TrybSieciowy) s->TrybSieciowy();
                           s->UstawOperatora(O.FNazwaUz);
                           return std::make_unique<TStanowiskoSesjiZ<TMNEB3>>(std::move(s));
                       }});
    // EB300: the network mode when the session runs in the network and the
    // dispatcher's name.
    Wiersze.push_back({"EB300", [](TOknoGlowne& O) {
                           auto s = std::make_unique<TMNEB300>(O.FKatalog + "app");
                           if (O.TrybSieciowy) s->TrybSieciowy();
                           s->UstawOperatora(O.FNazwaUz);
                           return std::unique_ptr<TStanowiskoSesji>(
                               std::make_unique<TStanowiskoSesjiZ<TMNEB300>>(std::move(s)));
                       }});
    return Wiersze;
}

void TOknoGlowne::UruchomSymulacje() {
    OtworzArchiwumPosterunku();
    UstawZnakWersjiRoboczej();
    UstalRozklad();
    // The module manager's post and timetable may set the date: it is final
    // before the first dated module is made.
    WybierzPosterunekWMenedzerze();
    UtworzModelStacji();
    WczytajBazePojazdow();
    PodajNazwiska();
    PodlaczZdarzeniaSieci();
    // The element listeners of the network mode come with the states they
    // report.
    FSRK->OnPocZmiana = [this](TSRK*, int32_t n) { sSRKPocZmiana(n); };
    FSRK->DodajOnZmianaNrSk([this](TSRK*, int32_t z, int32_t na) { sSRKZmianaNr(z, na); });
    FSRK->OnRuchZw = [this](TSRK*, int32_t n, float pol, bool rz) { sSRKRuchZw(n, pol, rz); };
    FSRK->OnPrzejZw = [this](TSRK*, int32_t n, float v) { sSRKPrzejZw(n, v); };
    FSRK->OnRozruch = [this](TSRK*, int32_t n, int32_t itn, bool e, float f, float m, bool& wygas, bool& defekt) {
        sSRKRozruch(n, itn, e, f, m, wygas, defekt);
    };
    WczytajUkladStacji();
    UtworzBlokady();
    UtworzPodgladSytuacji();
    UtworzListePrzejazdow();
    // The desk of the interlocking kind FUsrk and its field interface.
    UtworzPulpit();
    // The route interlocking's train-number fields mirrored to the network.
    if (TMZG* m = MZGPulpitu()) PodlaczListyPIP(*m);
    // The EB workstation's train-queue list and the "skp_" sensors.
    DodajNumerySpecjalne();
    PodlaczSKP();
    PodlaczSluchaczyPrzejazdow();
    UtworzTabliceStanow();
    WczytajKonfiguracjePosterunku();
    DodajPrzejazdy();
    UtworzPanelePrzejazdow();
    UtworzRadio();
    PodlaczListePrzejazdow();
    WlaczAutomatyBlokad();
    UtworzTelefonieSieci();
    UtworzRozklad();
    UtworzRozmowy();
    PodlaczRadio();
    UtworzLinieSasiednie();
    RejestrujPostyRozkladu();
    DostosujRozklad();
    SkonfigurujPodgladSytuacji();
    UtworzWyciag();
    UtworzSWDR();
    FSWDR->OnWprCzas = [this](TFormSWDR*, const std::string& post, const std::string& numer, int32_t dzien,
                              float opprz, float opodj, bool stoj) {
        return sSWDRWprCzas(post, numer, dzien, opprz, opodj, stoj);
    };
    UtworzUruchPoc();
    UtworzRejestrator();
    ZerujStanyRejestratora();
    // The fault list with its catalogue, the repair crew and the recorder's
    // listeners.
    UtworzKatalogUsterek();
    UtworzANP();
    // Individual mode: the post's objects in the fault list, each category
    // sorted by the objects' texts (the network mode announces them to the
    // server when it registers).
    if (!TrybSieciowy) {
        RejestrujObiekty();
        for (int32_t t = 0; t < FLUst->LiczbaTypow(); ++t) FLUst->SortujObiekty(t);
    }
    UtworzKontroleTorowSzl();
    // With the crossing panels of the "osadz" lines in their extra windows.
    UlozOknaPosterunku();
    UruchomModelStacji();
    ZarejestrujModuly();
    PodlaczModulTel();
    UlozOknaOdlozone();
}

bool TOknoGlowne::UruchomSesje() {
    // What the post configuration and the start itself change besides the
    // modules.
    const std::string postOpis = FPostOpis;
    const std::string nazwaD = FNazwaD;
    const std::string nazwaM = FNazwaM;
    const bool wskW5 = FWskW5;
    const bool odrzut = FOdrzut;
    const TOUArrayOfString postySWDR = FPostySWDR;
    const bool autoWRJ = AutoOknoWRJ;
    const bool autoSWDR = AutoOknoSWDR;
    const bool nadzor = NadzorPociagow;
    const std::string rozklad = FRozklad;
    const std::string znakWersji = GWatermarkText;
    try {
        UruchomSymulacje();
        return true;
    } catch (const std::exception& e) {
        ZwolnijSesje();
        FPostOpis = postOpis;
        FNazwaD = nazwaD;
        FNazwaM = nazwaM;
        FWskW5 = wskW5;
        FOdrzut = odrzut;
        FPostySWDR = postySWDR;
        AutoOknoWRJ = autoWRJ;
        AutoOknoSWDR = autoSWDR;
        NadzorPociagow = nadzor;
        FRozklad = rozklad;
        GWatermarkText = znakWersji;
        Log("ORVA-KT", std::string("ERR! ") + e.what());
        MsgBox("", e.what(), MB_ICONERROR);
        return false;
    }
}

void TOknoGlowne::ZwolnijSesje() {
    // No step may reach a module that goes.
    if (FSRK) FSRK->Zatrzymaj();
    FWidok.ZwolnijOknaSesji();
    FUsuwUst.reset();
    FLUst.reset();
    FUruchPoc.reset();
    FUPLinie.reset();
    FSWDR.reset();
    FWRJ.reset();
    FLPost.reset();
    FModulTel = nullptr;
    FRTEL.reset();
    FMRoz.reset();
    FCentralkaSLKSieci.reset();
    FKSTel.reset();
    FPJTelTimer.reset();
    FPJTel.reset();
    FMLTR.reset();
    FCentralkaKTE.reset();
    FCentralkaSLK.reset();
    FKnTorSzl.reset();
    FANP.reset();
    FMRJDlaANP.reset();
    FLBLDlaANP.reset();
    FIntfUZ = nullptr;
    FPKatA.reset();
    FUZKRASP.reset();
    FUZKERP6.reset();
    FUZKERP.reset();
    FStanowisko.reset();
    FRodzajStanowiska.clear();
    FMNEG.reset();
    FMNET.reset();
    FLBL.reset();
    FSymUZModul.reset();
    FRejStat.reset();
    FMRJ.reset();
    FLSSP.reset();
    FPSTeren.reset();
    FPojazdy.reset();
    FSRK.reset();
    OUORSCloseKept();

    FWpisyPost.clear();
    FWpisyUruchom.clear();
    FWpisyPunktZbl.clear();
    FAliasy.clear();
    FPrzejazdyOust.clear();
    FObszaryLad.clear();
    FOkna.clear();
    FOknaOdlozone.clear();
    FOsadzenia.clear();
    FFormy.clear();
    FPrzyciskiPM.clear();
    FObszaryWidoku.clear();
    FWpisyUrzadzen.clear();
    for (TOUArrayOfInteger& t : FStanyElem) t.clear();
    ZwrAlarm.clear();
    ZwrPolozenie.clear();
    SygnStan.clear();
    ItStan.clear();
    UrgPrzej.clear();
    CzasZamknieciaPrzej.clear();
    FNazwiska.clear();
}

void TOknoGlowne::OtworzArchiwumPosterunku() {
    std::error_code ec;
    std::filesystem::current_path(FKatalog, ec);
    OUORSKeepOpen(PlikPosterunku());
}

void TOknoGlowne::UstawZnakWersjiRoboczej() {
    if (GWatermarkText.empty()) SetWatermarkFromSignature(OUORSReadSigFrom(PlikPosterunku()));
}

void TOknoGlowne::UstalRozklad() {
    // The network mode runs without a timetable of its own.
    if (TrybSieciowy) FRozklad.clear();
    if (!NadzorPociagow) {
        AutoOknoWRJ = false;
        AutoOknoSWDR = false;
        FRozklad.clear();
    }
}

void TOknoGlowne::UtworzModelStacji() {
    FSRK = std::make_unique<TSRK>(FWidok.NowyTimerModelu());
    FSRK->DataP = GSimDay;
    FSRK->OnTimer = [this](TSRK* Sender, int32_t dt, int32_t dtr, double czas) { sSRKTimer(Sender, dt, dtr, czas); };
    FSRK->OnPocPolaczono = [this](TSRK*, int32_t n) { sSRKPocPolaczono(n); };
    FSRK->OnPocRozlaczono = [this](TSRK*, int32_t pn, const std::string& pnazwa, int32_t, int32_t) {
        sSRKPocRozlaczono(pn, pnazwa);
    };
}

void TOknoGlowne::WczytajBazePojazdow() {
    FPojazdy = std::make_unique<TSRKPojazdy>();
    TOUArrayOfString linie;
    if (!LoadResourceText(FKatalog + FSRK->Katalog, "tsrk.ors", "pojazdy.txt", false, 0, linie))
        throw EORVAError("Nie można wczytać bazy pojazdów z pliku tsrk.ors");
    FPojazdy->Wczytaj(linie);
}

void TOknoGlowne::PodajNazwiska() {
    FNazwiska = PulaNazwisk();
    FSRK->UstawNazwiska(FNazwiska);
}

void TOknoGlowne::PodlaczZdarzeniaSieci() {
    if (!TrybSieciowy) return;
    FSRK->OnWygasl = [this](TSRK*, int32_t n, const std::string& sem) { sSRKWygasl(n, sem); };
    FSRK->OnCiemny = [this](TSRK*, int32_t n, const std::string& sem) { sSRKCiemny(n, sem); };
    FSRK->OnZglosRadioStop = [this](TSRK*, int32_t n) { sSRKZglosRadioStop(n); };
    FSRK->OnKoniecSieci = [this](TSRK*, int32_t n) { sSRKKoniecSieci(n); };
    FSRK->OnZglosWykol = [this](TSRK*, int32_t n) { sSRKZglosWykol(n); };
    FSRK->OnZWprNumer = [this](TSRK*, int32_t n) { sSRKZWprNumer(n); };
    FSRK->OnStykPrzyjazd = [this](TSRK*, int32_t n, const std::string& nazwa, const std::string& zestaw,
                                  const std::string& danepoc) { sSRKStykPrzyjazd(n, nazwa, zestaw, danepoc); };
    FSRK->OnItLOStykTxCmd = [this](TSRK*, int32_t nStyk, uint8_t cmd, uint16_t arg) {
        sSRKItLOStykTxCmd(nStyk, cmd, arg);
    };
    // The field elements' states the neighbours see.
    FSRK->DodajOnKnZwF([this](TSRK*, int32_t n, bool pl, bool mi) { sSRKKnZwF(n, pl, mi); });
    FSRK->DodajOnKnWkF([this](TSRK*, int32_t n, bool pl, bool mi) { sSRKKnWkF(n, pl, mi); });
    FSRK->DodajOnKnSygnSw([this](TSRK*, int32_t n, const TSRKStanSygSw& syg) { sSRKKnSygnSw(n, syg); });
    FSRK->DodajOnZmianaItPoc([this](TSRK*, int32_t n, const TOUArrayOfInteger& poc) { sSRKZmianaItPoc(n, poc); });
    FSRK->DodajOnCzujnik([this](TSRK*, int32_t n, float v) { sSRKPCT(n, v); });
    FSRK->DodajOnZmianaEON([this](TSRK*, int32_t n, bool, bool, bool w1, bool w2) { sSRKPEON(n, w1, w2); });
}

void TOknoGlowne::WczytajUkladStacji() {
    TOUArrayOfString linie;
    LoadResourceText(FKatalog + "post", FPostId + ".ors", FPostId + ".utr", false, 0, linie);
    FiltrujUklad(linie, TrybSieciowy);
    FSRK->WczytajUklad(linie);
    FSRK->UstawCzas(FCzasPocz);
}

void TOknoGlowne::UtworzBlokady() {
    FLBL = std::make_unique<TLBL>();
    FLBL->OnLogKier = [this](TLBL*, int32_t nb, int8_t k) { sLBLLogKier(nb, k); };
    FLBL->OnLogZaj1 = [this](TLBL*, int32_t nb, int32_t ns, bool z) { sLBLLogZaj1(nb, ns, z); };
    if (TrybSieciowy) FLBL->OnTxLinia1 = [this](TLBL*, int32_t nb, int32_t, uint16_t s) { sLBLTxLinia1(nb, s); };
}

void TOknoGlowne::UtworzPodgladSytuacji() {
    FPSTeren = std::make_unique<TPSTeren>();
    FPSTeren->PodlaczSRK(FSRK.get());
    FPSTeren->DodajObszar("Nastawnia dysp.", TOUWidok());
    FWidok.PodlaczPSTeren(*FPSTeren);
    FPSTeren->OnUstawiono = [this](TPSTeren*, const std::string& nazwa, const std::string& sygn,
                                   const std::string& tor) { sPSTerenUstawiono(nazwa, sygn, tor); };
    FPSTeren->OnZWSterLn = [this](TPSTeren*, int32_t n, bool wk, bool pl, bool mi) { sPSTerenZWSterLn(n, wk, pl, mi); };
    FPSTeren->OnPrzyjazd = [this](TPSTeren*, const std::string& kier, const std::string& tor, const std::string& nazwa,
                                  const std::string& zest, const TOUArrayOfString&, float vp, float zwloka,
                                  bool manewr, bool nazmk, bool bezzap, const std::string& opis) {
        sPSTerenPrzyjazd(kier, tor, nazwa, zest, vp, zwloka, manewr, nazmk, bezzap, opis);
    };
}

void TOknoGlowne::UtworzPulpit() {
    // The post's kind: the name's part after its last "_" when not given.
    std::string rodzaj = FUsrk;
    if (rodzaj.empty() && FPostId.rfind('_') != std::string::npos) rodzaj = FPostId.substr(FPostId.rfind('_') + 1);
    if (!OUIsPlainName(FPostId)) return;
    const std::string sciezka = FKatalog + "post/" + FPostId;
    if (rodzaj != "E") {
        for (const TWierszStanowiska& r : FRodzajeStanowisk) {
            if (r.Rodzaj != rodzaj) continue;
            FStanowisko = r.Utworz(*this);
            FRodzajStanowiska = r.Rodzaj;
            PodlaczStanowisko(*this, *FStanowisko, sciezka);
            return;
        }
        return;
    }
    const auto jest = [&](const char* Rozszerzenie) {
        return OUORSHasFileFrom(sciezka + ".ors", FPostId + Rozszerzenie, false) ||
               (!OUORSArchiveOnly && !OUFindFile(sciezka + Rozszerzenie).empty());
    };
    // The table interlocking wins when the post has both.
    if (jest(".mzt")) {
        FMNET = std::make_unique<TMNET>();
        PodlaczPulpit(*this, *FMNET, FMNET->GetMZT(), sciezka);
    } else if (jest(".mzg")) {
        FMNEG = std::make_unique<TMNEG>();
        FMNEG->OnZWZmianaLn = [this](TMNEG* Sender, int32_t n, bool lns) { sMNEGZWZmianaLn(Sender, n, lns); };
        PodlaczPulpit(*this, *FMNEG, FMNEG->GetMZG(), sciezka);
    }
}

void TOknoGlowne::PodlaczSluchaczyPrzejazdow() {
    if (FIntfUZ == nullptr) return;
    FIntfUZ->DodajOdbiorcePrzejKnSD([this](TIntfUZ*, int32_t n, bool ok, bool on) { sIntfUZPrzejKnSD(n, ok, on); });
    FIntfUZ->DodajOdbiorcePrzejKnRg([this](TIntfUZ*, int32_t n, bool zl, bool zp, bool ol, bool op) {
        sIntfUZPrzejKnRg(n, zl, zp, ol, op);
    });
    FIntfUZ->DodajOdbiorcePrzejKnWRg([this](TIntfUZ*, int32_t n, bool zmk, bool otw) { sIntfUZPrzejKn(n, zmk, otw); });
}

void TOknoGlowne::UtworzTabliceStanow() {
    const auto zera = [](int32_t n) { return TOUArrayOfInteger(static_cast<std::size_t>(std::max(n, 0)), 0); };
    FStanyElem = {zera(FSRK->LiczbaZwr()),
                  zera(FSRK->LiczbaWk()),
                  zera(FSRK->LiczbaSygnSw()),
                  zera(FSRK->LiczbaIt()),
                  zera(FLBL->BlokLiczba()),
                  zera(FIntfUZ != nullptr ? FIntfUZ->PrzejLiczba() : 0)};
    FPociagiOdcinkow.assign(FStanyElem[3].size(), {});
    // One "urg" state per crossing of the desk's interlocking.
    UrgPrzej.clear();
    int32_t przejazdy = 0;
    if (FMNET) przejazdy = FMNET->GetMZT().FLiczbaPrzej();
    if (TMZG* m = MZGPulpitu()) przejazdy = m->FLiczbaPrzej();
    UrgPrzej.assign(static_cast<std::size_t>(std::max(przejazdy, 0)), 0);
    CzasZamknieciaPrzej = zera(FIntfUZ != nullptr ? FIntfUZ->PrzejLiczba() : 0);
}

void TOknoGlowne::WlaczAutomatyBlokad() {
    // Nobody plays the far ends of this instance's line blocks: their
    // simulated neighbours do.
    for (int32_t nb = 0; nb < FLBL->BlokLiczba(); ++nb) {
        if (OdcinekLokalny(FLBL->BlokNazwa(nb))) FLBL->UstawAutomat(nb, 1, true);
    }
}

void TOknoGlowne::UtworzANP() {
    FANP = std::make_unique<TANP>();
    FLBLDlaANP = std::make_unique<TLBLDlaANP>(*FLBL);
    FANP->WczytajPlik(FPost, FSRK.get(), FMRJDlaANP.get(), FLBLDlaANP.get(), FKatalog);
}

void TOknoGlowne::UtworzKontroleTorowSzl() {
    if (TrybSieciowy) return;
    FKnTorSzl = std::make_unique<TKnTorSzl>();
    FKnTorSzl->OnWyjazd = [this](TKnTorSzl*, const TKTSTor& tor) { sKnTorSzlWyjazd(tor); };
    FKnTorSzl->OnBLin = [this](TKnTorSzl*, const TKTSTor& tor, const std::string& pol) { sKnTorSzlBLin(tor, pol); };
    FKnTorSzl->UtworzWidok = [this](TKnTorSzl& Dialog) { return FWidok.NoweOknoTorowSzl(Dialog); };
    RejestrujBlokady();
}

void TOknoGlowne::SkonfigurujPodgladSytuacji() {
    FPSTeren->Konfiguruj(false, TrybSieciowy, "", 9900, FPojazdy.get());
    if (TrybSieciowy) {
        FPSTeren->OnTxZdalny = [this](TPSTeren*, const TOUArrayOfByte& dane, const std::string& post) {
            sPSTerenTxZdalny(dane, post);
        };
    }
    // The view areas of the post configuration; one named "Nastawnia dysp."
    // replaces the default.
    for (const TObszarWidoku& a : FObszaryWidoku) {
        TOUWidok w;
        w.CX = a.X;
        w.CY = a.Y;
        w.Zoom = a.Zoom;
        FPSTeren->DodajObszar(a.Nazwa, w);
    }
    const uint8_t poziom = TrybSieciowy ? 2 : (FOdrzut ? 6 : 5);
    const int32_t okno = FPSTeren->NoweOkno(TOUWidok(), poziom);
    FPSTeren->UstawOpcjeOkna(okno, true, true, false, true, true, true, false, false);
    FPSTeren->UstawObszarOkna(okno, "Nastawnia dysp.");
    const TPSTOkno* o = FPSTeren->Okno(okno);
    if (o != nullptr && o->Ekran != nullptr && !FStartZPanelu) o->Ekran->Pokaz();
}

void TOknoGlowne::UtworzRejestrator() {
    FRejStat = std::make_unique<TRejStat>();
    FRejStat->Inicjuj(FSRK.get(), FMRJ.get(), FPost, GSimDay, FCzasPocz);
    if (FMLTR) FMLTR->OnStatRozmow = [this](TMLTR*, int32_t l, int32_t c) { FRejStat->StatRozmow(l, c); };
    if (FLPost) {
        FLPost->OnOpoznPoc = [this](TLPost*, int32_t npoc, int32_t npt, int32_t op, bool prz, bool odj) {
            FRejStat->OpoznPoc(npoc, npt, op, prz, odj);
        };
    }
}

void TOknoGlowne::ZerujStanyRejestratora() {
    ZwrAlarm.clear();
    // Points and signals are counted for the route desk's interlocking:
    // PodlaczRejestratorMZG sizes their two lists.
    ZwrPolozenie.clear();
    SygnStan.clear();
    ItStan.assign(static_cast<std::size_t>(FSRK->LiczbaIt()), 0);
}

void TOknoGlowne::PodlaczSluchaczyRejestratora() {
    // The relay desk's counters and seals were bound with its desk control.
    if (TMZG* m = MZGPulpitu()) PodlaczRejestratorMZG(*m);
    FSRK->DodajOnZmianaIt([this](TSRK*, int32_t n, bool wolny, bool poWyzer) { sSRKZmianaIt(n, wolny, poWyzer); });
    FSRK->DodajOnZmianaNN([this](TSRK*, int32_t n, bool nn) { sSRKZmianaNN(n, nn); });
}

void TOknoGlowne::UruchomModelStacji() {
    for (int32_t n = 0; n < FSRK->LiczbaNN(); ++n) FSRK->WlaczNN(n);
    FSRK->Uruchom();
    // The station model reports a section only when it changes: the desk is
    // given every section's state once.
    if (FMNET) FMNET->OdswiezOdcinki();
    if (FMNEG) FMNEG->OdswiezOdcinki();
    if (FStanowisko) OdswiezOdcinkiPola(FStanowisko->Baza().GetIntfUZ());
    FNazwiska.clear();
}

void TOknoGlowne::ZarejestrujModuly() {
    const auto zarejestruj = [this](TORVAForm* Okno, const std::string& Nazwa) {
        if (Okno == nullptr || !FMenedzerOkien) return;
        if (Okno->GetName().empty()) Okno->SetName(Nazwa);
        FMenedzerOkien->RegisterForm(Okno);
    };
    if (TMNBazP* pulpit = ModulPulpitu()) zarejestruj(FWidok.FormaPulpitu(*pulpit), FMNET ? "MNET" : "MNEG");
    if (FStanowisko) {
        const std::vector<TORVAForm*> okna = FStanowisko->Formy();
        for (std::size_t i = 0; i < okna.size(); ++i)
            zarejestruj(okna[i], "MN" + FRodzajStanowiska + "_" + std::to_string(i));
    }
    if (TPSTEkranOkna* podglad = PierwszeOknoPodgladu()) zarejestruj(FWidok.FormaPodgladu(*podglad), "PST");
    if (FMLTR) zarejestruj(FWidok.FormaRozmow(FMLTR->Okno()), "MLTR");
    if (FWRJ) zarejestruj(FWidok.FormaWRJ(*FWRJ), "WRJ");
    if (FSWDR) zarejestruj(FWidok.FormaSWDR(*FSWDR), "SWDR");
    if (FUZKERP) zarejestruj(FWidok.FormaPaneli(*FUZKERP), "ERP5");
    if (FUZKERP6) zarejestruj(FWidok.FormaPaneli(*FUZKERP6), "ERP6");
    if (FUZKRASP) zarejestruj(FWidok.FormaRASP(*FUZKRASP), "RASP");
    if (FPKatA) zarejestruj(FWidok.FormaPaneli(*FPKatA), "PKatA");
    // Started with the manager's own option "--post", the manager has
    // selected and initialised the post already.
    if (FMenedzerSym && !GSimInitialised) FMenedzerSym->InitSimulation();
}

void TOknoGlowne::WybierzPosterunekWMenedzerze() {
    const int32_t dzien = GSimDay;
    if (!FMenedzerSym) return;
    // Started with the manager's own option "--post", the manager has
    // selected and initialised the post already.
    if (GSimInitialised) return;
    std::string sciezka = PlikPosterunku();
    TOUArrayOfString czlonki;
    OUORSGetFileListFrom(sciezka, czlonki);
    std::string czlonek;
    for (const char* rozszerzenie : {".cfg", ".kfp"}) {
        for (const std::string& c : czlonki) {
            if (KonczySie(c, rozszerzenie)) {
                czlonek = c;
                break;
            }
        }
        if (!czlonek.empty()) break;
    }
    if (!czlonek.empty()) sciezka += "/" + czlonek;
    FMenedzerSym->SelectPost(sciezka);
    if (!FRozklad.empty()) {
        const std::string rozklad = FKatalog + "roz/" + FRozklad;
        std::error_code ec;
        if (std::filesystem::is_regular_file(rozklad, ec)) FMenedzerSym->SelectTimetable(rozklad);
    }
    // The manager sets the post's (or the timetable's) default date; the
    // date chosen on the start panel stays.
    if (FStartZPanelu) GSimDay = dzien;
}
