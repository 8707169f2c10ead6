// What the method panels build from. A panel makes its group box first, then
// its elements in drawing order through these helpers, then attaches its
// connector, then wires in named steps, one link a line, with the links below.
#pragma once

#include "formula/elements.h"
#include "methods/formula_text.h"
#include "runtime/elements.h"

namespace gascalc {

class MethodPanel : public TClassMultiBase {
protected:
    // The panel's group box, the upper (inputs) or the lower (results) one of
    // a tab; the controls below are made inside it.
    THIGroupBox* makeInputBox(THIWin* parentControl, const char* caption);
    THIGroupBox* makeResultBox(THIWin* parentControl, const char* caption);

    // A label that fits itself to its caption.
    THILabel* label(const char* caption, Rect rect);
    // A label that keeps the size it is given, its caption wrapped inside.
    THILabel* fixedLabel(const char* caption, Rect rect);
    // A number box the user types into, bold on the window colour unless told otherwise.
    THIEdit* input(const char* initialText, int left, int top, int width, Color color = platform::kColorWindow);
    // A hidden value cell: a number box that carries one intermediate result as
    // text, placed below or right of the box's visible area so it is clipped away.
    THIEdit* cell(int left, int top, int width = 50);
    // A read-only box that shows a result as text, bold on the result colour.
    THIEdit* readout(Rect rect);
    THIMathParse* formula(const FormulaText& text);
    THIMath* math(MathOperation operation, double operand1Default, double operand2Default);

    // The links the wiring names. An argument wired to valueOf(cell) or through
    // a reader of a cell reads the cell's text as a number; one wired to
    // resultOf(element) gets the element's full double.
    static Link valueOf(THIEdit* edit) { return to<&THIEdit::value>(edit); }
    static Link setTextOf(THIEdit* edit) { return to<&THIEdit::setText>(edit); }
    static Link resultOf(THIMathParse* formula) { return to<&THIMathParse::result>(formula); }
    static Link resultOf(THIMath* math) { return to<&THIMath::result>(math); }
    static Link calcOf(THIMathParse* formula) { return to<&THIMathParse::calc>(formula); }
    static Link calcOf(THIMath* math) { return to<&THIMath::calc>(math); }
    // The index is the reader's output the argument is drawn from; the reader ignores it.
    static Link relay(THIGetData* reader, std::uint16_t output) { return to<&THIGetData::value>(reader, output); }
    // Outer data input i of the panel, as the parent scheme provides it.
    Link outerInput(std::uint16_t i) { return to<&THIEditMulti::dataIn>(connector, i); }

    THIGroupBox* box() const { return box_; }

private:
    THIGroupBox* box_ = nullptr;
};

// An input panel: the numbers the user types and the rounding-step selector.
class MethodInputPanel : public MethodPanel {
public:
    // The rounding step: the stepper's position p gives 0.1^p, shown as text.
    THIEdit* PrecisionEdit = nullptr;
    THIScrollBar* PrecisionScroll = nullptr;
    THIMemory* PrecisionBase = nullptr;
    THIMath* PrecisionMath = nullptr;

protected:
    // The read-only box that shows the rounding step the stepper sets.
    THIEdit* precisionBox();
    // The up-down stepper that chooses the rounding step's power, 0 to 10, starting at 4.
    THIScrollBar* precisionStepper();

    // Each move of the stepper: 0.1 to the power of its position, into PrecisionEdit.
    void wirePrecisionSelector();
};

// The six measured values GERG-91 mod and NX-19 mod both take.
struct GasStateInputs {
    THIEdit* BarometricPressureEdit = nullptr;
    THIEdit* GaugePressureEdit = nullptr;
    THIEdit* TemperatureEdit = nullptr;
    THIEdit* DensityEdit = nullptr;
    THIEdit* Co2Edit = nullptr;
    THIEdit* N2Edit = nullptr;
};

}  // namespace gascalc
