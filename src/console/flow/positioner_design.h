#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <vector>

// The autotracking screen as designed: five pages, one per analog signal, each with the rows
// of its calibration points. The form builds the pages from it, the calibration sends and
// reads by it. The titles and captions are English; the form shows them translated.
namespace console {

struct VexaPageDesign {
    const char* frame;
    const char* title;
    const char* titleLabel;
    const char* button;
    const char* buttonCaption;
    // The signal's message code.
    const char* code;
    // The stem of the row element names: txt<stem>Plus, cmdSet<stem>Plus, txt<stem>PlusADC.
    const char* stem;
    bool hasZero;
};

inline constexpr std::array<VexaPageDesign, 5> VexaPages{{
    {"fraLong", QT_TRANSLATE_NOOP("ctrMendoraConsole", "Ceiling Suspension Longitudinal Position"),
     "lblLongTitle", "cmdLongPosition",
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Ceiling Suspension Longitudinal Position"), "PS",
     "OTCLong", true},
    {"fraTray", QT_TRANSLATE_NOOP("ctrMendoraConsole", "Table Tray Position Calibration"),
     "lblTrayTitle", "cmdTrayPosition",
     QT_TRANSLATE_NOOP("ctrMendoraConsole", "Table Tray Position"), "PB", "OTCTray", true},
    {"fraAlfa", QT_TRANSLATE_NOOP("ctrMendoraConsole", "Tube Alfa Calibration"), "lblAlfaTitle",
     "cmdAlfaTubeAngle", QT_TRANSLATE_NOOP("ctrMendoraConsole", "Tube Alfa Angle"), "AA",
     "TubeAlfa", true},
    {"fraBeta", QT_TRANSLATE_NOOP("ctrMendoraConsole", "Tube Beta Calibration"), "lblBetaTitle",
     "cmdBetaTubeAngle", QT_TRANSLATE_NOOP("ctrMendoraConsole", "Tube Beta Angle"), "AB",
     "TubeBeta", true},
    {"fraSID", QT_TRANSLATE_NOOP("ctrMendoraConsole", "SID Calibration"), "lblSIDTitle", "cmdSID",
     "SID", "SI", "SID", false},
}};

// One row of a page: its value box, Set button and ADC readout.
struct VexaRowDesign {
    const char* suffix;
    const char* caption;
    // '+' for the "+", "0" and "Max" rows, '-' for the "-" and "Min" rows.
    char sign;
    bool zero;
};

// The rows of a page, top to bottom: "+" (the SID's "Max"), "0" where the signal has a zero
// point, "-" (the SID's "Min").
inline std::vector<VexaRowDesign> vexaRows(const VexaPageDesign& page) {
    const bool sid = !page.hasZero;
    std::vector<VexaRowDesign> rows{
        {"Plus", sid ? QT_TRANSLATE_NOOP("ctrMendoraConsole", "Max") : "+", '+', false}};
    if (page.hasZero)
        rows.push_back({"Zero", "0", '+', true});
    rows.push_back(
        {"Minus", sid ? QT_TRANSLATE_NOOP("ctrMendoraConsole", "Min") : "-", '-', false});
    return rows;
}

} // namespace console
