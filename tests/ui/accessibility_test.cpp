#include "ui/accessibility.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

QString accessibleText(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

QString accessibleName(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// A plain label is named by its text and has no text of its own; a readout keeps its name while
// its text carries the value, whatever it changes to.
TEST(Readout, IsNamedByWhatItShowsAndReadsAsItsValue) {
    QLabel kvp;
    ui::setReadout(&kvp, QStringLiteral("kVp"), QStringLiteral("Technique kVp"));
    ui::setText(&kvp, QStringLiteral("81"));
    EXPECT_EQ(accessibleName(&kvp), QStringLiteral("kVp"));
    EXPECT_EQ(accessibleText(&kvp), QStringLiteral("81"));
    // Read-only text, not a second label beside the caption "kVp".
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&kvp);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_FALSE(iface->state().focusable);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&kvp)->text(QAccessible::Description),
              QStringLiteral("Technique kVp"));
    ui::setText(&kvp, QStringLiteral("Tube 2\r\n125"));
    EXPECT_EQ(accessibleText(&kvp), QStringLiteral("Tube 2\r\n125"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&kvp)->textInterface();
    EXPECT_EQ(text->text(-5, 100), QStringLiteral("Tube 2\r\n125"));
    EXPECT_EQ(text->text(8, 3), QString());

    QLabel plain;
    plain.setText(QStringLiteral("81"));
    EXPECT_EQ(accessibleName(&plain), QStringLiteral("81"));
    EXPECT_FALSE(ui::isReadout(&plain));
}

// An assistive tool may have asked about the label while it was being built, before it became a
// readout: the value must not stay hidden behind that first answer.
TEST(Readout, MarkedAfterItWasDescribedStillShowsItsValue) {
    QLabel error;
    error.setText(QStringLiteral("212"));
    ASSERT_EQ(accessibleText(&error), QStringLiteral("<no text interface>"));
    ui::setReadout(&error, QStringLiteral("Error code"));
    EXPECT_EQ(accessibleName(&error), QStringLiteral("Error code"));
    EXPECT_EQ(accessibleText(&error), QStringLiteral("212"));
}

// What the check over the screens reports: shown controls that take the focus or a press and
// have no name. Captions name their buttons; hidden controls and labels are not reported.
TEST(NamelessControls, AreTheShownOperableOnesWithoutAName) {
    QWidget window;
    const auto add = [&](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    add(new QPushButton(QStringLiteral("Close"), &window), "captioned");
    auto* arrow = static_cast<QPushButton*>(add(new QPushButton(&window), "arrow"));
    arrow->setIcon(window.style()->standardIcon(QStyle::SP_ArrowUp));
    auto* namedArrow = static_cast<QPushButton*>(add(new QPushButton(&window), "namedArrow"));
    ui::setAccessible(namedArrow, QStringLiteral("kVp up"));
    add(new QPushButton(&window), "disabled")->setEnabled(false);
    add(new QPushButton(&window), "hidden")->hide();
    auto* page = add(new QWidget(&window), "page");
    add(new QPushButton(page), "onHiddenPage");
    page->hide();
    add(new QLineEdit(&window), "edit");
    add(new QLabel(&window), "emptyLabel");
    ui::setReadout(static_cast<QLabel*>(add(new QLabel(&window), "readout")), QString());
    window.show();

    QStringList found;
    for (const QString& control : ui::namelessControls(&window))
        found.append(control.section(QLatin1Char(' '), 0, 0));
    EXPECT_EQ(found, QStringList({QStringLiteral("arrow"), QStringLiteral("disabled"),
                                  QStringLiteral("edit")}));
}

} // namespace
