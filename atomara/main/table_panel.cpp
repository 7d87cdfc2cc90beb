/*
 * Paints the framed panels of the main window and lays out the table's inner client area.
 * TablePanel draws a sunken border and keeps its TableClient child inset by kBorder on every side,
 * so the client's background colour and its own lowered bevel sit inside that border. ClientArea
 * hands each resize to an optional callback, and BorderedPanel draws a plain black outline.
 */
#include "atomara/main/table_panel.h"

#include "platform/gui/canvas.h"
#include "platform/gui/text.h"
#include "platform/gui/widget_colors.h"

#include <QPainter>

namespace atomara {

void ClientArea::resizeEvent(QResizeEvent*)
{
    if (OnResize)
        OnResize();
}

namespace {

// Paints the table's client area: its colour and the lowered inner bevel.
class TableClient : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        platform::DrawEdge(painter, width(), height(), 0, platform::ToQColor(platform::clBtnShadow),
                           platform::ToQColor(platform::clBtnHighlight));
    }
};

} // namespace

TablePanel::TablePanel(QWidget* parent)
    : QWidget(parent)
    , client_(new TableClient(this))
{
    // Lets the background that SetColor gives the client be filled before the client's paintEvent
    // draws its bevel on top.
    client_->setAutoFillBackground(true);
}

void TablePanel::SetColor(platform::TColor color)
{
    platform::SetBackground(client_, color);
}

void TablePanel::paintEvent(QPaintEvent*)
{
    // A sunken border two pixels wide.
    QPainter painter(this);
    platform::DrawEdge(painter, width(), height(), 0, platform::ToQColor(platform::clBtnShadow),
                       platform::ToQColor(platform::clBtnHighlight));
    // Offset 1 puts a second, darker edge inside the first, giving the two-pixel sunken look.
    platform::DrawEdge(painter, width(), height(), 1, platform::ToQColor(platform::clBlack),
                       platform::ToQColor(platform::clSilver));
}

void TablePanel::resizeEvent(QResizeEvent*)
{
    // Example: if kBorder is 2, a 300 by 200 panel puts the client at (2,2), 296 by 196, so the
    // border stays visible on all four sides.
    client_->setGeometry(kBorder, kBorder, width() - 2 * kBorder, height() - 2 * kBorder);
}


void BorderedPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(Qt::black));
    // A one-pixel pen makes drawRect cover one pixel past the width and height, so shrinking by
    // one keeps the right and bottom lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace atomara
