#include "app/first_expose.h"
#include "app/frm_main.h"
#include "app/info_options.h"
#include "app/replayed_generator.h"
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
#include "trace/trace_reader.h"

#include <QApplication>
#include <QFileInfo>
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

    // Answered before anything else, without a display: a QApplication would need one.
    if (info::asked(arguments)) {
        printToStartingTerminal();
        QCoreApplication core(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        language::install(languageArgument, configuredLanguage(), QStringLiteral("mendora"), err);
        return info::answer(arguments, out, err);
    }

    QApplication app(argc, argv);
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
                                                       recorded->events);
    else if (simulate)
        generator = std::make_unique<SimulatedGenerator>(&clock);
    const ProgramDirectory directory = locateProgramDirectory();
    VisitRecord visit(&clock, directory.path,
                      QStringLiteral("Mendora %1").arg(QLatin1String(ctrMendoraConsole::Version)));
    IniFile ini;
    SettingsStore settings;
    QtMessageBoxes messages;
    SerialPort* port = replayed    ? replayed->consoleEnd()
                       : generator ? generator->consoleEnd()
                                   : &serial;
    const Platform platform{&clock,    port,           &ini, &settings,
                            &messages, directory.path, line, visit.sink()};

    frmMain window(platform);
    messages.setParent(&window);
    // A message box still open must not keep the program alive after Goodbye.
    QObject::connect(&window, &frmMain::unloaded, &app, &QCoreApplication::quit,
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
    return QApplication::exec();
}
