// A form: a top-level window with an optional menu bar above its client area.
//
// The client area has the size the form's outer size gives on the original
// desktop (platform::classicClientArea); Qt's own frame, caption and menu bar
// are added around it.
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

protected:
    void closeEvent(QCloseEvent* event) override;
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
