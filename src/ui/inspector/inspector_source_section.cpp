/*
 * Shows where a capture came from and lets the user edit its source URL and viewport. Edits go
 * straight to the metadata store under the id the library gives; the local copy in record_ changes
 * only through setCapture or showRecord, which then refresh the controls that depend on it. The
 * address that can be opened is worked out afresh from the stored and recorded ones, both for
 * showing the button and for a click on it. The viewport picker keeps its entries between captures
 * and is refilled only when they would differ.
 */
#include "ui/inspector/inspector_source_section.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "model/capture_viewport.h"
#include "services/metadata_store.h"
#include "statistics/analytics.h"
#include "ui/inspector/inspector_section_header.h"
#include "ui/inspector/inspector_symbol_button.h"
#include "ui/kit/combo_box_fit.h"
#include "ui/kit/elided_label.h"
#include "ui/kit/glimora_text_field.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/wheel_guard.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace glimora {

namespace {

const QString viewportSentence =
    QStringLiteral("The browser viewport this was taken at, which is not the size of the file.");

// Makes a tight column for a caption and its control and adds it to `parent`, which then owns it.
QVBoxLayout *block(QVBoxLayout *parent)
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    parent->addLayout(layout);
    return layout;
}

} // namespace

InspectorSourceSection::InspectorSourceSection(LibraryViewModel &library, const Capture &capture, QWidget *parent)
    : QWidget(parent), library_(library), capture_(capture), record_(library.metadata().metadataFor(capture.id))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    header_ = new InspectorSectionHeader(localize(QStringLiteral("Source")), QStringLiteral("globe"));
    column->addWidget(header_);
    auto *blocks = new QVBoxLayout;
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(12);
    column->addLayout(blocks);

    QVBoxLayout *sourceBlock = block(blocks);
    sourceCaption_ = captionLabel(QString());
    sourceBlock->addWidget(sourceCaption_);
    source_ = new ElidedLabel;
    source_->setFont(kitFont(fontSize));
    sourceBlock->addWidget(source_);

    QVBoxLayout *urlBlock = block(blocks);
    urlCaption_ = captionLabel(QString());
    urlBlock->addWidget(urlCaption_);
    auto *urlRow = new QHBoxLayout;
    urlRow->setContentsMargins(0, 0, 0, 0);
    urlRow->setSpacing(6);
    urlField_ = new GlimoraTextField;
    // Every change is stored as typed; nothing is trimmed or checked.
    connect(urlField_, &QLineEdit::textEdited, this, [this](const QString &text) {
        // textEdited comes only from the user's typing, so the setText calls in setCapture and
        // showRecord are not written back to the store. Without an id to edit, the change is not
        // stored.
        if (const std::optional<QString> id = library_.captureIDToEdit(capture_))
            library_.metadata().setText(MetadataStore::TextField::sourceURL, text, *id);
    });
    urlRow->addWidget(urlField_, 1);
    openButton_ = new InspectorSymbolButton(QStringLiteral("arrow.up.forward.square"), 14,
                                            InspectorSymbolButton::secondary());
    connect(openButton_, &QAbstractButton::clicked, this, &InspectorSourceSection::openSourceURL);
    urlRow->addWidget(openButton_);
    urlBlock->addLayout(urlRow);

    QVBoxLayout *viewportBlock = block(blocks);
    viewportCaption_ = captionLabel(QString());
    viewportBlock->addWidget(viewportCaption_);
    viewportPicker_ = new QComboBox;
    viewportPicker_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    viewportPicker_->setFont(kitFont(fontSize));
    WheelGuard::install(*viewportPicker_);
    // activated is emitted only for a user's choice. The clear and setCurrentIndex calls made
    // while refilling the picker therefore store nothing, which currentIndexChanged would not
    // ensure.
    connect(viewportPicker_, &QComboBox::activated, this, &InspectorSourceSection::chooseViewport);
    viewportBlock->addWidget(viewportPicker_, 0, Qt::AlignLeft);
    viewportNote_ = new QLabel;
    viewportNote_->setTextFormat(Qt::PlainText);
    viewportNote_->setWordWrap(true);
    viewportNote_->setFont(kitFont(captionFontSize));
    viewportBlock->addWidget(viewportNote_);

    // These need every label and control to exist. setCapture comes last and sets what retranslate
    // leaves alone: the URL field, its placeholder and the open button's visibility.
    applyColours();
    retranslate();
    setCapture(capture);
}

void InspectorSourceSection::setCapture(const Capture &capture)
{
    // Both members are replaced before anything is shown, as the helpers below read capture_ and
    // record_ instead of taking arguments.
    capture_ = capture;
    record_ = library_.metadata().metadataFor(capture_.id);
    // Setting the same text would move the cursor of a user typing there.
    if (urlField_->text() != record_.sourceURL)
        urlField_->setText(record_.sourceURL);
    // The placeholder is visible only while the field is empty, which is also when sourceURLToOpen
    // falls back to the recorded address. What the field shows is thus what the button opens.
    urlField_->setPlaceholderText(recordedSourceURL(capture_).value_or(QStringLiteral("Not recorded")));
    showCaptureTexts();
    updateOpenButton();
}

std::optional<QString> InspectorSourceSection::recordedSourceURL(const Capture &capture)
{
    // The choice depends on whether a page URL is present, not on its text: one that turns out
    // empty gives none, without trying downloadedFrom.
    const std::optional<WebAddress> &address =
        capture.embedded && capture.embedded->pageURL ? capture.embedded->pageURL : capture.downloadedFrom;
    if (!address)
        return std::nullopt;
    const QString text = address->toUrl().toString();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Any stored text hides the recorded address, even text that cannot be opened: a stored "see
// notes" gives no URL although the recorded one would open. With neither present, the empty text
// is what gets judged.
std::optional<QUrl> InspectorSourceSection::sourceURLToOpen(const QString &storedURL,
                                                            const std::optional<QString> &recordedURL)
{
    // The scheme is judged on the text as written: a URL parser would
    // lower-case "HTTPS:" first.
    return EmbeddedCaptureMetadata::webURL(!storedURL.isEmpty() ? storedURL : recordedURL.value_or(QString()));
}

QString InspectorSourceSection::viewportCaption(const Capture &capture, const CaptureMetadata &record)
{
    // The recording is credited only while it is the viewport in effect. A stored viewport
    // overrides it, so the plain sentence is left. Otherwise a recorded version "1.4" ends the
    // caption with "1.4.", and a missing or empty version gives the general wording.
    if (!record.viewport.isEmpty() || !capture.embedded || !capture.embedded->viewport)
        return viewportSentence;
    const std::optional<QString> &version = capture.embedded->extensionVersion;
    if (version && !version->isEmpty())
        return viewportSentence + QStringLiteral(" Recorded by Glimora ") + *version + QLatin1Char('.');
    return viewportSentence + QStringLiteral(" Recorded by the Glimora extension.");
}

QString InspectorSourceSection::recordedViewportLabel(const Capture &capture)
{
    if (capture.embedded && capture.embedded->viewport)
        return capture.embedded->viewport->displayLabel();
    return QStringLiteral("Not recorded");
}

QString InspectorSourceSection::sourceText() const
{
    return source_->text();
}

QString InspectorSourceSection::caption() const
{
    return viewportNote_->text();
}

void InspectorSourceSection::showRecord(const CaptureMetadata &record)
{
    // Both comparisons must come before record_ is overwritten, or no change would ever be seen.
    // The refreshes must come after it, since they read record_.
    const bool urlChanged = record.sourceURL != record_.sourceURL;
    const bool viewportChanged = record.viewport != record_.viewport;
    record_ = record;
    // The field shows the stored text; it already does while typing.
    if (urlChanged && urlField_->text() != record.sourceURL)
        urlField_->setText(record.sourceURL);
    if (urlChanged) {
        // The source line names the host of the stored address.
        showSource();
        updateOpenButton();
    }
    if (viewportChanged) {
        fillViewportPicker();
        viewportNote_->setText(viewportCaption(capture_, record_));
    }
}

void InspectorSourceSection::openSourceURL()
{
    const std::optional<QUrl> url = sourceURLToOpen(record_.sourceURL, recordedSourceURL(capture_));
    if (!url)
        return;
    // Tracked before the hand-over and whatever its outcome; a click without an address to open
    // returns above and is not counted.
    library_.analytics().track(AnalyticsEvent::captureOpened(CaptureOpenAction::sourceOpened));
    // Handed to the desktop's handler for web addresses; never a shell.
    QDesktopServices::openUrl(*url);
}

void InspectorSourceSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        applyColours();
    QWidget::changeEvent(event);
}

// Labels made here are remembered in captions_, so that applyColours can recolour them together.
// The viewport note is kept out of that list because it takes the tertiary colour.
QLabel *InspectorSourceSection::captionLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(kitFont(fontSize));
    captions_.append(label);
    return label;
}

void InspectorSourceSection::fillViewportPicker()
{
    const std::optional<CaptureViewport> stored = CaptureViewport::parse(record_.viewport);
    // Empty for a preset as well as for no viewport. Going from one preset to another thus only
    // moves the selection, while gaining, losing or changing a custom size rebuilds the list.
    const QString custom = stored && stored->isCustom() ? stored->label() : QString();
    // Rebuilt only when the entries change (language, custom entry), so a
    // choice never clears the list it came from.
    const QString recorded = recordedViewportLabel(capture_);
    if (viewportPicker_->count() == 0 || custom != shownCustomViewport_ || recorded != shownRecordedViewport_) {
        shownCustomViewport_ = custom;
        shownRecordedViewport_ = recorded;
        rebuildViewportEntries(stored);
    }
    // Text the parser does not understand selects the recorded entry and
    // stays stored until an entry is chosen.
    const int index = stored ? viewportPicker_->findData(stored->label()) : 0;
    // findData gives -1 when no entry carries the label; that becomes 0, the recorded entry.
    viewportPicker_->setCurrentIndex(std::max(index, 0));
}

// Row 0 is the recorded entry, row 1 a separator, and the presets start at row 2. With five
// presets they fill rows 2 to 6, and a custom size would follow a second separator at row 8. Each
// entry shows a label for the reader and carries the text to store as its data, so lookups do not
// depend on the language. shownRecordedViewport_ must be up to date before the call.
void InspectorSourceSection::rebuildViewportEntries(const std::optional<CaptureViewport> &stored)
{
    viewportPicker_->clear();
    viewportPicker_->addItem(shownRecordedViewport_, QString());
    viewportPicker_->insertSeparator(1);
    for (CaptureViewport::Preset preset : TextEnum<CaptureViewport::Preset>::allCases) {
        const CaptureViewport viewport = CaptureViewport::preset(preset);
        viewportPicker_->addItem(viewport.localizedLabel(), viewport.label());
    }
    if (stored && stored->isCustom()) {
        viewportPicker_->insertSeparator(viewportPicker_->count());
        viewportPicker_->addItem(stored->localizedLabel(), stored->label());
    }
}

void InspectorSourceSection::chooseViewport(int index)
{
    // The entry's data is stored, not its visible label. The recorded entry carries an empty
    // string, so choosing it clears the stored viewport and the recorded one counts again.
    if (const std::optional<QString> id = library_.captureIDToEdit(capture_))
        library_.metadata().setViewport(viewportPicker_->itemData(index).toString(), *id);
}

void InspectorSourceSection::updateOpenButton()
{
    openButton_->setVisible(sourceURLToOpen(record_.sourceURL, recordedSourceURL(capture_)).has_value());
}

void InspectorSourceSection::retranslate()
{
    header_->setTitle(localize(QStringLiteral("Source")));
    sourceCaption_->setText(localize(QStringLiteral("Source")));
    urlCaption_->setText(localize(QStringLiteral("Source URL")));
    viewportCaption_->setText(localize(QStringLiteral("Viewport")));
    openButton_->setToolTip(plainToolTip(localize(QStringLiteral("Open in browser"))));
    openButton_->setAccessibleName(localize(QStringLiteral("Open source URL in browser")));
    viewportPicker_->setAccessibleName(localize(QStringLiteral("Viewport")));
    // Entries in the new language.
    viewportPicker_->clear();
    showCaptureTexts();
    fitToContents(*viewportPicker_);
}

void InspectorSourceSection::showSource()
{
    // Desktop captures get a fixed name without asking the library for a host.
    source_->setText(capture_.source == CaptureSource::desktop
                         ? localize(QStringLiteral("Desktop Screenshots"))
                         : library_.sourceHost(capture_).value_or(localize(QStringLiteral("Unknown source"))));
}

void InspectorSourceSection::showCaptureTexts()
{
    // A label given its own text again keeps its layout, and the picker
    // keeps its entries unless they change: another capture from the same
    // source lays out nothing here.
    showSource();
    fillViewportPicker();
    viewportNote_->setText(viewportCaption(capture_, record_));
}

// Copies each label's palette and replaces only the text colour. It runs again on a palette
// change, as the colours are resolved for one appearance and do not follow a switch by themselves.
void InspectorSourceSection::applyColours()
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    for (QLabel *label : std::as_const(captions_)) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, SystemColors::secondaryLabel().resolved(appearance));
        label->setPalette(colours);
    }
    QPalette note = viewportNote_->palette();
    note.setColor(QPalette::WindowText, SystemColors::tertiaryLabel().resolved(appearance));
    viewportNote_->setPalette(note);
}

} // namespace glimora
