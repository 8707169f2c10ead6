/*
 * Builds a non-native menu bar whose top-level items are plain actions, each reporting its index
 * to the element when triggered. MenuPainter, a proxy of the application style, sizes and paints
 * each item: the caption with padding, an optional icon in a tinted column, and a highlighted
 * framed box when hot. Item icons are cut as squares from one bitmap strip. The palette roles the
 * painter reads are filled from the spec's colour list. The painter style is borrowed, so the
 * caller keeps it alive as long as the bar.
 */
#include "platform/qt/menu_bar.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "platform/deliver.h"
#include "platform/qt/appearance.h"
#include "platform/qt/widget_view.h"
#include "platform/services.h"

namespace gascalc::platform::qt {

namespace {

// Horizontal padding on each side of an item's caption.
constexpr int kPadding = 6;

// The icon's first listed size, or an empty size when it lists none; the painter uses it both to
// size and to draw an item.
QSize iconSizeOf(const QIcon& icon) {
    const auto sizes = icon.availableSizes();
    return sizes.isEmpty() ? QSize() : sizes.first();
}

class MenuPainter final : public QProxyStyle {
public:
    MenuPainter() : QProxyStyle(QApplication::style()->name()) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Only menu bar items are measured here; every other request goes to the proxied style.
        if (type != CT_MenuBarItem || item == nullptr) return QProxyStyle::sizeFromContents(type, option, size, widget);
        const QSize icon = iconSizeOf(item->icon);
        const int text = item->fontMetrics.horizontalAdvance(item->text);
        // Caption width plus padding on both sides, plus the icon and 2 px when there is one: a 40
        // px caption with a 16 px icon gives 40 + 12 + 18 = 70. The height is the taller of text
        // and icon, plus 4.
        const int width = text + 2 * kPadding + (icon.isEmpty() ? 0 : icon.width() + 2);
        return {width, qMax(item->fontMetrics.height(), icon.height()) + 4};
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The bar's panel, like its empty area below, is filled flat with the Window colour.
        if (element == PE_PanelMenuBar) painter->fillRect(option->rect, option->palette.window());
        else QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarEmptyArea) {
            painter->fillRect(option->rect, option->palette.window());
        } else if (element == CE_MenuBarItem && item != nullptr) {
            drawItem(*item, *painter);
        } else {
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    }

private:
    static void drawItem(const QStyleOptionMenuItem& item, QPainter& painter) {
        const QPalette& palette = item.palette;
        const bool enabled = item.state & State_Enabled;
        // Hot means enabled and either selected or pressed; a disabled item never highlights.
        const bool hot = enabled && (item.state & (State_Selected | State_Sunken));
        QRect r = item.rect;
        painter.fillRect(r, palette.window());
        if (hot) {
            // Fill and frame are shrunk by one pixel so the frame's right and bottom lines fall
            // inside the item rectangle.
            painter.fillRect(r.adjusted(0, 0, -1, -1), palette.highlight());
            painter.setPen(palette.color(QPalette::Shadow));
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
        const QSize icon = iconSizeOf(item.icon);
        if (!icon.isEmpty()) {
            // The icon column is 4 px wider than the icon and inset 1 px from the item's edges.
            // When not hot it takes the AlternateBase colour, and the text area then starts just
            // right of it.
            const QRect column(r.left() + 1, r.top() + 1, icon.width() + 4, r.height() - 2);
            if (!hot) painter.fillRect(column, palette.alternateBase());
            const QPoint at(column.left() + 2, r.top() + (r.height() - icon.height()) / 2);
            painter.drawPixmap(at, item.icon.pixmap(icon));
            r.setLeft(column.right() + 1);
        }
        // Disabled items use the disabled text colour, hot ones the highlighted text colour, and
        // others the normal button text colour.
        painter.setPen(!enabled ? palette.color(QPalette::Disabled, QPalette::ButtonText)
                       : hot    ? palette.color(QPalette::Active, QPalette::HighlightedText)
                                : palette.color(QPalette::Active, QPalette::ButtonText));
        // The text starts half the padding in from the left and is centred in what remains;
        // ampersand mnemonics show as underlines.
        painter.drawText(r.adjusted(kPadding / 2, 0, 0, 0), Qt::AlignCenter | Qt::TextShowMnemonic, item.text);
    }
};

// Square `index` of the strip, magenta made transparent; null when the strip is too short.
QPixmap stripImage(const QImage& strip, int index, int size) {
    // Null unless the whole square lies inside the strip: with size 16, index 2 needs a strip at
    // least 48 px wide and 16 px tall.
    if (size <= 0 || (index + 1) * size > strip.width() || size > strip.height()) return {};
    QImage part = strip.copy(index * size, 0, size, size).convertToFormat(QImage::Format_ARGB32);
    // Converted to ARGB32 so each pixel reads as a QRgb; matching pixels, whatever their alpha,
    // become fully transparent.
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0xFF00FF) line[x] = 0;
    }
    return QPixmap::fromImage(part);
}

void setPaletteFrom(QMenuBar& bar, const MenuSpec& spec) {
    QPalette palette = bar.palette();
    // An index beyond the end of spec.colors leaves the bar's current colour for that role.
    const auto colour = [&](std::size_t i, QPalette::ColorGroup group, QPalette::ColorRole role) {
        if (i < spec.colors.size()) palette.setColor(group, role, toQColor(spec.colors[i]));
    };
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        // Both text roles start as the font colour; entries 7 and 8 override them below when the
        // list is long enough.
        palette.setColor(group, QPalette::ButtonText, toQColor(spec.font.color));
        palette.setColor(group, QPalette::HighlightedText, toQColor(spec.font.color));
        colour(0, group, QPalette::AlternateBase);
        colour(1, group, QPalette::Shadow);
        colour(3, group, QPalette::Highlight);
        colour(7, group, QPalette::HighlightedText);
        colour(8, group, QPalette::ButtonText);
    }
    // Only the disabled text colour is set in the Disabled group.
    colour(2, QPalette::Disabled, QPalette::ButtonText);
    bar.setPalette(palette);
}

}  // namespace

std::unique_ptr<WinView> makeMenuBar(MenuEvents& events, FormWindow& form, const MenuSpec& spec, QStyle& painter) {
    auto* bar = new QMenuBar(&form);
    // Not native, so the bar stays inside the window and is drawn by the painter style.
    bar->setNativeMenuBar(false);
    bar->setStyle(&painter);
    bar->setFont(toQFont(spec.font));
    setPaletteFrom(*bar, spec);
    QImage strip;
    const std::string bytes = resourceBytes(spec.bitmapResource ? spec.bitmapResource : "");
    // A missing or undecodable bitmap leaves the strip null, and stripImage then gives no icons.
    if (!bytes.empty())
        strip.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    for (std::size_t i = 0; i < spec.items.size(); ++i) {
        QAction* action = bar->addAction(QString::fromStdString(spec.items[i]));
        const int index = static_cast<int>(i);
        if (QPixmap image = stripImage(strip, index, spec.imageSize); !image.isNull()) action->setIcon(image);
        // Each lambda holds its own index by value and events by reference, so events must outlive
        // the bar.
        QObject::connect(action, &QAction::triggered, bar,
                         [&events, index] { deliver([&] { events.itemClicked(index); }); });
    }
    // The form fixes the bar's height and takes that height from the client area.
    form.setMenuBar(bar);
    return std::make_unique<ViewOf<WinView, QMenuBar>>(bar);
}

std::unique_ptr<QStyle> makeMenuPainter() { return std::make_unique<MenuPainter>(); }

}  // namespace gascalc::platform::qt
