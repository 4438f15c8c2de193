/*
 * Checks when InterfaceReference accepts, refuses or drops an object that is to be used through an
 * interface. The three helper classes cover the cases: a component with the interface, a component
 * without it, and an implementer that is no scene object. Reading checks for the interface, while
 * SetValue checks for the object type.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/InterfaceSerializer/InterfaceReference.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"

using Vosk::Core::Runtime::InterfaceReference;
using namespace Vosk::Engine;

namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class GreeterView : public Component, public IGreeter {
public:
    std::string Greet() const override { return "hello"; }
};

class PlainView : public Component {};

// Implements the interface without being a scene object.
class LooseGreeter : public IGreeter {
public:
    std::string Greet() const override { return "loose"; }
};

// Gives an empty string when nothing is thrown, so comparing with an expected message also fails
// if the call succeeds.
template <class Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

struct InterfaceReferences : ::testing::Test {
    Scene scene;
    GameObject* object = scene.CreateGameObject("Greeter");
    GreeterView* greeter = object->AddComponent<GreeterView>();
    PlainView* plain = object->AddComponent<PlainView>();
};

}  // namespace

TEST_F(InterfaceReferences, HandsOutTheStoredObjectAsTheInterface) {
    InterfaceReference<IGreeter> empty;
    EXPECT_EQ(empty.Value(), nullptr);

    // GreeterView converts both to Object and to IGreeter, so the cast says which constructor is
    // meant.
    InterfaceReference<IGreeter> reference(static_cast<Object*>(greeter));
    IGreeter* value = reference;
    // A fatal check, because the next line calls through the pointer.
    ASSERT_EQ(value, greeter);
    EXPECT_EQ(value->Greet(), "hello");

    reference.SetValue(nullptr);
    EXPECT_EQ(reference.UnderlyingValue(), nullptr);
}

// SetUnderlyingValue takes the plain component without complaint; the error comes at Value(). Its
// message names the object, the stored component's class and the interface.
TEST_F(InterfaceReferences, AStoredObjectWithoutTheInterfaceIsRefusedWhenRead) {
    InterfaceReference<IGreeter, Component> reference;
    reference.SetUnderlyingValue(plain);
    EXPECT_THROW(reference.Value(), std::logic_error);
    EXPECT_EQ(ErrorOf([&] { reference.Value(); }), "Greeter (PlainView) needs to implement interface IGreeter.");
}

// The refused value must not disturb the reference: after two failed calls it still holds the
// greeter it was made with.
TEST_F(InterfaceReferences, AValueThatIsNotOfTheObjectTypeIsRefusedAndLeavesTheReference) {
    LooseGreeter loose;
    InterfaceReference<IGreeter, Component> reference(static_cast<Component*>(greeter));
    EXPECT_THROW(reference.SetValue(&loose), std::invalid_argument);
    EXPECT_EQ(ErrorOf([&] { reference.SetValue(&loose); }), "LooseGreeter needs to be of type Component.");
    EXPECT_EQ(reference.UnderlyingValue(), greeter);
}

// Unlike SetValue, the constructor does not throw for an implementer of the wrong object type; the
// reference is simply left empty.
TEST_F(InterfaceReferences, MadeFromAnInterfaceItKeepsOnlyAnObjectOfItsType) {
    LooseGreeter loose;
    EXPECT_EQ(InterfaceReference<IGreeter>(static_cast<IGreeter*>(&loose)).UnderlyingValue(), nullptr);
    EXPECT_EQ(InterfaceReference<IGreeter>(static_cast<IGreeter*>(greeter)).UnderlyingValue(), greeter);
}
