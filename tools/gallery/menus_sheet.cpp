// The application's menus as they pop up: a project row's menu with its
// destructive item, one with an item under the pointer, the Desktop row's
// menu; and tooltips short and long.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "ui/kit/interface_style.h"
#include "ui/kit/plain_tool_tip.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

using namespace glimora;

QMenu *inlineMenu(const QStringList &items, int destructive, int active)
{
    auto *menu = new QMenu;
    // Drawn inside the sheet rather than as a popup window.
    menu->setWindowFlags(Qt::Widget);
    for (int index = 0; index < items.size(); ++index) {
        if (items[index].isEmpty()) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(items[index]);
        if (index == destructive)
            InterfaceStyle::markDestructive(*action);
        if (index == active)
            menu->setActiveAction(action);
    }
    menu->setFixedSize(menu->sizeHint());
    return menu;
}

// The tooltips Qt shows for some texts, as pictures of their windows, one
// under the other. The pictures are taken again after an appearance switch,
// as tooltips shown then would look.
class ToolTipPictures : public QWidget {
public:
    explicit ToolTipPictures(const QStringList &texts) : texts_(texts)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        for (int index = 0; index < texts_.size(); ++index) {
            pictures_ << new QLabel;
            column->addWidget(pictures_.last());
        }
        take();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        // Once the tooltip window takes the new palette too; all the pictures
        // at once, since taking one lets events run.
        if (event->type() == QEvent::PaletteChange && !retakePending_) {
            retakePending_ = true;
            QTimer::singleShot(0, this, [this] {
                retakePending_ = false;
                take();
            });
        }
    }

private:
    void take()
    {
        for (int index = 0; index < texts_.size(); ++index) {
            QToolTip::showText(QPoint(0, 0), plainToolTip(texts_[index]), this);
            QApplication::processEvents();
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("QTipLabel") && widget->isVisible())
                    pictures_[index]->setPixmap(widget->grab());
            }
            QToolTip::hideText();
        }
    }

    QStringList texts_;
    QList<QLabel *> pictures_;
    bool retakePending_ = false;
};

QWidget *makeMenusSheet()
{
    auto *sheet = new QWidget;
    auto *row = new QHBoxLayout(sheet);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(24);
    const QStringList project{QStringLiteral("Edit Icon && Color…"), QStringLiteral("Reveal in File Manager"), QString(),
                              QStringLiteral("Delete Project…")};
    const struct {
        const char *caption;
        QStringList items;
        int destructive;
        int active;
    } cases[] = {
        {"project row", project, 3, -1},
        {"item under the pointer", project, 3, 1},
        {"destructive item under the pointer", project, 3, 3},
        {"Desktop row, connected", {QStringLiteral("Sync Now"), QStringLiteral("Show Desktop in File Manager"), QString(),
                                    QStringLiteral("Disconnect Desktop")}, -1, -1},
    };
    for (const auto &shown : cases) {
        auto *column = new QVBoxLayout;
        column->addWidget(gallery::caption(QString::fromUtf8(shown.caption)));
        column->addWidget(inlineMenu(shown.items, shown.destructive, shown.active));
        column->addStretch(1);
        row->addLayout(column);
    }
    auto *tips = new QVBoxLayout;
    tips->addWidget(gallery::caption(QStringLiteral("tooltips")));
    tips->addWidget(new ToolTipPictures({QStringLiteral("New Project (Ctrl+Shift+N)"), QStringLiteral("Settings (Ctrl+,)"),
                                         QStringLiteral("A longer explanation that runs past the width a tooltip keeps "
                                                        "to one line, so it wraps onto a second line instead.")}));
    tips->addStretch(1);
    row->addLayout(tips);
    row->addStretch(1);
    return sheet;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("menus"), QSize(1180, 240), makeMenusSheet);
