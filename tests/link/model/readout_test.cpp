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
