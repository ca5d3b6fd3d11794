// The three floating-point faults of the calculator. They travel as exceptions to the
// application's general error handler, which shows what() in an error box.
#pragma once

#include <stdexcept>

namespace quimb {

enum class CalcFaultKind { DivisionByZero, InvalidOperation, Overflow };

class CalcFault : public std::runtime_error {
  public:
    explicit CalcFault(CalcFaultKind kind);
    CalcFaultKind Kind() const { return kind_; }

  private:
    CalcFaultKind kind_;
};

}  // namespace quimb
