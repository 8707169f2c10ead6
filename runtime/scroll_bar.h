// THIScrollBar: a scroll bar used as a stepper.
#pragma once

#include "runtime/win.h"

namespace gascalc {

struct ScrollSettings {
    int min = 0;
    int max = 100;     // highest position the user can reach
    int page = 1;      // the control's range top is max + page − 1
    int position = 0;  // initial position
    bool vertical = true;
    int notifyMode = 0;  // 0: fire on every action; 1: only when a scroll action ends
};

class THIScrollBar : public THIWin, public platform::ScrollEvents {
public:
    THIScrollBar(THIWin* parent, const WinSettings& settings, const ScrollSettings& scroll);

    // Data output: the current position as an Integer.
    void position(TData& out);

    Link positionEvent;

    int currentPosition() const { return position_; }
    const ScrollSettings& scrollSettings() const { return scroll_; }

    // One scroll action of the control (called by the view, or directly).
    void scrollAction(platform::ScrollCode code, int trackPosition) override;
    // A click on an arrow as the control reports it: the line action, then the end of scrolling.
    void clickUpArrow();
    void clickDownArrow();
    void mouseDown(MouseButton button) override { reportMouse(true, button); }
    void mouseUp(MouseButton button) override { reportMouse(false, button); }

    // The position comes back without notice; a view shows it again.
    std::any runState() const override { return position_; }
    void restoreRunState(const std::any& state) override;

private:
    ScrollSettings scroll_;
    int position_;
};

}  // namespace gascalc
