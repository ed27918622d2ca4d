#pragma once

#include <QByteArray>
#include <QtGlobal>

// One outgoing message: its text without framing, the phases it may be sent in, its time-out
// and whether it waits for the generator's "AK".
struct MessageRecord {
    QByteArray text;
    qint16 mask = 0;
    quint16 timeout = 0;
    bool acknowledged = false;
};

// Bit (code - 1) of a phase mask allows generator phase code; this mask allows every phase.
constexpr qint16 AllPhases = 16383;
