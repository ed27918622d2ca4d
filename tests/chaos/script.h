#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A campaign run written down: the generator and console the run starts with, then every step
// the technician, the generator and the faults took, one per line in plain words, so that a
// failure can be replayed, cut down and kept as a readable regression case.
//
//   # comment
//   set thirdTube 1              how the world is built (see Setup)
//   tap cmbConfiguration         press and release a control (console/, link/, or a panel name)
//   hold link/cmbKVPUp 2300      press, hold for the time, release
//   slide link/cmbKVPUp 400 600 back   press, leave the control after 400 ms, 600 ms later come
//                                back (or "away": let go outside it)
//   press cmdResetT1             the finger goes down and stays there until the next touch
//   until autocal.question 30000 let time pass until the console is at that step (or a control
//                                can be reached), for at most the time given
//   type txtOTCLongPlus 50       tap a text box and replace its text
//   key link/comboReadExposureCounter down
//   choose link/comboReadExposureCounter 2   open the list and pick that item
//   keyboard tab | keyboard space | keyboard enter   a key for whatever has the focus
//   window close                 the close button of the window's frame
//   window minimise 5000         the window minimised, and shown again after the time
//   wait 1200                    let virtual time pass
//   gen expose | gen fluoro 3000 | gen rxq       the technician at the generator
//   fault silence 20000 | fault latency 300 10000 | fault dropack | fault dropreply
//   fault noise 7f01ab | fault power 4000 | fault phase 8 | fault hot 9000 | fault error 12
//   fault interlock 3 | fault aec 1 | fault cut 5000 | fault unplug 5000 | fault line CAU0
//   fault dropline ST6           the next line that begins so never leaves the generator
//   fault corrupt 2 4            the next line leaves with a character read wrong (position,
//                                change: "ST2" as "ST6")
//   fault duplicate ack | fault duplicate reply | fault malformed KV999
//   fault deaf 5000 | fault mute 5000     one way only: hears nothing, or says nothing
//   fault garble 2000            the line at the wrong speed, garbage both ways
//   fault break 300 | fault writefail 4000 | fault badopen 3000 8000 (unplugged, then the
//                                device refuses to open for a while once it is back)
namespace chaos {

struct Setup {
    bool thirdTube = false;
    bool tube3InTube2Reply = false;
    bool solapeFocos = false;
    bool autocalAsksRetry = false;
    // The series' result straight from its last exposure, a retry question held in Autocal
    // error (as some generators do).
    bool autocalResultAfterExposure = false;
    bool autocalOk = true;
    int positioner = 0; // 0 none, 1 autotracking, 2 remote
};

struct Step {
    QStringList words;

    QString verb() const { return words.value(0); }
    QString arg(int i) const { return words.value(i + 1); }
    int number(int i) const { return words.value(i + 1).toInt(); }
    QString text() const { return words.join(QLatin1Char(' ')); }

    static Step of(std::initializer_list<QString> words) { return Step{QStringList(words)}; }
};

struct Script {
    Setup setup;
    QList<Step> steps;
    QStringList comments;

    QString text() const;
    // Reads a script; a line it cannot read is named in the error. Its settings change those
    // of base.
    static std::optional<Script> parse(const QString& text, QString* error = nullptr,
                                       const Setup& base = {});
    static std::optional<Script> load(const QString& fileName, QString* error = nullptr);
};

} // namespace chaos
