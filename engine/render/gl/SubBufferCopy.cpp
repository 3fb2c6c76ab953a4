/*
 * Looks for GLX at run time and, if the current context can copy parts of its back buffer, wraps
 * that function together with the display and drawable. Whatever is lacking on the way, from the
 * library to the function itself, ends the search with null, so a caller must be able to do
 * without. ForCurrentContext has to run while the window's context is current, and Show then keeps
 * to the drawable found at that time.
 */
#include "engine/render/gl/SubBufferCopy.h"

#include <string_view>

#include <dlfcn.h>

namespace Engine {
namespace {

// The few of GLX's functions that this needs, without the X headers and their macros.
using GetCurrent = void* (*)();
using GetCurrentDrawable = unsigned long (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);
using GetProcAddress = void* (*)(const unsigned char* name);

constexpr int kGlxScreen = 0x800C;
constexpr std::string_view kExtension = "GLX_MESA_copy_sub_buffer";

// Matches whole words of a list separated by spaces, since one extension's name can be the start
// of another's. In "GLX_A_b GLX_A" the search for "GLX_A" first hits at 0, where '_' follows, and
// then at 8, where the text ends.
bool HasExtension(std::string_view all, std::string_view name) {
    for (size_t at = all.find(name); at != std::string_view::npos; at = all.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at == 0 || all[at - 1] == ' ') && (end == all.size() || all[end] == ' ')) return true;
    }
    return false;
}

template <class Function>
Function Find(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

std::unique_ptr<SubBufferCopy> SubBufferCopy::ForCurrentContext() {
    // Only looked up: SDL has loaded it when, and only when, it drew with GLX.
    void* const glx = dlopen("libGLX.so.0", RTLD_LAZY | RTLD_NOLOAD);
    // With RTLD_NOLOAD, dlopen gives null for a library that is not in the process yet, instead of
    // loading it.
    if (!glx) return nullptr;
    const auto currentContext = Find<GetCurrent>(glx, "glXGetCurrentContext");
    const auto currentDisplay = Find<GetCurrent>(glx, "glXGetCurrentDisplay");
    const auto currentDrawable = Find<GetCurrentDrawable>(glx, "glXGetCurrentDrawable");
    const auto queryContext = Find<QueryContext>(glx, "glXQueryContext");
    const auto queryExtensions = Find<QueryExtensions>(glx, "glXQueryExtensionsString");
    const auto procAddress = Find<GetProcAddress>(glx, "glXGetProcAddressARB");
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !queryExtensions || !procAddress)
        return nullptr;

    void* const context = currentContext();
    void* const display = currentDisplay();
    const unsigned long drawable = currentDrawable();
    int screen = 0;
    // For glXQueryContext 0 means success, unlike for the values beside it.
    if (!context || !display || drawable == 0 || queryContext(display, context, kGlxScreen, &screen) != 0)
        return nullptr;
    const char* const extensions = queryExtensions(display, screen);
    // This comes before the function's lookup, because glXGetProcAddressARB can return a pointer
    // even for a function that the driver does not support.
    if (!extensions || !HasExtension(extensions, kExtension)) return nullptr;
    const auto copy =
        reinterpret_cast<CopySubBuffer>(procAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    if (!copy) return nullptr;
    return std::unique_ptr<SubBufferCopy>(new SubBufferCopy(copy, display, drawable));
}

void SubBufferCopy::Show(std::span<const PixelRect> areas) const {
    for (const PixelRect& area : areas) mCopy(mDisplay, mDrawable, area.x, area.y, area.width, area.height);
}

}  // namespace Engine
