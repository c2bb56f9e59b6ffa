#pragma once
// TMNBazP, the base of the relay desk modules: the desk control at a chosen
// scale with the device pictures and sounds of the desk family (the device
// archive "ac20.ors"), the desk window "Pulpit nastawczy" with its board
// button, the right-click menu with which the user hangs plates, button caps
// and text labels on the desk and drags them, the text dialog "Wprowadź
// treść", the change of scale and the day and night slot pictures. Derived
// desk modules load the post's desk picture and layout, bind the board
// button (OnTablica) and call Krok first in their own step.
//
// The model holds no Qt: the desk picture's graphics and the desk window
// come from the platform (MNBazPPlatforma), which the program sets at start;
// without them the desk works unseen. Files: the device archive is
// GAppDir + KatalogUrzadzen + "/ac20.ors"; the post's files are
// PlikPostu + suffix (+ ".ors" for its station archive).
// User-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/types.h"
#include "desks/relay/pulpit.h"

class TMNBazP;
class TStream;

// The contents of the text dialog, kept for the next label. Lines of Tekst
// are separated by CR LF.
struct TMNBazPOpis {
    std::string Tekst;
    int32_t KolorTekstu = 0x000000;
    int32_t KolorTla = 0xFFFFFF;
    bool Gruba = false;
    bool Ramka = false;
};

// The information plates 0..8: the menu names them, the add-on sheet shows
// them in this order.
extern const char* const NazwyTabliczek[9];

// Tags of the desk menu's items.
constexpr int32_t MenuTabliczka = 10;  // 10 + k: a plate of type k (0..8)
constexpr int32_t MenuWlasnyOpis = 30;
constexpr int32_t MenuKapturek = 2;
constexpr int32_t MenuUsun = 3;

// What the desk base asks of its window.
class TMNBazPWidok {
public:
    virtual ~TMNBazPWidok() = default;
    // The menu at desk point (X, Y): "Dodaj tabliczkę" and "Nałóż kapturek
    // na przycisk" enabled or not, "Usuń tabliczkę/kapturek" enabled or not.
    // A chosen item comes back as TMNBazP::KlikMenu with its tag.
    virtual void PokazMenu(int32_t X, int32_t Y, bool Dodaj, bool Kapturek, bool Usun) = 0;
    // The text dialog near desk point (X, Y), modal, showing Opis and
    // leaving in it what the user made of it; true when closed with "OK".
    virtual bool PytajOpis(int32_t X, int32_t Y, TMNBazPOpis& Opis) = 0;
    // Gives the scroll box the input focus when it has it not and can take it.
    virtual void FokusPrzewijania() = 0;
    // The horizontal scroll position.
    virtual int32_t PozycjaPrzewijania() const = 0;
    // Shows the desk window.
    virtual void Pokaz() {}
};

// The platform's parts of a relay desk; empty functions give none.
struct TMNBazPPlatforma {
    std::function<std::unique_ptr<TPulpitGrafika>(TPulpit& Pulpit)> Grafika;
    std::function<std::unique_ptr<TMNBazPWidok>(TMNBazP& Baza)> Okno;
};
TMNBazPPlatforma& MNBazPPlatforma();

// Folder and file name of a path ("" folder for a bare name).
void Rozdziel(const std::string& Sciezka, std::string& Folder, std::string& Nazwa);

// A position button (X + "_pol" + digit D): pressing it shows frame D of
// animation X.
struct TMNBazPPol {
    int32_t Anim = -1;
    int32_t Przycisk = -1;
    int32_t Klatka = 0;
};

// The 29 desk metrics and the plate and cap types of a scale.
struct TMNBazPSkala {
    float Skala;              // 0.75, 1, 1.5, 2
    float Zapisana;           // what TPulpit::Skala holds (0.7633 for 0.75)
    const char* Przyrostek;   // of every scaled file name
    std::array<int32_t, TPtMetryki::Liczba> Metryki;
    int32_t SzerTabl, WysTabl, HakX, HakY;  // plates 0..8 side by side at (SzerTabl * i, 0)
    int32_t Kapturek, KapturekX;            // caps 9..12 at (KapturekX, Kapturek * i)
};
// The four scales; nullptr for any other value.
const TMNBazPSkala* SkalaPulpitu(float Skala);

class TMNBazP {
public:
    // Builds the desk control (with the platform's graphics and window),
    // checks the device archive when the loaders take archives only
    // (EORVAError "Brak pliku ac20.ors" when missing, "Niepoprawny plik
    // ac20.ors" when invalid or not signed "AC20/..."), loads the device
    // pictures of scale 1 and registers the desk sounds "dzw", "dzwbp" and
    // "buzzerBL".
    TMNBazP();
    virtual ~TMNBazP();
    TMNBazP(const TMNBazP&) = delete;
    TMNBazP& operator=(const TMNBazP&) = delete;

    TPulpit& PulpitNast() { return *FPulpit; }
    TPulpitGrafika& Grafika() { return FPulpit->Grafika(); }
    TMNBazPWidok* Okno() { return FOkno.get(); }

    // The per-step call of every desk module; derived desks call it first:
    // the desk's step, the release of every button when asked, the focus
    // of the scroll box after a horizontal scroll.
    virtual void Krok(int32_t dtSim, int32_t dtReal, double Czas);
    // Switches to the scale 0.75, 1, 1.5 or 2: metrics, plate types, device
    // pictures, the post's desk picture and add-ons, the layout re-read for
    // positions only (the scaled layout, else the base layout multiplied).
    // Nothing for another scale, the current one, or a post without a desk
    // picture for it.
    void UstawSkale(float NowaSkala);
    // Appends the post's add-on picture (post name + Przyrostek) below the
    // add-on sheet; its top there, or 0 without the picture.
    int32_t DodajDodatki(const std::string& Przyrostek);
    // 0 the day slot picture, 1 the night one; then the lit slots redrawn.
    void UstawDzienNoc(int32_t Tryb);
    // The slot lamp of that name, else the lamp: blinking wins over on.
    void UstawLampe(const std::string& Nazwa, bool Wl, bool Miga);

    // ---- What the relay desks of both interlocking kinds share
    //      (post_pulpitu.cpp) ----
    bool UprPrzShift() const { return FUprPrzShift; }
    bool UprPrzCtrl() const { return FUprPrzCtrl; }
    // Stored; with a post loaded passed to the desk control, and with v true
    // the buttons marked for click-latching: pressed those ending in
    // "_dskp", pulled those beginning with "piz" and those the desk adds
    // (ZatrzaskWyciagniecia).
    void SetUprPrzShift(bool v);
    // Stored; with a post loaded passed to the desk control (sealed buttons
    // without Ctrl).
    void SetUprPrzCtrl(bool v);
    const std::vector<TMNBazPPol>& Pol() const { return FPol; }
    // Counter groups: element 0 the counter, then the buttons driving it.
    const std::vector<TOUArrayOfInteger>& GrLiczniki() const { return FGrLiczniki; }
    // Each group's counter counts while any of its buttons is pulled (it
    // advances when its input goes off).
    void OdswiezLiczniki();
    // Time left until the buttons forced by the console command are freed.
    int32_t CzasWymus() const { return FCzasWymus; }

    // ---- The window's actions ----
    void KlikMenu(int32_t Tag);
    void KlikTablicy();
    // The board button was clicked.
    std::function<void(TMNBazP* Sender)> OnTablica;

    // ---- Fields ----
    std::string PlikPostu;                 // the post's files without extension
    std::string KatalogUrzadzen = "app";  // folder of the device archive
    std::string PlikPodswSz;               // KatalogUrzadzen + "/AC20SZ" + suffix
    int32_t KlikX = 0;                     // desk point of the last press for the menu or a drag
    int32_t KlikY = 0;
    int32_t TabliczkaKlik = -1;
    int32_t OpisKlik = -1;
    int32_t OstPozPrzewijania = 0;
    bool CiagnieTabliczke = false;
    bool CiagnieOpis = false;
    bool TrybKapturka = false;  // the next left click caps the clicked button
    bool OpisZatwierdzony = false;
    bool ZwolnijPrzyciski = false;  // release every held button at the next step
    TMNBazPOpis Opis;

protected:
    // Further buttons that latch pulled with a click.
    virtual bool ZatrzaskWyciagniecia(int32_t Przycisk) const;
    // Position button Polozenie has just shown its frame of the animation named
    // Anim (the base has loaded the day or night picture for "dziennoc").
    virtual void PolozenieUstawione(const std::string& Anim, const TMNBazPPol& Polozenie);
    // The end of loading a post: the position buttons found, UprPrzShift and
    // UprPrzCtrl applied, the gauge "bat24v" set to 0.6.
    void ZakonczWczytywanie();
    // Button n pressed: its position buttons show their frames.
    void UstawPolozenia(int32_t n);
    // After a state was read: the day or night picture of the frame that a
    // "dziennoc" position button shows.
    void DzienNocWgPolozen();
    // Button Przycisk drives counter Licznik (its group made when new).
    void DodajDoGrupyLicznika(int32_t Licznik, int32_t Przycisk);
    // The console command Modul ("Modul w|o|z <przycisk>" forces a button
    // pressed, pulled or released; "?" explains), then the 3 s countdown
    // that frees the forced buttons.
    void KomendaKonsoli(const std::string& Modul, int32_t dtSim);
    // The post path at the head of a saved-state record: EORVAError
    // Klasa + ".OdczytStanu: niezgodny plik posterunku" when it is not the
    // loaded post's, Klasa + ".OdczytStanu: błąd odczytu stanu" when the
    // record is too short for it.
    void CzytajPlikPostu(TStream& Strumien, const std::string& Klasa) const;

    std::vector<TOUArrayOfInteger> FGrLiczniki;

    // The post's folder and name from PlikPostu.
    void Post(std::string& Folder, std::string& Nazwa) const;
    // The post's file post name + Przyrostek with one of the extensions: a
    // member of the station archive, or a loose file PlikPostu + Przyrostek
    // + extension where loose files are allowed.
    bool JestPlikPostu(const std::string& Przyrostek, std::initializer_list<const char*> Rozszerzenia) const;

private:
    bool FUprPrzShift = false;
    bool FUprPrzCtrl = false;
    int32_t FCzasWymus = 0;
    std::vector<TMNBazPPol> FPol;
    std::unique_ptr<TPulpit> FPulpit;
    std::unique_ptr<TPulpitGrafika> FGrafika;
    std::unique_ptr<TMNBazPWidok> FOkno;

    std::string FolderUrzadzen() const;
    void MyszDol(TPtMysz Przycisk, int32_t X, int32_t Y);
    void MyszGora(TPtMysz Przycisk, int32_t X, int32_t Y);
    void ZakonczKapturek();
};
