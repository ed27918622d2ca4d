/*
 * Keeps the wanted state of the generator panel's controls and gathers what changed for a display
 * to pick up. A setter that alters an item adds a bit to its changes_, and the first bit puts the
 * item on the owner's changed_ list. The first item on an empty list calls the callback, or marks
 * the call as owed while holds_ is above zero. takeChanges() hands out the list and zeroes the
 * bits, which makes the next callback possible. The constructor writes the fields directly, so the
 * start state is not reported. Page switching goes through the same item setters.
 */
#include "link/model/panel_items.h"

#include <QCoreApplication>

#include <algorithm>

// ---- PanelItem ---------------------------------------------------------------------------------

void PanelItem::changed(Change what) {
    // Non-zero bits mean the item is already on the owner's list, so it is listed once however
    // many setters run. A text and then a colour change give Text | Color = 1 + 8 = 9 on one
    // entry.
    const bool first = changes_ == 0;
    // The bit must be in place before noteChange(), which may run the callback at once. A
    // takeChanges() inside that callback would otherwise read 0, and the bit set afterwards would
    // keep the item from being listed again.
    changes_ |= what;
    if (first)
        owner_->noteChange(this);
}

void PanelItem::setText(const QString& text) {
    if (kind_ == Kind::DropDown) {
        // A drop-down that cannot be typed into selects the choice of that text, if any.
        const qsizetype at = entries_.indexOf(text);
        // indexOf() gives -1 for an unknown text, and setCurrentIndex() accepts -1 as no choice.
        // Without this test an unknown text would clear the selection instead of leaving it.
        if (at >= 0)
            setCurrentIndex(static_cast<int>(at));
        return;
    }
    // hasText_ is part of the comparison because an empty text set for the first time equals the
    // initial text_, yet it differs from the caption as built and has to be reported.
    if (hasText_ && text_ == text)
        return;
    hasText_ = true;
    text_ = text;
    changed(Text);
}

// Reached from the Latin-1 setText() once showsText() has found a difference. A drop-down comes
// here on each such call, because its hasText_ stays false; setCurrentIndex() then filters out a
// choice that is already current.
void PanelItem::replaceText(QLatin1StringView text) {
    if (kind_ == Kind::DropDown) {
        setText(QString(text));
        return;
    }
    const qsizetype n = text.size();
    // The buffer is reused only if no other QString shares it and it is large enough; writing to a
    // shared one would make QString allocate a copy. For example, a private buffer with room for 8
    // characters that holds "120" takes "85" in place.
    if (text_.isDetached() && text_.capacity() >= n) {
        text_.resize(n);
        // The pointer is fetched after the resize so that it belongs to the buffer at its final
        // length. Each Latin-1 byte then becomes one QChar, without a temporary string.
        QChar* shown = text_.data();
        for (qsizetype i = 0; i < n; ++i)
            shown[i] = QLatin1Char(text.data()[i]);
    } else {
        text_ = QString(text);
    }
    hasText_ = true;
    changed(Text);
}

void PanelItem::setHidden(bool hidden) {
    if (hidden_ == hidden)
        return;
    hidden_ = hidden;
    changed(Shown);
}

void PanelItem::setEnabled(bool on) {
    if (enabled_ == on)
        return;
    enabled_ = on;
    changed(Enabled);
}

// As with the text, the first colour is reported even if it equals the initial color_ of 0,
// because until then the control shows its design colour.
void PanelItem::setBackColor(ui::ColorValue value) {
    if (hasColor_ && color_ == value)
        return;
    hasColor_ = true;
    color_ = value;
    changed(Color);
}

// Changes the fields without reporting; setMaximum() reports once for the range, the value and the
// selection together. The upper bound is kept at 0 or more because std::clamp is undefined when
// its lower bound exceeds the upper one.
void PanelItem::clampSliderValues() {
    // As a slider keeps them: the value within its range, the selection within its span.
    value_ = std::clamp(value_, 0, std::max(maximum_, 0));
    selection_ = std::clamp(selection_, 0, std::max(maximum_, 0));
}

void PanelItem::setMaximum(int maximum) {
    if (maximum_ == maximum)
        return;
    // A negative maximum becomes 0. Lowering the maximum pulls the other two along: with value 200
    // and selection 150, going from 255 to 100 leaves both at 100.
    maximum_ = std::max(maximum, 0);
    clampSliderValues();
    changed(Value);
}

void PanelItem::setValue(int value) {
    // The comparison uses the limited value, so with a maximum of 255 a request for 300 on an item
    // already at 255 reports nothing.
    const int clamped = std::clamp(value, 0, std::max(maximum_, 0));
    if (value_ == clamped)
        return;
    value_ = clamped;
    changed(Value);
}

// Unlike setValue(), this stores the value without calling changed(): the panel already shows it,
// and a report would send the user's own choice back to the panel.
void PanelItem::takeChosenValue(int value) {
    value_ = std::clamp(value, 0, std::max(maximum_, 0));
}

void PanelItem::setSelectionLength(int length) {
    const int clamped = std::clamp(length, 0, std::max(maximum_, 0));
    if (selection_ == clamped)
        return;
    selection_ = clamped;
    // Value is the shared bit for maximum, value, selection, entries and current index, so a
    // reader of the changes has to look at all of them.
    changed(Value);
}

void PanelItem::setEntries(const QStringList& entries) {
    if (entries_ == entries)
        return;
    entries_ = entries;
    changed(Value);
}

void PanelItem::setCurrentIndex(int index) {
    // -1 is valid and means that nothing is chosen. On an item without entries it is the one index
    // that passes the range test.
    if (index < -1 || index >= entries_.size() || index == currentIndex_)
        return;
    currentIndex_ = index;
    changed(Value);
}

// ---- PanelItems --------------------------------------------------------------------------------

void PanelItems::add(PanelItem*& item, const char* name, PanelItem::Kind kind, int index) {
    // A new control past the count would move every item the model points at.
    if (storage_.size() == storage_.capacity())
        qFatal("PanelItems: more controls than ItemCount");
    // The pointer goes into the panel member passed by reference and stays valid because storage_
    // does not reallocate. The name is kept as a view of the characters, not a copy, so it has to
    // outlive the item; the string literals passed below do.
    item = &storage_.emplace_back(this, QLatin1StringView(name), index, kind);
    // Taken before the push_back, when the size of all_ is still the position the item is about to
    // get. The first item gets id 0.
    item->id_ = static_cast<int>(all_.size());
    all_.push_back(item);
    // Labels, frames, drop-downs, the slider and the list go into all_ alone, so loops over
    // textBoxes_ or buttons_ do not touch them.
    if (kind == PanelItem::Kind::TextBox)
        textBoxes_.push_back(item);
    else if (kind == PanelItem::Kind::Button)
        buttons_.push_back(item);
}

// Gives the elements of a group one common name and tells them apart by index from 0. A single
// control keeps the default index of -1, which find() relies on.
template <std::size_t N>
void PanelItems::add(std::array<PanelItem*, N>& group, const char* name, PanelItem::Kind kind) {
    for (std::size_t i = 0; i < N; ++i)
        add(group[i], name, kind, static_cast<int>(i));
}

PanelItems::PanelItems() {
    // This has to come before the first add(), since the members, the lists and changed_ all hold
    // pointers into storage_. The calls below make 178 single controls and 16 groups with 64
    // elements, together 242, so a control added here needs ItemCount raised with it.
    storage_.reserve(ItemCount);
    all_.reserve(ItemCount);
    textBoxes_.reserve(ItemCount);
    buttons_.reserve(ItemCount);
    // The order of these calls fixes the ids and the order of all(): the eight cmbWS buttons get 0
    // to 7, Iconized gets 8 and fraMainMenu 9. Inserting a line shifts the ids of everything after
    // it.
    add(cmbWS, "cmbWS", PanelItem::Kind::Button);
    add(Iconized, "Iconized", PanelItem::Kind::Button);
    add(fraMainMenu, "fraMainMenu", PanelItem::Kind::Frame);
    add(cmbMainMenu, "cmbMainMenu", PanelItem::Kind::Button);
    add(cmbGotoServiceMenu, "cmbGotoServiceMenu", PanelItem::Kind::Button);
    add(fraServiceMenu, "fraServiceMenu", PanelItem::Kind::Frame);
    add(cmbServiceMenu, "cmbServiceMenu", PanelItem::Kind::Button);
    add(cmbGotoMainMenu, "cmbGotoMainMenu", PanelItem::Kind::Button);
    // Five pages stand against four cmbMainMenu buttons, so an index valid for this group can be
    // one too large for the buttons. The page methods therefore check against MainMenuCount.
    add(fraMainMenuItem, "fraMainMenuItem", PanelItem::Kind::Frame);
    add(fraServiceMenuItem, "fraServiceMenuItem", PanelItem::Kind::Frame);
    add(lblKVP, "lblKVP", PanelItem::Kind::Label);
    add(txtKVp, "txtKVp", PanelItem::Kind::TextBox);
    add(cmbKVPUp, "cmbKVPUp", PanelItem::Kind::Button);
    add(cmbKVPDown, "cmbKVPDown", PanelItem::Kind::Button);
    add(lblMAS, "lblMAS", PanelItem::Kind::Label);
    add(txtMAS, "txtMAS", PanelItem::Kind::TextBox);
    add(cmbMASUp, "cmbMASUp", PanelItem::Kind::Button);
    add(cmbMASDown, "cmbMASDown", PanelItem::Kind::Button);
    add(lblMA, "lblMA", PanelItem::Kind::Label);
    add(txtMA, "txtMA", PanelItem::Kind::TextBox);
    add(cmbMAUp, "cmbMAUp", PanelItem::Kind::Button);
    add(cmbMADown, "cmbMADown", PanelItem::Kind::Button);
    add(lblMS, "lblMS", PanelItem::Kind::Label);
    add(txtMS, "txtMS", PanelItem::Kind::TextBox);
    add(cmbMSUp, "cmbMSUp", PanelItem::Kind::Button);
    add(cmbMSDown, "cmbMSDown", PanelItem::Kind::Button);
    add(lblFocus, "lblFocus", PanelItem::Kind::Label);
    add(txtFocus, "txtFocus", PanelItem::Kind::TextBox);
    add(cmbToggleFocus, "cmbToggleFocus", PanelItem::Kind::Button);
    add(cmbTM, "cmbTM", PanelItem::Kind::Button);
    add(lblWarning, "lblWarning", PanelItem::Kind::Label);
    add(fraReadExposureCounter, "fraReadExposureCounter", PanelItem::Kind::Frame);
    // As a DropDown this item takes a text as the name of a choice, while the txtExposureCounter
    // box added below stores its text.
    add(comboReadExposureCounter, "comboReadExposureCounter", PanelItem::Kind::DropDown);
    add(cmbReadExposureCounter, "cmbReadExposureCounter", PanelItem::Kind::Button);
    add(txtExposureCounter, "txtExposureCounter", PanelItem::Kind::TextBox);
    add(fraDosemeter, "fraDosemeter", PanelItem::Kind::Frame);
    add(txtDose, "txtDose", PanelItem::Kind::TextBox);
    add(cmbDoseReset, "cmbDoseReset", PanelItem::Kind::Button);
    add(cmbDoseLastExposure, "cmbDoseLastExposure", PanelItem::Kind::Button);
    add(cmbDoseAccumulated, "cmbDoseAccumulated", PanelItem::Kind::Button);
    // The kind passed here, not the prefix of the name, decides the treatment: this item joins
    // buttons_ and gets the button face at the start.
    add(cmdSWExposure, "cmdSWExposure", PanelItem::Kind::Button);
    add(lblAECAreas, "lblAECAreas", PanelItem::Kind::Label);
    add(cmbAECFieldLeft, "cmbAECFieldLeft", PanelItem::Kind::Button);
    add(cmbAECFieldCenter, "cmbAECFieldCenter", PanelItem::Kind::Button);
    add(cmbAECFieldRight, "cmbAECFieldRight", PanelItem::Kind::Button);
    add(lblAECFilmScreen, "lblAECFilmScreen", PanelItem::Kind::Label);
    add(cmbAECFilmScreen, "cmbAECFilmScreen", PanelItem::Kind::Button);
    add(fraDensity, "fraDensity", PanelItem::Kind::Frame);
    add(fraBrightness, "fraBrightness", PanelItem::Kind::Frame);
    // Nine elements with indices 0 to 8, all named cmbAECDensity; the up and down buttons that
    // follow are separate controls with index -1.
    add(cmbAECDensity, "cmbAECDensity", PanelItem::Kind::Button);
    add(cmbAECDensityUp, "cmbAECDensityUp", PanelItem::Kind::Button);
    add(cmbAECDensityDown, "cmbAECDensityDown", PanelItem::Kind::Button);
    add(txtAECBrightness, "txtAECBrightness", PanelItem::Kind::TextBox);
    add(cmbAECBrightnessUp, "cmbAECBrightnessUp", PanelItem::Kind::Button);
    add(cmbAECBrightnessDown, "cmbAECBrightnessDown", PanelItem::Kind::Button);
    add(cmbDigitalAEC, "cmbDigitalAEC", PanelItem::Kind::Button);
    add(cmbPhotomultiplier, "cmbPhotomultiplier", PanelItem::Kind::Button);
    add(cmbDAECDensity, "cmbDAECDensity", PanelItem::Kind::Button);
    add(cmbDAECDensityUp, "cmbDAECDensityUp", PanelItem::Kind::Button);
    add(cmbDAECDensityDown, "cmbDAECDensityDown", PanelItem::Kind::Button);
    add(txtDAECBrightness, "txtDAECBrightness", PanelItem::Kind::TextBox);
    add(cmbDAECBrightnessUp, "cmbDAECBrightnessUp", PanelItem::Kind::Button);
    add(cmbDAECBrightnessDown, "cmbDAECBrightnessDown", PanelItem::Kind::Button);
    add(lblPPS, "lblPPS", PanelItem::Kind::Label);
    add(txtFlPPS, "txtFlPPS", PanelItem::Kind::TextBox);
    add(cmbFlPPSUp, "cmbFlPPSUp", PanelItem::Kind::Button);
    add(cmbFlPPSDown, "cmbFlPPSDown", PanelItem::Kind::Button);
    add(cmbFlPPSNext, "cmbFlPPSNext", PanelItem::Kind::Button);
    add(cmbFlContinuous, "cmbFlContinuous", PanelItem::Kind::Button);
    add(lblKVP_FL, "lblKVP_FL", PanelItem::Kind::Label);
    add(txtFlKVP, "txtFlKVP", PanelItem::Kind::TextBox);
    add(cmbFlKVPUp, "cmbFlKVPUp", PanelItem::Kind::Button);
    add(cmbFlKVPDown, "cmbFlKVPDown", PanelItem::Kind::Button);
    add(lblMA_FL, "lblMA_FL", PanelItem::Kind::Label);
    add(txtFlMA, "txtFlMA", PanelItem::Kind::TextBox);
    add(cmbFlMAUp, "cmbFlMAUp", PanelItem::Kind::Button);
    add(cmbFlMADown, "cmbFlMADown", PanelItem::Kind::Button);
    add(lblTime, "lblTime", PanelItem::Kind::Label);
    add(txtFlTime, "txtFlTime", PanelItem::Kind::TextBox);
    add(cmdFlResetTime, "cmdFlResetTime", PanelItem::Kind::Button);
    add(lblABS, "lblABS", PanelItem::Kind::Label);
    add(cmbToggleABS, "cmbToggleABS", PanelItem::Kind::Button);
    add(lblFlHighDose, "lblFlHighDose", PanelItem::Kind::Label);
    add(Label1, "Label1", PanelItem::Kind::Label);
    add(cmbFlHighDose, "cmbFlHighDose", PanelItem::Kind::Button);
    add(Label3, "Label3", PanelItem::Kind::Label);
    add(cmbFluoroAlarmReset, "cmbFluoroAlarmReset", PanelItem::Kind::Button);
    add(lblFlContrast, "lblFlContrast", PanelItem::Kind::Label);
    add(txtFlContrast, "txtFlContrast", PanelItem::Kind::TextBox);
    add(cmbContrastUp, "cmbContrastUp", PanelItem::Kind::Button);
    add(cmbContrastDown, "cmbContrastDown", PanelItem::Kind::Button);
    add(cmbFlKVPTracking, "cmbFlKVPTracking", PanelItem::Kind::Button);
    add(txtFlKVPTracking, "txtFlKVPTracking", PanelItem::Kind::TextBox);
    add(cmbKVPTrackingUp, "cmbKVPTrackingUp", PanelItem::Kind::Button);
    add(cmbKVPTrackingDown, "cmbKVPTrackingDown", PanelItem::Kind::Button);
    add(lblFlMag, "lblFlMag", PanelItem::Kind::Label);
    // The four elements share this name, so find() needs an index from 0 to 3 to reach one of
    // them.
    add(cmbFlMag, "cmbFlMag", PanelItem::Kind::Button);
    add(lblCfgTube, "lblCfgTube", PanelItem::Kind::Label);
    add(txtCfgTube, "txtCfgTube", PanelItem::Kind::TextBox);
    add(cmbConfTubeUp, "cmbConfTubeUp", PanelItem::Kind::Button);
    add(cmbConfTubeDown, "cmbConfTubeDown", PanelItem::Kind::Button);
    add(lblCfgWM, "lblCfgWM", PanelItem::Kind::Label);
    add(txtCfgWorkingMode, "txtCfgWorkingMode", PanelItem::Kind::TextBox);
    add(cmbConfWMUp, "cmbConfWMUp", PanelItem::Kind::Button);
    add(cmbConfWMDown, "cmbConfWMDown", PanelItem::Kind::Button);
    add(lblCfgAECIC, "lblCfgAECIC", PanelItem::Kind::Label);
    add(txtCfgAECIC, "txtCfgAECIC", PanelItem::Kind::TextBox);
    add(cmbConfAECUp, "cmbConfAECUp", PanelItem::Kind::Button);
    add(cmbConfAECDown, "cmbConfAECDown", PanelItem::Kind::Button);
    add(lblCfgWSInterlock, "lblCfgWSInterlock", PanelItem::Kind::Label);
    add(txtCfgWSInterlock, "txtCfgWSInterlock", PanelItem::Kind::TextBox);
    add(cmbConfWSInterlockUp, "cmbConfWSInterlockUp", PanelItem::Kind::Button);
    add(cmbConfWSInterlockDown, "cmbConfWSInterlockDown", PanelItem::Kind::Button);
    add(Label4, "Label4", PanelItem::Kind::Label);
    add(txtCfgFailSafe, "txtCfgFailSafe", PanelItem::Kind::TextBox);
    add(cmbConfFailSafeUp, "cmbConfFailSafeUp", PanelItem::Kind::Button);
    add(cmbConfFailSafeDown, "cmbConfFailSafeDown", PanelItem::Kind::Button);
    add(Label5, "Label5", PanelItem::Kind::Label);
    add(txtCfgSyncType, "txtCfgSyncType", PanelItem::Kind::TextBox);
    add(cmbConfSyncTypeUp, "cmbConfSyncTypeUp", PanelItem::Kind::Button);
    add(cmbConfSyncTypeDown, "cmbConfSyncTypeDown", PanelItem::Kind::Button);
    add(lblKVTracking, "lblKVTracking", PanelItem::Kind::Label);
    add(txtCfgKVTracking, "txtCfgKVTracking", PanelItem::Kind::TextBox);
    add(cmbKVTrackingUp, "cmbKVTrackingUp", PanelItem::Kind::Button);
    add(cmbKVTrackingDown, "cmbKVTrackingDown", PanelItem::Kind::Button);
    add(cmbConfiguration, "cmbConfiguration", PanelItem::Kind::Button);
    add(cmbDfltConfig, "cmbDfltConfig", PanelItem::Kind::Button);
    add(lblRAD_RF, "lblRAD_RF", PanelItem::Kind::Label);
    add(txtRAD_RF, "txtRAD_RF", PanelItem::Kind::TextBox);
    add(lblKVPCal, "lblKVPCal", PanelItem::Kind::Label);
    add(txtKVPCal, "txtKVPCal", PanelItem::Kind::TextBox);
    add(cmbKVPCalUp, "cmbKVPCalUp", PanelItem::Kind::Button);
    add(cmbKVPCalDown, "cmbKVPCalDown", PanelItem::Kind::Button);
    add(lblMASCal, "lblMASCal", PanelItem::Kind::Label);
    add(txtMASCal, "txtMASCal", PanelItem::Kind::TextBox);
    add(cmbMASCalUp, "cmbMASCalUp", PanelItem::Kind::Button);
    add(cmbMASCalDown, "cmbMASCalDown", PanelItem::Kind::Button);
    add(lblMACal, "lblMACal", PanelItem::Kind::Label);
    add(txtMACal, "txtMACal", PanelItem::Kind::TextBox);
    add(cmbMACalUp, "cmbMACalUp", PanelItem::Kind::Button);
    add(cmbMACalDown, "cmbMACalDown", PanelItem::Kind::Button);
    add(lblMSCal, "lblMSCal", PanelItem::Kind::Label);
    add(txtMSCal, "txtMSCal", PanelItem::Kind::TextBox);
    add(cmbMSCalUp, "cmbMSCalUp", PanelItem::Kind::Button);
    add(cmbMSCalDown, "cmbMSCalDown", PanelItem::Kind::Button);
    add(lblFocusCal, "lblFocusCal", PanelItem::Kind::Label);
    add(txtFocusCal, "txtFocusCal", PanelItem::Kind::TextBox);
    add(cmbToggleFocusCal, "cmbToggleFocusCal", PanelItem::Kind::Button);
    add(cmbCalFocusSet, "cmbCalFocusSet", PanelItem::Kind::Button);
    add(cmbToggleFocusConfirm, "cmbToggleFocusConfirm", PanelItem::Kind::Button);
    add(cmbToggleFocusDismiss, "cmbToggleFocusDismiss", PanelItem::Kind::Button);
    add(cmbAutocalConfirm, "cmbAutocalConfirm", PanelItem::Kind::Button);
    add(cmbAutocalDismiss, "cmbAutocalDismiss", PanelItem::Kind::Button);
    add(fraCalValue, "fraCalValue", PanelItem::Kind::Frame);
    add(txtCalValue, "txtCalValue", PanelItem::Kind::TextBox);
    add(cmbCalValueUp, "cmbCalValueUp", PanelItem::Kind::Button);
    add(cmbCalValueDown, "cmbCalValueDown", PanelItem::Kind::Button);
    add(cmbSaveCalValue, "cmbSaveCalValue", PanelItem::Kind::Button);
    add(cmbStoreCalValue, "cmbStoreCalValue", PanelItem::Kind::Button);
    // The one Slider among the items. Its range is set further down and can later be changed
    // through setMaximum().
    add(sldCalValue, "sldCalValue", PanelItem::Kind::Slider);
    add(fraResetExposureCounter, "fraResetExposureCounter", PanelItem::Kind::Frame);
    add(comboResetExposureCounter, "comboResetExposureCounter", PanelItem::Kind::DropDown);
    add(cmbResetExposureCounter, "cmbResetExposureCounter", PanelItem::Kind::Button);
    add(cmbCalibration, "cmbCalibration", PanelItem::Kind::Button);
    add(cmbAutocalibration, "cmbAutocalibration", PanelItem::Kind::Button);
    add(lblCommPort, "lblCommPort", PanelItem::Kind::Label);
    // Despite the cmb prefix that many buttons carry, this is a DropDown. It is therefore missing
    // from buttons_ and gets no button colour in arrangeStartUp().
    add(cmbCommPort, "cmbCommPort", PanelItem::Kind::DropDown);
    add(lblCommBaudRate, "lblCommBaudRate", PanelItem::Kind::Label);
    add(cmbCommBaudRate, "cmbCommBaudRate", PanelItem::Kind::DropDown);
    add(lblCommParity, "lblCommParity", PanelItem::Kind::Label);
    add(cmbCommParity, "cmbCommParity", PanelItem::Kind::DropDown);
    add(lblDataBits, "lblDataBits", PanelItem::Kind::Label);
    add(cmbCommDataBits, "cmbCommDataBits", PanelItem::Kind::DropDown);
    add(lblStopBits, "lblStopBits", PanelItem::Kind::Label);
    add(cmbCommStopBits, "cmbCommStopBits", PanelItem::Kind::DropDown);
    add(cmbCommOnOff, "cmbCommOnOff", PanelItem::Kind::Button);
    add(cmbToggleDebug, "cmbToggleDebug", PanelItem::Kind::Button);
    add(fraStatus, "fraStatus", PanelItem::Kind::Frame);
    add(txtPHASE, "txtPHASE", PanelItem::Kind::TextBox);
    add(txtHU, "txtHU", PanelItem::Kind::TextBox);
    add(txtWorkingMode, "txtWorkingMode", PanelItem::Kind::TextBox);
    add(txtDoorOpenWarning, "txtDoorOpenWarning", PanelItem::Kind::TextBox);
    add(txtGeneratorOverloadWarning, "txtGeneratorOverloadWarning", PanelItem::Kind::TextBox);
    add(txtTubeOverloadWarning, "txtTubeOverloadWarning", PanelItem::Kind::TextBox);
    add(txtRotorWarning, "txtRotorWarning", PanelItem::Kind::TextBox);
    add(txtOverheatWarning, "txtOverheatWarning", PanelItem::Kind::TextBox);
    add(txtTechniqueWarning, "txtTechniqueWarning", PanelItem::Kind::TextBox);
    add(txtCollimatorWarning, "txtCollimatorWarning", PanelItem::Kind::TextBox);
    add(txtInfo, "txtInfo", PanelItem::Kind::TextBox);
    add(cmbResetError, "cmbResetError", PanelItem::Kind::Button);
    add(cmbMinimize, "cmbMinimize", PanelItem::Kind::Button);
    add(fraDebug, "fraDebug", PanelItem::Kind::Frame);
    // Being a TextBox, the traffic window is part of textBoxes(), so code that goes through that
    // list reaches it along with the value displays.
    add(txtDebugComm, "txtDebugComm", PanelItem::Kind::TextBox);
    add(lstExtendedPosition, "lstExtendedPosition", PanelItem::Kind::List);

    // The texts are translated once, at construction. A translator installed later does not change
    // them, so it has to be in place before this object is made.
    const QStringList counters{QCoreApplication::translate("GeneratorPanel", "Tube1 RAD"),
                               QCoreApplication::translate("GeneratorPanel", "Tube2 RAD"),
                               QCoreApplication::translate("GeneratorPanel", "Fluoro")};
    for (PanelItem* c : {comboReadExposureCounter, comboResetExposureCounter})
        c->entries_ = counters;
    cmbCommPort->entries_ = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                             QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    // These texts are also the keys for setText(): "19200" selects index 1, while a rate that is
    // not listed leaves the selection alone.
    cmbCommBaudRate->entries_ = {QStringLiteral("9600"), QStringLiteral("19200")};
    cmbCommParity->entries_ = {QStringLiteral("e"), QStringLiteral("n"), QStringLiteral("o")};
    cmbCommDataBits->entries_ = {QStringLiteral("7"), QStringLiteral("8")};
    cmbCommStopBits->entries_ = {QStringLiteral("1"), QStringLiteral("2")};
    // Runs after the drop-downs have their entries, because the start index depends on them: 0 for
    // the first choice, or -1 where there is none.
    for (PanelItem* i : all_)
        if (i->kind_ == PanelItem::Kind::DropDown)
            i->currentIndex_ = i->entries_.isEmpty() ? -1 : 0;
    // The entries are data to be read by position. The item is a List, so the loop above passes it
    // by and its currentIndex_ stays at -1.
    lstExtendedPosition->entries_ = {QStringLiteral("100"), QStringLiteral("200"),
                                     QStringLiteral("500"), QStringLiteral("1000")};
    // 8-bit calibration data until the container gives the generator's data size.
    sldCalValue->maximum_ = 255;
    // Has to follow the add() calls, because warnings() copies the label pointers, which are null
    // until then. Keeping them here lets warningLabel() return a pointer without building the
    // array of captions again.
    for (std::size_t i = 0; i < warningLabels_.size(); ++i)
        warningLabels_[i] = warnings()[i].label;
    arrangeStartUp();
    // The start is the panel as built: nothing to show yet.
    takeChanges();
}

void PanelItems::arrangeStartUp() {
    // The hidden_ fields are written directly here and below; hide() would put each item on the
    // changed_ list.
    for (PanelItem* hidden : {cmdSWExposure, lblKVTracking, txtCfgKVTracking, cmbCalFocusSet,
                              cmbAutocalConfirm, cmbAutocalDismiss, fraDebug, lstExtendedPosition,
                              Iconized})
        hidden->hidden_ = true;
    for (PanelItem* page : fraMainMenuItem)
        page->hidden_ = true;
    // One main page is left visible, in line with the initial mainPageIndex_ of 0 and
    // mainMenuShown_ of true. The service pages all stay hidden until ShowServiceMenu() shows the
    // selected one.
    fraMainMenuItem[0]->hidden_ = false;
    for (PanelItem* b : cmbTM)
        b->hidden_ = true;
    lblWarning->hidden_ = true;
    for (PanelItem* page : fraServiceMenuItem)
        page->hidden_ = true;
    fraServiceMenu->hidden_ = true;
    for (const Warning& w : warnings())
        w.label->hidden_ = true;
    // Each button starts with a known colour, so a later buttonFace() on a button still in that
    // colour reports nothing. Items of other kinds keep hasColor_ false and with it their design
    // colour.
    for (PanelItem* b : buttons_) {
        b->hasColor_ = true;
        b->color_ = ui::ButtonFace;
    }
    // Must come after the loop, which would paint these two over. They mark page 0 of each menu,
    // the initial value of both page indices.
    cmbMainMenu[0]->color_ = ui::PaleYellow;
    cmbServiceMenu[0]->color_ = ui::PaleYellow;
}

// A linear search in which name and index must both match. find(u"cmbWS") with the default index
// of -1 returns null because that name belongs to a group, while find(u"cmbWS", 3) returns its
// fourth button.
PanelItem* PanelItems::find(QStringView name, int index) const {
    for (PanelItem* i : all_)
        if (i->name() == name && i->index() == index)
            return i;
    return nullptr;
}

void PanelItems::noteChange(PanelItem* item) {
    // Only the change that makes the list non-empty leads to a call; later ones join the same
    // batch until takeChanges() empties it. If that first change comes before a callback is set,
    // the items still gather, but the list has to be taken once before a new change calls.
    const bool first = changed_.empty();
    // The item is listed before the callback runs, so a callback that calls takeChanges() directly
    // already finds it.
    changed_.push_back(item);
    if (!first)
        return;
    // While held, the call is only remembered as owed, and releaseChanges() makes it.
    if (holds_ > 0)
        toldWhileHeld_ = true;
    else if (onChange_)
        onChange_();
}

void PanelItems::releaseChanges() {
    // A release without a matching hold is ignored. With two nested holds the first release takes
    // holds_ from 2 to 1 and returns, and the second reaches 0 and may call. If the list already
    // had items when the hold began, their callback was made earlier and none is owed.
    if (holds_ == 0 || --holds_ > 0 || !toldWhileHeld_)
        return;
    // Cleared before the call, so that a callback which holds and releases changes itself starts
    // with no call owed.
    toldWhileHeld_ = false;
    // The list can be empty here if takeChanges() ran during the hold; then there is nothing left
    // to tell.
    if (!changed_.empty() && onChange_)
        onChange_();
}

std::vector<PanelItems::Changed> PanelItems::takeChanges() {
    std::vector<Changed> out;
    takeChanges(out);
    return out;
}

void PanelItems::takeChanges(std::vector<Changed>& into) {
    // clear() keeps the vector's capacity, so a list passed in again and again stops allocating
    // once it has grown to the largest batch.
    into.clear();
    for (PanelItem* i : changed_) {
        into.push_back({i, i->changes_});
        // The bits and the list must be reset together. An item taken off the list with bits still
        // set would look already listed to changed() and would not be reported again.
        i->changes_ = 0;
    }
    changed_.clear();
}

// ---- pages -------------------------------------------------------------------------------------

void PanelItems::hideEveryPage() {
    // Goes over all pages and buttons rather than just the current ones, because a stored index
    // may no longer be that of the page on show. Items already hidden or in the button face report
    // nothing.
    for (PanelItem* page : fraMainMenuItem)
        page->hide();
    for (PanelItem* b : cmbMainMenu)
        b->buttonFace();
    for (PanelItem* page : fraServiceMenuItem)
        page->hide();
    for (PanelItem* b : cmbServiceMenu)
        b->buttonFace();
}

void PanelItems::ShowMainMenu() {
    fraServiceMenu->hide();
    // Must come before the show() below, or the selected page would be hidden again. A page that
    // was already visible is hidden and shown once more and is listed with Shown although its
    // state ends as before, so the bit means touched rather than different.
    hideEveryPage();
    fraMainMenuItem[mainPageIndex_]->show();
    // mainPageIndex_ starts at 0 and is changed only behind checks against MainMenuCount, so it
    // fits both the four buttons and the five pages.
    cmbMainMenu[mainPageIndex_]->highlight();
    fraMainMenu->show();
    mainMenuShown_ = true;
}

void PanelItems::ShowServiceMenu() {
    // The reverse of ShowMainMenu(). The two page indices are independent, so each menu comes back
    // to the page last selected in it.
    fraMainMenu->hide();
    hideEveryPage();
    fraServiceMenuItem[servicePageIndex_]->show();
    cmbServiceMenu[servicePageIndex_]->highlight();
    fraServiceMenu->show();
    mainMenuShown_ = false;
}

void PanelItems::SelectServicePage(int index) {
    if (index < 0 || index >= ServicePageCount)
        return;
    // The old button and page are reset while the index still points at them. Choosing the current
    // page again goes through the same steps and ends in the same state. The menu strips are left
    // alone; the two Show methods swap them.
    cmbServiceMenu[servicePageIndex_]->buttonFace();
    fraServiceMenuItem[servicePageIndex_]->hide();
    servicePageIndex_ = index;
    cmbServiceMenu[servicePageIndex_]->highlight();
    fraServiceMenuItem[servicePageIndex_]->show();
}

void PanelItems::SelectMainPage(int index) {
    // The limit is the number of buttons, not of pages: index 4 names an existing page but has no
    // button to highlight, so it is refused.
    if (index < 0 || index >= MainMenuCount)
        return;
    cmbMainMenu[mainPageIndex_]->buttonFace();
    fraMainMenuItem[mainPageIndex_]->hide();
    mainPageIndex_ = index;
    cmbMainMenu[mainPageIndex_]->highlight();
    fraMainMenuItem[mainPageIndex_]->show();
}

bool PanelItems::setMainPageIndex(int index) {
    if (index < 0 || index >= MainMenuCount)
        return false;
    // Only the number changes, and the page on show stays visible. ShowMainMenu() has to follow,
    // since it hides all pages; SelectMainPage() would hide the page stored here instead of the
    // one on show.
    mainPageIndex_ = index;
    return true;
}

bool PanelItems::setServicePageIndex(int index) {
    if (index < 0 || index >= ServicePageCount)
        return false;
    servicePageIndex_ = index;
    return true;
}

const std::array<QString, 7>& PanelItems::warningCaptions() {
    // A local static is filled on the first call and then kept. The constructor reaches this
    // through warnings(), so the language of the captions is settled by the time the first panel
    // state exists.
    static const std::array<QString, 7> captions{
        QCoreApplication::translate("GeneratorPanel", "Door"),
        QCoreApplication::translate("GeneratorPanel", "Gen. Over."),
        QCoreApplication::translate("GeneratorPanel", "Tube Over."),
        QCoreApplication::translate("GeneratorPanel", "Rotor"),
        QCoreApplication::translate("GeneratorPanel", "Overheat"),
        QCoreApplication::translate("GeneratorPanel", "Technique"),
        QCoreApplication::translate("GeneratorPanel", "Collimator")};
    return captions;
}

std::array<PanelItems::Warning, 7> PanelItems::warnings() const {
    const auto& c = warningCaptions();
    // The order here is what gives warningLabel(i) its meaning, and c[i] must stay beside the
    // matching box. The array is built anew on each call, but the captions are implicitly shared
    // strings, so their characters are not copied.
    return {{
        {txtDoorOpenWarning, c[0]},
        {txtGeneratorOverloadWarning, c[1]},
        {txtTubeOverloadWarning, c[2]},
        {txtRotorWarning, c[3]},
        {txtOverheatWarning, c[4]},
        {txtTechniqueWarning, c[5]},
        {txtCollimatorWarning, c[6]},
    }};
}
