#pragma once
// What happens when something goes wrong inside an event handler: the child
// and the teacher see a message that says what went wrong, and the program
// ends with a non-zero exit status. Never a silent abort, never a hang.
#include <QString>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace platform {

// An error the game reports in words meant for the teacher.
class GameError : public std::runtime_error {
public:
    explicit GameError(const QString &message);
    QString message() const;
};

// Shows the message window and ends the program with exit status 1.
[[noreturn]] void fatalError(const QString &message);

// Runs a handler; an exception that escapes it ends the program through
// fatalError.
void runGuarded(const std::function<void()> &handler);

// Wraps a handler for connect(): every event handler of the game goes
// through here.
template <class F>
auto guarded(F handler)
{
    return [handler](auto &&...args) {
        runGuarded([&] {
            if constexpr (std::is_invocable_v<F, decltype(args)...>)
                handler(args...);
            else
                handler(); // a signal's extra arguments (a button's checked flag) are not needed
        });
    };
}

} // namespace platform
