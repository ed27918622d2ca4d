#include "app/display_check.h"
#include "app/first_expose.h"
#include "app/frm_main.h"
#include "app/info_options.h"
#include "app/replayed_generator.h"
#include "app/session_signals.h"
#include "app/simulated_generator.h"
#include "app/startup_settings.h"
#include "app/visit_record.h"
#include "console/mendora_console.h"
#include "console/pictures.h"
#include "platform/environment.h"
#include "platform/ini_file.h"
#include "platform/language.h"
#include "platform/qt_clock.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_serial_port.h"
#include "platform/settings_store.h"
#include "platform/terminal.h"
#include "sim/sim_errors.h"
#include "trace/trace_reader.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTextStream>

#include <memory>
#include <optional>

#include <cstdio>

int main(int argc, char** argv) {
    // Named before anything looks for the per-user data folder, which carries this name.
    QCoreApplication::setApplicationName(QStringLiteral("Mendora"));

    // "--language CODE" is the program's, not the console's: the console's command line is
    // what is left.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given.append(QString::fromLocal8Bit(argv[i]));
    const language::LanguageArgument languageArgument = language::LanguageArgument::take(given);
    const QStringList& arguments = languageArgument.rest;
    // The language of Mendora.ini counts whatever the command line holds, like its ports.
    const auto configuredLanguage = [] {
        return IniFile().read(programFile(QStringLiteral("Mendora.ini")), QStringLiteral("CONFIG"),
                              QStringLiteral("LANGUAGE"), QString());
    };

    // A misspelt option is refused before anything starts, with or without a display.
    if (const QString unknown = info::unknownOption(arguments); !unknown.isEmpty()) {
        printToStartingTerminal();
        QCoreApplication core(argc, argv);
        QTextStream err(stderr);
        language::install(languageArgument, configuredLanguage(), QStringLiteral("mendora"), err);
        err << "mendora: "
            << QCoreApplication::translate("main", "unknown option %1").arg(unknown) << '\n'
            << info::usageText();
        return 2;
    }

    // Answered before anything else, without a display: a QApplication would need one.
    if (info::asked(arguments)) {
        printToStartingTerminal();
        QCoreApplication core(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        language::install(languageArgument, configuredLanguage(), QStringLiteral("mendora"), err);
        return info::answer(arguments, out, err);
    }

    // The console needs a window. Where there is no display Qt would abort (and dump core);
    // the technician hears what to do instead.
    if (!display::available(arguments)) {
        QCoreApplication core(argc, argv);
        QTextStream err(stderr);
        language::install(languageArgument, configuredLanguage(), QStringLiteral("mendora"), err);
        err << display::noDisplayText();
        return 1;
    }
    display::catchPlatformFailure();
    QApplication app(argc, argv);
    display::started();
    {
        QTextStream err(stderr);
        language::install(languageArgument, configuredLanguage(), QStringLiteral("mendora"), err);
    }
    // The desktop matches the window to its launcher by this name; the window shows the
    // launcher's picture.
    QGuiApplication::setDesktopFileName(QStringLiteral(MENDORA_APP_ID));
    // Fusion draws the background colours the console relies on on every platform.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    const ReplayArgument replay =
        ReplayArgument::take(QStringList{QCoreApplication::applicationFilePath()} + arguments);
    const QString line = replay.given ? replay.rest : arguments.join(QLatin1Char(' '));
    // "-Simulate" is a switch after a "-", so the settings file has no say in it.
    const bool simulate = StartupSettings::read(line, {}).simulate;
    std::optional<trace::Trace> recorded;
    if (replay.given) {
        QString error = QStringLiteral("-replay wants the trace file after it");
        if (!replay.trace.isEmpty())
            recorded = trace::readTraceFile(replay.trace, &error);
        if (!recorded) {
            printToStartingTerminal();
            QTextStream(stderr) << "mendora: " << replay.trace
                                << (replay.trace.isEmpty() ? "" : ": ") << error << '\n';
            return 2;
        }
    }

    QtClock clock;
    QtSerialPort serial;
    std::unique_ptr<ReplayedGenerator> replayed;
    std::unique_ptr<SimulatedGenerator> generator;
    if (recorded)
        replayed = std::make_unique<ReplayedGenerator>(&clock, QFileInfo(replay.trace).fileName(),
                                                       recorded->events, recorded->ended);
    else if (simulate)
        generator = std::make_unique<SimulatedGenerator>(&clock);
    const ProgramDirectory directory = locateProgramDirectory();
    IniFile ini;
    // The simulator's errors have descriptions of their own; a generator's come from its file.
    const QString errorFile = generator
                                  ? sim::errorDescriptionFile()
                                  : QDir(directory.path).filePath(QStringLiteral("error_info.txt"));
    trace::Header about;
    about.program = QStringLiteral("Mendora %1").arg(QLatin1String(ctrMendoraConsole::Version));
    about.simulated = generator || replayed;
    about.errorFile = generator ? QStringLiteral("the simulator's own error descriptions")
                                : QDir::toNativeSeparators(errorFile);
    about.errorFileLoaded = VisitRecord::readable(errorFile);
    about.visit = VisitRecord::visitDetails(
        ini, QDir(directory.path).filePath(QStringLiteral("Mendora.ini")));
    VisitRecord visit(&clock, directory.path, about);
    SettingsStore settings;
    QtMessageBoxes messages;
    SerialPort* port = replayed    ? replayed->consoleEnd()
                       : generator ? generator->consoleEnd()
                                   : &serial;
    const Platform platform{&clock,    port,           &ini, &settings,
                            &messages, directory.path, line, visit.sink()};

    frmMain window(platform);
    window.setErrorDescriptionFile(errorFile);
    messages.setParent(&window);
    // A message box still open must not keep the program alive after Goodbye. A visit that
    // did not leave exposures enabled says so before the program ends; at the end of the
    // session (a signal) nobody may be there to answer, and standard error has it.
    bool sessionEnding = false;
    // The program ends here and only here: the window gone, a box about the visit may still
    // have to be read.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(
        &window, &frmMain::unloaded, &app,
        [&visit, &sessionEnding] {
            const QString warning = visit.closingWarning();
            if (!warning.isEmpty())
                std::fprintf(stderr, "mendora: %s\n", qPrintable(warning));
            if (warning.isEmpty() || sessionEnding) {
                QCoreApplication::quit();
                return;
            }
            auto* box = new QMessageBox(
                QMessageBox::Warning, QStringLiteral("Mendora"),
                QCoreApplication::translate("main", "Check the generator before it is used."));
            box->setInformativeText(warning);
            box->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(box, &QMessageBox::finished, &QCoreApplication::quit);
            box->open();
        },
        Qt::QueuedConnection);
    visit.attach(window, generator ? &generator->window() : nullptr);
    window.load();
    // An X desktop takes the icon from the window at every size offered, drawn when the window
    // is made: given once the window is up, it no longer holds the first picture back.
    afterFirstExpose(&window, [] { QApplication::setWindowIcon(console::logoIcon()); });
    if (!directory.usable()) {
        // The console runs on its defaults: files it would read are not there, and those it
        // would write (the traffic log) are not kept.
        const QString detail =
            directory.problem +
            QCoreApplication::translate(
                "main", "\n\nMendora starts with its default settings and keeps no files. "
                        "Remove what is in the way, or name a folder with MENDORA_HOME, "
                        "and start Mendora again.");
        std::fprintf(stderr, "mendora: %s\n", qPrintable(directory.problem));
        messages.show(
            QCoreApplication::translate("main", "The folder for Mendora's files cannot be used."),
            QStringLiteral("Mendora"), MessageBoxes::Icon::Warning, detail);
    }
    if (generator)
        generator->showBeside(window);
    if (replayed)
        replayed->showBeside(window);

    // The session ending (logout, shutdown, Ctrl-C) closes the console as Close would, from
    // wherever it is, so that the generator is not left in a service mode or with exposures
    // disabled, and the visit gets its report.
    SessionSignals session;
    QObject::connect(
        &session, &SessionSignals::received, &window, [&window, &sessionEnding](int signalNumber) {
            if (window.closeAllowed())
                return;
            sessionEnding = true;
            std::fprintf(stderr,
                         "mendora: %s: leaving any service mode, enabling exposures and closing "
                         "the port, as Close does (a second signal ends at once)\n",
                         qPrintable(SessionSignals::name(signalNumber)));
            window.Mendora()->ShutDown();
        });
    return QApplication::exec();
}
