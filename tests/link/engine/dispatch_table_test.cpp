#include "link/engine/dispatch_table.h"

#include <gtest/gtest.h>

namespace {

char asciiUpper(unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

TEST(DispatchTable, OnlyAsciiLettersMatchInEitherCaseAtEveryPlaceOfAKey) {
    // Every byte value at every place of a seven-byte key: a match exactly where the byte is
    // the key's letter or its lower case, never for a Latin-1 letter or a byte with its high bit.
    const QByteArray key = "ABCDEFG";
    DispatchTable<int> table;
    ASSERT_TRUE(table.add(key, QStringLiteral("h"), 1));
    for (int place = 0; place < key.size(); ++place) {
        for (int b = 0; b < 256; ++b) {
            QByteArray line = key + "xyz";
            line[place] = static_cast<char>(b);
            const bool expected = asciiUpper(static_cast<unsigned char>(b)) == key[place];
            EXPECT_EQ(table.findPrefix(KeyPrefix::of(line), key.size()) != nullptr, expected)
                << "place " << place << " byte " << b;
            EXPECT_EQ(table.find(QByteArrayView(line).first(key.size())) != nullptr, expected)
                << "place " << place << " byte " << b;
        }
    }
}

TEST(DispatchTable, ALineAsShortAsItsKeyIsFoundAndOneByteOffIsNot) {
    // Lines of one to nine bytes, each exactly a key, in both cases; then with each byte
    // changed in turn, and with a byte more.
    const QByteArray all = "QWERTYUIO";
    for (qsizetype n = 1; n <= all.size(); ++n) {
        SCOPED_TRACE(n);
        const QByteArray key = all.first(n);
        DispatchTable<int> table;
        ASSERT_TRUE(table.add(key, QStringLiteral("h"), 1));
        auto found = [&](const QByteArray& line) {
            return n <= KeyPrefix::Length ? table.findPrefix(KeyPrefix::of(line), n) != nullptr
                                          : table.find(QByteArrayView(line).first(n)) != nullptr;
        };
        EXPECT_TRUE(found(key));
        EXPECT_TRUE(found(key.toLower()));
        EXPECT_TRUE(found(key + "1"));
        for (qsizetype at = 0; at < n; ++at) {
            QByteArray other = key;
            other[at] = '#';
            EXPECT_FALSE(found(other)) << at;
        }
    }
}

TEST(DispatchTable, KeysAreUniqueWhateverTheirCaseAndLongKeysAreFoundToo) {
    DispatchTable<int> table;
    EXPECT_TRUE(table.add("PDK", QStringLiteral("first"), 1));
    EXPECT_FALSE(table.add("pdk", QStringLiteral("second"), 2));
    EXPECT_FALSE(table.add("", QStringLiteral("empty"), 3));
    EXPECT_TRUE(table.add("LONGERKEY1", QStringLiteral("long"), 4));
    // Enough keys that the table grows past its first size.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(table.add("K" + QByteArray::number(i), QStringLiteral("k"), 10 + i));
    EXPECT_EQ(table.find("Pdk")->name, QStringLiteral("first"));
    EXPECT_EQ(table.find("longerkey1")->handler, 4);
    EXPECT_EQ(table.find("k199")->handler, 209);
    EXPECT_EQ(table.find("K200"), nullptr);
    EXPECT_EQ(table.maxKeyLength(), 10);
    EXPECT_EQ(table.lengthsStartingWith('l') & DispatchTable<int>::LongKeyBit,
              DispatchTable<int>::LongKeyBit);
    EXPECT_EQ(table.lengthsStartingWith('p'), 1 << 2);
}

} // namespace
