// The model half of the situation view's step: the refresh clock, the
// consist list taken from the station model, the texts of a consist
// control window, and opening such a window.

#include <algorithm>
#include <cmath>

#include "core/console.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "view/situation_view.h"

namespace {

// Period in ms of the refresh tick that Krok derives from dtr.
constexpr int32_t KTaktMs = 500;

// A real rounded to a whole number (halves to even), as text.
std::string Calkowita(float v)
{
    return FloatToStrPt(0, std::nearbyint(static_cast<double>(v)));
}

std::string LubKreska(const std::string& t)
{
    return t.empty() ? std::string("-") : t;
}

}  // namespace

// The limit and the distance are shown only together with a cause: powod "A", ograniczenie "40"
// and odlPowodu 120.4 give "A: 40, 120 m", while an empty powod gives an empty text whatever the
// other fields hold.
std::string PSTOpisObiektu(const TSRKPocInfo& info)
{
    if (info.powod.empty()) return {};
    std::string t = info.powod;
    if (!info.ograniczenie.empty()) t += ": " + info.ograniczenie;
    return t + ", " + Calkowita(info.odlPowodu) + " m";
}

void TPSTeren::Krok(int32_t dt, int32_t dtr, double /*czas*/)
{
    std::string polecenie;
    while (ConsolePopCommand("PST", polecenie)) FPolecenie(polecenie);

    // Must come before the list and the control windows are refreshed below: it drops consist
    // indices the model no longer has and sets FZmianaListy, which this same step then acts on.
    if (FPoOdczycie) FNaprawPoOdczycie();

    if (FSRK != nullptr) {
        for (std::size_t i = 0; i < FOkna.size(); ++i) FKrokOkna(static_cast<int32_t>(i), dt, dtr);
    }

    FOdswiezMenu();

    // Counts down by dtr and reloads at zero; the overshoot is dropped. With dtr 200 the clock
    // goes 500, 300, 100, then 100 - 200 is clamped to 0 and reloaded to 500, so that step is the
    // tick. Setting FTaktMs to 0 elsewhere makes the next step a tick.
    FTaktMs = std::max(FTaktMs - dtr, 0);
    if (FTaktMs == 0) FTaktMs = KTaktMs;
    const bool takt = FTaktMs == KTaktMs;

    FZadanieListy();
    FZadanieUstawienia(takt);

    // The consist list: at a tick (not in a remote view, whose list the
    // server's updates keep) or after a change.
    if ((takt && !FZdalny) || FFormLista->FiltrZmieniony || FZmianaListy) FOdswiezListe();

    // Called at every step, not just at ticks, because closing and show requests are served at
    // once; the flag only decides whether the windows are refilled.
    FKrokOkienSkladu(takt);
    if (takt && FZdalny) FRozwiazKolizjeNazw();
}

void TPSTeren::FNaprawPoOdczycie()
{
    FPoOdczycie = false;
    if (FSieciowy && FSRK != nullptr) {
        // Removal puts the last element into the gap, so the order is not kept. Going from the end
        // means the element moved in has already been checked.
        for (auto i = static_cast<int32_t>(FKontrolowane.size()) - 1; i >= 0; --i) {
            if (FKontrolowane[static_cast<std::size_t>(i)] < FSRK->LiczbaPoc()) continue;
            FKontrolowane[static_cast<std::size_t>(i)] = FKontrolowane.back();
            FKontrolowane.pop_back();
        }
    }
    for (const auto& f : FFormySkladu) {
        // The leading comma and the bracketed number make the search match a whole entry: ",B[3]"
        // is not found inside ",AB[3]", as a bare "B[3]" would be.
        const std::string klucz = FSRK != nullptr ? "," + f->Nazwa + "[" + std::to_string(f->Id) + "]"
                                                  : PSTKluczOknaSkladu(*f);
        if (FOknaSkladuZapis.find(klucz) == std::string::npos) {
            f->Zamknij();
            f->Ukryj();
            continue;
        }
        // Local windows need no filling here, since FKrokOkienSkladu refills them from the model
        // at a tick. A remote view has only the rows of FPocInfo, and post, number and name must
        // all agree.
        if (!FZdalny) continue;
        const auto it = std::find_if(FPocInfo.begin(), FPocInfo.end(), [&](const TSRKPocInfo& i) {
            return i.post == f->Post && i.nr == f->Id && i.nazwa == f->Nazwa;
        });
        if (it == FPocInfo.end()) {
            f->Zamknij();
            f->Ukryj();
        } else {
            // f is a reference to the vector's own element, so the pointer difference is its
            // index; a copy or another kind of container would break this.
            FWypelnijOknoSkladu(*it, static_cast<int32_t>(&f - FFormySkladu.data()));
        }
    }
    if (FZdalny) FZmianaListy = true;
}

// Keeps the menu's items in line with the consist it was opened for. Work is done only when the
// consist starts or stops, with FMenuRuch holding the last state seen; a change of any other
// condition alone does not update the items.
void TPSTeren::FOdswiezMenu()
{
    const int32_t t = FMenuObiekt.Poc;
    if (t == -1 || FSRK == nullptr) return;
    const bool ruch = FSRK->PredkoscPoc(t) != 0.0f;
    if (ruch == FMenuRuch) return;
    FMenuRuch = ruch;
    const bool stoi = !ruch;
    const TPSTOkno* o = Okno(FMenuOkno);
    const bool L7 = o != nullptr && o->Uprawnienia == 7;
    const TSRK::TSRKWynikObiekt& h = FMenuObiekt;
    for (TPSTPozycjaMenu& p : FMenu) {
        switch (p.Tag) {
        case 110:
            p.Wlaczona = h.PocKoniec >= 0 && stoi;
            break;
        case 112:
            p.Wlaczona = h.PocSprzeg >= 0 && (stoi || L7);
            break;
        case 113: {
            const bool nieaktywny = FSRK->PocNieaktywny(t) && !FSRK->PocAktywny(t);
            // An inactive consist passes whether or not it moves. An active one that is moving
            // needs PocWskmPlus or access level 7, and in both cases PocSprzeg must be set.
            p.Wlaczona = h.PocSprzeg >= 0 &&
                         (nieaktywny || (FSRK->PocAktywny(t) && (FSRK->PocWskmPlus(t) || stoi || L7)));
            break;
        }
        case 132:
        case 133:
        case 134:
        case 135:
            p.Wlaczona = stoi || L7;
            break;
        default:
            break;
        }
    }
}

// Maps a wanted window index to a usable one. With three windows 5 becomes 0, while -1 passes
// through and still means no window; callers therefore test for >= 0 afterwards.
int32_t TPSTeren::FPoprawOknoWidoku(int32_t okno) const
{
    if (FOkna.empty()) return -1;
    if (okno >= static_cast<int32_t>(FOkna.size())) return 0;
    return okno;
}

// The record is changed first and the screen told afterwards, because the screen window shows
// these fields. Without a screen window the record is still updated.
void TPSTeren::FSledzWOknie(int32_t okno, const std::string& nazwa)
{
    TPSTOkno* o = Okno(okno);
    if (o == nullptr) return;
    o->cbSklad = nazwa;
    o->chkSledzenie = true;
    if (o->Ekran != nullptr) {
        o->Ekran->Zmieniono();
        o->Ekran->Pokaz();
    }
}

// Serves the list form's one pending request: 1 tracks the consist in a view window, 2 opens its
// control window. The request is cleared even if the consist is not found, so it is not retried.
void TPSTeren::FZadanieListy()
{
    TFormPSTLista& l = *FFormLista;
    if (l.ZadanieNazwa.empty() || l.Zadanie < 1) return;
    const int32_t n = FNrSkladu(l.ZadanieNazwa);
    if (n >= 0) {
        l.OknoWidoku = FPoprawOknoWidoku(l.OknoWidoku);
        if (l.Zadanie == 2) {
            PokazKontrole(FPostSzukany, n, l.OknoWidoku, -1, -1);
        } else if (l.Zadanie == 1 && l.OknoWidoku >= 0) {
            FSledzWOknie(l.OknoWidoku, l.ZadanieNazwa);
        }
    }
    l.ZadanieNazwa.clear();
    l.Zadanie = 0;
}

void TPSTeren::FZadanieUstawienia(bool takt)
{
    std::string& nazwa = FFormUstaw->ZadanieOkna;
    if (nazwa.empty()) return;
    // The lookup comes before the count below is lowered, so the ninth tick still gets its try
    // before the name is dropped. nazwa refers to the form's own field; clearing it ends the
    // request and keeps the count from being armed again.
    if (takt || FProbyOkna == 0) {
        if (FNrSkladu(nazwa) >= 0) {
            PokazSklad(nazwa, -1, -1);
            nazwa.clear();
            FProbyOkna = 0;
        }
    }
    // A consist the model does not know yet is looked for at once and then
    // at the next 9 ticks.
    if (FProbyOkna == 0 && !nazwa.empty()) {
        FProbyOkna = 9;
    } else if (FProbyOkna >= 1 && takt) {
        if (--FProbyOkna == 0) nazwa.clear();
    }
}

void TPSTeren::FOdswiezListe()
{
    // The flags are read before they are cleared; wymus then gathers every later reason to refill
    // the list.
    bool wymus = FFormLista->FiltrZmieniony || FZmianaListy;
    FFormLista->FiltrZmieniony = false;
    FZmianaListy = false;
    if (!FZdalny && FSRK != nullptr) {
        const int32_t liczba = FSRK->LiczbaPoc();
        if (FPocInfo.size() != static_cast<std::size_t>(liczba)) {
            FPocInfo.resize(static_cast<std::size_t>(liczba));
            wymus = true;
        }
        TSRKPocInfo info;
        for (int32_t i = 0; i < liczba; ++i) {
            const bool kontrolowany = FSieciowy && ContainsInt(FKontrolowane, i);
            FSRK->InfoPoc(i, !kontrolowany, info);
            // Done before FAktualizujInfo compares, so the stored and the new row have the same
            // form; "A_1" becomes "A/1".
            for (std::string* t : {&info.sekcjaCzolo, &info.sekcjaKoniec, &info.sekcjeSrodek}) {
                std::replace(t->begin(), t->end(), '_', '/');
            }
            if (kontrolowany) info.grupy = FOpisSkladu(i);
            // Row i is taken to be consist i, which holds because FWypelnijListe puts FPocInfo
            // back in nr order after sorting it for display.
            if (FAktualizujInfo(FPocInfo[static_cast<std::size_t>(i)], info)) wymus = true;
        }
        if (wymus && FSieciowy) SynchrLista();
    }

    TFormPSTLista& l = *FFormLista;
    // The form's filter texts are compared with those last applied, so a changed text refills the
    // list even when no row changed.
    for (auto [filtr, pole] : {std::pair{&l.edtFiltrPost, &FFiltrPost}, std::pair{&l.edtFiltrNazwy, &FFiltrNazwa},
                               std::pair{&l.edtFiltrOdc, &FFiltrOdc}}) {
        if (*filtr != *pole) {
            *pole = *filtr;
            wymus = true;
        }
    }
    if (wymus) FWypelnijListe();
}

void TPSTeren::FWypelnijListe()
{
    TFormPSTLista& l = *FFormLista;
    std::string wybrany;
    if (l.Wiersz >= 1 && static_cast<std::size_t>(l.Wiersz) < l.sgLista.size()) {
        // The choice is remembered by its text, since row numbers shift when the list is sorted
        // and filtered anew. Row 0 is never a consist.
        wybrany = l.sgLista[static_cast<std::size_t>(l.Wiersz)][0];
    }
    std::stable_sort(FPocInfo.begin(), FPocInfo.end(), [](const TSRKPocInfo& a, const TSRKPocInfo& b) {
        return NaturalLess(a.post + a.nazwa, b.post + b.nazwa, false);
    });
    const auto pasuje = [](const std::string& filtr, const std::string& tekst) {
        return filtr.empty() || PosTextPL(filtr, tekst) > 0;
    };
    l.sgLista.resize(1);
    for (const TSRKPocInfo& i : FPocInfo) {
        if (!pasuje(FFiltrPost, i.post) || !pasuje(FFiltrNazwa, i.nazwa) || !pasuje(FFiltrOdc, i.sekcjaCzolo)) {
            continue;
        }
        // The list shows speed without its sign: -40 gives "40 km/h". The control window keeps the
        // sign.
        l.sgLista.push_back({i.post.empty() ? i.nazwa : i.post + " / " + i.nazwa, i.trakcja, i.stan,
                             Calkowita(std::fabs(i.v)) + " km/h", i.sekcjaCzolo, PSTOpisObiektu(i)});
    }
    // Restores the order that FOdswiezListe relies on when it writes rows by consist index.
    std::stable_sort(FPocInfo.begin(), FPocInfo.end(),
                     [](const TSRKPocInfo& a, const TSRKPocInfo& b) { return a.nr < b.nr; });
    // The chosen consist stays chosen; of equal names the last one wins.
    if (!(l.Wiersz >= 1 && static_cast<std::size_t>(l.Wiersz) < l.sgLista.size() &&
          l.sgLista[static_cast<std::size_t>(l.Wiersz)][0] == wybrany)) {
        // If the name is no longer listed, Wiersz keeps its number and may lie past the end, so
        // each read of it checks the range first.
        for (std::size_t r = 1; r < l.sgLista.size(); ++r) {
            if (l.sgLista[r][0] == wybrany) l.Wiersz = static_cast<int32_t>(r);
        }
    }
    if (l.Okno() != nullptr) l.Okno()->Zmieniono();
}

void TPSTeren::FKrokOkienSkladu(bool takt)
{
    for (auto i = static_cast<int32_t>(FFormySkladu.size()) - 1; i >= 0; --i) {
        TFormPSTSklad& f = *FFormySkladu[static_cast<std::size_t>(i)];
        if (f.ZnacznikZamkniecia) {
            // f refers to a destroyed window from here on, hence the continue. The last window
            // takes over this index, so an index into FFormySkladu must not be kept across steps.
            FFormySkladu[static_cast<std::size_t>(i)] = std::move(FFormySkladu.back());
            FFormySkladu.pop_back();
            continue;
        }
        if (f.ZadaniePokazu) {
            f.ZadaniePokazu = false;
            f.OknoWidoku = FPoprawOknoWidoku(f.OknoWidoku);
            if (f.OknoWidoku >= 0) FSledzWOknie(f.OknoWidoku, f.Nazwa);
        }
    }
    if (!takt || FZdalny || FSRK == nullptr) return;
    TSRKPocInfo info;
    for (std::size_t i = 0; i < FFormySkladu.size(); ++i) {
        FSRK->InfoPoc(FFormySkladu[i]->Id, false, info);
        for (std::string* t : {&info.sekcjaCzolo, &info.sekcjaKoniec, &info.sekcjeSrodek}) {
            std::replace(t->begin(), t->end(), '_', '/');
        }
        info.grupy = FOpisSkladu(FFormySkladu[i]->Id);
        FWypelnijOknoSkladu(info, static_cast<int32_t>(i));
    }
}

// Asks for a new name for the later of two consists with equal names. FPocInfo is not changed
// here, so the request is repeated at each tick until the rows themselves carry different names.
void TPSTeren::FRozwiazKolizjeNazw()
{
    if (!OnTxZdalny) return;
    const auto zajeta = [this](const std::string& nazwa) {
        return std::any_of(FPocInfo.begin(), FPocInfo.end(),
                           [&](const TSRKPocInfo& i) { return SameTextPL(i.nazwa, nazwa); });
    };
    for (std::size_t i = 0; i < FPocInfo.size(); ++i) {
        for (std::size_t j = i + 1; j < FPocInfo.size(); ++j) {
            const TSRKPocInfo& e = FPocInfo[j];
            if (!SameTextPL(FPocInfo[i].nazwa, e.nazwa)) continue;
            // The trailing digits count up from their value; a name without
            // them (or with too many) counts from 1.
            std::size_t k = e.nazwa.size();
            while (k > 0 && e.nazwa[k - 1] >= '0' && e.nazwa[k - 1] <= '9') --k;
            const std::string prefiks = e.nazwa.substr(0, k);
            int64_t numer = 0;
            const std::string cyfry = e.nazwa.substr(k);
            // At most 10 digits always fit in int64_t, so stoll cannot throw.
            if (!cyfry.empty() && cyfry.size() <= 10) numer = std::stoll(cyfry);
            if (numer > INT32_MAX) numer = 0;
            std::string nowa;
            // Raises the number before the first test: "A7" tries "A8", and if that is taken,
            // "A9". Leading zeros are lost, so "A007" also gives "A8".
            do {
                ++numer;
                nowa = prefiks + std::to_string(numer);
            } while (zajeta(nowa));
            TPSTPParamPol p;
            p.nr = e.nr;
            p.nazwa = e.nazwa;
            p.polecenie = 30;
            p.tekst = nowa;
            p.grupa = 0;
            FWyslijPolecenie(p, e.post);
        }
    }
}

// Builds one flat text with three comma-separated fields per group, which FWypelnijOknoSkladu cuts
// into rows again. The description must therefore hold no comma. A group of 4 axles ends in "20
// m".
std::string TPSTeren::FOpisSkladu(int32_t n) const
{
    std::string t;
    if (FSRK == nullptr) return t;
    TSRKPocGrupa g;
    const int32_t grupy = FSRK->LiczbaGrupPoc(n);
    for (int32_t i = 0; i < grupy; ++i) {
        FSRK->GrupaPoc(n, i, true, g);
        if (!t.empty()) t += ",";
        t += g.opis + ",";
        switch (g.rodzaj) {
        case 0:
            t += "wagony";
            break;
        case 1:
            t += "trakc. nieel.";
            break;
        case 2:
            t += "trakcja el.";
            break;
        default:
            break;
        }
        // A group is as long as its axles, 5 m each.
        t.append(",").append(std::to_string(static_cast<int32_t>(g.liczbaOsi) * 5)).append(" m");
    }
    return t;
}

void TPSTeren::FWypelnijOknoSkladu(const TSRKPocInfo& info, int32_t okno)
{
    if (okno < 0 || static_cast<std::size_t>(okno) >= FFormySkladu.size()) return;
    TFormPSTSklad& f = *FFormySkladu[static_cast<std::size_t>(okno)];
    f.Tytul = "Kontrola składu " + (info.post.empty() ? std::string() : info.post + " / ") + info.nazwa;
    f.lblNazwa = info.nazwa;
    // Nazwa follows the row, so a renamed consist is tracked under its present name.
    f.Nazwa = info.nazwa;
    f.lblSeria = info.trakcja;
    f.lblDlugosc = Calkowita(info.dlugosc);
    f.lblMasa = Calkowita(info.masa);
    f.lblMoc = Calkowita(info.moc);
    f.lblTryb = info.stan;
    f.lblStan = info.ruch;
    f.lblRoz = LubKreska(info.uwagi);
    f.lblGodz = LubKreska(info.odjazd);
    f.lblOdcC = LubKreska(info.sekcjaCzolo);
    f.lblOdcK = LubKreska(info.sekcjaKoniec);
    f.lblVmax = Calkowita(info.vmax);
    f.lblKm = info.km > -100.0f ? FloatToStrPt(3, info.km) : "-";
    f.lblNSygn = LubKreska(PSTOpisObiektu(info));
    f.lblA = FloatToStrPt(3, info.przysp);
    f.lblV = Calkowita(info.v);
    f.lblVD = Calkowita(info.vDoz);
    f.Ruch = info.v != 0.0f;
    // The table is rebuilt only when the text differs from the one last split.
    if (info.grupy != f.OpisGrup) {
        f.OpisGrup = info.grupy;
        const TOUArrayOfString pozycje = SplitStr(info.grupy, ",", false);
        f.sgGrupy.resize(1);
        // Takes whole triples only: 7 parts give 2 rows and the seventh is ignored.
        for (std::size_t i = 0; i + 2 < pozycje.size(); i += 3) {
            f.sgGrupy.push_back({pozycje[i], pozycje[i + 1], pozycje[i + 2]});
        }
    }
    if (f.Okno() != nullptr) f.Okno()->Zmieniono();
}

// A control window is identified by post and id together. An existing one is reused and shown
// again; otherwise a new one is made and wired up before it is shown.
void TPSTeren::PokazKontrole(const std::string& post, int32_t id, int32_t okno, int32_t lewo, int32_t gora)
{
    const auto ustaw = [&](TFormPSTSklad& f) {
        f.OknoWidoku = okno;
        f.btnPokazWidoczny = okno >= 0;
        // The place is left alone only when both coordinates are -1.
        if (lewo != -1 || gora != -1) {
            f.Lewo = lewo;
            f.Gora = gora;
        }
    };
    bool jest = false;
    for (const auto& f : FFormySkladu) {
        if (f->Id != id || f->Post != post) continue;
        jest = true;
        // Withdraws a pending close, otherwise FKrokOkienSkladu would remove the window just
        // shown.
        f->ZnacznikZamkniecia = false;
        ustaw(*f);
        f->Pokaz();
    }
    if (!jest) {
        FFormySkladu.push_back(std::make_unique<TFormPSTSklad>());
        TFormPSTSklad& f = *FFormySkladu.back();
        f.Zdalny = FZdalny;
        f.Id = id;
        f.Post = post;
        if (FZdalny) {
            // A remote window hands its commands to the view's handlers, while a local one works
            // on the model directly.
            f.OnPolecenie = [this](TFormPSTSklad* s, const TPSTPParamPol& p) { sSkladPolecenie(*s, p); };
            f.OnRozkaz = [this](TFormPSTSklad* s, const TPSTPParamRoz& p) { sSkladRozkaz(*s, p); };
        } else {
            f.UstawSRK(FSRK);
        }
        if (OnOtwRozklad) {
            f.btnRozkladWidoczny = true;
            f.OnOtwRozklad = [this](TFormPSTSklad*, const std::string& nazwa, const std::string& p, int32_t npoc) {
                // Tested again at the call, as the handler may have been removed since the window
                // was opened.
                if (OnOtwRozklad) OnOtwRozklad(this, nazwa, p, npoc);
            };
        }
        ustaw(f);
        if (OnNowaFormaSkladu) OnNowaFormaSkladu(f);
        f.Pokaz();
    }
    // Makes the next step a tick, so a local window is filled then instead of after up to 500 ms.
    FTaktMs = 0;
    if (FZdalny) {
        FWyslijKontrole(id, true, post);
        Log("PST", "Lista: kontrola " + std::to_string(id) + " (post=" + post + ")");
    }
}
