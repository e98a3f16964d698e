#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace engine {

/// What part of the world fills the screen.
struct CameraView {
  Vec2 center{0, 0};
  /// Half the height, in world units.
  float size = 11;

  Box WorldBox() const;
  Affine WorldToScreenMatrix() const;
  Vec2 WorldToScreen(Vec2 worldPoint) const { return WorldToScreenMatrix().Point(worldPoint); }
  Vec2 ScreenToWorld(Vec2 screenPoint) const;
};

/// An orthographic view from its object's position. Cameras decide what is seen and from where, never in what order:
/// an object is drawn once, by its canvas's camera, or else by the first camera that sees its layer.
class Camera : public Component {
 public:
  /// The enabled camera of the lowest depth, or null.
  static Ref<Camera> Main();
  /// The main camera's view, or the view at rest when there is no camera.
  static CameraView MainView();
  /// The enabled cameras, by depth.
  static std::span<Camera* const> All();

  void Bind(Fields& fields) override;

  // The view
  /// Half the height, in world units.
  float Size() const { return size; }
  void SetSize(float value) { size = value; }
  CameraView View() const { return {Host().Position(), size}; }
  Box WorldBox() const { return View().WorldBox(); }
  Vec2 WorldToScreen(Vec2 worldPoint) const { return View().WorldToScreen(worldPoint); }
  Vec2 ScreenToWorld(Vec2 screenPoint) const { return View().ScreenToWorld(screenPoint); }

  // What it draws
  /// A camera that sees no layer at all also hides the canvases that name it.
  LayerMask CullingMask() const { return cullingMask.bits; }
  void SetCullingMask(LayerMask value) { cullingMask.bits = value; }
  int Depth() const { return depth; }
  Color Background() const { return background; }
  void SetBackground(Color value) { background = value; }

  /// The post pass: this material's "_FlashColor" is added to the whole finished picture. Null for none.
  const Material& PostMaterial() const { return postMaterial; }
  void SetPostMaterial(Material value) { postMaterial = std::move(value); }

 private:
  struct Mask {
    static Mask FromData(const Data& layers);
    LayerMask bits = AllLayers;
  };

  void OnEnable() override;
  void OnDisable() override;

  float size = CameraView().size;
  Mask cullingMask;
  int depth = 0;
  Color background = Color::Black();
  Material postMaterial;
};

}  // namespace engine
