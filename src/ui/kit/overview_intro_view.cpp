/*
 * Builds and places an introduction screen: artwork, an optional eyebrow line, title, message,
 * explanatory cards and one action button, stacked in a scroll area. The constructor makes the
 * widgets once; relayout() then sets all their positions and re-resolves the colours, and it runs
 * again after a resize, a palette change or new texts. metricsFor() picks the wide or narrow
 * sizes, and relayout() grows them where a text needs more lines. Texts can be replaced directly
 * with setTexts() or supplied by a function that is asked again whenever the language changes.
 */
#include "ui/kit/overview_intro_view.h"

#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/elided_text_box.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/heading_accessibility.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/vector/decorative_accessibility.h"
#include "ui/vector/phosphor_image.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace glimora {

namespace {

constexpr QSizeF artworkFrame{ 210, 150 };
constexpr QSizeF artworkLayer{ 170, 118 };
constexpr qreal artworkTab = 22;
constexpr qreal artworkCorner = 11;
// The badge's far edge lies 88 + 22 = 110 right of the artwork's centre, while half the frame is
// 105. With 24 added on each side the widget becomes 258 by 198.
constexpr qreal artworkOverhang = 24;
constexpr qreal buttonWidth = 280;
constexpr qreal buttonHeight = 42;
constexpr qreal buttonIconSize = 14;
constexpr qreal buttonIconSpacing = 8;

// A frame on whole points that keeps its size, wherever its origin falls.
QRect snapped(const QRectF &frame)
{
    // The size is rounded apart from the origin. A frame 206 wide at 10.5 becomes 206 wide at 11,
    // where toAlignedRect() would make it 207, so equal cards stay equal.
    return QRect(qRound(frame.left()), qRound(frame.top()), qRound(frame.width()), qRound(frame.height()));
}

// One explanatory card: an icon square, a title and a few lines of text on
// a bordered card.
class IntroCard : public QWidget {
public:
    static constexpr qreal padding = 18;
    static constexpr qreal spacing = 12;

    IntroCard(PhosphorIcon icon, const QString &title, const QString &text, QWidget *parent)
        : QWidget(parent), icon_(icon), title_(title)
    {
        // The box gets no colour here; placeText() sets it from the palette.
        text_ = new ElidedTextBox(text, textFont(), QColor(), Qt::AlignLeft, textLineSpacing, 0, this);
        // The title is painted, not a widget of its own, so the card's name has to carry both
        // title and text. setTexts() must keep it in step.
        setAccessibleName(title + QStringLiteral(", ") + text);
    }

    void setTexts(const QString &title, const QString &text)
    {
        title_ = title;
        text_->setText(text);
        setAccessibleName(title + QStringLiteral(", ") + text);
        // Repaints the title only. A longer text may need a taller card, so the view calls
        // relayout() after changing its cards.
        update();
    }

    ElidedTextBox *textBox() const { return text_; }

    // The text takes the card below its title; the view makes the card tall
    // enough for all of it. (Also called by the view: a card not shown yet
    // gets no resize event.)
    void placeText()
    {
        // Clamped at 0 for a card that is still shorter than its title area.
        const qreal height = std::max<qreal>(this->height() - textTop() - padding, 0);
        text_->setGeometry(QRectF(padding, textTop(), width() - 2 * padding, height).toAlignedRect());
        text_->setColour(SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    }

    // The height of a card `width` wide that shows the whole of `text`:
    // `least` while the text fits there, else taller by the lines it adds.
    static int heightFor(const QString &text, qreal width, qreal least)
    {
        // Counts the lines the text takes with no limit on their number, so none is elided away.
        // The width must match the one placeText() gives the text box.
        const qreal lines = ElidedTextBox::elidedLines(text, textFont(), width - 2 * padding,
                                                       std::numeric_limits<int>::max())
                                .size();
        return int(std::ceil(std::max(least, textTop() + lines * lineHeight() + padding)));
    }

protected:
    void resizeEvent(QResizeEvent *) override { placeText(); }
    void changeEvent(QEvent *event) override
    {
        // The text box holds a resolved colour and must be given a new one; the painted parts read
        // the palette at each paint.
        if (event->type() == QEvent::PaletteChange)
            placeText();
        QWidget::changeEvent(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const EffectiveAppearance appearance = Palette::appearanceOf(palette());
        const QColor accent = Palette::accent().resolved(appearance);
        paintContinuousRoundedRect(painter, rect(), 12, Palette::cardFill().resolved(appearance),
                                   Palette::border().resolved(appearance), 1);
        const QRectF square(padding, padding, 50, 50);
        paintContinuousRoundedRect(painter, square, 11, withOpacity(accent, 0.12));
        PhosphorImage::paint(painter, QRectF(square.center() - QPointF(14, 14), QSizeF(28, 28)), icon_, accent);
        painter.setPen(SystemColors::primaryLabel().resolved(appearance));
        // Measured at the full size of 15 even if the title is drawn smaller below, so the title
        // area keeps the height that textTop() counts on.
        const QRectF title(padding, square.bottom() + spacing, width() - 2 * padding, QFontMetricsF(kitFont(15, QFont::DemiBold)).height());
        // A title a little too long for the card (a longer language) is
        // drawn smaller, down to three quarters of its size, before any cut.
        QFont titleFont = kitFont(15, QFont::DemiBold);
        // Tries 15, 14, 13 and then 12, stopping at the first size that fits. A title still too
        // wide at 12 is elided when drawn.
        for (int size = 15; size > 12 && QFontMetricsF(titleFont).horizontalAdvance(title_) > title.width(); --size)
            titleFont.setPixelSize(size - 1);
        painter.setFont(titleFont);
        painter.drawText(title, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         elidedText(QFontMetricsF(painter.font()), title_, Qt::ElideRight, title.width(), painter));
    }

private:
    static constexpr qreal textLineSpacing = 2;
    static QFont textFont() { return kitFont(13); }
    static qreal lineHeight() { return QFontMetricsF(textFont()).height() + textLineSpacing; }
    // Repeats the vertical layout of paintEvent(): padding, the 50 high icon square, spacing,
    // title line, spacing. Change both together, or the text runs into the title or leaves a gap.
    static qreal textTop() { return padding + 50 + spacing + QFontMetricsF(kitFont(15, QFont::DemiBold)).height() + spacing; }

    PhosphorIcon icon_;
    QString title_;
    ElidedTextBox *text_;
};

} // namespace

OverviewIntroView::Metrics OverviewIntroView::metricsFor(qreal offeredWidth)
{
    const qreal x = offeredWidth - 2 * horizontalMargin;
    Metrics metrics;
    // Three wide cards fill a row of 3 * 206 + 2 * 14 = 646. The wide message and cards have fixed
    // widths, so wideContentWidth has to leave room for them.
    metrics.isWide = x >= wideContentWidth;
    if (metrics.isWide) {
        metrics.titleBox = QSizeF(std::min<qreal>(x, 560), 40);
        metrics.messageBox = QSizeF(480, 44);
        metrics.cardSize = QSizeF(206, 182);
        metrics.cardSpacing = 14;
    } else {
        // An offered width smaller than the margins would give negative sizes. Above 0, the boxes
        // follow the width up to their caps: 300 gives boxes and cards 300 wide, 500 gives 380 and
        // 384.
        const qreal width = std::max<qreal>(x, 0);
        metrics.titleBox = QSizeF(std::min<qreal>(width, 380), 78);
        metrics.messageBox = QSizeF(std::min<qreal>(width, 380), 64);
        metrics.cardSize = QSizeF(std::min<qreal>(width, 384), 164);
        metrics.cardSpacing = 12;
    }
    return metrics;
}

OverviewIntroView::OverviewIntroView(OverviewIntroArtwork::Style artwork, std::optional<QString> eyebrow,
                                     const QString &title, const QString &message, const QList<CardContent> &cards,
                                     PhosphorIcon actionIcon, const QString &actionTitle, std::function<void()> action,
                                     QWidget *parent)
    : QScrollArea(parent)
    , content_(new QWidget)
{
    // A container: Tab goes to the controls inside it, never to the area itself.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // relayout() sizes the content itself, so the scroll area must not resize it.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    // Lets eventFilter() see the palette changes that reach the content.
    content_->installEventFilter(this);
    // The scroll area takes ownership of the content here, and with it of the child widgets
    // created below.
    setWidget(content_);

    artwork_ = new OverviewIntroArtwork(artwork, artworkLayer, artworkTab, artworkCorner, content_);
    if (eyebrow) {
        auto *label = new QLabel(*eyebrow, content_);
        // Keeps characters that look like markup from being read as rich text.
        label->setTextFormat(Qt::PlainText);
        QFont font = kitFont(11, QFont::DemiBold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        hideFromAccessibility(label);
        eyebrow_ = label;
    }
    title_ = new ElidedTextBox(title, kitFont(32, QFont::Bold), QColor(), Qt::AlignHCenter, 0, 0, content_);
    // A title a little too long for its box (a longer language) is drawn
    // smaller rather than cut.
    title_->setMinimumScale(titleMinimumScale);
    markAsHeading(title_);
    message_ = new ElidedTextBox(message, kitFont(15), QColor(), Qt::AlignHCenter, 2, 0, content_);
    for (const CardContent &card : cards) {
        auto *view = new IntroCard(card.icon, card.title, card.text, content_);
        cards_ << view;
        // Kept in the same order as cards_, one text box for each card.
        cardTexts_ << view->textBox();
    }
    button_ = new GlimoraButton(actionTitle, { GlimoraButtonStyle::Kind::primary, buttonHeight }, content_);
    // The glyph rides in front of the centred title.
    buttonGlyph_ = new PhosphorImage(actionIcon, buttonIconSize, Palette::onAccent(), button_);
    // The glyph is a child lying on the button and would otherwise take the clicks that land on
    // it.
    buttonGlyph_->setAttribute(Qt::WA_TransparentForMouseEvents);
    button_->setFixedSize(int(buttonWidth), int(buttonHeight));
    placeButtonGlyph();
    // Calling an empty std::function throws, so without an action the button is left unconnected.
    if (action)
        connect(button_, &QAbstractButton::clicked, this, [action] { action(); });
    relayout();
}

void OverviewIntroView::placeButtonGlyph()
{
    // Only the title is centred; the glyph hangs to its left. A title 100 wide starts at 90, so
    // the glyph goes to 90 - 8 - 14 = 68. The position depends on the title and must be set again
    // when that changes.
    const qreal titleWidth = QFontMetricsF(kitFont(GlimoraButton::fontSize, QFont::DemiBold)).horizontalAdvance(button_->text());
    buttonGlyph_->setGeometry(QRectF((buttonWidth - titleWidth) / 2 - buttonIconSpacing - buttonIconSize,
                                     (buttonHeight - buttonIconSize) / 2, buttonIconSize, buttonIconSize)
                                  .toAlignedRect());
}

void OverviewIntroView::followLanguage(std::function<Texts()> texts)
{
    // The function is kept and called again later, so whatever it captures must live as long as
    // the view or until it is replaced. An empty function ends the following and leaves the
    // current texts in place.
    texts_ = std::move(texts);
    if (texts_)
        setTexts(texts_());
}

void OverviewIntroView::setTexts(const Texts &texts)
{
    // The set of widgets stays as constructed: an eyebrow is neither added nor removed here, only
    // reworded.
    if (auto *label = qobject_cast<QLabel *>(eyebrow_); label && texts.eyebrow)
        label->setText(*texts.eyebrow);
    title_->setText(texts.title);
    message_->setText(texts.message);
    // Stops at the shorter list: with three cards and two new texts the third card keeps its old
    // one, and surplus texts are ignored. The cast holds because the constructor fills cards_ with
    // IntroCards.
    for (int index = 0; index < std::min(cards_.size(), texts.cards.size()); ++index)
        static_cast<IntroCard *>(cards_[index])->setTexts(texts.cards[index].title, texts.cards[index].text);
    button_->setText(texts.actionTitle);
    placeButtonGlyph();
    relayout();
}

void OverviewIntroView::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && texts_)
        setTexts(texts_());
}

QList<QRect> OverviewIntroView::cardFrames() const
{
    QList<QRect> frames;
    // Geometry is relative to the content widget, so scrolling does not change these frames.
    for (QWidget *card : cards_)
        frames << card->geometry();
    return frames;
}

QList<ElidedTextBox *> OverviewIntroView::cardTexts() const
{
    return cardTexts_;
}

void OverviewIntroView::relayout()
{
    // The layout follows the whole offered width; the content spans what
    // the scroll bar leaves.
    const Metrics m = metricsFor(this->width());
    const qreal width = this->width() - (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    title_->setColour(SystemColors::primaryLabel().resolved(appearance));
    message_->setColour(SystemColors::secondaryLabel().resolved(appearance));
    if (auto *label = qobject_cast<QLabel *>(eyebrow_)) {
        // Changes a copy of the label's own palette, so its other colours stay as they are.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Palette::accent().resolved(appearance));
        label->setPalette(palette);
    }

    const qreal eyebrowHeight = eyebrow_ ? eyebrow_->sizeHint().height() : 0;
    // A title that does not fit its line even drawn smaller, and a message
    // longer than its lines (a longer language), take more lines: a headline
    // is never cut.
    const QSizeF titleBox(m.titleBox.width(), title_->neededHeight(m.titleBox.width(), m.titleBox.height()));
    const QSizeF messageBox(m.messageBox.width(), message_->neededHeight(m.messageBox.width(), m.messageBox.height()));
    const qreal textHeight = (eyebrow_ ? eyebrowHeight + textSpacing : 0) + titleBox.height() + textSpacing +
                             messageBox.height();
    const int cardCount = int(cards_.size());
    // A card text longer than the card's lines (a longer language) makes
    // the cards taller, all alike so they stay even: no card text is cut.
    QSizeF cardSize = m.cardSize;
    // Each pass hands on the height reached so far as the least one, so the tallest need wins:
    // from 182, needs of 179, 196 and 150 give 182, 196 and 196.
    for (const ElidedTextBox *text : std::as_const(cardTexts_))
        cardSize.setHeight(IntroCard::heightFor(text->text(), cardSize.width(), cardSize.height()));
    QSizeF cardsSize;
    if (cardCount > 0) {
        // Gaps lie between cards only. Three wide cards of 206 by 182 take 646 by 182; three
        // narrow ones of 384 by 164 take 384 by 3 * 164 + 2 * 12 = 516.
        cardsSize = m.isWide ? QSizeF(cardCount * cardSize.width() + (cardCount - 1) * m.cardSpacing, cardSize.height())
                             : QSizeF(cardSize.width(), cardCount * cardSize.height() + (cardCount - 1) * m.cardSpacing);
    }
    // This sum must match the steps of `y` below, or the stack sits off centre. The cards bring
    // one more stackSpacing with them, so without cards no double gap remains.
    qreal stackHeight = artworkFrame.height() + stackSpacing + textHeight + stackSpacing + buttonHeight;
    if (cardCount > 0)
        stackHeight += cardsSize.height() + stackSpacing;

    // The content is at least as tall as the view, which centres a short stack: 600 in a view of
    // 900 starts at 150, if the margins fit. A taller stack scrolls and keeps verticalMargin above
    // and below.
    const qreal contentHeight = std::max<qreal>(this->height() - 2 * frameWidth(), stackHeight + 2 * verticalMargin);
    content_->resize(int(width), int(std::ceil(contentHeight)));
    const qreal centreX = width / 2;
    qreal y = (contentHeight - stackHeight) / 2;
    // Captures `y` by reference, so each call uses the current position; the caller moves it on
    // afterwards.
    const auto placeCentred = [&](QWidget *widget, QSizeF size) {
        widget->setGeometry(snapped(QRectF(centreX - size.width() / 2, y, size.width(), size.height())));
    };

    // The badge and the shadow reach past the artwork's frame: the widget
    // gets room around it so nothing is cut off.
    artwork_->setGeometry(snapped(QRectF(centreX - artworkFrame.width() / 2 - artworkOverhang, y - artworkOverhang,
                                         artworkFrame.width() + 2 * artworkOverhang,
                                         artworkFrame.height() + 2 * artworkOverhang)));
    // Moves on by the frame alone: the overhang takes no room in the stack.
    y += artworkFrame.height() + stackSpacing;
    if (eyebrow_) {
        placeCentred(eyebrow_, QSizeF(std::max<qreal>(width - 2 * horizontalMargin, 0), eyebrowHeight));
        y += eyebrowHeight + textSpacing;
    }
    placeCentred(title_, titleBox);
    y += titleBox.height() + textSpacing;
    placeCentred(message_, messageBox);
    y += messageBox.height() + stackSpacing;
    if (cardCount > 0) {
        const qreal left = centreX - cardsSize.width() / 2;
        for (int index = 0; index < cardCount; ++index) {
            const QPointF origin = m.isWide ? QPointF(left + index * (cardSize.width() + m.cardSpacing), y)
                                            : QPointF(left, y + index * (cardSize.height() + m.cardSpacing));
            cards_[index]->setGeometry(snapped(QRectF(origin, cardSize)));
            // A card whose size did not change gets no resize event either, though its text may be
            // new.
            static_cast<IntroCard *>(cards_[index])->placeText();
        }
        y += cardsSize.height() + stackSpacing;
    }
    placeCentred(button_, QSizeF(buttonWidth, buttonHeight));
}

void OverviewIntroView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // A new width can switch between wide and narrow, and a new height moves the centred stack.
    relayout();
}

bool OverviewIntroView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == content_ && event->type() == QEvent::PaletteChange)
        relayout();
    // QScrollArea filters its own widget's events to keep the scroll bars up to date, so events
    // must be passed on to it.
    return QScrollArea::eventFilter(watched, event);
}

} // namespace glimora
