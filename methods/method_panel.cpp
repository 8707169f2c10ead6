#include "methods/method_panel.h"

#include "methods/style.h"

namespace gascalc {

using style::control;
using style::kWhite;

THIGroupBox* MethodPanel::makeBox(THIWin* parentControl, const char* caption) {
    box_ = make<THIGroupBox>(parentControl, control({9, 30, 355, 103}, kWhite), caption);
    return box_;
}

THILabel* MethodPanel::label(const char* caption, Rect rect) {
    return make<THILabel>(box_, control(rect, kWhite), caption);
}

THIEdit* MethodPanel::input(const char* initialText, int left, int top, int width, Color color) {
    return make<THIEdit>(box_, control({left, top, width, 20}, color, true), EditSettings{.initialText = initialText});
}

THIEdit* MethodPanel::cell(int left, int top, int width) { return input("0", left, top, width); }

THIEdit* MethodPanel::precisionBox() {
    return make<THIEdit>(box_, control({225, 75, 75, 20}, platform::kColorWindow, true),
                         EditSettings{.initialText = "0.0001", .valueKind = ValueKind::Text, .readOnly = true});
}

THIScrollBar* MethodPanel::precisionStepper() {
    return make<THIScrollBar>(box_, control({300, 75, 40, 20}, platform::kColorBtnHighlight),
                              ScrollSettings{.min = 0, .max = 10, .page = 32, .position = 4, .vertical = true});
}

THIMathParse* MethodPanel::formula(int argCount, const char* text) {
    return make<THIMathParse>(MathParseSettings{.argCount = argCount, .formula = text});
}

THIMath* MethodPanel::math(MathOperation operation, double operand1Default, double operand2Default) {
    return make<THIMath>(MathSettings{
        .operation = operation, .operand1Default = operand1Default, .operand2Default = operand2Default});
}

void MethodPanel::wirePrecisionSelector() {
    PrecisionScroll->positionEvent = to<&THIMemory::reset>(PrecisionBase);
    PrecisionBase->valueEvent = to<&THIMath::calc>(PrecisionMath);
    PrecisionMath->operand2Source = to<&THIScrollBar::position>(PrecisionScroll);
    PrecisionMath->resultEvent = to<&THIEdit::setText>(PrecisionEdit);
}

}  // namespace gascalc
