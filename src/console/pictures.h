#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

class QPainter;

// The console's pictures, drawn by the program itself so that nothing depends on art files and
// every size stays sharp.
namespace console {

// The preparation indicator (a rotating anode) and the exposure indicator (the radiation sign),
// square, side in pixels, on a transparent ground so the button's colour shows through.
QPixmap drawPrepPicture(int side);
QPixmap drawExposurePicture(int side);

// The console's mark, a round badge with the radiation sign, drawn into rect: the console's
// logo and, through the functions below, the program's icon.
void drawLogo(QPainter& p, const QRectF& rect);
// The icon: the mark in a square of side pixels on a transparent ground, and the same picture
// as an SVG document of that size.
QRectF logoArea(int side);
QImage logoImage(int side);
QByteArray logoSvg(int side);
// The program's window icon: the mark at the sizes a desktop asks for (LogoIconSizes), each drawn
// only when something asks for it, so that a start shows its window without drawing seven
// pictures first.
inline constexpr int LogoIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
QIcon logoIcon();

// The indicators sit in a frame that is never operable: their pictures look the same enabled or
// not.
QIcon indicatorIcon(const QPixmap& picture);

// The side in pixels of the indicator pictures of icon size 1, 2 and 3.
constexpr int IndicatorSide(int iconSize) {
    return iconSize <= 1 ? 24 : iconSize == 2 ? 32 : 48;
}

// A picture control that draws itself at whatever size the layout gives it.
class DrawnPicture : public QWidget {
    Q_OBJECT
public:
    enum class Subject { Logo, Splash };

    DrawnPicture(Subject subject, QWidget* parent);
    Subject subject() const { return subject_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Subject subject_;
};

} // namespace console
