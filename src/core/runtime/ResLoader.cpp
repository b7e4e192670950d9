/*
 * Fetches templates, texts and sprites from the engine's resources and logs a missing template,
 * atlas or sprite. GetSprite tries the sprite cache, then the atlas cache, and only then loads the
 * atlas, filling the caches as it succeeds.
 */
#include "core/runtime/ResLoader.h"

#include "core/runtime/LogUtil.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"

engine::GameObject* ResLoader::Instantiate(const std::string& path, engine::GameObject* parent) {
  std::string error;
  engine::GameObject* instance =
      engine::Engine::Current().resources().Instantiate(path, parent, &error);
  if (!instance) {
    LogUtil::Error("没有加载到预制体," + path);
    if (!error.empty()) LogUtil::Error(error);
  }
  return instance;
}

// A text that cannot be loaded comes back as an empty string with no log line here, so callers
// cannot tell it from an empty text.
std::string ResLoader::LoadText(const std::string& path) {
  return engine::Engine::Current().resources().LoadText(path).value_or("");
}

const engine::Sprite* ResLoader::GetSprite(const std::string& atlasName,
                                           const std::string& spriteName) {
  // The atlas name is part of the key, so sprites of the same name in two atlases get separate
  // entries.
  std::string key = atlasName + "/" + spriteName;
  if (auto it = loadedSpriteDic.find(key); it != loadedSpriteDic.end()) {
    if (it->second) return it->second;
    LogUtil::Error(
        "获取精灵图片错误：已加载精灵图片字典中存在该键，但对应的精灵图片为空！精灵图片的路径为：" +
        key);
    loadedSpriteDic.erase(it);
    return nullptr;
  }
  std::shared_ptr<engine::SpriteAtlas> atlas;
  if (auto it = loadedSpriteAtlasDic.find(atlasName); it != loadedSpriteAtlasDic.end()) {
    atlas = it->second.lock();
    if (!atlas) {
      LogUtil::Error(
          "获取精灵图片错误：已经加载的精灵图集字典中存在该图集的键，但对应的图集为空！图集名称为"
          "：" +
          atlasName);
      loadedSpriteAtlasDic.erase(it);
      return nullptr;
    }
    const engine::Sprite* sprite = atlas->Find(spriteName);
    if (!sprite) {
      LogUtil::Error("获取精灵图片错误：精灵图集中不存在该名称的精灵图片！精灵图片的名称为：" +
                     spriteName);
      // A failed lookup is not cached: the next request searches the atlas and logs again.
      return nullptr;
    }
    loadedSpriteDic[key] = sprite;
    return sprite;
  }
  atlas = engine::Engine::Current().resources().LoadAtlas(atlasName);
  if (!atlas) {
    LogUtil::Error("获取精灵图片错误：请确认图集的路径是正确的！图集路径：SpriteAtlas/" +
                   atlasName);
    return nullptr;
  }
  loadedSpriteAtlasDic[atlasName] = atlas;
  // The strong reference keeps the weak one stored just above from expiring.
  keepAlive[atlasName] = atlas;
  const engine::Sprite* sprite = atlas->Find(spriteName);
  if (!sprite) {
    LogUtil::Error("获取精灵图片错误：精灵图集中不存在该名称的精灵图片！精灵图片的名称为：" +
                   spriteName + atlasName + ":" + spriteName);
    return nullptr;
  }
  loadedSpriteDic[key] = sprite;
  return sprite;
}
