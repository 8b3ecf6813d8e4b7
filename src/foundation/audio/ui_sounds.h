#pragma once

#include <string_view>

namespace korvel {

/// How panels and tab bars reach the UI's sound collection: through `Service<IUISounds>`, which may be absent.
class IUISounds {
public:
    virtual ~IUISounds() = default;

    virtual void Play(std::string_view soundId) = 0;
};

}  // namespace korvel
