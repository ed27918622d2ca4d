// mendora-report: rebuilds the service report of a visit from its trace.

#include "platform/language.h"
#include "trace/service_report.h"
#include "trace/trace_reader.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace {

int complain(const QString& text, int status) {
    QTextStream(stderr) << "mendora-report: " << text << '\n';
    return status;
}

// The report is named after the trace, with nothing in the name that could lead elsewhere.
QString stemOf(const QString& tracePath) {
    QString stem = QFileInfo(tracePath).completeBaseName();
    for (QChar& c : stem)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') &&
            c != QLatin1Char('_') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    while (stem.startsWith(QLatin1Char('.')))
        stem.remove(0, 1);
    return stem.isEmpty() ? QStringLiteral("report") : stem;
}

} // namespace

int main(int argc, char** argv) {
    // A tool that never shows a window needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("mendora-report"));

    QStringList arguments = QCoreApplication::arguments();
    const QString program = arguments.isEmpty() ? QString() : arguments.takeFirst();
    const language::LanguageArgument languageArgument = language::LanguageArgument::take(arguments);
    {
        QTextStream err(stderr);
        language::install(languageArgument, QString(), QStringLiteral("mendora-report"), err);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "mendora-report --help",
        "Rebuilds the service report of a visit (HTML and PDF) from its trace."));
    // Qt's own help option would describe itself in English only.
    parser.addOption(QCommandLineOption(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("mendora-report --help", "Print this text.")));
    parser.addPositionalArgument(
        QStringLiteral("trace"),
        QCoreApplication::translate("mendora-report --help", "The trace file."));
    const QCommandLineOption out(
        QStringLiteral("out"),
        QCoreApplication::translate("mendora-report --help",
                                    "Write the report into this folder (default: the current "
                                    "folder)."),
        QStringLiteral("folder"), QStringLiteral("."));
    parser.addOption(out);
    // Taken out of the arguments above; listed here for --help.
    parser.addOption(QCommandLineOption(
        QStringLiteral("language"),
        QCoreApplication::translate("mendora-report --help",
                                    "The language of the texts: de, es, fr, it, pt_BR, or en "
                                    "for English (default: the desktop's)."),
        QStringLiteral("code")));
    if (!parser.parse(QStringList{program} + languageArgument.rest))
        return complain(parser.errorText(), 2);
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    const QStringList args = parser.positionalArguments();
    if (args.size() != 1)
        return complain(QStringLiteral("name one trace file (try --help)"), 2);

    const QString path = args.constFirst();
    trace::ServiceReport report;
    report.setTraceName(QFileInfo(path).fileName());
    QString error;
    bool ended = false;
    if (!trace::readTraceFile(
            path, [&](const trace::Header& h) { report.setHeader(h); },
            [&](const trace::Event& e) { report.add(e); }, &ended, &error))
        return complain(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), error), 1);

    const QString folder = parser.value(out);
    const QString stem = stemOf(path);
    if (!report.write(folder, stem, &error))
        return complain(error, 1);
    const QDir dir(folder);
    QTextStream(stdout) << QDir::toNativeSeparators(dir.filePath(stem + QStringLiteral(".html")))
                        << '\n'
                        << QDir::toNativeSeparators(dir.filePath(stem + QStringLiteral(".pdf")))
                        << '\n';
    return 0;
}
