// The methods the program offers, in one ordered list: the desktop program
// builds a tab for each in this order, and the command-line tool takes its
// commands, options, columns, `all` and help from it. The list also states
// where the main scheme creates each method's elements among its own: the
// creation order is the controls' stacking order, and which method is on
// view is decided by stacking alone.
#pragma once

#include <vector>

#include "methods/description.h"

namespace gascalc::app {

// In tab order, which is also the order of `all`'s lines and columns.
const std::vector<const MethodDescription*>& methodList();

// The main scheme's own elements, and each method's.
enum class Part {
    MainForm,
    HelpMenu,
    AboutWindow,
    HelpDispatch,
    LicenceWindow,
    MethodDispatch,
    BannerRaiseHub,
    WebLink,
    BannerPanel,
    MethodTabs,
    BannerButton,
    InputPanel,   // a method's, from here on
    ResultPanel,
    TabHub,
    ButtonHub,    // only where the input panel calculates apart from showing
    CalcButton,
};

struct Creation {
    Part part;
    const MethodDescription* method = nullptr;  // whose part; null for the main scheme's own
};

// Every element of the main scheme (25 with the three methods), in the order
// it creates them; its sub-schemes are built in the same order.
const std::vector<Creation>& creationOrder();

}  // namespace gascalc::app
