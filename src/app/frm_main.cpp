/*
 * Builds the main window around the console, feeds it the start-up settings and controls when the
 * window may close. The constructor creates, captions and connects the console; load() then
 * applies settings, opens the port and shows the window, so it has to follow the constructor and
 * any call of setErrorDescriptionFile(). Sizes are kept in layout units and become pixels in
 * setClientSizeUnits(). The console steers the window back through two signals: CannotOpenPort
 * leads to a message box, Goodbye unlocks closing.
 */
#include "app/frm_main.h"

#include "app/console_captions.h"
#include "console/mendora_console.h"
#include "link/brontix_serial.h"
#include "platform/device_access.h"
#include "platform/environment.h"
#include "platform/ini_file.h"
#include "platform/message_boxes.h"
#include "platform/window_flags.h"
#include "ui/controls.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

namespace {

const QString Title = QStringLiteral("Mendora");

} // namespace

// The console is a child of this window, so Qt deletes it with the window and the destructor has
// nothing to do.
frmMain::frmMain(const Platform& platform, QWidget* parent)
    : QWidget(parent), platform_(platform), Mendora_(new ctrMendoraConsole(platform, this)) {
    setObjectName(QStringLiteral("frmMain"));
    // A fixed single border without minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr(DesignCaption));
    Mendora_->setObjectName(QStringLiteral("Mendora"));
    // The host gives the console its texts in the language of the run.
    captions::translateConsole(*Mendora_);
    setClientSizeUnits(ConsoleWidth, ConsoleHeight);
    // Centring uses rect(), so it must come after the size has been set.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(Mendora_, &ctrMendoraConsole::Goodbye, this, &frmMain::onGoodbye);
    connect(Mendora_, &ctrMendoraConsole::CannotOpenPort, this, &frmMain::onCannotOpenPort);
}

frmMain::~frmMain() = default;

// The lower bound of one pixel covers heights that placeWindow() has reduced to zero or below: 200
// units less the caption allowance of 250 would be -50.
void frmMain::setClientSizeUnits(double width, double height) {
    const QSize px(std::max(1, ui::unitsToPixelsX(width, this)),
                   std::max(1, ui::unitsToPixelsY(height, this)));
    setFixedSize(px);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // There is no layout in this window; this call alone keeps the console as large as its client
    // area.
    Mendora_->setGeometry(rect());
}

void frmMain::load() {
    ctrMendoraConsole& console = *Mendora_;
    positionerToCalibrate_ = 0;
    console.setPositionerToCalibrate(0);
    console.setStopBits(1);
    console.setDataBits(8);

    const IniFile fallback;
    const IniFile& ini = platform_.ini ? *platform_.ini : fallback;
    const QString file = platform_.file(QStringLiteral("Mendora.ini"));
    settings_ = StartupSettings::read(platform_.commandLine, [&](const QString& key) {
        return ini.read(file, QStringLiteral("CONFIG"), key, QString());
    });
    // These calls are made in the order of the list, before the port is opened.
    for (const StartupSettings::ConsoleCall& call : settings_.calls) {
        switch (call.kind) {
        case StartupSettings::ConsoleCall::Kind::ResetCounterEnable:
            console.setResetCounterEnable(call.value);
            break;
        case StartupSettings::ConsoleCall::Kind::EnableVexa:
            console.EnableVexa(call.value);
            break;
        case StartupSettings::ConsoleCall::Kind::EnableVedurEzid:
            console.EnableVedurEzid(call.value);
            break;
        }
    }
    positionerToCalibrate_ = settings_.positionerToCalibrate;
    console.setPositionerToCalibrate(positionerToCalibrate_);
    MessageBoxes* boxes = platform_.messages;
    if (boxes && !settings_.ignored.isEmpty())
        boxes->show(settings_.settingsFileRead
                        ? tr("Some settings of Mendora.ini were ignored.")
                        : tr("Some switches of the command line were ignored."),
                    Title, MessageBoxes::Icon::Warning, settings_.ignored.join(QLatin1Char('\n')));

    // A port outside 1 to 6, such as 7, is not passed on: the user gets a warning if message boxes
    // exist, and loading continues with the port the console already has.
    if (settings_.port >= 1 && settings_.port <= 6) {
        console.setPort(static_cast<qint16>(settings_.port));
    } else if (boxes) {
        boxes->show(tr("Cannot open port COM%1").arg(settings_.port), Title,
                    MessageBoxes::Icon::Warning);
    }
    // Both accepted rates fit a qint16, whose largest value is 32767; higher standard rates such
    // as 38400 would not.
    if (settings_.baudRate == 9600 || settings_.baudRate == 19200) {
        console.setBaudrate(static_cast<qint16>(settings_.baudRate));
    } else if (boxes) {
        boxes->show(tr("Not a valid baudrate: %1").arg(settings_.baudRate), Title,
                    MessageBoxes::Icon::Warning);
    }

    // Port, baud rate, data bits and stop bits are set by now. No result is checked here: a
    // failure arrives through the CannotOpenPort signal connected in the constructor.
    console.PortOpen(true);
    console.IniErrorDescription(errorDescriptionFile());

    // The line actually in use: a rejected port or baud rate leaves the console's own.
    setWindowTitle(QStringLiteral("%1 (COM%2, %3, %4, %5)")
                       .arg(tr(DesignCaption))
                       .arg(console.port())
                       .arg(console.baudrate())
                       .arg(console.DataBits())
                       .arg(console.StopBits()));
    placeWindow();
    console.setProjectName(QStringLiteral("Mendora"));
    // placeWindow() has already shown the window if the settings gave a size; otherwise it is
    // shown here.
    if (!isVisible())
        show();
}

QString frmMain::errorDescriptionFile() const {
    return errorDescriptionFile_.isEmpty() ? platform_.file(QStringLiteral("error_info.txt"))
                                           : errorDescriptionFile_;
}

void frmMain::placeWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    move(area.topLeft());
    // Without a size from the settings, the window keeps the one from the constructor and only
    // moves to the corner.
    if (!settings_.sizeFromSettings)
        return;

    hide();
    double width = 0;
    double height = 0;
    if (settings_.fitToScreen) {
        width = ui::pixelsToUnitsX(area.width(), this) - ScreenMargin;
        height = ui::pixelsToUnitsY(area.height(), this) - ScreenMargin;
    } else {
        Mendora_->setIconSize(settings_.iconSize);
        width = settings_.windowWidth;
        height = settings_.windowHeight;
        MakeTopMost();
    }
    // The console fills the window below its caption.
    setClientSizeUnits(width, height - CaptionAllowance);
    move(area.topLeft());
    show();
}

void frmMain::MakeTopMost() {
    setStayOnTop(this, true);
}

void frmMain::MakeNormal() {
    setStayOnTop(this, false);
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (!closeAllowed_) {
        event->ignore();
        return;
    }
    event->accept();
}

void frmMain::onGoodbye() {
    // The flag must be set first, because close() delivers closeEvent() before it returns, and
    // that would refuse.
    closeAllowed_ = true;
    close();
    emit unloaded();
}

void frmMain::onCannotOpenPort() {
    if (!platform_.messages)
        return;
    const BrontixSerialV3_07_MDC1* link = Mendora_->BrontixSerial();
    const QString device = link->portDevice();
    const QString reason = link->lastPortError();
    // Both values go into one arg() call, which replaces them in a single pass, so a "%2" inside
    // the device name is not mistaken for a place mark.
    QString detail = tr("Device: %1\nReason: %2")
                         .arg(device.isEmpty() ? tr("(none)") : device,
                              reason.isEmpty() ? tr("unknown") : reason);
    const QString hint = portOpenHint(device, reason);
    if (!hint.isEmpty())
        detail += QLatin1Char('\n') + hint;
    platform_.messages->show(tr("Cannot Open Port: %1").arg(Mendora_->port()), Title,
                             MessageBoxes::Icon::Critical, detail);
}
