#pragma once

#include <QSlider>

// The calibration value slider. Besides its value and maximum it carries a selection length,
// drawn as a filled bar from the start of the track: the panel uses it to show the value the
// generator last reported, while the thumb shows the value being chosen.
//
// scrolled() is raised for every change of the value the user makes (dragging, clicking the
// track, keys, wheel), never for a change made by the program; released() when the mouse
// button comes up over a press on the slider.
class CalibrationSlider : public QSlider {
    Q_OBJECT
public:
    explicit CalibrationSlider(QWidget* parent);

    int selectionLength() const { return selectionLength_; }
    // Kept within 0 to the slider's span, whatever is asked for.
    void setSelectionLength(int length);

signals:
    void scrolled(int value);
    void released(int value);

protected:
    bool event(QEvent* event) override;
    void sliderChange(SliderChange change) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int clampedSelection(int length) const;

    int selectionLength_ = 0;
    bool inUserInput_ = false;
};
