#pragma once

#include "platform/clock.h"
#include "platform/testing/virtual_clock.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>

#include <memory>

// A container shaped like the console as far as the panels care: buttons and a label of its
// own (one disabled beforehand), a frame with controls inside (one disabled beforehand), the
// link control with a button of its own, and a running timer on the virtual clock.
struct FakeConsole {
    VirtualClock clock;
    QWidget root;
    QPushButton* cmbConfiguration;
    QPushButton* cmbClose;
    QLabel* lblHelp;
    QGroupBox* fraExposureCounters;
    QPushButton* cmbResetTube1;
    QLabel* lblTube1;
    QWidget* BrontixSerial;
    QPushButton* linkButton;
    std::unique_ptr<Timer> tmrError;
    int ticks = 0;

    FakeConsole() {
        ui::setContainer(&root);
        ui::setPlace(&root, 0, 0, 30000, 20000);
        cmbConfiguration = button(&root, "cmbConfiguration");
        cmbClose = button(&root, "cmbClose");
        cmbClose->setEnabled(false);
        lblHelp = new QLabel(&root);
        ui::setKind(lblHelp, ui::Kind::Label);
        fraExposureCounters = new QGroupBox(&root);
        ui::setKind(fraExposureCounters, ui::Kind::Frame);
        cmbResetTube1 = button(fraExposureCounters, "cmbResetTube1");
        lblTube1 = new QLabel(fraExposureCounters);
        ui::setKind(lblTube1, ui::Kind::Label);
        lblTube1->setEnabled(false);
        BrontixSerial = new QWidget(&root);
        ui::setKind(BrontixSerial, ui::Kind::Link);
        ui::setContainer(BrontixSerial);
        linkButton = button(BrontixSerial, "cmbKVPUp");
        tmrError = clock.createTimer(QStringLiteral("tmrError"));
        tmrError->setInterval(500);
        tmrError->onTick([this] { ++ticks; });
        tmrError->start();
        root.show();
    }

    // The controls the lock works on, in the console's control order.
    QList<QWidget*> lockable() const {
        return {cmbConfiguration, cmbClose, lblHelp, cmbResetTube1, lblTube1};
    }
    QList<bool> enabledStates() const {
        QList<bool> states;
        for (QWidget* w : lockable())
            states.append(ui::enabledFlag(w));
        return states;
    }
    static QList<bool> allDisabled() { return QList<bool>(5, false); }

private:
    static QPushButton* button(QWidget* parent, const char* name) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        ui::setKind(b, ui::Kind::Button);
        return b;
    }
};
