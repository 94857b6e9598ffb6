#pragma once

#include "platform/program_error.h"

// The arithmetic that numeric fields and table cells accept in place of a
// plain number: 2*3.5, sqrt(2)/2, pi*1.5^2/4 ...
namespace veska::units {

// An entry that cannot be taken as a value. Table cells raise it with their
// own texts too; the text is shown to the user as it stands.
class EAssignError : public EProgramError {
  public:
    using EProgramError::EProgramError;
};

// An arithmetic fault while evaluating (division by zero, logarithm of a
// non-positive number, overflow ...). Its text is the one the program's
// general error display shows.
class EMathError : public EProgramError {
  public:
    using EProgramError::EProgramError;
};

// The detail texts of the evaluator; the full message of an EAssignError
// raised by the evaluator is "Entry could not be evaluated:", a carriage
// return and one of these.
namespace evaluation_error {
inline constexpr const char* blank = "entry cannot be blank";
inline constexpr const char* parentheses = "() (parentheses) do not match";
inline constexpr const char* invalidExpression = "invalid expression";
inline constexpr const char* invalidCharacters = "invalid character(s) in expression";
inline constexpr const char* invalidHex = "invalid use of $ (hex function)";
inline constexpr const char* factorial = "! (factorial) applicable to integers only";
} // namespace evaluation_error

// The full message of an evaluator failure with the given detail.
QString evaluationErrorMessage(const char* detail);

// Evaluates `text`. Every partial result is written back into the text in the
// general format with 18 significant digits (full stop as decimal separator)
// and read again. Raises EAssignError for an entry that is not an expression
// and EMathError for an arithmetic fault.
long double evaluate(const QString& text);

} // namespace veska::units
