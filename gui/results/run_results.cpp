/*
 * Builds the Results window's content from a finished run. readRunResults loads the report beside
 * the project into capacity tables and per-diameter summaries, the run notes into sentences, and
 * the run's status when known. Every other function reads only that RunResults and returns text.
 * resultHeadings and resultRows give eight columns each, so a row lines up with its headings, and
 * resultsTabSeparated joins them for copying. controlSentence and outcomeSentences describe what
 * was asked for and what came out.
 */
#include "results/run_results.h"

#include "document/file_title.h"
#include "document/run_completion.h"
#include "results/report_text.h"

#include <QFile>
#include <sstream>

namespace veska::results {

namespace {

using report::DiameterSummary;

// The status that outcomeSentences explains like a first diameter whose design load was not
// reached, instead of passing it to statusMeaning.
constexpr int designLoadNotReachedStatus = 2;

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// A printed value; one too wide for the report's column shows as there.
QString printed(const std::string& value) {
    // An empty value shows as five asterisks, the way the report prints a value too wide for its
    // column.
    return value.empty() ? QStringLiteral("*****") : text(value);
}

QString lengthUnit(const RunResults& r) {
    return r.si() ? QStringLiteral("m") : QStringLiteral("ft");
}

QString forceUnit(const RunResults& r) {
    return r.si() ? QStringLiteral("kN") : QStringLiteral("tons");
}

// "1500.0 KN" of the report's echo as "1500.0 kN".
QString echoed(const std::string& value) {
    // Splitting drops runs of spaces, so the joined result has single spaces. Only the second word
    // is taken as the unit, and an unknown unit is kept as is; "40.0 FT" gives "40.0 ft".
    QStringList words = text(value).split(u' ', Qt::SkipEmptyParts);
    if (words.size() > 1) {
        const QString unit = words[1];
        words[1] = unit == QLatin1String("KN")     ? QStringLiteral("kN")
                   : unit == QLatin1String("TONS") ? QStringLiteral("tons")
                   : unit == QLatin1String("FT")   ? QStringLiteral("ft")
                   : unit == QLatin1String("M")    ? QStringLiteral("m")
                                                   : unit;
    }
    return words.join(u' ');
}

// "3.000 ft", "3.000 ft and 3.500 ft", "3.000 ft, 3.500 ft and 4.000 ft".
QString listed(const QStringList& items) {
    // With no items, value(0) gives an empty string, and with one item, that item. Three items
    // give "a, b and c".
    if (items.size() < 2)
        return items.value(0);
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) +
           QStringLiteral(" and ") + items.last();
}

QString designTotalName(const RunResults& r) {
    return QString::fromLatin1(report::designTotalName(r.lrfd()));
}

} // namespace

// When the report cannot be opened, reportFound stays false and the tables and diameters keep
// their defaults, but the notes are still read. An unreadable notes file gives no notes.
RunResults readRunResults(const QString& projectPath, std::optional<int> status) {
    RunResults results;
    results.status = status;
    QFile report(document::withExtension(projectPath, QStringLiteral(".vko")));
    if (report.open(QIODevice::ReadOnly)) {
        results.reportFound = true;
        // Reads the whole file into memory and hands it to the report reader as a standard stream.
        std::istringstream stream(report.readAll().toStdString());
        results.tables = report::readCapacityTables(stream);
        results.diameters = report::summarizeDiameters(results.tables);
    }
    const QString notes = document::withExtension(projectPath, QStringLiteral(".vkr"));
    results.notes = runNotes(readTextLines(notes));
    results.firstNote = document::firstRunNote(notes);
    return results;
}

QStringList resultHeadings(const RunResults& r) {
    const QString length = lengthUnit(r);
    const QString force = forceUnit(r);
    // The eight headings match the eight cells of each row from resultRows. Units follow the
    // report's system: "QS (kN)" in SI, "QS (tons)" otherwise.
    return {QStringLiteral("Stem diameter (%1)").arg(length),
            QStringLiteral("Base diameter (%1)").arg(length),
            (r.designLoadGiven() ? QStringLiteral("Shortest length (%1)")
                                 : QStringLiteral("Length (%1)"))
                .arg(length),
            QStringLiteral("QS (%1)").arg(force),
            (r.tables.uplift ? QStringLiteral("WT (%1)") : QStringLiteral("QB (%1)")).arg(force),
            QStringLiteral("QU (%1)").arg(force),
            QStringLiteral("%1 (%2)").arg(designTotalName(r), force),
            QStringLiteral("Volume (%1)")
                .arg(r.si() ? QStringLiteral("cu m") : QStringLiteral("cu yd"))};
}

QList<QStringList> resultRows(const RunResults& r) {
    QList<QStringList> rows;
    for (const DiameterSummary& d : r.diameters) {
        const QString stem = text(d.stemDiameter);
        // A diameter with no base diameter printed shows its stem diameter in both columns.
        const QString base = d.baseDiameter.empty() ? stem : text(d.baseDiameter);
        switch (d.outcome) {
        case DiameterSummary::Outcome::Length:
            rows.append({stem, base, printed(d.length()), printed(d.qs()), printed(d.qb()),
                         printed(d.qu()), printed(d.designTotal(r.lrfd())), printed(d.volume())});
            break;
        case DiameterSummary::Outcome::NotReached:
            // The empty strings pad the row to the same eight cells as the headings, so a
            // tab-separated copy keeps its columns.
            rows.append({stem, base, QStringLiteral("not reached"), {}, {}, {}, {}, {}});
            break;
        case DiameterSummary::Outcome::NoRows:
            rows.append({stem, base, QStringLiteral("no results"), {}, {}, {}, {}, {}});
            break;
        }
    }
    return rows;
}

QString resultsTabSeparated(const RunResults& r) {
    // Every line, the last one included, ends in a newline.
    QString out = resultHeadings(r).join(u'\t') + u'\n';
    for (const QStringList& row : resultRows(r))
        out += row.join(u'\t') + u'\n';
    return out;
}

QString controlSentence(const RunResults& r) {
    const QString method = r.lrfd() ? QStringLiteral("LRFD") : QStringLiteral("ASD");
    const QString total = r.lrfd() ? QStringLiteral("factored resistance LRFD QU")
                                   : QStringLiteral("allowable load QDN");
    // A design load takes precedence over a shaft length. With neither, the sentence is empty.
    if (r.designLoadGiven())
        return QStringLiteral("Design load %1 (%2): for each diameter the shortest length whose "
                              "%3 exceeds it, and the resistances at that length.")
            .arg(echoed(r.tables.designLoad), method, total);
    if (!r.tables.proposedDepth.empty())
        return QStringLiteral("Shaft length %1 (%2): the resistances of each diameter at that "
                              "length, with the %3.")
            .arg(echoed(r.tables.proposedDepth), method, total);
    return {};
}

QStringList outcomeSentences(const RunResults& r) {
    QStringList sentences;
    // Without a report this is the only sentence, and the notes are not mentioned.
    if (!r.reportFound) {
        sentences.append(QStringLiteral("There is no report of this project: run the analysis "
                                        "(Computation > Run Analysis, F5)."));
        return sentences;
    }
    // Read from the tables. Together with the status, it picks the sentence that explains a stop
    // at the first diameter.
    const bool firstNotReached =
        !r.tables.diameters.empty() && r.tables.diameters.front().designLoadNotReached;
    if (firstNotReached || r.status == designLoadNotReachedStatus) {
        sentences.append(QStringLiteral(
            "The design load is not reached: no length of the first diameter, down to the bottom "
            "of the soil profile, carries it, and the run stops at that diameter, so the larger "
            "diameters are not analysed. This is a result of the design, not a fault: extend the "
            "profile with a deeper layer, lower the design load, or start the series at a larger "
            "diameter."));
    } else if (r.status && *r.status != 0) {
        // Other non-zero statuses are explained by statusMeaning, with carriage returns turned
        // into spaces so the sentence stays on one line. No status, or status 0, adds nothing
        // here.
        sentences.append(
            QString(document::statusMeaning(*r.status, r.firstNote)).replace(u'\r', u' '));
    }

    QStringList notReached;
    // Starts at the second diameter when the first was not reached, since the sentence above
    // already covers it.
    for (std::size_t i = firstNotReached ? 1 : 0; i < r.diameters.size(); ++i)
        if (r.diameters[i].outcome == DiameterSummary::Outcome::NotReached)
            notReached.append(text(r.diameters[i].stemDiameter) + u' ' + lengthUnit(r));
    if (!notReached.isEmpty())
        sentences.append(QStringLiteral("No length of the %1 %2 carries the design load within "
                                        "the soil profile, which must reach two base diameters "
                                        "below the tip; the run went on with the next diameter.")
                             .arg(listed(notReached), notReached.size() == 1
                                                          ? QStringLiteral("diameter")
                                                          : QStringLiteral("diameters")));

    if (!r.tables.proposedDepth.empty()) {
        // The first word of the given length as a number: "40.0 FT" gives 40.0.
        const double given =
            text(r.tables.proposedDepth).section(u' ', 0, 0, QString::SectionSkipEmpty).toDouble();
        QStringList shorter;
        // A row counts as short only when its length is more than 0.05 below the given one. With
        // 40.0 given, 39.5 is listed as "3.000 ft at 39.5 ft" and 39.96 is not.
        for (const DiameterSummary& d : r.diameters)
            if (d.outcome == DiameterSummary::Outcome::Length && !d.length().empty() &&
                text(d.length()).toDouble() < given - 0.05)
                shorter.append(QStringLiteral("%1 %3 at %2 %3")
                                   .arg(text(d.stemDiameter), text(d.length()), lengthUnit(r)));
        if (!shorter.isEmpty())
            sentences.append(
                QStringLiteral("The report's rows end short of the shaft length %1 for the "
                               "diameters %2: they step by the output increment (Data > Control "
                               "Options) and end where the soil profile allows, two base "
                               "diameters above its bottom.")
                    .arg(echoed(r.tables.proposedDepth), listed(shorter)));
    }
    // With no diameters, the sentence points to the messages only when the notes hold some.
    if (r.diameters.empty())
        sentences.append(r.notes.isEmpty()
                             ? QStringLiteral("The report holds no results.")
                             : QStringLiteral("The report holds no results: the messages below "
                                              "tell why."));
    return sentences;
}

} // namespace veska::results
