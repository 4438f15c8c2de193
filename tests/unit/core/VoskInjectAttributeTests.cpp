/*
 * Checks how VoskInjectAttribute::Inject wires services together. Each consumer names its fields
 * in DeclareInjectedFields; Inject fills them from the service list, the camera and the settings
 * source, then tells the services through HandleDependenciesInjected. The fakes offer several near
 * matches for one field, so that the order of candidates and the exactness of the type decide the
 * outcome.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/DependencyInjection/ISettingsSource.h"
#include "core/DependencyInjection/IVoskService.h"
#include "core/DependencyInjection/VoskInjectAttribute.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Scene.h"

using namespace Vosk::Core::Runtime;
using Vosk::Engine::Camera;

namespace {
struct BaseSettings {};
struct DerivedSettings : BaseSettings {};
// Settings lists no field of this type, so a request for it finds nothing.
struct UnknownSettings {};

class Settings : public ISettingsSource {
public:
    DerivedSettings derived;
    BaseSettings first;
    BaseSettings second;

    std::vector<SettingsField> SettingsFields() const override {
        // The method is const but the entries point to mutable fields. Casting const away is valid
        // here because the tests create their Settings objects as non-const.
        auto* self = const_cast<Settings*>(this);
        // The derived entry comes first on purpose: matching by conversion to the base would pick
        // it. An exact match passes over it, and of the two base entries the earlier wins.
        return {{typeid(DerivedSettings), &self->derived},
                {typeid(BaseSettings), &self->first},
                {typeid(BaseSettings), &self->second}};
    }
};

class IFooService : public IVoskService {};

// A service that lets the test see the moment it hears that wiring is complete.
class Recording : public IVoskService {
public:
    std::function<void()> onInjected;
    void HandleDependenciesInjected() override {
        // Tests that do not watch the moment leave onInjected empty, and calling an empty
        // std::function would throw.
        if (onInjected) onInjected();
    }
};

class FooA : public IFooService {
public:
    void HandleDependenciesInjected() override {}
};

class FooB : public IFooService {
public:
    void HandleDependenciesInjected() override {}
};

class Consumer : public Recording {
public:
    IFooService* _fooService = nullptr;
    FooB* _fooBService = nullptr;
    BaseSettings* _settings = nullptr;
    Camera* _mainCamera = nullptr;
    // Its own type, which shows that a service can be injected into itself.
    Consumer* _consumer = nullptr;

    void DeclareInjectedFields(InjectedFields& fields) override {
        fields.Service("_fooService", _fooService)
            .Service("_fooBService", _fooBService)
            .Value("_settings", _settings)
            .Value("_mainCamera", _mainCamera)
            .Service("_consumer", _consumer);
    }
};

class Unmatched : public Recording {
public:
    UnknownSettings* _settings = nullptr;
    FooB* _fooBService = nullptr;

    void DeclareInjectedFields(InjectedFields& fields) override {
        fields.Value("_settings", _settings).Service("_fooBService", _fooBService);
    }
};
}  // namespace

TEST(VoskInjectAttribute, FillsEachFieldByItsNameAndExactDeclaredType) {
    Vosk::Engine::Scene scene;
    Camera* camera = scene.CreateGameObject("Main Camera")->AddComponent<Camera>();
    FooA fooA;
    FooB fooB;
    Consumer consumer;
    Settings settings;

    // FooA stands before FooB, so the interface field gets FooA while the FooB field has to look
    // past it.
    std::vector<IVoskService*> services{&fooA, &consumer, &fooB};
    VoskInjectAttribute::Inject(services, camera, settings);

    EXPECT_EQ(consumer._fooService, &fooA) << "an interface field takes the first implementer";
    EXPECT_EQ(consumer._fooBService, &fooB) << "a class field takes that class, not another implementer";
    EXPECT_EQ(consumer._settings, &settings.first) << "the first settings field of exactly the declared type";
    EXPECT_EQ(consumer._mainCamera, camera);
    EXPECT_EQ(consumer._consumer, &consumer);
}

TEST(VoskInjectAttribute, FieldThatNothingMatchesKeepsItsValue) {
    UnknownSettings earlier;
    FooB keep;
    Unmatched unmatched;
    unmatched._fooBService = &keep;
    FooA fooA;
    Settings settings;

    // FooA shares an interface with FooB but is not one, so it must not end up in the FooB field.
    std::vector<IVoskService*> services{&unmatched, &fooA};
    VoskInjectAttribute::Inject(services, nullptr, settings);
    EXPECT_EQ(unmatched._settings, nullptr);
    EXPECT_EQ(unmatched._fooBService, &keep);

    // A null that stays null could also have been overwritten with null. A second run with a real
    // pointer rules that out.
    unmatched._settings = &earlier;
    VoskInjectAttribute::Inject(services, nullptr, settings);
    EXPECT_EQ(unmatched._settings, &earlier);
}

TEST(VoskInjectAttribute, EveryFieldIsFilledBeforeAnyServiceHearsItInServiceOrder) {
    std::vector<std::string> log;
    FooB fooB;
    Consumer first, second;
    Settings settings;
    // Looks at both consumers, so the first one's callback also proves that the second is already
    // filled. FooB is last in the list, after the services that need it.
    const auto allFilled = [&] { return first._fooBService == &fooB && second._fooBService == &fooB; };
    first.onInjected = [&] { log.push_back(std::string("first:") + (allFilled() ? "filled" : "missing")); };
    second.onInjected = [&] { log.push_back(std::string("second:") + (allFilled() ? "filled" : "missing")); };

    std::vector<IVoskService*> services{&first, &second, &fooB};
    VoskInjectAttribute::Inject(services, nullptr, settings);
    EXPECT_EQ(log, (std::vector<std::string>{"first:filled", "second:filled"}));
}
