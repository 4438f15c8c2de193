/*
 * Turns functions and methods into commands that can be run from a list of strings. Add wraps the
 * target in an invoker built from its parameter types, Insert stores it under its name, and Find
 * or Commands hands it out again. When run, the invoker checks the number of pieces, converts them
 * all and only then makes the call, so a bad piece means the command does not run at all. Targets
 * are kept as bare pointers and must outlive their use through the table.
 */
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "cheat-console/CheatArgument.h"
#include "cheat-console/CheatCommand.h"

namespace Vosk::CheatConsole::Runtime {

// Console commands by name, in the order they were added. The parameters of the
// bound function decide how the typed pieces are converted:
//     table.Add("addGold", this, &CurrencyService::AddGoldCheat);   // void AddGoldCheat(int)
// Every parameter needs its piece, defaulted ones included.
class CheatCommandTable {
public:
    // C and T are deduced separately so that a method inherited from a base class can be bound
    // through a pointer to the derived object. Whatever the method returns is dropped.
    template <class C, class T, class R, class... Args>
    void Add(std::string name, T* target, R (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<C, T>, "the target must have the method");
        C* object = target;
        Insert(std::move(name), sizeof...(Args),
               MakeInvoker<Args...>([object, method](auto&&... args) { (object->*method)(args...); }));
    }

    template <class C, class T, class R, class... Args>
    void Add(std::string name, const T* target, R (C::*method)(Args...) const) {
        static_assert(std::is_base_of_v<C, T>, "the target must have the method");
        const C* object = target;
        Insert(std::move(name), sizeof...(Args),
               MakeInvoker<Args...>([object, method](auto&&... args) { (object->*method)(args...); }));
    }

    template <class R, class... Args>
    void Add(std::string name, R (*function)(Args...)) {
        Insert(std::move(name), sizeof...(Args),
               MakeInvoker<Args...>([function](auto&&... args) { function(args...); }));
    }

    const CheatCommand* Find(std::string_view name) const;
    const std::vector<CheatCommand>& Commands() const { return _commands; }
    std::size_t Count() const { return _commands.size(); }

private:
    // A second command of the same name is a programming mistake; the first stays.
    void Insert(std::string name, std::size_t parameterCount, CheatCommand::Invoker invoker);

    template <class... Args, class Call>
    static CheatCommand::Invoker MakeInvoker(Call call) {
        return [call](const std::vector<std::string>& arguments) -> std::optional<std::string> {
            // Only a shortage is refused. Extra pieces are ignored, so "addGold 5 6" on a command
            // with one int passes 5.
            if (arguments.size() < sizeof...(Args)) return TooFewArguments(sizeof...(Args), arguments.size());
            // Reference and const are stripped, so a const std::string& parameter is held as a
            // std::string, a type CheatArgument knows. The tuple keeps the values alive until the
            // call returns.
            std::tuple<std::remove_cvref_t<Args>...> values;
            if (auto failure = ConvertAll(arguments, values, std::index_sequence_for<Args...>{})) return failure;
            std::apply(call, values);
            return std::nullopt;
        };
    }

    static std::string TooFewArguments(std::size_t needed, std::size_t given);

    template <class Tuple, std::size_t... I>
    static std::optional<std::string> ConvertAll([[maybe_unused]] const std::vector<std::string>& arguments,
                                                 [[maybe_unused]] Tuple& values, std::index_sequence<I...>) {
        // The fold below runs left to right and stops converting after the first failure, so the
        // leftmost bad piece is the one reported. With no parameters it does nothing and the
        // result stays empty.
        std::optional<std::string> failure;
        ((failure = failure ? failure : Convert(arguments[I], std::get<I>(values), I)), ...);
        return failure;
    }

    template <class T>
    static std::optional<std::string> Convert(const std::string& piece, T& value, std::size_t index) {
        if (CheatArgument<T>::TryParse(piece, value)) return std::nullopt;
        // The index counts from 0 but the message from 1: "abc" for a first int parameter gives:
        // argument 1 "abc" is not a valid int.
        return "argument " + std::to_string(index + 1) + " \"" + piece + "\" is not a valid " +
               std::string(CheatArgument<T>::TYPE_NAME);
    }

    std::vector<CheatCommand> _commands;
};

}  // namespace Vosk::CheatConsole::Runtime
