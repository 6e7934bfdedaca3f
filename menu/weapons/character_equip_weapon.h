#pragma once
// The menu hero's hand: shows the equipped weapon's mesh.
#include "engine/anim/renderer.h"
#include "engine/core/object.h"
#include "framework/core/singleton.h"

namespace menu {

class CharacterEquipWeapon : public framework::Singleton<CharacterEquipWeapon> {
 public:
  engine::Ref<engine::MeshRenderer> weaponMesh;

  // With an equipped card that has a mesh, the hand takes it; otherwise nothing.
  void ChangeWeapon();
};

}  // namespace menu
