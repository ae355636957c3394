#pragma once

#include <QAbstractButton>
#include <QList>
#include <QVariant>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;

namespace glimora {

// A segmented control: equal-width segments side by side on a rounded
// track, the chosen one raised. Each segment is a checkable button, so the
// keyboard and assistive technology reach every choice. Only the user's
// clicks emit activated(); choosing by code is silent.
class SettingsSegmentedPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 24;
    static constexpr qreal trackRadius = 6;
    static constexpr qreal thumbRadius = 5;
    static constexpr int thumbInset = 2;
    static constexpr qreal fontSize = 13;
    static constexpr int segmentPadding = 14;

    explicit SettingsSegmentedPicker(QWidget *parent = nullptr);

    // Appends a segment with a title (shown verbatim) and a tag, as
    // enumPickerRow() does.
    void addItem(const QString &title, const QVariant &tag);
    void setSegmentTitle(int index, const QString &title);
    int count() const { return int(segments_.size()); }
    QAbstractButton *segment(int index) const { return segments_.at(index); }

    int currentIndex() const { return currentIndex_; }
    QVariant currentData() const;
    // Chooses a segment without emitting activated(); -1 chooses none.
    void setCurrentIndex(int index);
    int findData(const QVariant &tag) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    // The user chose the segment at `index` (also the one already chosen).
    void activated(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int segmentWidth() const;

    QList<QAbstractButton *> segments_;
    QList<QVariant> tags_;
    QHBoxLayout *row_;
    int currentIndex_ = -1;
};

} // namespace glimora
