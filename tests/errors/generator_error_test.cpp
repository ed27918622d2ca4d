/*
 * Loads small catalogue files from a temporary home through Setup and checks the text, type and
 * enabled state that lookups by code then give. Setup has to come first, as lookups answer from
 * what it last read. An empty text with type 3 means no answer, whether the code is absent, the
 * catalogue is disabled or the file gave nothing to read.
 */
#include "errors/generator_error.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// Most lines here exercise a parsing rule of their own, such as a heading without a code, a
// repeated 21 or a surplus fourth field. Changing one changes the expected rows in Lookups, and
// the LF test reads the same text.
const QByteArray Catalogue = "Error descriptions\r\n"
                             "21\t=Tube overheated=1\r\n"
                             "\r\n"
                             "22 = Filament fault = 2 \r\n"
                             "23=Rotor=3\r\n"
                             "24=No type\r\n"
                             "25\r\n"
                             "0=Zero code=1\r\n"
                             "21=Second line for 21=2\r\n"
                             "26=Four=0=extra\r\n";

TEST(GeneratorError, Lookups) {
    TempHome home;
    home.write("error_info.txt", Catalogue);
    cGeneratorError e;
    e.Setup(home.file("error_info.txt"));
    ASSERT_TRUE(e.Enable());
    struct Case {
        qint16 code;
        const char* description;
        qint16 type;
    };
    // Codes 25 and 99 both give an empty description, so the type alone tells an entry without
    // text (0) from no entry (3).
    const Case cases[] = {
        {21, "Tube overheated", 1},  // TABs removed; the first line of a code counts
        {22, " Filament fault ", 2}, // blanks around the type removed, not around the text
        {23, "Rotor", 0},            // a type other than 0, 1, 2 reads 0
        {24, "No type", 0},
        {25, "", 0}, // a line without "=" is an entry without description
        {26, "Four", 0},
        {99, "", 3}, // not in the file
        {0, "", 3},  // code 0 never answers, even with a line for it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(e.Description(c.code), QString::fromLatin1(c.description));
        EXPECT_EQ(e.ErrorType(c.code), c.type);
    }
    e.setEnable(false);
    EXPECT_EQ(e.Description(21), "");
    EXPECT_EQ(e.ErrorType(21), 3);
}

TEST(GeneratorError, LinesEndingInLfAloneReadTheSame) {
    TempHome home;
    QByteArray lf = Catalogue;
    lf.replace("\r\n", "\n");
    home.write("error_info.txt", lf);
    cGeneratorError e;
    e.Setup(home.file("error_info.txt"));
    EXPECT_EQ(e.Description(21), "Tube overheated");
    EXPECT_EQ(e.ErrorType(22), 2);
}

TEST(GeneratorError, SingleByteTextIsReadAsLatin1) {
    TempHome home;
    // The escape ends at the r, which is no hex digit, so the byte is E9; followed by a plain
    // letter it is not valid UTF-8.
    home.write("error_info.txt", "30=Temp\xe9rature=1\r\n");
    cGeneratorError e;
    e.Setup(home.file("error_info.txt"));
    EXPECT_EQ(e.Description(30), QString::fromUtf8("Temp\u00e9rature"));
}

TEST(GeneratorError, MissingEmptyOrDirectoryFilesGiveAnEmptyDisabledCatalogue) {
    TempHome home;
    home.write("empty.txt", "");
    QDir(home.path()).mkdir("dir.txt");
    for (const char* name : {"absent.txt", "empty.txt", "dir.txt"}) {
        SCOPED_TRACE(name);
        cGeneratorError e;
        e.Setup(home.file(name));
        EXPECT_FALSE(e.Enable());
        EXPECT_FALSE(e.loaded());
        EXPECT_EQ(e.Description(21), "");
        EXPECT_EQ(e.ErrorType(21), 3);
    }
}

TEST(GeneratorError, SetupReplacesTheCatalogue) {
    TempHome home;
    home.write("a.txt", "21=First=1\r\n");
    home.write("b.txt", "22=Second=2\r\n");
    cGeneratorError e;
    e.Setup(home.file("a.txt"));
    e.Setup(home.file("b.txt"));
    EXPECT_EQ(e.Description(21), "");
    EXPECT_EQ(e.Description(22), "Second");
    // A failed load also empties the catalogue: 22 answered just before and must not linger.
    e.Setup(home.file("absent.txt"));
    EXPECT_EQ(e.Description(22), "");
}

TEST(GeneratorError, GarbageAndHugeFilesNeitherCrashNorHang) {
    TempHome home;
    QByteArray garbage;
    // 7919 is odd, so the low byte runs through all 256 values, NUL, CR, LF and the equals sign
    // among them, before it repeats.
    for (int i = 0; i < 1 << 16; ++i)
        garbage.append(static_cast<char>((i * 7919) & 0xFF));
    garbage.append("\r\n21=After garbage=1\r\n");
    home.write("garbage.txt", garbage);
    home.write("one_line.txt", QByteArray(10 * 1024 * 1024, '='));
    QByteArray many;
    // Each line takes 42 bytes, so the file reaches 16.8 million bytes before the entry for 777 is
    // added.
    for (int i = 0; i < 400000; ++i)
        many.append("12345=A description of moderate length=1\r\n");
    many.append("777=Past the part that is read=2\r\n");
    home.write("many.txt", many);

    cGeneratorError e;
    e.Setup(home.file("garbage.txt"));
    EXPECT_EQ(e.Description(21), "After garbage");
    e.Setup(home.file("one_line.txt"));
    EXPECT_TRUE(e.Enable());
    EXPECT_EQ(e.ErrorType(1), 3);
    e.Setup(home.file("many.txt"));
    EXPECT_EQ(e.ErrorType(12345), 1);
    // Guards the next check: 777 goes unread because the file is larger than the limit.
    ASSERT_GT(many.size(), cGeneratorError::MaxFileSize);
    EXPECT_EQ(e.ErrorType(777), 3);
}

} // namespace
