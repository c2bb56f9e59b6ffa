// The block post's set-up: defaults, the track and crossing texts, the small
// lookups the other parts use, and the operator on duty.

#include "neighbours/posts/postd.h"

#include <algorithm>

#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// Used before the owner supplies its list, and when that list is empty.
const std::string kDomyslneNazwiskoPosterunku = "Nowak";

// A crossing text made whole: every ";;" becomes "; ;" so that an empty group
// keeps its place, and an empty text becomes " " (one crossing).
std::string NormujTekstPrzejazdow(const std::string& Wartosc)
{
    if (Wartosc.empty()) return std::string(1, ' ');
    return ReplaceAll(Wartosc, ";;", "; ;");
}

// One list of element numbers per ";"-group; items that are no integer, and
// -1, are left out.
std::vector<TOUArrayOfInteger> GrupyElementow(const std::string& Tekst)
{
    std::vector<TOUArrayOfInteger> grupy;
    for (const std::string& g : SplitStr(Tekst, ";", true)) {
        TOUArrayOfInteger el;
        for (const std::string& pozycja : SplitStr(g, ",", false)) {
            int32_t n = 0;
            if (TryStrToInt(pozycja, n) && n != -1) el.push_back(n);
        }
        grupy.push_back(std::move(el));
    }
    return grupy;
}

}  // namespace

TPostD::TPostD()
{
    NrRozkazu = 10 + Random(80);
    Nazwiska = {kDomyslneNazwiskoPosterunku};
    // ProcentK is still 0 here, so the first operator is a man.
    ProcentK = 0;
    LosujDyzurnego();
    ProcentK = 70;
}

// ---- Tracks ----

void TPostD::SetTory(const std::string& Wartosc)
{
    FTory = Wartosc;
    NazwyTorow.clear();
    TorSem.clear();
    StalaTZP.clear();
    TZP.clear();
    for (std::string nazwa : SplitStr(Wartosc, ",", true)) {
        bool sem = false;
        bool stala = false;
        if (!nazwa.empty() && nazwa.back() == '*') {
            nazwa.pop_back();
            sem = true;
            if (!nazwa.empty() && nazwa.back() == '*') {
                nazwa.pop_back();
                stala = true;
            }
        }
        NazwyTorow.push_back(nazwa);
        TorSem.push_back(sem);
        StalaTZP.push_back(stala);
        TZP.push_back(stala);
    }
    const size_t n = NazwyTorow.size();
    JestTorSem = std::find(TorSem.begin(), TorSem.end(), true) != TorSem.end();
    Sem.assign(n, 0);
    for (std::vector<bool>* f : {&ZajEonP, &ZajEonN, &R2K, &ZMK, &ZZP, &PytanoZBlok, &SZP, &SZN}) f->assign(n, false);
    Zwolniony.assign(n, std::string());
}

// ---- Crossings ----

void TPostD::SetRogatkiL(const std::string& Wartosc)
{
    FRogatkiL = NormujTekstPrzejazdow(Wartosc);
    ElRgL = GrupyElementow(FRogatkiL);
    UstawPrzejazdy();
}

void TPostD::SetRogatkiP(const std::string& Wartosc)
{
    FRogatkiP = NormujTekstPrzejazdow(Wartosc);
    ElRgP = GrupyElementow(FRogatkiP);
    UstawPrzejazdy();
}

void TPostD::SetSygnD(const std::string& Wartosc)
{
    FSygnD = NormujTekstPrzejazdow(Wartosc);
    ElSD = GrupyElementow(FSygnD);
    UstawPrzejazdy();
}

// The crossing count is the largest group count of the three lists; the
// shorter lists get empty groups.
void TPostD::UstawPrzejazdy()
{
    const size_t n = std::max({ElRgL.size(), ElRgP.size(), ElSD.size()});
    ElRgL.resize(n);
    ElRgP.resize(n);
    ElSD.resize(n);
    LPoc.assign(n, 0);
    TimSt.assign(n, 0);
    Reczne.assign(n, false);
}

// ---- Utilities ----

void TPostD::Log(const std::string& msg)
{
    if (OnLog) OnLog(this, msg);
}

bool TPostD::TorSemToru(int32_t n, bool Poza) const
{
    if (TorJest(n)) return TorSem[static_cast<size_t>(n)];
    return Poza && JestTorSem;
}

std::string TPostD::UsunOdstepy(const std::string& s)
{
    std::string r;
    r.reserve(s.size());
    for (const char c : s)
        if (c != ' ' && c != '\t') r += c;
    return r;
}

namespace {

bool Zapytaj(TPostD* Post, const TPDOnSpr& Zdarzenie, int32_t n)
{
    return Zdarzenie ? Zdarzenie(Post, n) : false;
}

}  // namespace

bool TPostD::SprMPP(int32_t n) { return Zapytaj(this, OnSprMPP, n); }
bool TPostD::SprMKP(int32_t n) { return Zapytaj(this, OnSprMKP, n); }
bool TPostD::SprSZP(int32_t n) { return Zapytaj(this, OnSprSZP, n); }
bool TPostD::SprMPN(int32_t n) { return Zapytaj(this, OnSprMPN, n); }
bool TPostD::SprMKN(int32_t n) { return Zapytaj(this, OnSprMKN, n); }
bool TPostD::SprSZN(int32_t n) { return Zapytaj(this, OnSprSZN, n); }

std::string TPostD::NazwaToru(int32_t n) const
{
    return TorJest(n) ? NazwyTorow[static_cast<size_t>(n)] : std::string();
}

int32_t TPostD::IndeksToru(const std::string& nazwa) const
{
    for (int32_t i = LiczbaTorow() - 1; i >= 0; --i)
        if (NazwyTorow[static_cast<size_t>(i)] == nazwa) return i;
    return -1;
}

int32_t TPostD::FIndeksToruPL(const std::string& nazwa) const
{
    for (int32_t i = LiczbaTorow() - 1; i >= 0; --i)
        if (SameTextPL(NazwyTorow[static_cast<size_t>(i)], nazwa)) return i;
    return -1;
}

int32_t TPostD::FTorNazwany(const std::string& tor) const
{
    if (tor.empty()) return LiczbaTorow() == 1 ? 0 : -1;
    return FIndeksToruPL(tor);
}

void TPostD::DodajOstatniNumer(const std::string& numer)
{
    std::move_backward(OstatnieNumery.begin(), OstatnieNumery.end() - 1, OstatnieNumery.end());
    OstatnieNumery[0] = KeepLeft(numer, 16);
}

std::string TPostD::OpisPociagu(const std::string& numer) const
{
    for (auto o = OpisyPoc.rbegin(); o != OpisyPoc.rend(); ++o)
        if (SameTextPL(o->Numer, numer)) return o->Opis;
    return {};
}

void TPostD::UstawOpisPociagu(const std::string& numer, const std::string& opis)
{
    const std::string nr = UsunOdstepy(numer);
    if (nr.empty() || opis.empty()) return;
    for (auto o = OpisyPoc.rbegin(); o != OpisyPoc.rend(); ++o) {
        if (SameTextPL(o->Numer, nr)) {
            o->Opis = opis;
            return;
        }
    }
    OpisyPoc.push_back({nr, opis});
}

// ---- Staff ----

void TPostD::UstawNazwiska(const std::vector<std::string>& lista)
{
    Nazwiska = lista;
    LosujDyzurnego();
}

void TPostD::LosujDyzurnego()
{
    NrDyzurnego = Random(static_cast<int32_t>(Nazwiska.size()));
    Kobieta = Random(100) < ProcentK;
}

std::string TPostD::NazwiskoDyzurnego() const
{
    std::string n = NrDyzurnego >= 0 && static_cast<size_t>(NrDyzurnego) < Nazwiska.size()
                        ? Nazwiska[static_cast<size_t>(NrDyzurnego)]
                        : kDomyslneNazwiskoPosterunku;
    if (!Kobieta || n.size() < 3) return n;
    // Only a surname whose first "ski" (or "cki") closes it is declined.
    const size_t koniec = n.size() - 3;
    if (n.find("ski") == koniec || n.find("cki") == koniec) n = ReplaceAll(ReplaceAll(n, "ski", "ska"), "cki", "cka");
    return n;
}
