// The sentences of the telephone dialogue with the neighbouring posts: one
// builder from a phrase key and the facts of the sentence, and the long and
// short wordings of train descriptions.

#include <cmath>
#include <cstring>

#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/lines/lpost.h"
#include "telephony/mltr.h"

namespace {

// Every occurrence of Z in T, letter case ignored (Polish letters
// included), in one left-to-right pass.
std::string ZamienBezWielkosci(const std::string& T, const std::string& Z, const std::string& Na) {
    // The search runs on lower-case copies, while the output is cut from the original T, so text
    // outside the matches keeps its case. This works only if positions in both strings agree,
    // hence the length comparison that follows.
    const std::string t = LowerCasePL(T);
    const std::string z = LowerCasePL(Z);
    // Lower case keeps the byte length of the letters this table uses; where
    // it would not, the plain comparison stands in.
    if (t.size() != T.size() || z.size() != Z.size() || z.empty()) return ReplaceAll(T, Z, Na);
    std::string w;
    // od is the end of the last match in T. Each round copies the text from there to the next
    // match and then adds the replacement.
    size_t od = 0;
    for (size_t p = t.find(z); p != std::string::npos; p = t.find(z, od)) {
        w.append(T, od, p - od);
        w += Na;
        // The search goes on behind the match in the source, never in the inserted text, so a
        // replacement that contains the searched phrase cannot cause an endless loop.
        od = p + z.size();
    }
    w.append(T, od, std::string::npos);
    return w;
}

// Rows are applied one after another, and each works on the result of the previous ones. The order
// of rows in a table is therefore part of its meaning.
std::string ZamienTabela(std::string T, const char* const (*Tabela)[2], size_t N) {
    for (size_t i = 0; i < N; ++i) T = ZamienBezWielkosci(T, Tabela[i][0], Tabela[i][1]);
    return T;
}

// Abbreviation on the left, full wording on the right; longer or more specific rows must precede
// the general ones. "2 lok. luzem" first becomes "2 lok. luz." and then "dwie lokomotywy luzem";
// if the bare "lok. luz." row came earlier, the numbered rows would find nothing. Likewise "z pop.
// sprz." stands before "z pop.", which would otherwise leave "z popychaczem sprz.".
const char* const kRozwin[][2] = {
    {"lok. luzem", "lok. luz."},
    {"2 lok. luz.", "dwie lokomotywy luzem"},
    {"3 lok. luz.", "trzy lokomotywy luzem"},
    {"4 lok. luz.", "cztery lokomotywy luzem"},
    {"5 lok. luz.", "pięć lokomotyw luzem"},
    {"6 lok. luz.", "sześć lokomotyw luzem"},
    {"lok. luz.", "lokomotyw luzem"},
    {"z podw. tr.", "z podwójną trakcją"},
    {"z potr. tr.", "z potrójną trakcją"},
    {"z poczw. tr.", "z poczwórną trakcją"},
    {"z przekr. skr.", "z przekroczoną skrajnią"},
    {"przekr. skr.", "z przekroczoną skrajnią"},
    {"z TN", "z towarami niebezpiecznymi"},
    {"z popych.", "z popychaczem"},
    {"z pop. sprz.", "z popychaczem sprzęgniętym"},
    {"z pop.", "z popychaczem"},
};

// The way back, with the same rule of order: "z popychaczem sprzęgniętym" must be tried before "z
// popychaczem". The row for "z popychem" relies on a later row: it yields "z popychaczem", which
// then becomes "z popych.". It is not an exact inverse of kRozwin: "z pop." expands to "z
// popychaczem" and comes back as "z popych.".
const char* const kSkroc[][2] = {
    {"dwie lokomotywy luzem", "2 lok. luz."},
    {"trzy lokomotywy luzem", "3 lok. luz."},
    {"cztery lokomotywy luzem", "4 lok. luz."},
    {"pięć lokomotyw luzem", "5 lok. luz."},
    {"sześć lokomotyw luzem", "6 lok. luz."},
    {"lokomotyw luzem", "lok. luz."},
    {"lokomotywy luzem", "lok. luz."},
    {"z podwójną trakcją", "z podw. tr."},
    {"z potrójną trakcją", "z potr. tr."},
    {"z poczwórną trakcją", "z poczw. tr."},
    {"z przekroczoną skrajnią", "przekr. skr."},
    {"z towarami niebezpiecznymi", "z TN"},
    {"z popychem", "z popychaczem"},
    {"z popychaczem sprzęgniętym", "z pop. sprz."},
    {"z popychaczem", "z popych."},
};

// Nominative to genitive, needed where the sentence says "dla pociągu ...", as in "dla pociągu
// roboczego 1234".
const char* const kDopelniacz[][2] = {
    {"gospodarczy", "gospodarczego"}, {"roboczy", "roboczego"},         {"sieciowy", "sieciowego"},
    {"ratunkowy", "ratunkowego"},     {"próbny", "próbnego"},           {"doświadczalny", "doświadczalnego"},
    {"inspekcyjny", "inspekcyjnego"},
};

// Stems without endings, so that both "gospodarczy" and the "gospodarczego" made from kDopelniacz
// are recognised. WzorTel changes the case before it sorts the items, so a full nominative here
// would miss the changed form.
const char* const kRodzaje[] = {"gospodarcz", "robocz", "sieciow", "drezyn",        "ratunkow",
                                "próbn",      "doświadcz", "inspekc", "specjalnego zn"};

// Fragments that mark an item as a destination or purpose of the run. WzorTel tests kRodzaje
// first, so an item matching both lists counts as a kind.
const char* const kCele[] = {"do km",      "do kilom",   "do boczn",        "na boczn",  "z obsługą bocz", "do ład",
                             "na ład",     "z obsługą ład", "z postojem", "z powr", "zpowr",          "spowr"};

// A comma between two digits is kept inside its item ("12,5").
const char kChroniony = '\x01';

// PosTextPL takes the searched text first and gives a position counted from 1; 0 means not found.
// The wrapper turns the arguments round to text, then fragment.
bool Zawiera(const std::string& Tekst, const std::string& Sub) { return PosTextPL(Sub, Tekst) > 0; }

// N is deduced from the array, so a list can grow without a separate count to maintain.
template <size_t N>
bool ZawieraKtorys(const std::string& Tekst, const char* const (&Lista)[N]) {
    for (const char* s : Lista)
        if (Zawiera(Tekst, s)) return true;
    return false;
}

// Splits a description at its commas and line breaks; text in double quotes
// is not split; empty items are dropped.
TOUArrayOfString PodzielOpis(const std::string& T) {
    TOUArrayOfString w;
    std::string b;
    bool cudzy = false;
    // Skips an empty buffer, so "\r\n" or two commas in a row do not produce an empty item.
    const auto dodaj = [&] {
        if (!b.empty()) w.push_back(b);
        b.clear();
    };
    for (char c : T) {
        // The quote toggles the state and also stays in the item. If the closing quote is absent,
        // the rest of the description remains one item.
        if (c == '"') {
            cudzy = !cudzy;
            b += c;
        } else if (!cudzy && (c == ',' || c == '\r' || c == '\n')) {
            dodaj();
        } else {
            b += c;
        }
    }
    // The last item has no separator behind it and must be stored here.
    dodaj();
    return w;
}

// Turns the protected decimal commas back into ordinary ones; without it the marker character
// would end up in the spoken sentence.
std::string Przywroc(std::string T) {
    for (char& c : T)
        if (c == kChroniony) c = ',';
    return T;
}

// "hh:mm" (or "h:mm", with optional seconds) as a day fraction.
bool CzasDnia(const std::string& T, double& Wynik) {
    int32_t g = 0;
    int32_t m = 0;
    int32_t s = 0;
    // Two parts mean hours and minutes, three add seconds. Wynik is written only on success:
    // "06:30" gives 23400 / 86400, about 0.271.
    const TOUArrayOfString cz = SplitStr(T, ":", false);
    if (cz.size() < 2 || cz.size() > 3) return false;
    // A part must have one or two characters and be a number. The sign test is needed because "-5"
    // also fits the length limit.
    for (const std::string& c : cz)
        if (c.empty() || c.size() > 2 || !IsInteger(c) || c[0] == '-' || c[0] == '+') return false;
    g = StrToInt(cz[0]);
    m = StrToInt(cz[1]);
    if (cz.size() == 3) s = StrToInt(cz[2]);
    // The largest accepted value is 23:59:59, so "24:00" is refused and the result stays below 1.
    if (g > 23 || m > 59 || s > 59) return false;
    Wynik = (g * 3600 + m * 60 + s) / 86400.0;
    return true;
}

}  // namespace

std::string TLPost::RozwinOpis(const std::string& opis) {
    return ZamienTabela(opis, kRozwin, std::size(kRozwin));
}

std::string TLPost::SkrocOpis(const std::string& opis) { return ZamienTabela(opis, kSkroc, std::size(kSkroc)); }

// Uses the same list as WzorTel, so a description such as "do km 12,5" is judged here just as it
// is when the sentence is built.
bool TLPost::ZawieraCelJazdy(const std::string& tekst) { return ZawieraKtorys(tekst, kCele); }

// p is taken by value and serves as working storage: the steps rewrite its number, track,
// kilometre and time, then the clauses are built from the results, and finally the key selects a
// sentence. The steps depend on their order, since the shunting and track rules look at the number
// as the description step left it. An unknown key ends in an exception.
std::string TLPost::WzorTel(TWzor p) {
    // 1. The present tense of "odjt" without a time.
    bool odjTeraz = false;
    // "odjt" continues as "odj", so the later tests need to know one key. The present tense is
    // remembered only if no time was given; "odjt" with a time is worded like a plain "odj".
    if (p.wzor == "odjt") {
        p.wzor = "odj";
        odjTeraz = p.godz.empty();
    }
    // A reference to the field, so it already holds "odj" where "odjt" came in.
    const std::string& w = p.wzor;
    // 2. The noun.
    const std::string N = p.manewr ? "manewr" : "pociąg";
    const std::string Nw = p.manewr ? "Manewr" : "Pociąg";
    // 3. The description.
    std::string opis;
    // The number may carry a description behind "@": "1234@z TN" becomes the number "1234" and the
    // description "z TN". The description must be copied before resize cuts it off, and it is
    // reported to FMLTR in its original form, before the abbreviations are expanded.
    const size_t malpa = p.numer.find('@');
    if (malpa != std::string::npos) {
        opis = p.numer.substr(malpa + 1);
        p.numer.resize(malpa);
        if (FMLTR != nullptr) FMLTR->DodajOpisUzywany(opis);
    }
    opis = RozwinOpis(opis);
    // The keys whose sentence puts the train after "dla"; their descriptions need the genitive.
    const bool zapytanie = w == "zpoz" || w == "zpozkm" || w == "dpoz" || w == "tdpoz";
    if (zapytanie)
        for (const auto& d : kDopelniacz) opis = ReplaceAll(opis, d[0], d[1]);
    // 4., 5. The description's items: kinds before the number, attributes
    // after it, destinations as the kilometre or after the number.
    if (!opis.empty()) {
        // Starting at 1 and stopping one short of the end keeps both neighbours within the string.
        // "do km 12,5" stays one item, while a comma followed by a space still separates.
        for (size_t i = 1; i + 1 < opis.size(); ++i)
            if (opis[i] == ',' && std::isdigit(static_cast<unsigned char>(opis[i - 1])) &&
                std::isdigit(static_cast<unsigned char>(opis[i + 1])))
                opis[i] = kChroniony;
        std::string rodzaje;
        std::string cele;
        std::string atrybuty;
        for (std::string e : PodzielOpis(opis)) {
            if (e.size() <= 1) continue;
            if (e == "popych") e = "z popychaczem";
            if (!e.empty() && e.front() == ' ') e.erase(0, 1);
            if (!e.empty() && e.back() == ' ') e.pop_back();
            // For the key "zpoz", the number 1234 and "gospodarczy,z TN,do km 12,5", the three
            // groups become "gospodarczego", "z towarami niebezpiecznymi" and "do km 12,5". The
            // number then reads "gospodarczego 1234 z towarami niebezpiecznymi do km 12,5".
            if (ZawieraKtorys(e, kRodzaje)) {
                AppendWithSep(rodzaje, ", ", e);
            } else if (ZawieraKtorys(e, kCele)) {
                AppendWithSep(cele, ", ", e);
            } else {
                AppendWithSep(atrybuty, ", ", e);
            }
        }
        // For shunting, kinds and attributes are discarded while destinations are kept. This also
        // leaves "manewr" at the front of the number, where the later tests look for it.
        if (Zawiera(p.numer, "manewr")) {
            rodzaje.clear();
            atrybuty.clear();
        }
        if (!rodzaje.empty()) p.numer = rodzaje + " " + p.numer;
        if (!atrybuty.empty()) p.numer = p.numer + " " + atrybuty;
        if (!cele.empty()) {
            // Sentences for these keys have a separate place for the kilometre, so the destination
            // replaces whatever p.km held. For other keys it is appended to the number so that it
            // is not lost.
            if (w == "zpozkm" || w == "odj" || w == "odje" || w == "dpoz") {
                p.km = cele;
            } else {
                p.numer += " " + cele;
            }
        }
        // Must come after the splitting and sorting, once the commas no longer act as separators.
        p.km = Przywroc(p.km);
        p.numer = Przywroc(p.numer);
    }
    // 6. The time: in the future or in the past of the last step, within
    // half a day either way.
    bool przyszlosc = false;
    bool przeszlosc = false;
    double g = 0.0;
    if (CzasDnia(p.godz, g)) {
        double teraz = 0.0;
        CzasDnia(TimeToHM(FCzasPoprz), teraz);
        // The difference is wrapped at half a day so that midnight causes no error. With the last
        // step at 23:50 and a time of 00:10, d is about -0.986 and becomes +0.014, which is the
        // future. Equal times set neither flag.
        float d = static_cast<float>(g - teraz);
        if (d > 0.5f) d -= 1.0f;
        if (d < -0.5f) d += 1.0f;
        przyszlosc = d > 0.0f;
        przeszlosc = d < 0.0f;
    } else {
        // A missing or unreadable time is erased, so no time clause appears, and the event counts
        // as past.
        p.godz.clear();
        przeszlosc = true;
    }
    (void)przeszlosc;
    // 7. A shunting number names its track (or, closing a crossing, its runs).
    if (PosTextPL("manewr", p.numer) == 1 && p.numer.size() > 6) {
        // "manewr" is six bytes long; what follows is a track or a count. "manewr2" sets the track
        // to "2" unless one was given already. For "zmkp", "manewr3" leaves the number "3", and a
        // remainder that is not an integer leaves it empty.
        const std::string reszta = p.numer.substr(6);
        if (w == "zmkp") {
            int32_t n = 0;
            p.numer = TryStrToInt(reszta, n) ? std::to_string(n) : std::string();
        } else if (p.tor.empty()) {
            p.tor = reszta;
        }
    }
    // Looks at the number's prefix, whereas p.manewr selects the noun, so the two can differ. It
    // is evaluated after the previous step, which removes the prefix for "zmkp".
    const bool manewry = PosTextPL("manewr", p.numer) == 1;
    // 8. The wrong-direction track.
    if ((w == "zpoz" || w == "zpozkm" || w == "odj" || w == "odje") && !p.torLewy.empty() && p.torLewy == p.tor &&
        !manewry) {
        // The wording depends on the year: later than 2006, or with FData equal to -1, the track
        // is "lewym nr 2"; for 2006 and earlier it is "niewłaściwym nr 2". Both forms are
        // recognised by the next step, which therefore does not add "numer".
        int32_t rok = 0;
        if (FData != -1) {
            int32_t m = 0;
            int32_t dz = 0;
            DecodeDate(FData, rok, m, dz);
        }
        p.tor = (FData == -1 || rok > 2006 ? "lewym nr " : "niewłaściwym nr ") + p.torLewy;
    }
    // 9. "po torze numer 1".
    if (!p.tor.empty() && !Zawiera(p.tor, "lewy") && !Zawiera(p.tor, "niewł")) p.tor = "numer " + p.tor;

    // The clauses.
    const std::string P = !p.tor.empty()  ? std::string(" po") + (p.zamkniety ? " zamkniętym" : "") + " torze " + p.tor
                          : p.zamkniety ? std::string(" po zamkniętym torze szlakowym")
                                        : std::string();
    const std::string S =
        std::string(p.zamkniety ? " zamknięty" : "") + " tor szlakowy" + (p.tor.empty() ? "" : " " + p.tor);
    // Optional clauses bring their own leading space and are empty when their fact is absent, so
    // sentences can join them without checking. A new clause should follow the same pattern to
    // avoid double spaces.
    const std::string G = p.godz.empty() ? "" : " o godzinie " + p.godz;
    const std::string GO = p.godz.empty() ? "" : " od godziny " + p.godz;
    // The time of a clearance is spoken only if the UGodzDPoz option of FMLTR is on; without an
    // FMLTR object it is left out.
    const std::string GD =
        !p.godz.empty() && FMLTR != nullptr && FMLTR->UGodzDPoz ? " o godzinie " + p.godz : std::string();
    // Both stations are required; a single one is ignored rather than giving half a route.
    const std::string OD =
        !p.odStacji.empty() && !p.doStacji.empty() ? " od " + p.odStacji + " do " + p.doStacji : std::string();
    const std::string R = p.powod.empty() ? "" : " z powodu " + p.powod;
    // Never empty, because it follows "po torze" in the sentences: without a track the result is
    // "po torze szlakowym".
    const std::string T = p.tor.empty() ? " szlakowym" : " " + p.tor;
    const std::string PT = p.tor.empty() ? "" : " po torze " + p.tor;
    const std::string K = p.km.empty() ? "" : " " + p.km;
    const std::string L = !p.numer.empty() && !p.godz.empty()
                              ? ", po którym ostatni pociąg " + p.numer + " odjechał o godzinie " + p.godz
                              : std::string();
    // This clause ends the sentence itself, so its users add no full stop. An occupied track takes
    // precedence over a reason when both are given.
    const std::string Z = !p.zajety.empty() ? ", tor zajęty przez " + p.zajety + "."
                          : !p.powod.empty() ? " z powodu " + p.powod + "."
                                             : std::string(".");
    // It also includes the closing full stop and starts with a space, as it follows a comma in the
    // "awrblko" and "awrblod" sentences.
    const std::string BL = !p.tor.empty() ? " blokada liniowa w torze " + p.tor + " działała nieprawidłowo."
                                          : std::string(" blokada liniowa działała nieprawidłowo.");
    const std::string W = p.manewr ? "manewrów" : "pociągów";
    const std::string torSz = p.tor.empty() ? "" : " " + p.tor;
    const std::string I = p.nazwaPostu + (p.nazwisko.empty() ? "" : ", " + p.nazwisko);

    // The phrases.
    if (w == "przedst") return I + ".";
    // Answers vary at random between three wordings. If neither the post's name nor a surname is
    // known, just the bare word is spoken, so that the sentence does not begin with a comma.
    if (w == "sluch") {
        switch (Random(3)) {
            case 0:
                return I.empty() ? "Słucham." : I + ", słucham.";
            case 1:
                return I.empty() ? "Proszę." : I + ", proszę.";
            default:
                return I.empty() ? "Tak." : I + ".";
        }
    }
    if (w == "koniec") return "Koniec.";
    if (w == "ok") {
        // The number is repeated back as a list: one comma at each end is removed and the others
        // get a space after them. "1234,5678" and "1234, 5678" both come out as "1234, 5678"; the
        // second replacement undoes the double space made in the latter case.
        std::string n = p.numer;
        if (!n.empty() && n.front() == ',') n.erase(0, 1);
        if (!n.empty() && n.back() == ',') n.pop_back();
        n = ReplaceAll(n, ",", ", ");
        n = ReplaceAll(n, "  ", " ");
        return std::string(p.kobieta ? "Przyjęłam" : "Przyjąłem") + (n.empty() ? "" : ", " + n) + ".";
    }
    if (w == "jakinr") return "Jaki numer?";
    if (w == "jakitor") return "Jaki tor?";
    if (w == "coz") return (p.manewr ? "Co z manewrem " : "Co z pociągiem ") + p.numer + "?";
    if (w == "cowyj") return "Co wyjechało?";

    // Adding "u" to the noun gives the genitive for both words, "pociągu" and "manewru".
    if (w == "zpoz") return "Czy droga dla " + N + "u " + p.numer + P + " jest wolna?";
    if (w == "zpozkm") {
        if (manewry) return "Czy droga dla manewrów na" + S + K + " jest wolna?";
        // When no kilometre is known, a general wording takes its place, so the question still
        // says that the train returns.
        const std::string km = p.km.empty() ? "do kilometra i z powrotem" : p.km;
        return "Czy droga dla " + N + "u " + p.numer + P + " " + km + " jest wolna?";
    }
    if (w == "dpoz" || w == "tdpoz") {
        // The prefix ends in the letter "d" or "D", and the sentences below continue it with "la",
        // giving "Teraz dla" or "Dla".
        const std::string teraz = w == "tdpoz" ? "Teraz d" : "D";
        if (manewry) return teraz + "la manewrów na" + S + K + " droga jest wolna" + GD + ".";
        return teraz + "la " + N + "u " + p.numer + K + " droga jest wolna" + GD + ".";
    }
    if (w == "odj") {
        if (manewry)
            return std::string(przyszlosc ? "Manewr wyjedzie na" : (przeszlosc ? "Manewr wyjechał na" : "Manewr wyjeżdża na")) +
                   S + G + ".";
        // The future is tested first, then the present from "odjt" without a time; everything else
        // is past, including a time equal to the last step's.
        return Nw + " " + p.numer + (przyszlosc ? " odjedzie" : (odjTeraz ? " odjeżdża" : " odjechał")) + G + P + K + ".";
    }
    // Future by its key: unlike "odj", it does not consult the comparison with the clock.
    if (w == "odje") {
        if (manewry) return "Manewr wyjedzie na" + S + ".";
        return Nw + " " + p.numer + " odjedzie" + G + P + K + ".";
    }
    if (w == "przyj") {
        // Finished shunting also reports the track as free, which the sentence for an arriving
        // train does not say.
        if (manewry)
            return p.tor.empty() ? "Manewry na tor szlakowy są ukończone i tor ten jest wolny."
                                 : "Manewry na tor szlakowy " + p.tor + " są ukończone i tor ten jest wolny.";
        return Nw + " " + p.numer + " przyjechał" + G + ".";
    }
    // Number, place and time are all optional; with none of them the result is "Pociąg
    // przejechał.".
    if (w == "przej")
        return Nw + (p.numer.empty() ? "" : " " + p.numer) + (przyszlosc ? " przejedzie" : " przejechał") +
               (p.przez.empty() ? "" : " przez " + p.przez) + G + ".";
    if (w == "wjedzie")
        return (manewry ? std::string("Manewr") : Nw + (p.numer.empty() ? "" : " " + p.numer)) +
               (przyszlosc ? " wjedzie" : " wjeżdża") + G + PT + ".";
    if (w == "nieprzej") return Nw + " " + p.numer + " nie przejechał.";
    if (w == "przyjzskp") return "Pociąg " + p.numer + " przyjechał z sygnałami końca pociągu.";
    if (w == "przyjbskp") return "Pociąg " + p.numer + " przyjechał bez sygnałów końca pociągu.";
    if (w == "opozn") return "Pociąg " + p.numer + " jest opóźniony około " + p.opozn + " minut.";
    if (w == "stoj")
        return (manewry ? "Stój manewry na tor szlakowy" + torSz : "Stój " + N + " " + p.numer) + Z;
    if (w == "zatrzmc")
        return (manewry ? "Zatrzymać manewry na tor szlakowy" + torSz : "Zatrzymać " + N + " " + p.numer) + Z;
    if (w == "zatrz")
        return manewry ? "Manewry na tor szlakowy" + torSz + " są zatrzymane."
                       : Nw + " " + p.numer + " jest zatrzymany.";
    if (w == "nmpwyj") return "Nie mogę wyprawić " + N + "u " + p.numer + ".";
    if (w == "nmwypbd") return "Nie mogę wyprawić " + p.numer + ", tor zajęty przez " + p.zajety + ".";

    if (w == "wwp") {
        std::string t = "Nie wyprawiać " + W + (p.towarowe ? " towarowych" : "");
        // A ban on trains ending their run at FNazwaPostM takes precedence over a destination
        // station; if neither applies, the ban is worded without a direction.
        if (p.konczace) {
            t += " kończących bieg w " + FNazwaPostM;
        } else if (!p.doStacji.empty()) {
            t += " jadących do " + p.doStacji;
        }
        return t + PT + R + GO + " aż do odwołania.";
    }
    if (w == "owwp") return "Wstrzymanie wyprawienia " + W + PT + " odwołuję" + GO + ".";
    if (w == "wtzp")
        return (p.godz.empty() ? std::string("Wprowadzam telefoniczne zapowiadanie pociągów po torze")
                               : "O godzinie " + p.godz + " wprowadzam telefoniczne zapowiadanie pociągów po torze") +
               T + OD + R + ".";
    if (w == "otzp")
        return (p.godz.empty() ? std::string("Odwołuję telefoniczne zapowiadanie pociągów po torze")
                               : "O godzinie " + p.godz + " odwołuję telefoniczne zapowiadanie pociągów po torze") +
               T + OD + ".";
    if (w == "wr2k1")
        return (!p.odStacji.empty() && !p.doStacji.empty()
                    ? "Od " + p.odStacji + " do " + p.doStacji + " wprowadzam ruch jednotorowy dwukierunkowy po torze"
                    : std::string("Wprowadzam ruch jednotorowy dwukierunkowy po torze")) +
               T + L + ".";
    if (w == "wr2k2") return "Przy czynnych obu torach wprowadzam" + OD + " ruch dwukierunkowy po torze" + T + L + ".";
    if (w == "or2k1") return "Przywracam ruch dwutorowy" + OD + (p.tor.empty() ? "" : " po torach " + p.tor) + GO + ".";
    if (w == "or2k2") return "Przywracam ruch jednokierunkowy" + PT + OD + G + ".";
    if (w == "pwr2k1") return "Wprowadzić ruch jednotorowy dwukierunkowy" + OD + " po torze" + T + ".";
    if (w == "pwr2k2") return "Przy czynnych obu torach wprowadzić ruch dwukierunkowy" + OD + " po torze" + T + ".";
    if (w == "por2k1") return "Przywrócić ruch dwutorowy" + OD + (p.tor.empty() ? "" : " po torach " + p.tor) + ".";
    if (w == "por2k2") return "Przywrócić ruch jednokierunkowy" + PT + OD + G + ".";
    if (w == "zmk") return "Tor" + (p.tor.empty() ? std::string(" szlakowy") : " " + p.tor) + OD + " zamknięty" + GO + R + ".";
    if (w == "ozmk") return "Tor" + (p.tor.empty() ? std::string(" szlakowy") : " " + p.tor) + OD + " otwarty" + G + ".";
    if (w == "wskp")
        return "Wprowadzam telefoniczne zgłaszanie sygnałów końca pociągu" + GO +
               (p.tor.empty() ? "" : " na torze szlakowym " + p.tor) + R + ".";
    if (w == "oskp")
        return "Odwołuję telefoniczne zgłaszanie sygnałów końca pociągu" + GO +
               (p.tor.empty() ? "" : " na torze szlakowym " + p.tor) + ".";

    if (w == "zmkp") {
        std::string t = "Zamknij przejazd";
        int32_t n = 0;
        // The number is now the count of shunting runs extracted in step 7. If it is empty, not an
        // integer or not positive, the plain "Zamknij przejazd." is spoken.
        if (TryStrToInt(p.numer, n) && n > 0 && IsInteger(p.numer)) {
            const char ost = p.numer.back();
            if (n == 1) {
                t += " na 1 jazdę manewrową";
            } else if (ost == '2' || ost == '3' || ost == '4') {
                t += " na " + p.numer + " jazdy manewrowe";
            } else {
                t += " na " + p.numer + " jazd manewrowych";
            }
        }
        return t + ".";
    }
    if (w == "otwp") return "Otwórz przejazd.";
    if (w == "zmkty" || w == "zmkte") {
        const bool wiele = w == "zmkte";
        const std::string zost = wiele ? " przejazdy zostały zamknięte" : " przejazd został zamknięty";
        std::string t;
        // The key fixes the number of crossings, the comma the number of trains, independently of
        // each other. "zmkte" with "1234, 5678" gives "Dla pociągów 1234, 5678 przejazdy zostały
        // zamknięte."; without a number the sentence starts with the crossings.
        if (p.numer.find(',') != std::string::npos) {
            t = "Dla " + N + "ów " + p.numer + zost;
        } else if (!p.numer.empty()) {
            t = "Dla " + N + "u " + p.numer + zost;
        } else {
            t = wiele ? "Przejazdy zostały zamknięte" : "Przejazd został zamknięty";
        }
        return t + G + ".";
    }
    // Common shape of the four sentences below: opening, starting time, track, ending. Koniec has
    // to supply the full stop, preceded by the reason where one is spoken.
    const auto zgl = [&](const char* Poczatek, const std::string& Koniec) {
        return Poczatek + GO + (p.tor.empty() ? "" : " dla toru szlakowego " + p.tor) + Koniec;
    };
    if (w == "wzzp") return zgl("Wprowadzam telefoniczne zgłaszanie zamknięcia przejazdu", R + ".");
    if (w == "ozzp") return zgl("Odwołuję telefoniczne zgłaszanie zamknięcia przejazdu", ".");
    if (w == "wzzpskp")
        return zgl("Wprowadzam telefoniczne zgłaszanie zamknięcia przejazdu i sygnałów końca pociągu", R + ".");
    if (w == "ozzpskp") return zgl("Odwołuję telefoniczne zgłaszanie zamknięcia przejazdu i sygnałów końca pociągu", ".");
    if (w == "zblok") return "Zablokuj blok początkowy.";
    if (w == "awrrgsd")
        return "Wystąpiła usterka urządzeń na przejeździe" + (p.km.empty() ? "" : " w kilometrze " + p.km) + ".";
    if (w == "awrsem") return "Usterka semafora odstępowego " + p.semafor + ".";
    if (w == "awrbl")
        return p.tor.empty() ? "Blokada liniowa działała nieprawidłowo."
                             : "Blokada liniowa w torze " + p.tor + " działała nieprawidłowo.";
    // With 1234, 12:05 and no track this gives "Pociąg 1234 przyjechał o godzinie 12:05 - nie mogę
    // zablokować bloku końcowego, blokada liniowa działała nieprawidłowo.". Without a number the
    // sentence opens with a capital "Nie".
    if (w == "awrblko")
        return (p.numer.empty() ? std::string("Nie") : Nw + " " + p.numer + " przyjechał" + G + " - nie") +
               " mogę zablokować bloku końcowego," + BL;
    if (w == "awrblod")
        return (p.numer.empty() ? std::string("Nie") : Nw + " " + p.numer + " przejechał" + G + " - nie") +
               " mogę obsłużyć blokady," + BL;
    if (w == "wogrprzej")
        return "Wprowadzam ograniczenie prędkości do 20 km/h w kilometrze " + p.km +
               (p.tor.empty() ? "" : " na torze " + p.tor) + " z powodu usterki urządzeń przejazdowych.";
    if (w == "oogrprzej")
        return "Odwołuję ograniczenie prędkości w kilometrze " + p.km + (p.tor.empty() ? "" : " na torze " + p.tor) + ".";

    // Reached when no branch matched. A new phrase key needs a branch above, and also a place in
    // the key lists of the earlier steps if it uses the genitive, the kilometre or the
    // wrong-direction track.
    throw EORVAError("Błąd przy wywołaniu WzorTel: nieprawidłowy wzór \"" + w +
                     "\". Proszę o kontakt i opis okoliczności wystąpienia błędu.");
}
