/*
 * Covers the full link on top of a simulated port: its serial settings, its traffic log and where
 * its configuration comes from. The tests keep several sources apart: values set at construction,
 * a settings store read by ReadConfiguration, an options file, and a property map passed to
 * ReadProperties. A successful open writes the line settings back to the store, while a failed one
 * leaves it untouched. The fixture takes its files and command line up front, because the link has
 * already acted on the options file and the log switch when the test body starts.
 */
#include "support/link_fixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

namespace {

QString stored(LinkFixture& f, const char* key) {
    // The fallback <missing> lets a test tell a key that was never written from one holding an
    // empty value.
    return f.store().read("Mendora", "BrontixSerial", key, "<missing>");
}

TEST(SerialLine, OpeningAppliesTheLineSettingsAndSavesThem) {
    LinkFixture f;
    f.link().setPort(3);
    f.link().setBaudrate(9600);
    f.link().setParity(2);
    f.link().setDataBits(7);
    f.link().setStopBits(2);
    f.open();
    EXPECT_TRUE(f.link().PortOpen());
    EXPECT_TRUE(f.serial().isOpen());
    EXPECT_EQ(f.serial().portNumber(), 3);
    EXPECT_EQ(f.serial().settings(), "9600,e,7,2");
    EXPECT_EQ(f.serial().notifyThreshold(), 1);
    EXPECT_EQ(f.serial().inputLength(), 1);
    EXPECT_EQ(stored(f, "Port"), "3");
    EXPECT_EQ(stored(f, "Parity"), "e");
    // Saved although the test never set it: opening stores more than the line settings.
    EXPECT_EQ(stored(f, "RadRF"), "0");
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
    EXPECT_TRUE(LinkTestAccess::pollNextIsHU(f.link()));
    EXPECT_TRUE(f.timer("tmrBlink").isActive());

    // Opening again closes, reopens and saves again.
    f.link().setPort(4);
    f.open();
    EXPECT_EQ(f.serial().openCount(), 2);
    EXPECT_EQ(stored(f, "Port"), "4");
}

TEST(SerialLine, AFailedOpenRaisesCannotOpenPortAndChangesNothingElse) {
    LinkFixture f;
    QSignalSpy spy(f.events(), &BrontixSerialEvents::CannotOpenPort);
    f.serial().setOpenFails(true, "Permission denied");
    f.link().setPort(5);
    f.open();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.first().at(0).value<qint16>(), 5);
    EXPECT_FALSE(f.link().PortOpen());
    EXPECT_EQ(f.link().lastPortError(), "Permission denied");
    // Saving depends on the open succeeding, so a port that cannot be used does not replace the
    // stored one.
    EXPECT_EQ(stored(f, "Port"), "<missing>");
    EXPECT_FALSE(f.timer("timerStatusUpdate").isActive());
    // Blinking does not depend on the port: this timer runs after a failed open, unlike the poll.
    EXPECT_TRUE(f.timer("tmrBlink").isActive());
}

TEST(SerialLine, ClosingStopsThePoll) {
    LinkFixture f;
    f.open();
    f.link().setPortOpen(false);
    EXPECT_FALSE(f.link().PortOpen());
    EXPECT_FALSE(f.serial().isOpen());
    EXPECT_FALSE(f.timer("timerStatusUpdate").isActive());
}

TEST(SerialLine, ParityReadsAsANumberAndIgnoresUnknownValues) {
    LinkFixture f;
    EXPECT_EQ(f.link().Parity(), 0);
    f.link().setParity(1);
    EXPECT_EQ(f.link().parityLetter(), "o");
    f.link().setParity(7);
    EXPECT_EQ(f.link().parityLetter(), "o");
    // The letter setter does not reject x, or Parity would still read 1 for o; an unknown letter
    // reads as 0.
    f.link().setParityLetter("x");
    EXPECT_EQ(f.link().Parity(), 0);
}

TEST(TrafficLog, TheLogSwitchOnTheCommandLineWritesEveryEntry) {
    LinkFixture f(LinkFixture::Files{}, "-P2 -LOGFILE");
    EXPECT_TRUE(f.link().LogActive());
    ASSERT_EQ(f.messages().messages.size(), 1);
    EXPECT_EQ(f.messages().messages.first().text,
              "Log file active. Remember to remove -logFile from command line");
    EXPECT_EQ(f.messages().messages.first().title, "WARNING");
    f.open();
    // Stops the status poll, whose own requests would otherwise add entries to the exact text
    // compared below.
    f.timer("timerStatusUpdate").stop();
    f.link().SendMessage("ST", AllPhases);
    f.advance(400);
    f.reply("ST2");
    f.link().setLogActive(false);
    QFile log(f.home().file("log.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("(Tx)ST\r\n(Rx)ST2\r\n"));
}

TEST(TrafficLog, WithoutTheSwitchNoLogIsWritten) {
    LinkFixture f(LinkFixture::Files{}, "-P2");
    EXPECT_FALSE(f.link().LogActive());
    EXPECT_TRUE(f.messages().messages.isEmpty());
    EXPECT_FALSE(QFile::exists(f.home().file("log.txt")));
}

TEST(Settings, SaveDefaultConfigurationGoesBackToTheDefaults) {
    LinkFixture f;
    f.store().write("Mendora", "BrontixSerial", "Port", "3");
    f.store().write("Mendora", "BrontixSerial", "Baudrate", "9600");
    f.link().ReadConfiguration();
    EXPECT_EQ(f.link().port(), 3);
    f.link().SaveDefaultConfiguration();
    // Port 1 is the default for the store; a newly built link starts on 2, as ConstructionDefaults
    // shows.
    EXPECT_EQ(f.link().port(), 1);
    EXPECT_EQ(f.link().baudrate(), 19200);
    EXPECT_EQ(stored(f, "Port"), "1");
    EXPECT_EQ(stored(f, "Baudrate"), "19200");
    EXPECT_EQ(stored(f, "RadRF"), "0");
}

TEST(Settings, AStoreValueThatIsNotANumberReadsAsTheDefault) {
    LinkFixture f;
    f.store().write("Mendora", "BrontixSerial", "Port", "COM3");
    // Numeric but still refused: 99999999 also falls back to 19200.
    f.store().write("Mendora", "BrontixSerial", "Baudrate", "99999999");
    f.link().ReadConfiguration();
    EXPECT_EQ(f.link().port(), 1);
    EXPECT_EQ(f.link().baudrate(), 19200);
}

TEST(Settings, TheOptionsFileGivesTheTechniqueModeOptionsAndExtendedList) {
    LinkFixture f(LinkFixture::Files{
        {"temp.ini", "[TM]\r\nTM=2\r\n[ThirdTube]\r\nThirdTube=1\r\n"
                     "[SolapeFocos]\r\nSolapeFocos=abc\r\n[Extended]\r\nE05=120\r\n"
                     "E101=7\r\n"}});
    EXPECT_TRUE(f.link().ThirdTube());
    EXPECT_FALSE(f.link().SolapeFocos());
    EXPECT_FALSE(f.link().AutocalibrationRetry());
    const QStringList& ext = f.link().extendedPositions();
    ASSERT_EQ(ext.size(), 101);
    // Entry number n sits at index n - 1: E05 fills ext[4] and E101 the last of the 101 places,
    // while the other 99 stay "0".
    EXPECT_EQ(ext[4], "120");
    EXPECT_EQ(ext[100], "7");
    EXPECT_EQ(ext.count("0"), 99);
}

TEST(Settings, AMissingOptionsFileGivesTheDefaults) {
    LinkFixture f;
    EXPECT_FALSE(f.link().ThirdTube());
    EXPECT_EQ(f.link().extendedPositions(), QStringList(101, "0"));
}

TEST(Settings, StoredPropertiesApplyButHandshakingAlwaysStartsOff) {
    LinkFixture f;
    // Hides the stored() helper within this test; here the name means the property map, not the
    // settings store.
    auto stored = BrontixSerialV3_07_MDC1::defaultStoredProperties();
    EXPECT_EQ(stored.value("Port"), "2");
    stored["Handshaking"] = "1";
    stored["NumberOfRetries"] = "6";
    stored.remove("Baudrate");
    f.link().setBaudrate(9600);
    f.link().ReadProperties(stored);
    EXPECT_FALSE(f.link().Handshaking());
    EXPECT_EQ(f.link().numretries(), 6);
    EXPECT_EQ(f.link().baudrate(), 9600); // a missing key leaves the value as it was
    f.link().setHandshaking(true);
    // The flag is written out as it is, so only ReadProperties disregards it.
    EXPECT_EQ(f.link().WriteProperties().value("Handshaking"), "1");
}

TEST(Settings, TheErrorFileIsLoadedIntoTheControlsCatalogue) {
    // The description is the part between the two equals signs.
    LinkFixture f(LinkFixture::Files{{"error_info.txt", "21=Tube overheated=1\r\n"}});
    f.link().DefaultErrorInfoFile();
    EXPECT_TRUE(f.link().ErrorInfoFile().endsWith("error_info.txt"));
    EXPECT_EQ(f.link().errorCatalogue().Description(21), "Tube overheated");
    // Naming a file that does not exist disables the catalogue instead of leaving the earlier one
    // in use.
    f.link().setErrorInfoFile(f.home().file("missing.txt"));
    EXPECT_FALSE(f.link().errorCatalogue().Enable());
}

TEST(Settings, ConstructionDefaults) {
    LinkFixture f;
    EXPECT_EQ(f.link().SoftVersion(), "BrontixSerial_V3_07_MDC1");
    EXPECT_EQ(f.link().numretries(), 4);
    EXPECT_EQ(f.link().RetriesInterval(), 200);
    EXPECT_EQ(f.link().port(), 2);
    EXPECT_EQ(f.link().lineSettings(), "19200,n,8,1");
    EXPECT_FALSE(f.link().EventEnabled());
    EXPECT_TRUE(f.link().StatusRequestinFluoro());
    EXPECT_EQ(f.link().KVPAutorepeatFastInterval(), 500);
    EXPECT_EQ(f.link().DensitySlowInterval(), 500);
    EXPECT_EQ(f.link().RegistryKey(), "Mendora");
}

} // namespace
