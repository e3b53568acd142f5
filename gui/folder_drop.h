#pragma once

#include <optional>

#include <QString>

class Dialogs;
class QMimeData;

// What a page's folder field takes from a drop: the first dropped path, whole, when it names an existing
// folder. When it names anything else an information box asks for a folder and nothing is taken; a drop
// that holds no path yields nothing and shows nothing.
std::optional<QString> dropped_folder(const QMimeData& data, Dialogs& dialogs);
