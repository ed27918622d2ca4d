/*
 * Checks how the program chooses the language of its texts, from a single argument list up to what
 * the started executable prints. The first two tests call the language functions directly, on
 * argument lists and on empty catalogue files in temporary folders. The third builds the main
 * window twice in this process, first without a translator and then with a pseudo translator
 * installed, and compares the captions that reach the console. The last starts the executable once
 * per case, with its own home directory and environment, and compares its output, error text and
 * exit code.
 */
#include "app/console_captions.h"
#include "app/info_options.h"
#include "main_window_fixture.h"
#include "platform/language.h"
#include "platform/testing/pseudo_translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using language::LanguageArgument;

// Each case gives the arguments, then what take() makes of them: whether the option was there, its
// code, and the arguments left over in their old order. The first case loses its two middle
// arguments, while "--language=pt_BR" costs just one. A bare "--language" at the end counts as
// given with an empty code, which tells a missing code from a missing option.
TEST(LanguageArgument, IsTakenOnlyAsAWholeArgument) {
    const struct {
        QStringList arguments;
        bool given;
        QString code;
        QStringList rest;
    } cases[] = {
        {{"-P2", "--language", "de", "-Simulate"}, true, "de", {"-P2", "-Simulate"}},
        {{"--language=pt_BR", "--help"}, true, "pt_BR", {"--help"}},
        {{"--language"}, true, "", {}},
        // A piece of the console's command line, and a second one, stay where they are.
        {{"-P2--language", "de"}, false, "", {"-P2--language", "de"}},
        {{"--language", "fr", "--language", "it"}, true, "fr", {"--language", "it"}},
        {{"-language", "de"}, false, "", {"-language", "de"}},
    };
    for (const auto& c : cases) {
        const LanguageArgument a = LanguageArgument::take(c.arguments);
        EXPECT_EQ(a.given, c.given) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(a.code, c.code) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(a.rest, c.rest) << c.arguments.join(' ').toStdString();
    }
}

TEST(LanguageCatalogue, IsFoundByLanguageAndCountry) {
    QTemporaryDir first;
    QTemporaryDir second;
    // The first element spells out std::pair and so fixes the type of the list; the bare braces
    // after it convert to that type. The German catalogue lies in both folders, so that the order
    // of the folders decides between them.
    for (const auto& [dir, name] : {std::pair{&first, "mendora_de.qm"},
                                    {&second, "mendora_pt_BR.qm"},
                                    {&second, "mendora_de.qm"}}) {
        // Opening for writing creates the file and leaves it empty, so a catalogue has to be found
        // by its name, not by its content.
        QFile f(QDir(dir->path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QStringList folders{first.path(), second.path()};
    const QString de = QDir(first.path()).filePath(QStringLiteral("mendora_de.qm"));
    const QString pt = QDir(second.path()).filePath(QStringLiteral("mendora_pt_BR.qm"));
    // "de_AT", "de-CH" and "de_DE.UTF-8" have no file of their own and fall back to the one for
    // "de". "pt" goes the other way and finds "pt_BR". English, "C" and languages without a file
    // give an empty path; QString treats null and empty as equal here.
    const struct {
        const char* code;
        QString file;
    } cases[] = {
        {"de", de},    {"de_AT", de}, {"de-CH", de}, {"de_DE.UTF-8", de}, {"pt", pt}, {"pt_BR", pt},
        {"pt-BR", pt}, {"en", {}},    {"en_GB", {}}, {"C", {}},           {"ja", {}}, {"xx", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(language::catalogueFor(QLatin1String(c.code), folders), c.file) << c.code;
}

// The host gives the console every caption in the language of the run; in English it gives
// the console's own texts, so nothing changes.
TEST(ConsoleCaptions, TheHostSetsEveryCaptionInTheLanguage) {
    const auto texts = captions::consoleCaptionTexts();
    // Counts the fields by size, which works only while ConsoleCaptions holds nothing but QString
    // members. A field added without a row in the table makes the left side one larger.
    EXPECT_EQ(qsizetype(sizeof(ConsoleCaptions) / sizeof(QString)), texts.size())
        << "a caption property without a text in the table";
    const ConsoleCaptions english;
    for (const auto& [field, text] : texts)
        EXPECT_EQ(english.*field, text);
    {
        MainWindowFixture f(QStringLiteral("-P1"));
        for (const auto& [field, text] : texts)
            EXPECT_EQ(f.console().captions().*field, text);
    }

    // Taken into use before the second window is built, because its buttons get their texts during
    // construction. It is declared outside the block, so the window is gone before the translator
    // is removed. If an assertion leaves the test early, the destructor of QTranslator takes it
    // out of the application.
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    {
        MainWindowFixture f(QStringLiteral("-P1"));
        for (const auto& [field, text] : texts)
            EXPECT_EQ(f.console().captions().*field, PseudoTranslator::pseudo(text));
        // The loop above reads the caption fields; this looks at a button itself, to see that the
        // caption got as far as the screen.
        auto* close = f.console().findChild<QPushButton*>(QStringLiteral("cmbClose"));
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), PseudoTranslator::pseudo(QStringLiteral("Close")));
        // Put on once as the console is built, before the host could set them.
        for (const auto& [name, english] :
             {std::pair{"cmdResetCounterYes", "Yes"}, std::pair{"cmdResetCounterNo", "No"}}) {
            auto* answer = f.console().findChild<QPushButton*>(QLatin1String(name));
            ASSERT_NE(answer, nullptr);
            EXPECT_EQ(answer->text(), PseudoTranslator::pseudo(QLatin1String(english)));
        }
        EXPECT_TRUE(PseudoTranslator::looksPseudo(f.window->windowTitle()));
    }
    QCoreApplication::removeTranslator(&pseudo);
}

// The real program: the language of its texts from the desktop, Mendora.ini and the command
// line, in that order of precedence.
TEST(MendoraProgram, SpeaksTheLanguageChosen) {
    // The later source wins: "de" with "fr" in the settings gives French, and "--language es" on
    // top gives Spanish. LANGUAGE is a list in order of preference: "en:de" stops at English,
    // while "ja:it" passes over Japanese and gives Italian. A code without a catalogue in the
    // settings or on the command line does not fall back to the desktop: "xx" under "de" gives
    // English and a line on standard error.
    const struct {
        const char* environment; // LANGUAGE
        const char* settings;    // [CONFIG] LANGUAGE of Mendora.ini
        QStringList arguments;
        const char* helpBegins;
        const char* error;
    } cases[] = {
        {"", "", {"--help"}, "Usage: mendora", ""},
        {"de", "", {"--help"}, "Aufruf: mendora", ""},
        {"de_AT:fr", "", {"--help"}, "Aufruf: mendora", ""},
        {"en:de", "", {"--help"}, "Usage: mendora", ""},
        {"ja:it", "", {"--help"}, "Uso: mendora [-P<cifra>]", ""},
        {"de", "fr", {"--help"}, "Usage : mendora", ""},
        {"de", "fr", {"--language", "es", "--help"}, "Uso: mendora [-P<dígito>] [-S<baudios>]", ""},
        {"de", "", {"--help", "--language=pt_BR"}, "Uso: mendora [-P<dígito>] [-S<baud>]", ""},
        {"de",
         "",
         {"--language", "xx", "--help"},
         "Usage: mendora",
         "mendora: no translation for the language \"xx\": the texts stay English\n"},
        {"",
         "yy",
         {"--help"},
         "Usage: mendora",
         "mendora: no translation for the language \"yy\": the texts stay English\n"},
        {"de",
         "",
         {"--help", "--language"},
         "Usage: mendora",
         "mendora: --language wants a language code: the texts stay English\n"},
    };
    for (const auto& c : cases) {
#ifdef Q_OS_WIN
        // Windows takes the desktop's language from its own settings, not from LANGUAGE.
        if (*c.environment && !*c.settings && !c.arguments.join(' ').contains("--language"))
            continue;
#endif
        const std::string what =
            QStringLiteral("LANGUAGE=%1, ini %2, %3")
                .arg(QLatin1String(c.environment), QLatin1String(c.settings), c.arguments.join(' '))
                .toStdString();
        // A new directory for each case, so that the settings of one case cannot reach the next.
        // With empty settings no file is written at all.
        QTemporaryDir home;
        if (*c.settings) {
            QFile ini(QDir(home.path()).filePath(QStringLiteral("Mendora.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(QByteArray("[CONFIG]\r\nLANGUAGE=") + c.settings + "\r\n");
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MENDORA_HOME"), home.path());
        // LC_ALL and LC_MESSAGES outrank LANG, so those of the machine running the test are
        // removed below; otherwise they could decide the language instead of the case.
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANGUAGE"), QLatin1String(c.environment));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(MENDORA_EXECUTABLE), c.arguments);
        ASSERT_TRUE(program.waitForFinished(10000)) << what;
        EXPECT_EQ(program.exitCode(), 0) << what;
        // A Windows program ends its lines with CR LF.
        const QString out =
            QString::fromUtf8(program.readAllStandardOutput()).replace("\r\n", "\n");
        EXPECT_TRUE(out.startsWith(QString::fromUtf8(c.helpBegins))) << what << "\n"
                                                                     << out.left(80).toStdString();
        // Compared as a whole, so the cases with an empty error also demand that nothing is
        // printed there. The exit code stays 0 even when the language is refused.
        EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()).replace("\r\n", "\n"),
                  QString::fromUtf8(c.error))
            << what;
        // English help is compared to the last character with the text built in this process,
        // which has no translator installed at this point. The French "Usage : mendora" has a
        // space before the colon and does not match.
        if (QString::fromUtf8(c.helpBegins) == QLatin1String("Usage: mendora")) {
            EXPECT_EQ(out, info::helpText()) << what;
        }
    }
}

} // namespace
