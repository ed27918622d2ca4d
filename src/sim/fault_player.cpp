/*
 * Turns a comma-separated list of fault names into kinds and plays them on a generator simulator
 * from a repeating timer. At each strike a seeded random generator picks the kind and its
 * parameters, the matching call is made on the simulator, and a signal tells in words what was
 * done. A lasting fault is remembered while a second timer runs, strikes are skipped meanwhile,
 * and that timer's tick switches the fault off.
 */
#include "sim/fault_player.h"

#include "platform/clock.h"
#include "sim/generator_simulator.h"

#include <QStringList>

#include <array>

namespace sim {

namespace {

using K = FaultPlayer::Kind;

// Serves for parsing and for printing. The size is written out and must go up with a new kind; a
// size larger than the list would leave entries with a null name.
constexpr std::array<std::pair<K, const char*>, 9> Names{{
    {K::Corrupt, "corrupt"},
    {K::Duplicate, "duplicate"},
    {K::Malformed, "malformed"},
    {K::Deaf, "deaf"},
    {K::Mute, "mute"},
    {K::Garble, "garble"},
    {K::Break, "break"},
    {K::DropAck, "dropack"},
    {K::DropReply, "dropreply"},
}};

QString nameOf(K kind) {
    for (const auto& [k, name] : Names)
        if (k == kind)
            return QString::fromLatin1(name);
    return QString();
}

} // namespace

std::optional<QList<FaultPlayer::Kind>> FaultPlayer::parse(const QString& list, QString* error) {
    QList<Kind> out;
    // Repeated names are kept and weigh the draw: "break,break,mute" strikes with a break two
    // times in three. Empty parts are skipped, but a part of blanks alone is trimmed to nothing
    // and refused as unknown.
    for (const QString& word : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString w = word.trimmed();
        if (w == QLatin1String("all")) {
            for (const auto& [k, name] : Names)
                out.append(k);
            continue;
        }
        bool found = false;
        for (const auto& [k, name] : Names) {
            if (w == QLatin1String(name)) {
                out.append(k);
                found = true;
            }
        }
        if (!found) {
            if (error)
                *error = QStringLiteral("no fault \"%1\" (%2)").arg(w, names());
            return std::nullopt;
        }
    }
    // Reached for an empty list or one of commas alone. A successful result therefore holds at
    // least one kind.
    if (out.isEmpty()) {
        if (error)
            *error = QStringLiteral("no fault named (%1)").arg(names());
        return std::nullopt;
    }
    return out;
}

QString FaultPlayer::names() {
    QStringList out;
    for (const auto& [k, name] : Names)
        out << QString::fromLatin1(name);
    return out.join(QLatin1Char(',')) + QStringLiteral(" or all");
}

FaultPlayer::FaultPlayer(Clock* clock, GeneratorSimulator& generator, QList<Kind> kinds,
                         int everyMs, quint32 seed, QObject* parent)
    : QObject(parent), generator_(generator), kinds_(std::move(kinds)), random_(seed),
      tmrStrike_(clock->createTimer(QStringLiteral("tmrFaultPlayer"))),
      tmrLasting_(clock->createTimer(QStringLiteral("tmrFaultLasting"))) {
    tmrStrike_->onTick([this] { strike(); });
    tmrLasting_->onTick([this] { endLasting(); });
    // With no kinds the timer never starts, so strike() does not draw from an empty list. Strikes
    // are at least 100 ms apart.
    if (!kinds_.isEmpty())
        tmrStrike_->restart(std::max(everyMs, 100));
}

// Defined here, where Timer is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
FaultPlayer::~FaultPlayer() = default;

void FaultPlayer::strike() {
    // A fault that lasts is let finish before the next one.
    if (lasting_)
        return;
    const Kind kind = kinds_[static_cast<qsizetype>(random_.bounded(quint32(kinds_.size())))];
    // Both ends are included: between(1, 9) is 1 plus a draw from 0 to 8. The order of the draws
    // decides what a given seed plays.
    const auto between = [this](int low, int high) {
        return low + static_cast<int>(random_.bounded(quint32(high - low + 1)));
    };
    QString what = nameOf(kind);
    switch (kind) {
    case K::Corrupt: {
        const int position = between(0, 12);
        const int change = between(1, 9);
        generator_.corruptNextLine(position, change);
        what += QStringLiteral(" %1 %2").arg(position).arg(change);
        break;
    }
    case K::Duplicate: {
        const bool ack = random_.bounded(2u) == 0;
        generator_.duplicateNext(ack);
        what += ack ? QStringLiteral(" ack") : QStringLiteral(" reply");
        break;
    }
    case K::Malformed: {
        const QList<QByteArray>& replies = GeneratorSimulator::malformedReplies();
        const QByteArray text = replies[between(0, static_cast<int>(replies.size()) - 1)];
        generator_.sendLine(text);
        what += QLatin1Char(' ') + QString::fromLatin1(text);
        break;
    }
    case K::Break: {
        const int ms = between(50, 1500);
        generator_.sendBreak(ms);
        what += QStringLiteral(" %1").arg(ms);
        break;
    }
    case K::DropAck:
        generator_.dropNextAck();
        break;
    case K::DropReply:
        generator_.dropNextReply();
        break;
    case K::Deaf:
    case K::Mute:
    case K::Garble: {
        const int ms = between(500, 4000);
        // Switched on and remembered together, so that endLasting() knows which fault to switch
        // off after 500 to 4000 ms.
        setLasting(kind, true);
        lasting_ = kind;
        tmrLasting_->restart(ms);
        what += QStringLiteral(" %1").arg(ms);
        break;
    }
    }
    emit struck(what);
}

void FaultPlayer::setLasting(Kind kind, bool on) {
    if (kind == K::Deaf)
        generator_.setDeaf(on);
    else if (kind == K::Mute)
        generator_.setMute(on);
    else
        generator_.setGarbled(on);
}

void FaultPlayer::endLasting() {
    tmrLasting_->stop();
    if (!lasting_)
        return;
    const Kind kind = *lasting_;
    // Cleared before the signal, so the next strike is free to play again.
    lasting_.reset();
    setLasting(kind, false);
    emit struck(nameOf(kind) + QStringLiteral(" over"));
}

} // namespace sim
