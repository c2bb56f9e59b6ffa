// The EB3 workstation's screen work: picking diagram elements, the element
// menus, the command line with its delayed commands, the feedback of every
// command, clearing the selection, and the register window's filters,
// paging, alarm buttons, station buttons and alarm grid.

#include <algorithm>

#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/workstation/mneb3.h"

namespace {

// The low byte is red, so 0x0000FF gives red and 0x00FF00 green.
constexpr TColor CzerwonyEB3 = 0x0000FF;
constexpr TColor ZielonyEB3 = 0x00FF00;
const char* const KodyZwrotnicy = "ZWP,ZWM,ZWO,ZWS,ZWB,ZBO,ZRI,ZRK,ITS,ITO,ZBP,ZBM";

// The codes a signal offers by its flags; empty: none.
std::string KodySygnalu(const TCechySygn& c)
{
    // The order of the tests decides: a signal with both P and M takes the P list, and SzW24 is
    // tried before Sz because its list is the longer one.
    std::string k;
    if (c.P && c.SzW24)
        k = "KZW,PZW,SES,SEO,SZI,SZW,SZN";
    else if (c.P && c.Sz)
        k = "KZW,PZW,SES,SEO,SZI,SZW";
    else if (c.P)
        k = "KZW,PZW,SES,SEO";
    else if (c.M && c.SzW24)
        k = "PZW,SES,SEO,SZI,SZW,SZN";
    else if (c.M && c.Sz)
        k = "PZW,SES,SEO,SZI,SZW";
    else if (c.M)
        k = "PZW,SES,SEO";
    // Sm only extends a list. M with Sz and Sm gives "PZW,SES,SEO,SZI,SZW,SAM,SAW", while Sm
    // without P or M leaves the result empty and the signal gets no menu.
    if (!k.empty() && c.Sm) k += ",SAM,SAW";
    return k;
}

// The codes of a line block's menu by its schema attributes; empty: none.
std::string KodyBlokady(const std::string& Pskp, const std::string& Typ, const std::string& Wersja)
{
    // "Eac" has codes only under pskp "1"; in the other branch it falls through to the empty
    // string, as any unknown type does.
    if (Pskp == "1") {
        if (Typ == "BLC")
            return LowerCasePL(Wersja).find("pozit") != std::string::npos ? "BPZ,DPW" : "BPO,BKO,BPZ,DPO,DKO";
        if (Typ == "Eap") return "BLW,BLO,POZ,BLZ,DPO,DKO";
        if (Typ == "Eac") return "BLW,BLP,BLZ,BLA,BLS,BLO";
        return std::string();
    }
    if (Typ == "BLC") return "BPO,BKO,BPZ,DPO,DKP,DKO";
    if (Typ == "Eap") return "BLW,BLO,POZ,BLZ,DPO,DKP,DKO";
    return std::string();
}

}  // namespace

// ---- Picking ----

void TMNEB3::FZaznacz(int32_t Rodzaj, int32_t i)
{
    // The old selection goes first, with its texts. KasujZaznaczenie resets Zaznaczenie and
    // removes every highlight, so the new highlight and the flag must be set after it. Rodzaj uses
    // the kind numbers that ElementWPunkcie reports in OknoMouseDown.
    if (Zaznaczenie) KasujZaznaczenie(true);
    switch (Rodzaj) {
    case 0: PKW.TorZaznacz(i, true); break;
    case 1: PKW.ZwrZaznacz(i, true); break;
    case 2: PKW.WkZaznacz(i, true); break;
    case 3: PKW.SygnZaznacz(i, true); break;
    case 4: PKW.BlokZaznacz(i, true); break;
    case 5: PKW.PrzejZaznacz(i, true); break;
    case 7: PKW.OpisZaznacz(i, true); break;
    case 8: PKW.SymbolZaznacz(i, true); break;
    default: break;
    }
    Zaznaczenie = true;
    Przerysuj = true;
}

void TMNEB3::FPokazPodpis()
{
    // An empty element name gives an empty caption, so the kind is never shown alone.
    Podpis = NazwaElem.empty() ? std::string() : NazwaElem + " (" + RodzajElem + ")";
}

void TMNEB3::OknoMouseDown(int32_t Okno, int32_t Przycisk, int32_t X, int32_t Y)
{
    if (Przycisk != 1 && Przycisk != 2) return;
    // Both table indexes are checked before use: the window number from the caller and the picture
    // number kept in the window's record.
    if (Pauza || Okno < 0 || static_cast<std::size_t>(Okno) >= Okna.size()) return;
    const TOknoMon& o = Okna[static_cast<std::size_t>(Okno)];
    if (o.Obraz < 0 || static_cast<std::size_t>(o.Obraz) >= Obrazy.size()) return;
    const TObrazMon& obraz = Obrazy[static_cast<std::size_t>(o.Obraz)];
    // The command panel follows the operator to the window last clicked, even when the click hits
    // no element.
    if (Okno != OstatnieOkno) {
        OstatnieOkno = Okno;
        if (FWidok) FWidok->PrzeniesPanel(Okno);
    }
    const float zoom = PKW.SkalaBazowa() * obraz.Zoom;
    // The hit test works on the geometry of this picture's zoom (another
    // window may have been drawn last at another zoom).
    if (PKW.ZoomGeometrii() != zoom) PKW.PrzeliczGeometrie(false, zoom);
    // The pixel becomes a diagram point with the same zoom the geometry was just set to; with a
    // different zoom the hit test would look in the wrong place.
    const TPKWPnt2 p = TPKW::PrzeliczPunkt(X, Y, o.BmpSzer, o.BmpWys, obraz.X, obraz.Y, zoom, 0.0f);
    // Kind -1 matches no branch below, so it ends in the clearing of the selection.
    int32_t r = -1, i = -1;
    PKW.ElementWPunkcie(true, true, p.x, p.y, true, true, r, i);
    const TPoint ekran = FWidok ? FWidok->PunktEkranu(Okno, X, Y) : TPoint{X, Y};
    TMZG& m = GetMZG();

    // Analyses the signals picked so far, refills Kandydaci, sets the two flags for the offered
    // commands and returns the route's text.
    auto analiza = [this](bool& Poc, bool& Man) {
        TOUArrayOfInteger ofZw, przeb;
        AnalizaPrzebiegu(SygnalyPrzeb, {}, Kandydaci, ofZw, przeb, Poc, Man);
        return TekstPrzebiegu(SygnalyPrzeb, {}, przeb);
    };

    if (Przycisk == 1) {
        if (r == 3) {
            // A selection without route signals comes from a menu or a "_pip" symbol. It is
            // dropped before a route starts; with signals already picked, the click adds to the
            // route instead.
            if (Zaznaczenie && SygnalyPrzeb.empty()) KasujZaznaczenie(true);
            // A signal already highlighted is left alone, so a second left click on it neither
            // appends it again nor removes it.
            if (!PKW.SygnZaznaczony(i)) {
                PKW.SygnZaznacz(i, true);
                SygnalyPrzeb.push_back(i);
                bool poc = false, man = false;
                NazwaElem = analiza(poc, man);
                Zaznaczenie = true;
                Przerysuj = true;
                RodzajElem = "Sygnalizator";
                FPokazPodpis();
                // A command typed or chosen earlier belongs to the previous selection, so it is
                // emptied once the route changes.
                if (!Linia.empty()) ZmianaLinii("");
            }
        } else if (r == 8 && PKW.SymbolNazwa(i).ends_with("_pip")) {
            if (Zaznaczenie) KasujZaznaczenie(true);
            PKW.SymbolZaznacz(i, true);
            Zaznaczenie = true;
            Przerysuj = true;
            const std::string n = PKW.SymbolNazwa(i);
            // The last four characters are the "_pip" ending: symbol "abc_pip" shows "abc".
            PIP.Pokaz(n.substr(0, n.size() - 4));
        } else {
            KasujZaznaczenie(true);
        }
        OdswiezPrzyciski();
        return;
    }

    // Highlights the hit element and then records its name and kind; PokazMenu, called afterwards,
    // builds the caption from these two.
    auto wybierz = [&](const std::string& Nazwa, const std::string& Rodzaj) {
        FZaznacz(r, i);
        NazwaElem = Nazwa;
        RodzajElem = Rodzaj;
    };
    switch (r) {
    case 7: {
        const std::string n = PKW.OpisNazwa(i);
        const std::string kon = "_statuspost";
        if (n == "statuspost") {
            // With an empty name, MenuKlik later puts the bare code on the command line, without
            // an object.
            wybierz("", "");
            // The ending must also be the first occurrence of that text and have something before
            // it. "abc_statuspost" gives station "abc"; "_statuspost" alone is refused.
            PokazMenu(SkrotPosterunku, "SSS,SSO,SZO", ekran.X, ekran.Y);
        } else if (n.size() > kon.size() && n.ends_with(kon) && n.find(kon) == n.size() - kon.size()) {
            const std::string stacja = n.substr(0, n.size() - kon.size());
            wybierz(stacja, "Stacja");
            PokazMenu(stacja, "SSS,SSO,SZO", ekran.X, ekran.Y);
        } else {
            KasujZaznaczenie(true);
        }
        break;
    }
    case 3: {
        const std::string n = PKW.SygnNazwa(i);
        // While a route is being picked, a right click on a signal extends the route rather than
        // opening the signal's own menu.
        if (!SygnalyPrzeb.empty()) {
            // A signal picked already is not appended twice.
            if (!PKW.SygnZaznaczony(i)) PKW.SygnZaznacz(i, true);
            if (std::find(SygnalyPrzeb.begin(), SygnalyPrzeb.end(), i) == SygnalyPrzeb.end())
                SygnalyPrzeb.push_back(i);
            Zaznaczenie = true;
            Przerysuj = true;
            bool poc = false, man = false;
            const std::string trasa = analiza(poc, man);
            // A menu needs at least two signals and a command allowed by the analysis. Otherwise
            // the signal just stays in the route, waiting for further picks.
            if (SygnalyPrzeb.size() >= 2 && (poc || man)) {
                NazwaElem = trasa;
                RodzajElem = "Przebieg";
                TOUArrayOfString kody;
                if (poc) kody.push_back("POC");
                if (man) kody.push_back("MAN");
                // PZA is offered only for a plain pair of signals with no candidates left; a third
                // signal removes it.
                if (Kandydaci.empty() && SygnalyPrzeb.size() == 2) kody.push_back("PZA");
                PokazMenu(n, JoinStr(kody, ",", false), ekran.X, ekran.Y);
            }
            break;
        }
        const std::string kody = KodySygnalu(CechySygn(n));
        // Leaving before wybierz keeps the previous selection as it was when the signal offers
        // nothing.
        if (kody.empty()) break;
        wybierz(UpperCasePL(n), "Sygnalizator");
        PokazMenu(n, kody, ekran.X, ekran.Y);
        break;
    }
    case 1:
        wybierz(UpperCasePL(PKW.ZwrNazwa(i)), "Zwrotnica");
        PokazMenu(PKW.ZwrNazwa(i), KodyZwrotnicy, ekran.X, ekran.Y);
        break;
    case 2:
        wybierz(UpperCasePL(PKW.WkNazwa(i)), "Wykolejnica");
        PokazMenu(PKW.WkNazwa(i), KodyZwrotnicy, ekran.X, ekran.Y);
        break;
    case 0:
        // The command will carry the name from TorObwod, while the menu's title shows the one from
        // TorNazwa.
        wybierz(UpperCasePL(PKW.TorObwod(i)), "Tor");
        PokazMenu(PKW.TorNazwa(i), "ITS,ITO", ekran.X, ekran.Y);
        break;
    case 4: {
        const std::string n = PKW.BlokNazwa(i);
        // Selected before the lookup, so the block stays highlighted even when no object or no
        // codes are found and no menu opens.
        wybierz(UpperCasePL(n), "Blokada liniowa");
        const int32_t b = GetIntfUZ().ObjZnajdzWgA(10, i, -1);
        if (b < 0) break;
        const std::string kody =
            KodyBlokady(m.FWlascBLin(b, "pskp"), m.FWlascBLin(b, "typ"), m.FWlascBLin(b, "wersja"));
        if (!kody.empty()) PokazMenu(n, kody, ekran.X, ekran.Y);
        break;
    }
    case 5: {
        const std::string n = PKW.PrzejNazwa(i);
        const int32_t nr = m.FNrPrzej(n);
        // Only a crossing found in the layout with "ster" equal to "1" can be commanded; for
        // others the click leaves the selection unchanged.
        if (nr < 0 || m.FWlascPrzej(nr, "ster") != "1") break;
        wybierz(UpperCasePL(n), "Przejazd kat. A");
        PokazMenu(n, "PDZ,PDO,PAZ,PDI", ekran.X, ekran.Y);
        break;
    }
    default: KasujZaznaczenie(true); break;
    }
    OdswiezPrzyciski();
}

void TMNEB3::PokazMenu(const std::string& Tytul, const std::string& Kody, int32_t X, int32_t Y)
{
    // The title and the separator take items 0 and 1, so codes start at 2. MenuKlik relies on
    // these positions.
    Menu = {UpperCasePL(Tytul), "-"};
    for (const std::string& k : SplitStr(Kody, ",", false)) Menu.push_back(k);
    FPokazPodpis();
    if (!Linia.empty()) ZmianaLinii("");
    if (FWidok) FWidok->PokazMenu(X, Y);
}

void TMNEB3::MenuKlik(int32_t i)
{
    if (i < 2 || static_cast<std::size_t>(i) >= Menu.size()) return;
    const std::string& k = Menu[static_cast<std::size_t>(i)];
    // A menu choice only fills the command line; Wykonaj sends it. Code "ZWP" with element "12"
    // gives "ZWP 12".
    ZmianaLinii(NazwaElem.empty() ? k : k + " " + NazwaElem);
}

// ---- The command line ----

void TMNEB3::ZmianaLinii(const std::string& Tekst)
{
    Linia = UpperCasePL(Tekst);
    OdswiezPrzyciski();
}

void TMNEB3::OdswiezPrzyciski()
{
    WykonajWl = !Linia.empty();
    // Clearing stays available with an empty line as long as something is selected.
    WyczyscWl = !Linia.empty() || Zaznaczenie;
    FOdswiezWidok();
}

void TMNEB3::Wykonaj()
{
    if (Linia.empty() || Pauza) return;
    // A command already in the history keeps its old place. A sixth different one pushes out the
    // oldest.
    if (std::find(Historia.begin(), Historia.end(), Linia) == Historia.end()) {
        Historia.push_back(Linia);
        if (Historia.size() > 5) Historia.erase(Historia.begin());
    }
    // Queued with 1000 simulated milliseconds to wait. The selection is then cleared without its
    // texts, so the line and the caption stay visible.
    Opoznione.push_back({Linia, 1000});
    KasujZaznaczenie(false);
    if (FWidok) FWidok->FokusPanelu();
    // KasujZaznaczenie has just switched this on again, because the line still holds text. It must
    // be switched off after that call, or the same command could be sent again at once.
    WykonajWl = false;
    FOdswiezWidok();
}

void TMNEB3::KasujZaznaczenie(bool Teksty)
{
    // Every element of each kind is swept, not just the last one picked, since a route highlights
    // several signals.
    for (int32_t i = 0; i < PKW.SygnLiczba(); ++i) PKW.SygnZaznacz(i, false);
    for (int32_t i = 0; i < PKW.ZwrLiczba(); ++i) PKW.ZwrZaznacz(i, false);
    for (int32_t i = 0; i < PKW.WkLiczba(); ++i) PKW.WkZaznacz(i, false);
    for (int32_t i = 0; i < PKW.TorLiczba(); ++i) PKW.TorZaznacz(i, false);
    for (int32_t i = 0; i < PKW.BlokLiczba(); ++i) PKW.BlokZaznacz(i, false);
    for (int32_t i = 0; i < PKW.PrzejLiczba(); ++i) PKW.PrzejZaznacz(i, false);
    for (int32_t i = 0; i < PKW.OpisLiczba(); ++i) PKW.OpisZaznacz(i, false);
    for (int32_t i = 0; i < PKW.SymbolLiczba(); ++i) PKW.SymbolZaznacz(i, false);
    // These are reset before OdswiezPrzyciski, which reads Zaznaczenie to decide whether clearing
    // is still possible.
    Zaznaczenie = false;
    SygnalyPrzeb.clear();
    Kandydaci.clear();
    if (Teksty) {
        Linia.clear();
        Podpis.clear();
    }
    OdswiezPrzyciski();
    Przerysuj = true;
}

// ---- Feedback ----

void TMNEB3::Potwierdzenie(const std::string& Polecenie, int32_t Wynik, const std::string& Kategoria,
                           const std::string& Stacja, const std::string& Grupa)
{
    // Result 1 gives one message. Any other gives two, and as each goes in at the top, the error
    // ends up above the "sent" line.
    TOUArrayOfString komunikaty{"Polecenie wysłane"};
    if (Wynik != 1)
        komunikaty.push_back(Wynik == 3 ? "Błąd! Polecenie niemożliwe do wykonania" : "Błąd! Polecenie odrzucone");
    // The first word is the code and the rest the object: "ZWP 12" splits into "ZWP" and "12". An
    // empty command gives two empty texts.
    const TOUArrayOfString slowa = SplitStr(Polecenie, " ", false);
    const std::string kod = slowa.empty() ? std::string() : slowa[0];
    const std::string obiekt =
        slowa.size() > 1 ? JoinStr(TOUArrayOfString(slowa.begin() + 1, slowa.end()), " ", false) : std::string();
    for (const std::string& k : komunikaty) {
        // Rows move down from the bottom up, so each is copied before it is overwritten; the last
        // row's old content drops off.
        for (int32_t r = Potwierdzenia.LiczbaWierszy() - 2; r >= 0; --r) Potwierdzenia.KopiujWiersz(r, r + 1);
        Potwierdzenia.UstawKomorke(0, 0, CzasTekst);
        Potwierdzenia.UstawKomorke(1, 0, k);
        Potwierdzenia.UstawKomorke(2, 0, Polecenie);
        DodajZdarzenie(Kategoria, "", Stacja, Grupa, obiekt, kod + " " + k, "", "", "PC AB");
    }
    FOdswiezWidok();
}

// ---- The register window ----

namespace {

// The filter record's fields of the four lists: station, object type,
// object, category.
constexpr int32_t PolaFiltru[4] = {2, 3, 4, 0};

}  // namespace

void TMNEB3::WybierzFiltr(int32_t Strona, int32_t k, int32_t Pozycja)
{
    if (Strona < 0 || Strona > 1 || k < 0 || k > 3) return;
    Filtry[static_cast<std::size_t>(Strona)][static_cast<std::size_t>(k)].Wybrana = Pozycja;
    if (Strona == 0)
        FiltrZdarzen(true);
    else
        FiltrAlarmow(true);
}

void TMNEB3::FiltrZdarzen(bool Wywolanie)
{
    // Each list's text goes to its own field of the filter record: list 0 to field 2, list 3 to
    // field 0. "Wszystko" becomes "*".
    for (int32_t k = 0; k < 4; ++k) {
        const std::string t = Filtry[0][static_cast<std::size_t>(k)].Tekst();
        FiltrZd.Wybrane[static_cast<std::size_t>(PolaFiltru[k])] = {t == "Wszystko" ? "*" : t};
    }
    if (Wywolanie) Filtruj(false);
    OdswiezListe(false);
    FOdswiezWidok();
}

void TMNEB3::FiltrAlarmow(bool Wywolanie)
{
    for (int32_t k = 0; k < 4; ++k) {
        const std::string t = Filtry[1][static_cast<std::size_t>(k)].Tekst();
        FiltrAl.Wybrane[static_cast<std::size_t>(PolaFiltru[k])] = {t == "Wszystko" ? "*" : t};
    }
    if (Wywolanie) Filtruj(true);
    OdswiezListe(true);
    // The rows may now hold other alarms, so the buttons are worked out again. Row -1 leaves the
    // remembered selection untouched, and this call also refreshes the view.
    AlarmyWybor(-1, -1);
}

void TMNEB3::StronaZdarzen(int32_t Tag)
{
    Przewin(Tag, false);
    FOdswiezWidok();
}

void TMNEB3::StronaAlarmow(int32_t Tag)
{
    // Hidden first, so that AlarmyWybor switches off the buttons that act on selected rows before
    // the page changes.
    AlUkryte = true;
    AlarmyWybor(-1, -1);
    Przewin(Tag, true);
    FOdswiezWidok();
}

namespace {

// The alarm of grid row r; nullptr for the title row, an empty row or a
// row outside the map.
TMNBazEBZdarzenie* AlarmWiersza(TMNBazEB& d, int32_t r)
{
    // WierszeAl maps a grid row to an index in Alarmy; a negative entry marks a row without an
    // alarm.
    if (r < 1 || static_cast<std::size_t>(r) >= d.WierszeAl.size()) return nullptr;
    const int32_t a = d.WierszeAl[static_cast<std::size_t>(r)];
    if (a < 0 || static_cast<std::size_t>(a) >= d.Alarmy.size()) return nullptr;
    return &d.Alarmy[static_cast<std::size_t>(a)];
}

}  // namespace

void TMNEB3::AlarmPrzycisk(int32_t Tag)
{
    auto potwierdz = [this](TMNBazEBZdarzenie& a) {
        // An acknowledged alarm is skipped, so its event is not entered in the register twice.
        if (a.Potwierdzony) return;
        a.Potwierdzony = true;
        DodajZdarzenie(a.Kategoria, a.Obszar, a.Stacja, a.TypObiektu, a.Obiekt, a.Zdarzenie + " Potwierdzony", "", "",
                       "");
    };
    // Row 0 is the title. With no selection the last row is -1 and the loops below do not run.
    const int32_t gora = std::max(SiatkaAlGora, 1);
    if (Tag == 0) {
        for (int32_t r = gora; r <= SiatkaAlDol; ++r)
            if (TMNBazEBZdarzenie* a = AlarmWiersza(*this, r)) potwierdz(*a);
    } else if (Tag == 1) {
        // Goes through the whole alarm table, including alarms that the filter or the paging keeps
        // off the grid.
        for (std::size_t i = 0; i < Alarmy.size(); ++i) potwierdz(Alarmy[i]);
    } else if (Tag == 2) {
        // Only acknowledged alarms of the selected rows are marked deleted; unacknowledged ones
        // among them stay.
        for (int32_t r = gora; r <= SiatkaAlDol; ++r)
            if (TMNBazEBZdarzenie* a = AlarmWiersza(*this, r); a != nullptr && a->Potwierdzony) a->Skasowany = true;
    } else {
        return;
    }
    KolorujStacje();
    Filtruj(true);
    AlUkryte = true;
    OdswiezListe(true);
    UstalAlarmAktywny();
    AlarmyWybor(-1, -1);
}

void TMNEB3::StacjaKlik(int32_t i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= Stacje.size()) return;
    // Silences the sound state only: no alarm is acknowledged, and the station buttons keep their
    // colours.
    if (Stacje[static_cast<std::size_t>(i)].Tag == 0) {
        Wyciszony = true;
        AlarmAktywny = false;
        return;
    }
    TMNEB3Lista& l = Filtry[1][0];
    const std::string& n = Stacje[static_cast<std::size_t>(i)].Podpis;
    auto it = std::find(l.Pozycje.begin(), l.Pozycje.end(), n);
    // A station missing from the filter list is appended, so the button works even for a name not
    // yet offered.
    if (it == l.Pozycje.end()) it = l.Pozycje.insert(l.Pozycje.end(), n);
    l.Wybrana = static_cast<int32_t>(it - l.Pozycje.begin());
    FiltrAlarmow(true);
}

void TMNEB3::KolorujStacje()
{
    for (std::size_t i = 1; i < Stacje.size(); ++i) {
        TMNEB3Przycisk& b = Stacje[i];
        b.Stan = 0;
        for (const TMNBazEBZdarzenie& a : Alarmy) {
            if (a.Stacja != b.Podpis) continue;
            // One unacknowledged alarm decides the state and ends the search. An acknowledged
            // alarm counts only while active, so an acknowledged, inactive one leaves state 0.
            if (!a.Potwierdzony) {
                b.Stan = 2;
                break;
            }
            if (a.Aktywny) b.Stan = 1;
        }
        // State 1 is steadily red; state 2 is red only in one blink phase.
        const bool czerwony = b.Stan == 1 || (b.Stan == 2 && Faza);
        b.Kolor = czerwony ? CzerwonyEB3 : clBtnFace;
        b.KolorCzcionki = czerwony ? TColor(0xFFFFFF) : TColor(0x000000);
    }
    FOdswiezWidok();
}

void TMNEB3::AlarmyWybor(int32_t /*Kolumna*/, int32_t Wiersz)
{
    const int32_t gora = SiatkaAlGora;
    const int32_t dol = SiatkaAlDol;
    if (Wiersz > 0) {
        // A hidden selection appears when either end row holds an alarm. Choosing the same single
        // row again hides it: clicks on row 3 show, hide and show it in turn.
        if (AlUkryte) {
            if (gora >= 1 && dol >= 1 && (AlarmWiersza(*this, gora) != nullptr || AlarmWiersza(*this, dol) != nullptr))
                AlUkryte = false;
        } else if (gora == dol && gora == AlGora && dol == AlDol) {
            AlUkryte = true;
        }
        AlGora = gora;
        AlDol = dol;
    }
    bool potw = false, kasuj = false, wszystkie = false;
    // A hidden selection skips this loop, leaving both selection buttons off. One unacknowledged
    // row enables acknowledging; one acknowledged row not yet deleted enables deleting.
    for (int32_t r = std::max(gora, 1); !AlUkryte && r <= dol; ++r) {
        const TMNBazEBZdarzenie* a = AlarmWiersza(*this, r);
        if (a == nullptr) continue;
        potw = potw || !a->Potwierdzony;
        kasuj = kasuj || (a->Potwierdzony && !a->Skasowany);
    }
    for (int32_t r = 1; r < ListaAlarmow.LiczbaWierszy(); ++r)
        if (const TMNBazEBZdarzenie* a = AlarmWiersza(*this, r); a != nullptr && !a->Potwierdzony) wszystkie = true;
    // The order matches the tags of AlarmPrzycisk: 0 acknowledge selected, 1 acknowledge all, 2
    // delete.
    PrzyciskiAlarmow = {potw, wszystkie, kasuj};
    FOdswiezWidok();
}

bool TMNEB3::AlarmBezZaznaczenia(int32_t Wiersz) const
{
    // Rows outside the selection answer false because they have no selection to suppress.
    if (Wiersz < SiatkaAlGora || Wiersz > SiatkaAlDol) return false;
    return AlUkryte || (Wiersz > 0 && AlarmWiersza(const_cast<TMNEB3&>(*this), Wiersz) == nullptr);
}

TColor TMNEB3::AlarmKwadrat(int32_t Wiersz) const
{
    const TMNBazEBZdarzenie* a = AlarmWiersza(const_cast<TMNEB3&>(*this), Wiersz);
    // The square of an unacknowledged alarm blinks with Faza and an acknowledged one is steady;
    // red means still active, green no longer active.
    if (a == nullptr || (!a->Potwierdzony && !Faza)) return -1;
    return a->Aktywny ? CzerwonyEB3 : ZielonyEB3;
}
