// THIGroupBox: a framed box with a caption, parent of a panel's controls.
#pragma once

#include <string>

#include "runtime/win.h"

namespace gascalc {

class THIGroupBox : public THIWin {
public:
    THIGroupBox(THIWin* parent, const WinSettings& settings, std::string caption);
    const std::string& caption() const { return caption_; }

private:
    std::string caption_;
};

}  // namespace gascalc
