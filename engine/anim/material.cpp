#include "engine/anim/material.h"

namespace engine {

Material::Material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {}

// Set every frame by some components: an existing entry is found without building a key.
void Material::SetFloat(std::string_view property, float value) {
  if (auto it = floats_.find(property); it != floats_.end()) it->second = value;
  else floats_.emplace(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.f : it->second;
}

void Material::SetColor(std::string_view property, Color value) {
  if (auto it = colors_.find(property); it != colors_.end()) it->second = value;
  else colors_.emplace(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::clear() : it->second;
}

void Material::SetTexture(std::string_view property, std::string textureName) {
  textures_[std::string(property)] = std::move(textureName);
}

std::string Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? std::string() : it->second;
}

bool Material::HasProperty(std::string_view property) const {
  return floats_.find(property) != floats_.end() || colors_.find(property) != colors_.end() ||
         textures_.find(property) != textures_.end();
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
  floats_ = other.floats_;
  colors_ = other.colors_;
  textures_ = other.textures_;
  keywords_ = other.keywords_;
  renderQueue = other.renderQueue;
}

std::shared_ptr<Material> Material::Instance() const {
  auto m = std::make_shared<Material>(name_ + " (Instance)", shader_);
  m->CopyPropertiesFromMaterial(*this);
  return m;
}

}  // namespace engine
