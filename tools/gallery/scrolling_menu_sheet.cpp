// A project submenu with more projects than fit: the projects scroll in one
// column above the fixed items, at rest, with a project highlighted, and
// scrolled to the end with the folder item highlighted.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "foundation/localization.h"
#include "ui/kit/scrolling_menu_column.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using namespace glimora;

enum class Highlight { none, project, folder };

QMenu *projectMenu(Highlight highlight)
{
    auto *menu = new QMenu;
    // Drawn inside the sheet rather than as a popup window.
    menu->setWindowFlags(Qt::Widget);
    QList<QAction *> projects;
    for (int index = 0; index < 300; ++index)
        projects.append(new QAction(QStringLiteral("Client project %1").arg(index), menu));
    projects[2]->setEnabled(false);
    const int itemHeight = ScrollingMenuColumn::plainItemHeight(*menu);
    ScrollingMenuColumn::addItems(*menu, projects, 12 * itemHeight, 3 * itemHeight);
    menu->addSeparator();
    QAction *folder = menu->addAction(localize(QStringLiteral("Glimora Folder (No Project)")));
    menu->addAction(localize(QStringLiteral("New Project…")));
    auto *column = menu->findChild<ScrollingMenuColumn *>();
    if (highlight == Highlight::project && column) {
        menu->setActiveAction(menu->actions().first());
    } else if (highlight == Highlight::folder && column) {
        column->verticalScrollBar()->setValue(column->verticalScrollBar()->maximum());
        menu->setActiveAction(folder);
    }
    menu->setFixedSize(menu->sizeHint());
    return menu;
}

// The menus are made afresh in the language of the moment, as the app makes
// its project menus each time one opens.
class ScrollingMenuSheet : public QWidget {
public:
    ScrollingMenuSheet() { build(); }

protected:
    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LanguageChange)
            build();
    }

private:
    void build()
    {
        delete content_;
        content_ = new QWidget(this);
        auto *row = new QHBoxLayout(content_);
        row->setContentsMargins(24, 24, 24, 24);
        row->setSpacing(24);
        const struct {
            const char *caption;
            Highlight highlight;
        } cases[] = {
            {"300 projects", Highlight::none},
            {"a project highlighted", Highlight::project},
            {"scrolled to the end, folder highlighted", Highlight::folder},
        };
        for (const auto &shown : cases) {
            auto *column = new QVBoxLayout;
            column->addWidget(gallery::caption(QString::fromUtf8(shown.caption)));
            column->addWidget(projectMenu(shown.highlight));
            column->addStretch(1);
            row->addLayout(column);
        }
        row->addStretch(1);
        if (!layout()) {
            auto *holder = new QVBoxLayout(this);
            holder->setContentsMargins(0, 0, 0, 0);
        }
        layout()->addWidget(content_);
        content_->show();
    }

    QWidget *content_ = nullptr;
};

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("menus-many-projects"), QSize(900, 420), [] { return new ScrollingMenuSheet; });
