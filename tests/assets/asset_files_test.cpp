// Every file the game loads is in the asset folder and decodes: the generator's inventory, and
// every asset name written in the game's sources (numbered patterns expanded).

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "inventory.h"

namespace {

namespace fs = std::filesystem;
using assetgen::AssetKind;

const std::string kAssets = QUILL_TEST_ASSET_DIR;

// Starts the SDL libraries once for the whole suite, because problemWith decodes through them, and
// closes them in reverse order at the end. Each test then compares problemWith's text with an
// empty string, so a failure prints the cause.
class AssetFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Must be set before SDL_Init, which picks the audio driver. The dummy driver lets the mixer
    // open on a machine without a sound device.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_NE(IMG_Init(IMG_INIT_PNG), 0);
    ASSERT_EQ(TTF_Init(), 0);
    Mix_Init(MIX_INIT_MP3);
    // Mix_LoadWAV needs an open device, since it converts samples to the output format while
    // loading.
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }

  // Empty when the file is there and decodes as its kind.
  static std::string problemWith(const std::string& name) {
    const std::string path = kAssets + "/" + name;
    if (!fs::exists(path)) return "missing";
    switch (assetgen::kindOf(name)) {
      case AssetKind::Picture: {
        SDL_Surface* s = IMG_Load(path.c_str());
        // The null test comes first, so a failed load is never dereferenced; an empty picture
        // counts as a failure too.
        const bool ok = s && s->w > 0 && s->h > 0;
        if (s) SDL_FreeSurface(s);
        return ok ? "" : std::string("not a picture: ") + IMG_GetError();
      }
      case AssetKind::Sound: {
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        const bool ok = c && c->alen > 0;
        if (c) Mix_FreeChunk(c);
        return ok ? "" : std::string("not a sound: ") + Mix_GetError();
      }
      case AssetKind::Font: {
        TTF_Font* f = TTF_OpenFont(path.c_str(), 25);
        const bool ok = f && TTF_FontHeight(f) > 0;
        if (f) TTF_CloseFont(f);
        return ok ? "" : std::string("not a font: ") + TTF_GetError();
      }
      case AssetKind::PropertyList: {
        pugi::xml_document doc;
        if (!doc.load_file(path.c_str())) return "not XML";
        // In pugixml a lookup on a missing node gives an empty node, so the chain needs no check
        // in between and ends up false.
        return doc.child("plist").child("dict") ? "" : "no <plist><dict>";
      }
    }
    return "unknown kind";
  }
};

TEST_F(AssetFiles, EveryInventoryFileExistsAndDecodes) {
  const auto inventory = assetgen::assetInventory();
  // Guards the loop below, which would pass without checking anything if the inventory came back
  // empty.
  EXPECT_GT(inventory.size(), 240u);
  for (const auto& asset : inventory) {
    EXPECT_EQ(problemWith(asset.name), "") << asset.name;
  }
}

// The numbers each pattern the game formats takes.
std::vector<int> numbersFor(const std::string& pattern) {
  // Both ends are included: {1, 30} yields 30 numbers, from 1 to 30.
  static const std::map<std::string, std::pair<int, int>> kRanges = {
      {"Fish_Jar_%d.png", {1, 50}},
      {"PA_Cap_%d.png", {1, 50}},
      {"Puffer_Fish_%d.png", {1, 30}},
      {"SS_FishScroll_%d.png", {1, 30}},
      {"SS_FishScroll_Ads_%d.png", {1, 30}}};
  if (pattern == "PA_Cap_%d_2.png") return {17, 21};
  const auto it = kRanges.find(pattern);
  // An unknown pattern gives an empty list, which the caller reports as a failure instead of
  // skipping the name.
  if (it == kRanges.end()) return {};
  std::vector<int> out;
  for (int n = it->second.first; n <= it->second.second; ++n) out.push_back(n);
  return out;
}

TEST_F(AssetFiles, EveryNameTheGameSourcesLoadIsThere) {
  // Matches a quoted string on one line that ends in one of the four extensions; group 1 is the
  // name without its quotes. At least one character must stand before the dot, so a bare ".png"
  // used as a suffix is not collected.
  const std::regex literal(R"re("([^"\n]+\.(png|mp3|ttf|plist))")re");
  std::set<std::string> names;
  for (const char* folder : {"app", "gameplay", "screens", "hints", "services"}) {
    const fs::path root = fs::path(QUILL_TEST_SOURCE_DIR) / folder;
    if (!fs::exists(root)) continue;
    // Goes through subfolders as well, and reads whole files, so a quoted name inside a comment is
    // checked like one in code.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // Kept in a named string because the regex iterators point into it for the whole loop.
      const std::string source = text.str();
      for (std::sregex_iterator m(source.begin(), source.end(), literal), end; m != end; ++m) {
        // The set merges repeats, so a name used in several sources is checked once.
        names.insert((*m)[1].str());
      }
    }
  }
  // Names the game hands to the platform rather than loading from its assets.
  const std::set<std::string> notAssets = {"ScreenShot.png"};
  for (const std::string& name : names) {
    if (notAssets.count(name)) continue;
    if (name.find('%') == std::string::npos) {
      EXPECT_EQ(problemWith(name), "") << name;
      continue;
    }
    const std::vector<int> numbers = numbersFor(name);
    // A new numbered pattern in the sources fails here until numbersFor knows its range.
    EXPECT_FALSE(numbers.empty()) << "no number range known for " << name;
    for (int n : numbers) {
      char expanded[128];
      // The collected name itself serves as the format: "Puffer_Fish_%d.png" with 7 becomes
      // "Puffer_Fish_7.png". Names without a percent sign never get this far.
      std::snprintf(expanded, sizeof expanded, name.c_str(), n);
      EXPECT_EQ(problemWith(expanded), "") << expanded;
    }
  }
}

TEST_F(AssetFiles, ParticleFilesNameTheirTexture) {
  for (const char* name : {"Tool_Completion.plist", "PhaseCompleteParticle.plist"}) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((kAssets + "/" + name).c_str())) << name;
    std::string texture;
    for (pugi::xml_node key : doc.child("plist").child("dict").children("key")) {
      // A property list stores each value as the element after its key, so the texture's file name
      // is the key's next sibling.
      if (std::string(key.text().get()) == "texture") texture = key.next_sibling().text().get();
    }
    EXPECT_EQ(problemWith(texture), "") << name << " names " << texture;
  }
}

}  // namespace
