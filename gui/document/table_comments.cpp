/*
 * Supplies the fixed notes shown under the layer, sand and clay table grids, each built as a list
 * of lines and joined with carriage returns by lines(). Only the layer note varies: the LRFD flag
 * adds a heading and a bullet on resistance factors after the two ASD lines.
 */
#include "document/table_comments.h"

#include <QStringList>

namespace veska::document {

namespace {

// Joins the lines with carriage returns, the separator all three notes share; an empty list gives
// an empty string.
QString lines(const QStringList& list) {
    return list.join(u'\r');
}

} // namespace

QString layerTableComments(bool lrfd) {
    QStringList list{
        QStringLiteral("Max. Side Friction and Max. End Bearing:"),
        QStringLiteral("\u00b7 If entries are left as zero, the program assumes no limits in side "
                       "friction and end bearing computed by the program.")};
    if (lrfd)
        list << QStringLiteral("LRFD Resistance Factors")
             << QStringLiteral("\u00b7 Options for entering LRFD resistance factors for side "
                               "friction and for tip resistance in each layer.");
    return lines(list);
}

QString sandTableComments() {
    // The fifth string ends in the middle of a sentence, which the sixth completes on the next
    // line.
    return lines({QStringLiteral("The user may optionally enter blow counts only in cases the "
                                 "friction angle is not readily available."),
                  QStringLiteral("When both friction angles and blow counts are entered, only "
                                 "friction angles are used for computation. "),
                  QStringLiteral("If the user intends to use Ko for side-friction computation, "
                                 "please leave Beta as zero. "),
                  QStringLiteral("If the user intends to use Beta coefficient for side-friction "
                                 "computation, please leave Ko as zero."),
                  QStringLiteral("If the user designates zero values for both Ko and Beta, the "
                                 "program will internally generate Beta for "),
                  QStringLiteral("side-friction computation.")});
}

QString clayTableComments() {
    return lines(
        {QStringLiteral("The user may optionally enter blow counts only in cases the "
                        "cohesion is not readily available."),
         QStringLiteral("If the user designates zero values for both Alpha factor and Nc,"),
         QStringLiteral("the program will internally generate those values during "
                        "computation.")});
}

} // namespace veska::document
