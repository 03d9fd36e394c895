// brimvale-web-icons: writes the web page's icons, drawn from the café's art, as PNG files.
//   brimvale-web-icons [DIR]   (app/web of the source tree by default)
// The pictures are committed; a test checks they are still what AppIcon draws.
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/platform/sdl/PngFile.h"
#include "tools/webicons/AppIcon.h"

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : BRIMVALE_WEB_DIR;
    for (const auto& icon : Brimvale::AppIcon::kWebIcons) {
        std::string error;
        if (!engine::WritePng(Brimvale::AppIcon::Picture(icon.size, icon.maskable), dir / icon.file, error)) {
            std::cerr << "brimvale-web-icons: " << error << '\n';
            return 1;
        }
        std::cout << (dir / icon.file).string() << '\n';
    }
    return 0;
}
