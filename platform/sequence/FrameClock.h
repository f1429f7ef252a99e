#pragma once
// The frame clock: the game runs at a fixed 40 frames a second, on every
// backend, so per-frame steps (fades of 0.05 a frame, 150-frame timers) last
// the same everywhere.
namespace ll {
inline constexpr int kFramesPerSecond = 40;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
}  // namespace ll
