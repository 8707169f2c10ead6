#include "methods/gost/input_panel.h"

#include "methods/style.h"

namespace gascalc {

using style::control;
using style::kWhite;
using platform::kColorBtnHighlight;
using platform::kColorWindow;

namespace {
EditSettings numberBox(const char* text) { return {.initialText = text}; }
}  // namespace

gost::InputPanel::InputPanel(THIMultiElement& owner, THIWin* parentControl) {
    GostInputBox = make<THIGroupBox>(parentControl, control({9, 30, 355, 103}, kWhite), "Исходные данные");
    Connector = make<THIEditMulti>(1, 5);
    Co2FractionEdit = make<THIEdit>(GostInputBox, control({5, 35, 115, 20}, kWhite, true), numberBox("0.0004"));
    GaugePressureEdit = make<THIEdit>(GostInputBox, control({5, 75, 115, 20}, kColorWindow, true), numberBox("2"));
    BarometricPressureEdit = make<THIEdit>(GostInputBox, control({130, 75, 90, 20}, kColorWindow, true), numberBox("765"));
    TemperatureEdit = make<THIEdit>(GostInputBox, control({130, 35, 90, 20}, kColorWindow, true), numberBox("15"));
    PrecisionMath = make<THIMath>(MathSettings{.operation = MathOperation::Power});
    PrecisionScroll = make<THIScrollBar>(GostInputBox, control({300, 75, 40, 20}, kColorBtnHighlight),
                                         ScrollSettings{.min = 0, .max = 10, .page = 32, .position = 4, .vertical = true});
    PrecisionEdit = make<THIEdit>(GostInputBox, control({225, 75, 75, 20}, kColorWindow, true),
                                  EditSettings{.initialText = "0.0001", .valueKind = ValueKind::Text, .readOnly = true});
    PrecisionBase = make<THIMemory>(TData::string("0.1"));
    make<THILabel>(GostInputBox, control({5, 18, 103, 17}, kWhite), "Мол. доля угл. газа");
    make<THILabel>(GostInputBox, control({130, 18, 88, 17}, kWhite), "Температура, *С");
    make<THILabel>(GostInputBox, control({8, 57, 77, 17}, kWhite), "Ризб, кгс/см2");
    make<THILabel>(GostInputBox, control({225, 58, 94, 12}, kWhite), "Точность расчета");
    make<THILabel>(GostInputBox, control({133, 58, 79, 17}, kWhite), "Рбар, мм рт ст");
    attach(Connector, owner);

    Connector->eventIn[0] = to<&THIWin::show>(GostInputBox);
    Connector->dataOut[0] = to<&THIEdit::value>(BarometricPressureEdit);
    Connector->dataOut[1] = to<&THIEdit::value>(GaugePressureEdit);
    Connector->dataOut[2] = to<&THIEdit::value>(TemperatureEdit);
    Connector->dataOut[3] = to<&THIEdit::value>(Co2FractionEdit);
    Connector->dataOut[4] = to<&THIEdit::value>(PrecisionEdit);
    PrecisionScroll->positionEvent = to<&THIMemory::reset>(PrecisionBase);
    PrecisionBase->valueEvent = to<&THIMath::calc>(PrecisionMath);
    PrecisionMath->operand2Source = to<&THIScrollBar::position>(PrecisionScroll);
    PrecisionMath->resultEvent = to<&THIEdit::setText>(PrecisionEdit);

    mainControl = GostInputBox;
}

}  // namespace gascalc
