// The ".spp" desk layout reader and the deterministic draws of slot
// brightness and seal pictures.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/utils.h"
#include "desks/relay/pulpit.h"

namespace {

// The value that the slot brightness and the seal picture are drawn from:
// a fixed mixture of waves of n, between 0 and 1.
long double Fala(long double n)
{
    long double v = std::sin(n - 10) * 0.5L + 0.5L;
    // This step keeps the range: 0 to 1 becomes 0.2 to 0.8, and the wave adds at most 0.2 either
    // way. The two steps below do the same. Changing a constant changes the brightness and seals
    // drawn for existing layouts.
    v = v * 0.6L + 0.2L + std::cos((n - 13) / 2.642L) * 0.2L;
    const long double s = std::sin((n - 11) * 2.12L);
    v = v * 0.6L + 0.2L + std::cos((n - 8) * 3.132L * s * s) * 0.2L;
    v = v * 0.6L + 0.2L + std::sin((n - 16) * 1.8L) * 0.2L * std::cos((n - 8) * 7.3L);
    return v;
}


}  // namespace

TOUArrayOfString PodzielWierszUkladu(const std::string& Wiersz)
{
    TOUArrayOfString pola;
    std::string pole;
    bool jestPole = false;
    size_t i = 0;
    const size_t n = Wiersz.size();
    while (i < n) {
        const char c = Wiersz[i];
        if (c == ' ') {
            // Fields end at spaces only, and jestPole keeps a run of spaces from making empty
            // fields. The clear below is needed because a moved-from string has no certain
            // content.
            if (jestPole) pola.push_back(std::move(pole));
            pole.clear();
            jestPole = false;
            ++i;
            continue;
        }
        jestPole = true;
        pole += c;
        ++i;
        // A quote may open anywhere in a field, and the spaces inside it no longer split. The
        // quote marks stay in the field, and an unclosed quote runs to the end of the line.
        if (c != '"' && c != '\'') continue;
        while (i < n) {
            if (Wiersz[i] == c) {
                pole += c;
                // A doubled quote stands for one quote and does not close the text: 'b ''c' is
                // read as the single field 'b 'c'. After a closing quote the field goes on until
                // the next space.
                if (i + 1 < n && Wiersz[i + 1] == c) {
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            pole += Wiersz[i++];
        }
    }
    if (jestPole) pola.push_back(std::move(pole));
    return pola;
}

int32_t TPulpit::LosowaJasnosc(int32_t n)
{
    // The draw lies between -45 and 45. Values beyond 20 either way are folded back, so that the
    // result stays within -20 to 20: 30 becomes 10, 45 becomes -5 and -45 becomes 5.
    auto r = static_cast<int32_t>(std::nearbyint((Fala(n) - 0.5L) * 90));
    if (r < -20)
        r = -40 - r;
    else if (r > 20)
        r = 40 - r;
    return r;
}

int32_t TPulpit::LosowyWzorPlomby(int32_t n)
{
    // n * 38515 wraps in 32 bits.
    const auto m = static_cast<int32_t>(static_cast<uint32_t>(n) * 38515u);
    auto r = static_cast<int32_t>(std::nearbyint((Fala(m) - 0.5L) * 90));
    if (r < -15)
        r = -30 - r;
    else if (r > 15)
        r = 30 - r;
    // After the fold r lies within -15 to 15, and the result is 0, 1 or 3. A draw of 22 folds to
    // 8, leaves 2 and gives 3. Pictures 2 and 4 are left for PolozPlomby to choose.
    const int32_t d = std::abs(r) % 3;
    return d == 2 ? 3 : d;
}

bool TPulpit::PlombaKoliduje(int32_t i) const
{
    if (!Przycisk(i)) return false;
    int32_t cx = 0;
    int32_t cy = 0;
    SrodekPrz(i, cx, cy);
    const double px = cx;
    // The seal hangs below its button, so the test is made around a point 0.67 of the seal height
    // under the button's centre. It looks for centres of lamps and other buttons nearer than 5
    // pixels, at every scale.
    const double py = cy + Zaokr(FMetryki.WysPl * 0.67);
    auto blisko = [&](int32_t x, int32_t y) { return std::hypot(x - px, y - py) < 5.0; };
    for (const TPtKontrolka& k : FKn)
        if (blisko(KnaPozycje(k.X), KnaPozycje(k.Y))) return true;
    for (int32_t j = 0; j < LiczbaPrz(); ++j)
        if (j != i && blisko(KnaPozycje(FPrz[j].X), KnaPozycje(FPrz[j].Y))) return true;
    return false;
}

// ---- Reading one layout ----

// The state of one reading: the fields of the current line, the scaling
// and what the per-kind readers count.
struct TPulpit::TUklad {
    // Points into the caller's lines and is set anew for each one. Blad reads through it, so it
    // must be set before any field is read.
    const std::string* Wiersz = nullptr;
    size_t NrWiersza = 0;  // from 1
    TOUArrayOfString Pola;
    bool TylkoPozycje = false;
    bool Skaluj = false;
    double Skala = 1.0;
    int32_t DodX = 0;
    int32_t DodY = 0;
    // Shared by single slots and slots in groups, and advanced in the order of the lines. A slot
    // inserted in a layout therefore changes the brightness of the slots after it.
    int32_t Jasnosc = 1;  // the brightness counter
    // Lines read so far per kind (addresses the n-th element when only
    // moving).
    int32_t NPrz = 0, NKn = 0, NLn = 0, NSz = 0, NGrSz = 0, NMier = 0, NAnim = 0, NWih = 0;

    [[noreturn]] void Blad(const std::string& Co, size_t Pole) const
    {
        throw EORVAError("TPulpit.WczytajUklad: " + Co + " " + std::to_string(Pole) + " w wierszu " +
                         std::to_string(NrWiersza) + ": " + *Wiersz);
    }
    bool Jest(size_t k) const { return k < Pola.size(); }
    const std::string& Str(size_t k) const
    {
        // Fields count from 0, the keyword being field 0. A missing field ends the reading with an
        // exception, so optional fields must be tested with Jest first.
        if (!Jest(k)) Blad("brak pola", k);
        return Pola[k];
    }
    int32_t Int(size_t k) const
    {
        int32_t v = 0;
        if (!TryStrToInt(Str(k), v)) Blad("niepoprawna liczba w polu", k);
        return v;
    }
    // A button delay: 16-bit milliseconds; a value beyond them is refused
    // with the button's name rather than wrapped into another delay.
    int16_t Opoznienie(size_t k, const std::string& Przycisk) const
    {
        const int32_t v = Int(k);
        if (v < INT16_MIN || v > INT16_MAX)
            Blad("opóźnienie przycisku " + Przycisk + " poza zakresem -32768..32767 w polu", k);
        return static_cast<int16_t>(v);
    }
    double Real(size_t k) const { return StrToFloatAny(Str(k), 0.0); }
    // A grid or cell position: absolute pixels (negative) follow the scale,
    // grid and cell counts do not (the metrics carry it).
    int32_t Poz(size_t k) const
    {
        const int32_t v = Int(k);
        // At scale 1.5 a position of -10 becomes -15, while 10 stays 10.
        return v < 0 && Skaluj ? Zaokr(v * Skala) : v;
    }
    // Pixel values, rounded to nearest, down or up when scaled.
    int32_t Px(size_t k) const { return Piksel(Skaluj ? std::nearbyint(Int(k) * Skala) : Int(k)); }
    int32_t PxDol(size_t k) const { return Piksel(Skaluj ? std::floor(Int(k) * Skala) : Int(k)); }
    int32_t PxGora(size_t k) const { return Piksel(Skaluj ? std::ceil(Int(k) * Skala) : Int(k)); }
};

void TPulpit::WczytajUklad(const TOUArrayOfString& Linie, const std::string& Sekcja, bool SkalujPiksele,
                           bool TylkoPozycje, int32_t DodX, int32_t DodY)
{
    FUstalanie = true;
    // A full reading also drops the plates and labels. When only moving, the elements stay, and
    // the lines give them new places by their order within each kind.
    if (!TylkoPozycje) {
        FPrz.clear();
        FKn.clear();
        FLn.clear();
        FSz.clear();
        FGrSz.clear();
        FMier.clear();
        FAnim.clear();
        FWih.clear();
        FTabl.clear();
        FOpisy.clear();
    }
    // The strip of gauge backgrounds is built again in both modes, since CzytajMiernik appends
    // every gauge to it. It must be emptied before the first line is read.
    FTloMierSzer = 0;
    FTloMierWys = 0;
    FGrafika->CzyscTlaMiernikow();

    TUklad u;
    u.TylkoPozycje = TylkoPozycje;
    u.Skaluj = SkalujPiksele;
    u.Skala = Skala;
    u.DodX = DodX;
    u.DodY = DodY;
    // An empty Sekcja takes in the whole text, and label lines then have no effect. Otherwise
    // nothing is read until the matching label, and the next different label stops the reading
    // again.
    bool wSekcji = Sekcja.empty();
    bool wSkali = true;
    for (size_t nr = 0; nr < Linie.size(); ++nr) {
        u.Wiersz = &Linie[nr];
        u.NrWiersza = nr + 1;
        u.Pola = PodzielWierszUkladu(Linie[nr]);
        if (u.Pola.empty()) continue;
        const std::string& slowo = u.Pola[0];
        if (slowo == "label" && !Sekcja.empty()) wSekcji = u.Jest(1) && u.Pola[1] == Sekcja;
        if (slowo == "skala") {
            const double s = u.Jest(1) ? StrToFloatAny(u.Pola[1], 0.0) : 0.0;
            // Lines after a skala line count only if its number is within 0.02 of the current
            // scale: at 1.25, 1.24 is taken and 1.2 is not. Such lines are already meant for that
            // scale, so pixel scaling is switched off for the rest of the reading.
            wSkali = std::fabs(static_cast<double>(Skala) - s) < 0.02;
            u.Skaluj = false;
        }
        // The filter stands after the label and skala tests, because those lines must be seen even
        // while reading is off in order to turn it on again.
        if (!wSekcji || !wSkali) continue;
        if (slowo == "button" || slowo == "prz")
            CzytajPrzycisk(u);
        else if (slowo == "slight" || slowo == "kn" || slowo == "lk")
            CzytajKontrolke(u);
        else if (slowo == "counter" || slowo == "ln")
            CzytajLicznik(u);
        else if (slowo == "dlight" || slowo == "sz")
            CzytajSzczeline(u);
        else if (slowo == "dlightgroup" || slowo == "grsz")
            CzytajGrupe(u);
        else if (slowo == "gauge" || slowo == "mier")
            CzytajMiernik(u);
        else if (slowo == "animation" || slowo == "anim")
            CzytajAnimacje(u);
        else if (slowo == "lever" || slowo == "dzwg")
            CzytajWihajster(u);
    }

    // Seals wait until all lines are read, because the collision test needs every lamp and button
    // in place.
    PolozPlomby(TylkoPozycje);
    if (!TylkoPozycje) {
        // These lists run parallel to the element lists, so they are sized once the counts are
        // final. When only moving, the counts do not change and the values are kept.
        FWymuszenie.assign(FPrz.size(), 0);
        FOutKn.assign(FKn.size(), 0);
        FOutSz.assign(FSz.size(), 0);
        FOutGrSz.assign(FGrSz.size(), 0);
        FOutLn.assign(FLn.size(), 0);
        FOutA.assign(FAnim.size(), 0);
    }
    // Plates may hang on buttons, levers and animations, so they are placed after those. After a
    // full reading both lists are empty, and the two loops matter only when moving.
    for (int32_t i = 0; i < static_cast<int32_t>(FOpisy.size()); ++i) PolozOpis(i);
    for (int32_t i = 0; i < static_cast<int32_t>(FTabl.size()); ++i) PolozTabl(i);
    FZmiana = true;
    // A telegram switched on before the desk had elements starts now.
    if (FTlgCzas == 0) {
        ZerujCienie();
        FTlgCzas = 500;
    }
}

namespace {

// The element that a layout line describes: a new one appended, or (when
// only moving) the n-th existing one of its kind, n counted over the lines
// of the kind; a line beyond the existing elements is skipped (-1). The
// fields are filled on a copy, so a line that fails adds or changes nothing.
template <typename T, typename F>
int32_t ElementUkladu(std::vector<T>& Elementy, int32_t& Licznik, bool TylkoPozycje, F Wypelnij)
{
    // The counter advances for a skipped line too, so that it keeps matching the order of the
    // lines. In a full reading n is also the index of the new element, as the list started empty.
    const int32_t n = Licznik++;
    if (TylkoPozycje && n >= static_cast<int32_t>(Elementy.size())) return -1;
    T e = TylkoPozycje ? Elementy[n] : T{};
    Wypelnij(e);
    if (TylkoPozycje)
        Elementy[n] = std::move(e);
    else
        Elementy.push_back(std::move(e));
    return n;
}

}  // namespace

void TPulpit::CzytajPrzycisk(TUklad& u)
{
    ElementUkladu(FPrz, u.NPrz, u.TylkoPozycje, [&](TPtPrzycisk& p) {
        p.X = static_cast<int16_t>(u.Poz(1));
        p.Y = static_cast<int16_t>(u.Poz(2));
        p.Rozm = static_cast<int16_t>(u.Px(4));
        p.Wys = static_cast<int16_t>(u.Px(5));
        if (!u.TylkoPozycje) {
            p.Typ = static_cast<int16_t>(u.Int(3));
            const bool wcisniety = u.Str(6) == "1";
            p.Nazwa = u.Str(7);
            // Fields 8 to 11 are optional, and a delay that is absent keeps its default. The name
            // is read before them because Opoznienie puts it in its error message.
            int16_t* czasy[] = {&p.CzWcisn, &p.CzWyc, &p.CzZwolnWcisn, &p.CzZwolnWyc};
            for (size_t k = 0; k < 4; ++k)
                if (u.Jest(8 + k)) *czasy[k] = u.Opoznienie(8 + k, p.Nazwa);
            p.Plomba = p.Typ == 3 || p.Typ == 4 || p.Typ == 5 || p.Typ == 7;
            p.TrzWcisn = wcisniety;
            p.TrzWyc = (p.Typ == 6 || p.Typ == 7) && !wcisniety;
            // Must come before the default radius is filled in below, since a Rozm of 0 in the
            // line is one of the two sizes that leave room for a seal.
            p.MiejscePl = p.Wys == 0 && (p.Rozm == 0 || p.Rozm == 5);
        }
        if (p.Rozm == 0) p.Rozm = static_cast<int16_t>(FMetryki.RPrz);
    });
}

void TPulpit::CzytajKontrolke(TUklad& u)
{
    const int32_t n = ElementUkladu(FKn, u.NKn, u.TylkoPozycje, [&](TPtKontrolka& k) {
        k.X = u.Poz(1);
        k.Y = u.Poz(2);
        if (u.TylkoPozycje) return;
        k.Kolor = u.Int(3);
        const int32_t kolor = u.Int(4);
        k.Orient = u.Int(5);
        k.Nazwa = u.Str(6);
        // Colours 7 and 8 mark a lamp of changing colour, which starts with code 0. Any other
        // colour gives twice its number, so 3 gives 6.
        k.KolorZm = kolor == 7 || kolor == 8;
        k.Jeden11 = kolor == 8;
        k.Kod = static_cast<uint8_t>(k.KolorZm ? 0u : 2u * static_cast<uint32_t>(kolor));
    });
    // Drawn by index, so it has to wait until ElementUkladu has stored the filled copy in FKn.
    if (n >= 0) FGrafika->RysujKn(n);
}

void TPulpit::CzytajLicznik(TUklad& u)
{
    const int32_t n = ElementUkladu(FLn, u.NLn, u.TylkoPozycje, [&](TPtLicznik& l) {
        l.X = u.Poz(1);
        l.Y = u.Poz(2);
        if (u.TylkoPozycje) return;
        l.Rodzaj = u.Int(3);
        l.Wartosc = u.Int(4);
        // The value read is kept twice, so that the initial one survives later changes of Wartosc.
        l.WartoscPocz = l.Wartosc;
        l.Nazwa = u.Str(5);
    });
    if (n >= 0) FGrafika->RysujLn(n);
}

void TPulpit::CzytajSzczeline(TUklad& u)
{
    const int32_t n = ElementUkladu(FSz, u.NSz, u.TylkoPozycje, [&](TPtSzczelina& s) {
        s.X = u.Poz(1);
        s.Y = u.Poz(2);
        if (u.TylkoPozycje) return;
        s.Rodzaj = u.Int(3);
        s.Zam3 = u.Str(4) == "1";
        s.Orient = u.Int(5);
        s.Nazwa = u.Str(6);
        s.Jasnosc = LosowaJasnosc(u.Jasnosc++);
    });
    if (n >= 0) FGrafika->RysujSz(FSz[n], FSz[n].Stan);
}

void TPulpit::CzytajGrupe(TUklad& u)
{
    const int32_t g = ElementUkladu(FGrSz, u.NGrSz, u.TylkoPozycje, [&](TPtGrSzczelin& gr) {
        // A negative count is read as 0. With two slots, their fields are 2 to 6 and 7 to 11, and
        // the name is field 12.
        const int32_t n = std::max(u.Int(1), 0);
        // The name follows the five fields of every slot: the count must fit
        // the fields the line holds before anything is allocated.
        const int64_t poleNazwy = 5 * static_cast<int64_t>(n) + 2;
        if (static_cast<uint64_t>(poleNazwy) >= u.Pola.size()) u.Blad("brak pola", static_cast<size_t>(poleNazwy));
        if (!u.TylkoPozycje) gr.Szczeliny.resize(static_cast<size_t>(n));
        // When only moving, the group keeps its number of slots; positions in the line beyond that
        // number are ignored.
        const int32_t ile = std::min(n, static_cast<int32_t>(gr.Szczeliny.size()));
        for (int32_t k = 0; k < ile; ++k) {
            TPtSzczelina& s = gr.Szczeliny[k];
            const size_t p = 5 * static_cast<size_t>(k) + 2;
            s.X = u.Poz(p);
            s.Y = u.Poz(p + 1);
            if (u.TylkoPozycje) continue;
            s.Rodzaj = u.Int(p + 2);
            s.Zam3 = u.Str(p + 3) == "1";
            s.Orient = u.Int(p + 4);
            s.Jasnosc = LosowaJasnosc(u.Jasnosc++);
        }
        if (!u.TylkoPozycje) gr.Nazwa = u.Str(static_cast<size_t>(poleNazwy));
    });
    if (g < 0) return;
    // Every slot of a group is drawn with the state of the group, not with one of its own.
    for (const TPtSzczelina& s : FGrSz[g].Szczeliny) FGrafika->RysujSz(s, FGrSz[g].Stan);
}

void TPulpit::CzytajMiernik(TUklad& u)
{
    const int32_t n = ElementUkladu(FMier, u.NMier, u.TylkoPozycje, [&](TPtMiernik& m) {
        m.X = u.Px(1);
        m.Y = u.Px(2);
        m.Szer = u.PxDol(3);
        m.Wys = u.PxDol(4);
        m.OsX = u.Px(5);
        m.OsY = u.Px(6);
        m.Dl = u.Px(7);
        m.Grubosc = static_cast<float>(u.Real(8) * (u.Skaluj ? u.Skala : 1.0));
        int32_t obrX = 0;
        // A picture position that is -1 or not a number sets both coordinates to -1, and field 14
        // is then not read. The shifts DodX and DodY apply only to a real position.
        if (!TryStrToInt(u.Str(13), obrX) || obrX == -1) {
            m.ObrX = -1;
            m.ObrY = -1;
        } else {
            m.ObrX = u.PxGora(13) + u.DodX;
            m.ObrY = u.PxGora(14) + u.DodY;
        }
        if (!u.TylkoPozycje) {
            constexpr double stopien = std::numbers::pi / 180.0;
            m.Kolor = u.Int(9);
            m.KatMin = static_cast<float>(u.Real(10) * stopien);
            m.KatMax = static_cast<float>(u.Real(11) * stopien);
            m.Szybkosc = static_cast<float>(u.Real(12));
            m.Nazwa = u.Str(15);
        }
        m.Pokazana = -1.0f;
        // The strip width so far is this gauge's place in it, so it is taken before the gauge adds
        // its own width. Gauges 40 and 30 wide get places 0 and 40, and the strip grows to 70.
        m.PozTla = FTloMierSzer;
    });
    if (n < 0) return;
    // Its background goes to the strip, beside those of the gauges before it.
    FTloMierSzer = Piksel(static_cast<double>(FTloMierSzer) + FMier[n].Szer);
    FTloMierWys = std::max(FTloMierWys, FMier[n].Wys);
    FGrafika->ZapamietajTloMiernika(n);
}

void TPulpit::CzytajAnimacje(TUklad& u)
{
    const int32_t n = ElementUkladu(FAnim, u.NAnim, u.TylkoPozycje, [&](TPtAnimacja& a) {
        a.X = u.Px(1);
        a.Y = u.Px(2);
        a.Szer = u.PxDol(3);
        a.Wys = u.PxDol(4);
        a.ZrX = u.PxGora(5) + u.DodX;
        a.ZrY = u.PxGora(6) + u.DodY;
        if (u.TylkoPozycje) return;
        a.Klatek = u.Int(7);
        a.Uklad = u.Int(8);
        const int32_t pocz = u.Int(9);
        a.Nazwa = u.Str(10);
        // The first frame is kept between 0 and Klatek - 1: with 4 frames, 9 becomes 3. A count of
        // 0 gives frame 0. The 64-bit arithmetic keeps Klatek - 1 from overflowing.
        a.Klatka = static_cast<uint8_t>(std::max<int64_t>(0, std::min<int64_t>(pocz, int64_t{a.Klatek} - 1)));
        a.KlatkaPop = a.Klatka;
        a.KlatkaPocz = a.Klatka;
    });
    if (n >= 0) RysujKlatkeAnim(n);
}

void TPulpit::CzytajWihajster(TUklad& u)
{
    ElementUkladu(FWih, u.NWih, u.TylkoPozycje, [&](TPtWihajster& w) {
        w.X = u.Px(1);
        w.Y = u.Px(2);
        w.Szer = u.Px(3);
        w.Wys = u.Px(4);
        if (!u.TylkoPozycje) w.Nazwa = u.Str(5);
    });
}

void TPulpit::PolozPlomby(bool TylkoPozycje)
{
    const int32_t n = LiczbaPrz();
    if (n == 0) return;
    // The draws start from a number between 1 and 5 that depends on the count of buttons: 12
    // buttons start at 3. The same layout therefore gets the same seals at every full reading.
    int32_t licznik = n % 5 + 1;
    FGrafika->PrzygotujTlaPlomb(n);
    for (int32_t i = 0; i < n; ++i) {
        // Done for every button, with or without a seal, and before MieszajPlombe puts the seal on
        // the desk.
        FGrafika->ZapamietajTloPlomby(i);
        TPtPrzycisk& p = FPrz[i];
        if (!p.Plomba || !p.MiejscePl) {
            p.WzorPl = 0;
            continue;
        }
        int32_t wzor = p.WzorPl;
        if (!TylkoPozycje) {
            // The counter advances only for buttons that get a seal. On a collision a drawn 0 or 1
            // becomes 2, and a drawn 3 becomes 4. When only moving, the picture chosen earlier is
            // kept and no collision is tested.
            wzor = LosowyWzorPlomby(licznik++);
            // A lamp or button under the seal: pictures 2 and 4 hang aside.
            if (PlombaKoliduje(i)) wzor = wzor > 1 && (wzor != 2 || licznik % 2 == 1) ? 4 : 2;
        }
        p.WzorPl = static_cast<int16_t>(wzor);
        FGrafika->MieszajPlombe(i);
    }
}
