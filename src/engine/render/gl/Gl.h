#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace stillpoint::gl {

/// Owns one of OpenGL's named objects.
template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Create(1, &mName); }
    ~Name() { Delete(1, &mName); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return mName; }

private:
    GLuint mName = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Sampled linearly and clamped.
class Texture : public Name<glGenTextures, glDeleteTextures> {
public:
    Texture();

    void Bind(int unit = 0) const;
    void SetPixels(int width, int height, const std::uint8_t* rgba) const;
    /// One byte a pixel, which is read as white premultiplied by it.
    void SetCoverage(int width, int height, const std::uint8_t* coverage) const;
};

class Program {
public:
    using Files = std::initializer_list<const char*>;

    /// Each shader is `defines` and then its files in assets/shaders, joined.
    Program(Files vertexFiles, Files fragmentFiles, const std::string& defines = "");
    ~Program() { glDeleteProgram(mName); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(mName); }

    // For the program in use.

    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(mName, name); }

    GLuint mName;
};

struct Attribute {
    int Count;
    /// Whole-number types are read as fractions.
    GLenum Type;
    std::size_t Offset;
};

/// Vertices, and perhaps indices, that are replaced for every draw.
class Stream {
public:
    Stream(int stride, std::initializer_list<Attribute> attributes);

    /// Leaves the stream bound.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices = {});
    /// For drawing what was uploaded last once more.
    void Bind() const { glBindVertexArray(mArray); }

private:
    VertexArray mArray;
    Buffer mVertices;
    Buffer mIndices;
    std::size_t mVertexRoom = 0;
    std::size_t mIndexRoom = 0;
};

/// Makes the driver let go of buffers that the game has just given up, which it may otherwise hold for long after.
/// It clears the window, which the caller is to cover whole before it is shown.
void LetGoOfGivenUp(glm::ivec2 windowSize);
/// Once the driver has finished all that it was handed, makes it take up the first `frames` of those that it keeps
/// ready, so that they no longer count as drawing into what they last drew into. The driver takes up the first kept
/// frame that is free, and these are handed over too quickly for one to be done before the next. It clears the bound
/// framebuffer's lowest left pixel.
void TakeUpKeptFrames(int frames);

inline Vec3 ToVec3(Color color) {
    return {color.R, color.G, color.B};
}

} // namespace stillpoint::gl
