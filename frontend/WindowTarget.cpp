/*
 * Couples a resizable window with a renderer for it. Create makes the window first, then the
 * renderer, and destroys the window again when the second step fails. Width and Height ask the
 * renderer on each call instead of storing a size, so a resize shows at the next query.
 */
#include "frontend/WindowTarget.h"

namespace frontend {

std::unique_ptr<WindowTarget> WindowTarget::Create(const char* title, int width, int height,
                                                   std::string& error) {
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Flags 0: the best renderer that works. Asking for an accelerated one fails outright on a
    // machine without one instead of falling back to software.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<WindowTarget>(new WindowTarget(window, renderer));
}

WindowTarget::~WindowTarget() {
    // Reverse order of creation: the renderer draws into the window.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

int WindowTarget::Width() const {
    int width = 0;
    int height = 0;
    // 1 rather than 0 on failure, so a caller dividing by the width does not divide by zero.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return 1;
    return width;
}

int WindowTarget::Height() const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return 1;
    return height;
}

}  // namespace frontend
