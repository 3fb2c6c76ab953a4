/*
 * Simulates short-lived quads and draws them in the node's space. Each frame OnFrame moves the
 * living particles and then lets RunCycle emit new ones, so a newborn is not aged in the frame of
 * its birth. Particles keep what Spawn drew for them, while gravity, drag, fades and the end scale
 * are read from the settings as they go, so changing those affects particles in flight. Draw
 * derives size, angle and opacity from each particle's age and stores none of them.
 */
#include "engine/render/renderers/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/fields/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Revision.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

float DrawFromRange(Vec2 range) {
    return Random::Effects().Range(range.x, range.y);
}

size_t DrawIndex(size_t count) {
    return Random::Effects().Range(0, static_cast<int>(count));
}

Vec2 HeadingOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Rises from 0 to 1 as `progress` goes from 0 to `span`.
float FadeRamp(float progress, float span) {
    // A span of 0 gives 1 at once and never divides, as progress is not negative here.
    return progress < span ? progress / span : 1;
}

}  // namespace

ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
    mEmitting = true;
    mCycleTime = 0;
    // Drops the fraction left from an earlier cycle, so each Play starts alike.
    mOwed = 0;
    Emit(settings.burst);
}

void ParticleSystem::Clear() {
    mParticles.clear();
    Revision::TouchPicture();
}

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not put off until there is room.
    for (; count > 0 && ParticleCount() < settings.maxParticles; --count) {
        mParticles.push_back(Spawn());
        Revision::TouchPicture();
    }
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnFrame() {
    const float seconds = Time::Delta();
    // While time stands still nothing moves and no further frame is asked for.
    if (seconds <= 0) return;
    if (!mParticles.empty()) Move(seconds);
    if (mEmitting) RunCycle(seconds);
    if (mEmitting || !mParticles.empty()) FrameDemand::Next();
}

void ParticleSystem::Move(float seconds) {
    // Exponential decay makes drag independent of the frame rate: two half steps keep as much
    // speed as a whole one. A drag of 2 over 0.5 seconds keeps e^-1, about 0.37.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : mParticles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2(0, settings.gravity * seconds)) * kept;
        particle.position += particle.velocity * seconds;
    }
    // Whatever survives is younger than its lifetime, so the progress in AddQuad stays below 1.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    Revision::TouchPicture();
}

void ParticleSystem::RunCycle(float seconds) {
    // Carries fractions from frame to frame. At a rate of 30 and 0.05 seconds, 1.5 are owed: one
    // is emitted now and 0.5 stays for the next frame.
    mOwed += settings.rate * seconds;
    const int due = static_cast<int>(mOwed);
    mOwed -= static_cast<float>(due);
    Emit(due);

    mCycleTime += seconds;
    if (mCycleTime < settings.duration) return;
    // Keeps the overshoot instead of starting from zero, so that loops do not drift. At most one
    // cycle ends in a call.
    mCycleTime -= settings.duration;
    mEmitting = settings.loop;
    if (mEmitting) Emit(settings.burst);
}

// The initialisers run in the order written, so moving a field changes which random number each
// property gets. The values are in the node's space, which Draw later maps to the world.
ParticleSystem::Particle ParticleSystem::Spawn() const {
    const Rect& area = GetRect().LocalRect();
    const Vec2 heading = HeadingOf(DrawFromRange(settings.direction));
    return {.position = {DrawFromRange({area.x, area.Max().x}), DrawFromRange({area.y, area.Max().y})},
            .velocity = heading * DrawFromRange(settings.speed),
            .lifetime = std::max(DrawFromRange(settings.lifetime), 1e-3f),
            .size = DrawFromRange(settings.startSize),
            .angle = DrawFromRange(settings.startAngle),
            .spin = DrawFromRange(settings.spin),
            .tumble = DrawFromRange(settings.tumble),
            .color = settings.colors.empty() ? Color() : settings.colors[DrawIndex(settings.colors.size())],
            .sprite = DrawIndex(settings.sprites.size())};
}

void ParticleSystem::ListPictures(std::vector<const Texture*>& pictures) const {
    Renderer::ListPictures(pictures);
    for (const auto& sprite : settings.sprites) {
        if (sprite) pictures.push_back(sprite->GetTexture().get());
    }
}

void ParticleSystem::Draw(DrawList& list) {
    // Makes one pass for each sprite, as each has its own texture, and a single pass of plain
    // squares when there are none. A null entry in the list also gives plain squares.
    for (size_t kind = 0; kind < std::max<size_t>(settings.sprites.size(), 1); ++kind) {
        const Sprite* sprite = settings.sprites.empty() ? nullptr : settings.sprites[kind].get();
        if (sprite && !sprite->GetTexture()) continue;
        // The same buffer serves each pass, so list.Add must be done with it when it returns.
        mGeometry.Clear();
        for (const Particle& particle : mParticles) {
            if (particle.sprite == kind) AddQuad(particle, sprite);
        }
        Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
        list.Add(mGeometry, GetTransform().LocalToWorld(),
                 {.texture = texture, .material = FirstMaterial(), .additive = settings.additive});
    }
}

void ParticleSystem::AddQuad(const Particle& particle, const Sprite* sprite) {
    const float progress = particle.age / particle.lifetime;
    // With a fadeOut of 0.25, a particle at 0.9 of its life has 0.1 / 0.25 = 0.4 of its opacity.
    // Overlapping fades multiply.
    const float fade = FadeRamp(progress, settings.fadeIn) * FadeRamp(1 - progress, settings.fadeOut);
    const Color32 color = Color32::From(particle.color.WithAlpha(particle.color.a * fade));
    // The cosine narrows the width as the particle tumbles: at 90 degrees it is edge-on. The
    // height follows the sprite's proportions, so 40 by 20 gives 0.5.
    const Vec2 shape(HeadingOf(particle.tumble * particle.age).x, sprite ? sprite->Size().y / sprite->Size().x : 1);
    // A size of 16 with an endScale of 2 is 24 wide at half its life, so half.x is 12 before
    // tumbling.
    const Vec2 half = shape * (particle.size * std::lerp(1.0f, settings.endScale, progress) / 2);

    // Marks where this particle's vertices begin, since those before it are already turned and in
    // place.
    const size_t first = mGeometry.vertices.size();
    if (sprite) {
        sprite->AddQuad(mGeometry, Rect::FromCorners(-half, half), color);
    } else {
        mGeometry.AddQuad(Rect::FromCorners(-half, half), {0, 1}, {1, 0}, color);
    }
    const Vec2 right = HeadingOf(particle.angle + particle.spin * particle.age);
    for (Vertex& vertex : std::span(mGeometry.vertices).subspan(first)) {
        // The quad was built around the origin, so turning it before adding the position spins it
        // about its own centre.
        vertex.position = {particle.position + right * vertex.position.x + Vec2(-right.y, right.x) * vertex.position.y,
                           0};
    }
}

// Lists the settings alone: the particles in flight and the state of the cycle are not fields.
void ParticleSystem::ListFields(Fields& fields) {
    Renderer::ListFields(fields);
    fields("sprites", settings.sprites);
    fields("colors", settings.colors);
    fields("playOnEnable", settings.playOnEnable);
    fields("burst", settings.burst);
    fields("rate", settings.rate);
    fields("duration", settings.duration);
    fields("loop", settings.loop);
    fields("maxParticles", settings.maxParticles);
    fields("lifetime", settings.lifetime);
    fields("speed", settings.speed);
    fields("direction", settings.direction);
    fields("startSize", settings.startSize);
    fields("endScale", settings.endScale);
    fields("startAngle", settings.startAngle);
    fields("spin", settings.spin);
    fields("tumble", settings.tumble);
    fields("gravity", settings.gravity);
    fields("drag", settings.drag);
    fields("fadeIn", settings.fadeIn);
    fields("fadeOut", settings.fadeOut);
    fields("additive", settings.additive);
}

}  // namespace Engine
