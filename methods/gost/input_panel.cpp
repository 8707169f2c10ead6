/*
 * Builds the GOST 8.563.2-97 input panel: a group box with four measured boxes, each with a
 * default value, a precision stepper and its rounding-step cell, and labels. Controls are created
 * before the connector is attached to the owner, and only then are the outer points and the
 * precision selector wired. Each outer data point reads a box's text as a number when it is
 * pulled.
 */
#include "methods/gost/input_panel.h"

#include "methods/style.h"

namespace gascalc {

gost::InputPanel::InputPanel(THIMultiElement& owner, THIWin* parentControl) {
    GostInputBox = makeInputBox(parentControl, "Исходные данные");
    connector = make<THIEditMulti>(1, 5);
    createInputs();
    attach(connector, owner);
    wireOuterPoints();
    wirePrecisionSelector();
    mainControl = GostInputBox;
}

void gost::InputPanel::createInputs() {
    Co2FractionEdit = input("0.0004", 5, 35, 115, style::kWhite);
    GaugePressureEdit = input("2", 5, 75, 115);
    BarometricPressureEdit = input("765", 130, 75, 90);
    TemperatureEdit = input("15", 130, 35, 90);
    // The power element and the stored 0.1 serve the rounding step shown in PrecisionEdit;
    // wirePrecisionSelector links them to the stepper.
    PrecisionMath = math(MathOperation::Power, 0, 0);
    PrecisionScroll = precisionStepper();
    PrecisionEdit = precisionBox();
    PrecisionBase = make<THIMemory>(TData::string("0.1"));
    label("Мол. доля угл. газа", {5, 18, 103, 17});
    label("Температура, *С", {130, 18, 88, 17});
    label("Ризб, кгс/см2", {8, 57, 77, 17});
    label("Точность расчета", {225, 58, 94, 12});
    label("Рбар, мм рт ст", {133, 58, 79, 17});
}

void gost::InputPanel::wireOuterPoints() {
    connector->eventIn[0] = to<&THIWin::show>(GostInputBox);
    // The order of the data outputs is the order of the formula's %1 to %5, because the result
    // panel binds argument i to outer input i. With the defaults, 765, 2, 15 and 0.0004 arrive as
    // %1 to %4.
    connector->dataOut[0] = valueOf(BarometricPressureEdit);
    connector->dataOut[1] = valueOf(GaugePressureEdit);
    connector->dataOut[2] = valueOf(TemperatureEdit);
    connector->dataOut[3] = valueOf(Co2FractionEdit);
    connector->dataOut[4] = valueOf(PrecisionEdit);
}

}  // namespace gascalc
