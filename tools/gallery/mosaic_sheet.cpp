// The sample screenshot mosaic, complete and with one sample missing.
#include "gallery_sheet.h"

#include "ui/kit/intro_screenshot_mosaic.h"

#include <QHBoxLayout>

using namespace glimora;

namespace {

QWidget *makeMosaicSheet()
{
    auto *sheet = new QWidget;
    auto *layout = new QHBoxLayout(sheet);
    layout->setSpacing(24);
    auto *complete = new IntroScreenshotMosaic(8);
    complete->setFixedSize(300, 200);
    layout->addWidget(complete);
    SampleImages withGap = sharedSampleImages();
    withGap[2].reset(); // the bottom-left sample, as if its file were missing
    auto *missing = new IntroScreenshotMosaic(8, withGap);
    missing->setFixedSize(200, 140);
    layout->addWidget(missing, 0, Qt::AlignTop);
    layout->addStretch();
    return sheet;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("mosaic"), QSize(560, 232), makeMosaicSheet);
