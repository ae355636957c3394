#pragma once

#include <QWidget>

namespace glimora {

// What the brand views share: a fixed size from their artwork and one
// accessible element, "Glimora Pro", whose name and "Pro" follow the
// interface language.
class BrandMarkView : public QWidget {
    Q_OBJECT
public:
    explicit BrandMarkView(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
};

// The label that the brand views read out.
QString brandAccessibleName();

} // namespace glimora
