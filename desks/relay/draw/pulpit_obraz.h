#pragma once
// The pictures of one desk control and the drawing of its elements: the
// desk picture, which always shows every lamp, slot lamp, counter, seal,
// animation frame, gauge pointer and latched hand in its current look, the
// sprite sheets it is drawn from, the seal and gauge background strips, and
// the painting of the visible control (the desk picture with the hands of
// forced buttons, the text labels and the plates over it).
//
// TPulpitObraz attaches itself to its control as the control's graphics
// (desks/relay/pulpit.h) and detaches when it goes; it must not outlive the
// control. The seal sheet and the hand pictures come from the program's
// resources ("PLOMBY", "BHANDPUSH", "BHANDPULL"). All pictures are kept in
// 32-bit RGB; a picture given to a setter is copied and converted.
// A QGuiApplication must exist for text labels. User-interface thread only.

#include <cstdint>
#include <string>

#include <QImage>

#include "core/draw/canvas.h"
#include "desks/relay/pulpit.h"

class TPulpitObraz : public TPulpitGrafika {
public:
    explicit TPulpitObraz(TPulpit& Pulpit);
    ~TPulpitObraz() override;
    TPulpitObraz(const TPulpitObraz&) = delete;
    TPulpitObraz& operator=(const TPulpitObraz&) = delete;

    TPulpit& Pulpit() { return FPulpit; }

    // ---- The pictures ----
    // The desk picture; setting it also sizes the control.
    const QImage& Tlo() const { return FTlo.Image(); }
    void UstawTlo(const QImage& Obraz);
    // The canvas of the desk picture (for the owner's own marks on it).
    TOUCanvas& TloCanvas() { return FTlo; }
    const QImage& Dodatki() const { return FDodatki; }
    void UstawDodatki(const QImage& Obraz);
    const QImage& PodswSz() const { return FPodswSz; }
    void UstawPodswSz(const QImage& Obraz);
    const QImage& PodswKn() const { return FPodswKn; }
    void UstawPodswKn(const QImage& Obraz);
    const QImage& Plomby() const { return FPlomby; }
    void UstawPlomby(const QImage& Obraz);
    // The hand pictures: "BHANDPUSH" (Wcisniety false) or "BHANDPULL", and
    // their mirrored copies.
    const QImage& Reka(bool Wcisniety, bool Lustro) const;

    // ---- Drawing into the desk picture ----
    void RysujKn(int32_t i) override;
    void RysujSz(const TPtSzczelina& Sz, int32_t Stan) override;
    void RysujLn(int32_t i) override;
    void RysujKlatke(int32_t a, int32_t f) override;
    void RysujMiernik(int32_t m) override;
    void CzyscTlaMiernikow() override;
    void ZapamietajTloMiernika(int32_t m) override;
    void PrzygotujTlaPlomb(int32_t n) override;
    void ZapamietajTloPlomby(int32_t i) override;
    void MieszajPlombe(int32_t i) override;
    void RysujPlombe(int32_t i) override;
    void WymazPlombe(int32_t i) override;
    void RysujReke(int32_t i, bool Wcisniety) override;
    void RozmiarTekstu(const std::string& Czcionka, int32_t Punkty, bool Gruba, const std::string& Tekst,
                       int32_t& Szer, int32_t& Wys) override;
    bool WczytajObraz(TPtObraz Ktory, const std::string& Folder, const std::string& Archiwum,
                      const std::string& Nazwa) override;
    int32_t DolaczDodatki(const std::string& Folder, const std::string& Archiwum, const std::string& Nazwa) override;
    int32_t WysokoscDodatkow() const override { return FDodatki.height(); }
    void ZnakWodny() override;

    // ---- Painting the control ----
    // The visible control: the desk picture itself when no hand, plate or
    // label is shown, else a copy with them drawn over it. Valid until the
    // next call or change of the desk picture.
    const QImage& Maluj();

private:
    TPulpit& FPulpit;
    TOUCanvas FTlo;
    QImage FDodatki;
    QImage FPodswSz;
    QImage FPodswKn;
    QImage FPlomby;
    QImage FRekaPush;
    QImage FRekaPull;
    QImage FRekaPushL;
    QImage FRekaPullL;
    QImage FTlaPlomb;   // clean background of each seal spot
    QImage FTlaMier;    // background of each gauge, side by side
    TOUCanvas FWidok;   // the painted control when it is not the desk picture alone
    TOUCanvas FMiara;   // measures label texts

    // Where button i's seal lies: its spot on the desk, its picture and mask
    // columns in the seal sheet, its clean background in the strip.
    struct TPlomba {
        int32_t X = 0, Y = 0, Szer = 0, Wys = 0;
        int32_t ObrazX = 0, MaskaX = 0;
        int32_t TloX = 0, TloY = 0;
    };
    TPlomba Plomba(int32_t i) const;

    void RysujRece(QImage& Cel) const;
    void RysujOpisy(TOUCanvas& Cel) const;
    void RysujTabliczki(QImage& Cel) const;
};

// Makes relay desks draw their desk pictures with TPulpitObraz (sets the
// graphics of MNBazPPlatforma).
void InstallPulpitObraz();

// Frame f of an animation: its top-left corner in the add-on sheet.
void PozycjaKlatki(const TPtAnimacja& a, int32_t f, int32_t& x, int32_t& y);
