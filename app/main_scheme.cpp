#include "app/main_scheme.h"

#include "app/banner.h"
#include "app/help_windows.h"
#include "methods/gerg91/input_panel.h"
#include "methods/gerg91/result_panel.h"
#include "methods/gost/input_panel.h"
#include "methods/gost/result_panel.h"
#include "methods/nx19/input_panel.h"
#include "methods/nx19/result_panel.h"

namespace gascalc {

using platform::BorderStyle;
using platform::Cursor;
using platform::kColorBtnFace;
using platform::kColorInactiveCaptionText;
using platform::kColorWindow;

namespace {

const WinSettings kFormSettings{.rect = {20, 105, 375, 297}, .color = kColorWindow, .font = {.size = 8}};
const platform::FormSpec kFormSpec{.caption = "Расчет коэфициента сжимаемости",
                                   .border = BorderStyle::FixedDialog,
                                   .minimizeBox = false,
                                   .maximizeBox = false,
                                   .iconResource = "ICON0"};

const platform::MenuSpec kMenuSpec{
    .items = splitLines("О программе\r\nЛицензионное соглашение"),
    .bitmapResource = "BITMAP0",
    .imageSize = 16,
    .font = {.size = 4, .bold = true},
    .colors = {0xC0DCC0, 0x800000, kColorInactiveCaptionText, 0xF0CAA6, 0xF0CAA6, 0xF0CAA6, 0xF0CAA6, 0x008000,
               0x000000},
};

const WinSettings kTabSettings{.rect = {5, 0, 360, 240}, .color = kColorBtnFace, .font = {.size = 8}};
constexpr const char* kTabs = "Расчет по ГОСТ 8.563.2-97\r\nРасчет по GERG-91\r\nРасчет по NX-19";

// The three methods' "Расчитать" buttons share this rectangle and look.
const WinSettings kCalcButton{.rect = {10, 135, 345, 25},
                              .color = kColorBtnFace,
                              .font = {.size = 12, .bold = true, .color = 0x808000},
                              .cursor = Cursor::Hand};
constexpr const char* kCalcCaption = "Расчитать";

const WinSettings kBannerButton{.rect = {15, 200, 335, 25},
                                .color = kColorBtnFace,
                                .font = {.size = 8},
                                .tabOrder = -1,
                                .cursor = Cursor::Hand};

}  // namespace

app::MainWindow::MainWindow() {
    MainForm = make<THIMainForm>(nullptr, kFormSettings, kFormSpec);
    Nx19ResultPanel = make<THIMultiElement>(MainForm, 0, 2);
    Nx19InputPanel = make<THIMultiElement>(MainForm, 0, 0);
    HelpMenu = make<ThiMenuEx>(*MainForm, kMenuSpec);
    AboutWindow = make<THIMultiElement>(MainForm, 0, 0);
    HelpDispatch = make<THIIndexToChanel>(2);
    LicenceWindow = make<THIMultiElement>(MainForm, 0, 0);
    MethodDispatch = make<THIIndexToChanel>(3);
    GergInputPanel = make<THIMultiElement>(MainForm, 0, 0);
    GostInputPanel = make<THIMultiElement>(MainForm, 0, 0);
    GergResultPanel = make<THIMultiElement>(MainForm, 0, 2);
    GergButtonHub = make<THIHub>(2);
    GostTabHub = make<THIHub>(4);
    GergTabHub = make<THIHub>(4);
    GostResultPanel = make<THIMultiElement>(MainForm, 0, kGostInputCount);
    Nx19TabHub = make<THIHub>(4);
    BannerRaiseHub = make<THIHub>(1, 5);
    WebLink = make<THIWinExec>(kMakerAddress, "");
    BannerPanel = make<THIMultiElement>(MainForm, 2, 1);
    Nx19ButtonHub = make<THIHub>(2);
    MethodTabs = make<THITabControl>(MainForm, kTabSettings, kTabs);
    Nx19CalcButton = make<THIButton>(MainForm, kCalcButton, kCalcCaption);
    GergCalcButton = make<THIButton>(MainForm, kCalcButton, kCalcCaption);
    GostCalcButton = make<THIButton>(MainForm, kCalcButton, kCalcCaption);
    BannerButton = make<THIButton>(MainForm, kBannerButton, "ВЕРЛАНТА");
    // Enter in a box runs the calculation of the method on view.
    Nx19CalcButton->defaultButton = true;
    GergCalcButton->defaultButton = true;
    GostCalcButton->defaultButton = true;

    // Choosing a method.
    MethodTabs->selectEvent = to<&THIIndexToChanel::select>(MethodDispatch);
    MethodDispatch->channels[0] = to<&THIHub::fireAll>(GostTabHub);
    MethodDispatch->channels[1] = to<&THIHub::fireAll>(GergTabHub);
    MethodDispatch->channels[2] = to<&THIHub::fireAll>(Nx19TabHub);

    // GOST 8.563.2-97.
    GostTabHub->outputs[0] = to<&THIMultiElement::eventIn>(GostInputPanel, 0);
    GostTabHub->outputs[1] = to<&THIMultiElement::eventIn>(GostResultPanel, 1);
    GostTabHub->outputs[2] = to<&THIWin::show>(GostCalcButton);
    GostTabHub->outputs[3] = to<&THIHub::fireAll>(BannerRaiseHub, 0);
    GostCalcButton->clickEvent = to<&THIMultiElement::eventIn>(GostResultPanel, 0);
    for (std::uint16_t i = 0; i < kGostInputCount; ++i)
        GostResultPanel->dataIn[i] = to<&THIMultiElement::dataOut>(GostInputPanel, i);

    // GERG-91 mod.
    GergTabHub->outputs[0] = to<&THIMultiElement::eventIn>(GergInputPanel, 0);
    GergTabHub->outputs[1] = to<&THIMultiElement::eventIn>(GergResultPanel, 1);
    GergTabHub->outputs[2] = to<&THIWin::show>(GergCalcButton);
    GergTabHub->outputs[3] = to<&THIHub::fireAll>(BannerRaiseHub, 1);
    GergCalcButton->clickEvent = to<&THIHub::fireAll>(GergButtonHub);
    GergButtonHub->outputs[0] = to<&THIMultiElement::eventIn>(GergInputPanel, 1);
    GergButtonHub->outputs[1] = to<&THIMultiElement::eventIn>(GergResultPanel, 0);
    GergResultPanel->dataIn[0] = to<&THIMultiElement::dataOut>(GergInputPanel, 0);
    GergResultPanel->dataIn[1] = to<&THIMultiElement::dataOut>(GergInputPanel, 1);

    // NX-19 mod.
    Nx19TabHub->outputs[0] = to<&THIMultiElement::eventIn>(Nx19InputPanel, 0);
    Nx19TabHub->outputs[1] = to<&THIMultiElement::eventIn>(Nx19ResultPanel, 0);
    Nx19TabHub->outputs[2] = to<&THIWin::show>(Nx19CalcButton);
    Nx19TabHub->outputs[3] = to<&THIHub::fireAll>(BannerRaiseHub, 2);
    Nx19CalcButton->clickEvent = to<&THIHub::fireAll>(Nx19ButtonHub);
    Nx19ButtonHub->outputs[0] = to<&THIMultiElement::eventIn>(Nx19InputPanel, 1);
    Nx19ButtonHub->outputs[1] = to<&THIMultiElement::eventIn>(Nx19ResultPanel, 1);
    Nx19ResultPanel->dataIn[0] = to<&THIMultiElement::dataOut>(Nx19InputPanel, 0);
    Nx19ResultPanel->dataIn[1] = to<&THIMultiElement::dataOut>(Nx19InputPanel, 1);

    // Help windows.
    HelpMenu->clickEvent = to<&THIIndexToChanel::select>(HelpDispatch);
    HelpDispatch->channels[0] = to<&THIMultiElement::eventIn>(AboutWindow, 0);
    HelpDispatch->channels[1] = to<&THIMultiElement::eventIn>(LicenceWindow, 0);

    // Title banner: raised at start and after every tab hub; pressed look; web page.
    MainForm->startEvent = to<&THIHub::fireAll>(BannerRaiseHub, 4);
    BannerRaiseHub->outputs[0] = to<&THIWin::show>(BannerButton);
    BannerButton->mouseDownEvent = to<&THIMultiElement::eventIn>(BannerPanel, 0);
    BannerButton->mouseUpEvent = to<&THIMultiElement::eventIn>(BannerPanel, 1);
    BannerPanel->eventOut[1] = to<&THIButton::setCaption>(BannerButton);
    BannerButton->clickEvent = to<&THIWinExec::open>(WebLink);

    // Sub-schemes, built in this order: Nx19ResultPanel, Nx19InputPanel, AboutWindow,
    // LicenceWindow, GergInputPanel, GostInputPanel, GergResultPanel, GostResultPanel,
    // BannerPanel. Their group boxes go above the tab row and the buttons.
    Nx19ResultPanel->setCreator(&creatorOf<nx19::ResultPanel>);
    Nx19InputPanel->setCreator(&creatorOf<nx19::InputPanel>);
    AboutWindow->setCreator(&creatorOf<app::AboutWindow>);
    LicenceWindow->setCreator(&creatorOf<app::LicenceWindow>);
    GergInputPanel->setCreator(&creatorOf<gerg91::InputPanel>);
    GostInputPanel->setCreator(&creatorOf<gost::InputPanel>);
    GergResultPanel->setCreator(&creatorOf<gerg91::ResultPanel>);
    GostResultPanel->setCreator(&creatorOf<gost::ResultPanel>);
    BannerPanel->setCreator(&creatorOf<app::Banner>);
}

}  // namespace gascalc
