/*
 * Stores material properties by name in separate collections for floats, colours and textures, and
 * copies them between materials. Reading a property that was not set yields a default and adds no
 * entry.
 */
#include "engine/anim/material.h"

namespace engine {

Material::Material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {}

void Material::SetFloat(std::string_view property, float value) { floats_.Set(property, value); }

float Material::GetFloat(std::string_view property) const {
  const float* v = floats_.Find(property);
  return v ? *v : 0.f;
}

void Material::SetColor(std::string_view property, Color value) { colors_.Set(property, value); }

Color Material::GetColor(std::string_view property) const {
  const Color* v = colors_.Find(property);
  return v ? *v : Color::clear();
}

void Material::SetTexture(std::string_view property, std::string textureName) {
  textures_[std::string(property)] = std::move(textureName);
}

std::string Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? std::string() : it->second;
}

bool Material::HasProperty(std::string_view property) const {
  return floats_.Find(property) || colors_.Find(property) || textures_.find(property) != textures_.end();
}

// Name and shader stay as they are. Values are replaced, not merged, so a property that other
// lacks disappears here.
void Material::CopyPropertiesFromMaterial(const Material& other) {
  floats_ = other.floats_;
  colors_ = other.colors_;
  textures_ = other.textures_;
  keywords_ = other.keywords_;
  renderQueue = other.renderQueue;
}

std::shared_ptr<Material> Material::Instance() const {
  // The copy has its own values, so later changes to it leave this material alone. An instance of
  // an instance gets the suffix twice.
  auto m = std::make_shared<Material>(name_ + " (Instance)", shader_);
  m->CopyPropertiesFromMaterial(*this);
  return m;
}

}  // namespace engine
