#pragma once

#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "model/capture.h"
#include "model/phosphor_icon.h"
#include "ui/kit/animated_value.h"
#include "ui/kit/capture_drop.h"
#include "ui/kit/container_shape.h"
#include "ui/kit/container_summary.h"
#include "ui/kit/elided_line.h"
#include "ui/kit/layer_image.h"
#include "ui/kit/layer_preparation.h"
#include "ui/kit/soft_shadow.h"
#include "ui/kit/thumbnail_loader.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;

namespace glimora {

class Clock;

// The folder-shaped card of a project, collection or source on the overview
// screens: a tab on top, a preview of up to three captures, the container's
// icon chip, its name and a short summary. It knows nothing about what the
// container is: the screen passes the texts, icon, colour, captures and
// summary, and closures for dropping and for the context menu; clicking
// emits clicked() (the screen's open action).
//
// The card is painted in one widget. Its face lies inside margins of
// `outerMargin` so the hover lift and shadow have room; grids place the face
// on their cell (see contentsMargins()). Only the folder silhouette takes
// clicks; hovering lifts the face and shows a shadow; captures dragged over
// it in the application's own drag type tint it and are handed to `drop`.
class ContainerCard : public QAbstractButton {
    Q_OBJECT
public:
    using DropAction = std::function<bool(const CaptureDrop::Dropped &dropped)>;
    using MenuBuilder = std::function<void(QMenu &menu)>;

    static constexpr qreal outerMargin = 16;
    static constexpr qreal tabHeight = 26;
    static constexpr qreal shellCorner = 12;
    static constexpr qreal shellTaper = 13;
    static constexpr qreal previewMargin = 7;
    static constexpr qreal previewCorner = 7;
    static constexpr qreal previewBorderOpacity = 0.7;
    static constexpr qreal previewAspect = 32.0 / 21.0;
    static constexpr qreal tileSpacing = 3;
    static constexpr qreal sideColumnMinimum = 44;
    static constexpr qreal sideColumnFactor = 0.34;
    static constexpr qreal chipSize = 38;
    static constexpr qreal titleRowSpacing = 10;
    static constexpr qreal textSpacing = 2;
    static constexpr qreal updatedLineHeight = 13;
    // A count line too long for the card in a longer language ("1 件のキャプチャ
    // · 460 バイト" on the narrowest card of a grid) is drawn this much smaller
    // at the least before any of it is cut.
    static constexpr qreal countMinimumScale = 0.9;
    static constexpr qreal hoverLift = 2;
    static constexpr qreal previewHoverLift = 3;
    static constexpr qreal shadowOpacity = 0.28;
    static constexpr qreal shadowRadius = 12;
    static constexpr qreal shadowOffset = 4;
    static constexpr qreal pressedScale = 0.985;
    static constexpr qreal dimmedScale = 0.97;
    static constexpr qreal gradientOpacity = 0.16;
    static constexpr qreal targetedGradientOpacity = 0.26;
    static constexpr int previewLimit = 3;

    ContainerCard(const QString &title, PhosphorIcon icon, const DynamicColor &accent, const QList<Capture> &captures,
                  const LibraryViewModel::ProjectSummary &summary, const QString &key,
                  std::optional<QString> transition, bool isDimmed, DropAction drop, MenuBuilder menu,
                  QWidget *parent = nullptr);
    ~ContainerCard() override;

    // Shows another item: everything the constructor takes is replaced and
    // the card starts at rest, as a card built for that item would (grids
    // reuse cards that scrolled away this way).
    void rebind(const QString &title, PhosphorIcon icon, const DynamicColor &accent, const QList<Capture> &captures,
                const LibraryViewModel::ProjectSummary &summary, const QString &key,
                std::optional<QString> transition, bool isDimmed, DropAction drop, MenuBuilder menu);

    QString title() const { return text(); }
    // The accent as drawn now, in the appearance the card is shown in.
    QColor accent() const;
    const QString &key() const { return key_; }
    const std::optional<QString> &transition() const { return transition_; }
    // The first three captures, previewed in this order.
    const QList<Capture> &previewCaptures() const { return previewCaptures_; }
    void setCaptures(const QList<Capture> &captures);

    bool isDimmed() const { return isDimmed_; }
    void setDimmed(bool dimmed);

    // The pointer is over the face; public so that a gallery can show it.
    bool isHovering() const { return isHovering_; }
    void setHovering(bool hovering);
    // Captures are being dragged over the card.
    bool isTargeted() const { return isTargeted_; }
    void setTargeted(bool targeted);

    QString countText() const;
    // The count line as the card shows it at its present width.
    QString shownCountText() { return shownCountLine(textLayout(faceRect()).count.width()).text; }
    std::optional<QString> updatedText() const;
    QString accessibilityText() const;
    // What "now" is for the update line (tests); not owned.
    void setClock(const Clock *clock);
    // The library whose captures drops carry, which bounds what a drop may
    // hold; it stays across rebinding.
    void setLibrarySize(CaptureDrop::LibrarySize size) { librarySize_ = std::move(size); }

    // Geometry for the current width, in widget coordinates, at rest.
    QRectF faceRect() const;
    QPainterPath silhouette() const;
    QRectF previewRect() const;
    // The tile frames of the preview, one per previewed capture.
    std::vector<QRectF> tileFrames() const;
    static std::vector<QRectF> tileFrames(const QRectF &area, int count);

    // What is drawn now.
    QColor borderColor() const;
    qreal borderWidth() const;
    qreal gradientTopOpacity() const;
    qreal faceOpacity() const;
    qreal faceScale() const;
    qreal faceLift() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    static qreal faceHeightForWidth(qreal faceWidth);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct TextLayout {
        QRectF chip, title, count, updated;
    };
    // Everything the face image shows besides the card's own values, which
    // bump `generation` when they change.
    struct TileLook {
        qint64 image = 0;
        qreal opacity = 0;
        bool failed = false;
        friend bool operator==(const TileLook &, const TileLook &) = default;
    };
    struct FaceLook {
        LayerImage::Placement::Key placement;
        qreal hover = 0;
        qreal targeted = 0;
        std::vector<TileLook> tiles;
        QString updated;
        quint64 generation = 0;
        // Bumped by the thumbnails' loaders, apart from `generation`: a face
        // whose tiles alone changed may show as drawn last for a frame.
        quint64 tileGeneration = 0;
        friend bool operator==(const FaceLook &, const FaceLook &) = default;
        bool differsInTilesOnly(const FaceLook &other) const;
    };

    // A shared layer of the face: its look and its drawing, from copied
    // values, so that a worker can draw it too (LayerPreparation). The
    // drawing makes its paths itself: a face whose layers are cached asks
    // for the look alone, and should not make paths it never draws.
    struct FaceLayer {
        QString look;
        LayerImage::PaintFunction paint;
    };

    TextLayout textLayout(const QRectF &face) const;
    FaceLook faceLook(const LayerImage::Placement &placement);
    // The shell as drawn on the face image, and where.
    struct ShellImage {
        QImage image;
        LayerImage::Placement placement;
        LayerImage::SolidCore core; // filled or copied rather than blended
        // The face image being drawn; none when the face is drawn in place.
        QImage *target = nullptr;
    };
    // Draws the face. With `shell`, the outlines come from the shared layer
    // images. With its target, the painter draws on the face image, which
    // already holds that shell, and the preview is cut to its rounded
    // outline by putting the shell back; without, the painter draws on the
    // device, over the shell blitted there.
    void paintFace(QPainter &painter, const QRectF &face, const ShellImage *shell);
    // Draws the face at rest straight onto the device at `placement`, as
    // blitting a face image made for it would show it.
    void paintFaceInPlace(QPainter &painter, const QRectF &face, const LayerImage::Placement &placement);
    // Draws the preview's tiles on the device, each cut to its part of the
    // preview's rounded outline.
    void paintTilesInPlace(QPainter &painter, const QRectF &area);
    void paintEmptyPreview(QPainter &painter, const QRectF &area) const;
    // The part of a preview's rounded outline that `tile` covers, both with
    // the preview's top-left at the origin.
    static QPainterPath tileShape(const QRectF &tile, const QRectF &preview);
    // The band along a preview's edges its rounded corners lie in.
    static QMarginsF previewCornerBand();
    // The shell: its fill and accent gradient.
    FaceLayer shellLayer(const QRectF &face) const;
    ShellImage shellImage(const LayerImage::Placement &placement, const QRectF &face) const;
    FaceLayer borderLayer(const QRectF &face) const;
    FaceLayer chipLayer(const QRectF &chip) const;
    FaceLayer previewBorderLayer(const QRectF &area) const;
    // The masks of what a face image's tile, and its preview, leave of the
    // device pixels they touch (`device`: the face image's painter).
    static FaceLayer tileOutsideMask(const QTransform &device, const QRectF &tile);
    static FaceLayer previewOutsideMask(const QTransform &device, const QRectF &area);
    void paintPreview(QPainter &painter, const QRectF &area, const ShellImage *shell);
    // Puts the face image's shell back over `outside` (the mask of the
    // pixels around the outline of `frame` that the outline leaves), as if
    // what was drawn there had been clipped to the outline.
    static void restoreShellOutside(QPainter &painter, const QRectF &frame, const FaceLayer &outside,
                                    const ShellImage &shell);
    // The face image's pixels its tiles cover opaquely, which need no shell
    // beneath them.
    std::vector<QRect> coveredTilePixels(const LayerImage::Placement &placement, const QRectF &face);
    // The device transform of the painter a face image at `placement` is
    // drawn with.
    static QTransform faceImageTransform(const LayerImage::Placement &placement, const QRectF &face);
    // The shared layers a face at `placement` draws through, for making
    // ahead; `inPlace` as paintEvent() decides.
    std::vector<LayerPreparation::Order> faceLayerOrders(const LayerImage::Placement &placement, const QRectF &face,
                                                         bool inPlace) const;
    // Whether a new face can be drawn from kept layers and smooth thumbnail
    // copies alone; if not, what is missing is asked for and the card is
    // drawn again once it is in.
    bool isFacePrepared(const LayerImage::Placement &placement, const QRectF &face, bool inPlace);
    // Something the face shows changed: the kept image is drawn again.
    void invalidateFace();
    void registerMatchedParts();
    void updateAccessibility();

    PhosphorIcon icon_;
    // Resolved whenever the card is painted, so an appearance switch
    // recolours it.
    DynamicColor accent_;
    QList<Capture> previewCaptures_;
    LibraryViewModel::ProjectSummary summary_;
    QString key_;
    std::optional<QString> transition_;
    bool isDimmed_;
    DropAction drop_;
    MenuBuilder menu_;
    const Clock *clock_;
    CaptureDrop::LibrarySize librarySize_;
    QString countText_;
    // The count line as shown at a width: drawn a little smaller before the
    // count gives way to the size.
    const ContainerSummary::CountLine &shownCountLine(qreal width);
    ContainerSummary::CountLine shownCount_;
    QString shownCountFor_;
    qreal shownCountWidth_ = -1;
    QFont shownCountFont_;
    // The text lines as laid out last: rebinding to another item or a new
    // width lays a line out again.
    ElidedLine titleLine_;
    ElidedLine countLine_;
    ElidedLine updatedLine_;

    bool isHovering_ = false;
    bool isTargeted_ = false;
    AnimatedValue hover_;
    AnimatedValue targeted_;
    AnimatedValue press_;
    AnimatedValue dim_;
    std::vector<std::unique_ptr<ThumbnailLoader>> loaders_;
    SoftShadow shadow_{ shadowRadius };
    // The face at rest as drawn last, blitted while nothing it shows changes.
    QImage faceImage_;
    FaceLook faceImageLook_;
    // Faces drawn since the card was bound. The first ones are drawn in
    // place: most cards of a scrolling grid are painted once, and those of
    // the row a page's jump leaves at the edge of the view twice; a face
    // drawn more often than that is kept as an image.
    int facePaints_ = 0;
    static constexpr int facePaintsInPlace = 2;
    quint64 faceGeneration_ = 0;
    quint64 tileGeneration_ = 0;
};

} // namespace glimora
