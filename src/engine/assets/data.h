#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/animation_curve.h"
#include "engine/core/color.h"
#include "engine/core/enum.h"

namespace korvel {

/// A value in a JSON asset that knows where it stands, so every complaint names the file and the field.
///
/// A type becomes readable by declaring `void ReadData(const Data&, T&)` beside it.
class Data {
public:
    static Data Load(std::string_view assetPath);
    /// `file` is the name to use in complaints.
    static Data Parse(std::string_view text, std::string_view file);

    bool IsArray() const;
    bool IsObject() const;
    bool IsString() const;
    bool IsNumber() const;

    bool Has(std::string_view key) const;
    /// A field that must be there.
    Data operator[](std::string_view key) const;
    /// The elements of an array.
    std::vector<Data> Items() const;
    /// The elements of an array that must have exactly `count` of them.
    std::vector<Data> Items(std::size_t count) const;
    /// The fields of an object, in the file's order.
    std::vector<std::pair<std::string, Data>> Members() const;

    template <class T>
    T As() const {
        T value{};
        ReadData(*this, value);
        return value;
    }

    /// Reads a field that must be there.
    template <class T>
    void Require(std::string_view key, T& field) const {
        ReadData((*this)[key], field);
    }

    /// Reads a field if it is there; otherwise `field` keeps its default.
    template <class T>
    void Read(std::string_view key, T& field) const {
        if (Has(key)) Require(key, field);
    }

    /// Throws the `AssetError` "file: field: problem".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    friend void ReadData(const Data& data, bool& value);
    friend void ReadData(const Data& data, int& value);
    friend void ReadData(const Data& data, float& value);
    friend void ReadData(const Data& data, std::string& value);

    Data(std::shared_ptr<const Document> document, const void* node) : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const Document> document_;
    const void* node_;  ///< The JSON library's value; opaque here to keep its header out of the game.
};

void ReadData(const Data& data, bool& value);
void ReadData(const Data& data, int& value);
void ReadData(const Data& data, float& value);
void ReadData(const Data& data, std::string& value);
/// [x, y]
void ReadData(const Data& data, Vec2& value);
/// [x, y, z]
void ReadData(const Data& data, Vec3& value);
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
void ReadData(const Data& data, Color& value);
/// [[time, colour], ...]
void ReadData(const Data& data, Gradient& value);
/// [[time, value], ...] for straight lines between the keys, or [[time, value, inTangent, outTangent], ...]
void ReadData(const Data& data, AnimationCurve& value);

template <NamedEnum E>
void ReadData(const Data& data, E& value) {
    const auto name = data.As<std::string>();
    const std::optional<E> member = ParseEnum<E>(name);
    if (!member) data.Fail("\"" + name + "\" is not one of " + std::string(MemberList(E{})));
    value = *member;
}

template <class T>
void ReadData(const Data& data, std::vector<T>& values) {
    values.clear();
    for (const Data& item : data.Items()) values.push_back(item.As<T>());
}

template <class T, std::size_t N>
void ReadData(const Data& data, std::array<T, N>& values) {
    const std::vector<Data> items = data.Items(N);
    for (std::size_t i = 0; i < N; ++i) ReadData(items[i], values[i]);
}

}  // namespace korvel
