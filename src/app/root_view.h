#pragma once

#include <QPointer>
#include <QWidget>

namespace glimora {

class ErrorAlert;
class LibraryViewModel;
class ModalHost;

// The whole content of the main window. It shows one screen for the
// model's phase (a spinner while launching, the onboarding, the library or
// the folder-unavailable screen), lays the model's active modal over it,
// shows the model's error text as an alert over everything, keeps the
// interface language in step with the stored choice, and launches the
// model when it first comes on screen. It keeps no state of its own: the
// screen, the modal and the error all live in the model.
class RootView : public QWidget {
    Q_OBJECT
public:
    // The space the settings panel leaves free of the window's height.
    static constexpr int modalHeightMargin = 64;
    // The large spinner of the launching phase.
    static constexpr qreal launchingSpinnerSize = 32;

    enum class Screen { launching, story, setup, library, folderUnavailable };

    explicit RootView(LibraryViewModel &library, QWidget *parent = nullptr);

    Screen screen() const { return screen_; }
    QWidget *screenWidget() const { return screenWidget_; }
    ModalHost *modalHost() const { return host_; }
    // The view of the active modal (kept while the host fades it out, then
    // let go).
    QWidget *modalContent() const { return modalContent_; }
    ErrorAlert *errorAlert() const { return alert_; }
    // The tallest the settings panel may be: the content's height minus the margin.
    int modalMaxHeight() const;

    // Sets the interface language to the stored "appLanguage".
    void applyLanguage();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateScreen();
    void updateModal();
    void updateModalMaxHeight();
    void releaseModalContent();

    LibraryViewModel &library_;
    QWidget *screenArea_;
    ModalHost *host_;
    ErrorAlert *alert_;
    Screen screen_ = Screen::launching;
    QPointer<QWidget> screenWidget_;
    QPointer<QWidget> modalSlot_;
    QPointer<QWidget> modalContent_;
    bool hasScreen_ = false;
};

} // namespace glimora
