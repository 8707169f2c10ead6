// The banner sub-scheme: gives the banner button a pressed look. A mouse
// button going down sets the caption " ВЕРЛАНТА", going up "ВЕРЛАНТА ".
//
// Outer points: eventIn[0] mouse down, eventIn[1] mouse up; eventOut[1] the
// new caption (a String); eventOut[0] dataIn[0] plus or minus 1 (unused).
#pragma once

#include "formula/elements.h"
#include "runtime/elements.h"

namespace gascalc::app {

class Banner : public TClassMultiBase {
public:
    Banner(THIMultiElement& owner, THIWin* parentControl);

    THIEditMulti* Connector;

private:
    // Elements only the sub-scheme's own wiring reaches.
    THIMath* BannerAdd;
    THISwitch* BannerSwitch;
    THIDoData* BannerPlusOne;
    THIDoData* BannerMinusOne;
};

}  // namespace gascalc::app
