#pragma once

#include "support/wait_until.h"

#include <QByteArray>
#include <QString>

// A pseudo-terminal pair for tests of the real serial adapter: the program under test opens
// the slave by its path, the test plays the other end on the master.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return master_ >= 0; }
    QString slavePath() const { return slavePath_; }
    int masterFd() const { return master_; }

    void write(const QByteArray& bytes) const;
    // Reads what has arrived on the master within timeoutMs (waiting at most that long, and
    // running the Qt event loop meanwhile so the program side can write).
    QByteArray readFor(int timeoutMs, qsizetype expected = -1) const;
    // Closes the master, as a pulled cable or adapter would.
    void closeMaster();

private:
    int master_ = -1;
    int slaveKeepAlive_ = -1;
    QString slavePath_;
};
