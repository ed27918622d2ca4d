#include "console/mendora_console.h"

#include "console/flow/model_link.h"
#include "console/visit_trace.h"
#include "link/brontix_serial.h"
#include "ui/controls.h"

#include <QResizeEvent>
#include <QShowEvent>

using C = console::Control;

ctrMendoraConsole::ctrMendoraConsole(const Platform& platform, QWidget* parent)
    : QFrame(parent), platform_(platform) {
    setObjectName(QStringLiteral("ctrMendoraConsole"));
    ui::setContainer(this);
    setFrameShape(QFrame::Box);

    // The designed form with the link control among its controls, the sequences behind it,
    // then the start-up steps in the order the console has always run them.
    form_ = std::make_unique<console::ConsoleForm>(*this, platform_);
    BrontixSerial_ = &form_->link();
    link_ = std::make_unique<console::ModelLink>(BrontixSerial_->model());
    flow_ = std::make_unique<console::ConsoleFlow>(*platform_.clock, platform_.traceSink(), *link_,
                                                   *form_);
    form_->setInput(flow_.get());
    connect(flow_.get(), &console::ConsoleFlow::Goodbye, this, &ctrMendoraConsole::Goodbye);
    connect(flow_.get(), &console::ConsoleFlow::Busy, this, &ctrMendoraConsole::Busy);
    connect(flow_.get(), &console::ConsoleFlow::CannotOpenPort, this,
            &ctrMendoraConsole::CannotOpenPort);
    flow_->listenTo(*BrontixSerial_->events());
    setConsoleBackColor(ui::LightGrey);

    form_->setIconSize(-1);
    ConsoleState& state = flow_->state();
    state.fromGUI = true;
    setCaptionDefaults();
    state.BrontixSerialVersion = BrontixSerial_->SoftVersion();
    form_->recordLayout();
    state.PowerUpSeen = false;
    form_->setShown(C::fraBrontixSerial, false);
    flow_->counters().setUpExposureCounterScreen();
    form_->setEnabled(C::fraPrepExp, false);
    state.TouchPanelVersion = QString::fromLatin1(Version);
    BrontixSerial_->AddParentMessage(this, QStringLiteral("PostdisplayKVP"), QStringLiteral("PDK"));
    BrontixSerial_->AddParentMessage(this, QStringLiteral("fmessVexa"), QStringLiteral("URS"));

    if (platform_.trace)
        visitTrace_ = new console::VisitTrace(this, *platform_.trace);
}

ctrMendoraConsole::~ctrMendoraConsole() {
    // Screens that go with the console are no news for the trace.
    delete visitTrace_;
    visitTrace_ = nullptr;
    // Nothing the link control or the form still says may reach sequences that are half gone.
    disconnect(BrontixSerial_->events(), nullptr, flow_.get(), nullptr);
    form_->setInput(nullptr);
    form_->removePanels();
    BrontixSerial_->setPortOpen(false);
}

qint16 ctrMendoraConsole::baudrate() const {
    return BrontixSerial_->baudrate();
}

void ctrMendoraConsole::setBaudrate(qint16 baud) {
    BrontixSerial_->setBaudrate(baud);
}

void ctrMendoraConsole::setParity(qint32 parity) {
    static const char* const letters[] = {"n", "o", "e"};
    if (parity >= 0 && parity <= 2)
        flow_->state().parityLetter = QString::fromLatin1(letters[parity]);
    BrontixSerial_->setParity(parity);
}

qint16 ctrMendoraConsole::StopBits() const {
    return BrontixSerial_->StopBits();
}

void ctrMendoraConsole::setStopBits(qint16 bits) {
    BrontixSerial_->setStopBits(bits);
}

qint16 ctrMendoraConsole::DataBits() const {
    return BrontixSerial_->DataBits();
}

void ctrMendoraConsole::setDataBits(qint16 bits) {
    BrontixSerial_->setDataBits(bits);
}

qint16 ctrMendoraConsole::port() const {
    return BrontixSerial_->port();
}

void ctrMendoraConsole::setPort(qint16 n) {
    BrontixSerial_->setPort(n);
}

void ctrMendoraConsole::setRegistryKey(const QString& key) {
    flow_->state().RegistryKey = key;
    BrontixSerial_->setRegistryKey(key);
    BrontixSerial_->ReadConfiguration();
    BrontixSerial_->SaveConfiguration();
}

void ctrMendoraConsole::ReadConfiguration() {
    BrontixSerial_->ReadConfiguration();
}

void ctrMendoraConsole::SaveConfiguration() {
    // Nothing calls this to store; it re-reads, as it always has, so that no caller can overwrite
    // the link's stored settings by accident.
    BrontixSerial_->ReadConfiguration();
}

void ctrMendoraConsole::IniErrorDescription(const QString& fileName) {
    BrontixSerial_->setErrorInfoFile(fileName);
}

void ctrMendoraConsole::PostdisplayKVP(const QString&) {}

void ctrMendoraConsole::fmessVexa(const QString& value) {
    flow_->positioners().fmessVexa(value);
}

// ---- show and size -----------------------------------------------------------------------------

void ctrMendoraConsole::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // The colours go back to their defaults without repainting anything.
    form_->resetColorsUnpainted();
    resetErrorRepainted();
    flow_->startup().firstShow();
}

void ctrMendoraConsole::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (form_->resized())
        setFromGUI(flow_->state().fromGUI);
}

void ctrMendoraConsole::setFromGUI(bool on) {
    ConsoleState& state = flow_->state();
    state.fromGUI = on;
    if (on) {
        form_->setBorder(false);
        state.GeneratorVisible = true;
        return;
    }
    // Hosted outside the program's own window: a border, and the autotracking button only for a
    // command line that asks for it.
    form_->setBorder(true);
    bool vexaAsked = false;
    for (const QString& piece : platform_.commandLine.split(QLatin1Char('-'))) {
        QString p = piece;
        while (!p.isEmpty() && p.back().isSpace())
            p.chop(1);
        if (p == QLatin1String("VEXA")) {
            vexaAsked = true;
            break;
        }
    }
    flow_->positioners().showVexaButtonForHost(vexaAsked);
}

void ctrMendoraConsole::setButtonOnColor(ui::ColorValue color) {
    form_->setButtonOnColor(color);
    resetErrorRepainted();
}

void ctrMendoraConsole::setButtonOffColor(ui::ColorValue color) {
    form_->setButtonOffColor(color);
    resetErrorRepainted();
}

void ctrMendoraConsole::resetErrorRepainted() {
    // The blinking goes on from the colour RESET ERROR shows now.
    flow_->errors().resetErrorRepainted(form_->isPainted(C::cmbResetError, console::Paint::On));
}
