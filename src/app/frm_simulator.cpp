/*
 * A control window for the generator simulator: buttons act on the generator, and the window shows
 * its state, its traffic and the protocol violations it records. Each action passes the request
 * on, puts the outcome in the message line through say(), and calls refresh(), which derives
 * labels and enabled buttons afresh from the generator. The generator's signals lead to refresh()
 * as well, so changes made by the console or by time show up too. Little state is kept here:
 * poweringUp_ for the start-up message, lastShownPhase_ for thinning the traffic, and the optional
 * report action.
 */
#include "app/frm_simulator.h"

#include "sim/generator_simulator.h"
#include "sim/sim_command_line.h"
#include "sim/sim_errors.h"
#include "ui/accessibility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Phase numbers start at 1, so phaseName() and the phase box subtract FirstPhase to get an index.
// LastPhase must equal the number of names in phaseName(), or the last names are unreachable or
// the array is read past its end.
constexpr int FirstPhase = 1;
constexpr int LastPhase = 13;
constexpr int DefaultErrorCode = 20;
constexpr int DefaultFluoroSeconds = 5;
constexpr int MaxFluoroSeconds = 600;
// Fingers, not mouse pointers, press these buttons on a touch console.
constexpr int TouchHeight = 36;

// The object name repeats the member's name, so that a widget can be looked up with findChild().
QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(TouchHeight);
    return b;
}

// Returns the widget with its own type, so creating, naming and assigning it fit in one
// expression.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Matches only the bare two-letter request. A longer text such as "ST2" is no poll here; onSent()
// judges the answers by their prefix instead.
bool isPoll(const QByteArray& text) {
    return text == "ST" || text == "HU";
}

} // namespace

// Phase 1 is names[0] and phase 13 is names[12]; phase 10, for instance, gives names[9], "Tube Too
// Hot". Any other number gives an empty string, which callers insert as it is. QT_TR_NOOP only
// marks the names for translation; tr() looks them up on each call, in the language then
// installed.
QString frmSimulator::phaseName(int phase) {
    static const char* const names[] = {
        QT_TR_NOOP("Initialization"), QT_TR_NOOP("Normal Operation"), QT_TR_NOOP("Preparation"),
        QT_TR_NOOP("RAD Exposure"),   QT_TR_NOOP("FL Exposure"),      QT_TR_NOOP("Calibration"),
        QT_TR_NOOP("ERROR"),          QT_TR_NOOP("Configuration"),    QT_TR_NOOP("Autocalibration"),
        QT_TR_NOOP("Tube Too Hot"),   QT_TR_NOOP("Confirm/Dismiss"),  QT_TR_NOOP("Autocal error"),
        QT_TR_NOOP("Autocal OK")};
    if (phase < FirstPhase || phase > LastPhase)
        return QString();
    return tr(names[phase - FirstPhase]);
}

// The generator is held by reference and not owned, so it must outlive this window.
frmSimulator::frmSimulator(sim::GeneratorSimulator& generator, QWidget* parent)
    : QWidget(parent), generator_(generator) {
    setObjectName(QStringLiteral("frmSimulator"));
    errorTexts_.Setup(sim::errorDescriptionFile());
    // Makes this a window of its own even when it has a parent; otherwise it would be drawn inside
    // the parent.
    setWindowFlag(Qt::Window);
    setWindowTitle(tr(Caption));

    auto* layout = new QVBoxLayout(this);

    auto* power = new QGroupBox(tr("Generator"), this);
    auto* powerGrid = new QGridLayout(power);
    lblSimState = named(new QLabel(power), "lblSimState");
    lblSimHeat = named(new QLabel(power), "lblSimHeat");
    ui::setReadout(lblSimState, tr("Generator state"));
    ui::setReadout(lblSimHeat, tr("Tube heat"));
    cmdSimPowerUp = button("cmdSimPowerUp", tr("Power Up"), power);
    cmdSimPowerDown = button("cmdSimPowerDown", tr("Power Down"), power);
    powerGrid->addWidget(lblSimState, 0, 0, 1, 2);
    powerGrid->addWidget(lblSimHeat, 1, 0, 1, 2);
    powerGrid->addWidget(cmdSimPowerUp, 2, 0);
    powerGrid->addWidget(cmdSimPowerDown, 2, 1);
    layout->addWidget(power);

    auto* exposures = new QGroupBox(tr("Exposures"), this);
    auto* exposureGrid = new QGridLayout(exposures);
    cmdSimExposure = button("cmdSimExposure", tr("RAD Exposure"), exposures);
    cmdSimFluoroscopy = button("cmdSimFluoroscopy", tr("Fluoroscopy"), exposures);
    spnSimFluoroSeconds = named(new QSpinBox(exposures), "spnSimFluoroSeconds");
    spnSimFluoroSeconds->setRange(1, MaxFluoroSeconds);
    spnSimFluoroSeconds->setValue(DefaultFluoroSeconds);
    spnSimFluoroSeconds->setSuffix(QStringLiteral(" s"));
    spnSimFluoroSeconds->setMinimumHeight(TouchHeight);
    ui::setAccessible(spnSimFluoroSeconds, tr("Fluoroscopy time"));
    exposureGrid->addWidget(cmdSimExposure, 0, 0, 1, 2);
    exposureGrid->addWidget(cmdSimFluoroscopy, 1, 0);
    exposureGrid->addWidget(spnSimFluoroSeconds, 1, 1);
    layout->addWidget(exposures);

    auto* faults = new QGroupBox(tr("Errors and phases"), this);
    auto* faultGrid = new QGridLayout(faults);
    spnSimErrorCode = named(new QSpinBox(faults), "spnSimErrorCode");
    // The upper limit keeps the code within a qint16, to which raiseError() converts it for the
    // description lookup.
    spnSimErrorCode->setRange(1, 9999);
    spnSimErrorCode->setValue(DefaultErrorCode);
    spnSimErrorCode->setPrefix(tr("Code "));
    spnSimErrorCode->setMinimumHeight(TouchHeight);
    ui::setAccessible(spnSimErrorCode, tr("Error code"));
    cmdSimRaiseError = button("cmdSimRaiseError", tr("Raise Error"), faults);
    cmbSimPhase = named(new QComboBox(faults), "cmbSimPhase");
    // The phase number is stored as the item's data, and goToPhase() reads it from there, so the
    // shown text can be translated or the order changed without affecting the phase sent.
    for (int p = FirstPhase; p <= LastPhase; ++p)
        cmbSimPhase->addItem(QStringLiteral("%1 %2").arg(p).arg(phaseName(p)), p);
    // Selects phase 10: its index is 10 - 1 = 9.
    cmbSimPhase->setCurrentIndex(10 - FirstPhase);
    cmbSimPhase->setMinimumHeight(TouchHeight);
    ui::setAccessible(cmbSimPhase, tr("Phase"), tr("The phase that Go to Phase reports"));
    cmdSimGoToPhase = button("cmdSimGoToPhase", tr("Go to Phase"), faults);
    faultGrid->addWidget(spnSimErrorCode, 0, 0);
    faultGrid->addWidget(cmdSimRaiseError, 0, 1);
    faultGrid->addWidget(cmbSimPhase, 1, 0);
    faultGrid->addWidget(cmdSimGoToPhase, 1, 1);
    layout->addWidget(faults);

    auto* line = new QGroupBox(tr("Line"), this);
    auto* lineLayout = new QVBoxLayout(line);
    chkSimSilent =
        named(new QCheckBox(tr("Silent: the generator stops answering"), line), "chkSimSilent");
    lblSimViolations = named(new QLabel(line), "lblSimViolations");
    lblSimViolations->setWordWrap(true);
    ui::setReadout(lblSimViolations, tr("Protocol violations"));
    auto* trafficHeader = new QHBoxLayout;
    chkSimShowPolls = named(new QCheckBox(tr("Show status polls"), line), "chkSimShowPolls");
    auto* trafficCaption = new QLabel(tr("Traffic"), line);
    trafficHeader->addWidget(trafficCaption);
    trafficHeader->addStretch();
    trafficHeader->addWidget(chkSimShowPolls);
    txtSimTraffic = named(new QPlainTextEdit(line), "txtSimTraffic");
    txtSimTraffic->setReadOnly(true);
    // Once the limit is reached, the oldest lines are dropped, so a long session does not fill the
    // memory.
    txtSimTraffic->setMaximumBlockCount(TrafficLines);
    txtSimTraffic->setFont(QFont(QStringLiteral("Monospace")));
    txtSimTraffic->setMinimumHeight(160);
    trafficCaption->setBuddy(txtSimTraffic);
    ui::setAccessible(txtSimTraffic, tr("Traffic"));
    lineLayout->addWidget(chkSimSilent);
    lineLayout->addWidget(lblSimViolations);
    lineLayout->addLayout(trafficHeader);
    lineLayout->addWidget(txtSimTraffic, 1);
    layout->addWidget(line, 1);

    lblSimMessage = named(new QLabel(this), "lblSimMessage");
    lblSimMessage->setWordWrap(true);
    ui::setReadout(lblSimMessage, tr("Message"));
    cmdSimReport = button("cmdSimReport", tr("Report"), this);
    // Stays hidden until setReportAction() supplies something for it to do.
    cmdSimReport->hide();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblSimMessage, 1);
    bottom->addWidget(cmdSimReport);
    layout->addLayout(bottom);
    connect(cmdSimReport, &QPushButton::clicked, this, [this] {
        if (reportAction_)
            say(reportAction_());
    });

    connect(cmdSimPowerUp, &QPushButton::clicked, this, &frmSimulator::powerUp);
    connect(cmdSimPowerDown, &QPushButton::clicked, this, &frmSimulator::powerDown);
    connect(cmdSimExposure, &QPushButton::clicked, this, &frmSimulator::makeExposure);
    connect(cmdSimFluoroscopy, &QPushButton::clicked, this, &frmSimulator::makeFluoroscopy);
    connect(cmdSimRaiseError, &QPushButton::clicked, this, &frmSimulator::raiseError);
    connect(cmdSimGoToPhase, &QPushButton::clicked, this, &frmSimulator::goToPhase);
    connect(chkSimSilent, &QCheckBox::toggled, this, &frmSimulator::setSilent);

    // The lambda drops whatever the signal carries, since refresh() reads the state from the
    // generator itself.
    connect(&generator_, &sim::GeneratorSimulator::phaseChanged, this, [this] { refresh(); });
    connect(&generator_, &sim::GeneratorSimulator::received, this, &frmSimulator::onReceived);
    connect(&generator_, &sim::GeneratorSimulator::sent, this, &frmSimulator::onSent);
    connect(&generator_, &sim::GeneratorSimulator::violationRecorded, this,
            &frmSimulator::onViolation);
    // The first fill, as no signal has arrived yet. It touches nearly all the widgets, so it must
    // come after they are created.
    refresh();
}

// Prefers a gap of 8 pixels to the right of the main window, and gives way to the screen's edges.
// QRect::right() is the last pixel inside, hence the + 1. With the main window's right edge at
// 899, x starts at 899 + 1 + 8 = 908; if this window is 400 wide and the area ends at 1279, then
// 1308 > 1280 and x becomes 1280 - 400 = 880, overlapping the main window.
void frmSimulator::placeBeside(const QWidget& mainWindow) {
    const QScreen* screen =
        mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
    // Gives the window the size its layout asks for before that size is used in the placing below.
    adjustSize();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect main = mainWindow.frameGeometry();
    const QSize own = frameGeometry().size();
    QPoint at(main.right() + 1 + 8, main.top());
    if (at.x() + own.width() > area.right() + 1)
        at.setX(area.right() + 1 - own.width());
    // Applied after the right-hand limit, so a window wider than the screen starts at the left
    // edge and overhangs on the right.
    at.setX(std::max(at.x(), area.left()));
    // The inner max() keeps the upper bound from falling below the lower one, which std::clamp()
    // does not permit. A window taller than the area is thus aligned with its top.
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - own.height())));
    move(at);
}

// An empty function hides the button again; a new one replaces the old.
void frmSimulator::setReportAction(std::function<QString()> action) {
    reportAction_ = std::move(action);
    cmdSimReport->setVisible(static_cast<bool>(reportAction_));
}

// ---- the technician's hand at the generator ----------------------------------------------------

void frmSimulator::powerUp() {
    generator_.powerUp();
    // Remembered so that refresh() can announce the end of the start-up, which comes later and not
    // from a button. powerDown() clears it, so an interrupted start is not announced as finished.
    poweringUp_ = true;
    say(tr("Powering up: silent for a moment, then Initialization."));
    refresh();
}

void frmSimulator::powerDown() {
    generator_.powerDown();
    poweringUp_ = false;
    say(tr("Switched off: nothing answers on the line."));
    refresh();
}

void frmSimulator::raiseError() {
    const int code = spnSimErrorCode->value();
    generator_.raiseError(code);
    // A code without a description is still raised; only the message is shorter.
    const QString description = errorTexts_.Description(static_cast<qint16>(code));
    say(description.isEmpty() ? tr("Error %1 raised.").arg(code)
                              : tr("Error %1 raised: %2.").arg(code).arg(description));
    refresh();
}

void frmSimulator::makeExposure() {
    // The generator decides whether an exposure is possible and returns false if it refuses; the
    // button's enabled state checks only that it is powered and talking.
    if (generator_.makeExposure())
        say(tr("RAD exposure with the current technique."));
    else
        say(tr("No exposure: the generator must be idle in Normal Operation or "
               "Calibration, with exposures enabled by the console."));
    refresh();
}

void frmSimulator::makeFluoroscopy() {
    const int seconds = spnSimFluoroSeconds->value();
    // The generator takes milliseconds: the default 5 s becomes 5000, and the largest choice, 600
    // s, becomes 600000.
    if (generator_.makeFluoroscopy(seconds * 1000))
        say(tr("Fluoroscopy for %1 s.").arg(seconds));
    else
        say(tr("No fluoroscopy: the generator must be idle in Normal Operation, "
               "with exposures enabled by the console."));
    refresh();
}

void frmSimulator::goToPhase() {
    const int phase = cmbSimPhase->currentData().toInt();
    generator_.goToPhase(phase);
    say(tr("Reported phase %1 %2.").arg(phase).arg(phaseName(phase)));
    refresh();
}

// Connected to toggled, so it runs for both ticking and unticking, and also when code changes the
// box.
void frmSimulator::setSilent(bool silent) {
    generator_.setSilent(silent);
    say(silent ? tr("Silent: the console should report a communications error "
                    "after about 30 seconds.")
               : tr("Answering again."));
    refresh();
}

// ---- what the generator sees and says ---------------------------------------------------------

void frmSimulator::onReceived(const QByteArray& text) {
    // Unlike the answers in onSent(), a repeated request carries no new value, so it is hidden
    // whatever came before. An empty frame is no poll and is always shown.
    if (isPoll(text) && !chkSimShowPolls->isChecked())
        return;
    addTraffic(text.isEmpty() ? QStringLiteral(">> (empty frame)")
                              : QStringLiteral(">> ") + sim::printable(text));
}

void frmSimulator::onSent(const QByteArray& text) {
    // Heat and phase answers come every second; only a change of phase is worth a line.
    const bool phaseLine = text.startsWith("ST");
    // The comparison must come before lastShownPhase_ is updated, or each phase answer would look
    // like a repeat. After "ST2", another "ST2" counts as a poll answer and is hidden, while "ST3"
    // is shown. The phase is remembered even while polls are shown, so unticking the box does not
    // bring up an unchanged phase.
    const bool pollAnswer = text.startsWith("HE") || (phaseLine && text.mid(2) == lastShownPhase_);
    if (phaseLine)
        lastShownPhase_ = text.mid(2);
    if (!pollAnswer || chkSimShowPolls->isChecked())
        addTraffic(QStringLiteral("<< ") + sim::printable(text));
    // Heat answers also drive the heat label, since the heat can change without a change of phase.
    if (text.startsWith("HE"))
        refresh();
}

void frmSimulator::onViolation(const sim::ProtocolViolation& violation) {
    // The frame's text is inserted last, so a "%1" within it is not replaced by a later arg().
    addTraffic(QStringLiteral("!! %1 in phase %2: %3")
                   .arg(QString::fromLatin1(violation.reason))
                   .arg(violation.phase)
                   .arg(sim::printable(violation.text)));
    refresh();
}

void frmSimulator::addTraffic(const QString& line) {
    txtSimTraffic->appendPlainText(line);
}

void frmSimulator::say(const QString& text) {
    lblSimMessage->setText(text);
}

// May be called at any time and repeatedly: it sets the widgets from the generator's present state
// and asks nothing of the generator but to be read.
void frmSimulator::refresh() {
    const sim::GeneratorState& s = generator_.state();
    // The flag is cleared as the message is given, so the message appears once per start and later
    // refreshes leave other messages standing.
    if (poweringUp_ && s.power == sim::Power::On) {
        poweringUp_ = false;
        say(tr("Powered up: the generator is in Normal Operation."));
    }
    // Off and Booting both count as not talking: the heat label is then blank and the exposure,
    // error and phase buttons are disabled.
    const bool talking = s.power == sim::Power::Initializing || s.power == sim::Power::On;
    QString state;
    switch (s.power) {
    case sim::Power::Off:
        state = tr("Off");
        break;
    case sim::Power::Booting:
        state = tr("Powered, not answering yet");
        break;
    case sim::Power::Initializing:
    case sim::Power::On:
        state = tr("Phase %1 %2").arg(s.phase).arg(phaseName(s.phase));
        break;
    }
    if (generator_.isSilent())
        state += tr(" (silent)");
    lblSimState->setText(state);
    lblSimHeat->setText(talking ? tr("Tube heat %1 %").arg(std::lround(generator_.heat()))
                                : QString());

    cmdSimPowerUp->setEnabled(s.power == sim::Power::Off);
    // Power Down is available in each state but Off, so a start-up can be broken off while still
    // booting.
    cmdSimPowerDown->setEnabled(s.power != sim::Power::Off);
    for (QPushButton* b : {cmdSimExposure, cmdSimRaiseError, cmdSimGoToPhase})
        b->setEnabled(talking);
    // Fluoroscopy also depends on the generator's options, so it is set apart from the loop above.
    cmdSimFluoroscopy->setEnabled(talking && generator_.options().fluoroscopy);

    const int count = generator_.violationCount();
    if (count == 0) {
        lblSimViolations->setText(tr("No protocol violation by the console."));
    } else {
        // constLast() needs a list that is not empty, hence the separate branch for a count of
        // zero.
        const sim::ProtocolViolation& last = generator_.violations().constLast();
        lblSimViolations->setText(tr("Protocol violations by the console: %1; last: "
                                     "%2 in phase %3 (%4)")
                                      .arg(count)
                                      .arg(sim::printable(last.text))
                                      .arg(last.phase)
                                      .arg(QString::fromLatin1(last.reason)));
    }
}
