#pragma once

#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QString>

#include <memory>
#include <optional>

class Clock;
class Timer;

namespace sim {

class GeneratorSimulator;

// Plays the faults of a field line on the simulated generator now and then, the same ones the
// fault campaign plays on the in-memory line, so that the real program can meet them on a
// pseudo-terminal or a serial line. One strikes every so often, chosen by a seed; those that
// last (deaf, mute, garbled) end a few seconds later.
class FaultPlayer final : public QObject {
    Q_OBJECT
public:
    enum class Kind { Corrupt, Duplicate, Malformed, Deaf, Mute, Garble, Break, DropAck, DropReply };

    // "corrupt,break,mute" or "all"; nullopt with the error for a name that is none of them.
    static std::optional<QList<Kind>> parse(const QString& list, QString* error);
    static QString names();

    FaultPlayer(Clock* clock, GeneratorSimulator& generator, QList<Kind> kinds, int everyMs,
                quint32 seed, QObject* parent = nullptr);
    ~FaultPlayer() override;

signals:
    // What struck, in the campaign's words ("corrupt 3 7", "mute 2400", "mute over").
    void struck(const QString& what);

private:
    void strike();
    void endLasting();
    // Deaf, mute or garbled: the fault that lasts, begun or ended.
    void setLasting(Kind kind, bool on);

    GeneratorSimulator& generator_;
    QList<Kind> kinds_;
    QRandomGenerator random_;
    std::unique_ptr<Timer> tmrStrike_;
    std::unique_ptr<Timer> tmrLasting_;
    std::optional<Kind> lasting_;
};

} // namespace sim
