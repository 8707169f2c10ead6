// A form: a top-level window with an optional menu bar above its client area.
//
// The elements give a form's OUTER size, as a window of the original desktop
// had it, caption and frame included. The client area is that size less the
// frame and caption of that desktop's default theme: a frame of 3 px (fixed
// dialog) or 4 px (sizeable) on each side, a caption of 26 px and a menu bar of
// 20 px. These are the metrics under which the help windows' memos (428×231
// in 436×265, 494×348 in 502×382) exactly fill their forms; the main window
// (375×297, fixed, with a menu bar) gets a 369×245 client area, which holds
// its 360×240 tab row and the panels over it. Qt's own frame, caption and
// menu bar are added around that client area.
#pragma once

#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/view.h"

namespace gascalc::platform::qt {

class QtViewFactory;

class FormWindow : public QWidget {
public:
    FormWindow(QtViewFactory& factory, FormEvents& events, const WinSettings& settings, const FormSpec& spec,
               QWidget* owner);
    ~FormWindow() override;

    QWidget* client() const { return client_; }
    void setMenuBar(QMenuBar* bar);
    // After controls change places (a panel raised over others): a control
    // that lost the user's sight gives its focus to the first one on view.
    // Runs once the current event is done, after all the raises it makes.
    void restacked();
    // The element's view of this window (for the active-form query).
    FormView* view = nullptr;

    static constexpr int kCaptionHeight = 26;
    static constexpr int kMenuBarHeight = 20;
    static int frameWidth(BorderStyle border) { return border == BorderStyle::FixedDialog ? 3 : 4; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window's keys (FormKey) that reach it: those its controls leave.
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    // Tab and Shift+Tab: the next control on view in reading order, round the window.
    bool focusNextPrevChild(bool next) override;

private:
    void setClientSize(QSize size);
    void keepFocusOnView();

    QtViewFactory& factory_;
    FormEvents& events_;
    const bool fixed_;
    const bool main_;  // no owner: closing it ends the message loop
    QVBoxLayout* layout_;
    QWidget* client_;
    QSize clientSize_;
    bool focusCheckQueued_ = false;
};

std::unique_ptr<FormView> makeFormView(QtViewFactory& factory, FormEvents& events, const WinSettings& settings,
                                       const FormSpec& spec, QWidget* owner);

}  // namespace gascalc::platform::qt
