/*
 * Chooses the language of the program's texts and installs its catalogue, with Qt's own catalogue
 * for the same language when one loads. take() splits the command line, install() weighs the
 * argument, the configured code and the desktop's languages in that order, and catalogueFor()
 * turns a code into a file. Translators become children of the running application, so it must
 * exist before install() is called. When nothing fits, the texts stay English, which needs no
 * catalogue.
 */
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

namespace language {

namespace {

const QString Argument = QStringLiteral("--language");

// "pt-BR" and "pt_BR.UTF-8" read as "pt_BR".
QString normalized(const QString& code) {
    QString c = code.trimmed();
    // A code ends at its encoding or modifier, whichever comes first: "de_DE.UTF-8" becomes
    // "de_DE" and "ca@valencia" becomes "ca".
    for (const QChar stop : {u'.', u'@'})
        if (const qsizetype at = c.indexOf(stop); at >= 0)
            c.truncate(at);
    c.replace(QLatin1Char('-'), QLatin1Char('_'));
    return c;
}

// The names a catalogue of the code may carry, the closest first: "de_AT", then "de"; a bare
// language also by its usual country ("pt" is "pt_BR").
QStringList candidateNames(const QString& code) {
    const QString c = normalized(code);
    QStringList names;
    if (c.isEmpty())
        return names;
    names << c;
    const QString bare = c.section(QLatin1Char('_'), 0, 0);
    if (bare != c)
        names << bare;
    // QLocale fills in the usual country, so "de_AT" yields "de_AT", "de" and "de_DE". A language
    // it does not know gives the C locale, whose name must not become a candidate.
    const QLocale locale(bare);
    if (locale.language() != QLocale::C && !names.contains(locale.name()))
        names << locale.name();
    return names;
}

// Qt's catalogue for its own texts (the standard buttons of message boxes), from the system's
// Qt translations or beside the program's own.
void installQtCatalogue(const QString& name, const QStringList& folders) {
    QStringList where{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    where += folders;
    for (const QString& folder : where) {
        auto* qt = new QTranslator(QCoreApplication::instance());
        // load() also tries shorter names by cutting at underscores, so "qtbase_pt_BR" can be
        // answered by "qtbase_pt".
        if (qt->load(QStringLiteral("qtbase_") + name, folder)) {
            QCoreApplication::installTranslator(qt);
            return;
        }
        delete qt;
    }
}

// "mendora_pt_BR.qm" is the catalogue of "pt_BR".
QString codeOf(const QString& catalogue) {
    return QFileInfo(catalogue).completeBaseName().section(QLatin1Char('_'), 1);
}

bool installCatalogue(const QString& file, const QStringList& folders) {
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(file)) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // The code comes from the file found, not the one asked for: when "de_AT" is served by
    // "mendora_de.qm", Qt's buttons follow "de" too.
    installQtCatalogue(codeOf(file), folders);
    return true;
}

} // namespace

LanguageArgument LanguageArgument::take(const QStringList& arguments) {
    LanguageArgument out;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // After the first match the remaining arguments pass through untouched, a second
        // "--language" included.
        if (out.given) {
            out.rest.append(arguments[i]);
            continue;
        }
        if (arguments[i] == Argument) {
            out.given = true;
            // The next argument is the code whatever it looks like: "--language --help" gives the
            // code "--help", and rest does not hold it.
            if (i + 1 < arguments.size())
                out.code = arguments[++i];
            continue;
        }
        if (arguments[i].startsWith(Argument + QLatin1Char('='))) {
            out.given = true;
            out.code = arguments[i].mid(Argument.size() + 1);
            continue;
        }
        out.rest.append(arguments[i]);
    }
    return out;
}

QStringList translationFolders() {
    const QString exe = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(exe + QStringLiteral("/translations")),
            QDir::cleanPath(exe + QStringLiteral("/../share/mendora/translations"))};
}

bool isEnglish(const QString& code) {
    // Only the language part counts, so "en_GB.UTF-8" and "EN-us" are both English.
    const QString bare = normalized(code).section(QLatin1Char('_'), 0, 0);
    return bare.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
           bare == QLatin1String("C") || bare == QLatin1String("POSIX");
}

QString catalogueFor(const QString& code, const QStringList& folders) {
    if (isEnglish(code))
        return {};
    // Names go in the outer loop so that closeness beats folder order: "de_AT" in the second
    // folder wins over "de" in the first.
    for (const QString& name : candidateNames(code))
        for (const QString& folder : folders) {
            const QString file = QDir(folder).filePath(QStringLiteral("mendora_%1.qm").arg(name));
            if (QFileInfo(file).isFile())
                return file;
        }
    return {};
}

QString install(const LanguageArgument& argument, const QString& configured, const QString& program,
                QTextStream& err) {
    const QStringList folders = translationFolders();
    // This also catches "--language=" with nothing after it, and it comes before the configured
    // code is looked at, which therefore does not step in.
    if (argument.given && argument.code.isEmpty()) {
        err << program << ": --language wants a language code: the texts stay English\n";
        err.flush();
        return QStringLiteral("en");
    }
    const QString named = argument.given ? argument.code : configured.trimmed();
    if (!named.isEmpty()) {
        if (isEnglish(named))
            return QStringLiteral("en");
        const QString file = catalogueFor(named, folders);
        // A catalogue that exists but does not load ends in the same message as a missing one.
        if (!file.isEmpty() && installCatalogue(file, folders))
            return codeOf(file);
        err << program << ": no translation for the language \"" << named
            << "\": the texts stay English\n";
        err.flush();
        return QStringLiteral("en");
    }
    // The desktop's languages in its order of preference; English ends the search, so that
    // "LANGUAGE=en:de" stays English.
    for (const QString& ui : QLocale::system().uiLanguages()) {
        if (isEnglish(ui))
            return QStringLiteral("en");
        const QString file = catalogueFor(ui, folders);
        // Unlike a code named by hand, a desktop language whose catalogue is missing or does not
        // load is passed over silently for the next.
        if (!file.isEmpty() && installCatalogue(file, folders))
            return codeOf(file);
    }
    return QStringLiteral("en");
}

} // namespace language
