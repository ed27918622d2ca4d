// Records what the generator simulator sends to the console in typical sessions, and writes
// each session as a seed of the link_bytes fuzz target (fuzz/link_bytes_format.h): the bytes
// as the console read them, with the virtual time that passed in between.
//
//   build/tests/e2e/record_link_seeds fuzz/corpus/link_bytes

#include "generator_rig.h"
#include "link_bytes_format.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// One scripted session. The name becomes the seed's file name, and options becomes the seed's
// first byte without changing how the rig here is set up. powered goes to the rig, so it decides
// the generator's state before run is called.
struct Session {
    const char* name;
    std::uint8_t options;
    bool powered;
    std::function<void(GeneratorRig&)> run;
};

// The largest steps first: a gap becomes as few empty records as possible.
void appendGap(QByteArray& out, qint64 gap) {
    // Greedy: takes the largest step as often as it fits, then the next smaller one. Index 0 is
    // left out because encode uses it for records that carry data. A gap of zero or less writes
    // nothing, and a rest smaller than Steps[1] is dropped.
    for (int step = 7; step >= 1 && gap > 0; --step) {
        while (gap >= linkfuzz::Steps[step]) {
            out.append(char(linkfuzz::control(0, step)));
            gap -= linkfuzz::Steps[step];
        }
    }
}

// Turns the tapped reads into one seed: the options byte, then for each read the time since the
// previous one as empty records, followed by its bytes. start must be the clock value from before
// the rig was started, so that the first gap covers the wait for the first read.
QByteArray encode(const LineTap& tap, std::uint8_t options, qint64 start) {
    QByteArray out(1, char(options));
    qint64 now = start;
    for (const LineTap::Read& r : tap.reads()) {
        appendGap(out, r.time - now);
        // Set to the read's own time, not to the sum of the steps written, so a rest dropped in
        // one gap does not shift the later ones.
        now = r.time;
        // A read longer than MaxRecordData is split: MaxRecordData + 1 bytes give a full record
        // and one of a single byte. No gap is written between the parts, so they stay together in
        // time. An empty read writes no data record, but its gap has already been added.
        for (qsizetype at = 0; at < r.bytes.size(); at += linkfuzz::MaxRecordData) {
            const QByteArray part = r.bytes.mid(at, linkfuzz::MaxRecordData);
            out.append(char(linkfuzz::control(static_cast<std::size_t>(part.size()), 0)));
            out.append(part);
        }
    }
    return out;
}

void idleFor(GeneratorRig& rig, qint64 ms) {
    rig.advance(ms);
}

// The scripts run in this order, each on a fresh rig, so none depends on what an earlier one left
// behind. Calls on the link follow each other directly; the idleFor after them gives the generator
// virtual time to answer, and without it those answers would be missing from the seed.
const Session Sessions[] = {
    {"sim_power_up", 0, false,
     [](GeneratorRig& rig) {
         // Time passes before power-up so that the seed also holds the console's start against a
         // generator that is still off.
         rig.advance(3500);
         rig.powerUpToIdle();
         idleFor(rig, 12000);
     }},
    {"sim_rad_technique", 0, true,
     [](GeneratorRig& rig) {
         BrontixSerialV3_07_MDC1& link = rig.link();
         rig.powerUpToIdle();
         link.KVPUp();
         link.KVPUpUp();
         link.KVPDown();
         link.MAUp();
         link.MADown();
         link.MSUp();
         link.MASUp();
         link.MASDown();
         link.ToggleFocus();
         link.SetFocalSpot(1);
         link.TMReq();
         link.MaxDensityRequest();
         idleFor(rig, 6000);
         rig.generator().makeExposure();
         idleFor(rig, 4000);
         link.GetLastExposureParameters();
         link.RADRefresh();
         idleFor(rig, 12000);
     }},
    {"sim_errors_warnings", 0, true,
     [](GeneratorRig& rig) {
         sim::GeneratorSimulator& g = rig.generator();
         rig.powerUpToIdle();
         idleFor(rig, 8000);
         g.raiseError(21);
         idleFor(rig, 2000);
         rig.link().ResetError();
         idleFor(rig, 20000);
         g.raiseInterlockError(1);
         idleFor(rig, 2000);
         rig.link().ResetError();
         g.reportAecError(1);
         g.reportAecError(0);
         // Each of the seven lines ending in 1 is sent again later with 0, so the seed holds both
         // states. They are sent straight from the generator, without a command from the console.
         for (const char* line : {"DL1", "GL1", "TL1", "RL1", "HL1", "EL1", "CL1", "WN3", "RP80",
                                  "BEEP", "DL0", "GL0", "TL0", "RL0", "HL0", "EL0", "CL0"})
             g.sendLine(line);
         g.requestRxEnable();
         idleFor(rig, 12000);
     }},
    {"sim_configuration", 0, true,
     [](GeneratorRig& rig) {
         BrontixSerialV3_07_MDC1& link = rig.link();
         rig.powerUpToIdle();
         link.Configuration(true);
         idleFor(rig, 2000);
         link.ConfTubeUp();
         link.ConfWorkingModeUp();
         link.ConfWorkingModeDown();
         link.ConfICUp();
         link.ConfKVTrackingUp();
         link.ConfTubeDown();
         idleFor(rig, 2000);
         link.DefaultConfiguration();
         idleFor(rig, 2000);
         link.Configuration(false);
         idleFor(rig, 12000);
     }},
    {"sim_calibration", 0, true,
     [](GeneratorRig& rig) {
         BrontixSerialV3_07_MDC1& link = rig.link();
         rig.powerUpToIdle();
         link.calibration(true);
         idleFor(rig, 2000);
         link.CalibrationValueUp();
         link.CalibrationValueUpUp();
         link.CalibrationValueDown();
         link.CalibrationValueStore();
         link.CalibrationValueRead();
         link.CalibrationSetFocus();
         idleFor(rig, 5000);
         rig.generator().makeExposure();
         idleFor(rig, 4000);
         link.calibration(false);
         idleFor(rig, 12000);
     }},
    {"sim_autocalibration", 0, true,
     [](GeneratorRig& rig) {
         BrontixSerialV3_07_MDC1& link = rig.link();
         rig.powerUpToIdle();
         link.calibration(true);
         idleFor(rig, 2000);
         link.Autocalibration(true);
         idleFor(rig, 12000);
         link.ToggleAutocalibrationFeature();
         idleFor(rig, 25000);
         link.calibration(false);
         idleFor(rig, 12000);
     }},
    {"sim_autocalibration_fails", linkfuzz::Handshaking, true,
     [](GeneratorRig& rig) {
         BrontixSerialV3_07_MDC1& link = rig.link();
         // Set before autocalibration starts, so that the run fails and AutocalRetry below has
         // something to answer. This session ends without calibration(false), unlike the two
         // before it.
         rig.generator().setAutocalOutcome(false);
         rig.powerUpToIdle();
         link.calibration(true);
         idleFor(rig, 2000);
         link.Autocalibration(true);
         idleFor(rig, 25000);
         link.AutocalRetry(true);
         idleFor(rig, 5000);
     }},
    {"sim_counters_dose_positioner", 0, true,
     [](GeneratorRig& rig) {
         BrontixSerialV3_07_MDC1& link = rig.link();
         sim::GeneratorSimulator& g = rig.generator();
         // Counters 0 to 2 get distinct values, while the loop below also reads counter 3, which
         // keeps the simulator's own value. The reset of counter 1 comes after the reads, so the
         // seed holds its 42 first.
         g.setCounter(0, 123456);
         g.setCounter(1, 42);
         g.setCounter(2, 3600);
         g.setAdcReading(512);
         rig.powerUpToIdle();
         for (int counter = 0; counter < 4; ++counter)
             link.ReadExposureCounter(counter);
         link.ResetExposureCounter(1, true);
         link.LastExposureDose();
         link.AccumulatedDose();
         link.DosemeterReset(true);
         link.GeneratorSoftwareVersionRequest();
         idleFor(rig, 12000);
         // The calibration requests are framed by entering (1) and leaving (0) service mode, so
         // they must stay between these two calls.
         link.URSEnterServiceMode(1);
         link.URSCalibrationGet();
         link.URSADCRequest();
         link.URSGetStoredSID();
         link.URSCalibrationSet(QStringLiteral("212500512"));
         link.URSSetNewRemoteSID(1200);
         link.URSEnterServiceMode(0);
         idleFor(rig, 12000);
     }},
    {"sim_aec_digital", 0, true,
     [](GeneratorRig& rig) {
         BrontixSerialV3_07_MDC1& link = rig.link();
         rig.powerUpToIdle();
         link.AECRefresh();
         link.AECFieldRequest();
         link.ToggleAECFieldLeft();
         link.ToggleAECFieldCenter();
         link.SetAECFilmScreen(2);
         link.SetAECDensity(3);
         link.AECDensityUp();
         link.ToggleDAEC();
         link.SetPhotomultiplier(true);
         link.SetRoadMapping(true);
         link.BrightnessUp();
         link.BrightnessDownDown();
         idleFor(rig, 12000);
         link.APRRAD(1, 81, 200, 100, 1, 1, 0, 1, 2, 4);
         link.APRDigital(1, 70, 100, 50, 0, 1, 50, 0);
         idleFor(rig, 12000);
     }},
    {"sim_fluoroscopy", linkfuzz::HURemaining, true,
     [](GeneratorRig& rig) {
         BrontixSerialV3_07_MDC1& link = rig.link();
         rig.powerUpToIdle();
         link.FlRefresh();
         link.FlKVPUp();
         link.FlKVPDownDown();
         link.FlMAUp();
         link.FlPPSUp();
         link.FlPPSNext();
         link.FlABSToggle();
         link.FlMagnification(1);
         link.FlHighDose();
         link.FlContrastUp();
         link.FlKVPTracking(2);
         idleFor(rig, 8000);
         // The 6000 ms that follow outlast the 3000 ms of fluoroscopy, so the time request comes
         // after it has ended.
         rig.generator().makeFluoroscopy(3000);
         idleFor(rig, 6000);
         link.FlTimeRequest();
         link.FlAlarmReset();
         link.FlTimeReset();
         link.APRFluoro(1, 70, 15, 1, 0, 2, 1);
         idleFor(rig, 12000);
     }},
    {"sim_faults", linkfuzz::Handshaking | linkfuzz::DebugWindow, true,
     [](GeneratorRig& rig) {
         sim::GeneratorSimulator& g = rig.generator();
         rig.powerUpToIdle();
         // Dropping starts only after power-up, so the console reaches idle undisturbed and the
         // two commands below meet the lost acknowledgements.
         g.setDropEveryNthAck(2);
         rig.link().KVPUp();
         rig.link().MAUp();
         idleFor(rig, 12000);
         g.sendGarbage(40);
         g.sendGarbage(200);
         idleFor(rig, 2000);
         g.setSilent(true);
         // Silence has to last over 30000 ms to reach the console's communications error;
         // silence_test.cpp expects that no sooner. The generator then answers again, so the
         // return is recorded too.
         idleFor(rig, 35000);
         g.setSilent(false);
         idleFor(rig, 5000);
     }},
};

} // namespace

// Plays every session and writes one seed for each. Returns 2 for a wrong argument or a missing
// directory, and 1 at the first seed that cannot be written; seeds written before that stay.
int main(int argc, char** argv) {
    // Must be set before QApplication is built, which picks its platform then; offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsDir;
    // Points user settings at an empty temporary directory before any console exists, so where
    // native settings are files, those of the machine neither affect the seeds nor get changed.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Checked after QApplication is built because it removes the arguments it knows from argc and
    // argv; what is left must be just the directory.
    if (argc != 2) {
        std::fprintf(stderr, "usage: record_link_seeds <corpus directory>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "no such directory: %s\n", argv[1]);
        return 2;
    }
    for (const Session& s : Sessions) {
        GeneratorRig::Options options;
        options.tapLine = true;
        options.powered = s.powered;
        GeneratorRig rig(options);
        // Taken before start(), since encode measures the first gap from here.
        const qint64 start = rig.clock().now();
        rig.start();
        s.run(rig);
        const QByteArray seed = encode(*rig.line(), s.options, start);
        QFile f(out.filePath(QString::fromLatin1(s.name)));
        // A short write counts as a failure too, so a full disk is reported and not taken for a
        // finished seed.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(seed) != seed.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
        std::printf("%-32s %6lld bytes, %4lld reads, %3lld violations\n", s.name,
                    static_cast<long long>(seed.size()),
                    static_cast<long long>(rig.line()->reads().size()),
                    static_cast<long long>(rig.violations().size()));
        // Violations are printed for the reader only; they do not change the exit code, and the
        // seed is kept.
        for (const QString& v : rig.violations())
            std::printf("    %s\n", qPrintable(v));
    }
    return 0;
}
