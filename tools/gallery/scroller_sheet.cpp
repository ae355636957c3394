// Scroll bars with the dark tint beside the base style's own: the tint
// shows only in the dark appearance.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "ui/kit/scroller_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using namespace glimora;

QScrollArea *scrollingText(QStyle *style)
{
    auto *area = new QScrollArea;
    QStringList lines;
    for (int line = 1; line <= 60; ++line)
        lines << QStringLiteral("Line %1 of a long list of captures, wider than the view so both scroll bars show").arg(line);
    auto *text = new QLabel(lines.join(QLatin1Char('\n')));
    text->setTextFormat(Qt::PlainText);
    area->setWidget(text);
    area->verticalScrollBar()->setStyle(style);
    area->horizontalScrollBar()->setStyle(style);
    area->verticalScrollBar()->setValue(10);
    return area;
}

QWidget *makeScrollerSheet()
{
    static ScrollerStyle *const tinting = new ScrollerStyle;
    auto *sheet = new QWidget;
    auto *row = new QHBoxLayout(sheet);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);
    for (const auto &[style, caption] : { std::pair { static_cast<QStyle *>(tinting), "scroller style" },
                                          std::pair { QApplication::style(), "base style" } }) {
        auto *column = new QVBoxLayout;
        column->addWidget(gallery::caption(QString::fromUtf8(caption)));
        column->addWidget(scrollingText(style));
        row->addLayout(column);
    }
    return sheet;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("scrollers"), QSize(560, 260), makeScrollerSheet);
