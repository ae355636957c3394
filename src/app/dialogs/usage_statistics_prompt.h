#pragma once

#include <QUrl>
#include <QWidget>
#include <optional>

class QAbstractButton;
class QLabel;

namespace glimora {

class GlimoraButton;
class LibraryViewModel;
class TextLinkButton;

// The sheet that asks once for the usage-statistics consent.
//
// "Not now" (also Escape) declines and "Share statistics" grants; either
// records the choice with the statistics, stops the model asking and asks
// the presenter to close the sheet. "What’s shared?" opens the page that
// explains the statistics, and is left out when the build names none.
class UsageStatisticsPrompt : public QWidget {
    Q_OBJECT
public:
    static constexpr int promptWidth = 440;
    static constexpr int padding = 24;
    static constexpr int sectionSpacing = 18;
    static constexpr int textSpacing = 8;
    static constexpr int noteExtraSpacing = 2;
    static constexpr int buttonSpacing = 10;
    static constexpr qreal buttonHeight = 32;
    static constexpr qreal titleSize = 17;
    static constexpr qreal messageSize = 13;
    static constexpr qreal noteSize = 12;
    static constexpr qreal linkSize = 12;

    explicit UsageStatisticsPrompt(LibraryViewModel &library, QWidget *parent = nullptr);

    // The address behind "What’s shared?": the build's privacy page, the
    // same setting as the privacy settings' link; absent unless it is an
    // http or https address.
    static std::optional<QUrl> statisticsPageURL();

    // The user's answer: granted or not.
    void choose(bool granted);

    QLabel *titleLabel() const { return title_; }
    QAbstractButton *notNowButton() const;
    QAbstractButton *shareButton() const;
    QAbstractButton *whatsSharedLink() const;

Q_SIGNALS:
    // The user chose; the presenter closes the sheet.
    void dismissRequested();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyTexts();
    void applyColours();

    LibraryViewModel &library_;
    QLabel *title_;
    QLabel *message_;
    QLabel *note_;
    GlimoraButton *notNow_;
    GlimoraButton *share_;
    TextLinkButton *link_;
};

} // namespace glimora
