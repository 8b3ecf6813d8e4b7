/*
 * Reads JSON text into a shared, constant document and hands out Data values that point into it.
 * Each Data holds a share of the document, so it stays usable after the one it came from is gone.
 * The ReadData overloads check the kind and range of a value before converting it, and complain
 * through Fail. Fail works out where the value stands by searching the document for its address,
 * so reading costs nothing extra for the sake of messages.
 */
#include "engine/assets/data.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"

namespace korvel {
namespace {

using Json = nlohmann::ordered_json;

const Json& AsJson(const void* node) { return *static_cast<const Json*>(node); }

/// The way from `from` down to `target`, as in ".Players[3].Name". Only searched for when there is a complaint.
std::optional<std::string> PathTo(const Json& target, const Json& from) {
    // Compares addresses, not contents, so two equal values in a file are told apart. It works
    // because a Data points at the document's own node and not at a copy.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& [key, child] : from.items()) {
        if (const auto rest = PathTo(target, child)) return (from.is_array() ? "[" + key + "]" : "." + key) + *rest;
    }
    return std::nullopt;
}

/// Copying a value and searching it both recurse, so an absurdly deep file would exhaust the stack.
Json ParseShallow(std::string_view text, std::string_view file) {
    constexpr int kDeepest = 64;
    // The parser calls this as it goes, so the throw comes before the rest of a deep file is
    // built.
    return Json::parse(text, [file](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepest) throw AssetError(file, "the values are nested too deeply");
        return true;
    });
}

template <int N>
void ReadVector(const Data& data, glm::vec<N, float>& value) {
    // Going through the array demands exactly N entries and applies the float checks to each of
    // them.
    const auto parts = data.As<std::array<float, N>>();
    for (int i = 0; i < N; ++i) value[i] = parts[i];
}

}  // namespace

struct Data::Document {
    std::string file;
    Json root;
};

Data Data::Load(std::string_view assetPath) { return Parse(assets::ReadFile(assetPath), assetPath); }

Data Data::Parse(std::string_view text, std::string_view file) {
    try {
        // The node's address is taken once the document is in its final place on the heap. Taken
        // before the move, it would point at a temporary.
        const auto document = std::make_shared<const Document>(Document{std::string(file), ParseShallow(text, file)});
        return {document, &document->root};
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages begin with an identifier in square brackets, and the text after
        // it is kept.
        throw AssetError(file, message.substr(message.find("] ") + 2));  // without the library's error number
    }
}

bool Data::IsArray() const { return AsJson(node_).is_array(); }
bool Data::IsObject() const { return AsJson(node_).is_object(); }
bool Data::IsString() const { return AsJson(node_).is_string(); }
bool Data::IsNumber() const { return AsJson(node_).is_number(); }

bool Data::Has(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    return AsJson(node_).contains(key);
}

Data Data::operator[](std::string_view key) const {
    // Has also rejects anything that is not an object, so a list or a number gets that complaint
    // instead of this one.
    if (!Has(key)) Fail(fmt::format("the field \"{}\" is missing", key));
    return {document_, &*AsJson(node_).find(key)};
}

std::vector<Data> Data::Items() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<Data> items;
    for (const Json& item : AsJson(node_)) items.push_back({document_, &item});
    return items;
}

std::vector<Data> Data::Items(std::size_t count) const {
    std::vector<Data> items = Items();
    if (items.size() != count) Fail(fmt::format("expected {} entries, found {}", count, items.size()));
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Data>> members;
    // The key is copied, but the value is a reference to the node in the document, so its address
    // outlasts the loop.
    for (const auto& [key, value] : AsJson(node_).items()) members.emplace_back(key, Data(document_, &value));
    return members;
}

void Data::Fail(std::string_view problem) const {
    // The root itself has an empty path, and its complaints carry just the file and the problem.
    // Otherwise ".Players[3].Name" loses its leading dot.
    std::string field = PathTo(AsJson(node_), document_->root).value_or("");
    if (field.starts_with('.')) field.erase(0, 1);
    throw AssetError(document_->file, field.empty() ? std::string(problem) : fmt::format("{}: {}", field, problem));
}

void ReadData(const Data& data, bool& value) {
    if (!AsJson(data.node_).is_boolean()) data.Fail("expected true or false");
    AsJson(data.node_).get_to(value);
}

void ReadData(const Data& data, int& value) {
    const Json& json = AsJson(data.node_);
    // A number written as 3.0 is refused, since the parser stores it as a float. The range is
    // compared as a double because the absolute value of the lowest int does not fit an int; that
    // one value is refused as well.
    if (!json.is_number_integer() || std::abs(json.get<double>()) > std::numeric_limits<int>::max()) {
        data.Fail("expected a whole number");
    }
    json.get_to(value);
}

void ReadData(const Data& data, float& value) {
    const Json& json = AsJson(data.node_);
    // Whole numbers are welcome here. Something like 1e300 is valid JSON but does not fit a float.
    if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max()) {
        data.Fail("expected a number");
    }
    json.get_to(value);
}

void ReadData(const Data& data, std::string& value) {
    if (!data.IsString()) data.Fail("expected a text");
    AsJson(data.node_).get_to(value);
}

void ReadData(const Data& data, Vec2& value) { ReadVector(data, value); }
void ReadData(const Data& data, Vec3& value) { ReadVector(data, value); }

void ReadData(const Data& data, Color& value) {
    if (data.IsArray()) return ReadVector(data, value);

    auto text = data.As<std::string>();
    // Six digits mean an opaque colour, so "#1E90FF" is read as "#1E90FFFF".
    if (text.size() == 7) text += "FF";
    const char* end = text.data() + text.size();
    std::uint32_t rgba = 0;
    // The length is tested first, which leaves eight digits that fit 32 bits. The parse has to
    // reach the end of the text, so a stray letter such as G is caught.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        data.Fail("expected a colour such as \"#1E90FF\"");
    }
    // The top three bytes are the colour and the lowest is the alpha: 0x1E90FFFF splits into
    // 0x1E90FF and 255 / 255 = 1.
    value = Rgb(rgba >> 8, static_cast<float>(rgba & 0xFFu) / 255.0f);
}

void ReadData(const Data& data, Gradient& value) {
    value.stops.clear();
    for (const Data& stop : data.Items()) {
        const std::vector<Data> parts = stop.Items(2);
        value.stops.push_back({parts[0].As<float>(), parts[1].As<Color>()});
    }
    const auto isEarlier = [](const Gradient::Stop& first, const Gradient::Stop& second) {
        return first.time < second.time;
    };
    // Stops may share a time, since just a step backwards counts as unsorted. An empty list passes
    // too.
    if (!std::is_sorted(value.stops.begin(), value.stops.end(), isEarlier)) data.Fail("the stops must ascend in time");
}

void ReadData(const Data& data, AnimationCurve& value) {
    const std::vector<Data> items = data.Items();
    if (items.empty()) data.Fail("a curve needs at least one key");

    // The first key settles the form for the whole curve. If it has four entries the others need
    // four, and otherwise each needs two, so mixed lists are refused.
    const bool hasTangents = items.front().Items().size() == 4;
    std::vector<AnimationCurve::Key> keys;
    for (const Data& item : items) {
        const Vec4 key = hasTangents ? item.As<Vec4>() : Vec4(item.As<Vec2>(), 0.0f, 0.0f);
        // Stricter than the gradient: two keys at the same time are refused, and the complaint
        // names the later one.
        if (!keys.empty() && key.x <= keys.back().time) item.Fail("the keys must ascend in time");
        keys.push_back({key.x, key.y, key.z, key.w});
    }
    value = hasTangents ? AnimationCurve(std::move(keys)) : AnimationCurve::Linear(std::move(keys));
}

}  // namespace korvel
