#pragma once

#include "platform/gfx/gl_handle.hpp"

#include <array>
#include <cstdint>
#include <string>

// The programs of the drawing backend: one small fragment shader for each effect kind, each with and
// without a luminance mask, built on first use. Included by the backend's .cpp files only.
namespace zr::gfx::detail {

enum class ShaderKind : std::uint8_t { plain, radial_gradient, grayscale, linear_wipe, blur_pass };
constexpr int kShaderKinds = 5;

// Binding points fixed by the shaders: vertex layout and texture units.
constexpr GLuint kPositionAttribute = 0, kUvAttribute = 1, kColourAttribute = 2;
constexpr GLint kPictureUnit = 0, kMaskUnit = 1;
constexpr int kParamSlots = 4;  // vec4s of per-kind parameters

struct Program {
    GlProgram name;
    GLint projection = -1, mask_matrix = -1, params = -1;
    std::uint64_t projection_version = 0;  // the projection last given to it
};

class ShaderSet {
public:
    // The program for a kind, building it when first asked; a build failure is fatal, since every
    // shader is fixed text that a GLES 3 driver must accept.
    Program& get(ShaderKind kind, bool masked);

private:
    std::array<Program, std::size_t{kShaderKinds} * 2> programs_;
};

// Compiles and links; on failure returns 0 and fills `log`.
GLuint build_program(const std::string& vertex, const std::string& fragment, std::string& log);

}  // namespace zr::gfx::detail
