// TLPost: creation, linking, the post-file lines that declare the
// neighbours, the references into the station model and the line blocks,
// and the read-only queries.

#include "neighbours/lines/lpost.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "field/tlbl.h"
#include "station/srk.h"
#include "telephony/mltr.h"
#include "timetable/mrj.h"

namespace {

// The entry signal may show these aspects unless the track names its own.
const char* const kSygWjazdSwietlny = "S5,S2,S3,S4,S6,S7,S8,S9,S10,S11,S12,S13,S10a,S11a,S12a,S13a,Sz";
// DodajTorPostR takes this list when the name with "_SWj" is found by NrSygnKs but not by
// NrSygnSw; an "sygWjazd" attribute overrides either list.
const char* const kSygWjazdKsztaltowy = "Sr2,Sr3,Sz";
// Middle parts of signal names: for element "L1" PowiazTorR looks up "L1_ISp", "L1_IISp" and
// "L1_IIISp"; PowiazTorD does the same with a P or N at the end.
const char* const kRzymskie[] = {"I", "II", "III"};

}  // namespace

// ---- Attributes of one line ----

// The value of the last attribute named so (SameTextPL); empty counts as
// absent.
static std::string Atr(const std::vector<std::pair<std::string, std::string>>& a, const std::string& nazwa) {
    std::string w;
    for (const auto& [n, v] : a)
        if (SameTextPL(n, nazwa)) w = v;
    return w;
}

// An attribute written with an empty value gives the default too, so a line cannot force an empty
// text where the default is not empty.
static std::string AtrStr(const std::vector<std::pair<std::string, std::string>>& a, const std::string& nazwa,
                          const std::string& domyslna) {
    const std::string w = Atr(a, nazwa);
    return w.empty() ? domyslna : w;
}

// The default serves twice: for an absent or empty attribute, and as the fallback for a text that
// is not a number.
static int32_t AtrInt(const std::vector<std::pair<std::string, std::string>>& a, const std::string& nazwa,
                      int32_t domyslna) {
    const std::string w = Atr(a, nazwa);
    return w.empty() ? domyslna : StrToIntDef(w, domyslna);
}

static double AtrReal(const std::vector<std::pair<std::string, std::string>>& a, const std::string& nazwa,
                      double domyslna) {
    const std::string w = Atr(a, nazwa);
    return w.empty() ? domyslna : StrToFloatAny(w, domyslna);
}

// Only the exact text "1" is true; an absent attribute or another spelling is false.
static bool AtrJeden(const std::vector<std::pair<std::string, std::string>>& a, const std::string& nazwa) {
    return Atr(a, nazwa) == "1";
}

// ---- Creation and linking ----

TLPost::TLPost() { FNazwiska.push_back("Nowak"); }

TLPost::~TLPost() {
    // The stations go first, then the block posts.
    for (TLPPostR& s : FPostyR) s.Post.reset();
    for (TLPPostD& d : FPostyD) d.Post.reset();
}

// Stores the settings, binds the modules and their events, hands over the telephone-line settings
// gathered so far and resolves element names last. Posts may be declared before or after this
// call. Each module pointer may be null; its part is then skipped.
void TLPost::Polacz(const std::string& nazwaPost, const std::string& nazwaPostD, const std::string& nazwaPostM,
                    const std::string& idPost, const std::string& nazwiskoDR, const TOUArrayOfString& nazwiska,
                    int32_t data, int32_t wyprzedzenie, int32_t czasDoStacji, TSRK* srk, TLBL* lbl, TMLTR* mltr,
                    TMRJ* mrj, TLSSP* lssp, TSRKPojazdy* pojazdy) {
    // These are TLPost's own fields and are stored before the timetable test, so they change even
    // when the link is refused.
    FNazwaPost = nazwaPost;
    FNazwaPostD = nazwaPostD;
    FNazwaPostM = nazwaPostM;
    FIdPost = idPost;
    FNazwiskoDR = nazwiskoDR;
    // An empty list keeps the surnames already held, at first the one from the constructor, so new
    // posts have at least that one to draw from.
    if (!nazwiska.empty()) FNazwiska = nazwiska;
    FData = data;
    FWyprzedzenie = wyprzedzenie;
    FCzasDoStacji = czasDoStacji;
    // The timetable's start event is taken before anything else is bound, so
    // a refused link leaves the other modules as they were.
    if (mrj != nullptr && mrj->OnUruchomPlan) throw EORVAError("Konflikt wykorzystania TMRJ.OnUruchomPlan");
    FSRK = srk;
    FLBL = lbl;
    FMLTR = mltr;
    FMRJ = mrj;
    // A null lssp or pojazdy keeps the earlier pointer, whereas a null in the four above clears
    // theirs.
    if (lssp != nullptr) FLSSP = lssp;
    if (pojazdy != nullptr) FPojazdy = pojazdy;

    if (FMLTR != nullptr) {
        FMLTR->OnLPWywPost = [this](TMLTR*, const std::string& lacze, bool wyw) { sMLTRWywPost(lacze, wyw); };
        FMLTR->OnLPNadTel = [this](TMLTR*, const std::string& lacze, int32_t tel, const std::string& numer,
                                   const std::string& opis, const std::string& godz, const std::string& powod,
                                   const std::string& tor) { sMLTRNadTel(lacze, tel, numer, opis, godz, powod, tor); };
        FMLTR->OnLPNadTelPost = [this](TMLTR*, const std::string& doPost, const std::string& trescPowt) {
            sMLTRNadTelPost(doPost, trescPowt);
        };
        FMLTR->OnLPOpisSkr = [](TMLTR*, const std::string& opis, bool skr) {
            return skr ? SkrocOpis(opis) : RozwinOpis(opis);
        };
        FMLTR->OnLPPowtTelDodaj = [this](TMLTR*, const std::string& tresc) { PowtTelDodaj(tresc, ""); };
        FMLTR->OnLPPowtTelKasuj = [this](TMLTR*) { PowtTelKasuj(); };
    }
    if (FSRK != nullptr) {
        FSRK->DodajOnPunktZbl([this](TSRK*, int32_t n, int32_t tn, bool zbl, bool oddal, bool ponow, bool zatrz,
                                     float d) { sSRKPunktZbl(n, tn, zbl, oddal, ponow, zatrz, d); });
        FSRK->DodajOnZmianaEON(
            [this](TSRK*, int32_t n, bool pw1, bool pw2, bool w1, bool w2) { sSRKZmianaEON(n, pw1, pw2, w1, w2); });
        FSRK->DodajOnZmianaIt([this](TSRK*, int32_t n, bool, bool) { sSRKZmianaIt(n); });
        // The handler set before (the network sender) keeps receiving every
        // train after TLPost's own.
        using TFunkcja = std::function<void(TSRK*, int32_t, const std::string&, const std::string&, const std::string&)>;
        // This copy must be taken before the assignment below. The other way round FStykPoprzedni
        // would hold the new handler, which would then call itself without end.
        FStykPoprzedni = static_cast<const TFunkcja&>(FSRK->OnStykPrzyjazd);
        FSRK->OnStykPrzyjazd = [this](TSRK* Sender, int32_t n, const std::string& nazwa, const std::string& zestaw,
                                      const std::string& danepoc) {
            sSRKStykPrzyjazd(n, nazwa, zestaw, danepoc);
            if (FStykPoprzedni) FStykPoprzedni(Sender, n, nazwa, zestaw, danepoc);
        };
    }
    // Setting OnUruchomPlan also marks the timetable as taken: while it is set, another Polacz
    // with the same mrj fails the test above.
    if (FMRJ != nullptr) {
        FMRJ->OnUruchomPlan = [this](TMRJ*, int32_t nt, int32_t du, float) { MRJUruchomPlan(nt, du); };
        FMRJ->OnPocUruchom = [this](TMRJ*, int32_t n) { MRJPocUruchom(n); };
    }
    // Replays what UstawPostLacza and OznaczLaczeLP put aside while there was no FMLTR; from now
    // on both pass their settings straight to it.
    if (FMLTR != nullptr) {
        for (const TLPLacze& l : FLacza) {
            if (!l.Opis.empty()) FMLTR->UstawPostLacza(l.Lacze, l.Opis);
            if (l.LP) FMLTR->OznaczLaczeLP(l.Lacze);
        }
    }
    // Comes last because it needs FSRK and FLBL; it catches up on the tracks declared before the
    // link.
    PowiazElementy();
}

// The date goes to FData as well, because DodajPostR gives it to stations created later.
void TLPost::UstawDate(int32_t dzien) {
    FData = dzien;
    for (TLPPostR& s : FPostyR) s.Post->DataT0 = dzien;
}

void TLPost::ZmianaDyzurnych() {
    for (TLPPostR& s : FPostyR) s.Post->LosujDyzurnego();
    for (TLPPostD& d : FPostyD) d.Post->LosujDyzurnego();
}

// ---- Telephone-line settings ----

void TLPost::UstawPostLacza(const std::string& lacze, const std::string& opis) {
    // Callers pass attribute texts unchecked, and an absent attribute is empty. A post without
    // "tfpc" or without "tfpcOpis" therefore sets nothing here.
    if (lacze.empty() || opis.empty()) return;
    if (FMLTR != nullptr) {
        FMLTR->UstawPostLacza(lacze, opis);
        return;
    }
    // No FMLTR yet, so the setting waits in FLacza. This method and OznaczLaczeLP both update an
    // existing entry before adding one, which keeps one entry per line whichever of them comes
    // first.
    for (size_t i = FLacza.size(); i-- > 0;) {
        if (FLacza[i].Lacze == lacze) {
            FLacza[i].Opis = opis;
            return;
        }
    }
    FLacza.push_back({lacze, opis, false});
}

void TLPost::OznaczLaczeLP(const std::string& lacze) {
    if (lacze.empty()) return;
    if (FMLTR != nullptr) {
        FMLTR->OznaczLaczeLP(lacze);
        return;
    }
    for (size_t i = FLacza.size(); i-- > 0;) {
        if (FLacza[i].Lacze == lacze) {
            FLacza[i].LP = true;
            return;
        }
    }
    // The description stays empty until UstawPostLacza fills it in; Polacz skips an empty one and
    // passes on only the mark.
    FLacza.push_back({lacze, "", true});
}

// ---- The post-file lines ----

void TLPost::WczytajWpis(const std::string& linia) {
    TORVATextFileLineReader r;
    r.RaiseOutOfRangeException = false;
    r.SplitLine(linia);
    // The keyword and two names are the least a line can have; fields from the fourth on are
    // attributes. Shorter lines are ignored, and so are unknown keywords below.
    if (r.Count() < 3) return;
    TAtrybuty a;
    for (int32_t i = 3; i < r.Count(); ++i) a.emplace_back(r.Name(i), r.Value(i));
    const std::string slowo = LowerCasePL(r.Str(0));
    const std::string p1 = r.Str(1);
    const std::string p2 = r.Str(2);
    // The order of lines matters: "postrtor" adds to the last station declared, "postdtor" and
    // "postdprzej" to the last block post. A "postrtor" after a "postd" still goes to the last
    // station.
    if (slowo == "postr") {
        DodajPostR(p1, p2, a);
    } else if (slowo == "postrtor") {
        DodajTorPostR(p1, p2, a);
    } else if (slowo == "postd") {
        DodajPostD(p1, p2, a);
    } else if (slowo == "postdtor") {
        DodajTorPostD(p1, p2, a);
    } else if (slowo == "postdprzej") {
        DodajPrzejPostD(p1, p2, a);
    }
}

void TLPost::DodajPostR(const std::string& nazwa, const std::string& nazwa2, const TAtrybuty& a) {
    FPostyR.emplace_back();
    // Valid only until FPostyR grows again, as growing may move the entries. The TPostR itself
    // stays where it is, because the entry holds only a pointer to it.
    TLPPostR& s = FPostyR.back();
    s.Post = std::make_unique<TPostR>();
    TPostR& p = *s.Post;
    p.DataT0 = FData;
    s.Nazwa = nazwa;
    s.Nazwa2 = nazwa2;
    s.nazwaD = AtrStr(a, "nazwaD", nazwa);
    s.nazwaNZS = AtrStr(a, "nazwaNZS", nazwa);
    s.skrotNZS = AtrStr(a, "skrotNZS", nazwa2);
    s.tfpc = Atr(a, "tfpc");
    p.CzasPrzej = AtrInt(a, "tMax", 30);
    p.Pojemnosc = AtrInt(a, "maxLPoc", 5);
    p.UstawNazwiska(FNazwiska);
    s.tfsn = Atr(a, "tfsn");
    p.WyprzZPoz = AtrInt(a, "tZPoz", 5);
    p.ZZPozT = AtrJeden(a, "wymZPozTow");
    p.ZZPoz = AtrJeden(a, "wymZPozWsz");
    p.WjazdOdRazu = AtrJeden(a, "wjOdRazu");
    s.wwpDo = Atr(a, "wwpDo");
    s.nrL = Atr(a, "nrL");
    const std::string kier = Atr(a, "kierP");
    // Three states: 0 when the attribute is absent, 1 for "su", 2 for anything else. With 0 both
    // PostRKierSU and PostRKierUS answer false.
    s.kierP = kier.empty() ? 0 : (kier == "su" ? 1 : 2);
    PodlaczPostR(p, !s.tfsn.empty(), AtrJeden(a, "tfsnSygDzw"));
    UstawPostLacza(s.tfpc, Atr(a, "tfpcOpis"));
}

// The five fields of one track in the station's track text.
void TLPost::UstawToryPostR(TLPPostR& s) {
    // The text is built anew from all tracks and replaces the former one, so it must be called
    // after each change to Tory.
    std::string tekst;
    for (size_t k = 0; k < s.Tory.size(); ++k) {
        const TLPTorR& t = s.Tory[k];
        // A blok starting with "s" makes the count negative and wins over krotki; otherwise krotki
        // makes it 0. With liczbaOds 3, "sz" gives -3 even when krotki is set, and "pz" gives 3,
        // or 0 with krotki.
        int32_t odcinki = t.liczbaOds;
        if (!t.blok.empty() && t.blok[0] == 's') {
            odcinki = -t.liczbaOds;
        } else if (t.krotki) {
            odcinki = 0;
        }
        // The code is 1 to 4 by blok, and blok1kier adds 4: "pz" gives 2, or 6 with blok1kier. The
        // default "t" and unknown kinds stay 0, whatever blok1kier says.
        int32_t kod = 0;
        if (t.blok == "pr") {
            kod = 1;
        } else if (t.blok == "pz" || t.blok == "sz") {
            kod = 2;
        } else if (t.blok == "pa" || t.blok == "sa") {
            kod = 3;
        } else if (t.blok == "p" || t.blok == "s") {
            kod = 4;
        }
        if (kod != 0 && t.blok1kier) kod += 4;
        // The second number is the track's index in Tory. A second track named "2" with blok "pa",
        // liczbaOds 1 and kierZasad 1 becomes "2,1,1,1,3".
        AppendWithSep(tekst, ";",
                      t.Nazwa + "," + std::to_string(k) + "," + std::to_string(odcinki) + "," +
                          std::to_string(t.kierZasad) + "," + std::to_string(kod));
    }
    s.Post->SetTory(tekst);
}

void TLPost::DodajTorPostR(const std::string& nazwa, const std::string& element, const TAtrybuty& a) {
    // The station's track text separates tracks by ";" and fields by ",",
    // and drops empty fields: a track needs a name without them.
    if (FPostyR.empty() || nazwa.empty() || nazwa.find_first_of(",;") != std::string::npos) return;
    TLPPostR& s = FPostyR.back();
    TLPTorR t;
    t.Nazwa = nazwa;
    t.Element = element;
    t.blok = AtrStr(a, "blok", "t");
    t.vWyj = AtrInt(a, "vWyj", 40);
    const std::string kz = AtrStr(a, "kierZasad", "d");
    // Here anything but "su" and "us" means 0, no preferred direction, while the kierP of a post
    // takes any other non-empty text as 2.
    t.kierZasad = kz == "su" ? 1 : (kz == "us" ? 2 : 0);
    t.blok1kier = AtrJeden(a, "blok1kier");
    t.liczbaOds = AtrInt(a, "liczbaOds", 1);
    t.krotki = AtrJeden(a, "krotki");
    std::string domyslny = kSygWjazdSwietlny;
    // Needs FSRK, so a track declared before Polacz keeps the first list as its default.
    if (FSRK != nullptr && FSRK->NrSygnSw(element + "_SWj") == -1 && FSRK->NrSygnKs(element + "_SWj") != -1)
        domyslny = kSygWjazdKsztaltowy;
    t.sygWjazd = AtrStr(a, "sygWjazd", domyslny);
    t.odlZbl = static_cast<float>(AtrInt(a, "odlZbl", 2000));
    t.kmPrzej = Atr(a, "kmPrzej");
    t.man = AtrJeden(a, "man");
    t.wssp = Atr(a, "wssp");
    t.wsspt = AtrInt(a, "wsspt", 0);
    t.wsspk = AtrInt(a, "wsspk", 0);
    // The reverse of AtrJeden: only "0" switches it off, and an absent attribute counts as true.
    t.elektr = Atr(a, "elektr") != "0";
    s.Tory.push_back(std::move(t));
    UstawToryPostR(s);
    // The index is that of the track just added, the same one UstawToryPostR put in the text, so
    // this comes after that call.
    if (AtrJeden(a, "poznWygSWj")) s.Post->UstawPoznWygSWj(static_cast<int32_t>(s.Tory.size()) - 1);
    PowiazElementy();
    // t was moved into the list and its texts can no longer be relied on, so the starting state is
    // set on the stored entry.
    TLPTorR& n = s.Tory.back();
    n.ItWolny = true;
    n.IzWolny = true;
    n.Zbocze1 = false;
    n.Zbocze2 = false;
    n.AspektWyj = -1;
    n.SzPokazany = false;
}

void TLPost::DodajPostD(const std::string& nazwa, const std::string& nazwa2, const TAtrybuty& a) {
    FPostyD.emplace_back();
    TLPPostD& d = FPostyD.back();
    d.Post = std::make_unique<TPostD>();
    TPostD& p = *d.Post;
    // The index in FPostyD. It stays right only as long as posts are appended and never removed or
    // reordered.
    p.Tag = static_cast<int32_t>(FPostyD.size()) - 1;
    d.Nazwa = nazwa;
    d.Nazwa2 = nazwa2;
    p.OpoznienieP = static_cast<float>(AtrReal(a, "opoznP", 1.0));
    p.OpoznienieN = static_cast<float>(AtrReal(a, "opoznN", 1.0));
    // Unlike a station, a block post has no 0 here: an absent attribute gives 2. DodajTorPostD
    // compares this value with kierZasad to tell the P side from the N side.
    d.kierP = Atr(a, "kierP") == "su" ? 1 : 2;
    p.UstawNazwiska(FNazwiska);
    d.nazwaB = AtrStr(a, "nazwaB", nazwa);
    d.tfsn = Atr(a, "tfsn");
    d.tfpc = Atr(a, "tfpc");
    d.tfsnTylkoU = AtrJeden(a, "tfsnTylkoU");
    p.WymogZZP = AtrJeden(a, "zglZmkPrzej");
    p.SygnDzw = AtrJeden(a, "dopSygDzw");
    d.zglSkpTel = AtrJeden(a, "zglSkpTel");
    PodlaczPostD(p);
    UstawPostLacza(d.tfsn, Atr(a, "tfsnOpis"));
    // The line is marked even without "tfsnOpis", in which case the call above set nothing.
    if (!d.tfsn.empty()) OznaczLaczeLP(d.tfsn);
}

void TLPost::DodajTorPostD(const std::string& nazwa, const std::string& element, const TAtrybuty& a) {
    if (FPostyD.empty()) return;
    TLPPostD& d = FPostyD.back();
    TPostD& p = *d.Post;
    TLPTorD t;
    t.Nazwa = nazwa;
    t.Element = element;
    t.rodz = AtrStr(a, "rodz", "p");
    // The default for both approach distances: 1000 for kind "p", 2000 for the others. A value of
    // 0 or less in the file means that PowiazTorD adds no approach point for that side.
    const int32_t odl = t.rodz == "p" ? 1000 : 2000;
    t.odlZblP = AtrInt(a, "odlZblP", odl);
    t.odlZblN = AtrInt(a, "odlZblN", odl);
    t.semSkp = Atr(a, "semSkp");
    // Naming semSkp is enough to get 200; without it the distance is 0 unless given. A distance
    // other than 0 makes the post connect its SKP events below.
    t.odlSkp = AtrInt(a, "odlSkp", t.semSkp.empty() ? 0 : 200);
    d.Tory.push_back(t);

    // One text for all tracks, with "*" after the name for kind "ob" and "**" for "ot": track "1"
    // of kind "ob" and track "2" of kind "p" give "1*,2".
    std::string tory;
    for (const TLPTorD& x : d.Tory) {
        AppendWithSep(tory, ",", x.Nazwa);
        if (x.rodz == "ob") tory += "*";
        if (x.rodz == "ot") tory += "**";
    }
    p.SetTory(tory);

    // The default tracks: the block post's track on the line of a station
    // track that has a preferred direction, on the side of that direction.
    if (d.Tory.size() == 1) {
        p.DomyslnyTorP = t.Nazwa;
        p.DomyslnyTorN = t.Nazwa;
        p.WymogPodaniaToru = false;
    } else {
        // Worked out again with each added track. Only station tracks already declared are seen,
        // so the "postrtor" lines have to come before the "postdtor" lines that should get
        // defaults from them.
        std::string kandP;
        std::string kandN;
        for (const TLPPostR& s : FPostyR) {
            for (const TLPTorR& st : s.Tory) {
                if (st.kierZasad != 1 && st.kierZasad != 2) continue;
                for (const TLPTorD& x : d.Tory) {
                    if (x.Element != st.Element) continue;
                    // With d.kierP 2, a station track with kierZasad 2 proposes a track for P and
                    // one with kierZasad 1 for N.
                    std::string& kand = st.kierZasad == d.kierP ? kandP : kandN;
                    // The first match gives the name and a further one turns it into "-", meaning
                    // ambiguous. Clearing it here instead would let a third match pass for the
                    // first.
                    kand = kand.empty() ? x.Nazwa : "-";
                }
            }
        }
        if (kandP == "-") kandP.clear();
        if (kandN == "-") kandN.clear();
        p.DomyslnyTorP = kandP;
        p.DomyslnyTorN = kandN;
        // The track must be named when the post has a track of a kind other than "p" and a default
        // is lacking on either side. t.rodz is tested as well because MaToryLiniowe is set for
        // this track only further down.
        p.WymogPodaniaToru = (t.rodz != "p" || d.MaToryLiniowe) && !(!kandP.empty() && !kandN.empty());
    }
    // The flag makes the connection happen once per post, however many tracks need it.
    if (t.odlSkp != 0 && !d.MaSKP) {
        d.MaSKP = true;
        PodlaczSKPD(p);
    }
    // Has to precede PowiazElementy: PowiazTorD looks up the signals of such tracks only when
    // MaToryLiniowe is set.
    if (t.rodz != "p" && !d.MaToryLiniowe) {
        d.MaToryLiniowe = true;
        PodlaczToryLinioweD(p);
    }
    PowiazElementy();
}

// Finds the device or appends it and returns its place in FUrzadzenia, not its number in the
// station model, which is kept in Nr. The list is shared by all block posts, and entries must keep
// their places because crossings store these indexes.
int32_t TLPost::IndeksUrzadzenia(int32_t rodzaj, const std::string& nazwa) {
    for (size_t i = 0; i < FUrzadzenia.size(); ++i)
        if (FUrzadzenia[i].Rodzaj == rodzaj && FUrzadzenia[i].Nazwa == nazwa) return static_cast<int32_t>(i);
    TLPUrzadzenie u;
    u.Rodzaj = rodzaj;
    u.Nazwa = nazwa;
    if (FSRK != nullptr) u.Nr = rodzaj == 1 ? FSRK->NrSygnDr(nazwa) : FSRK->NrRg(nazwa);
    FUrzadzenia.push_back(u);
    return static_cast<int32_t>(FUrzadzenia.size()) - 1;
}

void TLPost::DodajPrzejPostD(const std::string& nazwa, const std::string& element, const TAtrybuty& a) {
    if (FPostyD.empty()) return;
    TLPPostD& d = FPostyD.back();
    TPostD& p = *d.Post;
    TLPPrzejazd c;
    c.Nazwa = nazwa;
    c.Element = element;
    // Read before the new crossing is added; the first one is the main crossing unless its line
    // says otherwise.
    const bool pierwszy = d.Przejazdy.empty();
    c.glowny = AtrStr(a, "glowny", pierwszy ? "1" : "0") == "1";
    // Only the first crossing's default gives way to a later main crossing.
    if (c.glowny && !pierwszy && d.Przejazdy[0].glowny) d.Przejazdy[0].glowny = false;
    c.czasRg = static_cast<float>(AtrReal(a, "czasRg", 8.0));
    // Device names in the file are short: with Nazwa2 "Ab", element "x" and SD "1,2" the full
    // names are "Ab_x_1" and "Ab_x_2".
    const std::string przed = d.Nazwa2 + "_" + element + "_";
    const auto lista = [&](const char* klucz) {
        TOUArrayOfString w = SplitStr(Atr(a, klucz), ",", true);
        for (std::string& x : w) x = przed + x;
        return w;
    };
    c.SD = lista("SD");
    c.RgP = lista("RgP");
    c.RgL = lista("RgL");
    c.stc = AtrJeden(a, "stc");
    d.Przejazdy.push_back(std::move(c));

    // Every added crossing rebuilds the texts for all crossings of the post, since the setters
    // below take one text each, with crossings separated by ";".
    int32_t glowny = 0;
    float czas = 0.0f;
    std::string sd;
    std::string rgp;
    std::string rgl;
    for (size_t i = 0; i < d.Przejazdy.size(); ++i) {
        TLPPrzejazd& x = d.Przejazdy[i];
        // Filled again by czesc below; without clearing, the earlier crossings would list their
        // devices once more with each added line.
        x.Urzadzenia.clear();
        // If several crossings are marked as main, the last one wins.
        if (x.glowny) glowny = static_cast<int32_t>(i);
        // The post has one working time for all its crossings, the longest of theirs.
        czas = std::max(czas, x.czasRg);
        const auto czesc = [&](const TOUArrayOfString& nazwy, int32_t rodzaj) {
            std::string w;
            for (const std::string& n : nazwy) {
                const int32_t u = IndeksUrzadzenia(rodzaj, n);
                x.Urzadzenia.push_back(u);
                AppendWithSep(w, ",", std::to_string(u));
            }
            // A crossing without such devices gives a space, so its place is not left empty:
            // devices 0 and 1 at the first crossing and none at the second give "0,1; ".
            return w.empty() ? std::string(" ") : w;
        };
        const std::string sep = i == 0 ? "" : ";";
        sd += sep + czesc(x.SD, 1);
        rgp += sep + czesc(x.RgP, 2);
        rgl += sep + czesc(x.RgL, 2);
    }
    p.NumGl = glowny;
    // A time of 0 remains when no crossing has a positive czasRg; the attribute's own default is
    // then used.
    p.CzasPracyRg = czas == 0.0f ? 8.0f : czas;
    p.SetSygnD(sd);
    p.SetRogatkiP(rgp);
    p.SetRogatkiL(rgl);
    // Looking at the newest crossing is enough, as each earlier one was tested when it was added.
    if (!d.Przejazdy.back().Urzadzenia.empty() && !d.MaUrzadzenia) {
        d.MaUrzadzenia = true;
        PodlaczPrzejazdyD(p);
    }
    PowiazElementy();
}

// ---- References into the station model and the line blocks ----

void TLPost::PowiazTorR(TLPTorR& t) {
    // Runs again for every track after each declared line, so finished lookups are guarded by -1,
    // the value for not found. FSRK and FLBL must not be null; PowiazElementy sees to that.
    const std::string& e = t.Element;
    if (t.Styk == -1) t.Styk = FSRK->NrStyk(e);
    // Kind "t" has no line block to look for, so its Blok stays -1.
    if (t.Blok == -1 && t.blok != "t") t.Blok = FLBL->BlokZnajdz(e);
    if (t.SygnSwWj == -1 && t.SygnKsWj == -1) {
        t.SygnSwWj = FSRK->NrSygnSw(e + "_SWj");
        // Tried only when the first lookup fails, so at most one of the two entry signal numbers
        // is set.
        if (t.SygnSwWj < 0) t.SygnKsWj = FSRK->NrSygnKs(e + "_SWj");
        const int32_t to = FSRK->NrSygnSw(e + "_To");
        if (to >= 0) t.SygnSwPowt.push_back(to);
        if (t.SygnSwPowt.empty()) t.SygnKsPowt = FSRK->NrSygnKs(e + "_To");
        for (const char* r : kRzymskie) {
            const int32_t sp = FSRK->NrSygnSw(e + "_" + r + "Sp");
            if (sp >= 0) t.SygnSwPowt.push_back(sp);
        }
        if (t.odlZbl > 0.0f) {
            // The approach point is tied to the entry signal, with rodzaj 0 for a SygnSw number
            // and 1 for a SygnKs number. Without an entry signal no point is added.
            int32_t elem = -1;
            int32_t rodzaj = 0;
            if (t.SygnSwWj >= 0) {
                elem = t.SygnSwWj;
            } else if (t.SygnKsWj >= 0) {
                elem = t.SygnKsWj;
                rodzaj = 1;
            }
            if (elem >= 0)
                t.PunktZbl = FSRK->DodajPunktZbl("", elem, rodzaj, static_cast<int32_t>(std::nearbyint(t.odlZbl)),
                                                 0.15f, false, false, true, true, false, false);
        }
    }
    if (t.ItIt == -1) t.ItIt = FSRK->NrIt(e + "_It");
    if (t.ItIz == -1) t.ItIz = FSRK->NrIt(e + "_Iz");
}

void TLPost::PowiazTorD(TLPPostD& d, TLPTorD& t) {
    const std::string b = d.Nazwa2 + "_" + t.Element;
    // The sizes differ once a crossing has been added; the whole list is then looked up again, one
    // entry per crossing, in the order of d.Przejazdy.
    if (t.EONPrzej.size() != d.Przejazdy.size()) {
        t.EONPrzej.assign(d.Przejazdy.size(), -1);
        for (size_t c = 0; c < d.Przejazdy.size(); ++c) t.EONPrzej[c] = FSRK->NrEON(b + "_" + d.Przejazdy[c].Element);
    }
    // With a single crossing the element may also go by the shorter name: "Ab_L1_x" is tried
    // first, then "Ab_L1".
    if (t.EONPrzej.size() == 1 && t.EONPrzej[0] == -1) t.EONPrzej[0] = FSRK->NrEON(b);

    // Only for tracks of a kind other than "p" or with a semSkp, and only until a signal or the
    // block has been found.
    if (((d.MaToryLiniowe && t.rodz != "p") || !t.semSkp.empty()) && t.SygnSwP == -1 && t.SygnSwN == -1 &&
        t.SygnKsP == -1 && t.SygnKsN == -1 && t.Blok == -1) {
        if ((t.rodz == "ob" || !t.semSkp.empty()) && t.Blok == -1) t.Blok = FLBL->BlokZnajdz(t.Element);
        if (t.rodz == "ob" || t.rodz == "ot") {
            if (t.EONP == -1) t.EONP = FSRK->NrEON(b + "_P");
            if (t.EONN == -1) t.EONN = FSRK->NrEON(b + "_N");
            // One side of the track, P or N: the main signal and its repeater, each looked up as
            // SygnSw first and as SygnKs only when that gives nothing.
            const auto strona = [&](const std::string& s, int32_t& sw, int32_t& ks, TOUArrayOfInteger& powt,
                                    int32_t& ksPowt) {
                sw = FSRK->NrSygnSw(b + "_Sem" + s);
                if (sw < 0) ks = FSRK->NrSygnKs(b + "_Sem" + s);
                const int32_t to = FSRK->NrSygnSw(b + "_To" + s);
                if (to >= 0) powt.push_back(to);
                if (powt.empty()) ksPowt = FSRK->NrSygnKs(b + "_To" + s);
            };
            strona("P", t.SygnSwP, t.SygnKsP, t.PowtP, t.SygnKsPowtP);
            strona("N", t.SygnSwN, t.SygnKsN, t.PowtN, t.SygnKsPowtN);
            for (const char* r : kRzymskie) {
                const int32_t p = FSRK->NrSygnSw(b + "_" + r + "SpP");
                if (p >= 0) t.PowtP.push_back(p);
                const int32_t n = FSRK->NrSygnSw(b + "_" + r + "SpN");
                if (n >= 0) t.PowtN.push_back(n);
            }
        }
    }
    // Adds the approach point of one side, once: a point that exists already or a distance of 0 or
    // less ends it. The point is tied to the side's signal or, failing that, to the EON of the
    // main crossing.
    const auto punkt = [&](int32_t odl, int32_t sw, int32_t ks, int32_t rodzajEON, int32_t& punktZbl) {
        if (odl <= 0 || punktZbl != -1) return;
        int32_t elem = -1;
        int32_t rodzaj = 0;
        if (sw >= 0) {
            elem = sw;
        } else if (ks >= 0) {
            elem = ks;
            rodzaj = 1;
        } else {
            for (size_t c = 0; c < d.Przejazdy.size() && c < t.EONPrzej.size(); ++c) {
                // A main crossing whose EON was not found is passed over; if nothing is left, elem
                // stays -1 and no point is added.
                if (d.Przejazdy[c].glowny && t.EONPrzej[c] >= 0) {
                    elem = t.EONPrzej[c];
                    rodzaj = rodzajEON;
                    break;
                }
            }
        }
        if (elem < 0) return;
        // Kind "p" turns on the first two of these four switches and the other kinds the last two,
        // never a mix.
        const bool zwykly = t.rodz == "p";
        punktZbl = FSRK->DodajPunktZbl("", elem, rodzaj, odl, 0.15f, zwykly, zwykly, !zwykly, !zwykly, true, false);
    };
    // Must follow the signal lookup above. Run earlier, a point could be tied to the crossing for
    // good, because an existing point is not added again. 3 and 4 are the kinds passed for an EON
    // on the P and N side.
    punkt(t.odlZblP, t.SygnSwP, t.SygnKsP, 3, t.PunktZblP);
    punkt(t.odlZblN, t.SygnSwN, t.SygnKsN, 4, t.PunktZblN);
    if (!t.semSkp.empty() && t.PunktZblSkp == -1) {
        int32_t elem = FSRK->NrSygnSw(t.semSkp);
        int32_t rodzaj = 0;
        if (elem < 0) {
            elem = FSRK->NrSygnKs(t.semSkp);
            rodzaj = 1;
        }
        if (elem >= 0) t.PunktZblSkp = FSRK->DodajPunktZbl("", elem, rodzaj, 100, 0.15f, false, false, false, false,
                                                           false, false);
    }
}

// Called at the end of Polacz and after each line that adds a track or a crossing. Until both
// modules are linked it does nothing, so lines may be read first and resolved later.
void TLPost::PowiazElementy() {
    if (FSRK == nullptr || FLBL == nullptr) return;
    for (TLPPostR& s : FPostyR)
        for (TLPTorR& t : s.Tory) PowiazTorR(t);
    for (TLPPostD& d : FPostyD)
        for (TLPTorD& t : d.Tory) PowiazTorD(d, t);
}

// ---- Queries ----

int32_t TLPost::IndeksPostR(const std::string& nazwa) const {
    // Searched from the end, so of two stations with the same name the later one is found. Either
    // of the two names matches, Nazwa2 or Nazwa.
    for (size_t i = FPostyR.size(); i-- > 0;)
        if (SameTextPL(FPostyR[i].Nazwa2, nazwa) || SameTextPL(FPostyR[i].Nazwa, nazwa)) return static_cast<int32_t>(i);
    return -1;
}

int32_t TLPost::IndeksPostD(const std::string& nazwa) const {
    for (size_t i = FPostyD.size(); i-- > 0;)
        if (SameTextPL(FPostyD[i].Nazwa2, nazwa) || SameTextPL(FPostyD[i].Nazwa, nazwa)) return static_cast<int32_t>(i);
    return -1;
}

namespace {
// The bounds check behind the queries: a negative or too large index gives null, so the -1 of a
// failed search can be passed on as it is. The pointer leads into the vector and must not be kept
// while entries are added.
template <class T>
const T* Wpis(const std::vector<T>& v, int32_t n) {
    return n >= 0 && static_cast<size_t>(n) < v.size() ? &v[static_cast<size_t>(n)] : nullptr;
}
}  // namespace

std::string TLPost::NazwaPostR(int32_t n) const {
    const TLPPostR* s = Wpis(FPostyR, n);
    return s ? s->Nazwa : std::string();
}

std::string TLPost::Nazwa2PostR(int32_t n) const {
    const TLPPostR* s = Wpis(FPostyR, n);
    return s ? s->Nazwa2 : std::string();
}

// Returns Nazwa2, whereas NazwaPostR returns Nazwa.
std::string TLPost::NazwaPostD(int32_t n) const {
    const TLPPostD* d = Wpis(FPostyD, n);
    return d ? d->Nazwa2 : std::string();
}

std::string TLPost::NrLiniiPostR(int32_t n) const {
    const TLPPostR* s = Wpis(FPostyR, n);
    return s ? s->nrL : std::string();
}

bool TLPost::PostRKierSU(int32_t n) const {
    const TLPPostR* s = Wpis(FPostyR, n);
    return s && s->kierP == 1;
}

bool TLPost::PostRKierUS(int32_t n) const {
    const TLPPostR* s = Wpis(FPostyR, n);
    return s && s->kierP == 2;
}

// The station still belongs to TLPost: the caller must not delete it, and gets null for an unknown
// index.
TPostR* TLPost::PostR(int32_t n) const {
    const TLPPostR* s = Wpis(FPostyR, n);
    return s ? s->Post.get() : nullptr;
}

TPostD* TLPost::PostD(int32_t n) const {
    const TLPPostD* d = Wpis(FPostyD, n);
    return d ? d->Post.get() : nullptr;
}

int32_t TLPost::LiczbaTorowPostR(int32_t n) const {
    const TLPPostR* s = Wpis(FPostyR, n);
    return s ? static_cast<int32_t>(s->Tory.size()) : 0;
}

namespace {
// Checks both indexes in turn, so an unknown station and an unknown track both give null.
const TLPTorR* TorStacji(const std::vector<TLPPostR>& v, int32_t n, int32_t k) {
    const TLPPostR* s = Wpis(v, n);
    return s ? Wpis(s->Tory, k) : nullptr;
}
}  // namespace

std::string TLPost::TorPostR(int32_t n, int32_t k) const {
    const TLPTorR* t = TorStacji(FPostyR, n, k);
    return t ? t->Nazwa : std::string();
}

std::string TLPost::Tor2PostR(int32_t n, int32_t k) const {
    const TLPTorR* t = TorStacji(FPostyR, n, k);
    return t ? t->Element : std::string();
}

bool TLPost::ElektrToru(int32_t n, int32_t k) const {
    const TLPTorR* t = TorStacji(FPostyR, n, k);
    return t && t->elektr;
}

bool TLPost::TorKierZasadSU(int32_t n, int32_t k) const {
    const TLPTorR* t = TorStacji(FPostyR, n, k);
    return t && t->kierZasad == 1;
}

// Stricter than TorKierZasadSU: a "us" track counts only with blok1kier or with blok "t". One with
// blok "p" and no blok1kier answers false here although its kierZasad is 2.
bool TLPost::TorKierZasadUS(int32_t n, int32_t k) const {
    const TLPTorR* t = TorStacji(FPostyR, n, k);
    return t && t->kierZasad == 2 && (t->blok1kier || t->blok == "t");
}

// An unknown track gives -1, to tell it from a speed read from the file, whose default is 40.
int32_t TLPost::VWyjToru(int32_t n, int32_t k) const {
    const TLPTorR* t = TorStacji(FPostyR, n, k);
    return t ? t->vWyj : -1;
}

// Tracks come in three groups, each in natural order: su, those without a direction, us. With su
// "2", no direction "3" and us "1" and "4" the result is "2,3,1,4"; preferUS moves the first us
// track to the front, giving "1,2,3,4".
std::string TLPost::ListaTorowPostR(int32_t n, bool preferUS, bool manOnly) const {
    const TLPPostR* s = Wpis(FPostyR, n);
    if (s == nullptr) return "";
    TOUArrayOfString su;
    TOUArrayOfString us;
    TOUArrayOfString reszta;
    for (const TLPTorR& t : s->Tory) {
        if (manOnly && !t.man) continue;
        (t.kierZasad == 1 ? su : (t.kierZasad == 2 ? us : reszta)).push_back(t.Nazwa);
    }
    SortStrNatural(su, false);
    SortStrNatural(us, false);
    SortStrNatural(reszta, false);
    TOUArrayOfString lista;
    // Becomes 1 when the first us track has been put in front, so that it is not listed a second
    // time at the end.
    size_t odUS = 0;
    if (preferUS && !us.empty()) {
        lista.push_back(us[0]);
        odUS = 1;
    }
    lista.insert(lista.end(), su.begin(), su.end());
    lista.insert(lista.end(), reszta.begin(), reszta.end());
    lista.insert(lista.end(), us.begin() + static_cast<std::ptrdiff_t>(odUS), us.end());
    return JoinStr(lista, ",", false);
}

bool TLPost::ElementUzyty(int32_t n) const {
    // Needed because unresolved references hold -1: without this test a search for -1 would match
    // the first track that lacks a signal.
    if (n < 0) return false;
    for (const TLPPostR& s : FPostyR)
        for (const TLPTorR& t : s.Tory)
            if (t.SygnSwWj == n || ContainsInt(t.SygnSwPowt, n)) return true;
    for (const TLPPostD& d : FPostyD)
        for (const TLPTorD& t : d.Tory)
            if (t.SygnSwP == n || t.SygnSwN == n || ContainsInt(t.PowtP, n) || ContainsInt(t.PowtN, n)) return true;
    return false;
}

bool TLPost::ElementUzytyTor(int32_t n) const {
    // As in ElementUzyty, -1 stands for a circuit not found and must not count as a match.
    if (n < 0) return false;
    for (const TLPPostR& s : FPostyR)
        for (const TLPTorR& t : s.Tory)
            if (t.ItIt == n || t.ItIz == n) return true;
    return false;
}

// Compares the object itself, not its name, so stations with equal names are told apart. A null
// pointer gives -1.
int32_t TLPost::IndeksPostRObiektu(const TPostR* Obiekt) const {
    for (size_t i = 0; i < FPostyR.size(); ++i)
        if (FPostyR[i].Post.get() == Obiekt && Obiekt != nullptr) return static_cast<int32_t>(i);
    return -1;
}

int32_t TLPost::IndeksPostDObiektu(const TPostD* Obiekt) const {
    for (size_t i = 0; i < FPostyD.size(); ++i)
        if (FPostyD[i].Post.get() == Obiekt && Obiekt != nullptr) return static_cast<int32_t>(i);
    return -1;
}
