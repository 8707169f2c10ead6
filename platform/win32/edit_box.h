// The view of a single-line edit box.
//
// The element owns the text and the caret; the box reports what the user
// types (EN_CHANGE for a text the view did not put in itself) and where the
// user puts the caret, and shows what the element asks. Tab or Shift+Tab into
// the box selects its text, as it does in a dialog.
#pragma once

#include <memory>

#include "platform/view.h"
#include "platform/win32/window.h"

namespace gascalc::platform::win32 {

std::unique_ptr<EditView> makeEditView(Appearance& appearance, EditEvents& events, Window& parent,
                                       const WinSettings& s, const EditSpec& spec);

}  // namespace gascalc::platform::win32
