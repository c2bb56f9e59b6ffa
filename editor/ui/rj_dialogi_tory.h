#pragma once
// The track lists' dialogs: "Edycja torów wykresu zajętości torów" working on
// the main window's posts, and "Nowy posterunek" asking for a new post.

#include <functional>

#include <QDialog>

#include "editor/tod_types.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

class TfrmNowyPost : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNowyPost(QWidget* Parent = nullptr);

    // An empty description takes the short name.
    void btnOKClick();
    // Both edits emptied: no post is added.
    void btnAnulujClick();

    QLineEdit* edtNazwa = nullptr;
    QLineEdit* edtPost = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnuluj = nullptr;
};

class TfrmEdycjaWykrTor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEdycjaWykrTor(QWidget* Parent = nullptr);

    // The posts edited (the main window's); set before the dialog is used.
    TTODArrOfPost* Posty = nullptr;
    TfrmNowyPost* NowyPost = nullptr;
    // How "Nowy posterunek" is shown modally.
    std::function<void(QDialog&)> PokazModalnie;

    void lbPostSelectionChange();
    void btnWyczyscClick();
    // The rows down to the first empty "tor" become the post's tracks; a
    // TAB or line break in a cell refuses them all.
    void btnZapiszClick();
    void btnNowyClick();
    void btnUsunClick();

    QListWidget* lbPost = nullptr;
    QTableWidget* sgToryPost = nullptr;
    QPushButton* btnNowy = nullptr;
    QPushButton* btnUsun = nullptr;
    QPushButton* btnWyczysc = nullptr;
    QPushButton* btnZapisz = nullptr;
    QPushButton* btnZamknij = nullptr;

private:
    int32_t Wybrany() const;
};
