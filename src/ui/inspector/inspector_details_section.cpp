/*
 * Shows a capture's facts as title and value rows in a grid, with a picker that changes the
 * capture's kind. Three parallel lists, labels_, values_ and rowTitles_, describe the rows: one
 * index means the same row in each, and a row is found by its English label. Both the constructor
 * and setCapture first build the text facts, then lay out the rows, then fill in the values by
 * label. The filename, location, project and type widgets are made once and reused, while text
 * rows come and go with the facts. A kind picked by the user goes to the metadata store, and
 * showRecord brings a record's kind back into the picker.
 */
#include "ui/inspector/inspector_details_section.h"

#include "foundation/formatters.h"
#include "ui/kit/combo_box_fit.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "model/capture_format.h"
#include "services/metadata_store.h"
#include "ui/inspector/inspector_copyable_value.h"
#include "ui/inspector/inspector_section_header.h"
#include "ui/browser/move_to_project_menu.h"
#include "ui/kit/elided_tool_button.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/plain_selection.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/wheel_guard.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace glimora {

namespace {

// The label has no parent yet; it gets one when layRows adds it to the grid. Plain text format
// keeps a text that contains tags from being read as rich text.
QLabel *plainLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(kitFont(InspectorDetailsSection::fontSize));
    return label;
}

} // namespace

InspectorDetailsSection::InspectorDetailsSection(LibraryViewModel &library, const Capture &capture, QWidget *parent)
    : QWidget(parent), library_(library), capture_(capture),
      header_(new InspectorSectionHeader(localize(QStringLiteral("Details")), QStringLiteral("info.circle"))),
      grid_(new QGridLayout)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(header_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(columnSpacing);
    grid_->setVerticalSpacing(rowSpacing);
    grid_->setColumnStretch(1, 1);
    column->addLayout(grid_);

    const QString path = capture.id;
    auto *location = new CopyableValue(displayPath(QFileInfo(path).absolutePath()), path);
    location->setToolTip(plainToolTip(path));

    projectButton_ = new ElidedToolButton;
    projectButton_->setAutoRaise(true);
    projectButton_->setPopupMode(QToolButton::InstantPopup);
    projectButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    projectButton_->setFont(kitFont(fontSize));
    projectButton_->setText(projectTitle(capture));
    // The style marks a flat tool button's focus too faintly to find.
    FocusRing::attach(projectButton_, 4);
    auto *projectMenu = new QMenu(projectButton_);
    // Filled at each opening, so the items are built from the capture_ of that moment, which
    // setCapture may have replaced since the menu was made.
    connect(projectMenu, &QMenu::aboutToShow, this, [this, projectMenu] {
        projectMenu->clear();
        addMoveToProjectItems(*projectMenu, library_, capture_);
    });
    projectButton_->setMenu(projectMenu);

    kindPicker_ = new QComboBox;
    kindPicker_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    kindPicker_->setFont(kitFont(fontSize));
    WheelGuard::install(*kindPicker_);
    // QComboBox emits activated only for a choice by the user. The setCurrentIndex calls in this
    // class therefore never write a kind back to the store.
    connect(kindPicker_, &QComboBox::activated, this, &InspectorDetailsSection::chooseKind);

    // The controls' rows; the text rows are made by layRows.
    labels_ = { QStringLiteral("Filename"), QStringLiteral("Location"), QStringLiteral("Project"), QStringLiteral("Type") };
    // Same order as labels_, since both lists are read by one index. All three lists must hold
    // these four rows before layRows runs: it would otherwise make plain text rows for their
    // labels.
    values_ = { new CopyableValue(capture.filename), location, projectButton_, kindPicker_ };
    for (const QString &label : std::as_const(labels_))
        rowTitles_.append(plainLabel(label));
    const TextRows aboveType = textRowsAboveType(capture);
    const TextRows belowType = textRowsBelowType(capture);
    layRows(rowLabelsFor(aboveType, belowType));
    for (const TextRows *rows : { &aboveType, &belowType }) {
        // The cast relies on these lists naming only rows made by textValue; the labels of the
        // four fixed rows must never appear in them.
        for (const auto &[label, value] : *rows)
            showFormattedText(*static_cast<QLabel *>(rowValueWidget(label)), value);
    }

    // Must be set before fillKindPicker, which selects the item that matches it.
    shownKind_ = library_.metadata().metadataFor(capture.id).kind;
    fillKindPicker();
    applyColours();
}

InspectorDetailsSection::TextRows InspectorDetailsSection::textRowsAboveType(const Capture &capture)
{
    TextRows rows;
    if (const std::optional<QString> dimensions = capture.dimensionsText())
        rows.append({ QStringLiteral("Dimensions"), *dimensions });
    if (capture.pageCount)
        rows.append({ QStringLiteral("Pages"), Localization::shared().locale().toString(*capture.pageCount) });
    if (capture.embedded) {
        if (const std::optional<QString> part = capture.embedded->partLabel())
            rows.append({ QStringLiteral("Part"), *part });
        if (capture.embedded->capture && capture.embedded->capture->selection)
            rows.append({ QStringLiteral("Selection"), capture.embedded->capture->selection->label() });
    }
    return rows;
}

// Four of these rows are there for every capture; "Captured" comes between "Size" and "Created"
// only when the embedded data holds a capture time.
InspectorDetailsSection::TextRows InspectorDetailsSection::textRowsBelowType(const Capture &capture)
{
    TextRows rows;
    rows.append({ QStringLiteral("Format"), formatLabel(capture.format) });
    rows.append({ QStringLiteral("Size"), formatByteCount(capture.fileSize) });
    if (capture.embedded && capture.embedded->capturedAt)
        rows.append({ QStringLiteral("Captured"), formatMediumDateTime(*capture.embedded->capturedAt) });
    rows.append({ QStringLiteral("Created"), formatMediumDateTime(capture.createdAt) });
    rows.append({ QStringLiteral("Modified"), formatMediumDateTime(capture.modifiedAt) });
    return rows;
}

// Labels must be unique, as rows are looked up by them. With dimensions as the only optional fact,
// the result is Filename, Location, Project, Dimensions, Type, Format, Size, Created, Modified:
// "Type" moves from index 3 to 4.
QStringList InspectorDetailsSection::rowLabelsFor(const TextRows &aboveType, const TextRows &belowType)
{
    QStringList labels = { QStringLiteral("Filename"), QStringLiteral("Location"), QStringLiteral("Project") };
    for (const auto &row : aboveType)
        labels.append(row.first);
    labels.append(QStringLiteral("Type"));
    for (const auto &row : belowType)
        labels.append(row.first);
    return labels;
}

QString InspectorDetailsSection::projectTitle(const Capture &capture)
{
    // A project name is outside text: "&" would become a mnemonic.
    QString title = capture.projectName.value_or(QStringLiteral("None"));
    // A project called "R&D" becomes "R&&D" here, which the button draws as "R&D".
    return title.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void InspectorDetailsSection::setCapture(const Capture &capture)
{
    // Formatted once: the dates take the locale's formatter.
    const TextRows aboveType = textRowsAboveType(capture);
    const TextRows belowType = textRowsBelowType(capture);
    const QStringList labels = rowLabelsFor(aboveType, belowType);
    // The rows must match the new facts before any value is set below, because rowValueWidget
    // returns null for a label that has no row. With unchanged labels the grid is left alone and
    // only texts change.
    if (labels != labels_)
        layRows(labels);
    // Compared before capture_ is overwritten. The inferred kind is part of the "Auto" item's
    // text, so the picker needs refilling only when it differs.
    const bool kindsDiffer = capture.inferredKind != capture_.inferredKind;
    capture_ = capture;
    const QString path = capture.id;
    static_cast<CopyableValue *>(rowValueWidget(QStringLiteral("Filename")))->setValue(capture.filename);
    auto *location = static_cast<CopyableValue *>(rowValueWidget(QStringLiteral("Location")));
    location->setValue(displayPath(QFileInfo(path).absolutePath()), path);
    location->setToolTip(plainToolTip(path));
    projectButton_->setText(projectTitle(capture));
    for (const TextRows *rows : { &aboveType, &belowType }) {
        for (const auto &[label, value] : *rows)
            showFormattedText(*static_cast<QLabel *>(rowValueWidget(label)), value);
    }
    shownKind_ = library_.metadata().metadataFor(capture.id).kind;
    if (kindsDiffer)
        fillKindPicker();
    else
        kindPicker_->setCurrentIndex(shownKind_ ? kindPicker_->findData(rawValue(*shownKind_)) : 0);
}

QStringList InspectorDetailsSection::rowLabels() const
{
    return labels_;
}

QString InspectorDetailsSection::rowValue(const QString &label) const
{
    // The cast gives null for a missing row and for any widget that is not a QLabel, so "Filename"
    // and "Location" also yield an empty string although they show text.
    const auto *value = qobject_cast<const QLabel *>(rowValueWidget(label));
    return value ? value->text() : QString();
}

QWidget *InspectorDetailsSection::rowValueWidget(const QString &label) const
{
    const qsizetype row = labels_.indexOf(label);
    return row < 0 ? nullptr : values_.at(row);
}

void InspectorDetailsSection::showRecord(const CaptureMetadata &record)
{
    // A record that changed in another field leaves the picker untouched.
    if (record.kind == shownKind_)
        return;
    shownKind_ = record.kind;
    kindPicker_->setCurrentIndex(shownKind_ ? kindPicker_->findData(rawValue(*shownKind_)) : 0);
}

void InspectorDetailsSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    if (event->type() == QEvent::LanguageChange) {
        header_->setTitle(localize(QStringLiteral("Details")));
        fillKindPicker();
        fitToContents(*kindPicker_);
        // Sizes and dates in the new language's formats.
        setCapture(Capture(capture_));
    }
    QWidget::changeEvent(event);
}

void InspectorDetailsSection::applyColours()
{
    // The colour is resolved for the current appearance, so it has to be set again on every
    // palette change and for titles made later.
    const QColor secondary = SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette()));
    for (QLabel *title : std::as_const(rowTitles_)) {
        QPalette colours = title->palette();
        colours.setColor(QPalette::WindowText, secondary);
        title->setPalette(colours);
    }
}

void InspectorDetailsSection::layRows(const QStringList &labels)
{
    // The new lists are collected while labels_ still describes the old rows; replacing it earlier
    // would break the lookup of what can be reused.
    QList<QWidget *> values;
    QList<QLabel *> titles;
    bool madeTitles = false;
    for (const QString &label : labels) {
        const qsizetype row = labels_.indexOf(label);
        if (row >= 0) {
            values.append(values_[row]);
            titles.append(rowTitles_[row]);
        } else {
            // Left empty here: both callers fill in the text rows once the layout is done.
            values.append(textValue(QString()));
            titles.append(plainLabel(label));
            madeTitles = true;
        }
    }
    // Kept rows leave the grid too, as their row number may change. removeWidget does not destroy
    // a widget, hence the delete for rows no longer listed. rowLabelsFor lists the four fixed rows
    // every time; dropping one would leave projectButton_ or kindPicker_ dangling.
    for (qsizetype row = 0; row < labels_.size(); ++row) {
        grid_->removeWidget(rowTitles_[row]);
        grid_->removeWidget(values_[row]);
        if (!labels.contains(labels_[row])) {
            delete rowTitles_[row];
            delete values_[row];
        }
    }
    labels_ = labels;
    values_ = values;
    rowTitles_ = titles;
    for (int row = 0; row < labels_.size(); ++row) {
        QWidget *value = values_[row];
        // True for the project button and the kind picker. Their titles are centred beside them,
        // while a title next to text stays at the top, level with the first line of a value that
        // wraps.
        const bool isControl = !qobject_cast<QLabel *>(value) && !qobject_cast<CopyableValue *>(value);
        grid_->addWidget(rowTitles_[row], row, 0, Qt::AlignRight | (isControl ? Qt::AlignVCenter : Qt::AlignTop));
        // An empty alignment lets a text value fill the stretching column; a control keeps its own
        // width at the left.
        grid_->addWidget(value, row, 1, isControl ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment());
        // At once: the layout would show a new row only on the next turn.
        rowTitles_[row]->show();
        value->show();
    }
    if (madeTitles)
        applyColours();
}

QLabel *InspectorDetailsSection::textValue(const QString &value)
{
    // Short facts (sizes, dates, counts): one line, which also spares the
    // grid a height-for-width pass per row.
    QLabel *text = plainLabel(value);
    // Ignoring the width hint keeps a long text from widening the column.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    PlainSelection::install(text);
    showFormattedText(*text, value);
    return text;
}

void InspectorDetailsSection::fillKindPicker()
{
    // Index 0 is "Auto" with an empty string as data, index 1 the separator, and the kinds start
    // at index 2 with their raw value as data. Code that shows "Auto" relies on index 0, and
    // clearing loses the selection, so it is restored last.
    kindPicker_->clear();
    kindPicker_->setAccessibleName(localize(QStringLiteral("Type")));
    kindPicker_->addItem(capture_.inferredKind ? localize(QStringLiteral("Auto (%@)"), { title(*capture_.inferredKind) })
                                               : localize(QStringLiteral("Auto")),
                         QString());
    kindPicker_->insertSeparator(1);
    for (CaptureKind kind : TextEnum<CaptureKind>::allCases)
        kindPicker_->addItem(title(kind), rawValue(kind));
    kindPicker_->setCurrentIndex(shownKind_ ? kindPicker_->findData(rawValue(*shownKind_)) : 0);
}

void InspectorDetailsSection::chooseKind(int index)
{
    const QString raw = kindPicker_->itemData(index).toString();
    // Empty data is the "Auto" item, which stores no kind, so the inferred one applies.
    const std::optional<CaptureKind> kind = raw.isEmpty() ? std::nullopt : fromRaw<CaptureKind>(raw);
    // Without an id to edit nothing is written. shownKind_ is not touched here; it follows when
    // showRecord or setCapture runs.
    if (const std::optional<QString> id = library_.captureIDToEdit(capture_))
        library_.metadata().setKind(kind, *id);
}

} // namespace glimora
