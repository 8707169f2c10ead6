/*
 * Builds the main window's scheme in three steps that must run in this order. First every element
 * is created by walking creationOrder, where each Creation names a part and, for a method's part,
 * its description. Then the constructor checks that each method got what it needs, links the tab
 * control, help menu and banner, and wires each tab. Last, a second walk of the same order gives
 * each sub-scheme holder its creator, so the sub-schemes are built in creation order.
 */
#include "app/main_scheme.h"

#include <stdexcept>
#include <string>

#include "app/banner.h"
#include "app/help_windows.h"
#include "app/method_list.h"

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

// The methods' "Расчитать" buttons share this rectangle and look.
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

// The banner is raised at start through this input of BannerRaiseHub, after
// a tab choice through the input of the tab's number.
constexpr std::uint16_t kBannerRaiseAtStart = 4;

// "Расчет по ГОСТ 8.563.2-97\r\nРасчет по GERG-91\r\nРасчет по NX-19": a tab per method.
std::string tabCaptions() {
    std::string tabs;
    for (const MethodDescription* method : app::methodList())
        tabs += (tabs.empty() ? "" : "\r\n") + std::string(method->tab);
    return tabs;
}

}  // namespace

app::MainWindow::MainWindow() {
    // Filled before any create, because create finds a method's slot through elementsOf, which
    // throws std::out_of_range for a method not in the vector.
    for (const MethodDescription* method : methodList()) methods.push_back({.description = method});
    for (const Creation& c : creationOrder()) create(c);
    // Each method needs its four elements, and a button hub exactly when its panels name a
    // calculate input: GOST, with no ButtonHub in the order, passes only if its description gives
    // no calculate, while GERG-91 and NX-19 must give one.
    for (const MethodElements& m : methods)
        if (!m.InputPanel || !m.ResultPanel || !m.TabHub || !m.CalcButton ||
            (m.ButtonHub != nullptr) != m.description->panels.calculate.has_value())
            throw std::logic_error("the creation order lacks elements of " + std::string(m.description->name));

    // Choosing a method, and each method's own links.
    MethodTabs->selectEvent = to<&THIIndexToChanel::select>(MethodDispatch);
    // Tab k's link goes to MethodDispatch channel k, which create sized to methods.size().
    for (std::uint16_t tab = 0; tab < methods.size(); ++tab) wireMethod(tab);

    // Help windows.
    HelpMenu->clickEvent = to<&THIIndexToChanel::select>(HelpDispatch);
    HelpDispatch->channels[0] = to<&THIMultiElement::eventIn>(AboutWindow, 0);
    HelpDispatch->channels[1] = to<&THIMultiElement::eventIn>(LicenceWindow, 0);

    // Title banner: raised at start and after every tab hub; pressed look; web page.
    MainForm->startEvent = to<&THIHub::fireAll>(BannerRaiseHub, kBannerRaiseAtStart);
    BannerRaiseHub->outputs[0] = to<&THIWin::show>(BannerButton);
    BannerButton->mouseDownEvent = to<&THIMultiElement::eventIn>(BannerPanel, 0);
    BannerButton->mouseUpEvent = to<&THIMultiElement::eventIn>(BannerPanel, 1);
    BannerPanel->eventOut[1] = to<&THIButton::setCaption>(BannerButton);
    // A full click opens the web link, while mouse down and mouse up only change the caption.
    BannerButton->clickEvent = to<&THIWinExec::open>(WebLink);

    // Sub-schemes, built in the order their holders were created; their group
    // boxes go above the tab row and the buttons.
    for (const Creation& c : creationOrder()) {
        const MethodDescription* const m = c.method;
        switch (c.part) {
        case Part::AboutWindow: AboutWindow->setCreator(&creatorOf<app::AboutWindow>); break;
        case Part::LicenceWindow: LicenceWindow->setCreator(&creatorOf<app::LicenceWindow>); break;
        case Part::BannerPanel: BannerPanel->setCreator(&creatorOf<app::Banner>); break;
        case Part::InputPanel: elementsOf(*m).InputPanel->setCreator(m->panels.input); break;
        case Part::ResultPanel: elementsOf(*m).ResultPanel->setCreator(m->panels.result); break;
        default: break;
        }
    }
}

void app::MainWindow::create(const Creation& c) {
    // Null for the main scheme's own parts; only the method cases below use m, and each such entry
    // in the order names a method.
    MethodElements* const m = c.method != nullptr ? &elementsOf(*c.method) : nullptr;
    switch (c.part) {
    case Part::MainForm: MainForm = make<THIMainForm>(nullptr, kFormSettings, kFormSpec); break;
    case Part::HelpMenu: HelpMenu = make<ThiMenuEx>(*MainForm, kMenuSpec); break;
    case Part::AboutWindow: AboutWindow = make<THIMultiElement>(MainForm, 0, 0); break;
    case Part::HelpDispatch: HelpDispatch = make<THIIndexToChanel>(2); break;
    case Part::LicenceWindow: LicenceWindow = make<THIMultiElement>(MainForm, 0, 0); break;
    // One channel per method, so a tab's index selects that method's TabHub.
    case Part::MethodDispatch: MethodDispatch = make<THIIndexToChanel>(static_cast<int>(methods.size())); break;
    case Part::BannerRaiseHub: BannerRaiseHub = make<THIHub>(1, 5); break;
    case Part::WebLink: WebLink = make<THIWinExec>(kMakerAddress, ""); break;
    case Part::BannerPanel: BannerPanel = make<THIMultiElement>(MainForm, 2, 1); break;
    case Part::MethodTabs: MethodTabs = make<THITabControl>(MainForm, kTabSettings, tabCaptions()); break;
    case Part::BannerButton: BannerButton = make<THIButton>(MainForm, kBannerButton, "ВЕРЛАНТА"); break;
    case Part::InputPanel: m->InputPanel = make<THIMultiElement>(MainForm, 0, 0); break;
    // The result panel gets panels.values data inputs, one for each input panel output that
    // wireMethod links to it; for NX-19 the result panel is made before its input panel, and the
    // links are set only later.
    case Part::ResultPanel: m->ResultPanel = make<THIMultiElement>(MainForm, 0, m->description->panels.values); break;
    case Part::TabHub: m->TabHub = make<THIHub>(4); break;
    case Part::ButtonHub: m->ButtonHub = make<THIHub>(2); break;
    case Part::CalcButton:
        m->CalcButton = make<THIButton>(MainForm, kCalcButton, kCalcCaption);
        m->CalcButton->defaultButton = true;  // Enter in a box runs the calculation of the method on view
        break;
    }
}

// The tab hub raises the method's input panel, its result panel and its
// button, then the banner; the button calculates (through its hub, where the
// input panel calculates apart) and shows.
void app::MainWindow::wireMethod(std::uint16_t tab) {
    const MethodElements& m = methods[tab];
    const PanelsDescription& panels = m.description->panels;
    MethodDispatch->channels[tab] = to<&THIHub::fireAll>(m.TabHub);
    m.TabHub->outputs[0] = to<&THIMultiElement::eventIn>(m.InputPanel, panels.raiseInput);
    m.TabHub->outputs[1] = to<&THIMultiElement::eventIn>(m.ResultPanel, panels.raiseResult);
    m.TabHub->outputs[2] = to<&THIWin::show>(m.CalcButton);
    m.TabHub->outputs[3] = to<&THIHub::fireAll>(BannerRaiseHub, tab);
    // With a calculate input the click goes through the button hub: output 0 makes the input panel
    // calculate and output 1 makes the result panel show. Without one, the click reaches the
    // result panel's show input alone.
    if (panels.calculate) {
        m.CalcButton->clickEvent = to<&THIHub::fireAll>(m.ButtonHub);
        m.ButtonHub->outputs[0] = to<&THIMultiElement::eventIn>(m.InputPanel, *panels.calculate);
        m.ButtonHub->outputs[1] = to<&THIMultiElement::eventIn>(m.ResultPanel, panels.show);
    } else {
        m.CalcButton->clickEvent = to<&THIMultiElement::eventIn>(m.ResultPanel, panels.show);
    }
    // Result input i reads input output i; with values 3, links 0, 1 and 2 are set and no others.
    for (std::uint16_t i = 0; i < panels.values; ++i)
        m.ResultPanel->dataIn[i] = to<&THIMultiElement::dataOut>(m.InputPanel, i);
}

// Matched by address, not by name, so only a description from the method list is found.
app::MethodElements& app::MainWindow::elementsOf(const MethodDescription& description) {
    for (MethodElements& m : methods)
        if (m.description == &description) return m;
    throw std::out_of_range("no method " + std::string(description.name));
}

// Matched by exact name; no method of that name throws std::out_of_range.
const app::MethodElements& app::MainWindow::method(std::string_view name) const {
    for (const MethodElements& m : methods)
        if (m.description->name == name) return m;
    throw std::out_of_range("no method " + std::string(name));
}

}  // namespace gascalc
