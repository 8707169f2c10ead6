// A form's flat menu bar: top-level items only, each with its picture from an
// image strip, drawn by the window layer (owner-drawn items).
//
// The strip is the bitmap resource named by the menu, cut into squares of the
// image size from the left; item i shows square i, magenta is transparent.
// The bar is drawn flat in the form's colour, and the items in the menu's
// colours, as the Qt window layer uses them (platform/qt/menu_bar.h): [0] the
// picture's column, [1] the frame of the item under the mouse, [2] the text
// of a disabled item, [3] the fill of the item under the mouse, [7] its text,
// [8] the text of the others (the font's colour stands in for a missing one).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/view.h"
#include "platform/win32/appearance.h"

namespace gascalc::platform::win32 {

class FormWindow;

class MenuBar final : public WinView {
public:
    MenuBar(Appearance& appearance, MenuEvents& events, FormWindow& form, const MenuSpec& spec);
    ~MenuBar() override;

    // A menu bar is shown with its form and stays where it is.
    void setVisible(bool) override {}
    void raise() override {}

    HMENU handle() const { return menu_; }
    // What the form hands over: an item's size, its drawing, its choice.
    void measure(MEASUREITEMSTRUCT& item);
    void draw(const DRAWITEMSTRUCT& item);
    void picked(UINT id);
    // The pictures and sizes at another density.
    void densityChanged(UINT dpi);
    // The form went first, and its menu with it.
    void formGone();

private:
    Color colour(std::size_t i, Color fallback) const { return i < spec_.colors.size() ? spec_.colors[i] : fallback; }
    void loadPictures(UINT dpi);

    Appearance& appearance_;
    MenuEvents& events_;
    FormWindow* form_;
    MenuSpec spec_;
    std::vector<std::wstring> captions_;
    HMENU menu_;
    HIMAGELIST pictures_ = nullptr;
    UINT dpi_;
};

std::unique_ptr<WinView> makeMenuBar(Appearance& appearance, MenuEvents& events, FormWindow& form,
                                     const MenuSpec& spec);

}  // namespace gascalc::platform::win32
