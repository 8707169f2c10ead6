/*
 * Turns the program's colours and fonts into Qt ones and applies a control's settings to a widget.
 * toQColor maps the system colour constants to roles of the application palette and unpacks any
 * other value as RGB. toQFont substitutes a sans face and converts points to pixels. applySettings
 * sets geometry, palette, font, enabled state, cursor and tab focus in one call.
 */
#include "platform/qt/appearance.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>

namespace gascalc::platform::qt {

QColor toQColor(Color color) {
    const QPalette palette = QApplication::palette();
    switch (color) {
    case kColorWindow: return palette.color(QPalette::Base);
    case kColorBtnFace: return palette.color(QPalette::Button);
    case kColorBtnHighlight: return palette.color(QPalette::Light);
    case kColorInactiveCaptionText: return palette.color(QPalette::Midlight);
    // Red sits in the low byte, then green, then blue, so 0x0000FF gives red 255, green 0, blue 0.
    default: return QColor(static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF),
                           static_cast<int>(color >> 16 & 0xFF));
    }
}

QFont toQFont(const Font& font) {
    const QString face = QString::fromUtf8(font.face ? font.face : "");
    const bool msSansSerif = face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
    // MS Sans Serif and an empty face both become DejaVu Sans. The style hint lets Qt fall back to
    // another sans face if that one is missing.
    QFont q(msSansSerif || face.isEmpty() ? QStringLiteral("DejaVu Sans") : face);
    q.setStyleHint(QFont::SansSerif);
    // MS Sans Serif is never below 8 pt. Pixels are points × 1.25 rounded, at least 1: 8 pt gives
    // (40 + 2) / 4 = 10 px.
    const int points = msSansSerif ? std::max(font.size, 8) : font.size;
    q.setPixelSize(std::max(1, (points * 5 + 2) / 4));
    q.setBold(font.bold);
    return q;
}

void applySettings(QWidget& widget, const WinSettings& s, bool fillBackground) {
    // Top-level windows keep their own geometry, so only child widgets are placed by the rect.
    if (!widget.isWindow()) widget.setGeometry(s.rect.left, s.rect.top, s.rect.width, s.rect.height);
    QPalette palette = widget.palette();
    // kParentColor leaves the background roles as inherited, while the text roles are always set
    // from the font colour.
    if (s.color != kParentColor) {
        const QColor background = toQColor(s.color);
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, background);
    }
    const QColor text = toQColor(s.font.color);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(fillBackground);
    widget.setFont(toQFont(s.font));
    widget.setEnabled(s.enabled);
    if (s.cursor == Cursor::Hand) widget.setCursor(Qt::PointingHandCursor);
    // A negative tab order clears only the Tab bit of the focus policy, so click focus stays if
    // the policy had it.
    if (s.tabOrder < 0) widget.setFocusPolicy(static_cast<Qt::FocusPolicy>(widget.focusPolicy() & ~Qt::TabFocus));
}

}  // namespace gascalc::platform::qt
