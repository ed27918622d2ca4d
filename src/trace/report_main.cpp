// mendora-report: rebuilds the service report of a visit from its trace.

#include "platform/language.h"
#include "trace/service_report.h"
#include "trace/trace_reader.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#ifndef MENDORA_VERSION
// Stands in when the build defines no version, so that --version still has something to print.
#define MENDORA_VERSION "unknown"
#endif

namespace {

// Hands the status back so that main can print a complaint and leave in one statement: 2 for wrong
// arguments or a trace that cannot be read, 1 for a report that cannot be written.
int complain(const QString& text, int status) {
    QTextStream(stderr) << "mendora-report: " << text << '\n';
    return status;
}

// The report is named after the trace, with nothing in the name that could lead elsewhere.
QString stemOf(const QString& tracePath) {
    // Only the last suffix is cut: "visit.1.log" gives "visit.1".
    QString stem = QFileInfo(tracePath).completeBaseName();
    // Each character outside ASCII letters, digits, '-', '_' and '.' becomes one underscore, so
    // "Süd 1" gives "S_d_1". Different trace names can therefore end in the same report name.
    for (QChar& c : stem)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') &&
            c != QLatin1Char('_') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    // Leading dots would make a hidden file, or "..". A name made of dots alone ends up empty here
    // and falls back to "report".
    while (stem.startsWith(QLatin1Char('.')))
        stem.remove(0, 1);
    return stem.isEmpty() ? QStringLiteral("report") : stem;
}

// A tool that never shows a window needs no runtime folder: Qt's note that the session has
// none (a cron job, ssh, a build) is noise on its standard error.
QtMessageHandler qtHandler = nullptr;
// Drops a message only when type, prefix and variable name agree; everything else goes on to the
// handler that was there before.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: ")) &&
        message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    // Still null while qInstallMessageHandler has not returned yet, hence the test.
    if (qtHandler)
        qtHandler(type, context, message);
}

} // namespace

// Exit status: 0 when the report is written or the help or version printed, 1 when writing fails,
// 2 when the arguments or the trace are refused.
int main(int argc, char** argv) {
    // A tool that never shows a window needs no display, whatever platform the session names
    // for the programs that do.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application object exists, so that what Qt says while starting up
    // passes the filter too.
    qtHandler = qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("mendora-report"));

    // A copy to take arguments out of. The program's name comes off first, so that the language
    // option is looked for among the real arguments only, and is put back in front for the parser
    // below.
    QStringList arguments = QCoreApplication::arguments();
    const QString program = arguments.isEmpty() ? QString() : arguments.takeFirst();
    const language::LanguageArgument languageArgument = language::LanguageArgument::take(arguments);
    {
        // The block ends the stream's life here, which flushes it before anything else is written
        // to standard error.
        QTextStream err(stderr);
        language::install(languageArgument, QString(), QStringLiteral("mendora-report"), err);
    }

    // Built after the language is installed: translate() looks each text up at the moment it is
    // called, so help texts made earlier would stay untranslated.
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "mendora-report --help",
        "Rebuilds the service report of a visit (HTML and PDF) from its trace. Who made the "
        "visit and where come from the trace ([REPORT] of Mendora.ini at the visit); the "
        "options below fill or replace them."));
    // Qt's own help and version options would describe themselves in English only.
    parser.addOption(QCommandLineOption(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("mendora-report --help", "Print this text.")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("version"),
        QCoreApplication::translate("mendora-report --help", "Print the version.")));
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
    // Ties an option to the field it fills, so that one loop registers the options and another
    // copies their values. A new detail needs only a new row in the table.
    struct Detail {
        QCommandLineOption option;
        QString trace::VisitDetails::*field;
    };
    const QString name = QCoreApplication::translate("mendora-report --help", "name");
    const Detail details[] = {
        {{QStringLiteral("company"),
          QCoreApplication::translate("mendora-report --help", "The service company."), name},
         &trace::VisitDetails::company},
        {{QStringLiteral("technician"),
          QCoreApplication::translate("mendora-report --help", "The technician."), name},
         &trace::VisitDetails::technician},
        {{QStringLiteral("customer"),
          QCoreApplication::translate("mendora-report --help",
                                      "The customer who signs the report."),
          name},
         &trace::VisitDetails::customer},
        {{QStringLiteral("hospital"),
          QCoreApplication::translate("mendora-report --help", "The hospital or site."), name},
         &trace::VisitDetails::hospital},
        {{QStringLiteral("room"),
          QCoreApplication::translate("mendora-report --help", "The room of the equipment."), name},
         &trace::VisitDetails::room},
        {{QStringLiteral("work-order"),
          QCoreApplication::translate("mendora-report --help", "The work order number."),
          QCoreApplication::translate("mendora-report --help", "number")},
         &trace::VisitDetails::workOrder},
    };
    for (const Detail& d : details)
        parser.addOption(d.option);
    // Taken out of the arguments above; listed here for --help.
    parser.addOption(QCommandLineOption(
        QStringLiteral("language"),
        QCoreApplication::translate("mendora-report --help",
                                    "The language of the texts: de, es, fr, it, pt_BR, or en "
                                    "for English (default: the desktop's)."),
        QStringLiteral("code")));
    // parse() only reports a failure, where process() would print and exit by itself; this way the
    // wording and the status stay with complain(). The first element of the list is taken as the
    // program's name, not as an argument.
    if (!parser.parse(QStringList{program} + languageArgument.rest))
        return complain(parser.errorText(), 2);
    // Help and version are answered before the trace is asked for, so both work without one. An
    // unknown option is still refused first, even next to --help.
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << "mendora-report " << MENDORA_VERSION << '\n';
        return 0;
    }
    const QStringList args = parser.positionalArguments();
    if (args.size() != 1)
        return complain(QStringLiteral("name one trace file (try --help)"), 2);

    const QString path = args.constFirst();
    trace::ServiceReport report;
    QString error;
    bool ended = false;
    trace::VisitDetails visit;
    // The header's visit details are also kept in a local copy, because the options are laid over
    // them once reading is done. On failure main leaves before write(), so a trace that cannot be
    // read through gives no report.
    if (!trace::readTraceFile(
            path,
            [&](const trace::Header& h) {
                report.setHeader(h);
                visit = h.visit;
            },
            [&](const trace::Event& e) { report.add(e); }, &ended, &error))
        // As the replay refuses it.
        return complain(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), error), 2);
    // What counts is whether the option was given, not whether it has a value: --room "" blanks
    // the room the trace names. simplified() trims the ends and closes up inner blanks, so "  Room
    // 4 " becomes "Room 4".
    for (const Detail& d : details)
        if (parser.isSet(d.option))
            visit.*d.field = parser.value(d.option).simplified();
    report.setVisitDetails(visit);
    // Only the file's name goes into the report, not its folder. The hash reads the file a second
    // time and is empty if that fails.
    report.setTraceFile({QFileInfo(path).fileName(), trace::ServiceReport::sha256Of(path)});

    const QString folder = parser.value(out);
    const QString stem = stemOf(path);
    if (!report.write(folder, stem, &error))
        return complain(error, 1);
    // The paths go to standard output, one a line, HTML first, while complaints go to standard
    // error, so a script can pick them up.
    const QDir dir(folder);
    QTextStream(stdout) << QDir::toNativeSeparators(dir.filePath(stem + QStringLiteral(".html")))
                        << '\n'
                        << QDir::toNativeSeparators(dir.filePath(stem + QStringLiteral(".pdf")))
                        << '\n';
    return 0;
}
