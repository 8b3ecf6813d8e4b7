/*
 * Changes a pose in place by turning whole branches of the skeleton. ReachFor does this three
 * times, and each turn starts from the positions the one before has left: first the bend in the
 * middle, then the aim of the whole limb, then the end itself.
 */
#include "engine/animation/inverse_kinematics.h"

namespace korvel {
namespace {

// Climbing by index works only because a parent has a smaller index than its children.
bool HangsFrom(const Skeleton& skeleton, int bone, int ancestor) {
    while (bone > ancestor) bone = skeleton[bone].parent;
    return bone == ancestor;
}

}  // namespace

void TurnBranch(const Skeleton& skeleton, std::span<BonePose> pose, int bone, Quat turn) {
    const Vec3 pivot = pose[bone].position;
    for (int other = bone; other < std::ssize(pose); ++other) {
        if (!HangsFrom(skeleton, other, bone)) continue;
        pose[other] = {pivot + turn * (pose[other].position - pivot), turn * pose[other].rotation};
    }
}

void ReachFor(const Skeleton& skeleton, std::span<BonePose> pose, int end, const BonePose& goal) {
    const int middle = skeleton[end].parent;
    if (middle == Bone::kNone || skeleton[middle].parent == Bone::kNone) return;
    const int root = skeleton[middle].parent;
    const Vec3 toRoot = pose[root].position - pose[middle].position;
    const Vec3 toEnd = pose[end].position - pose[middle].position;
    const Vec3 toGoal = goal.position - pose[root].position;

    // The law of cosines gives the bend at which the limb is as long as the way to the goal.
    const float cosine =
        (SqrLength(toRoot) + SqrLength(toEnd) - SqrLength(toGoal)) / (2.0f * Length(toRoot) * Length(toEnd));
    // Bones of 3 and 4 with the goal 5 away give a cosine of 0, so 90 degrees; a goal out of reach
    // leaves the limb almost straight.
    const float bend = Degrees(std::acos(std::clamp(cosine, -0.999f, 0.999f)));
    const Vec3 hinge = Normalized(Cross(toRoot, toEnd));
    // A straight limb has no hinge of its own, so kRight serves as one.
    TurnBranch(skeleton, pose, middle, AngleAxis(bend - Angle(toRoot, toEnd), hinge != Vec3(0.0f) ? hinge : kRight));
    TurnBranch(skeleton, pose, root, FromToRotation(pose[end].position - pose[root].position, toGoal));
    TurnBranch(skeleton, pose, end, goal.rotation * glm::conjugate(pose[end].rotation));
}

}  // namespace korvel
