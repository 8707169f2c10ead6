// The command-line tool's view of the method list (app/method_list.h): each
// method's option names and the units of their boxes, its result names, and,
// in a built main scheme, the boxes each option types into and each result
// and cell is read from. The calculation itself is the program's own scheme;
// nothing here computes.
#pragma once

#include <string_view>
#include <vector>

#include "app/main_scheme.h"
#include "methods/description.h"

namespace gascalc::cli {

struct NamedBox {
    std::string_view name;
    THIEdit* box;
};

// One method's boxes in a built main scheme.
struct MethodPanels {
    std::vector<NamedBox> inputs;   // by option name
    std::vector<NamedBox> results;  // "z" and "K", or "K"
    std::vector<NamedBox> cells;    // intermediate cells, in calculation order
    THIScrollBar* precision = nullptr;
    THIButton* calcButton = nullptr;
    // The sub-schemes a run reaches: the method's input and result panels. The
    // main scheme links them to its own elements only, never to another
    // method's panels, so a run changes nothing beyond these and the main
    // scheme's own elements.
    std::vector<const THIMultiElement*> reached;
};

struct Method {
    std::string_view name;
    std::vector<std::string_view> options;  // input option names, in usage order
    std::vector<std::string_view> units;    // the unit each of those boxes takes (cli/units.h); "": none
    std::vector<std::string_view> resultNames;
    const MethodDescription* description;  // null for `all`
};

// The methods of the list; null when the name is none of them.
const Method* findMethod(std::string_view name);
const std::vector<Method>& methods();

MethodPanels panelsOf(app::MainWindow& scheme, const MethodDescription& method);

}  // namespace gascalc::cli
