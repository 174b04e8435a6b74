/*
 * Sits between the program and SDL's drawing functions, keeping a list of the calls made so that
 * the same frame can be issued again later. Each wrapper appends a DrawCall to the vector given to
 * Start, then forwards its arguments unchanged and returns SDL's own result. With no vector set,
 * the wrappers only forward. Replay walks such a list and calls the __real_ functions directly, so
 * replaying is never itself recorded. The one piece of shared state is the pointer that Start sets
 * and Stop clears.
 */
#include "draw_capture.h"

// The link wraps these SDL functions (-Wl,--wrap): __wrap_X records, then calls __real_X.
extern "C" {
// The linker resolves these names to SDL's own functions, but only for symbols passed to --wrap.
// Wrapping another function takes the flag, a declaration here, a wrapper, a Kind and a case in
// Replay. C linkage keeps the names unmangled so that they match.
int __real_SDL_SetRenderTarget(SDL_Renderer*, SDL_Texture*);
int __real_SDL_RenderSetViewport(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_SetRenderDrawColor(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8);
int __real_SDL_SetRenderDrawBlendMode(SDL_Renderer*, SDL_BlendMode);
int __real_SDL_RenderFillRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_RenderFillRectF(SDL_Renderer*, const SDL_FRect*);
int __real_SDL_RenderClear(SDL_Renderer*);
int __real_SDL_SetTextureColorMod(SDL_Texture*, Uint8, Uint8, Uint8);
int __real_SDL_SetTextureAlphaMod(SDL_Texture*, Uint8);
int __real_SDL_SetTextureBlendMode(SDL_Texture*, SDL_BlendMode);
int __real_SDL_SetTextureScaleMode(SDL_Texture*, SDL_ScaleMode);
int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
int __real_SDL_RenderCopyExF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                             const SDL_FPoint*, SDL_RendererFlip);
}

namespace {

// Null means not recording. The vector belongs to whoever called Start and must outlive the
// recording, since wrappers write through this pointer until Stop.
std::vector<DrawCall>* recording = nullptr;

// The null test here lets wrappers with nothing to copy call it unconditionally.
void Record(const DrawCall& call) {
    if (recording) recording->push_back(call);
}

// The braces set only the kind; the other fields keep their defaults from the struct. The texture
// is kept as a bare pointer, so it must still exist when the list is replayed.
DrawCall With(DrawCall::Kind kind, SDL_Texture* texture = nullptr) {
    DrawCall c{kind};
    c.texture = texture;
    return c;
}

}  // namespace

extern "C" {

int __wrap_SDL_SetRenderTarget(SDL_Renderer* r, SDL_Texture* t) {
    // A null texture is recorded as it is, because it selects the default target. Recording comes
    // before the real call, so a call that SDL rejects is in the list too.
    Record(With(DrawCall::SetTarget, t));
    return __real_SDL_SetRenderTarget(r, t);
}
int __wrap_SDL_RenderSetViewport(SDL_Renderer* r, const SDL_Rect* rect) {
    // Tested before the DrawCall is built, so that ordinary drawing pays for one branch and not
    // for filling in a struct.
    if (recording) {
        DrawCall c = With(DrawCall::SetViewport);
        // The assignment inside the condition is intended: it notes whether a rectangle was given
        // and copies it only then. The copy is by value because the caller's rectangle may be gone
        // by replay time.
        if ((c.hasDst = rect != nullptr)) c.rect = *rect;
        Record(c);
    }
    return __real_SDL_RenderSetViewport(r, rect);
}
int __wrap_SDL_SetRenderDrawColor(SDL_Renderer* r, Uint8 red, Uint8 g, Uint8 b, Uint8 a) {
    if (recording) {
        DrawCall c = With(DrawCall::SetDrawColor);
        c.rgba[0] = red, c.rgba[1] = g, c.rgba[2] = b, c.rgba[3] = a;
        Record(c);
    }
    return __real_SDL_SetRenderDrawColor(r, red, g, b, a);
}
int __wrap_SDL_SetRenderDrawBlendMode(SDL_Renderer* r, SDL_BlendMode mode) {
    if (recording) {
        DrawCall c = With(DrawCall::SetDrawBlend);
        // Stored as an int because blend modes and scale modes share this field; the kind tells
        // Replay which enum to cast back to.
        c.mode = mode;
        Record(c);
    }
    return __real_SDL_SetRenderDrawBlendMode(r, mode);
}
int __wrap_SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* rect) {
    if (recording) {
        DrawCall c = With(DrawCall::FillRect);
        if ((c.hasDst = rect != nullptr)) c.rect = *rect;
        Record(c);
    }
    return __real_SDL_RenderFillRect(r, rect);
}
int __wrap_SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
    if (recording) {
        DrawCall c = With(DrawCall::FillRectF);
        // Float destinations go in dst and integer ones in rect, while hasDst covers both. Replay
        // must read the one that matches the kind.
        if ((c.hasDst = rect != nullptr)) c.dst = *rect;
        Record(c);
    }
    return __real_SDL_RenderFillRectF(r, rect);
}
int __wrap_SDL_RenderClear(SDL_Renderer* r) {
    Record(With(DrawCall::Clear));
    return __real_SDL_RenderClear(r);
}
int __wrap_SDL_SetTextureColorMod(SDL_Texture* t, Uint8 red, Uint8 g, Uint8 b) {
    if (recording) {
        DrawCall c = With(DrawCall::ColorMod, t);
        // The fourth entry stays 0 here, as texture alpha travels in its own AlphaMod call.
        c.rgba[0] = red, c.rgba[1] = g, c.rgba[2] = b;
        Record(c);
    }
    return __real_SDL_SetTextureColorMod(t, red, g, b);
}
int __wrap_SDL_SetTextureAlphaMod(SDL_Texture* t, Uint8 a) {
    if (recording) {
        DrawCall c = With(DrawCall::AlphaMod, t);
        // Uses the alpha slot alone, the same one Replay reads for this kind.
        c.rgba[3] = a;
        Record(c);
    }
    return __real_SDL_SetTextureAlphaMod(t, a);
}
int __wrap_SDL_SetTextureBlendMode(SDL_Texture* t, SDL_BlendMode mode) {
    if (recording) {
        DrawCall c = With(DrawCall::TextureBlend, t);
        c.mode = mode;
        Record(c);
    }
    return __real_SDL_SetTextureBlendMode(t, mode);
}
int __wrap_SDL_SetTextureScaleMode(SDL_Texture* t, SDL_ScaleMode mode) {
    if (recording) {
        DrawCall c = With(DrawCall::TextureScale, t);
        c.mode = mode;
        Record(c);
    }
    return __real_SDL_SetTextureScaleMode(t, mode);
}
int __wrap_SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src,
                          const SDL_Rect* dst) {
    if (recording) {
        DrawCall c = With(DrawCall::Copy, t);
        if ((c.hasSrc = src != nullptr)) c.src = *src;
        // The integer copy keeps its destination in rect; CopyF and CopyExF below use dst. The
        // source is an integer rectangle in all three.
        if ((c.hasDst = dst != nullptr)) c.rect = *dst;
        Record(c);
    }
    return __real_SDL_RenderCopy(r, t, src, dst);
}
int __wrap_SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src,
                           const SDL_FRect* dst) {
    if (recording) {
        DrawCall c = With(DrawCall::CopyF, t);
        if ((c.hasSrc = src != nullptr)) c.src = *src;
        if ((c.hasDst = dst != nullptr)) c.dst = *dst;
        Record(c);
    }
    return __real_SDL_RenderCopyF(r, t, src, dst);
}
int __wrap_SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src,
                             const SDL_FRect* dst, double angle, const SDL_FPoint* center,
                             SDL_RendererFlip flip) {
    if (recording) {
        DrawCall c = With(DrawCall::CopyExF, t);
        if ((c.hasSrc = src != nullptr)) c.src = *src;
        if ((c.hasDst = dst != nullptr)) c.dst = *dst;
        // Whether a centre was given has to be remembered: null makes SDL turn the picture about
        // the middle of its destination, which a zeroed point would not.
        if ((c.hasCenter = center != nullptr)) c.center = *center;
        c.angle = angle;
        c.flip = flip;
        Record(c);
    }
    return __real_SDL_RenderCopyExF(r, t, src, dst, angle, center, flip);
}

}  // extern "C"

namespace draw_capture {

// Appends without clearing, so a reused vector keeps its earlier calls. A second Start without a
// Stop redirects recording to the new vector.
void Start(std::vector<DrawCall>& into) { recording = &into; }
void Stop() { recording = nullptr; }

// Straight to SDL, as a program without the engine would call it.
void Replay(SDL_Renderer* r, const std::vector<DrawCall>& calls) {
    // Order matters, since colours, blend modes and targets apply to the draws after them: a
    // SetDrawColor must come before the FillRect it tints. State set before Start is not in the
    // list, so the replay begins from whatever the renderer and textures then hold.
    for (const DrawCall& c : calls) {
        // Points into the list's own element and is null where the original call passed null. Only
        // the three copy kinds use it.
        const SDL_Rect* src = c.hasSrc ? &c.src : nullptr;
        switch (c.kind) {
            case DrawCall::SetTarget:
                __real_SDL_SetRenderTarget(r, c.texture);
                break;
            case DrawCall::SetViewport:
                // Viewports and integer fills share rect and hasDst with Copy, so null again
                // stands for the whole target.
                __real_SDL_RenderSetViewport(r, c.hasDst ? &c.rect : nullptr);
                break;
            case DrawCall::SetDrawColor:
                __real_SDL_SetRenderDrawColor(r, c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]);
                break;
            case DrawCall::SetDrawBlend:
                // Turns the stored int back into the enum that this kind was recorded with.
                __real_SDL_SetRenderDrawBlendMode(r, static_cast<SDL_BlendMode>(c.mode));
                break;
            case DrawCall::FillRect:
                __real_SDL_RenderFillRect(r, c.hasDst ? &c.rect : nullptr);
                break;
            case DrawCall::FillRectF:
                __real_SDL_RenderFillRectF(r, c.hasDst ? &c.dst : nullptr);
                break;
            case DrawCall::Clear:
                __real_SDL_RenderClear(r);
                break;
            case DrawCall::ColorMod:
                __real_SDL_SetTextureColorMod(c.texture, c.rgba[0], c.rgba[1], c.rgba[2]);
                break;
            case DrawCall::AlphaMod:
                __real_SDL_SetTextureAlphaMod(c.texture, c.rgba[3]);
                break;
            case DrawCall::TextureBlend:
                __real_SDL_SetTextureBlendMode(c.texture, static_cast<SDL_BlendMode>(c.mode));
                break;
            case DrawCall::TextureScale:
                __real_SDL_SetTextureScaleMode(c.texture, static_cast<SDL_ScaleMode>(c.mode));
                break;
            case DrawCall::Copy:
                __real_SDL_RenderCopy(r, c.texture, src, c.hasDst ? &c.rect : nullptr);
                break;
            case DrawCall::CopyF:
                __real_SDL_RenderCopyF(r, c.texture, src, c.hasDst ? &c.dst : nullptr);
                break;
            case DrawCall::CopyExF:
                // Angle and flip are passed as recorded; the destination and the centre each
                // become null again if they were null in the original call.
                __real_SDL_RenderCopyExF(r, c.texture, src, c.hasDst ? &c.dst : nullptr, c.angle,
                                         c.hasCenter ? &c.center : nullptr, c.flip);
                break;
        }
    }
}

}  // namespace draw_capture
