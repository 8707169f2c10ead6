/*
 * Builds top-level windows, registers each one's start routine, and keeps the owner's and
 * children's form lists in step. Showing remembers which window was active so hiding can hand
 * activation back; closing the main form closes its children first, fires closeEvent and then
 * makes the runtime quiet.
 */
#include "runtime/main_form.h"

#include <algorithm>

namespace gascalc {

THIMainForm::THIMainForm(THIMainForm* owner, const WinSettings& settings, platform::FormSpec form)
    : THIWin(nullptr, settings), owner_(owner), form_(std::move(form)) {
    std::unique_ptr<platform::FormView> v;
    if (auto* windows = platform::viewFactory())
        v = windows->form(*this, settings, form_, owner_ ? owner_->formView() : nullptr);
    // Without a view factory formView_ stays null and the form works without a window.
    formView_ = v.get();
    finishCreation(std::move(v), false);  // built hidden; the start routine applies `visible`
    if (owner_ != nullptr) owner_->ownedForms_.push_back(this);
    registerStartup(&THIMainForm::start, this);
}

THIMainForm::~THIMainForm() {
    // Unlinking both ways leaves no pointer to a destroyed form in its owner or its children.
    if (owner_ != nullptr) std::erase(owner_->ownedForms_, this);
    for (THIMainForm* form : ownedForms_) form->owner_ = nullptr;
}

void THIMainForm::start(void* self) {
    auto* form = static_cast<THIMainForm*>(self);
    fireNull(form->startEvent);
    if (form->settings().visible) {
        form->setVisibleState(true);
        if (form->formView_) form->formView_->showActive();
    }
}

void THIMainForm::setVisible(TData& value) {
    if (isTrue(value)) {
        auto* windows = platform::viewFactory();
        remembered_ = windows ? windows->activeForm() : nullptr;
        // The form itself is never remembered, so hiding it does not reactivate it.
        if (remembered_ == formView_) remembered_ = nullptr;
        setVisibleState(true);
        if (formView_) formView_->showActive();
    } else {
        hide();
    }
}

void THIMainForm::hide() {
    setVisibleState(false);
    if (remembered_ != nullptr) remembered_->postActivate();
    remembered_ = nullptr;
}

bool THIMainForm::closeRequested() {
    if (owner_ != nullptr) {
        hide();  // a child form is hidden, never destroyed
        return false;
    }
    for (THIMainForm* form : std::vector<THIMainForm*>(ownedForms_)) form->closeRequested();
    fireNull(closeEvent);
    // Quiet only after closeEvent, so its handlers still run; afterwards no link delivers.
    goQuiet();
    setVisibleState(false);
    closed_ = true;
    return true;
}

bool THIMainForm::keyPressed(FormKey key) {
    if (key != FormKey::Escape) return offerWindowKey(key);
    if (owner_ == nullptr) return false;
    closeRequested();
    return true;
}

}  // namespace gascalc
