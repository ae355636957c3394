#pragma once

#include "model/capture.h"
#include "model/capture_metadata.h"

#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QToolButton;

namespace glimora {

class InspectorSectionHeader;
class LibraryViewModel;

// The "Details" section of the capture inspector: a two-column grid of
// facts about the file and what the browser extension recorded in it, with
// copyable file name and location, the project menu and the kind picker.
// Row labels are plain English. Kind changes are written to the metadata
// store at once; the pane feeds the section every new record.
class InspectorDetailsSection : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal fontSize = 12;
    static constexpr int columnSpacing = 12;
    static constexpr int rowSpacing = 8;

    InspectorDetailsSection(LibraryViewModel &library, const Capture &capture, QWidget *parent = nullptr);

    // The labels of the rows shown, in order.
    QStringList rowLabels() const;
    // The value text of a row ("Format" → "PNG"); empty for a missing row or
    // a row whose value is a control.
    QString rowValue(const QString &label) const;
    QWidget *rowValueWidget(const QString &label) const;
    QComboBox *kindPicker() const { return kindPicker_; }
    QToolButton *projectMenuButton() const { return projectButton_; }

    // Shows another capture, or new facts of the same one (a PDF's pages
    // read late, metadata written into the file). The controls stay the same
    // widgets, so one that has the keyboard focus keeps it; only the plain
    // fact rows come, go or move.
    void setCapture(const Capture &capture);

    // Shows the record's kind in the picker.
    void showRecord(const CaptureMetadata &record);

protected:
    void changeEvent(QEvent *event) override;

private:
    using TextRows = QList<std::pair<QString, QString>>;
    // The plain facts shown above and below the kind picker.
    static TextRows textRowsAboveType(const Capture &capture);
    static TextRows textRowsBelowType(const Capture &capture);
    static QStringList rowLabelsFor(const TextRows &aboveType, const TextRows &belowType);
    static QString projectTitle(const Capture &capture);

    // Lays the rows out in the order of `labels`, reusing the row there is
    // for each label and making a plain text row for a new one; rows no
    // longer listed go (only text rows ever do).
    void layRows(const QStringList &labels);
    QLabel *textValue(const QString &value);
    void applyColours();
    void fillKindPicker();
    void chooseKind(int index);

    LibraryViewModel &library_;
    Capture capture_;
    InspectorSectionHeader *header_;
    QGridLayout *grid_;
    QStringList labels_;
    QList<QWidget *> values_;
    QList<QLabel *> rowTitles_;
    QComboBox *kindPicker_ = nullptr;
    QToolButton *projectButton_ = nullptr;
    std::optional<CaptureKind> shownKind_;
};

} // namespace glimora
