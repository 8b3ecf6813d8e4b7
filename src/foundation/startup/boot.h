#pragma once

#include "engine/scene/component.h"

namespace korvel {

/// Brings the menus up once the preload scene has handed over.
class Boot : public Component {
public:
    void Start() override { Run(OpenMainMenu()); }

private:
    static Task<> OpenMainMenu();
};

}  // namespace korvel
