/*
 * Builds the controls and calculation elements every method panel is made of, each control styled
 * through one call, and wires the input panels' rounding-step selector. makeInputBox or
 * makeResultBox must run first. Each stores its box in box_, and every later label, input, cell
 * and readout goes into whichever box was made last.
 */
#include "methods/method_panel.h"

#include "methods/style.h"

namespace gascalc {

using style::control;
using style::kWhite;

namespace {

// The light blue that sets read-only result boxes apart from the window-coloured inputs.
constexpr Color kResultColor = platform::rgb(166, 202, 240);

}  // namespace

THIGroupBox* MethodPanel::makeInputBox(THIWin* parentControl, const char* caption) {
    box_ = make<THIGroupBox>(parentControl, control({9, 30, 355, 103}, kWhite), caption);
    return box_;
}

THIGroupBox* MethodPanel::makeResultBox(THIWin* parentControl, const char* caption) {
    box_ = make<THIGroupBox>(parentControl, control({9, 160, 348, 70}, kWhite), caption);
    return box_;
}

THILabel* MethodPanel::label(const char* caption, Rect rect) {
    return make<THILabel>(box_, control(rect, kWhite), caption);
}

THILabel* MethodPanel::fixedLabel(const char* caption, Rect rect) {
    return make<THILabel>(box_, control(rect, kWhite), caption, false);
}

// Every number box is 20 pixels high with bold text. cell reuses this with the text "0" and the
// window colour.
THIEdit* MethodPanel::input(const char* initialText, int left, int top, int width, Color color) {
    return make<THIEdit>(box_, control({left, top, width, 20}, color, true), EditSettings{.initialText = initialText});
}

THIEdit* MethodPanel::cell(int left, int top, int width) { return input("0", left, top, width); }

THIEdit* MethodPanel::readout(Rect rect) {
    return make<THIEdit>(box_, control(rect, kResultColor, true),
                         EditSettings{.initialText = "0", .valueKind = ValueKind::Text, .readOnly = true});
}

THIMathParse* MethodPanel::formula(const FormulaText& text) {
    return make<THIMathParse>(MathParseSettings{.argCount = text.args, .formula = text.text});
}

THIMath* MethodPanel::math(MathOperation operation, double operand1Default, double operand2Default) {
    return make<THIMath>(MathSettings{
        .operation = operation, .operand1Default = operand1Default, .operand2Default = operand2Default});
}

THIEdit* MethodInputPanel::precisionBox() {
    return make<THIEdit>(box(), control({225, 75, 75, 20}, platform::kColorWindow, true),
                         EditSettings{.initialText = "0.0001", .valueKind = ValueKind::Text, .readOnly = true});
}

THIScrollBar* MethodInputPanel::precisionStepper() {
    return make<THIScrollBar>(box(), control({300, 75, 40, 20}, platform::kColorBtnHighlight),
                              ScrollSettings{.min = 0, .max = 10, .page = 32, .position = 4, .vertical = true});
}

// Moving the stepper resets PrecisionBase, whose value event starts PrecisionMath. The exponent
// comes from the stepper's position, and the power is written into PrecisionEdit as text. At the
// starting position 4 this gives 0.1^4 = 0.0001, the text precisionBox starts with.
void MethodInputPanel::wirePrecisionSelector() {
    PrecisionScroll->positionEvent = to<&THIMemory::reset>(PrecisionBase);
    PrecisionBase->valueEvent = calcOf(PrecisionMath);
    PrecisionMath->operand2Source = to<&THIScrollBar::position>(PrecisionScroll);
    PrecisionMath->resultEvent = setTextOf(PrecisionEdit);
}

}  // namespace gascalc
