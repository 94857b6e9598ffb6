#include "format/field_overflow.h"

namespace veska::fmt {

namespace {

// The count of the run on this thread, if any. Only a pointer to a count on
// a run's stack: the count itself belongs to the run.
thread_local FieldOverflowCount* current = nullptr;

} // namespace

FieldOverflowCount::FieldOverflowCount() : replaced_(current) {
    current = this;
}

FieldOverflowCount::~FieldOverflowCount() {
    current = replaced_;
}

void countFieldOverflow() {
    if (current != nullptr) {
        ++current->count_;
    }
}

} // namespace veska::fmt
