// THILabel: static text; no point of it is wired.
#pragma once

#include <string>

#include "runtime/win.h"

namespace gascalc {

class THILabel : public THIWin {
public:
    // autoSize: the label fits itself to its text; the given size is only the start.
    THILabel(THIWin* parent, const WinSettings& settings, std::string caption, bool autoSize = true);
    const std::string& caption() const { return caption_; }
    bool autoSize() const { return autoSize_; }

private:
    std::string caption_;
    bool autoSize_;
};

}  // namespace gascalc
