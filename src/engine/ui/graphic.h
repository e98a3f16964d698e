#pragma once

#include <vector>

#include "engine/render/quad.h"
#include "engine/render/renderer.h"

namespace engine {

/// A component that reshapes the graphic on its object. It is asked afresh for every frame that is drawn.
class MeshModifier : public Component {
 public:
  /// Six vertices a quad, or a visible character: bottom left, top left, top right, top right, bottom right, bottom
  /// left. Their number must stay as it is.
  virtual void ModifyMesh(std::vector<Vertex>& vertices) = 0;
};

/// A renderer that fills a UI rectangle, can be touched, and tells layout how large it would like to be.
class Graphic : public Renderer {
 public:
  void Bind(Fields& fields) override;

  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }

  virtual float PreferredWidth() const { return 0; }
  /// At the present width.
  virtual float PreferredHeight() const { return 0; }
  Vec2 PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }

 protected:
  void OnEnable() override { Host().MarkLayoutDirty(); }
  void OnDisable() override { Host().MarkLayoutDirty(); }

  /// Passes the quads through the object's enabled mesh modifiers.
  void ApplyModifiers(std::vector<Quad>& quads) const;

  bool raycastTarget = true;
};

}  // namespace engine
