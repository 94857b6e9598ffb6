#pragma once

#include <QString>

// Unit codes. A unit string such as "F/L2^2" names a dimension; the project's
// unit system turns it into unit names and gives the factor by which stored
// values change when the unit system is switched.
namespace veska::units {

enum UnitSystem : int { English = 1, SI = 2, Generic = 3 };

// Values below 1 become 1, above 3 become 3.
int clampUnitSystem(int system);

// One code slot: a force code "F", "F0", "F1", "F2", "F4", "F5", "F6" or a
// length code "L", "L0", "L1", "L2", "L3".
struct UnitSlot {
    const char* code; // the code with its digit; slots 0 and 3 use the plain letter
    const char* englishName;
    const char* siName;
    const char* genericName;
    long double siToEnglish; // English units in one SI unit of the slot
};

// The slot a code names; `letter` is 'F' or 'L', `next` the character after it
// (a digit that does not belong to the letter leaves the plain slot).
const UnitSlot& slotOf(char letter, QChar next);

// The unit string with every code replaced by the slot's name in `system`
// (codes with a digit before the plain letters); system 3 gives the generic
// names. "F/L2^2" reads lbs/ft^2 in English and kN/m^2 in SI.
QString unitLabel(const QString& unitString, int system);

// The label a numeric edit field shows: one kind of force code (the first of
// F6, F5, F4, F2, F1 present, else every plain F) and one kind of length code
// (the first of L2, L1, L3 present, else every plain L) are replaced by their
// names; system 3 shows the unit string unchanged.
QString fieldUnitLabel(const QString& unitString, int system);

// The factor by which a value in `unitString` changes from system `from` to
// system `to`: 1 when the systems are equal or either is generic; otherwise
// the product of the numerator's slot factors over the denominator's (each to
// its "^d" exponent), inverted for English to SI.
long double conversionFactor(const QString& unitString, int from, int to);

} // namespace veska::units
