#include "platform/qt/widget_view.h"

namespace gascalc::platform::qt {

QWidget* widgetOf(const WinView* view) {
    const auto* v = dynamic_cast<const WidgetView*>(view);
    return v ? v->widget() : nullptr;
}

QWidget* containerOf(const WinView* view) {
    const auto* v = dynamic_cast<const WidgetView*>(view);
    return v ? v->container() : nullptr;
}

}  // namespace gascalc::platform::qt
