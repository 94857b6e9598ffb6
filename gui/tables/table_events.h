#pragma once

#include <QString>
#include <functional>

class QObject;

// Events by which a table column asks its table about row objects that are
// not nested tables. ACol is the index of the column among all columns of the
// table, ARow the row; Sender is the table.
namespace veska::tables {

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TButtonClickEvent = std::function<void(QObject* Sender, int ACol, int ARow, QObject* AData)>;
using TGetButtonCaptionEvent =
    std::function<void(QObject* Sender, int ACol, int ARow, QObject* AData, QString& ACaption)>;
using TGetChangedEvent =
    std::function<void(QObject* Sender, int ACol, int ARow, QObject* AData, bool& AChanged)>;
using THideEvent = std::function<void(QObject* Sender, int ACol, int ARow, QObject* AData)>;
// Supplies the object of a new row; the column takes ownership of it.
using TInitRowEvent =
    std::function<void(QObject* Sender, int ACol, int ARow, int AEnumType, QObject*& AData)>;
using TResetChangedEvent = std::function<void(QObject* Sender, int ACol, int ARow, QObject* AData)>;
using TSetRowEvent = std::function<void(QObject* Sender, int ACol, QObject* AData, int ARow)>;
using TSetUnitsEvent =
    std::function<void(QObject* Sender, int ACol, int ARow, QObject* AData, int AValue)>;

} // namespace veska::tables
