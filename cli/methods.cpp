/*
 * Builds, once, the command line's list of methods from the application's method descriptions, and
 * finds a method by name. The list copies option names, box units and result names. panelsOf
 * collects, from a built main scheme, the boxes, scroll bar, button and panels of one method.
 */
#include "cli/methods.h"

#include "app/method_list.h"
#include "methods/method_panel.h"

namespace gascalc::cli {

const std::vector<Method>& methods() {
    // Filled on the first call and never changed afterwards, so the pointers that findMethod
    // returns stay valid for the rest of the program.
    static const std::vector<Method> all = [] {
        std::vector<Method> list;
        for (const MethodDescription* d : app::methodList()) {
            Method& m = list.emplace_back(
                Method{.name = d->name, .options = {}, .units = {}, .resultNames = {}, .description = d});
            for (const InputDescription& input : d->inputs) {
                // Options and units are pushed side by side, so units[i] is the unit of
                // options[i].
                m.options.push_back(input.name);
                m.units.push_back(input.unit);
            }
            for (const ResultDescription& result : d->results) m.resultNames.push_back(result.name);
        }
        return list;
    }();
    return all;
}

const Method* findMethod(std::string_view name) {
    // A linear search in list order, so with duplicate names the first one wins.
    for (const Method& m : methods())
        if (m.name == name) return &m;
    return nullptr;
}

MethodPanels panelsOf(app::MainWindow& scheme, const MethodDescription& method) {
    const app::MethodElements& elements = scheme.method(method.name);
    const THIMultiElement& input = *elements.InputPanel;
    MethodPanels panels;
    for (const InputDescription& i : method.inputs) panels.inputs.push_back({i.name, i.box(input)});
    for (const ResultDescription& r : method.results) panels.results.push_back({r.name, r.box(*elements.ResultPanel)});
    // Cells are read from the input panel, the same as the inputs.
    for (const CellDescription& c : method.cells) panels.cells.push_back({c.name, c.box(input)});
    // Requires the input panel to have been built as a MethodInputPanel.
    panels.precision = input.built<MethodInputPanel>().PrecisionScroll;
    panels.calcButton = elements.CalcButton;
    // Both panels: these are the sub-schemes whose states FreshStart keeps.
    panels.reached = {elements.InputPanel, elements.ResultPanel};
    return panels;
}

}  // namespace gascalc::cli
