#include "ui/organise/projects/project_editor_view.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "statistics/analytics.h"
#include "statistics/analytics_event.h"
#include "ui/kit/borderless_button.h"
#include "ui/kit/container_color_picker.h"
#include "ui/kit/container_editor_footer.h"
#include "ui/kit/container_editor_header.h"
#include "ui/kit/container_editor_panel.h"
#include "ui/kit/container_editor_preview.h"
#include "ui/kit/container_icon_picker.h"
#include "ui/kit/container_name_field.h"
#include "ui/kit/system_colors.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace glimora {

ProjectEditorView::ProjectEditorView(LibraryViewModel &library, Mode mode, QWidget *parent)
    : QWidget(parent), library_(library), mode_(std::move(mode))
{
    if (!isCreating() && mode_.project) {
        // The sheet opens on the project's stored look, or the default one.
        name_ = mode_.project->name;
        const ContainerAppearance stored
            = library_.metadata().appearanceForProject(mode_.project->url).value_or(ContainerAppearance());
        icon_ = stored.icon;
        color_ = stored.color;
    }

    auto *panel = new ContainerEditorPanel;
    // The titles, explanations and confirm titles of this sheet are not translated.
    header_ = isCreating()
        ? new ContainerEditorHeader(QStringLiteral("New Project"),
                                    QStringLiteral("Creates a folder inside your Glimora folder. Screenshots saved there "
                                                   "appear in this project."))
        : new ContainerEditorHeader(QStringLiteral("Edit Project"),
                                    QStringLiteral("Choose how this project appears in Glimora Pro. The folder on disk is "
                                                   "not changed."));
    panel->addSection(header_);
    preview_ = new ContainerEditorPreview(appearance(), name_.trimmed(), localize(QStringLiteral("Project Name")),
                                          previewPath());
    panel->addSection(preview_);

    if (isCreating()) {
        nameField_ = new ContainerNameField(name_, localize(QStringLiteral("e.g. Client Work")), std::nullopt);
        connect(nameField_, &ContainerNameField::nameChanged, this, &ProjectEditorView::setName);
        connect(nameField_, &ContainerNameField::submitted, this, &ProjectEditorView::confirm);
        panel->addSection(nameField_);
    }

    iconPicker_ = new ContainerIconPicker(icon_, color_, ContainerIconPicker::editorColumns());
    connect(iconPicker_, &ContainerIconPicker::iconChanged, this, [this](ContainerIcon icon) {
        icon_ = icon;
        refresh();
    });
    panel->addSection(iconPicker_);
    colorPicker_ = new ContainerColorPicker(color_);
    connect(colorPicker_, &ContainerColorPicker::colorChanged, this, [this](ContainerColor color) {
        color_ = color;
        refresh();
    });
    panel->addSection(colorPicker_);

    if (!isCreating()) {
        deleteButton_ = new BorderlessButton(localize(QStringLiteral("Delete Project")), SystemColors::red());
        connect(deleteButton_, &QAbstractButton::clicked, this, &ProjectEditorView::requestDeletion);
    }
    footer_ = new ContainerEditorFooter(
        isCreating() ? QStringLiteral("Create") : QStringLiteral("Save"), confirmWidth, isCreating(),
        [this] { library_.closeModal(); }, [this] { confirm(); }, deleteButton_);
    panel->addSection(footer_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);

    connect(&library_, &LibraryViewModel::rootURLChanged, this, &ProjectEditorView::refresh);
    refresh();
}

QString ProjectEditorView::previewPath() const
{
    const QString trimmed = name_.trimmed();
    // Plain text: the path shows what the folder would be called.
    const QString shown = trimmed.isEmpty() ? QStringLiteral("Project Name") : trimmed;
    if (!library_.rootURL())
        return shown;
    return displayPath(library_.rootURL()->toLocalFile()) + QStringLiteral(" / ") + shown;
}

void ProjectEditorView::confirm()
{
    if (isCreating())
        create();
    else
        save();
}

void ProjectEditorView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // After the host has placed the sheet, so the focus stays in the field.
    if (nameField_) {
        QTimer::singleShot(0, nameField_, [field = QPointer<ContainerNameField>(nameField_)] {
            if (field)
                field->setFocused(true);
        });
    }
}

void ProjectEditorView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    preview_->setPlaceholder(localize(QStringLiteral("Project Name")));
    if (nameField_)
        nameField_->setPlaceholder(localize(QStringLiteral("e.g. Client Work")));
    if (deleteButton_)
        deleteButton_->setText(localize(QStringLiteral("Delete Project")));
}

void ProjectEditorView::setName(const QString &name)
{
    if (name == name_)
        return;
    name_ = name;
    // A refusal answers the name it was given; editing the name retracts it.
    setErrorMessage(std::nullopt);
    refresh();
}

void ProjectEditorView::setErrorMessage(std::optional<QString> message)
{
    errorMessage_ = std::move(message);
    if (nameField_)
        nameField_->setErrorMessage(errorMessage_);
}

void ProjectEditorView::refresh()
{
    preview_->setAppearance(appearance());
    preview_->setName(name_.trimmed());
    preview_->setDetail(previewPath());
    iconPicker_->setIcon(icon_);
    iconPicker_->setColor(color_);
    colorPicker_->setColor(color_);
    footer_->setConfirmDisabled(isCreating() && name_.trimmed().isEmpty());
}

void ProjectEditorView::create()
{
    const QString trimmed = name_.trimmed();
    // Return in the field arrives here even while Create is disabled.
    if (trimmed.isEmpty())
        return;
    // On success the model has closed the sheet; it stays alive until the
    // host replaces it, so the (cleared) message can still be set.
    setErrorMessage(library_.createProject(trimmed, appearance(), mode_.capture));
}

void ProjectEditorView::save()
{
    if (!mode_.project)
        return;
    // Every Save counts, changed or not.
    library_.analytics().track(AnalyticsEvent::projectAppearanceChanged());
    library_.metadata().setAppearanceForProject(appearance(), mode_.project->url);
    library_.closeModal();
}

void ProjectEditorView::requestDeletion()
{
    if (!mode_.project)
        return;
    const Project project = *mode_.project;
    library_.setActiveModal(std::nullopt);
    // On the next turn, once the editor has gone: the model then opens the
    // deletion sheet or asks its plain confirmation.
    QTimer::singleShot(0, &library_, [library = &library_, project] { library->requestProjectDeletion(project); });
}

} // namespace glimora
