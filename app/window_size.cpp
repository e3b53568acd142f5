/*
 * Takes the frame off the free area and caps both sizes to what remains, never below zero: 1024 x
 * 768 less the assumed frame leaves 1008 x 720, so the window opens at 980 x 720.
 */
#include "app/window_size.h"

WindowSizes window_sizes(QSize available, QMargins frame) {
    const QSize room = available.shrunkBy(frame).expandedTo(QSize(0, 0));
    return {full_window_size.boundedTo(room), least_window_size.boundedTo(room)};
}
