// What the network mode exchanges about the field and the desk beyond the
// dispatcher's own kinds: the states of points, derailers, light signals
// and sections as the station model reports them (through PowtSRK, kind
// 35), the times the dispatcher enters in the dispatcher support (kind 70),
// and the contents of the route interlocking's train-number fields that are
// mirrored between the posts (kinds 100 to 104).
//
// A field's numbers travel as one text: the numbers in field order joined
// with "|", a "|" inside a number written "&vb;".

#include <algorithm>

#include "core/state_stream.h"
#include "core/text_pl.h"
#include "desks/workstation/baza_eb.h"
#include "shell/komunikat.h"
#include "shell/main_window.h"

namespace {

// Message kinds of this file.
enum : uint8_t {
    kCzasWprowadzony = 70,
    kNumeryPola = 100,
    kZapytanieOPole = 101,
    kOdpowiedzPola = 102,
    kNumeryPolaDalej = 103,
    kPociagDoKolejki = 104,
};

// The numbers as one text, in order or last first.
std::string TekstNumerow(const TOUArrayOfString& Numery, bool Odwrotnie) {
    std::string wynik;
    for (std::size_t i = 0; i < Numery.size(); ++i) {
        const std::string& n = Numery[Odwrotnie ? Numery.size() - 1 - i : i];
        if (i > 0) wynik += "|";
        wynik += ReplaceAll(n, "|", "&vb;");
    }
    return wynik;
}

// A field's numbers from the network: what a field shows. A number is no
// longer than a consist's name, and no field holds more numbers than a
// track holds trains.
constexpr std::size_t kMaksNumer = 64;
constexpr std::size_t kMaksNumerowPola = 32;
// A queued train's description is a line of the queue's window.
constexpr std::size_t kMaksOpis = 1024;

// The text's numbers; empty and blank parts (repeated separators) name no
// train and count for nothing, nor do parts too long for a number.
TOUArrayOfString NumeryTekstu(const std::string& Tekst) {
    TOUArrayOfString wynik;
    for (const std::string& c : SplitStr(Tekst, "|", false)) {
        std::string numer = ReplaceAll(c, "&vb;", "|");
        if (IsBlankText(numer) || numer.size() > kMaksNumer) continue;
        if (wynik.size() == kMaksNumerowPola) break;
        wynik.push_back(std::move(numer));
    }
    return wynik;
}

// The non-empty parts of a text split at Sep.
TOUArrayOfString CzesciPippow(const std::string& Tekst, const char* Sep) {
    TOUArrayOfString wynik;
    for (const std::string& c : SplitStr(Tekst, Sep, false)) {
        if (!c.empty()) wynik.push_back(c);
    }
    return wynik;
}

// The detection of points or a derailer as kind 35 gives it: 0 plus, 1
// minus, 2 neither.
int32_t StanDetekcjiZW(bool pl, bool mi) { return pl ? 0 : (mi ? 1 : 2); }

}  // namespace

void TOknoGlowne::sSRKKnZwF(int32_t n, bool pl, bool mi) {
    if (!TrybSieciowy || !FSRK) return;
    PowtSRK(0, n, StanDetekcjiZW(pl, mi), FSRK->NazwaZwr(n));
}

void TOknoGlowne::sSRKKnWkF(int32_t n, bool pl, bool mi) {
    if (!TrybSieciowy || !FSRK) return;
    PowtSRK(1, n, StanDetekcjiZW(pl, mi), FSRK->NazwaWk(n));
}

void TOknoGlowne::sSRKKnSygnSw(int32_t n, const TSRKStanSygSw& syg) {
    if (!TrybSieciowy || !FSRK) return;
    // 3 flashing white, 1 proceed, 2 steady white, 0 stop, 4 anything else.
    int32_t s = 4;
    if (syg.BialeMig) {
        s = 3;
    } else if (syg.Zezwala) {
        s = 1;
    } else if (syg.Biale) {
        s = 2;
    } else if (syg.Stoj || syg.SamoOstrz) {
        s = 0;
    }
    PowtSRK(2, n, s, FSRK->NazwaSygnSw(n));
}

void TOknoGlowne::sSRKZmianaItPoc(int32_t n, const TOUArrayOfInteger& poc) {
    if (!TrybSieciowy || !FSRK) return;
    std::string t = FSRK->NazwaIt(n) + ":";
    for (std::size_t i = 0; i < poc.size(); ++i) {
        if (i > 0) t += ";";
        t += FSRK->NazwaPoc(poc[i]);
    }
    PowtSRK(3, n, poc.empty() ? 0 : 1, t);
}

bool TOknoGlowne::sSWDRWprCzas(const std::string& post, const std::string& numer, int32_t dzien, float opprz,
                               float opodj, bool stoj) {
    if (!TrybSieciowy) return true;
    // The last flag: entered by the dispatcher, not a timetable point of
    // the step.
    WyslijKomunikat(TKomunikat(kCzasWprowadzony)
                        .Tekst(post)
                        .Tekst(numer)
                        .Liczba(dzien)
                        .Pojedyncza(opprz)
                        .Pojedyncza(opodj)
                        .Logiczna(stoj)
                        .Logiczna(false)
                        .Dane());
    // The server's shared timetable state has the time a second later.
    OdliczanieStanuRJ = 1000;
    return true;
}

void TOknoGlowne::PodlaczListyPIP(TMZG& Mzg) {
    ListyPIP.clear();
    if (!TrybSieciowy || !FSRK) return;
    for (int32_t n = 0; n < Mzg.FLiczbaTor(); ++n) {
        if (!Mzg.FTorPIP(n)) continue;
        // A field on a boundary track of another instance's line section
        // goes to the neighbour by default.
        const std::string nazwa = Mzg.FNazwaTor(n);
        if (FSRK->NrStyk(nazwa) >= 0 && !OdcinekLokalny(nazwa) && Mzg.FWlascTor(n, "pippow").empty())
            Mzg.UstawWlascTor(n, "pippow", "a");
        if (!Mzg.FWlascTor(n, "pippow").empty()) ListyPIP.push_back({n, {}});
    }
    if (!ListyPIP.empty()) Mzg.OnZmianaPIP = [this](TMZG* Sender, int32_t n) { WyslijListeMZG(Sender, n); };
}

void TOknoGlowne::WyslijListeMZG(TMZG* Sender, int32_t n) {
    if (!TrybSieciowy || Sender == nullptr) return;
    auto lista = std::find_if(ListyPIP.rbegin(), ListyPIP.rend(), [n](const TListaPIP& l) { return l.Tor == n; });
    if (lista == ListyPIP.rend()) return;
    const TOUArrayOfString numery = Sender->FNumeryPIP(n);
    if (numery == lista->Numery) return;

    // "pippow": the target and the far track's name, "o" for the far
    // field read the other way; "a" and "a,o" (or "ao") for the track of
    // the same name through the server's own routing.
    const std::string nazwa = Sender->FNazwaTor(n);
    std::string pippow = Sender->FWlascTor(n, "pippow");
    if (pippow == "a") {
        pippow = "auto," + nazwa;
    } else if (pippow == "a,o" || pippow == "ao") {
        pippow = "auto," + nazwa + ",o";
    }
    const TOUArrayOfString czesci = CzesciPippow(pippow, ",");
    if (czesci.size() >= 2) {
        const bool odwrotnie = czesci.size() > 2 && czesci[2] == "o";
        WyslijKomunikat(
            TKomunikat(kNumeryPola).Tekst(czesci[0]).Tekst(czesci[1]).Tekst(TekstNumerow(numery, odwrotnie)).Dane());
    }
    lista->Numery = numery;
}

void TOknoGlowne::OdbierzListeMZG(const std::string& Tor, const std::string& Lista, bool Cicho) {
    TMZG* m = MZGPulpitu();
    if (ListyPIP.empty() || m == nullptr) return;
    // Only a field of the interlocking takes numbers.
    const int32_t n = m->FNrTor(Tor);
    if (n < 0 || !m->FTorPIP(n)) return;
    const TOUArrayOfString numery = NumeryTekstu(Lista);
    m->WyczyscPIP(n);
    for (const std::string& numer : numery) m->DodajNumerPIP(n, -1, numer);
    if (!Cicho) return;
    // Taken as the far end sent it: nothing to report back.
    m->KasujZmianePIP(n);
    for (TListaPIP& l : ListyPIP) {
        if (l.Tor == n) l.Numery = numery;
    }
}

void TOknoGlowne::WyslijNumeryPola(const std::string& Tor) {
    std::string lista;
    if (TMZG* m = MZGPulpitu()) {
        const int32_t n = m->FNrTor(Tor);
        if (n >= 0) lista = TekstNumerow(m->FNumeryPIP(n), false);
    }
    WyslijKomunikat(TKomunikat(kOdpowiedzPola).Tekst(Tor).Tekst(lista).Dane());
}

void TOknoGlowne::OdbierzKomunikatPIP(uint8_t Rodzaj, const TOUArrayOfByte& Komunikat) {
    int32_t poz = 1;
    switch (Rodzaj) {
        case kNumeryPola:
        case kNumeryPolaDalej: {
            if (Rodzaj == kNumeryPola) BufReadStr(Komunikat, poz);  // the target is the server's
            const std::string tor = BufReadStr(Komunikat, poz);
            const std::string lista = BufReadStr(Komunikat, poz);
            if (KomunikatPrzyjety(Rodzaj, poz)) OdbierzListeMZG(tor, lista, Rodzaj == kNumeryPola);
            break;
        }
        case kZapytanieOPole: {
            const std::string tor = BufReadStr(Komunikat, poz);
            if (KomunikatPrzyjety(Rodzaj, poz)) WyslijNumeryPola(tor);
            break;
        }
        case kPociagDoKolejki: {
            // A queued train has a number, and its texts fit the queue's
            // lines.
            const std::string numer = BufReadStr(Komunikat, poz);
            const std::string opis = BufReadStr(Komunikat, poz);
            const bool wZakresie = !IsBlankText(numer) && numer.size() <= kMaksNumer && opis.size() <= kMaksOpis;
            if (!KomunikatPrzyjety(Rodzaj, poz, wZakresie)) break;
            // The EB workstations' train queue checks the message whole.
            if (FStanowisko) {
                if (auto* eb = dynamic_cast<TMNBazEB*>(&FStanowisko->Baza())) eb->OdbierzPociagPIP(Komunikat);
            }
            break;
        }
        default:
            break;
    }
}
