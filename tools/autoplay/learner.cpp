#include "learner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <random>

#include "engine/director.h"
#include "engine/menu_item.h"
#include "engine/sprite.h"
#include "engine/testing/harness.h"
#include "gameplay/PlayArea.h"
#include "human_hand.h"
#include "launch_state.h"
#include "screen_reading.h"
#include "screens/GameOver.h"
#include "screens/VideoPopup.h"

namespace autoplay {

namespace {

constexpr double kFramesPerSecond = 60.0;
// Longest a player waits for a screen to come, or for a dropped jar to be judged, before
// deciding that nothing will happen.
constexpr double kScreenWaitSeconds = 15.0;
constexpr double kJudgeWaitSeconds = 30.0;
// A pour that brings no count for this long (while counts have been shown before) pours
// nothing: the player lifts and starts again.
constexpr int kNothingComesFrames = 90;
constexpr int kLongestPourFrames = 20 * 60;
// How far off a person's own clock is: the spread of a timed pour, as a share of its length.
constexpr double kTimingSpread = 0.12;

int toFrames(double seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

// How a judged jar reads on the screen.
struct Reading {
  enum class Kind { kWon, kFailed, kNothing } kind = Kind::kNothing;
  Hint hint = Hint::kNone;
  std::optional<int> count;  ///< the number the failure's words give, if any
};

// What one pour was, as the player knows it.
struct Pour {
  double aim = 0;  ///< what the player meant to pour (seconds by feel, or fish)
  double heldSeconds = 0;
  std::optional<int> lastShown;    ///< the last count the screen showed during the pour
  std::optional<int> shownAtLift;  ///< the count shown when the player decided to lift
};

class Player {
 public:
  Player(engine::testing::Harness& harness, std::uint32_t seed)
      : harness_(harness), random_(seed * 2654435761u + 12345u), hand_(random_) {
    // A new player's first pour: a few seconds, by feel.
    prior_ = uniform(2.5, 6.0);
  }

  LearnerRun play(int levels, int mostTries);

 private:
  double uniform(double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(random_);
  }
  int integer(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random_); }

  // The amount the next pour aims at: fish once the screen has shown counts, else seconds.
  double nextAmount() const;
  void learn(double amount, Hint hint);
  void startLevel(double prior);

  PlayArea* awaitLevel(int& level);
  Pour pour(const PlayArea& area);
  Reading awaitJudgement(int level);
  bool replay();

  engine::testing::Harness& harness_;
  std::mt19937 random_;
  HumanHand hand_;

  bool countsShown_ = false;                   // some pour or popup has shown a count of fish
  bool liveCounts_ = false;                    // the count shows during the pour
  double prior_ = 0;                           // where a new level starts
  std::optional<double> tooLittle_, tooMuch_;  // this level's amounts known to fail
  double overshoot_ = 0;                       // fish the count rises after the decision to lift
  int overshootSamples_ = 0;
  double fishPerSecond_ = 0;  // of the last pour with a count
};

double Player::nextAmount() const {
  if (tooLittle_ && tooMuch_) return (*tooLittle_ + *tooMuch_) / 2;
  if (tooLittle_) return *tooLittle_ * 1.35;
  if (tooMuch_) return *tooMuch_ * 0.75;
  return prior_;
}

void Player::learn(double amount, Hint hint) {
  switch (hint) {
    case Hint::kMore:
      tooLittle_ = amount;
      if (tooMuch_ && *tooMuch_ <= amount) tooMuch_.reset();
      break;
    case Hint::kLess:
      tooMuch_ = amount;
      if (tooLittle_ && *tooLittle_ >= amount) tooLittle_.reset();
      break;
    case Hint::kNone:
      // The screen did not say which way: try somewhere else.
      prior_ = amount * (integer(0, 1) ? 1.25 : 0.8);
      break;
  }
}

void Player::startLevel(double prior) {
  prior_ = prior;
  tooLittle_.reset();
  tooMuch_.reset();
}

PlayArea* Player::awaitLevel(int& level) {
  engine::Director& director = engine::Director::instance();
  PlayArea* area = nullptr;
  std::optional<int> shown;
  const bool ready = harness_.advanceUntil(
      [&] {
        if (director.isInTransition()) return false;
        area = harness_.findFirst<PlayArea>();
        shown = shownLevel(readScreen(harness_));
        return area && shown;
      },
      kScreenWaitSeconds);
  if (!ready) return nullptr;
  level = *shown;
  return area;
}

Pour Player::pour(const PlayArea& area) {
  const PourStyle style = hand_.nextStyle();
  // The numbers on the screen when the finger lands: a number that changes or appears after
  // that is the count of the pour.
  std::map<const engine::Node*, std::string> before;
  for (const ShownText& s : readScreen(harness_)) {
    if (isPlainNumber(s.text)) before[s.where] = s.text;
  }
  const double target = nextAmount();
  const bool byCount = countsShown_ && liveCounts_;
  // A person's sense of a few seconds is off by about a tenth either way (more for longer
  // spans), and they remember the pour as the time they meant.
  const double seconds =
      countsShown_ ? (fishPerSecond_ > 0 ? target / fishPerSecond_ : 4.0)
                   : target * (1.0 + std::normal_distribution<double>(0, kTimingSpread)(random_));
  // Watching a count, the finger comes up a moment after the decision; by feel, the lift is
  // the decision.
  const int reaction = byCount ? integer(9, 21) : 0;
  Pour out;
  out.aim = target;
  int decidedAt = -1;
  const auto lift = [&](int held) {
    for (const ShownText& s : readScreen(harness_)) {
      if (!isPlainNumber(s.text)) continue;
      const auto it = before.find(s.where);
      if (it == before.end() || it->second != s.text) out.lastShown = firstNumber(s.text);
    }
    if (decidedAt < 0) {
      const bool enough = byCount ? out.lastShown && *out.lastShown >= target - overshoot_
                                  : held >= toFrames(seconds);
      const bool nothingComes = byCount && !out.lastShown && held >= kNothingComesFrames;
      if (enough || nothingComes) {
        decidedAt = held;
        out.shownAtLift = out.lastShown;
      }
    }
    return decidedAt >= 0 && held >= decidedAt + reaction;
  };
  out.heldSeconds = hand_.pour(harness_, area, style, lift, kLongestPourFrames) / kFramesPerSecond;
  return out;
}

Reading Player::awaitJudgement(int level) {
  Reading out;
  int frame = 0;
  harness_.advanceUntil(
      [&] {
        ++frame;
        if (const VideoPopup* offer = harness_.findFirst<VideoPopup>()) {
          // The second-chance offer: this player says no, tapping it again now and then until
          // the offer takes it.
          const engine::Node* no = offer->cancelButton;
          if (frame % 30 == 0)
            harness_.tap(no->getParent()->convertToWorldSpace(no->getPosition()));
          return false;
        }
        const std::vector<ShownText> screen = readScreen(harness_);
        if (harness_.findFirst<GameOver>()) {
          for (const ShownText& s : screen) {
            const Hint hint = hintOf(s.text);
            if (hint == Hint::kNone) continue;
            if (out.hint == Hint::kNone) out.hint = hint;
            if (!out.count) out.count = firstNumber(s.text);
          }
          out.kind = Reading::Kind::kFailed;
          return out.hint != Hint::kNone || frame > toFrames(3.0);
        }
        const std::optional<int> shown = shownLevel(screen);
        if (shown && *shown > level) {
          out.kind = Reading::Kind::kWon;
          return true;
        }
        return false;
      },
      kJudgeWaitSeconds);
  return out;
}

bool Player::replay() {
  for (int attempt = 0; attempt < 5; ++attempt) {
    GameOver* over = nullptr;
    if (!harness_.advanceUntil([&] { return (over = harness_.findFirst<GameOver>()) != nullptr; },
                               kScreenWaitSeconds)) {
      return false;
    }
    // Someone who has just lost takes a moment before pressing replay.
    harness_.frames(integer(30, 90));
    over = harness_.findFirst<GameOver>();
    if (!over) continue;
    harness_.tap(over->convertToWorldSpace(over->replayButton->getPosition()));
    if (harness_.advanceUntil([&] { return harness_.findFirst<PlayArea>() != nullptr; }, 2.0)) {
      return true;
    }
  }
  return false;
}

LearnerRun Player::play(int levels, int mostTries) {
  LearnerRun run;
  run.levelTries.assign(static_cast<std::size_t>(levels), 0);
  run.winTries.assign(static_cast<std::size_t>(levels), 0);
  // The try count at which the screen first showed each level (1-based; -1: not yet).
  std::vector<int> firstShown(static_cast<std::size_t>(levels) + 2, -1);
  int wins = 0;
  int lastWinAt = 0;
  while (run.tries < mostTries) {
    int level = 0;
    PlayArea* area = awaitLevel(level);
    if (!area) break;
    if (level <= levels + 1 && firstShown[static_cast<std::size_t>(level)] < 0) {
      firstShown[static_cast<std::size_t>(level)] = run.tries;
      if (level >= 2) {
        run.levelTries[static_cast<std::size_t>(level - 2)] =
            run.tries - firstShown[static_cast<std::size_t>(level - 1)];
      }
    }
    if (level > levels) break;

    // A look at the new jar before the finger goes down.
    harness_.frames(toFrames(uniform(0.6, 2.0)));
    area = harness_.findFirst<PlayArea>();
    if (!area) break;
    const Pour p = pour(*area);
    const Reading r = awaitJudgement(level);
    if (r.kind == Reading::Kind::kNothing) {
      ++run.deadPours;
      continue;
    }
    ++run.tries;

    if (p.lastShown) liveCounts_ = true;
    const std::optional<int> count = r.count ? r.count : p.lastShown;
    if (count) countsShown_ = true;
    double amount = p.aim;
    if (countsShown_) {
      amount = count ? *count : fishPerSecond_ * p.heldSeconds;
      if (count && p.heldSeconds > 0) fishPerSecond_ = *count / p.heldSeconds;
      if (count && p.shownAtLift && liveCounts_) {
        // The count goes on rising while the finger comes up: aim that much earlier.
        overshoot_ += (*count - *p.shownAtLift - overshoot_) / ++overshootSamples_;
      }
    }

    if (r.kind == Reading::Kind::kWon) {
      ++wins;
      if (wins <= levels) run.winTries[static_cast<std::size_t>(wins - 1)] = run.tries - lastWinAt;
      lastWinAt = run.tries;
      startLevel(amount);
      continue;
    }
    learn(amount, r.hint);
    // A failure goes back to level 1, where another jar may come: start it from the best
    // guess so far.
    if (level > 1) startLevel(nextAmount());
    if (!replay()) break;
  }
  run.countsShown = countsShown_;
  return run;
}

}  // namespace

LearnerRun runLearner(const LearnerOptions& options) {
  const auto harness = startFirstLevel(options.seed, options.assets);
  return Player(*harness, options.seed).play(options.levels, options.mostTries);
}

std::string describe(const LearnerRun& run) {
  std::string line = "levels";
  const auto list = [&line](const std::vector<int>& tries) {
    for (int t : tries) {
      char item[8];
      std::snprintf(item, sizeof item, " %2d", t);
      line += t > 0 ? item : "  -";
    }
  };
  list(run.levelTries);
  line += "  jars";
  list(run.winTries);
  char tail[64];
  std::snprintf(tail, sizeof tail, "  tries %d  dead pours %d", run.tries, run.deadPours);
  line += tail;
  return line;
}

}  // namespace autoplay
