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
// the wiring keeps each one as drawn.
#pragma once

#include "methods/method_panel.h"

namespace gascalc::gerg91 {

class InputPanel : public MethodInputPanel, public GasStateInputs {
public:
    InputPanel(THIMultiElement& owner, THIWin* parentControl);

    // The elements in creation order, which is also the stacking order of the
    // controls; the labels between them are created in place and have no field.
    // The inputs and the precision selector are declared in the bases.
    THIGroupBox* GergInputBox;
    THIEdit* XaEdit;
    THIEdit* KEdit;
    THIHub* CalcHub;
    THIEdit* XyEdit;
    THIEdit* XeEdit;
    THIEdit* ZcEdit;
    THIMathParse* ZcFormula;
    THIMathParse* MeFormula;
    THIEdit* MeEdit;
    THIGetData* DensityReader;
    THIEdit* HEdit;
    THIMath* TMath;
    THIEdit* TEdit;
    THIEdit* B1Edit;
    THIEdit* B2Edit;
    THIEdit* B23Edit;
    THIEdit* B3Edit;
    THIEdit* C1Edit;
    THIEdit* C2Edit;
    THIEdit* C3Edit;
    THIEdit* C223Edit;
    THIEdit* C233Edit;
    THIEdit* BStarEdit;
    THIEdit* CStarEdit;
    THIMathParse* BmFormula;
    THIEdit* BmEdit;
    THIEdit* CmEdit;
    THIMathParse* bFormula;
    THIEdit* bEdit;
    THIEdit* PabsEdit;
    THIMathParse* C0Formula;
    THIEdit* C0Edit;
    THIMathParse* B0Formula;
    THIEdit* B0Edit;
    THIEdit* A1Edit;
    THIEdit* A0Edit;
    THIMathParse* A2Formula;
    THIEdit* A2Edit;
    THIEdit* zEdit;
    THIGetData* PrecisionReader;

private:
    // Elements only the panel's own wiring reaches.
    THIMathParse* XeFormula;
    THIMathParse* KFormula;
    THIMath* XaMath;
    THIMath* XyMath;
    THIGetData* XaReader;
    THIGetData* XyReader;
    THIMathParse* HFormula;
    THIMathParse* B1Formula;
    THIMathParse* B2Formula;
    THIMathParse* B23Formula;
    THIGetData* TReader;
    THIMathParse* B3Formula;
    THIMathParse* C1Formula;
    THIMathParse* C2Formula;
    THIMathParse* C3Formula;
    THIMathParse* C223Formula;
    THIMathParse* C233Formula;
    THIMathParse* BStarFormula;
    THIMathParse* CStarFormula;
    THIMathParse* CmFormula;
    THIGetData* XeReader;
    THIMath* PabsMath;
    THIMathParse* A1Formula;
    THIMathParse* A0Formula;
    THIMathParse* zFormula;

    void createInputs();
    void createComposition();
    void createCoefficients();
    void createCubic();
    void wireOuterPoints();
    void wireFirstStage();
    void wireSecondStage();
    void wireCalcHub();
};

}  // namespace gascalc::gerg91
