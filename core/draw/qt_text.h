#pragma once
// Texts across the Qt boundary: our 8-bit texts are UTF-8 on the Qt side.

#include <QString>

#include <cstddef>
#include <string>

inline QString Q(const std::string& Tekst) { return QString::fromUtf8(Tekst.data(), static_cast<qsizetype>(Tekst.size())); }

inline std::string S(const QString& Tekst)
{
    const QByteArray b = Tekst.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}
