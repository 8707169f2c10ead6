/*
 * Keeps each visual element's place in a tree of controls. Children register with their parent on
 * construction and leave it on destruction, and the order of a parent's children list is the
 * stacking order, bottom first. Visibility and stacking live in the element itself and are only
 * mirrored to a view when one exists, so childAt and onView work without a window system.
 */
#include "runtime/win.h"

#include <algorithm>

namespace gascalc {

THIWin::THIWin(THIWin* parent, const WinSettings& settings) : parent_(parent), settings_(settings) {
    if (parent_ != nullptr) parent_->children_.push_back(this);
}

THIWin::~THIWin() {
    view_.reset();
    // Orphaned children keep existing but stop pointing here, so their own destructors skip
    // erasing from this freed list.
    for (THIWin* child : children_) child->parent_ = nullptr;
    if (parent_ != nullptr) std::erase(parent_->children_, this);
}

void THIWin::finishCreation(std::unique_ptr<platform::WinView> view, bool applyVisible) {
    view_ = std::move(view);
    raiseAboveSiblings();
    if (applyVisible) setVisibleState(settings_.visible);
}

void THIWin::show(TData&) {
    setVisibleState(true);
    raiseAboveSiblings();
}

void THIWin::setVisibleState(bool visible) {
    visible_ = visible;
    if (view_) view_->setVisible(visible);
}

void THIWin::raiseAboveSiblings() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        // Removing and re-appending moves this element to the end of the list, which is the top.
        std::erase(siblings, this);
        siblings.push_back(this);
    }
    if (view_) view_->raise();
}

void THIWin::reportMouse(bool down, MouseButton button) {
    fireInteger(down ? mouseDownEvent : mouseUpEvent, static_cast<std::int32_t>(button));
}

THIWin* THIWin::childAt(int x, int y) const {
    // The walk runs from the top, so overlapping children resolve to the one above. Hidden
    // children are skipped, and the right and bottom edges are exclusive: left 15 and width 335
    // hold x from 15 to 349.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const Rect& r = (*it)->settings_.rect;
        if ((*it)->visible_ && x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height) return *it;
    }
    return nullptr;
}

bool THIWin::onView() const {
    for (const THIWin* w = this;; w = w->parent_) {
        if (!w->visible_) return false;
        if (w->parent_ == nullptr) return true;
        const Rect& r = w->settings_.rect;
        // At each level the element must be the topmost visible child at its own centre; one
        // covered there counts as off view even if partly shown.
        if (w->parent_->childAt(r.left + r.width / 2, r.top + r.height / 2) != w) return false;
    }
}

bool THIWin::offerWindowKey(FormKey key) {
    // A control that takes the key may restack its siblings.
    const std::vector<THIWin*> fromTop(children_.rbegin(), children_.rend());
    for (THIWin* child : fromTop)
        if (child->takeWindowKey(key) || child->offerWindowKey(key)) return true;
    return false;
}

Color THIWin::color() const {
    // kParentColor climbs the chain until it finds a set colour or reaches the root, whose own
    // setting is returned as it is.
    if (settings_.color != platform::kParentColor || parent_ == nullptr) return settings_.color;
    return parent_->color();
}

}  // namespace gascalc
