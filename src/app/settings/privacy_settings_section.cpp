/*
 * Ties two switches to the flags kept by the library's Analytics object. A click writes one flag
 * and then calls refresh(), which copies both flags back into the switches; the change signals of
 * Analytics lead to the same refresh(). The section therefore keeps no copy of the flags. It holds
 * the library by reference, so the library must outlive it.
 */
#include "app/settings/privacy_settings_section.h"

#include "app/settings/form_switch.h"
#include "app/settings/settings_form_row.h"
#include "app/settings/settings_form_style.h"
#include "app/text_link_button.h"
#include "app/dialogs/usage_statistics_prompt.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "statistics/analytics.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>

namespace glimora {

PrivacySettingsSection::PrivacySettingsSection(LibraryViewModel &library, QWidget *parent)
    : SettingsFormSection([] { return localize("Privacy"); }, parent)
    , library_(library)
    , totals_(new FormSwitch({}))
    , sharing_(new FormSwitch({}))
    , link_(new TextLinkButton(QString(), SettingsFormStyle::bodySize, QFont::Normal))
{
    addRow(new SettingsFormRow([] { return localize("Anonymous usage totals"); }, totals_));
    addRow(new SettingsDescriptionRow(
        [] { return localize("Daily totals of which features are used. Your screenshots, files and personal content stay private."); },
        {}));
    addRow(new SettingsFormRow([] { return localize("Share usage statistics"); }, sharing_));
    addRow(new SettingsDescriptionRow(
        [] {
            return localize(
                "Helps us see how Glimora is used over time. These statistics carry a random identifier of this installation.");
        },
        {}));
    auto *linkRow = new SettingsFormRow;
    // The stretch comes first and pushes the link to the trailing edge.
    linkRow->contents()->addStretch(1);
    linkRow->contents()->addWidget(link_);
    linkRow_ = linkRow;
    addRow(linkRow_);
    // The same page as the usage-statistics prompt's link; without one the
    // link would lead nowhere.
    linkRow_->setVisible(UsageStatisticsPrompt::statisticsPageURL().has_value());
    // The page is asked for again at the click, and the optional is dereferenced only when it
    // holds one.
    connect(link_, &QAbstractButton::clicked, this, [] {
        if (const auto page = UsageStatisticsPrompt::statisticsPageURL())
            QDesktopServices::openUrl(*page);
    });

    // clicked() fires for the user's changes only; the facade decides and the
    // switches are then re-read from it.
    connect(totals_, &QAbstractButton::clicked, this, [this](bool on) {
        library_.analytics().setAggregateAllowed(on);
        // The button has already flipped itself by now. Should the flag have kept its old value,
        // no change signal need follow, and only this call puts the switch back.
        refresh();
    });
    connect(sharing_, &QAbstractButton::clicked, this, [this](bool on) {
        library_.analytics().setUsageGranted(on);
        refresh();
    });
    // These signals bring in changes made outside this section. With this as the receiver, the
    // connections end when the section is destroyed.
    Analytics &analytics = library_.analytics();
    connect(&analytics, &Analytics::aggregateAllowedChanged, this, &PrivacySettingsSection::refresh);
    connect(&analytics, &Analytics::usageGrantedChanged, this, &PrivacySettingsSection::refresh);

    // No language change event announces the first language, so the initial texts are set here.
    retranslate();
    refresh();
}

void PrivacySettingsSection::refresh()
{
    const Analytics &analytics = library_.analytics();
    const bool totalsAllowed = analytics.aggregateAllowed();
    // setChecked() emits toggled() but not clicked(), so refreshing never writes back to the
    // flags.
    totals_->setChecked(totalsAllowed);
    // Sharing shows as off and cannot be clicked while totals are off, even if usageGranted() is
    // true. That grant is not cleared here, so if it still stands when totals return, the switch
    // shows on again.
    sharing_->setChecked(totalsAllowed && analytics.usageGranted());
    sharing_->setEnabled(totalsAllowed);
}

// The texts the rows do not renew themselves.
void PrivacySettingsSection::retranslate()
{
    totals_->setAccessibleName(localize("Anonymous usage totals"));
    sharing_->setAccessibleName(localize("Share usage statistics"));
    link_->setText(localize("What’s shared?"));
}

void PrivacySettingsSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    SettingsFormSection::changeEvent(event);
}

} // namespace glimora
