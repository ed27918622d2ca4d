#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <optional>

// The one rule for numbers that arrive from the generator or a file. After trimming blanks, a
// text is numeric when it is an optional sign, digits with an optional decimal point and
// fraction (or a point and digits), and an optional exponent, and its value is finite. Nothing
// else is numeric: no hex, no thousands separators, no trailing letters.
//
// Conversions to whole numbers round half to even. A value outside the target's range is a
// failed conversion (std::nullopt), never a wrapped one.
namespace numeric {

bool isNumeric(QByteArrayView text);
bool isNumeric(QStringView text);

std::optional<double> toDouble(QByteArrayView text);
std::optional<double> toDouble(QStringView text);

std::optional<qint16> toInt16(QByteArrayView text);
std::optional<qint16> toInt16(QStringView text);
std::optional<qint32> toInt32(QByteArrayView text);
std::optional<qint32> toInt32(QStringView text);

// The same rounding for a number already in hand.
std::optional<qint16> roundToInt16(double value);
std::optional<qint32> roundToInt32(double value);

// The decimal number a text begins with (after blanks), or 0 when it begins with none; the
// rest of the text is ignored. "0150abc" gives 150, "abc" gives 0.
double leadingNumber(QByteArrayView text);
double leadingNumber(QStringView text);

} // namespace numeric
