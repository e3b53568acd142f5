/*
 * Looks for a helper executable in a fixed order of places, where the first hit wins.
 */
#include "gui/helper_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool is_program(const QString& path) {
    // The file test keeps out folders, which can carry the executable permission too.
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

}  // namespace

QString find_helper_program(const char* environment_variable, const QString& name, const QString& from_program) {
    QString chosen = qEnvironmentVariable(environment_variable);
    // A path from the environment is returned without a check; a variable set to nothing counts as
    // unset.
    if (!chosen.isEmpty()) return chosen;
#if defined(Q_OS_WIN)
    const QString file = name + QStringLiteral(".exe");
#else
    const QString& file = name;
#endif
    const QDir program_folder(QCoreApplication::applicationDirPath());
    // Only `name` got the ".exe"; `from_program` is used as passed.
    for (const QString& candidate :
         {program_folder.filePath(file), QDir::cleanPath(program_folder.filePath(from_program))}) {
        if (is_program(candidate)) return candidate;
    }
    return {};
}
