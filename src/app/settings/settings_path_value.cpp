/*
 * Holds a path label and a note label in the same place and shows one of them at a time, as show()
 * decides.
 */
#include "app/settings/settings_path_value.h"

#include "app/settings/middle_elided_path_label.h"
#include "app/settings/settings_form_style.h"

#include <QHBoxLayout>
#include <QLabel>

namespace glimora {

SettingsPathValue::SettingsPathValue(QWidget *parent)
    : QWidget(parent)
    , path_(new MiddleElidedPathLabel(this))
    , note_(new QLabel(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    SettingsFormStyle::styleBody(*path_);
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    SettingsFormStyle::styleSecondaryBody(*note_);
    note_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    note_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(path_);
    row->addWidget(note_);
    // SettingsFormRow looks at this policy: as an expanding value it gets all the room beside the
    // row's label.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Hides the path label from the start, so the two never appear together.
    show(std::nullopt, {});
}

void SettingsPathValue::show(const std::optional<QString> &path, const QString &note)
{
    // Without a path the old one is cleared too. An empty string still counts as a path and hides
    // the note.
    path_->setPath(path.value_or(QString()));
    path_->setVisible(path.has_value());
    note_->setText(note);
    note_->setVisible(!path.has_value());
}

QString SettingsPathValue::shownText() const
{
    // isVisibleTo() ignores whether this widget is on screen yet, so the answer is right even
    // before the panel is opened.
    return path_->isVisibleTo(this) ? path_->path() : note_->text();
}

} // namespace glimora
