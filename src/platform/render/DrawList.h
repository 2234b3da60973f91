#pragma once

#include "platform/render/Occlusion.h"
#include "platform/render/Quad.h"

#include <array>
#include <memory>

namespace qel {

/// One frame, ready for a renderer: the quads that reach the screen, in pixels and in drawing order, in
/// batches that take one draw call each. Large upright quads lose what opaque ones in front hide. Fill it
/// between `begin` and `end`. It keeps its memory from frame to frame, and the pages that it draws from until
/// the next `begin`.
class DrawList final : public QuadSink {
public:
    struct Vertex {
        float x, y;
        float u, v;
        Colour tint;
    };

    /// A quad's corners come in the order top left, top right, bottom left, bottom right.
    static constexpr std::size_t VERTICES_PER_QUAD = 4;

    struct Batch {
        std::shared_ptr<TexturePage> page;
        bool blended = true;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        /// Whether every quad is an upright rectangle, its corners where they belong.
        bool upright = true;
        /// Then the pixels that its quads cover, their widths times their heights added up in their order.
        double area = 0;
    };

    void begin(int width, int height, Colour background = Colour::rgb(0));
    void add(const Quad& quad, const Matrix& transform, float alpha) override;
    void end();

    int width() const { return _width; }
    int height() const { return _height; }
    Colour background() const { return _background; }
    std::size_t quadCount() const { return _vertices.size() / VERTICES_PER_QUAD; }
    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const Batch> batches() const { return _batches; }

private:
    using Corners = std::array<Vertex, VERTICES_PER_QUAD>;

    /// A quad as it was added. Its corners are in `_added`, in the same place.
    struct Entry {
        TexturePage* page;
        float area; ///< Of its box on the screen.
        bool opaque;
        bool blended;
        bool isPanel; ///< Large and upright: it can hide others, and be cut.
    };

    /// What a batch's quads make together, or those of a run of them.
    struct Shape {
        bool upright = true;
        double area = 0;
    };

    /// The pixels whose middles lie in an upright quad that is grown by `slack`.
    PixelBox pixelsOf(const Vertex* corners, float slack) const;
    /// Puts what can be seen of the entry, the `index`th, in the vertices and batches.
    void place(const Entry& entry, std::size_t index);
    /// Puts the entry, or a part of it, in a batch; its corners are left to the caller.
    void batch(const Entry& entry, float area, float cornerArea, bool upright);
    /// Adds a part of an opaque quad to the run.
    void addToRun(float area, float cornerArea, bool upright);
    void restartBatches();
    void startBatch(TexturePage& page, bool blended);
    void endOpaqueRun(bool batchEnds);

    int _width = 0;
    int _height = 0;
    Colour _background;
    std::vector<Entry> _entries;
    std::vector<Vertex> _added; ///< The corners of `_entries`, four each.
    Occlusion _occlusion;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;

    // The opaque quads at the end of the last batch, which look the same blended or not.
    std::size_t _runQuads = 0;
    float _runArea = 0;
    Shape _run;
    Shape _beforeRun; ///< Of the rest of the batch.
    int _splitsLeft = 0;
};

} // namespace qel
