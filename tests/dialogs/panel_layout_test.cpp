/*
 * Checks the popup panels' geometry, texts and fonts against a table of design values, first as
 * built and then at several sizes. The table lists each panel's controls in the order
 * ui::controlsOf returns them, so the tests can match widget to entry by index. A fixture builds a
 * new container and panel for each table entry, and the expected places are the design rectangles
 * multiplied by the size factors. A separate bare panel delays the recording of its design to show
 * that size changes have no effect on its label until then.
 */
#include "dialogs/autocal_warning.h"
#include "dialogs/mendora_error.h"
#include "dialogs/popup_panel.h"
#include "dialogs/sel_focus_or_param.h"
#include "dialogs/sel_ws.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace {

using dialogs::PopupPanel;
using ui::Kind;

struct Control {
    const char* name;
    Kind kind;
    // Given as left, top, width, height.
    QRectF place;  // relative to the control's parent
    double points; // 0: no text of its own
    const char* text;
};

struct Design {
    const char* panel;
    std::function<PopupPanel*(QWidget*)> make;
    double width;
    double height;
    std::vector<Control> controls; // in control order
};

// The local static is built on the first call, so the table is ready whenever the instantiation
// below asks for it, whatever the order of static initialization.
const std::vector<Design>& designs() {
    static const std::vector<Design> all{
        {"ctrMendoraError",
         [](QWidget* p) { return new dialogs::ctrMendoraError(p); },
         6750,
         3720,
         {{"Shape1", Kind::Shape, {120, 120, 6495, 3495}, 0, ""},
          {"myCaption", Kind::Label, {240, 240, 6240, 495}, 12, ""},
          {"Frame1", Kind::Frame, {240, 840, 6255, 2655}, 0, ""},
          {"lblError",
           Kind::Label,
           {120, 240, 6045, 1575},
           14.25,
           "Please check calibration dip switch\r\nand toggle with power off"},
          {"cmbOK", Kind::Button, {2760, 1800, 1095, 735}, 12, "OK"}}},
        {"ctrSelWS",
         [](QWidget* p) { return new dialogs::ctrSelWS(p); },
         9120,
         8475,
         {{"Shape1", Kind::Shape, {120, 120, 8895, 8220}, 0, ""},
          {"lblSelectWS", Kind::Label, {960, 2160, 7035, 495}, 14.25, "Select a Workstation"},
          {"Label3", Kind::Label, {4320, 3225, 1095, 615}, 27.75, "WS"},
          {"lblWS", Kind::Label, {5520, 3300, 1095, 495}, 14.25, "1"},
          {"cmbWSUp", Kind::Button, {3120, 2880, 1000, 615}, 14.25, "Up"},
          {"cmbWSDown", Kind::Button, {3120, 3600, 1000, 615}, 14.25, "Down"},
          {"cmdOK", Kind::Button, {3960, 6240, 1000, 615}, 14.25, "OK"}}},
        {"ctrAWarning",
         [](QWidget* p) { return new dialogs::ctrAWarning(p); },
         9120,
         8475,
         {{"Shape1", Kind::Shape, {120, 120, 8895, 8220}, 0, ""},
          {"lblWarning1",
           Kind::Label,
           {240, 1440, 8655, 735},
           14.25,
           "You are about to enter the autocalibration procedure. "},
          {"lblWarning2",
           Kind::Label,
           {240, 2880, 8535, 735},
           14.25,
           "For mA auto calibration,  it initializes all the calibrated currents for the focus "
           "selected. "},
          {"lblWarning3",
           Kind::Label,
           {240, 3840, 8535, 735},
           14.25,
           "For extended memory location auto calibration,  it initializes its value."},
          {"lblWarning4", Kind::Label, {360, 5280, 8535, 495}, 14.25, "Do you want to continue?"},
          {"cmbAutocalYes", Kind::Button, {3255, 7080, 855, 615}, 14.25, "Yes"},
          {"cmbAutocalNo", Kind::Button, {4935, 7080, 855, 615}, 14.25, "No"}}},
        {"ctrASelFocusOrParam",
         [](QWidget* p) { return new dialogs::ctrASelFocusOrParam(p); },
         9120,
         8475,
         {{"Shape1", Kind::Shape, {120, 120, 8895, 8220}, 0, ""},
          {"lblSelectFocus",
           Kind::Label,
           {480, 1320, 7995, 495},
           14.25,
           "     Select focus for mA auto calibration"},
          {"cmbAutocalSmallFocus", Kind::Button, {1560, 2040, 1250, 615}, 14.25, "Small"},
          {"cmbAutocalLargeFocus", Kind::Button, {3165, 2040, 1250, 615}, 14.25, "Large"},
          {"cmbOKFocus", Kind::Button, {6120, 2040, 1000, 615}, 14.25, "OK"},
          {"lblSelectExtMemory",
           Kind::Label,
           {480, 3360, 7995, 495},
           14.25,
           "    Or extended memory location for auto calibration"},
          {"Label3", Kind::Label, {2520, 4425, 375, 615}, 27.75, "E"},
          {"lblAutocalParameter", Kind::Label, {3000, 4500, 1095, 495}, 14.25, "1"},
          {"cmbParameterUp", Kind::Button, {1320, 4080, 1000, 615}, 14.25, "Up"},
          {"cmbParameterDown", Kind::Button, {1320, 4800, 1000, 615}, 14.25, "Down"},
          {"cmbOKParameter", Kind::Button, {6000, 4440, 1000, 615}, 14.25, "OK"},
          {"cmbCancel", Kind::Button, {3720, 5805, 1725, 615}, 14.25, "Cancel"}}},
    };
    return all;
}

// Lets GoogleTest name the failing panel instead of dumping the struct's bytes.
void PrintTo(const Design& d, std::ostream* os) {
    *os << d.panel;
}

class PanelDesign : public testing::TestWithParam<Design> {
protected:
    // The panel is created after the container is shown, so it stays hidden until a test shows it.
    // The start-up test relies on this to read the panel before any show.
    void SetUp() override {
        ui::setContainer(&container);
        ui::setPlace(&container, 0, 0, 30000, 20000);
        container.show();
        panel = GetParam().make(&container);
    }

    // Owns the panel as its Qt parent and deletes it with the fixture, so no test frees the panel.
    QWidget container;
    PopupPanel* panel = nullptr;
};

TEST_P(PanelDesign, StartsAtItsDesignWithNamedControlsTextsAndFonts) {
    const Design& d = GetParam();
    // The meta-object gives the class's own name only if the class declares Q_OBJECT; without it
    // the name of a base class would appear here.
    EXPECT_EQ(QString::fromLatin1(panel->metaObject()->className()),
              QStringLiteral("dialogs::") + QLatin1String(d.panel));
    EXPECT_EQ(ui::kindOf(panel), Kind::Panel);
    EXPECT_TRUE(ui::isContainer(panel));
    EXPECT_EQ(ui::place(panel), QRectF(0, 0, d.width, d.height));

    const QList<QWidget*> controls = ui::controlsOf(panel);
    // Asserted rather than expected, because the loop uses the widget's index to read the table.
    ASSERT_EQ(controls.size(), static_cast<qsizetype>(d.controls.size()));
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const Control& c = d.controls[static_cast<size_t>(i)];
        QWidget* w = controls[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(w->objectName(), QLatin1String(c.name));
        EXPECT_EQ(ui::kindOf(w), c.kind);
        EXPECT_EQ(ui::place(w), c.place);
        EXPECT_EQ(ui::text(w), QString::fromLatin1(c.text));
        // Shapes and frames carry 0 points in the table and skip the font checks.
        if (c.points > 0) {
            EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
            EXPECT_TRUE(w->font().bold());
            // Before any size change the font still has its fractional design size, such as 14.25;
            // the rounding belongs to the scaling checked in the next test.
            EXPECT_DOUBLE_EQ(ui::fontSize(w), c.points);
        }
        if (c.kind == Kind::Button) {
            EXPECT_EQ(ui::tag(w), QStringLiteral("OFF"));
            EXPECT_EQ(ui::backColor(w), ui::ButtonFace);
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText); // host texts are never markup
        }
    }
}

TEST_P(PanelDesign, KeepsEveryControlInProportionToThePanelsSize) {
    const Design& d = GetParam();
    // Factors on the design width and height, not sizes in themselves.
    struct Size {
        double x;
        double y;
    };
    // At the design size the recorded whole point sizes take over (14.25 becomes 14); twice as
    // wide moves and widens but keeps heights and fonts; half as high halves tops, heights and
    // fonts.
    for (const Size s : {Size{1, 1}, Size{2, 1}, Size{1, 0.5}, Size{3, 2}}) {
        SCOPED_TRACE(testing::Message() << "factors " << s.x << " x " << s.y);
        // The same panel goes through all the sizes, so each result must come from the recorded
        // design and not from the previous size: after {2, 1}, the step {1, 0.5} has to bring
        // widths back to the design. The offset 500, 400 must not show in the controls, whose
        // places are relative to the panel.
        ui::setPlace(panel, 500, 400, d.width * s.x, d.height * s.y);
        panel->show();
        const QList<QWidget*> controls = ui::controlsOf(panel);
        ASSERT_EQ(controls.size(), static_cast<qsizetype>(d.controls.size()));
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const Control& c = d.controls[static_cast<size_t>(i)];
            SCOPED_TRACE(c.name);
            const QRectF& p = c.place;
            // With factors 1 and 0.5, cmbOK of ctrMendoraError goes from (2760, 1800, 1095, 735)
            // to (2760, 900, 1095, 367.5).
            EXPECT_EQ(ui::place(controls[i]),
                      QRectF(p.left() * s.x, p.top() * s.y, p.width() * s.x, p.height() * s.y));
            if (c.points > 0) {
                // The size is rounded first and scaled afterwards by the smaller factor, so text
                // never outgrows the tighter direction. 27.75 becomes 28, then 56 at factors 3 and
                // 2; 14.25 becomes 14, then 7 at 1 and 0.5.
                EXPECT_DOUBLE_EQ(ui::fontSize(controls[i]),
                                 ui::roundHalfEven(c.points) * std::min(s.x, s.y));
            }
        }
    }
}

// The class name serves as the test's suffix, so table entries need distinct names made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Panels, PanelDesign, testing::ValuesIn(designs()),
                         [](const testing::TestParamInfo<Design>& info) {
                             return std::string(info.param.panel);
                         });

// A panel whose start-up the test runs by hand, to see the layout before and after it.
class BarePanel : public PopupPanel {
public:
    // Adds the label but leaves the design unrecorded until startUp() is called.
    explicit BarePanel(QWidget* parent) : PopupPanel(parent) {
        label = addLabel(this, QStringLiteral("lblMessage"), QStringLiteral("message"), 14.25,
                         Qt::AlignCenter, {100, 200, 1000, 500});
    }
    // Makes 2000 by 1000 the size that later factors are measured against, whatever size the panel
    // has at the time.
    void startUp() { recordDesign(2000, 1000, ButtonPaint::PaintOff); }

    QLabel* label;
};

TEST(PanelLayout, ASizeChangeBeforeStartUpChangesNothing) {
    QWidget container;
    ui::setContainer(&container);
    ui::setPlace(&container, 0, 0, 30000, 20000);
    container.show();
    auto* panel = new BarePanel(&container);
    ui::setPlace(panel, 0, 0, 2000, 1000);
    panel->show();

    // Against a 2000 by 1000 design these would be factors 2 and 0.5 and put the label at (200,
    // 100, 2000, 250); with nothing recorded it must keep its place and its unrounded font.
    ui::setPlace(panel, 0, 0, 4000, 500);
    EXPECT_EQ(ui::place(panel->label), QRectF(100, 200, 1000, 500));
    EXPECT_DOUBLE_EQ(ui::fontSize(panel->label), 14.25);

    // Runs while the panel is 4000 by 500, so the next check also shows that the factors come from
    // the recorded size and not from the current one.
    panel->startUp();
    // Both factors are now 2: (100, 200, 1000, 500) doubles in each value, and the font goes from
    // 14.25 to 14 and then to 28.
    ui::setPlace(panel, 0, 0, 4000, 2000);
    EXPECT_EQ(ui::place(panel->label), QRectF(200, 400, 2000, 1000));
    EXPECT_DOUBLE_EQ(ui::fontSize(panel->label), 28.0);
}

} // namespace
