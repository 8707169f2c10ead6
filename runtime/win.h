// THIWin: the base of every visual element. The element owns what the schemes
// rely on (visibility, stacking among siblings); its view, when a window system
// is present, only shows it.
#pragma once

#include <memory>
#include <vector>

#include "platform/view.h"
#include "runtime/subscheme.h"

namespace gascalc {

using platform::Color;
using platform::Font;
using platform::FormKey;
using platform::MouseButton;
using platform::Rect;
using platform::WinSettings;

class THIWin : public Element {
public:
    ~THIWin() override;

    // Event input: make visible and raise above all siblings, without activating
    // or moving; the value is ignored.
    void show(TData& value);

    Link mouseDownEvent;  // Integer 0 left, 1 right, 2 middle
    Link mouseUpEvent;

    THIWin* parent() const { return parent_; }
    const WinSettings& settings() const { return settings_; }
    bool visible() const { return visible_; }
    // Children in stacking order, the bottom one first.
    const std::vector<THIWin*>& children() const { return children_; }
    // The topmost visible child whose rectangle holds the point (client coordinates).
    THIWin* childAt(int x, int y) const;
    // The effective background colour (the parent's when not set).
    Color color() const;
    platform::WinView* view() const { return view_.get(); }
    // Whether the user sees it: it and every control it lies in are shown,
    // each on top of its siblings at its own centre.
    bool onView() const;

    // A key of its window (FormEvents::keyPressed) that no control before it
    // took; answers whether it takes the key.
    virtual bool takeWindowKey(FormKey) { return false; }
    // Offers the key to the controls inside, the topmost first, each before
    // the controls inside it; answers whether one took it.
    bool offerWindowKey(FormKey key);

protected:
    THIWin(THIWin* parent, const WinSettings& settings);
    // The creation rule: the new control goes on top of its siblings while
    // hidden, and is then made visible if its setting says so.
    void finishCreation(std::unique_ptr<platform::WinView> view, bool applyVisible = true);
    void setVisibleState(bool visible);
    void raiseAboveSiblings();
    void reportMouse(bool down, MouseButton button);
    platform::WinView* parentView() const { return parent_ ? parent_->view() : nullptr; }

private:
    THIWin* parent_;
    WinSettings settings_;
    bool visible_ = false;
    std::vector<THIWin*> children_;
    std::unique_ptr<platform::WinView> view_;
};

}  // namespace gascalc
