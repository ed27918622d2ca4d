#include "console/mendora_console.h"

#include "ui/controls.h"

#include <QGroupBox>
#include <QPushButton>

void ctrMendoraConsole::EnableVexa(bool status) {
    cmdVexa->setVisible(status);
}

void ctrMendoraConsole::EnableVedurEzid(bool status) {
    cmdVedurEzid->setVisible(status);
}

void ctrMendoraConsole::fmessVexa(const QString& value) {
    // Code (2), sign (1), position (3), reading (4): "PS+000" followed by the reading is the
    // longitudinal zero point.
    struct Signal {
        const char* code;
        const char* box;
    };
    static const Signal signals_[] = {
        {"PS", "OTCLong"}, {"PB", "OTCTray"}, {"AA", "TubeAlfa"}, {"AB", "TubeBeta"}, {"SI", "SID"},
    };
    if (value.size() < 3)
        return;
    const QString code = value.left(2);
    const QChar sign = value.at(2);
    const QString position = value.mid(3, 3);
    const QString reading = value.mid(6, 4);
    for (const Signal& s : signals_) {
        if (code != QLatin1String(s.code))
            continue;
        const bool sid = code == QLatin1String("SI");
        QString row;
        if (sign == QLatin1Char('+'))
            row = (position == QLatin1String("000") && !sid) ? QStringLiteral("Zero")
                                                             : QStringLiteral("Plus");
        else if (sign == QLatin1Char('-'))
            row = QStringLiteral("Minus");
        else
            return;
        const QString name =
            QStringLiteral("txt") + QString::fromLatin1(s.box) + row + QStringLiteral("ADC");
        if (auto* box = fraVexa->findChild<QWidget*>(name))
            ui::setText(box, reading);
        return;
    }
}
