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

#include "methods/method_panel.h"

namespace gascalc::gerg91 {

class InputPanel : public MethodPanel, public GasStateInputs {
public:
    InputPanel(THIMultiElement& owner, THIWin* parentControl);

    // The elements in creation order, which is also the stacking order of the
    // controls; the labels between them are created in place and have no field.
    THIGroupBox* GergInputBox = nullptr;
    THIEdit* XaEdit = nullptr;
    THIEdit* KEdit = nullptr;
    THIHub* CalcHub = nullptr;
    THIEdit* XyEdit = nullptr;
    THIEdit* XeEdit = nullptr;
    THIEdit* ZcEdit = nullptr;
    THIMathParse* ZcFormula = nullptr;
    THIMathParse* MeFormula = nullptr;
    THIEdit* MeEdit = nullptr;
    THIGetData* DensityReader = nullptr;
    THIEdit* HEdit = nullptr;
    THIMath* TMath = nullptr;
    THIEdit* TEdit = nullptr;
    THIEdit* B1Edit = nullptr;
    THIEdit* B2Edit = nullptr;
    THIEdit* B23Edit = nullptr;
    THIEdit* B3Edit = nullptr;
    THIEdit* C1Edit = nullptr;
    THIEdit* C2Edit = nullptr;
    THIEdit* C3Edit = nullptr;
    THIEdit* C223Edit = nullptr;
    THIEdit* C233Edit = nullptr;
    THIEdit* BStarEdit = nullptr;
    THIEdit* CStarEdit = nullptr;
    THIMathParse* BmFormula = nullptr;
    THIEdit* BmEdit = nullptr;
    THIEdit* CmEdit = nullptr;
    THIMathParse* bFormula = nullptr;
    THIEdit* bEdit = nullptr;
    THIEdit* PabsEdit = nullptr;
    THIMathParse* C0Formula = nullptr;
    THIEdit* C0Edit = nullptr;
    THIMathParse* B0Formula = nullptr;
    THIEdit* B0Edit = nullptr;
    THIEdit* A1Edit = nullptr;
    THIEdit* A0Edit = nullptr;
    THIMathParse* A2Formula = nullptr;
    THIEdit* A2Edit = nullptr;
    THIEdit* zEdit = nullptr;
    THIGetData* PrecisionReader = nullptr;

private:
    // Elements only the panel's own wiring reaches.
    THIMathParse* XeFormula = nullptr;
    THIMathParse* KFormula = nullptr;
    THIMath* XaMath = nullptr;
    THIMath* XyMath = nullptr;
    THIGetData* XaReader = nullptr;
    THIGetData* XyReader = nullptr;
    THIMathParse* HFormula = nullptr;
    THIMathParse* B1Formula = nullptr;
    THIMathParse* B2Formula = nullptr;
    THIMathParse* B23Formula = nullptr;
    THIGetData* TReader = nullptr;
    THIMathParse* B3Formula = nullptr;
    THIMathParse* C1Formula = nullptr;
    THIMathParse* C2Formula = nullptr;
    THIMathParse* C3Formula = nullptr;
    THIMathParse* C223Formula = nullptr;
    THIMathParse* C233Formula = nullptr;
    THIMathParse* BStarFormula = nullptr;
    THIMathParse* CStarFormula = nullptr;
    THIMathParse* CmFormula = nullptr;
    THIGetData* XeReader = nullptr;
    THIMath* PabsMath = nullptr;
    THIMathParse* A1Formula = nullptr;
    THIMathParse* A0Formula = nullptr;
    THIMathParse* zFormula = nullptr;

    void createElements(THIWin* parentControl);
    void wireOuterPoints();
    void wireFirstStage();
    void wireSecondStage();
    void wireCalcHub();
};

}  // namespace gascalc::gerg91
