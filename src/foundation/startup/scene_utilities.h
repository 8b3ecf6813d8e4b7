#pragma once

#include "engine/scene/object.h"

namespace korvel {

/// Keeps its object through every scene load.
class DontDestroy : public Component {
public:
    void OnCreate() override { Owner().SurviveSceneLoads(); }
};

/// Switches each of a range of objects (pointers or handles) on or off.
void SetActive(const auto& objects, bool value) {
    for (const auto& object : objects) {
        if (object) object->SetActive(value);
    }
}

/// Keeps its object at an offset from a target.
class FollowTarget : public Component {
public:
    void SetTarget(Object* newTarget) { target = newTarget; }
    void Update() override;

    Handle<Object> target;
    Vec3 offset{0.0f};
    /// Follows in the ground plane only.
    bool ignoreY = false;
};

/// Turns its object about one of its own axes, in scaled time.
class Rotate : public Component {
public:
    void Update() override;

    float speed = 0.0f;  ///< Degrees per second.
    Vec3 axis = kUp;
};

}  // namespace korvel
