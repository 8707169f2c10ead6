// The main window's scheme: the form, the method tabs and their dispatcher,
// each method's panels, tab hub and "Расчитать" button, the help menu and
// windows, and the title banner. The methods and where their elements are
// created among the scheme's own come from the method list
// (app/method_list.h): the creation order of the visual controls is their
// initial stacking order, and which method is on view is decided by stacking
// alone: a tab choice raises that method's panels and button.
//
// Construct it while the hooks are quiet; it runs with or without windows.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "methods/description.h"
#include "runtime/elements.h"

namespace gascalc {

// The maker's web page, opened by the banner button.
inline constexpr const char* kMakerAddress = "https://gascalc.example.org/";

namespace app {

struct Creation;

// One method's elements in the main scheme: for GOST 8.563.2-97 these are
// GostInputPanel, GostResultPanel, GostTabHub and GostCalcButton; for GERG-91
// mod and NX-19 mod the Gerg… and Nx19… ones and their button hubs.
struct MethodElements {
    const MethodDescription* description = nullptr;
    THIMultiElement* InputPanel = nullptr;
    THIMultiElement* ResultPanel = nullptr;
    THIHub* TabHub = nullptr;
    THIHub* ButtonHub = nullptr;  // none where the result panel computes as it shows
    THIButton* CalcButton = nullptr;
};

class MainWindow : public SchemeBase {
public:
    MainWindow();

    THIMainForm* MainForm = nullptr;
    ThiMenuEx* HelpMenu = nullptr;
    THIMultiElement* AboutWindow = nullptr;
    THIIndexToChanel* HelpDispatch = nullptr;
    THIMultiElement* LicenceWindow = nullptr;
    THIIndexToChanel* MethodDispatch = nullptr;
    THIHub* BannerRaiseHub = nullptr;
    THIWinExec* WebLink = nullptr;
    THIMultiElement* BannerPanel = nullptr;
    THITabControl* MethodTabs = nullptr;
    THIButton* BannerButton = nullptr;

    // In the order of the method list, which is the order of the tabs.
    std::vector<MethodElements> methods;
    // The elements of the method of this name; std::out_of_range for none.
    const MethodElements& method(std::string_view name) const;

private:
    MethodElements& elementsOf(const MethodDescription& description);
    void create(const Creation& creation);
    void wireMethod(std::uint16_t tab);
};

}  // namespace app

}  // namespace gascalc
