/*
 * Maps unit codes to names and conversion factors. A code is "F" or "L", optionally followed by a
 * digit, and slotOf turns it into one row of a ten-row table holding its English, SI and generic
 * names and a factor from SI to English. unitLabel and fieldUnitLabel replace codes in a unit
 * string by their names in one system; conversionFactor multiplies the factors of the codes, with
 * their exponents, above and below the first "/".
 */
#include "units/units.h"

#include <array>

namespace veska::units {

namespace {

const std::array<UnitSlot, 10>& slotTable() {
    static const std::array<UnitSlot, 10> table{{
        {"F", "lbs", "kN", "F", 224.8089237L},
        {"F1", "kips", "kN", "F", 0.2248089237L},
        {"F2", "tons", "kN", "F", 0.1124044745L},
        {"L", "in", "m", "L", 39.37007874L},
        {"L1", "in", "mm", "L", 0.03937007874L},
        {"L2", "ft", "m", "L", 3.280839895L},
        {"F4", "lb-sec2/in", "Mg", "M", 5.7101483L},
        {"F5", "sec", "sec", "T", 1.0L},
        {"L3", "rad", "rad", "L", 1.0L},
        {"F6", "slug", "Mg", "F", 68.364249L},
    }};
    return table;
}

const char* nameIn(const UnitSlot& slot, int system) {
    switch (system) {
    case English:
        return slot.englishName;
    case SI:
        return slot.siName;
    default:
        return slot.genericName;
    }
}

// Replaces `code` in `text` by the name of its slot.
void replaceCode(QString& text, const char* code, int system) {
    // code[1] is the digit, or the terminating zero of a plain letter, which becomes a null QChar.
    const UnitSlot& slot = slotOf(code[0], code[1] ? QChar(code[1]) : QChar());
    text.replace(QLatin1String(code), QLatin1String(nameIn(slot, system)));
}

// Product of the slot factors of one side of a unit string.
long double sideFactor(QStringView side) {
    long double factor = 1.0L;
    for (qsizetype i = 0; i < side.size(); ++i) {
        const QChar c = side[i];
        // Only "F" and "L" start a code; other characters are skipped.
        if (c != u'F' && c != u'L')
            continue;
        const QChar next = i + 1 < side.size() ? side[i + 1] : QChar();
        const UnitSlot& slot = slotOf(char(c.unicode()), next);
        // "F0" and "L0" are the plain slots written with their digit.
        const bool digitBelongs = slot.code[1] || next == u'0';
        qsizetype end = digitBelongs ? i + 2 : i + 1;
        int exponent = 1;
        // The exponent is a single digit: "L^2" multiplies the factor in twice, and "L^0" not at
        // all.
        if (end + 1 < side.size() && side[end] == u'^' && side[end + 1].isDigit()) {
            exponent = side[end + 1].digitValue();
            end += 2;
        }
        for (int k = 0; k < exponent; ++k)
            factor *= slot.siToEnglish;
        // Moves past the code and its exponent; the loop's ++i adds the last step.
        i = end - 1;
    }
    return factor;
}

} // namespace

int clampUnitSystem(int system) {
    return system < English ? English : system > Generic ? Generic : system;
}

const UnitSlot& slotOf(char letter, QChar next) {
    // The slot named by the digit after the letter; -1: the digit is not part
    // of the code and the plain letter's slot applies.
    static const int forceSlots[10] = {0, 1, 2, -1, 6, 7, 9, -1, -1, -1};
    static const int lengthSlots[10] = {3, 4, 5, 8, -1, -1, -1, -1, -1, -1};
    // Example: ('F', '4') gives row 6, ('F', '3') gives the plain F row 0, and ('L', '2') gives
    // row 5.
    const int* bySlot = letter == 'L' ? lengthSlots : forceSlots;
    const int plain = letter == 'L' ? 3 : 0;
    const bool digit = next >= u'0' && next <= u'9';
    const int slot = digit ? bySlot[next.unicode() - u'0'] : -1;
    return slotTable()[std::size_t(slot < 0 ? plain : slot)];
}

QString unitLabel(const QString& unitString, int system) {
    QString label = unitString;
    label.replace(QLatin1String("F0"), QLatin1String("F"));
    label.replace(QLatin1String("L0"), QLatin1String("L"));
    // Codes with a digit are replaced before the plain letter, so "F1" is not taken as "F"
    // followed by "1".
    for (const char* code : {"F6", "F5", "F4", "F2", "F1"})
        replaceCode(label, code, system);
    replaceCode(label, "F", system);
    for (const char* code : {"L3", "L2", "L1"})
        replaceCode(label, code, system);
    replaceCode(label, "L", system);
    return label;
}

QString fieldUnitLabel(const QString& unitString, int system) {
    // Generic leaves the string as it is; otherwise only one code of each letter is replaced, the
    // first digit code of the list that occurs or else the plain letter. "F1/L1^2" in SI becomes
    // "kN/mm^2".
    if (clampUnitSystem(system) == Generic)
        return unitString;
    QString label = unitString;
    const auto replaceOneKind = [&](std::initializer_list<const char*> withDigit,
                                    const char* plain) {
        for (const char* code : withDigit) {
            if (label.contains(QLatin1String(code))) {
                replaceCode(label, code, system);
                return;
            }
        }
        replaceCode(label, plain, system);
    };
    replaceOneKind({"F6", "F5", "F4", "F2", "F1"}, "F");
    replaceOneKind({"L2", "L1", "L3"}, "L");
    return label;
}

long double conversionFactor(const QString& unitString, int from, int to) {
    // Example: "L2/F5" from SI to English gives 3.280839895 / 1, and from English to SI its
    // reciprocal. Only the first "/" splits the string.
    if (from == to || from == Generic || to == Generic)
        return 1.0L;
    const qsizetype slash = unitString.indexOf(u'/');
    const QStringView whole(unitString);
    const long double numerator = sideFactor(slash < 0 ? whole : whole.left(slash));
    const long double denominator = slash < 0 ? 1.0L : sideFactor(whole.mid(slash + 1));
    const long double factor = numerator / denominator;
    return from == SI ? factor : 1.0L / factor;
}

} // namespace veska::units
