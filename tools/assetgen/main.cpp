// quill_assetgen: makes every asset of the game from source.
//
//   quill_assetgen --out resources --font COUTURE-BLD.ttf [--sheet docs/contact_sheet.png]
//                  [--icons packaging/icons --icon-name ID] [--web-icons web/icons]
//
// Pictures, jar/cap/table bodies, particle files and sounds are written into --out; the font
// is only read (the build copies it into the asset folder); the desktop icons go into --icons,
// named ID, and the web page's into --web-icons. Same sources, same bytes.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "icon.h"
#include "inventory.h"
#include "jar_shape.h"
#include "painters.h"
#include "particles.h"
#include "shape_file.h"
#include "sounds.h"
#include "table_shape.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Files of ours in the folder that the inventory no longer names are left-overs: remove them,
// so that the folder is exactly what the sources make.
void removeStale(const std::string& dir, const std::set<std::string>& expected) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    const bool ours = ext == ".png" || ext == ".mp3" || ext == ".plist";
    if (ours && !expected.count(name)) {
      std::printf("assetgen: removing stale %s\n", name.c_str());
      fs::remove(entry.path());
    }
  }
}

int run(int argc, char** argv) {
  std::string out;
  std::string fontPath;
  std::string sheet;
  std::string icons;
  std::string iconName;
  std::string webIcons;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--out") {
      out = argv[i + 1];
    } else if (option == "--font") {
      fontPath = argv[i + 1];
    } else if (option == "--sheet") {
      sheet = argv[i + 1];
    } else if (option == "--icons") {
      icons = argv[i + 1];
    } else if (option == "--icon-name") {
      iconName = argv[i + 1];
    } else if (option == "--web-icons") {
      webIcons = argv[i + 1];
    } else {
      std::fprintf(stderr, "assetgen: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  if (out.empty() || fontPath.empty() || icons.empty() != iconName.empty()) {
    std::fprintf(stderr,
                 "usage: quill_assetgen --out DIR --font TTF [--sheet PNG] [--icons DIR "
                 "--icon-name ID] [--web-icons DIR]\n");
    return 2;
  }
  fs::create_directories(out);
  Font font(fontPath);
  std::vector<std::string> written;
  const PaintContext ctx{out, font, &written};

  std::vector<JarShape> jars;
  for (int jar = 1; jar <= kJarCount; ++jar) jars.push_back(buildJar(jar));
  const TableShape table = buildTable();

  std::set<std::string> capsPainted;
  for (const JarShape& jar : jars) {
    paintJar(ctx, jar);
    // Jar 33 puts its own cap on both mouths: one picture.
    for (const CapShape& cap : jar.caps) {
      if (capsPainted.insert(cap.name).second) paintCap(ctx, cap);
    }
  }
  paintTable(ctx, table);
  paintPlayItems(ctx);
  paintFish(ctx);
  paintMenus(ctx);
  paintPopups(ctx);
  paintHints(ctx);
  const std::vector<std::string> pictures = written;

  writeText(out + "/PufferFish.plist", shapeFileText(jars, table));
  writeText(out + "/Tool_Completion.plist", toolCompletionParticles());
  writeText(out + "/PhaseCompleteParticle.plist", phaseCompleteParticles());
  written.insert(written.end(),
                 {"PufferFish.plist", "Tool_Completion.plist", "PhaseCompleteParticle.plist"});
  makeSounds(out, written);

  // Every name the game loads is made, and nothing else.
  std::set<std::string> expected;
  for (const AssetName& a : assetInventory()) {
    if (a.kind != AssetKind::Font) expected.insert(a.name);
  }
  const std::set<std::string> made(written.begin(), written.end());
  int missing = 0;
  for (const std::string& name : expected) {
    if (!made.count(name)) {
      std::fprintf(stderr, "assetgen: %s was not made\n", name.c_str());
      ++missing;
    }
  }
  for (const std::string& name : made) {
    if (!expected.count(name)) {
      std::fprintf(stderr, "assetgen: %s is not in the inventory\n", name.c_str());
      ++missing;
    }
  }
  if (missing > 0) return 1;
  removeStale(out, expected);
  if (!sheet.empty()) makeContactSheet(out, jars, pictures, font, sheet);
  if (!icons.empty()) writeDesktopIcons(icons, iconName);
  if (!webIcons.empty()) writeWebIcons(webIcons);
  std::printf("assetgen: %zu files in %s\n", made.size(), out.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
}
