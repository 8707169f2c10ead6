// The main window's scheme: the form, the method tabs and their dispatcher,
// each method's panels, tab hub and "Расчитать" button, the help menu and
// windows, and the title banner. The creation order of the visual controls is
// their initial stacking order, and which method is on view is decided by
// stacking alone: a tab choice raises that method's panels and button.
//
// Construct it while the hooks are quiet; it runs with or without windows.
#pragma once

#include "runtime/elements.h"

namespace gascalc {

// The maker's web page, opened by the banner button.
inline constexpr const char* kMakerAddress = "https://gascalc.example.org/";

namespace app {

class MainWindow : public SchemeBase {
public:
    MainWindow();

    THIMainForm* MainForm;
    THIMultiElement* Nx19ResultPanel;
    THIMultiElement* Nx19InputPanel;
    ThiMenuEx* HelpMenu;
    THIMultiElement* AboutWindow;
    THIIndexToChanel* HelpDispatch;
    THIMultiElement* LicenceWindow;
    THIIndexToChanel* MethodDispatch;
    THIMultiElement* GergInputPanel;
    THIMultiElement* GostInputPanel;
    THIMultiElement* GergResultPanel;
    THIHub* GergButtonHub;
    THIHub* GostTabHub;
    THIHub* GergTabHub;
    THIMultiElement* GostResultPanel;
    THIHub* Nx19TabHub;
    THIHub* BannerRaiseHub;
    THIWinExec* WebLink;
    THIMultiElement* BannerPanel;
    THIHub* Nx19ButtonHub;
    THITabControl* MethodTabs;
    THIButton* Nx19CalcButton;
    THIButton* GergCalcButton;
    THIButton* GostCalcButton;
    THIButton* BannerButton;
};

}  // namespace app

}  // namespace gascalc
