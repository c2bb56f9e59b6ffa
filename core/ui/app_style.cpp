#include "core/ui/app_style.h"

#include <algorithm>

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOption>

namespace {

// The platform style draws a titled box's frame a whole line below its
// title, where the windows' fixed layouts put their first row of controls;
// this one draws the top line through the title's middle, broken behind it.
class TGroupBoxTitleOnFrame : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget) const override
    {
        const auto* box = qobject_cast<const QGroupBox*>(Widget);
        if (Element != PE_FrameGroupBox || box == nullptr || box->title().isEmpty() || box->isCheckable()) {
            QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
            return;
        }
        QStyleOptionGroupBox o;
        o.initFrom(box);
        o.text = box->title();
        o.textAlignment = box->alignment();
        o.subControls = SC_GroupBoxFrame | SC_GroupBoxLabel;
        const QRect label = subControlRect(CC_GroupBox, &o, SC_GroupBoxLabel, box);
        // The base style starts a titled box's frame this far below the
        // rectangle's top: a line of the title or a radio indicator, whichever
        // is higher, and its margin of 4 (the whole offset of an untitled box).
        const int below = std::max(pixelMetric(PM_ExclusiveIndicatorHeight, Option, Widget),
                                   Option->fontMetrics.height()) + 4;
        QStyleOption frame(*Option);
        frame.rect.setTop(Option->rect.top() + Option->fontMetrics.height() / 2 - below);
        Painter->save();
        Painter->setClipRegion(QRegion(Option->rect) - QRegion(label.adjusted(-2, 0, 2, 0)));
        QProxyStyle::drawPrimitive(Element, &frame, Painter, Widget);
        Painter->restore();
    }
};

}  // namespace

void SetApplicationStyle()
{
    // The application takes ownership of the style.
    QApplication::setStyle(new TGroupBoxTitleOnFrame(QApplication::style()->name()));
}
