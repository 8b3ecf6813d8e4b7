/*
 * Keeps the registered builders and carries out scene loads and template instantiation through the
 * World. Load merely queues a request and then waits frame by frame; RunPendingLoads does the
 * replacing and marks the request done, which lets the waiting task finish or rethrow. The
 * registry, the queue and the active name live together in one per-run state.
 */
#include "engine/scene/scene.h"

#include <map>

#include "engine/core/errors.h"
#include "engine/core/run_state.h"
#include "engine/scene/world.h"

namespace korvel::scene {
namespace {

struct LoadRequest {
    std::string name;
    bool isDone = false;
    std::exception_ptr failure;
};

struct Registry {
    std::map<std::string, SceneBuilder> scenes;
    std::map<std::string, TemplateBuilder> templates;
    std::map<int, std::string> buildOrder;
    std::vector<std::shared_ptr<LoadRequest>> pendingLoads;
    std::string activeName;
};

template <class Builder>
const Builder& Lookup(const std::map<std::string, Builder>& builders, const std::string& name) {
    const auto found = builders.find(name);
    if (found == builders.end()) throw AssetError(name, "no scene or template of this name is registered");
    return found->second;
}

void Replace(const std::string& name) {
    // Looked up before anything is destroyed, so an unknown name throws and leaves the current
    // scene standing.
    const SceneBuilder& builder = Lookup(RunState<Registry>().scenes, name);
    World& world = World::Get();
    world.DestroyScene();
    // The old objects are told and freed before the builder runs, so the new scene is not built
    // among them.
    world.FreeDestroyed();
    RunState<Registry>().activeName = name;
    world.Build(builder);
}

}  // namespace

void Register(std::string name, SceneBuilder builder, std::optional<int> buildIndex) {
    // The name is copied here because the next statement moves from it.
    if (buildIndex) RunState<Registry>().buildOrder[*buildIndex] = name;
    RunState<Registry>().scenes[std::move(name)] = std::move(builder);
}

void RegisterTemplate(std::string name, TemplateBuilder builder) {
    RunState<Registry>().templates[std::move(name)] = std::move(builder);
}

Task<> Load(std::string name) {
    // Shared between this task and the queue, so the request outlives whichever lets go first.
    const auto request = std::make_shared<LoadRequest>(LoadRequest{std::move(name)});
    RunState<Registry>().pendingLoads.push_back(request);
    while (!request->isDone) co_await NextFrame();
    if (request->failure) std::rethrow_exception(request->failure);
}

// Not a coroutine itself, so an index that was never registered throws std::out_of_range at the
// call.
Task<> Load(int buildIndex) { return Load(RunState<Registry>().buildOrder.at(buildIndex)); }

bool RunPendingLoads() {
    // The queue is emptied first, so a load requested while a scene is being built waits for the
    // next call.
    const auto requests = std::exchange(RunState<Registry>().pendingLoads, {});
    for (const auto& request : requests) {
        try {
            Replace(request->name);
        } catch (const std::exception&) {
            // The local list holds one reference and a living Load task another. With a count of 1
            // nobody is left to receive the failure, so it goes to the caller instead.
            const bool isAwaited = request.use_count() > 1;
            if (!isAwaited) throw;
            request->failure = std::current_exception();
        }
        request->isDone = true;
    }
    return !requests.empty();
}

const std::string& ActiveName() { return RunState<Registry>().activeName; }

Object& Instantiate(const std::string& templateName, Object* parent) {
    return Instantiate(templateName, Lookup(RunState<Registry>().templates, templateName), parent);
}

Object& Instantiate(std::string name, const TemplateBuilder& builder, Object* parent) {
    Object* root = nullptr;
    // Inside another build the builder runs directly, and the new components wake with the outer
    // build.
    World::Get().Build([&] {
        root = &Object::Create(std::move(name), parent);
        builder(*root);
    });
    return *root;
}

Task<Object*> InstantiateAsync(std::string templateName, Object* parent) {
    const Handle<Object> holder = parent;
    co_await NextFrame();
    // The handle tells whether the raw pointer may still be used; a null parent was asked for and
    // means the root.
    if (parent != nullptr && !holder) co_return nullptr;
    co_return &Instantiate(templateName, parent);
}

const std::vector<Component*>& AllComponents() { return World::Get().Components(); }
long Revision() { return World::Get().Revision(); }
int ObjectCount() { return static_cast<int>(World::Get().Objects().size()); }

}  // namespace korvel::scene
