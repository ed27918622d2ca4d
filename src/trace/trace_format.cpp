/*
 * Turns a trace's header and events into lines of text and reads such lines back. The Layouts
 * table gives each event kind its keyword and the order of its fields; formatEvent and parseEvent
 * both walk it, so a change there moves writer and reader together. Below them, escape and
 * unescape keep control bytes out of the written fields, so that one event stays on one line.
 * formatHeader starts with the line that parseMagic checks; parseHeaderLine then takes one header
 * line per call and skips what it cannot use, whereas parseEvent refuses a bad line with a reason.
 * The parsers expect lines without their line terminator, and nothing is remembered between calls.
 */
#include "trace/trace_format.h"

#include <QList>

#include <array>
#include <charconv>

namespace trace {

namespace {

constexpr char Magic[] = "MENDORA-TRACE";
constexpr qsizetype MaxTimeDigits = 15;
// 18 digits is the longest run that fits a qint64 whatever the digits are: the type ends at
// 9223372036854775807, which has 19.
constexpr qsizetype MaxNumberDigits = 18;

// Selects the Event member a field fills and how far it reaches. Word, Number, Name and Settings
// end at the next blank; Text and Bytes take the remainder of the line, so one of those can only
// stand last in a layout.
enum class Field { Word, Number, Name, Settings, Text, Bytes };

struct KindLayout {
    Kind kind;
    const char* keyword;
    // Only the first `count` entries mean anything. The others are zero-filled and would read as
    // Field::Word, so loops must stop at `count`.
    std::array<Field, 5> fields;
    int count;
    // The words a Word field may hold, separated by "|".
    const char* words;
};

// clang-format off
constexpr KindLayout Layouts[] = {
    {Kind::Tx,         "TX",         {Field::Bytes},                                   1, ""},
    {Kind::Rx,         "RX",         {Field::Bytes},                                   1, ""},
    {Kind::Retry,      "RETRY",      {Field::Number, Field::Bytes},                    2, ""},
    {Kind::Drop,       "DROP",       {Field::Word, Field::Bytes},                      2, "unanswered|unsent|full"},
    {Kind::Port,       "PORT",       {Field::Word, Field::Number, Field::Name, Field::Settings, Field::Text},
                                                                                        5, "opened|failed|lost|reopened|closed"},
    {Kind::Phase,      "PHASE",      {Field::Number, Field::Text},                     2, ""},
    {Kind::Screen,     "SCREEN",     {Field::Word, Field::Name, Field::Text},          3, "enter|leave"},
    {Kind::Button,     "BUTTON",     {Field::Word, Field::Name, Field::Text},          3, "press|release"},
    {Kind::Error,      "ERROR",      {Field::Number, Field::Text},                     2, ""},
    {Kind::AecError,   "AECERROR",   {Field::Number, Field::Text},                     2, ""},
    {Kind::ErrorPanel, "ERRORPANEL", {Field::Text},                                    1, ""},
    {Kind::CommLost,   "COMMLOST",   {},                                               0, ""},
    {Kind::Lost,       "LOST",       {Field::Number},                                  1, ""},
    {Kind::End,        "END",        {},                                               0, ""},
};
// clang-format on

const KindLayout* layoutOf(Kind kind) {
    for (const KindLayout& s : Layouts)
        if (s.kind == kind)
            return &s;
    return nullptr;
}

// The match is exact and case-sensitive over the whole keyword, so "ERROR" does not catch
// "ERRORPANEL" and "tx" finds nothing.
const KindLayout* layoutOf(QByteArrayView keyword) {
    for (const KindLayout& s : Layouts)
        if (keyword == s.keyword)
            return &s;
    return nullptr;
}

// formatEvent and parseEvent both ask this, and have to agree: such a field may hold plain blanks
// and may be missing when empty, while the other fields may do neither.
bool isRestOfLine(Field f) {
    return f == Field::Text || f == Field::Bytes;
}

char hexDigit(int v) {
    return "0123456789ABCDEF"[v & 15];
}

void appendHex(QByteArray& out, quint8 b) {
    out += "<x";
    out += hexDigit(b >> 4);
    out += hexDigit(b);
    out += '>';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The limit of 40 counts bytes before escaping, so the result can be longer. FieldStyle::Bytes
// leaves nothing but ASCII, which is why reading it as Latin-1 is correct.
QString shown(QByteArrayView bytes) {
    // For a message: what the line held there, cut short and with its controls visible.
    QString out = QString::fromLatin1(
        escape(bytes.first(std::min<qsizetype>(bytes.size(), 40)), FieldStyle::Bytes));
    if (bytes.size() > 40)
        out += QStringLiteral("...");
    return out;
}

// Accepts plain decimal digits with, if allowed, one leading minus. Blanks, a plus sign and an
// empty text give nullopt, and so does "-" alone, since the sign is not counted as a digit.
std::optional<qint64> parseDecimal(QByteArrayView text, bool allowSign, qsizetype maxDigits) {
    qsizetype digits = text.size();
    const bool negative = allowSign && !text.isEmpty() && text.front() == '-';
    if (negative)
        --digits;
    if (digits <= 0 || digits > maxDigits)
        return std::nullopt;
    // Starts behind an accepted minus. Where no sign is allowed it starts at 0, so the minus in
    // "-5" is refused here as a non-digit.
    for (qsizetype i = negative ? 1 : 0; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    qint64 value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Wording for parseEvent's messages about missing fields. It asks only for blank-delimited fields,
// since a Text or Bytes field may be empty.
QString fieldName(Field f) {
    switch (f) {
    case Field::Word:
        return QStringLiteral("a word");
    case Field::Number:
        return QStringLiteral("a number");
    case Field::Name:
        return QStringLiteral("a name");
    case Field::Settings:
        return QStringLiteral("the line settings");
    case Field::Text:
    case Field::Bytes:
        break;
    }
    return QStringLiteral("text");
}

} // namespace

// The result is never null. "?" is no keyword in the table, so parseEvent would refuse a line that
// carries it.
const char* keyword(Kind kind) {
    const KindLayout* s = layoutOf(kind);
    return s ? s->keyword : "?";
}

QString phaseCaption(qint64 code) {
    static const char* const captions[] = {"Initialization", "Normal Operation", "Preparation",
                                           "RAD Exposure",   "FL Exposure",      "Calibration",
                                           "ERROR",          "Configuration",    "Autocalibration",
                                           "Tube Too Hot",   "Confirm/Dismiss",  "Autocal error",
                                           "Autocal OK"};
    // Codes count from 1 and the array from 0: code 4 gives captions[3], "RAD Exposure". The bound
    // 13 is the array's length, so the two must change together.
    if (code < 1 || code > 13)
        return QString();
    return QString::fromLatin1(captions[code - 1]);
}

// Makes raw bytes fit for one field; unescape reverses it, apart from the "-" that stands for an
// empty token. Token escapes every blank, Text and Bytes only a last one: "A B" becomes "A<x20>B"
// as a Token and stays as it is in the other two. Bytes from 0x80 up are escaped only in Bytes
// style, so UTF-8 text stays readable in the others.
QByteArray escape(QByteArrayView raw, FieldStyle style) {
    QByteArray out;
    out.reserve(raw.size() + raw.size() / 4);
    // An empty token would leave two blanks in a row, which parseEvent reports as a missing field,
    // so "-" holds its place.
    if (style == FieldStyle::Token && raw.isEmpty())
        return QByteArrayLiteral("-");
    // A token that really is "-" has to look different from the placeholder for empty.
    if (style == FieldStyle::Token && raw == "-")
        return QByteArrayLiteral("<x2D>");
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const auto b = static_cast<quint8>(raw[i]);
        if (b == '\r')
            out += "<CR>";
        else if (b == '\n')
            out += "<LF>";
        else if (b == 3)
            out += "<ETX>";
        else if (b < 0x20 || b == 0x7F || b == '<')
            appendHex(out, b);
        else if (b >= 0x80 && style == FieldStyle::Bytes)
            appendHex(out, b);
        else if (b == ' ' && (style == FieldStyle::Token || i + 1 == raw.size()))
            // A space that would end a token, or one at the end of a line that an editor might
            // take away.
            appendHex(out, b);
        else
            out += static_cast<char>(b);
    }
    return out;
}

// Gives nullopt at the first bad escape. `error` may be null when the caller does not need the
// reason. The "-" placeholder is not treated here; parseEvent handles it, because only tokens use
// it.
std::optional<QByteArray> unescape(QByteArrayView field, QString* error) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c != '<') {
            out += c;
            continue;
        }
        const qsizetype close = field.indexOf('>', i);
        const QByteArrayView name =
            close < 0 ? field.sliced(i + 1) : field.sliced(i + 1, close - i - 1);
        // The longest escape names, "ETX" and "xNN", have three characters. A longer stretch up to
        // the next ">" means that the "<" was plain text, not a misspelt escape, and gets its own
        // message.
        if (close < 0 || name.size() > 3) {
            if (error)
                *error = QStringLiteral("\"<\" opens no escape (a \"<\" itself is written <x3C>)");
            return std::nullopt;
        }
        if (name == "CR") {
            out += '\r';
        } else if (name == "LF") {
            out += '\n';
        } else if (name == "ETX") {
            out += '\x03';
        } else if (name.size() == 3 && (name[0] == 'x' || name[0] == 'X') &&
                   hexValue(name[1]) >= 0 && hexValue(name[2]) >= 0) {
            // For "<x41>" this is 4 * 16 + 1 = 65, the letter A. Hex digits of either case are
            // read, though escape writes capitals.
            out += static_cast<char>(hexValue(name[1]) * 16 + hexValue(name[2]));
        } else {
            if (error)
                *error = QStringLiteral("unknown escape <%1> (known: <CR>, <LF>, <ETX>, <xNN>)")
                             .arg(QString::fromLatin1(name));
            return std::nullopt;
        }
        // Moves to the ">"; the loop's own increment then steps past it.
        i = close;
    }
    return out;
}

QByteArray magicLine() {
    return QByteArray(Magic) + ' ' + QByteArray::number(FormatVersion);
}

QByteArray formatHeader(const Header& h) {
    // An empty value leaves "# key:" without a trailing blank. Values go through escape, so a line
    // break inside one cannot start a new header line.
    auto line = [](const char* key, const QString& value) {
        QByteArray out = QByteArray("# ") + key + ':';
        if (!value.isEmpty())
            out += ' ' + escape(value.toUtf8(), FieldStyle::Text);
        return out + '\n';
    };
    QByteArray out = magicLine() + '\n';
    // Qt prints a local time in ISO form without its offset. Converting to a fixed offset keeps
    // the same moment and the same clock time but makes toString append the offset, such as
    // +02:00.
    const QDateTime started = h.started.toOffsetFromUtc(h.started.offsetFromUtc());
    out += line("started", started.toString(Qt::ISODateWithMs));
    out += line("program", h.program);
    out += line("port", h.port);
    out += line("device", h.device);
    out += line("line", h.line);
    // Left out for a first part; the reader then keeps the Header defaults, part 1 and an empty
    // `follows`.
    if (h.part > 1) {
        out += line("part", QString::number(h.part));
        out += line("follows", h.follows);
    }
    if (h.simulated)
        out += line("generator", QStringLiteral("simulated"));
    // Both lines appear or neither does: whether the file could be read means something only if
    // one was given.
    if (!h.errorFile.isEmpty()) {
        out += line("error descriptions", h.errorFile);
        out += line("error descriptions read",
                    h.errorFileLoaded ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    const VisitDetails& v = h.visit;
    for (const auto& [key, value] :
         {std::pair{"company", &v.company}, std::pair{"technician", &v.technician},
          std::pair{"customer", &v.customer}, std::pair{"hospital", &v.hospital},
          std::pair{"room", &v.room}, std::pair{"work order", &v.workOrder}})
        if (!value->isEmpty())
            out += line(key, *value);
    return out;
}

// Writes one complete line with its newline. An event of 1200 ms, kind Retry, number 2 and bytes
// "A" followed by 0x03 becomes "1200 RETRY 2 A<ETX>". The word is not checked here; it must be one
// listed in the kind's layout, or parseEvent refuses the line.
QByteArray formatEvent(const Event& e) {
    const KindLayout* layout = layoutOf(e.kind);
    QByteArray out = QByteArray::number(e.ms) + ' ' + (layout ? layout->keyword : "?");
    if (!layout)
        return out + '\n';
    for (int i = 0; i < layout->count; ++i) {
        QByteArray field;
        switch (layout->fields[i]) {
        case Field::Word:
            field = escape(e.word.toUtf8(), FieldStyle::Token);
            break;
        case Field::Number:
            field = QByteArray::number(e.number);
            break;
        case Field::Name:
            field = escape(e.name.toUtf8(), FieldStyle::Token);
            break;
        case Field::Settings:
            field = escape(e.settings.toUtf8(), FieldStyle::Token);
            break;
        case Field::Text:
            field = escape(e.text.toUtf8(), FieldStyle::Text);
            break;
        case Field::Bytes:
            field = escape(e.bytes, FieldStyle::Bytes);
            break;
        }
        // A rest-of-line field that is empty leaves no trailing blank.
        if (!field.isEmpty() || !isRestOfLine(layout->fields[i]))
            out += ' ' + field;
    }
    return out + '\n';
}

// `error` must not be null, and is written only on failure. "MENDORA-TRACE 1" passes;
// "MENDORA-TRACE1" fails for want of the blank, and a carriage return left at the end fails the
// number.
bool parseMagic(QByteArrayView line, QString* error) {
    const QByteArrayView magic(Magic);
    if (!line.startsWith(magic)) {
        *error = QStringLiteral("not a Mendora trace: it does not begin with \"%1\"")
                     .arg(QString::fromLatin1(Magic));
        return false;
    }
    const QByteArrayView rest = line.sliced(magic.size());
    const auto version =
        rest.startsWith(' ') ? parseDecimal(rest.sliced(1), false, 9) : std::optional<qint64>();
    if (!version) {
        *error = QStringLiteral("\"%1\" must be followed by a blank and the format number")
                     .arg(QString::fromLatin1(Magic));
        return false;
    }
    if (*version != FormatVersion) {
        *error = QStringLiteral("the trace is in format %1, written by another version of the "
                                "program; this one reads format %2")
                     .arg(*version)
                     .arg(FormatVersion);
        return false;
    }
    return true;
}

// Reports nothing: a line that is no "# key: value", has a bad escape or an unknown key leaves `h`
// as it was. If a key comes twice, the later usable value wins.
void parseHeaderLine(QByteArrayView line, Header& h) {
    if (!line.startsWith("# "))
        return;
    // The first colon ends the key, so keys may hold blanks but no colon, while values may hold
    // colons, as the time in "started" does.
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return;
    const QByteArrayView key = line.sliced(2, colon - 2);
    QByteArrayView rawValue = line.sliced(colon + 1);
    // Takes off just the one blank that formatHeader puts in. Further blanks belong to the value.
    if (rawValue.startsWith(' '))
        rawValue = rawValue.sliced(1);
    const auto unescaped = unescape(rawValue, nullptr);
    if (!unescaped)
        return;
    const QString value = QString::fromUtf8(*unescaped);
    if (key == "started") {
        const QDateTime t = QDateTime::fromString(value, Qt::ISODateWithMs);
        if (t.isValid())
            h.started = t;
    } else if (key == "program") {
        h.program = value;
    } else if (key == "port") {
        h.port = value;
    } else if (key == "device") {
        h.device = value;
    } else if (key == "line") {
        h.line = value;
    } else if (key == "part") {
        // At most six digits, so the cast to int cannot overflow. Anything else leaves `part`
        // alone.
        if (const auto part = parseDecimal(*unescaped, false, 6))
            h.part = static_cast<int>(*part);
    } else if (key == "follows") {
        h.follows = value;
    } else if (key == "generator") {
        h.simulated = value == QLatin1String("simulated");
    } else if (key == "error descriptions") {
        h.errorFile = value;
    } else if (key == "error descriptions read") {
        h.errorFileLoaded = value == QLatin1String("yes");
    } else if (key == "company") {
        h.visit.company = value;
    } else if (key == "technician") {
        h.visit.technician = value;
    } else if (key == "customer") {
        h.visit.customer = value;
    } else if (key == "hospital") {
        h.visit.hospital = value;
    } else if (key == "room") {
        h.visit.room = value;
    } else if (key == "work order") {
        h.visit.workOrder = value;
    }
}

// Reads the time, then the keyword, then the fields in the order of the kind's layout. `error`
// must not be null. The reasons have no subject ("has a time but no event"), so a caller can put
// the place in front of them.
bool parseEvent(QByteArrayView line, Event& e, QString* error) {
    auto fail = [&](const QString& why) {
        *error = why;
        return false;
    };
    // This also refuses tabs and a carriage return left over from a CRLF line end, so the caller
    // has to strip the whole line terminator first.
    for (const char c : line)
        if (static_cast<quint8>(c) < 0x20 || c == 0x7F)
            return fail(QStringLiteral("holds the raw control byte 0x%1; a trace writes control "
                                       "bytes as <xNN>")
                            .arg(QString::asprintf("%02X", static_cast<quint8>(c))));

    qsizetype at = line.indexOf(' ');
    const QByteArrayView timeText = at < 0 ? line : line.first(at);
    const auto time = parseDecimal(timeText, false, MaxTimeDigits);
    if (!time)
        return fail(QStringLiteral("does not begin with the time in milliseconds (\"%1\")")
                        .arg(shown(timeText)));
    if (at < 0)
        return fail(QStringLiteral("has a time but no event"));
    QByteArrayView rest = line.sliced(at + 1);
    at = rest.indexOf(' ');
    const QByteArrayView kw = at < 0 ? rest : rest.first(at);
    const KindLayout* layout = layoutOf(kw);
    if (!layout)
        return fail(QStringLiteral("unknown event \"%1\"").arg(shown(kw)));
    rest = at < 0 ? QByteArrayView() : rest.sliced(at + 1);
    // Kept because `rest` is empty both for "RETRY" and for "RETRY " with a trailing blank; the
    // flag tells them apart for the message on the first field.
    const bool nothingAfterKeyword = at < 0;

    // Fields are gathered in a local event, so a line that fails halfway leaves the caller's `e`
    // untouched.
    Event out;
    out.ms = *time;
    out.kind = layout->kind;
    for (int i = 0; i < layout->count; ++i) {
        const Field f = layout->fields[i];
        QByteArrayView field;
        if (isRestOfLine(f)) {
            // May be empty, as formatEvent leaves out an empty last field: "5 TX" is a TX event
            // with no bytes. Only one blank was taken off before it, so leading blanks in the
            // content survive.
            field = rest;
            rest = {};
        } else {
            if (nothingAfterKeyword && i == 0)
                return fail(QStringLiteral("%1 wants %2 after it")
                                .arg(QString::fromLatin1(layout->keyword), fieldName(f)));
            const qsizetype sp = rest.indexOf(' ');
            field = sp < 0 ? rest : rest.first(sp);
            rest = sp < 0 ? QByteArrayView() : rest.sliced(sp + 1);
            // Reached with two blanks in a row or a line that ends in a blank. An empty value is
            // written "-", so nothing at all here is an error.
            if (field.isEmpty())
                return fail(QStringLiteral("%1 wants %2 as field %3")
                                .arg(QString::fromLatin1(layout->keyword), fieldName(f))
                                .arg(i + 1));
            // The last fixed field must not swallow what follows when nothing may.
            if (sp < 0 && i + 1 < layout->count && !isRestOfLine(layout->fields[i + 1]))
                return fail(QStringLiteral("%1 wants %2 fields, the line ends after %3")
                                .arg(QString::fromLatin1(layout->keyword))
                                .arg(layout->count)
                                .arg(i + 1));
        }
        // Numbers are written without escapes and are read directly. Unlike the time, they may be
        // negative.
        if (f == Field::Number) {
            const auto n = parseDecimal(field, true, MaxNumberDigits);
            if (!n)
                return fail(QStringLiteral("%1 wants a number, not \"%2\"")
                                .arg(QString::fromLatin1(layout->keyword), shown(field)));
            out.number = *n;
            continue;
        }
        QString why;
        const auto raw = unescape(field, &why);
        if (!raw)
            return fail(why);
        if (f == Field::Bytes) {
            out.bytes = *raw;
            continue;
        }
        const bool token = !isRestOfLine(f);
        // Compares the field as it stood in the line, before unescaping: "-" gives an empty
        // string, while "<x2D>" gives a real "-". In a Text field "-" is ordinary content.
        const QString value = token && field == "-" ? QString() : QString::fromUtf8(*raw);
        switch (f) {
        case Field::Word: {
            // The comparison is case-sensitive, and the placeholder "-" is refused too, because it
            // has become an empty string by now.
            const QStringList words = QString::fromLatin1(layout->words).split(QLatin1Char('|'));
            if (!words.contains(value))
                return fail(QStringLiteral("%1 \"%2\" is none of %3")
                                .arg(QString::fromLatin1(layout->keyword), shown(field),
                                     words.join(QStringLiteral(", "))));
            out.word = value;
            break;
        }
        case Field::Name:
            out.name = value;
            break;
        case Field::Settings:
            out.settings = value;
            break;
        case Field::Text:
            out.text = value;
            break;
        // Both were finished above with `continue`; they are listed so that the switch names every
        // Field.
        case Field::Number:
        case Field::Bytes:
            break;
        }
    }
    // Only layouts without a rest-of-line field can get here: "5 LOST 3 x" leaves "x" over.
    if (!rest.isEmpty())
        return fail(QStringLiteral("%1 takes %2 field(s); the line has more (\"%3\")")
                        .arg(QString::fromLatin1(layout->keyword))
                        .arg(layout->count)
                        .arg(shown(rest)));
    // Replaces the whole event, including `line`, which becomes 0. A reader that records the line
    // number has to set it after this call.
    e = out;
    return true;
}

} // namespace trace
