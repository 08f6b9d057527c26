/*
 * Joins fixed pieces of GLSL into GL programs, each built when it is first asked for and then
 * kept. ShaderSet::get puts a shared head, the kind's shade() and one of two main() endings
 * together as the fragment shader, and pairs it with the one vertex shader. build_program compiles
 * and links the two; error text gathers in a log string, which get prints before it aborts. A
 * successful build ends with sampler units set and uniform locations stored, so draws need no
 * lookups by name. Building needs a current GL context.
 */
#include "platform/gfx/shaders.hpp"

#include <cstdio>
#include <cstdlib>

namespace zr::gfx::detail {
namespace {

// The attribute locations must agree with the k...Attribute constants in the header. The mask
// matrix is applied to the position before projection, so it maps content units to mask uvs. The
// text starts right after the bracket because #version has to come first.
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 u_projection;
uniform mat3 u_mask_matrix;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
out vec2 v_uv;
out vec4 v_colour;
out vec2 v_mask_uv;
void main() {
    v_uv = a_uv;
    v_colour = a_colour;
    v_mask_uv = (u_mask_matrix * vec3(a_position, 1.0)).xy;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// Carries no version line, as get() puts that in front. The length of u_params must equal
// kParamSlots, the count the renderer uploads. GLSL ES gives fragment shaders no default float
// precision, hence the precision line.
constexpr const char* kFragmentHead = R"(
precision highp float;
uniform sampler2D u_picture;
uniform sampler2D u_mask;
uniform vec4 u_params[4];
in vec2 v_uv;
in vec4 v_colour;
in vec2 v_mask_uv;
out vec4 o_colour;
const vec3 kLuma = vec3(0.2126, 0.7152, 0.0722);
)";

// Each kind's shade(): premultiplied colour before the mask.
constexpr const char* kShadeBodies[kShaderKinds] = {
    // plain
    R"(vec4 shade() { return texture(u_picture, v_uv) * v_colour; })",
    // radial gradient: params[0] = centre, inner, outer; [1], [2] = premultiplied colours; [3] = uv area
    R"(vec4 shade() {
    vec2 uv = (v_uv - u_params[3].xy) / u_params[3].zw;
    float reach = max(u_params[0].w - u_params[0].z, 1e-6);
    float t = clamp((distance(uv, u_params[0].xy) - u_params[0].z) / reach, 0.0, 1.0);
    return mix(u_params[1], u_params[2], t) * texture(u_picture, v_uv) * v_colour;
})",
    // grayscale
    R"(vec4 shade() {
    vec4 c = texture(u_picture, v_uv) * v_colour;
    return vec4(vec3(dot(c.rgb, kLuma)), c.a);
})",
    // linear wipe: params[0] = unit direction, progress, smoothness; [1] = range of the sweep; [2] = uv area
    R"(vec4 shade() {
    vec2 uv = (v_uv - u_params[2].xy) / u_params[2].zw;
    float s = (dot(uv, u_params[0].xy) - u_params[1].x) / max(u_params[1].y - u_params[1].x, 1e-6);
    float p = u_params[0].z, soft = u_params[0].w;
    float shown = soft > 0.0 ? smoothstep(p * (1.0 + soft) - soft, p * (1.0 + soft), s) : float(s > p);
    return texture(u_picture, v_uv) * v_colour * shown;
})",
    // one axis of a Gaussian blur: params[0] = texel step, reach in texels, sigma; [1] = the uvs that
    // hold picture, outside which counts as clear
    R"(vec4 shade() {
    vec2 step_uv = u_params[0].xy;
    int reach = int(u_params[0].z);
    float sigma = max(u_params[0].w, 1e-3);
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -reach; i <= reach; ++i) {
        float w = exp(-float(i * i) / (2.0 * sigma * sigma));
        vec2 p = v_uv + step_uv * float(i);
        bool inside = all(greaterThanEqual(p, u_params[1].xy)) && all(lessThanEqual(p, u_params[1].zw));
        sum += (inside ? texture(u_picture, p) : vec4(0.0)) * w;
        total += w;
    }
    return sum / total;
})",
};

constexpr const char* kMainPlain = R"(
void main() { o_colour = shade(); }
)";

// Scales all four channels, since the colour is premultiplied. The mask's own alpha is not read:
// an opaque or clear red texel with rgb (1, 0, 0) lets 0.2126 through. Outside the mask's uvs
// nothing is drawn.
constexpr const char* kMainMasked = R"(
void main() {
    vec4 m = texture(u_mask, v_mask_uv);
    bool inside = all(greaterThanEqual(v_mask_uv, vec2(0.0))) && all(lessThanEqual(v_mask_uv, vec2(1.0)));
    o_colour = shade() * (inside ? dot(m.rgb, kLuma) : 0.0);
}
)";

// Returns a shader name the caller must delete, or 0 after appending the driver's message to
// `log`.
GLuint compile(GLenum stage, const std::string& source, std::string& log)
{
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char buffer[2048] = {};
    glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
    log += buffer;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GLuint build_program(const std::string& vertex, const std::string& fragment, std::string& log)
{
    GlShader vs(compile(GL_VERTEX_SHADER, vertex, log));
    GlShader fs(compile(GL_FRAGMENT_SHADER, fragment, log));
    // Tested after both compiles, so that one failed build reports the errors of both stages.
    if (vs.get() == 0 || fs.get() == 0) return 0;
    GLuint program = glCreateProgram();
    glAttachShader(program, vs.get());
    glAttachShader(program, fs.get());
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    char buffer[2048] = {};
    glGetProgramInfoLog(program, sizeof buffer, nullptr, buffer);
    log += buffer;
    glDeleteProgram(program);
    return 0;
}

Program& ShaderSet::get(ShaderKind kind, bool masked)
{
    // Unmasked and masked variants sit side by side: masked grayscale (kind 2) is at 2 * 2 + 1 =
    // 5.
    Program& program = programs_[static_cast<int>(kind) * 2 + (masked ? 1 : 0)];
    if (program.name.get() != 0) return program;

    const std::string fragment = std::string("#version 300 es\n") + kFragmentHead +
                                 kShadeBodies[static_cast<int>(kind)] + (masked ? kMainMasked : kMainPlain);
    std::string log;
    program.name = GlProgram(build_program(kVertexShader, fragment, log));
    if (program.name.get() == 0) {
        std::fprintf(stderr, "drawing: a shader does not build: %s\n", log.c_str());
        std::abort();
    }
    const GLuint id = program.name.get();
    // glUniform1i acts on the current program, so this one must be bound first. It stays bound
    // afterwards, so callers still have to select the program they want.
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "u_picture"), kPictureUnit);
    // A uniform the linked program does not use has location -1, which GL ignores when setting it;
    // unmasked variants rely on this here.
    glUniform1i(glGetUniformLocation(id, "u_mask"), kMaskUnit);
    program.projection = glGetUniformLocation(id, "u_projection");
    program.mask_matrix = glGetUniformLocation(id, "u_mask_matrix");
    program.params = glGetUniformLocation(id, "u_params");
    return program;
}

}  // namespace zr::gfx::detail
