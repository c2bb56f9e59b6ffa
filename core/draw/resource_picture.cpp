/*
 * Loads a picture from a resource archive into a QImage, retrying under a .png name if the caller
 * allows it and the first name fails. The name that finally loaded, not the bytes, picks the PNG
 * or BMP path. Both paths try the plain decoder before Qt, and Bitmap is assigned only after
 * decoding succeeds.
 */
#include "core/draw/resource_picture.h"

#include <climits>

#include <QPainter>

#include "core/draw/plain_picture.h"
#include "core/resources.h"

namespace {

bool EndsWith(const std::string& text, const std::string& tail)
{
    // The size test must come first: for a shorter text the subtraction would wrap and compare
    // would throw.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsPngName(const std::string& name)
{
    // Mixed case such as "a.Png" does not match, so once loaded it takes the BMP path.
    return EndsWith(name, ".png") || EndsWith(name, ".PNG");
}

// Pictures the canvas can draw on: 32-bit, as a bitmap of the screen's depth.
QImage Drawable(QImage image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return image.convertToFormat(QImage::Format_RGB32);
    }
}

} // namespace

bool LoadResourcePicture(const std::string& Folder, const std::string& Archive, const std::string& Name,
                         bool TryPng, bool CheckSig, int32_t Mode, QImage& Bitmap)
{
    TMemoryStream stream;
    std::string name = Name;
    bool loaded = LoadResourceStream(Folder, Archive, name, CheckSig, Mode, stream);
    if (!loaded && TryPng && !IsPngName(name)) {
        // Both "map.bmp" and "map" become "map.png"; the new name also steers the decoder choice
        // below.
        if (EndsWith(name, ".bmp") || EndsWith(name, ".BMP"))
            name = name.substr(0, name.size() - 4) + ".png";
        else
            name += ".png";
        loaded = LoadResourceStream(Folder, Archive, name, CheckSig, Mode, stream);
    }
    if (!loaded)
        return false;

    // Checked before the narrowing to int, which could not hold a larger size.
    if (stream.Bytes().size() > static_cast<size_t>(INT_MAX))
        return false;
    const auto* data = stream.Bytes().data();
    const auto size = static_cast<int>(stream.Bytes().size());
    QImage picture;
    if (IsPngName(name)) {
        // The archives' own pictures are read by the fast reader; it gives
        // the picture Qt would, and leaves any other file to Qt.
        QImage plain;
        if (DecodePlainPng(data, stream.Bytes().size(), plain)) {
            Bitmap = plain;
            return true;
        }
        if (!picture.loadFromData(data, size, "PNG"))
            return false;
        // Painting over white flattens any transparency, so the result is opaque like the plain
        // decoder's.
        QImage bitmap(picture.size(), QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        QPainter painter(&bitmap);
        painter.drawImage(0, 0, picture);
        painter.end();
        Bitmap = bitmap;
    } else {
        QImage plain;
        if (DecodePlainBmp(data, stream.Bytes().size(), plain)) {
            Bitmap = plain;
            return true;
        }
        if (!picture.loadFromData(data, size, "BMP"))
            return false;
        Bitmap = Drawable(picture);
    }
    return true;
}
