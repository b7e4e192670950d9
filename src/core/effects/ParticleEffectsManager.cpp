/*
 * Instantiates the effects prefab once, keeps weak references to its particle bursts and restarts
 * them on request. Until InitEffects has succeeded, the play methods find no burst and do nothing.
 */
#include "core/effects/ParticleEffectsManager.h"

#include <string>

#include "core/runtime/LogUtil.h"
#include "core/runtime/ResLoader.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/scene/GameObject.h"

void ParticleEffectsManager::InitEffects() {
  if (mParticleEffectsMgr) return;
  engine::GameObject* canvas = ResLoader::Instantiate(kCanvasPath);
  if (!canvas) return;
  canvas->SetName(kObjectName);
  // Must be set before the lookups below, because FindSystem searches under it without a null
  // check.
  mParticleEffectsMgr = canvas;
  mMoneyEffectParticle = FindSystem(kMoneyPath);
  mFireworkEffectParticles.clear();
  // A path that is not found still adds a null entry, so the list keeps the order of
  // kFireworkPaths; Replay skips nulls.
  for (const char* path : kFireworkPaths) mFireworkEffectParticles.emplace_back(FindSystem(path));
}

engine::ParticleBurst* ParticleEffectsManager::FindSystem(const char* path) {
  engine::GameObject* node = mParticleEffectsMgr->Find(path);
  auto* system = node ? node->GetComponent<engine::ParticleBurst>() : nullptr;
  if (!system) LogUtil::Error("粒子特效不存在," + std::string(path));
  return system;
}

void ParticleEffectsManager::PlayFireworks() {
  for (const auto& system : mFireworkEffectParticles) Replay(system.Get());
}

void ParticleEffectsManager::PlayMoney() {
  Replay(mMoneyEffectParticle.Get());
}

// Off and on again, so a replay starts from a clean burst.
void ParticleEffectsManager::Replay(engine::ParticleBurst* system) {
  if (!system) return;
  engine::GameObject& object = system->gameObject();
  object.SetActive(false);
  object.SetActive(true);
  system->Play();
}
