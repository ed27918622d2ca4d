#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <charconv>
#include <cstring>

#include "link/model/panel_items.h"

// Read-outs fed from replies. A generator repeats the same values every second or faster; these
// change a stored display text and a read-out only when the value changed, and build no string
// and note no change for the panel when it did not. Everything from the line is Latin-1.
namespace readout {

// Whether a kept text is exactly a reply's value, compared in place.
inline bool same(const QByteArray& stored, QByteArrayView value) {
    return stored.size() == value.size() &&
           (value.isEmpty() || std::memcmp(stored.constData(), value.data(),
                                           static_cast<std::size_t>(value.size())) == 0);
}

// Makes `stored` hold `value` in the buffer it has: false when it held that already.
inline bool store(QByteArray& stored, QByteArrayView value) {
    if (same(stored, value))
        return false;
    stored.resize(value.size());
    if (!value.isEmpty())
        std::memcpy(stored.data(), value.data(), static_cast<std::size_t>(value.size()));
    return true;
}

// Shows text in a read-out unless it shows exactly that already, and returns the text as
// shown (the read-out's own: copied only by whoever keeps it, as an event's argument).
inline const QString& show(PanelItem* readout, QLatin1StringView text) {
    readout->setText(text);
    return readout->text();
}
inline const QString& show(PanelItem* readout, QByteArrayView bytes) {
    return show(readout, QLatin1StringView(bytes.data(), bytes.size()));
}

// A reply's value as text for an event: the text just shown when it is the same, so that no
// second string is made.
inline QString sameOr(const QString& shown, QByteArrayView value) {
    const QLatin1StringView text(value.data(), value.size());
    return shown == text ? shown : QString(text);
}

// A short text put together on the stack: captions and whole numbers in decimal, as
// QString::number writes them. Longer texts than the buffer simply go to the heap.
class ShortText {
public:
    ShortText& operator<<(QLatin1StringView part) {
        append(part.data(), part.size());
        return *this;
    }
    ShortText& operator<<(const char* part) { return *this << QLatin1StringView(part); }
    ShortText& operator<<(qint64 number) {
        std::array<char, 24> digits;
        const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
        append(digits.data(), end - digits.data());
        return *this;
    }
    ShortText& operator<<(int number) { return *this << static_cast<qint64>(number); }
    ShortText& operator<<(qint16 number) { return *this << static_cast<qint64>(number); }

    QLatin1StringView view() const {
        return spilled_.isEmpty() ? QLatin1StringView(text_.data(), size_)
                                  : QLatin1StringView(spilled_);
    }

private:
    void append(const char* part, qsizetype n) {
        if (spilled_.isEmpty() && size_ + n <= static_cast<qsizetype>(text_.size())) {
            std::memcpy(text_.data() + size_, part, static_cast<std::size_t>(n));
            size_ += n;
            return;
        }
        if (spilled_.isEmpty())
            spilled_ = QByteArray(text_.data(), size_);
        spilled_.append(part, n);
    }

    std::array<char, 64> text_;
    qsizetype size_ = 0;
    QByteArray spilled_;
};

inline const QString& show(PanelItem* readout, const ShortText& text) {
    return show(readout, text.view());
}

} // namespace readout
