#include "errors/generator_error.h"

#include "platform/numeric.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

void cGeneratorError::Setup(const QString& txtfilePath) {
    entries_.clear();
    firstByCode_.clear();
    enable_ = false;
    loaded_ = false;

    const QFileInfo info(txtfilePath);
    if (!info.isFile())
        return;
    QFile file(txtfilePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    load(file.read(MaxFileSize));
}

void cGeneratorError::load(QByteArrayView bytes) {
    entries_.clear();
    firstByCode_.clear();
    enable_ = false;
    loaded_ = false;
    if (bytes.isEmpty())
        return;

    // Single-byte text. Lines end in CR LF; a file saved with LF alone reads the same way, and
    // a stray CR inside a line stays part of it.
    const QString text = QString::fromLatin1(bytes);
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        qsizetype lineEnd = end;
        if (lineEnd > start && text.at(lineEnd - 1) == QLatin1Char('\r'))
            --lineEnd;
        addLine(QStringView(text).sliced(start, lineEnd - start));
        start = end + 1;
    }
    loaded_ = true;
    enable_ = true;
}

void cGeneratorError::addLine(QStringView rawLine) {
    QString line = rawLine.toString();
    line.remove(QLatin1Char('\t'));
    // Only the first three fields count; splitting further would cost memory on a line of
    // nothing but "=".
    const qsizetype p1 = line.indexOf(QLatin1Char('='));
    const qsizetype p2 = p1 < 0 ? -1 : line.indexOf(QLatin1Char('='), p1 + 1);
    const qsizetype p3 = p2 < 0 ? -1 : line.indexOf(QLatin1Char('='), p2 + 1);
    const QStringView codeField = QStringView(line).first(p1 < 0 ? line.size() : p1);

    // Lines whose first field is not a number (titles, blank lines) are not entries. Codes are
    // compared as numbers: "21", " 21 " and "21.0" are the same code; 21.5 is none. Only the
    // first line of a code can ever answer, so only that one is kept: however long the file,
    // the catalogue holds at most one entry per code.
    const auto code = numeric::toDouble(codeField);
    if (!code)
        return;
    const double c = *code;
    if (std::floor(c) != c || c < -32768 || c > 32767)
        return;
    const auto key = static_cast<qint16>(c);
    if (firstByCode_.contains(key))
        return;
    Entry e;
    if (p1 >= 0) {
        e.hasDescription = true;
        e.description = line.mid(p1 + 1, (p2 < 0 ? line.size() : p2) - p1 - 1);
    }
    if (p2 >= 0)
        e.type = line.mid(p2 + 1, (p3 < 0 ? line.size() : p3) - p2 - 1);
    entries_.append(e);
    firstByCode_.insert(key, entries_.size() - 1);
}

const cGeneratorError::Entry* cGeneratorError::find(qint16 code) const {
    const auto it = firstByCode_.constFind(code);
    return it == firstByCode_.constEnd() ? nullptr : &entries_.at(*it);
}

QString cGeneratorError::Description(qint16 ErrorCode) const {
    if (ErrorCode == 0 || !enable_ || !loaded_)
        return QString();
    const Entry* e = find(ErrorCode);
    return e ? e->description : QString();
}

qint16 cGeneratorError::ErrorType(qint16 ErrorCode) const {
    if (ErrorCode == 0 || !enable_ || !loaded_)
        return 3;
    const Entry* e = find(ErrorCode);
    if (!e)
        return 3;
    const QString t = e->type.trimmed();
    if (t == QLatin1String("1"))
        return 1;
    if (t == QLatin1String("2"))
        return 2;
    return 0;
}
