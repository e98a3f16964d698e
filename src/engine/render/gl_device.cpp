/*
 * Draws a finished draw list through one vertex array, one streamed vertex buffer and one index
 * buffer that only grows. Draw first has the textures prepared and the vertices uploaded, then
 * clears, then issues one indexed call for each batch, switching programs only when the kind of
 * batch changes. Programs are compiled on first use and kept until the device goes. Read takes the
 * pixels back from the frame buffer with the top row first.
 */
#include "engine/render/gl_device.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

#include "engine/assets/content.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using PackedVertex = DrawList::PackedVertex;

// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's corners must come
// in order around its edge.
constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 2, 3, 0};

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& definitions) {
  const Data body = Content::Section("files").Find(file);
  if (!body) throw ContentError(file + " is missing from the content");
  // The version must be the very first line of a shader. The line directive after the definitions
  // makes the driver's messages count lines as the shader file does.
  const std::string source = "#version 300 es\n" + definitions + "#line 1\n" + body.Text();
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while attached to the program, so its status
  // and log can still be read below.
  glDeleteShader(shader);

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  std::array<char, 2048> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw std::runtime_error(file + ": " + log.data());
}

GLuint BuildProgram(int textureCount, bool shiftsColor) {
  const std::string definitions =
      "#define TEXTURES " + std::to_string(textureCount) + "\n#define SHIFTS_COLOR " + (shiftsColor ? "1\n" : "0\n");
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, "shaders/batch.vert", definitions);
  Attach(program, GL_FRAGMENT_SHADER, "shaders/batch.frag", definitions);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the batch shaders do not link");

  // Sampler i reads texture unit i, the unit that Draw binds slot i to. Uniforms are set on the
  // program in use, hence the call to glUseProgram first.
  constexpr std::array<GLint, DrawList::MaxTextures> Units{0, 1, 2, 3};
  glUseProgram(program);
  glUniform1iv(glGetUniformLocation(program, "textures"), textureCount, Units.data());
  return program;
}

// Locations run from 0 to 4 in the order of the calls, which the vertex shader's inputs have to
// match.
void DescribeVertices() {
  GLuint location = 0;
  const auto attribute = [&](int count, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, normalized, sizeof(PackedVertex), BufferOffset(offset));
  };
  attribute(2, GL_FLOAT, false, offsetof(PackedVertex, position));
  attribute(2, GL_FLOAT, false, offsetof(PackedVertex, uv));
  attribute(4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, color));
  // Not normalized, so the shader receives the bytes as numbers from 0 to 254.
  attribute(4, GL_UNSIGNED_BYTE, false, offsetof(PackedVertex, hsbc));
  // One attribute of two bytes takes in textureSlot and covers, which must therefore stay next to
  // each other in PackedVertex.
  attribute(2, GL_UNSIGNED_BYTE, false, offsetof(PackedVertex, textureSlot));
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Rounds the edges rather than the size, so that clips sharing an edge neither overlap nor leave a
// gap. From 10.4 to 20.6 gives 10 to 21, a width of 11, where rounding the size of 10.2 would give
// 10.
void Scissor(const Box& clip, Vec2 origin) {
  const int left = RoundToInt(clip.min.x + origin.x);
  const int bottom = RoundToInt(clip.min.y + origin.y);
  glScissor(left, bottom, RoundToInt(clip.max.x + origin.x) - left, RoundToInt(clip.max.y + origin.y) - bottom);
}

}  // namespace

GlDevice::GlDevice(std::size_t textureBudget) : textures(textureBudget) {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  // The vertex array records the index buffer and, for each attribute, the vertex buffer bound
  // when it is described. So it is bound first and the attributes are described last.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  DescribeVertices();
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // The colours are premultiplied, so the source is not multiplied by its alpha again. Output with
  // an alpha of 0 simply adds to what is there.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The textures are deleted after this body, by the member's own destructor, so the context must
// still be current then.
GlDevice::~GlDevice() {
  for (const auto& [kind, program] : programs) glDeleteProgram(program.name);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

int GlDevice::TexturesPerBatch() const {
  // A software driver reads every texture of a batch for each pixel, and stalls to compile a shader for each new mix
  // of them, while a draw call costs it next to nothing.
  const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return driver.starts_with("llvmpipe") || driver.starts_with("softpipe") ? 1 : DrawList::MaxTextures;
}

void GlDevice::Draw(const DrawList& list, Vec2 origin) {
  // Another device on the same context may have bound its own arrays, or deleted them, since this one last drew.
  glBindVertexArray(vertexArray);
  // The vertex array does not keep this binding, and Upload writes to whichever buffer is bound
  // here.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // Comes before the clears and the scissor settings below, because releasing textures changes the
  // scissor and clears with it.
  textures.Prepare(list);
  Upload(list);

  const Vec2 size = list.ScreenSize();
  // A clear obeys the scissor. Without it the whole frame buffer turns black, also around the
  // list's screen; the background then fills only that screen.
  glDisable(GL_SCISSOR_TEST);
  Clear(Color::Black());
  glEnable(GL_SCISSOR_TEST);
  if (list.background != Color::Black()) {
    Scissor({{0, 0}, size}, origin);
    Clear(list.background);
  }
  glViewport(RoundToInt(origin.x), RoundToInt(origin.y), RoundToInt(size.x), RoundToInt(size.y));

  // Addresses can be compared because a map does not move its entries when ProgramFor adds
  // another.
  const Program* current = nullptr;
  for (const DrawList::Batch& batch : list.Batches()) {
    if (const Program& program = ProgramFor(batch); &program != current) {
      current = &program;
      glUseProgram(program.name);
      glUniform2f(program.screenSize, size.x, size.y);
    }
    for (int slot = 0; slot < batch.textureCount; ++slot) textures.Bind(slot, batch.textures[slot]);
    Scissor(batch.clip, origin);
    // The offset is in bytes: a quad has 6 indices of 4 bytes, so a batch whose firstQuad is 10
    // starts at 240.
    glDrawElements(GL_TRIANGLES, batch.quadCount * static_cast<int>(QuadIndices.size()), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstQuad * sizeof(QuadIndices)));
  }
}

void GlDevice::Upload(const DrawList& list) {
  const auto vertices = list.Vertices();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  // The indices depend only on the number of quads, so they are rebuilt only when a list outgrows
  // them. Rounding up to a power of two keeps that rare: 300 quads make room for 512.
  if (vertices.size() / 4 <= indexedQuads) return;

  indexedQuads = std::bit_ceil(vertices.size() / 4);
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexedQuads; ++quad) {
    // Quad 1 gets 4, 5, 6, 6, 7, 4.
    for (GLuint corner : QuadIndices) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
}

const GlDevice::Program& GlDevice::ProgramFor(const DrawList::Batch& batch) {
  // A batch with nothing but the white texture counts as having none, and gets a program built
  // with TEXTURES 0.
  const bool plain = batch.textureCount == 1 && batch.textures[0] == Texture::White();
  const std::pair kind(plain ? 0 : batch.textureCount, batch.shiftsColor);
  if (const auto found = programs.find(kind); found != programs.end()) return found->second;
  const GLuint name = BuildProgram(kind.first, kind.second);
  return programs[kind] = {name, glGetUniformLocation(name, "screenSize")};
}

Picture GlDevice::Read(const Box& area) const {
  Picture picture{RoundToInt(area.Size().x), RoundToInt(area.Size().y)};
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  glReadPixels(RoundToInt(area.min.x), RoundToInt(area.min.y), picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  const auto row = [&](std::ptrdiff_t y) { return picture.pixels.begin() + y * picture.width; };
  // OpenGL gives the bottom row first, so rows are swapped from the outside in. With 5 rows there
  // are two swaps and the middle one stays.
  for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
  for (Color32& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace engine
