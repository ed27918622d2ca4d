/*
 * One table pairs each listed caption field of ConsoleCaptions with its setter in
 * ctrMendoraConsole and its English text, and two functions walk it for different ends.
 * translateConsole() looks each English text up in the installed translations and pushes the
 * result through the setter; consoleCaptionTexts() hands out the field and the untranslated text
 * and never touches a console. A caption added as one row therefore reaches both functions. The
 * table is constant and holds no state between calls, so either function may be called repeatedly
 * and in any order.
 */
#include "app/console_captions.h"

#include "console/mendora_console.h"

#include <QCoreApplication>

namespace {

// Every caption property of the console with its English text, which is the console's own
// default: in English setting them changes nothing.
struct CaptionProperty {
    // A pointer to a data member: it names a QString field without needing a ConsoleCaptions
    // object, and a renamed or removed field stops the build. Only consoleCaptionTexts() uses it;
    // setting a caption goes through the setter below.
    QString ConsoleCaptions::*field;
    // A pointer to a member function, so one loop can call a different setter for each row. The
    // signature must match exactly: a setter that takes its text by value could not be listed
    // here.
    void (ctrMendoraConsole::*set)(const QString&);
    // The source text is also the lookup key. Changing a word here means the translation files no
    // longer match this entry, and the caption falls back to English until they are updated. It
    // points at a string literal, so nobody owns or frees it.
    const char* english;
};

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's lupdate, which could
// not find texts that reach translate() through a variable. The context in each row must equal the
// one translateConsole() passes, or the lookup fails. Field and setter are paired by hand: all
// rows have the same types, so the compiler accepts a row that joins one caption's field to
// another's setter. Equal texts share one translation: "Auto Calibration" stands for both sAutocal
// and scmbAutocalibration.
const CaptionProperty Properties[] = {
    {&ConsoleCaptions::sInitAutocal, &ctrMendoraConsole::setsInitAutocal,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Initializing Auto Calibration")},
    {&ConsoleCaptions::sExitAutocal, &ctrMendoraConsole::setsExitAutocal,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Exiting Auto Calibration")},
    {&ConsoleCaptions::sEnterAutocal, &ctrMendoraConsole::setsEnterAutocal,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Entering Auto Calibration")},
    {&ConsoleCaptions::sStopAutocal, &ctrMendoraConsole::setsStopAutocal,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Aborting Auto Calibration")},
    {&ConsoleCaptions::sAutocal, &ctrMendoraConsole::setsAutocal,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Auto Calibration")},
    {&ConsoleCaptions::sAutocalOK, &ctrMendoraConsole::setsAutocalOK,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "OK")},
    {&ConsoleCaptions::sAutocalERROR, &ctrMendoraConsole::setsAutocalERROR,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "ERROR")},
    {&ConsoleCaptions::sExitConfiguration, &ctrMendoraConsole::setsExitConfiguration,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Exiting Configuration")},
    {&ConsoleCaptions::sEnterConfiguration, &ctrMendoraConsole::setsEnterConfiguration,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Entering Configuration")},
    {&ConsoleCaptions::sExitCalibration, &ctrMendoraConsole::setsExitCalibration,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Exiting Calibration")},
    {&ConsoleCaptions::sEnterCalibration, &ctrMendoraConsole::setsEnterCalibration,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Entering Calibration")},
    {&ConsoleCaptions::sReadingExpCounters, &ctrMendoraConsole::setsReadingExpCounters,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Reading Exposure Counters")},
    {&ConsoleCaptions::sPleaseWait, &ctrMendoraConsole::setsPleaseWait,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Please Wait")},
    {&ConsoleCaptions::sClosing, &ctrMendoraConsole::setsClosing,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Closing ...")},
    {&ConsoleCaptions::sCommError, &ctrMendoraConsole::setsCommError,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Communications ERROR")},
    {&ConsoleCaptions::sGenerator, &ctrMendoraConsole::setsGenerator,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Generator")},
    {&ConsoleCaptions::sPoweringUp, &ctrMendoraConsole::setsPoweringUp,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Powering Up")},
    {&ConsoleCaptions::sPressConfirm, &ctrMendoraConsole::setsPressConfirm,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Press Confirm to Start")},
    {&ConsoleCaptions::sPressDismiss, &ctrMendoraConsole::setsPressDismiss,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Or Dismiss to Exit")},
    {&ConsoleCaptions::sNoAnswer, &ctrMendoraConsole::setsNoAnswer,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "No Answer from the Generator")},
    {&ConsoleCaptions::sPressPrepExpose, &ctrMendoraConsole::setsPressPrepExpose,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Press Prep and Expose")},
    {&ConsoleCaptions::sPowerUpGenerator, &ctrMendoraConsole::setsPowerUpGenerator,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "POWER UP THE GENERATOR")},
    {&ConsoleCaptions::sPortNotOpen, &ctrMendoraConsole::setsPortNotOpen,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "NOT OPEN")},
    {&ConsoleCaptions::sTryingAgain, &ctrMendoraConsole::setsTryingAgain,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Trying again ...")},
    {&ConsoleCaptions::scmbClose, &ctrMendoraConsole::setscmbClose,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Close")},
    {&ConsoleCaptions::scmbCancel, &ctrMendoraConsole::setscmbCancel,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Cancel")},
    {&ConsoleCaptions::sAECBackUpTime, &ctrMendoraConsole::setsAECBackUpTime,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "EXPOSURE ABORTED BY BACK-UP TIMER")},
    {&ConsoleCaptions::sAECCompensationError, &ctrMendoraConsole::setsAECCompensationError,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "WRONG AEC SELECTION")},
    {&ConsoleCaptions::sWSInterlock, &ctrMendoraConsole::setsWSInterlock,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "WORKSTATION INTERLOCK")},
    {&ConsoleCaptions::scmbReadExposureCounters, &ctrMendoraConsole::setscmbReadExposureCounters,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Read Exposure Counters")},
    {&ConsoleCaptions::scmbConfiguration, &ctrMendoraConsole::setscmbConfiguration,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Configuration")},
    {&ConsoleCaptions::scmbManualCalibration, &ctrMendoraConsole::setscmbManualCalibration,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Manual Calibration")},
    {&ConsoleCaptions::scmbAutocalibration, &ctrMendoraConsole::setscmbAutocalibration,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Auto Calibration")},
    {&ConsoleCaptions::scmbResetError, &ctrMendoraConsole::setscmbResetError,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "RESET ERROR")},
    {&ConsoleCaptions::sExposureCounters, &ctrMendoraConsole::setsExposureCounters,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "EXPOSURE COUNTERS")},
    {&ConsoleCaptions::sTube1RADCounter, &ctrMendoraConsole::setsTube1RADCounter,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "TUBE 1 RAD")},
    {&ConsoleCaptions::sTube2RADCounter, &ctrMendoraConsole::setsTube2RADCounter,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "TUBE 2 RAD")},
    {&ConsoleCaptions::sTubeFluoroCounter, &ctrMendoraConsole::setsTubeFluoroCounter,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "FLUORO")},
    {&ConsoleCaptions::sResetCounterYes, &ctrMendoraConsole::setsResetCounterYes,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Yes")},
    {&ConsoleCaptions::sResetCounterNo, &ctrMendoraConsole::setsResetCounterNo,
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "No")},
    {&ConsoleCaptions::sResetExposureCounterTube1,
     &ctrMendoraConsole::setsResetExposureCounterTube1,
     QT_TRANSLATE_NOOP("ctrMendoraConsole",
                       "Do you really want to reset RAD exposure counter for tube 1?")},
    {&ConsoleCaptions::sResetExposureCounterTube2,
     &ctrMendoraConsole::setsResetExposureCounterTube2,
     QT_TRANSLATE_NOOP("ctrMendoraConsole",
                       "Do you really want to reset RAD exposure counter for tube 2?")},
    {&ConsoleCaptions::sResetExposureCounterTube3,
     &ctrMendoraConsole::setsResetExposureCounterTube3,
     QT_TRANSLATE_NOOP("ctrMendoraConsole",
                       "Do you really want to reset RAD exposure counter for tube 3?")},
    {&ConsoleCaptions::sResetExposureCounterFluoro,
     &ctrMendoraConsole::setsResetExposureCounterFluoro,
     QT_TRANSLATE_NOOP("ctrMendoraConsole",
                       "Do you really want to reset fluoro time exposure counter?")},
};

} // namespace

namespace captions {

// The lookup uses the translators installed at the moment of the call, so they must be installed
// first, and a later change of language needs another call. A text without a translation comes
// back as its English source, so no caption is left blank for want of one.
void translateConsole(ctrMendoraConsole& console) {
    // The parentheses around console.*p.set are required, because a function call binds more
    // tightly than the .* operator.
    for (const CaptionProperty& p : Properties)
        (console.*p.set)(QCoreApplication::translate("ctrMendoraConsole", p.english));
    // This caption has no row in the table, so consoleCaptionTexts() does not report it. Its
    // literal stands directly in the translate() call, where lupdate finds it without a marker.
    console.setsResetTubeCounter(QCoreApplication::translate("ctrMendoraConsole", "Reset"));
}

// The list is built anew in table order, and the caller owns it. A caller reads the matching
// caption of some ConsoleCaptions object c as c.*field.
QList<std::pair<QString ConsoleCaptions::*, QString>> consoleCaptionTexts() {
    QList<std::pair<QString ConsoleCaptions::*, QString>> texts;
    // translate() also reads its source text as UTF-8, so a text with characters beyond ASCII
    // would come out the same here as in an untranslated console.
    for (const CaptionProperty& p : Properties)
        texts.append({p.field, QString::fromUtf8(p.english)});
    return texts;
}

} // namespace captions
