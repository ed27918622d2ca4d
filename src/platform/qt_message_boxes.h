#pragma once

#include "platform/message_boxes.h"

class QWidget;

// Shows each message in its own window-modal-free QMessageBox with an OK button, deleted when
// closed.
class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void show(const QString& text, const QString& title, Icon icon,
              const QString& detail = QString()) override;

private:
    QWidget* parent_;
};
