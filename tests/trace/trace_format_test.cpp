/*
 * Runs trace lines through the formatter and the parser. roundTrips() pairs events with their
 * expected lines; one test formats each event, compares the bytes and parses the line back, while
 * a second table gives the parser broken lines and looks for part of the error text. formatEvent
 * ends its line with an LF and parseEvent is given the line without it, so the LF comes off in
 * between. The magic line and the header have a test each.
 */
#include "trace/trace_format.h"

#include <QTimeZone>

#include <gtest/gtest.h>

// The trace's grammar: every event written reads back as it was, with the line looking as the
// README shows it, and a line that breaks the grammar is refused with the reason.

namespace {

using trace::Event;
using trace::Kind;

Event event(qint64 ms, Kind kind) {
    Event e;
    e.ms = ms;
    e.kind = kind;
    return e;
}

struct RoundTrip {
    const char* name;
    Event event;
    const char* line; // as written, without its LF
};

std::vector<RoundTrip> roundTrips() {
    std::vector<RoundTrip> out;
    auto add = [&](const char* name, Event e, const char* line) { out.push_back({name, e, line}); };

    Event tx = event(374, Kind::Tx);
    tx.bytes = QByteArray("ST\r\n\x03");
    add("Frame", tx, "374 TX ST<CR><LF><ETX>");

    Event rx = event(380, Kind::Rx);
    // The length has to be given: without it the array would end at the zero byte after "A<B ".
    // Only the last byte of a message needs its blank escaped, so the blank before the CR stays
    // plain.
    rx.bytes = QByteArray("A<B \x00\x7F\xE9 \r\x03", 10);
    add("EveryByteThatIsNoPlainCharacter", rx, "380 RX A<x3C>B <x00><x7F><xE9> <CR><ETX>");

    Event trailing = event(381, Kind::Rx);
    // After RX comes the separating blank and then the two of the message, three in a row, so a
    // parser that skipped repeated blanks would lose them.
    trailing.bytes = "  two blanks, one at the end ";
    add("BlanksKeptAndTheLastOneEscaped", trailing, "381 RX   two blanks, one at the end<x20>");

    Event retry = event(700, Kind::Retry);
    retry.number = 2;
    retry.bytes = "CF1";
    add("Retry", retry, "700 RETRY 2 CF1");

    // With no bytes, the blank that would separate them is left out too, and the line ends at the
    // word.
    Event emptyDrop = event(701, Kind::Drop);
    emptyDrop.word = "unanswered";
    add("DropOfTheEmptyMessage", emptyDrop, "701 DROP unanswered");

    Event port = event(0, Kind::Port);
    port.word = "failed";
    port.number = 3;
    // Blanks separate the fields, so one inside the device name is written <x20>. The text is the
    // last field and keeps its blank in "Permission denied".
    port.name = "/dev/my port";
    port.settings = "9600,e,7,2";
    port.text = "Permission denied";
    add("PortWithABlankInTheDevice", port,
        "0 PORT failed 3 /dev/my<x20>port 9600,e,7,2 Permission denied");

    // The name is left empty and is written as a dash to hold its place. Settings that really are
    // a dash become <x2D>, or they would read back as empty.
    Event closed = event(5, Kind::Port);
    closed.word = "closed";
    closed.number = 1;
    closed.settings = "-";
    add("EmptyTokenAndALoneDash", closed, "5 PORT closed 1 - <x2D>");

    Event phase = event(2004, Kind::Phase);
    phase.number = 99;
    add("PhaseWithoutCaption", phase, "2004 PHASE 99");

    Event button = event(30000, Kind::Button);
    button.word = "press";
    button.name = "cmbReadExposureCounters";
    button.text = "Read\r\nExposure Counters";
    add("ButtonWithABrokenCaption", button,
        "30000 BUTTON press cmbReadExposureCounters Read<CR><LF>Exposure Counters");

    Event error = event(72369, Kind::Error);
    error.number = -20;
    // Text goes out as UTF-8 with its bytes above 0x7F unescaped, unlike the received byte 0xE9
    // above, which becomes <xE9>. The opening bracket is escaped in both, the closing one in
    // neither.
    error.text = QStringLiteral("Überhitzung <Röhre>");
    // The literal is split after \x9C because the b and e that follow are hex digits and would be
    // read as part of the escape.
    add("ErrorInUtf8", error,
        "72369 ERROR -20 \xC3\x9C"
        "berhitzung <x3C>R\xC3\xB6hre>");

    add("CommunicationLost", event(90000, Kind::CommLost), "90000 COMMLOST");
    Event lost = event(90001, Kind::Lost);
    lost.number = 17;
    add("EventsLost", lost, "90001 LOST 17");
    // Fifteen digits are still accepted as a time; the table of refused lines has one with
    // sixteen.
    add("End", event(999999999999999LL, Kind::End), "999999999999999 END");
    return out;
}

TEST(TraceFormat, EveryEventReadsBackAsItWasWritten) {
    for (const RoundTrip& c : roundTrips()) {
        SCOPED_TRACE(c.name);
        const QByteArray line = trace::formatEvent(c.event);
        EXPECT_EQ(line.toStdString(), std::string(c.line) + '\n');
        Event back;
        QString error;
        // Stops the test at the first line that is refused, as there is then no event to compare.
        ASSERT_TRUE(trace::parseEvent(line.chopped(1), back, &error)) << error.toStdString();
        EXPECT_TRUE(back.sameAs(c.event));
    }
}

TEST(TraceFormat, ALineThatBreaksTheGrammarIsRefusedWithItsReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Each reason is only a fragment of the message, so the wording around it is free. The counts
    // in it leave out the time and the event: "opened 1 /dev/ttyS0" makes 3 of the 5 fields of
    // PORT. The last row has a number that overflows 64 bits and is refused like a word.
    const Case cases[] = {
        {"", "does not begin with the time"},
        {"12x TX ST", "does not begin with the time"},
        {"-5 TX ST", "does not begin with the time"},
        {"1234567890123456 END", "does not begin with the time"},
        {"12", "has a time but no event"},
        {"12 FOO bar", "unknown event \"FOO\""},
        {"12 tx ST", "unknown event \"tx\""},
        {"12 TX ST<CR", "opens no escape"},
        {"12 TX <BEL>", "unknown escape <BEL>"},
        {"12 TX <xG1>", "unknown escape <xG1>"},
        {"12 TX ST\t2", "raw control byte 0x09"},
        {"12 RETRY two CF1", "RETRY wants a number, not \"two\""},
        {"12 RETRY", "RETRY wants a number after it"},
        {"12 DROP lost CF1", "DROP \"lost\" is none of unanswered, unsent, full"},
        {"12 PORT opened 1 /dev/ttyS0", "PORT wants 5 fields, the line ends after 3"},
        {"12 PORT gone 1 - - x", "PORT \"gone\" is none of opened, failed, lost, reopened, closed"},
        {"12 COMMLOST now", "COMMLOST takes 0 field(s); the line has more"},
        {"12 LOST 3 more", "LOST takes 1 field(s); the line has more"},
        {"12 PHASE 99999999999999999999", "PHASE wants a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Event e;
        QString error;
        EXPECT_FALSE(trace::parseEvent(QByteArrayView(c.line), e, &error));
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.reason))) << error.toStdString();
    }
}

TEST(TraceFormat, TheFirstLineNamesTheFormat) {
    QString error;
    EXPECT_TRUE(trace::parseMagic(trace::magicLine(), &error));
    EXPECT_EQ(trace::magicLine(), QByteArray("MENDORA-TRACE 1"));
    EXPECT_FALSE(trace::parseMagic("MENDORA-TRACE 2", &error));
    EXPECT_TRUE(error.contains("format 2, written by another version")) << error.toStdString();
    EXPECT_FALSE(trace::parseMagic("MENDORA-TRACE", &error));
    // Split after \x7F because the E of ELF is a hex digit and would extend the escape.
    EXPECT_FALSE(trace::parseMagic("\x7F"
                                   "ELF\x02\x01",
                                   &error));
    EXPECT_TRUE(error.contains("not a Mendora trace")) << error.toStdString();
}

TEST(TraceFormat, TheHeaderReadsBackWithItsTimeZone) {
    trace::Header h;
    h.started = QDateTime(QDate(2025, 3, 4), QTime(10, 15, 2, 123), QTimeZone(3600));
    h.program = "Mendora V6.18";
    h.port = "2";
    h.device = "/dev/ttyUSB0";
    h.line = "19200,n,8,1";
    h.part = 3;
    h.follows = "mendora-20250304-101502-2.trace";
    const QByteArray text = trace::formatHeader(h);
    EXPECT_TRUE(text.startsWith("MENDORA-TRACE 1\n# started: 2025-03-04T10:15:02.123+01:00\n"))
        << text.toStdString();
    trace::Header back;
    // The magic line goes through here as well, and so does an empty piece if the text ends in LF;
    // neither may disturb the fields gathered in back.
    for (const QByteArray& line : text.split('\n'))
        trace::parseHeaderLine(line, back);
    EXPECT_EQ(back.started, h.started);
    // QDateTime compares instants, so 09:15:02.123 UTC would pass the check above; the offset
    // needs its own.
    EXPECT_EQ(back.started.offsetFromUtc(), 3600);
    EXPECT_EQ(back.program, h.program);
    EXPECT_EQ(back.device, h.device);
    EXPECT_EQ(back.line, h.line);
    EXPECT_EQ(back.part, 3);
    EXPECT_EQ(back.follows, h.follows);
}

} // namespace
