#pragma once
#include <string>

#include "gl/Gl.h"
#include <glm/glm.hpp>

namespace Vosk::Engine::Gl {

// One linked shader program. Sources are GLSL ES 3.0 bodies; the version line
// of the running GL is put in front.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Build(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody,
               const std::string& defines, std::string& error);
    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

    void Set(const char* name, int value) const { glUniform1i(Uniform(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::mat4& value) const;

private:
    GLuint _program = 0;
};

}  // namespace Vosk::Engine::Gl
