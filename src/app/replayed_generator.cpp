/*
 * Plays the generator's side of a recorded trace to the console and reports how the replay goes.
 * The constructor ties an in-memory line to the replay, builds the window, connects the replay's
 * signals and then starts it. From there the signals drive everything: technician's actions,
 * differences and the first frame past the trace's end become lines of text, and the finish
 * replaces the label with a summary. Differences and the summary also go to stderr.
 */
#include "app/replayed_generator.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextStream>
#include <QVBoxLayout>

// The replay is built on the line's simulator end, so line_ must stay declared before replay_ in
// the class: members are initialized in declaration order.
ReplayedGenerator::ReplayedGenerator(Clock* clock, const QString& traceName,
                                     const std::vector<trace::Event>& events, bool ended,
                                     QWidget* parent)
    : QWidget(parent), line_(clock), replay_(clock, line_.simulatorEnd(), events) {
    replay_.setTraceEnded(ended);
    setObjectName(QStringLiteral("frmReplay"));
    setWindowFlag(Qt::Window);
    setWindowTitle(tr(Caption));
    auto* layout = new QVBoxLayout(this);
    lblReplayState =
        new QLabel(tr("Playing the generator's side of %1 (%2 frames of the console to compare).")
                       .arg(traceName)
                       .arg(replay_.recordedFrames()),
                   this);
    lblReplayState->setObjectName(QStringLiteral("lblReplayState"));
    lblReplayState->setWordWrap(true);
    txtReplay = new QPlainTextEdit(this);
    txtReplay->setObjectName(QStringLiteral("txtReplay"));
    txtReplay->setReadOnly(true);
    txtReplay->setMinimumSize(420, 240);
    layout->addWidget(lblReplayState);
    layout->addWidget(txtReplay, 1);

    connect(&replay_, &sim::TraceReplay::technician, this, [this](const QString& what) {
        // Dividing by 1000.0 keeps the fraction: 12340 ms is shown as 12.3 s.
        add(tr("%1 s  the technician: %2").arg(replay_.elapsedMs() / 1000.0, 0, 'f', 1).arg(what));
    });
    connect(&replay_, &sim::TraceReplay::differenceFound, this,
            [this](const sim::ReplayDifference& d) {
                add(d.describe());
                QTextStream(stderr) << "mendora: replay: " << d.describe() << '\n';
            });
    connect(&replay_, &sim::TraceReplay::afterTheEnd, this, [this](const QByteArray&, qint64 ms) {
        // Only the first such frame gets a line; later ones appear just in the summary's count.
        if (replay_.framesAfterTheEnd() == 1)
            add(tr("%1 s  after the end of the trace, which ends without the program's closing "
                   "line: the console's frames from here are not compared")
                    .arg(ms / 1000.0, 0, 'f', 1));
    });
    connect(&replay_, &sim::TraceReplay::finished, this, [this](int differences) {
        QString summary = differences == 0
                              ? tr("The trace is played: no difference.")
                              : tr("The trace is played: %1 difference(s).").arg(differences);
        if (replay_.framesAfterTheEnd() > 0)
            summary +=
                QLatin1Char(' ') +
                tr("Frames after the end of the trace: %1.").arg(replay_.framesAfterTheEnd());
        lblReplayState->setText(summary);
        QTextStream(stderr) << "mendora: replay: " << summary << '\n';
    });
    // Started last, so that a signal emitted during the start already finds its handler and the
    // text box.
    replay_.start();
}

void ReplayedGenerator::add(const QString& line) {
    txtReplay->appendPlainText(line);
}

void ReplayedGenerator::showBeside(const QWidget& mainWindow) {
    // Settles the size first, since the placement below depends on width().
    adjustSize();
    const QRect main = mainWindow.frameGeometry();
    const QScreen* screen =
        mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // QRect::right() is the last column inside the frame, so 9 more leaves 8 columns free: a frame
    // over 0 to 799 puts the window at 808.
    QPoint at(main.right() + 9, main.top());
    // A window that would pass the right edge is moved left, over the main window if need be: 440
    // wide at 808, in an area ending at 1023, it goes to 583. One wider than the area starts at
    // its left edge.
    if (at.x() + width() > area.right())
        at.setX(std::max(area.left(), area.right() - width()));
    move(at);
    show();
}
