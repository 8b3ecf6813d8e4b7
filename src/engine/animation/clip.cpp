/*
 * Works out where one bone stands at a given time, by mixing the two recorded keys on either side
 * of it.
 */
#include "engine/animation/clip.h"

namespace korvel {
namespace {

template <class T>
T SampleKeys(const Clip::Keys<T>& keys, float time, const T& fallback) {
    if (keys.times.empty()) return fallback;
    const std::size_t next = std::upper_bound(keys.times.begin(), keys.times.end(), time) - keys.times.begin();
    if (next == 0) return keys.values.front();
    if (next == keys.times.size()) return keys.values.back();
    // upper_bound steps past equal times, so the key before is at or before `time` and the next
    // one strictly after it; the two times never coincide.
    return Mix(keys.values[next - 1], keys.values[next], InverseLerp(keys.times[next - 1], keys.times[next], time));
}

}  // namespace

BonePose Clip::Sample(int bone, float time, const BonePose& rest) const {
    const Track& track = tracks[bone];
    return {SampleKeys(track.position, time, rest.position), SampleKeys(track.rotation, time, rest.rotation)};
}

}  // namespace korvel
