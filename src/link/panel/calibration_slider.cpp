#include "link/panel/calibration_slider.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <algorithm>

CalibrationSlider::CalibrationSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

int CalibrationSlider::clampedSelection(int length) const {
    // The span in 64 bits: maximum - minimum overflows an int for extreme ranges.
    const qint64 span = static_cast<qint64>(maximum()) - minimum();
    return static_cast<int>(std::clamp<qint64>(length, 0, span));
}

void CalibrationSlider::setSelectionLength(int length) {
    const int clamped = clampedSelection(length);
    if (clamped == selectionLength_)
        return;
    selectionLength_ = clamped;
    update();
}

bool CalibrationSlider::event(QEvent* event) {
    // Every value change that happens while the slider handles its own input is the user's
    // doing; the auto-repeat of a held click on the track arrives as a timer event.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::Timer: {
        const bool outer = inUserInput_;
        inUserInput_ = true;
        const bool handled = QSlider::event(event);
        inUserInput_ = outer;
        return handled;
    }
    default:
        return QSlider::event(event);
    }
}

void CalibrationSlider::sliderChange(SliderChange change) {
    QSlider::sliderChange(change);
    if (change == SliderRangeChange)
        selectionLength_ = clampedSelection(selectionLength_);
    if (change == SliderValueChange && inUserInput_)
        emit scrolled(value());
}

void CalibrationSlider::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit released(value());
}

void CalibrationSlider::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);

    // The track is drawn as if the thumb stood at the start, so that no style fills it up to
    // the thumb; the filled part is the selection alone.
    QStyleOptionSlider track = option;
    track.subControls = QStyle::SC_SliderGroove;
    track.sliderPosition = minimum();
    track.sliderValue = minimum();
    painter.drawComplexControl(QStyle::CC_Slider, track);

    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (selectionLength_ > 0 && groove.isValid()) {
        // The bar runs between the thumb's centre at the minimum and at the selection's end,
        // whichever way the slider is turned.
        const bool horizontal = orientation() == Qt::Horizontal;
        const int handleLength = horizontal ? handle.width() : handle.height();
        const int span =
            std::max(0, (horizontal ? groove.width() : groove.height()) - handleLength);
        const auto at = [&](int v) {
            return QStyle::sliderPositionFromValue(minimum(), maximum(), v, span,
                                                   option.upsideDown) +
                   handleLength / 2;
        };
        const int from = at(minimum());
        const int to = at(minimum() + selectionLength_);
        QRect bar = groove.adjusted(1, 1, -1, -1);
        if (horizontal) {
            bar.setLeft(groove.left() + std::min(from, to));
            bar.setRight(groove.left() + std::max(from, to));
        } else {
            bar.setTop(groove.top() + std::min(from, to));
            bar.setBottom(groove.top() + std::max(from, to));
        }
        painter.fillRect(bar, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                              QPalette::Highlight));
    }

    QStyleOptionSlider thumb = option;
    thumb.subControls = QStyle::SC_SliderHandle;
    painter.drawComplexControl(QStyle::CC_Slider, thumb);
}
