#include "methods/nx19/result_panel.h"

#include "methods/style.h"

namespace gascalc {

using style::kWhite;
using style::control;

namespace {

constexpr Color kResultColor = platform::rgb(166, 202, 240);

EditSettings resultBox() {
    return EditSettings{.initialText = "0", .valueKind = ValueKind::Text, .readOnly = true};
}

}  // namespace

nx19::ResultPanel::ResultPanel(THIMultiElement& owner, THIWin* parentControl) {
    Nx19ResultBox = make<THIGroupBox>(parentControl, control({9, 160, 348, 70}, kWhite),
                                      "Коэфициент сжимаемости согласно NX-19");
    auto* multi = make<THIEditMulti>(2, 0);
    THIWin* box = Nx19ResultBox;
    CoefficientLabel = make<THILabel>(box, control({4, 11, 74, 27}, kWhite), "Коэффициент сжимаемости", false);
    FactorResultEdit = make<THIEdit>(box, control({259, 16, 80, 20}, kResultColor, true), resultBox());
    FactorLabel = make<THILabel>(box, control({184, 11, 74, 27}, kWhite), "Фактор сжимаемости", false);
    CoefficientResultEdit = make<THIEdit>(box, control({80, 16, 80, 20}, kResultColor, true), resultBox());
    ResultHub = make<THIHub>(2, 1);
    attach(multi, owner);

    connector->eventIn[0] = to<&THIWin::show>(Nx19ResultBox);
    connector->eventIn[1] = to<&THIHub::fireAll>(ResultHub);
    ResultHub->outputs[0] = to<&THIEdit::setText>(FactorResultEdit);
    ResultHub->outputs[1] = to<&THIEdit::setText>(CoefficientResultEdit);
    FactorResultEdit->textSource = to<&THIEditMulti::dataIn>(connector, 0);
    CoefficientResultEdit->textSource = to<&THIEditMulti::dataIn>(connector, 1);
    mainControl = Nx19ResultBox;
}

}  // namespace gascalc
