// Wiring of the GERG-91 mod input sub-scheme, one link a line. An argument
// wired to valueOf(cell) or through a reader of a cell reads the cell's text
// as a number; one wired to resultOf(element) gets the element's full double.
#include "methods/gerg91/input_panel.h"

namespace gascalc {

namespace {

// Each helper only names the element and the method a link targets; nothing runs until the link is
// fired or pulled.
Link valueOf(THIEdit* edit) { return to<&THIEdit::value>(edit); }
Link setTextOf(THIEdit* edit) { return to<&THIEdit::setText>(edit); }
Link resultOf(THIMathParse* formula) { return to<&THIMathParse::result>(formula); }
Link resultOf(THIMath* math) { return to<&THIMath::result>(math); }
Link calcOf(THIMathParse* formula) { return to<&THIMathParse::calc>(formula); }
Link calcOf(THIMath* math) { return to<&THIMath::calc>(math); }
// The index is the reader's output the argument is drawn from; the reader ignores it.
Link relay(THIGetData* reader, std::uint16_t output) { return to<&THIGetData::value>(reader, output); }

}  // namespace

// The outer data points read the zEdit and KEdit cells, so outside readers get z and K as
// displayed text turned back into numbers, not the formulas' full doubles.
void gerg91::InputPanel::wireOuterPoints() {
    connector->eventIn[0] = to<&THIWin::show>(GergInputBox);
    connector->eventIn[1] = to<&THIHub::fireAll>(CalcHub);
    connector->dataOut[0] = valueOf(zEdit);
    connector->dataOut[1] = valueOf(KEdit);
}

// The step is 0.1 to the power of the stepper's position; moving it only
// rewrites PrecisionEdit, the next calculation reads it.
void gerg91::InputPanel::wireFirstStage() {
    // Readers are not on CalcHub: each relays its source whenever a formula pulls it, so a reader
    // of a cell returns the text written earlier in the same run.
    XaReader->source = valueOf(XaEdit);
    XyReader->source = valueOf(XyEdit);
    DensityReader->source = valueOf(DensityEdit);
    TReader->source = valueOf(TEdit);
    // XeReader is the only reader fed by an element's result, so its relays carry Xe's full
    // double, while MeFormula reads Xe from XeEdit's text.
    XeReader->source = resultOf(XeFormula);
    PrecisionReader->source = valueOf(PrecisionEdit);

    // These four elements turn measured boxes into their cells. Their results also feed later
    // formulas directly: PabsMath feeds bFormula, XyMath and XaMath feed XeFormula, and TMath
    // feeds B1Formula.
    PabsMath->operand1Source = valueOf(GaugePressureEdit);
    PabsMath->operand2Source = valueOf(BarometricPressureEdit);
    PabsMath->resultEvent = setTextOf(PabsEdit);
    XaMath->operand1Source = valueOf(N2Edit);
    XaMath->resultEvent = setTextOf(XaEdit);
    XyMath->operand1Source = valueOf(Co2Edit);
    XyMath->resultEvent = setTextOf(XyEdit);
    TMath->operand1Source = valueOf(TemperatureEdit);
    TMath->resultEvent = setTextOf(TEdit);

    // Xe takes the full results of XyMath and XaMath, in that order, not the XyEdit and XaEdit
    // cells.
    XeFormula->argSources[0] = resultOf(XyMath);
    XeFormula->argSources[1] = resultOf(XaMath);
    XeFormula->resultEvent = setTextOf(XeEdit);

    // Zc reads density, Xa and Xy as cell text through the readers. KFormula later takes Zc from
    // ZcEdit's text, while MeFormula takes the full result.
    ZcFormula->argSources[0] = relay(DensityReader, 0);
    ZcFormula->argSources[1] = relay(XaReader, 0);
    ZcFormula->argSources[2] = relay(XyReader, 0);
    ZcFormula->resultEvent = setTextOf(ZcEdit);

    // Me mixes sources: Xa, Xy and density as cell text through readers, Xe from XeEdit's text,
    // and Zc as ZcFormula's full double.
    MeFormula->argSources[0] = relay(XaReader, 1);
    MeFormula->argSources[1] = relay(XyReader, 1);
    MeFormula->argSources[2] = valueOf(XeEdit);
    MeFormula->argSources[3] = relay(DensityReader, 1);
    MeFormula->argSources[4] = resultOf(ZcFormula);
    MeFormula->resultEvent = setTextOf(MeEdit);

    // HEdit feeds B1Formula as text, while C1Formula takes HFormula's double.
    HFormula->argSources[0] = resultOf(MeFormula);
    HFormula->resultEvent = setTextOf(HEdit);
}

void gerg91::InputPanel::wireSecondStage() {
    // B1 and C1 take H and T in opposite forms: B1 reads H as text and T as TMath's double, while
    // C1 reads H as a double and T as TEdit's text through TReader.
    B1Formula->argSources[0] = valueOf(HEdit);
    B1Formula->argSources[1] = resultOf(TMath);
    B1Formula->resultEvent = setTextOf(B1Edit);

    C1Formula->argSources[0] = resultOf(HFormula);
    C1Formula->argSources[1] = relay(TReader, 0);
    C1Formula->resultEvent = setTextOf(C1Edit);

    // The nine coefficients that depend on temperature alone each take one argument, T from
    // TEdit's text through TReader, and each writes its own cell.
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

    // Bm reads the composition as cell text, Xe as XeReader's full double, and the five B
    // coefficients from their cells' text.
    BmFormula->argSources[0] = relay(XaReader, 2);
    BmFormula->argSources[1] = relay(XyReader, 2);
    BmFormula->argSources[2] = relay(XeReader, 0);
    BmFormula->argSources[3] = valueOf(B1Edit);
    BmFormula->argSources[4] = valueOf(B2Edit);
    BmFormula->argSources[5] = valueOf(B23Edit);
    BmFormula->argSources[6] = valueOf(B3Edit);
    BmFormula->argSources[7] = valueOf(BStarEdit);
    BmFormula->resultEvent = setTextOf(BmEdit);

    // Cm reads the C coefficients as full results instead, and draws Xy twice: as argument 1 and
    // as argument 8, just before C233.
    CmFormula->argSources[0] = relay(XaReader, 3);
    CmFormula->argSources[1] = relay(XyReader, 3);
    CmFormula->argSources[2] = relay(XeReader, 1);
    CmFormula->argSources[3] = resultOf(C1Formula);
    CmFormula->argSources[4] = resultOf(C2Formula);
    CmFormula->argSources[5] = resultOf(C3Formula);
    CmFormula->argSources[6] = resultOf(C223Formula);
    CmFormula->argSources[7] = resultOf(CStarFormula);
    CmFormula->argSources[8] = relay(XyReader, 4);
    CmFormula->argSources[9] = resultOf(C233Formula);
    CmFormula->resultEvent = setTextOf(CmEdit);

    // B0 reads b from bEdit's text, while C0 takes bFormula's double.
    bFormula->argSources[0] = resultOf(PabsMath);
    bFormula->argSources[1] = relay(TReader, 10);
    bFormula->resultEvent = setTextOf(bEdit);
    C0Formula->argSources[0] = resultOf(CmFormula);
    C0Formula->argSources[1] = resultOf(bFormula);
    C0Formula->resultEvent = setTextOf(C0Edit);
    B0Formula->argSources[0] = resultOf(BmFormula);
    B0Formula->argSources[1] = valueOf(bEdit);
    B0Formula->resultEvent = setTextOf(B0Edit);
    // A1 and A2 use only full doubles. A0 takes C0 as a double but B0 as B0Edit's text.
    A1Formula->argSources[0] = resultOf(B0Formula);
    A1Formula->resultEvent = setTextOf(A1Edit);
    A0Formula->argSources[0] = resultOf(C0Formula);
    A0Formula->argSources[1] = valueOf(B0Edit);
    A0Formula->resultEvent = setTextOf(A0Edit);
    A2Formula->argSources[0] = resultOf(A1Formula);
    A2Formula->argSources[1] = resultOf(A0Formula);
    A2Formula->resultEvent = setTextOf(A2Edit);

    // z reads A1 as text, A2 as a double and the step through PrecisionReader. Its rounded text in
    // zEdit is what outer data point 0 exposes.
    zFormula->argSources[0] = valueOf(A1Edit);
    zFormula->argSources[1] = resultOf(A2Formula);
    zFormula->argSources[2] = relay(PrecisionReader, 0);
    zFormula->resultEvent = setTextOf(zEdit);
    // K takes z as zFormula's full double, not zEdit's rounded text, together with Zc from
    // ZcEdit's text.
    KFormula->argSources[0] = valueOf(ZcEdit);
    KFormula->argSources[1] = resultOf(zFormula);
    KFormula->argSources[2] = relay(PrecisionReader, 1);
    KFormula->resultEvent = setTextOf(KEdit);
}

// Every element runs after all of its providers, so each value it reads was
// written in the same calculation unless its writer failed; output 29 is unwired.
void gerg91::InputPanel::wireCalcHub() {
    // For example, bFormula at 21 reads PabsMath's result, computed at 0, and B0Formula at 23
    // reads bEdit, written by bFormula at 21. Moving an element ahead of a provider would make a
    // cell argument read the text left from the previous run.
    CalcHub->outputs[0] = calcOf(PabsMath);
    CalcHub->outputs[1] = calcOf(XaMath);
    CalcHub->outputs[2] = calcOf(XyMath);
    CalcHub->outputs[3] = calcOf(XeFormula);
    CalcHub->outputs[4] = calcOf(ZcFormula);
    CalcHub->outputs[5] = calcOf(MeFormula);
    CalcHub->outputs[6] = calcOf(HFormula);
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
    CalcHub->outputs[27] = calcOf(zFormula);
    CalcHub->outputs[28] = calcOf(KFormula);
}

}  // namespace gascalc
