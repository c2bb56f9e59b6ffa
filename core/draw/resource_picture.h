#pragma once
// Loading a picture (BMP or PNG) from a resource container or a loose file.

#include <cstdint>
#include <string>

#include <QImage>

// Loads the member (or loose file) Name with LoadResourceStream. When that
// fails and TryPng is set, tries once more with the name ending in ".png": a
// ".bmp"/".BMP" ending is replaced, a ".png"/".PNG" name is not tried again,
// any other name gets ".png" appended. A name ending in ".png"/".PNG" is read
// as a PNG, which the bitmap takes in its size (drawn at (0, 0) over white);
// anything else as a BMP. The bitmap is changed only when loaded (a member
// that does not decode counts as not loaded).
bool LoadResourcePicture(const std::string& Folder, const std::string& Archive, const std::string& Name,
                         bool TryPng, bool CheckSig, int32_t Mode, QImage& Bitmap);
