#include "link/panel/traffic_text.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace {

// What was last put into the edit's document, in block form, so that it need not be read back.
constexpr char ShownBlocks[] = "mendoraTrafficBlocks";

// The text as the document holds it: QTextCursor::insertText ends a block at CR LF, at CR, at
// LF and at the frame marks alike, and keeps every block end as a paragraph separator.
QString blockForm(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator));
    for (const char16_t end : {u'\r', u'\n', u'\xfdd0', u'\xfdd1'})
        out.replace(QChar(end), QChar::ParagraphSeparator);
    return out;
}

// Where the new text's head ends: the first h for which the rest of the new text begins the old
// one, so that the document becomes the new text by inserting blocks.left(h) in front and
// cutting the old text after its first size() - h characters. Any such h gives the same
// document; the smallest inserts least.
std::optional<qsizetype> headLength(QStringView blocks, QStringView old) {
    if (old.isEmpty())
        return std::nullopt;
    // The old text's first characters must reappear; a few tries at most, then a full set.
    const QStringView needle = old.left(std::min<qsizetype>(old.size(), 24));
    qsizetype from = 0;
    for (int tries = 0; tries < 8; ++tries) {
        const qsizetype h = blocks.indexOf(needle, from);
        if (h < 0)
            break;
        const qsizetype kept = blocks.size() - h;
        if (kept > old.size())
            return std::nullopt;
        if (blocks.mid(h) == old.left(kept))
            return h;
        from = h + 1;
    }
    // A short tail shorter than the needle, or nothing kept: not worth a search.
    return std::nullopt;
}

} // namespace

void showTrafficText(QPlainTextEdit* edit, const QString& text) {
    if (!edit)
        return;
    QTextDocument* doc = edit->document();
    const QString blocks = blockForm(text);
    const QVariant shown = edit->property(ShownBlocks);
    const QString old = shown.toString();
    // The document must still hold what was last put in (it has one end of block more).
    const bool ours = shown.isValid() && doc->characterCount() == old.size() + 1;
    const std::optional<qsizetype> head = ours ? headLength(blocks, old) : std::nullopt;
    if (!head) {
        edit->setPlainText(text);
        edit->setProperty(ShownBlocks, blocks);
        return;
    }
    // Read-only: an undo history of every entry would only grow.
    doc->setUndoRedoEnabled(false);
    const qsizetype kept = blocks.size() - *head;
    QTextCursor cursor(doc);
    // Inside an edit block no position is laid out to find its x.
    cursor.beginEditBlock();
    if (kept < old.size()) {
        cursor.setPosition(static_cast<int>(kept));
        cursor.setPosition(static_cast<int>(old.size()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (*head > 0) {
        cursor.setPosition(0);
        cursor.insertText(blocks.left(*head));
    }
    cursor.endEditBlock();
    // As after setPlainText: the cursor at the start and the newest entry in view. A cursor
    // that stays put when entries go in front of it is set once, not laid out for every entry.
    const QTextCursor at = edit->textCursor();
    if (at.position() != 0 || at.hasSelection() || !at.keepPositionOnInsert()) {
        QTextCursor start(doc);
        start.setKeepPositionOnInsert(true);
        edit->setTextCursor(start);
    }
    edit->verticalScrollBar()->setValue(0);
    edit->horizontalScrollBar()->setValue(0);
    edit->setProperty(ShownBlocks, blocks);
}
