#pragma once

#include <vector>

#include "ui/navigation/snappable.h"

namespace korvel::ui {

class Panel;

/// Offers the elements below it to the snap cursor, except those of a nested `SnapLayer`. On a panel's object it does
/// so while the panel is open; on any other object, while that object is active.
class SnapLayer : public Component {
public:
    explicit SnapLayer(int layerNumber = 0) : layer(layerNumber) {}

    /// From 0 to 31. A higher layer captures the cursor until it is withdrawn.
    int layer;
    /// The cursor starts on the first of these that can be pointed at.
    std::vector<Object*> snapAtAppears;
    bool disableAutoRegistering = false;
    bool updateSnapWhenUnregister = true;
    bool debugger = false;

    void SetSnapTarget(Object& snapTarget) { snapAtAppears = {&snapTarget}; }

    void RegisterLayer();
    void UnRegisterLayer() { Withdraw(updateSnapWhenUnregister); }
    /// For when elements have been added. A closed panel stays out: it registers them all when it opens.
    void UpdateLayer();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ISnappable*> Elements() const;
    void Withdraw(bool updateSnap);

    Panel* targetPanel_ = nullptr;
    bool isRegistered_ = false;
};

}  // namespace korvel::ui
