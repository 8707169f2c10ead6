/*
 * StepperBar wraps the system scroll bar control as a ScrollView. setScroll writes the element's
 * range, page and position into the control. The parent's WM_VSCROLL or WM_HSCROLL reaches scroll
 * with its code, which reads the track position and hands both to the element, and the element
 * answers with setScroll. Mouse presses are reported after the control's own tracking loop ends.
 */
#include "platform/win32/scroll_stepper.h"

namespace gascalc::platform::win32 {

namespace {

// The horizontal codes share their values with the vertical ones, SB_LEFT with SB_TOP and
// SB_LINELEFT with SB_LINEUP, so one mapping serves both orientations.
ScrollCode toScrollCode(WORD code) {
    switch (code) {
    case SB_LINEUP: return ScrollCode::LineUp;
    case SB_LINEDOWN: return ScrollCode::LineDown;
    case SB_PAGEUP: return ScrollCode::PageUp;
    case SB_PAGEDOWN: return ScrollCode::PageDown;
    case SB_THUMBTRACK: return ScrollCode::ThumbTrack;
    case SB_THUMBPOSITION: return ScrollCode::ThumbPosition;
    case SB_TOP: return ScrollCode::Top;
    case SB_BOTTOM: return ScrollCode::Bottom;
    case SB_ENDSCROLL: return ScrollCode::EndScroll;
    default: return ScrollCode::Other;
    }
}

class StepperBar final : public ControlView<ScrollView> {
public:
    StepperBar(Appearance& appearance, ScrollEvents& events, Window& parent, const WinSettings& s,
               const ScrollSpec& spec)
        : ControlView(appearance, parent, s, &events), events_(events) {
        create(WC_SCROLLBARW, L"", spec.vertical ? SBS_VERT : SBS_HORZ);
        setScroll(spec.min, spec.max, spec.page, spec.position);
    }

    void setScroll(int min, int max, int page, int position) override {
        if (hwnd() == nullptr) return;
        // The control lets the position reach nMax - page + 1, so nMax is max + page - 1: with min
        // 0, max 10 and page 5, nMax is 14 and the position can still reach 10.
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, min, max + page - 1, static_cast<UINT>(page),
                        position, 0};
        SetScrollInfo(hwnd(), SB_CTL, &info, TRUE);
    }

    void scroll(WORD code) override {
        // Only the track position is read, which is where the thumb is while it is being dragged;
        // the element decides which codes use it.
        SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(hwnd(), SB_CTL, &info);
        // The position is not set here; the element writes back the position it chooses through
        // setScroll.
        deliver([&] { events_.scrollAction(toScrollCode(code), info.nTrackPos); });
    }

protected:
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override {
        const LRESULT result = ControlView::message(msg, wParam, lParam);
        // The control follows a left button press in a loop of its own, which
        // takes the release: the release is reported once the loop is done.
        if ((msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) && hwnd() != nullptr) reportMouse(false, MouseButton::Left);
        return result;
    }

private:
    ScrollEvents& events_;
};

}  // namespace

std::unique_ptr<ScrollView> makeScrollView(Appearance& appearance, ScrollEvents& events, Window& parent,
                                           const WinSettings& s, const ScrollSpec& spec) {
    return std::make_unique<StepperBar>(appearance, events, parent, s, spec);
}

}  // namespace gascalc::platform::win32
