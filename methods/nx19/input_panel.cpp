#include "methods/nx19/input_panel.h"

namespace gascalc {

namespace {

// F by the range of dТа and Ра, all three branches in one text: the formula
// language has no conditional, so each branch is weighted by its 0-or-1 range
// test, and abs() keeps the root of the dТа ≥ 0 branch defined when dТа < 0.
constexpr const char* kFFormula =
    "(%2>=0)*(75*10^(-5)*%1^2.3/2.718282^(20*%2)+11*10^(-4)*abs(%2)^0.5*(%1*(2.17-%1+1.4*abs(%2)^0.5))^2)"
    "+(%2<0)*(%1<1.3)*(75*10^(-5)*%1^2.3*(2-2.718282^(20*%2))+1.317*%1*(1.69-%1^2)*%2^4)"
    "+(%2<0)*(%1>=1.3)*(75*10^(-5)*%1^2.3*(2-2.718282^(20*%2))+0.455*(1.3-%1)*(1.69*2^1.25-%1^2)"
    "*(%2*(0.03249+18.028*%2^2)+%2^2*(2.0167+%2^2*(42.844+200*%2^2))))";

}  // namespace

nx19::InputPanel::InputPanel(THIMultiElement& owner, THIWin* parentControl) {
    Nx19InputBox = makeBox(parentControl, "Исходные данные");
    auto* multi = make<THIEditMulti>(2, 2);
    createInputs();
    createCells();
    createCalculation();
    attach(multi, owner);
    wireOuterPoints();
    wirePrecisionSelector();
    wireFirstStage();
    wireWorkingChain();
    wireStandardChain();
    mainControl = Nx19InputBox;
}

void nx19::InputPanel::createInputs() {
    GaugePressureEdit = input("0.1", 10, 75, 60);
    GaugePressureLabel = label("Pизб, кгс/см2", {9, 61, 77, 12});
    TemperatureLabel = label("Температура, *С", {100, 20, 88, 17});
    TemperatureEdit = input("20", 100, 35, 100);
    DensityEdit = input("0.7", 225, 35, 110);
    DensityLabel = label("Плотность, кг/м3", {225, 18, 94, 17});
    PrecisionEdit = precisionBox();
    PrecisionLabel = label("Точность расчета", {225, 60, 94, 12});
    Co2Label = label("СО2, %", {100, 62, 39, 12});
    Co2Edit = input("0.05", 100, 75, 50);
    N2Edit = input("0.65", 155, 75, 45);
    N2Label = label("N2, %", {155, 61, 32, 12});
    PrecisionScroll = precisionStepper();
    BarometricPressureLabel = label("Р бар. кгс/см2", {10, 20, 80, 17});
    BarometricPressureEdit = input("1.03322", 10, 35, 60);
}

THILabel* nx19::InputPanel::cellLabel(const char* caption, int left, int top) {
    return label(caption, {left, top, 25, 13});
}

// Below the box's visible 103 pixels (or right of its 355), so clipped, not hidden.
void nx19::InputPanel::createCells() {
    PpkEdit = cell(5, 265);         PpkLabel = cellLabel("Pпк", 5, 245);
    PaEdit = cell(55, 265);         PaLabel = cellLabel("Ра", 55, 245);
    TaEdit = cell(160, 265);        TaLabel = cellLabel("Та", 160, 245);
    PabsEdit = cell(60, 220);       PabsLabel = cellLabel("Pаб", 60, 200);
                                    PabsUnitLabel = cellLabel("MPa", 110, 220);
    TEdit = cell(5, 220);           TLabel = cellLabel("Таб", 10, 205);
    TpkEdit = cell(105, 265);       TpkLabel = cellLabel("Тпк", 105, 250);
    DTaEdit = cell(215, 265);       DTaLabel = cellLabel("dТа", 215, 245);
    TpkStdEdit = cell(65, 355);     TpkStdLabel = cellLabel("Тпк", 65, 335);
    PaStdEdit = cell(5, 385, 110);  PaStdLabel = cellLabel("Ра", 5, 335);
    TaStdEdit = cell(441, 310);     TaStdLabel = cellLabel("Та", 441, 290);
    DTaStdEdit = cell(125, 355);    DTaStdLabel = cellLabel("dТа", 125, 335);
    FStdEdit = cell(180, 355);      FStdLabel = cellLabel("F", 180, 335);
    VoStdEdit = cell(338, 358);     VoStdLabel = cellLabel("Во", 341, 338);
    Q1StdEdit = cell(280, 355);     Q1StdLabel = cellLabel("Q1", 280, 335);
    QoStdEdit = cell(228, 356);     QoStdLabel = cellLabel("Qо", 231, 336);
    V1StdEdit = cell(393, 358);     V1StdLabel = cellLabel("В1", 396, 338);
    V2StdEdit = cell(448, 358);     V2StdLabel = cellLabel("В2", 451, 338);
    ZcEdit = cell(503, 358);        ZcLabel = cellLabel("Zc", 506, 338);
    KcEdit = cell(558, 358);        KcLabel = cellLabel("Кc", 561, 338);
    V2Edit = cell(326, 306);        V2Label = cellLabel("В2", 326, 286);
    FEdit = cell(110, 307);         FLabel = cellLabel("F", 113, 289);
    QoEdit = cell(160, 307);        QoLabel = cellLabel("Qо", 163, 289);
    Q1Edit = cell(215, 307);        Q1Label = cellLabel("Q1", 218, 289);
    VoEdit = cell(270, 307);        VoLabel = cellLabel("Во", 273, 289);
    V1Edit = cell(270, 307);        V1Label = cellLabel("В1", 273, 289);
    ZfcEdit = cell(383, 308);       ZfcLabel = cellLabel("Zфc", 386, 288);
}

void nx19::InputPanel::createCalculation() {
    CalcHub = make<THIHub>(7, 1);
    PabsFormula = formula(2, "(%1 + %2)*0.0980665");
    PpkFormula = formula(3, "2.9585*(1.608-0.05994*%1+%2/100-0.392*%3/100)");
    PaFormula = formula(2, "0.6714*(%1/%2)+0.0147");
    TMath = make<THIMath>(MathSettings{.operation = MathOperation::Add, .operand1Default = 0, .operand2Default = 273.15});
    TpkFormula = formula(3, "88.25*(0.9915+1.759*%1-%2/100-1.681*%3/100)");
    TaFormula = formula(2, "0.71892*%1/%2+0.0007");
    DTaFormula = formula(1, "%1-1.09");
    FFormula = formula(2, kFFormula);
    Q1Formula = formula(1, "%1^5/(%1^2*(6.60756*%1-4.42646)+3.22706)");
    QoFormula = formula(2, "(%1^2*(1.77218-0.8879*%1)+0.305131)*%2/%1^4");
    VoFormula = formula(4, "%1*(%2-%1^2)+0.1*%2*%3*(%4-1)");
    V1Formula = formula(2, "2*%1/3-%2^2");
    V2Formula = formula(2, "(%1+(%1^2+%2^3)^0.5)^(1/3)");
    ZfcFormula = formula(6, "round((1+0.00132/%1^3.25)^2/(%2/%3-%3+%4)*%5/10,%6)");
    TpkStdFormula = formula(3, "88.25*(0.9915+1.759*%1-%2/100-1.681*%3/100)");
    PaStdFormula = formula(1, "0.6714*0.101325/%1+0.0147");
    TaStdFormula = formula(1, "0.71892*293.15/%1+0.0007");
    DTaStdFormula = formula(1, "%1-1.09");
    FStdFormula = formula(2, kFFormula);
    Q1StdFormula = formula(1, "%1^5/(%1^2*(6.60756*%1-4.42646)+3.22706)");
    QoStdFormula = formula(2, "(%2^2*(1.77218-0.8879*%2)+0.305131)*%1/%2^4");
    VoStdFormula = formula(4, "%1*(%2-%1^2)+0.1*%2*%3*(%4-1)");
    V1StdFormula = formula(2, "2*%2/3-%1^2");
    V2StdFormula = formula(2, "(%1+(%1^2+%2^3)^0.5)^(1/3)");
    ZcFormula = formula(5, "(1+0.00132/(%1^3.25))^2/(%2/%3-%3+%4)*%5/10");
    KcFormula = formula(3, "round(%1/%2,%3)");

    PrecisionBase = make<THIMemory>(TData::string("0.1"));
    PrecisionMath = make<THIMath>(MathSettings{.operation = MathOperation::Power});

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

void nx19::InputPanel::wireOuterPoints() {
    connector->eventIn[0] = to<&THIWin::show>(Nx19InputBox);
    connector->eventIn[1] = to<&THIHub::fireAll>(CalcHub);
    connector->dataOut[0] = to<&THIEdit::value>(ZfcEdit);
    connector->dataOut[1] = to<&THIEdit::value>(KcEdit);

    DensityReader->source = to<&THIEdit::value>(DensityEdit);
    Co2Reader->source = to<&THIEdit::value>(Co2Edit);
    N2Reader->source = to<&THIEdit::value>(N2Edit);
    PrecisionReader->source = to<&THIEdit::value>(PrecisionEdit);
    TaReader->source = to<&THIEdit::value>(TaEdit);
    PaResultReader->source = to<&THIMathParse::result>(PaFormula);
    PaCellReader->source = to<&THIEdit::value>(PaEdit);
    DTaReader->source = to<&THIEdit::value>(DTaEdit);
    Q1Reader->source = to<&THIMathParse::result>(Q1Formula);
    QoReader->source = to<&THIMathParse::result>(QoFormula);
    Q1StdReader->source = to<&THIMathParse::result>(Q1StdFormula);
    QoStdReader->source = to<&THIEdit::value>(QoStdEdit);
    PaStdReader->source = to<&THIEdit::value>(PaStdEdit);
}

// Rows 1 to 7, started one after the other by CalcHub.
void nx19::InputPanel::wireFirstStage() {
    CalcHub->outputs[0] = to<&THIMathParse::calc>(PabsFormula);
    CalcHub->outputs[1] = to<&THIMathParse::calc>(PpkFormula);
    CalcHub->outputs[2] = to<&THIMathParse::calc>(PaFormula);
    CalcHub->outputs[3] = to<&THIMath::calc>(TMath);
    CalcHub->outputs[4] = to<&THIMathParse::calc>(TpkFormula);
    CalcHub->outputs[5] = to<&THIMathParse::calc>(TaFormula);
    CalcHub->outputs[6] = to<&THIMathParse::calc>(DTaFormula);

    PabsFormula->argSources[0] = to<&THIEdit::value>(BarometricPressureEdit);
    PabsFormula->argSources[1] = to<&THIEdit::value>(GaugePressureEdit);
    PabsFormula->resultEvent = to<&THIEdit::setText>(PabsEdit);

    PpkFormula->argSources[0] = to<&THIGetData::value>(DensityReader, 0);
    PpkFormula->argSources[1] = to<&THIGetData::value>(Co2Reader, 0);
    PpkFormula->argSources[2] = to<&THIGetData::value>(N2Reader, 0);
    PpkFormula->resultEvent = to<&THIEdit::setText>(PpkEdit);

    PaFormula->argSources[0] = to<&THIEdit::value>(PabsEdit);
    PaFormula->argSources[1] = to<&THIMathParse::result>(PpkFormula);
    PaFormula->resultEvent = to<&THIEdit::setText>(PaEdit);

    TMath->operand1Source = to<&THIEdit::value>(TemperatureEdit);
    TMath->resultEvent = to<&THIEdit::setText>(TEdit);

    TpkFormula->argSources[0] = to<&THIGetData::value>(DensityReader, 1);
    TpkFormula->argSources[1] = to<&THIGetData::value>(Co2Reader, 1);
    TpkFormula->argSources[2] = to<&THIGetData::value>(N2Reader, 1);
    TpkFormula->resultEvent = to<&THIEdit::setText>(TpkEdit);

    TaFormula->argSources[0] = to<&THIMath::result>(TMath);
    TaFormula->argSources[1] = to<&THIMathParse::result>(TpkFormula);
    TaFormula->resultEvent = to<&THIEdit::setText>(TaEdit);

    DTaFormula->argSources[0] = to<&THIMathParse::result>(TaFormula);
    DTaFormula->resultEvent = to<&THIEdit::setText>(DTaEdit);
}

// Rows 8 to 14: each written cell starts the next formula.
void nx19::InputPanel::wireWorkingChain() {
    DTaEdit->changeEvent = to<&THIMathParse::calc>(FFormula);
    FFormula->argSources[0] = to<&THIGetData::value>(PaResultReader, 0);
    FFormula->argSources[1] = to<&THIGetData::value>(DTaReader, 0);
    FFormula->resultEvent = to<&THIEdit::setText>(FEdit);

    FEdit->changeEvent = to<&THIMathParse::calc>(Q1Formula);
    Q1Formula->argSources[0] = to<&THIGetData::value>(TaReader, 0);
    Q1Formula->resultEvent = to<&THIEdit::setText>(Q1Edit);

    Q1Edit->changeEvent = to<&THIMathParse::calc>(QoFormula);
    QoFormula->argSources[0] = to<&THIGetData::value>(TaReader, 1);
    QoFormula->argSources[1] = to<&THIGetData::value>(Q1Reader, 0);
    QoFormula->resultEvent = to<&THIEdit::setText>(QoEdit);

    QoEdit->changeEvent = to<&THIMathParse::calc>(VoFormula);
    VoFormula->argSources[0] = to<&THIGetData::value>(QoReader, 0);
    VoFormula->argSources[1] = to<&THIEdit::value>(Q1Edit);
    VoFormula->argSources[2] = to<&THIGetData::value>(PaCellReader, 0);
    VoFormula->argSources[3] = to<&THIMathParse::result>(FFormula);
    VoFormula->resultEvent = to<&THIEdit::setText>(VoEdit);

    VoEdit->changeEvent = to<&THIMathParse::calc>(V1Formula);
    V1Formula->argSources[0] = to<&THIGetData::value>(Q1Reader, 1);
    V1Formula->argSources[1] = to<&THIEdit::value>(QoEdit);
    V1Formula->resultEvent = to<&THIEdit::setText>(V1Edit);

    V1Edit->changeEvent = to<&THIMathParse::calc>(V2Formula);
    V2Formula->argSources[0] = to<&THIMathParse::result>(VoFormula);
    V2Formula->argSources[1] = to<&THIMathParse::result>(V1Formula);
    V2Formula->resultEvent = to<&THIEdit::setText>(V2Edit);

    V2Edit->changeEvent = to<&THIMathParse::calc>(ZfcFormula);
    ZfcFormula->argSources[0] = to<&THIGetData::value>(TaReader, 2);
    ZfcFormula->argSources[1] = to<&THIEdit::value>(V1Edit);
    ZfcFormula->argSources[2] = to<&THIMathParse::result>(V2Formula);
    ZfcFormula->argSources[3] = to<&THIGetData::value>(QoReader, 1);
    ZfcFormula->argSources[4] = to<&THIGetData::value>(PaCellReader, 1);
    ZfcFormula->argSources[5] = to<&THIGetData::value>(PrecisionReader, 0);
    ZfcFormula->resultEvent = to<&THIEdit::setText>(ZfcEdit);
}

// Rows 15 to 26: the same quantities at 0.101325 MPa and 293.15 K, then Кc.
void nx19::InputPanel::wireStandardChain() {
    ZfcEdit->changeEvent = to<&THIMathParse::calc>(TpkStdFormula);
    TpkStdFormula->argSources[0] = to<&THIGetData::value>(DensityReader, 2);
    TpkStdFormula->argSources[1] = to<&THIGetData::value>(Co2Reader, 2);
    TpkStdFormula->argSources[2] = to<&THIGetData::value>(N2Reader, 2);
    TpkStdFormula->resultEvent = to<&THIEdit::setText>(TpkStdEdit);

    TpkStdEdit->changeEvent = to<&THIMathParse::calc>(PaStdFormula);
    PaStdFormula->argSources[0] = to<&THIEdit::value>(PpkEdit);
    PaStdFormula->resultEvent = to<&THIEdit::setText>(PaStdEdit);

    PaStdEdit->changeEvent = to<&THIMathParse::calc>(TaStdFormula);
    TaStdFormula->argSources[0] = to<&THIMathParse::result>(TpkStdFormula);
    TaStdFormula->resultEvent = to<&THIEdit::setText>(TaStdEdit);

    TaStdEdit->changeEvent = to<&THIMathParse::calc>(DTaStdFormula);
    DTaStdFormula->argSources[0] = to<&THIMathParse::result>(TaStdFormula);
    DTaStdFormula->resultEvent = to<&THIEdit::setText>(DTaStdEdit);

    DTaStdEdit->changeEvent = to<&THIMathParse::calc>(FStdFormula);
    FStdFormula->argSources[0] = to<&THIMathParse::result>(PaStdFormula);
    FStdFormula->argSources[1] = to<&THIMathParse::result>(DTaStdFormula);
    FStdFormula->resultEvent = to<&THIEdit::setText>(FStdEdit);

    FStdEdit->changeEvent = to<&THIMathParse::calc>(Q1StdFormula);
    Q1StdFormula->argSources[0] = to<&THIEdit::value>(TaStdEdit);
    Q1StdFormula->resultEvent = to<&THIEdit::setText>(Q1StdEdit);

    Q1StdEdit->changeEvent = to<&THIMathParse::calc>(QoStdFormula);
    QoStdFormula->argSources[0] = to<&THIGetData::value>(Q1StdReader, 0);
    QoStdFormula->argSources[1] = to<&THIEdit::value>(TaStdEdit);
    QoStdFormula->resultEvent = to<&THIEdit::setText>(QoStdEdit);

    QoStdEdit->changeEvent = to<&THIMathParse::calc>(VoStdFormula);
    VoStdFormula->argSources[0] = to<&THIMathParse::result>(QoStdFormula);
    VoStdFormula->argSources[1] = to<&THIEdit::value>(Q1StdEdit);
    VoStdFormula->argSources[2] = to<&THIGetData::value>(PaStdReader, 0);
    VoStdFormula->argSources[3] = to<&THIMathParse::result>(FStdFormula);
    VoStdFormula->resultEvent = to<&THIEdit::setText>(VoStdEdit);

    VoStdEdit->changeEvent = to<&THIMathParse::calc>(V1StdFormula);
    V1StdFormula->argSources[0] = to<&THIGetData::value>(QoStdReader, 0);
    V1StdFormula->argSources[1] = to<&THIGetData::value>(Q1StdReader, 1);
    V1StdFormula->resultEvent = to<&THIEdit::setText>(V1StdEdit);

    V1StdEdit->changeEvent = to<&THIMathParse::calc>(V2StdFormula);
    V2StdFormula->argSources[0] = to<&THIMathParse::result>(VoStdFormula);
    V2StdFormula->argSources[1] = to<&THIMathParse::result>(V1StdFormula);
    V2StdFormula->resultEvent = to<&THIEdit::setText>(V2StdEdit);

    V2StdEdit->changeEvent = to<&THIMathParse::calc>(ZcFormula);
    ZcFormula->argSources[0] = to<&THIEdit::value>(TaStdEdit);
    ZcFormula->argSources[1] = to<&THIEdit::value>(V1StdEdit);
    ZcFormula->argSources[2] = to<&THIMathParse::result>(V2StdFormula);
    ZcFormula->argSources[3] = to<&THIGetData::value>(QoStdReader, 1);
    ZcFormula->argSources[4] = to<&THIGetData::value>(PaStdReader, 1);
    ZcFormula->resultEvent = to<&THIEdit::setText>(ZcEdit);

    ZcEdit->changeEvent = to<&THIMathParse::calc>(KcFormula);
    KcFormula->argSources[0] = to<&THIMathParse::result>(ZfcFormula);
    KcFormula->argSources[1] = to<&THIMathParse::result>(ZcFormula);
    KcFormula->argSources[2] = to<&THIGetData::value>(PrecisionReader, 1);
    KcFormula->resultEvent = to<&THIEdit::setText>(KcEdit);
}

}  // namespace gascalc
