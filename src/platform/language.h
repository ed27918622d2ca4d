#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// The language of the program's own texts. English is built in; every other language is a
// catalogue "mendora_<code>.qm" in one of translationFolders(), beside Qt's own catalogue for
// its standard buttons where the system has one.
namespace language {

// "--language CODE" (or "--language=CODE") among the arguments (without the program's name):
// taken only as a whole argument, like "--help", the code as the argument after it.
struct LanguageArgument {
    bool given = false;
    QString code; // empty when "--language" came last
    QStringList rest;
    static LanguageArgument take(const QStringList& arguments);
};

// Where catalogues are looked for: "translations" beside the executable (a portable copy, and
// the build tree), then share/mendora/translations of the prefix the executable is installed in.
QStringList translationFolders();

// The catalogue of a language code ("de", "pt_BR", "pt-BR", "de_AT"), or "" when there is none.
// English codes have none: English is the program's own.
QString catalogueFor(const QString& code, const QStringList& folders);
bool isEnglish(const QString& code);

// Chooses the language and installs its catalogues into the running application: the code of
// the argument, else the one configured (a settings file) when not empty, else the desktop's
// languages as Qt reads them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), the first one that is
// English or has a catalogue. A code named that has no catalogue, or "--language" without one,
// leaves the texts English and says so in one line on err, which begins with the program's
// name. Returns the code in use ("en" for English).
QString install(const LanguageArgument& argument, const QString& configured, const QString& program,
                QTextStream& err);

} // namespace language
