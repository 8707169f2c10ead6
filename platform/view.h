// The window layer's contract, free of any window system. Elements own their
// state (text, caret, caption, position, visibility, stacking); a view only
// shows that state and reports what the user does through the element's
// *Events interface. With no view factory installed every element runs
// without windows (the command-line tool, fast tests).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gascalc::platform {

// 0x00BBGGRR, or a system colour (top bit set, low byte the system index).
using Color = std::uint32_t;
inline constexpr Color kColorWindow = 0x80000005;
inline constexpr Color kColorBtnFace = 0x8000000F;
inline constexpr Color kColorInactiveCaptionText = 0x80000013;
inline constexpr Color kColorBtnHighlight = 0x80000014;
inline constexpr Color kParentColor = 0xFFFFFFFF;  // "the parent's colour"
inline constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>(r) | static_cast<Color>(g) << 8 | static_cast<Color>(b) << 16;
}

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Font {
    int size = 8;  // points
    bool bold = false;
    Color color = 0;
    const char* face = "MS Sans Serif";  // mapped by the window layer to an installed face
};

enum class Cursor { Arrow, Hand };

// The common settings of every visual element.
struct WinSettings {
    Rect rect;
    Color color = kParentColor;
    Font font;
    bool visible = true;
    bool enabled = true;
    int tabOrder = 0;  // -1: not a tab stop
    Cursor cursor = Cursor::Arrow;
};

enum class MouseButton : int { Left = 0, Right = 1, Middle = 2 };

// ---- what the user does, reported to the element ----

class WinEvents {
public:
    virtual void mouseDown(MouseButton button) = 0;
    virtual void mouseUp(MouseButton button) = 0;

protected:
    ~WinEvents() = default;
};

class ButtonEvents : public WinEvents {
public:
    virtual void clicked() = 0;

protected:
    ~ButtonEvents() = default;
};

// A caret is the selection start, counted in characters (code points) of the text.
class EditEvents : public WinEvents {
public:
    // The user changed the text (typing, pasting, deleting).
    virtual void userEdited(const std::string& text, int caret) = 0;
    // The user moved the caret without changing the text (click, arrow keys).
    virtual void caretMoved(int caret) = 0;
    // The Enter key; answers whether the key was taken (then the view swallows it).
    virtual bool enterPressed() = 0;

protected:
    ~EditEvents() = default;
};

enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbTrack, ThumbPosition, Top, Bottom, EndScroll, Other };

class ScrollEvents : public WinEvents {
public:
    // One scroll action of the control; trackPosition is the thumb position for thumb actions.
    virtual void scrollAction(ScrollCode code, int trackPosition) = 0;

protected:
    ~ScrollEvents() = default;
};

class TabEvents : public WinEvents {
public:
    virtual void tabSelected(int index) = 0;

protected:
    ~TabEvents() = default;
};

class MenuEvents {
public:
    virtual void itemClicked(int index) = 0;

protected:
    ~MenuEvents() = default;
};

class FormEvents : public WinEvents {
public:
    // The user asked to close the window. The element decides: a child form hides
    // itself and answers false; the main form ends the program and answers true.
    virtual bool closeRequested() = 0;

protected:
    ~FormEvents() = default;
};

// ---- what the element shows ----

class WinView {
public:
    virtual ~WinView() = default;
    virtual void setVisible(bool visible) = 0;
    // Above all siblings, without activating it and without moving it.
    virtual void raise() = 0;
};

class TextView : public WinView {
public:
    // Caption of a group box, label or button; text of a memo.
    virtual void setText(const std::string& text) = 0;
};

class EditView : public WinView {
public:
    // Shows the text and leaves the caret (selection start) at `caret`.
    virtual void showText(const std::string& text, int caret) = 0;
};

class ScrollView : public WinView {
public:
    // The control's own range is min … max + page − 1; it clamps the position to min … max.
    virtual void setScroll(int min, int max, int page, int position) = 0;
};

class FormView : public WinView {
public:
    virtual void setCaption(const std::string& caption) = 0;
    // Show and bring to the foreground.
    virtual void showActive() = 0;
    // Post an activation to this window (used when a help window hides).
    virtual void postActivate() = 0;
};

struct EditSpec {
    std::string text;
    bool readOnly = false;
    bool password = false;
};

struct ScrollSpec {
    int min = 0, max = 100, page = 1, position = 0;
    bool vertical = true;
};

enum class BorderStyle { FixedDialog, Sizeable };

struct FormSpec {
    std::string caption;
    BorderStyle border = BorderStyle::FixedDialog;
    bool minimizeBox = false;
    bool maximizeBox = false;
    const char* iconResource = "ICON0";
};

// How a form's outer size is read. The elements give it as a window of the
// original desktop had it, caption and frame included; the client area is
// that size less the frame and caption of that desktop's default theme: a
// frame of 3 px (fixed dialog) or 4 px (sizeable) on each side and a caption
// of 26 px, and a menu bar of 20 px once the form has one. These are the
// metrics under which the help windows' memos (428×231 in 436×265, 494×348 in
// 502×382) exactly fill their forms; the main window (375×297, fixed, with a
// menu bar) gets a 369×245 client area, which holds its 360×240 tab row and
// the panels over it. A window layer keeps that client area and lets its
// window system draw its own frame, caption and menu bar around it.
inline constexpr int kClassicCaptionHeight = 26;
inline constexpr int kClassicMenuBarHeight = 20;
constexpr int classicFrameWidth(BorderStyle border) { return border == BorderStyle::FixedDialog ? 3 : 4; }
// The client area of a form of this outer size, before a menu bar takes its share.
constexpr Rect classicClientArea(const Rect& outer, BorderStyle border) {
    const int frame = classicFrameWidth(border);
    return {0, 0, outer.width - 2 * frame, outer.height - 2 * frame - kClassicCaptionHeight};
}

struct MemoSpec {
    std::string text;
    bool verticalScrollBar = false;
    Color textColor = 0;
};

struct MenuSpec {
    std::vector<std::string> items;
    const char* bitmapResource = "BITMAP0";
    int imageSize = 16;
    Font font;
    std::vector<Color> colors;
};

// Makes the views. A parent of null means a top-level window.
class ViewFactory {
public:
    virtual ~ViewFactory() = default;
    virtual std::unique_ptr<FormView> form(FormEvents& events, const WinSettings& s, const FormSpec& spec,
                                           FormView* owner) = 0;
    virtual std::unique_ptr<TextView> groupBox(WinView& parent, const WinSettings& s, const std::string& caption) = 0;
    virtual std::unique_ptr<TextView> label(WinView& parent, const WinSettings& s, const std::string& caption,
                                            bool autoSize) = 0;
    virtual std::unique_ptr<TextView> button(ButtonEvents& events, WinView& parent, const WinSettings& s,
                                             const std::string& caption) = 0;
    virtual std::unique_ptr<EditView> edit(EditEvents& events, WinView& parent, const WinSettings& s,
                                           const EditSpec& spec) = 0;
    virtual std::unique_ptr<TextView> memo(WinView& parent, const WinSettings& s, const MemoSpec& spec) = 0;
    virtual std::unique_ptr<ScrollView> scrollBar(ScrollEvents& events, WinView& parent, const WinSettings& s,
                                                  const ScrollSpec& spec) = 0;
    virtual std::unique_ptr<WinView> tabControl(TabEvents& events, WinView& parent, const WinSettings& s,
                                                const std::vector<std::string>& tabs) = 0;
    virtual std::unique_ptr<WinView> menuBar(MenuEvents& events, FormView& form, const MenuSpec& spec) = 0;
    // The form whose window is active now, or null.
    virtual FormView* activeForm() = 0;
};

// The factory of the services in force (services.h) that makes views now;
// null (the default) means no window system.
ViewFactory* viewFactory();
void setViewFactory(ViewFactory* factory);

}  // namespace gascalc::platform
