/*
 * Builds the exception for a calculator fault: the kind selects a fixed message for the base class
 * and is stored beside it.
 */
#include "calculator/calc_fault.h"

namespace quimb {

namespace {

const char* FaultText(CalcFaultKind kind) {
    switch (kind) {
        case CalcFaultKind::DivisionByZero:
            return "Floating point division by zero";
        case CalcFaultKind::InvalidOperation:
            return "Invalid floating point operation";
        case CalcFaultKind::Overflow:
            return "Floating point overflow";
    }
    // Reached only if kind holds a value outside the three enumerators.
    return "Invalid floating point operation";
}

}  // namespace

CalcFault::CalcFault(CalcFaultKind kind) : std::runtime_error(FaultText(kind)), kind_(kind) {}

}  // namespace quimb
