#include "link/panel/traffic_text.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <vector>

namespace {

// The traffic window's text as the link keeps it: the newest entry first, the old text cut to
// 2048 characters before each entry goes in front, shown with CR LF as LF.
struct Traffic {
    QString text;
    void add(const QString& entry) {
        if (text.size() > 2048)
            text.truncate(2048);
        text = entry + QStringLiteral("\r\n") + text;
    }
    QString shown() const { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
};

// Two traffic windows side by side: one always set in full, one through showTrafficText.
struct Windows {
    QPlainTextEdit full;
    QPlainTextEdit fast;
    Windows() {
        for (QPlainTextEdit* e : {&full, &fast}) {
            e->setReadOnly(true);
            e->setLineWrapMode(QPlainTextEdit::NoWrap);
            e->resize(300, 120);
            e->show();
        }
    }
    void show(const QString& text) {
        full.setPlainText(text);
        showTrafficText(&fast, text);
    }
};

std::vector<QString> blocksOf(const QTextDocument* doc) {
    std::vector<QString> out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        out.push_back(b.text());
    return out;
}

void expectSame(const Windows& w, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(blocksOf(w.fast.document()), blocksOf(w.full.document()));
    EXPECT_EQ(w.fast.toPlainText(), w.full.toPlainText());
    EXPECT_EQ(w.fast.textCursor().position(), w.full.textCursor().position());
    EXPECT_EQ(w.fast.verticalScrollBar()->value(), w.full.verticalScrollBar()->value());
    EXPECT_EQ(w.fast.horizontalScrollBar()->value(), w.full.horizontalScrollBar()->value());
}

struct Case {
    const char* name;
    std::vector<QString> entries; // "" clears the window
    int rounds;
};

QString latin1(const char* s, qsizetype n) {
    return QString::fromLatin1(s, n);
}

} // namespace

// Whatever mix of entries arrives, the window holds what setting its text in full would give:
// the same blocks, cursor and scroll position.
TEST(TrafficText, EveryEntryLeavesTheWindowAsSettingItInFullWould) {
    const std::vector<Case> cases = {
        {"same line again and again, past the cut", {"(Rx)ST2", "(Tx)ST"}, 400},
        {"lines of every length",
         {"(Rx)PD" + QString(50, 'x'), "(Tx)KV+", "(Rx)E", QString(300, 'y'), "(Rx)"},
         120},
        // A lone CR ends a block as LF does; one before the entry's own CR LF makes CR CR LF.
        {"carriage returns inside entries", {"(Rx)A\rB", "(Rx)C\r", "\r", "(Rx)\r\r\nD"}, 200},
        {"no-break spaces and other Latin-1 bytes", {latin1("(Rx)\xa0\xa0S\x03\x01", 9), "(Tx)\xff"}, 200},
        {"an entry longer than the window keeps", {QString(3000, 'z'), "(Rx)ST1"}, 6},
        {"cleared now and then", {"(Rx)TC0123", "(Tx)TC0", "", "(Rx)ST2"}, 150},
    };
    for (const Case& c : cases) {
        Windows w;
        Traffic t;
        w.show(t.shown());
        for (int round = 0; round < c.rounds; ++round) {
            const QString& entry = c.entries[static_cast<std::size_t>(round) % c.entries.size()];
            if (entry.isEmpty())
                t.text.clear();
            else
                t.add(entry);
            w.show(t.shown());
            expectSame(w, std::string(c.name) + ", entry " + std::to_string(round));
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

// The 2048th character can fall between the CR and the LF of an entry's end: the cut text then
// ends in a lone CR, which the window shows as the same end of block.
TEST(TrafficText, ACutBetweenCarriageReturnAndLineFeedChangesNothingShown) {
    for (int shift = 0; shift < 8; ++shift) {
        Windows w;
        Traffic t;
        t.add(QString(2046 - shift, 'a'));
        w.show(t.shown());
        for (int i = 0; i < 12; ++i) {
            t.add(QStringLiteral("(Rx)") + QString(i, 'b'));
            w.show(t.shown());
            expectSame(w, "shift " + std::to_string(shift) + ", entry " + std::to_string(i));
        }
    }
}

// A burst of entries shown at once, as when many replies are read in one go.
TEST(TrafficText, ManyEntriesShownTogetherEndAsShownOneByOne) {
    Windows w;
    Traffic t;
    for (int burst = 0; burst < 20; ++burst) {
        for (int i = 0; i <= burst * 7; ++i)
            t.add(QStringLiteral("(Rx)TC0%1").arg(burst * 100 + i));
        w.show(t.shown());
        expectSame(w, "burst " + std::to_string(burst));
    }
}

// The view follows the text like a freshly set window: a technician who scrolled down sees the
// newest entry at the top again after the next line.
TEST(TrafficText, AScrolledWindowReturnsToTheTopWithTheNextEntry) {
    Windows w;
    Traffic t;
    for (int i = 0; i < 80; ++i)
        t.add(QStringLiteral("(Rx)HU%1").arg(i));
    w.show(t.shown());
    w.show(t.shown());
    for (QPlainTextEdit* e : {&w.full, &w.fast}) {
        e->verticalScrollBar()->setValue(e->verticalScrollBar()->maximum());
        e->moveCursor(QTextCursor::End);
    }
    t.add(QStringLiteral("(Rx)ST2"));
    w.show(t.shown());
    expectSame(w, "after scrolling");
    EXPECT_EQ(w.fast.document()->firstBlock().text(), "(Rx)ST2");
}

// Text put in by anyone else is noticed: the next text is set in full, not patched onto it.
TEST(TrafficText, TextSetBehindItsBackIsReplacedInFull) {
    Windows w;
    Traffic t;
    for (int i = 0; i < 5; ++i) {
        t.add(QStringLiteral("(Rx)ST%1").arg(i));
        w.show(t.shown());
    }
    w.fast.setPlainText(QStringLiteral("something else\nentirely"));
    t.add(QStringLiteral("(Tx)ST"));
    w.show(t.shown());
    expectSame(w, "after a foreign text");
}
