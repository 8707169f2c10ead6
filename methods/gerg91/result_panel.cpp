/*
 * Delegates the whole GERG-91 mod result panel to TwoBoxResultPanel, with show on event 0 and
 * raise on event 1.
 */
#include "methods/gerg91/result_panel.h"

namespace gascalc::gerg91 {

ResultPanel::ResultPanel(THIMultiElement& owner, THIWin* parentControl)
    : TwoBoxResultPanel(owner, parentControl, "Коэфициент сжимаемости согласно GERG-91", {.show = 0, .raise = 1}) {}

}  // namespace gascalc::gerg91
