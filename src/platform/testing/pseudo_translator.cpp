/*
 * Turns English into a longer, accented look-alike: pseudo() splits the text at line breaks,
 * pseudoLine() swaps letters and appends filler, and looksPseudo() finds either kind of letter
 * again.
 */
#include "platform/testing/pseudo_translator.h"

namespace {

// Paired with Accented by position, so both must keep the same length and order.
const QString Plain = QStringLiteral("aeiouycnAEIOUYCN");
const QString Accented = QStringLiteral("áéíóúýçñÁÉÍÓÚÝÇÑ");
// What each line grows by: wide and narrow letters mixed, as a real language's are.
const QString Filler = QStringLiteral("ŵàŕẽłôğ");

QString pseudoLine(const QString& line) {
    QString out;
    int letters = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // A marker such as %12 is copied whole and adds nothing to the growth.
        if (c == u'%' && i + 1 < line.size() && (line[i + 1].isDigit() || line[i + 1] == u'n')) {
            out += c;
            while (i + 1 < line.size() && (line[i + 1].isDigit() || line[i + 1] == u'n'))
                out += line[++i];
            continue;
        }
        const qsizetype at = Plain.indexOf(c);
        out += at >= 0 ? Accented[at] : c;
        if (!c.isSpace())
            ++letters;
    }
    // Four tenths of the non-blank characters, rounded up: 5 give 29 / 10 = 2, and 1 gives 13 / 10
    // = 1.
    const int grow = (letters * 4 + 9) / 10;
    for (int i = 0; i < grow; ++i)
        out += Filler[i % Filler.size()];
    return out;
}

} // namespace

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const {
    if (!sourceText || !*sourceText)
        return {};
    return pseudo(QString::fromUtf8(sourceText));
}

QString PseudoTranslator::pseudo(const QString& english) {
    QString out;
    qsizetype start = 0;
    // A text ending in a line break has one last empty line at start == size().
    while (start <= english.size()) {
        qsizetype end = english.indexOf(u'\n', start);
        if (end < 0)
            end = english.size();
        QString line = english.mid(start, end - start);
        // The CR is set aside so that the filler goes before it and CR LF stays together.
        const bool cr = line.endsWith(u'\r');
        if (cr)
            line.chop(1);
        out += line.trimmed().isEmpty() ? line : pseudoLine(line);
        if (cr)
            out += u'\r';
        if (end < english.size())
            out += u'\n';
        start = end + 1;
    }
    return out;
}

bool PseudoTranslator::looksPseudo(const QString& text) {
    for (const QChar c : text)
        if (Accented.contains(c) || Filler.contains(c))
            return true;
    return false;
}
