#pragma once

#include <array>
#include <vector>

#include "core/controller/LazySingleton.h"
#include "engine/scene/Weak.h"

namespace engine {
class GameObject;
class ParticleBurst;
}  // namespace engine

// The firework particles of the big reward popups (and a money shower), on their own canvas
// above the windows.
class ParticleEffectsManager : public LazySingleton<ParticleEffectsManager> {
 public:
  static constexpr const char* kCanvasPath = "Prefabs/UI/ParticleEffects";
  static constexpr const char* kObjectName = "ParticleEffectsManager";
  static constexpr const char* kMoneyPath = "PopRewardEffect/Money";
  static constexpr std::array<const char*, 4> kFireworkPaths{
      "PopRewardEffect/Firework/Left/band1", "PopRewardEffect/Firework/Left/band2",
      "PopRewardEffect/Firework/Right/band1", "PopRewardEffect/Firework/Right/band2"};

  // Builds the effects canvas at the scene root and finds its particle systems (once).
  void InitEffects();
  void PlayFireworks();
  void PlayMoney();

  engine::GameObject* canvas() const { return mParticleEffectsMgr.Get(); }
  const std::vector<engine::Weak<engine::ParticleBurst>>& fireworks() const {
    return mFireworkEffectParticles;
  }

 private:
  engine::ParticleBurst* FindSystem(const char* path);
  static void Replay(engine::ParticleBurst* system);

  engine::Weak<engine::GameObject> mParticleEffectsMgr;
  engine::Weak<engine::ParticleBurst> mMoneyEffectParticle;
  std::vector<engine::Weak<engine::ParticleBurst>> mFireworkEffectParticles;
};
