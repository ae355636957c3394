#pragma once

#include <QElapsedTimer>
#include <QtGlobal>
#include <memory>

namespace glimora {

// A frame in which first-time drawing may be left for the next frame. While
// content fades in (ContentReveal), a view drawn for the first time (a
// container card's face: its layers, masks and text laid out anew) can
// appear a frame later without anyone seeing it, so a screen of new cards
// is spread over a few frames instead of holding up the GUI thread for all
// of them at once.
//
// The drawer of such a frame opens one for as long as it draws; views ask
// allowsDrawing() before drawing what they could leave, time it with a
// Spending, and when refused draw what they have (or nothing) and ask for
// another frame. Outside a frame everything is drawn at once, so a grab,
// a gallery sheet or a window at rest never misses a part. GUI thread only;
// frames opened within a frame share the outermost one's budget, except a
// fading frame within a window's repaint, which has its own.
//
// A window's repaint opens a frame of the other kind (redraw): there only
// views that can show what they drew last (a card whose thumbnails arrive
// or fade in) leave their new drawing for the next frame once its budget is
// spent; first-time drawing is never left there.
class FramePaintBudget {
public:
    enum class Kind { fading, redraw };
    // Drawing time a fading frame gives first-time drawing.
    static constexpr qint64 fadingFrameNs = 4'000'000;
    // Drawing time a window's repaint gives redrawing what can wait.
    static constexpr qint64 redrawFrameNs = 6'000'000;

    explicit FramePaintBudget(qint64 budgetNs = fadingFrameNs, Kind kind = Kind::fading);
    ~FramePaintBudget();
    FramePaintBudget(const FramePaintBudget &) = delete;
    FramePaintBudget &operator=(const FramePaintBudget &) = delete;

    // True outside a fading frame, and within one while its budget is not
    // spent.
    static bool allowsDrawing();
    // True outside any frame, and within one while its budget is not spent:
    // asked by a view before drawing anew what it could show as drawn last.
    static bool allowsRedrawing();
    // True within a fading frame: first-time drawing may also wait there for
    // what a worker prepares (LayerPreparation).
    static bool isOpen();
    // Said by a view that left drawing for a later frame within this one.
    static void noteLeft();
    // Whether anything drawn in this frame so far left part of its drawing
    // for later: a picture made of it is not complete yet.
    bool leftDrawing() const;

    // Counts the time from its making to its end against the open frame.
    class Spending {
    public:
        Spending() { timer_.start(); }
        ~Spending();
        Spending(const Spending &) = delete;
        Spending &operator=(const Spending &) = delete;

    private:
        QElapsedTimer timer_;
    };

private:
    struct Outer {
        Kind kind;
        qint64 budgetNs;
        qint64 spentNs;
        bool left;
    };
    bool isOutermost_ = false;
    // The repaint's frame a fading frame opened within, restored after it.
    std::unique_ptr<Outer> outer_;
};

} // namespace glimora
