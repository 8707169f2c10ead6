/*
 * Wires the banner sub-scheme: the connector's two event inputs drive a switch holding two
 * captions. Each switch change leaves through connector output 1. The switch's on and off states
 * send +1 and -1 into an adder whose first operand is read from connector data input 0 and whose
 * sum leaves through output 0.
 */
#include "app/banner.h"

namespace gascalc {

app::Banner::Banner(THIMultiElement& owner, THIWin*) {
    Connector = make<THIEditMulti>(2, 0);
    BannerAdd = make<THIMath>(MathSettings{.operation = MathOperation::Add});
    BannerSwitch = make<THISwitch>(1, TData::string(" ВЕРЛАНТА"), TData::string("ВЕРЛАНТА "));
    BannerPlusOne = make<THIDoData>(TData::integer(1));
    BannerMinusOne = make<THIDoData>(TData::integer(-1));
    attach(Connector, owner);

    Connector->eventIn[0]           = to<&THISwitch::toggle>(BannerSwitch);
    Connector->eventIn[1]           = to<&THISwitch::switchBack>(BannerSwitch);
    BannerSwitch->switchEvent       = to<&THIEditMulti::eventOut>(Connector, 1);
    BannerSwitch->onStateEvent      = to<&THIDoData::send>(BannerPlusOne);
    BannerSwitch->offStateEvent     = to<&THIDoData::send>(BannerMinusOne);
    BannerPlusOne->sendEvent        = to<&THIMath::calc>(BannerAdd);
    BannerMinusOne->sendEvent       = to<&THIMath::calc>(BannerAdd);
    BannerAdd->operand1Source       = to<&THIEditMulti::dataIn>(Connector, 0);
    BannerAdd->resultEvent          = to<&THIEditMulti::eventOut>(Connector, 0);
}

}  // namespace gascalc
