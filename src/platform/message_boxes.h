#pragma once

#include <QString>

// Messages to the user. Never blocks: start-up, serial traffic and timers go on while a message
// is up, and tests can see what was shown.
class MessageBoxes {
public:
    enum class Icon { None, Information, Warning, Critical };

    virtual ~MessageBoxes() = default;
    // text is the main message; detail, when not empty, is shown as the box's informative text.
    virtual void show(const QString& text, const QString& title, Icon icon,
                      const QString& detail = QString()) = 0;
};
