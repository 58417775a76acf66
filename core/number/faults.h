// Faults of the numeric core.
//
// Every arithmetic fault of reading, solving and writing is an exception
// object that carries its message text; the shell's error box shows it.
//
//   Exception                         root; what() == Message()
//   └─ EExternal
//      └─ EMathError
//         ├─ EInvalidOp   "Invalid floating point operation"
//         │     0/0, inf/inf, 0*inf, inf-inf, a signalling NaN operand,
//         │     converting an infinity, a NaN or a value outside the
//         │     target integer range to an integer
//         ├─ EZeroDivide  "Floating point division by zero"
//         │     a finite nonzero value divided by zero
//         ├─ EOverflow    "Floating point overflow"
//         │     a finite result whose rounded magnitude exceeds the largest
//         │     finite value of its destination (working format or double)
//         └─ EUnderflow   "Floating point underflow"
//               never raised: underflow is quiet
#pragma once

#include <exception>
#include <string>

namespace kalorin {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError("Floating point underflow") {}
};

}  // namespace kalorin
