#include "engine/render/gl/Gl.h"

#include <fstream>
#include <iterator>

#include "engine/Host.h"
#include "engine/Log.h"

namespace stillpoint::gl {
namespace {

constexpr GLsizei kLongestMessage = 2048;

void AttachShader(GLuint program, GLenum stage, std::initializer_list<const char*> files, const std::string& defines) {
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
}

} // namespace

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

Program::Program(const char* vertexFile, std::initializer_list<const char*> fragmentFiles, const std::string& defines)
    : mName(glCreateProgram()) {
    AttachShader(mName, GL_VERTEX_SHADER, {vertexFile}, defines);
    AttachShader(mName, GL_FRAGMENT_SHADER, fragmentFiles, defines);
    glLinkProgram(mName);
    GLint linked = GL_FALSE;
    glGetProgramiv(mName, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kLongestMessage] = "";
        glGetProgramInfoLog(mName, kLongestMessage, nullptr, message);
        Fail(fmt::format("Cannot link {}: {}", vertexFile, message));
    }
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

void Stream::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const {
    glBindVertexArray(mArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    if (indices.empty()) return;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
}

} // namespace stillpoint::gl
