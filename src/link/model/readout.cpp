#include "link/model/readout.h"

#include "ui/controls.h"

#include <QLabel>

namespace readout {

QString show(QLabel* label, QLatin1StringView text) {
    if (!label)
        return QString(text);
    // The label's own string, shared: no copy of the characters.
    QString shown = label->text();
    if (shown == text)
        return shown;
    ui::setText(label, QString(text));
    return label->text();
}

QString show(QWidget* widget, QLatin1StringView text) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return show(label, text);
    const QString made(text);
    ui::setText(widget, made);
    return made;
}

} // namespace readout
