/*
 * Turns a shader file into GPU programs, one for each variant asked for, and feeds them their
 * values before a draw. Shader::Find keeps one Shader per path, and Compiled builds a Program when
 * no earlier one has the same variant. Building joins the file with its includes, compiles that
 * text once per stage behind a different preamble, links, and lists the uniforms that materials
 * may set. Use then fills each of these from the given properties, else from the globals, else
 * from a default. Compile and link errors surface as an AssetError.
 */
#include "engine/render/shader.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/algorithms.h"
#include "engine/render/gpu.h"
#include "engine/render/lighting.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"

namespace korvel {
namespace {

constexpr PropertyName kMainTexture = "_MainTex";
constexpr PropertyName kMainColor = "_Color";

// Map entries never move, so the references that Shader::Find hands out stay valid as more shaders
// are added.
struct Library : std::map<std::string, Shader, std::less<>> {};

struct Blank {
    // Stands in for a texture that nobody has set: multiplying by white changes nothing.
    Texture white{Bitmap({1, 1}, kWhite), {.hasMipmaps = false}};
};

/// A shader's text with its includes in place, each at most once.
class Source {
public:
    explicit Source(const std::string& path) { Append(path); }

    const std::string& Text() const { return text_; }

    /// Turns the compiler's log, whose lines begin with a file's number, into an error that names the file.
    [[noreturn]] void Fail(std::string_view log) const {
        log = log.substr(0, log.find('\n'));
        const std::size_t file =
            log.size() > 1 && log[1] == ':' ? static_cast<std::size_t>(log[0] - '0') : files_.size();
        if (file < files_.size()) throw AssetError(files_[file], "line " + std::string(log.substr(2)));
        throw AssetError(files_.front(), log);
    }

private:
    void Append(const std::string& path) {
        // The path is listed before its contents are read, so files that include each other do not
        // recurse forever. Its place in the list is the file number that Fail looks up.
        if (std::find(files_.begin(), files_.end(), path) != files_.end()) return;
        const std::size_t file = files_.size();
        files_.push_back(path);

        constexpr std::string_view kInclude = "#include \"";
        const std::string contents = assets::ReadFile(path);
        text_ += fmt::format("#line 1 {}\n", file);
        int number = 1;
        for (std::string_view rest = contents; !rest.empty(); ++number) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            // The last line may lack a line break, so no more is removed than is left.
            rest.remove_prefix(std::min(line.size() + 1, rest.size()));
            if (line.starts_with(kInclude)) {
                Append("Shaders/" + std::string(line.substr(kInclude.size(), line.rfind('"') - kInclude.size())));
                text_ += fmt::format("#line {} {}\n", number + 1, file);
            } else {
                (text_ += line) += '\n';
            }
        }
    }

    std::vector<std::string> files_;
    std::string text_;
};

std::string Preamble(GLenum stage, const ShaderVariant& variant) {
    // The version must be the very first line, which is why shader files leave it out. The "#line"
    // that begins the source keeps this preamble from shifting the reported line numbers.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    text += fmt::format("#define QUALITY {}\n#define LAMPS {}\n", variant.quality, variant.lamps);
    if (variant.hasShadows) text += "#define SHADOWS\n";
    if (variant.isSkinned) text += "#define SKINNED\n";
    // Both stages come from the same file, so a value passed between them is declared once, with
    // VARYING as its direction.
    return text + (stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n"
                                             : "#define FRAGMENT\n#define VARYING in\nout vec4 fragColor;\n");
}

void AttachStage(GLuint program, GLenum stage, const Source& source, const ShaderVariant& variant) {
    const std::string text = Preamble(stage, variant) + source.Text();
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    // Asked before the shader is let go: a browser's GL forgets the name at once, though the program keeps the shader.
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char log[512] = "";
    if (isCompiled == 0) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);  // It lives on for as long as the program does.
    // Fail throws, so it comes after the shader has been deleted.
    if (isCompiled == 0) source.Fail(log);
}

void SetNumbers(GLint location, GLenum type, const Vec4& value) {
    // Every value is stored as four numbers, and the type decides how many are sent: a vec2 takes
    // just x and y.
    switch (type) {
        case GL_FLOAT: glUniform1fv(location, 1, &value.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
        default: glUniform4fv(location, 1, &value.x); break;
    }
}

void BindTexture(int unit, Texture* texture) {
    if (texture == nullptr) {
        texture = &RunState<Blank>().white;
        texture->Prepare();
    }
    texture->Bind(unit);
}

void BindBlock(GLuint program, const char* name, GLuint binding) {
    // A block that the program does not use has no index, and that is no error: many shaders need
    // only some of the blocks.
    if (const GLuint block = glGetUniformBlockIndex(program, name); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(program, block, binding);
    }
}

}  // namespace

Program::Program(const std::string& path, const ShaderVariant& variant) : variant_(variant) {
    const Source source(path);
    AttachStage(program_.Name(), GL_VERTEX_SHADER, source, variant);
    AttachStage(program_.Name(), GL_FRAGMENT_SHADER, source, variant);
    glLinkProgram(program_.Name());

    GLint isLinked = 0;
    glGetProgramiv(program_.Name(), GL_LINK_STATUS, &isLinked);
    if (isLinked == 0) {
        char log[512] = "";
        glGetProgramInfoLog(program_.Name(), sizeof log, nullptr, log);
        // Link errors seldom begin with a file number, so they are mostly reported against the
        // main file.
        source.Fail(log);
    }
    FindUniforms();
}

void Program::FindUniforms() {
    const GLuint program = program_.Name();
    // glUniform calls act on the program in use, so it must be made current before its units are
    // set. A location of -1, for a uniform the shader lacks, is ignored by GL.
    Gpu::UseProgram(program);
    glUniform1i(glGetUniformLocation(program, "shadowMaps"), kShadowMapUnit);
    jointsLocation_ = glGetUniformLocation(program, "jointRows");
    BindBlock(program, "Frame", kFrameBlockBinding);
    BindBlock(program, "Objects", kObjectBlockBinding);

    // Each texture keeps its unit, so that a program is told its units only once.
    int units = 0;

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
        const GLint location = glGetUniformLocation(program, name);
        const bool isProperty = type == GL_SAMPLER_2D || type == GL_FLOAT || type == GL_FLOAT_VEC2 ||
                                type == GL_FLOAT_VEC3 || type == GL_FLOAT_VEC4;
        // Members of uniform blocks have no location, and other types, such as matrices, are not
        // set through properties.
        if (location < 0 || !isProperty) continue;
        Uniform& uniform = uniforms_.emplace_back(Uniform{name, location, type});
        // Units are handed out from 0 in the order found: three textures get 0, 1 and 2.
        if (type == GL_SAMPLER_2D) glUniform1i(location, uniform.unit = units++);
    }
}

void Program::Use(const ShaderProperties& properties, Texture* mainTexture) const {
    Gpu::UseProgram(program_.Name());
    for (const Uniform& uniform : uniforms_) {
        const ShaderProperties::Property* property = properties.Find(uniform.name);
        if (property == nullptr) property = ShaderGlobals().Find(uniform.name);

        if (uniform.type != GL_SAMPLER_2D) {
            // An unset "_Color" counts as white, so that it leaves the picture as it is; other
            // numbers count as zero.
            const Vec4 unset = uniform.name == kMainColor ? kWhite : Vec4(0.0f);
            const Vec4 value = property != nullptr ? property->value : unset;
            // The program keeps what it was told, so equal values need not be sent again.
            if (uniform.sent == value) continue;
            SetNumbers(uniform.location, uniform.type, value);
            uniform.sent = value;
        } else if (mainTexture != nullptr && uniform.name == kMainTexture) {
            BindTexture(uniform.unit, mainTexture);
        } else {
            // Texture bindings belong to the context, not the program, so unlike numbers they are
            // set at each use.
            BindTexture(uniform.unit, property != nullptr ? property->texture.get() : nullptr);
        }
    }
}

Shader& Shader::Find(std::string_view assetPath) {
    Library& library = RunState<Library>();
    const auto found = library.find(assetPath);
    // The path is copied only when it is new. If the constructor throws for a missing file, the
    // library stays unchanged, and the next call tries again.
    return (found != library.end() ? found : library.try_emplace(std::string(assetPath), assetPath).first)->second;
}

void Shader::Verify(std::string_view assetPath) {
    Shader& shader = Find(assetPath);
    if (!Gpu::IsAvailable()) return;
    shader.Compiled({});
    // What a level adds is otherwise compiled only once a match is drawn at it. These trials are not kept: the
    // variants that are drawn still get compiled before they are first seen.
    for (int level = 0; level < quality::kLevelCount; ++level) {
        // Levels 0 and 1 have no shadow map and are tried without shadows, levels 2 to 4 with
        // them. Full lamps and skinning switch on the most code.
        const bool hasShadows = quality::kLevels[level].shadowMapSize > 0;
        const Program trial(shader.path_,
                            {.quality = level, .lamps = Light::kMaxLamps, .hasShadows = hasShadows, .isSkinned = true});
    }
}

Shader::Shader(std::string_view assetPath) : path_(assetPath) {
    assets::DiskPath(path_);  // A missing shader is reported now, with or without a display.
}

bool Shader::WasUsedAt(const ShaderVariant& variant) const {
    // Shadows and skinning are not compared, so a rigid variant also answers for a skinned one.
    return std::any_of(programs_.begin(), programs_.end(), [&](const Program& program) {
        return program.Variant().quality == variant.quality && program.Variant().lamps == variant.lamps;
    });
}

bool Shader::ReadsTime() {
    // Only a shader's own file calls `Now()`: its includes merely define it.
    if (!readsTime_) readsTime_ = assets::ReadFile(path_).find("Now()") != std::string::npos;
    return *readsTime_;
}

const Program& Shader::Compiled(const ShaderVariant& variant) {
    // The list never moves its programs, so earlier references survive new variants. A variant
    // that fails to compile is not kept and throws again when next asked for.
    const auto found = FindBy(programs_, variant, &Program::Variant);
    return found != programs_.end() ? *found : programs_.emplace_back(path_, variant);
}

}  // namespace korvel
