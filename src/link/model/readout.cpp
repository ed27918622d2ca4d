#include "link/model/readout.h"

namespace readout {

QString show(PanelItem* readout, QLatin1StringView text) {
    if (!readout)
        return QString(text);
    // The item's own string, shared: no copy of the characters.
    if (readout->hasText() && readout->text() == text)
        return readout->text();
    readout->setText(QString(text));
    return readout->text();
}

} // namespace readout
