/*
 * Positions widgets, sets their captions and gives a widget tree a common font height.
 * PlaceControl handles one control at a time, while SetFontHeightDeep works from the given control
 * downwards, so it reaches only children that already exist. CenterOnScreen needs a valid window;
 * the other functions accept null and do nothing, or return 0.
 */
#include "core/ui/scaling.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "core/draw/fonts.h"

namespace {

// The first matching class decides. Check boxes and radio buttons are handled as buttons, and a
// widget of no listed class gets a window title.
void SetCaption(QWidget* Control, const QString& Caption)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Control))
        button->setText(Caption);
    else if (auto* label = qobject_cast<QLabel*>(Control))
        label->setText(Caption);
    else if (auto* edit = qobject_cast<QLineEdit*>(Control))
        edit->setText(Caption);
    else if (auto* group = qobject_cast<QGroupBox*>(Control))
        group->setTitle(Caption);
    else
        Control->setWindowTitle(Caption);
}

}  // namespace

void CenterOnScreen(QWidget* Window)
{
    const QScreen* screen = Window->screen() != nullptr ? Window->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect r = screen->availableGeometry();
        // The area's own origin is added because it need not be 0: on a screen starting at x =
        // 1920 and 1920 wide, a 400 wide window goes to 2680.
        Window->move(r.x() + (r.width() - Window->width()) / 2, r.y() + (r.height() - Window->height()) / 2);
    }
}

void PlaceControl(QWidget* Control, QWidget* Parent, int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                  const std::string& Caption)
{
    if (!Control)
        return;
    // Read before setParent, which hides the widget itself. A new widget is hidden too, but lacks
    // the explicit flag, so it still gets shown.
    const bool hiddenOnPurpose = Control->isHidden() && Control->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (Control->parentWidget() != Parent)
        Control->setParent(Parent);
    Control->move(Left, Top);
    Control->resize(Width == -1 ? Control->width() : Width, Height == -1 ? Control->height() : Height);
    if (!Caption.empty())
        SetCaption(Control, QString::fromUtf8(Caption));
    // A control without a parent would pop up as a window of its own, so it is not shown here.
    if (Parent && !hiddenOnPurpose)
        Control->show();
}

int32_t FormHeightWithMenu(const QWidget* Form)
{
    return Form ? Form->height() : 0;
}

void SetFormHeightWithMenu(QWidget* Form, int32_t Height)
{
    if (Form)
        Form->resize(Form->width(), Height);
}

void SetFontHeightDeep(QWidget* Control, int32_t Height)
{
    if (!Control)
        return;
    // Only the size counts: a control with just its own family or weight still gets the height and
    // keeps the rest of its font.
    if ((Control->font().resolveMask() & QFont::SizeResolved) == 0) {
        QFont font = Control->font();
        SetQFontHeight(font, Height);
        Control->setFont(font);
    }
    for (QObject* child : Control->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            SetFontHeightDeep(widget, Height);
    }
}
