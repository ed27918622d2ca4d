#pragma once

#include "dialogs/popup_panel.h"

namespace dialogs {

// Asks what to auto-calibrate: the mA of the small or the large focus, or one extended memory
// location "E1" to "E32"; or cancel.
class ctrASelFocusOrParam : public PopupPanel {
    Q_OBJECT
    Q_PROPERTY(bool SmallFocus READ SmallFocus WRITE setSmallFocus)
    Q_PROPERTY(bool LargeFocus READ LargeFocus WRITE setLargeFocus)
    Q_PROPERTY(qint16 AutocalParameter READ AutocalParameter WRITE setAutocalParameter)
    Q_PROPERTY(bool Cancel READ isCancel)
    Q_PROPERTY(bool SelAutocalmA READ SelAutocalmA)
    Q_PROPERTY(bool SelAutocalParameter READ SelAutocalParameter)
public:
    static constexpr double DesignWidth = 9120;
    static constexpr double DesignHeight = 8475;
    static constexpr qint16 FirstLocation = 1;
    static constexpr qint16 LastLocation = 32;
    static constexpr ui::ColorValue StartButtonOnColor = 0xE5E5E5;

    explicit ctrASelFocusOrParam(QWidget* parent = nullptr);

    // Writing one focus flag sets the other to its opposite. Writing true paints the chosen
    // focus button with the button-on colour and the other with the button-off colour; writing
    // false repaints nothing.
    bool SmallFocus() const { return smallFocus_; }
    void setSmallFocus(bool small);
    bool LargeFocus() const { return largeFocus_; }
    void setLargeFocus(bool large);

    // Shown as written, even outside 1 to 32; Up and Down then step from there.
    qint16 AutocalParameter() const { return location_; }
    void setAutocalParameter(qint16 location);

    // The answer: cancelled, the focus OK pressed, the location OK pressed.
    bool isCancel() const { return cancel_; }
    bool SelAutocalmA() const { return selAutocalmA_; }
    bool SelAutocalParameter() const { return selAutocalParameter_; }

    // Write-only properties.
    void setConsoleBackColor(ui::ColorValue color);
    void setsSelectFocus(const QString& text);
    void setsSelectExtMemory(const QString& text);
    void setsSmallFocus(const QString& text);
    void setsLargeFocus(const QString& text);
    void setsParameterUp(const QString& text);
    void setsParameterDown(const QString& text);
    // Both OK buttons.
    void setsOK(const QString& text);
    void setsCancel(const QString& text);

signals:
    // Either OK button, or cmbCancel; raised once the container's controls are enabled again.
    void OK();
    void Cancel();

private:
    void paintFocusButtons(QPushButton* chosen, QPushButton* other);
    void cmbParameterUp_Click();
    void cmbParameterDown_Click();
    void cmbOKFocus_Click();
    void cmbOKParameter_Click();
    void cmbCancel_Click();

    Outline* Shape1;
    QLabel* lblSelectFocus;
    QPushButton* cmbAutocalSmallFocus;
    QPushButton* cmbAutocalLargeFocus;
    QPushButton* cmbOKFocus;
    QLabel* lblSelectExtMemory;
    QLabel* Label3;
    QLabel* lblAutocalParameter;
    QPushButton* cmbParameterUp;
    QPushButton* cmbParameterDown;
    QPushButton* cmbOKParameter;
    QPushButton* cmbCancel;

    bool smallFocus_ = false;
    bool largeFocus_ = false;
    qint16 location_ = FirstLocation;
    bool cancel_ = false;
    bool selAutocalmA_ = false;
    bool selAutocalParameter_ = false;
};

} // namespace dialogs
