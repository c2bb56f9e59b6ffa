#pragma once
// The modal dialog that asks the user for one or two texts.

#include <cstdint>
#include <string>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Built in code each time it is shown. Tag carries the result while it is
// shown: 0 = closed without a choice, 1 = OK, 2 = Cancel.
// The narrowest input box, in pixels.
constexpr int32_t kInputBoxMinWidth = 118;

class TOUInputBox : public QDialog {
    Q_OBJECT
public:
    // Places the controls for a dialog Width pixels wide (at least 118):
    // the first prompt and edit, with HasPrompt2 the second ones, the OK
    // button and with ShowCancel the Cancel button. With Password the last
    // edit shows "*" for every character.
    TOUInputBox(const std::string& Caption, const std::string& Prompt1, bool HasPrompt2,
                const std::string& Prompt2, const std::string& Initial1, const std::string& Initial2,
                bool Password, int32_t Width, bool ShowCancel);

    int32_t Tag = 0;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;     // only with a second prompt
    QLineEdit* Edit2 = nullptr;   // only with a second prompt
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;  // only with ShowCancel

private:
    void Choose(int32_t ButtonTag);
};

// Places the OK button (and with ShowCancel the Cancel button) of an input
// box Width pixels wide at Top, neither of them a default button; OK and
// Cancel are the new buttons (Cancel nullptr without ShowCancel).
void PlaceInputBoxButtons(QDialog* Box, int32_t Width, int32_t Top, bool ShowCancel, QPushButton*& OK,
                          QPushButton*& Cancel);

// Shows the one-value dialog: Result becomes the entered text after OK, the
// cancel value otherwise. An empty caption becomes the text of
// "App.EnterValue".
void InputBoxStr(const std::string& Caption, const std::string& Prompt, const std::string& Initial,
                 std::string& Result, const std::string& CancelValue, bool Password, int32_t Width,
                 bool ShowCancel);

// Shows the two-value dialog: true after OK with both texts; false otherwise,
// with both texts empty.
bool InputBoxStr2(const std::string& Caption, const std::string& Prompt1, const std::string& Prompt2,
                  bool Password, int32_t Width, bool ShowCancel, std::string& Value1, std::string& Value2,
                  const std::string& Initial2, const std::string& Initial1);
