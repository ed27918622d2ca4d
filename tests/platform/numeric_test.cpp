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

// Decimals of up to 15 digits take a shorter way too: every one reads bit for bit as the general
// parser reads it, the sign of zero, the longest and the first too-long digit runs included.
TEST(Numeric, DecimalsReadAsTheGeneralParserReadsThem) {
    const auto expectAsParsed = [](const QByteArray& text) {
        SCOPED_TRACE(text.toStdString());
        const char* first = text.constData() + (text.startsWith('+') ? 1 : 0);
        double expected = 0;
        const auto [end, error] = std::from_chars(first, text.constData() + text.size(), expected);
        ASSERT_EQ(error, std::errc());
        ASSERT_EQ(end, text.constData() + text.size());
        const std::optional<double> got = numeric::toDouble(QByteArrayView(text));
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, expected);
        EXPECT_EQ(std::signbit(*got), std::signbit(expected));
    };
    for (const char* text : {"020.0", "20.0", "12.5", "-0.0", "+0.0", "0.1", "0.3", "-2.5",
                             "5.", ".5", "99999999999999.9", "0.000000000000001",
                             "1.00000000000000", "9999999999999.999", "12345678.9012345678",
                             "0.1234567890123456"})
        expectAsParsed(text);
    // Every digit count and point position, with digits a generator would not send either.
    std::uint64_t seed = 0x9E3779B97F4A7C15u;
    const auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int i = 0; i < 20000; ++i) {
        const int digits = 2 + static_cast<int>(next() % 16);
        const int point = 1 + static_cast<int>(next() % static_cast<unsigned>(digits - 1));
        QByteArray text = (next() % 3 == 0) ? "-" : "";
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + next() % 10);
        }
        expectAsParsed(text);
    }
}

// One to four plain digits are read in the header without a call; every other text must take the
// way it took before, so for any text the result is the one the general way gives.
TEST(Numeric, PlainDigitsReadAsTheGeneralWayReadsThem) {
    const auto expectAsGeneral = [](QByteArrayView text) {
        SCOPED_TRACE(text.toByteArray().toStdString());
        const std::optional<double> got = numeric::toDouble(text);
        const std::optional<double> general = numeric::detail::readDouble(text);
        ASSERT_EQ(got.has_value(), general.has_value());
        if (got) {
            EXPECT_EQ(*got, *general);
            EXPECT_EQ(std::signbit(*got), std::signbit(*general));
        }
        EXPECT_EQ(numeric::isNumeric(text), general.has_value());
        EXPECT_EQ(numeric::toInt16(text), numeric::detail::readInt16(text));
        EXPECT_EQ(numeric::toInt32(text), numeric::detail::readInt32(text));
    };
    for (const char* text :
         {"", " ", "\t", "0", "7", "0000", "0150", "9999", " 42", "42 ", "\t42\t", " 4 2",
          "-0", "+0", "-7", "+7", "-9999", "10000", "99999", "00000", "32767", "32768",
          "123456789012345", "1234567890123456", "1.5", "5.", ".5", "1e3", "12a", "a12",
          "\n12", "12\r", "\xb2\xb3"})
        expectAsGeneral(QByteArrayView(text));
    // Every text of up to five characters from digits, blanks, signs, a point and a letter.
    const char alphabet[] = {'0', '1', '9', ' ', '\t', '-', '+', '.', 'e', 'x'};
    char text[5];
    for (int length = 0; length <= 5; ++length) {
        int count = 1;
        for (int i = 0; i < length; ++i)
            count *= static_cast<int>(sizeof alphabet);
        for (int n = 0; n < count; ++n) {
            for (int i = 0, rest = n; i < length; ++i, rest /= static_cast<int>(sizeof alphabet))
                text[i] = alphabet[rest % static_cast<int>(sizeof alphabet)];
            expectAsGeneral(QByteArrayView(text, length));
            if (::testing::Test::HasFailure())
                return;
        }
    }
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
