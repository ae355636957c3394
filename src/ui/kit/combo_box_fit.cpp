#include "ui/kit/combo_box_fit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>

namespace glimora {

void fitToContents(QComboBox &box)
{
    // A style change is what makes a combo box forget both of its measured
    // sizes; the style stays the same, so nothing else changes.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(&box, &styleChange);
    box.updateGeometry();
}

} // namespace glimora
