// THIMemo: a multi-line, read-only, word-wrapping text that fills its form.
#pragma once

#include <string>

#include "runtime/win.h"

namespace gascalc {

class THIMemo : public THIWin {
public:
    THIMemo(THIWin* parent, const WinSettings& settings, platform::MemoSpec memo);
    const std::string& text() const { return memo_.text; }
    bool hasVerticalScrollBar() const { return memo_.verticalScrollBar; }

private:
    platform::MemoSpec memo_;
};

}  // namespace gascalc
