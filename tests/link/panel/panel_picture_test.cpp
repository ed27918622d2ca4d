// The panel at its design size: nothing overlaps, nothing leaves its frame, no caption is cut,
// and a picture of every page for a person to look at.

#include "link/panel/panel_fixture.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <set>

namespace {

// Controls that share a place on purpose: only one of each pair is ever shown.
bool sharePlace(const QWidget* a, const QWidget* b) {
    // Each pair is stored in one order only.
    static const std::set<std::pair<QString, QString>> pairs{
        {QStringLiteral("cmbToggleFocusConfirm"), QStringLiteral("cmbAutocalConfirm")},
        {QStringLiteral("cmbToggleFocusDismiss"), QStringLiteral("cmbAutocalDismiss")},
        {QStringLiteral("cmbToggleFocusCal"), QStringLiteral("cmbCalFocusSet")},
    };
    // Callers pass siblings in whatever order the parent lists them, so both orders are looked up.
    // With only one lookup, a permitted pair listed the other way round would be reported as an
    // overlap.
    return pairs.count({a->objectName(), b->objectName()}) ||
           pairs.count({b->objectName(), a->objectName()});
}

// Names a control in failure messages. Where the index property is set, the index follows in
// parentheses, so that controls sharing an object name can be told apart: a control named "x" with
// index 2 reads "x(2)".
QString label(const QWidget* w) {
    const QVariant i = w->property(GeneratorPanel::IndexProperty);
    return i.isValid() ? QStringLiteral("%1(%2)").arg(w->objectName()).arg(i.toInt())
                       : w->objectName();
}

// Takes direct children only, because their places are relative to this parent. QObject children
// that are not widgets, and widgets without a ui kind, are left out.
QList<QWidget*> childControls(const QWidget* parent) {
    QList<QWidget*> out;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && ui::kindOf(w) != ui::Kind::None)
            out.append(w);
    }
    return out;
}

TEST(PanelLayout, ControlsInsideAFrameStayInsideItClearOfItsTitleAndApart) {
    DesignPanel d;
    for (QWidget* frame : ui::controlsOf(&d.owner)) {
        if (ui::kindOf(frame) != ui::Kind::Frame)
            continue;
        // Children's places count from the frame's own corner, so the frame's rectangle is moved
        // to 0,0 before the comparison.
        const QRectF inner(0, 0, ui::place(frame).width(), ui::place(frame).height());
        auto* box = qobject_cast<QGroupBox*>(frame);
        // In the units of ui::place. Only a group box with a title reserves the 240 at the top;
        // other frames may be filled from 0.
        const double titleBottom = box && !box->title().isEmpty() ? 240 : 0;
        const QList<QWidget*> children = childControls(frame);
        for (QWidget* w : children) {
            const QRectF p = ui::place(w);
            EXPECT_TRUE(inner.contains(p))
                << qPrintable(label(w)) << " leaves " << qPrintable(label(frame));
            EXPECT_GE(p.top(), titleBottom) << qPrintable(label(w)) << " under the title";
        }
        // Starting j after i tests every pair once and never a control against itself. Rectangles
        // that merely touch at an edge do not intersect, so controls may sit flush.
        for (qsizetype i = 0; i < children.size(); ++i)
            for (qsizetype j = i + 1; j < children.size(); ++j)
                if (!sharePlace(children[i], children[j])) {
                    EXPECT_FALSE(ui::place(children[i]).intersects(ui::place(children[j])))
                        << qPrintable(label(children[i])) << " overlaps "
                        << qPrintable(label(children[j]));
                }
    }
}

// The places are compared without conversion, which is meaningful only while the buttons and both
// strips have the same parent.
TEST(PanelLayout, WorkstationRowLiesAboveBothMenuStrips) {
    DesignPanel d;
    for (QPushButton* ws : d.panel.cmbWS) {
        EXPECT_FALSE(ui::place(ws).intersects(ui::place(d.panel.fraMainMenu)));
        EXPECT_FALSE(ui::place(ws).intersects(ui::place(d.panel.fraServiceMenu)));
    }
}

// The fonts decide whether a caption fits; the check holds for Arial and its metric twin.
bool designFontsPresent() {
    // QFontInfo reports the font really matched, not the one asked for, so a substitute for a
    // missing Arial shows up here.
    const QString family = QFontInfo(ui::font(QStringLiteral("Arial"), 8.25)).family();
    return family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans");
}

// Whether the text, shown on the control as it draws its caption, stays inside the room the
// control gives it.
bool fits(QWidget* w, const QString& text) {
    // Measured with the control's own font, since sizes and weights can differ between controls.
    const QFontMetrics fm(w->font());
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(b);
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        // With word wrap the bounding rectangle grows downwards with each extra line, and sideways
        // for a single word that is too wide. Either way it leaves the room and the check fails.
        return room.contains(fm.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text));
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QRect room = l->contentsRect();
        // The alignment decides where the bounding rectangle lies within the room. Wrapping is
        // counted only if the label itself wraps; otherwise the text must fit without it.
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        return room.contains(fm.boundingRect(room, flags, text));
    }
    // At a width of 100, a title may be at most 80 pixels wide.
    if (auto* g = qobject_cast<QGroupBox*>(w)) // the title starts a little way in
        return fm.horizontalAdvance(text) + 20 <= g->width();
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(c);
        // The edit field excludes the drop-down arrow, so a text as wide as the whole box counts
        // as cut. Only the width is compared.
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, c);
        return fm.horizontalAdvance(text) <= field.width();
    }
    // Other kinds of control are not measured and pass.
    return true;
}

// Skips rather than fails without the design fonts, because a substitute's widths would say
// nothing about the layout.
TEST(PanelLayout, NoCaptionIsCutAtTheDesignSize) {
    if (!designFontsPresent())
        GTEST_SKIP() << "neither Arial nor a metric-compatible font is installed";
    DesignPanel d;
    for (QWidget* w : ui::controlsOf(&d.owner)) {
        QStringList texts{ui::text(w)};
        // A combo box's entries are measured too, not just the text it shows at the moment.
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        for (const QString& t : texts)
            EXPECT_TRUE(fits(w, t)) << qPrintable(label(w)) << " cuts " << qPrintable(t);
    }
}

TEST(PanelLayout, TheLongestTextsTheModelWritesFitTheirControls) {
    if (!designFontsPresent())
        GTEST_SKIP() << "neither Arial nor a metric-compatible font is installed";
    DesignPanel d;
    const GeneratorPanel& p = d.panel;
    // The texts are measured without being set on the controls. Spaces around a text, as in the
    // dose, count towards its width.
    const std::vector<std::pair<QWidget*, const char*>> cases{
        {p.txtPHASE, "Normal Operation"},
        {p.txtPHASE, "Confirm/Dismiss"},
        {p.txtPHASE, "Autocalibration"},
        {p.txtPHASE, "Initialization"},
        {p.txtHU, "HU 100%"},
        {p.txtWorkingMode, "STD Tomo"},
        {p.txtCfgWorkingMode, "STD Tomo"},
        {p.txtFlContrast, "VeryHigh"},
        {p.txtFocus, "LARGE"},
        {p.txtFocusCal, "SMALL"},
        {p.txtCfgSyncType, "SW"},
        {p.txtRAD_RF, "RAD"},
        {p.txtInfo, "Fil. Current: 1234"},
        {p.txtKVp, "150"},
        {p.txtMAS, "1000.0"},
        {p.txtMS, "10000"},
        {p.txtExposureCounter, "1234567890"},
        {p.txtDose, " 123456.78 "},
        {p.cmbResetError, "ERROR 12345"},
        {p.cmbConfiguration, "OFF"},
        {p.cmbCommOnOff, "OFF"},
    };
    for (const auto& [w, text] : cases)
        EXPECT_TRUE(fits(w, QLatin1String(text))) << qPrintable(label(w)) << " cuts " << text;
}

// Typical longest read-outs, so the picture shows whether real values fit.
void fillSampleValues(GeneratorPanel& p) {
    // Only empty labels get the placeholder, so text already set stays. The specific values below
    // come afterwards and replace it where both apply.
    for (QWidget* w : p.textBoxes())
        if (auto* l = qobject_cast<QLabel*>(w); l && l->text().isEmpty())
            ui::setText(l, QStringLiteral("1000"));
    ui::setText(p.txtPHASE, QStringLiteral("Normal Operation"));
    ui::setText(p.txtHU, QStringLiteral("HU 100%"));
    ui::setText(p.txtWorkingMode, QStringLiteral("STD Tomo"));
    ui::setText(p.txtInfo, QStringLiteral("Fil. Current: 1234"));
    ui::setText(p.txtFocus, QStringLiteral("LARGE"));
    ui::setText(p.txtFlContrast, QStringLiteral("VeryHigh"));
    ui::setText(p.txtCfgWorkingMode, QStringLiteral("STD Tomo"));
    ui::setText(p.txtDose, QStringLiteral(" 12345.67 "));
    ui::setText(p.lblWarning, QStringLiteral("Technique warning"));
    // The slider holds both numbers to its range, so the picture shows them as given only while
    // the range is wide enough.
    p.sldCalValue->setValue(160);
    p.sldCalValue->setSelectionLength(120);
    // Controls that may be hidden are shown explicitly, since a hidden child is left out of the
    // grabbed picture.
    for (QPushButton* b : p.cmbTM)
        b->show();
    p.lblWarning->show();
    p.cmdSWExposure->show();
    p.lblKVTracking->show();
    p.txtCfgKVTracking->show();
    for (const GeneratorPanel::Warning& w : p.warnings())
        w.label->show();
}

TEST(PanelPicture, EveryPageAtTheDesignSize) {
    // Set MENDORA_PANEL_PICTURES to a directory to keep the pictures; otherwise they go to a
    // temporary directory that is removed afterwards.
    QTemporaryDir temp;
    // An unset variable and an empty one both read as empty and select the temporary directory.
    const QString wanted = qEnvironmentVariable("MENDORA_PANEL_PICTURES");
    const QDir dir(wanted.isEmpty() ? temp.path() : wanted);
    // The directory is not created here: a path that does not exist ends the test before any panel
    // is built.
    ASSERT_TRUE(dir.exists());

    DesignPanel d;
    d.owner.show();
    fillSampleValues(d.panel);
    // Each call grabs the owner with all its visible children as they are at that moment, so the
    // page must be switched first. The size comparison assumes a device pixel ratio of 1, as a
    // grabbed image is measured in device pixels.
    const auto save = [&](const QString& name) {
        const QImage image = d.owner.grab().toImage();
        EXPECT_EQ(image.size(), d.owner.size());
        EXPECT_TRUE(image.save(dir.filePath(name + QStringLiteral(".png"))));
    };
    // The order must match the page indexes: page 2 is saved as main-daec.png.
    static const std::array<const char*, 4> mainNames{"rad", "aec", "daec", "fluoro"};
    for (int i = 0; i < 4; ++i) {
        d.panel.SelectMainPage(i);
        d.panel.ShowMainMenu();
        save(QStringLiteral("main-%1").arg(QLatin1String(mainNames[i])));
    }
    // Indexed by service page in the same way, so page 1 becomes service-calibration.png.
    static const std::array<const char*, 3> serviceNames{"configuration", "calibration", "comm"};
    for (int i = 0; i < 3; ++i) {
        d.panel.SelectServicePage(i);
        d.panel.ShowServiceMenu();
        save(QStringLiteral("service-%1").arg(QLatin1String(serviceNames[i])));
    }
    // Comes last because it changes which frames are visible and nothing restores them. The rest
    // of the panel is as the loop left it, with service page 2 selected.
    d.panel.fraStatus->hide();
    d.panel.fraDebug->show();
    save(QStringLiteral("debug"));
}

} // namespace
