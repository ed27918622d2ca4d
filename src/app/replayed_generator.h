#pragma once

#include "platform/memory_serial_pair.h"
#include "sim/trace_replay.h"

#include <QWidget>

class Clock;
class QLabel;
class QPlainTextEdit;
class SerialPort;

// The generator of "-Simulate -replay TRACE": an in-memory line whose far end plays the
// generator's side of a recorded visit, and a window that follows the replay: the technician's
// recorded actions as they come due and every difference in the console's frames.
class ReplayedGenerator final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* Caption = QT_TR_NOOP("Trace Replay");

    // ended: the trace has the program's closing line.
    ReplayedGenerator(Clock* clock, const QString& traceName,
                      const std::vector<trace::Event>& events, bool ended,
                      QWidget* parent = nullptr);

    SerialPort* consoleEnd() { return line_.consoleEnd(); }
    sim::TraceReplay& replay() { return replay_; }
    void showBeside(const QWidget& mainWindow);

private:
    void add(const QString& line);

    MemorySerialPair line_;
    sim::TraceReplay replay_;
    QLabel* lblReplayState = nullptr;
    QPlainTextEdit* txtReplay = nullptr;
};
