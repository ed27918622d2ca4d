/*
 * Puts each message in a box of its own and returns without waiting for the user, so several can
 * be up together.
 */
#include "platform/qt_message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>

void QtMessageBoxes::show(const QString& text, const QString& title, Icon icon,
                          const QString& detail) {
    // On the heap because the box outlives this call; WA_DeleteOnClose frees it when the user
    // closes it.
    auto* box = new QMessageBox(parent_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("messageBox"));
    box->setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
    box->setText(text);
    if (!detail.isEmpty())
        box->setInformativeText(detail);
    switch (icon) {
    case Icon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box->setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box->setIcon(QMessageBox::Critical);
        break;
    }
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    // Unlike exec(), open() runs no nested event loop.
    box->open();
}
