/*
 * Builds the two statistics switches and the link row, and keeps them in step with the analytics
 * facade, which holds the actual state. A click writes to the facade and then re-reads it through
 * refresh(), the same path a change signal from the facade takes. Texts are set apart from state,
 * in retranslate(), which runs at construction and again on language or palette changes.
 */
#include "app/privacy_settings_section.h"

#include "app/form_switch.h"
#include "app/grouped_form_section.h"
#include "foundation/bundle_info.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "model/capture_file_inspection.h"
#include "statistics/analytics.h"
#include "ui/kit/kit_font.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace glimora {

namespace {

// A switch with its label on one line and its explanation below.
QWidget *switchRow(QLabel *label, FormSwitch *control, QLabel *description)
{
    // The row starts without a parent; adding the line and the description to its layout makes
    // them its children, so they are deleted along with it.
    auto *row = new QWidget;
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto *line = GroupedFormSection::labelledRow(label, control);
    column->addWidget(line);
    column->addWidget(description);
    return row;
}

} // namespace

PrivacySettingsSection::PrivacySettingsSection(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    form_ = new GroupedFormSection(this);
    layout->addWidget(form_);

    totalsLabel_ = GroupedFormSection::rowLabel();
    totalsDescription_ = GroupedFormSection::descriptionLabel();
    // The switch gets no text of its own: the visible wording sits in a separate label, and
    // retranslate() supplies the accessible name.
    totals_ = new FormSwitch({});
    sharingLabel_ = GroupedFormSection::rowLabel();
    sharingDescription_ = GroupedFormSection::descriptionLabel();
    sharing_ = new FormSwitch({});
    form_->addRow(switchRow(totalsLabel_, totals_, totalsDescription_));
    form_->addRow(switchRow(sharingLabel_, sharing_, sharingDescription_));

    linkRow_ = new QWidget;
    auto *linkLine = new QHBoxLayout(linkRow_);
    linkLine->setContentsMargins(0, 0, 0, 0);
    linkLine->addStretch();
    link_ = new QLabel;
    link_->setTextFormat(Qt::RichText);
    link_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link_->setFont(kitFont(GroupedFormSection::labelSize));
    linkLine->addWidget(link_, 0, Qt::AlignVCenter);
    form_->addRow(linkRow_);
    // The same page as the usage-statistics prompt's link: the build's
    // privacy address, opened only when it is a web address.
    const QString page = BundleInfo::privacyURL();
    linkRow_->setVisible(CaptureFileInspection::isWebURL(page));
    // The handler ignores the href it is given, which is just "#", and opens the address captured
    // by value here. Strict parsing makes a malformed address an invalid URL instead of a
    // corrected one.
    connect(link_, &QLabel::linkActivated, this, [page] { QDesktopServices::openUrl(QUrl(page, QUrl::StrictMode)); });

    Analytics &analytics = library_.analytics();
    // clicked() fires for the user's changes only; the facade decides and the
    // switches are then re-read from it.
    connect(totals_, &QAbstractButton::clicked, this, [this](bool on) {
        library_.analytics().setAggregateAllowed(on);
        // The click has already flipped the switch. If the facade keeps its old value, no change
        // signal need follow, so this explicit call is what puts the switch back.
        refresh();
    });
    connect(sharing_, &QAbstractButton::clicked, this, [this](bool on) {
        library_.analytics().setUsageGranted(on);
        refresh();
    });
    connect(&analytics, &Analytics::aggregateAllowedChanged, this, &PrivacySettingsSection::refresh);
    connect(&analytics, &Analytics::usageGrantedChanged, this, &PrivacySettingsSection::refresh);

    // The labels are still empty here, and no language event announces the initial language, so
    // the first fill is done by hand.
    retranslate();
    refresh();
}

// Copies the facade's flags into the switches. setChecked() does not emit clicked(), so this never
// writes back to the facade or loops.
void PrivacySettingsSection::refresh()
{
    const Analytics &analytics = library_.analytics();
    const bool totalsAllowed = analytics.aggregateAllowed();
    totals_->setChecked(totalsAllowed);
    // Sharing shows as on only while totals are allowed too. With totals off and usage granted,
    // the switch is off and disabled, yet the grant itself is not changed here; if it still stands
    // when totals are allowed again, the switch shows on.
    sharing_->setChecked(totalsAllowed && analytics.usageGranted());
    sharing_->setEnabled(totalsAllowed);
}

void PrivacySettingsSection::retranslate()
{
    form_->setHeader(localize(QStringLiteral("Privacy")));
    totalsLabel_->setText(localize(QStringLiteral("Anonymous usage totals")));
    totals_->setAccessibleName(totalsLabel_->text());
    totalsDescription_->setText(localize(
        QStringLiteral("Daily totals of which features are used. Your screenshots, files and personal content stay private.")));
    sharingLabel_->setText(localize(QStringLiteral("Share usage statistics")));
    sharing_->setAccessibleName(sharingLabel_->text());
    sharingDescription_->setText(localize(QStringLiteral(
        "Helps us see how Glimora is used over time. These statistics carry a random identifier of this installation.")));
    // The colour is written into the link's HTML, so it does not follow the palette by itself and
    // the text must be rebuilt when the palette changes.
    const QColor linkColor = Palette::accent().resolved(Palette::appearanceOf(palette()));
    // The translated text is escaped because the label renders rich text. Passing both values in
    // one arg() call fills the places in a single pass, so a "%1" inside a translation would stay
    // as it is.
    link_->setText(QStringLiteral("<a href=\"#\" style=\"color:%1; text-decoration:none\">%2</a>")
                       .arg(linkColor.name(), localize(QStringLiteral("What’s shared?")).toHtmlEscaped()));
}

void PrivacySettingsSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        retranslate();
}

} // namespace glimora
