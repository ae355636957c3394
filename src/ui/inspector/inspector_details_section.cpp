#include "ui/inspector/inspector_details_section.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "model/capture_format.h"
#include "services/metadata_store.h"
#include "ui/inspector/inspector_copyable_value.h"
#include "ui/inspector/inspector_section_header.h"
#include "ui/browser/move_to_project_menu.h"
#include "ui/kit/kit_font.h"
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

    const QString path = capture.url.toLocalFile();
    addRow(QStringLiteral("Filename"), new CopyableValue(capture.filename));
    auto *location = new CopyableValue(displayPath(QFileInfo(path).absolutePath()), path);
    location->setToolTip(plainToolTip(path));
    addRow(QStringLiteral("Location"), location);

    projectButton_ = new QToolButton;
    projectButton_->setAutoRaise(true);
    projectButton_->setPopupMode(QToolButton::InstantPopup);
    projectButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    projectButton_->setFont(kitFont(fontSize));
    projectButton_->setText(projectTitle(capture));
    auto *projectMenu = new QMenu(projectButton_);
    connect(projectMenu, &QMenu::aboutToShow, this, [this, projectMenu] {
        projectMenu->clear();
        addMoveToProjectItems(*projectMenu, library_, capture_);
    });
    projectButton_->setMenu(projectMenu);
    addRow(QStringLiteral("Project"), projectButton_);

    for (const auto &[label, value] : textRowsAboveType(capture))
        addTextRow(label, value);

    kindPicker_ = new QComboBox;
    kindPicker_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    kindPicker_->setFont(kitFont(fontSize));
    WheelGuard::install(*kindPicker_);
    connect(kindPicker_, &QComboBox::activated, this, &InspectorDetailsSection::chooseKind);
    addRow(QStringLiteral("Type"), kindPicker_);

    for (const auto &[label, value] : textRowsBelowType(capture))
        addTextRow(label, value);

    shownKind_ = library_.metadata().metadataFor(capture.id).kind;
    fillKindPicker();
    changeEvent(nullptr);
}

InspectorDetailsSection::TextRows InspectorDetailsSection::textRowsAboveType(const Capture &capture)
{
    TextRows rows;
    if (const std::optional<QString> dimensions = capture.dimensionsText())
        rows.append({ QStringLiteral("Dimensions"), *dimensions });
    if (capture.pageCount)
        rows.append({ QStringLiteral("Pages"), QLocale::system().toString(*capture.pageCount) });
    if (capture.embedded) {
        if (const std::optional<QString> part = capture.embedded->partLabel())
            rows.append({ QStringLiteral("Part"), *part });
        if (capture.embedded->capture && capture.embedded->capture->selection)
            rows.append({ QStringLiteral("Selection"), capture.embedded->capture->selection->label() });
    }
    return rows;
}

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
    return title.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

bool InspectorDetailsSection::setCapture(const Capture &capture)
{
    // Formatted once: the dates take the locale's formatter.
    const TextRows aboveType = textRowsAboveType(capture);
    const TextRows belowType = textRowsBelowType(capture);
    if (rowLabelsFor(aboveType, belowType) != labels_)
        return false;
    const bool kindsDiffer = capture.inferredKind != capture_.inferredKind;
    capture_ = capture;
    const QString path = capture.url.toLocalFile();
    static_cast<CopyableValue *>(rowValueWidget(QStringLiteral("Filename")))->setValue(capture.filename);
    auto *location = static_cast<CopyableValue *>(rowValueWidget(QStringLiteral("Location")));
    location->setValue(displayPath(QFileInfo(path).absolutePath()), path);
    location->setToolTip(plainToolTip(path));
    projectButton_->setText(projectTitle(capture));
    for (const TextRows *rows : { &aboveType, &belowType }) {
        for (const auto &[label, value] : *rows)
            static_cast<QLabel *>(rowValueWidget(label))->setText(value);
    }
    shownKind_ = library_.metadata().metadataFor(capture.id).kind;
    if (kindsDiffer)
        fillKindPicker();
    else
        kindPicker_->setCurrentIndex(shownKind_ ? kindPicker_->findData(rawValue(*shownKind_)) : 0);
    return true;
}

QStringList InspectorDetailsSection::rowLabels() const
{
    return labels_;
}

QString InspectorDetailsSection::rowValue(const QString &label) const
{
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
    if (record.kind == shownKind_)
        return;
    shownKind_ = record.kind;
    kindPicker_->setCurrentIndex(shownKind_ ? kindPicker_->findData(rawValue(*shownKind_)) : 0);
}

void InspectorDetailsSection::changeEvent(QEvent *event)
{
    if (!event || event->type() == QEvent::PaletteChange) {
        const QColor secondary = SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette()));
        for (int row = 0; row < labels_.size(); ++row) {
            if (QLayoutItem *item = grid_->itemAtPosition(row, 0); item && item->widget()) {
                QPalette colours = item->widget()->palette();
                colours.setColor(QPalette::WindowText, secondary);
                item->widget()->setPalette(colours);
            }
        }
    }
    if (event && event->type() == QEvent::LanguageChange) {
        header_->setTitle(localize(QStringLiteral("Details")));
        fillKindPicker();
        // Sizes and dates in the new language's formats.
        setCapture(Capture(capture_));
    }
    if (event)
        QWidget::changeEvent(event);
}

void InspectorDetailsSection::addRow(const QString &label, QWidget *value)
{
    const int row = int(labels_.size());
    const bool isControl = !qobject_cast<QLabel *>(value) && !qobject_cast<CopyableValue *>(value);
    grid_->addWidget(plainLabel(label), row, 0, Qt::AlignRight | (isControl ? Qt::AlignVCenter : Qt::AlignTop));
    grid_->addWidget(value, row, 1, isControl ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment());
    labels_.append(label);
    values_.append(value);
}

void InspectorDetailsSection::addTextRow(const QString &label, const QString &value)
{
    // Short facts (sizes, dates, counts): one line, which also spares the
    // grid a height-for-width pass per row.
    QLabel *text = plainLabel(value);
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addRow(label, text);
}

void InspectorDetailsSection::fillKindPicker()
{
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
    const std::optional<CaptureKind> kind = raw.isEmpty() ? std::nullopt : fromRaw<CaptureKind>(raw);
    library_.metadata().setKind(kind, capture_.id);
}

} // namespace glimora
