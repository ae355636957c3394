#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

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
// frames opened within a frame share the outermost one's budget.
class FramePaintBudget {
public:
    // Drawing time a fading frame gives first-time drawing.
    static constexpr qint64 fadingFrameNs = 4'000'000;

    explicit FramePaintBudget(qint64 budgetNs = fadingFrameNs);
    ~FramePaintBudget();
    FramePaintBudget(const FramePaintBudget &) = delete;
    FramePaintBudget &operator=(const FramePaintBudget &) = delete;

    // True outside a frame, and within one while its budget is not spent.
    static bool allowsDrawing();
    // True within a frame: first-time drawing may also wait there for what
    // a worker prepares (LayerPreparation).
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
    bool isOutermost_;
};

} // namespace glimora
