// The Qt side of every view: the widget that shows an element. A view owns its
// widget; the widget may also go with its window (a form deletes its
// controls, the Application deletes what is left when it ends), so every view
// holds it weakly and does nothing once it is gone.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/view.h"

namespace gascalc::platform::qt {

class WidgetView {
public:
    virtual ~WidgetView() = default;
    virtual QWidget* widget() const = 0;
    // Where child controls are placed: a form's client area, otherwise the widget.
    virtual QWidget* container() const { return widget(); }
};

// The widget of a view made by the Qt view factory; null for any other view.
QWidget* widgetOf(const WinView* view);
QWidget* containerOf(const WinView* view);
// Tells the widget's form that controls changed places (see FormWindow::restacked).
void restacked(QWidget& widget);

// A view of interface I shown by a widget of type W.
template <class I, class W = QWidget>
class ViewOf : public I, public WidgetView {
public:
    explicit ViewOf(W* w) : widget_(w) {}
    ~ViewOf() override { delete widget_.data(); }
    ViewOf(const ViewOf&) = delete;
    ViewOf& operator=(const ViewOf&) = delete;

    QWidget* widget() const override { return widget_.data(); }
    void setVisible(bool visible) override {
        if (!widget_) return;
        widget_->setVisible(visible);
        restacked(*widget_);
    }
    void raise() override {
        if (!widget_) return;
        widget_->raise();
        restacked(*widget_);
    }

protected:
    W* w() const { return widget_.data(); }

private:
    QPointer<W> widget_;
};

}  // namespace gascalc::platform::qt
