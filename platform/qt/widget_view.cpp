/*
 * Looks through a WinView to the Qt widget behind it with a dynamic cast to WidgetView, giving
 * null for other views. It also tells a widget's form when its controls were restacked.
 */
#include "platform/qt/widget_view.h"

#include "platform/qt/form_window.h"

namespace gascalc::platform::qt {

QWidget* widgetOf(const WinView* view) {
    const auto* v = dynamic_cast<const WidgetView*>(view);
    return v ? v->widget() : nullptr;
}

QWidget* containerOf(const WinView* view) {
    const auto* v = dynamic_cast<const WidgetView*>(view);
    return v ? v->container() : nullptr;
}

void restacked(QWidget& widget) {
    if (auto* form = dynamic_cast<FormWindow*>(widget.window())) form->restacked();
}

}  // namespace gascalc::platform::qt
