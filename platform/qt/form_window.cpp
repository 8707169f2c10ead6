/*
 * Builds the top-level window of a form and its view. FormWindow holds a zero-margin vertical
 * layout with the client widget, and optionally a menu bar above it, and sizes the client to the
 * classic client area computed from the settings. Main forms, those without an owner, register
 * with the factory, and closing asks the element first. Keyboard focus is kept on controls the
 * user can see: it is checked after activation, after show and after restacking, and Tab order is
 * replaced with tabStops.
 */
#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPixmap>

#include <algorithm>

#include "platform/deliver.h"
#include "platform/qt/appearance.h"
#include "platform/qt/focus_order.h"
#include "platform/qt/mouse_reporter.h"
#include "platform/qt/view_factory.h"
#include "platform/qt/widget_view.h"
#include "platform/services.h"

namespace gascalc::platform::qt {

namespace {

// Every form asks for a title bar, system menu and close button; CustomizeWindowHint makes only
// the requested buttons appear, and fixed dialogs also get the fixed-size hint.
Qt::WindowFlags frameFlags(const FormSpec& spec) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (spec.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    if (spec.maximizeBox) flags |= Qt::WindowMaximizeButtonHint;
    if (spec.border == BorderStyle::FixedDialog) flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

class FormViewImpl final : public ViewOf<FormView, FormWindow> {
public:
    explicit FormViewImpl(FormWindow* window) : ViewOf(window) { window->view = this; }

    QWidget* container() const override { return w() ? w()->client() : nullptr; }
    // A hidden window has nothing to come forward over.
    void raise() override {
        if (w() && w()->isVisible()) w()->raise();
    }
    void setCaption(const std::string& caption) override {
        if (w()) w()->setWindowTitle(QString::fromStdString(caption));
    }
    void showActive() override {
        if (!w()) return;
        w()->show();
        w()->raise();
        w()->activateWindow();
    }
    // Queued, so activation happens once control returns to the event loop rather than inside the
    // current event.
    void postActivate() override {
        if (FormWindow* window = w())
            QMetaObject::invokeMethod(window, [window] { window->activateWindow(); }, Qt::QueuedConnection);
    }
};

}  // namespace

FormWindow::FormWindow(QtViewFactory& factory, FormEvents& events, const WinSettings& s, const FormSpec& spec,
                       QWidget* owner)
    : QWidget(owner, frameFlags(spec)),
      factory_(factory),
      events_(events),
      fixed_(spec.border == BorderStyle::FixedDialog),
      main_(owner == nullptr),
      layout_(new QVBoxLayout(this)),
      client_(new QWidget(this)) {
    applySettings(*this, s, false);
    setWindowTitle(QString::fromStdString(spec.caption));
    QPixmap icon;
    // A null iconResource becomes an empty name; an empty or unloadable resource leaves the
    // default window icon.
    const std::string iconBytes = resourceBytes(spec.iconResource ? spec.iconResource : "");
    if (!iconBytes.empty() && icon.loadFromData(reinterpret_cast<const uchar*>(iconBytes.data()),
                                                static_cast<uint>(iconBytes.size())))
        setWindowIcon(icon);

    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(client_);
    // For a fixed dialog the layout fixes the window to its contents, so the client's fixed size
    // decides the window's size.
    if (fixed_) layout_->setSizeConstraint(QLayout::SetFixedSize);
    const Rect client = classicClientArea(s.rect, spec.border);
    setClientSize({client.width, client.height});
    // The window is placed at the settings' left and top, while its size comes from the classic
    // client area.
    move(s.rect.left, s.rect.top);
    new MouseReporter(*client_, events_);
    if (main_) factory_.mainFormOpened(this);
}

FormWindow::~FormWindow() {
    // Unregisters a main form even when it is deleted without a close event.
    if (main_) factory_.mainFormClosed(this);
}

void FormWindow::setClientSize(QSize size) {
    // A negative width or height is clamped to zero.
    clientSize_ = size.expandedTo({0, 0});
    if (fixed_) {
        client_->setFixedSize(clientSize_);
    } else {
        // A resizable window adds the menu bar's height so the client keeps clientSize_: a 300×200
        // client with a 20 px bar resizes the window to 300×220.
        const int bar = layout_->menuBar() ? layout_->menuBar()->height() : 0;
        resize(clientSize_.width(), clientSize_.height() + bar);
    }
}

void FormWindow::setMenuBar(QMenuBar* bar) {
    bar->setFixedHeight(kClassicMenuBarHeight);
    layout_->setMenuBar(bar);
    // The menu bar takes its height from the client area, as the outer size stays.
    setClientSize({clientSize_.width(), clientSize_.height() - kClassicMenuBarHeight});
}

void FormWindow::restacked() {
    // Many raises within one event queue only one check.
    if (focusCheckQueued_) return;
    focusCheckQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { keepFocusOnView(); }, Qt::QueuedConnection);
}

void FormWindow::keepFocusOnView() {
    focusCheckQueued_ = false;
    QWidget* focus = focusWidget();
    // Nothing to do when no widget has focus, when focus lies outside the client area, or when the
    // focused control is still seen.
    if (focus == nullptr || !client_->isAncestorOf(focus) || onView(*focus)) return;
    const std::vector<QWidget*> stops = tabStops(*client_);
    // With no visible stop, focus is dropped rather than left on a control out of sight.
    if (stops.empty()) focus->clearFocus();
    else stops.front()->setFocus(Qt::OtherFocusReason);
}

bool FormWindow::event(QEvent* event) {
    // The base handles the event first, so the queued check runs after Qt's own focus handling.
    const bool done = QWidget::event(event);
    // The window system gives a window focus in creation order; it may land on a control out of sight.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) restacked();
    return done;
}

bool FormWindow::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> stops = tabStops(*client_);
    if (stops.empty()) return false;
    const auto at = std::find(stops.begin(), stops.end(), focusWidget());
    QWidget* target = nullptr;
    // When focus is on no stop (outside the client, or on a control out of sight), Tab goes to the
    // first stop and Shift+Tab to the last; at either end the walk wraps round.
    if (at == stops.end()) target = next ? stops.front() : stops.back();
    else if (next) target = std::next(at) == stops.end() ? stops.front() : *std::next(at);
    else target = at == stops.begin() ? stops.back() : *std::prev(at);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Returning true tells Qt the move is handled and it must not search on its own.
    return true;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    bool closes = false;
    deliver([&] { closes = events_.closeRequested(); });
    if (!closes) {
        event->ignore();  // a child form hides itself and lives on
        return;
    }
    event->accept();
    if (main_) {
        factory_.mainFormClosed(this);
        // The message loop ends only when no main form is left open.
        if (!factory_.hasOpenMainForm()) QCoreApplication::exit(0);
    }
}

std::unique_ptr<FormView> makeFormView(QtViewFactory& factory, FormEvents& events, const WinSettings& settings,
                                       const FormSpec& spec, QWidget* owner) {
    return std::make_unique<FormViewImpl>(new FormWindow(factory, events, settings, spec, owner));
}

}  // namespace gascalc::platform::qt
