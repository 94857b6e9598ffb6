#include "verify/verify_output.h"

#include "veskacalc/veska.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>

namespace veska::cli {

namespace {

constexpr const char* kVersion = "2012.7.11";

std::string ratioText(const std::optional<double>& ratio) {
    if (!ratio)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", *ratio);
    return text;
}

std::string veskaText(const QuantityResult& r) {
    return r.veska ? r.veskaText : "-";
}

std::string summaryLine(const VerifySummary& s) {
    return std::to_string(s.quantities) +
           (s.quantities == 1 ? " quantity of " : " quantities of ") + std::to_string(s.cases) +
           (s.cases == 1 ? " case: " : " cases: ") + std::to_string(s.agrees) + " agree, " +
           std::to_string(s.departs) + " depart as documented, " + std::to_string(s.fails) +
           " fail.";
}

// The rows of the table: one per quantity, one for a case that could not
// be read or run.
using TableRow = std::array<std::string, 6>;

std::vector<std::pair<TableRow, std::string>> tableRows(const std::vector<CaseResult>& results) {
    std::vector<std::pair<TableRow, std::string>> rows;
    for (const CaseResult& c : results) {
        if (!c.error.empty()) {
            rows.push_back({{c.id, "-", "-", "-", "-", "FAILS"}, c.error});
            continue;
        }
        for (const QuantityResult& q : c.quantities)
            rows.push_back({{c.id, q.name, q.publishedText, veskaText(q), ratioText(q.ratio),
                             verdictWords(q.verdict)},
                            q.note});
    }
    return rows;
}

std::string json(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string json(const std::optional<double>& value) {
    if (!value)
        return "null";
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", *value);
    return text;
}

std::string jsonReading(const Reading& r) {
    std::string out = "{\"text\": " + json(r.text);
    switch (r.kind) {
    case Reading::Kind::Column:
        out += ", \"kind\": \"column\", \"column\": " + json(r.column) +
               ", \"length\": " + json(r.at) + ", \"diameter\": " + std::to_string(r.diameter);
        break;
    case Reading::Kind::UnitSide:
        out += ", \"kind\": \"unit-side\", \"from\": " + json(r.from) + ", \"to\": " + json(r.to) +
               ", \"diameter\": " + std::to_string(r.diameter);
        break;
    case Reading::Kind::UnitBase:
        out += ", \"kind\": \"unit-base\", \"length\": " + json(r.at) +
               ", \"diameter\": " + std::to_string(r.diameter);
        break;
    case Reading::Kind::Coefficient:
        out += ", \"kind\": \"coefficient\", \"coefficient\": " + json(r.coefficient) +
               ", \"layer\": " + std::to_string(r.layer) + ", \"at\": \"" +
               (r.top ? "top" : "bottom") + "\"";
        break;
    }
    return out + "}";
}

std::string jsonQuantity(const Quantity* q, const QuantityResult& r) {
    std::string out = "        {\"quantity\": " + json(r.name);
    if (q != nullptr) {
        out += ",\n         \"what\": " + json(q->what) +
               ",\n         \"read\": " + jsonReading(q->reading) +
               ",\n         \"published\": {\"text\": " + json(q->published.text) +
               ", \"value\": " + json(r.published) +
               ", \"unit\": " + (r.unit.empty() ? "null" : json(r.unit));
        if (q->published.isReference())
            out += ", \"project\": " + json(q->published.referenceProject) +
                   ", \"read\": " + jsonReading(q->published.referenceReading);
        out += "},\n         \"tolerance\": {\"text\": " + json(q->tolerance.text) +
               ", \"value\": " + json(q->tolerance.value) +
               ", \"relative\": " + (q->tolerance.relative ? "true" : "false") + "}";
        if (!q->departure.empty())
            out += ",\n         \"departure\": " + json(q->departure);
        if (q->expected)
            out += ",\n         \"expected\": " + json(q->expected);
        if (!q->hand.empty()) {
            out += ",\n         \"hand\": [";
            for (std::size_t k = 0; k < q->hand.size(); ++k)
                out += (k == 0 ? "" : ", ") + json(q->hand[k]);
            out += "]";
        }
    }
    out += ",\n         \"veska\": " + json(r.veska) + ", \"ratio\": " + json(r.ratio) +
           ", \"verdict\": " + json(verdictWords(r.verdict));
    if (!r.note.empty())
        out += ", \"note\": " + json(r.note);
    return out + "}";
}

// A table cell of Markdown: no line breaks, no column bars.
std::string cell(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '|')
            out += "\\|";
        else if (c == '\n')
            out += ' ';
        else
            out += c;
    }
    return out;
}

} // namespace

VerifySummary summarise(const std::vector<CaseResult>& results) {
    VerifySummary s;
    s.cases = static_cast<int>(results.size());
    for (const CaseResult& c : results) {
        if (!c.error.empty()) {
            ++s.quantities;
            ++s.fails;
            continue;
        }
        for (const QuantityResult& q : c.quantities) {
            ++s.quantities;
            ++(q.verdict == Verdict::Agrees                ? s.agrees
               : q.verdict == Verdict::DepartsAsDocumented ? s.departs
                                                           : s.fails);
        }
    }
    return s;
}

void writeTable(std::ostream& out, const std::vector<CaseResult>& results) {
    const auto rows = tableRows(results);
    const TableRow heading{"CASE", "QUANTITY", "PUBLISHED", "VESKA", "RATIO", "VERDICT"};
    std::array<std::size_t, 6> width{};
    for (std::size_t k = 0; k < width.size(); ++k) {
        width[k] = heading[k].size();
        for (const auto& row : rows)
            width[k] = std::max(width[k], row.first[k].size());
    }
    const auto line = [&](const TableRow& row) {
        std::string text;
        for (std::size_t k = 0; k < row.size(); ++k) {
            std::string field = row[k];
            // Numbers right-aligned, words left-aligned; no trailing blanks.
            const bool right = k == 4;
            if (k + 1 < row.size())
                field = right ? std::string(width[k] - field.size(), ' ') + field
                              : field + std::string(width[k] - field.size(), ' ');
            text += (k == 0 ? "" : "  ") + field;
        }
        out << text << "\n";
    };
    line(heading);
    for (const auto& row : rows)
        line(row.first);
    bool first = true;
    for (const auto& row : rows) {
        if (row.second.empty())
            continue;
        out << (first ? "\n" : "") << row.first[0]
            << (row.first[1] == "-" ? "" : " " + row.first[1]) << ": " << row.first[5] << ": "
            << row.second << "\n";
        first = false;
    }
    out << "\n" << summaryLine(summarise(results)) << "\n";
}

void writeJson(std::ostream& out, const std::vector<CaseResult>& results) {
    const VerifySummary s = summarise(results);
    out << "{\n  \"format\": \"veska-verify\",\n  \"formatVersion\": 1,\n  \"version\": \""
        << kVersion << "\",\n  \"cases\": [";
    for (std::size_t k = 0; k < results.size(); ++k) {
        const CaseResult& c = results[k];
        out << (k == 0 ? "\n" : ",\n") << "    {\"case\": " << json(c.id);
        if (c.description) {
            const VerificationCase& d = *c.description;
            out << ",\n     \"title\": " << json(d.title)
                << ",\n     \"source\": " << json(d.source) << ",\n     \"kind\": " << json(d.kind)
                << ",\n     \"project\": " << json(d.project);
            if (!d.model.empty())
                out << ",\n     \"model\": " << json(d.model);
        }
        if (!c.error.empty())
            out << ",\n     \"error\": " << json(c.error);
        out << ",\n     \"quantities\": [";
        for (std::size_t n = 0; n < c.quantities.size(); ++n) {
            const Quantity* q = c.description ? &c.description->quantities[n] : nullptr;
            out << (n == 0 ? "\n" : ",\n") << jsonQuantity(q, c.quantities[n]);
        }
        out << (c.quantities.empty() ? "]}" : "\n     ]}");
    }
    out << (results.empty() ? "],\n" : "\n  ],\n") << "  \"summary\": {\"cases\": " << s.cases
        << ", \"quantities\": " << s.quantities << ", \"agrees\": " << s.agrees
        << ", \"departs\": " << s.departs << ", \"fails\": " << s.fails << "},\n"
        << "  \"passed\": " << (s.fails == 0 ? "true" : "false") << "\n}\n";
}

void writeMarkdown(std::ostream& out, const std::vector<CaseResult>& results) {
    out << "# Verification of VESKA against published examples\n\n"
           "<!-- Written by `veska verify --markdown`; CI checks that this file equals what the "
           "command prints. Do not edit it by hand: edit the cases in verification/ and write "
           "it again. -->\n\n"
           "VESKA "
        << kVersion
        << " runs each case of `verification/` (a project and a description of what is "
           "compared) and reads the compared quantities from the report of the run. A case "
           "reproduces a published worked example or a closed-form value computed by hand from "
           "the program's rules. The verdict of a quantity is\n\n"
           "- **agrees**: VESKA is within the tolerance of the published value;\n"
           "- **departs as documented**: the program's method differs from the source's where "
           "the case says so, and VESKA is within the tolerance of the value the program's own "
           "rule gives by hand;\n"
           "- **FAILS**: neither.\n\n"
           "The ratio is VESKA over the published value. Run `veska verify` to repeat the "
           "comparison on an installed copy; the README and the user's manual tell how.\n\n"
           "## Summary\n\n"
           "| Case | Quantity | Published | VESKA | Ratio | Verdict |\n"
           "|---|---|---|---|---|---|\n";
    for (const auto& row : tableRows(results))
        out << "| " << cell(row.first[0]) << " | " << cell(row.first[1]) << " | "
            << cell(row.first[2]) << " | " << cell(row.first[3]) << " | " << row.first[4] << " | "
            << row.first[5] << " |\n";
    out << "\n" << summaryLine(summarise(results)) << "\n\n## The cases\n";
    for (const CaseResult& c : results) {
        out << "\n### " << c.id;
        if (!c.description) {
            out << "\n\nFAILS: " << c.error << "\n";
            continue;
        }
        const VerificationCase& d = *c.description;
        out << ": " << d.title << "\n\n- Source: " << d.source
            << "\n- Kind: " << (d.kind == "published" ? "published example" : "closed form")
            << "\n- Project: `" << d.project << "`\n";
        if (!d.model.empty())
            out << "- Model: " << d.model << "\n";
        if (!c.error.empty()) {
            out << "\nFAILS: " << c.error << "\n";
            continue;
        }
        out << "\n| Quantity | What | Read from the report | Published | Tolerance | VESKA | "
               "Verdict |\n|---|---|---|---|---|---|---|\n";
        for (std::size_t n = 0; n < d.quantities.size(); ++n) {
            const Quantity& q = d.quantities[n];
            const QuantityResult& r = c.quantities[n];
            out << "| " << cell(q.name) << " | " << cell(q.what) << " | `" << cell(q.reading.text)
                << "` | " << cell(r.publishedText) << " | " << cell(q.tolerance.text) << " | "
                << cell(veskaText(r)) << " | " << verdictWords(r.verdict) << " |\n";
        }
        for (std::size_t n = 0; n < d.quantities.size(); ++n) {
            const Quantity& q = d.quantities[n];
            const QuantityResult& r = c.quantities[n];
            if (q.departure.empty() && q.hand.empty() && r.note.empty())
                continue;
            out << "\n**" << q.name << "**";
            if (q.departure.empty() && !q.expected && r.note.empty())
                out << ", by hand:";
            if (!q.departure.empty())
                out << " departs: " << q.departure;
            if (q.expected)
                out << (q.departure.empty() ? ": the" : " The") << " program's rule gives "
                    << q.expectedText << " by hand.";
            if (!r.note.empty())
                out << (q.departure.empty() && !q.expected ? ": " : " ") << "FAILS: " << r.note
                    << ".";
            out << "\n";
            if (!q.hand.empty()) {
                out << "\n```text\n";
                for (const std::string& line : q.hand)
                    out << line << "\n";
                out << "```\n";
            }
        }
    }
}

} // namespace veska::cli
