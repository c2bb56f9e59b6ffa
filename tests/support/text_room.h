#pragma once
// Measures the texts of a window built offscreen against the room their
// controls give them: every visible label, button, check box, radio button,
// group box title, tab, grid header and grid or list cell whose text is
// wider (or taller) than its room, whose text its parents cut off, and the
// texts of one window that run into each other. Controls that paint their
// texts themselves are measured by probes registered for their kind. A grid
// or list whose cells are drawn with another margin than the style's gives
// it (pixels on each side of the text) as its property "cellTextMargin".
//
// The window must be shown (offscreen); the pages of its tab hosts are shown
// in turn. User-interface thread only.

#include <functional>
#include <string>
#include <vector>

#include <QPainterPath>
#include <QRect>
#include <QString>

class QFont;
class QWidget;

// One text that does not fit, or two that meet.
struct TTextFault {
    std::string Window;   // the window's title (or class)
    std::string Control;  // the control's class, name and rectangle in the window
    std::string Text;
    int Needed = 0;       // pixels the text needs (width, or height where so said)
    int Room = 0;         // pixels its room gives
    std::string What;     // "wide", "high", "cut by parent", "overlaps <other>", "out of view"
    std::string Describe() const;
};

// Collects the faults of one window; probes add theirs through it.
class TTextReport {
public:
    explicit TTextReport(QWidget& Window);
    // Records a fault when Needed > Room.
    void Fit(const QWidget& Control, const QString& Text, int Needed, int Room, const char* What = "wide");
    // A text painted in Box (window coordinates) that other texts must not
    // meet and the control's parents must not cut; with Glyphs (the text's
    // outlines in the control's coordinates) only a text whose glyphs meet
    // them counts as meeting it, else the whole box covers.
    void TextBox(const QWidget& Control, const QString& Text, const QRect& Box, const QPainterPath& Glyphs = {});
    // Pixels the text needs in the font: its widest line.
    static int Width(const QFont& Font, const QString& Text);
    // The rectangle of a control in the window's coordinates.
    QRect InWindow(const QWidget& Control, const QRect& R) const;

    // Runs the walk (every visible control, the probes, the overlaps) and
    // gives the faults found.
    std::vector<TTextFault> Run();

private:
    struct TBox {
        const QWidget* Control;
        QString Text;
        QRect Box;
        QPainterPath Shape;  // in the window's coordinates
    };
    void Walk(QWidget& W);
    void Measure(QWidget& W);
    void Overlaps();
    std::string Name(const QWidget& W) const;

    QWidget& window_;
    std::vector<TBox> boxes_;
    std::vector<TTextFault> faults_;
};

// A probe for controls of one kind that paint their own texts: called for
// every visible control of the window (it ignores the other kinds).
using TTextProbe = std::function<void(QWidget& Control, TTextReport& Report)>;
void AddTextProbe(TTextProbe Probe);

// Every fault of the shown window, with every page of its tab hosts shown in
// turn (the current page is put back); pages for which Skip is true are left
// out.
std::vector<TTextFault> TextFaults(QWidget& Window, const std::function<bool(QWidget* Page)>& Skip = nullptr);
// The faults whose text is not one of Allowed (texts that a window cuts on
// purpose, as its description says).
std::vector<TTextFault> WithoutAllowed(std::vector<TTextFault> Faults, const std::vector<std::string>& Allowed);
// One line per fault, for a test's failure message.
std::string DescribeAll(const std::vector<TTextFault>& Faults);
