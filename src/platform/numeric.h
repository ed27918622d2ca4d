#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <limits>
#include <optional>

// The one rule for numbers that arrive from the generator or a file. After trimming blanks, a
// text is numeric when it is an optional sign, digits with an optional decimal point and
// fraction (or a point and digits), and an optional exponent, and its value is finite. Nothing
// else is numeric: no hex, no thousands separators, no trailing letters.
//
// Conversions to whole numbers round half to even. A value outside the target's range is a
// failed conversion (std::nullopt), never a wrapped one.
namespace numeric {

namespace detail {

// One to four plain digits between blanks, the shape of nearly every reply value, read in
// place: -1 for a text of any other shape, which takes the general way.
inline int plainDigits(QByteArrayView text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    while (end > p && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    if (p == end || end - p > 4)
        return -1;
    int v = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned('0');
        if (digit > 9)
            return -1;
        v = v * 10 + static_cast<int>(digit);
    }
    return v;
}

std::optional<double> readDouble(QByteArrayView text);
std::optional<qint16> readInt16(QByteArrayView text);
std::optional<qint32> readInt32(QByteArrayView text);

} // namespace detail

inline std::optional<double> toDouble(QByteArrayView text) {
    if (const int v = detail::plainDigits(text); v >= 0)
        return v;
    return detail::readDouble(text);
}
std::optional<double> toDouble(QStringView text);

inline bool isNumeric(QByteArrayView text) {
    return toDouble(text).has_value();
}
bool isNumeric(QStringView text);

inline std::optional<qint16> toInt16(QByteArrayView text) {
    if (const int v = detail::plainDigits(text); v >= 0)
        return static_cast<qint16>(v);
    return detail::readInt16(text);
}
std::optional<qint16> toInt16(QStringView text);
inline std::optional<qint32> toInt32(QByteArrayView text) {
    if (const int v = detail::plainDigits(text); v >= 0)
        return v;
    return detail::readInt32(text);
}
std::optional<qint32> toInt32(QStringView text);

namespace detail {

std::optional<qint16> roundInt16(double value);
std::optional<qint32> roundInt32(double value);

// A whole number in range, as nearly every value is, needs no rounding; NaN and the infinities
// fail the range test and take the general way.
template <typename T> std::optional<T> wholeInRange(double value) {
    if (value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max()) {
        const auto whole = static_cast<T>(value);
        if (whole == value)
            return whole;
    }
    return std::nullopt;
}

} // namespace detail

// The same rounding for a number already in hand.
inline std::optional<qint16> roundToInt16(double value) {
    if (const auto whole = detail::wholeInRange<qint16>(value))
        return whole;
    return detail::roundInt16(value);
}
inline std::optional<qint32> roundToInt32(double value) {
    if (const auto whole = detail::wholeInRange<qint32>(value))
        return whole;
    return detail::roundInt32(value);
}

// The decimal number a text begins with (after blanks), or 0 when it begins with none; the
// rest of the text is ignored. "0150abc" gives 150, "abc" gives 0.
double leadingNumber(QByteArrayView text);
double leadingNumber(QStringView text);

} // namespace numeric
