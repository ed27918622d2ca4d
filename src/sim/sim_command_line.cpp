/*
 * Turns the simulator's command-line arguments into one SimCommandLine, and makes raw line bytes
 * readable as text. The options are declared with translated help, Qt's parser splits the
 * arguments, and the values are then range-checked and stored, the simulator's own settings in the
 * nested options and the rest beside them. Nothing here prints or exits: help, version and errors
 * come back as fields for the caller to act on. Translations are looked up while the help is being
 * built, so translators must be installed before the call.
 */
#include "sim/sim_command_line.h"

#include "sim/fault_player.h"

#include "platform/numeric.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace sim {

namespace {

// Copies checked option values into the result. Both methods do nothing once an error is set, so a
// run of calls needs no test in between and the message of the first failing call survives. It
// holds references only, so it must not outlive the parser or the result.
struct Reader {
    QCommandLineParser& parser;
    SimCommandLine& out;

    // A whole number from lo to hi, or the default when the option is absent.
    void whole(const QString& name, int lo, int hi, int& target) {
        // An absent option leaves the target alone, so the default is whatever the caller's
        // variable already held.
        if (!out.error.isEmpty() || !parser.isSet(name))
            return;
        const QString text = parser.value(name);
        const auto v = numeric::toDouble(text);
        // The floor test turns away fractions such as 20.5, and the bounds are ints, so the cast
        // below cannot overflow.
        if (!v || *v != std::floor(*v) || *v < lo || *v > hi) {
            // The typed text goes in last on purpose: each chained arg() fills the lowest marker
            // left, so a "%2" typed by the user would otherwise be filled in by a later call.
            out.error = QStringLiteral("--%1 wants a whole number from %2 to %3, not \"%4\"")
                            .arg(name)
                            .arg(lo)
                            .arg(hi)
                            .arg(text);
            return;
        }
        target = static_cast<int>(*v);
    }

    // Seconds, possibly with a fraction, into milliseconds.
    void seconds(const QString& name, int& targetMs) {
        if (!out.error.isEmpty() || !parser.isSet(name))
            return;
        const QString text = parser.value(name);
        const auto v = numeric::toDouble(text);
        // The limit of one day gives at most 86400000 ms, which fits an int.
        if (!v || *v < 0 || *v > 86400) {
            // The two-argument arg() fills both markers in one pass, so a "%" sequence in the
            // typed text stays as it is.
            out.error =
                QStringLiteral("--%1 wants seconds from 0 to 86400, not \"%2\"").arg(name, text);
            return;
        }
        // Rounds instead of truncating, because 1.005 * 1000 comes out just below 1005 in floating
        // point and a plain cast would give 1004. Anything under half a millisecond becomes 0.
        targetMs = static_cast<int>(std::lround(*v * 1000));
    }
};

} // namespace

// Leaves early on a parse error, help, version or a stray argument, with the option fields still
// unread. Later errors do not stop the function, so the other fields may be filled in beside a set
// error; the caller has to look at error before using them.
SimCommandLine parseSimCommandLine(const QStringList& arguments) {
    SimCommandLine out;
    QCommandLineParser p;
    // What it serves: Windows has no pseudo-terminals, so there it is the COM port named.
#ifdef Q_OS_UNIX
    p.setApplicationDescription(QCoreApplication::translate(
        "brontix-sim --help",
        "Plays the X-ray generator on a serial line for the service console.\n"
        "Without --device it serves a new pseudo-terminal and prints its path first; start the "
        "console against it with MENDORA_COM1=<path> mendora -P1.\n"
        "The traffic follows, one line each: \">> ST\" received, \"<< ST2\" sent, \"!! ...\" a "
        "protocol violation by the console."));
#else
    // This text and the Unix one are separate translation sources; a change to the traffic legend
    // they share has to be made in both.
    p.setApplicationDescription(QCoreApplication::translate(
        "brontix-sim --help",
        "Plays the X-ray generator on a serial line for the service console.\n"
        "It serves the COM port named by --device and prints its name first: one end of a "
        "null-modem cable or of a pair of virtual COM ports, the console on the other end "
        "(MENDORA_COM1=COM<n> mendora -P1).\n"
        "The traffic follows, one line each: \">> ST\" received, \"<< ST2\" sent, \"!! ...\" a "
        "protocol violation by the console."));
#endif
    // Qt's own help and version options would describe themselves in English only.
    p.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                 QCoreApplication::translate("brontix-sim --help", "Print this text.")});
    p.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                 QCoreApplication::translate("brontix-sim --help", "Print the version.")});
    // An entry with a value name as its last part takes a value; one without is a plain switch.
    // The defaults quoted in the help are only words: the parser is given none, and the real ones
    // are the initial values of the fields, such as 5 for responseLatencyMs, so the two must be
    // changed together. The value of "language" is not read in this function; it is declared so
    // that the parser accepts it and the help lists it.
    const QList<QCommandLineOption> options = {
        {QStringLiteral("device"),
         QCoreApplication::translate("brontix-sim --help", "Serve this serial device instead."),
         QStringLiteral("path")},
        {QStringLiteral("baud"),
         QCoreApplication::translate("brontix-sim --help",
                                     "Baud rate of --device (default 19200)."),
         QStringLiteral("rate")},
        {QStringLiteral("powered"),
         QCoreApplication::translate(
             "brontix-sim --help",
             "Start already powered, in Normal Operation, without a power-up.")},
        {QStringLiteral("boot-silence"),
         QCoreApplication::translate(
             "brontix-sim --help",
             "Power-up: silent this long before Initialization (default 2000)."),
         QStringLiteral("ms")},
        {QStringLiteral("initialization"),
         QCoreApplication::translate("brontix-sim --help",
                                     "Power-up: Initialization this long before Normal Operation "
                                     "(default 3000)."),
         QStringLiteral("ms")},
        {QStringLiteral("latency"),
         QCoreApplication::translate(
             "brontix-sim --help",
             "Answer this long after a command (default 5); above 350 the console "
             "retries."),
         QStringLiteral("ms")},
        {QStringLiteral("error-after"),
         QCoreApplication::translate("brontix-sim --help",
                                     "Raise a generator error this long after the start."),
         QStringLiteral("seconds")},
        {QStringLiteral("error-code"),
         QCoreApplication::translate("brontix-sim --help", "The code of that error (default 20)."),
         QStringLiteral("code")},
        {QStringLiteral("silent-after"),
         QCoreApplication::translate("brontix-sim --help",
                                     "Stop answering this long after the start."),
         QStringLiteral("seconds")},
        {QStringLiteral("silent-for"),
         QCoreApplication::translate("brontix-sim --help",
                                     "Answer again after this long silent (default: stay silent)."),
         QStringLiteral("seconds")},
        {QStringLiteral("drop-ack"),
         QCoreApplication::translate("brontix-sim --help", "Leave out every n-th \"AK\"."),
         QStringLiteral("n")},
        {QStringLiteral("garbage"),
         QCoreApplication::translate("brontix-sim --help",
                                     "Send a burst of random bytes every ms."),
         QStringLiteral("ms")},
        {QStringLiteral("garbage-bytes"),
         QCoreApplication::translate("brontix-sim --help",
                                     "Bytes in each burst of garbage (default 16)."),
         QStringLiteral("n")},
        {QStringLiteral("seed"),
         QCoreApplication::translate("brontix-sim --help", "Seed of the garbage (default 1)."),
         QStringLiteral("n")},
        {QStringLiteral("third-tube"),
         QCoreApplication::translate("brontix-sim --help", "A third tube is fitted.")},
        {QStringLiteral("tube3-in-tube2"),
         QCoreApplication::translate(
             "brontix-sim --help",
             "With --third-tube: the tube 2 counter reply carries tube 3 as well "
             "(\"TC1\" count - count).")},
        {QStringLiteral("no-fluoro"),
         QCoreApplication::translate("brontix-sim --help", "A generator without fluoroscopy.")},
        {QStringLiteral("autocal-fails"),
         QCoreApplication::translate(
             "brontix-sim --help",
             "Auto calibration ends in Autocal error instead of Autocal OK.")},
        {QStringLiteral("autocal-retry"),
         QCoreApplication::translate("brontix-sim --help",
                                     "A failed auto calibration asks \"CAR1\" whether to retry.")},
        {QStringLiteral("autocal-result-after-exposure"),
         QCoreApplication::translate(
             "brontix-sim --help",
             "Auto calibration reports its result straight from the last exposure; a retry "
             "question then waits in Autocal error.")},
        {QStringLiteral("faults"),
         QCoreApplication::translate(
             "brontix-sim --help",
             "Faults of a field line to play now and then, as the fault campaign does: any of "
             "corrupt, duplicate, malformed, deaf, mute, garble, break, dropack, dropreply, "
             "separated by commas, or all."),
         QStringLiteral("list")},
        {QStringLiteral("fault-every"),
         QCoreApplication::translate("brontix-sim --help",
                                     "With --faults: one strikes every ms (default 5000)."),
         QStringLiteral("ms")},
        {QStringLiteral("version-text"),
         QCoreApplication::translate("brontix-sim --help", "Software version reported on \"VR?\"."),
         QStringLiteral("text")},
        {QStringLiteral("lf"),
         QCoreApplication::translate("brontix-sim --help",
                                     "End reply lines with LF instead of ETX.")},
        {QStringLiteral("quiet"),
         QCoreApplication::translate("brontix-sim --help", "Print the path only, no traffic.")},
        {QStringLiteral("replay"),
         QCoreApplication::translate(
             "brontix-sim --help",
             "Play the generator's side of a recorded trace back to the console and "
             "report where its frames differ; the simulator's own options do not "
             "apply."),
         QStringLiteral("trace")},
        {QStringLiteral("speed"),
         QCoreApplication::translate(
             "brontix-sim --help",
             "With --replay: play this many times faster (0.1 to 100, default 1)."),
         QStringLiteral("x")},
        {QStringLiteral("language"),
         QCoreApplication::translate("brontix-sim --help",
                                     "The language of the texts: de, es, fr, it, pt_BR, or en for "
                                     "English (default: the desktop's)."),
         QStringLiteral("code")},
        {QStringLiteral("serve"),
         QCoreApplication::translate(
             "brontix-sim --help",
             "The same as --device: the pseudo-terminal or serial device to serve."),
         QStringLiteral("path")},
    };
    p.addOptions(options);
    // Taken after the last option is added, so that it lists them all, and before parsing, so that
    // it is there even when parsing fails.
    out.helpText = p.helpText();

    // parse() reports failure and returns, where process() would print and end the program itself.
    // It skips the first argument as the program name, so the list must begin with one.
    if (!p.parse(arguments)) {
        out.error = p.errorText();
        return out;
    }
    // Help wins over version when both are given. Either one returns before the values are
    // checked, so "--help --baud 7" still gives the help, while an unknown option has already
    // failed above.
    if (p.isSet(QStringLiteral("help"))) {
        out.help = true;
        return out;
    }
    if (p.isSet(QStringLiteral("version"))) {
        out.version = true;
        return out;
    }
    if (!p.positionalArguments().isEmpty()) {
        out.error = QStringLiteral("unexpected argument \"%1\"").arg(p.positionalArguments()[0]);
        return out;
    }

    // The order of the checks from here on, not the order typed, decides which mistake is
    // reported: "--latency 70000 --baud 7" complains about the baud rate.
    Reader r{p, out};
    SimulatorOptions& o = out.options;
    out.device = p.value(QStringLiteral("device"));
    // Naming both is an error even when the paths are equal.
    if (p.isSet(QStringLiteral("serve"))) {
        if (!out.device.isEmpty())
            out.error = QStringLiteral("--serve and --device name the same thing; give one");
        out.device = p.value(QStringLiteral("serve"));
    }
    // Has to be read before the speed, whose check depends on it. The simulator options are still
    // range-checked when a trace is given.
    out.replay = p.value(QStringLiteral("replay"));
    if (p.isSet(QStringLiteral("speed"))) {
        const QString text = p.value(QStringLiteral("speed"));
        const auto v = numeric::toDouble(text);
        // The missing trace is reported ahead of a bad factor: "--speed 200" alone is told about
        // --replay, not about the range.
        if (out.replay.isEmpty())
            out.error = QStringLiteral("--speed goes with --replay");
        else if (!v || *v < 0.1 || *v > 100)
            out.error =
                QStringLiteral("--speed wants a factor from 0.1 to 100, not \"%1\"").arg(text);
        else
            out.speed = *v;
    }
    r.whole(QStringLiteral("baud"), 50, 4000000, out.baud);
    out.powered = p.isSet(QStringLiteral("powered"));
    r.whole(QStringLiteral("boot-silence"), 0, 600000, o.bootSilenceMs);
    r.whole(QStringLiteral("initialization"), 0, 600000, o.initializationMs);
    r.whole(QStringLiteral("latency"), 0, 60000, o.responseLatencyMs);
    r.seconds(QStringLiteral("error-after"), out.errorAfterMs);
    r.whole(QStringLiteral("error-code"), 1, 32767, out.errorCode);
    r.seconds(QStringLiteral("silent-after"), out.silentAfterMs);
    r.seconds(QStringLiteral("silent-for"), out.silentForMs);
    r.whole(QStringLiteral("drop-ack"), 0, 1000000, out.dropEveryNthAck);
    // 0 is in range because it is the interval with which setGarbageInterval stops the bursts.
    r.whole(QStringLiteral("garbage"), 0, 3600000, out.garbageEveryMs);
    // The upper bound follows the simulator's frame limit, now 512, and so does the range quoted
    // in the error.
    r.whole(QStringLiteral("garbage-bytes"), 1, GeneratorSimulator::MaxFrameLength,
            out.garbageBytes);
    // whole() needs an int to write to and the option field is a quint32, hence the detour. The
    // assignment below happens even when the option is absent, so this 1 replaces the default in
    // SimulatorOptions and must agree with it. The upper bound is the largest int, so the value
    // converts unchanged.
    int seed = 1;
    r.whole(QStringLiteral("seed"), 0, 2147483647, seed);
    o.seed = static_cast<quint32>(seed);
    o.thirdTube = p.isSet(QStringLiteral("third-tube"));
    // Set only together with a third tube; the switch on its own is turned into an error further
    // down.
    o.tube3InTube2Reply = o.thirdTube && p.isSet(QStringLiteral("tube3-in-tube2"));
    o.fluoroscopy = !p.isSet(QStringLiteral("no-fluoro"));
    // Kept outside the simulator options, which have no field for it: the simulator takes the
    // outcome through setAutocalOutcome.
    out.autocalFails = p.isSet(QStringLiteral("autocal-fails"));
    o.autocalAsksRetry = p.isSet(QStringLiteral("autocal-retry"));
    o.autocalResultAfterExposure = p.isSet(QStringLiteral("autocal-result-after-exposure"));
    out.faults = p.value(QStringLiteral("faults"));
    if (!out.faults.isEmpty()) {
        QString why;
        // Parsed only to validate the list and get the reason for a refusal; the result is dropped
        // and the text itself is what the caller receives.
        if (!FaultPlayer::parse(out.faults, &why) && out.error.isEmpty())
            out.error = QStringLiteral("--faults: %1").arg(why);
    }
    r.whole(QStringLiteral("fault-every"), 100, 3600000, out.faultEveryMs);
    // Comes after the range check, so "--fault-every 50" alone is told about the range and
    // "--fault-every 200" alone about the missing --faults.
    if (out.error.isEmpty() && p.isSet(QStringLiteral("fault-every")) && out.faults.isEmpty())
        out.error = QStringLiteral("--fault-every goes with --faults");
    // The test keeps the built-in version text when the option is absent. The line carries bytes,
    // so characters outside Latin-1 do not survive the conversion.
    if (p.isSet(QStringLiteral("version-text")))
        o.version = p.value(QStringLiteral("version-text")).toLatin1();
    if (p.isSet(QStringLiteral("lf")))
        o.terminator = '\n';
    out.quiet = p.isSet(QStringLiteral("quiet"));
    if (out.error.isEmpty() && p.isSet(QStringLiteral("tube3-in-tube2")) && !o.thirdTube)
        out.error = QStringLiteral("--tube3-in-tube2 needs --third-tube");
#ifndef Q_OS_UNIX
    // Windows has no pseudo-terminals to make up a line of our own.
    if (out.error.isEmpty() && out.device.isEmpty())
        out.error = QStringLiteral("name the COM port to serve with --device COM<n>");
#endif
    return out;
}

// Keeps printable ASCII, the space included, and writes any other byte as \x and two lower-case
// hex digits: "ST", CR, ETX becomes ST\x0d\x03. The backslash is escaped too, as \x5c, so a
// backslash in the result always begins an escape and the original bytes can be told from it.
QString printable(const QByteArray& bytes) {
    QString out;
    for (char c : bytes) {
        // Where char is signed, a byte such as 0xe9 would be negative and would not format as two
        // hex digits.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '\\')
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace sim
