// The RASP-UZK device: its slots with their element boxes, the "uzkrasp"
// lines, the binding of the slots to the crossing list and the window's
// geometry.

#include "crossings/panels/uzkrasp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/concat.h"
#include "core/resources.h"
#include "core/text_file.h"
#include "core/utils.h"

// The object is made on the first call and shared by every caller. Okno must be set before a
// TUZKRASP is constructed, because the constructor reads it once; a device built without it keeps
// FOkno null and skips its window calls.
TRASPPlatforma& RASPPlatforma()
{
    static TRASPPlatforma platforma;
    return platforma;
}

TRASPPrzejazd::TRASPPrzejazd()
{
    // Positions in SD, Rg and TOP matter: binding, reversal and the one-track case address the
    // boxes by index, not by name.
    SD = {{"S1", -2, 127, 394, -1}, {"S2", -2, -127, 206, 1}, {"S3", -2, -127, 394, -1}, {"S4", -2, 127, 206, 1}};
    Rg = {{"N1", -2, 54, 334, 1, -1}, {"N2", -2, -54, 266, -1, 1}, {"N3", -2, -54, 334, -1, -1},
          {"N4", -2, 54, 266, 1, 1}};
    TOP = {{"TOP1", -2, 312, 361, 1, -1}, {"TOP2", -2, -128, 234, -1, 1}, {"TOP3", -2, -128, 361, -1, -1},
           {"TOP4", -2, 312, 234, 1, 1}};
    const char* const etykiety[] = {"C I", "C II", "C III", "C IV", "C XI", "C XII", "C XIII", "C XIV"};
    const char* const wpisy[] = {"C1", "C2", "C3", "C4", "C11", "C12", "C13", "C14"};
    // Entries 0 to 3 are bound for every crossing, entries 4 to 7 only when it has two tracks.
    for (int32_t i = 0; i < 8; ++i) CT.push_back({etykiety[i], wpisy[i], -2, false});
}

bool TRASPPrzejazd::Zajety() const
{
    return WybLokalne || WybAutomat || WybZerowanie || WybZalT1 || WybWylT1 || WybZalT2 || WybWylT2;
}

TRASPPole PolePrzycisku(int32_t Typ, bool Zamiana)
{
    // The swap exchanges the rows at y 306 and y 259, so type 2 then yields the box at 28, 259.
    // The else chain keeps a type just changed from 2 to 4 from being changed back.
    if (Zamiana) {
        if (Typ == 2) Typ = 4;
        else if (Typ == 4) Typ = 2;
        else if (Typ == 3) Typ = 5;
        else if (Typ == 5) Typ = 3;
    }
    switch (Typ) {
    case 0: return {28, 147, 161, 33};
    case 1: return {28, 195, 161, 33};
    case 2: return {28, 306, 73, 33};
    case 3: return {116, 306, 73, 33};
    case 4: return {28, 259, 73, 33};
    case 5: return {116, 259, 73, 33};
    case 6: return {28, 402, 161, 33};
    default:
        // Types 7 to 14 form one row in steps of 120, leaving gaps of 7: type 9 starts at 28 + 240
        // = 268.
        if (Typ >= 7 && Typ <= 14) return {28 + 120 * (Typ - 7), 68, 113, 33};
        return {};
    }
}

TUZKRASP::TUZKRASP()
    : Pulsacja(Random(1000))
{
    const TRASPPlatforma& platforma = RASPPlatforma();
    // The factory receives the device while FOkno is still null. The layout is computed
    // afterwards, so that OknoResize can already notify the new window.
    if (platforma.Okno) FOkno = platforma.Okno(*this);
    OknoResize(FSzerPrzewijania, FWysPrzewijania, FWysOkna);
}

TUZKRASP::~TUZKRASP() = default;

void TUZKRASP::OknoResize(int32_t SzerPrzewijania, int32_t WysPrzewijania, int32_t WysOkna)
{
    FSzerPrzewijania = SzerPrzewijania;
    FWysPrzewijania = WysPrzewijania;
    FWysOkna = WysOkna;
    // The picture fills the scroll box but never shrinks below the panel: a width of 800 gives
    // 945, or 1007 for the wide panel, while 1200 stays 1200.
    FSzerObrazu = std::max(SzerPrzewijania, SzerokiPanel ? 1007 : 945);
    FWysObrazu = std::max(WysPrzewijania, 617);
    // The log starts at 60 % of the window height, but not above 508: a height of 720 gives 432
    // and so 508, a height of 1000 gives 600.
    FGoraDziennika = std::max(508, static_cast<int32_t>(std::nearbyint(0.6 * WysOkna)));
    Odswiez = true;
    // Called last, since the window can read the new geometry back through the getters.
    if (FOkno) FOkno->Rozmieszczono();
}

void TUZKRASP::UstawFolder(const std::string& Folder)
{
    LoadResourceSound(Folder, "rasp.ors", "rasp_ost.wav", false, 0, false, "rasp_ost");
    LoadResourceSound(Folder, "rasp.ors", "rasp_a1.wav", false, 0, true, "rasp_a1");
    LoadResourceSound(Folder, "rasp.ors", "rasp_a2.wav", false, 0, true, "rasp_a2");
}

void TUZKRASP::PodlaczLSSP(TLSSP* Lista, bool Aktywny)
{
    if (Lista == nullptr) return;
    ListaSSP = Lista;
    LSSPAktywny = Aktywny;
    // The receiver holds this, so the device must outlive the list's use of it. It is registered
    // even when Aktywny is false; only the binding of slots depends on that flag.
    Lista->DodajOdbiorce([this](TLSSP* s, int32_t ns, const TSSPStanUZK& st) { OdbiorStanu(s, ns, st); });
    if (Aktywny) {
        for (int32_t k = 1; k <= 8; ++k) PodlaczPrzejazd(k);
    }
}

void TUZKRASP::OdbiorStanu(TLSSP*, int32_t ns, const TSSPStanUZK& Stan) { ZmianaStanuSSP(ns, Stan); }

void TUZKRASP::DodajPrzejazd(const std::string& Nazwa, int32_t NrSSP, const std::string& Tytul,
                             const std::string& TekstZakladki, const std::string& TekstPrzegladu,
                             const std::string& Kier1, const std::string& Kier2, int32_t Tory, bool Odwrocony,
                             int32_t OpcjaSRK)
{
    int32_t k = 0;
    // The loop runs through all eight slots even after finding a free one, because a later slot
    // may already hold this crossing resolved, and then nothing is added.
    for (int32_t i = 1; i <= 8; ++i) {
        const TRASPPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
        if (p.Nazwa == Nazwa && p.NrSSP >= 0) return;
        if (k == 0 && p.NrSSP == -2) k = i;
    }
    // With all eight slots taken the crossing is dropped silently.
    if (k == 0) return;
    TRASPPrzejazd& p = Przejazdy[static_cast<std::size_t>(k)];
    p.Nazwa = Nazwa;
    // Any value but -2 marks the slot as used; -1 leaves the number to be looked up by name in
    // PodlaczPrzejazd.
    p.NrSSP = NrSSP;
    p.Tytul = Tytul;
    // Empty texts fall back in a chain: the tab takes the title, and the overview takes the tab's
    // text.
    p.TekstZakladki = TekstZakladki.empty() ? Tytul : TekstZakladki;
    p.TekstPrzegladu = TekstPrzegladu.empty() ? p.TekstZakladki : TekstPrzegladu;
    p.Kier1 = Kier1;
    p.Kier2 = Kier2;
    p.SRKLewa = OpcjaSRK == 1 || OpcjaSRK == 3;
    p.SRKPrawa = OpcjaSRK == 2 || OpcjaSRK == 3;
    // One crossing with this option widens the panel for the whole device, so the geometry is
    // recomputed from the stored window sizes.
    if (OpcjaSRK > 0 && !SzerokiPanel) {
        SzerokiPanel = true;
        OknoResize(FSzerPrzewijania, FWysPrzewijania, FWysOkna);
    }
    // On a reversed crossing the sides trade places: option 1 ends up on the right, and option 3
    // is unaffected.
    if (Odwrocony) std::swap(p.SRKLewa, p.SRKPrawa);
    p.DwaTory = Tory == 2;
    p.Odwrocony = Odwrocony;
    if (Odwrocony) {
        // Boxes 0 and 1, and 2 and 3, change places; names stay with their box.
        const auto zamien = [](auto& a, auto& b) {
            std::swap(a.X, b.X);
            std::swap(a.Y, b.Y);
            // TRASPSD has a single direction, the other boxes have one per axis; the choice is
            // made at compile time for each type.
            if constexpr (requires { a.Kierunek; }) {
                std::swap(a.Kierunek, b.Kierunek);
            } else {
                std::swap(a.KierunekX, b.KierunekX);
                std::swap(a.KierunekY, b.KierunekY);
            }
        };
        const auto zamienPary = [&](auto& l) {
            if (l.size() < 4) return;
            zamien(l[0], l[1]);
            zamien(l[2], l[3]);
        };
        zamienPary(p.SD);
        zamienPary(p.Rg);
        zamienPary(p.TOP);
    }
    // This must follow the reversal, because it copies the position box 1 has by then: 312, 361
    // when reversed, otherwise -128, 234.
    if (!p.DwaTory && p.TOP.size() >= 4) {
        // One track: TOP3 takes the place of TOP2; TOP2 and TOP4 are not drawn.
        p.TOP[1].Nr = -2;
        TRASPTOP t3;
        t3.Nazwa = "TOP3";
        t3.X = p.TOP[1].X;
        t3.Y = p.TOP[1].Y;
        t3.KierunekX = p.TOP[1].KierunekX;
        t3.KierunekY = p.TOP[1].KierunekY;
        t3.Nr = -2;
        p.TOP[2] = t3;
        p.TOP[3].Nr = -2;
    }
    // Binding comes last, as it needs the name, the number and DwaTory. Without an active list the
    // slot waits for PodlaczLSSP.
    if (ListaSSP != nullptr && LSSPAktywny) PodlaczPrzejazd(k);
    Odswiez = true;
}

void TUZKRASP::DodajLinie(const TORVATextFileLineReader& Linia)
{
    // A field that is not a number becomes 0, which counts as one track; only 2 gives two.
    int32_t tory = StrToIntDef(Linia.Str(7), 0);
    const bool odwrocony = Linia.Count() > 8 && Linia.Bool(8);
    const int32_t srk = Linia.Count() > 9 ? StrToIntDef(Linia.Str(9), 0) : 0;
    DodajPrzejazd(Linia.Str(1), -1, Linia.Str(2), Linia.Str(3), Linia.Str(4), Linia.Str(5), Linia.Str(6), tory,
                  odwrocony, srk);
}

// The slot's crossing by name, and the element numbers of every slot that
// holds it; a TOP's label gets the model's name of its signal in brackets.
void TUZKRASP::PodlaczPrzejazd(int32_t k)
{
    if (k < 1 || k > 8 || ListaSSP == nullptr) return;
    TRASPPrzejazd& p = Przejazdy[static_cast<std::size_t>(k)];
    // The lookup is made only while the number is unresolved. If it still comes out negative, the
    // element numbers stay untouched.
    if (p.NrSSP < 0 && !p.Nazwa.empty()) p.NrSSP = ListaSSP->SSPZnajdz(p.Nazwa);
    const int32_t n = p.NrSSP;
    if (n < 0) return;
    const auto nazwaTOP = [&](TRASPTOP& t, int32_t Klucz) {
        t.Nr = ListaSSP->NrTOP(n, Klucz);
        const std::string dopisek = Concat("[", ListaSSP->NazwaTOP(t.Nr), "]");
        // The search for the suffix keeps a repeated binding from appending it twice.
        if (t.Nazwa.find(dopisek) == std::string::npos) t.Nazwa += dopisek;
    };
    // Two slots can hold the same crossing, so all slots with this number are filled, not just
    // slot k.
    for (int32_t i = 1; i <= 8; ++i) {
        TRASPPrzejazd& q = Przejazdy[static_cast<std::size_t>(i)];
        if (q.NrSSP != n) continue;
        for (std::size_t b = 0; b < 4; ++b) {
            if (b < q.SD.size()) q.SD[b].Nr = ListaSSP->NrSD(n, static_cast<int32_t>(b));
            if (b < q.Rg.size()) q.Rg[b].Nr = ListaSSP->NrRg(n, static_cast<int32_t>(b));
            if (b < q.CT.size()) q.CT[b].Nr = ListaSSP->NrCzujnika(n, static_cast<int32_t>(b));
        }
        // Boxes 0 and 2 are bound for every crossing; on one track box 2 is the TOP3 moved by
        // DodajPrzejazd. Boxes 1 and 3 follow only with two tracks.
        if (q.TOP.size() > 0) nazwaTOP(q.TOP[0], 0);
        if (q.TOP.size() > 2) nazwaTOP(q.TOP[2], 1);
        if (q.DwaTory) {
            // The keys run downwards: entry 4 (C11) takes key 13 and entry 7 (C14) takes key 10.
            const int32_t klucze[] = {13, 12, 11, 10};
            for (std::size_t b = 4; b < 8 && b < q.CT.size(); ++b) q.CT[b].Nr = ListaSSP->NrCzujnika(n, klucze[b - 4]);
            if (q.TOP.size() > 1) nazwaTOP(q.TOP[1], 11);
            if (q.TOP.size() > 3) nazwaTOP(q.TOP[3], 10);
        }
    }
}

void TUZKRASP::Rysuj()
{
    if (!FOkno) return;
    // Gotowy is only ever raised here; a window hidden later does not clear it.
    if (FOkno->Widoczne()) Gotowy = true;
    FOkno->Odmaluj();
}

void TUZKRASP::PokazDziennikSlotu()
{
    // The flag is kept even without a window, for DziennikWidoczny. The overview, slot 0, has no
    // log, so it hides the memo and loads nothing.
    FDziennikWidoczny = Wybrany != 0;
    if (!FOkno) return;
    FOkno->PokazDziennik(FDziennikWidoczny);
    if (Wybrany != 0) FOkno->UstawDziennik(Dzienniki[Wybrany]);
}
