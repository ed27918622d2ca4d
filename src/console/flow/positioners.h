#pragma once

#include "console/flow/console_screen.h"
#include "console/flow/sequence.h"

#include <QList>

#include <QString>

#include <array>
#include <memory>

class Timer;

namespace console {

// The positioner calibration screens: the autotracking positioner's analog signals, and the
// remote positioner's table, ADC reading and SID.
class Positioners final : public Sequence {
public:
    // One calibration point of the remote positioner: its parameter in tenths and its reading.
    struct RemotePointRecord {
        qint16 parameter = 0;
        qint16 reading = 0;
    };
    struct PositionerState {
        // The autotracking screen.
        bool VexaShown = false;
        // 0 longitudinal, 1 tray, 2 alfa, 3 beta, 4 SID.
        int VexaPage = 0;
        // The remote positioner screen.
        bool RemoteShown = false;
        int RemotePoint = 1;
        qint16 RemoteParameter = 40;
        std::array<RemotePointRecord, 4> RemotePoints{{{400, 0}, {1100, 0}, {1560, 0}, {1800, 0}}};
        qint16 RemoteSID = 1000;
    };
    // The parameter range the "+" and "-" buttons keep for each remote point.
    struct ParameterRange {
        qint16 lowest;
        qint16 highest;
    };
    static constexpr std::array<ParameterRange, 4> RemoteParameterRanges{
        {{0, 50}, {50, 100}, {100, 150}, {150, 200}}};
    static constexpr int RequestADCIntervalMs = 1500;
    static constexpr qint16 AllPhasesMask = 16383;

    explicit Positioners(ConsoleFlow& flow);
    ~Positioners();

    const PositionerState& positionerState() const { return positioners_; }
    void stopForClosing();
    // Both screens closed, the remote positioner out of its service mode.
    void closeScreens();
    // The positioner buttons the host offers, shown or hidden: a screen whose button goes
    // closes.
    void ShowCalibrationButton(bool status);
    void EnableVexa(bool status);
    void EnableVedurEzid(bool status);
    // Hosted outside the program's own window, the autotracking button is offered only where
    // the command line asks for it.
    void showVexaButtonForHost(bool asked);

    void cmdVexa_MouseDown();
    void selectVexaPage(int page);
    void setVexaPoint(int page, int row);
    // The parent handler of "URS" replies of the autotracking positioner: the reading goes into
    // the readout box of its signal and point.
    void fmessVexa(const QString& value);

    void cmdVedurEzid_MouseDown();
    void cmdNextCalibPoint_Click();
    void cmdUpParameter_Click();
    void cmdDownParameter_Click();
    void cmdStoreCalibPoint_Click();
    void cmdCalibrationGet_Click();
    void cmdUPSid_Click();
    void cmdDownSID_Click();
    void cmdSetNewSID_Click();
    void cmdRequestSID_Click();
    void onURSCalibrationGet(const QString& newmessage);
    void onURSRequestADC(const QString& newmessage);
    void onURSSidGetResponse(qint16 newmessage);

private:
    bool anyPositionerScreenShown() const;
    void holdModeButtons();
    void giveBackModeButtons();
    // A screen whose button has been hidden (a service phase took the panel's area) is closed.
    void closeScreensOfHiddenButtons();
    void closeVexa();
    void openRemote();
    void closeRemote();
    void backToFirstRemotePoint();
    void showRemotePoint(int point);
    void holdButtons(const QList<Control>& buttons);
    void showVexaButton(bool shown);
    void showRemoteButton(bool shown);

    PositionerState positioners_;
    // The positioner buttons as shown (the form builds them hidden), and the mode buttons held
    // while a screen is open.
    bool vexaButtonShown_ = false;
    bool remoteButtonShown_ = false;
    bool buttonsHeld_ = false;
    std::unique_ptr<Timer> tmrRequestADC;
};

} // namespace console
