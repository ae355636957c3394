#pragma once

#include <QImage>
#include <QSize>

namespace glimora {

// The drop shadow of a modal's card (ModalPanel), as an alpha image of the
// panel's whole size in points: the card inset by the panel's shadow margin,
// moved down by the shadow's offset, filled at the shadow's opacity and
// blurred.
//
// Only its corners vary in both directions: along an edge, away from the
// corners, every row (or column) of the blurred image is the same. The
// corners and edges are blurred once, on a panel just large enough to hold
// them, and a shadow of any larger size is stretched from that, byte for
// byte what blurring it whole gives, without blurring again when a sheet
// changes its size.
QImage panelShadowAlpha(QSize size);

// The same shadow drawn and blurred whole.
QImage blurredPanelShadowAlpha(QSize size);

} // namespace glimora
