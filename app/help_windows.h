// The two help windows: a hidden form owned by the main window with one
// read-only memo showing a resource text. Shown by their menu item, hidden
// (never destroyed) when closed.
#pragma once

#include "runtime/elements.h"

namespace gascalc {

// What differs between the two windows.
struct HelpWindowSettings {
    platform::Rect form;    // screen position and outer size
    platform::Rect memo;    // fills the form's client area
    bool verticalScrollBar;
    const char* resource;   // the text's resource name
};

// The common construction of a help window sub-scheme.
class HelpWindowScheme : public TClassMultiBase {
public:
    THIMainForm* HelpForm;
    THIEditMulti* Connector;
    THIMemo* HelpMemo;

protected:
    HelpWindowScheme(THIMultiElement& owner, THIWin* parentControl, const HelpWindowSettings& settings);
};

namespace app {

// The About window, text "Str1".
class AboutWindow : public HelpWindowScheme {
public:
    AboutWindow(THIMultiElement& owner, THIWin* parentControl);
};

// The licence window, text "Str2".
class LicenceWindow : public HelpWindowScheme {
public:
    LicenceWindow(THIMultiElement& owner, THIWin* parentControl);
};

}  // namespace app

}  // namespace gascalc
