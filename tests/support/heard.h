#pragma once

#include <vector>

#include "foundation/events/event_manager.h"

namespace korvel {

/// Keeps the records of one event type, for as long as it lives.
template <class Event>
class Heard : public Trackable, public std::vector<Event> {
public:
    Heard() { event_manager::Subscribe(*this, &Heard::Keep); }

    int Count() const { return static_cast<int>(this->size()); }

private:
    void Keep(const Event& event) { this->push_back(event); }
};

}  // namespace korvel
