/*
 * Builds the Qt widgets behind the simple controls and wraps each in a view that the element
 * drives through setText. Each make function creates the widget under its parent, applies the
 * common settings, connects Qt signals to the element's event interface through deliver, and
 * attaches a MouseReporter where the element listens to the mouse. The GroupBox painting, the
 * FillParent filter and the tab row style reproduce the native look and geometry that the fixed
 * pixel layouts rely on. The events objects are captured by reference in the signal lambdas, so
 * they must outlive the widgets.
 */
#include "platform/qt/controls.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "platform/deliver.h"
#include "platform/qt/appearance.h"
#include "platform/qt/mouse_reporter.h"
#include "platform/qt/widget_view.h"

namespace gascalc::platform::qt {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A group box drawn as Win32 draws one: an etched frame whose top line runs
// through the middle of the caption's line, and the caption over it on the
// box's colour, 8 px from the left. So the controls at the top of the box,
// just below the caption's line, sit inside the frame.
class GroupBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    // Paints the whole box itself instead of calling the base. The frame's top edge sits half a
    // text line down: with a 16 px line height the frame starts at y = 7. Two rectangles one pixel
    // apart, dark then light, give the etched look.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QRect frame = rect().adjusted(0, metrics.height() / 2 - 1, 0, 0);
        // The frame colours come from the application palette, so the frame keeps the system
        // colours whatever palette the box itself carries.
        const QPalette system = QApplication::palette();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(system.color(QPalette::Dark));
        painter.drawRect(frame.adjusted(0, 0, -2, -2));
        painter.setPen(system.color(QPalette::Light));
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
        if (title().isEmpty()) return;
        // The caption's ground is filled one pixel wider on each side and one pixel lower, which
        // erases the frame line behind the text; it uses the box's own Window colour so it matches
        // the box.
        const QRect caption(8, 0, metrics.horizontalAdvance(title()), metrics.height());
        painter.fillRect(caption.adjusted(-1, 0, 1, 1), palette().color(QPalette::Window));
        // A disabled box draws its caption in the palette's disabled text colour.
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
    }
};

class GroupBoxView final : public ViewOf<TextView, QGroupBox> {
public:
    using ViewOf::ViewOf;
    void setText(const std::string& text) override {
        if (w()) w()->setTitle(qs(text));
    }
};

class LabelView final : public ViewOf<TextView, QLabel> {
public:
    // With autoSize each new text resizes the label to fit it; without it the label keeps the
    // rectangle from the settings and wraps inside it.
    LabelView(QLabel* label, bool autoSize) : ViewOf(label), autoSize_(autoSize) {}
    void setText(const std::string& text) override {
        if (!w()) return;
        w()->setText(qs(text));
        if (autoSize_) w()->adjustSize();
    }

private:
    bool autoSize_;
};

class ButtonView final : public ViewOf<TextView, QPushButton> {
public:
    using ViewOf::ViewOf;
    void setText(const std::string& text) override {
        if (w()) w()->setText(qs(text));
    }
};

class MemoView final : public ViewOf<TextView, QPlainTextEdit> {
public:
    using ViewOf::ViewOf;
    void setText(const std::string& text) override {
        if (!w()) return;
        // CR LF pairs become single newlines so each counts as one line break. The caret then goes
        // back to the start, so the view shows the top of the text.
        w()->setPlainText(qs(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        w()->moveCursor(QTextCursor::Start);
    }
};

// Keeps a widget covering its parent's whole area.
class FillParent : public QObject {
public:
    // Parented to the widget as a QObject, so the filter goes with the widget. The widget must
    // already have a parent: the filter watches that parent's resizes and takes its rectangle at
    // once.
    explicit FillParent(QWidget& widget) : QObject(&widget), widget_(widget) {
        widget.parentWidget()->installEventFilter(this);
        widget.setGeometry(widget.parentWidget()->rect());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == widget_.parentWidget())
            widget_.setGeometry(widget_.parentWidget()->rect());
        // Returning false lets the resize still reach the parent's own handling.
        return false;
    }

private:
    QWidget& widget_;
};

class TabRowStyle final : public QProxyStyle {
public:
    // Proxies the current application style by name, so only the horizontal space around each
    // tab's caption changes and everything else looks like the rest of the program.
    TabRowStyle() : QProxyStyle(QApplication::style()->name()) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

std::unique_ptr<TextView> makeGroupBox(QWidget* parent, const WinSettings& s, const std::string& caption) {
    auto* box = new GroupBox(qs(caption), parent);
    applySettings(*box, s, true);
    return std::make_unique<GroupBoxView>(box);
}

std::unique_ptr<TextView> makeLabel(QWidget* parent, const WinSettings& s, const std::string& caption,
                                    bool autoSize) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A label of fixed size breaks its caption at word boundaries, as a
    // static text control does.
    label->setWordWrap(!autoSize);
    // The label fills its own ground only when it has a colour of its own; with kParentColor the
    // parent shows through.
    applySettings(*label, s, s.color != kParentColor);
    auto view = std::make_unique<LabelView>(label, autoSize);
    view->setText(caption);
    return view;
}

std::unique_ptr<TextView> makeButton(ButtonEvents& events, QWidget* parent, const WinSettings& s,
                                     const std::string& caption) {
    auto* button = new QPushButton(qs(caption), parent);
    // Not auto-default, so taking focus does not make this button the window's default button.
    button->setAutoDefault(false);
    applySettings(*button, s, false);
    // The button is the connection's context object, so the connection ends with the button;
    // events is held by reference and must outlive it.
    QObject::connect(button, &QPushButton::clicked, button, [&events] { deliver([&] { events.clicked(); }); });
    new MouseReporter(*button, events);
    return std::make_unique<ButtonView>(button);
}

std::unique_ptr<TextView> makeMemo(QWidget* parent, const WinSettings& s, const MemoSpec& spec) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(spec.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
    memo->setLineWidth(1);
    WinSettings look = s;
    // The memo's own text colour; a black one leaves the font's colour.
    if (spec.textColor != 0) look.font.color = spec.textColor;
    applySettings(*memo, look, false);
    // The scroll bar is the system's, in the system's colours, not the memo's.
    QPalette system = QApplication::palette();
    // Setting every resolve bit makes the scroll bar take this palette whole instead of inheriting
    // the memo's scheme colours.
    system.setResolveMask(~QPalette::ResolveMask{0});
    memo->verticalScrollBar()->setPalette(system);
    // The memo ignores the rectangle from the settings from here on and follows its parent's size.
    new FillParent(*memo);
    auto view = std::make_unique<MemoView>(memo);
    view->setText(spec.text);
    return view;
}

std::unique_ptr<WinView> makeTabControl(TabEvents& events, QWidget* parent, const WinSettings& s,
                                        const std::vector<std::string>& tabs, QStyle& tabRowStyle) {
    auto* row = new QTabWidget(parent);
    // The style is only borrowed; the caller keeps tabRowStyle alive as long as the tab bar
    // exists.
    row->tabBar()->setStyle(&tabRowStyle);
    // Captions are never shortened; the narrow tab style is what lets them fit.
    row->tabBar()->setElideMode(Qt::ElideNone);
    // Each tab gets an empty page widget, because the controls shown over the pane are siblings
    // and the pages stay blank.
    for (const std::string& caption : tabs) row->addTab(new QWidget, qs(caption));
    applySettings(*row, s, s.color != kParentColor);
    QObject::connect(row, &QTabWidget::currentChanged, row,
                     [&events](int index) { deliver([&] { events.tabSelected(index); }); });
    new MouseReporter(*row, events);
    return std::make_unique<ViewOf<WinView, QTabWidget>>(row);
}

std::unique_ptr<QStyle> makeTabRowStyle() { return std::make_unique<TabRowStyle>(); }

}  // namespace gascalc::platform::qt
