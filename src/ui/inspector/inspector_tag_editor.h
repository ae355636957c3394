#pragma once

#include "model/capture.h"

#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace glimora {

class ElidedLabel;
class FlowLayout;
class InspectorSectionHeader;
class LibraryViewModel;

// One tag of the tag editor: the tag's text and a button that removes it,
// on a capsule with a subtle fill and a hairline border.
class InspectorTagChip : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal fontSize = 12;
    static constexpr qreal symbolSize = 8;
    static constexpr int horizontalPadding = 8;
    static constexpr int verticalPadding = 4;
    static constexpr int spacing = 4;

    InspectorTagChip(const QString &tag, QWidget *parent = nullptr);
    QString tag() const { return tag_; }
    // Shows another tag (a chip reused for the next capture's tags).
    void setTag(const QString &tag);
    QAbstractButton *removeButton() const { return removeButton_; }

Q_SIGNALS:
    void removeRequested(const QString &tag);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString tag_;
    ElidedLabel *text_;
    QAbstractButton *removeButton_;
};

// The "Tags" section of the capture inspector: the capture's tags as
// removable chips (no chip area without tags) and a field that adds the
// typed tag on Return. Tags are read from and written to the metadata
// store; an added tag and a removed one are recorded in the statistics.
class TagEditor : public QWidget {
    Q_OBJECT
public:
    static constexpr int chipSpacing = 6;

    TagEditor(LibraryViewModel &library, const Capture &capture, QWidget *parent = nullptr);

    // The tags shown, in stored order.
    QStringList shownTags() const { return shownTags_; }
    QLineEdit *field() const { return field_; }
    QLabel *limitNote() const { return limitNote_; }
    QWidget *chipArea() const { return chips_; }
    QList<InspectorTagChip *> chipViews() const;

    // Edits another capture's tags, with an empty field.
    void setCapture(const Capture &capture);
    // Shows the stored tags.
    void showTags(const QStringList &tags);
    void addTag();
    void removeTag(const QString &tag);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    LibraryViewModel &library_;
    Capture capture_;
    InspectorSectionHeader *header_;
    QStringList shownTags_;
    bool hasShownTags_ = false;
    QWidget *chips_;
    FlowLayout *flow_;
    QLineEdit *field_;
    // Shown when the field left out text past the tag limit.
    QLabel *limitNote_;
};

} // namespace glimora
