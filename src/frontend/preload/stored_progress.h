#pragma once

namespace korvel::frontend {

/// Looks over the stored progress before anything reads it. A value of the wrong type or out of its range is damage:
/// the file is then set aside as it stands, once, and each such value is stored as what the game takes it for, so the
/// next start finds a sound file. Whatever can be used is kept, and a store that holds any of it has started before.
void MendStoredProgress();

}  // namespace korvel::frontend
