// The window layer itself: how the widgets look, where they sit, and the Qt
// behaviours the views work around.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/qt/appearance.h"
#include "platform/qt/focus_order.h"
#include "platform/qt/form_window.h"
#include "platform/qt/widget_view.h"
#include "platform/services.h"
#include "runtime/elements.h"
#include "runtime/resource_text.h"
#include "tests/platform/qt_test.h"
#include "tests/runtime/form_scheme.h"

namespace gascalc::testing {
namespace {

using platform::qt::containerOf;
using platform::qt::toQColor;
using platform::qt::toQFont;
using platform::qt::widgetOf;

// Null when the view has no widget or its widget is not a W, so tests assert on the result before
// using it.
template <class W>
W* widgetAs(const THIWin& win) {
    return qobject_cast<W*>(widgetOf(win.view()));
}

// An event sink that counts its calls; with throwFirst set, the first call throws ArithmeticFault,
// to show that a fault ends only the action it arose in.
struct Counter {
    int calls = 0;
    bool throwFirst = false;
    void take(TData&) {
        // The count goes up before the check, so the throwing call is counted: calls becomes 1 and
        // it throws, then the next call makes 2 without throwing.
        if (++calls == 1 && throwFirst) throw ArithmeticFault();
    }
    // Binds take to this Counter, giving a Link an element's event field can hold.
    Link link() { return to<&Counter::take>(this); }
};

// A main window with the real widgets behind it, shown and live.
class QtWidgets : public ::testing::Test, protected FormScheme {
protected:
    // The Qt factory goes in before build(), so the form and every element made afterwards get
    // real widgets; the previous factory is kept so TearDown can restore it.
    void SetUp() override {
        previous_ = platform::viewFactory();
        platform::setViewFactory(&qtFactory());
        build();
    }
    // Frees the scheme's elements first, then puts back the factory saved in SetUp.
    void TearDown() override {
        free();
        platform::setViewFactory(previous_);
    }
    // Makes a second, hidden main form inside form, with a sizeable border, and runs startup
    // before handing it back; tests show it with setVisible.
    THIMainForm& helpForm(int width, int height) {
        WinSettings s = at(35, 105, width, height);
        s.visible = false;
        s.color = platform::kColorBtnFace;
        auto& help = make<THIMainForm>(form, s, platform::FormSpec{"Помощь", platform::BorderStyle::Sizeable, true, true});
        runStartup();
        return help;
    }
    // The form's top-level widget; client() is the area the controls sit in, which loses the menu
    // bar's height once a menu exists.
    QWidget* window() const { return widgetOf(form->view()); }
    QWidget* client() const { return containerOf(form->view()); }

private:
    platform::ViewFactory* previous_ = nullptr;
};

// Why the edit view sets the caret itself and leaves notification to the element.
TEST(QtPitfalls, SetTextWithTheSameTextEmitsNothingAndMovesTheCursorToTheEnd) {
    QLineEdit edit;
    edit.setText("0.0001");
    edit.setCursorPosition(2);
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    edit.setText("0.0001");
    EXPECT_EQ(changed.count(), 0);
    // 6 is the length of "0.0001": the unchanged text still sends the caret from 2 to the end.
    EXPECT_EQ(edit.cursorPosition(), 6);
}

TEST(QtLook, MsSansSerifBecomesDejaVuSansSizedLikeIt) {
    // 8 pt becomes 10 px and 12 pt becomes 15 px, while 4 pt is held at 10 px; the face must also
    // cover Cyrillic letters.
    const QFont regular = toQFont({8, false, 0, "MS Sans Serif"});
    EXPECT_EQ(QFontInfo(regular).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(QFontMetrics(regular).inFontUcs4(U'Ж'));
    EXPECT_EQ(regular.pixelSize(), 10);
    EXPECT_EQ(toQFont({12, true, 0, "MS Sans Serif"}).pixelSize(), 15);
    EXPECT_EQ(toQFont({4, true, 0, "MS Sans Serif"}).pixelSize(), 10);  // a raster face has no smaller size
}

TEST(QtLook, ColoursAreBgrOrSystemRoles) {
    // The value is read with red in the low byte: 0x808000 has red 0x00, green 0x80 and blue 0x80,
    // hence QColor(0, 128, 128).
    EXPECT_EQ(toQColor(0x808000), QColor(0, 128, 128));
    EXPECT_EQ(toQColor(platform::rgb(255, 251, 240)), QColor(255, 251, 240));
    const QPalette palette = QApplication::palette();
    // The system colour constants map to palette roles rather than fixed values: window to Base,
    // button face to Button, button highlight to Light.
    EXPECT_EQ(toQColor(platform::kColorWindow), palette.color(QPalette::Base));
    EXPECT_EQ(toQColor(platform::kColorBtnFace), palette.color(QPalette::Button));
    EXPECT_EQ(toQColor(platform::kColorBtnHighlight), palette.color(QPalette::Light));
}

TEST_F(QtWidgets, AutoSizedLabelTakesItsTextsWidth) {
    // Asked for 10x10, the auto-sized label takes the width of its text, about 103 px, while
    // keeping the position it was given.
    WinSettings s = at(5, 18, 10, 10);
    s.color = 0xFFFFFF;
    auto& label = make<THILabel>(form, s, "Мол. доля угл. газа");
    QLabel* w = widgetAs<QLabel>(label);
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->width(), 103, 3);  // the width MS Sans Serif 8 pt gives it
    EXPECT_LE(w->height(), 17);
    EXPECT_EQ(w->pos(), QPoint(5, 18));
    // autoFillBackground must be on, or the label's white would not be painted behind its text.
    EXPECT_TRUE(w->autoFillBackground());
}

TEST_F(QtWidgets, CommonSettingsReachTheWidget) {
    WinSettings s = at(15, 200, 335, 25);
    s.color = platform::kColorBtnFace;
    s.font = {12, true, 0x808000, "MS Sans Serif"};
    // A tab order of -1 takes the control out of Tab's reach, which shows as the missing TabFocus
    // bit below.
    s.tabOrder = -1;
    s.cursor = platform::Cursor::Hand;
    auto& button = make<THIButton>(form, s, "Расчитать");
    QPushButton* w = widgetAs<QPushButton>(button);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), QRect(15, 200, 335, 25));
    EXPECT_EQ(w->palette().color(QPalette::Button), toQColor(platform::kColorBtnFace));
    EXPECT_EQ(w->palette().color(QPalette::ButtonText), QColor(0, 128, 128));
    EXPECT_TRUE(w->font().bold());
    EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(QtWidgets, MainWindowClientAreaComesFromItsOuterSize) {
    // Before any menu exists, the client area is 369x265.
    EXPECT_EQ(client()->size(), QSize(369, 265));
    platform::MenuSpec spec;
    spec.items = {"О программе", "Лицензионное соглашение"};
    make<ThiMenuEx>(*form, spec);
    // Events are processed so the menu bar is laid out before the client is measured; 265 minus
    // the bar's height gives 245.
    QApplication::processEvents();
    EXPECT_EQ(client()->size(), QSize(369, 245));  // the menu bar takes its height from it
    // Equal minimum and maximum sizes make the window fixed-size, which is how the missing sizing
    // border shows.
    EXPECT_EQ(window()->minimumSize(), window()->maximumSize());  // no sizing border
    EXPECT_FALSE(window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Main"));
}

TEST_F(QtWidgets, MemoFillsItsSizeableFormAndFollowsIt) {
    THIMainForm& help = helpForm(436, 265);
    // The "\r\n" pair makes one line break, so the memo holds two blocks.
    platform::MemoSpec spec{"Первая строка\r\nВторая строка", false, platform::rgb(0, 0, 128)};
    WinSettings s = at(0, 0, 428, 231);
    s.color = platform::rgb(255, 251, 240);
    auto& memo = make<THIMemo>(&help, s, spec);
    // A default TData shows the form; HidingAChildFormGivesTheActivationBack hides one with an
    // integer 0.
    TData on;
    help.setVisible(on);
    auto* w = widgetAs<QPlainTextEdit>(memo);
    ASSERT_NE(w, nullptr);
    QWidget* helpWindow = widgetOf(help.view());
    EXPECT_TRUE(helpWindow->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->geometry(), QRect(0, 0, 428, 231));
    // The window's client is 428x231 at first; once the window is resized to 600x400, the memo
    // fills the whole new size.
    helpWindow->resize(600, 400);
    QApplication::processEvents();
    EXPECT_EQ(w->size(), QSize(600, 400));
    EXPECT_TRUE(w->isReadOnly());
    EXPECT_EQ(w->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(w->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w->document()->blockCount(), 2);
    EXPECT_EQ(w->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(w->palette().color(QPalette::Base), QColor(255, 251, 240));
}

// Records the scroll codes in order; take returns them and empties the log, so each check sees
// only the codes of its own action.
struct ScrollLog final : platform::ScrollEvents {
    std::vector<platform::ScrollCode> codes;
    void scrollAction(platform::ScrollCode code, int) override { codes.push_back(code); }
    void mouseDown(MouseButton) override {}
    void mouseUp(MouseButton) override {}
    std::vector<platform::ScrollCode> take() { return std::exchange(codes, {}); }
};

// The licence window's scroll bar is the system's: the memo's cream hides it.
TEST_F(QtWidgets, MemoScrollBarKeepsTheSystemColours) {
    THIMainForm& help = helpForm(502, 382);
    WinSettings s = at(0, 0, 494, 348);
    s.color = platform::rgb(255, 251, 240);
    auto* w = widgetAs<QPlainTextEdit>(make<THIMemo>(&help, s, platform::MemoSpec{"Текст", true, platform::rgb(0, 0, 128)}));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->palette().color(QPalette::Base), QColor(255, 251, 240));
    const QPalette system = QApplication::palette();
    // The scroll bar keeps the system colour in each of these roles, although the memo's own Base
    // is the cream.
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::ButtonText})
        EXPECT_EQ(w->verticalScrollBar()->palette().color(role), system.color(role)) << role;
}

// Labels at the top of a group box (from top 11 on) sit inside its frame:
// the frame's top line runs through the middle of the caption's line.
TEST_F(QtWidgets, GroupBoxFrameRunsThroughTheCaptionLine) {
    WinSettings s = at(9, 30, 355, 103);
    s.color = platform::rgb(255, 255, 255);
    auto* box = widgetAs<QGroupBox>(make<THIGroupBox>(form, s, "Исходные данные"));
    ASSERT_NE(box, nullptr);
    // The box is rendered to an image, and the frame is found as the first pixel in the palette's
    // Dark colour, scanning one column downwards.
    const QImage image = box->grab().toImage();
    const QRgb frame = QApplication::palette().color(QPalette::Dark).rgb();
    const auto firstFrameRow = [&](int x) {
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) == frame) return y;
        return -1;
    };
    // Half the caption font's height, less one; with a 13 px font this is row 5, which must be
    // above top 11, where labels begin.
    const int middle = box->fontMetrics().height() / 2 - 1;
    EXPECT_EQ(firstFrameRow(3), middle) << "left of the caption";
    EXPECT_EQ(firstFrameRow(300), middle) << "right of the caption";
    EXPECT_LT(middle, 11);
    // At x = 20 the caption is drawn over the frame line, so the first Dark pixel there is not on
    // the middle row.
    EXPECT_NE(firstFrameRow(20), middle) << "the caption lies over the line";
}

// The precision stepper (40x20): two arrow buttons of half its height with
// raised faces, as a Win32 vertical scroll bar that short has; no thumb.
TEST_F(QtWidgets, ShortScrollBarIsTwoArrowButtons) {
    using platform::ScrollCode;
    ScrollLog log;
    WinSettings s = at(300, 75, 40, 20);
    s.color = platform::kColorBtnHighlight;
    // The scroll bar view is made straight from the factory, with the log as its event sink; it
    // lives in view until the test ends.
    auto view = qtFactory().scrollBar(log, *form->view(), s, {0, 10, 32, 4, true});
    auto* bar = qobject_cast<QScrollBar*>(widgetOf(view.get()));
    ASSERT_NE(bar, nullptr);
    view->setVisible(true);
    // The style option is filled from the bar's own range and position, so subControlRect gives
    // the rectangles the style paints.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.pageStep = bar->pageStep();
    option.sliderPosition = bar->sliderPosition();
    const auto part = [&](QStyle::SubControl sc) {
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, sc, bar);
    };
    // A 20 px high bar splits into two 40x10 arrows; the slider rectangle being invalid means
    // there is no thumb.
    EXPECT_EQ(part(QStyle::SC_ScrollBarSubLine), QRect(0, 0, 40, 10));
    EXPECT_EQ(part(QStyle::SC_ScrollBarAddLine), QRect(0, 10, 40, 10));
    EXPECT_FALSE(part(QStyle::SC_ScrollBarSlider).isValid());

    const QPalette system = QApplication::palette();
    const QImage image = bar->grab().toImage();
    // Probes each button's bevel: Midlight on the outer top-left edge, Light inside it, Button for
    // the face, Dark then Shadow at the bottom right, and ButtonText at the arrow's centre; the
    // second button starts at y = 10.
    const struct {
        QPoint at;
        QPalette::ColorRole colour;
    } pixels[] = {
        {{0, 0}, QPalette::Midlight},   {{1, 1}, QPalette::Light},   {{5, 5}, QPalette::Button},
        {{38, 8}, QPalette::Dark},      {{39, 9}, QPalette::Shadow}, {{20, 5}, QPalette::ButtonText},
        {{0, 10}, QPalette::Midlight},  {{5, 15}, QPalette::Button}, {{20, 14}, QPalette::ButtonText},
        {{39, 19}, QPalette::Shadow},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(image.pixel(p.at), system.color(p.colour).rgb()) << p.at.x() << "," << p.at.y();

    const struct {
        QPoint at;
        ScrollCode code;
    } clicks[] = {{{20, 2}, ScrollCode::LineUp}, {{20, 17}, ScrollCode::LineDown}};
    // A click on the upper button (y = 2) gives LineUp, and one on the lower button (y = 17) gives
    // LineDown; each is followed by EndScroll.
    for (const auto& c : clicks) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(log.take(), (std::vector{c.code, ScrollCode::EndScroll})) << c.at.y();
    }
}

// Which controls Tab reaches: only those the user sees, in reading order,
// rows first even where the tops of a row differ by a few pixels.
TEST_F(QtWidgets, TabStopsAreTheControlsOnViewInReadingOrder) {
    // A plain window apart from the form, so each visibility case is placed by hand.
    QWidget window;
    window.resize(300, 200);
    const auto edit = [&](QWidget* parent, QRect r) {
        auto* e = new QLineEdit(parent);
        e->setGeometry(r);
        return e;
    };
    QLineEdit* right = edit(&window, {100, 10, 80, 20});
    // Its top is 2 px below right's, yet it comes first: tops that close count as one row, which
    // is then read left to right.
    QLineEdit* left = edit(&window, {10, 12, 80, 20});  // same row, a little lower
    QLineEdit* below = edit(&window, {50, 40, 80, 20});
    auto* box = new QWidget(&window);
    box->setGeometry(10, 70, 200, 50);
    QLineEdit* inBox = edit(box, {5, 5, 80, 20});
    // Box is 50 high, so this edit at y = 60 lies wholly outside it.
    QLineEdit* clipped = edit(box, {5, 60, 80, 20});    // beyond the box's bottom edge
    QLineEdit* covered = edit(&window, {10, 140, 80, 20});
    auto* cover = new QWidget(&window);
    cover->setGeometry(0, 130, 300, 40);
    // The cover paints its background over covered, hiding it from view.
    cover->setAutoFillBackground(true);
    QLineEdit* disabled = edit(&window, {10, 175, 80, 20});
    disabled->setEnabled(false);
    window.show();
    // Seen or hidden is judged on a shown window, so the test waits until it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Only the four edits in view appear, in reading order; the clipped, covered and disabled
    // edits are absent.
    EXPECT_EQ(platform::qt::tabStops(window), (std::vector<QWidget*>{left, right, below, inBox}));
    const struct {
        QWidget* control;
        bool seen;
    } cases[] = {{left, true}, {inBox, true}, {clipped, false}, {covered, false}, {cover, true}};
    for (const auto& c : cases) EXPECT_EQ(platform::qt::onView(*c.control), c.seen) << c.control->geometry().y();
}

// The methods' panels share one rectangle; only the one on top may show.
TEST_F(QtWidgets, OverlappingGroupBoxesShowOnlyTheTopOne) {
    // Both boxes get the same rectangle; the one made later is on top.
    WinSettings red = at(9, 30, 355, 103), green = red;
    red.color = platform::rgb(255, 0, 0);
    green.color = platform::rgb(0, 255, 0);
    auto& lower = make<THIGroupBox>(form, red, "Lower");
    make<THIGroupBox>(form, green, "Upper");
    // The style shades a group box's inside a little.
    const auto colourAtCentre = [&] {
        const QColor c = client()->grab().toImage().pixelColor(180, 90);
        // The loose limits let the style's shading still count as red or green.
        return c.red() > 200 && c.green() < 50 ? "red" : c.green() > 200 && c.red() < 50 ? "green" : "other";
    };
    EXPECT_STREQ(colourAtCentre(), "green");
    TData none;
    // show raises the lower box above the other, so its red now fills the centre.
    lower.show(none);
    EXPECT_STREQ(colourAtCentre(), "red");
}

TEST_F(QtWidgets, MethodTabsFitTheirRow) {
    WinSettings s = at(5, 0, 360, 240);
    s.color = platform::kColorBtnFace;
    // The caption splits at each "\r\n" into three tabs.
    auto& tabs = make<THITabControl>(form, s, "Расчет по ГОСТ 8.563.2-97\r\nРасчет по GERG-91\r\nРасчет по NX-19");
    QTabBar* bar = widgetAs<QTabWidget>(tabs)->tabBar();
    QApplication::processEvents();
    const QRect last = bar->tabRect(2);
    // Mapped into the tab widget's coordinates, the last tab's right edge must stay within its 360
    // px width.
    EXPECT_LE(bar->mapTo(widgetAs<QTabWidget>(tabs), last.topRight()).x(), 360);
    for (int i = 0; i < 3; ++i) {
        const QRect r = bar->tabRect(i);
        // Each tab is at least as wide as its text.
        EXPECT_GE(r.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)));
    }
}


TEST_F(QtWidgets, ScrollBarReportsActionsAndTheirEnd) {
    using platform::ScrollCode;
    ScrollLog log;
    auto view = qtFactory().scrollBar(log, *form->view(), at(0, 0, 20, 200), {0, 100, 10, 0, true});
    auto* bar = qobject_cast<QScrollBar*>(widgetOf(view.get()));
    ASSERT_NE(bar, nullptr);
    view->setVisible(true);

    // Clicks the middle of one part of the bar, then returns only the codes that click produced.
    const auto click = [&](QStyle::SubControl part) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(*bar, part));
        return log.take();
    };
    // Every action, whether mouse or key, ends with EndScroll; Up gives LineUp and End gives
    // Bottom.
    EXPECT_EQ(click(QStyle::SC_ScrollBarAddLine), (std::vector{ScrollCode::LineDown, ScrollCode::EndScroll}));
    EXPECT_EQ(click(QStyle::SC_ScrollBarAddPage), (std::vector{ScrollCode::PageDown, ScrollCode::EndScroll}));
    EXPECT_EQ(click(QStyle::SC_ScrollBarSubPage), (std::vector{ScrollCode::PageUp, ScrollCode::EndScroll}));
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(log.take(), (std::vector{ScrollCode::LineUp, ScrollCode::EndScroll}));
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(log.take(), (std::vector{ScrollCode::Bottom, ScrollCode::EndScroll}));

    const QPoint thumb = scrollBarPart(*bar, QStyle::SC_ScrollBarSlider);
    // Drags the thumb 30 px up. How many ThumbTrack codes come in between may vary, so only the
    // first, the second last and the last codes are checked.
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar, thumb - QPoint(0, 30));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb - QPoint(0, 30));
    const auto drag = log.take();
    ASSERT_GE(drag.size(), 3u);
    EXPECT_EQ(drag.front(), ScrollCode::ThumbTrack);
    EXPECT_EQ(drag[drag.size() - 2], ScrollCode::ThumbPosition);
    EXPECT_EQ(drag.back(), ScrollCode::EndScroll);

    // A wheel turn sent straight to the bar reports nothing to the log.
    QWheelEvent wheel(QPointF(10, 100), bar->mapToGlobal(QPointF(10, 100)), {}, QPoint(0, -120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    EXPECT_TRUE(log.take().empty());
}

// A 32x16 BMP with a 16 px picture for each of two menu items: the left one red with magenta at
// (0,0), the right one blue.
QByteArray bmpStrip() {
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 0));
    strip.setPixelColor(0, 0, QColor(255, 0, 255));
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x) strip.setPixelColor(x, y, QColor(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    strip.save(&buffer, "BMP");
    return bytes;
}

TEST_F(QtWidgets, MenuItemsShowTheirPictureAndText) {
    const QByteArray strip = bmpStrip();
    // The resource service is replaced only while the menu is made, then restored; the lambda
    // refers to strip, which outlives that span.
    const auto previous = platform::setResourceService([&](std::string_view name) {
        return name == "BITMAP0" ? std::string(strip.constData(), static_cast<std::size_t>(strip.size())) : std::string();
    });
    platform::MenuSpec spec;
    spec.items = {"О программе", "Лицензионное соглашение"};
    spec.font = {4, true, 0, "MS Sans Serif"};
    spec.colors = {0xC0DCC0, 0x800000, platform::kColorInactiveCaptionText, 0xF0CAA6, 0xF0CAA6, 0xF0CAA6, 0xF0CAA6,
                   0x008000, 0};
    make<ThiMenuEx>(*form, spec);
    platform::setResourceService(previous);

    auto* bar = window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    // The magenta corner comes out transparent and the red stays; the second action's icon is cut
    // from the blue right half.
    const QImage first = bar->actions()[0]->icon().pixmap(16).toImage();
    EXPECT_EQ(first.pixelColor(0, 0).alpha(), 0);  // magenta is transparent
    EXPECT_EQ(first.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(bar->actions()[1]->icon().pixmap(16).toImage().pixelColor(5, 5), QColor(0, 0, 255));
    QApplication::processEvents();
    EXPECT_EQ(bar->height(), platform::kClassicMenuBarHeight);
    const QRect item = bar->actionGeometry(bar->actions()[1]);
    const int textWidth = bar->fontMetrics().horizontalAdvance(bar->actions()[1]->text());
    // The item is wider than the 16 px picture and its text together.
    EXPECT_GT(item.width(), 16 + textWidth);
    // Right of the picture the text stands out dark, not in one of the light fill colours.
    const QImage look = bar->grab().toImage();
    // Sums of r+g+b are compared, starting from white's 3*255; the scan starts 24 px into the
    // item, past the picture.
    int darkest = 3 * 255;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left() + 24; x <= item.right(); ++x) {
            const QColor c = look.pixelColor(x, y);
            darkest = std::min(darkest, c.red() + c.green() + c.blue());
        }
    EXPECT_LT(darkest, 150);
}

TEST_F(QtWidgets, MenuWithoutItsStripShowsTextOnly) {
    platform::MenuSpec spec;
    spec.items = {"О программе"};
    // Every name gives empty bytes here, so there is no strip, and the menu still gets made with
    // text only.
    const auto previous = platform::setResourceService([](std::string_view) { return std::string(); });
    make<ThiMenuEx>(*form, spec);
    platform::setResourceService(previous);
    auto* bar = window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->actions()[0]->icon().isNull());
}

TEST_F(QtWidgets, FaultInAChainEndsOnlyThatAction) {
    auto& button = make<THIButton>(form, at(10, 135, 345, 25), "Расчитать");
    // Both sinks throw on their first call, yet the second click reaches both again: the fault
    // ended only the first click.
    Counter clicks{0, true}, downs{0, true};
    button.clickEvent = clicks.link();
    button.mouseDownEvent = downs.link();
    QPushButton* w = widgetAs<QPushButton>(button);
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseClick(w, Qt::LeftButton);
    EXPECT_EQ(clicks.calls, 2);
    EXPECT_EQ(downs.calls, 2);
    // The fault in mouse down did not leave the button drawn as pressed.
    EXPECT_FALSE(w->isDown());

    auto& box = make<THIEdit>(form, at(5, 35, 115, 20), EditSettings{"1", ValueKind::Number, false, false});
    Counter changes{0, true};
    box.changeEvent = changes.link();
    auto* edit = widgetAs<QLineEdit>(box);
    edit->setCursorPosition(1);
    // The caret sits after "1", so the typed keys give "123"; the change that threw still kept its
    // key.
    QTest::keyClicks(edit, "23");
    EXPECT_EQ(changes.calls, 2);
    EXPECT_EQ(edit->text(), QStringLiteral("123"));
}

TEST_F(QtWidgets, CaretCountsCharacters) {
    auto& box = make<THIEdit>(form, at(5, 35, 115, 20), EditSettings{"Привет", ValueKind::Text, true, false});
    auto* edit = widgetAs<QLineEdit>(box);
    // "Привет" is 12 bytes in UTF-8, yet the caret reads 3: it counts characters.
    edit->setCursorPosition(3);
    EXPECT_EQ(box.caret(), 3);
    TData text = TData::string("Привет, мир");
    // A new, longer text leaves the caret at 3; compare QtPitfalls, where setText moves it to the
    // end.
    box.setText(text);
    EXPECT_EQ(edit->text(), QStringLiteral("Привет, мир"));
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_TRUE(edit->isReadOnly());
}

TEST_F(QtWidgets, MessageLoopRunsUntilTheMainFormCloses) {
    THIMainForm& help = helpForm(436, 265);
    // After 10 s the loop is left with code 1, so exec's result fails the check.
    QTimer guard;  // a loop that does not end fails the test instead of hanging it
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    // Runs once exec has started: the help form is shown and closed, which only hides it, and then
    // the main window's close ends the loop with 0.
    QTimer::singleShot(0, [&] {
        TData on;
        help.setVisible(on);
        widgetOf(help.view())->close();  // hidden, the loop goes on
        window()->close();
    });
    EXPECT_EQ(qtApplication().exec(), 0);
    EXPECT_TRUE(form->closed());
    // Closing the help window only hid it, so it does not count as closed.
    EXPECT_FALSE(help.closed());
    EXPECT_EQ(qtApplication().exec(), 0);  // at once: no main form is open
}

// Activation is delivered through the event queue.
bool becomesActive(QWidget* window) {
    // Polls every 10 ms, up to 200 times, about 2 s in all.
    for (int i = 0; i < 200 && QApplication::activeWindow() != window; ++i) QTest::qWait(10);
    return QApplication::activeWindow() == window;
}

TEST_F(QtWidgets, HidingAChildFormGivesTheActivationBack) {
    THIMainForm& help = helpForm(436, 265);
    // The main window must be active first, so the later checks see the activation move.
    ASSERT_TRUE(becomesActive(window()));
    TData on, off = TData::integer(0);
    help.setVisible(on);
    ASSERT_TRUE(becomesActive(widgetOf(help.view())));
    // While it is active, activeForm returns the help form's view; once it is hidden, activation
    // returns to the main form.
    EXPECT_EQ(qtFactory().activeForm(), help.formView());
    help.setVisible(off);
    EXPECT_TRUE(becomesActive(window()));
    EXPECT_EQ(qtFactory().activeForm(), form->formView());
}

TEST_F(QtWidgets, ControlsOutlivingTheirWindowAreHarmless) {
    auto& button = make<THIButton>(form, at(15, 200, 335, 25), "Banner");
    auto& box = make<THIEdit>(form, at(5, 35, 115, 20), EditSettings{"1", ValueKind::Number, false, false});
    // The top-level widget is deleted while the elements still hold their views; the calls after
    // it must not crash, and the edit still reports its new text.
    delete window();
    TData v = TData::string("2");
    button.setCaption(v);
    button.show(v);
    box.setText(v);
    EXPECT_EQ(box.text(), "2");
}

TEST_F(QtWidgets, FormIconComesFromTheResources) {
    // The attribute shows an icon was set on purpose; with empty resources, the help form gets
    // none.
    EXPECT_TRUE(window()->testAttribute(Qt::WA_SetWindowIcon));  // the program's ICON0
    EXPECT_FALSE(window()->windowIcon().isNull());
    const auto previous = platform::setResourceService([](std::string_view) { return std::string(); });
    THIMainForm& help = helpForm(436, 265);
    platform::setResourceService(previous);
    EXPECT_FALSE(widgetOf(help.view())->testAttribute(Qt::WA_SetWindowIcon));
}

// What the box showed, copied before it is closed.
struct SeenBox {
    QString caption, text;
    QWidget* parent = nullptr;
    bool modal = false;
};

// Shows a box through the installed service and closes it from inside its loop.
SeenBox showAndClose(platform::BoxOwner owner) {
    SeenBox seen;
    // showMessageBox blocks in the box's own loop, so this timer polls every 10 ms from inside it.
    // Until a QMessageBox is the active modal widget it waits; then it records the box, stops, and
    // accepts it so the call returns.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen = {box->windowTitle(), box->text(), box->parentWidget(), box->isModal()};
        closer.stop();
        box->accept();
    });
    closer.start(10);
    platform::showMessageBox("String-Debug", "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции 3", owner);
    return seen;
}

TEST_F(QtWidgets, MessageBoxIsModalWithItsCaptionTextAndOwner) {
    const SeenBox owned = showAndClose(platform::BoxOwner::MainWindow);
    EXPECT_EQ(owned.caption, QStringLiteral("String-Debug"));
    // The "\r\n" in the message becomes a plain "\n" in the box's text.
    EXPECT_EQ(owned.text, QStringLiteral("Ошибка вычисления в элементе MathParser\nОбнаружена в позиции 3"));
    EXPECT_EQ(owned.parent, window());
    EXPECT_TRUE(owned.modal);
    // With BoxOwner::None, the box has no parent widget.
    EXPECT_EQ(showAndClose(platform::BoxOwner::None).parent, nullptr);
}

TEST(QtResources, FoundByNameWithoutRegardToCase) {
    // "sample" and "SAMPLE.TXT" find the same resource; unknown and empty names give empty bytes.
    EXPECT_EQ(platform::resourceBytes("sample"), "sample resource\r\n");
    EXPECT_EQ(platform::resourceBytes("SAMPLE.TXT"), "sample resource\r\n");
    EXPECT_EQ(platform::resourceBytes("Str9"), "");
    EXPECT_EQ(platform::resourceBytes(""), "");
}

// The program's own resources, compiled in as the program has them.
TEST(QtResources, ProgramResourcesAreThere) {
    // rfind at position 0 is a starts-with test: it returns 0 only if Str1 begins with that text.
    EXPECT_EQ(loadResourceText("Str1").rfind("     Программа расчета", 0), 0u);
    EXPECT_FALSE(loadResourceText("Str2").empty());
    const std::string icon = platform::resourceBytes("ICON0");
    QPixmap picture;
    // ICON0 must decode as an image.
    EXPECT_TRUE(picture.loadFromData(reinterpret_cast<const uchar*>(icon.data()), static_cast<uint>(icon.size())));
    const std::string strip = platform::resourceBytes("BITMAP0");
    const QImage images = QImage::fromData(QByteArray(strip.data(), static_cast<qsizetype>(strip.size())));
    // Two menu items at 16 px each need a strip at least 32 wide and 16 high.
    EXPECT_GE(images.width(), 2 * 16);  // a picture for each menu item
    EXPECT_GE(images.height(), 16);
}

// hasDisplay is checked once the test program's Application exists.
TEST(QtApplication, HasADisplayOnceRunning) { EXPECT_TRUE(platform::qt::Application::hasDisplay()); }

}  // namespace
}  // namespace gascalc::testing
