// The communications window's state: its items, logs, fields, layout rules
// and its rows of the saved state.

#include "telephony/formltr.h"

#include <cmath>

#include "core/state_stream.h"
#include "core/text_pl.h"
#include "telephony/centralka.h"

// Keeps the window's fields, captions and logs in memory and tells an optional platform window,
// held in FOkno, what to show anew. User actions enter through the cb and edt methods, which store
// what changed and, for the fields that have one, run the handler installed in Zdarzenia. Code
// that writes the public fields directly has to call Zmieniono afterwards, while the log methods
// notify the window themselves. The docking calls set the widths that FormResize works from.
// CzytajStan parses a whole saved record before UstawStan applies it, so a failed read leaves the
// window as it was.
TLTRPlatforma& LTRPlatforma() {
    static TLTRPlatforma p;
    return p;
}

void TPoleKombi::Wybierz(int32_t i) {
    // The sign is tested before the cast, because a negative index cast to size_t would become a
    // huge number.
    if (i < 0 || static_cast<std::size_t>(i) >= Pozycje.size()) return;
    Indeks = i;
    Tekst = Pozycje[static_cast<std::size_t>(i)];
}

std::string TekstPozycji(const TOUArrayOfString& Pozycje) {
    std::string t;
    for (const std::string& p : Pozycje) t += p + "\r\n";
    return t;
}

// Inverse of TekstPozycji as long as no item holds a line break itself. Empty items survive: "a",
// "" is written as "a\r\n\r\n" and read back as two items.
TOUArrayOfString PozycjeTekstu(const std::string& Tekst) {
    TOUArrayOfString linie;
    std::string l;
    for (std::size_t i = 0; i < Tekst.size(); ++i) {
        const char c = Tekst[i];
        if (c == '\r' || c == '\n') {
            linie.push_back(l);
            l.clear();
            // Skips the LF of a CR LF pair; otherwise the pair would end two lines and add an
            // empty item after each real one.
            if (c == '\r' && i + 1 < Tekst.size() && Tekst[i + 1] == '\n') ++i;
        } else {
            l += c;
        }
    }
    // Text after the last break still counts as an item, so "a\r\nb" gives "a" and "b".
    if (!l.empty()) linie.push_back(l);
    return linie;
}

TKolumnaPrzycisku KolumnaPrzycisku(int32_t Tag, int32_t B) {
    // The right column takes the odd pixel: for B = 301 an odd tag gets 0 and 150, an even one 150
    // and 151.
    const int32_t h = B / 2;
    if (Tag % 2 != 0) return {0, h};
    return {h, B - h};
}

TFormLTR::TFormLTR() {
    static const char* const kTel[] = {"Słucham",
                                       "Przyjąłem",
                                       "Żądanie poz.",
                                       "Żądanie poz. do km...",
                                       "Danie poz.",
                                       "Stój",
                                       "Odjazd",
                                       "Przyjazd",
                                       "Zatrzymać",
                                       "Zatrzymany",
                                       "Wstrzymanie wypr.",
                                       "Odwołaj",
                                       "Zapowiadanie tel.",
                                       "Odwołaj",
                                       "Ruch dwukierunkowy",
                                       "Odwołaj",
                                       "Usterka przej.",
                                       "Odwołaj",
                                       "Zamknij",
                                       "Otwórz"};
    static const char* const kRT[] = {"Przyjąłem",
                                      "Wywołaj",
                                      "Słychać dobrze",
                                      "Na razie bez wjazdu",
                                      "Wjazd podany",
                                      "Jazda torem lewym",
                                      "Jazda na Sz",
                                      "Nakaz jazdy",
                                      "Rozkaz \"O\"...",
                                      "Rozkaz \"S\"...",
                                      "Rozkaz \"N\"...",
                                      "Manewr za S1/Ms1...",
                                      "Manewr za W5",
                                      "Do mnie",
                                      "Ode mnie",
                                      "Stój",
                                      "Odwołaj polecenia"};
    // Tags follow from the position in the tables, 1 to 20 and 102 to 118, so inserting a caption
    // in the middle shifts the tags after it. UstawJazdaTorem relies on 107 being the sixth radio
    // caption.
    for (int32_t i = 0; i < 20; ++i) UstawPrzycisk(i + 1, kTel[i]);
    for (int32_t i = 0; i < 17; ++i) UstawPrzycisk(102 + i, kRT[i]);
    // The factory runs last, so the window it builds already finds all the captions. While it runs
    // FOkno is still empty, and changes it makes to the model notify no window.
    if (LTRPlatforma().Okno) FOkno = LTRPlatforma().Okno(*this);
}

// Members die in reverse order of declaration, so the logs and captions are gone before FOkno is
// destroyed. A window's destructor must not read them from the model.
TFormLTR::~TFormLTR() = default;

void TFormLTR::UstawPrzycisk(int32_t Tag, const std::string& Podpis) { FPrzyciski.push_back({Tag, Podpis}); }

void TFormLTR::Zmieniono() {
    if (FOkno) FOkno->Odswiez();
}

// The hour is emptied directly and not through UstawGodz, so TelGodzZmiana does not run. Focus
// marks stay as they are.
void TFormLTR::WyczyscPola() {
    for (TPoleKombi* p : {&cbTelNumer, &cbTelOpis, &cbRTNumer}) {
        p->Tekst.clear();
        p->Indeks = -1;
    }
    for (TPoleEdycji* p : {&edtTelGodz, &edtTelPowod, &edtTelTor}) p->Tekst.clear();
    Zmieniono();
}

void TFormLTR::Wywolaj(const std::function<void()>& Zdarzenie) {
    if (Zdarzenie) {
        // Runs a copy, so a handler may replace or clear its own slot in Zdarzenia while it is
        // running.
        const std::function<void()> h = Zdarzenie;
        h();
    }
}

// ---- Docking ----

void TFormLTR::PowiazSLK(TCentralkaLacza& Centralka) {
    // The first docking wins, whichever of the three calls made it. The exchange is kept as a
    // plain pointer that this class does not delete, so it has to outlive its use through
    // Centralka().
    if (FPowiazany) return;
    FCentralka = &Centralka;
    FPowiazany = true;
    FOknoCentralki = true;
    FMinW = 530;
    FOptW = 800;
    if (FOkno) FOkno->Zadokowano();
}

void TFormLTR::PowiazKTE(TCentralkaLacza& Centralka, std::function<void(bool Waski)> UstawWaski) {
    if (FPowiazany) return;
    FCentralka = &Centralka;
    FPowiazany = true;
    FOknoCentralki = false;
    FMinWKTE = 250;
    FOptWKTE = 536;
    FUstawWaskiKTE = std::move(UstawWaski);
    // The narrow form set here matches FSzerokiKTE being false. FormResize calls back only when
    // that flag flips, so the two have to start in agreement.
    if (FUstawWaskiKTE) FUstawWaskiKTE(true);
    if (FOkno) FOkno->Zadokowano();
}

void TFormLTR::PowiazITel(TCentralkaLacza& Centralka, std::size_t Formy, int32_t MinW, int32_t OptW) {
    if (FPowiazany) return;
    // Thrown before any field changes, so a failed call leaves the window undocked and another
    // docking can follow. With an exchange already docked the call returns earlier and does not
    // throw.
    if (Formy == 0) throw EORVAError("TFormLTR.PowiazITel: FITel.AsSimModule.ListOfForms.Count = 0");
    FCentralka = &Centralka;
    FPowiazany = true;
    FOknoCentralki = true;
    if (MinW >= 0) FMinW = MinW;
    if (OptW >= 0) FOptW = OptW;
    if (FOkno) FOkno->Zadokowano();
}

void TFormLTR::PowiazRadio(std::function<void(bool Duza)> UstawSkale, TPMBaz* Radio) {
    if (FRadio) return;
    FRadio = true;
    FRadioOkno = Radio;
    FUstawSkaleRT = std::move(UstawSkale);
    Zmieniono();
}

// ---- Items ----

void TFormLTR::sPrzycisk(int32_t Tag) {
    const TFormLTRPrzycisk& h = Tag < 100 ? OnPrzyciskTel : OnPrzyciskRT;
    if (!h) return;
    // As in Wywolaj, a copy is called so that the handler may reassign OnPrzyciskTel or
    // OnPrzyciskRT during the press.
    const TFormLTRPrzycisk kopia = h;
    kopia(Tag);
}

std::string TFormLTR::PodpisPrzycisku(int32_t Tag) const {
    for (const TPrzyciskLTR& p : FPrzyciski) {
        if (p.Tag == Tag) return p.Podpis;
    }
    return "";
}

void TFormLTR::UstawPodpisPrzycisku(int32_t Tag, const std::string& Tekst) {
    for (TPrzyciskLTR& p : FPrzyciski) {
        // An equal caption is skipped, so repeating a call causes no redraw. An unknown tag
        // changes nothing.
        if (p.Tag == Tag && p.Podpis != Tekst) {
            p.Podpis = Tekst;
            Zmieniono();
        }
    }
}

void TFormLTR::UstawJazdaTorem(bool Stary) {
    UstawPodpisPrzycisku(107, Stary ? "Jazda torem niewł." : "Jazda torem lewym");
}

// ---- Logs ----

void TFormLTR::DodajLinieKolor(bool Radio, const std::string& Prefiks, TColor Kolor, const std::string& Tekst) {
    TLogRozmow& log = Radio ? FLogRT : FLogTel;
    log.push_back({Prefiks, Tekst, Kolor});
    // The window gets a reference into the vector, valid until the log next changes; it must not
    // keep it.
    if (FOkno) FOkno->DodanoLinie(Radio, log.back());
}

void TFormLTR::OddzielLog(bool Radio) {
    const TLogRozmow& log = Radio ? FLogRT : FLogTel;
    // A line with empty prefix and text is itself the separator, so calling this twice in a row
    // adds one line, not two.
    if (!log.empty() && !log.back().Calosc().empty()) DodajLinieKolor(Radio, "", 0, "");
}

void TFormLTR::UstawLog(bool Radio, TLogRozmow Linie) {
    (Radio ? FLogRT : FLogTel) = std::move(Linie);
    if (FOkno) FOkno->ZmienionoLog(Radio);
}

// ---- Layout ----

TUkladLTR TFormLTR::FormResize(int32_t W, int32_t H) {
    int32_t a = 0;
    if (!FPowiazany) {
        // With no exchange the two groups share the width: W = 1000 gives a = 484, TelSzer = 488,
        // RTLewo = 504 and RTSzer = 488, which leaves 8 pixels at the right edge.
        a = W / 2 - 16;
    } else if (FOknoCentralki) {
        // The branches join without a jump. With 530 and 800 from PowiazSLK the column is 241
        // below W = 1044, then grows with the window to 356 at 1274, stays there while the face
        // widens up to 1544, and beyond that takes a third of the extra width: W = 1844 gives 456.
        if (W < FMinW + 514) {
            a = 241;
        } else {
            const int32_t t = (W - FMinW - 32) / 2;
            if (t < 356) {
                a = t;
            } else if (W < FOptW + 744) {
                a = 356;
            } else {
                a = (W - FOptW - 744) / 3 + 356;
            }
        }
    } else if (W < FOptWKTE + 514) {
        // Here the column does jump, because the face changes form. With 250 and 536, W = 1049
        // gives 383 beside the narrow form, and W = 1050 gives 241 beside the wide one.
        a = (W - FMinWKTE - 32) / 2;
        if (FSzerokiKTE) {
            if (FUstawWaskiKTE) FUstawWaskiKTE(true);
            FSzerokiKTE = false;
        }
    } else {
        a = (W - FOptWKTE - 32) / 2;
        if (!FSzerokiKTE) {
            if (FUstawWaskiKTE) FUstawWaskiKTE(false);
            FSzerokiKTE = true;
        }
    }
    TUkladLTR u;
    u.SzerKolumny = a;
    u.TelWys = H - 11;
    u.RTWys = H - 11;
    u.RTSzer = a + 4;
    u.TelSzer = W - u.RTSzer - 24;
    u.RTLewo = u.TelSzer + 16;
    return u;
}

// For P = 539 the number field is 159 wide, the description starts at 217 and is 239 wide, and the
// reason is 400 wide, so both rows end at 456. The edits start at 497 and, being 42 wide, end at
// P.
TUkladPolLTR TFormLTR::UkladPol(int32_t P) {
    TUkladPolLTR u;
    u.NumerSzer = static_cast<int32_t>(std::nearbyint((P - 139) * 0.4)) - 1;
    u.OpisLewo = 56 + u.NumerSzer + 2;
    u.OpisSzer = P - u.NumerSzer - 141;
    u.EtykietyLewo = P - 78;
    u.EdycjeLewo = P - 42;
    u.PowodSzer = P - 139;
    return u;
}

void TFormLTR::pnlRTDolResize(int32_t Szer) {
    // Without the radio the width is ignored and FSkalaRT stays false, so the first width of 352
    // or more reported after PowiazRadio still switches the scale.
    if (!FRadio) return;
    if (Szer >= 352 && !FSkalaRT) {
        FSkalaRT = true;
        if (FUstawSkaleRT) FUstawSkaleRT(true);
    } else if (Szer < 352 && FSkalaRT) {
        FSkalaRT = false;
        if (FUstawSkaleRT) FUstawSkaleRT(false);
    }
}

// ---- State ----

namespace {

// A log as our own record: the line count, then per line its prefix, text
// and colour.
TOUArrayOfByte BajtyLogu(const TLogRozmow& Log) {
    TMemoryStream s;
    // An empty log gives no bytes at all, not a count of zero; ZapiszLog then writes length 0,
    // which CzytajLog reads as an empty log.
    if (Log.empty()) return {};
    StreamWriteInt(s, static_cast<int32_t>(Log.size()));
    for (const TLiniaLogu& l : Log) {
        StreamWriteStr(s, l.Prefiks);
        StreamWriteStr(s, l.Tekst);
        StreamWriteInt(s, l.Kolor);
    }
    return s.Bytes();
}

TLogRozmow LogZBajtow(TOUArrayOfByte Bajty) {
    TMemoryStream s(std::move(Bajty));
    int32_t n = 0;
    StreamReadInt(s, n);
    // A line takes at least its two lengths and its colour.
    if (n < 0 || int64_t{n} * 12 > s.Remaining()) throw EReadError();
    // The count was checked against the bytes left before this allocation, so a damaged count
    // cannot ask for a huge vector: 36 bytes allow at most 3 lines.
    TLogRozmow log(static_cast<std::size_t>(n));
    for (TLiniaLogu& l : log) {
        StreamReadStrNew(s, l.Prefiks);
        StreamReadStrNew(s, l.Tekst);
        StreamReadInt(s, l.Kolor);
    }
    // The lines must use up the record exactly; bytes left over mean that the count and the
    // contents disagree.
    if (s.Remaining() != 0) throw EReadError();
    return log;
}

void ZapiszKombi(TStream& S, const TPoleKombi& P) {
    StreamWriteStr(S, TekstPozycji(P.Pozycje));
    StreamWriteStr(S, P.Tekst);
}

void CzytajKombi(TStream& S, TPoleKombi& P) {
    std::string t;
    StreamReadStrNew(S, t);
    P.Pozycje = PozycjeTekstu(t);
    StreamReadStrNew(S, P.Tekst);
    // The index is not saved but found again from the text: the first equal item, or -1 for a text
    // typed freely. Focus is not saved either.
    P.Indeks = -1;
    for (std::size_t i = 0; i < P.Pozycje.size(); ++i) {
        if (P.Pozycje[i] == P.Tekst) {
            P.Indeks = static_cast<int32_t>(i);
            break;
        }
    }
}

void ZapiszLog(TStream& S, const TLogRozmow& Log) {
    const TOUArrayOfByte b = BajtyLogu(Log);
    StreamWriteInt(S, static_cast<int32_t>(b.size()));
    if (!b.empty()) S.WriteBuffer(b.data(), static_cast<int64_t>(b.size()));
}

TLogRozmow CzytajLog(TStream& S) {
    int32_t n = 0;
    StreamReadInt(S, n);
    if (n < 1) return {};
    // Tested before the buffer is allocated, so a length beyond the end of the stream raises
    // EReadError at once.
    if (n > S.Remaining()) throw EReadError();
    TOUArrayOfByte b(static_cast<std::size_t>(n));
    S.ReadBuffer(b.data(), n);
    return LogZBajtow(std::move(b));
}

}  // namespace

// The order is the format: CzytajStan must read the same rows in the same sequence. A combo box
// takes two rows, its items and its text, which makes 11 in all.
void TFormLTR::ZapiszStan(TStream& Strumien) const {
    ZapiszKombi(Strumien, cbTelNumer);
    ZapiszKombi(Strumien, cbTelOpis);
    StreamWriteStr(Strumien, edtTelGodz.Tekst);
    StreamWriteStr(Strumien, edtTelPowod.Tekst);
    StreamWriteStr(Strumien, edtTelTor.Tekst);
    ZapiszKombi(Strumien, cbRTNumer);
    ZapiszLog(Strumien, FLogTel);
    ZapiszLog(Strumien, FLogRT);
}

TStanPolLTR TFormLTR::CzytajStan(TStream& Strumien) {
    TStanPolLTR s;
    CzytajKombi(Strumien, s.TelNumer);
    CzytajKombi(Strumien, s.TelOpis);
    StreamReadStrNew(Strumien, s.TelGodz);
    StreamReadStrNew(Strumien, s.TelPowod);
    StreamReadStrNew(Strumien, s.TelTor);
    CzytajKombi(Strumien, s.RTNumer);
    s.TelLog = CzytajLog(Strumien);
    s.RTLog = CzytajLog(Strumien);
    return s;
}

TStanPolLTR TFormLTR::Stan() const {
    // Filled by position, so the order must follow the members of TStanPolLTR. The result is a
    // copy that later edits do not touch.
    return {cbTelNumer, cbTelOpis, edtTelGodz.Tekst, edtTelPowod.Tekst, edtTelTor.Tekst, cbRTNumer, FLogTel, FLogRT};
}

void TFormLTR::UstawStan(TStanPolLTR Stan) {
    const auto pole = [](TPoleKombi& Cel, TPoleKombi&& Zrodlo) {
        // Focus belongs to the live window and not to the saved state, so the current mark is
        // carried over before the field is replaced.
        Zrodlo.Fokus = Cel.Fokus;
        Cel = std::move(Zrodlo);
    };
    pole(cbTelNumer, std::move(Stan.TelNumer));
    pole(cbTelOpis, std::move(Stan.TelOpis));
    // A text set in code: the edit's change handler runs.
    UstawGodz(Stan.TelGodz);
    // If the hour changed, its handler has already run: it saw the new telephone number and
    // description, but the old reason, track, radio number and logs. Whatever it wrote to those is
    // overwritten from here on.
    edtTelPowod.Tekst = std::move(Stan.TelPowod);
    edtTelTor.Tekst = std::move(Stan.TelTor);
    pole(cbRTNumer, std::move(Stan.RTNumer));
    UstawLog(false, std::move(Stan.TelLog));
    UstawLog(true, std::move(Stan.RTLog));
    Zmieniono();
}

// ---- What the user does ----

void TFormLTR::UstawFokus(TPoleLTR Pole, bool Fokus) {
    switch (Pole) {
        case TPoleLTR::TelNumer:
            cbTelNumer.Fokus = Fokus;
            break;
        case TPoleLTR::TelOpis:
            cbTelOpis.Fokus = Fokus;
            break;
        case TPoleLTR::TelGodz:
            edtTelGodz.Fokus = Fokus;
            break;
        case TPoleLTR::TelPowod:
            edtTelPowod.Fokus = Fokus;
            break;
        case TPoleLTR::TelTor:
            edtTelTor.Fokus = Fokus;
            break;
        case TPoleLTR::RTNumer:
            cbRTNumer.Fokus = Fokus;
            break;
    }
}

void TFormLTR::cbTelNumerKlik() { Wywolaj(Zdarzenia.TelNumerKlik); }
void TFormLTR::cbTelNumerMenu() { Wywolaj(Zdarzenia.TelNumerMenu); }
void TFormLTR::cbTelNumerKlawisz() { Wywolaj(Zdarzenia.TelNumerKlawisz); }

void TFormLTR::cbTelNumerEdycja(const std::string& Tekst) {
    cbTelNumer.Tekst = Tekst;
    cbTelNumer.Indeks = -1;
    for (std::size_t i = 0; i < cbTelNumer.Pozycje.size(); ++i) {
        // The index is settled before the handler runs. There is no break, so among equal items
        // the last one is chosen.
        if (cbTelNumer.Pozycje[i] == Tekst) cbTelNumer.Indeks = static_cast<int32_t>(i);
    }
    Wywolaj(Zdarzenia.TelNumerZmiana);
}

void TFormLTR::cbTelNumerWyjscie() {
    cbTelNumer.Fokus = false;
    Wywolaj(Zdarzenia.TelNumerWyjscie);
}

void TFormLTR::cbTelOpisWybor(int32_t Indeks) {
    // A bad index leaves the field unchanged, but the handler still runs.
    cbTelOpis.Wybierz(Indeks);
    Wywolaj(Zdarzenia.TelOpisWybor);
}

void TFormLTR::edtTelGodzEdycja(const std::string& Tekst) { UstawGodz(Tekst); }

void TFormLTR::edtTelGodzPodwojnyKlik() { Wywolaj(Zdarzenia.TelGodzPodwojnyKlik); }

void TFormLTR::edtTelPowodEdycja(const std::string& Tekst) { edtTelPowod.Tekst = Tekst; }

void TFormLTR::edtTelTorEdycja(const std::string& Tekst) { edtTelTor.Tekst = Tekst; }

void TFormLTR::edtTelTorWyjscie() {
    edtTelTor.Fokus = false;
    Wywolaj(Zdarzenia.TelTorWyjscie);
}

void TFormLTR::cbRTNumerKlik() { Wywolaj(Zdarzenia.RTNumerKlik); }
void TFormLTR::cbRTNumerKlawisz() { Wywolaj(Zdarzenia.RTNumerKlawisz); }

void TFormLTR::cbRTNumerEdycja(const std::string& Tekst) {
    cbRTNumer.Tekst = Tekst;
    Wywolaj(Zdarzenia.RTNumerZmiana);
}

void TFormLTR::UstawGodz(const std::string& Tekst) {
    // Compared before the assignment and announced after it, so the handler reads the new text.
    // Setting the same text again runs nothing, which also ends the recursion when a handler sets
    // the hour itself.
    const bool zmiana = edtTelGodz.Tekst != Tekst;
    edtTelGodz.Tekst = Tekst;
    if (zmiana) Wywolaj(Zdarzenia.TelGodzZmiana);
}
