/*
 * Gets paths out of a drop, from its URLs if it has any and otherwise by splitting its text. The
 * splitter skips white space and lets read_element consume one element at a time, moving the
 * shared index past it.
 */
#include "gui/drop_paths.h"

#include <QMimeData>
#include <QUrl>

namespace {

// Reads one element starting at `i` (not white space) and leaves `i` just past it.
QString read_element(const QString& text, qsizetype& i) {
    QString element;
    // Inner braces are kept and only the outer pair goes: "{a {b} c}" gives "a {b} c".
    if (text[i] == u'{') {
        int depth = 1;
        qsizetype j = i + 1;
        for (; j < text.size(); ++j) {
            // Inside braces a backslash stays in the text, and the character after it does not
            // count towards the depth.
            if (text[j] == u'\\' && j + 1 < text.size()) {
                element += text[j];
                element += text[++j];
                continue;
            }
            if (text[j] == u'{') ++depth;
            if (text[j] == u'}' && --depth == 0) break;
            element += text[j];
        }
        if (depth == 0) {
            // `i` moves only when the group closes, so the fallback below rereads from the opening
            // brace.
            i = j + 1;
            return element;
        }
        // An unbalanced brace is no group: the element is read as a plain word instead.
        element.clear();
    }
    if (text[i] == u'"') {
        qsizetype j = i + 1;
        for (; j < text.size() && text[j] != u'"'; ++j) {
            // In quotes, as in plain words, the backslash is dropped and the next character taken
            // literally, so \" does not end the element.
            if (text[j] == u'\\' && j + 1 < text.size()) ++j;
            element += text[j];
        }
        if (j < text.size()) {
            i = j + 1;
            return element;
        }
        element.clear();
    }
    for (; i < text.size() && !text[i].isSpace(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) ++i;
        element += text[i];
    }
    return element;
}

}  // namespace

std::vector<QString> split_drop_text(const QString& text) {
    std::vector<QString> elements;
    qsizetype i = 0;
    while (true) {
        while (i < text.size() && text[i].isSpace()) ++i;
        if (i >= text.size()) break;
        QString element = read_element(text, i);
        // "{{a b}}" leaves read_element as "{a b}" and becomes "a b" here.
        if (element.size() >= 2 && element.startsWith(u'{') && element.endsWith(u'}')) {
            element = element.mid(1, element.size() - 2);
        }
        elements.push_back(element);
    }
    return elements;
}

std::vector<QString> dropped_paths(const QMimeData& data) {
    std::vector<QString> paths;
    if (data.hasUrls()) {
        for (const QUrl& url : data.urls()) {
            if (url.isLocalFile()) paths.push_back(url.toLocalFile());
        }
        // Data with only remote URLs gives an empty list; its text is not tried.
        return paths;
    }
    if (data.hasText()) return split_drop_text(data.text());
    return paths;
}
