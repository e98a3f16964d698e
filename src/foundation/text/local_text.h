#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "foundation/text/localization_data.h"

namespace game {

/// Shows a key's text on the `Label` of its object, and follows changes of language while it is enabled.
class ILocalText : public engine::Component {
 public:
  using FormatText = std::function<std::string(const std::string&)>;

  void Bind(engine::Fields& fields) override;

  const std::string& Key() const { return key.name; }
  /// A value that is no key, the empty one too, is shown as it stands, but only until the stored key is next refreshed.
  void SetKey(const std::string& value);
  /// Shows the stored key anew. Without one it leaves the label alone.
  void UpdateText();
  engine::Ref<engine::Label> TextComponent() const;

  /// Turns the key's text into the shown one, for instance by filling in numbers. It may capture this label's screen.
  FormatText textFormatter;

 protected:
  void OnEnable() override;

 private:
  /// Whether a backslash and an n in a text stand for a line break.
  virtual bool BreaksLines() const { return true; }

  TextKey key;
};

/// For screens: it refreshes every time it is enabled.
class LocalTextMeshUI : public ILocalText {
 private:
  void OnEnable() override;
};

/// Refreshes when it wakes and when it starts.
class LocalText : public ILocalText {
 private:
  void Awake() override { UpdateText(); }
  void Start() override { UpdateText(); }
};

/// The same for text in the world.
class LocalTextMesh : public LocalText {
 private:
  bool BreaksLines() const override { return false; }
};

}  // namespace game
