/*
 * Builds a help window sub-scheme: a hidden, sizeable form owned by the parent control, holding
 * one memo filled from a named resource text. The connector's single event input makes the form
 * visible. The About and licence windows differ only in their rectangles, their scroll bar and
 * their resource name.
 */
#include "app/help_windows.h"

#include "runtime/resource_text.h"

namespace gascalc {

using platform::rgb;

HelpWindowScheme::HelpWindowScheme(THIMultiElement& owner, THIWin* parentControl, const HelpWindowSettings& s) {
    // The parent is cast to a main form as the owner; a parent that is not a THIMainForm gives
    // null here.
    HelpForm = make<THIMainForm>(dynamic_cast<THIMainForm*>(parentControl),
                                 WinSettings{.rect = s.form, .color = platform::kColorBtnFace, .font = {}, .visible = false},
                                 platform::FormSpec{.caption = "Помощь",
                                                    .border = platform::BorderStyle::Sizeable,
                                                    .minimizeBox = true,
                                                    .maximizeBox = true});
    Connector = make<THIEditMulti>(1, 0);
    HelpMemo = make<THIMemo>(HelpForm,
                             WinSettings{.rect = s.memo, .color = rgb(255, 251, 240), .font = {.color = rgb(0, 0, 128)}},
                             platform::MemoSpec{.text = loadResourceText(s.resource),
                                                .verticalScrollBar = s.verticalScrollBar,
                                                .textColor = rgb(0, 0, 128)});
    attach(Connector, owner);

    Connector->eventIn[0] = to<&THIMainForm::setVisible>(HelpForm);

    // The form, not the connector, is the sub-scheme's main control.
    mainControl = HelpForm;
}

app::AboutWindow::AboutWindow(THIMultiElement& owner, THIWin* parentControl)
    : HelpWindowScheme(owner, parentControl,
                       {.form = {35, 105, 436, 265}, .memo = {0, 0, 428, 231}, .verticalScrollBar = false, .resource = "Str1"}) {}

app::LicenceWindow::LicenceWindow(THIMultiElement& owner, THIWin* parentControl)
    : HelpWindowScheme(owner, parentControl,
                       {.form = {35, 105, 502, 382}, .memo = {0, 0, 494, 348}, .verticalScrollBar = true, .resource = "Str2"}) {}

}  // namespace gascalc
