/*
 * Gathers the facts of a visit from trace events and renders them as HTML and PDF. Events enter
 * through add in trace order, which matters because losses, counter resets and calibrations are
 * completed by later events. Sent texts go to onFrame, received bytes through onRead to onReply,
 * and phase codes to onPhase; the current phase and workstation decide how a reply is filed. Most
 * lists stop at a fixed number of rows. Rendering changes nothing, so html can be called at any
 * point, and write produces both files from its result.
 */
#include "trace/service_report.h"

#include "trace/trace_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace trace {

namespace {

// The most that onRead keeps of a reply whose end has not come.
constexpr qsizetype MaxChunk = 4096;

QString printable(QByteArrayView bytes) {
    return QString::fromLatin1(escape(bytes, FieldStyle::Bytes));
}

// An empty text is not a number, so a bare "WS" does not change the workstation.
bool allDigits(QByteArrayView text) {
    if (text.isEmpty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The upper bound '7' belongs to the eight names above it: "3" gives "STD Tomo". Any other value,
// longer ones included, is shown as it came.
QString workingModeName(QByteArrayView value) {
    static const char* const names[] = {"Direct", "Bucky 1", "Bucky 2", "STD Tomo",
                                        "STD RF", "DSI",     "CINE",    "DSA"};
    if (value.size() == 1 && value[0] >= '0' && value[0] <= '7')
        return QString::fromLatin1(names[value[0] - '0']);
    return printable(value);
}

// Units grow with the length and the rest is cut off, not rounded: 999 gives "999 ms", 61500 gives
// "1 min 01 s" and 3725000 gives "1 h 02 min".
QString duration(qint64 ms) {
    if (ms < 1000)
        return QStringLiteral("%1 ms").arg(ms);
    const qint64 s = ms / 1000;
    if (s < 60)
        return QStringLiteral("%1 s").arg(s);
    if (s < 3600)
        return QStringLiteral("%1 min %2 s").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1 h %2 min")
        .arg(s / 3600)
        .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'));
}

QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

// One table: a header row, then the rows, each cell already escaped.
QString table(const QStringList& head, const QList<QStringList>& rows) {
    QString out = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                                 "cellpadding=\"4\"><thead><tr>");
    // Headings are escaped here, cells are not: callers escape them, which lets them pass markup
    // such as an italic remark.
    for (const QString& h : head)
        out += QStringLiteral("<th align=\"left\">%1</th>").arg(esc(h));
    out += QStringLiteral("</tr></thead><tbody>");
    for (const QStringList& row : rows) {
        out += QStringLiteral("<tr>");
        // An empty cell would take the paragraph after the table into it.
        for (const QString& cell : row)
            out +=
                QStringLiteral("<td>%1</td>").arg(cell.isEmpty() ? QStringLiteral("&nbsp;") : cell);
        out += QStringLiteral("</tr>");
    }
    // A little room before whatever follows the table.
    return out + QStringLiteral("</tbody></table><p></p>");
}

// A table of items and their values, the items down the left.
QString facts(const QList<QStringList>& rows) {
    QString out = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                                 "cellpadding=\"4\"><tbody>");
    // Both cells go in through one arg call, so a "%2" inside a name is not taken for a place to
    // fill. A row that is too short gives an empty cell, as value does not fail on a missing
    // index.
    for (const QStringList& row : rows)
        out += QStringLiteral("<tr><th align=\"left\" width=\"35%\">%1</th><td>%2</td></tr>")
                   .arg(row.value(0), row.value(1));
    return out + QStringLiteral("</tbody></table><p></p>");
}

QString section(const QString& title) {
    return QStringLiteral("<h2>%1</h2>").arg(esc(title));
}

QString none(const QString& text) {
    return QStringLiteral("<p><i>%1</i></p>").arg(esc(text));
}

} // namespace

// The numbers do not follow the tubes: 2 is the fluoroscopy time and tube 3 has number 3. Replies
// carry a counter of one digit, but a reset may name up to three, so 12 is shown as "Counter 12".
QString ServiceReport::counterName(int counter) {
    switch (counter) {
    case 0:
        return QStringLiteral("Tube 1 RAD");
    case 1:
        return QStringLiteral("Tube 2 RAD");
    case 2:
        return QStringLiteral("Fluoroscopy time");
    case 3:
        return QStringLiteral("Tube 3 RAD");
    default:
        return QStringLiteral("Counter %1").arg(counter);
    }
}

void ServiceReport::add(const Event& e) {
    // The latest time in the trace serves as the end of the visit, and as the end of losses still
    // open.
    lastMs_ = std::max(lastMs_, e.ms);
    switch (e.kind) {
    case Kind::Tx:
        ++framesWritten_;
        // The three framing bytes are cut off because onFrame compares whole texts such as "CS".
        onFrame(e.bytes.endsWith("\r\n\x03") ? e.bytes.chopped(3) : e.bytes, e.ms);
        break;
    case Kind::Rx:
        bytesRead_ += e.bytes.size();
        // Any bytes read end a loss of communication, whether or not they make up a complete
        // reply.
        onRead(e.bytes, e.ms);
        if (commLost_)
            closeLoss(e.ms);
        lastReadMs_ = e.ms;
        break;
    case Kind::Retry:
        ++retries_;
        break;
    case Kind::Drop:
        // Drops for another reason are not counted.
        if (e.word == QLatin1String("unanswered"))
            ++dropped_;
        break;
    case Kind::Port: {
        const QString where =
            QStringLiteral("COM%1 (%2, %3)").arg(e.number).arg(e.name, e.settings);
        if (e.word == QLatin1String("failed")) {
            lineEvents_.append(
                {e.ms,
                 QStringLiteral("%1 could not be opened: %2")
                     .arg(where, e.text.isEmpty() ? QStringLiteral("no reason given") : e.text)});
        } else if (e.word == QLatin1String("lost")) {
            lineEvents_.append({e.ms, QStringLiteral("%1 went away").arg(where)});
            // A device loss is noticed when it happens, so both times are the same. The -1 marks
            // it as not yet over.
            if (losses_.size() < MaxRows)
                losses_.append({QStringLiteral("The serial device went away"), e.ms, e.ms, -1});
        } else if (e.word == QLatin1String("reopened")) {
            lineEvents_.append({e.ms, QStringLiteral("%1 back and opened again").arg(where)});
            for (Loss& l : losses_)
                if (l.toMs < 0 && l.how.startsWith(QLatin1String("The serial device")))
                    l.toMs = e.ms;
        } else {
            lineEvents_.append({e.ms, QStringLiteral("%1 %2").arg(where, e.word)});
        }
        // The newest entry is taken off again, so a full list keeps the earliest port events.
        if (lineEvents_.size() > MaxRows)
            lineEvents_.removeLast();
        break;
    }
    case Kind::Phase:
        onPhase(static_cast<int>(e.number), e.ms);
        break;
    case Kind::Error:
    case Kind::AecError:
    case Kind::ErrorPanel: {
        // Errors beyond the limit are only counted, and html gives their number below the table.
        if (errors_.size() >= MaxRows) {
            ++leftOut_;
            break;
        }
        // The kind shapes the code column: number 5 is shown as "5" for an error and as "AEC 5"
        // for an AEC error, while a panel has no number of its own there.
        QString code = QString::number(e.number);
        if (e.kind == Kind::AecError)
            code = QStringLiteral("AEC %1").arg(e.number);
        else if (e.kind == Kind::ErrorPanel)
            code = QStringLiteral("Panel");
        errors_.append({e.ms, code, e.text});
        break;
    }
    case Kind::CommLost:
        commLost_ = true;
        // The loss is dated back to the last bytes read: with those at 40000 ms and the event at
        // 43000, it runs from 40000 and was noticed at 43000. If nothing was read before, both are
        // the event's time.
        if (losses_.size() < MaxRows)
            losses_.append({QStringLiteral("The generator stopped answering"),
                            lastReadMs_ >= 0 ? lastReadMs_ : e.ms, e.ms, -1});
        break;
    case Kind::Lost:
        lineEvents_.append(
            {e.ms, QStringLiteral("%1 trace events could not be written in time").arg(e.number)});
        break;
    case Kind::End:
        // Without this event the report says that the trace ends without its closing line.
        ended_ = true;
        break;
    case Kind::Screen:
    case Kind::Button:
        break;
    }
}

// Entries are told apart by how their text begins, here and where a port is reopened. Rewording
// the texts in add without these tests would leave losses open for good. A device loss is not
// closed here, only by the port's return.
void ServiceReport::closeLoss(qint64 ms) {
    commLost_ = false;
    for (Loss& l : losses_)
        if (l.toMs < 0 && l.how.startsWith(QLatin1String("The generator")))
            l.toMs = ms;
}

void ServiceReport::onFrame(const QByteArray& text, qint64 ms) {
    // "WS3" selects workstation 3, under which later replies and calibrations are filed.
    if (text.startsWith("WS") && allDigits(text.sliced(2))) {
        workstation_ = text.sliced(2).toInt();
    } else if (text.startsWith("TCR") && allDigits(text.sliced(3)) && text.size() <= 6) {
        const int counter = text.sliced(3).toInt();
        // Looked up with find, since the index operator would create an empty list of readings,
        // and html takes the first and last of each list without asking.
        const auto it = counters_.find(counter);
        const QString before = it != counters_.end() && !it->second.isEmpty()
                                   ? it->second.constLast().value
                                   : QString();
        // The value after the reset is not known yet; onReply fills it in with the counter's next
        // reading.
        if (resets_.size() < MaxRows)
            resets_.append({counter, ms, before, QString(), false});
    } else if (text == "CS") {
        // The frame itself carries no value, so the one from the latest "CV" reply is taken. If
        // none has come it is empty, and html shows "?".
        if (Calibration* c = openCalibration(); c && c->stored.size() < MaxRows)
            c->stored.append(lastCalibrationValue_);
    } else if (text == "CAU0") {
        // A result already there, such as "Autocal OK", stands. Otherwise phase 11 as the last one
        // seen makes it "Dismissed", and any other phase makes it stopped.
        if (Calibration* c = openCalibration(); c && c->automatic && c->result.isEmpty())
            c->result = c->lastPhase == 11 ? QStringLiteral("Dismissed")
                                           : QStringLiteral("Stopped by the console");
    }
}

// Reads need not end where replies do, so the unfinished tail stays in chunk_: "CV" followed by
// "70\r\n" gives one reply "CV70" with the time of the second read.
void ServiceReport::onRead(const QByteArray& bytes, qint64 ms) {
    chunk_.append(bytes);
    qsizetype start = 0;
    for (qsizetype i = 0; i < chunk_.size(); ++i) {
        if (chunk_[i] != '\x03' && chunk_[i] != '\n')
            continue;
        // The view points into chunk_, which must therefore stay unchanged until the loop is over;
        // onReply gets a copy.
        const QByteArrayView chunk = QByteArrayView(chunk_).sliced(start, i - start);
        qsizetype lineStart = 0;
        // One block may hold several replies parted by '\r'. An end at the block's size takes
        // lineStart past it and stops the loop. Empty pieces, such as the one between "\r\n" and
        // the end byte, are skipped.
        while (lineStart <= chunk.size()) {
            qsizetype end = chunk.indexOf('\r', lineStart);
            if (end < 0)
                end = chunk.size();
            if (end > lineStart)
                onReply(chunk.sliced(lineStart, end - lineStart).toByteArray(), ms);
            lineStart = end + 1;
        }
        start = i + 1;
    }
    chunk_.remove(0, start);
    // A tail this long without an end is thrown away whole, so that a noisy line cannot fill the
    // memory.
    if (chunk_.size() > MaxChunk)
        chunk_.clear();
}

// The keys are tested by prefix, longer ones first: "WSI", "WSF" and "WSS" must come before "WS",
// which would otherwise catch them.
void ServiceReport::onReply(const QByteArray& line, qint64 ms) {
    auto value = [&](qsizetype keyLength) { return QByteArrayView(line).sliced(keyLength); };
    // The workstation is part of the setting's name, so that the same setting on two workstations
    // makes two rows.
    const QString ws = workstation_ > 0 ? QStringLiteral("Workstation %1: ").arg(workstation_)
                                        : QStringLiteral("Workstation ?: ");
    // Settings are recorded only while the phase is 8. Counters, versions, the workstation number
    // and calibration values are taken in any phase.
    const bool configuring = phase_ == 8;
    if (line.startsWith("WSI") || line.startsWith("WSF") || line.startsWith("WSS")) {
        if (!configuring)
            return;
        const QByteArrayView v = value(3);
        if (line[2] == 'I')
            seen(ws + QStringLiteral("interlock"), printable(v), ms);
        else if (line[2] == 'F')
            seen(ws + QStringLiteral("fail-safe"), printable(v), ms);
        else
            seen(ws + QStringLiteral("detector sync"),
                 v == "0" ? QStringLiteral("hardware")
                          : (v == "1" ? QStringLiteral("software") : printable(v)),
                 ms);
    } else if (line.startsWith("KVT")) {
        if (configuring)
            seen(QStringLiteral("kV tracking"), printable(value(3)), ms);
    } else if (line.startsWith("FLD")) {
        // A value other than 0 or 1 is shown as it came, as with the detector sync above.
        if (configuring) {
            const QByteArrayView v = value(3);
            seen(QStringLiteral("Fluoroscopy"),
                 v == "0" ? QStringLiteral("none (RAD)")
                          : (v == "1" ? QStringLiteral("fitted (RF)") : printable(v)),
                 ms);
        }
    } else if (line.startsWith("TC")) {
        // The first digit is the counter and the rest its reading: "TC012345" is counter 0 at
        // "12345". Without that digit the reply is ignored.
        const QByteArrayView v = value(2);
        if (v.isEmpty() || v[0] < '0' || v[0] > '9')
            return;
        const int counter = v[0] - '0';
        const QString reading = printable(v.sliced(1));
        QList<Reading>& readings = counters_[counter];
        // In a full list the last reading is overwritten, so that "Last read" stays true, while
        // the number of reads stops at the limit.
        if (readings.size() < MaxRows)
            readings.append({ms, reading});
        else
            readings.last() = {ms, reading};
        // The first reading after a reset completes it. afterSeen is kept apart from the text
        // because a reading may be empty, and later readings must not replace the first.
        for (CounterReset& r : resets_)
            if (r.counter == counter && !r.afterSeen && r.ms <= ms) {
                r.after = reading;
                r.afterSeen = true;
            }
    } else if (line.startsWith("VR")) {
        // A version is added only when it differs from the last one, so repeated replies leave one
        // entry and a change shows as "then". No more than ten are kept.
        const QString version = printable(value(2)).trimmed();
        if (!version.isEmpty() && (versions_.isEmpty() || versions_.constLast() != version) &&
            versions_.size() < 10)
            versions_.append(version);
    } else if (line.startsWith("WS")) {
        // The reply sets the same field as the console's own "WS" frame, so whichever came last
        // counts.
        if (allDigits(value(2)) && value(2).size() <= 3)
            workstation_ = value(2).toInt();
    } else if (line.startsWith("TU")) {
        if (configuring)
            seen(ws + QStringLiteral("tube"), printable(value(2)), ms);
    } else if (line.startsWith("WM")) {
        if (configuring)
            seen(ws + QStringLiteral("working mode"), workingModeName(value(2)), ms);
    } else if (line.startsWith("IC")) {
        if (configuring)
            seen(QStringLiteral("AEC ion chamber"), printable(value(2)), ms);
    } else if (line.startsWith("CV")) {
        // Kept until a "CS" frame stores it; a newer value replaces it.
        lastCalibrationValue_ = printable(value(2));
    }
}

// Holds the changes of a setting, not its readings: the values 1, 1, 2, 1 are kept as 1, 2, 1, up
// to twenty. The time of the first sight stays as it was. A new name is left out once the list is
// full, but known ones are still updated.
void ServiceReport::seen(const QString& name, const QString& value, qint64 ms) {
    for (Setting& s : settings_) {
        if (s.name != name)
            continue;
        if (s.values.constLast() != value && s.values.size() < 20)
            s.values.append(value);
        s.lastMs = ms;
        return;
    }
    if (settings_.size() < MaxRows)
        settings_.append({name, {value}, ms, ms});
}

// Only the last entry can be open, and a negative endMs marks it so. The pointer leads into the
// list and must not be used after another entry is appended.
ServiceReport::Calibration* ServiceReport::openCalibration() {
    if (calibrations_.isEmpty() || calibrations_.constLast().endMs >= 0)
        return nullptr;
    return &calibrations_.last();
}

// Sets the end time and, if no result stands yet, chooses one: the caller's text first, otherwise
// one by kind. An automatic run counts as left before the end, a manual one by what it stored, so
// three values give "3 values stored".
void ServiceReport::closeCalibration(qint64 ms, const QString& result) {
    Calibration* c = openCalibration();
    if (!c)
        return;
    c->endMs = ms;
    if (!c->result.isEmpty())
        return;
    if (!result.isEmpty())
        c->result = result;
    else if (c->automatic)
        c->result = QStringLiteral("Left before the end");
    else if (c->stored.isEmpty())
        c->result = QStringLiteral("Left without storing a value");
    else
        c->result = c->stored.size() == 1
                        ? QStringLiteral("1 value stored")
                        : QStringLiteral("%1 values stored").arg(c->stored.size());
}

void ServiceReport::onPhase(int code, qint64 ms) {
    phase_ = code;
    Calibration* open = openCalibration();
    // When the list is full no entry is begun, and the later steps find none open and do nothing.
    auto start = [&](bool automatic) {
        if (calibrations_.size() >= MaxRows)
            return;
        Calibration c;
        c.automatic = automatic;
        c.startMs = ms;
        c.workstation = workstation_;
        c.lastPhase = code;
        calibrations_.append(c);
    };
    switch (code) {
    case 6:
        // Back from auto calibration the generator shows its calibration display again: that
        // is still the same entry.
        if (!open)
            start(false);
        break;
    case 9:
        // A manual entry without stored values becomes the automatic one and keeps its start time.
        // If it has stored values it is closed as manual and a new entry begins. An automatic
        // entry already open simply goes on.
        if (open && !open->automatic && open->stored.isEmpty()) {
            // Entered through manual calibration only to start the automatic one.
            open->automatic = true;
        } else if (!open || !open->automatic) {
            closeCalibration(ms, QString());
            start(true);
        }
        break;
    // The result is noted but the entry stays open, as its end is set by phase 1, 2 or 8. If phase
    // 13 follows within the same entry, its result replaces this one.
    case 12:
        if (open && open->automatic)
            open->result = QStringLiteral("Autocal error");
        break;
    case 13:
        if (open && open->automatic)
            open->result = QStringLiteral("Autocal OK");
        break;
    // The text about the restart is used only where no result stands yet, so a finished automatic
    // run keeps its own.
    case 1:
        closeCalibration(ms, QStringLiteral("Ended by a restart of the generator"));
        break;
    // Both phases lie outside calibration, so an open entry ends here with a result worked out
    // from its contents.
    case 2:
    case 8:
        closeCalibration(ms, QString());
        break;
    default:
        break;
    }
    // Asked for again, since the switch may have closed the entry or appended another, and the
    // pointer taken at the top may no longer hold.
    if (Calibration* c = openCalibration())
        c->lastPhase = code;
}

// Event times count from the start of the trace. Without a valid start time they are shown as an
// offset, so 65000 gives "+1 min 05 s".
QString ServiceReport::clock(qint64 ms) const {
    if (!header_.started.isValid())
        return QStringLiteral("+%1").arg(duration(ms));
    return header_.started.addMSecs(ms).toString(QStringLiteral("HH:mm:ss"));
}

// Builds the page section by section from what has been gathered so far. Text from the trace
// passes through esc before it enters a cell, because table and facts insert cells as markup. A
// section without data says so instead of showing an empty table.
QString ServiceReport::html() const {
    const QDateTime started = header_.started;
    QString body;
    body += QStringLiteral("<h1>Service report</h1>");
    body += QStringLiteral("<p>Generator service visit%1, recorded by %2.</p>")
                .arg(started.isValid() ? QStringLiteral(" of %1").arg(
                                             esc(started.toString(QStringLiteral("d MMMM yyyy"))))
                                       : QString(),
                     esc(header_.program.isEmpty() ? QStringLiteral("the service console")
                                                   : header_.program));

    body += section(QStringLiteral("Visit"));
    QList<QStringList> visit;
    // Without a valid start there is no date to show, and the visit is described by its duration
    // alone.
    if (started.isValid()) {
        visit.append({QStringLiteral("Date"), esc(started.toString(QStringLiteral("yyyy-MM-dd")))});
        visit.append({QStringLiteral("From"), esc(clock(0))});
        visit.append({QStringLiteral("To"), esc(clock(lastMs_))});
    }
    visit.append({QStringLiteral("Duration"), esc(duration(lastMs_))});
    visit.append({QStringLiteral("Program"), esc(header_.program)});
    visit.append({QStringLiteral("Generator software"),
                  versions_.isEmpty() ? QStringLiteral("<i>not reported</i>")
                                      : esc(versions_.join(QStringLiteral(", then ")))});
    QString traceText = esc(traceName_.isEmpty() ? QStringLiteral("(live)") : traceName_);
    // A trace may continue another; then its part number and the name it follows are given.
    if (header_.part > 1)
        traceText +=
            esc(QStringLiteral(" (part %1, after %2)").arg(header_.part).arg(header_.follows));
    if (!ended_)
        traceText += esc(QStringLiteral("; it ends without the program's closing line"));
    visit.append({QStringLiteral("Trace"), traceText});
    body += facts(visit);

    body += section(QStringLiteral("Line"));
    QList<QStringList> line;
    line.append(
        {QStringLiteral("Port"),
         esc(header_.port.isEmpty() ? QStringLiteral("?") : QStringLiteral("COM") + header_.port)});
    line.append({QStringLiteral("Device"), esc(header_.device)});
    line.append({QStringLiteral("Settings"), esc(header_.line)});
    line.append({QStringLiteral("Frames written"), QString::number(framesWritten_)});
    line.append({QStringLiteral("Bytes read"), QString::number(bytesRead_)});
    line.append({QStringLiteral("Retries"), QString::number(retries_)});
    line.append({QStringLiteral("Messages dropped unanswered"), QString::number(dropped_)});
    body += facts(line);
    if (!lineEvents_.isEmpty()) {
        QList<QStringList> rows;
        for (const LineEvent& l : lineEvents_)
            rows.append({esc(clock(l.ms)), esc(l.what)});
        body += table({QStringLiteral("Time"), QStringLiteral("Port")}, rows);
    }

    body += section(QStringLiteral("Exposure counters"));
    if (counters_.empty()) {
        body += none(QStringLiteral("No exposure counter was read."));
    } else {
        QList<QStringList> rows;
        // Each list holds at least one reading, because onReply creates it and fills it in the
        // same step. With a single reading, first and last are the same.
        for (const auto& [counter, readings] : counters_) {
            const Reading& first = readings.constFirst();
            const Reading& last = readings.constLast();
            rows.append({esc(counterName(counter)),
                         esc(QStringLiteral("%1 (%2)").arg(first.value, clock(first.ms))),
                         esc(QStringLiteral("%1 (%2)").arg(last.value, clock(last.ms))),
                         QString::number(readings.size())});
        }
        body += table({QStringLiteral("Counter"), QStringLiteral("First read"),
                       QStringLiteral("Last read"), QStringLiteral("Reads")},
                      rows);
    }
    if (!resets_.isEmpty()) {
        QList<QStringList> rows;
        // An empty value before means the counter was not read until then. After the reset
        // afterSeen decides instead, so an empty reading is not mistaken for a missing one.
        for (const CounterReset& r : resets_)
            rows.append(
                {esc(counterName(r.counter)), esc(clock(r.ms)),
                 r.before.isEmpty() ? QStringLiteral("<i>not read before</i>") : esc(r.before),
                 r.afterSeen ? esc(r.after) : QStringLiteral("<i>not read after</i>")});
        body += QStringLiteral("<h3>Counter resets</h3>") +
                table({QStringLiteral("Counter"), QStringLiteral("Reset at"),
                       QStringLiteral("Before"), QStringLiteral("After")},
                      rows);
    }

    body += section(QStringLiteral("Configuration values seen"));
    if (settings_.isEmpty()) {
        body += none(QStringLiteral("The generator's configuration was not opened."));
    } else {
        QList<QStringList> rows;
        // Successive values are joined by arrows, so a setting changed from 1 to 2 reads as both
        // in order.
        for (const Setting& s : settings_)
            rows.append({esc(s.name), esc(s.values.join(QStringLiteral(" \u2192 "))),
                         esc(clock(s.firstMs))});
        body += table(
            {QStringLiteral("Setting"), QStringLiteral("Value"), QStringLiteral("First seen")},
            rows);
    }

    body += section(QStringLiteral("Calibration"));
    if (calibrations_.isEmpty()) {
        body += none(QStringLiteral("No calibration was entered."));
    } else {
        QList<QStringList> rows;
        for (const Calibration& c : calibrations_) {
            QString result = c.result;
            // An open entry may already have a result, such as "Autocal OK", and that is then
            // shown. Its end stays blank, which table turns into a non-breaking space.
            if (c.endMs < 0 && result.isEmpty())
                result = QStringLiteral("Still open when the trace ends");
            QStringList stored;
            // An empty string was stored where no calibration value had been read before; the
            // question mark keeps its place in the list.
            for (const QString& v : c.stored)
                stored.append(v.isEmpty() ? QStringLiteral("?") : v);
            rows.append({esc(c.automatic ? QStringLiteral("Auto") : QStringLiteral("Manual")),
                         c.workstation > 0 ? QString::number(c.workstation) : QStringLiteral("?"),
                         esc(clock(c.startMs)), c.endMs >= 0 ? esc(clock(c.endMs)) : QString(),
                         esc(result), esc(stored.join(QStringLiteral(", ")))});
        }
        body += table({QStringLiteral("Calibration"), QStringLiteral("Workstation"),
                       QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Result"),
                       QStringLiteral("Values stored")},
                      rows);
    }

    body += section(QStringLiteral("Errors shown"));
    if (errors_.isEmpty()) {
        body += none(QStringLiteral("No error was shown."));
    } else {
        QList<QStringList> rows;
        // Line breaks in a description become spaces, so that it runs on as one text in its cell.
        for (const ErrorShown& e : errors_)
            rows.append(
                {esc(clock(e.ms)), esc(e.code),
                 esc(QString(e.description).replace(QStringLiteral("\r\n"), QStringLiteral(" ")))});
        body += table(
            {QStringLiteral("Time"), QStringLiteral("Code"), QStringLiteral("Description")}, rows);
        if (leftOut_ > 0)
            body += none(QStringLiteral("%1 more left out.").arg(leftOut_));
    }

    body += section(QStringLiteral("Communication losses"));
    if (losses_.isEmpty()) {
        body += none(QStringLiteral("The generator answered throughout."));
    } else {
        QList<QStringList> rows;
        // A loss that did not end is counted up to the last event: from 40000 ms in a trace ending
        // at 100000 it lasts "1 min 00 s".
        for (const Loss& l : losses_)
            rows.append({esc(l.how), esc(clock(l.fromMs)), esc(clock(l.noticedMs)),
                         l.toMs >= 0 ? esc(clock(l.toMs)) : QStringLiteral("<i>not back</i>"),
                         esc(duration((l.toMs >= 0 ? l.toMs : lastMs_) - l.fromMs))});
        body += table({QStringLiteral("What"), QStringLiteral("Since"), QStringLiteral("Noticed"),
                       QStringLiteral("Back"), QStringLiteral("Duration")},
                      rows);
    }

    // The body is joined on with + and not through arg, so a percent sign and digit in the
    // gathered text are left alone.
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                          "<title>Service report</title><style>"
                          "body { font-family: 'Liberation Sans', Arial, sans-serif; "
                          "font-size: 10pt; }"
                          "h1 { font-size: 18pt; } h2 { font-size: 13pt; margin-top: 16px; } "
                          "h3 { font-size: 11pt; } "
                          "table { border-collapse: collapse; } "
                          "th { background-color: #e4e4e4; } "
                          "</style></head><body>") +
           body + QStringLiteral("</body></html>\n");
}

// The error pointer is written through without a test, so callers must pass a valid one. An
// existing file of that name is replaced.
bool ServiceReport::writeHtml(const QString& path, QString* error) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("%1 cannot be written: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    const QByteArray bytes = html().toUtf8();
    // The write may only reach a buffer, so flush is needed to learn of a full disk before success
    // is returned.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *error = QStringLiteral("writing %1 failed: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

bool ServiceReport::writePdf(const QString& path, QString* error) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("%1 cannot be written: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    {
        // The writer lives only in this block, so it is gone before the file behind it is checked
        // below.
        QPdfWriter pdf(&file);
        pdf.setTitle(QStringLiteral("Service report"));
        pdf.setCreator(header_.program.isEmpty() ? QStringLiteral("Mendora") : header_.program);
        pdf.setResolution(300);
        // The document keeps its own margin of 2 cm round the text and numbers the pages.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
        // The PDF is laid out from the same page as the HTML file, so a change to html shows in
        // both. The markup must stay within what QTextDocument understands.
        doc.setHtml(html());
        doc.print(&pdf);
    }
    // Printing returns no result, so success is judged by the file: no error, a flush that works
    // and a size above zero.
    if (file.error() != QFileDevice::NoError || !file.flush() || file.size() == 0) {
        *error = QStringLiteral("writing %1 failed: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

// Creates the folder if needed, but just its last level: the parent must exist already. The HTML
// file comes first, and if it fails the PDF is not tried. If only the PDF fails, the HTML file
// stays behind and the result is still false.
bool ServiceReport::write(const QString& folder, const QString& stem, QString* error) const {
    const QFileInfo where(folder);
    if (!where.isDir() && !(where.dir().exists() && where.dir().mkdir(where.fileName()))) {
        *error =
            QStringLiteral("the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QDir dir(folder);
    return writeHtml(dir.filePath(stem + QStringLiteral(".html")), error) &&
           writePdf(dir.filePath(stem + QStringLiteral(".pdf")), error);
}

} // namespace trace
