// THIEdit: a single-line edit box that is both a value source and a display.
//
// Number boxes are the user's inputs and the hidden cells that carry
// intermediate results as text; their number reader undoes any keystroke that
// cannot make a number and puts "0" into an emptied box, selected, so that
// what the user types next replaces it. A comma the user types or pastes into
// a number box is its decimal point. Text boxes are read-only displays. Every
// text put into the box counts as a change, also an unchanged one, and raises
// changeEvent (but the very first, the initial text).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/win.h"

namespace gascalc {

enum class ValueKind { Number, Text };

struct EditSettings {
    std::string initialText;
    ValueKind valueKind = ValueKind::Number;
    bool readOnly = false;
    bool password = false;
};

class THIEdit : public THIWin, public platform::EditEvents {
public:
    THIEdit(THIWin* parent, const WinSettings& settings, EditSettings edit);

    // Event input: text := readText(value, textSource, no default); the caret stays.
    void setText(TData& value);
    // Data output: the value reader's answer (Real or String), NULL when it refuses.
    void value(TData& out);

    Link textSource;
    Link changeEvent;
    Link enterEvent;  // the Enter key is taken only when this is assigned

    const std::string& text() const { return text_; }
    // The number the reader reads the text as, changing nothing; nothing
    // where it would refuse the text.
    std::optional<double> number() const;
    int caret() const { return caret_; }
    // Whether the whole text is selected, so that the next keystroke replaces it.
    bool wholeSelected() const { return wholeSelected_; }
    ValueKind valueKind() const { return edit_.valueKind; }
    bool readOnly() const { return edit_.readOnly; }

    // Marks the text as one that draws a warning (the box's ground turns
    // platform::kWarningColor) or takes the mark back, and gives the box its
    // tooltip (empty: none). The window's comment on what the box shows, no
    // part of a run's state.
    void setWarning(bool warned, std::string toolTip);
    bool warned() const { return warned_; }
    const std::string& toolTip() const { return toolTip_; }

    // What the user does (called by the view, or directly without windows).
    // A number box takes a comma for the decimal point: the keypad's decimal
    // key types one on a Russian keyboard layout.
    void userEdited(const std::string& text, int caret) override;
    void caretMoved(int caret) override;
    bool enterPressed() override;
    void mouseDown(MouseButton button) override { reportMouse(true, button); }
    void mouseUp(MouseButton button) override { reportMouse(false, button); }

    // The number grammar of the reader, on a box text as it stands (an
    // exponent mark may be a capital); also requires the value to lie in the
    // double range (a text such as 1e999 or 1e4294967296 is refused).
    static bool isNumberText(std::string_view text, double* value = nullptr);
    // Whether the reader accepts a box text as it stands.
    static bool acceptsText(std::string_view text) { return isNumberText(text); }

    std::any runState() const override;
    void restoreRunState(const std::any& state) override;

private:
    struct RunState {
        std::string text;
        int caret;
        bool notify;
        bool setTextRan;
        std::string lastGood;
        bool valueKnown;
        double value;
    };

    // The one place the text changes; raises the change notification.
    // surelyAccepted: the caller knows the reader takes the text.
    void changeText(std::string_view text, int caret, bool surelyAccepted = false);
    void textChanged();
    // Runs the value reader; false when it refuses (it may correct the box).
    bool readValue(TData& out);

    EditSettings edit_;
    std::string text_;
    int caret_ = 0;
    bool notify_ = false;
    bool setTextRan_ = false;
    std::string lastGood_;
    std::string written_;  // what setText read, kept for its storage
    // The reader's answer to the text as it stands (a cell is read by many formulas).
    bool valueKnown_ = false;
    double value_ = 0.0;
    bool surelyAccepted_ = false;  // the reader accepts the text, unread as yet
    bool wholeSelected_ = false;
    bool warned_ = false;
    std::string toolTip_;
};

}  // namespace gascalc
