#include "fuzz_common.h"

#include "app/startup_settings.h"

#include <QHash>
#include <QString>

#include <cstdlib>

// Any text as the program's command line, and, when it holds no "-", as the settings file's
// section CONFIG given line by line as "key=value": the main window's start-up rules must
// hold for every one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QHash<QString, QString> config;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            config.insert(line.left(eq), line.mid(eq + 1));
    }
    const StartupSettings s =
        StartupSettings::read(text, [&](const QString& key) { return config.value(key); });
    if (s.settingsFileRead == text.contains(QLatin1Char('-')))
        std::abort();
    // A port from the command line is one digit.
    if (!s.settingsFileRead && (s.port < 0 || s.port > 9))
        std::abort();
    if (s.positionerToCalibrate < 0 || s.positionerToCalibrate > 2)
        std::abort();
    if (s.sizeFromSettings && !s.fitToScreen && (s.windowWidth <= 0 || s.windowHeight <= 0))
        std::abort();
    return 0;
}
