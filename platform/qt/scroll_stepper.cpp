#include "platform/qt/scroll_stepper.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/qt/appearance.h"
#include "platform/qt/boundary.h"
#include "platform/qt/mouse_reporter.h"
#include "platform/qt/widget_view.h"

namespace gascalc::platform::qt {

namespace {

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
            scrolling_ = true;
            report(toScrollCode(action));
        });
        connect(this, &QAbstractSlider::sliderReleased, this, [this] { report(ScrollCode::ThumbPosition); });
    }

    void setScroll(int min, int max, int page, int position) {
        setRange(min, max);
        setPageStep(page);
        setValue(position);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) scrolling_ = true;
        QScrollBar::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QScrollBar::mouseReleaseEvent(event);
        if (event->buttons() == Qt::NoButton) endScroll();
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        QScrollBar::keyReleaseEvent(event);
        if (!event->isAutoRepeat()) endScroll();
    }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    void report(ScrollCode code) {
        deliver([&] { events_.scrollAction(code, sliderPosition()); });
    }
    void endScroll() {
        if (!scrolling_) return;
        scrolling_ = false;
        report(ScrollCode::EndScroll);
    }

    ScrollEvents& events_;
    bool scrolling_ = false;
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
                                           const ScrollSpec& spec) {
    auto* bar = new StepperBar(events, spec.vertical ? Qt::Vertical : Qt::Horizontal, parent);
    bar->setScroll(spec.min, spec.max, spec.page, spec.position);
    // A scroll bar control is a tab stop like any other (Qt's takes no focus).
    bar->setFocusPolicy(Qt::StrongFocus);
    applySettings(*bar, s, false);
    new MouseReporter(*bar, events);
    return std::make_unique<StepperView>(bar);
}

}  // namespace gascalc::platform::qt
