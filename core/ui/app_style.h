#pragma once
// The program's widget style.

// Gives the application the style its windows are laid out for: the
// platform's own, with a group box's frame line running through the middle
// of its title rather than below it, so that the controls placed in a box
// at fixed offsets under the title stay clear of the line.
void SetApplicationStyle();
