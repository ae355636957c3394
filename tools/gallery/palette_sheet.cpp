// A first sheet: the window palette, so the gallery always has something to
// show for each appearance.
#include "gallery_sheet.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget *makePaletteSheet()
{
    auto *sheet = new QWidget;
    auto *layout = new QVBoxLayout(sheet);
    auto *title = new QLabel(QStringLiteral("Glimora Pro"));
    QFont font = title->font();
    font.setPixelSize(20);
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    layout->addWidget(new QLabel(QStringLiteral("Window text on the window background")));
    layout->addStretch();
    return sheet;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("palette"), QSize(320, 120), makePaletteSheet);
