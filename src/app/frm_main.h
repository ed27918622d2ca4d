#pragma once

#include "app/startup_settings.h"
#include "platform/platform.h"

#include <QWidget>

class ctrMendoraConsole;

// The program's one window: it holds the service console "Mendora", hands it the start-up
// settings, places itself, and goes only when the console says Goodbye.
class frmMain : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* DesignCaption =
        QT_TR_NOOP("Brontix Generator Service  Application");
    // The designed window and the console filling it, in layout units.
    static constexpr double DesignWidth = 9510;
    static constexpr double DesignHeight = 6840;
    static constexpr double ConsoleWidth = 9435;
    static constexpr double ConsoleHeight = 6765;
    // What the window's caption and border take from its height, and the margin left around a
    // window fitted to the screen.
    static constexpr double CaptionAllowance = 250;
    static constexpr double ScreenMargin = 180;

    explicit frmMain(const Platform& platform, QWidget* parent = nullptr);
    ~frmMain() override;

    // Reads the settings, opens the port through the console and shows the window.
    void load();
    // The error description file load() hands the console: error_info.txt in the program
    // directory unless another is named first (the simulator's own for its visits).
    void setErrorDescriptionFile(const QString& path) { errorDescriptionFile_ = path; }
    QString errorDescriptionFile() const;

    ctrMendoraConsole* Mendora() const { return Mendora_; }
    const StartupSettings& settings() const { return settings_; }
    // Which positioner calibration the console offers: 0 none, 1 autotracking, 2 remote.
    qint32 PositionerToCalibrate() const { return positionerToCalibrate_; }
    bool closeAllowed() const { return closeAllowed_; }

    void MakeTopMost();
    void MakeNormal();

signals:
    // The window has gone after Goodbye; the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onGoodbye();
    void onCannotOpenPort();
    void placeWindow();
    void setClientSizeUnits(double width, double height);

    const Platform platform_;
    ctrMendoraConsole* Mendora_;
    StartupSettings settings_;
    qint32 positionerToCalibrate_ = 0;
    bool closeAllowed_ = false;
    QString errorDescriptionFile_;
};
