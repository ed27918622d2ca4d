/*
 * Lets the user pick what to auto-calibrate and leaves the answer in flags that the container
 * reads after a signal. Presses on the focus buttons and the Up and Down buttons go through the
 * public setters, so a press and a write by the container keep flags, colours and read-out in step
 * in the same way. The two OK buttons and Cancel end the dialog: each stores its answer, gives the
 * container its controls back, and only then emits.
 */
#include "dialogs/sel_focus_or_param.h"

#include "dialogs/outline.h"
#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QLabel>
#include <QPushButton>

namespace dialogs {

namespace {
constexpr Qt::Alignment LeftAligned = Qt::AlignLeft | Qt::AlignTop;
}

ctrASelFocusOrParam::ctrASelFocusOrParam(QWidget* parent) : PopupPanel(parent) {
    ui::setPlace(this, 0, 0, DesignWidth, DesignHeight);

    Shape1 = addOutline(this, QStringLiteral("Shape1"), 3, {120, 120, 8895, 8220});
    lblSelectFocus = addLabel(this, QStringLiteral("lblSelectFocus"),
                              tr("     Select focus for mA auto calibration"), 14.25, LeftAligned,
                              {480, 1320, 7995, 495});
    cmbAutocalSmallFocus = addButton(this, QStringLiteral("cmbAutocalSmallFocus"), tr("Small"),
                                     14.25, {1560, 2040, 1250, 615});
    cmbAutocalLargeFocus = addButton(this, QStringLiteral("cmbAutocalLargeFocus"), tr("Large"),
                                     14.25, {3165, 2040, 1250, 615});
    cmbOKFocus =
        addButton(this, QStringLiteral("cmbOKFocus"), tr("OK"), 14.25, {6120, 2040, 1000, 615});
    lblSelectExtMemory = addLabel(this, QStringLiteral("lblSelectExtMemory"),
                                  tr("    Or extended memory location for auto calibration"), 14.25,
                                  LeftAligned, {480, 3360, 7995, 495});
    Label3 = addLabel(this, QStringLiteral("Label3"), QStringLiteral("E"), 27.75, LeftAligned,
                      {2520, 4425, 375, 615});
    lblAutocalParameter = addLabel(this, QStringLiteral("lblAutocalParameter"), QString(), 14.25,
                                   Qt::AlignCenter, {3000, 4500, 1095, 495});
    lblAutocalParameter->setFrameShape(QFrame::Box);
    ui::setReadout(lblAutocalParameter, tr("Extended memory location"));
    cmbParameterUp =
        addButton(this, QStringLiteral("cmbParameterUp"), tr("Up"), 14.25, {1320, 4080, 1000, 615});
    cmbParameterDown = addButton(this, QStringLiteral("cmbParameterDown"), tr("Down"), 14.25,
                                 {1320, 4800, 1000, 615});
    cmbOKParameter =
        addButton(this, QStringLiteral("cmbOKParameter"), tr("OK"), 14.25, {6000, 4440, 1000, 615});
    cmbCancel =
        addButton(this, QStringLiteral("cmbCancel"), tr("Cancel"), 14.25, {3720, 5805, 1725, 615});

    ui::setAccessible(this, tr("Auto calibration selection"));
    // Two buttons read "OK"; the descriptions say which answer each one gives.
    ui::describe(cmbOKFocus, tr("Auto calibration of the mA of the chosen focus"));
    ui::describe(cmbOKParameter, tr("Auto calibration of the extended memory location"));
    ui::describe(cmbParameterUp, tr("Next extended memory location"));
    ui::describe(cmbParameterDown, tr("Previous extended memory location"));
    // The slot passes a constant true, so pressing the focus that is already chosen chooses it
    // again; a press never switches it off.
    connect(cmbAutocalSmallFocus, &QPushButton::clicked, this, [this] { setSmallFocus(true); });
    connect(cmbAutocalLargeFocus, &QPushButton::clicked, this, [this] { setLargeFocus(true); });
    connect(cmbParameterUp, &QPushButton::clicked, this,
            &ctrASelFocusOrParam::cmbParameterUp_Click);
    connect(cmbParameterDown, &QPushButton::clicked, this,
            &ctrASelFocusOrParam::cmbParameterDown_Click);
    connect(cmbOKFocus, &QPushButton::clicked, this, &ctrASelFocusOrParam::cmbOKFocus_Click);
    connect(cmbOKParameter, &QPushButton::clicked, this,
            &ctrASelFocusOrParam::cmbOKParameter_Click);
    connect(cmbCancel, &QPushButton::clicked, this, &ctrASelFocusOrParam::cmbCancel_Click);

    // Keep the colours ahead of recordDesign(): it is given PaintOff, and a paint made there
    // before these lines would not have this panel's off colour.
    buttonOnColor_ = StartButtonOnColor;
    buttonOffColor_ = ui::ButtonFace;
    backColor_ = ui::LightGrey;
    recordDesign(DesignWidth, DesignHeight, ButtonPaint::PaintOff);
    cancel_ = false;
    selAutocalmA_ = false;
    selAutocalParameter_ = false;
    // Goes through the setter because lblAutocalParameter was made with an empty text; assigning
    // location_ alone would leave the read-out blank. No focus is chosen here, so both focus flags
    // stay false until the first press or write.
    setAutocalParameter(FirstLocation);
}

void ctrASelFocusOrParam::paintFocusButtons(QPushButton* chosen, QPushButton* other) {
    // The chosen button keeps its "OFF" tag, so a later ButtonOffColor paints it off again.
    ui::setBackColor(chosen, buttonOnColor_);
    ui::setBackColor(other, buttonOffColor_);
}

void ctrASelFocusOrParam::setSmallFocus(bool small) {
    smallFocus_ = small;
    largeFocus_ = !small;
    if (small)
        paintFocusButtons(cmbAutocalSmallFocus, cmbAutocalLargeFocus);
}

void ctrASelFocusOrParam::setLargeFocus(bool large) {
    largeFocus_ = large;
    smallFocus_ = !large;
    if (large)
        paintFocusButtons(cmbAutocalLargeFocus, cmbAutocalSmallFocus);
}

void ctrASelFocusOrParam::setAutocalParameter(qint16 location) {
    location_ = location;
    // Only the digits are written, since the "E" before them is the separate Label3: location 7
    // reads as "E" and "7".
    ui::setText(lblAutocalParameter, QString::number(location_));
}

void ctrASelFocusOrParam::setConsoleBackColor(ui::ColorValue color) {
    paintBackColor(color);
}

void ctrASelFocusOrParam::setsSelectFocus(const QString& text) {
    ui::setText(lblSelectFocus, text);
}

void ctrASelFocusOrParam::setsSelectExtMemory(const QString& text) {
    ui::setText(lblSelectExtMemory, text);
}

void ctrASelFocusOrParam::setsSmallFocus(const QString& text) {
    ui::setText(cmbAutocalSmallFocus, text);
}

void ctrASelFocusOrParam::setsLargeFocus(const QString& text) {
    ui::setText(cmbAutocalLargeFocus, text);
}

void ctrASelFocusOrParam::setsParameterUp(const QString& text) {
    ui::setText(cmbParameterUp, text);
}

void ctrASelFocusOrParam::setsParameterDown(const QString& text) {
    ui::setText(cmbParameterDown, text);
}

void ctrASelFocusOrParam::setsOK(const QString& text) {
    // One caption serves both buttons. The descriptions given in the constructor are not touched,
    // so they still tell the two apart.
    ui::setText(cmbOKFocus, text);
    ui::setText(cmbOKParameter, text);
}

void ctrASelFocusOrParam::setsCancel(const QString& text) {
    ui::setText(cmbCancel, text);
}

void ctrASelFocusOrParam::cmbParameterUp_Click() {
    // Tested with >= and not ==, because the setter accepts values past the end: at 32 or 40 Up
    // does nothing, while at 0 it steps to 1.
    if (location_ >= LastLocation)
        return;
    // The sum is an int and is narrowed back; after the test above location_ is at most 31, so the
    // result is at most 32 and fits.
    setAutocalParameter(static_cast<qint16>(location_ + 1));
}

void ctrASelFocusOrParam::cmbParameterDown_Click() {
    // The mirror of Up: at 1 or 0 nothing happens, at 40 Down gives 39, and from 2 it reaches 1
    // and stops there.
    if (location_ <= FirstLocation)
        return;
    setAutocalParameter(static_cast<qint16>(location_ - 1));
}

void ctrASelFocusOrParam::cmbOKFocus_Click() {
    // An earlier Cancel may have left this set. The flags are written before the signal because a
    // directly connected handler runs inside the emit and reads them there.
    cancel_ = false;
    selAutocalmA_ = true;
    RestoreParentControls();
    emit OK();
}

void ctrASelFocusOrParam::cmbOKParameter_Click() {
    cancel_ = false;
    selAutocalParameter_ = true;
    RestoreParentControls();
    emit OK();
}

void ctrASelFocusOrParam::cmbCancel_Click() {
    // The chosen focus and the location stay as they were; isCancel() and the Cancel signal are
    // what mark the answer as a refusal.
    cancel_ = true;
    RestoreParentControls();
    emit Cancel();
}

} // namespace dialogs
