// The panel's controls turned into the generator model's calls. Menus switch the items' pages
// (generator_panel.cpp); everything else is here, page by page.

#include "link/model/generator_model.h"
#include "link/panel/generator_panel.h"
#include "link/panel/panel_wiring.h"

#include <QComboBox>
#include <QEvent>
#include <QPlainTextEdit>

namespace {

using panel_wiring::onClick;
using panel_wiring::onHoldEnd;
using panel_wiring::onPress;
using panel_wiring::onRelease;

// Clears the traffic window when the technician clicks into it or onto its frame.
class ClickToClear : public QObject {
public:
    // The parent owns the filter, so it needs no delete of its own and goes with the parent. One
    // instance may watch several widgets, because the handler never looks at which one sent the
    // event.
    ClickToClear(QObject* parent, std::function<void()> clear)
        : QObject(parent), clear_(std::move(clear)) {}

protected:
    // Only looks on: clear_ runs first, then the base class answers false, so the widget still
    // gets its press. The second press of a double click arrives as MouseButtonDblClick and does
    // not clear again.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            clear_();
        return QObject::eventFilter(watched, event);
    }

private:
    // Called without a test for empty, and calling an empty std::function throws, so the
    // constructor must be given a real one.
    std::function<void()> clear_;
};

// A press-and-hold button: its press and the end of its hold.
template <typename Down, typename Up>
void hold(QPushButton* button, QObject* context, Down down, Up up) {
    // The end is wired through onHoldEnd rather than onRelease, so that a button disabled or
    // hidden under the finger still ends what its press began.
    onPress(button, context, down);
    onHoldEnd(button, context, up);
}

} // namespace

// Call once per panel, after its controls exist. Connections to lambdas are not checked for
// duplicates, so a second call would make a button act twice per press and add a second clearing
// filter. Without an owner nothing is wired. The lambdas hold a bare pointer to the model, and the
// connections made here directly end with owner_, not with the model, so the model must outlive
// the controls' use.
void GeneratorPanel::connectTo(GeneratorModel& model) {
    if (!owner_)
        return;
    GeneratorModel* m = &model;
    QObject* c = owner_;

    // ---- RAD page
    hold(cmbKVPUp, c, [m] { m->KVPUpMouseDown(); }, [m] { m->KVPUpMouseUp(); });
    // Up and down have separate ends throughout the RAD page, so each hold must be paired with the
    // end of its own direction.
    hold(cmbKVPDown, c, [m] { m->KVPDownMouseDown(); }, [m] { m->KVPDownMouseUp(); });
    hold(cmbMAUp, c, [m] { m->MAUpMouseDown(); }, [m] { m->MAUpMouseUp(); });
    hold(cmbMADown, c, [m] { m->MADownMouseDown(); }, [m] { m->MADownMouseUp(); });
    hold(cmbMASUp, c, [m] { m->MASUpMouseDown(); }, [m] { m->MASUpMouseUp(); });
    hold(cmbMASDown, c, [m] { m->MASDownMouseDown(); }, [m] { m->MASDownMouseUp(); });
    hold(cmbMSUp, c, [m] { m->MSUpMouseDown(); }, [m] { m->MSUpMouseUp(); });
    hold(cmbMSDown, c, [m] { m->MSDownMouseDown(); }, [m] { m->MSDownMouseUp(); });
    onRelease(cmbToggleFocus, c, [m] { m->toggleFocusReleased(); });
    // The index is captured by value: each button keeps its own number, where a reference to i
    // would dangle once the loop is over. The position in the array is the number the model gets,
    // so reordering the array changes what the buttons mean.
    for (int i = 0; i < static_cast<int>(cmbTM.size()); ++i)
        onClick(cmbTM[i], c, [m, i] { m->techniqueModeClicked(i); });
    onRelease(cmbReadExposureCounter, c, [m] { m->readExposureCounterReleased(); });
    // QComboBox::activated comes only from the user's choice, also when the same entry is picked
    // again. When showItem calls setCurrentIndex to show the model's value, nothing is sent back
    // to the model.
    QObject::connect(comboReadExposureCounter, &QComboBox::activated, c,
                     [m](int i) { m->exposureCounterChosen(i); });
    onRelease(cmbDoseLastExposure, c, [m] { m->LastExposureDose(); });
    onRelease(cmbDoseAccumulated, c, [m] { m->AccumulatedDose(); });
    onRelease(cmbDoseReset, c, [m] { m->DosemeterReset(false); });
    QObject::connect(cmdSWExposure, &QPushButton::clicked, c, [m] { m->SoftwareExposure(true); });

    // ---- AEC and DAEC pages
    for (int e = 0; e < 2; ++e) {
        // The two sets of field buttons are equal in effect: e is not passed on, so the left
        // button of either set sends 0, the centre one 1 and the right one 2.
        onClick(cmbAECFieldLeft[e], c, [m] { m->aecFieldClicked(0); });
        onClick(cmbAECFieldCenter[e], c, [m] { m->aecFieldClicked(1); });
        onClick(cmbAECFieldRight[e], c, [m] { m->aecFieldClicked(2); });
    }
    for (int i = 0; i < static_cast<int>(cmbAECFilmScreen.size()); ++i)
        onRelease(cmbAECFilmScreen[i], c, [m, i] { m->SetAECFilmScreen(i, false); });
    for (int i = 0; i < static_cast<int>(cmbAECDensity.size()); ++i)
        onRelease(cmbAECDensity[i], c, [m, i] { m->aecDensityReleased(i); });
    for (int i = 0; i < static_cast<int>(cmbDAECDensity.size()); ++i)
        onRelease(cmbDAECDensity[i], c, [m, i] { m->daecDensityReleased(i); });
    hold(cmbAECDensityUp, c, [m] { m->AECDensityUpMouseDown(); },
         [m] { m->AECDensityUpMouseUp(); });
    hold(cmbAECDensityDown, c, [m] { m->AECDensityDownMouseDown(); },
         [m] { m->AECDensityDownMouseUp(); });
    // The DAEC buttons have their own press call, with true for up, but share the end with the AEC
    // buttons above. A change to AECDensityUpMouseUp or AECDensityDownMouseUp therefore reaches
    // both sets.
    hold(cmbDAECDensityUp, c, [m] { m->daecDensityPressed(true); },
         [m] { m->AECDensityUpMouseUp(); });
    hold(cmbDAECDensityDown, c, [m] { m->daecDensityPressed(false); },
         [m] { m->AECDensityDownMouseUp(); });
    hold(cmbAECBrightnessUp, c, [m] { m->BrightnessUpMouseDown(); },
         [m] { m->BrightnessUpMouseUp(); });
    hold(cmbDAECBrightnessUp, c, [m] { m->BrightnessUpMouseDown(); },
         [m] { m->BrightnessUpMouseUp(); });
    hold(cmbDAECBrightnessDown, c, [m] { m->BrightnessDownMouseDown(); },
         [m] { m->BrightnessDownMouseUp(); });
    // The AEC page's brightness down button takes one step per click, in every working mode.
    onRelease(cmbAECBrightnessDown, c, [m] { m->BrightnessOneDown(); });
    onRelease(cmbDigitalAEC, c, [m] { m->digitalAecReleased(); });
    onRelease(cmbPhotomultiplier, c, [m] { m->photomultiplierReleased(); });

    // ---- Fluoro page
    hold(cmbFlKVPUp, c, [m] { m->FlKVPUpMouseDown(); }, [m] { m->FLKVPUpMouseUp(); });
    hold(cmbFlKVPDown, c, [m] { m->FlKVPDownMouseDown(); }, [m] { m->FLKVPDownMouseUp(); });
    hold(cmbFlPPSUp, c, [m] { m->FLPPSUpMouseDown(); }, [m] { m->FLPPSUpMouseUp(); });
    hold(cmbFlPPSDown, c, [m] { m->FLPPSDownMouseDown(); }, [m] { m->FLPPSDownMouseUp(); });
    // Acts as the finger goes down, and nothing is wired to the release, so keeping the button
    // held does not toggle it again.
    onPress(cmbFlContinuous, c, [m] { m->FlContinuousToggle(); });
    // A click needs the finger to lift over the button, so sliding off first cancels it. The
    // buttons wired with onRelease do not depend on where the finger has slid.
    onClick(cmbFlPPSNext, c, [m] { m->FlPPSNext(); });
    // One call per release, with true for up. Unlike the kVp and PPS buttons above, these tell the
    // model nothing at the press, so no repeat can start from them.
    onRelease(cmbFlMAUp, c, [m] { m->fluoroMAReleased(true); });
    onRelease(cmbFlMADown, c, [m] { m->fluoroMAReleased(false); });
    onRelease(cmdFlResetTime, c, [m] { m->FlTimeReset(false); });
    onRelease(cmbToggleABS, c, [m] { m->absReleased(); });
    onRelease(cmbFlHighDose, c, [m] { m->highDoseReleased(); });
    onClick(cmbFluoroAlarmReset, c, [m] { m->alarmResetClicked(); });
    onRelease(cmbContrastUp, c, [m] { m->FlContrastUp(); });
    onRelease(cmbContrastDown, c, [m] { m->FlContrastDown(); });
    onRelease(cmbFlKVPTracking, c, [m] { m->FlKVPToggleKVPTracking(); });
    onRelease(cmbKVPTrackingUp, c, [m] { m->FlKVPTrackingUp(); });
    onRelease(cmbKVPTrackingDown, c, [m] { m->FlKVPTrackingDown(); });
    for (int i = 0; i < static_cast<int>(cmbFlMag.size()); ++i)
        onRelease(cmbFlMag[i], c, [m, i] { m->FlMagnification(i, false); });

    // ---- Configuration page
    onRelease(cmbConfTubeUp, c, [m] { m->ConfTubeUp(); });
    onRelease(cmbConfTubeDown, c, [m] { m->ConfTubeDown(); });
    onRelease(cmbConfWMUp, c, [m] { m->ConfWorkingModeUp(); });
    onRelease(cmbConfWMDown, c, [m] { m->ConfWorkingModeDown(); });
    onRelease(cmbConfAECUp, c, [m] { m->ConfICUp(); });
    onRelease(cmbConfAECDown, c, [m] { m->ConfICDown(); });
    onRelease(cmbKVTrackingUp, c, [m] { m->ConfKVTrackingUp(); });
    onRelease(cmbKVTrackingDown, c, [m] { m->ConfKVTrackingDown(); });
    // Each row ties a button to the two strings its click sends: cmbConfFailSafeDown, for example,
    // calls workstationSettingClicked("WSF", "-"). A further setting needs only its two rows here.
    const struct {
        QPushButton* button;
        const char* mnemonic;
        const char* direction;
    } workstationSteps[] = {
        {cmbConfWSInterlockUp, "WSI", "+"}, {cmbConfWSInterlockDown, "WSI", "-"},
        {cmbConfFailSafeUp, "WSF", "+"},    {cmbConfFailSafeDown, "WSF", "-"},
        {cmbConfSyncTypeUp, "WSS", "+"},    {cmbConfSyncTypeDown, "WSS", "-"},
    };
    // The lambda copies the two pointers instead of capturing s, because the table is a local that
    // is gone when connectTo returns. The string literals they point to last for the whole
    // program.
    for (const auto& s : workstationSteps)
        onClick(s.button, c, [m, mnemonic = s.mnemonic, direction = s.direction] {
            m->workstationSettingClicked(mnemonic, direction);
        });
    onClick(cmbDfltConfig, c, [m] { m->DefaultConfiguration(false); });
    onRelease(cmbConfiguration, c, [m] { m->configurationReleased(); });

    // ---- Calibration page
    hold(cmbKVPCalUp, c, [m] { m->calibrationKVPPressed(true); }, [m] { m->KVPUpMouseUp(); });
    hold(cmbKVPCalDown, c, [m] { m->calibrationKVPPressed(false); },
         [m] { m->KVPDownMouseUp(); });
    // The mAs buttons share both press and end with the RAD page, so a change to those handlers
    // shows on both pages.
    hold(cmbMASCalUp, c, [m] { m->MASUpMouseDown(); }, [m] { m->MASUpMouseUp(); });
    hold(cmbMASCalDown, c, [m] { m->MASDownMouseDown(); }, [m] { m->MASDownMouseUp(); });
    hold(cmbMACalUp, c, [m] { m->calibrationMAPressed(true); }, [m] { m->MAUpMouseUp(); });
    hold(cmbMACalDown, c, [m] { m->calibrationMAPressed(false); }, [m] { m->MADownMouseUp(); });
    // Both directions end in the same call, which is not told which button was held.
    hold(cmbCalValueUp, c, [m] { m->calibrationValuePressed(true); },
         [m] { m->calibrationValueReleased(); });
    hold(cmbCalValueDown, c, [m] { m->calibrationValuePressed(false); },
         [m] { m->calibrationValueReleased(); });
    // Movement and release reach the model as separate calls, and each carries the slider's value,
    // so the model never has to ask the control for it.
    QObject::connect(sldCalValue, &CalibrationSlider::scrolled, c,
                     [m](int value) { m->calibrationSliderMoved(value); });
    QObject::connect(sldCalValue, &CalibrationSlider::released, c,
                     [m](int value) { m->calibrationSliderReleased(value); });
    onClick(cmbSaveCalValue, c, [m] { m->CalibrationValueRead(); });
    onRelease(cmbStoreCalValue, c, [m] { m->CalibrationValueStore(false); });
    onRelease(cmbResetExposureCounter, c, [m] { m->resetExposureCounterReleased(); });
    // As with the other counter box, picking the entry already shown is still reported, so the
    // same choice can be made twice running.
    QObject::connect(comboResetExposureCounter, &QComboBox::activated, c,
                     [m](int i) { m->resetExposureCounterChosen(i); });
    onClick(cmbToggleFocusCal, c, [m] { m->focusChangeClicked(); });
    onRelease(cmbCalFocusSet, c, [m] { m->focusSetReleased(); });
    onClick(cmbToggleFocusConfirm, c, [m] { m->focusChangeConfirmed(); });
    onClick(cmbToggleFocusDismiss, c, [m] { m->focusChangeDismissed(); });
    onRelease(cmbCalibration, c, [m] { m->calibrationButtonReleased(); });
    onRelease(cmbAutocalibration, c, [m] { m->ToggleAutocalibrationFeature(); });
    // AutocalSequenceState counts unanswered waits per click of Confirm and of Dismiss, so each
    // click should reach the model as a single call.
    onClick(cmbAutocalConfirm, c, [m] { m->autocalConfirmClicked(); });
    onClick(cmbAutocalDismiss, c, [m] { m->autocalDismissClicked(); });

    // ---- Comm page and the traffic window
    for (QComboBox* box :
         {cmbCommPort, cmbCommBaudRate, cmbCommParity, cmbCommDataBits, cmbCommStopBits})
        QObject::connect(box, &QComboBox::activated, c,
                         [m, box](int i) { m->commSettingChosen(box->objectName(), i); });
    QObject::connect(cmbCommOnOff, &QPushButton::clicked, c, [m] { m->commOnOffClicked(); });
    QObject::connect(cmbToggleDebug, &QPushButton::clicked, c, [m] { m->debugWindowClicked(); });
    // One filter serves both widgets below and belongs to the owner, which deletes it.
    auto* clear = new ClickToClear(c, [m] { m->clearDebugText(); });
    // A QPlainTextEdit gets its mouse presses on the viewport, the child widget that shows the
    // text, so the filter has to sit there. The frame around it is a separate widget and needs the
    // filter as well.
    txtDebugComm->viewport()->installEventFilter(clear);
    fraDebug->installEventFilter(clear);

    // ---- Workstation row and status strip
    for (int i = 0; i < static_cast<int>(cmbWS.size()); ++i)
        onRelease(cmbWS[i], c, [this, m, i] {
            // The model acts before the buttons are touched. The loops use the panel's own array,
            // hence the captured this: the panel, like the model, must still exist when a button
            // is released.
            m->workstationReleased(i);
            // Taking the buttons away and back drops the pressed look and the focus frame.
            for (QPushButton* b : cmbWS)
                b->setEnabled(false);
            // A second loop, so that all are off before the first comes back. Done one by one, the
            // focus leaving a button could settle on its neighbour in the row.
            for (QPushButton* b : cmbWS)
                b->setEnabled(true);
        });
    onRelease(cmbResetError, c, [m] { m->resetErrorReleased(); });
}
