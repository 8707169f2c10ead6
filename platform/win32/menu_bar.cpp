/*
 * MenuBar builds a Win32 menu of owner-drawn top-level items, one per caption, whose item data is
 * the item's index and whose command id is kFirstId plus that index. The form forwards
 * WM_MEASUREITEM, WM_DRAWITEM and menu commands to measure, draw and picked. These size and paint
 * each caption and its picture at the bar's density, and report the clicked index to MenuEvents.
 * Pictures are cut from a bitmap strip into an image list, rescaled when the density changes. The
 * bar and its form detach in whichever order they go.
 */
#include "platform/win32/menu_bar.h"

#include <algorithm>

#include "platform/win32/form_window.h"
#include "platform/win32/text.h"
#include "platform/win32/window.h"

namespace gascalc::platform::win32 {

namespace {

constexpr int kPadding = 6;
// Item i has command id kFirstId + i, and picked turns the id back into i.
constexpr UINT kFirstId = 1;

// The strip at a density, each square of `size` pixels scaled as a whole
// (nearest pixel, so magenta stays magenta).
HBITMAP scaledStrip(HBITMAP strip, int size, int scaledSize) {
    BITMAP info;
    GetObjectW(strip, sizeof info, &info);
    // std::max guards against a zero size; a strip 80 pixels wide with 16-pixel squares gives 5
    // squares.
    const int squares = info.bmWidth / std::max(1, size);
    HDC screen = GetDC(nullptr);
    HDC from = CreateCompatibleDC(screen);
    HDC to = CreateCompatibleDC(screen);
    HBITMAP scaledBitmap = CreateCompatibleBitmap(screen, squares * scaledSize, scaledSize);
    const HGDIOBJ oldFrom = SelectObject(from, strip);
    const HGDIOBJ oldTo = SelectObject(to, scaledBitmap);
    // COLORONCOLOR copies whole pixels instead of blending neighbours, so no mixed colour appears
    // at the edge of the magenta.
    SetStretchBltMode(to, COLORONCOLOR);
    // The whole strip is stretched in one call: 5 squares of 16 become 5 squares of 24, a strip
    // 120 pixels wide.
    StretchBlt(to, 0, 0, squares * scaledSize, scaledSize, from, 0, 0, squares * size, size, SRCCOPY);
    // The old bitmaps go back into the device contexts before those are deleted, so neither bitmap
    // is left selected into a deleted context.
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
    DeleteDC(from);
    DeleteDC(to);
    ReleaseDC(nullptr, screen);
    return scaledBitmap;
}

}  // namespace

MenuBar::MenuBar(Appearance& appearance, MenuEvents& events, FormWindow& form, const MenuSpec& spec)
    : appearance_(appearance), events_(events), form_(&form), spec_(spec), menu_(CreateMenu()), dpi_(form.dpi()) {
    for (std::size_t i = 0; i < spec_.items.size(); ++i) {
        captions_.push_back(wide(spec_.items[i]));
        // With MF_OWNERDRAW the last argument is the item data, not text; the index stored here
        // comes back as itemData in measure and draw.
        AppendMenuW(menu_, MF_OWNERDRAW, kFirstId + i, reinterpret_cast<LPCWSTR>(i));
    }
    // The bar right of the items in the form's colour.
    MENUINFO info{};
    info.cbSize = sizeof info;
    info.fMask = MIM_BACKGROUND;
    // The brush fills the bar beyond the last item with the form's colour.
    info.hbrBack = appearance_.brush(form.background());
    SetMenuInfo(menu_, &info);
    loadPictures(dpi_);
    // The form makes room for the bar by taking its height from the client area.
    form.setMenuBar(this);
}

MenuBar::~MenuBar() {
    // form_ is null when the form went first, and then there is no form left to detach from.
    if (form_ != nullptr) form_->setMenuBar(nullptr);
    DestroyMenu(menu_);
    if (pictures_ != nullptr) ImageList_Destroy(pictures_);
}

void MenuBar::formGone() { form_ = nullptr; }

void MenuBar::loadPictures(UINT dpi) {
    if (pictures_ != nullptr) ImageList_Destroy(pictures_);
    pictures_ = nullptr;
    auto* strip = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), wide(spec_.bitmapResource ? spec_.bitmapResource : "").c_str(),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // Without a strip or an image size there is no image list, so measure and draw leave out the
    // picture column.
    if (strip == nullptr || spec_.imageSize <= 0) return;
    const int size = scaled(spec_.imageSize, dpi);
    // When the scaled size equals the image size, the strip is used as it is.
    HBITMAP atDensity = size == spec_.imageSize ? strip : scaledStrip(strip, spec_.imageSize, size);
    pictures_ = ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, static_cast<int>(spec_.items.size()), 0);
    // Pixels of RGB(255, 0, 255) go into the mask and are drawn transparent.
    ImageList_AddMasked(pictures_, atDensity, RGB(255, 0, 255));
    // The image list keeps its own copy of the images, so both bitmaps can be deleted here.
    if (atDensity != strip) DeleteObject(atDensity);
    DeleteObject(strip);
}

void MenuBar::measure(MEASUREITEMSTRUCT& item) {
    const std::size_t i = item.itemData;
    // Item data outside the captions is ignored, and the item keeps the size the system gave it.
    if (i >= captions_.size()) return;
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, appearance_.font(spec_.font, dpi_));
    SIZE text{};
    GetTextExtentPoint32W(dc, captions_[i].c_str(), static_cast<int>(captions_[i].size()), &text);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    const int picture = pictures_ ? scaled(spec_.imageSize, dpi_) : 0;
    // At unscaled sizes, a 40-pixel caption with a 16-pixel picture needs 40 + 2×6 + 16 + 2 = 70
    // pixels.
    item.itemWidth = static_cast<UINT>(text.cx + 2 * scaled(kPadding, dpi_) + (picture ? picture + scaled(2, dpi_) : 0));
    // The height is the taller of the text and the picture, plus 4 pixels at this density.
    item.itemHeight = static_cast<UINT>(std::max<int>(text.cy, picture) + scaled(4, dpi_));
}

void MenuBar::draw(const DRAWITEMSTRUCT& item) {
    const std::size_t i = item.itemData;
    if (i >= captions_.size()) return;
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool enabled = !(item.itemState & (ODS_DISABLED | ODS_GRAYED));
    // A disabled item is never drawn as hot.
    const bool hot = enabled && (item.itemState & (ODS_SELECTED | ODS_HOTLIGHT));
    // Once the form is gone, the bar falls back to the window colour.
    const Color bar = form_ ? form_->background() : kColorWindow;
    FillRect(dc, &r, appearance_.brush(bar));
    if (hot) {
        // The fill stops one pixel short on the right and bottom, so the frame drawn on the same
        // rectangle stays inside the item.
        RECT fill{r.left, r.top, r.right - 1, r.bottom - 1};
        FillRect(dc, &fill, appearance_.brush(colour(3, bar)));
        FrameRect(dc, &fill, appearance_.brush(colour(1, spec_.font.color)));
    }
    if (pictures_ != nullptr) {
        const int size = scaled(spec_.imageSize, dpi_);
        RECT column{r.left + 1, r.top + 1, r.left + 1 + size + scaled(4, dpi_), r.bottom - 1};
        // A hot item's fill already covers the column, so the column keeps its own colour only on
        // items that are not hot.
        if (!hot) FillRect(dc, &column, appearance_.brush(colour(0, bar)));
        ImageList_Draw(pictures_, static_cast<int>(i), dc, column.left + scaled(2, dpi_),
                       r.top + (r.bottom - r.top - size) / 2, ILD_TRANSPARENT);
        r.left = column.right;
    }
    r.left += scaled(kPadding, dpi_) / 2;
    // Disabled, hot and normal text take colours 2, 7 and 8, each falling back to the font's
    // colour.
    const Color text = !enabled ? colour(2, spec_.font.color) : hot ? colour(7, spec_.font.color) : colour(8, spec_.font.color);
    const HGDIOBJ old = SelectObject(dc, appearance_.font(spec_.font, dpi_));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colorRef(text));
    DrawTextW(dc, captions_[i].c_str(), static_cast<int>(captions_[i].size()), &r,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
}

void MenuBar::picked(UINT id) {
    // Ids outside this bar's range are ignored, so no index beyond the captions reaches the
    // element.
    if (id < kFirstId || id >= kFirstId + captions_.size()) return;
    const int index = static_cast<int>(id - kFirstId);
    deliver([&] { events_.itemClicked(index); });
}

void MenuBar::densityChanged(UINT dpi) {
    dpi_ = dpi;
    loadPictures(dpi);
    // Owner-drawn items are measured once: set them again to be measured anew.
    for (std::size_t i = 0; i < captions_.size(); ++i)
        ModifyMenuW(menu_, static_cast<UINT>(i), MF_BYPOSITION | MF_OWNERDRAW, kFirstId + i, reinterpret_cast<LPCWSTR>(i));
    // The bar is redrawn at once, with its items measured again at the new density.
    if (form_ != nullptr && form_->hwnd() != nullptr) DrawMenuBar(form_->hwnd());
}

std::unique_ptr<WinView> makeMenuBar(Appearance& appearance, MenuEvents& events, FormWindow& form,
                                     const MenuSpec& spec) {
    return std::make_unique<MenuBar>(appearance, events, form, spec);
}

}  // namespace gascalc::platform::win32
