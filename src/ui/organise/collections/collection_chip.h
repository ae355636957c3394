#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace glimora {

// A collection in the inspector: its name (12 pt) with an optional detail
// (11 pt, secondary; "some" when only some inspected captures belong to it)
// that opens the collection, and a small cross that takes the captures out
// of it. Both sit on a subtly filled capsule with a hairline border, padded
// 8 points across and 4 down. Texts are shown as given.
class CollectionChip : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal nameSize = 12;
    static constexpr qreal detailSize = 11;
    static constexpr int spacing = 4;
    static constexpr int horizontalPadding = 8;
    static constexpr int verticalPadding = 4;
    static constexpr qreal crossSize = 8;

    CollectionChip(const QString &name, const std::optional<QString> &detail, std::function<void()> onOpen,
                   std::function<void()> onRemove, QWidget *parent = nullptr);

    QString name() const { return name_; }
    const std::optional<QString> &detail() const { return detail_; }
    QAbstractButton *openButton() const { return open_; }
    QAbstractButton *removeButton() const { return remove_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString name_;
    std::optional<QString> detail_;
    QAbstractButton *open_;
    QAbstractButton *remove_;
};

} // namespace glimora
