#include "link/panel/traffic_text.h"

#include <QPlainTextEdit>
#include <QScrollBar>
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
    if (out.contains(u'\r')) {
        out.replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator));
        out.replace(u'\r', QChar::ParagraphSeparator);
    }
    for (const char16_t end : {u'\n', u'\xfdd0', u'\xfdd1'})
        out.replace(QChar(end), QChar::ParagraphSeparator);
    return out;
}

// Where the new text's head ends: the first h for which the rest of the new text begins the old
// one, so that the document becomes the new text by inserting blocks.left(h) in front and
// cutting the old text after its first size() - h characters. Any such h gives the same
// document; the smallest inserts least. The needle is never empty, so some of the old text is
// always kept.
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
    if (doc->isUndoRedoEnabled())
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
        // Put in behind the first character, which then comes off the front: the window's own
        // cursor at the start stays there with nothing selected, and need not be set (and its
        // line laid out) again for every entry.
        cursor.setPosition(1);
        cursor.insertText(blocks.left(*head + 1));
        cursor.setPosition(0);
        cursor.setPosition(1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
    // As after setPlainText: the cursor at the start and the newest entry in view.
    const QTextCursor at = edit->textCursor();
    if (at.position() != 0 || at.hasSelection())
        edit->setTextCursor(QTextCursor(doc));
    edit->verticalScrollBar()->setValue(0);
    edit->horizontalScrollBar()->setValue(0);
    edit->setProperty(ShownBlocks, blocks);
}
