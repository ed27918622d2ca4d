/*
 * Checks the two sides of the link's tables: which phases each outgoing message is accepted in,
 * and which handler an incoming line reaches. A reply is matched by its longest known key over the
 * control's own table and the table of parent messages, with the own table winning a tie. Parent
 * handlers have to be registered before the lines arrive, and they log into one list, so the tests
 * can compare both values and order.
 */
#include "support/link_fixture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// Phase 1 is bit 0, so phase 8 gives 128 and phase 14 gives 8192, which still fits the 16-bit
// mask.
constexpr qint32 phaseBit(int code) {
    return 1 << (code - 1);
}

// A mnemonic that is not found gives -1, which has all bits set: a missing XR would read as
// accepted in phase 1 too, against its list of 3 and 4.
qint16 maskOf(BrontixSerialV3_07_MDC1& link, const char* mnemonic) {
    const MessageRecord* r = link.catalogue().find(mnemonic);
    return r ? r->mask : -1;
}

TEST(Catalogue, HoldsEveryMessageWithThePhasesTheGeneratorAcceptsItIn) {
    LinkFixture f;
    EXPECT_EQ(f.link().catalogue().entries().size(), 128);
    EXPECT_EQ(f.link().catalogue().entries().first().text, "MD?");
    EXPECT_EQ(f.link().catalogue().entries().last().text, "URS");
    struct Case {
        const char* mnemonic;
        QList<int> allowed;
    };
    const Case cases[] = {
        {"ST", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"HU", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"XR", {3, 4}},
        {"CFD", {8}},
        {"TU+", {8}},
        {"WSS", {8}},
        {"C++", {6, 9}},
        {"CV", {6, 9}},
        {"CAR", {6, 9}},
        {"CAU", {6, 9, 11, 12, 13}},
        {"RX", {2, 3, 6, 7, 8, 9, 10, 14}},
        {"KV+", {2, 5, 6, 9}},
        {"VR?", {2, 6, 8}},
        {"FLK++", {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mnemonic);
        const qint16 mask = maskOf(f.link(), c.mnemonic);
        // Each phase is tested both ways, so a phase too many fails as well as one too few. For XR
        // the bits are 4 and 8, and the other twelve must be clear.
        for (int code = 1; code <= 14; ++code)
            EXPECT_EQ((mask & phaseBit(code)) != 0, c.allowed.contains(code)) << "phase " << code;
    }
}

TEST(Dispatch, TheOwnTableHoldsEveryReplyWithURSAddedLast) {
    LinkFixture f;
    const auto& items = f.link().ownTable().items();
    // Stops here on a wrong size, since first() and last() below need a list that is not empty.
    ASSERT_EQ(items.size(), 85);
    EXPECT_EQ(items.first().key, "MD");
    EXPECT_EQ(items.last().key, "URS");
    EXPECT_EQ(items.last().name, "fmessURS");
    EXPECT_NE(f.link().ownTable().find("st"), nullptr);
    EXPECT_NE(f.link().ownTable().find("FlMaS"), nullptr);
    EXPECT_EQ(f.link().ownTable().find("PDK"), nullptr);
}

// A parent object whose handlers the control calls by name.
class Parent : public QObject {
    Q_OBJECT
public:
    // Shared by the three slots; the prefix tells which slot ran, whatever key the line carried.
    QStringList calls;
public slots:
    void PostdisplayKVP(const QString& value) { calls << "PDK:" + value; }
    void fmessVexa(const QString& value) { calls << "URS:" + value; }
    void other(const QString& value) { calls << "other:" + value; }
};

TEST(Dispatch, ParentMessagesAreCalledByNameAndTheFirstRegistrationStays) {
    LinkFixture f;
    Parent parent;
    EXPECT_TRUE(f.link().AddParentMessage(&parent, "PostdisplayKVP", "PDK"));
    // Accepted although the own table has this key too: registration refuses duplicates among
    // parent keys, and the tie is settled at dispatch.
    EXPECT_TRUE(f.link().AddParentMessage(&parent, "fmessVexa", "URS"));
    EXPECT_FALSE(f.link().AddParentMessage(&parent, "other", "pdk")); // same key, other case
    EXPECT_FALSE(f.link().AddParentMessage(&parent, "noSuchMethod", "QQ"));
    f.open();
    f.reply("PDK123");
    f.reply("URSRQ0512"); // the control's own "URS" wins
    f.reply("pdk7");
    EXPECT_EQ(parent.calls, (QStringList{"PDK:123", "PDK:7"}));
}

TEST(Dispatch, LinesOfAChunkAreDispatchedInOrderAndUnknownLinesAreDropped) {
    LinkFixture f;
    Parent parent;
    f.link().AddParentMessage(&parent, "PostdisplayKVP", "PDK");
    f.link().AddParentMessage(&parent, "other", "ZZ");
    f.open();
    // Starts from a count other than 0, so that the 0 read afterwards proves the lines reset it.
    LinkTestAccess::setNoAnswerCount(f.link(), 12);
    // The chunk splits into PDK1, ZZ2, an empty line, an unknown line and a bare PDK. The last
    // still calls its handler, with an empty value.
    f.push("PDK1\rZZ2\r\rnothing known\rPDK\r\x03");
    EXPECT_EQ(parent.calls, (QStringList{"PDK:1", "other:2", "PDK:"}));
    EXPECT_EQ(LinkTestAccess::noAnswerCount(f.link()), 0);
    LinkTestAccess::setNoAnswerCount(f.link(), 12);
    f.push("QQQ\r\x03"); // no key of any length: dropped, still a sign of life
    EXPECT_EQ(LinkTestAccess::noAnswerCount(f.link()), 0);
}

TEST(Dispatch, ALongerParentKeyBeatsAShorterOwnKey) {
    // "PD" is the control's own post-display reply; "PDK" is the container's.
    LinkFixture f;
    Parent parent;
    f.link().AddParentMessage(&parent, "PostdisplayKVP", "PDK");
    f.open();
    // Had PD been matched first, its handler would have taken the line with the value K081 and the
    // parent would have heard nothing.
    f.reply("PDK081");
    f.reply("PD0200000501000");
    EXPECT_EQ(parent.calls, (QStringList{"PDK:081"}));
}

} // namespace

#include "catalogue_dispatch_test.moc"
