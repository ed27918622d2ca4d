/*
 * Shows a titled message that the user acknowledges with OK. The constructor builds the controls,
 * records the design and fills in a default message, while the title stays empty until setCaption
 * is called. The click handler gives the container its controls back before it emits OK, and
 * leaves hiding or removing the panel to its owner.
 */
#include "dialogs/mendora_error.h"

#include "dialogs/outline.h"
#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace dialogs {

ctrMendoraError::ctrMendoraError(QWidget* parent) : PopupPanel(parent) {
    ui::setPlace(this, 0, 0, DesignWidth, DesignHeight);

    Shape1 = addOutline(this, QStringLiteral("Shape1"), 2, {120, 120, 6495, 3495});
    myCaption = addLabel(this, QStringLiteral("myCaption"), QString(), 12, Qt::AlignCenter,
                         {240, 240, 6240, 495});
    ui::setBackColor(myCaption, ui::Highlight);
    // Text on the highlight colour in the colour the system pairs with it, so it stays legible.
    ui::setForeColor(myCaption, ui::SystemColor + 14);
    // The message and the button are children of the frame, so their places count from its corner:
    // the button ends at 1800 + 735 = 2535, inside the frame's height of 2655.
    Frame1 = addFrame(this, QStringLiteral("Frame1"), {240, 840, 6255, 2655});
    lblError = addLabel(Frame1, QStringLiteral("lblError"), QString(), 14.25,
                        Qt::AlignHCenter | Qt::AlignTop, {120, 240, 6045, 1575});
    cmbOK = addButton(Frame1, QStringLiteral("cmbOK"), tr("OK"), 12, {2760, 1800, 1095, 735});
    connect(cmbOK, &QPushButton::clicked, this, &ctrMendoraError::cmbOK_Click);

    buttonOnColor_ = ui::PaleYellow;
    buttonOffColor_ = ui::ButtonFace;
    backColor_ = ui::LightGrey;
    // PaintOff paints the buttons with buttonOffColor_, so that colour has to be set before this
    // call.
    recordDesign(DesignWidth, DesignHeight, ButtonPaint::PaintOff);
    ui::setText(lblError, tr("Please check calibration dip switch\r\n"
                             "and toggle with power off"));
    paintBackColor(backColor_);
    ui::setBackColor(cmbOK, buttonOffColor_);
}

void ctrMendoraError::setBackColor(ui::ColorValue color) {
    paintBackColor(color);
}

void ctrMendoraError::setCaption(const QString& caption) {
    ui::setText(myCaption, caption);
    // The panel goes by its title, as a window does.
    ui::setAccessible(this, caption);
}

void ctrMendoraError::setsMessage(const QString& message) {
    ui::setText(lblError, message);
}

void ctrMendoraError::cmbOK_Click() {
    RestoreParentControls();
    emit OK();
}

} // namespace dialogs
