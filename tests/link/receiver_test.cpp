#include "support/link_fixture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

struct ReceiverTest : ::testing::Test {
    LinkFixture f;
    ParentRecorder parent;
    void SetUp() override {
        f.link().AddParentMessage(&parent, "handle", "PDK");
        f.open();
    }
};

TEST_F(ReceiverTest, TerminatorsCutChunksAndNeverReachAHandler) {
    // ETX and LF both end a chunk; an empty chunk dispatches nothing.
    f.push("PDK1\r\n\x03PDK2\r\x03\x03\n");
    EXPECT_EQ(parent.calls, (QStringList{"1", "2"}));
    EXPECT_TRUE(LinkTestAccess::chunk(f.link()).isEmpty());
}

TEST_F(ReceiverTest, BytesSplitAcrossNotificationsFormOneLine) {
    f.push("PD");
    f.push("K4");
    EXPECT_TRUE(parent.calls.isEmpty());
    f.push("2\r\x03");
    EXPECT_EQ(parent.calls, (QStringList{"42"}));
}

TEST_F(ReceiverTest, EveryByteValueIsConsumedWithoutHarm) {
    QByteArray all;
    for (int round = 0; round < 40; ++round)
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>((b * 37 + round) & 0xFF));
    f.push(all);
    f.push("\x03PDK9\r\x03");
    EXPECT_EQ(parent.calls.last(), "9");
}

TEST_F(ReceiverTest, EveryFiveHundredTwelfthByteWithoutATerminatorIsDropped) {
    f.push(QByteArray(511, 'a'));
    EXPECT_EQ(LinkTestAccess::byteCount(f.link()), 511);
    f.push("b"); // the 512th byte: dropped, the count starts again
    EXPECT_EQ(LinkTestAccess::chunk(f.link()), QByteArray(511, 'a'));
    EXPECT_EQ(LinkTestAccess::byteCount(f.link()), 0);
    f.push("c");
    EXPECT_EQ(LinkTestAccess::chunk(f.link()), QByteArray(511, 'a') + "c");
}

TEST_F(ReceiverTest, AChunkThatNeverEndsStaysBounded) {
    for (int i = 0; i < 25; ++i)
        f.push(QByteArray(4000, '\0'));
    EXPECT_LE(LinkTestAccess::chunk(f.link()).size(), 4096);
    f.push("\x03PDK5\r\x03");
    EXPECT_EQ(parent.calls, (QStringList{"5"}));
}

TEST_F(ReceiverTest, ReducedCommandsCarryRawValuesWhenSwitchedOn) {
    f.link().setReducedCommandCineAndDSI(true);
    QSignalSpy kv(f.events(), &BrontixSerialEvents::KVPCINEChangeValue);
    QSignalSpy dsi(f.events(), &BrontixSerialEvents::MSDSIChangeValue);
    f.push("PDK");
    f.push(QByteArray("K") + char(181));
    ASSERT_EQ(kv.size(), 1);
    EXPECT_EQ(kv.first().at(0).toString(), "81");
    EXPECT_EQ(LinkTestAccess::chunk(f.link()), "PDK");
    f.push(QByteArray("t") + char(1) + char(44));
    ASSERT_EQ(dsi.size(), 1);
    EXPECT_EQ(dsi.first().at(0).toString(), "300");
    EXPECT_EQ(LinkTestAccess::chunk(f.link()), "PDK");
    f.push("1\r\x03");
    EXPECT_EQ(parent.calls, (QStringList{"1"}));
    // A "K" followed by a small byte is ordinary text.
    f.push("K5\r\x03");
    EXPECT_EQ(kv.size(), 1);
}

TEST_F(ReceiverTest, ReducedCommandsArePlainTextWhenSwitchedOff) {
    QSignalSpy kv(f.events(), &BrontixSerialEvents::KVPCINEChangeValue);
    f.push(QByteArray("PDKK") + char(181) + "\r\x03");
    EXPECT_TRUE(kv.isEmpty());
    EXPECT_EQ(parent.calls, (QStringList{QString::fromLatin1("K\xb5")}));
}

} // namespace

namespace {

TEST(ReceiverNoAnswer, APhaseReplyStillSeesTheNoAnswerErrorThatStands) {
    // The poll declared the generator lost; its next report, whatever the code, comes through
    // the receiver to a phase reply that must still see the count.
    LinkFixture f;
    f.open();
    QSignalSpy error(f.events(), &BrontixSerialEvents::GeneratorERROR);
    LinkTestAccess::setNoAnswerCount(f.link(), 31);
    f.reply("ST0");
    ASSERT_EQ(error.size(), 1);
    EXPECT_EQ(error.first().at(0).value<qint16>(), 0);
    EXPECT_EQ(error.first().at(2).value<qint16>(), 2);
    EXPECT_EQ(LinkTestAccess::noAnswerCount(f.link()), 0); // the line itself was a sign of life
}

} // namespace
