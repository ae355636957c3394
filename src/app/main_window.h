#pragma once

#include <QMainWindow>

namespace glimora {

class LibraryViewModel;
class RootView;
class UserDefaults;

// The application's one window, "Glimora Pro", over the one model: its
// content is the root view, its menus the application's commands. It opens
// where it was last closed (content 1400 × 880 the first time, the menu bar
// above that) and its content is never smaller than 1000 × 640.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QSize defaultSize{1400, 880};
    static constexpr QSize minimumContentSize{1000, 640};
    static constexpr const char *geometryKey = "mainWindowGeometry";

    // `defaults` keeps the window's geometry between runs.
    MainWindow(LibraryViewModel &library, UserDefaults &defaults, QWidget *parent = nullptr);

    RootView *rootView() const { return root_; }

    // Brings the window to the front, out of the minimised state (another
    // copy of the application was started).
    void bringToFront();

Q_SIGNALS:
    // The window's content came on screen; emitted on every showing.
    void contentDidAppear();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    int menuBarHeight() const;
    void retranslate();
    void saveWindowGeometry();

    UserDefaults &defaults_;
    RootView *root_;
};

} // namespace glimora
