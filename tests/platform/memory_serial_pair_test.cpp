/*
 * Runs two in-memory serial ports joined by a simulated line, with time taken from a virtual
 * clock. Bytes written at one end reach the other only while a test advances the clock, so the
 * usual course is to open the console end, write, advance, and then compare what the receivers
 * collected. The fixture holds one clock, one pair and a receiver at each end, and gtest builds it
 * anew for each test. Later tests close, cut, unplug or overfill the line and check which bytes
 * are lost.
 */
#include "platform/memory_serial_pair.h"
#include "platform/testing/virtual_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drains an end on every notification and notes when each byte came.
struct Receiver {
    struct Arrival {
        qint64 time;
        char byte;
    };
    // The slot keeps this and a reference to the clock, so a Receiver must stay at its address,
    // neither copied nor moved, while its port can still notify.
    Receiver(SerialPort* port, const VirtualClock& clock) {
        QObject::connect(port, &SerialPort::notification, port, [this, port, &clock](int kind) {
            ++notifications;
            EXPECT_EQ(kind, SerialPort::ReceiveEvent);
            // Taking one byte at a time until the port is empty gives each byte its own entry;
            // bytes that were waiting together share one time.
            while (port->bytesWaiting() > 0)
                for (char c : port->read(1))
                    arrivals.push_back({clock.now(), c});
        });
    }
    QByteArray bytes() const {
        QByteArray out;
        for (const Arrival& a : arrivals)
            out.append(a.byte);
        return out;
    }
    std::vector<Arrival> arrivals;
    int notifications = 0;
};

class MemorySerialPairTest : public ::testing::Test {
protected:
    // Settings go in before the open. A failed ASSERT here leaves only this helper, not the test
    // that called it.
    void openConsole(const char* settings = "19200,n,8,1") {
        pair.consoleEnd()->setSettings(QString::fromLatin1(settings));
        pair.consoleEnd()->open();
        ASSERT_TRUE(pair.consoleEnd()->isOpen());
    }

    // Declaration order matters: the pair takes the clock's address and the receivers use both, so
    // the clock is built first and destroyed last.
    VirtualClock clock;
    MemorySerialPair pair{&clock};
    Receiver atConsole{pair.consoleEnd(), clock};
    Receiver atSimulator{pair.simulatorEnd(), clock};
};

TEST_F(MemorySerialPairTest, BytesTravelOneByteTimeApartAndNeverInsideWrite) {
    struct Case {
        const char* settings;
        // Arrival of each of the five bytes, in whole milliseconds (10 bits per byte, rounded up).
        std::vector<qint64> times;
    };
    // At 19200 baud a byte takes 0.52 ms, so five end at 0.52, 1.04, 1.56, 2.08 and 2.60 ms, seen
    // at 1, 2, 2, 3 and 3. Rounding applies to the running total; rounding each byte alone would
    // give 1 to 5.
    const Case cases[] = {
        {"19200,n,8,1", {1, 2, 2, 3, 3}},
        {"9600,n,8,1", {2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // These hide the fixture's members of the same names, so each case starts at time zero on
        // an idle line.
        VirtualClock clock;
        MemorySerialPair pair(&clock);
        Receiver atSimulator(pair.simulatorEnd(), clock);
        pair.consoleEnd()->setSettings(QString::fromLatin1(c.settings));
        pair.consoleEnd()->open();

        pair.consoleEnd()->write("ST\r\n\x03");
        EXPECT_EQ(atSimulator.notifications, 0);
        clock.advance(100);

        // ASSERT rather than EXPECT, because the loop below indexes arrivals and needs all five to
        // be there.
        ASSERT_EQ(atSimulator.bytes(), QByteArray("ST\r\n\x03"));
        for (size_t i = 0; i < c.times.size(); ++i)
            EXPECT_EQ(atSimulator.arrivals[i].time, c.times[i]) << "byte " << i;
    }
}

TEST_F(MemorySerialPairTest, BothDirectionsKeepTheirOrderAndQueueBehindABusyLine) {
    openConsole();
    pair.consoleEnd()->write("KV+\r\n\x03");
    pair.consoleEnd()->write("HU\r\n\x03");
    pair.simulatorEnd()->write("AK\r\x03");
    clock.advance(1000);

    EXPECT_EQ(atSimulator.bytes(), QByteArray("KV+\r\n\x03HU\r\n\x03"));
    EXPECT_EQ(atConsole.bytes(), QByteArray("AK\r\x03"));
    // Eleven bytes at 19200 baud take 5.7 ms: the second frame waited for the first.
    EXPECT_EQ(atSimulator.arrivals.back().time, 6);
    // Four bytes take 2.08 ms, seen at 3. The eleven bytes going the other way do not delay them,
    // as each direction has its own line time.
    EXPECT_EQ(atConsole.arrivals.back().time, 3);
    EXPECT_EQ(pair.bytesInFlightToSimulator(), 0);
    EXPECT_EQ(pair.bytesInFlightToConsole(), 0);
}

TEST_F(MemorySerialPairTest, TheConsoleEndCanBeToldToFailItsOpen) {
    pair.consoleEnd()->setOpenFails(true, QStringLiteral("Port busy"));
    pair.consoleEnd()->open();
    EXPECT_FALSE(pair.consoleEnd()->isOpen());
    EXPECT_EQ(pair.consoleEnd()->lastError(), QStringLiteral("Port busy"));

    pair.consoleEnd()->setOpenFails(false);
    pair.consoleEnd()->open();
    EXPECT_TRUE(pair.consoleEnd()->isOpen());
    EXPECT_TRUE(pair.consoleEnd()->lastError().isEmpty());
    // No test opens the simulator end; it counts as open from the start.
    EXPECT_TRUE(pair.simulatorEnd()->isOpen());
}

TEST_F(MemorySerialPairTest, AClosedConsoleEndDropsTrafficBothWays) {
    // Written while the console end is closed: lost, also after it opens.
    pair.simulatorEnd()->write("ST1\r\x03");
    pair.consoleEnd()->write("ST\r\n\x03");
    clock.advance(50);
    openConsole();
    clock.advance(50);
    EXPECT_TRUE(atConsole.bytes().isEmpty());
    EXPECT_TRUE(atSimulator.bytes().isEmpty());

    // In flight when it closes: lost too, and nothing waits in its buffer afterwards.
    pair.simulatorEnd()->write("ST2\r\x03");
    // After 2 ms three of the five bytes have arrived (0.52, 1.04 and 1.56 ms), so the close falls
    // in the middle of the frame.
    clock.advance(2);
    const qsizetype before = atConsole.arrivals.size();
    pair.consoleEnd()->close();
    clock.advance(50);
    EXPECT_EQ(static_cast<qsizetype>(atConsole.arrivals.size()), before);
    EXPECT_EQ(pair.consoleEnd()->bytesWaiting(), 0);
    EXPECT_EQ(pair.bytesInFlightToConsole(), 0);
}

TEST_F(MemorySerialPairTest, FailingWritesGoNowhereAndLeaveThePortOpen) {
    openConsole();
    pair.consoleEnd()->setWriteFails(true);
    pair.consoleEnd()->write("ST\r\n\x03");
    clock.advance(50);
    EXPECT_TRUE(atSimulator.bytes().isEmpty());
    EXPECT_TRUE(pair.consoleEnd()->isOpen());
    pair.consoleEnd()->setWriteFails(false);
    pair.consoleEnd()->write("HU\r\n\x03");
    clock.advance(50);
    EXPECT_EQ(atSimulator.bytes(), QByteArray("HU\r\n\x03"));
}

TEST_F(MemorySerialPairTest, AReceiverThatDoesNotReadHoldsAtMostOneBuffer) {
    openConsole();
    // This removes the fixture receiver's connection, so nothing empties the simulator end's
    // buffer any more.
    QObject::disconnect(pair.simulatorEnd(), nullptr, nullptr, nullptr);
    pair.consoleEnd()->write(QByteArray(MemorySerialPair::BufferSize + 5000, 'x'));
    pair.consoleEnd()->write(QByteArray(100, 'y'));
    // The first write alone overfills the line: its last 5000 bytes are dropped, and the 100 that
    // follow find no room either.
    EXPECT_EQ(pair.bytesInFlightToSimulator(), MemorySerialPair::BufferSize);
    clock.advance(60000);
    EXPECT_EQ(pair.simulatorEnd()->bytesWaiting(), MemorySerialPair::BufferSize);
}

TEST_F(MemorySerialPairTest, ACutCableLosesTrafficBothWaysUntilItIsMended) {
    openConsole();
    pair.simulatorEnd()->write("ST2\r\x03");
    // One millisecond lets just the first byte through (0.52 ms); the second is due at 1.04 ms,
    // after the cut.
    clock.advance(1);
    pair.setCut(true);
    pair.consoleEnd()->write("ST\r\n\x03");
    pair.simulatorEnd()->write("ST7\r\x03");
    clock.advance(50);
    // What was on the line when it was cut is gone too; neither end notices anything.
    EXPECT_EQ(atConsole.bytes().size(), 1);
    EXPECT_TRUE(atSimulator.bytes().isEmpty());
    EXPECT_TRUE(pair.consoleEnd()->isOpen());

    pair.setCut(false);
    pair.consoleEnd()->write("HU\r\n\x03");
    clock.advance(50);
    EXPECT_EQ(atSimulator.bytes(), QByteArray("HU\r\n\x03"));
}

TEST_F(MemorySerialPairTest, AnUnpluggedConsoleEndIsLostAndCannotOpenUntilPluggedIn) {
    openConsole();
    int lost = 0;
    QObject::connect(pair.consoleEnd(), &SerialPort::lost, pair.consoleEnd(), [&] { ++lost; });
    pair.simulatorEnd()->write("ST2\r\x03");
    // The lost signal comes from within unplug() itself, so the count is checked without advancing
    // the clock.
    pair.consoleEnd()->unplug();
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(pair.consoleEnd()->isOpen());
    pair.consoleEnd()->open();
    EXPECT_FALSE(pair.consoleEnd()->isOpen());
    EXPECT_FALSE(pair.consoleEnd()->lastError().isEmpty());
    clock.advance(50);
    EXPECT_TRUE(atConsole.bytes().isEmpty());

    pair.consoleEnd()->plugIn();
    openConsole();
    // Neither the refused open nor plugging in and opening again may report the loss a second
    // time.
    EXPECT_EQ(lost, 1);
}

} // namespace
