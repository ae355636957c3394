#pragma once

#include "model/capture.h"
#include "model/capture_metadata.h"
#include "model/capture_viewport.h"

#include <QUrl>
#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;

namespace glimora {

class ElidedLabel;
class GlimoraTextField;
class InspectorSectionHeader;
class InspectorSymbolButton;
class LibraryViewModel;

// The "Source" section of the capture inspector: where the capture came
// from, the source URL (stored as typed, with a button that opens it while
// it is an http or https address) and the viewport picker, whose presets
// are shown in the interface language and stored in English. Edits are
// written to the metadata store at once; the pane records their statistics.
class InspectorSourceSection : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal fontSize = 12;
    static constexpr qreal captionFontSize = 10.5;

    InspectorSourceSection(LibraryViewModel &library, const Capture &capture, QWidget *parent = nullptr);

    // The address the file recorded: the embedded page URL, else where it
    // was downloaded from; none when empty.
    static std::optional<QString> recordedSourceURL(const Capture &capture);
    // The stored source URL when not empty, else the recorded one, when its
    // scheme is written exactly "http" or "https" and it parses.
    static std::optional<QUrl> sourceURLToOpen(const QString &storedURL, const std::optional<QString> &recordedURL);
    // The plain caption under the viewport picker.
    static QString viewportCaption(const Capture &capture, const CaptureMetadata &record);
    // The label of the recorded viewport entry.
    static QString recordedViewportLabel(const Capture &capture);

    QString sourceText() const;
    GlimoraTextField *urlField() const { return urlField_; }
    InspectorSymbolButton *openButton() const { return openButton_; }
    QComboBox *viewportPicker() const { return viewportPicker_; }
    QString caption() const;

    // Shows another capture (or new facts of the same one) and its record.
    void setCapture(const Capture &capture);
    // Shows the record's source URL and viewport.
    void showRecord(const CaptureMetadata &record);
    // The open button's action.
    void openSourceURL();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *captionLabel(const QString &text);
    void fillViewportPicker();
    void rebuildViewportEntries(const std::optional<CaptureViewport> &stored);
    void chooseViewport(int index);
    void updateOpenButton();
    void retranslate();
    // The texts that follow the capture and its record: the source, the
    // viewport entries and the caption.
    void showCaptureTexts();
    // The "Source" line: "Desktop Screenshots", the stored or recorded
    // address's host, or "Unknown source".
    void showSource();
    void applyColours();

    LibraryViewModel &library_;
    Capture capture_;
    CaptureMetadata record_;
    InspectorSectionHeader *header_;
    QList<QLabel *> captions_;
    QLabel *sourceCaption_;
    QLabel *urlCaption_;
    QLabel *viewportCaption_;
    // A long host is cut at its end, never widening the column.
    ElidedLabel *source_;
    GlimoraTextField *urlField_;
    InspectorSymbolButton *openButton_;
    QComboBox *viewportPicker_;
    QLabel *viewportNote_;
    QString shownCustomViewport_;
    QString shownRecordedViewport_;
};

} // namespace glimora
