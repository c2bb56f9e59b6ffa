// The conversation model's telephone half: binding the exchange, the line
// table, calls, conversations and utterances, the dispatcher's items, the
// fields of the window and the step.

#include "telephony/mltr.h"
#include "core/colors.h"

#include <algorithm>
#include <cmath>

#include "core/text_pl.h"
#include "core/utils.h"
#include "interlocking/anp_services.h"
#include "station/srk.h"
#include "telephony/centralka_kte.h"
#include "telephony/centralka_slk.h"
#include "telephony/tel_dgt.h"

namespace {

constexpr const char* kBezOpisu = "(bez opisu)";
constexpr const char* kInne = "inne...";
// A number used in an item is kept in the list for 30 simulated minutes.
constexpr int32_t kCzasNumeru = 1800000;

// PosTextPL counts positions from 1, so a result of 1 means that Tekst begins with Poczatek.
bool ZaczynaSie(const std::string& Tekst, const std::string& Poczatek) { return PosTextPL(Poczatek, Tekst) == 1; }

}  // namespace

TPokazDialogOpisu& LTRDialogOpisu() {
    static TPokazDialogOpisu p;
    return p;
}

void TDialogOpisuLTR::Usun() {
    if (Wybrany < 0 || static_cast<std::size_t>(Wybrany) >= Lista.size()) return;
    DeleteStr(Lista, Wybrany);
    // The entries after the deleted one have moved down, so the old index would name another
    // entry; -1 makes a second Usun do nothing until Klik selects again.
    Wybrany = -1;
}

void TDialogOpisuLTR::Klik(int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Lista.size()) return;
    Wybrany = i;
    Edycja = Lista[static_cast<std::size_t>(i)];
}

// Every callback captures this. FOkno is the last member declared and so the first destroyed,
// which means the window with its callbacks is gone before the fields they write to.
TMLTR::TMLTR() : FOkno(std::make_unique<TFormLTR>()) {
    TFormLTR& o = *FOkno;
    o.OnPrzyciskTel = [this](int32_t tag) { sPrzyciskTel(tag); };
    o.OnPrzyciskRT = [this](int32_t tag) { sPrzyciskRT(tag); };
    TZdarzeniaPolLTR& z = o.Zdarzenia;
    // FOdliczNumer holds back the refresh of the number list: Krok calls OdswiezNumeryTel only at
    // 0, so touching the field leaves the list unchanged for 5 simulated seconds. FNumerReczny is
    // the other guard: it keeps UzupelnijPola from overwriting a number entered by hand.
    z.TelNumerKlik = [this] { FOdliczNumer = 5000; };
    z.TelNumerMenu = [this] { FNumerReczny = true; };
    z.TelNumerKlawisz = [this] {
        FNumerReczny = true;
        FOdliczNumer = 5000;
    };
    // A description belongs to the number it was chosen for, so a changed number sets it back to
    // item 0, "(bez opisu)".
    z.TelNumerZmiana = [this] {
        TFormLTR& f = *FOkno;
        if (f.cbTelOpis.Indeks != 0) {
            f.cbTelOpis.Wybierz(0);
            f.Zmieniono();
        }
        FOdliczNumer = 5000;
    };
    z.TelNumerWyjscie = [this] {
        TFormLTR& f = *FOkno;
        const std::string t = Przytnij(f.cbTelNumer.Tekst);
        if (t != f.cbTelNumer.Tekst) {
            f.cbTelNumer.Tekst = t;
            f.Zmieniono();
        }
    };
    z.TelOpisWybor = [this] { WyborOpisu(); };
    // A time changed by hand stops the automatic fill in Krok until the line is disconnected,
    // where sCentrPolaczenie clears the flag.
    z.TelGodzZmiana = [this] { FGodzReczna = true; };
    z.TelGodzPodwojnyKlik = [this] {
        TFormLTR& f = *FOkno;
        f.UstawGodz(f.edtTelGodz.Tekst.empty() ? Godzina() : std::string());
        f.Zmieniono();
    };
    z.TelTorWyjscie = [this] {
        TFormLTR& f = *FOkno;
        const std::string t = Przytnij(f.edtTelTor.Tekst);
        if (t != f.edtTelTor.Tekst) {
            f.edtTelTor.Tekst = t;
            f.Zmieniono();
        }
    };
    z.RTNumerKlik = [this] { FOdliczRTNumer = 5000; };
    z.RTNumerKlawisz = [this] { FOdliczRTNumer = 5000; };
    z.RTNumerZmiana = [this] { FOdliczRTNumer = 5000; };
    // Two positions matter here: item 0 is the one selected whenever the description is reset, and
    // kInne must stand last, because WpiszOpis tells from the last item whether a free description
    // has already been added.
    o.cbTelOpis.Pozycje = {kBezOpisu, "luzem", "2 lok. luz.", "z podw. tr.", "przekr. skr.", "z TWR", "z TN",
                           "drezyna", kInne};
    o.cbTelOpis.Wybierz(0);
    o.Zmieniono();
}

TMLTR::~TMLTR() = default;

int32_t TMLTR::Los(int32_t N) const { return Losuj ? Losuj(N) : Random(N); }

std::string TMLTR::Godzina() const { return TimeToHM(FCzas); }

// ---- Set-up ----

void TMLTR::Ustaw(const std::string& nazwaPost, const std::string& nazwaPostD, const std::string& nazwaWlasna,
                  const std::string& nazwaUz, bool manZaW5, int32_t dzien) {
    FNazwaPost = nazwaPost;
    FNazwaPostD = nazwaPostD;
    FNazwaWlasna = nazwaWlasna;
    FNazwaUz = nazwaUz;
    FManZaW5 = manZaW5;
    if (dzien != -1) UstawDate(dzien);
}

void TMLTR::UstawNazweUz(const std::string& nazwa) { FNazwaUz = nazwa; }

void TMLTR::UstawDate(int32_t dzien) {
    FData = dzien;
    int32_t rok = 0;
    int32_t miesiac = 0;
    int32_t d = 0;
    // A negative day is not decoded, so rok stays 0; the test below therefore checks dzien again,
    // or an unknown date would count as a year up to 2006.
    if (dzien >= 0) DecodeDate(dzien, rok, miesiac, d);
    FOkno->UstawJazdaTorem(dzien >= 0 && rok <= 2006);
}

void TMLTR::UstawObiekty(TSRK* srk, TANPRozklad* mrj) {
    if (srk != nullptr) FSRK = srk;
    if (mrj != nullptr) FMRJ = mrj;
}

void TMLTR::Podlacz(TCentralkaLacza& Centralka) {
    // The pointer must be set before FInitLacza, which returns at once without it. Events that
    // arrive before the table is filled are dropped by the Poprawne test in both handlers.
    FCentralka = &Centralka;
    Centralka.OnWywolanie = [this](TCentralkaLacza*, int32_t n, bool wyw) { sCentrWywolanie(n, wyw); };
    Centralka.OnPolaczenie = [this](TCentralkaLacza*, int32_t n, bool pol) { sCentrPolaczenie(n, pol); };
    FInitLacza();
}

void TMLTR::PodlaczSLK(TCentralkaSLK& Centralka) {
    if (FCentralka != nullptr) return;
    FCentralkaSLK = &Centralka;
    FOkno->PowiazSLK(Centralka);
    Podlacz(Centralka);
}

void TMLTR::PodlaczKTE(TCentralkaKTE& Centralka) {
    if (FCentralka != nullptr) return;
    FOkno->PowiazKTE(Centralka, [&Centralka](bool Waski) { Centralka.UstawWaski(Waski); });
    Podlacz(Centralka);
}

void TMLTR::PodlaczITel(ITel& Tel) {
    if (FCentralka != nullptr) return;
    auto c = std::make_unique<TCentralkaITel>(Tel);
    TORVABaseSimModule& m = Tel.AsSimModule();
    FOkno->PowiazITel(*c, m.Forms.size(), m.GetAttrInt("minW", -1), m.GetAttrInt("optW", -1));
    // The adapter is handed over only after the window has accepted it, so an error raised there
    // leaves the model unbound. Moving the unique_ptr does not move the adapter itself, and FITel
    // has to be set before Podlacz because FInitLacza checks the line ids only when it is.
    FITel = std::move(c);
    Podlacz(*FITel);
}

void TMLTR::FInitLacza() {
    if (FCentralka == nullptr) return;
    if (FITel) {
        // The module's lines must be the ids 0 .. count - 1.
        const TOUArrayOfInteger ids = FITel->Tel().Lines().GetIDs();
        // Table indices are used directly as line ids, so gaps are not allowed: ids 0 and 2 give a
        // count of 2, and the missing id 1 raises the error.
        for (int32_t i = 0; i < static_cast<int32_t>(ids.size()); ++i) {
            if (!FITel->Tel().Lines().HasID(i))
                throw EORVAError("TMLTR.FInitLacza: Nieprawidłowe numery ID obiektów łączy");
        }
    }
    FLacza.assign(static_cast<std::size_t>(std::max(FCentralka->LiczbaLaczy(), 0)), TMLTRLacze{});
    for (std::size_t i = 0; i < FLacza.size(); ++i) {
        TMLTRLacze& l = FLacza[i];
        const std::string nazwa = FCentralka->NazwaLacza(static_cast<int32_t>(i));
        // Settings stored before binding are matched by line name. One made only by OznaczLaczeLP
        // has an empty post, so Nazwa stays empty and takes the exchange's description below.
        for (const TMLTRPrzypisanieLacza& p : FPrzypisania) {
            if (p.NazwaLacza != nazwa) continue;
            l.Nazwa = p.Post;
            l.ObslugaLP = p.ObslugaLP;
        }
        if (l.Nazwa.empty()) l.Nazwa = FCentralka->OpisLacza(static_cast<int32_t>(i));
    }
    // From here on UstawPostLacza and OznaczLaczeLP find the line in the table and write to it
    // directly.
    FPrzypisania.clear();
}

// ---- For the neighbour lines ----

void TMLTR::UstawPostLacza(const std::string& lacze, const std::string& post) {
    // Without an exchange NrLacza gives -1, so the setting goes to FPrzypisania and waits for
    // FInitLacza. An entry already there for the line is updated, which lets the post and the LP
    // mark arrive in either order and still share one entry.
    const int32_t i = NrLacza(lacze);
    if (Poprawne(i)) {
        FLacza[static_cast<std::size_t>(i)].Nazwa = post;
        return;
    }
    for (TMLTRPrzypisanieLacza& p : FPrzypisania) {
        if (p.NazwaLacza == lacze) {
            p.Post = post;
            return;
        }
    }
    FPrzypisania.push_back({lacze, post, false});
}

void TMLTR::OznaczLaczeLP(const std::string& lacze) {
    const int32_t i = NrLacza(lacze);
    if (Poprawne(i)) {
        FLacza[static_cast<std::size_t>(i)].ObslugaLP = true;
        return;
    }
    for (TMLTRPrzypisanieLacza& p : FPrzypisania) {
        if (p.NazwaLacza == lacze) {
            p.ObslugaLP = true;
            return;
        }
    }
    FPrzypisania.push_back({lacze, "", true});
}

std::string TMLTR::NazwaLacza(int32_t i) const { return FCentralka != nullptr ? FCentralka->NazwaLacza(i) : ""; }

int32_t TMLTR::NrLacza(const std::string& lacze) const {
    return FCentralka != nullptr ? FCentralka->NrLacza(lacze) : -1;
}

void TMLTR::Wywolaj(int32_t i) {
    // The line the handset is connected to is not rung; its utterances simply wait in the queue.
    if (!Poprawne(i) || Polaczona(i)) return;
    TMLTRLacze& l = FLacza[static_cast<std::size_t>(i)];
    FCentralka->Wywolaj(i, false);
    // The two reports are each made once, however often the line rings again, but they are
    // re-armed at different moments: ZwolnTempoZgl when the line is connected, ZadaniePolZgl when
    // it is disconnected.
    if (!l.ZwolnTempoZgl) {
        if (OnZwolnTempo) OnZwolnTempo(this);
        l.ZwolnTempoZgl = true;
    }
    if (OnZadaniePol && !l.ZadaniePolZgl) {
        l.ZadaniePolZgl = true;
        OnZadaniePol(this, l.Nazwa);
    }
}

TMLTRStanLacza TMLTR::StanLacza(const std::string& lacze) const {
    const int32_t i = NrLacza(lacze);
    TMLTRStanLacza s;
    if (!Poprawne(i)) return s;
    s.Polaczona = Polaczona(i);
    s.Rozmowa = s.Polaczona && FRozmowa;
    s.KolejkaPusta = FLacza[static_cast<std::size_t>(i)].Kolejka.empty();
    return s;
}

bool TMLTR::MowilWRozmowie(const std::string& kto) const { return ContainsStr(FRozmowcy, kto, true); }

void TMLTR::StatRozmow() {
    // The talk time is summed in simulated milliseconds and reported in whole seconds, so 59999
    // gives 59.
    if (OnStatRozmow) OnStatRozmow(this, FLiczbaRozmow, FCzasRozmow / 1000);
}

void TMLTR::RozpocznijRozmowe(const std::string& lacze) {
    const int32_t i = NrLacza(lacze);
    // The line must already be connected and no conversation may be running; a repeated call
    // therefore neither counts twice nor writes a second heading.
    if (!Poprawne(i) || !Polaczona(i) || FRozmowa) return;
    ++FLiczbaRozmow;
    StatRozmow();
    FRozmowa = true;
    FLiczbaSygnalow = 0;
    TFormLTR& o = *FOkno;
    o.OddzielLog(false);
    // ObetnijLogTel recognises the start of a conversation by the text "Rozmowa z:" at the
    // beginning of a line, so the two must be changed together.
    o.DodajLinieKolor(false, "", clGray, "Rozmowa z: " + FLacza[static_cast<std::size_t>(i)].Nazwa);
    o.DodajLinieKolor(false, "", 0, "");
    // Forgetting the last line lets a conversation open with the same sentence that closed the
    // previous one; DodajLinie would otherwise drop it as a repeat.
    FOstatniaLinia.clear();
    FRozmowcy.clear();
}

void TMLTR::DodajWypowiedz(const std::string& tresc) {
    if (!FRozmowa) return;
    DodajLinie(FNazwaWlasna, tresc);
    // This is the answer sPrzyciskTel looks for after OnLPNadTel: the item led to a sentence. It
    // is set even when DodajLinie left the sentence out as a repeat.
    FWypowiedzPrzyjeta = true;
}

void TMLTR::DodajLinie(const std::string& kto, const std::string& tresc) {
    // FRozmowcy collects everyone who has said something other than "Koniec."; MowilWRozmowie and
    // the introductions in Wypowiedz rely on it.
    if (tresc != "Koniec.") {
        if (!ContainsStr(FRozmowcy, kto, true)) FRozmowcy.push_back(kto);
    } else if (!ContainsStr(FRozmowcy, kto, true)) {
        // A "Koniec." of a party that has said nothing.
        return;
    }
    const std::string linia = kto + ": " + tresc;
    if (linia == FOstatniaLinia) return;
    // The dispatcher's first sentence turns item 1 from "Słucham" into "Koniec", unless UWylKoniec
    // switches this off. From then on sPrzyciskTel sends item 1 as 51.
    if (kto == FNazwaWlasna && !FKoniec && !UWylKoniec) {
        FKoniec = true;
        UstawPierwszyPrzycisk();
    }
    FOkno->DodajLinieKolor(false, "[" + Godzina() + "] " + kto + ":", 0, " " + tresc);
    FOstatniaLinia = linia;
}

void TMLTR::UstawPierwszyPrzycisk() { FOkno->UstawPodpisPrzycisku(1, FKoniec ? "Koniec" : "Słucham"); }

// The handlers called here may change the line table and its queues, so e must not refer to an
// entry inside a queue; both callers pass a copy of their own.
void TMLTR::Pokaz(const TMLTRWypowiedz& e) {
    if (OnZwolnTempo) OnZwolnTempo(this);
    DodajLinie(e.Kto, e.Tresc);
    UzupelnijPola(e.NumerOpis);
    if (!e.Powtorzenie.empty() && OnLPPowtTelDodaj) OnLPPowtTelDodaj(this, e.Powtorzenie);
    if (!e.DoPost.empty() && OnLPNadTelPost) OnLPNadTelPost(this, e.DoPost, e.Powtorzenie);
}

void TMLTR::Wypowiedz(const std::string& lacze, const std::string& kto, const std::string& tresc,
                      const std::string& numerOpis, const std::string& powtorzenie, bool wywolanie, bool jednorazowa,
                      const std::string& doPost) {
    const int32_t i = NrLacza(lacze);
    if (!Poprawne(i)) return;
    TMLTRLacze& l = FLacza[static_cast<std::size_t>(i)];
    // An introduction is dropped when its speaker has already spoken in this conversation or has
    // another introduction waiting on this line.
    if (jednorazowa) {
        if (ContainsStr(FRozmowcy, kto, true)) return;
        for (const TMLTRWypowiedz& e : l.Kolejka) {
            if (e.Jednorazowa && e.Kto == kto) return;
        }
    }
    const TMLTRWypowiedz w{kto, tresc, numerOpis, powtorzenie, wywolanie, jednorazowa, doPost};
    const bool rozmowa = Polaczona(i) && FRozmowa;
    // During a conversation an utterance is shown at once if nothing waits before it. An
    // introduction also passes a filled queue, since it has to come before its speaker's other
    // sentences. OpoznijNast sends even these through the queue.
    if (rozmowa && (l.Kolejka.empty() || jednorazowa) && !l.OpoznijNast) {
        Pokaz(w);
        // The handlers may have changed the table; the line is looked up anew.
        if (Poprawne(i)) {
            TMLTRLacze& lp = FLacza[static_cast<std::size_t>(i)];
            // Something was said ahead of the queue, so the next waiting utterance gets a fresh
            // pause of 4000 to 5999 ms instead of following immediately.
            if (!lp.Kolejka.empty()) lp.OdliczWypowiedz = 4000 + Los(2000);
        }
        return;
    }
    // Outside a conversation only a call that may ring the dispatcher is kept; anything else is
    // lost. OpoznijNast is cleared after this test, so a dropped utterance does not use up the
    // delay.
    if (!rozmowa && !wywolanie) return;
    l.OpoznijNast = false;
    // The same sentence of the same speaker waits only once, so a neighbour line may repeat its
    // call without filling the queue.
    for (const TMLTRWypowiedz& e : l.Kolejka) {
        if (e.Kto == kto && e.Tresc == tresc) return;
    }
    if (!Polaczona(i)) Wywolaj(i);
    // Wywolaj runs handlers that may change the table, so the line is looked up again before the
    // queue is extended.
    TMLTRLacze& lk = FLacza[static_cast<std::size_t>(i)];
    lk.Kolejka.push_back(w);
    // A countdown already running belongs to an earlier utterance and is left alone. Krok lets it
    // run only on the connected line during a conversation, so a call waits here until the
    // dispatcher has answered.
    if (lk.OdliczWypowiedz == 0) lk.OdliczWypowiedz = 4000 + Los(2000);
}

void TMLTR::OpoznijOdpowiedz(const std::string& lacze) {
    const int32_t i = NrLacza(lacze);
    if (Poprawne(i)) FLacza[static_cast<std::size_t>(i)].OpoznijNast = true;
}

std::string TMLTR::OpisSkr(const std::string& opis, bool skr) {
    return OnLPOpisSkr ? OnLPOpisSkr(this, opis, skr) : opis;
}

void TMLTR::DodajOpisUzywany(const std::string& opis) {
    const std::string krotki = OpisSkr(opis, true);
    const std::string dlugi = OpisSkr(opis, false);
    // Presets and earlier entries may hold either form of a description, so both the short and the
    // long one are looked for; only the short one is stored.
    const auto jest = [&](const TOUArrayOfString& Lista) {
        return ContainsStr(Lista, krotki, true) || ContainsStr(Lista, dlugi, true);
    };
    if (jest(FOkno->cbTelOpis.Pozycje) || jest(FDialog.Lista)) return;
    FDialog.Lista.push_back(krotki);
}

// ---- Handlers of the exchange ----

void TMLTR::sCentrWywolanie(int32_t n, bool wyw) {
    if (!Poprawne(n) || FRozmowa) return;
    if (OnLPWywPost) OnLPWywPost(this, NazwaLacza(n), wyw);
    // The switchboard window counts no ring signals.
    if (FCentralkaSLK == nullptr && wyw && FLiczbaSygnalow <= 2) ++FLiczbaSygnalow;
}

// Connecting resets the ring count and cancels a planned repeat call. Disconnecting logs a ring
// signal, closes a running conversation, and sorts out which waiting utterances survive as calls
// to be repeated later.
void TMLTR::sCentrPolaczenie(int32_t n, bool pol) {
    if (!Poprawne(n)) return;
    FNumerReczny = false;
    TMLTRLacze& l = FLacza[static_cast<std::size_t>(n)];
    if (pol) {
        FLacze = n;
        FPolaczony = true;
        FLiczbaSygnalow = 0;
        l.ZwolnTempoZgl = false;
        l.OdliczPonowWyw = 0;
        return;
    }
    FLacze = -1;
    FPolaczony = false;
    FGodzReczna = false;
    l.ZadaniePolZgl = false;
    // RozpocznijRozmowe sets the count to 0, so this line appears only if one or two signals came
    // since the line was connected and no conversation followed them.
    if ((FLiczbaSygnalow == 1 || FLiczbaSygnalow == 2) && l.ObslugaLP) {
        FOkno->OddzielLog(false);
        FOkno->DodajLinieKolor(false, "[" + Godzina() + "]:", 0,
                               " " + l.Nazwa + " - sygnał dzw. " + (FLiczbaSygnalow == 1 ? "nieparzysty" : "parzysty"));
    }
    FLiczbaSygnalow = 0;
    if (FRozmowa) {
        FRozmowa = false;
        FRozmowcy.clear();
        if (FKoniec) {
            FKoniec = false;
            UstawPierwszyPrzycisk();
        }
        if (OnLPPowtTelKasuj) OnLPPowtTelKasuj(this);
        // FRozmowa is already false here, so Krok adds no more time and this report carries the
        // full talk time of the conversation.
        StatRozmow();
    }
    // The handlers above may have changed the table, so the index is tested again and a new
    // reference taken.
    if (!Poprawne(n)) return;
    TMLTRLacze& lz = FLacza[static_cast<std::size_t>(n)];
    // What remains are the far end's calls not yet delivered.
    for (std::size_t k = lz.Kolejka.size(); k-- > 0;) {
        // The loop runs from the back, so erasing entry k does not move the ones still to be
        // visited. Introductions, utterances that are not calls, and repeats or replies such as
        // "słucham." make sense only within the conversation that has just ended.
        const TMLTRWypowiedz& e = lz.Kolejka[k];
        const std::string t = LowerCasePL(e.Tresc);
        if (!e.Wywolanie || e.Jednorazowa || t.find("powtarzam:") != std::string::npos ||
            t.find("słucham.") != std::string::npos || t.find("proszę.") != std::string::npos)
            lz.Kolejka.erase(lz.Kolejka.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // The far end rings again after 60 to 299 simulated seconds; Krok counts this down and calls
    // Wywolaj.
    if (!lz.Kolejka.empty()) lz.OdliczPonowWyw = 60000 + 1000 * Los(240);
}

// ---- The dispatcher's items ----

std::string TMLTR::Przytnij(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    const std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// The text is reduced to its shape: each run of digits becomes c, of spaces _, of anything else l.
// "12345" gives "-c", "12a" gives "-cl" and "manewr 5" gives "-l_c". The leading "-" keeps back()
// valid from the start and makes an empty text fail. The several bytes of a Polish letter all fall
// into the same run of l.
bool TMLTR::WzorzecPoprawny(const std::string& s, bool Tor) {
    std::string ksztalt = "-";
    for (const char c : s) {
        const char k = c >= '0' && c <= '9' ? 'c' : c == ' ' ? '_' : 'l';
        if (ksztalt.back() != k) ksztalt += k;
    }
    if (Tor) return ksztalt == "-c" || ksztalt == "-cl" || PosTextPL("lewy", s) > 0 || PosTextPL("niewł", s) > 0;
    return ksztalt == "-c" || ksztalt == "-lc" || ksztalt == "-lcl" || (ksztalt == "-l_c" && ZaczynaSie(s, "manewr"));
}

void TMLTR::sPrzyciskTel(int32_t tel) {
    const std::string lacze = NazwaLacza(FLacze);
    if (!OnLPNadTel || lacze.empty() || !FPolaczony) return;
    if (tel == 1 && FKoniec) tel = 51;
    TFormLTR& o = *FOkno;
    std::string numer = Przytnij(o.cbTelNumer.Tekst);
    // Only the first three characters are replaced, so "man 5" becomes "manewr 5" and a bare "man"
    // becomes "manewr".
    if (ZaczynaSie(numer, "man ") || SameTextPL(numer, "man")) numer = "manewr" + numer.substr(3);
    if (numer != o.cbTelNumer.Tekst) {
        o.cbTelNumer.Tekst = numer;
        o.Zmieniono();
    }
    // A bare "manewr" has the shape "-l", which WzorzecPoprawny rejects, so it is let through
    // separately. Any other badly shaped number is passed on as empty, while the field keeps what
    // was typed.
    if (!WzorzecPoprawny(numer, false) && LowerCasePL(numer) != "manewr") numer.clear();
    // Only item 19 passes on which shunting movement is meant. With it "manewr 5" loses the blank
    // at index 6 and goes out as "manewr5"; with the others it is cut to "manewr".
    if (PosTextPL("manewr", numer) > 0 && tel != 19) numer = "manewr";
    if (ZaczynaSie(numer, "manewr ")) numer.erase(6, 1);
    std::string opis = o.cbTelOpis.Tekst;
    if (opis == kBezOpisu || opis == kInne) opis.clear();
    const std::string godz = Przytnij(o.edtTelGodz.Tekst);
    const std::string powod = Przytnij(o.edtTelPowod.Tekst);
    std::string tor = Przytnij(o.edtTelTor.Tekst);
    if (!WzorzecPoprawny(tor, true)) tor.clear();
    // The flag is cleared just before the event and set by DodajWypowiedz while the handler runs.
    // If it is still false afterwards, nothing was said, and neither the number list nor
    // FNumerReczny changes.
    FWypowiedzPrzyjeta = false;
    OnLPNadTel(this, lacze, tel, numer, opis, godz, powod, tor);
    if (!FWypowiedzPrzyjeta) return;
    if (!numer.empty() && tel >= 3 && tel <= 10) FOstatnieNumery.StartStr(numer, kCzasNumeru);
    FNumerReczny = false;
}

// ---- Fields ----

bool TMLTR::NumerPocWPoscie(const std::string& numer, std::string& wynik) const {
    wynik.clear();
    if (FMRJ == nullptr || FSRK == nullptr) return false;
    const auto dzien = static_cast<int32_t>(std::floor(FSRK->Czas()));
    const int32_t n = FMRJ->ZnajdzTrase(numer, dzien, true, true, FNazwaPost, FNazwaWlasna, true);
    if (n < 0) return false;
    // The number is read at FNazwaPost, or at FNazwaWlasna when the route has no such point. An
    // empty number counts as not found.
    int32_t p = FMRJ->IndeksPunktu(n, FNazwaPost);
    if (p < 0) p = FMRJ->IndeksPunktu(n, FNazwaWlasna);
    if (p < 0) return false;
    wynik = FMRJ->AtrPunktu(n, p, "numer", false);
    return !wynik.empty();
}

void TMLTR::UzupelnijPola(const std::string& numerOpis) {
    TFormLTR& o = *FOkno;
    if (numerOpis.empty()) return;
    // A number entered by hand is kept while the field has the focus or holds any text; once it is
    // empty and left, it may be filled again.
    if (FNumerReczny && (o.cbTelNumer.Fokus || !o.cbTelNumer.Tekst.empty())) return;
    if (o.cbTelOpis.Fokus) return;
    std::string numer;
    std::string opis;
    SplitInTwo(numerOpis, "@", numer, opis);
    if (numer.empty()) return;
    o.cbTelNumer.Tekst = numer;
    FOstatnieNumery.StartStr(numer, kCzasNumeru);
    if (opis.empty()) {
        o.cbTelOpis.Wybierz(0);
    } else {
        // Both sides are compared in their short form, so a description sent in full still selects
        // a preset that is abbreviated, and the other way round.
        const std::string krotki = OpisSkr(opis, true);
        int32_t znaleziony = -1;
        for (std::size_t i = 0; i < o.cbTelOpis.Pozycje.size() && znaleziony < 0; ++i) {
            if (SameTextPL(OpisSkr(o.cbTelOpis.Pozycje[i], true), krotki)) znaleziony = static_cast<int32_t>(i);
        }
        if (znaleziony >= 0) {
            o.cbTelOpis.Wybierz(znaleziony);
        } else {
            WpiszOpis(krotki);
        }
    }
    o.Zmieniono();
}

// The description beyond the presets: after "inne...", or in place of the
// one there.
void TMLTR::WpiszOpis(const std::string& Krotki) {
    TPoleKombi& p = FOkno->cbTelOpis;
    // While "inne..." is last, no free description has been added yet and this one goes after it.
    // Next time the last item is that description and is replaced, so the list grows by one entry
    // at most.
    if (!p.Pozycje.empty() && p.Pozycje.back() == kInne) {
        p.Pozycje.push_back(Krotki);
    } else if (!p.Pozycje.empty()) {
        p.Pozycje.back() = Krotki;
    } else {
        p.Pozycje.push_back(Krotki);
    }
    p.Wybierz(static_cast<int32_t>(p.Pozycje.size()) - 1);
}

void TMLTR::WyborOpisu() {
    TFormLTR& o = *FOkno;
    if (o.cbTelOpis.Tekst != kInne) return;
    FOpisOK = false;
    // OK is cleared first, so without a dialog function, or when the dialog is left without "OK",
    // the choice counts as cancelled and item 0 is selected.
    FDialog.OK = false;
    if (LTRDialogOpisu()) LTRDialogOpisu()(FDialog);
    FOpisOK = FDialog.OK;
    const std::string d = Przytnij(FDialog.Edycja);
    FDialog.Edycja.clear();
    // The text "inne..." itself is refused: as the last item it would make WpiszOpis believe that
    // no free description was there.
    if (FOpisOK && !d.empty() && d != kInne) {
        DodajOpisUzywany(d);
        WpiszOpis(OpisSkr(d, true));
    } else {
        o.cbTelOpis.Wybierz(0);
    }
    o.Zmieniono();
}

namespace {

// Sorted as a sorted text list keeps its items: ignoring case, without
// repeats.
void Posortuj(TOUArrayOfString& L) {
    // std::unique removes only neighbours, so sorting has to come first. The stable sort keeps
    // equal texts in the order they were added, and the first spelling survives.
    std::stable_sort(L.begin(), L.end(),
                     [](const std::string& a, const std::string& b) { return LowerCasePL(a) < LowerCasePL(b); });
    L.erase(std::unique(L.begin(), L.end(), [](const std::string& a, const std::string& b) { return SameTextPL(a, b); }),
            L.end());
}

void ZastapPozycje(TPoleKombi& P, TOUArrayOfString L) {
    // An unchanged list is left alone, and so is a field the dispatcher is in. Otherwise the typed
    // text stays and only the index is found anew; it is -1 when the text is not in the new list.
    if (L == P.Pozycje || P.Fokus) return;
    P.Pozycje = std::move(L);
    P.Indeks = -1;
    for (std::size_t i = 0; i < P.Pozycje.size(); ++i) {
        if (P.Pozycje[i] == P.Tekst) P.Indeks = static_cast<int32_t>(i);
    }
}

}  // namespace

void TMLTR::OdswiezNumeryTel() {
    TOUArrayOfString L;
    if (FSRK != nullptr) {
        for (int32_t n = 0; n < FSRK->LiczbaPoc(); ++n) {
            if (!FSRK->PocAktywny(n)) continue;
            const std::string numer = FSRK->NazwaPoc(n);
            if (PosTextPL("man", numer) > 0) continue;
            L.push_back(numer);
            // An active train is listed anyway, so its remembered entry is cancelled; once the
            // train is no longer active, its number leaves the list instead of staying for the
            // rest of the 30 minutes.
            FOstatnieNumery.CancelStr(numer);
            std::string wPoscie;
            if (NumerPocWPoscie(numer, wPoscie) && !ContainsStr(L, wPoscie, true)) {
                L.push_back(wPoscie);
                FOstatnieNumery.CancelStr(wPoscie);
            }
        }
    }
    for (const std::string& s : FOstatnieNumery.GetItemStrs()) L.push_back(s);
    Posortuj(L);
    ZastapPozycje(FOkno->cbTelNumer, std::move(L));
}

void TMLTR::OdswiezNumeryRT() {
    TOUArrayOfString L;
    if (FSRK != nullptr) {
        for (int32_t n = 0; n < FSRK->LiczbaPoc(); ++n) {
            // Only vehicles with their own drive are offered for the radio, and shunting numbers
            // are not filtered out here as they are in the telephone list.
            if (FSRK->PocAktywny(n) && !FSRK->PocBezNapedu(n)) L.push_back(FSRK->NazwaPoc(n));
        }
    }
    Posortuj(L);
    ZastapPozycje(FOkno->cbRTNumer, std::move(L));
}

// ---- Step ----

void TMLTR::Krok(int32_t dt, int32_t dtr, double czas) {
    FCzas = czas;
    TFormLTR& o = *FOkno;
    // Midnight has passed when the time before this step lies in an earlier day. With dt 1000 and
    // czas 3.000005 the earlier time is about 2.999993, so 2 < 3 and both logs get the date line.
    if (std::floor(czas - dt / 86400000.0) < std::floor(czas)) {
        std::string tekst = "Północ";
        if (FData != -1) tekst += " " + FormatDatePL("dd.mm.rrrr", FData + FCzas);
        const auto dzien = static_cast<int32_t>(std::floor(FCzas));
        // The remainder of a negative day is negative in C++, so 7 is added and the remainder
        // taken again: day -1 gives 6, the last day of the week.
        tekst += " (" + LowerCasePL(DayName(((dzien % 7) + 7) % 7, false, false, true)) + ")";
        for (const bool radio : {false, true}) {
            o.OddzielLog(radio);
            o.DodajLinieKolor(radio, "", clGray, tekst);
            o.DodajLinieKolor(radio, "", 0, "");
        }
    }
    // Wywolaj and Pokaz run handlers that may replace the line table, so the loop works with
    // indices and checks the size again after each of them.
    for (std::size_t i = 0; i < FLacza.size(); ++i) {
        const auto n = static_cast<int32_t>(i);
        if (CountdownTick(FLacza[i].OdliczPonowWyw, dt, 0) && !FLacza[i].Kolejka.empty()) Wywolaj(n);
        if (i >= FLacza.size()) break;
        TMLTRLacze& l = FLacza[i];
        // The order of the tests matters: the countdown runs only once the others hold, so the
        // pause does not elapse on an unconnected line or before the conversation begins.
        if (n == FLacze && FRozmowa && !l.Kolejka.empty() && CountdownTick(l.OdliczWypowiedz, dt, 0)) {
            // A copy is shown, and the original stays at the front until afterwards. An answer
            // that a handler adds through Wypowiedz meanwhile finds the queue filled and lines up
            // behind it, unless it is an introduction.
            const TMLTRWypowiedz e = l.Kolejka.front();
            const bool wiecej = l.Kolejka.size() > 1;
            Pokaz(e);
            if (i >= FLacza.size()) break;
            TMLTRLacze& lp = FLacza[i];
            // The next pause grows with the length of the sentence just said: 40 bytes give 4000
            // to 4999 ms.
            if (wiecej) lp.OdliczWypowiedz = 100 * static_cast<int32_t>(e.Tresc.size()) + Los(1000);
            // Unless a handler emptied the queue meanwhile.
            if (!lp.Kolejka.empty() && lp.Kolejka.front().Kto == e.Kto && lp.Kolejka.front().Tresc == e.Tresc)
                lp.Kolejka.erase(lp.Kolejka.begin());
        }
    }
    if (FRozmowa) FCzasRozmow += dt;
    if (UUzupGodz && !FGodzReczna && !o.edtTelGodz.Fokus) {
        int32_t godzina = 0;
        int32_t minuta = 0;
        int32_t sekunda = 0;
        int32_t ms = 0;
        DecodeTime(FCzas, godzina, minuta, sekunda, ms);
        const int32_t m = godzina * 60 + minuta;
        // The field is written only when the minute changes; 14:35 is minute 875. The initial -1
        // matches no minute, so the first step fills it too.
        if (m != FOstatniaMinuta) {
            FOstatniaMinuta = m;
            o.UstawGodz(Godzina());
            // Cleared after the fill, so that a change reported through TelGodzZmiana meanwhile is
            // not taken for an entry by hand.
            FGodzReczna = false;
            o.Zmieniono();
        }
    }
    CountdownDec(FOdliczNumer, dt);
    CountdownDec(FOdliczRTNumer, dt);
    // The lists are refreshed once per real second, so a faster simulation does not rebuild them
    // more often; a list whose number field was used recently is skipped.
    if (CountdownTick(FOdliczOdswiez, dtr, 0)) {
        FOdliczOdswiez = 1000;
        if (FOdliczNumer == 0) OdswiezNumeryTel();
        if (FOdliczRTNumer == 0) OdswiezNumeryRT();
        o.Zmieniono();
    }
    FOstatnieNumery.Tick(dt);
    for (TOUTimeoutItemList* l : {&FRTOstatniePoc, &FRTRozkazO, &FRTRozkazS, &FRTRozkazN}) l->Tick(dt);
    if (CountdownTick(FOdliczRTSeparator, dt, 0)) o.OddzielLog(true);
    KrokRadia(dt);
}

// ---- Logs ----

void TMLTR::ObetnijLogTel(int32_t n) {
    TFormLTR& o = *FOkno;
    if (n <= 0) {
        o.UstawLog(false, {});
        // The last line is no longer in the log, so the same sentence must be able to appear
        // again.
        FOstatniaLinia.clear();
        return;
    }
    const TLogRozmow& log = o.Log(false);
    int32_t znalezione = 0;
    // Headings are counted from the end: with five conversations and n = 2 the log is cut at the
    // fourth heading. With fewer than n headings the loop runs out and the log stays as it is.
    for (std::size_t k = log.size(); k-- > 0;) {
        if (log[k].Calosc().rfind("Rozmowa z:", 0) != 0) continue;
        if (++znalezione < n) continue;
        // The kept part is copied into a new log before UstawLog is entered, because log refers to
        // the very log that is being replaced.
        o.UstawLog(false, TLogRozmow(log.begin() + static_cast<std::ptrdiff_t>(k), log.end()));
        return;
    }
}
