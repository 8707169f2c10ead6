/*
 * Builds the group box, label, push button, memo and tab row views on ControlView, each making its
 * native window in its constructor and overriding only the hooks it needs: erasing and painting,
 * notifications and commands, placement at a new density, or text colours. Group boxes and push
 * buttons draw themselves so their captions take the element's font colour, using the BUTTON theme
 * when one opens and classic frame drawing otherwise. Self-sizing labels and the tab row measure
 * their captions again whenever their text or density changes. The make functions hand each view
 * out as its interface type.
 */
#include "platform/win32/controls.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include <algorithm>

#include "platform/win32/text.h"

namespace gascalc::platform::win32 {

namespace {

// The text extent of one line in a font.
SIZE textExtent(HWND hwnd, HFONT font, const std::wstring& text) {
    // Measures with the window's screen DC, putting the old font back before release; DT_CALCRECT
    // only sizes the text and draws nothing.
    HDC dc = GetDC(hwnd);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return {r.right - r.left, r.bottom - r.top};
}

class GroupBox final : public ControlView<TextView> {
public:
    GroupBox(Appearance& appearance, Window& parent, const WinSettings& s, const std::string& caption)
        : ControlView(appearance, parent, s, nullptr) {
        // Group boxes and labels are never tab stops, whatever the settings say.
        settings_.tabOrder = -1;
        // WS_CLIPCHILDREN keeps the box's own painting off the panel's controls, which are its
        // children.
        create(kGroupBoxClass, wide(caption), WS_CLIPCHILDREN);
    }
    void setText(const std::string& text) override {
        if (hwnd() == nullptr) return;
        SetWindowTextW(hwnd(), wide(text).c_str());
        InvalidateRect(hwnd(), nullptr, TRUE);
    }

protected:
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override {
        // Filling with the box's colour is what hides the panels lying beneath; returning 1 tells
        // Windows the background is erased.
        if (msg == WM_ERASEBKGND) {
            RECT r;
            GetClientRect(hwnd(), &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r, appearance_.brush(background()));
            return 1;
        }
        if (msg == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd(), &ps);
            paint(dc);
            EndPaint(hwnd(), &ps);
            return 0;
        }
        return ControlView::message(msg, wParam, lParam);
    }

private:
    // The frame's top line runs through the middle of the caption's line; the
    // caption stands over it on the box's colour, 8 px from the left.
    void paint(HDC dc) {
        const UINT density = dpi();
        const std::wstring caption = windowText(hwnd());
        const HGDIOBJ old = SelectObject(dc, font(density));
        TEXTMETRICW metrics;
        GetTextMetricsW(dc, &metrics);
        RECT frame;
        GetClientRect(hwnd(), &frame);
        // The frame's top moves down by half the line height less one, e.g. 13 / 2 - 1 = 5 px for
        // a 13 px line.
        frame.top += metrics.tmHeight / 2 - 1;
        if (HTHEME theme = OpenThemeData(hwnd(), L"BUTTON")) {
            DrawThemeBackground(theme, dc, BP_GROUPBOX, GBS_NORMAL, &frame, nullptr);
            CloseThemeData(theme);
        } else {
            DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        }
        if (!caption.empty()) {
            // The caption starts 8 px from the left at 96 dpi, 12 px at 144 dpi.
            RECT text{scaled(8, density), 0, 0, 0};
            DrawTextW(dc, caption.c_str(), -1, &text, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
            // One pixel of the box's colour at each side and one below blanks the frame line
            // around the caption before it is drawn transparently.
            RECT behind{text.left - 1, text.top, text.right + 1, text.bottom + 1};
            FillRect(dc, &behind, appearance_.brush(background()));
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, IsWindowEnabled(hwnd()) ? colorRef(settings_.font.color) : GetSysColor(COLOR_GRAYTEXT));
            DrawTextW(dc, caption.c_str(), -1, &text, DT_NOPREFIX | DT_SINGLELINE);
        }
        SelectObject(dc, old);
    }
};

class Label final : public ControlView<TextView> {
public:
    Label(Appearance& appearance, Window& parent, const WinSettings& s, const std::string& caption, bool autoSize)
        : ControlView(appearance, parent, s, nullptr), autoSize_(autoSize) {
        settings_.tabOrder = -1;
        // A self-sizing label does not wrap, so its one-line extent becomes its size; SS_NOPREFIX
        // shows an ampersand as it stands.
        create(WC_STATICW, wide(caption), SS_NOPREFIX | (autoSize ? SS_LEFTNOWORDWRAP : SS_LEFT));
        fit();
    }
    void setText(const std::string& text) override {
        if (hwnd() == nullptr) return;
        SetWindowTextW(hwnd(), wide(text).c_str());
        fit();
    }
    void place(UINT dpi) override {
        // A new density can change the font's pixel size, so a self-sizing label measures itself
        // again after the base placement.
        Control::place(dpi);
        fit();
    }

private:
    void fit() {
        if (!autoSize_ || hwnd() == nullptr) return;
        const SIZE size = textExtent(hwnd(), font(dpi()), windowText(hwnd()));
        // Only the size changes; the position from placement stays.
        SetWindowPos(hwnd(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    bool autoSize_;
};

class PushButton final : public ControlView<TextView> {
public:
    PushButton(Appearance& appearance, ButtonEvents& events, Window& parent, const WinSettings& s,
               const std::string& caption)
        : ControlView(appearance, parent, s, &events), events_(events) {
        create(WC_BUTTONW, wide(caption), BS_PUSHBUTTON);
    }
    void setText(const std::string& text) override {
        if (hwnd()) SetWindowTextW(hwnd(), wide(text).c_str());
    }
    void command(WORD code) override {
        // BN_CLICKED is the only command code reported to the element.
        if (code == BN_CLICKED) deliver([&] { events_.clicked(); });
    }
    LRESULT notify(NMHDR& header) override {
        if (header.code != NM_CUSTOMDRAW) return 0;
        auto& draw = reinterpret_cast<NMCUSTOMDRAW&>(header);
        // Only the prepaint stage draws here; CDRF_SKIPDEFAULT then stops the control drawing its
        // own face and caption over this one.
        if (draw.dwDrawStage != CDDS_PREPAINT) return CDRF_DODEFAULT;
        paint(draw);
        return CDRF_SKIPDEFAULT;
    }

private:
    // The face as the system draws a push button's, the caption in the font's colour.
    void paint(const NMCUSTOMDRAW& draw) {
        const bool pressed = draw.uItemState & CDIS_SELECTED;
        const bool disabled = draw.uItemState & CDIS_DISABLED;
        RECT face = draw.rc;
        RECT text = draw.rc;
        if (HTHEME theme = OpenThemeData(hwnd(), L"BUTTON")) {
            // Checked in this order, a disabled button never shows pressed or hot, and the focused
            // face shows only when no other state applies.
            const int state = disabled                           ? PBS_DISABLED
                              : pressed                          ? PBS_PRESSED
                              : (draw.uItemState & CDIS_HOT)     ? PBS_HOT
                              : (draw.uItemState & CDIS_FOCUS)   ? PBS_DEFAULTED
                                                                 : PBS_NORMAL;
            // A face with transparent edges needs the parent's background drawn behind it first,
            // or its corners keep old pixels.
            if (IsThemeBackgroundPartiallyTransparent(theme, BP_PUSHBUTTON, state))
                DrawThemeParentBackground(hwnd(), draw.hdc, &face);
            DrawThemeBackground(theme, draw.hdc, BP_PUSHBUTTON, state, &face, nullptr);
            CloseThemeData(theme);
        } else {
            DrawFrameControl(draw.hdc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
            // A classic pressed button shifts its caption one pixel down and right.
            if (pressed) OffsetRect(&text, 1, 1);
        }
        const std::wstring caption = windowText(hwnd());
        const HGDIOBJ old = SelectObject(draw.hdc, font(dpi()));
        SetBkMode(draw.hdc, TRANSPARENT);
        SetTextColor(draw.hdc, disabled ? GetSysColor(COLOR_GRAYTEXT) : colorRef(settings_.font.color));
        DrawTextW(draw.hdc, caption.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(draw.hdc, old);
        // WM_QUERYUISTATE tells whether focus cues are hidden, so the focus rectangle, inset 4 px
        // at 96 dpi, shows only when the window allows it.
        const auto uiState = SendMessageW(hwnd(), WM_QUERYUISTATE, 0, 0);
        if ((draw.uItemState & CDIS_FOCUS) && !(uiState & UISF_HIDEFOCUS)) {
            RECT focus = draw.rc;
            InflateRect(&focus, -scaled(4, dpi()), -scaled(4, dpi()));
            DrawFocusRect(draw.hdc, &focus);
        }
    }

    ButtonEvents& events_;
};

class Memo final : public ControlView<TextView> {
public:
    Memo(Appearance& appearance, Window& parent, const WinSettings& s, const MemoSpec& spec)
        : ControlView(appearance, parent, s, nullptr), textColor_(spec.textColor != 0 ? spec.textColor : s.font.color) {
        // Per the layer's contract the memo fills its parent and follows its size.
        fillsParent_ = true;
        create(WC_EDITW, L"",
               ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_BORDER | (spec.verticalScrollBar ? WS_VSCROLL : 0));
        // The text is set after create, because setText does nothing while no window exists.
        setText(spec.text);
    }
    void setText(const std::string& text) override {
        if (hwnd()) SetWindowTextW(hwnd(), wide(text).c_str());
    }
    // The DC's colours paint the text and the area behind each character; the returned brush fills
    // the rest of the control.
    HBRUSH colors(HDC dc) override {
        SetTextColor(dc, colorRef(textColor_));
        SetBkColor(dc, colorRef(background()));
        return appearance_.brush(background());
    }

private:
    Color textColor_;
};

class TabRow final : public ControlView<WinView> {
public:
    TabRow(Appearance& appearance, TabEvents& events, Window& parent, const WinSettings& s,
           const std::vector<std::string>& tabs)
        : ControlView(appearance, parent, s, &events), events_(events) {
        // The wide captions are kept because each TCITEMW points into them and fitTabs measures
        // them again at every placement.
        for (const std::string& caption : tabs) captions_.push_back(wide(caption));
        create(WC_TABCONTROLW, L"", 0);
        fitTabs();
        for (std::size_t i = 0; i < captions_.size(); ++i) {
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = captions_[i].data();
            SendMessageW(hwnd(), TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
        }
    }
    LRESULT notify(NMHDR& header) override {
        if (header.code == TCN_SELCHANGE) {
            // The new index is read back from the control, since TCN_SELCHANGE carries none.
            const int index = static_cast<int>(SendMessageW(hwnd(), TCM_GETCURSEL, 0, 0));
            deliver([&] { events_.tabSelected(index); });
        }
        return 0;
    }
    void place(UINT dpi) override {
        Control::place(dpi);
        fitTabs();
    }
    // With a selected tab whose rectangle the control can give, that rectangle is the answer;
    // otherwise Control's own keyArea.
    RECT keyArea() const override {
        RECT r{0, 0, 0, 0};
        const auto selected = SendMessageW(hwnd(), TCM_GETCURSEL, 0, 0);
        if (selected < 0 || !SendMessageW(hwnd(), TCM_GETITEMRECT, selected, reinterpret_cast<LPARAM>(&r)))
            return Control::keyArea();
        return r;
    }

private:
    // The widest padding, up to the system's own, that lets every tab fit the row.
    void fitTabs() {
        if (hwnd() == nullptr) return;
        const UINT density = dpi();
        int captions = 0;
        for (const std::wstring& caption : captions_) captions += textExtent(hwnd(), font(density), caption).cx;
        const int tabs = std::max<int>(1, static_cast<int>(captions_.size()));
        // Room is the row's width less 4 px, scaled, minus all captions, shared over both sides of
        // each tab: a 360 px row with four 60 px captions leaves 116, 116 / 8 = 14, clamped to 6;
        // with four 85 px captions room is 16, giving 2 px, and a negative room gives 1 px.
        const int room = scaled(settings_.rect.width - 4, density) - captions;
        const int padding = std::clamp(room / (2 * tabs), scaled(1, density), scaled(6, density));
        // Vertical padding stays 3 px scaled; the font is sent again at each call so the tabs
        // follow the current density.
        SendMessageW(hwnd(), TCM_SETPADDING, 0, MAKELPARAM(padding, scaled(3, density)));
        SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font(density)), TRUE);
    }

    TabEvents& events_;
    std::vector<std::wstring> captions_;
};

}  // namespace

std::unique_ptr<TextView> makeGroupBox(Appearance& appearance, Window& parent, const WinSettings& s,
                                       const std::string& caption) {
    return std::make_unique<GroupBox>(appearance, parent, s, caption);
}

std::unique_ptr<TextView> makeLabel(Appearance& appearance, Window& parent, const WinSettings& s,
                                    const std::string& caption, bool autoSize) {
    return std::make_unique<Label>(appearance, parent, s, caption, autoSize);
}

std::unique_ptr<TextView> makeButton(Appearance& appearance, ButtonEvents& events, Window& parent,
                                     const WinSettings& s, const std::string& caption) {
    return std::make_unique<PushButton>(appearance, events, parent, s, caption);
}

std::unique_ptr<TextView> makeMemo(Appearance& appearance, Window& parent, const WinSettings& s,
                                   const MemoSpec& spec) {
    return std::make_unique<Memo>(appearance, parent, s, spec);
}

std::unique_ptr<WinView> makeTabControl(Appearance& appearance, TabEvents& events, Window& parent,
                                        const WinSettings& s, const std::vector<std::string>& tabs) {
    return std::make_unique<TabRow>(appearance, events, parent, s, tabs);
}

}  // namespace gascalc::platform::win32
