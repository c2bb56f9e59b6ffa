// Station model: the devices beside the track (level-crossing barriers and
// road signals, EON objects, joints), the drawing polylines that show route
// indicators, sections and train numbers by index; the commands of the
// situation view that change the layout at run time (movable D1 boards, brake
// shoes, the placement marker, the free-place test for a new train); and the
// lamp colours, flashing and bit helpers that the picture and the train
// look-ahead use.
//
// Elements are addressed by index; a bad index gives a neutral answer or
// does nothing, and no operation here raises an error.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/types.h"
#include "core/utils.h"
#include "station/srk.h"

namespace {

// Millisecond of the day on the simulation clock, rounded (0..86399999).
int64_t MsDoby(double Czas)
{
    if (!std::isfinite(Czas)) return 0;
    const double ms = std::nearbyint((Czas - std::floor(Czas)) * 86400000.0);
    return static_cast<int64_t>(ms) % 86400000;
}

// Second x 1000 + millisecond of the clock (0..59999).
int32_t MsWMinucie(double Czas)
{
    return static_cast<int32_t>(MsDoby(Czas) % 60000);
}

// Millisecond within the clock's second (0..999).
int32_t MsWSekundzie(double Czas)
{
    return static_cast<int32_t>(MsDoby(Czas) % 1000);
}

// A road signal's layout with a second lamp ("2k" and "2k2").
bool MaDrugaLampe(const TSRKSygnDr& s)
{
    return s.Uklad == 1 || s.Uklad == 4;
}

// A flash phase as the 16-bit field keeps it: the low 16 bits of the value.
int16_t Faza16(int32_t Wartosc)
{
    return static_cast<int16_t>(static_cast<uint16_t>(Wartosc));
}

// Track piece index Odc as a position index; -1 when it names no track
// piece (or cannot be held in a position).
int32_t IndeksOdc(const TSRK& Model, int32_t Odc)
{
    if (Element(Model.FOdc, Odc) == nullptr || Odc > INT16_MAX) return -1;
    return Odc;
}

constexpr int32_t KolorCzerwony = 0x0000FF;

}  // namespace

// ---- Barriers ----

int32_t TSRK::LiczbaRg() const
{
    return Ile(FRg);
}

std::string TSRK::NazwaRg(int32_t n) const
{
    const TSRKRg* r = Element(FRg, n);
    return r == nullptr ? std::string() : r->Nazwa;
}

void TSRK::ZamknijRg(int32_t n)
{
    if (TSRKRg* r = Element(FRg, n)) r->Rozkaz = 1;
}

void TSRK::OtworzRg(int32_t n)
{
    if (TSRKRg* r = Element(FRg, n)) r->Rozkaz = 0;
}

void TSRK::KasujRozkazRg(int32_t n)
{
    if (TSRKRg* r = Element(FRg, n)) r->Rozkaz = 255;
}

bool TSRK::RgZamknieta(int32_t n) const
{
    const TSRKRg* r = Element(FRg, n);
    return r != nullptr && r->KontrZamk;
}

bool TSRK::RgOtwarta(int32_t n) const
{
    const TSRKRg* r = Element(FRg, n);
    return r != nullptr && r->KontrOtw;
}

float TSRK::PolozenieRg(int32_t n) const
{
    const TSRKRg* r = Element(FRg, n);
    return r == nullptr ? 0.0f : r->Pol;
}

void TSRK::UstawBrakKontrOtwRg(int32_t n, bool on)
{
    if (TSRKRg* r = Element(FRg, n)) r->UszBrakKontrOtw = on;
}

void TSRK::UstawBrakKontrZamkRg(int32_t n, bool on)
{
    if (TSRKRg* r = Element(FRg, n)) r->UszBrakKontrZamk = on;
}

void TSRK::KasujUsterkiRg(int32_t n)
{
    if (TSRKRg* r = Element(FRg, n)) {
        r->UszBrakKontrOtw = false;
        r->UszBrakKontrZamk = false;
    }
}

bool TSRK::UsterkaRg(int32_t n) const
{
    const TSRKRg* r = Element(FRg, n);
    return r != nullptr && (r->UszBrakKontrOtw || r->UszBrakKontrZamk);
}

// ---- Road signals ----

int32_t TSRK::LiczbaSygnDr() const
{
    return Ile(FSygnDr);
}

std::string TSRK::NazwaSygnDr(int32_t n) const
{
    const TSRKSygnDr* s = Element(FSygnDr, n);
    return s == nullptr ? std::string() : s->Nazwa;
}

void TSRK::NastawSygnDr(int32_t n, bool Lampa1, bool Lampa2, bool Przemiennie)
{
    TSRKSygnDr* s = Element(FSygnDr, n);
    if (s == nullptr) return;
    const int32_t ms = MsWMinucie(FCzas);
    // Half a flash period; a signal without a flash rate keeps its lamps
    // steady, so its phase does not matter.
    const int32_t h =
        s->Migniec > 0 ? static_cast<int32_t>(std::nearbyint(30000.0 / static_cast<double>(s->Migniec))) : 0;
    if (Lampa1 && !s->Wlacz1) s->Faza1 = Faza16(ms + h);
    s->Wlacz1 = Lampa1;
    if (Lampa2 && MaDrugaLampe(*s)) {
        if (!s->Wlacz2) s->Faza2 = Faza16(Przemiennie ? ms : ms + h);
        s->Wlacz2 = true;
    } else {
        s->Wlacz2 = false;
    }
}

void TSRK::StanSygnDr(int32_t n, bool& Ok1, bool& Ok2, bool& Swieci1, bool& Swieci2) const
{
    const TSRKSygnDr* s = Element(FSygnDr, n);
    if (s == nullptr) return;
    const bool jedna = s->Uklad == 0;
    Ok1 = s->Ok1 > 0;
    Ok2 = s->Ok2 > 0 || (jedna && s->Ok1 > 0);
    Swieci1 = s->Ok1 == 2;
    Swieci2 = s->Ok2 == 2 || (jedna && s->Ok1 == 2);
}

void TSRK::UstawPrzepalenieSygnDr(int32_t n, int32_t Lampa)
{
    TSRKSygnDr* s = Element(FSygnDr, n);
    if (s == nullptr) return;
    if (Lampa == -1) Lampa = 1 + Random(2);
    if (Lampa == 1) s->Przepal1 = true;
    if (Lampa == 2 && MaDrugaLampe(*s)) s->Przepal2 = true;
}

bool TSRK::PrzepalenieSygnDr(int32_t n) const
{
    const TSRKSygnDr* s = Element(FSygnDr, n);
    return s != nullptr && s->Przepal1;
}

bool TSRK::Przepalenie2SygnDr(int32_t n) const
{
    const TSRKSygnDr* s = Element(FSygnDr, n);
    return s != nullptr && s->Przepal2;
}

void TSRK::KasujPrzepalenieSygnDr(int32_t n)
{
    if (TSRKSygnDr* s = Element(FSygnDr, n)) {
        s->Przepal1 = false;
        s->Przepal2 = false;
    }
}

// ---- EON objects, joints, polylines, sections, trains ----

std::string TSRK::NazwaEON(int32_t n) const
{
    const TSRKEON* e = Element(FEON, n);
    return e == nullptr ? std::string() : e->Nazwa;
}

std::string TSRK::OstPocEON(int32_t n) const
{
    const TSRKEON* e = Element(FEON, n);
    return e == nullptr ? std::string() : e->OstPoc;
}

std::string TSRK::NazwaStyk(int32_t n) const
{
    const TSRKStyk* s = Element(FStyk, n);
    return s == nullptr ? std::string() : s->Nazwa;
}

bool TSRK::StykWolny(int32_t n) const
{
    const TSRKStyk* s = Element(FStyk, n);
    if (s == nullptr) return false;
    for (const TSRKSklad& poc : FSklady)
        for (const TSRKOs& os : poc.osie)
            if (os.Nr == s->NrOdc && os.Rodzaj == 1) return false;
    return true;
}

void TSRK::UstawKolorPLinii(int32_t n, int32_t Kolor)
{
    if (TSRKPLinia* l = Element(FPLinia, n)) l->KolorWyp = Kolor;
}

bool TSRK::FPolozenieWSekc(int32_t n, const TSRKPolOdc& Pol, bool Zgodnie, bool Przeciwnie) const
{
    const TSRKSekc* s = Element(FSekc, n);
    if (s == nullptr) return false;
    for (const TSRKSekcSegm& g : s->Segm) {
        if (g.Od.Nr != Pol.Nr || g.Od.Rodzaj != Pol.Rodzaj) continue;
        if (!(g.Od.Odwr == Pol.Odwr ? Zgodnie : Przeciwnie)) continue;
        const float lo = std::fmin(g.Od.T, g.Do.T);
        const float hi = std::fmax(g.Od.T, g.Do.T);
        // A segment reaching an end of its element covers that end whatever
        // the rounding of its parameter.
        if ((Pol.T >= lo || lo < 0.00001f) && (Pol.T <= hi || hi > 0.99999f)) return true;
    }
    return false;
}

int32_t TSRK::LiczbaPoc() const
{
    return Ile(FSklady);
}

std::string TSRK::NazwaPoc(int32_t n) const
{
    if (n < 0 || static_cast<size_t>(n) >= FSklady.size()) return std::string();
    return FSklady[static_cast<size_t>(n)].nazwa;
}

// ---- Commands of the situation view ----

void TSRK::PostawTarczeD1(int32_t Odc, float T)
{
    const int32_t odc = IndeksOdc(*this, Odc);
    if (odc < 0) return;
    auto w = std::make_unique<TSRKWsk>();
    w->PolOdc = {static_cast<int16_t>(odc), T, false, 1};
    w->D = 0.0f;
    w->Wart1 = 0.0f;
    w->Wart2 = 0.0f;
    w->Typ = 2;
    w->Znacznik = "wD1";  // the tag the train look-ahead reads
    w->KodSyg = 0;
    FWsk.push_back(std::move(w));
    FZmienionoUklad();
}

void TSRK::UsunTarczeD1(int32_t n)
{
    if (Element(FWsk, n) == nullptr) return;
    // Only the run of D1 boards at the end of the array can go.
    for (size_t i = static_cast<size_t>(n); i < FWsk.size(); ++i)
        if (FWsk[i]->Typ != 2) return;
    if (static_cast<size_t>(n) + 1 < FWsk.size()) FWsk[static_cast<size_t>(n)] = std::move(FWsk.back());
    FWsk.pop_back();
    FZmienionoUklad();
}

void TSRK::PodlozPloz(int32_t Odc, float T)
{
    const int32_t odc = IndeksOdc(*this, Odc);
    if (odc < 0) return;
    FPlozy.push_back(TSRKPolOdc{static_cast<int16_t>(odc), T, false, 1});
}

void TSRK::UsunPloz(int32_t n)
{
    if (n < 0 || static_cast<size_t>(n) >= FPlozy.size()) return;
    const int32_t ost = Ile(FPlozy) - 1;
    if (OnZmianaNrPl) {
        OnZmianaNrPl(this, n, -1);
        if (n != ost) OnZmianaNrPl(this, ost, n);
    }
    // A handler that changed the shoes leaves nothing to remove here.
    if (static_cast<size_t>(n) >= FPlozy.size()) return;
    FPlozy[static_cast<size_t>(n)] = FPlozy.back();
    FPlozy.pop_back();
}

float TSRK::KierunekNaOdc(int32_t Odc, bool Odwr, float T) const
{
    const int32_t odc = IndeksOdc(*this, Odc);
    if (odc < 0) return 0.0f;
    double x = 0.0, y = 0.0, kurs = 0.0, dl = 0.0;
    FPolozenieNaTorze(TSRKPolOdc{static_cast<int16_t>(odc), T, Odwr, 1}, x, y, kurs, dl);
    return static_cast<float>(kurs);
}

void TSRK::UstawZnacznik(int32_t Odc, bool Odwr, float T)
{
    // A marker on a piece that does not exist could not be drawn.
    const int32_t odc = IndeksOdc(*this, Odc);
    if (odc < 0) {
        FZnacznikJest = false;
        return;
    }
    FZnacznikOdc = static_cast<uint16_t>(odc);
    FZnacznikPol = T;
    FZnacznikKier = Odwr;
    FZnacznikJest = true;
}

bool TSRK::MiejsceWolne(int32_t Odc, bool Odwr, float T, float Dlugosc) const
{
    const int32_t odc = IndeksOdc(*this, Odc);
    if (odc < 0) return false;
    bool wolny = false;
    TOUArrayOfInteger poc;
    FSkanujTor(odc, Odwr, T, 1, Dlugosc + 1.0f, wolny, poc);
    return wolny && poc.empty();
}

// ---- Lamp colours and bits ----

int32_t TSRK::FKolorLampy(int32_t Kod, int32_t Faza1, int32_t Faza2, bool Zgaszona, int32_t KolorCiemny) const
{
    if (Zgaszona) return KolorCiemny;
    const int64_t m = MsWSekundzie(FCzas);
    // Lit in the windows (phase - 1000, phase - 500) and (phase, phase + 500).
    const auto migajaca = [&](int32_t Faza, int32_t Kolor) {
        const int64_t f = Faza;
        return (f - 1000 < m && m < f - 500) || (f < m && m < f + 500) ? Kolor : KolorCiemny;
    };
    switch (Kod) {
    case 1:
        return 0x0000FF;
    case 2:
        return migajaca(Faza1, 0x0000FF);
    case 3:
        return 0x80FF00;
    case 4:
        return migajaca(Faza1, 0x80FF00);
    case 5:
        return 0x00A0FF;
    case 6:
        return migajaca(Faza1, 0x00A0FF);
    case 7:
        return 0xFF8000;
    case 8:
        return 0xFFFFFF;
    case 9:
        return migajaca(Faza2, 0xFFFFFF);
    case 10:
    case 11:
    case 12:
    case 13:
        return Kod;
    case 14:
        return 0xFFFFFF;
    default:
        return KolorCiemny;
    }
}

int32_t TSRK::FMiganie(uint16_t Faza, int32_t Migniec, int32_t Kolor) const
{
    // Without a flash period the lamp shows steady.
    if (Migniec <= 0) return KolorCzerwony;
    const int32_t P = static_cast<int32_t>(std::nearbyint(60000.0 / static_cast<double>(Migniec)));
    if (P <= 0) return KolorCzerwony;
    return (MsWMinucie(FCzas) + Faza) % P < P / 2 ? KolorCzerwony : Kolor;
}

bool TSRK::FBit(uint32_t Maska, uint8_t k)
{
    if (k == 0) return true;
    if (k > 32) return false;
    return ((Maska >> (k - 1)) & 1u) != 0;
}

void TSRK::FUstawBit(int32_t& Maska, uint8_t k)
{
    if (k == 0 || k > 32 || FBit(static_cast<uint32_t>(Maska), k)) return;
    Maska = static_cast<int32_t>(static_cast<uint32_t>(Maska) + (1u << (k - 1)));
}

void TSRK::FKasujBit(int32_t& Maska, uint8_t k)
{
    if (k == 0 || k > 32 || !FBit(static_cast<uint32_t>(Maska), k)) return;
    Maska = static_cast<int32_t>(static_cast<uint32_t>(Maska) - (1u << (k - 1)));
}
