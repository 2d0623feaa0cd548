/*
 * Builds a GL program for each pairing of shader and feature set, and supplies it with render
 * state and material values. Program::For returns the stored variant or constructs it on the first
 * request: both stages are compiled behind one preamble, linked, and their uniforms looked up. A
 * caller then needs Use before Apply, since the glUniform calls act on whichever program is
 * current.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <map>

#include "engine/render/gl/textures.h"
#include "engine/render/gl/view_block.h"

namespace dw::gl {
namespace {

constexpr int kLongestMessage = 2048;
constexpr int kLongestName = 128;

// A std::map never moves its entries, so a reference returned by Program::For stays good while
// further variants are added.
struct Variants final : ContextCopy {
  std::map<Features, Program> programs;
};

// Skinned and textured bits with Blend::Multiply, for example, define SKINNED, TEXTURED, BLENDED
// and FADES_IN_FOG, after whatever the shader itself asks for.
std::string Preamble(const Shader& shader, Features features) {
  constexpr std::pair<Feature, std::string_view> kDefines[] = {{kSkinned, "SKINNED"},
                                                               {kFourBones, "FOUR_BONES"},
                                                               {kFigure, "FIGURE"},
                                                               {kTextured, "TEXTURED"},
                                                               {kDetailed, "DETAILED"},
                                                               {kPixelShadows, "PIXEL_SHADOWS"},
                                                               {kSceneryShadows, "SCENERY_SHADOWS"},
                                                               {kMovingShadows, "MOVING_SHADOWS"},
                                                               {kMasked, "MASKED"}};
  // GLSL ES accepts #version only at the very start, so everything else is appended to it.
  std::string text = "#version 300 es\nprecision highp float;\n";
  const auto define = [&](std::string_view name) { text += fmt::format("#define {}\n", name); };
  for (const std::string& name : shader.defines) define(name);
  for (const auto& [feature, name] : kDefines) {
    if (features & feature) define(name);
  }
  if (shader.blend != Blend::Opaque) define("BLENDED");
  if (shader.blend == Blend::Additive || shader.blend == Blend::Multiply) define("FADES_IN_FOG");
  // The #line makes compiler messages count from the top of the stage's own file and not from the
  // top of this preamble.
  return text + Asset::Get("Shaders/view.glsl").Read() + "#line 1\n";
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

// Fragments are premultiplied. Light and stains leave the target as opaque as it was.
void SetBlending(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  switch (blend) {
    case Blend::Opaque:
      break;
    case Blend::Alpha:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case Blend::Additive:
      glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case Blend::Multiply:
      // The sum is source * target + target * (1 - alpha). A colour of 0.5 at alpha 0.5 arrives
      // premultiplied as 0.25, and over a target of 0.8 gives 0.2 + 0.4 = 0.6, halfway between no
      // change and the full product of 0.4.
      glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
      break;
  }
}

// Reads as many components as the type has, starting at x. A uniform of another type is left as it
// was.
void SetUniform(GLint location, GLenum type, Vec4 value) {
  if (type == GL_FLOAT) glUniform1fv(location, 1, &value.x);
  if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, &value.x);
  if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, &value.x);
  if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, &value.x);
}

}  // namespace

const Program& Program::For(const Shader& shader, Features features) {
  // The Program is constructed only if the key is new. If its constructor throws, nothing is
  // inserted and the next request tries again.
  return CopyIn<Variants>(shader.gpu)
      .programs.try_emplace(features, shader, features)
      .first->second;
}

// Keeps a reference to the shader, which therefore has to outlive the program.
Program::Program(const Shader& shader, Features features) : shader_(shader) {
  const std::string preamble = Preamble(shader, features);
  Compile(GL_VERTEX_SHADER, preamble, "vert");
  Compile(GL_FRAGMENT_SHADER, preamble, "frag");
  glLinkProgram(id_);
  GLint linked = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[kLongestMessage] = "";
    glGetProgramInfoLog(id_, sizeof message, nullptr, message);
    throw FatalError("the shader '{}' does not link: {}", shader.name, message);
  }
  // Linked, the program has all that it needs of its stages, which would otherwise keep their own
  // compiled form for as long as it lives.
  std::array<GLuint, 2> stages{};
  GLsizei count = 0;
  glGetAttachedShaders(id_, stages.size(), &count, stages.data());
  for (GLsizei i = 0; i < count; ++i) glDetachShader(id_, stages[i]);
  FindUniforms();
}

// Needs shader_ and id_ set, and leaves the compiled stage attached to id_ for the constructor to
// link.
void Program::Compile(GLenum stage, const std::string& preamble, std::string_view extension) {
  const Asset file = Asset::Get(fmt::format("Shaders/{}.{}", shader_.source, extension));
  const std::string text = preamble + file.Read();
  const char* start = text.c_str();
  const GLuint object = glCreateShader(stage);
  glShaderSource(object, 1, &start, nullptr);
  glCompileShader(object);
  GLint compiled = 0;
  char message[kLongestMessage] = "";
  glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(object, sizeof message, nullptr, message);
  glAttachShader(id_, object);
  glDeleteShader(object);  // it lives on until the program has been linked
  // Thrown last, when the stage has already been attached and marked for deletion, so a failure
  // leaves no shader object without an owner.
  if (!compiled) throw FatalError("{}, as '{}': {}", file.Name(), shader_.name, message);
}

void Program::FindUniforms() {
  // The glUniform1i calls below write to the current program. Sampler units are part of a
  // program's state, so setting them once here is enough.
  glUseProgram(id_);
  rows = glGetUniformLocation(id_, "uRows");
  probe = glGetUniformLocation(id_, "uProbe");
  target = glGetUniformLocation(id_, "uTarget");
  mask = glGetUniformLocation(id_, "uMask");
  // A variant that lacks a uniform reports location -1, which glUniform1i ignores.
  glUniform1i(glGetUniformLocation(id_, "uSceneryShadows"), kSceneryShadowUnit);
  glUniform1i(glGetUniformLocation(id_, "uMovingShadows"), kMovingShadowUnit);
  if (const GLuint view = glGetUniformBlockIndex(id_, "View"); view != GL_INVALID_INDEX) {
    glUniformBlockBinding(id_, view, kViewBinding);
  }

  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  int nextUnit = kFirstMaterialUnit;
  for (GLint i = 0; i < count; ++i) {
    char name[kLongestName] = "";
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, i, sizeof name, nullptr, &length, &type, name);
    // A leading underscore marks a uniform that is filled from the material; the others are set by
    // name above or by whoever draws.
    if (name[0] != '_') continue;
    Property property{name, glGetUniformLocation(id_, name), type};
    // Units are given out in the order in which the samplers turn up: the first gets
    // kFirstMaterialUnit, the second the one after it. Apply binds to the same numbers.
    if (type == GL_SAMPLER_2D) glUniform1i(property.location, property.unit = nextUnit++);
    properties_.push_back(std::move(property));
  }
}

void Program::Use() const {
  glUseProgram(id_);
  SetBlending(shader_.blend);
  Switch(GL_CULL_FACE, !shader_.twoSided);
  Switch(GL_DEPTH_TEST, shader_.depthTest);
  // Blended shaders never write depth, whatever they ask for, or they would hide things behind
  // them that are drawn later.
  glDepthMask(shader_.depthWrite && shader_.blend == Blend::Opaque);
}

void Program::Apply(const Material& material, const Texture* mainTexture) const {
  for (const Property& property : properties_) {
    if (property.type != GL_SAMPLER_2D) {
      SetUniform(property.location, property.type, material.GetColour(property.name));
    } else if (mainTexture && property.name == kMainTexture) {
      BindTexture(*mainTexture, property.unit);
    } else {
      const TexturePtr texture = material.GetTexture(property.name);
      // Something is bound even when the material has no such texture, so the sampler can't pick
      // up what an earlier draw left on the unit.
      BindTexture(texture ? *texture : *Texture::White(), property.unit);
    }
  }
}

}  // namespace dw::gl
