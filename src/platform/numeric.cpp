#include "platform/numeric.h"

#include <QByteArray>
#include <QString>

#include <charconv>
#include <cmath>
#include <limits>

namespace numeric {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

QByteArrayView trimmed(QByteArrayView t) {
    const char* b = t.data();
    const char* e = b + t.size();
    while (b < e && isBlank(*b))
        ++b;
    while (e > b && isBlank(e[-1]))
        --e;
    return QByteArrayView(b, e - b);
}

// Length of the longest prefix of t that has the shape of a number, 0 when none.
qsizetype numberShape(QByteArrayView t) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(t[i])) {
        ++i;
        ++digits;
    }
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && isDigit(t[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < n && (t[j] == '+' || t[j] == '-'))
            ++j;
        qsizetype expDigits = 0;
        while (j < n && isDigit(t[j])) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            i = j;
    }
    return i;
}

double parse(QByteArrayView shape) {
    // from_chars reads the view in place and ignores the process locale, which a decimal comma
    // would otherwise break. It does not take a leading "+".
    const char* first = shape.data();
    const char* last = first + shape.size();
    if (first != last && *first == '+')
        ++first;
    double v = 0;
    const auto [end, error] = std::from_chars(first, last, v);
    if (error != std::errc() || end != last)
        return std::numeric_limits<double>::infinity();
    return v;
}

// A sign and at most 15 digits, the shape of nearly every reply value, read without the general
// parser: every such number is exactly a double, so the result is the one from_chars gives,
// the sign of a zero included. The magnitude and sign come back apart, for the whole-number
// conversions to range-check without a detour through double.
struct Whole {
    qint64 magnitude;
    bool negative;
    double value() const { return negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude); }
};

std::optional<Whole> wholeNumber(QByteArrayView t) {
    const char* p = t.data();
    const char* const end = p + t.size();
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end || end - p > 15)
        return std::nullopt;
    qint64 v = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned('0');
        if (digit > 9)
            return std::nullopt;
        v = v * 10 + digit;
    }
    return Whole{v, negative};
}

// Digits, a point and digits, at most 15 digits in all (a sign before them): the shape of the
// generator's decimal values. Such a number is a whole number of at most 15 digits divided by a
// power of ten up to 10^15, both exactly doubles, and one division rounds correctly: the result
// is the one from_chars gives, the sign of a zero included.
std::optional<double> shortDecimal(QByteArrayView t) {
    static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = t.data();
    const char* const end = p + t.size();
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    qint64 v = 0;
    int digits = 0;
    int fraction = -1;
    for (; p != end; ++p) {
        if (*p == '.') {
            if (fraction >= 0 || digits == 0)
                return std::nullopt;
            fraction = 0;
            continue;
        }
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned('0');
        if (digit > 9 || ++digits > 15)
            return std::nullopt;
        v = v * 10 + digit;
        if (fraction >= 0)
            ++fraction;
    }
    if (fraction <= 0)
        return std::nullopt;
    const double magnitude = static_cast<double>(v) / PowersOfTen[fraction];
    return negative ? -magnitude : magnitude;
}

template <typename T> std::optional<T> wholeTo(const Whole& w) {
    const qint64 v = w.negative ? -w.magnitude : w.magnitude;
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(v);
}

QByteArray latin1(QStringView text) {
    return text.toLatin1();
}

template <typename T> std::optional<T> roundTo(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = std::nearbyint(value);
    if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(r);
}

} // namespace

std::optional<double> detail::readDouble(QByteArrayView text) {
    const QByteArrayView t = trimmed(text);
    if (const std::optional<Whole> whole = wholeNumber(t))
        return whole->value();
    if (const std::optional<double> decimal = shortDecimal(t))
        return decimal;
    if (t.isEmpty() || numberShape(t) != t.size())
        return std::nullopt;
    const double v = parse(t);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}
std::optional<double> toDouble(QStringView text) {
    return toDouble(QByteArrayView(latin1(text)));
}

bool isNumeric(QStringView text) {
    return toDouble(text).has_value();
}

std::optional<qint16> detail::roundInt16(double value) {
    return roundTo<qint16>(value);
}
std::optional<qint32> detail::roundInt32(double value) {
    return roundTo<qint32>(value);
}

std::optional<qint16> detail::readInt16(QByteArrayView text) {
    if (const std::optional<Whole> whole = wholeNumber(trimmed(text)))
        return wholeTo<qint16>(*whole);
    const auto v = toDouble(text);
    return v ? roundToInt16(*v) : std::nullopt;
}
std::optional<qint16> toInt16(QStringView text) {
    return toInt16(QByteArrayView(latin1(text)));
}
std::optional<qint32> detail::readInt32(QByteArrayView text) {
    if (const std::optional<Whole> whole = wholeNumber(trimmed(text)))
        return wholeTo<qint32>(*whole);
    const auto v = toDouble(text);
    return v ? roundToInt32(*v) : std::nullopt;
}
std::optional<qint32> toInt32(QStringView text) {
    return toInt32(QByteArrayView(latin1(text)));
}

double leadingNumber(QByteArrayView text) {
    qsizetype b = 0;
    while (b < text.size() && isBlank(text[b]))
        ++b;
    const QByteArrayView rest = text.sliced(b);
    const qsizetype n = numberShape(rest);
    if (n == 0)
        return 0;
    const double v = parse(rest.first(n));
    return std::isfinite(v) ? v : 0;
}
double leadingNumber(QStringView text) {
    return leadingNumber(QByteArrayView(latin1(text)));
}

} // namespace numeric
