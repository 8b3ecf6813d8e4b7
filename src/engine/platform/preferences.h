#pragma once

#include <string>
#include <string_view>

/// The player's stored progress and settings: one integer or string per key, in `preferences.json` in the data folder.
/// A key that is missing, or holds the other type, reads as the fallback.
namespace korvel::preferences {

enum class Kind { Missing, Int, String, Other };
/// What the file holds under the key: an integer that fits an `int`, a string, or something the store cannot use.
Kind KindOf(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

/// Writes what has changed, all or nothing. The frame loop calls it at the end of each frame; after a failure it holds
/// back for a moment before trying again, unless this is the last chance.
void SaveChanges(bool isLastChance = false);

/// For a file that holds values the game cannot use: it is set aside as it stands, under the name an unreadable file
/// gets, before the next save writes over it. The values in the store stay as they are.
void SetAsideBeforeSaving();

/// Whether the latest attempt to save failed.
bool IsSavingFailing();

/// Why this copy of the game saves nothing it changes, from its start to its end.
enum class Unsaved {
    No,
    /// The stored progress was there but could not be read this time: writing would put a first start in its place.
    Unreadable,
    /// Another copy of the game keeps it. Two copies that both saved would each undo what the other did.
    OpenElsewhere,
};
Unsaved WhyUnsaved();

/// Whether every change has reached lasting storage.
bool IsEverythingSaved();

}  // namespace korvel::preferences
