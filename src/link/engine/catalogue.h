#pragma once

#include "link/engine/message_record.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>

// The outgoing message catalogue: every message the control may send, with the phases in which
// the generator accepts it. Commands take an entry's text (alone, or followed by a value) and
// always the entry's mask.
class MessageCatalogue {
public:
    // The entries in their fixed order. Built once per program and shared by every control
    // filled after that: the texts are never changed.
    void fill();
    const MessageRecord* find(QByteArrayView mnemonic) const;
    const QList<MessageRecord>& entries() const { return entries_; }

private:
    void build();
    QList<MessageRecord> entries_;
    QHash<QByteArray, qsizetype> byText_;
};
