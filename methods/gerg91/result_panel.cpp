#include "methods/gerg91/result_panel.h"

#include "methods/style.h"

namespace gascalc {

using style::kBold;
using style::kRegular;
using style::kWhite;

namespace {

constexpr Color kResultColor = platform::rgb(166, 202, 240);

WinSettings labelSettings(int left) { return {.rect = {left, 11, 74, 27}, .color = kWhite, .font = kRegular}; }

WinSettings resultSettings(int left) {
    return {.rect = {left, 16, 80, 20}, .color = kResultColor, .font = kBold};
}

const EditSettings kResultBox{.initialText = "0", .valueKind = ValueKind::Text, .readOnly = true};

}  // namespace

gerg91::ResultPanel::ResultPanel(THIMultiElement& owner, THIWin* parentControl) {
    GergResultBox = make<THIGroupBox>(parentControl, WinSettings{.rect = {9, 160, 348, 70}, .color = kWhite, .font = kRegular},
                                      "Коэфициент сжимаемости согласно GERG-91");
    connector = make<THIEditMulti>(2, 0);
    make<THILabel>(GergResultBox, labelSettings(4), "Коэффициент сжимаемости", false);
    FactorResultEdit = make<THIEdit>(GergResultBox, resultSettings(259), kResultBox);
    make<THILabel>(GergResultBox, labelSettings(184), "Фактор сжимаемости", false);
    CoefficientResultEdit = make<THIEdit>(GergResultBox, resultSettings(80), kResultBox);
    ResultHub = make<THIHub>(2, 1);
    attach(connector, owner);

    connector->eventIn[0] = to<&THIHub::fireAll>(ResultHub);
    connector->eventIn[1] = to<&THIWin::show>(GergResultBox);
    ResultHub->outputs[0] = to<&THIEdit::setText>(FactorResultEdit);
    ResultHub->outputs[1] = to<&THIEdit::setText>(CoefficientResultEdit);
    FactorResultEdit->textSource = to<&THIEditMulti::dataIn>(connector, 0);
    CoefficientResultEdit->textSource = to<&THIEditMulti::dataIn>(connector, 1);

    mainControl = GergResultBox;
}

}  // namespace gascalc
