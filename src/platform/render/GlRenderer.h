#pragma once

#include "platform/render/Renderer.h"

namespace qel {

/// The kinds of OpenGL context that the renderer can draw with, from the richest down.
enum class GpuProfile {
    ExtendedBaseline,    ///< OpenGL 3.3 core
    Baseline,            ///< OpenGL 2.1
    ConstrainedBaseline, ///< OpenGL ES 2
};

/// Draws with OpenGL. A context of the given profile must be current for as long as the renderer lives;
/// pages may outlive both. It wants a colour buffer only: no depth, stencil or multisampling.
class GlRenderer final : public Renderer {
public:
    enum class DxtUse {
        WhereFast, ///< Unless the driver lacks DXT or draws on the processor, where plain pixels are quicker.
        WhereSupported,
        Never,
    };

    /// Throws `Error` when the context cannot run the renderer.
    explicit GlRenderer(GpuProfile profile, DxtUse dxtUse = DxtUse::WhereFast);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Draws into the window's back buffer; the caller swaps.
    void draw(const DrawList& list) override;
    Bitmap drawToBitmap(const DrawList& list) override;
    void prepare(TexturePage& page) override;

    /// False when DXT pages are decompressed on their way to the driver.
    bool uploadsDxt() const { return _uploadsDxt; }

private:
    class Upload;

    void bind(TexturePage& page);
    void drawBatches(const DrawList& list, bool topRowFirst);
    /// Into the vertex buffer: the list's vertices, and those of the batches that are drawn as strips.
    void upload(const DrawList& list);
    /// The batches laid out as strips, into `strips`, where the first of them starts.
    void writeStrips(const DrawList& list, DrawList::Vertex* strips) const;
    /// As indexed triangles, or as a strip for each quad.
    void drawQuads(std::size_t firstVertex, std::size_t quadCount, bool stripEach) const;

    bool _drawsOnProcessor = false;
    bool _uploadsDxt = false;
    int _maxTextureSide = 0;
    unsigned _program = 0;
    int _projectionUniform = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    std::size_t _vertexBufferBytes = 0; ///< Of its storage.
    unsigned _indexBuffer = 0;
    std::shared_ptr<char> _alive = std::make_shared<char>(); ///< Tells uploads whether the context is there.

    bool _drawsStrips = false; ///< Of batches of upright quads, where that is quicker.
    enum class Way { Triangles, StripEach, Strip };
    /// Where the vertices of a batch went in the buffer, and how they are drawn.
    struct LaidOut {
        std::size_t firstVertex;
        Way way;
    };
    std::vector<LaidOut> _laidOut;
    /// For strips of one quad each: where each starts, and its length.
    std::vector<int> _stripFirsts;
    std::vector<int> _stripCounts;
};

} // namespace qel
