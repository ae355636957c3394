#include "ui/kit/modal_panel.h"
#include "ui/kit/panel_shadow.h"

#include <gtest/gtest.h>

using namespace glimora;

// A sheet's shadow is stretched from blurred corners: it must be the shadow
// blurred whole, to the byte, at sizes just past the smallest it stretches
// (the edges one pixel long), at a sheet's size, and below the smallest,
// where it is blurred whole anyway.
TEST(PanelShadow, StretchedShadowIsTheShadowBlurredWhole)
{
    for (const QSize size : {QSize(247, 247), QSize(248, 251), QSize(564, 431), QSize(300, 180), QSize(120, 600)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        const QImage stretched = panelShadowAlpha(size);
        const QImage whole = blurredPanelShadowAlpha(size);
        ASSERT_EQ(stretched.size(), size);
        ASSERT_EQ(stretched.format(), whole.format());
        int differing = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                differing += stretched.pixelColor(x, y).alpha() != whole.pixelColor(x, y).alpha();
        }
        EXPECT_EQ(differing, 0);
        // The shadow is there: dark under the card, clear at the corners.
        EXPECT_EQ(whole.pixelColor(0, 0).alpha(), 0);
        EXPECT_GT(whole.pixelColor(size.width() / 2, size.height() / 2).alpha(), 50);
    }
}
