#pragma once

#include <QString>

#include "gui/history/history_words.h"
#include "gui/history/item_table.h"

class Dialogs;
class QWidget;

// Exports a run's items, as the history window and the Workbook page both offer it: asks for the file
// (.xlsx or .csv, offered as `start`), writes the rows of export_rows.h off the GUI thread, and says what
// came of it. `title` names the boxes.
void export_run_items(QWidget* parent, Dialogs& dialogs, const QString& title, const history::ItemTable& table,
                      const QString& start, const history::HistoryWords& words);
