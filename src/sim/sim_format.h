#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// How the generator writes its numbers and lines.
namespace sim {

// One to maxDigits decimal digits and nothing else, as a number.
std::optional<int> wholeNumber(QByteArrayView text, int maxDigits = 9);

// A reply line on the wire: the text, CR, and the terminator (ETX or LF).
QByteArray frameLine(const QByteArray& text, char terminator);

// Whole number with leading zeros to at least width digits (negative numbers keep their sign).
QByteArray padded(long long value, int width);
QByteArray twoDigits(int value);

// Shortest decimal text: 200, 12.5, 6.3.
QByteArray decimal(double value);

// Exposure time as the generator's four-character field shows it: 10000 ms is "0000".
QByteArray msText(double ms);

// mAs with a decimal point below 100 ("0.50", "20.0"), whole from 100 on ("125").
QByteArray masText(double mas);

// Post-exposure display: mA in 4 characters, mAs in 4, ms in 5 (13 in all).
QByteArray postDisplay(double ma, double ms);

// Dose-area product as a 3-digit mantissa and a signed 2-digit exponent: 1.23 is "123-02".
QByteArray doseText(double value);

} // namespace sim
