// The ".mon" layout file: its reader and the rules of its picture and
// window tables.

#include "desks/workstation/uklad_mon.h"

#include "core/text_file.h"
#include "core/text_pl.h"

void CzytajMon(const TOUArrayOfString& Linie, TRodzajStanowiska Rodzaj, const TObslugaMon& Obsluga)
{
    int32_t W = 1024;
    int32_t H = 768;
    float Z = 1.0f;
    bool rejestr = false;
    TORVATextFileLineReader r;
    for (const std::string& linia : Linie) {
        // The reader is reused, so the fields read below belong to the line split here.
        r.SplitLine(linia);
        const std::string slowo = r.Str(0);
        if (slowo == "bmp") {
            W = r.Int(1, 0);
            H = r.Int(2, 0);
            Z = static_cast<float>(r.Float(3, 0.0));
        } else if (slowo == "obraz") {
            const int32_t n = r.Int(1, 0);
            const std::string nazwa = r.Str(2);
            const auto x = static_cast<float>(r.Float(3, 0.0));
            const auto y = static_cast<float>(r.Float(4, 0.0));
            if (Obsluga.UstawObraz) Obsluga.UstawObraz(n, nazwa, x, y, Z);
        } else if (slowo == "okno") {
            TLiniaOknaMon o;
            o.Nr = r.Int(1, 0);
            o.X = r.Int(2, 0);
            o.Y = r.Int(3, 0);
            o.W = r.Int(4, 0);
            o.H = r.Int(5, 0);
            o.Tryb = r.Str(6);
            o.BmpSzer = W;
            o.BmpWys = H;
            // The flag is tested before the text, so only the first "r" opens the register; a
            // second one goes to r.Int, is no number and asks for picture 0.
            if (Rodzaj != TRodzajStanowiska::EB300 && !rejestr && LowerCasePL(r.Str(7)) == "r") {
                o.Obraz = -1;
                rejestr = true;
            } else {
                o.Obraz = r.Int(7, 0);
            }
            // The count is checked first because the options field may be absent, and reading a
            // missing field raises an error.
            if (Rodzaj == TRodzajStanowiska::EB300 && r.Count() >= 9) o.Opcje = r.Str(8);
            if (Obsluga.UstawOkno) Obsluga.UstawOkno(o);
        }
    }
}

void UstawObrazMon(std::vector<TObrazMon>& Obrazy, int32_t Nr, const TObrazMon& Obraz)
{
    const auto liczba = static_cast<int32_t>(Obrazy.size());
    // Numbers must arrive without gaps: with two pictures in the table, 2 appends, 0 and 1
    // replace, and 3 is dropped.
    if (Nr == liczba)
        Obrazy.push_back(Obraz);
    else if (Nr >= 0 && Nr < liczba)
        Obrazy[static_cast<std::size_t>(Nr)] = Obraz;
}

std::string PodpisOknaMon(TRodzajStanowiska Rodzaj, int32_t Obraz)
{
    const std::string rdzen = Rodzaj == TRodzajStanowiska::C900 ? "C900" : "EbiScreen";
    if (Obraz == -1) return rdzen + " (rej.)";
    if (Obraz == 0) return rdzen;
    // Captions count from 1 while pictures count from 0, so picture 1 reads "EbiScreen (2)".
    return rdzen + " (" + std::to_string(Obraz + 1) + ")";
}

std::string OpcjeOknaEB300(int32_t Nr, const std::string& Opcje)
{
    if (!Opcje.empty()) return Opcje;
    return Nr == 0 ? "SZA" : "S";
}

TZmianaOknaMon UstawOknoMon(std::vector<TOknoMon>& Okna, const TLiniaOknaMon& Linia, TRodzajStanowiska Rodzaj,
                            const TEkranMon& Ekran)
{
    const auto liczba = static_cast<int32_t>(Okna.size());
    // A refused number leaves before the table is touched.
    if (Linia.Nr < 0 || Linia.Nr > liczba) return TZmianaOknaMon::Brak;
    const bool nowe = Linia.Nr == liczba;
    if (nowe) Okna.emplace_back();
    // The reference is taken after emplace_back, which may move the elements.
    TOknoMon& o = Okna[static_cast<std::size_t>(Linia.Nr)];

    int32_t obraz = Linia.Obraz;
    if (nowe) {
        o.Podpis = PodpisOknaMon(Rodzaj, obraz);
    } else if (Rodzaj != TRodzajStanowiska::EB300) {
        // The register window stays one; a picture window keeps its picture
        // when the line asks for the register.
        if (o.Obraz == -1 || obraz == -1) obraz = o.Obraz;
    }

    std::string tryb = UpperCasePL(Linia.Tryb);
    // A window that lost its size or was moved into the desktop gets a
    // frame: the EB300 turns a frameless window framed and keeps any other
    // mode, the other kinds keep a frameless one and make the rest "O".
    auto zwykly = [&tryb, Rodzaj] {
        if (Rodzaj == TRodzajStanowiska::EB300) {
            if (tryb == "F") tryb.assign(1, 'O');
        } else if (tryb != "F") {
            tryb.assign(1, 'O');
        }
    };
    int32_t w = Linia.W;
    int32_t h = Linia.H;
    // One missing side replaces both, and this comes before the desktop check so that the default
    // size is fitted too.
    if (w == -1 || h == -1) {
        w = 1024;
        h = 768;
        zwykly();
    }
    int32_t x = Linia.X;
    int32_t y = Linia.Y;
    // Only both values at -1 centre the window; x -1 with y 50 is an ordinary place and goes
    // through the limits below.
    o.Wysrodkuj = x == -1 && y == -1;
    if (!o.Wysrodkuj) {
        const TRect& p = Ekran.Pulpit;
        // On a desktop from 0 to 1920, a window 800 wide at 1500 moves to 1120. The left edge is
        // checked after the right, so a window 2000 wide goes to -80 and then to 0, keeping its
        // left side in view.
        if (x + w > p.Right) {
            x = p.Right - w;
            zwykly();
        }
        if (x < p.Left) {
            x = p.Left;
            zwykly();
        }
        if (y + h > p.Bottom) {
            y = p.Bottom - h;
            zwykly();
        }
        if (y < p.Top) {
            y = p.Top;
            zwykly();
        }
    }
    // For a centred window these stay -1.
    o.X = x;
    o.Y = y;
    // The limits above used the full height; only the stored client height loses the menu bar.
    o.Szer = w;
    // An EB3 window's menu bar takes its height from the client area.
    o.Wys = Rodzaj == TRodzajStanowiska::EB3 ? h - Ekran.WysokoscMenu : h;
    o.Tryb = tryb;
    o.BezRamki = tryb == "F";
    o.Obraz = obraz;
    o.Opcje = Linia.Opcje;
    // A register window has no bitmap, so it keeps the sizes it had.
    if (obraz >= 0) {
        o.BmpSzer = Linia.BmpSzer;
        o.BmpWys = Linia.BmpWys;
    }
    return nowe ? TZmianaOknaMon::Nowe : TZmianaOknaMon::Zmienione;
}
