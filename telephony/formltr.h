#pragma once
// TFormLTR, the communications window "Urządzenia łączności" as plain
// state: on the left the telephone group with the face of the post's
// telephone exchange, the telephone log, five input fields and the 20
// telephone items; on the right the train-radio group with the radio log,
// a train-number field and 17 radio items. It holds no conversation logic:
// an item press goes out by its tag through OnPrzyciskTel or OnPrzyciskRT
// to the conversation model (telephony/mltr.h), which owns the window,
// writes into its logs and fields and handles its fields' events.
//
// The fields, their focus, the items' captions and the two logs live here;
// a window made by the platform's factory (telephony/ui) mirrors them,
// docks the exchange's face and passes the user's actions back through the
// operations of "What the user does". A log is a list of lines, each a bold
// prefix, a plain text and a colour (0: the window-text colour).
//
// The layout rules (the width of the conversation column, the fields and
// the items in two columns) are functions of the window's and the panels'
// sizes, so the window applies them and tests check them without widgets.
//
// User-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/stream.h"
#include "core/types.h"

class TCentralkaLacza;
class TPMBaz;
class TFormLTR;

// One line of a log: a bold prefix and a text in one colour (0: the
// window-text colour).
struct TLiniaLogu {
    std::string Prefiks;
    std::string Tekst;
    TColor Kolor = 0;
    bool operator==(const TLiniaLogu&) const = default;
    std::string Calosc() const { return Prefiks + Tekst; }
};

using TLogRozmow = std::vector<TLiniaLogu>;

// A combo box: its items, its text, the index of the selected item (-1
// none) and whether it has the input focus.
struct TPoleKombi {
    TOUArrayOfString Pozycje;
    std::string Tekst;
    int32_t Indeks = -1;
    bool Fokus = false;
    // Selects item i (text and index); nothing for a bad index.
    void Wybierz(int32_t i);
};

struct TPoleEdycji {
    std::string Tekst;
    bool Fokus = false;
};

// An item button: its tag (1..20 telephone, 102..118 radio) and caption.
struct TPrzyciskLTR {
    int32_t Tag = 0;
    std::string Podpis;
};

// The fields and logs that the saved state carries (rows 1 to 11 of the
// conversation model's record).
struct TStanPolLTR {
    TPoleKombi TelNumer;
    TPoleKombi TelOpis;
    std::string TelGodz;
    std::string TelPowod;
    std::string TelTor;
    TPoleKombi RTNumer;
    TLogRozmow TelLog;
    TLogRozmow RTLog;
};

// The place of the window's parts for a window of W x H.
struct TUkladLTR {
    int32_t SzerKolumny = 0;  // pnlTelRozmowa (the conversation column)
    int32_t TelSzer = 0;      // gbTel
    int32_t TelWys = 0;
    int32_t RTLewo = 0;       // gbRT
    int32_t RTSzer = 0;
    int32_t RTWys = 0;
};

// The fields of pnlTelPola for its width P.
struct TUkladPolLTR {
    int32_t NumerSzer = 0;  // cbTelNumer (left 56)
    int32_t OpisLewo = 0;   // cbTelOpis
    int32_t OpisSzer = 0;
    int32_t EtykietyLewo = 0;  // lblTelGodz, lblTelTor
    int32_t EdycjeLewo = 0;    // edtTelGodz, edtTelTor (width 42)
    int32_t PowodSzer = 0;     // edtTelPowod (left 56)
};

// The two columns of item buttons in a panel of width B: an odd tag at left
// 0, an even one at B div 2.
struct TKolumnaPrzycisku {
    int32_t Lewo = 0;
    int32_t Szer = 0;
};
TKolumnaPrzycisku KolumnaPrzycisku(int32_t Tag, int32_t B);

// Items as one text of lines, each ended by CR LF, and back (CR LF, LF or
// CR ends a line; a final break starts no line).
std::string TekstPozycji(const TOUArrayOfString& Pozycje);
TOUArrayOfString PozycjeTekstu(const std::string& Tekst);

// Which field a focus change is about.
enum class TPoleLTR : uint8_t { TelNumer, TelOpis, TelGodz, TelPowod, TelTor, RTNumer };

// What the window must show anew.
class TFormLTRWidok {
public:
    virtual ~TFormLTRWidok() = default;
    // Fields, captions or groups changed: mirror them.
    virtual void Odswiez() = 0;
    // A line was appended to the telephone log (Radio false) or the radio
    // log; the window shows it at the end.
    virtual void DodanoLinie(bool Radio, const TLiniaLogu& Linia) = 0;
    // A log was changed otherwise (cleared, cut, read): shown anew whole.
    virtual void ZmienionoLog(bool Radio) = 0;
    // An exchange's face was docked (FormLTR.Centralka()).
    virtual void Zadokowano() = 0;
    // Whether the window is on the screen.
    virtual bool Widoczne() const = 0;
    virtual void Pokaz() = 0;
};

// The platform's part: the window of a model; empty gives none.
struct TLTRPlatforma {
    std::function<std::unique_ptr<TFormLTRWidok>(TFormLTR& Forma)> Okno;
};
TLTRPlatforma& LTRPlatforma();

// Handlers the conversation model installs on the fields.
struct TZdarzeniaPolLTR {
    std::function<void()> TelNumerKlik;
    std::function<void()> TelNumerMenu;
    std::function<void()> TelNumerKlawisz;
    std::function<void()> TelNumerZmiana;
    std::function<void()> TelNumerWyjscie;
    std::function<void()> TelOpisWybor;
    std::function<void()> TelGodzZmiana;
    std::function<void()> TelGodzPodwojnyKlik;
    std::function<void()> TelTorWyjscie;
    std::function<void()> RTNumerKlik;
    std::function<void()> RTNumerKlawisz;
    std::function<void()> RTNumerZmiana;
};

using TFormLTRPrzycisk = std::function<void(int32_t BTag)>;

class TFormLTR {
public:
    // The 37 items and the window of the platform (FormCreate).
    TFormLTR();
    ~TFormLTR();
    TFormLTR(const TFormLTR&) = delete;
    TFormLTR& operator=(const TFormLTR&) = delete;

    static constexpr const char* Podpis = "Urządzenia łączności";

    // ---- Docking ----
    // Each does nothing while an exchange is docked. The switchboard
    // window: a window-type face 530 to 800 wide.
    void PowiazSLK(TCentralkaLacza& Centralka);
    // The desk switchboard: its narrow (250) and wide (536) form, switched
    // by the window's width through UstawWaski (true: narrow), which is
    // called at once with true.
    void PowiazKTE(TCentralkaLacza& Centralka, std::function<void(bool Waski)> UstawWaski);
    // The telephone module's first form (a module of Formy forms): a
    // window-type face whose minimum and optimal widths are MinW and OptW
    // (below 0: the current ones). EORVAError "TFormLTR.PowiazITel:
    // FITel.AsSimModule.ListOfForms.Count = 0" for a module without a form.
    void PowiazITel(TCentralkaLacza& Centralka, std::size_t Formy, int32_t MinW, int32_t OptW);
    // The radio group shows; the radio sets' scale follows pnlRTDol's width
    // through UstawSkale (true: 1.5). A second call does nothing.
    // Radio: the sets' panel window, which the window docks.
    void PowiazRadio(std::function<void(bool Duza)> UstawSkale, TPMBaz* Radio = nullptr);
    TPMBaz* Radio() const { return FRadioOkno; }
    bool Powiazany() const { return FPowiazany; }
    bool OknoCentralki() const { return FOknoCentralki; }
    TCentralkaLacza* Centralka() const { return FCentralka; }
    bool RadioWidoczne() const { return FRadio; }

    // ---- Items ----
    // Tag < 100: OnPrzyciskTel, else OnPrzyciskRT (when assigned).
    void sPrzycisk(int32_t Tag);
    const std::vector<TPrzyciskLTR>& Przyciski() const { return FPrzyciski; }
    std::string PodpisPrzycisku(int32_t Tag) const;
    void UstawPodpisPrzycisku(int32_t Tag, const std::string& Tekst);
    // btnRT07: "Jazda torem niewł." when Stary, else "Jazda torem lewym".
    void UstawJazdaTorem(bool Stary);

    // ---- Logs ----
    // Appends the line prefix + text to the log (Radio: the radio log).
    void DodajLinieKolor(bool Radio, const std::string& Prefiks, TColor Kolor, const std::string& Tekst);
    // An empty line when the log is not empty and its last line is not.
    void OddzielLog(bool Radio);
    const TLogRozmow& Log(bool Radio) const { return Radio ? FLogRT : FLogTel; }
    void UstawLog(bool Radio, TLogRozmow Linie);

    // ---- Layout ----
    TUkladLTR FormResize(int32_t W, int32_t H);
    static TUkladPolLTR UkladPol(int32_t P);
    // pnlRTDol's width: the radio sets' scale switches once per crossing of
    // 352 pixels.
    void pnlRTDolResize(int32_t Szer);

    // ---- State: rows 1 to 11 of the conversation model's record ----
    void ZapiszStan(TStream& Strumien) const;
    // Reads the rows into a record without changing the window; raises
    // EReadError for a stream that does not hold them.
    static TStanPolLTR CzytajStan(TStream& Strumien);
    TStanPolLTR Stan() const;
    void UstawStan(TStanPolLTR Stan);

    // ---- What the user does ----
    void UstawFokus(TPoleLTR Pole, bool Fokus);
    void cbTelNumerKlik();
    void cbTelNumerMenu();
    void cbTelNumerKlawisz();
    // The user typed or picked a text.
    void cbTelNumerEdycja(const std::string& Tekst);
    void cbTelNumerWyjscie();
    void cbTelOpisWybor(int32_t Indeks);
    void edtTelGodzEdycja(const std::string& Tekst);
    void edtTelGodzPodwojnyKlik();
    void edtTelPowodEdycja(const std::string& Tekst);
    void edtTelTorEdycja(const std::string& Tekst);
    void edtTelTorWyjscie();
    void cbRTNumerKlik();
    void cbRTNumerKlawisz();
    void cbRTNumerEdycja(const std::string& Tekst);

    // ---- What the model does to the fields ----
    // A text set in code raises the field's change handler as an edit does
    // (the combo boxes raise none).
    void UstawGodz(const std::string& Tekst);
    // The fields changed in code: the window mirrors them.
    void Zmieniono();
    // Empties the text fields of both sides (numbers, description, hour,
    // reason, track); the lists keep their items.
    void WyczyscPola();

    TPoleKombi cbTelNumer;
    TPoleKombi cbTelOpis;
    TPoleEdycji edtTelGodz;
    TPoleEdycji edtTelPowod;
    TPoleEdycji edtTelTor;
    TPoleKombi cbRTNumer;

    TFormLTRPrzycisk OnPrzyciskTel;
    TFormLTRPrzycisk OnPrzyciskRT;
    TZdarzeniaPolLTR Zdarzenia;

    TFormLTRWidok* Okno() const { return FOkno.get(); }

private:
    void UstawPrzycisk(int32_t Tag, const std::string& Podpis);
    static void Wywolaj(const std::function<void()>& Zdarzenie);

    std::unique_ptr<TFormLTRWidok> FOkno;
    std::vector<TPrzyciskLTR> FPrzyciski;
    TLogRozmow FLogTel;
    TLogRozmow FLogRT;
    TCentralkaLacza* FCentralka = nullptr;
    std::function<void(bool)> FUstawWaskiKTE;
    std::function<void(bool)> FUstawSkaleRT;
    bool FSzerokiKTE = false;
    bool FSkalaRT = false;
    bool FPowiazany = false;
    bool FOknoCentralki = true;
    bool FRadio = false;
    TPMBaz* FRadioOkno = nullptr;
    int32_t FMinW = 400;
    int32_t FOptW = 900;
    int32_t FMinWKTE = 400;
    int32_t FOptWKTE = 900;
};
