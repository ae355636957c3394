/*
 * Gives the modal panel a fixed-width content widget with a vertical layout. Sections appear in
 * the order in which they are added.
 */
#include "ui/kit/container_editor_panel.h"

#include <QVBoxLayout>

namespace glimora {

ContainerEditorPanel::ContainerEditorPanel(QWidget *parent)
    : ModalPanel(new QWidget, parent)
    , sections_(new QVBoxLayout(content()))
{
    sections_->setContentsMargins(margin, margin, margin, margin);
    sections_->setSpacing(spacing);
    content()->setFixedWidth(panelWidth);
}

void ContainerEditorPanel::addSection(QWidget *section)
{
    sections_->addWidget(section);
}

} // namespace glimora
