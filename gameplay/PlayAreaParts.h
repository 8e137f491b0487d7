#pragma once
// The pieces both play areas are built and played with: the jar draw and its bodies, the floor
// strips, the fill markers, the dial, the status labels, the fish physics and the two box tests
// that decide a jar. Level mode and time attack are twin classes; what they do alike lives here
// once.

#include <array>
#include <functional>
#include <string>

#include "engine/geometry.h"

namespace engine {
class Label;
class Node;
class PhysicsShapeCache;
class ProgressTimer;
class Sprite;
}  // namespace engine
class Hand_Indication;

namespace playarea {

/// The jar's row of the layout table, already scaled to window units.
struct JarPlace {
  float spawnMinX = 0, spawnY = 0, spawnMaxX = 0;
  float capX = 0, capY = 0;
  float jarX = 0, jarY = 0;
};
/// Draws the jar of a new play area from the saved "WhichJarCome", stores it in WhichJarCNT
/// and returns where it stands.
JarPlace chooseJar();

/// The bodies the fish fall on.
struct JarBodies {
  engine::Sprite* table = nullptr;
  engine::Sprite* jar = nullptr;        ///< collision bitmask 2
  engine::Sprite* cap = nullptr;        ///< collision bitmask 1
  engine::Sprite* secondCap = nullptr;  ///< jars 17, 21 and 33 only
};
/// Table, jar, cap and second cap of `jar`, with their bodies from `cache`.
JarBodies addJarBodies(engine::Node* layer, engine::PhysicsShapeCache* cache, int jar,
                       const JarPlace& place);

/// The invisible half-size fish that marks where the next fish is spawned.
engine::Sprite* addSpawnPoint(engine::Node* layer);
/// The two invisible overflow strips beside the table, each `widthFactor` pictures wide.
std::array<engine::Sprite*, 2> addFloorStrips(engine::Node* layer, float widthFactor);
/// The three fill markers of `jar`, tag 0, at their places in the jar's row.
std::array<engine::Sprite*, 3> addFillMarkers(engine::Node* layer, int jar, bool visible);

/// "PA_Progress_BG.png" at (387, 933) with its radial dial at 0 % as a child.
engine::Sprite* addDialFrame(engine::Node* layer, engine::ProgressTimer*& dial);
/// "back-button.png" at (40, 972): low enough that its top edge stays inside the window once the
/// layer is squeezed and lifted for the tall screen (at 980 it would pass it by 4 units).
engine::Sprite* addBackButton(engine::Node* layer);
/// Where the status bar shows the level number (level mode) or the jar count (time attack): left
/// of the dial, clear of its ring and of the back button.
inline constexpr float kStatusLeftX = 205;
inline constexpr float kStatusY = 975;
/// "HIGH SCORE" at (669, 1002).
engine::Label* addHighScoreTitle(engine::Node* layer);
/// The saved best score at (676, 965), two digits at least.
engine::Label* addBestScoreLabel(engine::Node* layer);

/// A small fish of picture `name` + ".png" at `at`, on a soft spring to `jar`.
engine::Sprite* spawnSmallFish(engine::Node* layer, engine::Sprite* jar, const std::string& name,
                               engine::Vec2 at);
/// Turns `puffer` into a puffer fish of the chosen skin, on a new spring to `jar`; while `next`
/// (the next, still small fish) is given, linked to it and held twice as firmly.
void puffUp(engine::Node* layer, engine::Sprite* jar, engine::Sprite* puffer, engine::Sprite* next);

/// True when the bounding boxes of `a` and `b` overlap.
bool touches(const engine::Node* a, const engine::Node* b);
/// For each fish 1..fishCount and each marker not yet reached that it covers: `reach(marker)`.
void forEachCoveredMarker(const std::array<engine::Sprite*, 201>& fish, int fishCount,
                          const std::array<engine::Sprite*, 3>& markers,
                          const std::function<void(engine::Sprite*)>& reach);
/// Marks `marker` reached and counts it in the first marker's tag; returns the new count.
int markReached(engine::Sprite* marker, const std::array<engine::Sprite*, 3>& markers);
/// How long a won jar stays on screen, its tick shown, before the next jar comes.
inline constexpr float kWinShowSeconds = 1.0f;
/// Fills `dial` from 0 to 100 % in 8 s; then, at once, shows `tick`, plays the star chime and
/// calls `won`, and kWinShowSeconds later calls `next`. Stopping the dial's actions stops all.
void fillDial(engine::ProgressTimer* dial, engine::Sprite* tick, std::function<void()> won,
              std::function<void()> next);
/// True when a fish 1..fishCount lies on one of the two strips.
bool anyFishOnStrips(const std::array<engine::Sprite*, 201>& fish, int fishCount,
                     const std::array<engine::Sprite*, 2>& strips);

/// Puts the spawn point under the finger's x on the spawn line, kept within its two ends.
void moveSpawnPoint(engine::Sprite* spawnPoint, float x, float y, float minX, float maxX);
/// Shows each marker 0.5 s from now (after a drop).
void revealMarkersLater(const std::array<engine::Sprite*, 3>& markers);
/// Saves "WhichJarCome" one higher (a jar was filled) and flushes.
void unlockNextJar();
/// The caption under the first-play hint's hand.
inline constexpr const char* kFirstPlayCaption = "Drag to pour, lift to drop: fill to the marks";
/// The first-play hint: while "FirstIndication" is false, the hand slides to and fro across the
/// jar for ever with its caption under it; then the key is saved true and flushed, so the hint
/// shows once for both modes.
void showFirstPlayHint(Hand_Indication* hand);

}  // namespace playarea
