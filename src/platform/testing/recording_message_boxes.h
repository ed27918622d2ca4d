/*
 * Appends each message to a public list in call order, so the caller can check text, title, icon
 * and detail afterwards without any window.
 */
#pragma once

#include "platform/message_boxes.h"

#include <QList>

// Keeps the messages instead of showing them.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Message {
        QString text;
        QString title;
        Icon icon;
        QString detail;
    };

    void show(const QString& text, const QString& title, Icon icon,
              const QString& detail = QString()) override {
        messages.append({text, title, icon, detail});
    }

    QList<Message> messages;
};
