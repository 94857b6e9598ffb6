#pragma once

#include "platform/program_error.h"

// Failures of the table component. Every failure carries the text a window
// shows to the user; the classes tell the kinds apart as callers need them.
namespace veska::tables {

// A general failure of the table component.
class ETableError : public EProgramError {
  public:
    using EProgramError::EProgramError;
};

// An operation for a kind of value that the column does not hold.
class EInvalidCast : public ETableError {
  public:
    using ETableError::ETableError;
};

// An index outside a list.
class EListError : public ETableError {
  public:
    using ETableError::ETableError;
};

// The failure of a cell or column index outside its list.
[[noreturn]] void throwListIndexError(int index);

} // namespace veska::tables
