#pragma once
// The windows of the test modules (core/test_modules.h): a window of its own
// named "Form" with a panel that fills it and shows a caption, and on the
// panel a circle (a white disc with a black outline).
//
// The values the module gives are kept as in the plain window record and
// shown by the widgets; the window's bounds are read from the widget, so
// that moves and resizes by the user or the form manager count. A window
// whose widget was destroyed by someone else (a dock site that took it in)
// keeps answering from the record.

#include <cstdint>
#include <string>

#include <QPointer>
#include <QWidget>

#include "core/test_modules.h"

class QLabel;

// The circle of a test module's panel.
class TORVATestCircle : public QWidget {
public:
    explicit TORVATestCircle(QWidget* Parent);

protected:
    void paintEvent(QPaintEvent* Event) override;
};

class TORVATestModuleForm : public TORVATestModulePlainWindow {
public:
    // The window (hidden), its panel and its circle.
    TORVATestModuleForm();
    // Frees the window unless someone else freed it already.
    ~TORVATestModuleForm() override;

    QWidget* Widget() override { return form_.data(); }

    void SetFormName(const std::string& AName) override;
    void SetFormCaption(const std::string& ACaption) override;
    int32_t FormLeft() const override;
    int32_t FormTop() const override;
    int32_t FormWidth() const override;
    int32_t FormHeight() const override;
    void SetFormBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;

    int32_t PanelWidth() const override { return FormWidth(); }
    int32_t PanelHeight() const override { return FormHeight(); }
    void SetPanelColor(int32_t AColor) override;
    void SetPanelCaption(const std::string& ACaption) override;
    void SetPanelFontSize(int32_t Size) override;

    void SetShapeBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
    void SetShapeVisible(bool Visible) override;

    // TextOut on the canvas.
    void DrawText(TOUCanvas& Canvas, int32_t X, int32_t Y, const std::string& Text) override;

    QLabel* Panel() const { return panel_.data(); }
    TORVATestCircle* Shape() const { return shape_.data(); }

private:
    QPointer<QWidget> form_;
    QPointer<QLabel> panel_;
    QPointer<TORVATestCircle> shape_;
};

// Makes the test modules create windows of this kind (sets
// TestModuleWindowFactory); the program calls it at start-up.
void InstallTestModuleForms();
