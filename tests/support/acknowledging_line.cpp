/*
 * Compares the port's count of writes before and after each clock step to find the frames to
 * answer.
 */
#include "support/acknowledging_line.h"

#include <algorithm>

void advanceAcknowledging(VirtualClock& clock, FakeSerialPort& serial, qint64 ms) {
    qsizetype seen = serial.writes().size();
    for (qint64 done = 0; done < ms; done += 10) {
        // For 25 ms the steps are 10, 10 and 5.
        clock.advance(std::min<qint64>(10, ms - done));
        const qsizetype now = serial.writes().size();
        for (; seen < now; ++seen)
            if (serial.isOpen())
                serial.pushLine("AK");
        seen = serial.writes().size();
    }
}
