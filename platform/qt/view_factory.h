// The view factory of the desktop program: every view is a Qt widget.
#pragma once

#include <QStyle>
#include <QWidget>

#include <memory>
#include <vector>

#include "platform/view.h"

namespace gascalc::platform::qt {

class FormWindow;

class QtViewFactory final : public ViewFactory {
public:
    QtViewFactory();
    ~QtViewFactory() override;

    std::unique_ptr<FormView> form(FormEvents& events, const WinSettings& s, const FormSpec& spec,
                                   FormView* owner) override;
    std::unique_ptr<TextView> groupBox(WinView& parent, const WinSettings& s, const std::string& caption) override;
    std::unique_ptr<TextView> label(WinView& parent, const WinSettings& s, const std::string& caption,
                                    bool autoSize) override;
    std::unique_ptr<TextView> button(ButtonEvents& events, WinView& parent, const WinSettings& s,
                                     const std::string& caption) override;
    std::unique_ptr<EditView> edit(EditEvents& events, WinView& parent, const WinSettings& s,
                                   const EditSpec& spec) override;
    std::unique_ptr<TextView> memo(WinView& parent, const WinSettings& s, const MemoSpec& spec) override;
    std::unique_ptr<ScrollView> scrollBar(ScrollEvents& events, WinView& parent, const WinSettings& s,
                                          const ScrollSpec& spec) override;
    std::unique_ptr<TabView> tabControl(TabEvents& events, WinView& parent, const WinSettings& s,
                                        const std::vector<std::string>& tabs) override;
    std::unique_ptr<WinView> menuBar(MenuEvents& events, FormView& form, const MenuSpec& spec) override;
    FormView* activeForm() override;

    // Forms without an owner are main windows; closing the last open one ends the message loop.
    void mainFormOpened(FormWindow* form);
    void mainFormClosed(FormWindow* form);
    bool hasOpenMainForm() const { return !mainForms_.empty(); }
    // The owner of message boxes: the oldest open main window, or none.
    QWidget* mainWindow() const;

private:
    std::vector<FormWindow*> mainForms_;
    std::unique_ptr<QStyle> tabRowStyle_;
    std::unique_ptr<QStyle> menuPainter_;
    std::unique_ptr<QStyle> scrollBarStyle_;
};

}  // namespace gascalc::platform::qt
