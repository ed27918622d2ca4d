/*
 * Renders the gathered facts of a visit for reading. body() builds the whole report as one run of
 * simple HTML; html() wraps it in a page with a style sheet for a browser, and writePdf() lays the
 * same run out in a QTextDocument and paints it page by page, drawing heading and footer itself.
 * write() produces both files, the HTML first. The small helpers divide the escaping between them:
 * some take plain text and return markup, others expect markup, and a value must be escaped
 * exactly once on its way through.
 */
#include "trace/service_report.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

// The report as people read it: the page of its own (HTML) and the A4 pages with their
// heading, page numbers and the trace they came from, both of one body.

namespace trace {

namespace {

// The PDF's resolution and its margins. The document's own lengths are pixels of 96 to the
// inch whatever it is laid out on.
constexpr int PdfDpi = 300;
// Millimetres on paper; writePdf() turns them into dots. The side margin is also what html() asks
// for on all four sides in its print rule, written there as a number of its own.
constexpr double SideMarginMm = 18;
// The page heading is drawn inside this margin, in a box from 8 mm down to 22 - 4 = 18 mm, so 4 mm
// stay free above the text. A smaller value shrinks that box directly.
constexpr double TopMarginMm = 22;
// The footer is drawn in here, starting 4 mm below the text and 8 mm high, so of the 18 mm the
// last 6 stay empty.
constexpr double BottomMarginMm = 18;

// Only marked for the translators here. The lookup happens where the text is used, through
// translate() with the same context, because a constant like this is set up before a translation
// can be loaded.
const char* const SimulatedMark =
    QT_TRANSLATE_NOOP("ServiceReport", "Simulated generator \u2014 not a service "
                                       "record");

// Makes plain text fit for markup. Apply it once: a second pass would turn the "&amp;amp;" of an
// escaped ampersand into visible characters. It comes after arg() has filled a sentence, so that
// the inserted values are covered too.
QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

// Rounds down and keeps the two largest units at most: 999 gives "999 ms", 1999 gives "1 s" and
// 3725000 gives "1 h 02 min", its last 5 seconds dropped. The result is plain text.
QString duration(qint64 ms) {
    if (ms < 1000)
        return QStringLiteral("%1 ms").arg(ms);
    const qint64 s = ms / 1000;
    if (s < 60)
        return QStringLiteral("%1 s").arg(s);
    // The smaller unit is padded to two digits, so 65 seconds read "1 min 05 s".
    if (s < 3600)
        return QStringLiteral("%1 min %2 s").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1 h %2 min")
        .arg(s / 3600)
        .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'));
}

// "UTC+01:00": the offset the visit's times are given in.
QString zoneOf(const QDateTime& t) {
    // Qt gives the offset in seconds, negative west of Greenwich. The sign is taken from it
    // separately and the rest worked out on the absolute value, so -12600 becomes 210 minutes and
    // then "UTC-03:30", and an offset under an hour keeps its sign as well.
    const int offset = t.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Words standing in for a value that is not there, in italics so that they are not read as a
// value. Takes plain text and returns markup, so the result must not go through esc() again.
QString missing(const QString& text) {
    return QStringLiteral("<i>%1</i>").arg(esc(text));
}

// Returns markup in both cases, ready to be the second item of a facts() row.
QString orMissing(const QString& value) {
    return value.isEmpty() ? missing(QCoreApplication::translate("ServiceReport", "not given"))
                           : esc(value);
}

// An empty value stays empty, so a missing reading never shows as a bare unit. Returns plain text
// that the caller still has to escape.
QString withUnit(const QString& value, const char* unit) {
    return value.isEmpty() ? QString() : QStringLiteral("%1 %2").arg(value, QLatin1String(unit));
}

// Tables and their cells.
class Html {
public:
    // A table with a header row, repeated on each page it runs over.
    QString table(const QStringList& head, const QList<QStringList>& rows) const {
        // The head is plain text and is escaped here, while the cells must arrive as markup. Each
        // row needs as many cells as the head has, in the same order, as nothing here pads a short
        // row. The thead element is what lets the header row repeat on the following pages.
        QString out = tableStart() + QStringLiteral("<thead><tr>");
        for (const QString& h : head)
            out += QStringLiteral("<th align=\"left\">%1</th>").arg(esc(h));
        out += QStringLiteral("</tr></thead><tbody>");
        for (const QStringList& row : rows) {
            out += QStringLiteral("<tr>");
            // An empty cell would take the paragraph after the table into it.
            for (const QString& cell : row)
                out += QStringLiteral("<td>%1</td>")
                           .arg(cell.isEmpty() ? QStringLiteral("&nbsp;") : cell);
            out += QStringLiteral("</tr>");
        }
        return out + QStringLiteral("</tbody></table>") + gap();
    }

    // Items down the left, their values beside them (already escaped).
    QString facts(const QList<QStringList>& rows) const {
        QString out = tableStart() + QStringLiteral("<tbody>");
        // Both texts go in through one arg() call. With two chained calls, a "%2" inside the first
        // text would be replaced by the second. value() gives an empty string for a row that is
        // too short instead of reading past its end.
        for (const QStringList& row : rows)
            out += QStringLiteral("<tr><th align=\"left\" width=\"32%\">%1</th><td>%2</td></tr>")
                       .arg(esc(row.value(0)),
                            row.value(1).isEmpty() ? QStringLiteral("&nbsp;") : row.value(1));
        return out + QStringLiteral("</tbody></table>") + gap();
    }

    // A thin paragraph that keeps a table apart from whatever comes next. The non-breaking space
    // gives it a line to stand on, and the small font keeps that line low.
    QString gap() const { return QStringLiteral("<p style=\"font-size: 4pt\">&nbsp;</p>"); }

private:
    QString tableStart() const {
        // The looks are given as attributes because the PDF is made from body() alone and never
        // sees the style sheet in html().
        return QStringLiteral(
            "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    }
};

QString section(const QString& title) {
    // The h2 tag does more than set the size: on import it gives the block its heading level, by
    // which keepHeadingsWithWhatFollows() finds the headings of the PDF.
    return QStringLiteral("<h2>%1</h2>").arg(esc(title));
}

QString subsection(const QString& title) {
    return QStringLiteral("<h3>%1</h3>").arg(esc(title));
}

QString none(const QString& text) {
    // A paragraph of its own, used where a whole table would be empty; missing() is for a single
    // value inside a cell or row.
    return QStringLiteral("<p><i>%1</i></p>").arg(esc(text));
}

QString warning(const QString& text) {
    // Escapes its text, so callers pass it plain, with the values already filled in. The colour
    // sits in a font tag to work without a style sheet, and is the same red that writePdf() paints
    // the mark with.
    return QStringLiteral("<b><font color=\"#b00000\">%1</font></b>").arg(esc(text));
}

// What must stand on the page of a heading with it: the block after it, or the first rows of
// the table after it (a short table whole).
qreal bottomOfWhatFollows(QTextDocument& doc, const QTextBlock& heading) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    // In a QTextDocument the first block of a table is the one in its first cell, so a table after
    // the heading is reached this way too.
    const QTextBlock next = heading.next();
    // A heading at the very end has nothing to stay with. Its own bottom is returned, which leaves
    // nothing to pull it to the next page unless it crosses the boundary itself.
    if (!next.isValid())
        return layout->blockBoundingRect(heading).bottom();
    if (QTextTable* table = QTextCursor(next).currentTable()) {
        // The header row counts among the six, so a table of up to five data rows is held together
        // with its heading.
        if (table->rows() <= 6)
            return layout->frameBoundingRect(table).bottom();
        // Row 0 is the header, so row 1 is the first with data. Its first cell stands for the row:
        // a longer text in another column is not measured.
        const QTextBlock row = table->cellAt(1, 0).firstCursorPosition().block();
        return layout->blockBoundingRect(row).bottom();
    }
    return layout->blockBoundingRect(next).bottom();
}

// A heading whose matter would begin on the next page goes there with it.
void keepHeadingsWithWhatFollows(QTextDocument& doc) {
    // The document is one tall strip in which page n runs from n * page to (n + 1) * page. The
    // page size must therefore be set before this is called.
    const qreal page = doc.pageSize().height();
    // Moving one heading shifts everything below it, so each round moves one at most and measures
    // again from the top. A heading once moved is skipped afterwards, which means the rounds come
    // to an end by themselves; 200 is the upper bound on the work, and headings beyond it would
    // stay where they fell.
    for (int round = 0; round < 200; ++round) {
        bool moved = false;
        for (QTextBlock b = doc.begin(); b.isValid() && !moved; b = b.next()) {
            QTextBlockFormat format = b.blockFormat();
            if (format.headingLevel() == 0 ||
                (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
                continue;
            const qreal top = doc.documentLayout()->blockBoundingRect(b).top();
            const int headingPage = static_cast<int>(top / page);
            // One unit is taken off so that matter ending exactly on the boundary belongs to the
            // page it fills. With pages of 1000, a bottom at 2000 gives 1999 / 1000 = page 1,
            // while a bottom at 2040 gives page 2.
            const int followingPage = static_cast<int>((bottomOfWhatFollows(doc, b) - 1) / page);
            // A heading at 1950 with its matter ending at 2040 moves, as 950 is more than 1000 / 8
            // = 125. One at 1050 stays even if its matter runs over: it is already near the top,
            // and moving it would leave a nearly blank page without gaining room.
            if (followingPage > headingPage && top - headingPage * page > page / 8) {
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                // setBlockFormat() replaces the whole format. As this one was copied from the
                // block and only the break policy changed, the heading level and spacing survive.
                QTextCursor(b).setBlockFormat(format);
                moved = true;
            }
        }
        if (!moved)
            return;
    }
}

} // namespace

QString ServiceReport::clock(qint64 ms) const {
    // Event times are milliseconds from the start of the visit. Without a known start there is no
    // time of day to give, so the distance itself is shown, for example "+12 s".
    if (!header_.started.isValid())
        return QStringLiteral("+%1").arg(duration(ms));
    // Whether the date is needed is decided from the start and the end of the visit, not from this
    // one time. In a visit from 23:50 to 00:10 even 23:55 carries its date, and all times in the
    // report look alike.
    const QDateTime at = header_.started.addMSecs(ms);
    // A visit over midnight gives the date with every time.
    if (header_.started.date() != header_.started.addMSecs(lastMs_).date())
        return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return at.toString(QStringLiteral("HH:mm:ss"));
}

QString ServiceReport::pageHeading() const {
    // Plain text, not markup: it is drawn with QPainter, where an escaped ampersand would show as
    // typed. Parts that are unknown are left out together with their separator, and the hospital
    // and room share one part, joined by a comma.
    QStringList parts{QCoreApplication::translate("ServiceReport", "Service report")};
    const VisitDetails& v = header_.visit;
    QStringList site;
    for (const QString& s : {v.hospital, v.room})
        if (!s.isEmpty())
            site << s;
    if (!site.isEmpty())
        parts << site.join(QStringLiteral(", "));
    if (header_.started.isValid())
        parts << header_.started.toString(QStringLiteral("yyyy-MM-dd"));
    if (!v.workOrder.isEmpty())
        parts << QCoreApplication::translate("ServiceReport", "work order %1").arg(v.workOrder);
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString ServiceReport::body(bool withMark) const {
    // The result has no html or body tags, so html() can wrap it and setHtml() can take it as it
    // is. Configuration, calibration, counters, errors and losses keep their heading and say in a
    // sentence when there is nothing to list; exposures, counter resets and port events simply
    // have no table then.
    const Html h;
    const QDateTime started = header_.started;
    QString out;
    // The class is there for the print rule in html(). The PDF passes false, or its first page
    // would carry the mark twice.
    if (withMark && header_.simulated)
        out += QStringLiteral("<p class=\"mark\" style=\"font-size: 13pt\">%1</p>")
                   .arg(warning(QCoreApplication::translate("ServiceReport", SimulatedMark)));
    out += QStringLiteral("<h1>%1</h1>")
               .arg(esc(QCoreApplication::translate("ServiceReport", "Service report")));
    out += QStringLiteral("<p>%1</p>")
               .arg(esc(QCoreApplication::translate("ServiceReport",
                                                    "Generator service visit, recorded by %1.")
                            .arg(header_.program.isEmpty()
                                     ? QCoreApplication::translate("ServiceReport",
                                                                   "the service console")
                                     : header_.program)));

    // ---- who and where
    const VisitDetails& v = header_.visit;
    out += section(QCoreApplication::translate("ServiceReport", "Visit"));
    // The labels go in plain, since facts() escapes them, and the values as finished markup, since
    // it does not. The same split holds for the other facts() calls below.
    out += h.facts({
        {QCoreApplication::translate("ServiceReport", "Service company"), orMissing(v.company)},
        {QCoreApplication::translate("ServiceReport", "Technician"), orMissing(v.technician)},
        {QCoreApplication::translate("ServiceReport", "Customer"), orMissing(v.customer)},
        {QCoreApplication::translate("ServiceReport", "Hospital"), orMissing(v.hospital)},
        {QCoreApplication::translate("ServiceReport", "Room"), orMissing(v.room)},
        {QCoreApplication::translate("ServiceReport", "Work order"), orMissing(v.workOrder)},
    });

    // ---- when
    out += section(QCoreApplication::translate("ServiceReport", "When"));
    QList<QStringList> when;
    if (started.isValid()) {
        const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        when.append({QCoreApplication::translate("ServiceReport", "Started"),
                     esc(started.toString(format) + QLatin1Char(' ') + zoneOf(started))});
        // The end is worked out from the start and the length of the visit, so it is only given
        // when the start is known.
        when.append(
            {QCoreApplication::translate("ServiceReport", "Ended"),
             esc(started.addMSecs(lastMs_).toString(format) + QLatin1Char(' ') + zoneOf(started))});
    } else {
        when.append({QCoreApplication::translate("ServiceReport", "Started"),
                     missing(QCoreApplication::translate("ServiceReport", "not recorded"))});
    }
    when.append({QCoreApplication::translate("ServiceReport", "Duration"), esc(duration(lastMs_))});
    // This row explains the times of day that clock() returns. Without a start those are distances
    // such as "+12 s", and a time zone would say nothing about them.
    if (started.isValid())
        when.append(
            {QCoreApplication::translate("ServiceReport", "Times below"),
             esc(QCoreApplication::translate("ServiceReport", "local time of the console, %1")
                     .arg(zoneOf(started)))});
    out += h.facts(when);

    // ---- the outcome at a glance
    out += section(QCoreApplication::translate("ServiceReport", "Outcome"));
    QString reached;
    // The order of the tests matters: a port that never opened has no bytes read either, and would
    // be reported as a silent generator if the second test came first.
    if (!portOpened_) {
        reached = warning(
            QCoreApplication::translate("ServiceReport",
                                        "The port never opened (%1): the generator was never "
                                        "reached.")
                .arg(portFailure_.isEmpty()
                         ? QCoreApplication::translate("ServiceReport", "no reason recorded")
                         : portFailure_));
    } else if (bytesRead_ == 0) {
        reached = warning(QCoreApplication::translate(
            "ServiceReport", "The port opened, but the generator never answered."));
    } else {
        reached = esc(QCoreApplication::translate("ServiceReport", "Yes"));
    }
    QString enable;
    // There is no default, so that the compiler can point here when a state is added to the enum;
    // a state without a case would leave the row blank. Enabled and Untouched are stated plainly,
    // the other three in red.
    switch (exposuresState_) {
    case Exposures::Enabled:
        enable = esc(QCoreApplication::translate("ServiceReport", "Re-enabled by the console at %1")
                         .arg(clock(exposuresMs_)));
        break;
    // No time is given, because nothing was sent that it could belong to.
    case Exposures::Untouched:
        enable = esc(QCoreApplication::translate("ServiceReport",
                                                 "Neither disabled nor enabled by the console"));
        break;
    case Exposures::NotSent:
        // Both sentences have one place for the time, so a single arg() after the choice serves
        // either. The flag is read for this state only.
        enable = warning(
            (enableQueueFull_
                 ? QCoreApplication::translate("ServiceReport",
                                               "Not re-enabled by the console: the send queue was "
                                               "full when the enable was to go out (%1)")
                 : QCoreApplication::translate("ServiceReport",
                                               "Not re-enabled by the console: the port was not "
                                               "open when the enable was to go out (%1)"))
                .arg(clock(exposuresMs_)));
        break;
    case Exposures::Unanswered:
        enable = warning(QCoreApplication::translate("ServiceReport",
                                                     "Re-enable sent, but never acknowledged by "
                                                     "the generator (given up at %1)")
                             .arg(clock(exposuresMs_)));
        break;
    case Exposures::Disabled:
        enable = warning(QCoreApplication::translate("ServiceReport",
                                                     "Left disabled by the console (its last word "
                                                     "on them, at %1)")
                             .arg(clock(exposuresMs_)));
        break;
    }
    // What the panel itself showed is left out of this count but still listed in the error table
    // further down, so the two can differ: two generator errors and one from the panel give 2 here
    // and three rows there.
    int errorsFound = 0;
    for (const ErrorShown& e : errors_)
        if (e.source != ErrorShown::Source::Panel)
            ++errorsFound;
    out += h.facts({
        {QCoreApplication::translate("ServiceReport", "Generator reached"), reached},
        {QCoreApplication::translate("ServiceReport", "Exposures at the end"), enable},
        {QCoreApplication::translate("ServiceReport", "Errors found"),
         QString::number(errorsFound)},
        {QCoreApplication::translate("ServiceReport", "Closing"),
         ended_ ? esc(QCoreApplication::translate("ServiceReport", "The program closed normally"))
                : warning(QCoreApplication::translate(
                      "ServiceReport", "The trace ends without the program's closing line "
                                       "(the program was killed or crashed)"))},
    });

    // ---- the equipment
    out += section(QCoreApplication::translate("ServiceReport", "Equipment"));
    QStringList workstations;
    for (const int w : workstations_)
        workstations << QString::number(w);
    // The port row joins whatever is known: port "3" with a device but no line settings reads
    // "COM3" and then the device, and an unknown port reads "?". Its parts are joined as plain
    // text and escaped together.
    out += h.facts({
        {QCoreApplication::translate("ServiceReport", "Generator"),
         header_.simulated
             ? warning(QCoreApplication::translate("ServiceReport", SimulatedMark))
             : esc(QCoreApplication::translate("ServiceReport", "on the serial port below"))},
        {QCoreApplication::translate("ServiceReport", "Generator software"),
         versions_.isEmpty() ? missing(QCoreApplication::translate("ServiceReport", "not read"))
                             : esc(versions_.join(QStringLiteral(", ")))},
        {QCoreApplication::translate("ServiceReport", "Tubes seen"),
         tubes_.isEmpty() ? missing(QCoreApplication::translate("ServiceReport", "none reported"))
                          : esc(tubes_.join(QStringLiteral(", ")))},
        {QCoreApplication::translate("ServiceReport", "Workstations used"),
         workstations.isEmpty()
             ? missing(QCoreApplication::translate("ServiceReport", "none selected"))
             : esc(workstations.join(QStringLiteral(", ")))},
        {QCoreApplication::translate("ServiceReport", "Service console"),
         orMissing(header_.program)},
        {QCoreApplication::translate("ServiceReport", "Port"),
         esc((header_.port.isEmpty() ? QStringLiteral("?") : QStringLiteral("COM") + header_.port) +
             (header_.device.isEmpty() ? QString() : QStringLiteral(", ") + header_.device) +
             (header_.line.isEmpty() ? QString() : QStringLiteral(", ") + header_.line))},
    });

    // ---- what was done
    out += section(QCoreApplication::translate("ServiceReport", "Configuration"));
    if (settings_.isEmpty()) {
        out += none(QCoreApplication::translate("ServiceReport",
                                                "The generator's configuration was not opened."));
    } else {
        QList<QStringList> rows;
        for (const Setting& s : settings_) {
            // Repeats are not kept in the list, so more than one value means that the setting
            // changed. For 70, 75, 80 the row shows 70 before and 80 after, in bold, with the
            // later of the two times; the 75 in between is not shown.
            const bool changed = s.values.size() > 1;
            // constFirst() needs at least one value, so a setting must not be listed before it has
            // been seen.
            rows.append({esc(s.name), esc(s.values.constFirst()),
                         changed
                             ? QStringLiteral("<b>%1</b>").arg(esc(s.values.constLast()))
                             : missing(QCoreApplication::translate("ServiceReport", "unchanged")),
                         esc(clock(changed ? s.lastMs : s.firstMs))});
        }
        out += h.table({QCoreApplication::translate("ServiceReport", "Setting"),
                        QCoreApplication::translate("ServiceReport", "Before"),
                        QCoreApplication::translate("ServiceReport", "After"),
                        QCoreApplication::translate("ServiceReport", "Seen at")},
                       rows);
    }

    out += section(QCoreApplication::translate("ServiceReport", "Calibration"));
    if (calibrations_.isEmpty()) {
        out += none(QCoreApplication::translate("ServiceReport", "No calibration was entered."));
    } else {
        QList<QStringList> rows;
        for (const Calibration& c : calibrations_) {
            QString result = c.result;
            // An end of -1 means that the calibration was never closed. A result it already has is
            // kept, and the "still open" words only fill an empty one.
            if (c.endMs < 0 && result.isEmpty())
                result =
                    QCoreApplication::translate("ServiceReport", "Still open when the trace ends");
            // A value that is not known keeps its place as "?", so the others can still be told
            // apart by position: "1.2", "" and "3" become "1.2, ?, 3".
            QStringList stored;
            for (const QString& value : c.stored)
                stored.append(value.isEmpty() ? QStringLiteral("?") : value);
            // Workstation 0 stands for none known. An end that is missing is passed as an empty
            // cell, which table() fills with a space.
            rows.append({esc(c.automatic ? QCoreApplication::translate("ServiceReport", "Auto")
                                         : QCoreApplication::translate("ServiceReport", "Manual")),
                         c.workstation > 0 ? QString::number(c.workstation) : QStringLiteral("?"),
                         esc(clock(c.startMs)), c.endMs >= 0 ? esc(clock(c.endMs)) : QString(),
                         esc(result), esc(stored.join(QStringLiteral(", ")))});
        }
        out += h.table({QCoreApplication::translate("ServiceReport", "Calibration"),
                        QCoreApplication::translate("ServiceReport", "Workstation"),
                        QCoreApplication::translate("ServiceReport", "From"),
                        QCoreApplication::translate("ServiceReport", "To"),
                        QCoreApplication::translate("ServiceReport", "Result"),
                        QCoreApplication::translate("ServiceReport", "Values stored")},
                       rows);
    }

    out += section(QCoreApplication::translate("ServiceReport", "Exposure counters"));
    if (counters_.empty()) {
        out += none(QCoreApplication::translate("ServiceReport", "No exposure counter was read."));
    } else {
        QList<QStringList> rows;
        // The map is ordered by its key, so the rows come in the order of the counter numbers, not
        // in the order they were read.
        for (const auto& [counter, readings] : counters_) {
            // A counter must have at least one reading to be in the map, as both calls need a
            // non-empty list. With a single reading, first and last show the same value and time
            // and the count is 1.
            const Reading& first = readings.constFirst();
            const Reading& last = readings.constLast();
            rows.append({esc(counterName(counter)),
                         esc(QStringLiteral("%1 (%2)").arg(first.value, clock(first.ms))),
                         esc(QStringLiteral("%1 (%2)").arg(last.value, clock(last.ms))),
                         QString::number(readings.size())});
        }
        out += h.table({QCoreApplication::translate("ServiceReport", "Counter"),
                        QCoreApplication::translate("ServiceReport", "First read"),
                        QCoreApplication::translate("ServiceReport", "Last read"),
                        QCoreApplication::translate("ServiceReport", "Reads")},
                       rows);
    }
    if (!resets_.isEmpty()) {
        QList<QStringList> rows;
        // The two sides are judged differently. An empty value before means not read, but after
        // the reset a flag decides, so a reading that came back empty still counts as read.
        for (const CounterReset& r : resets_)
            rows.append(
                {esc(counterName(r.counter)), esc(clock(r.ms)),
                 r.before.isEmpty()
                     ? missing(QCoreApplication::translate("ServiceReport", "not read before"))
                     : esc(r.before),
                 r.afterSeen
                     ? esc(r.after)
                     : missing(QCoreApplication::translate("ServiceReport", "not read after"))});
        out += subsection(QCoreApplication::translate("ServiceReport", "Counter resets")) +
               h.table({QCoreApplication::translate("ServiceReport", "Counter"),
                        QCoreApplication::translate("ServiceReport", "Reset at"),
                        QCoreApplication::translate("ServiceReport", "Before"),
                        QCoreApplication::translate("ServiceReport", "After")},
                       rows);
    }

    out += section(QCoreApplication::translate("ServiceReport", "Exposures and tube heat"));
    QList<QStringList> heat;
    // -1 means never reported, while 0 is a real reading and is shown as "0 %". The lone percent
    // sign is followed by a space, so arg() does not take it for a place to fill.
    heat.append({QCoreApplication::translate("ServiceReport", "Highest tube heat"),
                 maxHeat_ < 0
                     ? missing(QCoreApplication::translate("ServiceReport", "not reported"))
                     : esc(QStringLiteral("%1 % (%2)").arg(maxHeat_).arg(clock(maxHeatMs_)))});
    heat.append({QCoreApplication::translate("ServiceReport", "Tube heat at the end"),
                 lastHeat_ < 0
                     ? missing(QCoreApplication::translate("ServiceReport", "not reported"))
                     : esc(QStringLiteral("%1 %").arg(lastHeat_))});
    out += h.facts(heat);
    if (!exposures_.isEmpty()) {
        QList<QStringList> rows;
        // The length comes from different facts. Fluoroscopy is timed from its start and end, so
        // 10000 to 14500 gives duration(4500), "4 s", and nothing while no end is known; a
        // radiograph shows the milliseconds the generator told.
        for (const Exposure& x : exposures_)
            rows.append(
                {esc(clock(x.ms)),
                 esc(x.fluoroscopy ? QCoreApplication::translate("ServiceReport", "Fluoroscopy")
                                   : QCoreApplication::translate("ServiceReport", "RAD")),
                 esc(withUnit(x.kvp, "kVp")), esc(withUnit(x.ma, "mA")),
                 esc(x.fluoroscopy ? (x.endMs >= 0 ? duration(x.endMs - x.ms) : QString())
                                   : withUnit(x.exposureMs, "ms")),
                 esc(withUnit(x.mas, "mAs"))});
        out += h.table({QCoreApplication::translate("ServiceReport", "Time"),
                        QCoreApplication::translate("ServiceReport", "Exposure"),
                        QCoreApplication::translate("ServiceReport", "kVp"),
                        QCoreApplication::translate("ServiceReport", "mA"),
                        QCoreApplication::translate("ServiceReport", "Time (ms)"),
                        QCoreApplication::translate("ServiceReport", "mAs")},
                       rows);
    }

    // ---- errors
    out += section(QCoreApplication::translate("ServiceReport", "Errors found"));
    if (errors_.isEmpty()) {
        out += none(QCoreApplication::translate("ServiceReport", "No error was shown."));
    } else {
        QList<QStringList> rows;
        for (const ErrorShown& e : errors_) {
            // As the description file has it, but for the blanks around its fields.
            const QString description = QString(e.description)
                                            .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                                            .trimmed();
            QString shown = esc(description);
            // For a generator error the reason is given: a description file was loaded but lacks
            // the code, or there was no file at all. Errors from other sources get no such words.
            if (description.isEmpty())
                shown = missing(
                    e.source != ErrorShown::Source::Generator ? QString()
                    : header_.errorFileLoaded
                        ? QCoreApplication::translate("ServiceReport",
                                                      "not in the description file")
                        : QCoreApplication::translate("ServiceReport", "no description file"));
            // A clearing time of -1 means that the error still stood when the trace ended.
            rows.append({esc(e.code), esc(clock(e.ms)),
                         e.clearedMs >= 0
                             ? esc(clock(e.clearedMs))
                             : missing(QCoreApplication::translate("ServiceReport", "not cleared")),
                         shown});
        }
        out += h.table({QCoreApplication::translate("ServiceReport", "Code"),
                        QCoreApplication::translate("ServiceReport", "Shown"),
                        QCoreApplication::translate("ServiceReport", "Cleared"),
                        QCoreApplication::translate("ServiceReport", "Description")},
                       rows);
        if (leftOut_ > 0)
            out += none(
                QCoreApplication::translate("ServiceReport", "%1 more left out.").arg(leftOut_));
    }

    // ---- the line underneath
    out += section(QCoreApplication::translate("ServiceReport", "The line"));
    out += h.facts({
        {QCoreApplication::translate("ServiceReport", "Frames written"),
         QString::number(framesWritten_)},
        {QCoreApplication::translate("ServiceReport", "Bytes read"), QString::number(bytesRead_)},
        {QCoreApplication::translate("ServiceReport", "Retries"), QString::number(retries_)},
        {QCoreApplication::translate("ServiceReport", "Messages dropped unanswered"),
         QString::number(dropped_)},
        {QCoreApplication::translate("ServiceReport", "Messages dropped unsent (port not open)"),
         QString::number(droppedUnsent_)},
        {QCoreApplication::translate("ServiceReport", "Messages the full send queue refused"),
         QString::number(droppedFull_)},
    });
    if (!lineEvents_.isEmpty()) {
        QList<QStringList> rows;
        for (const LineEvent& l : lineEvents_)
            rows.append({esc(clock(l.ms)), esc(l.what)});
        out += h.table({QCoreApplication::translate("ServiceReport", "Time"),
                        QCoreApplication::translate("ServiceReport", "Port")},
                       rows);
    }
    out += subsection(QCoreApplication::translate("ServiceReport", "Communication losses"));
    // An empty list of losses proves nothing when the generator was never heard. The two tests
    // before it keep the report from saying that it answered throughout, in the same order as
    // under the outcome above.
    if (!portOpened_) {
        out += none(
            QCoreApplication::translate("ServiceReport", "None counted: the port never opened."));
    } else if (bytesRead_ == 0) {
        out += none(QCoreApplication::translate("ServiceReport",
                                                "None counted: the generator never answered."));
    } else if (losses_.isEmpty()) {
        out += none(
            QCoreApplication::translate("ServiceReport", "The generator answered throughout."));
    } else {
        QList<QStringList> rows;
        // A loss that never ended is measured up to the end of the visit: lost at 60000 in a visit
        // of 185000 gives 125000, shown as "2 min 05 s", with "not back" in the column before it.
        for (const Loss& l : losses_)
            rows.append({esc(l.how), esc(clock(l.fromMs)), esc(clock(l.noticedMs)),
                         l.toMs >= 0
                             ? esc(clock(l.toMs))
                             : missing(QCoreApplication::translate("ServiceReport", "not back")),
                         esc(duration((l.toMs >= 0 ? l.toMs : lastMs_) - l.fromMs))});
        out += h.table({QCoreApplication::translate("ServiceReport", "What"),
                        QCoreApplication::translate("ServiceReport", "Since"),
                        QCoreApplication::translate("ServiceReport", "Noticed"),
                        QCoreApplication::translate("ServiceReport", "Back"),
                        QCoreApplication::translate("ServiceReport", "Duration")},
                       rows);
    }

    // ---- the trace it came from
    out += section(QCoreApplication::translate("ServiceReport", "Trace"));
    QString file = traceFile_.name.isEmpty()
                       ? missing(QCoreApplication::translate("ServiceReport", "none written"))
                       : esc(traceFile_.name);
    // The name is already markup at this point, so the addition is escaped by itself before it is
    // joined on. It appears from the second part on, as only such a trace has one before it to
    // name.
    if (header_.part > 1)
        file += esc(QCoreApplication::translate("ServiceReport", " (part %1, after %2)")
                        .arg(header_.part)
                        .arg(header_.follows));
    // The full checksum stands here; the PDF's footer has room for its beginning only. For the
    // descriptions, a file that was named but not loaded is told apart from one that was never
    // recorded.
    out += h.facts({
        {QCoreApplication::translate("ServiceReport", "File"), file},
        {QStringLiteral("SHA-256"),
         traceFile_.sha256.isEmpty()
             ? missing(QCoreApplication::translate("ServiceReport", "not available"))
             : QStringLiteral("<tt>%1</tt>").arg(esc(traceFile_.sha256))},
        {QCoreApplication::translate("ServiceReport", "Error descriptions"),
         header_.errorFile.isEmpty()
             ? missing(QCoreApplication::translate("ServiceReport", "not recorded"))
             : esc(header_.errorFileLoaded
                       ? header_.errorFile
                       : QCoreApplication::translate("ServiceReport", "%1 (not found)")
                             .arg(header_.errorFile))},
    });

    // ---- sign-off: the two who sign, side by side, with room to write
    out += section(QCoreApplication::translate("ServiceReport", "Sign-off"));
    // Underscores print as a line to write on in both outputs, without any styling.
    const QString blank = QStringLiteral("______________________________");
    // A name that is known is printed, an unknown one leaves the line to be filled in by hand. The
    // result is markup, as row() expects.
    const auto filled = [&](const QString& value) { return value.isEmpty() ? blank : esc(value); };
    const auto row = [](const QString& left, const QString& right) {
        return QStringLiteral("<tr><td width=\"50%\">%1</td><td width=\"50%\">%2</td></tr>")
            .arg(left, right);
    };
    const QString name = esc(QCoreApplication::translate("ServiceReport", "Name"));
    const QString date = esc(QCoreApplication::translate("ServiceReport", "Date"));
    const QString signature = esc(QCoreApplication::translate("ServiceReport", "Signature"));
    // Written out here because tableStart() draws borders, which this table must not have.
    out += QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" "
                          "cellpadding=\"6\"><tbody>");
    out += row(QStringLiteral("<b>%1</b>")
                   .arg(esc(QCoreApplication::translate("ServiceReport", "Technician"))),
               QStringLiteral("<b>%1</b>")
                   .arg(esc(QCoreApplication::translate("ServiceReport", "Customer"))));
    out += row(name + QStringLiteral(": ") + filled(v.technician),
               name + QStringLiteral(": ") + filled(v.customer));
    // Date and signature stay blank even when the names are known, since they are given by hand at
    // signing. The line break in the next row leaves space above the signature.
    out += row(date + QStringLiteral(": ") + blank, date + QStringLiteral(": ") + blank);
    out += row(QStringLiteral("<br>") + signature + QStringLiteral(": ") + blank,
               QStringLiteral("<br>") + signature + QStringLiteral(": ") + blank);
    out += QStringLiteral("</tbody></table>");
    return out;
}

QString ServiceReport::html() const {
    // The body is joined on after arg() has run, so percent signs in the report are not taken for
    // places to fill. The charset must match the encoding writeHtml() uses. The rule against
    // breaks after h2 and h3 does for a printing browser what keepHeadingsWithWhatFollows() does
    // for the PDF.
    return QStringLiteral(
               "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title><style>"
               "body { font-family: 'Liberation Sans', Arial, sans-serif; font-size: 10pt; }"
               "h1 { font-size: 18pt; } h2 { font-size: 13pt; margin-top: 14px; "
               "page-break-after: avoid; } h3 { font-size: 11pt; page-break-after: avoid; } "
               "table { border-collapse: collapse; } th { background-color: #e4e4e4; } "
               "@page { size: A4; margin: 18mm; } "
               // Printed, the simulator's mark stands at the top of every page.
               "@media print { .mark { position: fixed; top: 0; } body { margin-top: 10mm; } }"
               "</style></head><body>")
               .arg(esc(QCoreApplication::translate("ServiceReport", "Service report"))) +
           body(true) + QStringLiteral("</body></html>\n");
}

bool ServiceReport::writeHtml(const QString& path, QString* error) const {
    // The error pointer is written without a test whenever something fails, so callers must pass a
    // valid one. An existing file is emptied on opening, and a failure after that leaves it
    // incomplete.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("%1 cannot be written: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    const QByteArray bytes = html().toUtf8();
    // write() may take fewer bytes than it was given, or return -1, so the count is compared. It
    // also buffers, so a full disk may only show at the flush.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *error = QStringLiteral("writing %1 failed: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

bool ServiceReport::writePdf(const QString& path, QString* error) const {
    // The file is opened here and handed to the PDF writer as a device, which keeps its error
    // state within reach after the painting.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("%1 cannot be written: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    {
        // The block around this matters: the PDF is completed when the painter ends its work, and
        // painter, document and writer are all gone before the file is checked below. They are
        // destroyed in reverse order, so the writer outlives both of its users.
        QPdfWriter pdf(&file);
        pdf.setTitle(QCoreApplication::translate("ServiceReport", "Service report"));
        pdf.setCreator(header_.program.isEmpty() ? QStringLiteral("Mendora") : header_.program);
        // Set before anything is measured, because the width and height read below are in dots of
        // this resolution.
        pdf.setResolution(PdfDpi);
        // With no margins in the layout, the painter's origin is the corner of the sheet and its
        // size is the whole sheet. The real margins are taken off by hand, as the heading and
        // footer are drawn inside them.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        // An inch is 25.4 mm, so the side margin of 18 mm comes to about 213 dots at 300 to the
        // inch.
        const auto mm = [](double millimetres) { return millimetres / 25.4 * PdfDpi; };
        const QRectF paper(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
        // A4 is about 2480 by 3508 dots here, which leaves about 2055 by 3036 for the text.
        const QRectF text = paper.adjusted(mm(SideMarginMm), mm(TopMarginMm), -mm(SideMarginMm),
                                           -mm(BottomMarginMm));

        // Laid out on the PDF itself, so that its fonts are measured as they will be drawn.
        QTextDocument doc;
        doc.documentLayout()->setPaintDevice(&pdf);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(10);
        doc.setDefaultFont(font);
        // The document would otherwise add a margin of its own inside the rectangle that already
        // leaves them out.
        doc.setDocumentMargin(0);
        // The simulator's mark is in every page's heading.
        doc.setHtml(body(false));
        // The page size is what splits the document into pages. It has to come before the headings
        // are kept with their matter, which divides by the page height, and before the pages are
        // counted.
        doc.setPageSize(text.size());
        keepHeadingsWithWhatFollows(doc);

        // Starting the painter opens the first page, so the loop below asks for a new one from the
        // second on.
        QPainter painter(&pdf);
        QFont small = font;
        small.setPointSizeF(8);
        QFont mark = font;
        mark.setPointSizeF(10);
        mark.setBold(true);
        // Counted after the headings were moved, since that can push the text onto one more page.
        const int pages = doc.pageCount();
        const QString heading = pageHeading();
        // The first 16 digits are enough to match a printed page to its trace. Without a trace
        // file this stays empty and the footer has only the page number.
        const QString source =
            traceFile_.name.isEmpty()
                ? QString()
                : traceFile_.name + (traceFile_.sha256.isEmpty()
                                         ? QString()
                                         : QStringLiteral(" \u00b7 SHA-256 %1\u2026")
                                               .arg(traceFile_.sha256.left(16)));
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                pdf.newPage();
            // The shift and clipping for the text must not reach the heading and footer, which are
            // placed in the coordinates of the sheet. The matching restore() drops both.
            painter.save();
            // The strip is pulled up by the pages already drawn, so that the slice for this page
            // lands on the text area. For the third page and a height of 3036, that is 6072 dots.
            painter.translate(text.left(), text.top() - page * text.height());
            // The rectangle is in the document's own coordinates and also clips, so lines of the
            // neighbouring pages do not appear in the margins.
            doc.drawContents(&painter,
                             QRectF(0, page * text.height(), text.width(), text.height()));
            painter.restore();

            // One box serves two lines: the simulator's mark is aligned to its top and the heading
            // to its bottom, so the heading stands at the same height with or without the mark.
            const QRectF head(text.left(), mm(8), text.width(), mm(TopMarginMm - 12));
            if (header_.simulated) {
                painter.setFont(mark);
                painter.setPen(QColor(0xb0, 0, 0));
                painter.drawText(head, Qt::AlignLeft | Qt::AlignTop,
                                 QCoreApplication::translate("ServiceReport", SimulatedMark));
            }
            painter.setFont(small);
            painter.setPen(Qt::darkGray);
            painter.drawText(head, Qt::AlignLeft | Qt::AlignBottom, heading);
            // On a sheet of 297 mm this box runs from 283 to 291 mm. The trace on the left and the
            // page number on the right share it.
            const QRectF foot(text.left(), paper.height() - mm(BottomMarginMm) + mm(4),
                              text.width(), mm(8));
            painter.setFont(small);
            painter.setPen(Qt::darkGray);
            painter.drawText(foot, Qt::AlignLeft | Qt::AlignTop, source);
            painter.drawText(foot, Qt::AlignRight | Qt::AlignTop,
                             QCoreApplication::translate("ServiceReport", "Page %1 of %2")
                                 .arg(page + 1)
                                 .arg(pages));
        }
    }
    // The painting calls above return no errors, so a failed write is looked for in the file
    // itself. The flush brings out what was still buffered, and an empty file counts as a failure
    // even if no error was set.
    if (file.error() != QFileDevice::NoError || !file.flush() || file.size() == 0) {
        *error = QStringLiteral("writing %1 failed: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

bool ServiceReport::write(const QString& folder, const QString& stem, QString* error) const {
    const QFileInfo where(folder);
    // Creates the last folder of the path at most: for "reports/visit7" the folder "reports" must
    // already be there. A plain file of that name is no folder either, and creating one in its
    // place fails with the same message.
    if (!where.isDir() && !(where.dir().exists() && where.dir().mkdir(where.fileName()))) {
        *error =
            QStringLiteral("the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QDir dir(folder);
    // The PDF is only tried once the HTML is written. If the PDF then fails, the HTML file stays,
    // and false means that at least one of the two is not complete.
    return writeHtml(dir.filePath(stem + QStringLiteral(".html")), error) &&
           writePdf(dir.filePath(stem + QStringLiteral(".pdf")), error);
}

} // namespace trace
