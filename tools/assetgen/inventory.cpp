/*
 * Builds the flat list of asset names with a kind for each. Fixed names come first and get their
 * kind from their extension through kindOf; the particle texture and the names numbered by jar and
 * by fish follow and are entered as pictures outright. The numbered part grows with kJarCount and
 * kSkinCount. Names are neither looked up on disk nor tested for duplicates.
 */
#include "inventory.h"

#include "fish_skins.h"
#include "jar_layout.h"
#include "particles.h"

namespace assetgen {

AssetKind kindOf(const std::string& name) {
  auto ends = [&](const char* ext) {
    const std::string e = ext;
    // The length test must come first because size() is unsigned: for "a" and ".mp3", 1 - 4 would
    // wrap round and compare would throw.
    return name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
  };
  if (ends(".mp3")) return AssetKind::Sound;
  if (ends(".ttf")) return AssetKind::Font;
  if (ends(".plist")) return AssetKind::PropertyList;
  // No name is rejected: an unknown, missing or upper-case extension, as in "X.MP3", ends up here
  // too.
  return AssetKind::Picture;
}

std::vector<AssetName> assetInventory() {
  static const char* const kNamed[] = {
      // Splash and main menu.
      "QB_SpaceScreenPortrait.png", "SpaceScreenPortrait.png", "SpaceScreenLandscape.png",
      "MS_BG.png", "MS_Title.png", "MS_Btn_Quest.png", "MS_Btn_Timer.png", "MS_SettingBG.png",
      "MS_SettingBtn.png", "MS_Music_on.png", "MS_Music_off.png", "MS_Sound_on.png",
      "MS_Sound-off.png", "MS_Puffer.png",
      // Play areas.
      "PA_BG.png", "PA_Status.png", "PA_Progress_BG.png", "PA_Progress.png", "PA_Right.png",
      "back-button.png", "PA_FIshBtn.png", "PA_Table.png", "Small_Fish.png", "PA_Dummy.png",
      "PA_ProgressStatus_1.png", "PA_ProgressStatus_2.png", "PA_WinBanner.png",
      "PAT_TimeProgress.png", "PAT_Progress_back.png", "PAT_Progress.png", "PAT_JarIcon.png",
      // Game over and the video offer.
      "GO_BG.png", "GO_Popup.png", "GO_TIme_Popup.png", "GO_Not_Enough.png", "GO_OverFill.png",
      "GO_TimeUp.png", "GO_Replay.png", "WatchVide_popup.png", "Watch_videoBtn.png",
      "Watch_Cancle.png", "Loading_BG_2.png", "LF_loading.png",
      // Shop.
      "Shop_BG.png", "Shop_BackButton.png", "ScrollButton.png", "ScrollButtonAds.png",
      "ScrollButtonSelected.png",
      // Hints.
      "Hand_Indication.png", "round_indication.png", "arrow.png", "Hint_Caption.png",
      // Sounds, font, particles and bodies.
      "PufferFishBGMusic.mp3", "tap button.mp3", "drop1 (2).mp3", "put_in_fridge.mp3",
      "Effect_star.mp3", "tool_particle.mp3", "cheer.mp3", "jar_lost.mp3", "COUTURE-BLD.ttf",
      "Tool_Completion.plist", "PhaseCompleteParticle.plist", "PufferFish.plist"};
  std::vector<AssetName> out;
  for (const char* name : kNamed) out.push_back({name, kindOf(name)});
  out.push_back({kParticleTexture, AssetKind::Picture});
  for (int jar = 1; jar <= kJarCount; ++jar) {
    out.push_back({"Fish_Jar_" + std::to_string(jar) + ".png", AssetKind::Picture});
    out.push_back({"PA_Cap_" + std::to_string(jar) + ".png", AssetKind::Picture});
  }
  // Second lids with a picture of their own, spelled as capName(17, true) and capName(21, true)
  // give them. Jar 33 repeats its own cap on its second mouth, so it needs no entry.
  out.push_back({"PA_Cap_17_2.png", AssetKind::Picture});
  out.push_back({"PA_Cap_21_2.png", AssetKind::Picture});
  for (int fish = 1; fish <= kSkinCount; ++fish) {
    const std::string n = std::to_string(fish);
    out.push_back({"Puffer_Fish_" + n + ".png", AssetKind::Picture});
    out.push_back({"SS_FishScroll_" + n + ".png", AssetKind::Picture});
    out.push_back({"SS_FishScroll_Ads_" + n + ".png", AssetKind::Picture});
  }
  return out;
}

}  // namespace assetgen
