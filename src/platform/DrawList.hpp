#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Color.hpp"
#include "core/Quaternion.hpp"
#include "platform/Render.hpp"
#include "core/Vector.hpp"

namespace nocturo {

struct Image;

// The frame's draw data: everything a renderer needs, in draw order, and nothing it must
// look up in the scene. Built by the platform once per frame; the window back end replays it,
// the headless back end keeps it for tests.
//
// Screen space: pixels, origin at the bottom-left corner of the screen, y up (the same space
// as touch and mouse positions).

// A picture the renderer holds on the GPU. Ids are never reused within a run.
using TextureId = uint64_t;

struct TextureCommand {
  enum class Op { Create, Update, Destroy };
  Op op = Op::Create;
  TextureId id = 0;
  std::shared_ptr<const Image> image;  // empty for Destroy
};

struct WorldTransform {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale{1, 1, 1};
};

struct MeshDraw {
  std::string mesh;            // built-in mesh by name: "sphere", "quad"
  WorldTransform transform;
  const Material* material = nullptr;  // valid until the frame's draw ends
  // The material's texture parameters, resolved to ids created through the list.
  std::vector<std::pair<std::string, TextureId>> textures;
  std::string objectPath;      // "Parent/Child" of the scene object, for tests and debugging
};

struct LightDraw {
  Vector3 direction;  // world direction the light travels (the object's forward)
  Color color = Color::white();
  float intensity = 1;
};

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size, pixels
  bool contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct CameraDraw {
  WorldTransform transform;
  float fieldOfView = 60;      // vertical, degrees
  Vector2 lensShift;           // Camera::lensShift
  float nearClip = 0.3f, farClip = 1000;
  CameraClear clear = CameraClear::Skybox;
  Color background = Color::black();
  const Material* skybox = nullptr;  // the scene's sky material when clear is Skybox
  std::vector<std::pair<std::string, TextureId>> skyboxTextures;
  ScreenRect viewport;         // pixels
  std::vector<MeshDraw> meshes;
  std::vector<LightDraw> lights;
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

struct UiDraw {
  enum class Kind { Quad, Text };
  Kind kind = Kind::Quad;
  ScreenRect rect;
  ScreenRect clip;             // scissor; the whole screen when nothing clips
  Color color = Color::white();
  float rotationDegrees = 0;   // about the rect's pivot, counter-clockwise
  Vector2 pivot{0.5f, 0.5f};   // fraction of the rect
  // Quad: a texture (raw image) or a named sprite (icon), or a plain colour when neither.
  TextureId texture = 0;
  std::string sprite;
  // Text: UTF-8, laid out by the renderer inside rect with the back end's font.
  std::string text;
  int fontSize = 14;
  TextAlign align = TextAlign::MiddleCenter;
  std::string objectPath;
};

struct DrawList {
  int screenWidth = 0, screenHeight = 0;
  std::vector<TextureCommand> textures;  // applied before anything is drawn
  std::vector<CameraDraw> cameras;       // in camera depth order
  std::vector<UiDraw> ui;                // after the cameras, back to front
};

}  // namespace nocturo
