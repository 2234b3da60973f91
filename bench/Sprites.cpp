// What the display tree adds to the cost of drawing many moving quads, against the quickest way that the
// driver offers to draw the same quads from one buffer filled by hand.

#include "harness/Bench.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/host/sdl/SdlWindow.h"
#include "platform/render/GlShader.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace qel::bench {
namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int WARM_UP_FRAMES = 10;

/// The sprites sway together about their homes, and never leave the screen.
constexpr int SWAY = 20;

struct Workload {
    int sprites; ///< A whole number of thousands.
    int side;
    double turn; ///< Of every sprite, in radians.
    int frames;
};

constexpr Workload WORKLOADS[] = {
    {10'000, 12, 0, 150}, {100'000, 12, 0, 30},  {10'000, 64, 0, 40},
    {100'000, 64, 0, 8},  {10'000, 12, 0.5, 60}, {1'000, 256, 0, 30},
};

/// A way of drawing the quads of one buffer in one call.
///
/// Also measured, and slower on a driver that draws on the processor: the strip from indices, or restarted at
/// each quad; strips of one quad each, from arrays in one call or from indices; and triangles with their
/// corners in any other order, led by either corner.
struct Candidate {
    const char* name;
    bool strip; ///< One strip, led by the first corner, whose empty triangles join the quads. Else indexed
                ///< triangles, with the corners as the tree orders them.
};

constexpr Candidate CANDIDATES[] = {{"triangles", false}, {"one strip", true}};

constexpr GLuint QUAD_INDICES[] = {0, 1, 2, 2, 1, 3};

/// Of one quad, in a strip: the first and last corners come twice.
constexpr std::size_t STRIP_CORNERS[] = {0, 0, 1, 2, 3, 3};

Point swayAt(int frame) {
    return {SWAY * std::cos(frame * 0.1), SWAY * std::sin(frame * 0.1)};
}

Bitmap windowPixels() {
    Bitmap pixels(WIDTH, HEIGHT);
    glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels().data());
    return pixels;
}

/// The quads of a candidate, in buffers of their own, with as many indices as they need. The shader and the
/// texture are those that the renderer has left bound; what else the renderer had set is put back.
class HandFilled {
public:
    HandFilled(const Candidate& candidate, int quads) : _candidate(candidate) {
        std::vector<GLuint> indices;
        for (int quad = 0; quad < quads; ++quad)
            for (const GLuint corner : QUAD_INDICES)
                indices.push_back(quad * DrawList::VERTICES_PER_QUAD + corner);
        _vertices.resize(quads * (candidate.strip ? std::size(STRIP_CORNERS) : DrawList::VERTICES_PER_QUAD));

        const Bindings renderers;
        glGenVertexArrays(1, &_vertexArray);
        glBindVertexArray(_vertexArray);
        glGenBuffers(1, &_vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
                     GL_STATIC_DRAW);
        const auto point = [](GLuint attribute, GLint size, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                                  reinterpret_cast<const void*>(offset));
        };
        point(GlShader::POSITION, 2, GL_FLOAT, offsetof(DrawList::Vertex, x));
        point(GlShader::TEXTURE_COORDINATES, 2, GL_FLOAT, offsetof(DrawList::Vertex, u));
        point(GlShader::TINT, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, tint));
    }

    ~HandFilled() {
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
        glDeleteVertexArrays(1, &_vertexArray);
    }

    HandFilled(const HandFilled&) = delete;
    HandFilled& operator=(const HandFilled&) = delete;

    const Candidate& candidate() const { return _candidate; }

    /// Where `fill` puts the corners, in the candidate's order.
    std::span<DrawList::Vertex> vertices() { return _vertices; }

    void draw() {
        const Bindings renderers;
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, std::span(_vertices).size_bytes(), _vertices.data(), GL_STREAM_DRAW);
        const auto count = static_cast<GLsizei>(_vertices.size());
        if (_candidate.strip) {
            glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
        } else {
            glProvokingVertex(GL_LAST_VERTEX_CONVENTION);
            glDrawElements(GL_TRIANGLES, count / 4 * 6, GL_UNSIGNED_INT, nullptr);
        }
        glFinish();
    }

private:
    /// What the renderer had bound, back in place when it goes.
    struct Bindings {
        Bindings() {
            glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
            glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
            glGetIntegerv(GL_PROVOKING_VERTEX, &provokingVertex);
        }
        ~Bindings() {
            glBindVertexArray(vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
            glProvokingVertex(provokingVertex);
        }
        GLint vertexArray = 0, arrayBuffer = 0, provokingVertex = 0;
    };

    const Candidate& _candidate;
    std::vector<DrawList::Vertex> _vertices;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
};

/// How many pixels differ by more than the least step. Rectangles and triangles may round the corners'
/// texture coordinates apart, and a pixel whose middle lies on an edge may go either way.
int pixelsApart(const Bitmap& first, const Bitmap& second) {
    int count = 0;
    for (std::size_t i = 0; i < first.pixels().size(); ++i) {
        const Colour a = first.pixels()[i], b = second.pixels()[i];
        count += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1 ||
                 std::abs(a.a - b.a) > 1;
    }
    return count;
}

std::string describe(const Workload& workload) {
    return concat(workload.sprites / 1000, ",000 at ", workload.side, " px",
                  workload.turn != 0 ? ", turned" : "");
}

void measure(const Workload& workload, Renderer& renderer, Report& report) {
    Random::seed(1);
    const auto texture = Texture::fromColour(workload.side, workload.side, {40, 120, 160, 160});
    Stage stage;
    stage.setSize(WIDTH, HEIGHT);
    std::vector<Point> homes;
    for (int i = 0; i < workload.sprites; ++i) {
        homes.push_back({SWAY + Random::next() * (WIDTH - 2 * SWAY - workload.side),
                         SWAY + Random::next() * (HEIGHT - 2 * SWAY - workload.side)});
        const auto image = std::make_shared<Image>(texture);
        image->setRotation(workload.turn);
        stage.gpuRoot()->addChild(image);
    }

    Point sway;
    DrawList list;
    const std::function<void()> drawTree = [&] {
        const auto& images = stage.gpuRoot()->children();
        for (int i = 0; i < workload.sprites; ++i)
            images[i]->setPosition(homes[i].x + sway.x, homes[i].y + sway.y);
        stage.draw(list);
        renderer.draw(list);
        glFinish();
    };
    drawTree(); // Leaves the texture bound.

    // The corners as the tree maps them, so that both draw the same picture.
    const auto fill = [&](HandFilled& hand) {
        Matrix place = Matrix::rotation(workload.turn);
        DrawList::Vertex* vertex = hand.vertices().data();
        for (const Point& home : homes) {
            place.tx = home.x + sway.x;
            place.ty = home.y + sway.y;
            DrawList::Vertex corners[DrawList::VERTICES_PER_QUAD];
            for (std::size_t corner = 0; corner < DrawList::VERTICES_PER_QUAD; ++corner) {
                const float u = static_cast<float>(corner % 2), v = static_cast<float>(corner / 2);
                const Point at = place.apply({u * workload.side, v * workload.side});
                corners[corner] = {static_cast<float>(at.x), static_cast<float>(at.y), u, v,
                                   Colour::rgb(0xFFFFFF)};
            }
            if (hand.candidate().strip) {
                for (const std::size_t corner : STRIP_CORNERS)
                    *vertex++ = corners[corner];
            } else {
                vertex = std::ranges::copy(corners, vertex).out;
            }
        }
    };
    std::vector<std::unique_ptr<HandFilled>> hands;
    for (const Candidate& candidate : CANDIDATES)
        hands.push_back(std::make_unique<HandFilled>(candidate, workload.sprites));

    // In turns, each frame starting with another, so that whatever else the machine does weighs on all alike.
    const std::size_t ways = hands.size() + 1;
    std::vector<std::vector<double>> times(ways), ratios(ways);
    for (int frame = -WARM_UP_FRAMES; frame < workload.frames; ++frame) {
        sway = swayAt(frame);
        std::vector<double> frameTimes(ways);
        for (std::size_t turn = 0; turn < ways; ++turn) {
            const std::size_t way = (turn + static_cast<std::size_t>(frame + WARM_UP_FRAMES)) % ways;
            frameTimes[way] = way == 0 ? millisecondsOf(drawTree) : millisecondsOf([&] {
                fill(*hands[way - 1]);
                hands[way - 1]->draw();
            });
        }
        if (frame < 0)
            continue;
        for (std::size_t way = 0; way < ways; ++way) {
            times[way].push_back(frameTimes[way]);
            ratios[way].push_back(frameTimes[0] / frameTimes[way]);
        }
    }

    // Each picture against the tree's, which must show every sprite.
    drawTree();
    const Bitmap treePicture = windowPixels();
    for (const Point& home : homes) {
        const Point middle =
            Matrix::rotation(workload.turn).apply({workload.side / 2.0, workload.side / 2.0});
        const int x = static_cast<int>(home.x + sway.x + middle.x),
                  y = static_cast<int>(home.y + sway.y + middle.y);
        if (treePicture.at(x, HEIGHT - 1 - y) == Colour{})
            throw Error(concat("The tree left out the sprite at ", x, ", ", y));
    }
    for (const auto& hand : hands) {
        fill(*hand);
        hand->draw();
        if (const int differing = pixelsApart(windowPixels(), treePicture);
            differing > workload.sprites / 100)
            throw Error(concat("Drawn as ", hand->candidate().name,
                               ", the quads make another picture: ", differing, " pixels differ"));
    }

    const std::string what = describe(workload);
    std::size_t quickest = 1;
    for (std::size_t way = 1; way < ways; ++way) {
        report.note(concat(what, ": ", hands[way - 1]->candidate().name), percentile(times[way], 0.5), "ms");
        if (percentile(times[way], 0.5) < percentile(times[quickest], 0.5))
            quickest = way;
    }
    report.note(concat(what, ": through the display tree"), percentile(times[0], 0.5), "ms");
    report.note(concat(what, ": tree against the quickest, spread"),
                percentile(ratios[quickest], 0.75) - percentile(ratios[quickest], 0.25), "times");
    report.atMost(concat(what, ": tree against ", hands[quickest - 1]->candidate().name),
                  percentile(ratios[quickest], 0.5), 1.1, "times");
    if (&workload == &WORKLOADS[0])
        report.atMost(concat(what, ": heap allocations in a frame"),
                      static_cast<double>(allocationsOf(drawTree)), 0);
}

void measure(Report& report) {
    SdlWindow window;
    window.setBounds({0, 0, WIDTH, HEIGHT});
    const auto renderer = window.createRenderer({GpuProfile::ExtendedBaseline});
    for (const Workload& workload : WORKLOADS)
        measure(workload, *renderer, report);
}

const Benchmark benchmark("sprites", measure);

} // namespace
} // namespace qel::bench
