/*
 * Lets the user step through workstation numbers and reports the chosen one by signal. The number
 * and its read-out change together in one setter, which the constructor, the container and the Up
 * and Down buttons share. OK first gives the container its controls back and then emits the
 * number, so a handler finds the container usable.
 */
#include "dialogs/sel_ws.h"

#include "dialogs/outline.h"
#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QLabel>
#include <QPushButton>

namespace dialogs {

ctrSelWS::ctrSelWS(QWidget* parent) : PopupPanel(parent) {
    ui::setPlace(this, 0, 0, DesignWidth, DesignHeight);

    Shape1 = addOutline(this, QStringLiteral("Shape1"), 3, {120, 120, 8895, 8220});
    lblSelectWS = addLabel(this, QStringLiteral("lblSelectWS"), tr("    Select a Workstation"),
                           14.25, Qt::AlignHCenter | Qt::AlignTop, {960, 2160, 7035, 495});
    Label3 = addLabel(this, QStringLiteral("Label3"), QStringLiteral("WS"), 27.75,
                      Qt::AlignLeft | Qt::AlignTop, {4320, 3225, 1095, 615});
    lblWS = addLabel(this, QStringLiteral("lblWS"), QString(), 14.25, Qt::AlignCenter,
                     {5520, 3300, 1095, 495});
    lblWS->setFrameShape(QFrame::Box);
    ui::setReadout(lblWS, tr("Workstation"));
    cmbWSUp = addButton(this, QStringLiteral("cmbWSUp"), tr("Up"), 14.25, {3120, 2880, 1000, 615});
    cmbWSDown =
        addButton(this, QStringLiteral("cmbWSDown"), tr("Down"), 14.25, {3120, 3600, 1000, 615});
    cmdOK = addButton(this, QStringLiteral("cmdOK"), tr("OK"), 14.25, {3960, 6240, 1000, 615});
    ui::setAccessible(this, tr("Workstation selection"));
    ui::describe(cmbWSUp, tr("Next workstation"));
    ui::describe(cmbWSDown, tr("Previous workstation"));
    connect(cmbWSUp, &QPushButton::clicked, this, &ctrSelWS::cmbWSUp_Click);
    connect(cmbWSDown, &QPushButton::clicked, this, &ctrSelWS::cmbWSDown_Click);
    connect(cmdOK, &QPushButton::clicked, this, &ctrSelWS::cmdOK_Click);

    buttonOnColor_ = ui::PaleYellow;
    buttonOffColor_ = ui::ButtonFace;
    backColor_ = ui::LightGrey;
    // Replaces the caption given at creation, which starts with four spaces; the text shown is the
    // one without them.
    ui::setText(lblSelectWS, tr("Select a Workstation"));
    ui::setText(cmbWSUp, tr("Up"));
    ui::setText(cmbWSDown, tr("Down"));
    ui::setText(cmdOK, tr("OK"));
    recordDesign(DesignWidth, DesignHeight, ButtonPaint::PaintOff);
    // Fills lblWS, which was created empty, together with workstation_.
    setWorkstationSelected(FirstWorkstation);
}

void ctrSelWS::setWorkstationSelected(qint16 workstation) {
    workstation_ = workstation;
    ui::setText(lblWS, QString::number(workstation_));
}

void ctrSelWS::setConsoleBackColor(ui::ColorValue color) {
    paintBackColor(color);
}

void ctrSelWS::setsSelectWS(const QString& text) {
    ui::setText(lblSelectWS, text);
}

void ctrSelWS::setsWSUp(const QString& text) {
    ui::setText(cmbWSUp, text);
}

void ctrSelWS::setsWSDown(const QString& text) {
    ui::setText(cmbWSDown, text);
}

void ctrSelWS::setsOK(const QString& text) {
    ui::setText(cmdOK, text);
}

void ctrSelWS::cmbWSUp_Click() {
    // With >= a number written from outside is covered too: at 8 or 12 Up does nothing, while Down
    // takes 12 to 11.
    if (workstation_ >= LastWorkstation)
        return;
    setWorkstationSelected(static_cast<qint16>(workstation_ + 1));
}

void ctrSelWS::cmbWSDown_Click() {
    // At 1 or below Down stops; from 0 only Up moves, to 1.
    if (workstation_ <= FirstWorkstation)
        return;
    setWorkstationSelected(static_cast<qint16>(workstation_ - 1));
}

void ctrSelWS::cmdOK_Click() {
    RestoreParentControls();
    // The signal passes a reference, so a handler may write to it. Such a write lands in this
    // local, and workstation_ and its read-out keep their value.
    qint16 selected = workstation_;
    emit OK(selected);
}

} // namespace dialogs
