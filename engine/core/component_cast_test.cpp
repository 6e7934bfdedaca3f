/*
 * Compares the engine's lookups by type with reference versions written here, which simply
 * dynamic_cast each component in order. Small component classes, some of them also implementing an
 * interface that is not a component, are spread over a tree with a hidden branch. The same
 * comparison runs after building, after a destroy and after more components are added, so an
 * answer remembered from an earlier pass would show up if it went stale.
 */
#include "engine/core/component_cast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/test_support.h"

using namespace engine;

namespace {

// Not a Component, so a lookup has to reach it by a cross-cast through the component's real class.
struct IFace {
  virtual ~IFace() = default;
  virtual int Which() const = 0;
};
struct Base : Component {};
struct Plain : Base {};
// IFace is the second base, so its pointer differs from the component's address; More inherits
// that layout.
struct Both : Base, IFace {
  int Which() const override { return 1; }
};
struct More : Both {};
struct Only : Component, IFace {
  int Which() const override { return 2; }
};
struct Other : Component {};

// The lookups as a dynamic_cast of every component gives them.
template <class T>
std::vector<T*> CastAll(const GameObject& g) {
  std::vector<T*> out;
  // Skips components already ended, but not ones merely queued for destruction.
  for (auto& c : g.components())
    if (!c->destroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}
template <class T>
T* CastFirst(const GameObject& g) {
  std::vector<T*> all = CastAll<T>(g);
  return all.empty() ? nullptr : all.front();
}
// Own components come before any child's, depth first. An inactive object hides its whole branch
// unless includeInactive is set.
template <class T>
T* CastInChildren(const GameObject& g, bool includeInactive) {
  if (!includeInactive && !g.activeInHierarchy()) return nullptr;
  if (T* t = CastFirst<T>(g)) return t;
  for (auto& ch : g.children())
    if (T* t = CastInChildren<T>(*ch, includeInactive)) return t;
  return nullptr;
}
// Starts at the object itself and ignores whether anything on the way up is active.
template <class T>
T* CastInParent(const GameObject& g) {
  for (const GameObject* p = &g; p; p = p->parent())
    if (T* t = CastFirst<T>(*p)) return t;
  return nullptr;
}

template <class T>
void CastCollect(const GameObject& g, bool includeInactive, std::vector<T*>& out) {
  if (!includeInactive && !g.activeInHierarchy()) return;
  for (T* t : CastAll<T>(g)) out.push_back(t);
  for (auto& ch : g.children()) CastCollect<T>(*ch, includeInactive, out);
}

template <class T>
void ExpectSameAsCasts(Engine& e, const std::vector<GameObject*>& objects, const std::string& type) {
  for (GameObject* g : objects) {
    EXPECT_EQ(g->GetComponent<T>(), CastFirst<T>(*g)) << type << " on " << g->name();
    EXPECT_EQ(g->GetComponents<T>(), CastAll<T>(*g)) << type << " on " << g->name();
    EXPECT_EQ(g->GetComponentInParent<T>(), CastInParent<T>(*g)) << type << " on " << g->name();
    for (bool inactive : {false, true})
      EXPECT_EQ(g->GetComponentInChildren<T>(inactive), CastInChildren<T>(*g, inactive))
          << type << " on " << g->name() << (inactive ? " with inactive" : "");
  }
  for (bool inactive : {false, true}) {
    std::vector<T*> expected;
    std::vector<Scene*> scenes = e.loadedScenes();
    // The persistent scene goes last, as in the engine's SearchOrder; the vector equality below
    // checks this order too.
    scenes.push_back(&e.persistentScene());
    for (Scene* s : scenes)
      for (auto& root : s->roots())
        if (!root->destroyPending()) CastCollect<T>(*root, inactive, expected);
    EXPECT_EQ(e.FindObjectsOfType<T>(inactive), expected) << type;
    EXPECT_EQ(e.FindObjectOfType<T>(inactive), expected.empty() ? nullptr : expected.front()) << type;
  }
}

TEST(ComponentLookup, EveryLookupByTypeFindsWhatACastOfEachComponentFindsInTheSameOrder) {
  test::TestEngine e;
  GameObject& root = e->CreateObject("root");
  GameObject& mixed = root.CreateChild("mixed");
  GameObject& hidden = mixed.CreateChild("hidden");
  GameObject& leaf = hidden.CreateChild("leaf");
  GameObject& second = e->CreateObject("second");
  root.AddComponent<Other>();
  mixed.AddComponent<Other>();
  // Only goes before Both, so the first IFace on mixed answers 2 and the last one is Both.
  mixed.AddComponent<Only>();
  Plain* plain = mixed.AddComponent<Plain>();
  Both* both = mixed.AddComponent<Both>();
  hidden.AddComponent<More>();  // a class first seen after its base was looked up as IFace
  leaf.AddComponent<Plain>();
  second.AddComponent<Both>();
  second.AddComponent<Only>();
  // Makes leaf inactive in the hierarchy as well, so lookups with and without inactive objects
  // give different answers.
  hidden.SetActive(false);
  const std::vector<GameObject*> objects{&root, &mixed, &hidden, &leaf, &second};

  auto check = [&](const std::string& when) {
    SCOPED_TRACE(when);
    ExpectSameAsCasts<Component>(*e, objects, "Component");
    ExpectSameAsCasts<Object>(*e, objects, "Object");
    ExpectSameAsCasts<Base>(*e, objects, "Base");
    ExpectSameAsCasts<IFace>(*e, objects, "IFace");
    ExpectSameAsCasts<const IFace>(*e, objects, "const IFace");
    ExpectSameAsCasts<Plain>(*e, objects, "Plain");
    ExpectSameAsCasts<Both>(*e, objects, "Both");
    ExpectSameAsCasts<More>(*e, objects, "More");
    ExpectSameAsCasts<Only>(*e, objects, "Only");
    ExpectSameAsCasts<Other>(*e, objects, "Other");
  };
  check("as built");
  // The interface pointer is the adjusted one, not the component's address.
  EXPECT_EQ(mixed.GetComponent<IFace>()->Which(), 2);
  EXPECT_EQ(mixed.GetComponents<IFace>().back(), static_cast<IFace*>(both));
  EXPECT_EQ(hidden.GetComponent<IFace>(), static_cast<IFace*>(hidden.GetComponent<More>()));
  // Only is no Base, so Plain, added after it, is the first match.
  EXPECT_EQ(mixed.GetComponent<Base>(), plain);

  // A destroyed component is skipped once its OnDestroy has run; the next one is first.
  e->Destroy(plain);
  // Destroy only queues the component; the end of this step runs OnDestroy and removes it.
  e->Step();
  check("after a destroy");
  EXPECT_EQ(mixed.GetComponent<Base>(), both);

  // The hidden branch shown again, and more components behind the ones found so far.
  hidden.SetActive(true);
  mixed.AddComponent<More>();
  leaf.AddComponent<Only>();
  check("after more were added");
}

TEST(ComponentLookup, AComponentNotYetAttachedIsCastWithoutBeingRemembered) {
  Plain loose;
  EXPECT_EQ(loose.classSlot(), 0u);
  EXPECT_EQ(ComponentAs<Base>(&loose), &loose);
  EXPECT_EQ(ComponentAs<IFace>(&loose), nullptr);
  Both other;
  EXPECT_EQ(ComponentAs<IFace>(&other), static_cast<IFace*>(&other));
  // Plain and Both are siblings under Base, so neither casts to the other.
  EXPECT_EQ(ComponentAs<Plain>(&other), nullptr);
}

}  // namespace
