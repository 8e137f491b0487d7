#include "engine/backends/web_page.h"

#include <emscripten.h>

namespace engine::web {

std::filesystem::path lastingFolder() { return "/data"; }

void saveLastingFolder() {
  EM_ASM({
    if (Module.quillmoorSaveLasting) Module.quillmoorSaveLasting();
  });
}

void offerDownload(const std::filesystem::path& file, const std::string& name) {
  EM_ASM(
      {
        const bytes = FS.readFile(UTF8ToString($0));
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], {
          type:
            'image/png'
        }));
        link.download = UTF8ToString($1);
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(
            function() { URL.revokeObjectURL(link.href); }, 60000);
      },
      file.c_str(), name.c_str());
}

void showThanksScreen() {
  EM_ASM({
    if (Module.quillmoorThanks) Module.quillmoorThanks();
  });
}

bool WebUrlOpener::openUrl(const std::string& url) {
  if (url.empty()) return false;
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
  return true;
}

}  // namespace engine::web
