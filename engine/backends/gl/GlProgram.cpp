/*
 * Builds a shader program from two GLSL bodies and sets its uniforms by name. Build puts the
 * version line and the caller's defines before each body, compiles both stages, links them and
 * reports the driver's log on failure. The program object lives until the destructor, so a GL
 * context must still be current then.
 */
#include "gl/GlProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace Vosk::Engine::Gl {
namespace {
// GL 3.3 core reads GLSL 3.30; a GLES 3.0 context reads "300 es". The bodies
// keep to what both accept. The ground shades by world position, which needs
// full float precision (every GLES 3.0 fragment stage has it).
std::string VersionLine() {
    // GLSL wants the version directive ahead of all other code, so the defines are added after
    // this line and must not carry a version of their own.
    return IsDesktopGl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
}

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The length is 0 when the driver has no log; one zeroed char then still gives a terminated,
    // empty string.
    std::vector<char> log(static_cast<std::size_t>(std::max(1, length)));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return std::string(log.data());
}

// Returns 0 on failure with the shader already deleted, so the caller frees only the stages that
// did compile.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::~GlProgram() {
    if (_program) glDeleteProgram(_program);
}

bool GlProgram::Build(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody,
                      const std::string& defines, std::string& error) {
    const std::string head = VersionLine() + defines;
    std::string stageError;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, head + vertexBody, stageError);
    // Skipped when the vertex stage failed, so stageError keeps that first message.
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, head + fragmentBody, stageError) : 0;
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        error = "shader " + name + " does not compile: " + stageError;
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // An attached shader is only marked for deletion; GL frees it together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader " + name + " does not link: " + InfoLog(_program, true);
        glDeleteProgram(_program);
        _program = 0;
        return false;
    }
    return true;
}

// The glUniform calls write to the program in use, so Use must come first. A name the linked
// program does not have gives location -1, which GL silently ignores.
void GlProgram::Set(const char* name, const glm::vec3& value) const { glUniform3fv(Uniform(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, const glm::vec4& value) const { glUniform4fv(Uniform(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, const glm::mat4& value) const {
    // glm stores matrices by column, as GL expects, hence no transposing.
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace Vosk::Engine::Gl
