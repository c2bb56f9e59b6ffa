#pragma once
// Qt Widgets side of the message boxes and of the translation of captions.

#include <cstdint>
#include <memory>
#include <string>

#include <QMessageBox>

#include "core/messages.h"

class QWidget;

// Shows message boxes with QMessageBox; the modal test looks for an active
// modal widget, the key test at the keyboard modifiers held now.
class TOUQtMsgBoxProvider : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override;
    bool IsModalOpen() override;
    bool AreShiftAltHeld() override;
};

// The box for the style bits: buttons (low 4 bits), icon (bits 4-7) and the
// default button (bits 8-9).
std::unique_ptr<QMessageBox> CreateMsgBox(const std::string& Caption, const std::string& Text, int32_t Flags,
                                          QWidget* Parent = nullptr);
// The platform answer (IDOK, IDCANCEL, IDYES, ...) for a button; 0 for none.
int32_t MsgBoxAnswer(QMessageBox::StandardButton Button);

// Replaces every caption that begins with "$" by its text, through the whole
// widget tree (window titles, labels, buttons, group boxes, tab titles, dock
// titles). A key without text keeps its caption and logs one "ERR! " line.
void TranslateControls(QWidget* Control);
