#pragma once

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
struct WheelSlotData;

// The view of one wheel slot: the reward's picture and its amount, on a rect turned about the
// wheel's centre to the slot's place.
class WheelItem {
 public:
  explicit WheelItem(engine::GameObject& object);

  void Show(const WheelSlotData& data);
  // The slot's rectangle, fetched on first use and kept.
  engine::RectTransform& rect();
  engine::Image* iconImage() const { return mIconImage; }
  engine::Text* numText() const { return mNumText; }

 private:
  engine::GameObject* mObject;
  engine::Image* mIconImage = nullptr;
  engine::Text* mNumText = nullptr;
  engine::RectTransform* mRect = nullptr;
};
