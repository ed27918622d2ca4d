#pragma once

#include "dialogs/popup_panel.h"

namespace dialogs {

// Asks for a workstation number from 1 to 8.
class ctrSelWS : public PopupPanel {
    Q_OBJECT
    Q_PROPERTY(qint16 WorkstationSelected READ WorkstationSelected WRITE setWorkstationSelected)
public:
    static constexpr double DesignWidth = 9120;
    static constexpr double DesignHeight = 8475;
    static constexpr qint16 FirstWorkstation = 1;
    static constexpr qint16 LastWorkstation = 8;

    explicit ctrSelWS(QWidget* parent = nullptr);

    qint16 WorkstationSelected() const { return workstation_; }
    // Shown as written, even outside 1 to 8; Up and Down then step from there.
    void setWorkstationSelected(qint16 workstation);

    // Write-only properties.
    void setConsoleBackColor(ui::ColorValue color);
    void setsSelectWS(const QString& text);
    void setsWSUp(const QString& text);
    void setsWSDown(const QString& text);
    void setsOK(const QString& text);

signals:
    // Raised by cmdOK once the container's controls are enabled again. The argument is a copy
    // of the selection, so a handler that removes the panel at once still holds a live value.
    void OK(qint16& WorkstationSelected);

private:
    void cmbWSUp_Click();
    void cmbWSDown_Click();
    void cmdOK_Click();

    Outline* Shape1;
    QLabel* lblSelectWS;
    QLabel* Label3;
    QLabel* lblWS;
    QPushButton* cmbWSUp;
    QPushButton* cmbWSDown;
    QPushButton* cmdOK;

    qint16 workstation_ = FirstWorkstation;
};

} // namespace dialogs
