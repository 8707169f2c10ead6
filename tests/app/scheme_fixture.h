// What the method and main-window tests share: message boxes collected
// instead of shown, typing into a box as a user does, a sub-scheme's outer
// control, and the main scheme built quietly and started without windows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/main_scheme.h"
#include "platform/services.h"
#include "tests/runtime/current_scheme.h"

namespace gascalc::testing {

struct Box {
    std::string caption, text;
    platform::BoxOwner owner = platform::BoxOwner::MainWindow;
    bool operator==(const Box&) const = default;
};

inline platform::MessageBoxService collecting(std::vector<Box>& boxes) {
    return [&boxes](std::string_view caption, std::string_view text, platform::BoxOwner owner) {
        boxes.push_back({std::string(caption), std::string(text), owner});
    };
}

// The whole text typed at once, the caret after it.
inline void type(THIEdit* box, const std::string& text) {
    box->userEdited(text, static_cast<int>(text.size()));
}

// A sub-scheme's outermost control, or null while its class is not built.
inline THIWin* boxOf(const THIMultiElement* holder) {
    return holder->connector ? holder->connector->scheme->mainControl : nullptr;
}

// A cell of a method's input panel by the name --details gives it; null for none.
inline THIEdit* cellNamed(const app::MainWindow& scheme, std::string_view method, std::string_view name) {
    const app::MethodElements& m = scheme.method(method);
    for (const CellDescription& cell : m.description->cells)
        if (cell.name == name) return cell.box(*m.InputPanel);
    return nullptr;
}

// The main scheme under a runtime of its own that is current while this
// lives; message boxes and shell requests are collected.
class MainScheme {
public:
    MainScheme() : host_(services(boxes, opened)) {}
    MainScheme(const MainScheme&) = delete;
    MainScheme& operator=(const MainScheme&) = delete;

    std::vector<Box> boxes;
    std::vector<std::string> opened;

private:
    static platform::Services services(std::vector<Box>& boxes, std::vector<std::string>& opened) {
        platform::Services s = platform::currentServices();
        s.messageBox = collecting(boxes);
        s.shell = [&opened](std::string_view target, std::string_view) { opened.emplace_back(target); };
        return s;
    }

    CurrentScheme<app::MainWindow> host_;

public:
    app::MainWindow* const scheme = &host_.scheme();
};

}  // namespace gascalc::testing
