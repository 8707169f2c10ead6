/*
 * Builds the NX-19 mod input box, its hidden cells and the whole calculation, then links them into
 * one event-driven chain. Everything is created before anything is wired, because each wire step
 * refers to elements the create steps made. A calculate event fires CalcHub's seven first-stage
 * rows. The seventh writes dTa, and from there each formula writes a cell whose change starts the
 * next, through Zfc and then the standard chain to Kc.
 */
#include "methods/nx19/input_panel.h"

#include "methods/nx19/formulas.h"

namespace gascalc {

// The box is made first so the helpers place everything inside it. The connector must exist before
// it is attached and before wireOuterPoints gives its points targets. The box is set as
// mainControl last.
nx19::InputPanel::InputPanel(THIMultiElement& owner, THIWin* parentControl) {
    Nx19InputBox = makeInputBox(parentControl, "Исходные данные");
    connector = make<THIEditMulti>(2, 2);
    createInputs();
    createCells();
    createCalculation();
    attach(connector, owner);
    wireOuterPoints();
    wirePrecisionSelector();
    wireFirstStage();
    wireWorkingChain();
    wireStandardChain();
    mainControl = Nx19InputBox;
}

// The defaults are 1.03322 and 0.1 kgf/cm2, 20 °C, 0.7 kg/m3, 0.05 % CO2 and 0.65 % N2. Controls
// are made in drawing order, so a label may come before or after its box.
void nx19::InputPanel::createInputs() {
    GaugePressureEdit = input("0.1", 10, 75, 60);
    label("Pизб, кгс/см2", {9, 61, 77, 12});
    label("Температура, *С", {100, 20, 88, 17});
    TemperatureEdit = input("20", 100, 35, 100);
    DensityEdit = input("0.7", 225, 35, 110);
    label("Плотность, кг/м3", {225, 18, 94, 17});
    PrecisionEdit = precisionBox();
    label("Точность расчета", {225, 60, 94, 12});
    label("СО2, %", {100, 62, 39, 12});
    Co2Edit = input("0.05", 100, 75, 50);
    N2Edit = input("0.65", 155, 75, 45);
    label("N2, %", {155, 61, 32, 12});
    PrecisionScroll = precisionStepper();
    label("Р бар. кгс/см2", {10, 20, 80, 17});
    BarometricPressureEdit = input("1.03322", 10, 35, 60);
}

THILabel* nx19::InputPanel::cellLabel(const char* caption, int left, int top) {
    return label(caption, {left, top, 25, 13});
}

// Below the box's visible 103 pixels (or right of its 355), so clipped, not hidden.
void nx19::InputPanel::createCells() {
    PpkEdit = cell(5, 265);         cellLabel("Pпк", 5, 245);
    PaEdit = cell(55, 265);         cellLabel("Ра", 55, 245);
    TaEdit = cell(160, 265);        cellLabel("Та", 160, 245);
    PabsEdit = cell(60, 220);       cellLabel("Pаб", 60, 200);
                                    cellLabel("MPa", 110, 220);
    TEdit = cell(5, 220);           cellLabel("Таб", 10, 205);
    TpkEdit = cell(105, 265);       cellLabel("Тпк", 105, 250);
    DTaEdit = cell(215, 265);       cellLabel("dТа", 215, 245);
    TpkStdEdit = cell(65, 355);     cellLabel("Тпк", 65, 335);
    PaStdEdit = cell(5, 385, 110);  cellLabel("Ра", 5, 335);
    TaStdEdit = cell(441, 310);     cellLabel("Та", 441, 290);
    DTaStdEdit = cell(125, 355);    cellLabel("dТа", 125, 335);
    FStdEdit = cell(180, 355);      cellLabel("F", 180, 335);
    VoStdEdit = cell(338, 358);     cellLabel("Во", 341, 338);
    Q1StdEdit = cell(280, 355);     cellLabel("Q1", 280, 335);
    QoStdEdit = cell(228, 356);     cellLabel("Qо", 231, 336);
    V1StdEdit = cell(393, 358);     cellLabel("В1", 396, 338);
    V2StdEdit = cell(448, 358);     cellLabel("В2", 451, 338);
    ZcEdit = cell(503, 358);        cellLabel("Zc", 506, 338);
    KcEdit = cell(558, 358);        cellLabel("Кc", 561, 338);
    V2Edit = cell(326, 306);        cellLabel("В2", 326, 286);
    FEdit = cell(110, 307);         cellLabel("F", 113, 289);
    QoEdit = cell(160, 307);        cellLabel("Qо", 163, 289);
    Q1Edit = cell(215, 307);        cellLabel("Q1", 218, 289);
    VoEdit = cell(270, 307);        cellLabel("Во", 273, 289);
    V1Edit = cell(270, 307);        cellLabel("В1", 273, 289);
    ZfcEdit = cell(383, 308);       cellLabel("Zфc", 386, 288);
}

// Creates every element unwired. Where the working and standard steps match, both rows share one
// formula text but each gets its own element.
void nx19::InputPanel::createCalculation() {
    CalcHub = make<THIHub>(7, 1);
    PabsFormula = formula(kPabsFormula);
    PpkFormula = formula(kPpkFormula);
    PaFormula = formula(kPaFormula);
    // Celsius to kelvin: operand 2 defaults to 273.15, so the default 20 °C gives T = 293.15 K.
    TMath = math(MathOperation::Add, 0, 273.15);
    TpkFormula = formula(kTpkFormula);
    TaFormula = formula(kTaFormula);
    DTaFormula = formula(kDTaFormula);
    FFormula = formula(kFFormula);
    Q1Formula = formula(kQ1Formula);
    QoFormula = formula(kQoFormula);
    VoFormula = formula(kVoFormula);
    V1Formula = formula(kV1Formula);
    V2Formula = formula(kV2Formula);
    ZfcFormula = formula(kZfcFormula);
    TpkStdFormula = formula(kTpkFormula);
    PaStdFormula = formula(kPaStdFormula);
    TaStdFormula = formula(kTaStdFormula);
    DTaStdFormula = formula(kDTaFormula);
    FStdFormula = formula(kFFormula);
    Q1StdFormula = formula(kQ1Formula);
    QoStdFormula = formula(kQoStdFormula);
    VoStdFormula = formula(kVoFormula);
    V1StdFormula = formula(kV1StdFormula);
    V2StdFormula = formula(kV2Formula);
    ZcFormula = formula(kZcFormula);
    KcFormula = formula(kKcFormula);

    // The base 0.1 is kept as text in PrecisionBase. wirePrecisionSelector links PrecisionMath to
    // it and to the stepper.
    PrecisionBase = make<THIMemory>(TData::string("0.1"));
    PrecisionMath = math(MathOperation::Power, 0, 0);

    // Each reader's count matches the formulas that draw on it, one relay index each. Density, CO2
    // and N2 feed Ppk, Tpk and TpkStd; the step feeds Zfc and Kc; Ta feeds Q1, Qo and Zfc; Pa's
    // result feeds F, and Pa's cell feeds Vo and Zfc.
    DensityReader = make<THIGetData>(3);
    Co2Reader = make<THIGetData>(3);
    N2Reader = make<THIGetData>(3);
    PrecisionReader = make<THIGetData>(2);
    TaReader = make<THIGetData>(3);
    PaResultReader = make<THIGetData>(1);
    PaCellReader = make<THIGetData>(2);
    DTaReader = make<THIGetData>(1);
    Q1Reader = make<THIGetData>(2);
    QoReader = make<THIGetData>(2);
    Q1StdReader = make<THIGetData>(2);
    QoStdReader = make<THIGetData>(2);
    PaStdReader = make<THIGetData>(2);
}

// The outer points match the description's indices. Event 0 shows the box, event 1 fires the hub,
// and data 0 and 1 read Zfc and Kc from their cells as numbers.
void nx19::InputPanel::wireOuterPoints() {
    connector->eventIn[0] = to<&THIWin::show>(Nx19InputBox);
    connector->eventIn[1] = to<&THIHub::fireAll>(CalcHub);
    connector->dataOut[0] = valueOf(ZfcEdit);
    connector->dataOut[1] = valueOf(KcEdit);

    DensityReader->source = valueOf(DensityEdit);
    Co2Reader->source = valueOf(Co2Edit);
    N2Reader->source = valueOf(N2Edit);
    PrecisionReader->source = valueOf(PrecisionEdit);
    TaReader->source = valueOf(TaEdit);
    // Pa has two readers: PaResultReader passes the formula's full double to F, and PaCellReader
    // passes the cell's digits to Vo and Zfc. In the same way, Q1Reader and Q1StdReader relay
    // results, while QoStdReader and PaStdReader relay cells.
    PaResultReader->source = resultOf(PaFormula);
    PaCellReader->source = valueOf(PaEdit);
    DTaReader->source = valueOf(DTaEdit);
    Q1Reader->source = resultOf(Q1Formula);
    QoReader->source = resultOf(QoFormula);
    Q1StdReader->source = resultOf(Q1StdFormula);
    QoStdReader->source = valueOf(QoStdEdit);
    PaStdReader->source = valueOf(PaStdEdit);
}

// Rows 1 to 7, started one after the other by CalcHub.
void nx19::InputPanel::wireFirstStage() {
    // The hub's order is required. Pa reads the Pabs cell and the Ppk result, Ta reads the T and
    // Tpk results, and dTa reads the Ta result, each produced by an earlier output.
    CalcHub->outputs[0] = calcOf(PabsFormula);
    CalcHub->outputs[1] = calcOf(PpkFormula);
    CalcHub->outputs[2] = calcOf(PaFormula);
    CalcHub->outputs[3] = calcOf(TMath);
    CalcHub->outputs[4] = calcOf(TpkFormula);
    CalcHub->outputs[5] = calcOf(TaFormula);
    CalcHub->outputs[6] = calcOf(DTaFormula);

    PabsFormula->argSources[0] = valueOf(BarometricPressureEdit);
    PabsFormula->argSources[1] = valueOf(GaugePressureEdit);
    PabsFormula->resultEvent = setTextOf(PabsEdit);

    PpkFormula->argSources[0] = relay(DensityReader, 0);
    PpkFormula->argSources[1] = relay(Co2Reader, 0);
    PpkFormula->argSources[2] = relay(N2Reader, 0);
    PpkFormula->resultEvent = setTextOf(PpkEdit);

    // With the defaults, Pabs = 1.13322 × 0.0980665 ≈ 0.11113 MPa and Ppk ≈ 2.9585 × 1.56399 ≈
    // 4.6271. So Pa ≈ 0.6714 × 0.024017 + 0.0147 ≈ 0.0308.
    PaFormula->argSources[0] = valueOf(PabsEdit);
    PaFormula->argSources[1] = resultOf(PpkFormula);
    PaFormula->resultEvent = setTextOf(PaEdit);

    TMath->operand1Source = valueOf(TemperatureEdit);
    TMath->resultEvent = setTextOf(TEdit);

    TpkFormula->argSources[0] = relay(DensityReader, 1);
    TpkFormula->argSources[1] = relay(Co2Reader, 1);
    TpkFormula->argSources[2] = relay(N2Reader, 1);
    TpkFormula->resultEvent = setTextOf(TpkEdit);

    // With the defaults, Tpk ≈ 195.15 and T = 293.15, so Ta ≈ 1.0806 and dTa ≈ −0.0094.
    TaFormula->argSources[0] = resultOf(TMath);
    TaFormula->argSources[1] = resultOf(TpkFormula);
    TaFormula->resultEvent = setTextOf(TaEdit);

    DTaFormula->argSources[0] = resultOf(TaFormula);
    // Writing DTaEdit fires its changeEvent, so both remaining chains run inside this row, before
    // the hub's fireAll returns.
    DTaFormula->resultEvent = setTextOf(DTaEdit);
}

// Rows 8 to 14: each written cell starts the next formula.
void nx19::InputPanel::wireWorkingChain() {
    // F takes Pa as the full double and dTa from the cell. With Pa ≈ 0.031 and dTa ≈ −0.0094, only
    // the dTa < 0, Pa < 1.3 term is weighted 1, and hasDefinedF accepts that point.
    DTaEdit->changeEvent = calcOf(FFormula);
    FFormula->argSources[0] = relay(PaResultReader, 0);
    FFormula->argSources[1] = relay(DTaReader, 0);
    FFormula->resultEvent = setTextOf(FEdit);

    FEdit->changeEvent = calcOf(Q1Formula);
    Q1Formula->argSources[0] = relay(TaReader, 0);
    Q1Formula->resultEvent = setTextOf(Q1Edit);

    Q1Edit->changeEvent = calcOf(QoFormula);
    QoFormula->argSources[0] = relay(TaReader, 1);
    QoFormula->argSources[1] = relay(Q1Reader, 0);
    QoFormula->resultEvent = setTextOf(QoEdit);

    QoEdit->changeEvent = calcOf(VoFormula);
    VoFormula->argSources[0] = relay(QoReader, 0);
    VoFormula->argSources[1] = valueOf(Q1Edit);
    VoFormula->argSources[2] = relay(PaCellReader, 0);
    VoFormula->argSources[3] = resultOf(FFormula);
    VoFormula->resultEvent = setTextOf(VoEdit);

    VoEdit->changeEvent = calcOf(V1Formula);
    V1Formula->argSources[0] = relay(Q1Reader, 1);
    V1Formula->argSources[1] = valueOf(QoEdit);
    V1Formula->resultEvent = setTextOf(V1Edit);

    V1Edit->changeEvent = calcOf(V2Formula);
    V2Formula->argSources[0] = resultOf(VoFormula);
    V2Formula->argSources[1] = resultOf(V1Formula);
    V2Formula->resultEvent = setTextOf(V2Edit);

    V2Edit->changeEvent = calcOf(ZfcFormula);
    // Ta, V1, Qo and Pa come from cells, and V2 comes as a full double. The sixth argument, the
    // step read from PrecisionEdit's text, rounds Zfc to 0.0001 at stepper position 4.
    ZfcFormula->argSources[0] = relay(TaReader, 2);
    ZfcFormula->argSources[1] = valueOf(V1Edit);
    ZfcFormula->argSources[2] = resultOf(V2Formula);
    ZfcFormula->argSources[3] = relay(QoReader, 1);
    ZfcFormula->argSources[4] = relay(PaCellReader, 1);
    ZfcFormula->argSources[5] = relay(PrecisionReader, 0);
    ZfcFormula->resultEvent = setTextOf(ZfcEdit);
}

// Rows 15 to 26: the same quantities at 0.101325 MPa and 293.15 K, then Кc;
// step for step the working chain's, QoStd and V1Std with their two arguments
// the other way round (formulas.h lays both chains side by side and says why).
void nx19::InputPanel::wireStandardChain() {
    // The standard chain starts only when ZfcEdit changes, so it runs after Zfc is written. Tpk is
    // computed again from the same three inputs through each reader's third output.
    ZfcEdit->changeEvent = calcOf(TpkStdFormula);
    TpkStdFormula->argSources[0] = relay(DensityReader, 2);
    TpkStdFormula->argSources[1] = relay(Co2Reader, 2);
    TpkStdFormula->argSources[2] = relay(N2Reader, 2);
    TpkStdFormula->resultEvent = setTextOf(TpkStdEdit);

    TpkStdEdit->changeEvent = calcOf(PaStdFormula);
    // PaStd keeps the working Ppk from its cell and puts the fixed 0.101325 MPa in place of Pabs.
    // With the defaults, PaStd ≈ 0.6714 × 0.101325 / 4.6271 + 0.0147 ≈ 0.0294.
    PaStdFormula->argSources[0] = valueOf(PpkEdit);
    PaStdFormula->resultEvent = setTextOf(PaStdEdit);

    PaStdEdit->changeEvent = calcOf(TaStdFormula);
    // TaStd uses TpkStd's full double. With the defaults it equals the working Ta, about 1.0806,
    // because 20 °C is already 293.15 K.
    TaStdFormula->argSources[0] = resultOf(TpkStdFormula);
    TaStdFormula->resultEvent = setTextOf(TaStdEdit);

    TaStdEdit->changeEvent = calcOf(DTaStdFormula);
    DTaStdFormula->argSources[0] = resultOf(TaStdFormula);
    DTaStdFormula->resultEvent = setTextOf(DTaStdEdit);

    DTaStdEdit->changeEvent = calcOf(FStdFormula);
    FStdFormula->argSources[0] = resultOf(PaStdFormula);
    FStdFormula->argSources[1] = resultOf(DTaStdFormula);
    FStdFormula->resultEvent = setTextOf(FStdEdit);

    FStdEdit->changeEvent = calcOf(Q1StdFormula);
    Q1StdFormula->argSources[0] = valueOf(TaStdEdit);
    Q1StdFormula->resultEvent = setTextOf(Q1StdEdit);

    Q1StdEdit->changeEvent = calcOf(QoStdFormula);
    QoStdFormula->argSources[0] = relay(Q1StdReader, 0);
    QoStdFormula->argSources[1] = valueOf(TaStdEdit);
    QoStdFormula->resultEvent = setTextOf(QoStdEdit);

    QoStdEdit->changeEvent = calcOf(VoStdFormula);
    VoStdFormula->argSources[0] = resultOf(QoStdFormula);
    VoStdFormula->argSources[1] = valueOf(Q1StdEdit);
    VoStdFormula->argSources[2] = relay(PaStdReader, 0);
    VoStdFormula->argSources[3] = resultOf(FStdFormula);
    VoStdFormula->resultEvent = setTextOf(VoStdEdit);

    VoStdEdit->changeEvent = calcOf(V1StdFormula);
    V1StdFormula->argSources[0] = relay(QoStdReader, 0);
    V1StdFormula->argSources[1] = relay(Q1StdReader, 1);
    V1StdFormula->resultEvent = setTextOf(V1StdEdit);

    V1StdEdit->changeEvent = calcOf(V2StdFormula);
    V2StdFormula->argSources[0] = resultOf(VoStdFormula);
    V2StdFormula->argSources[1] = resultOf(V1StdFormula);
    V2StdFormula->resultEvent = setTextOf(V2StdEdit);

    V2StdEdit->changeEvent = calcOf(ZcFormula);
    ZcFormula->argSources[0] = valueOf(TaStdEdit);
    ZcFormula->argSources[1] = valueOf(V1StdEdit);
    ZcFormula->argSources[2] = resultOf(V2StdFormula);
    ZcFormula->argSources[3] = relay(QoStdReader, 1);
    ZcFormula->argSources[4] = relay(PaStdReader, 1);
    ZcFormula->resultEvent = setTextOf(ZcEdit);

    // Kc divides the full doubles of Zfc, already rounded to the step, and Zc, which is unrounded.
    // It then rounds again to the step taken through the precision reader's second output.
    ZcEdit->changeEvent = calcOf(KcFormula);
    KcFormula->argSources[0] = resultOf(ZfcFormula);
    KcFormula->argSources[1] = resultOf(ZcFormula);
    KcFormula->argSources[2] = relay(PrecisionReader, 1);
    KcFormula->resultEvent = setTextOf(KcEdit);
}

}  // namespace gascalc
