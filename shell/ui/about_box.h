#pragma once
// The about box "O programie": the program's name, version and author and
// three links (the licence document, the project's web site, the contact
// address). The links open through the system's default handler
// (core/desktop.h); the licence link first checks the document.

#include <string>

#include <QWidget>

class QLabel;
class QPushButton;

class TfrmAbout : public QWidget {
    Q_OBJECT
public:
    // The licence document is looked for in Katalog.
    TfrmAbout(std::string Katalog, QWidget* Rodzic);

    void UstawWersje(const std::string& Wersja);
    // Stores the dark mode and gives the links their normal colour.
    void UstawCiemny(bool Ciemny);

    void lblStronaWWWClick();
    void lblKontaktClick();
    void lblLicencjaClick();
    void btnZamknijClick() { hide(); }
    // The pointer entered or left a link.
    void LinkWejscie(QLabel* Link);
    void LinkWyjscie(QLabel* Link);

    // A link's colour as 0x00BBGGRR.
    static int32_t KolorLinku(bool Ciemny, bool Wskazany);

    QLabel* imgGrafika = nullptr;
    QLabel* lblNazwa = nullptr;
    QLabel* lblWersjaProgOpis = nullptr;
    QLabel* lblWersjaProg = nullptr;
    QLabel* lblAutorProgOpis = nullptr;
    QLabel* lblAutorProg = nullptr;
    QLabel* lblLicencjaOpis = nullptr;
    QLabel* lblLicencja = nullptr;
    QLabel* lblStronaWWWOpis = nullptr;
    QLabel* lblStronaWWW = nullptr;
    QLabel* lblKontaktOpis = nullptr;
    QLabel* lblKontakt = nullptr;
    QPushButton* btnZamknij = nullptr;

protected:
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    void UstawKolor(QLabel* Link, bool Wskazany);

    std::string FKatalog;
    bool FCiemny = false;
};
