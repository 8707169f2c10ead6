// The GERG-91 mod input-and-calculation sub-scheme: the six measured inputs,
// the rounding-step selector, one hidden value cell per intermediate quantity
// (below the visible height of the group box, so clipped away), and the 29
// computing elements that CalcHub runs in a fixed order.
//
// Outer points:
//   eventIn[0]  raise the input box
//   eventIn[1]  run the whole calculation
//   dataOut[0]  z, read from the text of zEdit
//   dataOut[1]  K, read from the text of KEdit
//
// Which argument reads a cell (a value that went through text and back) and
// which reads an element's result (the full double) is part of the method:
// the wiring below keeps each one as drawn.
#pragma once

#include "formula/elements.h"
#include "runtime/elements.h"

namespace gascalc {

namespace gerg91 {
class InputPanel : public TClassMultiBase {
public:
    InputPanel(THIMultiElement& owner, THIWin* parentControl);

    // The elements in creation order, which is also the stacking order of the
    // controls; the labels between them are created in place and have no field.
    THIGroupBox* GergInputBox;
    THIMathParse* XeFormula;
    THIEdit* GaugePressureEdit;
    THIMath* PrecisionMath;
    THIEdit* TemperatureEdit;
    THIEdit* DensityEdit;
    THIEdit* PrecisionEdit;
    THIMathParse* KFormula;
    THIEdit* Co2Edit;
    THIEdit* N2Edit;
    THIScrollBar* PrecisionScroll;
    THIMemory* PrecisionBase;
    THIEdit* BarometricPressureEdit;
    THIMath* XaMath;
    THIEdit* XaEdit;
    THIEdit* KEdit;
    THIMath* XyMath;
    THIHub* CalcHub;
    THIEdit* XyEdit;
    THIEdit* XeEdit;
    THIEdit* ZcEdit;
    THIMathParse* ZcFormula;
    THIMathParse* MeFormula;
    THIEdit* MeEdit;
    THIGetData* XaReader;
    THIGetData* XyReader;
    THIGetData* DensityReader;
    THIMathParse* HFormula;
    THIEdit* HEdit;
    THIMath* TMath;
    THIEdit* TEdit;
    THIEdit* B1Edit;
    THIMathParse* B1Formula;
    THIMathParse* B2Formula;
    THIEdit* B2Edit;
    THIMathParse* B23Formula;
    THIEdit* B23Edit;
    THIGetData* TReader;
    THIEdit* B3Edit;
    THIMathParse* B3Formula;
    THIMathParse* C1Formula;
    THIEdit* C1Edit;
    THIMathParse* C2Formula;
    THIEdit* C2Edit;
    THIMathParse* C3Formula;
    THIEdit* C3Edit;
    THIMathParse* C223Formula;
    THIEdit* C223Edit;
    THIMathParse* C233Formula;
    THIEdit* C233Edit;
    THIMathParse* BStarFormula;
    THIEdit* BStarEdit;
    THIMathParse* CStarFormula;
    THIEdit* CStarEdit;
    THIMathParse* BmFormula;
    THIEdit* BmEdit;
    THIMathParse* CmFormula;
    THIEdit* CmEdit;
    THIGetData* XeReader;
    THIMathParse* bFormula;
    THIEdit* bEdit;
    THIEdit* PabsEdit;
    THIMath* PabsMath;
    THIMathParse* C0Formula;
    THIEdit* C0Edit;
    THIMathParse* B0Formula;
    THIEdit* B0Edit;
    THIMathParse* A1Formula;
    THIEdit* A1Edit;
    THIMathParse* A0Formula;
    THIEdit* A0Edit;
    THIMathParse* A2Formula;
    THIEdit* A2Edit;
    THIMathParse* zFormula;
    THIEdit* zEdit;
    THIGetData* PrecisionReader;

private:
    void createElements(THIWin* parentControl);
    void wireOuterPoints();
    void wirePrecisionSelector();
    void wireFirstStage();
    void wireSecondStage();
    void wireCalcHub();

    // Creation helpers: each makes one element inside GergInputBox.
    void label(const char* caption, Rect rect);
    THIEdit* input(const char* initialText, int left, int top, int width);
    THIEdit* cell(int left, int top, int width);
    THIMathParse* formula(int argCount, const char* text);
    THIMath* math(MathOperation operation, double operand1Default, double operand2Default);
};
}  // namespace gerg91

}  // namespace gascalc
