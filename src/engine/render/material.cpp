/*
 * Reads materials from the content and gives access to their values by name. A Material is a
 * handle that may be empty: reading through an empty one gives neutral values, while going through
 * the arrow operator throws. Find keeps one material for each name, so a change made through a
 * handle to it reaches its other users; Copy gives a set of values of its own.
 */
#include "engine/render/material.h"

#include <map>
#include <stdexcept>

#include "engine/assets/content.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr std::string_view TintName = "_TintColor";
constexpr std::string_view HsbcName = "_HSBCVec";
constexpr std::string_view ProgressName = "_Progress";
constexpr std::string_view FlashName = "_FlashColor";

void Expect(std::string_view name, std::string_view known) {
  if (name != known) throw std::invalid_argument("a material has no such value as '" + std::string(name) + "'");
}

// Takes the values as const or not, so that GetColor and SetColor share one lookup. Any name but
// the flash and the tint throws.
auto& ColorNamed(auto& values, std::string_view name) {
  if (name == FlashName) return values.flash;
  Expect(name, TintName);
  return values.tint;
}

Material FromValues(const Data& data) {
  // A default material holds no values to bind fields to. Copying it yields a fresh set of neutral
  // ones, which stay wherever the data is silent.
  Material material = Material().Copy();
  Fields fields;
  fields("blend", material->blend);
  fields(TintName, material->tint);
  fields(HsbcName, material->hsbc);
  fields(ProgressName, material->progress);
  fields(FlashName, material->flash);
  fields("texture", material->texture);
  fields("textureOffset", material->textureOffset);
  fields("textureTiling", material->textureTiling);
  fields.Read(data);
  return material;
}

std::string NoSuchMaterial(std::string_view name) { return "there is no material '" + std::string(name) + "'"; }

}  // namespace

Material Material::Find(std::string_view name) {
  static std::map<std::string, Material, std::less<>> shared;
  if (const auto found = shared.find(name); found != shared.end()) return found->second;
  const Data entry = Content::Entries("materials").Find(name);
  // A name that is not found is not remembered, so it is looked up in the content again next time.
  if (!entry) return {};
  const Material material = FromValues(entry);
  material->name = name;
  return shared.emplace(name, material).first->second;
}

Material Material::Named(std::string_view name) {
  Material material = Find(name);
  if (!material) throw ContentError(NoSuchMaterial(name));
  return material;
}

// A map describes a material of its own, built anew on each call. Text names a shared one and
// fails on the data when there is none, while missing or empty data means no material.
Material Material::FromData(const Data& data) {
  if (data.IsMap()) return FromValues(data);
  if (!data || data.Text().empty()) return {};
  Material material = Find(data.Text());
  if (!material) data.Fail(NoSuchMaterial(data.Text()));
  return material;
}

Material Material::Copy() const {
  Material copy;
  copy.values = std::make_shared<Values>(Read());
  return copy;
}

Material::Values* Material::operator->() const {
  if (!values) throw NullReference("Material");
  return values.get();
}

// One neutral set serves all empty handles, so it is handed out only as const.
const Material::Values& Material::Read() const {
  static const Values neutral;
  return values ? *values : neutral;
}

Color Material::GetColor(std::string_view name) const { return ColorNamed(Read(), name); }

void Material::SetColor(std::string_view name, Color value) const { ColorNamed(**this, name) = value; }

Vec4 Material::GetVector(std::string_view name) const {
  Expect(name, HsbcName);
  return Read().hsbc;
}

// Const because the handle itself stays the same; the value changes for whoever shares it. An
// empty handle throws here, though GetVector would answer the neutral value.
void Material::SetVector(std::string_view name, Vec4 value) const {
  Expect(name, HsbcName);
  (*this)->hsbc = value;
}

float Material::GetFloat(std::string_view name) const {
  Expect(name, ProgressName);
  return Read().progress;
}

void Material::SetFloat(std::string_view name, float value) const {
  Expect(name, ProgressName);
  (*this)->progress = value;
}

}  // namespace engine
