#pragma once

#include "platform/serial_port.h"
#include "platform/testing/virtual_clock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <functional>
#include <utility>

// A serial port for the targets without widgets: it hands the engine each record's bytes as they
// lie in the input and shows every frame to a looker as it is written (or drops it, without
// one), so that a record costs no copy and no list of writes.
class InputPort final : public SerialPort {
public:
    using Written = std::function<void(const QByteArray&)>;
    InputPort() = default;
    explicit InputPort(Written written) : written_(std::move(written)) {}

    void open() override { open_ = !openFails_; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    int lastEvent() const override { return ReceiveEvent; }
    int bytesWaiting() const override { return static_cast<int>(waiting_.size()); }
    QByteArray read(int maxBytes) override {
        const QByteArrayView out = waiting_.first(std::min<qsizetype>(maxBytes, waiting_.size()));
        waiting_ = waiting_.sliced(out.size());
        return QByteArray::fromRawData(out.data(), out.size());
    }
    void write(const QByteArray& bytes) override {
        if (open_ && written_)
            written_(bytes);
    }
    QString lastError() const override { return QString(); }
    QString deviceName() const override { return QString(); }

    void push(QByteArrayView bytes) {
        if (!open_ || bytes.isEmpty())
            return;
        waiting_ = bytes;
        emit notification(ReceiveEvent);
        waiting_ = {};
    }
    void setOpenFails(bool fails) { openFails_ = fails; }
    // The device goes away while open.
    void pull() {
        if (!open_)
            return;
        open_ = false;
        emit lost();
    }

private:
    Written written_;
    QByteArrayView waiting_;
    bool open_ = false;
    bool openFails_ = false;
};

// Time goes on by a record's step, but no further than the next timer due: a second of status
// polls and retries would cost more than the whole record and show nothing a few more records
// cannot.
inline void advanceRecordStep(VirtualClock& clock, qint64 step) {
    const qint64 due = clock.nextDeadline();
    clock.advance(due >= 0 && due - clock.now() < step ? due - clock.now() : step);
}
