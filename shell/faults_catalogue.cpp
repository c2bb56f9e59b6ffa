// The fault catalogue of the session: the fault list's categories, fault
// kinds, assignments and random rates, the repair crew, and the post's
// objects entered into the list (or announced to the server in the network
// mode), with the switchboard lines of the network registration.

#include <algorithm>

#include "core/utils.h"
#include "shell/komunikat.h"
#include "shell/main_window.h"

namespace {

// Message kinds of the registration.
enum : uint8_t {
    // These numbers go out as the kind of the message, so the receiving side has to use the same
    // ones.
    kRejObiekt = 60,
    kRejLiniaSLK = 80,
};

// One fault kind of the catalogue: its slot, the category's slot, the text,
// the code and the four flags of the fault list (an event, a remedy, never
// drawn at random, left alone by "Usuń wszystkie").
struct TRodzajKatalogu {
    // Index into both FTypyUst and FKodyUst. A slot used in two rows would lose the number and
    // code of the earlier one.
    int32_t Slot;
    // Slot of a category that must already be entered when the row is processed, since its number
    // is read from FTypyUst at that moment.
    int32_t SlotKat;
    const char* Tekst;
    // Lamp code by which the field model finds the lamp; empty for the kinds that are not lamp
    // faults.
    const char* Kod;
    bool Chwilowa;
    bool Naprawcza;
    bool NieLosowa;
    bool NieUsuwana;
};

// The last row is an action and not a fault: sLUstUsterka passes it to the repair crew instead of
// the points.
constexpr TRodzajKatalogu kRodzajeZwrotnic[] = {
    {suBrakKontrPlus, suKatZwrotnice, "stały brak kontroli położenia \"+\"", "", false, false, false, false},
    {suBrakKontrMinus, suKatZwrotnice, "stały brak kontroli położenia \"-\"", "", false, false, false, false},
    {suBrakPracyNapedu, suKatZwrotnice, "brak pracy napędu", "", false, false, false, false},
    {suZablokowanieIglic, suKatZwrotnice, "zablokowanie iglic przez ciało obce", "", false, false, false, false},
    {suUszkMech, suKatZwrotnice, "uszkodzenie mechaniczne - brak możliwości przestawienia", "", false, false, false,
     false},
    {suRozprucie, suKatZwrotnice, "Sygnalizacja rozprucia", "", true, false, false, false},
    {suPowiadomORozpruciu, suKatZwrotnice, "Powiadom upoważnionych pracowników o rozpruciu", "", true, true, false,
     true},
};

// Slots are given as plain numbers here. UstawUsterke and RejestrujObiekty walk from
// suLampaPierwsza to suLampaOstatnia and read the codes stored from these rows, so a lamp outside
// that range would not be found. RejestrujObiekty also names 24 and 25 directly for TOP lights.
constexpr TRodzajKatalogu kRodzajeSygnalizatorow[] = {
    {21, suKatSygnalizatory, "przepalenie żarówki komory zielonej", "z", false, false, false, false},
    {22, suKatSygnalizatory, "przepalenie żarówki komory pomarańczowej (górnej)", "p1", false, false, false, false},
    {23, suKatSygnalizatory, "przepalenie żarówki komory czerwonej", "c", false, false, false, false},
    {24, suKatSygnalizatory, "przepalenie żarówki komory pomarańczowej (dolnej)", "p2", false, false, false, false},
    {25, suKatSygnalizatory, "przepalenie żarówki komory białej", "b", false, false, false, false},
    {26, suKatSygnalizatory, "przepalenie żarówki komory niebieskiej", "n", false, false, false, false},
    {27, suKatSygnalizatory, "przepalenie żarówki pasa zielonego", "pz", false, false, false, false},
    {28, suKatSygnalizatory, "przepalenie żarówki pasa pomarańczowego", "pp", false, false, false, false},
    {29, suKatSygnalizatory, "przepalenie żarówki komory wskaźnika W24", "w", false, false, false, false},
};

// Simulated occupancy is a tool for the user: it is flagged as not random, has no row in
// kCzestosci and survives a general clearing.
constexpr TRodzajKatalogu kRodzajeObwodow[] = {
    {suWykazZaj, suKatObwody, "wykazywanie zajętości", "", false, false, false, false},
    {suMiganie, suKatObwody, "miganie odcinka", "", false, false, false, false},
    {suSymZaj, suKatObwody, "symulacja zajętości", "", false, false, true, true},
};

constexpr TRodzajKatalogu kRodzajeBlokad[] = {
    {suKabel, suKatBlokady, "przerwanie kabla między posterunkami", "", false, false, false, false},
};

constexpr TRodzajKatalogu kRodzajePrzejazdow[] = {
    {suBrakKontrOtwRg, suKatPrzejazdy, "brak kontroli otwarcia napędu rogatkowego", "", false, false, false, false},
    {suBrakKontrZamkRg, suKatPrzejazdy, "brak kontroli zamknięcia napędu rogatkowego", "", false, false, false,
     false},
    {suPrzepalenieSygnDr, suKatPrzejazdy, "przepalenie żarówki sygnalizatora drogowego", "", false, false, false,
     false},
    {suUsterkaSSP, suKatPrzejazdy, "usterka systemu ssp", "", false, false, false, false},
};

// Both kinds are momentary events of the whole desk, so they have no rates in kCzestosci and no
// lasting state to clear.
constexpr TRodzajKatalogu kRodzajeOgolne[] = {
    {suPrzepalLosowo, suKatOgolne, "Przepalenie losowej żarówki pulpitu", "", true, false, false, false},
    {suWymianaZarowek, suKatOgolne, "Wymiana przepalonych żarówek pulpitu", "", true, true, false, false},
};

// The random rates of a kind for every object of its category: starts and
// ends per simulated hour, and the chances of a start and an end per draw.
struct TCzestoscKatalogu {
    int32_t Slot;
    int32_t SlotKat;
    // A rate of 1.0 / 2500 means one start in 2500 simulated hours on average for one object; with
    // 100 such objects, about one in 25 hours.
    double CzestStart;
    double CzestKoniec;
    double PrawdStart;
    double PrawdKoniec;
};

// Two rows differ from the rest. A run-through has no hourly rate but a chance of 1 in 500000 per
// draw, and sSRKPrzejZw asks for a draw when points move. The crossing system is the one kind with
// an end rate, 1.0 / 10, so it recovers by itself after about ten hours; the others have no random
// end.
constexpr TCzestoscKatalogu kCzestosci[] = {
    {suBrakKontrPlus, suKatZwrotnice, 1.0 / 2500, 0, 0, 0},
    {suBrakKontrMinus, suKatZwrotnice, 1.0 / 2500, 0, 0, 0},
    {suBrakPracyNapedu, suKatZwrotnice, 1.0 / 3500, 0, 0, 0},
    {suZablokowanieIglic, suKatZwrotnice, 1.0 / 3500, 0, 0, 0},
    {suUszkMech, suKatZwrotnice, 1.0 / 8000, 0, 0, 0},
    {suRozprucie, suKatZwrotnice, 0, 0, 1.0 / 500000, 0},
    {21, suKatSygnalizatory, 1.0 / 7500, 0, 0, 0},
    {22, suKatSygnalizatory, 1.0 / 7500, 0, 0, 0},
    {23, suKatSygnalizatory, 1.0 / 7500, 0, 0, 0},
    {24, suKatSygnalizatory, 1.0 / 7500, 0, 0, 0},
    {25, suKatSygnalizatory, 1.0 / 7500, 0, 0, 0},
    {26, suKatSygnalizatory, 1.0 / 7500, 0, 0, 0},
    {27, suKatSygnalizatory, 1.0 / 7500, 0, 0, 0},
    {28, suKatSygnalizatory, 1.0 / 7500, 0, 0, 0},
    {29, suKatSygnalizatory, 1.0 / 7500, 0, 0, 0},
    {suWykazZaj, suKatObwody, 1.0 / 1800, 0, 0, 0},
    {suMiganie, suKatObwody, 1.0 / 2500, 0, 0, 0},
    {suKabel, suKatBlokady, 1.0 / 750, 0, 0, 0},
    {suBrakKontrOtwRg, suKatPrzejazdy, 1.0 / 2500, 0, 0, 0},
    {suBrakKontrZamkRg, suKatPrzejazdy, 1.0 / 2500, 0, 0, 0},
    {suPrzepalenieSygnDr, suKatPrzejazdy, 1.0 / 2500, 0, 0, 0},
    {suUsterkaSSP, suKatPrzejazdy, 1.0 / 120, 1.0 / 10, 0, 0},
};

// A second name that names a plain running signal (not a repeater, a
// distant signal or a number).
bool SygnalZPrzebiegiem(const std::string& Nazwa2) {
    // An empty name must be turned away first, because the next test reads its first character.
    if (Nazwa2.empty() || (Nazwa2[0] >= '0' && Nazwa2[0] <= '9')) return false;
    // The test looks at the start of the name, so "ISp" and its longer forms need entries of their
    // own: "Sp" does not match them. "Sp1" is refused, "A" passes.
    for (const char* p : {"To", "Sp", "ISp", "IISp", "IIISp"})
        if (StartsWith(Nazwa2, p)) return false;
    return true;
}

std::string UkosnikiZamiastPodkreslen(std::string Tekst) {
    // Works on the copy taken by value, so the caller's text keeps its underscores: "A_km_1" comes
    // back as "A/km/1".
    std::replace(Tekst.begin(), Tekst.end(), '_', '/');
    return Tekst;
}

// The "_it" rule over one interlocking model's line blocks; true when the
// name was changed.
template <class TModel>
bool NazwaOdcinkaBlokady(const TModel& m, std::string& Nazwa) {
    // Replaces a line block section's prefix by the block's name and "_pit", keeping what follows.
    // With block "X" on track "1" and post "Ab", the names "1_it3", "Ab_X_it3" and "X_it3" all
    // become "X_pit3". The first block that matches ends the search, so block order decides when
    // two share a track name.
    const std::string post = m.FWlasc("post");
    for (int32_t i = 0; i < m.FLiczbaBLin(); ++i) {
        const std::string blok = m.FNazwaBLin(i);
        const std::string tor = m.FWlascBLin(i, "tor");
        std::string czescPostu = m.FWlascBLin(i, "post");
        // A block without a post of its own belongs to the model's post. The underscore is added
        // just when there is a post, or the prefix would begin with a stray "_".
        if (czescPostu.empty()) czescPostu = post;
        if (!czescPostu.empty()) czescPostu += "_";
        for (const std::string& poczatek : {tor.empty() ? std::string() : tor + "_it", czescPostu + blok + "_it",
                                            blok + "_it"}) {
            // A block without a track name yields an empty prefix, which every name starts with;
            // without this test any section would be renamed.
            if (poczatek.empty() || !StartsWith(Nazwa, poczatek)) continue;
            Nazwa = blok + "_pit" + Nazwa.substr(poczatek.size());
            return true;
        }
    }
    return false;
}

}  // namespace

// Compares a number from the list with the one stored in a slot. An index out of range or a
// negative stored number gives false, so a Wartosc of -1, used for "no sub-kind", cannot match a
// slot that has no number.
bool TOknoGlowne::SlotUst(int32_t Slot, int32_t Wartosc) const {
    if (Slot < 0 || Slot >= static_cast<int32_t>(FTypyUst.size())) return false;
    const int32_t v = FTypyUst[static_cast<std::size_t>(Slot)];
    return v >= 0 && v == Wartosc;
}

// Builds the list, then the categories with their kinds, the assignments and the rates, and last
// the crew that works on the list. The numbers it puts in FTypyUst and FKodyUst are what
// UstawUsterke and the registration rely on, so it has to run before RejestrujObiekty.
void TOknoGlowne::UtworzKatalogUsterek() {
    FLUst = std::make_unique<TLUst>();
    FLUst->WersjaP = true;
    FLUst->OnUsterka = [this](TLUst*, int32_t nt, int32_t nobj, int32_t nust, bool u, bool Auto,
                              bool& ustawionoUst) { sLUstUsterka(nt, nobj, nust, u, Auto, ustawionoUst); };
    FWidok.PodlaczLUst(*FLUst);
    TLUst& l = *FLUst;
    // Stores the number the list gives to the category. The rows entered by rodzaje read it, so
    // this call must precede theirs.
    const auto kategoria = [&](int32_t Slot, const char* Nazwa, bool BezListy) {
        FTypyUst[Slot] = l.DodajTypObj(Nazwa, BezListy);
    };
    const auto rodzaje = [&](const auto& Tabela) {
        for (const TRodzajKatalogu& r : Tabela) {
            FTypyUst[r.Slot] = l.DodajTypUst(FTypyUst[r.SlotKat], r.Tekst, r.Chwilowa, r.Naprawcza, r.NieLosowa,
                                              r.NieUsuwana);
            FKodyUst[r.Slot] = r.Kod;
        }
    };
    // The list knows its own numbers and not the slots, so assignments are translated here, after
    // their kinds have been entered.
    const auto numery = [&](std::initializer_list<int32_t> Sloty) {
        TOUArrayOfInteger u;
        for (const int32_t s : Sloty) u.push_back(FTypyUst[s]);
        return u;
    };

    // Points and derailers, whose objects the list counts as feminine
    // ("sprawna"); a derailer has no blades to block and no run-through to
    // report.
    kategoria(suKatZwrotnice, "Zwrotnice, wykolejnice", false);
    l.UstawPoleObiektow(FTypyUst[suKatZwrotnice], -1, -1, 1);
    rodzaje(kRodzajeZwrotnic);
    // Sub-kind numbers are chosen here and start from 0 again in the crossing category: 0 is
    // points there and a barrier drive here below. A sub-kind therefore means something just
    // together with its category, which is why UstawUsterke tests the category first.
    FTypyUst[suPodZwrotnice] = 0;
    FTypyUst[suPodWykolejnice] = 1;
    const std::initializer_list<int32_t> wykolejnice = {suBrakKontrPlus, suBrakKontrMinus, suBrakPracyNapedu,
                                                        suUszkMech, suRozprucie};
    // The last argument -1 assigns the kinds to the whole sub-kind; RejestrujObiekt passes an
    // object number there to assign them to a single object.
    l.PrzypiszUsterki(FTypyUst[suKatZwrotnice], FTypyUst[suPodWykolejnice], numery(wykolejnice), -1);
    l.PrzypiszUsterki(FTypyUst[suKatZwrotnice], FTypyUst[suPodZwrotnice],
                      numery({suBrakKontrPlus, suBrakKontrMinus, suBrakPracyNapedu, suUszkMech, suRozprucie,
                              suZablokowanieIglic, suPowiadomORozpruciu}),
                      -1);

    // Signals get no assignment here because their lamps differ from one to the next. Like track
    // sections and line blocks, they receive their kinds object by object during registration.
    kategoria(suKatSygnalizatory, "Sygnalizatory przytorowe", false);
    rodzaje(kRodzajeSygnalizatorow);

    kategoria(suKatObwody, "Obwody torowe", false);
    rodzaje(kRodzajeObwodow);

    kategoria(suKatBlokady, "Blokady liniowe", false);
    l.UstawPoleObiektow(FTypyUst[suKatBlokady], -1, -1, 1);
    rodzaje(kRodzajeBlokad);

    kategoria(suKatPrzejazdy, "Urządzenia przejazdowe", false);
    rodzaje(kRodzajePrzejazdow);
    FTypyUst[suPodNapedyRg] = 0;
    FTypyUst[suPodSygnDr] = 1;
    FTypyUst[suPodSSP] = 2;
    const int32_t przejazdy = FTypyUst[suKatPrzejazdy];
    l.PrzypiszUsterki(przejazdy, FTypyUst[suPodNapedyRg], numery({suBrakKontrOtwRg, suBrakKontrZamkRg}), -1);
    l.PrzypiszUsterki(przejazdy, FTypyUst[suPodSygnDr], numery({suPrzepalenieSygnDr}), -1);
    l.PrzypiszUsterki(przejazdy, FTypyUst[suPodSSP], numery({suUsterkaSSP}), -1);

    // Runs after every kind of the table has been entered, since both numbers are read from the
    // slots. The two -1 arguments apply the rates without naming a sub-kind or an object.
    for (const TCzestoscKatalogu& c : kCzestosci) {
        l.UstawParamUst(FTypyUst[c.SlotKat], FTypyUst[c.Slot], -1, -1, c.CzestStart, c.CzestKoniec, c.PrawdStart,
                        c.PrawdKoniec);
    }

    // The desk as a whole: no object list, its kinds act on the desk.
    kategoria(suKatOgolne, "Stany i zdarzenia ogólne", true);
    rodzaje(kRodzajeOgolne);

    FUsuwUst = std::make_unique<TUsuwUst>();
    // The crew receives a plain pointer to the list, so the list must not be replaced while this
    // crew is still in use.
    FUsuwUst->Polacz(FLUst.get(), PulpitPrzekaznikowy(), FPKatA.get());
    FUsuwUst->OnUstawUst = [this](TUsuwUst*, int32_t nt, int32_t no, int32_t nu, bool u) {
        sUsuwUstUstawUst(nt, no, nu, u);
    };
    FUsuwUst->OnZwolnTempo = [this](TUsuwUst*) { sUsuwUstZwolnTempo(); };
    if (FPUstaw) {
        // With TrybPlikuStartowego the factor is 0 whatever the settings say; otherwise the user's
        // value is taken.
        WspUsterek = TrybPlikuStartowego ? 0.0f : FPUstaw->Usterki;
        FLUst->UstawCzestosc(WspUsterek);
        FUsuwUst->UsuwBezzwl = FPUstaw->BezZwUU;
    }
    PodlaczSluchaczyRejestratora();
}

// Makes the name used in network mode. With post "Ab", a plain "it5" becomes "Ab_it5", while a
// section of block "X" may turn into "X_pit3" and then gets no post in front. An empty NazwaSieci
// is replaced by the description.
std::string TOknoGlowne::NazwaSieciowaObiektu(int32_t Kategoria, const std::string& NazwaSieci,
                                              const std::string& Opis) const {
    std::string nazwa = NazwaSieci;
    std::string post;
    bool zmieniona = false;
    // Looks for "_it" and not "it": a section named just "it5" belongs to no line block and skips
    // the search through the blocks.
    const bool odcinek = SlotUst(suKatObwody, Kategoria) && nazwa.find("_it") != std::string::npos;
    if (FMNET) {
        post = FMNET->GetMZT().FWlasc("post");
        if (odcinek) zmieniona = NazwaOdcinkaBlokady(FMNET->GetMZT(), nazwa);
    } else if (const TMZG* m = MZGPulpitu()) {
        post = m->FWlasc("post");
        if (odcinek) zmieniona = NazwaOdcinkaBlokady(*m, nazwa);
    }
    if (!zmieniona) {
        if (nazwa.empty()) nazwa = Opis;
        if (!post.empty()) nazwa = post + "_" + nazwa;
    }
    return nazwa;
}

// The single way in for every object. In network mode the object is sent as a message and the
// local list is left alone; otherwise it is added to the list. Indeks comes back as Elem in
// UstawUsterke, so it must be the object's index in its own model.
void TOknoGlowne::RejestrujObiekt(int32_t SlotKat, int32_t SlotPod, const std::vector<int32_t>& SlotyUst,
                                  const std::string& Odcinek, const std::string& NazwaSieci, const std::string& Opis,
                                  int32_t Indeks) {
    const int32_t kat = FTypyUst[static_cast<std::size_t>(SlotKat)];
    const int32_t pod = SlotPod >= 0 ? FTypyUst[static_cast<std::size_t>(SlotPod)] : -1;
    TOUArrayOfInteger usterki;
    for (const int32_t s : SlotyUst) {
        // Kinds whose slot holds a negative number are dropped, so a caller may name a kind the
        // catalogue does not contain.
        if (FTypyUst[static_cast<std::size_t>(s)] >= 0) usterki.push_back(FTypyUst[static_cast<std::size_t>(s)]);
    }
    if (TrybSieciowy) {
        std::string lista;
        // Joins the numbers with commas, such as "3,5"; an object that brings no kinds of its own
        // sends an empty text.
        for (const int32_t u : usterki) lista.append(lista.empty() ? "" : ",").append(std::to_string(u));
        WyslijKomunikat(TKomunikat(kRejObiekt)
                            .Liczba(kat)
                            .Liczba(pod)
                            .Liczba(Indeks)
                            .Tekst(UkosnikiZamiastPodkreslen(Opis))
                            .Tekst(NazwaSieciowaObiektu(kat, NazwaSieci, Opis))
                            .Tekst(Odcinek)
                            .Tekst(lista)
                            .Dane());
        return;
    }
    if (!FLUst) return;
    std::string opis = Opis;
    // Road signals and crossing systems named after their kilometre are
    // shown by the part after the post's prefix.
    if ((SlotPod == suPodSygnDr || SlotPod == suPodSSP) && opis.find("_km") != std::string::npos)
        opis = opis.substr(opis.find('_') + 1);
    const int32_t o = FLUst->DodajObiekt(kat, UkosnikiZamiastPodkreslen(opis), Indeks, pod);
    // An empty list leaves the object with the assignment made for its sub-kind in the catalogue.
    // A negative object number means it was not added.
    if (o >= 0 && !usterki.empty()) FLUst->PrzypiszUsterki(kat, pod, usterki, o);
}

void TOknoGlowne::RejestrujObiekty() {
    if (!FSRK) return;
    TSRK& m = *FSRK;
    // Power-operated points and derailers (a pair by its first member); the
    // catalogue's assignments give their kinds.
    for (int32_t n = 0; n < m.LiczbaZwr(); ++n) {
        // Drive kind 2 is the power-operated one; other drives are skipped along with the second
        // of a pair.
        if (m.ZwrDrugiZPary(n) || m.RodzajNapeduZwr(n) != 2) continue;
        RejestrujObiekt(suKatZwrotnice, suPodZwrotnice, {}, m.NazwaIt(m.NrItZwr(n)), m.NazwaZwr(n), m.Nazwa2Zwr(n), n);
    }
    for (int32_t n = 0; n < m.LiczbaWk(); ++n) {
        if (m.WkDrugiZPary(n) || m.RodzajNapeduWk(n) != 2) continue;
        RejestrujObiekt(suKatZwrotnice, suPodWykolejnice, {}, m.NazwaIt(m.NrItWk(n)), m.NazwaWk(n), m.Nazwa2Wk(n), n);
    }
    // Track sections, but shunting areas and the tracks of neighbouring
    // stations; an axle counter does not flicker.
    for (int32_t n = 0; n < m.LiczbaIt(); ++n) {
        // The post's list is optional; without it just the "pm" sections are left out.
        if (StartsWith(m.NazwaIt(n), "pm") || (FLPost && FLPost->ElementUzytyTor(n))) continue;
        std::vector<int32_t> sloty = {suWykazZaj};
        if (!m.ItLicznikOsi(n)) sloty.push_back(suMiganie);
        sloty.push_back(suSymZaj);
        RejestrujObiekt(suKatObwody, -1, sloty, "", m.NazwaIt(n), m.Nazwa2It(n), n);
    }
    // Light signals with the faults of the lamps they have; the two halves
    // of a TOP light by their two lamp pairs.
    for (int32_t n = 0; n < m.LiczbaSygnSw(); ++n) {
        if (m.SygnSwUkryty(n) || (FLPost && FLPost->ElementUzyty(n))) continue;
        if (SygnalTOP(m.TypSygnSw(n))) {
            // Slot 25 has the code "b" and burns lamps 0 and 1. Slot 24 has "p2" and stands for
            // the upper half, because UstawUsterke sends any other code to lamps 2 and 3.
            RejestrujObiekt(suKatSygnalizatory, -1, {24, 25}, "", m.NazwaSygnSw(n), "TOP " + m.Nazwa2SygnSw(n), n);
            continue;
        }
        std::vector<int32_t> sloty;
        for (int32_t s = suLampaPierwsza; s <= suLampaOstatnia; ++s) {
            // Asks the model for each catalogue code; a negative number means the signal lacks
            // that lamp and is not offered its fault. The codes come from FKodyUst, so the
            // catalogue must be filled by now.
            if (m.NrLampySygnSw(n, FKodyUst[static_cast<std::size_t>(s)]) >= 0) sloty.push_back(s);
        }
        if (SygnalZPrzebiegiem(m.Nazwa2SygnSw(n))) sloty.push_back(suBzp);
        RejestrujObiekt(suKatSygnalizatory, -1, sloty, "", m.NazwaSygnSw(n), m.Nazwa2SygnSw(n), n);
    }
    if (FLBL) {
        for (int32_t nb = 0; nb < FLBL->BlokLiczba(); ++nb)
            RejestrujObiekt(suKatBlokady, -1, {suKabel}, "", "", FLBL->BlokNazwa(nb), nb);
    }
    // Crossing devices, but those of crossings the post marks "oust".
    const auto pominiety = [this](const std::string& Nazwa) {
        // An empty entry is passed over because it would be found in every name and exclude all
        // crossing devices.
        for (const std::string& p : FPrzejazdyOust)
            if (!p.empty() && Nazwa.find(p) != std::string::npos) return true;
        return false;
    };
    for (int32_t n = 0; n < m.LiczbaRg(); ++n) {
        if (!pominiety(m.NazwaRg(n))) RejestrujObiekt(suKatPrzejazdy, suPodNapedyRg, {}, "", "", m.NazwaRg(n), n);
    }
    for (int32_t n = 0; n < m.LiczbaSygnDr(); ++n) {
        if (!pominiety(m.NazwaSygnDr(n)))
            RejestrujObiekt(suKatPrzejazdy, suPodSygnDr, {}, "", "", m.NazwaSygnDr(n), n);
    }
    if (FLSSP) {
        for (int32_t n = 0; n < FLSSP->SSPLiczba(); ++n) {
            if (!pominiety(FLSSP->SSPNazwa(n)))
                RejestrujObiekt(suKatPrzejazdy, suPodSSP, {}, "", "", FLSSP->SSPNazwa(n), n);
        }
    }
    // The desk is entered as one object, "og" with index 0, to carry the general kinds; without a
    // desk module there is nothing for them to act on.
    if (ModulPulpitu() != nullptr) RejestrujObiekt(suKatOgolne, -1, {}, "", "", "og", 0);
}

void TOknoGlowne::RejestrujLinieSLK() {
    if (!TrybSieciowy) return;
    // The network switchboard takes precedence over the local one. Whichever is found settles the
    // matter: even with no links, the telephone module below is not asked.
    const TCentralkaSLK* c = FCentralkaSLKSieci ? FCentralkaSLKSieci.get() : FCentralkaSLK.get();
    if (c != nullptr) {
        for (int32_t i = 0; i < c->LiczbaLaczy(); ++i)
            WyslijKomunikat(TKomunikat(kRejLiniaSLK).Liczba(i).Tekst(c->NazwaLacza(i)).Dane());
        return;
    }
    if (FModulTel == nullptr) return;
    IORVAObjFinder& linie = FModulTel->Lines();
    // The module's lines are announced by their own identifiers, not by a running index as the
    // switchboard links are.
    for (const int32_t id : linie.GetIDs())
        WyslijKomunikat(TKomunikat(kRejLiniaSLK).Liczba(id).Tekst(linie.NameOfID(id)).Dane());
}
