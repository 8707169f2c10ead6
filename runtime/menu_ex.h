// ThiMenuEx: a form's flat owner-drawn menu bar of top-level items.
#pragma once

#include "runtime/main_form.h"

namespace gascalc {

class ThiMenuEx : public Element, public platform::MenuEvents {
public:
    // spec.items: the captions; the painter's appearance is in the rest of spec.
    ThiMenuEx(THIMainForm& form, platform::MenuSpec spec);
    ~ThiMenuEx() override;

    Link clickEvent;  // Integer: the 0-based index of the item picked

    const std::vector<std::string>& items() const { return spec_.items; }
    void itemClicked(int index) override;

private:
    platform::MenuSpec spec_;
    std::unique_ptr<platform::WinView> view_;
};

}  // namespace gascalc
