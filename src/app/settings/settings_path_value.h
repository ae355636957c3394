#pragma once

#include <QWidget>
#include <optional>

class QLabel;

namespace glimora {

class MiddleElidedPathLabel;

// The trailing value of a settings row that shows a folder: its path (on
// two lines at most, selectable) or, without a folder, a note in the
// secondary style such as "No folder selected".
class SettingsPathValue : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPathValue(QWidget *parent = nullptr);

    // A path shows the path; nothing shows `note`.
    void show(const std::optional<QString> &path, const QString &note);

    MiddleElidedPathLabel *pathLabel() const { return path_; }
    QLabel *noteLabel() const { return note_; }
    // What the row reads now: the path, else the note.
    QString shownText() const;

private:
    MiddleElidedPathLabel *path_;
    QLabel *note_;
};

} // namespace glimora
