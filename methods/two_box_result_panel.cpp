#include "methods/two_box_result_panel.h"

#include "methods/style.h"

namespace gascalc {

using style::control;
using style::kWhite;

namespace {

constexpr Color kResultColor = platform::rgb(166, 202, 240);

EditSettings resultBox() {
    return EditSettings{.initialText = "0", .valueKind = ValueKind::Text, .readOnly = true};
}

}  // namespace

TwoBoxResultPanel::TwoBoxResultPanel(THIMultiElement& owner, THIWin* parentControl, const char* caption,
                                     ResultEvents events) {
    create(parentControl, caption);
    attach(connector, owner);
    wire(events);
    mainControl = ResultBox;
}

void TwoBoxResultPanel::create(THIWin* parentControl, const char* caption) {
    ResultBox = make<THIGroupBox>(parentControl, control({9, 160, 348, 70}, kWhite), caption);
    connector = make<THIEditMulti>(2, 0);
    CoefficientLabel = make<THILabel>(ResultBox, control({4, 11, 74, 27}, kWhite), "Коэффициент сжимаемости", false);
    FactorResultEdit = make<THIEdit>(ResultBox, control({259, 16, 80, 20}, kResultColor, true), resultBox());
    FactorLabel = make<THILabel>(ResultBox, control({184, 11, 74, 27}, kWhite), "Фактор сжимаемости", false);
    CoefficientResultEdit = make<THIEdit>(ResultBox, control({80, 16, 80, 20}, kResultColor, true), resultBox());
    ResultHub = make<THIHub>(2, 1);
}

void TwoBoxResultPanel::wire(ResultEvents events) {
    connector->eventIn[events.show] = to<&THIHub::fireAll>(ResultHub);
    connector->eventIn[events.raise] = to<&THIWin::show>(ResultBox);
    ResultHub->outputs[0] = to<&THIEdit::setText>(FactorResultEdit);
    ResultHub->outputs[1] = to<&THIEdit::setText>(CoefficientResultEdit);
    FactorResultEdit->textSource = to<&THIEditMulti::dataIn>(connector, 0);
    CoefficientResultEdit->textSource = to<&THIEditMulti::dataIn>(connector, 1);
}

}  // namespace gascalc
