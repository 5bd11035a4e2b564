// How every spray and splash of the race looks: the streaked water sheet (see
// sprayStreakImage) drawn along each particle's flight, one material for all of them
// so the field's sprays draw in one batch.
#pragma once

namespace engine {
class ParticleEmitter;
}

namespace content {

void dressAsSpray(engine::ParticleEmitter& emitter);

}  // namespace content
