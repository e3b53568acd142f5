#pragma once

#include <QMargins>
#include <QSize>

// The main window's client sizes: 980 x 850 to start with and at least 900 x 600, each cut down to what
// a screen's free area leaves once the window frame is counted, so that on a small or scaled screen the
// window opens whole and can still be made to fit.
inline constexpr QSize full_window_size{980, 850};
inline constexpr QSize least_window_size{900, 600};

struct WindowSizes {
    QSize initial;
    QSize minimum;
};

// The frame that a window manager adds around the client area before the window is shown, when the
// platform cannot tell yet: a title bar and thin borders.
inline constexpr QMargins assumed_window_frame{8, 40, 8, 8};

WindowSizes window_sizes(QSize available, QMargins frame);
