#include "platform/render/GlRenderer.h"

#include "platform/core/Error.h"
#include "platform/core/Heap.h"
#include "platform/core/Text.h"
#include "platform/render/GlShader.h"
#include "platform/render/TexturePage.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace qel {
namespace {

using Vertex = DrawList::Vertex;

constexpr GLushort QUAD_INDICES[] = {0, 1, 2, 2, 1, 3};

/// As many as 16-bit indices reach; OpenGL ES 2 has no larger ones.
constexpr std::size_t MAX_QUADS_PER_CALL = 0x10000 / DrawList::VERTICES_PER_QUAD;

// Pages of many sizes leave gaps in the heap. They make the next load quicker, but must not pile up.
constexpr int LARGE_PAGE_PIXELS = 2'000'000;
constexpr std::size_t MEMORY_BUDGET = 370'000'000;

bool meetsProfile(GpuProfile profile) {
    if (profile == GpuProfile::ConstrainedBaseline)
        return !epoxy_is_desktop_gl() && epoxy_gl_version() >= 20;
    return epoxy_is_desktop_gl() && epoxy_gl_version() >= (profile == GpuProfile::Baseline ? 21 : 33);
}

bool drawsOnProcessor() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* word) { return name.find(word) != name.npos; });
}

void fillIndexBuffer() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < MAX_QUADS_PER_CALL; ++quad)
        for (const GLushort corner : QUAD_INDICES)
            indices.push_back(static_cast<GLushort>(quad * DrawList::VERTICES_PER_QUAD + corner));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(),
                 GL_STATIC_DRAW);
}

/// With no pixels, only sets the size of the bound texture.
void uploadPlain(int width, int height, const Colour* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void uploadCompressed(const DxtImage& image) {
    const GLenum format =
        image.format == DxtFormat::Dxt1 ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, image.width, image.height, 0,
                           static_cast<GLsizei>(image.blocks.size()), image.blocks.data());
}

/// In strips: fresh memory for a whole page costs several times as much as the decoding.
void uploadDecompressed(const DxtImage& image) {
    constexpr int STRIP_ROWS = 16;
    uploadPlain(image.width, image.height, nullptr);
    Bitmap strip(image.width, STRIP_ROWS);
    for (int top = 0; top < image.height; top += STRIP_ROWS) {
        decompressDxtRows(image, top, strip);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, image.width, std::min(STRIP_ROWS, image.height - top),
                        GL_RGBA, GL_UNSIGNED_BYTE, strip.pixels().data());
    }
}

/// A quad in one long strip: its first and last corners come twice, for the empty triangles that join it to
/// its neighbours.
constexpr std::size_t STRIP_VERTICES_PER_QUAD = 6;

/// In pixels, on average over a batch: larger quads, and fewer of them, are quicker as strips of their own.
constexpr double MAX_STRIP_QUAD_AREA = 96 * 96;
constexpr std::size_t MIN_STRIP_QUADS = 1024;

/// Points the attributes at the vertex buffer from `firstVertex` on.
void pointAttributesAt(std::size_t firstVertex) {
    const auto point = [&](GLuint attribute, GLint size, GLenum type, std::size_t member) {
        const std::size_t offset = firstVertex * sizeof(Vertex) + member;
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    point(GlShader::POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    point(GlShader::TEXTURE_COORDINATES, 2, GL_FLOAT, offsetof(Vertex, u));
    point(GlShader::TINT, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
}

} // namespace

void GlRenderer::drawQuads(std::size_t firstVertex, std::size_t quadCount, bool stripEach) const {
    for (std::size_t done = 0; done < quadCount; done += MAX_QUADS_PER_CALL) {
        pointAttributesAt(firstVertex + done * DrawList::VERTICES_PER_QUAD);
        const auto quads = static_cast<GLsizei>(std::min(quadCount - done, MAX_QUADS_PER_CALL));
        if (stripEach)
            glMultiDrawArrays(GL_TRIANGLE_STRIP, _stripFirsts.data(), _stripCounts.data(), quads);
        else
            glDrawElements(GL_TRIANGLES, quads * static_cast<GLsizei>(std::size(QUAD_INDICES)),
                           GL_UNSIGNED_SHORT, nullptr);
    }
}

/// A GL texture. One that outlives its renderer went with the context.
class GlRenderer::Upload final : public TexturePage::GpuCopy {
public:
    explicit Upload(const GlRenderer& renderer) : _rendererAlive(renderer._alive) {
        glGenTextures(1, &_name);
        bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    ~Upload() override {
        if (usable())
            glDeleteTextures(1, &_name);
    }

    bool usable() const { return !_rendererAlive.expired(); }
    GLuint name() const { return _name; }
    void bind() const { glBindTexture(GL_TEXTURE_2D, _name); }

private:
    std::weak_ptr<char> _rendererAlive;
    GLuint _name = 0;
};

GlRenderer::GlRenderer(GpuProfile profile, DxtUse dxtUse) {
    if (!meetsProfile(profile))
        throw Error("The graphics driver's OpenGL is too old");
    _program = GlShader::build(profile);
    _projectionUniform = glGetUniformLocation(_program, GlShader::PROJECTION);
    _drawsOnProcessor = drawsOnProcessor();
    _uploadsDxt = dxtUse != DxtUse::Never && epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc") &&
                  !(dxtUse == DxtUse::WhereFast && _drawsOnProcessor);
    if (_drawsOnProcessor) // Its textures are on the heap.
        keepFreedMemory();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSide);

    // The renderer has the context to itself, so what never changes is set once.
    if (profile == GpuProfile::ExtendedBaseline) {
        glGenVertexArrays(1, &_vertexArray);
        glBindVertexArray(_vertexArray);
        if (_drawsOnProcessor) {
            // Its rectangles want the first corner of a triangle in a strip to lead.
            glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
            _drawsStrips = true;
            for (std::size_t quad = 0; quad < MAX_QUADS_PER_CALL; ++quad) {
                _stripFirsts.push_back(static_cast<int>(quad * DrawList::VERTICES_PER_QUAD));
                _stripCounts.push_back(DrawList::VERTICES_PER_QUAD);
            }
        }
    }
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    fillIndexBuffer();
    for (const GLuint attribute : {GlShader::POSITION, GlShader::TEXTURE_COORDINATES, GlShader::TINT})
        glEnableVertexAttribArray(attribute);
    glUseProgram(_program);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlRenderer::~GlRenderer() {
    glDeleteProgram(_program);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    if (_vertexArray)
        glDeleteVertexArrays(1, &_vertexArray);
}

void GlRenderer::prepare(TexturePage& page) {
    if (page.gpuCopy() || page.released())
        return;
    if (std::max(page.width(), page.height()) > _maxTextureSide)
        throw Error(concat("A texture of ", page.width(), " by ", page.height(),
                           " pixels is too large for this graphics driver"));

    if (const int pixels = page.width() * page.height(); _drawsOnProcessor && pixels >= LARGE_PAGE_PIXELS)
        shedFreedMemoryAbove(MEMORY_BUDGET - std::min(MEMORY_BUDGET, pixels * sizeof(Colour)));

    auto upload = std::make_unique<Upload>(*this);
    if (const Bitmap* bitmap = page.bitmap())
        uploadPlain(page.width(), page.height(), bitmap->pixels().data());
    else if (_uploadsDxt)
        uploadCompressed(*page.compressed());
    else
        uploadDecompressed(*page.compressed());
    if (const GLenum fault = glGetError())
        throw Error(concat("The graphics driver refused a texture, with OpenGL error ", fault));
    page.moveToGpu(std::move(upload));
}

void GlRenderer::bind(TexturePage& page) {
    prepare(page);
    const auto& upload = static_cast<const Upload&>(*page.gpuCopy());
    if (!upload.usable())
        throw Error("A texture was lost with the graphics context that held it");
    upload.bind();
}

void GlRenderer::draw(const DrawList& list) {
    drawBatches(list, false);
}

Bitmap GlRenderer::drawToBitmap(const DrawList& list) {
    Bitmap bitmap(list.width(), list.height());
    const Upload target(*this);
    uploadPlain(list.width(), list.height(), nullptr);

    const auto deleteFramebuffer = [](GLuint* name) { glDeleteFramebuffers(1, name); };
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    const std::unique_ptr<GLuint, decltype(deleteFramebuffer)> backToWindow(&framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error(
            concat("The graphics driver cannot draw into ", list.width(), " by ", list.height(), " pixels"));

    drawBatches(list, true);
    glReadPixels(0, 0, list.width(), list.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    return bitmap;
}

void GlRenderer::drawBatches(const DrawList& list, bool topRowFirst) {
    const Colour background = list.background();
    glViewport(0, 0, list.width(), list.height());
    glClearColor(background.r / 255.f, background.g / 255.f, background.b / 255.f, background.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (list.batches().empty())
        return;

    const float down = topRowFirst ? 1 : -1;
    glUniform4f(_projectionUniform, 2.f / list.width(), down * 2.f / list.height(), -1, -down);
    upload(list);
    for (std::size_t index = 0; index < list.batches().size(); ++index) {
        const DrawList::Batch& batch = list.batches()[index];
        if (batch.page->released())
            continue;
        bind(*batch.page);
        if (batch.blended)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        if (!_drawsStrips) {
            drawQuads(batch.firstQuad * DrawList::VERTICES_PER_QUAD, batch.quadCount, false);
        } else if (const LaidOut& laidOut = _laidOut[index]; laidOut.way != Way::Strip) {
            drawQuads(laidOut.firstVertex, batch.quadCount, laidOut.way == Way::StripEach);
        } else {
            pointAttributesAt(laidOut.firstVertex);
            glDrawArrays(GL_TRIANGLE_STRIP, 0,
                         static_cast<GLsizei>(batch.quadCount * STRIP_VERTICES_PER_QUAD));
        }
    }
}

// A driver that draws on the processor fills an upright quad as a rectangle when it comes as two triangles of
// a strip, which is quicker than as two triangles. A batch of many small quads is quickest as one strip that
// empty triangles join; other upright batches take a strip for each quad, and turned ones stay triangles.
void GlRenderer::upload(const DrawList& list) {
    const std::span<const Vertex> quads = list.vertices();
    if (!_drawsStrips) {
        glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
        _vertexBufferBytes = quads.size_bytes();
        return;
    }

    _laidOut.clear();
    std::size_t stripVertices = 0;
    bool listVerticesUsed = false;
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.upright && batch.quadCount >= MIN_STRIP_QUADS &&
            batch.area <= MAX_STRIP_QUAD_AREA * static_cast<double>(batch.quadCount)) {
            _laidOut.push_back({stripVertices, Way::Strip});
            stripVertices += batch.quadCount * STRIP_VERTICES_PER_QUAD;
        } else {
            _laidOut.push_back({batch.firstQuad * DrawList::VERTICES_PER_QUAD,
                                batch.upright ? Way::StripEach : Way::Triangles});
            listVerticesUsed = true;
        }
    }
    if (stripVertices == 0) {
        glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
        _vertexBufferBytes = quads.size_bytes();
        return;
    }

    // The strips are written straight into the buffer, after the list's own vertices when other batches
    // need them. The buffer only grows: fresh storage costs a driver as much as filling it.
    const std::size_t stripsBegin = listVerticesUsed ? quads.size() : 0;
    if (const std::size_t bytes = (stripsBegin + stripVertices) * sizeof(Vertex);
        bytes > _vertexBufferBytes) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
        _vertexBufferBytes = bytes;
    }
    if (listVerticesUsed)
        glBufferSubData(GL_ARRAY_BUFFER, 0, quads.size_bytes(), quads.data());
    // A driver may lose what was mapped, as when the screen's mode changes; then the strips are written
    // again, and after a few tries the frame shows what the buffer holds.
    for (int attempt = 0; attempt < 3; ++attempt) {
        void* mapped = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(stripsBegin * sizeof(Vertex)),
                                        static_cast<GLsizeiptr>(stripVertices * sizeof(Vertex)),
                                        GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
        if (!mapped)
            throw Error(concat("The graphics driver would not lend its vertex buffer, with OpenGL error ",
                               glGetError()));
        writeStrips(list, static_cast<Vertex*>(mapped));
        if (glUnmapBuffer(GL_ARRAY_BUFFER))
            break;
    }
    for (LaidOut& laidOut : _laidOut)
        if (laidOut.way == Way::Strip)
            laidOut.firstVertex += stripsBegin;
}

void GlRenderer::writeStrips(const DrawList& list, Vertex* strips) const {
    const Vertex* const quads = list.vertices().data();
    for (std::size_t index = 0; index < _laidOut.size(); ++index) {
        const LaidOut& laidOut = _laidOut[index];
        if (laidOut.way != Way::Strip)
            continue;
        const DrawList::Batch& batch = list.batches()[index];
        const Vertex* corners = quads + batch.firstQuad * DrawList::VERTICES_PER_QUAD;
        Vertex* strip = strips + laidOut.firstVertex;
        for (std::size_t quad = 0; quad < batch.quadCount; ++quad) {
            strip[0] = strip[1] = corners[0];
            strip[2] = corners[1];
            strip[3] = corners[2];
            strip[4] = strip[5] = corners[3];
            strip += STRIP_VERTICES_PER_QUAD;
            corners += DrawList::VERTICES_PER_QUAD;
        }
    }
}

} // namespace qel
