#pragma once
// The frame that an X window manager is going to put around a window, asked
// of it before the window is first mapped, so that the window can be placed
// by its frame from the start instead of moving once it is framed.

#include <QMargins>
#include <QtGui/qwindowdefs.h>

#include <optional>

namespace plivarel {

// The margins of the frame of the native window fenetre (QWidget::winId),
// which exists and is not mapped yet: what the window manager answers to
// _NET_REQUEST_FRAME_EXTENTS. Nothing when the platform is not X11, when no
// window manager runs (nobody frames the window), when it does not take the
// request, or when it does not answer within a tenth of a second.
std::optional<QMargins> margesCadreX11(WId fenetre);

} // namespace plivarel
