/*
 * Ties the life of a GL object to one C++ owner, with the kind of object chosen by a stateless
 * deleter type. Zero stands for owning nothing, so a moved-from owner deletes nothing.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

// Move-only owners of GL object names; included by the drawing backend's .cpp files only.
namespace zr::gfx::detail {

template <typename Delete> class GlName {
public:
    GlName() = default;
    explicit GlName(GLuint id) : id_(id) {}
    GlName(GlName&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlName& operator=(GlName&& other) noexcept
    {
        // Without this test, moving an owner onto itself would delete its object and leave it
        // holding 0.
        if (this != &other) {
            reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { reset(); }

    GLuint get() const { return id_; }
    void reset()
    {
        // Any owner still holding a name reaches a GL call here, so the context must still be
        // current.
        if (id_ != 0) Delete{}(id_);
        id_ = 0;
    }

private:
    GLuint id_ = 0;
};

struct DeleteBuffer {
    void operator()(GLuint id) const { glDeleteBuffers(1, &id); }
};
struct DeleteVertexArray {
    void operator()(GLuint id) const { glDeleteVertexArrays(1, &id); }
};
struct DeleteProgram {
    void operator()(GLuint id) const { glDeleteProgram(id); }
};
struct DeleteShader {
    void operator()(GLuint id) const { glDeleteShader(id); }
};

using GlBuffer = GlName<DeleteBuffer>;
using GlVertexArray = GlName<DeleteVertexArray>;
using GlProgram = GlName<DeleteProgram>;
using GlShader = GlName<DeleteShader>;

}  // namespace zr::gfx::detail
