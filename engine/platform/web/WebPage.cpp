/*
 * Reads the page's insets, cover flag and fullscreen state afresh on each call through small
 * JavaScript functions, and requests fullscreen changes. Nothing is cached on the C++ side.
 */
#include "engine/platform/web/WebPage.h"

#include <emscripten.h>

namespace engine::web {

namespace {

// Edges count 0 to 3 as top, right, bottom, left; a missing or non-numeric inset becomes 0.
EM_JS(double, PageInset, (int edge), {
    var page = Module.brimvalePage;
    var insets = page && page.insets;
    if (!insets) return 0;
    return Number([ insets.top, insets.right, insets.bottom, insets.left ][edge]) || 0;
});

EM_JS(int, PageCovers, (), { return Module.brimvalePage && Module.brimvalePage.covered ? 1 : 0; });

EM_JS(int, PageCanFullscreen, (),
      { return typeof document != "undefined" && document.fullscreenEnabled ? 1 : 0; });

EM_JS(int, PageIsFullscreen, (),
      { return typeof document != "undefined" && document.fullscreenElement ? 1 : 0; });

EM_JS(void, PageSetFullscreen, (int on), {
    if (on) {
        var asked = document.documentElement.requestFullscreen({navigationUI : "hide"});
        // Wraps the result because some browsers return no promise here. The portrait lock waits
        // for fullscreen, which browsers commonly require; if it is refused, only a warning
        // follows.
        Promise.resolve(asked)
            .then(function() {
                if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("portrait");
            })
            .catch(function(error) { console.warn("brimvale: fullscreen: " + error); });
    } else if (document.fullscreenElement) {
        document.exitFullscreen().catch(function(error) { console.warn("brimvale: fullscreen: " + error); });
    }
});

}  // namespace

EdgeInsets SafeInsets() {
    return {static_cast<float>(PageInset(0)), static_cast<float>(PageInset(1)),
            static_cast<float>(PageInset(2)), static_cast<float>(PageInset(3))};
}

bool PageCoversGame() {
    return PageCovers() != 0;
}

bool FullscreenOffered() {
    return PageCanFullscreen() != 0;
}

bool IsFullscreen() {
    return PageIsFullscreen() != 0;
}

// The browser switches later, so IsFullscreen can still give the old state right after this call.
void SetFullscreen(bool fullscreen) {
    PageSetFullscreen(fullscreen ? 1 : 0);
}

}  // namespace engine::web
