// A calculation of one method changes nothing beyond the sub-schemes its
// panels name as reached and the main scheme's own elements, failing ones
// included: a fresh start puts back only those.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/methods.h"
#include "formula/elements.h"
#include "tests/app/scheme_fixture.h"

namespace gascalc::cli {
namespace {

using testing::MainScheme;

// What a run could have changed in an element, as text; nullopt for kinds a run leaves alone.
std::optional<std::string> stateOf(Element& element) {
    if (const auto* edit = dynamic_cast<THIEdit*>(&element)) return "edit " + edit->text();
    if (const auto* scroll = dynamic_cast<THIScrollBar*>(&element))
        return "scroll " + std::to_string(scroll->currentPosition());
    if (const auto* formula = dynamic_cast<THIMathParse*>(&element))
        return "formula " + std::to_string(formula->errorCode()) + " " + formatReal(formula->lastResult());
    return std::nullopt;
}

TEST(Reach, ARunChangesNothingBeyondItsPanelsAndTheMainScheme) {
    for (const Method& method : methods()) {
        MainScheme main;
        const MethodPanels panels = panelsOf(*main.scheme, *method.description);
        std::set<const Element*> reached;
        const auto add = [&reached](Element& e) { reached.insert(&e); };
        main.scheme->forEachOwnElement(add);
        for (const THIMultiElement* holder : panels.reached) holder->connector->scheme->forEachElement(add);
        const auto beyond = [&] {
            std::vector<std::string> states;
            main.scheme->forEachElement([&](Element& e) {
                if (reached.count(&e) == 0)
                    if (auto s = stateOf(e)) states.push_back(*s);
            });
            return states;
        };
        const std::vector<std::string> before = beyond();
        ASSERT_GT(before.size(), 50u) << method.name;  // the other methods' panels

        // Good rows, rows every formula fails on, and the precision moved.
        for (const char* value : {"1", "0", "-400", "1e300", "15"}) {
            for (const NamedBox& input : panels.inputs) testing::type(input.box, value);
            panels.precision->scrollAction(platform::ScrollCode::ThumbPosition, 7);
            panels.calcButton->clicked();
        }
        EXPECT_FALSE(main.boxes.empty()) << method.name << ": no row failed";
        EXPECT_EQ(beyond(), before) << method.name;
    }
}

}  // namespace
}  // namespace gascalc::cli
