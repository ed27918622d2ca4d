#include "platform/numeric.h"

#include <gtest/gtest.h>

#include <QString>

#include <limits>

namespace {

TEST(Numeric, WhatCountsAsANumber) {
    struct Case {
        const char* text;
        bool numeric;
    };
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
    EXPECT_EQ(numeric::toInt16("12.5"), qint16(12));
    EXPECT_EQ(numeric::toInt16("13.5"), qint16(14));
    EXPECT_EQ(numeric::toInt16("-2.5"), qint16(-2));
    EXPECT_EQ(numeric::toInt16("32767"), qint16(32767));
    EXPECT_EQ(numeric::toInt16("32768"), std::nullopt);
    EXPECT_EQ(numeric::toInt16("-32769"), std::nullopt);
    EXPECT_EQ(numeric::toInt32("2147483647"), std::numeric_limits<qint32>::max());
    EXPECT_EQ(numeric::toInt32("2147483648"), std::nullopt);
    EXPECT_EQ(numeric::toInt32(QByteArray(200, '9')), std::nullopt);
    EXPECT_EQ(numeric::toInt16("abc"), std::nullopt);
}

TEST(Numeric, LeadingNumber) {
    EXPECT_EQ(numeric::leadingNumber("0150"), 150);
    EXPECT_EQ(numeric::leadingNumber("0150xy"), 150);
    EXPECT_EQ(numeric::leadingNumber("  42,"), 42);
    EXPECT_EQ(numeric::leadingNumber("abc"), 0);
    EXPECT_EQ(numeric::leadingNumber(""), 0);
    EXPECT_EQ(numeric::leadingNumber("12.5,"), 12.5);
}

} // namespace
