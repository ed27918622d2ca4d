/*
 * Builds a main window whose time, serial line and message boxes are fakes, so a test drives it by
 * moving the clock and feeding the line. Construction clears the stored section, lays out the
 * program directory and only then creates the window, which receives pointers to the other members
 * and must go before them.
 */
#pragma once

#include "app/frm_main.h"
#include "console/mendora_console.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"
#include "support/temp_home.h"

#include <QStringList>

#include <functional>
#include <memory>

// The main window on a virtual clock and a fake line, in a program directory of its own.
struct MainWindowFixture {
    TempHome home;
    VirtualClock clock;
    FakeSerialPort serial{&clock};
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes messages;
    std::unique_ptr<frmMain> window;

    explicit MainWindowFixture(const QString& commandLine, const QByteArray& iniFile = {})
        : MainWindowFixture(commandLine, [&iniFile](const TempHome& home) {
              // Empty content writes no file at all, so the default stands for a missing settings
              // file, not an empty one.
              if (!iniFile.isEmpty())
                  home.write(QStringLiteral("Mendora.ini"), iniFile);
          }) {}
    // prepare lays out the program directory before the window (and its console) is built.
    MainWindowFixture(const QString& commandLine,
                      const std::function<void(const TempHome&)>& prepare) {
        store.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
        prepare(home);
        window = std::make_unique<frmMain>(
            Platform{&clock, &serial, &ini, &store, &messages, home.path(), commandLine});
    }
    ~MainWindowFixture() {
        // Reset here and not left to member destruction, which runs after this body: whatever the
        // window might store while going down is then deleted too.
        window.reset();
        store.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
    }
    ctrMendoraConsole& console() { return *window->Mendora(); }
    QStringList texts() const {
        QStringList out;
        for (const auto& m : messages.messages)
            out << m.text;
        return out;
    }
};
