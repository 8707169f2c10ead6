/*
 * Builds the stepper scroll bar: a QScrollBar subclass that sends each slider action to the
 * element as a ScrollCode, and a proxy style that lays out and paints vertical bars like Win32
 * ones. Actions are reported as they happen. The flag scrolling_ is set by a left or middle press
 * or by any action, and makes the matching release send EndScroll once. makeScrollView joins the
 * bar, the style the factory shares among all bars, a MouseReporter and the settings, and wraps
 * the bar in a view that forwards setScroll.
 */
#include "platform/qt/scroll_stepper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>

#include "platform/deliver.h"
#include "platform/qt/appearance.h"
#include "platform/qt/mouse_reporter.h"
#include "platform/qt/widget_view.h"

namespace gascalc::platform::qt {

namespace {

// Any other action, such as SliderNoAction, becomes Other.
ScrollCode toScrollCode(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollCode::LineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollCode::LineDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollCode::PageUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollCode::PageDown;
    case QAbstractSlider::SliderToMinimum: return ScrollCode::Top;
    case QAbstractSlider::SliderToMaximum: return ScrollCode::Bottom;
    case QAbstractSlider::SliderMove: return ScrollCode::ThumbTrack;
    default: return ScrollCode::Other;
    }
}

class StepperBar final : public QScrollBar {
public:
    StepperBar(ScrollEvents& events, Qt::Orientation orientation, QWidget* parent)
        : QScrollBar(orientation, parent), events_(events) {
        setContextMenuPolicy(Qt::NoContextMenu);
        // The bar has already moved its slider; the element sets the position that counts.
        connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
            // Setting the flag here covers actions from keys, whose release then ends the scroll.
            scrolling_ = true;
            report(toScrollCode(action));
        });
        // A thumb drag ends with ThumbPosition, emitted inside the base release handler, and then
        // EndScroll.
        connect(this, &QAbstractSlider::sliderReleased, this, [this] { report(ScrollCode::ThumbPosition); });
    }

    // The range is set first so setValue clamps to it: with range 0..10, position 15 shows as 10.
    void setScroll(int min, int max, int page, int position) {
        setRange(min, max);
        setPageStep(page);
        setValue(position);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // A right press starts no scroll, so its release sends no EndScroll.
        if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) scrolling_ = true;
        QScrollBar::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QScrollBar::mouseReleaseEvent(event);
        // Waits until no button is held, so letting go of one of two held buttons ends nothing.
        if (event->buttons() == Qt::NoButton) endScroll();
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        QScrollBar::keyReleaseEvent(event);
        // Auto-repeat releases while a key is held are skipped; only the real release ends the
        // scroll.
        if (!event->isAutoRepeat()) endScroll();
    }
    // An ignored wheel event goes on to the parent widget, and the bar does not move.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    void report(ScrollCode code) {
        deliver([&] { events_.scrollAction(code, sliderPosition()); });
    }
    void endScroll() {
        // A second release finds the flag cleared, so EndScroll is sent once per scroll.
        if (!scrolling_) return;
        scrolling_ = false;
        report(ScrollCode::EndScroll);
    }

    ScrollEvents& events_;
    bool scrolling_ = false;
};

// Win32's arrow height of a vertical scroll bar, and the shortest thumb it draws.
constexpr int kArrowHeight = 17;
constexpr int kThumbMinimum = 8;

// The classic raised face of a button: outer edge light grey above and left,
// dark below and right; inner edge white and grey. Pressed, it is flat with a
// grey frame.
void drawFace(QPainter& painter, const QRect& r, bool pressed) {
    // The fill comes first, so a rectangle too small for edges still shows the button colour.
    const QPalette system = QApplication::palette();
    painter.fillRect(r, system.color(QPalette::Button));
    if (r.width() < 2 || r.height() < 2) return;
    painter.setBrush(Qt::NoBrush);
    if (pressed) {
        painter.setPen(system.color(QPalette::Dark));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    const auto edge = [&](const QRect& e, QPalette::ColorRole topLeft, QPalette::ColorRole bottomRight) {
        painter.setPen(system.color(topLeft));
        painter.drawLine(e.topLeft(), e.topRight());
        painter.drawLine(e.topLeft(), e.bottomLeft());
        painter.setPen(system.color(bottomRight));
        painter.drawLine(e.bottomLeft(), e.bottomRight());
        painter.drawLine(e.topRight(), e.bottomRight());
    };
    edge(r, QPalette::Midlight, QPalette::Shadow);
    // The inner edge needs at least 4 pixels each way, which leaves it a rectangle of at least 2.
    if (r.width() > 3 && r.height() > 3) edge(r.adjusted(1, 1, -1, -1), QPalette::Light, QPalette::Dark);
}

// A filled triangle in the middle of the button, one pixel lower and to the right while pressed.
void drawArrow(QPainter& painter, const QRect& r, bool up, bool pressed, bool enabled) {
    // A quarter of the shorter side, rounded, at least 2: an unpressed 17x17 button gives (17+2)/4
    // = 4 rows, the widest 7 pixels, placed 5 pixels in from the left and 6 down.
    const int height = std::max(2, (std::min(r.width(), r.height()) + 2) / 4);
    const int left = r.left() + (r.width() - (2 * height - 1)) / 2 + (pressed ? 1 : 0);
    const int top = r.top() + (r.height() - height) / 2 + (pressed ? 1 : 0);
    const QColor colour = QApplication::palette().color(enabled ? QPalette::ButtonText : QPalette::Dark);
    // Row i from the point is 2i+1 pixels wide.
    for (int i = 0; i < height; ++i)
        painter.fillRect(left + height - 1 - i, up ? top + i : top + height - 1 - i, 2 * i + 1, 1, colour);
}

class ScrollBarStyle final : public QProxyStyle {
public:
    // Proxies the application's style by name, so horizontal bars and other controls keep its
    // look.
    ScrollBarStyle() : QProxyStyle(QApplication::style()->name()) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || bar == nullptr || bar->orientation != Qt::Vertical)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect r = bar->rect;
        // A 30-pixel bar gives two 15-pixel arrows and a track of height 0.
        const int arrow = std::min(kArrowHeight, r.height() / 2);
        const QRect track(r.left(), r.top() + arrow, r.width(), r.height() - 2 * arrow);
        const int range = bar->maximum - bar->minimum;
        const int span = range + bar->pageStep;
        // The thumb takes the page's share of range plus page, at least 8: a 100-pixel track with
        // range 0..90 and page 10 gives 100*10/100 = 10.
        const int length = std::max(kThumbMinimum, span > 0 ? track.height() * bar->pageStep / span : 0);
        // Without a thumb, SubPage is empty and AddPage covers the whole track.
        const bool thumb = track.height() >= kThumbMinimum && length <= track.height() && range > 0;
        // The top moves over the track height minus the thumb length; in the example above,
        // position 45 puts it 45*90/90 = 45 pixels below the track top.
        const int top = thumb ? track.top() + sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                                      track.height() - length, bar->upsideDown)
                              : track.top();
        const int bottom = thumb ? top + length : track.top();
        switch (part) {
        case SC_ScrollBarSubLine: return {r.left(), r.top(), r.width(), arrow};
        case SC_ScrollBarAddLine: return {r.left(), r.top() + r.height() - arrow, r.width(), arrow};
        case SC_ScrollBarGroove: return track;
        case SC_ScrollBarSlider: return thumb ? QRect(r.left(), top, r.width(), length) : QRect();
        case SC_ScrollBarSubPage: return {r.left(), track.top(), r.width(), top - track.top()};
        case SC_ScrollBarAddPage: return {r.left(), bottom, r.width(), track.top() + track.height() - bottom};
        default: return {};
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || bar == nullptr || bar->orientation != Qt::Vertical) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const auto rect = [&](SubControl part) { return subControlRect(control, option, part, widget); };
        const auto pressed = [&](SubControl part) {
            // A part looks pressed only while the bar is sunken and that part is the active one.
            return (bar->activeSubControls & part) && (bar->state & State_Sunken);
        };
        const bool enabled = bar->state & State_Enabled;
        painter->save();
        painter->fillRect(rect(SC_ScrollBarGroove), bar->palette.color(QPalette::Base));
        if (const QRect thumb = rect(SC_ScrollBarSlider); thumb.isValid()) drawFace(*painter, thumb, false);
        for (const auto part : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
            drawFace(*painter, rect(part), pressed(part));
            drawArrow(*painter, rect(part), part == SC_ScrollBarSubLine, pressed(part), enabled);
        }
        painter->restore();
    }
};

class StepperView final : public ViewOf<ScrollView, StepperBar> {
public:
    using ViewOf::ViewOf;
    void setScroll(int min, int max, int page, int position) override {
        if (w()) w()->setScroll(min, max, page, position);
    }
};

}  // namespace

std::unique_ptr<ScrollView> makeScrollView(ScrollEvents& events, QWidget* parent, const WinSettings& s,
                                           const ScrollSpec& spec, QStyle& barStyle) {
    auto* bar = new StepperBar(events, spec.vertical ? Qt::Vertical : Qt::Horizontal, parent);
    // setStyle does not take ownership: the style belongs to the factory and must outlive the bar.
    bar->setStyle(&barStyle);
    bar->setScroll(spec.min, spec.max, spec.page, spec.position);
    // A scroll bar control is a tab stop like any other (Qt's takes no focus).
    bar->setFocusPolicy(Qt::StrongFocus);
    applySettings(*bar, s, false);
    // The reporter's parent is the bar, so the reporter goes with it.
    new MouseReporter(*bar, events);
    return std::make_unique<StepperView>(bar);
}

std::unique_ptr<QStyle> makeScrollBarStyle() { return std::make_unique<ScrollBarStyle>(); }

}  // namespace gascalc::platform::qt
