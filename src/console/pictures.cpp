/*
 * Draws the console's pictures in code with QPainter: the prep and exposure indicators, the logo
 * badge and the splash scene. Shapes are scaled from the rectangle or side they are given. The
 * badge's geometry and colours are worked out in one place and used both by the painter and by the
 * SVG writer, so the two forms agree. The logo icon renders that badge on request and keeps a
 * rendered pixmap for each side length, while the picture widget paints straight onto itself.
 */
#include "console/pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>

#include <cmath>
#include <numbers>

namespace console {

namespace {

const QColor Ink(40, 40, 40);

QPixmap blank(int side) {
    // A new QPixmap holds undefined pixels, so the transparent fill has to come before any
    // painting.
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    return pm;
}

// A three-bladed radiation sign centred in rect, as one path.
QPainterPath trefoilPath(const QRectF& rect) {
    const QPointF c = rect.center();
    const double r = std::min(rect.width(), rect.height()) / 2.0;
    // The hub radius (0.17 r) stays below the blades' inner radius (0.30 r). This leaves a clear
    // ring between them, and no areas overlap to cancel out under the odd-even fill rule.
    const double inner = r * 0.30;
    const double hub = r * 0.17;
    QPainterPath sign;
    for (int i = 0; i < 3; ++i) {
        // Qt measures angles anticlockwise from three o'clock, so the blades start at 60, 180 and
        // 300 degrees. Each spans 60, which centres them on 90, 210 and 330: one blade straight up
        // and two below.
        const double start = 90.0 + i * 120.0 - 30.0;
        QPainterPath blade;
        blade.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start);
        blade.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start, 60.0);
        // The inner arc runs backwards from the blade's far edge. arcTo joins it to the outer arc
        // with a straight line, and closing the subpath draws the other side.
        blade.arcTo(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), start + 60.0,
                    -60.0);
        blade.closeSubpath();
        sign.addPath(blade);
    }
    sign.addEllipse(c, hub, hub);
    return sign;
}

void drawTrefoil(QPainter& p, const QRectF& rect, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(trefoilPath(rect));
}

// The console's mark: a round badge with the radiation sign. The badge's parts, shared by the
// painted picture and its SVG form.
struct Badge {
    QRectF circle;
    double outline;
    QColor centre;
    QColor rim;
    QPainterPath sign;
};

Badge badgeIn(const QRectF& rect) {
    const double d = std::min(rect.width(), rect.height());
    const QRectF circle(rect.center().x() - d / 2, rect.center().y() - d / 2, d, d);
    // The outline is a thirtieth of the diameter but at least 1: a diameter of 150 gives 5, while
    // one of 20 still gives 1. The sign is inset by 14% on each side, so it spans 72% of the
    // badge.
    return {circle, std::max(1.0, d / 30), QColor(255, 236, 120), QColor(230, 170, 20),
            trefoilPath(circle.adjusted(d * 0.14, d * 0.14, -d * 0.14, -d * 0.14))};
}

QString svgNumber(double v) {
    // Fixed notation with three decimals, as in 12.500. QString::number ignores the locale, so the
    // decimal mark is a point, as SVG requires.
    return QString::number(v, 'f', 3);
}

// An anode disc seen from the front, with the arrow of its rotation.
void drawAnode(QPainter& p, const QRectF& rect, const QColor& color) {
    const QPointF c = rect.center();
    const double r = std::min(rect.width(), rect.height()) / 2.0;
    // Flat caps end the stroke exactly at the arc's angles; square or round caps would reach into
    // the gap.
    QPen pen(color, std::max(1.5, r * 0.16), Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF ring(c.x() - r * 0.72, c.y() - r * 0.72, r * 1.44, r * 1.44);
    // drawArc takes sixteenths of a degree. The 300-degree sweep leaves a 60-degree gap on the
    // right, around three o'clock.
    p.drawArc(ring, 30 * 16, 300 * 16);
    // Arrow head at the end of the arc (the arc runs anticlockwise from 30 to 330 degrees).
    const double end = 30.0 * std::numbers::pi / 180.0;
    // The sine is subtracted because y grows downwards on the screen while the angles run
    // anticlockwise.
    const QPointF tip(c.x() + r * 0.72 * std::cos(end), c.y() - r * 0.72 * std::sin(end));
    QPainterPath head;
    head.moveTo(tip + QPointF(-r * 0.34, -r * 0.10));
    head.lineTo(tip + QPointF(r * 0.16, -r * 0.30));
    head.lineTo(tip + QPointF(r * 0.12, r * 0.26));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(head);
    p.drawEllipse(c, r * 0.22, r * 0.22);
}

} // namespace

QPixmap drawPrepPicture(int side) {
    QPixmap pm = blank(side);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawAnode(p, QRectF(1, 1, side - 2, side - 2), Ink);
    return pm;
}

QPixmap drawExposurePicture(int side) {
    QPixmap pm = blank(side);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawTrefoil(p, QRectF(1, 1, side - 2, side - 2), Ink);
    return pm;
}

// Antialiasing is left to the caller. The painter's pen and brush are changed and not restored.
void drawLogo(QPainter& p, const QRectF& rect) {
    const Badge badge = badgeIn(rect);
    QRadialGradient g(badge.circle.center(), badge.circle.width() / 2);
    g.setColorAt(0, badge.centre);
    g.setColorAt(1, badge.rim);
    p.setPen(QPen(Ink, badge.outline));
    p.setBrush(g);
    p.drawEllipse(badge.circle);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPath(badge.sign);
}

QImage logoImage(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawLogo(p, logoArea(side));
    return image;
}

QRectF logoArea(int side) {
    // Room for the outline, which is centred on the badge's edge.
    const double margin = std::max(1.0, side / 30.0) / 2 + side * 0.02;
    // For a side of 300 the margin is 10 / 2 + 6 = 11, which leaves a 278 square. Its outline is
    // about 9.3 wide, so the half outside the edge, about 4.6, fits within the margin.
    return QRectF(0, 0, side, side).adjusted(margin, margin, -margin, -margin);
}

QByteArray logoSvg(int side) {
    const Badge badge = badgeIn(logoArea(side));
    QString path;
    for (int i = 0; i < badge.sign.elementCount(); ++i) {
        const QPainterPath::Element e = badge.sign.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // Each new MoveTo first closes the subpath before it; the last one is closed after the
            // loop.
            if (!path.isEmpty())
                path += QStringLiteral("Z ");
            path += QStringLiteral("M%1 %2 ").arg(svgNumber(e.x), svgNumber(e.y));
            break;
        case QPainterPath::LineToElement:
            path += QStringLiteral("L%1 %2 ").arg(svgNumber(e.x), svgNumber(e.y));
            break;
        // Qt stores a cubic curve as one CurveTo element followed by two data elements. The C
        // command is therefore written here, and the next two points simply follow it.
        case QPainterPath::CurveToElement:
            path += QStringLiteral("C%1 %2 ").arg(svgNumber(e.x), svgNumber(e.y));
            break;
        case QPainterPath::CurveToDataElement:
            path += QStringLiteral("%1 %2 ").arg(svgNumber(e.x), svgNumber(e.y));
            break;
        }
    }
    path += QLatin1Char('Z');
    const QPointF c = badge.circle.center();
    const QString svg =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
            "viewBox=\"0 0 %1 %1\">\n"
            "  <defs>\n"
            "    <radialGradient id=\"badge\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" "
            "cy=\"%3\" r=\"%4\">\n"
            "      <stop offset=\"0\" stop-color=\"%5\"/>\n"
            "      <stop offset=\"1\" stop-color=\"%6\"/>\n"
            "    </radialGradient>\n"
            "  </defs>\n"
            "  <circle cx=\"%2\" cy=\"%3\" r=\"%4\" fill=\"url(#badge)\" stroke=\"%7\" "
            "stroke-width=\"%8\"/>\n"
            "  <path fill=\"%7\" fill-rule=\"evenodd\" d=\"%9\"/>\n"
            "</svg>\n")
            .arg(QString::number(side), svgNumber(c.x()), svgNumber(c.y()),
                 svgNumber(badge.circle.width() / 2), badge.centre.name(), badge.rim.name(),
                 Ink.name(), svgNumber(badge.outline), path.trimmed());
    return svg.toUtf8();
}

namespace {

// Icon engine that renders the logo at the exact size asked for instead of scaling a stored
// picture. Painting goes through pixmap(), which fills the cache.
class LogoIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return QPixmap();
        // Indexing inserts a null pixmap for a new side, and the null test below then renders it
        // once.
        QPixmap& drawn = drawn_[side];
        if (drawn.isNull())
            drawn = QPixmap::fromImage(logoImage(side));
        // Greyed or highlighted as the style does it for a picture icon.
        if (mode != QIcon::Normal)
            if (const QStyle* style = QApplication::style()) {
                QStyleOption option;
                option.palette = QApplication::palette();
                // The styled variant is returned without being stored: the cache is keyed by side
                // alone, so it must hold only the normal picture.
                return style->generatedIconPixmap(mode, drawn, &option);
            }
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const int side = std::min(rect.width(), rect.height());
        // Centres the square: a 40 by 24 rectangle gives side 24 and moves it 8 to the right.
        const QPoint corner(rect.x() + (rect.width() - side) / 2,
                            rect.y() + (rect.height() - side) / 2);
        painter->drawPixmap(corner, pixmap(QSize(side, side), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : LogoIconSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QString key() const override { return QStringLiteral("MendoraLogo"); }
    QIconEngine* clone() const override { return new LogoIconEngine(*this); }

private:
    QHash<int, QPixmap> drawn_;
};

} // namespace

QIcon logoIcon() {
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new LogoIconEngine);
}

QIcon indicatorIcon(const QPixmap& picture) {
    QIcon icon;
    icon.addPixmap(picture, QIcon::Normal);
    // The same picture is registered for Disabled because QIcon would otherwise derive a greyed
    // one, and the indicator would change its look with the button's enabled state.
    icon.addPixmap(picture, QIcon::Disabled);
    return icon;
}

DrawnPicture::DrawnPicture(Subject subject, QWidget* parent) : QWidget(parent), subject_(subject) {}

void DrawnPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (all.width() < 8 || all.height() < 8)
        return;

    if (subject_ == Subject::Logo) {
        drawLogo(p, all);
        return;
    }

    // The splash: an X-ray tube over a dark ground, its beam fanning down onto a detector.
    QLinearGradient ground(all.topLeft(), all.bottomLeft());
    ground.setColorAt(0, QColor(30, 44, 70));
    ground.setColorAt(1, QColor(10, 16, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRoundedRect(all, all.width() * 0.04, all.width() * 0.04);

    const double w = all.width();
    const double h = all.height();
    const QPointF o = all.topLeft();
    // Maps fractions of the picture to widget coordinates, so the scene stretches with the widget.
    // With a 200 by 100 area starting at (2, 2), at(0.5, 0.36) is (102, 38).
    auto at = [&](double x, double y) { return QPointF(o.x() + x * w, o.y() + y * h); };

    // Beam.
    QPainterPath beam;
    // The beam is painted before the housing. Its apex at 0.36 lies above the housing's lower edge
    // at 0.38, so the housing covers the tip and the beam seems to come out of it.
    beam.moveTo(at(0.5, 0.36));
    beam.lineTo(at(0.24, 0.84));
    beam.lineTo(at(0.76, 0.84));
    beam.closeSubpath();
    QLinearGradient beamFill(at(0.5, 0.36), at(0.5, 0.84));
    beamFill.setColorAt(0, QColor(140, 210, 255, 190));
    beamFill.setColorAt(1, QColor(140, 210, 255, 20));
    p.setBrush(beamFill);
    p.drawPath(beam);

    // Tube housing with cathode and anode.
    const QRectF housing(at(0.18, 0.14), at(0.82, 0.38));
    QLinearGradient metal(housing.topLeft(), housing.bottomLeft());
    metal.setColorAt(0, QColor(210, 215, 222));
    metal.setColorAt(1, QColor(120, 128, 140));
    p.setBrush(metal);
    p.setPen(QPen(QColor(60, 64, 72), std::max(1.0, w / 200)));
    p.drawRoundedRect(housing, housing.height() * 0.45, housing.height() * 0.45);
    p.setBrush(QColor(250, 200, 60));
    p.setPen(Qt::NoPen);
    // One radius taken from the housing's height serves both axes, so the disc stays round when
    // the widget's proportions change.
    const double rr = housing.height() * 0.30;
    p.drawEllipse(at(0.62, 0.26), rr, rr);
    p.setBrush(QColor(70, 76, 86));
    p.drawRect(QRectF(at(0.30, 0.235), at(0.50, 0.285)));

    // Detector.
    p.setBrush(QColor(90, 200, 120));
    p.drawRoundedRect(QRectF(at(0.18, 0.86), at(0.82, 0.90)), 2, 2);
}

} // namespace console
