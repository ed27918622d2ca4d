/*
 * Tests the simulator as a separate process, its pseudo-terminal port inside this process, and its
 * command line and traffic printing as plain functions. In the first test the program prints the
 * path it serves as its first output line; the test opens that path with the console's own port
 * class, sends a status request and looks for the answer both on the line and in the printed
 * traffic. Standard output thus carries first the path and then the log, and is gathered in one
 * buffer. The waits on processes and bytes have time limits, since these run on the real clock.
 */
#include "platform/qt_serial_port.h"
#include "sim/sim_command_line.h"

#include <gtest/gtest.h>

#include <QProcess>

#ifdef Q_OS_UNIX
#include "sim/pty_serial_port.h"
#include "support/pty_pair.h"
#endif

namespace {

#ifdef Q_OS_UNIX
// On a pseudo-terminal, which only Linux offers here.

// Every wait below is bounded; the whole test stays under 20 s even when all of them time out.
TEST(BrontixSim, ServesAPseudoTerminalAndAnswersStatusOnTheRealClock) {
    QProcess process;
    process.start(QStringLiteral(BRONTIX_SIM_PATH), {QStringLiteral("--powered")});
    ASSERT_TRUE(process.waitForStarted(3000));
    // Reading the output removes it from the process, so everything is added up here: the path is
    // cut from the front and the log searched later.
    QByteArray printed;
    auto collect = [&] { printed += process.readAllStandardOutput(); };
    // Output can come in pieces, so the wait is for a whole line; a path cut short would name
    // another device.
    ASSERT_TRUE(waitUntil(
        [&] {
            collect();
            return printed.contains('\n');
        },
        3000))
        << process.readAllStandardError().toStdString();
    const QString path = QString::fromLocal8Bit(printed.left(printed.indexOf('\n')));
    ASSERT_TRUE(path.startsWith(QStringLiteral("/dev/"))) << path.toStdString();

    // The second argument turns a port number into a device name. This one ignores the number and
    // holds its own copy of the path.
    QtSerialPort port(nullptr, [path](int) { return path; });
    port.setSettings(QStringLiteral("19200,n,8,1"));
    port.open();
    ASSERT_TRUE(port.isOpen()) << port.lastError().toStdString();
    QByteArray answer;
    QObject::connect(&port, &SerialPort::notification, &port, [&](int) {
        while (port.bytesWaiting() > 0)
            answer += port.read(port.bytesWaiting());
    });
    port.write("ST\r\n\x03");
    EXPECT_TRUE(waitUntil([&] { return answer.contains("ST2\r\x03"); }, 3000))
        << answer.toStdString();
    // The log reaches the test through another channel than the answer and may lag behind it, so
    // it gets its own wait.
    EXPECT_TRUE(waitUntil(
        [&] {
            collect();
            return printed.contains("<< ST2\n");
        },
        3000))
        << printed.toStdString();
    // No wait here: the request is expected in the log by the time its answer has been printed.
    EXPECT_TRUE(printed.contains(">> ST\n"));

    port.close();
    process.terminate();
    // terminate() only asks. A process still running after three seconds is killed, so that none
    // outlives the test.
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

TEST(PtySerialPort, CarriesBytesBothWaysAndOutlivesTheConsolesCloseAndReopen) {
    sim::PtySerialPort master;
    master.open();
    ASSERT_TRUE(master.isOpen()) << master.lastError().toStdString();
    // The name is read after open(), and it is the path that the console side opens.
    const QString path = master.deviceName();
    QByteArray atMaster;
    QObject::connect(&master, &SerialPort::notification, &master, [&](int kind) {
        EXPECT_EQ(kind, SerialPort::ReceiveEvent);
        while (master.bytesWaiting() > 0)
            atMaster += master.read(1);
    });

    // The second round opens the same path after the first console has closed, while the master
    // stays open throughout.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QtSerialPort console(nullptr, [path](int) { return path; });
        console.setSettings(QStringLiteral("19200,n,8,1"));
        console.open();
        ASSERT_TRUE(console.isOpen()) << console.lastError().toStdString();
        QByteArray atConsole;
        QObject::connect(&console, &SerialPort::notification, &console,
                         [&](int) { atConsole += console.read(console.bytesWaiting()); });
        // The buffer outlives both rounds, so it is emptied to keep the first round's bytes out of
        // the second comparison.
        atMaster.clear();
        // The length is given because the data holds a zero byte, at which a plain string would
        // end after five of the seven bytes.
        console.write(QByteArray("ST\r\n\x03\x00\xff", 7));
        EXPECT_TRUE(waitUntil([&] { return atMaster.size() >= 7; }, 3000));
        EXPECT_EQ(atMaster, QByteArray("ST\r\n\x03\x00\xff", 7));
        master.write("ST2\r\x03");
        // Equality, not contains(): a stray byte before or within the answer lets the wait run out
        // and the test fail.
        EXPECT_TRUE(waitUntil([&] { return atConsole == "ST2\r\x03"; }, 3000))
            << atConsole.toStdString();
        console.close();
    }
}
#endif

// A port that cannot be opened ends the simulator at once, naming the port and why.
TEST(BrontixSim, APortItCannotOpenEndsItWithTheReason) {
#ifdef Q_OS_UNIX
    const QString device = QStringLiteral("/dev/does-not-exist-mendora");
#else
    const QString device = QStringLiteral("COM250");
#endif
    QProcess process;
    process.start(QStringLiteral(BRONTIX_SIM_PATH), {QStringLiteral("--device"), device});
    ASSERT_TRUE(process.waitForFinished(10000));
    // The exit code tells a caller of the failure, and the text on standard error names the device
    // before the reason.
    EXPECT_EQ(process.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(err.startsWith(QStringLiteral("brontix-sim: cannot open %1: ").arg(device)))
        << err.toStdString();
#ifndef Q_OS_UNIX
    EXPECT_TRUE(err.contains(QStringLiteral("no such port"))) << err.toStdString();
#endif
    // Standard output is where a served path is announced, so it must stay empty when there is
    // none.
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty()) << "no line served";
}

TEST(BrontixSim, CommandLine) {
    // The parser expects the program's name as the first argument, as in a real argument list, so
    // it is put in front here.
    const auto parse = [](QStringList args) {
        args.prepend(QStringLiteral("brontix-sim"));
        return sim::parseSimCommandLine(args);
    };
    const sim::SimCommandLine d = parse({});
#ifdef Q_OS_UNIX
    EXPECT_TRUE(d.error.isEmpty()); // a pseudo-terminal of its own
#else
    EXPECT_EQ(d.error, QStringLiteral("name the COM port to serve with --device COM<n>"));
#endif
    EXPECT_TRUE(d.device.isEmpty());
    EXPECT_FALSE(d.powered);
    // Minus one stands for a time that was not asked for, which keeps it apart from a time of
    // zero.
    EXPECT_EQ(d.errorAfterMs, -1);
    EXPECT_EQ(d.silentAfterMs, -1);

    // Units differ between options: --error-after, --silent-after and --silent-for take seconds,
    // so 2.5 becomes 2500 ms, while --latency, --garbage, --boot-silence and --initialization are
    // already in milliseconds.
    const sim::SimCommandLine c = parse({"--device",
                                         "/dev/ttyUSB0",
                                         "--baud",
                                         "9600",
                                         "--error-after",
                                         "2.5",
                                         "--error-code",
                                         "33",
                                         "--silent-after",
                                         "10",
                                         "--silent-for",
                                         "5",
                                         "--drop-ack",
                                         "3",
                                         "--latency",
                                         "400",
                                         "--garbage",
                                         "700",
                                         "--third-tube",
                                         "--tube3-in-tube2",
                                         "--boot-silence",
                                         "100",
                                         "--initialization",
                                         "200",
                                         "--lf"});
    EXPECT_TRUE(c.error.isEmpty()) << c.error.toStdString();
    EXPECT_EQ(c.device, QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(c.baud, 9600);
    EXPECT_EQ(c.errorAfterMs, 2500);
    EXPECT_EQ(c.errorCode, 33);
    EXPECT_EQ(c.silentAfterMs, 10000);
    EXPECT_EQ(c.silentForMs, 5000);
    EXPECT_EQ(c.dropEveryNthAck, 3);
    EXPECT_EQ(c.options.responseLatencyMs, 400);
    EXPECT_EQ(c.garbageEveryMs, 700);
    EXPECT_TRUE(c.options.thirdTube);
    EXPECT_TRUE(c.options.tube3InTube2Reply);
    EXPECT_EQ(c.options.bootSilenceMs, 100);
    EXPECT_EQ(c.options.initializationMs, 200);
    EXPECT_EQ(c.options.terminator, '\n');

    // Besides malformed numbers and unknown words, some entries are wrong only in context:
    // --tube3-in-tube2 needs --third-tube, and --fault-every needs --faults. The time 1e9 reads as
    // a number, but as seconds it makes 1e12 ms, more than 32 bits hold.
    for (const QStringList& bad :
         {QStringList{"--latency", "fast"}, QStringList{"--drop-ack", "-1"},
          QStringList{"--baud", "19200.5"}, QStringList{"--tube3-in-tube2"},
          QStringList{"--error-after", "1e9"}, QStringList{"stray"}, QStringList{"--nope"},
          QStringList{"--faults", "corrupt,nope"}, QStringList{"--fault-every", "700"}}) {
        EXPECT_FALSE(parse(bad).error.isEmpty()) << bad.join(' ').toStdString();
    }
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_TRUE(parse({"--help"}).helpText.contains(QStringLiteral("--silent-after")));
    // With --faults present the same --fault-every 700 is accepted. The list of faults is checked
    // but kept as the text that was given.
    const sim::SimCommandLine f =
        parse({"--device", "/dev/ttyUSB0", "--faults", "corrupt,break", "--fault-every", "700",
               "--autocal-result-after-exposure"});
    EXPECT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    EXPECT_EQ(f.faults, QStringLiteral("corrupt,break"));
    EXPECT_EQ(f.faultEveryMs, 700);
    EXPECT_TRUE(f.options.autocalResultAfterExposure);
}

TEST(BrontixSim, TrafficIsPrintedReadably) {
    EXPECT_EQ(sim::printable("ST2"), QStringLiteral("ST2"));
    // The backslash is escaped too, as \x5c, so a printed \x03 can only mean the byte and not four
    // typed characters. The length of 4 counts bytes 0x03, backslash, A and 0xff.
    EXPECT_EQ(sim::printable(QByteArray("\x03\\A\xff", 4)), QStringLiteral("\\x03\\x5cA\\xff"));
}

} // namespace
