#include "platform/gl_presenter.h"

#include <SDL2/SDL.h>
#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "platform/gfx_device.h"
#include "platform/gl_driver_residence.h"
#include "platform/opacity_mask.h"
#include "platform/quad_plan.h"
#include "platform/transparent_texels.h"
#include "platform/window.h"

namespace platform {

// Every OpenGL entry point the presenter uses, loaded through SDL.
#define VORN_GL_FUNCTIONS(X)                                                  \
    X(PFNGLGETERRORPROC, GetError)                                            \
    X(PFNGLENABLEPROC, Enable)                                                \
    X(PFNGLDISABLEPROC, Disable)                                              \
    X(PFNGLVIEWPORTPROC, Viewport)                                            \
    X(PFNGLSCISSORPROC, Scissor)                                              \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                        \
    X(PFNGLCLEARDEPTHPROC, ClearDepth)                                        \
    X(PFNGLCLEARPROC, Clear)                                                  \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                          \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                          \
    X(PFNGLCOLORMASKPROC, ColorMask)                                          \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                          \
    X(PFNGLBLENDEQUATIONPROC, BlendEquation)                                  \
    X(PFNGLCULLFACEPROC, CullFace)                                            \
    X(PFNGLFRONTFACEPROC, FrontFace)                                          \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                      \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                        \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                                        \
    X(PFNGLFINISHPROC, Finish)                                                \
    X(PFNGLFLUSHPROC, Flush)                                                  \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                      \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                      \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                        \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                  \
    X(PFNGLGETTEXIMAGEPROC, GetTexImage)                                      \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                  \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                  \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                              \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                        \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                              \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                    \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                            \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                      \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                            \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                      \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)              \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                              \
    X(PFNGLCREATESHADERPROC, CreateShader)                                    \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                    \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                    \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                  \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                      \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                            \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                  \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                  \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                    \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                        \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                      \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                    \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                          \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                        \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                        \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                          \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                          \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                          \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                              \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                        \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                              \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                        \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                  \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                        \
    X(PFNGLBUFFERDATAPROC, BufferData)                                        \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                      \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)              \
    X(PFNGLGENSAMPLERSPROC, GenSamplers)                                      \
    X(PFNGLDELETESAMPLERSPROC, DeleteSamplers)                                \
    X(PFNGLBINDSAMPLERPROC, BindSampler)                                      \
    X(PFNGLSAMPLERPARAMETERIPROC, SamplerParameteri)                          \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)

// What the presenter hands GL for each vertex: the game's vertex, and for
// the smooth program the texel rectangle its sprite is cut from (the same
// on every vertex of a quad) and along which texture axes the quad is drawn
// larger than its cell.
struct GlVertex {
    SpriteVertex sprite;
    float source[4] = {};     // left, top, right, bottom, in texels
    float magnified[2] = {};  // 1 along a magnified texture axis, else 0
};

struct GlState {
#define VORN_GL_MEMBER(type, name) type name = nullptr;
    VORN_GL_FUNCTIONS(VORN_GL_MEMBER)
#undef VORN_GL_MEMBER

    GLuint program = 0;
    GLint uTarget = -1, uSource = -1, uTexture = -1;
    GLuint smoothProgram = 0;  // for the quads drawn larger than their cells
    GLint uSmoothTarget = -1, uSmoothTexture = -1;
    GLuint vao = 0, vbo = 0;
    GLuint smoothSampler = 0;
    GLuint fbo = 0, colorTex = 0, depthRb = 0;
    std::vector<GLuint> textures;          // by device texture id - 1
    std::vector<uint32_t> generations;     // device generation uploaded
    std::vector<OpacityMask> opacity;      // which texels of each texture are opaque
    std::vector<uint8_t> clearTexelsColoured;  // per texture: see colourClearTexels
    std::vector<uint8_t> band;             // rows on their way to the driver
    std::vector<QuadPlan> plans;           // per quad of the frame
    std::vector<GlVertex> vertices;        // six per quad, rebuilt per frame
    std::vector<uint8_t> drawnLarger;      // per quad, rebuilt per frame
};

namespace {

// Both programs share this vertex stage; the smooth one (SMOOTH defined)
// also passes each quad's texel rectangle and magnified axes on.
const char* kVertexShader = R"(
uniform vec2 uTarget;
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
out vec4 vColor;
out vec2 vUV;
#ifdef SMOOTH
layout(location = 3) in vec4 aSource;
layout(location = 4) in vec2 aMagnified;
flat out vec4 vSource;
flat out vec2 vMagnified;
#endif
void main() {
    // The game's vertices put pixel centres on whole numbers; GL puts them
    // half a pixel further.
    vec2 p = aPos.xy + vec2(0.5);
    gl_Position = vec4(p.x / uTarget.x * 2.0 - 1.0, 1.0 - p.y / uTarget.y * 2.0,
                       aPos.z * 2.0 - 1.0, 1.0);
    vColor = aColor.bgra;  // ARGB in a little-endian word is B, G, R, A
    vUV = aUV;
#ifdef SMOOTH
    vSource = aSource;
    vMagnified = aMagnified;
#endif
}
)";

// How the nearest program takes its colour (uSource).
enum SourceUniform : GLint {
    kVertexColourOnly = 0,
    kTexels = 1,
    // Texels whose clear ones carry their neighbours' colour for the smooth
    // program: clear texels are black again here, as in the picture.
    kTexelsClearOnesBlack = 2,
};
// The same values under the names the shaders use.
const char* kSourceNames =
    "#define VERTEX_COLOUR_ONLY 0\n"
    "#define TEXELS_CLEAR_ONES_BLACK 2\n";
static_assert(kVertexColourOnly == 0 && kTexelsClearOnesBlack == 2);

const char* kFragmentShader = R"(
uniform sampler2D uTexture;
uniform int uSource;
in vec4 vColor;
in vec2 vUV;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUV);
    if (uSource == TEXELS_CLEAR_ONES_BLACK && texel.a == 0.0) texel = vec4(0.0);
    fragColor = uSource != VERTEX_COLOUR_ONLY ? texel * vColor : vColor;
}
)";

// A sprite drawn at its own size or smaller takes each pixel's nearest texel
// through the program above, so pixel art keeps its hard edges; so does one
// recorded with blocky texels at any size. Along an
// axis on which a sprite is drawn larger than its cell, the smooth program
// filters the two nearest texels linearly instead (the sampler does it), so
// its edges stay smooth rather than turning into stair-steps; the point
// sampled keeps half a texel inside the sprite's own texel rectangle, so its
// atlas neighbours never bleed in. Along an axis that is not magnified it
// samples the nearest texel's centre, which filtering leaves as it is. The
// clear texels beside visible ones carry their colour, so no dark rim shows.
const char* kSmoothFragmentShader = R"(
uniform sampler2D uTexture;
in vec4 vColor;
in vec2 vUV;
flat in vec4 vSource;
flat in vec2 vMagnified;
out vec4 fragColor;

void main() {
    vec2 size = vec2(textureSize(uTexture, 0));
    vec2 t = vUV * size;
    vec2 c = clamp(t, vSource.xy + 0.5, max(vSource.zw - 0.5, vSource.xy + 0.5));
    fragColor = texture(uTexture, mix(floor(t) + 0.5, c, vMagnified) / size) * vColor;
}
)";

// Below this many texels per screen pixel an axis counts as magnified; the
// quads that are a pixel smaller than their cells stay above it.
constexpr float kMagnified = 0.98f;

// Fills in, on a textured quad's six vertices, its texel rectangle and the
// texture axes along which it is drawn larger than its cell (from its
// corners top-left, top-right and bottom-left); true when there is one.
bool markMagnified(const SpriteVertex* v, const GfxDevice::TextureData* texture, GlVertex* out) {
    if (!texture || texture->width <= 0 || texture->height <= 0) return false;
    const float w = float(texture->width), h = float(texture->height);
    const float ex1 = v[1].x - v[0].x, ey1 = v[1].y - v[0].y, ex2 = v[2].x - v[0].x, ey2 = v[2].y - v[0].y;
    const float det = ex1 * ey2 - ex2 * ey1;
    if (std::fabs(det) < 1e-6f) return false;
    const float du1 = (v[1].u - v[0].u) * w, du2 = (v[2].u - v[0].u) * w;
    const float dv1 = (v[1].v - v[0].v) * h, dv2 = (v[2].v - v[0].v) * h;
    const float uPerPixel = std::hypot((du1 * ey2 - du2 * ey1) / det, (du2 * ex1 - du1 * ex2) / det);
    const float vPerPixel = std::hypot((dv1 * ey2 - dv2 * ey1) / det, (dv2 * ex1 - dv1 * ex2) / det);
    const float alongU = uPerPixel < kMagnified ? 1.0f : 0.0f, alongV = vPerPixel < kMagnified ? 1.0f : 0.0f;
    if (alongU == 0.0f && alongV == 0.0f) return false;
    float u0 = v[0].u, u1 = u0, v0 = v[0].v, v1 = v0;
    for (int i = 1; i < 4; ++i) {
        u0 = std::min(u0, v[i].u), u1 = std::max(u1, v[i].u);
        v0 = std::min(v0, v[i].v), v1 = std::max(v1, v[i].v);
    }
    for (int i = 0; i < 6; ++i) {
        out[i].source[0] = u0 * w, out[i].source[1] = v0 * h, out[i].source[2] = u1 * w, out[i].source[3] = v1 * h;
        out[i].magnified[0] = alongU, out[i].magnified[1] = alongV;
    }
    return true;
}

GLenum glFactor(BlendFactor f) {
    switch (f) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SrcColor: return GL_SRC_COLOR;
    case BlendFactor::InvSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::InvSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

bool sameState(const DrawState& a, const DrawState& b) {
    return a.texture == b.texture && a.blendEnabled == b.blendEnabled &&
           a.srcBlend == b.srcBlend && a.dstBlend == b.dstBlend && a.depthWrite == b.depthWrite;
}

// A shader stage from its text, after the version line, the names of the
// source values and the given definitions.
GLuint compile(GlState& gl, GLenum kind, const char* defines, const char* src) {
    GLuint s = gl.CreateShader(kind);
    const char* parts[] = {"#version 330 core\n", kSourceNames, defines, src};
    gl.ShaderSource(s, 4, parts, nullptr);
    gl.CompileShader(s);
    GLint ok = 0;
    gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
        std::fprintf(stderr, "presenter: shader: %s\n", log);
        gl.DeleteShader(s);
        return 0;
    }
    return s;
}

struct ShaderSource {
    GLenum kind;
    const char* text;
};

// A linked program of the given stages, each compiled with `defines`; 0 when
// one fails.
GLuint link(GlState& gl, const char* defines, std::initializer_list<ShaderSource> stages) {
    std::vector<GLuint> shaders;
    for (const ShaderSource& stage : stages) {
        const GLuint shader = compile(gl, stage.kind, defines, stage.text);
        if (!shader) {
            for (GLuint s : shaders) gl.DeleteShader(s);
            return 0;
        }
        shaders.push_back(shader);
    }
    const GLuint program = gl.CreateProgram();
    for (GLuint s : shaders) gl.AttachShader(program, s);
    gl.LinkProgram(program);
    for (GLuint s : shaders) gl.DeleteShader(s);
    GLint linked = 0;
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::fprintf(stderr, "presenter: shader program does not link\n");
        gl.DeleteProgram(program);
        return 0;
    }
    return program;
}

void flipRows(std::vector<uint8_t>& rgba, int width, int height) {
    const size_t row = size_t(width) * 4;
    std::vector<uint8_t> tmp(row);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgba.data() + size_t(y) * row;
        uint8_t* b = rgba.data() + size_t(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

bool isHeadlessDriver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d && (std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0);
}

}  // namespace

std::unique_ptr<Presenter> Presenter::create(Window& window) {
    if (!window.nativeWindow()) return nullptr;
    SDL_Window* w = static_cast<SDL_Window*>(window.nativeWindow());
    if (!(SDL_GetWindowFlags(w) & SDL_WINDOW_OPENGL)) return nullptr;
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        std::fprintf(stderr, "presenter: %s\n", SDL_GetError());
        return nullptr;
    }
    keepGlDriverResident();
    std::unique_ptr<Presenter> p(new Presenter());
    p->window_ = &window;
    p->context_ = ctx;
    p->gl_ = std::make_unique<GlState>();
    if (!p->init()) return nullptr;
    return p;
}

bool Presenter::init() {
    GlState& gl = *gl_;
    bool complete = true;
#define VORN_GL_LOAD(type, name)                                                 \
    gl.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));         \
    if (!gl.name) complete = false;
    VORN_GL_FUNCTIONS(VORN_GL_LOAD)
#undef VORN_GL_LOAD
    if (!complete) {
        std::fprintf(stderr, "presenter: OpenGL 3.3 entry points missing\n");
        return false;
    }

    gl.program = link(gl, "", {{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}});
    gl.smoothProgram = link(gl, "#define SMOOTH\n",
                            {{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kSmoothFragmentShader}});
    if (!gl.program || !gl.smoothProgram) return false;
    gl.uTarget = gl.GetUniformLocation(gl.program, "uTarget");
    gl.uSource = gl.GetUniformLocation(gl.program, "uSource");
    gl.uTexture = gl.GetUniformLocation(gl.program, "uTexture");
    gl.uSmoothTarget = gl.GetUniformLocation(gl.smoothProgram, "uTarget");
    gl.uSmoothTexture = gl.GetUniformLocation(gl.smoothProgram, "uTexture");

    gl.GenSamplers(1, &gl.smoothSampler);
    gl.SamplerParameteri(gl.smoothSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.SamplerParameteri(gl.smoothSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.SamplerParameteri(gl.smoothSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl.SamplerParameteri(gl.smoothSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    gl.GenVertexArrays(1, &gl.vao);
    gl.BindVertexArray(gl.vao);
    gl.GenBuffers(1, &gl.vbo);
    gl.BindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    const GLsizei stride = sizeof(GlVertex);
    const auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
    gl.VertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, sprite.x)));
    gl.VertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GlVertex, sprite.diffuse)));
    gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, sprite.u)));
    gl.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, source)));
    gl.VertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, magnified)));
    for (GLuint attribute = 0; attribute < 5; ++attribute) gl.EnableVertexAttribArray(attribute);

    // The back buffer: colour texture plus a 16-bit depth buffer.
    gl.GenTextures(1, &gl.colorTex);
    gl.BindTexture(GL_TEXTURE_2D, gl.colorTex);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kLogicalWidth, kLogicalHeight, 0, GL_RGBA,
                  GL_UNSIGNED_BYTE, nullptr);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.GenRenderbuffers(1, &gl.depthRb);
    gl.BindRenderbuffer(GL_RENDERBUFFER, gl.depthRb);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, kLogicalWidth, kLogicalHeight);
    gl.GenFramebuffers(1, &gl.fbo);
    gl.BindFramebuffer(GL_FRAMEBUFFER, gl.fbo);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl.colorTex, 0);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gl.depthRb);
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        std::fprintf(stderr, "presenter: back buffer incomplete\n");
        return false;
    }
    // Opaque from the start, as every frame keeps it (see drawFrame).
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);

    // The display paces us when it runs at 60 Hz and swaps wait for it;
    // whether they really wait is checked over the first frames.
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(static_cast<SDL_Window*>(window_->nativeWindow()));
    const bool sixtyHz = !isHeadlessDriver() && display >= 0 &&
                         SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate == 60;
    pacedByDisplay_ = sixtyHz && SDL_GL_SetSwapInterval(1) == 0;
    if (!pacedByDisplay_) SDL_GL_SetSwapInterval(0);
    return gl.GetError() == GL_NO_ERROR;
}

Presenter::~Presenter() {
    if (gl_ && gl_->DeleteProgram) {
        GlState& gl = *gl_;
        if (!gl.textures.empty()) gl.DeleteTextures(GLsizei(gl.textures.size()), gl.textures.data());
        gl.DeleteTextures(1, &gl.colorTex);
        gl.DeleteRenderbuffers(1, &gl.depthRb);
        gl.DeleteFramebuffers(1, &gl.fbo);
        gl.DeleteBuffers(1, &gl.vbo);
        gl.DeleteVertexArrays(1, &gl.vao);
        gl.DeleteProgram(gl.program);
        gl.DeleteProgram(gl.smoothProgram);
        gl.DeleteSamplers(1, &gl.smoothSampler);
    }
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
}

void Presenter::syncTextures(const GfxDevice& device) {
    GlState& gl = *gl_;
    for (TextureId id = 1;; ++id) {
        const GfxDevice::TextureData* t = device.texture(id);
        if (!t) break;
        const size_t i = size_t(id) - 1;
        if (i >= gl.textures.size()) {
            gl.textures.resize(i + 1, 0);
            gl.generations.resize(i + 1, 0);
            gl.opacity.resize(i + 1);
            gl.clearTexelsColoured.resize(i + 1, 0);
        }
        if (gl.generations[i] == t->generation) continue;
        gl.generations[i] = t->generation;
        if (gl.textures[i]) {
            gl.DeleteTextures(1, &gl.textures[i]);
            gl.textures[i] = 0;
        }
        gl.opacity[i] = OpacityMask();
        if (!t->live) continue;
        gl.opacity[i] = OpacityMask(t->rgba.data(), t->width, t->height);
        gl.clearTexelsColoured[i] = clearTexelsAreBlack(t->rgba.data(), size_t(t->width) * size_t(t->height));
        gl.GenTextures(1, &gl.textures[i]);
        gl.BindTexture(GL_TEXTURE_2D, gl.textures[i]);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Row 0 is the image's top row and v = 0 samples it: texture rows run down.
        if (!gl.clearTexelsColoured[i]) {
            gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                          t->rgba.data());
        } else {
            // In bands of rows through one buffer that is kept, rather than
            // through a fresh copy of the whole picture each time.
            gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            constexpr int kBandRows = 64;
            gl.band.resize(size_t(t->width) * kBandRows * 4);
            for (int first = 0; first < t->height; first += kBandRows) {
                const int rows = std::min(kBandRows, t->height - first);
                colourClearTexels(t->rgba.data(), t->width, t->height, first, rows, gl.band.data());
                gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, first, t->width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                                 gl.band.data());
            }
        }
        // Every texture samples its nearest texel and wraps at its edges.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
}

GLuint Presenter::glTexture(TextureId id) const {
    return id > 0 && size_t(id) <= gl_->textures.size() ? gl_->textures[size_t(id) - 1] : 0;
}

void Presenter::drawFrame(const GfxDevice& device) {
    GlState& gl = *gl_;
    const auto& quads = device.frameQuads();
    const auto& clears = device.frameClears();

    gl.BindFramebuffer(GL_FRAMEBUFFER, gl.fbo);
    gl.Viewport(0, 0, kLogicalWidth, kLogicalHeight);
    // The game's viewport, clipped to the back buffer, limits clears and quads.
    const Viewport& vp = device.viewport();
    const int x0 = std::clamp(vp.x, 0, kLogicalWidth), y0 = std::clamp(vp.y, 0, kLogicalHeight);
    const int x1 = std::clamp(vp.x + vp.width, 0, kLogicalWidth);
    const int y1 = std::clamp(vp.y + vp.height, 0, kLogicalHeight);
    gl.Enable(GL_SCISSOR_TEST);
    gl.Scissor(x0, kLogicalHeight - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
    // Every frame: depth test less-or-equal, and
    // triangles wound counter-clockwise on the screen are culled. GL judges
    // winding as seen on the screen too, so clockwise is the front face.
    gl.DepthFunc(GL_LEQUAL);
    gl.Enable(GL_CULL_FACE);
    gl.CullFace(GL_BACK);
    gl.FrontFace(GL_CW);
    gl.BlendEquation(GL_FUNC_ADD);
    // The picture is its colour alone and no blend reads the alpha already
    // there, so the back buffer's alpha stays opaque: clears write an alpha
    // of one, blends keep the alpha there, and quads drawn unblended write
    // theirs only when it is one (see the draw loop). Blends would write
    // theirs into it (the court shade's pair, zero and inverse source
    // colour, leaves none), and the buffer read back, or shown in a window
    // that has an alpha channel, would be see-through there. Masking the
    // alpha of every write would cost the software rasteriser a read of the
    // buffer for each opaque quad.
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // Six vertices per quad: the strip (0,1,2,3) as triangles (0,1,2), (2,1,3).
    gl.vertices.assign(quads.size() * 6, GlVertex{});
    gl.drawnLarger.resize(quads.size());
    for (size_t q = 0; q < quads.size(); ++q) {
        const SpriteVertex* v = quads[q].v;
        GlVertex* out = &gl.vertices[q * 6];
        out[0].sprite = v[0], out[1].sprite = v[1], out[2].sprite = v[2];
        out[3].sprite = v[2], out[4].sprite = v[1], out[5].sprite = v[3];
        const TextureId id = quads[q].state.texture;
        gl.drawnLarger[q] = id > 0 && !quads[q].state.blockyTexels && markMagnified(v, device.texture(id), out);
    }
    gl.plans.resize(quads.size());
    for (size_t q = 0; q < quads.size(); ++q) {
        const GLuint tex = glTexture(quads[q].state.texture);
        gl.plans[q] = drawAsRecorded_ ? QuadPlan{quads[q].state.blendEnabled, DepthUse::Test}
                                      : planQuad(quads[q], tex ? &gl.opacity[size_t(quads[q].state.texture) - 1] : nullptr);
    }
    gl.BindVertexArray(gl.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(gl.vertices.size() * sizeof(GlVertex)),
                  gl.vertices.data(), GL_STREAM_DRAW);
    gl.UseProgram(gl.smoothProgram);
    gl.Uniform2f(gl.uSmoothTarget, float(kLogicalWidth), float(kLogicalHeight));
    gl.Uniform1i(gl.uSmoothTexture, 0);
    gl.UseProgram(gl.program);
    gl.Uniform2f(gl.uTarget, float(kLogicalWidth), float(kLogicalHeight));
    gl.Uniform1i(gl.uTexture, 0);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindSampler(0, 0);  // the texture's own nearest sampling
    GLuint inUse = gl.program;

    drawCalls_ = 0;
    size_t nextClear = 0;
    size_t q = 0;
    auto runClears = [&](size_t beforeQuad) {
        while (nextClear < clears.size() && clears[nextClear].beforeQuad <= beforeQuad) {
            const RecordedClear& c = clears[nextClear++];
            gl.ClearColor(float((c.argb >> 16) & 0xFF) / 255.0f, float((c.argb >> 8) & 0xFF) / 255.0f,
                          float(c.argb & 0xFF) / 255.0f, 1.0f);
            GLbitfield bits = GL_COLOR_BUFFER_BIT;
            if (c.depth) {
                gl.DepthMask(GL_TRUE);
                gl.ClearDepth(1.0);
                bits |= GL_DEPTH_BUFFER_BIT;
            }
            gl.Clear(bits);
        }
    };
    while (q < quads.size()) {
        runClears(q);
        // One draw call for the run of quads sharing this state and plan (and
        // drawn at their own size or not), up to the next clear.
        const DrawState& s = quads[q].state;
        const QuadPlan& plan = gl.plans[q];
        size_t end = q + 1;
        const size_t limit = nextClear < clears.size() ? clears[nextClear].beforeQuad : quads.size();
        while (end < limit && sameState(quads[end].state, s) && gl.plans[end] == plan &&
               gl.drawnLarger[end] == gl.drawnLarger[q])
            ++end;

        const GLuint tex = glTexture(s.texture);
        gl.BindTexture(GL_TEXTURE_2D, tex);
        const GLuint program = tex != 0 && gl.drawnLarger[q] ? gl.smoothProgram : gl.program;
        if (program != inUse) {
            gl.UseProgram(inUse = program);
            gl.BindSampler(0, program == gl.smoothProgram ? gl.smoothSampler : 0);
        }
        if (program == gl.program) {
            const bool coloured = tex != 0 && gl.clearTexelsColoured[size_t(s.texture) - 1];
            gl.Uniform1i(gl.uSource, tex == 0 ? kVertexColourOnly : coloured ? kTexelsClearOnesBlack : kTexels);
        }
        if (plan.blend) {
            gl.Enable(GL_BLEND);
            gl.BlendFuncSeparate(glFactor(s.srcBlend), glFactor(s.dstBlend), GL_ZERO, GL_ONE);
        } else {
            gl.Disable(GL_BLEND);
        }
        if (plan.depth == DepthUse::None) {
            gl.Disable(GL_DEPTH_TEST);
        } else {
            gl.Enable(GL_DEPTH_TEST);
            gl.DepthFunc(plan.depth == DepthUse::Test ? GL_LEQUAL : GL_ALWAYS);
        }
        // A quad recorded blended either blends or is opaque, alpha one; one
        // recorded unblended may have any alpha.
        gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, s.blendEnabled ? GL_TRUE : GL_FALSE);
        gl.DepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
        gl.DrawArrays(GL_TRIANGLES, GLint(q * 6), GLsizei((end - q) * 6));
        ++drawCalls_;
        q = end;
    }
    runClears(quads.size() + 1);
    gl.DepthMask(GL_TRUE);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.Disable(GL_SCISSOR_TEST);
}

void Presenter::showInWindow() {
    GlState& gl = *gl_;
    SDL_Window* w = static_cast<SDL_Window*>(window_->nativeWindow());
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(w, &dw, &dh);
    // The largest picture of the logical aspect that fits, centred.
    int pw = dw, ph = dw * kLogicalHeight / kLogicalWidth;
    if (ph > dh) {
        ph = dh;
        pw = dh * kLogicalWidth / kLogicalHeight;
    }
    pictureRect_ = Rect{(dw - pw) / 2, (dh - ph) / 2, pw, ph};
    const bool whole = pw % kLogicalWidth == 0 && ph % kLogicalHeight == 0;

    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl.Viewport(0, 0, dw, dh);
    // Black bars where the picture leaves room; a picture that fills the
    // window covers every pixel by itself.
    if (pw != dw || ph != dh) {
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
    }
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, gl.fbo);
    const int bottom = dh - pictureRect_.y - ph;
    gl.BlitFramebuffer(0, 0, kLogicalWidth, kLogicalHeight, pictureRect_.x, bottom,
                       pictureRect_.x + pw, bottom + ph, GL_COLOR_BUFFER_BIT,
                       whole ? GL_NEAREST : GL_LINEAR);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Presenter::watchRetrace() {
    // If 120 "vsynced" swaps came much faster than 60 Hz, they do not wait:
    // hand pacing back to the device.
    if (!pacedByDisplay_ || watchedFrames_ > 120) return;
    if (watchedFrames_ == 0) watchStart_ = monotonicSeconds();
    if (++watchedFrames_ == 121) {
        const double perFrame = (monotonicSeconds() - watchStart_) / 120.0;
        if (perFrame < 0.9 / 60.0) {
            SDL_GL_SetSwapInterval(0);
            pacedByDisplay_ = false;
        }
    }
}

void Presenter::present(const GfxDevice& device) {
    draw(device);
    show();
}

void Presenter::draw(const GfxDevice& device) {
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_->nativeWindow()),
                       static_cast<SDL_GLContext>(context_));
    syncTextures(device);
    drawFrame(device);
    showInWindow();
    gl_->Flush();  // the driver starts on the frame now rather than at the swap
}

void Presenter::show() {
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_->nativeWindow()),
                       static_cast<SDL_GLContext>(context_));
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_->nativeWindow()));
    ++shownFrames_;
    watchRetrace();
}

// A read-back first waits for every command already given to the driver.
// glReadPixels alone does not suffice: once the back buffer has been sampled
// (the scaling into the window), a software rasterizer may still be drawing
// the frame into it on its own threads while the read copies the pixels out,
// and the read then returns the previous frame.
void Presenter::waitForDrawing() const { gl_->Finish(); }

std::vector<uint8_t> Presenter::readBackBuffer() const {
    GlState& gl = *gl_;
    std::vector<uint8_t> rgba(size_t(kLogicalWidth) * kLogicalHeight * 4);
    waitForDrawing();
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, gl.fbo);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, kLogicalWidth, kLogicalHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    flipRows(rgba, kLogicalWidth, kLogicalHeight);
    return rgba;
}

std::vector<uint8_t> Presenter::readTexture(TextureId id, int width, int height) const {
    GlState& gl = *gl_;
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    const size_t i = size_t(id) - 1;
    if (id <= 0 || i >= gl.textures.size() || !gl.textures[i]) return rgba;
    // Another presenter's context may be the current one.
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_->nativeWindow()), static_cast<SDL_GLContext>(context_));
    gl.BindTexture(GL_TEXTURE_2D, gl.textures[i]);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.GetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (gl.clearTexelsColoured[i]) blackenClearTexels(rgba.data(), size_t(width) * size_t(height));
    return rgba;
}

std::vector<uint8_t> Presenter::readWindow(int& width, int& height) const {
    GlState& gl = *gl_;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_->nativeWindow()), &width, &height);
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    // After a swap the front picture is what the window shows; the back
    // buffer of a double-buffered context is undefined, so redraw it first.
    const_cast<Presenter*>(this)->showInWindow();
    waitForDrawing();
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    gl.ReadBuffer(GL_BACK);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    flipRows(rgba, width, height);
    return rgba;
}

}  // namespace platform
