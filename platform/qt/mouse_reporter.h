// Reports mouse buttons going down and up over a control to its element, as
// the element's mouseDown/mouseUp with left, right or middle.
#pragma once

#include <QObject>
#include <QWidget>

#include "platform/view.h"

namespace gascalc::platform::qt {

class MouseReporter : public QObject {
public:
    // Watches the widget and every widget inside it; lives as long as the widget.
    MouseReporter(QWidget& widget, WinEvents& events);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WinEvents& events_;
};

}  // namespace gascalc::platform::qt
