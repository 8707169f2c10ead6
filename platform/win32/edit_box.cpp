#include "platform/win32/edit_box.h"

#include "platform/win32/text.h"

namespace gascalc::platform::win32 {

namespace {

constexpr int kToolTipWidth = 600;  // pixels at 96 dots per inch

class EditBox final : public ControlView<EditView> {
public:
    EditBox(Appearance& appearance, EditEvents& events, Window& parent, const WinSettings& s, const EditSpec& spec)
        : ControlView(appearance, parent, s, &events), events_(events), readOnly_(spec.readOnly) {
        create(WC_EDITW, L"",
               ES_LEFT | ES_AUTOHSCROLL | (spec.readOnly ? ES_READONLY : 0) | (spec.password ? ES_PASSWORD : 0),
               WS_EX_CLIENTEDGE);
        showText(spec.text, 0);
    }
    ~EditBox() override {
        if (toolTip_ != nullptr) DestroyWindow(toolTip_);
    }

    void showText(const std::string& text, int caret) override {
        if (hwnd() == nullptr) return;
        showing_ = true;
        const std::wstring shown = wide(text);
        if (shown != windowText(hwnd())) SetWindowTextW(hwnd(), shown.c_str());
        // A read-only box shows the start of a text wider than itself, wherever its caret was.
        const bool fromStart = readOnly_ && !fits(shown);
        const int units = fromStart ? 0 : unitsOf(shown, caret);
        SendMessageW(hwnd(), EM_SETSEL, units, units);
        if (fromStart) SendMessageW(hwnd(), EM_SCROLLCARET, 0, 0);
        showing_ = false;
        reported_ = caret;
    }

    // Selected from the end back to the start, so the caret stands at the start.
    void selectAll() override {
        if (hwnd() == nullptr) return;
        showing_ = true;
        SendMessageW(hwnd(), EM_SETSEL, GetWindowTextLengthW(hwnd()), 0);
        showing_ = false;
        reported_ = 0;
    }

    void showWarning(bool warned, const std::string& toolTip) override {
        if (hwnd() == nullptr) return;
        warned_ = warned;
        InvalidateRect(hwnd(), nullptr, TRUE);
        showToolTip(toolTip);
    }

    Color background() const override { return warned_ ? kWarningColor : ControlView::background(); }

    void command(WORD code) override {
        if (code != EN_CHANGE || showing_) return;
        const std::wstring text = windowText(hwnd());
        reported_ = caretIn(text);
        deliver([&] { events_.userEdited(narrow(text), reported_); });
    }

    void focusedByKeyboard() override { SendMessageW(hwnd(), EM_SETSEL, 0, -1); }

    bool takeKey(FormKey key, bool) override {
        bool taken = false;
        if (key == FormKey::Enter) deliver([&] { taken = events_.enterPressed(); });
        return taken;
    }

protected:
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override {
        const LRESULT result = ControlView::message(msg, wParam, lParam);
        switch (msg) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_SETFOCUS:
        case EM_SETSEL: reportCaret(); break;
        case WM_MOUSEMOVE:
            if (wParam & MK_LBUTTON) reportCaret();
            break;
        default: break;
        }
        return result;
    }

private:
    // The selection start, in characters.
    int caretIn(const std::wstring& text) const {
        DWORD start = 0;
        SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        return charactersOf(text, static_cast<int>(start));
    }

    // Whether the whole text fits the box's formatting rectangle.
    bool fits(const std::wstring& text) const {
        RECT area{0, 0, 0, 0};
        SendMessageW(hwnd(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
        const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0));
        return textExtent(hwnd(), font, text).cx < area.right - area.left;
    }

    // The box's tooltip: a tooltip control of its own, made when it first has
    // something to say, its lines apart by CR LF.
    void showToolTip(const std::string& text) {
        if (toolTip_ == nullptr && text.empty()) return;
        std::wstring lines;
        for (const wchar_t c : wide(text)) lines += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = hwnd();
        tool.uId = reinterpret_cast<UINT_PTR>(hwnd());
        tool.lpszText = lines.data();
        if (toolTip_ == nullptr) {
            toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                       GetAncestor(hwnd(), GA_ROOT), nullptr, GetModuleHandleW(nullptr), nullptr);
            // A width to break lines at: without one the control shows a single line.
            SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, scaled(kToolTipWidth, dpi()));
            SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        } else {
            SendMessageW(toolTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
        }
        SendMessageW(toolTip_, TTM_ACTIVATE, !text.empty(), 0);
    }

    // The caret moved without a change of text (a click, an arrow key).
    void reportCaret() {
        if (showing_ || hwnd() == nullptr) return;
        const int caret = caretIn(windowText(hwnd()));
        if (caret == reported_) return;
        reported_ = caret;
        deliver([&] { events_.caretMoved(caret); });
    }

    EditEvents& events_;
    const bool readOnly_;
    bool showing_ = false;
    int reported_ = 0;
    bool warned_ = false;
    HWND toolTip_ = nullptr;
};

}  // namespace

std::unique_ptr<EditView> makeEditView(Appearance& appearance, EditEvents& events, Window& parent,
                                       const WinSettings& s, const EditSpec& spec) {
    return std::make_unique<EditBox>(appearance, events, parent, s, spec);
}

}  // namespace gascalc::platform::win32
