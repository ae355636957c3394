/*
 * Builds one column of widgets for a capture and then updates them in place as the capture, its
 * record, the language or the palette changes. Changes in the metadata store arrive through
 * showRecord, which compares the new record with record_ and refreshes just the parts whose fields
 * differ. Showing the pane opens an editing period and starts the minute timer. Hiding it,
 * switching to another capture or destroying it closes the period, and the edits made in it become
 * analytics events.
 */
#include "ui/inspector/inspector_capture_pane.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "model/capture_format.h"
#include "services/metadata_store.h"
#include "statistics/analytics.h"
#include "ui/browser/browser_divider.h"
#include "ui/inspector/inspector_action_button.h"
#include "ui/inspector/inspector_action_pair.h"
#include "ui/inspector/inspector_collections_slot.h"
#include "ui/inspector/inspector_details_section.h"
#include "ui/inspector/inspector_notes_editor.h"
#include "ui/inspector/inspector_preview.h"
#include "ui/inspector/inspector_section_header.h"
#include "ui/inspector/inspector_source_section.h"
#include "ui/inspector/inspector_symbol_button.h"
#include "ui/inspector/inspector_tag_editor.h"
#include "ui/browser/move_to_project_menu.h"
#include "ui/kit/plain_selection.h"
#include "ui/kit/breakable_label.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/minute_timer.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/system_colors.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace glimora {

namespace {

constexpr qreal titleSize = 16;
constexpr qreal starSize = 15;
constexpr qreal metaSize = 12;
constexpr int titleLines = 2;
constexpr qreal buttonHeight = 32;

QString withoutExtension(const QString &filename)
{
    // Cuts at the last dot only: "shot.v2.png" becomes "shot.v2".
    return QFileInfo(filename).completeBaseName();
}

// The capture time embedded in the file, else the file's creation date.
Date captureDate(const Capture &capture)
{
    if (capture.embedded && capture.embedded->capturedAt)
        return *capture.embedded->capturedAt;
    return capture.createdAt;
}

QLabel *textLabel(qreal size, QFont::Weight weight = QFont::Normal)
{
    auto *label = new QLabel;
    // Left to itself QLabel guesses the format and would render text that looks like HTML as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(kitFont(size, weight));
    return label;
}

} // namespace

// The widgets made here start without a parent. They pass to the content widget through its
// layouts, and setWidget gives that widget to the scroll area, which then owns them all.
CaptureInspector::CaptureInspector(LibraryViewModel &library, const Capture &capture, QWidget *parent)
    : QScrollArea(parent), library_(library), capture_(capture), record_(library.metadata().metadataFor(capture.id)),
      column_(new QVBoxLayout), preview_(new InspectorPreview(capture)), title_(new BreakableLabel),
      star_(new InspectorSymbolButton(QStringLiteral("star"), starSize, InspectorSymbolButton::secondary())),
      summary_(textLabel(metaSize)), captured_(textLabel(metaSize)), tags_(new TagEditor(library, capture)),
      notesHeader_(nullptr), notes_(new InspectorNotesEditor), moveMenu_(new QMenu(this))
{
    // A container: Tab goes to the controls inside it, never to the area itself.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *content = new QWidget;
    content->setLayout(column_);
    column_->setContentsMargins(18, 16, 18, 20);
    column_->setSpacing(20);

    // Preview and title block.
    auto *top = new QVBoxLayout;
    top->setSpacing(14);
    top->addWidget(preview_);
    connect(preview_, &InspectorPreview::openRequested, this, [this] { library_.openCapture(capture_); });
    auto *titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(3);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    title_->setFont(kitFont(titleSize, QFont::DemiBold));
    title_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Measured from the font set just above; setting the font later would leave the cap at the
    // height of two lines of the old one.
    title_->setMaximumHeight(titleLines * QFontMetrics(title_->font()).lineSpacing());
    titleRow->addWidget(title_, 1, Qt::AlignTop);
    titleRow->addWidget(star_, 0, Qt::AlignTop);
    // The click does not touch the star itself. showRecord redraws it once the record in the store
    // says otherwise.
    connect(star_, &QAbstractButton::clicked, this, [this] { library_.toggleFavourite(capture_); });
    titleBlock->addLayout(titleRow);
    titleBlock->addWidget(summary_);
    titleBlock->addWidget(captured_);
    top->addLayout(titleBlock);
    column_->addLayout(top);
    column_->addWidget(new BrowserDivider);

    // Details and Source are built from the capture here.
    buildSections();
    column_->addWidget(tags_);
    collections_ = makeInspectorCollectionsSection(library_, { capture_.id }, { capture_ }, content);
    if (collections_)
        column_->addWidget(collections_);

    auto *notesSection = new QVBoxLayout;
    notesSection->setSpacing(10);
    auto *notesHeader = new InspectorSectionHeader(localize(QStringLiteral("Notes")), QStringLiteral("note.text"));
    notesHeader_ = notesHeader->titleLabel();
    notesSection->addWidget(notesHeader);
    notesSection->addWidget(notes_);
    column_->addLayout(notesSection);
    notes_->showText(record_.notes);
    connect(notes_, &InspectorNotesEditor::textEdited, this, [this](const QString &text) {
        // The id to write under is asked for at each edit instead of being taken from capture_.
        // When there is none, the text is not stored.
        if (const std::optional<QString> id = library_.captureIDToEdit(capture_))
            library_.metadata().setText(MetadataStore::TextField::notes, text, *id);
    });
    // Leaving the editor records what changed so far but keeps the period open, so later edits
    // still count.
    connect(notes_, &InspectorNotesEditor::editingEnded, this, &CaptureInspector::recordEdits);
    column_->addWidget(new BrowserDivider);

    // Actions.
    auto *actions = new QVBoxLayout;
    actions->setSpacing(8);
    // The action buttons are made without text; retranslate() labels them at the end of the
    // constructor and again at each language change.
    auto *open = new InspectorActionButton(QString(), QStringLiteral("arrow.up.forward.app"),
                                           { GlimoraButtonStyle::Kind::primary, buttonHeight });
    connect(open, &QAbstractButton::clicked, this, [this] { library_.openCapture(capture_); });
    auto *reveal = new InspectorActionButton(QString(), QStringLiteral("folder"),
                                             { GlimoraButtonStyle::Kind::secondary, buttonHeight });
    connect(reveal, &QAbstractButton::clicked, this, [this] { library_.revealCapture(capture_); });
    auto *rename = new InspectorActionButton(QString(), QStringLiteral("pencil"),
                                             { GlimoraButtonStyle::Kind::secondary, buttonHeight });
    connect(rename, &QAbstractButton::clicked, this, [this] {
        // The text first: assigning the capture opens the prompt.
        library_.setRenameText(withoutExtension(capture_.filename));
        library_.setCaptureToRename(capture_);
    });
    auto *move = new InspectorActionButton(QString(), QStringLiteral("folder.badge.plus"),
                                           { GlimoraButtonStyle::Kind::secondary, buttonHeight });
    // Filled anew at each opening, since the pane may show another capture by then; clear() drops
    // the items of the last one.
    connect(moveMenu_, &QMenu::aboutToShow, this, [this] {
        moveMenu_->clear();
        addMoveToProjectItems(*moveMenu_, library_, capture_);
    });
    connect(move, &QAbstractButton::clicked, this, [this, move] {
        moveMenu_->popup(move->mapToGlobal(QPoint(0, move->height())));
    });
    auto *trash = new InspectorActionButton(QString(), QStringLiteral("trash"),
                                            { GlimoraButtonStyle::Kind::destructive, buttonHeight });
    // Only asks: the confirmation moves the file.
    connect(trash, &QAbstractButton::clicked, this, [this] { library_.setTrashTargets({ capture_ }); });
    // retranslate() pairs these with its labels by index, so a button added or moved here needs
    // the same change there.
    buttons_ = { open, reveal, rename, move, trash };
    actions->addWidget(open);
    actions->addWidget(reveal);
    // Takes the column's own spacing, so the two buttons keep the same gaps as the others when
    // they are stacked.
    actions->addWidget(new InspectorActionPair(rename, move, actions->spacing()));
    actions->addWidget(trash);
    column_->addLayout(actions);
    column_->addStretch(1);

    setWidget(content);
    // The column's own background shows through (setWidget turns filling on).
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);

    // The slot takes no arguments: showRecord reads this capture's record again and returns early
    // when it has not changed.
    connect(&library_.metadata(), &MetadataStore::entriesChanged, this, &CaptureInspector::showRecord);
    minuteTimer_ = new MinuteTimer(library_.clock(), this);
    connect(minuteTimer_, &MinuteTimer::minutePassed, this, &CaptureInspector::showCaptureTexts);
    // Has to follow the filling of buttons_, or the buttons would stay without labels.
    retranslate();
    applyColours();
    showFavourite(record_.isFavorite);
    notes_->setPlaceholderShown(record_.notes.isEmpty());
}

// Covers a pane destroyed without a hide event. The store and the analytics are reached through
// library_, so the library must outlive the pane.
CaptureInspector::~CaptureInspector()
{
    finishTracking();
}

// The same id with new file facts refreshes the preview, sections and texts, and leaves the notes,
// the scroll position and the editing period alone. A different id replaces the record and starts
// over.
void CaptureInspector::setCapture(const Capture &capture)
{
    if (capture == capture_)
        return;
    const bool another = capture.id != capture_.id;
    // Must run while capture_ is still the old one: recordEdits looks the record up by
    // capture_.id, and would otherwise compare the old start values with the new capture's record.
    if (another)
        finishTracking();
    capture_ = capture;
    preview_->setCapture(capture_);
    buildSections();
    if (another) {
        // Loaded before any further store change, so showRecord compares with this capture's
        // record and not with the last one's.
        record_ = library_.metadata().metadataFor(capture_.id);
        tags_->setCapture(capture_);
        if (collections_)
            setInspectorCollectionsSectionCaptures(collections_, { capture_.id }, { capture_ });
        notes_->showText(record_.notes);
        notes_->setPlaceholderShown(record_.notes.isEmpty());
        showFavourite(record_.isFavorite);
        verticalScrollBar()->setValue(0);
        // A hidden pane waits: finishTracking has cleared isTracking_, so the next showEvent takes
        // the start values.
        if (isVisible())
            rememberStartValues();
    }
    showCaptureTexts();
}

void CaptureInspector::rememberStartValues()
{
    // Read from the store at this moment, so edits made before the period began are not counted in
    // it.
    tracking_.rememberStartValues(library_.metadata().metadataFor(capture_.id));
    isTracking_ = true;
}

void CaptureInspector::recordEdits()
{
    // Outside a period there are no start values to compare with. This also makes a second
    // finishTracking harmless, for example a hide followed by the destructor.
    if (!isTracking_)
        return;
    const CaptureMetadata record = library_.metadata().metadataFor(capture_.id);
    // A capture that left the library took its record along (to its new
    // id, or nowhere): what is left reads as every field removed.
    if (!tracking_.hasEdits(record) || !isCapturePresent())
        return;
    for (const AnalyticsEvent &event : tracking_.takeEdits(record))
        library_.analytics().track(event);
}

void CaptureInspector::finishTracking()
{
    // The flag is cleared second, because recordEdits does nothing once it is false.
    recordEdits();
    isTracking_ = false;
}

QString CaptureInspector::titleText() const
{
    return title_->text();
}

QString CaptureInspector::summaryText() const
{
    return summary_->text();
}

QString CaptureInspector::capturedText() const
{
    return captured_->text();
}

void CaptureInspector::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    // A spontaneous event comes from the window system, such as a window restored after being
    // minimised. hideEvent left the period and the timer running in that case, so there is nothing
    // to start again.
    if (event->spontaneous())
        return;
    // A period that is already open keeps its first start values; taking them again would lose the
    // edits made since.
    if (!isTracking_)
        rememberStartValues();
    // Time passed while hidden shows at once, then at each minute.
    showCaptureTexts();
    minuteTimer_->start();
}

void CaptureInspector::hideEvent(QHideEvent *event)
{
    QScrollArea::hideEvent(event);
    // A minimised window keeps the pane; the column hidden or the pane
    // replaced ends the period.
    if (!event->spontaneous()) {
        finishTracking();
        minuteTimer_->stop();
    }
}

void CaptureInspector::changeEvent(QEvent *event)
{
    // Both handlers work on child widgets. applyColours sets the palettes of two labels, not the
    // pane's own, so it does not lead back here.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        applyColours();
    QScrollArea::changeEvent(event);
}

void CaptureInspector::buildSections()
{
    // Once, after the divider that follows the title block; later captures
    // and late facts (a PDF's pages, metadata written into the file) are
    // shown in place, so a control with the keyboard focus keeps it.
    if (details_) {
        details_->setCapture(capture_);
        source_->setCapture(capture_);
        return;
    }
    details_ = new InspectorDetailsSection(library_, capture_);
    // The column holds the title block at 0 and the divider at 1 when this runs, so Details goes
    // to 2 and Source to 3. Items added above them would shift these indexes.
    column_->insertWidget(2, details_);
    source_ = new InspectorSourceSection(library_, capture_);
    column_->insertWidget(3, source_);
}

void CaptureInspector::showRecord()
{
    const CaptureMetadata record = library_.metadata().metadataFor(capture_.id);
    // The store holds the records of other captures too, and a change to one of those ends here.
    if (record == record_)
        return;
    const CaptureMetadata previous = record_;
    // Replaced before the widgets are updated, so if the signal comes again meanwhile with the
    // same record, the check above stops it.
    record_ = record;
    if (record.isFavorite != previous.isFavorite)
        showFavourite(record.isFavorite);
    // Compared field by field so that a new tag, say, does not reset the text in the notes editor
    // while someone is typing there.
    if (record.notes != previous.notes) {
        notes_->showText(record.notes);
        notes_->setPlaceholderShown(record.notes.isEmpty());
    }
    if (record.kind != previous.kind)
        details_->showRecord(record);
    // The source section shows both fields, so a change to either refreshes it.
    if (record.sourceURL != previous.sourceURL || record.viewport != previous.viewport)
        source_->showRecord(record);
    if (record.tags != previous.tags)
        tags_->showTags(record.tags);
}

void CaptureInspector::showFavourite(bool favourite)
{
    if (favourite) {
        // The colour is passed as a function of the appearance, not as a fixed value, so it can be
        // worked out again for light or dark.
        star_->setSymbol(QStringLiteral("star.fill"),
                         [](EffectiveAppearance appearance) { return Palette::accent().resolved(appearance); });
    } else {
        star_->setSymbol(QStringLiteral("star"), InspectorSymbolButton::secondary());
    }
    // Names what a click will do, not the present state: a favourite offers its removal. The
    // button has no text, so the same words serve as its accessible name.
    const QString help = favourite ? localize(QStringLiteral("Remove from Favorites"))
                                   : localize(QStringLiteral("Add to Favorites"));
    star_->setToolTip(plainToolTip(help));
    star_->setAccessibleName(help);
}

void CaptureInspector::showCaptureTexts()
{
    title_->setPlainText(withoutExtension(capture_.filename));
    showFormattedText(*summary_, localize(QStringLiteral("%@ · %@"), { formatLabel(capture_.format), formatByteCount(capture_.fileSize) }));
    // The age is worked out against the clock at the time of the call and goes stale by itself,
    // which is why the minute timer and showEvent call this again.
    captured_->setText(localize(QStringLiteral("Captured %@"), { relativeTimeText(captureDate(capture_), library_.clock().now()) }));
}

void CaptureInspector::retranslate()
{
    showCaptureTexts();
    // Null until the constructor has built the notes section.
    if (notesHeader_)
        notesHeader_->setText(localize(QStringLiteral("Notes")));
    showFavourite(record_.isFavorite);
    // In the order of buttons_: open, reveal, rename, move, trash. The loop below runs over the
    // buttons, so this list must never be the shorter one.
    const QStringList labels{ localize(QStringLiteral("Open")), localize(QStringLiteral("Reveal in Finder")),
                              localize(QStringLiteral("Rename…")), localize(QStringLiteral("Move to…")),
                              localize(QStringLiteral("Move to Trash…")) };
    for (int index = 0; index < buttons_.size(); ++index)
        buttons_[index]->setText(labels[index]);
}

void CaptureInspector::applyColours()
{
    // Resolved to a fixed colour for the pane's present appearance, so it has to be set again
    // whenever the palette changes.
    const QColor secondary = SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette()));
    for (QLabel *label : { summary_, captured_ }) {
        // Changes one role in a copy of the label's palette, leaving its other colours as they
        // are.
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, secondary);
        label->setPalette(colours);
    }
}

bool CaptureInspector::isCapturePresent() const
{
    // Asked by id, so a capture that now has a new id counts as gone under the old one.
    return library_.containsCaptureID(capture_.id);
}

} // namespace glimora
