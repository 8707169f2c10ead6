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

#include "formula/elements.h"
#include "runtime/elements.h"

namespace gascalc {

namespace nx19 {
class InputPanel : public TClassMultiBase {
public:
    InputPanel(THIMultiElement& owner, THIWin* parentControl);

    THIGroupBox* Nx19InputBox = nullptr;

    // Visible inputs and the precision stepper.
    THIEdit* GaugePressureEdit = nullptr;
    THILabel* GaugePressureLabel = nullptr;
    THILabel* TemperatureLabel = nullptr;
    THIEdit* TemperatureEdit = nullptr;
    THIEdit* DensityEdit = nullptr;
    THILabel* DensityLabel = nullptr;
    THIEdit* PrecisionEdit = nullptr;
    THILabel* PrecisionLabel = nullptr;
    THILabel* Co2Label = nullptr;
    THIEdit* Co2Edit = nullptr;
    THIEdit* N2Edit = nullptr;
    THILabel* N2Label = nullptr;
    THIScrollBar* PrecisionScroll = nullptr;
    THILabel* BarometricPressureLabel = nullptr;
    THIEdit* BarometricPressureEdit = nullptr;

    // Hidden cells, each with the label that names its quantity.
    THIEdit* PpkEdit = nullptr;
    THILabel* PpkLabel = nullptr;
    THIEdit* PaEdit = nullptr;
    THILabel* PaLabel = nullptr;
    THIEdit* TaEdit = nullptr;
    THILabel* TaLabel = nullptr;
    THIEdit* PabsEdit = nullptr;
    THILabel* PabsLabel = nullptr;
    THILabel* PabsUnitLabel = nullptr;
    THIEdit* TEdit = nullptr;
    THILabel* TLabel = nullptr;
    THIEdit* TpkEdit = nullptr;
    THILabel* TpkLabel = nullptr;
    THIEdit* DTaEdit = nullptr;
    THILabel* DTaLabel = nullptr;
    THIEdit* TpkStdEdit = nullptr;
    THILabel* TpkStdLabel = nullptr;
    THIEdit* PaStdEdit = nullptr;
    THILabel* PaStdLabel = nullptr;
    THIEdit* TaStdEdit = nullptr;
    THILabel* TaStdLabel = nullptr;
    THIEdit* DTaStdEdit = nullptr;
    THILabel* DTaStdLabel = nullptr;
    THIEdit* FStdEdit = nullptr;
    THILabel* FStdLabel = nullptr;
    THIEdit* VoStdEdit = nullptr;
    THILabel* VoStdLabel = nullptr;
    THIEdit* Q1StdEdit = nullptr;
    THILabel* Q1StdLabel = nullptr;
    THIEdit* QoStdEdit = nullptr;
    THILabel* QoStdLabel = nullptr;
    THIEdit* V1StdEdit = nullptr;
    THILabel* V1StdLabel = nullptr;
    THIEdit* V2StdEdit = nullptr;
    THILabel* V2StdLabel = nullptr;
    THIEdit* ZcEdit = nullptr;
    THILabel* ZcLabel = nullptr;
    THIEdit* KcEdit = nullptr;
    THILabel* KcLabel = nullptr;
    THIEdit* V2Edit = nullptr;
    THILabel* V2Label = nullptr;
    THIEdit* FEdit = nullptr;
    THILabel* FLabel = nullptr;
    THIEdit* QoEdit = nullptr;
    THILabel* QoLabel = nullptr;
    THIEdit* Q1Edit = nullptr;
    THILabel* Q1Label = nullptr;
    THIEdit* VoEdit = nullptr;
    THILabel* VoLabel = nullptr;
    THIEdit* V1Edit = nullptr;
    THILabel* V1Label = nullptr;
    THIEdit* ZfcEdit = nullptr;
    THILabel* ZfcLabel = nullptr;

    // The calculation, in firing order.
    THIHub* CalcHub = nullptr;
    THIMathParse* PabsFormula = nullptr;
    THIMathParse* PpkFormula = nullptr;
    THIMathParse* PaFormula = nullptr;
    THIMath* TMath = nullptr;
    THIMathParse* TpkFormula = nullptr;
    THIMathParse* TaFormula = nullptr;
    THIMathParse* DTaFormula = nullptr;
    THIMathParse* FFormula = nullptr;
    THIMathParse* Q1Formula = nullptr;
    THIMathParse* QoFormula = nullptr;
    THIMathParse* VoFormula = nullptr;
    THIMathParse* V1Formula = nullptr;
    THIMathParse* V2Formula = nullptr;
    THIMathParse* ZfcFormula = nullptr;
    THIMathParse* TpkStdFormula = nullptr;
    THIMathParse* PaStdFormula = nullptr;
    THIMathParse* TaStdFormula = nullptr;
    THIMathParse* DTaStdFormula = nullptr;
    THIMathParse* FStdFormula = nullptr;
    THIMathParse* Q1StdFormula = nullptr;
    THIMathParse* QoStdFormula = nullptr;
    THIMathParse* VoStdFormula = nullptr;
    THIMathParse* V1StdFormula = nullptr;
    THIMathParse* V2StdFormula = nullptr;
    THIMathParse* ZcFormula = nullptr;
    THIMathParse* KcFormula = nullptr;

    // The precision stepper's chain: 0.1 raised to the stepper's position.
    THIMemory* PrecisionBase = nullptr;
    THIMath* PrecisionMath = nullptr;

    // Relays where one source feeds several readers.
    THIGetData* DensityReader = nullptr;
    THIGetData* Co2Reader = nullptr;
    THIGetData* N2Reader = nullptr;
    THIGetData* PrecisionReader = nullptr;
    THIGetData* TaReader = nullptr;
    THIGetData* PaResultReader = nullptr;
    THIGetData* PaCellReader = nullptr;
    THIGetData* DTaReader = nullptr;
    THIGetData* Q1Reader = nullptr;
    THIGetData* QoReader = nullptr;
    THIGetData* Q1StdReader = nullptr;
    THIGetData* QoStdReader = nullptr;
    THIGetData* PaStdReader = nullptr;

private:
    void createInputs();
    void createCells();
    void createCalculation();
    void wireOuterPoints();
    void wirePrecision();
    void wireFirstStage();
    void wireWorkingChain();
    void wireStandardChain();

    THIEdit* cell(int left, int top, int width = 50);
    THILabel* cellLabel(const char* caption, int left, int top);
    THIMathParse* formula(int argCount, const char* text);
};
}  // namespace nx19

}  // namespace gascalc
