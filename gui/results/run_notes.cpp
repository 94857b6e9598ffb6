/*
 * Turns the text of a run's notes into a short list of plain-English notes. messagesOf first
 * groups the lines into messages, closing one at a blank line, a line of numbers or a new banner.
 * sentenceOf then tries each message against a table of known wordings and rewrites it with the
 * first rule that matches; otherwise it keeps the text as it stands, with a kind taken from its
 * banner. runNotes merges messages that end up with the same kind and sentence into one entry with
 * a count, in the order they first appear. The rule table is built on first use and shared by
 * later calls.
 */
#include "results/run_notes.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace veska::results {

namespace {

using Kind = RunNote::Kind;

// A message of the notes: what announced it and its text on one line.
struct Message {
    // Set from a banner line or a one-line prefix; sentenceOf reads it only when no rule matches,
    // to pick the kind.
    QString banner; // "ERROR", "WARNING", or empty
    QString text;
};

// The word(s) a banner line announces ("ERROR" of "****  ERROR  ****"); empty
// for a line that is no banner.
QString bannerWords(const QString& line) {
    // Needs three or more asterisks on each side and captures the text between them without its
    // spaces. A line of asterisks alone matches with empty words, which callers treat as no
    // banner.
    static const QRegularExpression banner(
        QStringLiteral("^\\s*\\*{3,}\\s*([^*]*?)\\s*\\*{3,}\\s*$"));
    const QRegularExpressionMatch match = banner.match(line);
    return match.hasMatch() ? match.captured(1) : QString();
}

// True for a line made only of digits, signs, points, exponent letters and spaces, such as
// "1.250E+02 0.35"; the caller passes a simplified, non-empty line.
bool isNumbers(const QString& line) {
    static const QRegularExpression numbers(QStringLiteral("^[\\s0-9.+\\-Ee]+$"));
    return numbers.match(line).hasMatch();
}

// Walks the lines once, keeping at most one message open at a time.
QList<Message> messagesOf(const QStringList& lines) {
    QList<Message> messages;
    Message open;
    bool inMessage = false;
    // Stores the open message only when one was opened and has text, then resets it. An ERROR
    // banner followed directly by a blank line therefore gives nothing.
    const auto close = [&] {
        if (inMessage && !open.text.isEmpty())
            messages.append(open);
        open = {};
        inMessage = false;
    };
    for (const QString& raw : lines) {
        const QString line = raw.simplified();
        if (line.isEmpty()) {
            close();
            continue;
        }
        if (isNumbers(line)) {
            close();
            continue;
        }
        // Matched on the raw line, since the pattern allows for its own spaces.
        const QString banner = bannerWords(raw);
        // Only ERROR and WARNING, compared exactly and in upper case, open a message whose text
        // follows on later lines.
        if (!banner.isEmpty() &&
            (banner == QLatin1String("ERROR") || banner == QLatin1String("WARNING"))) {
            close();
            open.banner = banner;
            inMessage = true;
            continue;
        }
        if (!banner.isEmpty()) { // a message of its own between asterisks
            close();
            messages.append({QString(), banner});
            continue;
        }
        // "ERROR: " is seven characters and "NOTE: " six, which mid(7) and mid(6) strip. An error
        // is complete on its line. A note stays open, so the line after it joins its text.
        if (line.startsWith(QLatin1String("ERROR: ")) || line.startsWith(QLatin1String("NOTE: "))) {
            close();
            if (line.startsWith(QLatin1String("ERROR: "))) {
                messages.append({QStringLiteral("ERROR"), line.mid(7)});
                continue;
            }
            open.banner = QStringLiteral("NOTE");
            open.text = line.mid(6);
            inMessage = true;
            continue;
        }
        // A line outside any message starts one with no banner, which sentenceOf gives the Warning
        // kind unless a rule matches.
        if (!inMessage)
            inMessage = true;
        // Continuation lines are joined with one space, so the rules match a message wrapped over
        // several lines as a single line.
        open.text += (open.text.isEmpty() ? QString() : QStringLiteral(" ")) + line;
    }
    // Stores a message still open at the end of the text.
    close();
    return messages;
}

// Upper-case words of a message in a sentence ("THE ROCK SOCKET" -> "the
// rock socket").
QString lower(const QString& text) {
    return text.toLower();
}

QString capitalized(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Adds a full stop unless the text already ends in one, or in "!" or "?".
QString withFullStop(QString text) {
    if (!text.endsWith(u'.') && !text.endsWith(u'!') && !text.endsWith(u'?'))
        text += u'.';
    return text;
}

// One known message: its words in the notes and how to say it.
struct Rule {
    Kind kind;
    QRegularExpression pattern;
    // Builds the sentence from the pattern's match, so captured numbers and names can go into it.
    std::function<QString(const QRegularExpressionMatch&)> sentence;
};

// The rules in the order sentenceOf tries them; the first that matches wins. Every pattern is
// case-insensitive. Those starting with ^ must match from the message's start, the others anywhere
// in it.
QList<Rule> rules() {
    // Wraps a constant sentence in a function that ignores the match.
    const auto fixed = [](const char* text) {
        return [sentence = QString::fromUtf8(text)](const QRegularExpressionMatch&) {
            return sentence;
        };
    };
    const auto rx = [](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern),
                                  QRegularExpression::CaseInsensitiveOption);
    };
    return {
        {Kind::Error, rx("^project file line (\\d+): (.*)$"),
         [](const QRegularExpressionMatch& m) {
             return withFullStop(QStringLiteral("Line %1 of the project file: %2")
                                     .arg(m.captured(1), m.captured(2)));
         }},
        {Kind::Error, rx("PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL"),
         fixed("A layer has no total unit weight (less than 50 lb/cu ft, often 0) at some "
               "depths, so the effective stress and the resistances from there down are wrong. "
               "Enter the total unit weight at the top and at the bottom of the layer.")},
        {Kind::Error, rx("PLEASE INPUT EITHER THE N-VALUE"),
         fixed("A sand layer has neither a blow count (N) nor a friction angle at some depths, "
               "so it gives no resistance there. Enter N or the friction angle at the top and "
               "at the bottom of the layer.")},
        {Kind::Warning, rx("Blow counts should be greater than 25"),
         fixed("A gravelly-sand or gravel layer has a blow count of 25 or less where its side "
               "friction is computed from it; the method is meant for denser gravels, so do not "
               "use these results. Model the layer as sand, or give its beta coefficient.")},
        {Kind::Note,
         rx("^LAYER\\s+(\\d+) \\(([^)]*)\\) HAS NO (.*?)\\. ITS FEET (THAT NEED IT )?CARRY "
            "(.*?)\\.?$"),
         [](const QRegularExpressionMatch& m) {
             // Example: "LAYER 3 (SAND) HAS NO X. ITS FEET CARRY Y." gives "Layer 3 (sand) has no
             // x: its feet carry y." With "THAT NEED IT" present, the fourth part reads "its feet
             // that need it". The optional point before the end keeps a trailing full stop out of
             // the last capture.
             return QStringLiteral("Layer %1 (%2) has no %3: %4 carry %5.")
                 .arg(m.captured(1), lower(m.captured(2)), lower(m.captured(3)),
                      m.captured(4).isEmpty() ? QStringLiteral("its feet")
                                              : QStringLiteral("its feet that need it"),
                      lower(m.captured(5)));
         }},
        {Kind::Warning, rx("INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH"),
         fixed("The soil profile is too shallow for a diameter: it must reach at least two base "
               "diameters below the tip of the shortest shaft, so that diameter has no results. "
               "Extend the profile.")},
        {Kind::Warning, rx("NEED ANOTHER SOIL LAYER"),
         fixed("The design load is not reached: no length of the first diameter, down to the "
               "bottom of the soil profile, carries it, so the run stops there (NEED ANOTHER "
               "SOIL LAYER).")},
        {Kind::Warning, rx("PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER"),
         fixed("The shaft length given reaches below the bottom of the last layer: the results "
               "end where the profile allows (two base diameters above its bottom), short of the "
               "length asked for. Extend the last layer.")},
        {Kind::Warning, rx("^(\\d+) VALUE\\(S\\) DID NOT FIT THEIR REPORT FIELD"),
         [](const QRegularExpressionMatch& m) {
             return QStringLiteral("%1 value(s) of the report did not fit their columns and are "
                                   "printed as asterisks: check the input for values of the "
                                   "wrong size or in the wrong units.")
                 .arg(m.captured(1));
         }},
        {Kind::Warning,
         rx("^PROJECT FILE LINE (\\d+) HOLDS (\\d+) VALUE\\(S\\) MORE THAN ITS READ TAKES, "
            "IGNORED: (.*?) CHECK IT FOR"),
         [](const QRegularExpressionMatch& m) {
             return QStringLiteral("Line %1 of the project file holds %2 value(s) more than the "
                                   "analysis reads, which were ignored: %3. Check the line for "
                                   "a decimal comma (12,5 reads as 12 and 5) or a wrong soil "
                                   "type.")
                 .arg(m.captured(1), m.captured(2), m.captured(3));
         }},
        {Kind::Error, rx("THE VALUE OF X =\\s*(\\S+) IS BEYOND THE EXTENT OF THE INPUT STRENGTH"),
         [](const QRegularExpressionMatch& m) {
             return QStringLiteral("The shaft's length (X = %1 in) reaches below the deepest "
                                   "depth at which side resistance was computed, so its "
                                   "load-settlement curve cannot be computed and the run ends "
                                   "at this diameter. Extend the profile below the tip or "
                                   "shorten the shaft.")
                 .arg(m.captured(1));
         }},
        {Kind::Error, rx("^(.*) DID NOT CONVERGE WITHIN\\s*(\\d+) REPETITIONS"),
         [](const QRegularExpressionMatch& m) {
             return QStringLiteral("The load-settlement computation found no solution (%1 did "
                                   "not converge within %2 repetitions); the load-settlement "
                                   "analysis and the run end here. Check the shaft modulus and "
                                   "the layer values for unusual sizes.")
                 .arg(lower(m.captured(1)), m.captured(2));
         }},
        {Kind::Warning, rx("^THE (.*) IS SET TO ZERO RESISTANCE: (.*) IS ZERO OR NEGATIVE"),
         [](const QRegularExpressionMatch& m) {
             return QStringLiteral("The %1 is set to zero resistance because %2 is zero or "
                                   "negative. The capacities are not affected.")
                 .arg(lower(m.captured(1)), lower(m.captured(2)));
         }},
    };
}

RunNote sentenceOf(const Message& message) {
    // Built on the first call and reused afterwards, so the regular expressions are compiled once.
    static const QList<Rule> known = rules();
    for (const Rule& rule : known) {
        const QRegularExpressionMatch match = rule.pattern.match(message.text);
        if (match.hasMatch())
            return {rule.kind, rule.sentence(match), 1};
    }
    // Unknown: as it stands, under the word that announced it.
    const Kind kind = message.banner == QLatin1String("ERROR")  ? Kind::Error
                      : message.banner == QLatin1String("NOTE") ? Kind::Note
                                                                : Kind::Warning;
    // The one-line errors are written in words already ("cannot create the
    // report file ...").
    const bool worded = message.banner == QLatin1String("ERROR") && !message.text.isEmpty() &&
                        message.text[0].isLower();
    // Only an error starting in lower case is reworded: "cannot create the report file X" becomes
    // "Cannot create the report file X." Any other unknown text is kept exactly. Every result
    // starts with a count of 1.
    return {kind, worded ? withFullStop(capitalized(message.text)) : message.text, 1};
}

} // namespace

// Two notes merge only when both kind and sentence are equal. Fixed sentences repeated at every
// foot collapse into one entry, while sentences carrying a captured value, such as a line number,
// stay apart when the values differ. The first occurrence keeps its place in the list.
QList<RunNote> runNotes(const QStringList& lines) {
    QList<RunNote> notes;
    for (const Message& message : messagesOf(lines)) {
        const RunNote note = sentenceOf(message);
        auto same = std::find_if(notes.begin(), notes.end(), [&](const RunNote& earlier) {
            return earlier.kind == note.kind && earlier.sentence == note.sentence;
        });
        if (same != notes.end())
            ++same->count;
        else
            notes.append(note);
    }
    return notes;
}

QString kindName(RunNote::Kind kind) {
    switch (kind) {
    case Kind::Error:
        return QStringLiteral("Error");
    case Kind::Warning:
        return QStringLiteral("Warning");
    case Kind::Note:
        return QStringLiteral("Note");
    }
    // Reached only for a value outside the three enumerators, giving an empty name.
    return {};
}

} // namespace veska::results
