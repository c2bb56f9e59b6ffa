#pragma once
// The windows of one situation view on screen: every view window the view
// creates, the consist list, the placing dialog and the consist control
// windows, attached to their models as they come. The owner keeps this
// object while the view lives and destroys it before the view.

#include <memory>
#include <vector>

#include <QPointer>

#include "view/ui/dialog_windows.h"
#include "view/ui/view_window_form.h"

class TPSTeren;

class TPSTOknaEkranowe {
public:
    explicit TPSTOknaEkranowe(TPSTeren& teren);
    ~TPSTOknaEkranowe();
    TPSTOknaEkranowe(const TPSTOknaEkranowe&) = delete;
    TPSTOknaEkranowe& operator=(const TPSTOknaEkranowe&) = delete;

    // The screen window of view window i; nullptr for none.
    TPSTFormaOknaWidoku* OknoWidoku(int32_t i) const;
    TFormPSTListaOkno& Lista() { return *lista_; }
    TFormPSTUstawOkno& Ustaw() { return *ustaw_; }
    // The consist control windows still on screen.
    std::vector<TFormPSTSkladOkno*> OknaSkladu() const;

private:
    TPSTeren& teren_;
    std::vector<std::unique_ptr<TPSTFormaOknaWidoku>> okna_;
    std::unique_ptr<TFormPSTListaOkno> lista_;
    std::unique_ptr<TFormPSTUstawOkno> ustaw_;
    std::vector<QPointer<TFormPSTSkladOkno>> skladu_;
};
