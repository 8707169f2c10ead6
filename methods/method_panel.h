// What the method input panels build from: a group box holding numbers the
// user types, labels, hidden value cells, and formula and arithmetic elements.
// A panel makes its box first, then its elements in drawing order through
// these helpers, then wires them in steps, one link a line.
#pragma once

#include "formula/elements.h"
#include "runtime/elements.h"

namespace gascalc {

class MethodPanel : public TClassMultiBase {
public:
    // The rounding step: the stepper's position p gives 0.1^p, shown as text.
    THIEdit* PrecisionEdit = nullptr;
    THIScrollBar* PrecisionScroll = nullptr;
    THIMemory* PrecisionBase = nullptr;
    THIMath* PrecisionMath = nullptr;

protected:
    // The panel's group box; the controls below are made inside it.
    THIGroupBox* makeBox(THIWin* parentControl, const char* caption);

    THILabel* label(const char* caption, Rect rect);
    // A number box the user types into, bold on the window colour unless told otherwise.
    THIEdit* input(const char* initialText, int left, int top, int width, Color color = platform::kColorWindow);
    // A hidden value cell: a number box that carries one intermediate result as
    // text, placed below or right of the box's visible area so it is clipped away.
    THIEdit* cell(int left, int top, int width = 50);
    // The read-only box that shows the rounding step the stepper sets.
    THIEdit* precisionBox();
    // The up-down stepper that chooses the rounding step's power, 0 to 10, starting at 4.
    THIScrollBar* precisionStepper();
    THIMathParse* formula(int argCount, const char* text);
    THIMath* math(MathOperation operation, double operand1Default, double operand2Default);

    // Each move of the stepper: 0.1 to the power of its position, into PrecisionEdit.
    void wirePrecisionSelector();

private:
    THIGroupBox* box_ = nullptr;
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
