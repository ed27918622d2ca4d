#include "link/model/readout.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The panel showed QString::number's digits before; a read-out put together on the stack must
// show exactly those, for every whole number a reply can carry.
TEST(Readout, NumbersAreWrittenAsQStringNumberWritesThem) {
    const qint64 numbers[] = {0,
                              7,
                              -7,
                              100,
                              std::numeric_limits<qint16>::min(),
                              std::numeric_limits<qint16>::max(),
                              std::numeric_limits<qint32>::min(),
                              std::numeric_limits<qint64>::min(),
                              std::numeric_limits<qint64>::max()};
    for (const qint64 n : numbers) {
        SCOPED_TRACE(n);
        readout::ShortText t;
        t << "HU " << n << "%";
        EXPECT_EQ(QString(t.view()), QStringLiteral("HU %1%").arg(n));
    }
}

TEST(Readout, ATextLongerThanTheStackBufferIsKeptWhole) {
    readout::ShortText t;
    const QByteArray caption(100, 'c');
    t << QLatin1StringView(caption) << 12345;
    EXPECT_EQ(QString(t.view()), QString::fromLatin1(caption) + "12345");
}

TEST(Readout, AReadoutIsSetOnlyToANewTextAndHandsOnItsOwnString) {
    PanelItems items;
    PanelItem* label = items.txtKVp;
    const QString first = readout::show(label, QByteArrayView("81"));
    EXPECT_EQ(label->text(), "81");
    EXPECT_EQ(first, "81");
    ASSERT_EQ(items.takeChanges().size(), 1u);
    // The same value again: the item keeps the string it has, and that string is what an event
    // gets, so no second one is made; nothing is noted for the items.
    const QString again = readout::show(label, QByteArrayView("81"));
    EXPECT_EQ(again.constData(), label->text().constData());
    EXPECT_FALSE(items.hasChanges());
    readout::show(label, QByteArrayView("82"));
    EXPECT_EQ(label->text(), "82");
    readout::show(label, QByteArrayView());
    EXPECT_TRUE(label->text().isEmpty());
}

// A new text goes into the read-out's own string while nothing else holds it (a panel not built
// makes no string per change); a copy held elsewhere, an event's or a label's, keeps its text.
TEST(Readout, ANewTextReusesTheStringOnlyWhenNothingElseHoldsIt) {
    PanelItems items;
    PanelItem* heat = items.txtHU;
    readout::show(heat, QByteArrayView("HU 25%"));
    const QChar* buffer = heat->text().constData();
    readout::show(heat, QByteArrayView("HU 26%"));
    EXPECT_EQ(heat->text(), "HU 26%");
    EXPECT_EQ(heat->text().constData(), buffer);
    readout::show(heat, QByteArrayView("HU 7%"));
    EXPECT_EQ(heat->text(), "HU 7%");
    EXPECT_EQ(heat->text().constData(), buffer);

    const QString kept = heat->text();
    readout::show(heat, QByteArrayView("HU 8%"));
    EXPECT_EQ(kept, "HU 7%");
    EXPECT_EQ(heat->text(), "HU 8%");
    // Every change is told, whichever string it went into.
    const std::vector<PanelItems::Changed> changed = items.takeChanges();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed.front().item, heat);
    // A drop-down takes a text as the choice to select, from the line as from anywhere.
    PanelItem* port = items.cmbCommPort;
    port->setText(QLatin1StringView("3"));
    EXPECT_EQ(port->entries().value(port->currentIndex()), "3");
    EXPECT_FALSE(port->hasText());
}

TEST(Readout, AStoredDisplayTextChangesOnlyWhenTheValueDoes) {
    QByteArray stored;
    EXPECT_TRUE(readout::store(stored, "020.0"));
    EXPECT_EQ(stored, "020.0");
    EXPECT_FALSE(readout::store(stored, "020.0"));
    // A shorter value goes into the buffer the text has.
    const char* buffer = stored.constData();
    EXPECT_TRUE(readout::store(stored, "200"));
    EXPECT_EQ(stored, "200");
    EXPECT_EQ(stored.constData(), buffer);
    EXPECT_TRUE(readout::store(stored, ""));
    EXPECT_TRUE(stored.isEmpty());
}

} // namespace
