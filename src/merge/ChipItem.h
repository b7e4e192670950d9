#pragma once

#include "engine/scene/Component.h"
#include "merge/ChipGrid.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The view of one chip of the board: its level picture and number, the level-10 overlay, the
// touch area the board input finds it by and the target markers of the props. `Data` is the chip's
// number on the rules' grid, which it keeps for the life of the board.
class ChipItem : public engine::Component {
 public:
  static constexpr const char* kAtlas = "Game";
  static constexpr const char* kLevelSpritePrefix = "q_";
  static constexpr const char* kYuanSpritePrefix = "yuan_";
  static constexpr const char* kTag = "ChipItem";
  static constexpr int kYuanFrames = 15;
  static constexpr float kYuanFrameSeconds = 0.1f;
  static constexpr float kShakeDegrees = 5.f;
  static constexpr float kShakeSeconds = 0.1f;

  // Finds the parts of the chip template under the object.
  void Bind(int chip);

  int Data = -1;
  int level() const { return mLevel; }

  // Cash and gift-card chips keep their kind. A level of 7 or more makes interstitials possible;
  // a level-10 chip plays its overlay frames.
  void SetLevel(int nLevel, bool bReward);
  // A merge that made this level: in pack B it asks for the gem reward when the level is the one
  // the next gem waits for and no gem reward is pending.
  void GetGemReward(int nLevel);
  void SetTouchEnable(bool bEnable);

  // A prop's target marker, shown with the shake on the chips the prop takes; false hides it.
  void SetBomeMark(bool bEnable);
  void SetPlusMark(bool bEnable);
  void SetDeleteMark(bool bEnable);
  bool IsMarked() const;

  // Marker taps: the prop is used on this chip.
  void OnClickBtBome();
  void OnClickBtAdd();
  void OnClickBtDelete();

 private:
  void BindMarker(engine::GameObject*& marker, const char* path, void (ChipItem::*onClick)());
  void SetMark(engine::GameObject* marker, bool show);
  void StartShake();
  void StopShake();
  void StartYuanAnimation();
  void StopYuanAnimation();
  void ShowYuanFrame();

  engine::Image* Icon = nullptr;
  engine::Text* TextNun = nullptr;
  engine::GameObject* ImgYuan = nullptr;
  engine::GameObject* Cash = nullptr;
  engine::GameObject* Amazon = nullptr;
  engine::BoxCollider2D* boxCollider2D = nullptr;
  engine::GameObject* BomeObj = nullptr;
  engine::GameObject* AddObj = nullptr;
  engine::GameObject* DeleteObj = nullptr;
  int mLevel = ChipGrid::kRecycled;
  int mYuanFrame = 0;
};
