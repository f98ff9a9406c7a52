#pragma once

#include "graphics/canvas.h"
#include "graphics/graphics_error.h"
#include "graphics/key.h"

namespace tavelind {

/// Where the canvas is shown and the keys come from. Failures are thrown as GraphicsError.
class Display {
public:
    virtual ~Display() = default;

    virtual void open() = 0;
    virtual void show(const Canvas& canvas) = 0;

    /// Waits for a key press. Keys typed at other times are kept and come first.
    virtual Key next_key() = 0;

    /// Waits for the next frame; this also works before the display is open.
    virtual void wait_for_frame() = 0;
};

}  // namespace tavelind
