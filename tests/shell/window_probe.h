// Looking at a window as a person and a screen reader do: a widget rendered
// at one image pixel per layout pixel, the box of the ink in it, and the
// name a screen reader reads for it.
#pragma once

#include <QAccessible>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace window_probe {

// The widget and its children drawn at one image pixel per layout pixel,
// whatever the display's scale.
inline QImage Drawn(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The smallest box holding every pixel of `image` within `area` that differs
// from `fill`; empty when there is none.
inline QRect InkBox(const QImage& image, const QColor& fill, QRect area = QRect()) {
    if (area.isNull()) area = image.rect();
    area &= image.rect();
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != fill) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The name a screen reader reads for the widget.
inline QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(QAccessible::Name) : QString();
}

}  // namespace window_probe
