// The GERG-91 mod input panel: every element in its drawing order with its
// settings, then the wiring, one link a line.
#include "methods/gerg91/input_panel.h"

#include "methods/gerg91/formulas.h"

namespace gascalc {

// Builds the panel inside the input box that is made on parentControl. The connector is the only
// point through which the main scheme reaches the panel.
gerg91::InputPanel::InputPanel(THIMultiElement& owner, THIWin* parentControl) {
    GergInputBox = makeInputBox(parentControl, "Исходные данные");
    // wireOuterPoints fills this connector's event inputs 0 and 1 and its data outputs 0 and 1.
    // These are the numbers that raiseInput, calculate and values refer to in the method
    // description.
    connector = make<THIEditMulti>(2, 2);
    // Every create step must run before the wiring below, because the wiring dereferences the
    // element pointers these steps set.
    createInputs();
    createComposition();
    createCoefficients();
    createCubic();
    attach(connector, owner);
    wireOuterPoints();
    wirePrecisionSelector();
    wireFirstStage();
    wireSecondStage();
    wireCalcHub();
    mainControl = GergInputBox;
}

// The measured inputs and the precision selector, with the elements drawn among them.
void gerg91::InputPanel::createInputs() {
    // XeFormula is drawn first but runs fourth in CalcHub. With the default boxes it gives Xe = 1
    // − 0.002 − 0.01 = 0.988.
    XeFormula = formula(kXeFormula);
    // The defaults are gauge 1.2 MPa and barometric 0.1005 MPa, so Pabs = 1.3005; the other
    // defaults are 2 °C, 0.68 kg/m3, 0.200 % CO2 and 1.000 % N2.
    GaugePressureEdit = input("1.2", 10, 75, 60);
    label("Pизб, МРа", {10, 61, 57, 12});
    label("K", {85, 320, 9, 17});
    PrecisionMath = math(MathOperation::Power, 0, 0);
    label("Температура, *С", {100, 20, 88, 17});
    TemperatureEdit = input("2", 100, 35, 100);
    DensityEdit = input("0.68", 225, 35, 110);
    label("Плотность, кг/м3", {225, 18, 94, 17});
    // Its value becomes the rounding step that round() takes as %3 in z and K, passed on through
    // PrecisionReader's relays 0 and 1.
    PrecisionEdit = precisionBox();
    KFormula = formula(kKFormula);
    label("СО2, %", {100, 62, 39, 12});
    Co2Edit = input("0.200", 100, 75, 50);
    N2Edit = input("1.000", 155, 75, 45);
    label("N2, %", {155, 61, 32, 12});
    PrecisionScroll = precisionStepper();
    PrecisionBase = make<THIMemory>(TData::string("0.1"));
    label("Р бар. МРа", {10, 20, 60, 17});
    BarometricPressureEdit = input("0.1005", 10, 35, 60);
}

// The composition and the temperature, Xa, Xy, Xэ, Zc, Мэ, Н and Т, with
// K's cell and CalcHub drawn among them.
void gerg91::InputPanel::createComposition() {
    // Divides N2 % by the constant 100, with operand 1 wired to N2Edit: the default 1.000 gives Xa
    // = 0.01. XyMath does the same for CO2, so 0.200 gives Xy = 0.002.
    XaMath = math(MathOperation::Divide, 1, 100);
    XaEdit = cell(15, 195, 50);
    label("Xy", {65, 175, 16, 17});
    KEdit = cell(85, 340, 65);
    XyMath = math(MathOperation::Divide, 1, 100);
    // The hub has thirty outputs; wireCalcHub fills outputs 0–28, one for each calculating
    // element.
    CalcHub = make<THIHub>(30, 1);
    label("Xa", {15, 175, 17, 17});
    XyEdit = cell(65, 195, 50);
    XeEdit = cell(115, 195, 50);
    label("Xэ", {115, 175, 17, 17});
    label("Zc", {165, 175, 17, 17});
    ZcEdit = cell(165, 195, 50);
    ZcFormula = formula(kZcFormula);
    MeFormula = formula(kMeFormula);
    MeEdit = cell(215, 195, 50);
    label("Мэ", {215, 175, 19, 17});
    // Each reader's count equals the number of relays taken from it. XaReader's relays 0–3 feed
    // Zc, Me, Bm and Cm; XyReader's relays 0–4 feed the same plus Cm's %9; DensityReader's relays
    // 0–1 feed Zc and Me.
    XaReader = make<THIGetData>(4);
    XyReader = make<THIGetData>(5);
    DensityReader = make<THIGetData>(2);
    HFormula = formula(kHFormula);
    label("Н", {260, 175, 12, 17});
    HEdit = cell(260, 195, 50);
    // Adds the constant 273.15 to the temperature box, so the default 2 °C gives T = 275.15 K.
    TMath = math(MathOperation::Add, 0, 273.15);
    TEdit = cell(310, 195, 50);
    label("Т", {310, 175, 11, 17});
    label("К", {360, 200, 11, 17});
}

// The second and third virial coefficients and their mixture values Bm and Cm.
void gerg91::InputPanel::createCoefficients() {
    label("B1", {375, 175, 17, 17});
    B1Edit = cell(375, 195, 50);
    B1Formula = formula(kB1Formula);
    B2Formula = formula(kB2Formula);
    label("B2", {425, 175, 17, 17});
    B2Edit = cell(425, 195, 50);
    B23Formula = formula(kB23Formula);
    label("B23", {475, 175, 22, 17});
    B23Edit = cell(475, 195, 50);
    // Relays 0–10 carry the T cell to C1, B2, B23, B3, C2, C3, C223, C233, B*, C* and b. B1 alone
    // reads TMath's result instead.
    TReader = make<THIGetData>(11);
    label("B3", {15, 220, 17, 17});
    B3Edit = cell(15, 240, 50);
    B3Formula = formula(kB3Formula);
    C1Formula = formula(kC1Formula);
    label("C1", {65, 220, 17, 17});
    C1Edit = cell(65, 240, 50);
    C2Formula = formula(kC2Formula);
    label("C2", {115, 225, 17, 17});
    C2Edit = cell(115, 240, 50);
    C3Formula = formula(kC3Formula);
    label("C3", {160, 220, 17, 17});
    C3Edit = cell(160, 240, 50);
    C223Formula = formula(kC223Formula);
    label("C223", {210, 220, 27, 17});
    C223Edit = cell(210, 240, 50);
    C233Formula = formula(kC233Formula);
    label("C233", {260, 220, 32, 17});
    C233Edit = cell(260, 240, 50);
    BStarFormula = formula(kBStarFormula);
    label("B*", {315, 225, 15, 17});
    BStarEdit = cell(310, 240, 50);
    CStarFormula = formula(kCStarFormula);
    label("C*", {360, 225, 15, 17});
    CStarEdit = cell(360, 240, 50);
    BmFormula = formula(kBmFormula);
    label("Bm", {410, 220, 19, 17});
    BmEdit = cell(410, 240, 50);
    CmFormula = formula(kCmFormula);
    label("Cm", {460, 225, 19, 17});
    CmEdit = cell(460, 240, 50);
}

// The cubic in z and its coefficients, from b to z.
void gerg91::InputPanel::createCubic() {
    // Reads XeFormula's full result, not the XeEdit cell that Me reads. Its relays 0 and 1 give Xe
    // to Bm and Cm.
    XeReader = make<THIGetData>(2);
    bFormula = formula(kbFormula);
    label("b", {15, 270, 10, 17});
    bEdit = cell(15, 290, 65);
    PabsEdit = cell(15, 150, 50);
    label("Pаб", {15, 130, 23, 17});
    label("MPa", {65, 150, 26, 17});
    PabsMath = math(MathOperation::Add, 0, 273.15);
    C0Formula = formula(kC0Formula);
    label("Со", {80, 270, 15, 17});
    C0Edit = cell(80, 290, 65);
    B0Formula = formula(kB0Formula);
    label("Во", {145, 270, 15, 17});
    B0Edit = cell(145, 290, 65);
    A1Formula = formula(kA1Formula);
    label("А1", {210, 270, 15, 17});
    A1Edit = cell(210, 290, 65);
    A0Formula = formula(kA0Formula);
    label("Ао", {280, 270, 15, 17});
    A0Edit = cell(275, 290, 65);
    A2Formula = formula(kA2Formula);
    label("А2", {340, 270, 15, 17});
    A2Edit = cell(340, 290, 65);
    zFormula = formula(kzFormula);
    label("z", {15, 320, 9, 17});
    zEdit = cell(15, 340, 65);
    label("Точность расчета", {225, 60, 94, 12});
    PrecisionReader = make<THIGetData>(2);
}

// The result panel gets z and K as their cells read, which is after the round() in kzFormula and
// kKFormula.
void gerg91::InputPanel::wireOuterPoints() {
    connector->eventIn[0] = to<&THIWin::show>(GergInputBox);
    connector->eventIn[1] = to<&THIHub::fireAll>(CalcHub);
    connector->dataOut[0] = valueOf(zEdit);
    connector->dataOut[1] = valueOf(KEdit);
}

void gerg91::InputPanel::wireFirstStage() {
    // A reader lets several formulas share one cell through its numbered relays.
    XaReader->source = valueOf(XaEdit);
    XyReader->source = valueOf(XyEdit);
    DensityReader->source = valueOf(DensityEdit);
    TReader->source = valueOf(TEdit);
    XeReader->source = resultOf(XeFormula);
    PrecisionReader->source = valueOf(PrecisionEdit);

    PabsMath->operand1Source = valueOf(GaugePressureEdit);
    PabsMath->operand2Source = valueOf(BarometricPressureEdit);
    PabsMath->resultEvent = setTextOf(PabsEdit);
    XaMath->operand1Source = valueOf(N2Edit);
    XaMath->resultEvent = setTextOf(XaEdit);
    XyMath->operand1Source = valueOf(Co2Edit);
    XyMath->resultEvent = setTextOf(XyEdit);
    TMath->operand1Source = valueOf(TemperatureEdit);
    TMath->resultEvent = setTextOf(TEdit);

    // argSources[i] fills %(i+1) of the formula text, so each list here must follow the argument
    // order given beside that formula in formulas.h. XeFormula therefore takes Xy first, then Xa.
    XeFormula->argSources[0] = resultOf(XyMath);
    XeFormula->argSources[1] = resultOf(XaMath);
    XeFormula->resultEvent = setTextOf(XeEdit);

    // With the defaults, Zc = 1 − (0.050388 − 0.006 − 0.00063 − 0.000115)² ≈ 0.998095.
    ZcFormula->argSources[0] = relay(DensityReader, 0);
    ZcFormula->argSources[1] = relay(XaReader, 0);
    ZcFormula->argSources[2] = relay(XyReader, 0);
    ZcFormula->resultEvent = setTextOf(ZcEdit);

    // Me reads Xe from its cell but takes Zc as ZcFormula's full result.
    MeFormula->argSources[0] = relay(XaReader, 1);
    MeFormula->argSources[1] = relay(XyReader, 1);
    MeFormula->argSources[2] = valueOf(XeEdit);
    MeFormula->argSources[3] = relay(DensityReader, 1);
    MeFormula->argSources[4] = resultOf(ZcFormula);
    MeFormula->resultEvent = setTextOf(MeEdit);

    HFormula->argSources[0] = resultOf(MeFormula);
    // kHFormula declares two arguments but uses only %1, so its second point stays unwired, which
    // FormulaText allows.
    HFormula->resultEvent = setTextOf(HEdit);
}

void gerg91::InputPanel::wireSecondStage() {
    // B1 reads H from the cell and T as TMath's full result. C1 below does the reverse, taking H
    // from HFormula and T from the cell.
    B1Formula->argSources[0] = valueOf(HEdit);
    B1Formula->argSources[1] = resultOf(TMath);
    B1Formula->resultEvent = setTextOf(B1Edit);

    C1Formula->argSources[0] = resultOf(HFormula);
    C1Formula->argSources[1] = relay(TReader, 0);
    C1Formula->resultEvent = setTextOf(C1Edit);

    // B2 through C* each take T alone, and their second point stays unwired.
    B2Formula->argSources[0] = relay(TReader, 1);
    B2Formula->resultEvent = setTextOf(B2Edit);
    B23Formula->argSources[0] = relay(TReader, 2);
    B23Formula->resultEvent = setTextOf(B23Edit);
    B3Formula->argSources[0] = relay(TReader, 3);
    B3Formula->resultEvent = setTextOf(B3Edit);
    C2Formula->argSources[0] = relay(TReader, 4);
    C2Formula->resultEvent = setTextOf(C2Edit);
    C3Formula->argSources[0] = relay(TReader, 5);
    C3Formula->resultEvent = setTextOf(C3Edit);
    C223Formula->argSources[0] = relay(TReader, 6);
    C223Formula->resultEvent = setTextOf(C223Edit);
    C233Formula->argSources[0] = relay(TReader, 7);
    C233Formula->resultEvent = setTextOf(C233Edit);
    BStarFormula->argSources[0] = relay(TReader, 8);
    BStarFormula->resultEvent = setTextOf(BStarEdit);
    CStarFormula->argSources[0] = relay(TReader, 9);
    CStarFormula->resultEvent = setTextOf(CStarEdit);

    // Bm's arguments are Xa, Xy, Xe, B1, B2, B23, B3 and B*. It runs at output 19, after all of
    // their writers.
    BmFormula->argSources[0] = relay(XaReader, 2);
    BmFormula->argSources[1] = relay(XyReader, 2);
    BmFormula->argSources[2] = relay(XeReader, 0);
    BmFormula->argSources[3] = valueOf(B1Edit);
    BmFormula->argSources[4] = valueOf(B2Edit);
    BmFormula->argSources[5] = valueOf(B23Edit);
    BmFormula->argSources[6] = valueOf(B3Edit);
    BmFormula->argSources[7] = valueOf(BStarEdit);
    BmFormula->resultEvent = setTextOf(BmEdit);

    CmFormula->argSources[0] = relay(XaReader, 3);
    CmFormula->argSources[1] = relay(XyReader, 3);
    CmFormula->argSources[2] = relay(XeReader, 1);
    CmFormula->argSources[3] = resultOf(C1Formula);
    CmFormula->argSources[4] = resultOf(C2Formula);
    CmFormula->argSources[5] = resultOf(C3Formula);
    CmFormula->argSources[6] = resultOf(C223Formula);
    CmFormula->argSources[7] = resultOf(CStarFormula);
    // %9 of kCmFormula is Xy again, read through XyReader's fifth relay.
    CmFormula->argSources[8] = relay(XyReader, 4);
    CmFormula->argSources[9] = resultOf(C233Formula);
    CmFormula->resultEvent = setTextOf(CmEdit);

    // With the defaults, b = 1000 · 1.3005 / (2.7715 · 275.15) ≈ 1.7054.
    bFormula->argSources[0] = resultOf(PabsMath);
    bFormula->argSources[1] = relay(TReader, 10);
    bFormula->resultEvent = setTextOf(bEdit);
    C0Formula->argSources[0] = resultOf(CmFormula);
    C0Formula->argSources[1] = resultOf(bFormula);
    C0Formula->resultEvent = setTextOf(C0Edit);
    B0Formula->argSources[0] = resultOf(BmFormula);
    B0Formula->argSources[1] = valueOf(bEdit);
    B0Formula->resultEvent = setTextOf(B0Edit);
    A1Formula->argSources[0] = resultOf(B0Formula);
    A1Formula->resultEvent = setTextOf(A1Edit);
    A0Formula->argSources[0] = resultOf(C0Formula);
    A0Formula->argSources[1] = valueOf(B0Edit);
    A0Formula->resultEvent = setTextOf(A0Edit);
    // A2 takes A1 and A0 as full results, while z below takes A1 from its cell.
    A2Formula->argSources[0] = resultOf(A1Formula);
    A2Formula->argSources[1] = resultOf(A0Formula);
    A2Formula->resultEvent = setTextOf(A2Edit);

    zFormula->argSources[0] = valueOf(A1Edit);
    zFormula->argSources[1] = resultOf(A2Formula);
    zFormula->argSources[2] = relay(PrecisionReader, 0);
    zFormula->resultEvent = setTextOf(zEdit);
    // K = z / Zc, rounded to the same step as z. Zc comes from its cell and z from zFormula's
    // already rounded result.
    KFormula->argSources[0] = valueOf(ZcEdit);
    KFormula->argSources[1] = resultOf(zFormula);
    KFormula->argSources[2] = relay(PrecisionReader, 1);
    KFormula->resultEvent = setTextOf(KEdit);
}

// Every element runs after all of its providers, so each value it reads was
// written in the same calculation unless its writer failed; output 29 is unwired.
void gerg91::InputPanel::wireCalcHub() {
    // Pabs is computed first, although only b at output 21 reads its result.
    CalcHub->outputs[0] = calcOf(PabsMath);
    CalcHub->outputs[1] = calcOf(XaMath);
    CalcHub->outputs[2] = calcOf(XyMath);
    CalcHub->outputs[3] = calcOf(XeFormula);
    CalcHub->outputs[4] = calcOf(ZcFormula);
    CalcHub->outputs[5] = calcOf(MeFormula);
    CalcHub->outputs[6] = calcOf(HFormula);
    // T is computed only here. None of outputs 0–6 reads it, and B1 at output 8 is its first
    // reader.
    CalcHub->outputs[7] = calcOf(TMath);
    CalcHub->outputs[8] = calcOf(B1Formula);
    CalcHub->outputs[9] = calcOf(B2Formula);
    CalcHub->outputs[10] = calcOf(B23Formula);
    CalcHub->outputs[11] = calcOf(B3Formula);
    CalcHub->outputs[12] = calcOf(C1Formula);
    CalcHub->outputs[13] = calcOf(C2Formula);
    CalcHub->outputs[14] = calcOf(C3Formula);
    CalcHub->outputs[15] = calcOf(C223Formula);
    CalcHub->outputs[16] = calcOf(C233Formula);
    CalcHub->outputs[17] = calcOf(BStarFormula);
    CalcHub->outputs[18] = calcOf(CStarFormula);
    CalcHub->outputs[19] = calcOf(BmFormula);
    CalcHub->outputs[20] = calcOf(CmFormula);
    CalcHub->outputs[21] = calcOf(bFormula);
    CalcHub->outputs[22] = calcOf(C0Formula);
    CalcHub->outputs[23] = calcOf(B0Formula);
    CalcHub->outputs[24] = calcOf(A1Formula);
    CalcHub->outputs[25] = calcOf(A0Formula);
    CalcHub->outputs[26] = calcOf(A2Formula);
    // z at output 27 and K at output 28 come last, because K reads z's result and the ZcEdit cell
    // written at output 4.
    CalcHub->outputs[27] = calcOf(zFormula);
    CalcHub->outputs[28] = calcOf(KFormula);
}

}  // namespace gascalc
