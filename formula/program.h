// A formula compiled for a number of arguments: its operations in the order
// the text is read, over a stack of numbers. Running them does what reading
// the text and computing while reading does, and nothing else: the arguments
// are read in the same order, and every fault is found at the same place and
// reported at the same position. A syntax error is compiled too, as the
// operation that fails where the reading meets it; what comes after it is
// never reached and not compiled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "formula/names.h"
#include "formula/tokens.h"

namespace gascalc {

// Parentheses, function calls and argument forms nest at most this deep;
// deeper nesting is a syntax error where it is reached.
inline constexpr int kMaxFormulaNesting = 256;

enum class Op : std::uint8_t {
    Number,          // push value
    LastResult,      // push %0
    Argument,        // push %(slot+1), read once per calculation; a formula error marker fails
    ReadSource,      // read %(slot+1) raw and keep it for the element operation below
    ExpectArray,     // the kept source is no Array: calculation error
    ExpectMatrix,    // the kept source is no Matrix: calculation error
    ArrayElement,    // pop i; push the kept source's element i
    MatrixElement,   // pop j, i; push the kept source's element (i, j)
    Request,         // pop x; push what %(slot+1) answers for Real x
    Negate,          // a leading minus
    Add, Subtract, Multiply, Divide, IntegerDivide, Remainder, Power,
    Less, Greater, LessEqual, GreaterEqual, Equal,
    And, Or, Xor,
    Unary,           // pop x; push function(x)
    Binary,          // pop b, a; push atan(a, b) or log(a, b)
    Stepped,         // pop step, x; push round, frac or trunc
    Extreme,         // pop `slot` values; push the first minimum or maximum
    SyntaxError,     // the reading fails here
    CalculationError,
};

// Where an operation of two numbers takes its right one from: the stack, or,
// when it is a single number or argument, the operation itself.
enum class Operand : std::uint8_t { Stack, Number, Argument };

struct Instruction {
    Op op = Op::Number;
    Name name = Name::Unknown;         // of a function
    Operand right = Operand::Stack;    // of an operation of two numbers
    int position = 0;                  // characters consumed when the operation's fault is found
    int readPosition = 0;              // the same for reading a right operand that is an argument
    std::uint32_t slot = 0;            // an argument's index, or Extreme's count of values
    double value = 0.0;                // of a Number, or of a right operand that is one
};

struct Program {
    std::vector<Instruction> code;
    std::size_t stackDepth = 0;  // the most numbers held at once
    int endPosition = 0;         // characters consumed at the end, where a whole result is checked
};

// The tokens end with End or Empty (see tokenize).
Program compile(std::span<const Token> tokens, std::size_t argumentCount);

}  // namespace gascalc
