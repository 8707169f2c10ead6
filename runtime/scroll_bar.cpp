/*
 * Keeps a scroll bar's position inside min … max and reports it on positionEvent. Each action
 * moves a local position, clamps it, writes it to the view and, in mode 0, fires; in mode 1 only
 * the end of a scroll action fires, with the position already reached.
 */
#include "runtime/scroll_bar.h"

#include <algorithm>

namespace gascalc {

using platform::ScrollCode;

THIScrollBar::THIScrollBar(THIWin* parent, const WinSettings& settings, const ScrollSettings& scroll)
    : THIWin(parent, settings), scroll_(scroll), position_(std::clamp(scroll.position, scroll.min, scroll.max)) {
    std::unique_ptr<platform::WinView> v;
    if (platform::viewFactory() && parentView())
        v = platform::viewFactory()->scrollBar(*this, *parentView(), settings,
                                               {scroll_.min, scroll_.max, scroll_.page, position_, scroll_.vertical});
    finishCreation(std::move(v));
}

void THIScrollBar::position(TData& out) { out.makeInteger(position_); }

void THIScrollBar::scrollAction(ScrollCode code, int trackPosition) {
    int pos = position_;
    switch (code) {
    case ScrollCode::LineUp: pos -= 1; break;
    case ScrollCode::LineDown: pos += 1; break;
    case ScrollCode::PageUp: pos -= scroll_.page; break;
    case ScrollCode::PageDown: pos += scroll_.page; break;
    // Thumb actions take the dragged position as given; the clamp below bounds it.
    case ScrollCode::ThumbTrack:
    case ScrollCode::ThumbPosition: pos = trackPosition; break;
    case ScrollCode::Top: pos -= 1; break;
    case ScrollCode::Bottom: pos += 1; break;
    case ScrollCode::EndScroll:
        if (scroll_.notifyMode == 1) fireInteger(positionEvent, position_);
        break;
    case ScrollCode::Other: break;
    }
    // Writing back to the control clamps the position to min … max.
    position_ = std::clamp(pos, scroll_.min, scroll_.max);
    if (auto* v = static_cast<platform::ScrollView*>(view()))
        v->setScroll(scroll_.min, scroll_.max, scroll_.page, position_);
    // In mode 0 EndScroll fires too: from 95 with page 10 and max 100, PageDown clamps 105 to 100
    // and fires 100, then EndScroll fires 100 again.
    if (scroll_.notifyMode == 0) fireInteger(positionEvent, position_);
}

void THIScrollBar::restoreRunState(const std::any& state) {
    // A state that is not an int throws std::bad_any_cast; nothing fires.
    position_ = std::any_cast<int>(state);
    if (auto* v = static_cast<platform::ScrollView*>(view()))
        v->setScroll(scroll_.min, scroll_.max, scroll_.page, position_);
}

void THIScrollBar::clickUpArrow() {
    scrollAction(ScrollCode::LineUp, 0);
    scrollAction(ScrollCode::EndScroll, 0);
}

void THIScrollBar::clickDownArrow() {
    scrollAction(ScrollCode::LineDown, 0);
    scrollAction(ScrollCode::EndScroll, 0);
}

}  // namespace gascalc
