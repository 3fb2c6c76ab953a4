#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {

class Sprite;

/// Confetti, sparkles and coin bursts. Particles start anywhere in the node's rectangle and live in its space, so
/// under a canvas all lengths are canvas pixels. Like any renderer it is drawn by its own sorting order.
class ParticleSystem : public Renderer {
public:
    /// Each Vec2 here is a range, from which every particle draws its own value. Angles are degrees.
    struct Settings {
        /// One of these for each particle; with none, a plain square.
        std::vector<std::shared_ptr<Sprite>> sprites;
        std::vector<Color> colors;
        bool playOnEnable = true;
        /// Particles at the start of each cycle, and then each second.
        int burst = 0;
        float rate = 0;
        /// Of one cycle.
        float duration = 1;
        bool loop = false;
        int maxParticles = 300;
        Vec2 lifetime{1};
        Vec2 speed{100};
        /// Counter-clockwise from the right.
        Vec2 direction{0, 360};
        /// The width.
        Vec2 startSize{16};
        /// The size at the end of its life, as a multiple of that at the start.
        float endScale = 1;
        Vec2 startAngle{0};
        /// A second: in the plane, and about its own axis as a coin or a slip of paper turns.
        Vec2 spin{0};
        Vec2 tumble{0};
        /// Downwards.
        float gravity = 0;
        /// How quickly it loses its speed: the rate of decay a second.
        float drag = 0;
        /// The fractions of its life over which it appears and disappears.
        float fadeIn = 0;
        float fadeOut = 0.25f;
        bool additive = false;
    };

    Settings settings;

    /// Starts a cycle; the particles in flight stay.
    void Play();
    /// Stops emitting; the particles in flight live out their time.
    void Stop() { mEmitting = false; }
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return mEmitting || !mParticles.empty(); }
    int ParticleCount() const { return static_cast<int>(mParticles.size()); }

    void Draw(DrawList& list) override;
    void ListPictures(std::vector<const Texture*>& pictures) const override;
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float tumble = 0;
        Color color;
        size_t sprite = 0;
    };

    void OnFrame() override;
    void Move(float seconds);
    void RunCycle(float seconds);
    Particle Spawn() const;
    void AddQuad(const Particle& particle, const Sprite* sprite);

    std::vector<Particle> mParticles;
    bool mEmitting = false;
    float mCycleTime = 0;
    /// The fraction of a particle that the rate has earned.
    float mOwed = 0;
    Geometry mGeometry;
};

}  // namespace Engine
