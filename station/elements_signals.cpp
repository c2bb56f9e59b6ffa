/*
 * Turns parsed layout records into the signals, gantries, boards, sensors, barriers and road
 * signals of the model. Every reader starts with CzytajBaz, then takes its values through
 * attribute getters that supply a default for a missing entry. Texts such as "typ" and "konstr"
 * are lowercased and mapped to small numeric codes, and some signs and ranges carry a second
 * meaning. Light signals and boards also pass the model's general attributes to KodNazwy, so
 * crossing names get their numbers from one common list. Links to neighbours are stored as plain
 * numbers from the record.
 */
#include "station/elements_signals.h"

#include <cmath>
#include <string_view>

#include "core/messages.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "station/utr_records.h"

using namespace std::string_view_literals;

namespace {

// Speed of a signal: |vmax|, negated for a signal towards a line with
// automatic block ("szlsbl").
float PredkoscSygnalu(double VMax, bool SzlSbl)
{
    // The sign of the attribute is dropped first, so "vmax" 60 and -60 both give 60, or -60 with
    // SzlSbl. The sign of the result therefore carries only the line flag.
    const double v = std::fabs(VMax);
    return static_cast<float>(SzlSbl ? -v : v);
}

bool Zawiera(const std::string& Tekst, const char* Fragment)
{
    return Tekst.find(Fragment) != std::string::npos;
}

}  // namespace

// ---- TSRKSygnSw ----

void TSRKSygnSw::Czytaj(const TUTRSygn& Rekord, TOUAttrArray& Atrybuty)
{
    CzytajBaz(Rekord);
    PolOdc = PolOdcZ(Rekord.Pol);
    D = static_cast<float>(AtrFloat("d", 2.5));
    Dy = static_cast<float>(AtrFloat("dy", 0.0));

    const std::string typ = LowerCasePL(AtrStr("typ", ""));
    // Kinds up to 50 are multiples of ten, which leaves the last digit free for the construction 0
    // to 7. Codes from 61 up are complete in themselves. An unknown "typ" stays 0.
    int32_t rodzaj = 0;
    if (typ == "sbl"sv) {
        rodzaj = 10;
    } else if (typ == "wz"sv) {
        rodzaj = 20;
    } else if (typ == "to"sv) {
        rodzaj = 30;
    } else if (typ == "w3"sv || typ == "sp"sv) {
        rodzaj = 40;
    } else if (typ == "tm"sv) {
        rodzaj = 50;
    } else if (typ == "topp"sv) {
        rodzaj = 61;
    } else if (typ == "topl"sv) {
        rodzaj = 62;
    } else if (typ == "tr"sv) {
        rodzaj = 81;
    } else if (typ == "ptr"sv) {
        rodzaj = 82;
    }

    const std::string konstr = LowerCasePL(AtrStr("konstr", ""));
    int32_t konstrukcja = 0;
    if (konstr == "prosty"sv) {
        konstrukcja = 1;
    } else if (konstr == "odchl"sv) {
        konstrukcja = 2;
    } else if (konstr == "odchp"sv) {
        konstrukcja = 3;
    } else if (konstr == "wysl"sv) {
        konstrukcja = 4;
    } else if (konstr == "wysp"sv) {
        konstrukcja = 5;
    } else if (konstr == "bramka"sv) {
        konstrukcja = 6;
    } else if (konstr == "karz"sv) {
        konstrukcja = 7;
    } else {
        // Reached for a missing or unknown "konstr". Only here does "ukryty" count: it gives
        // construction 0, while an explicit "prosty" stays 1 even with it.
        konstrukcja = AtrBool("ukryty", false) ? 0 : 1;
    }

    // Crossing signals on a gantry become 71 or 72. This must come before Typ is formed and before
    // the test for the crossing number below, which both use the changed value.
    if (konstrukcja == 6 && (rodzaj == 61 || rodzaj == 62)) rodzaj += 10;
    // For example "sbl" on a gantry gives 10 + 6 = 16, while "topp" on a gantry is already 71 and
    // takes no construction digit.
    Typ = static_cast<uint8_t>(rodzaj <= 50 ? rodzaj + konstrukcja : rodzaj);

    NrNosnika = 0;
    // The construction decides what NrNosnika refers to: a light signal's mast for 4 and 5, a
    // gantry for 6. In both cases the offset read from "d" is replaced by one relative to the
    // carrier, with default 0 instead of 2.5.
    if (konstrukcja == 4 || konstrukcja == 5) {
        NrNosnika = static_cast<int16_t>(Rekord.NrMasztSw);
        D = static_cast<float>(AtrFloat("masztp", 0.0));
    } else if (konstrukcja == 6) {
        NrNosnika = static_cast<int16_t>(Rekord.NrBramka);
        D = static_cast<float>(AtrFloat("bramkap", 0.0));
    }

    KodUkladu = 0.0f;
    VMax = 0.0f;
    Uklad.clear();
    if (rodzaj <= 50) {
        Uklad = AtrStr("uk", "");
        const bool maKreske = Zawiera(Uklad, "-");
        // Appends the W24 lamp once: "abc" becomes "abc-w" and "abc-z" becomes "abc-zw". A layout
        // that already holds a "w" is left as it is.
        if (AtrBool("w24", false) && !Zawiera(Uklad, "w")) Uklad += maKreske ? "w" : "-w";
        const size_t kreska = Uklad.find('-');
        int32_t kod = 0;
        if (kreska != std::string::npos) {
            // Gives the number of characters before the dash less one, the same base as the branch
            // without a dash: "abc-w" has the dash at 3, so 4 - 2 = 2, and the "w" then makes it
            // 32.
            kod = static_cast<int32_t>(kreska + 1) - 2;
            // The two-letter endings are tested first because "-zp" also contains "-z" and would
            // otherwise add only 10.
            if (Zawiera(Uklad, "-zp") || Zawiera(Uklad, "-pz")) {
                kod += 20;
            } else if (Zawiera(Uklad, "-z") || Zawiera(Uklad, "-p")) {
                kod += 10;
            }
            if (Zawiera(Uklad, "w")) kod += 30;
        } else {
            // "abc" gives 2; an empty layout gives -1.
            kod = static_cast<int32_t>(Uklad.size()) - 1;
        }
        KodUkladu = static_cast<float>(kod);
    }
    if (rodzaj <= 20) VMax = PredkoscSygnalu(AtrFloat("vmax", 0.0), AtrBool("szlsbl", false));
    // For these kinds KodUkladu holds the crossing number, limited to 1..32, instead of a head
    // shape.
    if (rodzaj == 61 || rodzaj == 62 || rodzaj == 71 || rodzaj == 72) {
        KodUkladu = static_cast<float>(ClampInt(KodNazwy(AtrStr("nazwap", "1"), Atrybuty, "nazwypkm"), 1, 32));
    }

    // Added last, since the code stays within a byte (at most 82 + 100) and the choices above rest
    // on the plain kind.
    if (AtrBool("uniew", false)) Typ = static_cast<uint8_t>(Typ + 100);
}

// ---- TSRKSygnKs ----

void TSRKSygnKs::Czytaj(const TUTRSygn& Rekord)
{
    CzytajBaz(Rekord);
    PolOdc = PolOdcZ(Rekord.Pol);
    D = static_cast<float>(AtrFloat("d", 2.5));
    Dy = static_cast<float>(AtrFloat("dy", 0.0));

    const std::string typ = LowerCasePL(AtrStr("typ", ""));
    const std::string konstr = LowerCasePL(AtrStr("konstr", ""));
    const bool bramka = konstr == "bramka"sv;
    const bool wysoki = konstr == "wysoki"sv;
    // Columns: on a gantry, "wysoki", any other construction.
    struct TWiersz {
        const char* Typ;
        uint8_t Kody[3];
    };
    // The construction matters only in the first four rows; the others repeat one code. Codes up
    // to 5 take lamps and a speed below, and codes up to 9 can hang on a gantry, so the numbering
    // itself steers the later tests.
    static const TWiersz Tablica[] = {
        {"sem1r", {4, 2, 0}}, {"sem2r", {5, 3, 1}}, {"to2st", {8, 6, 6}}, {"to3st", {9, 7, 7}},
        {"tz", {10, 10, 10}}, {"tm", {11, 11, 11}}, {"tr", {12, 12, 12}}, {"ptr", {13, 13, 13}},
    };
    // An unknown "typ" keeps 0, the code of a "sem1r" of ordinary construction, whatever "konstr"
    // says.
    Typ = 0;
    for (const TWiersz& w : Tablica) {
        if (typ == w.Typ) {
            Typ = w.Kody[bramka ? 0 : (wysoki ? 1 : 2)];
            break;
        }
    }

    NrNosnika = 0;
    // Types 10 to 13 keep the offset from "d" and no carrier even with "bramka". The limits here
    // and below need Typ before 100 is added.
    if (bramka && Typ <= 9) {
        NrNosnika = static_cast<int16_t>(Rekord.NrBramka);
        D = static_cast<float>(AtrFloat("bramkap", 0.0));
    }

    if (Typ <= 5) {
        const std::string tosw = LowerCasePL(AtrStr("tosw", ""));
        const bool w24 = AtrBool("w24", false);
        const bool sz = AtrBool("sz", false);
        if (!tosw.empty() && w24) {
            MsgBox("Sygnalizator kształtowy",
                   "Jednoczesne umieszczenie wskaźnika W24 i tarczy ostrzegawczej na semaforze kształtowym " +
                       Nazwa + " nieobsługiwane.",
                   MB_OK | MB_ICONERROR);
        }
        // The value is built as 0 for nothing, 1 for W24, 2 for disc "1k" and 3 for disc "2k",
        // plus 4 with "sz"; so "sz" with "2k" gives 7. The disc is tested before W24 and wins when
        // both are given.
        int32_t konf = 0;
        if (sz && tosw == "2k"sv) {
            konf = 7;
        } else if (sz && tosw == "1k"sv) {
            konf = 6;
        } else if (sz && w24) {
            konf = 5;
        } else if (sz) {
            konf = 4;
        } else if (tosw == "2k"sv) {
            konf = 3;
        } else if (tosw == "1k"sv) {
            konf = 2;
        } else if (w24) {
            konf = 1;
        }
        KonfLamp = static_cast<float>(konf);
        VMax = PredkoscSygnalu(AtrFloat("vmax", 0.0), AtrBool("szlsbl", false));
    }

    if (AtrBool("uniew", false)) Typ = static_cast<uint8_t>(Typ + 100);
}

// ---- TSRKBramka ----

void TSRKBramka::Czytaj(const TUTRObjTor& Rekord, TSRKUTRBaz& Uklad)
{
    CzytajBaz(Rekord);
    // Fills X, Y and Kat from the track position and the lateral offset, so the gantry keeps no
    // track position of its own.
    Uklad.Polozenie(Rekord.Pol, AtrFloat("d", 2.5), X, Y, Kat);
    const std::string typ = LowerCasePL(AtrStr("typ", ""));
    Szer = AtrFloat("w", 10.0);
    // The sign marks the "pp" type: the default width 10 is stored as -10, so drawing or measuring
    // needs the absolute value.
    if (typ == "pp"sv) Szer = -Szer;
    Wys = AtrFloat("h", 12.0);
    TypC = typ == "c"sv;
}

// ---- TSRKWsk ----

void TSRKWsk::Czytaj(const TUTRObjTor& Rekord, TOUAttrArray& Atrybuty)
{
    CzytajBaz(Rekord);
    PolOdc = PolOdcZ(Rekord.Pol);
    D = static_cast<float>(AtrFloat("d", 2.5));
    Dy = static_cast<float>(AtrFloat("dy", 0.0));

    const std::string typ = LowerCasePL(AtrStr("typ", ""));
    const bool ukryty = AtrBool("ukryty", false);
    if (typ == "w4"sv) {
        Typ = ukryty ? 3 : 0;
        const int32_t numer = ClampInt(KodNazwy(AtrStr("nazwap", "0"), Atrybuty, "nazwypw4"), 1, 9);
        // Packs two values into one: number 3 with "odl" 50 gives 5003. For a whole "odl" the last
        // two digits are the number, which the limit 1..9 keeps clear of the distance.
        Wart1 = static_cast<float>(numer + 100.0 * AtrFloat("odl", 0.0));
        Wart2 = static_cast<float>(AtrFloat("vodj", 0.0));
    } else if (typ == "w5"sv) {
        Typ = ukryty ? 4 : 1;
        Wart1 = static_cast<float>(AtrFloat("vszl", 0.0));
        // The distance number: odd on the left track, even on the right one.
        int64_t n = Zaokraglij(std::fabs(AtrFloat("odl", 0.0)));
        // The minimum of 2 keeps the number above 0 after the parity step: 2 becomes 1 on the left
        // track and stays 2 on the right, 7 becomes 6 on the right. The sign is then free to mark
        // "szlsbl".
        if (n < 2) n = 2;
        const bool lewy = AtrBool("lewy", false);
        if (lewy && n % 2 == 0) n -= 1;
        if (!lewy && n % 2 != 0) n -= 1;
        if (AtrBool("szlsbl", false)) n = -n;
        Wart2 = static_cast<float>(n);
    } else if (typ == "d1"sv) {
        Typ = 2;
        // Overrides any "d" of the record, so this board has no lateral offset.
        D = 0.0f;
    } else if (typ == "zmianav"sv) {
        Typ = 5;
        Wart1 = static_cast<float>(AtrFloat("vmax", 0.0));
        Wart2 = static_cast<float>(AtrInt("calyskl", 0));
    } else if (typ == "koniecp"sv) {
        Typ = 6;
    } else if (typ == "koniecm"sv) {
        Typ = 7;
    } else if (typ == "przej"sv) {
        Typ = 8;
        // Uses the same name list as the crossing numbers of light signals, so equal names can be
        // matched by number.
        Wart1 = static_cast<float>(ClampInt(KodNazwy(AtrStr("nazwap", "1"), Atrybuty, "nazwypkm"), 1, 32));
        Wart2 = static_cast<float>(AtrFloat("vmax", 0.0));
    } else if (typ == "km"sv) {
        Typ = 9;
        Wart1 = static_cast<float>(AtrFloat("km", 0.0));
    } else {
        // An unknown type is read as a visible W4 with both values 0; "ukryty" has no effect on
        // it.
        Typ = 0;
    }

    switch (Typ) {
    case 0:
    case 3:
        Znacznik = "wW4";
        break;
    case 1:
    case 4:
        Znacznik = "wW5";
        break;
    case 2:
        Znacznik = "wD1";
        break;
    case 5:
        Znacznik = "wzmV";
        break;
    default:
        Znacznik.clear();
        break;
    }

    switch (Typ) {
    case 0:
    case 3:
        KodSyg = 400;
        break;
    case 1:
    case 4:
        KodSyg = 800;
        break;
    case 2:
        KodSyg = 0;
        break;
    case 5:
        // A speed change to 60 gets code 460, inside the 400 to 760 range that FP1SortujKod treats
        // as one class. Wart1 must already be set.
        KodSyg = static_cast<int16_t>(Zaokraglij(Wart1) + 400);
        break;
    case 6:
        KodSyg = 390;
        break;
    case 7:
        KodSyg = 790;
        break;
    case 8:
        KodSyg = 370;
        break;
    case 9:
        KodSyg = 770;
        break;
    default:
        KodSyg = -1;
        break;
    }

    LMin = AtrInt("lmin", 0);
    LMax = AtrInt("lmax", 0);
    SzlBl2k = AtrBool("szlbl2k", true);
}

// ---- TSRKCT, TSRKTorPoj ----

void TSRKCT::Czytaj(const TUTRObjTor& Rekord)
{
    CzytajBaz(Rekord);
    PolOdc = PolOdcZ(Rekord.Pol);
    Widoczny = !AtrBool("ukryty", false);
}

// Takes only the track position; symbol, point, heading and level keep their initial values here.
void TSRKTorPoj::Czytaj(const TUTRObjTor& Rekord)
{
    CzytajBaz(Rekord);
    PolOdc = PolOdcZ(Rekord.Pol);
}

// ---- TSRKRg ----

void TSRKRg::Czytaj(const TUTRObjSwob& Rekord)
{
    CzytajBaz(Rekord);
    X = Rekord.Pkt.x;
    Y = Rekord.Pkt.y;
    Kat = Rekord.Kat;
    Poziom = static_cast<uint8_t>(AtrInt("z", 0));
    const double l = std::fabs(AtrFloat("l", 2.0));
    // The type alone sets the sign, as the absolute value is taken first. A missing "typ" counts
    // as "p", so the defaults give -2.
    Dlugosc = static_cast<float>(LowerCasePL(AtrStr("typ", "p")) == "p" ? -l : l);
    CzasZamk = static_cast<int16_t>(AtrInt("tzmk", 8000));
}

// ---- TSRKSygnDr ----

void TSRKSygnDr::Czytaj(const TUTRObjSwob& Rekord)
{
    CzytajBaz(Rekord);
    X = Rekord.Pkt.x;
    Y = Rekord.Pkt.y;
    Kat = Rekord.Kat;
    Poziom = static_cast<uint8_t>(AtrInt("z", 0));
    const std::string typ = LowerCasePL(AtrStr("typ", "2k"));
    if (typ == "1k"sv) {
        Uklad = 0;
    } else if (typ == "1k1l"sv) {
        Uklad = 2;
    } else if (typ == "1k1p"sv) {
        Uklad = 3;
    } else if (typ == "2k2"sv) {
        Uklad = 4;
    } else {
        // Covers "2k", a missing "typ" and any unknown text.
        Uklad = 1;
    }
    // Taken as given; FMiganie shows a steady red for a rate of 0 or below.
    Migniec = AtrInt("f", 60);
}
