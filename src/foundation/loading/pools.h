#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace korvel {

/// A fixed ring of instances of one template, handed out in turn. Nothing is reserved: when the ring wraps, an
/// instance that is still in use is handed out again. `T` is `Object` or a component on the template's root.
template <class T>
class Pool {
public:
    /// The instances live under `holder`, which must outlast the pool. There is at least one.
    Pool(const std::string& name, const scene::TemplateBuilder& builder, Object& holder, int poolSize) {
        for (int i = 0; i < std::max(poolSize, 1); ++i) {
            Object& clone = scene::Instantiate(name, builder, &holder);
            if constexpr (std::is_same_v<T, Object>) {
                members_.push_back(&clone);
            } else {
                members_.push_back(clone.Get<T>());
            }
        }
    }

    T& Get() { return *members_[std::exchange(step_, (step_ + 1) % members_.size())]; }
    void Reset() { step_ = 0; }
    const std::vector<T*>& Members() const { return members_; }

private:
    std::vector<T*> members_;
    std::size_t step_ = 0;
};

/// A value with an identity.
template <class T>
concept IUnique = requires(const T& value) {
    { value.IsSame(value) } -> std::convertible_to<bool>;
};

/// A pooled view that shows one value.
template <class Value>
class IStaticPoolMember {
public:
    virtual bool IsActive() const = 0;
    virtual void MarkAsActive() = 0;
    virtual void MarkAsDeactive() = 0;
    /// Shows the value; null clears the view.
    virtual Task<> SetMember(std::shared_ptr<const Value> member) = 0;
    virtual const Value* Member() const = 0;

protected:
    ~IStaticPoolMember() = default;
};

/// The views of a list whose rows come and go. They are shown and hidden, never destroyed, and a new one is made only
/// when none is free. `View` is a component on the template's root and an `IStaticPoolMember<Value>`.
template <class View, IUnique Value>
class StaticPool {
public:
    using Values = std::vector<std::shared_ptr<const Value>>;

    /// With `updateCurrentsWhenSet`, a view that already shows an equal value is handed the new one too.
    StaticPool(std::string templateName, Object& parent, bool updateCurrentsWhenSet = false)
        : templateName_(std::move(templateName)), parent_(&parent), updatesCurrents_(updateCurrentsWhenSet) {}

    /// All views, shown or not.
    const std::vector<Handle<View>>& Members() const { return views_; }

    void Add(View& view) {
        if (!Holds(views_, &view)) views_.emplace_back(&view);
    }
    void Remove(View& view) { std::erase(views_, &view); }

    /// A free view that is not among `except`, or null. The search starts after the view returned last.
    View* Get(const std::vector<Handle<View>>& except = {}) {
        std::vector<View*> candidates;
        for (const Handle<View>& view : views_) {
            if (view && !Holds(except, view.Get())) candidates.push_back(view.Get());
        }
        for (std::size_t tries = 0; tries < candidates.size(); ++tries) {
            step_ = step_ + 1 < candidates.size() ? step_ + 1 : 0;
            if (!candidates[step_]->IsActive()) return candidates[step_];
        }
        return nullptr;
    }

    /// Makes the views show exactly these values. New rows appear together, at the end.
    Task<> SetMembers(Values values) {
        log::Info(log::kFoundation, "[StaticPool] SetMembers with count of: {}", values.size());
        if (std::erase(values, nullptr) > 0) log::Error(log::kFoundation, "SetMembers has null value in values.");
        co_await FreeViewsNotIn(values);
        if (updatesCurrents_) co_await UpdateCurrents(values);
        co_await ShowMissing(values);
    }

private:
    static bool Holds(const std::vector<Handle<View>>& views, const View* view) {
        return std::find(views.begin(), views.end(), view) != views.end();
    }

    static bool Shows(const Handle<View>& view, const Value& value) {
        return view && view->Member() != nullptr && view->Member()->IsSame(value);
    }

    View* ViewOf(const Value& value) const {
        const auto found =
            std::find_if(views_.begin(), views_.end(), [&](const Handle<View>& view) { return Shows(view, value); });
        return found != views_.end() ? found->Get() : nullptr;
    }

    Task<> FreeViewsNotIn(const Values& values) {
        const std::vector<Handle<View>> views = views_;
        for (const Handle<View>& view : views) {
            if (!view || view->Member() == nullptr) continue;
            const auto isShown = [&](const auto& value) { return Shows(view, *value); };
            if (std::any_of(values.begin(), values.end(), isShown)) continue;
            co_await view->SetMember(nullptr);
            if (view) view->MarkAsDeactive();
        }
    }

    Task<> UpdateCurrents(const Values& values) {
        for (const auto& value : values) {
            if (View* view = ViewOf(*value)) co_await view->SetMember(value);
        }
    }

    Task<> ShowMissing(const Values& values) {
        std::vector<Handle<View>> willActivate;
        for (const auto& value : values) {
            if (ViewOf(*value) != nullptr) continue;
            View* view = Get(willActivate);
            if (view == nullptr) view = co_await Grow();
            if (view == nullptr) co_return;
            willActivate.emplace_back(view);
            co_await view->SetMember(value);
        }
        for (const Handle<View>& view : willActivate) {
            if (view) view->MarkAsActive();
        }
    }

    /// Null when the parent has gone.
    Task<View*> Grow() {
        if (!parent_) co_return nullptr;
        Object* instance = co_await scene::InstantiateAsync(templateName_, parent_.Get());
        View* view = instance != nullptr ? instance->Get<View>() : nullptr;
        if (view != nullptr) views_.emplace_back(view);
        co_return view;
    }

    std::string templateName_;
    Handle<Object> parent_;
    bool updatesCurrents_;
    std::vector<Handle<View>> views_;
    std::size_t step_ = 0;
};

}  // namespace korvel
