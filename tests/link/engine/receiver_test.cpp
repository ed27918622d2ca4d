/*
 * Feeds bytes to the engine through a fake serial port and checks what reaches the host, the
 * parent table and the receive state. Bytes gather in a chunk until LF or ETX, the chunk is split
 * into lines at CR, and each line that is not empty goes to the longest key that fits. Fixed cases
 * cover the framing, and a plain model run on random streams checks that the size of the reads
 * makes no difference. The rest covers the two length limits, the reduced commands, the hold on
 * sending and the debug text.
 */
#include "engine_rig.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The entries of reads are pushed one by one, so a case can split a line between reads. The
// expected replies are written as handler name, colon and value, and the handler's name need not
// resemble the key: HE25 gives fmessHU:25.
struct FramingCase {
    const char* what;
    QList<QByteArray> reads;
    QStringList replies;
    QStringList parent;
    int linesHeard;
};

TEST(EngineReceiver, CutsChunksAtTerminatorsAndLinesAtCarriageReturns) {
    const FramingCase cases[] = {
        {"a phase reply, then an empty chunk", {"ST2\r\n\x03"}, {"fmessGeneratorPhase:2"}, {}, 1},
        {"the longest key wins", {"KVS 81\r\x03"}, {"fmessKVPDisplay: 81"}, {}, 1},
        {"five-letter key", {"FLMAS12\n"}, {"fmessFlMADisplay:12"}, {}, 1},
        {"and one shorter", {"FLMA7\n"}, {"fmessFlMA:7"}, {}, 1},
        {"a line that is only a key", {"XE\x03"}, {"fmessExposureEnd:"}, {}, 1},
        {"two lines of one chunk, in order",
         {"HE25\rST2\r\x03"},
         {"fmessHU:25", "fmessGeneratorPhase:2"},
         {},
         2},
        {"keys in any letter case, values as sent",
         {"st2\rFlMaS1a\r\x03"},
         {"fmessGeneratorPhase:2", "fmessFlMADisplay:1a"},
         {},
         2},
        {"a line split over three reads", {"S", "T", "7\r\x03"}, {"fmessGeneratorPhase:7"}, {}, 1},
        {"LF and ETX both end a chunk",
         {"KV81\nMA200\x03"},
         {"fmessKVPValue:81", "fmessMAValue:200"},
         {},
         2},
        {"empty lines and chunks dispatch nothing", {"\r\r\x03\x03\n"}, {}, {}, 0},
        {"no key of any length: dropped, still heard", {"QZ12\r\x03"}, {}, {}, 1},
        {"the parent table after the own one", {"PDK81\r\x03"}, {}, {"81"}, 1},
        {"the own table first where both could", {"URS1\r\x03"}, {"fmessURS:1"}, {}, 1},
        {"the acknowledgement is the engine's own", {"AK\r\x03"}, {}, {}, 1},
    };
    for (const FramingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case keeps an unfinished chunk or byte count from leaking into the
        // next one.
        EngineRig r;
        r.open();
        for (const QByteArray& bytes : c.reads)
            r.push(bytes);
        EXPECT_EQ(r.host.replies, c.replies);
        EXPECT_EQ(r.parentCalls, c.parent);
        EXPECT_EQ(r.host.linesHeard, c.linesHeard);
        EXPECT_TRUE(r.engine.receiveState().chunk.isEmpty());
    }
}

// The receiving rule a byte at a time, as the line protocol defines it, with reduced commands
// off, and the longest-key search done the plain way over the engine's own tables: what the
// engine does a run at a time must come out the same.
struct ByteAtATime {
    explicit ByteAtATime(const LinkEngine& e) : engine(e) {}
    const LinkEngine& engine;
    QByteArray chunk;
    // Counts bytes since the last terminator or wrap. It is not the chunk's length, because a wrap
    // at the 512th byte resets it and leaves the chunk as it is.
    int count = 0;
    QStringList replies;
    QStringList parent;
    int heard = 0;

    void byte(char b) {
        // With 511 bytes counted, the next one is dropped whatever it is, even a terminator, and
        // the chunk stays open.
        if (count == 511) {
            count = 0;
            return;
        }
        ++count;
        if (b == '\x03' || b == '\n') {
            // The split also yields empty pieces: HE25, CR, ST2, CR gives two lines and an empty
            // one, which is skipped and not counted as heard.
            for (const QByteArray& line : chunk.split('\r'))
                if (!line.isEmpty())
                    dispatch(line);
            chunk.clear();
            count = 0;
            return;
        }
        // A full chunk is thrown away undispatched, and the current byte starts the new one, hence
        // a count of 1 and not 0.
        if (chunk.size() >= 4096) {
            chunk.clear();
            count = 1;
        }
        chunk.append(b);
    }
    void dispatch(const QByteArray& line) {
        ++heard;
        // Length decides before table: PDK7 reaches the parent's PDK before the shorter PD is
        // tried. At equal length the own table is asked first, so URS1 never gets to the parent.
        for (qsizetype len = line.size(); len >= 1; --len) {
            if (const auto* own = engine.ownTable().find(line.first(len))) {
                // An acknowledgement ends the search without a reply, as the engine deals with it
                // itself and the host is not told.
                if (own->handler != LinkEngine::OwnAcknowledgement)
                    replies << own->name + u':' + QString::fromLatin1(line.sliced(len));
                return;
            }
            if (engine.parentTable().find(line.first(len))) {
                parent << QString::fromLatin1(line.sliced(len));
                return;
            }
        }
    }
};

TEST(EngineReceiver, TakingBytesARunAtATimeChangesNothing) {
    // Streams of replies, noise, lone terminators and runs past the 512th byte and past the
    // 4096-byte bound, cut into reads at random places.
    const QByteArray pieces[] = {"ST2", "KVS81", "FLMAS3", "PDK7", "urs1", "AK", "QZ", "\r",
                                 "\r",  "\x03",  "\n",     "\x03", "fl",   "MA", "0",  " "};
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        // The standard fixes this generator's output, so a failing seed gives the same stream and
        // the same cuts on each run.
        std::mt19937 random(seed);
        QByteArray stream;
        while (stream.size() < 12000) {
            // Of the 40 equally likely draws, 38 add a short piece and 2 add a run of up to 4999
            // bytes, long enough to pass both limits by itself.
            const unsigned pick = random() % 40;
            if (pick < std::size(pieces))
                stream += pieces[pick];
            else if (pick < 38)
                stream += pieces[random() % std::size(pieces)];
            else
                stream += QByteArray(static_cast<qsizetype>(random() % 5000), 'x');
        }
        EngineRig r;
        r.open();
        ByteAtATime expected(r.engine);
        for (char b : stream)
            expected.byte(b);
        for (qsizetype at = 0; at < stream.size();) {
            // Reads of 1 to 700 bytes can end inside a key or stretch over the 512th byte; the
            // last one is cut to what remains.
            const qsizetype n = std::min<qsizetype>(1 + random() % 700, stream.size() - at);
            r.push(stream.mid(at, n));
            at += n;
        }
        EXPECT_EQ(r.host.replies, expected.replies);
        EXPECT_EQ(r.parentCalls, expected.parent);
        EXPECT_EQ(r.host.linesHeard, expected.heard);
        // Comparing the unfinished chunk and the count catches a difference that has not yet shown
        // up in a reply.
        EXPECT_EQ(r.engine.receiveState().chunk, expected.chunk);
        EXPECT_EQ(r.engine.receiveState().byteCount, expected.count);
    }
}

TEST(EngineReceiver, ATerminatorThatFallsOnTheFiveHundredTwelfthByteIsDropped) {
    EngineRig r;
    r.open();
    // The 511 letters bring the count to 511, so the ETX is the byte that gets dropped. The chunk
    // then grows to the letters plus ST2, one line starting with a.
    r.push(QByteArray(511, 'a') + "\x03ST2\r\x03");
    // The ETX was dropped: the chunk went on and its one line begins with no key.
    EXPECT_TRUE(r.host.replies.isEmpty());
    EXPECT_EQ(r.host.linesHeard, 1);
    // The second ETX closed that chunk and reset the count, so the same reply is now understood.
    r.push("ST2\r\x03");
    EXPECT_EQ(r.host.replies, QStringList{"fmessGeneratorPhase:2"});
}

TEST(EngineReceiver, AChunkWithoutTerminatorStaysWithinFourThousandNinetySixBytes) {
    EngineRig r;
    r.open();
    // Sends 30000 bytes without a terminator, so the chunk has to be discarded several times; the
    // bound is checked after each read.
    for (int i = 0; i < 30; ++i) {
        r.push(QByteArray(1000, '\0'));
        ASSERT_LE(r.engine.receiveState().chunk.size(), 4096);
    }
    // By the rule in ByteAtATime the state repeats every 4104 bytes here, which leaves the count
    // at 248. The leading ETX is therefore not a dropped byte, and it closes the zeros before ST2
    // starts.
    r.push("\x03ST2\r\x03");
    EXPECT_EQ(r.host.replies, QStringList{"fmessGeneratorPhase:2"});
}

struct ReducedCase {
    const char* what;
    bool on;
    QByteArray bytes;
    QList<int> kvps;
    QList<int> dsi;
    QByteArray chunkAfter;
};

TEST(EngineReceiver, ReducedCommandsCarryRawValuesOnlyWhenSwitchedOn) {
    // B5 is 181, which gives a kVp of 81, while 64 is exactly 100 and stays text. 01 2C gives 256
    // + 44 = 300. A consumed command leaves no bytes in the chunk. The case with a zero byte uses
    // QByteArrayLiteral, because a plain string would end at that byte.
    const ReducedCase cases[] = {
        {"K and a byte above 100: kVp less 100", true, "XYK\xb5", {81}, {}, "XY"},
        {"K and a byte of 100 or less is text", true, "K\x64", {}, {}, "K\x64"},
        {"t and two bytes: high times 256 plus low", true, "ABt\x01\x2c", {}, {300}, "AB"},
        {"t stays armed for the next pair",
         true,
         QByteArrayLiteral("t\x01\x2ct\x00\x05"),
         {},
         {300, 5},
         ""},
        {"switched off, both are plain bytes", false, "K\xb5t\x01\x2c", {}, {}, "K\xb5t\x01\x2c"},
    };
    for (const ReducedCase& c : cases) {
        SCOPED_TRACE(c.what);
        EngineRig r;
        r.open();
        r.engine.setReducedCommandCineAndDSI(c.on);
        r.push(c.bytes);
        EXPECT_EQ(r.host.cineKvps, c.kvps);
        EXPECT_EQ(r.host.dsiValues, c.dsi);
        EXPECT_EQ(r.engine.receiveState().chunk, c.chunkAfter);
    }
}

TEST(EngineReceiver, AReplyWhileAwaitingAnAcknowledgementHoldsTheTransmitter) {
    EngineRig r;
    r.open();
    r.send("CF1", true);
    r.clock.advance(350);
    // Without the command on the line there would be no acknowledgement to wait for, and the hold
    // below would prove nothing.
    ASSERT_EQ(r.written().size(), 1);
    r.push("HE10\r\x03");
    EXPECT_TRUE(r.engine.receiveState().rxWait);
    EXPECT_TRUE(r.engine.waitAfterRxTimer().isActive());
    // A parent reply and an unknown line are no reply of the engine's own: no hold.
    EngineRig other;
    other.open();
    other.send("CF1", true);
    other.clock.advance(350);
    other.push("PDK1\rQZ\r\x03");
    EXPECT_FALSE(other.engine.receiveState().rxWait);
}

TEST(EngineReceiver, ABurstShowsTheDebugWindowOnceWhenItHasBeenRead) {
    EngineRig r;
    r.open();
    r.engine.lineState().debugActive = true;
    r.push("HE1\r\x03HE2\r\x03HE3\r\x03");
    // open() cleared the earlier calls, so this one entry stands for the whole read of three
    // chunks.
    EXPECT_EQ(r.host.calls, QStringList{"debug text"});
    EXPECT_EQ(r.engine.lineState().debugText, "(Rx)HE3\r\n(Rx)HE2\r\n(Rx)HE1\r\n");
}

} // namespace
