#include "core/number/working_format.h"

#include <cfenv>

namespace kalorin {

void SetFloatingPointEnvironment() noexcept {
    std::fesetround(FE_TONEAREST);
#if defined(__i386__) || defined(__x86_64__)
    // x87 control word: all conditions masked, 64-bit precision, round to nearest.
    const std::uint16_t control = 0x037F;
    __asm__ volatile("fldcw %0" : : "m"(control));
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
}

namespace detail {

void RaiseInvalidOp() { throw EInvalidOp(); }
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseOverflow() { throw EOverflow(); }

}  // namespace detail
}  // namespace kalorin
