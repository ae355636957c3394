#pragma once

#include <QWidget>
#include <optional>

class QLabel;

namespace glimora {

class GlimoraTextField;

// The name row of a container editor: the caption "Name", the text field
// and, only while there is one, an error in red below it with a warning
// symbol, wrapping over as many lines as it needs. Return in the field
// emits `submitted` (and nothing else sees that Return). The editor owns
// the name, the focus and the error; the row only reports and shows them.
class ContainerNameField : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 6;
    static constexpr qreal errorSize = 12;

    ContainerNameField(const QString &name, const QString &placeholder, std::optional<QString> errorMessage,
                       QWidget *parent = nullptr);

    GlimoraTextField *textField() const { return field_; }
    QString name() const;
    void setName(const QString &name);
    void setPlaceholder(const QString &placeholder);

    const std::optional<QString> &errorMessage() const { return errorMessage_; }
    void setErrorMessage(std::optional<QString> errorMessage);
    // The error row (hidden without an error).
    QWidget *errorRow() const { return errorRow_; }
    QLabel *errorLabel() const { return errorLabel_; }

    bool isFocused() const;
    // Focuses the field, or takes the focus away from it.
    void setFocused(bool focused);

Q_SIGNALS:
    void nameChanged(const QString &name);
    void focusedChanged(bool focused);
    void submitted();

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColours();

    GlimoraTextField *field_;
    QWidget *errorRow_;
    QLabel *errorLabel_;
    std::optional<QString> errorMessage_;
};

} // namespace glimora
