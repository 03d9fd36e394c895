#pragma once
// GlProgram: a linked GL ES 3.0 shader program ("#version 300 es" sources, the same on the
// desktop and the phone). Construction throws std::runtime_error with the compiler's log,
// so a broken shader stops start-up with a message instead of drawing nothing. Needs a
// current GL ES 3 context.

#include <GLES3/gl3.h>

namespace engine {

class GlProgram {
public:
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return _program; }
    // -1 for a uniform the program does not have (or that the compiler removed).
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }
    void Use() const { glUseProgram(_program); }

private:
    GLuint _program = 0;
};

}  // namespace engine
