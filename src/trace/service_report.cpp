/*
 * Turns the events of a trace into the facts of a visit: settings, exposures, tube counters,
 * errors, calibrations and breaks of the line. add() takes one event at a time; written frames go
 * to onFrame(), read bytes go through onRead(), which cuts them into replies for onReply(), and
 * phases and errors have handlers of their own. What a reply means depends on what came before it,
 * as the phase, the workstation and the last exposure values are shared state, so events have to
 * be added in the order of the trace. closingWarning() judges the state the exposure enable was
 * left in and makes sense after the last event.
 */
#include "trace/service_report.h"

#include "trace/trace_format.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

// What the trace's events say about the visit, gathered as they come. The report's rendering
// is in service_report_document.cpp.

namespace trace {

namespace {

// The most bytes onRead() keeps while it waits for the end of a reply.
constexpr qsizetype MaxChunk = 4096;
constexpr int MaxValuesPerSetting = 20;
// Bounds the lists of workstations and tubes.
constexpr int MaxListed = 20;

// Phase codes as the ST replies and the Phase events give them.
constexpr int ErrorPhase = 7;
constexpr int ConfigurationPhase = 8;
constexpr int RadExposurePhase = 4;
constexpr int FlExposurePhase = 5;

QString printable(QByteArrayView bytes) {
    return QString::fromLatin1(escape(bytes, FieldStyle::Bytes));
}

// Empty text, signs and blanks are refused. Callers limit the length as well, so that the toInt()
// that follows cannot overflow.
bool allDigits(QByteArrayView text) {
    if (text.isEmpty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A decimal value as the generator sends it, leading blanks and zeros gone; "" when it is not
// a number.
QString number(QByteArrayView text) {
    // "007.50 " becomes "7.5": the blanks are trimmed, and 'g' with ten significant digits drops
    // the zeros that say nothing.
    const QByteArray t = text.toByteArray().trimmed();
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || t.isEmpty())
        return QString();
    return QString::number(v, 'g', 10);
}

// A field of the post-exposure display: a number in its shortest form, where "12" stands for
// the 12.5 that four characters cannot hold.
QString postDisplayNumber(QByteArrayView field) {
    // The comparison is made on the shortest form, so "0012" and " 12 " both become 12.5. A field
    // that is no number stays empty.
    const QString n = number(field);
    return n == QLatin1String("12") ? QStringLiteral("12.5") : n;
}

// The digit is the index into the table: "2" gives "Bucky 2". Any other value is shown as it came.
QString workingModeName(QByteArrayView value) {
    static const char* const names[] = {"Direct", "Bucky 1", "Bucky 2", "STD Tomo",
                                        "STD RF", "DSI",     "CINE",    "DSA"};
    if (value.size() == 1 && value[0] >= '0' && value[0] <= '7')
        return QString::fromLatin1(names[value[0] - '0']);
    return printable(value);
}

} // namespace

// Counter 2 holds seconds, the other named ones exposures. Replies can carry any digit and reset
// frames up to three, so unknown counters get a numbered name.
QString ServiceReport::counterName(int counter) {
    switch (counter) {
    case 0:
        return QCoreApplication::translate("ServiceReport", "Tube 1 RAD (exposures)");
    case 1:
        return QCoreApplication::translate("ServiceReport", "Tube 2 RAD (exposures)");
    case 2:
        return QCoreApplication::translate("ServiceReport", "Fluoroscopy time (s)");
    case 3:
        return QCoreApplication::translate("ServiceReport", "Tube 3 RAD (exposures)");
    default:
        return QCoreApplication::translate("ServiceReport", "Counter %1").arg(counter);
    }
}

// Empty when the file cannot be opened or read to its end; callers cannot tell the two apart.
QString ServiceReport::sha256Of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

// The conversion keeps both the instant and the clock time but ties them to a fixed offset, so the
// time zone of the machine that renders the report plays no part. An invalid start is left as it
// is.
void ServiceReport::setHeader(const Header& header) {
    header_ = header;
    // The start as the trace writes it, with its offset from UTC: the report written at close
    // and the one rebuilt elsewhere from the trace show the same times.
    if (header_.started.isValid())
        header_.started = header_.started.toOffsetFromUtc(header_.started.offsetFromUtc());
}

// Each kind of event either updates the state directly or goes to its handler. lastMs_ holds the
// largest time seen, which an event with an earlier time does not set back.
void ServiceReport::add(const Event& e) {
    lastMs_ = std::max(lastMs_, e.ms);
    switch (e.kind) {
    case Kind::Tx:
        ++framesWritten_;
        // The closing CR LF ETX is cut off so that onFrame() can compare whole commands; a frame
        // without it is taken as it is.
        onFrame(e.bytes.endsWith("\r\n\x03") ? e.bytes.chopped(3) : e.bytes, e.ms);
        break;
    case Kind::Rx:
        bytesRead_ += e.bytes.size();
        onRead(e.bytes, e.ms);
        if (commLost_)
            closeLoss(e.ms);
        // A later CommLost dates the silence from this moment.
        lastReadMs_ = e.ms;
        break;
    case Kind::Retry:
        ++retries_;
        break;
    case Kind::Drop:
        onDrop(e);
        break;
    case Kind::Port: {
        const QString where =
            QStringLiteral("COM%1 (%2, %3)").arg(e.number).arg(e.name, e.settings);
        if (e.word == QLatin1String("failed")) {
            const QString reason =
                e.text.isEmpty() ? QCoreApplication::translate("ServiceReport", "no reason given")
                                 : e.text;
            // Only the first failure is kept here, for closingWarning(); each failure also gets
            // its own line below.
            if (portFailure_.isEmpty())
                portFailure_ = QStringLiteral("COM%1 (%2): %3").arg(e.number).arg(e.name, reason);
            lineEvents_.append(
                {e.ms, QCoreApplication::translate("ServiceReport", "%1 could not be opened: %2")
                           .arg(where, reason)});
        } else if (e.word == QLatin1String("lost")) {
            lineEvents_.append(
                {e.ms, QCoreApplication::translate("ServiceReport", "%1 went away").arg(where)});
            // fromMs and noticedMs are equal for a device that went away, and toMs is -1 while the
            // loss lasts. The "reopened" branch looks for exactly this pattern.
            if (losses_.size() < MaxRows)
                losses_.append(
                    {QCoreApplication::translate("ServiceReport", "The serial device went away"),
                     e.ms, e.ms, -1});
        } else if (e.word == QLatin1String("reopened")) {
            lineEvents_.append(
                {e.ms, QCoreApplication::translate("ServiceReport", "%1 back and opened again")
                           .arg(where)});
            // Ends the open losses whose two times are equal. Those noticed later than they began
            // are left to closeLoss(), which waits for bytes to be read.
            for (Loss& l : losses_)
                if (l.toMs < 0 && l.noticedMs == l.fromMs)
                    l.toMs = e.ms;
        } else if (e.word == QLatin1String("opened")) {
            portOpened_ = true;
            lineEvents_.append(
                {e.ms, QCoreApplication::translate("ServiceReport", "%1 opened").arg(where)});
        } else {
            // Any word not handled above is shown as a close.
            lineEvents_.append(
                {e.ms, QCoreApplication::translate("ServiceReport", "%1 closed").arg(where)});
        }
        // Set here and on "opened" and not taken back on a close or a loss: it tells whether the
        // port was open at some time in the visit, which is what closingWarning() asks.
        if (e.word == QLatin1String("reopened"))
            portOpened_ = true;
        // Past the limit it is the newest entry that goes, so the first events of the visit are
        // the ones kept.
        if (lineEvents_.size() > MaxRows)
            lineEvents_.removeLast();
        break;
    }
    case Kind::Phase:
        onPhase(static_cast<int>(e.number), e.ms);
        break;
    case Kind::Error:
        onError(ErrorShown::Source::Generator, QString::number(e.number), e.text, e.ms);
        break;
    case Kind::AecError:
        onError(ErrorShown::Source::Aec, QStringLiteral("AEC %1").arg(e.number), e.text, e.ms);
        break;
    case Kind::ErrorPanel:
        // All panels share one code, so another panel event while one stands counts as a repeat of
        // it.
        onError(ErrorShown::Source::Panel, QCoreApplication::translate("ServiceReport", "Panel"),
                e.text, e.ms);
        break;
    case Kind::CommLost:
        // The flag is set even when the list of losses is full. The loss starts at the last read,
        // not when it was noticed: with bytes last read at 4000 and the event at 7000, it is
        // stored as from 4000, noticed 7000, still open.
        commLost_ = true;
        if (losses_.size() < MaxRows)
            losses_.append(
                {QCoreApplication::translate("ServiceReport", "The generator stopped answering"),
                 lastReadMs_ >= 0 ? lastReadMs_ : e.ms, e.ms, -1});
        break;
    case Kind::Lost:
        lineEvents_.append(
            {e.ms, QCoreApplication::translate("ServiceReport",
                                               "%1 trace events could not be written in time")
                       .arg(e.number)});
        break;
    case Kind::End:
        ended_ = true;
        break;
    case Kind::Screen:
        // The console's error panel stands until the technician answers it.
        if (e.word == QLatin1String("leave") && e.name == QLatin1String("Error"))
            clearErrors(e.ms, true);
        break;
    case Kind::Button:
        break;
    }
}

// Counts the drop by its reason, then looks at whether it leaves the exposure enable in doubt.
void ServiceReport::onDrop(const Event& e) {
    const bool unanswered = e.word == QLatin1String("unanswered");
    const bool queueFull = e.word == QLatin1String("full");
    if (unanswered)
        ++dropped_;
    else if (queueFull)
        ++droppedFull_;
    else
        ++droppedUnsent_;
    // Only the enable bears on exposuresState_. The bytes are compared without framing here, as a
    // drop is expected to carry the bare command.
    if (e.bytes != "RX1")
        return;
    // An enable given up after one went out leaves that one unacknowledged; one that never
    // found the port open leaves exposures as the console last set them, or never set.
    if (unanswered && exposuresState_ == Exposures::Enabled) {
        exposuresState_ = Exposures::Unanswered;
        exposuresMs_ = e.ms;
    } else if (!unanswered && exposuresState_ != Exposures::Enabled &&
               exposuresState_ != Exposures::Unanswered) {
        // After RX0 went out, an RX1 that could not be sent turns Disabled into NotSent. After an
        // RX1 that did go out, the same drop changes nothing.
        exposuresState_ = Exposures::NotSent;
        exposuresMs_ = e.ms;
        // Lets closingWarning() tell a full queue from a port that was not open.
        enableQueueFull_ = queueFull;
    }
}

// Ends the losses that were noticed later than they began, at the first bytes read after them. A
// device that went away has equal times and is ended by "reopened" instead.
void ServiceReport::closeLoss(qint64 ms) {
    commLost_ = false;
    for (Loss& l : losses_)
        if (l.toMs < 0 && l.noticedMs != l.fromMs)
            l.toMs = ms;
}

// The current workstation follows each report, zero included, and onReply() then shows it as "?".
// The list takes only positive numbers, each once, in the order they first appear.
void ServiceReport::noteWorkstation(int workstation) {
    workstation_ = workstation;
    if (workstation > 0 && !workstations_.contains(workstation) && workstations_.size() < MaxListed)
        workstations_.append(workstation);
}

void ServiceReport::onFrame(const QByteArray& text, qint64 ms) {
    // Writing the enable counts as Enabled at once; an "unanswered" drop that follows takes it
    // back in onDrop().
    if (text == "RX1" || text == "RX0") {
        exposuresState_ = text == "RX1" ? Exposures::Enabled : Exposures::Disabled;
        exposuresMs_ = ms;
    } else if (text.startsWith("WS") && allDigits(text.sliced(2)) && text.size() <= 5) {
        // At most three digits, so "WS12" gives 12 and a longer text is ignored.
        noteWorkstation(text.sliced(2).toInt());
    } else if (text.startsWith("TCR") && allDigits(text.sliced(3)) && text.size() <= 6) {
        const int counter = text.sliced(3).toInt();
        const auto it = counters_.find(counter);
        // The last reading known before the reset, empty if the counter has not been read yet. The
        // reading after it is filled in by the next TC reply for the same counter.
        const QString before = it != counters_.end() && !it->second.isEmpty()
                                   ? it->second.constLast().value
                                   : QString();
        if (resets_.size() < MaxRows)
            resets_.append({counter, ms, before, QString(), false});
    } else if (text == "CS") {
        // The frame carries no value of its own: what is stored is the value of the last CV reply.
        // Without an open calibration it is ignored.
        if (Calibration* c = openCalibration(); c && c->stored.size() < MaxRows)
            c->stored.append(lastCalibrationValue_);
    } else if (text == "CAU0") {
        // A result already set, by phase 12 or 13 for instance, stands. Otherwise the last phase
        // decides between a dismissal (11) and a stop.
        if (Calibration* c = openCalibration(); c && c->automatic && c->result.isEmpty())
            c->result =
                c->lastPhase == 11
                    ? QCoreApplication::translate("ServiceReport", "Dismissed")
                    : QCoreApplication::translate("ServiceReport", "Stopped by the console");
    }
}

// Reads can end anywhere in a reply, so the unfinished tail waits in chunk_ for the next one. With
// "ST" in one read and "2\r\n\x03" in the next, nothing is passed on at first, then "ST2" with the
// time of the second read.
void ServiceReport::onRead(const QByteArray& bytes, qint64 ms) {
    chunk_.append(bytes);
    qsizetype start = 0;
    for (qsizetype i = 0; i < chunk_.size(); ++i) {
        // Either ETX or LF ends a chunk, so a reply closed by both leaves an empty chunk between
        // them, which yields nothing.
        if (chunk_[i] != '\x03' && chunk_[i] != '\n')
            continue;
        const QByteArrayView chunk = QByteArrayView(chunk_).sliced(start, i - start);
        qsizetype lineStart = 0;
        // One chunk can hold several replies separated by CR. The last one has none after it and
        // ends with the chunk; lineStart then passes the size and the loop stops.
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
    // Done once, after the loop: the views above point into chunk_, and removing bytes earlier
    // would also shift the positions still to be scanned.
    chunk_.remove(0, start);
    // Bytes that never come to an end must not pile up. What follows, up to the next terminator,
    // is then read as a reply without its beginning.
    if (chunk_.size() > MaxChunk)
        chunk_.clear();
}

// Tells replies apart by their prefix, and the order of the tests matters: a longer key must come
// before a shorter one it begins with. "WSI1" tested as WS first would be taken for a workstation
// number and lost.
void ServiceReport::onReply(const QByteArray& line, qint64 ms) {
    auto value = [&](qsizetype keyLength) { return QByteArrayView(line).sliced(keyLength); };
    const QString ws =
        workstation_ > 0
            ? QCoreApplication::translate("ServiceReport", "Workstation %1: ").arg(workstation_)
            : QCoreApplication::translate("ServiceReport", "Workstation ?: ");
    // Settings are recorded only in this phase; the same replies at other times are left out of
    // the table.
    const bool configuring = phase_ == ConfigurationPhase;
    if (line.startsWith("ST")) {
        // Goes to phaseSaid(), not onPhase(): a reply moves exposures and errors along, while
        // calibration entries follow the Phase events alone.
        if (allDigits(value(2)) && value(2).size() <= 3)
            phaseSaid(value(2).toInt(), ms);
    } else if (line.startsWith("WSI") || line.startsWith("WSF") || line.startsWith("WSS")) {
        if (!configuring)
            return;
        const QByteArrayView v = value(3);
        if (line[2] == 'I')
            seen(ws + QCoreApplication::translate("ServiceReport", "interlock"), printable(v), ms);
        else if (line[2] == 'F')
            seen(ws + QCoreApplication::translate("ServiceReport", "fail-safe"), printable(v), ms);
        else
            seen(ws + QCoreApplication::translate("ServiceReport", "detector sync"),
                 v == "0"   ? QCoreApplication::translate("ServiceReport", "hardware")
                 : v == "1" ? QCoreApplication::translate("ServiceReport", "software")
                            : printable(v),
                 ms);
    } else if (line.startsWith("KVT")) {
        if (configuring)
            seen(QCoreApplication::translate("ServiceReport", "kV tracking"), printable(value(3)),
                 ms);
    } else if (line.startsWith("KVS") || line.startsWith("KV")) {
        // Kept for the next exposure, which copies it when it starts. A value that is no number
        // leaves the previous one in place. The S of KVS has to be skipped, or "S080" would fail
        // as a number; the other exposure values work the same way.
        if (const QString n = number(value(line.startsWith("KVS") ? 3 : 2)); !n.isEmpty())
            kvp_ = n;
    } else if (line.startsWith("MAS") || line.startsWith("MA")) {
        if (const QString n = number(value(line.startsWith("MAS") ? 3 : 2)); !n.isEmpty())
            ma_ = n;
    } else if (line.startsWith("MSS") || line.startsWith("MS")) {
        // A reading of zero stands for 10000 ms.
        if (const QString n = number(value(line.startsWith("MSS") ? 3 : 2)); !n.isEmpty())
            ms_ = n == QLatin1String("0") ? QStringLiteral("10000") : n;
    } else if (line.startsWith("MXS") || line.startsWith("MX")) {
        if (const QString n = number(value(line.startsWith("MXS") ? 3 : 2)); !n.isEmpty())
            mas_ = n;
    } else if (line.startsWith("PD")) {
        // Four characters of mA, four of mAs and five of ms, for the last exposure, which must be
        // a radiographic one. "0200.50000025" gives 200 mA, 0.500 mAs and 25 ms, replacing the set
        // values copied when the exposure began.
        const QByteArrayView v = value(2);
        if (v.size() < 13 || exposures_.isEmpty() || exposures_.constLast().fluoroscopy)
            return;
        Exposure& x = exposures_.last();
        x.ma = postDisplayNumber(v.sliced(0, 4));
        QString mas = printable(v.sliced(4, 4)).trimmed();
        if (mas.startsWith(QLatin1Char('.')))
            mas.prepend(QLatin1Char('0'));
        x.mas = mas;
        x.exposureMs = postDisplayNumber(v.sliced(8, 5));
        x.postDisplay = true;
    } else if (line.startsWith("FLD")) {
        if (configuring) {
            const QByteArrayView v = value(3);
            seen(QCoreApplication::translate("ServiceReport", "Fluoroscopy"),
                 v == "0"   ? QCoreApplication::translate("ServiceReport", "none (RAD)")
                 : v == "1" ? QCoreApplication::translate("ServiceReport", "fitted (RF)")
                            : printable(v),
                 ms);
        }
    } else if (line.startsWith("FLMA")) {
        const qsizetype key = line.startsWith("FLMAS") ? 5 : 4;
        if (const QString n = number(value(key)); !n.isEmpty())
            flMa_ = n;
    } else if (line.startsWith("FLK")) {
        const qsizetype key = line.startsWith("FLKS") ? 4 : 3;
        if (const QString n = number(value(key)); !n.isEmpty())
            flKvp_ = n;
    } else if (line.startsWith("HE")) {
        if (!allDigits(value(2)) || value(2).size() > 3)
            return;
        lastHeat_ = value(2).toInt();
        // Strictly greater, so maxHeatMs_ is the first time the peak was reached.
        if (lastHeat_ > maxHeat_) {
            maxHeat_ = lastHeat_;
            maxHeatMs_ = ms;
        }
    } else if (line.startsWith("ER")) {
        // A workstation interlock holds the generator in its error phase like an error; the
        // console shows it without an error event of its own.
        const QByteArrayView v = value(2);
        // "ERL02" gives the code "L02". Other ER replies are passed over, as those errors arrive
        // as events of their own.
        if (v.size() >= 3 && v[0] == 'L' && allDigits(v.sliced(1, 2)))
            onError(ErrorShown::Source::Interlock, printable(v.sliced(0, 3)),
                    QCoreApplication::translate("ServiceReport", "Workstation interlock"), ms);
    } else if (line == "AR0") {
        // The generator took the reset.
        clearErrors(ms, false);
    } else if (line.startsWith("TC")) {
        const QByteArrayView v = value(2);
        // The first character must be the counter's digit; text such as "TCR1" stops here.
        if (v.isEmpty() || v[0] < '0' || v[0] > '9')
            return;
        const int counter = v[0] - '0';
        const QString reading = printable(v.sliced(1));
        QList<Reading>& readings = counters_[counter];
        // When the list is full the last entry is overwritten, so that the newest reading is still
        // there at the end.
        if (readings.size() < MaxRows)
            readings.append({ms, reading});
        else
            readings.last() = {ms, reading};
        // Completes each reset of this counter that has no reading after it yet. For a TCR1
        // written at 9000, the first TC1 reply from then on supplies the value, and later ones
        // leave it alone.
        for (CounterReset& r : resets_)
            if (r.counter == counter && !r.afterSeen && r.ms <= ms) {
                r.after = reading;
                r.afterSeen = true;
            }
    } else if (line.startsWith("VR")) {
        const QString version = printable(value(2)).trimmed();
        if (!version.isEmpty() && !versions_.contains(version) && versions_.size() < 10)
            versions_.append(version);
    } else if (line.startsWith("WS")) {
        if (allDigits(value(2)) && value(2).size() <= 3)
            noteWorkstation(value(2).toInt());
    } else if (line.startsWith("TU")) {
        if (!configuring)
            return;
        const QString tube = printable(value(2));
        seen(ws + QCoreApplication::translate("ServiceReport", "tube"), tube, ms);
        if (!tube.isEmpty() && !tubes_.contains(tube) && tubes_.size() < MaxListed)
            tubes_.append(tube);
    } else if (line.startsWith("WM")) {
        if (configuring)
            seen(ws + QCoreApplication::translate("ServiceReport", "working mode"),
                 workingModeName(value(2)), ms);
    } else if (line.startsWith("IC")) {
        if (configuring)
            seen(QCoreApplication::translate("ServiceReport", "AEC ion chamber"),
                 printable(value(2)), ms);
    } else if (line.startsWith("CV")) {
        // Held until the console's CS frame stores it.
        lastCalibrationValue_ = printable(value(2));
    }
}

// One entry per name. A value is added only when it differs from the last one listed, so A, A, B,
// A is kept as A, B, A. A repeat still moves lastMs. values is never empty, as an entry is created
// with its first value.
void ServiceReport::seen(const QString& name, const QString& value, qint64 ms) {
    for (Setting& s : settings_) {
        if (s.name != name)
            continue;
        if (s.values.constLast() != value && s.values.size() < MaxValuesPerSetting)
            s.values.append(value);
        s.lastMs = ms;
        return;
    }
    if (settings_.size() < MaxRows)
        settings_.append({name, {value}, ms, ms});
}

// An error is known by its source and code as long as it stands; once cleared, the same code opens
// a new entry.
void ServiceReport::onError(ErrorShown::Source source, const QString& code,
                            const QString& description, qint64 ms) {
    // Read again (at RESET ERROR, at each report of the error phase) while it stands, it is
    // still the one error.
    for (ErrorShown& e : errors_) {
        if (e.clearedMs >= 0 || e.source != source || e.code != code)
            continue;
        ++e.times;
        // The first report may come without a text; a later one can supply it, but does not
        // replace one already there.
        if (e.description.isEmpty())
            e.description = description;
        return;
    }
    // The report can then say how many errors it does not list.
    if (errors_.size() >= MaxRows) {
        ++leftOut_;
        return;
    }
    ErrorShown e;
    e.source = source;
    e.code = code;
    e.ms = ms;
    e.description = description;
    // Decides whether leaving the error phase clears the error. phaseSaid() sets it later for
    // errors that come before the phase.
    e.inErrorPhase = phase_ == ErrorPhase;
    errors_.append(e);
}

// Panel errors and the others are cleared by different events, so each call touches only one of
// the two groups.
void ServiceReport::clearErrors(qint64 ms, bool panel) {
    for (ErrorShown& e : errors_) {
        if (e.clearedMs >= 0 || (e.source == ErrorShown::Source::Panel) != panel)
            continue;
        e.clearedMs = ms;
    }
}

// Only the last entry can be open, marked by a negative endMs. The pointer goes into the list and
// must not be used after something is appended to it.
ServiceReport::Calibration* ServiceReport::openCalibration() {
    if (calibrations_.isEmpty() || calibrations_.constLast().endMs >= 0)
        return nullptr;
    return &calibrations_.last();
}

void ServiceReport::closeCalibration(qint64 ms, const QString& result) {
    Calibration* c = openCalibration();
    if (!c)
        return;
    c->endMs = ms;
    // A result noted while the calibration ran wins over the reason passed in, and that one over a
    // result worked out from the values stored.
    if (!c->result.isEmpty())
        return;
    if (!result.isEmpty())
        c->result = result;
    else if (c->automatic)
        c->result = QCoreApplication::translate("ServiceReport", "Left before the end");
    else if (c->stored.isEmpty())
        c->result = QCoreApplication::translate("ServiceReport", "Left without storing a value");
    else
        c->result = QCoreApplication::translate("ServiceReport", "%n value(s) stored", nullptr,
                                                static_cast<int>(c->stored.size()));
}

// Reached from both ST replies and Phase events. The change is acted on once, whichever tells it
// first; without this test one exposure could be listed twice.
void ServiceReport::phaseSaid(int code, qint64 ms) {
    if (code == phase_)
        return;
    const int before = phase_;
    phase_ = code;
    // An error stands until the generator takes its reset or leaves its error phase; a
    // generator starting again has none.
    if (code == ErrorPhase) {
        // Errors already standing when the phase begins are tied to it, so that leaving it clears
        // them too. Panel errors are left out: they wait for the panel to be closed.
        for (ErrorShown& e : errors_)
            if (e.clearedMs < 0 && e.source != ErrorShown::Source::Panel)
                e.inErrorPhase = true;
    } else if (before == ErrorPhase || code == 1) {
        for (ErrorShown& e : errors_)
            if (e.clearedMs < 0 && e.source != ErrorShown::Source::Panel &&
                (e.inErrorPhase || code == 1))
                e.clearedMs = ms;
    }
    // Ended before a new one is added, so going straight from fluoroscopy to RAD closes the first
    // and opens the second at the same time. Phase 4 at 1000 and phase 2 at 1400 give an exposure
    // from 1000 to 1400.
    if (!exposures_.isEmpty() && exposures_.constLast().endMs < 0 &&
        code != (exposures_.constLast().fluoroscopy ? FlExposurePhase : RadExposurePhase))
        exposures_.last().endMs = ms;
    if ((code == RadExposurePhase || code == FlExposurePhase) && exposures_.size() < MaxRows) {
        Exposure x;
        x.ms = ms;
        x.fluoroscopy = code == FlExposurePhase;
        // Copies the values last reported before the exposure; replies that come during it no
        // longer change them, except the post-exposure display.
        if (x.fluoroscopy) {
            x.kvp = flKvp_;
            x.ma = flMa_;
        } else {
            x.kvp = kvp_;
            x.ma = ma_;
            x.exposureMs = ms_;
            x.mas = mas_;
        }
        exposures_.append(x);
    }
}

// phaseSaid() runs first, so exposures and errors are up to date; the rest keeps the calibration
// entries.
void ServiceReport::onPhase(int code, qint64 ms) {
    phaseSaid(code, ms);
    Calibration* open = openCalibration();
    auto start = [&](bool automatic) {
        // With the list full no entry is opened, and the steps that follow find none to act on.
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
        // Phase 6 at 1000 and 9 at 1500 make one automatic entry from 1000. With a value stored in
        // between they make two: the manual one closed at 1500 and an automatic one from there.
        if (open && !open->automatic && open->stored.isEmpty()) {
            // Entered through manual calibration only to start the automatic one.
            open->automatic = true;
        } else if (!open || !open->automatic) {
            closeCalibration(ms, QString());
            start(true);
        }
        break;
    case 12:
        // The result is noted but the entry stays open until phase 1, 2 or 8 closes it, so a later
        // success can still replace an error.
        if (open && open->automatic)
            open->result = QCoreApplication::translate("ServiceReport", "Autocal error");
        break;
    case 13:
        if (open && open->automatic)
            open->result = QCoreApplication::translate("ServiceReport", "Autocal OK");
        break;
    case 1:
        // Used only if the calibration has no result yet.
        closeCalibration(ms, QCoreApplication::translate("ServiceReport",
                                                         "Ended by a restart of the generator"));
        break;
    case 2:
    case 8:
        closeCalibration(ms, QString());
        break;
    default:
        break;
    }
    // Asked for again, because the switch may have closed the entry or started another. onFrame()
    // reads lastPhase when the console sends CAU0.
    if (Calibration* c = openCalibration())
        c->lastPhase = code;
}

// Empty when there is nothing to warn of: the enable went out and was not given up as unanswered,
// or exposures were not touched at all.
QString ServiceReport::closingWarning() const {
    switch (exposuresState_) {
    case Exposures::Enabled:
    case Exposures::Untouched:
        return QString();
    case Exposures::NotSent:
        // Tested before the queue: if the port did not open once, that is the cause to name,
        // whatever the drop said.
        if (!portOpened_)
            return QCoreApplication::translate(
                       "ServiceReport",
                       "The generator was never reached: the port did not open (%1). Exposures "
                       "were not re-enabled by the console.")
                .arg(portFailure_.isEmpty()
                         ? QCoreApplication::translate("ServiceReport", "no reason given")
                         : portFailure_);
        if (enableQueueFull_)
            return QCoreApplication::translate("ServiceReport",
                                               "The exposure enable could not be sent: the send "
                                               "queue was full. Exposures were not re-enabled by "
                                               "the console.");
        return QCoreApplication::translate("ServiceReport",
                                           "The exposure enable could not be sent: the port was "
                                           "not open. Exposures were not re-enabled by the "
                                           "console.");
    case Exposures::Unanswered:
        return QCoreApplication::translate("ServiceReport",
                                           "The generator did not acknowledge the exposure "
                                           "enable: check that it allows exposures.");
    case Exposures::Disabled:
        return QCoreApplication::translate("ServiceReport",
                                           "The console's last word to the generator disabled "
                                           "exposures: they were not re-enabled.");
    }
    // Each enumerator returns above; this covers a value outside them.
    return QString();
}

} // namespace trace
