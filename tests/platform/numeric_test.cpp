/*
 * Checks how text becomes numbers, both by strict conversions that need the whole text to be a
 * number and by a lenient one that takes just the number at the start. Tables of texts run through
 * the strict conversions, and std::from_chars serves as the reference for the values they give. A
 * strict conversion reports failure as std::nullopt, while the lenient one falls back to 0, so its
 * caller cannot tell "abc" from a zero.
 */
#include "platform/numeric.h"

#include <gtest/gtest.h>

#include <QString>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

TEST(Numeric, WhatCountsAsANumber) {
    struct Case {
        const char* text;
        bool numeric;
    };
    // Blanks around a number are accepted, blanks inside it are not. 1e400 is well formed but lies
    // beyond the largest double, about 1.8e308, so it does not count as a number.
    const Case cases[] = {
        {"12", true},   {"  12", true}, {"12  ", true},   {"-0", true},    {"+7", true},
        {"12.5", true}, {".5", true},   {"5.", true},     {"1e3", true},   {"2E-2", true},
        {"", false},    {" ", false},   {"-", false},     {".", false},    {"12a", false},
        {"a12", false}, {"1e", false},  {"1e400", false}, {"0x10", false}, {"1,5", false},
        {"1 2", false}, {"++1", false}, {"L05", false},   {"\t3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numeric::isNumeric(QByteArrayView(c.text)), c.numeric);
        EXPECT_EQ(numeric::isNumeric(QString::fromLatin1(c.text)), c.numeric);
    }
}

TEST(Numeric, WholeNumbersRoundHalfToEvenAndNeverWrap) {
    // 12.5 and 13.5 both lie halfway between two whole numbers and go to the even one, 12 and 14;
    // rounding halves upward would turn the first into 13.
    EXPECT_EQ(numeric::toInt16("12.5"), qint16(12));
    EXPECT_EQ(numeric::toInt16("13.5"), qint16(14));
    EXPECT_EQ(numeric::toInt16("-2.5"), qint16(-2));
    EXPECT_EQ(numeric::toInt16("32767"), qint16(32767));
    EXPECT_EQ(numeric::toInt16("32768"), std::nullopt);
    EXPECT_EQ(numeric::toInt16("-32769"), std::nullopt);
    EXPECT_EQ(numeric::toInt32("2147483647"), std::numeric_limits<qint32>::max());
    EXPECT_EQ(numeric::toInt32("2147483648"), std::nullopt);
    // Two hundred nines still fit a double, as about 1e200, so the refusal has to come from the
    // range of the integer type.
    EXPECT_EQ(numeric::toInt32(QByteArray(200, '9')), std::nullopt);
    EXPECT_EQ(numeric::toInt16("abc"), std::nullopt);
}

// Whole numbers take a shorter way than other numbers; they must read exactly as the general
// parser reads them, the sign of zero and the longest and first too-long digit runs included.
TEST(Numeric, WholeNumbersReadAsTheGeneralParserReadsThem) {
    const char* const texts[] = {"0",    "-0",  "+0",   "7",    "+7",    "-7",     "007",
                                 " 42 ", "-00", "32767", "32768", "-32768", "-32769",
                                 "2147483647", "2147483648", "-2147483648", "-2147483649", "999999999999999", "-999999999999999",
                                 "1000000000000000",    "9999999999999999", "12345678901234567"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QByteArray t = QByteArray(text).trimmed();
        // std::from_chars accepts a minus sign but neither leading blanks nor a plus sign, so both
        // are removed before the reference value is read.
        const char* first = t.constData() + (t.startsWith('+') ? 1 : 0);
        double expected = 0;
        std::from_chars(first, t.constData() + t.size(), expected);
        const std::optional<double> got = numeric::toDouble(QByteArrayView(text));
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, expected);
        // -0.0 compares equal to 0.0, so the check above cannot notice a lost sign on "-0" or
        // "-00".
        EXPECT_EQ(std::signbit(*got), std::signbit(expected));
        // The whole-number conversions take the short way too: same range rule, same results.
        EXPECT_EQ(numeric::toInt16(QByteArrayView(text)), numeric::roundToInt16(expected));
        EXPECT_EQ(numeric::toInt32(QByteArrayView(text)), numeric::roundToInt32(expected));
    }
    // A sign alone, or a sign inside, is no whole number, nor anything else.
    for (const char* text : {"+", "-", "1-2", "--1", "1+"})
        EXPECT_EQ(numeric::toDouble(QByteArrayView(text)), std::nullopt) << text;
}

TEST(Numeric, LeadingNumber) {
    // A leading zero does not switch to octal: 0150 reads as 150, not 104.
    EXPECT_EQ(numeric::leadingNumber("0150"), 150);
    EXPECT_EQ(numeric::leadingNumber("0150xy"), 150);
    EXPECT_EQ(numeric::leadingNumber("  42,"), 42);
    EXPECT_EQ(numeric::leadingNumber("abc"), 0);
    EXPECT_EQ(numeric::leadingNumber(""), 0);
    EXPECT_EQ(numeric::leadingNumber("12.5,"), 12.5);
}

} // namespace
