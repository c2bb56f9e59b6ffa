#pragma once
// The input box in its text-area form: one text typed into a text area of
// several lines, for texts longer than an edit shows.

#include <cstdint>
#include <string>

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Built in code for one showing. Tag: 0 = closed without a choice, 1 = OK,
// 2 = Cancel.
class TOUInputBoxArea : public QDialog {
    Q_OBJECT
public:
    // A dialog Width pixels wide (at least 118) with the prompt, a text area
    // Width - 16 pixels wide and AreaHeight high (with WordWrap the lines
    // wrap and only a vertical scroll bar is shown), the OK button and with
    // ShowCancel the Cancel button. Without MultiLine an answer holding a
    // line break is refused with an information box and the dialog stays.
    TOUInputBoxArea(const std::string& Caption, const std::string& Prompt, const std::string& Initial,
                    bool MultiLine, bool WordWrap, int32_t AreaHeight, int32_t Width, bool ShowCancel);

    int32_t Tag = 0;
    QLabel* Label = nullptr;
    QPlainTextEdit* Area = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;  // only with ShowCancel

    // The text as typed, in UTF-8.
    std::string Text() const;

private:
    void Choose(int32_t ButtonTag);

    bool FMultiLine;
};

// Shows the text-area box: true after OK with the entered text in Value,
// false otherwise with Value empty.
bool InputBoxStrEx(const std::string& Caption, const std::string& Prompt, const std::string& Initial,
                   bool MultiLine, bool WordWrap, int32_t AreaHeight, int32_t Width, bool ShowCancel,
                   std::string& Value);
