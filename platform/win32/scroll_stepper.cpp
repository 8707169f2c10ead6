#include "platform/win32/scroll_stepper.h"

namespace gascalc::platform::win32 {

namespace {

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
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, min, max + page - 1, static_cast<UINT>(page),
                        position, 0};
        SetScrollInfo(hwnd(), SB_CTL, &info, TRUE);
        if (GetFocus() == hwnd()) InvalidateRect(hwnd(), nullptr, FALSE);  // the bar drew itself without the mark
    }

    void scroll(WORD code) override {
        SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(hwnd(), SB_CTL, &info);
        deliver([&] { events_.scrollAction(toScrollCode(code), info.nTrackPos); });
    }

protected:
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override {
        // The focus mark is drawn inverted, once over the whole bar painted anew.
        const bool markFocus = msg == WM_PAINT && GetFocus() == hwnd();
        if (markFocus) InvalidateRect(hwnd(), nullptr, FALSE);
        const LRESULT result = ControlView::message(msg, wParam, lParam);
        if (hwnd() == nullptr) return result;
        switch (msg) {
        // The control follows a left button press in a loop of its own, which
        // takes the release: the release is reported once the loop is done;
        // the arrow it drew released lacks the focus mark.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            reportMouse(false, MouseButton::Left);
            InvalidateRect(hwnd(), nullptr, FALSE);
            break;
        // The control blinks a caret in place of its thumb, which the
        // stepper has no room for: the focus mark stands in for it.
        case WM_SETFOCUS:
            DestroyCaret();
            InvalidateRect(hwnd(), nullptr, FALSE);
            break;
        case WM_KILLFOCUS: InvalidateRect(hwnd(), nullptr, FALSE); break;
        case WM_PAINT:
            if (markFocus) paintFocusMark();
            break;
        default: break;
        }
        return result;
    }

private:
    // Too short for a thumb, the stepper shows its focus with the system's
    // dotted focus rectangle 2 px inside its edges, over its arrows: inverted,
    // it shows on faces of any colour.
    void paintFocusMark() {
        RECT r;
        GetClientRect(hwnd(), &r);
        const int inset = scaled(2, dpi());
        InflateRect(&r, -inset, -inset);
        HDC dc = GetDC(hwnd());
        DrawFocusRect(dc, &r);
        ReleaseDC(hwnd(), dc);
    }

    ScrollEvents& events_;
};

}  // namespace

std::unique_ptr<ScrollView> makeScrollView(Appearance& appearance, ScrollEvents& events, Window& parent,
                                           const WinSettings& s, const ScrollSpec& spec) {
    return std::make_unique<StepperBar>(appearance, events, parent, s, spec);
}

}  // namespace gascalc::platform::win32
