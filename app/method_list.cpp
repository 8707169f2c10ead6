/*
 * Holds the program's method list and the main scheme's creation order. Each is built once, as a
 * function-local static on its first call, and handed out by reference.
 */
#include "app/method_list.h"

#include "methods/gerg91/description.h"
#include "methods/gost/description.h"
#include "methods/nx19/description.h"

namespace gascalc::app {

const std::vector<const MethodDescription*>& methodList() {
    static const std::vector<const MethodDescription*> list = {
        &gost::description(),
        &gerg91::description(),
        &nx19::description(),
    };
    return list;
}

const std::vector<Creation>& creationOrder() {
    using enum Part;
    const MethodDescription* const gostMethod = &gost::description();
    const MethodDescription* const gergMethod = &gerg91::description();
    const MethodDescription* const nx19Method = &nx19::description();
    // The methods' rows are mixed in among the scheme's own. NX-19's result and input panels come
    // right after the form, ahead of every other control, and the three calculate buttons and the
    // banner button are made last. ButtonHub appears only for GERG-91 and NX-19.
    static const std::vector<Creation> order = {
        {MainForm},
        {ResultPanel, nx19Method},
        {InputPanel, nx19Method},
        {HelpMenu},
        {AboutWindow},
        {HelpDispatch},
        {LicenceWindow},
        {MethodDispatch},
        {InputPanel, gergMethod},
        {InputPanel, gostMethod},
        {ResultPanel, gergMethod},
        {ButtonHub, gergMethod},
        {TabHub, gostMethod},
        {TabHub, gergMethod},
        {ResultPanel, gostMethod},
        {TabHub, nx19Method},
        {BannerRaiseHub},
        {WebLink},
        {BannerPanel},
        {ButtonHub, nx19Method},
        {MethodTabs},
        {CalcButton, nx19Method},
        {CalcButton, gergMethod},
        {CalcButton, gostMethod},
        {BannerButton},
    };
    return order;
}

}  // namespace gascalc::app
