/*
 * TwoBoxResultPanel builds it all; event 1 shows it, event 0 raises it.
 */
#include "methods/nx19/result_panel.h"

namespace gascalc::nx19 {

ResultPanel::ResultPanel(THIMultiElement& owner, THIWin* parentControl)
    : TwoBoxResultPanel(owner, parentControl, "Коэфициент сжимаемости согласно NX-19", {.show = 1, .raise = 0}) {}

}  // namespace gascalc::nx19
