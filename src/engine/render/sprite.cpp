/*
 * Builds sprites from content entries and keeps them by name, so that repeated lookups share one
 * set of facts and compare equal. `Find` is the base of `Named` and `FromData`, which differ in
 * how they report an unknown name. Textures are kept separately by path, since many sprites may
 * lie in one atlas.
 */
#include "engine/render/sprite.h"

#include <map>

#include "engine/assets/content.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

std::shared_ptr<Texture> SharedTexture(const Data& entry) {
  static std::map<std::string, std::shared_ptr<Texture>> textures;
  const std::string path = entry.Required("texture").Text();
  // Inserts a null entry for a new path. If loading throws, the null stays and the next call tries
  // again. Once loaded, the size and repeat of the first entry hold for every later sprite with
  // this path.
  auto& texture = textures[path];
  if (!texture) {
    const Vec2 size = Read<Vec2>(entry.Required("textureSize"));
    const bool repeats = ReadOr(entry["repeat"], false);
    texture = Texture::FromContent(path, RoundToInt(size.x), RoundToInt(size.y), repeats);
  }
  return texture;
}

std::string NoSuchSprite(std::string_view name) { return "there is no sprite '" + std::string(name) + "'"; }

}  // namespace

Sprite Sprite::Load(std::string_view name, const Data& entry) {
  Facts facts{.name = std::string(name), .texture = SharedTexture(entry), .size = Read<Vec2>(entry.Required("size"))};
  const auto [x, y, width, height] = Read<std::array<float, 4>>(entry.Required("rect"));
  const Vec2 whole(facts.texture->Width(), facts.texture->Height());
  // `rect` counts from the top left but uv from the bottom left, so y is flipped. In a texture 100
  // high, y 10 and height 20 give uv from 0.7 to 0.9.
  facts.uv = {Vec2(x, whole.y - y - height) / whole, Vec2(x + width, whole.y - y) / whole};
  if (entry["pivot"]) facts.pivot = Read<Vec2>(entry["pivot"]);
  if (entry["unit"]) facts.unit = entry["unit"].Float();
  if (entry["border"]) {
    // The order is left, top, right, bottom, unlike `rect`, which ends in width and height.
    const auto [left, top, right, bottom] = Read<std::array<float, 4>>(entry["border"]);
    facts.border = {left, top, right, bottom};
  }
  return Sprite(std::move(facts));
}

Sprite Sprite::Find(std::string_view name) {
  static std::map<std::string, Sprite, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const Data entry = Content::Section("sprites").Find(name);
  // A miss is not stored, so an unknown name is looked up in the content each time.
  if (!entry) return {};
  return loaded.emplace(name, Load(name, entry)).first->second;
}

Sprite Sprite::Named(std::string_view name) {
  Sprite sprite = Find(name);
  if (!sprite) throw ContentError(NoSuchSprite(name));
  return sprite;
}

Sprite Sprite::FromData(const Data& data) {
  if (!data || data.Text().empty()) return {};
  Sprite sprite = Find(data.Text());
  if (!sprite) data.Fail(NoSuchSprite(data.Text()));
  return sprite;
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
  if (!texture) return {};
  // Read before the next line moves `texture` away.
  const Vec2 size(texture->Width(), texture->Height());
  return Sprite(Facts{.name = std::move(name), .texture = std::move(texture), .size = size});
}

const Sprite::Facts& Sprite::Blank() {
  // The default size equals the default unit, which makes the blank sprite one world unit wide and
  // high.
  static const Facts blank{.texture = Texture::White()};
  return blank;
}

}  // namespace engine
