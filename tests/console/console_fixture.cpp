/*
 * Builds a console on fake time, a fake serial port and a program directory of its own, and lets a
 * test act as both operator and generator. The constructor wires the fakes into a Platform,
 * start() opens the port before the window shows, and the rest moves time, reads back written
 * frames or works controls found by name.
 */
#include "console/console_fixture.h"

#include "support/acknowledging_line.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QPushButton>
#include <QTest>

ConsoleFixture::ConsoleFixture(const Files& files, const QString& commandLine, TraceSink* trace) {
    for (const auto& [name, contents] : files)
        home_.write(name, contents);
    // The section is cleared here and again in the destructor, so settings kept from one fixture
    // do not shape the next.
    store_.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
    Platform p;
    p.clock = &clock_;
    p.serial = &serial_;
    p.ini = &ini_;
    p.settings = &store_;
    p.messages = &messages_;
    p.programDir = home_.path();
    p.commandLine = commandLine;
    p.trace = trace;
    console_ = new ctrMendoraConsole(p, &host_);
    host_.resize(800, 600);
    console_->setGeometry(host_.rect());
}

ConsoleFixture::~ConsoleFixture() {
    // Deleted by hand although host_ is its parent: the console goes while the fakes it points to
    // still live, and before the section is cleared below.
    delete console_;
    store_.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
}

void ConsoleFixture::start() {
    console_->PortOpen(true);
    host_.show();
}

void ConsoleFixture::advanceAnswering(qint64 ms) {
    advanceAcknowledging(clock_, serial_, ms);
}

void ConsoleFixture::resize(int width, int height) {
    host_.resize(width, height);
    console_->setGeometry(0, 0, width, height);
}

QList<ConsoleFixture::Frame> ConsoleFixture::commandFrames() const {
    QList<Frame> out;
    for (const Frame& f : written())
        if (f.text != "ST" && f.text != "HU")
            out.append(f);
    return out;
}

QList<QByteArray> ConsoleFixture::commands() const {
    QList<QByteArray> out;
    for (const Frame& f : commandFrames())
        out.append(f.text);
    return out;
}

QList<ConsoleFixture::Frame> ConsoleFixture::written() const {
    QList<Frame> out;
    for (const FakeSerialPort::Write& w : serial_.writes()) {
        QByteArray b = w.bytes;
        // Takes off the closing CR, LF and 0x03, so a five-byte HU frame comes back as HU; a write
        // without that ending is kept whole.
        if (b.endsWith("\r\n\x03"))
            b.chop(3);
        out.append({w.time, b});
    }
    return out;
}

QList<QByteArray> ConsoleFixture::writtenTexts() const {
    return serial_.frames();
}

bool ConsoleFixture::enabled(const char* name) {
    return ui::enabledFlag(control(name));
}

quint32 ConsoleFixture::color(const char* name) {
    return ui::backColor(control(name));
}

QString ConsoleFixture::text(const char* name) {
    return ui::text(control(name));
}

void ConsoleFixture::press(const char* name) {
    QTest::mousePress(control(name), Qt::LeftButton);
}

void ConsoleFixture::release(const char* name) {
    QTest::mouseRelease(control(name), Qt::LeftButton);
}

void ConsoleFixture::click(const char* name) {
    QTest::mouseClick(control(name), Qt::LeftButton);
}
