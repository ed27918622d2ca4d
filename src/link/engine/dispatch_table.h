#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// A keyed table from reply mnemonic to handler. Keys are unique and compared without regard to
// letter case. Lookups take a view and allocate nothing: the receiver asks for every prefix
// of every line.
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
        if (const auto packed = pack(upper))
            shortKeys_.insert(*packed, index);
        else
            longKeys_.insert(upper, index);
        maxKeyLength_ = std::max(maxKeyLength_, upper.size());
        return true;
    }

    const Item* find(QByteArrayView key) const {
        if (key.isEmpty() || key.size() > maxKeyLength_)
            return nullptr;
        if (const auto packed = pack(key)) {
            const auto it = shortKeys_.constFind(*packed);
            return it == shortKeys_.constEnd() ? nullptr : &items_.at(*it);
        }
        const auto it = longKeys_.constFind(key.toByteArray().toUpper());
        return it == longKeys_.constEnd() ? nullptr : &items_.at(*it);
    }

    qsizetype maxKeyLength() const { return maxKeyLength_; }
    const QList<Item>& items() const { return items_; }
    qsizetype size() const { return items_.size(); }
    void clear() {
        items_.clear();
        shortKeys_.clear();
        longKeys_.clear();
        maxKeyLength_ = 0;
    }

private:
    // Keys of up to seven bytes are packed, upper-cased, into one number with their length.
    static std::optional<quint64> pack(QByteArrayView key) {
        if (key.size() > 7)
            return std::nullopt;
        quint64 v = static_cast<quint64>(key.size());
        for (char c : key) {
            auto u = static_cast<unsigned char>(c);
            if (u >= 'a' && u <= 'z')
                u = static_cast<unsigned char>(u - 'a' + 'A');
            v = (v << 8) | u;
        }
        return v;
    }

    QList<Item> items_;
    QHash<quint64, int> shortKeys_;
    QHash<QByteArray, int> longKeys_;
    qsizetype maxKeyLength_ = 0;
};
