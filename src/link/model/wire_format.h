#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cmath>
#include <optional>

// Small pieces of the generator's message format shared by the model files.
namespace wire {

// A whole number in decimal with at least `digits` digits, zeros in front; a minus sign comes
// before the zeros, so -5 in three digits is "-005".
inline QByteArray padded(qint64 value, int digits) {
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : quint64(value);
    QByteArray text = QByteArray::number(magnitude);
    if (text.size() < digits)
        text.prepend(QByteArray(digits - text.size(), '0'));
    if (value < 0)
        text.prepend('-');
    return text;
}

// Every rounding of the line's numbers: halves go to the even neighbour.
inline double roundHalfEven(double value) {
    return std::nearbyint(value);
}

// How the generator spells a boolean.
inline QByteArray flag(bool on) {
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

// The decimal digit at position i of a reply value, when there is one there.
inline std::optional<int> digitAt(QByteArrayView value, qsizetype i) {
    if (i < 0 || i >= value.size())
        return std::nullopt;
    const char c = value[i];
    if (c < '0' || c > '9')
        return std::nullopt;
    return c - '0';
}

// A one-character switch at position i: on when it is a non-zero digit, off otherwise (also
// when the value is too short to have that character).
inline bool onAt(QByteArrayView value, qsizetype i) {
    const std::optional<int> d = digitAt(value, i);
    return d && *d != 0;
}

} // namespace wire
