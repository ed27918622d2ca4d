/*
 * Converts between numbers and the fixed text fields used on the line. The functions keep no state
 * and can be called in any order; the larger fields are put together from padded() and
 * twoDigits().
 */
#include "sim/sim_format.h"

#include "platform/numeric.h"

#include <algorithm>
#include <cmath>

namespace sim {

// Signs, spaces and empty text are refused, and leading zeros count towards maxDigits.
std::optional<int> wholeNumber(QByteArrayView text, int maxDigits) {
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return numeric::toInt32(text);
}

QByteArray frameLine(const QByteArray& text, char terminator) {
    QByteArray line = text;
    line.append('\r');
    line.append(terminator);
    return line;
}

QByteArray padded(long long value, int width) {
    // The sign comes on top of the width: -7 at width 3 gives "-007". Longer numbers are not cut.
    const QByteArray digits = QByteArray::number(value < 0 ? -value : value);
    const QByteArray body = digits.rightJustified(width, '0');
    return value < 0 ? "-" + body : body;
}

QByteArray twoDigits(int value) {
    return padded(value, 2);
}

QByteArray decimal(double value) {
    return QByteArray::number(value, 'g', 6);
}

QByteArray msText(double ms) {
    return ms >= 10000 ? QByteArray("0000") : decimal(ms);
}

QByteArray masText(double mas) {
    if (mas < 10)
        return QByteArray::number(mas, 'f', 2);
    if (mas < 100)
        return QByteArray::number(mas, 'f', 1);
    return QByteArray::number(std::llround(mas));
}

QByteArray postDisplay(double ma, double ms) {
    const double mas = ma * ms / 1000.0;
    // The whole part of mA and ms: 12.5 shows as 0012 and the console reads it back as 12.5.
    const QByteArray maField =
        padded(std::clamp<long long>(std::llround(std::floor(ma)), 0, 9999), 4);
    const QByteArray msField =
        padded(std::clamp<long long>(std::llround(std::floor(ms)), 0, 99999), 5);
    // The mAs field is four characters with its decimal point: 200 mA for 50 ms is 10 mAs, and the
    // whole text is "020010.000050".
    QByteArray masField;
    if (mas < 1)
        masField = QByteArray::number(mas, 'f', 3).mid(1); // ".500"
    else if (mas < 10)
        masField = QByteArray::number(mas, 'f', 2);
    else if (mas < 100)
        masField = QByteArray::number(mas, 'f', 1);
    else
        masField = padded(std::min<long long>(std::llround(mas), 9999), 4);
    return maField + masField.left(4) + msField;
}

QByteArray doseText(double value) {
    if (!(value > 0) || !std::isfinite(value))
        return "000+00";
    // Scales the value to three whole digits: 12.5 gets exponent -1 and mantissa 125, written
    // "125-01".
    int exponent = static_cast<int>(std::floor(std::log10(value))) - 2;
    long long mantissa = std::llround(value / std::pow(10.0, exponent));
    // Rounding can produce a fourth digit: 999.7 becomes 1000, which is then written as "100+01".
    if (mantissa >= 1000) {
        mantissa = std::llround(static_cast<double>(mantissa) / 10.0);
        ++exponent;
    }
    exponent = std::clamp(exponent, -99, 99);
    return padded(mantissa, 3) + (exponent < 0 ? "-" : "+") + twoDigits(std::abs(exponent));
}

} // namespace sim
