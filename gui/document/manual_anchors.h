#pragma once

#include <QString>
#include <QStringList>

// The anchors of the manual's headings, made as the repository's web view
// makes them, so that a link such as "windows.md#25-the-soil-layer-table"
// leads to the same heading there and in the help window.
namespace veska::document {

// The anchor of a heading: in lower case, spaces become hyphens, and
// everything but letters, digits, hyphens and underscores goes
// ("2.5 The soil layer table" -> "25-the-soil-layer-table").
QString headingAnchor(const QString& heading);

// The anchors of a chapter's headings in order: a repeated anchor gets
// "-1", "-2" ... as the web view numbers them.
QStringList headingAnchors(const QStringList& headings);

} // namespace veska::document
