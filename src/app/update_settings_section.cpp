/*
 * Builds its rows once and from then on only fills them. The words come from retranslate() and the
 * state from refresh(), which copies it out of the update controller. A click is written to the
 * controller and then read back, so the controls show what the controller reports rather than what
 * was clicked. The same refresh() runs when the section is shown and when a followed updater
 * signals a change.
 */
#include "app/update_settings_section.h"

#include "app/form_switch.h"
#include "app/grouped_form_section.h"
#include "app/updater_bridge.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "services/software_update_controller.h"
#include "ui/kit/kit_font.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace glimora {

UpdateSettingsSection::UpdateSettingsSection(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    form_ = new GroupedFormSection(this);
    layout->addWidget(form_);

    versionLabel_ = GroupedFormSection::rowLabel();
    version_ = GroupedFormSection::rowLabel();
    version_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form_->addRow(GroupedFormSection::labelledRow(versionLabel_, version_));

    automaticLabel_ = GroupedFormSection::rowLabel();
    automatic_ = new FormSwitch({});
    automaticRow_ = GroupedFormSection::labelledRow(automaticLabel_, automatic_);
    form_->addRow(automaticRow_);

    checkRow_ = new QWidget;
    auto *line = new QHBoxLayout(checkRow_);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    description_ = GroupedFormSection::descriptionLabel();
    check_ = new QPushButton;
    check_->setFont(kitFont(GroupedFormSection::labelSize));
    line->addWidget(description_, 1, Qt::AlignVCenter);
    line->addWidget(check_, 0, Qt::AlignVCenter);
    form_->addRow(checkRow_);

    // Only the user's changes reach the updater.
    connect(automatic_, &QAbstractButton::clicked, this, [this](bool on) {
        // QAbstractButton emits clicked for a click but not for setChecked(), so the setChecked()
        // in refresh() cannot lead back here and loop.
        library_.updates().setAutomaticallyChecksForUpdates(on);
        refresh();
    });
    connect(check_, &QPushButton::clicked, this, [this] {
        library_.updates().checkForUpdates();
        refresh();
    });

    // The labels and the button are made without text, so both calls are needed before the section
    // is complete.
    retranslate();
    refresh();
}

QString UpdateSettingsSection::versionText() const
{
    return version_->text();
}

void UpdateSettingsSection::refresh()
{
    const SoftwareUpdateController &updates = library_.updates();
    version_->setText(updates.versionString());
    const bool offersUpdates = updates.showsCheckForUpdates();
    // The whole row is hidden, label and control together; the version row is left alone.
    automaticRow_->setVisible(offersUpdates);
    checkRow_->setVisible(offersUpdates);
    automatic_->setChecked(updates.automaticallyChecksForUpdates());
    check_->setEnabled(updates.canCheckForUpdates());
    followUpdater();
}

// A bridge attached after this section was made is followed from the next
// refresh on, so a check that starts or ends updates the button at once.
void UpdateSettingsSection::followUpdater()
{
    // The cast gives null when no updater is attached or when it is of another kind; the section
    // then relies on its other refreshes.
    auto *bridge = dynamic_cast<UpdaterBridge *>(library_.updates().updater().get());
    // refresh() comes here every time. Without the comparison each pass would add another
    // connection, and one stateChanged would run refresh() several times over. The QPointer turns
    // null when the bridge is destroyed, so a later bridge is not mistaken for it.
    if (!bridge || bridge == followedUpdater_.data())
        return;
    followedUpdater_ = bridge;
    connect(bridge, &UpdaterBridge::stateChanged, this, &UpdateSettingsSection::refresh);
}

void UpdateSettingsSection::retranslate()
{
    form_->setHeader(localize(QStringLiteral("About")));
    versionLabel_->setText(localize(QStringLiteral("Version")));
    automaticLabel_->setText(localize(QStringLiteral("Check for updates automatically")));
    // The switch carries no text of its own, so assistive tools get its name from the label beside
    // it.
    automatic_->setAccessibleName(automaticLabel_->text());
    description_->setText(localize(QStringLiteral(
        "Every update is signed, and Glimora Pro checks the signature before installing it. Nothing is installed without asking you.")));
    check_->setText(localize(QStringLiteral("Check for Updates…")));
}

void UpdateSettingsSection::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void UpdateSettingsSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace glimora
