/*
 * Wraps a QLineEdit as the element's edit view and translates between the element's character
 * positions and Qt's UTF-16 units. User edits and caret moves go out through EditEvents. display
 * shows the element's text and caret with showing_ set, so the signals this causes are not echoed
 * back. Enter is offered to the element first and reaches QLineEdit only when the element declines
 * it.
 */
#include "platform/qt/edit_box.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/deliver.h"
#include "platform/qt/appearance.h"
#include "platform/qt/mouse_reporter.h"
#include "platform/qt/widget_view.h"

namespace gascalc::platform::qt {

namespace {

// Carets count characters; QString counts UTF-16 units.
int toCharacters(const QString& text, int units) { return static_cast<int>(text.left(units).toUcs4().size()); }

// Walks the text one character at a time, taking two units for a high surrogate that has a unit
// after it. It stops at the text's end, so a count past the end gives the full length. For "a😀b"
// and 2 characters the result is 3 units.
int toUnits(const QString& text, int characters) {
    int units = 0;
    for (int c = 0; c < characters && units < text.size(); ++c)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units;
}

class EditBox final : public QLineEdit {
public:
    EditBox(EditEvents& events, QWidget* parent) : QLineEdit(parent), events_(events) {
        connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (!showing_) deliver([&] { events_.userEdited(text.toStdString(), caret()); });
        });
        const auto caretMoved = [this] {
            if (!showing_) deliver([&] { events_.caretMoved(caret()); });
        };
        connect(this, &QLineEdit::cursorPositionChanged, this, caretMoved);
        connect(this, &QLineEdit::selectionChanged, this, caretMoved);
    }

    void display(const QString& text, int caret) {
        showing_ = true;
        // The text is left alone when unchanged, so only the caret position set below changes.
        if (text != QLineEdit::text()) setText(text);
        setCursorPosition(toUnits(text, caret));
        showing_ = false;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            bool taken = false;
            deliver([&] { taken = events_.enterPressed(); });
            // When the element takes Enter the key stops here; otherwise QLineEdit handles it and
            // it may go on to the window.
            if (taken) {
                event->accept();
                return;
            }
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    // The selection start.
    int caret() const { return toCharacters(text(), hasSelectedText() ? selectionStart() : cursorPosition()); }

    EditEvents& events_;
    // True while display runs, so the text and caret signals it causes do not reach the element.
    bool showing_ = false;
};

class EditBoxView final : public ViewOf<EditView, EditBox> {
public:
    using ViewOf::ViewOf;
    void showText(const std::string& text, int caret) override {
        if (w()) w()->display(QString::fromStdString(text), caret);
    }
};

}  // namespace

std::unique_ptr<EditView> makeEditView(EditEvents& events, QWidget* parent, const WinSettings& s,
                                       const EditSpec& spec) {
    auto* box = new EditBox(events, parent);
    box->setReadOnly(spec.readOnly);
    box->setEchoMode(spec.password ? QLineEdit::Password : QLineEdit::Normal);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    applySettings(*box, s, false);
    // The initial text goes through display, so it raises no events and the caret starts at 0.
    box->display(QString::fromStdString(spec.text), 0);
    new MouseReporter(*box, events);
    return std::make_unique<EditBoxView>(box);
}

}  // namespace gascalc::platform::qt
