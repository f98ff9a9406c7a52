#include "graphics/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>
#include <utility>

namespace tavelind {
namespace {

constexpr std::array<std::uint32_t, 16> palette{0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

/// A key that sends no text, and the key of the keypad that stands for it.
struct KeyBinding {
    Key key;
    SDL_Keycode code;
    SDL_Keycode keypad_code = SDLK_UNKNOWN;
};

constexpr KeyBinding bindings[] = {
    {Key::backspace, SDLK_BACKSPACE},
    {Key::tab, SDLK_TAB},
    {Key::enter, SDLK_RETURN},
    {Key::enter, SDLK_KP_ENTER},
    {Key::escape, SDLK_ESCAPE},
    {Key::home, SDLK_HOME, SDLK_KP_7},
    {Key::up, SDLK_UP, SDLK_KP_8},
    {Key::page_up, SDLK_PAGEUP, SDLK_KP_9},
    {Key::left, SDLK_LEFT, SDLK_KP_4},
    {Key::right, SDLK_RIGHT, SDLK_KP_6},
    {Key::end, SDLK_END, SDLK_KP_1},
    {Key::down, SDLK_DOWN, SDLK_KP_2},
    {Key::page_down, SDLK_PAGEDOWN, SDLK_KP_3},
    {Key::insert, SDLK_INSERT, SDLK_KP_0},
    {Key::del, SDLK_DELETE, SDLK_KP_PERIOD},
};

[[noreturn]] void fail() { throw GraphicsError(SDL_GetError()); }

/// Whether the key press just taken from the queue also sent text, as the keypad does with Num Lock.
bool text_follows() {
    SDL_Event next;
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) == 1 && next.type == SDL_TEXTINPUT;
}

/// Characters are not taken from here but from text events, which know the keyboard layout.
std::optional<Key> key_without_text(const SDL_Keysym& pressed) {
    if (pressed.sym == SDLK_UNKNOWN) return std::nullopt;
    if (pressed.sym == SDLK_x && (pressed.mod & KMOD_ALT) != 0) return Key::alt_x;
    if (pressed.sym >= SDLK_F1 && pressed.sym <= SDLK_F9) {
        return static_cast<Key>(static_cast<int>(Key::f1) + (pressed.sym - SDLK_F1));
    }
    if (pressed.sym >= SDLK_F10 && pressed.sym <= SDLK_F12) return Key::other_extended;
    for (const KeyBinding& binding : bindings) {
        if (pressed.sym == binding.code) return binding.key;
        if (pressed.sym == binding.keypad_code && (pressed.mod & KMOD_NUM) == 0 && !text_follows()) return binding.key;
    }
    return std::nullopt;
}

/// Without a screen SDL falls back on a driver that shows nothing, where the program would wait for ever.
void start_video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Wayland cannot be there without this directory, and trying it would print a complaint of its own.
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail();
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        throw GraphicsError("No display was found on which to open a window");
    }
    // X takes plain pixels, which spares loading OpenGL.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

int largest_whole_scale() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return 1;
    return std::max(1, std::min(screen.w / Canvas::width, screen.h / Canvas::height));
}

class Window final : public Display {
public:
    explicit Window(std::string title) : title_(std::move(title)) {}
    ~Window() override {
        SDL_FreeSurface(picture_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void open() override {
        start_video();
        const int scale = largest_whole_scale();
        picture_ = SDL_CreateRGBSurfaceWithFormat(0, Canvas::width, Canvas::height, 32, SDL_PIXELFORMAT_RGB888);
        if (picture_ == nullptr) fail();
        window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   scale * Canvas::width, scale * Canvas::height, SDL_WINDOW_RESIZABLE);
        if (window_ == nullptr || SDL_GetWindowSurface(window_) == nullptr) fail();
        // Any smaller, and strokes of the lettering would drop out.
        SDL_SetWindowMinimumSize(window_, Canvas::width, Canvas::height);
        SDL_StartTextInput();
    }

    void show(const Canvas& canvas) override {
        std::transform(canvas.pixels().begin(), canvas.pixels().end(), static_cast<std::uint32_t*>(picture_->pixels),
                       [](Colour colour) { return palette[static_cast<std::size_t>(colour)]; });
        present();
    }

    Key next_key() override {
        while (keys_.empty()) {
            SDL_Event event;
            if (SDL_WaitEvent(&event) == 0) fail();
            handle(event);
        }
        const Key key = keys_.front();
        keys_.pop_front();
        return key;
    }

    void wait_for_frame() override {
        using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;
        std::this_thread::sleep_until(std::chrono::floor<Frames>(std::chrono::steady_clock::now()) + Frames(1));
        for (SDL_Event event; window_ != nullptr && SDL_PollEvent(&event) != 0;) handle(event);
    }

private:
    /// Scales the picture, without smoothing, to the largest size that the window holds in proportion.
    void present() {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (surface == nullptr) return;
        const int width = std::min(surface->w, surface->h * Canvas::width / Canvas::height);
        const int height = width * Canvas::height / Canvas::width;
        SDL_Rect target{(surface->w - width) / 2, (surface->h - height) / 2, width, height};
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_BlitScaled(picture_, nullptr, surface, &target);
        SDL_UpdateWindowSurface(window_);
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            keys_.push_back(Key::close_window);
        } else if (event.type == SDL_KEYDOWN) {
            const std::optional<Key> key = key_without_text(event.key.keysym);
            if (key) keys_.push_back(*key);
            text_is_taken_ = key == Key::alt_x;
        } else if (event.type == SDL_TEXTINPUT && !std::exchange(text_is_taken_, false)) {
            for (const char byte : std::string_view(event.text.text)) keys_.push_back(key_of(byte));
        } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                     event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            present();
        }
    }

    std::string title_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* picture_ = nullptr;  ///< The canvas as last shown, in colour.
    std::deque<Key> keys_;
    bool text_is_taken_ = false;  ///< Alt-X also sends an "x", which is not a second key.
};

}  // namespace

std::unique_ptr<Display> make_window(std::string title) { return std::make_unique<Window>(std::move(title)); }

}  // namespace tavelind
