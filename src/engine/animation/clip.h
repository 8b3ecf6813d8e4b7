#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"

namespace korvel {

/// A recorded movement of a skeleton. In glTF, `travelSpeed` and `events` are the animation's extras.
struct Clip {
    template <class T>
    struct Keys {
        std::vector<float> times;
        std::vector<T> values;
    };

    /// A bone without keys stays at rest.
    struct Track {
        Keys<Vec3> position;
        Keys<Quat> rotation;
    };

    struct Event {
        std::string name;
        float time;
    };

    /// The bone within its parent at that time, which is held within the clip.
    BonePose Sample(int bone, float time, const BonePose& rest) const;

    std::string name;
    float duration = 0.0f;
    /// For a gait, how fast the ground passes under the feet (m/s).
    float travelSpeed = 0.0f;
    /// One for each bone of the skeleton.
    std::vector<Track> tracks;
    /// In the order of their times.
    std::vector<Event> events;
};

/// The rotation a share of the way between two that lie close together; cheap, since every bone does it many times.
inline Quat Mix(Quat from, Quat to, float share) {
    return glm::normalize(from * (1.0f - share) + to * (glm::dot(from, to) < 0.0f ? -share : share));
}

inline Vec3 Mix(Vec3 from, Vec3 to, float share) { return from + (to - from) * share; }

inline BonePose Mix(const BonePose& from, const BonePose& to, float share) {
    return {Mix(from.position, to.position, share), Mix(from.rotation, to.rotation, share)};
}

}  // namespace korvel
