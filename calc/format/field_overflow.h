// Counting the values that did not fit their field and were written as
// asterisks. Layouts are shared constants written from every stage, so the
// count does not travel with each write: while a FieldOverflowCount lives,
// every field filled with asterisks on its thread is counted in it. A run
// keeps one on its stack for its whole length and tells the user the total.
#pragma once

namespace veska::fmt {

class FieldOverflowCount {
  public:
    FieldOverflowCount();  // counts this thread's overflows from now on
    ~FieldOverflowCount(); // hands counting back to the count it replaced
    FieldOverflowCount(const FieldOverflowCount&) = delete;
    FieldOverflowCount& operator=(const FieldOverflowCount&) = delete;

    long count() const { return count_; }

  private:
    friend void countFieldOverflow();
    long count_ = 0;
    FieldOverflowCount* replaced_;
};

// Called by the field writers for every field they fill with asterisks.
void countFieldOverflow();

} // namespace veska::fmt
