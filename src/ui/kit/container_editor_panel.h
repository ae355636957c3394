#pragma once

#include "ui/kit/modal_panel.h"

class QVBoxLayout;

namespace glimora {

// The panel of the project and collection editors: its sections stacked
// top to bottom 20 apart, a margin of 24 all round and a fixed width of
// 470 (422 for the sections), on a modal panel.
class ContainerEditorPanel : public ModalPanel {
    Q_OBJECT
public:
    static constexpr int panelWidth = 470;
    static constexpr int margin = 24;
    static constexpr int spacing = 20;

    explicit ContainerEditorPanel(QWidget *parent = nullptr);

    // Appends a section (header, preview, field, picker, footer); takes
    // ownership.
    void addSection(QWidget *section);
    QVBoxLayout *sections() const { return sections_; }

private:
    QVBoxLayout *sections_;
};

} // namespace glimora
