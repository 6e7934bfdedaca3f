#pragma once
// A material as a property bag: floats, colours and textures (by name) keyed by property
// name, plus keywords. A renderer draws from these; the game only records and reads them.
// An engine Object, so tweens and handles can follow it; shared between renderers through
// MaterialPtr, copied with Instance().
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Material : public Object {
 public:
  explicit Material(std::string name = "Material", std::string shader = "Standard");

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& shader() const { return shader_; }
  void SetShader(std::string s) { shader_ = std::move(s); }

  // Missing properties read as 0 / transparent black / empty, as the renderer would see them.
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
  int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
  void SetColor(std::string_view property, Color value);
  Color GetColor(std::string_view property) const;
  void SetTexture(std::string_view property, std::string textureName);
  std::string GetTexture(std::string_view property) const;
  bool HasProperty(std::string_view property) const;
  bool HasFloat(std::string_view property) const { return floats_.Find(property) != nullptr; }
  bool HasColor(std::string_view property) const { return colors_.Find(property) != nullptr; }

  // The main colour and texture ("_Color", "_MainTex").
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  std::string mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::string t) { SetTexture("_MainTex", std::move(t)); }

  void EnableKeyword(std::string_view k) { keywords_.insert(std::string(k)); }
  void DisableKeyword(std::string_view k) { keywords_.erase(std::string(k)); }
  bool IsKeywordEnabled(std::string_view k) const { return keywords_.count(std::string(k)) > 0; }

  int renderQueue = 2000;

  void CopyPropertiesFromMaterial(const Material& other);
  // A copy named "<name> (Instance)", as a renderer makes when asked for its own material.
  std::shared_ptr<Material> Instance() const;

 private:
  // A material holds a handful of values of a kind, some set every frame: a scan of a short
  // list finds one sooner than a tree of names.
  template <class V>
  struct Values {
    std::vector<std::pair<std::string, V>> items;
    const V* Find(std::string_view name) const {
      for (const auto& [n, v] : items)
        if (n == name) return &v;
      return nullptr;
    }
    V* Find(std::string_view name) {
      for (auto& [n, v] : items)
        if (n == name) return &v;
      return nullptr;
    }
    void Set(std::string_view name, V value) {
      if (V* found = Find(name)) *found = value;
      else items.emplace_back(std::string(name), value);
    }
  };

  std::string name_;
  std::string shader_;
  Values<float> floats_;
  Values<Color> colors_;
  std::map<std::string, std::string, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
