#pragma once

#include "dialogs/popup_panel.h"

namespace dialogs {

// Warns that auto calibration resets calibrated values and asks whether to go on.
class ctrAWarning : public PopupPanel {
    Q_OBJECT
    Q_PROPERTY(bool StartAutocal READ StartAutocal)
public:
    static constexpr double DesignWidth = 9120;
    static constexpr double DesignHeight = 8475;

    explicit ctrAWarning(QWidget* parent = nullptr);

    // True after Yes.
    bool StartAutocal() const { return startAutocal_; }

    // Write-only properties.
    void setBackColor(ui::ColorValue color);
    void setsWarning1(const QString& text);
    void setsWarning2(const QString& text);
    void setsWarning3(const QString& text);
    void setsWarning4(const QString& text);
    void setsAutocalYes(const QString& text);
    void setsAutocalNo(const QString& text);

signals:
    // Yes and No, raised once the container's controls are enabled again.
    void OK();
    void Cancel();

private:
    void cmbAutocalYes_Click();
    void cmbAutocalNo_Click();

    Outline* Shape1;
    QLabel* lblWarning1;
    QLabel* lblWarning2;
    QLabel* lblWarning3;
    QLabel* lblWarning4;
    QPushButton* cmbAutocalYes;
    QPushButton* cmbAutocalNo;

    bool startAutocal_ = false;
};

} // namespace dialogs
