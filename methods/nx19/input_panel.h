// The NX-19 mod input panel, which is also the method's whole calculation.
//
// Outer points:
//   eventIn[0]  raise the panel above the other methods' panels
//   eventIn[1]  calculate: CalcHub starts rows 1 to 7; from DTaEdit on, each
//               cell's changeEvent starts the next formula, so the remaining
//               nineteen rows run nested inside one another
//   dataOut[0]  Zфc as ZfcEdit holds it
//   dataOut[1]  Кc as KcEdit holds it
//
// Every intermediate value is kept as text in a hidden cell: a number box
// placed below the group box's visible area, so the box clips it. A formula
// reads each argument either from a cell (the number its text reads as) or
// from an earlier formula's `result` (the full double); which one is part of
// the method, because a cell holds only the digits formatReal writes.
#pragma once

#include "methods/method_panel.h"

namespace gascalc::nx19 {

class InputPanel : public MethodInputPanel, public GasStateInputs {
public:
    InputPanel(THIMultiElement& owner, THIWin* parentControl);

    // The labels are created in place and have no field.
    THIGroupBox* Nx19InputBox = nullptr;

    // Hidden cells (the visible inputs and the stepper are in the bases).
    THIEdit* PpkEdit = nullptr;
    THIEdit* PaEdit = nullptr;
    THIEdit* TaEdit = nullptr;
    THIEdit* PabsEdit = nullptr;
    THIEdit* TEdit = nullptr;
    THIEdit* TpkEdit = nullptr;
    THIEdit* DTaEdit = nullptr;
    THIEdit* TpkStdEdit = nullptr;
    THIEdit* PaStdEdit = nullptr;
    THIEdit* TaStdEdit = nullptr;
    THIEdit* DTaStdEdit = nullptr;
    THIEdit* FStdEdit = nullptr;
    THIEdit* VoStdEdit = nullptr;
    THIEdit* Q1StdEdit = nullptr;
    THIEdit* QoStdEdit = nullptr;
    THIEdit* V1StdEdit = nullptr;
    THIEdit* V2StdEdit = nullptr;
    THIEdit* ZcEdit = nullptr;
    THIEdit* KcEdit = nullptr;
    THIEdit* V2Edit = nullptr;
    THIEdit* FEdit = nullptr;
    THIEdit* QoEdit = nullptr;
    THIEdit* Q1Edit = nullptr;
    THIEdit* VoEdit = nullptr;
    THIEdit* V1Edit = nullptr;
    THIEdit* ZfcEdit = nullptr;

    // The calculation, in firing order.
    THIHub* CalcHub = nullptr;
    THIMathParse* PaFormula = nullptr;
    THIMath* TMath = nullptr;
    THIMathParse* FFormula = nullptr;
    THIMathParse* PaStdFormula = nullptr;
    THIMathParse* DTaStdFormula = nullptr;
    THIMathParse* FStdFormula = nullptr;
    THIMathParse* ZcFormula = nullptr;

    // Relays where one source feeds several readers.
    THIGetData* DensityReader = nullptr;
    THIGetData* PrecisionReader = nullptr;

private:
    // Elements only the panel's own wiring reaches.
    THIMathParse* PabsFormula = nullptr;
    THIMathParse* PpkFormula = nullptr;
    THIMathParse* TpkFormula = nullptr;
    THIMathParse* TaFormula = nullptr;
    THIMathParse* DTaFormula = nullptr;
    THIMathParse* Q1Formula = nullptr;
    THIMathParse* QoFormula = nullptr;
    THIMathParse* VoFormula = nullptr;
    THIMathParse* V1Formula = nullptr;
    THIMathParse* V2Formula = nullptr;
    THIMathParse* ZfcFormula = nullptr;
    THIMathParse* TpkStdFormula = nullptr;
    THIMathParse* TaStdFormula = nullptr;
    THIMathParse* Q1StdFormula = nullptr;
    THIMathParse* QoStdFormula = nullptr;
    THIMathParse* VoStdFormula = nullptr;
    THIMathParse* V1StdFormula = nullptr;
    THIMathParse* V2StdFormula = nullptr;
    THIMathParse* KcFormula = nullptr;
    THIGetData* Co2Reader = nullptr;
    THIGetData* N2Reader = nullptr;
    THIGetData* TaReader = nullptr;
    THIGetData* PaResultReader = nullptr;
    THIGetData* PaCellReader = nullptr;
    THIGetData* DTaReader = nullptr;
    THIGetData* Q1Reader = nullptr;
    THIGetData* QoReader = nullptr;
    THIGetData* Q1StdReader = nullptr;
    THIGetData* QoStdReader = nullptr;
    THIGetData* PaStdReader = nullptr;

    void createInputs();
    void createCells();
    void createCalculation();
    void wireOuterPoints();
    void wireFirstStage();
    void wireWorkingChain();
    void wireStandardChain();

    THILabel* cellLabel(const char* caption, int left, int top);
};

}  // namespace gascalc::nx19
