/*
 * Shows one capture's tags as removable chips and edits them through the metadata store. The
 * editor asks the store for the tags when it is built and when it is given another capture, and
 * showTags turns that list into chips, reusing the ones already there. A click on a chip's button
 * comes back as removeRequested with the full tag. addTag and removeTag write to the store and
 * leave the chips alone; the chips change only through showTags.
 */
#include "ui/inspector/inspector_tag_editor.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "model/capture_text_limits.h"
#include "services/metadata_store.h"
#include "statistics/analytics.h"
#include "ui/inspector/inspector_section_header.h"
#include "ui/inspector/inspector_symbol_button.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/elided_label.h"
#include "ui/kit/flow_layout.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_length_limit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace glimora {

namespace {

// A tag kept from before tags had a limit may be very long: the chip lays
// out no more than any new tag can hold.
QString chipText(const QString &tag)
{
    // A tag exactly at the limit is shown whole. A longer one is cut to the limit and then gets
    // the ellipsis, so the reader can tell that text is missing.
    if (tag.size() <= CaptureTextLimits::maximumTagLength)
        return tag;
    return CaptureTextLimits::cutToLength(tag, CaptureTextLimits::maximumTagLength) + QStringLiteral("…");
}

} // namespace

// The chip keeps the full tag in tag_ and gives the label only the shortened text, because removal
// has to name the tag as it was handed in. The label and the button are made without a parent;
// adding them to the row gives them one.
InspectorTagChip::InspectorTagChip(const QString &tag, QWidget *parent)
    : QWidget(parent), tag_(tag), text_(new ElidedLabel(chipText(tag))),
      removeButton_(new InspectorSymbolButton(QStringLiteral("xmark"), symbolSize, InspectorSymbolButton::secondary()))
{
    auto *row = new QHBoxLayout(this);
    // With the present constants this leaves 8 pixels at the left edge, 5 at the right, and a gap
    // of 1 between text and button.
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding - 3, verticalPadding);
    row->setSpacing(spacing - 3);
    text_->setFont(kitFont(fontSize));
    // A tag longer than the column is cut short; its remove button stays.
    row->addWidget(text_, 1, Qt::AlignVCenter);
    row->addWidget(removeButton_, 0, Qt::AlignVCenter);
    // The name carries the full tag rather than the cut text, so chips with the same visible text
    // can still be told apart by assistive technology.
    removeButton_->setAccessibleName(localize(QStringLiteral("Remove tag %@"), { tag_ }));
    // The tag is read when the click happens, not when the connection is made, so a chip reused
    // through setTag asks for the removal of the tag it shows now.
    connect(removeButton_, &QAbstractButton::clicked, this, [this] { Q_EMIT removeRequested(tag_); });
}

void InspectorTagChip::setTag(const QString &tag)
{
    if (tag == tag_)
        return;
    // Stored before the two lines below, which both build their text from tag_.
    tag_ = tag;
    text_->setText(chipText(tag_));
    removeButton_->setAccessibleName(localize(QStringLiteral("Remove tag %@"), { tag_ }));
}

void InspectorTagChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Read from the palette on each paint, so the colours follow a change of appearance without
    // being stored.
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    // A corner radius of half the height rounds the ends fully, which keeps the capsule form at
    // any font size.
    paintContinuousRoundedRect(painter, QRectF(rect()), height() / 2.0, Palette::subtleFill().resolved(appearance),
                               Palette::border().resolved(appearance), 1);
}

void InspectorTagChip::changeEvent(QEvent *event)
{
    // Only the button's name is a translated text; the tag itself is the user's and stays as it
    // is.
    if (event->type() == QEvent::LanguageChange)
        removeButton_->setAccessibleName(localize(QStringLiteral("Remove tag %@"), { tag_ }));
    QWidget::changeEvent(event);
}

TagEditor::TagEditor(LibraryViewModel &library, const Capture &capture, QWidget *parent)
    : QWidget(parent), library_(library), capture_(capture), chips_(new QWidget), flow_(new FlowLayout(chipSpacing)),
      field_(new QLineEdit), limitNote_(new QLabel)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    header_ = new InspectorSectionHeader(localize(QStringLiteral("Tags")), QStringLiteral("tag"));
    column->addWidget(header_);
    flow_->setContentsMargins(0, 0, 0, 0);
    // The chip area takes ownership of the flow layout here, and chips added to the layout later
    // lie inside that area.
    chips_->setLayout(flow_);
    column->addWidget(chips_);
    field_->setClearButtonEnabled(false);
    connect(field_, &QLineEdit::returnPressed, this, &TagEditor::addTag);
    column->addWidget(field_);
    // The field takes no more than a tag may hold, in whole characters;
    // typing or pasting past that is told at once rather than silently
    // dropped.
    auto *limit = new TextLengthLimit(CaptureTextLimits::maximumTagLength, field_);
    limitNote_->setTextFormat(Qt::PlainText);
    limitNote_->setWordWrap(true);
    limitNote_->setFont(kitFont(11));
    limitNote_->setForegroundRole(QPalette::PlaceholderText);
    limitNote_->hide();
    column->addWidget(limitNote_);
    // Once shown, the note stays while the user goes on typing; in this class only addTag and
    // setCapture hide it again.
    connect(limit, &TextLengthLimit::textCut, limitNote_, &QWidget::show);
    // Needs the header, the field and the note to exist already, since it sets texts on all three.
    retranslate();
    showTags(library_.metadata().metadataFor(capture_.id).tags);
}

QList<InspectorTagChip *> TagEditor::chipViews() const
{
    // A chip that showTags has detached is no longer found, even while its deletion is pending.
    // showTags pairs positions in this list with positions in the tag list, so the chips must stay
    // in the order they were made.
    return chips_->findChildren<InspectorTagChip *>(Qt::FindDirectChildrenOnly);
}

// Half-typed text is dropped, so that pressing Return cannot add it to the new capture. capture_
// is replaced first because the tags are looked up by its id.
void TagEditor::setCapture(const Capture &capture)
{
    capture_ = capture;
    field_->clear();
    limitNote_->hide();
    showTags(library_.metadata().metadataFor(capture_.id).tags);
}

void TagEditor::showTags(const QStringList &tags)
{
    // shownTags_ starts out empty, so without the flag a first call with no tags would return here
    // and the chip area would never be hidden.
    if (tags == shownTags_ && hasShownTags_)
        return;
    hasShownTags_ = true;
    shownTags_ = tags;
    // The chips there show the first tags, in place; only the count
    // changes builds or removes chips. A chip may be the one whose button is
    // being clicked: it goes later.
    const QList<InspectorTagChip *> chips = chipViews();
    // With 4 chips and 2 tags, chips 0 and 1 take the new tags and chips 2 and 3 are removed.
    for (qsizetype index = 0; index < chips.size(); ++index) {
        if (index < tags.size()) {
            chips[index]->setTag(tags[index]);
            continue;
        }
        chips[index]->hide();
        // Detaching takes the chip out of chipViews at once, so a further showTags before the
        // deletion does not reuse it.
        chips[index]->setParent(nullptr);
        chips[index]->deleteLater();
    }
    // Starts after the chips found above: with 2 chips and 4 tags it builds those for indexes 2
    // and 3, and with more chips than tags it does not run.
    for (qsizetype index = chips.size(); index < tags.size(); ++index) {
        auto *chip = new InspectorTagChip(tags[index], chips_);
        // Connected once, when the chip is made; a reused chip keeps this connection.
        connect(chip, &InspectorTagChip::removeRequested, this, &TagEditor::removeTag);
        flow_->addWidget(chip);
    }
    // A hidden widget takes no room in the column, so the spacing around it goes too.
    chips_->setVisible(!tags.isEmpty());
}

void TagEditor::addTag()
{
    const QString tag = field_->text().trimmed();
    // Text that is blank after trimming counts as no tag, and no capture is looked up for it.
    const std::optional<QString> id = tag.isEmpty() ? std::nullopt : library_.captureIDToEdit(capture_);
    // The statistics count an added tag only when the store reports success. The field is cleared
    // in either case.
    if (id && library_.metadata().addTag(tag, *id)) {
        library_.analytics().track(AnalyticsEvent::tagChanged(TagAction::added, TagVia::inspector));
        library_.analytics().reachMilestone(Milestone::firstMeaningfulUse);
    }
    field_->clear();
    limitNote_->hide();
}

void TagEditor::removeTag(const QString &tag)
{
    // Recorded first, whether or not the store still holds the exact text.
    library_.analytics().track(AnalyticsEvent::tagChanged(TagAction::removed, TagVia::inspector));
    // Without an id to edit, the store is left untouched.
    if (const std::optional<QString> id = library_.captureIDToEdit(capture_))
        library_.metadata().removeTag(tag, *id);
}

void TagEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TagEditor::retranslate()
{
    header_->setTitle(localize(QStringLiteral("Tags")));
    field_->setPlaceholderText(localize(QStringLiteral("Add tag")));
    field_->setAccessibleDescription(localize(QStringLiteral("Type a tag and press Return")));
    limitNote_->setText(CaptureTextLimits::tagCutNote());
}

} // namespace glimora
