#pragma once
// Placing controls and scaling their fonts.

#include <cstdint>
#include <string>

class QWidget;

// Sets the control's parent, left and top; its width and height unless
// they are -1; its caption (the text of a label, button or edit, the title of
// a group box or window) unless it is empty. A control that was not hidden
// on purpose is shown with its parent.
void PlaceControl(QWidget* Control, QWidget* Parent, int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                  const std::string& Caption);

// Moves the window to the middle of its screen's free area (the primary
// screen while it has not been shown).
void CenterOnScreen(QWidget* Window);

// The height of a form together with its main menu bar. Qt lays a form's
// menu bar inside the form's own height, so that height already holds it.
int32_t FormHeightWithMenu(const QWidget* Form);
// Makes the form, its main menu bar included, Height pixels high.
void SetFormHeightWithMenu(QWidget* Form, int32_t Height);

// Gives the control's font the height (pixels at 96 dpi, see
// core/draw/fonts.h) when its size is the default one, then does the same for
// every child control, recursively. A font size set on a control (or
// inherited from a parent that has one) is left alone.
void SetFontHeightDeep(QWidget* Control, int32_t Height);
