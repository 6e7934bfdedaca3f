/*
 * Plays the tent's reactions: a rising income label and a punch of the model on an upgrade,
 * particles, and crushing and mending through blend shape 0 of the mesh. Parts whose reference is
 * empty are skipped, so a tent without them still works.
 */
#include "battle/tent.h"

#include "battle/player.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skinned_mesh_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/economy/game_economy.h"
#include "framework/extensions/to_text.h"
#include "framework/pooling/particle_pooler.h"

namespace battle {

void Tent::Awake() {
  // The camp is built beside the player; the first tent becomes its walking target.
  if (Player* player = Player::Instance(); player && !player->tent) player->tent = this;
}

void Tent::Start() {
  if (engine::SkinnedMeshRenderer* mesh = SkinnedMeshRenderer.Get())
    engine::log::Info("Tent skin quality: " + std::to_string(mesh->blendShapeCount()) + " blend shapes", gameObject().name());
}

void Tent::UpgradeAnimation() {
  if (engine::GameObject* label = floatingText.Get()) {
    label->SetActive(true);
    // Put back first, so repeated upgrades rise from the same height; the target below is read
    // from this position, 2 units up.
    label->transform().SetLocalPosition({0, 1, 0});
    if (auto* text = label->GetComponentInChildren<engine::ui::Text>(true))
      text->SetText("Income X" + framework::ToText(framework::GameEconomy::IncomeValue));
    // The callback holds a reference it can test, as the label may be destroyed before the tween
    // ends.
    engine::Ref<engine::GameObject> ref = label;
    engine::MoveY(label->transform(), label->transform().position().y + 2, floatTweenTimeValues.duration)
        .SetEase(floatTweenTimeValues.ease)
        .SetDelay(floatTweenTimeValues.delay)
        .SetLink(*label)
        .OnComplete([ref] {
          if (ref) ref->SetActive(false);
        });
  }
  if (engine::GameObject* model = TentModel.Get()) {
    // Finishes a punch still running, so the new one starts from the resting scale and quick
    // upgrades do not add up.
    engine::TweenSystem::Of(engine()).CompleteTweensOf(model->transform());
    engine::PunchScale(model->transform(), engine::Vector3::one() * 0.1f, 0.7f, 7, 0.6f).SetLink(*model);
  }
  PlayUpgradeParticle();
}

void Tent::PlayUpgradeParticle() {
  if (framework::ParticlePooler* pooler = framework::ParticlePooler::Instance()) {
    engine::Transform* parent = transform().parent();
    if (parent)
      pooler->Spawn("TentUpgrade", transform().position(), *parent);
    else
      pooler->Spawn("TentUpgrade", transform().position());
  }
}

void Tent::CrushTent() {
  if (framework::ParticlePooler* pooler = framework::ParticlePooler::Instance()) {
    engine::Transform* parent = transform().parent();
    if (parent)
      pooler->Spawn("Dust", transform().position(), *parent);
    else
      pooler->Spawn("Dust", transform().position());
  }
  if (engine::SkinnedMeshRenderer* mesh = SkinnedMeshRenderer.Get())
  {
    // Starts from the intact shape whatever the mesh shows now. The tween runs on real time, so it
    // plays even when game time is stopped.
    mesh->SetBlendShapeWeight(0, 0);
    engine::BlendShapeWeight(*mesh, 0, kCrushWeight, kCrushSeconds).SetUpdate(engine::TimeStream::Real).SetLink(gameObject());
  }
}

void Tent::FixTent() {
  if (engine::SkinnedMeshRenderer* mesh = SkinnedMeshRenderer.Get())
  {
    // The reverse of CrushTent: it snaps to fully crushed, then eases back to 0.
    mesh->SetBlendShapeWeight(0, kCrushWeight);
    engine::BlendShapeWeight(*mesh, 0, 0.f, kCrushSeconds).SetUpdate(engine::TimeStream::Real).SetLink(gameObject());
  }
}

void Tent::PlayBlastParticle() {
  if (engine::ParticleSystem* p = blastParticle.Get()) p->Play();
}

}  // namespace battle
