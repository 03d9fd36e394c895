#pragma once
// WebPage: what the game in a browser asks of the page around it (app/web). The page knows
// what SDL cannot tell: the screen's safe insets (CSS env(safe-area-inset-*)), whether it
// covers the game (the "turn your phone" card in landscape, a message), and the document's
// fullscreen, which SDL's own request would only make on a later touch. The page keeps its
// answers in Module.brimvalePage; without a page (the tests under Node) everything reads as
// nothing: no insets, not covered, no fullscreen. Only the web build compiles this.

#include "engine/render/Letterbox.h"

namespace engine::web {

// In CSS pixels, which are SDL's window points on the web.
EdgeInsets SafeInsets();
bool PageCoversGame();
// Whether the browser can put the page in fullscreen (not an iPhone's Safari).
bool FullscreenOffered();
bool IsFullscreen();
// The whole page goes fullscreen, so its safe-area layout holds there too; on a phone the
// screen is then held in portrait where the browser allows. Needs the player's touch or
// click in the last few seconds, which a button's press is.
void SetFullscreen(bool fullscreen);

}  // namespace engine::web
