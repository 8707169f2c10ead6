#include "methods/gost/result_panel.h"

#include "methods/style.h"

namespace gascalc {

using style::control;
using style::kWhite;

gost::ResultPanel::ResultPanel(THIMultiElement& owner, THIWin* parentControl) {
    GostResultBox = make<THIGroupBox>(parentControl, control({9, 160, 348, 70}, kWhite),
                                      "Коэфициент сжимаемости согласно ГОСТ 8.563.2-97");
    Connector = make<THIEditMulti>(2, 0);
    GostFormula = make<THIMathParse>(MathParseSettings{.argCount = kGostInputCount, .formula = kGostFormula});
    GostResultEdit = make<THIEdit>(GostResultBox, control({5, 15, 335, 20}, 0xF0CAA6, true),
                                   EditSettings{.initialText = "0", .valueKind = ValueKind::Text, .readOnly = true});
    attach(Connector, owner);

    Connector->eventIn[0] = to<&THIMathParse::calc>(GostFormula);
    Connector->eventIn[1] = to<&THIWin::show>(GostResultBox);
    for (std::uint16_t i = 0; i < kGostInputCount; ++i)
        GostFormula->argSources[i] = to<&THIEditMulti::dataIn>(Connector, i);
    GostFormula->resultEvent = to<&THIEdit::setText>(GostResultEdit);

    mainControl = GostResultBox;
}

}  // namespace gascalc
