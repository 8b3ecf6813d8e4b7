#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// Files that the game does not start with, so that a phone downloads less before its first screens: the build lists
/// them in "LateFiles.txt". A browser downloads one from beside the page when it is first needed, and the desktop reads
/// it from disk then, in the same way: in the background, with no frame waiting for it.
namespace korvel::assets {

/// The path of the list, one asset path a line.
inline constexpr std::string_view kLateFileList = "LateFiles.txt";

/// Whether the file is on that list, and so may be missing until it has been fetched.
bool ArrivesLate(std::string_view path);

/// A file asked for, for as long as somebody holds it.
class Fetching;

/// Starts fetching a file in the background. Its bytes are handed to `arrived` on the main thread, at the start of a
/// later frame, a few files a frame. A file that cannot be had, or whose bytes `arrived` throws an `AssetError` for, is
/// reported in the log and asked for again a few seconds later; dropping what this returns forgets the question, and
/// `arrived` is then never called.
std::shared_ptr<Fetching> Fetch(std::string path, std::function<void(const std::string& bytes)> arrived);

/// Whether any file that somebody still wants is on its way.
bool IsFetching();

/// The bytes of a file that has been fetched already in this run, or null.
std::shared_ptr<const std::string> FetchedBefore(std::string_view path);

/// For the frame loop, once a frame: hands over what has come in and asks again for what failed.
void DeliverFetched();

}  // namespace korvel::assets
