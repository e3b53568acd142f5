/*
 * Fills the program version, the version of the Qt running now and the web address into one
 * translated text, in a single pass, so a "%2" inside a value stays as it is.
 */
#include "app/about_text.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "app/file_renamer_app.h"

QString about_text() {
    //: %1: the version; %2: the version of Qt; %3: the project's web address.
    return QCoreApplication::translate(
               "AboutText",
               "Qorvane文件批量重命名工具\n版本 %1\n\n版权所有 © 2024 Qorvane。保留所有权利。\n"
               "本程序使用 Qt %2（LGPL v3）、ICU、libzip、Expat、FreeXL、Exiv2 和 libxlsxwriter。\n\n%3")
        .arg(QStringLiteral(FILE_RENAMER_VERSION), QString::fromLatin1(qVersion()),
             QString::fromLatin1(product_web_address));
}
