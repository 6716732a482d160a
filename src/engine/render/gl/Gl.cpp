#include "engine/render/gl/Gl.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/Host.h"
#include "engine/Log.h"

namespace stillpoint::gl {
namespace {

constexpr GLsizei kLongestMessage = 2048;

GLuint AttachShader(GLuint program, GLenum stage, Program::Files files, const std::string& defines) {
    std::string source = "#version 300 es\nprecision highp float;\n" + defines;
    for (const char* name : files) {
        const std::string path = AssetPath(std::string("shaders/") + name);
        std::ifstream file(path);
        if (!file) Fail("Cannot read " + path);
        source.append(std::istreambuf_iterator<char>(file), {});
    }
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[kLongestMessage] = "";
        glGetShaderInfoLog(shader, kLongestMessage, nullptr, message);
        Fail(fmt::format("Cannot compile {}: {}", *std::prev(files.end()), message));
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return shader;
}

/// Keeps the bound buffer's memory while the bytes fit into its `room`.
void Refill(GLenum target, std::span<const std::byte> bytes, std::size_t& room) {
    if (bytes.empty()) return;
    if (bytes.size() > room) {
        room = bytes.size() * 3 / 2;
        glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
    }
    void* memory = glMapBufferRange(target, 0, std::ssize(bytes), GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (!memory) Fail("The graphics driver is out of memory");
    std::memcpy(memory, bytes.data(), bytes.size());
    glUnmapBuffer(target);
}

} // namespace

// A driver may keep frames ready to be prepared, each holding what it last drew into and from until it is used again,
// and keep more of them where its threads fall behind: after a level, the world's buffers (30 MB), and after the
// menus, their pictures and the kept one. A few frames handed over at once make the driver take up those frames, and
// so let go of what they held. The first clears the whole window, so that the driver is still at it when the next
// come; the rest a single pixel each.
void LetGoOfGivenUp(glm::ivec2 windowSize) {
    constexpr int kFrames = 3;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
    TakeUpKeptFrames(kFrames);
}

void TakeUpKeptFrames(int frames) {
    glScissor(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    for (int frame = 0; frame < frames; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glDisable(GL_SCISSOR_TEST);
}

Texture::Texture() {
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, *this);
}

void Texture::SetPixels(int width, int height, const std::uint8_t* rgba) const {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Texture::SetCoverage(int width, int height, const std::uint8_t* coverage) const {
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

Program::Program(Files vertexFiles, Files fragmentFiles, const std::string& defines) : mName(glCreateProgram()) {
    const GLuint shaders[] = {AttachShader(mName, GL_VERTEX_SHADER, vertexFiles, defines),
                              AttachShader(mName, GL_FRAGMENT_SHADER, fragmentFiles, defines)};
    glLinkProgram(mName);
    GLint linked = GL_FALSE;
    glGetProgramiv(mName, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kLongestMessage] = "";
        glGetProgramInfoLog(mName, kLongestMessage, nullptr, message);
        Fail(fmt::format("Cannot link {}: {}", *std::prev(vertexFiles.end()), message));
    }
    // This frees the shaders, which are of no more use.
    for (const GLuint shader : shaders) glDetachShader(mName, shader);
}

Stream::Stream(int stride, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(mArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Count, attribute.Type, attribute.Type != GL_FLOAT, stride,
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

void Stream::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    glBindVertexArray(mArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    Refill(GL_ARRAY_BUFFER, vertices, mVertexRoom);
    Refill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), mIndexRoom);
}

} // namespace stillpoint::gl
