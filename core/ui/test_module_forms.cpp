/*
 * Implements a test module window with real Qt widgets: a top-level form filled by a label, with a
 * circle drawn on top of it. Each setter first calls the base class and then updates the widget if
 * it exists, so the base class hears of every change even when there is no widget.
 * InstallTestModuleForms sets the factory through which such windows are created.
 */
#include "core/ui/test_module_forms.h"

#include <memory>

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QVBoxLayout>

#include "core/draw/canvas.h"

// ---- TORVATestCircle ----

TORVATestCircle::TORVATestCircle(QWidget* Parent) : QWidget(Parent) {}

// The ellipse is one pixel smaller than the widget because the outline is drawn on its right and
// bottom edge: in a 20 by 20 widget it ends at pixel 19, and at full size it would be cut off.
void TORVATestCircle::paintEvent(QPaintEvent* /*Event*/)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawEllipse(rect().adjusted(0, 0, -1, -1));
}

// ---- TORVATestModuleForm ----

TORVATestModuleForm::TORVATestModuleForm()
{
    // Has no parent, so the destructor has to delete it; the label and the circle go with it as
    // its children.
    form_ = new QWidget(nullptr);
    auto* layout = new QVBoxLayout(form_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    panel_ = new QLabel(form_);
    panel_->setAlignment(Qt::AlignCenter);
    panel_->setFrameShape(QFrame::NoFrame);
    // Without this a label does not fill itself with its Window colour, and SetPanelColor would
    // have no visible effect.
    panel_->setAutoFillBackground(true);
    layout->addWidget(panel_);
    // A child of the label but in no layout, so its bounds are relative to the label and stay as
    // SetShapeBounds sets them. It remains hidden until SetShapeVisible shows it.
    shape_ = new TORVATestCircle(panel_);
    shape_->hide();
}

TORVATestModuleForm::~TORVATestModuleForm() { delete form_.data(); }

void TORVATestModuleForm::SetFormName(const std::string& AName)
{
    TORVATestModulePlainWindow::SetFormName(AName);
    if (form_) form_->setObjectName(QString::fromUtf8(AName));
}

void TORVATestModuleForm::SetFormCaption(const std::string& ACaption)
{
    TORVATestModulePlainWindow::SetFormCaption(ACaption);
    if (form_) form_->setWindowTitle(QString::fromUtf8(ACaption));
}

// Asks the live widget, which the user may have moved or resized since SetFormBounds; the
// inherited field answers only when there is no widget.
int32_t TORVATestModuleForm::FormLeft() const { return form_ ? form_->x() : Left; }

int32_t TORVATestModuleForm::FormTop() const { return form_ ? form_->y() : Top; }

int32_t TORVATestModuleForm::FormWidth() const { return form_ ? form_->width() : Width; }

int32_t TORVATestModuleForm::FormHeight() const { return form_ ? form_->height() : Height; }

void TORVATestModuleForm::SetFormBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight)
{
    TORVATestModulePlainWindow::SetFormBounds(ALeft, ATop, AWidth, AHeight);
    if (form_) form_->setGeometry(ALeft, ATop, AWidth, AHeight);
}

void TORVATestModuleForm::SetPanelColor(int32_t AColor)
{
    TORVATestModulePlainWindow::SetPanelColor(AColor);
    if (!panel_) return;
    // Works on a copy of the current palette, so the other colours, such as that of the text, are
    // kept.
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::Window, ToQColor(AColor));
    panel_->setPalette(palette);
}

void TORVATestModuleForm::SetPanelCaption(const std::string& ACaption)
{
    TORVATestModulePlainWindow::SetPanelCaption(ACaption);
    if (panel_) panel_->setText(QString::fromUtf8(ACaption));
}

void TORVATestModuleForm::SetPanelFontSize(int32_t Size)
{
    TORVATestModulePlainWindow::SetPanelFontSize(Size);
    // Qt refuses sizes below 1 point.
    if (!panel_ || Size <= 0) return;
    QFont font = panel_->font();
    font.setPointSize(Size);
    panel_->setFont(font);
}

void TORVATestModuleForm::SetShapeBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight)
{
    TORVATestModulePlainWindow::SetShapeBounds(ALeft, ATop, AWidth, AHeight);
    if (shape_) shape_->setGeometry(ALeft, ATop, AWidth, AHeight);
}

void TORVATestModuleForm::SetShapeVisible(bool Visible)
{
    TORVATestModulePlainWindow::SetShapeVisible(Visible);
    if (shape_) shape_->setVisible(Visible);
}

// Draws on the canvas passed in; neither the form nor its label takes part.
void TORVATestModuleForm::DrawText(TOUCanvas& Canvas, int32_t X, int32_t Y, const std::string& Text)
{
    Canvas.TextOut(X, Y, Text);
}

void InstallTestModuleForms()
{
    // Each call of the factory makes a new form that belongs to the caller. Installing replaces
    // whatever factory was set before and leaves existing windows as they are.
    TestModuleWindowFactory = [] { return std::make_unique<TORVATestModuleForm>(); };
}
