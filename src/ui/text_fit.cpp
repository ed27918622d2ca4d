/*
 * Measures captions against the area the style leaves for them and lists those that run over.
 * textOverflows() walks root and its descendants and picks a helper by widget class; describe()
 * turns one result into a line of text. Most helpers take the content rectangle, let the font
 * metrics lay the text out in it and leave the comparison to overBy(), while group box titles are
 * compared by their right edges.
 */
#include "ui/text_fit.h"

#include "ui/controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace ui {

namespace {

// Names run from root down to the control, and unnamed widgets are left out: an "ok" button in an
// unnamed frame of "main" gives "main/ok". The class name is used only when nothing on the way has
// a name.
QString pathOf(const QWidget* w, const QWidget* root) {
    QStringList names;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QString name = p->objectName();
        if (!name.isEmpty())
            names.prepend(name);
        if (p == root)
            break;
    }
    return names.isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                           : names.join(QLatin1Char('/'));
}

// A text's lines take the line spacing each but the last, which needs only its ascent and
// descent: the leading below it is air, not ink.
QSize overBy(const QRect& needed, const QRect& room, const QFontMetrics& metrics) {
    // With ascent 12, descent 3, leading 2 and spacing 17, a needed height of 34 gives 36 / 17 = 2
    // lines, and the height compared is 17 + 15 = 32.
    const int lines = std::max(1, (needed.height() + metrics.leading()) / metrics.lineSpacing());
    const int height = (lines - 1) * metrics.lineSpacing() + metrics.ascent() + metrics.descent();
    return {std::max(0, needed.width() - room.width()), std::max(0, height - room.height())};
}

QSize labelOverflow(const QLabel* l) {
    // Plain font metrics would measure the markup of rich text as letters.
    if (l->text().isEmpty() || l->textFormat() == Qt::RichText)
        return {};
    QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    // With word wrap the lines break at the room's width, so a long text shows as extra height,
    // and a single word too long to break as extra width.
    const QRect needed = l->fontMetrics().boundingRect(room, flags, l->text());
    return overBy(needed, room, l->fontMetrics());
}

QSize pushButtonOverflow(const QPushButton* b) {
    const QString caption = ui::text(b);
    if (caption.isEmpty() || !b->icon().isNull())
        return {};
    // initFrom() fills in only what all widgets share, such as state and rectangle; the text and
    // the flat look, which a style may use for the contents rectangle, are added by hand.
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    if (b->isFlat())
        option.features |= QStyleOptionButton::Flat;
    const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    const QFontMetrics metrics(b->font());
    // The generator panel's buttons wrap their captions where they are tall enough.
    const bool wraps = b->inherits("GeneratorPanelButton");
    const int flags = Qt::AlignCenter | (wraps ? Qt::TextWordWrap : 0);
    const QRect needed = metrics.boundingRect(contents, flags, caption);
    return overBy(needed, contents, metrics);
}

QSize checkOverflow(const QAbstractButton* b) {
    const QString caption = ui::text(b);
    if (caption.isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
    const QRect contents = b->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, b);
    const QRect needed =
        b->fontMetrics().boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter, caption);
    return overBy(needed, contents, b->fontMetrics());
}

QSize titleOverflow(const QGroupBox* g) {
    const QString title = ui::text(g);
    if (title.isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = g->alignment();
    option.lineWidth = 1;
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    // Only the right edge is judged: a label ending at 129 in a box ending at 99 is 30 px too
    // wide.
    return {std::max(0, label.right() - g->rect().right()), 0};
}

} // namespace

QList<TextOverflow> textOverflows(const QWidget* root) {
    QList<TextOverflow> out;
    if (!root)
        return out;
    QList<const QWidget*> widgets{root};
    for (const QWidget* w : root->findChildren<QWidget*>())
        widgets.append(w);
    for (const QWidget* w : widgets) {
        // isVisibleTo() asks whether the control would show if root did, so a window can be
        // measured before it is on screen.
        if (w != root && !w->isVisibleTo(root))
            continue;
        // A default QSize is -1 by -1, so widgets of other classes, and helpers that return {},
        // fail the test for positive excess below.
        QSize over;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            over = labelOverflow(l);
        else if (const auto* b = qobject_cast<const QPushButton*>(w))
            over = pushButtonOverflow(b);
        else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
            over = checkOverflow(static_cast<const QAbstractButton*>(w));
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            over = titleOverflow(g);
        if (over.width() > 0 || over.height() > 0)
            out.append({pathOf(w, root), ui::text(w), over.width(), over.height()});
    }
    return out;
}

QString describe(const TextOverflow& o) {
    QStringList by;
    if (o.wider > 0)
        by << QStringLiteral("%1 px too wide").arg(o.wider);
    if (o.taller > 0)
        by << QStringLiteral("%1 px too tall").arg(o.taller);
    QString shown = o.text;
    // The pair is replaced first; otherwise its "\n" would be taken alone and leave a stray "\r"
    // in the line.
    shown.replace(QLatin1String("\r\n"), QLatin1String(" | "))
        .replace(QLatin1Char('\n'), QLatin1String(" | "));
    // One arg() call fills all three places in a single pass, so a caption that itself contains
    // "%3" is shown unchanged.
    return QStringLiteral("%1 \"%2\": %3").arg(o.control, shown, by.join(QStringLiteral(", ")));
}

} // namespace ui
