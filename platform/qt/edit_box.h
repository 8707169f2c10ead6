// The view of a single-line edit box.
//
// The element owns the text and the caret; the box reports what the user
// types (textEdited: user changes only) and where the user puts the caret,
// and shows what the element asks. QLineEdit::setText moves the caret to the
// end and emits nothing for an unchanged text, so showing sets the caret
// explicitly; the element raises its change notification itself. Enter goes
// to the element, and on to the window when the element leaves it.
#pragma once

#include <QWidget>

#include <memory>

#include "platform/view.h"

namespace gascalc::platform::qt {

std::unique_ptr<EditView> makeEditView(EditEvents& events, QWidget* parent, const WinSettings& s,
                                       const EditSpec& spec);

}  // namespace gascalc::platform::qt
