#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QVarLengthArray>

#include <array>
#include <charconv>
#include <cstring>

#include "link/model/panel_items.h"

// Read-outs fed from replies. A generator repeats the same values every second or faster; these
// change a stored display text and a read-out only when the value changed, and build no string
// and note no change for the panel when it did not. Everything from the line is Latin-1.
namespace readout {

// Makes `stored` hold `value` in the buffer it has: false when it held that already.
inline bool store(QByteArray& stored, QByteArrayView value) {
    if (stored == value)
        return false;
    stored.resize(value.size());
    if (!value.isEmpty())
        std::memcpy(stored.data(), value.data(), static_cast<std::size_t>(value.size()));
    return true;
}

// Shows text in a read-out unless it shows exactly that already, and returns the text as
// shown, to hand to an event without making a second string.
QString show(PanelItem* readout, QLatin1StringView text);
inline QString show(PanelItem* readout, QByteArrayView bytes) {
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
        text_.append(part.data(), part.size());
        return *this;
    }
    ShortText& operator<<(const char* part) { return *this << QLatin1StringView(part); }
    ShortText& operator<<(qint64 number) {
        std::array<char, 24> digits;
        const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
        text_.append(digits.data(), end - digits.data());
        return *this;
    }
    ShortText& operator<<(int number) { return *this << static_cast<qint64>(number); }
    ShortText& operator<<(qint16 number) { return *this << static_cast<qint64>(number); }

    QLatin1StringView view() const { return QLatin1StringView(text_.data(), text_.size()); }

private:
    QVarLengthArray<char, 64> text_;
};

inline QString show(PanelItem* readout, const ShortText& text) {
    return show(readout, text.view());
}

} // namespace readout
