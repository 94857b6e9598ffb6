/*
 * Parses the text of a .case file into a VerificationCase: case-level fields first, then one block
 * per quantity. Each field is a "key: value" line, and indented lines may continue it. The raw
 * texts of read, published, tolerance and expected are only collected while lines come in; they
 * are parsed when their quantity ends, at the next "quantity:" or at the end of the text, so
 * continuation lines are already joined in, and each error names the line that gave the field.
 * parseReading, parsePublished, parseTolerance and valueWithUnit turn those texts into typed
 * values. checkQuantity then requires the fields every quantity needs and checks that they agree
 * with one another.
 */
#include "verify/verify_case.h"

#include "trimmed_text.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace veska::cli {

namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::optional<double> numberOf(const std::string& word) {
    if (word.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The whole word must be consumed: "12.5" reads, while "12.5m" and "12,5" do not. strtod also
    // accepts forms such as "1e3", "0x10" and "inf".
    if (end != word.c_str() + word.size())
        return std::nullopt;
    return value;
}

double numberOr(const std::string& word, const std::string& what) {
    const auto value = numberOf(word);
    if (!value)
        throw CaseError(what + " is not a number: '" + word + "'");
    return *value;
}

int wholeNumberOr(const std::string& word, const std::string& what) {
    const double value = numberOr(word, what);
    // Accepts whole numbers from 1 to 1000. "3.0" gives 3, while "0", "2.5" and "1001" throw. The
    // range check comes before the cast, which keeps the cast to int within range.
    if (value < 1.0 || value > 1000.0 || value != static_cast<double>(static_cast<int>(value)))
        throw CaseError(what + " must be a whole number from 1: '" + word + "'");
    return static_cast<int>(value);
}

const std::set<std::string>& columnNames() {
    static const std::set<std::string> names{"VOLUME", "QS",  "QB",      "WT",      "QU",
                                             "QBD",    "QDN", "LRFD-QS", "LRFD-QB", "LRFD-QU"};
    return names;
}

// "NUMBER UNIT", the unit one of the table's.
std::pair<double, Unit> valueWithUnit(const std::string& text, const std::string& what) {
    // Only the first blank separates the number from the unit; the rest, trimmed, is the unit's
    // name, so "12.5  UNIT" and "12.5 UNIT" read the same.
    const auto space = text.find(' ');
    // A bare number has no dimension (a coefficient).
    if (space == std::string::npos)
        return {numberOr(text, what), dimensionless()};
    const double value = numberOr(text.substr(0, space), what);
    const std::string unitName = trimmed(text.substr(space + 1));
    const auto unit = unitNamed(unitName);
    if (!unit)
        throw CaseError(what + " has an unknown unit '" + unitName +
                        "' (known: " + knownUnitNames() + ")");
    return {value, *unit};
}

ComparedValue parsePublished(const std::string& text) {
    ComparedValue published;
    published.text = text;
    const auto space = text.find(' ');
    const std::string first = text.substr(0, space);
    // A first word ending in ".vkd" names another project whose reading supplies the published
    // value: "other.vkd QU at 10" compares with QU at length 10 of that project. The size test
    // keeps a bare ".vkd" from being taken as a project name.
    if (first.size() > 4 && first.substr(first.size() - 4) == ".vkd") {
        if (space == std::string::npos)
            throw CaseError("the published value of a project needs a reading: '" + text + "'");
        published.referenceProject = first;
        published.referenceReading = parseReading(trimmed(text.substr(space + 1)));
        return published;
    }
    const auto [value, unit] = valueWithUnit(text, "the published value");
    published.value = value;
    published.unit = unit;
    return published;
}

Tolerance parseTolerance(const std::string& text) {
    Tolerance tolerance;
    tolerance.text = text;
    std::string number = text;
    // A trailing '%' makes the tolerance relative, so "5%" gives 0.05. Otherwise the first word is
    // an absolute amount, and any words after it name its unit, which checkQuantity compares with
    // the published unit.
    if (!number.empty() && number.back() == '%') {
        number.pop_back();
        tolerance.value = numberOr(trimmed(number), "the tolerance") / 100.0;
        tolerance.relative = true;
    } else {
        tolerance.value = numberOr(trimmed(number.substr(0, number.find(' '))), "the tolerance");
        tolerance.relative = false;
    }
    // The negated test also rejects NaN.
    if (!(tolerance.value >= 0.0))
        throw CaseError("the tolerance cannot be negative: '" + text + "'");
    return tolerance;
}

void checkQuantity(const Quantity& q) {
    if (q.reading.text.empty())
        throw CaseError("quantity '" + q.name + "' has no reading (read:)");
    if (q.published.text.empty())
        throw CaseError("quantity '" + q.name + "' has no published value (published:)");
    if (q.tolerance.text.empty())
        throw CaseError("quantity '" + q.name + "' has no tolerance (tolerance:)");
    // An expected value is needed both to name a departure and, per the next check, is refused
    // when comparing with another project.
    if (!q.departure.empty() && !q.expected)
        throw CaseError("quantity '" + q.name +
                        "' names a departure without the value the program's rule gives "
                        "(expected:)");
    if (q.expected && q.published.isReference())
        throw CaseError("quantity '" + q.name +
                        "' compares with another project and takes no expected value");
    // With an absolute tolerance, the words after its first blank must be empty or name the
    // published unit, so "0.5" alone is taken to be in the published unit. std::min turns a
    // missing blank (npos) into the text's size, giving an empty unit instead of letting substr
    // throw.
    if (!q.tolerance.relative && q.published.unit) {
        const std::string unitText = trimmed(
            q.tolerance.text.substr(std::min(q.tolerance.text.size(), q.tolerance.text.find(' '))));
        if (!unitText.empty() && unitText != q.published.unit->name)
            throw CaseError("quantity '" + q.name + "' has its tolerance in " + unitText +
                            ", not in the published unit " + q.published.unit->name);
    }
}

} // namespace

Reading parseReading(const std::string& text) {
    Reading r;
    r.text = text;
    std::vector<std::string> w = wordsOf(text);
    // An optional "diameter N" at the end.
    if (w.size() >= 2 && w[w.size() - 2] == "diameter") {
        r.diameter = wholeNumberOr(w.back(), "the diameter");
        w.resize(w.size() - 2);
    }
    const auto bad = [&]() {
        return CaseError("cannot read '" + text +
                         "': expected 'COLUMN at LENGTH', 'unit-side from LENGTH to LENGTH', "
                         "'unit-base at LENGTH' or 'COEFFICIENT of layer N at top|bottom'");
    };
    if (w.size() == 5 && w[0] == "unit-side" && w[1] == "from" && w[3] == "to") {
        r.kind = Reading::Kind::UnitSide;
        r.from = numberOr(w[2], "the first length");
        r.to = numberOr(w[4], "the second length");
        // The negated test also rejects NaN; equal lengths would make readValue divide by zero for
        // a unit side resistance.
        if (!(r.to > r.from))
            throw CaseError("'" + text + "': the second length must be the greater");
        return r;
    }
    if (w.size() == 3 && w[0] == "unit-base" && w[1] == "at") {
        r.kind = Reading::Kind::UnitBase;
        r.at = numberOr(w[2], "the length");
        return r;
    }
    // The form "COEFFICIENT of layer N at top|bottom": "beta of layer 2 at bottom" reads the beta
    // that the echo prints at the bottom of layer 2.
    if (w.size() == 6 && w[1] == "of" && w[2] == "layer" && w[4] == "at") {
        if (w[0] != "alpha" && w[0] != "beta" && w[0] != "K" && w[0] != "Nc")
            throw CaseError("'" + text + "': the coefficient is alpha, beta, K or Nc");
        if (w[5] != "top" && w[5] != "bottom")
            throw CaseError("'" + text + "': a coefficient is read at the top or at the bottom");
        // The echo has a single set of coefficients per layer, so a coefficient reading that names
        // any diameter other than 1 is refused.
        if (r.diameter != 1)
            throw CaseError("'" + text + "': the input echo has no diameters");
        r.kind = Reading::Kind::Coefficient;
        r.coefficient = w[0];
        r.layer = wholeNumberOr(w[3], "the layer");
        r.top = w[5] == "top";
        return r;
    }
    // The column form is matched last, as in "QS at 12.5" or "QU at 10 diameter 2".
    if (w.size() == 3 && w[1] == "at" && columnNames().count(w[0]) != 0) {
        r.kind = Reading::Kind::Column;
        r.column = w[0];
        r.at = numberOr(w[2], "the length");
        return r;
    }
    throw bad();
}

VerificationCase parseCase(const std::string& id, const std::string& text) {
    VerificationCase c;
    c.id = id;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::string lastKey;
    // lastValue points into c.quantities or into a quantity's hand lines, so it is reassigned
    // right after each emplace_back or push_back that could move those elements.
    std::string* lastValue = nullptr;
    std::set<std::string> seenCaseKeys;
    std::set<std::string> seenQuantityKeys;
    std::set<std::string> names;
    // The fields parsed once their whole value (with its continuation lines)
    // is known, by the line that gave them.
    std::map<std::string, int> given;
    // The line of the current "quantity:", named in the errors of checkQuantity.
    int quantityLine = 0;

    // Parses the collected texts in a fixed order: read, published, tolerance, expected. Because
    // of that order, expected can be checked against the published unit that has just been parsed.
    // A field not given keeps its empty text, and checkQuantity catches it.
    const auto finishQuantity = [&]() {
        if (c.quantities.empty())
            return;
        Quantity& q = c.quantities.back();
        for (const char* key : {"read", "published", "tolerance", "expected"}) {
            const auto at = given.find(key);
            if (at == given.end())
                continue;
            try {
                const std::string k = key;
                if (k == "read") {
                    q.reading = parseReading(q.reading.text);
                } else if (k == "published") {
                    q.published = parsePublished(q.published.text);
                } else if (k == "tolerance") {
                    q.tolerance = parseTolerance(q.tolerance.text);
                } else {
                    const auto [value, unit] = valueWithUnit(q.expectedText, "the expected value");
                    // The expected value's unit must match the published one. A bare number counts
                    // as dimensionless, so it fails when the published value has a unit.
                    if (q.published.unit && unit.name != q.published.unit->name)
                        throw CaseError("the expected value must be in the published unit " +
                                        q.published.unit->name);
                    q.expected = value;
                }
            } catch (const CaseError& e) {
                throw CaseError("line " + std::to_string(at->second) + ": " + e.what());
            }
        }
        // Clearing given keeps this quantity's line numbers from being applied to the next
        // quantity.
        given.clear();
        try {
            checkQuantity(q);
        } catch (const CaseError& e) {
            throw CaseError("line " + std::to_string(quantityLine) + ": " + e.what());
        }
    };

    while (std::getline(lines, line)) {
        ++number;
        // Strips the carriage return of CRLF files; the file is read in binary mode, so it is
        // still there.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string content = trimmed(line);
        // Blank lines and '#' comment lines are skipped entirely, so they neither end a field nor
        // break its continuation.
        if (content.empty() || content[0] == '#')
            continue;
        const auto where = [&](const std::string& what) {
            return CaseError("line " + std::to_string(number) + ": " + what);
        };
        // The test is made on the raw line: a line starting with a blank or a tab continues the
        // previous field, joined to it with one space.
        if (line[0] == ' ' || line[0] == '\t') {
            if (lastValue == nullptr)
                throw where("a continuation line without a field above it");
            if (lastKey == "hand")
                throw where("each line of a hand computation begins with 'hand:'");
            *lastValue += " " + content;
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            throw where("expected 'field: value', got '" + content + "'");
        // The key is everything before the first colon, so a value may itself contain colons.
        const std::string key = trimmed(line.substr(0, colon));
        const std::string value = trimmed(line.substr(colon + 1));
        lastKey = key;
        if (key == "quantity") {
            // A new "quantity:" ends the previous quantity, which is parsed and checked first.
            finishQuantity();
            if (value.empty())
                throw where("the quantity needs a name");
            if (!names.insert(value).second)
                throw where("a second quantity named '" + value + "'");
            c.quantities.emplace_back();
            c.quantities.back().name = value;
            quantityLine = number;
            seenQuantityKeys.clear();
            // A continuation line directly after "quantity:" extends the quantity's name.
            lastValue = &c.quantities.back().name;
            continue;
        }
        // Before the first quantity, lines set case fields, each at most once. After it, every key
        // belongs to the last quantity, so case fields cannot follow any quantity.
        if (c.quantities.empty()) {
            if (!seenCaseKeys.insert(key).second)
                throw where("'" + key + "' given twice");
            std::string* field = key == "title"     ? &c.title
                                 : key == "source"  ? &c.source
                                 : key == "kind"    ? &c.kind
                                 : key == "project" ? &c.project
                                 : key == "model"   ? &c.model
                                                    : nullptr;
            if (field == nullptr)
                throw where("unknown field '" + key +
                            "' (a case has title, source, kind, project, model, then quantities)");
            *field = value;
            lastValue = field;
            continue;
        }
        Quantity& q = c.quantities.back();
        // "hand" may repeat: each occurrence adds one line.
        if (key != "hand" && !seenQuantityKeys.insert(key).second)
            throw where("'" + key + "' given twice for quantity '" + q.name + "'");
        std::string* field = key == "what"        ? &q.what
                             : key == "read"      ? &q.reading.text
                             : key == "published" ? &q.published.text
                             : key == "tolerance" ? &q.tolerance.text
                             : key == "departure" ? &q.departure
                             : key == "expected"  ? &q.expectedText
                                                  : nullptr;
        if (key == "hand") {
            // The hand lines keep their own alignment after "hand: ".
            std::string handLine = line.substr(colon + 1);
            if (!handLine.empty() && handLine[0] == ' ')
                handLine.erase(0, 1);
            q.hand.push_back(handLine);
            lastValue = &q.hand.back();
            continue;
        }
        if (field == nullptr)
            throw where("unknown field '" + key +
                        "' (a quantity has what, read, published, tolerance, departure, "
                        "expected, hand)");
        *field = value;
        lastValue = field;
        // Only the four fields parsed later record their line; what and departure stay as plain
        // text.
        if (key == "read" || key == "published" || key == "tolerance" || key == "expected")
            given[key] = number;
    }
    // The last quantity is finished here, since no later "quantity:" line ends it.
    finishQuantity();
    // model is optional; the other four case fields are required.
    if (c.title.empty() || c.source.empty() || c.kind.empty() || c.project.empty())
        throw CaseError("the case needs a title, a source, a kind and a project");
    if (c.kind != "published" && c.kind != "closed form")
        throw CaseError("the kind is 'published' or 'closed form', not '" + c.kind + "'");
    if (c.quantities.empty())
        throw CaseError("the case compares no quantity");
    return c;
}

VerificationCase readCaseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw CaseError("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    // The case's id is the file name without its extension.
    return parseCase(file.stem().string(), text.str());
}

} // namespace veska::cli
