#pragma once

#include <QLabel>
#include <optional>

namespace glimora {

// The model's answer when it refuses a rule, shown in the rule sheets as
// plain text in the system red, 12 pt, wrapped; hidden while there is none.
class RuleErrorLine : public QLabel {
    Q_OBJECT
public:
    static constexpr qreal fontSize = 12;

    explicit RuleErrorLine(QWidget *parent = nullptr);

    void setMessage(const std::optional<QString> &message);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColour();
};

} // namespace glimora
