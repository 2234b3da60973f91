// What the display tree adds to the cost of drawing many small moving quads.

#include "harness/Bench.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/host/sdl/SdlWindow.h"

#include <epoxy/gl.h>

namespace qel::bench {
namespace {

constexpr int SPRITES = 10000;
constexpr int SIDE = 12;
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int WARM_UP_FRAMES = 20;
constexpr int FRAMES = 300;

/// The sprites sway together about their homes, and never leave the screen.
constexpr int SWAY = 20;

Point swayAt(int frame) {
    return {SWAY * std::cos(frame * 0.1), SWAY * std::sin(frame * 0.1)};
}

Bitmap windowPixels() {
    Bitmap pixels(WIDTH, HEIGHT);
    glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels().data());
    return pixels;
}

void measure(Report& report) {
    SdlWindow window;
    window.setBounds({0, 0, WIDTH, HEIGHT});
    const auto renderer = window.createRenderer({GpuProfile::ExtendedBaseline});

    Random::seed(1);
    const auto texture = Texture::fromColour(SIDE, SIDE, {40, 120, 160, 160});
    Stage stage;
    stage.setSize(WIDTH, HEIGHT);
    std::vector<Point> homes;
    for (int i = 0; i < SPRITES; ++i) {
        homes.push_back(
            {SWAY + Random::next() * (WIDTH - 3 * SWAY), SWAY + Random::next() * (HEIGHT - 3 * SWAY)});
        stage.gpuRoot()->addChild(std::make_shared<Image>(texture));
    }

    Point sway;
    DrawList list;
    const std::function<void()> drawTree = [&] {
        const auto& images = stage.gpuRoot()->children();
        for (int i = 0; i < SPRITES; ++i)
            images[i]->setPosition(homes[i].x + sway.x, homes[i].y + sway.y);
        stage.draw(list);
        renderer->draw(list);
        glFinish();
    };

    // With the shader, texture and buffers that the renderer has left bound.
    std::vector<DrawList::Vertex> vertices(SPRITES * DrawList::VERTICES_PER_QUAD);
    const std::function<void()> drawByHand = [&] {
        DrawList::Vertex* vertex = vertices.data();
        for (const Point& home : homes)
            for (const float v : {0.f, 1.f})
                for (const float u : {0.f, 1.f})
                    *vertex++ = {static_cast<float>(home.x + sway.x + u * SIDE),
                                 static_cast<float>(home.y + sway.y + v * SIDE), u, v, Colour::rgb(0xFFFFFF)};
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, SPRITES * 6, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    };

    // In turns and in both orders, so that whatever else the machine does weighs on both alike.
    std::vector<double> treeTimes, handTimes, ratios;
    for (int frame = -WARM_UP_FRAMES; frame < FRAMES; ++frame) {
        sway = swayAt(frame);
        double tree = 0, hand = 0;
        if (frame % 2 == 0) {
            tree = millisecondsOf(drawTree);
            hand = millisecondsOf(drawByHand);
        } else {
            hand = millisecondsOf(drawByHand);
            tree = millisecondsOf(drawTree);
        }
        if (frame >= 0) {
            treeTimes.push_back(tree);
            handTimes.push_back(hand);
            ratios.push_back(tree / hand);
        }
    }

    drawByHand();
    const Bitmap byHand = windowPixels();
    const std::size_t allocations = allocationsOf(drawTree);
    if (windowPixels() != byHand)
        throw Error("The two ways do not draw the same picture");

    report.note("10,000 moving sprites through the display tree", percentile(treeTimes, 0.5), "ms");
    report.note("the same quads from a hand-filled buffer", percentile(handTimes, 0.5), "ms");
    report.atMost("tree against hand", percentile(ratios, 0.5), 1.1, "times");
    report.atMost("heap allocations in a frame", static_cast<double>(allocations), 0);
}

const Benchmark benchmark("sprites", measure);

} // namespace
} // namespace qel::bench
