#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/controller/LazySingleton.h"

namespace engine {
class GameObject;
class SpriteAtlas;
struct Sprite;
}  // namespace engine

// Templates, sprites and other resources by path, with the game's sprite caches.
class ResLoader : public LazySingleton<ResLoader> {
 public:
  // A new instance of the template at `path` under `parent` (or at the scene root); nullptr after
  // logging when there is none.
  static engine::GameObject* Instantiate(const std::string& path,
                                         engine::GameObject* parent = nullptr);
  static std::string LoadText(const std::string& path);

  const engine::Sprite* GetSprite(const std::string& atlasName, const std::string& spriteName);

 private:
  std::map<std::string, std::weak_ptr<engine::SpriteAtlas>> loadedSpriteAtlasDic;
  std::map<std::string, const engine::Sprite*> loadedSpriteDic;
  // Cached atlases stay loaded while the game runs.
  std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> keepAlive;
};
