/*
 * Wraps the system edit control as an EditView. Text and caret positions from the element come in
 * through showText, and user edits and caret moves go out through EditEvents. While the box writes
 * its own text, showing_ is set, so the EN_CHANGE and selection messages that write raises are not
 * reported back. reported_ holds the last caret both sides agree on, so caretMoved fires only when
 * that caret really changes. Enter goes to the element first; if the element takes it, the WM_CHAR
 * that follows is dropped too.
 */
#include "platform/win32/edit_box.h"

#include "platform/win32/text.h"

namespace gascalc::platform::win32 {

namespace {

class EditBox final : public ControlView<EditView> {
public:
    EditBox(Appearance& appearance, EditEvents& events, Window& parent, const WinSettings& s, const EditSpec& spec)
        : ControlView(appearance, parent, s, &events), events_(events) {
        create(WC_EDITW, L"",
               ES_LEFT | ES_AUTOHSCROLL | (spec.readOnly ? ES_READONLY : 0) | (spec.password ? ES_PASSWORD : 0),
               WS_EX_CLIENTEDGE);
        showText(spec.text, 0);
    }

    void showText(const std::string& text, int caret) override {
        if (hwnd() == nullptr) return;
        // Setting the text and selection raises EN_CHANGE and EM_SETSEL in this same window, and
        // showing_ keeps command and reportCaret from echoing them to the element.
        showing_ = true;
        const std::wstring shown = wide(text);
        if (shown != windowText(hwnd())) SetWindowTextW(hwnd(), shown.c_str());
        // The element counts the caret in characters, but EM_SETSEL takes UTF-16 units: caret 2 in
        // "a😀b" becomes 3, since the emoji takes two units.
        const int units = unitsOf(shown, caret);
        SendMessageW(hwnd(), EM_SETSEL, units, units);
        showing_ = false;
        // The caret just shown is already known, so reportCaret stays quiet until the user moves
        // it elsewhere.
        reported_ = caret;
    }

    void command(WORD code) override {
        if (code != EN_CHANGE || showing_) return;
        const std::wstring text = windowText(hwnd());
        // The caret after the edit travels with the text and becomes the reported one, so the key
        // message that follows does not report it a second time.
        reported_ = caretIn(text);
        deliver([&] { events_.userEdited(narrow(text), reported_); });
    }

    void focusedByKeyboard() override { SendMessageW(hwnd(), EM_SETSEL, 0, -1); }

protected:
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_KEYDOWN && wParam == VK_RETURN) {
            bool taken = false;
            deliver([&] { taken = events_.enterPressed(); });
            // Enter's WM_KEYDOWN is followed by a WM_CHAR carriage return; remembering whether the
            // element took the key lets that character be dropped as well.
            swallowReturn_ = taken;
            if (taken) return 0;
        } else if (msg == WM_CHAR && wParam == L'\r' && swallowReturn_) {
            swallowReturn_ = false;
            return 0;
        }
        // The base control handles the message first, so the selection read afterwards is the one
        // this message left.
        const LRESULT result = ControlView::message(msg, wParam, lParam);
        switch (msg) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_SETFOCUS:
        case EM_SETSEL: reportCaret(); break;
        case WM_MOUSEMOVE:
            // A mouse move changes the selection only while the left button drags it.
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
        // EM_GETSEL writes the selection start, in UTF-16 units, into the DWORD its wParam points
        // to; charactersOf turns that into characters.
        SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        return charactersOf(text, static_cast<int>(start));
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
    bool showing_ = false;
    bool swallowReturn_ = false;
    int reported_ = 0;
};

}  // namespace

std::unique_ptr<EditView> makeEditView(Appearance& appearance, EditEvents& events, Window& parent,
                                       const WinSettings& s, const EditSpec& spec) {
    return std::make_unique<EditBox>(appearance, events, parent, s, spec);
}

}  // namespace gascalc::platform::win32
