#include "support/link_fixture.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>

namespace {

QString stored(LinkFixture& f, const char* key) {
    return f.store().read("Mendora", "BrontixSerial", key, "<missing>");
}

// An adapter pulled while the port is open, then plugged in again: the port counts as closed,
// the device is looked for about once a second without a word to the technician, and once it
// is back the normal open applies and saves the settings and the poll goes on.
TEST(SerialFault, APulledDeviceIsReopenedWhenItIsBack) {
    LinkFixture f;
    f.link().setStatusUpdateEnable(true);
    f.link().setEventEnabled(true);
    f.link().setBaudrate(9600);
    f.open();
    f.advance(1350);
    ASSERT_EQ(f.writtenTexts(), (QList<QByteArray>{"HU"}));
    QSignalSpy cannotOpen(f.events(), &BrontixSerialEvents::CannotOpenPort);
    QSignalSpy error(f.events(), &BrontixSerialEvents::GeneratorERROR);

    f.serial().setOpenFails(true);
    f.serial().pull();
    EXPECT_FALSE(f.link().PortOpen());
    EXPECT_EQ(LinkTestAccess::items(f.link()).cmbCommOnOff->text(), "ON");
    EXPECT_TRUE(f.timer("tmrReopenPort").isActive());

    // Missing for 45 s: one quiet attempt a second, and the no-answer rule reports the loss.
    const int opensBefore = f.serial().openCount();
    f.advance(45000);
    EXPECT_EQ(f.serial().openCount() - opensBefore, 45);
    EXPECT_TRUE(cannotOpen.isEmpty());
    ASSERT_EQ(error.size(), 1);
    EXPECT_EQ(error.first().at(0).value<qint16>(), 33);

    f.store().deleteSection("Mendora", "BrontixSerial");
    f.clearWritten();
    f.serial().setOpenFails(false);
    f.advance(1000);
    EXPECT_TRUE(f.link().PortOpen());
    EXPECT_FALSE(f.timer("tmrReopenPort").isActive());
    EXPECT_EQ(LinkTestAccess::items(f.link()).cmbCommOnOff->text(), "OFF");
    EXPECT_EQ(f.serial().settings(), "9600,n,8,1");
    EXPECT_EQ(stored(f, "Baudrate"), "9600");

    // The poll asks again and the generator's answer is heard.
    f.advance(3000);
    EXPECT_TRUE(f.writtenTexts().contains("HU"));
    EXPECT_TRUE(f.writtenTexts().contains("ST"));
    QSignalSpy phase(f.events(), &BrontixSerialEvents::GeneratorPhaseChange);
    f.reply("ST2");
    EXPECT_EQ(phase.size(), 1);
    EXPECT_TRUE(cannotOpen.isEmpty());

    // Lost a second time, it comes back a second time.
    f.serial().pull();
    f.advance(1000);
    EXPECT_TRUE(f.link().PortOpen());
}

// Only a lost device is looked for: a close of the technician's own, or a port that never
// opened, stays as it is.
TEST(SerialFault, NoReopeningAfterAClosingOnPurpose) {
    struct Case {
        const char* name;
        std::function<void(LinkFixture&)> act;
    };
    const Case cases[] = {
        {"the container closes the port while the device is lost",
         [](LinkFixture& f) {
             f.open();
             f.serial().setOpenFails(true);
             f.serial().pull();
             f.advance(2500);
             f.link().setPortOpen(false);
         }},
        {"the Comm page's OFF after a reopening",
         [](LinkFixture& f) {
             f.open();
             f.serial().pull();
             f.advance(1000);
             ASSERT_TRUE(f.link().PortOpen());
             f.link().panel().cmbCommOnOff->click();
         }},
        {"the port never opened",
         [](LinkFixture& f) {
             f.serial().setOpenFails(true);
             f.open();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkFixture f;
        c.act(f);
        f.serial().setOpenFails(false);
        const int opens = f.serial().openCount();
        f.advance(10000);
        EXPECT_EQ(f.serial().openCount(), opens);
        EXPECT_FALSE(f.link().PortOpen());
        EXPECT_FALSE(f.timer("tmrReopenPort").isActive());
    }
}

} // namespace
