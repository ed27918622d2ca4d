#pragma once

#include <QPushButton>

// A button of the generator panel. The panel's buttons are small at their design size, so a
// caption that does not fit on one line wraps onto the next instead of being cut; a picture
// button shows the style's up or down arrow scaled to the button, so it stays legible at every
// size the panel's proportional layout gives it.
class GeneratorPanelButton : public QPushButton {
    Q_OBJECT
public:
    enum class Arrow { None, Up, Down };

    explicit GeneratorPanelButton(QWidget* parent, Arrow arrow = Arrow::None);

    Arrow arrow() const { return arrow_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Arrow arrow_;
};
