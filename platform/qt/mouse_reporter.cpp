/*
 * Forwards mouse buttons going down and up over a widget, and over the widgets inside it when the
 * reporter is made, to the element's mouseDown and mouseUp. An event filter on each of those
 * widgets sees every press and release. A record kept for the whole program holds the type,
 * timestamp and button of the last event reported, and drops the copies Qt sends on to parent
 * widgets. The filter never consumes an event.
 */
#include "platform/qt/mouse_reporter.h"

#include <QMouseEvent>

#include <optional>

#include "platform/deliver.h"

namespace gascalc::platform::qt {

namespace {

// Buttons other than left, right and middle give no value, and the filter then reports nothing.
std::optional<MouseButton> toMouseButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

// A press a widget ignores travels on to its parents as a fresh event with
// the same timestamp; only the innermost reporter answers it.
struct Reported {
    QEvent::Type type = QEvent::None;
    quint64 timestamp = 0;
    Qt::MouseButton button = Qt::NoButton;
    bool operator==(const Reported&) const = default;
};
Reported lastReported;

}  // namespace

MouseReporter::MouseReporter(QWidget& widget, WinEvents& events) : QObject(&widget), events_(events) {
    widget.installEventFilter(this);
    for (QWidget* inner : widget.findChildren<QWidget*>()) inner->installEventFilter(this);
}

bool MouseReporter::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const auto button = toMouseButton(mouse->button());
    const Reported key{type, mouse->timestamp(), mouse->button()};
    if (!button || key == lastReported) return false;
    lastReported = key;
    deliver([&] {
        if (type == QEvent::MouseButtonPress) events_.mouseDown(*button);
        else events_.mouseUp(*button);
    });
    // Returning false lets the watched widget handle the event as usual.
    return false;
}

}  // namespace gascalc::platform::qt
