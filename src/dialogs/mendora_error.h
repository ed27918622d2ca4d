#pragma once

#include "dialogs/popup_panel.h"

namespace dialogs {

// The console's message panel: a title line, a message of one or two lines and an OK button.
class ctrMendoraError : public PopupPanel {
    Q_OBJECT
public:
    static constexpr double DesignWidth = 6750;
    static constexpr double DesignHeight = 3720;

    explicit ctrMendoraError(QWidget* parent = nullptr);

    // Write-only properties.
    void setBackColor(ui::ColorValue color);
    void setCaption(const QString& caption);
    // May hold a line break (CR LF).
    void setsMessage(const QString& message);

signals:
    // Raised by cmbOK once the container's controls are enabled again.
    void OK();

private:
    void cmbOK_Click();

    Outline* Shape1;
    QLabel* myCaption;
    QGroupBox* Frame1;
    QLabel* lblError;
    QPushButton* cmbOK;
};

} // namespace dialogs
