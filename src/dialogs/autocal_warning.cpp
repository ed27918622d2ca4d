/*
 * Asks for a Yes or No before auto calibration and only reports the answer. The constructor builds
 * the labels and buttons, then records the design so that a resize can lay them out again. Each
 * click handler stores the answer in startAutocal_, gives the container its controls back and then
 * emits OK or Cancel, in that order. The handlers do not hide the panel; that is left to its
 * owner.
 */
#include "dialogs/autocal_warning.h"

#include "dialogs/outline.h"
#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QLabel>
#include <QPushButton>

namespace dialogs {

namespace {
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop;
}

ctrAWarning::ctrAWarning(QWidget* parent) : PopupPanel(parent) {
    ui::setPlace(this, 0, 0, DesignWidth, DesignHeight);

    Shape1 = addOutline(this, QStringLiteral("Shape1"), 3, {120, 120, 8895, 8220});
    lblWarning1 = addLabel(this, QStringLiteral("lblWarning1"),
                           tr("You are about to enter the autocalibration procedure. "), 14.25,
                           Centred, {240, 1440, 8655, 735});
    lblWarning2 = addLabel(this, QStringLiteral("lblWarning2"),
                           tr("For mA auto calibration,  it initializes all the "
                              "calibrated currents for the focus selected. "),
                           14.25, Centred, {240, 2880, 8535, 735});
    lblWarning3 = addLabel(this, QStringLiteral("lblWarning3"),
                           tr("For extended memory location auto calibration,  it "
                              "initializes its value."),
                           14.25, Centred, {240, 3840, 8535, 735});
    lblWarning4 = addLabel(this, QStringLiteral("lblWarning4"), tr("Do you want to continue?"),
                           14.25, Centred, {360, 5280, 8535, 495});
    cmbAutocalYes =
        addButton(this, QStringLiteral("cmbAutocalYes"), tr("Yes"), 14.25, {3255, 7080, 855, 615});
    cmbAutocalNo =
        addButton(this, QStringLiteral("cmbAutocalNo"), tr("No"), 14.25, {4935, 7080, 855, 615});
    ui::setAccessible(this, tr("Auto calibration warning"));
    connect(cmbAutocalYes, &QPushButton::clicked, this, &ctrAWarning::cmbAutocalYes_Click);
    connect(cmbAutocalNo, &QPushButton::clicked, this, &ctrAWarning::cmbAutocalNo_Click);

    buttonOnColor_ = ui::PaleYellow;
    buttonOffColor_ = ui::ButtonFace;
    backColor_ = ui::LightGrey;
    // Comes after the controls are built, since it records and tags those that exist at this
    // moment. TagOnly leaves the buttons unpainted, which is why both are painted separately
    // below.
    recordDesign(DesignWidth, DesignHeight, ButtonPaint::TagOnly);
    startAutocal_ = false;
    ui::setBackColor(cmbAutocalYes, buttonOffColor_);
    ui::setBackColor(cmbAutocalNo, buttonOffColor_);
}

void ctrAWarning::setBackColor(ui::ColorValue color) {
    paintBackColor(color);
}

void ctrAWarning::setsWarning1(const QString& text) {
    ui::setText(lblWarning1, text);
}

void ctrAWarning::setsWarning2(const QString& text) {
    ui::setText(lblWarning2, text);
}

void ctrAWarning::setsWarning3(const QString& text) {
    ui::setText(lblWarning3, text);
}

void ctrAWarning::setsWarning4(const QString& text) {
    ui::setText(lblWarning4, text);
}

void ctrAWarning::setsAutocalYes(const QString& text) {
    ui::setText(cmbAutocalYes, text);
}

void ctrAWarning::setsAutocalNo(const QString& text) {
    ui::setText(cmbAutocalNo, text);
}

// The flag is set before the signal because a directly connected slot can read StartAutocal at
// once. Such a slot may also call remove, which defers the deletion until after this method has
// returned.
void ctrAWarning::cmbAutocalYes_Click() {
    startAutocal_ = true;
    RestoreParentControls();
    emit OK();
}

// Clears the flag because a reused panel may still hold true from an earlier Yes. It is also false
// before any answer, so the Cancel signal, not the flag, tells that No was pressed.
void ctrAWarning::cmbAutocalNo_Click() {
    startAutocal_ = false;
    RestoreParentControls();
    emit Cancel();
}

} // namespace dialogs
