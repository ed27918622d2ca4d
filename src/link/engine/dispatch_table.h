#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// The first bytes of a line, upper-cased once, so that each key length costs one probe.
struct KeyPrefix {
    static constexpr qsizetype Length = 7;
    quint64 bytes = 0; // big-endian, zeros past the line's end

    static constexpr unsigned char upper(unsigned char u) {
        return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
    }
    static KeyPrefix of(QByteArrayView line) {
        const qsizetype n = std::min(line.size(), Length);
        quint64 v = 0;
        for (qsizetype i = 0; i < n; ++i)
            v = (v << 8) | static_cast<unsigned char>(line.data()[i]);
        v <<= 8 * (Length - n);
        // Every byte from 'a' to 'z' at once loses its 0x20: the sums stay within their bytes.
        constexpr quint64 Ones = 0x0101010101010101ull;
        const quint64 low7 = v & (0x7F * Ones);
        const quint64 atLeastA = low7 + (0x80 - 'a') * Ones;
        const quint64 aboveZ = low7 + (0x80 - 'z' - 1) * Ones;
        const quint64 lower = atLeastA & ~aboveZ & ~v & (0x80 * Ones);
        return {v ^ (lower >> 2)};
    }
};

// A keyed table from reply mnemonic to handler. Keys are unique and compared without regard to
// letter case. Lookups take a view and allocate nothing: the receiver asks for the longest key
// that begins every line, so a key of up to seven bytes is found by one probe of a small
// open-addressed table, and only the lengths that some key beginning with the line's first
// letter has are tried at all.
template <typename Handler> class DispatchTable {
public:
    struct Item {
        QByteArray key;
        QString name;
        Handler handler;
    };

    // False (and the table unchanged) when the key is already there.
    bool add(const QByteArray& key, const QString& name, Handler handler) {
        const QByteArray upper = key.toUpper();
        if (upper.isEmpty() || find(upper))
            return false;
        const int index = static_cast<int>(items_.size());
        items_.append({key, name, std::move(handler)});
        const auto first = static_cast<unsigned char>(upper.front());
        if (upper.size() <= MaxPacked) {
            insertPacked(pack(upper), index);
            lengthsByFirst_[first] |= static_cast<quint8>(1u << (upper.size() - 1));
        } else {
            longKeys_.insert(upper, index);
            lengthsByFirst_[first] |= LongKeyBit;
        }
        maxKeyLength_ = std::max(maxKeyLength_, upper.size());
        return true;
    }

    const Item* find(QByteArrayView key) const {
        if (key.isEmpty() || key.size() > maxKeyLength_)
            return nullptr;
        if (key.size() <= MaxPacked) {
            const int at = findPacked(pack(key));
            return at < 0 ? nullptr : &items_.at(at);
        }
        const auto it = longKeys_.constFind(key.toByteArray().toUpper());
        return it == longKeys_.constEnd() ? nullptr : &items_.at(*it);
    }

    // The item whose key is the first len bytes of the prefix's line (len 1 to 7).
    const Item* findPrefix(const KeyPrefix& p, qsizetype len) const {
        const quint64 packed =
            (static_cast<quint64>(len) << (8 * len)) | (p.bytes >> (8 * (MaxPacked - len)));
        const int at = findPacked(packed);
        return at < 0 ? nullptr : &items_.at(at);
    }

    // The key lengths (bit n - 1 for length n, up to seven; bit 7 for any longer key) of the keys
    // that begin with the byte c, in either letter case.
    quint8 lengthsStartingWith(char c) const {
        return lengthsByFirst_[upperByte(static_cast<unsigned char>(c))];
    }

    // The same items, shared: a copy of the other table that nothing was added to since.
    bool sameItems(const DispatchTable& other) const {
        return items_.size() == other.items_.size() &&
               items_.constData() == other.items_.constData();
    }

    qsizetype maxKeyLength() const { return maxKeyLength_; }
    const QList<Item>& items() const { return items_; }
    qsizetype size() const { return items_.size(); }
    void clear() {
        items_.clear();
        slots_.assign(InitialSlots, Slot{});
        packedCount_ = 0;
        longKeys_.clear();
        lengthsByFirst_.fill(0);
        maxKeyLength_ = 0;
    }

    static constexpr qsizetype MaxPacked = KeyPrefix::Length;
    static constexpr quint8 LongKeyBit = 0x80;

private:
    struct Slot {
        quint64 key = 0; // 0: empty; a packed key is never 0, its length is in it
        int index = -1;
    };
    static constexpr std::size_t InitialSlots = 16;

    static constexpr unsigned char upperByte(unsigned char u) { return KeyPrefix::upper(u); }
    // Up to seven bytes, upper-cased, in one number with their length in the top byte.
    static quint64 pack(QByteArrayView key) {
        quint64 v = static_cast<quint64>(key.size());
        for (char c : key)
            v = (v << 8) | upperByte(static_cast<unsigned char>(c));
        return v;
    }
    std::size_t home(quint64 packed) const {
        const int bits = std::countr_zero(slots_.size());
        return static_cast<std::size_t>((packed * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }
    int findPacked(quint64 packed) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = home(packed);; at = (at + 1) & mask) {
            const Slot& s = slots_[at];
            if (s.key == packed)
                return s.index;
            if (s.key == 0)
                return -1;
        }
    }
    void insertPacked(quint64 packed, int index) {
        // Kept at most half full, so that a probe that misses ends soon.
        if (2 * (packedCount_ + 1) > slots_.size()) {
            std::vector<Slot> old(slots_.size() * 2);
            old.swap(slots_);
            packedCount_ = 0;
            for (const Slot& s : old)
                if (s.key)
                    place(s.key, s.index);
        }
        place(packed, index);
    }
    void place(quint64 packed, int index) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = home(packed);
        while (slots_[at].key)
            at = (at + 1) & mask;
        slots_[at] = {packed, index};
        ++packedCount_;
    }

    QList<Item> items_;
    std::vector<Slot> slots_ = std::vector<Slot>(InitialSlots);
    std::size_t packedCount_ = 0;
    QHash<QByteArray, int> longKeys_;
    std::array<quint8, 256> lengthsByFirst_{};
    qsizetype maxKeyLength_ = 0;
};
