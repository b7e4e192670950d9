#pragma once

#include "core/controller/SceneSingleton.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"

class ChipItem;
class UI_Game_Merge;

// The single object through which the board input reaches the game window: a press chooses the
// chip under the finger, a drag beyond the swipe threshold makes one move with it, and the run's
// end is decided here.
class GameController : public SceneSingleton<GameController> {
 public:
  // World units a drag must go along an axis before it counts as a swipe (a tenth of a cell).
  static constexpr float kSwipeThreshold = 0.2f;
  static constexpr const char* kMergeEffectTemplate = "Prefabs/Game/ItemMyAction";
  static constexpr const char* kMergeFramePrefix = "Hb_";
  static constexpr int kMergeFrames = 15;
  static constexpr float kMergeEffectScale = 1.5f;
  static constexpr float kMergeEffectDelay = 0.01f;
  static constexpr float kMergeFrameSeconds = 0.05f;

  static constexpr const char* kBombFramePrefix = "boom_";
  static constexpr int kBombFrames = 13;
  static constexpr float kBombFrameSeconds = 0.05f;
  static constexpr const char* kBombSound = "bomb";

  static constexpr const char* kComboTemplate = "Prefabs/Game/ItemBlock";
  // The merges of one move that earn the "GREAT!" banner, and count as a daily-task win.
  static constexpr int kGreatMerges = 3;
  static constexpr float kComboDelay = 0.5f;
  static constexpr float kComboSeconds = 1.f;
  static constexpr engine::Vec2 kComboPosition{0.f, -250.f};

  engine::Weak<UI_Game_Merge> gameMerge;
  // The board holder, parent of the combo banner.
  engine::Weak<engine::GameObject> ChipContainer;
  bool isFail = false;
  engine::Weak<ChipItem> ChoosenChip;
  engine::Vec2 StartPos{};

  void OnTouchDown(engine::Vec2 worldPos);
  void OnTouchDrag(engine::Vec2 worldPos);
  void OnTouchUp();

  // The banner of a move with two merges or more, 0.5 s after the move ends; a later move's banner
  // replaces one still waiting.
  void ShowCombo(int nGroups);
  // The run has ended: no move is taken and no score is paid until a new game starts; the
  // game-over window offers that new game.
  void GameOver();
  // A new board for a new run.
  void RestartGame();
  // The merge frames on a chip view, drawn above its neighbours.
  void PlayMergeEffect(engine::GameObject& obj);

  // Marker taps of the props on a chip.
  void HammerChip(int chipData);
  void PlusDone(int chipData);
  void DeleteDone(int chipData);
  // The hammer's strike frames at a local position of the board.
  void PlayBombEffect(engine::Vec2 pos);

 private:
  static int SwipeSign(float distance);
  void MakeComboBanner(int nGroups);
  void PlayFrameEffect(engine::GameObject& parent, engine::Vec2 pos, const char* framePrefix,
                       int frames, float firstDelay);
};
